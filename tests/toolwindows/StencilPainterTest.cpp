// The stencil painter: the list of corrections and its source search, the zoomable view with its
// radar, and the window end to end on a picture it must never write.
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/Modal.h"
#include "gui/OpacityWidgets.h"
#include "gui/Sliders.h"
#include "tools/CStencilPainter.h"
#include "tools/stencil/StencilLabel.h"
#include "tools/stencil/StencilRadarLabel.h"

#include <QtCore/QCryptographicHash>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A smooth texture with a little noise: the source search finds a match anywhere on it.
std::vector<std::uint16_t> Texture(int w, int h)
{
    // Three 16-bit channels per pixel in row-major order; the sizes are multiplied as size_t so
    // that large pictures do not overflow int.
    std::vector<std::uint16_t> p(std::size_t(w) * std::size_t(h) * 3);
    // A fixed seed makes the noise, and so every checksum and source match, the same on each run.
    std::uint32_t seed = 12345;
    // One full sine period every 16 pixels.
    const double k = 2.0 * 3.14159265358979 / 16.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // The common 32-bit linear congruential step; unsigned arithmetic wraps it modulo
                // 2^32.
                seed = seed * 1664525u + 1013904223u;
                // The top 16 bits give 0..65535, and % 301 - 150 turns them into noise from -150
                // to 150.
                const int n = int(seed >> 16) % 301 - 150;
                // The waves span 30000 ± 20000, and with noise 9850..50150, so the cast to uint16
                // never wraps.
                const double v = 30000.0 + 14000.0 * std::sin(k * x + c) * std::cos(k * y + 0.5 * c) +
                                 6000.0 * std::sin(k * (x + y) * 0.5 + c);
                p[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(v + n);
            }
    return p;
}

QByteArray Checksum(const std::vector<std::uint16_t> &p)
{
    // Hashes the raw samples, two bytes each, without copying the vector into the byte array.
    return QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char *>(p.data()), qsizetype(p.size() * 2)),
        QCryptographicHash::Sha1);
}

// Builds a record in picture fractions; by default the source sits at the picture centre and is
// chosen by hand.
SStencilRecord Record(double tx, double ty, float r, bool automatic = false, double sx = 0.5, double sy = 0.5)
{
    SStencilRecord d;
    d.bAutoSource = automatic;
    d.fRadius = r;
    d.dTargetX = tx;
    d.dTargetY = ty;
    d.dSourceX = sx;
    d.dSourceY = sy;
    return d;
}

struct StencilFixture : ::testing::Test {
    std::unique_ptr<CStencilPainter> window;
    std::vector<std::uint16_t> picture;
    // The picture size that run uses when it builds the texture itself.
    int w = 1000, h = 500;
    // The view's size; 0 leaves it to the window's layout. 606 x 306 is an inner 600 x 300.
    QSize viewSize{606, 306};
    // The button text clicked in any message box; boxes counts how many boxes appeared.
    QString answer = QStringLiteral("Ja");
    int boxes = 0;

    // A fresh window for each test, so no stencil list or zoom carries over from one test to the
    // next.
    void SetUp() override { window = std::make_unique<CStencilPainter>(); }
    // Drops the handler, whose lambda captures this fixture, before the fixture goes away.
    void TearDown() override { GUI::SetModalHandler(nullptr); }
    CStencilLabel *view() const { return window->View(); }
    CStencil *slot(int i) const { return view()->Stencil(i); }
    // Runs the window on the picture; inside runs while it is open, close ends the run.
    bool run(const std::function<void()> &inside, const std::function<void()> &close = {})
    {
        // The texture is made only when a test has not set its own picture, so a test may change w
        // and h, or the picture, before calling run.
        if (picture.empty())
            picture = Texture(w, h);
        // An empty size leaves the view to the layout; otherwise the fixed size makes the zoom and
        // pixel arithmetic in the tests exact.
        if (!viewSize.isEmpty())
            view()->setFixedSize(viewSize);
        GUI::SetModalHandler([&](QDialog &dialog) {
            // A message box raised from inside the window is answered by clicking the button whose
            // text equals answer; if no button matches, nothing is clicked.
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                ++boxes;
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == answer)
                        b->click();
                return;
            }
            // Any other dialog is left alone; only the window itself runs inside and is then
            // closed.
            if (&dialog != window.get())
                return;
            inside();
            // Without a close action the window is rejected. The tests expect Show to return true
            // then, and false after CloseControlled.
            if (close)
                close();
            else
                window->reject();
        });
        // Returns Show's own result, which the tests read as the way the window ended.
        return window->Show(picture.data(), w, h);
    }
    void put(int i, const SStencilRecord &d) { slot(i)->SetRecord(d); }
    void zoom(float z)
    {
        view()->SetZoom(z);
        window->Refresh();
    }
    void mouse(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The local and global positions agree, so the view can read either one.
        QMouseEvent e(type, p, view()->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view(), &e);
    }
    void hover(QPointF p) { mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void press(QPointF p) { mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    // A drag is a move with the left button still held; hover is the same move with no button
    // held.
    void drag(QPointF p) { mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF p) { mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void wheel(int delta)
    {
        // The middle of the default 600 x 300 inner view.
        const QPointF p(300, 150);
        QWheelEvent e(p, view()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &e);
    }
    void leave()
    {
        // The cursor is moved off the window as well as Leave being sent, so the cursor's position
        // and the event agree.
        QCursor::setPos(window->mapToGlobal(QPoint(-200, -200)));
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(window.get(), &e);
    }
    void enter()
    {
        // Likewise puts the cursor inside the window before Enter is sent.
        QCursor::setPos(window->mapToGlobal(QPoint(20, 20)));
        QEnterEvent e(QPointF(20, 20), QPointF(20, 20), window->mapToGlobal(QPointF(20, 20)));
        QApplication::sendEvent(window.get(), &e);
    }
};

} // namespace

// ---- The list --------------------------------------------------------------------------------

TEST_F(StencilFixture, OrderIsTheSwapPassAndRefreshKeepsRecordsInsideThePicture)
{
    run([&] {
        put(0, Record(0.1, 0.1, 0.01f));
        put(1, Record(0.2, 0.2, 0.05f));
        put(2, Record(0.3, 0.3, 0.03f));
        // From radii 0.01, 0.05, 0.03 the pass leaves 0.03, 0.05, 0.01: slots 0 and 2 trade places
        // and slot 1 stays. The checks pin exactly what this one pass does.
        view()->OrderByRadius();
        EXPECT_FLOAT_EQ(slot(0)->Record().fRadius, 0.03f);
        EXPECT_FLOAT_EQ(slot(1)->Record().fRadius, 0.05f);
        EXPECT_FLOAT_EQ(slot(2)->Record().fRadius, 0.01f);
        EXPECT_DOUBLE_EQ(slot(0)->Record().dTargetX, 0.3);  // records move with their radius

        // Limits on the 1000 x 500 picture: source x held within r h / w, y within r.
        const struct {
            SStencilRecord in;
            float r;
            double tx, ty, sx, sy;
        } cases[] = {
            {Record(0.5, 0.5, 0.05f, false, 0.0, 0.0), 0.05f, 0.5, 0.5, 0.025, 0.05},
            {Record(0.5, 0.5, 0.05f, false, 1.0, 1.0), 0.05f, 0.5, 0.5, 0.975, 0.95},
            {Record(0.5, 0.5, 0.2f, false, 0.0, 0.5), 0.05f, 0.5, 0.5, 0.025, 0.5},
            {Record(0.5, 0.5, 0.001f, false, 0.0, 0.5), 0.009f, 0.5, 0.5, 0.0045, 0.5},
            {Record(-0.2, 1.4, 0.02f, false, 0.5, 0.5), 0.02f, 0.0, 499.0 / 500.0, 0.5, 0.5},
        };
        // Only slot 0 is used in the cases below; each case overwrites the last and is limited by
        // Refresh.
        view()->ResetStencils();
        // A 0.05 radius with its source at 0, 0 ends at 0.05 × 500 / 1000 = 0.025 in x and 0.05 in
        // y. A 0.2 radius comes back as 0.05, and 0.001 as 0.009, whose x limit is 0.0045. A
        // target at -0.2, 1.4 ends at 0 and 499/500, the last pixel row.
        for (const auto &c : cases) {
            put(0, c.in);
            window->Refresh();
            const SStencilRecord &d = slot(0)->Record();
            EXPECT_FLOAT_EQ(d.fRadius, c.r);
            EXPECT_DOUBLE_EQ(d.dTargetX, c.tx);
            EXPECT_DOUBLE_EQ(d.dTargetY, c.ty);
            EXPECT_NEAR(d.dSourceX, c.sx, 1e-7);
            EXPECT_NEAR(d.dSourceY, c.sy, 1e-7);
        }
        // The engine's list: used slots narrowed to float, the rest zero.
        put(1, Record(0.25, 0.75, 0.03f, false, 0.125, 0.5));
        // Slot 0 still holds the last case, so the list counts 2 and slot 2 stays zero.
        const SStencilList &list = view()->BuildStencilList();
        EXPECT_EQ(list.uiCount, 2u);
        EXPECT_FLOAT_EQ(list.fTargetY[1], 0.75f);
        EXPECT_FLOAT_EQ(list.fSourceX[1], 0.125f);
        EXPECT_EQ(list.fRadius[2], 0.0f);
    });
}

TEST_F(StencilFixture, AnEmptyListStaysEmptyAndSilent)
{
    run([&] {
        // The spy shows that none of the calls on an empty list asks for a new pixmap.
        QSignalSpy pixmaps(view(), &CStencilLabel::SigCreatePixmap);
        view()->MatchStencil(0);
        view()->DeleteSelected();
        view()->MoveSelected(10, 0);
        view()->SelectOther(true);
        view()->SelectOther(false);
        EXPECT_EQ(view()->StencilCount(), 0);
        EXPECT_EQ(view()->SelectedIndex(), -1);
        EXPECT_EQ(pixmaps.count(), 0);
        // A free slot's record is the default one.
        const SStencilRecord d = view()->StencilRecord(7);
        EXPECT_TRUE(d.bAutoSource);
        EXPECT_FLOAT_EQ(d.fRadius, 0.025f);
        EXPECT_FLOAT_EQ(d.fReserved, 1.0f);
        EXPECT_DOUBLE_EQ(d.dSourceY, 0.5);
    });
}

TEST_F(StencilFixture, DeletingClosesTheGapAndSelectsTheSlotBefore)
{
    const struct {
        int deleted;
        int selected;
        float first;
    } cases[] = {{0, 1, 0.04f}, {1, 0, 0.05f}, {2, 1, 0.05f}};
    // Deleting slot 0 selects slot 1, the last used slot once the gap closes; deleting 1 or 2
    // selects the slot before it. Records after the deleted one move down a slot, so slot 0 holds
    // 0.04 only when slot 0 itself was deleted.
    run([&] {
        for (const auto &c : cases) {
            view()->ResetStencils();
            put(0, Record(0.1, 0.1, 0.05f));
            put(1, Record(0.2, 0.2, 0.04f));
            put(2, Record(0.3, 0.3, 0.03f));
            slot(c.deleted)->m_Target.m_bSelected = true;
            QSignalSpy pixmaps(view(), &CStencilLabel::SigCreatePixmap);
            view()->DeleteSelected();
            EXPECT_EQ(view()->StencilCount(), 2) << c.deleted;
            EXPECT_FALSE(slot(2)->m_bUsed) << c.deleted;
            EXPECT_EQ(view()->SelectedIndex(), c.selected) << c.deleted;
            EXPECT_FLOAT_EQ(slot(0)->Record().fRadius, c.first) << c.deleted;
            // Each deletion asks for exactly one pixmap.
            EXPECT_EQ(pixmaps.count(), 1);
        }
        // Stepping wraps over the 200 slots.
        view()->SelectOther(true);
        EXPECT_EQ(view()->SelectedIndex(), 0);
        view()->SelectOther(false);
        EXPECT_EQ(view()->SelectedIndex(), 1);
    });
}

TEST_F(StencilFixture, MovingByPixelsIsLimitedAtTheNextRefresh)
{
    run([&] {
        put(0, Record(0.5, 0.5, 0.02f));
        slot(0)->m_Target.m_bSelected = true;
        // Ten pixels of the 1000-pixel width add 0.01 to x at once, with no limit applied yet.
        view()->MoveSelected(10, 0);
        EXPECT_NEAR(slot(0)->Record().dTargetX, 0.51, 1e-12);
        window->OnMoveStencil(11);  // y + 10 pixels of 500
        EXPECT_NEAR(slot(0)->Record().dTargetY, 0.52, 1e-12);
        // 1000 more pixels take x to 1.51, past the picture. Only Refresh brings it back, to
        // 0.999, which is 999/1000 like the 499/500 row above.
        view()->MoveSelected(1000, 0);
        EXPECT_GT(slot(0)->Record().dTargetX, 1.0);
        window->Refresh();
        EXPECT_DOUBLE_EQ(slot(0)->Record().dTargetX, 0.999);
    });
}

TEST_F(StencilFixture, ATargetPutOntoASourceSearchesOnlyAutomaticSources)
{
    // 0.8 is no float: a source the engine returned never equals it.
    run([&] {
        zoom(4.0f);
        // Larger than the new stencil's 0.025: the order stays.
        put(0, Record(0.2, 0.3, 0.03f, true, 0.8, 0.7));
        put(1, Record(0.3, 0.3, 0.03f, false, 0.8, 0.7));
        // The new target lands on both sources. Only the automatic one is searched again; the
        // manual one keeps 0.8, 0.7.
        view()->CreateStencil(QPointF(0.8, 0.7));
        EXPECT_EQ(view()->StencilCount(), 3);
        const SStencilRecord manual = slot(1)->Record(), automatic = slot(0)->Record();
        EXPECT_DOUBLE_EQ(manual.dSourceX, 0.8);
        EXPECT_FALSE(manual.bAutoSource);
        EXPECT_TRUE(automatic.bAutoSource);
        EXPECT_NE(automatic.dSourceX, 0.8);
        EXPECT_NE(automatic.dSourceY, 0.7);
        EXPECT_TRUE(slot(2)->Record().bAutoSource);  // the new one found a source
        EXPECT_NE(slot(2)->Record().dSourceX, 0.5);
    });
}

TEST_F(StencilFixture, AFailedSearchEndsTheAutomaticSourceAHeldEngineDoesNot)
{
    run([&] {
        zoom(4.0f);
        // Outside the picture the engine finds nothing.
        const int k = view()->CreateStencil(QPointF(-0.3, 0.5));
        // The failed search turns the source manual and leaves it at the default centre.
        EXPECT_FALSE(slot(k)->Record().bAutoSource);
        EXPECT_DOUBLE_EQ(slot(k)->Record().dSourceX, 0.5);
        view()->ResetStencils();

        // With the engine held, the new stencil skips its search: the source stays automatic at
        // 0.5 and no pixmap is requested.
        ASSERT_TRUE(MP_TryEnterEngine());
        QSignalSpy pixmaps(view(), &CStencilLabel::SigCreatePixmap);
        view()->CreateStencil(QPointF(0.3, 0.5));
        MP_LeaveEngine();
        EXPECT_TRUE(slot(0)->Record().bAutoSource);
        EXPECT_DOUBLE_EQ(slot(0)->Record().dSourceX, 0.5);
        EXPECT_EQ(pixmaps.count(), 0);
        // Free again, the next search runs.
        window->OnRecalcAll();
        EXPECT_TRUE(slot(0)->Record().bAutoSource);
        EXPECT_NE(slot(0)->Record().dSourceX, 0.5);
    });
}

// ---- The view and the radar ------------------------------------------------------------------

TEST_F(StencilFixture, ZoomScalesAndTheEditingScale)
{
    run([&] {
        // Both limits are for the 1000 x 500 picture in the 600 x 300 view; zoom 1 shows the whole
        // picture.
        EXPECT_NEAR(view()->MaxZoom(), 16.6667f, 1e-3f);
        EXPECT_NEAR(view()->EditZoom(), 2.2222f, 1e-3f);
        view()->FitZoomOnShow();
        EXPECT_NEAR(view()->Zoom(), 2.4444f, 1e-3f);
        const struct {
            float zoom;
            bool edit;
        } cases[] = {{1.0f, false}, {2.22f, false}, {2.23f, true}, {16.0f, true}};
        // 2.22 lies just below the 2.2222 editing zoom and 2.23 just above it, so the edge falls
        // between them.
        for (const auto &c : cases) {
            zoom(c.zoom);
            EXPECT_EQ(view()->IsEditScale(), c.edit) << c.zoom;
        }
        // The slider scale is logarithmic over 1..MaxZoom.
        view()->ZoomFromSlider(1.0f);
        EXPECT_NEAR(view()->Zoom(), view()->MaxZoom(), 1e-3f);
        view()->ZoomFromSlider(0.0f);
        EXPECT_FLOAT_EQ(view()->Zoom(), 1.0f);
        EXPECT_FLOAT_EQ(view()->ZoomToSlider(), 0.0f);
    });
}

TEST_F(StencilFixture, APictureNarrowerThanTheViewIsCentred)
{
    viewSize = QSize(806, 306);  // inner 800 x 300, the picture fits 600 x 300
    run([&] {
        zoom(1.0f);
        // At zoom 1 the picture is narrower than the view, so the requested centre is ignored and
        // x stays 0.5. The left edge is (800 - 600) / 2 = 100, plus the 3-pixel frame of the
        // 806-wide view.
        view()->OnSetZoomCenter(QPointF(0.1, 0.1));
        EXPECT_DOUBLE_EQ(view()->ZoomCenter().x(), 0.5);
        EXPECT_DOUBLE_EQ(view()->TargetRect().x(), 103.0);
        // Zoomed in, the centre is held so that no area past the picture shows.
        zoom(2.0f);
        // At zoom 2 the picture is 1200 x 600 and the view shows 800 x 300 of it. x is therefore
        // held at 400 / 1200 and y at 1 - 150 / 600 = 0.75, and the visible part starts at 0 and
        // 0.5, 800/1200 wide.
        view()->OnSetZoomCenter(QPointF(0.0, 1.0));
        EXPECT_DOUBLE_EQ(view()->ZoomCenter().x(), 800.0 / 2400.0);
        EXPECT_DOUBLE_EQ(view()->ZoomCenter().y(), 0.75);
        const QRectF visible = view()->VisibleRect();
        EXPECT_NEAR(visible.left(), 0.0, 1e-9);
        EXPECT_NEAR(visible.width(), 800.0 / 1200.0, 1e-9);
        EXPECT_NEAR(visible.top(), 0.5, 1e-9);
    });
}

TEST_F(StencilFixture, PressesGrabTargetsFirstAndDraggedSourcesBecomeManual)
{
    run([&] {
        enter();
        zoom(4.0f);  // 2400 x 1200 widget pixels: a radius of 0.02 is 24 pixels
        view()->OnSetZoomCenter(QPointF(0.5, 0.5));
        // Target and source 10 pixels apart: the cursor between lies in both circles.
        put(0, Record(0.5, 0.5, 0.02f, true, 0.5 + 10.0 / 2400.0, 0.5));
        window->SourcesButton()->click();  // sources are hit only when shown or selected
        const QPointF t = slot(0)->TargetPoint();
        // Five pixels right of the target lies in both circles. Both are hovered, yet the press
        // below selects only the target.
        hover(t + QPointF(5, 0));
        EXPECT_TRUE(slot(0)->m_Target.m_bHovered);
        EXPECT_TRUE(slot(0)->m_Source.m_bHovered);
        press(t + QPointF(5, 0));
        EXPECT_TRUE(slot(0)->m_Target.m_bSelected);
        EXPECT_FALSE(slot(0)->m_Source.m_bSelected);
        // Dragging from +5 to -15 moves the target 20 pixels, 20/2400 of the width, while its
        // source stays automatic.
        drag(t + QPointF(-15, 0));
        EXPECT_NEAR(slot(0)->Record().dTargetX, 0.5 - 20.0 / 2400.0, 1e-9);
        EXPECT_TRUE(slot(0)->Record().bAutoSource);

        // Shown apart, the source is grabbed, dragged and stays where it was dropped.
        put(0, Record(0.4, 0.5, 0.02f, true, 0.6, 0.5));
        slot(0)->ClearSelection();
        window->Refresh();
        // Here the source is 0.2 from the target, 480 pixels away, so only the source's circle is
        // under the cursor.
        const QPointF s = slot(0)->SourcePoint();
        hover(s);
        press(s);
        EXPECT_TRUE(slot(0)->m_Source.m_bSelected);
        // 24 pixels of 2400 add 0.01, so the source ends at 0.61 and turns manual.
        drag(s + QPointF(24, 0));
        release(s + QPointF(24, 0));
        EXPECT_FALSE(slot(0)->Record().bAutoSource);
        EXPECT_NEAR(slot(0)->Record().dSourceX, 0.61, 1e-9);

        // Two overlapping stencils: the higher slot is hovered.
        view()->ResetStencils();
        put(0, Record(0.5, 0.5, 0.02f));
        // The two targets, 10 pixels apart, overlap. The hover goes to slot 1, and slot 0 reports
        // no hover.
        put(1, Record(0.5 + 10.0 / 2400.0, 0.5, 0.02f));
        window->Refresh();
        hover(slot(0)->TargetPoint() + QPointF(5, 0));
        EXPECT_EQ(view()->HoveredIndex(), 1);
        EXPECT_FALSE(slot(0)->IsHovered());
    });
}

TEST_F(StencilFixture, ResizingOrDoubleClickingTheSourceSwitchesTheSearch)
{
    run([&] {
        enter();
        zoom(4.0f);
        view()->OnSetZoomCenter(QPointF(0.5, 0.5));
        window->SourcesButton()->click();
        // 0.55 is no float: a source the engine returned never equals it.
        put(0, Record(0.45, 0.5, 0.02f, false, 0.55, 0.5));
        slot(0)->m_Target.m_bSelected = true;
        window->Refresh();
        EXPECT_TRUE(window->BestMatchButton()->isEnabled());
        // Dragging the size: the search waits for the release.
        QSlider *size = window->SizeSlider()->Slider();
        // While the slider is held down, a new size turns the source automatic at once, but the
        // search waits and the best match button is disabled.
        size->setSliderDown(true);
        size->setValue(100);
        EXPECT_FLOAT_EQ(slot(0)->Record().fRadius, 0.05f);
        EXPECT_TRUE(slot(0)->Record().bAutoSource);
        EXPECT_DOUBLE_EQ(slot(0)->Record().dSourceX, 0.55);
        EXPECT_FALSE(window->BestMatchButton()->isEnabled());
        // Releasing the slider runs the waiting search, so the source moves away from 0.55.
        size->setSliderDown(false);
        EXPECT_TRUE(slot(0)->Record().bAutoSource);
        EXPECT_NE(slot(0)->Record().dSourceX, 0.55);

        // A double click on the source toggles its search, elsewhere it shows the whole picture.
        const QPointF source = slot(0)->SourcePoint();
        hover(source);
        // The source was automatic after the release; the double click on it turns it manual and
        // leaves the zoom at 4.
        mouse(QEvent::MouseButtonDblClick, source, Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(slot(0)->Record().bAutoSource);
        EXPECT_FLOAT_EQ(view()->Zoom(), 4.0f);
        hover(QPointF(10, 10));
        // (10, 10) lies away from both circles: the double click zooms out to the whole picture
        // and the source stays manual.
        mouse(QEvent::MouseButtonDblClick, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
        EXPECT_FLOAT_EQ(view()->Zoom(), 1.0f);
        EXPECT_FALSE(slot(0)->Record().bAutoSource);
    });
}

TEST_F(StencilFixture, BelowTheEditingScaleNothingIsHoveredAndTheWheelEndsNewStencilMode)
{
    run([&] {
        enter();
        zoom(1.0f);
        put(0, Record(0.5, 0.5, 0.05f));
        window->Refresh();
        // Zoom 1 is below the 2.2222 editing zoom, so even the target centre is not hovered.
        hover(slot(0)->TargetPoint());
        EXPECT_EQ(view()->HoveredIndex(), -1);
        // The mode survives a wheel step that stays at editing scale, not one below it.
        zoom(3.0f);
        window->NewButton()->setChecked(true);
        ASSERT_TRUE(window->IsNewStencilMode());
        // A wheel step up from 3 stays above the editing zoom, so the mode survives.
        wheel(120);
        EXPECT_TRUE(window->IsNewStencilMode());
        zoom(2.3f);
        // A step down from 2.3 falls below the editing zoom, which ends the mode and unchecks the
        // button.
        wheel(-120);
        EXPECT_FALSE(view()->IsEditScale());
        EXPECT_FALSE(window->IsNewStencilMode());
        EXPECT_FALSE(window->NewButton()->isChecked());
    });
}

TEST_F(StencilFixture, TheRadarFrameBecomesACrossWhenSmall)
{
    viewSize = QSize(40, 40);  // so small that the most zoomed part is a speck in the radar
    run([&] {
        CStencilPainterRadarLabel *radar = window->Radar();
        zoom(1.0f);
        // At zoom 1 the whole picture is framed, one pixel narrower than the radar's picture area.
        const QRectF whole = radar->FrameRect();
        EXPECT_NEAR(whole.width(), radar->TargetRect().width() - 1.0, 1e-6);
        zoom(view()->MaxZoom());
        const QRectF part = radar->MapRect(view()->VisibleRect());
        ASSERT_LT(part.width(), 5.0);
        EXPECT_TRUE(radar->FrameRect().isEmpty());
        // A press in the radar moves the view there.
        const QPointF target = radar->TargetRect().topLeft() + QPointF(radar->TargetRect().width() * 0.25, 3);
        QMouseEvent e(QEvent::MouseButtonPress, target, radar->mapToGlobal(target), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
        QApplication::sendEvent(radar, &e);
        window->Refresh();
        EXPECT_NEAR(view()->ZoomCenter().x(), 0.25, 0.01);
    });
}

// ---- The window ------------------------------------------------------------------------------

TEST_F(StencilFixture, ShowRefusesUnusablePicturesWithoutOpening)
{
    // A real 8 x 8 picture, so the null-pointer case is the only one without pixels.
    picture = Texture(8, 8);
    bool opened = false;
    GUI::SetModalHandler([&](QDialog &) { opened = true; });
    const struct {
        bool withPicture;
        int w, h;
    } cases[] = {{false, 800, 600}, {true, 0, 600}, {true, 800, 0}, {true, -4, 600},
                 // 65536 x 65536 wraps to 0 in 32 bits; its buffers cannot be had.
                 {true, 65536, 65536}, {true, 2000000, 3000}};
    for (const auto &c : cases) {
        // Each refusal prints its return value, so stdout is captured to look for that line.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(window->Show(c.withPicture ? picture.data() : nullptr, c.w, c.h)) << c.w << "x" << c.h;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("CStencilPainter::Show() -> Return value: 0"), std::string::npos);
    }
    // The modal handler never ran, and no buffers were left behind.
    EXPECT_FALSE(opened);
    EXPECT_FALSE(window->HasBuffers());
}

TEST_F(StencilFixture, WindowEndToEnd)
{
    w = 800;
    h = 600;
    viewSize = QSize(606, 456);  // the picture fits 600 x 450: whole, it is below editing scale
    picture = Texture(w, h);
    // The caller's picture is hashed before and after the run to show the window never writes to
    // it.
    const QByteArray before = Checksum(picture);
    bool hadBuffers = false;
    const bool accepted = run(
        [&] {
            hadBuffers = window->HasBuffers();
            enter();
            // An ASSERT here ends only this lambda; the finish click in the close action still
            // runs.
            ASSERT_TRUE(view()->IsEditScale());  // the show fits the editing zoom
            EXPECT_FLOAT_EQ(window->CorrectionsGroup()->m_fOpacity, 1.0f);
            EXPECT_FALSE(window->RecalcAllButton()->isEnabled());

            // New, then a click at 0.4, 0.5, makes one stencil and leaves the mode.
            window->NewButton()->click();
            ASSERT_TRUE(window->IsNewStencilMode());
            const QPointF at = view()->ToWidgetPos(QPointF(0.4, 0.5));
            hover(at);
            press(at);
            release(at);
            EXPECT_FALSE(window->IsNewStencilMode());
            EXPECT_EQ(view()->StencilCount(), 1);
            EXPECT_EQ(window->CorrectionsGroup()->title(), QStringLiteral("Korrektureinheiten  ( 1/200 )"));
            EXPECT_TRUE(window->DeleteButton()->isEnabled());

            // Stencils switched off: the view's picture is the plain one, the circles stay.
            const QImage corrected = window->GetPixmap(0).toImage();
            window->ActiveButton()->click();
            EXPECT_FALSE(window->StencilsActive());
            const QImage plain = window->GetPixmap(0).toImage();
            EXPECT_NE(corrected, plain);
            EXPECT_EQ(plain, window->GetPixmap(1).toImage());
            // The circles are drawn only while the mouse is over the window.
            const QImage withCircles = view()->grab().toImage();
            leave();
            EXPECT_FALSE(window->IsMouseOverWindow());
            EXPECT_NE(view()->grab().toImage(), withCircles);
            enter();
            EXPECT_EQ(view()->grab().toImage(), withCircles);
            // Stencils back on. Variation then changes the corrected picture, and its second click
            // turns it off again.
            window->ActiveButton()->click();
            window->VariationButton()->click();
            EXPECT_NE(window->GetPixmap(0).toImage(), corrected);
            window->VariationButton()->click();

            // Out of editing scale the stencil controls fade and rest; the list buttons stay.
            window->NewButton()->click();
            // Up to five steps down, stopping as soon as editing scale is left.
            for (int i = 0; i < 5 && view()->IsEditScale(); ++i)
                wheel(-120);
            ASSERT_FALSE(view()->IsEditScale());
            EXPECT_FALSE(window->IsNewStencilMode());
            EXPECT_FLOAT_EQ(window->CorrectionsGroup()->m_fOpacity, 0.25f);
            EXPECT_FLOAT_EQ(window->SelectedGroup()->m_fOpacity, 0.25f);
            EXPECT_FLOAT_EQ(window->NewButton()->m_fOpacity, 0.25f);
            EXPECT_FALSE(window->NewButton()->isEnabled());
            EXPECT_FALSE(window->NewSizeSlider()->Slider()->isEnabled());
            EXPECT_FALSE(window->SizeSlider()->Slider()->isEnabled());
            EXPECT_FALSE(window->DeleteButton()->isEnabled());
            EXPECT_TRUE(window->RecalcAllButton()->isEnabled());
            EXPECT_TRUE(window->DeleteAllButton()->isEnabled());

            // A full list: no new stencils.
            for (int i = 1; i < kStencilSlots; ++i)
                put(i, Record(0.002 * i, 0.3, 0.01f));
            // Back at the fit zoom, above editing scale, so a disabled New button comes from the
            // full list and not from the scale.
            view()->FitZoomOnShow();
            window->Refresh();
            ASSERT_TRUE(view()->IsEditScale());
            EXPECT_FALSE(window->NewButton()->isEnabled());
            EXPECT_EQ(window->CorrectionsGroup()->title(), QStringLiteral("Korrektureinheiten  ( 200/200 )"));
            // A full list refuses a new stencil and returns kStencilSlots, one past the last slot.
            EXPECT_EQ(view()->CreateStencil(QPointF(0.5, 0.5)), kStencilSlots);

            // Delete all, asked: "Nein" keeps, "Ja" empties.
            answer = QStringLiteral("Nein");
            window->DeleteAllButton()->click();
            EXPECT_EQ(view()->StencilCount(), kStencilSlots);
            answer = QStringLiteral("Ja");
            window->DeleteAllButton()->click();
            EXPECT_EQ(view()->StencilCount(), 0);
            // Each Delete All asked once.
            EXPECT_EQ(boxes, 2);
        },
        [&] { window->FinishButton()->click(); });
    // The finish button ends the run accepted; afterwards the buffers and pixmaps are released and
    // the picture is unchanged.
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(hadBuffers);
    EXPECT_FALSE(window->HasBuffers());
    EXPECT_TRUE(window->GetPixmap(0).isNull());
    EXPECT_EQ(Checksum(picture), before);
}

namespace {
// Counts progress windows; the hook only counts them and builds none itself.
int g_progressWindows = 0;
HDRProgressWindow *CountWindow(HDRProgressThread *, const QString &)
{
    ++g_progressWindows;
    return nullptr;
}
} // namespace

TEST_F(StencilFixture, RecalculationResetAndHowTheWindowCloses)
{
    w = 200;
    h = 100;
    SProgressWindowHooks hooks;
    hooks.create = CountWindow;
    HDRProgressThread::setWindowHooks(hooks);
    // The current option is saved here and, with the hooks, restored once the recalculation runs
    // are done.
    const int option = MP_UI_GetProgressWindowOption();
    MP_UI_SetProgressWindowOption(3);
    g_progressWindows = 0;
    // With no stencils, OnRecalcAll opens no progress window, and OnFinish makes Show return true.
    EXPECT_TRUE(run([&] { window->OnRecalcAll(); }, [&] { window->OnFinish(); }));
    EXPECT_EQ(g_progressWindows, 0);  // nothing to recalculate
    // With one automatic stencil there is one progress window and its source is searched; the
    // default reject still makes Show return true.
    EXPECT_TRUE(run([&] {
        put(0, Record(0.3, 0.5, 0.02f, true));
        window->OnRecalcAll();
        EXPECT_NE(slot(0)->Record().dSourceX, 0.5);
    }));
    EXPECT_EQ(g_progressWindows, 1);
    HDRProgressThread::setWindowHooks(SProgressWindowHooks());
    MP_UI_SetProgressWindowOption(option);
    // CloseControlled makes Show return false.
    EXPECT_FALSE(run([] {}, [&] { window->CloseControlled(); }));

    // Stencils survive closing; a reset clears them and keeps the match quality.
    window->QualityBox()->setCurrentIndex(3);
    EXPECT_EQ(window->MatchQuality(), 3);
    EXPECT_EQ(view()->StencilCount(), 1);
    window->ResetAll();
    EXPECT_EQ(view()->StencilCount(), 0);
    EXPECT_EQ(window->MatchQuality(), 3);
    EXPECT_TRUE(window->StencilsActive());
}
