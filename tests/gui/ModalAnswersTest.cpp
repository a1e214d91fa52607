/*
 * Checks that scripted answers settle modal dialogs run through GUI::ExecModal, one answer per
 * dialog in the order given. An answer can name a button by its shown text, give a verdict such as
 * "reject" or "cancel", or give the path a file dialog returns. A dialog that has no usable answer
 * is passed to the reporter given to SetModalAnswers as "title: text" and then rejected.
 * ParseModalAnswers turns the semicolon-separated text form into the same list.
 */
#include "gui/Modal.h"
#include "gui/ModalAnswers.h"
#include "tests/common/AnswerScript.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The buttons are relabelled, so a scripted answer has to match the shown text and not the
// standard button's own text; the clicked standard button is returned through the optional
// pointer.
int askYesNo(QMessageBox::StandardButton *clicked = nullptr)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Speichern?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    const int result = GUI::ExecModal(box);
    if (clicked)
        *clicked = box.standardButton(box.clickedButton());
    return result;
}

TEST(ModalAnswers, AnswersInOrderByTextIndexAndVerdict)
{
    // Three answers serve three dialogs in turn, and a pending count of zero at the end shows that
    // each answer was used.
    AnswerScript script({QStringLiteral("Nein"), QStringLiteral("Ja"), QStringLiteral("reject")});
    QMessageBox::StandardButton clicked = QMessageBox::NoButton;
    askYesNo(&clicked);
    EXPECT_EQ(clicked, QMessageBox::No);
    askYesNo(&clicked);
    EXPECT_EQ(clicked, QMessageBox::Yes);  // "&" of the shown text is ignored
    QDialog dialog;
    EXPECT_EQ(GUI::ExecModal(dialog), QDialog::Rejected);
    EXPECT_EQ(script.pending(), 0);
}

TEST(ModalAnswers, FileDialogTakesAPathOrCancel)
{
    QTemporaryDir dir;
    // The space and the umlaut in the file name check that the path reaches selectedFiles
    // unchanged.
    const QString path = dir.filePath(QStringLiteral("Bild ä.tif"));
    AnswerScript script({path, QStringLiteral("cancel")});
    for (int round = 0; round < 2; ++round) {
        QFileDialog dialog(nullptr, QStringLiteral("Speichern"), dir.path());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const int result = GUI::ExecModal(dialog);
        if (round == 0) {
            EXPECT_EQ(result, QDialog::Accepted);
            ASSERT_FALSE(dialog.selectedFiles().isEmpty());
            EXPECT_EQ(dialog.selectedFiles().constFirst(), path);
        } else {
            EXPECT_EQ(result, QDialog::Rejected);
        }
    }
}

TEST(ModalAnswers, DialogWithoutAnswerIsReportedAndRejected)
{
    QStringList reported;
    GUI::SetModalAnswers({QStringLiteral("Vielleicht")}, [&](const QString &title, const QString &text) {
        reported << title + QStringLiteral(": ") + text;
    });
    // "Vielleicht" matches no button, so this first box is reported with that answer in its text
    // and is rejected.
    askYesNo();  // an unusable answer
    askYesNo();  // no answer left
    GUI::ClearModalAnswers();
    ASSERT_EQ(reported.size(), 2);
    EXPECT_TRUE(reported.at(0).contains(QStringLiteral("Vielleicht")));
    EXPECT_EQ(reported.at(1), QStringLiteral("Frage: Speichern?"));
}

TEST(ModalAnswers, TextFormSplitsOnSemicolons)
{
    // Each piece is trimmed, the empty piece between ";;" is dropped and the inner space of the
    // path stays.
    EXPECT_EQ(GUI::ParseModalAnswers(QStringLiteral("Ja; /tmp/a b.tif ;;cancel")),
              (QStringList{QStringLiteral("Ja"), QStringLiteral("/tmp/a b.tif"), QStringLiteral("cancel")}));
    EXPECT_TRUE(GUI::ParseModalAnswers(QString()).isEmpty());
}

} // namespace
