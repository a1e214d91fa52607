// The RAW module's side areas and profile bar: histogram and swatch sizes by screen, the pointer
// colour read-out, the brightness slider, the information labels, the reset question and the
// order of name lists.

#include "RawViewsSupport.h"

#include "tests/common/AnswerScript.h"
#include "gui/ColorElement.h"
#include "gui/Sliders.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"
#include "raw/profiles/CRawModuleProfileControls.h"
#include "raw/views/CRawModuleHistogrammAera.h"
#include "raw/views/CRawModuleImage.h"
#include "raw/views/CRawModuleInformationAera.h"
#include "raw/views/CRawModuleOptionsAera.h"

#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <algorithm>

// Each pass sets one screen width for the scope of the loop body, then checks the static histogram
// sizes and builds fresh areas. For example, at 1920 the histogram is 396 by 158, the swatch is 20
// square, and both the histogram and options areas are 420 wide. All of these grow with the
// screen, up to 490, 25 and 520 at 3840.
TEST(RawModuleAreasTest, SizesFollowTheScreen)
{
    struct Case {
        int screen;
        int histogramWidth, histogramHeight;
        int swatch;
        int areaWidth;
    };
    const Case cases[] = {{1920, 396, 158, 20, 420}, {2560, 444, 177, 22, 470}, {3840, 490, 196, 25, 520}};
    rawtest::CViewShell shell;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        // The areas are built below this line, so each one is created while this case's width is
        // in force.
        rawtest::CScreenWidth screen(c.screen);
        EXPECT_EQ(CRawModuleHistogrammAera::GetHistogramHeight(), c.histogramHeight);
        EXPECT_EQ(CRawModuleHistogrammAera::GetHistogramWidth(), c.histogramWidth);
        CRawModuleHistogrammAera histogram(nullptr);
        EXPECT_EQ(histogram.m_pColorSwatch->size(), QSize(c.swatch, c.swatch));
        EXPECT_EQ(histogram.width(), c.areaWidth);
        // No text starting with STYLE_ may remain in the swatch's style sheet once it is built.
        EXPECT_FALSE(histogram.m_pColorSwatch->styleSheet().contains(QStringLiteral("STYLE_")));
        CRawModuleOptionsAera options(nullptr);
        EXPECT_EQ(options.width(), c.areaWidth);
    }
}

TEST(RawModuleAreasTest, PointerColourReadOut)
{
    rawtest::CViewShell shell;
    CRawModuleHistogrammAera area(nullptr);
    // A pixmap's cache key changes when a new pixmap is set, so comparing keys tells whether the
    // swatch was refilled. The colour is read at pixel (1, 1).
    const auto swatchKey = [&] { return area.m_pColorSwatch->pixmap().cacheKey(); };
    const auto swatchColor = [&] { return area.m_pColorSwatch->pixmap().toImage().pixelColor(1, 1); };
    // A new area starts with a black swatch.
    EXPECT_EQ(swatchColor(), QColor(Qt::black));

    struct Case {
        bool visible;
        QColor color;
        bool refilled;
        QColor shown;
    };
    const QColor orange(255, 128, 0);
    // The cases run in order and each builds on the one before. Repeating orange keeps the same
    // pixmap. Hiding turns the swatch black even though orange is passed. Hiding again, now with
    // blue, needs no refill because the swatch is already black. Showing blue refills it.
    const Case cases[] = {
        {true, orange, true, orange},
        {true, orange, false, orange}, // the same colour again: the swatch stays
        {false, orange, true, Qt::black},
        {false, Qt::blue, false, Qt::black},
        {true, Qt::blue, true, Qt::blue},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.color.name().toStdString() + (c.visible ? " shown" : " hidden"));
        const qint64 before = swatchKey();
        area.OnSetMouseColor(c.visible, c.color);
        EXPECT_EQ(swatchKey() != before, c.refilled);
        EXPECT_EQ(swatchColor(), c.shown);
        // The swatch and both colour elements are enabled exactly when the pointer colour is
        // visible, and they show the same colour.
        EXPECT_EQ(area.m_pColorSwatch->isEnabled(), c.visible);
        EXPECT_EQ(area.m_pRGBElement->isEnabled(), c.visible);
        EXPECT_EQ(area.m_pHSLElement->isEnabled(), c.visible);
        EXPECT_EQ(area.m_pRGBElement->GetColor().rgb(), c.shown.rgb());
        EXPECT_EQ(area.m_pHSLElement->GetColor().rgb(), c.shown.rgb());
    }
}

TEST(RawModuleAreasTest, BrightnessSliderSetsTheViewsGamma)
{
    rawtest::CViewShell shell;
    CRawModule module;
    auto *view = new CRawModuleImage(&module);
    module.m_pImage = view;
    CRawModuleOptionsAera options(&module);
    EXPECT_FLOAT_EQ(options.m_pBrightnessSlider->GetRelativeValue(), 0.5f);
    QSignalSpy updates(&options, &CRawModuleOptionsAera::SigUpdate);

    struct Case {
        float fraction;
        float gamma;
    };
    // Fraction 1.0 gives gamma 3.8416, 0.0 gives 0.36, and the starting 0.5 gives the neutral 1.0.
    // Ending on 0.5 leaves the view as it began, and every step moves the slider to a new
    // position.
    for (const Case c : {Case{1.0f, 3.8416f}, Case{0.0f, 0.36f}, Case{0.5f, 1.0f}}) {
        SCOPED_TRACE(c.fraction);
        options.m_pBrightnessSlider->SetRelativeValue(c.fraction, false);
        EXPECT_NEAR(view->m_fBrightness, c.gamma, 1e-4);
        ASSERT_FALSE(updates.isEmpty());
        // Each move emits SigUpdate with 4 as its first argument. takeLast removes that emission,
        // so the next pass checks only its own.
        EXPECT_EQ(updates.takeLast().at(0).toUInt(), 4u);
    }
    // Brightness changes only the view's gamma; m_bCalculating stays false.
    EXPECT_FALSE(view->m_bCalculating) << "the picture is not developed again";

    // Without a view the slot still asks for the refresh.
    CRawModuleOptionsAera alone(nullptr);
    QSignalSpy aloneUpdates(&alone, &CRawModuleOptionsAera::SigUpdate);
    // Called directly on an area with no parent, the slot emits exactly one SigUpdate.
    alone.OnBrightness();
    EXPECT_EQ(aloneUpdates.count(), 1);
}

TEST(RawModuleAreasTest, InformationLabelsStartEmptyWithTheirTooltips)
{
    rawtest::CViewShell shell;
    CRawModuleInformationAera area(nullptr);
    // labels[0] is the info label, which has no tooltip. The other four line up with keys, hence
    // labels[i + 1] below.
    QLabel *const labels[] = {area.m_pInfoLabel, area.m_pFNumberLabel, area.m_pExposureTimeLabel,
                              area.m_pFocalLengthLabel, area.m_pISOLabel};
    for (QLabel *label : labels) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("___EMPTY___"));
    }
    EXPECT_TRUE(area.m_pInfoLabel->toolTip().isEmpty());
    const char *keys[] = {"FNumber", "ExposureTime", "FocalLength", "ISOSpeedRatings"};
    for (int i = 0; i < 4; ++i) {
        // Each of the four exposure labels carries an HTML tooltip that begins with "<H4><p>" and
        // names its key.
        EXPECT_TRUE(labels[i + 1]->toolTip().startsWith(QStringLiteral("<H4><p>"))) << keys[i];
        EXPECT_TRUE(labels[i + 1]->toolTip().contains(QLatin1String(keys[i]))) << keys[i];
    }
}

TEST(RawModuleAreasTest, ResetToProfileAsksFirst)
{
    struct Case {
        const char *answer;
        int emitted;
    };
    // AnswerScript supplies the reply to the reset question. "Nein" must emit nothing and "Ja"
    // exactly one SigProfileDataSet.
    const Case cases[] = {{"Nein", 0}, {"Ja", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        // A new bar and spy per case, so counts from the previous answer do not carry over.
        CRawModuleProfileControls bar;
        QSignalSpy spy(&bar, &CRawModuleProfileControls::SigProfileDataSet);
        AnswerScript answers({QString::fromLatin1(c.answer)});
        bar.OnResetToProfile();
        // pending() of 0 means the question was asked and consumed the scripted reply.
        EXPECT_EQ(answers.pending(), 0);
        ASSERT_EQ(spy.count(), c.emitted);
        if (c.emitted) {
            // Both arguments of the emitted SigProfileDataSet are true.
            EXPECT_TRUE(spy.at(0).at(0).toBool());
            EXPECT_TRUE(spy.at(0).at(1).toBool());
        }
    }
}

TEST(RawModuleAreasTest, NamesSortWithoutRegardToCase)
{
    struct Case {
        QStringList names, sorted;
    };
    // In the second case "Äpfel" sorts after "Zeiss": the comparison folds case but does not place
    // Ä beside A.
    const Case cases[] = {
        {{"gamma", "Beta", "alpha"}, {"alpha", "Beta", "gamma"}},
        {{"Zeiss", "canon", "Äpfel", "apple"}, {"apple", "canon", "Zeiss", "Äpfel"}},
    };
    for (Case c : cases) {
        std::sort(c.names.begin(), c.names.end(), CaseInsensitiveLessThan);
        EXPECT_EQ(c.names, c.sorted);
    }
    // Strings that differ only in case compare equal, each not less than the other. Because
    // std::sort is not stable, the test never relies on their relative order.
    EXPECT_FALSE(CaseInsensitiveLessThan(QStringLiteral("ABC"), QStringLiteral("abc")));
    EXPECT_FALSE(CaseInsensitiveLessThan(QStringLiteral("abc"), QStringLiteral("ABC")));
}
