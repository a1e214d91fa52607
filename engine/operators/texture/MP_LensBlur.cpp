// Directional, radial and chromatic blurs: motion blur along a line, along rows or columns and
// around the centre, the reduction of motion blur, and lateral chromatic aberration correction.
// Every driver that reads beyond its own pixel computes into the scratch image and copies it at
// the end; the row and column blurs write the destination pixel by pixel from the source and
// the blurred picture. Source and destination may be one buffer in all of them.

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/texture/MP_LensFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

void MP_TaskChromaticZoom(TaskFuncParams tp);
void MP_TaskChromaticZoomDirect(TaskFuncParams tp);
void MP_TaskDirBlur(TaskFuncParams tp);
void MP_TaskDirBlurDirect(TaskFuncParams tp);
void MP_TaskBlurGlow(TaskFuncParams tp);
void MP_TaskBlurGlowDirect(TaskFuncParams tp);
void MP_TaskDirSharpen(TaskFuncParams tp);
void MP_TaskRadialBlur(TaskFuncParams tp);
void MP_TaskMaskSplineLUT(TaskFuncParams tp);
void MP_TaskDirSharpenLUTs(TaskFuncParams tp);

using MP_Lens::g_LensJob;
using MP_Operators::MP_JobBlock;

namespace {

// Views the task's job as a plain MP_JobBlock; the drivers here fill g_LensJob.
inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

inline MP_float3 toUnit(const std::uint16_t* s)
{
    return MP_float3{s[0] * (1.0f / 65535.0f), s[1] * (1.0f / 65535.0f), s[2] * (1.0f / 65535.0f)};
}

// The mask-and-glow mix of a source colour c and its blurred colour b (0..1).
inline MP_float3 maskGlow(const MP_Params* p, float g, const MP_float3& c, const float b[3])
{
    // Y indexes the mask curve. With M = 0 the source is kept; with M = 1 and g = 0 the result is
    // the blurred colour.
    const float Y = p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
    const float M = MP_WorkTable[MP_Lens::MP_LensIndex(Y)];
    auto mix = [&](float cv, float bv) {
        // The glow is min(1, (b^2 + c^2) x 0.707); for example, c = b = 0.5 gives about 0.354.
        const float glow = std::min(1.0f, (bv * bv + cv * cv) * 0.707f);
        return (1.0f - M) * cv + M * ((1.0f - g) * bv + g * glow);
    };
    return MP_float3{mix(c.r, b[0]), mix(c.g, b[1]), mix(c.b, b[2])};
}

// The motion span of the job block's line vector.
inline MP_Lens::MP_MotionSpan spanOf(const MP_JobBlock& j, const MP_Params* p)
{
    return MP_Lens::MP_LensMotionSpan(j.lens_motion[0], j.lens_motion[1], p->previewscalingfactor);
}

// DirBlur skips the border checks when both span ends lie strictly inside the frame of 2 pixels.
inline bool spanInside(const MP_JobBlock& j, int x, int y)
{
    // The span's half extent is one eighth of the line vector, so a motion of 80 pixels reaches 10
    // pixels each way. Both ends must lie at 2 or more and truncate to at most size - 3.
    const float hx = 0.125f * j.lens_motion[0], hy = 0.125f * j.lens_motion[1];
    auto in = [&](float px, float py) {
        const float lo = 2.0f;
        return px >= lo && py >= lo && static_cast<int>(px) <= j.width - 3 && static_cast<int>(py) <= j.height - 3;
    };
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return in(fx - hx, fy - hy) && in(fx + hx, fy + hy);
}

inline void dirBlurMean(const MP_JobBlock& j, const MP_Lens::MP_MotionSpan& s, bool panorama, int x, int y,
                        float b[3])
{
    // Border checks are requested only when the span leaves the inner frame.
    MP_Lens::MP_LensSpanMean(s, j.src, j.width, j.height, x, y, panorama, !spanInside(j, x, y), b);
}

// Angle units: 2,670,136 per radian (256 x 65535 / 2 pi).
constexpr float kAngleUnits = 2670136.0f;

inline MP_float3 radialMean(const MP_JobBlock& j, int x, int y, bool& any)
{
    const int W = j.width, H = j.height;
    // The centre is (W/2, H/2); rho is the pixel's distance from it.
    const float hw = static_cast<float>(W) * 0.5f, hh = static_cast<float>(H) * 0.5f;
    const float ox = static_cast<float>(x) - hw, oy = static_cast<float>(y) - hh;
    const float rho = MP_sqrt(ox * ox + oy * oy);
    // The angle is unsigned 32-bit: it wraps instead of overflowing, and its table index and the
    // cosine's index stay within the 65,536 entries.
    const std::uint32_t theta0 = static_cast<std::uint32_t>(
        static_cast<std::int32_t>((std::atan2(oy, ox) - 1.5707964f) * kAngleUnits));
    const std::uint32_t delta = static_cast<std::uint32_t>(j.lens_angle_step);
    // Near the centre, samples are clamped onto the frame; farther out, samples that fall off the
    // frame are skipped and not counted.
    const bool inside = rho < static_cast<float>(std::min(W - 10, H - 10)) * 0.5f;
    std::uint64_t sum[3] = {0, 0, 0};
    std::uint32_t counted = 0;
    const std::size_t w = static_cast<std::size_t>(W);
    std::uint32_t theta = theta0;
    for (int s = 0; s < j.lens_radius; ++s, theta += delta) {
        // The top 16 bits of the angle index the table; adding 16384, a quarter of its 65,536
        // entries, reads it a quarter turn on.
        const std::uint32_t t = (theta >> 8) & 0xFFFFu;
        int sx = static_cast<int>(hw - rho * MP_WorkTable[t]);
        int sy = static_cast<int>(rho * MP_WorkTable[(t + 16384u) & 0xFFFFu] + hh);
        if (inside) {
            sx = MP_clampInt(sx, 0, W - 1);
            sy = MP_clampInt(sy, 0, H - 1);
        } else if (sx < 0 || sx >= W || sy < 0 || sy >= H) {
            continue;
        }
        const std::uint16_t* q = j.src + 3 * (w * static_cast<std::size_t>(sy) + static_cast<std::size_t>(sx));
        sum[0] += q[0];
        sum[1] += q[1];
        sum[2] += q[2];
        ++counted;
    }
    // No counted sample happens when lens_radius is 0 or every sample fell off the frame; the
    // caller then keeps the source pixel.
    any = counted > 0;
    if (!any)
        return MP_float3{0.0f, 0.0f, 0.0f};
    // Divides by 65535 x the count, giving the mean in 0..1.
    const float inv = 1.0f / (65535.0f * static_cast<float>(counted));
    return MP_float3{sum[0] * inv, sum[1] * inv, sum[2] * inv};
}

inline MP_float3 chromaticZoom(const MP_JobBlock& j, int x, int y)
{
    const float ox = static_cast<float>(x) - j.lens_cx, oy = static_cast<float>(y) - j.lens_cy;
    // rho is normalised by the frame diagonal.
    const float rho = MP_sqrt(ox * ox + oy * oy) / j.lens_diagonal;
    const float W = static_cast<float>(j.width), H = static_cast<float>(j.height);
    float v[3];
    for (int c = 0; c < 3; ++c) {
        // Per-channel scale is (1 + k rho) / zoom; for example, k = 0.025, rho = 0.5 and zoom
        // 1.015 give about 0.9975.
        const float scale = (1.0f + j.lens_channel_k[c] * rho) / j.lens_zoom;
        const float sx = scale * ox + j.lens_cx, sy = scale * oy + j.lens_cy;
        // Samples outside the frame, or NaN coordinates, give 0 for that channel.
        if (!(sx >= 0.0f && sx < W && sy >= 0.0f && sy < H)) {
            v[c] = 0.0f;
            continue;
        }
        v[c] = c == 0   ? MP_SampleRGB16BilinearR(sx, sy, j.width, j.height, j.src)
               : c == 1 ? MP_SampleRGB16BilinearG(sx, sy, j.width, j.height, j.src)
                        : MP_SampleRGB16BilinearB(sx, sy, j.width, j.height, j.src);
    }
    return MP_float3{v[0], v[1], v[2]};
}

// Writes each destination pixel straight from pixel(j, x, y, at), with no layer finish.
template <class Pixel>
void directRows(const TaskFuncParams& tp, Pixel pixel)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x) {
            std::uint16_t* d = j.dst + 3 * (row + static_cast<std::size_t>(x));
            const MP_float3 r = pixel(j, x, y, row + static_cast<std::size_t>(x));
            d[0] = MP_StoreU16(r.r);
            d[1] = MP_StoreU16(r.g);
            d[2] = MP_StoreU16(r.b);
        }
    }
}

void fillMaskSpline(const TaskFuncParams& tp)
{
    // Evaluates the spline of row 2 into MP_WorkTable over entries [y0, y1).
    const float* r = tp.params->p[2];
    MP_CalcSplineTable(tp.y0, tp.y1, MP_WorkTable, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                       r[11]);
}

// Scratch image, area sets and the mask curve of row 2: the start of every motion-blur driver.
std::uint16_t* startMotion(int width, int height, MP_Params* params, MP_TaskFunc table)
{
    // Returns null when no scratch image is available; otherwise prepares the area sets with row 4
    // and then runs the table worker.
    std::uint16_t* scratch = MP_Lens::MP_LensScratch(width, height);
    if (!scratch)
        return nullptr;
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_Lens::MP_LensRunTable(table, params, nullptr);
    return scratch;
}

void setMotion(MP_JobBlock& j, const MP_Params* params, int width, int height)
{
    // The line runs from (x1, y1) to (x2, y2) in row 1 as frame fractions; for example, width 1000
    // with x1 = 0.2 and x2 = 0.6 gives 400 pixels.
    const float x1 = MP_Lens::MP_LensFraction(params, 1, 0), y1 = MP_Lens::MP_LensFraction(params, 1, 1);
    const float x2 = MP_Lens::MP_LensFraction(params, 1, 2), y2 = MP_Lens::MP_LensFraction(params, 1, 3);
    j.lens_motion[0] = static_cast<float>(width) * (x2 - x1);
    j.lens_motion[1] = static_cast<float>(height) * (y2 - y1);
    j.lens_amount = MP_Lens::MP_LensFraction(params, 0);
}

// HorBlur and VerBlur: the box blur of radius r into the scratch image (the source itself when
// r is 0), then the mask-and-glow rows into the destination.
int runBoxBlur(bool vertical, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    std::uint16_t* scratch = startMotion(width, height, params, MP_TaskMaskSplineLUT);
    if (!scratch)
        return -1;
    const float x1 = MP_Lens::MP_LensFraction(params, 1, 0), y1 = MP_Lens::MP_LensFraction(params, 1, 1);
    const float x2 = MP_Lens::MP_LensFraction(params, 1, 2), y2 = MP_Lens::MP_LensFraction(params, 1, 3);
    const float span = vertical ? static_cast<float>(height) * (y2 - y1) : static_cast<float>(width) * (x2 - x1);
    // Radius r = trunc(|span| / 8), so a 400-pixel span gives 50. A span under 8 pixels gives 0,
    // and the mix then uses the source as its own blur.
    const int r = static_cast<int>(MP_fabs(span) * 0.125f);
    const std::uint16_t* blurred = src;
    if (r > 0) {
        const int rc = vertical ? MP_MT_BlurRGB16Vertical(r, width, height, src, scratch)
                                : MP_MT_BlurRGB16Horizontal(r, width, height, src, scratch);
        // A blur failure returns -1, and an abort returns 0, both before the destination is
        // written.
        if (rc != 0)
            return -1;
        if (MP_UI_GetAbort())
            return 0;
        blurred = scratch;
    }
    MP_JobBlock& j = g_LensJob;
    // These blurs fill the frame with the destination itself, since each pixel reads only its own
    // position in the source and the blurred picture.
    const bool full = MP_Lens::MP_LensFillFrame(width, height, src, dst, params, 3);
    j.lens_amount = MP_Lens::MP_LensFraction(params, 0);
    j.lens_blurred = blurred;
    MP_Lens::MP_LensRunRows(full ? MP_TaskBlurGlow : MP_TaskBlurGlowDirect, params, height, 1);
    return 0;
}

} // namespace

void MP_TaskMaskSplineLUT(TaskFuncParams tp) { fillMaskSpline(tp); }

void MP_TaskDirSharpenLUTs(TaskFuncParams tp)
{
    fillMaskSpline(tp);
    const int first = std::max(0, tp.y0), end = std::min(65536, tp.y1);
    // The push table maps a difference d in 0..1 to d^0.65; for example, 0.1 gives about 0.224.
    for (int i = first; i < end; ++i)
        MP_SharedLUT2[i] = MP_pow(static_cast<float>(i) * MP_INV65535, 0.65f);
}

void MP_TaskDirBlur(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Lens::MP_MotionSpan s = spanOf(j, tp.params);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // Full path with geometry row 4.
    MP_Lens::MP_LensFinishRows(tp, 4, [&](int x, int y, std::size_t, const MP_float3& S) {
        float b[3];
        dirBlurMean(j, s, panorama, x, y, b);
        return maskGlow(tp.params, j.lens_amount, S, b);
    });
}

void MP_TaskDirBlurDirect(TaskFuncParams tp)
{
    const MP_Params* p = tp.params;
    const MP_Lens::MP_MotionSpan s = spanOf(jobOf(tp), p);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    directRows(tp, [&](const MP_JobBlock& j, int x, int y, std::size_t at) {
        float b[3];
        dirBlurMean(j, s, panorama, x, y, b);
        // The direct path takes the source pixel as the colour to mix.
        return maskGlow(p, j.lens_amount, toUnit(j.src + 3 * at), b);
    });
}

void MP_TaskBlurGlow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    MP_Lens::MP_LensFinishRows(tp, 4, [&](int, int, std::size_t at, const MP_float3& S) {
        const MP_float3 B = toUnit(j.lens_blurred + 3 * at);
        const float b[3] = {B.r, B.g, B.b};
        return maskGlow(tp.params, j.lens_amount, S, b);
    });
}

void MP_TaskBlurGlowDirect(TaskFuncParams tp)
{
    const MP_Params* p = tp.params;
    directRows(tp, [p](const MP_JobBlock& j, int, int, std::size_t at) {
        const MP_float3 B = toUnit(j.lens_blurred + 3 * at);
        const float b[3] = {B.r, B.g, B.b};
        return maskGlow(p, j.lens_amount, toUnit(j.src + 3 * at), b);
    });
}

void MP_TaskDirSharpen(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Params* p = tp.params;
    const MP_Lens::MP_MotionSpan s = spanOf(j, p);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float f = j.lens_amount;
    MP_Lens::MP_LensFinishRows(tp, 4, [&](int x, int y, std::size_t, const MP_float3& S) {
        float m[3];
        // This mean always runs with border checks.
        MP_Lens::MP_LensSpanMean(s, j.src, j.width, j.height, x, y, panorama, true, m);
        const float Y = p->lumr * S.r + p->lumg * S.g + p->lumb * S.b;
        const float mask = MP_WorkTable[MP_Lens::MP_LensIndex(Y)];
        auto one = [&](float c, float mean) {
            const float push = MP_SharedLUT2[MP_Lens::MP_LensIndex(MP_fabs(mean - c))];
            // Pushes the channel away from the span mean. For example, c = 0.5 with mean 0.4 gives
            // sharp of about 0.724, and f = 0.5 then gives about 0.612 where the mask is 1.
            const float sharp = c <= mean ? c - push : c + push;
            return mask * ((1.0f - f) * c + f * sharp) + (1.0f - mask) * c;
        };
        return MP_float3{one(S.r, m[0]), one(S.g, m[1]), one(S.b, m[2])};
    });
}

void MP_TaskRadialBlur(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    MP_Lens::MP_LensFinishRows(tp, 3, [&](int x, int y, std::size_t, const MP_float3& S) {
        bool any = false;
        const MP_float3 m = radialMean(j, x, y, any);
        // Keeps the finish input where no radial sample was counted.
        return any ? m : S;
    });
}

void MP_TaskChromaticZoom(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // Geometry row 6 for the layer finish.
    MP_Lens::MP_LensFinishRows(tp, 6, [&](int x, int y, std::size_t, const MP_float3&) { return chromaticZoom(j, x, y); });
}

void MP_TaskChromaticZoomDirect(TaskFuncParams tp)
{
    directRows(tp, [](const MP_JobBlock& j, int x, int y, std::size_t) { return chromaticZoom(j, x, y); });
}

int MP_calcPixelChromaticZoom(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    std::uint16_t* scratch = MP_Lens::MP_LensScratch(width, height);
    if (!scratch)
        return -1;
    MP_MT_PrepareGeometrySets(width, height, 6, params);
    MP_JobBlock& j = g_LensJob;
    // The frame is filled with the scratch image as destination because each pixel samples other
    // positions; the scratch is copied out at the end.
    const bool full = MP_Lens::MP_LensFillFrame(width, height, src, scratch, params, 5);
    // Rows 0, 1, 2 are green, blue, red; the job keeps red, green, blue.
    const int channelRow[3] = {2, 0, 1};
    float largest = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const float d = MP_Lens::MP_LensFraction(params, channelRow[c]) - 0.5f;
        // k = 0.1 x sign(d) x d^2; for example, a fraction of 1 gives 0.025 and a fraction of 0
        // gives -0.025.
        j.lens_channel_k[c] = 0.1f * MP_sign(d) * d * d;
        if (d > 0.0f)
            largest = std::max(largest, 4.0f * d * d);
    }
    // Only positive offsets raise the zoom; d = 0.5 gives 1.015.
    j.lens_zoom = 1.0f + 0.015f * largest;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    j.lens_diagonal = MP_sqrt(W * W + H * H);
    // The centre comes from row 4 as frame fractions.
    j.lens_cx = W * MP_Lens::MP_LensFraction(params, 4, 0);
    j.lens_cy = H * MP_Lens::MP_LensFraction(params, 4, 1);
    MP_Lens::MP_LensRunRows(full ? MP_TaskChromaticZoom : MP_TaskChromaticZoomDirect, params, height, 8);
    MP_Lens::MP_LensCopyOut(scratch, dst, width, height);
    return 0;
}

int MP_calcPixelDirBlur(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    std::uint16_t* scratch = startMotion(width, height, params, MP_TaskMaskSplineLUT);
    if (!scratch)
        return -1;
    const bool full = MP_Lens::MP_LensFillFrame(width, height, src, scratch, params, 3);
    setMotion(g_LensJob, params, width, height);
    MP_Lens::MP_LensRunRows(full ? MP_TaskDirBlur : MP_TaskDirBlurDirect, params, height, 1);
    MP_Lens::MP_LensCopyOut(scratch, dst, width, height);
    return 0;
}

int MP_calcPixelHorBlur(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    return runBoxBlur(false, width, height, src, dst, params);
}

int MP_calcPixelVerBlur(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    return runBoxBlur(true, width, height, src, dst, params);
}

int MP_calcPixelDirSharpen(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    std::uint16_t* scratch = startMotion(width, height, params, MP_TaskDirSharpenLUTs);
    if (!scratch)
        return -1;
    // The flag from this call is not used: sharpening always runs the full path.
    MP_Lens::MP_LensFillFrame(width, height, src, scratch, params, 3);
    setMotion(g_LensJob, params, width, height);
    MP_Lens::MP_LensRunRows(MP_TaskDirSharpen, params, height, 1);
    MP_Lens::MP_LensCopyOut(scratch, dst, width, height);
    return 0;
}

int MP_calcPixelRadialBlur(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    std::uint16_t* scratch = MP_Lens::MP_LensScratch(width, height);
    if (!scratch)
        return -1;
    MP_MT_PrepareGeometrySets(width, height, 3, params);
    MP_Lens::MP_LensRunTable(MP_TaskSineLUT, params, nullptr);
    MP_JobBlock& j = g_LensJob;
    MP_Lens::MP_LensFillFrame(width, height, src, scratch, params, 2);
    const float psf = params->previewscalingfactor;
    // Radius is trunc(fraction x 200 x preview scale) samples, held to 0..65536.
    j.lens_radius = MP_TruncToInt(MP_Lens::MP_LensFraction(params, 0) * 200.0f * psf, 0, 1 << 16);
    // A maps the fraction to an angle from pi at 0 down to -pi at 1.
    const float A = (1.0f - MP_Lens::MP_LensFraction(params, 1) - 0.5f) * 2.0f * 3.1415927f;
    // A preview scale near 0 would make the step unbounded: the int range holds it.
    const float step = 0.002f * A / psf * kAngleUnits;
    // A NaN step becomes 0; for example, A = pi with scale 1 gives a step of about 16776 angle
    // units.
    j.lens_angle_step = std::isnan(step) ? 0 : MP_TruncToInt(step, -2147483647, 2147483647);
    MP_Lens::MP_LensRunRows(MP_TaskRadialBlur, params, height, 1);
    MP_Lens::MP_LensCopyOut(scratch, dst, width, height);
    return 0;
}
