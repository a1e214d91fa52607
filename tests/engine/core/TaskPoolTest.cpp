/*
 * Tests the task pool: the band schedule that splits image rows into passes of bands, and the
 * runners that hand those bands and table parts to workers. It also covers the abort flag,
 * per-group task storage, and a wait that runs queued tasks itself when every pool thread is busy.
 * Tasks receive a TaskFuncParams by value, with their row range in y0 and y1 and a job pointer for
 * shared data.
 */
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <vector>

namespace {

// Collects the distinct band ends in schedule order, dropping empty bands, whose end does not move
// past the previous one.
std::vector<int> bandEnds(int height, int workers)
{
    const MP_BandSchedule s = MP_MakeBandSchedule(height, workers);
    std::vector<int> ends;
    int first = 0;
    for (int k = 0; k < s.passes; ++k)
        for (int j = 1; j <= s.bands; ++j) {
            const int e = MP_BandEndRow(s, k, j);
            if (first < e) {
                ends.push_back(e);
                first = e;
            }
        }
    return ends;
}

TEST(TaskPoolTest, BandSchedule)
{
    // 10 rows over 8 workers give six bands of one row and two of two. With 3 rows, five of the
    // eight bands are empty.
    EXPECT_EQ(bandEnds(10, 8), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 10}));
    EXPECT_EQ(bandEnds(3, 8), (std::vector<int>{1, 2, 3}));

    // 1024 rows over 8 workers give two passes of 8 bands of 64 rows each, so the first pass ends
    // half way, at 512.
    const MP_BandSchedule s = MP_MakeBandSchedule(1024, 8);
    EXPECT_EQ(s.passes, 2);
    EXPECT_EQ(s.bands, 8);
    EXPECT_EQ(MP_BandEndRow(s, 0, 1), 64);
    EXPECT_EQ(MP_BandEndRow(s, 0, 8), 512);
    EXPECT_EQ(MP_BandEndRow(s, 1, 8), 1024);
}

TEST(TaskPoolTest, LastBandAlwaysEndsAtHeight)
{
    for (int workers : {1, 2, 3, 7, 8, 12, 16, 64})
        for (int h = 1; h < 5000; ++h) {
            const MP_BandSchedule s = MP_MakeBandSchedule(h, workers);
            // Rounding must never drop the last rows, for any height up to 4999.
            ASSERT_EQ(MP_BandEndRow(s, s.passes - 1, s.bands), h) << h << " rows, " << workers << " workers";
            ASSERT_EQ(MP_SinglePassBandEnd(h, workers, workers), h);
        }
    // Table parts split 65536 entries: part 1 of 3 ends at 65536 / 3 truncated, and the last part
    // ends at 65536.
    EXPECT_EQ(MP_TablePartEnd(3, 1), 21845);
    EXPECT_EQ(MP_TablePartEnd(3, 3), 65536);
}

// Atomic counters, because bands run on several threads at once.
struct CoverJob {
    std::vector<std::atomic<int>>* hits;
};

void countRows(TaskFuncParams tp)
{
    auto* job = static_cast<CoverJob*>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y)
        (*job->hits)[y].fetch_add(1);
}

TEST(TaskPoolTest, RunnersCoverEveryRowOnce)
{
    for (int h : {1, 3, 10, 1282, 3074}) {
        for (int workers : {1, 2, 8}) {
            std::vector<std::atomic<int>> hits(h);
            CoverJob job{&hits};
            TaskFuncParams tp{};
            tp.job = &job;
            int passes = 0;
            MP_MT_RunRowPasses(countRows, &tp, h, workers,
                               [](void* ctx, int, int) { ++*static_cast<int*>(ctx); }, &passes);
            EXPECT_EQ(passes, MP_MakeBandSchedule(h, workers).passes);
            // Each row is hit once by the pass runner and once by the single pass, so every row
            // must reach 2.
            MP_MT_RunSinglePass(countRows, &tp, h, workers);
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(hits[y].load(), 2) << "row " << y << " of " << h << ", " << workers << " workers";
        }
    }
    std::vector<std::atomic<int>> table(65536);
    CoverJob job{&table};
    TaskFuncParams tp{};
    tp.job = &job;
    // Seven parts over the 65536 entries must hit each entry exactly once.
    MP_MT_RunTableParts(countRows, &tp, 7);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(table[i].load(), 1);
}

void noop(TaskFuncParams) {}

TEST(TaskPoolTest, AbortStartsNothing)
{
    TaskFuncParams tp{};
    MP_UI_SetAbort(1);
    // With abort set, the start queues nothing.
    MP_MT_StartTask(noop, &tp);
    EXPECT_EQ(MP_MT_TaskGroupCount(0), 0);
    MP_MT_WaitForTasks();
    // Cleared so later tests run their tasks.
    MP_UI_SetAbort(0);
}

// The first task spins on this gate so the group cannot drain before its count is checked.
std::atomic<int> g_gate{0};
void waitGate(TaskFuncParams)
{
    while (g_gate.load() == 0) {
    }
}

TEST(TaskPoolTest, GroupGrowsAndKeepsCapacity)
{
    const int group = 17;
    // A group starts with room for 256 tasks. The 257th doubles that to 512, and waiting empties
    // the group without shrinking it.
    EXPECT_EQ(MP_MT_TaskGroupCapacity(group), 256);
    TaskFuncParams tp{};
    g_gate = 0;
    for (int i = 0; i < 257; ++i)
        MP_MT_StartTaskInGroup(i == 0 ? waitGate : noop, &tp, group);
    EXPECT_EQ(MP_MT_TaskGroupCount(group), 257);
    EXPECT_EQ(MP_MT_TaskGroupCapacity(group), 512);
    g_gate = 1;
    MP_MT_WaitForTaskGroup(group);
    EXPECT_EQ(MP_MT_TaskGroupCount(group), 0);
    EXPECT_EQ(MP_MT_TaskGroupCapacity(group), 512);
    MP_MT_WaitForTaskGroup(group); // empty: returns at once
}

// A wait must not sit behind a task no worker has taken: with every pool thread busy, the
// waiting thread runs the group's unstarted tasks itself, newest first, so a band that waits on
// a later band's work (here: a flag) still finishes.
std::atomic<int> g_blockersStarted{0};
std::atomic<int> g_release{0};
std::atomic<int> g_flag{0};
std::atomic<int> g_sawFlag{0};

bool spinUntil(const std::atomic<int>& v, int value, int seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (v.load() != value)
        if (std::chrono::steady_clock::now() > until)
            return false;
    return true;
}
void blocker(TaskFuncParams)
{
    ++g_blockersStarted;
    spinUntil(g_release, 1, 60);
}
void waitsForFlag(TaskFuncParams) { g_sawFlag = spinUntil(g_flag, 1, 5) ? 1 : 0; }
void setsFlag(TaskFuncParams) { g_flag = 1; }

TEST(TaskPoolTest, WaitRunsUnstartedTasksNewestFirst)
{
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    g_blockersStarted = 0;
    g_release = 0;
    g_flag = 0;
    g_sawFlag = 0;
    TaskFuncParams tp{};
    // One blocker per pool thread, waited on until all have started, leaves no free thread for
    // later tasks.
    for (int i = 0; i < threads; ++i)
        MP_MT_StartTaskInGroup(blocker, &tp, 5);
    ASSERT_TRUE(spinUntil(g_blockersStarted, threads, 60));
    // If the waiting thread ran these oldest first, waitsForFlag would spin its full 5 seconds and
    // record 0. Running newest first executes setsFlag before it.
    MP_MT_StartTask(waitsForFlag, &tp);
    MP_MT_StartTask(setsFlag, &tp);
    MP_MT_WaitForTasks();
    EXPECT_EQ(g_sawFlag.load(), 1);
    // Releases the blockers so group 5 can finish.
    g_release = 1;
    MP_MT_WaitForTaskGroup(5);
}

} // namespace
