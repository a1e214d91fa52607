// The RAW adjustment chain seen through recording drivers swapped into the dispatcher: which
// operators run, in which order, with which rows and progress, and what reaches the buffer.
#include "document/SRawModuleData.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/OpenCLManager.h"
#include "tests/document/SeriesFixture.h"

#include <algorithm>
#include <array>
#include <functional>
#include <future>
#include <cmath>
#include <string>
#include <thread>
#include <utility>

using namespace seriestest;
using R = SRawModuleData;

namespace {

const char *const kKeys[] = {"MP_calcPixelDeNoiseColor",       "MP_calcPixelDeNoiseLumHD",
                             "MP_calcPixelColorClouds",        "MP_calcPixelDeNoiseBanding",
                             "MP_calcPixelLocalContrast",      "MP_calcPixelDeNoiseMedian",
                             "MP_calcPixelColorTemperature",   "MP_calcPixelWhitebalance",
                             "MP_calcPixelChromaticZoom",      "MP_calcPixelChromaticAberration",
                             "MP_calcPixelColorBalance",       "MP_calcPixelBWcorrection",
                             "MP_calcPixelExposureValue",      "MP_calcPixelWeighedBW",
                             "MP_calcPixelBasicTools",         "MP_calcPixelDynamicLuminance",
                             "MP_calcPixelLightShadow",        "MP_calcPixelSoftContrast",
                             "MP_calcPixelBalanceShadowLight", "MP_calcPixelmanualbwpoint",
                             "MP_calcPixelSoftDetail",         "MP_calcPixelColorFilter",
                             "MP_calcPixelColorVibrance",      "MP_calcPixelColorIntensity",
                             "MP_calcPixelGammaColor",         "MP_calcPixelHSL",
                             "MP_calcPixelColorPalette",       "MP_calcPixelColorLightShadow",
                             "MP_calcPixelPastell",            "MP_calcPixelBleachBypass",
                             "MP_calcPixelVignette",           "MP_calcPixelRAWGeometry",
                             "MP_calcPixelHDLumSharpen",       "MP_calcPixelReExposePicture"};
constexpr int kKeyCount = int(sizeof(kKeys) / sizeof(kKeys[0]));

// One recorded operator call: a copy of its parameters, the global progress step, offset and range
// at the moment of the call, and the first source sample, which shows what data the step was
// given.
struct SCall {
    std::string key;
    std::unique_ptr<MP_Params> params;
    int step;
    float offset, range;
    uint16_t firstSource;
};

// Shared by every recorder and cleared in SetUp, so each test sees only its own calls, in chain
// order.
std::vector<SCall> g_Calls;
// Runs inside a recorded driver (on the chain's thread), with the key and the buffers.
std::function<void(const std::string &, int, int, unsigned short *, unsigned short *)> g_Inside;

// The parameters are copied because the chain passes the same MP_Params from step to step, and
// rows written earlier are still there later. Copying src to dst, 6 bytes per pixel for three
// 16-bit channels, makes each recorded step an identity unless g_Inside then writes into dst.
template <int I>
int recorder(int w, int h, unsigned short *src, unsigned short *dst, int, int, MP_Params *p)
{
    auto copy = std::make_unique<MP_Params>(*p);
    g_Calls.push_back({kKeys[I], std::move(copy), MP_CurrentProgressStep, MP_CurrentProgressOffset,
                       MP_CurrentProgressRange, src[0]});
    if (src != dst)
        std::memcpy(dst, src, size_t(w) * h * 6);
    if (g_Inside)
        g_Inside(kKeys[I], w, h, src, dst);
    return 0;
}

// Expands 0 to kKeyCount - 1 into one function pointer per key: recorder<0>, recorder<1> and so
// on.
template <int... I>
constexpr std::array<MP_KernelDriver, sizeof...(I)> makeRecorders(std::integer_sequence<int, I...>)
{
    return {&recorder<I>...};
}
const auto kRecorders = makeRecorders(std::make_integer_sequence<int, kKeyCount>());

// Settings at which no step of the chain runs.
R Neutral()
{
    // Every value starts at 0.5; the listed ones are then set to 0, the colour filters to 0, and a
    // few to their own neutral points. With these settings no recorded step runs.
    R d;
    for (int i = 0; i < R::eVALUE_COUNT; ++i)
        d.SetValue(R::EValueFloat(i), 0.5f);
    for (R::EValueFloat e :
         {R::eDENOISE_NOISE, R::eDENOISE_COLOR, R::eDENOISE_COLORCLOUDS, R::eDENOISE_BANDING, R::eDENOISE_SMOOTH,
          R::eDENOISE_HOTPIXEL, R::eDENOISE_SHARPEN, R::eEXPOSE_BRILLIANCE, R::eEXPOSE_BALANCE_SHADOWS,
          R::eEXPOSE_BALANCE_LIGHTS, R::eEXPOSE_BLACKPOINT, R::eCOLOR_ABERRATION, R::eCOLOR_PASTELL,
          R::eCOLOR_BLEACHBYPASS, R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN, R::eCOLOR_GAMMA_BLUE, R::eFX_FOG,
          R::eFX_HIGHLIGHTS, R::eFX_VEILINGGLARE, R::eFX_POLFILTER, R::eFX_GAUSS_BLUR, R::eFX_AURA, R::eFX_SEPIA,
          R::eFX_GRAIN, R::eFX_FRACTALGRAIN})
        d.SetValue(e, 0.0f);
    for (int e = R::eCOLORFILTER_RED; e <= R::eCOLORFILTER_PURPLE; ++e)
        d.SetValue(R::EValueFloat(e), 0.0f);
    d.SetValue(R::eEXPOSE_WHITEPOINT, 1.0f);
    // The same value as the test case named "temperature at 5700 K", which runs nothing.
    d.SetValue(R::eWHITEBALANCE_TEMPERATURE, 0.3481481f);
    d.SetValue(R::eDETAIL_CLARITY, 0.25f);
    d.SetValue(R::eDETAIL_MICRODETAIL, 0.25f);
    return d;
}

class SeriesRawAdjustTest : public SeriesTest {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        // CPU mode is forced so that the chain calls the driver entries replaced below.
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        g_Calls.clear();
        g_Inside = nullptr;
        for (int i = 0; i < kKeyCount; ++i) {
            MP_KernelDispatchEntry *e = MP_FindKernelDispatchEntry(kKeys[i]);
            ASSERT_NE(e, nullptr) << kKeys[i];
            // Each original entry is saved in key order, so TearDown can restore it by index.
            saved.push_back(*e);
            e->driver = kRecorders[size_t(i)];
            // The lead variant is cleared, so the recorder is the only driver left on the entry.
            e->driverWithLead = nullptr;
        }
        Fill(series, {0.4f});
    }
    void TearDown() override
    {
        for (int i = 0; i < int(saved.size()); ++i)
            *MP_FindKernelDispatchEntry(kKeys[i]) = saved[size_t(i)];
        g_Inside = nullptr;
        // Resets the allocation failure that the brilliance test injects.
        MP_FailAllocationAt(0);
        // One test creates the OpenCL manager through getInstance, so it is deleted here and the
        // next test does not inherit it.
        OpenCLManager::deleteInstance();
        SeriesTest::TearDown();
    }
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> k;
        for (const SCall &c : g_Calls)
            k.push_back(c.key);
        return k;
    }
    // The chain on a 64 x 48 buffer of the series' full size.
    void Run(const R &d, uint16_t *src, uint16_t *dst, int step = 22, float offset = 0.0f, float range = 1.0f,
             float divisor = 1.0f)
    {
        // By default the chain runs at progress step 22 and fills the whole range from 0 to 1,
        // with a divisor of 1.
        series.CalcRAWAdjustOnBuffer(d, 64, 48, src, dst, step, offset, range, divisor);
    }
    CExposureSeries series;
    std::vector<MP_KernelDispatchEntry> saved;
};

// 64 * 48 pixels * 6 bytes = 18432 bytes.
size_t Bytes() { return size_t(64) * 48 * 6; }

TEST_F(SeriesRawAdjustTest, NeutralSettingsRunNothingAndCopyExactly)
{
    std::unique_ptr<uint16_t, decltype(&std::free)> src(PatternPlane(64, 48, 3), &std::free);
    std::unique_ptr<uint16_t, decltype(&std::free)> keep(PatternPlane(64, 48, 3), &std::free);
    std::vector<uint16_t> dst(64 * 48 * 3, 7);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetVerbose(1);
    R d = Neutral();
    // The panorama flag in the settings changes global modes only while the chain runs; afterwards
    // panorama and verbose mode are back as they were.
    d.SetBool(R::ePANORAMA_MODE, true);
    Run(d, src.get(), dst.data());
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(0, std::memcmp(dst.data(), src.get(), Bytes()));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << "restored";
    EXPECT_EQ(MP_UI_GetVerbose(), 1) << "restored";
    // Even with no step run, progress ends at 1.0.
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
    // In place, with neutral settings, the buffer is left exactly as it was.
    Run(d, src.get(), src.get());
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(0, std::memcmp(keep.get(), src.get(), Bytes()));
    // Missing buffers end the call at once.
    Run(d, nullptr, dst.data());
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(SeriesRawAdjustTest, StepsRunWhenTheirValuesAreSet)
{
    struct SCase {
        const char *name;
        std::function<void(R &)> set;
        std::vector<std::string> keys;
    };
    // Each case starts from Neutral and changes one thing; the expected list is the exact key
    // sequence. It shows thresholds (hue at 0.5009 runs nothing, rotate at 0.5002 runs geometry,
    // zoom at 0.5002 does not), that noise runs its operator twice, and that the "order" case runs
    // in the chain's fixed order, not in the order the values were set.
    const std::vector<SCase> cases = {
        {"temperature at 5700 K", [](R &d) { d.SetValue(R::eWHITEBALANCE_TEMPERATURE, 0.3481481f); }, {}},
        {"temperature 0.35", [](R &d) { d.SetValue(R::eWHITEBALANCE_TEMPERATURE, 0.35f); },
         {"MP_calcPixelColorTemperature"}},
        {"equal white balance",
         [](R &d) {
             d.SetValue(R::eWHITEBALANCE_RED, 0.8f);
             d.SetValue(R::eWHITEBALANCE_GREEN, 0.8f);
             d.SetValue(R::eWHITEBALANCE_BLUE, 0.8f);
         },
         {}},
        {"blue differs", [](R &d) { d.SetValue(R::eWHITEBALANCE_BLUE, 0.7f); }, {"MP_calcPixelWhitebalance"}},
        {"noise runs twice", [](R &d) { d.SetValue(R::eDENOISE_NOISE, 0.3f); },
         {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"}},
        {"only grain", [](R &d) { d.SetValue(R::eFX_GRAIN, 0.6f); }, {}},
        {"below the threshold", [](R &d) { d.SetValue(R::eCOLOR_HUE, 0.5009f); }, {}},
        {"rotate just moved", [](R &d) { d.SetValue(R::eDISTORTION_ROTATE, 0.5002f); }, {"MP_calcPixelRAWGeometry"}},
        {"zoom just moved", [](R &d) { d.SetValue(R::eDISTORTION_ZOOM, 0.5002f); }, {}},
        {"order",
         [](R &d) {
             d.SetValue(R::eDENOISE_SHARPEN, 0.4f);
             d.SetValue(R::eCOLORFILTER_PURPLE, 0.4f);
             d.SetValue(R::eCOLORFILTER_RED, 0.4f);
             d.SetValue(R::eDETAIL_CLARITY, 0.5f);
             d.SetValue(R::eEXPOSE_WHITEPOINT, 0.9f);
             d.SetValue(R::eDENOISE_COLOR, 0.2f);
         },
         {"MP_calcPixelDeNoiseColor", "MP_calcPixelmanualbwpoint", "MP_calcPixelLocalContrast",
          "MP_calcPixelColorFilter", "MP_calcPixelColorFilter", "MP_calcPixelHDLumSharpen"}},
    };
    std::unique_ptr<uint16_t, decltype(&std::free)> buf(PatternPlane(64, 48, 3), &std::free);
    for (const SCase &c : cases) {
        g_Calls.clear();
        R d = Neutral();
        c.set(d);
        Run(d, buf.get(), buf.get());
        EXPECT_EQ(Keys(), c.keys) << c.name;
    }
    R d = Neutral();
    d.SetValue(R::eDISTORTION_ROTATE, 0.5002f);
    // Geometry is needed after a small rotation or a vertical shift, but not with neutral
    // settings.
    EXPECT_TRUE(series.NeedsRAWGeometry(d));
    d = Neutral();
    d.SetValue(R::eDISTORTION_SCROLLV, 0.502f);
    EXPECT_TRUE(series.NeedsRAWGeometry(d));
    EXPECT_FALSE(series.NeedsRAWGeometry(Neutral()));
}

TEST_F(SeriesRawAdjustTest, RowsOfTheSteps)
{
    std::unique_ptr<uint16_t, decltype(&std::free)> buf(PatternPlane(64, 48, 3), &std::free);
    R d = Neutral();
    d.SetValue(R::eDETAIL_CLARITY, 0.2f);
    d.SetValue(R::eDETAIL_CLARITY_SHADOWS, 0.9f);
    d.SetValue(R::eDETAIL_CLARITY_MIDTONES, 0.4f);
    d.SetValue(R::eDETAIL_MICRODETAIL, 0.75f);
    d.SetValue(R::eEXPOSE_DYN_BRIGHTNESS, 0.25f);
    d.SetValue(R::eDISTORTION_TRAPEZH, 0.3f);
    d.SetBool(R::eDISTORTION_AUTOFIT, true);
    for (int k = 0; k < 8; ++k)
        d.SetValue(R::EValueFloat(R::ePALETTE_RED + k), 0.1f * float(k + 1));
    d.SetValue(R::eCOLOR_LIGHTS, 0.7f);
    d.SetValue(R::eDISTORTION_VIGNETTE, 0.0f);
    Run(d, buf.get(), buf.get());
    ASSERT_EQ(Keys(), (std::vector<std::string>{"MP_calcPixelDynamicLuminance", "MP_calcPixelLocalContrast",
                                                "MP_calcPixelLocalContrast", "MP_calcPixelColorPalette",
                                                "MP_calcPixelColorLightShadow", "MP_calcPixelVignette",
                                                "MP_calcPixelRAWGeometry"}));
    const MP_Params &dyn = *g_Calls[0].params;
    // Dynamic brightness 0.25 is 0.25 away from 0.5, which gives an opacity of 50.
    EXPECT_FLOAT_EQ(dyn.p[2][1], 50.0f) << "opacity from the distance to 0.5";
    // Local contrast runs twice: first for clarity, then for microdetail.
    const MP_Params &clarity = *g_Calls[1].params;
    EXPECT_FLOAT_EQ(clarity.p[0][0], 1.0f);
    EXPECT_FLOAT_EQ(clarity.p[1][0], 0.2f);
    EXPECT_FLOAT_EQ(clarity.p[2][1], 0.9f);                   // S
    // With S = 0.9 and M = 0.4, S + M / 4 = 1.0, which is also the clamp; the next row gives 0.9 /
    // 4 + 0.4 = 0.625.
    EXPECT_FLOAT_EQ(clarity.p[2][3], 1.0f);                   // S + M / 4 clamped
    EXPECT_FLOAT_EQ(clarity.p[2][5], 0.9f / 4.0f + 0.4f);     // S / 4 + M
    EXPECT_FLOAT_EQ(clarity.p[2][8], 0.8f);
    EXPECT_FLOAT_EQ(clarity.p[3][1], 100.0f);
    EXPECT_FLOAT_EQ(clarity.previewscalingfactor, 1.0f);
    const MP_Params &micro = *g_Calls[2].params;
    EXPECT_FLOAT_EQ(micro.p[0][0], 0.1f);
    EXPECT_FLOAT_EQ(micro.p[1][0], 1.0f);
    // Rows an operator does not write keep what earlier steps left: the palette's values and layer.
    const MP_Params &colourLights = *g_Calls[4].params;
    EXPECT_FLOAT_EQ(colourLights.p[0][0], 0.7f);
    EXPECT_FLOAT_EQ(colourLights.p[7][0], 0.8f);
    EXPECT_FLOAT_EQ(colourLights.p[8][1], 100.0f);
    const MP_Params &vignette = *g_Calls[5].params;
    EXPECT_FLOAT_EQ(vignette.p[0][0], 0.15f);
    EXPECT_FLOAT_EQ(vignette.p[4][3], 1.0f);
    const MP_Params &geometry = *g_Calls[6].params;
    // Autofit is set, so geometry's p[8][0] is 1.
    EXPECT_FLOAT_EQ(geometry.p[8][0], 1.0f);
    EXPECT_FLOAT_EQ(geometry.p[4][0], 0.0f);
    EXPECT_FLOAT_EQ(geometry.p[9][0], 0.7f);
    EXPECT_FLOAT_EQ(geometry.p[9][1], 0.5f);
}

TEST_F(SeriesRawAdjustTest, ProgressFollowsTheWeights)
{
    std::unique_ptr<uint16_t, decltype(&std::free)> buf(PatternPlane(64, 48, 3), &std::free);
    R d = Neutral();
    d.SetValue(R::eWHITEBALANCE_TEMPERATURE, 0.35f); // 24.7
    d.SetValue(R::eEXPOSE_WHITEPOINT, 0.9f);         // 9.4
    // Grain adds to the total weight but runs no recorded operator, so it widens the denominator
    // without taking a slot of its own.
    d.SetValue(R::eFX_GRAIN, 0.5f);                  // 41.9, never run
    Run(d, buf.get(), buf.get(), 22, 0.25f, 0.5f, 2.0f);
    ASSERT_EQ(g_Calls.size(), 2u);
    // T = 0.001 + 24.7 + 9.4 + 41.9 = 76.001. The first step gets 24.7 / T * 0.5, about 0.1625,
    // and the second starts at 0.25 + (24.7 / T) / 2, about 0.4125; here the range of 0.5 and the
    // divisor of 2 give the same factor.
    const float T = 0.001f + 24.7f + 9.4f + 41.9f;
    EXPECT_EQ(g_Calls[0].step, 22);
    EXPECT_NEAR(g_Calls[0].offset, 0.25f, 1e-6f);
    EXPECT_NEAR(g_Calls[0].range, 24.7f / T * 0.5f, 1e-6f);
    EXPECT_NEAR(g_Calls[1].offset, 0.25f + (24.7f / T) / 2.0f, 1e-6f);
    EXPECT_NEAR(g_Calls[1].range, 9.4f / T * 0.5f, 1e-6f);
}

TEST_F(SeriesRawAdjustTest, DamagedProfileValuesGiveNoNaN)
{
    std::unique_ptr<uint16_t, decltype(&std::free)> buf(PatternPlane(64, 48, 3), &std::free);
    R d = Neutral();
    *d.GetValueAddress(R::eEXPOSE_BRILLIANCE) = -4.0f;
    *d.GetValueAddress(R::eDENOISE_QUALITY) = std::nanf("");
    *d.GetValueAddress(R::eDENOISE_SHARPEN) = 9.0f;
    *d.GetValueAddress(R::eDENOISE_NOISE) = std::nanf("");
    *d.GetValueAddress(R::eWHITEBALANCE_TEMPERATURE) = -1.0f;
    Run(d, buf.get(), buf.get(), 22, 0.0f, 1.0f, 1.0f);
    ASSERT_EQ(Keys(), (std::vector<std::string>{"MP_calcPixelColorTemperature", "MP_calcPixelHDLumSharpen"}));
    for (const SCall &c : g_Calls) {
        EXPECT_TRUE(std::isfinite(c.offset) && c.offset >= 0.0f);
        EXPECT_TRUE(std::isfinite(c.range) && c.range > 0.0f);
        for (int r = 0; r < 4; ++r)
            EXPECT_TRUE(std::isfinite(c.params->p[r][0])) << c.key << " row " << r;
    }
    // Sharpening set to 9 comes out as 1.0, and its second row as 0.001, instead of NaN.
    EXPECT_FLOAT_EQ(g_Calls[1].params->p[0][0], 1.0f);
    EXPECT_FLOAT_EQ(g_Calls[1].params->p[1][0], 0.001f);
}

TEST_F(SeriesRawAdjustTest, BrillianceMixesWithTheCopyTakenBefore)
{
    std::vector<uint16_t> buf(64 * 48 * 3, 10000);
    // Stands in for the operator's result: every dst sample becomes 50000 while the source holds
    // 10000.
    g_Inside = [](const std::string &key, int w, int h, unsigned short *, unsigned short *dst) {
        if (key == "MP_calcPixelWeighedBW")
            std::fill_n(dst, size_t(w) * h * 3, uint16_t(50000));
    };
    R d = Neutral();
    d.SetValue(R::eEXPOSE_BRILLIANCE, 0.25f);
    Run(d, buf.data(), buf.data());
    ASSERT_EQ(Keys(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
    const float L = 10000.0f / 65535.0f;
    // L = 10000 / 65535, about 0.1526, so the strength is L^1.5 * 0.25, about 0.0149.
    EXPECT_NEAR(g_Calls[0].params->p[0][0], std::pow(L, 1.5f) * 0.25f, 2e-3f);
    // J = 8192: halfway.
    EXPECT_EQ(buf[0], (10000u * 8192u + 50000u * 8192u) >> 14);
    EXPECT_EQ(buf.back(), buf[0]);

    // Without the copy the step's result stays unmixed.
    std::fill(buf.begin(), buf.end(), uint16_t(10000));
    // Failing the first allocation prevents the copy, so the step's 50000 is kept without mixing.
    MP_FailAllocationAt(1);
    Run(d, buf.data(), buf.data());
    EXPECT_EQ(buf[0], 50000);
}

TEST_F(SeriesRawAdjustTest, OtherThreadsAreRefusedWhileTheChainHoldsTheEngine)
{
    std::unique_ptr<uint16_t, decltype(&std::free)> buf(PatternPlane(64, 48, 3), &std::free);
    std::vector<int> otherResults;
    std::vector<bool> otherHold;
    // From inside each recorded step a second thread tries the engine; it must get MP_ENGINEBUSY
    // and no hold. The thread is joined before the step returns, so the chain is still holding the
    // engine.
    g_Inside = [&](const std::string &key, int, int, unsigned short *, unsigned short *) {
        if (key == "MP_calcPixelReExposePicture")
            return;
        std::thread other([&] {
            std::vector<uint16_t> img(8 * 8 * 3, 1000);
            MP_Params p{};
            p.p[1][0] = 0.7f;
            otherResults.push_back(OpenCLManager::getInstance()->executeKernel(
                "MP_calcPixelExposureValue", 8, 8, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true));
            const bool held = MP_TakeEngineHold();
            otherHold.push_back(held);
            if (held)
                MP_ReleaseEngineHold();
        });
        other.join();
    };
    R d = Neutral();
    d.SetValue(R::eEXPOSE_EV, 0.7f);
    d.SetValue(R::eCOLOR_HUE, 0.6f);
    d.SetValue(R::eDENOISE_SHARPEN, 0.3f);
    Run(d, buf.get(), buf.get());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"MP_calcPixelExposureValue", "MP_calcPixelHSL",
                                                "MP_calcPixelHDLumSharpen"}));
    // There is one refusal for each of the three recorded steps.
    EXPECT_EQ(otherResults, (std::vector<int>{MP_ENGINEBUSY, MP_ENGINEBUSY, MP_ENGINEBUSY}));
    EXPECT_EQ(otherHold, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(MP_IsEngineBusy()) << "hold given back";

    // A chain started while another thread holds the engine applies nothing.
    g_Inside = nullptr;
    g_Calls.clear();
    // The holder takes the engine and signals taken; it keeps the hold until the main thread has
    // run the chain and set finished.
    std::promise<void> taken, finished;
    std::thread holder([&] {
        const bool held = MP_TakeEngineHold();
        EXPECT_TRUE(held);
        taken.set_value();
        finished.get_future().wait();
        if (held)
            MP_ReleaseEngineHold();
    });
    taken.get_future().wait();
    Run(d, buf.get(), buf.get());
    finished.set_value();
    holder.join();
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(SeriesRawAdjustTest, RAWAdjustDevelopsRealExposuresAndMakesSyntheticOnesAgain)
{
    HDRProgressThread channel(10, 0);
    QStringList titles;
    // With DirectConnection the lambda runs in the thread that emits the signal, so titles are
    // collected without an event loop.
    QObject::connect(&channel, &HDRProgressThread::updateWindowTitle, &channel,
                     [&](const QString &t) { titles << t; }, Qt::DirectConnection);
    // One real exposure (from the fixture) and two synthetic ones made from it.
    CExposure *real = series.m_Exposures[0];
    series.m_pSyntheticSource = real;
    // The two added exposures are marked synthetic; their recorded source must come from the real
    // exposure after it was adjusted.
    Fill(series, {0.2f, 0.7f});
    series.m_Exposures[1]->m_bSynthetic = true;
    series.m_Exposures[2]->m_bSynthetic = true;
    // Stands in for the EV step: the whole image becomes 20000, so every later use of the adjusted
    // data can be seen in the results.
    g_Inside = [](const std::string &key, int w, int h, unsigned short *, unsigned short *dst) {
        if (key == "MP_calcPixelExposureValue")
            std::fill_n(dst, size_t(w) * h * 3, uint16_t(20000));
    };
    R d = Neutral();
    d.SetValue(R::eEXPOSE_EV, 0.7f);
    series.RAWAdjust(d);
    ASSERT_EQ(Keys(), (std::vector<std::string>{"MP_calcPixelExposureValue", "MP_calcPixelReExposePicture",
                                                "MP_calcPixelReExposePicture"}));
    // The real exposure is developed at progress step 22; after that, each of the two synthetic
    // exposures is remade once.
    EXPECT_EQ(g_Calls[0].step, 22);
    EXPECT_EQ(real->m_pImage[0], 20000);
    EXPECT_EQ(real->m_pPreviewImage[5], 20000) << "preview resampled from the adjusted image";
    EXPECT_EQ(g_Calls[1].firstSource, 20000) << "synthetic exposures made from the adjusted one";
    EXPECT_EQ(g_Calls[2].firstSource, 20000);
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_TRUE(titles.contains(QStringLiteral("RAW-Entwicklung 1/1")));
}


TEST_F(SeriesRawAdjustTest, AberrationStepRemovesAFringeWithTheRealDriver)
{
    // The real driver back at the aberration step; a grey step edge with a magenta fringe. Its
    // radial weights come from the exponential table of engine start-up.
    MP_FillScalarTables();
    for (int i = 0; i < kKeyCount; ++i)
        if (std::string(kKeys[i]) == "MP_calcPixelChromaticAberration")
            *MP_FindKernelDispatchEntry(kKeys[i]) = saved[size_t(i)];
    std::vector<uint16_t> img(64 * 48 * 3);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            uint16_t *q = &img[3 * (size_t(y) * 64 + x)];
            // The left half is 12000 and the right half 52000; columns 30 and 31 carry a fringe
            // with red and blue at 40000 and green at 8000, a chroma of 32000.
            q[0] = q[1] = q[2] = x < 32 ? 12000 : 52000;
            if (x == 30 || x == 31) {
                q[0] = q[2] = 40000;
                q[1] = 8000;
            }
        }
    R d = Neutral();
    d.SetValue(R::eCOLOR_ABERRATION, 1.0f);
    std::vector<uint16_t> before = img;
    Run(d, img.data(), img.data());
    // With the aberration driver no longer recorded, no recorded step runs.
    ASSERT_EQ(Keys(), std::vector<std::string>{}) << "no recorded step runs";
    auto chroma = [](const uint16_t *q) { return std::max({q[0], q[1], q[2]}) - std::min({q[0], q[1], q[2]}); };
    for (int x : {30, 31})
        EXPECT_LE(chroma(&img[3 * (24 * 64 + x)]), chroma(&before[3 * (24 * 64 + x)]) / 2) << x;
    EXPECT_EQ(img[3 * (24 * 64 + 5)], 12000);
}

} // namespace
