// The table of the 36 outputs: each output's state word and label, packed into the
// 540-byte image that the setup file carries unchanged.
#pragma once

#include <cstddef>

#include "platform/types.h"

constexpr int OUTPUT_COUNT = 36;
constexpr int LABEL_MAX = 12;  // characters, without the zero byte
constexpr int LABEL_FIELD_SIZE = LABEL_MAX + 1;
constexpr int ENTRY_SIZE = 2 + LABEL_FIELD_SIZE;             // 15: no padding, stride 15
constexpr int TABLE_IMAGE_SIZE = OUTPUT_COUNT * ENTRY_SIZE;  // 540

// One output as it lies in the image: state word low byte first, then the label field.
struct OutputEntry {
    BYTE bytes[ENTRY_SIZE];
};
static_assert(sizeof(OutputEntry) == ENTRY_SIZE);

struct OutputTable {
    OutputEntry entries[OUTPUT_COUNT];
};
static_assert(sizeof(OutputTable) == TABLE_IMAGE_SIZE);

// 1 when the table has been created, 0 when no memory could be had (then none is held).
int CreateOutputTable();
// The one table, or nullptr before it has been created.
OutputTable* HeldOutputTable();
void RestoreDefaults();
WORD ToggleOutput(int index);
WORD GetOutputState(int index);
const char* GetOutputLabel(int index);  // the text up to the field's first zero byte
void SetOutputLabel(int index, const char* label);
// The image as one block of TABLE_IMAGE_SIZE bytes.
BYTE* OutputTableImage();
