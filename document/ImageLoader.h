#pragma once
// Checks or decodes a list of image files in parallel, one thread per file, in passes of at most
// QThread::idealThreadCount threads. Results keep the order in which the files were added.

#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtCore/QVector>

struct FIBITMAP;

// What a loader thread needs of the windows, read on the GUI thread before the threads start:
// no loader thread ever touches a widget.
struct SLoadOptions {
    bool bAutoRotate = false;         // turn pictures by their EXIF orientation
    bool bMeasureRawPreview = false;  // measure the embedded preview of RAW files
    bool bVerbose = false;

    static SLoadOptions FromWindows();
};

// The result of a file that counts in check mode: a marker, not a bitmap; never released.
FIBITMAP *CheckModeMarker();
inline bool IsCheckModeMarker(const FIBITMAP *p)
{
    return p == CheckModeMarker();
}

class CLoadThread : public QThread {
    Q_OBJECT
public:
    CLoadThread(const QString &path, bool load);

    void run() override;

    QString m_strPath;
    bool m_bLoad = false;
    FIBITMAP *m_pResult = nullptr;
    float m_fPreviewLuminance = -1.0f;
    SLoadOptions m_Options;
};

class CImageLoader {
public:
    CImageLoader();
    CImageLoader(const CImageLoader &) = delete;
    CImageLoader &operator=(const CImageLoader &) = delete;
    ~CImageLoader();

    void AddFile(const QString &path, bool load);
    // Checks or loads every added file; returns when all are done. Call once, on the GUI thread.
    void Run();
    bool HasPendingThreads() const;
    void ReportProgress();

    int m_iMaxThreads;
    // After a load the idle decoders end (each keeps a picture-sized block), unless the caller
    // asks for more of the same files (their metadata) and ends them itself.
    bool m_bKeepDecoders = false;
    QVector<CLoadThread *> m_Threads;
    // One entry per added file: a bitmap owned by the caller from now on, the check-mode marker,
    // or null.
    QVector<FIBITMAP *> m_Results;
    QVector<float> m_PreviewLuminances;
};
