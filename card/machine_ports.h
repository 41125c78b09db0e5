// The machine's own I/O ports behind PortIo: asked for once at start-up (ports
// 0x300..0x326 only, the most any base port reaches), after which every privilege is given
// up; then each read and write is one in or out instruction. x86 Linux only; elsewhere
// the access is always reported unsupported.
#pragma once

#include "card/card_contract.h"
#include "card/port_io.h"
#include "model/address.h"

constexpr WORD MACHINE_PORT_FIRST = IO_BASE_FIRST;
constexpr WORD MACHINE_PORT_COUNT = IO_BASE_LAST + CARD_PORTS - IO_BASE_FIRST;  // 0x27
static_assert(MACHINE_PORT_COUNT == 0x27);

enum class PortAccessResult {
    Granted,
    NoRight,         // no CAP_SYS_RAWIO
    Lockdown,        // the kernel is locked down
    Unsupported,     // not x86, or a kernel without port access
    Failed,          // any other refusal
    PrivilegesKept,  // the ports were given back: the extra privileges could not be dropped
};

// A sentence for the user on why the card cannot be reached (or that it can).
const char* DescribePortAccess(PortAccessResult result);

// The calls that opening the ports makes, so that a test can stand in for the kernel.
struct PortAccessCalls {
    int (*ioperm)(unsigned long from, unsigned long count, int on);
    bool (*drop_privileges)();
    const char* lockdown_path;  // "/sys/kernel/security/lockdown"
};
PortAccessCalls SystemPortAccessCalls();

// Gives up every privilege for good: a set-user-id or set-group-id start returns to the
// real user and group, every capability is cleared, none can come back through exec.
// True when the checks afterwards find nothing left. Call before any thread starts.
bool DropPrivileges();

// True when the lockdown file names integrity or confidentiality as the mode in force.
bool KernelLockedDown(const char* lockdown_path);

class MachinePorts : public PortIo {
  public:
    // Asks for the ports, then drops privileges whatever the answer.
    PortAccessResult Open(const PortAccessCalls& calls = SystemPortAccessCalls());
    bool Granted() const { return granted_; }

    // Without access, or outside the ports granted, nothing is touched: reads give 0xFF.
    BYTE ReadPort(WORD port) override;
    void WritePort(WORD port, WORD value) override;

  private:
    bool granted_ = false;
};
