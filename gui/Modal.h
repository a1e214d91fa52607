#pragma once
// The one place where windows ask the user: every modal box runs through ExecModal, so tests can
// answer in place of a person.

#include <QtCore/QString>
#include <functional>

class QDialog;

namespace GUI {

// Plain diagnostic line on standard output.
void Log(const QString &line);

// Runs the dialog modally and returns its result code.
int ExecModal(QDialog &dialog);

// With a handler set, ExecModal shows the dialog, calls the handler (which clicks, closes or
// rejects it) and returns the dialog's result; a dialog the handler leaves open counts as rejected.
using ModalHandler = std::function<void(QDialog &)>;
void SetModalHandler(ModalHandler handler);
// The handler set now (empty when dialogs run for a person).
ModalHandler CurrentModalHandler();

} // namespace GUI
