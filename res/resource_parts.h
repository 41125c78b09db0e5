// The pieces of the resource table, one per file of res/, gathered by zavelto_resources.cpp.
#pragma once

#include <span>

#include "platform/resource.h"

const DialogTemplate& AboutDialogTemplate();
const DialogTemplate& MainDialogTemplate();
const DialogTemplate& SetupDialogTemplate();
std::span<const StringResource> ZaveltoStrings();
const BitmapResource& LogoBitmap();
const IconResource& AppIcon();
