// Pencil drawings: the mean of a power of the luminance differences over a circular kernel
// gives the line strength; a curve over the luminance mixes the drawing into the picture.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/artistic/MP_Painting.h"

using MP_Operators::MP_JobBlock;
using namespace MP_Painting;

namespace {

// Line strength f of pixel (x, y) with centre luminance c, from the plane and the tables.
float pencilStrength(const MP_JobBlock& j, int x, int y, int c, bool panorama)
{
    const int R = j.paint_radius, W = j.width;
    const std::size_t w = static_cast<std::size_t>(W);
    // D[g] reads entry 65536 + g − c of g_DiffPowTable, so the table is indexed by the signed
    // difference g − c, with zero at entry 65536.
    const float* D = g_DiffPowTable + 65536 - c;
    float sum = 0.0f;
    int t = 0;
    // Rows clip at the image. Unlike the oil walk, every row and column of the kernel is sampled.
    const int ys = MP_max(-R, -y), ye = MP_min(R, j.height - 1 - y);
    for (int dy = ys; dy <= ye; ++dy) {
        const std::uint16_t* row = j.paint_grey + w * static_cast<std::size_t>(y + dy);
        const int L = MP_PaintHalfWidth(j.params, dy);
        if (panorama) {
            int cx = MP_PaintWrap(x - L, W);
            for (int dx = -L; dx <= L; ++dx) {
                sum += D[row[cx]];
                if (++cx == W)
                    cx = 0;
            }
            // In panorama, every row contributes its full width 2L + 1.
            t += 2 * L + 1;
        } else {
            const int xs = MP_max(-L, -x), xe = MP_min(L, W - 1 - x);
            for (int dx = xs; dx <= xe; ++dx)
                sum += D[row[x + dx]];
            // Elsewhere, only the columns inside the image count, so border pixels average over
            // fewer samples.
            t += xe - xs + 1;
        }
    }
    // Means up to 0.4 give no line; 0.7 gives about 0.5 and 1.0 gives about 1.
    const float u = (sum / static_cast<float>(t) - 0.4f) * 1.66666f;
    if (u < 0.0f)
        return 0.0f;
    // u is truncated onto 0..65535 and looked up in MP_WorkTable, which the table task fills with
    // (i / 65535) raised to the hardness.
    return MP_WorkTable[MP_TruncToInt(u * 65535.0f, 0, 65535)];
}

// Colour selects coloured strokes; blended adds the area opacity and the final blend.
template <bool Colour>
void pencilRows(const TaskFuncParams& tp, bool blended)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const bool area = blended && params->geometry_needed != 0;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        const std::uint16_t* g = j.paint_grey + w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            // The centre's luminance indexes both the difference table and the spline.
            const int c = g[x];
            const MP_float3 C = MP_PaintPixel(s);
            float a = 1.0f;
            if (area) {
                a = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 4, params);
                if (!(a > 0.0f)) {
                    MP_PaintStore(d, C);
                    continue;
                }
            }
            const float f = pencilStrength(j, x, y, c, panorama);
            // The spline, indexed by luminance, sets how much of the drawing replaces the picture.
            const float v = MP_SplineTable[c];
            // The grey direct path works on the 16-bit values: v = 0.5, f = 1 and a source of
            // 40000 give 20000.
            if (!Colour && !blended) {
                const float line = (1.0f - f) * 65535.0f * v;
                const float keep = 1.0f - v;
                for (int k = 0; k < 3; ++k)
                    d[k] = MP_ClampU16(static_cast<float>(s[k]) * keep + line);
                continue;
            }
            MP_float3 K;
            // Full strength f = 1 keeps the source colour; f = 0 gives white.
            if (Colour)
                K = MP_float3{C.r * f + (1.0f - f), C.g * f + (1.0f - f), C.b * f + (1.0f - f)};
            else
                K = MP_float3{1.0f - f, 1.0f - f, 1.0f - f};
            // v = 0 keeps the picture and v = 1 gives only the drawing.
            MP_float3 out{C.r * (1.0f - v) + K.r * v, C.g * (1.0f - v) + K.g * v, C.b * (1.0f - v) + K.b * v};
            // The colour direct path skips this and stores the mix as it is.
            if (blended)
                out = MP_PaintFinish(C, out, j.blend_type, j.opacity, a);
            MP_PaintStore(d, out);
        }
    }
}

// Shared driver of both pencil operators; colour picks the coloured row tasks.
int pencilDriver(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, bool colour)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_JobBlock& j = g_PaintingJob;
    // The kernel radius follows the preview scale and the unit multiplier, with 2 as the floor.
    const int R = MP_max(2, MP_PaintRadius(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier));
    // One 16-bit luminance value per pixel.
    auto* grey = reinterpret_cast<std::uint16_t*>(
        MP_GetBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2u));
    if (!grey)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_PaintFillFrame(width, height, src, params, 3);
    j.dst = dst;
    j.paint_grey = grey;
    j.paint_radius = R;
    // Fraction 0 gives 0.26 and fraction 1 gives 0.10.
    j.paint_exponent = 1.0f - (MP_PaintFraction(params, 0) * 0.16f + 0.74f);
    // Fraction 0 gives 0.9 and fraction 1 gives 0.4; MP_WorkTable raises the line strength to this
    // power.
    j.paint_hardness = (1.0f - MP_PaintFraction(params, 1)) * 0.5f + 0.4f;
    // The luminance plane and the tables are complete before the row tasks start, since those
    // tasks read both.
    MP_PaintLuminancePlane(width, height, src, grey, params);
    MP_PaintRunTables(MP_TaskPencilTables, params);
    const bool blend = MP_PaintNeedsBlend(params, 3);
    MP_TaskFunc fn;
    if (colour)
        fn = blend ? MP_TaskColorPencilPaintBlend : MP_TaskColorPencilPaintDirect;
    else
        fn = blend ? MP_TaskPencilPaintBlend : MP_TaskPencilPaintDirect;
    MP_PaintRunChunks(fn, height, true);
    return MP_SUCCESS;
}

} // namespace

// Here tp.y0..tp.y1 is a range of table entries, not of rows. Each task fills its slice of the
// difference table, the spline and MP_WorkTable.
void MP_TaskPencilTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float* p = tp.params->p[2];
    MP_PaintFillDiffPow(tp.y0, tp.y1, j.paint_exponent);
    // The spline's points come from row 2 of the parameter record, with the even entries passed
    // first and the odd entries after them.
    MP_CalcSplineTable(tp.y0, tp.y1, MP_SplineTable, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7],
                       p[9], p[11]);
    // The range is clipped to the 65536 entries.
    for (int i = MP_max(tp.y0, 0); i < tp.y1 && i < 65536; ++i)
        MP_WorkTable[i] = powf(static_cast<float>(i) / 65535.0f, j.paint_hardness);
}

void MP_TaskPencilPaintBlend(TaskFuncParams tp) { pencilRows<false>(tp, true); }
void MP_TaskPencilPaintDirect(TaskFuncParams tp) { pencilRows<false>(tp, false); }
void MP_TaskColorPencilPaintBlend(TaskFuncParams tp) { pencilRows<true>(tp, true); }
void MP_TaskColorPencilPaintDirect(TaskFuncParams tp) { pencilRows<true>(tp, false); }

int MP_calcPixelPencilPaint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    return pencilDriver(width, height, src, dst, params, false);
}

int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return pencilDriver(width, height, src, dst, params, true);
}
