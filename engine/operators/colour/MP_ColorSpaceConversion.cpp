// Colour space conversion: two 3 x 3 matrices (RGB to XYZ, XYZ to RGB) in fixed point with
// coefficients in units of 1/1024. No layer row, selective area or progress.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <cstddef>
#include <cstdint>

namespace {

// Coefficient of a matrix entry: truncation toward zero of A x 1024 (NaN and values beyond the
// 32-bit range count as 0).
std::int64_t coefficient(float a)
{
    const double v = static_cast<double>(a) * 1024.0;
    if (!(v > -2147483648.0 && v < 2147483648.0))
        return 0;
    return static_cast<std::int64_t>(static_cast<std::int32_t>(v));
}

inline std::uint16_t clampSample(std::int64_t v)
{
    return static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

void taskColorSpaceRows(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::int64_t a[9], b[9];
    for (int k = 0; k < 9; ++k) {
        a[k] = coefficient(j.params->p[3][k]);
        b[k] = coefficient(j.params->p[4][k]);
    }
    const std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    // 64-bit sums: any record's matrices stay defined; the shifts are arithmetic.
    for (std::size_t i = first; i < end; i += 3) {
        const std::int64_t R = j.src[i], G = j.src[i + 1], B = j.src[i + 2];
        const std::int64_t X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
        const std::int64_t Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
        const std::int64_t Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
        j.dst[i] = clampSample((b[0] * X + b[1] * Y + b[2] * Z) >> 12);
        j.dst[i + 1] = clampSample((b[3] * X + b[4] * Y + b[5] * Z) >> 12);
        j.dst[i + 2] = clampSample((b[6] * X + b[7] * Y + b[8] * Z) >> 12);
    }
}

} // namespace

int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                     MP_Params* params)
{
    if (!params || !src || !dst)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_ColourFillJob(width, height, src, dst, params, -1, -1);
    MP_ColourRunPasses(taskColorSpaceRows, 0);
    return MP_SUCCESS;
}
