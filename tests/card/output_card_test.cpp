// The driver's exact port traffic, checked over the recording fake: which ports, in which
// order, with which values, and what is never touched.
#include "card/output_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "card/recording_port_io.h"
#include "card_fixture.h"

namespace {

using Traffic = std::vector<PortTraffic>;

// Records the driver's port traffic in RecordingPortIo and compares it with lists built from W and
// R, so port, value and order must all match. The fixture installs the fake after CardTest::SetUp,
// which would otherwise clear it. WriteAllOutputs takes its states from the output table, so tests
// fill that first; SetOutput is given its state and changes one bit of what the port reads back.
// Both address the card from IoBase, which the tests move across its range.
PortTraffic W(WORD port, WORD value) {
    return {PortOp::Write, port, value};
}
PortTraffic R(WORD port, WORD value) {
    return {PortOp::Read, port, value};
}

class OutputCardTest : public CardTest {
  protected:
    void SetUp() override {
        CardTest::SetUp();
        SetPortIo(&ports_);
    }
    RecordingPortIo ports_;
};

struct WriteAllCase {
    const char* name;
    WORD base;
    std::vector<int> on;
    // Any non-zero word means on. 0x0100 has a zero low byte and still counts, so both bytes of
    // the table entry matter.
    WORD state;        // the state word of every output that is on
    BYTE expected[5];  // +0, +1, +2, +5, +6
};

// Outputs 0 to 23 fill +0, +1 and +2, eight to a port; 24 to 27 are the low four bits of +5, and
// 28 to 35 fill +6. So 0, 7, 8, 24, 27, 28 and 35 give 0x81 at +0, 0x01 at +1, 0x09 at +5 and 0x81
// at +6.
TEST_F(OutputCardTest, WriteAllOutputsProgramsBothChipsThenWritesFivePortsInOrder) {
    std::vector<int> every;
    for (int i = 0; i < OUTPUT_COUNT; ++i) every.push_back(i);
    const WriteAllCase cases[] = {
        {"all off at the default", 0x304, {}, 1, {0x00, 0x00, 0x00, 0x00, 0x00}},
        {"0 7 8 24 27 28 35", 0x304, {0, 7, 8, 24, 27, 28, 35}, 1, {0x81, 0x01, 0x00, 0x09, 0x81}},
        {"every output on", 0x304, every, 1, {0xFF, 0xFF, 0xFF, 0x0F, 0xFF}},
        {"state 2 counts as on", 0x304, {3, 16, 31}, 2, {0x08, 0x00, 0x01, 0x00, 0x08}},
        {"state 0x0100 counts as on", 0x304, {3, 23, 26}, 0x0100, {0x08, 0x00, 0x80, 0x04, 0x00}},
        {"last outputs of each row", 0x304, {7, 15, 23, 27, 35}, 1, {0x80, 0x80, 0x80, 0x08, 0x80}},
        {"highest base", 0x31F, {0, 35}, 1, {0x01, 0x00, 0x00, 0x00, 0x80}},
        {"lowest base", 0x300, {9, 24}, 1, {0x00, 0x02, 0x00, 0x01, 0x00}},
    };
    for (const WriteAllCase& c : cases) {
        SCOPED_TRACE(c.name);
        IoBase = c.base;
        for (int i = 0; i < OUTPUT_COUNT; ++i) SetTableState(i, 0);
        for (int i : c.on) SetTableState(i, c.state);
        ports_.ClearLog();
        WriteAllOutputs();
        const WORD b = c.base;
        // The two mode words must come first, because a mode word clears the chip's latches and
        // would wipe out data already written. Offset +4 is absent: 0x90 makes that port an input.
        const Traffic expected = {
            W(b + 3, 0x80),          W(b + 7, 0x90),          W(b + 0, c.expected[0]),
            W(b + 1, c.expected[1]), W(b + 2, c.expected[2]), W(b + 5, c.expected[3]),
            W(b + 6, c.expected[4]),
        };
        EXPECT_EQ(ports_.Log(), expected);
    }
}

TEST_F(OutputCardTest, WriteAllOutputsReachesTheFullCardAddressRange) {
    // 0x31F reaches 0x326, the top of the range the machine's ports are asked for.
    IoBase = 0x31F;
    WriteAllOutputs();
    std::vector<WORD> ports;
    for (const PortTraffic& t : ports_.Log()) ports.push_back(t.port);
    // Only the set of ports matters here, so the order is sorted away. 0x323, which is base + 4,
    // must be missing.
    std::sort(ports.begin(), ports.end());
    EXPECT_EQ(ports, (std::vector<WORD>{0x31F, 0x320, 0x321, 0x322, 0x324, 0x325, 0x326}));
}

struct SetOutputCase {
    const char* name;
    WORD base;
    int16_t index;
    WORD state;
    WORD port;
    BYTE reads;   // what the port reads back before the change
    BYTE writes;  // what must be written back
};

TEST_F(OutputCardTest, SetOutputReadsAndWritesOnlyTheOutputsOwnPort) {
    // Output 27 is bit 27 - 24 = 3 of +5, at port 0x304 + 5 = 0x309. Switching it on over 0xF0
    // gives 0xF0 | 0x08 = 0xF8, and off over 0xFF gives 0xF7.
    const SetOutputCase cases[] = {
        {"27 on over F0", 0x304, 27, 1, 0x309, 0xF0, 0xF8},
        {"27 off over FF", 0x304, 27, 0, 0x309, 0xFF, 0xF7},
        {"0 on, first bit of +0", 0x304, 0, 1, 0x304, 0x00, 0x01},
        {"7 off, last bit of +0", 0x304, 7, 0, 0x304, 0xFF, 0x7F},
        {"8 on, first bit of +1", 0x304, 8, 1, 0x305, 0x40, 0x41},
        {"23 on, bit 7 of +2", 0x304, 23, 1, 0x306, 0x00, 0x80},
        {"24 on, bit 0 of +5", 0x304, 24, 1, 0x309, 0x00, 0x01},
        {"28 on, bit 0 of +6", 0x304, 28, 1, 0x30A, 0x00, 0x01},
        {"35 on, bit 7 of +6", 0x304, 35, 1, 0x30A, 0x00, 0x80},
        {"35 off leaves the other bits", 0x304, 35, 0, 0x30A, 0xA5, 0x25},
        {"on when already on", 0x304, 12, 1, 0x305, 0x10, 0x10},
        {"state 2 is on", 0x304, 1, 2, 0x304, 0x00, 0x02},
        {"state 0x0100 is on", 0x304, 30, 0x0100, 0x30A, 0x00, 0x04},
        {"state 0xFFFF is on", 0x304, 16, 0xFFFF, 0x306, 0x00, 0x01},
        {"highest base", 0x31F, 35, 1, 0x325, 0x00, 0x80},
        {"lowest base", 0x300, 24, 1, 0x305, 0x00, 0x01},
    };
    for (const SetOutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        IoBase = c.base;
        ports_.SetReadValue(c.port, c.reads);
        ports_.ClearLog();
        SetOutput(c.index, c.state);
        EXPECT_EQ(ports_.Log(), (Traffic{R(c.port, c.reads), W(c.port, c.writes)}));
        // Puts the port back to 0xFF, so that this case's value is not left for later reads.
        ports_.SetReadValue(c.port, 0xFF);
    }
}

// 36 is the first index past the last output, and both extremes of int16_t are tried too. The
// empty log means that not even a read is made.
TEST_F(OutputCardTest, SetOutputIgnoresIndexesOutsideTheTable) {
    for (int16_t index :
         {int16_t{36}, int16_t{37}, int16_t{100}, int16_t{32767}, int16_t{-1}, int16_t{-32768}}) {
        for (WORD state : {WORD{0}, WORD{1}}) {
            ports_.ClearLog();
            SetOutput(index, state);
            EXPECT_EQ(ports_.Log(), Traffic{}) << "index " << index << " state " << state;
        }
    }
}

TEST_F(OutputCardTest, SetOutputFollowsIoBaseAtEveryCall) {
    IoBase = 0x300;
    SetOutput(0, 1);
    IoBase = 0x31A;
    SetOutput(0, 1);
    // The fake reads 0xFF where no value was set, so bit 0 is already on and 0xFF goes back
    // unchanged; the port numbers are what show the move.
    EXPECT_EQ(ports_.Log(),
              (Traffic{R(0x300, 0xFF), W(0x300, 0xFF), R(0x31A, 0xFF), W(0x31A, 0xFF)}));
}

TEST_F(OutputCardTest, ControlRegistersAreOnlyWrittenAndTheInputPortIsNeverTouched) {
    // Every output on every base, by both operations: the control registers are only
    // ever written, and the second chip's port A is never touched at all.
    SetTableOutputs({0, 5, 9, 17, 25, 33});
    for (WORD base = IO_BASE_FIRST; base <= IO_BASE_LAST; ++base) {
        IoBase = base;
        // Cleared for each base, because the offsets below are worked out from the current base
        // alone.
        ports_.ClearLog();
        WriteAllOutputs();
        // Even outputs are switched off and odd ones on, so both paths are covered on every base.
        for (int16_t i = 0; i < OUTPUT_COUNT; ++i) SetOutput(i, static_cast<WORD>(i % 2));
        for (const PortTraffic& t : ports_.Log()) {
            ASSERT_GE(t.port, base) << t;
            ASSERT_LT(t.port, base + 8) << t;
            const int offset = t.port - base;
            EXPECT_NE(offset, 4) << "the second chip's port A was touched: " << t;
            if (offset == 3 || offset == 7) {
                EXPECT_EQ(t.op, PortOp::Write) << "a control register was read: " << t;
            }
        }
    }
}

}  // namespace
