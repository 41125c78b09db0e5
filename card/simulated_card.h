// The simulated card: two 8255 chips whose latches live in a small file in the current
// directory, so that, like the real card, it keeps its outputs while no program runs.
#pragma once

#include <functional>
#include <string>

#include "card/card_state.h"
#include "card/card_state_file.h"
#include "card/port_io.h"

class SimulatedCard : public PortIo {
  public:
    // Called after every write that reached the card, with the card as it now stands.
    using Listener = std::function<void(const CardState&)>;

    explicit SimulatedCard(std::string path = CARD_STATE_FILE);

    BYTE ReadPort(WORD port) override;
    void WritePort(WORD port, WORD value) override;

    // The whole card: base, both chips, the change count; lamps by CardOutputOn.
    CardState State() const { return store_.Load(); }
    // Moves the card (as its jumpers would); the latches keep their values. False, and
    // nothing changed, for a base outside 0x300..0x31F.
    bool SetBase(WORD base);
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    // False when the state file could not be opened: the card then lives in memory only.
    bool Persistent() const { return store_.Persistent(); }

  private:
    CardStateStore store_;
    Listener listener_;
};
