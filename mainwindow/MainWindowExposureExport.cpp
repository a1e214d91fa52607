// Numbered picture sets handed to the external editor: a synthetic exposure series made from the
// result, and the loaded exposures as layer files with their weight masks.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Progress step numbers for the synthetic series and for the layer export.
constexpr int kSeriesStep = 18;
constexpr int kExportStep = 4;

// Gamma at the first and last picture, exposure fraction from and to, per range button.
struct SRange {
    // Translation key shown on the range button; seriesText translates it.
    const char *button;
    double gammaFirst, gammaLast, from, to;
};
// Indexed by the range answer, 0 to 3, in the same order as the buttons built from it.
const SRange kRanges[4] = {
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-1 .. 0 EV .. +1)"), 2.0, 0.5, 0.45, 0.55},
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-2 .. 0 EV .. +2)"), 3.0, 0.35, 0.4, 0.6},
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-4 .. 0 EV .. +4)"), 4.0, 0.25, 0.3, 0.7},
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-6 .. 0 EV .. +6)"), 6.0, 0.12, 0.2, 0.8},
};

// Translates in the "CExposureSeries" context, the same context the QT_TRANSLATE_NOOP markers use.
QString seriesText(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

// The first ending of a dialog filter such as "TIFF 16-Bit (*.tiff)", with its dot.
QString filterEnding(const QString &filter)
{
    // Captures the dot and the characters after "(*" up to a space or ')'. "TIFF 16-Bit (*.tiff)"
    // gives ".tiff"; a filter without that pattern gives an empty string.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(\\*(\\.[^ )]+)")).match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

inline std::uint16_t clampAlpha(int weight, int correction)
{
    // Adds in int before clamping: 65000 + 1000 gives 65535, and 100 - 300 gives 0.
    return std::uint16_t(std::clamp(weight + correction, 0, 65535));
}

} // namespace

// ---- Names and values ----

QString HDRMainWindow::seriesPictureName(const QString &path, int number)
{
    // Only the file name's own suffix: a dot in a folder name is not an ending.
    const QString suffix = QFileInfo(path).suffix();
    // Zero-padded to two digits: 3 becomes "03", while 105 stays "105".
    const QString number2 = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    if (suffix.isEmpty())
        return path + QLatin1Char('_') + number2;
    // Cuts the suffix and its dot from the end and reinserts them after the number: "out/img.tif"
    // with 3 gives "out/img_03.tif". Without a suffix, "out/img" gives "out/img_03".
    return QStringLiteral("%1_%2.%3").arg(path.left(path.size() - suffix.size() - 1), number2, suffix);
}

// t runs evenly from 0 to 1. Gamma mode eases from gammaFirst to gammaLast by sqrt(t), so values
// change fastest near the start. EV mode moves linearly from "from" to "to". For count 3 and range
// 0: EV gives 0.45, 0.5, 0.55, and gamma gives 2.0, about 0.94, 0.5. A count below 2 returns
// empty, which also keeps count - 1 from being zero; so does a range outside 0 to 3.
std::vector<double> HDRMainWindow::syntheticSeriesValues(int count, int range, bool gamma)
{
    std::vector<double> values;
    if (count < 2 || range < 0 || range > 3)
        return values;
    const SRange &r = kRanges[range];
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / double(count - 1);
        if (gamma) {
            const double s = std::sqrt(t);
            values.push_back((1.0 - s) * r.gammaFirst + s * r.gammaLast);
        } else {
            values.push_back(r.from + (r.to - r.from) * t);
        }
    }
    return values;
}

// ---- Shared steps ----

QString HDRMainWindow::askSeriesExportPath(const QString &caption, const QString &filters)
{
    // Starts in the folder chosen from the results path, with the series file name or the
    // translated "MyImage" as the proposed name.
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
    const QString folder = dialogStartFolder(results);
    QString name = m_pExposureSeries ? m_pExposureSeries->GetSeriesFileName(30) : QString();
    if (name.isEmpty())
        name = tr("MyImage");
    QFileDialog dialog(this, caption, folder + QLatin1Char('/') + name, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(folder + QLatin1Char('/') + name);
    dialog.selectNameFilter(QStringLiteral("TIFF 16-Bit (*.tiff)"));
    QString path;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        path = dialog.selectedFiles().constFirst();
        // Qt's own dialog adds no ending: a bare name takes the chosen filter's.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += filterEnding(dialog.selectedNameFilter());
    }
    rememberDialogFolder(path, results);
    return path;
}

// Saves the view state first. When preview mode is on with a scaling below 1, it toggles the
// preview check and returns true; returnFromExport toggles it back from that value, so the two
// must be called as a pair.
bool HDRMainWindow::leavePreviewForExport()
{
    if (!m_pImageView)
        return false;
    m_pImageView->saveViewState();
    if (COptions::instance()->m_bPreviewMode && MP_UI_GetPreviewScalingFactor() < 1.0f) {
        m_pImageView->setPreviewModeChecked(!m_pImageView->isPreviewModeChecked());
        return true;
    }
    return false;
}

// Toggles preview back only if leavePreviewForExport toggled it, then restores the saved view
// state.
void HDRMainWindow::returnFromExport(bool leftPreview)
{
    if (!m_pImageView)
        return;
    if (leftPreview)
        m_pImageView->setPreviewModeChecked(!m_pImageView->isPreviewModeChecked());
    m_pImageView->restoreViewState();
}

void HDRMainWindow::startExternalProgram(const QString &program, const QStringList &arguments)
{
    // An argument list, never a shell line: file names must not become shell syntax.
    QProcess::startDetached(program, arguments);
}

// Without a chosen program, it opens the selection, applies the options and reads again. If the
// program is still empty, nothing starts and the usage count is not raised.
void HDRMainWindow::openInExternalEditor(const QStringList &files)
{
    if (!m_pOptionsWindow)
        return;
    QString program = m_pOptionsWindow->getSelectedExternalProgram();
    if (program.isEmpty()) {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        program = m_pOptionsWindow->getSelectedExternalProgram();
        if (program.isEmpty())
            return;
    }
    addUsageValue(QStringLiteral("m_iExposureSeriesExported"), 1);
    startExternalProgram(QDir::toNativeSeparators(program), files);
}

// ---- Synthetic exposure series ----

void HDRMainWindow::createExposureSeries() { createExposureSeries(QString()); }

// Asks for count, range and method in turn; any cancel ends the action before a file dialog
// appears. A path is asked for only when none was passed.
void HDRMainWindow::createExposureSeries(QString path)
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series || series->GetExposureCount() < 1)
        return;

    // One question box: its buttons in order, -1 for cancel or a closed box.
    const auto ask = [this](const char *question, const QStringList &buttons, int minWidth, const QPoint &offset) {
        // The buttons are added in the order given, so the clicked button's index in the list is
        // the answer. Cancel, or a box closed without a button, is not in the list, and indexOf
        // then gives -1.
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.setText(QCoreApplication::translate("CExposureSeries", "Belichtungsreihe erzeugen"));
        box.setInformativeText(seriesText(question));
        QList<QPushButton *> added;
        for (const QString &text : buttons)
            added << box.addButton(text, QMessageBox::ActionRole);
        redButtonStyleSheet(
            box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole));
        box.setStyleSheet(expandStyleSheet(messageBoxSheet(minWidth, 30)));
        // Placed at the window's centre, shifted up and left by the offset.
        box.move(mapToGlobal(rect().center()) - offset);
        GUI::ExecModal(box);
        return int(added.indexOf(qobject_cast<QPushButton *>(box.clickedButton())));
    };
    // Maps the first answer to a picture count: answer 0 gives 3, and answer 4 gives 11.
    static const int kCounts[5] = {3, 5, 7, 9, 11};
    const int countChoice = ask(
        QT_TRANSLATE_NOOP("CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
        {QCoreApplication::translate("CExposureSeries", "Drei"), QCoreApplication::translate("CExposureSeries", "Fünf"),
         QCoreApplication::translate("CExposureSeries", "Sieben"),
         QCoreApplication::translate("CExposureSeries", "Neun"), QCoreApplication::translate("CExposureSeries", "Elf")},
        120, QPoint(360, 50));
    if (countChoice < 0)
        return;
    QStringList rangeButtons;
    for (const SRange &r : kRanges)
        rangeButtons << seriesText(r.button);
    const int range =
        ask(QT_TRANSLATE_NOOP("CExposureSeries", "Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"),
            rangeButtons, 160, QPoint(425, 50));
    if (range < 0)
        return;
    const int method = ask(QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren soll verwendet werden?"),
                           {QCoreApplication::translate("CExposureSeries", "Belichtung (EV)"),
                            QCoreApplication::translate("CExposureSeries", "Gamma Korrektur")},
                           160, QPoint(255, 50));
    if (method < 0)
        return;
    const bool byGamma = method == 1;
    const int count = kCounts[countChoice];

    if (path.isEmpty()) {
        path = askSeriesExportPath(tr("Belichtungsreihe exportieren"),
                                   QStringLiteral("Jpeg 8-Bit (*.jpg)") + QStringLiteral(";;TIF 8-Bit (*.tif)") +
                                       QStringLiteral(";;TIFF 16-Bit (*.tiff)"));
        if (path.isEmpty())
            return;
    }
    // The modal dialogs run event loops, during which m_pExposureSeries can be replaced; a
    // different series ends the action.
    if (m_pExposureSeries != series)
        return;
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCreation();

    const bool leftPreview = leavePreviewForExport();
    // The compression slider is stepped through t from 0 to 1, one step per picture, with its
    // signals blocked. Its old value is restored after the progress block.
    HDRSlider *compression = m_pHDROperatorDock ? m_pHDROperatorDock->m_pSigmoidSlider : nullptr;
    const float oldCompression = compression ? compression->relativeValue() : 0.0f;
    QStringList files;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(kSeriesStep, true);
        HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
        HDRProgressThread::reportMessage(kSeriesStep, tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);

        // Uses the preview or full image by preview mode. When the exposure dock is not visible to
        // the window, it uses the post-processing result buffer and size instead.
        const bool preview = COptions::instance()->m_bPreviewMode;
        int width = preview ? series->m_iPreviewWidth : series->m_iWidth;
        int height = preview ? series->m_iPreviewHeight : series->m_iHeight;
        std::uint16_t *source = preview ? series->m_pPreviewImage : series->m_pImage;
        if (!(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisibleTo(this))) {
            // The post-processing result has its own size; never read past it.
            const QSize size = CPostProcessing::GetResultSize();
            source = CPostProcessing::GetResultBuffer();
            width = size.width();
            height = size.height();
        }
        if (source && width > 0 && height > 0) {
            // Three samples per pixel, computed in size_t so a large picture cannot overflow int:
            // 6000 × 4000 gives 72,000,000 samples.
            const std::size_t samples = std::size_t(width) * std::size_t(height) * 3;
            // nothrow allocation yields null instead of throwing. The 65536-entry table is
            // allocated only for gamma mode.
            std::unique_ptr<std::uint16_t[]> work(new (std::nothrow) std::uint16_t[samples]);
            std::unique_ptr<std::uint16_t[]> table(byGamma ? new (std::nothrow) std::uint16_t[65536] : nullptr);
            const std::vector<double> values = syntheticSeriesValues(count, range, byGamma);
            for (int i = 0; i < count; ++i) {
                const float t = float(i) / float(count - 1);
                if (compression) {
                    const QSignalBlocker silent(compression);
                    compression->setRelativeValue(t);
                }
                // Without work memory every file gets the unchanged source.
                const std::uint16_t *picture = source;
                // The table maps each 16-bit value v to (v/65535)^g × 65535, truncated. With g =
                // 2, 32768 becomes 16384, so g above 1 darkens and below 1 brightens; each sample
                // is then looked up.
                if (work && byGamma && table) {
                    const double g = values[std::size_t(i)];
                    std::printf("Creating Gamma: %f \r\n", g);
                    for (int v = 0; v < 65536; ++v)
                        table[v] = std::uint16_t(std::pow(double(v) / 65535.0, g) * 65535.0);
                    for (std::size_t k = 0; k < samples; ++k)
                        work[k] = table[source[k]];
                    picture = work.get();
                } else if (work && !byGamma) {
                    // p is the exposure fraction. The printed EV is (p − 0.5) × 20, so 0.45 gives
                    // −1 and 0.8 gives +6, matching the range buttons.
                    const double p = values[std::size_t(i)];
                    std::printf("Creating EV: %f -> param: %f \r\n", (p - 0.5) * 20.0, p);
                    MP_Params params;
                    // Parameters are zeroed so every field the code does not set reads as 0.
                    std::memset(&params, 0, sizeof(params));
                    params.loopstep = MP_UI_GetLoopstep();
                    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
                    params.kernel_exponent = MP_UI_GetKernelExponent();
                    params.previewscalingfactor =
                        MP_UI_CalcPreviewScaling(series->m_iWidth, series->m_iHeight, width, height);
                    params.p[0][0] = float(p);
                    params.p[1][0] = 0.5f;
                    params.p[2][0] = 0.0f;
                    params.p[2][1] = 100.0f;
                    // The work buffer starts as a copy of the source before the kernel is given it
                    // as the output.
                    std::copy(source, source + samples, work.get());
                    OpenCLManager::getInstance()->executeKernel("MP_calcPixelExposureValue", width, height, source,
                                                                work.get(), 6, 6, &params, -1, 0.0f, 0.0f, true, true);
                    picture = work.get();
                }
                // Flushes the printf lines so they appear before the file is written.
                std::fflush(stdout);
                const QString name = seriesPictureName(path, i + 1);
                writeImageFile(name, picture, 100, false, nullptr, width, height, nullptr);
                GUI::Log(QStringLiteral("Exportiere ") + name);
                // Progress after picture i is (i + 1)/count, so 5 pictures report 0.2, 0.4 and so
                // on.
                HDRProgressThread::reportProgress(kSeriesStep, float(i + 1) / float(count));
                files << QDir::toNativeSeparators(name);
            }
        }
        HDRProgressThread::reportProgress(kSeriesStep, 1.0f);
    }
    if (compression) {
        const QSignalBlocker silent(compression);
        compression->setRelativeValue(oldCompression);
    }
    returnFromExport(leftPreview);
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->updatePreviews();

    // The editor opens only after a yes; exportExposureSeries opens it without asking.
    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch öffnen"),
                      tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                      tr("Nein"));
    // Larger buttons on screens 3840 pixels wide or more.
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                                    : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
    GUI::ExecModal(box);
    if (box.isYesClicked())
        openInExternalEditor(files);
}

// ---- Exposure export ----

void HDRMainWindow::writeExposureLayerFile(const QString &path, const uint16_t *pixels, const uint16_t *weights,
                                           const int16_t *corrections, int width, int height, int index)
{
    // Clears the buffer first. The ending picks the format: ".tif" writes 8-bit RGBA and ".tiff"
    // writes 16-bit RGBA; ".tiff" does not end with ".tif", so the two exclude each other. Any
    // other ending, or a size below 1, writes nothing. A null pixel pointer leads to the same
    // memory message as a failed allocation.
    MP_ClearBuffer();
    const QString lower = path.toLower();
    const bool eight = lower.endsWith(QLatin1String(".tif"));
    const bool sixteen = lower.endsWith(QLatin1String(".tiff"));
    if ((!eight && !sixteen) || width < 1 || height < 1)
        return;
    FIBITMAP *bitmap = pixels ? (eight ? FreeImage_AllocateT(FIT_BITMAP, width, height, 32, 0, 0, 0)
                                       : FreeImage_AllocateT(FIT_RGBA16, width, height, 64, 0, 0, 0))
                              : nullptr;
    if (!bitmap) {
        HDRProgressThread::logMessage(kExportStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        return;
    }
    // Without a weight map the layer is shown whole.
    const auto alpha = [&](std::size_t at) -> std::uint16_t {
        // The first layer, index 0, and any layer without a weight map are fully opaque. Other
        // layers use the weight plus the ghost correction, clamped.
        if (index == 0 || !weights)
            return 65535;
        return clampAlpha(weights[at], corrections ? corrections[at] : 0);
    };
    for (int y = 0; y < height; ++y) {
        // Rows bottom-up, as FreeImage stores them.
        BYTE *line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        const std::size_t row = std::size_t(y) * std::size_t(width);
        const std::uint16_t *src = pixels + row * 3;
        if (eight) {
            for (int x = 0; x < width; ++x) {
                // The 8-bit file keeps the high byte of each 16-bit value: 51400 >> 8 gives 200.
                line[4 * x + FI_RGBA_RED] = BYTE(src[3 * x] >> 8);
                line[4 * x + FI_RGBA_GREEN] = BYTE(src[3 * x + 1] >> 8);
                line[4 * x + FI_RGBA_BLUE] = BYTE(src[3 * x + 2] >> 8);
                line[4 * x + FI_RGBA_ALPHA] = BYTE(alpha(row + std::size_t(x)) >> 8);
            }
        } else {
            auto *out = reinterpret_cast<FIRGBA16 *>(line);
            for (int x = 0; x < width; ++x) {
                out[x].red = src[3 * x];
                out[x].green = src[3 * x + 1];
                out[x].blue = src[3 * x + 2];
                out[x].alpha = alpha(row + std::size_t(x));
            }
        }
    }
    // A failed save is logged at level 2. The bitmap is unloaded either way.
    if (!fiSave(FIF_TIFF, bitmap, path, TIFF_NONE))
        HDRProgressThread::logMessage(kExportStep,
                                      tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                          tr("konnte nicht erstellt werden"),
                                      2);
    FreeImage_Unload(bitmap);
}

void HDRMainWindow::exportExposureSeries() { exportExposureSeries(QString()); }

// Filter mode shows message 5 and exports nothing. A path is asked for only when none was passed,
// and the series is checked again afterwards because the dialog's event loop can replace it.
void HDRMainWindow::exportExposureSeries(QString path)
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series || series->GetExposureCount() < 1)
        return;
    if (isFilterPluginMode()) {
        showFilterModeMessage(5);
        return;
    }
    if (path.isEmpty()) {
        path = askSeriesExportPath(tr("Belichtungsreihe exportieren"),
                                   QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;TIFF 16-Bit (*.tiff)"));
        if (path.isEmpty())
            return;
    }
    if (m_pExposureSeries != series)
        return;

    const bool leftPreview = leavePreviewForExport();
    QStringList files;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(kExportStep, false);
        HDRProgressThread::logMessage(kExportStep, tr("Belichtungsreihe wird exportiert."), 0);
        HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
        HDRProgressThread::reportProgress(kExportStep, 0.0f);
        // With a preview scaling below 1, the full-size image, weight and ghost buffers are used;
        // otherwise the preview buffers.
        const bool full = MP_UI_GetPreviewScalingFactor() < 1.0f;
        const int width = full ? series->m_iWidth : series->m_iPreviewWidth;
        const int height = full ? series->m_iHeight : series->m_iPreviewHeight;
        const int count = series->GetExposureCount();
        for (int i = 0; i < count; ++i) {
            const CExposure *e = series->GetExposure(i);
            const QString name = seriesPictureName(path, i + 1);
            // Files are numbered from 1. Index i is passed so that only the first exposure is
            // written without a mask, and each exposure's ghost map serves as its weight
            // correction.
            writeExposureLayerFile(name, full ? e->m_pImage : e->m_pPreviewImage,
                                   full ? e->m_pWeightMap : e->m_pPreviewWeightMap,
                                   full ? e->m_pGhostMap : e->m_pPreviewGhostMap, width, height, i);
            GUI::Log(QStringLiteral("Exportiere ") + name);
            HDRProgressThread::reportProgress(kExportStep, float(i + 1) / float(count));
            files << QDir::toNativeSeparators(name);
        }
        HDRProgressThread::reportProgress(kExportStep, 1.0f);
    }
    returnFromExport(leftPreview);
    openInExternalEditor(files);
}
