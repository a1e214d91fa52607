#include "raw/views/CRawModuleInformationAera.h"

#include "gui/Tooltip.h"
#include "raw/CRawModule.h"
#include "raw/views/RawModuleAreaFrame.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CRawModuleInformationAera::CRawModuleInformationAera(CRawModule *module) : HDRCollapsible(module), m_pModule(module)
{
    AddInfoLabels(RawArea::BuildFrame(this, tr("Aufnahmedaten")));
}

void CRawModuleInformationAera::AddInfoLabels(QBoxLayout *layout)
{
    const QString tooltips[4] = {tr("tooltip CRawModuleInformationAera Exif FNumber"),
                                 tr("tooltip CRawModuleInformationAera Exif ExposureTime"),
                                 tr("tooltip CRawModuleInformationAera Exif FocalLength"),
                                 tr("tooltip CRawModuleInformationAera Exif ISOSpeedRatings")};
    const QString empty = QStringLiteral("___EMPTY___");

    auto *content = new QWidget(this);
    content->setAttribute(Qt::WA_TranslucentBackground, true);
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);

    contentLayout->addSpacing(10);
    auto *infoRow = new QHBoxLayout();
    m_pInfoLabel = new QLabel(empty, content);
    m_pInfoLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pInfoLabel->setAlignment(Qt::AlignLeft);
    infoRow->addWidget(m_pInfoLabel, 0, Qt::AlignHCenter);
    contentLayout->addLayout(infoRow);
    contentLayout->addSpacing(10);

    auto *valueRow = new QHBoxLayout();
    QLabel **values[4] = {&m_pFNumberLabel, &m_pExposureTimeLabel, &m_pFocalLengthLabel, &m_pISOLabel};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(empty, content);
        label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        label->setAlignment(Qt::AlignHCenter);
        label->setToolTip(GUI::TooltipHtml(tooltips[i]));
        valueRow->addWidget(label);
        *values[i] = label;
    }
    contentLayout->addLayout(valueRow);
}
