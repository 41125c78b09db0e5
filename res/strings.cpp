// The string table: the title, the setup file's two failure messages, and why the card's
// ports were refused. A message box shows at most 79 characters, so every text is shorter.
#include "res/resource_ids.h"
#include "res/resource_parts.h"

namespace {

constexpr StringResource STRINGS[] = {
    {IDS_TITLE, "Halvern for Windows"},
    {IDS_SAVE_FAILED, "Cannot save the setup file !"},
    {IDS_LOAD_FAILED, "Cannot load the setup file\nRestoring default values !"},
    {IDS_PORTS_NO_RIGHT,
     "Zavelto may not use the I/O card's ports.\nAsk to join the zavelto group."},
    {IDS_PORTS_LOCKDOWN,
     "The kernel is locked down: no access to the I/O card's ports.\nSee man zavelto."},
    {IDS_PORTS_UNSUPPORTED,
     "This machine has no I/O port access.\nzavelto-sim runs on a simulated card."},
};

}  // namespace

std::span<const StringResource> ZaveltoStrings() {
    return STRINGS;
}
