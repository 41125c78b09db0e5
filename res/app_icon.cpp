// Icon 400, the program's icon: its pixels come from res/icon400.txt when the program is
// built.
#include "res/resource_ids.h"
#include "res/resource_parts.h"

namespace {

#include "res/icon400.inc"
static_assert(sizeof ICON_INDICES == 32 * 32 && sizeof ICON_MASK == 32 * 32);

constexpr IconResource ICON = {IDI_APP, 32, 32, ICON_INDICES, ICON_MASK};

}  // namespace

const IconResource& AppIcon() {
    return ICON;
}
