// Average denoise and the chain's lighter average sub-pass: each pixel mixed with its 3 x 3
// mean by a share that falls with the neighbourhood's luminance difference. Both write the
// scratch image and copy it at the end, so in-place calls are safe.

#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/denoise/MP_DenoiseClassic.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace MP_DenoiseClassic {

namespace {

// Row worker of the average denoise over rows y0..y1-1. The top and bottom rows repeat the edge
// row, columns are clamped or wrapped by Panorama, and Blended adds the selection gate (geometry
// row 3) and the layer tail. Each pixel gets a, the mean of MP_WorkTable over its nine luminance
// differences. A flat window gives a = 0 and a pure 3 x 3 mean; large differences raise a and keep
// more of the pixel.
template <bool Blended, bool Panorama>
void averageRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int W = j.width, H = j.height;
    const std::size_t stride = 3 * static_cast<std::size_t>(W);
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    // Unsigned: three weights of up to 16383 each (a record whose weights sum above 1) stay in range.
    const unsigned wr = static_cast<unsigned>(MP_FixedWeight(lr, 16383.0f));
    const unsigned wg = static_cast<unsigned>(MP_FixedWeight(lg, 16383.0f));
    const unsigned wb = static_cast<unsigned>(MP_FixedWeight(lb, 16383.0f));
    const bool geometry = Blended && p->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* rows[3] = {j.source + stride * static_cast<std::size_t>(y > 0 ? y - 1 : 0),
                                        j.source + stride * static_cast<std::size_t>(y),
                                        j.source + stride * static_cast<std::size_t>(y < H - 1 ? y + 1 : H - 1)};
        std::uint16_t* row = j.dest + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < W; ++x) {
            const int cols[3] = {3 * MP_LeftColumn(x, W, Panorama), 3 * x, 3 * MP_RightColumn(x, W, Panorama)};
            const std::uint16_t* v = rows[1] + 3 * x;
            std::uint16_t* o = row + 3 * x;
            float w = 1.0f;
            // Where the selection's area opacity is zero or below, the pixel goes out unfiltered
            // through a float round trip.
            if (geometry) {
                w = MP_calcGeometryMethodOpacity(x, y, W, H, 3, p);
                if (w <= 0.0f) {
                    MP_StoreConverted(o, MP_Converted(v));
                    continue;
                }
            }
            const MP_float3 c = MP_Converted(v);
            // The centre's index uses the float weights and the neighbours' below use the 14-bit
            // fixed weights, so the centre's own difference term need not be exactly 0.
            const int Lc = MP_CurveIndex(c.r * lr + c.g * lg + c.b * lb);
            float sumP = 0.0f;
            int S[3] = {0, 0, 0};
            for (const std::uint16_t* r : rows)
                for (int col : cols) {
                    const std::uint16_t* q = r + col;
                    const int Lq = static_cast<int>((q[0] * wr + q[1] * wg + q[2] * wb) >> 14);
                    // Lq can pass 65535 when the weights sum above 1 (three channels at 65535 give
                    // up to about 196,600), so the difference is capped at the table's last entry.
                    sumP += MP_WorkTable[MP_min(std::abs(Lc - Lq), 65535)];
                    S[0] += q[0];
                    S[1] += q[1];
                    S[2] += q[2];
                }
            const float a = sumP * 0.11111111f;
            const float m = MP_SplineTable[Lc];
            const float cv[3] = {c.r, c.g, c.b};
            float f[3];
            for (int ch = 0; ch < 3; ++ch) {
                // The constant is 1/(9 x 65535) and turns the channel sum into the 0..1 mean. r
                // mixes centre and mean by a, then m, the masking curve at the centre's luminance,
                // sets how much of r replaces the pixel.
                const float r = a * cv[ch] + (1.0f - a) * static_cast<float>(S[ch]) * 1.6954469e-06f;
                f[ch] = (1.0f - m) * cv[ch] + m * r;
            }
            if constexpr (Blended) {
                MP_StoreBlendedTail(o, c, MP_float3{f[0], f[1], f[2]}, w, j.layertype, j.layeropa);
            } else {
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = MP_StoreU16(f[ch]);
            }
        }
    }
}

// Panorama mode is read once per task call and picks the template instance, so the column rule
// stays fixed for the whole band.
template <bool Blended>
void averageTask(const TaskFuncParams& tp)
{
    if (MP_UI_GetPanoramaMode() != 0)
        averageRows<Blended, true>(tp);
    else
        averageRows<Blended, false>(tp);
}

// Row worker of the sub-pass with share v = j.share and strength s = j.strength. Its centre and
// mean weights sum to 1: the window mean gets v x (1 - L) x s and the centre the rest, where L is
// the scaled deviation D. For example s = 1, v = 0.5 and L = 0 give half centre, half mean.
template <bool Geometry, bool Panorama>
void subAverageRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int W = j.width, H = j.height;
    const std::size_t stride = 3 * static_cast<std::size_t>(W);
    const std::int64_t wr = MP_FixedWeight(p->lumr, 16383.0f), wg = MP_FixedWeight(p->lumg, 16383.0f),
                       wb = MP_FixedWeight(p->lumb, 16383.0f);
    const float s = j.strength, v = j.share;
    // The share in 14-bit fixed point, kept in 0..16384, for the integer luminance mix below.
    const std::int64_t X = MP_TruncToInt(v * 16384.0f, 0, 16384);
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Panorama: the rows inside the picture; otherwise the edge row stands in for the missing one.
        const std::uint16_t* rows[3];
        int nrows = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            const int yy = y + dy;
            if (Panorama && (yy < 0 || yy >= H))
                continue;
            rows[nrows++] = j.source + stride * static_cast<std::size_t>(MP_clampInt(yy, 0, H - 1));
        }
        const std::uint16_t* centre = j.source + stride * static_cast<std::size_t>(y);
        std::uint16_t* row = j.dest + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < W; ++x) {
            const std::uint16_t* val = centre + 3 * x;
            std::uint16_t* o = row + 3 * x;
            float w = 1.0f;
            if constexpr (Geometry) {
                // Geometry row 2; an unselected pixel is copied as its raw 16-bit values.
                w = MP_calcGeometryMethodOpacity(x, y, W, H, 2, p);
                if (w <= 0.0f) {
                    o[0] = val[0];
                    o[1] = val[1];
                    o[2] = val[2];
                    continue;
                }
            }
            int cols[3];
            int ncols = 0;
            // Columns wrap in panorama mode; otherwise those outside the picture are left out. At
            // the corner x = 0, y = 0 outside panorama, row 0 counts twice and the columns are 0
            // and 1, giving n = 6; inside the picture n = 9.
            if (Panorama) {
                cols[ncols++] = MP_LeftColumn(x, W, true);
                cols[ncols++] = x;
                cols[ncols++] = MP_RightColumn(x, W, true);
            } else {
                if (x > 0)
                    cols[ncols++] = x - 1;
                cols[ncols++] = x;
                if (x < W - 1)
                    cols[ncols++] = x + 1;
            }
            std::int64_t sum[3] = {0, 0, 0};
            for (int r = 0; r < nrows; ++r)
                for (int k = 0; k < ncols; ++k) {
                    const std::uint16_t* q = rows[r] + 3 * cols[k];
                    sum[0] += q[0];
                    sum[1] += q[1];
                    sum[2] += q[2];
                }
            const std::int64_t n = static_cast<std::int64_t>(nrows) * ncols;
            const std::int64_t F = (wr * val[0] + wg * val[1] + wb * val[2]) >> 14;
            // Lm is the window's mean fixed-point luminance; D compares F with the X-weighted mix
            // of F and Lm, that mix divided by n.
            const std::int64_t Lm = ((wr * sum[0] + wg * sum[1] + wb * sum[2]) / n) >> 14;
            const std::int64_t D = F - ((((16384 - X) * F + X * Lm) >> 14) / n);
            const float inv = 1.0f / static_cast<float>(n);
            const float L = static_cast<float>(D < 0 ? -D : D) * inv * kToFloat;
            const float k1 = inv * v * (1.0f - L) * s;
            const float k2 = 1.0f - s + ((1.0f - v) * (1.0f - L) + L) * s;
            for (int ch = 0; ch < 3; ++ch) {
                float out = static_cast<float>(sum[ch]) * k1 + static_cast<float>(val[ch]) * k2;
                if constexpr (Geometry) {
                    // With the selection's opacity below 1 the result is mixed back towards the
                    // source value before the clamp to 16 bits.
                    if (w < 1.0f)
                        out = (1.0f - w) * static_cast<float>(val[ch]) + w * out;
                }
                o[ch] = MP_ClampU16(out);
            }
        }
    }
}

template <bool Geometry>
void subAverageTask(const TaskFuncParams& tp)
{
    if (MP_UI_GetPanoramaMode() != 0)
        subAverageRows<Geometry, true>(tp);
    else
        subAverageRows<Geometry, false>(tp);
}

} // namespace

// Table band worker for indices y0..y1-1 clamped to 0..65536: entry i is (i / 65535) raised to
// strength + 0.005, read by the row workers at a luminance difference i. The band holding index 0
// sets it to 0, so a zero difference weighs 0 even when the exponent is 0 or below, where powf(0,
// e) is not 0. The row-1 curve worker then runs on the same record.
void MP_TaskDeNoiseAverageLUT(TaskFuncParams tp)
{
    const float e = static_cast<const MP_JobBlock*>(tp.job)->strength + 0.005f;
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    for (int i = first; i < end; ++i)
        MP_WorkTable[i] = powf(static_cast<float>(i) * kToFloat, e);
    if (first == 0 && end > 0)
        MP_WorkTable[0] = 0.0f;
    MP_TaskSplineLUTRow1(tp);
}

void MP_TaskDeNoiseAverage(TaskFuncParams tp) { averageTask<false>(tp); }
void MP_TaskDeNoiseAverageBlend(TaskFuncParams tp) { averageTask<true>(tp); }
void MP_TaskSubDeNoiseAverage(TaskFuncParams tp) { subAverageTask<false>(tp); }
void MP_TaskSubDeNoiseAverageGeometry(TaskFuncParams tp) { subAverageTask<true>(tp); }

} // namespace MP_DenoiseClassic

using namespace MP_DenoiseClassic;

namespace {

void averagePasses(MP_Params* params)
{
    MP_JobBlock& j = g_ClassicJob;
    // strength is set before the table fill, whose worker reads it; layer rule and opacity come
    // from row 2, and progress follows every fourth row group.
    j.strength = params->p[0][0];
    MP_RunTableFill(MP_TaskDeNoiseAverageLUT, params, MP_ClassicWorkers());
    j.layertype = MP_GetLayerType(params->p[2][0]);
    j.layeropa = MP_GetLayerOpacity(params->p[2][1]);
    MP_RunFilterGroups(MP_ClassicBlended(params, 2) ? MP_TaskDeNoiseAverageBlend : MP_TaskDeNoiseAverage, params, 4);
}

void subAveragePasses(MP_Params* params)
{
    MP_JobBlock& j = g_ClassicJob;
    // The sub-pass fills no table and reads only share and strength from the job block; progress
    // follows every eighth row group.
    j.share = params->p[1][0];
    j.strength = params->p[0][0];
    MP_RunFilterGroups(params->geometry_needed != 0 ? MP_TaskSubDeNoiseAverageGeometry : MP_TaskSubDeNoiseAverage,
                       params, 8);
}

} // namespace

int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    // The selection sets of geometry row 3 are prepared only after the scratch block is taken.
    return MP_RunScratchDriver(width, height, src, dst, params, 3, false, averagePasses);
}

// The selection sets come first here: a missing scratch block leaves them prepared.
int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    return MP_RunScratchDriver(width, height, src, dst, params, 2, true, subAveragePasses);
}
