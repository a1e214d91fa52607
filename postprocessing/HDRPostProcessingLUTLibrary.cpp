// The LUT library and the LUT area's buttons that load, store, reset and create a LUT.
#include "engine/operators/colour/MP_LUT3D.h"
#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/LUTCubeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {

// Appended to library names and stripped, ignoring case, from combo captions.
const QString kCube = QStringLiteral(".cube");

} // namespace

// Ends in a slash, so callers append a file name directly.
QString HDRPostProcessingDockWidget::lutLibraryFolder()
{
    return QDir::homePath() + QStringLiteral("/KestrovaData/Lut/");
}

// Builds the combo layout the other methods rely on: index 0 is the adjustable entry, index 1 a
// separator, and library files start at index 2. Each file item shows the name without its
// extension and keeps the full file name as item data.
void HDRPostProcessingDockWidget::fillLUTComboBox()
{
    if (!m_pLUTComboBox)
        return;
    m_pLUTComboBox->clear();
    m_pLUTComboBox->addItem(tr("LUT einstellbar"));
    m_pLUTComboBox->insertSeparator(1);
    const QDir dir(lutLibraryFolder());
    // Name filters match regardless of case: "x.CUBE" is an entry too.
    QStringList files = dir.entryList({QStringLiteral("*.cube")}, QDir::Files, QDir::NoSort);
    // Plain character-code order: upper case before lower case.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    for (const QString &file : std::as_const(files)) {
        QString caption = file;
        // Removes every occurrence: "Warm.CUBE" shows as "Warm", "a.cube.cube" as "a".
        caption.remove(kCube, Qt::CaseInsensitive);
        m_pLUTComboBox->addItem(caption, file);
    }
}

// Empty for the adjustable entry, the separator or an index out of range; otherwise the folder
// plus the stored file name.
QString HDRPostProcessingDockWidget::lutLibraryFilePath(int index) const
{
    if (!m_pLUTComboBox || index < 2 || index >= m_pLUTComboBox->count())
        return QString();
    return lutLibraryFolder() + m_pLUTComboBox->itemData(index).toString();
}

void HDRPostProcessingDockWidget::selectLUTComboEntry(const QString &name)
{
    if (!m_pLUTComboBox)
        return;
    // Blocked so that choosing the entry does not reach lutComboBoxChanged and reload the file.
    // The loop does not stop at the first match, so with two equal captions the last one is
    // selected.
    const QSignalBlocker blocker(m_pLUTComboBox);
    for (int i = 0; i < m_pLUTComboBox->count(); ++i)
        if (m_pLUTComboBox->itemText(i) == name)
            m_pLUTComboBox->setCurrentIndex(i);
}

// An empty result means the name is usable. The last check compares cleaned paths, which drops the
// folder's trailing slash: "Warm" gives a file in the Lut folder whose absolutePath equals the
// cleaned folder.
QString HDRPostProcessingDockWidget::lutLibraryNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("The name is empty.");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("The name must not begin with a dot.");
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return QStringLiteral("The name must not contain \"/\", \"\\\" or control characters.");
    const QString folder = QDir::cleanPath(lutLibraryFolder());
    const QString file = QDir::cleanPath(lutLibraryFolder() + name + kCube);
    if (QFileInfo(file).absolutePath() != folder)
        return QStringLiteral("The name leads out of the LUT library.");
    return QString();
}

// Shared ending after the source table changes: refresh the area, request an update and rebuild
// the previews.
void HDRPostProcessingDockWidget::lutClosingSteps()
{
    updateLUTArea();
    requestUpdate(true, true);
    IShellServices *shell = g_pShellServices;
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->updatePreviews();
}

// With a size of 0 or 1, m_fAdjustedLUT is left as it was. Otherwise it is recomputed from
// m_fSourceLUT and every slider value; both writers call this first because they save the adjusted
// table.
void HDRPostProcessingDockWidget::deriveAdjustedLUT()
{
    if (m_iLUTSize < 2)
        return;
    MP_calcLUTtoLUTCalc(m_iLUTSize, m_fSourceLUT, m_fAdjustedLUT, getLUTIntensity(), getLUTBrightness(),
                        getLUTContrast(), getLUTSaturation(), getLUTBalanceShadows(), getLUTBalanceLights(),
                        getLUTBalanceRed(), getLUTBalanceGreen(), getLUTBalanceBlue(), getLUTProtectLights(),
                        getLUTProtectShadows(), getLUTProtectSaturation(), getLUTProtectSkin(), getLUTProtectSky());
}

void HDRPostProcessingDockWidget::lutComboBoxChanged(int index)
{
    // Index 0 is the adjustable entry and 1 the separator; neither loads a file.
    if (index <= 1)
        return;
    IShellServices *shell = g_pShellServices;
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->stopPreviewCreation();
    const QString path = lutLibraryFilePath(index);
    clearLUT();
    // The read result is not checked here, so a failed read leaves the cleared table.
    readLUTFile(path, m_fSourceLUT, false);
    lutClosingSteps();
}

void HDRPostProcessingDockWidget::lutAddDatabaseButtonClicked()
{
    if (IShellServices *shell = g_pShellServices)
        shell->addUsageEvent(QStringLiteral("1111_LUTAddDatabase"));
    // Creates the library folder if it is absent; an existing folder is left as it is.
    QDir().mkdir(lutLibraryFolder());
    // Computed before the dialog opens, so the saved table reflects the sliders at that moment.
    deriveAdjustedLUT();
    // The name field starts with the current title.
    HDRInputDialog dialog(this, tr("LUT Add Database Dialog"), tr("LUT Enter Name:"), m_sLUTTitle, tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(GUI::InputTextStyleSheet());
    if (GUI::ExecModal(dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.textValue();
    const QString problem = lutLibraryNameProblem(name);
    if (!problem.isEmpty()) {
        GUI::Information(this, tr("LUT Add Database Dialog"), problem, QStringLiteral("Ok"), true, false);
        return;
    }
    if (!writeLUTFile(lutLibraryFolder() + name + kCube, m_fAdjustedLUT)) {
        GUI::Information(this, tr("LUT Add Database Dialog"),
                         QStringLiteral("The LUT could not be written to %1.").arg(lutLibraryFolder() + name + kCube),
                         QStringLiteral("Ok"), true, false);
        return;
    }
    // Refilled so the new file appears, then selected without reloading it.
    fillLUTComboBox();
    selectLUTComboEntry(name);
    updateLUTArea();
}

void HDRPostProcessingDockWidget::lutDelDatabaseButtonClicked()
{
    // Nothing is deleted while the adjustable entry is current; lutLibraryFilePath also gives an
    // empty path for the separator.
    if (!m_pLUTComboBox || m_pLUTComboBox->currentIndex() <= 0)
        return;
    if (!GUI::SecurityQuery(this, tr("LUT Preset löschen"), tr("LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    if (IShellServices *shell = g_pShellServices)
        shell->addUsageEvent(QStringLiteral("1112_LUTRemoveDatabase"));
    const QString path = lutLibraryFilePath(m_pLUTComboBox->currentIndex());
    if (!path.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    fillLUTComboBox();
    updateLUTArea();
}

void HDRPostProcessingDockWidget::lutCreateNewButtonClicked()
{
    // Asks only when a LUT exists, that is when m_iLUTSize is above 0.
    if (m_iLUTSize > 0 &&
        !GUI::SecurityQuery(this, tr("LUT neu erstellen"),
                            tr("Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    if (IShellServices *shell = g_pShellServices)
        shell->addUsageEvent(QStringLiteral("1103_LUTfromEmpty"));
    clearLUT();
    // Fills an identity table of 32³ entries, red varying fastest and blue slowest. Dividing by 31
    // (N - 1) maps 0..31 to 0..1, so entry 31 holds (1, 0, 0). m_fSourceLUT must hold 32 × 32 × 32
    // × 3 = 98304 floats.
    const int N = 32;
    m_iLUTSize = N;
    m_sLUTTitle = tr("LUT Name create new");
    float *e = m_fSourceLUT;
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                *e++ = float(r) / 31.0f;
                *e++ = float(g) / 31.0f;
                *e++ = float(b) / 31.0f;
            }
    lutClosingSteps();
}

void HDRPostProcessingDockWidget::lutResetButtonClicked()
{
    if (IShellServices *shell = g_pShellServices)
        shell->addUsageEvent(QStringLiteral("1104_LUTReset"));
    clearLUT();
    if (m_pLUTComboBox) {
        // Blocked so that index 0 does not go through lutComboBoxChanged.
        const QSignalBlocker blocker(m_pLUTComboBox);
        m_pLUTComboBox->setCurrentIndex(0);
    }
    IShellServices *shell = g_pShellServices;
    // Unlike lutClosingSteps, this path does not call updateLUTArea.
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->stopPreviewCreation();
    requestUpdate(true, true);
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->updatePreviews();
}

void HDRPostProcessingDockWidget::lutLoadFromFileButtonClicked()
{
    IShellServices *shell = g_pShellServices;
    if (shell)
        shell->addUsageEvent(QStringLiteral("1102_LUTfromFile"));
    // The start folder is the presets path if set, else the last dialog path, else the user
    // folder. The last path is remembered only when no presets path is set.
    const QString presets = g_pOptionsWindow ? g_pOptionsWindow->getPresetsPath() : QString();
    QString start = shell ? shell->loadLastSaveFormatValue(QStringLiteral("lastDialogPath")) : QString();
    if (!presets.isEmpty())
        start = presets;
    if (start.isEmpty() && shell)
        start = shell->getUserFolder();
    QFileDialog dialog(this, tr("LUT-Datei einladen"), start, tr("LUT-Datei") + QStringLiteral(" (*.cube)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    QString path;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
    if (!path.isEmpty() && presets.isEmpty() && shell)
        shell->saveLastSaveFormatValue(path, QStringLiteral("lastDialogPath"), true);
    if (path.isEmpty())
        return;
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->stopPreviewCreation();
    clearLUT();
    // The combo box returns to the adjustable entry only when the file was read.
    if (readLUTFile(path, m_fSourceLUT, true) && m_pLUTComboBox)
        m_pLUTComboBox->setCurrentIndex(0);
    lutClosingSteps();
}

void HDRPostProcessingDockWidget::lutSaveButtonClicked()
{
    IShellServices *shell = g_pShellServices;
    if (shell)
        shell->addUsageEvent(QStringLiteral("1105_LUTSaveToFile"));
    QString start = shell ? shell->loadLastSaveFormatValue(QStringLiteral("lastDialogPath")) : QString();
    if (g_pOptionsWindow && !g_pOptionsWindow->getResultsPath().isEmpty())
        start = g_pOptionsWindow->getPresetsPath();
    // The proposal is the folder, a slash and the title, or a default name when there is no title.
    const QString proposal =
        start + QStringLiteral("/") + (m_sLUTTitle.isEmpty() ? tr("My LUT style") : m_sLUTTitle);
    const QString path = GUI::GetSaveFileName(this, tr("LUT speichern"), proposal, QStringLiteral(".cube (*.cube)"),
                                              QStringLiteral(".cube (*.cube)"), QString());
    if (path.isEmpty())
        return;
    // The adjusted table is written, as for the library.
    deriveAdjustedLUT();
    if (!writeLUTFile(path, m_fAdjustedLUT))
        GUI::Information(this, tr("LUT speichern"), QStringLiteral("The LUT could not be written to %1.").arg(path),
                         QStringLiteral("Ok"), true, false);
}
