#pragma once
// Series jobs: one thread per exposure call, run in waves by a pool. The creator fills a job's
// fields, runs the pool and reads the results from the threads before the pool is destroyed.

#include "engine/core/MP_Params.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>

struct FIBITMAP;
class IExposure;

class CAlignmentThread : public QThread {
public:
    enum EJob : int {
        eJOB_ALIGN_SCROLL = 1,
        eJOB_ALIGN_DETAIL = 2,
        eJOB_ALIGN_MIKRO = 3,
        eJOB_CROP = 4,
        eJOB_REBUILD_PREVIEWS = 5,
        eJOB_BLUR_MAP = 9,
        eJOB_DEGHOST_WEIGHTS = 10,
        eJOB_MATCH_EXPOSURE = 11,
        eJOB_MATCH_EXPOSURE_GAIN = 12,
        eJOB_BLUR_AT = 13,
        eJOB_BRUSH_AT = 14,
        eJOB_STORE_MAPS = 16,
        eJOB_LOAD_MAPS = 17,
        eJOB_WRITE_CHUNK = 18,
        eJOB_REBUILD_PREVIEWS_LOADED = 19,
        eJOB_ROTATE_LEFT = 20,
        eJOB_ROTATE_RIGHT = 21,
        eJOB_MIRROR = 22,
        eJOB_FLIP = 23,
        eJOB_ALIGN_ROTATE = 25,
        eJOB_ALIGN_ZOOM = 26,
        eJOB_CROP_WITH_PREVIEWS = 28,
        eJOB_LOAD_IMAGE = 29,
        eJOB_ALIGN_SCROLL_ROTATE_ZOOM = 31,
    };

    explicit CAlignmentThread(int job);
    ~CAlignmentThread() override;

    void run() override;

    // Sees every job start (true) and end (false), on the job's thread; tests watch the waves
    // through it. Set it only while no pool runs.
    static std::function<void(CAlignmentThread *, bool started)> s_JobObserver;

    int32_t m_iJob = 0;
    int32_t m_iResult = 0;
    IExposure *m_pExposure = nullptr;
    uint16_t *m_pReference = nullptr;
    uint16_t *m_pImage = nullptr;
    uint16_t *m_pPreviewReference = nullptr;
    uint16_t *m_pPreviewImage = nullptr;
    // 64-bit: slices of buffers above 2 GB must address every byte.
    int64_t m_iChunkOffset = 0;
    int64_t m_iChunkLength = 0;
    int32_t m_iWidth = 0;
    int32_t m_iHeight = 0;
    int32_t m_iPreviewWidth = 0;
    int32_t m_iPreviewHeight = 0;
    float m_fQuality = 0.0f;
    float m_fRadius = 0.0f;
    int32_t m_iBlockSize = 0;
    float m_fFactor = 0.0f;
    float m_fMatchBefore = 0.0f;
    float m_fMatchAfter = 1.0f;
    int32_t m_iLeft = 0;
    int32_t m_iTop = 0;
    int32_t m_iRight = 0;
    int32_t m_iBottom = 0;
    uint8_t *m_pReferenceBitmap = nullptr;
    int32_t m_iExposureIndex = -1;
    int32_t m_iTaskGroup = -1;
    MP_Params *m_pParams = nullptr;
    int16_t *m_pMap = nullptr;
    int16_t *m_pPreviewMap = nullptr;
    float m_fStrength = 0.5f;
    float m_fLuminance = 0.5f;
    float m_fTarget = 0.5f;
    // Brush and blur jobs: the stroke's centre; radius in m_fRadius, strength in m_fStrength.
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    QString m_strFile;
    QString m_strMapFile;
    uint8_t *m_pScratch = nullptr;
    int32_t m_iShape = 0;
    int32_t m_iPass = 0;
    float m_fPreviewLuminance = 0.0f;
    FIBITMAP *m_pBitmap = nullptr;
    QString m_strPath;
    // Load job: the RAW window's "Kameradislay Anpassung" box, read on the GUI thread when the
    // job is made (job threads never touch widgets).
    bool m_bMeasureRawPreview = false;
    // Store job: the options' "alle Prozessorkerne nutzen", read on the GUI thread by the creator.
    bool m_bMultithreadCompression = false;
    // Load job: out, the side files that were missing or short (their unread bytes are zero).
    QStringList m_IncompleteFiles;

    // The block transform of the image side file; tests put a transform of their own here.
    static int (*s_pEncodeBlock)(uint16_t *image, int width, int height, int flags);
    static int (*s_pDecodeBlock)(uint16_t *image, int width, int height, int flags);

private:
    void runJob();
};

class CAlignmentThreadPool {
public:
    // The count hint is not used: the wave size follows the multithreading switch.
    explicit CAlignmentThreadPool(int countHint = 0);
    CAlignmentThreadPool(const CAlignmentThreadPool &) = delete;
    CAlignmentThreadPool &operator=(const CAlignmentThreadPool &) = delete;
    ~CAlignmentThreadPool();

    CAlignmentThread *AddThread(int job);
    // Waves of at most 64 (1 with multithreading off) not yet started threads in pool order, each
    // waited for whole before the next starts. The caller blocks and processes no events.
    void RunAll();
    void DeleteAll();

    int m_iStartedPerWave = 64;
    QVector<CAlignmentThread *> m_Threads;
};
