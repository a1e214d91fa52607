#include "presets/HDRPresetsDockWidget.h"

HDRPresetsDockWidget::HDRPresetsDockWidget(QWidget *parent) : HDRPresetsDockWidget(QString(), parent) {}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    Register();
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

void HDRPresetsDockWidget::updatePreviews(int mode)
{
    m_RecordedCalls << QStringLiteral("updatePreviews:%1").arg(mode);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    m_RecordedCalls << QStringLiteral("resetCalculatedStates");
}

void HDRPresetsDockWidget::resetSearch()
{
    m_RecordedCalls << QStringLiteral("resetSearch");
}

void HDRPresetsDockWidget::SaveProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("SaveProject");
}

void HDRPresetsDockWidget::LoadProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("LoadProject");
}

QString HDRPresetsDockWidget::getInfoText()
{
    return QString();
}

void HDRPresetsDockWidget::resetLabelHighlights() { m_RecordedCalls << QStringLiteral("resetLabelHighlights"); }

void HDRPresetsDockWidget::setGreyScale(float color, float saturation)
{
    m_RecordedCalls << QStringLiteral("setGreyScale:%1,%2").arg(double(color)).arg(double(saturation));
}

void HDRPresetsDockWidget::setFilmType(int id) { m_RecordedCalls << QStringLiteral("setFilmType:%1").arg(id); }
