#pragma once
// The work context shared by the multithreaded image utilities. There is one instance, so these
// utilities run one at a time (on the GUI thread or the video thread), like the operators.

#include "engine/core/MP_TaskPool.h"

#include <cstdint>

namespace MP_ImageUtil {

struct MP_JobBlock {
    int width;                    // image width, or the source row length in pixels
    int height;                   // image height, or the source height in rows
    const std::uint16_t* src16;   // 16-bit source (RGB16 or Grey16)
    std::uint16_t* dst16;         // 16-bit destination
    const std::uint8_t* src8;     // RGB24 source
    std::uint8_t* dst8;           // RGB24 destination
    std::uint32_t* dst32;         // ARGB32 destination
    int sourceRowLength;          // pixels per source row
    int mirror;
    int flip;
    int destWidth;                // destination row length in pixels
    int destHeight;
    int rectX0;                   // first source column of a rectangle
    int rectX1;                   // column after its last one
    int rectY0;                   // its first source row
    TaskFuncParams task;          // the record handed to the pool; its job pointer points here
};

extern MP_JobBlock g_JobBlock;

// Clears the block and points its task record at it.
MP_JobBlock& MP_ResetJobBlock();

} // namespace MP_ImageUtil
