// Halftone: a staggered screen of dots whose size follows the darkness of their cell. The dots
// are drawn on the calling thread; only the layer and area finish runs on the task pool.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using MP_Operators::MP_JobBlock;

namespace {

// Job block of the finishing pass. It is reset on each call and must stay alive while the row
// passes read it, so it lives at file scope.
MP_JobBlock g_job;

struct Screen {
    int width, height, l;
    float s, I, e, psf;
    const std::uint16_t* src;
    std::uint16_t* work;
};

void drawDot(const Screen& sc, int x0, int y0)
{
    const int w = sc.width, h = sc.height, l = sc.l;
    const int ya = MP_max(0, y0 - l), yb = MP_min(h - 1, y0 + l);
    const int xa = MP_max(0, x0 - l), xb = MP_min(w - 1, x0 + l);
    // Centres start up to 2l outside the picture, so the clipped square can be empty; returning
    // here also keeps n from being zero below.
    if (ya > yb || xa > xb)
        return;
    std::uint64_t sum = 0, n = 0;
    for (int y = ya; y <= yb; ++y) {
        const std::uint16_t* p = sc.src + 3 * (static_cast<std::size_t>(y) * w + xa);
        for (int x = xa; x <= xb; ++x, p += 3) {
            // Luminance as (r + 2g + b) / 4, at most 65535.
            sum += (static_cast<std::uint32_t>(p[0]) + 2u * p[1] + p[2]) >> 2;
            ++n;
        }
    }
    const std::uint32_t a = static_cast<std::uint32_t>(sum / n);
    // Darkness to 0..1: a black cell (a = 0) gives 65535 x 65537 / 2^32, just under 1.
    const float v = static_cast<float>(65535u - a) * (65537.0f / 4294967296.0f);
    // Example: v = 0.5, e = 1 and s = 10 give a radius K of about 7.07.
    const float K = std::pow(v, sc.e) * (sc.s * 1.414f);
    // Written as a negated test so a NaN radius also draws nothing.
    if (!(K > sc.psf))
        return;
    const int L = static_cast<int>(K);
    const long long Q = static_cast<long long>(K * K);
    // The factor f runs from base at the centre (d2 = 0) up to about 16384 at the rim. With I =
    // 0.5 a centre pixel of 40000 becomes 20000 and the rim stays almost unchanged.
    const float slope = sc.I * 16384.0f / (K * K), base = (1.0f - sc.I) * 16384.0f;
    const int ra = MP_max(0, y0 - L), rb = MP_min(h - 1, y0 + L);
    const int ca = MP_max(0, x0 - L), cb = MP_min(w - 1, x0 + L);
    for (int y = ra; y <= rb; ++y)
        for (int x = ca; x <= cb; ++x) {
            const long long dx = x - x0, dy = y - y0;
            const long long d2 = dx * dx + dy * dy;
            if (d2 >= Q)
                continue;
            const std::uint32_t f = static_cast<std::uint32_t>(static_cast<float>(d2) * slope + base);
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * w + x);
            // Each dot scales the source, not work, so where dots overlap the later one replaces
            // the earlier.
            for (int c = 0; c < 3; ++c)
                sc.work[at + c] = static_cast<std::uint16_t>((sc.src[at + c] * f) >> 14);
        }
}

} // namespace

int MP_calcPixelHalftone(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytes,
                         MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    Screen sc{};
    sc.psf = params->previewscalingfactor;
    // The scale runs from 2 to 48 x psf + 2; the range test resets NaN, infinite or huge scales to
    // 2.
    sc.s = MP_clamp01(params->p[0][0]) * 48.0f * sc.psf + 2.0f;
    if (!(sc.s >= 2.0f && sc.s <= 1.0e4f))
        sc.s = 2.0f;
    // Half spacing l: s = 2 gives l = 2, so dot centres sit 4 pixels apart.
    sc.l = static_cast<int>(sc.s + 0.05f);
    sc.I = MP_clamp01(params->p[1][0]);
    const float sharp = MP_clamp01(params->p[2][0]) + 1.0f;
    // Exponent from 1 to 4.
    sc.e = sharp * sharp;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    auto* scratch = reinterpret_cast<std::uint16_t*>(
        MP_GetBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                     static_cast<std::size_t>(dstBytes > 0 ? dstBytes : 6)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.blend_type = MP_GetLayerType(params->p[3][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[3][1]));
    const bool finish = MP_NeedsLayerBlend(j.blend_type, j.opacity, params);
    sc.width = width;
    sc.height = height;
    sc.src = src;
    // Without a layer blend the dots go straight into dst; otherwise they go into scratch, which
    // the blend pass gets as aux.
    sc.work = finish ? scratch : dst;
    // Work starts as a copy of the source, so pixels no dot touches keep their value.
    if (sc.work != src)
        std::memcpy(sc.work, src, bytes);
    const int l = sc.l;
    bool oddRow = false;
    // Rows of centres lie 2l apart, from -2l to past the bottom, and every second row is shifted
    // by l. With l = 2, row -4 has x0 = -2, 2, 6 ... and row 0 has x0 = -4, 0, 4 ...
    for (int y0 = -2 * l; y0 < height + 2 * l; y0 += 2 * l, oddRow = !oddRow) {
        for (int x0 = oddRow ? -2 * l : -l; x0 < width + 2 * l; x0 += 2 * l)
            drawDot(sc, x0, y0);
        // Progress only on rows whose y0 is a non-negative multiple of 1024.
        if (y0 >= 0 && y0 % 1024 == 0)
            MP_ReportProgress(MP_CurrentProgressStep, static_cast<float>(y0) / static_cast<float>(height) *
                                                          MP_CurrentProgressRange +
                                                          MP_CurrentProgressOffset);
    }
    if (!finish)
        return MP_SUCCESS;
    j.width = width;
    j.height = height;
    j.params = params;
    j.src = src;
    j.aux = scratch;
    j.dst = dst;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_GroupProgress progress{8, 0};
    MP_MT_RunRowPasses(MP_TaskArtisticBlendRow, &tp, height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup,
                       &progress);
    return MP_SUCCESS;
}
