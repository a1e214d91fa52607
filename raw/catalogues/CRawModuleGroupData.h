#pragma once
// What the eleven pages of the RAW module hold, top to bottom, and their names; the group presets
// each page offers. Plain data, built once, no widgets.

#include "document/SRawModuleData.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

class CRawModuleGroupData : public QObject {
    Q_OBJECT
public:
    static constexpr int kGroupCount = 11;
    // Page entries that are no control share these keys.
    static constexpr int kSeparatorKey = 107;
    static constexpr int kHeadlineKey = 108;

    // One page entry: an item by key (0..105), a separator or a headline.
    struct SItem {
        int iKey = -1;
        int iHeight = -1;   // separator: its own room in pixels, a drawn line adds to it
        bool bLine = false; // separator: draws a line
        QString strHeadline;
    };

    struct SGroupPreset {
        SRawModuleData sValues;
        QString strPresetName = QStringLiteral("Unnamed");
        bool bSeparator = false; // a divider line in the preset selection, not a preset
    };

    // An entry of a group's preset selection: 0..15 a position in the group's preset list, then
    // the group's defaults and the user's own settings. Travels as item data of the preset combos.
    enum EGroupPreset {
        eGROUP_PRESET_FIRST = 0,
        eGROUP_PRESET_LAST = 15,
        eGROUP_PRESET_DEFAULTS = 16,
        eGROUP_PRESET_USER = 17
    };
    Q_ENUM(EGroupPreset)

    explicit CRawModuleGroupData(QObject *parent = nullptr);
    ~CRawModuleGroupData() override;

    // The translated name of group 0..10; "___UNKNOWN___" for any other index.
    static QString GetGroupName(int index);
    // The two fixed entries that begin every group's preset list.
    static QString GetDefaultsPresetName();
    static QString GetUserPresetName();

    // The value as item data, and back; a variant of any other type reads as 0 (Qt would
    // otherwise turn an int or a digit string into the enum on its own).
    static QVariant ToVariant(EGroupPreset preset);
    static EGroupPreset FromVariant(const QVariant &variant);

    // Appends to group 0..10; any other index is ignored.
    void AddItem(int group, const SItem &item);

    int GetGroupCount() const { return kGroupCount; }
    // The group's entries; an empty list for an index outside 0..10.
    const QList<SItem> &GetItems(int group) const;
    int GetItemCount(int group) const { return int(GetItems(group).size()); }
    // The preset list of group 0..10; for any other index a list that is emptied each time it is
    // handed out, so nothing a caller put there reaches the next one.
    QList<SGroupPreset> &GetPresets(int group);
    const QList<EGroupPreset> &GetPresetIds() const { return m_PresetIds; }

private:
    QList<QList<SItem>> m_Items;
    QList<EGroupPreset> m_PresetIds;
    QList<QList<SGroupPreset>> m_Presets;
    QList<SGroupPreset> m_NoPresets;
    QList<SItem> m_NoItems;
};
