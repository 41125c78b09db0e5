// Fills checkbox 100 + i with output i's label and sets its mark from the state word.
#include "ui/show_outputs.h"

#include "model/output_table.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"

void ShowOutputs(HWND panel) {
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        SetDlgItemText(panel, IDC_OUTPUT_FIRST + i, GetOutputLabel(i));
        // Any non-zero state word is on, as the card treats it; the mark shows just that.
        CheckDlgButton(panel, IDC_OUTPUT_FIRST + i, GetOutputState(i) != 0 ? 1 : 0);
    }
}
