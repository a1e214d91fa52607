#include "docks/HDRHistogramDockWidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_pHistogramLabel = new QLabel(m_pContentWidget);
    m_pHistogramLabel->setFixedSize(256, 160);
    m_pContentLayout->addWidget(m_pHistogramLabel);
}

void HDRHistogramDockWidget::setHistogramPixmap(const QPixmap &pixmap)
{
    m_RecordedCalls << QStringLiteral("setHistogramPixmap");
    m_pHistogramLabel->setPixmap(pixmap);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

QString HDRHistogramDockWidget::getInfoText()
{
    return QString();
}
