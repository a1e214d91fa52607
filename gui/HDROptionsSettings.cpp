// The options dialog's settings file "options.ini", the group defaults and the life cycle
// (show, tabs, change tracking, apply, OK, cancel, default, close) and the default folders.
#include "gui/ShellServices.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/HelperServices.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/OptionsBuild.h"
#include "gui/SpinBoxes.h"
#include "platform/WholeFile.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <cstdio>

using OptionsBuild::text;

namespace {
// Builds a key under "external/": indices 0 to 3 append a fixed tail from the table, and higher
// indices append i+1 as a number. For example, externalKey("editor", 0) gives "external/editor",
// and externalKey("editor", 5) gives "external/editor6". Callers pass i from 0 to 11, the same
// index as the twelve editor widgets.
QString externalKey(const char *stem, int i)
{
    static const char *const kTails[4] = {"", "_cs6", "_lr4", "_ele11"};
    return QStringLiteral("external/") + QLatin1String(stem) +
           (i < 4 ? QString::fromLatin1(kTails[i]) : QString::number(i + 1));
}

// Only the first four slots get a translated default name. Every later slot gets "---". For
// example, defaultExternalName(7) gives "---".
QString defaultExternalName(int i)
{
    static const char *const kNames[4] = {"Bildbearbeiter", "Bildbearbeiter CS6", "Bildbearbeiter LR4",
                                          "Bildbearbeiter ELE11"};
    return i < 4 ? text(kNames[i]) : QStringLiteral("---");
}

// A stored index outside the box's items leaves it as it is: -1 would reach the progress window
// and the image writer.
void setStoredIndex(QComboBox *box, const QVariant &value, bool blockSignals = false)
{
    // Combines two checks. The stored value must convert to an int, and it must be a real item
    // index. For example, a stored 6 in a box with 4 items, or a non-numeric string, leaves the
    // current selection in place.
    bool ok = false;
    const int index = value.toInt(&ok);
    if (ok && index >= 0 && index < box->count())
        GUI::SetComboIndex(box, index, blockSignals);
}

// A value that does not convert, or that is NaN or infinite, leaves the box unchanged. A finite
// value goes to setValue, which clamps it into the spin box's range.
void setStoredNumber(QDoubleSpinBox *box, const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok && std::isfinite(number))
        box->setValue(number);
}

// Pairs an ini key with a pointer to a checkbox member. applyClicked and readSettings both walk
// kAutomaticBoxes, so a row added to the table is both saved and loaded.
struct SAutomaticBox {
    const char *key;
    QCheckBox *HDROptionsWindow::*box;
};
const SAutomaticBox kAutomaticBoxes[] = {
    {"automatics/m_pAutoSafeBoxCheckBox", &HDROptionsWindow::m_pAutoSafeBoxCheckBox},
    {"automatics/m_pAutoInfoBoxCheckBox", &HDROptionsWindow::m_pAutoInfoBoxCheckBox},
    {"automatics/m_pAutoUndoRAWCheckBox", &HDROptionsWindow::m_pAutoUndoRAWCheckBox},
    {"automatics/m_pAutoUndoHDRpaintCheckBox", &HDROptionsWindow::m_pAutoUndoHDRpaintCheckBox},
    {"automatics/m_pAutoUndoStencilCheckBox", &HDROptionsWindow::m_pAutoUndoStencilCheckBox},
    {"automatics/m_pAutoUndoSelectivePaintCheckBox", &HDROptionsWindow::m_pAutoUndoSelectivePaintCheckBox},
    {"automatics/m_pAutoUndoColorModuleCheckBox", &HDROptionsWindow::m_pAutoUndoColorModuleCheckBox},
    {"automatics/m_pAutoRawDevOnImportCheckBox", &HDROptionsWindow::m_pAutoRawDevOnImportCheckBox},
};
// The order matches the index of m_pPathLineEdit and of getPath: 0 is projects, 3 is results.
const char *const kPathKeys[5] = {"paths/projects", "paths/series", "paths/single", "paths/results", "paths/presets"};
} // namespace

QString HDROptionsWindow::settingsFilePath() { return Helper::PerUserFolder() + QStringLiteral("options.ini"); }

// Pushes the widget values into the engine and then rewrites the whole ini file. mkpath comes
// first so that the per-user folder exists before the file is written.
void HDROptionsWindow::applyClicked()
{
    QDir().mkpath(Helper::PerUserFolder());
    // Checkbox captions are refreshed from the stored names, which readSettings may have replaced.
    for (int i = 0; i < 12; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
    MP_UI_SetGamma(float(m_pGammaSpinBox->value()));
    COptions::instance()->setLanguage(m_pLanguageComboBox->currentData().toString());
    // A checked box sets calculation force mode 0, and an unchecked box sets mode 1. readSettings
    // reads this mode back to decide the box's state.
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->checkState() == Qt::Checked ? 0 : 1);
    MP_UI_SetSaveUndo(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    // Called directly, so sender() is not the language box or the safety box and no warning
    // appears. The Apply button it enables is disabled again at the end of this method.
    anythingChanged();
    const bool written = Platform::WriteSettingsFile(settingsFilePath(), [&](QSettings &ini) {
        // Clearing first means the file holds exactly the keys written below. Keys left over from
        // older contents disappear.
        ini.clear();
        for (int i = 0; i < 5; ++i)
            ini.setValue(QLatin1String(kPathKeys[i]), m_pPathLineEdit[i]->text());
        ini.setValue(QStringLiteral("external/useoriginalpath"), m_pUseOriginalPathCheckBox->isChecked());
        ini.setValue(QStringLiteral("external/saveformat"), m_pSaveFormatComboBox->currentIndex());
        for (int i = 0; i < 12; ++i)
            ini.setValue(externalKey("editor", i), m_pExternalPathLineEdit[i]->text());
        for (int i = 0; i < 12; ++i)
            ini.setValue(externalKey("editorname", i), m_strExternalName[i]);
        ini.setValue(QStringLiteral("external/index"), m_iExternalIndex);
        ini.setValue(QStringLiteral("external/exportprefix"), m_pExportPrefixLineEdit->text());
        ini.setValue(QStringLiteral("external/exportsuffix"), m_pExportSuffixLineEdit->text());
        ini.setValue(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
        ini.setValue(QStringLiteral("gamma/view"), m_pGammaViewCheckBox->isChecked());
        // Stored as the raw check state, for example 2 for Qt::Checked. readSettings reads it with
        // toBool, so any non-zero number counts as checked.
        ini.setValue(QStringLiteral("OpenCL/activated"), int(m_pOpenCLCheckBox->checkState()));
        ini.setValue(QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox->isChecked());
        ini.setValue(QStringLiteral("compression/undoamountindex"), m_pUndoAmountComboBox->currentIndex());
        ini.setValue(QStringLiteral("compression/undosafetymem"), m_pUndoSafetyMemSpinBox->value());
        ini.setValue(QStringLiteral("ToolTips/enabled"), int(m_pToolTipsCheckBox->checkState()));
        ini.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->currentIndex());
        ini.setValue(QStringLiteral("automatics/m_pAutoFirstImageComboBox"), m_pAutoFirstImageComboBox->currentIndex());
        for (const SAutomaticBox &a : kAutomaticBoxes)
            ini.setValue(QLatin1String(a.key), (this->*a.box)->isChecked());
    });
    // A failed write is only reported on stderr. The engine values set above stay applied.
    if (!written)
        std::fprintf(stderr, "options.ini: %s could not be written\n", qPrintable(settingsFilePath()));
    m_pApplyButton->setEnabled(false);
    // The main window recomputes the result after an apply the user made; construction's don't count.
    if (isVisible())
        m_bRecomputeAfterClose = true;
}

// Loads options.ini into the widgets. While m_bReadingSettings is set, the anythingChanged calls
// triggered by the setters show no warnings. The previous flag value is restored at the end, so a
// call made inside another read keeps the flag set. Most keys are applied only when present, so
// the defaults set earlier survive for absent keys.
void HDROptionsWindow::readSettings()
{
    const bool wasReading = m_bReadingSettings;
    m_bReadingSettings = true;
    QSettings ini(settingsFilePath(), QSettings::IniFormat);
    auto has = [&](const char *key) { return ini.contains(QLatin1String(key)); };
    auto value = [&](const char *key) { return ini.value(QLatin1String(key)); };

    // Paths are read whether or not their key exists. A missing key yields empty text, which
    // getPath treats as the working folder.
    for (int i = 0; i < 5; ++i)
        m_pPathLineEdit[i]->setText(value(kPathKeys[i]).toString());
    if (has("external/useoriginalpath"))
        m_pUseOriginalPathCheckBox->setChecked(value("external/useoriginalpath").toBool());
    if (has("external/saveformat"))
        setStoredIndex(m_pSaveFormatComboBox, value("external/saveformat"));
    // Slot 0 is always read, so a missing key clears it. The other slots change only when their
    // key exists.
    for (int i = 0; i < 12; ++i)
        if (i == 0 || ini.contains(externalKey("editor", i)))
            m_pExternalPathLineEdit[i]->setText(ini.value(externalKey("editor", i)).toString());
    for (int i = 0; i < 12; ++i)
        if (ini.contains(externalKey("editorname", i)))
            m_strExternalName[i] = ini.value(externalKey("editorname", i)).toString();
    // The stored selection is not taken over: the first program is selected.
    m_iExternalIndex = 0;
    for (int i = 0; i < 12; ++i)
        m_pExternalCheckBox[i]->setChecked(i == 0);
    if (has("external/exportprefix"))
        m_pExportPrefixLineEdit->setText(value("external/exportprefix").toString());
    if (has("external/exportsuffix"))
        m_pExportSuffixLineEdit->setText(value("external/exportsuffix").toString());
    if (has("gamma/value"))
        setStoredNumber(m_pGammaSpinBox, value("gamma/value"));
    // Unchecked unless the key exists and holds true.
    m_pGammaViewCheckBox->setChecked(has("gamma/view") && value("gamma/view").toBool());

    // Re-selects the combo item matching the locale COptions holds, which drops any language
    // picked but not applied.
    selectCurrentLanguage();
    // A disabled box is forced off, whatever the file says.
    if (m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(value("OpenCL/activated").toBool());
    else
        m_pOpenCLCheckBox->setChecked(false);
    // The engine's current mode wins over the file. If the mode is 0, the box ends up checked even
    // when the stored value is false.
    if (MP_UI_GetCalcForceMode() == 0)
        m_pOpenCLCheckBox->setChecked(true);

    if (has("compression/undosave")) {
        m_pUndoSaveCheckBox->setChecked(value("compression/undosave").toBool());
        // The engine receives the stored undo flag right away, and anythingChanged then enables
        // the Apply button.
        MP_UI_SetSaveUndo(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
        anythingChanged();
    }
    if (has("compression/undoamountindex"))
        setStoredIndex(m_pUndoAmountComboBox, value("compression/undoamountindex"));
    if (has("compression/undosafetymem"))
        setStoredNumber(m_pUndoSafetyMemSpinBox, value("compression/undosafetymem"));
    if (has("ToolTips/enabled"))
        m_pToolTipsCheckBox->setChecked(value("ToolTips/enabled").toBool());
    // Signals are blocked for the progress box. A missing key selects index 3, the same index the
    // defaults use.
    if (has("ProgressBar/m_pProgressBarComboBox"))
        setStoredIndex(m_pProgressBarComboBox, value("ProgressBar/m_pProgressBarComboBox"), true);
    else
        GUI::SetComboIndex(m_pProgressBarComboBox, 3, true);
    if (has("automatics/m_pAutoFirstImageComboBox"))
        setStoredIndex(m_pAutoFirstImageComboBox, value("automatics/m_pAutoFirstImageComboBox"));
    // A missing key keeps the box's current state. The exception is the info-box checkbox, which
    // is switched on when its key is absent.
    for (const SAutomaticBox &a : kAutomaticBoxes) {
        if (has(a.key))
            (this->*a.box)->setChecked(value(a.key).toBool());
        else if (a.box == &HDROptionsWindow::m_pAutoInfoBoxCheckBox)
            m_pAutoInfoBoxCheckBox->setChecked(true);
    }
    m_bReadingSettings = wasReading;
}

// Each flag resets one page's widgets. The setters on widgets connected to anythingChanged enable
// the Apply button; nothing is written until apply.
void HDROptionsWindow::setTabDefaults(bool program, bool external, bool calculation, bool fileFormats,
                                      bool automatics)
{
    if (program) {
        for (GUI::CLineEdit *edit : m_pPathLineEdit)
            edit->setText(QString());
        // Checked by default only where OpenCL is available, that is, where the box is enabled.
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->setRelativeValue(0.2f);
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        // The -1 starting values stay when the query fails. Only a positive total changes the spin
        // box, which then takes a tenth of it. For example, a total of 512.7 gives 51.
        double total = -1.0;
        double free = -1.0;
        MP_UI_GetDiskSpace(Helper::PerUserFolder().toUtf8().constData(), &total, &free);
        if (total > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::trunc(total / 10.0));
        // Index 5 is the last undo item, which undoAmountForIndex maps to 134217727.
        m_pUndoAmountComboBox->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreview1to1Button->setChecked(false);
        m_pPreviewFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        GUI::SetComboIndex(m_pProgressBarComboBox, 3, true);
    }
    if (external) {
        m_pUseOriginalPathCheckBox->setChecked(true);
        m_pSaveFormatComboBox->setCurrentIndex(2);
        for (int i = 0; i < 12; ++i) {
            m_pExternalPathLineEdit[i]->setText(QString());
            m_strExternalName[i] = defaultExternalName(i);
            m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
            m_pExternalCheckBox[i]->setChecked(i == 0);
        }
        m_iExternalIndex = 0;
        m_pExportPrefixLineEdit->setText(QString());
        m_pExportSuffixLineEdit->setText(QStringLiteral("Tavrel"));
        // The export name widgets follow the use-original-path box, which was just checked, so
        // they end up shown.
        const bool shown = m_pUseOriginalPathCheckBox->isChecked();
        for (QWidget *w : {static_cast<QWidget *>(m_pExportPrefixLabel), static_cast<QWidget *>(m_pExportPrefixLineEdit),
                           static_cast<QWidget *>(m_pExportSuffixLabel), static_cast<QWidget *>(m_pExportSuffixLineEdit),
                           static_cast<QWidget *>(m_pExportNameLabel)})
            w->setVisible(shown);
    }
    if (calculation) {
        m_pQualitySlider->resetToDefault();
        m_pSuperquadricSlider->resetToDefault();
        // Exactly one of the six sample-rate buttons stays checked: the second.
        for (int i = 0; i < 6; ++i)
            m_pSampleRateButton[i]->setChecked(i == 1);
        // Runs after resetToDefault, so it sees the reset quality values.
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->resetToDefault();
        optimizeChanged();
        m_pTM3dRSlider->setRelativeValue(0.0f);
        // Going through setLuminanceSliders also recomputes the stored weights from the default
        // values.
        setLuminanceSliders(m_pLuminanceRSlider->defaultValue(), m_pLuminanceGSlider->defaultValue(),
                            m_pLuminanceBSlider->defaultValue());
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
    }
    if (fileFormats) {
        m_pJpegQualitySlider->resetToDefault();
        m_pJpegOptimizeCheckBox->setChecked(false);
        m_pJpegProgressiveCheckBox->setChecked(false);
        m_pTiffCompressionComboBox->setCurrentIndex(0);
        m_pPngCompressionComboBox->setCurrentIndex(2);
        m_pPngInterlacedCheckBox->setChecked(false);
    }
    if (automatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoInfoBoxCheckBox->setChecked(true);
        for (QCheckBox *c : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                             m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
            c->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
    }
}

// Linear search over the items' locale data. If no item matches, the current selection stays.
void HDROptionsWindow::selectCurrentLanguage()
{
    const QString current = COptions::instance()->m_strLocale;
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->itemData(i).toString() == current) {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}

void HDROptionsWindow::anythingChanged()
{
    // sender() is null when this is called directly rather than by a signal. The two sender checks
    // then fail, and only the refresh and the Apply button run.
    QObject *from = sender();
    auto warn = [this](const char *message) { OptionsBuild::warn(this, message); };
    if (!m_bReadingSettings) {
        if (from && from == m_pLanguageComboBox)
            warn(QT_TR_NOOP("Messagebox Erfordert einen Neustart des Programms."));
        // Warns only when the user unchecks the safety box while the dialog is shown. Loading and
        // defaults stay silent.
        if (from && from == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
            warn(QT_TR_NOOP("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
    }
    updateExternalControls();
    // Checked for null because widget signals can arrive during construction, before
    // buildButtonRow has created the button.
    if (m_pApplyButton)
        m_pApplyButton->setEnabled(true);
}

// With an info dock present, the html goes through the dock first. The panel then shows whatever
// the dock returns, so both display the same text. Without a dock, the panel gets the html
// unchanged.
void HDROptionsWindow::setInformationText(const QString &html)
{
    QString shown = html;
    if (g_pInfoDockWidget) {
        g_pInfoDockWidget->setHtml(html);
        shown = g_pInfoDockWidget->getHtml();
    }
    if (m_pInfoBrowser)
        m_pInfoBrowser->setHtml(shown);
}

void HDROptionsWindow::tabChanged(int index)
{
    // Indices 0 and 1 show the same three concatenated texts. An index without a case leaves the
    // panel untouched.
    switch (index) {
    case 0:
    case 1:
        setInformationText(tr("HDROptionsWindow Programm MAC tavrel") + tr("HDROptionsWindow ToolTips") +
                           tr("HDROptionsWindow Undo"));
        break;
    case 2:
        setInformationText(tr("HDROptionsWindow Berechnung tavrel"));
        break;
    case 3:
        setInformationText(tr("HDROptionsWindow Fileformat"));
        break;
    case 4:
        setInformationText(tr("HDROptionsWindow Automatics"));
        break;
    default: break;
    }
}

// Saves the dock's current html so that done can put it back. It also clears the recompute request
// from an earlier showing.
void HDROptionsWindow::showEvent(QShowEvent *event)
{
    m_bRecomputeAfterClose = false;
    m_strDockTextAtShow = g_pInfoDockWidget ? g_pInfoDockWidget->getHtml() : QString();
    m_bDockTextTaken = g_pInfoDockWidget != nullptr;
    // setCurrentIndex emits currentChanged only when the index actually changes. When the current
    // tab is already 0, tabChanged has to be called directly.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    // A freshly shown dialog starts with nothing pending to apply.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
}

void HDROptionsWindow::done(int r)
{
    // The dock is restored only when its text was taken at show time and the dock still exists.
    if (m_bDockTextTaken && g_pInfoDockWidget)
        g_pInfoDockWidget->setHtml(m_strDockTextAtShow);
    m_bDockTextTaken = false;
    HDRInfoDialog::done(r);
}

void HDROptionsWindow::confirmClicked()
{
    // Apply runs before close, so the file and engine are updated before the dialog is done.
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    // Reverting goes through readSettings, which reloads the widgets from the file and, if the key
    // exists, pushes the undo flag back to the engine.
    readSettings();
    close();
}

void HDROptionsWindow::defaultClicked()
{
    // Only the page whose tab is currently shown counts as visible, so one page is reset at a
    // time.
    QWidget *pages[5] = {m_pProgramPage, m_pExternalPage, m_pCalcPage, m_pFileFormatPage, m_pAutomaticsPage};
    for (int i = 0; i < 5; ++i)
        if (pages[i]->isVisible())
            setTabDefaults(i == 0, i == 1, i == 2, i == 3, i == 4);
}

void HDROptionsWindow::selectPathClicked()
{
    // The index of the sender's button is used. A sender matching none of the buttons leaves 0,
    // the projects path.
    int index = 0;
    for (int i = 0; i < 5; ++i)
        if (sender() == m_pPathSelectButton[i])
            index = i;
    QFileDialog dialog(this, tr("Pfad auswählen"), m_pPathLineEdit[index]->text());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // Cancelling, or accepting with nothing selected, leaves the path unchanged.
    if (GUI::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString folder = dialog.selectedFiles().constFirst();
    if (!folder.isEmpty())
        m_pPathLineEdit[index]->setText(folder);
}

QString HDROptionsWindow::getPath(int index) const
{
    // An out-of-range index gives the process's working folder.
    if (index < 0 || index >= 5)
        return QDir::currentPath();
    const QString path = m_pPathLineEdit[index]->text();
    // An empty name denotes the working folder, which exists: it stays empty.
    if (path.isEmpty())
        return path;
    // A name that is not an existing folder also falls back to the working folder. For example, a
    // path to a file or to a deleted folder gives QDir::currentPath().
    return QFileInfo(path).isDir() ? path : QDir::currentPath();
}

bool HDROptionsWindow::isMultithreadCompression() const
{
    return m_pMultithreadCompressionCheckBox && m_pMultithreadCompressionCheckBox->isChecked();
}

// Maps the undo combo's item index to a step count: index 0 gives 1, index 4 gives 50, and index 5
// gives 134217727. Any other index, including -1, gives 1.
int HDROptionsWindow::undoAmountForIndex(int index)
{
    switch (index) {
    case 0: return 1;
    case 1: return 5;
    case 2: return 10;
    case 3: return 20;
    case 4: return 50;
    case 5: return 134217727;
    default: return 1;
    }
}

int HDROptionsWindow::getUndoAmount() const
{
    // Passes -1 when the combo does not exist yet, so the result is 1.
    return undoAmountForIndex(m_pUndoAmountComboBox ? m_pUndoAmountComboBox->currentIndex() : -1);
}

double HDROptionsWindow::getUndoSafetyMem() const
{
    // Returns 0 before the spin box exists. Otherwise it returns the value shown in GB.
    return m_pUndoSafetyMemSpinBox ? m_pUndoSafetyMemSpinBox->value() : 0.0;
}

bool HDROptionsWindow::alwaysShowSafetyQueries() const
{
    // Returns false until the checkbox exists.
    return m_pAutoSafeBoxCheckBox && m_pAutoSafeBoxCheckBox->isChecked();
}

// ---- Luminance weights: any thread applies what the GUI thread took from the sliders ----

void HDROptionsWindow::setLuminanceSliders(int r, int g, int b)
{
    // All three values are set before the weights are taken, so the weights never mix old and new
    // slider values.
    m_pLuminanceRSlider->setValueSilent(r);
    m_pLuminanceGSlider->setValueSilent(g);
    m_pLuminanceBSlider->setValueSilent(b);
    takeLuminanceWeights();
}

// Normalizes the three slider values so that they sum to 1. For example, 30, 59 and 11 sum to 100
// and give weights 0.30, 0.59 and 0.11.
void HDROptionsWindow::takeLuminanceWeights()
{
    const float r = float(m_pLuminanceRSlider->value());
    const float g = float(m_pLuminanceGSlider->value());
    const float b = float(m_pLuminanceBSlider->value());
    const float sum = r + g + b;
    // All three at zero carry no weighting: fall back to equal parts.
    const float w[3] = {sum <= 0.0f ? 0.3333f : r / sum, sum <= 0.0f ? 0.3334f : g / sum,
                        sum <= 0.0f ? 0.3333f : b / sum};
    // Each weight is a separate atomic, so any thread can read it while the GUI thread writes.
    for (int i = 0; i < 3; ++i)
        m_fLuminanceWeights[i].store(w[i], std::memory_order_relaxed);
}

void HDROptionsWindow::applyLuminanceWeights()
{
    // Reads only the atomics, not the sliders, so this can run off the GUI thread.
    MP_UI_SetLuminanceWeights(m_fLuminanceWeights[0].load(std::memory_order_relaxed),
                              m_fLuminanceWeights[1].load(std::memory_order_relaxed),
                              m_fLuminanceWeights[2].load(std::memory_order_relaxed));
}
