/*
 * Inline helpers shared by the widget drawing: the size check, pixel addressing, channel-to-byte
 * conversion and fills. The fills and MP_PicturePixel do no checks, so callers first pass
 * MP_PictureFits.
 */
#pragma once
// Pixel helpers of the widget graphics.

#include "engine/core/MP_Math.h"

#include <cstddef>
#include <cstdint>

namespace MP_ImageUtil {

inline bool MP_PictureFits(int W, int H, int S) { return W > 0 && H > 0 && S >= W; }

inline std::uint32_t* MP_PicturePixel(std::uint32_t* picture, int S, int x, int y)
{
    // The offset is formed in size_t, so y x S cannot overflow int on large pictures.
    return picture + static_cast<std::size_t>(y) * static_cast<std::size_t>(S) + static_cast<std::size_t>(x);
}

// A channel 0..1 as the byte trunc(c x 255).
inline std::uint32_t MP_ChannelByte(float c) { return static_cast<std::uint32_t>(MP_TruncToInt(c * 255.0f, 0, 255)); }

inline std::uint32_t MP_OpaqueRGB(float r, float g, float b)
{
    return 0xFF000000u + MP_ChannelByte(r) * 65536u + MP_ChannelByte(g) * 256u + MP_ChannelByte(b);
}

inline std::uint32_t MP_GreyPixel(int g)
{
    // Grey g, clamped to 0..255, is copied into all three channel bytes: g 127 gives 0xFF7F7F7F.
    return static_cast<std::uint32_t>(MP_clampInt(g, 0, 255)) * 0x010101u + 0xFF000000u;
}

inline void MP_FillPicture(std::uint32_t* picture, int W, int H, int S, std::uint32_t value)
{
    for (int y = 0; y < H; ++y) {
        std::uint32_t* row = MP_PicturePixel(picture, S, 0, y);
        for (int x = 0; x < W; ++x)
            row[x] = value;
    }
}

// Fills rows first..H-1 of column x (first clamped to 0).
inline void MP_FillColumnFrom(std::uint32_t* picture, int H, int S, int x, int first, std::uint32_t value)
{
    for (int y = first < 0 ? 0 : first; y < H; ++y)
        *MP_PicturePixel(picture, S, x, y) = value;
}

} // namespace MP_ImageUtil
