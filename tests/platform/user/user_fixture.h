// What the window layer's tests share: dialog templates built in the test, a fresh
// headless display per test, and the check that nothing outlives a test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/resource.h"
#include "platform/user/testing.h"
#include "platform/user/user.h"

namespace user_test {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// An instance holding dialog templates that a test writes out.
class TestInstance {
  public:
    void Add(UINT id, DWORD style, int x, int y, int cx, int cy, const char* caption,
             std::vector<DialogItemTemplate> items) {
        items_.push_back(std::move(items));
        dialogs_.push_back(
            DialogTemplate{id, style, x, y, cx, cy, caption, nullptr, nullptr, 0, {}});
    }
    HINSTANCE Make() {
        for (size_t i = 0; i < dialogs_.size(); ++i) dialogs_[i].items = items_[i];
        table_.dialogs = dialogs_;
        table_.strings = strings_;
        return CreateInstance(&table_);
    }
    void AddString(UINT id, const char* text) { strings_.push_back(StringResource{id, text}); }

  private:
    std::vector<std::vector<DialogItemTemplate>> items_;
    std::vector<DialogTemplate> dialogs_;
    std::vector<StringResource> strings_;
    ResourceTable table_{};
};

// Every test starts with an empty script and ends with no window, DC or brush left.
class UserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        user_testing::ResetHeadless();
        user_testing::Headless().SetScreenSize(640, 480);
        windowsBefore_ = LiveWindowCount();
        dcsBefore_ = GdiLiveCount(GdiKind::DC);
        brushesBefore_ = GdiLiveCount(GdiKind::Brush);
        bitmapsBefore_ = GdiLiveCount(GdiKind::Bitmap);
    }
    void TearDown() override {
        EXPECT_EQ(windowsBefore_, LiveWindowCount()) << "windows outlived the test";
        EXPECT_EQ(dcsBefore_, GdiLiveCount(GdiKind::DC)) << "device contexts outlived the test";
        EXPECT_EQ(brushesBefore_, GdiLiveCount(GdiKind::Brush)) << "brushes outlived the test";
        EXPECT_EQ(bitmapsBefore_, GdiLiveCount(GdiKind::Bitmap)) << "bitmaps outlived the test";
        EXPECT_EQ(0u, user_testing::Headless().PendingIdleActions())
            << "idle actions were queued that never ran";
    }

  private:
    int windowsBefore_ = 0;
    int dcsBefore_ = 0;
    int brushesBefore_ = 0;
    int bitmapsBefore_ = 0;
};

}  // namespace user_test
