// The output driver: all 36 outputs from the table, or one output by read-modify-write.
// IoBase is read afresh at every call, so a moved card is reached at its new place at once.
#include "card/output_card.h"

#include "card/card_contract.h"
#include "card/port_io.h"
#include "model/address.h"
#include "model/output_table.h"

void WriteAllOutputs() {
    PortIo* io = CurrentPortIo();
    const WORD base = IoBase;
    io->WritePort(static_cast<WORD>(base + FIRST_CHIP + CHIP_CONTROL), MODE_ALL_OUTPUTS);
    io->WritePort(static_cast<WORD>(base + SECOND_CHIP + CHIP_CONTROL), MODE_PORT_A_INPUT);

    // The row boundaries come from each row's end alone; a port is written as soon as its
    // row's last output has been looked at.
    int row = 0;
    WORD accumulator = 0;
    WORD mask = 1;
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        if (GetOutputState(i) != 0) accumulator |= mask;
        mask = static_cast<WORD>(mask << 1);
        if (i == PortMap[row].end - 1) {
            io->WritePort(static_cast<WORD>(base + PortMap[row].offset), LOBYTE(accumulator));
            ++row;
            accumulator = 0;
            mask = 1;
        }
    }
}

void SetOutput(int16_t index, WORD state) {
    // Every caller passes 0..35; a negative index would otherwise shift by a negative
    // count, so it is ignored like one past the end.
    if (index < 0 || index >= OUTPUT_COUNT) return;
    const PortGroup* row = PortMap;
    while (row->end <= index) ++row;

    PortIo* io = CurrentPortIo();
    const WORD port = static_cast<WORD>(IoBase + row->offset);
    const BYTE mask = static_cast<BYTE>(1u << (index - row->start));
    const BYTE now = io->ReadPort(port);
    const BYTE next = state != 0 ? static_cast<BYTE>(now | mask) : static_cast<BYTE>(now & ~mask);
    io->WritePort(port, next);
}
