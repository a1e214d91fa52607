/*
 * Tests of the colour module dialog over the shared fixture's 64 x 48 picture. Counting engine
 * runs shows that the result target and the mask target each remember their last computed record
 * and skip a repeat. Other tests check how a record is built from the layer list and how a pick
 * changes both the record and which controls are enabled. Some capture standard output to count
 * the dialog's log lines when one part of an update fails. The rest cover the display controls'
 * colours and signals, the limit on added layers and, in a separate fixture, a bare view's zoom
 * and position arithmetic.
 */
#include "tests/dormant/windows/ColorModuleFixture.h"

#include "dormant/colourmodule/ColorModuleTypes.h"
#include "gui/ButtonGroup.h"

#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <cmath>

using namespace ColorModule;
using cmtest::ColorModuleFixture;

namespace {

// Wraps the body in one gtest capture of standard output and returns the text, so tests can count
// the lines the dialog prints.
QString CaptureLog(const std::function<void()> &body)
{
    testing::internal::CaptureStdout();
    body();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}

} // namespace

using RoadTest = ColorModuleFixture;

// The first calculation runs the engine and the identical second one only logs the skip, so the
// count rises by one and the message appears once.
TEST_F(RoadTest, UnchangedLayersComputeOnceAndEveryChangeComputesAgain)
{
    Open();
    AddLayers(2, true);
    Layer(0)->m_Settings.SetSrcColor(QColor(200, 40, 40), QPointF(0.1, 0.1));
    // Read after the layers are set up, so runs caused by the setup itself are not counted.
    const int before = dialog->m_iEngineRuns;
    const QString log = CaptureLog([&] {
        dialog->OnUpdate(eCMU_CALC);
        dialog->OnUpdate(eCMU_CALC);
    });
    EXPECT_EQ(dialog->m_iEngineRuns, before + 1);
    EXPECT_EQ(log.count(QStringLiteral("CColorModule::CalcImage() -> Calculation skipped since data haven't changed.")),
              1);

    // A value changed and changed back: each record differs from the last one computed.
    const float hue = Layer(1)->m_Settings.m_fDstHue;
    // Setting 0.5 and then the old hue back adds two runs, taking the total from before + 1 to
    // before + 3.
    Layer(1)->m_Settings.m_fDstHue = 0.5f;
    dialog->OnUpdate(eCMU_CALC);
    Layer(1)->m_Settings.m_fDstHue = hue;
    dialog->OnUpdate(eCMU_CALC);
    EXPECT_EQ(dialog->m_iEngineRuns, before + 3);
}

// Each round asks for the result record and then for layer 1's mask record, so three rounds make
// six calls.
TEST_F(RoadTest, ResultAndMaskRecordsKeepTheirOwnMemories)
{
    Open();
    AddLayers(3, true);
    const int before = dialog->m_iEngineRuns;
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(dialog->CalcImage(dialog->GetCMParams(-1, false)));
        EXPECT_TRUE(dialog->CalcImage(dialog->GetCMParams(1, true)));
    }
    // The first round computed both targets; the alternation did not defeat either memory.
    EXPECT_EQ(dialog->m_iEngineRuns, before + 2);
    EXPECT_TRUE(dialog->m_bLastResultValid);
    EXPECT_TRUE(dialog->m_bLastMaskValid);
    // Layer 1's mask record takes only the layers below it, so layer 0 is active and layer 1
    // itself is not; the result record takes all three.
    EXPECT_EQ(dialog->m_LastMaskParams.active[0], 1);
    EXPECT_EQ(dialog->m_LastMaskParams.active[1], 0);
    EXPECT_EQ(dialog->m_LastResultParams.active[2], 1);
}

TEST_F(RoadTest, RecordTakesActiveLayersBelowTheLimitInListOrder)
{
    Open();
    AddLayers(3, true);
    Layer(1)->m_Settings.m_bInverted = true;
    Layer(2)->m_Settings.m_fDstSat = 0.25f;
    Layer(0)->m_Settings.m_bActive = false;
    Layer(0)->OnOpen(true);

    // -1 with false asks for the result record. The checks show that an open layer enters it only
    // through its own active flag, that settings are copied per slot in list order, and that the
    // width is the picture's 64.
    const MP_CMParams *all = dialog->GetCMParams(-1, false);
    EXPECT_EQ(all->target, eRESULT);
    // The open but inactive layer contributes nothing.
    EXPECT_EQ(all->active[0], 0);
    EXPECT_EQ(all->hue_min[0], 0.0f);
    EXPECT_EQ(all->active[1], 1);
    EXPECT_EQ(all->invert[1], 1);
    EXPECT_EQ(all->dst_sat[2], 0.25f);
    EXPECT_EQ(all->width, 64u);
    // The record points at the result buffer for the result target and at the mask input buffer
    // for the mask target.
    EXPECT_EQ(all->destination, dialog->m_ResultBuffer.HandleClearPolicy());

    const MP_CMParams *mask = dialog->GetCMParams(2, true);
    EXPECT_EQ(mask->target, eMASK);
    EXPECT_EQ(mask->active[1], 1);
    EXPECT_EQ(mask->active[2], 0);
    EXPECT_EQ(mask->destination, dialog->m_MaskInputBuffer.HandleClearPolicy());

    // Without a picture the record has no buffers, and the computation fails without touching
    // the memory.
    shell->pixels.clear();
    // With the pixels cleared the shell hands out a null pointer while still reporting 64 x 48,
    // and the record then carries no source and a width of 0.
    const MP_CMParams *none = dialog->GetCMParams(-1, false);
    EXPECT_EQ(none->source, nullptr);
    EXPECT_EQ(none->width, 0u);
    // A copy taken before the failing calculation, so the comparison afterwards shows the result
    // memory kept its value.
    const MP_CMParams memory = dialog->m_LastResultParams;
    EXPECT_FALSE(dialog->CalcImage(dialog->GetCMParams(-1, false)));
    EXPECT_TRUE(CColorModule::IsEqualCMParams(memory, dialog->m_LastResultParams));
}

// Layer 2 is open and layer 1 starts a source pick. During the pick the result shows only layer 0,
// the layer before the picking one; after the abort it shows every layer up to the open layer 2.
TEST_F(RoadTest, ResultShowsTheLayersBeforeASourcePickAndUpToTheOpenLayerAfterIt)
{
    Open();
    AddLayers(3, true);
    Layer(2)->OnOpen(true);
    Layer(1)->OnPickSrcColor(true);
    // during and after both alias m_LastResultParams, so each set of checks reads the record at
    // that moment and must come before the next call that recomputes it.
    const MP_CMParams &during = dialog->m_LastResultParams;
    EXPECT_EQ(during.active[0], 1);
    EXPECT_EQ(during.active[1], 0);
    EXPECT_EQ(during.active[2], 0);

    dialog->OnAbort();
    const MP_CMParams &after = dialog->m_LastResultParams;
    EXPECT_EQ(after.active[0], 1);
    EXPECT_EQ(after.active[1], 1);
    EXPECT_EQ(after.active[2], 1);
    EXPECT_FALSE(dialog->m_pAbortButton->isEnabled());
}

TEST_F(RoadTest, AFailingPartIsCaughtAndTheLaterPartsStillUpdate)
{
    Open();
    AddLayers(1, true);
    // Another picture size than the dialog's buffers: the record cannot be built.
    shell->Fill(32, 32, [](int, int) { return QColor(10, 200, 30); });
    // The histogram's cache key changes whenever its picture is replaced, so it tells whether the
    // histogram step ran.
    const qint64 histogram = dialog->m_pHistogrammControls->m_pHistogram->GetImage().cacheKey();
    // A sentinel in the first value of the result buffer; finding it unchanged shows the failed
    // step wrote nothing there.
    dialog->m_ResultBuffer.HandleClearPolicy()[0] = 4242;
    const QString log = CaptureLog([&] { dialog->OnUpdate(kUpdatePick); });
    EXPECT_EQ(log.count(QStringLiteral("CColorModule::OnUpdate() -> ")), 1) << log.toStdString();
    // Exactly one OnUpdate line is logged, and it carries the metric error.
    EXPECT_TRUE(log.contains(QStringLiteral("Invalid image metric detected")));
    EXPECT_EQ(dialog->m_ResultBuffer.HandleClearPolicy()[0], 4242);
    // The histogram step after the failing view ran.
    EXPECT_NE(dialog->m_pHistogrammControls->m_pHistogram->GetImage().cacheKey(), histogram);
    // The update went on to its later steps and left the page controls enabled.
    EXPECT_TRUE(dialog->m_pPageControls->isEnabled());

}

// Each case makes one part unable to draw, sends only that part's flag and expects one OnUpdate
// error naming the part. The cases run in order on the same dialog and nothing is restored between
// them, so later cases run with the earlier shrinks still in place.
TEST_F(RoadTest, PicturesOfWidgetsWithoutRoomAreCaughtPartByPart)
{
    Open();
    CRadarImage *radar = dialog->m_pRadarControls->m_pRadar;
    CHistogrammImage *histogram = dialog->m_pHistogrammControls->m_pHistogram;
    const QRectF pictureRect = radar->GetPictureRect();
    // The radar keeps the picture's aspect, centred in its inner rectangle.
    EXPECT_NEAR(pictureRect.width() / pictureRect.height(), 64.0 / 48.0, 0.05);
    EXPECT_NEAR(pictureRect.center().x(), radar->GetInnerRectF().center().x(), 1.0);

    struct SCase {
        const char *what;
        std::function<void()> shrink;
        unsigned flags;
        const char *part;
    };
    const SCase cases[] = {
        // A picture of one row fits the radar as less than a pixel high.
        {"a radar picture without height",
         [&] { shell->Fill(4000, 1, [](int, int) { return QColor(Qt::red); }); }, eCMU_RADAR, "radar"},
        {"a histogram without height", [&] { histogram->setMinimumSize(0, 0); histogram->setFixedSize(40, 0); },
         eCMU_HISTOGRAM, "histogram"},
        {"a view without room for its wheel", [&] { View()->setMinimumSize(0, 0); View()->setFixedSize(0, 0); },
         eCMU_COLOR_WHEEL, "image"},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        c.shrink();
        const QString log = CaptureLog([&] { dialog->OnUpdate(c.flags); });
        EXPECT_EQ(log.count(QStringLiteral("CColorModule::OnUpdate() -> ")), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("CColorModule::OnUpdate() -> %1: Invalid parameter detected")
                                     .arg(QLatin1String(c.part))));
    }
    // The radar still holds a picture after its own failed update.
    EXPECT_FALSE(radar->GetImage().isNull());
}

// Without a pick in progress, OnAbort only prints its message and the list sends no update.
TEST_F(RoadTest, AbortWithoutAPickOnlyLogs)
{
    Open();
    AddLayers(2, true);
    QSignalSpy updates(List(), &CColorControls::SigUpdate);
    const QString log = CaptureLog([&] { dialog->OnAbort(); });
    EXPECT_TRUE(log.contains(QStringLiteral("CColorModule;:OnAbort()")));
    EXPECT_EQ(updates.count(), 0);
}

// Ids 1 to 7 have their own marking colours, while id 0 and ids such as 8, 9 or -1 give white. The
// pickable-mask colour is white for 1 and black for 0 and 7.
TEST_F(RoadTest, DisplayColoursAndTheirSignals)
{
    struct SCase {
        int id;
        QColor colour;
    };
    const SCase cases[] = {{0, QColor(255, 255, 255)}, {1, QColor(255, 32, 32)},  {2, QColor(255, 165, 32)},
                           {3, QColor(224, 224, 32)},  {4, QColor(32, 192, 32)},  {5, QColor(48, 224, 224)},
                           {6, QColor(64, 64, 255)},   {7, QColor(192, 32, 192)}, {8, QColor(255, 255, 255)},
                           {9, QColor(255, 255, 255)}, {-1, QColor(255, 255, 255)}};
    for (const SCase &c : cases)
        EXPECT_EQ(MarkingColor(c.id), c.colour) << c.id;
    EXPECT_EQ(PickableMaskColor(0), QColor(0, 0, 0));
    EXPECT_EQ(PickableMaskColor(1), QColor(255, 255, 255));
    EXPECT_EQ(PickableMaskColor(7), QColor(0, 0, 0));

    Open();
    CDisplayControls *display = dialog->m_pDisplayControls;
    QSignalSpy spy(display, &CDisplayControls::SigUpdate);
    // Choosing the colour already set emits nothing.
    display->OnMMColorChanged(display->m_iMarkingColor);
    EXPECT_EQ(spy.count(), 0);
    display->OnMMColorChanged(5);
    display->OnPMColorChanged(true);
    display->OnPMColorChanged(true);
    display->OnPMColorChanged(false);
    // Repeating the current value emits nothing, so only the change to 5 and two of the three
    // pickable-mask calls give signals, three in all, each with flag 64.
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{64, 64, 64}));
    EXPECT_EQ(display->GetMarkingColor(), QColor(48, 224, 224));
    // Switching real time off emits flag 0.
    display->OnRealtimeUpdate(false);
    EXPECT_EQ(Flags(spy).back(), 0u);
    // An update without flags leaves the real-time button unchecked and its icon in the off state.
    dialog->OnUpdate(0);
    EXPECT_FALSE(display->m_pRealtimeButton->isChecked());
    EXPECT_EQ(display->m_pRealtimeButton->icon().name(), QStringLiteral("CM_Realtime_off"));
    // Every icon of the window is drawn into the theme.
    for (const char *name : {"CM_Realtime_on", "CM_Realtime_off", "CM_NewLayer", "CM_save_layers", "CM_load_layers",
                             "CM_MarkingColor0", "CM_MarkingColor7"})
        EXPECT_FALSE(QIcon::fromTheme(QLatin1String(name)).pixmap(16, 16).isNull()) << name;
    EXPECT_TRUE(display->m_pMarkingButton[5]->isChecked());
}

// Seven add requests stop at six layers, where the add button disables. During a pick the list and
// radar are disabled, and the abort restores the scroll position the list had when the pick began.
TEST_F(RoadTest, AddControlFollowsTheLayerCountAndAPickDisablesTheListAtItsScrollPosition)
{
    Open();
    List()->setFixedHeight(100);
    for (int i = 0; i < 7; ++i)
        List()->OnAddLayer();
    EXPECT_EQ(List()->GetLayerCount(), 6);
    EXPECT_FALSE(List()->m_pAddButton->isEnabled());
    EXPECT_TRUE(List()->m_pSaveButton->isEnabled());

    // Several event passes let the list lay out its six layers, so the fixed 100-pixel height
    // gives the scroll bar a range.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QScrollBar *bar = List()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const int position = bar->value();
    Layer(3)->OnPickSrcColor(true);
    EXPECT_FALSE(List()->isEnabled());
    EXPECT_TRUE(dialog->m_pImageControls->isEnabled());
    EXPECT_FALSE(dialog->m_pRadarControls->isEnabled());
    EXPECT_TRUE(dialog->m_pAbortButton->isEnabled());
    // Scrolling the disabled list during the pick shows that the abort puts back the saved
    // position instead of keeping the current one.
    bar->setValue(0);
    dialog->OnAbort();
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_EQ(bar->value(), position);
}

// ---- The view's geometry ----

class ViewGeometryTest : public ::testing::Test {
protected:
    // A bare 200 x 150 view without margin, shown on its own so that the zoom slots, which act
    // only on a shown view, respond.
    void SetUp() override
    {
        view = std::make_unique<CImage>(nullptr);
        view->setMinimumSize(0, 0);
        view->setFixedSize(200, 150);
        view->SetMargin(0);
        view->show();
    }
    // A uniform grey picture of the given size; only its geometry matters.
    void Picture(int w, int h)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        view->SetDisplayedImage(image);
    }
    std::unique_ptr<CImage> view;
};

// With a 400 x 300 picture in the 200 x 150 view, zoom 1 fits the picture, so one picture pixel
// per screen pixel is zoom 2.
TEST_F(ViewGeometryTest, ZoomValuesLayoutAndPositions)
{
    Picture(400, 300);
    EXPECT_FLOAT_EQ(view->GetZoomForScale(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(view->GetMaxZoom(), 20.0f);
    view->SetZoom(QPointF(0.5, 0.5), 2.0f);
    // The fraction is logarithmic between 1 and the maximum: ln 2 / ln 20 = 0.693 / 2.996 =
    // 0.2314, and fractions 0 and 1 give back zoom 1 and 20.
    EXPECT_NEAR(view->GetZoomFraction(), 0.2314, 1e-4);
    view->SetZoomFraction(0.0f);
    EXPECT_NEAR(view->GetZoom(), 1.0f, 1e-5);
    view->SetZoomFraction(1.0f);
    EXPECT_NEAR(view->GetZoom(), 20.0f, 1e-3);
    view->SetZoom(QPointF(0.5, 0.5), 1.0f);
    // A wheel delta of 0 multiplies the zoom by 1.1, and -120 multiplies it by 1 / 1.1.
    view->OnWheel(0);
    EXPECT_NEAR(view->GetZoom(), 1.1f, 1e-6);
    view->OnWheel(-120);
    EXPECT_NEAR(view->GetZoom(), 1.1f * 0.9090909f, 1e-6);

    // Zoomed in at the corner: the picture's corner meets the view's, the area starts at 0.
    view->SetZoom(QPointF(0.0, 0.0), 4.0f);
    EXPECT_DOUBLE_EQ(view->GetDrawRect().left(), 0.0);
    EXPECT_DOUBLE_EQ(view->GetDrawRect().top(), 0.0);
    EXPECT_DOUBLE_EQ(view->GetZoomArea().left(), 0.0);
    EXPECT_DOUBLE_EQ(view->GetZoomArea().top(), 0.0);
    // At zoom 4 the visible area is a quarter of the picture wide. A centre asked for at 0 is
    // clamped to 0.125, half that width, so the area stays on the picture.
    EXPECT_NEAR(view->GetZoomArea().width(), 0.25, 1e-9);
    EXPECT_NEAR(view->GetZoomCenter().x(), 0.125, 1e-9);

    // A double-click at zoom 1 zooms to 1:1 around the clicked point; at any other zoom back to 1.
    view->SetZoom(QPointF(0.5, 0.5), 1.0f);
    // (50, 37.5) is a quarter of the way across the 200 x 150 view, so picture point (0.25, 0.25)
    // becomes the centre of the 1:1 zoom.
    view->OnDoubleClick(QPointF(50, 37.5));
    EXPECT_FLOAT_EQ(view->GetZoom(), 2.0f);
    EXPECT_NEAR(view->GetZoomCenter().x(), 0.25, 1e-6);
    EXPECT_NEAR(view->GetZoomCenter().y(), 0.25, 1e-6);
    view->OnDoubleClick(QPointF(100, 75));
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);

    // A picture smaller than the view.
    Picture(100, 50);
    // A picture smaller than the view cannot zoom past fitting, so the requested centre gives way
    // to the middle and the area covers the whole picture.
    view->SetZoom(QPointF(0.2, 0.9), 1.0f);
    EXPECT_FLOAT_EQ(view->GetZoomForScale(1.0f), 1.0f);
    EXPECT_EQ(view->GetZoomCenter(), QPointF(0.5, 0.5));
    EXPECT_EQ(view->GetZoomArea(), QRectF(0, 0, 1, 1));
    // Positions are clamped to the picture: 1.0 maps to the last pixel (99, 49), -0.5 maps to
    // column 0, and y 0.5 maps to row 25.
    EXPECT_EQ(view->ToPixelPos(QPointF(1.0, 1.0)), QPoint(99, 49));
    EXPECT_EQ(view->ToPixelPos(QPointF(-0.5, 0.5)), QPoint(0, 25));
}

TEST_F(ViewGeometryTest, AnEmptyViewHasNoPositionsAndNoZoomRange)
{
    // Without a picture there is no image position and no zoom range, and SetZoom keeps zoom 1.
    EXPECT_EQ(view->ToImagePos(QPointF(10, 10)), QPointF(-1, -1));
    EXPECT_EQ(view->GetMaxZoom(), 0.0f);
    view->SetZoom(QPointF(0.5, 0.5), 3.0f);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    EXPECT_EQ(view->GetZoomFraction(), 0.0f);
    // Zoom slots act only while the view is shown.
    Picture(400, 300);
    view->hide();
    // The 400 x 300 picture would make 1:1 zoom 2, but the hidden view ignores the slot.
    view->OnZoom1To1();
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
}
