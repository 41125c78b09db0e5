// Loading the setup file: whole files, short and long ones, the base field and the
// label terminators.
#include <cstring>

#include "model/setup_file.h"
#include "model_fixture.h"

namespace {

using SetupLoadTest = ModelTest;

// A 542-byte file as the system writes it would not look: every byte differs from its
// neighbours, labels run to the field's last byte, and states are odd words.
Bytes PatternFile() {
    Bytes file(SETUP_FILE_SIZE);
    file[0] = 0x1C;
    file[1] = 0x03;
    for (int i = 2; i < SETUP_FILE_SIZE; ++i) file[i] = static_cast<BYTE>(0x21 + (i * 7) % 0x5D);
    return file;
}

// What a load of the first `length` bytes of `file` gives on a new table: the bytes that
// arrived, zeros behind them, and a zero in the last byte of every label field.
Bytes ExpectedImage(const Bytes& file, size_t length) {
    Bytes image(TABLE_IMAGE_SIZE, 0);
    for (size_t at = 2; at < length && at < static_cast<size_t>(SETUP_FILE_SIZE); ++at) {
        image[at - 2] = file[at];
    }
    for (int i = 0; i < OUTPUT_COUNT; ++i) image[15 * i + 14] = 0;
    return image;
}

TEST_F(SetupLoadTest, AMissingFileFailsAndChangesNothing) {
    RestoreDefaults();
    ToggleOutput(3);
    IoBase = 0x31A;
    Bytes before = Image();
    EXPECT_EQ(LoadSetup(), 0);
    EXPECT_EQ(IoBase, 0x31A);
    EXPECT_EQ(Image(), before);
}

TEST_F(SetupLoadTest, ShortAndLongFilesFillWhatTheyReach) {
    const Bytes pattern = PatternFile();
    Bytes longer = pattern;
    for (int i = 0; i < 58; ++i) longer.push_back(0xEE);  // 600 bytes
    struct Row {
        size_t length;
        WORD ioBase;
    } rows[] = {
        {0, 0x304},   {2, 0x31C},   {3, 0x31C},   {4, 0x31C},   {16, 0x31C},
        {17, 0x31C},  {18, 0x31C},  {19, 0x31C},  {271, 0x31C}, {529, 0x31C},
        {540, 0x31C}, {541, 0x31C}, {542, 0x31C}, {543, 0x31C}, {600, 0x31C},
    };
    for (const Row& r : rows) {
        model_testing::DiscardOutputTable();
        ASSERT_EQ(CreateOutputTable(), 1);
        IoBase = IO_BASE_DEFAULT;
        WriteFile(SETUP_FILE_NAME, Bytes(longer.begin(), longer.begin() + r.length));
        EXPECT_EQ(LoadSetup(), 1) << r.length << "-byte file";
        EXPECT_EQ(IoBase, r.ioBase) << r.length << "-byte file";
        Bytes image = Image();
        Bytes expected = ExpectedImage(pattern, r.length);
        for (int at = 0; at < TABLE_IMAGE_SIZE; ++at) {
            if (image[at] != expected[at]) {
                ADD_FAILURE() << r.length << "-byte file: image byte " << at << " expected "
                              << int(expected[at]) << ", got " << int(image[at]);
                break;
            }
        }
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            ASSERT_LE(std::strlen(GetOutputLabel(i)), static_cast<size_t>(LABEL_MAX))
                << r.length << "-byte file, output " << i;
        }
    }
}

TEST_F(SetupLoadTest, TheBaseFieldGoesThroughTheRangeRule) {
    struct Row {
        Bytes file;
        WORD ioBase;
    } rows[] = {
        {{0x1F, 0x03}, 0x31F},
        {{0x00, 0x03}, 0x300},
        {{0x20, 0x03}, 0x304},
        {{0xFF, 0x02}, 0x304},
        {{0x04, 0x83}, 0x304},
        {{0x1A, 0x03}, 0x31A},
        {{0x00, 0x00}, 0x304},
        {{0xFF, 0xFF}, 0x304},
        // One byte is the low byte alone; the high byte stays 0x03 from the default.
        {{0x1A}, 0x31A},
        {{0x20}, 0x304},
        {{0x00}, 0x300},
        {{0x1F}, 0x31F},
    };
    for (const Row& r : rows) {
        IoBase = IO_BASE_DEFAULT;
        WriteFile(SETUP_FILE_NAME, r.file);
        EXPECT_EQ(LoadSetup(), 1) << r.file.size() << "-byte file";
        EXPECT_EQ(IoBase, r.ioBase) << "file starting " << int(r.file[0]);
        EXPECT_EQ(Image(), Bytes(TABLE_IMAGE_SIZE, 0)) << "file starting " << int(r.file[0]);
    }
}

TEST_F(SetupLoadTest, AShortFileLeavesWhatTheTableAndBaseHeldBehindItsEnd) {
    // Only a new table and the default base make a short file's result fixed; otherwise
    // the bytes it does not reach are the ones that were there.
    RestoreDefaults();
    SetOutputLabel(35, "Garden");
    ToggleOutput(35);
    IoBase = 0x310;
    Bytes before = Image();
    WriteFile(SETUP_FILE_NAME, {0x1A});
    EXPECT_EQ(LoadSetup(), 1);
    EXPECT_EQ(IoBase, 0x31A) << "the high byte must stay from 0x310";
    EXPECT_EQ(Image(), before);
    EXPECT_STREQ(GetOutputLabel(35), "Garden");
    EXPECT_EQ(GetOutputState(35), 1);

    // The file ends after the label's first character: the rest is the default's.
    WriteFile(SETUP_FILE_NAME, {0x00, 0x03, 0x02, 0x00, 'X'});
    EXPECT_EQ(LoadSetup(), 1);
    EXPECT_EQ(IoBase, 0x300);
    EXPECT_EQ(GetOutputState(0), 2);
    EXPECT_STREQ(GetOutputLabel(0), "X  1");
    EXPECT_STREQ(GetOutputLabel(1), "   2");
}

TEST_F(SetupLoadTest, ALabelWithoutAZeroByteIsCutToTwelveCharacters) {
    Bytes file = PatternFile();
    std::memcpy(&file[2 + 15 * 4 + 2], "ABCDEFGHIJKLM", 13);
    WriteFile(SETUP_FILE_NAME, file);
    ASSERT_EQ(LoadSetup(), 1);
    EXPECT_STREQ(GetOutputLabel(4), "ABCDEFGHIJKL");
    ASSERT_EQ(SaveSetup(), 1);
    Bytes saved = ReadFile(SETUP_FILE_NAME);
    ASSERT_EQ(saved.size(), static_cast<size_t>(SETUP_FILE_SIZE));
    EXPECT_EQ(saved[16 + 15 * 4], 0) << "the field's last byte in the saved file";
    EXPECT_EQ(saved[15 + 15 * 4], 'L');
}

TEST_F(SetupLoadTest, ThingsThatAreNoFileAreNotRead) {
    std::filesystem::create_directory(SETUP_FILE_NAME);
    IoBase = 0x31F;
    EXPECT_EQ(LoadSetup(), 0) << "a directory of that name";
    EXPECT_EQ(IoBase, 0x31F);
    std::filesystem::remove(SETUP_FILE_NAME);
    ASSERT_EQ(mkfifo(SETUP_FILE_NAME, 0600), 0);
    EXPECT_EQ(LoadSetup(), 0) << "a pipe of that name (and it must not hang)";
}

TEST_F(SetupLoadTest, AFailingReadStillClosesAndSucceeds) {
    // The counts read are not looked at: an unreadable body leaves the table as it was.
    WriteFile(SETUP_FILE_NAME, PatternFile());
    file_testing::Faults().failAt[file_testing::STEP_READ] = 2;
    EXPECT_EQ(LoadSetup(), 1);
    EXPECT_EQ(IoBase, 0x31C);
    EXPECT_EQ(Image(), Bytes(TABLE_IMAGE_SIZE, 0));

    file_testing::ResetFileFaults();
    file_testing::Faults().failAt[file_testing::STEP_OPEN_READ] = 1;
    EXPECT_EQ(LoadSetup(), 0) << "an open that fails";
}

TEST_F(SetupLoadTest, ReadingLooksInTheCurrentDirectoryOnly) {
    std::filesystem::create_directory("elsewhere");
    WriteFile("elsewhere/Zavelto.cfg", PatternFile());
    EXPECT_EQ(LoadSetup(), 0);
    std::filesystem::current_path("elsewhere");
    EXPECT_EQ(LoadSetup(), 1);
    EXPECT_EQ(IoBase, 0x31C);
    std::filesystem::current_path(dir_);
}

}  // namespace
