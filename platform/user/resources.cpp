// Resources through the window layer: strings, icons (the instance's and the platform's),
// the arrow cursor, and drawing an icon through its mask.
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/platform_icons.h"
#include "platform/user/window_table.h"

using namespace user_internal;

namespace {

struct LoadedIcon {
    HINSTANCE instance;
    UINT id;
    IconImage image;
};
// Icons are shared and live to the end of the run, as the era's resources did; a second
// LoadIcon of the same icon answers the same handle.
std::vector<LoadedIcon> icons;

}  // namespace

int LoadString(HINSTANCE instance, UINT id, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = '\0';
    const StringResource* s = FindStringResource(instance, id);
    if (s == nullptr || s->text == nullptr) return 0;
    int n = static_cast<int>(std::strlen(s->text));
    if (n > size - 1) n = size - 1;
    std::memcpy(buffer, s->text, static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

HICON LoadIcon(HINSTANCE instance, UINT id) {
    for (size_t i = 0; i < icons.size(); ++i) {
        if (icons[i].instance == instance && icons[i].id == id) return static_cast<HICON>(i + 1);
    }
    LoadedIcon loaded{instance, id, {}};
    if (instance == 0) {
        if (!BuildPlatformIcon(id, loaded.image)) return 0;
    } else {
        const IconResource* r = FindIconResource(instance, id);
        if (r == nullptr || r->width <= 0 || r->height <= 0) return 0;
        size_t count = static_cast<size_t>(r->width) * static_cast<size_t>(r->height);
        if (r->indices.size() < count || r->mask.size() < count) return 0;
        loaded.image.width = r->width;
        loaded.image.height = r->height;
        loaded.image.colours.resize(count);
        loaded.image.transparent.resize(count);
        for (size_t p = 0; p < count; ++p) {
            loaded.image.colours[p] = VGA_PALETTE[r->indices[p] & 0x0F];
            loaded.image.transparent[p] = r->mask[p] != 0 ? 1 : 0;
        }
    }
    if (icons.size() >= 0xFFFE) return 0;
    icons.push_back(std::move(loaded));
    return static_cast<HICON>(icons.size());
}

HCURSOR LoadCursor(HINSTANCE instance, UINT id) {
    // Only the platform's arrow exists; the displays show their own pointer.
    return (instance == 0 && id == IDC_ARROW) ? static_cast<HCURSOR>(1) : 0;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    if (icon == 0 || icon > icons.size() || hdc == 0) return FALSE;
    const IconImage& image = icons[icon - 1].image;
    for (int row = 0; row < image.height; ++row) {
        for (int col = 0; col < image.width; ++col) {
            size_t i = static_cast<size_t>(row * image.width + col);
            if (image.transparent[i] == 0) SetPixel(hdc, x + col, y + row, image.colours[i]);
        }
    }
    return TRUE;
}
