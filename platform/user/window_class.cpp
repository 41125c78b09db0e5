// Window classes: a name bound to a window procedure, extra bytes and a background brush.
#include <strings.h>

#include <vector>

#include "platform/user/window_table.h"

#if ZAVELTO_HAVE_CONTROLS
#include "platform/user/controls/controls.h"
#endif

namespace user_internal {

namespace {
std::vector<ClassRecord> classes;
}

// Not a name a program would choose: the era's class names are words.
const char* const kDialogClassName = "#dialog";

const ClassRecord* FindClass(const char* name) {
    if (name == nullptr) return nullptr;
    for (const ClassRecord& record : classes) {
        // Class names compare without regard to case, as the era's did.
        if (strcasecmp(record.name.c_str(), name) == 0) return &record;
    }
    return nullptr;
}

void EnsureStandardClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    WNDCLASS dialogClass{};
    dialogClass.lpfnWndProc = DialogWindowProc;
    dialogClass.cbWndExtra = DLGWINDOWEXTRA;
    dialogClass.lpszClassName = kDialogClassName;
    RegisterClass(&dialogClass);
#if ZAVELTO_HAVE_CONTROLS
    RegisterControlClasses();
#endif
}

}  // namespace user_internal

using namespace user_internal;

BOOL RegisterClass(const WNDCLASS* windowClass) {
    if (windowClass == nullptr || windowClass->lpfnWndProc == nullptr) return FALSE;
    const char* name = windowClass->lpszClassName;
    if (name == nullptr || name[0] == '\0' || FindClass(name) != nullptr) return FALSE;
    if (windowClass->cbWndExtra < 0 || windowClass->cbWndExtra > 1024) return FALSE;
    ClassRecord record;
    record.name = name;
    record.proc = windowClass->lpfnWndProc;
    record.cbWndExtra = windowClass->cbWndExtra;
    record.background = windowClass->hbrBackground;
    record.instance = windowClass->hInstance;
    classes.push_back(record);
    return TRUE;
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        if (className != nullptr && strcasecmp(it->name.c_str(), className) == 0) {
            classes.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}
