/*
 * The SingleInstance key decides at construction whether another instance runs; a first instance
 * that listens polls every 100 ms and emits queued messages as messageAvailable. While the engine
 * computes a preview, the application-wide filter consumes user input and timer events and turns
 * Escape into the engine's escape flag. notify catches exceptions escaping any handler;
 * handleException frees engine buffers, tries to save a recovery project, shows a box and ends the
 * event loop.
 */
#include "app/shell/HDRApplication.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "mainwindow/HDRMainWindow.h"
#include "platform/SingleInstance.h"

#include <QtCore/QSysInfo>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMessageBox>

#include <clocale>
#include <new>
#include <typeinfo>

HDRApplication::HDRApplication(int &argc, char **argv, const QString &key) : QApplication(argc, argv)
{
    // Qt took the C locale from the environment: printf must keep decimal points.
    setlocale(LC_NUMERIC, "C");
    // A filter on the application sees every event for every object before it is delivered.
    installEventFilter(this);
    m_pInstance = std::make_unique<Platform::SingleInstance>(key);
    m_bRunning = m_pInstance->isRunning();
    if (!m_bRunning) {
        // This return skips the line below, so the crash box's platform line stays empty.
        if (!m_pInstance->isListening())
            return;  // runs on without receiving
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &HDRApplication::checkForMessage);
        timer->start(100);
    }
    m_strOperatingSystem = HDRApplication::tr("Betriebssystem") + QStringLiteral(": ") + QSysInfo::prettyProductName();
}

HDRApplication::~HDRApplication() = default;

bool HDRApplication::sendMessage(const QString &message)
{
    // Only a later instance sends; the first one has nobody to send to.
    if (!m_bRunning)
        return false;
    return m_pInstance->sendMessage(message);
}

void HDRApplication::checkForMessage()
{
    // A message opens files and may reset the project: never under a running modal command.
    if (m_bDelivering || activeModalWidget() || !m_pInstance)
        return;
    QString message;
    // One message per tick; the rest wait for later ticks. m_bDelivering keeps a slot that runs a
    // nested event loop from being handed a second message meanwhile.
    if (!m_pInstance->takeMessage(&message))
        return;
    m_bDelivering = true;
    emit messageAvailable(message);
    m_bDelivering = false;
}

bool HDRApplication::event(QEvent *event)
{
    // FileOpen events are consumed here and never reach QApplication's handling.
    if (event->type() == QEvent::FileOpen)
        return true;
    return QApplication::event(event);
}

bool HDRApplication::isInputFilterActive()
{
    // Active while realtime preview is set to 1 or the preview generation counter is above 0.
    return MP_UI_GetRealtimePreview() == 1 || MP_UI_GetPreviewGeneration() > 0;
}

bool HDRApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (!isInputFilterActive())
        return QApplication::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape sets the engine's escape flag and is consumed; every other key press still
        // passes.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            MP_UI_SetEscapePressed(1);
            return true;
        }
        return false;
    // User input and timers wait until the preview is done.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    // Returning true consumes the event, so the receiver never gets it. Timer events include this
    // class's own 100 ms poll, so no message is delivered during a preview.
    case QEvent::Timer:
        return true;
    default:
        // Window-system updates, queued calls, deferred deletes and socket notifications pass.
        return false;
    }
}

bool HDRApplication::notify(QObject *receiver, QEvent *event)
{
    // bad_alloc is caught before std::exception, which it derives from, so out-of-memory gets its
    // own text.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &e) {
        handleException(true, e.what(), receiver, event);
    } catch (const std::exception &e) {
        handleException(false, e.what(), receiver, event);
    } catch (...) {
        handleException(false, "unknown exception", receiver, event);
    }
    return false;
}

void HDRApplication::handleException(bool outOfMemory, const char *what, QObject *receiver, QEvent *event) noexcept
{
    // A second exception while the box is up (likely after a failed allocation) opens no second box.
    if (m_bInCrashPath)
        return;
    m_bInCrashPath = true;
    try {
        // Runs first so the save and the box have memory to work with.
        MP_ClearBuffer();  // gives memory back first; it refuses while an operator holds the engine
        bool saved = false;
        try {
            if (g_pMainWindow)
                saved = g_pMainWindow->saveProjectToPath(g_pMainWindow->getUserFolder(), QStringLiteral("Recover"),
                                                         QStringLiteral(".tavrelProject"));
        } catch (...) {
            saved = false;
        }
        const QString newline = QStringLiteral("\r\n");
        QString text = HDRApplication::tr("Client Version") + QStringLiteral(": V1.14.03607 (64-Bit)") + newline +
                       m_strOperatingSystem + newline + newline;
        text += outOfMemory ? HDRApplication::tr("Ein schwerwiegender Speicherfehler ist aufgetreten")
                            : HDRApplication::tr("Ein schwerwiegender Fehler ist aufgetreten");
        text += newline + newline;
        if (saved)
            text += HDRApplication::tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten "
                                       "regulären Programmstart automatisch geladen.") +
                    newline + newline;
        // Only the out-of-memory text carries the detail line; typeid names are
        // implementation-defined and often mangled.
        if (outOfMemory)
            text += QString::asprintf("Error %s sending event %s to object %s (%s)", what,
                                      event ? typeid(*event).name() : "", receiver ? receiver->objectName().toLocal8Bit().constData() : "",
                                      receiver ? typeid(*receiver).name() : "");
        QMessageBox box;
        box.setText(text);
        GUI::ExecModal(box);
    } catch (...) {
        // Nothing more can be shown; the loop still ends in order.
    }
    QCoreApplication::exit(0);
    // Cleared once exit is asked for, so an exception after this point shows a box again.
    m_bInCrashPath = false;
}
