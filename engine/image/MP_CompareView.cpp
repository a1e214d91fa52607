// The compare window's split picture of two RGB16 pictures.

#include "engine/image/MP_VideoFrame.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageBands.h"
#include "engine/image/MP_Samplers.h"

#include <cstddef>
#include <cstdint>

namespace {

// Holds a copy of the caller's record and the task record handed to the row workers. It is a
// single global, so only one view is computed at a time.
struct CompareJob {
    MP_SuReImageViewRecord record;
    TaskFuncParams task;
};

CompareJob g_compareJob;

// Keeps the high byte of each 16-bit channel and sets alpha to 0xFF.
inline std::uint32_t argb(int r, int g, int b)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(r >> 8) << 16) | (static_cast<std::uint32_t>(g >> 8) << 8) |
           static_cast<std::uint32_t>(b >> 8);
}

// Sampler coordinates held to 0..size: negative or NaN ones become 0, so no sampler reads before
// the picture, and the far edge is repeated anyway beyond the size.
inline float onPicture(float v, float size)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v < size ? v : size;
}

// Samples the first or second picture at coordinates given as fractions of its size. With bilinear
// == 1 the point is shifted half a pixel so that pixel centres are sampled; otherwise the nearest
// pixel is taken. The second picture goes through the int samplers; the first goes through the
// short sampler or a direct index.
std::uint32_t sample(const MP_SuReImageViewRecord& rec, bool second, float x, float y)
{
    const int w = second ? rec.secondWidth : rec.firstWidth;
    const int h = second ? rec.secondHeight : rec.firstHeight;
    const std::uint16_t* src = second ? rec.second : rec.first;
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    if (rec.bilinear == 1) {
        const float sx = onPicture(fw * x - 0.5f, fw);
        const float sy = onPicture(fh * y - 0.5f, fh);
        if (second) {
            int r, g, b;
            MP_SampleRGB16BilinearIntUpperClamp(sx, sy, w, h, src, &r, &g, &b);
            return argb(r, g, b);
        }
        std::uint16_t r, g, b;
        MP_SampleRGB16BilinearShort(sx, sy, w, h, src, &r, &g, &b);
        return argb(r, g, b);
    }
    if (second) {
        int r, g, b;
        MP_SampleRGB16NearestInt(onPicture(fw * x, fw), onPicture(fh * y, fh), w, h, src, &r, &g, &b);
        return argb(r, g, b);
    }
    // The direct index is truncated and held inside the picture: x = 1.0 on a 100-wide picture
    // gives column 100, clamped to 99.
    const int c = MP_TruncToInt(fw * x, 0, w - 1);
    const int row = MP_TruncToInt(fh * y, 0, h - 1);
    const std::uint16_t* p = src + (static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + c) * 3;
    return argb(p[0], p[1], p[2]);
}

// Each output row j maps linearly to a y between y0 and y1. Modes 0 and 1 show one view across the
// full width, split at splitColumn; in mode 0 the second picture is left of the split. Modes 2 and
// 3 put two views side by side at the same scale, both starting at x0, with the right one
// restarting at the split. Positions outside 0..1 are painted 0.
void compareRows(TaskFuncParams tp)
{
    const MP_SuReImageViewRecord& rec = static_cast<const CompareJob*>(tp.job)->record;
    const int W = rec.outputWidth;
    const float fW = static_cast<float>(W);
    const float fH = static_cast<float>(rec.outputHeight);
    const int split = rec.splitColumn;
    for (int j = tp.y0; j < tp.y1; ++j) {
        const float y = (rec.y1 - rec.y0) / fH * static_cast<float>(j) + rec.y0;
        std::uint32_t* out = rec.output + static_cast<std::size_t>(j) * static_cast<std::size_t>(W);
        for (int k = 0; k < W; ++k) {
            const float fk = static_cast<float>(k);
            if (rec.mode == 0 || rec.mode == 1) {
                const float x = (rec.x1 - rec.x0) / fW * fk + rec.x0;
                const bool second = rec.mode == 0 ? k < split : k >= split;
                out[k] = sample(rec, second, x, y);
                continue;
            }
            const float r = (rec.x1 - rec.x0) / fW;
            const bool left = k < split;
            const float x = left ? rec.x0 + fk * r : rec.x0 + static_cast<float>(k - split) * r;
            const bool second = rec.mode == 2 ? left : !left;
            if (!(x >= 0.0f && x <= 1.0f)) {
                out[k] = 0;
                continue;
            }
            out[k] = sample(rec, second, x, y);
        }
    }
}

} // namespace

// Null buffers and non-positive sizes are rejected, and a mode outside 0..3 returns success with
// nothing drawn. The record is copied so the workers read one fixed copy, and the output rows are
// split into bands across the workers.
int MP_MT_CalcSuReImageView(const MP_SuReImageViewRecord* record)
{
    if (!record || !record->output || !record->first || !record->second)
        return MP_ZEROPOINTER;
    if (record->outputWidth <= 0 || record->outputHeight <= 0 || record->firstWidth <= 0 || record->firstHeight <= 0 ||
        record->secondWidth <= 0 || record->secondHeight <= 0)
        return MP_BADSIZE;
    if (record->mode < 0 || record->mode > 3)
        return MP_SUCCESS;
    g_compareJob.record = *record;
    g_compareJob.task = TaskFuncParams{};
    g_compareJob.task.job = &g_compareJob;
    MP_MT_RunImageBands(compareRows, &g_compareJob.task, record->outputHeight, MP_WorkerCount(), false);
    return MP_SUCCESS;
}
