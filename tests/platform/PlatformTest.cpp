#include "platform/Platform.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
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
    EXPECT_GE(Platform::ClockTicks(), b);
}

TEST(PlatformTest, MemoryAndDisk)
{
    const Platform::MemoryStatus m = Platform::QueryMemory();
    EXPECT_TRUE(m.ok);
    EXPECT_GT(m.totalBytes, 0u);
    EXPECT_LE(m.availableBytes, m.totalBytes);
    EXPECT_GT(Platform::DiskFreeBytes(QDir::tempPath()), 0.0);
    EXPECT_EQ(Platform::DiskFreeBytes(QStringLiteral("/no/such/folder/anywhere")), -1.0);
}
