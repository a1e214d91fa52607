// The variants browser on the 1920 x 1080 screen of this test program: view size, grid, frame
// interval, growing, zoom, delete and compress, clicks and drags, the choice and compare mode.
#include "engine/core/MP_Settings.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/Modal.h"
#include "platform/Platform.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtCore/QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// A solid picture of one colour.
std::vector<std::uint8_t> solid(int w, int h, QColor colour)
{
    // Three bytes per pixel in red, green, blue order, row after row; the size is computed in
    // std::size_t, so the 3456 x 1000 picture below needs 10,368,000 bytes.
    std::vector<std::uint8_t> p(std::size_t(w) * std::size_t(h) * 3);
    for (std::size_t i = 0; i < p.size(); i += 3) {
        p[i] = std::uint8_t(colour.red());
        p[i + 1] = std::uint8_t(colour.green());
        p[i + 2] = std::uint8_t(colour.blue());
    }
    return p;
}

// The clock moves on by a fixed cost at every reading, so each measured frame costs exactly that.
double g_fNow = 0.0;
// The step is in nanoseconds: FrameIntervalFollowsTheMeasuredCost sets it from milliseconds times
// 1e6, so a 10 ms cost is 1e7.
double g_fStepNs = 0.0;
double steppingClock()
{
    // The clock advances before it returns, so even the first reading is one step past zero, and
    // any two readings differ by a whole number of steps.
    g_fNow += g_fStepNs;
    return g_fNow;
}

// Each test gets its own browser and reads and writes its members directly; the fixture only
// undoes the hooks that tests install through free functions.
class VariantsBrowser : public ::testing::Test {
protected:
    void TearDown() override
    {
        // These hooks are set outside the browser, so they would outlast the fixture if left in
        // place; the modal handler in ChoiceCloseAndInvalidation captures that test's locals.
        GUI::SetModalHandler(nullptr);
        Platform::SetClockOverride(nullptr);
    }

    // Variants of one picture each (borrowed, as the callers lend them), all fully grown.
    void load(const std::vector<const std::vector<std::uint8_t> *> &pictures, int w, int h, const QStringList &names = {})
    {
        for (int i = 0; i < int(pictures.size()); ++i) {
            browser.setVariantImage(pictures[std::size_t(i)]->data(), i, w, h);
            // Marking each variant fully grown lets the geometry checks see final sizes rather
            // than the 0.05 starting scale that FirstVariantGrowsInTheSameTimeAtEveryInterval
            // observes.
            browser.m_fGrowScale[i] = 1.0f;
        }
        // The count comes after the pictures; setVariantCount clamps it to MP_MAX_VARIANTS, as
        // OutOfRangeIndexAndNullPictureAreIgnored shows.
        browser.setVariantCount(int(pictures.size()));
        // Names default to none; only RightButtonComparesWithTheCurrentVariant passes captions.
        browser.setVariantNames(names);
    }
    void hoverAt(QPoint p, int frames = 2)
    {
        // This writes the position straight into the view area without sending an event; calcView
        // then works the hover out from it, two frames by default.
        browser.m_pViewArea->m_LastPos = p;
        for (int k = 0; k < frames; ++k)
            browser.calcView();
    }
    // The last pixmap calcView put on the label is converted to RGB32, so pixel() compares
    // directly with qRgb values.
    QImage frame() const { return browser.m_pViewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *viewport = browser.m_pViewArea->viewport();
        // The position is in viewport coordinates and the global one is mapped from it; sendEvent
        // delivers the event synchronously, so the press, move and release handlers have all run
        // before the next line of the test.
        QMouseEvent event(type, QPointF(p), QPointF(viewport->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    HDRAlgorithmBrowser browser;
};

TEST_F(VariantsBrowser, ViewSizeFollowsTheScreenAndButtonsTheScreenWidth)
{
    // Every size below assumes the screen that main configured; the assertion stops the test if it
    // is different.
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    // 1728 x 864 is 90% of the screen's width, and half of that as height, which is 80% of 1080.
    EXPECT_EQ(QSize(browser.m_iViewWidth, browser.m_iViewHeight), QSize(1728, 864));
    EXPECT_EQ(browser.m_pViewArea->size(), QSize(1728, 864));

    const struct {
        int sw, sh;
        QSize view;
    } cases[] = {{1920, 1080, {1728, 864}}, {3840, 2160, {3456, 1728}},
                 // Too wide for its height: lowered until the view is less high than the screen.
                 {1000, 430, {850, 425}}};
    for (const auto &c : cases)
        EXPECT_EQ(HDRAlgorithmBrowser::viewSizeForScreen(c.sw, c.sh), c.view) << c.sw << " x " << c.sh;

    // The current settings are saved so they can be restored; the screen is then set to width x
    // width*9/16 (1920 x 1080, 3840 x 2160), and a new browser is built because the button size is
    // checked just after construction.
    const int threads = MP_UI_GetThreadCount();
    const int sw = MP_UI_GetScreenWidth(), sh = MP_UI_GetScreenHeight();
    for (const auto &[width, button] : {std::pair{1920, QSize(106, 34)}, std::pair{3840, QSize(156, 42)}}) {
        MP_SettingsSetWorkersAndScreen(threads, width, width * 9 / 16);
        HDRAlgorithmBrowser sized;
        EXPECT_EQ(sized.m_pCompressButton->size(), button) << width;
        EXPECT_EQ(sized.m_pExitButton->size(), button) << width;
    }
    // Restoring 1920 x 1080 keeps the later tests' expected sizes valid.
    MP_SettingsSetWorkersAndScreen(threads, sw, sh);
}

TEST_F(VariantsBrowser, GridFollowsCountAndOrientation)
{
    const auto landscape = solid(48, 32, Qt::red);
    const auto portrait = solid(32, 48, Qt::red);
    const struct {
        int count;
        bool wide;
        int columns, rows;
    } cases[] = {{13, true, 5, 3}, {175, true, 20, 9}, {175, false, 25, 7}, {0, true, 1, 1}, {512, false, 42, 13}};
    for (const auto &c : cases) {
        const auto &picture = c.wide ? landscape : portrait;
        // Cases run on the same browser in turn; every index below the count gets a picture, so no
        // placeholders are left over from the case before.
        for (int i = 0; i < c.count; ++i)
            browser.setVariantImage(picture.data(), i, c.wide ? 48 : 32, c.wide ? 32 : 48);
        browser.setVariantCount(c.count);
        browser.calcView();
        EXPECT_EQ(browser.m_iColumns, c.columns) << c.count << (c.wide ? " landscape" : " portrait");
        EXPECT_EQ(browser.m_iRows, c.rows) << c.count << (c.wide ? " landscape" : " portrait");
        // The horizontal margin is half a column as a fraction of the view: 5 columns give 0.1.
        EXPECT_FLOAT_EQ(browser.m_fMarginX, 0.5f / float(c.columns));
    }
}

TEST_F(VariantsBrowser, FrameIntervalFollowsTheMeasuredCost)
{
    const auto picture = solid(48, 32, Qt::red);
    load({&picture, &picture, &picture}, 48, 32);
    Platform::SetClockOverride(&steppingClock);
    const struct {
        double costMs;
        float interval;
        int timer;
    } cases[] = {{10.0, 16.66f, 16}, {30.0, 50.0f, 50}, {70.0, 100.0f, 100}};
    for (const auto &c : cases) {
        g_fStepNs = c.costMs * 1e6;
        // With the stepping clock installed, show measures exactly the case's cost and sets the
        // interval from it.
        browser.show();
        EXPECT_FLOAT_EQ(browser.m_fFrameInterval, c.interval) << c.costMs;
        ASSERT_NE(browser.m_pViewTimer, nullptr);
        EXPECT_EQ(browser.m_pViewTimer->interval(), c.timer) << c.costMs;
        EXPECT_TRUE(browser.m_pViewTimer->isActive());
        // Closing deletes the timer, so the next show creates a new one for the new cost.
        browser.close();
        EXPECT_EQ(browser.m_pViewTimer, nullptr);
    }
}

TEST_F(VariantsBrowser, FirstVariantGrowsInTheSameTimeAtEveryInterval)
{
    const auto picture = solid(48, 32, Qt::red);
    for (float interval : {16.66f, 33.33f, 50.0f, 66.66f, 100.0f}) {
        browser.setVariantImage(picture.data(), 0, 48, 32);
        browser.setVariantCount(1);
        // setVariantCount starts the first variant at 0.05 each time, so every interval begins
        // from the same scale.
        EXPECT_FLOAT_EQ(browser.m_fGrowScale[0], 0.05f);
        browser.m_fFrameInterval = interval;
        int frames = 0;
        // The 1000-frame cap ends the loop if the scale never reaches 1; the elapsed time would
        // then be far above the bound.
        while (browser.m_fGrowScale[0] < 1.0f && frames < 1000) {
            browser.calcView();
            ++frames;
        }
        const float elapsed = float(frames) * interval;
        EXPECT_GE(elapsed, 470.0f) << interval;
        // Growth should take about 470-475 ms whatever the interval; the bound allows one frame of
        // overshoot, e.g. 29 frames x 16.66 = 483 ms, or 5 x 100 = 500 ms.
        EXPECT_LE(elapsed, 475.0f + interval) << interval;
    }
}

TEST_F(VariantsBrowser, SingleVariantFillsTheViewAndZoomInGoesHalfWayToNativeSize)
{
    // Twice the view's width: the width limits.
    const auto picture = solid(3456, 1000, QColor(200, 40, 40));
    load({&picture}, 3456, 1000);
    browser.calcView();
    const QImage shown = frame();
    int red = 0;
    for (int x = 0; x < shown.width(); ++x)
        red += shown.pixel(x, shown.height() / 2) == qRgb(200, 40, 40);
    // The picture fills 95% of the view's width: 1728 x 0.95 = 1641.6, so about 1641 red pixels
    // lie along the middle row.
    EXPECT_NEAR(red, int(1728 * 0.95), 1);
    // The picture is shown at 0.5 x 0.95 = 0.475 of its native size, so the largest zoom, 1 /
    // 0.475 ≈ 2.105, brings it to native size.
    EXPECT_NEAR(browser.m_fMaxZoom, 1.0f / 0.5f / 0.95f, 1e-4f);
    browser.shortcutZoomIn();
    // The first step goes halfway from 1 to the largest zoom: 1 + 1.105 x 0.5 ≈ 1.553.
    EXPECT_NEAR(browser.m_fZoom, 1.0f + (browser.m_fMaxZoom - 1.0f) * 0.5f, 1e-5f);
    browser.shortcutZoomIn();
    browser.shortcutZoomIn();
    // Three steps in reach the largest zoom exactly, and three steps out return to 1.
    EXPECT_FLOAT_EQ(browser.m_fZoom, browser.m_fMaxZoom);
    browser.shortcutZoomOut();
    browser.shortcutZoomOut();
    browser.shortcutZoomOut();
    EXPECT_FLOAT_EQ(browser.m_fZoom, 1.0f);
}

TEST_F(VariantsBrowser, DeleteAndCompress)
{
    const auto a = solid(400, 300, Qt::red), b = solid(400, 300, Qt::blue);
    // One variant sits in the view's centre; of two in 2 x 1 cells, the second at (1296, 432).
    const QPoint second(1296, 432);

    load({&a}, 400, 300);
    // (864, 432) is the centre of the 1728 x 864 view; with two variants in 2 x 1 cells of 864
    // width, the second centre is 864 + 432 = 1296.
    hoverAt(QPoint(864, 432));
    ASSERT_EQ(browser.m_iHoveredVariant, 0);
    browser.shortcutDelete();
    // Delete is refused on the only visible variant, so its opacity stays 100.
    EXPECT_EQ(browser.m_fOpacity[0], 100.0f) << "the only shown variant stays";

    load({&a, &b}, 400, 300);
    browser.m_iCurrentVariant = 1;
    hoverAt(second);
    ASSERT_EQ(browser.m_iHoveredVariant, 1);
    browser.shortcutDelete();
    for (int k = 0; k < 120; ++k)
        browser.calcView();
    // After the fade frames a deleted variant rests at opacity 25, and compress becomes available.
    EXPECT_NEAR(browser.m_fOpacity[1], 25.0f, 0.01f);
    EXPECT_TRUE(browser.m_pCompressButton->isEnabled());
    browser.shortcutDelete();
    // Deleting again restores the variant at once, with no fade back.
    EXPECT_EQ(browser.m_fOpacity[1], 100.0f);
    browser.calcView();
    EXPECT_FALSE(browser.m_pCompressButton->isEnabled());
    browser.compressClicked();
    EXPECT_EQ(browser.m_fOpacity[1], 100.0f) << "compress does nothing while disabled";

    // Compressing the current variant makes the first shown one current; the grid shrinks.
    browser.shortcutDelete();
    browser.calcView();
    // Compressing removes the deleted current variant, so current moves to the first shown one;
    // the 80 frames let the grid shrink to one column.
    browser.compressClicked();
    EXPECT_EQ(browser.m_iCurrentVariant, 0);
    for (int k = 0; k < 80; ++k)
        browser.calcView();
    EXPECT_EQ(browser.countVisibleVariants(), 1);
    EXPECT_EQ(browser.m_iColumns, 1);
    EXPECT_FALSE(browser.m_pCompressButton->isEnabled());

    browser.resetClicked();
    // Reset brings compressed variants back into view.
    EXPECT_EQ(browser.countVisibleVariants(), 2);
}

TEST_F(VariantsBrowser, ClickMakesCurrentButAFivePixelMoveIsADrag)
{
    const auto a = solid(400, 300, Qt::red), b = solid(400, 300, Qt::blue);
    load({&a, &b}, 400, 300);
    browser.m_iCurrentVariant = 0;
    const QPoint second(1296, 432);
    const struct {
        int dx;
        int current;
    } cases[] = {{5, 0}, {4, 1}};
    for (const auto &c : cases) {
        // Current is reset for each case, so a click in an earlier case cannot satisfy a later
        // one.
        browser.m_iCurrentVariant = 0;
        mouse(QEvent::MouseMove, second, Qt::NoButton, Qt::NoButton);
        browser.calcView();
        ASSERT_EQ(browser.m_iHoveredVariant, 1);
        mouse(QEvent::MouseButtonPress, second, Qt::LeftButton, Qt::LeftButton);
        const QPoint end = second + QPoint(c.dx, 0);
        mouse(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(browser.m_iCurrentVariant, c.current) << "moved by " << c.dx;
        // Release must end the left drag whether or not it was a click.
        EXPECT_FALSE(browser.m_pViewArea->m_bLeftDrag);
    }
    // The drag moved the centre target with the mouse, within the margins.
    EXPECT_GT(browser.m_fCenterX, 0.5f);
    browser.cursorDrag(100000, 0);
    // A drag far out of range clamps the centre target to the margin, 0.5 / 2 = 0.25 for two
    // columns.
    EXPECT_FLOAT_EQ(browser.m_fCenterX, browser.m_fMarginX);
}

TEST_F(VariantsBrowser, ChoiceCloseAndInvalidation)
{
    const auto a = solid(400, 300, Qt::red), b = solid(400, 300, Qt::blue);
    const struct {
        const char *name;
        std::function<void()> act;
        int selection;
    } cases[] = {
        {"double click on empty space, then close",
         [&] {
             hoverAt(QPoint(5, 5));
             // A double click at (5, 5) hits no variant, so the browser stays open and exitClicked
             // leaves the selection at -1.
             browser.doubleClick();
             EXPECT_TRUE(browser.isVisible());
             browser.exitClicked();
         },
         -1},
        {"double click on the second variant",
         [&] {
             hoverAt(QPoint(1296, 432));
             browser.doubleClick();
         },
         1},
        {"invalidated while open", [&] { browser.invalidateSelection(); }, -2},
    };
    for (const auto &c : cases) {
        // Closing drops the pictures, so each case loads them again.
        load({&a, &b}, 400, 300);
        // exec hands the dialog to this handler, so each case's act runs while the browser is
        // open.
        GUI::SetModalHandler([&](QDialog &) { c.act(); });
        browser.exec();
        EXPECT_FALSE(browser.isVisible()) << c.name;
        EXPECT_EQ(browser.m_iSelection, c.selection) << c.name;
        // Closing drops the borrowed pictures.
        EXPECT_EQ(browser.variantImage(0), nullptr) << c.name;
    }
}

TEST_F(VariantsBrowser, OutOfRangeIndexAndNullPictureAreIgnored)
{
    const auto a = solid(8, 8, Qt::red), b = solid(8, 8, Qt::blue);
    // Slot 3 keeps the first picture: the null picture and the indices MP_MAX_VARIANTS and -1 that
    // follow are all ignored.
    browser.setVariantImage(a.data(), 3, 8, 8);
    browser.setVariantImage(nullptr, 3, 8, 8);
    browser.setVariantImage(b.data(), MP_MAX_VARIANTS, 8, 8);
    browser.setVariantImage(b.data(), -1, 8, 8);
    EXPECT_EQ(browser.variantImage(3), a.data());
    EXPECT_EQ(browser.variantImage(MP_MAX_VARIANTS), nullptr);
    browser.setVariantCount(MP_MAX_VARIANTS + 40);
    EXPECT_EQ(browser.variantCount(), MP_MAX_VARIANTS);
    // Variants without a picture are placeholders: drawn, never hovered.
    browser.setVariantCount(4);
    // Only slot 3 holds a picture; the probe at (216, 432), an eighth of the way across, is
    // expected to find no hoverable variant.
    hoverAt(QPoint(browser.m_iViewWidth / 8, browser.m_iViewHeight / 2));
    EXPECT_EQ(browser.m_iHoveredVariant, -1);
}

TEST_F(VariantsBrowser, RightButtonComparesWithTheCurrentVariant)
{
    const auto a = solid(400, 300, QColor(200, 40, 40)), b = solid(400, 300, QColor(40, 40, 200));
    load({&a, &b}, 400, 300, {QStringLiteral("Warm"), QStringLiteral("Cool")});
    browser.m_iCurrentVariant = 0;
    const QPoint second(1296, 432);
    // The caption box of the second variant: centred on its cell, around its picture's top.
    const QRect captionBox(1296 - 300, 432 - 135 - 40, 600, 80);
    auto greenPixels = [&](const QImage &shown) {
        int count = 0;
        for (int y = captionBox.top(); y <= captionBox.bottom(); ++y)
            for (int x = captionBox.left(); x <= captionBox.right(); ++x)
                count += shown.pixel(x, y) == qRgb(128, 255, 128);
        return count;
    };
    const struct {
        bool right;
        QRgb centre;
        bool green;
    } cases[] = {{true, qRgb(200, 40, 40), true}, {false, qRgb(40, 40, 200), false}};
    for (const auto &c : cases) {
        hoverAt(second);
        // Setting the flag directly puts the browser in compare mode without going through the
        // click handling.
        browser.m_pViewArea->m_bRightButton = c.right;
        browser.calcView();
        const QImage shown = frame();
        // The sample point, 60 px below the cell's centre, lies inside the picture and below the
        // caption box; in compare mode it shows the current variant's warm colour.
        EXPECT_EQ(shown.pixel(second + QPoint(0, 60)), c.centre) << c.right;
        EXPECT_EQ(greenPixels(shown) > 0, c.green) << c.right;
    }
}

} // namespace
