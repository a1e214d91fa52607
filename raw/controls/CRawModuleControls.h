#pragma once
// The right column of the RAW module: the category selector, the scrolling panel with one folding
// section per category, and the bar with "Anwenden" and "Schließen". The panel relays the picks
// between the pickers and the large view, and Escape ends a running pick.

#include "gui/HDRCollapsible.h"
#include "gui/PushButtons.h"
#include "raw/controls/CRawModuleControl.h"
#include "raw/controls/CRawModuleSelector.h"
#include "raw/catalogues/CRawModuleGroupData.h"

#include <QtCore/QVarLengthArray>
#include <QtGui/QColor>

struct SRawModuleData;

class CRawModule;
class CRawModuleCustomControl;
class CRawModuleValueContainer;
class QBoxLayout;
class QComboBox;
class QShortcut;
class QSignalMapper;
class QVBoxLayout;

namespace GUI {
class CComboBox;
} // namespace GUI

// One category's folding section.
class CRawModuleGroup : public HDRCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget *parent = nullptr);

    // A gap of the given height, folded away with the section.
    void AddSpacer(int height);
    // Lays the item out in the section and remembers its running id.
    void AddControl(QWidget *widget, int runningId);

    // Running ids of the items added, in order.
    QVarLengthArray<int, 256> m_aiControlIds;
};

class CRawModuleControls : public GUI::CScrollArea {
    Q_OBJECT
public:
    static constexpr int kGroupCount = 11;

    explicit CRawModuleControls(CRawModule *parent);

    // Whether a value differs from what is stored, clamped to 0..1, in the working values; a
    // differing fraction is stored (clamped) and gives true.
    bool StoreValue(int value, float fraction);
    void CreateGroups(QVBoxLayout *layout);
    // Shows the selected category alone or every category in use; only after a new selection.
    void ApplyGroupVisibility();

    // A control made from the first catalogue entry of the item key, placed in group; null when no
    // entry has that key.
    CRawModuleSlider *CreateSlider(int key, int group);
    CRawModuleSpinBox *CreateSpinBox(int key, int group);
    CRawModuleCheckBox *CreateCheckBox(int key, int group);

    // The grid is switched on and its section is the one shown (or, with all categories, unfolded).
    bool IsGridVisible() const;

    // Groups 0..9 start with a row of a defaults button and a preset combo; group 10 has none.
    void CreateGroupHeaders();
    void CreateGroupHeader(int group, QSignalMapper *defaultsMapper, QSignalMapper *presetMapper);
    // False for a group outside 0..10; true (and nothing made) without row or mapper.
    bool CreateGroupDefaultsButton(int group, QBoxLayout *row, QSignalMapper *mapper);
    void CreatePresetCombo(int group, QBoxLayout *row, QSignalMapper *mapper);
    // "Defaults" and "User" (both unselectable), then the group's presets after a separator.
    void FillPresetCombo(int group, QComboBox *combo);
    // First entry carrying the identifier; -1 when none.
    static int FindComboIndexOfPreset(const QComboBox *combo, CRawModuleGroupData::EGroupPreset preset);
    // The group's values back to the defaults (reset values refreshed); the result of SetGroupData.
    bool SetGroupDefaults(int group);
    // Copies preset n of the group into the current values; asks first when the group held the
    // user's own values and the change did not come from a control.
    void ApplyGroupPreset(int group, int preset);
    // Every value of the group's controls equal in the current record and other.
    bool IsGroupEqual(int group, const SRawModuleData &other) const;
    // One widget per page entry of the group data, section by section.
    void BuildGroupPages();
    // Each builder makes nothing (null) for an unknown key or a group outside 0..10.
    CRawModuleSlider *AddSliderItem(int key, int group);
    CRawModuleSpinBox *AddSpinBoxItem(int key, int group);
    CRawModuleCheckBox *AddCheckBoxItem(int key, int group);
    CRawModuleCustomControl *AddCustomControlItem(int key, int group);
    // First control by item key or by running id, in list order; null when none.
    CRawModuleControlBase *FindControl(int key) const;
    CRawModuleControlBase *FindControlById(int id) const;
    // The active lists for the open series' picture size.
    void CollectActiveContent();
    // Active flags of controls, separators and headlines from the active items.
    void EnableControls();
    // Before each run of the dialog.
    void PrepareShow();

    // Copies the values of the group's controls from source to target; false when the group is
    // out of range or the records are already equal.
    bool SetGroupData(int group, SRawModuleData *target, const SRawModuleData *source, bool refreshResetValues);
    // Reset values (double-click, colour reset) from the current record.
    void SetResetValuesFromData();
    // The controls from the current record; only while the panel is visible.
    void UpdateControls(bool refresh);
    void MarkChangedGroups();
    bool IsGroupChanged(int group) const;
    // Each defaults button enabled exactly while its group differs from the defaults.
    void UpdateGroupDefaultsButtons();
    // Each combo to "Defaults", the matching preset or "User"; a new entry is selected with its
    // signals flowing (so a preset entry applies itself) and recorded.
    void UpdatePresetCombos();

    CRawModule *m_pModule;
    bool m_bOpenChangedGroups = false;
    bool m_bSelectionChanged = false;
    bool m_bChangedByControls = false;
    int m_iSelectedGroup = -1; // 0..10 shows that category alone, anything else all of them
    QShortcut *m_pAbortShortcut = nullptr;
    CRawModuleGroup *m_apGroups[kGroupCount] = {};
    QWidget *m_apSpacers[kGroupCount] = {};

    QVarLengthArray<CRawModuleSlider *, 256> m_Sliders;
    QVarLengthArray<CRawModuleSpinBox *, 256> m_SpinBoxes;
    QVarLengthArray<CRawModuleCheckBox *, 256> m_CheckBoxes;
    QVarLengthArray<CRawModuleCustomControl *, 256> m_CustomControls;
    QVarLengthArray<CRawModuleLayoutControlSeperator *, 256> m_Seperators;
    QVarLengthArray<CRawModuleLayoutControlHeadline *, 256> m_Headlines;
    QVarLengthArray<GUI::CPushButton *, 256> m_GroupDefaultButtons;
    QVarLengthArray<GUI::CComboBox *, 256> m_GroupPresetCombos;
    int m_aiGroupPreset[kGroupCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnGroupSelected(int iSelectedGroup);
    // Escape: ends the pick the large view runs.
    void OnAbort();
    void OnCollapseGroup();
    // Stores every control's value that differs from the current record.
    void OnControlUpdated();
    void OnGroupDefaults(int iGroup);
    void OnGroupPreset(int iGroup);

private:
    CRawModuleValueContainer *ValueContainer() const;
};

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(CRawModule *parent);

    CRawModule *m_pModule;
    GUI::CPushButton *m_pApplyButton = nullptr;
    GUI::CPushButton *m_pCloseButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
