// The output card driver: which port and bit each output drives, programming both
// chips, writing all outputs from the table or switching one. The hardware contract and
// the PortMap itself are in card/card_contract.h.
#pragma once

#include "platform/types.h"

struct PortGroup {
    int16_t end;     // one more than the group's last output index
    int16_t start;   // the group's first output index
    int16_t offset;  // the group's port, counted from IoBase
};

constexpr BYTE MODE_ALL_OUTPUTS = 0x80;
constexpr BYTE MODE_PORT_A_INPUT = 0x90;

// Programs both chips, then writes the five output ports from the table's state words.
void WriteAllOutputs();
// Sets (state non-zero) or clears one output's bit by a read and a write of its port.
// Indexes outside 0..35 are ignored: nothing is read or written.
void SetOutput(int16_t index, WORD state);
