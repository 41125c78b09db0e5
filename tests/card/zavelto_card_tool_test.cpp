// zavelto-card run as the user runs it: its report of the card, --base, --watch, and
// clear refusals of bad arguments that leave the card alone.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "card/output_card.h"
#include "card/simulated_card.h"
#include "card_fixture.h"

namespace {

// Runs the zavelto-card program as a separate process and checks its exit status, its output and
// the state file it shares with the tests. RunTool starts the tool, reads both pipes to their end
// and then reaps it; the watch test takes those steps one at a time, because that run goes on
// until SIGINT. The card is written by a SimulatedCard in this process, and the tool learns of it
// through the file in the current directory.
struct ToolRun {
    int status = -1;  // the exit status, or -1 when the tool did not exit by itself
    std::string out;
    std::string err;
};

// Starts the tool in the current directory; the caller reads its pipes and reaps it.
pid_t Start(const std::vector<std::string>& args, int& out_fd, int& err_fd) {
    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return -1;
    const pid_t pid = fork();
    // In the child, exec replaces the program but keeps descriptors 1 and 2, so the tool's output
    // goes into the pipes. If exec fails, the child exits with 127, as a shell does.
    if (pid == 0) {
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(err_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[1]);
        std::vector<char*> argv = {const_cast<char*>(ZAVELTO_CARD_TOOL)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZAVELTO_CARD_TOOL, argv.data());
        _exit(127);
    }
    // The parent must close its copies of the write ends, or reading either pipe to its end would
    // never finish.
    close(out_pipe[1]);
    close(err_pipe[1]);
    out_fd = out_pipe[0];
    err_fd = err_pipe[0];
    return pid;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
    close(fd);
    return text;
}

int Reap(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ToolRun RunTool(const std::vector<std::string>& args) {
    int out_fd, err_fd;
    const pid_t pid = Start(args, out_fd, err_fd);
    ToolRun run;
    if (pid < 0) return run;
    // Reading comes before reaping, since a tool blocked on a full pipe would not exit.
    run.out = ReadAll(out_fd);
    run.err = ReadAll(err_fd);
    run.status = Reap(pid);
    return run;
}

// Reads from fd until text ends with the given tail; a bound on waiting keeps a broken
// tool from hanging the test.
bool ReadUntil(int fd, const std::string& tail, std::string& text) {
    while (text.size() < tail.size() ||
           text.compare(text.size() - tail.size(), tail.size(), tail)) {
        pollfd p = {fd, POLLIN, 0};
        // The limit is 10 seconds for each byte, not for the whole text. On false, text keeps what
        // did arrive, for the failure message.
        if (poll(&p, 1, 10000) <= 0) return false;
        char c;
        // One byte at a time, so that nothing after the tail is taken from the next call.
        if (read(fd, &c, 1) != 1) return false;
        text += c;
    }
    return true;
}

// The report counts outputs from 1, so table outputs 0, 7, 8, 24, 27, 28 and 35 show as 1, 8, 9,
// 25, 28, 29 and 36. In the port bytes, 0 and 7 give 81 at +0, 24 and 27 give 09 at +5, and 28 and
// 35 give 81 at +6. The 7 changes are two mode words and five output ports.
const char PATTERN_REPORT[] =
    "Base port: 304h\n"
    "Changes:   7\n"
    "Ports:     +0 +1 +2 +3 +4 +5 +6 +7\n"
    "           81 01 00 80 FF 09 81 90\n"
    "Outputs:\n"
    "   1 on    2 off   3 off   4 off   5 off   6 off   7 off   8 on    9 on\n"
    "  10 off  11 off  12 off  13 off  14 off  15 off  16 off  17 off  18 off\n"
    "  19 off  20 off  21 off  22 off  23 off  24 off  25 on   26 off  27 off\n"
    "  28 on   29 on   30 off  31 off  32 off  33 off  34 off  35 off  36 on\n";

class ZaveltoCardToolTest : public CardTest {
  protected:
    // The card after the driver wrote outputs 0, 7, 8, 24, 27, 28 and 35 at 0x304.
    static void DriveThePattern() {
        SimulatedCard card;
        SetPortIo(&card);
        SetTableOutputs({0, 7, 8, 24, 27, 28, 35});
        WriteAllOutputs();
        // The card is about to be destroyed; its state stays in the file for the tool.
        SetPortIo(nullptr);
    }
};

TEST_F(ZaveltoCardToolTest, ShowsBasePortBytesAndEveryOutput) {
    DriveThePattern();
    const ToolRun run = RunTool({});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, PATTERN_REPORT);
    EXPECT_EQ(run.err, "");
}

TEST_F(ZaveltoCardToolTest, AMissingOrDamagedFileShowsAPowerUpCardAndIsLeftAsItIs) {
    ToolRun run = RunTool({});
    EXPECT_EQ(run.status, 0);
    // rfind with position 0 can match at the start alone, so this tests for a prefix.
    EXPECT_EQ(run.out.rfind("No state file yet: the card as at power-up.\nBase port: 304h\n"
                            "Changes:   0\nPorts:     +0 +1 +2 +3 +4 +5 +6 +7\n"
                            "           FF FF FF 9B FF FF FF 9B\n",
                            0),
              0u)
        << run.out;
    EXPECT_EQ(run.out.find(" on "), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(CARD_STATE_FILE)) << "showing must not make the file";

    WriteFile(CARD_STATE_FILE, Bytes{'j', 'u', 'n', 'k'});
    run = RunTool({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("The state file is damaged: the card as at power-up.\n", 0), 0u)
        << run.out;
    // Showing must not repair the file either, as a write through SimulatedCard would.
    EXPECT_EQ(ReadFile(CARD_STATE_FILE), (Bytes{'j', 'u', 'n', 'k'}));
}

TEST_F(ZaveltoCardToolTest, BaseMovesTheCardAndSwitchesNoOutput) {
    struct Case {
        std::vector<std::string> args;
        WORD base;
        const char* shown;
    };
    // A trailing h or H means hex, otherwise the number is decimal: 768 is 300h and 799 is 31Fh,
    // the two ends of the range.
    const Case cases[] = {
        {{"--base", "31Ah"}, 0x31A, "Base port: 31Ah\n"},
        {{"--base", "31fH"}, 0x31F, "Base port: 31Fh\n"},
        {{"--base", "768"}, 0x300, "Base port: 300h\n"},
        {{"--base", "799"}, 0x31F, "Base port: 31Fh\n"},
        {{"--base=30ch"}, 0x30C, "Base port: 30Ch\n"},
        {{"--base", "0304h"}, 0x304, "Base port: 304h\n"},
    };
    DriveThePattern();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        CardState before;
        ASSERT_EQ(ReadCardStateFile(CARD_STATE_FILE, before), CardFileStatus::Valid);
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
        CardState after;
        ASSERT_EQ(ReadCardStateFile(CARD_STATE_FILE, after), CardFileStatus::Valid);
        EXPECT_EQ(after.base, c.base);
        // Each case starts from the file the previous one left, so the count is compared with the
        // one read just before the run.
        EXPECT_EQ(after.changes, before.changes + 1);
        for (int chip = 0; chip < CARD_CHIPS; ++chip) {
            EXPECT_EQ(after.chip[chip], before.chip[chip]) << "chip " << chip;
        }
    }
}

TEST_F(ZaveltoCardToolTest, BadArgumentsAreRefusedInPlainWordsAndChangeNothing) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // 300 without h is decimal, 12Ch, and so out of range; 31F without h is no decimal number;
    // 65536 would wrap to 0 in 16 bits. Where --base is doubled both ports are good, so the
    // unchanged file also shows that the first was not applied.
    const Case cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"-x"}, "unknown argument '-x'"},
        {{"31Ah"}, "unknown argument '31Ah'"},
        {{"--base"}, "--base needs a port"},
        {{"--base", "320h"}, "'320h' is not a base port"},
        {{"--base", "2FFh"}, "'2FFh' is not a base port"},
        {{"--base", "300"}, "'300' is not a base port"},
        {{"--base", "0x300"}, "'0x300' is not a base port"},
        {{"--base", "31F"}, "'31F' is not a base port"},
        {{"--base", ""}, "'' is not a base port"},
        {{"--base", " 304h"}, "' 304h' is not a base port"},
        {{"--base", "65536"}, "'65536' is not a base port"},
        {{"--base", "304h", "--base", "308h"}, "--base given twice"},
        {{"--watch", "--watch"}, "--watch given twice"},
    };
    DriveThePattern();
    const Bytes before = ReadFile(CARD_STATE_FILE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadFile(CARD_STATE_FILE), before);
    }
}

TEST_F(ZaveltoCardToolTest, HelpDescribesEveryOption) {
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* word : {"Usage: zavelto-card", "--watch", "--base PORT", "31Ah", "--help"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word << " missing from:\n" << run.out;
    }
    EXPECT_FALSE(std::filesystem::exists(CARD_STATE_FILE));
}

TEST_F(ZaveltoCardToolTest, WatchFollowsEachChangeUntilInterrupted) {
    DriveThePattern();
    int out_fd, err_fd;
    const pid_t pid = Start({"--watch"}, out_fd, err_fd);
    ASSERT_GT(pid, 0);
    std::string text;
    // Output 35 is on in this pattern, so the report ends with this text.
    ASSERT_TRUE(ReadUntil(out_fd, "36 on\n", text)) << text;
    EXPECT_EQ(text, PATTERN_REPORT);

    SimulatedCard card;
    SetPortIo(&card);
    // The driver's table in this process still holds the pattern, so +0 goes from 81 to 83, and
    // output 1 is listed as 2.
    SetOutput(1, 1);
    text.clear();
    ASSERT_TRUE(ReadUntil(out_fd, "\n", text));
    EXPECT_EQ(text,
              "change 8: base 304h, ports 83 01 00 80 FF 09 81 90, on: 1 2 8 9 25 28 29 36\n");

    // Each mode word clears the latches of its own chip; the two make changes 9 and 10.
    card.WritePort(IoBase + 3, MODE_ALL_OUTPUTS);
    card.WritePort(IoBase + 7, MODE_PORT_A_INPUT);
    // Two writes close together may show as one line; the last line shows the card clear.
    text.clear();
    ASSERT_TRUE(
        ReadUntil(out_fd, "change 10: base 304h, ports 00 00 00 80 FF 00 00 90, on: none\n", text))
        << text;

    kill(pid, SIGINT);
    // ReadAll returns once the tool has closed its output, and empty text means it printed nothing
    // more on the way out. Status 0 shows that SIGINT was handled, as death by the signal would
    // make Reap return -1.
    EXPECT_EQ(ReadAll(out_fd), "");
    EXPECT_EQ(ReadAll(err_fd), "");
    EXPECT_EQ(Reap(pid), 0);
}

}  // namespace
