/*
 * Bilinear and nearest sampling of packed three-channel pixels (16-bit, or 8-bit in the RGB24
 * entries) at a float position, with the edge clamped or wrapped. Each public entry goes through
 * MP_SampleCore, which gets four sample offsets and two 14-bit fractions from cellAt (via
 * axisClamp or axisWrap per axis), then blends down the columns and across in integer arithmetic.
 * Results come back as ints on a 16-bit scale, as uint16, or as floats scaled by MP_INV65535;
 * 8-bit input ends up at value x 256. Rows are packed at width x 3 samples with no stride, and no
 * state is kept between calls.
 */
#include "engine/image/MP_Samplers.h"

#include "engine/core/MP_Types.h"

#include <cmath>
#include <cstddef>

namespace {

// Edge rule for cellAt: Wrap goes through axisWrap, while Clamp and Far both go through axisClamp
// and so give the same cell.
enum class Edge { Clamp, Wrap, Far };

// Channel bit masks: bit 0 is R, bit 1 G, bit 2 B, matching the sample index ch in MP_SampleCore.
enum : unsigned { ChR = 1u, ChG = 2u, ChB = 4u, ChRGB = 7u, ChRG = 3u, ChRB = 5u };

// The four pixels around a position (sample offsets of the top-left, bottom-left, top-right and
// bottom-right pixel) and the 14-bit fractions.
struct Cell {
    std::ptrdiff_t tl, bl, tr, br;
    // Fractions run 0..16383, with 16384 standing for one whole pixel; the two weights are 16384 -
    // f and f.
    int fx, fy;
};

// Clamped axis. Below 0 (and NaN) the first index with weight 0, at or beyond n the last index;
// only finite in-range values are truncated.
inline void axisClamp(float v, int n, int& i0, int& i1, int& f)
{
    // The negated comparison sends NaN here too. Example n = 4, v = -1: i0 = 0, f = 0, i1 = 1, so
    // only pixel 0 counts.
    if (!(v > 0.0f)) {
        i0 = 0;
        f = 0;
    } else if (v >= static_cast<float>(n)) {
        // Infinity and v = n land here; v = 4.0 with n = 4 gives i0 = 3, f = 0.
        i0 = n - 1;
        f = 0;
    } else {
        i0 = static_cast<int>(v);
        // Example n = 4, v = 2.75: i0 = 2, f = 0.75 x 16384 = 12288, i1 = 3.
        f = static_cast<int>((v - static_cast<float>(i0)) * 16384.0f);
    }
    // At the last index the neighbour repeats it (v = 3.5, n = 4 gives i0 = i1 = 3, f = 8192), so
    // the fraction blends a pixel with itself. Expects n >= 1.
    i1 = i0 + 1 < n ? i0 + 1 : n - 1;
}

// Wrapped axis. Far coordinates are reduced first so that the loops below run at most a few
// times; fmodf keeps the sign, and NaN or an infinity (whose fmodf is NaN) becomes 0.
inline void axisWrap(float v, int n, int& i0, int& i1, int& f)
{
    const float fn = static_cast<float>(n);
    // Beyond ten lengths only the remainder is kept, so each loop below runs at most about ten
    // times; v = 100 with n = 4 becomes 0.
    if (!(std::fabs(v) <= 10.0f * fn)) {
        v = std::fmod(v, fn);
        if (v != v)
            v = 0.0f;
    }
    // Example n = 4, v = -1.25 becomes 2.75, giving i0 = 2, i1 = 3, f = 12288.
    while (v < 0.0f)
        v += fn;
    const int t = static_cast<int>(v);
    int i = t;
    // t can reach n or more, either from unreduced values up to 10n or when a tiny negative plus n
    // rounds to n; v = 9.5, n = 4 gives t = 9, i = 1, f = 8192.
    while (i >= n)
        i -= n;
    // The fraction is taken from t before folding, so it still matches v.
    f = static_cast<int>((v - static_cast<float>(t)) * 16384.0f);
    i0 = i;
    // The neighbour of the last index is index 0, so v = 3.5, n = 4 blends pixels 3 and 0 equally.
    i1 = i + 1 == n ? 0 : i + 1;
}

template <Edge E>
inline Cell cellAt(float x, float y, int w, int h)
{
    int c0, c1, r0, r1, fx, fy;
    if constexpr (E == Edge::Wrap) {
        axisWrap(x, w, c0, c1, fx);
        axisWrap(y, h, r0, r1, fy);
    } else {
        // Far-edge members expect coordinates >= 0; below 0 they are held at 0 like the clamped ones.
        axisClamp(x, w, c0, c1, fx);
        axisClamp(y, h, r0, r1, fy);
    }
    // Offsets count samples, three per pixel, in rows of exactly w pixels; widening before the
    // multiply keeps row x width out of int range limits.
    const std::ptrdiff_t row0 = static_cast<std::ptrdiff_t>(r0) * w;
    const std::ptrdiff_t row1 = static_cast<std::ptrdiff_t>(r1) * w;
    return Cell{(row0 + c0) * 3, (row1 + c0) * 3, (row0 + c1) * 3, (row1 + c1) * 3, fx, fy};
}

// Vertical pass shift: 14 for 16-bit samples, 6 for 8-bit ones so that 8-bit results land on
// value x 256.
template <typename T>
constexpr int kVerticalShift = sizeof(T) == 1 ? 6 : 14;

// The whole family: interpolate the channels in Mask at (x, y). Nearest returns the top-left
// pixel of the cell unweighted. Channels outside Mask are left untouched in out.
template <typename T, Edge E, unsigned Mask, bool Nearest>
void MP_SampleCore(float x, float y, int w, int h, const T* s, int* out)
{
    // For 16-bit, 65535 x 16384 stays below 2^31, so neither pass overflows int; for 8-bit the
    // shift of 6 turns 255 into 65280. Example fy = 0, fx = 8192, left 1000, right 3000: (1000 x
    // 8192 + 3000 x 8192) >> 14 = 2000.
    const Cell c = cellAt<E>(x, y, w, h);
    for (int ch = 0; ch < 3; ++ch) {
        if (!(Mask & (1u << ch)))
            continue;
        if constexpr (Nearest) {
            // Raw sample of the pixel the position falls in, truncated rather than rounded, and
            // for 8-bit types not lifted to the x 256 scale.
            out[ch] = s[c.tl + ch];
        } else {
            constexpr int V = kVerticalShift<T>;
            const int left = (static_cast<int>(s[c.tl + ch]) * (16384 - c.fy) + static_cast<int>(s[c.bl + ch]) * c.fy) >> V;
            const int right = (static_cast<int>(s[c.tr + ch]) * (16384 - c.fy) + static_cast<int>(s[c.br + ch]) * c.fy) >> V;
            out[ch] = (left * (16384 - c.fx) + right * c.fx) >> 14;
        }
    }
}

// One instantiation for each combination of type, edge, mask and Nearest that the entry points
// below call.
template void MP_SampleCore<std::uint16_t, Edge::Clamp, ChRGB, false>(float, float, int, int, const std::uint16_t*, int*);
template void MP_SampleCore<std::uint16_t, Edge::Clamp, ChR, false>(float, float, int, int, const std::uint16_t*, int*);
template void MP_SampleCore<std::uint16_t, Edge::Clamp, ChG, false>(float, float, int, int, const std::uint16_t*, int*);
template void MP_SampleCore<std::uint16_t, Edge::Clamp, ChB, false>(float, float, int, int, const std::uint16_t*, int*);
template void MP_SampleCore<std::uint16_t, Edge::Clamp, ChRG, false>(float, float, int, int, const std::uint16_t*, int*);
template void MP_SampleCore<std::uint8_t, Edge::Clamp, ChRGB, false>(float, float, int, int, const std::uint8_t*, int*);
template void MP_SampleCore<std::uint8_t, Edge::Clamp, ChRG, false>(float, float, int, int, const std::uint8_t*, int*);
template void MP_SampleCore<std::uint8_t, Edge::Clamp, ChG, false>(float, float, int, int, const std::uint8_t*, int*);
template void MP_SampleCore<std::uint16_t, Edge::Wrap, ChRGB, false>(float, float, int, int, const std::uint16_t*, int*);
template void MP_SampleCore<std::uint16_t, Edge::Wrap, ChG, false>(float, float, int, int, const std::uint16_t*, int*);
template void MP_SampleCore<std::uint8_t, Edge::Wrap, ChRGB, false>(float, float, int, int, const std::uint8_t*, int*);
template void MP_SampleCore<std::uint8_t, Edge::Wrap, ChG, false>(float, float, int, int, const std::uint8_t*, int*);
template void MP_SampleCore<std::uint8_t, Edge::Wrap, ChRB, false>(float, float, int, int, const std::uint8_t*, int*);
template void MP_SampleCore<std::uint16_t, Edge::Far, ChRGB, false>(float, float, int, int, const std::uint16_t*, int*);
template void MP_SampleCore<std::uint16_t, Edge::Far, ChRGB, true>(float, float, int, int, const std::uint16_t*, int*);

// 8-bit results, already at value x 256, go through the same factor as 16-bit ones.
inline float toFloat(int v) { return static_cast<float>(v) * MP_INV65535; }

template <typename T, Edge E>
inline MP_float3 sampleFloat3(float x, float y, int w, int h, const T* s)
{
    int v[3];
    MP_SampleCore<T, E, ChRGB, false>(x, y, w, h, s, v);
    return MP_float3{toFloat(v[0]), toFloat(v[1]), toFloat(v[2])};
}

template <typename T, Edge E, unsigned Channel>
inline int sampleOne(float x, float y, int w, int h, const T* s)
{
    // Zeroed so the unused slots are defined; Channel is expected to be a single bit, which picks
    // the one slot that gets filled.
    int v[3] = {0, 0, 0};
    MP_SampleCore<T, E, Channel, false>(x, y, w, h, s, v);
    return v[Channel == ChR ? 0 : Channel == ChG ? 1 : 2];
}

} // namespace

MP_float3 MP_SampleRGB16Bilinear(float x, float y, int width, int height, const std::uint16_t* src)
{
    return sampleFloat3<std::uint16_t, Edge::Clamp>(x, y, width, height, src);
}

float MP_SampleRGB16BilinearR(float x, float y, int width, int height, const std::uint16_t* src)
{
    return toFloat(sampleOne<std::uint16_t, Edge::Clamp, ChR>(x, y, width, height, src));
}

float MP_SampleRGB16BilinearG(float x, float y, int width, int height, const std::uint16_t* src)
{
    return toFloat(sampleOne<std::uint16_t, Edge::Clamp, ChG>(x, y, width, height, src));
}

float MP_SampleRGB16BilinearB(float x, float y, int width, int height, const std::uint16_t* src)
{
    return toFloat(sampleOne<std::uint16_t, Edge::Clamp, ChB>(x, y, width, height, src));
}

void MP_SampleRGB16BilinearInt(float x, float y, int width, int height, const std::uint16_t* src,
                               int* r, int* g, int* b)
{
    int v[3];
    MP_SampleCore<std::uint16_t, Edge::Clamp, ChRGB, false>(x, y, width, height, src, v);
    *r = v[0];
    *g = v[1];
    *b = v[2];
}

// Adds onto whatever *r, *g and *b already hold, so the caller must set them first.
void MP_SampleRGB16BilinearAddInt(float x, float y, int width, int height, const std::uint16_t* src,
                                  int* r, int* g, int* b)
{
    int v[3];
    MP_SampleCore<std::uint16_t, Edge::Clamp, ChRGB, false>(x, y, width, height, src, v);
    *r += v[0];
    *g += v[1];
    *b += v[2];
}

// Each pass floors a mix whose weights sum to 16384, so results stay within the input range and
// the uint16 casts cannot wrap.
void MP_SampleRGB16BilinearShort(float x, float y, int width, int height, const std::uint16_t* src,
                                 std::uint16_t* r, std::uint16_t* g, std::uint16_t* b)
{
    int v[3];
    MP_SampleCore<std::uint16_t, Edge::Clamp, ChRGB, false>(x, y, width, height, src, v);
    *r = static_cast<std::uint16_t>(v[0]);
    *g = static_cast<std::uint16_t>(v[1]);
    *b = static_cast<std::uint16_t>(v[2]);
}

void MP_SampleRGB16BilinearShortPair(float x, float y, int width, int height, const std::uint16_t* src,
                                     std::uint16_t* r, std::uint16_t* g)
{
    int v[3];
    MP_SampleCore<std::uint16_t, Edge::Clamp, ChRG, false>(x, y, width, height, src, v);
    *r = static_cast<std::uint16_t>(v[0]);
    *g = static_cast<std::uint16_t>(v[1]);
}

int MP_SampleRGB16GreenBilinearInt(float x, float y, int width, int height, const std::uint16_t* src)
{
    return sampleOne<std::uint16_t, Edge::Clamp, ChG>(x, y, width, height, src);
}

MP_float3 MP_SampleRGB24Bilinear(float x, float y, int width, int height, const std::uint8_t* src)
{
    return sampleFloat3<std::uint8_t, Edge::Clamp>(x, y, width, height, src);
}

// Only R and G are blended; both come back on the x 256 scale through toFloat.
MP_float2 MP_SampleRGB24BilinearPair(float x, float y, int width, int height, const std::uint8_t* src)
{
    int v[3];
    MP_SampleCore<std::uint8_t, Edge::Clamp, ChRG, false>(x, y, width, height, src, v);
    return MP_float2{toFloat(v[0]), toFloat(v[1])};
}

// The int is on the x 256 scale; an all-255 green gives 65280.
int MP_SampleRGB24GreenBilinear(float x, float y, int width, int height, const std::uint8_t* src)
{
    return sampleOne<std::uint8_t, Edge::Clamp, ChG>(x, y, width, height, src);
}

// Wrapped in both directions, so positions repeat every width and height and the image tiles.
MP_float3 MP_SampleRGB16BilinearWrap(float x, float y, int width, int height, const std::uint16_t* src)
{
    return sampleFloat3<std::uint16_t, Edge::Wrap>(x, y, width, height, src);
}

void MP_SampleRGB16BilinearWrapInt(float x, float y, int width, int height, const std::uint16_t* src,
                                   int* r, int* g, int* b)
{
    int v[3];
    MP_SampleCore<std::uint16_t, Edge::Wrap, ChRGB, false>(x, y, width, height, src, v);
    *r = v[0];
    *g = v[1];
    *b = v[2];
}

float MP_SampleRGB16GreenBilinearWrap(float x, float y, int width, int height, const std::uint16_t* src)
{
    return toFloat(sampleOne<std::uint16_t, Edge::Wrap, ChG>(x, y, width, height, src));
}

MP_float3 MP_SampleRGB24BilinearWrap(float x, float y, int width, int height, const std::uint8_t* src)
{
    return sampleFloat3<std::uint8_t, Edge::Wrap>(x, y, width, height, src);
}

int MP_SampleRGB24GreenBilinearWrap(float x, float y, int width, int height, const std::uint8_t* src)
{
    return sampleOne<std::uint8_t, Edge::Wrap, ChG>(x, y, width, height, src);
}

float MP_SampleRGB24GreenBilinearWrapFloat(float x, float y, int width, int height, const std::uint8_t* src)
{
    return toFloat(sampleOne<std::uint8_t, Edge::Wrap, ChG>(x, y, width, height, src));
}

// At one wrapped position, blends R, G and B from first and only R and B from second, adding them
// into acc; b[1] is left unset and never read, and no green from second is added.
void MP_SampleRGB24BilinearWrapFmod(float x, float y, int width, int height, const std::uint8_t* first,
                                    const std::uint8_t* second, MP_SampleAccumulators* acc)
{
    int a[3];
    int b[3];
    MP_SampleCore<std::uint8_t, Edge::Wrap, ChRGB, false>(x, y, width, height, first, a);
    MP_SampleCore<std::uint8_t, Edge::Wrap, ChRB, false>(x, y, width, height, second, b);
    acc->r1 += a[0];
    acc->g1 += a[1];
    acc->b1 += a[2];
    acc->r2 += b[0];
    acc->b2 += b[2];
}

// Edge::Far takes the same axisClamp path as Edge::Clamp, so the values match
// MP_SampleRGB16BilinearInt.
void MP_SampleRGB16BilinearIntUpperClamp(float x, float y, int width, int height, const std::uint16_t* src,
                                         int* r, int* g, int* b)
{
    int v[3];
    MP_SampleCore<std::uint16_t, Edge::Far, ChRGB, false>(x, y, width, height, src, v);
    *r = v[0];
    *g = v[1];
    *b = v[2];
}

// Returns the raw samples of the clamped top-left pixel of the cell; x = 2.9 picks column 2.
void MP_SampleRGB16NearestInt(float x, float y, int width, int height, const std::uint16_t* src,
                              int* r, int* g, int* b)
{
    int v[3];
    MP_SampleCore<std::uint16_t, Edge::Far, ChRGB, true>(x, y, width, height, src, v);
    *r = v[0];
    *g = v[1];
    *b = v[2];
}
