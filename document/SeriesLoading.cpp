// Files chosen by the user become exposures of the series; synthetic exposures are added or undone.
#include "document/ExposureSeries.h"
#include "document/ImageLoader.h"
#include "document/SeriesDetail.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StepTimes.h"
#include "gui/OutOfProcessDecode.h"
#include "gui/ShellServices.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace series_detail;

namespace {

// An upper limit paired with the usage event id chosen for values up to that limit.
struct SThreshold {
    double limit;
    const char *id;
};

// Usage event ids by the number of requests.
constexpr SThreshold kAmountEvents[] = {
    {1, "0171_ImageAmount001"},   {2, "0172_ImageAmount002"},   {3, "0173_ImageAmount003"},
    {4, "0174_ImageAmount004"},   {5, "0175_ImageAmount005"},   {6, "0176_ImageAmount006"},
    {7, "0177_ImageAmount007"},   {8, "0178_ImageAmount008"},   {9, "0179_ImageAmount009"},
    {10, "0180_ImageAmount010"},  {15, "0181_ImageAmount015"},  {20, "0182_ImageAmount020"},
    {30, "0183_ImageAmount030"},  {50, "0184_ImageAmount050"},  {100, "0185_ImageAmount100"},
    {200, "0186_ImageAmount200"}, {500, "0187_ImageAmount500"},
};

// Usage event ids by megapixels.
constexpr SThreshold kSizeEvents[] = {
    {1, "0151_ImageSizeTo001MP"},   {5, "0152_ImageSizeTo005MP"},   {10, "0153_ImageSizeTo010MP"},
    {15, "0154_ImageSizeTo015MP"},  {20, "0155_ImageSizeTo020MP"},  {30, "0156_ImageSizeTo030MP"},
    {50, "0157_ImageSizeTo050MP"},  {100, "0158_ImageSizeTo100MP"}, {200, "0159_ImageSizeTo200MP"},
    {500, "0160_ImageSizeTo500MP"},
};

template <size_t N>
QString eventFor(const SThreshold (&table)[N], double value, const char *beyond)
{
    // The tables ascend, so the first limit not below the value picks the id: 12 requests pick the
    // entry with limit 15. A value above the last limit gets the beyond id.
    for (const SThreshold &t : table)
        if (value <= t.limit)
            return QString::fromLatin1(t.id);
    return QString::fromLatin1(beyond);
}

void sendUsageEvent(const QString &id)
{
    // Usage events are sent only outside batch mode and only when the shell services exist.
    if (MP_UI_GetBatchMode() == 0 && g_pShellServices)
        g_pShellServices->addUsageEvent(id);
}

} // namespace

bool DecodeRequests(VecSExp &requests)
{
    // Only requests with a path that are not yet decoded are queued. Their indices go into added,
    // so the j-th loader result maps back to its request. A shorter result list leaves the
    // remaining requests with a null bitmap.
    CImageLoader loader;
    // Their decoders stay for the files' metadata, read when the pictures become exposures.
    loader.m_bKeepDecoders = true;
    QVector<int> added;
    for (int i = 0; i < requests.size(); ++i)
        if (!requests[i].bDecoded && !requests[i].strPath.isEmpty()) {
            loader.AddFile(requests[i].strPath, true);
            added.append(i);
        }
    loader.Run();
    bool any = false;
    for (int j = 0; j < added.size(); ++j) {
        SExp &request = requests[added[j]];
        FIBITMAP *bitmap = j < loader.m_Results.size() ? loader.m_Results[j] : nullptr;
        // A check-mode marker counts as no bitmap, and the loader's slot is cleared, so the bitmap
        // now belongs to the request alone.
        if (IsCheckModeMarker(bitmap))
            bitmap = nullptr;
        if (j < loader.m_Results.size())
            loader.m_Results[j] = nullptr;
        request.pBitmap = bitmap;
        request.bDecoded = true;
        if (j < loader.m_PreviewLuminances.size())
            request.fPreviewLuminance = loader.m_PreviewLuminances[j];
        // The return is true when at least one queued file gave a bitmap.
        any = any || bitmap;
    }
    return any;
}

void ReleaseDecodedRequests(VecSExp &requests)
{
    // Only decoded requests are freed, and each pointer is cleared, so a second call does nothing.
    for (SExp &request : requests)
        if (request.bDecoded && request.pBitmap) {
            FreeImage_Unload(request.pBitmap);
            request.pBitmap = nullptr;
        }
}

void CExposureSeries::LoadExposures(VecSExp &requests)
{
    HDRProgressThread::announceStep(1, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    // Bitmaps decoded earlier are freed before the early return, so none is left behind.
    if (!TakeMemoryReserve()) {
        ReleaseDecodedRequests(requests);
        return; // the out-of-memory line is logged and the hold given back
    }

    CImageLoader loader;
    // The decoders stay for the metadata read below (UpdateMaster): no second start per file.
    loader.m_bKeepDecoders = true;
    // The earlier count tells, at the end, whether any exposure was added.
    const size_t earlierCount = m_Exposures.size();
    // Only undecoded requests with a path are queued. The loader's results therefore come in that
    // order, and r below walks them in step.
    for (const SExp &request : requests)
        if (!request.strPath.isEmpty() && !request.bDecoded)
            loader.AddFile(request.strPath, true);
    loader.Run();
    MP_StepTimesMark("decode");

    const int N = int(requests.size());
    // N counts every request, including those without a path and those decoded earlier.
    sendUsageEvent(eventFor(kAmountEvents, N, "0188_ImageAmountMore"));

    HDRProgressThread::announceStep(2, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));

    int fixedWidth = -1, fixedHeight = -1;
    int r = 0;
    bool stopped = false;
    for (int k = 1; k <= N && !stopped; ++k) {
        SExp &request = requests[k - 1];
        if (request.strPath.isEmpty())
            continue;
        HDRProgressThread::reportMessage(2,
                                         ExtractFileName(request.strPath) + QStringLiteral(": ") +
                                             QCoreApplication::translate("CExposureSeries", "Bild wird vorbereitet"),
                                         0, float(k) / float(N));
        const bool decoded = request.bDecoded;
        // A request decoded earlier brings its own bitmap; any other takes the next loader result,
        // and r advances only for those.
        FIBITMAP *bitmap = decoded ? request.pBitmap : r < loader.m_Results.size() ? loader.m_Results[r] : nullptr;
        if (!decoded && r < loader.m_Results.size())
            loader.m_Results[r] = nullptr; // ours from now on
        // bDecoded is false from here on, so the later ReleaseDecodedRequests never frees a bitmap
        // handed to AddExposure.
        request.pBitmap = nullptr;
        request.bDecoded = false;
        // A file that failed to decode has no size: AddExposure reports it.
        if (bitmap) {
            const int w = int(FreeImage_GetWidth(bitmap));
            const int h = int(FreeImage_GetHeight(bitmap));
            const bool fixed = fixedWidth > 0 && fixedHeight > 0;
            double ratio = 1.0, fixedAspect = 1.0, aspect = 1.0;
            if (fixed) {
                // A bitmap is scaled to the fixed size only when the pixel counts are within a
                // factor of 2 and the aspects differ by under 0.25. Example: a fixed size of 6000
                // x 4000 against 5000 x 3500 gives ratio 1.371 with aspects 1.5 and 1.43, so it is
                // rescaled. Against 3000 x 2000 the ratio is 4, so it keeps its own size.
                ratio = (double(fixedWidth) * fixedHeight) / std::max(1.0, double(w) * h);
                fixedAspect = double(fixedWidth) / std::max(1, fixedHeight);
                aspect = double(w) / std::max(1, h);
            }
            if (MP_UI_GetVerbose())
                std::printf("Size Fixed: %d,%d - Actual: %d,%d\n  Quotient: %g -> Scale: -1 -> Aspect fixed: %g - "
                            "Actual: %g\n",
                            fixedWidth, fixedHeight, w, h, ratio, fixedAspect, aspect);
            if (fixed && ratio >= 0.5 && ratio <= 2.0 && std::fabs(fixedAspect - aspect) < 0.25)
                bitmap = ReScaleImage(this, bitmap, -1.0f, fixedWidth, fixedHeight, request.strPath);
            else
                bitmap = ReScaleImage(this, bitmap, -1.0f, -1, -1, request.strPath);
            // The first bitmap that survives rescaling sets the fixed size for all later ones.
            if (bitmap && fixedWidth < 0) {
                fixedWidth = int(FreeImage_GetWidth(bitmap));
                fixedHeight = int(FreeImage_GetHeight(bitmap));
            }
        }
        MP_StepTimesMark("rescale");
        request.pBitmap = bitmap;
        if (!decoded) {
            if (r < loader.m_PreviewLuminances.size())
                request.fPreviewLuminance = loader.m_PreviewLuminances[r];
            ++r;
        }
        // A true return from AddExposure stops the walk after this request; the logged message
        // says the maximum number of files has been reached.
        if (AddExposure(request)) {
            HDRProgressThread::logMessage(
                2, QCoreApplication::translate("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
                1);
            stopped = true;
        }
    }

    // Whatever the walk did not reach is dropped.
    int dropped = 0;
    // Dropped counts the loader results past r after a stop, plus earlier-decoded requests the
    // walk never reached, since those still hold a bitmap.
    if (stopped)
        dropped = std::max(0, int(loader.m_Results.size()) - r);
    for (const SExp &request : requests)
        if (request.bDecoded && request.pBitmap)
            ++dropped;
    ReleaseDecodedRequests(requests);
    // The loader's remaining results are freed, except check-mode markers, and every slot is
    // cleared.
    for (FIBITMAP *&bitmap : loader.m_Results) {
        if (bitmap && !IsCheckModeMarker(bitmap))
            FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    if (dropped > 0 || loader.HasPendingThreads())
        HDRProgressThread::logMessage(
            2, QCoreApplication::translate("CExposureSeries", "Es konnten nicht alle Bilder geladen werden."), 2);

    // UpdateMaster reads the metadata through the kept decoders, so the idle decoders are released
    // only after it.
    UpdateMaster();
    ReleaseIdleDecoders();
    // Sorting, the automatic steps, the statistics, the size event and the calculation run only
    // when this call added an exposure.
    if (m_Exposures.size() > earlierCount) {
        SortByLuminance();
        m_bFresh = false;
        ReleaseMemoryReserve();
        MP_StepTimesMark("exposure");
        RunAutomaticSteps(nullptr);
        MP_StepTimesMark("automatic");
        if (g_pShellServices && g_pShellServices->m_pHDRStatistic)
            g_pShellServices->m_pHDRStatistic->addValue(QStringLiteral("m_iLargestImageLoaded"),
                                                        qint64(m_iWidth) * qint64(m_iHeight));
        const double megapixels = double(m_iHeight) * double(m_iWidth) / 1000000.0;
        sendUsageEvent(eventFor(kSizeEvents, megapixels, "0161_ImageSizeMoreMP"));
        CalcHDR(false, true);
        MP_StepTimesMark("merge");
    }
    // Releases the reserve when it is still held, such as when no exposure was added.
    if (m_iMemoryReserveCount > 0)
        ReleaseMemoryReserve();
}

// The return says whether the series holds exactly one exposure, on every path except a failed
// memory reserve, which returns false.
bool CExposureSeries::SetSyntheticExposure(CExposure *exposure, float value, bool append, bool recalculate)
{
    auto holdsOne = [this] { return m_Exposures.size() == 1; };
    if (!exposure) {
        if (holdsOne())
            return true;
        if (!TakeMemoryReserve())
            return false;
        // The memory reserve is held only while the new exposure is built. A failed build deletes
        // it, and the list stays unchanged.
        auto *made = new CExposure;
        const bool ok = made->CreateSynthetic(m_pSyntheticSource, value);
        ReleaseMemoryReserve();
        if (!ok) {
            delete made;
            return holdsOne();
        }
        if (append)
            m_Exposures.push_back(made);
        else
            m_Exposures.insert(m_Exposures.begin(), made);
    } else {
        // The synthetic source itself, or a pointer not in the list, changes nothing.
        if (exposure == m_pSyntheticSource ||
            std::find(m_Exposures.begin(), m_Exposures.end(), exposure) == m_Exposures.end())
            return holdsOne();
        // A synthetic exposure is rebuilt with a null source; its new luminance can move the
        // master and the order, hence UpdateMaster and SortByLuminance. Any failed build deletes
        // the exposure.
        if (exposure->m_bSynthetic) {
            if (!exposure->CreateSynthetic(nullptr, value)) {
                DeleteExposure(exposure, true, false);
                return holdsOne();
            }
            UpdateMaster();
            SortByLuminance();
        } else if (!exposure->CreateSynthetic(m_pSyntheticSource, value)) {
            DeleteExposure(exposure, true, false);
            return holdsOne();
        }
    }
    // The result is recalculated only in realtime mode and only when the caller asks for it.
    if (COptions::instance()->m_bRealtimeMode && recalculate)
        CalcHDR(false, true);
    return holdsOne();
}
