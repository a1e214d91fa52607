// The further soft operators: soft contour (a three-valued brighter/darker map), intense glow
// (one plane per channel), border light (a frame of edge values) and luminance contrast (the
// soft-contrast gain through a brightness curve and a screen). Each writes straight into dst,
// so src and dst may be one buffer.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/sharpen/MP_SoftContrastDetail.h"
#include "engine/operators/sharpen/MP_SoftFamily.h"

#include <cmath>
#include <cstdlib>

using MP_Operators::MP_JobBlock;

namespace {

// Job block shared by the four operators of this file; prepare resets and refills it on each run.
MP_JobBlock g_job;


// Row-major plane index in size_t; the RGB source uses three times this index.
inline std::size_t planeIndex(const MP_JobBlock& j, int x, int y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
}

// 32767 maps to 1.0 and 16384 to about 0.5.
inline float planeUnit(std::int16_t v) { return static_cast<float>(v) * (1.0f / 32767.0f); }

// The job block of a run; layer row `layerRow`.
TaskFuncParams prepare(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params, float s,
                       std::int16_t* plane, int layerRow)
{
    g_job = MP_JobBlock{};
    g_job.width = width;
    g_job.height = height;
    g_job.amount = s;
    g_job.blend_type = MP_GetLayerType(params->p[layerRow][0]);
    g_job.opacity = MP_GetLayerOpacity(MP_SoftFinite(params->p[layerRow][1], 100.0f));
    g_job.params = params;
    g_job.src = src;
    g_job.dst = dst;
    g_job.grey_plane = plane;
    return MP_Operators::MP_JobTask(&g_job, params);
}

void mainPass(MP_TaskFunc plain, MP_TaskFunc blended, MP_Params* params)
{
    // The blended workers run only when layer mode, opacity or geometry require it. Progress is
    // reported every eighth group either way.
    const bool blend = MP_NeedsLayerBlend(g_job.blend_type, g_job.opacity, params);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_job, params);
    MP_GroupProgress progress{8, 0};
    MP_MT_RunRowPasses(blend ? blended : plain, &tp, g_job.height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup,
                       &progress);
}

// Blurs each of `planes` planes in turn, then runs the main pass; the blur's failure is the
// operator's (the destination stays untouched).
int blurThenMain(std::int16_t* plane, int planes, int k, int passes, MP_TaskFunc plain, MP_TaskFunc blended,
                 MP_Params* params, bool allowWrap = true)
{
    // The planes lie one after another, n values apart, and are blurred in place one by one.
    const std::size_t n = MP_SoftPixels(g_job.width, g_job.height);
    for (int c = 0; c < planes; ++c)
        if (MP_SoftBlurPlane(g_job.width, g_job.height, plane + c * n, k, passes, nullptr, allowWrap) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    mainPass(plain, blended, params);
    return MP_SUCCESS;
}

// Soft contour.

constexpr int kContourGeometryRow = 4;

// Integer grey with weights 1, 2, 1: (100, 200, 300) gives (100 + 400 + 300) >> 2 = 200.
inline int contourGrey(const std::uint16_t* s) { return (s[0] + 2 * s[1] + s[2]) >> 2; }

// The same weighting as a unit-scale float.
inline float contourLuminance(const std::uint16_t* s) { return (s[0] + 2.0f * s[1] + s[2]) * 0.25f / 65535.0f; }

MP_float3 contourUnit(const MP_JobBlock& j, const std::uint16_t* s, const MP_float3& S, int x, int y)
{
    const float L = contourLuminance(s);
    // The overlay gain of the pixel's luminance against the blurred three-valued map at this
    // pixel.
    const float g = MP_SoftOverlayGain(L, planeUnit(j.grey_plane[planeIndex(j, x, y)]), MP_fabs(j.amount));
    const float T = MP_SoftCurveWeight(L);
    // The gained channel is capped at 1, then mixed with the source by the curve weight.
    auto mix = [&](float c) { return (1.0f - T) * c + T * MP_fmin(g * c, 1.0f); };
    return MP_float3{mix(S.r), mix(S.g), mix(S.b)};
}

// Soft RGB contrast: three planes, red, green, blue, one after the other.

constexpr int kGlowGeometryRow = 4;

MP_float3 glowUnit(const MP_JobBlock& j, const MP_float3& S, int x, int y)
{
    // Each channel is compared with its own plane at offsets 0, n and 2n.
    const std::size_t i = planeIndex(j, x, y), n = MP_SoftPixels(j.width, j.height);
    const float s = j.amount;
    // A single curve weight from the approximate mean of the three channels governs all of them.
    const float O = MP_SoftCurveWeight((S.r + S.g + S.b) * 0.3333f);
    auto channel = [&](float c, std::int16_t plane) {
        // Uses the amount as it stands; the driver's amount is 0..2, so never negative.
        const float cg = MP_fmin(MP_SoftOverlayGain(c, planeUnit(plane), s) * c, 1.0f);
        return (1.0f - O) * c + O * cg;
    };
    return MP_float3{channel(S.r, j.grey_plane[i]), channel(S.g, j.grey_plane[n + i]),
                     channel(S.b, j.grey_plane[2 * n + i])};
}

// Border light.

constexpr int kBorderGeometryRow = 8;

struct BorderGain {
    float g, T;
};

BorderGain borderGain(const MP_JobBlock& j, const std::uint16_t* s, int x, int y)
{
    // Plain mean of the channels on unit scale, unlike the record-weighted luminance of the other
    // operators.
    const float L = (static_cast<float>(s[0]) + s[1] + s[2]) * 0.33333f / 65535.0f;
    return {MP_SoftOverlayGain(L, planeUnit(j.grey_plane[planeIndex(j, x, y)]), MP_fabs(j.amount)),
            MP_SoftCurveWeight(L)};
}

// Luminance contrast.

constexpr int kLumGeometryRow = 5;

MP_float3 lumContrastUnit(const MP_JobBlock& j, const MP_Params* p, const MP_float3& S, int x, int y)
{
    // Record-weighted luminance of the unit-scale colour.
    const float L = p->lumr * S.r + p->lumg * S.g + p->lumb * S.b;
    const float g = MP_SoftOverlayGain(L, planeUnit(j.grey_plane[planeIndex(j, x, y)]), MP_fabs(j.amount));
    const float J = MP_SoftCurveWeight(L);
    // The driver sets the amount to -2 x strength, so m = sqrt(strength): a strength of 0.25 gives
    // m = 0.5.
    const float m = sqrtf(MP_fmax(0.0f, -0.5f * j.amount));
    auto channel = [&](float c) {
        const float cg = MP_clamp01(g * c);
        // Mixes the channel with the power table's value of the gained channel by the curve
        // weight. MP_WorkTable holds the power curve the driver builds before the rows run.
        const float k = (1.0f - J) * c + J * MP_WorkTable[MP_TruncToInt(cg * 65535.0f, 0, 65535)];
        // Screens the mixed value with the source channel.
        const float q = 1.0f - (1.0f - k) * (1.0f - c);
        // m blends the screened value back towards the source.
        return m * q + (1.0f - m) * c;
    };
    return MP_float3{channel(S.r), channel(S.g), channel(S.b)};
}

// 1 / 65535, turning 16-bit values into unit scale.
constexpr float kQ = 1.5259022e-05f;

inline void storeUnit(const MP_float3& v, std::uint16_t* d)
{
    d[0] = MP_StoreU16(v.r);
    d[1] = MP_StoreU16(v.g);
    d[2] = MP_StoreU16(v.b);
}

inline MP_float3 unitOf(const std::uint16_t* s) { return MP_float3{s[0] * kQ, s[1] * kQ, s[2] * kQ}; }

} // namespace

void MP_TaskSoftContourPlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int w = j.width, h = j.height;
    // A negative amount mirrors the map.
    const bool mirrored = j.amount < 0.0f;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // A 7 x 7 window, clipped at the picture edges rather than wrapped: for y = 0 it covers
        // rows 0..3.
        const int y0 = MP_max(0, y - 3), y1 = MP_min(y + 3, h - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = MP_max(0, x - 3), x1 = MP_min(x + 3, w - 1);
            const int centre = contourGrey(j.src + 3 * planeIndex(j, x, y));
            long long sum = 0;
            for (int yy = y0; yy <= y1; ++yy) {
                const std::uint16_t* row = j.src + 3 * planeIndex(j, 0, yy);
                for (int xx = x0; xx <= x1; ++xx)
                    sum += centre - contourGrey(row + 3 * xx);
            }
            // The centre added 0 to the sum; a picture of one pixel has no neighbour at all.
            const long long n = static_cast<long long>(y1 - y0 + 1) * (x1 - x0 + 1) - 1;
            // Integer division truncates toward 0, so a mean difference below 1 counts as equal: a
            // sum of 47 over 48 neighbours gives 0.
            const long long d = n > 0 ? sum / n : 0;
            const int sign = d > 0 ? 1 : (d < 0 ? -1 : 0);
            // Brighter than its neighbours gives 32767, darker gives 1 and equal gives 16384.
            // Mirrored, these become 0, 32766 and 16383.
            j.grey_plane[planeIndex(j, x, y)] =
                static_cast<std::int16_t>(mirrored ? 16383 - 16383 * sign : 16384 + 16383 * sign);
        }
    }
}

void MP_TaskSoftContourRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftPlainRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, int x, int y) {
        storeUnit(contourUnit(j, s, unitOf(s), x, y), d);
    });
}

void MP_TaskSoftContourBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftBlendRows(tp, kContourGeometryRow, [&](const std::uint16_t* s, const MP_float3& S, int x, int y) {
        return contourUnit(j, s, S, x, y);
    });
}

void MP_TaskSoftRGBContrastPlanes(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t n = MP_SoftPixels(j.width, j.height);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t i = planeIndex(j, x, y);
            const std::uint16_t* s = j.src + 3 * i;
            for (int c = 0; c < 3; ++c)
                j.grey_plane[c * n + i] = static_cast<std::int16_t>(s[c] >> 1);
        }
}

void MP_TaskSoftRGBContrastRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftPlainRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, int x, int y) {
        storeUnit(glowUnit(j, unitOf(s), x, y), d);
    });
}

void MP_TaskSoftRGBContrastBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftBlendRows(tp, kGlowGeometryRow,
                     [&](const std::uint16_t*, const MP_float3& S, int x, int y) { return glowUnit(j, S, x, y); });
}

void MP_TaskSoftBorderlightFrame(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int w = j.width, h = j.height;
    auto value = [&](float e) {
        // The edge fraction becomes a plane value; a negative amount inverts it, so 0.25 gives
        // 8191 or 24576.
        const int V = MP_TruncToInt(MP_clamp01(e) * 32767.0f, 0, 32767);
        return static_cast<std::int16_t>(j.amount < 0.0f ? 32767 - V : V);
    };
    const std::int16_t left = value(j.edge_left), right = value(j.edge_right), top = value(j.edge_top),
                       bottom = value(j.edge_bottom);
    // The row range is held within the picture.
    for (int y = MP_max(0, tp.y0); y < MP_min(h, tp.y1); ++y) {
        std::int16_t* row = j.grey_plane + planeIndex(j, 0, y);
        // When the picture is one row high, the top value is used, because y == 0 is tested first.
        if (y == 0 || y == h - 1) {
            const std::int16_t v = y == 0 ? top : bottom;
            for (int x = 0; x < w; ++x)
                row[x] = v;
            continue;
        }
        // Inner rows take the left and right edge values with a neutral 16384 between them. When
        // the picture is one column wide, the right value overwrites the left.
        row[0] = left;
        for (int x = 1; x < w - 1; ++x)
            row[x] = 16384;
        row[w - 1] = right;
    }
}

void MP_TaskSoftBorderlightRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftPlainRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, int x, int y) {
        const BorderGain k = borderGain(j, s, x, y);
        // As in the soft rows: T = 0 keeps the source and T = 1 applies the full gain.
        const float f = k.T * k.g + 1.0f - k.T;
        const float r = s[0] * f, g = s[1] * f, b = s[2] * f;
        d[0] = MP_ClampU16(r);
        d[1] = MP_ClampU16(g);
        d[2] = MP_ClampU16(b);
    });
}

void MP_TaskSoftBorderlightBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftBlendRows(tp, kBorderGeometryRow, [&](const std::uint16_t* s, const MP_float3& S, int x, int y) {
        const BorderGain k = borderGain(j, s, x, y);
        // The gained channel is capped at 1 before the curve mix.
        auto mix = [&](float c) { return (1.0f - k.T) * c + k.T * MP_fmin(k.g * c, 1.0f); };
        return MP_float3{mix(S.r), mix(S.g), mix(S.b)};
    });
}

void MP_TaskLuminanceContrastPlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // The driver's amount is -2 x strength, so the plane is inverted whenever strength is above 0.
    const bool invert = j.amount < 0.0f;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t i = planeIndex(j, x, y);
            const int v = MP_SoftHalfLuminance(tp.params, j.src + 3 * i);
            j.grey_plane[i] = static_cast<std::int16_t>(invert ? 32767 - v : v);
        }
}

void MP_TaskLuminanceContrastRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftPlainRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, int x, int y) {
        storeUnit(lumContrastUnit(j, tp.params, unitOf(s), x, y), d);
    });
}

void MP_TaskLuminanceContrastBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftBlendRows(tp, kLumGeometryRow, [&](const std::uint16_t*, const MP_float3& S, int x, int y) {
        return lumContrastUnit(j, tp.params, S, x, y);
    });
}

int MP_calcPixelSoftContour(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (const int bad = MP_SoftCheckArguments(width, height, src, dst, params))
        return bad;
    // The plane is allocated here and freed after the main pass, also when the blur fails.
    auto* plane = static_cast<std::int16_t*>(MP_Alloc(MP_SoftPixels(width, height) * 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    const int W = MP_UI_GetThreadCount();
    MP_MT_PrepareGeometrySets(width, height, kContourGeometryRow, params);
    // Maps 0..1 onto -3..3; only its magnitude enters the gain.
    const float s = MP_clamp01(params->p[1][0]) * 6.0f - 3.0f;
    TaskFuncParams tp = prepare(width, height, src, dst, params, s, plane, 3);
    // The spline table is filled before the plane and main passes.
    MP_MT_RunTableParts(MP_TaskSplineLUTRow2, &tp, W);
    MP_MT_RunRowPasses(MP_TaskSoftContourPlane, &tp, height, W, nullptr, nullptr);
    // Blur fraction 0.05..0.1 of the longer side.
    const float a = MP_SoftFinite(params->p[0][0], 0.0f) * 0.05f + 0.05f;
    const int result = blurThenMain(plane, 1, MP_SoftKernelSize(width, height, a), 2, MP_TaskSoftContourRow,
                                    MP_TaskSoftContourBlendRow, params);
    MP_Free(plane);
    return result;
}

int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    if (const int bad = MP_SoftCheckArguments(width, height, src, dst, params))
        return bad;
    const std::size_t n = MP_SoftPixels(width, height);
    // Three int16 planes, 2 bytes each, of n values.
    auto* planes = static_cast<std::int16_t*>(MP_Alloc(n * 6));
    if (!planes)
        return MP_OUTOFMEMORY;
    const int W = MP_UI_GetThreadCount();
    MP_MT_PrepareGeometrySets(width, height, kGlowGeometryRow, params);
    // Maps 0..1 onto 0..2.
    const float s = MP_clamp01(params->p[1][0]) * 2.0f;
    TaskFuncParams tp = prepare(width, height, src, dst, params, s, planes, 3);
    MP_MT_RunTableParts(MP_TaskSplineLUTRow2, &tp, W);
    MP_MT_RunRowPasses(MP_TaskSoftRGBContrastPlanes, &tp, height, W, nullptr, nullptr);
    // Blur fraction 0.005..0.03 of the longer side.
    const float a = MP_SoftFinite(params->p[0][0], 0.0f) * 0.025f + 0.005f;
    const int result = blurThenMain(planes, 3, MP_SoftKernelSize(width, height, a), 2, MP_TaskSoftRGBContrastRow,
                                    MP_TaskSoftRGBContrastBlendRow, params);
    MP_Free(planes);
    return result;
}

int MP_calcPixelSoftBorderlight(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    if (const int bad = MP_SoftCheckArguments(width, height, src, dst, params))
        return bad;
    // The plane comes from MP_GetBuffer and is not released here.
    auto* plane = reinterpret_cast<std::int16_t*>(MP_GetBuffer(MP_SoftPixels(width, height) * 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    const int W = MP_UI_GetThreadCount();
    MP_MT_PrepareGeometrySets(width, height, kBorderGeometryRow, params);
    // Maps 0..1 onto -4..4.
    const float s = MP_clamp01(params->p[1][0]) * 8.0f - 4.0f;
    TaskFuncParams tp = prepare(width, height, src, dst, params, s, plane, 7);
    MP_MT_RunTableParts(MP_TaskSplineLUTRow6, &tp, W);
    // Each edge value is 1 minus its record value held to 0..1.
    g_job.edge_left = 1.0f - MP_clamp01(params->p[2][0]);
    g_job.edge_right = 1.0f - MP_clamp01(params->p[3][0]);
    g_job.edge_top = 1.0f - MP_clamp01(params->p[4][0]);
    g_job.edge_bottom = 1.0f - MP_clamp01(params->p[5][0]);
    tp.y0 = 0;
    tp.y1 = height;
    // The frame is written by one task over the whole height, and the wait makes sure it is
    // complete before the blur.
    MP_MT_StartTask(MP_TaskSoftBorderlightFrame, &tp);
    MP_MT_WaitForTasks();
    const float a = MP_SoftFinite(params->p[0][0], 0.0f) * 0.25f + 0.05f;
    // No wrapping blur here: in panorama mode the pooled clamped blur runs instead.
    return blurThenMain(plane, 1, MP_SoftKernelSize(width, height, a), 2, MP_TaskSoftBorderlightRow,
                        MP_TaskSoftBorderlightBlendRow, params, false);
}

int MP_calcPixelLuminanceContrast(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    if (const int bad = MP_SoftCheckArguments(width, height, src, dst, params))
        return bad;
    auto* plane = static_cast<std::int16_t*>(MP_Alloc(MP_SoftPixels(width, height) * 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    const int W = MP_UI_GetThreadCount();
    const float strength = MP_clamp01(params->p[0][0]);
    const float s = -2.0f * strength;
    // b runs from 0 to 2 as row 2 goes from 1 to 0.
    const float b = (1.0f - MP_clamp01(params->p[2][0])) * 2.0f;
    // Example exponents: b = 2 gives 8, b = 1 gives 1 and b = 0 gives 0.1. The linear part meets
    // the cube at b = 1.
    const float e = b <= 1.0f ? b * 0.9f + 0.1f : b * b * b;
    MP_MT_PrepareGeometrySets(width, height, kLumGeometryRow, params);
    TaskFuncParams tp = prepare(width, height, src, dst, params, s, plane, 4);
    g_job.lut_exponent = e;
    MP_PowLUTJob pow{e};
    // A copy of the task whose job is swapped for the power-table block, so the shared job block
    // is not touched.
    TaskFuncParams powTask = tp;
    powTask.job = &pow;
    MP_MT_RunTableParts(MP_TaskPowLUT, &powTask, W);
    MP_MT_RunTableParts(MP_TaskSplineLUTRow3, &tp, W);
    MP_MT_RunRowPasses(MP_TaskLuminanceContrastPlane, &tp, height, W, nullptr, nullptr);
    // The + 0.001 keeps a small blur when row 1 is 0; the blur then runs in 3 passes.
    const float a = (MP_SoftFinite(params->p[1][0], 0.0f) + 0.001f) * 0.25f;
    const int result = blurThenMain(plane, 1, MP_SoftKernelSize(width, height, a), 3, MP_TaskLuminanceContrastRow,
                                    MP_TaskLuminanceContrastBlendRow, params);
    MP_Free(plane);
    return result;
}
