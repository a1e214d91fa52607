// Alignment resampling and the interpolation table it weighs with.

#include "engine/operators/hdr/MP_AlignResample.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/operators/hdr/MP_Alignment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace MP_Align;

void MP_UI_CalcZoomTable(int shape)
{
    // Each of the 256 entries maps the fraction a = i/255 to a 14-bit weight (0..16384) for the
    // second of two samples: shape 1 is linear, shapes 2 to 6 push weights away from the midpoint
    // toward 0 or 16384, and any other shape gives all zeros, so blends keep only the first
    // sample. For example, shape 1 at i = 128 gives a = 0.50196 and 8224; shape 2 at a = 0.75
    // gives 0.854 rather than 0.75.
    const float pi = 3.14159265358979f;
    for (int i = 0; i < 256; ++i) {
        const float a = float(i) / 255.0f;
        const float d = a - 0.5f;
        const float m = 2.0f * std::fabs(d);
        const float s = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
        float v = 0.0f;
        switch (shape) {
        case 1: v = a; break;
        case 2: v = (s * std::sqrt(m) + 1.0f) * 0.5f; break;
        case 3: v = (s * std::pow(m, 0.333f) + 1.0f) * 0.5f; break;
        case 4: v = (std::sin(d * pi) + 1.0f) * 0.5f; break;
        case 5: v = (std::sin(s * std::sqrt(m) * 0.5f * pi) + 1.0f) * 0.5f; break;
        case 6: v = (std::sin(s * std::pow(m, 0.333f) * 0.5f * pi) + 1.0f) * 0.5f; break;
        default: v = 0.0f; break;
        }
        // Clamping keeps every weight within 0..16384, so the 16384 - w factors in Blend never go
        // negative.
        v = std::clamp(v, 0.0f, 1.0f);
        ZoomTable[i] = int(v * 16384.0f);
    }
    if (MP_UI_GetVerbose())
        printf("MP_UI_CalcZoomTable: %d\r\n", shape);
}

namespace {

// Truncation of a position that may lie far outside (or be NaN) without undefined conversion.
inline int TruncPos(float v)
{
    // The negated test also catches NaN, which fails every comparison, and maps it to the low
    // bound.
    if (!(v > -1.0e9f))
        return -1000000000;
    if (v > 1.0e9f)
        return 1000000000;
    return int(v);
}

// The ZoomTable weight of a position's fraction; the low eight bits of the index, so a negative
// fraction reads the upper half of the table.
inline int Weight(float v)
{
    // The fraction lies in (-1, 1). For v = -0.25, TruncPos gives 0, f is -0.25, int(-63.75) is
    // -63, and -63 & 255 reads entry 193.
    const float f = v - float(TruncPos(v));
    return ZoomTable[int(f * 255.0f) & 255];
}

// Accepts (-1, size) because truncation toward zero still lands in 0..size-1 there; for example,
// -0.5 truncates to 0.
inline bool Inside(float v, int size) { return v > -1.0f && v < float(size); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

inline void Blend(const std::uint16_t* p00, const std::uint16_t* p01, const std::uint16_t* p10,
                  const std::uint16_t* p11, int wx, int wy, std::uint16_t* out)
{
    for (int c = 0; c < 3; ++c) {
        // Blends vertically with wy, then horizontally with wx. Each weighted sum is at most 65535
        // * 16384, because each pair of weights adds up to 16384, so 32-bit arithmetic cannot
        // overflow.
        const std::uint32_t l = (std::uint32_t(p00[c]) * std::uint32_t(16384 - wy) + std::uint32_t(p01[c]) * wy) >> 14;
        const std::uint32_t r = (std::uint32_t(p10[c]) * std::uint32_t(16384 - wy) + std::uint32_t(p11[c]) * wy) >> 14;
        out[c] = std::uint16_t((l * std::uint32_t(16384 - wx) + r * std::uint32_t(wx)) >> 14);
    }
}

struct SRowY {
    const std::uint16_t* r0;
    const std::uint16_t* r1;
    int wy;
};

// Clamps the upper row into 0..height-1; below the last row the second row is the next one, and at
// the last row both pointers are the same row, so the weight then has no effect.
inline SRowY RowsAt(float y, int width, int height, const std::uint16_t* src)
{
    const int y0 = std::clamp(TruncPos(y), 0, height - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const std::size_t stride = std::size_t(width) * 3;
    return {src + std::size_t(y0) * stride, src + std::size_t(y1) * stride, Weight(y)};
}

inline void SampleInRows(const SRowY& r, float x, int width, std::uint16_t* out)
{
    // The columns are clamped in the same way as the rows; at the last column both samples are
    // that same column.
    const int x0 = std::clamp(TruncPos(x), 0, width - 1);
    const int x1 = std::min(x0 + 1, width - 1);
    Blend(r.r0 + 3 * x0, r.r1 + 3 * x0, r.r0 + 3 * x1, r.r1 + 3 * x1, Weight(x), r.wy, out);
}

} // namespace

void MP_SampleRGB16BilinearClamp(float x, float y, int width, int height, const std::uint16_t* src,
                                 std::uint16_t out[3])
{
    SampleInRows(RowsAt(y, width, height, src), x, width, out);
}

void MP_ResampleRowRGB16(float x0, float dx, float y, int width, int height, const std::uint16_t* src,
                         std::uint16_t* row)
{
    // The row pair and its vertical weight are found once and shared by every pixel of the row.
    const SRowY r = RowsAt(y, width, height, src);
    float x = x0;
    // x is accumulated rather than computed as x0 + i*dx, so float rounding can grow along the
    // row.
    for (int i = 0; i < width; ++i, x += dx)
        SampleInRows(r, x, width, row + 3 * i);
}

void MP_ResampleRowRGB16Inside(float x0, float dx, float y, int width, int height, const std::uint16_t* src,
                               std::uint16_t* row)
{
    const SRowY r = RowsAt(y, width, height, src);
    float x = x0;
    // Pixels whose source is not Inside are skipped and keep what row already holds.
    for (int i = 0; i < width; ++i, x += dx)
        if (Inside(x, width))
            SampleInRows(r, x, width, row + 3 * i);
}

void MP_ResampleRowRGB16Table(float y, int width, int height, const std::uint16_t* src, std::uint16_t* row,
                              const SColumn* columns)
{
    // The records' first and second fields are sample offsets (column * 3). This variant ignores
    // inside, so it fits only when every record of the row was filled as inside.
    const SRowY r = RowsAt(y, width, height, src);
    for (int i = 0; i < width; ++i) {
        const SColumn& c = columns[i];
        Blend(r.r0 + c.first, r.r1 + c.first, r.r0 + c.second, r.r1 + c.second, c.weight, r.wy, row + 3 * i);
    }
}

void MP_ResampleRowRGB16TableInside(float y, int width, int height, const std::uint16_t* src, std::uint16_t* row,
                                    const SColumn* columns)
{
    const SRowY r = RowsAt(y, width, height, src);
    for (int i = 0; i < width; ++i) {
        const SColumn& c = columns[i];
        // Only records that were marked inside are blended; the other pixels keep their contents.
        if (c.inside == 1)
            Blend(r.r0 + c.first, r.r1 + c.first, r.r0 + c.second, r.r1 + c.second, c.weight, r.wy, row + 3 * i);
    }
}

void MP_CalcResampleColumnTable(float x0, float dx, int width, SColumn* columns)
{
    float x = x0;
    for (int i = 0; i < width; ++i, x += dx) {
        // The test is on the truncated column, which is stricter than Inside. With x0 = -2.5, dx =
        // 1: x = -2.5 truncates to -2 and is outside, while x = -0.5 truncates to 0 and gives {0,
        // 3, Weight(-0.5), 1}.
        const int c = TruncPos(x);
        if (c < 0 || c >= width) {
            // Only the flag is written here; the other fields of an outside record keep whatever
            // they held.
            columns[i].inside = 0;
            continue;
        }
        columns[i] = {c * 3, std::min(c + 1, width - 1) * 3, Weight(x), 1};
    }
}

void MP_ShiftImageRows(int dx, int dy, int width, int height, int firstRow, int endRow, std::uint16_t* dst,
                       const std::uint16_t* src)
{
    const std::size_t stride = std::size_t(width) * 3;
    // With width 10 and dx = 2: left = 0, right = 2, middle = 8, so d[0..7] come from s[2..9] and
    // d[8..9] repeat s[9]. With dx = -3, d[3..9] come from s[0..6] and d[0..2] repeat s[0].
    const int left = std::clamp(-dx, 0, width);   // leading pixels repeating the first column
    const int right = std::clamp(dx, 0, width);   // trailing pixels repeating the last column
    const int middle = width - left - right;
    for (int y = firstRow; y < endRow; ++y) {
        const int sy = std::clamp(y + dy, 0, height - 1);
        const std::uint16_t* s = src + std::size_t(sy) * stride;
        std::uint16_t* d = dst + std::size_t(y) * stride;
        // When |dx| >= width, middle is at most 0 and every pixel repeats one edge column.
        if (middle > 0) {
            std::memcpy(d + 3 * left, s + 3 * std::max(dx, 0), std::size_t(middle) * 6);
        }
        for (int x = 0; x < left; ++x)
            std::memcpy(d + 3 * x, s, 6);
        for (int x = width - right; x < width; ++x)
            std::memcpy(d + 3 * x, s + 3 * (width - 1), 6);
    }
}

void MP_RotateImageRows(int interpolation, int width, int height, int firstRow, int endRow, const float c[8],
                        std::uint16_t* dst, const std::uint16_t* src)
{
    const std::size_t stride = std::size_t(width) * 3;
    for (int r = firstRow; r < endRow; ++r) {
        // t runs from 0 up to (height-1)/height, so the last row never reaches the lower corners
        // exactly.
        const float t = float(r) / float(height);
        float sx = Lerp(c[0], c[4], t);
        float sy = Lerp(c[1], c[5], t);
        const float stepX = (Lerp(c[2], c[6], t) - sx) / float(width);
        const float stepY = (Lerp(c[3], c[7], t) - sy) / float(width);
        std::uint16_t* d = dst + std::size_t(r) * stride;
        for (int x = 0; x < width; ++x, sx += stepX, sy += stepY) {
            if (!Inside(sx, width) || !Inside(sy, height))
                continue;
            if (interpolation >= 1)
                MP_SampleRGB16BilinearClamp(sx, sy, width, height, src, d + 3 * x);
            else
                std::memcpy(d + 3 * x, src + std::size_t(int(sy)) * stride + 3 * std::size_t(int(sx)), 6);
        }
    }
}

void MP_ZoomImageRows(int interpolation, int width, int height, int firstRow, int endRow, const float c[8],
                      std::uint16_t* dst, const std::uint16_t* src, const SColumn* columns)
{
    const std::size_t stride = std::size_t(width) * 3;
    for (int r = firstRow; r < endRow; ++r) {
        const float t = float(r) / float(height);
        // Only the left corners' Y values are used, so each result row reads one horizontal source
        // row.
        const float fy = Lerp(c[1], c[5], t);
        if (!Inside(fy, height))
            continue;
        const float x0 = Lerp(c[0], c[4], t);
        const float step = (Lerp(c[2], c[6], t) - x0) / float(width);
        std::uint16_t* d = dst + std::size_t(r) * stride;
        if (interpolation <= 0) {
            const std::uint16_t* s = src + std::size_t(int(fy)) * stride;
            float x = x0;
            for (int i = 0; i < width; ++i, x += step)
                if (Inside(x, width))
                    std::memcpy(d + 3 * i, s + 3 * std::size_t(int(x)), 6);
            continue;
        }
        // The whole row's source inside: no per-pixel tests needed.
        const float end = x0 + float(width) * step;
        const bool whole = TruncPos(x0) >= 0 && TruncPos(end) < width;
        // A column table holds a single x0 and step, so it matches a row only when that row's x0
        // and step equal the ones the table was computed from.
        if (columns) {
            if (whole)
                MP_ResampleRowRGB16Table(fy, width, height, src, d, columns);
            else
                MP_ResampleRowRGB16TableInside(fy, width, height, src, d, columns);
        } else if (whole) {
            MP_ResampleRowRGB16(x0, step, fy, width, height, src, d);
        } else {
            MP_ResampleRowRGB16Inside(x0, step, fy, width, height, src, d);
        }
    }
}

void MP_TaskShiftImageRows(TaskFuncParams tp)
{
    // tp.job points at the group's MP_JobBlock, and the band covers rows tp.y0..tp.y1-1.
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_ShiftImageRows(j.dx, j.dy, j.width, j.height, tp.y0, tp.y1, j.dst, j.src);
}

void MP_TaskRotateImageRows(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_RotateImageRows(j.interpolation, j.width, j.height, tp.y0, tp.y1, j.corners, j.dst, j.src);
}

void MP_TaskZoomImageRows(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_ZoomImageRows(j.interpolation, j.width, j.height, tp.y0, tp.y1, j.corners, j.dst, j.src, j.columns);
}

namespace {

void TaskCopyRows(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t stride = std::size_t(j.width) * 3;
    // Bands can be empty, and then nothing is copied. The stride counts uint16 values, hence * 2
    // for bytes.
    if (tp.y1 > tp.y0)
        std::memcpy(j.dst + std::size_t(tp.y0) * stride, j.src + std::size_t(tp.y0) * stride,
                    std::size_t(tp.y1 - tp.y0) * stride * 2);
}

} // namespace

void MP_MT_CopyRGB16InGroup(int bands, int g, int width, int height, const std::uint16_t* src, std::uint16_t* dst)
{
    // Null buffers or empty sizes leave dst untouched.
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    MP_JobBlock job;
    job.width = width;
    job.height = height;
    job.src = src;
    job.dst = dst;
    // RunBands waits for the bands or runs them in this thread, so the local job block outlives
    // its readers.
    RunBands(g, bands, height, TaskCopyRows, job);
}
