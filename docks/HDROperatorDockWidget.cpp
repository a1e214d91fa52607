#include "docks/HDROperatorDockWidget.h"

HDROperatorDockWidget::HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    Register();
}

HDROperatorDockWidget::~HDROperatorDockWidget() = default;

QString HDROperatorDockWidget::getInfoText()
{
    return QString();
}

void HDROperatorDockWidget::SaveProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("SaveProject");
}

void HDROperatorDockWidget::LoadProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("LoadProject");
}

void HDROperatorDockWidget::resetOperatorEntries()
{
    m_RecordedCalls << QStringLiteral("resetOperatorEntries");
}

void HDROperatorDockWidget::updateDynamicRangeLabel()
{
    m_RecordedCalls << QStringLiteral("updateDynamicRangeLabel");
}
