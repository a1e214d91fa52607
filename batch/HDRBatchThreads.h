#pragma once
// The batch window's worker threads: one load thread per source file, which only reads its file,
// and the previews thread, which only paces the previews computed on the GUI thread.

#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>

struct FIBITMAP;

class HDRBatchLoadThread : public QThread {
public:
    // autoRotate: the RAW window's "automatische Drehung", read on the GUI thread beforehand.
    HDRBatchLoadThread(const QString &path, bool autoRotate);

    QString m_strPath;
    // Null until run() read the file; the window takes it over once the thread has finished.
    FIBITMAP *m_pBitmap = nullptr;
    // Target luminance handed to the exposure; negative: none.
    float m_fLuminance = -1.0f;
    bool m_bAutoRotate = false;
    // Placed by the window: a late or repeated finished() of this thread is ignored.
    bool m_bHandled = false;

protected:
    void run() override;
};

class HDRBatchPreviewsThread : public QThread {
    Q_OBJECT
public:
    HDRBatchPreviewsThread(int rowCount, quint32 pass);

    int m_iRowCount = 0;
    // The window's pass the indices belong to: a stopped pass's queued calls are recognised.
    quint32 m_uiPass = 0;
    std::atomic<bool> m_bStop{false};

signals:
    void calculatePreview(quint32 index, quint32 pass);

protected:
    void run() override;
};
