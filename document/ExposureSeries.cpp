/*
 * Holds a series of CExposure objects of one size, which it owns and deletes, and points
 * g_pCurrentExposureSeries at the series last constructed. AddExposure loads one file request,
 * checks its size against the series and stores it. AddBatchExposure takes up to three already
 * built exposures and keeps them sorted by luminance. The accessors choose full or preview planes
 * by the global preview mode at call time. SHDRCalcState snapshots per-exposure values and the
 * merge parameters so that Equals can tell whether any of them changed. A counted memory reserve
 * and a match score for candidate images complete the series.
 */
#include "document/ExposureSeries.h"
#include "document/SeriesDetail.h"

#include "document/ExposurePlanes.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Resample.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "platform/Platform.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace exposure_detail;
using namespace series_detail;

// Set by every constructor and cleared by every destructor, whichever series is being destroyed.
CExposureSeries *g_pCurrentExposureSeries = nullptr;

namespace {

void releaseBitmap(SExp &request)
{
    // The pointer is nulled, so releasing a request twice unloads the bitmap only once.
    if (request.pBitmap)
        FreeImage_Unload(request.pBitmap);
    request.pBitmap = nullptr;
}

// Text after the last "."; the whole name when it has none.
QString extensionOf(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // For example, "a.b.JPG" gives "JPG" and "noext" gives "noext". Callers compare the result
    // case-sensitively.
    return dot < 0 ? name : name.mid(dot + 1);
}

} // namespace

// ---- Calculation-state record -----------------------------------------------------------------

void SHDRCalcState::Reset()
{
    m_Entries.clear();
    m_strName.clear();
    std::memset(m_fParams, 0, sizeof(m_fParams));
}

void SHDRCalcState::Capture(const CExposureSeries &series)
{
    // Exposures are recorded by pointer, so swapping two exposures counts as a change even when
    // their values are equal.
    m_Entries.clear();
    m_Entries.reserve(series.m_Exposures.size());
    for (const CExposure *e : series.m_Exposures)
        m_Entries.push_back(
            {e, e->m_fAvgLuminance, e->m_fGlobalWeight, e->m_bActive, e->m_bMaster, e->m_bSynthetic, e->m_fExposureValue});
    m_strName = series.GetCalcStateName();
    std::memcpy(m_fParams, series.m_fMergeParams, sizeof(m_fParams));
}

bool SHDRCalcState::Equals(const CExposureSeries &series) const
{
    // Plain == on floats: a NaN never equals itself, so it counts as a change.
    for (size_t i = 0; i < series.m_Exposures.size(); ++i) {
        // An exposure added since Capture has no recorded entry and makes the states unequal.
        if (i >= m_Entries.size())
            return false;
        const CExposure *e = series.m_Exposures[i];
        const SEntry &r = m_Entries[i];
        if (r.pExposure != e || !(r.fAvgLuminance == e->m_fAvgLuminance) || !(r.fGlobalWeight == e->m_fGlobalWeight) ||
            r.bActive != e->m_bActive || r.bMaster != e->m_bMaster || r.bSynthetic != e->m_bSynthetic ||
            !(r.fExposureValue == e->m_fExposureValue))
            return false;
    }
    // The merge operator's name and every parameter value are compared as well, set through
    // SetMergeOperator.
    if (m_strName != series.GetCalcStateName())
        return false;
    for (int row = 0; row < kMergeParamRows; ++row)
        for (int v = 0; v < kMergeParamValues; ++v)
            if (!(m_fParams[row][v] == series.m_fMergeParams[row][v]))
                return false;
    return true;
}

// ---- Construction -----------------------------------------------------------------------------

CExposureSeries::CExposureSeries()
{
    m_Exposures.reserve(1);
    g_pCurrentExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    // The series owns its exposures. m_pSyntheticSource is only nulled here, not deleted.
    for (CExposure *e : m_Exposures)
        delete e;
    m_Exposures.clear();
    m_pSyntheticSource = nullptr;
    std::free(m_pDepthMap);
    m_pDepthMap = nullptr;
    // A reserve still held when the document goes away is given back here.
    MP_Free(m_pMemoryReserve);
    m_pMemoryReserve = nullptr;
    g_pCurrentExposureSeries = nullptr;
}

void CExposureSeries::Clear() {}

// ---- Accessors --------------------------------------------------------------------------------

CExposure *CExposureSeries::GetExposure(int index) const
{
    if (m_Exposures.empty())
        return nullptr;
    // Out-of-range indices are clamped rather than refused. With 3 exposures, -5 gives the first
    // and 10 gives the last; an empty series gives null.
    return m_Exposures[size_t(std::clamp(index, 0, int(m_Exposures.size()) - 1))];
}

uint16_t *CExposureSeries::GetExposureImage(int index) const
{
    const CExposure *e = GetExposure(index);
    // previewMode() is read on every call, so the same index can return different planes after the
    // option changes.
    return e ? (previewMode() ? e->m_pPreviewImage : e->m_pImage) : nullptr;
}

uint16_t *CExposureSeries::GetExposureWeightMap(int index) const
{
    const CExposure *e = GetExposure(index);
    return e ? (previewMode() ? e->m_pPreviewWeightMap : e->m_pWeightMap) : nullptr;
}

int16_t *CExposureSeries::GetExposureGhostMap(int index) const
{
    const CExposure *e = GetExposure(index);
    return e ? (previewMode() ? e->m_pPreviewGhostMap : e->m_pGhostMap) : nullptr;
}

QString CExposureSeries::GetExposureFileName(int index) const
{
    const CExposure *e = GetExposure(index);
    return e ? e->GetFileName() : QString();
}

void CExposureSeries::SwapExposures(int a, int b)
{
    const int n = int(m_Exposures.size());
    // Equal or out-of-range indices are ignored.
    if (a == b || a < 0 || b < 0 || a >= n || b >= n)
        return;
    std::swap(m_Exposures[size_t(a)], m_Exposures[size_t(b)]);
}

void CExposureSeries::SortByLuminance()
{
    // Bubble sort, swapping only on strictly greater: equal luminances keep their order.
    const size_t n = m_Exposures.size();
    // n passes over the list, so the cost grows with the square of the count. Luminances 0.5, 0.2,
    // 0.2 end as 0.2, 0.2, 0.5, and the two 0.2 entries keep their relative order.
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t i = 0; i + 1 < n; ++i)
            if (m_Exposures[i]->m_fAvgLuminance > m_Exposures[i + 1]->m_fAvgLuminance)
                std::swap(m_Exposures[i], m_Exposures[i + 1]);
}

void CExposureSeries::UpdateSyntheticExposures()
{
    // Each synthetic exposure is rebuilt from the shared source with its own exposure value.
    for (CExposure *e : m_Exposures)
        if (e->m_bSynthetic)
            e->CreateSynthetic(m_pSyntheticSource, e->m_fExposureValue);
}

void CExposureSeries::UpdatePreviewBuffers()
{
    for (CExposure *e : m_Exposures) {
        if (!e->m_pImage || !e->m_pPreviewImage)
            continue;
        // The series' full and preview sizes are used, not the exposure's own, which relies on
        // every stored exposure matching the series size.
        MP_MT_ResampleRGB16(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                            float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight),
                            e->m_pImage, e->m_pPreviewImage);
    }
}

int CExposureSeries::CountActiveExposures() const
{
    return int(std::count_if(m_Exposures.begin(), m_Exposures.end(), [](const CExposure *e) { return e->m_bActive; }));
}

// ---- Memory reserve ---------------------------------------------------------------------------

bool CExposureSeries::TakeMemoryReserve()
{
    // The block is allocated once; later calls only count. When the memory query fails, the
    // allocation is still tried.
    if (!m_pMemoryReserve) {
        // Memory is overcommitted here: an untouched block proves little, so the free memory the
        // system reports counts as well.
        const Platform::MemoryStatus status = Platform::QueryMemory();
        if (!status.ok || status.availableBytes >= kMemoryReserveBytes)
            m_pMemoryReserve = MP_Alloc(kMemoryReserveBytes);
    }
    ++m_iMemoryReserveCount;
    if (!m_pMemoryReserve) {
        HDRProgressThread::logMessage(2, outOfMemoryText(), 2);
        // The failed take is counted and then undone, so the count is unchanged when false is
        // returned.
        ReleaseMemoryReserve();
        return false;
    }
    return true;
}

int CExposureSeries::ReleaseMemoryReserve()
{
    // Calls with nothing taken return 0 and do not drive the count negative. Take, take, release
    // keeps the block with count 1, and the next release frees it.
    if (m_iMemoryReserveCount <= 0)
        return 0;
    if (--m_iMemoryReserveCount == 0) {
        MP_Free(m_pMemoryReserve);
        m_pMemoryReserve = nullptr;
    }
    return m_iMemoryReserveCount;
}

// ---- Adding images ----------------------------------------------------------------------------

bool CExposureSeries::AddExposure(SExp &request)
{
    // Every refusal releases the request's bitmap: it is nobody else's once it got here.
    if (m_Exposures.size() == 1) {
        // A series already holding one exposure refuses further requests. Here, as on every exit,
        // the result says whether the series holds exactly one exposure.
        HDRProgressThread::logMessage(
            0, QCoreApplication::translate("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
            1);
        releaseBitmap(request);
        return true;
    }
    auto *exposure = new CExposure;
    if (!exposure->Load(request.strPath, request.pBitmap)) {
        // The out-of-memory message is logged only when the request brought a bitmap.
        if (request.pBitmap)
            HDRProgressThread::logMessage(2, outOfMemoryText(), 2);
        delete exposure;
        releaseBitmap(request);
        return m_Exposures.size() == 1;
    }
    if (!m_Exposures.empty()) {
        if (MP_UI_GetVerbose())
            std::printf("  Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight, exposure->m_iWidth,
                        exposure->m_iHeight);
        // Later images must match the series size exactly and are refused otherwise.
        if (exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight) {
            HDRProgressThread::logMessage(
                1,
                exposure->GetFileName() + QStringLiteral(": ") +
                    QCoreApplication::translate("CExposureSeries",
                                                "Die geladene Bilddatei hat nicht die passene Auflösung."),
                2);
            delete exposure;
            releaseBitmap(request);
            return m_Exposures.size() == 1;
        }
    } else {
        // The first image must be at least 120 pixels on each side; for example, 120 x 120 passes
        // and 119 x 4000 does not.
        if (exposure->m_iWidth < 120 || exposure->m_iHeight < 120) {
            HDRProgressThread::logMessage(
                1,
                exposure->GetFileName() + QStringLiteral(": ") +
                    QCoreApplication::translate("CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung."),
                2);
            delete exposure;
            releaseBitmap(request);
            return false;
        }
        // The first image fixes the series' full and preview sizes for every later check.
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    // Prepare releases the bitmap on every path.
    FIBITMAP *bitmap = request.pBitmap;
    // The request no longer holds the bitmap, so the refusal paths above cannot unload it a second
    // time.
    request.pBitmap = nullptr;
    if (exposure->Prepare(bitmap, request.fPreviewLuminance)) {
        m_Exposures.push_back(exposure);
    } else {
        if (bitmap)
            HDRProgressThread::logMessage(2, outOfMemoryText(), 2);
        delete exposure;
    }
    return m_Exposures.size() == 1;
}

bool CExposureSeries::AddBatchExposure(CExposure *exposure)
{
    if (!exposure)
        return false;
    // Only the first exposure sets the series sizes; later ones are not checked against them.
    if (m_Exposures.empty()) {
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    // A fourth exposure is refused with false, and it is not deleted, so the caller still owns it.
    if (m_Exposures.size() >= 3)
        return false;
    m_Exposures.push_back(exposure);
    SortByLuminance();
    return true;
}

// ---- Match score ------------------------------------------------------------------------------

float CExposureSeries::CalcMatchScore(IExposure *candidate)
{
    // Null candidates, candidates of another size and an empty series all score 0.
    if (!candidate || candidate->m_iWidth != m_iWidth || candidate->m_iHeight != m_iHeight || m_Exposures.empty())
        return 0.0f;
    const auto *file = dynamic_cast<const CExposure *>(candidate);
    const QString name = file ? file->GetFileName() : QString();
    // A candidate that is not a CExposure has an empty name and an empty extension, so it passes
    // only when the first exposure's extension is empty too.
    if (extensionOf(name) != extensionOf(m_Exposures.front()->GetFileName()))
        return 0.0f;

    float h = 1.0f;
    const int64_t t = file ? file->m_iCaptureTime : -1;
    // The time factor applies only when the series has at least three exposures and the candidate
    // has a capture time. Inside the span of known times h stays 1.
    if (t >= 0 && m_Exposures.size() >= 3) {
        int64_t lo = -1, hi = -1;
        for (const CExposure *e : m_Exposures) {
            if (e->m_iCaptureTime < 0)
                continue;
            lo = lo < 0 ? e->m_iCaptureTime : std::min(lo, e->m_iCaptureTime);
            hi = std::max(hi, e->m_iCaptureTime);
        }
        if (hi >= 0) {
            // The factor falls linearly with the gap in m_iCaptureTime units. With hi = 1000 and t
            // = 1600, h = 1 - 600 / 1200 = 0.5; a gap of 1200 or more gives 0.
            if (t > hi)
                h = 1.0f - float(t - hi) / 1200.0f;
            else if (t < lo)
                h = 1.0f - float(lo - t) / 1200.0f;
            h = std::max(h, 0.0f);
        }
    }

    const int64_t n = pixelCount(m_iPreviewWidth, m_iPreviewHeight);
    auto *bitmap = allocPlane<uint8_t>(n);
    auto *reduced = allocPlane<uint8_t>(n);
    auto *work = allocPlane<uint8_t>(n);
    float score = 0.0f;
    // If any of the three preview-sized blocks cannot be allocated, the score is 0.
    if (bitmap && reduced && work) {
        std::memset(reduced, 0, size_t(n));
        std::memset(work, 0, size_t(n));
        const SMTBSize4 size4;
        MP_CalcMTB(-1, candidate->m_pPreviewImage, bitmap, m_iPreviewWidth, m_iPreviewHeight, nullptr, nullptr,
                   nullptr);
        MP_ReduceMTB(-1, 2, m_iPreviewWidth, m_iPreviewHeight, bitmap, reduced);
        const int count = int(m_Exposures.size());
        // For example, 10 exposures give step 3, which compares indices 0, 3, 6 and 9, four
        // samples.
        const int step = std::max(1, int(std::sqrt(double(count))));
        float sum = 0.0f;
        int samples = 0;
        for (int i = 0; i < count; i += step) {
            sum += MP_CalcMTBDifference(-1, bitmap, reduced, work, m_Exposures[size_t(i)]->m_pPreviewImage,
                                        m_iPreviewWidth, m_iPreviewHeight);
            ++samples;
        }
        // The mean difference over the sampled exposures, scaled by sqrt(h). With h = 0.5 the mean
        // is multiplied by about 0.707.
        score = sum / float(std::max(1, samples)) * std::sqrt(h);
    }
    freePlane(bitmap);
    freePlane(reduced);
    freePlane(work);
    return score;
}

void CExposureSeries::SetMergeOperator(const QString &name, const float params[kMergeParamRows][kMergeParamValues])
{
    // The name and parameter rows stored here are what SHDRCalcState::Capture records and Equals
    // compares.
    m_strCalcStateName = name;
    std::memcpy(m_fMergeParams, params, sizeof(m_fMergeParams));
}
