/*
 * Tests the Helper buffers. Create checks the picture size and throws without touching the
 * existing buffer. A smaller request reuses the allocation and keeps the clear policy.
 * eCP_ON_FIRST_USE clears once per allocation, at the first HandleClearPolicy. The buffers log
 * their sizes in bytes to stdout, which the tests capture and count. It also tests SImageRef
 * validity and the ARGB32 to RGB48 conversion.
 */
#include "gui/HelperBuffers.h"

#include <gtest/gtest.h>
#include <string>

using namespace Helper;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// The next search starts one character after each match, so overlapping matches are counted too.
static int countOf(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

TEST(HelperBuffers, CreateRejectsEmptyAndOversizedPicturesAndKeepsTheBuffer)
{
    CRGB48Buffer buf;
    ASSERT_TRUE(buf.Create(QSize(4, 2), eCP_ON_CREATE));
    // Zero and negative sizes are rejected, and so is 70000 × 70000. Each throw must leave the
    // earlier 4 × 2 buffer as it was.
    for (QSize bad : {QSize(0, 10), QSize(10, -1), QSize(-3, -3), QSize(70000, 70000)}) {
        EXPECT_THROW(buf.Create(bad, eCP_NO_CLEAR), CExceptionInvalidParameter) << bad.width();
        // Count is in elements: 4 × 2 pixels with three 16-bit channels each gives 24.
        EXPECT_EQ(buf.Count(), 24u);
        EXPECT_EQ(buf.Size(), QSize(4, 2));
    }
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "Invalid parameter detected");
    EXPECT_STREQ(CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
}

TEST(HelperBuffers, SmallerRequestKeepsMemoryContentsAndPolicyButTakesTheSize)
{
    CARGB32Buffer buf;
    CaptureStdout();
    EXPECT_TRUE(buf.Create(QSize(100, 100), eCP_ON_CREATE));
    uint32_t *first = buf.HandleClearPolicy();
    first[0] = 0xDEADBEEF;
    // A smaller request returns false and allocates nothing. The size becomes 50 × 50, but Count
    // stays at the allocation's 10000 elements, and the policy stays eCP_ON_CREATE.
    EXPECT_FALSE(buf.Create(QSize(50, 50), eCP_ON_FIRST_USE));
    const std::string log = GetCapturedStdout();
    EXPECT_EQ(countOf(log, "CGrowingBuffer::tCreate() -> Size: "), 1);
    // Only the first Create logs. The log's size is in bytes: 100 × 100 pixels × 4 bytes = 40000.
    EXPECT_NE(log.find("CGrowingBuffer::tCreate() -> Size: 40000 - Clear policy: eCP_ON_CREATE"), std::string::npos);
    EXPECT_EQ(buf.Count(), 10000u);
    EXPECT_EQ(buf.Size(), QSize(50, 50));
    EXPECT_EQ(buf.Policy(), eCP_ON_CREATE);
    EXPECT_EQ(buf.HandleClearPolicy(), first);
    EXPECT_EQ(first[0], 0xDEADBEEFu);

    // Growing reallocates, and an image buffer's Destroy also forgets its size.
    EXPECT_TRUE(buf.Create(QSize(101, 100), eCP_NO_CLEAR));
    // Growing past the allocation reallocated memory. Destroy then frees it and resets both Count
    // and Size.
    buf.Destroy();
    EXPECT_EQ(buf.Size(), QSize(0, 0));
    EXPECT_EQ(buf.Count(), 0u);
    EXPECT_EQ(buf.HandleClearPolicy(), nullptr);
}

TEST(HelperBuffers, FirstUseClearsOncePerAllocation)
{
    CGrowingBuffer<uint16_t> buf;
    CaptureStdout();
    // With eCP_ON_FIRST_USE, creating leaves the memory uncleared. The first HandleClearPolicy
    // zeroes it and logs that once.
    ASSERT_TRUE(buf.tCreate(8, eCP_ON_FIRST_USE));
    EXPECT_FALSE(buf.IsCleared());
    uint16_t *d = buf.HandleClearPolicy();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d[i], 0);
    d[3] = 7;
    // A second HandleClearPolicy must not clear again, so the 7 written in between survives.
    EXPECT_EQ(buf.HandleClearPolicy(), d);
    EXPECT_EQ(d[3], 7);
    const std::string log = GetCapturedStdout();
    EXPECT_EQ(countOf(log, "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing..."), 1);
    // Clear zeroes the memory whatever the policy.
    buf.Clear();
    EXPECT_EQ(d[3], 0);
}

TEST(HelperBuffers, EmptyBufferLogsNothingAndZeroCountGivesNull)
{
    CaptureStdout();
    {
        CGrowingBuffer<uint8_t> empty;
        // A buffer that was never created gives null. Neither it nor its Destroy may log anything.
        EXPECT_EQ(empty.HandleClearPolicy(), nullptr);
        empty.Destroy();
    }
    EXPECT_EQ(GetCapturedStdout(), "");

    CaptureStdout();
    {
        CGrowingBuffer<uint8_t> zero;
        // A count of zero succeeds and logs a size of 0, but there is no memory to hand out, so
        // the result is null.
        EXPECT_TRUE(zero.tCreate(0, eCP_ON_FIRST_USE));
        EXPECT_EQ(zero.HandleClearPolicy(), nullptr);
    }
    EXPECT_NE(GetCapturedStdout().find("CGrowingBuffer::tCreate() -> Size: 0 - Clear policy: eCP_ON_FIRST_USE"),
              std::string::npos);

    CaptureStdout();
    {
        CGrowingBuffer<uint32_t> held;
        held.tCreate(1000, eCP_NO_CLEAR);
    }
    const std::string log = GetCapturedStdout();
    // The destructor releases the buffer through Destroy, which logs its size in bytes: 1000 × 4 =
    // 4000.
    EXPECT_EQ(countOf(log, "CGrowingBuffer::Destroy() -> Size: 4000\n"), 1);
}

TEST(HelperBuffers, ImageRefAndArgbToRgb48)
{
    SImageRef ref;
    // A default SImageRef has size −1 × −1 and is invalid. After Clear it has size 0 × 0 and is
    // still invalid.
    EXPECT_EQ(ref.size, QSize(-1, -1));
    EXPECT_FALSE(ref.IsValid());
    uint16_t px[3] = {};
    ref.Set(px, QSize(1, 1));
    EXPECT_TRUE(ref.IsValid());
    ref.Clear();
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(ref.size, QSize(0, 0));

    const uint32_t src[2] = {0x00FF0080u, 0xFF00FFFFu};
    uint16_t dst[6] = {1, 1, 1, 1, 1, 1};
    ConvertARGB32ToRGB48(QSize(2, 1), dst, src);
    // The alpha byte is dropped, and each 8-bit channel is multiplied by 257, so 0xFF gives 65535
    // and 0x80 gives 128 × 257. The first pixel gives 65535, 0, 32896, and the second gives 0,
    // 65535, 65535.
    const uint16_t want[6] = {65535, 0, 128 * 257, 0, 65535, 65535};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dst[i], want[i]) << i;
    // A zero height converts nothing, and a null destination is ignored, so dst keeps its values.
    ConvertARGB32ToRGB48(QSize(2, 0), dst, src);  // nothing happens
    ConvertARGB32ToRGB48(QSize(2, 1), nullptr, src);
    EXPECT_EQ(dst[0], 65535);
}
