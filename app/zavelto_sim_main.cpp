// zavelto-sim: the program on the simulated card, whose state file lives in the current
// directory; the card's lamps show beside the panel.
#include <cstdio>

#include "app/card_lamps.h"
#include "app/program.h"
#include "card/simulated_card.h"
#include "platform/display/x11/x11_display.h"
#include "platform/system/instance_lock.h"

int main() {
    std::string reason;
    const auto screen = display::OpenX11Display(&reason);
    if (!screen) {
        std::fprintf(stderr, "zavelto-sim: no display to show the panel on: %s\n", reason.c_str());
        return EXIT_NO_DISPLAY;
    }
    static SimulatedCard card;
    ProgramParts parts;
    parts.screen = screen.get();
    parts.ports = &card;
    parts.anotherInstanceRuns = [] {
        return AcquireInstanceLock("zavelto-sim.lock") == InstanceLock::HeldByOther;
    };
    parts.beforePanel = [](HINSTANCE instance) { CreateCardLamps(instance, card); };
    return RunProgram(parts);
}
