// Latitude optimisation, deghosting and the global HDR weights of a series.
#include "document/AlignmentThread.h"
#include "document/ExposurePlanes.h"
#include "document/ExposureSeries.h"
#include "document/SeriesDetail.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "engine/operators/hdr/MP_DeGhost.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace exposure_detail;
using namespace series_detail;

namespace {

const char kRule[] = "_____________________________________________________________";

// Writes a log line for the given progress step at level 0.
void logLine(int step, const QString &text)
{
    HDRProgressThread::logMessage(step, text, 0);
}

void applyOptionsLuminanceWeights()
{
    if (g_pOptionsWindow)
        g_pOptionsWindow->applyLuminanceWeights();
}

// The deghost blur radius for a plane of w x h at strength s.
float deGhostBlurRadius(int w, int h, float s)
{
    // Falls linearly with strength. For a 1000 x 600 plane, s = 0 gives 1000 * 0.5 * 0.48 - 1 =
    // 239, and s = 1 gives 1000 * 0.02 * 0.48 - 1 = 8.6.
    return float(std::max(w, h)) * (0.5f - 0.48f * s) * 0.48f - 1.0f;
}

// A job for one exposure that knows both sizes of the series.
CAlignmentThread *addSizedJob(CAlignmentThreadPool &pool, int kind, CExposure *exposure, const IExposure &series)
{
    // Copies the series' full and preview sizes into the job, so the job needs no access to the
    // series itself.
    CAlignmentThread *job = pool.AddThread(kind);
    job->m_pExposure = exposure;
    job->m_iWidth = series.m_iWidth;
    job->m_iHeight = series.m_iHeight;
    job->m_iPreviewWidth = series.m_iPreviewWidth;
    job->m_iPreviewHeight = series.m_iPreviewHeight;
    return job;
}

} // namespace

void CExposureSeries::OptimizeLatitude()
{
    MP_UI_SetVerbose(0);
    const double start = MP_GetTime();
    HDRProgressThread::announceStep(7, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));
    const float e = MP_UI_GetLatitudeExponent();
    logLine(7, QString::fromLatin1(kRule));
    logLine(7, QStringLiteral("OptimizeLatitude (GammaCorrction)-> Exponent: %1").arg(double(e)));
    HDRProgressThread::reportMessage(
        7, QCoreApplication::translate("CExposureSeries", "Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    logLine(7, QCoreApplication::translate("CExposureSeries", "Belichtungen werden ermittelt"));

    // Only non-synthetic exposures with a preview are measured; the others keep 0 and are left out
    // of lo and hi. With nothing measured, lo stays 1 and hi 0.
    const int count = int(m_Exposures.size());
    std::vector<float> lum(m_Exposures.size(), 0.0f);
    int n = 0;
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < count; ++i) {
        CExposure *x = m_Exposures[size_t(i)];
        if (!x->m_bSynthetic && x->m_pPreviewImage) {
            lum[size_t(i)] =
                MP_GetWeightedAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), x->m_pPreviewImage);
            ++n;
            lo = std::min(lo, lum[size_t(i)]);
            hi = std::max(hi, lum[size_t(i)]);
        }
        // The measuring loop fills the first tenth of the progress bar; the job queue fills up to
        // 0.8.
        HDRProgressThread::reportProgress(7, 0.1f * float(i + 1) / float(count));
    }
    logLine(7, QStringLiteral("Bilder:%1 Min: %2 Max:%3").arg(n).arg(double(lo)).arg(double(hi)));
    // A span under 0.1 is widened: for values in (0, 1) the 5/3 power lowers lo and the 0.6 power
    // raises hi. Example: 0.4 and 0.45 become about 0.217 and 0.619.
    if (hi - lo < 0.1f) {
        lo = std::pow(lo, 1.6666666f);
        hi = std::pow(hi, 0.6f);
        logLine(7, QStringLiteral("Belichtungsdistanz vergrößern Min: %1 Max:%2").arg(double(lo)).arg(double(hi)));
    }

    unsigned char *scratch =
        MP_GetBuffer(size_t(pixelCount(m_iPreviewWidth, m_iPreviewHeight)) * 6);
    // Fewer than three measured exposures leave every exposure unchanged.
    if (n >= 3 && scratch) {
        const int budget = MP_GetMaxImageBufferCount(m_iPreviewWidth, m_iPreviewHeight, 7);
        if (MP_UI_GetVerbose())
            std::printf("Using up to %d threads at 32BIT\n", budget);
        CAlignmentThreadPool pool(budget);
        int k = 0;
        for (int i = 0; i < count; ++i) {
            CExposure *x = m_Exposures[size_t(i)];
            const float g = lum[size_t(i)];
            if (!x->m_bSynthetic && x->m_pPreviewImage && g >= lo && g <= hi) {
                // Targets run from lo to hi in series order, with k counting only the exposures
                // that qualify. Since lo and hi bound every measured value, k ends at n - 1. With
                // n = 3 and e = 1 the targets are lo, the midpoint and hi; an e above 1 pulls the
                // middle ones toward lo.
                const float t = lo + (hi - lo) * std::pow(float(k) / float(n - 1), e);
                char text[64];
                std::snprintf(text, sizeof(text), ": %6.4f dlum: %6.4f", double(g), double(t));
                logLine(7, x->GetFileName() + QString::fromLatin1(text));
                CAlignmentThread *job = addSizedJob(pool, CAlignmentThread::eJOB_MATCH_EXPOSURE, x, *this);
                // The job gets the exposure's own full and preview planes both as image and as
                // reference.
                job->m_pImage = x->m_pImage;
                job->m_pReference = x->m_pImage;
                job->m_pPreviewImage = x->m_pPreviewImage;
                job->m_pPreviewReference = x->m_pPreviewImage;
                job->m_fLuminance = g;
                job->m_fTarget = t;
                ++k;
            }
            HDRProgressThread::reportProgress(7, 0.1f + 0.7f * float(i + 1) / float(count));
        }
        pool.RunAll();
        // The luminances are measured again after the jobs, so the log shows each exposure's value
        // after matching next to its target above.
        for (CExposure *x : m_Exposures) {
            if (x->m_bSynthetic || !x->m_pPreviewImage)
                continue;
            char text[32];
            std::snprintf(text, sizeof(text), ": %6.4f",
                          double(MP_GetWeightedAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight),
                                                                x->m_pPreviewImage)));
            logLine(7, x->GetFileName() + QString::fromLatin1(text));
        }
    }
    HDRProgressThread::reportMessage(
        7, QCoreApplication::translate("CExposureSeries", "Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    char text[64];
    std::snprintf(text, sizeof(text), "%6.2f ms OptimizeLatitude Full", MP_GetTimeSince(start));
    logLine(7, QString::fromLatin1(text));
    // Left on on purpose: the callers rely on verbose logging afterwards.
    MP_UI_SetVerbose(1);
}

void CExposureSeries::ClearGhostMaps()
{
    // Ghost maps hold 2 bytes per pixel. Each map is zeroed at its own size, and null maps are
    // skipped.
    const int64_t full = pixelCount(m_iWidth, m_iHeight);
    const int64_t preview = pixelCount(m_iPreviewWidth, m_iPreviewHeight);
    for (CExposure *x : m_Exposures) {
        if (x->m_pGhostMap)
            std::memset(x->m_pGhostMap, 0, size_t(full) * 2);
        if (x->m_pPreviewGhostMap)
            std::memset(x->m_pPreviewGhostMap, 0, size_t(preview) * 2);
    }
}

void CExposureSeries::AutoDeGhost(float strength)
{
    HDRProgressThread::announceStep(8, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    HDRProgressThread::reportMessage(8, QCoreApplication::translate("CExposureSeries", "Ermittle Geisterbilder"), 0,
                                     0.0f);
    logLine(8, QString::fromLatin1(kRule));
    logLine(8, QStringLiteral("Automatic De-Ghosting"));
    MP_ClearBuffer();
    // Holds the MTB size at 4 until the function returns, and restores the earlier size on the way
    // out.
    const SMTBSize4 size4;
    applyOptionsLuminanceWeights();
    const bool local = g_pRAWDevelopmentWindow && g_pRAWDevelopmentWindow->m_pDeGhostLocalCheckBox &&
                       g_pRAWDevelopmentWindow->m_pDeGhostLocalCheckBox->isChecked();
    // Without the window or its checkbox the global variant 0 is used.
    MP_UI_SetDeGhostMTBVariant(local ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    // One byte per preview pixel. If this allocation fails or the series is empty, only the final
    // progress is reported.
    auto *reference = allocPlane<uint8_t>(pixelCount(m_iPreviewWidth, m_iPreviewHeight));
    if (reference && !m_Exposures.empty()) {
        logLine(8, QStringLiteral("Find best exposure:"));
        // The reference is the last master, or index 0 when no exposure is marked as master.
        int ref = 0;
        for (int i = 0; i < int(m_Exposures.size()); ++i)
            if (m_Exposures[size_t(i)]->m_bMaster)
                ref = i;
        logLine(8, QStringLiteral("Best Exposure is %1: 0").arg(ref));
        MP_StartTimer();
        float level45 = 0.0f, level55 = 0.0f;
        const uint16_t *refImage = m_Exposures[size_t(ref)]->m_pPreviewImage;
        if (MP_UI_GetDeGhostMTBVariant())
            MP_CalcDeGhostReferenceMTBLocal(refImage, reference, m_iPreviewWidth, m_iPreviewHeight, &level45, &level55);
        else
            MP_CalcDeGhostReferenceMTB(refImage, reference, m_iPreviewWidth, m_iPreviewHeight, &level45, &level55);
        char text[64];
        std::snprintf(text, sizeof(text), "%11.4f ms Reference MTB", MP_GetTimerElapsed());
        logLine(8, QString::fromLatin1(text));
        HDRProgressThread::reportProgress(8, 0.2f);

        const size_t count = m_Exposures.size();
        std::vector<int> marked(count, 0);
        {
            MP_StartTimer();
            CAlignmentThreadPool pool(MP_GetMaxImageBufferCount(m_iWidth, m_iHeight, 1));
            std::vector<std::pair<size_t, CAlignmentThread *>> jobs;
            for (size_t i = 0; i < count; ++i) {
                CExposure *x = m_Exposures[i];
                // The reference and synthetic exposures get no job, so they stay unmarked and
                // their maps are not blurred.
                if (x->m_bSynthetic || int(i) == ref)
                    continue;
                CAlignmentThread *job = addSizedJob(pool, CAlignmentThread::eJOB_DEGHOST_WEIGHTS, x, *this);
                job->m_pImage = x->m_pPreviewImage;
                job->m_pReferenceBitmap = reference;
                job->m_pPreviewMap = x->m_pPreviewGhostMap;
                job->m_pMap = x->m_pGhostMap;
                job->m_fStrength = strength;
                job->m_iExposureIndex = int(i);
                jobs.emplace_back(i, job);
            }
            pool.RunAll();
            // The recorded index pairs map each result back to its exposure, since skipped indices
            // leave gaps between jobs and exposures. Only a result of exactly 1 marks an exposure.
            for (auto [i, job] : jobs)
                marked[i] = job->m_iResult == 1 ? 1 : 0;
            std::snprintf(text, sizeof(text), "%11.4f ms CalcDeGhostWeights()", MP_GetTimerElapsed());
            logLine(8, QString::fromLatin1(text));
        }
        HDRProgressThread::reportMessage(8, QCoreApplication::translate("CExposureSeries", "Glätte Geisterbildbereiche"),
                                         0, 0.7f);

        // Full size, then preview: each marked exposure's map blurred in place with two passes.
        for (const bool preview : {false, true}) {
            const int w = preview ? m_iPreviewWidth : m_iWidth;
            const int h = preview ? m_iPreviewHeight : m_iHeight;
            MP_StartTimer();
            // Each size gets its own pool, budgeted for two buffers of that size.
            CAlignmentThreadPool pool(MP_GetMaxImageBufferCount(w, h, 2));
            // Keeps each job's parameters alive through RunAll, because the jobs hold only raw
            // pointers to them.
            std::vector<std::unique_ptr<MP_Params>> params;
            for (size_t i = 0; i < count; ++i) {
                if (marked[i] != 1)
                    continue;
                auto p = std::make_unique<MP_Params>();
                std::memset(p->p, 0, sizeof(p->p));
                p->p[0][0] = deGhostBlurRadius(w, h, strength);
                p->p[1][0] = 2.0f;
                CAlignmentThread *job = pool.AddThread(CAlignmentThread::eJOB_BLUR_MAP);
                job->m_pExposure = m_Exposures[i];
                job->m_iWidth = w;
                job->m_iHeight = h;
                job->m_pMap = preview ? m_Exposures[i]->m_pPreviewGhostMap : m_Exposures[i]->m_pGhostMap;
                job->m_pParams = p.get();
                params.push_back(std::move(p));
            }
            pool.RunAll();
            if (MP_UI_GetVerbose())
                std::printf(preview ? "%11.4f ms CalcDeGhostBlur()-Preview\n" : "%11.4f ms CalcDeGhostBlur()-Fullsize\n",
                            MP_GetTimerElapsed());
        }
    }
    HDRProgressThread::reportProgress(8, 1.0f);
    // The reference bitmap is released on both paths, including when the exposure list was empty.
    freePlane(reference);
}

void CExposureSeries::CalcGlobalHDRWeights(int method)
{
    // Any method outside 1 to 8 returns before touching the weights, so they keep their previous
    // values.
    if (method < 1 || method > 8)
        return;
    const double start = MP_GetTime();
    const SMTBSize4 size4;
    const size_t count = m_Exposures.size();
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    // Every exposure is measured here, including synthetic ones, and all of them enter lo and hi.
    std::vector<float> lum(count, 0.0f);
    float lo = 1.0f, hi = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        lum[i] = MP_MT_GetAverageLuminance(float(pw), float(ph), m_Exposures[i]->m_pPreviewImage);
        lo = std::min(lo, lum[i]);
        hi = std::max(hi, lum[i]);
    }
    // Equal luminances get a span of 0.001, so method 8 does not divide by zero.
    if (lo >= hi)
        hi = lo + 0.001f;

    auto set = [&](size_t i, float w) { m_Exposures[i]->m_fGlobalWeight = w; };
    switch (method) {
    case 1:
        for (size_t i = 0; i < count; ++i)
            set(i, 0.5f);
        break;
    case 2:
        // Peaks at luminance 0.4: 0.4 gives 1, and 0.8 gives 1 - sqrt(0.4), about 0.368.
        for (size_t i = 0; i < count; ++i)
            set(i, std::clamp(1.0f - std::sqrt(std::fabs(0.4f - lum[i])), 0.0f, 1.0f));
        break;
    case 3:
    case 4: {
        const int64_t n = pixelCount(pw, ph);
        auto *reference = allocPlane<uint8_t>(n);
        auto *bitmap = allocPlane<uint8_t>(n);
        auto *scratch = allocPlane<uint8_t>(n);
        // If any of the three planes cannot be had, no weight changes; each plane is released
        // after the switch either way.
        if (reference && bitmap && scratch) {
            // The master's bitmap is the reference; without a master it stays empty.
            std::memset(reference, 0, size_t(n));
            std::memset(bitmap, 0, size_t(n));
            for (const CExposure *x : m_Exposures)
                if (x->m_bMaster) {
                    MP_CalcMTB(-1, x->m_pPreviewImage, scratch, pw, ph, nullptr, nullptr, nullptr);
                    MP_ReduceMTB(-1, 2, pw, ph, scratch, reference);
                }
            for (size_t i = 0; i < count; ++i) {
                CExposure *x = m_Exposures[i];
                // Master and synthetic exposures get full weight and are never compared against
                // the reference.
                if (x->m_bMaster || x->m_bSynthetic) {
                    set(i, 1.0f);
                    continue;
                }
                MP_CalcMTB(-1, x->m_pPreviewImage, scratch, pw, ph, nullptr, nullptr, nullptr);
                MP_ReduceMTB(-1, 2, pw, ph, scratch, bitmap);
                const float q = MP_CalcMTBEquality(bitmap, reference, pw, ph);
                float w = q * q;
                // Method 4 scales by a factor from 0.5 to 1: luminance 0.5 gives 0.5, while 0 or 1
                // gives 1.
                if (method == 4)
                    w *= 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - lum[i]), 0.25f);
                set(i, w);
            }
        }
        freePlane(reference);
        freePlane(bitmap);
        freePlane(scratch);
        break;
    }
    case 5: {
        // Weights fall with the distance from the master, or from the middle index when there is
        // no master. With 5 exposures and the master at 2, index 0 gets 1 - (2/5)^0.75, about
        // 0.497.
        int m = int(count / 2);
        for (size_t i = 0; i < count; ++i)
            if (m_Exposures[i]->m_bMaster)
                m = int(i);
        for (size_t i = 0; i < count; ++i)
            set(i, 1.0f - std::pow(float(std::abs(m - int(i))) / float(count), 0.75f));
        break;
    }
    case 6:
        // The darkest exposure gets 1. The brightest gets 1 - (hi - lo) / (hi - lo + 0.1); with lo
        // 0.2 and hi 0.7 that is about 0.167.
        for (size_t i = 0; i < count; ++i)
            set(i, std::clamp(1.0f - (lum[i] - lo) / (hi + 0.1f - lo), 0.0f, 1.0f));
        break;
    case 7:
        for (size_t i = 0; i < count; ++i)
            set(i, std::clamp(std::sqrt(1.0f - 2.0f * std::fabs(0.5f - lum[i])), 0.0f, 1.0f));
        break;
    case 8:
        // Rises from the darkest exposure, at 0.001^0.25 (about 0.178), to 1 for the brightest.
        for (size_t i = 0; i < count; ++i)
            set(i, std::clamp(std::pow((lum[i] - lo) / (hi - lo) * 0.999f + 0.001f, 0.25f), 0.0f, 1.0f));
        break;
    default:
        break;
    }
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_GetTimeSince(start), method);
}
