// The Setup dialog's procedure. Its sorted list holds one "#NN - label" item per output;
// since the two-digit number leads, the list's order is the outputs' order whatever the
// labels. Set puts the label edit into the selected item; OK copies every item's label
// into the table and the checked address into IoBase.
#include "ui/setup_dialog.h"

#include <cstring>

#include "card/output_card.h"
#include "model/address.h"
#include "model/output_table.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/wsprintf.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "ui/app_values.h"
#include "ui/dialog_colours.h"
#include "ui/logo.h"
#include "ui/show_outputs.h"

namespace {

LRESULT ToList(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendDlgItemMessage(dialog, IDC_OUTPUTS, message, wParam, lParam);
}

void FormatItem(char (&item)[ITEM_TEXT_SIZE], int number, const char* label) {
    wsprintf(item, "#%02d - %s", number, label);
}

// The output number that an item's "#NN - " prefix names, or 0 when it names none.
int ItemNumber(const char* item) {
    if (std::strlen(item) < ITEM_PREFIX_LENGTH || item[0] != '#' || item[1] < '0' ||
        item[1] > '9' || item[2] < '0' || item[2] > '9' || std::strncmp(item + 3, " - ", 3)) {
        return 0;
    }
    const int number = (item[1] - '0') * 10 + (item[2] - '0');
    return number >= 1 && number <= OUTPUT_COUNT ? number : 0;
}

const char* ItemLabel(const char* item) {
    return std::strlen(item) < ITEM_PREFIX_LENGTH ? "" : item + ITEM_PREFIX_LENGTH;
}

// The text of item `index`, or false when the list holds no such item.
bool ReadItem(HWND dialog, int index, char (&item)[ITEM_TEXT_SIZE]) {
    item[0] = '\0';
    return ToList(dialog, CB_GETLBTEXT, static_cast<WPARAM>(index), TextParam(item)) != CB_ERR;
}

void OpenDialog(HWND dialog) {
    ToList(dialog, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        char item[ITEM_TEXT_SIZE];
        FormatItem(item, i + 1, GetOutputLabel(i));
        ToList(dialog, CB_ADDSTRING, 0, TextParam(item));
    }
    ToList(dialog, CB_SETCURSEL, 0, 0);
    SendDlgItemMessage(dialog, IDC_LABEL, EM_LIMITTEXT, LABEL_MAX, 0);
    SetDlgItemText(dialog, IDC_LABEL, GetOutputLabel(0));
    SendDlgItemMessage(dialog, IDC_ADDRESS, EM_LIMITTEXT, ADDRESS_TEXT_MAX, 0);
    char address[ADDRESS_TEXT_MAX + 1];
    FormatAddressText(IoBase, address);
    SetDlgItemText(dialog, IDC_ADDRESS, address);
}

void SelectionChanged(HWND dialog) {
    const LRESULT selected = ToList(dialog, CB_GETCURSEL, 0, 0);
    char item[ITEM_TEXT_SIZE];
    if (selected == CB_ERR || !ReadItem(dialog, static_cast<int>(selected), item)) {
        return;
    }
    SetDlgItemText(dialog, IDC_LABEL, ItemLabel(item));
}

void SetLabel(HWND dialog) {
    const LRESULT selected = ToList(dialog, CB_GETCURSEL, 0, 0);
    if (selected == CB_ERR) {
        return;
    }
    const int s = static_cast<int>(selected);
    char label[LABEL_FIELD_SIZE];
    GetDlgItemText(dialog, IDC_LABEL, label, LABEL_FIELD_SIZE);
    // The item keeps the number it had. With all 36 items present that is s + 1; were one
    // missing, s + 1 would name a neighbour and the label would land on the wrong output.
    char item[ITEM_TEXT_SIZE];
    int number = ReadItem(dialog, s, item) ? ItemNumber(item) : 0;
    if (number == 0) {
        number = s + 1;
    }
    char replacement[ITEM_TEXT_SIZE];
    FormatItem(replacement, number, label);
    ToList(dialog, CB_DELETESTRING, static_cast<WPARAM>(s), 0);
    const LRESULT placed = ToList(dialog, CB_ADDSTRING, 0, TextParam(replacement));
    ToList(dialog, CB_SETCURSEL, static_cast<WPARAM>(placed >= 0 ? placed : s), 0);
    SetFocus(GetDlgItem(dialog, IDC_OUTPUTS));
}

// Every label goes to the output that its item's number names, so a list that lacks an
// item (one that could not be added) never shifts a label onto a neighbour; an output
// without its item keeps the label it has.
void StoreLabels(HWND dialog) {
    char labels[OUTPUT_COUNT][LABEL_FIELD_SIZE];
    bool found[OUTPUT_COUNT] = {};
    for (int k = 0; k < OUTPUT_COUNT; ++k) {
        char item[ITEM_TEXT_SIZE];
        if (!ReadItem(dialog, k, item)) {
            break;
        }
        const int number = ItemNumber(item);
        if (number == 0 || found[number - 1]) {
            continue;
        }
        const char* label = ItemLabel(item);
        const size_t length = strnlen(label, LABEL_MAX);
        std::memcpy(labels[number - 1], label, length);
        labels[number - 1][length] = '\0';
        found[number - 1] = true;
    }
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        if (found[i]) {
            SetOutputLabel(i, labels[i]);
        }
    }
}

void Accept(HWND dialog) {
    StoreLabels(dialog);
    char address[ITEM_TEXT_SIZE];
    GetWindowText(GetDlgItem(dialog, IDC_ADDRESS), address, ITEM_TEXT_SIZE);
    // No message, whatever was typed: a text that is no address in range stores 0x304.
    IoBase = CheckIoBase(ParseAddressText(address));
    EndDialog(dialog, 1);
}

void HandleCommand(HWND dialog, WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
        case IDC_OUTPUTS:
            if (HIWORD(lParam) == CBN_SELCHANGE) {
                SelectionChanged(dialog);
            }
            break;
        case IDC_SET:
            SetLabel(dialog);
            break;
        case IDOK:
            Accept(dialog);
            break;
        case IDCANCEL:
            EndDialog(dialog, 0);
            break;
        default:
            break;
    }
}

void Paint(HWND dialog) {
    PAINTSTRUCT paint;
    const HDC hdc = BeginPaint(dialog, &paint);
    PaintLogo(dialog, hdc);
    EndPaint(dialog, &paint);
}

HBRUSH Colours(HDC hdc, WORD kind) {
    if (kind == CTLCOLOR_MSGBOX || kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX) {
        return BlackOnWhite(hdc);
    }
    return BlackOnLightGray(hdc);
}

}  // namespace

BOOL SetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            OpenDialog(dialog);
            return TRUE;
        case WM_CTLCOLOR:
            return Colours(static_cast<HDC>(wParam), HIWORD(lParam));
        case WM_COMMAND:
            HandleCommand(dialog, wParam, lParam);
            return TRUE;
        case WM_PAINT:
            Paint(dialog);
            return TRUE;
        default:
            return FALSE;
    }
}

void RunSetupDialog(HWND panel) {
    // -1 (the dialog could not be made) is not 0: the unchanged table is shown and
    // driven again, as after OK.
    if (DialogBox(AppInstance, IDD_SETUP, panel, SetupDialogProc) == 0) {
        return;
    }
    ShowOutputs(panel);
    WriteAllOutputs();
}
