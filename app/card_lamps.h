// The simulated card's own window, beside the panel: 36 numbered lamps lit while their
// outputs are on, the card's base port and its eight port bytes. It only shows.
#pragma once

#include "card/simulated_card.h"
#include "platform/types.h"

constexpr const char* CARD_LAMPS_CLASS = "ZaveltoCardLamps";

// Where output `index`'s lamp lies in the window's client area.
RECT CardLampRect(int index);

// Makes the window (top-level, no owner, so no modal dialog disables it) and has the card
// repaint it after every write. 0 when it cannot be made; the program runs without it.
// The card must outlive the window.
HWND CreateCardLamps(HINSTANCE instance, SimulatedCard& card);
