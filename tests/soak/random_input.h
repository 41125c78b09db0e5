// Random mouse and keyboard input for whichever dialog runs innermost (the panel, Setup,
// About or a message box), pushed onto the headless display's script.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/types.h"

namespace soak {

enum class DialogKind { Panel, Setup, About, MessageBox };

// Told apart by the controls that only that dialog has.
DialogKind KindOf(HWND dialog);
const char* KindName(DialogKind kind);

class RandomInput {
  public:
    explicit RandomInput(uint64_t seed) : rng_(seed) {}

    // Pushes one random action aimed at the innermost dialog, or now and then at a window
    // that should take no input (the disabled panel, the card lamps, the desktop). Answers
    // how many display events it pushed (always at least one).
    int PushOne(HWND panel, HWND lamps);

    std::mt19937_64& Rng() { return rng_; }

  private:
    int Below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    HWND RandomChild(HWND dialog);
    void ClickSomewhereIn(HWND window);

    std::mt19937_64 rng_;
    std::string typing_;  // the rest of a text being typed
};

// Pushes the one step that brings the innermost dialog nearer to closing: OK on a message
// box, Cancel on Setup, OK on About, Exit on the panel. Answers the events pushed.
int PushClosingStep();

}  // namespace soak
