/*
 * Routes modal dialogs either to exec or to an installed handler, and writes log lines straight to
 * stdout.
 */
#include "gui/Modal.h"

#include <QtWidgets/QDialog>
#include <cstdio>

namespace GUI {

namespace {
ModalHandler &handlerSlot()
{
    static ModalHandler handler;
    return handler;
}
} // namespace

void Log(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    // Flushed per line, so lines keep their order with other output to descriptor 1, including a
    // redirected log.
    std::fflush(stdout);
}

int ExecModal(QDialog &dialog)
{
    ModalHandler &handler = handlerSlot();
    if (!handler)
        return dialog.exec();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    handler(dialog);
    if (dialog.isVisible())
        dialog.done(QDialog::Rejected);
    return dialog.result();
}

void SetModalHandler(ModalHandler handler)
{
    handlerSlot() = std::move(handler);
}

ModalHandler CurrentModalHandler() { return handlerSlot(); }

} // namespace GUI
