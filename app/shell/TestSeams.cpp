/*
 * Lets process tests drive the real program through environment variables. MP_InstallTestSeams
 * runs before the window exists and installs scripted dialog answers. It also wraps the progress
 * window's error hook, so an operation stopped by an error prints its log and continues. The
 * MP_Arm functions run once the main window exists and add timers owned by the application object.
 * The trigger timer and the quit timer share s_bTriggersPending, so quitting waits until the
 * listed menu entries have run. Without the variables each function returns at once, except
 * MP_OpenCLCheckTimeoutMs, which always gives 20000.
 */
#include "app/shell/TestSeams.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/ui/HDRProgressWindow.h"
#include "gui/Modal.h"
#include "gui/ModalAnswers.h"
#include "platform/WholeFile.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRMainWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QMetaObject>
#include <QtGui/QAction>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <cstdio>
#include <memory>

namespace {

// The hook installed before the wrapper; it is still called first, so the window shows its error
// state as usual.
void (*g_pShowErrorState)(HDRProgressWindow *) = nullptr;

// After an error the progress window waits for its continue button: its log goes to the output
// and the button is pressed, so nothing waits for a person.
void printAndContinue(HDRProgressWindow *window)
{
    if (g_pShowErrorState)
        g_pShowErrorState(window);
    if (!window)
        return;
    // Queued: the error notice and the last messages reach the log first.
    QMetaObject::invokeMethod(
        window,
        [window] {
            const QTextEdit *log = window->findChild<QTextEdit *>();
            // Joining the log lines with " | " keeps one error on one output line; without a text
            // edit the log part is empty.
            const QString text = log ? log->toPlainText().replace(QLatin1Char('\n'), QStringLiteral(" | ")) : QString();
            fprintf(stdout, "Progress window: %s: %s\n", window->windowTitle().toUtf8().constData(),
                    text.toUtf8().constData());
            fflush(stdout);
            // Pressing continue on the active thread releases the operation waiting on the error;
            // with no active thread only the log is printed.
            if (HDRProgressThread *thread = HDRProgressThread::active())
                thread->continueClicked();
        },
        Qt::QueuedConnection);
}

// Set while the menu entries of TAVREL_TEST_TRIGGER are still to run: the test quit waits.
bool s_bTriggersPending = false;

// Searches depth-first through submenus and returns the first match. Ampersands are removed from
// the entry's text, so "&Open" matches "Open"; separators and submenu entries never match.
QAction *findMenuEntry(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *action : actions) {
        if (action->menu()) {
            if (QAction *found = findMenuEntry(action->menu()->actions(), text))
                return found;
        } else if (!action->isSeparator() && action->text().remove(QLatin1Char('&')) == text) {
            return action;
        }
    }
    return nullptr;
}
} // namespace

void MP_InstallTestSeams()
{
    // Without TAVREL_TEST_ANSWERS no seam is installed and the error hook stays as it was.
    if (!qEnvironmentVariableIsSet("TAVREL_TEST_ANSWERS"))
        return;
    GUI::SetModalAnswers(GUI::ParseModalAnswers(qEnvironmentVariable("TAVREL_TEST_ANSWERS")),
                         [](const QString &title, const QString &text) {
                             fprintf(stderr, "Unanswered dialog: %s: %s\n", title.toUtf8().constData(),
                                     text.toUtf8().constData());
                             fflush(stderr);
                         });
    // The current hooks are copied, the wrapper is put in the copy, and the changed copy goes to
    // HDRProgressThread::setWindowHooks.
    SProgressWindowHooks hooks = HDRProgressWindow::hooks();
    g_pShowErrorState = hooks.showErrorState;
    hooks.showErrorState = &printAndContinue;
    HDRProgressThread::setWindowHooks(hooks);
}

int MP_TestShowDelayMs(int normalMs)
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TAVREL_TEST_SHOW_MS", &ok);
    // A negative or unparsable value falls back to normalMs, e.g. "0" shows the window at once and
    // "-1" keeps HDRMain's 2500.
    return ok && ms >= 0 ? ms : normalMs;
}

int MP_OpenCLCheckTimeoutMs() { return 20000; }

namespace {
// Runs the exit action; its question whether to save the project is answered "Nein", every other
// dialog goes where it would have gone.
void exitAnsweringNo(QAction *exitAction)
{
    // The retry timer also fires inside a dialog of this close: one close at a time.
    static bool closing = false;
    if (closing)
        return;
    closing = true;
    const GUI::ModalHandler previous = GUI::CurrentModalHandler();
    // The handler is swapped only while trigger() runs and restored afterwards; a box without a
    // "Nein" button, or any other dialog, goes to the previous handler or to exec.
    GUI::SetModalHandler([previous](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        // The save question is recognised by its translated informative text alone.
        if (box && box->informativeText() ==
                       QCoreApplication::translate("HDRMainWindow", "Projekt nicht gespeichert. Speichern?")) {
            const QString no = QCoreApplication::translate("HDRMainWindow", "Nein");
            for (QAbstractButton *button : box->buttons())
                if (button->text() == no) {
                    button->click();
                    return;
                }
        }
        if (previous)
            previous(dialog);
        else
            dialog.exec();
    });
    exitAction->trigger();
    GUI::SetModalHandler(previous);
    closing = false;
}
} // namespace

void MP_ArmTestQuit(HDRMainWindow *window)
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TAVREL_TEST_QUIT_MS", &ok);
    // An unset, unparsable or negative value arms nothing.
    if (!ok || ms < 0)
        return;
    // QPointer turns null when the window is destroyed, and the retry timer then stops.
    QPointer<HDRMainWindow> target(window);
    auto *retry = new QTimer(QCoreApplication::instance());
    auto since = std::make_shared<QElapsedTimer>();
    QObject::connect(retry, &QTimer::timeout, retry, [target, retry, since] {
        if (!target) {
            retry->stop();
            return;
        }
        // While triggers are pending the 60-second limit keeps restarting, so slow menu actions do
        // not count toward it.
        if (s_bTriggersPending) {
            since->restart();
            return;
        }
        if (target->isVisible() && target->exitAct)
            exitAnsweringNo(target->exitAct);
        // The window counts as closed only when it is hidden after an explicit show; a window that
        // has not been shown yet keeps the timer retrying.
        if (target->isVisible() || !target->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            // Refused, or not shown yet: try again, but not forever.
            if (since->elapsed() > 60000) {
                retry->stop();
                QCoreApplication::exit(3);
            }
            return;
        }
        retry->stop();
        QCoreApplication::quit();
    });
    // The retry timer starts only after ms; it then checks every 100 ms, and the 60-second limit
    // counts from this start.
    QTimer::singleShot(ms, retry, [retry, since] {
        since->start();
        retry->start(100);
    });
}

void MP_ArmTestTitleLog(HDRMainWindow *window)
{
    if (!qEnvironmentVariableIsSet("TAVREL_TEST_LOG_TITLE") || !window)
        return;
    // Straight to the process's output: the stream output may still go to the start-up log.
    auto print = [](const QString &title) {
        fprintf(stdout, "Window title: %s\n", title.toUtf8().constData());
        fflush(stdout);
    };
    print(window->windowTitle());
    // The first print gives the title at arming time; later changes print as they happen.
    QObject::connect(window, &QWidget::windowTitleChanged, window, print);
}

void MP_ArmTestTriggers(HDRMainWindow *window)
{
    if (!qEnvironmentVariableIsSet("TAVREL_TEST_TRIGGER") || !window)
        return;
    // Empty parts are skipped, so "A;;B" triggers A and then B.
    const QStringList entries = qEnvironmentVariable("TAVREL_TEST_TRIGGER").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    s_bTriggersPending = true;
    QPointer<HDRMainWindow> target(window);
    auto *wait = new QTimer(QCoreApplication::instance());
    QObject::connect(wait, &QTimer::timeout, wait, [target, wait, entries] {
        // Checks every 50 ms until the window is visible; if the window was destroyed it runs
        // anyway and reports every entry as not found.
        if (target && !target->isVisible())
            return;
        wait->stop();
        wait->deleteLater();
        for (const QString &entry : entries) {
            QAction *action = target ? findMenuEntry(target->menuBar()->actions(), entry) : nullptr;
            // A missing or disabled entry is reported and skipped, and the remaining entries still
            // run in order.
            if (!action || !action->isEnabled()) {
                fprintf(stderr, "Menu entry %s: %s\n", action ? "disabled" : "not found", entry.toUtf8().constData());
                fflush(stderr);
                continue;
            }
            fprintf(stdout, "Menu entry triggered: %s\n", entry.toUtf8().constData());
            fflush(stdout);
            action->trigger();
        }
        const QString shown = qEnvironmentVariable("TAVREL_TEST_SHOWN_IMAGE");
        if (target && !shown.isEmpty() && target->imagePreview()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // The preview's pixmap is encoded to PNG in memory and written as one file; a failure
            // only prints.
            if (!target->imagePreview()->shownPixmap().toImage().save(&buffer, "PNG") ||
                !Platform::WriteWholeFile(shown, png))
                fprintf(stderr, "TAVREL_TEST_SHOWN_IMAGE: %s could not be written\n", qPrintable(shown));
        }
        // Cleared last, so the quit timer also waits for the picture to be written.
        s_bTriggersPending = false;
    });
    wait->start(50);
}
