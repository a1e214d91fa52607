// Tilt shift, colour gradient and brightness gradient: effects that grow with the distance from
// a drawn line. Tilt shift reads neighbouring rows and works into the scratch image; the two
// gradients are pixel-local.

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/texture/MP_LensFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// Each operator has a layer-finish task and a Direct task; the driver picks one by whether the
// layer finish is needed.
void MP_TaskTiltShift(TaskFuncParams tp);
void MP_TaskTiltShiftDirect(TaskFuncParams tp);
void MP_TaskTiltColor(TaskFuncParams tp);
void MP_TaskTiltColorDirect(TaskFuncParams tp);
void MP_TaskTiltGamma(TaskFuncParams tp);
void MP_TaskTiltGammaDirect(TaskFuncParams tp);
void MP_TaskTiltShiftLUTs(TaskFuncParams tp);
void MP_TaskTiltGammaIntLUT(TaskFuncParams tp);

using MP_Lens::g_LensJob;
using MP_Operators::MP_JobBlock;

namespace {

// Table job: the colour exponent k and band exponent e (tilt shift), or the gamma (tilt gamma).
struct TiltTables {
    MP_PowLUTJob pow;  // first: MP_TaskPowLUT reads it
    float colour;
    float band;
};
// Shared table job: tilt shift fills colour and band, tilt gamma fills pow.exponent; it goes to
// the table schedule as the task's job.
TiltTables g_TiltTables{};

// Centre of the p->lx row table, read at kHalf + dy with |dy| <= r <= 500, and the cap on the
// radius and the row half widths.
constexpr int kHalf = 500;

inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Tilt shift of one pixel (0..1 channels out).
inline void tiltShift(const MP_JobBlock& j, const MP_Params* p, const MP_Lens::MP_LensLine& line, int x, int y,
                      float out[3])
{
    const std::size_t w = static_cast<std::size_t>(j.width);
    const std::uint16_t* s = j.src + 3 * (w * static_cast<std::size_t>(y) + static_cast<std::size_t>(x));
    float c[3] = {s[0] * (1.0f / 65535.0f), s[1] * (1.0f / 65535.0f), s[2] * (1.0f / 65535.0f)};
    // The distance is doubled and capped at 1, and b = (2d)^e comes from the band table: d = 0.1
    // with e = 2 gives 0.04, so the pixel is blurred, while b <= 0.025 leaves a sharp band along
    // the line.
    const float b = MP_SharedLUT2[MP_Lens::MP_LensIndex(std::min(1.0f, 2.0f * line.distance(x, y)))];
    if (b > 0.025f) {
        const int r = j.lens_radius, step = j.lens_step;
        // First grid value at or after `lo` of the grid -reach, -reach + step, ...
        auto firstOnGrid = [step](int reach, int lo) {
            if (-reach >= lo)
                return -reach;
            // Rounds up onto the same grid as the unclipped kernel, so edge pixels never read
            // before row or column 0: reach 6, step 4, lo -3 give -6 + 6/4 x 4 = -2.
            return -reach + (lo + reach + step - 1) / step * step;
        };
        std::uint64_t sum[3] = {0, 0, 0};
        std::uint32_t count = 0;
        // Rows past the last one are clipped; the first row is clipped by firstOnGrid.
        const int dyHi = std::min(r, j.height - 1 - y);
        for (int dy = firstOnGrid(r, -y); dy <= dyHi; dy += step) {
            // The kernel shape: each row offset dy has its own half width from p->lx, held to
            // 0..500.
            const int hw = MP_clampInt(p->lx[kHalf + dy], 0, kHalf);
            const int dxHi = std::min(hw, j.width - 1 - x);
            const std::uint16_t* row = j.src + 3 * w * static_cast<std::size_t>(y + dy);
            for (int dx = firstOnGrid(hw, -x); dx <= dxHi; dx += step) {
                const std::uint16_t* q = row + 3 * static_cast<std::size_t>(x + dx);
                sum[0] += q[0];
                sum[1] += q[1];
                sum[2] += q[2];
                ++count;
            }
        }
        // When no grid point falls inside the picture, the pixel keeps its own colour.
        if (count > 0) {
            // The original keeps the share (1 - b)^3: b = 0.5 keeps 12.5% and takes 87.5% from the
            // kernel mean.
            const float X = 1.0f - b, X3 = X * X * X;
            const float inv = 1.0f / (65535.0f * static_cast<float>(count));
            for (int k = 0; k < 3; ++k)
                c[k] = X3 * c[k] + (1.0f - X3) * (static_cast<float>(sum[k]) * inv);
        }
    }
    float nc[3];
    for (int k = 0; k < 3; ++k)
        nc[k] = MP_WorkTable[MP_Lens::MP_LensIndex(c[k])];
    // The colour curve log(1 + v)^k / log(2)^k shifts the channels, and the factor S / N restores
    // their sum; a zero curve sum keeps factor 1.
    const float S = c[0] + c[1] + c[2], N = nc[0] + nc[1] + nc[2];
    const float factor = N > 0.0f ? S / N : 1.0f;
    for (int k = 0; k < 3; ++k)
        out[k] = std::min(1.0f, nc[k] * factor);
}

// Tilt colour of one pixel: v in channel units, `unit` 1 or 65535; the luminances in 0..1.
inline void tiltColour(const MP_JobBlock& j, const MP_Params* p, float d, const float v[3], float unit, float out[3])
{
    // lens_amount reaches 2, so at the largest slider the tint is complete from d = 0.25 on.
    const float a = std::min(1.0f, 2.0f * j.lens_amount * d);
    const float inv = 1.0f / unit;
    // Dividing by unit puts Y in 0..1 on both paths.
    const float Y = (p->lumr * v[0] + p->lumg * v[1] + p->lumb * v[2]) * inv;
    float t[3];
    for (int c = 0; c < 3; ++c)
        t[c] = (1.0f - a) * v[c] + a * Y * j.lens_tint[c] * unit;
    const float Y2 = (p->lumr * t[0] + p->lumg * t[1] + p->lumb * t[2]) * inv;
    const float k = j.lens_border;
    // lens_border 0 leaves the tinted value as it is (f = 1), and 1 scales it back to the original
    // luminance; the 0.001 keeps black pixels from dividing by 0.
    const float f = 1.0f - k + k * Y / (Y2 + 0.001f);
    for (int c = 0; c < 3; ++c)
        out[c] = std::min(unit, t[c] * f);
}

// lens_exponent is 1..3 (set by the driver), so the share grows from 0 on the line to 1 at a full
// side's distance.
inline float tiltGammaShare(const MP_JobBlock& j, float d) { return std::min(1.0f, MP_pow(d, j.lens_exponent)); }

template <class Pixel>
void directRows(const TaskFuncParams& tp, Pixel pixel)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Lens::MP_LensLine line = MP_Lens::MP_LensLineOf(j);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3)
            pixel(j, line, x, y, s, d);
    }
}

} // namespace

void MP_TaskTiltShiftLUTs(TaskFuncParams tp)
{
    const auto& t = *static_cast<const TiltTables*>(tp.job);
    const float k = t.colour;
    const float norm = MP_pow(MP_log(2.0f), k);
    // Indices are held to 0..65535 however the table schedule cuts its parts.
    const int first = std::max(0, tp.y0), end = std::min(65536, tp.y1);
    for (int i = first; i < end; ++i) {
        const float v = static_cast<float>(i) * MP_INV65535;
        // Normalised so v = 1 maps to 1 and v = 0 to 0 for a positive k.
        MP_WorkTable[i] = MP_pow(MP_log(1.0f + v), k) / norm;
        MP_SharedLUT2[i] = MP_pow(v, t.band);
    }
}

void MP_TaskTiltGammaIntLUT(TaskFuncParams tp)
{
    const float g = static_cast<const TiltTables*>(tp.job)->pow.exponent;
    const int first = std::max(0, tp.y0), end = std::min(65536, tp.y1);
    for (int i = first; i < end; ++i)
        MP_SharedIntLUT[i] = static_cast<std::int32_t>(
            MP_pow(static_cast<float>(std::max(1, i)) * MP_INV65535, g) * 65535.0f);
}

void MP_TaskTiltShift(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Lens::MP_LensLine line = MP_Lens::MP_LensLineOf(j);
    // The geometry number passed is the one the driver gave MP_MT_PrepareGeometrySets. The effect
    // ignores S and reads j.src, because the blur needs neighbouring source pixels.
    MP_Lens::MP_LensFinishRows(tp, 5, [&](int x, int y, std::size_t, const MP_float3&) {
        float r[3];
        tiltShift(j, tp.params, line, x, y, r);
        return MP_float3{r[0], r[1], r[2]};
    });
}

void MP_TaskTiltShiftDirect(TaskFuncParams tp)
{
    const MP_Params* p = tp.params;
    directRows(tp, [p](const MP_JobBlock& j, const MP_Lens::MP_LensLine& line, int x, int y, const std::uint16_t*,
                       std::uint16_t* d) {
        float r[3];
        tiltShift(j, p, line, x, y, r);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_StoreU16(r[c]);
    });
}

void MP_TaskTiltColor(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Lens::MP_LensLine line = MP_Lens::MP_LensLineOf(j);
    MP_Lens::MP_LensFinishRows(tp, 5, [&](int x, int y, std::size_t, const MP_float3& S) {
        const float v[3] = {S.r, S.g, S.b};
        float r[3];
        tiltColour(j, tp.params, line.distance(x, y), v, 1.0f, r);
        return MP_float3{r[0], r[1], r[2]};
    });
}

void MP_TaskTiltColorDirect(TaskFuncParams tp)
{
    const MP_Params* p = tp.params;
    directRows(tp, [p](const MP_JobBlock& j, const MP_Lens::MP_LensLine& line, int x, int y, const std::uint16_t* s,
                       std::uint16_t* d) {
        const float v[3] = {static_cast<float>(s[0]), static_cast<float>(s[1]), static_cast<float>(s[2])};
        float r[3];
        // Here the channels stay in 0..65535 (unit 65535), so the result is clamped in those
        // units.
        tiltColour(j, p, line.distance(x, y), v, 65535.0f, r);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_ClampU16(r[c]);
    });
}

void MP_TaskTiltGamma(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Lens::MP_LensLine line = MP_Lens::MP_LensLineOf(j);
    MP_Lens::MP_LensFinishRows(tp, 4, [&](int x, int y, std::size_t, const MP_float3& S) {
        const float a = tiltGammaShare(j, line.distance(x, y));
        // Reads MP_WorkTable; the driver runs MP_TaskPowLUT before this path and
        // MP_TaskTiltGammaIntLUT before the Direct one, choosing both by the same test.
        auto mix = [a](float c) { return a * MP_WorkTable[MP_Lens::MP_LensIndex(c)] + (1.0f - a) * c; };
        return MP_float3{mix(S.r), mix(S.g), mix(S.b)};
    });
}

void MP_TaskTiltGammaDirect(TaskFuncParams tp)
{
    directRows(tp, [](const MP_JobBlock& j, const MP_Lens::MP_LensLine& line, int x, int y, const std::uint16_t* s,
                      std::uint16_t* d) {
        // The share in 14-bit fixed point: A = 8192 mixes table and source half and half. Each
        // product is at most 65535 x 16384, which stays below 2^31.
        const int A = static_cast<int>(tiltGammaShare(j, line.distance(x, y)) * 16384.0f);
        for (int c = 0; c < 3; ++c)
            d[c] = static_cast<std::uint16_t>((MP_SharedIntLUT[s[c]] * A + s[c] * (16384 - A)) >> 14);
    });
}

int MP_calcPixelTiltShift(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    const float psf = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    // Held at the 500 kernel rows the shape table has.
    int r = MP_TruncToInt(MP_Lens::MP_LensFraction(params, 0) * 500.0f * psf * ukm, 0, kHalf);
    // A loop multiplier below 1 would divide by 0.
    const int divisor = std::max(1, MP_TruncToInt(params->cpu_loopstep_mulitplier, 0, 1 << 20));
    // The step grows with the radius, and r is cut to a multiple of it so the grid holds 0: r =
    // 203, loopstep 1, divisor 50 give step 5 and r = 200.
    const int step = std::max(1, params->loopstep + r / divisor);
    r = std::max(1, r - r % step);
    std::uint16_t* scratch = MP_Lens::MP_LensScratch(width, height);
    // The only failure return: no scratch image.
    if (!scratch)
        return -1;
    // MP_LensFillFrame needs the geometry sets prepared first.
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    const float wide = MP_Lens::MP_LensFraction(params, 1), colour = MP_Lens::MP_LensFraction(params, 2);
    // Band exponent e runs from 0.001 to 3.991.
    g_TiltTables.band = 3.99f * wide + 0.001f;
    // Colour exponent k: slider 0 gives 0, 0.5 gives 1.25 from both branches, and 1 gives 6.25.
    g_TiltTables.colour = colour < 0.5f ? 10.0f * colour / 4.0f : 10.0f * (colour - 0.375f);
    // Both tables must be filled before the row tasks, which read them in tiltShift.
    MP_Lens::MP_LensRunTable(MP_TaskTiltShiftLUTs, params, &g_TiltTables);
    MP_JobBlock& j = g_LensJob;
    // Output goes to the scratch image so the source stays intact while other bands read its
    // neighbouring rows.
    const bool full = MP_Lens::MP_LensFillFrame(width, height, src, scratch, params, 4);
    MP_Lens::MP_LensSetLine(j, params, 3);
    j.lens_radius = r;
    j.lens_step = step;
    // Progress after every pass.
    MP_Lens::MP_LensRunRows(full ? MP_TaskTiltShift : MP_TaskTiltShiftDirect, params, height, 1);
    MP_Lens::MP_LensCopyOut(scratch, dst, width, height);
    return 0;
}

int MP_calcPixelTiltColor(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    MP_JobBlock& j = g_LensJob;
    const bool full = MP_Lens::MP_LensFillFrame(width, height, src, dst, params, 4);
    // amount 0..2; tiltColour doubles it again with the distance.
    j.lens_amount = 2.0f * MP_Lens::MP_LensFraction(params, 0);
    j.lens_border = MP_Lens::MP_LensFraction(params, 1);
    MP_Lens::MP_LensSetLine(j, params, 2);
    for (int c = 0; c < 3; ++c)
        j.lens_tint[c] = MP_Lens::MP_LensFraction(params, 3, 2 + c);
    // Pixel-local, so it writes straight to dst with no scratch image.
    MP_Lens::MP_LensRunRows(full ? MP_TaskTiltColor : MP_TaskTiltColorDirect, params, height, 8);
    return 0;
}

int MP_calcPixelTiltGamma(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    // g runs from 1.9 (slider 0) down to 0.1 (slider 1); values above 1 are cubed, so slider 0
    // gives 6.859 and slider 0.5 stays at 1.
    float g = (1.0f - MP_Lens::MP_LensFraction(params, 0)) * 1.8f + 0.1f;
    if (g > 1.0f)
        g = g * g * g;
    g_TiltTables.pow.exponent = g;
    MP_JobBlock& j = g_LensJob;
    // Decided before the frame fill because the table choice depends on it; this is the same test
    // MP_LensFillFrame returns.
    const bool full = MP_Geometry::MP_GeoNeedsFinish(params, 3);
    MP_Lens::MP_LensRunTable(full ? MP_TaskPowLUT : MP_TaskTiltGammaIntLUT, params, &g_TiltTables);
    MP_Lens::MP_LensFillFrame(width, height, src, dst, params, 3);
    // Exponent 1..3 for tiltGammaShare.
    j.lens_exponent = 2.0f * MP_Lens::MP_LensFraction(params, 1) + 1.0f;
    MP_Lens::MP_LensSetLine(j, params, 2);
    MP_Lens::MP_LensRunRows(full ? MP_TaskTiltGamma : MP_TaskTiltGammaDirect, params, height, 8);
    return 0;
}
