// Posterize (luminance levels that keep the hue) and the region workers of the polygon picture.

#include "engine/operators/artistic/MP_Posterize.h"

#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <cmath>

using MP_Operators::MP_JobBlock;

namespace {

// This file's own job record, cleared and filled by MP_calcPixelPosterize. The region workers read
// whichever record their task points to.
MP_JobBlock g_job;

// Scales a table index to a unit value: 32768 x kQ is about 0.500008.
constexpr float kQ = 65537.0f / 4294967296.0f;

inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// The region workers draw into the picture the driver hands in as src.
inline std::uint16_t* writableSource(const MP_JobBlock& j) { return const_cast<std::uint16_t*>(j.src); }

} // namespace

// Each entry is the luminance rounded down to a multiple of level_step, divided by the luminance
// itself, and kept within 0.005..0.995. Multiplying a pixel by it moves its luminance to the level
// while the channel ratios, and so the hue, stay. With step 0.5, b = 0.7 gives 0.5 / 0.7 = 0.714,
// stored as 0.712. b = 0.3 lies below the first level and gets 0.005. Entry 0 is set directly to
// avoid 0 / 0.
void MP_TaskPosterizeLUT(TaskFuncParams tp)
{
    const float s = jobOf(tp).level_step;
    for (int i = MP_clampInt(tp.y0, 0, 65536); i < MP_clampInt(tp.y1, 0, 65536); ++i) {
        if (i == 0) {
            MP_WorkTable[0] = 0.0f;
            continue;
        }
        const float b = static_cast<float>(i) * kQ;
        MP_WorkTable[i] = (b - std::fmod(b, s)) / b * 0.99f + 0.005f;
    }
}

void MP_TaskPosterizeRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Lum14 lw = MP_Lum14Of(tp.params);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (std::size_t i = 0; i < 3 * w; i += 3) {
            // The 14-bit luminance index from MP_Lum14Index picks the factor, and MP_ClampU16
            // keeps each product within 16 bits.
            const float f = MP_WorkTable[MP_Lum14Index(lw, s + i)];
            for (int c = 0; c < 3; ++c)
                d[i + c] = MP_ClampU16(static_cast<float>(s[i + c]) * f);
        }
    }
}

void MP_TaskPosterizeBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Lum14 lw = MP_Lum14Of(tp.params);
    MP_Artistic::MP_FinishRows(tp, 2, [&](int, int, std::size_t at, const MP_float3&) {
        const std::uint16_t* s = j.src + 3 * at;
        // The factor is divided by 65535 because s holds 16-bit values while the finish works on
        // unit colours; fmin caps each channel at 1.
        const float f = MP_WorkTable[MP_Lum14Index(lw, s)] / 65535.0f;
        return MP_float3{std::fmin(1.0f, s[0] * f), std::fmin(1.0f, s[1] * f), std::fmin(1.0f, s[2] * f)};
    });
}

// Uses geometry row 9, the polygon operator's row.
void MP_TaskPolygonizeBlendRow(TaskFuncParams tp) { MP_FinalBlendRows(tp, 9); }

void MP_TaskRegionOutlineRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // Mixes in 14-bit fixed point: g weighs the old pixel, k = 16384 - g weighs the line colour,
    // and the line is premultiplied by k. Strength 1 gives g = 0, so a white line yields (65535 x
    // 16384) >> 14 = 65535. Strength 0 gives k = 0 and leaves pixels unchanged.
    const int g = static_cast<int>((1.0f - MP_clamp01(j.strength)) * 16384.0f), k = 16384 - g;
    const int line[3] = {static_cast<int>(MP_clamp01(j.line_r) * 65535.0f) * k,
                         static_cast<int>(MP_clamp01(j.line_g) * 65535.0f) * k,
                         static_cast<int>(MP_clamp01(j.line_b) * 65535.0f) * k};
    const int w = j.width, h = j.height;
    std::uint16_t* img = writableSource(j);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::int32_t* row = j.label_plane + static_cast<std::size_t>(y) * w;
        // At the image edge the clamped index points back at the pixel's own row or column, so the
        // border alone does not mark an outline.
        const std::int32_t* up = j.label_plane + static_cast<std::size_t>(MP_max(0, y - 1)) * w;
        const std::int32_t* down = j.label_plane + static_cast<std::size_t>(MP_min(h - 1, y + 1)) * w;
        for (int x = 0; x < w; ++x) {
            const std::int32_t l = row[x];
            // Pixels whose four neighbours share their label are skipped, which leaves region
            // interiors untouched.
            if (l == up[x] && l == down[x] && l == row[MP_max(0, x - 1)] && l == row[MP_min(w - 1, x + 1)])
                continue;
            std::uint16_t* d = img + 3 * (static_cast<std::size_t>(y) * w + x);
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint16_t>((g * d[c] + line[c]) >> 14);
        }
    }
}

void MP_TaskRegionFillRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    std::uint16_t* img = writableSource(j);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + x;
            // Every label must index an entry of aux, which holds four values per label.
            const std::uint16_t* e = j.aux + 4 * static_cast<std::size_t>(j.label_plane[at]);
            std::uint16_t* d = img + 3 * at;
            d[0] = e[0];
            d[1] = e[1];
            d[2] = e[2];
        }
}

// Pulls the dst luminance toward that of src. With Yd = 20000, Ys = 30000 and strength 0.5, the
// target is 25000 and every channel is scaled by 1.25.
void MP_TaskLuminanceRestoreRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Params* p = tp.params;
    const float s = j.strength;
    const std::size_t n = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (std::size_t x = 0; x < n; ++x) {
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * n + x);
            std::uint16_t* d = j.dst + at;
            const std::uint16_t* r = j.src + at;
            float Yd = p->lumr * d[0] + p->lumg * d[1] + p->lumb * d[2];
            const float Ys = p->lumr * r[0] + p->lumg * r[1] + p->lumb * r[2];
            const float target = s * Ys + (1.0f - s) * Yd;
            // The target already uses the true Yd; only the divisor is guarded, so a black or NaN
            // dst pixel divides by 0.001.
            if (!(Yd > 0.0f))
                Yd = 0.001f;
            const float k = target / Yd;
            for (int c = 0; c < 3; ++c)
                d[c] = MP_ClampU16(static_cast<float>(d[c]) * k);
        }
}

int MP_calcPixelPosterize(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    // Level step runs from 0.302 (row 0 at 0) down to 0.005 (row 0 at 1).
    j.level_step = (0.3f - 0.3f * MP_clamp01(params->p[0][0])) * 0.99f + 0.005f;
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    const int W = MP_UI_GetThreadCount();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The table can be built before the rest of the job is filled because MP_TaskPosterizeLUT
    // reads only level_step.
    MP_MT_RunTableParts(MP_TaskPosterizeLUT, &tp, W);
    j.width = width;
    j.height = height;
    // Row 1 holds the layer type and opacity; row 2 is the geometry row the blend worker uses.
    j.blend_type = MP_GetLayerType(params->p[1][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[1][1]));
    j.params = params;
    j.src = src;
    j.dst = dst;
    tp = MP_Operators::MP_JobTask(&j, params);
    MP_GroupProgress progress{4, 0};
    // The blend worker runs when MP_NeedsLayerBlend asks for it; otherwise each pixel is written
    // plainly into dst.
    MP_MT_RunRowPasses(MP_NeedsLayerBlend(j.blend_type, j.opacity, params) ? MP_TaskPosterizeBlendRow
                                                                            : MP_TaskPosterizeRow,
                       &tp, height, W, MP_ReportEveryNthGroup, &progress);
    return MP_SUCCESS;
}
