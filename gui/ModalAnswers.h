#pragma once
// A scripted user for boxes and dialogs: answers in order, through GUI::SetModalHandler. Each
// answer is "accept", "reject", a button's shown text or its index (message boxes), a path or
// "cancel" (file dialogs). A dialog without an answer is reported with its title and text, then
// rejected, so nothing waits for a person.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace GUI {

// Called for each dialog that found no answer (title, text).
using UnansweredHandler = std::function<void(const QString &title, const QString &text)>;

// Installs the script (replacing any handler); an empty list still catches every dialog.
void SetModalAnswers(const QStringList &answers, UnansweredHandler onUnanswered);
// Answers the script has not used yet.
int PendingModalAnswers();
// Removes the script and the handler.
void ClearModalAnswers();

// The script's text form: answers separated by ";" (TAVREL_TEST_ANSWERS).
QStringList ParseModalAnswers(const QString &text);

} // namespace GUI
