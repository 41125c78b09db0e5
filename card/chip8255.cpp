// The 8255 register model: mode-set and bit set/reset words, latches, reads by direction.
#include "card/chip8255.h"

BYTE ChipOutputBits(const Chip8255& chip, int reg) {
    switch (reg) {
        case CHIP_PORT_A:
            return (chip.mode & MODE_PORT_A_IN) ? 0x00 : 0xFF;
        case CHIP_PORT_B:
            return (chip.mode & MODE_PORT_B_IN) ? 0x00 : 0xFF;
        case CHIP_PORT_C: {
            BYTE bits = 0;
            if (!(chip.mode & MODE_PORT_C_LOWER_IN)) bits |= PORT_C_LOWER_BITS;
            if (!(chip.mode & MODE_PORT_C_UPPER_IN)) bits |= PORT_C_UPPER_BITS;
            return bits;
        }
        default:
            return 0x00;
    }
}

void WriteChipRegister(Chip8255& chip, int reg, BYTE value) {
    if (reg == CHIP_CONTROL) {
        if (value & CONTROL_MODE_SET) {
            // The chip clears every latch on any mode word, even one that repeats the mode.
            // Only mode 0 is modelled: the group mode bits are kept but change nothing.
            chip.mode = value;
            for (BYTE& latch : chip.latch) latch = 0;
        } else {
            const BYTE bit = static_cast<BYTE>(1u << ((value & BSR_BIT_MASK) >> BSR_BIT_SHIFT));
            BYTE& c = chip.latch[CHIP_PORT_C];
            c = (value & BSR_SET) ? static_cast<BYTE>(c | bit) : static_cast<BYTE>(c & ~bit);
        }
        return;
    }
    // A write to an input port still lands in its latch, as on the chip; it never shows,
    // since only a mode word turns a port into an output and every mode word clears the
    // latches first.
    if (reg >= CHIP_PORT_A && reg <= CHIP_PORT_C) chip.latch[reg] = value;
}

BYTE ReadChipRegister(const Chip8255& chip, int reg) {
    if (reg == CHIP_CONTROL) return chip.mode;
    if (reg < CHIP_PORT_A || reg > CHIP_PORT_C) return BUS_IDLE;
    // Output bits give the latch, input bits the pins, which nothing drives: ones.
    const BYTE driven = ChipOutputBits(chip, reg);
    return static_cast<BYTE>((chip.latch[reg] & driven) | (BUS_IDLE & ~driven));
}
