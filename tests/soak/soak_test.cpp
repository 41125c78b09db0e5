// Random-input soak of the whole program on the headless display over the simulated card:
// runs of the real start-up, one after another, each from a different setup file, each
// ended by a stray Exit or, once the events are spent, on purpose. At every wait of the
// modal loop the card, the panel's marks, the live objects and the setup file are checked.
//
//   soak_tests [--events=N] [--seed=S]   (or ZAVELTO_SOAK_EVENTS / ZAVELTO_SOAK_SEED)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/card_lamps.h"
#include "app/startup.h"
#include "card/simulated_card.h"
#include "model/address.h"
#include "model/output_table.h"
#include "model/setup_file.h"
#include "model/testing.h"
#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/system/file_access.h"
#include "platform/user/testing.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "res/zavelto_resources.h"
#include "tests/soak/random_input.h"
#include "tests/support/scratch_dir.h"
#include "ui/app_values.h"

namespace fs = std::filesystem;
using namespace user_testing;

namespace {

uint64_t g_seed = 0;
int g_events = 3000;

// The soak's card is set on its jumpers to whatever address the program drives, as a user
// who moves the card along with Setup would; so after every Setup its latches can still
// be held against the table.
class JumperedCard : public PortIo {
  public:
    BYTE ReadPort(WORD port) override {
        Follow();
        return card.ReadPort(port);
    }
    void WritePort(WORD port, WORD value) override {
        Follow();
        card.WritePort(port, value);
    }
    SimulatedCard card;

  private:
    void Follow() {
        if (card.State().base != IoBase) card.SetBase(IoBase);
    }
};

enum class Start { NoFile, SavedFile, ShortFile, ReadOnlyFile, SaveFault };
constexpr const char* kStartNames[] = {"no setup file", "a saved setup file", "a short setup file",
                                       "a read-only setup file", "a save that fails"};

struct Counts {
    int windows, dcs, brushes, bitmaps;
    bool operator==(const Counts&) const = default;
};

Counts LiveCounts() {
    return {LiveWindowCount(), GdiLiveCount(GdiKind::DC), GdiLiveCount(GdiKind::Brush),
            GdiLiveCount(GdiKind::Bitmap)};
}

std::string Describe(const Counts& c) {
    std::ostringstream s;
    s << c.windows << " windows, " << c.dcs << " DCs, " << c.brushes << " brushes, " << c.bitmaps
      << " bitmaps";
    return s.str();
}

// The windows of each dialog: the dialog and its template's controls.
constexpr int kPanelWindows = 1 + 42;
constexpr int kSetupWindows = 1 + 11;
constexpr int kAboutWindows = 1 + 7;

class SoakTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Headless();
        ResetHeadless();
        Headless().SetScreenSize(640, 480);
        instance_ = CreateInstance(&ZaveltoResources());
        card_.emplace();
        SetPortIo(&*card_);
        baseline_ = LiveCounts();
    }
    void TearDown() override {
        SetPortIo(nullptr);
        card_.reset();
        file_testing::ResetFileFaults();
    }

    // One run of the program, from `start` to its end; answers the events it took.
    int RunOnce(Start start, int budget, soak::RandomInput& input);

    ScratchDir scratch_{"soak"};
    HINSTANCE instance_ = 0;
    std::optional<JumperedCard> card_;
    Counts baseline_{};
    // The live objects first seen with each stack of dialogs open.
    std::map<std::string, Counts> seen_;
    int runs_ = 0;
    long long displayEvents_ = 0;
};

std::vector<BYTE> RandomSetupImage(std::mt19937_64& rng) {
    std::vector<BYTE> bytes(SETUP_FILE_SIZE, 0);
    const WORD base = static_cast<WORD>(IO_BASE_FIRST + rng() % 0x20);
    bytes[0] = LOBYTE(base);
    bytes[1] = HIBYTE(base);
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        bytes[2 + ENTRY_SIZE * i] = static_cast<BYTE>(rng() % 2);
        const int length = static_cast<int>(rng() % (LABEL_MAX + 1));
        for (int k = 0; k < length; ++k) {
            bytes[4 + ENTRY_SIZE * i + k] = static_cast<BYTE>('a' + rng() % 26);
        }
    }
    return bytes;
}

int SoakTest::RunOnce(Start start, int budget, soak::RandomInput& input) {
    const std::string context = std::string("run ") + std::to_string(runs_) + " from " +
                                kStartNames[static_cast<int>(start)] + ", seed " +
                                std::to_string(g_seed);
    SCOPED_TRACE(context);
    auto& rng = input.Rng();

    // A fresh process as far as the program can tell: no table yet, the default base, no
    // title, the class not registered; the card keeps its latches from the last run.
    model_testing::DiscardOutputTable();
    file_testing::ResetFileFaults();
    IoBase = IO_BASE_DEFAULT;
    AppTitle[0] = '\0';
    fs::permissions(".", fs::perms::owner_all);
    fs::remove(SETUP_FILE_NAME);
    std::vector<BYTE> initial;
    if (start != Start::NoFile) {
        initial = RandomSetupImage(rng);
        if (start == Start::ShortFile) initial.resize(rng() % SETUP_FILE_SIZE);
        std::ofstream(SETUP_FILE_NAME, std::ios::binary)
            .write(reinterpret_cast<const char*>(initial.data()),
                   static_cast<std::streamsize>(initial.size()));
    }
    if (start == Start::ReadOnlyFile) fs::permissions(SETUP_FILE_NAME, fs::perms::owner_read);
    const bool saveShouldFail = start == Start::ReadOnlyFile || start == Start::SaveFault;
    if (start == Start::SaveFault) {
        static constexpr file_testing::FileStep kSaveSteps[] = {
            file_testing::STEP_RESOLVE, file_testing::STEP_CREATE, file_testing::STEP_WRITE,
            file_testing::STEP_SYNC,    file_testing::STEP_CLOSE,  file_testing::STEP_REPLACE};
        const auto step = kSaveSteps[rng() % std::size(kSaveSteps)];
        file_testing::Faults().failAt[step] = 1;
    }
    fs::file_time_type initialTime{};
    if (fs::exists(SETUP_FILE_NAME)) initialTime = fs::last_write_time(SETUP_FILE_NAME);

    HWND panel = 0;
    HWND lamps = 0;
    int events = 0;
    int closingSteps = 0;
    bool sawLoadFailed = false, sawSaveFailed = false;
    // The checks at one wait; a fatal failure leaves them early, and the run then only
    // closes its dialogs.
    const auto check = [&] {
        const HWND active = ActiveDialog();
        ASSERT_NE(active, 0) << "the loop waits with no dialog running";
        if (panel == 0 && soak::KindOf(active) == soak::DialogKind::Panel) panel = active;
        const auto& faults = file_testing::Faults();
        const bool closing = faults.calls[file_testing::STEP_RESOLVE] > 0;

        // What stands on the screen, innermost first, and the objects it should hold.
        std::string stack;
        int expectedWindows = lamps != 0 ? 1 : 0;
        bool knownWindows = true;
        for (HWND w = active; w != 0; w = GetWindow(w, GW_OWNER)) {
            const auto kind = soak::KindOf(w);
            stack += std::string(stack.empty() ? "" : " over ") + soak::KindName(kind);
            switch (kind) {
                case soak::DialogKind::Panel:
                    expectedWindows += kPanelWindows;
                    break;
                case soak::DialogKind::Setup:
                    expectedWindows += kSetupWindows;
                    break;
                case soak::DialogKind::About:
                    expectedWindows += kAboutWindows;
                    break;
                case soak::DialogKind::MessageBox:
                    knownWindows = false;
                    if (MessageBoxText(w) == "Cannot save the setup file !") sawSaveFailed = true;
                    if (MessageBoxText(w) ==
                        "Cannot load the setup file\nRestoring default values !") {
                        sawLoadFailed = true;
                    }
                    break;
            }
        }
        if (closing) stack = "closing: " + stack;
        if (lamps != 0) stack += " beside the lamps";
        const Counts now = LiveCounts();
        if (knownWindows && !closing) {
            ASSERT_EQ(now.windows, expectedWindows) << "with " << stack << " open";
        }
        const auto [it, first] = seen_.emplace(stack, now);
        if (!first) {
            ASSERT_EQ(Describe(now), Describe(it->second))
                << "live objects with " << stack << " open, against the first time";
        }
        EXPECT_EQ(OpenFileCount(), 0) << "no file stays open while the loop waits";

        // The setup file: read once when the panel opened, written only when it ends.
        if (!closing) {
            ASSERT_EQ(faults.calls[file_testing::STEP_CREATE], 0) << "written before the end";
            if (start == Start::NoFile) {
                ASSERT_FALSE(fs::exists(SETUP_FILE_NAME)) << "made before the end";
            } else {
                ASSERT_EQ(ReadFileBytes(SETUP_FILE_NAME), initial) << "changed before the end";
                ASSERT_EQ(fs::last_write_time(SETUP_FILE_NAME), initialTime)
                    << "touched before the end";
            }
        }

        // Once the panel has opened: the card and the marks say what the table says.
        if (panel != 0) {
            EXPECT_EQ(faults.calls[file_testing::STEP_OPEN_READ], 1) << "read once, at opening";
            if (lamps == 0 && runs_ % 2 == 0) {
                // Every other run shows the card's lamps beside the panel, as zavelto-sim.
                lamps = CreateCardLamps(instance_, card_->card);
                ASSERT_NE(lamps, 0);
            }
            const CardState state = card_->card.State();
            ASSERT_EQ(state.base, IoBase);
            ASSERT_GE(IoBase, IO_BASE_FIRST);
            ASSERT_LE(IoBase, IO_BASE_LAST);
            for (int i = 0; i < OUTPUT_COUNT; ++i) {
                const bool on = GetOutputState(i) != 0;
                ASSERT_EQ(CardOutputOn(state, i), on)
                    << "output " << i << " on the card at 0x" << std::hex << IoBase << std::dec
                    << " with " << stack << " open";
                ASSERT_EQ(IsDlgButtonChecked(panel, IDC_OUTPUT_FIRST + i), on ? 1u : 0u)
                    << "checkbox " << IDC_OUTPUT_FIRST + i << " with " << stack << " open";
            }
        }
    };
    std::function<void()> step = [&] {
        if (!HasFatalFailure()) check();
        if (events < budget && !HasFatalFailure()) {
            events += input.PushOne(panel, lamps);
        } else {
            if (++closingSteps == 40) {
                ADD_FAILURE() << "the dialogs did not close in 40 steps";
                EndDialog(ActiveDialog(), 0);
            }
            events += soak::PushClosingStep();
        }
        RunWhenIdle(step);
    };
    RunWhenIdle(step);

    const int status = ZaveltoMain(instance_, false);
    Headless().Reset();
    if (lamps != 0) DestroyWindow(lamps);
    UnregisterClass(APP_CLASS_NAME, instance_);
    UnregisterClass(CARD_LAMPS_CLASS, instance_);
    ++runs_;
    if (HasFatalFailure()) return events;

    EXPECT_EQ(status, 1) << "Ctl3dUnregister's answer is the status";
    EXPECT_NE(panel, 0) << "the panel never opened";
    EXPECT_EQ(sawLoadFailed, start == Start::NoFile);
    EXPECT_EQ(sawSaveFailed, saveShouldFail);
    EXPECT_EQ(file_testing::Faults().calls[file_testing::STEP_RESOLVE], 1) << "written once";
    fs::permissions(".", fs::perms::owner_all);
    if (saveShouldFail) {
        EXPECT_EQ(ReadFileBytes(SETUP_FILE_NAME), initial) << "a failed save keeps the old file";
    } else {
        std::vector<BYTE> expected = {LOBYTE(IoBase), HIBYTE(IoBase)};
        expected.insert(expected.end(), OutputTableImage(), OutputTableImage() + TABLE_IMAGE_SIZE);
        EXPECT_EQ(ReadFileBytes(SETUP_FILE_NAME), expected) << "the file holds the run's end";
    }
    EXPECT_EQ(Describe(LiveCounts()), Describe(baseline_)) << "objects left after the run";
    EXPECT_EQ(OpenFileCount(), 0);
    return events;
}

TEST_F(SoakTest, RandomInputKeepsCardMarksObjectsAndSetupFileConsistent) {
    std::cout << "soak: seed " << g_seed << ", " << g_events << " events" << std::endl;
    soak::RandomInput input(g_seed);
    const auto began = std::chrono::steady_clock::now();
    int spent = 0;
    while (spent < g_events && !HasFailure()) {
        const auto start = static_cast<Start>(runs_ % std::size(kStartNames));
        spent += RunOnce(start, g_events - spent, input);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soak: %d events in %d runs, %.2f s, %.0f events/s\n", spent, runs_, seconds,
                spent / seconds);
    for (const auto& [stack, counts] : seen_) {
        std::printf("soak: seen %s: %s\n", stack.c_str(), Describe(counts).c_str());
    }
    if (HasFailure()) {
        std::printf("soak: rerun with --seed=%llu --events=%d\n",
                    static_cast<unsigned long long>(g_seed), g_events);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* e = std::getenv("ZAVELTO_SOAK_EVENTS")) g_events = std::atoi(e);
    const char* seedText = std::getenv("ZAVELTO_SOAK_SEED");
    g_seed = seedText != nullptr ? std::strtoull(seedText, nullptr, 0) : std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--events=", 9) == 0) g_events = std::atoi(argv[i] + 9);
        if (std::strncmp(argv[i], "--seed=", 7) == 0)
            g_seed = std::strtoull(argv[i] + 7, nullptr, 0);
    }
    return RUN_ALL_TESTS();
}
