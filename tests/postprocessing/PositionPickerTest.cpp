// The position picker: handle constraints under the mouse, the hover test, the colour spin boxes,
// the geometry slots, the pick from the central preview, and what it hands the engine to draw.

#include "tests/postprocessing/PickerTestSupport.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_PositionPicker.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "gui/ComboBox.h"
#include "gui/SpinBoxes.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <memory>
#include <vector>

using namespace PickerTest;

namespace {

// The screen width and handle size of a test, restored afterwards.
class ScreenScope {
public:
    // The current width and handle size are read in the initializers, before they are changed. The
    // height passed is 9/16 of the width, for example 1920 gives 1080.
    ScreenScope(int screenWidth, int handleSize)
        : m_iWidth(MP_UI_GetScreenWidth()), m_iHandle(MP_UI_GetPickerHandleSize())
    {
        MP_SettingsSetWorkersAndScreen(MP_UI_GetThreadCount(), screenWidth, screenWidth * 9 / 16);
        MP_UI_SetPickerHandleSize(handleSize);
    }
    // The destructor restores both values even when an assertion leaves the test early.
    ~ScreenScope()
    {
        MP_SettingsSetWorkersAndScreen(MP_UI_GetThreadCount(), m_iWidth, m_iWidth * 9 / 16);
        MP_UI_SetPickerHandleSize(m_iHandle);
    }

private:
    int m_iWidth, m_iHandle;
};

// Every mode is built with category 0 and no parent. The case table lists which controls exist and
// which are shown.
TEST(PositionPickerConstruction, EachModeBuildsItsOwnControls)
{
    using P = HDRPositionPicker;
    struct Case {
        int mode;
        bool title, pickButtons, spinBoxes, label, splineButtons, stackShown;
        const char *captions[3];  // visible captions, null where hidden
        bool pipetteShown, positionShown;
    };
    const Case cases[] = {
        {P::ePosition, true, true, true, true, false, true, {" X:", " Y:", nullptr}, false, true},
        {P::eLine, true, true, false, true, false, false, {}, false, false},
        {P::eLineAndPoint, true, true, false, true, false, false, {}, false, false},
        {P::eSpline, true, false, false, true, true, true, {}, false, false},
        {P::eColor, true, true, true, true, false, true, {" ", nullptr, nullptr}, true, false},
        {P::eGeometry, false, false, false, false, false, false, {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        P picker(c.mode, QStringLiteral("Title"), nullptr, 0);
        EXPECT_EQ(picker.mode(), c.mode);
        EXPECT_EQ(picker.m_pTitleLabel != nullptr, c.title);
        EXPECT_EQ(picker.m_pPipetteButton != nullptr, c.pickButtons);
        EXPECT_EQ(picker.m_pPositionButton != nullptr, c.pickButtons);
        if (c.pickButtons) {
            EXPECT_TRUE(picker.m_pPipetteButton->isCheckable());
            EXPECT_EQ(!picker.m_pPipetteButton->isHidden(), c.pipetteShown);
            EXPECT_EQ(!picker.m_pPositionButton->isHidden(), c.positionShown);
            EXPECT_EQ(picker.m_pPipetteButton->size(), QSize(22, 22));
        }
        EXPECT_EQ(picker.m_pLoadButton != nullptr, c.splineButtons);
        EXPECT_EQ(!picker.m_pControlStack->isHidden(), c.stackShown);
        EXPECT_EQ(picker.m_pPictureLabel != nullptr, c.label);
        if (c.label) {
            // 283 x 283 at the default screen width. Mouse tracking lets move events without a
            // pressed button reach the label, which the hover test needs.
            EXPECT_EQ(picker.m_pPictureLabel->size(), QSize(283, 283));
            EXPECT_TRUE(picker.m_pPictureLabel->hasMouseTracking());
        }
        for (int k = 0; k < 3; ++k) {
            // ASSERT, so a missing spin box stops the test before it is dereferenced.
            ASSERT_EQ(picker.m_pSpinBoxes[k] != nullptr, c.spinBoxes);
            if (!c.spinBoxes)
                continue;
            const QSpinBox *spin = picker.m_pSpinBoxes[k];
            EXPECT_EQ(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
            EXPECT_EQ(spin->minimum(), 0);
            EXPECT_EQ(spin->maximum(), 255);
            EXPECT_FALSE(spin->keyboardTracking());
            EXPECT_EQ(spin->contextMenuPolicy(), Qt::NoContextMenu);
            EXPECT_TRUE(spin->styleSheet().contains(QLatin1String("QSpinBox::up-button { width: 0px; height: 0px; }")));
            // Position mode shows " X:" and " Y:" and hides the third caption. Colour mode shows
            // only the first caption.
            EXPECT_EQ(picker.m_pCaptionLabels[k]->isHidden(), c.captions[k] == nullptr);
            if (c.captions[k])
                EXPECT_EQ(picker.m_pCaptionLabels[k]->text(), QString::fromLatin1(c.captions[k]));
        }
    }
}

TEST(PositionPickerSpline, DraggedHandlesKeepTheirOrderAndTheEndsMoveOnlyVertically)
{
    struct Case {
        int handle;
        float x, y;          // requested, y upwards
        float wantX, wantY;  // stored
    };
    // The linear preset has its handles at x = 0, .2, .4, .6, .8, 1.
    const Case cases[] = {
        {2, 0.50f, 0.70f, 0.50f, 0.70f},  // free
        {2, 0.23f, 0.10f, 0.40f, 0.10f},  // within 0.05 of the left neighbour: keeps x, takes y
        {2, 0.57f, 0.90f, 0.40f, 0.90f},  // within 0.05 of the right neighbour
        {2, 0.10f, 0.30f, 0.40f, 0.30f},  // beyond the left neighbour
        {0, 0.15f, 0.35f, 0.00f, 0.35f},  // first handle: x pinned to 0
        {5, 0.70f, 0.20f, 1.00f, 0.20f},  // last handle: x pinned to 1
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.handle);
        HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 0);
        // Preset 1 of category 0 is the linear curve. Handle k is stored at values [2k] and [2k +
        // 1].
        picker.setSplinePreset(0, 1);
        ASSERT_EQ(picker.m_pGradationComboBox->currentIndex(), 1);
        QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
        QWidget *label = picker.m_pPictureLabel;
        const Values before = values(picker);

        // The stored y points upwards while label y points down, hence 1 - y. Hovering at the
        // handle's own position selects it for the drag.
        hover(label, before[2 * c.handle], 1.0f - before[2 * c.handle + 1]);
        drag(label, c.x, 1.0f - c.y);
        // The value is signalled once, on release, and not during the drag.
        EXPECT_EQ(updated.count(), 0) << "a drag emits nothing";
        release(label, c.x, 1.0f - c.y);
        EXPECT_EQ(updated.count(), 1);

        const Values after = values(picker);
        EXPECT_NEAR(after[2 * c.handle], c.wantX, 1e-3);
        EXPECT_NEAR(after[2 * c.handle + 1], c.wantY, 1e-2);  // one label pixel
        // Only the dragged handle may change. A rejected x keeps its stored value, but the y is
        // still taken.
        for (int k = 0; k < 6; ++k)
            if (k != c.handle) {
                EXPECT_EQ(after[2 * k], before[2 * k]);
                EXPECT_EQ(after[2 * k + 1], before[2 * k + 1]);
            }
        EXPECT_EQ(picker.m_pGradationComboBox->currentIndex(), 0) << "a moved curve is custom";
    }
}

TEST(PositionPickerLine, AHandleDraggedOntoTheOtherStopsAtItsLastAcceptedPosition)
{
    HDRPositionPicker picker(HDRPositionPicker::eLine, QStringLiteral("Line"), nullptr, 0);
    picker.setPoint(0.2f, 0.5f, 0);
    picker.setPoint(0.8f, 0.5f, 1);
    // Dragging handle 1 leftwards: 0.26 is accepted, 0.22 and 0.20 lie within 0.05 of handle 0.
    picker.mouseMove(0.8f, 0.5f);
    for (float x : {0.6f, 0.4f, 0.26f, 0.22f, 0.2f})
        picker.mouseDrag(x, 0.5f);
    const Values v = values(picker);
    EXPECT_FLOAT_EQ(v[2], 0.26f);
    EXPECT_FLOAT_EQ(v[3], 0.5f);
    EXPECT_FLOAT_EQ(v[0], 0.2f);

    // Overlapping hover regions: the lower index wins.
    ScreenScope handles(MP_UI_GetScreenWidth(), 4);  // reach 2 x 4 / 283
    // The handles are 0.04 apart. The mouse at 0.52 is 0.02 from each, inside both reaches of 2 x
    // 4 / 283 ≈ 0.028, and handle 0 is the one that moves.
    picker.setPoint(0.50f, 0.5f, 0);
    picker.setPoint(0.54f, 0.5f, 1);
    picker.mouseMove(0.52f, 0.5f);
    picker.mouseDrag(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(values(picker)[0], 0.1f);
    EXPECT_FLOAT_EQ(values(picker)[2], 0.54f);
}

TEST(PositionPickerColour, APressOutsideTheDiscLandsOnTheRimAndTheDragGoesOn)
{
    HDRPositionPicker picker(HDRPositionPicker::eColor, QStringLiteral("Colour"), nullptr, 0);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    QWidget *label = picker.m_pPictureLabel;

    // The corner (1, 1) lies about 0.707 from the centre, outside the disc of radius 0.5. It is
    // projected onto the rim along the diagonal, at about 0.854 on both axes. Colour positions
    // keep the label's orientation, without a y flip.
    press(label, 1.0f, 1.0f);
    Values v = values(picker);
    const float r = std::hypot(v[0] - 0.5f, v[1] - 0.5f);
    EXPECT_NEAR(r, 0.5f, 1e-5);
    EXPECT_NEAR(v[0], v[1], 1e-5) << "on the ray towards the press";
    EXPECT_GT(v[0], 0.5f);

    drag(label, 0.5f, 0.25f);
    v = values(picker);
    EXPECT_NEAR(v[0], 0.5f, 1e-5);
    EXPECT_NEAR(v[1], 0.25f, 1e-5);
    // The RGB floats at [2..4] are stored as multiples of 1/255.
    for (int k = 2; k < 5; ++k)
        EXPECT_FLOAT_EQ(v[k] * 255.0f, std::round(v[k] * 255.0f)) << "colour floats are multiples of 1/255";
    float red, green, blue;
    MP_GetColorWheelRGB(v[0], v[1], &red, &green, &blue);
    // The spin boxes show the wheel colour at the stored position, truncated after scaling by 255.
    EXPECT_EQ(picker.m_pSpinBoxes[0]->value(), int(red * 255.0f));
    EXPECT_EQ(picker.m_pSpinBoxes[1]->value(), int(green * 255.0f));
    EXPECT_EQ(picker.m_pSpinBoxes[2]->value(), int(blue * 255.0f));
    EXPECT_EQ(updated.count(), 0);
    release(label, 0.5f, 0.25f);
    EXPECT_EQ(updated.count(), 1);
}

TEST(PositionPickerColour, TypedRedShowsStoresAndFindsRedOnTheWheel)
{
    HDRPositionPicker picker(HDRPositionPicker::eColor, QStringLiteral("Colour"), nullptr, 0);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    // The boxes take exact red, stored as 1, 0, 0. The position is found with
    // MP_FindColorWheelPosition, and the wheel colour there is only reddish.
    picker.m_pSpinBoxes[0]->setValue(255);
    picker.m_pSpinBoxes[1]->setValue(0);
    picker.m_pSpinBoxes[2]->setValue(0);

    EXPECT_EQ(picker.m_pSpinBoxes[0]->value(), 255);
    EXPECT_EQ(picker.m_pSpinBoxes[1]->value(), 0);
    EXPECT_EQ(picker.m_pSpinBoxes[2]->value(), 0);
    const Values v = values(picker);
    EXPECT_EQ(v[2], 1.0f);
    EXPECT_EQ(v[3], 0.0f);
    EXPECT_EQ(v[4], 0.0f);
    float x, y;
    MP_FindColorWheelPosition(1.0f, 0.0f, 0.0f, &x, &y);
    EXPECT_EQ(v[0], x);
    EXPECT_EQ(v[1], y);
    float red, green, blue;
    MP_GetColorWheelRGB(v[0], v[1], &red, &green, &blue);
    EXPECT_GT(red, green + 0.1f) << "a reddish hue: pure red lies off the wheel";
    EXPECT_NEAR(green, blue, 0.05f);
    EXPECT_EQ(updated.count(), 1) << "only the first box changed its value";
}

// Geometry values are 32 slots of eight each, so slot 31 fills [248..255]. Slot 32 writes nothing
// and reads nothing.
TEST(PositionPickerGeometry, SlotsBeyondThe32ShapesAreIgnoredBothWays)
{
    HDRPositionPicker picker(HDRPositionPicker::eGeometry, QString(), nullptr, 0);
    EXPECT_EQ(picker.m_pPictureLabel, nullptr);
    picker.setGeometry(1, 2, 3, 4, 5, 6, 7, 8, 31);
    picker.setGeometry(2, 9, 9, 9, 9, 9, 9, 9, 32);
    const Values v = values(picker);
    for (int k = 0; k < 248; ++k)
        ASSERT_EQ(v[k], 0.0f) << k;
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(v[248 + k], float(k + 1));

    f32 out[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    picker.getGeometry(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], 32);
    for (f32 o : out)
        EXPECT_EQ(o, -1.0f) << "slot 32 reads nothing";
    // Null out-pointers are skipped, so out[1] keeps its -1.
    picker.getGeometry(&out[0], nullptr, &out[2], nullptr, nullptr, nullptr, nullptr, &out[7], 31);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], -1.0f);
    EXPECT_EQ(out[2], 3.0f);
    EXPECT_EQ(out[7], 8.0f);
}

TEST(PositionPickerHover, HitsStrictlyWithinTwiceTheHandleSizeAtEachScreenStep)
{
    struct Case {
        int screenWidth, handleSize, labelSide;
    };
    const Case cases[] = {{1920, 42, 283}, {3840, 80, 383}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screenWidth);
        ScreenScope screen(c.screenWidth, c.handleSize);
        HDRPositionPicker picker(HDRPositionPicker::ePosition, QStringLiteral("Point"), nullptr, 0);
        ASSERT_EQ(picker.m_pPictureLabel->width(), c.labelSide);
        picker.setPoint(0.5f, 0.5f, 0);
        // The reach is 2 x handle size / label side, about 0.297 at 1920 and 0.418 at 3840. A
        // probe at 0.9 reach on both axes still hits, although its straight-line distance is about
        // 1.27 reach, so the reach is tested on each axis.
        const float reach = 2.0f * c.handleSize / float(c.labelSide);
        struct Probe {
            float dx, dy;
            bool hit;
        };
        const Probe probes[] = {{0.9f, 0.9f, true}, {-0.9f, 0.0f, true}, {1.1f, 0.0f, false},
                                {0.0f, -1.1f, false}};
        for (const Probe &p : probes) {
            // A new spy for each probe, so each count covers a single release.
            QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
            picker.mouseMove(0.5f + p.dx * reach, 0.5f + p.dy * reach);
            picker.mouseRelease(0, 0);  // emits only with a hovered handle
            EXPECT_EQ(updated.count(), p.hit ? 1 : 0) << p.dx << " " << p.dy;
        }
    }
}

TEST(PositionPickerPosition, SpinBoxesShowPixelsOfThePictureAndLabelFollowsItsShape)
{
    CExposureSeries series;
    // The picker reads the image size from this global. It is reset at the end because the series
    // is local.
    g_pCurrentExposureSeries = &series;
    struct Case {
        int w, h, maxX, maxY, labelHeight;
    };
    // W = 283 below a screen width of 2560; the height is clamped to 0.75 W .. W.
    const Case cases[] = {{64, 48, 64, 48, 212}, {64, 16, 64, 16, 212}, {48, 64, 48, 64, 283},
                          {100, 90, 100, 90, 254}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w * 1000 + c.h);
        series.m_iWidth = c.w;
        series.m_iHeight = c.h;
        HDRPositionPicker picker(HDRPositionPicker::ePosition, QStringLiteral("Point"), nullptr, 0);
        picker.adaptToImage();
        EXPECT_EQ(picker.m_pSpinBoxes[0]->maximum(), c.maxX);
        EXPECT_EQ(picker.m_pSpinBoxes[1]->maximum(), c.maxY);
        EXPECT_EQ(picker.m_pPictureLabel->height(), c.labelHeight);
        picker.setPoint(0.5f, 0.999f, 0);
        EXPECT_EQ(picker.m_pSpinBoxes[0]->value(), (c.maxX + 1) / 2);
        // A y of 0.999 with a maximum of 48 gives int(49 x 0.999) = 48, which stays within the
        // box's range.
        EXPECT_EQ(picker.m_pSpinBoxes[1]->value(), int((c.maxY + 1) * 0.999f));
    }
    g_pCurrentExposureSeries = nullptr;
}

// ---- Pick from the central preview --------------------------------------------------------------

class PreviewPick : public ::testing::Test {
protected:
    // The label is 200 x 100 and the picture 100 x 50, so label positions halve to pixels. The
    // top-left 50 x 50 is red and the rest blue, so (20, 20) maps to red (10, 10) and (180, 20) to
    // blue (90, 10).
    void SetUp() override
    {
        preview_ = std::make_unique<QLabel>();
        preview_->setFixedSize(200, 100);
        QImage picture(100, 50, QImage::Format_RGB32);  // half the label's size
        picture.fill(QColor(0, 0, 255));
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                picture.setPixel(x, y, qRgb(255, 0, 0));
        preview_->setPixmap(QPixmap::fromImage(picture));
        g_pPreviewLabel = preview_.get();
        preview_->show();
        // A second shown window that receives the "elsewhere" input of the cancellation cases.
        other_ = std::make_unique<QWidget>();
        other_->resize(20, 20);
        other_->show();
    }
    void TearDown() override
    {
        CGlobalState::End();
        // Pops every override cursor and clears the pick globals, so a failed pick cannot carry
        // over into the next test.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        g_iActivePickMode = -1;
        g_pPreviewLabel = nullptr;
    }
    static void click(QWidget *w, QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w, b, {}, p); }
    // Reads the colour stored at values [2..4].
    static QColor colour(const HDRPositionPicker &picker)
    {
        const Values v = values(picker);
        return QColor::fromRgbF(v[2], v[3], v[4]);
    }

    std::unique_ptr<QLabel> preview_;
    std::unique_ptr<QWidget> other_;
};

TEST_F(PreviewPick, TwoClicksTakeTwoColoursAndTheActiveButtonEndsThePick)
{
    HDRPositionPicker picker(HDRPositionPicker::eColor, QStringLiteral("Colour"), nullptr, 0);
    picker.show();
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    QPushButton *pipette = picker.m_pPipetteButton;
    ASSERT_TRUE(pipette->isVisible());
    EXPECT_EQ(g_iActivePickMode, -1);

    click(pipette, pipette->rect().center());
    ASSERT_TRUE(pipette->isChecked());
    // Colour picks run in pick mode 4 and position picks in mode 0. A pick shows an override
    // cursor while it runs.
    EXPECT_EQ(g_iActivePickMode, 4);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);

    click(preview_.get(), QPoint(20, 20));  // red quarter
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(colour(picker), QColor(255, 0, 0));
    click(preview_.get(), QPoint(180, 20));  // blue
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(colour(picker), QColor(0, 0, 255));
    EXPECT_EQ(picker.m_pSpinBoxes[2]->value(), 255);
    EXPECT_TRUE(pipette->isChecked()) << "the pick goes on after each click";
    EXPECT_EQ(g_iActivePickMode, 4);

    click(pipette, pipette->rect().center());
    EXPECT_FALSE(pipette->isChecked()) << "the click that ended the pick starts none";
    EXPECT_EQ(g_iActivePickMode, -1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(updated.count(), 2);

    click(pipette, pipette->rect().center());
    EXPECT_TRUE(pipette->isChecked()) << "the next click starts a pick again";
    EXPECT_EQ(g_iActivePickMode, 4);
}

TEST_F(PreviewPick, AnyOtherInputEndsThePickAndReachesItsTarget)
{
    struct Case {
        const char *name;
        std::function<void(QLabel *, QWidget *)> input;
    };
    // Each kind of input ends the pick. A double click on the preview may still deliver a pick
    // first, so its values are not compared.
    const Case cases[] = {
        {"key", [](QLabel *, QWidget *other) { QTest::keyClick(other, Qt::Key_A); }},
        {"right button on the preview", [](QLabel *p, QWidget *) { click(p, QPoint(5, 5), Qt::RightButton); }},
        {"press elsewhere", [](QLabel *, QWidget *other) { click(other, QPoint(1, 1)); }},
        {"double click on the preview",
         [](QLabel *p, QWidget *) { QTest::mouseDClick(p, Qt::LeftButton, {}, QPoint(5, 5)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HDRPositionPicker picker(HDRPositionPicker::ePosition, QStringLiteral("Point"), nullptr, 0);
        QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
        picker.m_pPositionButton->click();
        ASSERT_EQ(g_iActivePickMode, 0);
        const Values before = values(picker);
        c.input(preview_.get(), other_.get());
        EXPECT_EQ(g_iActivePickMode, -1);
        EXPECT_FALSE(picker.m_pPositionButton->isChecked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (std::string(c.name) != "double click on the preview") {
            EXPECT_EQ(values(picker), before);
            EXPECT_EQ(updated.count(), 0);
        }
    }
}

TEST_F(PreviewPick, PositionClicksTakeRelativePositions)
{
    HDRPositionPicker picker(HDRPositionPicker::ePosition, QStringLiteral("Point"), nullptr, 0);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    picker.m_pPositionButton->click();
    // (50, 75) on the 200 x 100 label is (0.25, 0.75) relative. Afterwards the pick stays active
    // in mode 0.
    click(preview_.get(), QPoint(50, 75));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FLOAT_EQ(values(picker)[0], 0.25f);
    EXPECT_FLOAT_EQ(values(picker)[1], 0.75f);
    EXPECT_EQ(picker.m_pSpinBoxes[0]->value(), 64);  // trunc(256 x 0.25)
    EXPECT_EQ(g_iActivePickMode, 0);
}

TEST_F(PreviewPick, AColourPickOnALabelWithoutPictureOrWidthTakesNothingAndGoesOn)
{
    struct Case {
        const char *name;
        std::function<void(QLabel *)> prepare;
    };
    const Case cases[] = {
        {"no pixmap", [](QLabel *l) { l->setPixmap(QPixmap()); }},
        {"width 0", [](QLabel *l) { l->setFixedSize(0, 100); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp and TearDown are called by hand for each case to rebuild the preview. The
        // fixture's own calls still run once around the whole test.
        SetUp();
        c.prepare(preview_.get());
        HDRPositionPicker picker(HDRPositionPicker::eColor, QStringLiteral("Colour"), nullptr, 0);
        QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
        picker.m_pPipetteButton->click();
        const Values before = values(picker);
        press(preview_.get(), 0.5f, 0.5f);
        release(preview_.get(), 0.5f, 0.5f);
        EXPECT_EQ(values(picker), before);
        EXPECT_EQ(updated.count(), 0);
        // Without a picture or with width 0 nothing is taken, and the pick stays active.
        EXPECT_EQ(g_iActivePickMode, 4) << "the press and release were swallowed";
        EXPECT_TRUE(picker.m_pPipetteButton->isChecked());
        TearDown();
    }
}

TEST_F(PreviewPick, PressesOutsideThePictureTakeItsNearestPixel)
{
    // The label is larger than its scaled pixmap: positions map past the picture's edge.
    preview_->setFixedSize(400, 400);
    HDRPositionPicker picker(HDRPositionPicker::eColor, QStringLiteral("Colour"), nullptr, 0);
    picker.m_pPipetteButton->click();
    // The position lies past the picture's last row. It is clamped to the nearest pixel, which
    // lies in the blue part.
    click(preview_.get(), QPoint(399, 399));  // k = 0.25: pixel (99, 99) of a 100 x 50 picture
    EXPECT_EQ(colour(picker), QColor(0, 0, 255));
}

TEST_F(PreviewPick, ARealClickThroughTheWindowTakesAValue)
{
    // Input reaches the top-level window first; only the label's copy decides.
    HDRPositionPicker picker(HDRPositionPicker::ePosition, QStringLiteral("Point"), nullptr, 0);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    picker.m_pPositionButton->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview_.get()));
    // A click at the centre of the 200 x 100 label gives 0.5.
    QTest::mouseClick(preview_->windowHandle(), Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FLOAT_EQ(values(picker)[0], 0.5f);
    EXPECT_EQ(g_iActivePickMode, 0);
}

// ---- What the engine is asked to draw -----------------------------------------------------------

struct SDrawCall {
    // The flags a draw call received, plus its red argument stored as background.
    bool source, fill, draw, point, line, triangle, curve, wheel, diagonal;
    int background;
};
// Globals, because the draw function pointer carries no context of its own.
std::vector<SDrawCall> g_DrawCalls;
int g_iDrawResult = 0;

// Matches the signature of s_pfnDrawView. On success it fills the output with a fixed pixel, so a
// test can check that the drawn picture reached the label. It returns g_iDrawResult.
int recordDraw(int, int, const std::uint16_t *source, int W, int H, std::uint32_t *output, const float *, int red, int,
               int, bool fill, bool drawSource, bool point, bool line, bool triangle, bool curve, bool wheel, int, int,
               bool diagonal)
{
    g_DrawCalls.push_back({source != nullptr, fill, drawSource, point, line, triangle, curve, wheel, diagonal, red});
    if (g_iDrawResult == 0)
        std::fill(output, output + W * H, 0xFF123456u);
    return g_iDrawResult;
}

class PickerDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown restores the engine's own draw function and clears the current series.
        HDRPositionPicker::s_pfnDrawView = &recordDraw;
        g_DrawCalls.clear();
        g_iDrawResult = 0;
    }
    void TearDown() override
    {
        HDRPositionPicker::s_pfnDrawView = &MP_UI_DrawPositionPickerView;
        g_pCurrentExposureSeries = nullptr;
    }
};

TEST_F(PickerDrawing, EachModeAsksForItsPictureAndMarks)
{
    // An 8 x 6 preview of three channels. With a series the source is passed and drawn; without
    // one a fill is asked for instead.
    std::vector<std::uint16_t> pixels(8 * 6 * 3, 0x8000);
    CExposureSeries series;
    series.m_iPreviewWidth = 8;
    series.m_iPreviewHeight = 6;
    series.m_pPreviewImage = pixels.data();

    struct Case {
        int mode, category;
        bool withSeries;
        SDrawCall want;
    };
    //                                             src    fill   draw   point  line   tri    curve  wheel  diag
    const Case cases[] = {
        {HDRPositionPicker::ePosition, 0, true, {true, false, true, true, false, false, false, false, true, 0x2E00}},
        {HDRPositionPicker::ePosition, 0, false, {false, true, false, true, false, false, false, false, true, 0x2E00}},
        {HDRPositionPicker::eLine, 0, true, {true, false, true, false, true, false, false, false, true, 0x2E00}},
        {HDRPositionPicker::eLineAndPoint, 0, true, {true, false, true, false, false, true, false, false, true, 0x2E00}},
        {HDRPositionPicker::eSpline, 0, true, {true, false, true, false, false, false, true, false, true, 0x2E00}},
        {HDRPositionPicker::eSpline, 1, true, {true, false, true, false, false, false, true, false, false, 0x2E00}},
        {HDRPositionPicker::eColor, 0, true, {false, true, false, false, false, false, false, true, true, 0x2E00}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.category + (c.withSeries ? 100 : 0));
        g_pCurrentExposureSeries = c.withSeries ? &series : nullptr;
        HDRPositionPicker picker(c.mode, QStringLiteral("P"), nullptr, c.category);
        if (c.mode == HDRPositionPicker::eSpline)
            picker.setSplinePreset(c.category, 1);
        // Cleared here, so the size check counts only the call made by redraw.
        g_DrawCalls.clear();
        picker.redraw();
        ASSERT_EQ(g_DrawCalls.size(), 1u);
        const SDrawCall &d = g_DrawCalls[0];
        const SDrawCall &w = c.want;
        EXPECT_EQ(d.source, w.source);
        EXPECT_EQ(d.fill, w.fill);
        EXPECT_EQ(d.draw, w.draw);
        EXPECT_EQ(d.point, w.point);
        EXPECT_EQ(d.line, w.line);
        EXPECT_EQ(d.triangle, w.triangle);
        EXPECT_EQ(d.curve, w.curve);
        EXPECT_EQ(d.wheel, w.wheel);
        EXPECT_EQ(d.diagonal, w.diagonal);
        EXPECT_EQ(d.background, w.background);
    }
    series.m_pPreviewImage = nullptr;
}

TEST_F(PickerDrawing, AFailedDrawingKeepsThePictureShown)
{
    HDRPositionPicker picker(HDRPositionPicker::ePosition, QStringLiteral("P"), nullptr, 0);
    picker.redraw();
    const QPixmap shown = picker.m_pPictureLabel->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.toImage().pixel(0, 0), 0xFF123456u);
    // Failing results leave the label showing the same pixmap, as the unchanged cache key shows.
    for (int failure : {-2, -9}) {
        g_iDrawResult = failure;
        picker.redraw();
        EXPECT_EQ(picker.m_pPictureLabel->pixmap().cacheKey(), shown.cacheKey()) << failure;
    }
}

} // namespace
