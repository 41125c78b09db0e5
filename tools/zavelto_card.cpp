// zavelto-card: shows the simulated card of the current directory, follows it live with
// --watch, and moves its base port with --base. It never switches an output.
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "card/card_state_file.h"
#include "card/simulated_card.h"
#include "model/address.h"
#include "tools/card_report.h"

namespace {

// For a wrong command line; failures to read or write the state file return 1 instead.
constexpr int EXIT_USAGE = 2;
constexpr long WATCH_INTERVAL_NS = 10'000'000;  // 10 ms: quicker than any click

const char USAGE[] =
    "Usage: zavelto-card [--watch] [--base PORT]\n"
    "Shows the simulated I/O card whose state is kept in ZaveltoCard.bin in the current\n"
    "directory: its base port, the bytes that its eight ports read, and outputs 1 to 36.\n"
    "\n"
    "  --watch      after showing the card, print a line at every change until interrupted\n"
    "  --base PORT  move the card to base port PORT, from 300h to 31Fh: decimal (768), or\n"
    "               hexadecimal with a trailing h or H (31Ah)\n"
    "  --help       show this text\n";

// A signal handler may portably write an object of this type, and volatile makes the loop read it
// afresh.
volatile sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "zavelto-card: %s\nTry 'zavelto-card --help'.\n", message.c_str());
    return EXIT_USAGE;
}

// Only an unreadable file counts as failure. A missing or damaged one returns true, with the
// status left for the report to mention.
bool ReadCard(CardState& card, CardFileStatus& status) {
    status = ReadCardStateFile(CARD_STATE_FILE, card);
    if (status == CardFileStatus::Unreadable) {
        // errno still belongs to the failed read, so no other library call may come between the
        // two.
        std::fprintf(stderr, "zavelto-card: cannot read %s: %s\n", CARD_STATE_FILE,
                     std::strerror(errno));
        return false;
    }
    return true;
}

// Starts from the card that main has just printed, so a change made between that report and the
// first poll still gets its line.
int Watch(CardState last) {
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // The change count in the file moves at every write, so a poll of the small record
    // sees each change; writes closer together than the interval show as one line.
    while (!interrupted) {
        const timespec interval = {0, WATCH_INTERVAL_NS};
        // A signal cuts the sleep short; the body then finishes one more read before the loop test
        // ends the watch with 0.
        nanosleep(&interval, nullptr);
        CardState now;
        CardFileStatus status;
        if (!ReadCard(now, status)) return 1;
        if (!(now == last)) {
            std::fputs(FormatCardChange(now).c_str(), stdout);
            // Without the flush, lines sent to a pipe or file would wait in the buffer.
            std::fflush(stdout);
            last = now;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool watch = false;
    const char* base_text = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Arguments are taken in order, so help wins over mistakes after it but not over those
        // before it.
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (arg == "--watch") {
            if (watch) return UsageError("--watch given twice");
            watch = true;
        } else if (arg == "--base" || arg.rfind("--base=", 0) == 0) {
            if (base_text != nullptr) return UsageError("--base given twice");
            if (arg == "--base") {
                if (i + 1 >= argc) return UsageError("--base needs a port, such as 31Ah");
                base_text = argv[++i];
            } else {
                // Points into argv rather than into arg, which is destroyed at the end of each
                // pass.
                base_text = argv[i] + std::strlen("--base=");
            }
        } else {
            return UsageError("unknown argument '" + arg + "'");
        }
    }

    if (base_text != nullptr) {
        // Parsed only after the whole command line was accepted, so a usage error never moves the
        // card.
        const WORD base = ParseAddressText(base_text);
        // Plain 300 is decimal and falls below 768, so it is refused, while 300h is accepted.
        if (base < IO_BASE_FIRST || base > IO_BASE_LAST) {
            return UsageError("'" + std::string(base_text) +
                              "' is not a base port: give one from 300h to 31Fh (768 to "
                              "799), in decimal or in hexadecimal with a trailing h");
        }
        SimulatedCard card;
        // The move is tried only when the card reports itself persistent; either failure ends the
        // program before a report.
        if (!card.Persistent() || !card.SetBase(base)) {
            std::fprintf(stderr, "zavelto-card: cannot write %s\n", CARD_STATE_FILE);
            return 1;
        }
    }

    CardState card;
    CardFileStatus status;
    // The report comes from the file, read after any move, so it shows the base that was really
    // stored.
    if (!ReadCard(card, status)) return 1;
    std::fputs(FormatCardReport(card, status).c_str(), stdout);
    std::fflush(stdout);
    return watch ? Watch(card) : 0;
}
