#pragma once
// Shared by the alignment sources: the per-group job block the row workers read, and the band
// runner that either spreads rows over a task group or does them at once in the calling thread.

#include "engine/core/MP_TaskPool.h"

#include <cstddef>
#include <cstdint>

namespace MP_Align {

// One record per result column of a zoom: sample offsets of the two source columns, the weight
// of the second one, and whether the column's source lies inside the image.
struct SColumn {
    int first;
    int second;
    int weight;
    int inside;
};
static_assert(sizeof(SColumn) == 16, "column records are 16 bytes");

// What a row worker needs; a driver fills one, and the band runner hands it to the bands.
struct MP_JobBlock {
    int width = 0;
    int height = 0;
    const std::uint16_t* src = nullptr;
    std::uint16_t* dst = nullptr;
    const std::uint8_t* srcBytes = nullptr;
    std::uint8_t* dstBytes = nullptr;
    int wr = 0, wg = 0, wb = 0;
    const std::uint8_t* levels = nullptr;
    int dx = 0, dy = 0;
    int interpolation = 0;
    float corners[8] = {};
    const SColumn* columns = nullptr;
};

// A group index the pool can run, or -1 (calling thread) for negative and too large ones.
inline int UsableGroup(int g) { return g >= 0 && g < MP_TASK_GROUPS ? g : -1; }

// Runs fn over rows 0..rows-1: with a usable group, `bands` bands on group g (empty ones too)
// reading the group's own job block, then waits; otherwise once over all rows reading `job`.
void RunBands(int g, int bands, int rows, MP_TaskFunc fn, const MP_JobBlock& job);

inline std::size_t PixelCount(int width, int height) { return std::size_t(width) * std::size_t(height); }

// The out-of-memory log line of steps that quietly leave their data unchanged.
void LogOutOfMemory(const char* where, std::size_t bytes);

} // namespace MP_Align
