#include "docks/HDRExposureDockWidget.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QVBoxLayout>

HDRExposureDockWidget::HDRExposureDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    Register();
    m_pWeightPresetComboBox = new QComboBox(m_pContentWidget);
    for (int i = 0; i < 5; ++i)
        m_pWeightPresetComboBox->addItem(QString::number(i));
    m_pWeightPresetComboBox->setCurrentIndex(1);
    m_pContentLayout->addWidget(m_pWeightPresetComboBox);
}

HDRExposureDockWidget::~HDRExposureDockWidget() = default;

QString HDRExposureDockWidget::getInfoText()
{
    return QString();
}

void HDRExposureDockWidget::SaveProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("SaveProject");
}

void HDRExposureDockWidget::LoadProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("LoadProject");
}

void HDRExposureDockWidget::setSeries(CExposureSeries *series, bool updateOnly)
{
    m_RecordedCalls << QStringLiteral("setSeries:%1:%2").arg(series ? 1 : 0).arg(updateOnly ? 1 : 0);
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    m_RecordedCalls << QStringLiteral("resetLabelHighlights");
}

void HDRExposureDockWidget::clearSelectedStates(CExposureSeries *)
{
    m_RecordedCalls << QStringLiteral("clearSelectedStates");
}

void HDRExposureDockWidget::scrollToTop() { m_RecordedCalls << QStringLiteral("scrollToTop"); }
