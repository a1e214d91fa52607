// How the progress thread of the engine core reaches its window in this layer.

#include "engine/ui/HDRProgressWindow.h"
#include "engine/ui/MainWindowServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>

namespace {

// Gives false while no application object exists, so a caller before the application is built or
// after it is gone counts as off the GUI thread.
bool onGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

// A friend of the window, so it can reach the continue button and the visibility mirror; each
// static member fills one slot of SProgressWindowHooks in hooks().
struct HDRProgressWindowHooks {
    static HDRProgressWindow* create(HDRProgressThread* thread, const QString& baseTitle)
    {
        // Widgets exist only in a widget application and only on its GUI thread; elsewhere the
        // operation runs with the channel alone.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !onGuiThread())
            return nullptr;
        auto* w = new HDRProgressWindow();
        w->setBaseTitle(baseTitle);
        w->setWindowTitle(baseTitle);
        w->setStyleSheet(MP_MainWindowServices().expandStyleSheet(
            QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }")));

        // Every link is queued: a signal from a worker thread runs its slot later on the GUI
        // thread, where the window lives, and one emitted on the GUI thread waits for the event
        // loop.
        QObject::connect(thread, &HDRProgressThread::showWindow, w, &QWidget::show, Qt::QueuedConnection);
        QObject::connect(thread, &HDRProgressThread::repaintWindow, w, qOverload<>(&QWidget::update),
                         Qt::QueuedConnection);
        QObject::connect(thread, &HDRProgressThread::sendMessage, w, &HDRProgressWindow::receiveMessage,
                         Qt::QueuedConnection);
        QObject::connect(thread, &HDRProgressThread::updateWindowTitle, w, &HDRProgressWindow::updateWindowTitle,
                         Qt::QueuedConnection);
        QObject::connect(w->m_pContinueButton, &QPushButton::clicked, thread, &HDRProgressThread::continueClicked,
                         Qt::QueuedConnection);
        return w;
    }

    static void destroy(HDRProgressWindow* w) { delete w; }

    static int highestMessageType(HDRProgressWindow* w)
    {
        // Messages sent from worker threads may still wait in the queue: hand them over first.
        if (onGuiThread())
            QCoreApplication::sendPostedEvents(w, QEvent::MetaCall);
        return w->highestMessageType();
    }

    static void showErrorState(HDRProgressWindow* w)
    {
        // Direct on the GUI thread; elsewhere the call is posted to the window's event loop and
        // returns before the window has changed.
        if (onGuiThread())
            w->showErrorState();
        else
            QMetaObject::invokeMethod(w, [w] { w->showErrorState(); }, Qt::QueuedConnection);
    }

    // Reads the atomic mirror, not the widget, so any thread may call it; after a queued setHidden
    // it shows the old state until that call has run.
    static bool isHidden(HDRProgressWindow* w) { return !w->m_bShown.load(); }

    static void setHidden(HDRProgressWindow* w, bool hide)
    {
        // Same split as showErrorState: applied at once on the GUI thread, posted otherwise.
        if (onGuiThread())
            w->setHidden(hide);
        else
            QMetaObject::invokeMethod(w, [w, hide] { w->setHidden(hide); }, Qt::QueuedConnection);
    }
};

void HDRProgressWindow::installHooks()
{
    HDRProgressThread::setWindowHooks(hooks());
    // Registers the ProgressIcons resource so the window's icons can be found once hooks are in
    // place.
    Q_INIT_RESOURCE(ProgressIcons);
}

SProgressWindowHooks HDRProgressWindow::hooks()
{
    SProgressWindowHooks hooks;
    hooks.create = &HDRProgressWindowHooks::create;
    hooks.destroy = &HDRProgressWindowHooks::destroy;
    hooks.highestMessageType = &HDRProgressWindowHooks::highestMessageType;
    hooks.showErrorState = &HDRProgressWindowHooks::showErrorState;
    hooks.isHidden = &HDRProgressWindowHooks::isHidden;
    hooks.setHidden = &HDRProgressWindowHooks::setHidden;
    return hooks;
}
