// One 8255-type chip in mode 0, as the simulated card holds it: the mode word and the
// three output latches, with what a register write does and what a register read gives.
#pragma once

#include "card/card_contract.h"
#include "platform/types.h"

struct Chip8255 {
    BYTE mode = MODE_POWER_UP;                // always a mode-set word: bit 7 set
    BYTE latch[CHIP_DATA_PORTS] = {0, 0, 0};  // ports A, B, C
    bool operator==(const Chip8255&) const = default;
};

// reg is CHIP_PORT_A .. CHIP_CONTROL; only the low 8 bits of a written value reach the chip.
void WriteChipRegister(Chip8255& chip, int reg, BYTE value);
BYTE ReadChipRegister(const Chip8255& chip, int reg);
// The bits of data port reg that the chip drives out of its latch (the output bits).
BYTE ChipOutputBits(const Chip8255& chip, int reg);
