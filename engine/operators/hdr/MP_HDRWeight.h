#pragma once
// The HDR weight maps: one Grey16 plane per exposure, value trunc(w x 65534 + 1) for a weight
// w in 0..1, so a map never holds 0. The job block is shared by the family's drivers (weight
// maps and focus stacking); its row workers read everything they need from it.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

constexpr float MP_HDR_MUL = 65534.0f;
constexpr float MP_HDR_ADD = 1.0f;
constexpr float HDR_WEIGHT_POWER = 3.0f;

// A weight as stored in an HDRWeightMap: clamped to 0..1, NaN as weight 0 (the value 1).
inline std::uint16_t MP_HDRStoreWeight(float w)
{
    return static_cast<std::uint16_t>(MP_clamp01(w) * MP_HDR_MUL + MP_HDR_ADD);
}

namespace MP_HDR {

struct MP_JobBlock {
    int width;
    int height;
    const std::uint16_t* src;  // RGB16 exposure
    std::uint16_t* dst;        // Grey16 weight map
    std::uint16_t* table;      // 65,536 encoded weights of a per-pixel member
    float W;                   // (2 p[2][0])^3
    float daynight;            // p[3][0]
    float globalev;            // p[5][0]
    float bilateralpower;      // from p[1][0]
    std::uint32_t wr, wg, wb;  // fixed-point luminance weights (x 16383 or x 16384)
    // Windowed members
    int K;                     // radius, 1 for the neighbour variant
    int L;                     // loop step
    const short* lx;           // half-width of window row ky at lx[500 + ky]
    void* plane0;              // per-call planes and tables
    void* plane1;
    void* plane2;
    // Focus stacking
    float threshold;           // t, subtracted after the gain
    int kind;                  // sharpness measure 0..3
    std::uint32_t* accumulator;  // pyramid sum of the full-size level maps
    int levels;                // pyramid level count
};

// Per-pixel table workers over entries y0..y1-1 of job.table (exposed for tests).
void MP_TaskHDREntropyTable(TaskFuncParams tp);
void MP_TaskHDRMaxEntropyTable(TaskFuncParams tp);
void MP_TaskHDRAbsDistTable(TaskFuncParams tp);
void MP_TaskHDRDistanceTable(TaskFuncParams tp);

// loglinear's difference index: |trunc(diff x 524287)| reduced to its low 19 bits, 0 for a
// difference that is not finite.
inline int MP_HDRLogIndex(float diff)
{
    const float v = MP_fabs(diff * 524287.0f);
    // From 2^43 up a float is a multiple of 2^20: its low 19 bits are 0 (and NaN or infinity
    // counts as no difference).
    if (!(v < 8796093022208.0f))
        return 0;
    return static_cast<int>(static_cast<std::int64_t>(v) & 0x7FFFF);
}

} // namespace MP_HDR
