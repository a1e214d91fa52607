#pragma once
// Disables a widget, and optionally freezes its size, for the length of a scope: the main window
// while a frame or the thumbnails are fetched.

#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

struct SWidgetDisableGuard {
    SWidgetDisableGuard(QWidget *widget, bool enabled, bool freeze) : m_pWidget(widget), m_bFreeze(freeze)
    {
        if (!m_pWidget)
            return;
        m_bWasEnabled = m_pWidget->isEnabled();
        m_pWidget->setEnabled(enabled);
        // Clicks are refused meanwhile: the cursor says so.
        if (!enabled) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_bCursorSet = true;
        }
        if (m_bFreeze) {
            m_MinSize = m_pWidget->minimumSize();
            m_MaxSize = m_pWidget->maximumSize();
            m_pWidget->setMinimumSize(m_pWidget->size());
            m_pWidget->setMaximumSize(m_pWidget->size());
        }
    }
    ~SWidgetDisableGuard() { Release(); }
    SWidgetDisableGuard(const SWidgetDisableGuard &) = delete;
    SWidgetDisableGuard &operator=(const SWidgetDisableGuard &) = delete;

    void Release()
    {
        if (m_bCursorSet)
            QApplication::restoreOverrideCursor();
        m_bCursorSet = false;
        if (!m_pWidget)
            return;
        if (m_bFreeze) {
            m_pWidget->setMinimumSize(m_MinSize);
            m_pWidget->setMaximumSize(m_MaxSize);
        }
        m_pWidget->setEnabled(m_bWasEnabled);
        m_pWidget = nullptr;
    }

    QPointer<QWidget> m_pWidget;
    bool m_bFreeze = false;
    bool m_bWasEnabled = true;
    bool m_bCursorSet = false;
    QSize m_MinSize{-1, -1};
    QSize m_MaxSize{-1, -1};
};
