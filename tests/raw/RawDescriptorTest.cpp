// Control descriptors, their catalogues and the registry of values in use.
#include "raw/catalogues/CRawModuleDescContainers.h"
#include "tests/raw/RawTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace rawtest;
using R = SRawModuleData;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// ClearRegistry runs before and after each test, so global lists such as g_RawActiveFloatValues
// start empty; the isEmpty checks and the exact list comparisons below depend on that.
class RawDescriptorTest : public testing::Test {
protected:
    void SetUp() override { ClearRegistry(); }
    void TearDown() override { ClearRegistry(); }
};

// Builds only the base part that the slider constructor takes first: key, smallest image side and
// float value, with every other member left at its default.
SRawModuleValueDesc<R::EValueFloat> ValueDesc(int key, int side, R::EValueFloat value)
{
    SRawModuleValueDesc<R::EValueFloat> d;
    d.iKey = key;
    d.iMinImageSide = side;
    d.eValue = value;
    return d;
}

} // namespace

// Every descriptor kind starts with key, image side and value at -1, with zero numbers and empty
// texts. The slider constructor takes the base part, then minimum, maximum and default, then
// caption, left text, right text, unit, groove style and tooltip, in that order, as the checks
// below trace member by member.
TEST_F(RawDescriptorTest, DefaultsAndTheSliderConstructorsOrder)
{
    const SRawModuleSliderDesc slider;
    const SRawModuleSpinBoxDesc spin;
    const SRawModuleCheckBoxDesc check;
    // Reading through the base pointer shows that the -1 defaults belong to the shared base and
    // hold for all three kinds.
    for (const SRawModuleValueDescBase *base : {static_cast<const SRawModuleValueDescBase *>(&slider),
                                                static_cast<const SRawModuleValueDescBase *>(&spin),
                                                static_cast<const SRawModuleValueDescBase *>(&check)}) {
        EXPECT_EQ(base->iKey, -1);
        EXPECT_EQ(base->iMinImageSide, -1);
    }
    EXPECT_EQ(int(slider.eValue), -1);
    EXPECT_EQ(int(spin.eValue), -1);
    EXPECT_EQ(int(check.eValue), -1);
    EXPECT_EQ(slider.iMin, 0);
    EXPECT_EQ(slider.iMax, 0);
    EXPECT_EQ(slider.iDefault, 0);
    EXPECT_FALSE(check.bDefault);
    EXPECT_EQ(check.iExtra, 0);
    EXPECT_TRUE(slider.strGrooveStyle.isEmpty() && slider.strCaption.isEmpty() && slider.strToolTip.isEmpty());
    EXPECT_TRUE(spin.strStyleSheet.isEmpty() && check.strCaption.isEmpty());

    // Each text argument is distinct, so swapping any pair of arguments in the constructor would
    // fail one of the checks below.
    const SRawModuleSliderDesc temperature(ValueDesc(0, 30, R::eWHITEBALANCE_TEMPERATURE), 1000, 14500, 5700,
                                           "caption", "left", "right", "K", "stop:0 #a0d0f0", "tip");
    EXPECT_EQ(temperature.iKey, 0);
    EXPECT_EQ(temperature.iMinImageSide, 30);
    EXPECT_EQ(temperature.eValue, R::eWHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(temperature.iMin, 1000);
    EXPECT_EQ(temperature.iMax, 14500);
    EXPECT_EQ(temperature.iDefault, 5700);
    EXPECT_EQ(temperature.strCaption, QStringLiteral("caption"));
    EXPECT_EQ(temperature.strLeftText, QStringLiteral("left"));
    EXPECT_EQ(temperature.strRightText, QStringLiteral("right"));
    EXPECT_EQ(temperature.strUnit, QStringLiteral("K"));
    EXPECT_EQ(temperature.strGrooveStyle, QStringLiteral("stop:0 #a0d0f0"));
    EXPECT_EQ(temperature.strToolTip, QStringLiteral("tip"));

    // A copy carries every member.
    SRawModuleSliderDesc copy;
    // This uses assignment into a descriptor that already exists, not copy construction.
    copy = temperature;
    EXPECT_EQ(copy.iMinImageSide, 30);
    EXPECT_EQ(copy.iDefault, 5700);
    EXPECT_EQ(copy.strRightText, QStringLiteral("right"));
    EXPECT_EQ(copy.strGrooveStyle, temperature.strGrooveStyle);
}

TEST_F(RawDescriptorTest, DefaultFractionOfTheRange)
{
    struct SCase {
        int min, max, defaultValue;
        float fraction;
    };
    // GetDefaultFraction places the default within min..max as a value from 0 to 1. For example,
    // 5700 in 1000..14500 gives (5700 - 1000) / (14500 - 1000) = 4700 / 13500, about 0.348. A
    // default outside the range is held at 0 or 1, and an empty range (5..5) or a reversed one
    // (10..0) gives 0. The last case spans 4294967294, more than an int holds, so its expected 0.5
    // requires the width to be formed in a wider type.
    const SCase cases[] = {{0, 100, 0, 0.0f},         {-100, 100, 0, 0.5f},   {5, 5, 5, 0.0f},
                           {1000, 14500, 5700, 4700.0f / 13500.0f},            {50, 100, 100, 1.0f},
                           {0, 100, 150, 1.0f},       {0, 100, -5, 0.0f},     {10, 0, 5, 0.0f},
                           {-2147483647, 2147483647, 0, 0.5f}};
    for (const SCase &c : cases) {
        SRawModuleSpinBoxDesc d;
        d.iMin = c.min;
        d.iMax = c.max;
        d.iDefault = c.defaultValue;
        // The streamed bounds and default identify the failing case, since the loop runs all cases
        // under one test.
        EXPECT_FLOAT_EQ(d.GetDefaultFraction(), c.fraction) << c.min << ".." << c.max << " default " << c.defaultValue;
    }
}

// Only value descriptors put anything in use. Layout kinds add nothing even when they have a key.
// A value goes into the float or bool list according to its type, once, in the order it was first
// activated, whatever its key.
TEST_F(RawDescriptorTest, ActivationPutsEachValueInUseOnce)
{
    SRawModuleCustomControlDesc custom;
    SRawModuleSeperatorDesc separator;
    SRawModuleHeadlineDesc headline;
    for (SRawModuleValueDescBase *layout : {static_cast<SRawModuleValueDescBase *>(&custom),
                                            static_cast<SRawModuleValueDescBase *>(&separator),
                                            static_cast<SRawModuleValueDescBase *>(&headline)}) {
        // With a key of 107 set, the empty lists below show that a key alone puts nothing in use.
        layout->iKey = 107;
        layout->ActivateValue();
    }
    EXPECT_TRUE(g_RawActiveFloatValues.isEmpty());
    EXPECT_TRUE(g_RawActiveBoolValues.isEmpty());

    // The empty braces give an empty caption and empty texts; only the value matters for
    // activation.
    SRawModuleSliderDesc ev(ValueDesc(30, -1, R::eEXPOSE_EV), 0, 100, 50, {}, {}, {}, {}, {}, {});
    // evAgain keeps the -1 key and repeats eEXPOSE_EV, so the registry must match on the value
    // rather than on the key.
    SRawModuleSpinBoxDesc evAgain;
    evAgain.eValue = R::eEXPOSE_EV;
    SRawModuleSliderDesc gamma(ValueDesc(33, -1, R::eEXPOSE_GAMMA), 0, 100, 50, {}, {}, {}, {}, {}, {});
    SRawModuleCheckBoxDesc panorama;
    panorama.eValue = R::ePANORAMA_MODE;
    // Through the base, as the pages hold them.
    for (SRawModuleValueDescBase *d : {static_cast<SRawModuleValueDescBase *>(&ev),
                                       static_cast<SRawModuleValueDescBase *>(&evAgain),
                                       static_cast<SRawModuleValueDescBase *>(&gamma),
                                       static_cast<SRawModuleValueDescBase *>(&panorama),
                                       static_cast<SRawModuleValueDescBase *>(&panorama)})
        d->ActivateValue();
    // EV appears once even though both ev and evAgain activate it, and panorama, activated twice,
    // appears once in the bool list.
    EXPECT_EQ(g_RawActiveFloatValues, (QList<int>{R::eEXPOSE_EV, R::eEXPOSE_GAMMA}));
    EXPECT_EQ(g_RawActiveBoolValues, QList<int>{R::ePANORAMA_MODE});
}

// GetDesc answers any index outside 0..count-1 with a single stored empty entry whose key and
// value are -1. FindDesc returns a pointer to the first entry with the given key, or nullptr.
TEST_F(RawDescriptorTest, CatalogueKeepsEveryEntryAndAnswersOutsideWithTheEmptyOne)
{
    CRawModuleDescContainer<SRawModuleSliderDesc> sliders;
    EXPECT_EQ(sliders.GetCount(), 0);
    EXPECT_EQ(sliders.GetDesc(0).iKey, -1);
    auto add = [&](int i) {
        // Key, maximum and caption all carry i, so each check below identifies its slot; i % 7 and
        // i % eVALUE_COUNT keep side and value varied but in range.
        sliders.AddDesc(SRawModuleSliderDesc(ValueDesc(i, i % 7, R::EValueFloat(i % R::eVALUE_COUNT)), 0, i, 0,
                                             QString::number(i), {}, {}, {}, {}, {}));
    };
    for (int i = 0; i < 256; ++i)
        add(i);
    // The object's own room is full: an entry of the catalogue itself is appended while it moves.
    sliders.AddDesc(sliders.GetDesc(10));
    for (int i = 257; i < 300; ++i)
        add(i);
    ASSERT_EQ(sliders.GetCount(), 300);
    for (int i = 0; i < 300; ++i) {
        // Slot 256 holds the copy of entry 10, so its expected key is 10; every other slot holds
        // its own index.
        const int key = i == 256 ? 10 : i;
        EXPECT_EQ(sliders.GetDesc(i).iKey, key) << i;
        EXPECT_EQ(sliders.GetDesc(i).iMax, key) << i;
        EXPECT_EQ(sliders.GetDesc(i).strCaption, QString::number(key)) << i;
    }
    // The count itself is the first index past the end; indices of both signs, near and far, must
    // all reach the empty entry.
    for (int index : {-1, sliders.GetCount(), 100000, -100000}) {
        const SRawModuleSliderDesc &d = sliders.GetDesc(index);
        EXPECT_EQ(d.iKey, -1) << index;
        EXPECT_EQ(int(d.eValue), -1) << index;
        EXPECT_EQ(d.iMax, 0) << index;
        EXPECT_TRUE(d.strCaption.isEmpty()) << index;
    }
    ASSERT_NE(sliders.FindDesc(280), nullptr);
    EXPECT_EQ(sliders.FindDesc(280)->strCaption, QStringLiteral("280"));
    // Key 10 sits at slots 10 and 256, and the search returns the earlier one.
    EXPECT_EQ(sliders.FindDesc(10), &sliders.GetDesc(10)) << "the first of equal keys";
    // The empty entry's key -1 is not found, so the fallback entry is not part of the search.
    EXPECT_EQ(sliders.FindDesc(-1), nullptr);
    EXPECT_EQ(sliders.FindDesc(5000), nullptr);
}

namespace {

// Holds keys in the order SRecordedDesc destructors run; the destructor fills it and
// CataloguesAreTakenDownInReverse reads it.
std::vector<int> g_Destroyed;

// Its default key -1 matches the empty entry's key, which lets the destroyed list tell the empty
// entry apart from stored ones.
struct SRecordedDesc {
    SRecordedDesc() = default;
    explicit SRecordedDesc(int key) : iKey(key) {}
    SRecordedDesc(const SRecordedDesc &) = default;
    ~SRecordedDesc() { g_Destroyed.push_back(iKey); }
    int iKey = -1;
};

} // namespace

TEST_F(RawDescriptorTest, CataloguesAreTakenDownInReverse)
{
    // The 260 case goes past the 256 entries at which the catalogue test above appends during a
    // move.
    for (int count : {3, 260}) {
        auto catalogue = std::make_unique<CRawModuleDescContainer<SRecordedDesc>>();
        for (int i = 0; i < count; ++i)
            catalogue->AddDesc(SRecordedDesc(i));
        // The list is cleared only after filling, because the temporaries passed to AddDesc are
        // destroyed too and would add their keys.
        g_Destroyed.clear();
        catalogue.reset();
        // Stored entries are destroyed last in, first out, and the empty entry, with key -1, after
        // all of them.
        ASSERT_EQ(int(g_Destroyed.size()), count + 1) << "every entry and the empty one";
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(g_Destroyed[size_t(i)], count - 1 - i);
        EXPECT_EQ(g_Destroyed.back(), -1);
    }

    // The value container: sliders, spin boxes, check boxes made in this order, gone in reverse.
    auto values = std::make_unique<CRawModuleValueContainer>();
    QStringList gone;
    for (QObject *catalogue : {static_cast<QObject *>(&values->m_Sliders), static_cast<QObject *>(&values->m_SpinBoxes),
                               static_cast<QObject *>(&values->m_CheckBoxes)}) {
        // The class name is taken now because, by the time destroyed is emitted, the derived part
        // is gone and metaObject would no longer name the catalogue's own class.
        const QString name = QLatin1String(catalogue->metaObject()->className());
        QObject::connect(catalogue, &QObject::destroyed, [&gone, name] { gone << name; });
    }
    values.reset();
    // The check box catalogue goes first and the slider catalogue last, the reverse of the order
    // listed above.
    EXPECT_EQ(gone, (QStringList{"CRawModuleCheckBoxDescContainer", "CRawModuleSpinBoxDescContainer",
                                 "CRawModuleSliderDescContainer"}));
}

// Constructing CRawModuleContentManagement prints one line per list. Each available list is shown
// over a fixed total, and each active list over the size of its available list, such as 1 active
// item against 5 available.
TEST_F(RawDescriptorTest, ReportOfTheEightLists)
{
    for (int i = 0; i < 5; ++i)
        CRawModuleContentManagement::AddDistinct(g_RawAvailableItems, i);
    // AddDistinct ignores a value that is already present, so the items stay at five.
    CRawModuleContentManagement::AddDistinct(g_RawAvailableItems, 3); // already there
    CRawModuleContentManagement::AddDistinct(g_RawActiveItems, 2);
    CRawModuleContentManagement::AddDistinct(g_RawAvailableFloatValues, R::eEXPOSE_EV);
    CRawModuleContentManagement::AddDistinct(g_RawAvailableFloatValues, R::eEXPOSE_GAMMA);
    CRawModuleContentManagement::AddActiveFloatValue(R::eEXPOSE_GAMMA);
    // The second call adds nothing: one active float value against two available gives 1/2.
    CRawModuleContentManagement::AddActiveFloatValue(R::eEXPOSE_GAMMA);
    CRawModuleContentManagement::AddDistinct(g_RawAvailableBoolValues, R::eDISTORTION_AUTOFIT);
    // The values 0, 3, 3 and 10 leave three distinct groups.
    for (int g : {0, 3, 3, 10})
        CRawModuleContentManagement::AddDistinct(g_RawAvailableGroups, g);
    CRawModuleContentManagement::AddDistinct(g_RawActiveGroups, 3);
    CaptureStdout();
    // A temporary is built only for the report its construction writes to stdout.
    CRawModuleContentManagement();
    EXPECT_EQ(Lines(GetCapturedStdout()),
              (QStringList{"CRawModuleContentManagement() -> Available items: 5/106",
                           "CRawModuleContentManagement() -> Active items: 1/5",
                           "CRawModuleContentManagement() -> Available float-values: 2/101",
                           "CRawModuleContentManagement() -> Active float-values: 1/2",
                           "CRawModuleContentManagement() -> Available bool-values: 1/2",
                           "CRawModuleContentManagement() -> Active bool-values: 0/1",
                           "CRawModuleContentManagement() -> Available groups: 3/11",
                           "CRawModuleContentManagement() -> Active groups: 1/3"}));
}
