/*
 * Keeps one answer script behind a shared pointer and installs a modal handler that takes answers
 * from its front; each dialog uses at most one answer, and a dialog the script cannot answer is
 * reported and rejected.
 */
#include "gui/ModalAnswers.h"

#include "gui/Modal.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include <memory>

namespace GUI {

namespace {
struct SScript {
    QStringList answers;
    UnansweredHandler onUnanswered;
};
std::shared_ptr<SScript> g_pScript;

QString dialogText(QDialog &dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(&dialog))
        return box->text();
    if (auto *files = qobject_cast<QFileDialog *>(&dialog))
        return files->directory().absolutePath();
    return QString();
}

void answer(SScript &script, QDialog &dialog)
{
    if (script.answers.isEmpty()) {
        if (script.onUnanswered)
            script.onUnanswered(dialog.windowTitle(), dialogText(dialog));
        dialog.reject();
        return;
    }
    const QString reply = script.answers.takeFirst();
    if (reply == QLatin1String("accept")) {
        dialog.accept();
        return;
    }
    // 'reject' and 'cancel' work for any dialog type, not only file dialogs.
    if (reply == QLatin1String("reject") || reply == QLatin1String("cancel")) {
        dialog.reject();
        return;
    }
    if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
        files->selectFile(reply);
        static_cast<QDialog *>(files)->done(QDialog::Accepted);  // as it stands, no overwrite question
        return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
        const QList<QAbstractButton *> buttons = box->buttons();
        bool isIndex = false;
        // A number picks a button by its position in buttons() first; otherwise the first button
        // whose text matches with '&' mnemonics removed, so 'Yes' matches '&Yes'.
        const int index = reply.toInt(&isIndex);
        QAbstractButton *chosen = nullptr;
        if (isIndex && index >= 0 && index < buttons.size())
            chosen = buttons.at(index);
        for (QAbstractButton *button : buttons)
            if (!chosen && button->text().remove(QLatin1Char('&')) == QString(reply).remove(QLatin1Char('&')))
                chosen = button;
        if (chosen) {
            chosen->click();
            return;
        }
    }
    // Reached when the dialog is no file dialog and no button matched; the answer is consumed
    // anyway.
    if (script.onUnanswered)
        script.onUnanswered(dialog.windowTitle(), QStringLiteral("unusable answer \"") + reply +
                                                      QStringLiteral("\" for: ") + dialogText(dialog));
    dialog.reject();
}
} // namespace

void SetModalAnswers(const QStringList &answers, UnansweredHandler onUnanswered)
{
    g_pScript = std::make_shared<SScript>(SScript{answers, std::move(onUnanswered)});
    // The handler holds its own copy of the pointer, so the script lives as long as the handler
    // even after g_pScript is reset.
    std::shared_ptr<SScript> script = g_pScript;
    SetModalHandler([script](QDialog &dialog) { answer(*script, dialog); });
}

int PendingModalAnswers() { return g_pScript ? int(g_pScript->answers.size()) : 0; }

void ClearModalAnswers()
{
    g_pScript.reset();
    SetModalHandler(nullptr);
}

QStringList ParseModalAnswers(const QString &text)
{
    // Example: ' accept ; ;No' gives 'accept' and 'No'; blanks between separators are dropped.
    QStringList answers = text.split(QLatin1Char(';'));
    for (QString &a : answers)
        a = a.trimmed();
    answers.removeAll(QString());
    return answers;
}

} // namespace GUI
