// Median denoise: each channel replaced by its 3 x 3 median, mixed back by the strength and the
// masking curve. The workers write the scratch image, so the RAW development may run it in place.

#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/denoise/MP_DenoiseClassic.h"

#include <cstddef>

namespace MP_DenoiseClassic {

namespace {

// One column of a window, sorted. The median of nine is the median of the largest low, the
// middle middle and the smallest high of its three sorted columns, so a row walk sorts each
// column once and reuses it for three pixels.
struct Sorted3 {
    // Values of one window column for one channel, ordered lo <= mid <= hi by sort3.
    std::uint16_t lo, mid, hi;
};

inline std::uint16_t min2(std::uint16_t a, std::uint16_t b) { return b < a ? b : a; }
inline std::uint16_t max2(std::uint16_t a, std::uint16_t b) { return a < b ? b : a; }
inline std::uint16_t med3(std::uint16_t a, std::uint16_t b, std::uint16_t c)
{
    // For 5, 1, 3 this is max(min(5, 1), min(max(5, 1), 3)) = max(1, 3) = 3.
    return max2(min2(a, b), min2(max2(a, b), c));
}

inline Sorted3 sort3(std::uint16_t a, std::uint16_t b, std::uint16_t c)
{
    // Three compare steps order the triple: for 7, 2, 5, s1 = 2, s2 = 7 and t = 5, giving lo 2,
    // mid min(7, 5) = 5 and hi 7.
    const std::uint16_t s1 = min2(a, b), s2 = max2(a, b);
    const std::uint16_t t = max2(s1, c);
    return Sorted3{min2(s1, c), min2(s2, t), max2(s2, t)};
}

inline std::uint16_t median9(const Sorted3& l, const Sorted3& c, const Sorted3& r)
{
    // Columns (1, 2, 3), (4, 5, 6) and (7, 8, 9) give a largest low of 7, a middle middle of 5 and
    // a smallest high of 3, and med3(7, 5, 3) = 5, the median of 1..9.
    return med3(max2(max2(l.lo, c.lo), r.lo), med3(l.mid, c.mid, r.mid), min2(min2(l.hi, c.hi), r.hi));
}

template <bool Blended, bool Panorama>
void medianRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int W = j.width, H = j.height;
    // Pixels are three interleaved 16-bit samples, so a row of W = 1000 pixels spans 3000 values.
    const std::size_t stride = 3 * static_cast<std::size_t>(W);
    const float s = j.strength;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    const bool geometry = Blended && p->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Rows above the first and below the last repeat the edge row, so row 0 serves as its own
        // upper neighbour.
        const std::uint16_t* r0 = j.source + stride * static_cast<std::size_t>(y > 0 ? y - 1 : 0);
        const std::uint16_t* r1 = j.source + stride * static_cast<std::size_t>(y);
        const std::uint16_t* r2 = j.source + stride * static_cast<std::size_t>(y < H - 1 ? y + 1 : H - 1);
        std::uint16_t* row = j.dest + stride * static_cast<std::size_t>(y);
        auto column = [&](int col, int c) {
            const int i = 3 * col + c;
            return sort3(r0[i], r1[i], r2[i]);
        };
        // Sorted columns left, centre and right of the current pixel, per channel.
        Sorted3 cols[3][3] = {};
        for (int c = 0; c < 3; ++c) {
            // The left and centre columns are sorted before the walk and the right one inside it,
            // so each pixel sorts one new column per channel, not three.
            cols[c][0] = column(MP_LeftColumn(tp.x0, W, Panorama), c);
            cols[c][1] = column(tp.x0, c);
        }
        for (int x = tp.x0; x < tp.x1; ++x) {
            const int xr = MP_RightColumn(x, W, Panorama);
            // At x0 the primed columns are already in place; later pixels shift the window left
            // before the new right column is sorted.
            if (x > tp.x0)
                for (int c = 0; c < 3; ++c) {
                    cols[c][0] = cols[c][1];
                    cols[c][1] = cols[c][2];
                }
            for (int c = 0; c < 3; ++c)
                cols[c][2] = column(xr, c);
            const std::uint16_t* v = r1 + 3 * x;
            std::uint16_t* o = row + 3 * x;
            float w = 1.0f;
            if (geometry) {
                w = MP_calcGeometryMethodOpacity(x, y, W, H, 3, p);
                // Pixels outside the selection go through the conversion pair unfiltered and skip
                // the median work.
                if (w <= 0.0f) {
                    MP_StoreConverted(o, MP_Converted(v));
                    continue;
                }
            }
            const float med[3] = {static_cast<float>(median9(cols[0][0], cols[0][1], cols[0][2])),
                                  static_cast<float>(median9(cols[1][0], cols[1][1], cols[1][2])),
                                  static_cast<float>(median9(cols[2][0], cols[2][1], cols[2][2]))};
            if constexpr (Blended) {
                const MP_float3 src = MP_Converted(v);
                // Strength mix: with s = 0.25, a scaled median of 0.4 and a source of 0.8 the
                // result is 0.1 + 0.6 = 0.7.
                MP_float3 t{med[0] * s * kToFloat + (1.0f - s) * src.r, med[1] * s * kToFloat + (1.0f - s) * src.g,
                            med[2] * s * kToFloat + (1.0f - s) * src.b};
                // The masking curve, looked up by source luminance, pulls the result back toward
                // the source only where it is below 1.
                const float m = MP_SplineTable[MP_CurveIndex(src.r * lr + src.g * lg + src.b * lb)];
                if (m < 1.0f) {
                    t.r = m * t.r + (1.0f - m) * src.r;
                    t.g = m * t.g + (1.0f - m) * src.g;
                    t.b = m * t.b + (1.0f - m) * src.b;
                }
                MP_StoreBlendedTail(o, src, t, w, j.layertype, j.layeropa);
            } else {
                const float fv[3] = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
                // The plain path stays in 16-bit units and indexes the curve through MP_TableIndex
                // instead of MP_CurveIndex.
                const float m = MP_SplineTable[MP_TableIndex(fv[0] * lr + fv[1] * lg + fv[2] * lb)];
                for (int c = 0; c < 3; ++c) {
                    const float t = med[c] * s + (1.0f - s) * fv[c];
                    // For m = 0.5, t = 1000 and a source of 2000 this stores 1500; the clamp keeps
                    // the 16-bit range.
                    o[c] = MP_ClampU16(m < 1.0f ? m * t + (1.0f - m) * fv[c] : t);
                }
            }
        }
    }
}

} // namespace

std::uint16_t MP_Median9(const std::uint16_t* v)
{
    // The triples (0, 3, 6), (1, 4, 7) and (2, 5, 8) split the nine values into three groups, so
    // the result is their median whatever layout v has.
    return median9(sort3(v[0], v[3], v[6]), sort3(v[1], v[4], v[7]), sort3(v[2], v[5], v[8]));
}

// The blended and panorama choices are template arguments, so the per-pixel loop tests neither.
void MP_TaskDeNoiseMedian(TaskFuncParams tp) { medianRows<false, false>(tp); }
void MP_TaskDeNoiseMedianBlend(TaskFuncParams tp) { medianRows<true, false>(tp); }
void MP_TaskDeNoiseMedianPanorama(TaskFuncParams tp) { medianRows<false, true>(tp); }
void MP_TaskDeNoiseMedianBlendPanorama(TaskFuncParams tp) { medianRows<true, true>(tp); }

} // namespace MP_DenoiseClassic

using namespace MP_DenoiseClassic;

namespace {

void medianPasses(MP_Params* params)
{
    // The masking curve is filled in at most 16 parts before any filter worker reads
    // MP_SplineTable.
    MP_RunTableFill(MP_TaskSplineLUTRow1, params, MP_min(16, MP_ClassicWorkers()));
    MP_JobBlock& j = g_ClassicJob;
    j.radius = 1;
    j.strength = params->p[0][0];
    j.layertype = MP_GetLayerType(params->p[2][0]);
    j.layeropa = MP_GetLayerOpacity(params->p[2][1]);
    const bool blended = MP_ClassicBlended(params, 2);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // Panorama mode is read once per run and picks the instantiation that passes true to the
    // column helpers.
    MP_TaskFunc worker = blended ? (panorama ? MP_TaskDeNoiseMedianBlendPanorama : MP_TaskDeNoiseMedianBlend)
                                 : (panorama ? MP_TaskDeNoiseMedianPanorama : MP_TaskDeNoiseMedian);
    MP_RunFilterGroups(worker, params, 8);
}

} // namespace

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    // The two unnamed ints are ignored; MP_RunScratchDriver gets medianPasses as its pass.
    return MP_RunScratchDriver(width, height, src, dst, params, 3, false, medianPasses);
}
