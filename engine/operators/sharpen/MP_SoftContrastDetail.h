#pragma once
// Soft contrast and soft detail: each pixel's luminance against a strongly blurred half-scale
// luminance plane gives one gain for its three channels, limited by the "Maskierung" curve
// (MP_SplineTable, filled from row 2). The plane, its blur, the overlay gain and the plain and
// blended finishing are shared with the other soft operators.
//
// src and dst may be one buffer: every output pixel reads only its own source pixel and the
// plane.

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/MP_OperatorJob.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// Caller-plane entries of the iterative tone mapping, in place on `image` (RGB16) with the
// caller's half-luminance plane `grey` (w x h), a second plane `rgb1` that must be present but
// is neither read nor written, and the blur scratch `rgb2` (w x h 16-bit values). They allocate
// nothing and leave the scratch block alone.
// SoftContrast: MP_OUTOFMEMORY at once, with no report, when `grey` or `rgb1` is null; progress
// every eighth group of its main pass, none at the end.
// SoftDetail: MP_OUTOFMEMORY when any plane is null; offset + range reported at its end either
// way.
// Both: MP_OUTOFMEMORY with the image untouched when the blur scratch is null or the blur fails.
int MP_calcPixelSoftDetailWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* image,
                                      int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                                      std::uint16_t* grey, std::uint16_t* rgb1, std::uint16_t* rgb2);
int MP_calcPixelSoftContrastWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* image,
                                        int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                                        std::uint16_t* grey, std::uint16_t* rgb1, std::uint16_t* rgb2);

// Row workers over MP_Operators::MP_JobBlock (width, height, amount, opacity, blend_type, src,
// dst, grey_plane). Plane workers write the half-luminance plane of the source rows;
// SoftContrast's inverts it when amount < 0.
void MP_TaskSoftContrastPlane(TaskFuncParams tp);
void MP_TaskSoftContrastRow(TaskFuncParams tp);
void MP_TaskSoftContrastBlendRow(TaskFuncParams tp);
void MP_TaskSoftDetailPlane(TaskFuncParams tp);
void MP_TaskSoftDetailRow(TaskFuncParams tp);
void MP_TaskSoftDetailBlendRow(TaskFuncParams tp);

// Shared elements of the soft operators.
// Half-luminance value of one RGB16 pixel with the record's weights, 0..32767.
int MP_SoftHalfLuminance(const MP_Params* params, const std::uint16_t* px);
// Kernel size k = 2 x trunc(max(w, h) x a x 0.5), NaN as 0, held within 0..2 x max(w, h).
int MP_SoftKernelSize(int width, int height, float a);
// Blurs the plane in place with size k in n passes: the wrapping blur on this thread in
// panorama mode, else the pooled clamped blur (with `scratch` when it is not null). Nothing
// happens when the pass radius k / n is 0. MP_SUCCESS or the blur's failure.
int MP_SoftBlurPlane(int width, int height, std::int16_t* plane, int k, int n, std::int16_t* scratch,
                     bool allowWrap = true);
// The overlay gain max(0, (1 - |s|) + |s| x ov(L, P) / (L + 0.001)).
inline float MP_SoftOverlayGain(float L, float P, float absS)
{
    const float ov = L < 0.5f ? 2.0f * L * P : 1.0f - 2.0f * (1.0f - L) * (1.0f - P);
    const float g = (1.0f - absS) + absS * ov / (L + 0.001f);
    return g > 0.0f ? g : 0.0f;
}
// Curve weight of a unit-scale luminance, the index clamped (NaN as 0).
float MP_SoftCurveWeight(float L);
// A record value, NaN and infinities as `fallback`.
inline float MP_SoftFinite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
inline std::size_t MP_SoftPixels(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}
// MP_ZEROPOINTER for a missing buffer or record, MP_BADSIZE for a size below 1, else MP_SUCCESS.
int MP_SoftCheckArguments(int width, int height, const void* src, const void* dst, const MP_Params* params);

// Rows of a soft operator's worker over MP_Operators::MP_JobBlock. The plain form calls
// plain(s, d, x, y) per pixel; the blended form takes unit(s, x, y) -> the unit-scale effect and
// applies the layer and geometry finish with `geometryRow` (a pixel of geometry opacity <= 0
// keeps its source).
template <class Plain>
void MP_SoftPlainRows(const TaskFuncParams& tp, Plain plain)
{
    const auto& j = *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = 3 * static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width);
        const std::uint16_t* s = j.src + row;
        std::uint16_t* d = j.dst + row;
        for (int x = 0; x < j.width; ++x, s += 3, d += 3)
            plain(s, d, x, y);
    }
}

template <class Unit>
void MP_SoftBlendRows(const TaskFuncParams& tp, int geometryRow, Unit unit)
{
    const auto& j = *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const bool geo = p->geometry_needed != 0;
    constexpr float q = 1.5259022e-05f;
    MP_SoftPlainRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, int x, int y) {
        const float t = geo ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, geometryRow, p) : 1.0f;
        if (!(t > 0.0f)) {
            const std::uint16_t r = s[0], g = s[1], b = s[2];
            d[0] = r;
            d[1] = g;
            d[2] = b;
            return;
        }
        const MP_float3 O{s[0] * q, s[1] * q, s[2] * q};
        MP_float3 R = unit(s, O, x, y);
        MP_float3 res = MP_calcLayerMethodOpacity(O, R, j.blend_type, j.opacity);
        if (t < 1.0f)
            res = MP_calcGeometryMethodBlend(O, res, t);
        d[0] = MP_StoreU16(res.r);
        d[1] = MP_StoreU16(res.g);
        d[2] = MP_StoreU16(res.b);
    });
}

// One recorded call of a caller-plane entry: rows 0..4 of the record (12 values each), the
// buffers and the progress share it was given.
struct MP_SoftFinishCall {
    bool contrast;  // SoftContrast, else SoftDetail
    int width, height;
    const std::uint16_t* src;
    std::uint16_t* image;
    std::uint16_t *grey, *rgb1, *rgb2;
    float rows[5][12];
    float progressOffset, progressRange;
};
constexpr int MP_SOFT_FINISH_LOG = 64;
struct MP_SoftFinishLog {
    int count;  // calls since the last clear; only the first MP_SOFT_FINISH_LOG are kept
    MP_SoftFinishCall calls[MP_SOFT_FINISH_LOG];
};
MP_SoftFinishLog& MP_SoftFinishCalls();
void MP_ClearSoftFinishCalls();
