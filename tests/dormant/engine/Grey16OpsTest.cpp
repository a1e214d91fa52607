// Mask display, paste and the two filters under the painter's names.

#include "dormant/engine/MP_PainterMasks.h"
#include "tests/dormant/engine/PainterFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Adds nothing to PainterFixture; it uses the fixture's restoring of the worker count and verbose
// level and its noise helper.
class Grey16OpsTest : public PainterFixture {};

using Pixels = std::vector<std::uint32_t>;

TEST_F(Grey16OpsTest, DisplayTableOfTintGammaAndAlpha)
{
    struct Case {
        int alpha;
        float gamma;
        int r, g, b;
        std::uint16_t value;
        std::uint32_t expected;
    };
    // The table bears out this rule: with alpha argument 1, the top byte is the mask's high byte
    // after gamma, and each channel is tint x that byte / 256, truncated. For example, 0x80AB
    // gives 0x80, 255 x 128 / 256 = 127 (0x7F) and 32 x 128 / 256 = 16 (0x10). Alpha argument 0
    // forces the top byte to 0xFF, so value 0 gives opaque black. Gamma 1e12 sends 254/255 to 0.
    const Case cases[] = {
        {1, 1.0f, 255, 255, 255, 65535, 0xFFFEFEFEu},
        {1, 1.0f, 255, 255, 255, 0, 0x00000000u},
        {0, 1.0f, 255, 255, 255, 0, 0xFF000000u},
        {1, 1.0f, 255, 32, 32, 0x80AB, 0x807F1010u},
        {0, 1.0f, 255, 32, 32, 0x8001, 0xFF7F1010u},
        {1, 0.25f, 255, 255, 255, 0x10FF, 0x7F7E7E7Eu},
        {1, 0.25f, 255, 255, 255, 0x0100, 0x3F3E3E3Eu},
        // Gamma is clamped: 0 and NaN behave as 0.001, which lifts 1/255 to trunc(253.59) = 253.
        {0, 0.0f, 255, 255, 255, 0x0100, 0xFFFCFCFCu},
        {0, std::numeric_limits<float>::quiet_NaN(), 255, 255, 255, 0x0100, 0xFFFCFCFCu},
        {0, 1e12f, 255, 255, 255, 0xFE00, 0xFF000000u},
    };
    for (const Case& c : cases) {
        // Every case runs in the same loop, so the trace is what tells a failing case apart.
        SCOPED_TRACE(testing::Message() << "value " << c.value << " gamma " << c.gamma << " alpha " << c.alpha);
        const Plane mask(6, c.value);
        // The prefill 0x12345678 matches no expected value, so a pixel that is never written shows
        // up as a mismatch.
        Pixels out(6, 0x12345678u);
        // Arguments: mask size 3 x 2, then two rectangle corners with an exclusive end, (0, 0) to
        // (3, 2), then destination size 3 x 2, the buffers, alpha, gamma and the tint.
        MP_MT_CalcSPGrey16ToARGB32(3, 2, 0, 0, 3, 2, 3, 2, mask.data(), out.data(), c.alpha, c.gamma, c.r, c.g, c.b);
        EXPECT_EQ(out, Pixels(6, c.expected));
    }
}

TEST_F(Grey16OpsTest, DisplayRectangleIsCutToTheMaskAndStridedByTheDestination)
{
    // Mask 4 x 3 whose high bytes are 0x10 x (y x 4 + x + 1).
    Plane mask(12);
    // The values run from 0x1000 to 0xC000, each with its own high byte, so a pixel taken from the
    // wrong row or column gives a different colour.
    for (int i = 0; i < 12; ++i)
        mask[i] = static_cast<std::uint16_t>((i + 1) * 0x1000);
    // The pixel of one mask value, drawn alone.
    const auto grey = [&](int i) {
        std::uint32_t px = 0;
        MP_MT_CalcSPGrey16ToARGB32(1, 1, 0, 0, 1, 1, 1, 1, &mask[i], &px, 0, 1.0f, 255, 255, 255);
        return px;
    };
    // 64 workers is more than the three rows, which checks how the rows are split when there are
    // spare workers.
    for (int workers : {1, 3, 64}) {
        setWorkers(workers);
        // Empty rectangles write nothing.
        for (auto r : {std::vector<int>{2, 0, 2, 3}, {3, 0, 1, 3}, {0, 2, 4, 2}, {0, 0, 4, 0}}) {
            Pixels out(12, 7u);
            MP_MT_CalcSPGrey16ToARGB32(4, 3, r[0], r[1], r[2], r[3], 4, 3, mask.data(), out.data(), 0, 1.0f, 255, 255, 255);
            EXPECT_EQ(out, Pixels(12, 7u));
        }
        // Partly outside: cut to columns 0..3, rows 1..2, written from the destination's corner with
        // the destination's stride (5).
        Pixels out(15, 7u);
        // The corners (-2, 1) and (10, 9) are cut to x 0..3 and y 1..2. Mask row 1 lands at
        // destination index 0 and row 2 at index 5, so indices 4 and 9..14 keep their 7.
        MP_MT_CalcSPGrey16ToARGB32(4, 3, -2, 1, 10, 9, 5, 3, mask.data(), out.data(), 0, 1.0f, 255, 255, 255);
        Pixels expected(15, 7u);
        for (int y = 1; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                expected[(y - 1) * 5 + x] = grey(y * 4 + x);
        EXPECT_EQ(out, expected) << workers << " workers";
        // A missing buffer or a non-positive size writes nothing.
        Pixels untouched(15, 7u);
        // Three calls, in order: destination height 0, mask width 0, and a null mask.
        MP_MT_CalcSPGrey16ToARGB32(4, 3, 0, 0, 4, 3, 5, 0, mask.data(), untouched.data(), 0, 1.0f, 255, 255, 255);
        MP_MT_CalcSPGrey16ToARGB32(0, 3, 0, 0, 4, 3, 5, 3, mask.data(), untouched.data(), 0, 1.0f, 255, 255, 255);
        MP_MT_CalcSPGrey16ToARGB32(4, 3, 0, 0, 4, 3, 5, 3, nullptr, untouched.data(), 0, 1.0f, 255, 255, 255);
        EXPECT_EQ(untouched, Pixels(15, 7u));
    }
}

TEST_F(Grey16OpsTest, PasteOperationsErrorsAndLogLine)
{
    const int w = 37, h = 23;
    // Seeds 3 and 4 give two different pictures, so max, min and difference all differ from a
    // plain copy.
    const Plane source = noise(w * h, 3), target = noise(w * h, 4);
    for (int workers : {1, 3, 64}) {
        setWorkers(workers);
        for (int op = 0; op <= 4; ++op) {
            Plane t = target;
            ASSERT_EQ(MP_MT_CalcSPGrey16PasteBoolean(op, w, h, source.data(), t.data()), MP_SUCCESS);
            for (std::size_t i = 0; i < t.size(); ++i) {
                const int s = source[i], v = target[i];
                // The expected values: operation 0 copies the source, 1 takes the maximum, 2 the
                // minimum, 3 the absolute difference, and 4 leaves the target as it was.
                const int expected = op == 0 ? s : op == 1 ? std::max(s, v) : op == 2 ? std::min(s, v)
                                                       : op == 3 ? std::abs(s - v) : v;
                ASSERT_EQ(t[i], expected) << "operation " << op << " at " << i << ", " << workers << " workers";
            }
        }
    }
    Plane same = source;
    // Operation 3 on equal planes gives |s - s| = 0 everywhere.
    ASSERT_EQ(MP_MT_CalcSPGrey16PasteBoolean(3, w, h, source.data(), same.data()), MP_SUCCESS);
    EXPECT_EQ(same, Plane(w * h, 0));

    // -2 before -7, the target unchanged; the timing line on every path.
    MP_UI_SetVerbose(1);
    struct Bad {
        bool nullSource, nullTarget;
        int w, h, expected;
    };
    // The first case has a null target and width 0 at the same time; it must report the pointer
    // error.
    for (const Bad& b : {Bad{false, true, 0, h, MP_ZEROPOINTER}, Bad{true, false, w, h, MP_ZEROPOINTER},
                         Bad{false, false, 0, h, MP_NORESOLUTION}, Bad{false, false, w, -1, MP_NORESOLUTION},
                         Bad{false, false, w, h, MP_SUCCESS}}) {
        Plane t = target;
        testing::internal::CaptureStdout();
        // The failing cases use operation 1, which would change the target if it ran. The
        // successful case uses operation 7, which returns MP_SUCCESS yet leaves the target equal,
        // as the check below needs.
        const int result = MP_MT_CalcSPGrey16PasteBoolean(b.expected == MP_SUCCESS ? 7 : 1, b.w, b.h,
                                                          b.nullSource ? nullptr : source.data(),
                                                          b.nullTarget ? nullptr : t.data());
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, b.expected);
        EXPECT_EQ(t, target);
        // The timing line is expected on the error paths as well as on success.
        EXPECT_NE(log.find(" ms MP_MT_CalcSPGrey16PasteBoolean \r\n"), std::string::npos) << log;
    }
}

TEST_F(Grey16OpsTest, FiltersUnderThePainterNames)
{
    // Soft erosion: one bright pixel on 0, and 40000 surrounded by 20000.
    Plane spike(9, 0);
    spike[4] = 65535;
    // A single bright centre on black is pulled down to 675 in one pass.
    ASSERT_EQ(MP_MT_CalcGrey16SoftErode(1, 3, 3, spike.data()), MP_SUCCESS);
    EXPECT_EQ(spike[4], 675);
    Plane ring(9, 20000);
    ring[4] = 40000;
    ASSERT_EQ(MP_MT_CalcGrey16SoftErode(1, 3, 3, ring.data()), MP_SUCCESS);
    EXPECT_EQ(ring[4], 20206);
    // The corner stays at 20000 even though its neighbour is the 40000 centre: erosion does not
    // raise it.
    EXPECT_EQ(ring[0], 20000);

    // Median: one pass removes a single bright pixel.
    Plane bright(25, 1000);
    bright[12] = 65535;
    ASSERT_EQ(MP_MT_CalcGrey16Median3x3(1, 5, 5, bright.data()), MP_SUCCESS);
    // Each 3 x 3 window holds at most one 65535 among 1000s, so every median is 1000, at the edges
    // too.
    EXPECT_EQ(bright, Plane(25, 1000));

    // 0 passes change nothing; two passes equal two single passes, the result in the mask.
    const Plane start = noise(11 * 7, 9);
    for (auto fn : {MP_MT_CalcGrey16SoftErode, MP_MT_CalcGrey16Median3x3}) {
        Plane none = start, twice = start, stepwise = start;
        EXPECT_EQ(fn(0, 11, 7, none.data()), MP_SUCCESS);
        EXPECT_EQ(none, start);
        ASSERT_EQ(fn(2, 11, 7, twice.data()), MP_SUCCESS);
        fn(1, 11, 7, stepwise.data());
        fn(1, 11, 7, stepwise.data());
        EXPECT_EQ(twice, stepwise);
        // This rules out filters that changed nothing, which would make the twice-versus-stepwise
        // comparison pass trivially.
        EXPECT_NE(twice, start);
        // Errors in order, the mask unchanged.
        Plane kept = start;
        // The null check comes before the size check, and neither touches the mask.
        EXPECT_EQ(fn(1, 11, 7, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(fn(1, 0, 7, kept.data()), MP_NORESOLUTION);
        MP_ClearBuffer();
        // After MP_ClearBuffer, the call is made to fail at its first allocation;
        // MP_FailAllocationAt(0) then lets later allocations succeed again.
        MP_FailAllocationAt(1);
        EXPECT_EQ(fn(1, 11, 7, kept.data()), MP_OUTOFMEMORY);
        MP_FailAllocationAt(0);
        EXPECT_EQ(kept, start);
    }
}

} // namespace
