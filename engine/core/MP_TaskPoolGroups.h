#pragma once
// The row-band schedule of MP_MT_RunRowPasses with another group height: passes of
// rowsPerWorker x workers rows (64 is the standard schedule), the same band ends within a pass.

#include "engine/core/MP_TaskPool.h"

void MP_MT_RunRowPassesOfGroup(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int workers, int rowsPerWorker,
                               void (*afterPass)(void* ctx, int endRow, int height), void* ctx);

// Progress after groups 0, every, 2 x every ... of a run of passes: pass as afterPass with a
// counter of this type as ctx.
struct MP_GroupProgress {
    int every;
    int group;
};
void MP_ReportEveryNthGroup(void* ctx, int endRow, int height);
