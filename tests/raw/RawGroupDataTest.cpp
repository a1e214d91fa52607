/*
 * Checks the static name lookups of CRawModuleGroupData. Group indices 0 to 10 map to fixed German
 * names, and any other index gives one marker string. The two preset names are fixed. A second
 * test installs a translator to show which texts are looked up under the class's translation
 * context, and that the marker is not.
 */
#include "raw/catalogues/CRawModuleGroupData.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <gtest/gtest.h>

TEST(RawGroupDataTest, GroupNamesByIndex)
{
    struct SCase {
        int index;
        const char *name;
    };
    // The table covers every index from 0 to 10, plus 11 just past the end, -1 just before the
    // start and 1000 far out, so all three fall back to the marker.
    const SCase cases[] = {{0, "Weißabgleich"}, {1, "Entrauschen / Schärfen"}, {2, "Farbbalance"},
                           {3, "Belichtung"},   {4, "Detail"},                 {5, "Farbfilter"},
                           {6, "Farbe"},        {7, "Palette"},                {8, "Verzeichnung"},
                           {9, "FX"},           {10, "Allgemein"},             {11, "___UNKNOWN___"},
                           {-1, "___UNKNOWN___"}, {1000, "___UNKNOWN___"}};
    for (const SCase &c : cases)
        EXPECT_EQ(CRawModuleGroupData::GetGroupName(c.index), QString::fromUtf8(c.name)) << c.index;
    EXPECT_EQ(CRawModuleGroupData::GetDefaultsPresetName(), QStringLiteral("Defaults"));
    EXPECT_EQ(CRawModuleGroupData::GetUserPresetName(), QStringLiteral("User"));
}

namespace {

// Answers every text of one context with a marker, so the test sees which context is asked.
class CContextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Only texts asked in the class's context come back wrapped in angle brackets. An empty
        // result for any other context lets Qt fall back to the source text, so a wrapped name
        // proves the lookup used that context.
        return QLatin1String(context) == QLatin1String("CRawModuleGroupData") ? QStringLiteral("<") +
                                                                                    QString::fromUtf8(source) +
                                                                                    QStringLiteral(">")
                                                                              : QString();
    }
};

} // namespace

TEST(RawGroupDataTest, NamesAreTranslatedInTheirContextButNotTheUnknownMarker)
{
    CContextTranslator translator;
    // The translator is installed for the whole application and is removed at the end, so later
    // tests see untranslated names; the steps between use only EXPECT, so removal is always
    // reached.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(9), QStringLiteral("<FX>"));
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(0), QStringLiteral("<Weißabgleich>"));
    // Index 11 comes back without brackets, so the unknown marker never passes through
    // translation.
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(11), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(CRawModuleGroupData::GetDefaultsPresetName(), QStringLiteral("<Defaults>"));
    EXPECT_EQ(CRawModuleGroupData::GetUserPresetName(), QStringLiteral("<User>"));
    QCoreApplication::removeTranslator(&translator);
}
