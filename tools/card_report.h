// How zavelto-card shows the simulated card: the full report and the one-line change.
#pragma once

#include <string>

#include "card/card_state.h"
#include "card/card_state_file.h"

// Base port, change count, the eight port bytes as reads give them, the 36 lamps.
std::string FormatCardReport(const CardState& card, CardFileStatus status);
// One line for --watch: the change count, base, port bytes and the outputs that are on.
std::string FormatCardChange(const CardState& card);
