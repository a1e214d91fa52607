#include "docks/HDROperatorDockWidget.h"

#include "gui/HDRSlider.h"

HDROperatorDockWidget::HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    Register();
    m_pSigmoidSlider = new HDRSlider(this, tr("Kompression"), tr("-"), tr("+"), QStringLiteral("%"), -100, 100, 10, 1,
                                     false, QString(), true, 1);
    m_pSigmoidSlider->setRelativeDefaultValue(0.5f);
    m_pSigmoidSlider->initRelativeValue(0.5f);
    m_pSigmoidSlider->hide();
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

QString HDROperatorDockWidget::currentOperatorKernel() const
{
    return m_strCurrentOperatorKernel;
}

void HDROperatorDockWidget::getOperatorParameters(float params[11][256]) const
{
    for (int r = 0; r < 11; ++r)
        for (int i = 0; i < 256; ++i)
            params[r][i] = m_fOperatorParameters[r][i];
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    m_RecordedCalls << QStringLiteral("SetDeGhostValuesFromRAWDevelopment");
}
