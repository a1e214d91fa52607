#pragma once
// Masks grown from a clicked point: every pixel that resembles the point (colour, luminance or RGB
// value) becomes selection, falling linearly with the distance up to the tolerance. The picture is
// compared through a softened prepared copy, cached between clicks (MP_CreateMaskCache of
// engine/core/MP_NeighbourSettings.h). GUI thread only; the entry points take the engine for their
// run and return MP_ENGINEBUSY (or no copy) while an operator run holds it.

#include <cmath>
#include <cstdint>

// type 0 luminance, 1 colour, 2 RGB value; add mode 1 raises the selection into the mask, any
// other value replaces the mask. -2 for a missing mask or picture, -99 for another type, a point
// outside the picture or a size below 1, -1 without memory for the prepared copy, else 0.
int MP_UI_CreateMaskAtPos(int type, int addMode, int x, int y, int width, int height, std::uint16_t* mask,
                          const std::uint16_t* image, float tolerance);
// mode 1 replace, 0 raise; results as above.
int MP_UI_CreateMaskAtPosFromLuminance(int mode, int x, int y, int width, int height, std::uint16_t* mask,
                                       const std::uint16_t* image, float tolerance);
int MP_UI_CreateMaskAtPosFromColor(int mode, int x, int y, int width, int height, std::uint16_t* mask,
                                   const std::uint16_t* image, float tolerance);
int MP_UI_CreateMaskAtPosFromDetail(int mode, int x, int y, int width, int height, std::uint16_t* mask,
                                    const std::uint16_t* image, float tolerance);

// The prepared copy of the picture (RGB16, width x height): the cached one when width, height and
// type match (the picture is not looked at), else a new one: type 0 a copy, 1 the normalised
// colour, 2 the local contrast, softened by a box blur. Null when it cannot be allocated (the cache
// is then released), for another type, a missing picture or a size below 1.
std::uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const std::uint16_t* image, int type);

// The mean of each channel over the (2 x radius + 1)^2 window around (x, y), coordinates clamped
// to the picture; 0 without a picture. Each output is written only when given.
void MP_CalcSPAverageColorAtPos(int x, int y, int width, int height, const std::uint16_t* image, int radius,
                                int* red, int* green, int* blue);

// Tolerance k = max(1, trunc(tolerance^2 x 16383)) of a slider value (clamped to 0..1).
int MP_SPPickTolerance(float tolerance);

// The colour direction of one pixel: c = (v / 65535)^2 + 0.001 per channel, each output
// trunc((65535 / |c|) x c). Scaling a colour keeps it; very dark pixels tend to neutral grey.
inline void MP_SPNormalisedColour(const std::uint16_t* in, std::uint16_t* out)
{
    float c[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float v = static_cast<float>(in[ch]) / 65535.0f;
        c[ch] = v * v + 0.001f;
    }
    const float scale = 65535.0f / sqrtf(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = static_cast<std::uint16_t>(scale * c[ch]);
}
