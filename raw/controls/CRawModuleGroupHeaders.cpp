// The header rows of the RAW pages: the group-defaults button and the group preset combo.
#include "raw/controls/CRawModuleControls.h"

#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/Modal.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"

#include <QtCore/QSignalMapper>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using EGroupPreset = CRawModuleGroupData::EGroupPreset;

// A valid section index lies in 0..kGroupCount-1; each entry point checks this before it indexes
// m_apGroups or m_aiGroupPreset.
bool isGroup(int group) { return group >= 0 && group < CRawModuleControls::kGroupCount; }

// Values within this fixed tolerance count as equal, so float rounding between controls and stored
// data does not mark a section changed. Example: 0.5 and 0.5000005 differ by 5e-7, which is below
// the bound, so they match.
bool fractionsEqual(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }

} // namespace

// Two mappers turn each header widget's signal into its group index. A click on any defaults
// button reaches OnGroupDefaults, and a combo selection reaches OnGroupPreset, each with the group
// number.
void CRawModuleControls::CreateGroupHeaders()
{
    auto *defaultsMapper = new QSignalMapper(this);
    auto *presetMapper = new QSignalMapper(this);
    connect(defaultsMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
    connect(presetMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
    // The last group ("Allgemein") has no defaults and no presets of its own.
    for (int g = 0; g < kGroupCount - 1; ++g)
        CreateGroupHeader(g, defaultsMapper, presetMapper);
}

// Adds a 10-pixel gap and one row to the section, then puts the defaults button and the preset
// combo into that row, in that order. When both mappers are null, nothing is added.
void CRawModuleControls::CreateGroupHeader(int group, QSignalMapper *defaultsMapper, QSignalMapper *presetMapper)
{
    if (!isGroup(group) || (!defaultsMapper && !presetMapper))
        return;
    CRawModuleGroup *section = m_apGroups[group];
    auto *gap = new QWidget(this);
    gap->setFixedSize(0, 10);
    section->addWidget(gap);
    auto *row = new QHBoxLayout();
    section->addLayout(row);
    CreateGroupDefaultsButton(group, row, defaultsMapper);
    CreatePresetCombo(group, row, presetMapper);
}

bool CRawModuleControls::CreateGroupDefaultsButton(int group, QBoxLayout *row, QSignalMapper *mapper)
{
    if (!isGroup(group))
        return false;
    if (!row || !mapper)
        return true;
    // Only a row that already holds items gets the 8-pixel spacing, so the first item sits at the
    // row's start.
    if (row->count() > 0)
        row->addSpacing(8);
    auto *button = new GUI::CPushButton(this);
    const int side = GUI::ScaleToScreen(26, 1.0f);
    button->setFixedSize(side, side);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault")));
    button->setToolTip(GUI::TooltipHtml(tr("tooltip Raw Adjust Window Group Defaults")));
    // The stored index lets UpdateGroupDefaultsButtons find the section this button belongs to.
    button->SetIndex(group);
    row->addWidget(button, 0, Qt::AlignLeft);
    m_GroupDefaultButtons.append(button);
    m_apGroups[group]->addCollapsedWidget(button);
    mapper->setMapping(button, group);
    // qOverload picks the parameterless map(), which emits mappedInt with the group set just
    // above.
    connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    return true;
}

void CRawModuleControls::CreatePresetCombo(int group, QBoxLayout *row, QSignalMapper *mapper)
{
    if (!isGroup(group) || !row || !mapper)
        return;
    if (row->count() > 0)
        row->addSpacing(8);
    auto *combo = new GUI::CComboBox(this, true);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->setMaxVisibleItems(18);
    combo->SetIndex(group);
    combo->SetArrowKeysAllowed(false);
    // The combo is filled before it is mapped and connected, so adding items here reaches no
    // OnGroupPreset.
    FillPresetCombo(group, combo);
    row->addWidget(combo);
    m_GroupPresetCombos.append(combo);
    m_apGroups[group]->addCollapsedWidget(combo);
    mapper->setMapping(combo, group);
    // Every index change reaches OnGroupPreset, including one set in code with signals.
    connect(combo, &QComboBox::currentIndexChanged, mapper, qOverload<>(&QSignalMapper::map));
}

void CRawModuleControls::FillPresetCombo(int group, QComboBox *combo)
{
    if (!combo)
        return;
    // The defaults and user entries always come first, at indices 0 and 1. They are made
    // unselectable at the end, so they only show a state reached by other means.
    combo->addItem(QIcon(), CRawModuleGroupData::GetDefaultsPresetName(),
                   CRawModuleGroupData::ToVariant(CRawModuleGroupData::eGROUP_PRESET_DEFAULTS));
    combo->addItem(QIcon(), CRawModuleGroupData::GetUserPresetName(),
                   CRawModuleGroupData::ToVariant(CRawModuleGroupData::eGROUP_PRESET_USER));
    QString tooltip = tr("tooltip Raw Adjust Window No Presets Available");
    CRawModuleGroupData *data = m_pModule ? m_pModule->m_pGroupData : nullptr;
    if (data && !data->GetPresets(group).isEmpty()) {
        const QList<CRawModuleGroupData::SGroupPreset> &presets = data->GetPresets(group);
        const QList<EGroupPreset> &ids = data->GetPresetIds();
        tooltip = tr("tooltip Raw Adjust Window List Of Section Presets");
        combo->insertSeparator(combo->count());
        // Only as many entries as both lists cover are listed: with 5 presets and 3 ids, the last
        // two presets are left out. A preset flagged as separator adds a divider instead of an
        // item, while its id is still used up by position.
        const qsizetype shown = std::min(presets.size(), ids.size());
        for (qsizetype i = 0; i < shown; ++i) {
            if (presets[i].bSeparator)
                combo->insertSeparator(combo->count());
            else
                combo->addItem(QIcon(), presets[i].strPresetName, CRawModuleGroupData::ToVariant(ids[i]));
        }
    }
    combo->setToolTip(GUI::TooltipHtml(tooltip));
    GUI::SetComboItemSelectable(combo, FindComboIndexOfPreset(combo, CRawModuleGroupData::eGROUP_PRESET_DEFAULTS),
                                false);
    GUI::SetComboItemSelectable(combo, FindComboIndexOfPreset(combo, CRawModuleGroupData::eGROUP_PRESET_USER), false);
}

// Finds an entry by its item data rather than its position, because separators shift the indices.
// Returns -1 for a null combo or when no entry carries that preset.
int CRawModuleControls::FindComboIndexOfPreset(const QComboBox *combo, EGroupPreset preset)
{
    if (!combo)
        return -1;
    const int type = QMetaType::fromType<EGroupPreset>().id();
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i, Qt::UserRole);
        // Entries without item data, such as separators, fail the validity or type check and are
        // skipped.
        if (data.isValid() && data.userType() == type && CRawModuleGroupData::FromVariant(data) == preset)
            return i;
    }
    return -1;
}

// Asks for confirmation first; declining leaves the section untouched and emits nothing.
void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    GUI::Log(QStringLiteral("CRawModuleControls::OnGroupDefaults -> Group: ") + QString::number(iGroup));
    if (!isGroup(iGroup))
        return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SetGroupDefaults(iGroup);
    emit SigUpdate(7);
}

bool CRawModuleControls::SetGroupDefaults(int group)
{
    GUI::Log(QStringLiteral("CRawModuleControls::SetGroupDefaults -> Group: ") + QString::number(group));
    if (!m_pModule)
        return false;
    // Copies the module's defaults into the current data for this section only; returns false
    // without a module.
    return SetGroupData(group, &m_pModule->m_CurrentData, &m_pModule->m_DefaultData, true);
}

void CRawModuleControls::OnGroupPreset(int iGroup)
{
    if (!isGroup(iGroup))
        return;
    GUI::CComboBox *combo = nullptr;
    // Finds the combo whose stored index matches the group; the first match wins.
    for (GUI::CComboBox *candidate : m_GroupPresetCombos)
        if (!combo && candidate->GetIndex() == iGroup)
            combo = candidate;
    if (!combo)
        return;
    const int index = combo->currentIndex();
    // What gets applied is the item's stored preset id, not the combo position.
    const int preset = int(CRawModuleGroupData::FromVariant(combo->itemData(index, Qt::UserRole)));
    GUI::Log(QStringLiteral("CRawModuleControls::OnGroupPreset -> Group: %1 Index: %2 Preset: %3")
                 .arg(iGroup)
                 .arg(index)
                 .arg(preset));
    ApplyGroupPreset(iGroup, preset);
}

void CRawModuleControls::ApplyGroupPreset(int group, int preset)
{
    CRawModuleGroupData *data = m_pModule ? m_pModule->m_pGroupData : nullptr;
    if (!isGroup(group) || !data)
        return;
    const QList<CRawModuleGroupData::SGroupPreset> &presets = data->GetPresets(group);
    // Any value outside the section's preset list, including a negative one, does nothing.
    if (preset < 0 || preset >= presets.size())
        return;
    // Overwriting the user's own settings needs confirmation, unless the change came from the
    // controls themselves.
    if (m_aiGroupPreset[group] == CRawModuleGroupData::eGROUP_PRESET_USER && !m_bChangedByControls &&
        !GUI::SecurityQuery(this, tr("Bereich Eigene Einstellungen überschreiben"),
                            tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"),
                            tr("Ja"), tr("Nein"), true, true)) {
        // The refresh puts the combo back on "User".
        emit SigUpdate(4);
        return;
    }
    m_aiGroupPreset[group] = preset;
    // The preset's values are copied first, so SetGroupData works on a local copy and leaves the
    // stored preset as it is.
    const SRawModuleData values = presets[preset].sValues;
    SetGroupData(group, &m_pModule->m_CurrentData, &values, false);
    emit SigUpdate(7);
}

// Compares only the values that this section's sliders, spin boxes and check boxes edit; the rest
// of the data is ignored. An invalid group or a missing module counts as equal.
bool CRawModuleControls::IsGroupEqual(int group, const SRawModuleData &other) const
{
    if (!isGroup(group) || !m_pModule)
        return true;
    const SRawModuleData &current = m_pModule->m_CurrentData;
    for (const CRawModuleSlider *c : m_Sliders)
        if (c->m_iGroup == group && !fractionsEqual(current.GetValue(c->m_Desc.eValue), other.GetValue(c->m_Desc.eValue)))
            return false;
    for (const CRawModuleSpinBox *c : m_SpinBoxes)
        if (c->m_iGroup == group && !fractionsEqual(current.GetValue(c->m_Desc.eValue), other.GetValue(c->m_Desc.eValue)))
            return false;
    for (const CRawModuleCheckBox *c : m_CheckBoxes)
        if (c->m_iGroup == group && current.GetBool(c->m_Desc.eValue) != other.GetBool(c->m_Desc.eValue))
            return false;
    return true;
}

void CRawModuleControls::UpdateGroupDefaultsButtons()
{
    // Each defaults button is enabled only while its section differs from the defaults. clearFocus
    // comes first, so a button that becomes disabled keeps no focus.
    for (GUI::CPushButton *button : m_GroupDefaultButtons) {
        const int group = button->GetIndex();
        if (!isGroup(group))
            continue;
        button->clearFocus();
        button->setEnabled(IsGroupChanged(group));
    }
}

// Chooses the entry to show for each section. An unchanged section shows the defaults entry. A
// changed one shows the first preset whose values all match, otherwise the user entry. Example: a
// section matching preset 2 shows that preset; after one slider move it matches none and shows the
// user entry.
void CRawModuleControls::UpdatePresetCombos()
{
    CRawModuleGroupData *data = m_pModule ? m_pModule->m_pGroupData : nullptr;
    for (GUI::CComboBox *combo : m_GroupPresetCombos) {
        const int group = combo->GetIndex();
        if (!isGroup(group))
            continue;
        EGroupPreset preset = CRawModuleGroupData::eGROUP_PRESET_DEFAULTS;
        if (IsGroupChanged(group)) {
            preset = CRawModuleGroupData::eGROUP_PRESET_USER;
            if (data) {
                const QList<CRawModuleGroupData::SGroupPreset> &presets = data->GetPresets(group);
                const QList<EGroupPreset> &ids = data->GetPresetIds();
                // Presets are matched only when each one has an id; a longer preset list skips
                // matching and leaves the user entry.
                if (presets.size() <= ids.size()) {
                    for (qsizetype j = 0; j < presets.size(); ++j) {
                        if (IsGroupEqual(group, presets[j].sValues)) {
                            preset = ids[j];
                            break;
                        }
                    }
                }
            }
        }
        const int index = FindComboIndexOfPreset(combo, preset);
        // Only a different entry is set, so a combo already showing the right entry sends nothing.
        if (index >= 0 && index < combo->count() && index != combo->currentIndex()) {
            // With signals: a preset entry applies itself (its values already match).
            GUI::SetComboIndex(combo, index, false);
            // m_aiGroupPreset follows the shown entry, so ApplyGroupPreset can tell when the user
            // entry is being left.
            m_aiGroupPreset[group] = preset;
        }
    }
}
