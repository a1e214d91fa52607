// A Grey16 mask as a tinted ARGB32 picture, through the image utilities' table worker.

#include "dormant/engine/MP_PainterBands.h"
#include "dormant/engine/MP_PainterMasks.h"

#include "engine/core/MP_EngineBusy.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_ImageJob.h"

#include <cmath>

namespace {

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The 256 entries the row worker reads, rebuilt at every call.
void fillDisplayTable(int alphaMode, float gamma, int red, int green, int blue)
{
    // Each tint is clamped to 0..255 and later scales a channel byte by tint / 256, so a tint of
    // 255 turns 255 into 254.
    const std::uint32_t tint[3] = {static_cast<std::uint32_t>(clampInt(red, 0, 255)),
                                   static_cast<std::uint32_t>(clampInt(green, 0, 255)),
                                   static_cast<std::uint32_t>(clampInt(blue, 0, 255))};
    for (int i = 0; i < 256; ++i) {
        // Truncated 255 x (i / 255)^gamma; with gamma 2, i = 128 gives 64.25, stored as 64.
        const std::uint32_t v =
            static_cast<std::uint32_t>(255.0f * powf(static_cast<float>(i) / 255.0f, gamma));
        // A nonzero alphaMode copies the grey into alpha as well. Otherwise alpha is 0xFF and the
        // grey goes into red, green and blue.
        const std::uint32_t entry = alphaMode ? v * 0x01010101u : 0xFF000000u + v * 0x010101u;
        // Alpha is carried over without the tint.
        std::uint32_t out = entry & 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            // c = 0, 1, 2 picks red at bit 16, green at bit 8 and blue at bit 0.
            const int shift = 16 - 8 * c;
            const std::uint32_t b = (entry >> shift) & 0xFFu;
            out |= ((b * tint[c]) >> 8) << shift;
        }
        MP_IntTable[i] = static_cast<int>(out);
    }
}

} // namespace

void MP_MT_CalcSPGrey16ToARGB32(int maskWidth, int maskHeight, int left, int top, int right, int bottom,
                                int destinationWidth, int destinationHeight, const std::uint16_t* mask,
                                std::uint32_t* destination, int alphaMode, float gamma, int red, int green,
                                int blue)
{
    if (!mask || !destination || maskWidth <= 0 || maskHeight <= 0 || destinationWidth <= 0
        || destinationHeight <= 0)
        return;
    // MP_IntTable and the job block are shared by the whole engine. If another job holds the
    // engine, the call returns without touching them.
    const MP_EngineBusyScope busy;
    if (!busy.entered())
        return;
    // NaN fails the lower test and takes the lower bound.
    if (!(gamma >= 0.001f))
        gamma = 0.001f;
    else if (gamma > 1e9f)
        gamma = 1e9f;
    // The table is rebuilt before the rectangle checks, so a call whose rectangle turns out empty
    // still overwrites MP_IntTable.
    fillDisplayTable(alphaMode, gamma, red, green, blue);
    left = clampInt(left, 0, maskWidth);
    right = clampInt(right, 0, maskWidth);
    top = clampInt(top, 0, maskHeight);
    bottom = clampInt(bottom, 0, maskHeight);
    if (right <= left || bottom <= top)
        return;
    MP_ImageUtil::MP_JobBlock& jb = MP_ImageUtil::MP_ResetJobBlock();
    jb.width = maskWidth;
    jb.height = maskHeight;
    jb.src16 = mask;
    jb.dst32 = destination;
    jb.destWidth = destinationWidth;
    jb.destHeight = destinationHeight;
    jb.rectX0 = left;
    jb.rectX1 = right;
    jb.rectY0 = top;
    // The rows top through bottom - 1 are split into bands, and each band runs the job block's
    // task.
    MP_SPRunBands(MP_TaskGrey16ToARGB32ByTable, &jb.task, top, bottom);
}
