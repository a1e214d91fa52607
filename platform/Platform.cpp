/*
 * Implements the platform queries on Linux, each first checking an optional test hook held in an
 * atomic function pointer. The setters store the hook and the queries load it with relaxed
 * ordering, so a set hook replaces the real source for every later call until nullptr is stored.
 * The clock counts steady_clock nanoseconds, memory comes from /proc/meminfo or sysinfo, and disk
 * sizes from statvfs.
 */
#include "platform/Platform.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>

namespace Platform {

namespace {
std::atomic<ClockFunction> g_clockOverride{nullptr};
std::atomic<MemoryFunction> g_memoryOverride{nullptr};
}

double ClockTicks()
{
    if (ClockFunction fn = g_clockOverride.load(std::memory_order_relaxed))
        return fn();
    // Nanoseconds since the steady clock's epoch, matching ClockFrequency's 1e9 ticks per second;
    // only differences between readings carry meaning.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    return static_cast<double>(ns);
}

double ClockFrequency()
{
    return 1.0e9;
}

void SetClockOverride(ClockFunction fn)
{
    g_clockOverride.store(fn, std::memory_order_relaxed);
}

namespace {
std::atomic<UtcNowFunction> g_utcNowOverride{nullptr};
}

QDateTime CurrentDateTimeUtc()
{
    if (UtcNowFunction fn = g_utcNowOverride.load(std::memory_order_relaxed))
        return QDateTime::fromMSecsSinceEpoch(fn(), Qt::UTC);
    return QDateTime::currentDateTimeUtc();
}

void SetUtcNowOverride(UtcNowFunction fn)
{
    g_utcNowOverride.store(fn, std::memory_order_relaxed);
}

void SetMemoryOverride(MemoryFunction fn)
{
    g_memoryOverride.store(fn, std::memory_order_relaxed);
}

MemoryStatus QueryMemory()
{
    if (MemoryFunction fn = g_memoryOverride.load(std::memory_order_relaxed))
        return fn();
    MemoryStatus st;
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        bool haveTotal = false, haveAvail = false;
        while (std::fgets(line, sizeof line, f)) {
            unsigned long long kb = 0;
            // Values in /proc/meminfo are in kB and scale by 1024: "MemTotal: 16384 kB" gives
            // 16777216 bytes.
            if (std::sscanf(line, "MemTotal: %llu kB", &kb) == 1) {
                st.totalBytes = kb * 1024ull;
                haveTotal = true;
            } else if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
                st.availableBytes = kb * 1024ull;
                haveAvail = true;
            }
        }
        std::fclose(f);
        // Both lines are required; with only one, a successful sysinfo below overwrites both
        // fields, and if sysinfo fails too, ok stays false.
        if (haveTotal && haveAvail) {
            st.ok = true;
            return st;
        }
    }
    struct sysinfo si;
    std::memset(&si, 0, sizeof si);
    if (sysinfo(&si) == 0) {
        st.ok = true;
        st.totalBytes = static_cast<std::uint64_t>(si.totalram) * si.mem_unit;
        // Without MemAvailable, free plus buffer memory stands in for available memory; sysinfo
        // counts in units of mem_unit bytes.
        st.availableBytes = static_cast<std::uint64_t>(si.freeram + si.bufferram) * si.mem_unit;
    }
    return st;
}

namespace {
std::atomic<DiskFunction> g_diskOverride{nullptr};
} // namespace

void SetDiskOverride(DiskFunction fn)
{
    g_diskOverride.store(fn, std::memory_order_relaxed);
}

double DiskFreeBytes(const QString& path)
{
    if (DiskFunction fn = g_diskOverride.load(std::memory_order_relaxed))
        return fn(path).freeBytes;
    struct statvfs sv;
    const QByteArray native = QFile::encodeName(path);
    if (statvfs(native.constData(), &sv) != 0)
        return -1.0;
    // f_bavail counts the blocks an unprivileged user may use, each f_frsize bytes; a set hook
    // skips the statvfs call entirely.
    return static_cast<double>(sv.f_bavail) * static_cast<double>(sv.f_frsize);
}

double DiskTotalBytes(const QString& path)
{
    if (DiskFunction fn = g_diskOverride.load(std::memory_order_relaxed))
        return fn(path).totalBytes;
    struct statvfs sv;
    const QByteArray native = QFile::encodeName(path);
    if (statvfs(native.constData(), &sv) != 0)
        return -1.0;
    // f_blocks is the file system's total size in f_frsize units, so this ignores what is reserved
    // or in use.
    return static_cast<double>(sv.f_blocks) * static_cast<double>(sv.f_frsize);
}

} // namespace Platform
