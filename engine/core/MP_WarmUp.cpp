#include "engine/core/MP_WarmUp.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdint>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int kMaxTables = 64;

struct Range {
    void* block;
    std::size_t bytes;
};

// Filled by static constructors before main: constant-initialised, no allocation.
Range g_tables[kMaxTables];
int g_tableCount = 0;

std::mutex g_runMutex;
QFuture<void> g_run;  // a default future counts as finished

void populateAll()
{
    for (int i = 0; i < g_tableCount; ++i)
        MP_PopulatePages(g_tables[i].block, g_tables[i].bytes);
}

} // namespace

bool MP_PopulatePages(void* block, std::size_t bytes)
{
#if defined(MADV_POPULATE_WRITE)
    if (!block || bytes == 0)
        return true;
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096);
    // madvise wants a page-aligned start; the pages around the range belong to the same mapping
    // and are only mapped, never changed.
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(block) & ~(page - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(block) + bytes;
    return madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
#else
    (void)block;
    (void)bytes;
    return false;
#endif
}

MP_WarmTable::MP_WarmTable(void* table, std::size_t bytes)
{
    if (g_tableCount < kMaxTables)
        g_tables[g_tableCount++] = Range{table, bytes};
}

int MP_WarmTableCount() { return g_tableCount; }

void MP_StartEngineWarmUp()
{
    std::lock_guard<std::mutex> lock(g_runMutex);
    if (!g_run.isFinished())
        return;
    g_run = QtConcurrent::run(QThreadPool::globalInstance(), populateAll);
}

void MP_WaitForEngineWarmUp()
{
    QFuture<void> run;
    {
        std::lock_guard<std::mutex> lock(g_runMutex);
        run = g_run;
    }
    run.waitForFinished();
}
