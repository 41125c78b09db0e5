// The file layer on its own: handles, reads at the end, refused uses, and the commit of
// a written file.
#include <cstring>

#include "model_fixture.h"

namespace {

using FileAccessTest = ModelTest;

// Five bytes are read as 3, then 2 of the 8 asked for, then 0 at the end. A short count is
// therefore no error, and the end of the file is told apart from a failure by 0 against -1.
TEST_F(FileAccessTest, ReadsGiveWhatIsLeftThenZero) {
    WriteFile("data", {1, 2, 3, 4, 5});
    HFILE f = OpenFile("data", OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    BYTE buffer[8];
    // The fill value occurs nowhere in the file, so a byte written past the count read would show.
    std::memset(buffer, 0xEE, sizeof buffer);
    EXPECT_EQ(_lread(f, buffer, 3), 3);
    EXPECT_EQ(_lread(f, buffer, 8), 2);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[1], 5);
    EXPECT_EQ(buffer[2], 3) << "bytes behind those read keep what they held";
    EXPECT_EQ(buffer[7], 0xEE);
    EXPECT_EQ(_lread(f, buffer, 8), 0);
    EXPECT_EQ(_lwrite(f, buffer, 1), -1) << "a read handle takes no writes";
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(_lclose(f), HFILE_ERROR) << "a closed handle";
}

// No file is open in this test, so even numbers that could be handles at another time must be
// refused. The buffer is valid and the count is 1, which leaves the handle as the only reason for
// the refusal.
TEST_F(FileAccessTest, UnknownHandlesAndModesAreRefused) {
    BYTE b = 0;
    for (HFILE h : {HFILE_ERROR, 0, 1, FILE_HANDLE_MAX, FILE_HANDLE_MAX + 1}) {
        EXPECT_EQ(_lread(h, &b, 1), -1) << "handle " << h;
        EXPECT_EQ(_lwrite(h, &b, 1), -1) << "handle " << h;
        EXPECT_EQ(_lclose(h), HFILE_ERROR) << "handle " << h;
    }
    // OF_WRITE and OF_CREATE are each refused alone; the tests that write pass both together.
    EXPECT_EQ(OpenFile("data", OF_WRITE), HFILE_ERROR) << "writing without creating";
    EXPECT_EQ(OpenFile("data", OF_CREATE), HFILE_ERROR);
    EXPECT_EQ(OpenFile("missing", OF_READ), HFILE_ERROR);
    // A refused open must not leave an empty file behind either.
    EXPECT_FALSE(std::filesystem::exists("data"));
}

TEST_F(FileAccessTest, AWrittenFileAppearsOnlyAtItsClose) {
    WriteFile("data", {9, 9});
    HFILE f = OpenFile("data", OF_CREATE | OF_WRITE);
    ASSERT_NE(f, HFILE_ERROR);
    // With a count of 0 a permitted read could answer 0, so the -1 shows that the handle's mode is
    // checked first.
    EXPECT_EQ(_lread(f, nullptr, 0), -1) << "a write handle takes no reads";
    const BYTE bytes[] = {1, 2, 3};
    EXPECT_EQ(_lwrite(f, bytes, 3), 3);
    EXPECT_EQ(ReadFile("data"), (Bytes{9, 9})) << "the old file until the close";
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(ReadFile("data"), (Bytes{1, 2, 3}));

    // Closed without any write: the file is cut to nothing, as a create-or-truncate.
    f = OpenFile("data", OF_CREATE | OF_WRITE);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(ReadFile("data"), Bytes{});
    // The close must also clear away whatever held the bytes until then, so "data" is the only
    // name left in the directory.
    EXPECT_TRUE(OtherFiles(dir_, {"data"}).empty());
}

TEST_F(FileAccessTest, AFailedWriteSpoilsTheCloseAndLaterWritesStillRun) {
    WriteFile("data", {9, 9});
    HFILE f = OpenFile("data", OF_CREATE | OF_WRITE);
    ASSERT_NE(f, HFILE_ERROR);
    // The number picks which write fails, counted from here: 1 is the next one, so the second
    // write goes through.
    file_testing::Faults().failAt[file_testing::STEP_WRITE] = 1;
    const BYTE bytes[] = {1, 2, 3};
    EXPECT_EQ(_lwrite(f, bytes, 3), -1);
    EXPECT_EQ(_lwrite(f, bytes, 3), 3);
    // The handle has to remember the earlier failure. A close that looked only at the last write,
    // which succeeded, would replace {9, 9} with contents that lack a part.
    EXPECT_EQ(_lclose(f), HFILE_ERROR);
    EXPECT_EQ(ReadFile("data"), (Bytes{9, 9}));
    EXPECT_TRUE(OtherFiles(dir_, {"data"}).empty());
}

// Read and write handles alternate to show that they draw on one shared table. All of them name
// the same file, which works because an open write handle leaves the old "data" in place until its
// close.
TEST_F(FileAccessTest, HandlesRunOutAndComeBack) {
    WriteFile("data", {1});
    std::vector<HFILE> open;
    for (int i = 0; i < FILE_HANDLE_MAX; ++i) {
        HFILE f = OpenFile("data", i % 2 ? OF_READ : OF_CREATE | OF_WRITE);
        ASSERT_NE(f, HFILE_ERROR) << "handle " << i;
        for (HFILE other : open) ASSERT_NE(f, other) << "handles must differ";
        open.push_back(f);
    }
    EXPECT_EQ(OpenFileCount(), FILE_HANDLE_MAX);
    // Both kinds of open are tried on the full table, and neither may take a place from a handle
    // in use.
    EXPECT_EQ(OpenFile("data", OF_READ), HFILE_ERROR) << "one more than the table holds";
    EXPECT_EQ(OpenFile("data", OF_CREATE | OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(_lclose(open.back()), 0);
    open.pop_back();
    open.push_back(OpenFile("data", OF_READ));
    EXPECT_NE(open.back(), HFILE_ERROR) << "a closed handle's place is free again";
    // The write handles among these each commit an empty file, which doesn't matter here; what
    // counts is that every place is given back.
    for (HFILE f : open) _lclose(f);
    EXPECT_EQ(OpenFileCount(), 0);
}

}  // namespace
