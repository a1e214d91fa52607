/*
 * Shows one exposure of the series as a group box with a thumbnail label, a caption shown only for
 * the master, and a title and tooltip taken from the exposure's file name. m_bMaster, m_bSelected
 * and m_iExposureIndex are set from outside. The caption follows m_bMaster on the next show, and
 * the title is recomputed on every show and resize because it is elided to the box's width.
 */
#include "raw/views/CRawModuleExposure.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "gui/ShellServices.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"
#include "raw/views/CRawModuleExposureLabel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CRawModuleExposure::CRawModuleExposure(QWidget *parent) : QGroupBox(parent), m_pParent(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    m_pLabel = new CRawModuleExposureLabel(this);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    // Without a module, the label's update requests reach nothing.
    if (g_pRawModule)
        connect(m_pLabel, &CRawModuleLabel::SigUpdate, g_pRawModule, &CRawModule::OnUpdate);
    Clear();
}

CRawModuleExposure::~CRawModuleExposure()
{
    if (m_pLabel)
        m_pLabel->setPixmap(QPixmap());
}

void CRawModuleExposure::Clear()
{
    m_pLabel->setPixmap(QPixmap());
    m_bSelected = false;
    m_bMaster = false;
    m_iExposureIndex = -1;
    m_pLabel->Reset();
    m_pMasterLabel->hide();
    setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::UpdateTitle()
{
    CExposureSeries *series = g_pShellServices ? g_pShellServices->getExposureSeries() : nullptr;
    if (!series || !Helper::IsValidIndex(m_iExposureIndex, series->GetExposureCount()))
        return;
    const CExposure *exposure = series->GetExposure(m_iExposureIndex);
    if (!exposure)
        return;
    const QString name = exposure->GetFileName();
    // Elided to the current width, which is why resizeEvent calls this again.
    setTitle(GUI::ElideTextToWidth(name, QStringLiteral("..."), font(), width()));
    // The name is the user's file name: shown as text, never as markup.
    setToolTip(QStringLiteral("<H4><p>") + name.toHtmlEscaped() + QStringLiteral("</p></H4><p></p>"));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent *event)
{
    // Only the left button emits, but every press still goes on to QGroupBox.
    if (GUI::IsLeftButton(event->button()))
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent *event)
{
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent *event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}
