/*
 * Builds and runs the RAW module's control panel: a scroll area with one collapsible section per
 * group, filled from the group layout and the descriptor catalogues, plus the row with the apply
 * and close buttons. Construction runs CreateGroups, CreateGroupHeaders, BuildGroupPages and
 * PrepareShow in that order, because pages need the sections and PrepareShow needs the finished
 * controls. Control changes flow through OnControlUpdated into the module's current data and out
 * as SigUpdate, and UpdateControls takes that data back into the widgets. The g_RawActive* sets
 * are refilled by CollectActiveContent and then read by EnableControls and ApplyGroupVisibility.
 * Picker and grid signals are relayed between the custom controls and the module.
 */
#include "raw/controls/CRawModuleControls.h"
#include "document/RawModuleContent.h"
#include "engine/core/MP_Settings.h"
#include "document/ExposureSeries.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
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

// Every slider, spin box and check box gets this as its highlight colour.
QColor highlightColor() { return QColor(QRgb(MP_UI_GetMixedBackgroundColor())); }

} // namespace

CRawModuleGroup::CRawModuleGroup(QWidget *parent) : HDRCollapsible(parent) {}

// A zero-wide fixed widget: it adds vertical room but takes no running id and is not recorded.
void CRawModuleGroup::AddSpacer(int height)
{
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spacer->setFixedSize(0, height);
    addWidget(spacer);
}

// The section records the running id of every control it holds; spacers from AddSpacer are left
// out.
void CRawModuleGroup::AddControl(QWidget *widget, int runningId)
{
    m_aiControlIds.append(runningId);
    addWidget(widget);
}

CRawModuleControls::CRawModuleControls(CRawModule *parent) : GUI::CScrollArea(parent, true), m_pModule(parent)
{
    // Same width formula as the lower button row, so both line up.
    setFixedWidth(GUI::ScreenStep() + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    // With SetFixedSize the content is as large as its layout asks, so the area scrolls rather
    // than squeezing the sections.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);

    // Only a running pick has anything to abort.
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    // OnPickColor and OnPickRotate switch it on and off with the pick state.
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    CreateGroups(layout);
    CreateGroupHeaders();
    BuildGroupPages();
    PrepareShow();
}

void CRawModuleControls::BuildGroupPages()
{
    // Without a module or its group data no page is built, and every section stays empty.
    const CRawModuleGroupData *data = m_pModule ? m_pModule->m_pGroupData : nullptr;
    if (!data)
        return;
    for (int g = 0; g < kGroupCount; ++g) {
        const QList<CRawModuleGroupData::SItem> &items = data->GetItems(g);
        if (items.isEmpty())
            continue;
        // 15 pixels of room at the top of every non-empty page.
        m_apGroups[g]->AddSpacer(15);
        // The last separator and headline seen on this page; every control made after them
        // registers with both. A headline is not replaced by a later separator. On page 0, for
        // example, the colour picker made after the 10-pixel separator goes into that separator's
        // list and into the Chromatische Adaption headline's list.
        CRawModuleLayoutControlSeperator *separator = nullptr;
        CRawModuleLayoutControlHeadline *headline = nullptr;
        for (const CRawModuleGroupData::SItem &item : items) {
            if (item.iKey == CRawModuleGroupData::kSeparatorKey) {
                SRawModuleSeperatorDesc desc;
                desc.iKey = item.iKey;
                desc.iMinImageSide = -1;
                desc.iHeight = item.iHeight;
                desc.bLine = item.bLine;
                // The separator replaces the previous one, which keeps the ids it has collected so
                // far.
                separator = new CRawModuleLayoutControlSeperator(this, g, desc);
                m_apGroups[g]->AddControl(separator, separator->m_iRunningId);
                m_Seperators.append(separator);
                continue;
            }
            if (item.iKey == CRawModuleGroupData::kHeadlineKey) {
                SRawModuleHeadlineDesc desc;
                desc.iKey = item.iKey;
                desc.iMinImageSide = -1;
                desc.strHeadline = item.strHeadline;
                headline = new CRawModuleLayoutControlHeadline(this, g, desc);
                m_apGroups[g]->AddControl(headline, headline->m_iRunningId);
                m_Headlines.append(headline);
                continue;
            }
            // The sources are tried in order: sliders, spin boxes, check boxes, then the custom
            // keys. The first that knows the key makes the control, and a key none of them knows
            // is skipped without any widget.
            CRawModuleControlBase *made = AddSliderItem(item.iKey, g);
            if (!made)
                made = AddSpinBoxItem(item.iKey, g);
            if (!made)
                made = AddCheckBoxItem(item.iKey, g);
            if (!made)
                made = AddCustomControlItem(item.iKey, g);
            if (!made)
                continue;
            if (separator)
                separator->m_aiControlIds.append(made->m_iRunningId);
            if (headline)
                headline->m_aiControlIds.append(made->m_iRunningId);
        }
    }
}

CRawModuleSlider *CRawModuleControls::AddSliderItem(int key, int group)
{
    // The bound guards m_apGroups, which has kGroupCount slots.
    if (group < 0 || group >= kGroupCount)
        return nullptr;
    CRawModuleSlider *slider = CreateSlider(key, group);
    if (!slider)
        return nullptr;
    m_apGroups[group]->AddControl(slider, slider->m_iRunningId);
    // Only a finished change is stored: dragging develops nothing.
    connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
    return slider;
}

CRawModuleSpinBox *CRawModuleControls::AddSpinBoxItem(int key, int group)
{
    if (group < 0 || group >= kGroupCount)
        return nullptr;
    CRawModuleSpinBox *spinBox = CreateSpinBox(key, group);
    if (!spinBox)
        return nullptr;
    m_apGroups[group]->AddControl(spinBox, spinBox->m_iRunningId);
    // Spin boxes store on every value change, unlike sliders.
    connect(spinBox, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return spinBox;
}

CRawModuleCheckBox *CRawModuleControls::AddCheckBoxItem(int key, int group)
{
    if (group < 0 || group >= kGroupCount)
        return nullptr;
    CRawModuleCheckBox *checkBox = CreateCheckBox(key, group);
    if (!checkBox)
        return nullptr;
    m_apGroups[group]->AddControl(checkBox, checkBox->m_iRunningId);
    connect(checkBox, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return checkBox;
}

CRawModuleCustomControl *CRawModuleControls::AddCustomControlItem(int key, int group)
{
    if (group < 0 || group >= kGroupCount)
        return nullptr;
    SRawModuleCustomControlDesc desc;
    desc.iKey = key;
    desc.iMinImageSide = -1;
    CRawModuleCustomControl *control = nullptr;
    // Only keys 4, 68 and 72 have custom controls, each with its own wiring. Any other key makes
    // nothing and is not marked available.
    if (key == 4) {
        auto *picker = new CRawModuleColorPicker(this, group, desc);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        // The panel's own SigSetColor and SigPickColor reach the picker, so OnSetColor and OnAbort
        // can drive it.
        connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
    } else if (key == 68) {
        auto *grid = new CRawModuleGridControl(this, group, desc);
        connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        control = grid;
    } else if (key == 72) {
        auto *picker = new CRawModuleRotatePicker(this, group, desc);
        connect(picker, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(picker, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        // The rotate picker gets the same pair of panel signals as the colour picker, for
        // rotation.
        connect(this, &CRawModuleControls::SigSetRotate, picker, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, picker, &CRawModuleRotatePicker::OnPickRotate);
        control = picker;
    } else {
        return nullptr;
    }
    m_CustomControls.append(control);
    // Custom controls are marked available here; the other types are marked in their Create
    // functions.
    CRawModuleContentManagement::AddAvailableItem(key);
    m_apGroups[group]->AddControl(control, control->m_iRunningId);
    return control;
}

// Searches the lists in type order and returns the first match. Separators and headlines all share
// kSeparatorKey or kHeadlineKey, so for those keys only the first one made is found.
CRawModuleControlBase *CRawModuleControls::FindControl(int key) const
{
    for (CRawModuleSlider *c : m_Sliders)
        if (c->m_Desc.iKey == key)
            return c;
    for (CRawModuleSpinBox *c : m_SpinBoxes)
        if (c->m_Desc.iKey == key)
            return c;
    for (CRawModuleCheckBox *c : m_CheckBoxes)
        if (c->m_Desc.iKey == key)
            return c;
    for (CRawModuleCustomControl *c : m_CustomControls)
        if (c->m_Desc.iKey == key)
            return c;
    for (CRawModuleLayoutControlSeperator *c : m_Seperators)
        if (c->m_Desc.iKey == key)
            return c;
    for (CRawModuleLayoutControlHeadline *c : m_Headlines)
        if (c->m_Desc.iKey == key)
            return c;
    return nullptr;
}

// A linear walk over every list; listsActiveControl calls it once for each listed id.
CRawModuleControlBase *CRawModuleControls::FindControlById(int id) const
{
    for (CRawModuleSlider *c : m_Sliders)
        if (c->m_iRunningId == id)
            return c;
    for (CRawModuleSpinBox *c : m_SpinBoxes)
        if (c->m_iRunningId == id)
            return c;
    for (CRawModuleCheckBox *c : m_CheckBoxes)
        if (c->m_iRunningId == id)
            return c;
    for (CRawModuleCustomControl *c : m_CustomControls)
        if (c->m_iRunningId == id)
            return c;
    for (CRawModuleLayoutControlSeperator *c : m_Seperators)
        if (c->m_iRunningId == id)
            return c;
    for (CRawModuleLayoutControlHeadline *c : m_Headlines)
        if (c->m_iRunningId == id)
            return c;
    return nullptr;
}

namespace {

// The shorter full-size side of the open series; -1 without one.
int openShorterSide()
{
    // The smaller of width and height: a 6000 x 4000 series gives 4000.
    const CExposureSeries *series = g_pShellServices ? g_pShellServices->getExposureSeries() : nullptr;
    return series ? std::min(series->m_iWidth, series->m_iHeight) : -1;
}

template <typename Control>
void collectActive(const Control *control, int shorterSide)
{
    const auto &desc = control->m_Desc;
    // A control whose key was never made available is skipped.
    if (!g_RawAvailableItems.contains(desc.iKey))
        return;
    // With iMinImageSide 3000, a 4000 side passes, while a 2000 side and no open series (-1) both
    // fail. An iMinImageSide of 0 or less always passes.
    if (desc.iMinImageSide > 0 && (shorterSide < 0 || shorterSide < desc.iMinImageSide))
        return;
    CRawModuleContentManagement::AddActiveItem(desc.iKey);
    CRawModuleContentManagement::AddActiveGroup(control->m_iGroup);
    // A copy because the control is const here and ActivateValue is not a const member; the copy
    // has the same eValue.
    auto copy = desc;
    copy.ActivateValue();
}

template <typename Layout>
bool listsActiveControl(const CRawModuleControls &controls, const Layout *item)
{
    // True at the first active listed control; an item with no listed ids stays inactive.
    for (int id : item->m_aiControlIds) {
        const CRawModuleControlBase *control = controls.FindControlById(id);
        if (control && control->m_bActive)
            return true;
    }
    return false;
}

} // namespace

void CRawModuleControls::CollectActiveContent()
{
    // Cleared first so the last picture's sets do not linger; the collect calls then refill all
    // four.
    g_RawActiveItems.clear();
    g_RawActiveFloatValues.clear();
    g_RawActiveBoolValues.clear();
    g_RawActiveGroups.clear();
    const int side = openShorterSide();
    for (const CRawModuleSlider *c : m_Sliders)
        collectActive(c, side);
    for (const CRawModuleSpinBox *c : m_SpinBoxes)
        collectActive(c, side);
    for (const CRawModuleCheckBox *c : m_CheckBoxes)
        collectActive(c, side);
    for (const CRawModuleCustomControl *c : m_CustomControls)
        collectActive(c, side);
    CRawModuleContentManagement();
}

void CRawModuleControls::EnableControls()
{
    // A control is active when its key is in g_RawActiveItems, so CollectActiveContent must run
    // first.
    for (CRawModuleSlider *c : m_Sliders)
        c->m_bActive = g_RawActiveItems.contains(c->m_Desc.iKey);
    for (CRawModuleSpinBox *c : m_SpinBoxes)
        c->m_bActive = g_RawActiveItems.contains(c->m_Desc.iKey);
    for (CRawModuleCheckBox *c : m_CheckBoxes)
        c->m_bActive = g_RawActiveItems.contains(c->m_Desc.iKey);
    for (CRawModuleCustomControl *c : m_CustomControls)
        c->m_bActive = g_RawActiveItems.contains(c->m_Desc.iKey);
    GUI::Log(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control seperators: ") +
             QString::number(m_Seperators.size()));
    // Separators and headlines come after the value controls because listsActiveControl reads the
    // m_bActive values just set.
    for (CRawModuleLayoutControlSeperator *c : m_Seperators)
        c->m_bActive = listsActiveControl(*this, c);
    GUI::Log(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control headlines: ") +
             QString::number(m_Headlines.size()));
    for (CRawModuleLayoutControlHeadline *c : m_Headlines)
        c->m_bActive = listsActiveControl(*this, c);
    for (int g = 0; g < kGroupCount; ++g)
        GUI::Log(QStringLiteral("CRawModuleControls::ActivateControls-> Group: ") + QString::number(g) +
                 QStringLiteral(" - Number of items: ") + QString::number(m_apGroups[g]->m_aiControlIds.size()));
}

void CRawModuleControls::PrepareShow()
{
    // Starts with no selected group and a visibility pass pending, so the next UpdateControls
    // shows every active section.
    m_bOpenChangedGroups = false;
    m_bSelectionChanged = true;
    m_bChangedByControls = false;
    m_iSelectedGroup = -1;
    CollectActiveContent();
    for (CRawModuleCustomControl *c : m_CustomControls)
        c->SetDefaults();
    EnableControls();
    // All sections fold closed, and -1 marks every group's preset choice as unset.
    for (CRawModuleGroup *group : m_apGroups)
        group->setExpanded(false);
    std::fill(std::begin(m_aiGroupPreset), std::end(m_aiGroupPreset), -1);
}

void CRawModuleControls::OnControlUpdated()
{
    GUI::Log(QStringLiteral("CRawModuleControls::OnControlUpdated"));
    // Keys already written are skipped, so when two controls share a key, the first to change the
    // value wins, in the order sliders, spin boxes, check boxes.
    QList<int> written;
    bool changed = false;
    for (CRawModuleSlider *c : m_Sliders) {
        if (written.contains(c->m_Desc.iKey))
            continue;
        if (StoreValue(c->m_Desc.eValue, c->GetRelativeValue())) {
            written.append(c->m_Desc.iKey);
            changed = true;
        }
    }
    for (CRawModuleSpinBox *c : m_SpinBoxes) {
        if (written.contains(c->m_Desc.iKey))
            continue;
        // Spin box integers become fractions: 128 in 0..255 stores 128/255, about 0.502.
        if (StoreValue(c->m_Desc.eValue, c->m_Desc.GetFraction(c->value()))) {
            written.append(c->m_Desc.iKey);
            changed = true;
        }
    }
    for (CRawModuleCheckBox *c : m_CheckBoxes) {
        // A check box writes only when its state differs from the stored int, which afterwards
        // holds 1 or 0.
        if (written.contains(c->m_Desc.iKey) || !m_pModule)
            continue;
        std::int32_t *stored = m_pModule->m_CurrentData.GetBoolAddress(c->m_Desc.eValue);
        if (!stored || (*stored != 0) == c->isChecked())
            continue;
        *stored = c->isChecked() ? 1 : 0;
        written.append(c->m_Desc.iKey);
        changed = true;
    }
    // m_bChangedByControls stays set until the next UpdateControls clears it.
    if (changed) {
        m_bChangedByControls = true;
        emit SigUpdate(7);
    }
}

bool CRawModuleControls::SetGroupData(int group, SRawModuleData *target, const SRawModuleData *source,
                                      bool refreshResetValues)
{
    GUI::Log(QStringLiteral("CRawModuleControls::SetGroupData -> Group: ") + QString::number(group));
    if (group < 0 || group >= kGroupCount || !target || !source)
        return false;
    bool changed = false;
    // Copies only when the two sets differ somewhere. If they are equal, the result is false even
    // when reset values are refreshed.
    if (!target->IsEqual(*source)) {
        // Only the values that this group's controls edit are copied, by their eValue; every other
        // value in target stays as it is.
        for (const CRawModuleSlider *c : m_Sliders)
            if (c->m_iGroup == group)
                if (float *value = target->GetValueAddress(c->m_Desc.eValue))
                    *value = source->GetValue(c->m_Desc.eValue);
        for (const CRawModuleSpinBox *c : m_SpinBoxes)
            if (c->m_iGroup == group)
                if (float *value = target->GetValueAddress(c->m_Desc.eValue))
                    *value = source->GetValue(c->m_Desc.eValue);
        for (const CRawModuleCheckBox *c : m_CheckBoxes)
            if (c->m_iGroup == group)
                if (std::int32_t *value = target->GetBoolAddress(c->m_Desc.eValue))
                    *value = source->GetBool(c->m_Desc.eValue) ? 1 : 0;
        GUI::Log(QStringLiteral("CRawModuleControls::SetGroupData -> Group: ") + QString::number(group) +
                 QStringLiteral(" -> data have been changed"));
        changed = true;
    }
    // Reset values come from the module's current data, not from source or target.
    if (refreshResetValues)
        SetResetValuesFromData();
    return changed;
}

void CRawModuleControls::SetResetValuesFromData()
{
    if (!m_pModule)
        return;
    const SRawModuleData &data = m_pModule->m_CurrentData;
    // Sliders take the stored fraction directly; spin boxes convert it to their integer range
    // first.
    for (CRawModuleSlider *c : m_Sliders)
        c->SetResetRelativeValue(data.GetValue(c->m_Desc.eValue));
    for (CRawModuleSpinBox *c : m_SpinBoxes)
        c->SetResetValue(c->m_Desc.GetControlValue(data.GetValue(c->m_Desc.eValue)));
}

void CRawModuleControls::UpdateControls(bool refresh)
{
    // While the panel is not visible the widgets are left as they are, but m_bChangedByControls is
    // still cleared below.
    if (refresh && m_pModule && testAttribute(Qt::WA_WState_Visible)) {
        const SRawModuleData &data = m_pModule->m_CurrentData;
        for (CRawModuleSlider *c : m_Sliders)
            c->SetRelativeValue(data.GetValue(c->m_Desc.eValue), true);
        for (CRawModuleSpinBox *c : m_SpinBoxes)
            c->SetValue(c->m_Desc.GetControlValue(data.GetValue(c->m_Desc.eValue)), true);
        for (CRawModuleCheckBox *c : m_CheckBoxes)
            c->SetChecked(data.GetBool(c->m_Desc.eValue), true);
        for (CRawModuleCustomControl *c : m_CustomControls)
            c->UpdateControl();
        // The order matters: values first, then section visibility, then changed marks, and only
        // then the unfolding, which reads isChanged.
        ApplyGroupVisibility();
        MarkChangedGroups();
        // Set by OnGroupSelected for an index outside 0..10; it opens exactly the sections that
        // differ from their defaults, once.
        if (m_bOpenChangedGroups) {
            for (CRawModuleGroup *group : m_apGroups)
                group->setExpanded(group->isChanged());
            m_bOpenChangedGroups = false;
        }
        UpdateGroupDefaultsButtons();
        UpdatePresetCombos();
    }
    m_bChangedByControls = false;
}

void CRawModuleControls::MarkChangedGroups()
{
    // A group counts as changed when any slider, spin box or check box in it is off its default;
    // custom controls do not count.
    bool changed[kGroupCount] = {};
    auto mark = [&changed](int group, bool atDefault) {
        if (!atDefault && group >= 0 && group < kGroupCount)
            changed[group] = true;
    };
    for (const CRawModuleSlider *c : m_Sliders)
        mark(c->m_iGroup, c->IsDefaultValue());
    for (const CRawModuleSpinBox *c : m_SpinBoxes)
        mark(c->m_iGroup, c->IsDefaultValue());
    for (const CRawModuleCheckBox *c : m_CheckBoxes)
        mark(c->m_iGroup, c->IsDefaultValue());
    for (int g = 0; g < kGroupCount; ++g)
        m_apGroups[g]->setChanged(changed[g]);
}

bool CRawModuleControls::IsGroupChanged(int group) const
{
    return group >= 0 && group < kGroupCount && m_apGroups[group]->isChanged();
}

CRawModuleValueContainer *CRawModuleControls::ValueContainer() const
{
    return m_pModule ? m_pModule->m_pValueContainer : nullptr;
}

bool CRawModuleControls::StoreValue(int value, float fraction)
{
    float *address = m_pModule ? m_pModule->m_CurrentData.GetValueAddress(SRawModuleData::EValueFloat(value)) : nullptr;
    // Both sides are compared clamped: with 1.3 stored and a fraction of 1.0 they compare equal,
    // so 1.3 stays.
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
    // The sections are the panel width less scaled 54 plus scaled 24, about 30 scaled pixels
    // narrower than the scroll area.
    const int width =
        GUI::ScreenStep() + 370 - GUI::ScaleToScreen(54, 1.0f) + GUI::ScaleToScreen(24, 1.0f);
    for (int i = 0; i < kGroupCount; ++i) {
        auto *spacer = new QWidget(this);
        // Spacer heights: 0 before the first section, 16 before the last, and 6 before each of the
        // others.
        spacer->setFixedSize(0, i == 0 ? 0 : i == kGroupCount - 1 ? 16 : 6);
        auto *group = new CRawModuleGroup(this);
        group->setFixedWidth(width);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->setTitle(CRawModuleGroupData::GetGroupName(i));
        // Every fold or unfold reaches OnCollapseGroup, which redraws the grid when needed.
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        layout->addWidget(spacer);
        layout->addWidget(group);
        m_apSpacers[i] = spacer;
        m_apGroups[i] = group;
    }
}

void CRawModuleControls::ApplyGroupVisibility()
{
    // Runs only after a selection change or PrepareShow; the flag is cleared at the end so later
    // refreshes keep the layout.
    if (!m_bSelectionChanged)
        return;
    // With one group selected, only that section shows, if it is active, with no spacers and no
    // bold header. Otherwise every active section shows with its spacer and a bold header.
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
    // The slider keeps its own copy of *desc.
    auto *slider = new CRawModuleSlider(this, group, *desc);
    slider->SetGrooveGradient(desc->strGrooveStyle);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Starts at 0 with a reset value of 0 until UpdateControls and SetResetValuesFromData bring in
    // the module's data; the default marker is the descriptor's default fraction.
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
    // Starts at iMin until UpdateControls brings in the stored value.
    spinBox->SetValue(desc->iMin, true);
    // The descriptor's sheet comes first, and the appended rules give the up and down buttons zero
    // size.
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
    // Escape follows the pick state that the picker reports.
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
    // An index outside 0..10 means all groups; only then do changed sections unfold at the next
    // UpdateControls.
    if (iSelectedGroup < 0 || iSelectedGroup >= kGroupCount)
        m_bOpenChangedGroups = true;
    m_bSelectionChanged = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(4);
}

void CRawModuleControls::OnAbort()
{
    // Nothing happens unless the module's image is a CRawModuleImage.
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
    // Takes the first custom control with key 68 that casts to the grid.
    for (CRawModuleCustomControl *control : m_CustomControls)
        if (!grid && control->m_Desc.iKey == 68)
            grid = qobject_cast<const CRawModuleGridControl *>(control);
    if (!grid)
        return false;
    bool sectionShown = false;
    // With one group selected, the grid counts as shown when it sits in that group, folded or not.
    // In the all-groups view its section must be expanded.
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
    // Only a mismatch between what should show and what the view drew triggers an update.
    if (view && IsGridVisible() != view->m_bGridDrawn) {
        GUI::Log(QStringLiteral("CRawModuleControls::OnCollapseGroup -> Redraw grid."));
        emit SigUpdate(0);
    }
}

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule *parent)
    : GUI::CGlobalSectionFrame(parent), m_pModule(parent)
{
    setFixedWidth(GUI::ScreenStep() + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    // Both buttons are twice a scaled 76 wide and a scaled 34 high.
    const QSize buttonSize(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));

    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this);
    m_pApplyButton->setFixedSize(buttonSize);
    m_pApplyButton->setToolTip(GUI::TooltipHtml(tr("tooltip Raw Adjust Window Anwenden")));
    // Apply takes the stretch on the left, which pushes Close to the right edge.
    layout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);

    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(buttonSize);
    m_pCloseButton->setToolTip(GUI::TooltipHtml(tr("tooltip Raw Adjust Window Schließen")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);

    // Without a module the buttons are made but not connected.
    if (m_pModule) {
        connect(m_pApplyButton, &QPushButton::clicked, m_pModule, &CRawModule::OnFinish);
        connect(m_pCloseButton, &QPushButton::clicked, m_pModule, &CRawModule::OnClose);
    }
}

void CRawModuleLowerControls::showEvent(QShowEvent *event)
{
    // The button style is applied on every show, before the base handling.
    GUI::ApplyButtonStyle(m_pApplyButton);
    GUI::CGlobalSectionFrame::showEvent(event);
}
