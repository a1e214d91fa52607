/*
 * Turns a worker count into a band count capped by image size, and runs a task function once per
 * row band on the pool. Both public counters share capBands, which differ only in whether the
 * 12-band step applies. MP_MT_RunImageBands copies the caller's record, fills in each band's rows
 * and index, starts the tasks and returns only after waiting for them all.
 */
#include "engine/image/MP_ImageBands.h"

#include <cstdint>

namespace {

int capBands(int n, int width, int height, bool withTwelve)
{
    const std::int64_t p = static_cast<std::int64_t>(width) * static_cast<std::int64_t>(height);
    if (n > 8 && p < 250000)
        return 8;
    if (withTwelve && n > 12 && p < 500000)
        return 12;
    if (n > 16 && p < 1000000)
        return 16;
    if (n > 32 && p < 1500000)
        return 32;
    return n;
}

} // namespace

int MP_FourStepBandCount(int workers, int width, int height)
{
    return capBands(workers, width, height, true);
}

int MP_ThreeStepBandCount(int workers, int width, int height)
{
    return capBands(workers, width, height, false);
}

void MP_MT_RunImageBands(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int bands, bool skipEmpty)
{
    if (!fn || !tp)
        return;
    if (bands < 1)
        bands = 1;
    if (height < 0)
        height = 0;
    TaskFuncParams rec = *tp;
    rec.bands = bands;
    int first = 0;
    // Each band starts where the previous one ended, so together the bands cover rows 0..height-1
    // with no gap and no overlap.
    for (int j = 1; j <= bands; ++j) {
        const int end = MP_SinglePassBandEnd(height, bands, j);
        if (skipEmpty && first >= end)
            continue;
        rec.y0 = first;
        // Keeps y1 from falling below y0, so a band is never reversed even when it is empty.
        rec.y1 = end > first ? end : first;
        rec.band = j - 1;
        MP_MT_StartTask(fn, &rec);
        first = rec.y1;
    }
    MP_MT_WaitForTasks();
}
