/*
 * Checks or decodes image files with one QThread per file. CLoadThread::run finds the file's
 * readable format and, in load mode, decodes and optionally turns it, leaving a bitmap, the
 * check-mode marker or null in m_pResult. CImageLoader::Run reads the window options once on the
 * GUI thread and copies them into each thread before it starts. It then starts threads in passes
 * of at most m_iMaxThreads and waits for each while keeping the windows drawn. Finally it collects
 * results in the order the files were added and deletes the threads.
 */
#include "document/ImageLoader.h"

#include "document/SeriesUtils.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "gui/OutOfProcessDecode.h"
#include "gui/ShellServices.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtWidgets/QCheckBox>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

FIBITMAP *CheckModeMarker()
{
    // The address 1 is never a real allocation; the marker is recognised by identity only and must
    // never be freed or read as a bitmap.
    return reinterpret_cast<FIBITMAP *>(std::uintptr_t(1));
}

SLoadOptions SLoadOptions::FromWindows()
{
    SLoadOptions o;
    // Without the RAW window, rotation and preview measuring stay off.
    if (g_pRAWDevelopmentWindow) {
        o.bAutoRotate = g_pRAWDevelopmentWindow->m_pOrientationCheckBox->isChecked();
        o.bMeasureRawPreview = g_pRAWDevelopmentWindow->m_pRAWjpgprvlumCheckBox->isChecked();
    }
    o.bVerbose = MP_UI_GetVerbose() != 0;
    return o;
}

namespace {

// A decode may take up to the decoder's time limit: on the GUI thread the windows keep being drawn
// meanwhile (the progress window appears after its delay), as during any reported step.
void waitDrawing(CLoadThread *t)
{
    const QCoreApplication *app = QCoreApplication::instance();
    // Off the GUI thread, or with no application object, this is a plain blocking wait. On the GUI
    // thread it waits in 50 ms slices and handles events in between, leaving out user input so no
    // click can start new work during a decode.
    if (!app || QThread::currentThread() != app->thread()) {
        t->wait();
        return;
    }
    while (!t->wait(QDeadlineTimer(50)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

CLoadThread::CLoadThread(const QString &path, bool load) : m_strPath(path), m_bLoad(load) {}

void CLoadThread::run()
{
    const QByteArray path8 = m_strPath.toLocal8Bit();
    const int format = IShellServices::fiReadableFormat(m_strPath);
    // An unknown format is logged as not an image and leaves the result null, in check mode too.
    if (format == FIF_UNKNOWN) {
        HDRProgressThread::logMessage(1,
                                      ExtractFileName(m_strPath) + QStringLiteral(": ") +
                                          QCoreApplication::translate("CLoadThread", "Datei ist kein Bild"),
                                      2);
        return;
    }
    // Check mode stops after the format test; the marker shows that the file counts.
    if (!m_bLoad) {
        m_pResult = CheckModeMarker();
        return;
    }

    const double start = MP_GetTime();
    FIBITMAP *bitmap =
        IShellServices::fiLoadReadable(format, m_strPath, &m_fPreviewLuminance, m_Options.bMeasureRawPreview);
    if (m_Options.bVerbose) {
        if (format == FIF_RAW && m_Options.bMeasureRawPreview)
            std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_GetTimeSince(start), path8.constData(),
                        double(m_fPreviewLuminance));
        std::printf("%8.2f ms       Load: %s\n", MP_GetTimeSince(start), path8.constData());
        std::fflush(stdout);
    }
    // The JPEG decoder has already turned the pixels; its copy of the orientation tag stays, so a
    // second turn would be one too many.
    if (bitmap && m_Options.bAutoRotate && format != FIF_JPEG)
        bitmap = IShellServices::rotateByExifOrientation(bitmap);
    m_pResult = bitmap;
}

CImageLoader::CImageLoader() : m_iMaxThreads(QThread::idealThreadCount()) {}

CImageLoader::~CImageLoader()
{
    // Threads still running are waited for before they are deleted.
    for (CLoadThread *t : m_Threads) {
        t->wait();
        delete t;
    }
    m_Threads.clear();
}

void CImageLoader::AddFile(const QString &path, bool load)
{
    m_Threads.append(new CLoadThread(path, load));
}

bool CImageLoader::HasPendingThreads() const
{
    // Pending means created but never started.
    for (const CLoadThread *t : m_Threads)
        if (!t->isRunning() && !t->isFinished())
            return true;
    return false;
}

void CImageLoader::ReportProgress()
{
    if (m_Threads.isEmpty())
        return;
    int done = 0;
    for (const CLoadThread *t : m_Threads)
        if (!t || t->isFinished())
            ++done;
    HDRProgressThread::reportProgress(1, float(done) / float(m_Threads.size()));
}

void CImageLoader::Run()
{
    HDRProgressThread::announceStep(1, false);
    HDRProgressThread::logMessage(1, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    // Everything the threads need of the windows is read here, once.
    const SLoadOptions options = SLoadOptions::FromWindows();
    if (g_pOptionsWindow)
        g_pOptionsWindow->applyLuminanceWeights();

    while (!m_Threads.isEmpty()) {
        bool allFinished = true;
        for (const CLoadThread *t : m_Threads)
            allFinished = allFinished && t->isFinished();
        if (allFinished)
            break;

        int started = 0;
        for (CLoadThread *t : m_Threads) {
            // Each pass starts only threads not yet started, up to the cap; with 10 files and a
            // cap of 4 the passes start 4, 4 and 2. A cap of 0 or less starts all at once.
            if (t->isRunning() || t->isFinished())
                continue;
            const char *what = t->m_bLoad ? QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild")
                                          : QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei");
            HDRProgressThread::logMessage(1,
                                          ExtractFileName(t->m_strPath) + QStringLiteral(": ") +
                                              QCoreApplication::translate("CImageLoader", what),
                                          0);
            // The options are copied before start, so the thread reads only its own copy.
            t->m_Options = options;
            t->start(QThread::InheritPriority);
            ++started;
            if (m_iMaxThreads > 0 && started >= m_iMaxThreads)
                break;
        }
        if (started == 0)
            break; // nothing left that could start: its result stays null
        // Threads are waited for in list order, with progress reported after each.
        for (CLoadThread *t : m_Threads) {
            if (t->isRunning()) {
                waitDrawing(t);
                ReportProgress();
            }
        }
    }

    // Result i and preview luminance i belong to the file added i-th; a thread that never ran
    // leaves null and -1.
    m_Results.clear();
    m_PreviewLuminances.clear();
    bool loaded = false;
    for (const CLoadThread *t : m_Threads) {
        // Decoders are released only when at least one file was loaded rather than checked.
        loaded = loaded || t->m_bLoad;
        m_Results.append(t->m_pResult);
        m_PreviewLuminances.append(t->m_fPreviewLuminance);
    }
    for (CLoadThread *t : m_Threads) {
        // The thread is waited for again before deletion; a finished one returns at once.
        t->wait();
        delete t;
    }
    m_Threads.clear();
    // Waiting decoders each hold a picture-sized block; the files of this run are read. A check
    // leaves no pixels in its decoders: they stay for the load that follows it.
    if (loaded && !m_bKeepDecoders)
        ReleaseIdleDecoders();
}
