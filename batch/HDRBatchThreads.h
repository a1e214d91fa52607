#pragma once
// The batch window's worker threads: one load thread per source file, which only reads its file,
// the previews thread, which only paces the previews computed on the GUI thread, and the process
// thread of a run.

#include "document/SeriesUtils.h"
#include "gui/ImageFormatSettings.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtCore/QVector>

#include <atomic>
#include <functional>
#include <vector>

struct FIBITMAP;
class CPostProcessing;
class HDRBatchExposureWidget;
class HDRBatchWindow;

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

// What a run reads, taken on the GUI thread when it starts: the process thread never reads widgets.
struct SBatchRunRow {
    // Null where the list holds no row any more.
    HDRBatchExposureWidget *row = nullptr;
    bool ticked = false;
    QString title;
    VecSExp files;
};

struct SBatchRunSnapshot {
    // One entry per list index, removed rows included.
    QVector<SBatchRunRow> rows;
    QString target;
    QString extension;
    bool fusion = false;
    QString kernel;
    std::vector<float> params;  // the merge parameter rows, row after row
    CPostProcessing *preset = nullptr;
    SImageFormatSettings format;
    // Absolute paths of every file of every row.
    QSet<QString> inputs;
};

class HDRBatchProcessThread : public QThread {
    Q_OBJECT
public:
    HDRBatchProcessThread(HDRBatchWindow *window, SBatchRunSnapshot snapshot);

    // "done/R abgeschlossen" with the estimated remaining time after totalMs for done rows.
    static QString progressText(int done, int ticked, qint64 totalMs);
    // The path a writer puts a file of this name at (".tif32" is written as ".tif").
    static QString writtenPath(const QString &path);
    // Called on the process thread as each ticked row starts, with its list index and its number
    // among the ticked rows (1-based); for tests.
    static void SetRowStartHookForTesting(std::function<void(quint32 index, int ordinal)> hook);

    HDRBatchWindow *m_pWindow = nullptr;
    SBatchRunSnapshot m_Snapshot;

signals:
    void removeBatchExposure(quint32 index);

protected:
    void run() override;

private:
    void processRow(const SBatchRunRow &row, QSet<QString> &written);
};
