// Catalogue sliders whose range reaches the ends of int: every relative position stays inside
// the range and means the same share of it.
#include "gui/HDRSlider.h"

#include "engine/core/MP_Settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

TEST(HDRSliderRange, RelativePositionsHoldAtTheEndsOfInt)
{
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    struct {
        int lo, hi;
    } ranges[] = {{-2147483647, 1}, {1275, INT_MAX}, {INT_MIN, INT_MAX}, {0, 100}};
    for (const auto &r : ranges) {
        SCOPED_TRACE(testing::Message() << r.lo << ".." << r.hi);
        std::unique_ptr<HDRSlider> s(new HDRSlider(nullptr, "T", "", "", "", r.lo, r.hi, 5, 1, false, " ", false, 1));
        // The default lies in the middle of the range.
        EXPECT_NEAR(s->relativeDefaultValue(), 0.5f, 1e-3f);
        EXPECT_GE(s->defaultValue(), r.lo);
        EXPECT_LE(s->defaultValue(), r.hi);
        // A range this wide takes the largest single step.
        if (r.hi - qint64(r.lo) > 200000)
            EXPECT_EQ(s->singleStep(), 8000);

        s->setRelativeValue(1.0f);
        EXPECT_EQ(s->value(), r.hi);
        EXPECT_FLOAT_EQ(s->relativeValue(), 1.0f);
        s->setRelativeValue(0.0f);
        EXPECT_EQ(s->value(), r.lo);
        EXPECT_FLOAT_EQ(s->relativeValue(), 0.0f);

        s->setRelativeValueRounded(0.25f);
        EXPECT_NEAR(s->relativeValueClamped(), 0.25f, 1e-3f);
        s->setRelativeDefaultValueRounded(0.75f);
        EXPECT_NEAR(s->relativeDefaultValue(), 0.75f, 1e-3f);
    }
}
