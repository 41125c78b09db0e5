// The one PortIo that the driver talks to. Until start-up sets a backend the driver sees
// an empty bus, so a stray call can never reach a null backend.
#include "card/port_io.h"

#include "card/card_contract.h"

namespace {

// No card anywhere: what an unused ISA address does.
class EmptyBus : public PortIo {
  public:
    BYTE ReadPort(WORD) override { return BUS_IDLE; }
    void WritePort(WORD, WORD) override {}
};

EmptyBus empty_bus;
PortIo* current_port_io = &empty_bus;

}  // namespace

void SetPortIo(PortIo* io) {
    current_port_io = io != nullptr ? io : &empty_bus;
}

PortIo* CurrentPortIo() {
    return current_port_io;
}
