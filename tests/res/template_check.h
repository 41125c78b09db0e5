// What a dialog template's control should be, and the check of one template's controls
// against such a list, row by row.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/user.h"
#include "res/zavelto_resources.h"

struct ExpectedControl {
    int id;
    const char* className;
    int x, y, cx, cy;
    std::string text;
    DWORD kind;  // the class's own style bits, plus WS_BORDER / WS_VSCROLL where asked
    bool group, tabstop, visible;
};

inline const DialogTemplate* FindTemplate(UINT id) {
    const DialogTemplate* found = nullptr;
    for (const DialogTemplate& t : ZaveltoResources().dialogs) {
        if (t.id != id) continue;
        EXPECT_EQ(found, nullptr) << "template " << id << " is in the table twice";
        found = &t;
    }
    return found;
}

inline DWORD StyleOf(const ExpectedControl& e) {
    return WS_CHILD | (e.visible ? WS_VISIBLE : 0) | (e.group ? WS_GROUP : 0) |
           (e.tabstop ? WS_TABSTOP : 0) | e.kind;
}

// Checks every control in template order; a failure names the row and the control.
inline void ExpectControls(const DialogTemplate& dialog, const std::vector<ExpectedControl>& rows) {
    ASSERT_EQ(dialog.items.size(), rows.size()) << "controls of template " << dialog.id;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ExpectedControl& e = rows[i];
        const DialogItemTemplate& item = dialog.items[i];
        SCOPED_TRACE("template " + std::to_string(dialog.id) + ", control " +
                     std::to_string(i + 1) + " (id " + std::to_string(e.id) + ")");
        EXPECT_EQ(item.id, e.id);
        EXPECT_STREQ(item.className, e.className);
        EXPECT_EQ(item.x, e.x);
        EXPECT_EQ(item.y, e.y);
        EXPECT_EQ(item.cx, e.cx);
        EXPECT_EQ(item.cy, e.cy);
        EXPECT_EQ(std::string(item.text ? item.text : "(null)"), e.text);
        EXPECT_EQ((item.style & WS_GROUP) != 0, e.group) << "WS_GROUP";
        EXPECT_EQ((item.style & WS_TABSTOP) != 0, e.tabstop) << "WS_TABSTOP";
        EXPECT_EQ((item.style & WS_VISIBLE) != 0, e.visible) << "WS_VISIBLE";
        EXPECT_EQ(item.style, StyleOf(e))
            << std::hex << "style 0x" << item.style << ", expected 0x" << StyleOf(e);
    }
}
