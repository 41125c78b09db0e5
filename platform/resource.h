// Resources as an instance holds them: dialog templates, strings, bitmaps and icons,
// compiled into the program as data. An instance handle names one ResourceTable.
#pragma once

#include <cstddef>
#include <span>

#include "platform/types.h"

struct DialogItemTemplate {
    DWORD style;            // WS_CHILD | WS_VISIBLE | ... | the class's own style bits
    int x, y, cx, cy;       // dialog units
    int id;                 // -1 for none; stored as the control's 16-bit id
    const char* className;  // "BUTTON", "EDIT", "STATIC", "COMBOBOX"
    const char* text;       // for SS_ICON statics, the icon's number as decimal text
};

struct DialogTemplate {
    UINT id;
    DWORD style;
    int x, y, cx, cy;  // dialog units; the size is the client area
    const char* caption;
    const char* className;  // nullptr: the platform's standard dialog class
    const char* fontName;   // nullptr when the template names no font
    int pointSize;
    std::span<const DialogItemTemplate> items;
};

struct StringResource {
    UINT id;
    const char* text;
};

struct BitmapResource {
    UINT id;
    std::span<const BYTE> dib;  // the stored form: information header, colours, rows
};

// A 32 x 32 icon: one palette index (0-15, standard VGA palette) per pixel, rows top-down,
// and a mask where 1 marks a transparent pixel.
struct IconResource {
    UINT id;
    int width, height;
    std::span<const BYTE> indices;  // width * height entries
    std::span<const BYTE> mask;     // width * height entries, 1 = transparent
};

struct ResourceTable {
    std::span<const DialogTemplate> dialogs;
    std::span<const StringResource> strings;
    std::span<const BitmapResource> bitmaps;
    std::span<const IconResource> icons;
};

// The standard 16-colour VGA palette as COLORREFs, in index order.
extern const COLORREF VGA_PALETTE[16];

// Makes an instance of a resource table; the table must outlive the instance.
HINSTANCE CreateInstance(const ResourceTable* resources);
const ResourceTable* InstanceResources(HINSTANCE instance);  // nullptr when none

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, UINT id);
const StringResource* FindStringResource(HINSTANCE instance, UINT id);
const BitmapResource* FindBitmapResource(HINSTANCE instance, UINT id);
const IconResource* FindIconResource(HINSTANCE instance, UINT id);

// Loads bitmap `id` of the instance as a new bitmap object; 0 when the instance holds none.
HBITMAP LoadBitmap(HINSTANCE instance, UINT id);
