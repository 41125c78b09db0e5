// A fresh run of the main panel for each test: an empty temporary directory as the
// current one, a new table, IoBase at its default, the headless display with a clean
// script, and the card behind a recording fake or the simulated card.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "card/recording_port_io.h"
#include "platform/types.h"
#include "tests/support/scratch_dir.h"

class PanelTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the panel as start-up does (no owner) and answers DialogBox's result.
    int RunPanel();
    // Queues an action for the next time the loop waits; the first one finds the panel.
    void WhenIdle(std::function<void()> action);
    // The panel's action queue helper: remembers the panel (the innermost dialog then).
    void FindPanel();

    void WriteSetupFile(const std::vector<BYTE>& bytes);
    std::vector<BYTE> ReadSetupFile() const;
    bool SetupFileExists() const;

    // Every write of the log, in order, as (port, value).
    std::vector<std::pair<WORD, WORD>> Writes() const;
    // Makes every port of the card at `base` read back as 0, like freshly cleared latches.
    void ClearAnswers(WORD base);

    // The 542 bytes of a setup file: base, then per output its state word and label.
    static std::vector<BYTE> SetupImage(WORD base, const std::vector<WORD>& states,
                                        const std::vector<std::string>& labels);

    HWND panel = 0;
    RecordingPortIo ports;
    std::optional<ScratchDir> scratch;
    std::filesystem::path directory;
};

// The texts of a window's children, in z-order.
std::vector<std::string> ChildTexts(HWND window);
// The seven writes of driving the whole card at `base` with the five port bytes given.
std::vector<std::pair<WORD, WORD>> AllOutputsWrites(WORD base, BYTE a, BYTE b, BYTE c, BYTE d,
                                                    BYTE e);
