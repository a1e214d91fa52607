// What the eleven RAW pages hold, their preset lists and the preset identifier as item data.
#include "raw/catalogues/CRawModuleGroupData.h"
#include "tests/raw/RawTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <gtest/gtest.h>

#include <memory>

using namespace rawtest;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using G = CRawModuleGroupData;

namespace {

// Each page top to bottom: "S<height>L" a separator with a line, "S<height>" one without,
// "H <text>" a headline, a number an item key.
const char *const kPages[G::kGroupCount] = {
    "S0L|H Chromatische Adaption|0|S10|4",
    "S0L|H Präzision|5|S30L|H Bildrauschen|6|S10|7|8|9|10|11|S30L|H Bildschärfe|12",
    "S0L|H Balance|13|14|15|S30L|H Weißkorrektur|16|17|18|19|S30L|H Schwarzkorrektur|20|21|22|23",
    "S0L|H EV-Wert|24|25|S30L|H Helligkeit & Kontrast|26|27|28|29|32|S30L|H Schatten & Licht|30|31|33|34|35|36",
    "S0L|H Details|37|S10|38|39|40|S30L|H Mikrodetails|41|S10|42|43|44|S30L|H Weiche Details|45",
    "S0L|98|99|100|101|102|103|104|105",
    "S0L|H Farbfehlerkorrektur|46|47|48|49|S30L|H Farbe|50|51|52|53|S30L|H Farb FX|54|55|59|S30L|H Farbkanäle|56|57|"
    "58",
    "S0L|H Farbpalette|60|61|62|63|64|65|66|67",
    "S0L|68|S15L|H Objektiv-Verzeichnung|70|69|S30L|H Horizont & Perspektive|72|73|74|75|S30L|H Trapez-Korrektur|76|"
    "77|78|79|S30L|H Aspekt-Ratio|80|81|82|S30|83",
    "S0L|H Bildrettung|84|85|86|87|S30L|H Spezial-Effekte|88|89|90|91|92|S30L|H Verläufe|93|94|95|96",
    "97"};

// Turns one page entry back into the notation of kPages. Key 107 prints as "S", its height and an
// "L" when it draws a line, key 108 as "H " plus its headline, and any other key as its number; a
// separator of height 30 with a line gives "S30L".
QString Describe(const G::SItem &item)
{
    if (item.iKey == 107)
        return QStringLiteral("S%1%2").arg(item.iHeight).arg(item.bLine ? QStringLiteral("L") : QString());
    if (item.iKey == 108)
        return QStringLiteral("H ") + item.strHeadline;
    return QString::number(item.iKey);
}

// Collects a group's entries in order, so joining them with "|" yields a string that compares
// directly with kPages.
QStringList Page(const G &data, int group)
{
    QStringList entries;
    for (const G::SItem &item : data.GetItems(group))
        entries << Describe(item);
    return entries;
}

class RawGroupPagesTest : public testing::Test {
protected:
    // The registry is cleared before and after each test because building a catalogue adds to the
    // shared g_RawAvailableGroups list. Without this, one test's groups would carry into the next.
    void SetUp() override { ClearRegistry(); }
    void TearDown() override { ClearRegistry(); }
};

} // namespace

TEST_F(RawGroupPagesTest, EveryPageInTableOrder)
{
    const G data;
    int items = 0, separators = 0, headlines = 0;
    // Entry counts per page, with separators and headlines included; group 0, "S0L|H Chromatische
    // Adaption|0|S10|4", has five entries. The counts add up to the 159 checked below.
    const int perGroup[] = {5, 15, 17, 19, 17, 9, 22, 10, 25, 19, 1};
    ASSERT_EQ(data.GetGroupCount(), 11);
    for (int group = 0; group < G::kGroupCount; ++group) {
        EXPECT_EQ(Page(data, group).join(QLatin1Char('|')), QString::fromUtf8(kPages[group])) << "group " << group;
        EXPECT_EQ(data.GetItemCount(group), perGroup[group]) << "group " << group;
        for (const G::SItem &item : data.GetItems(group)) {
            if (item.iKey == 107) {
                ++separators;
                EXPECT_TRUE(item.strHeadline.isEmpty());
            } else if (item.iKey == 108) {
                ++headlines;
                EXPECT_EQ(item.iHeight, -1);
                EXPECT_FALSE(item.bLine);
            } else {
                ++items;
                // Ordinary keys lie in 0..105. Keys 1, 2, 3 and 71 appear on no page even though
                // they are in range.
                EXPECT_TRUE(item.iKey >= 0 && item.iKey <= 105) << item.iKey;
                EXPECT_EQ(item.iHeight, -1);
                EXPECT_FALSE(item.bLine);
                EXPECT_TRUE(item.strHeadline.isEmpty());
                // Their controls live inside the colour and rotate pickers.
                for (int inside : {1, 2, 3, 71})
                    EXPECT_NE(item.iKey, inside) << "group " << group;
            }
        }
    }
    EXPECT_EQ(items + separators + headlines, 159);
    EXPECT_EQ(items, 102);
    EXPECT_EQ(separators, 32);
    EXPECT_EQ(headlines, 25);
    // Groups just outside 0..10 report zero items instead of failing.
    for (int group : {-1, 11})
        EXPECT_EQ(data.GetItemCount(group), 0) << group;
}

TEST_F(RawGroupPagesTest, OutOfRangeGroupsChangeNothing)
{
    G data;
    QList<QStringList> before;
    for (int group = 0; group < G::kGroupCount; ++group)
        before << Page(data, group);
    // The page snapshot taken before lets the test prove that AddItem with group 11 or -1 is
    // dropped rather than landing on some page.
    G::SItem item;
    item.iKey = 5;
    data.AddItem(11, item);
    data.AddItem(-1, item);
    for (int group = 0; group < G::kGroupCount; ++group)
        EXPECT_EQ(Page(data, group), before[group]) << group;
    EXPECT_EQ(data.GetItemCount(11), 0);

    // No group has presets; the list handed out for a wrong index is empty for every caller.
    for (int group = 0; group < G::kGroupCount; ++group)
        EXPECT_TRUE(data.GetPresets(group).isEmpty()) << group;
    // Group 11 is asked twice. The list appended to on the first pass is empty again on the third,
    // so every out-of-range call hands out an empty list whatever an earlier caller did to it, and
    // the real groups stay empty.
    for (int group : {11, -1, 11}) {
        QList<G::SGroupPreset> &presets = data.GetPresets(group);
        EXPECT_TRUE(presets.isEmpty()) << group;
        presets.append(G::SGroupPreset());
    }
    for (int group = 0; group < G::kGroupCount; ++group)
        EXPECT_TRUE(data.GetPresets(group).isEmpty()) << group;

    QList<G::EGroupPreset> ids;
    for (int i = 0; i <= 15; ++i)
        ids << G::EGroupPreset(i);
    // GetPresetIds lists the identifiers 0 through 15 in ascending order.
    EXPECT_EQ(data.GetPresetIds(), ids);

    // A default-built preset is named "Unnamed", is not a separator and holds the default
    // SRawModuleData values.
    const G::SGroupPreset preset;
    EXPECT_EQ(preset.strPresetName, QStringLiteral("Unnamed"));
    EXPECT_FALSE(preset.bSeparator);
    EXPECT_TRUE(preset.sValues.IsEqual(SRawModuleData()));
}

TEST_F(RawGroupPagesTest, AvailableGroupsOnceEach)
{
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    {
        const G data;
        EXPECT_EQ(g_RawAvailableGroups, all);
    }
    // A second catalogue, or groups already listed, add nothing twice.
    ClearRegistry();
    // Pre-seeding with 10 and 3 shows that building appends only the missing groups, in ascending
    // order after the existing ones, and that a second catalogue adds nothing.
    g_RawAvailableGroups = {10, 3};
    {
        const G data;
        const G again;
        EXPECT_EQ(g_RawAvailableGroups, (QList<int>{10, 3, 0, 1, 2, 4, 5, 6, 7, 8, 9}));
    }
}

TEST_F(RawGroupPagesTest, PresetIdentifierAsItemData)
{
    EXPECT_STREQ(QMetaType::fromType<G::EGroupPreset>().name(), "CRawModuleGroupData::EGroupPreset");
    struct SCase {
        QVariant variant;
        int read;
    };
    // Only a variant holding the EGroupPreset type reads back; eGROUP_PRESET_USER reads 17. A
    // plain int, string, double or an invalid variant reads 0, so a bare number is never taken for
    // a preset.
    const SCase cases[] = {{G::ToVariant(G::EGroupPreset(5)), 5},
                           {QVariant::fromValue(G::EGroupPreset(5)), 5},
                           {G::ToVariant(G::eGROUP_PRESET_USER), 17},
                           {QVariant(5), 0},
                           {QVariant(QStringLiteral("5")), 0},
                           {QVariant(5.0), 0},
                           {QVariant(), 0}};
    for (const SCase &c : cases)
        EXPECT_EQ(int(G::FromVariant(c.variant)), c.read) << c.variant.typeName();
}

TEST_F(RawGroupPagesTest, DestructionIsLogged)
{
    auto data = std::make_unique<G>();
    // Capture starts after construction, so only the destructor's line is compared.
    CaptureStdout();
    data.reset();
    EXPECT_EQ(Lines(GetCapturedStdout()), QStringList{"CRawModuleGroupData::~CRawModuleGroupData"});
}

namespace {

class CMarkTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("CRawModuleGroupData")
                   ? QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]")
                   : QString();
    }
};

} // namespace

TEST_F(RawGroupPagesTest, HeadlinesAreTranslatedWhenBuilt)
{
    CMarkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const G data;
    // The translator is gone before the headlines are read, yet they keep the marks, so headlines
    // are translated once when the catalogue is built. Entry 1 of group 0 and entry 7 of group 8
    // are headlines in kPages.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(data.GetItems(0).at(1).strHeadline, QStringLiteral("[Chromatische Adaption]"));
    EXPECT_EQ(data.GetItems(8).at(7).strHeadline, QStringLiteral("[Horizont & Perspektive]"));
}
