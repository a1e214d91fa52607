// The chain executor, driven through its engine seam: which runs it makes, in which order, with
// which rows, progress and transfer flags.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingChain.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"

#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One engine run as the hook saw it: kernel, step, progress window, transfer flags, a copy of
// every parameter row and the luminance range, and the panorama and force modes at the moment of
// the call. sourceIsImage is true when the run works in place.
struct SRecorded {
    std::string kernel;
    int step;
    float offset, range;
    bool upload, download;
    float rows[MP_MAX_PARAMETER][4];
    float lummin, lummax;
    int panorama;
    int forceMode;
    bool sourceIsImage;
};

// Each inner list becomes one row, with its values filled from column 0 upward. An empty list adds
// a row with nothing set. The id is derived from the kernel name.
SPPOperator makeOperator(const char *kernel, std::initializer_list<std::initializer_list<float>> rows,
                         bool active = true)
{
    SPPOperator op;
    op.Kernel = QString::fromLatin1(kernel);
    op.uiID = PPOperatorId(op.Kernel);
    op.Name = op.Kernel;
    op.bActive = active;
    for (const auto &values : rows) {
        SPPParameter p;
        int i = 0;
        for (float v : values)
            p.fValues[i++] = v;
        op.Parameters.append(p);
    }
    return op;
}

// Sample i is (i × 397) mod 65536, so the three channels of a pixel differ. For example, pixel 0
// is (0, 397, 794), which lets the LUT test tell red from blue.
std::vector<std::uint16_t> picture(int w, int h)
{
    std::vector<std::uint16_t> out(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::uint16_t((i * 397) % 65536);
    return out;
}

// The fixture saves the global UI modes its tests change and pins them to neutral values. It
// installs a hook that records every engine run, and restores all of this in TearDown.
class Chain : public ::testing::Test {
protected:
    void SetUp() override
    {
        panorama_ = MP_UI_GetPanoramaMode();
        verbose_ = MP_UI_GetVerbose();
        tm3d_ = MP_UI_GetTM3d();
        multiTM_ = MP_UI_GetMultipleTMMode();
        filmPost_ = MP_UI_GetFilmTypePost();
        force_ = MP_UI_GetCalcForceMode();
        realtime_ = MP_UI_GetRealtimePreview();
        MP_UI_SetVerbose(0);
        MP_UI_SetTM3d(0);
        MP_UI_SetMultipleTMMode(0);
        MP_UI_SetFilmTypePost(0);
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetVideoProcessing(0);
        MP_UI_SetVideoFrameIndex(0);
        dock_ = std::make_unique<HDRPostProcessingDockWidget>();
        // Each run is recorded first, then the test's optional effect_ may write pixels, and 0
        // reports success. Panorama and force mode are read during the call, so tests see the
        // chain's temporary changes to them.
        PPSetExecuteHook([this](const SPPEngineRun &run) {
            SRecorded r{};
            r.kernel = run.kernel;
            r.step = run.stepId;
            r.offset = run.offset;
            r.range = run.range;
            r.upload = run.upload;
            r.download = run.download;
            for (int j = 0; j < MP_MAX_PARAMETER; ++j)
                for (int i = 0; i < 4; ++i)
                    r.rows[j][i] = run.params->p[j][i];
            r.lummin = run.params->lummin;
            r.lummax = run.params->lummax;
            r.panorama = MP_UI_GetPanoramaMode();
            r.forceMode = MP_UI_GetCalcForceMode();
            r.sourceIsImage = run.source == run.destination;
            runs_.push_back(r);
            if (effect_)
                effect_(run);
            return 0;
        });
    }
    void TearDown() override
    {
        // The hook captures this, so it is cleared before the fixture's members are torn down.
        PPSetExecuteHook(nullptr);
        dock_.reset();
        // The result buffers are static, so they are freed to keep one test's image out of the
        // next.
        CPostProcessing::FreeResultBuffers();
        MP_UI_SetPanoramaMode(panorama_);
        MP_UI_SetVerbose(verbose_);
        MP_UI_SetTM3d(tm3d_);
        MP_UI_SetMultipleTMMode(multiTM_);
        MP_UI_SetFilmTypePost(filmPost_);
        MP_UI_SetCalcForceMode(force_);
        MP_UI_SetRealtimePreview(realtime_);
        // Video mode and frame index were not saved; they go back to 0, as SetUp set them.
        MP_UI_SetVideoProcessing(0);
        MP_UI_SetVideoFrameIndex(0);
    }

    // Each call builds a fresh picture. runs_ is cleared only after the buffer is prepared, so
    // just the runs of Process are recorded. If preparing fails, the ASSERT leaves before Process
    // is called.
    void process(int w = 64, int h = 48, bool preview = false)
    {
        pixels_ = picture(w, h);
        ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(pixels_.data(), w, h, 0, 0, preview));
        runs_.clear();
        preset_.Process(w, h, preview);
    }
    std::vector<std::string> kernels() const
    {
        std::vector<std::string> out;
        for (const SRecorded &r : runs_)
            out.push_back(r.kernel);
        return out;
    }
    // A film type whose every value is off its neutral.
    void fillFilmType(int id)
    {
        // Entries 23 and 24 act as the black and white points in the tests. Here they are 0.1 and
        // 0.9, both off the neutral 0 and 1.
        float *v = dock_->m_fFilmTypes[id];
        for (int i = 0; i < PP_FILMTYPE_VALUES; ++i)
            v[i] = 0.8f;
        v[23] = 0.1f;
        v[24] = 0.9f;
        // The count grows so that id lies inside the table.
        dock_->m_iFilmTypeCount = std::max(dock_->m_iFilmTypeCount, id + 1);
    }
    // The film controls of the dock, which the chain reads at the start of every run.
    void setFilm(int type, float intensity, float grain)
    {
        GUI::CComboBox *combo = dock_->m_pFilmTypComboBox;
        // Signals are blocked so that setting the controls does not fire the dock's handlers. A
        // type the combo lacks is added with the type as its item data.
        const QSignalBlocker blocker(combo);
        int index = combo->findData(type);
        if (index < 0) {
            combo->addItem(QString::number(type), type);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
        // The sliders work in hundredths, so a grain of 0.3 becomes 30.
        dock_->m_pFilmTypIntensitySlider->setValueSilent(int(std::lround(intensity * 100.0f)));
        dock_->m_pFilmTypGrainingSlider->setValueSilent(int(std::lround(grain * 100.0f)));
    }
    // A small LUT that swaps red and blue.
    void loadSwapLUT(int N = 2)
    {
        dock_->m_iLUTSize = N;
        float *t = dock_->m_fSourceLUT;
        for (int b = 0; b < N; ++b)
            for (int g = 0; g < N; ++g)
                for (int r = 0; r < N; ++r) {
                    // Entries are stored red-fastest, and each holds (b, g, r) scaled to 0..1.
                    // With N = 2, entry (r = 1, g = 0, b = 0) sits at index 3 and holds (0, 0, 1).
                    float *e = t + 3 * ((b * N + g) * N + r);
                    e[0] = float(b) / float(N - 1);
                    e[1] = float(g) / float(N - 1);
                    e[2] = float(r) / float(N - 1);
                }
    }

    std::unique_ptr<HDRPostProcessingDockWidget> dock_;
    CPostProcessing preset_;
    std::vector<SRecorded> runs_;
    std::function<void(const SPPEngineRun &)> effect_;
    std::vector<std::uint16_t> pixels_;

private:
    // The UI modes saved in SetUp and restored in TearDown.
    int panorama_ = 0, verbose_ = 0, tm3d_ = 0, multiTM_ = 0, filmPost_ = 0, force_ = 0, realtime_ = 0;
};

// Even with the only operator inactive, the film pass runs these eleven kernels in this order,
// each with step -1 and both transfers, and the LUT step still runs afterwards.
TEST_F(Chain, NoActiveOperatorStillRunsFilmPassAndLUTStep)
{
    preset_.m_vecOperators.append(makeOperator("MP_calcPixelSharpen", {{0.5f}}, false));
    fillFilmType(3);
    setFilm(3, 1.0f, 0.0f);
    loadSwapLUT();
    // Set here so the test can check that Process clears it.
    preset_.m_bChanged = true;
    process();
    const std::vector<std::string> film = {"MP_calcPixelHueExpose",  "MP_calcPixelColorPalette",
                                           "MP_calcPixelColorMix",   "MP_calcPixelVignette",
                                           "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools",
                                           "MP_calcPixelSharpen",    "MP_calcPixelColorIntensity",
                                           "MP_calcPixelColorTemperature", "MP_calcPixelGaussAura",
                                           "MP_calcPixelmanualbwpoint"};
    EXPECT_EQ(kernels(), film);
    for (const SRecorded &r : runs_) {
        EXPECT_EQ(r.step, -1);
        EXPECT_TRUE(r.upload && r.download) << r.kernel;
    }
    // The LUT step ran: red and blue of the picture swapped.
    const std::uint16_t *out = CPostProcessing::GetResultBuffer();
    // Pixel 0 is (0, 397, 794), so after the swap red is about 794 and blue is about 0. The
    // tolerance of 2 allows for rounding.
    EXPECT_NEAR(out[0], pixels_[2], 2);
    EXPECT_NEAR(out[2], pixels_[0], 2);
    EXPECT_FALSE(preset_.m_bChanged);
}

// Panorama is off during the run when either side is below 120, and it is set back to 1
// afterwards.
TEST_F(Chain, SmallPicturesRunWithPanoramaOff)
{
    preset_.m_vecOperators.append(makeOperator("MP_calcPixelSharpen", {{0.5f}}));
    struct Case {
        int w, h, during;
    } cases[] = {{119, 500, 0}, {500, 119, 0}, {120, 120, 1}};
    for (const Case &c : cases) {
        // Set before every case so each case starts with panorama on.
        MP_UI_SetPanoramaMode(1);
        process(c.w, c.h);
        ASSERT_EQ(runs_.size(), 1u);
        EXPECT_EQ(runs_[0].panorama, c.during) << c.w << "x" << c.h;
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
        // Freed so the next case prepares a buffer of its own size.
        CPostProcessing::FreeResultBuffers();
    }
}

// With intensity 0, grain alone adds AddGrain, and black or white points off neutral add
// manualbwpoint. A white point within 0.001 of 1 counts as neutral: 0.9995 does, 0.998 does not.
// Film types 0, 7 and -3 run nothing even with full intensity and grain.
TEST_F(Chain, FilmPassConditions)
{
    fillFilmType(2);
    struct Case {
        const char *name;
        int type;
        float intensity, grain, black, white;
        std::vector<std::string> expected;
    } cases[] = {
        {"intensity 0, no grain, neutral points", 2, 0.0f, 0.0f, 0.0f, 1.0f, {}},
        {"intensity 0 with grain and points", 2, 0.0f, 0.3f, 0.1f, 0.9f,
         {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
        {"white point within 0.001", 2, 0.0f, 0.0f, 0.0f, 0.9995f, {}},
        {"white point differs", 2, 0.0f, 0.0f, 0.0f, 0.998f, {"MP_calcPixelmanualbwpoint"}},
        {"film type 0", 0, 1.0f, 0.5f, 0.1f, 0.9f, {}},
        {"film type outside the table", 7, 1.0f, 0.5f, 0.1f, 0.9f, {}},
        {"negative film type", -3, 1.0f, 0.5f, 0.1f, 0.9f, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dock_->m_fFilmTypes[2][23] = c.black;
        dock_->m_fFilmTypes[2][24] = c.white;
        setFilm(c.type, c.intensity, c.grain);
        process();
        EXPECT_EQ(kernels(), c.expected);
    }
    // The grain run carries the dock's grain and the unscaled grain size.
    dock_->m_fFilmTypes[2][7] = 0.42f;
    setFilm(2, 0.0f, 0.3f);
    process();
    ASSERT_FALSE(runs_.empty());
    EXPECT_FLOAT_EQ(runs_[0].rows[0][0], 0.3f);
    EXPECT_FLOAT_EQ(runs_[0].rows[1][0], 0.42f);
    EXPECT_FLOAT_EQ(runs_[0].rows[3][1], 100.0f);
}

// Black and white points are neutral and intensity is 0, so the film pass is AddGrain alone.
// FilmTypePost 0 puts it before the operators and 1 puts it after.
TEST_F(Chain, FilmPassBeforeOrAfterTheOperators)
{
    fillFilmType(1);
    setFilm(1, 0.0f, 0.2f);
    dock_->m_fFilmTypes[1][23] = 0.0f;
    dock_->m_fFilmTypes[1][24] = 1.0f;
    preset_.m_vecOperators.append(makeOperator("MP_calcPixelSharpen", {{0.5f}}));
    MP_UI_SetFilmTypePost(0);
    process();
    EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelAddGrain", "MP_calcPixelSharpen"}));
    MP_UI_SetFilmTypePost(1);
    process();
    EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelSharpen", "MP_calcPixelAddGrain"}));
}

// The pass count comes from sharpness and iterations: 0 iterations gives 1 pass, 0.05 gives 10,
// and 1.0 gives 180, while a sharpness of 0.001 gives 1 pass. Pass i scales row 0 by 0.9659^i and
// row 1 by 0.5^i, and row 4 is set only on the last pass. With 10 passes, each pass takes a 1/11
// share and the first sits at offset 1/11.
TEST_F(Chain, IterativeDenoiserPassCounts)
{
    struct Case {
        float sharpness, iterations;
        std::size_t passes;
    } cases[] = {{0.3f, 0.0f, 1}, {0.3f, 0.05f, 10}, {0.5f, 1.0f, 180}, {0.001f, 1.0f, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sharpness << " " << c.iterations);
        preset_.m_vecOperators = {makeOperator("MP_calcPixelDeNoiseLumIterHD",
                                               {{c.sharpness}, {0.8f}, {c.iterations}, {}, {5.0f, 100.0f}})};
        process();
        ASSERT_EQ(runs_.size(), c.passes);
        const float t = float(c.passes);
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const SRecorded &r = runs_[i];
            EXPECT_NEAR(r.rows[0][0], c.sharpness * std::pow(0.9659f, float(i)), 1e-6f);
            EXPECT_NEAR(r.rows[1][0], 0.8f * std::pow(0.5f, float(i)), 1e-6f);
            EXPECT_EQ(r.rows[4][0], i + 1 == runs_.size() ? 5.0f : 0.0f);
            EXPECT_NEAR(r.offset, float(i + 1) / (t + 1.0f), 1e-5f);
            EXPECT_NEAR(r.range, 1.0f / (t + 1.0f), 1e-6f);
            EXPECT_EQ(r.step, 5);
        }
        // Upload only on the first pass, download only on the last.
        for (std::size_t i = 1; i < runs_.size(); ++i)
            EXPECT_FALSE(runs_[i].upload);
        for (std::size_t i = 0; i + 1 < runs_.size(); ++i)
            EXPECT_FALSE(runs_[i].download);
    }
}

// Each HD denoiser runs twice. The second run uses the HD kernel of its family, its row 0 is
// multiplied by 0.33333, and it takes the progress left after share 0.75, or after 0.85 for U2HD.
// Luminance kernels zero the mode in row 3 on the first run. For plain HD kernels, the image is
// not downloaded between the two runs and not uploaded again.
TEST_F(Chain, HDDenoiserPassesAndBlendModes)
{
    struct Case {
        const char *kernel;
        float mode;
        const char *second;
        float share;
        float firstMode;
    } cases[] = {
        {"MP_calcPixelDeNoiseHD", 40.0f, "MP_calcPixelDeNoiseHD", 0.75f, 40.0f},
        {"MP_calcPixelDeNoiseLumHD", 5.0f, "MP_calcPixelDeNoiseLumHD", 0.75f, 0.0f},
        {"MP_calcPixelDeNoiseUHD", 37.0f, "MP_calcPixelDeNoiseHD", 0.75f, 37.0f},
        {"MP_calcPixelDeNoiseLumU2HD", 43.0f, "MP_calcPixelDeNoiseLumHD", 0.85f, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kernel);
        preset_.m_vecOperators = {makeOperator(c.kernel, {{0.6f}, {1.5f}, {}, {c.mode, 80.0f}})};
        process();
        ASSERT_EQ(runs_.size(), 2u);
        EXPECT_EQ(runs_[0].kernel, c.kernel);
        EXPECT_EQ(runs_[1].kernel, c.second);
        EXPECT_EQ(runs_[0].rows[3][0], c.firstMode);
        EXPECT_EQ(runs_[1].rows[3][0], c.mode);
        EXPECT_FLOAT_EQ(runs_[0].rows[0][0], 0.6f);
        EXPECT_FLOAT_EQ(runs_[1].rows[0][0], 0.6f * 0.33333f);
        // HD halves the quality; UHD and U2HD clamp it and map it onto 0.2..1.
        const bool hd = std::string(c.kernel) == c.second;
        EXPECT_FLOAT_EQ(runs_[1].rows[1][0], hd ? 0.75f : 1.0f);
        EXPECT_FLOAT_EQ(runs_[0].offset, 0.0f);
        EXPECT_FLOAT_EQ(runs_[0].range, c.share);
        EXPECT_FLOAT_EQ(runs_[1].offset, c.share);
        EXPECT_NEAR(runs_[1].range, 1.0f - c.share, 1e-6f);
        EXPECT_FALSE(runs_[1].upload && hd);
        EXPECT_FALSE(runs_[0].download && hd);
    }
}

// A preview runs each denoiser once. With TM3d 2 and multiple-TM mode, TMmeandiff runs twice,
// followed by five sub-passes alternating sharpen and average. Every run uses step -1.
TEST_F(Chain, PreviewRunsDenoisersOnceAndToneMappingInFull)
{
    MP_UI_SetTM3d(2);
    MP_UI_SetMultipleTMMode(1);
    preset_.m_vecOperators = {
        makeOperator("MP_calcPixelDeNoiseHD", {{0.6f}, {0.5f}, {}, {5.0f, 100.0f}}),
        makeOperator("MP_calcPixelDeNoiseLumIterHD", {{0.5f}, {0.5f}, {1.0f}}),
        makeOperator("MP_calcPixelTMmeandiff", {{0.5f}, {0.4f}, {}, {0.3f}, {0.7f}, {}, {}, {9.0f}}),
    };
    process(64, 48, true);
    const std::vector<std::string> expected = {
        "MP_calcPixelDeNoiseHD",  "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeandiff",
        "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen",
        "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"};
    EXPECT_EQ(kernels(), expected);
    for (const SRecorded &r : runs_)
        EXPECT_EQ(r.step, -1) << r.kernel;
    // The preview's single denoiser run keeps the operator's own rows.
    EXPECT_EQ(runs_[0].rows[3][0], 5.0f);
    // T = 1: b = 0.4 becomes b^2.71 b + (1 - b) b, and the extra pass halves it plus 0.25.
    const float b = std::pow(0.4f, 2.71f) * 0.4f + 0.6f * 0.4f;
    EXPECT_NEAR(runs_[2].rows[1][0], b, 1e-6f);
    EXPECT_NEAR(runs_[3].rows[1][0], b * 0.5f + 0.25f, 1e-6f);
    EXPECT_EQ(runs_[3].rows[7][0], 9.0f);
    // The sub-passes take N = max(macro, micro) and the operator's row 7 as their row 2.
    EXPECT_FLOAT_EQ(runs_[4].rows[0][0], 0.7f);
    EXPECT_EQ(runs_[4].rows[2][0], 9.0f);
    // With N = 0.7, sub-sharpen k gets k / (2 × 1.7) in row 1: about 0.294 for the first and 0.588
    // for the second.
    EXPECT_NEAR(runs_[4].rows[1][0], 1.0f / (1.7f * 2.0f), 1e-6f);
    EXPECT_NEAR(runs_[6].rows[1][0], 2.0f / (1.7f * 2.0f), 1e-6f);
}

// The main run has 23 progress units: the tone mapper takes the first 18 and each later run takes
// one. The effect records the pre-filter flags seen by any TMmeanlog run that starts after offset
// 0.
TEST_F(Chain, ToneMappingProgressUnitsInAMainRun)
{
    MP_UI_SetTM3d(1);
    MP_UI_SetMultipleTMMode(2);
    const int flags = MP_UI_GetPreFilterFlags();
    MP_UI_SetPreFilterFlags(3);
    int flagsDuringExtra = -1;
    effect_ = [&](const SPPEngineRun &run) {
        if (run.offset > 0.0f && std::string(run.kernel) == "MP_calcPixelTMmeanlog")
            flagsDuringExtra = MP_UI_GetPreFilterFlags();
    };
    // Only six rows: row 7 reads as zeros.
    preset_.m_vecOperators = {makeOperator("MP_calcPixelTMmeanlog", {{0.5f}, {0.4f}, {}, {0.3f}, {0.7f}, {}})};
    process();
    // Restored right after Process, before any ASSERT below could return early and leave the flags
    // at 3.
    MP_UI_SetPreFilterFlags(flags);
    ASSERT_EQ(runs_.size(), 1u + 2u + 2u + 1u);
    const float U = 1.0f / 23.0f;
    const float offsets[] = {0, 18 * U, 19 * U, 20 * U, 21 * U, 23 * U};
    const float ranges[] = {18 * U, U, U, U, U, U};
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        EXPECT_NEAR(runs_[i].offset, offsets[i], 1e-6f) << i;
        EXPECT_NEAR(runs_[i].range, ranges[i], 1e-6f) << i;
        EXPECT_EQ(runs_[i].step, 5);
    }
    EXPECT_EQ(flagsDuringExtra, 0);
    EXPECT_EQ(runs_[1].rows[7][0], 0.0f);
    // The saved pre-filter word decides the extra passes' transfers.
    EXPECT_TRUE(runs_[1].upload && runs_[1].download);
}

TEST_F(Chain, MaskOperatorRestrictsTheFollowingOperators)
{
    const int w = 64, h = 48;
    // Each kernel fills the whole image with its own value. The mask kernel also selects nothing
    // in the left half and everything in the right half.
    effect_ = [&](const SPPEngineRun &run) {
        const std::size_t n = std::size_t(w) * h;
        const std::string k = run.kernel;
        std::uint16_t value = k == "MP_calcPixelMaskLuminance" ? 777 : k == "MP_calcPixelSharpen" ? 1000 : 500;
        if (k == "MP_calcPixelMaskLuminance") {
            std::uint16_t *mask = MP_GetMaskBuffer();
            for (std::size_t i = 0; i < n; ++i)
                mask[i] = (i % w) < std::size_t(w / 2) ? 0 : 65535;
        }
        for (std::size_t i = 0; i < 3 * n; ++i)
            run.destination[i] = value;
    };
    preset_.m_vecOperators = {makeOperator("MP_calcPixelColorIntensity", {{0.7f}}),
                              makeOperator("MP_calcPixelMaskLuminance", {{0.5f}}),
                              makeOperator("MP_calcPixelSharpen", {{0.5f}})};
    // Force mode is 0 before the mask and 1 from the mask onward, then set back to 0 after the
    // chain. The mask image buffer is freed by the end.
    MP_UI_SetCalcForceMode(0);
    process(w, h);
    ASSERT_EQ(kernels().size(), 3u);
    EXPECT_EQ(runs_[0].forceMode, 0);
    EXPECT_EQ(runs_[1].forceMode, 1);
    EXPECT_EQ(runs_[2].forceMode, 1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_GetMaskImageBuffer(), nullptr);
    const std::uint16_t *out = CPostProcessing::GetResultBuffer();
    // Left half: no selection, the mask operator's own output returns. Right half: the sharpen.
    EXPECT_EQ(out[0], 777);
    // A full selection, 65535 >> 2 = 16383, gives (1000 × 16383 + 777 × 1) >> 14 = 999.
    EXPECT_EQ(out[3 * (w - 1)], (1000u * 16383u + 777u) >> 14);
}

// The real mask drivers in the chain: two masks select their stretched intersection, the next
// operator is blended through it, "Maske entfernen" ends the blending and a later mask starts
// from a fresh selection.
TEST_F(Chain, RealMaskDriversNarrowBlendAndRemove)
{
    const int w = 64, h = 48;
    const std::size_t n = std::size_t(w) * h;
    using Plane = std::vector<std::uint16_t>;
    std::vector<std::string> seen;
    Plane lumSel, bothSel, selBeforeLastMask, imageAfterThird, imageBeforeLastMask, maskInput;
    MP_Params colourRecord{};
    // Mask kernels run for real on the CPU so that the selection buffer holds true selections,
    // while every other kernel just fills the image. seen counts the runs: 1 and 6 are luminance
    // masks, 2 is the colour mask, 3 is ColorIntensity, 4 is MaskRemove, and 5 and 7 are Sharpen.
    effect_ = [&](const SPPEngineRun &run) {
        const std::string k = run.kernel;
        seen.push_back(k);
        // While the mask image still exists, MaskRemove's source is the image after operator three
        // was blended.
        if (k == "MP_calcPixelMaskRemove" && MP_GetMaskImageBuffer())
            imageAfterThird.assign(run.source, run.source + 3 * n);
        if (k.rfind("MP_calcPixelMask", 0) == 0) {
            if (seen.size() == 1)
                maskInput.assign(run.source, run.source + 3 * n);
            if (seen.size() == 2)
                colourRecord = *run.params;
            if (seen.size() == 6) {
                selBeforeLastMask.assign(MP_GetMaskBuffer(), MP_GetMaskBuffer() + n);
                imageBeforeLastMask.assign(run.source, run.source + 3 * n);
            }
            ASSERT_EQ(MP_ExecuteKernelOnCPU(run.kernel, run.width, run.height, run.source, run.destination, 6, 6,
                                            run.params, -1, 0.0f, 0.0f),
                      0);
            if (seen.size() == 1)
                lumSel.assign(MP_GetMaskBuffer(), MP_GetMaskBuffer() + n);
            if (seen.size() == 2)
                bothSel.assign(MP_GetMaskBuffer(), MP_GetMaskBuffer() + n);
            return;
        }
        const std::uint16_t value = k == "MP_calcPixelColorIntensity" ? 1000 : 2000;
        for (std::size_t i = 0; i < 3 * n; ++i)
            run.destination[i] = value;
    };
    // The same rows serve both luminance masks.
    const std::initializer_list<std::initializer_list<float>> kindRows = {{0.5f}, {0.1f}, {0.5f}, {0.0f}, {0.0f}};
    preset_.m_vecOperators = {
        makeOperator("MP_calcPixelMaskLuminance", kindRows),
        makeOperator("MP_calcPixelMaskColor", {{0.5f}, {0.1f}, {0.5f}, {0.0f}, {0.0f}, {0, 0, 0.8f, 0.6f, 0.45f}}),
        makeOperator("MP_calcPixelColorIntensity", {{0.7f}}),
        makeOperator("MP_calcPixelMaskRemove", {}),
        makeOperator("MP_calcPixelSharpen", {{0.5f}}),
        makeOperator("MP_calcPixelMaskLuminance", kindRows),
        makeOperator("MP_calcPixelSharpen", {{0.5f}})};
    process(w, h);
    ASSERT_EQ(seen.size(), 7u);

    // The colour mask alone on the same picture, then the intersection re-stretched.
    MP_FreeMaskBuffers();
    MP_AllocMaskBuffers(w, h);
    Plane src = maskInput, dst = maskInput;
    ASSERT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelMaskColor", w, h, src.data(), dst.data(), 6, 6, &colourRecord, -1,
                                    0.0f, 0.0f),
              0);
    Plane expected(n);
    for (std::size_t i = 0; i < n; ++i)
        expected[i] = std::min(lumSel[i], MP_GetMaskWorkBuffer()[i]);
    MP_FreeMaskBuffers();
    MP_MT_NormalizeGrey16(expected.data(), w, h, nullptr);
    EXPECT_EQ(bothSel, expected);
    // This shows the colour mask narrowed the luminance selection.
    EXPECT_NE(bothSel, lumSel);

    // The third operator is blended through the selection with the image the masks left.
    ASSERT_EQ(imageAfterThird.size(), 3 * n);
    for (std::size_t i = 0; i < n; ++i) {
        // The selection shifted down by 2 gives a weight out of 16384; a full selection of 65535
        // gives 16383.
        const std::uint32_t f = bothSel[i] >> 2;
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(imageAfterThird[3 * i + c], (1000u * f + maskInput[3 * i + c] * (16384u - f)) >> 14) << i;
    }
    // After "Maske entfernen" the sharpen replaced everything; the later mask starts afresh.
    EXPECT_EQ(imageBeforeLastMask, Plane(3 * n, 2000));
    // The last mask starts from a selection of 65535 everywhere, not from the earlier
    // intersection.
    EXPECT_EQ(selBeforeLastMask, Plane(n, 65535));
}

TEST_F(Chain, LUTStepSkippedOrReused)
{
    preset_.m_vecOperators.clear();
    // 0.25 marks the adjusted table, showing whether a run rewrote it. 24 values are the 2 × 2 × 2
    // entries of the swap LUT.
    std::fill(dock_->m_fAdjustedLUT, dock_->m_fAdjustedLUT + 24, 0.25f);
    // Active, but no LUT.
    dock_->m_iLUTSize = 0;
    process();
    // The comparison is in bytes, hence pixels_.size() × 2 for 16-bit samples.
    EXPECT_EQ(std::memcmp(CPostProcessing::GetResultBuffer(), pixels_.data(), pixels_.size() * 2), 0);
    EXPECT_EQ(dock_->m_fAdjustedLUT[0], 0.25f);
    // A LUT, switched off.
    loadSwapLUT();
    dock_->m_pLUTActiveButton->setChecked(false);
    process();
    EXPECT_EQ(std::memcmp(CPostProcessing::GetResultBuffer(), pixels_.data(), pixels_.size() * 2), 0);
    EXPECT_EQ(dock_->m_fAdjustedLUT[0], 0.25f);
    // A video derives the adjusted table on frame 0 only.
    dock_->m_pLUTActiveButton->setChecked(true);
    // In a video, frame 3 keeps the marker, frame 0 rebuilds the table, and frame 1 reuses it.
    MP_UI_SetVideoProcessing(1);
    MP_UI_SetVideoFrameIndex(3);
    process();
    EXPECT_EQ(dock_->m_fAdjustedLUT[2], 0.25f);
    MP_UI_SetVideoFrameIndex(0);
    process();
    // Entry (0, 0, 0) maps to black, so its blue is 0.
    EXPECT_EQ(dock_->m_fAdjustedLUT[2], 0.0f);
    EXPECT_NEAR(dock_->m_fAdjustedLUT[3], 0.0f, 1e-5f);  // entry (1, 0, 0): red went to blue
    EXPECT_NEAR(dock_->m_fAdjustedLUT[5], 1.0f, 1e-5f);
    std::fill(dock_->m_fAdjustedLUT, dock_->m_fAdjustedLUT + 24, 0.25f);
    MP_UI_SetVideoFrameIndex(1);
    process();
    EXPECT_EQ(dock_->m_fAdjustedLUT[2], 0.25f);
}

TEST_F(Chain, VerboseLogOfMainAndPreviewRuns)
{
    MP_UI_SetVerbose(1);
    MP_UI_SetRealtimePreview(0);
    preset_.m_vecOperators = {makeOperator("MP_calcPixelSharpen", {{0.5f}})};
    testing::internal::CaptureStdout();
    process();
    const std::string main = testing::internal::GetCapturedStdout();
    // Each line is searched for from where the previous one was found, so their order is checked
    // too.
    const char *lines[] = {"BEGIN\n", "Process Filmtype (Pre) --------------------------------------------\n",
                           "Post-Processing ---------------------------------------------------\n", "END\n",
                           " ms Process()\n"};
    std::size_t at = 0;
    for (const char *line : lines) {
        const std::size_t found = main.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in\n" << main;
        at = found;
    }
    testing::internal::CaptureStdout();
    process(64, 48, true);
    const std::string preview = testing::internal::GetCapturedStdout();
    EXPECT_EQ(preview.find("BEGIN"), std::string::npos);
    EXPECT_EQ(preview.find("END"), std::string::npos);
    // The preview prints only the timing line: 11 characters for the number plus " ms
    // Process()\n", 25 in all.
    ASSERT_EQ(preview.size(), 25u) << preview;  // "%11.4f ms Process()\n"
    EXPECT_EQ(preview.substr(11), " ms Process()\n");
}

// The test uses the first two device kernels and the first CPU-only kernel found among the known
// kernels. It skips any that are inactive with a zeroed record, and any mask, tone-mapping,
// original-blend or denoiser kernel.
TEST_F(Chain, TransferFlagsAroundCPUOnlyRuns)
{
    // Two device kernels and one CPU-only kernel that are active whatever their rows.
    const char *device = nullptr;
    const char *device2 = nullptr;
    const char *cpu = nullptr;
    auto record = std::make_unique<MP_Params>();
    std::memset(record.get(), 0, sizeof(MP_Params));
    for (const QString &k : dock_->m_lstKnownKernels) {
        // The latin-1 copies live in a static vector, so the char pointers handed to the operators
        // stay usable after the loop.
        static std::vector<QByteArray> keep;
        keep.push_back(k.toLatin1());
        const char *key = keep.back().constData();
        if (!MP_IsKernelActive(key, record.get()) || MP_IsMaskKernel(key) || MP_IsToneMappingKernel(key) ||
            MP_IsOriginalBlendKernel(key) || k.contains(QLatin1String("DeNoise")))
            continue;
        if (MP_IsCPUOnlyKernel(key) == 1)
            cpu = cpu ? cpu : key;
        else if (!device)
            device = key;
        else if (!device2)
            device2 = key;
    }
    if (!device || !device2 || !cpu)
        GTEST_SKIP() << "every kernel runs on the CPU here";
    // The inactive operator makes no run, which leaves four. Before the CPU-only kernel, the image
    // goes up and back down. The CPU kernel moves nothing, device2 uploads again, and only the
    // final run downloads.
    preset_.m_vecOperators = {makeOperator(device, {}), makeOperator(cpu, {}),
                              makeOperator(device, {}, false), makeOperator(device2, {}),
                              makeOperator(device, {})};
    process();
    ASSERT_EQ(runs_.size(), 4u);
    const bool up[] = {true, false, true, false};
    const bool down[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs_[i].upload, up[i]) << i;
        EXPECT_EQ(runs_[i].download, down[i]) << i;
    }
}

TEST_F(Chain, FreshRecordAndRowLimits)
{
    // The operator gets MP_MAX_PARAMETER + 3 rows holding 1, 2, 3 and so on; only the first
    // MP_MAX_PARAMETER reach the record.
    SPPOperator many = makeOperator("MP_calcPixelSharpen", {});
    for (int j = 0; j < MP_MAX_PARAMETER + 3; ++j) {
        SPPParameter p;
        p.fValues[0] = float(j + 1);
        many.Parameters.append(p);
    }
    SPPOperator measured = makeOperator("MP_calcPixelColorIntensity", {{0.7f}});
    // Asks for the luminance range to be measured for this operator only.
    measured.bReadBWPoint = true;
    preset_.m_vecOperators = {measured, many};
    process();
    ASSERT_EQ(runs_.size(), 2u);
    // The measured operator's record has its luminance range; the next record starts from zero.
    EXPECT_GT(runs_[0].lummax, 0.0f);
    EXPECT_EQ(runs_[1].lummin, 0.0f);
    EXPECT_EQ(runs_[1].lummax, 0.0f);
    EXPECT_EQ(runs_[1].rows[0][0], 1.0f);
    EXPECT_EQ(runs_[1].rows[MP_MAX_PARAMETER - 1][0], float(MP_MAX_PARAMETER));
}

TEST_F(Chain, OriginalBlendReadsTheChainInput)
{
    // Any in-place run overwrites the whole image with 4242.
    effect_ = [&](const SPPEngineRun &run) {
        if (run.source == run.destination)
            for (int i = 0; i < 64 * 48 * 3; ++i)
                run.destination[i] = 4242;
    };
    preset_.m_vecOperators = {makeOperator("MP_calcPixelSharpen", {{0.5f}}),
                              makeOperator("MP_calcPixelOriginalBlend", {{0.5f}})};
    std::vector<std::uint16_t> seen;
    // The old effect is copied before effect_ is replaced, so the new lambda calls it and not
    // itself.
    auto previous = effect_;
    // Records the source of the run that does not work in place, the original blend.
    effect_ = [&](const SPPEngineRun &run) {
        if (!(run.source == run.destination))
            seen.assign(run.source, run.source + 64 * 48 * 3);
        previous(run);
    };
    process();
    ASSERT_EQ(runs_.size(), 2u);
    EXPECT_TRUE(runs_[0].sourceIsImage);
    EXPECT_FALSE(runs_[1].sourceIsImage);
    // The blend reads the chain's input picture, not the 4242 image the sharpen left.
    EXPECT_EQ(seen, pixels_);
}

TEST_F(Chain, NoResultImageDoesNothing)
{
    preset_.m_vecOperators = {makeOperator("MP_calcPixelSharpen", {{0.5f}})};
    // With no result buffer, Process makes no run and leaves m_bChanged set.
    CPostProcessing::FreeResultBuffers();
    runs_.clear();
    preset_.m_bChanged = true;
    preset_.Process(64, 48, false);
    EXPECT_TRUE(runs_.empty());
    EXPECT_TRUE(preset_.m_bChanged);
}

} // namespace
