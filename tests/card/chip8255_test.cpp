// The 8255 model: mode-set words, bit set/reset words, latches and what each register
// reads, as one table of write sequences and the reads that must follow.
#include "card/chip8255.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Plays each write sequence into a Chip8255 and then compares what ports A, B, C and the control
// register read. A control write with bit 7 set is a mode word, which clears the latches; with bit
// 7 clear it changes a single bit of port C and leaves the mode alone. Port bits set as inputs are
// expected to read 1, whatever was written to them.
struct ChipCase {
    const char* name;
    std::vector<std::pair<int, BYTE>> writes;  // (register, value), from power-up
    BYTE reads[CHIP_REGISTERS];                // A, B, C, control
};

TEST(Chip8255Test, WritesThenReads) {
    constexpr int A = CHIP_PORT_A, B = CHIP_PORT_B, C = CHIP_PORT_C, CTL = CHIP_CONTROL;
    // In a bit set/reset word, bits 1 to 3 pick the port C bit and bit 0 is its new value. 0x0B
    // picks bit 5 and sets it, so C reads 0x20; 0x06 picks bit 3 and resets it, so 0xFF becomes
    // 0xF7. With mode 0x81 the lower half of C is an input, so a latched 0x30 reads as 0x3F.
    const ChipCase cases[] = {
        {"power-up: every port an input", {}, {0xFF, 0xFF, 0xFF, 0x9B}},
        {"all outputs: latches read back",
         {{CTL, 0x80}, {A, 0x5A}, {B, 0x01}, {C, 0xC3}},
         {0x5A, 0x01, 0xC3, 0x80}},
        {"a mode word clears every latch",
         {{CTL, 0x80}, {A, 0x5A}, {B, 0x01}, {C, 0xC3}, {CTL, 0x80}},
         {0x00, 0x00, 0x00, 0x80}},
        {"port A input reads its pins",
         {{CTL, 0x90}, {A, 0x12}, {B, 0x34}, {C, 0x56}},
         {0xFF, 0x34, 0x56, 0x90}},
        {"the latch of an input port never shows",
         {{A, 0x12}, {CTL, 0x80}},
         {0x00, 0x00, 0x00, 0x80}},
        {"port C lower half input", {{CTL, 0x81}, {C, 0x30}}, {0x00, 0x00, 0x3F, 0x81}},
        {"port C upper half input", {{CTL, 0x88}, {C, 0x03}}, {0x00, 0x00, 0xF3, 0x88}},
        {"bit set on port C", {{CTL, 0x80}, {CTL, 0x0B}}, {0x00, 0x00, 0x20, 0x80}},
        {"bit 7 set then bit 0 set",
         {{CTL, 0x80}, {CTL, 0x0F}, {CTL, 0x01}},
         {0x00, 0x00, 0x81, 0x80}},
        {"bit reset leaves the other bits",
         {{CTL, 0x80}, {C, 0xFF}, {CTL, 0x06}},
         {0x00, 0x00, 0xF7, 0x80}},
        {"bit set/reset touches neither A nor B nor the mode",
         {{CTL, 0x80}, {A, 0x11}, {B, 0x22}, {CTL, 0x0D}},
         {0x11, 0x22, 0x40, 0x80}},
        {"the driver's second chip word",
         {{CTL, 0x90}, {B, 0x0F}, {C, 0x80}},
         {0xFF, 0x0F, 0x80, 0x90}},
    };
    for (const ChipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new chip for each case, so that no latch or mode carries over from the case before.
        Chip8255 chip;
        for (const auto& [reg, value] : c.writes) WriteChipRegister(chip, reg, value);
        for (int reg = 0; reg < CHIP_REGISTERS; ++reg) {
            EXPECT_EQ(ReadChipRegister(chip, reg), c.reads[reg]) << "register " << reg;
        }
    }
}

}  // namespace
