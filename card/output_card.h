// The output card driver: which port and bit each output drives, programming both
// chips, writing all outputs from the table or switching one.
#pragma once

#include "platform/types.h"

struct PortGroup {
    int16_t end;     // one more than the group's last output index
    int16_t start;   // the group's first output index
    int16_t offset;  // the group's port, counted from IoBase
};

constexpr BYTE MODE_ALL_OUTPUTS = 0x80;
constexpr BYTE MODE_PORT_A_INPUT = 0x90;

void WriteAllOutputs();
void SetOutput(int16_t index, WORD state);
