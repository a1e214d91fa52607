// Stand-ins of the alignment passes and threshold bitmaps: they note their calls and change
// nothing; the memory probe is complete.

#include "engine/operators/hdr/MP_Alignment.h"

#include "engine/operators/hdr/MP_StandInCalls.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

int MP_GetMaxImageBufferCount(int width, int height, int bytesPerPixel)
{
    // Sizes beyond the address space count as failed allocations, never as wrapped small ones.
    std::uint64_t a = 0;
    if (__builtin_mul_overflow(std::uint64_t(width > 0 ? width : 0), std::uint64_t(height > 0 ? height : 0), &a) ||
        __builtin_mul_overflow(a, std::uint64_t(bytesPerPixel > 0 ? bytesPerPixel : 0), &a))
        return 1;
    int best = 1;
    for (int n = 2; n <= 64; ++n) {
        std::uint64_t bytes = 0;
        if (__builtin_mul_overflow(a, std::uint64_t(n), &bytes) || __builtin_add_overflow(bytes, 65536u, &bytes) ||
            bytes > std::uint64_t(PTRDIFF_MAX))
            break;
        void* p = std::malloc(std::size_t(bytes));
        if (!p)
            break;
        std::free(p);
        best = n;
    }
    return best;
}

void MP_CalcMTB(int, const std::uint16_t*, std::uint8_t* bitmap, int width, int height, float* low, float* mid,
                float* high)
{
    MP_StandInCall("MP_CalcMTB", 0);
    if (bitmap && width > 0 && height > 0)
        std::memset(bitmap, 0, std::size_t(width) * std::size_t(height));
    if (low)
        *low = 0.0f;
    if (mid)
        *mid = 0.5f;
    if (high)
        *high = 1.0f;
}

void MP_ReduceMTB(int, int, int, int, std::uint8_t*, std::uint8_t*)
{
    MP_StandInCall("MP_ReduceMTB", 0);
}

float MP_CalcMTBDifference(int, const std::uint8_t*, std::uint8_t*, std::uint8_t*, const std::uint16_t*, int, int)
{
    MP_StandInCall("MP_CalcMTBDifference", 0);
    return 1.0f;
}

float MP_CalcMTBEquality(const std::uint8_t* a, const std::uint8_t* b, int width, int height)
{
    MP_StandInCall("MP_CalcMTBEquality", 0);
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const std::size_t n = std::size_t(width) * std::size_t(height);
    std::size_t same = 0;
    for (std::size_t i = 0; i < n; ++i)
        same += a[i] == b[i];
    return float(same) / float(n);
}

void MP_UI_CalcZoomTable(int)
{
    MP_StandInCall("MP_UI_CalcZoomTable", 0);
}

namespace {

void noMove(int width, int height, float* eq0, float* eq1, int* left, int* top, int* right, int* bottom)
{
    if (eq0)
        *eq0 = 1.0f;
    if (eq1)
        *eq1 = 1.0f;
    if (left)
        *left = 0;
    if (top)
        *top = 0;
    if (right)
        *right = width;
    if (bottom)
        *bottom = height;
}

} // namespace

int AlignScroll(int, std::uint8_t*, std::uint16_t*, std::uint16_t*, int width, int height, float, float, float* eq0,
                float* eq1, int* left, int* top, int* right, int* bottom, const std::uint8_t*)
{
    noMove(width, height, eq0, eq1, left, top, right, bottom);
    return MP_StandInCall("AlignScroll", eALIGN_NOT_NEEDED);
}

int AlignRotate(int, int, std::uint8_t*, std::uint16_t*, std::uint16_t*, int width, int height, int, float, float,
                float, float* eq0, float* eq1, int* left, int* top, int* right, int* bottom, const std::uint8_t*)
{
    noMove(width, height, eq0, eq1, left, top, right, bottom);
    return MP_StandInCall("AlignRotate", eALIGN_NOT_NEEDED);
}

int AlignZoom(int, int, std::uint8_t*, std::uint16_t*, std::uint16_t*, int width, int height, int, float, float,
              float, float* eq0, float* eq1, int* left, int* top, int* right, int* bottom, const std::uint8_t*)
{
    noMove(width, height, eq0, eq1, left, top, right, bottom);
    return MP_StandInCall("AlignZoom", eALIGN_NOT_NEEDED);
}

int AlignDetail(int, std::uint8_t*, std::uint16_t*, std::uint16_t*, int width, int height, int, float, float, int,
                float, float* eq0, float* eq1, const std::uint8_t*)
{
    noMove(width, height, eq0, eq1, nullptr, nullptr, nullptr, nullptr);
    return MP_StandInCall("AlignDetail", eALIGN_NOT_NEEDED);
}

int AlignMikro(int, std::uint8_t*, std::uint16_t*, std::uint16_t*, int width, int height, int, float* eq0,
               float* eq1, const std::uint8_t*)
{
    noMove(width, height, eq0, eq1, nullptr, nullptr, nullptr, nullptr);
    return MP_StandInCall("AlignMikro", eALIGN_NOT_NEEDED);
}
