// Geometry changes that hit every exposure of a series at once.
#include "document/AlignmentThread.h"
#include "document/ExposurePlanes.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/hdr/MP_Alignment.h"

#include <cstdio>
#include <utility>

using namespace exposure_detail;

// Queues one job of the given kind per exposure, all with the same rectangle, and runs them with
// RunAll. The pool's thread count is how many 6-byte-per-pixel buffers of the budget size
// MP_GetMaxImageBufferCount allows.
void CExposureSeries::RunExposureJobs(int job, int budgetWidth, int budgetHeight, int x0, int y0, int x1, int y1)
{
    MP_ClearBuffer();
    const int budget = MP_GetMaxImageBufferCount(budgetWidth, budgetHeight, 6);
    // Crop jobs print nothing here; the other kinds announce the thread budget in verbose mode.
    if (job != CAlignmentThread::eJOB_CROP && job != CAlignmentThread::eJOB_CROP_WITH_PREVIEWS && MP_UI_GetVerbose())
        std::printf("Using up to %d threads at 32BIT\n", budget);
    CAlignmentThreadPool pool(budget);
    for (CExposure *e : m_Exposures) {
        CAlignmentThread *t = pool.AddThread(job);
        t->m_pExposure = e;
        t->m_iLeft = x0;
        t->m_iTop = y0;
        t->m_iRight = x1;
        t->m_iBottom = y1;
    }
    pool.RunAll();
}

int CExposureSeries::Resize(int x0, int y0, int x1, int y1, bool preview)
{
    const double start = MP_GetTime();
    RunExposureJobs(preview ? CAlignmentThread::eJOB_CROP_WITH_PREVIEWS : CAlignmentThread::eJOB_CROP, m_iWidth,
                    m_iHeight, x0, y0, x1, y1);
    // The new size is x1 - x0 by y1 - y0, so cropping from 10 to 110 gives a width of 100.
    m_iWidth = x1 - x0;
    m_iHeight = y1 - y0;
    const int64_t full = pixelCount(m_iWidth, m_iHeight);
    // A failed buffer stays missing; the next calculation allocates it. A borrowed result is the
    // exposure cropped in place and stays.
    if (m_pImage && !IsImageBorrowed()) {
        freePlane(m_pImage);
        m_pImage = static_cast<uint16_t *>(MP_Alloc(size_t(full) * 6));
    }
    // The display buffer is sized for the new full pixel count, whether or not the result buffer
    // could be reallocated.
    ExposureDisplayBuffer(full);
    float w = 0.0f, h = 0.0f, scale = 0.0f;
    // The preview size is recomputed from the preview megapixel setting rather than scaled from
    // the old preview size.
    MP_CalcSizeForMegapixels(float(m_iWidth), float(m_iHeight), MP_UI_GetPreviewMegapixels(), &w, &h, &scale);
    m_iPreviewWidth = int(w);
    m_iPreviewHeight = int(h);
    // A missing preview buffer stays missing, as with the full-size buffer.
    if (m_pPreviewImage) {
        freePlane(m_pPreviewImage);
        m_pPreviewImage = static_cast<uint16_t *>(MP_Alloc(size_t(pixelCount(m_iPreviewWidth, m_iPreviewHeight)) * 6));
    }
    if (MP_UI_GetVerbose())
        std::printf("CExposureSeries::Resize: %f ms\n", MP_GetTimeSince(start));
    return 0;
}

namespace {

void logTime(double start, const char *name)
{
    std::printf("%11.4f ms %s\n", MP_GetTimeSince(start), name);
}

} // namespace

int CExposureSeries::Mirror()
{
    const double start = MP_GetTime();
    // The budget size adds 20 pixels to each side of the current full size.
    RunExposureJobs(CAlignmentThread::eJOB_MIRROR, m_iWidth + 20, m_iHeight + 20, 0, 0, 0, 0);
    logTime(start, "Mirror");
    return 0;
}

int CExposureSeries::Flip()
{
    const double start = MP_GetTime();
    RunExposureJobs(CAlignmentThread::eJOB_FLIP, m_iWidth + 20, m_iHeight + 20, 0, 0, 0, 0);
    logTime(start, "Flip");
    return 0;
}

int CExposureSeries::RotateLeft()
{
    return QuarterTurn(CAlignmentThread::eJOB_ROTATE_LEFT, "RotateLeft");
}

int CExposureSeries::RotateRight()
{
    return QuarterTurn(CAlignmentThread::eJOB_ROTATE_RIGHT, "RotateRight");
}

int CExposureSeries::QuarterTurn(int job, const char *name)
{
    const double start = MP_GetTime();
    RunExposureJobs(job, m_iWidth + 20, m_iHeight + 20, 0, 0, 0, 0);
    // The quarter turn swaps both sizes after the jobs have run; the preview size is swapped, not
    // recomputed.
    std::swap(m_iWidth, m_iHeight);
    std::swap(m_iPreviewWidth, m_iPreviewHeight);
    logTime(start, name);
    return 0;
}
