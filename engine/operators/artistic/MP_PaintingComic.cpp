// Comic style: the neighbourhood's mean colour with a folded brightness, lifted by a log2 tone
// curve, edges drawn in the line colour, the brightness cut into flat steps.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/artistic/MP_Painting.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_Painting;

namespace {

// G: log2(1 + x); W: the fold triangle; P: the brightness step factor.
float* const kTone = MP_SplineTable;
// These shared tables are written by `MP_TaskComicTables` and read by `comicRows`, so the table
// pass must finish before the row pass.
float* const kFold = MP_WorkTable;
float* const kSteps = MP_SharedLUT3;

// For each pixel this averages colour, and the difference power to the pixel's luminance, over
// every second row and column of the kernel profile. The mean colour is folded, toned and mixed
// with the line colour as the average difference grows, then scaled by the step factor. Only
// columns wrap in panorama mode; rows are always clipped.
template <bool Blended>
void comicRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const bool area = Blended && params->geometry_needed != 0;
    const int R = j.paint_radius, W = j.width;
    const std::size_t w = static_cast<std::size_t>(W);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        const std::uint16_t* g = j.paint_grey + w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        const int ys = MP_max(-R, -y), ye = MP_min(R, j.height - 1 - y);
        for (int x = 0; x < W; ++x, s += 3, d += 3) {
            const MP_float3 C = MP_PaintPixel(s);
            int c;
            float F;
            // The blending worker takes luminance from the params' weights; the direct worker
            // reads the precomputed grey plane.
            if (Blended) {
                F = C.r * params->lumr + C.g * params->lumg + C.b * params->lumb;
                c = MP_TruncToInt(F * 65535.0f, 0, 65535);
            } else {
                c = g[x];
                F = static_cast<float>(c) / 65535.0f;
            }
            float a = 1.0f;
            if (area) {
                a = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 6, params);
                // A pixel outside the selected area keeps its source colour.
                if (!(a > 0.0f)) {
                    MP_PaintStore(d, C);
                    continue;
                }
            }
            // `D[g]` reads table entry 65536 + g - c, i.e. the power of the signed difference from
            // this pixel's luminance.
            const float* D = g_DiffPowTable + 65536 - c;
            long long sr = 0, sg = 0, sb = 0;
            float sd = 0.0f;
            int t = 0;
            for (int dy = ys; dy <= ye; dy += 2) {
                const std::size_t row = w * static_cast<std::size_t>(y + dy);
                const int L = MP_PaintHalfWidth(params, dy);
                auto sample = [&](int cx) {
                    const std::uint16_t* p = j.src + 3 * (row + static_cast<std::size_t>(cx));
                    sr += p[0];
                    sg += p[1];
                    sb += p[2];
                    sd += D[j.paint_grey[row + static_cast<std::size_t>(cx)]];
                    ++t;
                };
                if (panorama) {
                    int cx = MP_PaintWrap(x - L, W);
                    for (int dx = -L; dx <= L; dx += 2) {
                        sample(cx);
                        cx += 2;
                        if (cx >= W)
                            cx %= W;
                    }
                } else {
                    const int xe = MP_min(L, W - 1 - x);
                    for (int dx = MP_max(-L, -x); dx <= xe; dx += 2)
                        sample(x + dx);
                }
            }
            // `t` is at least 1, because `ys <= 0 <= ye` and the first column of each row always
            // lies in range.
            const float inv = 1.0f / static_cast<float>(t);
            MP_float3 m{static_cast<float>(sr) * inv * MP_INV65535, static_cast<float>(sg) * inv * MP_INV65535,
                        static_cast<float>(sb) * inv * MP_INV65535};
            const float delta = sd / static_cast<float>(t);
            const float fold = kFold[c];
            // Rescales the mean colour so its largest channel equals the fold value, keeping its
            // hue.
            if (fold > 0.0f && F > 0.0f) {
                MP_Vec3 v{m.r, m.g, m.b};
                const MP_Vec3 n = MP_normalize(&v);
                const float k = fold / MP_fmax(MP_fmax(n.x, n.y), n.z);
                m = MP_float3{n.x * k, n.y * k, n.z * k};
            }
            // Mean differences up to 0.5 give V = 1 and no line. Example: delta = 0.75 gives z =
            // 0.5, lambda ≈ 0.84 and V ≈ 0.025, so the pixel is mostly line colour.
            const float z = (delta - 0.5f) * 2.0f;
            const float lambda = z < 0.0f ? 0.0f : sqrtf(sqrtf(z));
            const float V = (1.0f - lambda) * (1.0f - lambda);
            const float P = kSteps[c];
            auto colour = [&](float mc, float line) {
                return (V * kTone[MP_TruncToInt(mc * 65535.0f, 0, 65535)] + (1.0f - V) * line) * P;
            };
            MP_float3 out{colour(m.r, j.paint_line[0]), colour(m.g, j.paint_line[1]), colour(m.b, j.paint_line[2])};
            if (Blended)
                out = MP_PaintFinish(C, out, j.blend_type, j.opacity, a);
            MP_PaintStore(d, out);
        }
    }
}

} // namespace

// Fills its part of the difference-power table and the three comic tables. The tone is log2(1+v)
// in 0..1 and the fold is a triangle wave of v*b. Example: b = 2 and v = 0.75 give 1.5, folded to
// 0.5.
void MP_TaskComicTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_PaintFillDiffPow(tp.y0, tp.y1, j.paint_exponent);
    const float b = j.paint_fold, q = j.paint_levels;
    const float ln2 = logf(2.0f);
    for (int i = MP_max(tp.y0, 0); i < tp.y1 && i < 65536; ++i) {
        const float v = static_cast<float>(i) / 65535.0f;
        kTone[i] = logf(v + 1.0f) / ln2;
        const float f = fmodf(v * b, 2.0f);
        kFold[i] = f > 1.0f ? 2.0f - f : f;
        // Ratio of v cut down to a multiple of q against v itself. Example: q = 0.2 and v = 0.5
        // give 0.8. The 0.001 floors make v = 0 give 1.
        kSteps[i] = MP_fmax(0.001f, v - fmodf(v, q)) / MP_fmax(0.001f, v);
    }
}

void MP_TaskComicPaintBlend(TaskFuncParams tp) { comicRows<true>(tp); }
void MP_TaskComicPaintDirect(TaskFuncParams tp) { comicRows<false>(tp); }

// Invalid arguments return success without writing dst.
int MP_calcPixelComicPaint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* grey = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2u));
    auto* scratch = grey ? reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6u)) : nullptr;
    if (!scratch) {
        MP_Free(grey);
        return MP_OUTOFMEMORY;
    }
    MP_JobBlock& j = g_PaintingJob;
    // Geometry set 6 must be ready before the blending worker asks for area opacity.
    MP_MT_PrepareGeometrySets(width, height, 6, params);
    MP_PaintFillFrame(width, height, src, params, 5);
    // Rows read neighbours from src, so writing to separate scratch keeps them unchanged even when
    // dst is src. dst is written only when the run was not aborted.
    j.dst = scratch;
    j.paint_grey = grey;
    j.paint_radius = MP_max(1, MP_PaintRadius(MP_PaintFraction(params, 0) * 50.0f * params->previewscalingfactor
                                              * params->unit_kernel_multiplier));
    // Exponents 0.1..0.18. Fold 1..3 and step size 0.302 down to 0.005 follow below.
    j.paint_exponent = 1.0f - (MP_PaintFraction(params, 1) * 0.08f + 0.82f);
    j.paint_fold = MP_PaintFraction(params, 2) * 2.0f + 1.0f;
    j.paint_levels = (0.3f - MP_PaintFraction(params, 3) * 0.3f) * 0.99f + 0.005f;
    for (int k = 0; k < 3; ++k)
        j.paint_line[k] = MP_PaintFraction(params, 4, 2 + k);
    // The grey plane and the tables must both exist before the row pass.
    MP_PaintLuminancePlane(width, height, src, grey, params);
    MP_PaintRunTables(MP_TaskComicTables, params);
    MP_PaintRunChunks(MP_PaintNeedsBlend(params, 5) ? MP_TaskComicPaintBlend : MP_TaskComicPaintDirect, height, true);
    if (!MP_UI_GetAbort())
        std::memcpy(dst, scratch, pixels * 6u);
    MP_Free(grey);
    return MP_SUCCESS;
}
