// Bitmap 401, the logo: its body comes from res/logo.bmp when the program is built.
#include "res/resource_ids.h"
#include "res/resource_parts.h"

namespace {

constexpr BYTE LOGO_DIB[] = {
#include "res/logo_dib.inc"
};
static_assert(sizeof LOGO_DIB == 960, "the logo is 171 x 38, one bit, rows of 24 bytes");

constexpr BitmapResource LOGO = {IDB_LOGO, LOGO_DIB};

}  // namespace

const BitmapResource& LogoBitmap() {
    return LOGO;
}
