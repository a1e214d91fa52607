// The frame timeline: its geometry on a 1920 x 1080 screen, the stages, the stored position, mouse
// seeking and the thumbnails, with the dock and the real ffmpeg.

#include "engine/core/MP_Settings.h"
#include "gui/PushButtons.h"
#include "gui/ValueHelpers.h"
#include "tests/video/VideoFixture.h"
#include "video/CBin.h"
#include "video/CTimelineLabel.h"
#include "video/CVideoDockWidget.h"

#include <QtCore/QSettings>
#include <QtGui/QResizeEvent>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using videotest::Media;
using TL = CTimelineLabel;

namespace {

// Resizes at once: a hidden widget would get its resize event only when shown.
void ResizeNow(QWidget *widget, int width)
{
    // The old size is kept so the event carries both sizes, as one from the window system would.
    const QSize old = widget->size();
    widget->resize(width, widget->height());
    QResizeEvent event(widget->size(), old);
    QApplication::sendEvent(widget, &event);
}

struct TimelineFixture : testing::Test {
    // Members are built in declaration order: the shell first, then mh using it, then the dock
    // using mh, then line read from the dock.
    std::unique_ptr<IShellServices> shell = std::make_unique<IShellServices>();
    CMovieHandling *mh = new CMovieHandling(shell.get());
    CVideoDockWidget *dock = new CVideoDockWidget("V", shell.get(), mh);
    TL *line = dock->m_pTimeline;
    // Holds the settings files the LoadState cases write.
    QTemporaryDir dir;
};

} // namespace

TEST(TimelineGeometry, FullHdScreenGivesTheFilmSizes)
{
    const QSize screen(1920, 1080);
    const int h = TL::TimelineHeight(screen);
    // For 1920 x 1080 the strip is 77 rows high, the band 53 and its top 12, which is (77 − 53) /
    // 2; the 16:9 thumbnail is 94 wide.
    EXPECT_EQ(h, 77);
    EXPECT_EQ(TL::ThumbnailHeight(h), 53);
    EXPECT_EQ(TL::BandTop(h), 12);
    EXPECT_EQ(TL::ThumbnailWidth(53, QSize(1920, 1080)), 94);
    // Every slot takes 98 pixels here.
    EXPECT_EQ(TL::HighestStageFitting(94, 1000), 2); // 9 x 98 fits, 17 x 98 does not
    EXPECT_EQ(TL::HighestStageFitting(94, 882), 1);  // strictly less
    EXPECT_EQ(TL::HighestStageFitting(94, 100), 0);  // stage 0 even when nothing fits
    EXPECT_EQ(TL::HighestStageFitting(94, 100000), 5);
    // Too low a strip has no thumbnail band.
    EXPECT_EQ(TL::ThumbnailHeight(24), 0);
    EXPECT_EQ(TL::ThumbnailHeight(25), 1);
}

TEST(TimelineGeometry, SlotTimesAreTheCentresOfAScreenWideStrip)
{
    const int length = 100000;
    // Slot 0's centre lies at 47 of 1920 pixels, 2.448 % of 100000 ms; slot 64's centre lies at
    // 1873, giving 97552.
    EXPECT_EQ(TL::SlotTimeMs(length, 94, 1920, 0), 2448);  // 2.45 %
    EXPECT_EQ(TL::SlotTimeMs(length, 94, 1920, 32), 50000);
    EXPECT_EQ(TL::SlotTimeMs(length, 94, 1920, 64), 97552); // 97.55 %
    // Slots spread from 0 to W - w.
    EXPECT_EQ(TL::SlotLeft(1000, 94, 0.0f), 0);
    EXPECT_EQ(TL::SlotLeft(1000, 94, 1.0f), 906);
    EXPECT_EQ(TL::SlotLeft(1000, 94, 0.5f), 453);
}

TEST(TimelineGeometry, StagesHoldThreeToSixtyFiveNestedSlots)
{
    const int expected[TL::kStages] = {3, 5, 9, 17, 33, 65};
    // Stage k holds 2^(k+1) + 1 slots. Every slot of stage k − 1 must also be in stage k, so
    // adding a stage only adds slots.
    for (int k = 0; k < TL::kStages; ++k) {
        int n = 0;
        for (int i = 0; i < TL::kSlots; ++i) {
            n += TL::SlotInStage(k, i);
            if (k > 0 && TL::SlotInStage(k - 1, i)) {
                EXPECT_TRUE(TL::SlotInStage(k, i)) << k << " " << i;
            }
        }
        EXPECT_EQ(n, expected[k]);
        EXPECT_EQ(TL::SlotCount(k), expected[k]);
    }
    // A stage outside 0 to 5 or a slot past the last gives false.
    EXPECT_FALSE(TL::SlotInStage(6, 0));
    EXPECT_FALSE(TL::SlotInStage(-1, 0));
    EXPECT_FALSE(TL::SlotInStage(0, 65));
}

TEST_F(TimelineFixture, StagesOutsideTheSixAreIgnored)
{
    // Out-of-range stages change neither the stage nor the rebuild flag; stage 5 sets both.
    line->SetImageActiveState(6);
    line->SetImageActiveState(-1);
    EXPECT_EQ(line->m_iActiveStage, 0);
    EXPECT_FALSE(line->m_bRebuild);
    line->SetImageActiveState(5);
    EXPECT_EQ(line->m_iActiveStage, 5);
    EXPECT_TRUE(line->m_bRebuild);
}

TEST_F(TimelineFixture, StoredPositionIsCheckedBeforeUse)
{
    // NaN and minus infinity become 0, an oversized value is clamped to 1, and 0.25 is kept as is.
    const std::pair<float, float> cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                             {1e30f, 1.0f},
                                             {-std::numeric_limits<float>::infinity(), 0.0f},
                                             {0.25f, 0.25f}};
    for (const auto &[stored, expected] : cases) {
        QSettings settings(dir.filePath("t.ini"), QSettings::IniFormat);
        settings.setValue("Timeline/m_fXPosRel", QVariant::fromValue<float>(stored));
        // Reset to 0.5 before each load, so the result shows the value LoadState wrote rather than
        // the old one.
        line->m_fXPosRel = 0.5f;
        line->LoadState(&settings);
        EXPECT_EQ(line->m_fXPosRel, expected) << stored;
    }
    QSettings text(dir.filePath("text.ini"), QSettings::IniFormat);
    // A text value that does not parse as a number also ends at 0.
    text.setValue("Timeline/m_fXPosRel", "nan");
    line->LoadState(&text);
    EXPECT_EQ(line->m_fXPosRel, 0.0f);
}

TEST_F(TimelineFixture, PressBeyondTheRightEdgeNeverReachesTheEnd)
{
    line->resize(200, line->height());
    QTest::mousePress(line, Qt::LeftButton, {}, QPoint(500, 5));
    // A press at x = 500 on a 200-pixel strip is clamped to the last column, 199/200, never 1.0.
    EXPECT_FLOAT_EQ(line->m_fXPosRel, 199.0f / 200.0f);
    QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(500, 5));
    // A right-button press leaves the marker where it is.
    QTest::mousePress(line, Qt::RightButton, {}, QPoint(20, 5));
    EXPECT_FLOAT_EQ(line->m_fXPosRel, 199.0f / 200.0f);
}

TEST_F(TimelineFixture, DraggingMovesTheMarkerEvenWhileBusyButPressesDoNot)
{
    line->resize(200, line->height());
    // A running process makes the ffmpeg runner busy; it is killed at the end so it does not
    // outlive the test.
    mh->m_pFFmpeg->m_pProcess->start("/bin/sleep", {"30"});
    ASSERT_TRUE(mh->m_pFFmpeg->m_pProcess->waitForStarted());
    QTest::mousePress(line, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_EQ(line->m_fXPosRel, 0.0f);
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 5), line->mapToGlobal(QPointF(50, 5)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &move);
    // Dragging still moves the marker while the runner is busy: 50 of 200 pixels gives 0.25,
    // whereas a press and SetPosRel are ignored.
    EXPECT_FLOAT_EQ(line->m_fXPosRel, 0.25f);
    line->SetPosRel(0.75f);
    EXPECT_FLOAT_EQ(line->m_fXPosRel, 0.25f);
    mh->m_pFFmpeg->m_pProcess->kill();
    mh->m_pFFmpeg->m_pProcess->waitForFinished();
}

TEST_F(TimelineFixture, ThumbnailsArriveForTheStageAndResizeFillsTheRestWithThePlaceholder)
{
    dock->m_SrcDesc.m_strPath = Media::Get().Plain();
    line->resize(1000, line->height());
    dock->Update();
    // After the first Update, a forced rebuild must be finished by the second one, with the flag
    // cleared.
    line->m_bRebuild = true;
    dock->Update();
    ASSERT_FALSE(line->m_bRebuild);
    const int band = TL::ThumbnailHeight(line->height());
    // "& ~1" clears the lowest bit, so the thumbnail width is even.
    EXPECT_EQ(line->m_ThumbSize, QSize(TL::ThumbnailWidth(band, QSize(320, 240)) & ~1, band));
    for (int i : {0, 32, 64}) {
        ASSERT_FALSE(line->m_aThumbnails[i].isNull()) << i;
        EXPECT_EQ(line->m_aThumbnails[i].size(), line->m_ThumbSize);
        EXPECT_NE(line->m_aThumbnails[i], line->m_Placeholder) << i;
    }
    // Stage 0 fills slots 0, 32 and 64 with frames; slot 16 belongs to stage 1 and stays empty.
    EXPECT_TRUE(line->m_aThumbnails[16].isNull());

    // The expand button adds the next stage, extracted at once.
    ASSERT_GT(line->CalcHighestActiveStage(line->width()), 1);
    EXPECT_TRUE(dock->m_pExpandButton->isEnabled());
    // Expanding moves to stage 1, and slots 16 and 48 are extracted at once.
    ASSERT_TRUE(QMetaObject::invokeMethod(dock, "OnExpandTimeline"));
    EXPECT_EQ(line->m_iActiveStage, 1);
    for (int i : {16, 48}) {
        ASSERT_FALSE(line->m_aThumbnails[i].isNull()) << i;
        EXPECT_NE(line->m_aThumbnails[i], line->m_Placeholder) << i;
    }

    // A resize extracts nothing: the new stage's slots take the placeholder and stay so.
    line->SetImageActiveState(2);
    ResizeNow(line, 900);
    EXPECT_FALSE(line->m_bRebuild);
    // Stage 2's new slots get the placeholder, slot 4 of stage 3 stays empty, and no job is left
    // open.
    for (int i : {8, 24, 40, 56})
        EXPECT_EQ(line->m_aThumbnails[i], line->m_Placeholder) << i;
    EXPECT_TRUE(line->m_aThumbnails[4].isNull());
    EXPECT_FALSE(mh->m_bJobOpen);

    // The strip: film colour on the outer lines, the darkened preview background in the band gaps.
    const QImage strip = line->pixmap().toImage();
    EXPECT_EQ(strip.pixelColor(5, 0), QColor(0x0E, 0x0E, 0x0E));
    // darker(143) divides the brightness by 1.43.
    const QColor background = QColor(QRgb(unsigned(MP_UI_GetBackgroundColor()))).darker(143);
    // Two pixels right of the first slot's right edge, in the band's middle row, lies a gap that
    // shows the background.
    const int gapX = TL::SlotLeft(900, line->m_ThumbSize.width(), 0.0f) + line->m_ThumbSize.width() + 2;
    EXPECT_EQ(strip.pixelColor(gapX, TL::BandTop(line->height()) + band / 2).rgb(), background.rgb());
}

TEST_F(TimelineFixture, BusyRunnerKeepsTheRebuildPending)
{
    dock->m_SrcDesc.m_strPath = Media::Get().Plain();
    dock->m_VideoSize = QSize(320, 240);
    mh->m_pFFmpeg->m_pProcess->start("/bin/sleep", {"30"});
    ASSERT_TRUE(mh->m_pFFmpeg->m_pProcess->waitForStarted());
    ResizeNow(line, 700);
    // A resize while the runner is busy leaves the rebuild pending instead of extracting.
    EXPECT_TRUE(line->m_bRebuild);
    line->m_bRebuild = false;
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::red);
    line->setPalette(palette);
    // A palette change also flags a rebuild.
    EXPECT_TRUE(line->m_bRebuild);
    EXPECT_FALSE(mh->m_bJobOpen);
    mh->m_pFFmpeg->m_pProcess->kill();
    mh->m_pFFmpeg->m_pProcess->waitForFinished();
}

TEST_F(TimelineFixture, TimeTextChangesSidesWithHysteresis)
{
    line->grab(); // lets the dock's layout settle the width first
    const int w = line->width();
    QPixmap strip(w, line->height());
    strip.fill(Qt::black);
    line->setPixmap(strip);
    line->m_iDurationMs = 2000;
    const QFontMetrics metrics(line->font());
    // Width of a typical time text; o and t below are the font's point size and twice it, rounded.
    const int tw = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, "00:00:01.000").width();
    const float points = float(line->font().pointSizeF());
    const int o = Helper::Round(points), t = Helper::Round(2.0f * points);
    ASSERT_LT(tw + o + t, w / 2) << "font too wide for the test";

    const auto paintAt = [&](int xm) {
        // Setting the relative position to xm / w puts the marker at column xm; grab paints and
        // updates m_bFlipTimestamp.
        line->m_fXPosRel = float(xm) / float(w);
        line->grab();
        return line->m_bFlipTimestamp;
    };
    // With w = 400, tw = 80, o = 9 and t = 18, the text flips at column 294 and flips back at
    // column 106 or below. Between those columns it keeps its side, which is the hysteresis.
    const int flipAt = w - tw - o - t + 1; // first marker column with xm + t > W - tw - o
    EXPECT_FALSE(paintAt(flipAt - 1));
    EXPECT_TRUE(paintAt(flipAt));
    EXPECT_TRUE(paintAt(w / 2)); // stays on the left in the middle
    const int backAt = tw + o + t - 1; // last column with xm - t < tw + o
    EXPECT_TRUE(paintAt(backAt + 1));
    EXPECT_FALSE(paintAt(backAt));
}
