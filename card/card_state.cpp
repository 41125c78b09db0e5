// Reads, writes and lamp states of the simulated card, routed to its two chips.
#include "card/card_state.h"

namespace {

// Splits a port's offset from the card's base into a chip and a register and passes reads and
// writes on to that chip; lamp states use the same split on the offsets in PortMap.
struct Register {
    int chip;
    int reg;
};

Register RegisterAt(int offset) {
    return {offset / CHIP_REGISTERS, offset % CHIP_REGISTERS};
}

}  // namespace

bool CardAnswers(const CardState& card, WORD port) {
    return port >= card.base && port - card.base < CARD_PORTS;
}

BYTE ReadCardPort(const CardState& card, WORD port) {
    if (!CardAnswers(card, port)) return BUS_IDLE;
    const Register r = RegisterAt(port - card.base);
    return ReadChipRegister(card.chip[r.chip], r.reg);
}

bool WriteCardPort(CardState& card, WORD port, BYTE value) {
    if (!CardAnswers(card, port)) return false;
    const Register r = RegisterAt(port - card.base);
    WriteChipRegister(card.chip[r.chip], r.reg, value);
    return true;
}

bool CardOutputOn(const CardState& card, int index) {
    for (const PortGroup& row : PortMap) {
        if (index >= row.start && index < row.end) {
            const Register r = RegisterAt(row.offset);
            const Chip8255& chip = card.chip[r.chip];
            // Output 26, for example, falls in the row 24..27 at offset 5, which is chip 1,
            // register 1, so its bit is 26 - 24 = 2 and the mask 0x04.
            const BYTE bit = static_cast<BYTE>(1u << (index - row.start));
            return (chip.latch[r.reg] & ChipOutputBits(chip, r.reg) & bit) != 0;
        }
    }
    return false;
}
