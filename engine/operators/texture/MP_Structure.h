#pragma once
// The structure overlays: pictures from the texture slots laid over the image. What their
// drivers share: the file's job block, the slot choice, the blend decision, the pixel ending of
// the Blend workers and the pass frame. The job block and the shared float tables make them
// non-re-entrant: one structure operator runs at a time.

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/MP_OperatorJob.h"

#include "engine/core/MP_Buffers.h"

#include <cmath>
#include <cstdint>

namespace MP_Structure {

extern MP_Operators::MP_JobBlock g_StructureJob;

// 16-bit channel to 0..1 and back.
inline float MP_StructToFloat(std::uint16_t v) { return static_cast<float>(v) * (1.0f / 65535.0f); }
inline MP_float3 MP_StructPixel(const std::uint16_t* p)
{
    return MP_float3{MP_StructToFloat(p[0]), MP_StructToFloat(p[1]), MP_StructToFloat(p[2])};
}
inline void MP_StructStore(std::uint16_t* d, const MP_float3& c)
{
    d[0] = MP_StoreU16(c.r);
    d[1] = MP_StoreU16(c.g);
    d[2] = MP_StoreU16(c.b);
}

// A slot picture as the operator reads it; pixels null when the slot counts as empty.
struct MP_StructSlot {
    const unsigned char* pixels;
    int width;
    int height;
};

// Slot min + trunc(f x (max - min) + 0.05) of the "Typ" fraction f (held to 0..1, NaN as 0).
int MP_StructSlotIndex(float fraction, int first, int last);
// The slot's picture when it holds pixels of bytesPerPixel and a positive size; else empty.
MP_StructSlot MP_StructReadSlot(int index, int bytesPerPixel);

// The final blend is wanted: a selective area, a blend mode above 0 or an opacity below 100.
bool MP_StructNeedsBlend(const MP_Params* params, int layerRow);
// Size, layer row values, record and source into the job block.
void MP_StructFillFrame(int width, int height, const std::uint16_t* src, MP_Params* params, int layerRow);

// Blend ending of one pixel: false (and the source written) when the area leaves it out.
inline bool MP_StructAreaWeight(int x, int y, int geometryRow, const MP_Params* params, float& h)
{
    h = 1.0f;
    if (params->geometry_needed != 0) {
        const auto& j = g_StructureJob;
        h = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, geometryRow, params);
        if (!(h > 0.0f))
            return false;
    }
    return true;
}
inline MP_float3 MP_StructBlend(const MP_float3& S, MP_float3 E, float h)
{
    const auto& j = g_StructureJob;
    MP_float3 v = MP_calcLayerMethodOpacity(S, E, j.blend_type, j.opacity);
    return MP_calcGeometryMethodBlend(S, v, h);
}

// The common passes over the image with `worker` (progress after every fourth pass).
void MP_StructRunPasses(MP_TaskFunc worker, int height);
// The table pass over the 65,536 entries with `worker`, no progress.
void MP_StructRunTable(MP_TaskFunc worker);
// Passes into the scratch buffer, then the copy into the destination; -1 without a scratch
// buffer. After an abort the destination is left as it was.
int MP_StructRunScratch(int width, int height, std::uint16_t* dst, MP_TaskFunc worker);
// The engine scratch buffer for width x height RGB16, or null.
std::uint16_t* MP_StructScratch(int width, int height);

inline const MP_Operators::MP_JobBlock& Job(const TaskFuncParams& tp)
{
    return *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
}

// Texture position of a picture pixel for the overlays that show half the texture, moved by the
// position sliders (double exposure and light structure).
struct HalfTextureMap {
    float fw, fh, tw, th, ox, oy;
    explicit HalfTextureMap(const MP_Operators::MP_JobBlock& j)
        : fw(static_cast<float>(j.width)), fh(static_cast<float>(j.height)),
          tw(static_cast<float>(j.texture_width)), th(static_cast<float>(j.texture_height)),
          ox((1.0f - j.struct_pos_x) * 0.5f), oy((1.0f - j.struct_pos_y) * 0.5f)
    {
    }
    float X(int x) const { return (static_cast<float>(x) * (0.5f / fw) + ox) * tw; }
    float Y(int y) const { return (static_cast<float>(y) / fh * 0.5f + oy) * th; }
};

// Rows of the band with the effect of Effect{job}(x, y, S); Blend adds the common ending.
template <bool Blend, class Effect>
inline void StructRows(const TaskFuncParams& tp, int geometryRow, Effect effect)
{
    const auto& j = Job(tp);
    const MP_Params* params = tp.params;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            const MP_float3 S = MP_StructPixel(s);
            if constexpr (Blend) {
                float h;
                if (!MP_StructAreaWeight(x, y, geometryRow, params, h)) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                    continue;
                }
                MP_StructStore(d, MP_StructBlend(S, effect(x, y, S), h));
            } else {
                MP_StructStore(d, effect(x, y, S));
            }
        }
    }
}

// Frame of the three drivers: slot check before anything else, then the geometry sets, the
// operator's own preparation and the passes through the scratch buffer.
template <class Prepare>
int RunOverlay(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, int first,
               int last, int layerRow, int geometryRow, MP_TaskFunc blend, MP_TaskFunc direct, Prepare prepare)
{
    if (!params)
        return -1;
    const MP_StructSlot slot = MP_StructReadSlot(MP_StructSlotIndex(params->p[0][0], first, last), 3);
    if (!slot.pixels)
        return -1;
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    std::uint16_t* scratch = MP_StructScratch(width, height);
    if (!scratch)
        return -1;
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    const bool wanted = MP_StructNeedsBlend(params, layerRow);
    MP_StructFillFrame(width, height, src, params, layerRow);
    auto& j = g_StructureJob;
    j.dst = scratch;
    j.texture = slot.pixels;
    j.texture_width = slot.width;
    j.texture_height = slot.height;
    prepare(j);
    return MP_StructRunScratch(width, height, dst, wanted ? blend : direct);
}

} // namespace MP_Structure

// Film frame, projection and vignette workers.
void MP_TaskStructureFilmframeBlend(TaskFuncParams tp);
void MP_TaskStructureFilmframeDirect(TaskFuncParams tp);
void MP_TaskStructureProjectionBlend(TaskFuncParams tp);
void MP_TaskStructureProjectionDirect(TaskFuncParams tp);
void MP_TaskStructureVignetteBlend(TaskFuncParams tp);
void MP_TaskStructureVignetteDirect(TaskFuncParams tp);
void MP_TaskVignettePowLUT(TaskFuncParams tp);
// Material workers: cloth, linen and crack share the relief pair.
void MP_TaskStructureMaterialBlend(TaskFuncParams tp);
void MP_TaskStructureMaterialDirect(TaskFuncParams tp);
void MP_TaskStructureStoneBlend(TaskFuncParams tp);
void MP_TaskStructureStoneDirect(TaskFuncParams tp);
void MP_TaskStructurePaperBlend(TaskFuncParams tp);
void MP_TaskStructurePaperDirect(TaskFuncParams tp);
void MP_TaskStructureMetalBlend(TaskFuncParams tp);
void MP_TaskStructureMetalDirect(TaskFuncParams tp);
// Wave and puzzle workers.
void MP_TaskStructureWaveBlend(TaskFuncParams tp);
void MP_TaskStructureWaveDirect(TaskFuncParams tp);
void MP_TaskStructurePuzzleBlend(TaskFuncParams tp);
void MP_TaskStructurePuzzleDirect(TaskFuncParams tp);
void MP_TaskPuzzleShadeLUT(TaskFuncParams tp);

namespace MP_Structure {

// Texture colour adjustment: to hue, saturation and value (a grey texel counts as red with
// saturation 0.001 / v), saturation + S held to 0.001..1, hue + H x 360 (when HueShift), back.
// With ClampValue the value is held to 0..1.
template <bool HueShift, bool ClampValue>
inline MP_float3 MP_StructAdjustColour(const MP_float3& t, float H, float S)
{
    float v = t.r > t.g ? t.r : t.g;
    v = v > t.b ? v : t.b;
    float n = t.r < t.g ? t.r : t.g;
    n = n < t.b ? n : t.b;
    float d = v - n;
    if (!(d > 0.0f))
        d = 0.001f;
    float h = 0.0f, s = 0.0f;
    if (v != 0.0f) {
        if (t.r == v)
            h = (t.g - t.b) / d;
        else if (t.g == v)
            h = (t.b - t.r) / d + 2.0f;
        else
            h = (t.r - t.g) / d + 4.0f;
        h *= 60.0f;
        if (h < 0.0f)
            h += 360.0f;
        s = d / v;
        if (ClampValue)
            v = MP_clamp(v, 0.0f, 1.0f);
    }
    s = MP_clamp(s + S, 0.001f, 1.0f);
    if (HueShift) {
        h += H * 360.0f;
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
    }
    const float x = h * 0.016666666f;
    const float fi = std::floor(x);
    const float f = x - fi;
    const float p = (1.0f - s) * v, q = (1.0f - f * s) * v, u = (1.0f - (1.0f - f) * s) * v;
    // A NaN hue (from a wild record) falls to the first sector instead of an undefined cast.
    const int sector = fi > 0.0f ? (fi < 5.0f ? static_cast<int>(fi) : 5) : 0;
    switch (sector) {
    case 1: return MP_float3{q, v, p};
    case 2: return MP_float3{p, v, u};
    case 3: return MP_float3{p, q, v};
    case 4: return MP_float3{u, p, v};
    case 5: return MP_float3{v, p, q};
    default: return MP_float3{v, u, p};
    }
}

// Mask weight of a source colour: the curve table at its luminance index (low 16 bits).
inline float MP_StructMask(const MP_Params* params, const MP_float3& S, float& K)
{
    K = params->lumr * S.r + params->lumg * S.g + params->lumb * S.b;
    return MP_SplineTable[static_cast<int>(MP_clamp(K, -1.0f, 2.0f) * 65535.0f) & 65535];
}

} // namespace MP_Structure

// Toned structure workers.
void MP_TaskStructureToneBlend(TaskFuncParams tp);
void MP_TaskStructureToneDirect(TaskFuncParams tp);
