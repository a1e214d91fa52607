// The main window's video work: opening a video as a one-frame document, saving it through the
// current post-processing stack frame by frame, and the per-frame worker with its frame ring.
#include "mainwindow/HDRMainWindow.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_Resample.h"
#include "engine/image/MP_VideoFrame.h"
#include "gui/HelperBuffers.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "platform/Platform.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "video/CMovieHandling.h"
#include "video/CVideoDockWidget.h"
#include "platform/WholeFile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtGui/QAction>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <memory>
#include <new>

namespace {

// Key under which saveVideo looks up its dialog's start folder; an empty value falls back to the
// results path, then to the movies folder.
const QString kLastDialogPath = QStringLiteral("lastDialogPath");

// Pairs a file ending with the usage event id that videoContainerEventId returns when a path ends
// with it.
struct SContainer {
    const char *ending;
    const char *eventId;
};
// Compared in this order: ".mpeg" must not be taken for ".mpg".
constexpr SContainer kContainers[] = {
    {".mpg", "1210_VideoFormatMPG"},   {".mpeg", "1211_VideoFormatMPEG"}, {".mp4", "1212_VideoFormatMP4"},
    {".mp2", "1213_VideoFormatMP2"},   {".mpe", "1214_VideoFormatMPE"},   {".wmv", "1215_VideoFormatWMV"},
    {".asf", "1216_VideoFormatASF"},   {".webm", "1217_VideoFormatWEBM"}, {".vp8", "1218_VideoFormatVP8"},
    {".vp9", "1219_VideoFormatVP9"},   {".avi", "1220_VideoFormatAVI"},   {".flv", "1221_VideoFormatFLV"},
    {".divx", "1222_VideoFormatDIVX"}, {".mov", "1223_VideoFormatMOV"},   {".mkv", "1224_VideoFormatMKV"},
    {".mxf", "1225_VideoFormatMXF"},
};

// The per-user ini file that holds only the FileFilter key, written by saveLastVideoFileFilter and
// read by loadLastVideoFileFilter.
QString lastVideoFileFilterFile() { return Helper::PerUserFolder() + QStringLiteral("lastvideofilefilter.ini"); }

// QStandardPaths gives an empty string when it cannot determine the location, so callers use this
// only as the last fallback for a start folder.
QString moviesFolder() { return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation); }

// The program's rule for memory that may fail quietly: one line per job.
void logOutOfMemoryOnce(const char *what, qint64 bytes)
{
    // The flag is static and ProcessVideo clears it at the start of each job, so only a job's
    // first failed allocation is logged and later failures stay silent.
    if (HDRMainWindow::s_bVideoMemoryLogged)
        return;
    HDRMainWindow::s_bVideoMemoryLogged = true;
    GUI::Log(QStringLiteral("MP: Video: not enough memory for the %1 (%2 bytes).").arg(QLatin1String(what)).arg(bytes));
}

// 16-bit scratch of count values; null (with the job's one log line) when it cannot be had.
std::unique_ptr<uint16_t[]> allocateScratch(qint64 count, const char *what)
{
    // The nothrow form yields null instead of throwing. For example, a 1920x1080 frame asks for
    // 1920*1080*3 = 6,220,800 values, which the log would report as 12,441,600 bytes. A count of
    // zero or less also returns null.
    std::unique_ptr<uint16_t[]> buffer(count > 0 ? new (std::nothrow) uint16_t[size_t(count)] : nullptr);
    if (!buffer)
        logOutOfMemoryOnce(what, count * qint64(sizeof(uint16_t)));
    return buffer;
}

// Whether two paths name one existing file.
bool sameExistingFile(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing file never matches,
    // even when both paths have the same text.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Formats an address with %p for the buffer log line in ProcessVideo.
QString pointerText(const void *p) { return QString::asprintf("%p", p); }

} // namespace

// ---- Dialog memory ----

void HDRMainWindow::saveLastVideoFileFilter(const QString &filter)
{
    // The lambda fills the settings, and a false result from WriteSettingsFile only produces a log
    // line.
    const bool written = Platform::WriteSettingsFile(lastVideoFileFilterFile(), [&](QSettings &settings) {
        settings.setValue(QStringLiteral("FileFilter"), filter);
    });
    if (!written)
        GUI::Log(QStringLiteral("lastvideofilefilter.ini could not be written"));
}

QString HDRMainWindow::loadLastVideoFileFilter() const
{
    // With no file yet, the empty result makes loadVideo keep the dialog's default name filter.
    if (!QFileInfo::exists(lastVideoFileFilterFile()))
        return QString();
    QSettings settings(lastVideoFileFilterFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("FileFilter")).toString();
}

// The first table entry the path ends with wins, ignoring case: "clip.MKV" gives
// "1224_VideoFormatMKV". An unknown ending gives an empty string, and loadVideo then records no
// container event.
QString HDRMainWindow::videoContainerEventId(const QString &path)
{
    for (const SContainer &c : kContainers)
        if (path.endsWith(QLatin1String(c.ending), Qt::CaseInsensitive))
            return QLatin1String(c.eventId);
    return QString();
}

// ---- Loading ----

void HDRMainWindow::loadVideo() { loadVideo(QString(), true); }

void HDRMainWindow::loadVideo(const QString &requestedPath, bool forceNew)
{
    // Video is refused in filter plugin mode, before any project is touched.
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    // With forceNew and an open series, a false result from newProject stops the load before any
    // dialog is shown.
    if (forceNew && m_pExposureSeries && !newProject())
        return;

    QString path = requestedPath;
    if (path.isEmpty()) {
        // The start folder comes from the dialog memory for the single-image path, then from the
        // movies folder.
        const QString singleFolder = m_pOptionsWindow ? m_pOptionsWindow->getSinglePath() : QString();
        QString start = dialogStartFolder(singleFolder);
        if (start.isEmpty())
            start = moviesFolder();
        QFileDialog dialog(this, tr("Video laden"), start, m_strVideoFileFilter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        const QString filter = loadLastVideoFileFilter();
        if (!filter.isEmpty())
            dialog.selectNameFilter(filter);
        if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().constFirst();
        // Remembered also when the dialog was cancelled.
        saveLastVideoFileFilter(dialog.selectedNameFilter());
        // This runs even when the dialog was cancelled and the path is still empty.
        rememberDialogFolder(path, singleFolder);
    }
    // A cancelled dialog, or a missing dock or movie handler, ends the load here with the current
    // project untouched.
    if (path.isEmpty() || !m_pVideoDock || !m_pMovieHandling)
        return;

    // The dock is reset before its source description takes the new path.
    m_pVideoDock->Reset();
    QString picture;
    {
        // The braces bound the progress object's life to the open-and-extract step.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(1, false);
        HDRProgressThread::setProgressTitle(tr("Videodatei öffnen"));
        HDRProgressThread::reportProgress(1, 0.0f);
        m_pVideoDock->m_SrcDesc.m_strPath = path;
        // The job is opened with a default destination only to extract one still to a bmp file.
        // picture holds that file's path, and an empty path means no still was produced.
        const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(m_pVideoDock->m_SrcDesc, CMovieHandling::SDstDesc());
        picture = m_pMovieHandling->ExtractSrcFrame(job.m_SrcDesc, QStringLiteral("bmp"), 0, 1000, true, QSize(-1, -1));
        m_pMovieHandling->CloseJob(job);
        HDRProgressThread::reportProgress(1, 1.0f);
    }

    // The window stays disabled while the still is loaded. The loaded flag is set before the
    // document load, whatever the outcome.
    setEnabled(false);
    m_bVideoIsLoaded = true;
    // Backslashes become slashes, so "C:\clips\a.mp4" is stored as "C:/clips/a.mp4".
    m_strVideoFilePath = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    addUsageValue(QStringLiteral("m_iVideosLoaded"), 1);
    addUsageEvent(QStringLiteral("1200_VideoLoaded"));
    const QString containerId = videoContainerEventId(path);
    if (!containerId.isEmpty())
        addUsageEvent(containerId);

    if (!picture.isEmpty()) {
        // The still becomes the document's single exposure, and then its temporary file is
        // deleted.
        loadExposureLatitude(QStringList{picture}, forceNew);
        QFile::remove(picture);
    }

    // A series now exists, so the load counts as done: the dock is shown and brought to the front.
    if (m_pExposureSeries) {
        m_pVideoDock->setVisible(m_bVideoIsLoaded);
        if (m_bVideoIsLoaded)
            m_pVideoDock->raise();
        setEnabled(true);
        if (MP_UI_GetVerbose())
            GUI::Log(QStringLiteral("Video loaded: %1 - Path: %2")
                         .arg(m_bVideoIsLoaded ? QLatin1Char('1') : QLatin1Char('0'))
                         .arg(m_strVideoFilePath));
    } else {
        // No series came out of the load, so the window is re-enabled and newProject resets the
        // project.
        setEnabled(true);
        newProject();
    }
}

// ---- Saving ----

void HDRMainWindow::saveVideo() { saveVideo(QString()); }

void HDRMainWindow::saveVideo(const QString &requestedPath)
{
    // The call name is recorded before any check, so refused calls are recorded too.
    m_RecordedCalls << QStringLiteral("saveVideo");
    if (!m_bVideoIsLoaded || !m_pVideoDock || !m_pMovieHandling)
        return;
    // A failed load leaves the flag set without a document: there is nothing to run frames through.
    if (!m_pExposureSeries) {
        GUI::Log(QStringLiteral("MP: HDRMainWindow::saveVideo() -> no exposure series, no video job."));
        // The dock's save button is released here and on a cancelled dialog; otherwise
        // ProcessVideo takes over.
        m_pVideoDock->ReleaseSaveButton();
        return;
    }
    // Preset preview rendering is stopped while post-processing is checked, before the dialog
    // opens.
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();

    QString path = requestedPath;
    if (path.isEmpty()) {
        QString start = loadLastSaveFormatValue(kLastDialogPath);
        if (start.isEmpty() && m_pOptionsWindow)
            start = m_pOptionsWindow->getResultsPath();
        if (start.isEmpty())
            start = moviesFolder();
        // This job is built only to learn the destination extension. With "mp4" the dialog filter
        // is "*.mp4", and the proposed name is the start folder plus "/Mein Video".
        const CMovieHandling::SJob job(m_pVideoDock->m_SrcDesc.m_strPath, m_pVideoDock->m_DstDesc);
        const QString extension = CMovieHandling::DstExtension(job);
        path = GUI::GetSaveFileName(this, tr("Video speichern"), start + QLatin1Char('/') + tr("Mein Video"),
                                    QStringLiteral("*.%1").arg(extension), extension, m_pVideoDock->m_SrcDesc.m_strPath);
        const QString singleFolder = m_pOptionsWindow ? m_pOptionsWindow->getSinglePath() : QString();
        rememberDialogFolder(path, singleFolder);
    }
    if (path.isEmpty())
        m_pVideoDock->ReleaseSaveButton();
    else
        ProcessVideo(path);
}

void HDRMainWindow::ProcessVideo(const QString &dstPath)
{
    GUI::Log(QStringLiteral("MP: HDRMainWindow::ProcessVideo(") + dstPath + QLatin1Char(')'));
    if (!m_pVideoDock || !m_pMovieHandling)
        return;
    if (!m_pExposureSeries) {
        GUI::Log(QStringLiteral("MP: HDRMainWindow::ProcessVideo() -> no exposure series, no video job."));
        return;
    }

    HDRPostProcessingDockWidget *ppDock = postProcessingDock();
    freeVideoRing();
    // The dock's ring length is clamped: 0 becomes 1, which turns the ring off, and any value
    // above MP_VIDEO_RING_MAX becomes that maximum.
    s_iVideoRingLength = std::clamp(ppDock ? ppDock->getVideoRingLength() : 1, 1, MP_VIDEO_RING_MAX);
    s_iVideoRingIndex = 0;
    // Cleared so this job may write its one out-of-memory line.
    s_bVideoMemoryLogged = false;

    const bool presetsShown = m_pPresetsDockWidget && m_pPresetsDockWidget->isVisibleTo(this);
    if (presetsShown)
        m_pPresetsDockWidget->stopPreviewCreation();

    // The job works on full-size buffers.
    const bool previewMode = COptions::instance()->m_bPreviewMode;
    // Toggling through the button keeps the button's state in step with the mode, and the slot is
    // called directly only when there is no button. Because toggle flips the state, it runs only
    // when the mode differs from the wanted one.
    const auto togglePreviewMode = [this](bool checked) {
        if (m_pImageView && m_pImageView->m_pPreviewModeButton)
            m_pImageView->m_pPreviewModeButton->toggle();
        else
            previewModeToggled(checked);
    };
    if (previewMode)
        togglePreviewMode(false);

    // The frame index in use is kept and restored after the job.
    const int frameIndex = MP_UI_GetVideoFrameIndex();
    MP_UI_SetVideoFrameIndex(0);
    // Pending events are handled so that the preview-mode switch and the index reset take effect
    // before the master image is read.
    Helper::ProcessPendingEvents();

    int w = 0, h = 0;
    uint16_t *master = getMasterImage(&w, &h);
    // Three bytes per pixel: 1920x1080 needs 6,220,800 bytes. A zero size gives no backup and no
    // log line.
    const qint64 backupBytes = qint64(std::max(w, 0)) * std::max(h, 0) * 3;
    std::unique_ptr<uint8_t[]> backup(backupBytes > 0 ? new (std::nothrow) uint8_t[size_t(backupBytes)] : nullptr);
    if (!backup && backupBytes > 0)
        logOutOfMemoryOnce("backup of the master exposure", backupBytes);
    if (backup && master)
        MP_MT_RGB16ToRGB24(w, h, w, h, master, backup.get());
    GUI::Log(QStringLiteral("MP: MasterBuffer: ") + pointerText(master) + QStringLiteral(" - FrameBufferRGB888: ") +
             pointerText(backup.get()));
    addUsageEvent(QStringLiteral("1201_VideoProcessed"));

    m_iVideoFrame = 0;
    // The counters start so that the per-frame worker counts from frame zero and measures its
    // refresh interval from the job's start.
    m_dVideoTimeAtLastRefresh = MP_GetTime();
    m_iVideoFrameAtLastRefresh = -99999999;

    // The progress delay and verbosity are changed for the job and restored afterwards: the delay
    // goes back to 250 and verbosity to its saved value.
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    MP_UI_SetVideoProcessing(1);

    CVideoDockWidget *dock = m_pVideoDock;
    dock->m_SrcDesc.m_strPath = m_strVideoFilePath;
    dock->m_DstDesc.SetPath(dstPath);
    // The job deletes its destination before it writes: never let that be the source.
    const QString finalPath =
        m_pMovieHandling->DstFilePath(CMovieHandling::SJob(dock->m_SrcDesc.m_strPath, dock->m_DstDesc));
    // If the destination resolves to the existing source file, the job writes to the next free
    // file name instead.
    if (sameExistingFile(finalPath, dock->m_SrcDesc.m_strPath)) {
        const QString freePath = Helper::NextFreeFileName(finalPath, true);
        GUI::Log(QStringLiteral("MP: HDRMainWindow::ProcessVideo() -> destination is the source, writing ") + freePath);
        dock->m_DstDesc.SetPath(freePath);
    }
    // The output size is rounded down to the modulo: with w = 1918 and m = 4 the width becomes
    // 1916. A modulo below 1 counts as 1.
    const int m = std::max(1, MP_UI_GetVideoResolutionModulo());
    dock->m_DstDesc.SetResolution(QSize(w - w % m, h - h % m));

    setEnabled(false);
    CMovieHandling::SJob job = m_pMovieHandling->OpenJob(dock->m_SrcDesc, dock->m_DstDesc);
    const float rate = CMovieHandling::RateToFloat(m_pMovieHandling->SrcFrameRate(job.m_SrcDesc, true));
    // A negative frame rate from the source falls back to 30.
    MP_UI_SetVideoFrameRate(rate >= 0.0f ? rate : 30.0f);
    m_pMovieHandling->ProcessJob(job);
    // The dock is updated after the job has run and before the job is closed.
    dock->Update();
    m_pMovieHandling->CloseJob(job);
    setEnabled(true);

    MP_UI_SetVideoProcessing(0);
    MP_UI_SetProgressBarUpdateDelayTime(250);
    Helper::ProcessPendingEvents();

    // The master is restored only if it still has the size it had when backed up; otherwise the
    // backup is dropped unused.
    if (backup) {
        int mw = 0, mh = 0;
        master = getMasterImage(&mw, &mh);
        if (master && mw == w && mh == h) {
            GUI::Log(QStringLiteral("MP: Recover Original Frame"));
            // The restored pixels feed the synthetic exposures, the preview buffers and the merge,
            // and outside the HDR stage also a post-processing update.
            MP_MT_RGB24ToRGB16(w, h, master, backup.get(), 0, 0);
            if (CExposureSeries *series = m_pExposureSeries) {
                series->UpdateSyntheticExposures();
                series->UpdatePreviewBuffers();
                recalculateHDR(false, false);
                if (!isHDRStage())
                    if (HDRPostProcessingDockWidget *pp = postProcessingDock())
                        pp->requestUpdate(true, true);
            }
        }
        backup.reset();
    }

    Helper::ProcessPendingEvents();
    MP_UI_SetVerbose(verbose);
    // The ring is freed again so its frames do not outlive the job.
    freeVideoRing();
    MP_UI_SetVideoFrameIndex(frameIndex);
    // Preview mode is switched back only if the job left it in a different state.
    if (COptions::instance()->m_bPreviewMode != previewMode)
        togglePreviewMode(previewMode);
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisibleTo(this))
        m_pPresetsDockWidget->updatePreviews();
}

// ---- The per-frame worker ----

void HDRMainWindow::processVideoFrame(Helper::CRGB24Buffer &src, Helper::CRGB24Buffer &dst)
{
    // A buffer is usable only with a nonzero count and a positive width and height. An early
    // return here leaves the frame counter unchanged.
    const auto usable = [](const Helper::CRGB24Buffer &b) {
        return b.Count() > 0 && b.Size().width() > 0 && b.Size().height() > 0;
    };
    if (!usable(src) || !usable(dst))
        return;
    uint8_t *frame = src.HandleClearPolicy();
    uint8_t *out = dst.HandleClearPolicy();
    if (!frame || !out)
        return;
    processVideoFramePixels(frame, src.Size().width(), src.Size().height(), out, dst.Size().width(),
                            dst.Size().height());
}

// For each frame, the decoded pixels go into the master, which is then optionally denoised, passed
// through the ring filter and split view, re-exposed and merged. The chosen result is written to
// out, and the frame counter is increased.
void HDRMainWindow::processVideoFramePixels(const uint8_t *frame, int fw, int fh, uint8_t *out, int ow, int oh)
{
    int w = 0, h = 0;
    uint16_t *master = getMasterImage(&w, &h);
    // An empty master skips every master step, but the merge still runs and the counter still
    // advances.
    if (w < 1 || h < 1)
        master = nullptr;
    HDRPostProcessingDockWidget *ppDock = postProcessingDock();
    const int ringLength = std::clamp(s_iVideoRingLength, 1, MP_VIDEO_RING_MAX);
    const int split = ppDock ? ppDock->getVideoSplitMode() : 0;

    MP_UI_SetVideoFrameIndex(m_iVideoFrame);

    if (frame && master && fw > 0 && fh > 0) {
        const CMovieHandling::SDstDesc defaults;
        const CMovieHandling::SDstDesc &dst = m_pVideoDock ? m_pVideoDock->m_DstDesc : defaults;
        const int artefact = int(dst.m_eArtefact);
        // Mirroring and flipping happen during conversion only without artefact reduction;
        // otherwise the flags go to the denoiser, whose level is capped, so 7 becomes 4.
        const bool mirror = artefact <= 0 && dst.m_bFlipX;
        const bool flip = artefact <= 0 && dst.m_bFlipY;
        // Width and height each: a rotated frame of the same pixel count must not be copied.
        if (fw == w && fh == h) {
            MP_MT_RGB24ToRGB16(w, h, master, frame, mirror, flip);
        } else if (auto scratch = allocateScratch(qint64(fw) * fh * 3, "decoded frame")) {
            MP_MT_RGB24ToRGB16(fw, fh, scratch.get(), frame, mirror, flip);
            MP_ResampleRGB16(float(w), float(h), float(w), float(fw), float(fh), 0.0f, 0.0f, float(fw), float(fh),
                             scratch.get(), master);
        }
        if (artefact > 0)
            denoiseVideoFrame(master, w, h, dst.m_bFlipX, dst.m_bFlipY, std::min(artefact, 4));
    }

    // The ring keeps an unfiltered copy of the master in the current slot and filters across the
    // slots. The split view then compares that copy with the filtered master. With length 3, the
    // index runs 0, 1, 2, 0.
    if (ringLength > 1 && master) {
        storeVideoRingFrame(master, w, h);
        const int mode = ppDock ? ppDock->getVideoRingFilter() : 0;
        MP_MT_CalcVideoFrameRingFilter(s_pVideoRing, master, w, h, s_iVideoRingIndex, ringLength, mode);
        if (const uint16_t *unfiltered = s_pVideoRing[s_iVideoRingIndex])
            MP_MT_CalcVideoSplitView(unfiltered, master, w, h, split);
        s_iVideoRingIndex = (s_iVideoRingIndex + 1) % ringLength;
    }

    if (master) {
        reExposeVideoFrame(w, h, master);
        if (m_pExposureSeries)
            m_pExposureSeries->UpdateSyntheticExposures();
    }

    const bool hdrStage = isHDRStage();
    // In the HDR stage the full refresh runs on every 1000th frame, including frame 0, or once
    // MP_GetTimeSince reports at least 3000 since the last refresh.
    const bool refresh = hdrStage && (m_iVideoFrame % 1000 == 0 || MP_GetTimeSince(m_dVideoTimeAtLastRefresh) >= 3000.0);
    recalculateHDR(refresh, true);
    if (refresh) {
        m_iVideoFrameAtLastRefresh = m_iVideoFrame;
        m_dVideoTimeAtLastRefresh = MP_GetTime();
    }
    // Outside the HDR stage, the post-processing stack is asked for an update instead.
    if (!hdrStage && ppDock)
        ppDock->requestUpdate(true, true);

    // The result after this frame's runs: the merge in the series stage, the stack's result after it.
    int rw = 0, rh = 0;
    uint16_t *result = nullptr;
    // The stack's result is used only when its size equals the master's; otherwise the merged
    // image is used, and a size mismatch there leaves no result, so nothing is written.
    if (!hdrStage) {
        const QSize size = CPostProcessing::GetResultSize();
        if (CPostProcessing::GetResultBuffer() && size.width() == w && size.height() == h)
            result = CPostProcessing::GetResultBuffer(), rw = w, rh = h;
    }
    if (!result)
        result = getHDRImage(&rw, &rh);
    if (rw != w || rh != h)
        result = nullptr;

    // This applies only without the ring and with split mode 1 or 2. If OwnImage fails, the frame
    // gets no result and out is left untouched.
    if (ringLength <= 1 && master && result && (split == 1 || split == 2) && m_pExposureSeries &&
        result == m_pExposureSeries->m_pImage) {
        // The merge's result may be the master's own pixels: the split view draws into a copy.
        result = m_pExposureSeries->OwnImage(qint64(w) * h) ? m_pExposureSeries->m_pImage : nullptr;
    }
    // Without the ring, the split view compares the master with the result.
    if (ringLength <= 1 && master && result)
        MP_MT_CalcVideoSplitView(master, result, w, h, split);

    if (out && result && ow > 0 && oh > 0) {
        const int m = std::max(1, MP_UI_GetVideoResolutionModulo());
        // A size within one modulo below the master is cut rather than resampled: with w = 1918
        // and m = 4, any width from 1915 to 1918 qualifies. Other sizes are resampled, and out is
        // written only when the resampling returns 0.
        if (ow == w && oh == h) {
            MP_MT_RGB16ToRGB24(w, h, w, h, result, out);
        } else if (ow <= w && oh <= h && ow >= w - m + 1 && oh >= h - m + 1) {
            // Cut to the modulo: the top-left rectangle, no resampling.
            MP_MT_RGB16ToRGB24(ow, oh, w, h, result, out);
        } else if (auto scratch = allocateScratch(qint64(ow) * oh * 3, "output frame")) {
            if (MP_ResampleRGB16(float(ow), float(oh), float(ow), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                                 result, scratch.get()) == 0)
                MP_MT_RGB16ToRGB24(ow, oh, ow, oh, scratch.get(), out);
        }
    }
    // The counter advances whether or not out was written, so it counts every frame that reached
    // this worker.
    ++m_iVideoFrame;
}

void HDRMainWindow::storeVideoRingFrame(const uint16_t *image, int width, int height)
{
    if (!image || width < 1 || height < 1)
        return;
    // The index is clamped into the ring. A slot is allocated on first use and reused for later
    // frames until freeVideoRing runs.
    uint16_t *&slot = s_pVideoRing[std::clamp(s_iVideoRingIndex, 0, MP_VIDEO_RING_MAX - 1)];
    if (!slot) {
        // Under overcommit an allocation succeeds and the process dies later: ask first.
        const qint64 bytes = qint64(width) * height * 6;
        const Platform::MemoryStatus memory = Platform::QueryMemory();
        constexpr quint64 kReserve = quint64(1) << 30;
        if (memory.ok && memory.availableBytes <= quint64(bytes) + kReserve) {
            logOutOfMemoryOnce("frame ring", bytes);
            return;
        }
        slot = new (std::nothrow) uint16_t[size_t(bytes / 2)];
        if (!slot) {
            logOutOfMemoryOnce("frame ring", bytes);
            return;
        }
    }
    MP_MT_CopyRGB16(image, slot, width, height);
}

void HDRMainWindow::freeVideoRing()
{
    // All MP_VIDEO_RING_MAX slots are deleted and set to null, so the next job allocates them
    // again. ProcessVideo calls this before and after each job.
    for (uint16_t *&slot : s_pVideoRing) {
        delete[] slot;
        slot = nullptr;
    }
}

// ---- The dock's place ----

void HDRMainWindow::ResetVideoDock()
{
    if (!m_pVideoDock)
        return;
    // The dock is docked again before it is placed in the bottom area.
    m_pVideoDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
}

void HDRMainWindow::ShowVideoDock(bool visible)
{
    if (!m_pVideoDock)
        return;
    m_pVideoDock->setVisible(visible);
    // Showing the dock also raises it above any dock tabbed with it.
    if (visible)
        m_pVideoDock->raise();
}
