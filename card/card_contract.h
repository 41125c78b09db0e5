// The I/O card as the system sees it: registers, control words, what reads return, and
// which port and bit each of the 36 outputs drives. Every other file of card/ keeps to this.
//
// The card: two 8255-type chips, eight consecutive ports from IoBase (0x300..0x31F).
//
//   IoBase+0  first chip, port A     output   outputs  0..7  in bits 0..7
//   IoBase+1  first chip, port B     output   outputs  8..15 in bits 0..7
//   IoBase+2  first chip, port C     output   outputs 16..23 in bits 0..7
//   IoBase+3  first chip, control    written  MODE_ALL_OUTPUTS (0x80)
//   IoBase+4  second chip, port A    input    nothing: never read or written
//   IoBase+5  second chip, port B    output   outputs 24..27 in bits 0..3 (bits 4..7 unused)
//   IoBase+6  second chip, port C    output   outputs 28..35 in bits 0..7
//   IoBase+7  second chip, control   written  MODE_PORT_A_INPUT (0x90)
//
// Output i of a PortMap row drives bit (i - start) of the row's port: bit 0 is the row's
// first output. An output is on while its bit is set in the latch of a port that drives.
//
// Control words. Bit 7 set: a mode-set word, whose bits say (1 = input, 0 = output):
//   bit 4 port A, bit 3 port C bits 4..7, bit 1 port B, bit 0 port C bits 0..3;
//   bits 6..5 the mode of group A and bit 2 the mode of group B (0 = mode 0, plain I/O).
//   Every mode-set word clears all three output latches of its chip, even a repeated one.
// Bit 7 clear: a bit set/reset word for port C alone: bits 3..1 pick the bit, bit 0 sets
//   (1) or clears (0) it; nothing else changes.
//
// Reads, in mode 0: an output port gives its latch, so SetOutput can keep the port's other
// bits from a read; an input port gives its pins, which read as ones when nothing drives
// them; port C mixes the two halves by their directions. The control register gives the
// mode back (bit 7 always set). After power-up every port is an input (as mode 0x9B). Any
// port where no card answers reads 0xFF and ignores writes. The driver never reads a
// control register or the second chip's port A.
#pragma once

#include "card/output_card.h"
#include "model/output_table.h"
#include "platform/types.h"

// Registers of one chip, counted from the chip's first port.
constexpr int CHIP_PORT_A = 0;
constexpr int CHIP_PORT_B = 1;
constexpr int CHIP_PORT_C = 2;
constexpr int CHIP_CONTROL = 3;
constexpr int CHIP_DATA_PORTS = 3;  // A, B, C: the ports with a latch
constexpr int CHIP_REGISTERS = 4;

// The chips, counted from IoBase.
constexpr int CARD_CHIPS = 2;
constexpr int FIRST_CHIP = 0;
constexpr int SECOND_CHIP = CHIP_REGISTERS;
constexpr int CARD_PORTS = CARD_CHIPS * CHIP_REGISTERS;

// Control word bits.
constexpr BYTE CONTROL_MODE_SET = 0x80;  // clear: a bit set/reset word for port C
constexpr BYTE MODE_GROUP_A = 0x60;      // mode of port A and port C bits 4..7
constexpr BYTE MODE_PORT_A_IN = 0x10;
constexpr BYTE MODE_PORT_C_UPPER_IN = 0x08;
constexpr BYTE MODE_GROUP_B = 0x04;  // mode of port B and port C bits 0..3
constexpr BYTE MODE_PORT_B_IN = 0x02;
constexpr BYTE MODE_PORT_C_LOWER_IN = 0x01;
constexpr BYTE BSR_BIT_MASK = 0x0E;  // bit set/reset: which bit of port C
constexpr int BSR_BIT_SHIFT = 1;
constexpr BYTE BSR_SET = 0x01;  // bit set/reset: 1 sets, 0 clears
constexpr BYTE MODE_POWER_UP = CONTROL_MODE_SET | MODE_PORT_A_IN | MODE_PORT_C_UPPER_IN |
                               MODE_PORT_B_IN | MODE_PORT_C_LOWER_IN;  // 0x9B
constexpr BYTE PORT_C_LOWER_BITS = 0x0F;
constexpr BYTE PORT_C_UPPER_BITS = 0xF0;

// What a read gives where nothing drives the lines: undriven pins and empty bus addresses.
constexpr BYTE BUS_IDLE = 0xFF;

static_assert(MODE_ALL_OUTPUTS == CONTROL_MODE_SET);
static_assert(MODE_PORT_A_INPUT == (CONTROL_MODE_SET | MODE_PORT_A_IN));
static_assert(MODE_POWER_UP == 0x9B);

// Which outputs each output port carries; rows in ascending order of outputs.
constexpr int PORT_GROUP_COUNT = 5;
constexpr PortGroup PortMap[PORT_GROUP_COUNT] = {
    {8, 0, FIRST_CHIP + CHIP_PORT_A},    {16, 8, FIRST_CHIP + CHIP_PORT_B},
    {24, 16, FIRST_CHIP + CHIP_PORT_C},  {28, 24, SECOND_CHIP + CHIP_PORT_B},
    {36, 28, SECOND_CHIP + CHIP_PORT_C},
};

namespace card_contract_checks {

constexpr bool RowsChainFromZeroToEnd() {
    int expected_start = 0;
    for (const PortGroup& row : PortMap) {
        if (row.start != expected_start || row.end <= row.start) return false;
        expected_start = row.end;
    }
    return expected_start == OUTPUT_COUNT;
}

constexpr bool RowsFitInOnePort() {
    for (const PortGroup& row : PortMap) {
        if (row.end - row.start > 8) return false;
    }
    return true;
}

// A row may only name a port with a latch, and never the second chip's port A (the input).
constexpr bool RowsNameOutputPorts() {
    for (const PortGroup& row : PortMap) {
        if (row.offset < 0 || row.offset >= CARD_PORTS) return false;
        if (row.offset % CHIP_REGISTERS == CHIP_CONTROL) return false;
        if (row.offset == SECOND_CHIP + CHIP_PORT_A) return false;
    }
    return true;
}

}  // namespace card_contract_checks

static_assert(card_contract_checks::RowsChainFromZeroToEnd(),
              "PortMap rows ascend, start at 0, each start is the previous end, last end 36");
static_assert(card_contract_checks::RowsFitInOnePort(), "no PortMap row holds over 8 outputs");
static_assert(card_contract_checks::RowsNameOutputPorts(), "PortMap rows name output ports");
