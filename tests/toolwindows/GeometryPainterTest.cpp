// The geometry painter: the shapes of an operator's geometry row, the canvas's set operations and
// the window end to end on a real geometry picker.
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_PreviewRender.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/ShortcutManager.h"
#include "gui/Sliders.h"
#include "platform/Platform.h"
#include "postprocessing/HDRPositionPicker.h"
#include "tools/CGeometryPainter.h"
#include "tools/geometry/GeometryControls.h"
#include "tools/geometry/GeometryLabel.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The main window as the painter sees it: the current result picture.
class PictureShell : public IShellServices {
public:
    // Fills the buffer with a wrapping ramp of index times 37, so the rendered preview has detail
    // for the drawn-versus-plain comparisons instead of one flat colour.
    void setPicture(int w, int h)
    {
        m_iWidth = w;
        m_iHeight = h;
        m_Pixels.assign(std::size_t(w) * std::size_t(h) * 3, 0);
        for (std::size_t i = 0; i < m_Pixels.size(); ++i)
            m_Pixels[i] = std::uint16_t((i * 37) & 0xFFFF);
    }
    // Unlike the crop shell, it reports the stored size even when no pixels are held.
    uint16_t *getCurrentImage(int *width, int *height) const override
    {
        if (width)
            *width = m_iWidth;
        if (height)
            *height = m_iHeight;
        return m_Pixels.empty() ? nullptr : const_cast<uint16_t *>(m_Pixels.data());
    }
    int m_iWidth = 0, m_iHeight = 0;
    std::vector<uint16_t> m_Pixels;
};

// Canvas contents of 812 x 612 on a 4:3 picture: the image rectangle is (6, 6, 805, 605).
constexpr int kCanvasW = 812, kCanvasH = 612;

struct GeometryFixture : ::testing::Test {
    PictureShell shell;
    std::unique_ptr<CGeometryPainter> painter;
    std::unique_ptr<HDRPositionPicker> picker;

    void SetUp() override
    {
        shell.setPicture(1600, 1200);
        painter = std::make_unique<CGeometryPainter>();
        // The size is fixed before any preview so the image rectangle comes out as (6, 6, 805,
        // 605).
        canvas()->setFixedSize(kCanvasW, kCanvasH);
        picker = std::make_unique<HDRPositionPicker>(HDRPositionPicker::eGeometry, QStringLiteral("Geo"), nullptr, -1);
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        // Removes the fake clock of the timer test so it does not carry into later tests.
        Platform::SetClockOverride(nullptr);
    }
    CGeometryLabel *canvas() const { return painter->Canvas(); }
    CGeometry *shape(int k) const { return canvas()->Shape(k); }
    // The canvas outside a modal run: picture size as at show time, then one preview.
    void preview()
    {
        // The canvas draws only a picture of the size it was told to expect;
        // PreviewNeedsMoreThanTheMarginsAndThePictureOfShowTime shows that a different size keeps
        // the old pixmap.
        canvas()->SetExpectedSize(QSize(shell.m_iWidth, shell.m_iHeight));
        canvas()->UpdatePreview();
    }
    // Reads float i of the picker's flat geometry rows, eight floats per row: i / 8 picks the row
    // and i % 8 the float, so i = 28 is float 4 of row 3.
    float row(int i) const
    {
        float v[8] = {};
        picker->getGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], unsigned(i / 8));
        return v[i % 8];
    }
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The local position is in canvas coordinates and the global one is mapped from it, as in
        // the crop fixture.
        QMouseEvent e(type, QPointF(p), canvas()->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &e);
    }
    void hover(QPoint p) { mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void press(QPoint p) { mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void drag(QPoint p) { mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void release(QPoint p) { mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    // A shape at a pixel centre with pixel half sizes, selected.
    CGeometry *place(int k, QPoint centre, int dx, int dy)
    {
        // Re-creates slot k as a kind-1 shape, places it in canvas pixels, selects it and lets the
        // painter refresh, so handle visibility and hover reach match the new geometry.
        CGeometry *s = shape(k);
        s->InitNew(true);
        s->SetCenterPx(centre);
        s->SetRadiusPx(dx, dy);
        canvas()->SelectShape(k);
        painter->OnUpdate();
        return s;
    }
};

} // namespace

// ---- Shapes ----------------------------------------------------------------------------------

TEST_F(GeometryFixture, RowsLoadRoundedAndClampedWithUnreadableFloatsAsZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float kind;
        int expected;
    } kinds[] = {{1.49f, 1}, {1.5f, 2}, {2.4f, 2}, {0.4f, 0}, {2.5f, 0}, {-1.0f, 0}, {nan, 0}, {inf, 0}, {3e9f, 0}};
    int slot = 0;
    for (const auto &c : kinds) {
        // The same seven values go into every slot: 1.7 is clamped to 1, NaN and minus infinity
        // read as 0, -0.2 is clamped to 0, and the rest pass unchanged.
        picker->setGeometry(c.kind, 1.7f, nan, -inf, 0.3f, 0.4f, -0.2f, 0.75f, unsigned(slot));
        // Each case uses its own slot, so the rows checked at the end still hold these loads.
        shape(slot)->LoadFromPicker(picker.get());
        const SGeometryShape &s = shape(slot)->Shape();
        EXPECT_EQ(s.iKind, c.expected) << "kind " << c.kind;
        const float values[7] = {1.0f, 0.0f, 0.0f, 0.3f, 0.4f, 0.0f, 0.75f};
        for (int k = 0; k < 7; ++k)
            EXPECT_FLOAT_EQ(s.Value(k), values[k]) << "kind " << c.kind << " value " << k;
        ++slot;
    }
    // Storing writes every slot, free ones with their values, kind as 0.0, 1.0 or 2.0.
    shape(0)->StoreToPicker(picker.get());
    // Slot 3 loaded kind 0.4 and is free, yet storing still writes its values; its row starts at
    // float 24.
    shape(3)->StoreToPicker(picker.get());
    EXPECT_EQ(row(0), 1.0f);
    EXPECT_EQ(row(24), 0.0f);
    EXPECT_FLOAT_EQ(row(24 + 4), 0.3f);
    EXPECT_FLOAT_EQ(row(24 + 7), 0.75f);
}

TEST_F(GeometryFixture, OverlayRowTakesOnlyItsOwnSetAndOnlyWhenShown)
{
    preview();
    shape(31)->InitNew(false);
    shape(31)->Shape().SetValue(SGeometryShape::eCENTER_X, 0.2f);
    // Slot 31 owns floats 248 to 255 (31 x 8) and writes its kind, here 2, followed by its seven
    // values. In these cases it writes in display mode 2 even when idle, and in modes 0 and 1 when
    // hovered or resizing but not when idle.
    const struct {
        int mode;
        int state;
        bool written;
    } cases[] = {{0, CGeometry::eIDLE, false}, {1, CGeometry::eIDLE, false}, {2, CGeometry::eIDLE, true},
                 {0, CGeometry::eHOVERED, true}, {1, CGeometry::eRESIZING, true}};
    for (const auto &c : cases) {
        painter->BottomControls()->OnDisplayGeometriesChanged(c.mode);
        shape(31)->SetState(c.state);
        // Filled with -7 so that any float written outside the expected set shows up.
        std::vector<float> values(256, -7.0f);
        shape(31)->WriteSet(values.data());
        for (int i = 0; i < 256; ++i) {
            const bool inSet = i >= 248;
            const float expected = !inSet || !c.written ? -7.0f
                                   : i == 248           ? 2.0f
                                                        : shape(31)->Shape().Value(i - 249);
            ASSERT_EQ(values[i], expected) << "mode " << c.mode << " state " << c.state << " float " << i;
        }
    }
}

TEST_F(GeometryFixture, PixelMappingFollowsTheImageRectangle)
{
    // Before any preview the image rectangle is empty: zeros, and setters do nothing.
    shape(0)->InitNew(true);
    // Before any preview the image rectangle is empty, so the pixel mapping gives zeros.
    EXPECT_EQ(shape(0)->CenterPx(), QPoint(0, 0));
    EXPECT_FALSE(shape(0)->RectPx().isValid());
    shape(0)->SetCenterPx(QPoint(100, 100));
    EXPECT_EQ(shape(0)->Shape().Value(SGeometryShape::eCENTER_X), 0.5f);

    preview();
    const Helper::CClampedRect<int> &i = canvas()->ImageRect();
    EXPECT_EQ(QRect(QPoint(i.Left(), i.Top()), QPoint(i.Right(), i.Bottom())), QRect(QPoint(6, 6), QPoint(805, 605)));
    EXPECT_EQ(canvas()->pixmap().size(), QSize(800, 600));
    // The default centre 0.5 maps to 6 + 0.5 x 799, rounded to 406. The default half sizes of 0.25
    // give 0.25 x 799 and 0.25 x 599, rounded to 200 and 150.
    EXPECT_EQ(shape(0)->CenterPx(), QPoint(406, 306));
    EXPECT_EQ(shape(0)->RectPx(), QRect(QPoint(206, 156), QPoint(606, 456)));
    // A shape hanging over the border is cut at the picture.
    shape(0)->SetCenterPx(QPoint(700, 306));
    // The right edge at 700 + 200 = 900 is cut to 805.
    EXPECT_EQ(shape(0)->RectPx(), QRect(QPoint(500, 156), QPoint(805, 456)));
    shape(0)->SetCenterPx(QPoint(2000, -50));
    // A centre set outside the picture is clamped into the image rectangle.
    EXPECT_EQ(shape(0)->CenterPx(), QPoint(805, 6));
}

TEST_F(GeometryFixture, HandlesShowOnlyWithRoomNextToTheCentre)
{
    preview();
    // Finds the handle whose edge mask matches and reports its visibility; a mask that no handle
    // has reads as hidden.
    const auto visible = [&](int mask) {
        for (int k = 0; k < 8; ++k)
            if (shape(0)->Handle(k).iEdges == mask)
                return shape(0)->Handle(k).bVisible;
        return false;
    };
    const struct {
        QPoint centre;
        int dx, dy;
        bool left, right, topMid;
    } cases[] = {
        {{406, 306}, 200, 150, true, true, true},
        {{406, 306}, 9, 150, false, false, false},   // too narrow: no handle at all
        {{406, 306}, 10, 150, true, true, false},    // mid-edge handles need 43 across
        {{783, 306}, 50, 150, true, true, true},     // cut at the right border: 22 left over
        {{784, 306}, 50, 150, true, false, true},    // 21 left over
        {{796, 306}, 5, 150, false, false, false},
    };
    for (const auto &c : cases) {
        // place re-creates the shape, so each case starts from a freshly selected shape.
        place(0, c.centre, c.dx, c.dy);
        EXPECT_EQ(visible(SGeometryHandle::eLEFT), c.left) << c.centre.x() << " " << c.dx;
        EXPECT_EQ(visible(SGeometryHandle::eRIGHT | SGeometryHandle::eTOP), c.right) << c.centre.x() << " " << c.dx;
        EXPECT_EQ(visible(SGeometryHandle::eRIGHT), c.right) << c.centre.x() << " " << c.dx;
        EXPECT_EQ(visible(SGeometryHandle::eTOP), c.topMid) << c.centre.x() << " " << c.dx;
    }
    // Hover reach: kept off the neighbours on a small shape, at most 30 on a large one.
    place(0, {406, 306}, 50, 50);
    EXPECT_EQ(shape(0)->Handle(0).HoverRadius(), 24);
    place(0, {406, 306}, 300, 250);
    EXPECT_EQ(shape(0)->Handle(0).HoverRadius(), 30);
}

TEST_F(GeometryFixture, MouseDragsResizeWithoutFlippingAndMoveNarrowShapes)
{
    // Counts committed geometry changes: the moves of a drag emit nothing, and a release emits
    // one.
    QSignalSpy commits(shape(0), &CGeometry::SigUpdateGeometry);
    preview();
    // The left handle dragged past the centre leaves 11 pixels.
    CGeometry *s = place(0, {406, 306}, 100, 80);
    // Hovering first lets the press find the left handle at 406 - 100.
    hover({306, 306});
    press({306, 306});
    EXPECT_EQ(s->State(), CGeometry::eRESIZING);
    drag({500, 306});
    drag({600, 310});
    EXPECT_EQ(commits.count(), 0);
    release({600, 310});
    EXPECT_EQ(commits.count(), 1);
    EXPECT_EQ(s->RadiusPx(), QPoint(11, 80));
    EXPECT_EQ(s->CenterPx(), QPoint(406, 306));
    EXPECT_EQ(s->State(), CGeometry::eSELECTED);

    // Half width of 9 pixels: no handles, the centre still drags.
    s = place(0, {406, 306}, 9, 80);
    press({406, 306});
    EXPECT_EQ(s->State(), CGeometry::eMOVING);
    drag({436, 326});
    release({436, 326});
    // The centre follows the drag by the full 30 x 20 offset.
    EXPECT_EQ(s->CenterPx(), QPoint(436, 326));
    EXPECT_EQ(commits.count(), 2);

    // A handle that the drag pushed out of sight lets go too: the next press moves the shape.
    s = place(0, {790, 306}, 12, 50);
    hover({802, 306});
    press({802, 306});
    ASSERT_EQ(s->State(), CGeometry::eRESIZING);
    drag({830, 306});
    release({830, 306});
    // The right edge stops at the image rectangle's 805.
    EXPECT_EQ(s->RectPx().right(), 805);
    press({795, 306});
    EXPECT_EQ(s->State(), CGeometry::eMOVING);
    release({795, 306});
}

TEST_F(GeometryFixture, PressesPreferHoveredCentresAndDeselectElsewhere)
{
    preview();
    QSignalSpy selections0(shape(0), &CGeometry::SigSelectionChanged);
    // Slot 0 selected with a large rectangle; slots 1 and 2 centred near each other inside it.
    place(0, {406, 306}, 300, 250);
    for (int k : {1, 2}) {
        shape(k)->InitNew(false);
        // Centres at x 390 and 400, each 5 pixels from the press at 395 and inside slot 0's
        // rectangle.
        shape(k)->SetCenterPx(QPoint(380 + 10 * k, 300));
        shape(k)->SetRadiusPx(40, 40);
    }
    painter->OnUpdate();
    hover({395, 300});
    EXPECT_EQ(shape(1)->State(), CGeometry::eHOVERED);
    EXPECT_EQ(shape(2)->State(), CGeometry::eHOVERED);
    press({395, 300});
    // The press goes to a hovered centre over the selected slot 0, which drops back to idle; of
    // the two equally near centres, slot 2 takes it.
    EXPECT_EQ(shape(0)->State(), CGeometry::eIDLE);
    EXPECT_EQ(shape(1)->State(), CGeometry::eIDLE);
    EXPECT_EQ(shape(2)->State(), CGeometry::eMOVING);
    release({395, 300});
    // Pressed outside every shape: the selection goes, silently.
    hover({790, 590});
    press({790, 590});
    EXPECT_EQ(canvas()->SelectedIndex(), -1);
    EXPECT_EQ(selections0.count(), 1);  // only the place() above
}

// ---- Canvas operations -----------------------------------------------------------------------

TEST_F(GeometryFixture, SetOperationsKeepSlotsPackedAndStepThroughThem)
{
    // Used slots by kind (0 free), the selected slot, the operation, then the expectations.
    const struct {
        // Kinds of the used slots before the operation, 1 or 2, with 0 for a free slot; every slot
        // past the list up to 32 is cleared.
        std::vector<int> kinds;
        int selected;
        std::function<void(CGeometryLabel *)> op;
        std::vector<int> kindsAfter;
        int selectedAfter;
    } cases[] = {
        {{1, 2, 1, 2, 1, 2}, 3, [](CGeometryLabel *l) { l->DeleteSelected(); }, {1, 2, 1, 1, 2, 0}, 4},
        {{1}, 0, [](CGeometryLabel *l) { l->DeleteSelected(); }, {0}, -1},
        {{1, 1, 1}, 2, [](CGeometryLabel *l) { l->SelectOther(true); }, {1, 1, 1}, 0},
        {{1, 1, 1}, 0, [](CGeometryLabel *l) { l->SelectOther(false); }, {1, 1, 1}, 2},
        {{1, 1, 1}, -1, [](CGeometryLabel *l) { l->SelectOther(true); }, {1, 1, 1}, 0},
        {{1, 1, 1}, -1, [](CGeometryLabel *l) { l->SelectOther(false); }, {1, 1, 1}, 2},
        {{1, 0, 2}, 0, [](CGeometryLabel *l) { l->SelectOther(true); }, {1, 0, 2}, 0},
        {{1, 0, 2}, 2, [](CGeometryLabel *l) { l->InvertShape(2); }, {1, 0, 1}, 2},
        {{2, 0, 1}, 2, [](CGeometryLabel *l) { l->AddShape(true); }, {2, 1, 1}, 1},
        {std::vector<int>(32, 2), 5, [](CGeometryLabel *l) { l->AddShape(true); }, std::vector<int>(32, 2), 5},
    };
    // Deleting slot 3 of six moves the later shapes down one slot and frees slot 5. Stepping
    // forward from the last used slot wraps to 0 and back from 0 wraps to 2; with no selection,
    // forward picks 0 and back picks 2. With {1, 0, 2}, stepping forward from 0 stays at 0. Adding
    // fills the first free slot and selects it; with all 32 slots used, nothing changes.
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const auto &c = cases[n];
        for (int k = 0; k < 32; ++k) {
            shape(k)->Clear();
            const int kind = k < int(c.kinds.size()) ? c.kinds[k] : 0;
            if (kind) {
                shape(k)->InitNew(kind == 1);
                // The intensity k / 100 tags each shape so its moves between slots can be traced.
                shape(k)->Shape().SetValue(SGeometryShape::eINTENSITY, float(k) / 100.0f);
            }
        }
        // A selected value of -1 starts the case with no selection.
        canvas()->SelectShape(c.selected);
        c.op(canvas());
        for (int k = 0; k < int(c.kindsAfter.size()); ++k)
            EXPECT_EQ(shape(k)->Shape().iKind, c.kindsAfter[k]) << "case " << n << " slot " << k;
        EXPECT_EQ(canvas()->SelectedIndex(), c.selectedAfter) << "case " << n;
    }
    // The delete above moved the shapes down with their values: slot 3 holds what slot 4 had.
    for (int k = 0; k < 32; ++k)
        shape(k)->Clear();
    for (int k = 0; k < 6; ++k) {
        shape(k)->InitNew(true);
        shape(k)->Shape().SetValue(SGeometryShape::eINTENSITY, float(k) / 100.0f);
    }
    canvas()->SelectShape(3);
    canvas()->DeleteSelected();
    // 0.04 is the tag of the shape that was in slot 4.
    EXPECT_FLOAT_EQ(shape(3)->Shape().Value(SGeometryShape::eINTENSITY), 0.04f);
    EXPECT_FLOAT_EQ(shape(4)->Shape().Value(SGeometryShape::eINTENSITY), 0.05f);
    EXPECT_EQ(canvas()->UsedCount(), 5);
}

TEST_F(GeometryFixture, DuplicateLandsInTheMiddleWithTheOtherValues)
{
    picker->setGeometry(2, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.0f, 1.0f, 0);
    shape(0)->LoadFromPicker(picker.get());
    canvas()->SelectShape(0);
    // The copy goes to the next slot and is selected; it keeps the first five values and takes the
    // centre 0.5, 0.5 instead of the original's 0.0, 1.0.
    canvas()->DuplicateSelected();
    EXPECT_EQ(canvas()->SelectedIndex(), 1);
    const SGeometryShape copy = canvas()->SelectedShape();
    EXPECT_EQ(copy.iKind, 2);
    const float expected[7] = {0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.5f, 0.5f};
    for (int k = 0; k < 7; ++k)
        EXPECT_FLOAT_EQ(copy.Value(k), expected[k]) << k;
    // The original keeps its own centre.
    EXPECT_EQ(shape(0)->Shape().Value(SGeometryShape::eCENTER_X), 0.0f);
}

TEST_F(GeometryFixture, PreviewNeedsMoreThanTheMarginsAndThePictureOfShowTime)
{
    const struct {
        QSize canvas;
        QSize picture;  // empty: none
    } cases[] = {{{12, 200}, {}}, {{200, 12}, {}}, {{13, 13}, {1, 1}}, {{52, 32}, {40, 20}}};
    // The picture area is the canvas less 6 on each side: 12 across leaves nothing and no pixmap,
    // 13 x 13 leaves 1 x 1, and 52 x 32 gives 40 x 20.
    for (const auto &c : cases) {
        canvas()->setPixmap(QPixmap());
        canvas()->setFixedSize(c.canvas);
        preview();
        EXPECT_EQ(canvas()->pixmap().size(), c.picture.isEmpty() ? QSize(0, 0) : c.picture) << c.canvas.width();
    }
    // Another picture than at show time leaves the last pixmap in place.
    const QPixmap before = canvas()->pixmap();
    // The shell now serves 300 x 300 while the canvas still expects 1600 x 1200, so UpdatePreview
    // draws nothing new.
    shell.setPicture(300, 300);
    canvas()->setFixedSize(kCanvasW, kCanvasH);
    canvas()->UpdatePreview();
    EXPECT_EQ(canvas()->pixmap().cacheKey(), before.cacheKey());
}

// ---- The window ------------------------------------------------------------------------------

namespace {

// The time the painter reads while the clock override is set; the timer test advances it by hand.
double g_fakeNow = 0.0;
double fakeClock() { return g_fakeNow; }

struct PainterRun : GeometryFixture {
    QTemporaryDir folder;
    std::unique_ptr<CShortcutManager> keys;
    // Text of the message box button the modal handler clicks; tests change it to answer a
    // confirmation the other way.
    QString answer = QStringLiteral("Ja");

    void SetUp() override
    {
        GeometryFixture::SetUp();
        QFile ini(folder.filePath(QStringLiteral("shortcuts.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Writes the key bindings into a temporary file so the keys used by the tests are known:
        // arrows move, Del deletes, page keys step through shapes and 1 to 3 pick the display
        // mode.
        ini.write("[GeometryPainter]\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\nmoveUp=Qt::Key_Up\n"
                  "moveDown=Qt::Key_Down\ndeleteSelected=Del\nselectPrevious=PgUp\nselectNext=PgDown\n"
                  "displayNone=1\ndisplaySelected=2\ndisplayAll=3\n");
        ini.close();
        keys = std::make_unique<CShortcutManager>(ini.fileName());
        painter->CreateShortcuts(keys.get());
    }
    // Runs the window; inside runs while it is open, close ends the run.
    bool run(const std::function<void()> &inside, const std::function<void()> &close)
    {
        GUI::SetModalHandler([&](QDialog &dialog) {
            // Message boxes are answered by clicking the button whose text equals answer, and the
            // handler returns without running the body.
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == answer)
                        b->click();
                return;
            }
            if (&dialog != painter.get())
                return;
            inside();
            close();
        });
        // Show returns once close ends the run; the tests read its boolean as how the window
        // closed.
        return painter->Show(picker.get(), QStringLiteral("Tonemapping"));
    }
    bool run(const std::function<void()> &inside)
    {
        // A reject close still makes Show return true, as ShowAnswersByHowTheWindowClosed checks.
        return run(inside, [&] { painter->reject(); });
    }
    void enter()
    {
        // The real cursor is moved as well as sending the event, because the painter also looks at
        // the cursor position, as the leave check in OutsideTheWindowTheCanvasIsPlainAndKeysRest
        // shows.
        QCursor::setPos(painter->mapToGlobal(QPoint(20, 20)));
        QEnterEvent e(QPointF(20, 20), QPointF(20, 20), painter->mapToGlobal(QPointF(20, 20)));
        QApplication::sendEvent(painter.get(), &e);
    }
    void leave()
    {
        QCursor::setPos(painter->mapToGlobal(QPoint(-200, -200)));
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(painter.get(), &e);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Activates the window first so its shortcuts receive the key.
        painter->activateWindow();
        QApplication::setActiveWindow(painter.get());
        QTest::keyClick(painter.get(), k, m);
    }
    // The canvas's picture area as drawn.
    QImage drawn() const
    {
        // Cuts away the 6-pixel margins and converts the format so the result compares pixel for
        // pixel with plain().
        return canvas()->grab().toImage().copy(6, 6, 800, 600).convertToFormat(QImage::Format_RGB32);
    }
    QImage plain() const
    {
        std::vector<std::uint32_t> buffer(800 * 600);
        // Renders the same picture through the preview function with nullptr and 0 in place of
        // shape data, which is what the canvas shows with no overlay.
        EXPECT_EQ(MP_UI_CalcGeometryPreview(800, 600, buffer.data(), shell.m_iWidth, shell.m_iHeight,
                                            shell.m_Pixels.data(), nullptr, 0, 0.5f),
                  1);
        return QImage(reinterpret_cast<const uchar *>(buffer.data()), 800, 600, 800 * 4, QImage::Format_ARGB32)
            .convertToFormat(QImage::Format_RGB32);
    }
    // Opens the context menu of a display button; picks the first entry when a menu comes up.
    bool contextMenu(int id)
    {
        bool opened = false;
        // Queued before the event is sent, so it runs inside a blocking menu loop, or from
        // processEvents below if no menu opened.
        QTimer::singleShot(0, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                opened = true;
                menu->setActiveAction(menu->actions().first());
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        QPushButton *button = painter->BottomControls()->DisplayButton(id);
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(button, &e);
        QCoreApplication::processEvents();
        return opened;
    }
};

} // namespace

TEST_F(PainterRun, EditsCommitOnlyWhenFinished)
{
    QSignalSpy commits(picker.get(), &HDRPositionPicker::valueUpdated);
    std::vector<float> added;
    int duringDrag = -1, duringSlider = -1;
    float sliderRoundness = 0.0f, rowRoundnessDuringSlider = 0.0f;
    const bool result = run([&] {
        enter();
        EXPECT_EQ(painter->TitleLabel()->text(), QStringLiteral("Tonemapping"));
        // Adds a kind-1 shape, which commits once; its row is copied for comparison with fresh
        // below.
        painter->BottomControls()->AddPositiveButton()->click();
        for (int i = 0; i < 8; ++i)
            added.push_back(row(i));
        EXPECT_EQ(commits.count(), 1);

        press({406, 306});
        // Ten moves of 5 pixels carry the centre from 406 to 456, with no commit until the
        // release.
        for (int i = 1; i <= 10; ++i)
            drag({406 + 5 * i, 306});
        duringDrag = commits.count();
        release({456, 306});
        EXPECT_EQ(commits.count(), 2);
        // Centre x is stored relative to the 799-pixel span after the 6-pixel margin: (456 - 6) /
        // 799.
        EXPECT_FLOAT_EQ(row(6), 450.0f / 799.0f);

        QSlider *slider = painter->TopControls()->RoundnessSlider()->Slider();
        // While the slider is held down the shape takes each value, but the picker row keeps 0.5
        // and nothing commits; letting go commits 0.8.
        slider->setSliderDown(true);
        slider->setValue(70);
        slider->setValue(80);
        duringSlider = commits.count();
        sliderRoundness = shape(0)->Shape().Value(SGeometryShape::eROUNDNESS);
        rowRoundnessDuringSlider = row(4);
        slider->setSliderDown(false);
        EXPECT_EQ(commits.count(), 3);
        EXPECT_FLOAT_EQ(row(4), 0.8f);

        // Ctrl+Right: 10 canvas pixels, committed.
        const QPoint before = shape(0)->CenterPx();
        key(Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(shape(0)->CenterPx(), before + QPoint(10, 0));
        EXPECT_EQ(commits.count(), 4);
        EXPECT_FLOAT_EQ(row(6), float(before.x() + 10 - 6) / 799.0f);
        // Without a selection a move key still commits, and moves nothing.
        hover({20, 590});
        press({20, 590});
        release({20, 590});
        ASSERT_EQ(canvas()->SelectedIndex(), -1);
        key(Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(commits.count(), 5);
        EXPECT_EQ(shape(0)->CenterPx(), before + QPoint(10, 0));
        // Bottom-bar keys: "2" shows the active shapes.
        key(Qt::Key_2);
        EXPECT_EQ(painter->DisplayMode(), 1);
    });
    EXPECT_TRUE(result);  // the close button keeps the edits
    // The row a new kind-1 shape writes, kind first.
    const float fresh[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    ASSERT_EQ(added.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(added[i], fresh[i]) << i;
    EXPECT_EQ(duringDrag, 1);
    EXPECT_EQ(duringSlider, 2);
    EXPECT_FLOAT_EQ(sliderRoundness, 0.8f);
    EXPECT_FLOAT_EQ(rowRoundnessDuringSlider, 0.5f);
    // Only row 0 was used; every other float stays 0.
    for (int i = 8; i < 256; ++i)
        ASSERT_EQ(row(i), 0.0f) << i;
}

TEST_F(PainterRun, OutsideTheWindowTheCanvasIsPlainAndKeysRest)
{
    picker->setGeometry(1, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    QSignalSpy commits(picker.get(), &HDRPositionPicker::valueUpdated);
    run([&] {
        enter();
        painter->BottomControls()->DisplayButton(2)->click();
        canvas()->SelectShape(0);
        painter->OnUpdate();
        EXPECT_NE(drawn(), plain());  // overlay, outline and marker
        leave();
        EXPECT_FALSE(painter->IsCursorInside());
        // Once the cursor has left, the canvas shows the plain picture.
        EXPECT_EQ(drawn(), plain());
        // With the cursor outside, keys do nothing: no commit, and the display mode stays 2.
        key(Qt::Key_Right, Qt::ControlModifier);
        key(Qt::Key_1);
        EXPECT_EQ(commits.count(), 0);
        EXPECT_EQ(painter->DisplayMode(), 2);
        // The strength menu is a popup of the window: its leave is no leave.
        enter();
        // The cursor is still over the window when Leave arrives, which the painter treats as
        // still inside.
        QCursor::setPos(painter->mapToGlobal(QPoint(300, 300)));
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(painter.get(), &e);
        EXPECT_TRUE(painter->IsCursorInside());
    });
}

TEST_F(PainterRun, StrengthMenuOnlyFromTheCheckedSingleOrAllButton)
{
    run([&] {
        enter();
        EXPECT_FALSE(contextMenu(0));  // none is checked, but has no menu
        EXPECT_FALSE(contextMenu(2));  // not checked
        painter->BottomControls()->DisplayButton(2)->click();
        EXPECT_EQ(painter->DisplayMode(), 2);
        EXPECT_TRUE(contextMenu(2));
        // The first entry of the strength menu sets 0.7.
        EXPECT_FLOAT_EQ(painter->DisplayStrength(), 0.7f);
        EXPECT_TRUE(painter->IsCursorInside());
    });
}

TEST_F(PainterRun, DisplayPersistsAndResetClearsEveryFloatWhenConfirmed)
{
    picker->setGeometry(1, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    picker->setGeometry(2, 0.3f, 0.2f, 0.5f, 0.5f, 1.0f, 0.25f, 0.5f, 7);
    int firstMode = -1, secondMode = -1;
    float firstStrength = 0.0f;
    run([&] {
        firstMode = painter->DisplayMode();
        firstStrength = painter->DisplayStrength();
        EXPECT_TRUE(painter->BottomControls()->DisplayButton(0)->isChecked());
        painter->BottomControls()->DisplayButton(1)->click();
        answer = QStringLiteral("Nein");
        // Answered with the other button, so the reset is declined and both shapes stay.
        painter->OnReset();
        EXPECT_EQ(canvas()->UsedCount(), 2);
    });
    // Slot 7's kind sits at float 56 (7 x 8) and is still 2.
    EXPECT_EQ(row(56), 2.0f);
    QSignalSpy commits(picker.get(), &HDRPositionPicker::valueUpdated);
    answer = QStringLiteral("Ja");
    run([&] {
        secondMode = painter->DisplayMode();
        // The display mode chosen in the first run is still set in the second.
        EXPECT_TRUE(painter->BottomControls()->DisplayButton(1)->isChecked());
        painter->OnReset();
        EXPECT_EQ(canvas()->UsedCount(), 0);
    });
    EXPECT_EQ(firstMode, 0);
    EXPECT_FLOAT_EQ(firstStrength, 0.5f);
    EXPECT_EQ(secondMode, 1);
    // Only the confirmed reset commits.
    EXPECT_EQ(commits.count(), 1);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(row(i), 0.0f) << i;
}

TEST_F(PainterRun, ShowAnswersByHowTheWindowClosed)
{
    // Without a picker, Show returns false.
    EXPECT_FALSE(painter->Show(nullptr, QString()));
    EXPECT_TRUE(run([] {}, [&] { painter->OnFinish(); }));
    EXPECT_TRUE(run([] {}, [&] { painter->reject(); }));
    // Of these endings, only CloseControlled makes Show return false.
    EXPECT_FALSE(run([] {}, [&] { painter->CloseControlled(); }));
    // Hidden: no refresh, no timer, the preview frozen.
    EXPECT_FALSE(painter->RefreshIfVisible());
    EXPECT_FALSE(painter->Timer()->isActive());
    EXPECT_EQ(canvas()->ExpectedSize(), QSize(0, 0));
}

TEST_F(PainterRun, TimerAdvancesThePhaseByTheClock)
{
    g_fakeNow = 1.0e12;
    // From here the painter reads g_fakeNow as its clock; TearDown removes the override.
    Platform::SetClockOverride(fakeClock);
    float phase = -1.0f;
    bool refreshed = false;
    run([&] {
        EXPECT_TRUE(painter->Timer()->isActive());
        EXPECT_EQ(painter->Timer()->interval(), 100);
        g_fakeNow += 2500.0 * 1.0e6;  // 2500 ms in nanosecond ticks
        painter->OnTimer();
        phase = canvas()->Phase();
        refreshed = painter->RefreshIfVisible();
    });
    // After 2500 ms of fake time, one OnTimer call leaves the phase at 500.
    EXPECT_FLOAT_EQ(phase, 500.0f);
    EXPECT_TRUE(refreshed);
}

TEST_F(PainterRun, APickerDestroyedWhileKeptIsNeverWrittenTo)
{
    run([&] {
        picker.reset();  // a stack rebuild while the window is open
        painter->BottomControls()->AddPositiveButton()->click();
        painter->OnMoveGeometry(9);
        painter->OnReset();
    });
    // The painter no longer holds the picker it was shown with.
    EXPECT_EQ(painter->Picker(), nullptr);
    // Called after the run with no picker, it has nothing to write to.
    painter->OnUpdateGeometry();
}
