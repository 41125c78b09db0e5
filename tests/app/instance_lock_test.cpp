// The one-instance lock: where it lives, that a second taker is refused, and that a
// killed holder leaves nothing behind.
#include "platform/system/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Tests where the lock is placed and who gets it, on real directories, links and processes under a
// fresh temporary root that TearDown deletes. InstanceLockDirectory is given the runtime and home
// paths as arguments, so the user's own directories stay out of it. The tests of
// AcquireInstanceLockIn name the directory themselves and need no search. MakeDir sets the
// permissions that the answers depend on, and uid is the user running the tests.
class InstanceLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zavelto-lock-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        uid = getuid();
    }
    void TearDown() override { fs::remove_all(root); }

    std::string MakeDir(const std::string& relative, mode_t mode) {
        const std::string path = root + "/" + relative;
        fs::create_directories(path);
        // chmod sets the exact mode, whatever the umask took away at creation; without it 0777
        // would usually come out as 0755.
        chmod(path.c_str(), mode);
        return path;
    }

    std::string root;
    uid_t uid = 0;
};

// One row of the table: the directories to set up before the call and which one should be chosen.
struct DirectoryCase {
    const char* name;
    mode_t runtimeMode;    // 0: no runtime directory
    bool runtimeForOther;  // asked for a uid that owns none of the directories
    mode_t homeLockMode;   // 0: no .zavelto yet
    const char* expected;  // "runtime", "home" or "" (none)
};

TEST_F(InstanceLockTest, DirectoryIsTheFirstOneOnlyItsUserCanWrite) {
    const DirectoryCase cases[] = {
        {"private runtime directory", 0700, false, 0, "runtime"},
        {"runtime directory readable by all", 0755, false, 0, "runtime"},
        {"no runtime directory", 0, false, 0, "home"},
        {"runtime directory writable by the group", 0770, false, 0, "home"},
        {"runtime directory writable by all", 0777, false, 0, "home"},
        // Asked for another uid, both our runtime and our home directory fail its test.
        {"directories of another user", 0700, true, 0, ""},
        {"existing private home lock directory", 0, false, 0700, "home"},
        {"home lock directory writable by others", 0, false, 0733, ""},
    };
    for (const DirectoryCase& c : cases) {
        // A .zavelto left by an earlier case would change the next one, so each starts from an
        // empty root.
        fs::remove_all(root);
        fs::create_directories(root);
        const uid_t owner = c.runtimeForOther ? uid + 1 : uid;
        if (c.runtimeMode != 0) {
            // The directory is named for `owner` but belongs to us.
            MakeDir("run/" + std::to_string(owner), c.runtimeMode);
        } else {
            MakeDir("run", 0755);
        }
        MakeDir("home", 0755);
        if (c.homeLockMode != 0) {
            MakeDir("home/.zavelto", c.homeLockMode);
        }
        const std::string got =
            InstanceLockDirectory(owner, (root + "/run").c_str(), (root + "/home").c_str());
        std::string expected;
        if (std::string(c.expected) == "runtime") {
            expected = root + "/run/" + std::to_string(owner);
        } else if (std::string(c.expected) == "home") {
            expected = root + "/home/.zavelto";
        }
        EXPECT_EQ(got, expected) << c.name;
        // Checked just where the call had to make .zavelto itself; in the other home case MakeDir
        // had already set the mode.
        if (!expected.empty() && std::string(c.expected) == "home" && c.homeLockMode == 0) {
            struct stat status;
            ASSERT_EQ(stat(expected.c_str(), &status), 0) << c.name;
            EXPECT_EQ(status.st_mode & 0777, 0700u) << c.name << ": a made directory is 0700";
        }
    }
}

TEST_F(InstanceLockTest, NoPlaceWhenHomeIsMissingOrItsLockDirectoryIsALink) {
    MakeDir("run", 0755);
    EXPECT_EQ(InstanceLockDirectory(uid, (root + "/run").c_str(), nullptr), "");
    EXPECT_EQ(InstanceLockDirectory(uid, (root + "/run").c_str(), (root + "/absent").c_str()), "");
    // The target is private and ours, so the link itself is the one reason left to refuse.
    const std::string elsewhere = MakeDir("elsewhere", 0700);
    MakeDir("home", 0755);
    fs::create_directory_symlink(elsewhere, root + "/home/.zavelto");
    EXPECT_EQ(InstanceLockDirectory(uid, (root + "/run").c_str(), (root + "/home").c_str()), "")
        << "a link in place of the lock directory is not followed";
}

// Both takes come from this one process, so the lock must also conflict within a process; fcntl
// record locks, which belong to the process, would grant the second.
TEST_F(InstanceLockTest, SecondTakerIsRefusedWhileTheFirstHoldsIt) {
    const std::string dir = MakeDir("locks", 0700);
    EXPECT_EQ(AcquireInstanceLockIn(dir, uid, "one.lock"), InstanceLock::Acquired);
    EXPECT_EQ(AcquireInstanceLockIn(dir, uid, "one.lock"), InstanceLock::HeldByOther);
    EXPECT_EQ(AcquireInstanceLockIn(dir, uid, "other.lock"), InstanceLock::Acquired)
        << "locks of different names are independent";
}

TEST_F(InstanceLockTest, UnavailableInADirectoryOthersCanWriteOrThroughALink) {
    const std::string open = MakeDir("open", 0777);
    EXPECT_EQ(AcquireInstanceLockIn(open, uid, "x.lock"), InstanceLock::Unavailable);
    EXPECT_FALSE(fs::exists(open + "/x.lock")) << "nothing is made in a shared directory";

    const std::string dir = MakeDir("locks", 0700);
    // The target does not exist, so opening through the link with creation would make it, which
    // the last check would notice.
    fs::create_symlink(root + "/target", dir + "/linked.lock");
    EXPECT_EQ(AcquireInstanceLockIn(dir, uid, "linked.lock"), InstanceLock::Unavailable);
    EXPECT_FALSE(fs::exists(root + "/target")) << "the link was followed";
}

// The pipe makes the parent wait until the child has tried for the lock, so the two do not race
// for it.
TEST_F(InstanceLockTest, KilledHolderLeavesNoStaleLock) {
    const std::string dir = MakeDir("locks", 0700);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const char taken =
            AcquireInstanceLockIn(dir, uid, "app.lock") == InstanceLock::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &taken, 1);
        // The child must not return from here, or it would go on to run TearDown and the remaining
        // tests as a second process.
        for (;;) {
            pause();
        }
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y') << "the child should have taken the free lock";
    EXPECT_EQ(AcquireInstanceLockIn(dir, uid, "app.lock"), InstanceLock::HeldByOther);

    kill(child, SIGKILL);
    int status = 0;
    // waitpid returns once the child has ended and its files are closed; asking for the lock
    // sooner could still find it held.
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(AcquireInstanceLockIn(dir, uid, "app.lock"), InstanceLock::Acquired)
        << "the lock should have died with its holder";
}

}  // namespace
