// Photo mosaics: every cell of the picture replaced by the most similar tile of a library built
// from the picture's own crops (FotoMosaik) or from a sheet of 6 x 6 theme pictures (ThemeMosaik),
// optionally toned towards the cell's average colour.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Resample.h"
#include "engine/operators/artistic/MP_ArtisticThree.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

using MP_Operators::MP_JobBlock;
using namespace MP_ArtisticThree;

namespace {

// The five tone exponents. Every library tile is written once per exponent, in this order; for
// example 0.25 lifts a mid value and 4 darks it. toneTable finds a curve by exact equality with
// these values.
constexpr float kExponents[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
// FotoMosaik library capacity in tiles. At most 10 x 10 crops times 5 exponents times 4
// orientations, which is 2000 tiles, so the largest grid fits.
constexpr int kFotoLibrary = 2020;
// ThemeMosaik library capacity: 6 x 6 pictures times 5 exponents is exactly 180 tiles, with no
// orientations.
constexpr int kThemeLibrary = 180;
// Base texture slot; the theme slider adds 0, 1 or 2 to it.
constexpr int kThemeSlot = 540;

// The five tone curves as 16-bit tables, built once: a tile value is a lookup, not a power.
const std::uint16_t* toneTable(float e)
{
    // Built on the first call only (a function-local static), so later calls just search for the
    // exponent. The block is 5 x 65536 entries, and curve k starts at offset 65536 x k.
    static const std::vector<std::uint16_t> tables = [] {
        std::vector<std::uint16_t> t(5 * 65536);
        for (int k = 0; k < 5; ++k)
            for (int v = 0; v < 65536; ++v)
                t[65536 * k + v] = MP_ClampU16(powf(static_cast<float>(v) * MP_INV65535, kExponents[k]) * 65535.0f);
        return t;
    }();
    // Any exponent not in kExponents gets nullptr, and tileVariant then computes powf per channel.
    for (int k = 0; k < 5; ++k)
        if (e == kExponents[k])
            return tables.data() + 65536 * k;
    return nullptr;
}

// Writes a tile of the exponent e in row-major order with three interleaved channels; `at` maps
// each destination (x, y) to the source pixel index, which decides the orientation.
template <class Source>
void tileVariant(int tw, int th, const std::uint16_t* src, std::uint16_t* dst, float e, Source at)
{
    const std::uint16_t* table = toneTable(e);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const std::uint16_t* s = src + 3 * at(x, y);
            std::uint16_t* d = dst + 3 * (static_cast<std::size_t>(y) * tw + x);
            // A table lookup per channel when e is one of the five curves, otherwise the same
            // formula computed directly.
            for (int c = 0; c < 3; ++c)
                d[c] = table ? table[s[c]] : MP_ClampU16(powf(static_cast<float>(s[c]) * MP_INV65535, e) * 65535.0f);
        }
}

} // namespace

void MP_MosaicTileGamma(int tw, int th, const std::uint16_t* src, std::uint16_t* dst, float e)
{
    // Identity mapping: the pixel keeps its place.
    tileVariant(tw, th, src, dst, e, [tw](int x, int y) { return static_cast<std::size_t>(y) * tw + x; });
}

void MP_MosaicTileFlipV(int tw, int th, const std::uint16_t* src, std::uint16_t* dst, float e)
{
    // Rows taken bottom-up: with th = 5, destination row 0 reads source row 4.
    tileVariant(tw, th, src, dst, e, [tw, th](int x, int y) { return static_cast<std::size_t>(th - 1 - y) * tw + x; });
}

void MP_MosaicTileFlipH(int tw, int th, const std::uint16_t* src, std::uint16_t* dst, float e)
{
    // Columns taken right to left within the same row.
    tileVariant(tw, th, src, dst, e, [tw](int x, int y) { return static_cast<std::size_t>(y) * tw + (tw - 1 - x); });
}

void MP_MosaicTileRotate180(int tw, int th, const std::uint16_t* src, std::uint16_t* dst, float e)
{
    // Both axes reversed, which is a half turn.
    tileVariant(tw, th, src, dst, e,
                [tw, th](int x, int y) { return static_cast<std::size_t>(th - 1 - y) * tw + (tw - 1 - x); });
}

// Resamples one crop into scratchTile, then writes 5 tiles (or 20 with orientations) at indices
// first, first+1, and so on. The library must have room for them. The return value is the first
// unused index, so the calls can be chained.
int MP_MosaicAddCropTiles(int first, int tw, int th, int imageWidth, int imageHeight, float x0, float y0, float x1,
                          float y1, int stride, const std::uint16_t* src, std::uint16_t* scratchTile,
                          std::uint16_t* library, bool orientations)
{
    const float iw = static_cast<float>(imageWidth), ih = static_cast<float>(imageHeight);
    // The crop fractions become pixel coordinates: x0 = 0.1 on a 1000-pixel-wide image starts at
    // 100.
    MP_MT_ResampleRGB16(static_cast<float>(tw), static_cast<float>(th), static_cast<float>(tw), iw, ih, x0 * iw,
                        y0 * ih, x1 * iw, y1 * ih, src, scratchTile);
    // Tile t begins t x stride elements into the library.
    auto tile = [&](int t) { return library + static_cast<std::size_t>(t) * static_cast<std::size_t>(stride); };
    int next = first;
    // Per exponent, the upright tile comes first and then its three turned copies. With
    // orientations, exponent k therefore occupies indices first + 4k through first + 4k + 3.
    for (float e : kExponents) {
        MP_MosaicTileGamma(tw, th, scratchTile, tile(next++), e);
        if (orientations) {
            MP_MosaicTileFlipV(tw, th, scratchTile, tile(next++), e);
            MP_MosaicTileFlipH(tw, th, scratchTile, tile(next++), e);
            MP_MosaicTileRotate180(tw, th, scratchTile, tile(next++), e);
        }
    }
    return next;
}

// One task covers one row of cells starting at tp.y0. For each cell it finds the library tile with
// the smallest summed absolute difference, then writes that tile mixed with a copy toned towards
// the cell's average colour.
void MP_TaskMosaicRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int W = j.width, H = j.height, tw = j.tile_width, th = j.tile_height;
    const int y0 = tp.y0;
    // The last cell row may be cut short: H = 100, th = 30, y0 = 90 gives 10 rows.
    const int rows = MP_min(th, H - y0);
    const std::size_t w = static_cast<std::size_t>(W);
    const float k = 1.0f - j.strength;
    for (int x0 = 0; x0 < W; x0 += tw) {
        // The last cell in a row is narrowed the same way.
        const int cw = MP_min(tw, W - x0);
        // The closest tile; a tile is dropped as soon as its running sum reaches the best one.
        long long best = INT_MAX;
        // Stays 0 when the library is empty or every tile reaches the start value.
        int chosen = 0;
        for (int t = 0; t < j.library_size; ++t) {
            const std::uint16_t* T = j.aux + static_cast<std::size_t>(t) * static_cast<std::size_t>(j.tile_stride);
            long long D = 0;
            bool dropped = false;
            for (int r = 0; r < rows; ++r) {
                const std::uint16_t* s = j.src + 3 * (w * static_cast<std::size_t>(y0 + r) + static_cast<std::size_t>(x0));
                // Only the top-left rows x cw part of a tile is compared with a cut-short cell.
                const std::uint16_t* q = T + 3 * static_cast<std::size_t>(r) * tw;
                long long sum = 0;
                for (int i = 0; i < 3 * cw; ++i)
                    sum += std::abs(static_cast<int>(s[i]) - static_cast<int>(q[i]));
                // Each row's sum is divided by 256 with truncation before it is added: a row sum
                // of 1000 adds 3.
                D += sum >> 8;
                // Checked after every row, so a poor tile stops early.
                if (D >= best) {
                    dropped = true;
                    break;
                }
            }
            // Reaching here without a drop means D < best.
            if (!dropped) {
                best = D;
                chosen = t;
            }
        }
        // Per-channel sum over the cell, used for its average colour.
        long long sum[3] = {0, 0, 0};
        for (int r = 0; r < rows; ++r) {
            const std::uint16_t* s = j.src + 3 * (w * static_cast<std::size_t>(y0 + r) + static_cast<std::size_t>(x0));
            for (int i = 0; i < cw; ++i, s += 3) {
                sum[0] += s[0];
                sum[1] += s[1];
                sum[2] += s[2];
            }
        }
        // MP_max guards the division against an empty cell.
        const float count = static_cast<float>(MP_max(1, rows * cw));
        const float a[3] = {truncf(static_cast<float>(sum[0]) / count), truncf(static_cast<float>(sum[1]) / count),
                            truncf(static_cast<float>(sum[2]) / count)};
        // Mean brightness of the cell average on a 0..1 scale, floored at 0.001 so the division
        // below stays finite.
        const float L = MP_fmax(0.001f, ((a[0] + a[1] + a[2]) / 3.0f) * MP_INV65535);
        const std::uint16_t* T = j.aux + static_cast<std::size_t>(chosen) * static_cast<std::size_t>(j.tile_stride);
        for (int r = 0; r < rows; ++r) {
            std::uint16_t* d = j.dst + 3 * (w * static_cast<std::size_t>(y0 + r) + static_cast<std::size_t>(x0));
            const std::uint16_t* q = T + 3 * static_cast<std::size_t>(r) * tw;
            for (int i = 0; i < cw; ++i, d += 3, q += 3) {
                // The tile pixel's own brightness on the same 0..1 scale.
                const float b = (static_cast<float>(q[0] + q[1] + q[2]) / 3.0f) * MP_INV65535;
                for (int c = 0; c < 3; ++c)
                    d[c] = MP_ClampU16(static_cast<float>(q[c]) * k + MP_fmin(65535.0f, a[c] * b / L) * j.strength);
            }
        }
    }
}

namespace {

// Tile size from the scale s; every cell row one task, W tasks between waits; then the finish.
void mosaicPass(int width, int height, const std::uint16_t* src, std::uint16_t* dst, std::uint16_t* mosaic,
                const std::uint16_t* library, int librarySize, MP_Params* params)
{
    // Writes the shared job block read by MP_TaskMosaicRow. Size, tile and strength fields must
    // already be set by tileSize.
    MP_JobBlock& j = g_ArtJob;
    j.src = src;
    j.dst = mosaic;
    j.aux = library;
    j.library_size = librarySize;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    const int workers = MP_UI_GetThreadCount();
    int pending = 0, lastTop = 0;
    // One task per cell row, stepping by the tile height.
    for (int y0 = 0; y0 < height; y0 += j.tile_height) {
        tp.y0 = y0;
        tp.y1 = MP_min(height, y0 + j.tile_height);
        MP_MT_StartTask(MP_TaskMosaicRow, &tp);
        lastTop = y0;
        // Waits after every worker-count tasks. Progress is the top of the last started row:
        // height 1000, tile 20 and 8 workers give 140 / 1000 = 0.14 at the first wait.
        if (++pending == workers) {
            MP_MT_WaitForTasks();
            pending = 0;
            MP_ArtProgress(static_cast<float>(lastTop) / static_cast<float>(height));
        }
    }
    // Collects the tasks left over from the last incomplete group.
    if (pending > 0)
        MP_MT_WaitForTasks();
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    if (!MP_UI_GetAbort()) {
        // Layer row 3 decides the path. Blending reads the source and the mosaic and writes dst;
        // otherwise the mosaic is copied directly at 6 bytes (three 16-bit channels) per pixel.
        if (MP_ArtNeedsFinish(params, 3)) {
            j.src = src;
            j.aux = mosaic;
            j.dst = dst;
            MP_ArtRunGroups(MP_TaskLayerBlendGeo4, height, 1, 0);
        } else {
            std::memcpy(dst, mosaic, MP_ArtPixels(width, height) * 6u);
        }
    }
    // Reported as complete even after an abort.
    MP_ArtProgress(1.0f);
}

// Sets the frame from layer row 3 and the strength from row 2. Tile sides are s times each image
// side with a minimum of 5 pixels: width 4000 with s = 0.03 gives 120. The stride counts 16-bit
// values: three per pixel.
void tileSize(int width, int height, float s, MP_Params* params)
{
    MP_JobBlock& j = g_ArtJob;
    MP_ArtFillFrame(width, height, params, 3);
    j.strength = MP_ArtFraction(params, 2);
    j.tile_width = MP_max(5, static_cast<int>(static_cast<float>(width) * s));
    j.tile_height = MP_max(5, static_cast<int>(static_cast<float>(height) * s));
    j.tile_stride = j.tile_width * j.tile_height * 3;
}

} // namespace

// Row 0 sets the tile scale and row 1 the crop grid. Invalid arguments return MP_SUCCESS without
// touching dst.
int MP_calcPixelFotoMosaik(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Fraction 0 gives s = 0.03 and fraction 1 gives s = 0.008, so a higher slider means smaller
    // tiles.
    const float s = (1.0f - MP_ArtFraction(params, 0)) * 0.022f + 0.008f;
    // Grid side from 1 to 10: fraction 0 gives int(1.009) = 1, and fraction 1 gives int(10.009) =
    // 10.
    const int n = MP_clampInt(static_cast<int>((MP_ArtFraction(params, 1) + 0.001f) * 9.0f + 1.0f), 1, 10);
    tileSize(width, height, s, params);
    const MP_JobBlock& j = g_ArtJob;
    const std::size_t stride = static_cast<std::size_t>(j.tile_stride);
    // Each buffer is requested only when the one before it succeeded. One failure releases the
    // others and returns MP_OUTOFMEMORY.
    auto* mosaic = static_cast<std::uint16_t*>(MP_AllocImageMemory(MP_ArtPixels(width, height) * 6u));
    auto* library = mosaic ? static_cast<std::uint16_t*>(MP_Alloc(kFotoLibrary * stride * 2u)) : nullptr;
    auto* tile = library ? static_cast<std::uint16_t*>(MP_Alloc(stride * 2u)) : nullptr;
    if (!tile) {
        std::free(mosaic);
        MP_Free(library);
        return MP_OUTOFMEMORY;
    }
    int next = 0;
    const float fn = static_cast<float>(n);
    // An n x n grid of crops, each 1/n of the image per side. Every crop adds 20 tiles, and the
    // final index becomes the library size.
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < n; ++c)
            next = MP_MosaicAddCropTiles(next, j.tile_width, j.tile_height, width, height, static_cast<float>(c) / fn,
                                         static_cast<float>(i) / fn, static_cast<float>(c + 1) / fn,
                                         static_cast<float>(i + 1) / fn, j.tile_stride, src, tile, library, true);
    mosaicPass(width, height, src, dst, mosaic, library, next, params);
    std::free(mosaic);
    MP_Free(library);
    MP_Free(tile);
    return MP_SUCCESS;
}

// Row 0 picks one of three texture slots and row 1 the tile scale. The sheet is cut into 6 x 6
// equal pictures.
int MP_calcPixelThemeMosaik(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const TextureSlot slot = MP_GetTextureSlot(static_cast<int>(MP_ArtFraction(params, 0) * 2.0f + 0.05f) + kThemeSlot);
    // A 1200 x 900 sheet gives 200 x 150 pictures; any remainder columns or rows are ignored.
    const int pw = slot.width / 6, ph = slot.height / 6;
    // A missing sheet, one without 6 bytes per pixel, or one smaller than 6 pixels per side
    // returns MP_OUTOFMEMORY.
    if (!slot.pixels || slot.bytesPerPixel != 6 || pw < 1 || ph < 1)
        return MP_OUTOFMEMORY;
    // Tile scale runs from 0.03 at fraction 0 down to 0.004 at fraction 1.
    const float s = (1.0f - MP_ArtFraction(params, 1)) * 0.026f + 0.004f;
    tileSize(width, height, s, params);
    const MP_JobBlock& j = g_ArtJob;
    const std::size_t stride = static_cast<std::size_t>(j.tile_stride);
    auto* mosaic = static_cast<std::uint16_t*>(MP_AllocImageMemory(MP_ArtPixels(width, height) * 6u));
    auto* library = mosaic ? static_cast<std::uint16_t*>(MP_Alloc(kThemeLibrary * stride * 2u)) : nullptr;
    auto* picture = library ? static_cast<std::uint16_t*>(MP_Alloc(MP_ArtPixels(pw, ph) * 6u)) : nullptr;
    auto* tile = picture ? static_cast<std::uint16_t*>(MP_Alloc(stride * 2u)) : nullptr;
    if (!tile) {
        std::free(mosaic);
        MP_Free(library);
        MP_Free(picture);
        return MP_OUTOFMEMORY;
    }
    const auto* tex = reinterpret_cast<const std::uint16_t*>(slot.pixels);
    // Texture row length in 16-bit values.
    const std::size_t texRow = 3 * static_cast<std::size_t>(slot.width);
    int next = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // Copies picture (r, c) row by row into a contiguous buffer: pw pixels are 6 x pw
            // bytes.
            for (int y = 0; y < ph; ++y)
                std::memcpy(picture + 3 * static_cast<std::size_t>(y) * pw,
                            tex + texRow * static_cast<std::size_t>(r * ph + y) + 3 * static_cast<std::size_t>(c * pw),
                            6 * static_cast<std::size_t>(pw));
            // The whole picture is resampled to one tile, with no cropping.
            MP_MT_ResampleRGB16(static_cast<float>(j.tile_width), static_cast<float>(j.tile_height),
                                static_cast<float>(j.tile_width), static_cast<float>(pw), static_cast<float>(ph), 0.0f,
                                0.0f, static_cast<float>(pw), static_cast<float>(ph), picture, tile);
            // Five tone variants without turned copies: 36 x 5 fills all 180 slots.
            for (float e : kExponents)
                MP_MosaicTileGamma(j.tile_width, j.tile_height, tile,
                                   library + static_cast<std::size_t>(next++) * stride, e);
        }
    mosaicPass(width, height, src, dst, mosaic, library, next, params);
    std::free(mosaic);
    MP_Free(library);
    MP_Free(picture);
    MP_Free(tile);
    return MP_SUCCESS;
}
