#pragma once
// What the geometry operators share: their job block, the driver frame around their main pass,
// the remap worker shapes and the final-blend row worker other files use too.

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/MP_OperatorJob.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace MP_Geometry {

extern MP_Operators::MP_JobBlock g_GeometryJob;

// 16-bit channel to the unit scale: v x 65537 / 2^32.
inline float MP_GeoToFloat(std::uint16_t v) { return static_cast<float>(v) * (65537.0f / 4294967296.0f); }

inline MP_float3 MP_GeoPixel(const std::uint16_t* p)
{
    return MP_float3{MP_GeoToFloat(p[0]), MP_GeoToFloat(p[1]), MP_GeoToFloat(p[2])};
}

inline void MP_GeoStore(std::uint16_t* d, const MP_float3& c)
{
    d[0] = MP_StoreU16(c.r);
    d[1] = MP_StoreU16(c.g);
    d[2] = MP_StoreU16(c.b);
}

// A slider fraction as a driver may use it: 0..1, NaN as 0 (stored stacks are not clamped).
inline float MP_GeoFraction(const MP_Params* params, int row, int column = 0)
{
    return MP_clamp01(params->p[row][column]);
}

// Strict inside test in single precision; NaN is outside.
inline bool MP_GeoInside(float xs, float ys, float w, float h)
{
    return xs >= 0.0f && xs < w && ys >= 0.0f && ys < h;
}

// Low 16 bits of a truncated table position (angles: in 1/65536 turns). Values beyond the int range (a wild
// twist) are folded first instead of overflowing the conversion; NaN gives 0.
inline int MP_GeoLow16(float v)
{
    if (!(std::fabs(v) < 2.0e9f))
        v = std::isfinite(v) ? std::fmod(v, 65536.0f) : 0.0f;
    return static_cast<int>(v) & 65535;
}
inline int MP_GeoAngleIndex(float a) { return MP_GeoLow16(a * 10430.378f); }

// Layer and area finish of one pixel: L = layer method of (S, R), then the area mix when t < 1.
inline MP_float3 MP_GeoFinish(const MP_float3& S, MP_float3 R, int type, float opacity, float t)
{
    MP_float3 L = MP_calcLayerMethodOpacity(S, R, type, opacity);
    if (t < 1.0f)
        L = MP_calcGeometryMethodBlend(S, L, t);
    return L;
}

// Blended remap worker: map(x, y, xs, ys) gives the source position; `sample` the effect colour
// at an inside position (floats), black outside; without the inside test (Inside false) the
// sampler sees every position.
template <bool Inside = true, class Map, class Sample>
void MP_GeoBlendRows(const TaskFuncParams& tp, int geometryRow, Map map, Sample sample)
{
    const MP_Operators::MP_JobBlock& j = *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    const bool area = params->geometry_needed != 0;
    const std::size_t w = static_cast<std::size_t>(j.width);
    const float fw = static_cast<float>(j.width), fh = static_cast<float>(j.height);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            const MP_float3 S = MP_GeoPixel(s);
            float t = 1.0f;
            if (area) {
                t = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, geometryRow, params);
                if (!(t > 0.0f)) {
                    MP_GeoStore(d, S);
                    continue;
                }
            }
            float xs, ys;
            map(static_cast<float>(x), static_cast<float>(y), xs, ys);
            MP_float3 R{0.0f, 0.0f, 0.0f};
            if (!Inside || MP_GeoInside(xs, ys, fw, fh))
                R = sample(xs, ys);
            MP_GeoStore(d, MP_GeoFinish(S, R, j.blend_type, j.opacity, t));
        }
    }
}

// Plain remap worker: 16-bit bilinear samples written directly, black outside.
template <class Map>
void MP_GeoPlainRows(const TaskFuncParams& tp, Map map)
{
    const MP_Operators::MP_JobBlock& j = *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    const float fw = static_cast<float>(j.width), fh = static_cast<float>(j.height);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, d += 3) {
            float xs, ys;
            map(static_cast<float>(x), static_cast<float>(y), xs, ys);
            if (MP_GeoInside(xs, ys, fw, fh)) {
                MP_SampleRGB16BilinearShort(xs, ys, j.width, j.height, j.src, d, d + 1, d + 2);
            } else {
                d[0] = d[1] = d[2] = 0;
            }
        }
    }
}

// The two workers of a mapping Map{job}: bilinear samples, black outside.
template <class Map>
void MP_GeoMapBlendRows(TaskFuncParams tp, int geometryRow)
{
    const auto& j = *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
    MP_GeoBlendRows(tp, geometryRow, Map{j},
                    [&](float xs, float ys) { return MP_SampleRGB16Bilinear(xs, ys, j.width, j.height, j.src); });
}

template <class Map>
void MP_GeoMapPlainRows(TaskFuncParams tp)
{
    MP_GeoPlainRows(tp, Map{*static_cast<const MP_Operators::MP_JobBlock*>(tp.job)});
}

// True when the layer row asks for the blended worker: a blend type above 0, an opacity below
// 100, or a selective area.
bool MP_GeoNeedsFinish(const MP_Params* params, int layerRow);

// Fills the frame fields of the job block (size, opacity, blend type, params, src).
void MP_GeoFillFrame(int width, int height, const std::uint16_t* src, MP_Params* params, int layerRow);
// The frame fields every family's job block takes from the call: size, source, parameters and the
// layer row's blend mode and opacity.
void MP_FillJobFrame(MP_Operators::MP_JobBlock& j, int width, int height, const std::uint16_t* src, MP_Params* params,
                     int layerRow);

// The driver frame after the operator's own fields are set: scratch block, area sets of
// `geometryRow`, the main pass by the band schedule (progress every `progressEvery` groups),
// then the copy into the destination (on the task pool with poolCopy). Returns 0, or -1 without a scratch block. With the abort
// flag set after the passes the destination is left as it was.
int MP_GeoRunFrame(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                   int layerRow, int geometryRow, MP_TaskFunc blended, MP_TaskFunc plain, int progressEvery,
                   bool poolCopy = false);

// A usable call: positive size, both images and the record present.
bool MP_GeoValidCall(int width, int height, const std::uint16_t* src, const std::uint16_t* dst,
                     const MP_Params* params);

} // namespace MP_Geometry

// Final blend of `aux` over `src` into `dst`, rows [first, end) of the band, with the caller's
// job block (width, height, opacity, blend_type, src, aux, dst); area row 4.
void MP_TaskGeometryBlendRow(TaskFuncParams tp);

// Row workers of the geometry file: blended (layer and area finish) and plain forms.
void MP_TaskOffsetBlendRow(TaskFuncParams tp);
void MP_TaskOffsetRow(TaskFuncParams tp);
void MP_TaskHorMirrorBlendRow(TaskFuncParams tp);
void MP_TaskHorMirrorRow(TaskFuncParams tp);
void MP_TaskVerMirrorBlendRow(TaskFuncParams tp);
void MP_TaskVerMirrorRow(TaskFuncParams tp);
void MP_TaskAddFrameBlendRow(TaskFuncParams tp);
void MP_TaskAddFrameRow(TaskFuncParams tp);
// One displacement pass of the band numbered tp.band, from the job's band_seeds copy.
void MP_TaskDissolveRow(TaskFuncParams tp);

// Remap workers of the keystone, perspective and rotation operators.
void MP_TaskTrapezBlendRow(TaskFuncParams tp);
void MP_TaskTrapezRow(TaskFuncParams tp);
void MP_TaskPerspectiveBlendRow(TaskFuncParams tp);
void MP_TaskPerspectiveRow(TaskFuncParams tp);
void MP_TaskScissorBlendRow(TaskFuncParams tp);
void MP_TaskScissorRow(TaskFuncParams tp);
void MP_TaskStretchBlendRow(TaskFuncParams tp);
void MP_TaskStretchRow(TaskFuncParams tp);
void MP_TaskHorizonBlendRow(TaskFuncParams tp);
void MP_TaskHorizonRow(TaskFuncParams tp);
void MP_TaskRotateBlendRow(TaskFuncParams tp);
void MP_TaskRotateRow(TaskFuncParams tp);

// Radial distortions and lens correction.
void MP_TaskMagnetBlendRow(TaskFuncParams tp);
void MP_TaskMagnetRow(TaskFuncParams tp);
void MP_TaskAirbagBlendRow(TaskFuncParams tp);
void MP_TaskAirbagRow(TaskFuncParams tp);
void MP_TaskAirbagLUT(TaskFuncParams tp);
void MP_TaskTwirlBlendRow(TaskFuncParams tp);
void MP_TaskTwirlRow(TaskFuncParams tp);
void MP_TaskLensCorrectionBlendRow(TaskFuncParams tp);
void MP_TaskLensCorrectionRow(TaskFuncParams tp);
void MP_TaskChromaticMoveBlendRow(TaskFuncParams tp);
void MP_TaskChromaticMoveRow(TaskFuncParams tp);

// Glass and wave distortions.
void MP_TaskGlasStructBlendRow(TaskFuncParams tp);
void MP_TaskGlasStructRow(TaskFuncParams tp);
void MP_TaskWaveDistortBlendRow(TaskFuncParams tp);
void MP_TaskWaveDistortRow(TaskFuncParams tp);
void MP_TaskWaveDistortLUT(TaskFuncParams tp);
