/*
 * Runs engine work on Qt's global thread pool. MP_MT_StartTaskInGroup copies each task record and
 * queues it as a future in one of 64 groups, and the wait functions block until every future of a
 * group has ended. The pass helpers build a band schedule, start each pass's non-empty bands on
 * group 0 through MP_MT_StartPassBands, and wait before the next pass, so a pass's bands have all
 * returned before the next pass begins. The groups are file-level state shared by every caller.
 */
#include "engine/core/MP_TaskPool.h"
#include "engine/core/MP_TaskPoolGroups.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <vector>

namespace {

// A group has room for 256 futures and doubles its capacity when full. The storage is taken at
// the group's first task: 64 groups built with inline room at program start would fault in a
// quarter megabyte before main.
struct MP_TaskGroup {
    // Futures in start order; wait() empties it, and std::vector::clear keeps the reserved storage
    // for the next pass.
    std::vector<QFuture<void>> tasks;
    // A target room, not the live count: it only grows (256, 512, 1024 ...) and wait() leaves it
    // as it is.
    int capacity = 256;

    void add(QFuture<void>&& f)
    {
        // Doubles exactly when the vector is full at the target: the 257th add raises 256 to 512
        // and reserves 512 before the push, so growth follows these steps rather than the vector's
        // own rule.
        if (static_cast<int>(tasks.size()) == capacity)
            capacity *= 2;
        if (static_cast<int>(tasks.capacity()) < capacity)
            tasks.reserve(static_cast<std::size_t>(capacity));
        tasks.push_back(std::move(f));
    }
    void wait()
    {
        // Newest first: waiting on a task no worker has taken yet runs it on this thread, so a
        // worker that wakes late (or never gets a core) does not hold up the whole pass.
        for (std::size_t i = tasks.size(); i-- > 0;)
            tasks[i].waitForFinished();
        tasks.clear();
    }
};

// Index 0 is the group used by MP_MT_StartTask and by every pass helper below; the other groups
// are reached only through MP_MT_StartTaskInGroup.
MP_TaskGroup g_groups[MP_TASK_GROUPS];

inline bool validGroup(int group) { return group >= 0 && group < MP_TASK_GROUPS; }

} // namespace

int MP_WorkerCount()
{
    const int n = MP_UI_GetThreadCount();
    // A setting of 0 or below still yields one worker, so the schedules below never divide by
    // zero.
    return n < 1 ? 1 : n;
}

int MP_WorkerBands() { return MP_BandsPerThread * MP_WorkerCount(); }

void MP_MT_StartTaskInGroup(MP_TaskFunc fn, const TaskFuncParams* tp, int group)
{
    // An aborted run, or a null function or record, starts nothing; a later wait then returns once
    // the tasks already queued have finished.
    if (MP_UI_GetAbort() || !fn || !tp)
        return;
    // The copy lets a caller reuse one record for several starts, as MP_MT_StartPassBands does
    // when it changes rec after each band.
    const TaskFuncParams copy = *tp;
    if (!validGroup(group)) {
        // No group to wait on: do the work here rather than lose it.
        fn(copy);
        return;
    }
    g_groups[group].add(QtConcurrent::run(QThreadPool::globalInstance(), fn, copy));
}

void MP_MT_StartTask(MP_TaskFunc fn, const TaskFuncParams* tp)
{
    MP_MT_StartTaskInGroup(fn, tp, 0);
}

void MP_MT_WaitForTaskGroup(int group)
{
    if (validGroup(group))
        g_groups[group].wait();
}

void MP_MT_WaitForTasks()
{
    g_groups[0].wait();
}

int MP_MT_TaskGroupCapacity(int group) { return validGroup(group) ? g_groups[group].capacity : 0; }
int MP_MT_TaskGroupCount(int group) { return validGroup(group) ? static_cast<int>(g_groups[group].tasks.size()) : 0; }

MP_BandSchedule MP_MakeBandSchedule(int height, int workers)
{
    if (workers < 1)
        workers = 1;
    MP_BandSchedule s;
    s.height = height;
    // Example: height 1000 with 4 workers gives 1000 / 256 = 3.9, so 3 passes of 4 bands. Any
    // height under 64 x workers still gets one pass.
    s.passes = static_cast<int>(static_cast<float>(height) / static_cast<float>(64 * workers));
    if (s.passes < 1)
        s.passes = 1;
    s.bands = MP_BandsPerThread * workers;
    return s;
}

int MP_BandEndRow(const MP_BandSchedule& s, int pass, int band)
{
    if (pass == s.passes - 1 && band == s.bands)
        return s.height;
    const float h = static_cast<float>(s.height);
    // With height 1000, 3 passes and 4 bands, band 1 of pass 0 ends at 83, and band 4 of pass 1
    // ends at 333.3 + 333.3 = 666. Band 4 of pass 2 takes the early return and ends at 1000.
    const float v = static_cast<float>(band) * h / static_cast<float>(s.passes * s.bands)
                    + static_cast<float>(pass) * h / static_cast<float>(s.passes);
    const int end = static_cast<int>(v);
    return end < s.height ? end : s.height;
}

int MP_SinglePassBandEnd(int height, int bands, int band)
{
    if (band >= bands)
        return height;
    const int end = static_cast<int>(static_cast<float>(band) * static_cast<float>(height) / static_cast<float>(bands));
    return end < height ? end : height;
}

int MP_TablePartEnd(int parts, int part)
{
    if (part >= parts)
        return 65536;
    // Double precision keeps the product exact. With 3 parts, the parts end at 21845, 43690 and
    // 65536.
    const int end = static_cast<int>(static_cast<double>(part) * 65536.0 / static_cast<double>(parts));
    return end < 65536 ? end : 65536;
}

void MP_MT_RunRowPasses(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int workers,
                        void (*afterPass)(void* ctx, int endRow, int height), void* ctx)
{
    MP_MT_RunRowPassesOfGroup(fn, tp, height, workers, 64, afterPass, ctx);
}

void MP_MT_RunRowPassesOfGroup(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int workers, int rowsPerWorker,
                               void (*afterPass)(void* ctx, int endRow, int height), void* ctx)
{
    MP_BandSchedule s = MP_MakeBandSchedule(height, workers);
    // Only the pass count follows rowsPerWorker; the band count stays MP_BandsPerThread x workers,
    // and MP_BandEndRow reads the new pass count. Example: height 1000, 4 workers and 32 rows give
    // 1000 / 128 = 7.8, so 7 passes.
    if (rowsPerWorker != 64) {
        s.passes = static_cast<int>(static_cast<float>(height) /
                                    static_cast<float>(rowsPerWorker * (workers < 1 ? 1 : workers)));
        if (s.passes < 1)
            s.passes = 1;
    }
    int first = 0;
    for (int k = 0; k < s.passes; ++k) {
        // first carries the last end row into the next pass, so the passes tile rows 0..height
        // without gaps. When the abort flag stops new starts, the loop still runs to the end and
        // afterPass is still called.
        first = MP_MT_StartPassBands(fn, tp, s, k, first);
        MP_MT_WaitForTasks();
        if (afterPass)
            afterPass(ctx, first, height);
    }
}

int MP_MT_StartPassBands(MP_TaskFunc fn, const TaskFuncParams* tp, const MP_BandSchedule& s, int pass, int first)
{
    TaskFuncParams rec = *tp;
    rec.bands = s.bands;
    for (int j = 1; j <= s.bands; ++j) {
        const int end = MP_BandEndRow(s, pass, j);
        // Skips a band whose end does not pass first, as when truncation gives neighbouring bands
        // the same end on a short image.
        if (first < end) {
            rec.y0 = first;
            rec.y1 = end;
            rec.band = j - 1;
            MP_MT_StartTask(fn, &rec);
            first = end;
        }
    }
    return first;
}

void MP_ReportEveryNthGroup(void* ctx, int endRow, int height)
{
    MP_GroupProgress* p = static_cast<MP_GroupProgress*>(ctx);
    // An every of 0 or less reports nothing. The counter advances on each call, so with every = 3
    // the passes 0, 3, 6 ... report.
    if (p->every > 0 && p->group % p->every == 0)
        MP_ReportRowProgress(endRow, height);
    ++p->group;
}

void MP_MT_RunSinglePass(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int workers)
{
    // One pass of the row schedule ends its bands where MP_SinglePassBandEnd does.
    const MP_BandSchedule s{height, 1, MP_BandsPerThread * (workers < 1 ? 1 : workers)};
    MP_MT_StartPassBands(fn, tp, s, 0, 0);
    MP_MT_WaitForTasks();
}

void MP_MT_RunTableParts(MP_TaskFunc fn, const TaskFuncParams* tp, int workers)
{
    if (workers < 1)
        workers = 1;
    TaskFuncParams rec = *tp;
    // Here bands is the worker count itself, so band runs 0 .. workers - 1, one index for each
    // table part.
    rec.bands = workers;
    int first = 0;
    for (int i = 1; i <= workers; ++i) {
        const int end = MP_TablePartEnd(workers, i);
        if (first < end) {
            rec.y0 = first;
            rec.y1 = end;
            rec.band = i - 1;
            MP_MT_StartTask(fn, &rec);
            first = end;
        }
    }
    MP_MT_WaitForTasks();
}
