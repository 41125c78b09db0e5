// A plain OK box always carries the information icon; the box belongs to whichever
// window has the focus when it opens, or to none.
#include "ui/show_message.h"

#include "platform/user/user.h"
#include "ui/app_values.h"

void ShowMessage(UINT id, UINT type) {
    char text[MESSAGE_TEXT_SIZE];
    LoadString(AppInstance, id, text, MESSAGE_TEXT_SIZE);
    if (type == MB_OK) {
        type |= MB_ICONINFORMATION;
    }
    MessageBox(GetFocus(), text, AppTitle, type);
}
