// Comparing the shown presets on the current picture: side by side in the variants browser, or as
// an HTML gallery of JPEG pictures opened in the web browser.
#include "presets/HDRPresetsDockWidget.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "platform/Platform.h"
#include "platform/WholeFile.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QFileDialog>

#include <memory>
#include <vector>
#include "gui/ScreenStep.h"

namespace {

// Without an options window no question is asked, and the callers go on as if the answer were yes.
bool askBeforeChanges() { return g_pOptionsWindow && g_pOptionsWindow->alwaysShowSafetyQueries(); }

// Index of the last box whose picture is highlighted; -1 when none is.
int previouslySelected(const std::vector<HDRPresetGroupBox *> &boxes)
{
    int selected = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isHighlighted())
            selected = int(i);
    return selected;
}

// Makes the box's preset current (the window computes it) and marks it in the dock.
void applyPreset(HDRPresetsDockWidget *dock, HDRPresetGroupBox *box)
{
    // Only the marked boxes change: a run over hundreds of presets stays linear.
    for (HDRPresetGroupBox *other : dock->m_vecPresetGroupBoxes)
        if (other->isHighlighted())
            other->setHighlighted(false);
    emit dock->updatePostProcessing(box->m_pPostProcessing, box);
    // The box is highlighted only after the signal, so the loop above has already cleared every
    // other mark.
    box->setHighlighted(true);
    dock->ensureSelectedPresetVisible();
}

// Back to the preview mode from before (the button recomputes the current result).
void restorePreviewMode(IImagePreviewSurface *view, bool previewMode)
{
    if (view && COptions::instance()->m_bPreviewMode != previewMode)
        view->setPreviewModeChecked(previewMode);
}

QString questionButtonStyle()
{
    // Large screens get bigger buttons on the question boxes.
    return GUI::LargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                         : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
}

bool askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRPresetsDockWidget::tr("Ja"),
                      HDRPresetsDockWidget::tr("Nein"));
    box.setStyleSheet(questionButtonStyle());
    GUI::ExecModal(box);
    // The answer is taken from which button was clicked, so closing the box any other way counts
    // as no.
    return box.isYesClicked();
}

// A display name as part of a file name: no folder separators, no control characters.
QString fileNamePart(const QString &name)
{
    // For example, "Warm/Cold" becomes "Warm_Cold", so a display name cannot open a subfolder.
    QString part = name;
    for (QChar &c : part)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return part;
}

// A relative link to a file below the page, every segment percent-encoded.
QString relativeUrl(const QString &path) { return QString::fromLatin1(QUrl::toPercentEncoding(path, "/")); }

// Gives the first exposure of the current series marked as master, and null when there is no
// series or no such exposure.
const CExposure *masterExposure()
{
    if (!g_pCurrentExposureSeries)
        return nullptr;
    for (const CExposure *exposure : g_pCurrentExposureSeries->m_Exposures)
        if (exposure && exposure->m_bMaster)
            return exposure;
    return nullptr;
}

void writePicture(IShellServices *shell, const QString &path, const uint16_t *pixels, int width, int height)
{
    // Nothing is written for a null picture or a width or height of zero or less.
    if (shell && pixels && width > 0 && height > 0)
        shell->writeImageFile(HDROptionsWindow::currentImageFormatSettings(), path, pixels, 100, false, nullptr, width,
                              height, nullptr);
}

} // namespace

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    IShellServices *shell = g_pShellServices;
    if (shell)
        shell->addUsageEvent(QStringLiteral("0609_PresetBrowser"));

    std::vector<int> shown;
    // Only visible boxes are taken, in dock order, up to MP_MAX_VARIANTS; any further visible
    // boxes are left out.
    for (std::size_t i = 0; i < m_vecPresetGroupBoxes.size() && shown.size() < std::size_t(MP_MAX_VARIANTS); ++i)
        if (m_vecPresetGroupBoxes[i]->m_bVisibleState)
            shown.push_back(int(i));
    if (shown.empty()) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Leere Auswahl"),
                          tr("Aktuell sind keine Voreinstellungen ausgewählt"), QString(), tr("Ok"));
        box.setStyleSheet(GUI::LargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                        : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        GUI::ExecModal(box);
        return;
    }
    // The question comes only for more than 100 variants, and only when safety queries are
    // switched on.
    if (shown.size() > 100 && askBeforeChanges() &&
        !askYesNo(this, tr("Viele Bilder zur Berechnung"),
                  tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich "
                     "berechnen lassen?")))
        return;

    // The variants are computed at preview size.
    COptions *options = COptions::instance();
    const bool previewMode = options->m_bPreviewMode;
    // The thumbnail timer is stopped so it does not render alongside the variants computed below.
    stopPreviewCreation();
    IImagePreviewSurface *view = shell ? shell->m_pImagePreview : nullptr;
    if (view)
        view->saveViewState();
    if (!previewMode && view)
        view->setPreviewModeChecked(true);
    // This is the index in the dock, kept so that the choice from before can be reapplied if the
    // user picks nothing.
    const int previous = previouslySelected(m_vecPresetGroupBoxes);

    // The program's one browser; a dock without a main window brings its own.
    HDRAlgorithmBrowser *browser =
        shell ? shell->findChild<HDRAlgorithmBrowser *>(QStringLiteral("HDRalgorithmbrowser")) : nullptr;
    // The dock's own browser, when one is needed, lives until the function returns.
    std::unique_ptr<HDRAlgorithmBrowser> ownBrowser;
    if (!browser) {
        ownBrowser = std::make_unique<HDRAlgorithmBrowser>(this);
        browser = ownBrowser.get();
    }

    const int n = int(shown.size());
    MP_UI_SetPreviewGeneration(1);
    MP_UI_SetPreviewGenerationTime(0.0f);
    const double start = MP_GetTime();
    // The vector owns each result picture until the browser has closed.
    std::vector<std::unique_ptr<std::uint8_t[]>> pictures;
    QStringList captions;
    for (int f = 0; f < n; ++f) {
        HDRPresetGroupBox *box = m_vecPresetGroupBoxes[std::size_t(shown[std::size_t(f)])];
        applyPreset(this, box);
        // After variant f of n the progress is (f+1)/n; for example, the third of four gives 0.75.
        MP_UI_SetPreviewGenerationProgress(float(f + 1) / float(n));
        MP_UI_SetPreviewGenerationTime(float(MP_GetTimeSince(start)));
        int w = 0, h = 0;
        pictures.push_back(HDRAlgorithmBrowser::currentResultPicture(shell, &w, &h));
        browser->setVariantImage(pictures.back().get(), f, w, h);
        captions << box->m_pPostProcessing->GetDisplayText();
        // The browser starts on the position of the preset that was selected before, when that
        // preset is among the shown ones.
        if (shown[std::size_t(f)] == previous)
            browser->m_iCurrentVariant = f;
    }
    MP_UI_SetPreviewGeneration(0);
    stopPreviewCreation();
    GUI::Log(QStringLiteral("Create Images: ") + QString::number(MP_GetTimeSince(start)) + QStringLiteral(" ms"));

    browser->setVariantCount(n);
    browser->setVariantNames(captions);
    browser->exec();
    const int selection = browser->m_iSelection;
    // The pictures are released once the browser has closed.
    pictures.clear();
    // A project reset while the browser was open: nothing of the old document is restored.
    if (selection == -2)
        return;

    // Without a choice the preset from before; with none before, the last computed one stays.
    const int chosen = selection >= 0 && selection < n ? shown[std::size_t(selection)] : previous;
    if (chosen >= 0)
        applyPreset(this, m_vecPresetGroupBoxes[std::size_t(chosen)]);
    restorePreviewMode(view, previewMode);
    if (view)
        view->restoreViewState();
    // Thumbnails are remade only while the dock is visible.
    if (isVisible())
        updatePreviews();
}

void HDRPresetsDockWidget::galleryButtonClicked()
{
    IShellServices *shell = g_pShellServices;
    if (shell && shell->m_pHDRStatistic)
        shell->m_pHDRStatistic->addValue(QStringLiteral("m_iPresetGalleryCreated"), 1);
    if (shell)
        shell->addUsageEvent(QStringLiteral("0406_PresetHtmlGallery"));

    COptions *options = COptions::instance();
    const bool previewMode = options->m_bPreviewMode;
    IImagePreviewSurface *view = shell ? shell->m_pImagePreview : nullptr;
    if (view)
        view->saveViewState();
    // The question comes only with safety queries on and preview mode off; a yes switches to
    // preview size, and otherwise the gallery is made at the current size.
    if (askBeforeChanges() && !options->m_bPreviewMode &&
        askYesNo(this, tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")) &&
        !options->m_bPreviewMode && view)
        view->setPreviewModeChecked(true);

    QFileDialog dialog(this, tr("Speicherpfad auswählen"),
                       shell ? shell->loadLastSaveFormatValue(QStringLiteral("lastDialogPath")) : QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    QString chosen;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().constFirst();
    // A cancelled dialog only undoes the preview mode; no folder or file is made.
    if (chosen.isEmpty()) {
        restorePreviewMode(view, previewMode);
        return;
    }

    const QString programName = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL");
    const QString name = QStringLiteral("%1 %2").arg(programName, QCoreApplication::translate("Program", "TAVREL VERSION_PRO"));
    const QDateTime now = Platform::CurrentDateTimeUtc().toLocalTime();
    // Gallery folders are named after the program, then "Gallery", then the local time as
    // yyyyMMdd_hhmmss.
    const QString folderName = programName + QStringLiteral(" Gallery ") + now.date().toString(QStringLiteral("yyyyMMdd")) +
                               QLatin1Char('_') + now.time().toString(QStringLiteral("hhmmss"));
    stopPreviewCreation();
    MP_UI_SetPreviewGeneration(2);
    // The Escape flag is cleared so that an earlier press does not stop the new gallery.
    MP_UI_SetEscapePressed(0);

    const int previous = previouslySelected(m_vecPresetGroupBoxes);
    // The visible boxes are counted first so that the progress has a total.
    int n = 0;
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        if (box->m_bVisibleState)
            ++n;
    QString category = checkedCategoryLabel();
    // A category label shorter than two characters becomes "gallery"; the label then names both
    // the page and the picture subfolder.
    if (category.size() < 2)
        category = QStringLiteral("gallery");
    category = fileNamePart(category);
    const QString images = QStringLiteral("images/") + category + QLatin1Char('/');
    const QString galleryFolder = chosen + QLatin1Char('/') + folderName + QLatin1Char('/');
    const QString pictureFolder = galleryFolder + images;
    // Creates every missing folder on the path in one call.
    QDir().mkpath(pictureFolder);

    QStringList files;
    // The original picture is always file 000, so it fills the first cell of the page.
    files << QStringLiteral("000_") + fileNamePart(tr("Originalbild")) + QStringLiteral(".jpg");
    {
        int w = 0, h = 0;
        const uint16_t *master = shell ? shell->getMasterImage(&w, &h) : nullptr;
        writePicture(shell, pictureFolder + files.last(), master, w, h);
    }

    MP_UI_SetPreviewGenerationTime(0.0f);
    const double start = MP_GetTime();
    double questions = 0.0;
    int k = 0;
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes) {
        if (!box->m_bVisibleState)
            continue;
        // Progress is k/n before k is raised, so it runs from 0 up to (n-1)/n.
        MP_UI_SetPreviewGenerationProgress(n > 0 ? float(k) / float(n) : 0.0f);
        ++k;
        applyPreset(this, box);
        // Numbering is three-digit, for example k = 7 gives "007_", so presets with the same
        // display name still get different files.
        files << QString::asprintf("%03d_", k) + fileNamePart(box->m_pPostProcessing->GetDisplayText()) +
                     QStringLiteral(".jpg");
        int w = 0, h = 0;
        const uint16_t *result = shell ? shell->getCurrentImage(&w, &h) : nullptr;
        writePicture(shell, pictureFolder + files.last(), result, w, h);
        // Events are processed here so that an Escape press can set the flag tested below.
        QCoreApplication::processEvents();
        // Time spent on cancel questions is subtracted, so the shown time counts rendering only.
        MP_UI_SetPreviewGenerationTime(float(MP_GetTimeSince(start) - questions));
        // During the question the generation flag is off; yes ends the loop, while no clears the
        // flag, turns generation back on and adds the waiting time to questions.
        if (MP_UI_GetEscapePressed()) {
            const double asked = MP_GetTime();
            MP_UI_SetPreviewGeneration(0);
            if (askYesNo(this, tr("Berechnung abbrechen?"),
                         tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            MP_UI_SetEscapePressed(0);
            MP_UI_SetPreviewGeneration(2);
            questions += MP_GetTimeSince(asked);
        }
    }
    MP_UI_SetPreviewGeneration(0);
    // The preset from before is reapplied; with none, the last gallery preset stays applied.
    if (previous >= 0)
        applyPreset(this, m_vecPresetGroupBoxes[std::size_t(previous)]);
    restorePreviewMode(view, previewMode);
    if (view)
        view->restoreViewState();
    updatePreviews();

    // The page: names and the camera text are escaped, links percent-encoded.
    const QString title = name.toHtmlEscaped() + QStringLiteral(" - ") + tr("Gallery").toHtmlEscaped();
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("    <html>")
          << QStringLiteral("    <font face=\"Arial\">") << QStringLiteral("    <head>")
          << QStringLiteral("        <title>") + title + QStringLiteral("</title>") << QStringLiteral("    </head>")
          << QString()
          << QStringLiteral("    <h1 align=\"center\">") + title + QStringLiteral(" '") + category.toHtmlEscaped() +
                 QStringLiteral("'</h1>")
          << QStringLiteral("    <hr>") << QString();
    const CExposure *master = masterExposure();
    const QString model = master ? master->GetCameraModel() : QString();
    const int iso = master ? master->m_iISO : 0;
    // The camera line appears only for a model name longer than one character or a positive ISO,
    // and the " - " only when both are there.
    if (model.size() > 1 || iso > 0) {
        QString camera = QStringLiteral("    <p align=\"center\">") + tr("Kamera").toHtmlEscaped() + QStringLiteral(": ");
        if (model.size() > 1)
            camera += model.toHtmlEscaped();
        if (model.size() > 1 && iso > 0)
            camera += QStringLiteral(" - ");
        if (iso > 0)
            camera += tr("ISO").toHtmlEscaped() + QStringLiteral(" %1").arg(iso);
        lines << camera + QStringLiteral("</p>") << QString();
    }
    lines << QStringLiteral("    <body bgcolor=\"#bebebe\">");
    // Four cells per table. For example, six files make one table for j = 0 to 3 and a second for
    // j = 4 and 5, which is closed at the last file.
    for (int j = 0; j < files.size(); ++j) {
        const QString &file = files[j];
        const QString link = relativeUrl(images + file);
        if (j % 4 == 0 && j != 0)
            lines << QString();
        if (j % 4 == 0)
            lines << QStringLiteral(
                         "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">")
                  << QStringLiteral("            <tr>");
        lines << QStringLiteral("                <td align=\"center\"><a href=\"") + link +
                     QStringLiteral("\"><img border=\"0\" src=\"") + link + QStringLiteral("\" alt=\"") +
                     file.toHtmlEscaped() + QStringLiteral("\" width=\"400\"></a>");
        lines << QStringLiteral("                    <br/> <a href=\"") + link + QStringLiteral("\">") +
                     file.mid(4, file.size() - 8).toHtmlEscaped() + QStringLiteral("</a>");
        lines << QStringLiteral("                </td>");
        if (j % 4 == 3 || j == files.size() - 1)
            lines << QStringLiteral("            </tr>") << QStringLiteral("        </table>");
    }
    lines << QStringLiteral("    </body>") << QString() << QStringLiteral("    <hr>")
          << QStringLiteral("    <p align=\"center\">") + tr("created with").toHtmlEscaped() +
                 QStringLiteral(" <a href=\"https://example.org/\">") + name.toHtmlEscaped() +
                 QStringLiteral(" V1.14.03607</a> - ") + now.date().toString() + QStringLiteral("</p>")
          << QString() << QStringLiteral("</font>") << QStringLiteral("</html>");

    const QString page = galleryFolder + category + QStringLiteral(".html");
    // Every line is appended as UTF-8 with a newline after these leading bytes.
    QByteArray text("\xEF\xBB\xBF");
    for (const QString &line : lines)
        text += line.toUtf8() + '\n';
    // A failed write is only logged.
    if (!Platform::WriteWholeFile(page, text))
        GUI::Log(QStringLiteral("Gallery page could not be written: ") + page);
    // The page is handed to the system's default handler for local files.
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}
