#include "mainwindow/HDRMainWindow.h"

#include "gui/HelperServices.h"

#include <QtGui/QAction>

#include <iostream>

HDRMainWindow *g_pMainWindow = nullptr;

HDRMainWindow::HDRMainWindow(const QString &argumentText, const QString &operatingSystem, QWidget *parent)
    : IShellServices(parent), m_strArgumentText(argumentText), m_strOperatingSystem(operatingSystem)
{
    g_pMainWindow = this;
    m_pHDRStatistic = &m_Statistic;
    exitAct = new QAction(tr("Beenden"), this);
    connect(exitAct, &QAction::triggered, this, &QWidget::close);
}

HDRMainWindow::~HDRMainWindow()
{
    m_pHDRStatistic = nullptr;
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
}

QString HDRMainWindow::getUserFolder() const { return Helper::PerUserFolder(); }

bool HDRMainWindow::saveProjectToPath(const QString &, const QString &, const QString &)
{
    return false;  // no document model behind the window yet
}

void HDRMainWindow::receiveMessage(const QString &message)
{
    std::cout << "Message received: " << message.toStdString() << std::endl;
}

// ---- Loading images into the series: usage events and statistics ----

void HDRMainWindow::addUsageEvent(const QString &id)
{
    IShellServices::addUsageEvent(id);
}
