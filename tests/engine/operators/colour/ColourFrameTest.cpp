/*
 * Checks the frame that the colour operators run in: the sizes of the shared tables, the
 * final-blend row workers, the choice between the fast and the full worker, drivers fed
 * out-of-range parameters, blended runs against their plain results, and how pass rows are handed
 * to tasks. Most tests fill a record, prepare the geometry sets where an area is used, set up the
 * job with MP_ColourFillJob and then start MP_ColourRunPasses with a worker. That order matters:
 * the fill sets up MP_ColourJobBlock, which a test may repoint before the passes run. The other
 * tests go through run, which drives a whole operator by its key.
 */
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <QString>

#include <atomic>
#include <cmath>
#include <vector>

using namespace colourtest;

namespace {

// Adds nothing to ColourTest; it only gives these tests their own fixture name.
class ColourFrameTest : public ColourTest {};

TEST_F(ColourFrameTest, SharedTablesHaveTheirSizes)
{
    // Sizes are counted in elements, not bytes: one float per 16-bit value here, and 131071 =
    // 2·65536 − 1 in the next table.
    EXPECT_EQ(sizeof(MP_SharedFloatTable) / sizeof(float), 65536u);
    EXPECT_EQ(sizeof(MP_SharedFloatTable3) / sizeof(float), 131071u);
    EXPECT_EQ(sizeof(MP_SharedChannelTables) / sizeof(std::int32_t), 3u * 65536u);
}

// The final-blend workers lay an intermediate RGB16 result over the source, in place too.
TEST_F(ColourFrameTest, FinalBlendRowsFollowTheEpilogue)
{
    // Two different seeds, so that a blend which ignored the source or the intermediate would give
    // a visibly different result.
    const Image src = noiseImage(W, H, 41);
    const Image mid = noiseImage(W, H, 42);
    struct Case {
        MP_TaskFunc fn;
        int row;
        LayerCase layer;
        bool inPlace;
    };
    // Row 4, mode 3 at 80 % with an area into a separate output; row 10, mode 0 at 99.9 % in
    // place; row 4, mode 64 at full opacity with an area, also in place.
    const Case cases[] = {{MP_TaskFinalBlendRow4, 4, {3.0f, 80.0f, true}, false},
                          {MP_TaskFinalBlendRow10, 10, {0.0f, 99.9f, false}, true},
                          {MP_TaskFinalBlendRow4, 4, {64.0f, 100.0f, true}, true}};
    for (const Case& cs : cases) {
        MP_Params p = record();
        // cs.row counts from 1: the layer's mode and opacity go into index row−1, and the ellipse
        // and weights use index row, matching the two row arguments of MP_ColourFillJob.
        p.p[cs.row - 1][0] = cs.layer.mode;
        p.p[cs.row - 1][1] = cs.layer.opacity;
        if (cs.layer.geometry)
            putEllipse(p, cs.row);
        // Called for every case, area or not, so all three cases take the same steps before the
        // job is filled.
        MP_MT_PrepareGeometrySets(W, H, cs.row, &p);
        // In place, the output starts as a copy of the source, so the worker reads and writes one
        // buffer.
        Image dst = cs.inPlace ? src : Image(src.size());
        // The return value, which picks the worker, is ignored here because cs.fn names the worker
        // directly.
        MP_ColourFillJob(W, H, src.data(), dst.data(), &p, cs.row - 1, cs.row);
        if (cs.inPlace)
            MP_ColourJobBlock.src = dst.data();
        // The intermediate comes from a second noise picture rather than from an operator; the
        // block takes a non-const pointer.
        MP_ColourJobBlock.intermediate = const_cast<std::uint16_t*>(mid.data());
        MP_ColourRunPasses(cs.fn, 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
                const float r[3] = {mid[at] * Q, mid[at + 1] * Q, mid[at + 2] * Q};
                std::uint16_t expect[3];
                // Opacity is handed over as a fraction: 80 becomes 0.8.
                epilogue(&src[at], r, weight(p, cs.row, x, y), static_cast<int>(cs.layer.mode),
                         cs.layer.opacity * 0.01f, expect);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(dst[at + c], expect[c]) << "row " << cs.row << " at " << x << "," << y;
            }
    }
}

// The fill's return value says whether the full worker is needed. In these cases a mode of 1,
// opacity below 100 or an area each choose it; 0.9 acts as mode 0, and −3 with 150 % stays on the
// fast path.
TEST_F(ColourFrameTest, WorkerChoice)
{
    struct Case {
        float mode, opacity;
        bool geometry, full;
    };
    const Case cases[] = {{0.0f, 100.0f, false, false}, {0.9f, 100.0f, false, false}, {1.0f, 100.0f, false, true},
                          {0.0f, 99.9f, false, true},   {0.0f, 100.0f, true, true},   {-3.0f, 150.0f, false, false}};
    for (const Case& cs : cases) {
        MP_Params p = record();
        p.p[0][0] = cs.mode;
        p.p[0][1] = cs.opacity;
        if (cs.geometry)
            putEllipse(p, 1);
        MP_MT_PrepareGeometrySets(W, H, 1, &p);
        // One buffer serves as both source and destination, because only the return value is
        // checked.
        Image img(3 * W * H);
        EXPECT_EQ(MP_ColourFillJob(W, H, img.data(), img.data(), &p, 0, 1), cs.full)
            << "mode " << cs.mode << " opacity " << cs.opacity;
    }
}

} // namespace

namespace {

// Presets may carry any float: every driver must still give defined samples.
TEST_F(ColourFrameTest, ParametersFarOutsideTheirRangeAreSafe)
{
    const Image src = noiseImage(W, H, 43);
    const char* keys[] = {"MP_calcPixelmanualbwpoint",     "MP_calcPixelautomaticbwpoint",
                          "MP_calcPixelManualRGBpoint",    "MP_calcPixelpercentbwpoint",
                          "MP_calcPixelbwpoint",           "MP_calcPixelExposureValue",
                          "MP_calcPixelBalanceShadowLight", "MP_calcPixelBalanceRGBShadowLight",
                          "MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange",
                          "MP_calcPixelAdjustLuminance",   "MP_calcPixelColorGradation",
                          "MP_calcPixelLogColorGradation", "MP_calcPixelGreyscale",
                          "MP_calcPixelColorFilter",       "MP_calcPixelColorIntensity",
                          "MP_calcPixelColorVibrance",     "MP_calcPixelSmartColorVibrance",
                          "MP_calcPixelLightShadow",       "MP_calcPixelColorLightShadow",
                          "MP_calcPixelBasicTools",        "MP_calcPixelHighlightRecover",
                          "MP_calcPixelHighlightProtect",  "MP_calcPixelOriginalBlend",
                          "MP_calcPixelColorMix",          "MP_calcPixelColorTemperature",
                          "MP_calcPixelRGBTransform",      "MP_calcPixelWeighedRGB",
                          "MP_calcPixelHSL",               "MP_calcPixelAdjustHSL",
                          "MP_calcPixelNegative",          "MP_calcPixelSepia",
                          "MP_calcPixelGammaColor",        "MP_calcPixelSigmoidColor",
                          "MP_calcPixelColorPalette",      "MP_calcPixelColorSpectrum",
                          "MP_calcPixelColorBalance",      "MP_calcPixelColorExchange",
                          "MP_calcPixelWhitebalance",      "MP_calcPixelBleachBypass",
                          "MP_calcPixelSinCity",           "MP_calcPixelInvSinCity",
                          "MP_calcPixelColorTint",         "MP_calcPixelRedEyes",
                          "MP_calcPixelLocalWhitebalance", "MP_calcPixelHueShift",
                          "MP_calcPixelHueExpose",         "MP_calcPixelColorHarmonic"};
    // Huge values of both signs, NaN, and two small values just outside the usual ranges.
    const float values[] = {1e30f, -1e30f, std::nanf(""), 7.0f, -3.0f};
    for (const char* key : keys)
        for (float v : values) {
            MP_Params p = record();
            // Every column of every row is set, mode and opacity columns included.
            for (int r = 0; r < MP_MAX_PARAMETER; ++r)
                for (int i = 0; i < 12; ++i)
                    p.p[r][i] = v;
            p.lummin = v;
            // Negated, so for finite values the minimum and maximum luminance are swapped; NaN
            // stays NaN.
            p.lummax = -v;
            p.lumr = v;
            p.lumg = v;  // three weights near their cap: index sums pass INT_MAX
            p.lumb = v;
            // Starts at −5 so that a driver which never writes a result fails the check; only 0
            // and −1 are accepted.
            int result = -5;
            run(key, src, p, W, H, &result);
            EXPECT_TRUE(result == 0 || result == -1) << key << " with " << v;
        }
}

} // namespace

namespace {

// Each operator's blended run is its plain result laid over the source by the epilogue, with the
// layer and area rows the operator names (the plain result is truncated, hence the tolerance).
// Operators whose blended result is not clamped before the epilogue, or whose fast path is
// quantised differently (sepia, tint), have exact tests of their own.
TEST_F(ColourFrameTest, BlendedRunsAreThePlainResultLaidOverTheSource)
{
    // layerRow is the row holding mode and opacity; each entry of rows gives values for one row,
    // starting at column 0.
    struct Op {
        const char* key;
        int layerRow;
        std::vector<std::pair<int, std::vector<float>>> rows;
    };
    // Twelve points whose last value falls from 1.0 to 0.95.
    const std::vector<float> curve = {0.0f, 0.05f, 0.2f, 0.35f, 0.4f, 0.55f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};
    const std::vector<Op> ops = {
        {"MP_calcPixelManualRGBpoint", 6, {{0, {0.1f}}, {1, {0.8f}}, {2, {0.3f}}, {3, {0.6f}}, {4, {0.0f}}, {5, {0.9f}}}},
        {"MP_calcPixelautomaticbwpoint", 0, {}},
        {"MP_calcPixelLogGradationLagrange", 1, {{0, curve}}},
        {"MP_calcPixelColorGradation", 3, {{0, curve}, {1, {0, 0.1f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}}, {2, curve}}},
        {"MP_calcPixelLogColorGradation", 3, {{0, curve}, {1, curve}, {2, curve}}},
        {"MP_calcPixelAdjustLuminance", 8,
         {{0, {0.2f}}, {1, {0.3f}}, {2, {0.4f}}, {3, {0.5f}}, {4, {0.6f}}, {5, {0.7f}}, {6, {0.8f}}, {7, {0.9f}}}},
        {"MP_calcPixelGreyscale", 6, {{0, {0.9f}}, {1, {0.2f}}, {2, {0.5f}}, {3, {0.7f}}, {4, {0.1f}}, {5, {0.6f}}}},
        {"MP_calcPixelLightShadow", 4, {{0, {0.6f}}, {1, {0.2f}}, {2, {0.3f}}, {3, {0.7f}}}},
        {"MP_calcPixelBasicTools", 4, {{0, {0.6f}}, {1, {0.7f}}, {2, {0.4f}}, {3, curve}}},
        {"MP_calcPixelHighlightRecover", 3, {{0, {0.8f}}, {1, {0.3f}}, {2, {1.0f}}}},
        {"MP_calcPixelHighlightProtect", 3, {{0, {0.3f}}, {1, {0.8f}}, {2, {0.6f}}}},
        {"MP_calcPixelColorTemperature", 2, {{0, {0.7f}}, {1, curve}}},
        {"MP_calcPixelRGBTransform", 9,
         {{0, {0.1f}}, {1, {0.3f}}, {2, {0.9f}}, {3, {0.0f}}, {4, {0.6f}}, {5, {0.8f}}, {6, {0.2f}}, {7, {0.5f}}, {8, {1.0f}}}},
        {"MP_calcPixelWeighedRGB", 3, {{0, {0.3f}}, {1, {0.1f}}, {2, {0.6f}}}},
        {"MP_calcPixelHSL", 4, {{0, {0.7f}}, {1, {0.8f}}, {2, {0.4f}}, {3, curve}}},
        {"MP_calcPixelAdjustHSL", 5, {{0, {0.8f}}, {1, {0.9f}}, {2, {0.3f}}, {3, {0.1f}}, {4, {0, 0, 0.2f, 0.9f, 0.4f}}}},
        {"MP_calcPixelNegative", 0, {}},
        {"MP_calcPixelGammaColor", 3, {{0, {0.2f}}, {1, {0.7f}}, {2, {0.9f}}}},
        {"MP_calcPixelSigmoidColor", 6, {{0, {0.3f}}, {1, {0.5f}}, {2, {0.6f}}, {3, {1.0f}}, {4, {0.5f}}, {5, {0.2f}}}},
        {"MP_calcPixelColorPalette", 8,
         {{0, {0.9f}}, {1, {0.2f}}, {2, {0.7f}}, {3, {0.0f}}, {4, {1.0f}}, {5, {0.4f}}, {6, {0.6f}}, {7, {0.1f}}}},
        {"MP_calcPixelColorBalance", 3, {{0, {0.8f}}, {1, {0.3f}}, {2, {0.6f}}}},
        {"MP_calcPixelColorExchange", 3, {{0, {0.3f}}, {1, {0.7f}}, {2, {0.5f}}}},
        {"MP_calcPixelBleachBypass", 3, {{0, {0.6f}}, {1, {0.4f}}, {2, curve}}},
        {"MP_calcPixelSinCity", 2, {{0, curve}, {1, {0, 0, 0.43f, 0.2f, 0.2f}}}},
        {"MP_calcPixelInvSinCity", 2, {{0, curve}, {1, {0, 0, 0.2f, 0.5f, 0.7f}}}},
    };
    const Image src = noiseImage(W, H, 44);
    // Plain and blended runs start from the same record, including the fixed luminance limits 0.1
    // and 0.8.
    auto recordFor = [](const Op& op) {
        MP_Params p = record();
        p.lummin = 0.1f;
        p.lummax = 0.8f;
        for (const auto& [row, values] : op.rows)
            for (std::size_t i = 0; i < values.size(); ++i)
                p.p[row][i] = values[i];
        return p;
    };
    for (const Op& op : ops) {
        MP_Params plainRecord = recordFor(op);
        // Full opacity on the layer row gives the reference that the blended runs are compared
        // against.
        plainRecord.p[op.layerRow][1] = 100.0f;
        const Image plain = run(op.key, src, plainRecord);
        for (const LayerCase& lc : fullEpilogueCases()) {
            MP_Params p = recordFor(op);
            // The layer goes in layerRow and its area in the row after it, the row that weight
            // reads below.
            setLayer(p, op.layerRow, op.layerRow + 1, lc);
            const Image out = run(op.key, src, p);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
                    const float r[3] = {plain[at] * Q, plain[at + 1] * Q, plain[at + 2] * Q};
                    std::uint16_t expect[3];
                    epilogue(&src[at], r, weight(p, op.layerRow + 1, x, y), static_cast<int>(lc.mode),
                             lc.opacity * 0.01f, expect);
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR(out[at + c], expect[c], lc.mode == 7.0f ? 3 : 2)
                            << op.key << " mode " << lc.mode << " opacity " << lc.opacity << " at " << x << "," << y;
                }
        }
    }
}

// Rows of a pass go to whichever task asks first: every row must still be worked on exactly
// once, in spans inside the pass, whatever the worker count and however tall the picture.
std::vector<std::atomic<int>>* g_rowVisits = nullptr;
// Counts spans that are empty, reversed or outside the picture.
std::atomic<int> g_badSpans{0};
void countRows(TaskFuncParams tp)
{
    // The height comes from the vector's size, which the test sets to the picture's height.
    const int h = static_cast<int>(g_rowVisits->size());
    if (tp.y0 >= tp.y1 || tp.y0 < 0 || tp.y1 > h)
        ++g_badSpans;
    // Stopping at h keeps a span past the end from indexing beyond the vector; such a span has
    // already been counted as bad.
    for (int y = tp.y0; y < tp.y1 && y < h; ++y)
        ++(*g_rowVisits)[static_cast<std::size_t>(y)];
}

TEST_F(ColourFrameTest, PassesWorkEveryRowOnce)
{
    // Heights include ones smaller than the worker count and ones that do not divide evenly.
    for (int workers : {1, 3, 8})
        for (int height : {1, 7, 64, 1000, 2051}) {
            // Workers are set before the fill so that the job is split for that count.
            MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
            std::vector<std::atomic<int>> visits(static_cast<std::size_t>(height));
            g_rowVisits = &visits;
            g_badSpans = 0;
            MP_Params p = record();
            Image img(3);
            // countRows never touches the pixels, so a one-pixel buffer stands in; −1 for both
            // rows means no layer and no area.
            MP_ColourFillJob(1, height, img.data(), img.data(), &p, -1, -1);
            // countRows takes the place of an operator worker, so each span handed out is
            // recorded.
            MP_ColourRunPasses(countRows, 1);
            EXPECT_EQ(g_badSpans.load(), 0) << workers << " workers, height " << height;
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(visits[static_cast<std::size_t>(y)].load(), 1)
                    << workers << " workers, height " << height << ", row " << y;
        }
    // Cleared so that the pointer does not outlive the vector of the last iteration.
    g_rowVisits = nullptr;
}

} // namespace
