// A PortIo for tests and benchmarks: logs every access in order and answers reads from a
// table of values that the test sets, so the exact register traffic can be checked.
#pragma once

#include <array>
#include <iosfwd>
#include <vector>

#include "card/port_io.h"

enum class PortOp { Read, Write };

// One access: for a write the value as the caller passed it, for a read the answer given.
struct PortTraffic {
    PortOp op;
    WORD port;
    WORD value;
    bool operator==(const PortTraffic&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PortTraffic& traffic);

class RecordingPortIo : public PortIo {
  public:
    RecordingPortIo();

    BYTE ReadPort(WORD port) override;
    void WritePort(WORD port, WORD value) override;

    // What a read of port answers from now on; every port answers 0xFF until set. Writes
    // never change the answers: a test decides what the card seems to hold.
    void SetReadValue(WORD port, BYTE value);

    const std::vector<PortTraffic>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

  private:
    std::array<BYTE, 0x10000> answers_;
    std::vector<PortTraffic> log_;
};
