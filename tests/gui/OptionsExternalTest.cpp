// The options dialog's external programs and the export naming rules.
#include "tests/gui/OptionsTestSupport.h"

#include "gui/ComboBox.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/OptionsBuild.h"
#include "tests/common/AnswerScript.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

using OptionsBuild::text;

// Each test gets its own temporary folder. file() writes a one-line shell script there with the
// given permissions, script() makes it owner-executable, and expectSelected checks that the index
// and exactly that one of the twelve boxes agree.
class OptionsExternal : public OptionsDialogTest {
protected:
    void SetUp() override
    {
        OptionsDialogTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
    }
    QString file(const char *name, QFileDevice::Permissions permissions)
    {
        const QString path = tmp.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(permissions);
        return path;
    }
    QString script() { return file("editor.sh", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    void expectSelected(int index)
    {
        EXPECT_EQ(window->m_iExternalIndex, index);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(window->m_pExternalCheckBox[i]->isChecked(), i == index) << "box " << i;
    }
    QTemporaryDir tmp;
};

TEST_F(OptionsExternal, ExactlyOneEntryStaysSelected)
{
    struct SStep {
        int index;     // setExternalEditorIndex, or -100 for a click on box `click`
        int click;
        int selected;
    };
    // Index 11 selects 11, while 12 and -1 are out of range and leave it. A click on box 7 selects
    // 7, setting index 5 selects 5, and a click on the already selected box 5 falls back to box 0.
    for (const SStep &s : {SStep{11, 0, 11}, SStep{12, 0, 11}, SStep{-1, 0, 11}, SStep{-100, 7, 7},
                           SStep{5, 0, 5}, SStep{-100, 5, 0}}) {
        if (s.index == -100)
            window->m_pExternalCheckBox[s.click]->click();
        else
            window->setExternalEditorIndex(s.index);
        expectSelected(s.selected);
    }
    // A call without a sending box counts as box 0.
    window->setExternalEditorIndex(3);
    window->selectExternalCheckboxClicked();
    expectSelected(0);
}

// An entry's path counts as a program only if it is an existing executable file: a plain file, a
// missing path, a folder and an empty text all give an empty result.
TEST_F(OptionsExternal, OnlyExistingExecutableFilesArePrograms)
{
    const QString program = script();
    const QString plain = file("plain.sh", QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("folder")));
    struct SCase {
        QString path;
        bool isProgram;
    };
    for (const SCase &c : {SCase{program, true}, SCase{plain, false}, SCase{tmp.filePath(QStringLiteral("gone")), false},
                           SCase{tmp.filePath(QStringLiteral("folder")), false}, SCase{QString(), false}}) {
        window->m_pExternalPathLineEdit[6]->setText(c.path);
        EXPECT_EQ(window->getExternalProgramPath(6), c.isProgram ? c.path : QString()) << c.path.toStdString();
    }
    window->m_pExternalPathLineEdit[6]->setText(program);
    // Indexes outside 0 to 11 give an empty path even when field 6 holds a program.
    EXPECT_EQ(window->getExternalProgramPath(12), QString());
    EXPECT_EQ(window->getExternalProgramPath(-1), QString());
    window->setExternalEditorIndex(6);
    EXPECT_EQ(window->getSelectedExternalProgram(), program);
    window->setExternalEditorIndex(2);
    // Entry 2 holds no program, so selecting it gives an empty path.
    EXPECT_EQ(window->getSelectedExternalProgram(), QString());
}

// The program's own path and a symbolic link to it are both cleared with a single warning, while
// another script and a path that only begins with the program's path are kept.
TEST_F(OptionsExternal, ThisProgramItselfIsClearedWithOneWarning)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString link = tmp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(self, link));
    const QString other = script();
    const QString longer = self + QStringLiteral("-other");
    window->m_pExternalPathLineEdit[7]->setText(other);
    window->m_pExternalPathLineEdit[9]->setText(longer);

    QStringList warnings;
    GUI::SetModalHandler([&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        ASSERT_NE(box, nullptr);
        warnings << box->text();
        box->buttons().first()->click();
    });
    {
        // Both fields change before the check runs, as after reading the file.
        QSignalBlocker block(window->m_pExternalPathLineEdit[0]);
        window->m_pExternalPathLineEdit[0]->setText(self);
    }
    // The signal for field 0 was blocked, yet field 0 is cleared too: the check that field 4's
    // change starts covers the other fields as well.
    window->m_pExternalPathLineEdit[4]->setText(link);
    GUI::SetModalHandler(nullptr);

    EXPECT_EQ(warnings, QStringList{text("Unzulässiger Export exe Pfad gefunden")});
    EXPECT_EQ(window->m_pExternalPathLineEdit[0]->text(), QString());
    EXPECT_EQ(window->m_pExternalPathLineEdit[4]->text(), QString());
    EXPECT_EQ(window->m_pExternalPathLineEdit[7]->text(), other);
    EXPECT_EQ(window->m_pExternalPathLineEdit[9]->text(), longer);
}

TEST_F(OptionsExternal, ExportNamesAreCleanedAndPreviewed)
{
    struct SClean {
        QString typed, kept;
    };
    // Non-ASCII letters, '/', '\' and '.' become '_'; ASCII letters, digits, "-+()_ #" and spaces
    // are kept, in both prefix and suffix.
    for (const SClean &c : {SClean{QStringLiteral("Ä/b/Ä"), QStringLiteral("__b__")},
                            SClean{QStringLiteral("Az09-+()_ #"), QStringLiteral("Az09-+()_ #")},
                            SClean{QStringLiteral("a\\b.c"), QStringLiteral("a_b_c")}}) {
        window->m_pExportPrefixLineEdit->setText(c.typed);
        EXPECT_EQ(window->m_pExportPrefixLineEdit->text(), c.kept);
        window->m_pExportSuffixLineEdit->setText(c.typed);
        EXPECT_EQ(window->m_pExportSuffixLineEdit->text(), c.kept);
    }

    struct SName {
        const char *prefix, *suffix;
        int format;
        QString shown;
    };
    const QString name = text("Dateiname");
    // An underscore joins the prefix or suffix to the name only where that part is not empty;
    // format indexes 0, 1 and 2 show .tif, .jpg and .tiff.
    for (const SName &n : {SName{"A", "", 1, "-> <b>A_" + name + ".jpg</b>"},
                           SName{"", "x", 2, "-> <b>" + name + "_x.tiff</b>"},
                           SName{"p", "s", 0, "-> <b>p_" + name + "_s.tif</b>"}}) {
        window->m_pExportPrefixLineEdit->setText(QLatin1String(n.prefix));
        window->m_pExportSuffixLineEdit->setText(QLatin1String(n.suffix));
        window->m_pSaveFormatComboBox->setCurrentIndex(n.format);
        EXPECT_EQ(window->m_pExportNameLabel->text(), n.shown);
    }

    window->m_pExportPrefixLineEdit->setText(QStringLiteral("Kept"));
    ASSERT_TRUE(window->m_pUseOriginalPathCheckBox->isChecked());
    // Turning on the original path hides the prefix, the suffix and the preview, yet the next
    // apply still writes the hidden prefix to the settings.
    window->m_pUseOriginalPathCheckBox->click();
    for (QWidget *w : {static_cast<QWidget *>(window->m_pExportPrefixLabel),
                       static_cast<QWidget *>(window->m_pExportPrefixLineEdit),
                       static_cast<QWidget *>(window->m_pExportSuffixLabel),
                       static_cast<QWidget *>(window->m_pExportSuffixLineEdit),
                       static_cast<QWidget *>(window->m_pExportNameLabel)})
        EXPECT_TRUE(w->isHidden());
    window->applyClicked();
    EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value("external/exportprefix").toString(),
              QStringLiteral("Kept"));
    window->m_pUseOriginalPathCheckBox->click();
    EXPECT_FALSE(window->m_pExportPrefixLineEdit->isHidden());
}

TEST_F(OptionsExternal, RenamingTakesAnyTextAndIsWrittenAtTheNextApply)
{
    // Button index 4 is stored under "editorname5", one above the index.
    const auto stored = [this] {
        return QSettings(iniPath(), QSettings::IniFormat).value("external/editorname5").toString();
    };
    ASSERT_EQ(stored(), QStringLiteral("---"));
    struct SCase {
        bool accept;
        QString box;
    };
    // A cancelled rename keeps "---", while an accepted rename takes even an empty text; in both
    // cases the dialog showed the stored name as its starting text.
    for (const SCase &c : {SCase{false, QStringLiteral("---")}, SCase{true, QString()}}) {
        QString asked;
        GUI::SetModalHandler([&](QDialog &dialog) {
            auto *input = qobject_cast<QInputDialog *>(&dialog);
            ASSERT_NE(input, nullptr);
            asked = input->windowTitle() + "|" + input->labelText().trimmed() + "|" + input->textValue();
            input->setTextValue(QString());
            input->done(c.accept ? 1 : 0);
        });
        window->m_pExternalRenameButton[4]->click();
        GUI::SetModalHandler(nullptr);
        EXPECT_EQ(asked.toStdString(),
                  (text("Exportfeld umbenennen") + "|" + text("Vergeben Sie einen Namen:") + "|---").toStdString());
        EXPECT_EQ(window->m_pExternalCheckBox[4]->text(), c.box);
        EXPECT_EQ(stored(), QStringLiteral("---")) << "nothing is written before the apply";
    }
    // The empty name reaches the settings file only with this apply.
    window->applyClicked();
    EXPECT_EQ(stored(), QString());
}

TEST_F(OptionsExternal, TheProgramDialogSetsTheEntrysPath)
{
    const QString program = script();
    {
        AnswerScript answers({program});
        // The select button of entry 2 opens the file dialog, and the scripted path ends up in
        // that entry's field.
        window->m_pExternalSelectButton[2]->click();
        EXPECT_EQ(answers.pending(), 0);
    }
    EXPECT_EQ(window->m_pExternalPathLineEdit[2]->text(), program);
    {
        // Called directly, the dialog serves the selected entry; a cancel changes nothing.
        AnswerScript answers({program, QStringLiteral("cancel")});
        window->setExternalEditorIndex(8);
        window->selectExternalClicked();
        window->selectExternalClicked();
    }
    EXPECT_EQ(window->m_pExternalPathLineEdit[8]->text(), program);
    EXPECT_EQ(window->getSelectedExternalProgram(), program);
}

} // namespace
