// The main panel's test fixture.
#include "tests/ui/panel_fixture.h"

#include <fstream>
#include <iterator>

#include "model/address.h"
#include "model/output_table.h"
#include "model/setup_file.h"
#include "model/testing.h"
#include "platform/system/file_access.h"
#include "platform/user/testing.h"
#include "res/zavelto_resources.h"
#include "ui/app_values.h"
#include "ui/main_panel.h"

namespace fs = std::filesystem;

void PanelTest::SetUp() {
    scratch.emplace("ui");
    directory = scratch->path();

    user_testing::Headless();
    user_testing::ResetHeadless();
    user_testing::Headless().SetScreenSize(640, 480);
    model_testing::DiscardOutputTable();
    file_testing::ResetFileFaults();
    IoBase = IO_BASE_DEFAULT;
    // The static local is built at the first SetUp and shared by the later tests of the same
    // process.
    static const HINSTANCE instance = CreateInstance(&ZaveltoResources());
    AppInstance = instance;
    LoadString(instance, IDS_TITLE, AppTitle, APP_TITLE_SIZE);
    // The fake is a member of this fixture, so TearDown has to detach it before the fixture is
    // destroyed.
    SetPortIo(&ports);
    panel = 0;
}

void PanelTest::TearDown() {
    SetPortIo(nullptr);
    scratch.reset();
    EXPECT_EQ(LiveWindowCount(), 0) << "every window of the run should be gone";
}

int PanelTest::RunPanel() {
    return DialogBox(AppInstance, IDD_MAIN, 0, MainPanelProc);
}

void PanelTest::WhenIdle(std::function<void()> action) {
    user_testing::RunWhenIdle([this, action = std::move(action)] {
        // The lookup happens when the action runs, because the panel does not exist yet when a
        // test queues it. A handle already found is kept, so actions that run with Setup on top
        // still mean the panel.
        if (panel == 0) {
            panel = user_testing::ActiveDialog();
        }
        action();
    });
}

void PanelTest::FindPanel() {
    panel = user_testing::ActiveDialog();
}

void PanelTest::WriteSetupFile(const std::vector<BYTE>& bytes) {
    // The stream truncates an older file and closes on return, so the bytes are out before the
    // panel starts.
    std::ofstream out(SETUP_FILE_NAME, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

std::vector<BYTE> PanelTest::ReadSetupFile() const {
    std::ifstream in(SETUP_FILE_NAME, std::ios::binary);
    // A file that cannot be opened gives an empty vector, just as an empty file does;
    // SetupFileExists tells the two apart.
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

bool PanelTest::SetupFileExists() const {
    return fs::exists(SETUP_FILE_NAME);
}

std::vector<std::pair<WORD, WORD>> PanelTest::Writes() const {
    std::vector<std::pair<WORD, WORD>> writes;
    for (const PortTraffic& t : ports.Log()) {
        if (t.op == PortOp::Write) {
            writes.emplace_back(t.port, t.value);
        }
    }
    return writes;
}

void PanelTest::ClearAnswers(WORD base) {
    for (WORD k = 0; k < 8; ++k) {
        ports.SetReadValue(static_cast<WORD>(base + k), 0);
    }
}

std::vector<BYTE> PanelTest::SetupImage(WORD base, const std::vector<WORD>& states,
                                        const std::vector<std::string>& labels) {
    // Each output takes 15 bytes after the 2-byte base: a state word, low byte first, then 13
    // bytes of label. Output index 3 thus has its state at 47 and 48 and its label from 49. A
    // label of up to 12 characters keeps a zero behind it; sizes are not checked here, so callers
    // must stay within 36 entries.
    std::vector<BYTE> bytes(SETUP_FILE_SIZE, 0);
    bytes[0] = LOBYTE(base);
    bytes[1] = HIBYTE(base);
    for (size_t i = 0; i < states.size(); ++i) {
        bytes[2 + 15 * i] = LOBYTE(states[i]);
        bytes[3 + 15 * i] = HIBYTE(states[i]);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        std::copy(labels[i].begin(), labels[i].end(), bytes.begin() + 4 + 15 * i);
    }
    return bytes;
}

std::vector<std::string> ChildTexts(HWND window) {
    std::vector<std::string> texts;
    for (HWND child = GetWindow(window, GW_CHILD); child != 0;
         child = GetWindow(child, GW_HWNDNEXT)) {
        char text[256];
        GetWindowText(child, text, sizeof text);
        texts.emplace_back(text);
    }
    return texts;
}

std::vector<std::pair<WORD, WORD>> AllOutputsWrites(WORD base, BYTE a, BYTE b, BYTE c, BYTE d,
                                                    BYTE e) {
    // Tests compare this with Writes() as a whole, so order counts: base+3 and base+7 come before
    // the five data bytes, and base+4 is not written.
    return {{base + 3, 0x80}, {base + 7, 0x90}, {base + 0, a}, {base + 1, b},
            {base + 2, c},    {base + 5, d},    {base + 6, e}};
}
