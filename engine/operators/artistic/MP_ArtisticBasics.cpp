// Under water, the fractal picture, the 16-colour reduction and the kaleidoscope.

#include "engine/operators/artistic/MP_ArtisticBasics.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;

namespace {

// Job record shared by the four operators below. Each entry point resets it with a
// value-initialised MP_JobBlock and fills it before running rows. The row workers read it back
// through tp.job.
MP_JobBlock g_job;
// The kaleidoscope's copy of the caller's record for its contrast step.
MP_Params g_contrastParams;

// 65537/2^32 is just under 1/65535, because 65535 x 65537 = 2^32 - 1. Multiplying a 16-bit channel
// by kQ therefore gives a float in about 0..1, and the store later turns it back into the same
// integer.
constexpr float kQ = 65537.0f / 4294967296.0f;

// Precondition: tp.job points at an MP_JobBlock. runRows and MP_calcPixelKaleidoskop set this up
// through MP_Operators::MP_JobTask.
inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Maps a fraction 0..1 of this operator's own work into the current progress step. For example,
// offset 20, range 40 and f = 0.5 report 40.
void reportFraction(float f)
{
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * f);
}

// Spreads the rows over the UI's thread count. With every > 0, progress is reported on every nth
// group, counted from 0. With every == 0 no group progress is reported, which lets the
// kaleidoscope report per pass instead.
void runRows(MP_TaskFunc fn, MP_JobBlock& j, MP_Params* params, int height, int every)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_GroupProgress progress{every, 0};
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), every > 0 ? MP_ReportEveryNthGroup : nullptr,
                       every > 0 ? &progress : nullptr);
}

// ---- under water ----

struct UnderWaterFactors {
    // Per-channel multipliers in fixed point with 14 fraction bits, so 16384 keeps a channel
    // unchanged.
    int f[3];
};

// Depth runs from j.depth at the top row to just under j.depth + 0.2 at the bottom. Red fades from
// depth 0, green from 0.25 and blue from 0.5, each reaching zero 2/3 of a unit later. For example,
// depth 0.3 at y = 0 gives k = {0.45, 0.075, 0} and factors {9012, 15156, 16384}.
UnderWaterFactors underWaterRow(const MP_JobBlock& j, int y)
{
    const float d = static_cast<float>(y) / static_cast<float>(j.height) * 0.2f + j.depth;
    const float k[3] = {MP_clamp01(d * 1.5f), MP_clamp01((d - 0.25f) * 1.5f), MP_clamp01((d - 0.5f) * 1.5f)};
    UnderWaterFactors out;
    for (int c = 0; c < 3; ++c)
        out.f[c] = 16384 - static_cast<int>(k[c] * 16384.0f);
    return out;
}

// ---- fractal ----

struct MandelbrotView {
    // Line colour divided by its strongest channel, so the strongest channel is 1.
    float scale[3];
    // The pixel-to-complex mapping is re = x0 + x*dx and im = y0 + y*dy.
    float x0, dx, y0, dy;
};

// The window spans 3.3/zoom by 2.6/zoom around (complex_x, complex_y). At zoom 1 on a
// 1000-pixel-wide image, dx is 0.0033.
MandelbrotView mandelbrotView(const MP_JobBlock& j)
{
    MandelbrotView v;
    float m = std::fmax(j.line_r, std::fmax(j.line_g, j.line_b));
    // The negated test also catches NaN, so the divisions below never divide by zero or NaN.
    if (!(m > 0.0f))
        m = 0.001f;
    v.scale[0] = j.line_r / m;
    v.scale[1] = j.line_g / m;
    v.scale[2] = j.line_b / m;
    v.x0 = j.complex_x - 1.65f / j.zoom;
    v.dx = ((1.65f / j.zoom + j.complex_x) - v.x0) / static_cast<float>(j.width);
    v.y0 = j.complex_y - 1.3f / j.zoom;
    v.dy = ((1.3f / j.zoom + j.complex_y) - v.y0) / static_cast<float>(j.height);
    return v;
}

// Colours one pixel from its escape count; points taken to lie in the set become black.
MP_float3 mandelbrotColour(const MP_JobBlock& j, const MandelbrotView& v, int x, int y)
{
    float ci = static_cast<float>(y) * v.dy + v.y0;
    // The row whose centre lies within half a step of the real axis is sampled exactly on the
    // axis.
    if (std::fabs(ci) < v.dy * 0.5f)
        ci = 0.0f;
    const float cr = static_cast<float>(x) * v.dx + v.x0;
    const int k = MP_MandelbrotCount(cr, ci, j.iterations);
    if (k < 0)
        return MP_float3{0.0f, 0.0f, 0.0f};
    // A triangle wave with period 2 in k/256 + offset, folded into 0..1 and inverted into
    // brightness. For example, k = 384 with offset 0 gives 1.5, which folds to 0.5 and yields w =
    // 0.5.
    float f = std::fmod(static_cast<float>(k) / 256.0f + j.colour_offset, 2.0f);
    if (f > 1.0f)
        f = 2.0f - f;
    const float w = 1.0f - f;
    return MP_float3{w * v.scale[0], w * v.scale[1], w * v.scale[2]};
}

} // namespace

// Sixteen palette entries of three 8-bit channels each. MP_calcPixelC64 scales them by 256 to
// reach 16 bits.
const std::uint8_t MP_C64Palette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},   {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},   {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181},  {149, 149, 149},
};

// Linear search by squared RGB distance. The strict < keeps the first of equal candidates. The
// start value exceeds the largest possible distance for 0..255 inputs (195075), so entry 0 is
// always taken first.
int MP_C64Nearest(int r, int g, int b)
{
    int best = 134217727, index = 0;
    for (int i = 0; i < 16; ++i) {
        const int dr = r - MP_C64Palette[i][0], dg = g - MP_C64Palette[i][1], db = b - MP_C64Palette[i][2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return index;
}

// Iterates z = z^2 + c, testing |z|^2 >= 4 before each step, so the result is the number of steps
// already done. The negated test also ends the loop on NaN or infinity. Alongside this, it looks
// for cycles by comparing each new z with a saved point that is refreshed on a widening schedule.
int MP_MandelbrotCount(float cr, float ci, int iterations)
{
    // qr and qi hold the squares of the current zr and zi. They are reused by both the escape test
    // and the next step.
    float zr = 0.0f, zi = 0.0f, qr = 0.0f, qi = 0.0f, Kr = 1.0f, Ki = 1.0f;
    int G = 1, J = 0;
    for (int k = 0; k < iterations; ++k) {
        if (!(qr + qi < 4.0f))
            return k;
        // zi must be updated first, while zr still holds the old value; zr's update then needs
        // only the old squares.
        zi = 2.0f * zr * zi + ci;
        zr = qr - qi + cr;
        qr = zr * zr;
        qi = zi * zi;
        // A point that returns to the saved one cycles and never escapes.
        if (std::fabs(zr - Kr) < 1e-8f && std::fabs(zi - Ki) < 1e-8f)
            return -1;
        // Saves the point after 1, 3, 6, 10, ... steps, with each gap one longer than the last. A
        // cycle shorter than the current gap is therefore met again before the next save.
        if (++J == G) {
            J = 0;
            Kr = zr;
            Ki = zi;
            ++G;
        }
    }
    // Running out of iterations also counts as lying in the set. An iterations value of 0 or less
    // returns -1 at once.
    return -1;
}

// Scales each channel of rows y0..y1 by its row factor. Since a factor never exceeds 16384, the
// result never exceeds the input, and 65535 x 16384 still fits in an int.
void MP_TaskUnderWaterRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const UnderWaterFactors k = underWaterRow(j, y);
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (std::size_t i = 0; i < 3 * w; i += 3)
            for (int c = 0; c < 3; ++c)
                d[i + c] = static_cast<std::uint16_t>((static_cast<int>(s[i + c]) * k.f[c]) >> 14);
    }
}

// Same scaling as MP_TaskUnderWaterRow, but handed to MP_FinishRows as a float colour. It uses
// finish number 2, the value the entry point gives MP_MT_PrepareGeometrySets.
void MP_TaskUnderWaterBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // The -1 start forces the factors to be computed on the first pixel. After that they are
    // recomputed only when the row changes.
    int row = -1;
    UnderWaterFactors k{};
    MP_Artistic::MP_FinishRows(tp, 2, [&](int, int y, std::size_t at, const MP_float3&) {
        if (y != row) {
            k = underWaterRow(j, y);
            row = y;
        }
        const std::uint16_t* s = j.src + 3 * at;
        return MP_float3{static_cast<float>((s[0] * k.f[0]) >> 14) * kQ, static_cast<float>((s[1] * k.f[1]) >> 14) * kQ,
                         static_cast<float>((s[2] * k.f[2]) >> 14) * kQ};
    });
}

// The view is computed once per call, and each pixel's colour is written through
// MP_Geometry::MP_GeoStore.
void MP_TaskMandelbrotRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MandelbrotView v = mandelbrotView(j);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, d += 3)
            MP_Geometry::MP_GeoStore(d, mandelbrotColour(j, v, x, y));
    }
}

// Finishing variant using number 6, matching MP_MT_PrepareGeometrySets in MP_calcPixelMandelbrot.
void MP_TaskMandelbrotBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MandelbrotView v = mandelbrotView(j);
    MP_Artistic::MP_FinishRows(tp, 6, [&](int x, int y, std::size_t, const MP_float3&) {
        return mandelbrotColour(j, v, x, y);
    });
}

// One pass reads j.src and writes j.dst, which must be different buffers because samples come from
// anywhere in the image. Each pixel's radius r and angle about the centre are found. The angle is
// shifted by angle_offset plus twist x r, and the image is sampled at the point given by two
// MP_WorkTable entries a quarter of the table apart. Keeping the per-channel maximum of sample and
// original means a pass can only brighten.
void MP_TaskKaleidoskopRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // Radii are scaled by 1/zoom times 0.9995. For example, zoom 2 gives about 0.49975.
    const float s = (1.0f / j.zoom) * 0.9995f;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* in = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        const float ey = static_cast<float>(y) - j.centre_y;
        for (int x = 0; x < j.width; ++x, in += 3, d += 3) {
            const float ex = static_cast<float>(x) - j.centre_x;
            const float r = std::sqrt(ex * ex + ey * ey) * s;
            const float theta = std::atan2(ey, ex) + j.angle_offset + r * j.twist;
            // The & 65535 below implies a 65536-entry table. MP_WorkTable must already be filled;
            // MP_calcPixelKaleidoskop runs MP_TaskSineLUT before any pass.
            const int k = MP_Geometry::MP_GeoAngleIndex(theta);
            const float sx = j.centre_x - r * MP_WorkTable[k];
            const float sy = j.centre_y + r * MP_WorkTable[(k + 16384) & 65535];
            int R, G, B;
            MP_SampleRGB16BilinearWrapInt(sx, sy, j.width, j.height, j.src, &R, &G, &B);
            d[0] = static_cast<std::uint16_t>(MP_max(R, static_cast<int>(in[0])));
            d[1] = static_cast<std::uint16_t>(MP_max(G, static_cast<int>(in[1])));
            d[2] = static_cast<std::uint16_t>(MP_max(B, static_cast<int>(in[2])));
        }
    }
}

// Validates, prepares geometry set 2, reads depth from p[0][0] and runs rows with group progress
// every 8. MP_SetLayerRow's result picks the finishing or the plain worker.
int MP_calcPixelUnderWater(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.depth = MP_clamp01(params->p[0][0]);
    const bool finish = MP_Artistic::MP_SetLayerRow(j, params, 1);
    j.params = params;
    j.src = src;
    j.dst = dst;
    runRows(finish ? MP_TaskUnderWaterBlendRow : MP_TaskUnderWaterRow, j, params, height, 8);
    return MP_SUCCESS;
}

int MP_calcPixelMandelbrot(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    // Gives 16 to 10000 iterations. For example, p = 0.5 gives 5008.
    j.iterations = static_cast<int>(MP_clamp01(params->p[0][0]) * 9984.0f + 16.0f);
    // Zoom ranges from 1 to 100; p = 0.5 gives 50.5.
    j.zoom = (MP_clamp01(params->p[1][0]) * 9900.0f + 100.0f) / 100.0f;
    j.colour_offset = MP_clamp01(params->p[2][0]) * 2.0f;
    // Centre x ranges from -2.3 to 1.0 and y from -1.3 to 1.3.
    j.complex_x = MP_clamp01(params->p[3][0]) * 3.3f - 2.3f;
    j.complex_y = MP_clamp01(params->p[3][1]) * 2.6f - 1.3f;
    // The + 0.001 keeps each line channel above zero, so mandelbrotView's maximum stays positive
    // for in-range inputs.
    j.line_r = MP_clamp01(params->p[4][2]) + 0.001f;
    j.line_g = MP_clamp01(params->p[4][3]) + 0.001f;
    j.line_b = MP_clamp01(params->p[4][4]) + 0.001f;
    MP_MT_PrepareGeometrySets(width, height, 6, params);
    const bool finish = MP_Artistic::MP_SetLayerRow(j, params, 5);
    j.params = params;
    j.src = src;
    j.dst = dst;
    // Progress is reported on every group, since fractal rows cost far more than the other
    // operators' rows.
    runRows(finish ? MP_TaskMandelbrotBlendRow : MP_TaskMandelbrotRow, j, params, height, 1);
    return MP_SUCCESS;
}

// Single-threaded. It reduces the image to blocks e rows tall and 2e columns wide. Each block's
// average colour is matched to the nearest palette entry and the block is filled with it. Blocks
// at the right and bottom edges are smaller.
int MP_calcPixelC64(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    const bool finish = MP_Artistic::MP_SetLayerRow(j, params, 1);
    j.params = params;
    j.src = src;
    j.dst = dst;
    // e ranges from 1 to 10. For example, p = 0.5 gives 5.55, which truncates to 5, giving blocks
    // of 5 by 10 pixels.
    const int e = static_cast<int>(MP_clamp01(params->p[0][0]) * 9.0f + 1.0f + 0.05f);
    const std::size_t w = static_cast<std::size_t>(width);
    for (int y0 = 0; y0 < height; y0 += e) {
        const int y1 = MP_min(height, y0 + e);
        for (int x0 = 0; x0 < width; x0 += 2 * e) {
            const int x1 = MP_min(width, x0 + 2 * e);
            // An int sum is large enough, since at most 200 pixels of 65535 make about 13 million.
            int sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const std::uint16_t* s = src + 3 * (static_cast<std::size_t>(y) * w + x);
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                }
            // n is never zero, because y0 < height, x0 < width and e >= 1.
            const int n = (y1 - y0) * (x1 - x0);
            // The integer average is shifted down by 8 to the palette's 8-bit range.
            const std::uint8_t* c = MP_C64Palette[MP_C64Nearest((sum[0] / n) >> 8, (sum[1] / n) >> 8, (sum[2] / n) >> 8)];
            // Written back by the conversion the float colour gives exactly v x 256.
            const MP_float3 E{static_cast<float>(c[0] * 256) * kQ, static_cast<float>(c[1] * 256) * kQ,
                              static_cast<float>(c[2] * 256) * kQ};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * w + x;
                    // With finishing, each pixel goes through MP_FinishPixel with number 2 and the
                    // block's constant colour E.
                    if (finish) {
                        MP_Artistic::MP_FinishPixel(j, params, 2, x, y, at,
                                                    [&](int, int, std::size_t, const MP_float3&) { return E; });
                    } else {
                        std::uint16_t* d = dst + 3 * at;
                        // 255 x 256 = 65280 fits in 16 bits.
                        d[0] = static_cast<std::uint16_t>(c[0] * 256);
                        d[1] = static_cast<std::uint16_t>(c[1] * 256);
                        d[2] = static_cast<std::uint16_t>(c[2] * 256);
                    }
                }
        }
        // Reports only when a block ends on a row that is a multiple of 1024, so how often it
        // reports depends on e.
        if (y1 % 1024 == 0)
            MP_ReportRowProgress(y1, height);
    }
    return MP_SUCCESS;
}

// Runs N - 1 rotate-and-maximum passes that alternate between A and B. The last result goes
// through MP_calcPixelWeighedBW into A, then is either finished against src or copied to dst.
// Progress covers 0..0.8 over the passes, 0.9 after contrast and 1 at the end.
int MP_calcPixelKaleidoskop(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    // With p clamped to 0..1, N ranges from 3 to 16, so the pass loop runs at least twice and out
    // is set.
    const int N = static_cast<int>(MP_clamp01(params->p[0][0]) * 13.0f + 3.05f + 0.001f);
    // Twist ranges from +0.00035 to -0.00035 divided by the preview scale. A zero scale gives an
    // infinite or NaN value, which the check resets to 0.
    float twist = ((1.0f - MP_clamp01(params->p[1][0])) - 0.5f) * 0.0007f / params->previewscalingfactor;
    if (!std::isfinite(twist))
        twist = 0.0f;
    // Zoom ranges from 1 to 2. Contrast on the next line ranges from 0.01 to 1.
    const float zoom = 1.0f + std::pow(MP_clamp01(params->p[2][0]), 1.8f);
    const float contrast = MP_clamp01(params->p[3][0]) * 0.99f + 0.01f;
    const float cx = static_cast<float>(width) * MP_clamp01(params->p[4][0]);
    const float cy = static_cast<float>(height) * MP_clamp01(params->p[4][1]);
    // Video time turns the pattern by 0.37 radians per time unit through angle_offset.
    const float t = MP_UI_GetVideoTime();
    // A full copy, so that overwriting parameters for the contrast step leaves the caller's record
    // untouched.
    g_contrastParams = *params;

    // 3 channels of 2 bytes per pixel.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    auto* A = static_cast<std::uint16_t*>(MP_AllocImageMemory(bytes));
    auto* B = static_cast<std::uint16_t*>(MP_AllocImageMemory(bytes));
    // If either allocation fails, both pointers are passed to MP_Free and the call ends before any
    // pass.
    if (!A || !B) {
        MP_Free(A);
        MP_Free(B);
        return MP_OUTOFMEMORY;
    }
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    const int W = MP_UI_GetThreadCount();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The sine table is filled in W parts before the passes index MP_WorkTable.
    MP_MT_RunTableParts(MP_TaskSineLUT, &tp, W);

    j.width = width;
    j.height = height;
    // For example, N = 4 gives (1 - 0.75 - 0.75) x 2pi = -pi, plus 0.37t.
    j.angle_offset = ((1.0f - (1.0f / static_cast<float>(N) + 0.5f)) - 0.75f) * 2.0f * 3.1415927f + 0.37f * t;
    j.twist = twist;
    j.zoom = zoom;
    j.centre_x = cx;
    j.centre_y = cy;
    j.params = params;
    const std::uint16_t* in = src;
    std::uint16_t* out = nullptr;
    // Odd passes write B and even passes write A; the first pass reads src. With N = 3, pass 1
    // goes src to B and pass 2 goes B to A, leaving out = A.
    for (int pass = 1; pass < N; ++pass) {
        out = (pass & 1) ? B : A;
        j.src = in;
        j.dst = out;
        runRows(MP_TaskKaleidoskopRow, j, params, height, 0);
        reportFraction(static_cast<float>(pass) * 0.8f / static_cast<float>(N));
        in = out;
    }
    // Stopped passes leave rows uncomputed: keep the destination then.
    if (!MP_UI_GetAbort()) {
        // p[0][0] receives the contrast, p[1] is set to {0, 100} and p[2] is zeroed. The other
        // fields keep the caller's values.
        MP_Params& c = g_contrastParams;
        c.p[0][0] = contrast;
        c.p[1][0] = 0.0f;
        c.p[1][1] = 100.0f;
        std::memset(c.p[2], 0, sizeof c.p[2]);
        MP_calcPixelWeighedBW(width, height, out, A, 6, 6, &c);
        reportFraction(0.9f);
    }
    if (!MP_UI_GetAbort()) {
        // Uses finishing set 6 with layer row 5. The original src is the base and A is passed as
        // aux for MP_TaskArtisticBlendRow.
        MP_MT_PrepareGeometrySets(width, height, 6, params);
        if (MP_Artistic::MP_SetLayerRow(j, params, 5)) {
            j.src = src;
            j.aux = A;
            j.dst = dst;
            runRows(MP_TaskArtisticBlendRow, j, params, height, 0);
        } else {
            std::memcpy(dst, A, bytes);
        }
        reportFraction(1.0f);
    }
    // Both buffers are freed on every path past allocation, including after an abort, and the call
    // still returns MP_SUCCESS.
    MP_Free(A);
    MP_Free(B);
    return MP_SUCCESS;
}
