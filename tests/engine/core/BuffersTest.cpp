/*
 * Tests the engine's process-wide memory. This covers a scratch buffer that only grows, a set of
 * three mask buffers, a table of texture slots indexed 0 to 1279, and image memory aligned for
 * huge pages. It also covers an allocation failure hook and the memory and disk figures reported
 * to the interface. Because all of this state is global, the fixture clears buffers, masks and
 * textures before and after every test. TearDown also removes the memory override and the failure
 * hook. Most tests check failure paths as well: impossible sizes, bad indices and failed
 * allocations must leave empty state, not half-made buffers.
 */
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "platform/Platform.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Tests that ask for impossible sizes call this first, and in the sanitizer build they skip.
#define MP_SKIP_UNDER_ASAN() GTEST_SKIP() << "the address sanitizer aborts on impossible allocations"
#else
#define MP_SKIP_UNDER_ASAN() (void)0
#endif

namespace {

class BuffersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Video processing is switched off first because MP_ClearBuffer keeps the scratch buffer
        // while it is on.
        MP_UI_SetVideoProcessing(0);
        MP_ClearBuffer();
        MP_FreeMaskBuffers();
        MP_FreeAllTextures();
        MP_ResetTextureSlots();
    }
    void TearDown() override
    {
        MP_UI_SetVideoProcessing(0);
        MP_ClearBuffer();
        MP_FreeMaskBuffers();
        MP_FreeAllTextures();
        // Neither the memory override nor an armed failure may reach the next test.
        Platform::SetMemoryOverride(nullptr);
        MP_FailAllocationAt(0);
    }
};

TEST_F(BuffersTest, ScratchBufferOnlyGrows)
{
    // With no buffer present, a request of 0 gives null.
    EXPECT_EQ(MP_GetBuffer(0), nullptr);
    unsigned char* p = MP_GetBuffer(100);
    ASSERT_NE(p, nullptr);
    std::memset(p, 0x5A, 100);
    // A smaller or equal request returns the same block with its contents kept, and the capacity
    // stays at the largest request.
    EXPECT_EQ(MP_GetBuffer(50), p);
    EXPECT_EQ(MP_GetBuffer(100), p);
    EXPECT_EQ(MP_GetBufferCapacity(), 100u);
    EXPECT_EQ(p[99], 0x5A);  // contents survive a smaller request

    // A larger request grows the buffer to exactly the new size, 200.
    unsigned char* q = MP_GetBuffer(200);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(MP_GetBufferCapacity(), 200u);
    q[199] = 1;  // the whole new size is usable
    MP_ClearBuffer();
    EXPECT_EQ(MP_GetBufferCapacity(), 0u);
    EXPECT_EQ(MP_GetBuffer(0), nullptr);
}

TEST_F(BuffersTest, ClearKeepsBufferWhileVideoRuns)
{
    unsigned char* p = MP_GetBuffer(4096);
    ASSERT_NE(p, nullptr);
    // While video runs, clearing keeps the buffer with the same capacity and pointer.
    MP_UI_SetVideoProcessing(1);
    MP_ClearBuffer();
    EXPECT_EQ(MP_GetBufferCapacity(), 4096u);
    EXPECT_EQ(MP_GetBuffer(10), p);
    MP_UI_SetVideoProcessing(0);
    MP_ClearBuffer();
    EXPECT_EQ(MP_GetBufferCapacity(), 0u);
}

TEST_F(BuffersTest, FailedAllocationsLeaveNothingBehind)
{
    MP_SKIP_UNDER_ASAN();
    ASSERT_NE(MP_GetBuffer(64), nullptr);
    // A growth that fails returns null and also drops the old block, so the capacity is 0; the
    // next normal request succeeds.
    EXPECT_EQ(MP_GetBuffer(std::numeric_limits<std::size_t>::max() / 2), nullptr);
    EXPECT_EQ(MP_GetBufferCapacity(), 0u);
    EXPECT_NE(MP_GetBuffer(64), nullptr);

    // 10^18 pixels cannot be allocated; 4 x 10^18 overflow a 64-bit byte count.
    for (int side : {1000000000, 2000000000}) {
        MP_AllocMaskBuffers(side, side);
        EXPECT_EQ(MP_GetMaskImageBuffer(), nullptr) << side;
        EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
        EXPECT_EQ(MP_GetMaskWorkBuffer(), nullptr);
        // A failed mask allocation leaves all three pointers null and the size 0.
        EXPECT_EQ(MP_GetMaskBufferWidth(), 0);

        MP_UI_AllocTexture(3, side, side, 6, 0);
        EXPECT_EQ(MP_GetTextureData(3), nullptr) << side;
        // A failed texture allocation leaves the slot empty, with width -1.
        EXPECT_EQ(MP_GetTextureWidth(3), -1);
    }
}

// The failure hook fails exactly the n-th allocation from now, once; the engine's own blocks
// come from the same function.
TEST_F(BuffersTest, InjectedAllocationFailureHitsTheNthAllocation)
{
    // Armed with 3, the first and second allocations succeed, the third returns null, and the
    // fourth succeeds again.
    MP_FailAllocationAt(3);
    void* a = MP_Alloc(16);
    void* b = MP_Alloc(16);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(MP_Alloc(16), nullptr);
    void* d = MP_Alloc(16);
    EXPECT_NE(d, nullptr) << "only one allocation fails";
    // Blocks from MP_Alloc are released with std::free.
    std::free(a);
    std::free(b);
    std::free(d);

    MP_FailAllocationAt(1);
    // Armed with 1, the scratch buffer's own allocation fails, and no capacity is recorded.
    EXPECT_EQ(MP_GetBuffer(64), nullptr);
    EXPECT_EQ(MP_GetBufferCapacity(), 0u);
    MP_FailAllocationAt(2);
    // Armed with 2, the second of the mask allocations fails, and no mask buffer is kept.
    MP_AllocMaskBuffers(8, 8);
    EXPECT_EQ(MP_GetMaskBuffer(), nullptr) << "a half-made set of mask buffers is freed";
    MP_FailAllocationAt(0);
    MP_AllocMaskBuffers(8, 8);
    EXPECT_NE(MP_GetMaskBuffer(), nullptr);

    // A scratch block that is large enough is handed back without allocating.
    ASSERT_NE(MP_GetBuffer(256), nullptr);
    MP_FailAllocationAt(1);
    // 128 bytes fit the 256-byte block, so no allocation takes place and the armed failure has
    // nothing to hit; it is disarmed next.
    EXPECT_NE(MP_GetBuffer(128), nullptr);
    MP_FailAllocationAt(0);
}

TEST_F(BuffersTest, MaskBuffersKeepTheirFirstSize)
{
    MP_AllocMaskBuffers(100, 50);
    unsigned short* image = MP_GetMaskImageBuffer();
    unsigned short* mask = MP_GetMaskBuffer();
    unsigned short* work = MP_GetMaskWorkBuffer();
    ASSERT_TRUE(image && mask && work);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 100);
    EXPECT_EQ(MP_GetMaskBufferHeight(), 50);
    // The mask starts fully set, at 65535 per pixel.
    for (int i = 0; i < 100 * 50; ++i)
        ASSERT_EQ(mask[i], 65535) << i;
    image[100 * 50 * 3 - 1] = 1;  // three samples per pixel
    work[100 * 50 - 1] = 1;

    mask[0] = 7;
    // A second allocation with another size keeps the first buffers, size and contents, so
    // MP_FreeMaskBuffers must come first to change the size.
    MP_AllocMaskBuffers(200, 80);
    EXPECT_EQ(MP_GetMaskBuffer(), mask);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 100);
    EXPECT_EQ(mask[0], 7);

    MP_FreeMaskBuffers();
    EXPECT_EQ(MP_GetMaskImageBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskWorkBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_GetMaskBufferHeight(), 0);

    // After a free the new size applies, and the mask starts at 65535 again.
    MP_AllocMaskBuffers(200, 80);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 200);
    EXPECT_EQ(MP_GetMaskBuffer()[200 * 80 - 1], 65535);
}

// The mask-remove operator ends the masks' effect by freeing them, through the dispatcher as a
// chain runs it.
TEST_F(BuffersTest, MaskRemoveOperatorFreesTheMaskBuffers)
{
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    unsigned short src[8 * 6 * 3] = {}, dst[8 * 6 * 3] = {};
    MP_AllocMaskBuffers(8, 6);
    ASSERT_NE(MP_GetMaskBuffer(), nullptr);
    // Running the operator through the CPU dispatcher returns 0 and frees all three mask buffers.
    EXPECT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelMaskRemove", 8, 6, src, dst, 6, 6, &params, -1, 0.0f, 0.0f), 0);
    EXPECT_EQ(MP_GetMaskImageBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskWorkBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 0);
}

TEST_F(BuffersTest, MaskBuffersRefuseEmptySizes)
{
    // A zero or negative side on either axis allocates nothing.
    const int sizes[][2] = {{0, 10}, {10, 0}, {-3, 5}, {5, -3}};
    for (const auto& s : sizes) {
        MP_AllocMaskBuffers(s[0], s[1]);
        EXPECT_EQ(MP_GetMaskBuffer(), nullptr) << s[0] << " x " << s[1];
        EXPECT_EQ(MP_GetMaskImageBuffer(), nullptr);
        EXPECT_EQ(MP_GetMaskBufferWidth(), 0);
        EXPECT_EQ(MP_GetMaskBufferHeight(), 0);
    }
}

TEST_F(BuffersTest, SlotIndicesOutsideTheTableChangeNothing)
{
    // -1 and 1280 lie just outside 0 to 1279. Every setter ignores these indices, and every getter
    // reports an empty slot for them.
    for (int index : {-1, 1280, 5000, std::numeric_limits<int>::min()}) {
        MP_UI_AllocTexture(index, 4, 4, 6, 0);
        MP_UI_SetTextureUsed(index, 1);
        MP_UI_SetTexture(index, 4, 4, nullptr, 6);
        MP_UI_FreeTexture(index);
        EXPECT_EQ(MP_GetTextureData(index), nullptr) << index;
        EXPECT_EQ(MP_GetTextureWidth(index), -1) << index;
        EXPECT_EQ(MP_GetTextureHeight(index), -1) << index;
        EXPECT_EQ(MP_UI_GetTextureUsed(index), 0) << index;
        const TextureSlot s = MP_GetTextureSlot(index);
        EXPECT_EQ(s.pixels, nullptr);
        EXPECT_EQ(s.width, -1);
        EXPECT_EQ(s.kind, -1);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    // The slots at both ends of the table stay untouched.
    EXPECT_EQ(MP_UI_GetTextureUsed(1279), 0);
    EXPECT_EQ(MP_UI_GetTextureUsed(0), 0);
}

TEST_F(BuffersTest, SlotsAllocateFreeAndCount)
{
    MP_UI_AllocTexture(5, 10, 10, 6, 0);
    MP_UI_AllocTexture(1279, 3, 2, 3, 2);
    ASSERT_NE(MP_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(5), 10);
    EXPECT_EQ(MP_GetTextureHeight(1279), 2);
    EXPECT_EQ(MP_GetTextureSlot(1279).kind, 2);
    EXPECT_EQ(MP_GetTextureSlot(1279).bytesPerPixel, 3);
    // Memory counts width x height x bytes per pixel: 10 x 10 x 6 = 600 for slot 5 and 3 x 2 x 3 =
    // 18 for slot 1279.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 600.0 + 18.0);

    // Reallocating replaces the pixels; a size that cannot be allocated leaves the slot empty.
    MP_UI_AllocTexture(5, 2, 2, 6, 1);
    // 2 x 2 x 6 = 24 replaces the 600 of slot 5.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 24.0 + 18.0);
    // A zero width leaves the slot empty, with null data and width -1.
    MP_UI_AllocTexture(5, 0, 2, 6, 1);
    EXPECT_EQ(MP_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(5), -1);

    MP_UI_FreeTexture(1279);
    const TextureSlot s = MP_GetTextureSlot(1279);
    EXPECT_EQ(s.pixels, nullptr);
    EXPECT_EQ(s.width, -1);
    EXPECT_EQ(s.height, -1);
    // A freed slot drops bytes per pixel to 0 and kind to -1.
    EXPECT_EQ(s.bytesPerPixel, 0);
    EXPECT_EQ(s.kind, -1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(BuffersTest, SetTextureHandsOverPixelsAndResetKeepsKind)
{
    auto* pixels = static_cast<unsigned char*>(std::malloc(4 * 4 * 3));
    MP_UI_AllocTexture(900, 4, 4, 6, 3);
    unsigned char* old = MP_GetTextureData(900);
    // The loader replaces 16-bit pixels by an 8-bit copy and frees the old ones itself.
    MP_UI_SetTexture(900, 4, 4, pixels, 3);
    // SetTexture does not free the slot's old pixels, so the test frees them itself.
    std::free(old);
    EXPECT_EQ(MP_GetTextureData(900), pixels);
    // Bytes per pixel come from SetTexture, while the kind stays as AllocTexture set it; memory
    // becomes 4 x 4 x 3 = 48.
    EXPECT_EQ(MP_GetTextureSlot(900).bytesPerPixel, 3);
    EXPECT_EQ(MP_GetTextureSlot(900).kind, 3);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 48.0);

    MP_UI_SetTextureUsed(900, 1);
    EXPECT_EQ(MP_UI_GetTextureUsed(900), 1);
    // Freeing all textures drops the pixels but keeps bytes per pixel, the kind and the used flag.
    MP_FreeAllTextures();
    TextureSlot s = MP_GetTextureSlot(900);
    EXPECT_EQ(s.pixels, nullptr);
    EXPECT_EQ(s.width, -1);
    EXPECT_EQ(s.bytesPerPixel, 3);
    EXPECT_EQ(s.kind, 3);
    EXPECT_EQ(s.needed, 1);

    // The reset clears the used flag and keeps the kind.
    MP_ResetTextureSlots();
    s = MP_GetTextureSlot(900);
    EXPECT_EQ(s.needed, 0);
    EXPECT_EQ(s.kind, 3);
    // An empty slot is left as it is by a free.
    MP_UI_FreeTexture(900);
    EXPECT_EQ(MP_GetTextureSlot(900).kind, 3);
}

TEST_F(BuffersTest, ResetFreesPixelsStillHeld)
{
    // A second start-up resets slots that still hold pixels; the leak check of the sanitizer
    // build sees them if the reset only forgets the pointers.
    MP_UI_AllocTexture(3, 4, 4, 6, 0);
    MP_UI_SetTexture(4, 2, 2, std::malloc(12), 3);
    ASSERT_NE(MP_GetTextureData(3), nullptr);
    // The reset frees both the allocated block and the handed-over one.
    MP_ResetTextureSlots();
    EXPECT_EQ(MP_GetTextureData(3), nullptr);
    EXPECT_EQ(MP_GetTextureData(4), nullptr);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(BuffersTest, TextureMemoryDoesNotOverflowInt)
{
    // 30000 x 30000 x 6 bytes is beyond 2^32; only the numbers matter here.
    MP_UI_SetTexture(10, 30000, 30000, std::malloc(1), 6);
    MP_UI_SetTexture(11, 30000, 30000, std::malloc(1), 6);
    // Memory is summed as a double from the given sizes, 2 x 5.4e9 = 1.08e10 bytes; the 1-byte
    // blocks are never read.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 2.0 * 30000.0 * 30000.0 * 6.0);
    MP_FreeAllTextures();
}

// The values fakeMemory reports; each case sets them before the query.
std::uint64_t g_fakeTotal = 0;
std::uint64_t g_fakeAvailable = 0;
bool g_fakeOk = true;
// Installed by SetMemoryOverride in place of the platform query.
Platform::MemoryStatus fakeMemory()
{
    Platform::MemoryStatus st;
    st.ok = g_fakeOk;
    st.totalBytes = g_fakeTotal;
    st.availableBytes = g_fakeAvailable;
    return st;
}

TEST_F(BuffersTest, MemoryStatusInMiB)
{
    struct Case {
        std::uint64_t totalMiB, availableMiB;
        bool ok;
        float expectTotal, expectAvailable;
    };
    // Bytes go in and MiB come out. Available memory below 1024 MiB is raised to 1024, and a
    // failed query gives total 0 and available 1024.
    const Case cases[] = {
        {8192, 512, true, 8192.0f, 1024.0f},  // available raised to 1024
        {16384, 4096, true, 16384.0f, 4096.0f},
        {0, 0, false, 0.0f, 1024.0f},
    };
    Platform::SetMemoryOverride(fakeMemory);
    for (const Case& c : cases) {
        // Shifting by 20 turns MiB into bytes.
        g_fakeTotal = c.totalMiB << 20;
        g_fakeAvailable = c.availableMiB << 20;
        g_fakeOk = c.ok;
        float total = -1.0f, available = -1.0f;
        MP_UI_GetMemoryStatus(&total, &available);
        EXPECT_EQ(total, c.expectTotal) << c.totalMiB;
        EXPECT_EQ(available, c.expectAvailable) << c.availableMiB;
    }
    // Null outputs are accepted.
    MP_UI_GetMemoryStatus(nullptr, nullptr);
}

TEST_F(BuffersTest, DiskSpaceInGiB)
{
    double total = 0.0, free = 0.0;
    // The figures are in GiB. The temp folder's volume must report a positive total and free space
    // no larger than the total.
    MP_UI_GetDiskSpace(QDir::tempPath().toUtf8().constData(), &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, total);

    const std::string longPath = "/" + std::string(3000, 'a');
    // A missing path, an empty one, null and a 3001-character path all set both figures to -1.
    const char* failing[] = {"/no/such/volume/anywhere", "", nullptr, longPath.c_str()};
    for (const char* path : failing) {
        total = free = 0.0;
        MP_UI_GetDiskSpace(path, &total, &free);
        EXPECT_EQ(total, -1.0) << (path ? path : "null");
        EXPECT_EQ(free, -1.0) << (path ? path : "null");
    }
    MP_UI_GetDiskSpace("/", nullptr, nullptr);
}

} // namespace

// Image-sized blocks start on a 2 MiB boundary (huge pages); small ones are plain blocks; all are
// released with std::free, and impossible sizes give null.
TEST_F(BuffersTest, ImageMemoryIsAlignedForHugePages)
{
    struct Case {
        std::size_t bytes;
        bool aligned;
    };
    // Sizes from 2 MiB (2u << 20 = 2097152) upward must start on a 2 MiB boundary; smaller sizes
    // need not.
    const Case cases[] = {{1, false}, {4096, false}, {(2u << 20) - 1, false}, {2u << 20, true}, {(6u << 20) + 5, true}};
    for (const Case& c : cases) {
        auto* p = static_cast<unsigned char*>(MP_AllocImageMemory(c.bytes));
        ASSERT_NE(p, nullptr) << c.bytes;
        if (c.aligned) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (2u << 20), 0u) << c.bytes;
        }
        p[0] = 1;
        p[c.bytes - 1] = 2;  // the whole size is usable
        // Each block is released with std::free, whatever its alignment.
        std::free(p);
    }
    // Zero bytes and a size near the maximum give null.
    EXPECT_EQ(MP_AllocImageMemory(0), nullptr);
    EXPECT_EQ(MP_AllocImageMemory(std::numeric_limits<std::size_t>::max() - 100), nullptr);
    // The scratch buffer of an image size comes from here too.
    unsigned char* s = MP_GetBuffer(3u << 20);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s) % (2u << 20), 0u);
}
