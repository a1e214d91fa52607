// The result image of a series: a copy of the chosen source exposure at the current size, lightly
// sharpened in preview mode, and the record that lets an unchanged series skip it.
#include "document/ExposurePlanes.h"
#include "document/ExposureSeries.h"
#include "document/SeriesDetail.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/OpenCLManager.h"
#include "engine/image/MP_DisplayConvert.h"
#include "gui/Dialog.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <cstdio>
#include <cstring>

using namespace exposure_detail;
using namespace series_detail;

namespace {

// Moment of the last calculation; only for a log line.
double g_fLastCalcTime = 0.0;

// Printed at the head of each pass's verbose log block, in front of the time since the previous
// calculation and the buffer capacity.
const char kRule[] = "_____________________________________________________________";

// Posts a step-3 progress message whose text is translated in the CExposureSeries context; the
// call sites mark their literals with QT_TRANSLATE_NOOP in that same context so the lookup finds
// them.
void report(const char *text, float fraction)
{
    HDRProgressThread::reportMessage(3, QCoreApplication::translate("CExposureSeries", text), 0, fraction);
}

// The source exposure: the last active master; else the last active exposure darker than 0.5;
// else the active one at n / 2; else none.
CExposure *chooseSourceExposure(const std::vector<CExposure *> &exposures)
{
    // Inactive exposures are skipped entirely. Among the active ones a later entry overwrites an
    // earlier one, so the last master and the last dark exposure win. Example: active luminances
    // 0.2, 0.7, 0.4 with no master pick the third one (0.4).
    CExposure *master = nullptr;
    CExposure *dark = nullptr;
    std::vector<CExposure *> active;
    for (CExposure *e : exposures) {
        if (!e->m_bActive)
            continue;
        active.push_back(e);
        if (e->m_bMaster)
            master = e;
        if (e->m_fAvgLuminance < 0.5f)
            dark = e;
    }
    if (master)
        return master;
    if (dark)
        return dark;
    // This is the fallback when no active exposure is a master or darker than 0.5; with four such
    // active exposures it picks index 2, the upper of the two middle ones.
    if (!active.empty())
        return active[active.size() / 2];
    return nullptr;
}

// The source image at the current size.
uint16_t *chooseSource(const std::vector<CExposure *> &exposures, bool preview)
{
    // The chosen exposure's preview or full plane may itself be null, so callers test the pointer
    // before copying from it.
    const CExposure *e = chooseSourceExposure(exposures);
    return e ? (preview ? e->m_pPreviewImage : e->m_pImage) : nullptr;
}

// The fixed light sharpening of the preview result.
void sharpenPreview(uint16_t *image, int width, int height, const MP_Params &base)
{
    // A copy of the caller's parameters is used, so only the p table changes; the loop step,
    // luminance weights and preview scaling set by CalcHDR reach the kernel unchanged.
    MP_Params params = base;
    std::memset(params.p, 0, sizeof(params.p));
    params.p[0][0] = 0.4f;
    // Row 1 gets six pairs: an even slot of 0.2 * k and an odd slot of 1.0. So k = 0 gives (0.0,
    // 1.0) and k = 5 gives (1.0, 1.0).
    for (int k = 0; k < 6; ++k) {
        params.p[1][2 * k] = 0.2f * float(k);
        params.p[1][2 * k + 1] = 1.0f;
    }
    params.p[2][0] = 0.0f;   // blend mode
    params.p[2][1] = 100.0f; // opacity
    // The same buffer is passed as input and output, so the preview result is sharpened where it
    // lies.
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelSharpen", width, height, image, image, 6, 6, &params, -1,
                                                0.0f, 0.0f, true, true);
}

// A missing result buffer of a known size; false when it cannot be had.
bool allocateResult(uint16_t *&buffer, int width, int height)
{
    // An existing buffer, or a size of zero or less, counts as success and allocates nothing, so a
    // call never replaces a buffer. The size is 6 bytes per pixel: 100 x 50 gives 30000 bytes.
    const int64_t n = pixelCount(width, height);
    if (buffer || n <= 0)
        return true;
    buffer = static_cast<uint16_t *>(MP_Alloc(size_t(n) * 6));
    return buffer != nullptr;
}

} // namespace

void CExposureSeries::StoreCalcState()
{
    // The recorded state lets a later CalcHDR without force see that nothing changed and return
    // early.
    m_CalcState.Capture(*this);
}

bool CExposureSeries::HasCalcStateChanged(bool reset)
{
    // The comparison is taken before the optional reset, so the caller still learns whether
    // anything changed.
    const bool changed = !m_CalcState.Equals(*this);
    if (reset)
        m_CalcState.Reset();
    return changed;
}

bool CExposureSeries::CalcHDR(bool force, bool fullSizeOnlyInVideo)
{
    // The panorama mode is saved because a panorama image forces mode 1 for the calculation; each
    // return below restores the saved value.
    const int panorama = MP_UI_GetPanoramaMode();
    if (MP_UI_GetPanoramaImage() == 1)
        MP_UI_SetPanoramaMode(1);
    // Without force, the stored record is reset on every check, match or not. An unchanged series
    // returns false before the calculating flag or any buffer is touched.
    if (!force) {
        const bool unchanged = m_CalcState.Equals(*this);
        m_CalcState.Reset();
        if (unchanged) {
            MP_UI_SetPanoramaMode(panorama);
            return false;
        }
    }
    // The calculating flag goes up here and comes down on both the out-of-memory return and the
    // normal end.
    MP_UI_SetCalculating(1);
    IShellServices *window = g_pShellServices;
    // Weights are recomputed from the preset box only outside batch mode; CalcGlobalHDRWeights
    // leaves the weights as they are for any index outside 1 to 8.
    if (MP_UI_GetBatchMode() == 0 && window && window->m_pWeightPresetComboBox)
        CalcGlobalHDRWeights(window->m_pWeightPresetComboBox->currentIndex());
    MP_UI_SetExposureLabelIndex(0.0f);
    MP_UI_SetExposureLabelMode(0);
    const bool video = MP_UI_GetVideoProcessing() != 0;
    // During video processing the save action, change counter and title are left alone. From the
    // third counted calculation on, each one clears the timeline highlights.
    if (!video && window) {
        window->saveProjectAct->setEnabled(true);
        if (++window->m_iChangeCounter > 2 && window->m_pTimelineDock)
            window->m_pTimelineDock->clearHighlights();
        window->updateWindowTitle();
    }
    const double start = MP_GetTime();
    if (!video) {
        HDRProgressThread::announceStep(3, false);
        HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    }
    if (window)
        window->fitPreviewIfPending();
    if (!video && g_pRAWDevelopmentWindow && g_pRAWDevelopmentWindow->m_pDeGhostBlendSlider)
        MP_CalcCurveTable(g_pRAWDevelopmentWindow->m_pDeGhostBlendSlider->relativeValue());

    COptions *options = COptions::instance();
    const bool previewMode = options->m_bPreviewMode;
    // Pass 0 computes the preview size and pass 1 the full size. Preview mode runs only pass 0.
    // Otherwise both run, preview first, unless video with fullSizeOnlyInVideo, which runs only
    // pass 1.
    int firstPass = 0, lastPass = previewMode ? 0 : 1;
    if (!previewMode && video && fullSizeOnlyInVideo)
        firstPass = 1;
    const bool verbose = MP_UI_GetVerbose() != 0;

    // m_bPreviewMode is switched per pass so the code called inside sees the size being built. The
    // last pass is a preview pass exactly when preview mode was on, so the option ends at its
    // original value.
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        const bool preview = pass == 0;
        // Progress messages go out only on the last pass, so the bar runs once rather than once
        // per size.
        const bool last = pass == lastPass;
        options->m_bPreviewMode = preview;
        if (last)
            report(QT_TRANSLATE_NOOP("CExposureSeries", "Berechne HDR-Bild"), 0.0f);
        if (verbose)
            std::printf("%s\n%11.4f ms Time since last HDR - MP_buffer_size: %llu\n", kRule,
                        MP_GetTimeSince(g_fLastCalcTime), static_cast<unsigned long long>(MP_GetBufferCapacity()));
        g_fLastCalcTime = MP_GetTime();

        // Synthetic exposures made at the other size are rebuilt at their own exposure value
        // before the source is chosen, so the copy reads data of this pass's size.
        for (CExposure *e : m_Exposures)
            if (e->m_bSynthetic && e->m_bMadeInPreviewMode != preview)
                e->CreateSynthetic(m_pSyntheticSource, e->m_fExposureValue);

        const int width = preview ? m_iPreviewWidth : m_iWidth;
        const int height = preview ? m_iPreviewHeight : m_iHeight;
        const float scaling = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
        uint16_t *source = chooseSource(m_Exposures, preview);

        // The full-size result is the source's own pixels, lent rather than copied (a full-size
        // pass writes nothing into it): the full-size mode holds one full-size picture less.
        CExposure *fullSource = previewMode ? nullptr : chooseSourceExposure(m_Exposures);
        // A lend needs a full plane of exactly the series' size; any other candidate is dropped
        // and the result gets a buffer of its own. In preview mode no candidate is sought at all.
        if (fullSource && (!fullSource->m_pImage || fullSource->m_iWidth != m_iWidth ||
                           fullSource->m_iHeight != m_iHeight))
            fullSource = nullptr;
        bool lent = false;
        if (!preview) {
            lent = fullSource && BorrowImage(*fullSource);
            // A copy goes into a buffer of the series' own, never into another exposure's.
            if (!lent && IsImageBorrowed())
                ReleaseImage();
        }
        // On the preview pass of a two-pass run this is true whenever a candidate exists. That
        // keeps m_pImage unallocated until the full pass decides whether to borrow. On the full
        // pass it reflects the actual borrow.
        const bool fullLent = fullSource && (preview || lent);
        // Each missing result buffer on its own: a copy must never meet a missing destination.
        const bool allocated = (fullLent || allocateResult(m_pImage, m_iWidth, m_iHeight)) &&
                               allocateResult(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight);
        // Every setting changed above is put back before returning, so a failed calculation leaves
        // the options, panorama mode and calculating flag as they were.
        if (!allocated) {
            // Out of memory ends this calculation, never the program: unsaved work stays.
            GUI::ShowMessageBox(window, QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                                outOfMemoryText(), QStringLiteral("OK"), true);
            options->m_bPreviewMode = previewMode;
            MP_UI_SetPanoramaMode(panorama);
            MP_UI_SetCalculating(0);
            return false;
        }
        uint16_t *destination = preview ? m_pPreviewImage : m_pImage;

        if (g_pOptionsWindow)
            g_pOptionsWindow->applyLuminanceWeights();
        MP_Params params;
        std::memset(&params, 0, sizeof(params));
        params.loopstep = MP_UI_GetLoopstep();
        params.kernel_exponent = MP_UI_GetKernelExponent();
        MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
        params.previewscalingfactor = scaling;
        if (verbose)
            std::printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width, height,
                        double(width) * double(height) / 1000000.0, double(scaling));
        if (last) {
            report(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Gewichtungsmaps"), 0.01f);
            report(QT_TRANSLATE_NOOP("CExposureSeries", "Fusioniere Belichtungsreihe"), 0.7f);
        }
        MP_StartTimer();
        MP_ClearBuffer();
        // The copy is skipped without a source, and when the destination is the source's own
        // plane, as with a lent full-size result.
        if (source && destination && source != destination) {
            MP_MT_CopyRGB16(source, destination, width, height);
            if (verbose)
                std::printf("%11.4f ms copy image to HDR\n", MP_GetTimerElapsed());
        }
        // Only the preview result is sharpened, so a lent full-size result keeps the exposure's
        // pixels untouched.
        if (preview && destination)
            sharpenPreview(destination, width, height, params);
        if (verbose) {
            // The time runs from the start of the whole calculation, not this pass. Example: 4000
            // x 3000 in 200 ms gives 12000000 / 200 / 1000 = 60 megapixels per second.
            const double ms = MP_GetTimeSince(start);
            std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %llu (%5.2f Megapixel/s)\n", ms,
                        static_cast<unsigned long long>(MP_GetBufferCapacity()),
                        ms > 0.0 ? double(height) * double(width) / ms / 1000.0 : 0.0);
        }
        if (last)
            report(QT_TRANSLATE_NOOP("CExposureSeries", "HDR-Berechnung abgeschlossen"), 1.0f);
    }
    // The compare dock is refreshed only while the post-processing dock is absent or hidden.
    if (window && !(window->m_pPostProcessingDockWidget && window->m_pPostProcessingDockWidget->isVisible()))
        window->refreshCompareDock();
    MP_UI_SetPanoramaMode(panorama);
    MP_UI_SetCalculating(0);
    return true;
}
