#pragma once
// Row bands on the global thread pool, remembered in 64 task groups.

#include "engine/core/MP_Params.h"

// The task record every row worker receives by value (56 bytes: six ints, four pointers).
struct TaskFuncParams {
    int x0;         // first column of a column band
    int x1;         // column after the last one
    int y0;         // first row of the band
    int y1;         // row after the last one
    int band;       // band index, for per-band partial results
    int bands;      // band count of the pass
    float* array0;  // per-band output arrays, else null
    float* array1;
    MP_Params* params;
    void* job;      // the work context (job block) of the calling source file
};
static_assert(sizeof(TaskFuncParams) == 56, "TaskFuncParams must stay 56 bytes");

typedef void (*MP_TaskFunc)(TaskFuncParams);

// Bands per worker in one pass.
constexpr int MP_BandsPerThread = 1;
constexpr int MP_TASK_GROUPS = 64;

// The configured worker count, never below 1; and MP_BandsPerThread bands for each worker.
int MP_WorkerCount();
int MP_WorkerBands();

void MP_MT_StartTask(MP_TaskFunc fn, const TaskFuncParams* tp);
void MP_MT_StartTaskInGroup(MP_TaskFunc fn, const TaskFuncParams* tp, int group);
void MP_MT_WaitForTasks();
void MP_MT_WaitForTaskGroup(int group);
// Capacity and count of unfinished entries of a group (tests and diagnostics).
int MP_MT_TaskGroupCapacity(int group);
int MP_MT_TaskGroupCount(int group);

// The engine's row-band schedule. P passes of B bands each:
// P = truncate(height / (64 x workers)) in float, at least 1; B = MP_BandsPerThread x workers.
struct MP_BandSchedule {
    int height;
    int passes;
    int bands;
};
MP_BandSchedule MP_MakeBandSchedule(int height, int workers);
// End row of band j (1-based) of pass k: min(height, truncate(j x height / (P x B) + k x height / P))
// in float. The last band of the last pass always ends at the height, so no bottom row is lost
// to float rounding.
int MP_BandEndRow(const MP_BandSchedule& s, int pass, int band);
// Starts the non-empty bands of pass `pass` from row `first` on, each with a copy of tp whose
// rows, band and band count are set; returns the row after the pass. The caller waits.
int MP_MT_StartPassBands(MP_TaskFunc fn, const TaskFuncParams* tp, const MP_BandSchedule& s, int pass, int first);
// End row of band j (1-based) of a single pass of B bands: min(height, truncate(j x height / B)),
// the last band again ending at the height.
int MP_SinglePassBandEnd(int height, int bands, int band);
// End index of part i (1-based) of the 65,536-entry table range cut into `parts` parts.
int MP_TablePartEnd(int parts, int part);

// Runs fn over rows 0..height-1 in the schedule above: bands of one pass are started on group 0,
// then waited for; afterPass (may be null) is called with the pass's end row after each wait.
// Empty bands are not started. The record's y0, y1, band and bands are set per band.
void MP_MT_RunRowPasses(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int workers,
                        void (*afterPass)(void* ctx, int endRow, int height), void* ctx);
// One pass of MP_BandsPerThread x workers bands over rows 0..height-1, then waits.
void MP_MT_RunSinglePass(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int workers);
// The 0..65536 table range cut into `workers` parts (y0/y1 carry the index range), then waits.
void MP_MT_RunTableParts(MP_TaskFunc fn, const TaskFuncParams* tp, int workers);
