#pragma once
// Operations on Grey16 planes (one uint16 per pixel, row stride = width) used to build masks:
// the luminance plane, the detail mask, the range stretch and the plane blur. Each runs its row
// bands on the task pool and waits for them; they share engine statics (the job block and the
// tables below), so like the operators they run one at a time.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

namespace MP_MaskPlanes {

// Work context of the plane functions and their row workers.
struct MP_JobBlock {
    int width;
    int height;
    float polarity;    // below 0: a generator writes 65535 minus its value
    float amount;
    float detail_exponent;
    float lum_add;     // -1..1 luminance addition
    int plane_min;     // found by the normaliser
    int plane_max;
    const std::uint16_t* src;        // RGB16 image read by a pass
    const std::uint16_t* guide;      // pre-filtered RGB16 copy, or null
    std::uint16_t* dst;              // plane written by a pass
    const std::uint16_t* lum_plane;  // Grey16 luminance plane
    const std::uint16_t* blend_a;    // RGB16 image the mask falls back to
    std::uint16_t* blend_b;          // RGB16 image kept where the mask is full, blended in place
    const std::uint16_t* blend_mask; // Grey16 selection mask
    std::uint16_t* work_plane;       // plane a function works on
    int* band_min;                   // 64 entries each, one per band
    int* band_max;
    int weights[3];                  // 14-bit luminance weights
    int wrapColumns;                 // panorama: edge neighbours wrap around the row
    TaskFuncParams task;
    // Mask operators: picked colour, shape points and extent, horizon, colour-range strength,
    // min-max bounds and the display weight of the selection.
    float target_r;
    float target_g;
    float target_b;
    float pos_x;
    float pos_y;
    float pos2_x;
    float pos2_y;
    float extent;
    float horizon_y;
    float strength;
    float black_point;
    float white_point;
    int show_weight;  // 0..16384
};

extern MP_JobBlock g_MaskJob;

} // namespace MP_MaskPlanes

constexpr int MP_DETAIL_POW_TABLE_SIZE = 524288;
// 65,536 entries, low 16 bits used: the stretch of the last MP_MT_NormalizeGrey16.
extern std::int32_t MP_StretchTable[65536];
// 2^19 entries 0..65535 and the amount they were built for (-1 at start).
extern std::int32_t MP_DetailPowTable[MP_DETAIL_POW_TABLE_SIZE];
extern float MP_DetailPowTableAmount;

// Luminance of src: (wR x R + wG x G + wB x B) >> 14 with the record's lumr, lumg, lumb times
// 16384 truncated. With a pre-filtered copy and the pre-filter flag word above 0 the value is
// (copy.r x R + copy.g x G + copy.b x B) >> 15 instead, held at 65535.
void MP_MT_CalcGrey16Luminance(const std::uint16_t* src, const std::uint16_t* prefiltered, std::uint16_t* dst,
                               int width, int height, const MP_Params* params);
// Box blur of the plane in place: nothing below radius 1 (or NaN), one pass at 1, two above, the
// radius split over the passes; wraps around the edges in panorama mode (the scratch plane is
// then not used). The plane stays unblurred when the blur has no work memory.
void MP_MT_BlurGrey16WithBuffer(std::uint16_t* plane, int width, int height, float radius, std::uint16_t* scratch);
// The same blur with work memory of its own.
void MP_MT_BlurGrey16(std::uint16_t* plane, int width, int height, float radius);
// v = 65535 - v when flag is not 0.
void MP_MT_InvertGrey16(std::uint16_t* plane, int width, int height, int flag, const MP_Params* params);
// Stretches the values to 0..65532: min maps to 0, max to 65532. A plane of one value is left
// unchanged.
void MP_MT_NormalizeGrey16(std::uint16_t* plane, int width, int height, const MP_Params* params);
// Detail mask of the luminance plane into out (not the same plane): a weighted 3 x 3 local
// variance mapped through MP_DetailPowTable (rebuilt when rebuild is set and the amount
// changed), plus the luminance addition, inverted when polarity is below 0. Nothing when a
// plane is null.
void MP_MT_CalcGrey16DetailMask(float amount, float lumAdd, float polarity, int rebuild, int bands, int width,
                                int height, const std::uint16_t* lum, std::uint16_t* out, const MP_Params* params);
// Block-artefact mask into out: distance from the centre of each 8 x 8 block (grid anchored at
// the top-left pixel), raised to an exponent of 1..8 by the amount, plus the luminance addition,
// inverted when polarity is below 0. Nothing when a plane is null.
void MP_MT_CalcGrey16ArtifactMask(float amount, float lumAdd, float polarity, int bands, int width, int height,
                                  const std::uint16_t* lum, std::uint16_t* out, const MP_Params* params);

// dst = min(dst, src) per value.
void MP_MT_MinGrey16(std::uint16_t* dst, const std::uint16_t* src, int width, int height, const MP_Params* params);
// Mixes the mask into every channel as grey with weight k / 16384; nothing below k = 3.
void MP_MT_ShowMaskInRGB16(std::uint16_t* image, const std::uint16_t* mask, int width, int height, int weight,
                           const MP_Params* params);
// Soft 3 x 3 erosion and 3 x 3 median in place, `passes` times, through the engine's scratch
// block: -2 for a null plane, -7 for a size that is not positive, -1 when the scratch block
// cannot be had (the plane is then unchanged), otherwise 0.
int MP_MT_SoftErodeGrey16(int passes, int width, int height, std::uint16_t* plane);
int MP_MT_MedianGrey16(int passes, int width, int height, std::uint16_t* plane);

// b = mask x b + (1 - mask) x a per pixel with 14-bit weights (f = m >> 2): a mask of 0 gives a
// exactly, 65535 gives (16383 b + a) >> 14. Nothing when a buffer is null.
void MP_MT_BlendRGB16ByMask(int width, int height, const std::uint16_t* a, std::uint16_t* b, const std::uint16_t* mask);

// Row workers.
void MP_TaskGrey16LuminanceRow(TaskFuncParams tp);
void MP_TaskGrey16MinMaxRow(TaskFuncParams tp);
void MP_TaskGrey16StretchRow(TaskFuncParams tp);
void MP_TaskDetailPowTable(TaskFuncParams tp);
void MP_TaskGrey16DetailRow(TaskFuncParams tp);
void MP_TaskGrey16InvertRow(TaskFuncParams tp);
void MP_TaskGrey16ArtifactRow(TaskFuncParams tp);
void MP_TaskBlendRGB16ByMaskRow(TaskFuncParams tp);
void MP_TaskGrey16MinRow(TaskFuncParams tp);
void MP_TaskShowMaskInRGB16Row(TaskFuncParams tp);
// Workers of the two 3 x 3 filters; they read the job block of MP_MaskFilters.cpp.
void MP_TaskSoftErodeGrey16Row(TaskFuncParams tp);
void MP_TaskMedianGrey16Row(TaskFuncParams tp);

// Luminance addition and polarity applied to a generator value b at luminance l: the finish
// shared by the detail, artefact and mask-kind generators.
inline std::uint16_t MP_FinishMaskValue(int b, int l, float lumAdd, bool invert)
{
    int a = 0;
    if (lumAdd > 0.0f)
        a = 2 * (l > 32768 ? l - 32768 : 0);
    else if (lumAdd < 0.0f)
        a = 2 * (l < 32767 ? l : 32767) - 65534;
    int v = b + static_cast<int>(static_cast<float>(a) * lumAdd);
    if (v > 65535)
        v = 65535;
    return static_cast<std::uint16_t>(invert ? 65535 - v : v);
}
