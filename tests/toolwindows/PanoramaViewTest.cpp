// The panorama viewer: its motion per frame with a measured interval, the skipped frames, the view
// it shows, the mouse, the timer's life and the two switches kept in "panorama.ini".
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "platform/Platform.h"
#include "platform/WholeFile.h"
#include "tests/dialogs/DialogsTestSupport.h"
#include "tools/HDRPanoramaView.h"
#include "tools/panorama/PanoramaView.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Every reading of the clock moves it on by a fixed cost, so each measured frame costs exactly that.
double g_fNow = 0.0;
// Readings are in nanoseconds. Each read adds the step before it returns, so any two reads in a
// row differ by exactly g_fStepNs.
double g_fStepNs = 0.0;
// The fixture installs this through Platform::SetClockOverride. The time lives in globals because
// the override is given a plain function.
double steppingClock()
{
    g_fNow += g_fStepNs;
    return g_fNow;
}

// A measured first frame of (30 - 1) / 1.5 ms gives the frame interval of 30 ms the motion is
// written for.
constexpr double kThirtyMsFrameNs = 29.0 / 1.5 * 1.0e6;

// A shell with an optional current picture (one colour) and a user folder of the test's own.
class PanoramaShell : public CTestShell {
public:
    // Each call is counted, so a test can tell whether a frame fetched the picture. With no
    // picture the method reports 0 x 0 and a null pointer.
    uint16_t *getCurrentImage(int *width, int *height) const override
    {
        ++m_iImageCalls;
        const bool present = !m_Pixels.empty();
        *width = present ? m_iWidth : 0;
        *height = present ? m_iHeight : 0;
        return present ? const_cast<uint16_t *>(m_Pixels.data()) : nullptr;
    }
    // Every pixel gets the same colour, as three 16-bit channels in r, g, b order.
    void setPicture(int width, int height, uint16_t r, uint16_t g, uint16_t b)
    {
        m_iWidth = width;
        m_iHeight = height;
        // The size is multiplied in std::size_t, so large pictures do not overflow int.
        m_Pixels.resize(std::size_t(width) * std::size_t(height) * 3);
        for (std::size_t i = 0; i < m_Pixels.size(); i += 3) {
            m_Pixels[i] = r;
            m_Pixels[i + 1] = g;
            m_Pixels[i + 2] = b;
        }
    }
    // After this the next getCurrentImage reports no picture.
    void dropPicture() { m_Pixels.clear(); }

    // The counter is mutable so that the const getCurrentImage can count.
    mutable int m_iImageCalls = 0;
    int m_iWidth = 0, m_iHeight = 0;
    std::vector<uint16_t> m_Pixels;
};

class PanoramaViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user folder is set before the viewer exists, so every panorama.ini it reads or
        // writes lands in the temporary folder.
        shell.m_strUserFolder = home.path() + QLatin1Char('/');
        // The override goes in before the viewer is built, so every clock reading the viewer takes
        // steps by g_fStepNs.
        Platform::SetClockOverride(&steppingClock);
        // Each test starts at the cost that yields a 30 ms interval, unless it changes the step.
        g_fStepNs = kThirtyMsFrameNs;
        viewer = new HDRPanoramaView();
    }
    void TearDown() override
    {
        delete viewer;
        // Removing the override after the viewer is deleted gives later tests the real clock
        // again.
        Platform::SetClockOverride(nullptr);
    }
    // calcView is called directly, so a test runs an exact number of frames without waiting on the
    // timer.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            viewer->calcView();
    }
    QString iniPath() const { return shell.m_strUserFolder + QStringLiteral("panorama.ini"); }
    void sendMouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // Mouse events go to the scroll area's viewport, since that widget receives them.
        QWidget *viewport = viewer->m_pViewArea->viewport();
        QMouseEvent event(type, QPointF(p), QPointF(viewport->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    void sendWheel(int delta, Qt::MouseButtons buttons)
    {
        QWidget *viewport = viewer->m_pViewArea->viewport();
        // The angle delta is vertical; 120 is one wheel notch in Qt's units.
        QWheelEvent event(QPointF(10, 10), QPointF(viewport->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, delta),
                          buttons, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }

    QTemporaryDir home;
    PanoramaShell shell;
    HDRPanoramaView *viewer = nullptr;
};

} // namespace

// The measured first frame sets the interval to 30 ms, and the values below hold for that
// interval. Pitch is clamped to ±π/2 and its drift is then zeroed. One wheel notch of 120 moves
// the target zoom by 0.48 either way, and the target stays within 0.5..5. The zoom itself does not
// change without a frame. A drag of (150, 75) gives drifts of 0.01 and −0.01 at zoom 1 and half
// that at zoom 4, and each inverted axis flips its sign.
TEST_F(PanoramaViewFixture, MotionPerFrameAtAMeasuredThirtyMilliseconds)
{
    viewer->show();
    ASSERT_NEAR(viewer->m_fFrameInterval, 30.0f, 1e-4f);

    // NaN marks a value the case leaves unchecked; the expect lambda skips it.
    const float kUnchecked = NAN;
    const struct {
        const char *name;
        std::function<void(HDRPanoramaView &)> setup;
        int frames;
        float yaw, pitch, yawDrift, pitchDrift, zoom, target;
    } cases[] = {
        {"ten frames after a reset", [](HDRPanoramaView &) {}, 10, -1.545924f, 0.0f, 0.0017962f, 0.0f, 1.104604f, 1.0f},
        {"pitch driven past the top",
         [](HDRPanoramaView &v) {
             v.m_fPitch = 1.5f;
             v.m_fPitchDrift = 0.3f;
         },
         1, kUnchecked, 1.5707963f, kUnchecked, 0.0f, kUnchecked, kUnchecked},
        {"pitch driven past the bottom",
         [](HDRPanoramaView &v) {
             v.m_fPitch = -1.5f;
             v.m_fPitchDrift = -0.3f;
         },
         1, kUnchecked, -1.5707963f, kUnchecked, 0.0f, kUnchecked, kUnchecked},
        {"first automatic frame",
         [](HDRPanoramaView &v) {
             v.m_iAutoCounter = 0;
             v.m_pAutoButton->click();
         },
         1, 2.429487f, 0.120485f, 0.0f, 0.0f, kUnchecked, 1.0f},
        // Wheel and drag at zoom 1 (and 4); each also ends automatic mode.
        {"wheel up", [](HDRPanoramaView &v) { v.wheelZoom(120); }, 0, kUnchecked, kUnchecked, kUnchecked,
         kUnchecked, 1.0f, 1.48f},
        {"wheel down", [](HDRPanoramaView &v) { v.wheelZoom(-120); }, 0, kUnchecked, kUnchecked, kUnchecked,
         kUnchecked, 1.0f, 0.52f},
        {"wheel far up", [](HDRPanoramaView &v) { v.wheelZoom(5000); }, 0, kUnchecked, kUnchecked, kUnchecked,
         kUnchecked, 1.0f, 5.0f},
        {"wheel far down", [](HDRPanoramaView &v) { v.wheelZoom(-5000); }, 0, kUnchecked, kUnchecked, kUnchecked,
         kUnchecked, 1.0f, 0.5f},
        {"drag", [](HDRPanoramaView &v) { v.cursorDrag(150, 75); }, 0, kUnchecked, kUnchecked, 0.01f, -0.01f, 1.0f,
         kUnchecked},
        {"drag inverted both ways",
         [](HDRPanoramaView &v) {
             v.m_pMouseVertikalInvertButton->click();
             v.m_pMouseHorizontalInvertButton->click();
             v.cursorDrag(150, 75);
         },
         0, kUnchecked, kUnchecked, -0.01f, 0.01f, 1.0f, kUnchecked},
        {"drag zoomed in",
         [](HDRPanoramaView &v) {
             v.m_fZoom = 4.0f;
             v.cursorDrag(150, 75);
         },
         0, kUnchecked, kUnchecked, 0.005f, -0.005f, 4.0f, kUnchecked},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        viewer->resetClicked();
        // Both the buttons and the flags are cleared, because the inverted case clicks both
        // buttons and later cases must start uninverted.
        viewer->m_pMouseVertikalInvertButton->setChecked(false);
        viewer->m_pMouseHorizontalInvertButton->setChecked(false);
        viewer->m_bInvertVertikal = viewer->m_bInvertHorizontal = false;
        // Only the wheel and drag cases run no frames. They switch automatic mode on first, so
        // each can show that it switches it off, and they pin zoom to 1 so results are read at a
        // known zoom.
        const bool wheelOrDrag = c.frames == 0;
        if (wheelOrDrag) {
            viewer->m_pAutoButton->click();
            ASSERT_TRUE(viewer->m_bAutomatic);
            viewer->m_fZoom = 1.0f;
        }
        c.setup(*viewer);
        frames(c.frames);
        const auto expect = [](float actual, float expected, const char *what) {
            if (!std::isnan(expected))
                EXPECT_NEAR(actual, expected, 1e-5f) << what;
        };
        expect(viewer->m_fYaw, c.yaw, "yaw");
        expect(viewer->m_fPitch, c.pitch, "pitch");
        expect(viewer->m_fYawDrift, c.yawDrift, "yaw drift");
        expect(viewer->m_fPitchDrift, c.pitchDrift, "pitch drift");
        expect(viewer->m_fZoom, c.zoom, "zoom");
        expect(viewer->m_fTargetZoom, c.target, "target zoom");
        if (wheelOrDrag) {
            EXPECT_FALSE(viewer->m_bAutomatic);
            EXPECT_FALSE(viewer->m_pAutoButton->isChecked());
        }
    }
    EXPECT_EQ(viewer->m_iAutoCounter, 2);
}

// With intervals far above 30 ms, six frames after a reset must keep zoom between 1 and 1.3. The
// yaw drift must stay non-negative and must never grow from one frame to the next.
TEST_F(PanoramaViewFixture, SlowFramesNeitherOvershootTheZoomNorSpin)
{
    // A first frame measured at 0.5 s to 1.4 s (a slow machine, a sanitizer build).
    for (const float interval : {400.0f, 700.0f, 1300.0f, 2000.0f}) {
        SCOPED_TRACE(interval);
        viewer->resetClicked();
        // The interval is set directly instead of being measured.
        viewer->m_fFrameInterval = interval;
        float lastDrift = viewer->m_fYawDrift;
        for (int i = 0; i < 6; ++i) {
            viewer->calcView();
            EXPECT_GE(viewer->m_fZoom, 1.0f - 1e-6f) << "frame " << i;
            EXPECT_LE(viewer->m_fZoom, 1.3f + 1e-6f) << "frame " << i;
            EXPECT_GE(viewer->m_fYawDrift, 0.0f) << "frame " << i;
            EXPECT_LE(viewer->m_fYawDrift, lastDrift) << "frame " << i;
            lastDrift = viewer->m_fYawDrift;
        }
        EXPECT_TRUE(std::isfinite(viewer->m_fYaw));
    }
}

// The cases fit an interval of 1.5 × cost + 1 ms with a floor of 10 ms. A cost of 20 ms gives 31,
// 6 ms gives exactly 10, and 2 ms or 0 ms fall below the floor. The timer runs at the same
// interval in whole milliseconds.
TEST_F(PanoramaViewFixture, FrameIntervalFollowsTheFirstFrameButNeverBelowTenMilliseconds)
{
    const struct {
        double costMs;
        float interval;
        int timer;
    } cases[] = {{20.0, 31.0f, 31}, {6.0, 10.0f, 10}, {2.0, 10.0f, 10}, {0.0, 10.0f, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.costMs);
        g_fStepNs = c.costMs * 1e6;
        viewer->show();
        // The measured frame time equals one clock step, c.costMs.
        EXPECT_FLOAT_EQ(viewer->m_pViewLabel->m_fLastCalcTime, float(c.costMs));
        EXPECT_FLOAT_EQ(viewer->m_fFrameInterval, c.interval);
        ASSERT_NE(viewer->m_pTimer, nullptr);
        EXPECT_EQ(viewer->m_pTimer->interval(), c.timer);
        // Closing between cases makes the next show measure its first frame again with the new
        // step.
        viewer->m_pExitButton->click();
    }
}

TEST_F(PanoramaViewFixture, StillViewSkipsTheFrameAndAMissingPictureKeepsTheLastView)
{
    // Each 16-bit channel is shown as its high byte, here 0x40, 0x80 and 0xC0, so the whole view
    // comes out in one colour.
    shell.setPicture(256, 128, 0x4080, 0x8080, 0xC080);
    viewer->show();
    const QPixmap first = viewer->m_pViewLabel->pixmap();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(viewer->m_iViewWidth, viewer->m_iViewHeight));
    const QImage shown = first.toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0x40, 0x80, 0xC0));
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), qRgb(0x40, 0x80, 0xC0));

    // Nothing moves: no picture is asked for and the view stays as it is.
    viewer->m_fZoom = viewer->m_fTargetZoom = 1.0f;
    viewer->m_fYawDrift = viewer->m_fPitchDrift = 0.0f;
    viewer->m_bRedraw = false;
    // No frame could measure this time, so if the value is unchanged, no frame was timed.
    viewer->m_pViewLabel->m_fLastCalcTime = -5.0f;
    const int calls = shell.m_iImageCalls;
    const float yaw = viewer->m_fYaw;
    viewer->calcView();
    EXPECT_EQ(shell.m_iImageCalls, calls);
    EXPECT_EQ(viewer->m_pViewLabel->pixmap().cacheKey(), first.cacheKey());
    EXPECT_EQ(viewer->m_pViewLabel->m_fLastCalcTime, -5.0f);
    EXPECT_EQ(viewer->m_fYaw, yaw);

    // A drift below the threshold still counts as still; a redraw request does not.
    viewer->m_fYawDrift = 0.00009f;
    viewer->calcView();
    EXPECT_EQ(shell.m_iImageCalls, calls);
    viewer->m_bRedraw = true;
    viewer->calcView();
    // A redraw request fetches the picture once and is cleared afterwards.
    EXPECT_EQ(shell.m_iImageCalls, calls + 1);
    EXPECT_FALSE(viewer->m_bRedraw);
    const qint64 redrawn = viewer->m_pViewLabel->pixmap().cacheKey();
    EXPECT_NE(redrawn, first.cacheKey());

    // Without a picture the last view stays.
    shell.dropPicture();
    // The request is cleared even when there is no picture to draw.
    viewer->m_bRedraw = true;
    viewer->calcView();
    EXPECT_EQ(viewer->m_pViewLabel->pixmap().cacheKey(), redrawn);
    EXPECT_FALSE(viewer->m_bRedraw);
}

TEST_F(PanoramaViewFixture, ViewAndButtonsFollowTheScreen)
{
    // The expected sizes hold only for a 1920 x 1080 primary screen.
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    EXPECT_EQ(QSize(viewer->m_iViewWidth, viewer->m_iViewHeight), QSize(1728, 864));
    EXPECT_EQ(viewer->m_pViewArea->minimumSize(), QSize(1728, 864));
    EXPECT_EQ(viewer->m_pViewArea->maximumSize(), QSize(1728, 864));
    EXPECT_EQ(viewer->m_pViewLabel->minimumSize(), QSize(1728, 864));
    EXPECT_EQ(viewer->m_pViewLabel->maximumSize(), QSize(1728, 864));
    EXPECT_EQ(viewer->m_pViewArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(viewer->m_pViewArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(viewer->m_pViewArea->hasMouseTracking());
    EXPECT_EQ(viewer->m_pViewArea->widget(), viewer->m_pViewLabel);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Panorama Viewer"));

    const struct {
        int width, height;
        QSize view;
    } screens[] = {{1920, 1080, {1728, 864}}, {3840, 2160, {3456, 1728}}, {2560, 1440, {2304, 1152}},
                   // Too wide for its height: lowered once, both sides multiples of 32.
                   {1000, 430, {832, 416}}};
    // On the first three screens the view is 90% of the screen width and half as high, and each
    // side is a multiple of 32. The view 832 x 416 is 26 and 13 times 32.
    for (const auto &s : screens)
        EXPECT_EQ(HDRPanoramaView::viewSizeForScreen(s.width, s.height), s.view) << s.width << " x " << s.height;

    const struct {
        int screenWidth;
        QSize reset, invert, automatic, exit;
    } sizes[] = {{1920, {120, 34}, {34, 34}, {90, 34}, {90, 34}}, {3840, {150, 42}, {42, 42}, {120, 42}, {120, 42}}};
    // Each viewer is built while a CScreenWidth of the case's width is in scope, and its buttons
    // grow with that width.
    for (const auto &s : sizes) {
        SCOPED_TRACE(s.screenWidth);
        CScreenWidth screen(s.screenWidth);
        HDRPanoramaView sized;
        EXPECT_EQ(sized.m_pResetButton->size(), s.reset);
        EXPECT_EQ(sized.m_pMouseVertikalInvertButton->size(), s.invert);
        EXPECT_EQ(sized.m_pMouseHorizontalInvertButton->size(), s.invert);
        EXPECT_EQ(sized.m_pAutoButton->size(), s.automatic);
        EXPECT_EQ(sized.m_pExitButton->size(), s.exit);
    }
    const struct {
        QPushButton *button;
        const char *text, *icon, *tooltip;
        bool checkable;
    } buttons[] = {
        {viewer->m_pResetButton, "Panorama Reset", "", "tooltip Panoramaview reset", false},
        {viewer->m_pMouseVertikalInvertButton, "", "MouseInvertVertikal", "tooltip Panoramaview MouseVertikalInvert",
         true},
        {viewer->m_pMouseHorizontalInvertButton, "", "MouseInvertHorizontal",
         "tooltip Panoramaview MouseHorizontalInvert", true},
        {viewer->m_pAutoButton, "Panorama Automatic", "", "tooltip Panoramaview automatic", true},
        {viewer->m_pExitButton, "Panorama Exit", "", "tooltip Panoramaview verlassen", false},
    };
    // Every tooltip is wrapped in the same heading markup. Only the two invert buttons show an
    // icon instead of text, and only they and the automatic button are checkable.
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.tooltip);
        EXPECT_EQ(b.button->text(), QLatin1String(b.text));
        EXPECT_EQ(b.button->icon().name(), QLatin1String(b.icon));
        EXPECT_EQ(b.button->toolTip(), QStringLiteral("<H4><p>%1</p></H4><p></p>").arg(QLatin1String(b.tooltip)));
        EXPECT_EQ(b.button->isCheckable(), b.checkable);
        EXPECT_FALSE(b.button->isChecked());
    }
    EXPECT_FALSE(viewer->m_pExitButton->styleSheet().isEmpty());
}

// The drift follows the cursor's offset from the press point. (250 − 400, 225 − 300) = (−150, −75)
// gives 0.01 and −0.01, and (150, 0) gives −0.01 and 0. A wheel turn while the left button is held
// leaves the target zoom alone. After the release, moves no longer change the drift, and one notch
// raises the target by 0.48.
TEST_F(PanoramaViewFixture, DragTurnsFromThePressPointAndTheWheelZoomsUnlessTheButtonIsHeld)
{
    // Zoom 1 and zero drift give this drag the same scale as the drag cases above.
    viewer->m_fZoom = 1.0f;
    viewer->m_fYawDrift = viewer->m_fPitchDrift = 0.0f;
    // Hovering before any press turns nothing.
    sendMouse(QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(viewer->m_fYawDrift, 0.0f);

    sendMouse(QEvent::MouseButtonPress, QPoint(400, 300), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseMove, QPoint(250, 225), Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(viewer->m_fYawDrift, 0.01f, 1e-7f);
    EXPECT_NEAR(viewer->m_fPitchDrift, -0.01f, 1e-7f);
    // The drift follows the distance from the press, not the last step.
    sendMouse(QEvent::MouseMove, QPoint(550, 300), Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(viewer->m_fYawDrift, -0.01f, 1e-7f);
    EXPECT_NEAR(viewer->m_fPitchDrift, 0.0f, 1e-7f);

    const float target = viewer->m_fTargetZoom;
    sendWheel(120, Qt::LeftButton);
    EXPECT_EQ(viewer->m_fTargetZoom, target);
    sendMouse(QEvent::MouseButtonRelease, QPoint(550, 300), Qt::LeftButton, Qt::NoButton);
    // Released, the view coasts: moving the mouse no longer steers.
    sendMouse(QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::NoButton);
    EXPECT_NEAR(viewer->m_fYawDrift, -0.01f, 1e-7f);
    sendWheel(120, Qt::NoButton);
    EXPECT_NEAR(viewer->m_fTargetZoom, 1.48f, 1e-6f);
}

// The timer is a child of the viewer. The QPointer turning null shows that exit deleted it rather
// than only stopping it, and reject drops the timer the same way.
TEST_F(PanoramaViewFixture, ExitClosesAndDropsTheTimerAndEveryOpeningMakesANewOne)
{
    viewer->show();
    QPointer<QTimer> first = viewer->m_pTimer;
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->parent(), viewer);
    EXPECT_TRUE(first->isActive());
    viewer->m_pExitButton->click();
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(viewer->m_pTimer, nullptr);
    EXPECT_TRUE(first.isNull());

    // Each show builds a new, running timer.
    viewer->show();
    ASSERT_NE(viewer->m_pTimer, nullptr);
    EXPECT_TRUE(viewer->m_pTimer->isActive());
    viewer->reject();
    EXPECT_EQ(viewer->m_pTimer, nullptr);
}

// Clicking one invert button writes both keys to panorama.ini in the user folder, the other one as
// false. A viewer reads the switches when it is shown, not when it is built, and a missing key
// reads as false.
TEST_F(PanoramaViewFixture, SwitchesAreKeptInPanoramaIni)
{
    viewer->show();
    viewer->m_pMouseVertikalInvertButton->click();
    EXPECT_TRUE(viewer->m_bInvertVertikal);
    {
        const QSettings ini(iniPath(), QSettings::IniFormat);
        EXPECT_TRUE(ini.value(QStringLiteral("mousevertikalinvert")).toBool());
        EXPECT_TRUE(ini.contains(QStringLiteral("mousehorizontalinvert")));
        EXPECT_FALSE(ini.value(QStringLiteral("mousehorizontalinvert")).toBool());
    }
    viewer->m_pMouseHorizontalInvertButton->click();
    EXPECT_TRUE(viewer->m_bInvertHorizontal);
    viewer->reject();

    // A new viewer shows the stored switches once it is opened.
    HDRPanoramaView second;
    EXPECT_FALSE(second.m_pMouseVertikalInvertButton->isChecked());
    second.show();
    EXPECT_TRUE(second.m_pMouseVertikalInvertButton->isChecked());
    EXPECT_TRUE(second.m_pMouseHorizontalInvertButton->isChecked());
    second.reject();

    // Files written by hand, each in a folder of its own (QSettings caches a file by its path): one
    // key alone, and none of them.
    const struct {
        const char *folder, *text;
        bool vertikal, horizontal;
    } files[] = {{"one", "[General]\nmousehorizontalinvert=true\n", false, true},
                 {"none", "[General]\nsomething=1\n", false, false}};
    for (const auto &f : files) {
        SCOPED_TRACE(f.folder);
        // Moving the user folder before each show makes that show read the hand-written file.
        shell.m_strUserFolder = home.path() + QLatin1Char('/') + QLatin1String(f.folder) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(shell.m_strUserFolder));
        ASSERT_TRUE(Platform::WriteWholeFile(iniPath(), QByteArray(f.text)));
        second.show();
        EXPECT_EQ(second.m_bInvertVertikal, f.vertikal);
        EXPECT_EQ(second.m_bInvertHorizontal, f.horizontal);
        EXPECT_EQ(second.m_pMouseVertikalInvertButton->isChecked(), f.vertikal);
        EXPECT_EQ(second.m_pMouseHorizontalInvertButton->isChecked(), f.horizontal);
        second.reject();
    }
}
