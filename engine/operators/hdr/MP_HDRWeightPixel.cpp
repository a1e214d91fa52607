// The per-pixel HDR weight operators: the weight of a pixel is read from a 65,536-entry table
// built once per call, indexed by the pixel's luminance or its brightest channel.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/hdr/MP_HDRWeight.h"
#include "engine/operators/hdr/MP_HDRWeightCommon.h"

#include <cstddef>
#include <cstdint>

namespace MP_HDR {

namespace {

// Maps a table index 0..65535 onto 0..1, so entry 65535 is exactly 1 and entry 0 is exactly 0.
inline float entry(int i) { return static_cast<float>(i) / 65535.0f; }

void taskAverage(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint16_t v = MP_HDRStoreWeight(j.W);
    // The row range becomes one flat run of width * (y1 - y0) outputs, since the destination is
    // read as one value per pixel with the rows back to back.
    std::uint16_t* d = j.dst + static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    std::uint16_t* e = j.dst + static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    for (; d < e; ++d)
        *d = v;
}

// Pixel workers: one table read per pixel, unrolled by two.
template <class Index>
void pixelLoop(const MP_JobBlock& j, int y0, int y1, Index index)
{
    // The rows become a flat pixel range [first, end). The source has three channels per pixel,
    // hence 3 * first, while i and the destination stay in pixel units.
    const std::size_t first = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(y0);
    const std::size_t end = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(y1);
    const std::uint16_t* s = j.src + 3 * first;
    const std::uint16_t* t = j.table;
    std::uint16_t* d = j.dst;
    std::size_t i = first;
    // Handles two pixels per pass while a pair remains. With width 5 and rows 0..1, pairs 0-1 and
    // 2-3 are done here and pixel 4 falls to the tail below.
    for (; i + 1 < end; i += 2, s += 6) {
        const std::uint32_t a = index(s);
        const std::uint32_t b = index(s + 3);
        d[i] = t[a];
        d[i + 1] = t[b];
    }
    if (i < end)
        d[i] = t[index(s)];
}

void taskPixelsLum(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint32_t wr = j.wr, wg = j.wg, wb = j.wb;
    pixelLoop(j, tp.y0, tp.y1, [=](const std::uint16_t* s) {
        // The weighted channel sum is divided by 16384 by the shift, then clamped, so any sum past
        // the table's end reads entry 65535.
        const std::uint32_t y = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
        return y > 65535u ? 65535u : y;
    });
}

void taskPixelsLumWrap(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint32_t wr = j.wr, wg = j.wg, wb = j.wb;
    // Unlike taskPixelsLum, an index past 65535 wraps instead of clamping: a shifted sum of 65540
    // reads entry 4, not entry 65535.
    pixelLoop(j, tp.y0, tp.y1,
              [=](const std::uint16_t* s) { return ((wr * s[0] + wg * s[1] + wb * s[2]) >> 14) & 0xFFFFu; });
}

void taskPixelsMax(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    pixelLoop(j, tp.y0, tp.y1, [](const std::uint16_t* s) {
        // The brightest channel is already in 0..65535, so it indexes the table with no cap.
        std::uint32_t m = s[0] > s[1] ? s[0] : s[1];
        return m > s[2] ? m : static_cast<std::uint32_t>(s[2]);
    });
}

// Here tp.y0..tp.y1 are table entries, not rows. For each entry, g_tableA gets the level raised to
// bilateralpower, and g_tableB gets the night-day falloff of the globalev-powered level, scaled by
// W.
void taskRgrbgbTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float v = entry(i);
        g_tableA[i] = MP_pow(v, j.bilateralpower);
        g_tableB[i] = (1.0f - MP_fabs(j.daynight - MP_pow(v, j.globalev))) * j.W;
    }
}

void taskRgrbgbPixels(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint32_t wr = j.wr, wg = j.wg, wb = j.wb;
    const std::size_t first = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    const std::uint16_t* s = j.src + 3 * first;
    for (std::size_t i = first; i < end; ++i, s += 3) {
        const int r = s[0], g = s[1], b = s[2];
        // The channel differences take the crossed weights: |R - G| goes with blue's.
        const std::uint32_t dc = static_cast<std::uint32_t>(r > g ? r - g : g - r) * wb
                                 + static_cast<std::uint32_t>(r > b ? r - b : b - r) * wg
                                 + static_cast<std::uint32_t>(g > b ? g - b : b - g) * wr;
        // The crossed difference sum is brought to table scale by the same shift as luminance and
        // capped before it indexes g_tableA.
        const std::uint32_t i1 = MP_HDRCapIndex(dc >> 14);
        const std::uint32_t i2 = MP_HDRCapIndex((wr * s[0] + wg * s[1] + wb * s[2]) >> 14);
        // The weight is the product of the difference term and the luminance term, limited to 1
        // before it is stored.
        j.dst[i] = MP_HDRStoreWeight(MP_fmin(1.0f, g_tableA[i1] * g_tableB[i2]));
    }
}

// A table member: the common steps with the given table worker and pixel worker.
int runTableMember(int width, int height, const unsigned short* src, unsigned short* dst, const MP_Params* p,
                   MP_TaskFunc tableTask, MP_TaskFunc pixelTask)
{
    MP_HDRPrepareJob(g_job, width, height, src, dst, p, 16383.0f);
    // On allocation failure the call returns MP_OUTOFMEMORY before any pass runs, leaving dst
    // untouched.
    std::uint16_t* table = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(65536 * sizeof(std::uint16_t)));
    if (!table)
        return MP_OUTOFMEMORY;
    g_job.table = table;
    // The table pass must finish before the row pass, because every pixel worker reads j.table.
    MP_HDRRunTable(tableTask, p);
    MP_HDRRunRows(pixelTask, p, height);
    return MP_SUCCESS;
}

} // namespace

void MP_TaskHDREntropyTable(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        // c is the level raised to globalev. The weight falls as c moves away from daynight and
        // again as c nears 1, so the top entry (c = 1) is 0.
        const float c = MP_pow(entry(i), j.globalev);
        const float w = (1.0f - MP_fabs(j.daynight - c)) * MP_fabs(1.0f - c) * j.globalev * j.W;
        j.table[i] = MP_HDRStoreWeight(w);
    }
}

void MP_TaskHDRMaxEntropyTable(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        // The level is squeezed into [0.001/65535, 0.999] before the power, which keeps log2's
        // argument above zero. For c between 0 and 1, h = -c log2 c is non-negative and peaks at c
        // = 1/e.
        const float c = MP_pow((0.999f * static_cast<float>(i) + 0.001f) / 65535.0f, j.globalev);
        const float h = -(c * MP_log2(c));
        const float w = (1.0f - MP_fabs(j.daynight - h)) * h * j.W;
        j.table[i] = MP_HDRStoreWeight(w);
    }
}

void MP_TaskHDRAbsDistTable(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // With daynight 0, k is 1 and the weight reduces to (1 - c)^2 * W * globalev. A larger
    // daynight lifts k above 1, so the top entry no longer drops to zero.
    const float k = 1.0f + 0.5f * j.daynight;
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float c = entry(i);
        const float w = (1.0f - MP_fabs(j.daynight - c)) * j.W * MP_fabs(k - c) * j.globalev / k;
        j.table[i] = MP_HDRStoreWeight(w);
    }
}

void MP_TaskHDRDistanceTable(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = MP_pow(entry(i), j.globalev);
        // 2 - 2|0.5 - x| runs from 1 at x = 0 or 1 to 2 at x = 0.5. Its log2 therefore peaks at 1
        // for mid-tone x and is 0 at both ends, before the bilateral power.
        const float c = MP_pow(MP_log2(2.0f - 2.0f * MP_fabs(0.5f - x)), j.bilateralpower);
        const float w = (1.0f - MP_fabs(j.daynight - c)) * c * j.W;
        j.table[i] = MP_HDRStoreWeight(w);
    }
}

} // namespace MP_HDR

using namespace MP_HDR;

int MP_calcPixelHDRaverage(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    MP_HDRPrepareJob(g_job, width, height, src, dst, params, 16383.0f);
    // The weight row itself, not its cube, is the constant.
    g_job.W = params->p[2][0];
    // W is assigned after MP_HDRPrepareJob, so the value taskAverage stores is this one.
    MP_HDRRunRows(taskAverage, params, height);
    return MP_SUCCESS;
}

int MP_calcPixelFastHDRentropy(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    // Entropy indexes with wrapping luminance, abs distance and distance with clamped luminance,
    // and maxentropy and rgbabsdist with the brightest channel.
    return runTableMember(width, height, src, dst, params, MP_TaskHDREntropyTable, taskPixelsLumWrap);
}

int MP_calcPixelFastHDRmaxentropy(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    return runTableMember(width, height, src, dst, params, MP_TaskHDRMaxEntropyTable, taskPixelsMax);
}

int MP_calcPixelFastHDRabsdist(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return runTableMember(width, height, src, dst, params, MP_TaskHDRAbsDistTable, taskPixelsLum);
}

int MP_calcPixelFastHDRrgbabsdist(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    return runTableMember(width, height, src, dst, params, MP_TaskHDRAbsDistTable, taskPixelsMax);
}

int MP_calcPixelFastHDRdistance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    return runTableMember(width, height, src, dst, params, MP_TaskHDRDistanceTable, taskPixelsLum);
}

int MP_calcPixelFastHDRrgrbgb(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    // rgrbgb needs no table buffer. Its two float tables are filled in full before the pixel pass
    // reads them, so this member never returns MP_OUTOFMEMORY.
    MP_HDRPrepareJob(g_job, width, height, src, dst, params, 16384.0f);
    MP_HDRRunTable(taskRgrbgbTables, params);
    MP_HDRRunRows(taskRgrbgbPixels, params, height);
    return MP_SUCCESS;
}
