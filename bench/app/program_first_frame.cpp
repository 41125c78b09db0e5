// The whole program's start-up on X, as zavelto runs it but over the simulated card: the
// one-instance lock, the resources, the setup file, the card driven, the panel centred and
// painted with its logo; the process ends when the panel's first frame is on the server.
// Run it in a directory holding a Zavelto.cfg, so that no message box comes first.
#include <cstdio>

#include "app/program.h"
#include "bench/platform/display/first_frame_display.h"
#include "card/simulated_card.h"
#include "platform/system/instance_lock.h"

int main() {
    std::string reason;
    auto x11 = display::OpenX11Display(&reason);
    if (!x11) {
        std::fprintf(stderr, "program_first_frame: %s\n", reason.c_str());
        return 1;
    }
    FirstFrame screen(*x11);
    static SimulatedCard card;
    ProgramParts parts;
    parts.screen = &screen;
    parts.ports = &card;
    parts.anotherInstanceRuns = [] {
        return AcquireInstanceLock("zavelto-bench.lock") == InstanceLock::HeldByOther;
    };
    RunProgram(parts);
    std::fprintf(stderr, "program_first_frame: the panel ended before its first frame\n");
    return 1;
}
