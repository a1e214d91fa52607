/*
 * Runs one series job per QThread. run() brackets runJob with the optional observer, and runJob
 * dispatches on m_iJob to alignment, crop, preview rebuild, map blur and brush, deghost weights,
 * exposure matching, side-file store and load, chunk write, rotate or mirror, and image load.
 * Inputs and outputs travel only through the thread's public fields. The pool owns the threads. It
 * starts the threads in waves, blocks until each wave is done, and deletes the threads in
 * DeleteAll or in its destructor. Side files of the image pass through the exchangeable block
 * transform pointers, which both storeMaps and loadMaps use.
 */
#include "document/AlignmentThread.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "document/SeriesUtils.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "engine/operators/hdr/MP_DeGhost.h"
#include "gui/ShellServices.h"

#include <FreeImage.h>
#include <QtWidgets/QCheckBox>

#include <cstring>

// Empty by default; run() calls it only when one is set.
std::function<void(CAlignmentThread *, bool)> CAlignmentThread::s_JobObserver;
// The defaults are the DCT block transforms; both return a negative value on failure.
int (*CAlignmentThread::s_pEncodeBlock)(uint16_t *, int, int, int) = MP_EncodeBlockDCT;
int (*CAlignmentThread::s_pDecodeBlock)(uint16_t *, int, int, int) = MP_DecodeBlockDCT;

CAlignmentThread::CAlignmentThread(int job) : m_iJob(job) {}

CAlignmentThread::~CAlignmentThread()
{
    // Destroying a QThread that is still running aborts the program, so deletion blocks until
    // run() has returned.
    wait();
}

void CAlignmentThread::run()
{
    // Runs on the job's own thread, so an observer must guard any state it shares with other jobs
    // of the same wave.
    if (s_JobObserver)
        s_JobObserver(this, true);
    runJob();
    if (s_JobObserver)
        s_JobObserver(this, false);
}

namespace {

// Side-file flags of the block transform: the project's save mode.
int saveMode()
{
    return g_pShellServices ? g_pShellServices->getSaveMode() : 8;
}

int storeMaps(CExposure *e, const QString &imageFile, const QString &mapFile, bool multithread)
{
    // The product is taken in 64 bits. Then 6 bytes per pixel (three 16-bit values) and 2 bytes
    // per ghost-map pixel stay exact for large frames.
    const int64_t pixels = int64_t(e->m_iWidth) * int64_t(e->m_iHeight);
    int result = 0;
    // Synthetic exposures and exposures without an image write no image file, but a ghost map is
    // still written when present.
    if (!e->m_bSynthetic && e->m_pImage) {
        // The image is transformed in place and back: memory then equals what a later load gives.
        // A transform that failed leaves the buffer as it was: writing it would give a side file
        // that does not decode to the image, so the save counts as failed instead.
        const bool transform = MP_UI_GetCompressData() != 0;
        const int mode = saveMode();
        // When encoding fails, nothing is written for the image and bit 1 marks the failure.
        if (transform && CAlignmentThread::s_pEncodeBlock(e->m_pImage, e->m_iWidth, e->m_iHeight, mode) < 0) {
            result |= 1;
        } else {
            result |= CExposureSeries::WriteBufferFiles(reinterpret_cast<const uint8_t *>(e->m_pImage), pixels * 6,
                                                        imageFile, multithread);
            // Decoding after the write restores the in-memory image for further use, and a failed
            // decode is reported as well.
            if (transform && CAlignmentThread::s_pDecodeBlock(e->m_pImage, e->m_iWidth, e->m_iHeight, mode) < 0)
                result |= 1;
        }
    }
    if (e->m_pGhostMap)
        result |= CExposureSeries::WriteBufferFiles(reinterpret_cast<const uint8_t *>(e->m_pGhostMap), pixels * 2,
                                                    mapFile, multithread);
    // Any nonzero bit means that at least one write or transform failed.
    return result;
}

// A missing or short side file leaves zeros where it could not be read; the load goes on.
void loadMaps(CExposure *e, const QString &imageFile, const QString &mapFile, QStringList &incomplete)
{
    const int64_t pixels = int64_t(e->m_iWidth) * int64_t(e->m_iHeight);
    if (!e->m_bSynthetic && e->m_pImage) {
        // Reads whatever bytes exist, and reports false when the file was missing or short.
        bool complete = ReadBufferChunks(reinterpret_cast<uint8_t *>(e->m_pImage), pixels * 6, imageFile);
        // Decoding runs even after a short read, and decodes the zeros that stand in for the
        // missing bytes.
        if (MP_UI_GetCompressData() != 0 &&
            CAlignmentThread::s_pDecodeBlock(e->m_pImage, e->m_iWidth, e->m_iHeight, saveMode()) < 0) {
            // Undecoded data is no image: treated like a short side file.
            std::memset(e->m_pImage, 0, size_t(pixels) * 6);
            complete = false;
        }
        if (!complete)
            incomplete << imageFile;
    }
    if (e->m_pGhostMap && !ReadBufferChunks(reinterpret_cast<uint8_t *>(e->m_pGhostMap), pixels * 2, mapFile))
        incomplete << mapFile;
}

} // namespace

void CAlignmentThread::runJob()
{
    // Jobs that need an exposure do nothing when the object is not a CExposure.
    CExposure *exposure = dynamic_cast<CExposure *>(m_pExposure);
    // Scroll, rotate and zoom read and write the rectangle through pointers. The jobs that start
    // from it reset it to the full frame first.
    auto wholeRect = [this] {
        m_iLeft = 0;
        m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
    };
    // Each of the three lambdas fills m_fMatchBefore and m_fMatchAfter and returns the aligner's
    // status, which becomes m_iResult.
    auto scroll = [this] {
        return AlignScroll(m_iTaskGroup, m_pScratch, m_pReference, m_pImage, m_iWidth, m_iHeight, m_fQuality,
                           m_fRadius, &m_fMatchBefore, &m_fMatchAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                           m_pReferenceBitmap);
    };
    auto rotate = [this] {
        return AlignRotate(m_iPass, m_iTaskGroup, m_pScratch, m_pReference, m_pImage, m_iWidth, m_iHeight, m_iShape,
                           m_fQuality, 0.1f, m_fFactor, &m_fMatchBefore, &m_fMatchAfter, &m_iLeft, &m_iTop,
                           &m_iRight, &m_iBottom, m_pReferenceBitmap);
    };
    auto zoom = [this] {
        return AlignZoom(m_iPass, m_iTaskGroup, m_pScratch, m_pReference, m_pImage, m_iWidth, m_iHeight, m_iShape,
                         m_fQuality, 0.1f, m_fFactor, &m_fMatchBefore, &m_fMatchAfter, &m_iLeft, &m_iTop, &m_iRight,
                         &m_iBottom, m_pReferenceBitmap);
    };

    switch (m_iJob) {
    case eJOB_ALIGN_SCROLL:
        wholeRect();
        m_iResult = scroll();
        break;
    case eJOB_ALIGN_DETAIL:
        m_iResult = AlignDetail(m_iTaskGroup, m_pScratch, m_pReference, m_pImage, m_iWidth, m_iHeight, m_iShape,
                                m_fQuality, m_fRadius, m_iBlockSize, m_fFactor, &m_fMatchBefore, &m_fMatchAfter,
                                m_pReferenceBitmap);
        break;
    case eJOB_ALIGN_MIKRO:
        m_iResult = AlignMikro(m_iTaskGroup, m_pScratch, m_pReference, m_pImage, m_iWidth, m_iHeight, m_iShape,
                               &m_fMatchBefore, &m_fMatchAfter, m_pReferenceBitmap);
        break;
    case eJOB_CROP:
    case eJOB_CROP_WITH_PREVIEWS:
        if (exposure)
            exposure->Crop(m_iLeft, m_iTop, m_iRight, m_iBottom, m_iJob == eJOB_CROP_WITH_PREVIEWS);
        break;
    case eJOB_REBUILD_PREVIEWS:
    case eJOB_REBUILD_PREVIEWS_LOADED:
        if (exposure)
            exposure->RebuildPreviews();
        break;
    case eJOB_BLUR_MAP:
        // On a panorama the blur wraps across the left and right edges instead of stopping at
        // them.
        if (MP_UI_GetPanoramaImage() == 1)
            m_iResult = MP_BlurBoxWrap(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
        else
            m_iResult = MP_BlurBox(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
        break;
    case eJOB_DEGHOST_WEIGHTS:
        m_iResult = MP_CalcDeGhostWeights(m_iPreviewWidth, m_iPreviewHeight, m_iWidth, m_iHeight, m_pImage,
                                          m_pReferenceBitmap, m_pPreviewMap, m_pMap, m_fStrength);
        break;
    case eJOB_MATCH_EXPOSURE:
        m_iResult = MP_MatchExposureByGamma(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight, m_fLuminance,
                                            m_fTarget, m_pImage, m_pPreviewImage);
        break;
    case eJOB_MATCH_EXPOSURE_GAIN:
        m_iResult = MP_MatchExposureByGain(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight, m_fLuminance,
                                           m_fTarget, m_pImage, m_pPreviewImage);
        break;
    case eJOB_BLUR_AT:
    case eJOB_BRUSH_AT: {
        // On a panorama the stroke goes on across the left and right edges.
        auto stroke = [this](float x) {
            if (m_iJob == eJOB_BLUR_AT) {
                if (m_pMap)
                    MP_BlurGrey16AtPos(m_iWidth, m_iHeight, x, m_fY, m_pMap, m_fRadius);
            } else {
                MP_AddGrey16BrushAtPos(m_iWidth, m_iHeight, x, m_fY, m_pMap, m_fRadius, m_fStrength);
            }
        };
        stroke(m_fX);
        if (MP_UI_GetPanoramaImage() == 1) {
            // Example: with width 1000, x 990 and radius 30, the stroke at -10 covers columns
            // 0..20, which continue the 990 stroke past the right edge; the copy at 1990 lies
            // outside the frame.
            stroke(m_fX - float(m_iWidth));
            stroke(m_fX + float(m_iWidth));
        }
        break;
    }
    case eJOB_STORE_MAPS:
        if (exposure)
            m_iResult |= storeMaps(exposure, m_strFile, m_strMapFile, m_bMultithreadCompression);
        break;
    case eJOB_LOAD_MAPS:
        if (exposure) {
            loadMaps(exposure, m_strFile, m_strMapFile, m_IncompleteFiles);
            // The result is 1 as soon as any side file was incomplete; m_IncompleteFiles names
            // those files.
            m_iResult |= m_IncompleteFiles.isEmpty() ? 0 : 1;
        }
        break;
    case eJOB_WRITE_CHUNK:
        m_iResult |= WriteBufferChunk(m_pScratch, m_iChunkOffset, m_iChunkLength, m_strPath);
        break;
    case eJOB_ROTATE_LEFT:
        if (exposure)
            exposure->RotateLeft();
        break;
    case eJOB_ROTATE_RIGHT:
        if (exposure)
            exposure->RotateRight();
        break;
    case eJOB_MIRROR:
        if (exposure)
            exposure->Mirror();
        break;
    case eJOB_FLIP:
        if (exposure)
            exposure->Flip();
        break;
    case eJOB_ALIGN_ROTATE:
        wholeRect();
        m_iResult = rotate();
        break;
    case eJOB_ALIGN_ZOOM:
        wholeRect();
        m_iResult = zoom();
        break;
    case eJOB_LOAD_IMAGE:
        // The path is copied into a fresh QString before the call. The bitmap and the measured
        // preview luminance go back to the creator through the fields.
        m_pBitmap = IShellServices::LoadImageToFiBitmap(QString(m_strPath), &m_fPreviewLuminance, m_bMeasureRawPreview);
        break;
    case eJOB_ALIGN_SCROLL_ROTATE_ZOOM:
        wholeRect();
        // A second scroll pass runs only when the first one improved the match. Rotation and zoom
        // follow in every case, and m_iResult ends up holding zoom's status.
        m_iResult = scroll();
        if (m_iResult != eALIGN_NO_IMPROVEMENT)
            m_iResult = scroll();
        m_iResult = rotate();
        m_iResult = zoom();
        break;
    default:
        break; // not a job: no work
    }
}

// Example: with multithreading on, 150 threads run in waves of 64, 64 and 22; with it off, they
// run one at a time.
CAlignmentThreadPool::CAlignmentThreadPool(int) : m_iStartedPerWave(MP_UI_GetMultithreading() ? 64 : 1) {}

CAlignmentThreadPool::~CAlignmentThreadPool()
{
    DeleteAll();
}

CAlignmentThread *CAlignmentThreadPool::AddThread(int job)
{
    auto *t = new CAlignmentThread(job);
    // The checkbox is read here, on the creating thread, so the job thread never has to touch the
    // widget.
    if (job == CAlignmentThread::eJOB_LOAD_IMAGE && g_pRAWDevelopmentWindow)
        t->m_bMeasureRawPreview = g_pRAWDevelopmentWindow->m_pRAWjpgprvlumCheckBox->isChecked();
    m_Threads.append(t);
    return t;
}

void CAlignmentThreadPool::RunAll()
{
    if (m_Threads.isEmpty())
        return;
    // Each pass starts up to one wave of threads that have never run, then waits for every running
    // thread. The loop ends when every thread is finished.
    for (;;) {
        bool allFinished = true;
        for (const CAlignmentThread *t : m_Threads) {
            if (!t->isFinished()) {
                allFinished = false;
                break;
            }
        }
        if (allFinished)
            return;
        int started = 0;
        for (CAlignmentThread *t : m_Threads) {
            // A QThread that has finished is not started again, so each job runs once.
            if (t->isRunning() || t->isFinished())
                continue;
            t->start(QThread::InheritPriority);
            ++started;
            // A wave size of 0 or less puts no limit on the wave and starts every pending thread
            // in one pass.
            if (m_iStartedPerWave > 0 && started >= m_iStartedPerWave)
                break;
        }
        for (CAlignmentThread *t : m_Threads)
            if (t->isRunning())
                t->wait();
        if (started == 0)
            return; // nothing could start: leave rather than spin
    }
}

// Each delete blocks in the thread's destructor until that thread has stopped.
void CAlignmentThreadPool::DeleteAll()
{
    for (CAlignmentThread *t : m_Threads)
        delete t;
    m_Threads.clear();
}
