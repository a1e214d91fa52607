/*
 * Checks the platform clock, memory and disk queries against the running system. It also checks
 * that the clock, memory and UTC-time overrides take effect and are removed by passing nullptr.
 * Each test removes the override it installs before checking real values again.
 */
#include "platform/Platform.h"

#include <QDateTime>
#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// fakeClock reads g_fake at each call, so setting it after installing the override still changes
// what ClockTicks returns.
double g_fake = 0.0;
double fakeClock() { return g_fake; }
}

TEST(PlatformTest, ClockIsMonotonicAndInjectable)
{
    const double a = Platform::ClockTicks();
    const double b = Platform::ClockTicks();
    EXPECT_LE(a, b);
    Platform::SetClockOverride(fakeClock);
    g_fake = 42.0;
    EXPECT_EQ(Platform::ClockTicks(), 42.0);
    Platform::SetClockOverride(nullptr);
    // After removal, the real clock must not fall below b, the last real reading.
    EXPECT_GE(Platform::ClockTicks(), b);
}

TEST(PlatformTest, MemoryAndDisk)
{
    const Platform::MemoryStatus m = Platform::QueryMemory();
    EXPECT_TRUE(m.ok);
    EXPECT_GT(m.totalBytes, 0u);
    EXPECT_LE(m.availableBytes, m.totalBytes);
    EXPECT_GT(Platform::DiskFreeBytes(QDir::tempPath()), 0.0);
    // A folder that does not exist yields -1.0 rather than a size.
    EXPECT_EQ(Platform::DiskFreeBytes(QStringLiteral("/no/such/folder/anywhere")), -1.0);
}

TEST(PlatformTest, DiskTotalCoversFreeSpace)
{
    const double total = Platform::DiskTotalBytes(QDir::tempPath());
    EXPECT_GE(total, Platform::DiskFreeBytes(QDir::tempPath()));
    EXPECT_EQ(Platform::DiskTotalBytes(QStringLiteral("/no/such/folder/anywhere")), -1.0);
}

namespace {
Platform::MemoryStatus fakeMemory()
{
    Platform::MemoryStatus st;
    st.ok = true;
    st.totalBytes = 3;
    st.availableBytes = 2;
    return st;
}
}

TEST(PlatformTest, MemoryQueryIsInjectable)
{
    Platform::SetMemoryOverride(fakeMemory);
    EXPECT_EQ(Platform::QueryMemory().totalBytes, 3u);
    Platform::SetMemoryOverride(nullptr);
    // The fake reports 3 bytes in total, so a total above 3 shows the real query is back.
    EXPECT_GT(Platform::QueryMemory().totalBytes, 3u);
}

TEST(PlatformUtcNow, OverrideFixesTheTimeAndCanBeRemoved)
{
    Platform::SetUtcNowOverride([]() -> qint64 { return 1700000000123LL; });
    const QDateTime fixed = Platform::CurrentDateTimeUtc();
    EXPECT_EQ(fixed.toMSecsSinceEpoch(), 1700000000123LL);
    EXPECT_EQ(fixed.timeSpec(), Qt::UTC);
    Platform::SetUtcNowOverride(nullptr);
    const qint64 real = Platform::CurrentDateTimeUtc().toMSecsSinceEpoch();
    // The real time must lie within 60 seconds of Qt's own clock, which leaves room for a slow
    // test run.
    EXPECT_LE(std::llabs(real - QDateTime::currentMSecsSinceEpoch()), 60000);
}
