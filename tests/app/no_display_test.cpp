// Both programs started where there is no display: one line on standard error saying so,
// a non-zero status, and no file made in the current directory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs `program` in `directory` with no DISPLAY, its standard error captured.
Outcome RunWithoutDisplay(const std::string& program, const fs::path& directory) {
    const std::string command = "cd '" + directory.string() + "' && env -u DISPLAY -u " +
                                "WAYLAND_DISPLAY '" + program + "' 2>&1 >/dev/null";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    std::array<char, 256> chunk;
    size_t got;
    while ((got = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
        outcome.errors.append(chunk.data(), got);
    }
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(NoDisplay, EachProgramSaysSoInOneLineAndEndsWritingNothing) {
    const char* programs[] = {ZAVELTO_PROGRAM, ZAVELTO_SIM_PROGRAM};
    for (const char* program : programs) {
        const ScratchDir scratch("nodisplay");
        const Outcome outcome = RunWithoutDisplay(program, scratch.path());
        EXPECT_NE(outcome.status, 0) << program;
        EXPECT_NE(outcome.status, -1) << program << " should end by itself, not by a signal";
        EXPECT_NE(outcome.errors.find("display"), std::string::npos)
            << program << " said: " << outcome.errors;
        ASSERT_FALSE(outcome.errors.empty()) << program;
        EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1)
            << program << " should say it in exactly one line: " << outcome.errors;
        EXPECT_TRUE(fs::is_empty(scratch.path())) << program << " left a file behind";
    }
}

}  // namespace
