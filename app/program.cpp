// The common run of zavelto and zavelto-sim. The program itself reads no command line and
// no environment; which card it drives is fixed when it is built.
#include "app/program.h"

#include "app/startup.h"
#include "platform/user/user.h"
#include "res/zavelto_resources.h"
#include "ui/app_values.h"
#include "ui/show_message.h"

int RunProgram(const ProgramParts& parts) {
    display::SetDisplay(parts.screen);
    const HINSTANCE instance = CreateInstance(&ZaveltoResources());
    if (parts.refusal != 0) {
        // The box is captioned like every other; the panel never runs, so nothing is read
        // or written.
        LoadString(instance, IDS_TITLE, AppTitle, APP_TITLE_SIZE);
        AppInstance = instance;
        ShowMessage(parts.refusal, MB_OK);
        return EXIT_PORTS_REFUSED;
    }
    SetPortIo(parts.ports);
    const bool previous = parts.anotherInstanceRuns && parts.anotherInstanceRuns();
    if (!previous && parts.beforePanel) {
        parts.beforePanel(instance);
    }
    // Only the low 8 bits reach the system: -1 is seen as 255.
    return ZaveltoMain(instance, previous) & 0xFF;
}
