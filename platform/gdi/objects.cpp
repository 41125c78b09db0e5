// The handle tables of the graphics layer: DCs in one, brushes and bitmaps in the other,
// each of fixed capacity, with the stock objects in the first slots of the object table.
#include <array>

#include "platform/gdi/gdi_internal.h"

namespace gdi {
namespace {

// Object handles: bit 15 clear, a 5-bit generation (1..31), a 10-bit slot.
// DC handles: bit 15 set, an 8-bit generation (1..255), a 7-bit slot. The generation moves
// on at every free, so a handle kept after its object went names nothing for a long while.
constexpr int OBJECT_SLOT_BITS = 10;
constexpr int OBJECT_CAPACITY = 1 << OBJECT_SLOT_BITS;
constexpr int OBJECT_GENERATIONS = 31;
constexpr int DC_SLOT_BITS = 7;
constexpr int DC_CAPACITY = 1 << DC_SLOT_BITS;
constexpr int DC_GENERATIONS = 255;
constexpr HANDLE DC_TAG = 0x8000;

// Stock objects by their GetStockObject number, then the 1x1 one-bit bitmap that every
// new memory DC holds.
constexpr int STOCK_BRUSHES = 6;
constexpr int STOCK_BITMAP_SLOT = STOCK_BRUSHES;
constexpr int STOCK_COUNT = STOCK_BRUSHES + 1;

struct Tables {
    std::array<Object, OBJECT_CAPACITY> objects;
    std::array<int, OBJECT_CAPACITY> objectGeneration{};
    std::array<DC, DC_CAPACITY> dcs;
    std::array<int, DC_CAPACITY> dcGeneration{};
    int nextObject = STOCK_COUNT;
    int nextDC = 0;

    Tables() {
        objectGeneration.fill(1);
        dcGeneration.fill(1);
        const COLORREF brushColours[STOCK_BRUSHES] = {RGB(255, 255, 255), RGB(192, 192, 192),
                                                      RGB(128, 128, 128), RGB(64, 64, 64),
                                                      RGB(0, 0, 0),       RGB(0, 0, 0)};
        for (int i = 0; i < STOCK_BRUSHES; ++i) {
            objects[i].kind = ObjectKind::Brush;
            objects[i].stock = true;
            objects[i].colour = brushColours[i];
        }
        objects[NULL_BRUSH].nullBrush = true;
        Object& bitmap = objects[STOCK_BITMAP_SLOT];
        bitmap.kind = ObjectKind::Bitmap;
        bitmap.stock = true;
        bitmap.mono = true;
        bitmap.pixels.Resize(1, 1);
    }
};

Tables& T() {
    static Tables tables;
    return tables;
}

HGDIOBJ ObjectHandle(int slot) {
    return static_cast<HGDIOBJ>((T().objectGeneration[slot] << OBJECT_SLOT_BITS) | slot);
}

HDC DCHandle(int slot) {
    return static_cast<HDC>(DC_TAG | (T().dcGeneration[slot] << DC_SLOT_BITS) | slot);
}

}  // namespace

DC* FindDC(HDC hdc) {
    if ((hdc & DC_TAG) == 0) return nullptr;
    const int slot = hdc & (DC_CAPACITY - 1);
    const int generation = (hdc & ~DC_TAG) >> DC_SLOT_BITS;
    Tables& t = T();
    if (generation != t.dcGeneration[slot] || !t.dcs[slot].used) return nullptr;
    return &t.dcs[slot];
}

Object* FindObject(HGDIOBJ object) {
    if (object == 0 || (object & DC_TAG) != 0) return nullptr;
    const int slot = object & (OBJECT_CAPACITY - 1);
    const int generation = object >> OBJECT_SLOT_BITS;
    Tables& t = T();
    if (generation != t.objectGeneration[slot] || t.objects[slot].kind == ObjectKind::Free)
        return nullptr;
    return &t.objects[slot];
}

// Takes a free object slot, searching on from the last one taken so that a freed handle
// is not handed out again at once.
HGDIOBJ NewObject(ObjectKind kind, Object** out) {
    Tables& t = T();
    for (int n = 0; n < OBJECT_CAPACITY - STOCK_COUNT; ++n) {
        const int slot = t.nextObject;
        t.nextObject = slot + 1 == OBJECT_CAPACITY ? STOCK_COUNT : slot + 1;
        if (t.objects[slot].kind != ObjectKind::Free) continue;
        t.objects[slot] = Object{};
        t.objects[slot].kind = kind;
        *out = &t.objects[slot];
        return ObjectHandle(slot);
    }
    return 0;
}

void FreeObject(HGDIOBJ object) {
    Tables& t = T();
    const int slot = object & (OBJECT_CAPACITY - 1);
    t.objects[slot] = Object{};
    t.objectGeneration[slot] = t.objectGeneration[slot] % OBJECT_GENERATIONS + 1;
}

HDC NewDC(DC** out) {
    Tables& t = T();
    for (int n = 0; n < DC_CAPACITY; ++n) {
        const int slot = t.nextDC;
        t.nextDC = (slot + 1) % DC_CAPACITY;
        if (t.dcs[slot].used) continue;
        t.dcs[slot] = DC{};
        t.dcs[slot].used = true;
        *out = &t.dcs[slot];
        return DCHandle(slot);
    }
    return 0;
}

void FreeDC(HDC hdc) {
    Tables& t = T();
    const int slot = hdc & (DC_CAPACITY - 1);
    t.dcs[slot] = DC{};
    t.dcGeneration[slot] = t.dcGeneration[slot] % DC_GENERATIONS + 1;
}

HBITMAP StockBitmap() {
    return ObjectHandle(STOCK_BITMAP_SLOT);
}

}  // namespace gdi

using namespace gdi;

HGDIOBJ GetStockObject(int object) {
    if (object < 0 || object >= STOCK_BRUSHES) return 0;
    return ObjectHandle(object);
}

int GdiLiveCount(GdiKind kind) {
    Tables& t = T();
    int count = 0;
    if (kind == GdiKind::DC) {
        for (const DC& dc : t.dcs) count += dc.used ? 1 : 0;
        return count;
    }
    const ObjectKind wanted = kind == GdiKind::Brush ? ObjectKind::Brush : ObjectKind::Bitmap;
    for (const Object& o : t.objects) count += (o.kind == wanted && !o.stock) ? 1 : 0;
    return count;
}
