// The output table: its creation, the defaults, toggles, labels and the byte layout.
#include <cstring>

#include "model_fixture.h"

namespace {

using OutputTableTest = ModelTest;

// Each byte becomes two digits and a space, so a mismatch prints as a readable dump; 0x0A gives
// "0A ". The last byte has its space too, which is why the expected strings in the tests end with
// one.
std::string Hex(const Bytes& bytes) {
    std::string s;
    // Room for two digits, the space and the zero byte; a BYTE can't need more.
    char b[4];
    for (BYTE x : bytes) {
        std::snprintf(b, sizeof b, "%02X ", x);
        s += b;
    }
    return s;
}

// The fixture has just created the table. Zero bytes also have to read back as meaningful values:
// state 0 and, because the label's first byte is zero, an empty label.
TEST_F(OutputTableTest, NewTableIsAllZeroBytes) {
    EXPECT_EQ(Image(), Bytes(TABLE_IMAGE_SIZE, 0));
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        EXPECT_EQ(GetOutputState(i), 0) << "output " << i;
        EXPECT_STREQ(GetOutputLabel(i), "") << "output " << i;
    }
}

TEST_F(OutputTableTest, CreationFailureHoldsNoTableAndALaterOneSucceeds) {
    // The fixture's table must go first, because a creation while a table is held keeps that table
    // and answers 1.
    model_testing::DiscardOutputTable();
    model_testing::FailNextTableCreation();
    EXPECT_EQ(CreateOutputTable(), 0);
    EXPECT_EQ(HeldOutputTable(), nullptr);
    // The failure is armed for one creation only, so this call needs no reset before it.
    EXPECT_EQ(CreateOutputTable(), 1);
    EXPECT_NE(HeldOutputTable(), nullptr);
}

TEST_F(OutputTableTest, ASecondCreationKeepsTheTableAndItsContents) {
    OutputTable* first = HeldOutputTable();
    // The toggled state is a marker: comparing pointers alone would miss a second creation that
    // cleared the same table in place.
    ToggleOutput(7);
    EXPECT_EQ(CreateOutputTable(), 1);
    EXPECT_EQ(HeldOutputTable(), first);
    EXPECT_EQ(GetOutputState(7), 1);
}

// An entry is a 2-byte state word followed by a 13-byte label field, with no padding between
// entries. If entries were padded to an even size, entry 1 would begin at byte 16 instead of 15
// and the image would no longer match the saved layout.
TEST_F(OutputTableTest, EntriesLieAtAStrideOf15Bytes) {
    // The image is the table: entry i at byte 15 i, state low byte first.
    EXPECT_EQ(static_cast<void*>(OutputTableImage()), static_cast<void*>(HeldOutputTable()));
    BYTE* image = OutputTableImage();
    // Entry 35 is the last and starts at byte 525; 0x34 followed by 0x12 must read as 0x1234.
    image[15 * 35 + 0] = 0x34;
    image[15 * 35 + 1] = 0x12;
    image[15 * 1 + 0] = 0x01;
    // Four bytes take the zero byte along with the three letters.
    std::memcpy(image + 15 * 1 + 2, "odd", 4);
    EXPECT_EQ(GetOutputState(35), 0x1234);
    EXPECT_EQ(GetOutputState(1), 0x0001);
    // The entries on both sides of entry 1 must not pick up any of its bytes.
    EXPECT_EQ(GetOutputState(0), 0);
    EXPECT_EQ(GetOutputState(2), 0);
    EXPECT_STREQ(GetOutputLabel(1), "odd");
}

TEST_F(OutputTableTest, RestoreDefaultsNumbersTheOutputsAndKeepsTheFieldTails) {
    // Every byte set first, so that what the defaults must leave alone shows.
    std::memset(OutputTableImage(), 0xAA, TABLE_IMAGE_SIZE);
    RestoreDefaults();
    // The default writes 7 of the 15 bytes: two for the state, four for the number and one zero
    // byte. The other 8 keep the fill.
    const Bytes tail(8, 0xAA);
    struct Row {
        int index;
        Bytes head;  // state word, "%4d" and its zero byte
    } rows[] = {
        {0, {0x00, 0x00, 0x20, 0x20, 0x20, 0x31, 0x00}},
        {8, {0x00, 0x00, 0x20, 0x20, 0x20, 0x39, 0x00}},
        {9, {0x00, 0x00, 0x20, 0x20, 0x31, 0x30, 0x00}},
        {35, {0x00, 0x00, 0x20, 0x20, 0x33, 0x36, 0x00}},
    };
    // Rows 8 and 9 are where the number goes from one digit to two: output 8 shows "   9" and
    // output 9 shows "  10".
    for (const Row& r : rows) {
        Bytes expected = r.head;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(Hex(EntryBytes(r.index)), Hex(expected)) << "output " << r.index;
    }
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        EXPECT_EQ(GetOutputState(i), 0) << "output " << i;
        // Labels count from 1 while indexes count from 0, so indexes 0 to 8 have one digit and
        // need three spaces to fill the width of four.
        EXPECT_EQ(GetOutputLabel(i), std::string(i < 9 ? "   " : "  ") + std::to_string(i + 1))
            << "output " << i;
    }
}

// Here the 8 bytes behind each number are zero only because the new table had them so;
// RestoreDefaults doesn't clear them.
TEST_F(OutputTableTest, RestoreDefaultsOnANewTableGivesTheDocumentedEntries) {
    RestoreDefaults();
    EXPECT_EQ(Hex(EntryBytes(0)), "00 00 20 20 20 31 00 00 00 00 00 00 00 00 00 ");
    EXPECT_EQ(Hex(EntryBytes(35)), "00 00 20 20 33 36 00 00 00 00 00 00 00 00 00 ");
}

// The whole word is kept, not reduced to 0 or 1: 0x0002 becomes 0x0003 and 0xFFFF becomes 0xFFFE.
// A toggle that stored a plain on or off would lose the upper bits that a loaded setup file may
// hold.
TEST_F(OutputTableTest, ToggleFlipsOnlyBitZeroOfTheStoredWord) {
    struct Row {
        WORD before;
        WORD after;
    } rows[] = {
        {0x0000, 0x0001}, {0x0001, 0x0000}, {0x0002, 0x0003}, {0x0003, 0x0002},
        {0x0100, 0x0101}, {0x0101, 0x0100}, {0xFFFF, 0xFFFE},
    };
    // Both an even and an odd entry, whose state word starts at an odd byte.
    for (int index : {0, 1, 34, 35}) {
        for (const Row& r : rows) {
            // This points into the live table, so the bytes read through it after the toggle are
            // the new ones.
            BYTE* entry = OutputTableImage() + ENTRY_SIZE * index;
            entry[0] = LOBYTE(r.before);
            entry[1] = HIBYTE(r.before);
            // The copy is taken before the toggle, with the row's word already in place, so it
            // differs from the later image by the toggle alone.
            Bytes others = Image();
            EXPECT_EQ(ToggleOutput(index), r.after) << "output " << index << " from " << r.before;
            EXPECT_EQ(entry[0], LOBYTE(r.after)) << "output " << index << " from " << r.before;
            EXPECT_EQ(entry[1], HIBYTE(r.after)) << "output " << index << " from " << r.before;
            EXPECT_EQ(GetOutputState(index), r.after);
            // Nothing but the low byte of that state word changed.
            others[ENTRY_SIZE * index] = entry[0];
            // Only the low byte was carried over into the copy, so a change to the high byte or to
            // another entry fails here.
            EXPECT_EQ(Image(), others) << "output " << index << " from " << r.before;
            // The second toggle has to give back the exact word, which also shows that the answer
            // is the new state and not the old one.
            EXPECT_EQ(ToggleOutput(index), r.before) << "toggled twice, output " << index;
        }
    }
}

// Storing a label writes its characters and one zero byte, and nothing behind them. "Lamp" over
// "ABCDEFGHIJKL" replaces five bytes, so F to L remain in the field although the label reads as
// "Lamp". These leftovers are part of the image and so of what a save writes.
TEST_F(OutputTableTest, LabelsAreStoredWithTheirZeroByteAndKeepTheOldTail) {
    struct Row {
        const char* before;
        const char* label;
        Bytes field;  // the 13 bytes after storing `label` over `before`
    } rows[] = {
        {"ABCDEFGHIJKL", "Lamp", {'L', 'a', 'm', 'p', 0, 'F', 'G', 'H', 'I', 'J', 'K', 'L', 0}},
        {"", "123456789012", {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', 0}},
        {"Pump", "", {0, 'u', 'm', 'p', 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Eight-bit characters go in as they are.
        {"",
         "K\xFC"
         "che \xE9",
         {'K', 0xFC, 'c', 'h', 'e', ' ', 0xE9, 0, 0, 0, 0, 0, 0}},
    };
    for (int index : {0, 17, 35}) {
        for (const Row& r : rows) {
            // The field is cleared by hand because SetOutputLabel leaves old tails standing, and
            // the previous row's would otherwise show up in this one.
            std::memset(OutputTableImage() + ENTRY_SIZE * index + 2, 0, LABEL_FIELD_SIZE);
            // The earlier label goes in through the same call, so the tail that the next call must
            // keep is one that real use can leave.
            SetOutputLabel(index, r.before);
            SetOutputLabel(index, r.label);
            Bytes field = EntryBytes(index);
            // Drops the state word so that only the 13 bytes of the label field are compared.
            field.erase(field.begin(), field.begin() + 2);
            EXPECT_EQ(Hex(field), Hex(r.field)) << "output " << index << " label " << r.label;
            EXPECT_STREQ(GetOutputLabel(index), r.label) << "output " << index;
            EXPECT_EQ(GetOutputState(index), 0) << "a label must not touch the state word";
        }
    }
    // Output 17 was given labels of the full 12 characters, which with the zero byte fill its
    // field exactly; outputs 16 and 18 lie directly beside it.
    EXPECT_STREQ(GetOutputLabel(16), "") << "a neighbour's label must stay empty";
    EXPECT_STREQ(GetOutputLabel(18), "");
}

}  // namespace
