#include "presets/HDRPresetsDockWidget.h"

HDRPresetsDockWidget::HDRPresetsDockWidget(QWidget *parent) : QDockWidget(parent)
{
    if (g_pShellServices && !g_pShellServices->m_pPresetsDock)
        g_pShellServices->m_pPresetsDock = this;
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    if (g_pShellServices && g_pShellServices->m_pPresetsDock == this)
        g_pShellServices->m_pPresetsDock = nullptr;
}

void HDRPresetsDockWidget::stopPreviewCreation()
{
    m_RecordedCalls << QStringLiteral("stopPreviewCreation");
}

void HDRPresetsDockWidget::updatePreviews()
{
    m_RecordedCalls << QStringLiteral("updatePreviews");
}
