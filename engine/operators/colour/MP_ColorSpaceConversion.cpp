// Colour space conversion: two 3 x 3 matrices (RGB to XYZ, XYZ to RGB) in fixed point with
// coefficients in units of 1/1024. No layer row, selective area or progress.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Types.h"
#include "engine/core/MP_Cpu.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_RgbLanes.h"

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

// A row of the second matrix times (X, Y, Z). Entries in the millions take these sums past 64
// bits: they wrap as two's complement instead of being undefined.
inline std::int64_t wrappedSum(const std::int64_t* b, std::int64_t X, std::int64_t Y, std::int64_t Z)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(b[0]) * static_cast<std::uint64_t>(X) +
                                     static_cast<std::uint64_t>(b[1]) * static_cast<std::uint64_t>(Y) +
                                     static_cast<std::uint64_t>(b[2]) * static_cast<std::uint64_t>(Z));
}

inline std::uint16_t clampSample(std::int64_t v)
{
    return static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

// Coefficients within +-8192 (matrix entries within +-8, as colour space matrices have) keep
// every sum in 32 bits once the second matrix's products are split at bit 12:
// (sum b X) >> 12 = sum b (X >> 12) + ((sum b (X & 4095)) >> 12), X = 4096 (X >> 12) + (X & 4095).
// The first sums stay below 3 x 2^29, the split ones below 2^27.
constexpr std::int64_t kSmallCoefficient = 8192;

bool smallCoefficients(const std::int64_t* a, const std::int64_t* b)
{
    for (int k = 0; k < 9; ++k)
        if (a[k] < -kSmallCoefficient || a[k] > kSmallCoefficient || b[k] < -kSmallCoefficient || b[k] > kSmallCoefficient)
            return false;
    return true;
}

MP_AVX2 std::size_t convertWide(const std::int64_t* a, const std::int64_t* b, const std::uint16_t* src,
                                std::uint16_t* dst, std::size_t i, std::size_t end)
{
    __m256i A[9], B[9];
    for (int k = 0; k < 9; ++k) {
        A[k] = _mm256_set1_epi32(static_cast<int>(a[k]));
        B[k] = _mm256_set1_epi32(static_cast<int>(b[k]));
    }
    const __m256i low12 = _mm256_set1_epi32(4095), top = _mm256_set1_epi32(65535), zero = _mm256_setzero_si256();
    for (; i + 24 <= end; i += 24) {
        __m256i c[3];
        rgblanes::load8(src + i, c[0], c[1], c[2]);
        __m256i hi[3], lo[3];
        for (int r = 0; r < 3; ++r) {
            const __m256i x = _mm256_srai_epi32(
                _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(A[3 * r], c[0]), _mm256_mullo_epi32(A[3 * r + 1], c[1])),
                                 _mm256_mullo_epi32(A[3 * r + 2], c[2])),
                8);
            hi[r] = _mm256_srai_epi32(x, 12);
            lo[r] = _mm256_and_si256(x, low12);
        }
        __m256i o[3];
        for (int r = 0; r < 3; ++r) {
            const __m256i* m = B + 3 * r;
            const __m256i h = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(m[0], hi[0]), _mm256_mullo_epi32(m[1], hi[1])),
                                               _mm256_mullo_epi32(m[2], hi[2]));
            const __m256i l = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(m[0], lo[0]), _mm256_mullo_epi32(m[1], lo[1])),
                                               _mm256_mullo_epi32(m[2], lo[2]));
            o[r] = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(h, _mm256_srai_epi32(l, 12)), zero), top);
        }
        rgblanes::store8(dst + i, o[0], o[1], o[2]);
    }
    return i;
}

void taskColorSpaceRows(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::int64_t a[9], b[9];
    for (int k = 0; k < 9; ++k) {
        a[k] = coefficient(j.params->p[3][k]);
        b[k] = coefficient(j.params->p[4][k]);
    }
    std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    if (MP_CpuUseAVX2() && smallCoefficients(a, b))
        first = convertWide(a, b, j.src, j.dst, first, end);
    // 64-bit sums; the shifts are arithmetic.
    for (std::size_t i = first; i < end; i += 3) {
        const std::int64_t R = j.src[i], G = j.src[i + 1], B = j.src[i + 2];
        const std::int64_t X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
        const std::int64_t Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
        const std::int64_t Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
        j.dst[i] = clampSample(wrappedSum(b, X, Y, Z) >> 12);
        j.dst[i + 1] = clampSample(wrappedSum(b + 3, X, Y, Z) >> 12);
        j.dst[i + 2] = clampSample(wrappedSum(b + 6, X, Y, Z) >> 12);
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
