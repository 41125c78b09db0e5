// zavelto: the program on the machine's own I/O ports. The ports are asked for first of
// all, before any display or file is opened, and every privilege is given up right after.
#include <cstdio>

#include "app/program.h"
#include "card/machine_ports.h"
#include "platform/display/x11/x11_display.h"
#include "platform/system/instance_lock.h"
#include "res/resource_ids.h"

namespace {

UINT RefusalMessage(PortAccessResult access) {
    switch (access) {
        case PortAccessResult::Granted:
            return 0;
        case PortAccessResult::Lockdown:
            return IDS_PORTS_LOCKDOWN;
        case PortAccessResult::Unsupported:
            return IDS_PORTS_UNSUPPORTED;
        case PortAccessResult::NoRight:
        case PortAccessResult::Failed:
        case PortAccessResult::PrivilegesKept:
            break;
    }
    return IDS_PORTS_NO_RIGHT;
}

}  // namespace

int main() {
    static MachinePorts ports;
    const PortAccessResult access = ports.Open();

    std::string reason;
    const auto screen = display::OpenX11Display(&reason);
    if (!screen) {
        std::fprintf(stderr, "zavelto: no display to show the panel on: %s\n", reason.c_str());
        return EXIT_NO_DISPLAY;
    }
    if (access != PortAccessResult::Granted) {
        // The box says it in the user's words; this line gives the exact cause.
        std::fprintf(stderr, "zavelto: %s\n", DescribePortAccess(access));
    }
    ProgramParts parts;
    parts.screen = screen.get();
    parts.ports = &ports;
    parts.refusal = RefusalMessage(access);
    parts.anotherInstanceRuns = [] {
        return AcquireInstanceLock("zavelto.lock") == InstanceLock::HeldByOther;
    };
    return RunProgram(parts);
}
