#pragma once
// What the painting and drawing operators share: their job block, the difference-power table,
// slider and radius guards, the column wrap of panorama mode and the pass runners.

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/MP_OperatorJob.h"

#include <cstdint>

namespace MP_Painting {

extern MP_Operators::MP_JobBlock g_PaintingJob;

// Difference-power table: entry 65536 + d for a luminance difference d in -65535..65535.
constexpr int kDiffTableSize = 131072;
extern float g_DiffPowTable[kDiffTableSize];

// Largest radius a kernel profile holds (lx has rows -500..500).
constexpr int kMaxPaintRadius = 500;

// A slider fraction as the drivers use it: stored stacks are not clamped, NaN counts as 0.
inline float MP_PaintFraction(const MP_Params* params, int row, int column = 0)
{
    return MP_clamp01(params->p[row][column]);
}

// A radius from a float product, 0..500 (NaN as 0).
inline int MP_PaintRadius(float r) { return MP_TruncToInt(r, 0, kMaxPaintRadius); }

// Half-width of kernel row dy, kept inside the profile's range.
inline int MP_PaintHalfWidth(const MP_Params* params, int dy)
{
    return MP_clampInt(params->lx[500 + dy], 0, kMaxPaintRadius);
}

// Column x + dx wrapped into 0..width-1 for any offset, without a table.
inline int MP_PaintWrap(int c, int width)
{
    c %= width;
    return c < 0 ? c + width : c;
}

inline float MP_PaintToFloat(std::uint16_t v) { return static_cast<float>(v) * MP_INV65535; }

inline MP_float3 MP_PaintPixel(const std::uint16_t* p)
{
    return MP_float3{MP_PaintToFloat(p[0]), MP_PaintToFloat(p[1]), MP_PaintToFloat(p[2])};
}

inline void MP_PaintStore(std::uint16_t* d, const MP_float3& c)
{
    d[0] = MP_StoreU16(c.r);
    d[1] = MP_StoreU16(c.g);
    d[2] = MP_StoreU16(c.b);
}

// Layer blend of the effect over the centre, then the area mix when a < 1.
inline MP_float3 MP_PaintFinish(const MP_float3& centre, MP_float3 effect, int type, float opacity, float a)
{
    MP_float3 L = MP_calcLayerMethodOpacity(centre, effect, type, opacity);
    if (a < 1.0f)
        L = MP_calcGeometryMethodBlend(centre, L, a);
    return L;
}

// Fills width, height, layer type and opacity, record and source of the job block.
void MP_PaintFillFrame(int width, int height, const std::uint16_t* src, MP_Params* params, int layerRow);
// True when the layer row or a selective area asks for the blending worker.
bool MP_PaintNeedsBlend(const MP_Params* params, int layerRow);
// The chunked band schedule over the rows with the job block; progress after each chunk when asked.
void MP_PaintRunChunks(MP_TaskFunc fn, int height, bool progress);
// One pass of plain bands of the luminance worker: src into the Grey16 plane.
void MP_PaintLuminancePlane(int width, int height, const std::uint16_t* src, std::uint16_t* grey, MP_Params* params);
// A table pass over 0..65536 with the job block.
void MP_PaintRunTables(MP_TaskFunc fn, MP_Params* params);
// D[65536 +- i] = (i / 65535)^(e + 0.001) for the table indices [first, end).
void MP_PaintFillDiffPow(int first, int end, float e);

} // namespace MP_Painting

// Row workers of the painting file.
void MP_TaskOilpaintBlend(TaskFuncParams tp);
void MP_TaskOilpaintDirect(TaskFuncParams tp);
void MP_TaskPencilTables(TaskFuncParams tp);
void MP_TaskPencilPaintBlend(TaskFuncParams tp);
void MP_TaskPencilPaintDirect(TaskFuncParams tp);
void MP_TaskColorPencilPaintBlend(TaskFuncParams tp);
void MP_TaskColorPencilPaintDirect(TaskFuncParams tp);
void MP_TaskLightPaintEdges(TaskFuncParams tp);
void MP_TaskLightPaintAccumulate(TaskFuncParams tp);
void MP_TaskLightPaintCompose(TaskFuncParams tp);
void MP_TaskComicTables(TaskFuncParams tp);
void MP_TaskComicPaintBlend(TaskFuncParams tp);
void MP_TaskComicPaintDirect(TaskFuncParams tp);

// Brush drawing and baroque painting: region growth (calling thread) and the mean-colour workers.
void MP_PaintingGrowRegion(int x, int y, int label, int k, int Bs, float tau);
void MP_PaintingGrowRegionWrap(int x, int y, int label, int k, int Bs, float tau);
void MP_TaskPaintingBlend(TaskFuncParams tp);
void MP_TaskPaintingDirect(TaskFuncParams tp);
void MP_OelbildGrowRegion(int x, int y, int depth, int reference);
void MP_OelbildGrowRegionWrap(int x, int y, int depth, int reference);
void MP_TaskOelbildGrey(TaskFuncParams tp);
void MP_TaskOelbildFill(TaskFuncParams tp);
void MP_TaskOelbildBlend(TaskFuncParams tp);
// Brush strokes, chalk drawing and hatching.
void MP_TaskPaintbrushStrokes(TaskFuncParams tp);
void MP_TaskAquaPaintbrushStrokes(TaskFuncParams tp);
void MP_TaskChalkBleach(TaskFuncParams tp);
void MP_TaskChalkCurve(TaskFuncParams tp);
void MP_TaskChalkEdges(TaskFuncParams tp);
void MP_TaskChalkSplat(TaskFuncParams tp);
void MP_TaskChalkTexture(TaskFuncParams tp);
void MP_TaskChalkCompose(TaskFuncParams tp);
void MP_TaskHatchStrokes(TaskFuncParams tp);
