// The series in a project: its keys in the project file and its first exposure in side files.
#include "document/AlignmentThread.h"
#include "document/ExposureSeries.h"
#include "document/SeriesDetail.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <algorithm>
#include <cstdio>

using namespace series_detail;

namespace {

// One slice holds less than 0x70000000 bytes, so every QByteArray stays below its 2 GiB limit.
constexpr int64_t kMaxSliceBytes = 0x6fffffff;

QString tr(const char *text)
{
    // Uses the class name as the translation context, so these strings share that class's
    // translations.
    return QCoreApplication::translate("CExposureSeries", text);
}

QString sideFile(const QString &folder, const char *name)
{
    return folder + QDir::separator() + QString::fromLatin1(name);
}

int budget(int w, int h, int channels)
{
    // Thread budget for buffers of w*h pixels with the given channel count, printed in verbose
    // mode.
    const int n = MP_GetMaxImageBufferCount(w, h, channels);
    if (MP_UI_GetVerbose())
        std::printf("Using up to %d threads at 32BIT\n", n);
    return n;
}

QString counter(int i, int n)
{
    return QStringLiteral(" ... %1/%2").arg(i).arg(n);
}

// Sizes the image allocation and the preview resampling can be trusted with.
bool plausibleSizes(int w, int h, int pw, int ph)
{
    auto side = [](int v) { return v >= 1 && v <= 32767; };
    // Each side must be 1..32767 and the area at most 536870911. The area is computed in 64 bits
    // so the product cannot overflow. Preview sides must be positive and no larger than the image.
    return side(w) && side(h) && int64_t(w) * int64_t(h) <= 536870911 && pw >= 1 && ph >= 1 && pw <= w && ph <= h;
}

} // namespace

// Splits the buffer into numbered chunk files via BufferChunkPath. Returns 0 when every chunk was
// written and 1 otherwise. A size of 0 writes no file and returns 0.
int CExposureSeries::WriteBufferFiles(const uint8_t *buffer, int64_t size, const QString &path, bool multithread)
{
    auto *data = const_cast<uint8_t *>(buffer); // the slice jobs only read it
    if (multithread) {
        const int64_t n = std::max(1, MP_UI_GetThreadCount());
        // f is size divided by the thread count, rounded up. Example: 10 bytes over 4 threads
        // gives slices of 3, 3, 3 and 1.
        const int64_t f = std::max<int64_t>(1, ((n - 1) + size) / n);
        CAlignmentThreadPool pool(0);
        int64_t offset = 0;
        for (int i = 0; offset < size; ++i) {
            const int64_t length = std::min({f, size - offset, kMaxSliceBytes});
            // Each job gets the shared buffer plus its own offset, length and file. Nothing is
            // written until RunAll.
            CAlignmentThread *job = pool.AddThread(CAlignmentThread::eJOB_WRITE_CHUNK);
            job->m_pScratch = data;
            job->m_iChunkOffset = offset;
            job->m_iChunkLength = length;
            job->m_strPath = BufferChunkPath(path, i);
            offset += length;
        }
        pool.RunAll();
        // Any single failed job makes the whole write report 1.
        for (const CAlignmentThread *job : pool.m_Threads)
            if (job->m_iResult != 0)
                return 1;
        return 0;
    }
    int result = 0;
    int64_t offset = 0;
    // The sequential path writes slices of at most kMaxSliceBytes and keeps going after a failed
    // chunk, so every chunk is attempted.
    for (int i = 0; offset < size; ++i) {
        const int64_t length = std::min(size - offset, kMaxSliceBytes);
        if (WriteBufferChunk(buffer, offset, length, BufferChunkPath(path, i)) != eCHUNK_WRITTEN)
            result = 1;
        offset += length;
    }
    return result;
}

// Writes the series keys and only the first exposure, as Exposure0000. Its pixels and maps go to
// two side files, written by one pool job.
void CExposureSeries::SaveProject(QSettings *settings, const QString &folder)
{
    HDRProgressThread::reportMessage(9, tr("Speichere Projektdatei."), 0, 0.0f);
    settings->setValue(QStringLiteral("ExposureSeries/Size"), uint(m_Exposures.size()));
    settings->setValue(QStringLiteral("ExposureSeries/Width"), uint(m_iWidth));
    settings->setValue(QStringLiteral("ExposureSeries/Height"), uint(m_iHeight));
    settings->setValue(QStringLiteral("ExposureSeries/WidthPrev"), uint(m_iPreviewWidth));
    settings->setValue(QStringLiteral("ExposureSeries/HeightPrev"), uint(m_iPreviewHeight));
    settings->setValue(QStringLiteral("ExposureSeries/ScalingFactor"), MP_UI_GetPreviewScalingFactor());

    const double start = MP_GetTime();
    HDRProgressThread::logMessage(9, QString::fromLatin1(kRuleLine), 0);
    HDRProgressThread::logMessage(9, QStringLiteral("Save Project"), 0);
    MP_ClearBuffer();
    CAlignmentThreadPool pool(budget(m_iWidth, m_iHeight, 14));

    const QString imageFile = sideFile(folder, "CMap0000.dat");
    const QString mapFile = sideFile(folder, "MWMap0000.dat");
    // Old side files are removed first, so a failed write leaves no content from an earlier save.
    QFile::remove(imageFile);
    QFile::remove(mapFile);

    const int N = int(m_Exposures.size());
    float fraction = 0.0f;
    if (N > 0) {
        const CExposure *e = m_Exposures.front();
        const QString p = QStringLiteral("Exposure0000/");
        settings->setValue(p + QStringLiteral("FileName"), e->GetFileName());
        settings->setValue(p + QStringLiteral("FilePath"), e->GetFilePath());
        settings->setValue(p + QStringLiteral("Active"), e->m_bActive);
        settings->setValue(p + QStringLiteral("Master"), e->m_bMaster);
        settings->setValue(p + QStringLiteral("Dark"), e->m_bDark);
        settings->setValue(p + QStringLiteral("Flat"), e->m_bFlat);
        settings->setValue(p + QStringLiteral("Synthetic"), e->m_bSynthetic);
        settings->setValue(p + QStringLiteral("GlobalWeight"), e->m_fGlobalWeight);
        settings->setValue(p + QStringLiteral("ExposureValue"), e->m_fExposureValue);
        settings->setValue(p + QStringLiteral("AvgLuminance"), e->m_fAvgLuminance);

        CAlignmentThread *job = pool.AddThread(CAlignmentThread::eJOB_STORE_MAPS);
        job->m_pExposure = m_Exposures.front();
        job->m_strFile = imageFile;
        job->m_strMapFile = mapFile;
        // Read here on the GUI thread: job threads never touch widgets.
        job->m_bMultithreadCompression = !g_pOptionsWindow || g_pOptionsWindow->isMultithreadCompression();
        // One job's share of the progress: 0.75 spread over N exposures.
        fraction = 0.75f / float(N);
        HDRProgressThread::reportMessage(9, tr("Belichtungsreihenbild wird komprimiert") + counter(1, N), 0, fraction);
    }
    HDRProgressThread::reportMessage(9, tr("Bitte Geduld"), 1, fraction);
    // The job runs only after its messages are queued; results are checked once RunAll returns.
    pool.RunAll();

    bool failed = false;
    // One error message is sent per failed job. The success message is sent only when none failed.
    for (const CAlignmentThread *job : pool.m_Threads) {
        if (job->m_iResult == 0)
            continue;
        failed = true;
        HDRProgressThread::reportMessage(
            9, tr("Dateifehler:") + QLatin1Char(' ') + tr("Eine Datei konnte nicht geschrieben werden"), 2, fraction);
    }
    if (!failed)
        HDRProgressThread::reportMessage(9, tr("Projekt gespeichert"), 0, 1.0f);
    HDRProgressThread::logMessage(9, QString::asprintf("%11.4f ms Save Project time", MP_GetTimeSince(start)), 0);
}

// Reads what SaveProject writes: the series keys and Exposure0000. It then loads the side files
// and rebuilds previews and synthetic exposures.
void CExposureSeries::LoadProject(QSettings *settings, const QString &folder)
{
    HDRProgressThread::reportMessage(10, tr("Lade Projektdatei."), 0, 0.0f);
    // Missing keys read as 0, so a file with count 0 skips the size check.
    const int count = int(settings->value(QStringLiteral("ExposureSeries/Size"), 0u).toUInt());
    m_iWidth = int(settings->value(QStringLiteral("ExposureSeries/Width"), 0u).toUInt());
    m_iHeight = int(settings->value(QStringLiteral("ExposureSeries/Height"), 0u).toUInt());
    m_iPreviewWidth = int(settings->value(QStringLiteral("ExposureSeries/WidthPrev"), 0u).toUInt());
    m_iPreviewHeight = int(settings->value(QStringLiteral("ExposureSeries/HeightPrev"), 0u).toUInt());
    MP_UI_SetPreviewScalingFactor(settings->value(QStringLiteral("ExposureSeries/ScalingFactor"), 0.0f).toFloat());

    // Deletes every exposure in the list, not only those loaded here. It drops the source pointer
    // before reporting the failure.
    auto refuse = [this] {
        for (CExposure *e : m_Exposures)
            delete e;
        m_Exposures.clear();
        m_pSyntheticSource = nullptr;
        HDRProgressThread::reportMessage(10, tr("Projekt could not be loaded"), 2, 1.0f);
    };
    // Sizes from the file decide an allocation and a resampling: unchecked they are not used.
    if (count >= 1 && !plausibleSizes(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight)) {
        // All four sizes are set to -1 to mark them unusable.
        m_iWidth = m_iHeight = m_iPreviewWidth = m_iPreviewHeight = -1;
        refuse();
        return;
    }

    double start = MP_GetTime();
    HDRProgressThread::logMessage(10, QString::fromLatin1(kRuleLine), 0);
    HDRProgressThread::logMessage(10, QStringLiteral("Load Project"), 0);
    MP_ClearBuffer();

    // Only index 0 is read, matching the single exposure SaveProject stores.
    for (int i = 0; i < count && i < 1; ++i) {
        const QString p = QStringLiteral("Exposure%1/").arg(i, 4, 10, QLatin1Char('0'));
        auto *e = new CExposure;
        m_Exposures.push_back(e);
        e->m_strFileName = settings->value(p + QStringLiteral("FileName"), QString()).toString();
        e->m_strFilePath = settings->value(p + QStringLiteral("FilePath"), QString()).toString();
        e->m_bActive = settings->value(p + QStringLiteral("Active"), false).toBool();
        e->m_bMaster = settings->value(p + QStringLiteral("Master"), false).toBool();
        // Dark and Flat keep the exposure's own defaults when their key is absent.
        if (settings->contains(p + QStringLiteral("Dark")))
            e->m_bDark = settings->value(p + QStringLiteral("Dark")).toBool();
        if (settings->contains(p + QStringLiteral("Flat")))
            e->m_bFlat = settings->value(p + QStringLiteral("Flat")).toBool();
        e->m_bSynthetic = settings->value(p + QStringLiteral("Synthetic"), false).toBool();
        e->m_fGlobalWeight = settings->value(p + QStringLiteral("GlobalWeight"), 0.0f).toFloat();
        e->m_fExposureValue = settings->value(p + QStringLiteral("ExposureValue"), 0.0f).toFloat();
        e->m_fAvgLuminance = settings->value(p + QStringLiteral("AvgLuminance"), 0.0f).toFloat();
        e->m_iWidth = m_iWidth;
        e->m_iHeight = m_iHeight;
        e->m_iPreviewWidth = m_iPreviewWidth;
        e->m_iPreviewHeight = m_iPreviewHeight;
        // Allocation uses the sizes checked above. If it fails, the whole load is refused.
        if (!e->Allocate()) {
            refuse();
            return;
        }
        // Clearing before the load job runs gives the pixels a defined state wherever side data is
        // missing.
        e->Clear();
        if (e->m_bMaster)
            m_pSyntheticSource = e;
    }

    QStringList incomplete;
    {
        // The pool lives only inside this block, so its jobs are done and their incomplete lists
        // gathered before the lists are printed.
        CAlignmentThreadPool pool(budget(m_iWidth, m_iHeight, 14));
        int i = 0;
        for (CExposure *e : m_Exposures) {
            ++i;
            CAlignmentThread *job = pool.AddThread(CAlignmentThread::eJOB_LOAD_MAPS);
            job->m_pExposure = e;
            job->m_strFile = sideFile(folder, "CMap0000.dat");
            job->m_strMapFile = sideFile(folder, "MWMap0000.dat");
            // Loading spans progress 0..0.8. With count 2, the reports are 0.4, then 0.8.
            HDRProgressThread::reportMessage(10, tr("Belichtungsreihenbild wird dekomprimiert") + counter(i, count), 0,
                                             float(i) * 0.8f / float(std::max(1, count)));
        }
        HDRProgressThread::reportMessage(10, tr("Bitte Geduld"), 1, 0.8f);
        pool.RunAll();
        for (const CAlignmentThread *job : pool.m_Threads)
            incomplete << job->m_IncompleteFiles;
    }
    // Missing side data is not worth a message box; the zeroed pixels load as they are.
    for (const QString &file : incomplete)
        std::printf("Project side file missing or incomplete: %s\n", qPrintable(QDir::toNativeSeparators(file)));
    HDRProgressThread::reportMessage(10, tr("Erzeuge Previewbilder"), 0, 0.8f);
    HDRProgressThread::logMessage(10, QString::asprintf("%11.4f ms time for Load", MP_GetTimeSince(start)), 0);

    start = MP_GetTime();
    {
        // Preview rebuilding gets a thread budget computed for a single channel.
        CAlignmentThreadPool pool(budget(m_iWidth, m_iHeight, 1));
        for (CExposure *e : m_Exposures)
            pool.AddThread(CAlignmentThread::eJOB_REBUILD_PREVIEWS_LOADED)->m_pExposure = e;
        pool.RunAll();
    }
    HDRProgressThread::reportMessage(10, tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    // Synthetic exposures are rebuilt only after the real ones have pixels and previews.
    UpdateSyntheticExposures();
    HDRProgressThread::reportMessage(10, tr("Projekt geladen"), 0, 1.0f);
    HDRProgressThread::logMessage(10, QString::asprintf("%11.4f ms Zoom Previews", MP_GetTimeSince(start)), 0);
}
