/*
 * Checks one colour layer widget against its settings: enablement, icons, slider readings, colour
 * fields and tooltips, sizes per screen width, translated texts and dragging on the colour wheel.
 * Tests open the fixture's dialog and add a layer (OpenLayer does both and sets its activity).
 * They then change m_Settings or press a control and call dialog->OnUpdate so the widgets follow
 * before they are checked. A QSignalSpy on the layer's or the view's SigUpdate records the values
 * reported for each action, and AnswerScript scripts the replies to confirmation questions. Slider
 * accessors let table-driven cases name a slider as a plain function.
 */
#include "tests/dormant/windows/ColorModuleFixture.h"

#include "dormant/colourmodule/ColorBaseControls.h"
#include "dormant/colourmodule/ColorModuleTypes.h"
#include "gui/CheckBox.h"
#include "gui/ColorElement.h"
#include "gui/Sliders.h"
#include "gui/ValueHelpers.h"
#include "tests/common/AnswerScript.h"
#include "tests/dialogs/DialogsTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <functional>

using namespace ColorModule;
using cmtest::ColorModuleFixture;

namespace {

using SliderOf = std::function<GUI::CSlider *(CColorLayer *)>;

// The accessors reach the source and destination hue, saturation and value sliders through each
// layer's base controls, so they can be passed as SliderOf.
GUI::CSlider *srcHue(CColorLayer *l) { return l->m_pSrcControls->m_pHueSlider; }
GUI::CSlider *srcSat(CColorLayer *l) { return l->m_pSrcControls->m_pSatSlider; }
GUI::CSlider *srcVal(CColorLayer *l) { return l->m_pSrcControls->m_pValSlider; }
GUI::CSlider *dstHue(CColorLayer *l) { return l->m_pDstControls->m_pHueSlider; }
GUI::CSlider *dstSat(CColorLayer *l) { return l->m_pDstControls->m_pSatSlider; }
GUI::CSlider *dstVal(CColorLayer *l) { return l->m_pDstControls->m_pValSlider; }

// A source range around a grey: hue 0.45..0.55, saturation 0.3..0.7, value 0.5.
void greyRange(SLayerSettings &s) { s.SetSrcColor(QColor::fromHsvF(0.5f, 0.5f, 0.5f), QPointF(-1.0, -1.0)); }

} // namespace

// Adds a helper that leaves one open layer with its widgets laid out and shown.
class LayerWidgetTest : public ColorModuleFixture {
protected:
    // One open layer in the dialog, active when asked.
    CColorLayer *OpenLayer(bool active)
    {
        Open();
        // OnAddLayer opens the layer it adds, as the list test expects.
        List()->OnAddLayer();
        CColorLayer *layer = Layer(0);
        layer->m_Settings.m_bActive = active;
        // The refresh brings the widgets in line with the activity just set.
        dialog->OnUpdate(0);
        // A layout shows the widgets it takes in once the events are processed.
        QApplication::processEvents();
        return layer;
    }
};

TEST_F(LayerWidgetTest, ANewLayerIsClosedInactiveAndShowsTheDefaults)
{
    Open();
    // AddLayer returns whether a layer was added; unlike OnAddLayer, it leaves the layer closed.
    ASSERT_TRUE(List()->AddLayer());
    dialog->OnUpdate(0);
    CColorLayer *layer = Layer(0);
    // Titles are one-based with a trailing dot.
    EXPECT_EQ(layer->m_pTitleLabel->text(), QStringLiteral("1."));
    EXPECT_FALSE(layer->m_bOpen);
    EXPECT_FALSE(layer->m_Settings.m_bActive);
    EXPECT_FALSE(layer->m_pOpenButton->isChecked());
    EXPECT_EQ(layer->m_pOpenButton->icon().name(), QStringLiteral("CM_OpenLayer"));
    EXPECT_TRUE(layer->m_pToolRow->isHidden());
    EXPECT_TRUE(layer->m_pParameterArea->isHidden());
    // The first source pick activates a layer: its button works on an inactive one.
    EXPECT_TRUE(layer->m_pPickSrcButton->isEnabled());
    // Inactive, the layer has its destination pick, colour fields and, as the only layer, both
    // move buttons disabled.
    EXPECT_FALSE(layer->m_pPickDstButton->isEnabled());
    EXPECT_FALSE(layer->m_pSrcColorField->isEnabled());
    EXPECT_FALSE(layer->m_pDstColorField->isEnabled());
    EXPECT_FALSE(layer->m_pMoveUpButton->isEnabled());
    EXPECT_FALSE(layer->m_pMoveDownButton->isEnabled());

    // Opening swaps the icon and shows the tool row and parameters. The layer is inactive, so the
    // parameter area, invert and mask buttons stay disabled; copy works, and paste stays disabled
    // because the clipboard is empty.
    layer->m_pOpenButton->click();
    EXPECT_TRUE(layer->m_bOpen);
    EXPECT_EQ(layer->m_pOpenButton->icon().name(), QStringLiteral("CM_CloseLayer"));
    EXPECT_FALSE(layer->m_pToolRow->isHidden());
    EXPECT_FALSE(layer->m_pParameterArea->isHidden());
    EXPECT_FALSE(layer->m_pParameterArea->isEnabled());
    EXPECT_FALSE(layer->m_pInvertButton->isEnabled());
    EXPECT_FALSE(layer->m_pShowMaskButton->isEnabled());
    EXPECT_FALSE(layer->m_pSaveMaskButton->isEnabled());
    EXPECT_TRUE(layer->m_pCopyButton->isEnabled());
    EXPECT_FALSE(layer->m_pPasteButton->isEnabled());
    EXPECT_EQ(layer->m_pShowMaskButton->icon().name(), QStringLiteral("CM_ShowMask_disabled"));
    EXPECT_EQ(layer->m_pSrcHeadline->icon().name(), QStringLiteral("CM_SourceShowValues_off"));
    EXPECT_TRUE(layer->m_pSrcControls->isHidden());
    // The softness default of 50 and the contrast default of 0 are slider positions, not settings
    // values.
    EXPECT_EQ(layer->m_pSoftnessSlider->Value(), 50);
    EXPECT_EQ(layer->m_pSatContrastSlider->Value(), 0);
    EXPECT_EQ(layer->m_pValContrastSlider->Value(), 0);
    // Default source: red, saturation 0.9, value 1; the destination equals it.
    EXPECT_EQ(srcHue(layer)->Value(), 0);
    // Saturation and value sliders read in percent, so a saturation of 0.9 shows as 90.
    EXPECT_EQ(srcSat(layer)->Value(), 90);
    EXPECT_EQ(dstVal(layer)->Value(), 100);
    // The destination headline and reset are disabled while nothing differs from the defaults.
    EXPECT_FALSE(layer->m_pDstHeadline->isEnabled());
    EXPECT_FALSE(layer->m_pResetButton->isEnabled());

    // The areas paint the theme's expanded background behind their controls.
    QApplication::processEvents();
    const QString sheet = layer->m_pToolRow->styleSheet();
    // The sheet must be resolved, with no placeholder names left.
    EXPECT_FALSE(sheet.contains(QStringLiteral("STYLE_"))) << sheet.toStdString();
    const int at = sheet.indexOf(QStringLiteral("background-color:"));
    ASSERT_GE(at, 0);
    // 17 is the length of "background-color:" and 7 is the length of a "#rrggbb" colour, which
    // must follow directly.
    const QColor background(sheet.mid(at + 17, 7));
    ASSERT_TRUE(background.isValid());
    const QImage row = layer->m_pToolRow->grab().toImage();
    // The pixel halfway between the invert and copy buttons is background only; it is scaled by
    // the device pixel ratio because the grab is in device pixels.
    const QPoint gap((layer->m_pInvertButton->geometry().right() + layer->m_pCopyButton->geometry().left()) / 2,
                     layer->m_pToolRow->height() / 2);
    EXPECT_EQ(row.pixelColor(gap * row.devicePixelRatio()), background);

    // The source headline shows and hides the source sliders.
    QSignalSpy spy(layer, &CColorLayer::SigUpdate);
    // pressed() is emitted directly, so the toggle runs without a real click.
    layer->m_pSrcHeadline->pressed();
    EXPECT_TRUE(layer->m_Settings.m_bShowSrcBaseCtrls);
    EXPECT_FALSE(layer->m_pSrcControls->isHidden());
    EXPECT_EQ(layer->m_pSrcHeadline->icon().name(), QStringLiteral("CM_SourceShowValues_on"));
    // Showing the source sliders reports one value only.
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{0}));

    // Each theme icon the layer uses must resolve to a non-null 16x16 pixmap.
    for (const char *name :
         {"CM_OpenLayer", "CM_CloseLayer", "CM_PickFromImage", "CM_PickColor", "CM_Arrow", "CM_DeleteLayer",
          "CM_LayerMoveUp", "CM_LayerMoveDown", "CM_Invert", "CM_Copy", "CM_Paste", "CM_ShowMask",
          "CM_ShowMask_disabled", "CM_SaveMask", "CM_SourceShowValues_on", "CM_SourceShowValues_off",
          "CM_DestParamCopy", "CM_Reset"})
        EXPECT_FALSE(QIcon::fromTheme(QLatin1String(name)).pixmap(16, 16).isNull()) << name;
}

TEST_F(LayerWidgetTest, ControlsFollowActivityPositionAndClipboard)
{
    Open();
    // Three inactive layers; only the middle one becomes active and open, and copying layer 0
    // fills the clipboard.
    AddLayers(3, false);
    Layer(1)->m_Settings.m_bActive = true;
    Layer(1)->OnOpen(true);
    Layer(0)->OnCopy();
    // Each case gives a position and its expected states: up is disabled only on the first layer,
    // down only on the last, and the destination pick and colour fields work only on the active
    // layer.
    struct SCase {
        int index;
        bool up, down, dstPick, fields;
    };
    for (const SCase &c : {SCase{0, false, true, false, false}, SCase{1, true, true, true, true},
                           SCase{2, true, false, false, false}}) {
        CColorLayer *layer = Layer(c.index);
        EXPECT_EQ(layer->m_pMoveUpButton->isEnabled(), c.up) << c.index;
        EXPECT_EQ(layer->m_pMoveDownButton->isEnabled(), c.down) << c.index;
        EXPECT_EQ(layer->m_pPickDstButton->isEnabled(), c.dstPick) << c.index;
        EXPECT_EQ(layer->m_pSrcColorField->isEnabled(), c.fields) << c.index;
        EXPECT_TRUE(layer->m_pPickSrcButton->isEnabled()) << c.index;
        EXPECT_EQ(layer->m_pTitleLabel->text(), QStringLiteral("%1.").arg(c.index + 1));
    }
    CColorLayer *open = Layer(1);
    EXPECT_TRUE(open->m_pParameterArea->isEnabled());
    EXPECT_TRUE(open->m_pPasteButton->isEnabled());
    EXPECT_TRUE(open->m_pInvertButton->isEnabled());

    // The check box reaches the layer; switching off greys the open layer's area.
    open->m_pActiveBox->click();
    EXPECT_FALSE(open->m_Settings.m_bActive);
    EXPECT_FALSE(open->m_pParameterArea->isEnabled());
    EXPECT_FALSE(open->m_pSrcColorField->isEnabled());
    // Back on from the settings: the box follows without reporting.
    QSignalSpy spy(open, &CColorLayer::SigUpdate);
    open->m_Settings.m_bActive = true;
    open->m_Settings.m_bShowModifiedMask = true;
    open->m_Settings.m_bInverted = true;
    // Changing the settings directly and refreshing must update the box and both buttons without
    // the layer reporting.
    dialog->OnUpdate(0);
    EXPECT_TRUE(open->m_pActiveBox->isChecked());
    EXPECT_TRUE(open->m_pShowMaskButton->isChecked());
    EXPECT_EQ(open->m_pShowMaskButton->icon().name(), QStringLiteral("CM_ShowMask"));
    EXPECT_TRUE(open->m_pInvertButton->isChecked());
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(LayerWidgetTest, ColourFieldsShowSourceAndDestinationWithTheirComponents)
{
    CColorLayer *layer = OpenLayer(true);
    greyRange(layer->m_Settings);
    layer->m_Settings.m_fDstHue = 1.0f; // the same red as 0
    layer->m_Settings.m_fDstSat = 1.0f;
    layer->m_Settings.m_fDstVal = 0.5f;
    dialog->OnUpdate(0);
    const QColor src = QColor::fromHsvF(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(layer->m_pSrcColorField->GetColor(), src);
    // A hue of 1.0 shows as 0. A value of 0.5 gives a red of 0.5 * 255 = 127.5, which rounds to
    // 128 in the tooltip.
    EXPECT_EQ(layer->m_pDstColorField->GetColor(), QColor::fromHsvF(0.0f, 1.0f, 0.5f));
    const QString tip = layer->m_pSrcColorField->toolTip();
    // The tooltip wraps the component lines in a fixed HTML frame.
    EXPECT_TRUE(tip.startsWith(QStringLiteral("<H4><p><p style='white-space:pre'>"))) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(QStringLiteral("</p></H4><p></p>")));
    EXPECT_TRUE(tip.contains(
        QStringLiteral("R: %1<br/>G: %2<br/>B: %3").arg(src.red()).arg(src.green()).arg(src.blue())))
        << tip.toStdString();
    EXPECT_TRUE(layer->m_pDstColorField->toolTip().contains(QStringLiteral("R: 128<br/>G: 0<br/>B: 0")));
}

TEST_F(LayerWidgetTest, SliderReleasesSetTheRangeOrTheDestination)
{
    // Each case names a preparation, a slider, the value to set, the single value it must report
    // and a check on the settings.
    struct SCase {
        const char *what;
        std::function<void(SLayerSettings &)> setup;
        SliderOf slider;
        int value;
        unsigned flags;
        std::function<void(const SLayerSettings &)> check;
    };
    const SCase cases[] = {
        {"hue keeps both widths", greyRange, srcHue, 90, 115u,
         [](const SLayerSettings &s) {
             // greyRange gives a hue width of 0.1 around 0.5; a slider value of 90 degrees is
             // 0.25, so the range becomes 0.2..0.3 and the saturation range stays.
             EXPECT_NEAR(s.m_fSrcHueMin, 0.2f, 1e-5);
             EXPECT_NEAR(s.m_fSrcHueMax, 0.3f, 1e-5);
             EXPECT_NEAR(s.m_fSrcHue, 0.25f, 1e-5);
             EXPECT_NEAR(s.m_fSrcSatMin, 0.3f, 1e-5);
         }},
        {"hue range through red", greyRange, srcHue, 9, 115u,
         [](const SLayerSettings &s) {
             // 9 degrees is 0.025; minus half the width, 0.05, gives -0.025, which wraps to 0.975,
             // while the maximum is 0.075.
             EXPECT_NEAR(s.m_fSrcHueMin, 0.975f, 1e-5);
             EXPECT_NEAR(s.m_fSrcHueMax, 0.075f, 1e-5);
         }},
        {"saturation keeps its width below 1", greyRange, srcSat, 95, 115u,
         [](const SLayerSettings &s) {
             // 95 percent with a width of 0.4 would span 0.75..1.15, so the range shifts down to
             // 0.6..1.0 and the centre follows to 0.8.
             EXPECT_NEAR(s.m_fSrcSatMin, 0.6f, 1e-5);
             EXPECT_NEAR(s.m_fSrcSatMax, 1.0f, 1e-5);
             EXPECT_NEAR(s.m_fSrcSat, 0.8f, 1e-5);
             EXPECT_NEAR(s.m_fSrcHueMin, 0.45f, 1e-5);
         }},
        {"saturation keeps its width above 0.1", greyRange, srcSat, 10, 115u,
         [](const SLayerSettings &s) {
             // 10 percent would span -0.1..0.3, so the range shifts up to a minimum of 0.1, giving
             // 0.1..0.5.
             EXPECT_NEAR(s.m_fSrcSatMin, 0.1f, 1e-5);
             EXPECT_NEAR(s.m_fSrcSatMax, 0.5f, 1e-5);
         }},
        {"the widest saturation range stays",
         [](SLayerSettings &s) {
             s.m_fSrcSatMin = 0.1f;
             s.m_fSrcSatMax = 1.0f;
         },
         srcSat, 20, 115u,
         [](const SLayerSettings &s) {
             // The 0.1..1.0 range has no room to shift, so any slider value leaves it unchanged.
             EXPECT_NEAR(s.m_fSrcSatMin, 0.1f, 1e-5);
             EXPECT_NEAR(s.m_fSrcSatMax, 1.0f, 1e-5);
         }},
        {"value keeps both ranges", greyRange, srcVal, 40, 115u,
         [](const SLayerSettings &s) {
             // The value slider sets only the value: 40 percent gives 0.4, and the hue and
             // saturation ranges keep their bounds.
             EXPECT_NEAR(s.m_fSrcVal, 0.4f, 1e-6);
             EXPECT_NEAR(s.m_fSrcSatMin, 0.3f, 1e-5);
             EXPECT_NEAR(s.m_fSrcSatMax, 0.7f, 1e-5);
             EXPECT_NEAR(s.m_fSrcHueMax, 0.55f, 1e-5);
         }},
        {"destination hue at the end of the slider", nullptr, dstHue, 359, 99u,
         [](const SLayerSettings &s) { EXPECT_NEAR(s.m_fDstHue, 359.0f / 360.0f, 1e-6); }},
        {"destination saturation down to 0", nullptr, dstSat, 0, 99u,
         [](const SLayerSettings &s) { EXPECT_EQ(s.m_fDstSat, 0.0f); }},
        {"destination value", nullptr, dstVal, 25, 99u,
         [](const SLayerSettings &s) { EXPECT_FLOAT_EQ(s.m_fDstVal, 0.25f); }},
        {"softness", nullptr, [](CColorLayer *l) { return l->m_pSoftnessSlider; }, 80, 115u,
         [](const SLayerSettings &s) { EXPECT_FLOAT_EQ(s.m_fSrcSoftness, 0.8f); }},
        {"saturation contrast", nullptr, [](CColorLayer *l) { return l->m_pSatContrastSlider; }, 100, 99u,
         [](const SLayerSettings &s) { EXPECT_FLOAT_EQ(s.m_fDstSatContrast, 1.0f); }},
        {"value contrast", nullptr, [](CColorLayer *l) { return l->m_pValContrastSlider; }, -100, 99u,
         [](const SLayerSettings &s) { EXPECT_FLOAT_EQ(s.m_fDstValContrast, 0.0f); }},
    };
    CColorLayer *layer = OpenLayer(true);
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The colours are reset before each case so one case's range cannot affect the next.
        layer->m_Settings.Colors() = SLayerSettings().Colors();
        if (c.setup)
            c.setup(layer->m_Settings);
        dialog->OnUpdate(0);
        QSignalSpy spy(layer, &CColorLayer::SigUpdate);
        // What a released drag reports: the slider's value, then its end.
        c.slider(layer)->SetValue(c.value, false);
        EXPECT_EQ(Flags(spy), (std::vector<unsigned>{c.flags}));
        c.check(layer->m_Settings);
    }
}

TEST_F(LayerWidgetTest, DestinationHeadlineCopiesTheSourceAndResetKeepsTheLayersState)
{
    CColorLayer *layer = OpenLayer(true);
    SLayerSettings &s = layer->m_Settings;
    // While the destination equals the source, the headline is disabled; moving the destination
    // hue to 120 degrees enables it and reset.
    EXPECT_FALSE(layer->m_pDstHeadline->isEnabled());
    dstHue(layer)->SetValue(120, false);
    EXPECT_TRUE(layer->m_pDstHeadline->isEnabled());
    EXPECT_TRUE(layer->m_pResetButton->isEnabled());

    // greyRange moves the source to hue 0.5, while the destination stays at 120/360.
    greyRange(s);
    QSignalSpy spy(layer, &CColorLayer::SigUpdate);
    {
        // The first copy is declined and leaves the destination; the second is accepted.
        AnswerScript answers({QStringLiteral("Nein"), QStringLiteral("Ja")});
        layer->m_pDstHeadline->pressed();
        EXPECT_NEAR(s.m_fDstHue, 120.0f / 360.0f, 1e-5);
        layer->m_pDstHeadline->pressed();
    }
    // The first copy becomes the reset values.
    EXPECT_NEAR(s.m_fDstHue, 0.5f, 1e-5);
    EXPECT_NEAR(s.m_fDstHueReset, 0.5f, 1e-5);
    EXPECT_NEAR(s.m_fDstValReset, 0.5f, 1e-5);
    EXPECT_FALSE(s.m_bDstFirstSet);
    // Only the accepted copy reports.
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{35}));
    EXPECT_FALSE(layer->m_pDstHeadline->isEnabled());
    // A later copy keeps the colour before it as the reset values.
    dstHue(layer)->SetValue(36, false);
    {
        AnswerScript answers({QStringLiteral("Ja")});
        layer->m_pDstHeadline->pressed();
    }
    EXPECT_NEAR(s.m_fDstHue, 0.5f, 1e-5);
    EXPECT_NEAR(s.m_fDstHueReset, 0.1f, 1e-5);
    EXPECT_EQ(dstHue(layer)->Value(), 180);

    // Each flag and position gets a value other than its default, so the test can see which ones
    // reset keeps.
    s.m_bSrcFirstSet = false;
    s.m_bShowModifiedMask = true;
    s.m_bShowSrcBaseCtrls = true;
    s.m_bInverted = true;
    s.m_fSrcSoftness = 0.9f;
    s.m_pntSrcImagePosRel = QPointF(0.25, 0.5);
    s.m_pntDstImagePosRel = QPointF(0.75, 0.5);
    // Only the SLayerFlags part is kept as the snapshot to compare.
    const SLayerFlags flags = s;
    spy.clear();
    {
        AnswerScript answers({QStringLiteral("Nein"), QStringLiteral("Ja")});
        layer->m_pResetButton->pressed();
        // A declined reset leaves even the inversion alone.
        EXPECT_TRUE(s.m_bInverted);
        layer->m_pResetButton->pressed();
    }
    EXPECT_TRUE(s.Colors() == SLayerSettings().Colors());
    EXPECT_EQ(s.m_bActive, flags.m_bActive);
    EXPECT_EQ(s.m_bSrcFirstSet, flags.m_bSrcFirstSet);
    EXPECT_EQ(s.m_bDstFirstSet, flags.m_bDstFirstSet);
    EXPECT_EQ(s.m_bShowModifiedMask, flags.m_bShowModifiedMask);
    EXPECT_EQ(s.m_bShowSrcBaseCtrls, flags.m_bShowSrcBaseCtrls);
    EXPECT_EQ(s.m_pntSrcImagePosRel, flags.m_pntSrcImagePosRel);
    EXPECT_EQ(s.m_pntDstImagePosRel, flags.m_pntDstImagePosRel);
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{115}));
    EXPECT_FALSE(layer->m_pResetButton->isEnabled());
    // An accepted reset also clears the inversion, since the invert button ends unchecked.
    EXPECT_FALSE(layer->m_pInvertButton->isChecked());
}

TEST_F(LayerWidgetTest, AContrastBetweenTwoSliderStepsSettlesAfterOneNestedUpdate)
{
    CColorLayer *layer = OpenLayer(true);
    QSignalSpy spy(layer, &CColorLayer::SigUpdate);
    // 0.503 maps to 0.503 * 200 - 100 = 0.6, which rounds to slider position 1. That position maps
    // back to 101 / 200 = 0.505, so the setting is rewritten; 0.25 maps exactly to -50.
    layer->m_Settings.m_fDstSatContrast = 0.503f;
    layer->m_Settings.m_fDstValContrast = 0.25f;
    dialog->OnUpdate(0);
    EXPECT_EQ(layer->m_pSatContrastSlider->Value(), 1);
    EXPECT_EQ(layer->m_pValContrastSlider->Value(), -50);
    EXPECT_FLOAT_EQ(layer->m_Settings.m_fDstSatContrast, 0.505f);
    EXPECT_FLOAT_EQ(layer->m_Settings.m_fDstValContrast, 0.25f);
    // Each contrast reports once while the widgets write back; a second refresh finds nothing to
    // change and reports nothing.
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{99, 99}));
    spy.clear();
    dialog->OnUpdate(0);
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(LayerWidgetTest, SizesFollowTheScreenWidth)
{
    struct SCase {
        int screen;
        int area, wheel, sliders;
        QSize field;
    };
    for (const SCase &c : {SCase{1920, 398, 372, 372, QSize(39, 26)}, SCase{2560, 445, 416, 417, QSize(42, 28)},
                           SCase{3840, 490, 456, 457, QSize(49, 33)}}) {
        SCOPED_TRACE(c.screen);
        // The width is set before the layer is built, and the expected sizes differ for each
        // width.
        CScreenWidth screen(c.screen);
        CColorLayer layer(nullptr);
        for (QWidget *area : {static_cast<QWidget *>(layer.m_pHeadline), static_cast<QWidget *>(layer.m_pToolRow),
                              static_cast<QWidget *>(layer.m_pParameterArea)}) {
            EXPECT_EQ(area->minimumWidth(), c.area);
            EXPECT_EQ(area->maximumWidth(), c.area);
        }
        EXPECT_EQ(layer.m_pColorImage->minimumSize(), QSize(c.wheel, c.wheel));
        EXPECT_EQ(layer.m_pColorImage->maximumSize(), QSize(c.wheel, c.wheel));
        for (GUI::CSlider *slider : {srcHue(&layer), srcSat(&layer), dstVal(&layer)})
            EXPECT_EQ(slider->maximumWidth(), c.sliders);
        EXPECT_EQ(layer.m_pSoftnessSlider->maximumWidth(), c.sliders);
        EXPECT_EQ(layer.m_pValContrastSlider->minimumWidth(), c.sliders);
        for (GUI::CColorElement *element : {layer.m_pSrcColorField, layer.m_pDstColorField}) {
            const QLabel *field = element->findChild<QLabel *>();
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->minimumSize(), c.field);
        }
        // The open and reset buttons and the source headline scale with ScaleToScreen at factor 1,
        // while the move buttons stay at a fixed 14 pixels.
        const int s26 = GUI::ScaleToScreen(26, 1.0f);
        EXPECT_EQ(layer.m_pOpenButton->maximumSize(), QSize(s26, s26));
        EXPECT_EQ(layer.m_pMoveUpButton->maximumSize(), QSize(14, 14));
        const int s34 = GUI::ScaleToScreen(34, 1.0f);
        EXPECT_EQ(layer.m_pResetButton->maximumSize(), QSize(s34, s34));
        EXPECT_EQ(layer.m_pSrcHeadline->maximumHeight(), GUI::ScaleToScreen(22, 1.0f));
    }
    // The title has room for three digits in its own font, whatever face stands in for it.
    CColorLayer layer(nullptr);
    EXPECT_EQ(layer.m_pTitleLabel->maximumWidth(),
              QFontMetrics(layer.m_pTitleLabel->font()).horizontalAdvance(QStringLiteral("100.")));
    // The title font is checked by its requested family and size, not by the face that is actually
    // rendered.
    EXPECT_EQ(layer.m_pTitleLabel->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(layer.m_pTitleLabel->font().pointSize(), 10);
}

TEST_F(LayerWidgetTest, EnglishShowsNoKeyInAnyTooltip)
{
    // MP_TEST_TS_EN points at another English file, for a check before the texts are shipped.
    const QString override = qEnvironmentVariable("MP_TEST_TS_EN");
    QFile ts(override.isEmpty() ? QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_en_GB.ts")
                                : override);
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    const QByteArray text = ts.readAll();
    // The test is skipped while the English file lacks the layer's texts.
    if (!text.contains("tooltip Color Adjust Window Open Layer") ||
        !text.contains("<name>ColorModule::CColorBaseControls</name>"))
        GTEST_SKIP() << "the layer's English texts are not in the shipped file yet";
    QTemporaryDir dir;
    const QString qm = dir.filePath(QStringLiteral("en.qm"));
    // lrelease compiles the .ts file to a .qm in a temporary directory, and it must exit with 0.
    ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH),
                                {ts.fileName(), QStringLiteral("-qm"), qm, QStringLiteral("-silent")}),
              0);
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    // The translator is installed before the layer is built, so the layer is created with the
    // English texts.
    QCoreApplication::installTranslator(&translator);
    {
        CColorLayer *layer = OpenLayer(true);
        layer->m_Settings.m_bShowSrcBaseCtrls = true;
        dialog->OnUpdate(0);
        int tips = 0;
        // Every non-empty tooltip must be translated, with no "tooltip" key text left, and must
        // carry the HTML frame.
        for (const QWidget *w : layer->findChildren<QWidget *>()) {
            if (w->toolTip().isEmpty())
                continue;
            ++tips;
            EXPECT_FALSE(w->toolTip().contains(QStringLiteral("tooltip"))) << w->toolTip().toStdString();
            EXPECT_TRUE(w->toolTip().startsWith(QStringLiteral("<H4><p>"))) << w->toolTip().toStdString();
        }
        // Headline 9, tool row 5, parameter area 13.
        EXPECT_GE(tips, 27);
        // Neither the headline nor any label may still show the German text.
        EXPECT_NE(layer->m_pSrcHeadline->text(), QStringLiteral("Quell Parameter"));
        for (const QLabel *label : layer->findChildren<QLabel *>())
            for (const char *german : {"Quell Farbton", "Ziel Belichtung", "Quell Weichheit", "Parameterbereich"})
                EXPECT_NE(label->text(), QString::fromUtf8(german));
    }
    // The dialog is destroyed while the translator is still installed; the translator is removed
    // before it leaves scope.
    dialog.reset();
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(LayerWidgetTest, DraggingTheOuterArcInwardNarrowsTheRangeAndTheReleaseRecomputes)
{
    CColorLayer *layer = OpenLayer(true);
    SLayerSettings &s = layer->m_Settings;
    greyRange(s); // hue 0.45..0.55 points down, saturation 0.3..0.7
    // Real-time updates are turned off so the test can show that the drag itself does not run the
    // engine.
    dialog->m_pDisplayControls->OnRealtimeUpdate(false);
    dialog->OnUpdate(kUpdateAll);
    CColorImage *view = layer->m_pColorImage;
    ASSERT_TRUE(view->isVisible());
    const QPoint c = view->GetCenter();
    // The hue range points down, and widget y grows downward, so the point straight below the
    // centre, 2 pixels inside the maximum-saturation radius, lies on the outer arc.
    const QPoint onArc = c + QPoint(0, int(view->SatToRadius(s.m_fSrcSatMax)) - 2);
    // Moving 20 pixels toward the centre lowers the maximum saturation.
    const QPoint inward = onArc - QPoint(0, 20);

    QSignalSpy spy(view, &CColorImage::SigUpdate);
    const int runs = dialog->m_iEngineRuns;
    // Hovering first: the update pass finds the arc under the pointer.
    QMouseEvent hover(QEvent::MouseMove, QPointF(onArc), view->mapToGlobal(QPointF(onArc)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    // The hover must come first, so the view finds the arc under the pointer before the press.
    QApplication::sendEvent(view, &hover);
    ASSERT_EQ(view->GetHoveredMarker(), int(CColorImage::eM_SAT_MAX));
    QTest::mousePress(view, Qt::LeftButton, {}, onArc);
    QTest::mouseMove(view, inward);
    // The maximum falls below 0.65 but stays above the 0.5 centre, and the minimum keeps 0.3.
    EXPECT_LT(s.m_fSrcSatMax, 0.65f);
    EXPECT_GT(s.m_fSrcSatMax, 0.5f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.3f, 1e-5);
    // Without real-time updates the drag only redraws the wheel.
    EXPECT_EQ(dialog->m_iEngineRuns, runs);
    QTest::mouseRelease(view, Qt::LeftButton, {}, inward);
    // On release the centre saturation becomes the midpoint of the new range, the hue stays, the
    // engine runs once more and no marker is left dragged.
    EXPECT_FLOAT_EQ(s.m_fSrcSat, (s.m_fSrcSatMin + s.m_fSrcSatMax) * 0.5f);
    EXPECT_NEAR(s.m_fSrcHue, 0.5f, 1e-5);
    EXPECT_GT(dialog->m_iEngineRuns, runs);
    EXPECT_EQ(view->GetDraggedMarker(), int(CColorImage::eM_NONE));
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{0, 0, 16, 115}));
    // The slider shows the new middle.
    EXPECT_EQ(srcSat(layer)->Value(), int(100.0f * s.m_fSrcSat));
}
