// Abstract painting (colours flowing uphill along a brightness plane) and cubes (a honeycomb of
// shaded cubes cut from the cube sheet of texture slot 3).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/operators/artistic/MP_ArtisticThree.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_ArtisticThree;

namespace {

// A stored stack can hold any preview scale: keep the pass count finite.
constexpr int kMaxPointilizePasses = 2500;
// Index of the texture slot that holds the cube sheet.
constexpr int kCubeSlot = 3;

} // namespace

void MP_TaskPointilizeBrightnessRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int wr = static_cast<int>(tp.params->lumr * 16384.0f);
    const int wg = static_cast<int>(tp.params->lumg * 16384.0f);
    const int wb = static_cast<int>(tp.params->lumb * 16384.0f);
    const std::size_t w = static_cast<std::size_t>(j.width);
    // The plane field is const in the job block, but this pass is the one that writes it.
    std::uint16_t* plane = const_cast<std::uint16_t*>(j.brightness_plane);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = plane + w * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < w; ++x, s += 3) {
            const int R = s[0], G = s[1], B = s[2];
            const int mx = MP_max(R, MP_max(G, B)), mn = MP_min(R, MP_min(G, B));
            d[x] = static_cast<std::uint16_t>(((wr * R + wg * G + wb * B) >> 15) + ((mx - mn) >> 1));
        }
    }
}

// Moves each pixel towards its brightest neighbour. Its own colour is weighted by c = mix·256 and
// the neighbour's by 256 − c.
void MP_TaskPointilizeRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int W = j.width, H = j.height;
    const std::size_t w = static_cast<std::size_t>(W);
    const int c = static_cast<int>(j.mix * 256.0f), oc = 256 - c;
    const std::uint16_t* P = j.brightness_plane;
    // Neighbour offsets in the order of the visit; the first strictly brighter one wins ties.
    const std::ptrdiff_t sw = static_cast<std::ptrdiff_t>(w);
    const std::ptrdiff_t off[8] = {-sw - 1, -sw, -sw + 1, -1, 1, sw - 1, sw, sw + 1};
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = w * static_cast<std::size_t>(y);
        const std::uint16_t* s = j.src + 3 * row;
        std::uint16_t* d = j.dst + 3 * row;
        // The border rows and columns are copied unchanged, so the eight offsets never read
        // outside the plane or the image.
        if (y == 0 || y == H - 1) {
            std::memcpy(d, s, 6 * w);
            continue;
        }
        for (int x = 0; x < W; ++x) {
            const std::uint16_t* o = s + 3 * x;
            std::uint16_t* out = d + 3 * x;
            if (x == 0 || x == W - 1) {
                out[0] = o[0];
                out[1] = o[1];
                out[2] = o[2];
                continue;
            }
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(row) + x;
            // If no neighbour is strictly brighter, chosen stays 0. The blend then gives (256·o)
            // >> 8 = o, so the pixel keeps its own colour.
            int best = P[at];
            std::ptrdiff_t chosen = 0;
            for (std::ptrdiff_t k : off)
                if (P[at + k] > best) {
                    best = P[at + k];
                    chosen = k;
                }
            const std::uint16_t* n = o + 3 * chosen;
            // With mix 0.5, c = 128 and the output is the plain average of the pixel and its
            // chosen neighbour.
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = static_cast<std::uint16_t>((c * o[ch] + oc * n[ch]) >> 8);
        }
    }
}

// Null or empty input returns MP_SUCCESS without writing anything.
int MP_calcPixelPointilize(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float psf = params->previewscalingfactor;
    // Passes are psf²·f·49 + 1, truncated and clamped to 1..2500. For example, psf 1 and f 0.5
    // give 25.5, which becomes 25 passes.
    const int passes = MP_TruncToInt(psf * psf * (MP_ArtFraction(params, 0) * 49.0f) + 1.0f, 1, kMaxPointilizePasses);
    const float mix = MP_pow(MP_ArtFraction(params, 1), 0.9f) * 0.98f;
    const std::size_t pixels = MP_ArtPixels(width, height);
    auto* plane = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2u));
    auto* A = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6u));
    auto* B = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6u));
    if (!plane || !A || !B) {
        MP_Free(plane);
        std::free(A);
        std::free(B);
        return MP_OUTOFMEMORY;
    }
    MP_JobBlock& j = g_ArtJob;
    MP_ArtFillFrame(width, height, params, 2);
    j.mix = mix;
    j.src = src;
    j.brightness_plane = plane;
    // The brightness plane is built once from the source and blurred in place. Every later pass
    // climbs this same plane.
    MP_ArtRunSingle(MP_TaskPointilizeBrightnessRow, height);
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, plane, plane, 2, 2);
    const std::uint16_t* in = src;
    std::uint16_t* out = B;
    // The passes ping-pong between the buffers: pass 0 writes B, pass 1 writes A, and so on. Only
    // pass 0 reads the source, and after the loop out holds the last result.
    for (int i = 0; i < passes; ++i) {
        out = (i & 1) ? A : B;
        j.src = in;
        j.dst = out;
        MP_ArtRunSingle(MP_TaskPointilizeRow, height);
        in = out;
        // Progress is reported every eighth pass and fills 90 % of the range; the final call
        // reports completion.
        if (i % 8 == 0)
            MP_ArtProgress(static_cast<float>(i + 1) * 0.9f / static_cast<float>(passes));
    }
    MP_MT_PrepareGeometrySets(width, height, 3, params);
    // On a stop the destination is left untouched, but the buffers are still freed and MP_SUCCESS
    // is returned.
    if (!MP_UI_GetAbort()) {
        if (MP_ArtNeedsFinish(params, 2)) {
            j.src = src;
            j.aux = out;
            j.dst = dst;
            MP_ArtRunSingle(MP_TaskLayerBlendGeo3, height);
        } else {
            std::memcpy(dst, out, pixels * 6u);
        }
    }
    MP_ArtProgress(1.0f);
    MP_Free(plane);
    std::free(A);
    std::free(B);
    return MP_SUCCESS;
}

namespace {

// The channel mean indexes MP_WorkTable, which MP_calcPixelCubify fills through
// MP_TaskSplineFloatLUTRow3 before any row worker runs.
inline float cubifyMask(const std::uint16_t* s)
{
    const int i = MP_TruncToInt(static_cast<float>(s[1] + s[0] + s[2]) * 0.33333f, 0, 65535);
    return MP_WorkTable[i];
}

inline float cubifyChannel(std::uint16_t e, std::uint16_t s, float u)
{
    const float v = (static_cast<float>(e) * u + (1.0f - u) * static_cast<float>(s)) * MP_INV65535;
    return v < 1.0f ? v : 1.0f;
}

} // namespace

void MP_TaskCubifyRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = 3 * w * static_cast<std::size_t>(y);
        const std::uint16_t* s = j.src + row;
        const std::uint16_t* e = j.aux + row;
        std::uint16_t* d = j.dst + row;
        for (std::size_t x = 0; x < w; ++x, s += 3, e += 3, d += 3) {
            const float u = cubifyMask(s);
            const MP_float3 v{cubifyChannel(e[0], s[0], u), cubifyChannel(e[1], s[1], u), cubifyChannel(e[2], s[2], u)};
            MP_ArtStore(d, v);
        }
    }
}

// Computes the same per-pixel value as MP_TaskCubifyRow, but hands it to MP_FinishRows, which
// finishes each pixel with the layer settings.
void MP_TaskCubifyBlendRow(TaskFuncParams tp)
{
    const std::uint16_t* aux = static_cast<const MP_JobBlock*>(tp.job)->aux;
    const std::uint16_t* src = static_cast<const MP_JobBlock*>(tp.job)->src;
    MP_Artistic::MP_FinishRows(tp, 5, [aux, src](int, int, std::size_t at, const MP_float3&) {
        const std::uint16_t* s = src + 3 * at;
        const std::uint16_t* e = aux + 3 * at;
        const float u = cubifyMask(s);
        return MP_float3{cubifyChannel(e[0], s[0], u), cubifyChannel(e[1], s[1], u), cubifyChannel(e[2], s[2], u)};
    });
}

int MP_calcPixelCubify(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The cube size s runs from 1 to 8 and g from 0 to 8. For example, s = 3 and g = 2 give q = 9:
    // tiles read 18 × 18 texels from the sheet rows starting at 128.
    const int s = static_cast<int>(MP_ArtFraction(params, 0) * 7.0f + 1.0f);
    const float T = MP_ArtFraction(params, 1);
    const int g = static_cast<int>(MP_ArtFraction(params, 2) * 8.0f + 0.05f);
    const int q = g + 2 * s + 1;
    // The cube of size s sits in the band of rows from 64 (s - 1); a tile reads 2q x 2q texels.
    const TextureSlot slot = MP_GetTextureSlot(kCubeSlot);
    // A missing sheet, a wrong pixel size or a sheet too small for a 2q × 2q tile in band s makes
    // the call return MP_OUTOFMEMORY.
    if (!slot.pixels || slot.bytesPerPixel != 6 || slot.width < 2 * q || slot.height < 64 * (s - 1) + 2 * q)
        return MP_OUTOFMEMORY;
    const std::size_t pixels = MP_ArtPixels(width, height);
    auto* E = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6u));
    if (!E)
        return MP_OUTOFMEMORY;
    const auto* tex = reinterpret_cast<const std::uint16_t*>(slot.pixels);
    const std::size_t tw = static_cast<std::size_t>(slot.width);
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    MP_ArtRunTable(MP_TaskSplineFloatLUTRow3, params, MP_UI_GetThreadCount());
    // Pixels that no cube texel covers stay black in E.
    std::memset(E, 0, pixels * 6u);
    const std::size_t w = static_cast<std::size_t>(width);
    const int band = 64 * (s - 1);
    const float scale = 1.5f / 65535.0f;
    int r = 0;
    // Tile rows are 2q − s apart and odd rows are shifted by q, which interlocks the cubes. The
    // loop starts at −2q so that partial tiles also cover the edges. With q = 9 and s = 3, rows
    // are 15 pixels apart.
    for (int Y = -2 * q; Y < height + 2 * q; Y += 2 * q - s, ++r) {
        const int shift = (r & 1) ? q : 0;
        const int y0 = MP_max(0, Y - q), y1 = MP_min(height, Y + q);
        for (int X = shift - 2 * q; X < width + 2 * q + shift; X += 2 * q) {
            const int x0 = MP_max(0, X - q), x1 = MP_min(width, X + q);
            if (y0 >= y1 || x0 >= x1)
                continue;
            auto texel = [&](int x, int y) {
                // Maps an image pixel to the sheet position relative to the tile centre (X, Y):
                // column x − X + q and row band + y − Y + q, both within the 2q-wide tile.
                return tex + 3 * (tw * static_cast<std::size_t>(band + y - Y + q) + static_cast<std::size_t>(x - X + q));
            };
            long long sum[3] = {0, 0, 0};
            long long n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    // Texels whose red word is 0 lie outside the cube. The tile mean counts only
                    // the pixels the cube covers.
                    if (texel(x, y)[0] == 0)
                        continue;
                    const std::uint16_t* p = src + 3 * (w * static_cast<std::size_t>(y) + static_cast<std::size_t>(x));
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                    ++n;
                }
            if (n == 0)
                continue;
            const float a[3] = {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
                                static_cast<float>(sum[2] / n)};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const std::uint16_t* t = texel(x, y);
                    if (t[0] == 0)
                        continue;
                    const std::size_t at = 3 * (w * static_cast<std::size_t>(y) + static_cast<std::size_t>(x));
                    for (int ch = 0; ch < 3; ++ch) {
                        // T sets the share of the pixel's own colour against the tile mean. The
                        // texel scales the result, with 43690 giving a factor of 1. Overlapping
                        // tiles overwrite earlier ones.
                        const float v = (static_cast<float>(src[at + ch]) * T + (1.0f - T) * a[ch])
                                        * (static_cast<float>(t[ch]) * scale);
                        E[at + ch] = MP_ClampU16(v);
                    }
                }
        }
    }
    MP_JobBlock& j = g_ArtJob;
    MP_ArtFillFrame(width, height, params, 4);
    j.src = src;
    j.dst = dst;
    j.aux = E;
    // Runs the blending worker only when the layer settings need a finishing pass.
    MP_ArtRunGroups(MP_ArtNeedsFinish(params, 4) ? MP_TaskCubifyBlendRow : MP_TaskCubifyRow, height, 1, 8);
    return MP_SUCCESS;
}
