/*
 * Builds the page layout of the RAW module's eleven groups as lists of entries, names the groups,
 * and carries group preset ids to and from QVariant. The constructor sizes the per-group lists
 * first, because AddItem drops entries for a group that has no list yet. Three local helpers then
 * append separators, headlines and control keys in page order. Finally every group that received
 * at least one entry is reported as available to the content management. Keys only point into the
 * descriptor catalogues and custom controls; a key that none of them knows yields no widget when
 * the page is built.
 */
#include "raw/catalogues/CRawModuleGroupData.h"
#include "document/RawModuleContent.h"
#include "gui/Modal.h"

#include <initializer_list>

CRawModuleGroupData::CRawModuleGroupData(QObject *parent) : QObject(parent)
{
    // Ids 0..15, one for each possible position in a group's preset list; DEFAULTS and USER are
    // not among them.
    for (int id = eGROUP_PRESET_FIRST; id <= eGROUP_PRESET_LAST; ++id)
        m_PresetIds.append(EGroupPreset(id));
    // Must come before the first AddItem: while m_Items is empty, AddItem ignores every group.
    m_Items.resize(kGroupCount);
    m_Presets.resize(kGroupCount);

    // Separator entry: height is its own room, and a line adds to that when the page builds it (7
    // pixels in the separator widget).
    const auto separator = [this](int group, int height, bool line) {
        SItem entry;
        entry.iKey = kSeparatorKey;
        entry.iHeight = height;
        entry.bLine = line;
        AddItem(group, entry);
    };
    // Headline entry: only the translated text is set, and height and line keep their defaults.
    const auto headline = [this](int group, const QString &text) {
        SItem entry;
        entry.iKey = kHeadlineKey;
        entry.strHeadline = text;
        AddItem(group, entry);
    };
    // Plain control entries, one for each key, appended in the order given.
    const auto items = [this](int group, std::initializer_list<int> keys) {
        for (int key : keys) {
            SItem entry;
            entry.iKey = key;
            AddItem(group, entry);
        }
    };

    // Weißabgleich: the colour picker (4) holds the channel spin boxes 1..3.
    separator(0, 0, true);
    // Each page begins with a lined separator of zero height, so its first section starts with a
    // line.
    headline(0, tr("Chromatische Adaption"));
    items(0, {0});
    separator(0, 10, false);
    items(0, {4});

    // Entrauschen / Schärfen
    separator(1, 0, true);
    headline(1, tr("Präzision"));
    items(1, {5});
    separator(1, 30, true);
    headline(1, tr("Bildrauschen"));
    items(1, {6});
    separator(1, 10, false);
    items(1, {7, 8, 9, 10, 11});
    separator(1, 30, true);
    headline(1, tr("Bildschärfe"));
    items(1, {12});

    // Farbbalance
    separator(2, 0, true);
    headline(2, tr("Balance"));
    items(2, {13, 14, 15});
    separator(2, 30, true);
    headline(2, tr("Weißkorrektur"));
    items(2, {16, 17, 18, 19});
    separator(2, 30, true);
    headline(2, tr("Schwarzkorrektur"));
    items(2, {20, 21, 22, 23});

    // Belichtung
    separator(3, 0, true);
    headline(3, tr("EV-Wert"));
    items(3, {24, 25});
    separator(3, 30, true);
    headline(3, tr("Helligkeit & Kontrast"));
    items(3, {26, 27, 28, 29, 32});
    separator(3, 30, true);
    headline(3, tr("Schatten & Licht"));
    items(3, {30, 31, 33, 34, 35, 36});

    // Detail
    separator(4, 0, true);
    headline(4, tr("Details"));
    items(4, {37});
    separator(4, 10, false);
    items(4, {38, 39, 40});
    separator(4, 30, true);
    headline(4, tr("Mikrodetails"));
    items(4, {41});
    separator(4, 10, false);
    items(4, {42, 43, 44});
    separator(4, 30, true);
    headline(4, tr("Weiche Details"));
    items(4, {45});

    // Farbfilter: no catalogue has these keys yet.
    separator(5, 0, true);
    // This page gets no headline, just the opening separator before its keys.
    items(5, {98, 99, 100, 101, 102, 103, 104, 105});

    // Farbe
    separator(6, 0, true);
    headline(6, tr("Farbfehlerkorrektur"));
    items(6, {46, 47, 48, 49});
    separator(6, 30, true);
    headline(6, tr("Farbe"));
    items(6, {50, 51, 52, 53});
    separator(6, 30, true);
    headline(6, tr("Farb FX"));
    items(6, {54, 55, 59});
    separator(6, 30, true);
    headline(6, tr("Farbkanäle"));
    items(6, {56, 57, 58});

    // Palette
    separator(7, 0, true);
    headline(7, tr("Farbpalette"));
    items(7, {60, 61, 62, 63, 64, 65, 66, 67});

    // Verzeichnung: the grid (68) and the rotate picker (72, holding the rotation slider 71).
    separator(8, 0, true);
    items(8, {68});
    separator(8, 15, true);
    headline(8, tr("Objektiv-Verzeichnung"));
    // 70 comes before 69: pages show entries in list order, not in key order.
    items(8, {70, 69});
    separator(8, 30, true);
    headline(8, tr("Horizont & Perspektive"));
    items(8, {72, 73, 74, 75});
    separator(8, 30, true);
    headline(8, tr("Trapez-Korrektur"));
    items(8, {76, 77, 78, 79});
    separator(8, 30, true);
    headline(8, tr("Aspekt-Ratio"));
    items(8, {80, 81, 82});
    // A separator without a line, only 30 pixels of room before the last check box.
    separator(8, 30, false);
    items(8, {83});

    // FX: no catalogue has these keys yet.
    separator(9, 0, true);
    headline(9, tr("Bildrettung"));
    items(9, {84, 85, 86, 87});
    separator(9, 30, true);
    headline(9, tr("Spezial-Effekte"));
    items(9, {88, 89, 90, 91, 92});
    separator(9, 30, true);
    headline(9, tr("Verläufe"));
    items(9, {93, 94, 95, 96});

    // Allgemein
    items(10, {97});

    // Any non-empty list counts, so group 10, with just one check box and no separator, is
    // available like the rest.
    for (int group = 0; group < kGroupCount; ++group)
        if (!m_Items[group].isEmpty())
            CRawModuleContentManagement::AddAvailableGroup(group);
}

CRawModuleGroupData::~CRawModuleGroupData() { GUI::Log(QStringLiteral("CRawModuleGroupData::~CRawModuleGroupData")); }

// The case order matches the blocks the constructor fills, so index 8 is both the Verzeichnung
// page and its name.
QString CRawModuleGroupData::GetGroupName(int index)
{
    switch (index) {
    case 0:
        return tr("Weißabgleich");
    case 1:
        return tr("Entrauschen / Schärfen");
    case 2:
        return tr("Farbbalance");
    case 3:
        return tr("Belichtung");
    case 4:
        return tr("Detail");
    case 5:
        return tr("Farbfilter");
    case 6:
        return tr("Farbe");
    case 7:
        return tr("Palette");
    case 8:
        return tr("Verzeichnung");
    case 9:
        return tr("FX");
    case 10:
        return tr("Allgemein");
    default:
        return QStringLiteral("___UNKNOWN___");
    }
}

QString CRawModuleGroupData::GetDefaultsPresetName() { return tr("Defaults"); }

QString CRawModuleGroupData::GetUserPresetName() { return tr("User"); }

QVariant CRawModuleGroupData::ToVariant(EGroupPreset preset) { return QVariant::fromValue(preset); }

CRawModuleGroupData::EGroupPreset CRawModuleGroupData::FromVariant(const QVariant &variant)
{
    // EGroupPreset(0) is also eGROUP_PRESET_FIRST, so a variant of any other type lands on the
    // first list position.
    if (variant.userType() != QMetaType::fromType<EGroupPreset>().id())
        return EGroupPreset(0);
    return variant.value<EGroupPreset>();
}

void CRawModuleGroupData::AddItem(int group, const SItem &item)
{
    // The second bound guards against a list shorter than kGroupCount, as it is before the
    // constructor's resize.
    if (group < 0 || group >= kGroupCount || group >= m_Items.size())
        return;
    m_Items[group].append(item);
}

const QList<CRawModuleGroupData::SItem> &CRawModuleGroupData::GetItems(int group) const
{
    // m_NoItems is never appended to, so callers can iterate the result without a check.
    if (group < 0 || group >= m_Items.size())
        return m_NoItems;
    return m_Items[group];
}

QList<CRawModuleGroupData::SGroupPreset> &CRawModuleGroupData::GetPresets(int group)
{
    if (group < 0 || group >= m_Presets.size()) {
        // Cleared before it is handed out, not after, so whatever the last caller appended stays
        // there until the next call.
        m_NoPresets.clear();
        return m_NoPresets;
    }
    return m_Presets[group];
}
