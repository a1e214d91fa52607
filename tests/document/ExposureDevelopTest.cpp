// Development, re-exposure, synthetic exposures and reloading. The noise and pre-pass operators
// are replaced by recording drivers (with the CPU forced), so the tests see which run with which
// rows.
#include "document/ConvertFiBitmap.h"
#include "document/Exposure.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/core/OpenCLManager.h"
#include "engine/image/MP_FreeImageTransfer.h"
#include "engine/image/MP_ImageStatistics.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "tests/document/Fixtures.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <cmath>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One recorded kernel call: the kernel name, a copy of the parameter block as passed, and the
// panorama mode in force at that moment, so checks see the state during the call rather than after
// Prepare returns.
struct SCall {
    std::string key;
    MP_Params params;
    int panorama;
};
// Global because the recorders are plain function pointers placed in the dispatch table and cannot
// carry state; SetUp and each case clear it.
std::vector<SCall> g_Calls;

// One instantiation per kernel name, each matching the driver signature; it records the call and
// returns 0 without touching the pixel buffers, so the images stay as loaded.
template <const char *Key>
int recorder(int, int, unsigned short *, unsigned short *, int, int, MP_Params *p)
{
    g_Calls.push_back({Key, *p, MP_UI_GetPanoramaMode()});
    return 0;
}

constexpr char kLumHD[] = "MP_calcPixelDeNoiseLumHD";
constexpr char kMedian[] = "MP_calcPixelDeNoiseMedian";
constexpr char kPrePass[] = "MP_calcPixelCombinedPrePass";
constexpr char kColorSpace[] = "MP_calcPixelColorSpaceConversion";

// Nine row-major values the colour space step must place in parameter row 3 for the Adobe choice;
// kProPhoto is the ProPhoto counterpart, and kToSRGB holds the values expected in row 4.
constexpr float kAdobe[9] = {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f,
                             0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f};
constexpr float kProPhoto[9] = {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f,
                                0.0000857f, 0.0f,       0.0f,       0.8252100f};
constexpr float kToSRGB[9] = {3.133856f, -1.616867f, -0.4906146f, -0.9787684f, 1.916142f,
                              0.033454f, 0.0719453f, -0.2289914f, 1.405243f};

constexpr int W = 64, H = 48;

// A 48-bit bitmap; value 0 gives the picture of Pattern16, otherwise a flat grey of that value.
FIBITMAP *bitmap48(uint16_t flat = 0)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, W, H);
    const std::vector<uint16_t> p = Pattern16(W, H);
    for (int y = 0; y < H; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, H - 1 - y));
        for (int x = 0; x < W; ++x) {
            // Pattern16 is interleaved RGB, three values per pixel.
            const uint16_t *s = &p[(size_t(y) * W + x) * 3];
            line[x].red = flat ? flat : s[0];
            line[x].green = flat ? flat : s[1];
            line[x].blue = flat ? flat : s[2];
        }
    }
    return b;
}

class ExposureDevelopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two workers, a 1920×1080 screen and the start values give every test the same settings;
        // TearDown returns them to program start.
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        MP_SettingsApplyStartValues();
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        g_Calls.clear();
        for (auto [key, driver] : {std::pair{kLumHD, &recorder<kLumHD>}, {kMedian, &recorder<kMedian>},
                                   {kPrePass, &recorder<kPrePass>}, {kColorSpace, &recorder<kColorSpace>}}) {
            // Each original driver is saved before it is replaced so TearDown can put it back; a
            // missing entry stops SetUp.
            MP_KernelDispatchEntry *e = MP_FindKernelDispatchEntry(key);
            ASSERT_NE(e, nullptr) << key;
            saved.push_back({e, e->driver});
            e->driver = driver;
        }
        // Only CameraDisplayAdaptation ticks this box; every other test runs with it cleared.
        windows.raw->m_pRAWjpgprvlumCheckBox->setChecked(false);
    }
    void TearDown() override
    {
        for (auto [e, d] : saved)
            e->driver = d;
        // The OpenCL manager is deleted so the next test starts without one.
        OpenCLManager::deleteInstance();
        MP_SettingsResetToProgramStart();
    }
    // Loads and prepares an exposure of the test picture with the RAW window as the case set it.
    void prepare(CExposure &e, uint16_t flat = 0)
    {
        // The same bitmap goes to Load and then Prepare; -1 gives Prepare no preview luminance.
        FIBITMAP *b = bitmap48(flat);
        ASSERT_TRUE(e.Load(QStringLiteral("Belichtung 1.tif"), b));
        ASSERT_TRUE(e.Prepare(b, -1.0f));
    }
    std::vector<std::string> keys() const
    {
        std::vector<std::string> k;
        for (const SCall &c : g_Calls)
            k.push_back(c.key);
        return k;
    }
    STestWindows windows;
    std::vector<std::pair<MP_KernelDispatchEntry *, MP_KernelDriver>> saved;
};

// Compares exactly, so the row must hold the very constants, not values that are merely close.
bool rowEquals(const MP_Params &p, int row, const float *values, int n)
{
    for (int i = 0; i < n; ++i)
        if (p.p[row][i] != values[i])
            return false;
    return true;
}

} // namespace

TEST_F(ExposureDevelopTest, StepsChosenByTheRawWindow)
{
    struct Case {
        const char *name;
        std::function<void(HDRRAWDevelopmentWindow *)> set;
        std::vector<std::string> keys;
    };
    // Each case names the settings and the kernels Prepare must call, in order. sRGB needs no
    // conversion, hot pixels count only inside the denoise group, and white balance folds the
    // colour space work into the pre-pass.
    const Case cases[] = {
        {"nothing", [](HDRRAWDevelopmentWindow *) {}, {}},
        {"denoise group alone, quality normal", [](HDRRAWDevelopmentWindow *raw) { raw->m_pDenoiseGroupBox->setChecked(true); }, {kPrePass}},
        {"quality high", [](HDRRAWDevelopmentWindow *raw) {
             raw->m_pDenoiseGroupBox->setChecked(true);
             raw->m_pDenoiseQualityButton2->setChecked(true);
         }, {kLumHD}},
        {"quality ultra with hot pixels", [](HDRRAWDevelopmentWindow *raw) {
             raw->m_pDenoiseGroupBox->setChecked(true);
             raw->m_pDenoiseQualityButton3->setChecked(true);
             raw->m_pDenoiseHotPixelCheckBox->setChecked(true);
         }, {kLumHD, kMedian}},
        {"hot pixels without the group", [](HDRRAWDevelopmentWindow *raw) { raw->m_pDenoiseHotPixelCheckBox->setChecked(true); }, {}},
        {"colour space sRGB", [](HDRRAWDevelopmentWindow *raw) { raw->m_pColorspaceGroupBox->setChecked(true);
                                      raw->m_pColorspaceComboBox->setCurrentIndex(0); }, {}},
        {"colour space Adobe", [](HDRRAWDevelopmentWindow *raw) { raw->m_pColorspaceGroupBox->setChecked(true);
                                       raw->m_pColorspaceComboBox->setCurrentIndex(1); }, {kColorSpace}},
        {"colour space ProPhoto", [](HDRRAWDevelopmentWindow *raw) { raw->m_pColorspaceGroupBox->setChecked(true);
                                          raw->m_pColorspaceComboBox->setCurrentIndex(2); }, {kColorSpace}},
        {"colour space with white balance", [](HDRRAWDevelopmentWindow *raw) {
             raw->m_pColorspaceGroupBox->setChecked(true);
             raw->m_pColorspaceComboBox->setCurrentIndex(2);
             raw->m_pWhiteBalanceGroupBox->setChecked(true);
         }, {kPrePass}},
        {"dark areas", [](HDRRAWDevelopmentWindow *raw) { raw->m_pOptimizeGroupBox->setChecked(true);
                               raw->m_pOptimizeDarkGreyCheckBox->setChecked(true); }, {kPrePass}},
        {"optimize group without dark areas", [](HDRRAWDevelopmentWindow *raw) { raw->m_pOptimizeGroupBox->setChecked(true); }, {}},
    };
    for (const Case &c : cases) {
        // A fresh window set per case, so no box ticked by one case carries into the next.
        STestWindows fresh;
        fresh.raw->m_pRAWjpgprvlumCheckBox->setChecked(false);
        c.set(fresh.raw.get());
        g_Calls.clear();
        CExposure e;
        prepare(e);
        EXPECT_EQ(keys(), c.keys) << c.name;
        const int panorama = MP_UI_GetPanoramaMode();
        for (const SCall &call : g_Calls) {
            // Every recorded call runs on the full image in one pass: loop step 1 and preview
            // scaling 1.
            EXPECT_EQ(call.params.loopstep, 1) << c.name;
            EXPECT_EQ(call.params.previewscalingfactor, 1.0f) << c.name;
            // The pre-pass and the median must run with panorama mode 1 while they execute.
            if (call.key == kPrePass || call.key == kMedian) {
                EXPECT_EQ(call.panorama, 1) << c.name << ": panorama mode on for " << call.key;
            }
            // The colour space call carries the source space in row 3, the conversion to sRGB in
            // row 4, and -1 in p[0][0].
            if (call.key == kColorSpace) {
                const float *space = fresh.raw->m_pColorspaceComboBox->currentIndex() == 1 ? kAdobe : kProPhoto;
                EXPECT_TRUE(rowEquals(call.params, 3, space, 9)) << c.name;
                EXPECT_TRUE(rowEquals(call.params, 4, kToSRGB, 9)) << c.name;
                EXPECT_EQ(call.params.p[0][0], -1.0f);
            }
        }
        EXPECT_EQ(MP_UI_GetPanoramaMode(), panorama) << c.name << ": panorama mode restored";
    }
}

TEST_F(ExposureDevelopTest, NoiseStrengths)
{
    HDRRAWDevelopmentWindow *raw = windows.raw.get();
    raw->m_pDenoiseGroupBox->setChecked(true);
    raw->m_pDenoiseDarkCheckBox->setChecked(false);
    raw->m_pDenoiseSlider->setRelativeValue(0.36f);
    // The value read back, not 0.36, is the reference, so any rounding in the slider does not
    // matter.
    const float s = raw->m_pDenoiseSlider->relativeValue();
    {
        CExposure e;
        prepare(e);
        ASSERT_EQ(keys(), std::vector<std::string>{kPrePass});
        // Normal quality runs the pre-pass with chroma strength sqrt(s), about 0.6 if s reads back
        // as 0.36, with p[1][0] at 0 and neutral gains of 1 in row 2.
        EXPECT_FLOAT_EQ(g_Calls[0].params.p[0][0], std::sqrt(s)) << "chroma strength sqrt(s)";
        EXPECT_EQ(g_Calls[0].params.p[1][0], 0.0f);
        const float ones[3] = {1, 1, 1};
        EXPECT_TRUE(rowEquals(g_Calls[0].params, 2, ones, 3));
    }
    raw->m_pDenoiseDarkCheckBox->setChecked(true);
    {
        g_Calls.clear();
        CExposure e;
        prepare(e);
        const float L = MP_GetAverageLuminanceFast(W, H, e.m_pImage);
        const float r = std::sqrt(s);
        // With the dark box on, the strength rises toward 1 as the picture darkens: r = 0.6 and an
        // average luminance of 0.25 give 0.6 + 0.4 × 0.75 = 0.9.
        EXPECT_FLOAT_EQ(g_Calls[0].params.p[0][0], r + (1.0f - r) * (1.0f - L)) << "stronger for dark pictures";
    }
    raw->m_pDenoiseQualityButton2->setChecked(true);
    raw->m_pDenoiseDarkCheckBox->setChecked(false);
    {
        g_Calls.clear();
        CExposure e;
        prepare(e);
        ASSERT_EQ(keys(), std::vector<std::string>{kLumHD});
        const float sigma = MP_EstimateDeNoise(W, H, e.m_pImage, 2);
        // High quality switches to LumHD with strength s^0.1 × sigma^0.75 clamped to [0, 1], where
        // sigma is the noise estimated on the prepared image; s = 0.36 and sigma = 0.01 give about
        // 0.903 × 0.0316 ≈ 0.029.
        const float want = std::fmin(std::fmax(std::pow(s, 0.1f) * std::pow(sigma, 0.75f), 0.0f), 1.0f);
        EXPECT_FLOAT_EQ(g_Calls[0].params.p[0][0], want);
        EXPECT_FLOAT_EQ(g_Calls[0].params.p[1][0], 0.112f);
        EXPECT_EQ(g_Calls[0].params.p[3][1], 100.0f) << "normal layer row";
        EXPECT_EQ(g_Calls[0].params.p[2][2], 0.2f) << "flat spline";
    }
}

// The white-balance temperature is mirrored about the scale's pivot between 1000 and 16500 K.
TEST_F(ExposureDevelopTest, WhiteBalanceTemperature)
{
    HDRRAWDevelopmentWindow *raw = windows.raw.get();
    raw->m_pWhiteBalanceGroupBox->setChecked(true);
    const struct {
        float set, used;
    } cases[] = {{1000.0f, 16500.0f}, {16500.0f, 16500.0f}, {20000.0f, 20000.0f}, {999.0f, 999.0f},
                 {-1.0f, -1.0f}, {6484.7f, 6484.7f}};
    // Each setting must give the pre-pass the gains MP_GetWhiteBalanceGains returns for the used
    // temperature: 1000 K becomes 16500 K, while 16500 K, 6484.7 K and values outside 1000 to
    // 16500 K, including -1, arrive unchanged.
    for (const auto &c : cases) {
        raw->m_fWhiteBalanceTemperature = c.set;
        g_Calls.clear();
        CExposure e;
        prepare(e);
        ASSERT_EQ(keys(), std::vector<std::string>{kPrePass}) << c.set;
        float r = 0, g = 0, b = 0;
        MP_GetWhiteBalanceGains(c.used, W, H, e.m_pImage, &r, &g, &b);
        EXPECT_NEAR(g_Calls[0].params.p[2][0], r, 1e-3f) << c.set;
        EXPECT_NEAR(g_Calls[0].params.p[2][1], g, 1e-3f) << c.set;
        EXPECT_NEAR(g_Calls[0].params.p[2][2], b, 1e-3f) << c.set;
    }
    // The cases tell the temperatures apart on this picture.
    CExposure e;
    prepare(e);
    float r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    MP_GetWhiteBalanceGains(1000.0f, W, H, e.m_pImage, &r1, &g1, &b1);
    MP_GetWhiteBalanceGains(16500.0f, W, H, e.m_pImage, &r2, &g2, &b2);
    EXPECT_GT(std::fabs(r1 - r2) + std::fabs(b1 - b2), 0.01f);
}

TEST_F(ExposureDevelopTest, AlignmentPassLeavesThePreviewUnbuilt)
{
    const uint16_t grey = 4321;
    // The unbuilt pass first: a freed grey preview of the other pass could come back from the
    // allocator holding exactly the grey this test looks for.
    for (const bool align : {true, false}) {
        STestWindows fresh;
        fresh.raw->m_pRAWjpgprvlumCheckBox->setChecked(false);
        // Alignment is the only setting that differs between the two passes.
        fresh.raw->m_pAlignmentGroupBox->setChecked(align);
        fresh.raw->m_pAlignmentZoomCheckBox->setChecked(true);
        CExposure e;
        prepare(e, grey);
        ASSERT_NE(e.m_pPreviewImage, nullptr);
        bool allGrey = true;
        // The recorders leave pixels untouched, so a preview copied from the flat image is all
        // 4321; with an alignment pass the preview must not hold that copy.
        for (int i = 0; i < e.m_iPreviewWidth * e.m_iPreviewHeight * 3; ++i)
            allGrey = allGrey && e.m_pPreviewImage[i] == grey;
        EXPECT_EQ(allGrey, !align) << (align ? "with" : "without") << " an alignment pass";
    }
}

// The camera-display adaptation brings the mean towards the preview's and bakes the change in.
TEST_F(ExposureDevelopTest, CameraDisplayAdaptation)
{
    windows.raw->m_pRAWjpgprvlumCheckBox->setChecked(true);
    // NONE and verbose 1 are set before Prepare, so the checks at the end show Prepare leaves them
    // as they were.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetVerbose(1);
    CExposure plain, adapted, undefined;
    {
        FIBITMAP *b = bitmap48();
        ASSERT_TRUE(plain.Load(QStringLiteral("a.tif"), b));
        ASSERT_TRUE(plain.Prepare(b, -1.0f));
    }
    // The plain run's average luminance plus 0.2 becomes the preview luminance the adapted run is
    // pulled toward.
    const float L = MP_GetAverageLuminance(W, H, plain.m_pImage);
    {
        FIBITMAP *b = bitmap48();
        ASSERT_TRUE(adapted.Load(QStringLiteral("a.tif"), b));
        ASSERT_TRUE(adapted.Prepare(b, L + 0.2f));
    }
    {
        FIBITMAP *b = bitmap48();
        ASSERT_TRUE(undefined.Load(QStringLiteral("a.tif"), b));
        ASSERT_TRUE(undefined.Prepare(b, std::nanf("")));
    }
    EXPECT_GT(adapted.m_fAvgLuminance, plain.m_fAvgLuminance);
    // The change is baked into the pixels, so the exposure value stays at 0.5.
    EXPECT_EQ(adapted.m_fExposureValue, 0.5f);
    // W × H pixels × 3 channels × 2 bytes: NaN must produce the same image as -1.
    EXPECT_EQ(0, std::memcmp(undefined.m_pImage, plain.m_pImage, size_t(W) * H * 6)) << "NaN counts as no preview";
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE) << "forced mode restored";
    EXPECT_EQ(MP_UI_GetVerbose(), 1) << "verbose logging restored";
}

TEST_F(ExposureDevelopTest, ReExposeBrightensAndRecordsTheValue)
{
    CExposure e;
    prepare(e);
    const float before = e.m_fAvgLuminance;
    // ReExpose returns the new average luminance and stores both that and the applied value.
    const float after = e.ReExpose(1.0f);
    EXPECT_GT(after, before);
    EXPECT_EQ(after, e.m_fAvgLuminance);
    EXPECT_EQ(e.m_fExposureValue, 1.0f);
    // Preview and full image moved alike (the preview is a copy at this size).
    EXPECT_EQ(0, std::memcmp(e.m_pPreviewImage, e.m_pImage, size_t(W) * H * 6));
}

TEST_F(ExposureDevelopTest, CreateSynthetic)
{
    struct SPreview {
        // Sets the shared preview mode for one scope and restores the old value on exit, even when
        // an assertion leaves the test early.
        explicit SPreview(bool on) : old(COptions::instance()->m_bPreviewMode) { COptions::instance()->m_bPreviewMode = on; }
        ~SPreview() { COptions::instance()->m_bPreviewMode = old; }
        bool old;
    };
    CExposure source;
    prepare(source);
    for (const bool preview : {true, false}) {
        SPreview mode(preview);
        CExposure dark, neutral;
        ASSERT_TRUE(dark.CreateSynthetic(&source, 0.1f));
        // A negative value falls back to 0.5, and that neutral synthetic must match the source's
        // current average luminance within 0.001.
        ASSERT_TRUE(neutral.CreateSynthetic(&source, -3.0f));
        EXPECT_TRUE(dark.m_bSynthetic);
        EXPECT_EQ(dark.m_bMadeInPreviewMode, preview);
        EXPECT_EQ(neutral.m_fExposureValue, 0.5f) << "a negative value gives 0.5";
        EXPECT_LT(dark.m_fAvgLuminance, neutral.m_fAvgLuminance);
        EXPECT_NEAR(neutral.m_fAvgLuminance, MP_GetAverageLuminanceFast(W, H, source.CurrentImage()), 0.001f);
    }
    // Without a source and without a file: nothing changes.
    CExposure empty;
    // Set to 0.7 first, so the check below proves a failed call touches nothing.
    empty.m_fExposureValue = 0.7f;
    EXPECT_FALSE(empty.CreateSynthetic(nullptr, 0.2f));
    EXPECT_EQ(empty.m_fExposureValue, 0.7f);
    EXPECT_FALSE(empty.m_bSynthetic);
    EXPECT_EQ(empty.m_pImage, nullptr);
}

TEST_F(ExposureDevelopTest, ReloadKeepsPixelsWhenTheFileChangedSize)
{
    // Large enough that the loader's scaling keeps the size (its smaller side stays above 120).
    const int W = 200, H = 150;
    CTestFolder folder;
    const QString path = folder.Path(QStringLiteral("Bild Ä.tif"));
    ASSERT_TRUE(Fixture::WriteTiffRGB(path, W, H, 16, Pattern16(W, H), Fixture::SExifData()));
    CExposure e;
    {
        FIBITMAP *b = IShellServices::LoadImageToFiBitmap(path, nullptr, false);
        ASSERT_TRUE(e.Load(path, b));
        ASSERT_TRUE(e.Prepare(b, -1.0f));
    }
    // ReExpose and a set flag give Reload something to reset: it returns the value to 0.5 and
    // clears m_bExifRead.
    e.ReExpose(0.9f);
    e.m_bExifRead = true;
    ASSERT_TRUE(e.Reload());
    EXPECT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_FALSE(e.m_bExifRead);
    // The pixels after a good reload are the reference for the failing reloads below.
    const std::vector<uint16_t> reloaded(e.m_pImage, e.m_pImage + size_t(W) * H * 3);

    // Two columns wider: Reload fails and leaves the pixels as they were, and so does the deleted
    // file after it.
    ASSERT_TRUE(Fixture::WriteTiffRGB(path, W + 2, H, 16, Pattern16(W + 2, H), Fixture::SExifData()));
    EXPECT_FALSE(e.Reload());
    EXPECT_EQ(std::vector<uint16_t>(e.m_pImage, e.m_pImage + size_t(W) * H * 3), reloaded);
    QFile::remove(path);
    EXPECT_FALSE(e.Reload());
    EXPECT_EQ(std::vector<uint16_t>(e.m_pImage, e.m_pImage + size_t(W) * H * 3), reloaded);
}

TEST_F(ExposureDevelopTest, BatchDevelopKeepsTheBitmapAndFillsThePreview)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, 200, 150);
    // Every byte is 0x40, so each 16-bit channel reads 0x4040, the value the preview must show.
    std::memset(FreeImage_GetBits(b), 0x40, size_t(FreeImage_GetPitch(b)) * 150);
    // The same bitmap serves both modes and is freed by the test, so the batch exposure must leave
    // it usable.
    for (const bool preview : {true, false}) {
        const bool old = COptions::instance()->m_bPreviewMode;
        COptions::instance()->m_bPreviewMode = preview;
        CExposureBatch e;
        ASSERT_TRUE(e.Load(QStringLiteral("x.tif"), b));
        FIBITMAP *keep = b;
        ASSERT_TRUE(e.Prepare(b, -1.0f));
        EXPECT_EQ(b, keep);
        // In preview mode the batch exposure keeps no full image.
        EXPECT_EQ(e.m_pImage == nullptr, preview);
        ASSERT_NE(e.m_pPreviewImage, nullptr);
        EXPECT_EQ(e.m_pPreviewImage[0], 0x4040) << "preview made in either mode";
        COptions::instance()->m_bPreviewMode = old;
    }
    FreeImage_Unload(b);
    CExposureBatch small;
    SBitmap tiny(FreeImage_AllocateT(FIT_RGB16, 100, 150));
    ASSERT_TRUE(small.Load(QStringLiteral("y.tif"), tiny.p));
    // 100 pixels is below the 120-pixel minimum width, so Prepare refuses.
    EXPECT_FALSE(small.Prepare(tiny.p, -1.0f)) << "narrower than 120 pixels";
}
