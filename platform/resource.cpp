// Instances and their resources: a small table of resource tables, and the look-ups of a
// dialog template, string, bitmap or icon of one of them by number.
#include "platform/resource.h"

#include <array>

#include "platform/gdi/gdi.h"

// The 16 colours in the order of the era's 4-bit device-independent bitmaps and icons:
// black, the eight dark colours, light gray, dark gray, then the bright ones.
const COLORREF VGA_PALETTE[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

namespace {

constexpr int INSTANCE_CAPACITY = 64;
// Instance handles start here, so that a small number passed by mistake names nothing.
constexpr HINSTANCE FIRST_INSTANCE = 0x0100;

std::array<const ResourceTable*, INSTANCE_CAPACITY>& Instances() {
    static std::array<const ResourceTable*, INSTANCE_CAPACITY> instances{};
    return instances;
}

template <typename Resource>
const Resource* FindById(std::span<const Resource> resources, UINT id) {
    for (const Resource& r : resources)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace

// One table makes one instance: asked again for the same table, it answers the same handle.
HINSTANCE CreateInstance(const ResourceTable* resources) {
    if (resources == nullptr) return 0;
    auto& instances = Instances();
    for (int i = 0; i < INSTANCE_CAPACITY; ++i)
        if (instances[i] == resources) return static_cast<HINSTANCE>(FIRST_INSTANCE + i);
    for (int i = 0; i < INSTANCE_CAPACITY; ++i) {
        if (instances[i] == nullptr) {
            instances[i] = resources;
            return static_cast<HINSTANCE>(FIRST_INSTANCE + i);
        }
    }
    return 0;
}

const ResourceTable* InstanceResources(HINSTANCE instance) {
    if (instance < FIRST_INSTANCE || instance >= FIRST_INSTANCE + INSTANCE_CAPACITY) return nullptr;
    return Instances()[instance - FIRST_INSTANCE];
}

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, UINT id) {
    const ResourceTable* t = InstanceResources(instance);
    return t != nullptr ? FindById(t->dialogs, id) : nullptr;
}

const StringResource* FindStringResource(HINSTANCE instance, UINT id) {
    const ResourceTable* t = InstanceResources(instance);
    return t != nullptr ? FindById(t->strings, id) : nullptr;
}

const BitmapResource* FindBitmapResource(HINSTANCE instance, UINT id) {
    const ResourceTable* t = InstanceResources(instance);
    return t != nullptr ? FindById(t->bitmaps, id) : nullptr;
}

const IconResource* FindIconResource(HINSTANCE instance, UINT id) {
    const ResourceTable* t = InstanceResources(instance);
    return t != nullptr ? FindById(t->icons, id) : nullptr;
}

HBITMAP LoadBitmap(HINSTANCE instance, UINT id) {
    const BitmapResource* bitmap = FindBitmapResource(instance, id);
    if (bitmap == nullptr) return 0;
    return CreateBitmapFromDib(bitmap->dib.data(), bitmap->dib.size());
}
