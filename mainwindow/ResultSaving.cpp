// Saving the result and the depth map, the curve file dialogs and the dialogs' folder memory
// ("lastsaveformat.ini" in the per-user folder).
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/ImageFileWriterDetail.h"
#include "mainwindow/SavedFormats.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QFileDialog>

#include <cstdint>
#include <iterator>
#include <memory>
#include <new>

namespace {

// Key of the remembered dialog folder. The web animation exports read the same key by its literal
// text.
const QString kLastDialogPath = QStringLiteral("lastDialogPath");
// Key holding the kSavedFormats index of the last format used for a result picture.
const QString kLastSavedFormat = QStringLiteral("lastSavedFormat");

// "lastSavedFormat" and "lastSavedStackFormat": index, ending, filter text of the save dialog.
struct SSavedFormat {
    const char *ending;
    const char *filter;
};
// An entry's position is the number stored under lastSavedFormat, so entries must keep their
// order. IndexOf tests the endings in this order.
const SSavedFormat kSavedFormats[] = {
    {".tif", "TIF 8-Bit (*.tif)"},
    {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},
    {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},
    {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
    {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},
    {".ppm", "PPM 16-Bit (*.ppm)"},
};

} // namespace

int SavedFormats::IndexOf(const QString &path)
{
    // Lowering the path makes the match ignore case. For example, "Photo.TIFF" misses ".tif" (its
    // last four characters are "tiff") and matches ".tiff", giving index 2. An unknown ending
    // gives -1.
    const QString lower = path.toLower();
    for (int i = 0; i < int(std::size(kSavedFormats)); ++i) {
        const QLatin1String ending(kSavedFormats[i].ending);
        if (lower.right(ending.size()) == ending)
            return i;
    }
    return -1;
}

void SavedFormats::Preselect(QFileDialog &dialog, const QString &stored, int missingIndex)
{
    bool ok = false;
    // An empty stored value falls back to missingIndex. A stored value that is not a number
    // returns at once and keeps the dialog's own default.
    const int index = stored.isEmpty() ? missingIndex : int(stored.toUInt(&ok));
    if (!stored.isEmpty() && !ok)
        return;
    // Indices of formats the list does not hold leave the dialog's default selection.
    if (index >= 0 && index < int(std::size(kSavedFormats))) {
        const QString filter = QLatin1String(kSavedFormats[index].filter);
        // The filter is selected only when the dialog offers that exact text, e.g. a stored "3"
        // selects "Radiance RGBE (*.hdr)" only if it is in the list.
        if (dialog.nameFilters().contains(filter))
            dialog.selectNameFilter(filter);
    }
}

namespace {

// A name typed without any of the writer's endings takes the first ending of the chosen filter,
// as the platform dialog does; otherwise the writer would silently write nothing.
QString withFilterEnding(const QString &path, const QString &filter)
{
    if (path.isEmpty() || ImageWriter::FormatOf(path))
        return path;
    // The first "(*." pattern of the filter gives the ending: "TIFF 16-Bit (*.tiff)" adds ".tiff"
    // to "img", and "TIFF 32-Bit (*.tif32 *.tif)" adds ".tif32" because the match stops at the
    // space. A filter without that pattern leaves the path unchanged.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(\\*(\\.[^ )]+)")).match(filter);
    return m.hasMatch() ? path + m.captured(1) : path;
}

// The save dialog of the grey pictures (masks, depth maps), 16-bit TIFF chosen at first; the
// chosen path with its filter's ending, or empty.
QString askGreyPicturePath(QWidget *parent, const QString &title, const QString &startPath)
{
    // The grey-picture list offers only 8- and 16-bit formats. selectFile puts the proposed name
    // into the dialog.
    QFileDialog dialog(parent, title, startPath,
                       QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(startPath);
    dialog.selectNameFilter(QStringLiteral("TIFF 16-Bit (*.tiff)"));
    if (GUI::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return withFilterEnding(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}

// The progress window of one grey-picture save.
void announceGreyPictureSave(const QString &message, const QString &title)
{
    // Step 4 is also the step of the callers' later out-of-memory message and final progress
    // report.
    HDRProgressThread::announceStep(4, false);
    HDRProgressThread::logMessage(4, message, 0);
    HDRProgressThread::setProgressTitle(title);
    HDRProgressThread::reportProgress(4, 0.0f);
}

} // namespace

QString SavedFormats::WithFilterEnding(const QString &path, const QString &filter)
{
    // Gives code outside this file the same ending rule.
    return withFilterEnding(path, filter);
}

// ---- Folder memory ----

QString HDRMainWindow::lastSaveFormatFile() const { return getUserFolder() + QStringLiteral("lastsaveformat.ini"); }

void HDRMainWindow::saveLastSaveFormatValue(const QString &value, const QString &key, bool cutToFolder)
{
    // Backslashes stay: on this platform they are file-name characters, not separators.
    QString stored = value;
    // For example, "/a/b/c.tif" is stored as "/a/b". A value with no slash is stored unchanged.
    if (cutToFolder) {
        const qsizetype slash = stored.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            stored = stored.left(slash);
    }
    // A failed write is only logged; the caller goes on as if the value had been stored.
    const bool written = Platform::WriteSettingsFile(lastSaveFormatFile(), [&](QSettings &ini) {
        ini.setValue(key, stored);
    });
    if (!written)
        GUI::Log(QStringLiteral("lastsaveformat.ini could not be written"));
}

QString HDRMainWindow::loadLastSaveFormatValue(const QString &key)
{
    const QString file = lastSaveFormatFile();
    // Returns empty when the file does not exist yet, as with no key.
    if (!QFileInfo::exists(file))
        return QString();
    QSettings ini(file, QSettings::IniFormat);
    return ini.value(key).toString();
}

QString HDRMainWindow::dialogStartFolder(const QString &defaultFolder)
{
    // A folder set in the options always wins over the remembered one.
    return defaultFolder.isEmpty() ? loadLastSaveFormatValue(kLastDialogPath) : defaultFolder;
}

void HDRMainWindow::rememberDialogFolder(const QString &chosenPath, const QString &defaultFolder)
{
    // Only a chosen path with no options folder set is remembered, so a configured folder never
    // overwrites the remembered one.
    if (!chosenPath.isEmpty() && defaultFolder.isEmpty())
        saveLastSaveFormatValue(chosenPath, kLastDialogPath, true);
}

// ---- Mask pictures of the tool windows ----

void HDRMainWindow::saveMaskImage(int width, int height, const uint16_t *mask)
{
    // A null mask or a size below 1 x 1 saves nothing.
    if (!mask || width < 1 || height < 1)
        return;
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
    QString folder = dialogStartFolder(results);
    // A picture handed over by a host application is saved beside its source.
    if (!m_strHostSourcePath.isEmpty())
        folder = m_strHostSourcePath;
    // The series' name, or "MyImage", gets "_mask" appended; the dialog adds the file ending.
    QString name = m_pExposureSeries ? m_pExposureSeries->GetSeriesFileName(30) : QString();
    if (name.isEmpty())
        name = tr("MyImage");
    name += QStringLiteral("_mask");
    const QString path = askGreyPicturePath(this, tr("Maske speichern"), folder + QLatin1Char('/') + name);
    // Called before the empty check, which is fine because rememberDialogFolder ignores an empty
    // path.
    rememberDialogFolder(path, results);
    if (path.isEmpty())
        return;

    HDRProgressThread progress(1, 0);
    announceGreyPictureSave(tr("Maske wird gespeichert"),
                            QCoreApplication::translate("ProgressWindowTitle", "Maske speichern"));
    // The size in 64 bits: two large sides must not wrap into a small picture.
    const std::uint64_t count = std::uint64_t(width) * std::uint64_t(height);
    // Each pixel takes 6 bytes, 3 channels of 16 bits. A count whose byte size would not fit
    // size_t gives null and the same out-of-memory message.
    auto *grey = count <= SIZE_MAX / 6u ? static_cast<uint16_t *>(MP_Alloc(std::size_t(count * 6u))) : nullptr;
    if (!grey) {
        HDRProgressThread::logMessage(4, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
        return;
    }
    // Each mask value is repeated into all three channels, so the writer gets an ordinary RGB16
    // picture of the same size.
    for (std::uint64_t i = 0; i < count; ++i)
        grey[i * 3] = grey[i * 3 + 1] = grey[i * 3 + 2] = mask[i];
    writeImageFile(path, grey, 100, false, nullptr, width, height, nullptr);
    // MP_Free pairs with the MP_Alloc above.
    MP_Free(grey);
    HDRProgressThread::reportProgress(4, 1.0f);
}

// ---- Curve files ----

QString HDRMainWindow::getCurveFileNameToLoad()
{
    const QString presets = m_pOptionsWindow ? m_pOptionsWindow->getPresetsPath() : QString();
    // The folder comes from the options' presets folder, else the remembered folder, else the user
    // folder.
    QString folder = dialogStartFolder(presets);
    if (folder.isEmpty())
        folder = getUserFolder();
    QFileDialog dialog(this, tr("Kurvendatei einladen"), folder, tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QString path;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
    rememberDialogFolder(path, presets);
    return path;
}

QString HDRMainWindow::getCurveFileNameToSave()
{
    const QString presets = m_pOptionsWindow ? m_pOptionsWindow->getPresetsPath() : QString();
    QString folder = dialogStartFolder(presets);
    if (folder.isEmpty())
        folder = getUserFolder();
    // Proposes the translated "My Curve". The caller gets the chosen path as it is, with no ending
    // added.
    QFileDialog dialog(this, tr("Kurvendatei speichern"), folder + QLatin1Char('/') + tr("My Curve"),
                       tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString path;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
    rememberDialogFolder(path, presets);
    return path;
}

// ---- Result image ----

void HDRMainWindow::saveResultImage() { saveResultImage(QString(), false); }

void HDRMainWindow::saveResultImage(QString FilePath) { saveResultImage(FilePath, false); }

void HDRMainWindow::pausePresetPreviews()
{
    // Preview creation is stopped only while the post-processing action is checked and the dock
    // exists.
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();
}

bool HDRMainWindow::saveResultImage(QString FilePath, bool bSendTo)
{
    pausePresetPreviews();
    bool written = false;
    // Read once here; it decides which filter the dialog preselects.
    const QString stored = loadLastSaveFormatValue(kLastSavedFormat);

    if (FilePath.isEmpty()) {
        const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
        const QString folder = dialogStartFolder(results);
        QString name = m_pExposureSeries ? m_pExposureSeries->GetSeriesFileName(30) : QString();
        if (name.isEmpty())
            name = tr("MyImage");
        QFileDialog dialog(this, tr("Ergebnisbild speichern"), folder + QLatin1Char('/') + name, m_strSaveFileFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(folder + QLatin1Char('/') + name);
        // With nothing stored, index 1, Jpeg 8-Bit, is preselected.
        SavedFormats::Preselect(dialog, stored, 1);
        if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            FilePath = withFilterEnding(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
        // A send-to save leaves both the remembered folder and the remembered format unchanged.
        if (!bSendTo)
            rememberDialogFolder(FilePath, results);
    }

    if (!FilePath.isEmpty()) {
        if (!bSendTo) {
            const int index = SavedFormats::IndexOf(FilePath);
            if (index >= 0)
                saveLastSaveFormatValue(QString::number(index), kLastSavedFormat, false);
        }
        bool leftPreviewMode = false;
        // Asked only in preview mode with a scaling factor below 1. Yes toggles the view's preview
        // mode for the write and toggles it back after it; No writes with preview mode as it is.
        if (COptions::instance()->m_bPreviewMode && MP_UI_GetPreviewScalingFactor() < 1.0f) {
            HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                              bSendTo ? tr("Preview-Modus! Neu berechnen für SendTo?")
                                      : tr("Preview-Modus! Neu berechnen?"),
                              tr("Ja"), tr("Nein"));
            box.setYesDefault();
            // Screens 3840 or more wide get larger buttons.
            box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                                            : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
            GUI::ExecModal(box);
            if (box.isYesClicked() && m_pImageView) {
                m_pImageView->setPreviewModeChecked(!m_pImageView->isPreviewModeChecked());
                leftPreviewMode = true;
            }
        }
        pausePresetPreviews();
        written = writeResultPicture(FilePath);
        if (leftPreviewMode && m_pImageView)
            m_pImageView->setPreviewModeChecked(!m_pImageView->isPreviewModeChecked());
    }

    // The previews are refreshed whether the picture was written, failed or the dialog was
    // cancelled.
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->updatePreviews();
    return written;
}

bool HDRMainWindow::writeResultPicture(const QString &path)
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return false;
    // Preview mode selects the series' preview buffer and size; otherwise the full-size image is
    // used.
    const bool preview = COptions::instance()->m_bPreviewMode;
    int width = preview ? series->m_iPreviewWidth : series->m_iWidth;
    int height = preview ? series->m_iPreviewHeight : series->m_iHeight;
    const uint16_t *pixels = preview ? series->m_pPreviewImage : series->m_pImage;
    bool useHDRData = true;
    // With the exposure-series dock shown, the series picture is written with useHDRData on.
    // Otherwise useHDRData is off, and once a post-processing exists its result buffer and size
    // replace the series picture.
    if (!(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisibleTo(this))) {
        useHDRData = false;
        // Until a stack has run on this document the view shows the merged picture, and the
        // result buffer is empty or still holds another document's result.
        if (m_pCurrentPostProcessing) {
            // The post-processing result has its own size; never read past it.
            const QSize size = CPostProcessing::GetResultSize();
            pixels = CPostProcessing::GetResultBuffer();
            width = size.width();
            height = size.height();
        }
    }
    addUsageValue(QStringLiteral("m_iImagesSaved"), 1);
    HDRProgressThread progress(1, 0);
    HDRProgressThread::announceStep(4, false);
    HDRProgressThread::logMessage(4, tr("Speichern wird vorbereitet."), 0);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
    return writeImageFileChecked(HDROptionsWindow::currentImageFormatSettings(), path, pixels, 100, useHDRData,
                                 nullptr, width, height, nullptr);
}

// ---- Depth map ----

void HDRMainWindow::saveDepthMap()
{
    CExposureSeries *series = m_pExposureSeries;
    // Without a series or its depth map there is nothing to save.
    if (!series || !series->m_pDepthMap || series->m_iDepthMapWidth < 1 || series->m_iDepthMapHeight < 1)
        return;
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
    const QString folder = dialogStartFolder(results);
    QString name = series->GetSeriesFileName(30);
    if (name.isEmpty())
        name = tr("MyImage");
    name += QStringLiteral("_depthmap");
    const QString path = askGreyPicturePath(this, tr("Tiefenkarte speichern"), folder + QLatin1Char('/') + name);
    rememberDialogFolder(path, results);
    if (path.isEmpty())
        return;

    HDRProgressThread progress(1, 0);
    announceGreyPictureSave(tr("Tiefenkarte wird gespeichert"),
                            QCoreApplication::translate("ProgressWindowTitle", "Tiefenkarte speichern"));
    const int w = series->m_iDepthMapWidth, h = series->m_iDepthMapHeight;
    const std::size_t count = std::size_t(w) * std::size_t(h);
    // count * 3 values, one RGB16 triple per depth-map pixel.
    std::unique_ptr<uint16_t[]> grey(new (std::nothrow) uint16_t[count * 3]);
    if (!grey) {
        HDRProgressThread::logMessage(4, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
        return;
    }
    const uint16_t *depth = series->m_pDepthMap;
    // The second of each depth pixel's three values is copied into all three channels.
    for (std::size_t i = 0; i < count; ++i)
        grey[i * 3] = grey[i * 3 + 1] = grey[i * 3 + 2] = depth[i * 3 + 1];
    writeImageFile(path, grey.get(), 100, false, nullptr, w, h, nullptr);
    HDRProgressThread::reportProgress(4, 1.0f);
}
