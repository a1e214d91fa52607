/*
 * Tests CSePa_MaskDescription, which maps a mask type and sub-type id to a slot in that type's
 * list, and SSePa_MaskParam, the record of one mask's parameters. The enabled lists are static
 * state. Tests that rebuild them from their own SubTypeLists rely on the fixture's TearDown to
 * restore the painter's lists before the next test runs. Refused descriptions print a line to
 * standard output, which the tests capture and compare exactly. The parameter tests walk the table
 * from sRanges, whose member pointers reach each float field, to check the defaults, the
 * conversion from stored fraction to value, and IsDifferent.
 */
#include "dormant/selectivepainter/SePa_MaskTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Puts the painter's own lists back whatever a test rebuilt them from.
class MaskTypes : public ::testing::Test {
protected:
    // gtest runs TearDown after every test, also after a failed check, so a rebuilt list cannot
    // leak into later tests.
    void TearDown() override { CSePa_MaskDescription::sRebuildListsFrom(nullptr); }
};

using D = CSePa_MaskDescription;

} // namespace

// Types -1 and 6 lie outside the known types and report no slots.
TEST_F(MaskTypes, SlotsAndSubTypesOfTheSixTypes)
{
    const struct {
        int type, slotCount, subTypes;
    } types[] = {{-1, 0, 0}, {0, 15, 15}, {1, 8, 8}, {2, 16, 16}, {3, 1, 1}, {4, 8, 8}, {5, 8, 8}, {6, 0, 0}};
    int total = 0;
    for (const auto &t : types) {
        EXPECT_EQ(D::sSlotCount(t.type), t.slotCount) << t.type;
        EXPECT_EQ(D::sSubTypeCount(t.type), t.subTypes) << t.type;
        total += t.slotCount;
    }
    // 15 + 8 + 16 + 1 + 8 + 8 slots give the 56 entries the painter tests index into.
    EXPECT_EQ(total, 56);

    const struct {
        int type, id, slot;
    } mapping[] = {
        {0, 0, 0},   {0, 14, 14}, {0, 15, -1}, {0, -1, -1}, {1, 100, 0}, {1, 107, 7}, {1, 0, -1},
        {2, 215, 15}, {3, 300, 0}, {4, 403, 3}, {5, 507, 7}, {5, 100, -1}, {6, 600, -1}, {-1, 0, -1},
    };
    for (const auto &m : mapping) {
        EXPECT_EQ(D::sSlotIndex(m.type, m.id), m.slot) << m.type << " / " << m.id;
        // Only mapped ids are checked backwards, since sSubTypeId takes a slot and not an id.
        if (m.slot >= 0) {
            EXPECT_EQ(D::sSubTypeId(m.type, m.slot), m.id) << m.type << " / " << m.slot;
        }
    }
    EXPECT_EQ(D::sSubTypeId(2, 15), 215);
    EXPECT_EQ(D::sSubTypeId(2, 16), -1);
    // Slot 15 is one past the last of type 0's 15 slots and maps to -1 like a negative slot.
    EXPECT_EQ(D::sSubTypeId(0, 15), -1);
    EXPECT_EQ(D::sSubTypeId(1, -1), -1);

    // Every authored id is enabled, and a description of it names its slot.
    for (int type = 0; type < D::kTypeCount; ++type)
        for (int slot = 0; slot < D::sSlotCount(type); ++slot) {
            // Building a description of each authored id must not be refused, or it would lose its
            // slot.
            const D d(type, D::sSubTypeId(type, slot));
            EXPECT_TRUE(d.NamesSlot()) << type << " / " << slot;
            EXPECT_EQ(d.GetSlotIndex(), slot);
            EXPECT_EQ(d.GetSlotCount(), D::sSlotCount(type));
        }
}

TEST_F(MaskTypes, RefusedDescriptionsAreEmptyAndLogged)
{
    // With the painter's own lists, id 0 of type 0 is enabled.
    EXPECT_TRUE(D::sIsEnabled(0, 0));
    testing::internal::CaptureStdout();
    // No line is logged for it because 200 is in the pooled enabled list; only the two refused
    // descriptions print.
    const D wrongType(1, 200);  // the enabled list ignores the type, sIsEnabled does not check it
    const D unknown(3, 301);
    const D outside(6, 100);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: 3 / 301\n"
                   "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: 6 / 100\n");
    EXPECT_EQ(wrongType, D(1, 200));
    EXPECT_FALSE(wrongType.NamesSlot());  // 200 has no place in the list of type 1
    // A refused description becomes the same empty -1 / -1 description as D().
    for (const D &d : {unknown, outside, D()}) {
        EXPECT_EQ(d.GetType(), -1);
        EXPECT_EQ(d.GetSubTypeId(), -1);
        EXPECT_FALSE(d.NamesSlot());
        EXPECT_EQ(d.GetSlotCount(), 0);
    }
}

TEST_F(MaskTypes, ListsComeFromTheirSourcesCutToTheSlotCounts)
{
    // Without sub-types nothing is enabled: every description is empty.
    const D::SubTypeLists empty;
    // An empty SubTypeLists enables no id of any type.
    D::sRebuildListsFrom(&empty);
    EXPECT_EQ(D::sSlotIndex(0, 14), 14);  // type 0 slots do not depend on its list
    EXPECT_EQ(D::sSlotIndex(1, 0), -1);
    EXPECT_EQ(D::sSubTypeCount(2), 0);
    testing::internal::CaptureStdout();
    // Both the direct check and the constructor's check print a line, hence two identical lines
    // below.
    EXPECT_FALSE(D::sIsEnabled(0, 0));
    const D none(0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: 0 / 0\n"
              "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: 0 / 0\n");
    EXPECT_EQ(none, D());

    // Only the first ids up to the slot count are enabled; list 0 decides which effect masks are.
    D::SubTypeLists some;
    // Type 3 has one slot, so of 30 and 31 only 30 is enabled, while both still count as sub-types
    // and have slots.
    some[0] = {3, 9};
    some[3] = {30, 31};
    D::sRebuildListsFrom(&some);
    EXPECT_TRUE(D::sIsEnabled(0, 9));
    EXPECT_EQ(D::sSlotIndex(0, 5), 5);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(D::sIsEnabled(0, 5));
    EXPECT_TRUE(D::sIsEnabled(3, 30));
    EXPECT_FALSE(D::sIsEnabled(3, 31));
    // The captured lines are discarded; this part checks results only.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(D::sSubTypeCount(3), 2);
    EXPECT_EQ(D::sSlotIndex(3, 31), 1);
    EXPECT_TRUE(D::sIsEnabled(5, 3));  // an enabled id passes for any type
}

TEST(MaskParam, DefaultsAndTheirValues)
{
    const struct {
        const char *name;
        float stored, value;
    } expected[] = {
        {"zoom", 0.5f, 1.0f},
        {"scroll horizontal", 0.5f, 0.0f},
        {"scroll vertical", 0.5f, 0.0f},
        {"luminance", 0.5f, 1.0f},
        {"contrast", 0.5f, 0.5f},
        {"saturation", 0.5f, 0.5f},
        {"aspect", 0.5f, 1.0f},
        {"scale", 0.0f, 1.0f},
        {"scale horizontal", 0.5f, 0.0f},
        {"scale vertical", 0.5f, 0.0f},
        {"offset horizontal", 0.5f, 0.0f},
        {"offset vertical", 0.5f, 0.0f},
        {"profile horizontal", 0.5f, 0.0f},
        {"profile vertical", 0.5f, 0.0f},
        {"specularity", 0.0f, 1.0f},
        {"texture luminance", 0.5f, 1.0f},
        {"texture contrast", 0.5f, 0.0f},
        {"gamma red", 0.5f, 0.5f},
        {"gamma green", 0.5f, 0.5f},
        {"gamma blue", 0.5f, 0.5f},
        {"image structure", 0.2f, 0.4f},
        {"distortion horizontal", 0.5f, 0.0f},
        {"distortion vertical", 0.5f, 0.0f},
        {"colour source", 0.5f, 0.5f},
    };
    // The test table must follow the order of sRanges, which the name check below confirms entry
    // by entry.
    const auto &ranges = SSePa_MaskParam::sRanges();
    // ASSERT stops the test before the loop could index expected past its end.
    ASSERT_EQ(std::size(expected), ranges.size());

    SSePa_MaskParam p;
    // The non-fraction fields are set to non-default values to show which of them SetDefaults
    // keeps.
    p.m_iKind = SSePa_MaskParam::kKindTexture;
    p.m_strImagePath = QStringLiteral("/pictures/a.tif");
    p.m_bTiling = p.m_bAutoAspect = true;
    p.m_iPictureWidth = 640;
    p.m_iPictureHeight = 480;
    p.m_iTextureIndex = 801;
    p.m_iTextureQuality = 3;
    for (const SSePa_ParamRange &r : ranges)
        p.*r.field = 0.9f;
    p.SetDefaults();
    for (size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_STREQ(ranges[i].name, expected[i].name);
        EXPECT_NEAR(p.*ranges[i].field, expected[i].stored, 1e-6) << expected[i].name;
        // Stored fractions and the values they stand for differ, for example a stored 0.2 for
        // image structure gives 0.4.
        EXPECT_NEAR(ranges[i].ValueOf(p.*ranges[i].field), expected[i].value, 1e-5) << expected[i].name;
    }
    EXPECT_EQ(p.m_iTextureQuality, 0);
    // The picture, the texture and the flags stay.
    EXPECT_EQ(p.m_iKind, SSePa_MaskParam::kKindTexture);
    EXPECT_EQ(p.m_strImagePath, QStringLiteral("/pictures/a.tif"));
    EXPECT_TRUE(p.m_bTiling && p.m_bAutoAspect);
    EXPECT_EQ(p.m_iPictureWidth, 640);
    EXPECT_EQ(p.m_iTextureIndex, 801);

    // The reset also drops them; the kind stays.
    p.m_fZoom = 0.1f;
    // Reset also clears the picture and texture fields and restores the zoom, leaving only the
    // kind.
    p.Reset();
    EXPECT_TRUE(p.m_strImagePath.isEmpty());
    EXPECT_FALSE(p.m_bTiling || p.m_bAutoAspect);
    EXPECT_EQ(p.m_iPictureWidth, 0);
    EXPECT_EQ(p.m_iPictureHeight, 0);
    EXPECT_EQ(p.m_iTextureIndex, -1);
    EXPECT_EQ(p.m_iKind, SSePa_MaskParam::kKindTexture);
    // The texture kind does not make the reset record differ, since IsDifferent ignores the kind.
    EXPECT_FALSE(SSePa_MaskParam::IsDifferent(p, SSePa_MaskParam()));
}

TEST(MaskParam, DifferenceCountsFractionsAndQualityOnly)
{
    const SSePa_MaskParam defaults;
    const auto differs = [&](auto change) {
        SSePa_MaskParam p;
        change(p);
        return SSePa_MaskParam::IsDifferent(p, defaults);
    };
    EXPECT_TRUE(differs([](SSePa_MaskParam &p) { p.m_fColorSource = 0.51f; }));
    // A NaN zoom counts as different, so the comparison is not a plain equality that NaN would
    // pass.
    EXPECT_TRUE(differs([](SSePa_MaskParam &p) { p.m_fZoom = std::numeric_limits<float>::quiet_NaN(); }));
    EXPECT_TRUE(differs([](SSePa_MaskParam &p) { p.m_iTextureQuality = 1; }));
    EXPECT_FALSE(differs([](SSePa_MaskParam &p) { p.m_strImagePath = QStringLiteral("x.png"); }));
    EXPECT_FALSE(differs([](SSePa_MaskParam &p) { p.m_bTiling = p.m_bAutoAspect = true; }));
    EXPECT_FALSE(differs([](SSePa_MaskParam &p) { p.m_iPictureWidth = p.m_iPictureHeight = 9; }));
    EXPECT_FALSE(differs([](SSePa_MaskParam &p) { p.m_iTextureIndex = 800; }));
    EXPECT_FALSE(differs([](SSePa_MaskParam &p) { p.m_iKind = SSePa_MaskParam::kKindComposite; }));
    // Every fraction is compared, the last ones of the record too.
    for (const SSePa_ParamRange &r : SSePa_MaskParam::sRanges()) {
        SSePa_MaskParam p;
        // Adding 0.25 to a default of at most 0.5 changes each fraction in turn, including the
        // last ones of the record.
        p.*r.field += 0.25f;
        EXPECT_TRUE(SSePa_MaskParam::IsDifferent(p, defaults)) << r.name;
    }
}
