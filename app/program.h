// What both programs do once their card is chosen: the display, the instance of the
// program's resources, a refusal of the card's ports, the one-instance rule, the panel.
#pragma once

#include <functional>

#include "card/port_io.h"
#include "platform/display/display.h"
#include "platform/types.h"

struct ProgramParts {
    display::Display* screen = nullptr;
    PortIo* ports = nullptr;
    // The string that says why the card's ports were refused; 0 when they were granted.
    UINT refusal = 0;
    // Asked after the ports and the display: whether another instance already runs.
    std::function<bool()> anotherInstanceRuns;
    // Called just before the panel runs, when this is the one instance.
    std::function<void(HINSTANCE)> beforePanel;
};

// Runs the program; answers the process's exit status (0..255). A refusal shows its
// message, then ends with EXIT_PORTS_REFUSED, nothing written to any port or file.
int RunProgram(const ProgramParts& parts);

// A run of the panel ends with the 3-D library's unregistration result, 1 when it
// succeeds; the failures that stop the program before the panel keep clear of it.
constexpr int EXIT_NO_DISPLAY = 2;
constexpr int EXIT_PORTS_REFUSED = 3;
