#pragma once
// The few operating-system services the program needs, behind one small layer:
// a monotonic clock (with a seam for tests), memory and disk queries.

#include <cstdint>

#include <QtCore/QtGlobal>

class QDateTime;
class QString;

namespace Platform {

// Monotonic clock in ticks; ClockFrequency() ticks make one second.
double ClockTicks();
double ClockFrequency();

// Tests replace the clock with their own; nullptr restores the real one.
using ClockFunction = double (*)();
void SetClockOverride(ClockFunction fn);

struct MemoryStatus {
    bool ok = false;
    std::uint64_t totalBytes = 0;
    std::uint64_t availableBytes = 0;
};
// Physical memory from /proc/meminfo (MemTotal, MemAvailable), sysinfo() as fallback.
MemoryStatus QueryMemory();

// Tests replace the memory query with their own; nullptr restores the real one.
using MemoryFunction = MemoryStatus (*)();
void SetMemoryOverride(MemoryFunction fn);

// Free bytes available to the user on the file system holding path; -1 when the query fails.
double DiskFreeBytes(const QString& path);
// Size in bytes of the file system holding path; -1 when the query fails.
double DiskTotalBytes(const QString& path);

// Tests replace both disk queries with their own (total and free bytes, -1 when failing);
// nullptr restores the real ones.
struct DiskStatus {
    double totalBytes = -1.0;
    double freeBytes = -1.0;
};
using DiskFunction = DiskStatus (*)(const QString& path);
void SetDiskOverride(DiskFunction fn);

// The current date and time in UTC (start and close times); tests fix it with the override,
// given as milliseconds since the epoch. nullptr restores the real one.
QDateTime CurrentDateTimeUtc();
using UtcNowFunction = qint64 (*)();
void SetUtcNowOverride(UtcNowFunction fn);

} // namespace Platform
