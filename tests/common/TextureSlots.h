#pragma once
// Fills an engine texture slot for a test: pixels from std::malloc, as the slot frees them.

#include "engine/core/MP_Buffers.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// A picture of width x height pixels of bytesPerPixel (6: 16-bit RGB, 3: 8-bit RGB); every
// channel of pixel (x, y) is value(x, y, channel). A size of 0 leaves the slot without pixels.
template <class Value>
inline void MP_TestSetTexture(int slot, int width, int height, int bytesPerPixel, Value value)
{
    std::free(MP_GetTextureData(slot));
    const std::size_t n = static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0);
    if (n == 0) {
        MP_UI_SetTexture(slot, 0, 0, nullptr, bytesPerPixel);
        return;
    }
    void* pixels = std::malloc(n * static_cast<std::size_t>(bytesPerPixel));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3 + c;
                const int v = value(x, y, c);
                if (bytesPerPixel == 6)
                    static_cast<std::uint16_t*>(pixels)[i] = static_cast<std::uint16_t>(v);
                else
                    static_cast<std::uint8_t*>(pixels)[i] = static_cast<std::uint8_t>(v);
            }
    MP_UI_SetTexture(slot, width, height, pixels, bytesPerPixel);
}
