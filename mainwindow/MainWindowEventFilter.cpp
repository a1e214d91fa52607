// The application-wide event filter: it sees every event of the program, so each test is cheap.
#include "mainwindow/HDRMainWindow.h"

#include "gui/ComboBox.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include <iostream>

bool HDRMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // Tool tips switched off in the options are swallowed everywhere.
        if (m_pOptionsWindow && m_pOptionsWindow->m_pToolTipsCheckBox &&
            !m_pOptionsWindow->m_pToolTipsCheckBox->isChecked())
            return true;
        break;
    case QEvent::Wheel:
        // Scrolling a panel must never change a plain combo box under the pointer.
        if (qobject_cast<QComboBox *>(watched) && !qobject_cast<GUI::CComboBox *>(watched)) {
            std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (showFullscreenAct && showFullscreenAct->isChecked() &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            showFullscreenAct->setChecked(false);
            showFullscreenClicked();
            return true;
        }
        break;
    default:
        break;
    }
    return IShellServices::eventFilter(watched, event);
}
