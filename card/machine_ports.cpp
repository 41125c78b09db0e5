// Port access on the machine: ioperm for the card's range, the privilege drop, in and out.
#include "card/machine_ports.h"

#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define ZAVELTO_HAS_PORT_IO 1
#include <sys/io.h>
#else
#define ZAVELTO_HAS_PORT_IO 0
#endif

namespace {

int SystemIoperm(unsigned long from, unsigned long count, int on) {
#if ZAVELTO_HAS_PORT_IO
    return ioperm(from, count, on);
#else
    (void)from;
    (void)count;
    (void)on;
    errno = ENOSYS;
    return -1;
#endif
}

bool InGrantedRange(WORD port) {
    return port >= MACHINE_PORT_FIRST && port - MACHINE_PORT_FIRST < MACHINE_PORT_COUNT;
}

bool ClearCapabilities() {
    __user_cap_header_struct header{};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    header.pid = 0;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, data) == 0;
}

bool NoCapabilitiesLeft() {
    __user_cap_header_struct header{};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    header.pid = 0;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (const auto& d : data) {
        if (d.effective != 0 || d.permitted != 0 || d.inheritable != 0) return false;
    }
    return true;
}

}  // namespace

const char* DescribePortAccess(PortAccessResult result) {
    switch (result) {
        case PortAccessResult::Granted:
            return "The card's I/O ports 300h to 326h are open to this program.";
        case PortAccessResult::NoRight:
            return "This program has no right to the card's I/O ports. It needs the "
                   "CAP_SYS_RAWIO capability (sudo setcap cap_sys_rawio+ep on the program "
                   "file) or to be started by root.";
        case PortAccessResult::Lockdown:
            return "The kernel is in lockdown mode and lets no program reach I/O ports.";
        case PortAccessResult::Unsupported:
            return "This machine or kernel offers no direct access to I/O ports (an x86 PC "
                   "with port access in its kernel is needed).";
        case PortAccessResult::Failed:
            return "The kernel refused access to the card's I/O ports.";
        case PortAccessResult::PrivilegesKept:
            return "The program could not give up its extra privileges, so it does not use "
                   "the card's I/O ports.";
    }
    return "Unknown port access result.";
}

PortAccessCalls SystemPortAccessCalls() {
    return {SystemIoperm, DropPrivileges, "/sys/kernel/security/lockdown"};
}

bool KernelLockedDown(const char* lockdown_path) {
    FILE* file = std::fopen(lockdown_path, "r");
    if (file == nullptr) return false;  // no lockdown support in this kernel
    char text[128] = {};
    const size_t got = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[got] = '\0';
    // The file lists every mode and brackets the one in force: "none [integrity] ...".
    return std::strstr(text, "[integrity]") != nullptr ||
           std::strstr(text, "[confidentiality]") != nullptr;
}

bool DropPrivileges() {
    uid_t ruid, euid, suid;
    gid_t rgid, egid, sgid;
    if (getresuid(&ruid, &euid, &suid) != 0 || getresgid(&rgid, &egid, &sgid) != 0) return false;

    // Nothing gained later through exec: no set-user-id, no file capabilities.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    // The bounding set can only shrink while CAP_SETPCAP is still held, so first; a
    // program that has only cap_sys_rawio cannot, and no_new_privs covers it then.
    // Reading a capability needs no right and fails past the last one the kernel knows.
    for (int cap = 0; prctl(PR_CAPBSET_READ, cap, 0, 0, 0) >= 0; ++cap) {
        prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
    }
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    prctl(PR_SET_KEEPCAPS, 0, 0, 0, 0);

    // Started as root proper, root's supplementary groups go. A set-user-id start already
    // carries the user's own groups, which the user keeps.
    if (ruid == 0 && euid == 0 && setgroups(0, nullptr) != 0) return false;
    if (setresgid(rgid, rgid, rgid) != 0) return false;
    if (setresuid(ruid, ruid, ruid) != 0) return false;
    if (!ClearCapabilities()) return false;

    // Check rather than trust: every id is the real one, no capability is left, and a
    // former set-user-id root cannot become root again.
    if (getresuid(&ruid, &euid, &suid) != 0 || euid != ruid || suid != ruid) return false;
    if (getresgid(&rgid, &egid, &sgid) != 0 || egid != rgid || sgid != rgid) return false;
    if (!NoCapabilitiesLeft()) return false;
    if (ruid != 0 && setresuid(static_cast<uid_t>(-1), 0, static_cast<uid_t>(-1)) == 0) {
        return false;
    }
    return true;
}

PortAccessResult MachinePorts::Open(const PortAccessCalls& calls) {
    PortAccessResult result = PortAccessResult::Granted;
    if (!ZAVELTO_HAS_PORT_IO) {
        result = PortAccessResult::Unsupported;
    } else if (calls.ioperm(MACHINE_PORT_FIRST, MACHINE_PORT_COUNT, 1) != 0) {
        const int error = errno;
        if (error == EPERM) {
            result = KernelLockedDown(calls.lockdown_path) ? PortAccessResult::Lockdown
                                                           : PortAccessResult::NoRight;
        } else if (error == ENOSYS) {
            result = PortAccessResult::Unsupported;
        } else {
            result = PortAccessResult::Failed;
        }
    }
    // The ports, once granted, stay with the process after the privileges are gone.
    if (!calls.drop_privileges()) {
        if (result == PortAccessResult::Granted) {
            calls.ioperm(MACHINE_PORT_FIRST, MACHINE_PORT_COUNT, 0);
        }
        granted_ = false;
        return PortAccessResult::PrivilegesKept;
    }
    granted_ = result == PortAccessResult::Granted;
    return result;
}

BYTE MachinePorts::ReadPort(WORD port) {
#if ZAVELTO_HAS_PORT_IO
    if (granted_ && InGrantedRange(port)) return inb(port);
#else
    (void)port;
#endif
    return BUS_IDLE;
}

void MachinePorts::WritePort(WORD port, WORD value) {
#if ZAVELTO_HAS_PORT_IO
    if (granted_ && InGrantedRange(port)) outb(LOBYTE(value), port);
#else
    (void)port;
    (void)value;
#endif
}
