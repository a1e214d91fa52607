// Deghosting: three-level luminance bitmaps of an exposure and of the reference are compared
// block by block, from large blocks to small ones, and every block that differs gets a soft
// negative stroke in the exposure's two ghost maps.

#include "engine/operators/hdr/MP_DeGhost.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_StandInCalls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A block counts a difference only where both bitmaps hold dark or bright, never where either
// holds undecided.
enum : std::uint8_t { eDARK = 0, eBRIGHT = 1, eUNDECIDED = 2 };

struct SWeights {
    std::uint32_t r, g, b;
};

// Luminance weights, clamped to 0..1 and held in 14-bit fixed point, with 1.0 becoming 16384.
SWeights Weights14()
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    auto fixed = [](float w) { return std::uint32_t(std::clamp(w, 0.0f, 1.0f) * 16384.0f); };
    return {fixed(r), fixed(g), fixed(b)};
}

// Luminance bin 0..16383 of a pixel.
int Bin(const SWeights& w, const std::uint16_t* p)
{
    // With weights summing to 1, a white pixel gives 16384 x 65535 >> 16 = 16383. The cap keeps
    // the bin in range when the weights sum above 1.
    const std::uint64_t sum = std::uint64_t(w.r) * p[0] + std::uint64_t(w.g) * p[1] + std::uint64_t(w.b) * p[2];
    return int(std::min<std::uint64_t>(sum >> 16, 16383));
}

// Window half-size of a local method, 0 for methods without a measure.
int LocalHalfSize(int method)
{
    // Half-sizes for methods 0..3. Any other method gets no measure, and LocalBitmap then marks
    // every pixel undecided.
    static constexpr int kHalf[4] = {4, 6, 5, 4};
    return method >= 0 && method < 4 ? kHalf[method] : 0;
}

int LocalMeasure(int method, const SWeights& w, const std::uint16_t* p)
{
    // Every measure lands in 0..255: luminance >> 22, (R + 2G + B) >> 10, the largest channel >>
    // 8, and for 3 and up the channel spread >> 8.
    switch (method) {
    case 0:
        return int(std::min<std::uint64_t>(
            (std::uint64_t(w.r) * p[0] + std::uint64_t(w.g) * p[1] + std::uint64_t(w.b) * p[2]) >> 22, 255));
    case 1:
        return (p[0] + 2 * p[1] + p[2]) >> 10;
    case 2:
        return std::max({p[0], p[1], p[2]}) >> 8;
    default:
        return (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) >> 8;
    }
}

// Classes every pixel from the 45 and 55 % values of its diamond window; measure(x, y) gives v.
template <class Measure>
void ClassLocal(int method, int width, int height, std::uint8_t* bitmap, Measure measure)
{
    const int half = LocalHalfSize(method);
    // A diamond of half-size h holds 2h^2 + 2h + 1 pixels, 85 at the largest half-size of 6, so 96
    // slots suffice. Near the edges e is smaller.
    std::array<std::uint8_t, 96> window{};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int e = 0;
            for (int dy = -half; dy <= half; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= height)
                    continue;
                const int reach = half - std::abs(dy);
                for (int xx = std::max(0, x - reach); xx <= std::min(width - 1, x + reach); ++xx)
                    window[std::size_t(e++)] = std::uint8_t(measure(xx, yy));
            }
            // The smallest bin whose running sum exceeds t is the value of rank t.
            const int t45 = e * 45 / 100, t55 = e * 55 / 100;
            std::nth_element(window.begin(), window.begin() + t45, window.begin() + e);
            const int lo = window[std::size_t(t45)];
            // After the first partition every slot from t45 on is at least lo, so the second
            // partition only needs that tail. For e = 41 the ranks are 18 and 22.
            std::nth_element(window.begin() + t45, window.begin() + t55, window.begin() + e);
            const int hi = window[std::size_t(t55)];
            const int v = measure(x, y);
            std::uint8_t c = eUNDECIDED;
            // Strict comparisons leave a pixel equal to either level undecided, so a flat window
            // stays undecided. Method 0 also leaves pixels at 8 and below or at 248 and up
            // undecided.
            if (method == 0) {
                if (v < lo && v > 8)
                    c = eDARK;
                else if (v > hi && v < 248)
                    c = eBRIGHT;
            } else if (v < lo) {
                c = eDARK;
            } else if (v > hi) {
                c = eBRIGHT;
            }
            bitmap[std::size_t(y) * std::size_t(width) + std::size_t(x)] = c;
        }
}

void WriteLevels(float* level45, float* level55, float a, float b)
{
    if (level45)
        *level45 = a;
    if (level55)
        *level55 = b;
}

// Block sizes of a local method, largest first.
int BlockSizes(int method, const int*& sizes)
{
    // Methods 0..2 use the first seven sizes, 16 down to 4, and method 3 uses all nine down to
    // single pixels. Any other method gets none, so no block is tested.
    static constexpr int kSizes[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
    sizes = kSizes;
    if (method >= 0 && method <= 2)
        return 7;
    return method == 3 ? 9 : 0;
}

// One stroke, repeated one width to the right and to the left on a panorama.
void Stroke(int width, int height, float x, float y, std::int16_t* map, float radius, float strength, bool panorama)
{
    MP_AddGrey16BrushAtPos(width, height, x, y, map, radius, strength);
    // A panorama wraps horizontally, so copies one width to the left and right let a stroke near
    // one edge reach the other.
    if (panorama) {
        MP_AddGrey16BrushAtPos(width, height, x + float(width), y, map, radius, strength);
        MP_AddGrey16BrushAtPos(width, height, x - float(width), y, map, radius, strength);
    }
}

void GlobalBitmap(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height, float* level45,
                  float* level55)
{
    if (!image || !bitmap || width <= 0 || height <= 0) {
        WriteLevels(level45, level55, 0.0f, 1.0f);
        return;
    }
    const SWeights w = Weights14();
    std::vector<std::uint32_t> histogram(16384, 0);
    // The histogram comes from a grid of every sx-th column and sy-th row. For example, 1000
    // columns give sx = 2 and 500 samples; below 400, every column counts.
    const int sy = std::max(1, height / 400), sx = std::max(1, width / 400);
    std::uint32_t n = 0;
    for (int y = 0; y < height; y += sy)
        for (int x = 0; x < width; x += sx) {
            ++histogram[std::size_t(Bin(w, image + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3))];
            ++n;
        }
    const std::uint32_t t45 = n * 45 / 100, t55 = n * 55 / 100;
    float l45 = 0.0f, l55 = 1.0f;
    bool found45 = false, found55 = false;
    std::uint32_t c = histogram[0];
    // Records k when the running count through bin k + 1 first reaches the 45 or 55 % rank. A
    // level never found keeps 0 or 1, which MP_CalcDeGhostWeights treats as unusable.
    for (int k = 0; k < 16383; ++k) {
        const std::uint32_t next = c + histogram[std::size_t(k) + 1];
        if (!found45 && c < t45 && t45 <= next) {
            l45 = float(k) / 16383.0f;
            found45 = true;
        }
        if (!found55 && c < t55 && t55 <= next) {
            l55 = float(k) / 16383.0f;
            found55 = true;
        }
        c = next;
    }
    const int b45 = int(l45 * 16383.0f), b55 = int(l55 * 16383.0f);
    std::vector<std::uint8_t> classes(16384);
    // Bins above b55 are bright, bins below b45 dark, and the band between undecided. The lookup
    // then classes every pixel, not only the sampled ones.
    for (int b = 0; b < 16384; ++b)
        classes[std::size_t(b)] = b > b55 ? eBRIGHT : b < b45 ? eDARK : eUNDECIDED;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    for (std::size_t i = 0; i < pixels; ++i)
        bitmap[i] = classes[std::size_t(Bin(w, image + i * 3))];
    WriteLevels(level45, level55, l45, l55);
}

void LocalBitmap(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height, float* level45,
                 float* level55)
{
    // Local levels are always 0.45 and 0.55, so the level check in MP_CalcDeGhostWeights never
    // stops the local variant.
    WriteLevels(level45, level55, 0.45f, 0.55f);
    if (!image || !bitmap || width <= 0 || height <= 0)
        return;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    const int method = MP_UI_GetDeGhostLocalMethod();
    if (LocalHalfSize(method) == 0) {
        std::memset(bitmap, eUNDECIDED, pixels); // no measure: nothing can be told apart
        return;
    }
    const SWeights w = Weights14();
    // Measuring each pixel once into a plane avoids recomputing it in every window it falls in, up
    // to 85 times. Without the plane, the measure is computed on the fly and gives the same
    // classes.
    auto* plane = static_cast<std::uint16_t*>(MP_Alloc(pixels * sizeof(std::uint16_t)));
    if (plane) {
        for (std::size_t i = 0; i < pixels; ++i)
            plane[i] = std::uint16_t(LocalMeasure(method, w, image + i * 3));
        ClassLocal(method, width, height, bitmap,
                   [&](int x, int y) { return int(plane[std::size_t(y) * std::size_t(width) + std::size_t(x)]); });
        std::free(plane);
    } else {
        ClassLocal(method, width, height, bitmap, [&](int x, int y) {
            return LocalMeasure(method, w, image + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3);
        });
    }
}

} // namespace

void MP_CalcDeGhostReferenceMTB(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height,
                                float* level45, float* level55)
{
    MP_StandInCall("MP_CalcDeGhostReferenceMTB", 0);
    GlobalBitmap(image, bitmap, width, height, level45, level55);
}

void MP_CalcDeGhostReferenceMTBLocal(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height,
                                     float* level45, float* level55)
{
    MP_StandInCall("MP_CalcDeGhostReferenceMTBLocal", 0);
    LocalBitmap(image, bitmap, width, height, level45, level55);
}

int MP_CalcDeGhostWeights(int width, int height, int fullWidth, int fullHeight, const std::uint16_t* image,
                          const std::uint8_t* reference, std::int16_t* previewMap, std::int16_t* fullMap,
                          float strength)
{
    if (!image || !reference || width <= 0 || height <= 0)
        return MP_StandInCall("MP_CalcDeGhostWeights", 0);
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    auto* own = static_cast<std::uint8_t*>(MP_Alloc(pixels));
    if (!own)
        return MP_StandInCall("MP_CalcDeGhostWeights", -1);
    const int variant = MP_UI_GetDeGhostMTBVariant();
    float l45 = 0.0f, l55 = 1.0f;
    if (variant == 0)
        GlobalBitmap(image, own, width, height, &l45, &l55);
    else
        LocalBitmap(image, own, width, height, &l45, &l55);
    // Strength lowers the differing share a block needs: at strength 1 it is 0.08 for the global
    // bitmap and 0.12 for the local one.
    const float minError = (variant == 0 ? 0.14f : 0.18f) - 0.06f * strength;
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(l45), double(l55));
    // Levels near 0 or 1 mean the histogram is piled at one end. The call then returns 0 with no
    // stroke.
    if (l45 <= 0.02f || l45 >= 0.98f || l55 <= 0.02f || l55 >= 0.98f) {
        std::free(own);
        return MP_StandInCall("MP_CalcDeGhostWeights", 0);
    }
    // Without a usable preview scale (no series has set one) the sizes tell it.
    float p = MP_UI_GetPreviewScalingFactor();
    if (!(std::isfinite(p) && p > 0.0f && p <= 1.0f))
        p = fullWidth > 0 ? float(width) / float(fullWidth) : 1.0f;
    const bool panorama = MP_UI_GetPanoramaImage() == 1;
    const int* sizes = nullptr;
    // The block sizes follow the local method setting even when the global bitmap is used.
    const int sizeCount = BlockSizes(MP_UI_GetDeGhostLocalMethod(), sizes);
    int result = 0;
    for (int s = 0; s < sizeCount; ++s) {
        const int l = sizes[s];
        // The radius is 66 at l = 16, 66 x 0.5^0.8 = 37.9 at l = 8, and 7.2 at single pixels.
        const float radius = 66.0f * std::pow(float(l) * 0.0625f, 0.8f);
        for (int y0 = 0; y0 < height; y0 += l)
            for (int x0 = 0; x0 < width; x0 += l) {
                const int y1 = std::min(y0 + l, height), x1 = std::min(x0 + l, width);
                int n = 0, d = 0, u = 0;
                for (int y = y0; y < y1; ++y) {
                    const std::uint8_t* a = own + std::size_t(y) * std::size_t(width);
                    const std::uint8_t* r = reference + std::size_t(y) * std::size_t(width);
                    for (int x = x0; x < x1; ++x) {
                        ++n;
                        if (a[x] == eUNDECIDED || r[x] == eUNDECIDED)
                            ++u;
                        else if (a[x] != r[x])
                            ++d;
                    }
                }
                // A block strokes only when its differing share exceeds minError and fewer than 65
                // % of its pixels are undecided.
                if (n == 0 || !(float(d) / float(n) > minError) || !(float(u) / float(n) < 0.65f))
                    continue;
                result = 1;
                // Marking the block undecided keeps smaller blocks wholly inside it from stroking
                // again, because their undecided share is then 1.
                for (int y = y0; y < y1; ++y)
                    std::memset(own + std::size_t(y) * std::size_t(width) + std::size_t(x0), eUNDECIDED,
                                std::size_t(x1 - x0));
                const float share = float(d) / float(n);
                // The stroke is the negated fourth root of the share: a share of 0.0625 gives -0.5
                // x strength.
                const float stroke = -std::sqrt(std::sqrt(share)) * strength;
                const float cx = float(x0 + l / 2), cy = float(y0 + l / 2);
                Stroke(width, height, cx, cy, previewMap, radius, stroke, panorama);
                // The full-resolution map, when given, gets the same stroke with its position and
                // radius divided by p.
                if (fullMap && fullWidth > 0 && fullHeight > 0)
                    Stroke(fullWidth, fullHeight, cx / p, cy / p, fullMap, radius / p, stroke, panorama);
            }
    }
    std::free(own);
    // Returns 1 when any block stroked and 0 otherwise; -1 is returned above when the bitmap
    // buffer could not be had. Each result passes through MP_StandInCall.
    return MP_StandInCall("MP_CalcDeGhostWeights", result);
}
