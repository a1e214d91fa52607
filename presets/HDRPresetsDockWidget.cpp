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

void HDRPresetsDockWidget::setStructureDetection(int type, float smoothing, float strength1, float strength2,
                                                 float strength3, float strength4, bool display, int color1,
                                                 int color2, int color3, int color4)
{
    m_RecordedCalls << QStringLiteral("setStructureDetection:%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11")
                           .arg(type)
                           .arg(double(smoothing))
                           .arg(double(strength1))
                           .arg(double(strength2))
                           .arg(double(strength3))
                           .arg(double(strength4))
                           .arg(int(display))
                           .arg(color1)
                           .arg(color2)
                           .arg(color3)
                           .arg(color4);
}
