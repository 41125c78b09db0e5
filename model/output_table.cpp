// The one output table: 36 entries of 15 bytes, read and written byte by byte so that
// the state words keep their little-endian layout at any alignment.
#include "model/output_table.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "model/testing.h"

namespace {

constexpr int STATE_LOW = 0;
constexpr int STATE_HIGH = 1;
constexpr int LABEL_AT = 2;

OutputTable* table = nullptr;
bool failNextCreation = false;

BYTE* Entry(int index) {
    return table->entries[index].bytes;
}
char* LabelField(int index) {
    return reinterpret_cast<char*>(Entry(index) + LABEL_AT);
}

}  // namespace

int CreateOutputTable() {
    // Taken once and kept to the end of the run; a second call keeps the table it has.
    if (table) return 1;
    if (failNextCreation) {
        failNextCreation = false;
        return 0;
    }
    table = new (std::nothrow) OutputTable();  // value-initialised: 540 zero bytes
    return table ? 1 : 0;
}

OutputTable* HeldOutputTable() {
    return table;
}

void RestoreDefaults() {
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        Entry(i)[STATE_LOW] = 0;
        Entry(i)[STATE_HIGH] = 0;
        // "%4d" and its zero byte: 5 bytes; the rest of the field keeps what it held.
        std::snprintf(LabelField(i), LABEL_FIELD_SIZE, "%4d", i + 1);
    }
}

WORD ToggleOutput(int index) {
    // Only bit 0 flips: a word from a foreign file such as 2 or 0x0100 stays non-zero.
    Entry(index)[STATE_LOW] ^= 1;
    return GetOutputState(index);
}

WORD GetOutputState(int index) {
    return static_cast<WORD>(Entry(index)[STATE_LOW] | (Entry(index)[STATE_HIGH] << 8));
}

const char* GetOutputLabel(int index) {
    return LabelField(index);
}

void SetOutputLabel(int index, const char* label) {
    // The text and one zero byte; the old label's tail behind it stays in the image.
    std::memcpy(LabelField(index), label, std::strlen(label) + 1);
}

BYTE* OutputTableImage() {
    return table->entries[0].bytes;
}

namespace model_testing {

void DiscardOutputTable() {
    delete table;
    table = nullptr;
}

void FailNextTableCreation() {
    failNextCreation = true;
}

}  // namespace model_testing
