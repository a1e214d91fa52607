// The job block and band helpers of the light effects.

#include "engine/operators/artistic/MP_LightEffects.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"

namespace MP_Light {

MP_Operators::MP_JobBlock g_LightJob;

// Column 0 of a layer row, truncated into 0..1000.
int MP_LightBlendMode(const MP_Params* p, int row) { return MP_TruncToInt(p->p[row][0], 0, 1000); }

// Column 1 holds a percentage: 50 gives 0.5, and anything above 100 clamps to 1.
float MP_LightOpacity(const MP_Params* p, int row) { return MP_clamp01(p->p[row][1] * 0.01f); }

bool MP_LightBlendWanted(const MP_Params* p, int layerRow)
{
    // The blend pass runs when the mode is non-zero, the opacity is below 1, or a geometry mask
    // was prepared. For example, mode 0 at 100 % with no geometry skips it.
    return MP_LightBlendMode(p, layerRow) > 0 || MP_LightOpacity(p, layerRow) < 1.0f || p->geometry_needed != 0;
}

void MP_LightRunRows(MP_TaskFunc fn, int height, bool progress)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_LightJob, g_LightJob.params);
    // With `progress` set, a report follows every eighth group. Without it, the callback is null
    // and nothing is reported.
    MP_GroupProgress g{progress ? 8 : 0, 0};
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), progress ? MP_ReportEveryNthGroup : nullptr, &g);
}

void MP_LightRunRelativeRows(MP_TaskFunc fn, int imageHeight, int k)
{
    if (k <= 0)
        return;
    MP_BandSchedule s = MP_MakeBandSchedule(imageHeight, MP_UI_GetThreadCount());
    // Bands are cut for the image's own group count, but they span 2k rows. Subtracting k below
    // makes tasks cover -k..k-1; for example, k = 5 gives rows -5..4.
    s.height = 2 * k;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_LightJob, g_LightJob.params);
    tp.bands = s.bands;
    int first = 0;
    for (int i = 0; i < s.passes; ++i) {
        for (int j = 1; j <= s.bands; ++j) {
            const int end = MP_BandEndRow(s, i, j);
            // Bands that end at or before `first` are skipped, so no task gets an empty range.
            if (first < end) {
                tp.y0 = first - k;
                tp.y1 = end - k;
                tp.band = j - 1;
                MP_MT_StartTask(fn, &tp);
                first = end;
            }
        }
        // Each pass must finish before the next pass starts its bands.
        MP_MT_WaitForTasks();
    }
}

void MP_LightReport(float f)
{
    // For example, offset 10, range 20 and f = 0.5 report 20.
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + f * MP_CurrentProgressRange);
}

} // namespace MP_Light
