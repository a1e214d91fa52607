#pragma once
// The soft round overlay of the central preview: one cached ARGB32 buffer with the key it was
// drawn for (size, colour, strength). The preview label reads the buffer after each draw.

#include <cstdint>

struct MP_ShapeOverlay {
    std::uint32_t* pixels = nullptr;  // std::malloc'ed, owned by the engine
    int width = 0;
    int height = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    float strength = 0.0f;
};
extern MP_ShapeOverlay MP_PreviewShapeOverlay;

// Frees the cached overlay; the next draw builds it again.
void MP_FreePreviewShapeOverlay();
