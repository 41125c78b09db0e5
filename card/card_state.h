// The whole simulated card as one value: where it answers, both chips, and a change count,
// with the reads, writes and lamp states that follow from it.
#pragma once

#include <cstdint>

#include "card/chip8255.h"
#include "model/address.h"
#include "platform/types.h"

struct CardState {
    WORD base = IO_BASE_DEFAULT;  // the card answers at base .. base + 7
    Chip8255 chip[CARD_CHIPS];    // power-up: every port an input, latches clear
    uint32_t changes = 0;         // writes taken since the state was made; wraps
    bool operator==(const CardState&) const = default;
};

// True when port is one of the card's eight.
bool CardAnswers(const CardState& card, WORD port);
// What a read of port gives: the chip's answer on the card, 0xFF anywhere else.
BYTE ReadCardPort(const CardState& card, WORD port);
// Writes the low byte to the card's register at port; false (nothing changed) off the card.
bool WriteCardPort(CardState& card, WORD port, BYTE value);
// The output's lamp: on while its bit is set in the latch of a port that drives it.
bool CardOutputOn(const CardState& card, int index);
