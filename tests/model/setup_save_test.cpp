// Saving the setup file: its bytes, the round trip, and that a save which fails at any
// step keeps the previous file byte for byte.
#include <sys/stat.h>

#include <cstring>

#include "model/setup_file.h"
#include "model_fixture.h"

namespace {

using file_testing::Faults;
using file_testing::FileStep;
namespace fs = std::filesystem;

// Saves the output table and the I/O base to the setup file, then checks the result against bytes
// put together here from the live table, or against an old file planted beforehand. Success tests
// fill the table, save, and compare bytes, permission bits and the directory listing. Failure
// tests plant OldFile, make the save fail through the shared fault record or through the file's
// mode, and expect the old bytes back. The table, IoBase, the fault record and the umask are
// shared by the whole process, so tests set or reset what they depend on before each save.
class SetupSaveTest : public ModelTest {
  protected:
    // A previous file that no save of this test's table would write.
    static Bytes OldFile() {
        Bytes old(SETUP_FILE_SIZE, 0x5A);
        // The base is stored low byte first, so these two bytes mean 0x310, which differs from
        // FillTable's 0x31F.
        old[0] = 0x10;
        old[1] = 0x03;
        return old;
    }
    static void FillTable() {
        RestoreDefaults();
        // Twelve characters and the zero fill the 13 label bytes of a 15-byte record. "Hall" and
        // its zero then cover only the first five, so F to L stay behind them, and the byte
        // comparisons show whether the save keeps them.
        SetOutputLabel(2, "ABCDEFGHIJKL");
        SetOutputLabel(2, "Hall");  // leaves a tail behind the zero byte
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // c of "che" is one. Joined up, it would be read as \xFCC.
        SetOutputLabel(35,
                       "K\xFC"
                       "che");
        // Outputs 0 and 35 are the first and last records, so a save that is off by one record at
        // either end shows up.
        ToggleOutput(0);
        ToggleOutput(35);
        OutputTableImage()[15 * 9] = 0x02;  // a foreign state word is saved as it stands
        OutputTableImage()[15 * 9 + 1] = 0x01;
        IoBase = 0x31F;
    }
    // Reads IoBase and the table at the moment of the call, so call it before either changes. The
    // result is the two base bytes, low byte first, then the image; with FillTable's values it
    // begins 1F 03.
    static Bytes ExpectedFile() {
        Bytes file{LOBYTE(IoBase), HIBYTE(IoBase)};
        Bytes image = Image();
        file.insert(file.end(), image.begin(), image.end());
        return file;
    }
    // Drops the file type and keeps the permission bits. A file that cannot be examined gives all
    // ones, which equals no mode a test expects. Since stat follows links, a link answers with its
    // target's mode.
    static mode_t ModeOf(const char* name) {
        struct stat st;
        return stat(name, &st) == 0 ? st.st_mode & 07777 : static_cast<mode_t>(-1);
    }
    // Fails on an entry that is not in the list, such as a half-written file left by a save. A
    // listed name that is absent is no failure, so one list can serve several cases.
    void ExpectOnly(const fs::path& where, const std::vector<std::string>& names,
                    const std::string& context) {
        std::vector<std::string> others = OtherFiles(where, names);
        EXPECT_TRUE(others.empty()) << context << ": expected no other file in " << where
                                    << ", found " << (others.empty() ? "" : others.front());
    }
};

// Stops at the end of the bytes, so a file that is too short gives a shorter string and a failed
// comparison, not a read past the end.
std::string Hex(const Bytes& b, size_t from, size_t count) {
    std::string s;
    char x[4];
    for (size_t i = from; i < from + count && i < b.size(); ++i) {
        std::snprintf(x, sizeof x, "%02X ", b[i]);
        s += x;
    }
    return s;
}

TEST_F(SetupSaveTest, TheDefaultsAtTheDefaultAddressGiveTheDocumentedBytes) {
    RestoreDefaults();
    ASSERT_EQ(SaveSetup(), 1);
    Bytes file = ReadFile(SETUP_FILE_NAME);
    // Two base bytes and 36 records of 15 bytes: 2 + 36 * 15 = 542.
    ASSERT_EQ(file.size(), 542u);
    EXPECT_EQ(Hex(file, 0, 2), "04 03 ");
    const std::string eight = "00 00 00 00 00 00 00 00 ";
    // Record n, counted from 0, starts at 2 + 15 * n, hence the offsets 2, 17 and 527 for n = 0, 1
    // and 35. Each holds a two-byte state, then the output's number padded with spaces to four
    // characters, then zeros.
    EXPECT_EQ(Hex(file, 2, 15), "00 00 20 20 20 31 00 " + eight);
    EXPECT_EQ(Hex(file, 17, 15), "00 00 20 20 20 32 00 " + eight);
    EXPECT_EQ(Hex(file, 527, 15), "00 00 20 20 33 36 00 " + eight);
}

TEST_F(SetupSaveTest, ASaveThenALoadGivesBackTheBaseAndTheWholeImage) {
    FillTable();
    const Bytes image = Image();
    ASSERT_EQ(SaveSetup(), 1);
    EXPECT_EQ(ReadFile(SETUP_FILE_NAME), ExpectedFile());

    // A fresh table and the default base make sure that what is compared below came from the file
    // and not from memory left over from FillTable.
    model_testing::DiscardOutputTable();
    ASSERT_EQ(CreateOutputTable(), 1);
    IoBase = IO_BASE_DEFAULT;
    ASSERT_EQ(LoadSetup(), 1);
    EXPECT_EQ(IoBase, 0x31F);
    EXPECT_EQ(Image(), image);
    EXPECT_STREQ(GetOutputLabel(2), "Hall");
    // FillTable put 02 01 into record 9, and the state word is read low byte first, giving 0x0102.
    EXPECT_EQ(GetOutputState(9), 0x0102);
}

TEST_F(SetupSaveTest, ALongFileIsWrittenBackAt542Bytes) {
    Bytes file = OldFile();
    // Adds 58 bytes after the 542 that count. The load must accept them, and the save must not
    // leave them at the end of the file.
    file.resize(600, 0x77);
    WriteFile(SETUP_FILE_NAME, file);
    ASSERT_EQ(LoadSetup(), 1);
    ASSERT_EQ(SaveSetup(), 1);
    EXPECT_EQ(ReadFile(SETUP_FILE_NAME).size(), 542u);
    ExpectOnly(dir_, {SETUP_FILE_NAME}, "after the save");
}

TEST_F(SetupSaveTest, ANewFileGetsTheUsualModeLessTheUmask) {
    const mode_t umasks[] = {022, 077, 002, 027, 0};
    for (mode_t mask : umasks) {
        // The file has to be absent in every round, because a replaced file keeps its own mode and
        // the umask would then have no effect.
        fs::remove(SETUP_FILE_NAME);
        mode_t before = umask(mask);
        int saved = SaveSetup();
        // The umask holds for the whole process, so it is put back before anything else can create
        // a file under it.
        umask(before);
        EXPECT_EQ(saved, 1) << "umask " << std::oct << mask;
        // Umask 022 gives 0644, 077 gives 0600 and 027 gives 0640.
        EXPECT_EQ(ModeOf(SETUP_FILE_NAME), 0666 & ~mask) << "umask " << std::oct << mask;
        EXPECT_EQ(ReadFile(SETUP_FILE_NAME).size(), 542u);
    }
}

TEST_F(SetupSaveTest, AReplacedFileKeepsItsPermissionBits) {
    // Each mode has the owner's write bit, so the save is allowed and the next round can plant its
    // old file again. Under umask 077 a new file would come out as 0600, so 0664 surviving shows
    // that the bits were carried over.
    const mode_t modes[] = {0600, 0640, 0664, 0604, 0200, 0620};
    FillTable();
    for (mode_t mode : modes) {
        WriteFile(SETUP_FILE_NAME, OldFile());
        ASSERT_EQ(chmod(SETUP_FILE_NAME, mode), 0);
        mode_t before = umask(077);  // the umask must not matter for a replaced file
        int saved = SaveSetup();
        umask(before);
        EXPECT_EQ(saved, 1) << "mode " << std::oct << mode;
        EXPECT_EQ(ModeOf(SETUP_FILE_NAME), mode) << "mode " << std::oct << mode;
        // A write-only file is unreadable to anyone but root until its owner may read it.
        ASSERT_EQ(chmod(SETUP_FILE_NAME, mode | S_IRUSR), 0);
        EXPECT_EQ(ReadFile(SETUP_FILE_NAME), ExpectedFile()) << "mode " << std::oct << mode;
    }
}

TEST_F(SetupSaveTest, AReadOnlyFileIsNotReplaced) {
    // Even root, who could write it, leaves a file without write bits alone.
    const mode_t modes[] = {0444, 0400, 0000, 0555};
    FillTable();
    for (mode_t mode : modes) {
        // The last round ended with mode 0600, which lets this write through even when the test
        // does not run as root.
        WriteFile(SETUP_FILE_NAME, OldFile());
        ASSERT_EQ(chmod(SETUP_FILE_NAME, mode), 0);
        EXPECT_EQ(SaveSetup(), 0) << "mode " << std::oct << mode;
        EXPECT_EQ(ModeOf(SETUP_FILE_NAME), mode);
        ExpectOnly(dir_, {SETUP_FILE_NAME}, "after the refused save");
        // Mode 0000 keeps everyone but root from reading what stayed.
        ASSERT_EQ(chmod(SETUP_FILE_NAME, 0600), 0);
        EXPECT_EQ(ReadFile(SETUP_FILE_NAME), OldFile()) << "mode " << std::oct << mode;
    }
}

TEST_F(SetupSaveTest, ADirectoryOfThatNameIsNotReplaced) {
    fs::create_directory(SETUP_FILE_NAME);
    // The entry inside makes the directory non-empty, and its bytes show afterwards that the
    // refused save touched nothing there.
    WriteFile("Zavelto.cfg/inside", {1, 2, 3});
    EXPECT_EQ(SaveSetup(), 0);
    EXPECT_TRUE(fs::is_directory(SETUP_FILE_NAME));
    EXPECT_EQ(ReadFile("Zavelto.cfg/inside"), (Bytes{1, 2, 3}));
    ExpectOnly(dir_, {SETUP_FILE_NAME}, "after the refused save");
}

TEST_F(SetupSaveTest, ThroughASymbolicLinkTheFileItPointsToIsReplaced) {
    FillTable();
    fs::create_directories("sub/deeper");
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
        std::string real;                                        // the file replaced
        bool exists;
    } rows[] = {
        {"a relative link", {{SETUP_FILE_NAME, "sub/real.cfg"}}, "sub/real.cfg", true},
        {"an absolute link",
         {{SETUP_FILE_NAME, (dir_ / "sub/real.cfg").string()}},
         "sub/real.cfg",
         true},
        {"a chain of links",
         {{SETUP_FILE_NAME, "sub/hop"}, {"sub/hop", "deeper/real.cfg"}},
         "sub/deeper/real.cfg",
         true},
        {"a link to a missing file", {{SETUP_FILE_NAME, "sub/new.cfg"}}, "sub/new.cfg", false},
    };
    for (const Row& r : rows) {
        if (r.exists) {
            WriteFile(r.real, OldFile());
            ASSERT_EQ(chmod(r.real.c_str(), 0640), 0);
        }
        // A relative target counts from the directory that holds the link, so in the chain sub/hop
        // leads to sub/deeper/real.cfg. Note that create_symlink takes the target first.
        for (const auto& [name, to] : r.links) fs::create_symlink(to, name);

        EXPECT_EQ(SaveSetup(), 1) << r.what;
        EXPECT_EQ(ReadFile(r.real), ExpectedFile()) << r.what;
        // A file created through the link gets its mode from the umask, so only a file that
        // existed before has a mode to keep.
        if (r.exists) {
            EXPECT_EQ(ModeOf(r.real.c_str()), 0640u) << r.what;
        }
        for (const auto& [name, to] : r.links) {
            EXPECT_TRUE(fs::is_symlink(name)) << r.what << ": " << name << " must stay a link";
            EXPECT_EQ(fs::read_symlink(name).string(), to) << r.what;
        }
        ExpectOnly(dir_, {SETUP_FILE_NAME, "sub"}, r.what);
        ExpectOnly("sub", {"real.cfg", "new.cfg", "hop", "deeper"}, r.what);
        ExpectOnly("sub/deeper", {"real.cfg"}, r.what);
        // Removing a link leaves its target alone, so the real file needs its own removal. Both
        // must go, or the next row could not create its link and would find an old target.
        for (const auto& [name, to] : r.links) fs::remove(name);
        fs::remove(r.real);
    }
}

TEST_F(SetupSaveTest, ThroughASymbolicLinkAFailedSaveKeepsTheFileItPointsTo) {
    FillTable();
    fs::create_directory("sub");
    WriteFile("sub/real.cfg", OldFile());
    fs::create_symlink("sub/real.cfg", SETUP_FILE_NAME);
    Faults().failAt[file_testing::STEP_REPLACE] = 1;
    EXPECT_EQ(SaveSetup(), 0);
    EXPECT_EQ(ReadFile("sub/real.cfg"), OldFile());
    EXPECT_TRUE(fs::is_symlink(SETUP_FILE_NAME));
    ExpectOnly("sub", {"real.cfg"}, "after the failed save");

    // Without this reset the second save could fail from the planted fault, and the read-only mode
    // would prove nothing.
    file_testing::ResetFileFaults();
    ASSERT_EQ(chmod("sub/real.cfg", 0444), 0);
    EXPECT_EQ(SaveSetup(), 0) << "a read-only file behind the link";
    EXPECT_EQ(ReadFile("sub/real.cfg"), OldFile());
}

TEST_F(SetupSaveTest, AFailureAtAnyStepKeepsThePreviousFile) {
    FillTable();
    const FileStep saveSteps[] = {file_testing::STEP_RESOLVE,  file_testing::STEP_CREATE,
                                  file_testing::STEP_SET_MODE, file_testing::STEP_WRITE,
                                  file_testing::STEP_SYNC,     file_testing::STEP_CLOSE,
                                  file_testing::STEP_REPLACE};
    for (bool previous : {true, false}) {
        // Clearing the faults comes last, so the call counts start from zero for the save that
        // follows.
        auto prepare = [&] {
            fs::remove(SETUP_FILE_NAME);
            if (previous) WriteFile(SETUP_FILE_NAME, OldFile());
            file_testing::ResetFileFaults();
        };
        // A clean save first, to learn how often each step runs.
        prepare();
        ASSERT_EQ(SaveSetup(), 1);
        // A copy, because each later prepare() clears the live counters while the loop below still
        // needs these.
        const file_testing::FileFaults clean = Faults();
        for (FileStep step : saveSteps) {
            // Only a file that exists has permission bits to hand on.
            int expected = step == file_testing::STEP_WRITE                   ? 2
                           : step == file_testing::STEP_SET_MODE && !previous ? 0
                                                                              : 1;
            EXPECT_EQ(clean.calls[step], expected)
                << (previous ? "old file" : "no file") << ", step " << step;
        }

        for (FileStep step : saveSteps) {
            // Fails each call of each step once: eight saves with an old file, seven without,
            // where the set-mode step has no calls and its loop does not run.
            for (int nth = 1; nth <= clean.calls[step]; ++nth) {
                std::string context = std::string(previous ? "old file" : "no file") + ", step " +
                                      std::to_string(step) + " call " + std::to_string(nth);
                prepare();
                Faults().failAt[step] = nth;
                EXPECT_EQ(SaveSetup(), 0) << context;
                // A failed first write does not stop the second, so the count is 2 whichever of
                // them fails.
                if (step == file_testing::STEP_WRITE) {
                    EXPECT_EQ(Faults().calls[step], 2) << context << ": both writes are made";
                }
                if (previous) {
                    EXPECT_EQ(ReadFile(SETUP_FILE_NAME), OldFile()) << context;
                    ExpectOnly(dir_, {SETUP_FILE_NAME}, context);
                } else {
                    ExpectOnly(dir_, {}, context);
                }
                EXPECT_EQ(OpenFileCount(), 0) << context;
            }
        }
    }
}

TEST_F(SetupSaveTest, AShortWriteKeepsThePreviousFile) {
    FillTable();
    struct Row {
        int write;  // 1: the base, 2: the image
        int bytes;
    } rows[] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 100}, {2, 539}};
    // The base is 2 bytes and the image 540, so 1 and 539 each stop one byte short of complete,
    // and 0 writes nothing at all.
    for (const Row& r : rows) {
        WriteFile(SETUP_FILE_NAME, OldFile());
        file_testing::ResetFileFaults();
        Faults().shortWriteAt = r.write;
        Faults().shortWriteBytes = r.bytes;
        EXPECT_EQ(SaveSetup(), 0) << "write " << r.write << " of " << r.bytes << " bytes";
        EXPECT_EQ(Faults().calls[file_testing::STEP_WRITE], 2) << "both writes are made";
        EXPECT_EQ(ReadFile(SETUP_FILE_NAME), OldFile())
            << "write " << r.write << " of " << r.bytes << " bytes";
        ExpectOnly(dir_, {SETUP_FILE_NAME}, "after the short write");
    }
}

TEST_F(SetupSaveTest, WithNoFileTheFirstLoadFailsAndTheSaveCreatesIt) {
    EXPECT_EQ(LoadSetup(), 0);
    RestoreDefaults();
    EXPECT_EQ(SaveSetup(), 1);
    EXPECT_EQ(ReadFile(SETUP_FILE_NAME), ExpectedFile());
    ExpectOnly(dir_, {SETUP_FILE_NAME}, "after the first save");
}

}  // namespace
