/*
 * Implements the dock base. The constructor fixes the width from the screen class, places a
 * content widget 10 pixels narrower inside a scroll area without horizontal scrolling, and
 * prepares a second, unattached layout for subclasses. setHighlighted marks the title and pushes
 * the subclass's help text to the information dock.
 */
#include "gui/HDRDockWidget.h"
#include "gui/ScreenStep.h"

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

int HDRDockWidget::DockWidth()
{
    const int screen = MP_UI_GetScreenWidth();
    const int extra = GUI::ScreenStep(screen);
    // With a ScreenStep of 50 this gives 332.
    return 282 + extra;
}

HDRDockWidget::HDRDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    const int width = DockWidth();
    setFixedWidth(width);
    m_strTitle = title;

    m_pContentWidget = new QWidget();
    m_pContentWidget->setFixedWidth(width - 10);

    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // With the menu policy off, a right click on either scrollbar opens no menu.
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(m_pScrollArea);

    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    m_pInnerLayout = new QVBoxLayout();
    m_pInnerLayout->setContentsMargins(4, 5, 4, 5);

    setWindowTitle(title);
}

HDRDockWidget::~HDRDockWidget()
{
    // A layout that no subclass installed has no owner.
    if (m_pInnerLayout && !m_pInnerLayout->parent())
        delete m_pInnerLayout;
}

void HDRDockWidget::setHighlighted(bool on)
{
    // Switching off only restores the plain title; the information dock keeps the last help text.
    if (!on) {
        setWindowTitle(m_strTitle);
        return;
    }
    setWindowTitle(QStringLiteral(">> ") + m_strTitle + QStringLiteral(" <<"));
    const QString text = getInfoText();
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->setHtml(text);
}
