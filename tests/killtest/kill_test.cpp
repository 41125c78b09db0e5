// The program killed (SIGKILL) at random moments of its run, its end included: the next
// start is never refused as a second instance, and Zavelto.cfg is always either the file
// that stood before the run or the one the run was saving, whole.
//
// Seeded: ZAVELTO_KILL_SEED=<n> reruns a failing sequence.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kIterations = 120;
constexpr int kEventsPerRun = 150;
constexpr auto kMostPerRun = std::chrono::seconds(60);

pid_t StartDriver(uint64_t seed, int events) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string seedText = std::to_string(seed);
        const std::string eventsText = std::to_string(events);
        execl(KILL_DRIVER, KILL_DRIVER, seedText.c_str(), eventsText.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits for the driver to end by itself; answers its wait status, or -1 when it had to be
// killed after kMostPerRun.
int WaitForDriver(pid_t pid) {
    const auto deadline = Clock::now() + kMostPerRun;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return status;
}

class KillTest : public ::testing::Test {
  protected:
    ScratchDir scratch_{"kill"};
};

// A start that is let run to its end (Exit at once): it must run its panel and end with
// Ctl3dUnregister's 1, not the second instance's 0.
void ExpectCleanStart(uint64_t seed, const std::string& when) {
    const int status = WaitForDriver(StartDriver(seed, 0));
    ASSERT_NE(status, -1) << when << ": the start did not end";
    ASSERT_TRUE(WIFEXITED(status)) << when << ": wait status " << status;
    ASSERT_EQ(WEXITSTATUS(status), 1) << when << ": 0 would mean refused as a second instance";
}

TEST_F(KillTest, NextStartRunsAndSetupFileIsTheOldOrTheNewOneWhole) {
    const char* seedText = std::getenv("ZAVELTO_KILL_SEED");
    const uint64_t seed =
        seedText != nullptr ? std::strtoull(seedText, nullptr, 0) : std::random_device{}();
    std::cout << "kill test: seed " << seed << " (ZAVELTO_KILL_SEED reruns it)" << std::endl;
    std::mt19937_64 rng(seed);

    // The first start makes the file (after message 502); a whole run gives its length.
    ExpectCleanStart(rng(), "first start");
    ASSERT_EQ(fs::file_size("Zavelto.cfg"), 542u);
    const auto began = Clock::now();
    {
        const int status = WaitForDriver(StartDriver(rng(), kEventsPerRun));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "wait status " << status;
    }
    const double runMicros =
        std::chrono::duration<double, std::micro>(Clock::now() - began).count();

    int keptOld = 0, tookNew = 0, endedFirst = 0;
    for (int i = 0; i < kIterations && !HasFailure(); ++i) {
        const std::string when =
            "iteration " + std::to_string(i) + ", seed " + std::to_string(seed);
        // Now and then the run starts with no setup file, so the kill may catch its first.
        const bool fresh = i % 10 == 5;
        if (fresh) fs::remove("Zavelto.cfg");
        const Bytes old = ReadFileBytes("Zavelto.cfg");
        fs::remove("Zavelto.cfg.expected");
        // Half the kills anywhere in the run, half near its end, where the save is.
        std::uniform_real_distribution<double> anywhere(0, 1.2), nearEnd(0.8, 1.2);
        const double at = runMicros * (i % 2 == 0 ? anywhere(rng) : nearEnd(rng));
        const pid_t pid = StartDriver(rng(), kEventsPerRun);
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(at)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) {
            ++endedFirst;
            EXPECT_EQ(WEXITSTATUS(status), 1) << when << ": a run that ended before the kill";
        }

        const Bytes now = ReadFileBytes("Zavelto.cfg");
        const Bytes expected = ReadFileBytes("Zavelto.cfg.expected");
        if (fresh && !fs::exists("Zavelto.cfg")) {
            ++keptOld;  // killed before its first save took: still no file, as before
        } else {
            ASSERT_EQ(now.size(), 542u) << when;
            if (now == old) {
                ++keptOld;
            } else {
                ASSERT_EQ(now, expected)
                    << when << ": neither the old file nor the one being saved";
                ++tookNew;
            }
        }
        ExpectCleanStart(rng(), when + ", the start after the kill");
    }
    // A kill between the new file's creation and its rename leaves it beside the old one.
    int caughtSaving = 0;
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().filename().string().starts_with(".Zavelto.cfg.")) ++caughtSaving;
    }
    std::cout << "kill test: " << kIterations << " kills, run of " << runMicros / 1000
              << " ms; old file kept " << keptOld << ", new file whole " << tookNew
              << ", run ended before the kill " << endedFirst << ", killed while saving "
              << caughtSaving << std::endl;
}

}  // namespace
