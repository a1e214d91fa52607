#include "raw/controls/CRawModuleControls.h"
#include "document/RawModuleContent.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "gui/ScreenStep.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"
#include "raw/catalogues/CRawModuleDescContainers.h"
#include "raw/catalogues/CRawModuleGroupData.h"
#include "raw/controls/CRawModuleCustomControls.h"
#include "raw/views/CRawModuleImage.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

QColor highlightColor() { return QColor(QRgb(MP_UI_GetMixedBackgroundColor())); }

} // namespace

CRawModuleGroup::CRawModuleGroup(QWidget *parent) : HDRCollapsible(parent) {}

void CRawModuleGroup::AddSpacer(int height)
{
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spacer->setFixedSize(0, height);
    addWidget(spacer);
}

CRawModuleControls::CRawModuleControls(CRawModule *parent) : GUI::CScrollArea(parent, true), m_pModule(parent)
{
    setFixedWidth(GUI::ScreenStep() + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);

    // Only a running pick has anything to abort.
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    CreateGroups(layout);
}

CRawModuleValueContainer *CRawModuleControls::ValueContainer() const
{
    return m_pModule ? m_pModule->m_pValueContainer : nullptr;
}

bool CRawModuleControls::StoreValue(int value, float fraction)
{
    float *address = m_pModule ? m_pModule->m_CurrentData.GetValueAddress(SRawModuleData::EValueFloat(value)) : nullptr;
    const float stored = std::clamp(address ? *address : 0.0f, 0.0f, 1.0f);
    // A control shows a stored value outside 0..1 at its end: keep it until the control moves.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (Helper::FuzzyEqual(fraction, stored))
        return false;
    if (address)
        *address = fraction;
    return true;
}

void CRawModuleControls::CreateGroups(QVBoxLayout *layout)
{
    const int width =
        GUI::ScreenStep() + 370 - GUI::ScaleToScreen(54, 1.0f) + GUI::ScaleToScreen(24, 1.0f);
    for (int i = 0; i < kGroupCount; ++i) {
        auto *spacer = new QWidget(this);
        spacer->setFixedSize(0, i == 0 ? 0 : i == kGroupCount - 1 ? 16 : 6);
        auto *group = new CRawModuleGroup(this);
        group->setFixedWidth(width);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->setTitle(CRawModuleGroupData::GetGroupName(i));
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        layout->addWidget(spacer);
        layout->addWidget(group);
        m_apSpacers[i] = spacer;
        m_apGroups[i] = group;
    }
}

void CRawModuleControls::ApplyGroupVisibility()
{
    if (!m_bSelectionChanged)
        return;
    const bool single = m_iSelectedGroup >= 0 && m_iSelectedGroup < kGroupCount;
    for (int i = 0; i < kGroupCount; ++i) {
        const bool active = g_RawActiveGroups.contains(i);
        if (single) {
            m_apSpacers[i]->setVisible(false);
            m_apGroups[i]->setVisible(i == m_iSelectedGroup && active);
            m_apGroups[i]->setBoldHeader(false);
        } else {
            m_apSpacers[i]->setVisible(active);
            m_apGroups[i]->setVisible(active);
            m_apGroups[i]->setBoldHeader(active);
        }
    }
    m_bSelectionChanged = false;
}

CRawModuleSlider *CRawModuleControls::CreateSlider(int key, int group)
{
    const CRawModuleValueContainer *values = ValueContainer();
    const SRawModuleSliderDesc *desc = values ? values->m_Sliders.FindDesc(key) : nullptr;
    if (!desc)
        return nullptr;
    auto *slider = new CRawModuleSlider(this, group, *desc);
    slider->SetGrooveGradient(desc->strGrooveStyle);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    slider->SetRelativeValue(0.0f, true);
    slider->SetResetRelativeValue(0.0f);
    slider->SetDefaultEnabled(true);
    slider->SetDefaultRelativeValue(desc->GetDefaultFraction());
    slider->SetHighlightColor(highlightColor());
    slider->setToolTip(GUI::TooltipHtml(desc->strToolTip));
    m_Sliders.append(slider);
    CRawModuleContentManagement::AddAvailableFloatValue(desc->eValue);
    CRawModuleContentManagement::AddAvailableItem(key);
    return slider;
}

CRawModuleSpinBox *CRawModuleControls::CreateSpinBox(int key, int group)
{
    const CRawModuleValueContainer *values = ValueContainer();
    const SRawModuleSpinBoxDesc *desc = values ? values->m_SpinBoxes.FindDesc(key) : nullptr;
    if (!desc)
        return nullptr;
    auto *spinBox = new CRawModuleSpinBox(this, group, *desc);
    spinBox->SetDefaultEnabled(true);
    spinBox->SetDefaultValue(desc->iDefault);
    spinBox->SetHighlightColor(highlightColor());
    spinBox->SetValue(desc->iMin, true);
    spinBox->SetBaseStyleSheet(desc->strStyleSheet +
                               QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                              "QSpinBox::down-button { width: 0px; height: 0px; }"));
    spinBox->setToolTip(GUI::TooltipHtml(desc->strToolTip));
    m_SpinBoxes.append(spinBox);
    CRawModuleContentManagement::AddAvailableFloatValue(desc->eValue);
    CRawModuleContentManagement::AddAvailableItem(key);
    return spinBox;
}

CRawModuleCheckBox *CRawModuleControls::CreateCheckBox(int key, int group)
{
    const CRawModuleValueContainer *values = ValueContainer();
    const SRawModuleCheckBoxDesc *desc = values ? values->m_CheckBoxes.FindDesc(key) : nullptr;
    if (!desc)
        return nullptr;
    auto *checkBox = new CRawModuleCheckBox(this, group, *desc);
    checkBox->setText(desc->strCaption);
    checkBox->SetDefaultEnabled(true);
    checkBox->SetDefaultValue(desc->bDefault);
    checkBox->SetHighlightColor(highlightColor());
    checkBox->setToolTip(GUI::TooltipHtml(desc->strToolTip));
    m_CheckBoxes.append(checkBox);
    CRawModuleContentManagement::AddAvailableBoolValue(desc->eValue);
    CRawModuleContentManagement::AddAvailableItem(key);
    return checkBox;
}

void CRawModuleControls::OnUpdate(quint32 uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CRawModuleControls::OnPickColor(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickColor(bState);
}

void CRawModuleControls::OnSetColor(QColor Color) { emit SigSetColor(Color); }

void CRawModuleControls::OnPickRotate(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickRotate(bState);
}

void CRawModuleControls::OnSetRotate(int iRotate) { emit SigSetRotate(iRotate); }

void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    if (iSelectedGroup < 0 || iSelectedGroup >= kGroupCount)
        m_bOpenChangedGroups = true;
    m_bSelectionChanged = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(4);
}

void CRawModuleControls::OnAbort()
{
    const auto *view = m_pModule ? qobject_cast<const CRawModuleImage *>(m_pModule->m_pImage) : nullptr;
    if (!view)
        return;
    // Straight to the view and the picker: the shortcut stays enabled until the next pick ends.
    if (view->m_eMode == CRawModuleImage::eMode_PickColor)
        emit SigPickColor(false);
    else if (view->m_eMode == CRawModuleImage::eMode_PickRotate)
        emit SigPickRotate(false);
}

bool CRawModuleControls::IsGridVisible() const
{
    const CRawModuleGridControl *grid = nullptr;
    for (CRawModuleCustomControl *control : m_CustomControls)
        if (!grid && control->m_Desc.iKey == 68)
            grid = qobject_cast<const CRawModuleGridControl *>(control);
    if (!grid)
        return false;
    bool sectionShown = false;
    if (m_iSelectedGroup >= 0 && m_iSelectedGroup < kGroupCount)
        sectionShown = grid->m_iGroup == m_iSelectedGroup;
    else if (grid->m_iGroup >= 0 && grid->m_iGroup < kGroupCount)
        sectionShown = m_apGroups[grid->m_iGroup]->isExpanded();
    return grid->m_bEnabled && sectionShown;
}

void CRawModuleControls::OnCollapseGroup()
{
    // Folding the grid's section away (or open) repaints the view without developing again.
    const auto *view = m_pModule ? qobject_cast<const CRawModuleImage *>(m_pModule->m_pImage) : nullptr;
    if (view && IsGridVisible() != view->m_bGridDrawn) {
        GUI::Log(QStringLiteral("CRawModuleControls::OnCollapseGroup -> Redraw grid."));
        emit SigUpdate(0);
    }
}

CRawModuleSelector::CRawModuleSelector(QWidget *parent) : GUI::CGlobalSectionFrame(parent) {}

void CRawModuleSelector::OnSelection(int iGroup) { emit SigGroupSelected(iGroup); }

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule *parent)
    : GUI::CGlobalSectionFrame(parent), m_pModule(parent)
{
    setFixedWidth(GUI::ScreenStep() + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    const QSize buttonSize(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));

    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this);
    m_pApplyButton->setFixedSize(buttonSize);
    m_pApplyButton->setToolTip(GUI::TooltipHtml(tr("tooltip Raw Adjust Window Anwenden")));
    layout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);

    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(buttonSize);
    m_pCloseButton->setToolTip(GUI::TooltipHtml(tr("tooltip Raw Adjust Window Schließen")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);

    if (m_pModule) {
        connect(m_pApplyButton, &QPushButton::clicked, m_pModule, &CRawModule::OnFinish);
        connect(m_pCloseButton, &QPushButton::clicked, m_pModule, &CRawModule::OnClose);
    }
}

void CRawModuleLowerControls::showEvent(QShowEvent *event)
{
    GUI::ApplyButtonStyle(m_pApplyButton);
    GUI::CGlobalSectionFrame::showEvent(event);
}
