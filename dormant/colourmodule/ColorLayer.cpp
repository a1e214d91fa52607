#include "dormant/colourmodule/ColorLayer.h"

#include "dormant/colourmodule/ColorControls.h"
#include "dormant/colourmodule/ColorModuleDialog.h"
#include "dormant/colourmodule/ColorModuleImage.h"
#include "dormant/colourmodule/ColorModuleTypes.h"
#include "gui/Dialog.h"
#include "gui/Modal.h"

#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>

namespace ColorModule {

namespace {

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

QPushButton *makeButton(QWidget *parent, const char *icon, const QString &text, bool checkable)
{
    auto *button = new GUI::CPushButton(parent, true);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    if (button->icon().isNull())
        button->setText(text);
    button->setCheckable(checkable);
    return button;
}

// A stored value taken only when it is a number; the present one stays otherwise.
void takeFinite(float &field, float loaded, float present) { field = std::isfinite(loaded) ? loaded : present; }

} // namespace

CColorLayer::CColorLayer(CColorControls *list) : QWidget(list), m_pList(list)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_pOpenButton = makeButton(this, "CM_OpenLayer", QStringLiteral("+"), true);
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pTitleLabel->setMinimumWidth(m_pTitleLabel->fontMetrics().horizontalAdvance(QStringLiteral("100.")));
    m_pActiveBox = new QCheckBox(this);
    m_pPickSrcButton = makeButton(this, "CM_PickFromImage", QStringLiteral("Q"), true);
    m_pPickDstButton = makeButton(this, "CM_PickColor", QStringLiteral("Z"), true);
    m_pRemoveButton = makeButton(this, "CM_DeleteLayer", QStringLiteral("x"), false);
    m_pMoveUpButton = makeButton(this, "CM_LayerMoveUp", QStringLiteral("^"), false);
    m_pMoveDownButton = makeButton(this, "CM_LayerMoveDown", QStringLiteral("v"), false);
    m_pColorImage = new CColorImage(this);
    m_pColorImage->hide();
    row->addWidget(m_pOpenButton);
    row->addWidget(m_pTitleLabel);
    row->addWidget(m_pActiveBox);
    row->addStretch(1);
    row->addWidget(m_pPickSrcButton);
    row->addWidget(m_pPickDstButton);
    row->addStretch(1);
    row->addWidget(m_pRemoveButton);
    row->addWidget(m_pMoveUpButton);
    row->addWidget(m_pMoveDownButton);

    connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    connect(m_pActiveBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
    connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
    connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    ResetState();
}

CColorLayer::~CColorLayer()
{
    delete m_pColorImage;
    m_pColorImage = nullptr;
}

QString CColorLayer::GetTitle(int number) const
{
    const int n = number < 0 ? m_iIndex : number;
    return n < 0 ? QString() : QStringLiteral("%1.").arg(n + 1);
}

QString CColorLayer::GetSettingsGroup() const
{
    return m_iIndex < 0 ? QString() : QStringLiteral("Layer%1").arg(m_iIndex);
}

void CColorLayer::LoadSettings(QSettings &settings)
{
    const QString group = GetSettingsGroup();
    if (group.isEmpty())
        return;
    const SLayerSettings present = m_Settings;
    SLayerSettings loaded = present;
    settings.beginGroup(group);
    loaded.Load(settings);
    settings.endGroup();

    SLayerSettings &s = m_Settings;
    static_cast<SLayerFlags &>(s) = loaded;
    s.m_bInverted = loaded.m_bInverted;
    for (QPointF SLayerFlags::*p : {&SLayerFlags::m_pntSrcImagePosRel, &SLayerFlags::m_pntDstImagePosRel}) {
        const QPointF q = loaded.*p;
        if (!std::isfinite(q.x()) || !std::isfinite(q.y()))
            s.*p = QPointF(-1.0, -1.0);
    }
    // Hues go round the circle; the saturation bounds stay where a pick can put them.
    for (float SColorValues::*f : {&SColorValues::m_fSrcHue, &SColorValues::m_fSrcHueMin, &SColorValues::m_fSrcHueMax,
                                   &SColorValues::m_fSrcHueReset, &SColorValues::m_fDstHue,
                                   &SColorValues::m_fDstHueReset}) {
        takeFinite(s.*f, loaded.*f, present.*f);
        s.*f = WrapTurn(s.*f);
    }
    for (float SColorValues::*f : {&SColorValues::m_fSrcSatMin, &SColorValues::m_fSrcSatMax}) {
        takeFinite(s.*f, loaded.*f, present.*f);
        s.*f = std::clamp(s.*f, 0.1f, 1.0f);
    }
    for (float SColorValues::*f :
         {&SColorValues::m_fSrcSat, &SColorValues::m_fSrcSatReset, &SColorValues::m_fSrcVal,
          &SColorValues::m_fSrcValReset, &SColorValues::m_fSrcSoftness, &SColorValues::m_fDstSat,
          &SColorValues::m_fDstSatReset, &SColorValues::m_fDstVal, &SColorValues::m_fDstValReset,
          &SColorValues::m_fDstSatContrast, &SColorValues::m_fDstValContrast}) {
        takeFinite(s.*f, loaded.*f, present.*f);
        s.*f = clamp01(s.*f);
    }
}

void CColorLayer::SaveSettings(QSettings &settings) const
{
    const QString group = GetSettingsGroup();
    if (group.isEmpty())
        return;
    settings.beginGroup(group);
    m_Settings.Save(settings);
    settings.endGroup();
}

void CColorLayer::SetSrcResetValues()
{
    m_Settings.m_fSrcHueReset = clamp01(m_Settings.m_fSrcHue);
    m_Settings.m_fSrcSatReset = clamp01(m_Settings.m_fSrcSat);
    m_Settings.m_fSrcValReset = clamp01(m_Settings.m_fSrcVal);
    GUI::Log(QStringLiteral("ColorModule::CColorLayer::SetSrcResetValues()"));
}

void CColorLayer::SetDstResetValues()
{
    m_Settings.m_fDstHueReset = clamp01(m_Settings.m_fDstHue);
    m_Settings.m_fDstSatReset = clamp01(m_Settings.m_fDstSat);
    m_Settings.m_fDstValReset = clamp01(m_Settings.m_fDstVal);
    GUI::Log(QStringLiteral("ColorModule::CColorLayer::SetDstResetValues()"));
}

void CColorLayer::SetAbortEnabled(bool enabled)
{
    if (m_pList && m_pList->m_pDialog)
        m_pList->m_pDialog->SetAbortEnabled(enabled);
}

void CColorLayer::EndPick()
{
    if (m_bPickSrc) {
        SetAbortEnabled(false);
        m_bPickSrc = false;
        emit SigUpdate(kUpdatePick);
    }
    if (m_bPickDst) {
        SetAbortEnabled(false);
        m_bPickDst = false;
        if (m_pList && m_pList->m_pDialog && m_pList->m_pDialog->GetImage())
            m_pList->m_pDialog->GetImage()->SetShowColorWheel(false);
        emit SigUpdate(kUpdatePick);
    }
}

void CColorLayer::ResetState()
{
    m_bOpen = false;
    m_bPickSrc = false;
    m_bPickDst = false;
    m_Settings.SetDefaults();
    UpdateControls();
}

void CColorLayer::UpdateColorFields() {}

void CColorLayer::UpdateControls()
{
    UpdateColorFields();
    GUI::SetCheckedSilently(m_pOpenButton, m_bOpen, true);
    m_pTitleLabel->setText(GetTitle(-1));
    GUI::SetCheckedSilently(m_pActiveBox, m_Settings.m_bActive, true);
    GUI::SetCheckedSilently(m_pPickSrcButton, m_bPickSrc, true);
    m_pPickDstButton->setEnabled(m_Settings.m_bActive);
    GUI::SetCheckedSilently(m_pPickDstButton, m_bPickDst, true);
    const int count = m_pList ? m_pList->GetLayerCount() : 0;
    m_pMoveUpButton->setEnabled(m_iIndex > 0);
    m_pMoveDownButton->setEnabled(m_iIndex < std::max(count - 1, 0));
}

void CColorLayer::OnOpen(bool on)
{
    if (on == m_bOpen)
        return;
    if (on && m_pList) {
        for (int i = 0; i < m_pList->GetLayerCount(); ++i)
            m_pList->GetLayer(i)->OnOpen(false);
    }
    m_bOpen = on;
    adjustSize();
    if (!on)
        emit SigUpdate(kUpdateLayerList);
    else
        emit SigUpdate(m_Settings.m_bShowModifiedMask ? kUpdateLayerValue : kUpdateOpenLayer);
}

void CColorLayer::OnPickSrcColor(bool on)
{
    if (on == m_bPickSrc)
        return;
    if (on) {
        if (m_pList)
            m_pList->EndAllPicks();
        SetAbortEnabled(true);
    } else {
        SetAbortEnabled(false);
    }
    m_bPickSrc = on;
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnPickDstColor(bool on)
{
    if (on == m_bPickDst)
        return;
    if (on) {
        if (m_pList)
            m_pList->EndAllPicks();
        SetAbortEnabled(true);
    } else {
        SetAbortEnabled(false);
    }
    m_bPickDst = on;
    if (m_pList && m_pList->m_pDialog && m_pList->m_pDialog->GetImage())
        m_pList->m_pDialog->GetImage()->SetShowColorWheel(on);
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnInvert(bool on)
{
    m_Settings.m_bInverted = on;
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnMoveUp() { emit SigMoveUp(m_iIndex); }
void CColorLayer::OnMoveDown() { emit SigMoveDown(m_iIndex); }
void CColorLayer::OnRemove() { emit SigRemoveLayer(m_iIndex); }

void CColorLayer::OnCopy()
{
    if (m_pList) {
        m_pList->m_Clipboard = m_Settings;
        m_pList->m_bClipboard = true;
    }
    emit SigUpdate(0);
}

void CColorLayer::OnPaste()
{
    if (!m_pList || !m_pList->m_bClipboard)
        return;
    if (!GUI::SecurityQuery(this, tr("Layer kopieren"),
                            tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    m_Settings = m_pList->m_Clipboard;
    if (m_pColorImage)
        m_pColorImage->ClearGreyReady();
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnShowModifiedMask(bool on)
{
    m_Settings.m_bShowModifiedMask = on;
    emit SigUpdate(on ? eCMU_MASK : eCMU_REPAINT);
}

void CColorLayer::OnSaveModifiedMask() { emit SigSaveModifiedMask(); }

void CColorLayer::OnReset()
{
    if (!GUI::SecurityQuery(this, tr("Farbeinstellungen zurücksetzen"),
                            tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    m_Settings.Colors() = SLayerSettings().Colors();
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnLayerActive(bool on)
{
    if (on == m_Settings.m_bActive)
        return;
    m_Settings.m_bActive = on;
    if (!on && m_bPickSrc) {
        SetAbortEnabled(false);
        m_bPickSrc = false;
        emit SigUpdate(kUpdatePick);
    }
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnUpdate(unsigned int flags) { emit SigUpdate(flags); }

} // namespace ColorModule
