// Block transform of the exposure side files: row deltas, byte planes and the 8 x 8 cosine
// transform with its coefficients grouped by frequency. Every step but the row deltas works
// through one scratch buffer of the image's size, taken before the first step so that a failed
// allocation leaves the buffer as it was instead of half-transformed.

#include "engine/operators/hdr/MP_BlockDCT.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/hdr/MP_StandInCalls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Flag bits as the header lists them. Encode and Decode set the order of the steps, not the bit
// values, so row deltas (2) run before byte planes (1).
enum : int { eDELTAS = 2, ePLANES = 1, eDCT = 4, eDCT_GROUPED = 8 };

// Natural index (row x 8 + column, the row being the vertical frequency) of each zigzag index.
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// cs(u (2x + 1)) and its integer form, indexed [u][x].
struct SCosines {
    // cs[u][x] = cos(u (2x + 1) pi / 16), the float cosine used by the second pass of each
    // transform.
    float cs[8][8];
    // The same cosine in fixed point times 2048, truncated toward zero: u = 1, x = 0 gives 0.98079
    // x 2048 = 2008.66, stored as 2008.
    int k[8][8];
    // Weight of frequency u: 1/sqrt 2 for the DC term, 1 otherwise.
    float a[8];
};

SCosines MakeCosines()
{
    SCosines t{};
    for (int u = 0; u < 8; ++u) {
        for (int x = 0; x < 8; ++x) {
            const int n = u * (2 * x + 1);
            const float c = std::cos(float(n) * 3.1415927f * 0.0625f);
            t.cs[u][x] = c;
            t.k[u][x] = int(2048.0f * c);
        }
        t.a[u] = u == 0 ? 0.70710677f : 1.0f;
    }
    return t;
}

// Accepts only bits 1, 2, 4 and 8 and refuses 4 and 8 together. Flags 12 and 16 fail; 0 passes and
// later means there is nothing to do.
bool ValidFlags(int flags)
{
    return (flags & ~15) == 0 && (flags & (eDCT | eDCT_GROUPED)) != (eDCT | eDCT_GROUPED);
}

// Checks shared by both directions; sets `samples` (3 w h) when the call has work to do.
int Check(const std::uint16_t* image, int width, int height, int flags, std::size_t& samples)
{
    samples = 0;
    if (!ValidFlags(flags))
        return MP_BLOCKDCT_BADFLAGS;
    // Bad flags fail even for an empty image. An empty image or zero flags succeeds before the
    // null check, so a null image of zero size returns MP_SUCCESS.
    if (width <= 0 || height <= 0 || flags == 0)
        return MP_SUCCESS;
    if (!image)
        return MP_ZEROPOINTER;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // Each pixel takes 6 bytes, and the scratch size is samples x 2 bytes, so this bound keeps
    // that product inside size_t.
    if (pixels > std::numeric_limits<std::size_t>::max() / 6)
        return MP_OUTOFMEMORY;
    samples = pixels * 3;
    return MP_SUCCESS;
}

// Per row and channel, the first sample stays whole and each later one becomes the difference of
// the halved samples plus 32768. Halving to 15 bits keeps every difference in -32767..32767, so
// each fits a 16-bit word.
void EncodeDeltas(std::uint16_t* image, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        std::uint16_t* row = image + std::size_t(y) * std::size_t(width) * 3;
        for (int c = 0; c < 3; ++c) {
            int previous = row[c] >> 1;
            for (int x = 1; x < width; ++x) {
                const int half = row[std::size_t(x) * 3 + c] >> 1;
                row[std::size_t(x) * 3 + c] = std::uint16_t((half - previous + 32768) & 0xFFFF);
                previous = half;
            }
        }
    }
}

// Adds twice each delta to a running value that starts at the row's whole first sample, modulo
// 65536. For a first sample 1001 and a next sample 2000 the delta is 1000 - 500 + 32768 = 33268,
// and 1001 + 66536 masks to 2001.
void DecodeDeltas(std::uint16_t* image, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        std::uint16_t* row = image + std::size_t(y) * std::size_t(width) * 3;
        for (int c = 0; c < 3; ++c) {
            unsigned a = row[c];
            for (int x = 1; x < width; ++x) {
                a = (a + 2u * row[std::size_t(x) * 3 + c]) & 0xFFFFu;
                row[std::size_t(x) * 3 + c] = std::uint16_t(a);
            }
        }
    }
}

// Interleaved RGB words go into six byte planes of pixels bytes each: the low bytes of R, G, B,
// then their high bytes. Together they fill exactly the image's 6 x pixels bytes.
void SplitBytes(const std::uint16_t* image, std::uint8_t* planes, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c) {
            const std::uint16_t v = image[i * 3 + c];
            planes[std::size_t(c) * pixels + i] = std::uint8_t(v & 0xFF);
            planes[std::size_t(c + 3) * pixels + i] = std::uint8_t(v >> 8);
        }
}

void JoinBytes(const std::uint8_t* planes, std::uint16_t* image, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            image[i * 3 + c] = std::uint16_t(planes[std::size_t(c) * pixels + i] |
                                             (planes[std::size_t(c + 3) * pixels + i] << 8));
}

// Interleaved RGB goes into three 16-bit planes R, G, B of pixels words each, because the cosine
// transform works on one channel at a time.
void SplitPlanes(const std::uint16_t* image, std::uint16_t* planes, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            planes[std::size_t(c) * pixels + i] = image[i * 3 + c];
}

void JoinPlanes(const std::uint16_t* planes, std::uint16_t* image, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            image[i * 3 + c] = planes[std::size_t(c) * pixels + i];
}

// Moves one plane between its natural layout and the grouped one; `toRegion` picks the direction.
void Regroup(std::uint16_t* plane, std::uint16_t* region, int width, int height, bool toRegion)
{
    const std::size_t w = std::size_t(width);
    const int w8 = width / 8 * 8, h8 = height / 8 * 8;
    std::size_t n = 0;
    auto move = [&](std::size_t at) {
        if (toRegion)
            region[n++] = plane[at];
        else
            plane[at] = region[n++];
    };
    // With fewer than 8 rows or columns there are no blocks, and the loops below move the whole
    // plane in raster order.
    if (h8 > 0 && w8 > 0) {
        // Coefficient k of block b sits at k x blocks + b; one block row at a time keeps both
        // sides in the cache.
        const std::size_t perRow = std::size_t(w8 / 8), blocks = perRow * std::size_t(h8 / 8);
        for (int by = 0; by < h8; by += 8)
            for (int k = 0; k < 64; ++k) {
                const int row = kZigzag[k] / 8, column = kZigzag[k] % 8;
                std::uint16_t* coefficients = region + std::size_t(k) * blocks + std::size_t(by / 8) * perRow;
                const std::uint16_t* source = plane + std::size_t(by + row) * w + std::size_t(column);
                std::uint16_t* target = plane + std::size_t(by + row) * w + std::size_t(column);
                for (std::size_t b = 0; b < perRow; ++b) {
                    if (toRegion)
                        coefficients[b] = source[b * 8];
                    else
                        target[b * 8] = coefficients[b];
                }
            }
        n = blocks * 64;
    }
    // After the blocks come the right strip of the whole-block rows, then the remaining bottom
    // rows, both in raster order, so every pixel moves exactly once. At 20 x 17 the 4 blocks fill
    // 256 slots, the strip 64 and the last row 20, which is 340 in all.
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < width; ++x)
            move(std::size_t(y) * w + std::size_t(x));
    for (int y = h8; y < height; ++y)
        for (int x = 0; x < width; ++x)
            move(std::size_t(y) * w + std::size_t(x));
}

} // namespace

// Separable transform per whole block. The first pass sums each row against the integer cosines;
// the second sums each column of those results against the float cosines.
void MP_ForwardDCT8x8Plane(const std::uint16_t* src, std::uint16_t* dst, int width, int height)
{
    if (!src || !dst || height < 8 || width < 8)
        return;
    const SCosines t = MakeCosines();
    const std::size_t w = std::size_t(width);
    constexpr float kScale = 1.0f / 524288.0f; // 2^-19
    for (int by = 0; by + 8 <= height; by += 8)
        for (int bx = 0; bx + 8 <= width; bx += 8) {
            float rows[8][8]; // T(u, y) as [y][u]
            for (int y = 0; y < 8; ++y) {
                const std::uint16_t* s = src + std::size_t(by + y) * w + std::size_t(bx);
                for (int u = 0; u < 8; ++u) {
                    std::int32_t sum = 0;
                    for (int x = 0; x < 8; ++x)
                        sum += std::int32_t(s[x]) * t.k[u][x];
                    rows[y][u] = float(sum);
                }
            }
            for (int v = 0; v < 8; ++v) {
                std::uint16_t* d = dst + std::size_t(by + v) * w + std::size_t(bx);
                for (int u = 0; u < 8; ++u) {
                    float sum = 0.0f;
                    for (int y = 0; y < 8; ++y)
                        sum += rows[y][u] * t.cs[v][y];
                    // 2048 x 2^-19 = 1/256, against the orthonormal 1/4, which gives the header's
                    // 1/64 scale. A block of all 65535 gives 0.5 x 64 x 65535 / 256 = 8191.875 for
                    // its DC term.
                    const float f = std::clamp(t.a[u] * t.a[v] * sum * kScale, -32767.0f, 32767.0f);
                    // Adding 32767.5 both offsets and rounds, since the value is already positive:
                    // 8191.875 is stored as 40959.
                    d[u] = std::uint16_t(int(f + 32767.5f));
                }
            }
        }
}

void MP_InverseDCT8x8Plane(const std::uint16_t* src, std::uint16_t* dst, int width, int height)
{
    if (!src || !dst || height < 8 || width < 8)
        return;
    const SCosines t = MakeCosines();
    const std::size_t w = std::size_t(width);
    constexpr float kScale = 1.0f / 128.0f; // 2^-7
    for (int by = 0; by + 8 <= height; by += 8)
        for (int bx = 0; bx + 8 <= width; bx += 8) {
            float columns[8][8]; // S(x, v) as [v][x]
            for (int v = 0; v < 8; ++v) {
                const std::uint16_t* s = src + std::size_t(by + v) * w + std::size_t(bx);
                for (int x = 0; x < 8; ++x) {
                    float sum = 0.0f;
                    // The stored offset 32767 is removed before multiplying by the integer cosine,
                    // so a stored 40959 becomes 8192.
                    for (int u = 0; u < 8; ++u)
                        sum += t.a[u] * float(int(s[u]) - 32767) * float(t.k[u][x]);
                    columns[v][x] = sum;
                }
            }
            for (int y = 0; y < 8; ++y) {
                std::uint16_t* d = dst + std::size_t(by + y) * w + std::size_t(bx);
                for (int x = 0; x < 8; ++x) {
                    float sum = 0.0f;
                    for (int v = 0; v < 8; ++v)
                        sum += t.a[v] * columns[v][x] * t.cs[v][y];
                    // A DC value of 8192 alone gives 0.5 x 8192 x 2048 / 128 = 65536, which the
                    // clamp brings back to 65535. The cast truncates toward zero.
                    d[x] = std::uint16_t(std::clamp(sum * kScale, 0.0f, 65535.0f));
                }
            }
        }
}

namespace {

// The checks and the one scratch buffer, taken before the first step: false when the call ends
// here with `result`.
bool Begin(std::uint16_t* image, int width, int height, int flags, std::size_t& samples, void*& scratch,
           int& result)
{
    scratch = nullptr;
    result = Check(image, width, height, flags, samples);
    // A successful check with no samples (an empty image or zero flags) also ends the call here,
    // with MP_SUCCESS.
    if (result != MP_SUCCESS || samples == 0)
        return false;
    // Only row deltas work in place, so flags 2 alone take no memory.
    if (flags & (ePLANES | eDCT | eDCT_GROUPED)) {
        scratch = MP_AllocImageMemory(samples * 2);
        if (!scratch) {
            result = MP_OUTOFMEMORY;
            return false;
        }
    }
    return true;
}

int Encode(std::uint16_t* image, int width, int height, int flags)
{
    std::size_t samples = 0;
    void* scratch = nullptr;
    int result = MP_SUCCESS;
    if (!Begin(image, width, height, flags, samples, scratch, result))
        return result;
    const std::size_t pixels = samples / 3;
    auto* words = static_cast<std::uint16_t*>(scratch);
    if (flags & eDELTAS)
        EncodeDeltas(image, width, height);
    if (flags & ePLANES) {
        SplitBytes(image, static_cast<std::uint8_t*>(scratch), pixels);
        std::memcpy(image, scratch, samples * 2);
    }
    // Bit 8 alone also runs the transform, since bits 4 and 8 never come together.
    if (flags & (eDCT | eDCT_GROUPED)) {
        SplitPlanes(image, words, pixels);
        // Copying the planar samples into the image first keeps the values outside whole blocks,
        // which the forward transform leaves untouched in its target.
        std::memcpy(image, words, samples * 2);
        for (int c = 0; c < 3; ++c)
            MP_ForwardDCT8x8Plane(words + std::size_t(c) * pixels, image + std::size_t(c) * pixels, width, height);
    }
    if (flags & eDCT_GROUPED) {
        // The natural coefficient layout goes to scratch, and Regroup writes the grouped layout
        // back into the image, one plane at a time.
        std::memcpy(words, image, samples * 2);
        for (int c = 0; c < 3; ++c)
            Regroup(words + std::size_t(c) * pixels, image + std::size_t(c) * pixels, width, height, true);
    }
    std::free(scratch);
    return MP_SUCCESS;
}

int Decode(std::uint16_t* image, int width, int height, int flags)
{
    std::size_t samples = 0;
    void* scratch = nullptr;
    int result = MP_SUCCESS;
    if (!Begin(image, width, height, flags, samples, scratch, result))
        return result;
    const std::size_t pixels = samples / 3;
    auto* words = static_cast<std::uint16_t*>(scratch);
    // Regroup reads the grouped image and writes the natural layout into scratch, which then
    // replaces the image.
    if (flags & eDCT_GROUPED) {
        for (int c = 0; c < 3; ++c)
            Regroup(words + std::size_t(c) * pixels, image + std::size_t(c) * pixels, width, height, false);
        std::memcpy(image, words, samples * 2);
    }
    if (flags & eDCT) // planar coefficients, the scratch taking the samples outside whole blocks
        std::memcpy(words, image, samples * 2);
    if (flags & (eDCT | eDCT_GROUPED)) {
        // The inverse writes whole blocks into scratch over the copy made above, so samples
        // outside whole blocks pass through unchanged. JoinPlanes then rebuilds the interleaved
        // image.
        for (int c = 0; c < 3; ++c)
            MP_InverseDCT8x8Plane(image + std::size_t(c) * pixels, words + std::size_t(c) * pixels, width, height);
        JoinPlanes(words, image, pixels);
    }
    if (flags & ePLANES) {
        // JoinBytes cannot work in place, so the planes are first copied to scratch.
        std::memcpy(scratch, image, samples * 2);
        JoinBytes(static_cast<const std::uint8_t*>(scratch), image, pixels);
    }
    if (flags & eDELTAS)
        DecodeDeltas(image, width, height);
    std::free(scratch);
    return MP_SUCCESS;
}

} // namespace

int MP_EncodeBlockDCT(std::uint16_t* image, int width, int height, int flags)
{
    return MP_StandInCall("MP_EncodeBlockDCT", Encode(image, width, height, flags));
}

int MP_DecodeBlockDCT(std::uint16_t* image, int width, int height, int flags)
{
    return MP_StandInCall("MP_DecodeBlockDCT", Decode(image, width, height, flags));
}
