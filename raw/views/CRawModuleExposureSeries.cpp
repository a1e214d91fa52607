#include "raw/views/CRawModuleExposureSeries.h"

#include "gui/ScreenStep.h"
#include "gui/ValueHelpers.h"
#include "raw/views/CRawModuleExposure.h"
#include "raw/views/CRawModuleExposureLabel.h"

#include <QtCore/QSignalMapper>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget *parent) : GUI::CScrollArea(parent, true)
{
    setFixedWidth(GUI::ScreenStep() + 210);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);

    auto *content = new QWidget();
    m_pLayout = new QVBoxLayout(content);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);

    m_pSignalMapper = new QSignalMapper(this);
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

void CRawModuleExposureSeries::OnExposureClicked(int iIndex)
{
    if (Helper::IsValidIndex(iIndex, int(m_Exposures.size()))) {
        for (CRawModuleExposure *exposure : m_Exposures)
            exposure->m_bSelected = false;
        m_Exposures[iIndex]->m_bSelected = true;
    }
    emit SigUpdate(CRawModuleLabel::eUpdate_Preview | CRawModuleLabel::eUpdate_Controls);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    for (CRawModuleExposure *exposure : m_Exposures) {
        if (exposure->m_pLabel->m_bCalculating) {
            emit SigUpdate(CRawModuleLabel::eUpdate_Controls);
            return;
        }
    }
}
