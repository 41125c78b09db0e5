// The recording fake PortIo: an ordered log of accesses and a settable table of answers.
#include "card/recording_port_io.h"

#include <cstdio>
#include <ostream>

#include "card/card_contract.h"

// Each read looks its answer up by port number and logs it, while a write is logged and leaves the
// answers alone. One log entry prints as, say, "read 0x304 -> 0xFF".
std::ostream& operator<<(std::ostream& out, const PortTraffic& traffic) {
    char text[40];
    std::snprintf(text, sizeof text, "%s 0x%03X %s 0x%02X",
                  traffic.op == PortOp::Read ? "read" : "write", traffic.port,
                  traffic.op == PortOp::Read ? "->" : "<-", traffic.value);
    return out << text;
}

RecordingPortIo::RecordingPortIo() {
    answers_.fill(BUS_IDLE);
}

BYTE RecordingPortIo::ReadPort(WORD port) {
    // A WORD port cannot pass 0xFFFF, the table's last index, so no range check is needed.
    const BYTE value = answers_[port];
    log_.push_back({PortOp::Read, port, value});
    return value;
}

void RecordingPortIo::WritePort(WORD port, WORD value) {
    log_.push_back({PortOp::Write, port, value});
}

void RecordingPortIo::SetReadValue(WORD port, BYTE value) {
    answers_[port] = value;
}
