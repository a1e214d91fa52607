// The batch window's settings: folder dialogs, the save formats of the two run modes and their
// file, the rename mask, the resort-only switch and the defaults.

#include "batch/HDRBatchWindow.h"

#include "docks/HDROperatorDockWidget.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HelperServices.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "platform/WholeFile.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

namespace {

// The key under which the shell services remember the last folder chosen in a dialog.
const char kLastDialogPath[] = "lastDialogPath";

} // namespace

// Compares lowercase copies with the arguments swapped, so std::sort with this predicate yields
// descending, case-blind order. Comparison is by character, not by number: "IMG_2" comes before
// "img_10" because '2' is greater than '1'.
bool caseInsensitiveGreaterThan(const QString &a, const QString &b)
{
    return b.toLower() < a.toLower();
}

// ---- Folder dialogs ----

void HDRBatchWindow::selectFolder(GUI::CLineEdit *field, int optionsIndex, const QString &title)
{
    // The dialog starts at the field's text when it is set. For an empty field it starts at the
    // remembered dialog path, which the options window's folder for optionsIndex replaces when
    // that folder is not empty.
    const QString optionsFolder = g_pOptionsWindow ? g_pOptionsWindow->getPath(optionsIndex) : QString();
    QString start = field->text();
    if (start.isEmpty()) {
        if (g_pShellServices)
            start = g_pShellServices->loadLastSaveFormatValue(QLatin1String(kLastDialogPath));
        if (!optionsFolder.isEmpty())
            start = optionsFolder;
    }
    QFileDialog dialog(this, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // Cancelling, or accepting with no selection, leaves the field unchanged.
    if (GUI::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return;
    // The choice is remembered only when no options folder is set, because a set one would replace
    // the remembered path as the start folder next time.
    if (optionsFolder.isEmpty() && g_pShellServices)
        g_pShellServices->saveLastSaveFormatValue(chosen, QLatin1String(kLastDialogPath), false);
    // Through the empty text the same folder chosen again is scanned again.
    field->setText(QString());
    field->setText(chosen);
}

void HDRBatchWindow::selectSource()
{
    selectFolder(m_pSourceLineEdit, 1, tr("Quellpfad auswählen"));
}

void HDRBatchWindow::selectTarget()
{
    selectFolder(m_pTargetLineEdit, 3, tr("Zielpfad auswählen"));
}

// ---- Save formats ----

QString HDRBatchWindow::saveFormatFilePath()
{
    // The file name is appended directly, with no separator inserted between folder and name.
    const QString folder = g_pShellServices ? g_pShellServices->getUserFolder() : Helper::PerUserFolder();
    return folder + QStringLiteral("batchsaveformat.ini");
}

namespace {

QString formatKey(bool fusion)
{
    // Fusion mode and the other mode keep separate remembered indices in the same file.
    return fusion ? QStringLiteral("saveformat_fusion") : QStringLiteral("saveformat_pp");
}

} // namespace

void HDRBatchWindow::fillSaveFormats()
{
    {
        // Signals are blocked while the list is rebuilt, so clear and addItem emit no index
        // changes.
        const QSignalBlocker blocker(m_pFormatComboBox);
        m_pFormatComboBox->clear();
        if (m_bFusionMode) {
            // Each item's data holds the file extension with its dot. Fusion mode offers 32-bit
            // float formats, and the other mode offers 8- and 16-bit ones.
            m_pFormatComboBox->addItem(tr("Radiance RGBE (*.hdr)"), QStringLiteral(".hdr"));
            m_pFormatComboBox->addItem(tr("Open EXR (*.exr)"), QStringLiteral(".exr"));
            m_pFormatComboBox->addItem(tr("TIFF 32-Bit (*.tif32)"), QStringLiteral(".tif32"));
            m_pFormatComboBox->addItem(tr("Portable Floatmap 32-Bit (*.pfm)"), QStringLiteral(".pfm"));
        } else {
            m_pFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
            m_pFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
            m_pFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
            m_pFormatComboBox->addItem(tr("PNG 16-Bit (*.png)"), QStringLiteral(".png"));
            m_pFormatComboBox->addItem(tr("Jpeg 16-Bit (*.jp2)"), QStringLiteral(".jp2"));
        }
        // Adding selected the first item; from none, every valid remembered index is a change, so
        // it is written back even when it is the first.
        m_pFormatComboBox->setCurrentIndex(-1);
    }
    m_pFormatComboBox->setCurrentIndex(loadSaveFormatIndex());
}

int HDRBatchWindow::loadSaveFormatIndex() const
{
    // Without a usable stored value, fusion mode falls back to the first entry (.hdr) and the
    // other mode to the second (.jpg).
    const int fallback = m_bFusionMode ? 0 : 1;
    const QString path = saveFormatFilePath();
    if (!QFile::exists(path))
        return fallback;
    const QSettings settings(path, QSettings::IniFormat);
    const QString key = formatKey(m_bFusionMode != 0);
    if (!settings.contains(key))
        return fallback;
    bool ok = false;
    // A value that does not parse as an integer also gives the fallback.
    const int index = settings.value(key).toInt(&ok);
    return ok ? index : fallback;
}

void HDRBatchWindow::storeSaveFormatIndex(int index)
{
    const QString path = saveFormatFilePath();
    // The folder is created before writing. A write failure is only logged.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString key = formatKey(m_bFusionMode != 0);
    QString error;
    if (!Platform::WriteSettingsFile(path, [&](QSettings &settings) { settings.setValue(key, index); }, &error))
        GUI::Log(QStringLiteral("batchsaveformat.ini: ") + error);
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index)
{
    GUI::Log(QStringLiteral("index: ") + QString::number(index));
    // Index -1, which occurs while the list is emptied or has no selection, is never stored.
    if (index >= 0)
        storeSaveFormatIndex(index);
}

// ---- Resort-only mode and the rename mask ----

void HDRBatchWindow::updateResortVisibility()
{
    // Resort-only mode shows the mask, the delete-originals and subfolder controls, and hides the
    // format choice. The processing group stays hidden in browser mode whichever way the box is
    // set.
    const bool resort = m_pResortOnlyCheckBox->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_pResortMaskLabel), static_cast<QWidget *>(m_pResortMaskLineEdit),
                       static_cast<QWidget *>(m_pResortMaskDefaultButton),
                       static_cast<QWidget *>(m_pDeleteOriginalsBlankLabel),
                       static_cast<QWidget *>(m_pSubfolderBlankLabel),
                       static_cast<QWidget *>(m_pDeleteOriginalsCheckBox),
                       static_cast<QWidget *>(m_pSubfolderPerSequenceCheckBox)})
        w->setVisible(resort);
    m_pFormatLabel->setVisible(!resort);
    m_pFormatComboBox->setVisible(!resort);
    m_pProcessingGroupBox->setVisible(!m_bBrowserMode && !resort);
}

void HDRBatchWindow::resortOnlyClicked()
{
    if (m_pResortOnlyCheckBox->isChecked()) {
        // The warning appears only when the box is turned on. Its buttons get larger minimum sizes
        // on screens 3840 pixels wide or more.
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                          QString(), tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                        : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
        GUI::ExecModal(box);
    }
    updateResortVisibility();
}

bool HDRBatchWindow::isMaskCharacter(QChar c)
{
    // Allowed are ASCII letters, digits and the listed punctuation. The range loop also visits the
    // literal's terminating zero, which the allowed test skips.
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
        return true;
    for (char16_t allowed : u"-+()_ #&$")
        if (allowed && u == allowed)
            return true;
    return false;
}

QString HDRBatchWindow::cleanMask(const QString &mask)
{
    QString text = mask;
    // replace swaps every occurrence of the bad character at once, so later copies are already
    // underscores when the loop reaches them. For example, "a/b/c" becomes "a_b_c".
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!isMaskCharacter(text.at(i)))
            text.replace(text.at(i), QLatin1Char('_'));
    return text;
}

// Turns each run of '#' into a zero-padded integer field as wide as the run, so "Name_###_##"
// gives "Name_%03d_%02d". With no run, "_%03d_%02d" is appended; with one run, "_%02d" is
// appended. The result therefore has at least two fields.
QString HDRBatchWindow::maskToPattern(const QString &mask)
{
    QString pattern = mask;
    int runs = 0;
    // The search restarts from the front each time, which ends because a replaced run contains no
    // '#'.
    for (qsizetype start = pattern.indexOf(QLatin1Char('#')); start >= 0; start = pattern.indexOf(QLatin1Char('#'))) {
        qsizetype length = 0;
        while (start + length < pattern.size() && pattern.at(start + length) == QLatin1Char('#'))
            ++length;
        pattern.replace(start, length, QStringLiteral("%0") + QString::number(length) + QLatin1Char('d'));
        ++runs;
    }
    if (runs == 0)
        pattern += QStringLiteral("_%03d");
    if (runs < 2)
        pattern += QStringLiteral("_%02d");
    return pattern;
}

void HDRBatchWindow::resortMaskLineEditTextChanged()
{
    const QString cleaned = cleanMask(m_pResortMaskLineEdit->text());
    // The signal is blocked so setting the cleaned text does not call this slot again.
    const QSignalBlocker blocker(m_pResortMaskLineEdit);
    m_pResortMaskLineEdit->setText(cleaned);
}

void HDRBatchWindow::resortMaskDefaultButtonClicked()
{
    // This default mask gives the pattern "Name_%03d_%02d".
    m_pResortMaskLineEdit->setText(QStringLiteral("Name_###_##"));
}

// ---- Defaults ----

void HDRBatchWindow::defaultClicked()
{
    // 1.
    m_pSourceLineEdit->setText(QString());
    // 2.
    m_pRecursiveCheckBox->setChecked(false);
    // 3.
    m_pMatchModeComboBox->setCurrentIndex(0);
    // 4.
    m_pTargetLineEdit->setText(QString());
    // 5.
    m_pFormatComboBox->setCurrentIndex(loadSaveFormatIndex());
    // 6.
    if (m_pOperatorDock && m_pOperatorDock->m_pOperatorList) {
        // The operator combo follows the dock list's current item by exact, case-sensitive text.
        // findText returns -1 when no item matches, which leaves the combo with no selection.
        QListWidget *list = m_pOperatorDock->m_pOperatorList;
        const QListWidgetItem *current = list->currentItem();
        if (current)
            m_pOperatorComboBox->setCurrentIndex(
                m_pOperatorComboBox->findText(current->text(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        selectDockOperator();
    }
    // 7. The position among the presets that loaded of the last one the dock marks selected.
    int presetIndex = 0;
    if (m_pPresetsDock) {
        int position = 0;
        // position counts only boxes that loaded, matching the preset combo, which
        // DoShowBatchWindowActions fills with loaded boxes only. For boxes loaded, failed, then
        // loaded and highlighted, the index is 1.
        for (HDRPresetGroupBox *box : m_pPresetsDock->m_vecPresetGroupBoxes) {
            if (!box || box->m_bLoadFailed)
                continue;
            if (box->m_pPreviewLabel && box->m_pPreviewLabel->isHighlighted())
                presetIndex = position;
            ++position;
        }
    }
    // When no box is highlighted, or there is no presets dock, the first preset is chosen.
    m_pPresetComboBox->setCurrentIndex(presetIndex);
    // 8.
    m_pPanoramaModeCheckBox->setChecked(false);
    // 9.
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    // 10.
    m_pResortOnlyCheckBox->setChecked(false);
    // 11.
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    // 12.
    if (g_pBatchHoverLabel)
        g_pBatchHoverLabel->hide();
    g_pBatchHoverSource = nullptr;
    // 13.
    m_pAllActiveButton->setEnabled(false);
    // The bulk row buttons stay disabled until rows exist to act on.
    m_pAllInactiveButton->setEnabled(false);
    m_pOnepicSeriesButton->setEnabled(false);
    // 14.
    updateResortVisibility();
    // 15.
    m_bStartRequested = false;
}
