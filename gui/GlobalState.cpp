#include "gui/GlobalState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

CGlobalState *g_pGlobalState = nullptr;

CGlobalState::CGlobalState(IGlobalStateReceiver *receiver) : m_pReceiver(receiver) {}

void CGlobalState::Start(IGlobalStateReceiver *receiver)
{
    End();
    g_pGlobalState = new CGlobalState(receiver);
    if (receiver)
        receiver->OnGlobalStateStarted();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(g_pGlobalState);
}

void CGlobalState::End()
{
    delete g_pGlobalState;  // deleting also takes it out of the application's filters
    g_pGlobalState = nullptr;
}

bool CGlobalState::eventFilter(QObject *watched, QEvent *event)
{
    // Input reaches the top-level window before the widget it is meant for; only the widget's
    // delivery is the receiver's to judge, or the window's copy would end every capture at once.
    if (watched && !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    if (!m_pReceiver || !m_pReceiver->OnGlobalStateEvent(watched, event))
        return true;
    // The receiver may have started a new capture from inside its handler: end the current one.
    if (g_pGlobalState) {
        if (g_pGlobalState->m_pReceiver)
            g_pGlobalState->m_pReceiver->OnGlobalStateEnded();
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(g_pGlobalState);
    }
    return false;
}
