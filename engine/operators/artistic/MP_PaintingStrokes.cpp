// Brush strokes and watercolour strokes: layers of stroke pictures from the texture slots,
// placed on a jittered grid from one seeded random sequence. Every band walks the whole grid and
// paints only its own rows; a stroke's colour comes from the unchanged source over its whole
// rectangle, so a stroke crossing bands has one colour.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_Painting.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace MP_Painting;

namespace {

struct StrokeJob {
    int width = 0, height = 0;
    // c is half a stroke's side in pixels, so a stroke covers up to 2c by 2c; step is the grid
    // spacing between stroke centres before jitter.
    int c = 1, step = 2;
    const std::uint16_t* sample = nullptr;  // the operator's source
    std::uint16_t* canvas = nullptr;
    const std::uint16_t* tex = nullptr;
    int tw = 0, th = 0;
    // Points at the 65536-entry jitter table, refilled for every layer; x jitter reads entry i and
    // y jitter reads entry 65535 - i, so one hash gives two different offsets.
    const int* table = nullptr;
    // Weight of the stroke's mean colour against the canvas, out of 16384: 16384 paints the mean
    // colour, 0 keeps the canvas under the stroke.
    int J = 0;
    const std::uint16_t* mask = nullptr;  // watercolour gate
    // Mask window for gated strokes: a grid point paints only when lo <= mask < hi; lo may be
    // negative and hi above 65535.
    int lo = 0, hi = 0;
    int* offsets = nullptr;  // per band: width column entries, then height row entries
};

// Keeps 2c and the grid walk in int range for textures of any size.
constexpr int kMaxStrokeHalf = 1 << 20;

// One job and one jitter table are shared by all band tasks; the drivers rewrite both between
// layers, which is why runLayer waits for its tasks.
StrokeJob g_Stroke;
int g_StrokeTable[65536];

// Paints the current layer's strokes that touch rows [tp.y0, tp.y1); gated adds the mask test for
// watercolour.
void strokeRows(const TaskFuncParams& tp, bool gated)
{
    const StrokeJob& j = g_Stroke;
    const int W = j.width, H = j.height, c = j.c, s = j.step;
    // Each band owns W + H ints of scratch at band * (W + H), so concurrent bands never share
    // texture-coordinate tables.
    int* colOff = j.offsets + static_cast<std::size_t>(tp.band) * (static_cast<std::size_t>(W) + H);
    int* rowOff = colOff + W;
    const float inv2c = 1.0f / static_cast<float>(2 * c);
    const float sx = static_cast<float>(j.tw) * inv2c, sy = static_cast<float>(j.th) * inv2c;
    // Starting at -c and running to c past the far edge lets strokes centred just outside the
    // frame still reach its borders.
    for (int t = -c; t < H + c; t += s) {
        for (int u = -c; u < W + c; u += s) {
            // Hashes the grid point into a table index, so the same (u, t) always gives the same
            // jitter and every band places a stroke identically; masking with 0xffff keeps
            // negative sums in 0..65535 as well.
            float a = static_cast<float>(u) * 0.14159261f;
            a = a * 17.0f;
            float b = static_cast<float>(t) * 0.71281826f;
            b = b * 31.0f;
            const int i = static_cast<int>(a + b) & 0xffff;
            const int yc = t + j.table[65535 - i], xc = u + j.table[i];
            // Inclusive rectangle clipped to the frame; r0 > r1 or c0 > c1 means it lies wholly
            // outside.
            const int r0 = MP_max(0, yc - c), r1 = MP_min(H, yc + c) - 1;
            const int c0 = MP_max(0, xc - c), c1 = MP_min(W, xc + c) - 1;
            // Strokes missing this band's rows are skipped, but a band still paints strokes
            // centred in another band.
            if (r1 < tp.y0 || r0 >= tp.y1 || r0 > r1 || c0 > c1)
                continue;
            if (gated) {
                // The mask is read at the unjittered grid point, clamped into the frame because
                // grid points run past the edges.
                const int my = MP_clampInt(t, 0, H - 1), mx = MP_clampInt(u, 0, W - 1);
                const int m = j.mask[static_cast<std::size_t>(my) * W + mx];
                if (m < j.lo || m >= j.hi)
                    continue;
            }
            // Scales 2c pixels onto the texture width: for c = 10 and tw = 100, the pixel 5
            // columns right of the stroke's left edge reads texture column int(5 * 5) = 25; MP_min
            // keeps the last column in range.
            for (int k = c0; k <= c1; ++k)
                colOff[k] = MP_min(j.tw - 1, static_cast<int>(static_cast<float>(k - (xc - c)) * sx));
            // Rows outside the band are mapped too, because the colour average below reads the
            // whole rectangle.
            for (int r = r0; r <= r1; ++r)
                rowOff[r] = MP_min(j.th - 1, static_cast<int>(static_cast<float>(r - (yc - c)) * sy));
            long long sum[3] = {0, 0, 0};
            long long n = 0;
            for (int r = r0; r <= r1; ++r) {
                const std::uint16_t* trow = j.tex + 3 * static_cast<std::size_t>(rowOff[r]) * j.tw;
                const std::uint16_t* srow = j.sample + 3 * static_cast<std::size_t>(r) * W;
                for (int k = c0; k <= c1; ++k) {
                    // The high byte of the texture's middle channel is the stroke's coverage;
                    // below 4 the pixel counts as outside the stroke, for both averaging and
                    // painting.
                    if ((trow[3 * colOff[k] + 1] >> 8) < 4)
                        continue;
                    const std::uint16_t* p = srow + 3 * k;
                    // Summing values shifted down by 3 keeps the mean in 0..8191, so 8 * col * J
                    // stays below 2^31 (8 * 8191 * 16384 is about 1.07e9).
                    sum[0] += p[0] >> 3;
                    sum[1] += p[1] >> 3;
                    sum[2] += p[2] >> 3;
                    ++n;
                }
            }
            // No covered pixel in the clipped rectangle: nothing to paint and no division by zero.
            if (n == 0)
                continue;
            const int col[3] = {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n),
                                static_cast<int>(sum[2] / n)};
            const int J = j.J;
            // Only this band's rows are written, so bands never write the same pixel.
            for (int r = MP_max(r0, tp.y0); r <= MP_min(r1, tp.y1 - 1); ++r) {
                const std::uint16_t* trow = j.tex + 3 * static_cast<std::size_t>(rowOff[r]) * j.tw;
                std::uint16_t* drow = j.canvas + 3 * static_cast<std::size_t>(r) * W;
                for (int k = c0; k <= c1; ++k) {
                    const int K = trow[3 * colOff[k] + 1] >> 8;
                    if (K < 4)
                        continue;
                    std::uint16_t* d = drow + 3 * k;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int v = d[ch];
                        // mix blends the restored mean (8 * col) with the canvas by J / 16384; the
                        // next line lays mix over the canvas with coverage K / 256, so K = 128
                        // moves a pixel halfway to mix.
                        const int mix = (8 * col[ch] * J + v * (16384 - J)) >> 14;
                        d[ch] = static_cast<std::uint16_t>((v * (256 - K) + K * mix) >> 8);
                    }
                }
            }
        }
    }
}

// A 16-bit RGB picture in the slot, else null.
const std::uint16_t* strokeTexture(int slot, int* tw, int* th)
{
    const TextureSlot t = MP_GetTextureSlot(slot);
    if (!t.pixels || t.width <= 0 || t.height <= 0 || t.bytesPerPixel != 6)
        return nullptr;
    *tw = t.width;
    *th = t.height;
    return reinterpret_cast<const std::uint16_t*>(t.pixels);
}

// Restarts from a fixed seed and reseeds from the sequence's own output n = fraction * 1000 times,
// so the same fraction always gives the same strokes; 0.25 gives 250 reseeds, 0 the plain seeded
// sequence.
void seedSequence(float reseedFraction)
{
    MP_SetRandomSeed(0x12345678);
    const int n = static_cast<int>(MP_clamp01(reseedFraction) * 1000.0f);
    for (int i = 0; i < n; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
}

// One layer in as many bands as workers, then a wait.
void runLayer(MP_TaskFunc fn, int bands)
{
    TaskFuncParams tp{};
    tp.x1 = g_Stroke.width;
    tp.bands = bands;
    // Band 0 starts at row 0 and every other band where the previous one ends; bands with no rows
    // start no task.
    for (int b = 0; b < bands; ++b) {
        tp.y0 = b == 0 ? 0 : MP_SinglePassBandEnd(g_Stroke.height, bands, b);
        tp.y1 = MP_SinglePassBandEnd(g_Stroke.height, bands, b + 1);
        tp.band = b;
        if (tp.y1 > tp.y0)
            MP_MT_StartTask(fn, &tp);
    }
    // The next layer rewrites c, step and the jitter table that running tasks read, so it must not
    // begin before all bands finish.
    MP_MT_WaitForTasks();
}

void layerProgress(int layer, int layers)
{
    // Reported on every fourth layer only, rising to 90 % of the current step's range after the
    // last layer.
    if (layer % 4 == 0)
        MP_ReportProgress(MP_CurrentProgressStep,
                          MP_CurrentProgressOffset
                              + MP_CurrentProgressRange * 0.9f * static_cast<float>(layer + 1)
                                    / static_cast<float>(layers));
}

// Canvas over the source into the destination (blend passes), or a copy; false when stopped.
bool finishStrokes(int width, int height, const std::uint16_t* src, std::uint16_t* dst, const std::uint16_t* canvas,
                   MP_Params* params)
{
    // On abort the destination is left unwritten and the paintbrush driver skips its relief pass.
    if (MP_UI_GetAbort())
        return false;
    // When the parameters ask for a blend, the source frame is prepared and the canvas is blended
    // into dst in chunks through the shared painting job; otherwise the canvas replaces dst.
    if (MP_PaintNeedsBlend(params, 7)) {
        MP_PaintFillFrame(width, height, src, params, 7);
        g_PaintingJob.aux = canvas;
        g_PaintingJob.dst = dst;
        MP_PaintRunChunks(MP_TaskLayerBlendGeo8, height, false);
    } else {
        std::memcpy(dst, canvas, static_cast<std::size_t>(width) * height * 6u);
    }
    return true;
}

// Releases whatever was allocated on every return path, including the out-of-memory returns after
// a partial allocation.
struct StrokeBuffers {
    std::uint16_t* canvas = nullptr;
    int* offsets = nullptr;
    std::uint16_t* lum = nullptr;
    std::uint16_t* mask = nullptr;
    ~StrokeBuffers()
    {
        std::free(canvas);
        std::free(offsets);
        std::free(lum);
        std::free(mask);
    }
};

} // namespace

void MP_TaskPaintbrushStrokes(TaskFuncParams tp) { strokeRows(tp, false); }
void MP_TaskAquaPaintbrushStrokes(TaskFuncParams tp) { strokeRows(tp, true); }

int MP_calcPixelPaintbrush(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // Missing buffers or an empty frame return success without writing dst.
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Picks one of 32 stroke pictures, slots 440 to 471; the added 0.05 keeps a fraction meant as
    // k/31 from truncating to k - 1.
    const int slot = 440 + static_cast<int>(MP_PaintFraction(params, 0) * 31.0f + 0.05f);
    int tw = 0, th = 0;
    const std::uint16_t* tex = strokeTexture(slot, &tw, &th);
    // A missing or non-RGB16 texture is reported as out of memory.
    if (!tex)
        return MP_OUTOFMEMORY;
    const int bands = MP_max(1, MP_UI_GetThreadCount());
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    StrokeBuffers buf;
    buf.canvas = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6u));
    buf.offsets = buf.canvas ? static_cast<int*>(MP_Alloc(sizeof(int) * bands
                                                          * (static_cast<std::size_t>(width) + height)))
                             : nullptr;
    if (!buf.canvas || !buf.offsets)
        return MP_OUTOFMEMORY;
    // The relief pass edits this copy, leaving params itself unchanged.
    MP_Params* relief = new MP_Params(*params);
    MP_MT_PrepareGeometrySets(width, height, 8, params);
    // The canvas starts as the source, and every layer paints over it.
    std::memcpy(buf.canvas, src, pixels * 6u);
    seedSequence(params->p[4][0]);

    // Between 5 and 100 layers.
    const int layers = static_cast<int>(MP_PaintFraction(params, 1) * 95.0f + 5.0f);
    const float psf = MP_clamp01(params->previewscalingfactor);
    // Largest half-size: three times the texture width times the size fraction and preview scale,
    // e.g. tw = 64, fraction 0.5 and psf 1 give 96.
    const float size = static_cast<float>(tw) * (MP_PaintFraction(params, 2) * psf) * 3.0f;
    g_Stroke = StrokeJob{};
    g_Stroke.width = width;
    g_Stroke.height = height;
    g_Stroke.sample = src;
    g_Stroke.canvas = buf.canvas;
    g_Stroke.tex = tex;
    g_Stroke.tw = tw;
    g_Stroke.th = th;
    g_Stroke.table = g_StrokeTable;
    g_Stroke.J = static_cast<int>(MP_PaintFraction(params, 3) * 16384.0f);
    g_Stroke.offsets = buf.offsets;
    for (int l = 0; l < layers && !MP_UI_GetAbort(); ++l) {
        // Strokes shrink linearly toward 0.2 of full size; with 5 layers and size 96 the
        // half-sizes are 96, 80, 65, 49 and 34.
        const float f = 1.0f - 0.8f * static_cast<float>(l) / static_cast<float>(layers);
        const int c = MP_TruncToInt(f * size, 1, kMaxStrokeHalf);
        g_Stroke.c = c;
        // Spacing equals the stroke side and jitter reaches about c either way, so neighbouring
        // strokes overlap.
        g_Stroke.step = 2 * c;
        for (int i = 0; i < 65536; ++i)
            g_StrokeTable[i] = (MP_Random() % (2 * c)) - c;
        runLayer(MP_TaskPaintbrushStrokes, bands);
        layerProgress(l, layers);
    }
    // An aborted run returns success with dst unchanged and no relief.
    if (!finishStrokes(width, height, src, dst, buf.canvas, params)) {
        delete relief;
        return MP_SUCCESS;
    }
    const float depth = MP_PaintFraction(params, 5);
    // Optional relief: wax paint applied in place to dst with fixed settings, depth as strength
    // and p[4] taken from p[8].
    if (depth > 0.01f) {
        relief->p[0][0] = 0.1f;
        relief->p[1][0] = 0.5f;
        relief->p[2][0] = MP_PaintFraction(params, 6, 0);
        relief->p[2][1] = MP_PaintFraction(params, 6, 1);
        relief->p[3][0] = 0.0f;
        relief->p[3][1] = depth * 100.0f;
        std::memcpy(relief->p[4], relief->p[8], sizeof(relief->p[4]));
        MP_calcPixelWaxPaint(width, height, dst, dst, 6, 6, relief);
    }
    delete relief;
    return MP_SUCCESS;
}

int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // One of 16 watercolour pictures, slots 770 to 785.
    const int slot = 770 + static_cast<int>(MP_PaintFraction(params, 0) * 15.0f + 0.05f);
    int tw = 0, th = 0;
    const std::uint16_t* tex = strokeTexture(slot, &tw, &th);
    if (!tex)
        return MP_OUTOFMEMORY;
    const int bands = MP_max(1, MP_UI_GetThreadCount());
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    StrokeBuffers buf;
    buf.canvas = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6u));
    // Each buffer is allocated only if the one before it was, so checking offsets covers all four.
    buf.lum = buf.canvas ? static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 2u)) : nullptr;
    buf.mask = buf.lum ? static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 2u)) : nullptr;
    buf.offsets = buf.mask ? static_cast<int*>(MP_Alloc(sizeof(int) * bands
                                                        * (static_cast<std::size_t>(width) + height)))
                           : nullptr;
    if (!buf.offsets)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 8, params);
    // The luminance plane feeds a detail mask which, once normalised, decides per layer which grid
    // points paint.
    MP_PaintLuminancePlane(width, height, src, buf.lum, params);
    MP_MT_CalcGrey16DetailMask(MP_PaintFraction(params, 3), 0.0f, 1.0f, 1, bands * MP_BandsPerThread, width, height,
                               buf.lum, buf.mask, params);
    MP_MT_NormalizeGrey16(buf.mask, width, height, params);
    // Watercolour starts from a white canvas rather than the source.
    std::fill(buf.canvas, buf.canvas + 3 * pixels, static_cast<std::uint16_t>(65535));
    seedSequence(params->p[6][0]);

    // Between 2 and 21 layers.
    const int layers = static_cast<int>(MP_PaintFraction(params, 1) * 19.0f + 2.0f);
    const float psf = MP_clamp01(params->previewscalingfactor);
    // Exponent 1 to 2: larger values shrink strokes faster over the layers.
    const float e = MP_PaintFraction(params, 4) + 1.0f;
    // G widens each layer's mask window by G layers on either side so neighbouring windows
    // overlap; 4 layers with fraction 0 give G = 1.
    const float G = static_cast<float>(layers) * 0.25f * (1.0f - 0.9f * MP_PaintFraction(params, 5));
    g_Stroke = StrokeJob{};
    g_Stroke.width = width;
    g_Stroke.height = height;
    g_Stroke.sample = src;
    g_Stroke.canvas = buf.canvas;
    g_Stroke.tex = tex;
    g_Stroke.tw = tw;
    g_Stroke.th = th;
    g_Stroke.table = g_StrokeTable;
    // J never drops below 0.01 of full weight, so every stroke tints the canvas.
    g_Stroke.J = static_cast<int>((MP_PaintFraction(params, 2) * 0.99f + 0.01f) * 16384.0f);
    g_Stroke.mask = buf.mask;
    g_Stroke.offsets = buf.offsets;
    const float n = static_cast<float>(layers);
    for (int l = 0; l < layers && !MP_UI_GetAbort(); ++l) {
        const float f = std::pow(1.0f - 0.99f * static_cast<float>(l) / n, e);
        // A floor of 2 keeps step c / 2 and the modulus q = c / 2 at 1 or more, so the grid walk
        // advances and the modulo never divides by zero.
        const int c = MP_TruncToInt(f * (static_cast<float>(tw) * psf), 2, kMaxStrokeHalf);
        g_Stroke.c = c;
        // A denser grid than the paintbrush: spacing is a quarter of the stroke side and jitter
        // about c / 4 either way.
        g_Stroke.step = c / 2;
        const int q = c / 2, o = c / 4;
        for (int i = 0; i < 65536; ++i)
            g_StrokeTable[i] = (MP_Random() % q) - o;
        // Layer l takes the l-th of n slices of 0..65535 widened by G slices; for n = 4 and G = 1,
        // layer 0 takes mask values from -16383 up to 32767 and layer 3 from 32767 up to 81918, so
        // early, larger strokes serve low mask values.
        g_Stroke.lo = static_cast<int>((static_cast<float>(l) - G) / n * 65535.0f);
        g_Stroke.hi = static_cast<int>((static_cast<float>(l) + 1.0f + G) / n * 65535.0f);
        runLayer(MP_TaskAquaPaintbrushStrokes, bands);
        layerProgress(l, layers);
    }
    // Its result is ignored: an aborted run still returns success with dst unwritten.
    finishStrokes(width, height, src, dst, buf.canvas, params);
    return MP_SUCCESS;
}
