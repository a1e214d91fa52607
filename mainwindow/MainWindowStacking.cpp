// Image-sequence stacking: frames of one kind averaged into a master image that is only saved; the
// open document stays as it is.
#include "mainwindow/HDRMainWindow.h"

#include "document/AlignmentThread.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_FreeImageTransfer.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "gui/ComboBox.h"
#include "gui/ConvertFiBitmap.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "mainwindow/ImageStacking.h"
#include "mainwindow/SavedFormats.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Settings key of a remembered dialog folder: its stored value is the start folder of the open
// dialog when the options window gives no single-image folder, and the save folder when it gives
// no results folder.
const QString kLastDialogPath = QStringLiteral("lastDialogPath");
// Settings key of the last save format: written below with the index of the format of a saved
// file, and read to preselect that format the next time the save dialog opens.
const QString kLastSavedStackFormat = QStringLiteral("lastSavedStackFormat");

// The order must match the order in which the four kind buttons are added, because the clicked
// button's position becomes the kind that indexes the titles and the master-image names.
enum EFrameKind { eBIAS, eDARK, eFLAT, eLIGHT };

// Nothing is ever written into it; it is made again when missing.
QString stackingFolder() { return QDir::tempPath() + QStringLiteral("/KestrovaStacking/"); }
// mkpath also creates missing parent folders. It is called at the start and again after each
// batch, and the folder is passed to the worker estimate.
void makeStackingFolder() { QDir().mkpath(stackingFolder()); }

// Milliseconds spent in each phase, summed over all batches; the summary divides each by 1000 to
// print seconds.
struct STimes {
    double load = 0.0, exif = 0.0, convert = 0.0, align = 0.0, memory = 0.0;
};

} // namespace

// Asks for the kind of frames and then for the files. It loads the files in batches and sums every
// usable 16-bit RGB frame into 64-bit per-channel totals. It averages the totals, offers the
// result for saving, and restores the luminance weights and verbosity it changed.
void HDRMainWindow::stackImageSequence()
{
    makeStackingFolder();

    // ---- The kind of frames ----
    QMessageBox question;
    question.setIcon(QMessageBox::Question);
    question.setText(QCoreApplication::translate("CExposureSeries", "Bildsequenz stapeln"));
    question.setInformativeText(QCoreApplication::translate("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?"));
    // The four buttons are kept in enum order so that the clicked button's position is the kind.
    QPushButton *kinds[4] = {
        question.addButton(QCoreApplication::translate("CExposureSeries", "Biasframes"), QMessageBox::ActionRole),
        question.addButton(QCoreApplication::translate("CExposureSeries", "Darkframes"), QMessageBox::ActionRole),
        question.addButton(QCoreApplication::translate("CExposureSeries", "Flatframes"), QMessageBox::ActionRole),
        question.addButton(QCoreApplication::translate("CExposureSeries", "Lightframes"), QMessageBox::ActionRole)};
    QPushButton *cancel =
        question.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    // Only bias, dark and flat (indices 0 to 2) get the narrower width here; the light button is
    // widened on its own.
    for (int i = 0; i < 3; ++i)
        kinds[i]->setStyleSheet(expandStyleSheet(QStringLiteral("QPushButton { min-width:120px; }")));
    kinds[eLIGHT]->setStyleSheet(expandStyleSheet(QStringLiteral("QPushButton { min-width:150px; }")));
    redButtonStyleSheet(cancel);
    question.setStyleSheet(expandStyleSheet(QStringLiteral(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:120px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
        "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
        "solid #STYLE_MAINCOLOR+3; }")));
    GUI::ExecModal(question);
    // Cancel, or closing the box without a kind button, gives a button outside kinds, so find
    // reaches the end and nothing else runs.
    const auto chosenKind = std::find(std::begin(kinds), std::end(kinds), question.clickedButton());
    if (chosenKind == std::end(kinds))
        return;
    const int kind = int(chosenKind - std::begin(kinds));

    HDRRAWDevelopmentWindow *raw = m_pRAWDevelopmentWindow;
    // Without the RAW development window, every alignment setting falls back to a fixed value:
    // quality 1, shape 0, radius and accuracy 0.5, and preview matching off.
    const int alignQuality = raw ? raw->getAlignQuality() : 1;

    // ---- The frames ----
    QString startFolder = loadLastSaveFormatValue(kLastDialogPath);
    // The start folder is the single-image folder if set, else the remembered folder, else the
    // system pictures folder.
    const QString singleFolder = m_pOptionsWindow ? m_pOptionsWindow->getSinglePath() : QString();
    if (!singleFolder.isEmpty())
        startFolder = singleFolder;
    if (startFolder.isEmpty())
        startFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString titles[4] = {tr("BIASframes auswählen"), tr("DARKframes auswählen"), tr("FLATframes auswählen"),
                               tr("LIGHTframes auswählen")};
    QFileDialog open(this, titles[kind], startFolder, m_strImageFileFilter);
    open.setAcceptMode(QFileDialog::AcceptOpen);
    open.setFileMode(QFileDialog::ExistingFiles);
    QStringList paths;
    if (GUI::ExecModal(open) == QDialog::Accepted)
        paths = open.selectedFiles();
    if (paths.isEmpty())
        return;
    // Uses the first selected file, taken before the sort, so it reflects the dialog's own order.
    rememberDialogFolder(paths.constFirst(), m_pOptionsWindow ? m_pOptionsWindow->getSeriesPath() : QString());
    // Frames are processed in case-sensitive name order. The first usable one in this order fixes
    // the frame size and the proposed result name.
    paths.sort(Qt::CaseSensitive);

    // ---- Engine settings of the run ----
    float weightR = 0.0f, weightG = 0.0f, weightB = 0.0f;
    // The current weights are kept and set back at the end. No return lies between the change
    // below and that restore.
    MP_UI_GetLuminanceWeights(&weightR, &weightG, &weightB);
    auto setWeights = [this](float r, float g, float b) {
        if (m_pOptionsWindow)
            m_pOptionsWindow->setLuminanceWeights(r, g, b);
        else
            MP_UI_SetLuminanceWeights(r, g, b);
    };
    setWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    // The combo index is clamped to 0..6 before it becomes the shape for the zoom table and the
    // light-frame preparation.
    const int shape = raw ? std::clamp(raw->m_pAlignmentReduceArtifactsComboBox->currentIndex(), 0, 6) : 0;
    const float radius = raw ? Stacking::RemapSliderFraction(raw->m_pAlignmentSearchRadiusSlider->relativeValue()) : 0.5f;
    const float accuracy = raw ? Stacking::RemapSliderFraction(raw->m_pAlignmentPrecisionSlider->relativeValue()) : 0.5f;
    const bool previewMatching = raw && raw->m_pRAWjpgprvlumCheckBox->isChecked();
    MP_UI_SetAlignQuality(alignQuality);
    MP_UI_CalcZoomTable(shape);
    // Verbosity is forced to 1 for the run, and the old value is restored at the end.
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    const double runStart = MP_GetTime();

    // At most 30000 files are stacked. With 30005 selected, the last 5 in sorted order are
    // ignored.
    const int n = int(std::min<qsizetype>(30000, paths.size()));
    // The worker count is also the batch size. It is kept within 1..64 before the memory estimate
    // may replace it.
    int workers = std::clamp(MP_UI_GetThreadCount(), 1, 64);

    // ---- Memory estimate from the first file's header ----
    {
        const QString &first = paths.constFirst();
        // The format comes from fiGetFileType, and from the file name only when that gives a
        // negative value.
        int format = fiGetFileType(first);
        if (format < 0)
            format = fiGetFIFFromFilename(first);
        if (format >= 0 && FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))) {
            // FIF_LOAD_NOPIXELS reads only the header, so the size is known without decoding
            // pixels. If the header cannot be read, workers keeps the clamped thread count.
            if (FIBITMAP *header = fiLoad(format, first, FIF_LOAD_NOPIXELS)) {
                // Clamped to the largest int so that a huge unsigned size cannot wrap to a
                // negative value.
                const int w = int(std::min<unsigned>(FreeImage_GetWidth(header), 0x7fffffffu));
                const int h = int(std::min<unsigned>(FreeImage_GetHeight(header), 0x7fffffffu));
                workers = Stacking::EstimateWorkers(w, h, workers, n, stackingFolder());
                FreeImage_Unload(header);
            }
        }
    }

    // ---- Loading, preparing and summing in batches of `workers` frames ----
    int width = 0, height = 0, added = 0;
    QString firstPath;
    std::int64_t *sums = nullptr;
    std::unique_ptr<Stacking::CLightFrames> light;
    STimes times;
    {
        HDRProgressThread progress(1, getProgressDelay());
        HDRProgressThread::announceStep(1, false);
        const QString title = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");
        auto report = [&](int done) {
            HDRProgressThread::setProgressTitle(title + QString::asprintf(" - %d/%d", done, n));
            HDRProgressThread::reportProgress(1, float(done) / float(n));
        };
        // Real work happens only when i is a multiple of workers, covering frames i to i+count-1;
        // other passes only report progress. With n = 10 and workers = 4, the batches start at 0,
        // 4 and 8 and hold 4, 4 and 2 frames.
        for (int i = 0; i < n; ++i) {
            report(i);
            if (i % workers == 0) {
                const int begin = i, count = std::min(i + workers, n) - i;
                std::vector<FIBITMAP *> bitmaps(count, nullptr);
                std::vector<float> previewLuminance(count, -1.0f);
                std::vector<std::uint16_t *> buffers(count, nullptr);

                MP_ClearBuffer();
                Stacking::Print(QStringLiteral("\r\n"));
                double t = MP_GetTime();
                {
                    CAlignmentThreadPool loads;
                    // One load job per frame. After RunAll, each bitmap is taken and the job's
                    // pointer is cleared, so only this loop unloads it.
                    for (int k = 0; k < count; ++k)
                        loads.AddThread(CAlignmentThread::eJOB_LOAD_IMAGE)->m_strPath = paths.at(begin + k);
                    loads.RunAll();
                    for (int k = 0; k < count; ++k) {
                        CAlignmentThread *job = loads.m_Threads.at(k);
                        bitmaps[k] = job->m_pBitmap;
                        job->m_pBitmap = nullptr;
                        previewLuminance[k] = job->m_fPreviewLuminance;
                    }
                }
                times.load += MP_GetTimeSince(t);

                CAlignmentThreadPool alignments;
                for (int k = 0; k < count; ++k) {
                    // A frame that failed to load keeps a null buffer and adds nothing.
                    if (!bitmaps[k])
                        continue;
                    t = MP_GetTime();
                    bitmaps[k] = autoRotateFromExif(bitmaps[k]);
                    times.exif += MP_GetTimeSince(t);
                    const int bw = int(FreeImage_GetWidth(bitmaps[k]));
                    const int bh = int(FreeImage_GetHeight(bitmaps[k]));
                    t = MP_GetTime();
                    // The first frame that loads fixes the size after EXIF rotation. A later frame
                    // of another size, for example 4000x6000 against 6000x4000, is skipped.
                    if (width == 0 && height == 0) {
                        width = bw;
                        height = bh;
                        firstPath = paths.at(begin + k);
                        // The totals take three 64-bit values per pixel. If the size gives 0 bytes
                        // or the allocation fails, sums stays null, every frame becomes unusable,
                        // and the loop still runs to the end.
                        const std::uint64_t bytes = Stacking::PlaneBytes(width, height, int(3 * sizeof(std::int64_t)));
                        sums = bytes ? static_cast<std::int64_t *>(MP_AllocImageMemory(std::size_t(bytes))) : nullptr;
                        if (sums)
                            std::memset(sums, 0, std::size_t(bytes));
                        else
                            HDRProgressThread::logMessage(1, tr("Nicht genug Speicher für das Stacking-Ergebnisbild"), 2);
                        // Only light frames get the alignment helper, created once with the size
                        // of the first frame.
                        if (kind == eLIGHT)
                            light = std::make_unique<Stacking::CLightFrames>(width, height, workers, accuracy, radius,
                                                                             shape, previewMatching);
                    }
                    bool usable = sums && bw == width && bh == height;
                    if (usable) {
                        // Six bytes per pixel: three 16-bit channels.
                        buffers[k] = static_cast<std::uint16_t *>(
                            MP_AllocImageMemory(std::size_t(Stacking::PlaneBytes(width, height, 6))));
                        if (!buffers[k]) {
                            HDRProgressThread::logMessage(1, tr("Nicht genug Speicher für die Bildverrechnung"), 2);
                            usable = false;
                        }
                    }
                    times.memory += MP_GetTimeSince(t);
                    if (usable) {
                        Stacking::Print(QStringLiteral("---------------------------- convert to buffer \r\n"));
                        t = MP_GetTime();
                        // A picture type without a conversion would add whatever the buffer held.
                        usable = ConvertFiBitmapToRGB48(bitmaps[k], buffers[k], true);
                        times.convert += MP_GetTimeSince(t);
                    }
                    if (usable) {
                        // The last argument is the batch's alignment pool. added == 0 is true only
                        // for the first frame added in the whole run.
                        if (light)
                            light->Prepare(buffers[k], QFileInfo(paths.at(begin + k)).fileName(), previewLuminance[k],
                                           added == 0, alignments);
                        ++added;
                    }
                    t = MP_GetTime();
                    // Only unusable buffers are freed here. Usable ones are kept until they are
                    // summed after the alignment jobs.
                    if (!usable) {
                        MP_Free(buffers[k]);
                        buffers[k] = nullptr;
                    }
                    // The decoded bitmap is no longer needed once converted, whether or not the
                    // frame is usable.
                    FreeImage_Unload(bitmaps[k]);
                    bitmaps[k] = nullptr;
                    times.memory += MP_GetTimeSince(t);
                }

                t = MP_GetTime();
                // The jobs queued by Prepare run once every frame of the batch is prepared, and
                // before any of them is summed.
                alignments.RunAll();
                times.align += MP_GetTimeSince(t);

                // Without totals nothing is summed, and progress advances only through the report
                // at the end of each pass.
                if (sums) {
                    for (int k = 0; k < count; ++k) {
                        if (buffers[k]) {
                            t = MP_GetTime();
                            // Adds each channel of this 16-bit frame into the 64-bit totals of the
                            // same pixel.
                            MP_MT_AccumulateRGB16(width, height, sums, buffers[k]);
                            Stacking::Print(QString::asprintf("Add to Stack: %f ms\r\n", MP_GetTimeSince(t)));
                        }
                        report(begin + k + 1);
                    }
                }
                makeStackingFolder();
                t = MP_GetTime();
                // Frees every buffer of the batch; unusable frames were set to null earlier.
                for (std::uint16_t *buffer : buffers)
                    MP_Free(buffer);
                times.memory += MP_GetTimeSince(t);
            }
            report(i + 1);
        }
    }
    double previewMs = 0.0, luminanceMs = 0.0, turnMs = 0.0;
    // The light-frame timings are read before the helper is destroyed.
    if (light) {
        previewMs = light->previewMs;
        luminanceMs = light->luminanceMs;
        turnMs = light->turnMs;
        light.reset();
    }
    MP_ClearBuffer();

    Stacking::Print(QStringLiteral("-------------------------------------\n"));
    const auto line = [](double ms, const char *what) {
        Stacking::Print(QString::asprintf("%10.3f sec - ", ms / 1000.0) + QString::fromUtf8(what) + QLatin1Char('\n'));
    };
    line(times.load, "Load Images");
    line(times.exif, "Exif Rotation");
    line(times.convert, "Convert to 16-Bit");
    line(previewMs, "PrvLum Correction");
    line(luminanceMs, "Luminance Correction");
    line(turnMs, "180° Rotation");
    line(times.align, "Alignment");
    line(times.memory, "Memory handling");
    Stacking::Print(QStringLiteral("-------------------------------------\n"));
    line(MP_GetTimeSince(runStart), "Full Stacking Time");

    // ---- Average and save ----
    if (sums && added > 0) {
        // One sample per channel: width × height × 3. The 16-bit result takes 2 bytes per sample
        // and the float result takes 4.
        const std::uint64_t samples = Stacking::PlaneBytes(width, height, 3);
        auto *result16 = static_cast<std::uint16_t *>(MP_AllocImageMemory(std::size_t(samples * 2)));
        auto *resultFloat = static_cast<float *>(MP_AllocImageMemory(std::size_t(samples * 4)));
        if (result16 && resultFloat) {
            // Fills both result buffers from the totals and the number of frames actually added,
            // not the number selected.
            Stacking::Average(sums, samples, added, result16, resultFloat);
            const QString words[4] = {tr("Masterbias"), tr("Masterdark"), tr("Masterflat"), tr("Masterlight")};
            // The proposed name is built from the first usable frame's path, the count of added
            // frames and the master word for the chosen kind.
            const QString name = Stacking::ProposedName(firstPath, added, words[kind], tr("MyImage"));
            const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
            // The results folder wins; the remembered folder is used only when the options window
            // gives none.
            const QString folder = results.isEmpty() ? loadLastSaveFormatValue(kLastDialogPath) : results;
            Stacking::Print(folder + QStringLiteral("\r\n"));
            QFileDialog save(this, tr("gestapeltes Bild speichern"), folder + QLatin1Char('/') + name,
                             m_strSaveFileFilter);
            save.setAcceptMode(QFileDialog::AcceptSave);
            save.setFileMode(QFileDialog::AnyFile);
            save.selectFile(folder + QLatin1Char('/') + name);
            SavedFormats::Preselect(save, loadLastSaveFormatValue(kLastSavedStackFormat), 2);
            QString chosen;
            if (GUI::ExecModal(save) == QDialog::Accepted && !save.selectedFiles().isEmpty())
                chosen = save.selectedFiles().constFirst();
            // Also called with an empty path when the save dialog is cancelled.
            rememberDialogFolder(chosen, results);
            if (!chosen.isEmpty()) {
                {
                    // The progress thread lives only for the write and is gone before the format
                    // is stored and the final message is shown.
                    HDRProgressThread progress(1, 0);
                    HDRProgressThread::announceStep(4, false);
                    HDRProgressThread::setProgressTitle(
                        QCoreApplication::translate("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert..."));
                    writeImageFile(chosen, result16, 100, true, resultFloat, width, height, nullptr);
                }
                // The format is remembered only when the chosen file's format is found among the
                // saved formats.
                const int format = SavedFormats::IndexOf(chosen);
                if (format >= 0)
                    saveLastSaveFormatValue(QString::number(format), kLastSavedStackFormat, false);
            }
        }
        // Both buffers are freed even when only one of them was allocated.
        MP_Free(result16);
        MP_Free(resultFloat);
    }

    // ---- End ----
    MP_Free(sums);
    setWeights(weightR, weightG, weightB);
    MP_UI_SetVerbose(verbose);

    // Shown even when no frame was added or saving was cancelled.
    HDRMessageBox done(this, QMessageBox::Information, tr("Stacking abgeschlossen"),
                       tr("Der Stacking Vorgang ist abgeschlossen."), QString(), tr("Ok"));
    // Screens at least 3840 pixels wide get larger buttons.
    done.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    GUI::ExecModal(done);
}
