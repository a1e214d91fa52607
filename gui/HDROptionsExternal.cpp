// The options dialog's external programs (selection, names, executables) and the export naming
// rules of the change tracking.
#include "gui/ShellServices.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRInfoDialog.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/OptionsBuild.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using OptionsBuild::text;

namespace {
// Every character outside the allowed set becomes "_", with all its other occurrences.
QString cleanExportName(const QString &name)
{
    // The allowed characters are ASCII letters, digits, space and - + ( ) _ #.
    static const QString kAllowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    // The loop reads the original while replacing in the copy, so each bad character is replaced
    // everywhere. For example, "a/b.c" becomes "a_b_c".
    QString cleaned = name;
    for (const QChar c : name)
        if (!kAllowed.contains(c))
            cleaned.replace(c, QLatin1Char('_'));
    return cleaned;
}
} // namespace

void HDROptionsWindow::setExternalEditorIndex(int index)
{
    // The unsigned cast turns negative indices into large values, so one comparison rejects
    // anything below 0 or above 11.
    if (unsigned(index) >= 12u)
        return;
    // Afterwards exactly the chosen checkbox is checked.
    for (int i = 0; i < 12; ++i)
        m_pExternalCheckBox[i]->setChecked(i == index);
    m_iExternalIndex = index;
}

QString HDROptionsWindow::getExternalProgramPath(int index) const
{
    if (unsigned(index) >= 12u)
        return QString();
    // The path is returned only when it names an existing, executable regular file. Otherwise the
    // result is an empty string.
    const QString path = m_pExternalPathLineEdit[index]->text();
    const QFileInfo program(path);
    return !path.isEmpty() && program.isFile() && program.isExecutable() ? path : QString();
}

QString HDROptionsWindow::getSelectedExternalProgram() const { return getExternalProgramPath(m_iExternalIndex); }

QString HDROptionsWindow::getExportPrefix() const
{
    // The null check matters because the line edits exist only after buildExternalPage.
    return m_pExportPrefixLineEdit ? m_pExportPrefixLineEdit->text() : QString();
}

QString HDROptionsWindow::getExportSuffix() const
{
    return m_pExportSuffixLineEdit ? m_pExportSuffixLineEdit->text() : QString();
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    // If no checkbox matches the sender, the index falls back to 0.
    int index = 0;
    for (int i = 0; i < 12; ++i)
        if (sender() == m_pExternalCheckBox[i])
            index = i;
    m_iExternalIndex = index;
    for (int i = 0; i < 12; ++i)
        if (i != index)
            m_pExternalCheckBox[i]->setChecked(false);
    // If the click unchecked the chosen box, the first entry becomes selected again, so unchecking
    // never leaves all entries unchecked.
    if (!m_pExternalCheckBox[index]->isChecked()) {
        m_pExternalCheckBox[0]->setChecked(true);
        m_iExternalIndex = 0;
    }
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    int index = -1;
    for (int i = 0; i < 12; ++i)
        if (sender() == m_pExternalRenameButton[i])
            index = i;
    if (index < 0)
        return;
    // The dialog starts with the entry's current label text.
    HDRInputDialog dialog(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                          m_pExternalCheckBox[index]->text(), tr("OK"), tr("Abbrechen"));
    // Screens 3840 pixels wide or more get larger minimum sizes for buttons and the input field.
    dialog.setStyleSheet(MP_UI_GetScreenWidth() < 3840
                             ? QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};")
                             : QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"));
    // A result of 1 is QDialog::Accepted.
    if (GUI::ExecModal(dialog) != 1)
        return;
    // Only the stored name changes here. updateExternalControls copies it to the checkbox label.
    m_strExternalName[index] = dialog.textValue();
    anythingChanged();
}

void HDROptionsWindow::selectExternalClicked()
{
    // The row of the clicked button is used. When the sender is not one of those buttons, the
    // checked row is used instead.
    int index = -1;
    for (int i = 0; i < 12; ++i)
        if (sender() == m_pExternalSelectButton[i])
            index = i;
    for (int i = 0; i < 12 && index < 0; ++i)
        if (m_pExternalCheckBox[i]->isChecked())
            index = i;
    if (index < 0)
        return;
    // Any executable is a program here: an extension filter would hide them all.
    QFileDialog dialog(this, tr("Programm auswählen"), m_pExternalPathLineEdit[index]->text());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Programme") + QStringLiteral(" (*)"));
    if (GUI::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Only the first selected file counts. It is shown with the platform's path separators.
    const QString program = dialog.selectedFiles().constFirst();
    if (!program.isEmpty())
        m_pExternalPathLineEdit[index]->setText(QDir::toNativeSeparators(program));
}

void HDROptionsWindow::updateExternalControls()
{
    // Controls built earlier may report changes before the export page exists.
    if (!m_pExportNameLabel || !m_pExternalCheckBox[11])
        return;
    // The prefix, the suffix and the name preview are shown only while the original-path option is
    // checked.
    const bool shown = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_pExportPrefixLabel), static_cast<QWidget *>(m_pExportPrefixLineEdit),
                       static_cast<QWidget *>(m_pExportSuffixLabel), static_cast<QWidget *>(m_pExportSuffixLineEdit),
                       static_cast<QWidget *>(m_pExportNameLabel)})
        w->setVisible(shown);

    // Writing back re-enters the change tracking through textChanged.
    for (GUI::CLineEdit *edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit}) {
        const QString cleaned = cleanExportName(edit->text());
        if (cleaned != edit->text())
            edit->setText(cleaned);
    }

    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    // For example, prefix "Export", an empty suffix and format 2 give "-> <b>Export_" +
    // tr("Dateiname") + ".tiff</b>".
    QString name = QStringLiteral("-> <b>");
    if (!prefix.isEmpty())
        name += prefix + QLatin1Char('_');
    name += tr("Dateiname");
    if (!suffix.isEmpty())
        name += QLatin1Char('_') + suffix;
    // The order matches the format combo box items in buildExternalPage.
    static const char *const kExtensions[3] = {".tif", ".jpg", ".tiff"};
    const int format = m_pSaveFormatComboBox->currentIndex();
    // An empty combo box reports -1, and then no extension is appended.
    if (format >= 0 && format < 3)
        name += QLatin1String(kExtensions[format]);
    name += QStringLiteral("</b>");
    m_pExportNameLabel->setText(name);

    for (int i = 0; i < 12; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);

    // clear() below emits textChanged, which re-enters through the change tracking. This flag
    // stops that nested call from checking again and warning twice.
    if (m_bClearingOwnProgram)
        return;
    // Handing a result to this program itself would start it again: compare by the file itself,
    // so links to it count too.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    QList<GUI::CLineEdit *> own;
    for (GUI::CLineEdit *edit : m_pExternalPathLineEdit) {
        const QString path = edit->text();
        if (!path.isEmpty() && !self.isEmpty() && QFileInfo(path).canonicalFilePath() == self)
            own << edit;
    }
    if (own.isEmpty())
        return;
    m_bClearingOwnProgram = true;
    for (GUI::CLineEdit *edit : own)
        edit->clear();
    m_bClearingOwnProgram = false;
    // One warning covers all cleared entries.
    OptionsBuild::warn(this, QT_TR_NOOP("Unzulässiger Export exe Pfad gefunden"));
}
