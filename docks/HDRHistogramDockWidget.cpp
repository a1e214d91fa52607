#include "docks/HDRHistogramDockWidget.h"

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

QString HDRHistogramDockWidget::getInfoText()
{
    return QString();
}
