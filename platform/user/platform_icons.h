// Icons as the window layer keeps them: one colour per pixel and a transparency mask.
#pragma once

#include <vector>

#include "platform/user/user.h"

namespace user_internal {

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours;
    std::vector<BYTE> transparent;  // 1 where the pixel is not drawn
};

// The platform's icon `id` (IDI_...); false for one it does not have.
bool BuildPlatformIcon(UINT id, IconImage& out);

}  // namespace user_internal
