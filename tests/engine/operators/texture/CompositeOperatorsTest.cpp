// Composite operators: each equals its chain of sub-operators run by hand, blends that chain's
// result with its own layer and area, and fails cleanly.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Progress.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/texture/MP_CompositeWorkers.h"
#include "engine/operators/texture/MP_WeighedBW.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

using namespace painttest;

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
using u16 = std::uint16_t;

// Tests each composite operator driver against the chain of sub-operator drivers that byHand runs
// with the rows the composite should set. It also tests the composite's own-layer blend inside an
// area against blendOver, which runs the key's final-blend task over the source and the chain's
// result. The composites table gives each key its driver, layer and geometry rows, blend task,
// defaults and first sub-operator. defaults builds the record, and call runs the driver into a
// 0x5a5a destination while checking that the source stays unchanged. Further tests cover worker
// counts, in-place runs, failed allocations, a failing first step, NaN rows, tiny pictures and
// edge cases of single operators; W by H is the picture size unless a test passes its own.
constexpr int W = 48, H = 32;
// x positions of a six-point curve. curveY pairs them with given y values, and a curve whose y
// values equal kX is the identity.
constexpr float kX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// A row holds six points interleaved as x, y in its first twelve floats.
void curve(MP_Params& p, int row, const float x[6], const float y[6])
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = x[i];
        p.p[row][2 * i + 1] = y[i];
    }
}
void curveY(MP_Params& p, int row, std::initializer_list<float> y)
{
    curve(p, row, kX, std::data(y));
}
void normal(MP_Params& p, int row)
{
    // Mode 0 at opacity 100 is the plain setting of a layer row.
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
}
void clear(MP_Params& p, int row) { std::memset(p.p[row], 0, sizeof p.p[row]); }

// Every key with its own layer and geometry rows, its final-blend member and catalogue defaults.
struct Composite {
    const char* key;
    Driver driver;
    // Row with the layer mode and opacity, which defaults resets to plain.
    int layerRow;
    // Row that putArea writes the selection into and that MP_MT_PrepareGeometrySets reads.
    int geometryRow;
    // Final blend task that blendOver runs; it is null for HistogramEqualize, which no test blends
    // by hand.
    MP_TaskFunc blend;
    std::function<void(MP_Params&)> defaults;
    // Null for the two weighed keys, which AFailingFirstStep skips.
    const char* firstStep;  // kernel key of its first sub-operator
};

const std::vector<Composite>& composites()
{
    // Built once on first use. Each lambda sets catalogue values in rows other than the key's
    // layer row, which defaults then sets.
    static const std::vector<Composite> k = {
        {"MP_calcPixelPolfilter", MP_calcPixelPolfilter, 3, 4, MP_TaskLayerBlendGeo4,
         [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.75f, p.p[2][0] = 0.75f; }, "MP_calcPixelLocalContrast"},
        {"MP_calcPixelPastell", MP_calcPixelPastell, 3, 4, MP_TaskLayerBlendGeo4,
         [](MP_Params& p) { p.p[0][0] = 0.75f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f; }, "MP_calcPixelSoftContrast"},
        {"MP_calcPixelBWcorrection", MP_calcPixelBWcorrection, 8, 9, MP_TaskLayerBlendGeo9,
         [](MP_Params& p) {
             for (int r = 0; r < 8; ++r)
                 p.p[r][0] = 0.5f;
             p.p[1][0] = 0.7f;  // one colour slider: the first pass runs
         },
         "MP_calcPixelColorGradation"},
        {"MP_calcPixelToneCalibrate", MP_calcPixelToneCalibrate, 7, 8, MP_TaskLayerBlendGeo8,
         [](MP_Params& p) {
             for (int r = 0; r < 5; ++r)
                 p.p[r][0] = 0.5f;
             p.p[0][0] = 0.7f;
             p.p[6][2] = p.p[6][3] = p.p[6][4] = 0.5f;
         },
         "MP_calcPixelColorGradation"},
        {"MP_calcPixelAutoRGBTransform", MP_calcPixelAutoRGBTransform, 2, 3, MP_TaskLayerBlendGeo3,
         [](MP_Params& p) { p.p[0][0] = 0.15f, p.p[1][0] = 0.5f; }, "MP_calcPixelRGBTransform"},
        {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, 1, 2, MP_TaskLayerBlendGeo2,
         [](MP_Params& p) { p.p[0][0] = 0.3f; }, nullptr},
        {"MP_calcPixelHalfWeighedBW", MP_calcPixelHalfWeighedBW, 1, 2, MP_TaskLayerBlendGeo2,
         [](MP_Params& p) { p.p[0][0] = 0.6f; }, nullptr},
        {"MP_calcPixelReduceFog", MP_calcPixelReduceFog, 1, 2, MP_TaskLayerBlendGeo2,
         [](MP_Params& p) { p.p[0][0] = 0.4f; }, "MP_calcPixelWeighedBW"},
        {"MP_calcPixelFlattenLuminance", MP_calcPixelFlattenLuminance, 4, 5, MP_TaskLayerBlendGeo5,
         [](MP_Params& p) {
             p.p[0][0] = 0.75f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f;
             p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f;
         },
         "MP_calcPixelColorIntensity"},
        {"MP_calcPixelHistogramEqualize", MP_calcPixelHistogramEqualize, 1, 2, nullptr,
         [](MP_Params& p) { p.p[0][0] = 0.5f; }, "MP_calcPixelGradationLagrange"},
        {"MP_calcPixelDynamicLuminance", MP_calcPixelDynamicLuminance, 2, 3, MP_TaskLayerBlendGeo3,
         [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.0f; }, "MP_calcPixelGradationLagrange"},
        {"MP_calcPixelDoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance, 2, 3, MP_TaskLayerBlendGeo3,
         [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.0f; }, "MP_calcPixelGradationLagrange"},
    };
    return k;
}

const Composite& composite(const std::string& key)
{
    for (const Composite& c : composites())
        if (key == c.key)
            return c;
    // An unknown key throws with the key as its message, so a misspelt test key fails loudly.
    throw std::runtime_error(key);
}

class CompositeTest : public PaintingTest {
protected:
    MP_Params defaults(const Composite& c)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        // Catalogue values come first, then the layer row goes back to mode 0 at 100, so each test
        // starts unblended.
        c.defaults(p);
        normal(p, c.layerRow);
        return p;
    }
    // The driver on a copy of src into a destination filled with 0x5a5a.
    static Image call(const Composite& c, const Image& src, MP_Params& p, int w = W, int h = H, int* rc = nullptr)
    {
        Image in = src, out(src.size(), 0x5a5a);
        // The driver reads a copy, so the check below catches any write into the source buffer.
        const int r = c.driver(w, h, in.data(), out.data(), 6, 6, &p);
        // With rc the caller checks the code itself; without it, any nonzero code fails the test.
        if (rc)
            *rc = r;
        else
            EXPECT_EQ(r, 0) << c.key;
        EXPECT_EQ(in, src) << c.key << " wrote into its source";
        return out;
    }
    // The final blend of `result` over `src` with the record's own layer and area, as a reference.
    static Image blendOver(const Composite& c, const Image& src, const Image& result, MP_Params p)
    {
        Image out(src.size());
        // Geometry sets are prepared from the key's geometry row for W by H only, so blendOver
        // serves full-size pictures only.
        MP_MT_PrepareGeometrySets(W, H, c.geometryRow, &p);
        MP_Operators::MP_JobBlock j{};
        j.width = W;
        j.height = H;
        j.params = &p;
        MP_Artistic::MP_SetLayerRow(j, &p, c.layerRow);
        j.src = src.data();
        // The source is the base and the chain result is the layer blended over it, using the
        // record's layer row.
        j.aux = result.data();
        j.dst = out.data();
        const TaskFuncParams tp = MP_Operators::MP_JobTask(&j, &p);
        // Runs the blend task over all H rows on the current thread count.
        MP_MT_RunRowPasses(c.blend, &tp, H, MP_UI_GetThreadCount(), nullptr, nullptr);
        return out;
    }
};

// A sub-operator from `in` into a new image (in place when `inPlace`).
Image stepOf(Driver d, const Image& in, MP_Params& rec, bool inPlace = true)
{
    // Both buffers start as copies of in. In place passes out as both source and destination;
    // otherwise the copy src feeds out.
    Image out = in;
    Image src = in;
    EXPECT_EQ(d(W, H, inPlace ? out.data() : src.data(), out.data(), 6, 6, &rec), 0);
    return out;
}

// The chains by hand with the rows of each step, from a fresh copy of the caller's record.
Image byHand(const std::string& key, const Image& src, const MP_Params& caller)
{
    MP_Params rec = caller;
    // fr clamps a value of the caller's record, not of rec, so steps that rewrite rec do not shift
    // later settings.
    const auto fr = [&](int r, int c = 0) { return MP_clamp01(caller.p[r][c]); };
    // Six steps: local contrast, soft contrast, light/shadow, colour light/shadow, gradation and
    // the automatic black and white point. With the defaults d = 0.5 and l = 0.75, the local
    // contrast strength is 0.75 * 0.5 + 0.25 = 0.625 and the soft contrast 0.5 - 0.075 = 0.425.
    if (key == "MP_calcPixelPolfilter") {
        const float d = fr(0), l = fr(1), f = fr(2);
        rec.p[0][0] = 1.0f, rec.p[1][0] = 0.75f * d + 0.25f;
        curveY(rec, 2, {0, 0.8f, 1, 1, 0.8f, 0}), normal(rec, 3), clear(rec, 4);
        // The first step reads src into a new picture; later steps run in place on b.
        Image b = stepOf(MP_calcPixelLocalContrast, src, rec, false);
        rec.p[0][0] = 1.0f, rec.p[1][0] = 0.5f - 0.15f * d;
        curveY(rec, 2, {0, 0.8f, 1, 1, 0.8f, 0}), normal(rec, 3), clear(rec, 4);
        b = stepOf(MP_calcPixelSoftContrast, b, rec);
        rec.p[0][0] = 1.0f, rec.p[1][0] = 0.0f, rec.p[2][0] = l, rec.p[3][0] = 0.5f, normal(rec, 4), clear(rec, 5);
        b = stepOf(MP_calcPixelLightShadow, b, rec);
        rec.p[0][0] = f, rec.p[1][0] = 0.5f, normal(rec, 2), clear(rec, 3);
        b = stepOf(MP_calcPixelColorLightShadow, b, rec);
        // k scales the inner curve points down. l = 0.75 gives k = 0.7 and y values 0.14, 0.28,
        // 0.42 and 0.56; l = 0 gives the identity.
        const float k = 1.0f - 0.4f * l;
        curveY(rec, 0, {0, 0.2f * k, 0.4f * k, 0.6f * k, 0.8f * k, 1}), normal(rec, 1), clear(rec, 2);
        b = stepOf(MP_calcPixelGradationLagrange, b, rec);
        normal(rec, 0), clear(rec, 1);
        // The last step takes the luminance range measured on the picture so far.
        MP_MT_GetMinMaxLuminance(W, H, b.data(), &rec.lummin, &rec.lummax);
        return stepOf(MP_calcPixelautomaticbwpoint, b, rec);
    }
    // Pastell tone runs as a row task into b on one thread, followed by a soft contrast with a
    // flat y = 1 curve. The defaults a = 0.75, t = 0.5 and z = 0.5 give 0.95 * 0.25 + 0.05 =
    // 0.2875 and 0.5 - 0.8 * 0.25 * 0.75 = 0.35.
    if (key == "MP_calcPixelPastell") {
        const float a = fr(0), t = fr(1), z = fr(2);
        Image b(src.size());
        MP_Operators::MP_JobBlock j{};
        j.width = W, j.height = H, j.src = src.data(), j.dst = b.data(), j.pastell_strength = a;
        const TaskFuncParams tp = MP_Operators::MP_JobTask(&j, &rec);
        MP_MT_RunRowPasses(MP_TaskPastellTone, &tp, H, 1, nullptr, nullptr);
        rec.p[0][0] = 0.95f * z * z + 0.05f, rec.p[1][0] = 0.5f - (1.4f * t + 0.1f) * 0.25f * a;
        curveY(rec, 2, {1, 1, 1, 1, 1, 1}), normal(rec, 3), clear(rec, 4);
        return stepOf(MP_calcPixelSoftContrast, b, rec);
    }
    if (key == "MP_calcPixelToneCalibrate") {
        // Default colour: weight 1 for every curve.
        const float gs = (0.4f * fr(4) + 0.1f) * 0.5f;
        const auto cal = [&](float c, float s, int row) {
            // With c = 0.5 the x points are 0, 0.27, 0.45, 0.55, 0.73 and 1. A non-negative s
            // lifts y toward 1, a negative s scales it down, and s = 0 gives y = x; the ends are
            // pinned to 0 and 1.
            const float x[6] = {0, 0.54f * c, 0.9f * c, c + 0.1f * (1 - c), c + 0.46f * (1 - c), 1};
            const float D = gs * s, E = 0.5f * s;
            const float sh[6] = {0, D, E, E, D, 0};
            float y[6];
            for (int i = 0; i < 6; ++i)
                y[i] = s >= 0 ? x[i] + sh[i] * (1 - x[i]) : x[i] * (1 + sh[i]);
            y[0] = 0, y[5] = 1;
            curve(rec, row, x, y);
        };
        // Every row is zeroed before each step, so only the curves and the layer row set here
        // reach the driver.
        std::memset(rec.p, 0, sizeof rec.p);
        // Rows 0 to 2 get one curve each from settings 0 to 2. The default 0.7 in row 0 gives s =
        // 0.4, and the 0.5 rows give identity curves.
        for (int c = 0; c < 3; ++c)
            cal(0.5f, 2 * fr(c) - 1, c);
        normal(rec, 3);
        Image b = stepOf(MP_calcPixelColorGradation, src, rec, false);
        std::memset(rec.p, 0, sizeof rec.p);
        // The luminance curve from setting 3 then runs as a plain gradation.
        cal(0.5f, 2 * fr(3) - 1, 0);
        normal(rec, 1);
        return stepOf(MP_calcPixelGradationLagrange, b, rec);
    }
    if (key == "MP_calcPixelWeighedBW") {
        // The spread s pulls the points in from both ends: s = 0.3 gives 0.135 and 0.865, and s =
        // 1 gives 0.45 and 0.55.
        rec.lummin = 0.45f * fr(0), rec.lummax = 1 - 0.45f * fr(0);
        return stepOf(MP_calcPixelbwpoint, src, rec, false);
    }
    if (key == "MP_calcPixelReduceFog") {
        const float s = fr(0);
        // The weighed step runs at 0.25 * s with its layer row 1 at opacity 100 * sqrt(s): 63.2
        // for the default s = 0.4, and 0 for s = 0.
        rec.p[0][0] = 0.25f * s, rec.p[1][0] = 0, rec.p[1][1] = 100 * std::sqrt(s), clear(rec, 2);
        Image b = stepOf(MP_calcPixelWeighedBW, src, rec, false);
        rec.p[0][0] = 1, rec.p[1][0] = 0, rec.p[2][0] = 0.5f - 0.5f * s, rec.p[3][0] = 0.5f, normal(rec, 4),
        clear(rec, 5);
        b = stepOf(MP_calcPixelLightShadow, b, rec);
        // Local contrast is skipped for s below 0.001, so s = 0 ends after light/shadow. The
        // kernel size scales with previewscalingfactor and unit_kernel_multiplier.
        if (s >= 0.001f) {
            rec.p[0][0] = 0.5f;
            MP_calcKernelShape(static_cast<int>(rec.previewscalingfactor * 250 * rec.unit_kernel_multiplier), &rec);
            rec.p[1][0] = 0.5f * s + 0.25f;
            curveY(rec, 2, {0, 0.5f, 0.8f, 0.8f, 0.5f, 0}), normal(rec, 3), clear(rec, 4);
            b = stepOf(MP_calcPixelLocalContrast, b, rec);
        }
        return b;
    }
    if (key == "MP_calcPixelDynamicLuminance" || key == "MP_calcPixelDoubleDynamicLuminance") {
        const float i = fr(0), c = fr(1);
        // l maps the intensity to [-1, 1], and k is twice the distance from 0.5 times the
        // contrast. At the default i = 0.5 both are 0 and the curve is the identity. For i = 0.2
        // and c = 0.7, l = -0.6 and k = 0.42, so the second y is 0.2 + 0.0672 - 0.09 = 0.1772.
        const float l = 2 * (i - 0.5f), k = 2 * std::fabs(i - 0.5f) * c;
        const bool lo = l < 0;
        curveY(rec, 0,
               {0, 0.2f + 0.16f * k + (lo ? 0.15f : 0.16f) * l, 0.4f + 0.08f * k + (lo ? 0.24f : 0.21f) * l,
                0.6f - 0.08f * k + (lo ? 0.26f : 0.19f) * l, 0.8f - 0.16f * k + (lo ? 0.19f : 0.14f) * l, 1});
        normal(rec, 1), clear(rec, 2);
        // Copied before the first pass, so the double variant's second pass starts from the same
        // record whatever the first pass writes into rec.
        MP_Params again = rec;
        Image b = stepOf(MP_calcPixelGradationLagrange, src, rec, false);
        if (key == "MP_calcPixelDoubleDynamicLuminance")
            b = stepOf(MP_calcPixelGradationLagrange, b, again);
        // Both chains end with a weighed step at strength 0, taken from the caller's record with
        // rows 0 to 2 reset.
        rec = caller;
        rec.p[0][0] = 0, normal(rec, 1), clear(rec, 2);
        return stepOf(MP_calcPixelWeighedBW, b, rec);
    }
    // A key without a chain here fails the test and returns the source.
    ADD_FAILURE() << "no chain for " << key;
    return src;
}

TEST_F(CompositeTest, EachCompositeEqualsItsChainRunByHand)
{
    const Image src = textured(W, H, 71);
    struct Case {
        const char* key;
        std::function<void(MP_Params&)> other;  // a second setting besides the defaults
    };
    // Each key runs with its defaults and once with the other setting; ReduceFog at 0 reaches the
    // branch that skips its local contrast.
    const Case cases[] = {
        {"MP_calcPixelPolfilter", [](MP_Params& p) { p.p[0][0] = 0.9f, p.p[1][0] = 0.2f, p.p[2][0] = 0.1f; }},
        {"MP_calcPixelPastell", [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.9f, p.p[2][0] = 0.1f; }},
        {"MP_calcPixelToneCalibrate", [](MP_Params& p) { p.p[1][0] = 0.2f, p.p[3][0] = 0.8f, p.p[4][0] = 1.0f; }},
        {"MP_calcPixelWeighedBW", [](MP_Params& p) { p.p[0][0] = 0.8f; }},
        {"MP_calcPixelReduceFog", [](MP_Params& p) { p.p[0][0] = 0.0f; }},
        {"MP_calcPixelDynamicLuminance", [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.7f; }},
        {"MP_calcPixelDoubleDynamicLuminance", [](MP_Params& p) { p.p[0][0] = 0.9f, p.p[1][0] = 0.4f; }},
    };
    for (const Case& cs : cases) {
        const Composite& c = composite(cs.key);
        for (int setting = 0; setting < 2; ++setting) {
            SCOPED_TRACE(std::string(cs.key) + (setting ? " other" : " defaults"));
            MP_Params p = defaults(c);
            if (setting)
                cs.other(p);
            const Image chain = byHand(cs.key, src, p);
            MP_Params q = p;
            // The driver must match the hand chain exactly.
            EXPECT_EQ(call(c, src, q), chain);

            // Own layer: multiply at 60 % inside an area.
            p.p[c.layerRow][0] = 3.0f;
            p.p[c.layerRow][1] = 60.0f;
            // The area goes into the key's geometry row, which blendOver prepares the same way.
            putArea(p, c.geometryRow);
            q = p;
            const Image blended = call(c, src, q);
            EXPECT_EQ(blended, blendOver(c, src, chain, p));
            // Outside the area the source stays.
            EXPECT_EQ(std::vector<u16>(px(blended, W, 0, 0), px(blended, W, 0, 0) + 3),
                      std::vector<u16>(px(src, W, 0, 0), px(src, W, 0, 0) + 3));
        }
    }
}

TEST_F(CompositeTest, EveryKeyInPlaceAndAtOneAndSevenWorkersAlike)
{
    const Image src = textured(W, H, 5);
    // Each key runs with and without an area at 60 % opacity. The output must differ from the
    // fill, and 7 workers and an in-place call must equal the one-worker result.
    for (const Composite& c : composites()) {
        for (bool area : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (area ? " with area" : ""));
            MP_Params p = defaults(c);
            if (area) {
                putArea(p, c.geometryRow);
                p.p[c.layerRow][1] = 60.0f;
            }
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            MP_Params q = p;
            const Image one = call(c, src, q);
            EXPECT_NE(one, Image(src.size(), 0x5a5a));
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            q = p;
            EXPECT_EQ(call(c, src, q), one);
            Image in = src;
            q = p;
            // Source and destination on one buffer.
            ASSERT_EQ(c.driver(W, H, in.data(), in.data(), 6, 6, &q), 0);
            EXPECT_EQ(in, one);
        }
    }
}

TEST_F(CompositeTest, FailedAllocationsLeaveTheDestinationAndReportWhereDue)
{
    const Image src = textured(W, H, 9);
    for (const Composite& c : composites()) {
        SCOPED_TRACE(c.key);
        const std::string key = c.key;
        // Each allocation from the first on, until the composite runs through.
        bool firstFailed = false;
        // n names the allocation to fail; the loop ends once a run returns 0, after at most 39
        // tries.
        for (int n = 1; n < 40; ++n) {
            MP_Params p = defaults(c);
            putArea(p, c.geometryRow);  // the buffered path of every key
            // Progress is set to a range of 0.4 from 0.2, so a run that reports the end of its
            // range leaves 0.6.
            MP_CurrentProgressStep = -1;
            MP_CurrentProgressOffset = 0.2f;
            MP_CurrentProgressRange = 0.4f;
            MP_UI_ResetProgress();
            MP_FailAllocationAt(n);
            int rc = 0;
            const Image out = call(c, src, p, W, H, &rc);
            MP_FailAllocationAt(0);
            if (rc == 0)
                break;
            if (n == 1)
                firstFailed = true;
            EXPECT_EQ(rc, -1) << "allocation " << n;
            EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << "allocation " << n;
            // These four keys must report the end of their progress range when their first
            // allocation fails.
            if (n == 1 && (key == "MP_calcPixelPastell" || key == "MP_calcPixelBWcorrection" ||
                           key == "MP_calcPixelToneCalibrate" || key == "MP_calcPixelWeighedBW"))
                EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.6f);
        }
        // Every key except HistogramEqualize must fail at its first allocation.
        EXPECT_TRUE(firstFailed || key == "MP_calcPixelHistogramEqualize");
    }
}

// The first sub-operator fails and writes nothing: the composite ends with its code.
int failingStep(int, int, unsigned short*, unsigned short*, int, int, MP_Params*) { return -7; }

TEST_F(CompositeTest, AFailingFirstStepEndsTheCompositeWithItsCode)
{
    const Image src = textured(W, H, 3);
    for (const Composite& c : composites()) {
        // Keys without a first step are skipped. The swap reaches the composite only if it calls
        // the step through the dispatch table.
        if (!c.firstStep)
            continue;
        SCOPED_TRACE(c.key);
        MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(c.firstStep);
        const MP_KernelDriver real = e->driver;
        e->driver = failingStep;
        MP_Params p = defaults(c);
        int rc = 0;
        const Image out = call(c, src, p, W, H, &rc);
        // Restored before the checks, so a failed expectation cannot leave the failing driver in
        // place for later keys.
        e->driver = real;
        EXPECT_EQ(rc, -7);
        EXPECT_EQ(out, Image(src.size(), 0x5a5a));
    }
}

TEST_F(CompositeTest, TinyPicturesAndNaNRowsRunClean)
{
    for (const Composite& c : composites()) {
        for (bool nan : {false, true}) {
            for (const auto& [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}, {3, 2}}) {
                SCOPED_TRACE(std::string(c.key) + " " + std::to_string(w) + "x" + std::to_string(h) +
                             (nan ? " NaN" : ""));
                const Image src = textured(w, h, 4);
                MP_Params p = defaults(c);
                // All 16 floats of every row except the layer row become NaN; the driver must
                // still return 0 and write the destination.
                if (nan)
                    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
                        if (r != c.layerRow)
                            for (int i = 0; i < 16; ++i)
                                p.p[r][i] = NAN;
                if (std::string(c.key) == "MP_calcPixelToneCalibrate")
                    p.p[5][0] = 1.0f;  // the curve drawing too
                int rc = -1;
                const Image out = call(c, src, p, w, h, &rc);
                EXPECT_EQ(rc, 0);
                EXPECT_NE(out, Image(src.size(), 0x5a5a));
            }
        }
    }
}

TEST_F(CompositeTest, LuminanceWeightsAboveOneStayInTheTables)
{
    // Weights summing to 3 would put a white pixel three times past the last bin.
    const Image white = flat(W, H, 65535, 65535, 65535);
    for (const char* key : {"MP_calcPixelBWcorrection", "MP_calcPixelHistogramEqualize",
                            "MP_calcPixelFlattenLuminance"}) {
        SCOPED_TRACE(key);
        const Composite& c = composite(key);
        MP_Params p = defaults(c);
        // All three weights at 1 sum to 3, yet each driver must keep the white pixel inside its
        // tables.
        p.lumr = p.lumg = p.lumb = 1.0f;
        p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f;  // the flattening's base colour
        call(c, white, p);
        // HistogramEqualize writes its curve back into row 0; with only white pixels, the y values
        // must stay the identity.
        if (std::string(key) == "MP_calcPixelHistogramEqualize")
            for (int i = 0; i < 6; ++i)
                EXPECT_FLOAT_EQ(p.p[0][2 * i + 1], kX[i]);  // the last bin is not counted
    }
}

TEST_F(CompositeTest, WeighedPointsStretchAndStayInTheRecord)
{
    const Composite& c = composite("MP_calcPixelWeighedBW");
    // Four greys around the points 0.45 * 65535 = 29490.75 and 0.55 * 65535 = 36044.25. 29490 lies
    // below the low point and maps to 0, 36045 lies above the high point and maps to 65535, and
    // 32768 lands near the middle.
    const Image src = makeImage(4, 1, [](int x, int, u16* q) {
        const u16 v[4] = {29490, 29491, 32768, 36045};
        q[0] = q[1] = q[2] = v[x];
    });
    MP_Params p = defaults(c);
    p.p[0][0] = 1.0f;
    const Image out = call(c, src, p, 4, 1);
    const int want[4] = {0, 2, 32772, 65535};
    for (int x = 0; x < 4; ++x)
        EXPECT_NEAR(out[3 * x], want[x], 1) << x;
    // The points the driver used stay in the caller's record.
    EXPECT_FLOAT_EQ(p.lummin, 0.45f);
    EXPECT_FLOAT_EQ(p.lummax, 0.55f);

    // Spreizung 0 gives the picture back within the float round trip.
    const Image tex = textured(W, H, 2);
    p = defaults(c);
    p.p[0][0] = 0.0f;
    const Image same = call(c, tex, p);
    for (std::size_t i = 0; i < tex.size(); ++i)
        ASSERT_NEAR(same[i], tex[i], 1) << i;

    // Half strength from the histogram: a flat picture of 30000.
    const Composite& half = composite("MP_calcPixelHalfWeighedBW");
    p = defaults(half);
    // HalfWeighedBW takes its points from the picture: a flat 30000 puts lummin one code below
    // lummax, and the output is 47767.
    const Image flatOut = call(half, flat(W, H, 30000, 30000, 30000), p);
    EXPECT_EQ(flatOut, flat(W, H, 47767, 47767, 47767));
    EXPECT_FLOAT_EQ(p.lummin, 29999.0f / 65535.0f);
    EXPECT_FLOAT_EQ(p.lummax, 30000.0f / 65535.0f);
}

TEST_F(CompositeTest, HistogramEqualizeRewritesTheCallersCurve)
{
    const Composite& c = composite("MP_calcPixelHistogramEqualize");
    const Image tex = textured(W, H, 8);
    const Image pictures[] = {tex, flat(W, H, 0, 0, 0), flat(W, H, 65535, 65535, 65535)};
    for (const Image& src : pictures) {
        for (float s : {0.0f, 1.0f}) {
            MP_Params p = defaults(c);
            p.p[0][0] = s;
            p.p[1][0] = 0.7f;  // truncated to the normal mode
            const Image out = call(c, src, p);
            // Identifies the textured picture by its address; the flat black and white pictures
            // count as nothing.
            const bool counted = &src == &pictures[0];
            if (s == 0.0f || !counted) {
                // Nothing counted or no strength: the identity, no NaN anywhere.
                for (int i = 0; i < 6; ++i) {
                    EXPECT_FLOAT_EQ(p.p[0][2 * i], kX[i]);
                    EXPECT_FLOAT_EQ(p.p[0][2 * i + 1], kX[i]);
                }
                // The gradation's own identity curve (its table is not exact for textured pictures).
                MP_Params rec = p;
                const Image identity = stepOf(MP_calcPixelGradationLagrange, src, rec, false);
                EXPECT_EQ(out, identity);
            } else {
                // With strength on a counted picture, the curve must move off the identity value
                // 0.2.
                EXPECT_NE(p.p[0][3], 0.2f);
            }
            // The mode setting in row 1 is written back as 0.
            EXPECT_EQ(p.p[1][0], 0.0f);
        }
    }
}

TEST_F(CompositeTest, WhiteCorrectionRunsOnlyTheActivePasses)
{
    const Composite& c = composite("MP_calcPixelBWcorrection");
    const Image src = textured(W, H, 6);
    MP_Params p = defaults(c);
    // Every row is at 0.5, so no pass is active and the source comes back exactly.
    p.p[1][0] = 0.5f;
    EXPECT_EQ(call(c, src, p), src);
    // Own layer without a pass: the source over itself.
    p = defaults(c);
    p.p[1][0] = 0.5f;
    p.p[8][1] = 60.0f;
    // Row 9 is the key's geometry row, and row 8, at 60 %, is its layer row.
    putArea(p, 9);
    const Image over = call(c, src, p);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(over[i], src[i], 1) << i;

    // Only "Schwarz": one gradation pass from the source with the shadow curve around the median.
    p = defaults(c);
    p.p[1][0] = 0.5f;
    // Only the Schwarz setting in row 4 differs from 0.5.
    p.p[4][0] = 0.8f;
    std::int32_t bins[16384];
    // The reference median is the first of 16384 bins where the running count reaches half the
    // samples, or 8192 if none does.
    const std::int64_t n = MP_Composite::CountLuminanceSamples(W, H, src.data(), &p, bins);
    int median = 8192;
    std::int64_t cum = 0;
    for (int i = 0; i < 16384; ++i)
        if ((cum += bins[i]) >= n / 2) {
            median = i;
            break;
        }
    // u is the median's offset from the middle in [-1, 1], and F = (1.6 - 1) * 1.1 = 0.66. At
    // median 8192, u = 0, the x points are 0, 0.2, 0.35, 0.5, 0.8 and 1, and the y points add
    // 0.099, 0.066, 0.033 and 0.0132.
    const float u = (median / 16384.0f - 0.5f) * 2.0f, F = (2 * 0.8f - 1) * 1.1f;
    const float x[6] = {0, 0.2f - 0.04f * u, 0.35f - 0.09f * u, 0.5f - 0.12f * u, 0.8f - 0.05f * u, 1};
    const float o[6] = {0, 0.15f, 0.1f, 0.05f, 0.02f, 0};
    float y[6];
    for (int i = 0; i < 6; ++i)
        y[i] = x[i] + o[i] * F;
    MP_Params rec = p;
    // A zeroed record with just that curve and a plain layer row gives the expected single
    // gradation pass.
    std::memset(rec.p, 0, sizeof rec.p);
    curve(rec, 0, x, y);
    normal(rec, 1);
    EXPECT_EQ(call(c, src, p), stepOf(MP_calcPixelGradationLagrange, src, rec, false));
}

TEST_F(CompositeTest, SmallEdgeCasesOfTheLuminanceOperators)
{
    // Dynamic luminance at its middle hands the gradation the identity curve.
    const Image tex = textured(W, H, 12);
    MP_Params p = defaults(composite("MP_calcPixelDynamicLuminance"));
    const Image dyn = call(composite("MP_calcPixelDynamicLuminance"), tex, p);
    MP_Params rec = p;
    // The identity curve with a plain layer row; the dynamic result may differ from it by 2.
    curveY(rec, 0, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1});
    normal(rec, 1), clear(rec, 2);
    const Image identity = stepOf(MP_calcPixelGradationLagrange, tex, rec, false);
    for (std::size_t i = 0; i < tex.size(); ++i)
        ASSERT_NEAR(dyn[i], identity[i], 2) << i;

    // Flattening leaves a hard checkerboard (no flat area) and a flat mid grey exactly.
    const Composite& fl = composite("MP_calcPixelFlattenLuminance");
    const Image board = makeImage(W, H, [](int x, int y, u16* q) { q[0] = q[1] = q[2] = ((x + y) & 1) ? 65535 : 0; });
    p = defaults(fl);
    // The defaults must leave a full-contrast checkerboard and a flat 32768 grey exactly as they
    // are.
    EXPECT_EQ(call(fl, board, p), board);
    const Image grey = flat(W, H, 32768, 32768, 32768);
    p = defaults(fl);
    EXPECT_EQ(call(fl, grey, p), grey);

    // The automatic RGB transform divides its step by its iterations and leaves it so.
    const Composite& rgb = composite("MP_calcPixelAutoRGBTransform");
    // Iterations 0 and 1 split the progress range into 5 and 11 parts. The range stays divided
    // after the call, and the offset ends at 0.1 + 0.5 = 0.6.
    for (const auto& [iterations, parts] : {std::pair{0.0f, 5}, {1.0f, 11}}) {
        p = defaults(rgb);
        p.p[1][0] = iterations;
        MP_CurrentProgressStep = -1;
        MP_CurrentProgressOffset = 0.1f;
        MP_CurrentProgressRange = 0.5f;
        call(rgb, tex, p);
        EXPECT_FLOAT_EQ(MP_CurrentProgressRange, 0.5f / parts);
        EXPECT_NEAR(MP_CurrentProgressOffset, 0.6f, 1e-5f);
    }
}

// Records the rows of a step and runs the real driver.
MP_KernelDriver g_realGradation = nullptr;
std::vector<MP_Params> g_gradationRecords;
int recordGradation(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    // Copies each record handed to the gradation step, then forwards the call to the saved driver.
    g_gradationRecords.push_back(*p);
    return g_realGradation(w, h, s, d, sb, db, p);
}

TEST_F(CompositeTest, PolariserWithoutHighlightsDarkensNothing)
{
    MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry("MP_calcPixelGradationLagrange");
    g_realGradation = e->driver;
    // Every gradation call goes through recordGradation until the driver is restored below.
    e->driver = recordGradation;
    g_gradationRecords.clear();
    const Composite& c = composite("MP_calcPixelPolfilter");
    MP_Params p = defaults(c);
    p.p[1][0] = 0.0f;
    call(c, textured(W, H, 1), p);
    e->driver = g_realGradation;
    // With l = 0 the polariser calls the gradation once, with the identity y values.
    ASSERT_EQ(g_gradationRecords.size(), 1u);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(g_gradationRecords[0].p[0][2 * i + 1], kX[i]) << i;
}

TEST_F(CompositeTest, ToneCalibrateDrawsItsCurvesInsideThePicture)
{
    const Composite& c = composite("MP_calcPixelToneCalibrate");
    const Image src = flat(W, H, 1000, 1000, 1000);
    MP_Params p = defaults(c);
    p.p[5][0] = 1.0f;
    const Image out = call(c, src, p);
    // The luminance curve is drawn last, in grey; the border rows and columns hold dots only
    // where the five-pixel dots reach them.
    int grey = 0;
    // Counts bright pixels with three equal channels, the grey of the drawn luminance curve, on a
    // picture of 1000; more than W must appear.
    for (int i = 0; i < W * H; ++i)
        grey += out[3 * i] > 30000 && out[3 * i] == out[3 * i + 1] && out[3 * i] == out[3 * i + 2];
    EXPECT_GT(grey, W);
    // Pictures of one and two pixels square must get no dots at all.
    for (int size : {1, 2}) {
        MP_Params q = defaults(c);
        q.p[5][0] = 1.0f;
        const Image small = flat(size, size, 1000, 1000, 1000);
        const Image o = call(c, small, q, size, size);
        for (u16 v : o)
            EXPECT_LT(v, 30000);  // no dots
    }
}

TEST_F(CompositeTest, StylesAndKaleidoscopeRunWithTheRealSteps)
{
    const Image src = textured(W, H, 14);
    // Clears the WeighedBW call log, so the check at the end sees only these runs.
    MP_WeighedBWResetCalls();
    for (const char* key : {"MP_calcPixelStyleButtercream", "MP_calcPixelStyleLowKey", "MP_calcPixelKaleidoskop"}) {
        SCOPED_TRACE(key);
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        // Rows 0 to 4 are set to 0.5 and column 1 of rows 4 to 7 to 100; each key runs through the
        // dispatcher and must change the picture.
        for (int r = 0; r < 5; ++r)
            p.p[r][0] = 0.5f;
        for (int r = 4; r < 8; ++r)
            p.p[r][1] = 100.0f;
        int rc = -1;
        const Image out = run(key, src, p, W, H, &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_NE(out, src);
    }
    EXPECT_FALSE(MP_WeighedBWCalls().empty());
}

} // namespace
