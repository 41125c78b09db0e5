// Registration of the standard control classes with the window layer.
#include "platform/user/controls/controls.h"

#include "platform/user/user.h"

void RegisterControlClasses() {
    struct ClassEntry {
        const char* name;
        WNDPROC proc;
    };
    static const ClassEntry classes[] = {
        {"BUTTON", ButtonWndProc},
        {"STATIC", StaticWndProc},
        {"EDIT", EditWndProc},
        {"COMBOBOX", ComboBoxWndProc},
    };
    for (const ClassEntry& entry : classes) {
        WNDCLASS wc{};
        wc.lpfnWndProc = entry.proc;
        wc.lpszClassName = entry.name;
        // A second call finds the names taken; the first registration stands.
        RegisterClass(&wc);
    }
}
