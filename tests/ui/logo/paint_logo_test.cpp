// PaintLogo in a running dialog on the headless screen: the logo lands at the top-left
// corner of the dialog's placeholder control, whatever the placeholder's size.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/user/testing.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"
#include "tests/platform/gdi/dib_test.h"
#include "tests/platform/gdi/pixel_check.h"
#include "tests/ui/logo/embossed_picture.h"
#include "ui/app_values.h"
#include "ui/logo.h"

namespace {

const std::vector<std::string> SHAPE = {"......", ".##...", ".####.", "......"};
const std::vector<BYTE> DIB = MakeDib(SHAPE);
const BitmapResource BITMAPS[] = {{IDB_LOGO, DIB}};

// The placeholder, hidden like the program's own, at (9, 20) dialog units and smaller than
// the logo; the dialog paints the logo at every WM_PAINT.
const DialogItemTemplate ITEMS[] = {
    {WS_CHILD | SS_WHITEFRAME, 9, 20, 2, 2, IDC_LOGO, "STATIC", ""},
};
const DialogTemplate DIALOGS[] = {{900, WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME, 10, 10,
                                   80, 50, "Logo", nullptr, nullptr, 0, ITEMS}};
const ResourceTable TABLE = {DIALOGS, {}, BITMAPS, {}};

int paintResult = -1;

BOOL LogoDialog(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_CTLCOLOR:
            return static_cast<BOOL>(GetStockObject(LTGRAY_BRUSH));
        case WM_PAINT: {
            PAINTSTRUCT ps;
            const HDC hdc = BeginPaint(dialog, &ps);
            paintResult = PaintLogo(dialog, hdc);
            EndPaint(dialog, &ps);
            return TRUE;
        }
    }
    return FALSE;
}

TEST(PaintLogo, DrawsTheLogoAtThePlaceholdersTopLeftCorner) {
    user_testing::ResetHeadless();
    const HINSTANCE saved = AppInstance;
    AppInstance = CreateInstance(&TABLE);
    const int dcs = GdiLiveCount(GdiKind::DC), brushes = GdiLiveCount(GdiKind::Brush),
              bitmaps = GdiLiveCount(GdiKind::Bitmap);
    user_testing::RunWhenIdle([] {
        const HWND dialog = user_testing::ActiveDialog();
        RECT place{9, 20, 9, 20};
        MapDialogRect(dialog, &place);
        const int w = static_cast<int>(SHAPE[0].size()) + 2, h = static_cast<int>(SHAPE.size()) + 2;
        EXPECT_EQ(1, paintResult);
        // The drawing and a ring of one pixel round it: outside, the dialog's face.
        for (int v = -1; v <= h; ++v) {
            for (int u = -1; u <= w; ++u) {
                const bool inside = u >= 0 && v >= 0 && u < w && v < h;
                const uint32_t want = inside ? EmbossedPixel(SHAPE, u, v) : LOGO_LIGHT;
                const uint32_t got =
                    user_testing::PresentedPixel(dialog, place.left + u, place.top + v);
                ASSERT_EQ(PixelText(want), PixelText(got))
                    << "canvas pixel (" << u << ", " << v << ") at client (" << place.left + u
                    << ", " << place.top + v << ")";
            }
        }
        EndDialog(dialog, 1);
    });
    EXPECT_EQ(1, DialogBox(AppInstance, 900, 0, LogoDialog));
    EXPECT_EQ(dcs, GdiLiveCount(GdiKind::DC));
    EXPECT_EQ(brushes, GdiLiveCount(GdiKind::Brush));
    EXPECT_EQ(bitmaps, GdiLiveCount(GdiKind::Bitmap));
    AppInstance = saved;
}

}  // namespace
