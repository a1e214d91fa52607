/*
 * Checks which pixel buffer and size the main window's image accessors return, depending on
 * whether a series is loaded, which stage is active, the preview option and whether a
 * post-processing result exists. SeriesFixture builds a tiny series with a white result and a
 * black master, so a buffer's address or a pixmap's grey level shows which source was chosen.
 * WindowFixture shows a window, empties the static result buffers and restores the global preview
 * option when it is destroyed. The ask helper seeds the size out-parameters with sentinels, so a
 * test can tell whether an accessor wrote them. Further tests cover the before/after swap pixmaps,
 * pixmapFromBuffer on invalid input and the enlarged histogram's effect on the view's fit state.
 */
#include "docks/HDRExposureDockWidget.h"
#include "gui/HDRExposureLabel.h"
#include "docks/HDRHistogramDockWidget.h"
#include "document/ExposureSeries.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/PostProcessing.h"

#include <QtGui/QAction>
#include <QtCore/QSignalBlocker>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A series of 8 x 6 (preview 4 x 3) whose result is white, with a black master exposure.
struct SeriesFixture {
    CExposureSeries series;
    // Allocated on the heap and pushed into the series' exposure list by the constructor, so the
    // series holds it as its master exposure.
    CExposure *master = new CExposure;

    SeriesFixture()
    {
        // Both objects get the same full and preview dimensions through the IExposure base before
        // Allocate runs. The fills below depend on these sizes: 8*6*3 = 144 full-size samples and
        // 4*3*3 = 36 preview samples, with three 16-bit channels per pixel.
        for (IExposure *e : {static_cast<IExposure *>(&series), static_cast<IExposure *>(master)}) {
            e->m_iWidth = 8;
            e->m_iHeight = 6;
            e->m_iPreviewWidth = 4;
            e->m_iPreviewHeight = 3;
            EXPECT_TRUE(e->Allocate());
        }
        // The result is saturated in every channel and the master is zero, so a later grey level
        // of 0 or above 200 shows which buffer a pixmap came from.
        std::fill_n(series.m_pImage, 8 * 6 * 3, uint16_t(65535));
        std::fill_n(series.m_pPreviewImage, 4 * 3 * 3, uint16_t(65535));
        std::fill_n(master->m_pImage, 8 * 6 * 3, uint16_t(0));
        std::fill_n(master->m_pPreviewImage, 4 * 3 * 3, uint16_t(0));
        master->m_bMaster = true;
        series.m_Exposures.push_back(master);
    }
};

struct WindowFixture {
    HDRMainWindow window{QString(), QString()};
    // Taken when the fixture is constructed, so the destructor can put back the global option that
    // tests overwrite.
    bool previewMode = COptions::instance()->m_bPreviewMode;

    WindowFixture()
    {
        // Result buffers are static in CPostProcessing and outlive a single window, so every test
        // starts without a result and the destructor frees them again.
        CPostProcessing::FreeResultBuffers();
        window.show();
    }
    ~WindowFixture()
    {
        // The series, stack and selected exposure are locals of the test, so the window is
        // detached from them before the test returns.
        window.m_pExposureSeries = nullptr;
        window.m_pCurrentPostProcessing = nullptr;
        window.m_pSelectedExposure = nullptr;
        CPostProcessing::FreeResultBuffers();
        COptions::instance()->m_bPreviewMode = previewMode;
    }
    // The stage is chosen through the exposure-series dock alone: visible means the HDR stage and
    // hidden means the post-processing stage, as the isHDRStage assertions below confirm.
    void setHDRStage(bool hdr) { window.m_pExposureSeriesDock->setVisible(hdr); }
};

struct Got {
    const uint16_t *buffer;
    int width, height;
};

template <typename F>
Got ask(F accessor)
{
    // The sizes start at -5, so any expectation of 0 or of a real size fails if the accessor never
    // writes them.
    Got got{reinterpret_cast<uint16_t *>(1), -5, -5};
    got.buffer = accessor(&got.width, &got.height);
    return got;
}

// Reads the middle pixel, for example (2, 1) in a 4 x 3 pixmap, which is enough because each test
// picture is uniform.
QRgb centre(const QPixmap &pixmap) { return pixmap.toImage().pixel(pixmap.width() / 2, pixmap.height() / 2); }

} // namespace

TEST(CurrentImage, WithoutSeriesEveryAccessorIsEmpty)
{
    WindowFixture f;
    HDRMainWindow &w = f.window;
    // Both stages are tried, because the accessors branch on the stage even when no series exists.
    for (bool hdr : {false, true}) {
        f.setHDRStage(hdr);
        for (const Got got : {ask([&](int *x, int *y) { return w.getCurrentImage(x, y); }),
                              ask([&](int *x, int *y) { return w.getHDRImage(x, y); }),
                              ask([&](int *x, int *y) { return w.getMasterImage(x, y); }),
                              ask([&](int *x, int *y) { return w.getPostProcessedImage(x, y); })}) {
            EXPECT_EQ(got.buffer, nullptr);
            EXPECT_EQ(got.width, 0);
            EXPECT_EQ(got.height, 0);
        }
    }
    EXPECT_TRUE(w.getSwapSourcePixmap().isNull());
    EXPECT_TRUE(w.getSwapResultPixmap().isNull());
}

// The accessor table by stage and preview mode, before and after the first post-processing run.
TEST(CurrentImage, AccessorsFollowStageAndPreviewMode)
{
    WindowFixture f;
    SeriesFixture s;
    HDRMainWindow &w = f.window;
    w.m_pExposureSeries = &s.series;
    CPostProcessing stack;

    // Preview mode selects the 4 x 3 preview buffers, and full mode selects the 8 x 6 ones. The
    // expectations compare pointer identity, not pixel content.
    for (bool preview : {true, false}) {
        SCOPED_TRACE(preview);
        COptions::instance()->m_bPreviewMode = preview;
        const int ww = preview ? 4 : 8, wh = preview ? 3 : 6;
        const uint16_t *result = preview ? s.series.m_pPreviewImage : s.series.m_pImage;
        const uint16_t *master = preview ? s.master->m_pPreviewImage : s.master->m_pImage;
        // Reset on each pass, so the full-size pass again starts with no result buffer and no
        // current stack.
        CPostProcessing::FreeResultBuffers();
        w.m_pCurrentPostProcessing = nullptr;

        // HDR stage: the working result everywhere, no post-processed picture.
        f.setHDRStage(true);
        ASSERT_TRUE(w.isHDRStage());
        Got got = ask([&](int *x, int *y) { return w.getCurrentImage(x, y); });
        EXPECT_EQ(got.buffer, result);
        EXPECT_EQ(got.width, ww);
        EXPECT_EQ(got.height, wh);
        got = ask([&](int *x, int *y) { return w.getHDRImage(x, y); });
        EXPECT_EQ(got.buffer, result);
        EXPECT_EQ(got.width, ww);
        got = ask([&](int *x, int *y) { return w.getMasterImage(x, y); });
        EXPECT_EQ(got.buffer, master);
        EXPECT_EQ(got.width, ww);
        EXPECT_EQ(got.height, wh);
        got = ask([&](int *x, int *y) { return w.getPostProcessedImage(x, y); });
        EXPECT_EQ(got.buffer, nullptr);
        EXPECT_EQ(got.width, 0);

        // Post-processing stage before the first run: no result yet, the working size still.
        f.setHDRStage(false);
        ASSERT_FALSE(w.isHDRStage());
        // Before a run, getCurrentImage returns null but still reports the working size, whereas
        // getPostProcessedImage below reports 0 x 0.
        got = ask([&](int *x, int *y) { return w.getCurrentImage(x, y); });
        EXPECT_EQ(got.buffer, nullptr);
        EXPECT_EQ(got.width, ww);
        EXPECT_EQ(got.height, wh);
        got = ask([&](int *x, int *y) { return w.getPostProcessedImage(x, y); });
        EXPECT_EQ(got.buffer, nullptr);
        EXPECT_EQ(got.width, 0);
        EXPECT_EQ(got.height, 0);
        got = ask([&](int *x, int *y) { return w.getHDRImage(x, y); });
        EXPECT_EQ(got.buffer, result);

        // After a run: the result buffer; the post-processed accessor gives its own size.
        ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(result, ww, wh, 2, 2, false));
        // The prepared buffer together with a non-null current stack is what the accessors below
        // treat as a finished run.
        w.m_pCurrentPostProcessing = &stack;
        const QSize own = CPostProcessing::GetResultSize();
        ASSERT_NE(own, QSize(ww, wh));
        got = ask([&](int *x, int *y) { return w.getCurrentImage(x, y); });
        EXPECT_EQ(got.buffer, CPostProcessing::GetResultBuffer());
        EXPECT_EQ(got.width, ww);
        EXPECT_EQ(got.height, wh);
        got = ask([&](int *x, int *y) { return w.getPostProcessedImage(x, y); });
        EXPECT_EQ(got.buffer, CPostProcessing::GetResultBuffer());
        EXPECT_EQ(got.width, own.width());
        EXPECT_EQ(got.height, own.height());
        got = ask([&](int *x, int *y) { return w.getMasterImage(x, y); });
        EXPECT_EQ(got.buffer, master);
    }

    // A series without a master has no master picture.
    s.master->m_bMaster = false;
    // Only m_bMaster marks the master. With it cleared the exposure stays in the series, yet
    // getMasterImage gives null and a width of 0.
    const Got got = ask([&](int *x, int *y) { return w.getMasterImage(x, y); });
    EXPECT_EQ(got.buffer, nullptr);
    EXPECT_EQ(got.width, 0);
}

// The before/after pictures follow the post-processing action's check state, not the docks.
TEST(CurrentImage, SwapPicturesFollowThePostProcessingAction)
{
    WindowFixture f;
    SeriesFixture s;
    HDRMainWindow &w = f.window;
    w.m_pExposureSeries = &s.series;
    // Preview mode makes both swap pixmaps 4 x 3.
    COptions::instance()->m_bPreviewMode = true;
    w.postProcessingAct->setEnabled(true);

    // HDR stage: before is the black master, current the white merge result.
    w.postProcessingAct->setChecked(false);
    f.setHDRStage(true);
    QPixmap before = w.getSwapSourcePixmap();
    QPixmap after = w.getSwapResultPixmap();
    ASSERT_FALSE(before.isNull());
    ASSERT_FALSE(after.isNull());
    EXPECT_EQ(before.size(), QSize(4, 3));
    // A grey level of 0 identifies the black master as the before picture; above 200 identifies
    // the white merge result as the after picture.
    EXPECT_EQ(qGray(centre(before)), 0);
    EXPECT_EQ(after.size(), QSize(4, 3));
    EXPECT_GT(qGray(centre(after)), 200);

    // A selected exposure is the current picture (its colour image).
    w.m_pSelectedExposure = s.master;
    after = w.getSwapResultPixmap();
    ASSERT_FALSE(after.isNull());
    EXPECT_EQ(qGray(centre(after)), 0);
    w.m_pSelectedExposure = nullptr;

    // Post-processing stage: before is the merge result; current is empty until a stack ran.
    w.postProcessingAct->setChecked(true);
    f.setHDRStage(false);
    before = w.getSwapSourcePixmap();
    ASSERT_FALSE(before.isNull());
    EXPECT_GT(qGray(centre(before)), 200);
    // In the post-processing stage with no result buffer prepared yet, the after pixmap is null.
    EXPECT_TRUE(w.getSwapResultPixmap().isNull());

    CPostProcessing stack;
    // The result is prepared from the black master preview at an unchanged 4 x 3. A black centre
    // therefore proves the after pixmap comes from the result buffer and not from the white merge.
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(s.master->m_pPreviewImage, 4, 3, 4, 3, false));
    w.m_pCurrentPostProcessing = &stack;
    after = w.getSwapResultPixmap();
    ASSERT_FALSE(after.isNull());
    EXPECT_EQ(after.size(), CPostProcessing::GetResultSize());
    EXPECT_EQ(qGray(centre(after)), 0);

    // The action decides, not the dock: checked with the exposure dock visible shows no result.
    // (showing the exposure dock unchecks the action: check it again)
    f.setHDRStage(true);
    // The action is checked again after the dock change. The result buffer and stack still exist,
    // yet the after pixmap is null.
    w.postProcessingAct->setChecked(true);
    EXPECT_TRUE(w.getSwapResultPixmap().isNull());
}

TEST(CurrentImage, PixmapFromBufferLeavesTheTargetWithoutPicture)
{
    const uint16_t white[2 * 2 * 3] = {65535, 65535, 65535, 65535, 65535, 65535,
                                       65535, 65535, 65535, 65535, 65535, 65535};
    QPixmap target(7, 7);
    const struct {
        const uint16_t *buffer;
        int width, height;
        QSize expected;
    } cases[] = {{nullptr, 2, 2, {7, 7}}, {white, 0, 2, {7, 7}}, {white, 2, -1, {7, 7}}, {white, 2, 2, {2, 2}}};
    for (const auto &c : cases) {
        HDRMainWindow::pixmapFromBuffer(target, c.buffer, c.width, c.height);
        EXPECT_EQ(target.size(), c.expected);
    }
}

// The enlarged histogram sets the view's fit state; a switch change refreshes it while it is
// shown; any other picture ends it.
TEST(CurrentImage, EnlargedHistogramFollowsTheSwitches)
{
    WindowFixture f;
    SeriesFixture s;
    HDRMainWindow &w = f.window;
    HDRImagePreview *view = w.imagePreview();
    HDRHistogramDockWidget *dock = w.m_pHistogramDock;
    ASSERT_TRUE(view && dock);

    // Without a series, showing and updating the histogram neither enters the fit state nor draws
    // the dock label.
    w.showHistogram();
    w.updateHistogram();
    EXPECT_FALSE(view->fitToScreenState());
    EXPECT_TRUE(dock->m_pHistogramLabel->pixmap().isNull());

    w.m_pExposureSeries = &s.series;
    f.setHDRStage(true);
    // With a series in the HDR stage, the enlarged histogram puts the view into the fit-to-screen
    // state while the dock's small label stays empty.
    w.showHistogram();
    EXPECT_TRUE(view->fitToScreenState());
    EXPECT_TRUE(dock->m_pHistogramLabel->pixmap().isNull());
    const QSize enlarged = view->imageSize();

    {
        // The signals are blocked, so only the explicit updateHistogram below can redraw the label
        // and refresh the enlarged picture, which keeps its size.
        const QSignalBlocker quiet(dock->m_pCumulativeCheckBox);
        dock->m_pCumulativeCheckBox->setChecked(true);
    }
    w.updateHistogram();
    EXPECT_FALSE(dock->m_pHistogramLabel->pixmap().isNull());
    EXPECT_TRUE(view->fitToScreenState());
    EXPECT_EQ(view->imageSize(), enlarged);
    EXPECT_FALSE(w.showHistogramAct->icon().isNull());

    // Both highlights are set first, so the checks below can see showResultImage clear them as it
    // leaves the histogram picture.
    w.m_pExposureSeriesDock->m_pGroupBox->setLabelHighlights(true, true);
    w.showResultImage();
    EXPECT_FALSE(view->fitToScreenState());
    EXPECT_FALSE(w.m_pExposureSeriesDock->m_pGroupBox->m_pColourLabel->m_bHighlighted);
    EXPECT_FALSE(w.m_pExposureSeriesDock->m_pGroupBox->m_pWeightmapLabel->m_bHighlighted);

    // Post-processing stage without a stack: nothing.
    dock->setPixmap(QPixmap());
    f.setHDRStage(false);
    w.updateHistogram();
    w.showHistogram();
    EXPECT_TRUE(dock->m_pHistogramLabel->pixmap().isNull());
    EXPECT_FALSE(view->fitToScreenState());
}
