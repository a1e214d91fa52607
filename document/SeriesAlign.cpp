// Alignment of the exposures of a series onto their master, and the automatic steps after loading.
#include "document/AlignWithRawSettings.h"
#include "document/AlignmentThread.h"
#include "document/ExposurePlanes.h"
#include "document/ExposureSeries.h"
#include "document/SeriesDetail.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace exposure_detail;
using namespace series_detail;

namespace {

// Reports whether the engine's verbose switch is set to anything other than zero; inside Align
// this is always true, because SVerboseOn turns the switch on for the whole call.
bool verbose()
{
    return MP_UI_GetVerbose() != 0;
}

// Translates in the "CExposureSeries" context, the same context the QT_TRANSLATE_NOOP texts in
// kResultTexts and the method table use, so those stored texts are looked up here at run time.
QString tr(const char *text)
{
    return QCoreApplication::translate("CExposureSeries", text);
}

// Sends text as a plain message (type 0) to the progress log under step 6, the step Align
// announces.
void info(const QString &text)
{
    HDRProgressThread::logMessage(6, text, 0);
}

// Re-exposes an RGB16 image in place (or from source into image) from one exposure value to another.
void reExpose(uint16_t *source, uint16_t *image, int width, int height, float from, float to)
{
    // Zero-fills every parameter slot, so the kernel sees only the two exposure values set below:
    // p[0][0] is the level the image is at and p[1][0] the level to move it to. Callers undo a
    // change by swapping the pair, for example 0.5 to 0.7 and later 0.7 to 0.5.
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = from;
    params.p[1][0] = to;
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", width, height, source, image, 6, 6,
                                                &params, -1, 0.0f, 0.0f, true, true);
}

// Scans all exposures and returns the last one flagged m_bMaster, or null when none is flagged.
CExposure *findMaster(const std::vector<CExposure *> &exposures)
{
    CExposure *master = nullptr;
    for (CExposure *e : exposures)
        if (e->m_bMaster)
            master = e;
    return master;
}

int bufferCountHint(int w, int h, int channels)
{
    // Asks the engine how many image buffers of this size and channel count it can hold; callers
    // use the answer as the size of their thread pool.
    const int n = MP_GetMaxImageBufferCount(w, h, channels);
    if (verbose())
        std::printf("Using up to %d threads at 32BIT\n", n);
    return n;
}

// Rebuilds every exposure's previews (synthetic ones made again from the master first).
void rebuildPreviews(const std::vector<CExposure *> &exposures, const CExposure *master, int w, int h,
                     bool remakeSynthetic)
{
    // Remakes each synthetic image from the master (level 0.5 to its own exposure value) before
    // RunAll, so its preview job works on the new image; other exposures only get a queued preview
    // job.
    CAlignmentThreadPool pool(bufferCountHint(w, h, 0));
    for (CExposure *e : exposures) {
        if (remakeSynthetic && e->m_bSynthetic && master && master->m_pImage && e->m_pImage)
            reExpose(master->m_pImage, e->m_pImage, w, h, 0.5f, e->m_fExposureValue);
        CAlignmentThread *job = pool.AddThread(CAlignmentThread::eJOB_REBUILD_PREVIEWS);
        job->m_pExposure = e;
    }
    pool.RunAll();
}

// Links one alignment result code to its log text and to the message type passed to reportMessage:
// 0 for success, 1 for no change, 2 for a failure.
struct SResultText {
    int result;
    const char *text;
    int type;
};

// A result code missing from this table produces no log line for that exposure.
constexpr SResultText kResultTexts[] = {
    {eALIGN_IMPROVED, QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet"), 0},
    {eALIGN_NO_IMPROVEMENT, QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung"), 1},
    {eALIGN_NOT_NEEDED, QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung"), 1},
    {eALIGN_TOO_LITTLE_INFORMATION, QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information"), 1},
    {eALIGN_MISSING_BUFFER, QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger"), 2},
    {eALIGN_OUT_OF_MEMORY, QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar"), 2},
};

// One alignment method of a pass.
struct SMethod {
    // Job kind queued in the pool for each candidate exposure.
    int job;
    bool on;
    const char *text;
    // Label used in the verbose timing line printed after this method finishes.
    const char *timeName;
    // Points at one of S, R, Z, D or M; the pass loop adds these together to decide whether
    // another pass runs.
    float *average;
    // Set to true when no exposure improved, which switches the method off for every later pass.
    bool *stalled; // detail kinds only
    // When true, each job's m_iLeft/m_iTop/m_iRight/m_iBottom shrink the pass's crop rectangle.
    bool moves;    // rotation, shift and zoom report the part that still holds picture
};

// Restores the engine's verbose switch on every way out.
struct SVerboseOn {
    // Saves the previous verbose value and sets it to 1; the destructor puts the old value back on
    // every return path.
    SVerboseOn() : previous(MP_UI_GetVerbose()) { MP_UI_SetVerbose(1); }
    ~SVerboseOn() { MP_UI_SetVerbose(previous); }
    SVerboseOn(const SVerboseOn &) = delete;
    SVerboseOn &operator=(const SVerboseOn &) = delete;
    int previous;
};

} // namespace

void CExposureSeries::Align(int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail, bool microDetail,
                            float radius, float quality, bool autoCrop, int shape, bool severalPasses,
                            CExposure *single)
{
    HDRProgressThread::announceStep(6, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    // Uses the RAW window's alignment quality when that window exists, else 1.
    MP_UI_SetAlignQuality(g_pRAWDevelopmentWindow ? g_pRAWDevelopmentWindow->getAlignQuality() : 1);
    const SVerboseOn verboseOn;
    // Builds the zoom table for the chosen shape before any alignment job is queued.
    MP_UI_CalcZoomTable(shape);

    int w = m_iWidth, h = m_iHeight;
    int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    if (verbose())
        std::printf("%s\nAlignment -> Radius: %g Quality: %g\n", kRuleLine, double(radius), double(quality));
    HDRProgressThread::reportMessage(6, tr("Berechne Bildausrichtung"), 0, 0.0f);

    CExposure *master = findMaster(m_Exposures);
    // Splits the progress range among the methods that are switched on, e.g. shift and rotate:
    // base 0.85, two methods, 0.425 each. Spread over maxPasses, that leaves 0.15 (0.05 without
    // shift) for the crop steps.
    const int enabled = int(shift) + int(rotate) + int(zoom) + int(detail) + int(microDetail);
    const float base = shift ? 0.85f : 0.95f;
    const float share = enabled > 0 ? base / float(enabled) : base;

    MP_ClearBuffer();
    if (g_pOptionsWindow)
        g_pOptionsWindow->applyLuminanceWeights();

    // The quiet ways out still leave every preview built from its full image.
    if (!master || !master->m_pImage) {
        rebuildPreviews(m_Exposures, master, w, h, false);
        return;
    }
    // One byte per pixel for the master's threshold bitmap; reduced is only allocated when bitmap
    // succeeded.
    const int64_t pixels = pixelCount(w, h);
    auto *bitmap = static_cast<uint8_t *>(pixels > 0 ? MP_Alloc(size_t(pixels)) : nullptr);
    auto *reduced = static_cast<uint8_t *>(bitmap ? MP_Alloc(size_t(pixels)) : nullptr);
    if (!bitmap || !reduced) {
        MP_Free(bitmap);
        MP_Free(reduced);
        std::printf("%s\n", qPrintable(outOfMemoryText()));
        rebuildPreviews(m_Exposures, master, w, h, false);
        return;
    }

    info(tr("Masterbild wird temporär umbelichtet"));
    // Measures the master's luminance L before changing it, then moves it from 0.5 to 1-L (L 0.3
    // gives 0.7). The same pair in reverse restores it at the end.
    const float masterLuminance = MP_GetAverageLuminanceFast(float(w), float(h), master->m_pImage);
    reExpose(master->m_pImage, master->m_pImage, w, h, 0.5f, 1.0f - masterLuminance);

    const size_t n = m_Exposures.size();
    // A candidate is a real exposure other than the master; when single is given, only that one
    // exposure qualifies.
    auto isCandidate = [single](const CExposure *e) {
        return !e->m_bSynthetic && !e->m_bMaster && (!single || e == single);
    };
    const int K = int(std::count_if(m_Exposures.begin(), m_Exposures.end(), isCandidate));
    if (verbose())
        std::printf("%d Pictures found for alignment\n", K);

    // Holds -1 for exposures left untouched. Only very dark or very bright candidates (L at most
    // 0.02 or at least 0.98) move to (1-L)^2, e.g. L 0.01 to 0.9801 and L 0.99 to 0.0001. The undo
    // after the passes reads these levels.
    std::vector<float> reExposure(n, -1.0f);
    const bool anyWork = enabled > 0 && K > 0;
    if (anyWork) {
        const double start = MP_GetTime();
        for (size_t i = 0; i < n; ++i) {
            CExposure *e = m_Exposures[i];
            if (!isCandidate(e) || !e->m_pImage)
                continue;
            const float L = MP_GetAverageLuminanceFast(float(w), float(h), e->m_pImage);
            if (L > 0.02f && L < 0.98f)
                continue;
            reExposure[i] = (1.0f - L) * (1.0f - L);
            if (verbose())
                std::printf("Umbelichtung von %g auf %g\n", double(L), double(reExposure[i]));
            info(e->GetFileName() + QLatin1Char(' ') + tr("wird temporär umbelichtet"));
            reExpose(e->m_pImage, e->m_pImage, w, h, 0.5f, reExposure[i]);
        }
        if (verbose())
            std::printf("%11.4f ms Umbelichtung\n", MP_GetTimeSince(start));
    }

    // With several passes there are at least 2 and at most max(2, MP_align_max_passes); otherwise
    // exactly one pass runs.
    MP_UI_SetReExposeFlag(severalPasses ? 1 : 0);
    const bool passes = MP_UI_GetReExposeFlag() != 0;
    const int minPasses = passes ? 2 : 1;
    const int maxPasses = passes ? std::max(2, MP_align_max_passes) : 1;

    // excluded lasts across all passes; improved is cleared at the start of each pass.
    std::vector<char> excluded(n, 0), improved(n, 0);
    // Averages divide by the number of candidates, so excluded and failed exposures count as zero
    // gain.
    const float A = float(K);
    const int countHint = bufferCountHint(w, h, 8);

    const int real = int(std::count_if(m_Exposures.begin(), m_Exposures.end(),
                                       [](const CExposure *e) { return !e->m_bSynthetic && !e->m_bMaster; }));
    // Allocates one scratch buffer of 8 bytes per pixel for each real non-master exposure, capped
    // at 64. Scratch buffers are handed out in turn, so with more than 64 candidates, candidate 0
    // and candidate 64 share work[0].
    const int B = real > 63 ? 64 : real;
    std::vector<uint8_t *> work(size_t(B), nullptr);
    for (uint8_t *&buffer : work)
        buffer = static_cast<uint8_t *>(MP_Alloc(size_t(pixels) * 8));

    float S = 1.0f, R = 1.0f, Z = 1.0f, D = 1.0f, M = 1.0f;
    float overall = 0.0f, progress = 0.0f;
    bool detailStalled = false, microStalled = false;
    const double passesStart = MP_GetTime();
    int pass = 0;
    // Keeps running until the minimum pass count is reached, then continues while the sum of the
    // method averages from the last pass is above MP_align_pass_min_improvement.
    while (pass < minPasses || (pass < maxPasses && S + R + Z + D + M > MP_align_pass_min_improvement)) {
        ++pass;
        // Rebuilds the master's bitmap and its reduced copy at the start of every pass, because a
        // crop in the previous pass may have changed the image size.
        MP_CalcMTB(-1, master->m_pImage, bitmap, w, h, nullptr, nullptr, nullptr);
        MP_ReduceMTB(-1, 2, w, h, bitmap, reduced);
        std::fill(improved.begin(), improved.end(), 0);
        // The crop rectangle starts as the full image and only shrinks during a pass.
        int left = 0, top = 0, right = w, bottom = h;
        S = R = Z = D = M = 0.0f;

        // Detail and micro-detail run only from pass firstDetailPass on. With the value 2 used by
        // AlignWithRawSettings and a single pass, they never run.
        const bool detailPass = pass >= firstDetailPass;
        const SMethod methods[] = {
            {CAlignmentThread::eJOB_ALIGN_ROTATE, rotate, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"),
             "AlignRotate", &R, nullptr, true},
            {CAlignmentThread::eJOB_ALIGN_SCROLL, shift,
             QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"), "AlignScroll", &S, nullptr,
             true},
            {CAlignmentThread::eJOB_ALIGN_ZOOM, zoom, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"),
             "AlignZoom", &Z, nullptr, true},
            {CAlignmentThread::eJOB_ALIGN_DETAIL, detail && !detailStalled && detailPass,
             QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"), "AlignDetail", &D, &detailStalled,
             false},
            {CAlignmentThread::eJOB_ALIGN_MIKRO, microDetail && !microStalled && detailPass,
             QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"), "AlignMikro", &M,
             &microStalled, false},
        };
        for (const SMethod &method : methods) {
            if (!method.on)
                continue;
            const double methodStart = MP_GetTime();
            info(tr(method.text));
            CAlignmentThreadPool pool(countHint);
            int k = 0;
            for (size_t i = 0; i < n; ++i) {
                CExposure *e = m_Exposures[i];
                if (!isCandidate(e))
                    continue;
                // Picks the scratch buffer before the exclusion check, so k counts every candidate
                // and each exposure keeps the same buffer through all methods and passes.
                uint8_t *scratch = B > 0 ? work[size_t(k % B)] : nullptr;
                ++k;
                if (excluded[i])
                    continue;
                CAlignmentThread *job = pool.AddThread(method.job);
                job->m_pExposure = e;
                job->m_pReference = master->m_pImage;
                job->m_pImage = e->m_pImage;
                job->m_iWidth = w;
                job->m_iHeight = h;
                job->m_fQuality = quality;
                job->m_fRadius = radius;
                job->m_pReferenceBitmap = bitmap;
                job->m_iExposureIndex = int(i);
                job->m_iTaskGroup = int(i);
                job->m_iShape = shape;
                job->m_iPass = pass;
                job->m_pScratch = scratch;
                // Rotate, zoom and detail jobs get factor 0.9; detail jobs also get a block size
                // of 64.
                if (method.job != CAlignmentThread::eJOB_ALIGN_SCROLL && method.job != CAlignmentThread::eJOB_ALIGN_MIKRO)
                    job->m_fFactor = 0.9f;
                if (method.job == CAlignmentThread::eJOB_ALIGN_DETAIL)
                    job->m_iBlockSize = 64;
            }
            pool.RunAll();

            float sum = 0.0f;
            bool anySuccess = false;
            // Results are read only after RunAll has finished; m_iExposureIndex maps each job back
            // to its exposure.
            for (const CAlignmentThread *job : pool.m_Threads) {
                const size_t i = size_t(job->m_iExposureIndex);
                if (method.moves) {
                    left = std::max(left, job->m_iLeft);
                    top = std::max(top, job->m_iTop);
                    right = std::min(right, job->m_iRight);
                    bottom = std::min(bottom, job->m_iBottom);
                }
                for (const SResultText &r : kResultTexts)
                    if (r.result == job->m_iResult)
                        HDRProgressThread::reportMessage(
                            6, m_Exposures[i]->GetFileName() + QLatin1Char(' ') + tr(r.text), r.type, progress);
                // Only an improved result adds to the sum (match after minus match before); too
                // little information excludes the exposure from all later methods and passes.
                if (job->m_iResult == eALIGN_IMPROVED) {
                    improved[i] = 1;
                    anySuccess = true;
                    sum += job->m_fMatchAfter - job->m_fMatchBefore;
                } else if (job->m_iResult == eALIGN_TOO_LITTLE_INFORMATION) {
                    excluded[i] = 1;
                }
                if (verbose())
                    std::printf("%d to Master - from %f to %f - Error:%d\n", int(i), double(job->m_fMatchBefore),
                                double(job->m_fMatchAfter), job->m_iResult);
            }
            *method.average = A > 0.0f ? sum / A : 0.0f;
            // Applies only to detail and micro-detail; the flag is re-read when the next pass
            // builds its method table.
            if (method.stalled)
                *method.stalled = !anySuccess;
            if (verbose())
                std::printf("%11.4f ms %s Gesamt\n", MP_GetTimeSince(methodStart), method.timeName);
            // Each method that runs adds its share for one pass.
            progress += share / float(maxPasses);
            HDRProgressThread::reportProgress(6, progress);
        }

        // An exposure that gained nothing in this pass is left alone from now on.
        if (MP_align_skip_on_no_change)
            for (size_t i = 0; i < n; ++i)
                if (!improved[i])
                    excluded[i] = 1;

        // Crops only when some alignment method actually narrowed the rectangle.
        if (autoCrop && (left > 0 || top > 0 || right < w || bottom < h)) {
            MP_StartTimer();
            info(tr("Unnötige Bereiche werden entfernt"));
            if (verbose())
                std::printf("Cropping Images\nOld size: %d/%d - %d/%d\nPlanned Size: %d,%d - %d,%d\n", w, h, pw, ph,
                            left, top, right, bottom);
            int count = 0;
            // Widens a dimension below 120 pixels by one pixel on each side per round, clamped to
            // the image, with at most 1000 rounds; e.g. a 100-pixel width needs 10 unclamped
            // rounds to reach 120.
            while (count < 1000 && (right - left < 120 || bottom - top < 120)) {
                if (bottom - top < 120) {
                    ++bottom;
                    --top;
                }
                if (right - left < 120) {
                    --left;
                    ++right;
                }
                left = std::max(left, 0);
                top = std::max(top, 0);
                right = std::min(right, w);
                bottom = std::min(bottom, h);
                ++count;
            }
            if (verbose())
                std::printf("Count: %d Cropped Size: %d,%d - %d,%d\n", count, left, top, right, bottom);
            // When Resize returns 0, the code reloads the sizes from the series and looks up the
            // master again, since every later step uses w, h and the master's image.
            if (Resize(left, top, right, bottom, false) == 0) {
                w = m_iWidth;
                h = m_iHeight;
                pw = m_iPreviewWidth;
                ph = m_iPreviewHeight;
                if (verbose())
                    std::printf("New size: %d/%d - %d/%d\n", w, h, pw, ph);
                master = findMaster(m_Exposures);
            }
            progress += 0.1f / float(maxPasses);
            HDRProgressThread::reportProgress(6, progress);
            if (verbose())
                std::printf("%11.4f ms Alignment Rescale\n", MP_GetTimerElapsed());
        }
        if (verbose())
            std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", pass,
                        double(S), double(R), double(Z), double(D), double(M));
        // Adds up every pass's gain; used only for the verbose summary.
        overall += S + R + Z + D + M;
    }

    if (verbose())
        std::printf("Overall Improvement: %7.5f\n", double(overall));
    // Scratch buffers are freed here, before the exposures are restored, because no job uses them
    // after the last pass.
    for (uint8_t *buffer : work)
        MP_Free(buffer);

    // Moves each re-exposed candidate back from its recorded level to 0.5, using the current
    // (possibly cropped) size.
    if (anyWork) {
        const double start = MP_GetTime();
        for (size_t i = 0; i < n; ++i)
            if (reExposure[i] >= 0.0f && m_Exposures[i]->m_pImage)
                reExpose(m_Exposures[i]->m_pImage, m_Exposures[i]->m_pImage, w, h, reExposure[i], 0.5f);
        if (verbose())
            std::printf("%11.4f ms Zurückbelichtung\n", MP_GetTimeSince(start));
    }
    if (verbose())
        std::printf("%11.4f ms Alignment Full\n", MP_GetTimeSince(passesStart));

    // Looks the master up afresh before restoring it with the reverse of the pair applied at the
    // start.
    master = findMaster(m_Exposures);
    info(tr("Masterbild wird wieder hergestellt"));
    if (master && master->m_pImage)
        reExpose(master->m_pImage, master->m_pImage, w, h, 1.0f - masterLuminance, 0.5f);

    info(tr("Erstelle Preview Belichtungsreihe"));
    MP_StartTimer();
    // Runs after the master is restored, so synthetic exposures are rebuilt from its original
    // exposure.
    rebuildPreviews(m_Exposures, master, w, h, true);
    if (verbose())
        std::printf("%11.4f ms build Preview exposure\n", MP_GetTimerElapsed());

    MP_Free(bitmap);
    MP_Free(reduced);
    HDRProgressThread::reportProgress(6, 1.0f);
}

// Reads the RAW window's alignment controls and calls Align with detail passes starting at pass 2.
// Missing controls give 0.5 sliders, unticked boxes and shape 0.
void AlignWithRawSettings(CExposureSeries &series, bool shift, bool rotate, bool zoom, bool detail, bool microDetail,
                          CExposure *single)
{
    const HDRRAWDevelopmentWindow *raw = g_pRAWDevelopmentWindow;
    auto ticked = [](const auto *box) { return box && box->isChecked(); };
    // The lower half of each slider covers 0.2..0.5 only.
    auto mapped = [](const HDRSlider *slider) {
        const float v = slider ? slider->relativeValue() : 0.5f;
        return v < 0.5f ? 0.6f * v + 0.2f : v;
    };
    // The genetic checkbox chooses several passes and the reduce-artifacts combo index becomes the
    // shape.
    series.Align(2, shift, rotate, zoom, detail, microDetail, mapped(raw ? raw->m_pAlignmentSearchRadiusSlider : nullptr),
                 mapped(raw ? raw->m_pAlignmentPrecisionSlider : nullptr),
                 raw && ticked(raw->m_pAlignmentAutoCropCheckBox),
                 raw && raw->m_pAlignmentReduceArtifactsComboBox
                     ? raw->m_pAlignmentReduceArtifactsComboBox->currentIndex()
                     : 0,
                 raw && ticked(raw->m_pAlignmentAlignGeneticCheckBox), single);
}

// Applies the luminance weights, then runs the ticked automatic steps in order: alignment,
// latitude optimizing, synthetic update, deghosting. Without the RAW window, only the weights are
// applied.
void CExposureSeries::RunAutomaticSteps(CExposure *single)
{
    if (g_pOptionsWindow)
        g_pOptionsWindow->applyLuminanceWeights();
    const HDRRAWDevelopmentWindow *raw = g_pRAWDevelopmentWindow;
    if (!raw)
        return;
    auto ticked = [](const auto *box) { return box && box->isChecked(); };

    const bool shift = ticked(raw->m_pAlignmentDisplacementCheckBox);
    const bool rotate = ticked(raw->m_pAlignmentRotateCheckBox);
    const bool zoom = ticked(raw->m_pAlignmentZoomCheckBox);
    const bool detail = ticked(raw->m_pAlignmentDetailCheckBox);
    const bool micro = ticked(raw->m_pAlignmentMicroDetailsCheckBox);
    // Alignment runs only when its group is ticked and at least one method inside it is ticked.
    const bool align = ticked(raw->m_pAlignmentGroupBox) && (shift || rotate || zoom || detail || micro);
    if (align)
        AlignWithRawSettings(*this, shift, rotate, zoom, detail, micro, single);

    const bool optimize = ticked(raw->m_pOptimizeGroupBox);
    if (optimize && ticked(raw->m_pOptimizeExposureCheckBox))
        OptimizeLatitude();
    // Synthetic exposures are updated whenever alignment ran or the optimize group is ticked, even
    // if its exposure box is not.
    if (align || optimize)
        UpdateSyntheticExposures();
    // Deghosting runs only on the whole series, never when a single exposure is given; a missing
    // slider gives 0.5.
    if (ticked(raw->m_pDeGhostGroupBox) && !single)
        AutoDeGhost(raw->m_pDeGhostSlider ? raw->m_pDeGhostSlider->relativeValue() : 0.5f);
}
