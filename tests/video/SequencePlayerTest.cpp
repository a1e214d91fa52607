// The sequence player on a small series, driven tick by tick with a clock of the test's own.
#include "video/CSequencePlayer.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "platform/Platform.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The test-controlled clock value. tick adds 1e6 per millisecond, so the default 10 ms step adds
// 1e7.
double g_NowTicks = 0.0;
double testClock() { return g_NowTicks; }

// The shell returns whatever series makeSeries stored, and nullptr before that.
class CSeriesShell : public IShellServices {
public:
    CExposureSeries *getExposureSeries() const override { return m_pSeries; }
    CExposureSeries *m_pSeries = nullptr;
};

class SequencePlayer : public testing::Test {
protected:
    void SetUp() override
    {
        // The override is in place before any player exists, so every time the player reads comes
        // from g_NowTicks.
        Platform::SetClockOverride(&testClock);
        g_NowTicks = 1.0e9;
        COptions::instance()->m_bPreviewMode = false;
    }
    void TearDown() override
    {
        // The player is destroyed first, so it never outlives the series pointer or the clock
        // override removed after it.
        player.reset();
        shell.m_pSeries = nullptr;
        Platform::SetClockOverride(nullptr);
    }

    // n exposures of 32 x 24, exposure i uniformly at (i + 1) / (n + 1) of white with full weight.
    void makeSeries(int n)
    {
        series = std::make_unique<CExposureSeries>();
        series->m_iWidth = 32, series->m_iHeight = 24, series->m_iPreviewWidth = 16, series->m_iPreviewHeight = 12;
        for (int i = 0; i < n; ++i) {
            auto *e = new CExposure;
            e->m_strFileName = QStringLiteral("e%1.tif").arg(i);
            e->m_iWidth = 32, e->m_iHeight = 24, e->m_iPreviewWidth = 16, e->m_iPreviewHeight = 12;
            ASSERT_TRUE(e->Allocate());
            // For n = 2, exposure 0 is filled with 21845 and exposure 1 with 43690, so adjacent
            // exposures always differ.
            std::fill_n(e->m_pImage, 32 * 24 * 3, uint16_t(65535 * (i + 1) / (n + 1)));
            std::fill_n(e->m_pWeightMap, 32 * 24, uint16_t(65535));
            series->m_Exposures.push_back(e);
        }
        shell.m_pSeries = series.get();
    }
    void open()
    {
        player = std::make_unique<CSequencePlayer>();
        player->show();
        // processEvents lets the show take effect before the test drives ticks by hand.
        QApplication::processEvents();
    }
    // Advances the clock by ms and runs one tick.
    void tick(double ms = 10.0)
    {
        g_NowTicks += ms * 1.0e6;
        player->OnTimer();
    }
    QRgb centre() const
    {
        const QImage image = player->m_pImageLabel->pixmap().toImage();
        return image.pixel(image.width() / 2, image.height() / 2);
    }

    CSeriesShell shell;
    std::unique_ptr<CExposureSeries> series;
    std::unique_ptr<CSequencePlayer> player;
};

} // namespace

TEST_F(SequencePlayer, FrameStateOfTwoExposures)
{
    makeSeries(2);
    open();
    for (int v = 0; v <= 256; ++v) {
        // Positions step in 1/256, from 0 to 1. With two exposures, frames A and B stay 0 and 1,
        // and the fraction follows the position up to 254/256 and is 1 from 255/256 on.
        player->m_fPosition = float(v) / 256.0f;
        player->UpdateFrame();
        EXPECT_EQ(player->m_uFrameA, 0u) << v;
        EXPECT_EQ(player->m_uFrameB, 1u) << v;
        EXPECT_FLOAT_EQ(player->m_fFraction, v <= 254 ? float(v) / 256.0f : 1.0f) << v;
    }
    EXPECT_EQ(player->m_uPositionRange, 256u);
}

TEST_F(SequencePlayer, SpeedRangeFollowsTheSeriesLength)
{
    makeSeries(10);
    open();
    // With ten exposures the speed runs from 0.8 to 20, defaulting to 4.
    EXPECT_FLOAT_EQ(player->m_fSpeedMin, 0.8f);
    EXPECT_FLOAT_EQ(player->m_fSpeedMax, 20.0f);
    EXPECT_FLOAT_EQ(player->m_fSpeedDefault, 4.0f);
    EXPECT_FLOAT_EQ(player->m_fSpeed, 4.0f);  // 0 after construction: below 0.2
    player->m_fSpeed = 100.0f;
    // A speed above the range is clamped to the maximum, while one below it is reset to the
    // default, not the minimum.
    player->SetSpeedRange(10);
    EXPECT_FLOAT_EQ(player->m_fSpeed, 20.0f);
    player->m_fSpeed = 0.1f;
    player->SetSpeedRange(10);
    EXPECT_FLOAT_EQ(player->m_fSpeed, 4.0f);
    // Two exposures: the lower limits hold.
    player->SetSpeedRange(2);
    EXPECT_FLOAT_EQ(player->m_fSpeedMin, 0.2f);
    EXPECT_FLOAT_EQ(player->m_fSpeedMax, 5.0f);
    EXPECT_FLOAT_EQ(player->m_fSpeedDefault, 0.8f);
}

TEST_F(SequencePlayer, PlaybackStepsTurnsAndWraps)
{
    makeSeries(4);
    open();
    player->m_fSpeed = 2.0f;
    player->OnPlay();
    ASSERT_TRUE(player->m_bPlaying);
    // One second at speed 2 of 4 exposures moves by 2 / 4.
    player->m_fPosition = 0.25f;
    for (int i = 0; i < 100; ++i)
        tick();
    EXPECT_NEAR(player->m_fPosition, 0.75f, 1e-3);

    const struct {
        int mode;
        float start, direction, position, directionAfter;
    } cases[] = {
        {0, 0.999f, 1.0f, 1.0f, -1.0f}, {0, 0.001f, -1.0f, 0.0f, 1.0f}, {1, 0.999f, 1.0f, 0.0f, 1.0f},
        {2, 0.001f, -1.0f, 1.0f, -1.0f},
    };
    // One 50 ms tick at speed 2 moves 0.025, which crosses the end from 0.999 or 0.001. Mode 0
    // stops at the end and reverses, mode 1 wraps to 0 going forward, and mode 2 wraps to 1 going
    // backward.
    for (const auto &c : cases) {
        player->m_iMode = c.mode;
        player->m_fDirection = c.direction;
        player->m_fPosition = c.start;
        tick(50.0);
        EXPECT_FLOAT_EQ(player->m_fPosition, c.position) << c.mode;
        EXPECT_FLOAT_EQ(player->m_fDirection, c.directionAfter) << c.mode;
    }
}

TEST_F(SequencePlayer, ModesSetOrKeepTheDirection)
{
    makeSeries(3);
    open();
    player->m_fDirection = -1.0f;
    // Mode 0 keeps the current direction, mode 1 forces +1 and mode 2 forces -1. The out-of-range
    // 5 is treated as mode 2.
    player->OnModeChanged(0);
    EXPECT_EQ(player->m_fDirection, -1.0f);
    player->OnModeChanged(1);
    EXPECT_EQ(player->m_fDirection, 1.0f);
    EXPECT_EQ(player->m_iMode, 1);
    EXPECT_TRUE(player->m_pModeGroup->button(1)->isChecked());
    player->OnModeChanged(0);
    EXPECT_EQ(player->m_fDirection, 1.0f);
    player->OnModeChanged(2);
    EXPECT_EQ(player->m_fDirection, -1.0f);
    player->OnModeChanged(5);
    EXPECT_EQ(player->m_iMode, 2);
    EXPECT_EQ(player->m_fDirection, -1.0f);
}

TEST_F(SequencePlayer, DefaultButtonFollowsTheTolerance)
{
    makeSeries(10);
    open();
    QPushButton *def = player->m_pBottomControls->m_pDefaultButton;
    player->m_iMode = 1;
    // OnDefault also resets the mode to 0, and the button is disabled afterwards.
    player->OnDefault();
    EXPECT_FALSE(def->isEnabled());
    EXPECT_EQ(player->m_iMode, 0);
    const float range = player->m_fSpeedMax - player->m_fSpeedMin;
    // 0.5 % of the speed range counts as default, while 2 % does not.
    player->m_fSpeed = player->m_fSpeedDefault + 0.005f * range;
    player->UpdateControls();
    EXPECT_FALSE(def->isEnabled());
    player->m_fSpeed = player->m_fSpeedDefault + 0.02f * range;
    player->UpdateControls();
    EXPECT_TRUE(def->isEnabled());
    player->OnDefault();
    // The weight blend default is 0.75: 0.77 counts as changed, 0.755 does not.
    player->m_fWeightBlend = 0.77f;
    player->UpdateControls();
    EXPECT_TRUE(def->isEnabled());
    player->m_fDirection = -1.0f;  // the direction does not count
    player->m_fWeightBlend = 0.755f;
    player->UpdateControls();
    EXPECT_FALSE(def->isEnabled());
}

TEST_F(SequencePlayer, PictureEveryFiftyMillisecondsAndBlendOff)
{
    makeSeries(2);
    open();
    ASSERT_FALSE(player->m_pImageLabel->pixmap().isNull());
    qint64 key = player->m_pImageLabel->pixmap().cacheKey();
    int renders = 0;
    // A new pixmap shows up as a changed cacheKey. One second of 10 ms ticks yields 20 renders,
    // one per 50 ms.
    for (int i = 0; i < 100; ++i) {
        tick();
        const qint64 now = player->m_pImageLabel->pixmap().cacheKey();
        renders += now != key;
        key = now;
    }
    EXPECT_EQ(renders, 20);

    // Without image blend the picture is exposure A below 0.5 and exposure B from there on.
    const auto shownAt = [&](float position) {
        player->m_fPosition = position;
        player->UpdateFrame();
        player->m_pImageLabel->UpdateImage();
        return centre();
    };
    player->m_bImageBlend = false;
    const QRgb a = shownAt(0.0f), b = shownAt(1.0f);
    ASSERT_NE(a, b);
    // Positions are scaled by 255/256 because the fraction reaches 1 at 255/256. Without blend, a
    // fraction just under 0.5 shows A and one just over shows B.
    EXPECT_EQ(shownAt(0.49f * 255.0f / 256.0f), a);
    EXPECT_EQ(shownAt(0.51f * 255.0f / 256.0f), b);
    player->m_bImageBlend = true;
    const QRgb mixed = shownAt(0.5f * 255.0f / 256.0f);
    EXPECT_NE(mixed, a);
    EXPECT_NE(mixed, b);
}

TEST_F(SequencePlayer, OneExposureRunsTheTimerAndRendersNothing)
{
    makeSeries(1);
    open();
    // One exposure keeps the timer running but draws neither picture. Hiding the player stops the
    // timer.
    EXPECT_TRUE(player->m_Timer.isActive());
    for (int i = 0; i < 10; ++i)
        tick();
    EXPECT_TRUE(player->m_pImageLabel->pixmap().isNull());
    EXPECT_TRUE(player->m_pTimelineLabel->pixmap().isNull());
    player->hide();
    EXPECT_FALSE(player->m_Timer.isActive());
}

TEST_F(SequencePlayer, DragOnTheTimelineHoldsThePosition)
{
    makeSeries(3);
    open();
    CSequenceTimelineLabel *line = player->m_pTimelineLabel;
    const QRectF rect = line->DisplayRect();
    // The width check makes sure the 25 % point below lands inside the drawn timeline.
    ASSERT_GT(rect.width(), 10.0);
    EXPECT_FALSE(line->pixmap().isNull());
    player->m_fSpeed = 3.0f;
    player->OnPlay();
    tick();
    const QPointF at(rect.x() + 0.25 * rect.width(), rect.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, at, line->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // While the button is held, ticks leave the position at the pressed 25 % even though the
    // player is playing.
    QApplication::sendEvent(line, &press);
    for (int i = 0; i < 20; ++i)
        tick();
    EXPECT_NEAR(player->m_fPosition, 0.25f, 1e-3);
    QMouseEvent release(QEvent::MouseButtonRelease, at, line->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(line, &release);
    // After release, playback continues from the pressed point.
    tick(100.0);
    EXPECT_NEAR(player->m_fPosition, 0.25f + 0.1f, 1e-3);  // 0.001 / 3 x 3 x 100
}

TEST_F(SequencePlayer, ResetRestoresThePlaySettings)
{
    makeSeries(3);
    open();
    player->m_iMode = 2, player->m_bImageBlend = false, player->m_fWeightBlend = 0.1f, player->m_fPosition = 0.6f;
    player->m_bPlaying = true;
    // Reset returns mode 0, blend on, weight 0.75, position 0, speed 0 and stopped, and sets the
    // window title.
    player->Reset();
    EXPECT_EQ(player->m_iMode, 0);
    EXPECT_TRUE(player->m_bImageBlend);
    EXPECT_FLOAT_EQ(player->m_fWeightBlend, 0.75f);
    EXPECT_EQ(player->m_fPosition, 0.0f);
    EXPECT_EQ(player->m_fSpeed, 0.0f);
    EXPECT_FALSE(player->m_bPlaying);
    EXPECT_EQ(player->windowTitle(), QStringLiteral("Sequence Player"));
}
