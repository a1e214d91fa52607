// The series' result image: skipping an unchanged series, the passes, the source choice, the
// preview sharpening (through a recording driver), the window updates and running out of memory.
#include "tests/document/SeriesFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Types.h"
#include "engine/core/OpenCLManager.h"
#include "gui/Modal.h"

#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMessageBox>
#include <FreeImage.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace seriestest;

namespace {

// One record per call that reaches the sharpen driver. `params` is copied by value, so a record
// keeps the arguments as they were at the call. `previewFlag` holds the global preview mode at
// that moment, which the tests use to tell which pass sharpened.
struct SSharpenCall {
    int width, height;
    unsigned short *src, *dst;
    MP_Params params;
    bool previewFlag;
};
// Filled only by `sharpenRecorder`. It is cleared in `SetUp`, and tests that call `CalcHDR` in a
// loop also clear it at the end of each case.
std::vector<SSharpenCall> g_Sharpen;

// Stands in for the sharpen kernel's driver. It records its arguments, ignores the two int
// arguments, writes no pixel and reports success with 0. The sharpened buffer therefore keeps
// exactly what the series put into it.
int sharpenRecorder(int w, int h, unsigned short *src, unsigned short *dst, int, int, MP_Params *p)
{
    g_Sharpen.push_back({w, h, src, dst, *p, COptions::instance()->m_bPreviewMode});
    return 0;
}

// Compares w*h pixels of three 16-bit channels, 6 bytes each. For example, 64x48 compares 18432
// bytes. A null on either side counts as different, so comparing a missing result fails instead of
// crashing.
bool samePixels(const uint16_t *a, const uint16_t *b, int w, int h)
{
    return a && b && std::memcmp(a, b, size_t(w) * size_t(h) * 6) == 0;
}

class SeriesCalcHDRTest : public SeriesTest {
protected:
    // The CPU mode is forced before the sharpen entry's driver is swapped for the recorder.
    // `saved` keeps the real driver so `TearDown`, and any test that wants real sharpening, can
    // put it back.
    void SetUp() override
    {
        SeriesTest::SetUp();
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        g_Sharpen.clear();
        entry = MP_FindKernelDispatchEntry("MP_calcPixelSharpen");
        ASSERT_NE(entry, nullptr);
        saved = entry->driver;
        entry->driver = sharpenRecorder;
    }
    // Restores every global this fixture or its tests change (driver, modal handler, allocation
    // failure, video processing, OpenCL manager) before the base fixture resets the engine
    // settings.
    void TearDown() override
    {
        entry->driver = saved;
        GUI::SetModalHandler(nullptr);
        MP_FailAllocationAt(0);
        MP_UI_SetVideoProcessing(0);
        OpenCLManager::deleteInstance();
        SeriesTest::TearDown();
    }
    // Points into the dispatch table itself, so assigning `driver` changes what the engine calls
    // for every series until it is restored.
    MP_KernelDispatchEntry *entry = nullptr;
    MP_KernelDriver saved = nullptr;
};

// A stored state equal to the current one makes `CalcHDR(false, …)` return false without
// sharpening or allocating the preview. It also empties the record and leaves the panorama mode at
// 0.
TEST_F(SeriesCalcHDRTest, UnchangedStoredStateSkipsOnceAndKeepsPanoramaMode)
{
    CExposureSeries s;
    Fill(s, {0.3f, 0.6f});
    MP_UI_SetPanoramaImage(1);
    MP_UI_SetPanoramaMode(0);
    s.StoreCalcState();
    EXPECT_FALSE(s.CalcHDR(false, false));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_TRUE(s.m_CalcState.m_Entries.empty());
    EXPECT_TRUE(g_Sharpen.empty());
    EXPECT_EQ(s.m_pPreviewImage, nullptr);

    // The record is empty now: the next call calculates, and empties it again.
    EXPECT_TRUE(s.CalcHDR(false, false));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetCalculating(), 0);
    EXPECT_EQ(g_Sharpen.size(), 1u);
    // With the first argument true the series calculates even though a record was just stored, and
    // the record stays in place.
    s.StoreCalcState();
    EXPECT_TRUE(s.CalcHDR(true, false));
    EXPECT_FALSE(s.m_CalcState.m_Entries.empty());
}

// In full mode one call runs the preview pass and then the full-size pass. The preview mode is
// switched on only for the preview pass and is false again afterwards.
TEST_F(SeriesCalcHDRTest, FullModeMakesPreviewThenAnExactFullSizeCopy)
{
    CMessages messages;
    CExposureSeries s;
    Fill(s, {0.3f});
    // With one exposure marked master, the full-size result is a copy of that exposure's own
    // pixels.
    s.m_Exposures[0]->m_bMaster = true;
    COptions::instance()->m_bPreviewMode = false;
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_FALSE(COptions::instance()->m_bPreviewMode);

    const CExposure *e = s.m_Exposures[0];
    EXPECT_TRUE(samePixels(s.m_pImage, e->m_pImage, s.m_iWidth, s.m_iHeight));
    ASSERT_EQ(g_Sharpen.size(), 1u);
    const SSharpenCall &c = g_Sharpen[0];
    // The only sharpen call happened while the preview mode was on: the full-size pass does not
    // sharpen.
    EXPECT_TRUE(c.previewFlag);
    EXPECT_EQ(c.width, s.m_iPreviewWidth);
    EXPECT_EQ(c.height, s.m_iPreviewHeight);
    // Source and destination are the same buffer, so the preview is sharpened in place.
    EXPECT_EQ(c.src, s.m_pPreviewImage);
    EXPECT_EQ(c.dst, s.m_pPreviewImage);
    EXPECT_FLOAT_EQ(c.params.p[0][0], 0.4f);
    // The second parameter row holds six pairs: for k = 0 to 5 the even slot is 0.2*k (0, 0.2, …
    // 1.0) and the odd slot is 1.0.
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(c.params.p[1][2 * k], 0.2f * float(k));
        EXPECT_FLOAT_EQ(c.params.p[1][2 * k + 1], 1.0f);
    }
    EXPECT_FLOAT_EQ(c.params.p[2][0], 0.0f);
    EXPECT_FLOAT_EQ(c.params.p[2][1], 100.0f);
    // The recording driver leaves the copy as it is: the preview result is the preview image.
    EXPECT_TRUE(samePixels(s.m_pPreviewImage, e->m_pPreviewImage, s.m_iPreviewWidth, s.m_iPreviewHeight));

    // Progress texts of the last pass only.
    EXPECT_EQ(messages.texts.count(QStringLiteral("Erzeuge Gewichtungsmaps")), 1);
    EXPECT_EQ(messages.texts.count(QStringLiteral("Fusioniere Belichtungsreihe")), 1);
    EXPECT_EQ(messages.texts.count(QStringLiteral("HDR-Berechnung abgeschlossen")), 1);
}

// The real driver is put back for this case only; `TearDown` restores it again regardless.
TEST_F(SeriesCalcHDRTest, PreviewResultComesOutSharpened)
{
    entry->driver = saved;
    CExposureSeries s;
    Fill(s, {0.3f});
    ASSERT_TRUE(s.CalcHDR(true, false));
    // The real driver at the document's strength changes the noisy picture.
    EXPECT_FALSE(samePixels(s.m_pPreviewImage, s.m_Exposures[0]->m_pPreviewImage, s.m_iPreviewWidth,
                            s.m_iPreviewHeight));
}

// The fixture starts in preview mode, so only the preview pass runs and the mode is still on
// afterwards.
TEST_F(SeriesCalcHDRTest, PreviewModeMakesOnlyThePreview)
{
    CExposureSeries s;
    Fill(s, {0.3f});
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_TRUE(COptions::instance()->m_bPreviewMode);
    EXPECT_EQ(g_Sharpen.size(), 1u);
    EXPECT_TRUE(samePixels(s.m_pPreviewImage, s.m_Exposures[0]->m_pPreviewImage, s.m_iPreviewWidth,
                           s.m_iPreviewHeight));
    // `samePixels` is false for a null buffer as well, so this holds whether the full-size result
    // was never made or differs.
    EXPECT_FALSE(samePixels(s.m_pImage, s.m_Exposures[0]->m_pImage, s.m_iWidth, s.m_iHeight));
}

// Each case sets luminances, the active flags and an optional master. It then expects the
// full-size result to equal the chosen exposure's pixels, or, with -1, to stay untouched.
TEST_F(SeriesCalcHDRTest, SourceChoice)
{
    struct SCase {
        const char *name;
        std::vector<float> lum;
        std::vector<bool> active;
        int master;  // -1 none
        int source;  // -1: no copy
    };
    // In the third case the active exposures are 1, 2 and 3 with 0.45, 0.6 and 0.2. Index 3 is the
    // last active one below 0.5. In the fourth case the active ones are 1, 2 and 3 and the middle
    // one is 2.
    const SCase cases[] = {
        {"no master, none dark: the middle active one", {0.6f, 0.7f, 0.8f}, {true, true, true}, -1, 1},
        {"the active master", {0.2f, 0.7f, 0.8f}, {true, true, true}, 2, 2},
        {"inactive master: the last active darker than 0.5", {0.3f, 0.45f, 0.6f, 0.2f}, {false, true, true, true}, 0, 3},
        {"middle of the active ones", {0.6f, 0.7f, 0.8f, 0.9f}, {false, true, true, true}, -1, 2},
        {"none active", {0.3f, 0.4f}, {false, false}, -1, -1},
    };
    COptions::instance()->m_bPreviewMode = false;
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each luminance gets its own `Fill` call, so the exposures have seeds 1, 2, 3 … and
        // different pixels, and a wrong source choice shows.
        CExposureSeries s;
        for (float l : c.lum)
            Fill(s, {l});
        for (size_t i = 0; i < c.active.size(); ++i)
            s.m_Exposures[i]->m_bActive = c.active[i];
        if (c.master >= 0)
            s.m_Exposures[size_t(c.master)]->m_bMaster = true;
        // A zeroed result of 64*48*6 = 18432 bytes already exists. The "none active" case checks
        // that it is left as it was.
        s.m_pImage = static_cast<uint16_t *>(std::calloc(size_t(s.m_iWidth) * s.m_iHeight, 6));
        std::vector<uint16_t> before(s.m_pImage, s.m_pImage + size_t(s.m_iWidth) * s.m_iHeight * 3);
        ASSERT_TRUE(s.CalcHDR(true, false));
        if (c.source < 0) {
            EXPECT_EQ(std::memcmp(before.data(), s.m_pImage, before.size() * 2), 0);
            EXPECT_EQ(g_Sharpen.size(), 1u); // the preview is still sharpened
        } else {
            EXPECT_TRUE(samePixels(s.m_pImage, s.m_Exposures[size_t(c.source)]->m_pImage, s.m_iWidth, s.m_iHeight));
        }
        // The recorder is global and `SetUp` clears it only once per test, so each case starts
        // from zero calls.
        g_Sharpen.clear();
    }
}

// A synthetic exposure marked as made in preview mode is rebuilt for the full-size pass, which
// clears the mark.
TEST_F(SeriesCalcHDRTest, SyntheticExposureIsMadeAgainForTheFullSizePass)
{
    CExposureSeries s;
    Fill(s, {0.3f, 0.3f});
    s.m_pSyntheticSource = s.m_Exposures[0];
    s.m_Exposures[0]->m_bMaster = true;
    CExposure *synthetic = s.m_Exposures[1];
    synthetic->m_bSynthetic = true;
    synthetic->m_bMadeInPreviewMode = true;
    COptions::instance()->m_bPreviewMode = false;
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_FALSE(synthetic->m_bMadeInPreviewMode);
}

// An existing preview buffer is reused at the same address, while the missing full-size buffer is
// created and filled.
TEST_F(SeriesCalcHDRTest, OneMissingResultBufferIsAllocated)
{
    CExposureSeries s;
    Fill(s, {0.3f});
    s.m_pPreviewImage = static_cast<uint16_t *>(std::calloc(size_t(s.m_iPreviewWidth) * s.m_iPreviewHeight, 6));
    uint16_t *preview = s.m_pPreviewImage;
    COptions::instance()->m_bPreviewMode = false;
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_EQ(s.m_pPreviewImage, preview);
    EXPECT_TRUE(samePixels(s.m_pImage, s.m_Exposures[0]->m_pImage, s.m_iWidth, s.m_iHeight));
}

// The modal handler replaces the real dialog. It counts boxes, keeps the title and, for a message
// box, the text, and accepts so `CalcHDR` can return.
TEST_F(SeriesCalcHDRTest, OutOfMemoryShowsTheBoxAndKeepsRunning)
{
    QString title, text;
    int boxes = 0;
    GUI::SetModalHandler([&](QDialog &dialog) {
        ++boxes;
        title = dialog.windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            text = box->text();
        dialog.accept();
    });
    // Both modes must fail the same way: one box, no result, and the preview mode, panorama mode
    // and calculating flag as before the call.
    for (const bool previewMode : {true, false}) {
        SCOPED_TRACE(previewMode);
        boxes = 0;
        CExposureSeries s;
        Fill(s, {0.3f});
        COptions::instance()->m_bPreviewMode = previewMode;
        MP_UI_SetPanoramaImage(1);
        MP_UI_SetPanoramaMode(0);
        // The failing allocation is switched off right after the failed call, so the second call
        // in the same case can succeed.
        MP_FailAllocationAt(1);
        EXPECT_FALSE(s.CalcHDR(true, false));
        MP_FailAllocationAt(0);
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(title, QStringLiteral("Kritischer Fehler"));
        EXPECT_EQ(text, QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        EXPECT_EQ(s.m_pImage, nullptr);
        EXPECT_EQ(COptions::instance()->m_bPreviewMode, previewMode);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
        EXPECT_EQ(MP_UI_GetCalculating(), 0);
        EXPECT_TRUE(g_Sharpen.empty());
        // Memory is back: the next call calculates.
        EXPECT_TRUE(s.CalcHDR(true, false));
        EXPECT_TRUE(samePixels(s.m_pPreviewImage, s.m_Exposures[0]->m_pPreviewImage, s.m_iPreviewWidth,
                               s.m_iPreviewHeight));
        g_Sharpen.clear();
    }
}

// A timeline dock and a weight preset box with index 1 are attached to the main window, so
// `CalcHDR` updates them.
TEST_F(SeriesCalcHDRTest, WindowUpdatesAndWeights)
{
    IShellServices &w = *windows.main;
    HDRTimelineDockWidget timeline;
    QComboBox weightBox;
    weightBox.addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    weightBox.setCurrentIndex(1);
    w.m_pTimelineDock = &timeline;
    w.m_pWeightPresetComboBox = &weightBox;

    CExposureSeries s;
    Fill(s, {0.3f, 0.6f});
    s.m_Exposures[0]->m_fGlobalWeight = 0.1f;
    // Three calls: the save action, the change counter and the three recorded window calls count
    // every call. The timeline's highlights are cleared only once over the three.
    for (int call = 1; call <= 3; ++call)
        ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_FLOAT_EQ(s.m_Exposures[0]->m_fGlobalWeight, 0.5f); // method 1 of the dock's box
    EXPECT_TRUE(w.saveProjectAct->isEnabled());
    EXPECT_EQ(w.m_iChangeCounter, 3);
    EXPECT_EQ(timeline.m_iClearHighlightsCalls, 1);
    EXPECT_EQ(w.m_RecordedCalls.count(QStringLiteral("updateWindowTitle")), 3);
    EXPECT_EQ(w.m_RecordedCalls.count(QStringLiteral("fitPreviewIfPending")), 3);
    EXPECT_EQ(w.m_RecordedCalls.count(QStringLiteral("refreshCompareDock")), 3);

    // A visible post-processing dock: no compare refresh.
    QDockWidget postProcessing;
    // The dock must really be visible. An attached but hidden dock would not suppress the compare
    // refresh.
    postProcessing.show();
    w.m_pPostProcessingDockWidget = &postProcessing;
    w.m_RecordedCalls.clear();
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_EQ(w.m_RecordedCalls.count(QStringLiteral("refreshCompareDock")), 0);

    // Batch mode leaves the weights alone.
    MP_UI_SetBatchMode(1);
    // The weight is set back to 0.1 first, so the check below shows that batch mode skipped the
    // preset, not that the earlier 0.5 remained.
    s.m_Exposures[0]->m_fGlobalWeight = 0.1f;
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_FLOAT_EQ(s.m_Exposures[0]->m_fGlobalWeight, 0.1f);
    MP_UI_SetBatchMode(0);

    // The dock, box and post-processing widget are locals that end with this body, while the
    // fixture's windows live on. The pointers are cleared so the windows hold none of them.
    w.m_pTimelineDock = nullptr;
    w.m_pWeightPresetComboBox = nullptr;
    w.m_pPostProcessingDockWidget = nullptr;
}

// Video processing with the second argument true runs only the full-size pass. There is no preview
// sharpening and no change to the save action, change counter or title.
TEST_F(SeriesCalcHDRTest, VideoWithFullSizeOnlyMakesOnlyTheFullSizeAndTouchesNoWindowState)
{
    IShellServices &w = *windows.main;
    CExposureSeries s;
    Fill(s, {0.3f});
    COptions::instance()->m_bPreviewMode = false;
    MP_UI_SetVideoProcessing(1);
    ASSERT_TRUE(s.CalcHDR(true, true));
    EXPECT_TRUE(g_Sharpen.empty());
    EXPECT_TRUE(samePixels(s.m_pImage, s.m_Exposures[0]->m_pImage, s.m_iWidth, s.m_iHeight));
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    EXPECT_EQ(w.m_iChangeCounter, 0);
    EXPECT_EQ(w.m_RecordedCalls.count(QStringLiteral("updateWindowTitle")), 0);

    // Without the full-size-only wish both passes run.
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_EQ(g_Sharpen.size(), 1u);
    EXPECT_FALSE(COptions::instance()->m_bPreviewMode);
}

// The full-size result is the source's own pixels rather than a copy of them.
struct SLendingSeries {
    // A series in full mode whose result is expected to borrow the master's full-size pixels.
    SLendingSeries(std::initializer_list<float> luminances, int master)
    {
        Fill(s, luminances);
        s.m_Exposures[size_t(master)]->m_bMaster = true;
        COptions::instance()->m_bPreviewMode = false;
    }
    // Copies the result's w*h*3 values, so a later comparison does not depend on the buffer
    // staying at the same address.
    std::vector<uint16_t> resultPixels() const
    {
        return {s.m_pImage, s.m_pImage + size_t(s.m_iWidth) * s.m_iHeight * 3};
    }
    CExposureSeries s;
};

TEST_F(SeriesCalcHDRTest, FullSizeResultIsTheSourcesPixelsAndFollowsTheSource)
{
    SLendingSeries l({0.3f, 0.4f}, 0);
    CExposureSeries &s = l.s;
    // An earlier result of the series' own goes when the source's pixels are taken.
    s.m_pImage = static_cast<uint16_t *>(std::calloc(size_t(s.m_iWidth) * s.m_iHeight, 6));
    // After the pass the series and the exposure share one buffer: the series marks it borrowed
    // and the exposure marks it lent.
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_EQ(s.m_pImage, s.m_Exposures[0]->m_pImage);
    EXPECT_TRUE(s.IsImageBorrowed());
    EXPECT_TRUE(s.m_Exposures[0]->IsImageLent());
    // The preview result is still a separate buffer, since it is sharpened in place.
    EXPECT_NE(s.m_pPreviewImage, s.m_Exposures[0]->m_pPreviewImage);
    // A second pass over an unchanged source borrows the same buffer again.
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_EQ(s.m_pImage, s.m_Exposures[0]->m_pImage);

    // Another master: the first exposure lends nothing any more and may go on its own.
    s.m_Exposures[0]->m_bMaster = false;
    s.m_Exposures[1]->m_bMaster = true;
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_EQ(s.m_pImage, s.m_Exposures[1]->m_pImage);
    EXPECT_FALSE(s.m_Exposures[0]->IsImageLent());
    // Exposure 0 is no longer lent, so deleting it leaves the result, which borrows exposure 1's
    // pixels, intact.
    CExposure *first = s.m_Exposures[0];
    s.m_Exposures.erase(s.m_Exposures.begin());
    delete first;
    EXPECT_EQ(s.m_pImage, s.m_Exposures[0]->m_pImage);

    // Back to preview mode: the preview pass leaves the full-size result alone.
    COptions::instance()->m_bPreviewMode = true;
    ASSERT_TRUE(s.CalcHDR(true, false));
    EXPECT_EQ(s.m_pImage, s.m_Exposures[0]->m_pImage);
}

// Whatever the lender does with its pixels, the result keeps the pixels it had and owns them
// once (the series' end frees them; an address sanitizer build sees a double free or a
// dangling read).
TEST_F(SeriesCalcHDRTest, ResultOutlivesWhatTheSourceDoesWithItsPixels)
{
    // Each case does one thing to the lender after the result has borrowed from it. The series
    // must then hold its own copy with the same values.
    struct SCase {
        const char *name;
        std::function<void(CExposureSeries &, CExposure *)> act;
    };
    const SCase cases[] = {
        {"developed again from a new picture",
         [](CExposureSeries &, CExposure *e) {
             // A new picture of the same size, filled with a constant byte, so it differs from the
             // pattern the result borrowed.
             FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, unsigned(e->m_iWidth), unsigned(e->m_iHeight));
             ASSERT_NE(bitmap, nullptr);
             for (int y = 0; y < e->m_iHeight; ++y)
                 std::memset(FreeImage_GetScanLine(bitmap, y), 0x5a, size_t(e->m_iWidth) * 6);
             ASSERT_TRUE(e->Develop(bitmap, -1.0f));
         }},
        {"a development that fails after freeing the planes",
         [](CExposureSeries &, CExposure *e) {
             FIBITMAP *none = nullptr;
             EXPECT_FALSE(e->Develop(none, -1.0f));
             EXPECT_EQ(e->m_pImage, nullptr);
         }},
        {"full image freed in preview mode",
         [](CExposureSeries &, CExposure *e) {
             // Preview mode is switched on only around the call and off again, so the later pass
             // still runs in full mode.
             COptions::instance()->m_bPreviewMode = true;
             e->FreeFullBufferInPreviewMode();
             COptions::instance()->m_bPreviewMode = false;
         }},
        {"exposure taken out of the series and deleted",
         [](CExposureSeries &s, CExposure *e) { s.RemoveExposure(e, true, true); }},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The series lives on the heap so it can be destroyed inside the case while the case's
        // trace is active.
        auto l = std::make_unique<SLendingSeries>(std::initializer_list<float>{0.3f, 0.4f}, 1);
        CExposureSeries &s = l->s;
        ASSERT_TRUE(s.CalcHDR(true, false));
        CExposure *lender = s.m_Exposures[1];
        ASSERT_EQ(s.m_pImage, lender->m_pImage);
        const std::vector<uint16_t> before = l->resultPixels();
        c.act(s, lender);
        ASSERT_NE(s.m_pImage, nullptr);
        EXPECT_FALSE(s.IsImageBorrowed());
        EXPECT_EQ(l->resultPixels(), before);
        // Only when the lender is still in the series can its buffer and lent flag be compared.
        if (s.m_Exposures.size() == 2) {
            EXPECT_NE(s.m_pImage, lender->m_pImage);
            EXPECT_FALSE(lender->IsImageLent());
        }
        // The next full-size pass takes the source's pixels again where it has any.
        ASSERT_TRUE(s.CalcHDR(true, false));
        // After removal the last exposure is a different one than the lender. It is borrowed from
        // only if it still has full-size pixels.
        const CExposure *source = s.m_Exposures.back();
        if (source->m_pImage)
            EXPECT_EQ(s.m_pImage, source->m_pImage);
        else
            EXPECT_FALSE(s.IsImageBorrowed());
        // Ends the series inside the case, so a double or missing free caused by this case shows
        // here.
        l.reset();
    }
}

// A step that writes into the result takes a copy first: the source's pixels never change.
TEST_F(SeriesCalcHDRTest, WritingTheResultNeverChangesTheSource)
{
    SLendingSeries l({0.3f}, 0);
    CExposureSeries &s = l.s;
    ASSERT_TRUE(s.CalcHDR(true, false));
    CExposure *e = s.m_Exposures[0];
    // The source's pixels before any write, as w*h*3 values.
    const std::vector<uint16_t> source(e->m_pImage, e->m_pImage + size_t(e->m_iWidth) * e->m_iHeight * 3);
    // 64*48 = 3072 pixels, the count `OwnImage` is asked to hold.
    const int64_t pixels = int64_t(s.m_iWidth) * s.m_iHeight;

    // No memory for the copy: still lent, nothing to write into.
    MP_FailAllocationAt(1);
    // A failed copy leaves the result borrowed and returns false, so the caller must not write
    // into it.
    EXPECT_FALSE(s.OwnImage(pixels));
    MP_FailAllocationAt(0);
    EXPECT_EQ(s.m_pImage, e->m_pImage);
    EXPECT_TRUE(s.IsImageBorrowed());
    ASSERT_TRUE(s.OwnImage(pixels));
    EXPECT_NE(s.m_pImage, e->m_pImage);
    EXPECT_FALSE(e->IsImageLent());
    EXPECT_EQ(l.resultPixels(), source);
    // Overwriting the owned copy with zeros must leave all of the source's values as they were.
    std::memset(s.m_pImage, 0, size_t(pixels) * 6);
    EXPECT_TRUE(std::equal(source.begin(), source.end(), e->m_pImage));

    // A crop keeps a lent result (the source is cropped in place) and a written one alike.
    ASSERT_TRUE(s.CalcHDR(true, false));
    ASSERT_TRUE(s.IsImageBorrowed());
    // Crops from (4, 2) to (36, 30), giving 32x28. The lent result still equals the lender's
    // buffer afterwards.
    s.Resize(4, 2, 36, 30, true);
    EXPECT_EQ(s.m_pImage, e->m_pImage);
    ASSERT_TRUE(s.CalcHDR(true, false));
    // The next pass makes a result of the cropped 32x28 size equal to the cropped source.
    EXPECT_TRUE(samePixels(s.m_pImage, e->m_pImage, 32, 28));
}

// An exposure lends its pixels to one holder: a second series copies them into its own buffer.
TEST_F(SeriesCalcHDRTest, SecondBorrowerGetsACopy)
{
    SLendingSeries l({0.3f}, 0);
    CExposureSeries &s = l.s;
    ASSERT_TRUE(s.CalcHDR(true, false));
    CExposure *e = s.m_Exposures[0];
    {
        CExposureSeries other;
        // The second series holds the same exposure pointer as `s` and gets the same sizes, so it
        // chooses that exposure as its source.
        other.m_Exposures.push_back(e);
        other.m_iWidth = s.m_iWidth;
        other.m_iHeight = s.m_iHeight;
        other.m_iPreviewWidth = s.m_iPreviewWidth;
        other.m_iPreviewHeight = s.m_iPreviewHeight;
        ASSERT_TRUE(other.CalcHDR(true, false));
        EXPECT_FALSE(other.IsImageBorrowed());
        EXPECT_NE(other.m_pImage, e->m_pImage);
        EXPECT_TRUE(samePixels(other.m_pImage, e->m_pImage, s.m_iWidth, s.m_iHeight));
        // The pointer is removed before `other` ends, so only `s` is left to deal with the shared
        // exposure.
        other.m_Exposures.clear();
    }
    // The first borrower keeps its borrowed buffer after the second series has made and dropped
    // its copy.
    EXPECT_EQ(s.m_pImage, e->m_pImage);
    EXPECT_TRUE(s.IsImageBorrowed());
}

} // namespace
