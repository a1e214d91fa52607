// The block transform of the side files: layouts, exactness and refusal of unknown flags.
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/hdr/MP_BlockDCT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

std::vector<std::uint16_t> Picture(int w, int h, unsigned seed = 1)
{
    // Smooth gradients plus noise: like a photograph, with every bit in use.
    std::mt19937 rng(seed);
    std::vector<std::uint16_t> p(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(std::size_t(y) * w + x) * 3 + c] =
                    std::uint16_t(std::clamp(int(9000 + 600 * x + 450 * y + 2000 * c + int(rng() % 512)), 0, 65535));
    return p;
}

std::size_t At(int w, int x, int y, int c) { return (std::size_t(y) * w + x) * 3 + c; }

} // namespace

// Flags 0 must leave the buffer as it is while flags 1 must change it, and both must decode
// bit-exactly; 13 x 11 holds only one whole 8 x 8 block, so most samples lie outside whole blocks.
TEST(BlockDCT, ExactFlagsRoundTrip)
{
    for (const int flags : {0, 1}) {
        SCOPED_TRACE(flags);
        // Each pass builds a fresh picture, so the second flag value never starts from the first
        // one's output.
        std::vector<std::uint16_t> p = Picture(13, 11);
        const auto original = p;
        ASSERT_EQ(MP_EncodeBlockDCT(p.data(), 13, 11, flags), 0);
        if (flags == 0)
            EXPECT_EQ(p, original);
        else
            EXPECT_NE(p, original);
        ASSERT_EQ(MP_DecodeBlockDCT(p.data(), 13, 11, flags), 0);
        EXPECT_EQ(p, original);
    }
}

TEST(BlockDCT, BytePlanesAndRowDeltasLayout)
{
    // Two pixels of three channels: the expected bytes are the low bytes in channel order across
    // pixels (R0, R1, G0, G1, B0, B1), then the high bytes in the same order, so 0x0102 gives 0x02
    // at byte 0 and 0x01 at byte 6.
    std::vector<std::uint16_t> p = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C};
    ASSERT_EQ(MP_EncodeBlockDCT(p.data(), 2, 1, 1), 0);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(p.data());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 12),
              (std::vector<std::uint8_t>{0x02, 0x08, 0x04, 0x0A, 0x06, 0x0C, 0x01, 0x07, 0x03, 0x09, 0x05, 0x0B}));
    // Flag 2 on channel 0 (1001, 500, 3): the first column stays whole, and each later sample is
    // halved and stored as a delta from the halved sample before it plus 32768, so x = 1 gives 250
    // - 500 + 32768 = 32518 and x = 2 gives 1 - 250 + 32768 = 32519.
    std::vector<std::uint16_t> d = {1001, 0, 0, 500, 0, 0, 3, 0, 0};
    ASSERT_EQ(MP_EncodeBlockDCT(d.data(), 3, 1, 2), 0);
    EXPECT_EQ(d[0], 1001);
    EXPECT_EQ(d[3], (250 - 500 + 32768) & 0xFFFF);
    EXPECT_EQ(d[6], (1 - 250 + 32768) & 0xFFFF);
}

TEST(BlockDCT, RowDeltasKeepTheFirstColumnAndItsLowestBit)
{
    const int w = 17, h = 5;
    std::vector<std::uint16_t> p = Picture(w, h, 7);
    // 65535 in the first column is the largest value a running sum can start from, so decoding
    // must wrap within 16 bits.
    p[At(w, 0, 2, 1)] = 65535; // wrap of the running sum
    const auto original = p;
    ASSERT_EQ(MP_EncodeBlockDCT(p.data(), w, h, 3), 0);
    ASSERT_EQ(MP_DecodeBlockDCT(p.data(), w, h, 3), 0);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) {
            // The halving drops each later sample's lowest bit, and decoding fills it from the
            // first column of that row and channel, so only that bit may differ.
            const int bit = original[At(w, 0, y, c)] & 1;
            EXPECT_EQ(p[At(w, 0, y, c)], original[At(w, 0, y, c)]);
            for (int x = 1; x < w; ++x)
                ASSERT_EQ(p[At(w, x, y, c)], (original[At(w, x, y, c)] & ~1) | bit) << x << "," << y << "," << c;
        }
}

TEST(BlockDCT, GroupedLayoutOfTenByNine)
{
    const int w = 10, h = 9;
    // 10 x 9 holds exactly one whole 8 x 8 block, which leaves a two-column strip to its right and
    // one row below it.
    std::vector<std::uint16_t> p = Picture(w, h, 3);
    const auto original = p;
    // The coefficients of the one whole block, from the planar transform of each channel.
    std::vector<std::uint16_t> plane(std::size_t(w) * h), coefficients(std::size_t(w) * h, 0);
    ASSERT_EQ(MP_EncodeBlockDCT(p.data(), w, h, 8), 0);
    const int zigzag[8] = {0, 1, 8, 16, 9, 2, 3, 10};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        // Each channel is copied out of the interleaved picture into its own w-wide plane, so the
        // reference transform sees the same samples the encoder did.
        for (std::size_t i = 0; i < plane.size(); ++i)
            plane[i] = original[i * 3 + c];
        MP_ForwardDCT8x8Plane(plane.data(), coefficients.data(), w, h);
        // With flag 8 each channel has a region of w * h samples, starting at c * w * h.
        const std::uint16_t* region = p.data() + std::size_t(c) * w * h;
        // The first eight zigzag positions are given as row * 8 + column, so entry 16 is row 2,
        // column 0, read at index 2 * w + 0 of the coefficient plane.
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(region[k], coefficients[std::size_t(zigzag[k] / 8) * w + zigzag[k] % 8]) << k;
        EXPECT_EQ(region[63], coefficients[7 * std::size_t(w) + 7]);
        // The DC of a bright block sits well above the offset.
        EXPECT_GT(region[0], 32767 + 100);
        // Indices 64..79 hold the 2 x 8 strip right of the block, row by row, copied raw.
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 10; ++x)
                EXPECT_EQ(region[64 + y * 2 + (x - 8)], original[At(w, x, y, c)]);
        // Indices 80..89 hold the last row, all ten samples, copied raw.
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(region[80 + x], original[At(w, x, 8, c)]);
    }
}

TEST(BlockDCT, GroupedTransformChangesOnlyWholeBlocksByLittle)
{
    // Integer division by 8 gives 4 x 2 whole blocks, covering x < 32 and y < 16.
    const int w = 37, h = 21; // blocks cover 32 x 16
    std::vector<std::uint16_t> p = Picture(w, h, 5);
    const auto original = p;
    ASSERT_EQ(MP_EncodeBlockDCT(p.data(), w, h, 8), 0);
    ASSERT_EQ(MP_DecodeBlockDCT(p.data(), w, h, 8), 0);
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int error = std::abs(int(p[At(w, x, y, c)]) - int(original[At(w, x, y, c)]));
                // Samples outside the whole blocks bypass the transform and must come back
                // exactly; only the block samples may carry rounding error.
                if (x >= 32 || y >= 16) {
                    ASSERT_EQ(error, 0) << x << "," << y;
                }
                worst = std::max(worst, error);
            }
    // Coefficients at 1/64 of the orthonormal scale, decoded samples truncated: measured 57.
    std::printf("largest round-trip error %d\n", worst);
    EXPECT_LE(worst, 60);
    EXPECT_GT(worst, 0);
    // The planar form without grouping decodes to the same image.
    std::vector<std::uint16_t> q = original;
    // Flag 4 is run on a fresh copy of the original, and its decoded result must match the grouped
    // decode sample for sample.
    ASSERT_EQ(MP_EncodeBlockDCT(q.data(), w, h, 4), 0);
    ASSERT_EQ(MP_DecodeBlockDCT(q.data(), w, h, 4), 0);
    EXPECT_EQ(q, p);
}

TEST(BlockDCT, PicturesWithoutWholeBlocksComeBackExactly)
{
    struct Case {
        int w, h;
    };
    // Each size has at least one side under 8, so no whole block exists; the trace number is w *
    // 100 + h, for example 720 for 7 x 20.
    for (const Case c : {Case{7, 20}, Case{20, 7}, Case{1, 1}, Case{8, 7}}) {
        SCOPED_TRACE(c.w * 100 + c.h);
        std::vector<std::uint16_t> p = Picture(c.w, c.h);
        const auto original = p;
        for (const int flags : {8, 4, 9}) {
            ASSERT_EQ(MP_EncodeBlockDCT(p.data(), c.w, c.h, flags), 0);
            ASSERT_EQ(MP_DecodeBlockDCT(p.data(), c.w, c.h, flags), 0);
            EXPECT_EQ(p, original) << flags;
            // The picture is reset because the next flag value must start from the original.
            p = original;
        }
    }
}

TEST(BlockDCT, RefusedFlagsAndFailedScratchLeaveTheBuffer)
{
    std::vector<std::uint16_t> p = Picture(16, 16);
    const auto original = p;
    for (const int flags : {12, 13, 16, -1, 1 << 30}) {
        EXPECT_EQ(MP_EncodeBlockDCT(p.data(), 16, 16, flags), MP_BLOCKDCT_BADFLAGS) << flags;
        EXPECT_EQ(MP_DecodeBlockDCT(p.data(), 16, 16, flags), MP_BLOCKDCT_BADFLAGS) << flags;
    }
    EXPECT_EQ(p, original);
    // The scratch is taken before the first step, so the row deltas of flags 3 do not run either.
    for (const int flags : {3, 8, 11}) {
        MP_FailAllocationAt(1);
        EXPECT_EQ(MP_EncodeBlockDCT(p.data(), 16, 16, flags), MP_OUTOFMEMORY) << flags;
        MP_FailAllocationAt(1);
        EXPECT_EQ(MP_DecodeBlockDCT(p.data(), 16, 16, flags), MP_OUTOFMEMORY) << flags;
        // The call with 0 comes before the comparison, so the next flags value and later tests
        // allocate normally.
        MP_FailAllocationAt(0);
        EXPECT_EQ(p, original);
    }
    // A null buffer with a nonzero size fails, but a zero width returns 0 even with a null buffer.
    EXPECT_EQ(MP_EncodeBlockDCT(nullptr, 16, 16, 8), MP_ZEROPOINTER);
    EXPECT_EQ(MP_EncodeBlockDCT(nullptr, 0, 16, 8), 0);
}

TEST(BlockDCT, AnyBytesDecodeInsideTheBuffer)
{
    // Random side-file content under every flag value: no access outside (the sanitizer build
    // watches), refused layouts untouched.
    std::mt19937 rng(11);
    for (int flags = 0; flags < 16; ++flags)
        for (const int size : {3, 8, 19}) {
            // Height is size + 1, so the picture is never square; 19 x 20 holds 2 x 2 whole
            // blocks, 3 x 4 holds none.
            std::vector<std::uint16_t> p(std::size_t(size) * (size + 1) * 3);
            for (auto& v : p)
                v = std::uint16_t(rng());
            const auto before = p;
            const int result = MP_DecodeBlockDCT(p.data(), size, size + 1, flags);
            // Only layouts with both bits 4 and 8 are refused here; every other flag value must
            // decode arbitrary content with result 0.
            if ((flags & 12) == 12) {
                EXPECT_EQ(result, MP_BLOCKDCT_BADFLAGS);
                EXPECT_EQ(p, before);
            } else {
                EXPECT_EQ(result, 0);
            }
        }
}
