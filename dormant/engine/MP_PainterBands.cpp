/*
 * Splits the row range [lo, hi) into bands and starts one task for each band that has rows. Each
 * task gets the caller's record with y0, y1, band and bands filled in. The call then waits for
 * every task to finish. The file also clamps slider values to 0..1.
 */
#include "dormant/engine/MP_PainterBands.h"

int MP_SPBandEnd(int lo, int hi, int n, int i)
{
    if (i >= n)
        return hi;
    const int end = static_cast<int>(static_cast<float>(i) * static_cast<float>(hi - lo) / static_cast<float>(n)
                                     + static_cast<float>(lo));
    return end < hi ? end : hi;
}

namespace {

void runBands(MP_TaskFunc fn, const TaskFuncParams* tp, int lo, int hi, int n)
{
    if (!fn || !tp || hi <= lo)
        return;
    TaskFuncParams rec = *tp;
    rec.bands = n;
    int first = lo;
    for (int i = 1; i <= n; ++i) {
        const int end = MP_SPBandEnd(lo, hi, n, i);
        // Truncation can leave a band with no rows when n exceeds hi - lo. For example, lo 0, hi
        // 2, n 4 gives ends 0, 1, 1, 2, so bands 0 and 2 are not started and the started ones keep
        // band numbers 1 and 3.
        if (end <= first)
            continue;
        rec.y0 = first;
        rec.y1 = end;
        rec.band = i - 1;
        MP_MT_StartTask(fn, &rec);
        first = end;
    }
    MP_MT_WaitForTasks();
}

} // namespace

void MP_SPRunBands(MP_TaskFunc fn, const TaskFuncParams* tp, int lo, int hi)
{
    runBands(fn, tp, lo, hi, MP_WorkerCount());
}

void MP_SPRunEffectBands(MP_TaskFunc fn, const TaskFuncParams* tp, int lo, int hi)
{
    runBands(fn, tp, lo, hi, 3 * MP_WorkerCount());
}

float MP_SPClamp01(float v)
{
    // Written so that NaN fails both tests and lands on 0.
    if (!(v > 0.0f))
        return 0.0f;
    return v < 1.0f ? v : 1.0f;
}
