// The paint controls (mode buttons, kind buttons, sliders and what each mode shows), the central
// page stack with its shortcuts, and the colour wheel page of the selective painter.

#include "tests/dormant/windows/PainterSupport.h"

#include "dormant/selectivepainter/SePa_ColorWheel.h"
#include "dormant/selectivepainter/SePa_Selector.h"
#include "gui/ButtonGroup.h"
#include "gui/HelperBuffers.h"
#include "gui/Sliders.h"

#include <QtGui/QShortcut>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using PainterControlsTest = PainterWindowFixture;

// Paint controls whose slider indices a test can point past the capsules.
class CPaintControlsProbe : public CSePa_PaintControls {
public:
    using CSePa_PaintControls::CSePa_PaintControls;
    // Each index is either negative or past the slider positions the other tests read from the
    // capsules: 0 and 1 in the size capsule, 0 in the others. Every slot that looks its slider up
    // therefore gets no object.
    void LoseSliders()
    {
        m_iBrushSizeIndex = 2;
        m_iToleranceIndex = -1;
        m_iOpacityIndex = 1;
        m_iEdgeDetectionIndex = 7;
        m_iSoftnessIndex = -3;
    }
};

// Wraps gtest's stdout capture for the plain TEST cases below, which have no fixture and so no
// Captured helper. The capture is global, so calls must not nest.
std::string StdoutOf(const std::function<void()> &fn)
{
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
}

// Plain substring test, used on the captured log text.
bool Contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

// Reads the first signal argument of the most recent emission. The all-ones value for an empty spy
// makes an expected 0 fail when nothing was emitted, rather than pass by default.
quint32 LastFlags(const QSignalSpy &spy)
{
    return spy.isEmpty() ? 0xFFFFFFFFu : spy.last().at(0).value<quint32>();
}

// The object a capsule shows, or null for its empty page.
template <typename Capsule>
QWidget *Shown(const Capsule *capsule)
{
    // Page 0 of a capsule is its empty page, so only an index above 0 yields a widget. That widget
    // is then compared with the capsule's GetObject results.
    const int page = capsule->currentIndex();
    return page > 0 ? capsule->widget(page) : nullptr;
}

} // namespace

// Each paint button id is routed through OnEdit, and the test checks that it sets the painter
// mode, clears the data id, emits exactly one update and releases the lock.
TEST_F(PainterControlsTest, PaintButtonsChooseModeFlagsAndTheStopShortcut)
{
    Open(20, 20);
    Select(0, 4);
    CSePa_PaintControls &pc = PaintControls();
    QSignalSpy updates(&pc, &CSePa_PaintControls::SigUpdate);
    // The brush-style modes (ids 0 to 4) emit flag 4 and pick emits 8. Fill, id 7 and the release
    // id -1 emit 0, and the last two also leave the painter with no mode.
    const struct {
        int id, mode;
        quint32 flags;
    } cases[] = {{0, eSPM_ADD, 4},  {1, eSPM_ADD_TO_VALUE, 4}, {2, eSPM_ERASE, 4}, {3, eSPM_ERASE_TO_VALUE, 4},
                 {4, eSPM_BLUR, 4}, {5, eSPM_PICK, 8},         {6, eSPM_FILL, 0},  {7, eSPM_NONE, 0},
                 {-1, eSPM_NONE, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        // Locking before every call shows that OnEdit itself clears the lock, because the last
        // case already left it unlocked.
        pc.SetLocked(true);
        updates.clear();
        const std::string log = Captured([&] { pc.OnEdit(c.id); });
        EXPECT_TRUE(Has(log, ("CSePa_PaintControls::OnEdit() -> Button id: " + std::to_string(c.id)).c_str()));
        EXPECT_EQ(Painter().GetMode(), c.mode);
        EXPECT_EQ(Painter().GetDataId(), -1);
        ASSERT_EQ(updates.size(), 1);
        EXPECT_EQ(LastFlags(updates), c.flags);
        // The stop shortcut follows the mode: it is enabled for any mode other than eSPM_NONE.
        EXPECT_EQ(pc.GetStopShortcut()->isEnabled(), c.mode != eSPM_NONE);
        EXPECT_FALSE(pc.IsLocked());
    }

    // A click presses a button; stopping releases it through the group, which reaches OnEdit(-1).
    m_pWindow->OnUpdate(0);
    QAbstractButton *erase = pc.GetPaintButton(2);
    ASSERT_TRUE(erase->isEnabled());
    erase->click();
    EXPECT_TRUE(erase->isChecked());
    EXPECT_EQ(Painter().GetMode(), eSPM_ERASE);
    pc.SetLocked(true);
    updates.clear();
    // Stopping goes through the button group: releasing the checked button makes the group call
    // OnEdit(-1), which is why both log lines appear.
    const std::string stop = Captured([&] { pc.OnStopPainting(); });
    EXPECT_TRUE(Has(stop, "CSePa_PaintControls::OnStopPainting()"));
    EXPECT_TRUE(Has(stop, "CSePa_PaintControls::OnEdit() -> Button id: -1"));
    EXPECT_FALSE(erase->isChecked());
    EXPECT_EQ(Painter().GetMode(), eSPM_NONE);
    EXPECT_FALSE(pc.GetStopShortcut()->isEnabled());
    EXPECT_FALSE(pc.IsLocked());
    EXPECT_EQ(LastFlags(updates), 0u);

    // Clicking the pressed button again releases it.
    pc.GetPaintButton(5)->click();
    EXPECT_EQ(Painter().GetMode(), eSPM_PICK);
    // A second click on the checked pick button unchecks it, and the group reports that as a
    // release.
    pc.GetPaintButton(5)->click();
    EXPECT_EQ(Painter().GetMode(), eSPM_NONE);
}

// Kind buttons and sliders write into the selected mask's paint parameters through the reference
// taken from the controls.
TEST_F(PainterControlsTest, KindButtonsAndSlidersEditTheSelectedMasksSettings)
{
    Open(20, 20);
    Select(0, 4);
    CSePa_PaintControls &pc = PaintControls();
    CSePa_PaintParam &param = pc.GetSelectedPaintParam();
    QSignalSpy updates(&pc, &CSePa_PaintControls::SigUpdate);

    const struct {
        bool brush;
        int id;
        bool kind;
        quint32 flags;
    } kinds[] = {{true, 1, true, 4}, {true, 0, false, 4}, {true, 1, true, 4}, {true, 2, false, 4},
                 {false, 1, true, 0}, {false, 2, false, 0}};
    // The spy is not cleared in this loop. The pick entries expect 0 right after brush calls that
    // emitted 4, which proves each pick call emitted its own update with flags 0.
    for (const auto &k : kinds) {
        k.brush ? pc.OnBrushMode(k.id) : pc.OnPickMode(k.id);
        EXPECT_EQ(k.brush ? param.m_bBrushKind : param.m_bPickKind, k.kind) << k.brush << " " << k.id;
        EXPECT_EQ(LastFlags(updates), k.flags);
    }

    // Each slider writes its own setting and asks for the brush and its outline again.
    const struct {
        GUI::CSliderHideCapsule *capsule;
        int index;
        float CSePa_PaintParam::*setting;
    } sliders[] = {{pc.GetSizeOrToleranceCapsule(), 0, &CSePa_PaintParam::m_fBrushSize},
                   {pc.GetSizeOrToleranceCapsule(), 1, &CSePa_PaintParam::m_fTolerance},
                   {pc.GetOpacityCapsule(), 0, &CSePa_PaintParam::m_fOpacity},
                   {pc.GetEdgeDetectionCapsule(), 0, &CSePa_PaintParam::m_fEdgeDetection},
                   {pc.GetSoftnessCapsule(), 0, &CSePa_PaintParam::m_fSoftness}};
    // The values 0.12, 0.31, 0.50, 0.69 and 0.88 all differ from one another and stay inside 0..1.
    // The 0.006 tolerance covers rounding to the slider's integer steps; the reset value 75 below
    // suggests 0.75 maps to step 75.
    float value = 0.12f;  // never a default, so every slider moves
    for (const auto &s : sliders) {
        const CSePa_PaintParam before = param;
        updates.clear();
        s.capsule->GetObject(s.index)->SetRelativeValue(value, false);
        EXPECT_NEAR(param.*s.setting, value, 0.006f);
        EXPECT_EQ(LastFlags(updates), quint32(eSPU_BRUSH | eSPU_OUTLINE));
        // A slider may change only its own member. Comparing every other member with the copy
        // taken before the move catches a slot wired to the wrong setting.
        for (const auto &other : sliders) {
            if (other.setting != s.setting) {
                EXPECT_EQ(param.*other.setting, before.*other.setting);
            }
        }
        value += 0.19f;
    }

    // The update puts stored values, reset values and kinds back on the controls, silently.
    param.m_fOpacity = 0.25f;
    param.m_fDefaultOpacity = 0.75f;
    param.m_bBrushKind = true;
    param.m_bPickKind = false;
    updates.clear();
    // OnUpdate pushes the stored parameters back onto the controls without emitting SigUpdate, so
    // writing to the controls does not feed back into another update.
    m_pWindow->OnUpdate(0);
    EXPECT_TRUE(updates.isEmpty());
    GUI::CSlider *opacity = pc.GetOpacityCapsule()->GetObject(0);
    EXPECT_NEAR(opacity->GetRelativeValue(), 0.25f, 0.006f);
    // The default opacity 0.75 becomes the slider's reset value on its integer scale.
    EXPECT_EQ(opacity->Slider()->ResetValue(), 75);
    // The capsule index picks the true or false button of a pair, and the object index picks brush
    // or pick. Brush kind true therefore checks capsule 1 object 0, and pick kind false checks
    // capsule 0 object 1.
    EXPECT_TRUE(pc.GetKindCapsule(1)->GetObject(0)->isChecked());
    EXPECT_FALSE(pc.GetKindCapsule(0)->GetObject(0)->isChecked());
    EXPECT_TRUE(pc.GetKindCapsule(0)->GetObject(1)->isChecked());
    EXPECT_FALSE(pc.GetKindCapsule(1)->GetObject(1)->isChecked());
}

TEST_F(PainterControlsTest, ASliderMissingFromItsCapsuleChangesNoSetting)
{
    Open(20, 20);
    Select(0, 4);
    // A separate probe built on the window, so breaking its indices leaves the window's own
    // controls untouched.
    CPaintControlsProbe probe(m_pWindow.get());
    probe.LoseSliders();
    CSePa_PaintParam &param = probe.GetSelectedPaintParam();
    // A common, non-default value: any write by a slot or by UpdateControls would show as a change
    // from 0.42.
    param.m_fBrushSize = param.m_fTolerance = param.m_fOpacity = param.m_fEdgeDetection = param.m_fSoftness = 0.42f;
    QSignalSpy updates(&probe, &CSePa_PaintControls::SigUpdate);
    const std::string log = Captured([&] {
        probe.OnBrushSize();
        probe.OnTolerance();
        probe.OnOpacity();
        probe.OnEdgeDetect();
        probe.OnSoftness();
        // UpdateControls runs with the lost indices too; it must log and skip, not throw or write.
        probe.UpdateControls();
    });
    EXPECT_TRUE(Has(log, "GUI::CHideCapsuleBase::GetObject() -> Index out of range!"));
    // No slot found a slider, so none of them may report an update.
    EXPECT_TRUE(updates.isEmpty());
    for (float v : {param.m_fBrushSize, param.m_fTolerance, param.m_fOpacity, param.m_fEdgeDetection,
                    param.m_fSoftness})
        EXPECT_FLOAT_EQ(v, 0.42f);
}

TEST_F(PainterControlsTest, EachModeShowsExactlyItsControlsAndOnlyTheImagePageEnablesPainting)
{
    Open(20, 20);
    Select(0, 4);
    CSePa_PaintControls &pc = PaintControls();
    CSePa_CentralControls &central = *m_pWindow->GetCentralControls();
    GUI::CSliderHideCapsule *sizeCapsule = pc.GetSizeOrToleranceCapsule();
    QWidget *brushSize = sizeCapsule->GetObject(0);
    QWidget *tolerance = sizeCapsule->GetObject(1);
    QWidget *opacity = pc.GetOpacityCapsule()->GetObject(0);
    QWidget *edge = pc.GetEdgeDetectionCapsule()->GetObject(0);
    QWidget *softness = pc.GetSoftnessCapsule()->GetObject(0);
    QWidget *brushKind = pc.GetKindCapsule(0)->GetObject(0);
    QWidget *pickKind = pc.GetKindCapsule(0)->GetObject(1);

    const struct {
        int page, mode;
        QWidget *size, *opacity, *edge, *softness, *kind;
    } cases[] = {
        {0, eSPM_NONE, nullptr, nullptr, nullptr, nullptr, nullptr},
        {0, eSPM_ADD, brushSize, opacity, edge, softness, brushKind},
        {0, eSPM_BLUR, brushSize, opacity, edge, softness, brushKind},
        {0, eSPM_PICK, tolerance, nullptr, nullptr, nullptr, pickKind},
        {0, eSPM_FILL, nullptr, opacity, nullptr, nullptr, nullptr},
        {0, eSPM_PIPETTE, nullptr, nullptr, nullptr, nullptr, nullptr},
        {1, eSPM_ADD, nullptr, nullptr, nullptr, nullptr, nullptr},
        {2, eSPM_PICK, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    // Each case sets the page and mode, then updates. Each capsule must show exactly the listed
    // widget, or its empty page where the entry is null.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " mode " << c.mode);
        central.SetPageIndex(c.page);
        Painter().SetActive(c.mode, -1);
        m_pWindow->OnUpdate(0);
        EXPECT_EQ(Shown(sizeCapsule), c.size);
        EXPECT_EQ(Shown(pc.GetOpacityCapsule()), c.opacity);
        EXPECT_EQ(Shown(pc.GetEdgeDetectionCapsule()), c.edge);
        EXPECT_EQ(Shown(pc.GetSoftnessCapsule()), c.softness);
        EXPECT_EQ(Shown(pc.GetKindCapsule(0)), c.kind);
        // Both kind capsules show the same page: the pair of buttons side by side.
        EXPECT_EQ(pc.GetKindCapsule(1)->currentIndex(), pc.GetKindCapsule(0)->currentIndex());
        // Only the shown slider can be used.
        for (QWidget *s : {brushSize, tolerance, opacity, edge, softness})
            EXPECT_EQ(s->isEnabled(), s == c.size || s == c.opacity || s == c.edge || s == c.softness);
    }

    // The paint buttons need the image page, no pipette, a valid selection and no lock; page 0
    // enables them again on the next update.
    const struct {
        int page, mode;
        bool selected, locked, enabled;
    } enabling[] = {{0, eSPM_NONE, true, false, true},  {1, eSPM_NONE, true, false, false},
                    {2, eSPM_NONE, true, false, false}, {0, eSPM_PIPETTE, true, false, false},
                    {0, eSPM_NONE, false, false, false}, {0, eSPM_NONE, true, true, false},
                    {0, eSPM_FILL, true, false, true}};
    // The paint buttons are enabled only on page 0, with no pipette, a valid selection and no
    // lock. Fill is enabled like none.
    for (const auto &c : enabling) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " mode " << c.mode << " selected " << c.selected
                                        << " locked " << c.locked);
        central.SetPageIndex(c.page);
        Painter().SetActive(c.mode, -1);
        // An empty description clears the selection; Select(0, 4) restores it for the next case.
        c.selected ? Select(0, 4) : Container().OnSelectMask(CSePa_MaskDescription());
        pc.SetLocked(c.locked);
        m_pWindow->OnUpdate(0);
        for (int id = 0; id < CSePa_PaintControls::kPaintButtonCount; ++id)
            EXPECT_EQ(pc.GetPaintButton(id)->isEnabled(), c.enabled) << id;
        // The main and mask panels depend only on the page and the pipette, not on the selection
        // or the lock.
        EXPECT_EQ(m_pWindow->GetMainControls()->isEnabled(), c.page == 0 && c.mode != eSPM_PIPETTE);
        EXPECT_EQ(m_pWindow->GetMaskControls()->isEnabled(), c.page == 0 && c.mode != eSPM_PIPETTE);
    }
}

// Every way of opening a central page must stop painting first and enable the close shortcut.
TEST_F(PainterControlsTest, CentralPagesStopPaintingAndCloseAgain)
{
    Open(20, 20);
    Select(0, 4);
    m_pWindow->OnUpdate(0);
    CSePa_CentralControls &central = *m_pWindow->GetCentralControls();
    CSePa_PaintControls &pc = PaintControls();
    CSePa_MaskControls &masks = *m_pWindow->GetMaskControls();
    QSignalSpy stops(&central, &CSePa_CentralControls::SigStopPainting);
    QSignalSpy updates(&central, &CSePa_CentralControls::SigUpdate);

    // Each way in: the page, its request reaching the page, painting stopped, update 0.
    const struct {
        const char *name;
        std::function<void()> open;
        int page;
    } opens[] = {
        {"selector slot", [&] { central.OnOpenSelector(3); }, 1},
        {"mask panel texture", [&] { emit masks.SigSelectTexture(7); }, 1},
        {"colour wheel slot", [&] { central.OnOpenColorWheel(5, QColor(10, 200, 30)); }, 2},
        {"mask panel colour", [&] { emit masks.SigOpenColorWheel(6, QColor(128, 0, 0)); }, 2},
    };
    for (const auto &o : opens) {
        SCOPED_TRACE(o.name);
        // Start painting before each opening, so the test can see that opening the page stopped
        // it.
        pc.GetPaintButton(0)->click();
        ASSERT_EQ(Painter().GetMode(), eSPM_ADD);
        stops.clear();
        updates.clear();
        o.open();
        EXPECT_EQ(central.GetPageIndex(), o.page);
        EXPECT_EQ(stops.size(), 1);
        EXPECT_EQ(LastFlags(updates), 0u);
        EXPECT_EQ(Painter().GetMode(), eSPM_NONE);
        EXPECT_FALSE(pc.GetPaintButton(0)->isChecked());
        EXPECT_FALSE(pc.GetStopShortcut()->isEnabled());
        EXPECT_TRUE(central.GetCloseShortcut()->isEnabled());
        updates.clear();
        // Closing returns to page 0, disables the close shortcut and emits update 0.
        central.OnCloseCentralControls();
        EXPECT_EQ(central.GetPageIndex(), 0);
        EXPECT_FALSE(central.GetCloseShortcut()->isEnabled());
        EXPECT_EQ(LastFlags(updates), 0u);
    }
    // The selector keeps the last request, texture 7 from the mask panel. The wheel keeps id 6 and
    // its colour from the last colour request.
    EXPECT_EQ(central.GetSelector()->GetSelectedTexture(), 7);
    EXPECT_EQ(central.GetColorWheel()->GetColorId(), 6);
    EXPECT_EQ(central.GetColorWheel()->GetCurrentColor(), QColor(128, 0, 0));

    // The pages close from their own controls too.
    central.OnOpenSelector(1);
    // Each page can also close itself: the selector through its SigClose signal, the wheel through
    // OnClose.
    emit central.GetSelector()->SigClose();
    EXPECT_EQ(central.GetPageIndex(), 0);
    central.OnOpenColorWheel(1, Qt::red);
    central.GetColorWheel()->OnClose();
    EXPECT_EQ(central.GetPageIndex(), 0);
    EXPECT_FALSE(central.GetCloseShortcut()->isEnabled());

    // Other parts stop painting and give the focus back through the window's connections.
    pc.GetPaintButton(3)->click();
    // Both the mask panel and the painter can stop painting through their own SigStopPainting,
    // which the window connects to the paint controls.
    emit masks.SigStopPainting();
    EXPECT_EQ(Painter().GetMode(), eSPM_NONE);
    pc.GetPaintButton(3)->click();
    emit Painter().SigStopPainting();
    EXPECT_EQ(Painter().GetMode(), eSPM_NONE);

    // SigResetSelector on the window reaches the central controls' OnResetSelector slot, which the
    // log line shows.
    const std::string log = Captured([&] { emit m_pWindow->SigResetSelector(); });
    EXPECT_TRUE(Has(log, "CSePa_CentralControls::OnResetSelector()"));
}

TEST_F(PainterControlsTest, EscapeStopsPaintingOrClosesThePageButNeverTheWindowWhileEitherIsDue)
{
    Open(60, 40);
    Select(0, 4);
    m_pWindow->show();
    m_pWindow->activateWindow();
    // Key clicks reach the window's shortcuts only once it is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
    m_pWindow->OnUpdate(0);
    CSePa_CentralControls &central = *m_pWindow->GetCentralControls();
    CSePa_PaintControls &pc = PaintControls();

    pc.GetPaintButton(1)->click();
    // Restoring the edit focus moves focus to the pressed paint button, so the following Escape
    // starts from the paint controls.
    emit Painter().SigRestoreEditFocus();
    EXPECT_EQ(m_pWindow->focusWidget(), pc.GetPaintButton(1));
    // The first Escape stops painting instead of closing the window.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(Painter().GetMode(), eSPM_NONE);
    EXPECT_TRUE(m_pWindow->isVisible());

    central.OnOpenColorWheel(2, QColor(0, 0, 200));
    // With a page open and no painting, Escape closes the page, and the window again stays open.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(central.GetPageIndex(), 0);
    EXPECT_TRUE(m_pWindow->isVisible());
}

TEST_F(PainterControlsTest, AClickOnTheWheelPicksItsColourForTheRequestAndClosesThePage)
{
    Open(60, 40);
    CSePa_CentralControls &central = *m_pWindow->GetCentralControls();
    QSignalSpy zoomMin(&central, &CSePa_CentralControls::SigZoomMin);
    // The window is sized before it is first shown, so the view fits the picture once, at its real
    // size.
    m_pWindow->resize(900, 700);
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    // The view fits the picture once, when it first has its size.
    EXPECT_EQ(zoomMin.size(), 1);
    CSePa_ColorWheel &wheel = *central.GetColorWheel();
    QSignalSpy picked(&wheel, &CSePa_ColorWheel::SigColorSelect);
    central.OnOpenColorWheel(4, QColor(0, 255, 0));
    CSePa_ColorWheelLabel &label = *wheel.GetLabel();
    // The wheel label lays out its picture only after it has a size, so the test waits for a
    // non-empty picture rectangle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !label.GetPictureRect().isEmpty(); }));
    const QRect r = label.GetPictureRect();
    // Just inside the rim at the top: red.
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(r.center().x(), r.top() + 18));
    ASSERT_EQ(picked.size(), 1);
    // The pick reports the id from the request (4) and then closes the page, which returns to page
    // 0.
    EXPECT_EQ(picked[0][0].toInt(), 4);
    const QColor c = picked[0][1].value<QColor>();
    EXPECT_EQ(c.red(), 255);
    EXPECT_LT(c.green(), 60);
    EXPECT_LT(c.blue(), 60);
    EXPECT_EQ(central.GetPageIndex(), 0);

    // A click outside the wheel picks nothing.
    central.OnOpenColorWheel(4, QColor(0, 255, 0));
    // The corner lies outside the round wheel, where the picture is transparent. The click picks
    // nothing and the page stays open.
    QTest::mouseClick(&label, Qt::LeftButton, {}, r.topLeft() + QPoint(1, 1));
    EXPECT_EQ(picked.size(), 1);
    EXPECT_EQ(central.GetPageIndex(), 2);
    // Hiding and showing again does not fit the view a second time.
    m_pWindow->hide();
    m_pWindow->show();
    EXPECT_EQ(zoomMin.size(), 1);
}

TEST(SePaColorWheel, WheelPicturesAndTheCurrentColourPosition)
{
    CSePa_ColorWheel wheel;
    CSePa_ColorWheelLabel label(&wheel);
    label.setMinimumSize(0, 0);
    label.resize(200, 200);
    label.CreateImage();
    // With a 200-pixel label the radius is 200 / 2 - 16 = 84, which puts the top rim at y = 100 -
    // 84 = 16.
    EXPECT_EQ(label.GetRadius(), 84);
    const QImage &smooth = label.GetPicture(0);
    const QImage &grating = label.GetPicture(1);
    ASSERT_EQ(smooth.size(), QSize(200, 200));
    ASSERT_EQ(grating.size(), QSize(200, 200));
    for (const QImage *picture : {&smooth, &grating}) {
        EXPECT_EQ(picture->pixel(100, 16), qRgba(255, 0, 0, 255));   // the rim at the top
        EXPECT_EQ(picture->pixel(100, 100), qRgba(255, 255, 255, 255));  // the centre
        EXPECT_EQ(qAlpha(picture->pixel(100, 15)), 0);  // beyond the rim
        EXPECT_EQ(qAlpha(picture->pixel(2, 2)), 0);
    }
    // Blue 120 degrees counter-clockwise from red, green 240 degrees: left and right below.
    const QColor left = smooth.pixelColor(30, 140), right = smooth.pixelColor(170, 140);
    EXPECT_GT(left.blue(), 200);
    EXPECT_LT(left.green(), 100);
    EXPECT_GT(right.green(), 200);
    EXPECT_LT(right.blue(), 100);
    // The grating: six rings of 30 sectors at most.
    std::set<QRgb> colours;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (qAlpha(grating.pixel(x, y)))
                colours.insert(grating.pixel(x, y));
    // At most 6 rings of 30 sectors gives 180 colours. More than 60 shows the grating has more
    // than a couple of rings.
    EXPECT_LE(colours.size(), 6u * 30u);
    EXPECT_GT(colours.size(), 60u);

    // The grating normalises (128, 0, 0) to pure red: the mean of the red sector's rim pixels.
    wheel.SetCurrentColor(QColor(128, 0, 0));
    label.SetGratingIndex(1);
    const std::string log = StdoutOf([&] { label.SetCurrentColorPos(); });
    EXPECT_TRUE(Contains(log, "Found color with distance of: 0"));
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (grating.pixel(x, y) == qRgba(255, 0, 0, 255)) {
                sx += x;
                sy += y;
                ++n;
            }
    ASSERT_GT(n, 0);
    EXPECT_EQ(label.GetCurrentColorPos(), QPoint(qRound(sx / n), qRound(sy / n)));
    EXPECT_NEAR(label.GetCurrentColorPos().x(), 100, 1);
    // 84 * 4 / 5 = 67, so the position must lie above y = 33, in the outer fifth of the radius
    // near the top.
    EXPECT_LT(label.GetCurrentColorPos().y(), 100 - 84 * 4 / 5);

    // The smooth wheel finds white in its centre; black is never searched.
    wheel.SetCurrentColor(QColor(255, 255, 255));
    label.SetGratingIndex(0);
    label.SetCurrentColorPos();
    // White matches the wheel's centre exactly.
    EXPECT_EQ(label.GetCurrentColorPos(), QPoint(100, 100));
    wheel.SetCurrentColor(QColor(0, 0, 0));
    const std::string black = StdoutOf([&] { label.SetCurrentColorPos(); });
    // For black no search runs: the position is (0, 0) and no "Found color" line is logged.
    EXPECT_EQ(label.GetCurrentColorPos(), QPoint(0, 0));
    EXPECT_FALSE(Contains(black, "Found color"));
}

// Pictures are redrawn only when the label grows. A side of 0 throws; a smaller side keeps the
// older, larger pictures.
TEST(SePaColorWheel, PicturesAreDrawnOnlyForAGrowingLabelAndTinyLabelsStayEmpty)
{
    CSePa_ColorWheel wheel;
    const struct {
        int side;
        bool throws;
        int pictureSide;
        bool drawn;
    } steps[] = {{32, false, 32, false}, {33, false, 33, false}, {0, true, 33, false},
                 {60, false, 60, true},  {40, false, 60, true},  {80, false, 80, true}};
    CSePa_ColorWheelLabel label(&wheel);
    label.setMinimumSize(0, 0);
    for (const auto &s : steps) {
        SCOPED_TRACE(s.side);
        label.resize(s.side, s.side);
        if (s.throws) {
            EXPECT_THROW(label.CreateImage(), Helper::CExceptionInvalidParameter);
        } else {
            EXPECT_NO_THROW(label.CreateImage());
        }
        for (int g = 0; g < 2; ++g) {
            const QImage &picture = label.GetPicture(g);
            ASSERT_EQ(picture.width(), s.pictureSide);
            bool any = false;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    any = any || qAlpha(picture.pixel(x, y)) != 0;
            EXPECT_EQ(any, s.drawn) << g;
        }
    }
    // The last drawn side was 80, so the radius is 80 / 2 - 16 = 24.
    EXPECT_EQ(label.GetRadius(), 80 / 2 - 16);
}

TEST_F(PainterControlsTest, WheelSlotsReportInOrderAndKeepFailuresInside)
{
    Open(20, 20);
    CSePa_CentralControls &central = *m_pWindow->GetCentralControls();
    CSePa_ColorWheel &wheel = *central.GetColorWheel();
    CSePa_ColorWheelLabel &label = *wheel.GetLabel();

    std::vector<std::string> order;
    // Record the signals in order to check that the colour is reported before the close.
    QObject::connect(&wheel, &CSePa_ColorWheel::SigColorSelect, [&](int id, QColor c) {
        order.push_back("select " + std::to_string(id) + " " + c.name().toStdString());
    });
    QObject::connect(&wheel, &CSePa_ColorWheel::SigClose, [&] { order.push_back("close"); });
    central.OnOpenColorWheel(9, QColor(1, 2, 3));
    wheel.OnColorSelect(QColor(255, 0, 0));
    // The select carries the request id 9 and the chosen colour, then the close follows and
    // returns to page 0.
    EXPECT_EQ(order, (std::vector<std::string>{"select 9 #ff0000", "close"}));
    EXPECT_EQ(central.GetPageIndex(), 0);

    // A label without pixels throws inside the slots; they log it and carry on.
    label.setMinimumSize(0, 0);
    // A fixed size of 0 makes CreateImage throw, as the side-0 step above shows. That exception is
    // what the slots must catch.
    label.setFixedSize(0, 0);
    std::string log;
    EXPECT_NO_THROW(log = Captured([&] { central.OnOpenColorWheel(2, QColor(0, 0, 255)); }));
    EXPECT_TRUE(Has(log, "CSePa_CentralControls::OnOpenColorWheel() -> Exception"));
    // The page switch and the close shortcut still take effect even though drawing threw.
    EXPECT_EQ(central.GetPageIndex(), 2);
    EXPECT_TRUE(central.GetCloseShortcut()->isEnabled());
    EXPECT_NO_THROW(log = Captured([&] { wheel.GetGratingCheckBox()->setChecked(true); }));
    EXPECT_TRUE(Has(log, "CSePa_ColorWheel::OnGrating() -> Exception"));
    // The grating index is stored even though redrawing failed.
    EXPECT_EQ(label.GetGratingIndex(), 1);
    // The same grating again does nothing.
    EXPECT_EQ(Captured([&] { wheel.OnGrating(); }), "");
}
