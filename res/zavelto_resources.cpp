// Gathers the templates, strings, logo and icon into the one table the instance is made of.
#include "res/zavelto_resources.h"

#include "res/resource_parts.h"

const ResourceTable& ZaveltoResources() {
    static const DialogTemplate dialogs[] = {AboutDialogTemplate(), MainDialogTemplate(),
                                             SetupDialogTemplate()};
    static const BitmapResource bitmaps[] = {LogoBitmap()};
    static const IconResource icons[] = {AppIcon()};
    static const ResourceTable table = {dialogs, ZaveltoStrings(), bitmaps, icons};
    return table;
}
