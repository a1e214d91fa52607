#pragma once
// The texture catalogue: every named texture picture the program loads into an engine texture
// slot, with its size, kind and 8-bit reduction, held as one row per run of numbered files.
// Plain C++ so that the build's texture generator can read the same table.

#include <string>
#include <vector>

// The add-on texture-kind flag that registers a group, in registration order.
enum ETextureGroup {
    TextureGroup2D,
    TextureGroupCD0,
    TextureGroupCD2,
    TextureGroupAn,
    TextureGroupNat,
    TextureGroupLi,
    TextureGroupCount
};

// One run of entries whose file number counts up with the slot.
struct STextureCatalogueLine {
    ETextureGroup group;
    int firstSlot, lastSlot;
    const char *stem;  // file name before the number
    int digits;        // width of the number; 0 for a single file named by the stem alone
    int width, height; // size of every entry, unless sizes is set
    int kind;          // 0-3, recorded with the slot for its preview
    bool reduceTo8Bit;
    const int (*sizes)[2] = nullptr; // width and height per slot, in slot order
};

// One catalogue entry, as the loader is called with it.
struct STextureCatalogueEntry {
    std::string fileName; // ends in ".dat"
    int slot, width, height, bytesPerPixel, kind;
    bool reduceTo8Bit;
    ETextureGroup group;
    int line; // 1-based row of the table
};

// The rows, in registration order.
const std::vector<STextureCatalogueLine> &textureCatalogueLines();
// Every entry in registration order: by row, within a row by slot.
std::vector<STextureCatalogueEntry> textureCatalogue();
