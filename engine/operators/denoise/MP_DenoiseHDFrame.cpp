// The passes and rules every HD filter driver shares: quality, range parameter, chunking, the
// table and conversion workers.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"

#include <cmath>
#include <cstddef>

namespace MP_DenoiseHD {

// Shared by every HD pass; zero until a driver fills it.
MP_JobBlock g_HDJob = {};

namespace {

// The single-precision 1/65535 of every 16-bit to float conversion.
constexpr float kToFloat = 1.5259022e-05f;

// K by quality index for the HD members.
constexpr int kHDKernel[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};

void rangeAndCurve(const TaskFuncParams& tp, int row)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float inv = 1.0f / (j.h * j.h);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float ik = static_cast<float>(i) * kToFloat;
        // Entry i is exp(-(i / 65535)^2 / h^2); h = 0.1 and i = 6554 give about exp(-1), 0.368.
        MP_WorkTable[i] = expf(-(ik * ik) * inv);
    }
    // Only the part holding index 0 sets it; with h = 0, inv is infinite and 0 x inf would make
    // entry 0 NaN.
    if (tp.y0 == 0 && tp.y1 > 0)
        MP_WorkTable[0] = 1.0f;
    // The row is clamped to the parameter rows; its twelve values go in even entries first, then
    // odd.
    const float* s = tp.params->p[MP_clampInt(row, 0, MP_MAX_PARAMETER - 1)];
    MP_CalcSplineTable(tp.y0, tp.y1, MP_SplineTable, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                       s[11]);
}

template <int Floats>
void toFloat(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float lr = tp.params->lumr, lg = tp.params->lumg, lb = tp.params->lumb;
    const std::size_t w = static_cast<std::size_t>(j.width);
    // Each task converts only its rows [y0, y1), starting at row y0 in both buffers.
    const std::uint16_t* s = j.source + 3 * w * static_cast<std::size_t>(tp.y0);
    float* f = j.fsource + Floats * w * static_cast<std::size_t>(tp.y0);
    const std::size_t n = w * static_cast<std::size_t>(tp.y1 - tp.y0);
    for (std::size_t i = 0; i < n; ++i, s += 3, f += Floats) {
        const float r = static_cast<float>(s[0]) * kToFloat;
        const float g = static_cast<float>(s[1]) * kToFloat;
        const float b = static_cast<float>(s[2]) * kToFloat;
        f[0] = r;
        f[1] = g;
        f[2] = b;
        if constexpr (Floats == 4)
            f[3] = lr * r + lg * g + lb * b;
    }
}

TaskFuncParams taskRecord(MP_Params* params)
{
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &g_HDJob;
    return tp;
}

} // namespace

MP_Quality MP_LumQuality(MP_LumMember member, float quality)
{
    MP_Quality r{};
    if (member == MP_LumMember::U2HD) {
        // Quality 0.5 gives trunc(26.501) = 26, so L = 26 with K = 2.
        r.q = MP_TruncToInt(quality * 49.0f + 1.0f + 0.001f, 1, 50);
        r.K = 2;
        r.L = r.q;
        return r;
    }
    // Quality 0.5 gives trunc(4.6) = 4: HD takes K = 2 and L = 5, Iter K = 1 and L = 5, UHD K = 2
    // and L = 15.
    r.q = MP_TruncToInt(quality * 9.0f + 0.1f, 0, 9);
    switch (member) {
    case MP_LumMember::HD:
        r.K = kHDKernel[r.q];
        r.L = r.q + 1;
        break;
    case MP_LumMember::Iter:
        r.K = 1;
        r.L = r.q + 1;
        break;
    default:
        r.K = 2;
        r.L = r.q + 11;
        break;
    }
    return r;
}

float MP_RangeParameter(float strength, float psf, float factor)
{
    // Strength 0.5, psf 0.75 and factor 0.09 give 0.09 x 0.1875 x 0.5, about 0.00844; the 1e-6
    // keeps h above 0 when psf is 0.
    const float noisefaktor = powf(strength, 2.0f) * powf(psf, 1.0f);
    return (factor * noisefaktor) * (1.0f - powf(1.0f - psf, 0.5f)) + 1e-6f;
}

int MP_FilterChunkCount(int width, int height, int workers, MP_LumMember member, int L)
{
    const float side = sqrtf(static_cast<float>(width) * static_cast<float>(height));
    // 4000 x 3000 with 8 workers: about 3464 over 512 gives 6 chunks; fewer than 1 worker counts
    // as 1.
    int chunks = MP_TruncToInt(side / static_cast<float>(64 * (workers < 1 ? 1 : workers)), 1, 1 << 20);
    if (member == MP_LumMember::UHD || member == MP_LumMember::U2HD)
        chunks *= MP_max(1, L / 8);
    return chunks;
}

void MP_FilterChunkRows(int k, int chunks, int height, int* first, int* end)
{
    // Chunk k ends where chunk k + 1 starts, as both truncate the same product, so no row is
    // skipped; 6 chunks of 3000 rows start at 0, 500, 1000 and on.
    const float P = static_cast<float>(chunks);
    const float H = static_cast<float>(height);
    *first = MP_max(0, static_cast<int>(static_cast<float>(k) / P * H));
    *end = MP_min(height, static_cast<int>(static_cast<float>(k + 1) / P * H));
}

std::int64_t MP_WindowSize(int L)
{
    // L = 5 gives 121 entries.
    const std::int64_t side = 2 * static_cast<std::int64_t>(MP_clampInt(L, 0, 100)) + 1;
    return side * side;
}

// Rounded up to a multiple of 16: 121 becomes 128.
std::int64_t MP_LumRingOffset(int L) { return (MP_WindowSize(L) + 15) & ~static_cast<std::int64_t>(15); }

// L = 5 gives 256 + 14 = 270, rounded to 272.
int MP_LumRingStride(int L) { return (MP_LumRunColumns + 2 * (MP_clampInt(L, 0, 100) + 2) + 15) & ~15; }

std::int64_t MP_LumTaskEntries(int L)
{
    // L = 5: 15 rows x 4 planes x 272, plus 128, gives 16448 entries.
    const std::int64_t rows = 2 * (MP_clampInt(L, 0, 100) + 2) + 1;
    return MP_LumRingOffset(L) + rows * 4 * MP_LumRingStride(L);
}

bool MP_UseBlendedWorker(const MP_Params* params, int layerRow)
{
    const float* layer = params->p[layerRow];
    const int type = MP_TruncToInt(layer[0], -1, 1 << 20);
    // Blended for a layer type above 0, an opacity below 100 or a geometry selection.
    return static_cast<float>(type) > 0.0f || layer[1] * 0.01f < 1.0f || params->geometry_needed != 0;
}

void MP_TaskRangeLUTRowJob(TaskFuncParams tp)
{
    rangeAndCurve(tp, static_cast<const MP_JobBlock*>(tp.job)->splinerow);
}

void MP_TaskRangeLUTRow2(TaskFuncParams tp) { rangeAndCurve(tp, 2); }

void MP_TaskRangeLUTRow7(TaskFuncParams tp) { rangeAndCurve(tp, 7); }

void MP_TaskRGB16ToFloatRGBL(TaskFuncParams tp) { toFloat<4>(tp); }

void MP_TaskRGB16ToFloatRGB(TaskFuncParams tp) { toFloat<3>(tp); }

void MP_RunTablePass(MP_TaskFunc worker, MP_Params* params, int workers)
{
    const TaskFuncParams tp = taskRecord(params);
    MP_MT_RunTableParts(worker, &tp, MP_min(16, MP_max(1, workers)));
}

void MP_RunConversionPass(MP_TaskFunc worker, MP_Params* params, int workers)
{
    const TaskFuncParams tp = taskRecord(params);
    MP_MT_RunSinglePass(worker, &tp, g_HDJob.height, MP_max(1, workers));
}

void MP_RunFilterPass(MP_TaskFunc worker, MP_Params* params, int workers, int chunks)
{
    TaskFuncParams tp = taskRecord(params);
    const int tasks = MP_BandsPerThread * MP_max(1, workers);
    const int height = g_HDJob.height;
    for (int k = 0; k < chunks; ++k) {
        int first = 0, end = 0;
        MP_FilterChunkRows(k, chunks, height, &first, &end);
        // Empty chunks start no tasks but still advance the progress.
        if (first < end) {
            tp.y0 = first;
            tp.y1 = end;
            tp.bands = 1;
            // A 64-bit width keeps width x l within range; W = 4000 with 16 tasks gives task 3
            // columns 750..1000.
            const std::int64_t width = g_HDJob.width;
            for (int l = 0; l < tasks; ++l) {
                tp.x0 = static_cast<int>(width * l / tasks);
                tp.x1 = static_cast<int>(width * (l + 1) / tasks);
                tp.band = l;
                MP_MT_StartTask(worker, &tp);
            }
            // Each chunk's tasks finish before the next chunk starts.
            MP_MT_WaitForTasks();
        }
        // After the last chunk the progress stands at offset + range.
        MP_ReportProgress(MP_CurrentProgressStep,
                          MP_CurrentProgressOffset
                              + MP_CurrentProgressRange * (static_cast<float>(k + 1) / static_cast<float>(chunks)));
    }
}

} // namespace MP_DenoiseHD
