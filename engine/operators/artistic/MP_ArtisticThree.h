#pragma once
// Abstract painting, cubes, ornament, warp rays, photo mosaics and bubbles: the job block these
// drivers share, slider guards, pass runners and the row workers they hand to the task pool.

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/MP_OperatorJob.h"

#include <cstddef>
#include <cstdlib>
#include <cstdint>

namespace MP_ArtisticThree {

extern MP_Operators::MP_JobBlock g_ArtJob;

// A slider fraction: stored stacks are not clamped, NaN counts as 0.
inline float MP_ArtFraction(const MP_Params* params, int row, int column = 0)
{
    return MP_clamp01(params->p[row][column]);
}

inline float MP_ArtToFloat(std::uint16_t v) { return static_cast<float>(v) * MP_INV65535; }

inline MP_float3 MP_ArtPixel(const std::uint16_t* p)
{
    return MP_float3{MP_ArtToFloat(p[0]), MP_ArtToFloat(p[1]), MP_ArtToFloat(p[2])};
}

inline void MP_ArtStore(std::uint16_t* d, const MP_float3& c)
{
    d[0] = MP_StoreU16(c.r);
    d[1] = MP_StoreU16(c.g);
    d[2] = MP_StoreU16(c.b);
}

inline std::size_t MP_ArtPixels(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Fills width, height, layer type and opacity and the record of the job block from layer row.
void MP_ArtFillFrame(int width, int height, MP_Params* params, int layerRow);
// True when the layer row or a selective area asks for the finish.
bool MP_ArtNeedsFinish(const MP_Params* params, int layerRow);
// Standard band schedule with `factor` times the groups; progress after every `every`-th group
// (0: none).
void MP_ArtRunGroups(MP_TaskFunc fn, int height, int factor, int every);
// One group of W bands over the rows, then a wait.
void MP_ArtRunSingle(MP_TaskFunc fn, int height);
// The 65,536 table entries in `parts` parts, then a wait.
void MP_ArtRunTable(MP_TaskFunc fn, MP_Params* params, int parts);
// offset + range x f against the running step.
void MP_ArtProgress(float f);

} // namespace MP_ArtisticThree

// MP_WorkTable (the shared float table) from the spline of row 3 of the task's record.
void MP_TaskSplineFloatLUTRow3(TaskFuncParams tp);

void MP_TaskPointilizeBrightnessRow(TaskFuncParams tp);
void MP_TaskPointilizeRow(TaskFuncParams tp);
void MP_TaskCubifyRow(TaskFuncParams tp);
void MP_TaskCubifyBlendRow(TaskFuncParams tp);
void MP_TaskOrnamentCurves(TaskFuncParams tp);
void MP_TaskOrnamentRow(TaskFuncParams tp);
void MP_TaskOrnamentBlendRow(TaskFuncParams tp);
void MP_TaskWarpRow(TaskFuncParams tp);
void MP_TaskWarpBlendRow(TaskFuncParams tp);
void MP_TaskMosaicRow(TaskFuncParams tp);

// Mosaic tile variants: every channel v becomes trunc((v x 65537 / 2^32)^e x 65535), the pixel
// taken as the function's name says.
void MP_MosaicTileGamma(int tileWidth, int tileHeight, const std::uint16_t* src, std::uint16_t* dst, float e);
void MP_MosaicTileFlipV(int tileWidth, int tileHeight, const std::uint16_t* src, std::uint16_t* dst, float e);
void MP_MosaicTileFlipH(int tileWidth, int tileHeight, const std::uint16_t* src, std::uint16_t* dst, float e);
void MP_MosaicTileRotate180(int tileWidth, int tileHeight, const std::uint16_t* src, std::uint16_t* dst, float e);
// The crop (x0, y0)-(x1, y1) (fractions) of the image resampled to a tile, written in the five
// tone curves (and with orientations, the three turned copies after each): the next free index.
int MP_MosaicAddCropTiles(int first, int tileWidth, int tileHeight, int imageWidth, int imageHeight, float x0,
                          float y0, float x1, float y1, int tileStride, const std::uint16_t* src,
                          std::uint16_t* scratchTile, std::uint16_t* library, bool orientations);

// Bubble's cores: domes of the cells of width stepX and height stepY into the effect image,
// kept where they rise above the height map.
void MP_DrawBubbleCells(float k, float lx, float ly, float lz, float c, int width, int height,
                        const std::uint16_t* src, std::uint16_t* effect, float* heightMap, int stepX, int stepY);
void MP_DrawBubbleCellsBlend(int blendType, float opacity, float k, float lx, float ly, float lz, float c, int width,
                             int height, const std::uint16_t* src, std::uint16_t* effect, float* heightMap,
                             int stepX, int stepY, MP_Params* params);
