/*
 * Tests SRawModuleData's lookups from enumerator numbers to names and to storage addresses, the
 * clamping of values on write and on read, the comparison done by IsEqual, the on/off switches,
 * and the defaults that Clear restores. Values are reached either through GetValue and SetValue,
 * which clamp, or through GetValueAddress, which gives raw access so that out-of-range contents
 * can be planted and their reading checked. Unknown numbers are expected to give a placeholder
 * name, a null address, an ignored write and a read of zero.
 */
#include "document/SRawModuleData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

using R = SRawModuleData;

// Number 100 is the last named float value, so 101 and -1 fall outside and give the placeholder
// name; among the switches, 2 is already past the end.
TEST(SRawModuleDataTest, NamesOfEnumeratorsAndUnknownNumbers)
{
    EXPECT_STREQ(R::GetValueName(R::EValueFloat(24)), "eEXPOSE_EV_FINE");
    EXPECT_STREQ(R::GetValueName(R::eCOLORFILTER_YELLOGREEN), "eCOLORFILTER_YELLOGREEN");
    EXPECT_STREQ(R::GetValueName(R::eCOLOR_PASTELL), "eCOLOR_PASTELL");
    EXPECT_STREQ(R::GetValueName(R::EValueFloat(100)), "eCOLORFILTER_PURPLE");
    EXPECT_STREQ(R::GetValueName(R::EValueFloat(101)), "___UNKNOWN___");
    EXPECT_STREQ(R::GetValueName(R::EValueFloat(-1)), "___UNKNOWN___");
    EXPECT_STREQ(R::GetBoolName(R::EValueBool(1)), "ePANORAMA_MODE");
    EXPECT_STREQ(R::GetBoolName(R::EValueBool(2)), "___UNKNOWN___");
}

TEST(SRawModuleDataTest, EveryValueHasItsOwnMemberInTheValueBlock)
{
    R d;
    std::set<const void *> seen;
    // The value block runs from m_fBase[0] up to, but not including, m_iPanoramaMode. Each address
    // must be distinct and lie inside it, so no two enumerators share a float and none points into
    // the switches.
    const char *blockBegin = reinterpret_cast<const char *>(&d.m_fBase[0]);
    const char *blockEnd = reinterpret_cast<const char *>(&d.m_iPanoramaMode);
    for (int i = 0; i < R::eVALUE_COUNT; ++i) {
        const float *p = d.GetValueAddress(R::EValueFloat(i));
        ASSERT_NE(p, nullptr) << i;
        EXPECT_TRUE(seen.insert(p).second) << i;
        EXPECT_GE(reinterpret_cast<const char *>(p), blockBegin);
        EXPECT_LT(reinterpret_cast<const char *>(p), blockEnd);
    }
    // Storage order differs from enumerator order in the known places.
    EXPECT_EQ(d.GetValueAddress(R::eCOLORFILTER_RED), &d.m_fColorFilter[0]);
    EXPECT_EQ(d.GetValueAddress(R::eDISTORTION_VIGNETTE), &d.m_fDistortion[0]);
    EXPECT_EQ(d.GetValueAddress(R::eFX_GAUSS_BLUR), &d.m_fFxBlur[0]);
    EXPECT_EQ(d.GetValueAddress(R::eFX_SEPIA), &d.m_fFxTexture[0]);
    EXPECT_EQ(d.GetValueAddress(R::eFX_ND_RIGHT), &d.m_fFxND[3]);
    // Out-of-range numbers give nullptr rather than an address, so callers must check before
    // writing through it.
    EXPECT_EQ(d.GetValueAddress(R::EValueFloat(101)), nullptr);
    EXPECT_EQ(d.GetValueAddress(R::EValueFloat(-1)), nullptr);
    EXPECT_EQ(d.GetBoolAddress(R::eDISTORTION_AUTOFIT), &d.m_iAutoFit);
    EXPECT_EQ(d.GetBoolAddress(R::EValueBool(2)), nullptr);
}

TEST(SRawModuleDataTest, ValuesAreClampedOnBothWaysAndNaNReadsAsZero)
{
    R d;
    *d.GetValueAddress(R::eEXPOSE_BRILLIANCE) = 1.7f;
    EXPECT_FLOAT_EQ(d.GetValue(R::eEXPOSE_BRILLIANCE), 1.0f);
    *d.GetValueAddress(R::eDENOISE_QUALITY) = -3.0f;
    EXPECT_FLOAT_EQ(d.GetValue(R::eDENOISE_QUALITY), 0.0f);
    *d.GetValueAddress(R::eCOLOR_HUE) = std::nanf("");
    EXPECT_EQ(d.GetValue(R::eCOLOR_HUE), 0.0f);
    // SetValue clamps before storing: 2.0 is kept as 1.0, which the raw address shows.
    d.SetValue(R::eEXPOSE_EV, 2.0f);
    EXPECT_EQ(*d.GetValueAddress(R::eEXPOSE_EV), 1.0f);
    d.SetValue(R::eEXPOSE_EV_FINE, 0.3f);
    EXPECT_FLOAT_EQ(d.GetValue(R::eEXPOSE_EV_FINE), 0.3f);
    // SetValue ignores an unknown number, and GetValue reads 0 for it.
    d.SetValue(R::EValueFloat(200), 0.5f); // ignored
    EXPECT_EQ(d.GetValue(R::EValueFloat(200)), 0.0f);

    R one;
    one.SetValue(R::eEXPOSE_BRILLIANCE, 1.0f);
    one.SetValue(R::eEXPOSE_EV_FINE, 0.3f);
    R clamped = one;
    *clamped.GetValueAddress(R::eEXPOSE_BRILLIANCE) = 1.7f;
    // IsEqual compares clamped values, so a stored 1.7 equals 1.0. Its tolerance lies between a
    // difference of 0.0000005, which counts as equal, and 0.000002, which does not.
    EXPECT_TRUE(one.IsEqual(clamped));
    *clamped.GetValueAddress(R::eEXPOSE_EV_FINE) = 0.3000005f;
    EXPECT_TRUE(one.IsEqual(clamped));
    *clamped.GetValueAddress(R::eEXPOSE_EV_FINE) = 0.3000020f;
    EXPECT_FALSE(one.IsEqual(clamped));
}

TEST(SRawModuleDataTest, SwitchesAndClear)
{
    R d;
    d.SetValue(R::eCOLOR_PASTELL, 0.4f);
    d.SetBool(R::ePANORAMA_MODE, true);
    *d.GetBoolAddress(R::eDISTORTION_AUTOFIT) = 7; // any non-zero is on
    EXPECT_TRUE(d.GetBool(R::eDISTORTION_AUTOFIT));
    EXPECT_EQ(d.m_iPanoramaMode, 1);
    EXPECT_FALSE(d.GetBool(R::EValueBool(5)));
    d.strName = QStringLiteral("Profil");
    d.iVersionMajor = 4;

    R other = d;
    other.strName = QStringLiteral("anders");
    other.iType = 1;
    // strName and iType do not take part in IsEqual; only the values and the switches do.
    EXPECT_TRUE(d.IsEqual(other));
    other.SetBool(R::eDISTORTION_AUTOFIT, false);
    EXPECT_FALSE(d.IsEqual(other));

    // Clear sets the version to 1.0, empties the name, puts m_fReserved2 at 0.05, and zeroes every
    // value and switch.
    d.Clear();
    EXPECT_EQ(d.iVersionMajor, 1);
    EXPECT_EQ(d.iVersionMinor, 0);
    EXPECT_TRUE(d.strName.isEmpty());
    EXPECT_FLOAT_EQ(d.m_fReserved2, 0.05f);
    for (int i = 0; i < R::eVALUE_COUNT; ++i)
        EXPECT_EQ(d.GetValue(R::EValueFloat(i)), 0.0f) << i;
    EXPECT_FALSE(d.GetBool(R::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(d.GetBool(R::ePANORAMA_MODE));
}
