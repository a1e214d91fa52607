#include "postprocessing/HDRPostProcessingDockWidget.h"

HDRPostProcessingDockWidget *g_pPostProcessingDock = nullptr;

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(QWidget *parent)
    : HDRDockWidget(QString(), parent)
{
    g_pPostProcessingDock = this;
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (g_pPostProcessingDock == this)
        g_pPostProcessingDock = nullptr;
}

QString HDRPostProcessingDockWidget::getInfoText()
{
    return QString();
}

bool HDRPostProcessingDockWidget::isKnownKernel(const QString &kernel) const
{
    return m_lstKnownKernels.contains(kernel, Qt::CaseInsensitive);
}
