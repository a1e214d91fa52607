// The compare picture and its dock with fake pictures behind the shell's seams: which pictures are
// compared in which stage and with which gamma, when the last picture stays, and the dock's
// controls, lock, sizes, closing and reset.
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "tests/dialogs/DialogsTestSupport.h"
#include "tools/CCompareDockWidget.h"
#include "tools/compare/CompareLabel.h"
#include "tools/compare/LuminanceLabel.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Uniform grey pictures of the three stages; a picture with an empty size is missing.
class CompareShell : public IShellServices {
public:
    // One picture of a stage, three 16-bit channels per pixel, all the same value; an empty size
    // stands for a missing picture, and get() then reports 0 x 0 and a null pointer.
    struct Picture {
        QSize size;
        std::vector<uint16_t> pixels;
        void set(QSize s, uint16_t value)
        {
            size = s;
            // The product is taken in size_t, not int; for 40 x 30 it holds 40 * 30 * 3 = 3600
            // values, each set to the given grey.
            pixels.assign(std::size_t(s.width()) * std::size_t(s.height()) * 3, value);
        }
        uint16_t *get(int *w, int *h) const
        {
            const bool present = !size.isEmpty();
            *w = present ? size.width() : 0;
            *h = present ? size.height() : 0;
            // The shell's getters are const but hand out a writable pointer, hence the const_cast;
            // the data stays owned by the Picture and is replaced by the next set().
            return present ? const_cast<uint16_t *>(pixels.data()) : nullptr;
        }
    };
    // The three stages get clearly different greys, so a screen pixel tells which stage it shows:
    // without gamma 0x1000, 0x8000 and 0xC000 appear as 0x10, 0x80 and 0xC0, their high bytes.
    CompareShell()
    {
        master.set(QSize(40, 30), 0x1000);
        hdr.set(QSize(40, 30), 0x8000);
        post.set(QSize(40, 30), 0xC000);
    }
    // The comma expression counts every fetch before returning the picture; tests compare calls
    // before and after an action to see whether the dock computed anything.
    uint16_t *getMasterImage(int *w, int *h) const override { return ++calls, master.get(w, h); }
    uint16_t *getHDRImage(int *w, int *h) const override { return ++calls, hdr.get(w, h); }
    uint16_t *getPostProcessedImage(int *w, int *h) const override { return ++calls, post.get(w, h); }
    bool isPostProcessingStage() const override { return postStage; }

    Picture master, hdr, post;
    // Off, the cases expect the master against the HDR result; on, the HDR result against the
    // post-processed picture.
    bool postStage = false;
    // Mutable because the getters that count are const.
    mutable int calls = 0;
};

// The pictures are grey, so the red channel alone gives the shown grey.
int greyAt(const QLabel *label, QPoint p)
{
    return qRed(label->pixmap().toImage().pixel(p));
}

// Restores the engine's display gamma.
struct GammaScope {
    // The old gamma is saved before the new one is set, and the destructor puts it back when the
    // scope ends, so later tests see the engine's gamma unchanged.
    explicit GammaScope(float gamma) : m_fOld(MP_UI_GetGamma()) { MP_UI_SetGamma(gamma); }
    ~GammaScope() { MP_UI_SetGamma(m_fOld); }
    float m_fOld;
};

// Expected screen byte of a 16-bit value under the display gamma: normalise, raise to gamma, scale
// back, keep the high byte. For 0x8000 at 2.2: 0.5^2.2 is about 0.2176, times 65535 is about
// 14263, shifted right by 8 gives 55.
int withGamma(int value, float gamma)
{
    return int(std::pow(float(value) / 65535.0f, gamma) * 65535.0f) >> 8;
}

struct CompareLabelFixture : ::testing::Test {
    CompareShell shell;
    CCompareLabel label;
    CLuminanceLabel luminance;

    void SetUp() override
    {
        label.resize(200, 150); // the 40 x 30 pictures fill it: the line stands at x 100
        // A vertical line at the middle, so the before picture is left of x 100 and the after
        // picture right of it.
        label.GetSplitLine().SetOrientation(eVERTICAL);
        label.GetSplitLine().SetPosition(0.5f);
    }
    // Both sample points are 60 pixels from the line at x 100, on the label's middle row, so the
    // line's drawing does not touch them.
    int left() const { return greyAt(&label, QPoint(40, 75)); }
    int right() const { return greyAt(&label, QPoint(160, 75)); }
};

} // namespace

TEST_F(CompareLabelFixture, ComparesByStageWithTheGammaOfEachSide)
{
    const float gamma = 2.2f;
    GammaScope gammaScope(gamma);
    // Its gamma view checkbox is what UseGammaBefore and UseGammaAfter follow, as the expectations
    // in the loop check.
    HDROptionsWindow options;
    struct Case {
        bool postStage, gammaView, flip;
        int left, right;
    };
    const Case cases[] = {
        {false, false, false, 0x10, 0x80},
        {false, true, false, withGamma(0x1000, gamma), withGamma(0x8000, gamma)},
        // The post-processing result is never shown with the display gamma.
        {true, true, false, withGamma(0x8000, gamma), 0xC0},
        {true, false, false, 0x80, 0xC0},
        // Swapped: the after picture stands left of the line.
        {false, false, true, 0x80, 0x10},
        {true, true, true, 0xC0, withGamma(0x8000, gamma)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "post " << c.postStage << " gamma " << c.gammaView << " flip " << c.flip);
        shell.postStage = c.postStage;
        options.m_pGammaViewCheckBox->setChecked(c.gammaView);
        // The before side follows the checkbox alone; the after side loses the gamma in the
        // post-processing stage, so with both on only one side is gamma-corrected.
        EXPECT_EQ(CCompareLabel::UseGammaBefore(), c.gammaView);
        EXPECT_EQ(CCompareLabel::UseGammaAfter(), c.gammaView && !c.postStage);
        label.Calculate(0, c.flip, false, &luminance);
        // The pixmap takes the label's size, not the 40 x 30 picture's.
        ASSERT_EQ(label.pixmap().size(), QSize(200, 150));
        // A tolerance of 1 allows for rounding between withGamma and the label's own conversion.
        EXPECT_NEAR(left(), c.left, 1);
        EXPECT_NEAR(right(), c.right, 1);
    }
    // After every case the line still stands at x 100 and runs over rows 0 to 149 inclusive.
    EXPECT_EQ(label.GetSplitLine().GetLine(), QLine(100, 0, 100, 149));
}

TEST_F(CompareLabelFixture, KeepsTheLastPictureWhenNothingNewCanBeDrawn)
{
    struct Case {
        const char *name;
        std::function<void(CompareLabelFixture &)> spoil;
        std::function<void(CompareLabelFixture &)> mend;
    };
    // Margins of 110 on both sides exceed the 200-pixel width, and 80 above and below exceed the
    // 150-pixel height, so no contents area is left.
    const Case cases[] = {
        {"master missing", [](auto &f) { f.shell.master.set(QSize(), 0); },
         [](auto &f) { f.shell.master.set(QSize(40, 30), 0x1000); }},
        {"result missing", [](auto &f) { f.shell.hdr.set(QSize(), 0); },
         [](auto &f) { f.shell.hdr.set(QSize(40, 30), 0x8000); }},
        {"sizes differ", [](auto &f) { f.shell.master.set(QSize(41, 30), 0x1000); },
         [](auto &f) { f.shell.master.set(QSize(40, 30), 0x1000); }},
        {"no room in the label", [](auto &f) { f.label.setContentsMargins(110, 80, 110, 80); },
         [](auto &f) { f.label.setContentsMargins(0, 0, 0, 0); }},
        // The test holds the engine as an operator run does: the view is refused.
        {"engine busy", [](auto &) { ASSERT_TRUE(MP_TryEnterEngine()); }, [](auto &) { MP_LeaveEngine(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A good picture is drawn first; its cache key identifies the pixmap's data, so an equal
        // key later proves the same pixmap was kept.
        label.Calculate(0, false, false, &luminance);
        const qint64 drawn = label.pixmap().cacheKey();
        ASSERT_EQ(left(), 0x10);
        const QRect rect = label.GetSplitLine().Rect().GetRect();
        c.spoil(*this);
        // Other arguments, flip among them, would give a different picture if anything were drawn.
        label.Calculate(2, true, true, &luminance);
        // Mending comes before the checks, so the next case starts from the good pictures, margins
        // and a free engine.
        c.mend(*this);
        EXPECT_EQ(label.pixmap().cacheKey(), drawn);
        EXPECT_EQ(left(), 0x10);
        EXPECT_EQ(label.GetSplitLine().Rect().GetRect(), rect);
    }
}

namespace {

struct CompareDockFixture : ::testing::Test {
    CompareShell shell;
    CCompareDockWidget dock;

    CCompareLabel *label() const { return dock.CompareLabel(); }
    const CCompareSplitLine &line() const { return label()->GetSplitLine(); }
    // A point of the picture beside the line (left of it, or right of it), on the hatch of the
    // marking so an inverted pixel shows.
    QPoint beside(bool leftSide) const
    {
        // Both coordinates lie halfway between the line and the rectangle's edge on the chosen
        // side, rounded down to multiples of 4.
        const QRect r = line().Rect().GetRect();
        const int lineX = line().GetLine().x1();
        const int y = r.center().y() & ~3;
        const int x = ((leftSide ? (r.left() + lineX) / 2 : (lineX + r.right()) / 2) & ~3) + (y & 3);
        return QPoint(x, y);
    }
    int grey(bool leftSide) const { return greyAt(label(), beside(leftSide)); }
    void click(QWidget *target, QPoint p)
    {
        // The press carries the left button as held; the release reports no held buttons, as after
        // a real click.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), target->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), target->mapToGlobal(QPointF(p)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
};

} // namespace

TEST_F(CompareDockFixture, RefreshDrawsOnlyAVisibleDock)
{
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Compare Window"));
    // A hidden dock refuses to refresh: it returns false, fetches no picture and leaves the pixmap
    // null.
    EXPECT_FALSE(dock.Refresh());
    EXPECT_EQ(shell.calls, 0);
    EXPECT_TRUE(label()->pixmap().isNull());

    // Showing the dock alone draws a pixmap, before any Refresh call.
    dock.show();
    ASSERT_FALSE(label()->pixmap().isNull());
    const int calls = shell.calls;
    EXPECT_TRUE(dock.Refresh());
    EXPECT_GT(shell.calls, calls);
    EXPECT_EQ(grey(true), 0x10);
    EXPECT_EQ(grey(false), 0x80);
    EXPECT_TRUE(line().IsUsable());
}

TEST_F(CompareDockFixture, LockingLogsChangesAndRedrawsOnlyWhenAsked)
{
    dock.show();
    // Counts the exact log lines for one state; the search resumes one character after each hit.
    const auto lockLines = [](const std::string &out, const char *state) {
        const std::string line = std::string("CCompareDockWidget::SetUpdateLocked(): ") + state + "\n";
        int n = 0;
        for (std::size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1))
            ++n;
        return n;
    };
    testing::internal::CaptureStdout();
    // Only changes are logged: lock, lock again (no line), unlock, lock, unlock give two "1" lines
    // and two "0" lines.
    dock.SetUpdateLocked(true, false);
    dock.SetUpdateLocked(true, true);
    int calls = shell.calls;
    // A locked dock still reports success but fetches no picture.
    EXPECT_TRUE(dock.Refresh());
    EXPECT_EQ(shell.calls, calls) << "a locked dock computes nothing";
    // Unlocking without the refresh flag draws nothing; unlocking with it at once fetches the
    // pictures anew.
    dock.SetUpdateLocked(false, false);
    EXPECT_EQ(shell.calls, calls);
    dock.SetUpdateLocked(true, false);
    dock.SetUpdateLocked(false, true);
    EXPECT_GT(shell.calls, calls);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(lockLines(out, "1"), 2);
    EXPECT_EQ(lockLines(out, "0"), 2);

    // Unlocking a hidden dock with refresh draws nothing.
    dock.hide();
    dock.SetUpdateLocked(true, false);
    calls = shell.calls;
    dock.SetUpdateLocked(false, true);
    EXPECT_EQ(shell.calls, calls);
}

TEST_F(CompareDockFixture, LuminanceMarkingControlsAndTypes)
{
    dock.show();
    QPushButton *mode = dock.LuminanceModeButton();
    EXPECT_FALSE(mode->isEnabled());
    EXPECT_FALSE(dock.LuminanceLabel()->isEnabled());
    EXPECT_EQ(mode->icon().name(), QStringLiteral("CompareLuminanceSelect1"));
    EXPECT_EQ(dock.LuminanceToggle()->icon().name(), QStringLiteral("CompareLuminanceSelectOnOff"));
    EXPECT_EQ(grey(true), 0x10) << "no marking while the toggle is off";

    dock.LuminanceToggle()->click();
    EXPECT_TRUE(mode->isEnabled());
    EXPECT_TRUE(dock.LuminanceLabel()->isEnabled());
    // With the marking on, the first luminance type is selected.
    EXPECT_EQ(dock.LuminanceType(), 1);
    // The master's tones (0.0625) lie near marker 0: hatched, so inverted on the hatch.
    EXPECT_EQ(grey(true), 0xEF);
    // The HDR result's grey lies outside the marked range in mode 0, so the right side stays at
    // 0x80.
    EXPECT_EQ(grey(false), 0x80);

    struct Step {
        int mode;
        const char *icon;
        int leftGrey, rightGrey;
    };
    // Between the markers both pictures are marked; outside them neither.
    const Step steps[] = {{1, "CompareLuminanceSelect2", 0xEF, 0x7F},
                          {2, "CompareLuminanceSelect3", 0x10, 0x80},
                          {0, "CompareLuminanceSelect1", 0xEF, 0x80}};
    // Each click moves the mode 0, 1, 2 and back to 0 and changes the icon; a marked pixel is
    // inverted, 0xFF minus its grey: 0x10 becomes 0xEF and 0x80 becomes 0x7F.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.icon);
        mode->click();
        EXPECT_EQ(dock.LuminanceMode(), s.mode);
        EXPECT_EQ(mode->icon().name(), QLatin1String(s.icon));
        EXPECT_EQ(grey(true), s.leftGrey);
        EXPECT_EQ(grey(false), s.rightGrey);
    }

    // Turning the marking off disables the mode button and the luminance label again and removes
    // the inversion.
    dock.LuminanceToggle()->click();
    EXPECT_FALSE(mode->isEnabled());
    EXPECT_FALSE(dock.LuminanceLabel()->isEnabled());
    EXPECT_EQ(grey(true), 0x10);
}

TEST_F(CompareDockFixture, OrientationSwapAndTheMouseChangeTheView)
{
    dock.show();
    // The icons follow the button indices 0 to 3: vertical, horizontal and the two diagonals.
    const char *const icons[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dock.OrientationButton(i)->icon().name(), QLatin1String(icons[i]));
    EXPECT_TRUE(dock.OrientationButton(0)->isChecked());

    // Swapping puts the after picture left of the line and gives the first diagonal's button its
    // flipped icon.
    dock.SwapButton()->click();
    EXPECT_TRUE(dock.IsFlipped());
    EXPECT_EQ(dock.OrientationButton(2)->icon().name(), QStringLiteral("CompareDiagonal1Flipped"));
    EXPECT_EQ(grey(true), 0x80);
    EXPECT_EQ(grey(false), 0x10);
    // Swapped back, so the checks that follow see the before picture first.
    dock.SwapButton()->click();

    // A horizontal line: before above, after below; the position goes back to the centre.
    label()->GetSplitLine().SetPosition(0.9f);
    dock.OrientationButton(1)->click();
    EXPECT_EQ(line().Orientation(), eHORIZONTAL);
    EXPECT_FLOAT_EQ(line().Position(), 0.5f);
    const QRect r = line().Rect().GetRect();
    // Samples 5 pixels inside the top and the bottom edge, well clear of the centre line.
    EXPECT_EQ(greyAt(label(), QPoint(r.center().x(), r.top() + 5)), 0x10);
    EXPECT_EQ(greyAt(label(), QPoint(r.center().x(), r.bottom() - 5)), 0x80);

    // A click in the picture brings the line there at once.
    dock.OrientationButton(0)->click();
    // The line at the centre; between lies at 5/8 of the width, between it and the target at 3/4,
    // so it changes from the after picture to the before picture once the line reaches the target.
    const QPoint target(r.left() + r.width() * 3 / 4, r.center().y());
    const QPoint between(r.left() + r.width() * 5 / 8, r.center().y());
    EXPECT_EQ(greyAt(label(), between), 0x80);
    click(label(), target);
    EXPECT_NEAR(line().GetLine().x1(), target.x(), 1);
    EXPECT_EQ(greyAt(label(), between), 0x10);
}

TEST_F(CompareDockFixture, APictureAreaBelowTenPixelsDisablesTheLineControls)
{
    dock.show();
    EXPECT_TRUE(dock.SwapButton()->isEnabled());
    // A strip 100 times wider than high: a few pixel rows in the label.
    shell.master.set(QSize(4000, 40), 0x1000);
    shell.hdr.set(QSize(4000, 40), 0x8000);
    // The refresh picks up the new picture sizes and recomputes the line's rectangle.
    dock.Refresh();
    EXPECT_FALSE(line().IsUsable());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(dock.OrientationButton(i)->isEnabled());
    EXPECT_FALSE(dock.SwapButton()->isEnabled());
    // Only the line controls are disabled; the luminance toggle stays usable.
    EXPECT_TRUE(dock.LuminanceToggle()->isEnabled());

    // Pictures of the normal size give a usable rectangle again, and the controls return.
    shell.master.set(QSize(40, 30), 0x1000);
    shell.hdr.set(QSize(40, 30), 0x8000);
    dock.Refresh();
    EXPECT_TRUE(dock.OrientationButton(3)->isEnabled());
    EXPECT_TRUE(dock.SwapButton()->isEnabled());
}

TEST(CompareDock, DockedSizeFollowsTheScreenAndFloatingMayGrow)
{
    CompareShell shell;
    struct Case {
        int screenWidth, side;
    };
    // The docked dock is a fixed square whose side grows with the screen width: 332, 382 and 432
    // for 1920, 2560 and 3840.
    for (const Case c : {Case{1920, 332}, Case{2560, 382}, Case{3840, 432}}) {
        SCOPED_TRACE(c.screenWidth);
        CScreenWidth screen(c.screenWidth);
        QMainWindow main;
        // The main window is its parent and deletes it at the end of each iteration.
        auto *dock = new CCompareDockWidget(&main);
        main.addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->UpdateDockGeometry(false);
        EXPECT_EQ(dock->minimumSize(), QSize(c.side, c.side));
        EXPECT_EQ(dock->maximumSize(), QSize(c.side, c.side));
        EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

        // Floating keeps the square as the minimum but lifts the maximum to Qt's largest widget
        // size, so the dock can be resized.
        dock->setFloating(true);
        EXPECT_EQ(dock->minimumSize(), QSize(c.side, c.side));
        EXPECT_EQ(dock->maximumSize(), QSize(16777215, 16777215));
        dock->resize(c.side + 200, c.side + 100);
        EXPECT_EQ(dock->size(), QSize(c.side + 200, c.side + 100));
        // Docking again restores the fixed square.
        dock->setFloating(false);
        EXPECT_EQ(dock->maximumSize(), QSize(c.side, c.side));
    }
}

TEST_F(CompareDockFixture, ClosingReportsAndResetRestoresTheDefaults)
{
    dock.show();
    // Every setting is moved from its default: swap, marking, its mode, diagonal orientation and
    // the first marker.
    dock.SwapButton()->click();
    dock.LuminanceToggle()->click();
    dock.LuminanceModeButton()->click();
    dock.OrientationButton(3)->click();
    dock.LuminanceLabel()->SetMarker(0, 0.5f);
    ASSERT_TRUE(dock.IsFlipped());
    ASSERT_TRUE(dock.IsLuminanceOn());
    ASSERT_EQ(line().Orientation(), eDIAGONAL2);

    // Locked too, so reset must also unlock.
    dock.SetUpdateLocked(true, false);
    dock.ResetSettings();
    EXPECT_FALSE(dock.SwapButton()->isChecked());
    EXPECT_FALSE(dock.LuminanceToggle()->isChecked());
    EXPECT_FALSE(dock.IsFlipped());
    EXPECT_FALSE(dock.IsLuminanceOn());
    EXPECT_FALSE(dock.IsUpdateLocked());
    EXPECT_EQ(dock.LuminanceMode(), 0);
    EXPECT_EQ(dock.LuminanceModeButton()->icon().name(), QStringLiteral("CompareLuminanceSelect1"));
    EXPECT_EQ(dock.OrientationButton(2)->icon().name(), QStringLiteral("CompareDiagonal1"));
    EXPECT_TRUE(dock.OrientationButton(0)->isChecked());
    EXPECT_EQ(line().Orientation(), eVERTICAL);
    EXPECT_FLOAT_EQ(line().Position(), 0.5f);
    // The first marker returns to 1/22 after being set to 0.5.
    EXPECT_FLOAT_EQ(dock.LuminanceLabel()->GetMarkerValue(0), 1.0f / 22.0f);
    // Reset left the dock unlocked and shown, so it refreshes.
    EXPECT_TRUE(dock.Refresh());
    // Neither swapped nor marked.
    EXPECT_EQ(grey(true), 0x10);
    EXPECT_EQ(grey(false), 0x80);

    // Closing emits SigClosed once and hides the dock.
    QSignalSpy closed(&dock, &CCompareDockWidget::SigClosed);
    dock.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(dock.isHidden());
}
