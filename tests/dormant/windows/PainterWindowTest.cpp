/*
 * Tests the painter window's update road as a whole. It checks which flags rebuild the shown
 * picture and radar, when strokes and picks change masks, how the panels are enabled per page and
 * mode, that painting changes the result only near the strokes, and that an exception during an
 * update is caught. Each test opens a picture through the shared fixture, selects a mask and sets
 * the painter's mode. It then calls OnUpdate with chosen flags and inspects masks, result planes,
 * cache keys or the logged output.
 */
#include "tests/dormant/windows/PainterSupport.h"

#include <QtTest/QTest>

#include <algorithm>

namespace {

using SelectivePainterTest = PainterWindowFixture;

} // namespace

TEST_F(SelectivePainterTest, TheUpdateRoadRefreshesEveryPartAndPaintsOnlyWhenAsked)
{
    // A 40 x 30 picture with mask (0, 4) selected, the pointer in its middle, diameter 10 and the
    // button held, so any flag set that paints has a stroke to make.
    Open(40, 30);
    Select(0, 4);
    CSePa_Image &view = *m_pWindow->GetCentralControls()->GetImage();
    CSePa_MainControls &main = *m_pWindow->GetMainControls();
    view.SetPointerPos(QPoint(20, 15));
    SetDiameter(10);
    Painter().SetButtonState(1);

    // Update counts are read first so the assertions compare growth, not totals.
    const int paintUpdates = PaintControls().GetUpdateCount();
    const int maskUpdates = int(m_pWindow->GetMaskControls()->GetUpdateFlags().size());
    m_pWindow->OnUpdate(eSPU_IMAGE | eSPU_RADAR);
    const qint64 picture = view.GetDisplayedImage().cacheKey();
    const qint64 radar = main.GetRadar()->pixmap().cacheKey();
    ASSERT_FALSE(view.GetDisplayedImage().isNull());
    Painter().SetActive(eSPM_ADD, -1);
    // Setting the mode and an update with no flags together raise both panels' update counts by
    // two. They reuse the shown picture and radar pixmap (same cache keys) and paint no stroke;
    // only the image and radar flags rebuild those.
    m_pWindow->OnUpdate(0);
    EXPECT_EQ(PaintControls().GetUpdateCount(), paintUpdates + 2);
    EXPECT_EQ(m_pWindow->GetMaskControls()->GetUpdateFlags().size(), maskUpdates + 2);
    EXPECT_EQ(view.GetDisplayedImage().cacheKey(), picture);
    EXPECT_EQ(main.GetRadar()->pixmap().cacheKey(), radar);
    EXPECT_EQ(Painter().GetStrokeCount(), 0);
    m_pWindow->OnUpdate(eSPU_IMAGE | eSPU_RADAR);
    EXPECT_NE(view.GetDisplayedImage().cacheKey(), picture);
    EXPECT_NE(main.GetRadar()->pixmap().cacheKey(), radar);

    // Brush flags paint only in the brush modes, the pick flag grows only in the pick mode.
    const struct {
        int mode;
        quint32 flags;
        bool maskChanges, hoverChanges;
    } cases[] = {
        {eSPM_NONE, eSPU_BRUSH | eSPU_PICK, false, false},
        {eSPM_PICK, eSPU_BRUSH, false, false},
        {eSPM_PIPETTE, eSPU_BRUSH | eSPU_PICK, false, false},
        {eSPM_FILL, eSPU_BRUSH | eSPU_PICK, false, false},
        {eSPM_ERASE_TO_VALUE, eSPU_PICK, false, false},
        {eSPM_ADD, eSPU_PICK, false, false},
        {eSPM_ADD, eSPU_BRUSH, true, false},
        {eSPM_PICK, eSPU_PICK, false, true},
    };
    // Each case starts from cleared selected and overlay masks and a fresh stroke, so only this
    // mode and flag set can fill a mask. Only add with the brush flag fills the selected mask, and
    // only pick with the pick flag fills the hover mask.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " flags " << c.flags);
        Container().ClearSelectedMask();
        Container().ClearOverlayMask();
        Painter().BeginStroke();
        Painter().SetActive(c.mode, -1);
        m_pWindow->OnUpdate(c.flags);
        const Plane mask = Samples(Selected());
        const Plane hover = Samples(Container().GetHoverMask());
        EXPECT_EQ(std::any_of(mask.begin(), mask.end(), [](uint16_t v) { return v != 0; }), c.maskChanges);
        EXPECT_EQ(std::any_of(hover.begin(), hover.end(), [](uint16_t v) { return v != 0; }), c.hoverChanges);
    }
}

TEST_F(SelectivePainterTest, PanelsFollowThePageAndThePipette)
{
    Open(20, 20);
    CSePa_PageControls &page = *m_pWindow->GetPageControls();
    CSePa_CentralControls &central = *m_pWindow->GetCentralControls();
    const struct {
        int page, mode;
        bool enabled;
    } cases[] = {{0, eSPM_NONE, true}, {1, eSPM_NONE, false}, {0, eSPM_NONE, true}, {2, eSPM_ADD, false},
                 {0, eSPM_PIPETTE, false}, {0, eSPM_FILL, true}};
    // On page 0 the page, mask and main panels are enabled in modes none and fill but not with the
    // pipette. Pages 1 and 2 disable them in the modes tried.
    for (const auto &c : cases) {
        central.SetPageIndex(c.page);
        Painter().SetActive(c.mode, -1);
        m_pWindow->OnUpdate(0);
        EXPECT_EQ(page.isEnabled(), c.enabled) << c.page << " " << c.mode;
        EXPECT_EQ(m_pWindow->GetMaskControls()->isEnabled(), c.enabled);
        EXPECT_EQ(m_pWindow->GetMainControls()->isEnabled(), c.enabled);
    }
}

TEST_F(SelectivePainterTest, StrokesChangeTheResultOnlyAroundThemAndInvertIsUndone)
{
    Open(120, 90, 11);
    // The window is shown and exposed before any stroke is made.
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    const Plane processed = m_pShell->m_Processed;
    ASSERT_EQ(Result(), processed);  // nothing painted yet

    Select(0, SP_CONTRAST);
    SetDiameter(9);
    Painter().SetActive(eSPM_ADD, -1);
    Painter().SetButtonState(1);
    const QPoint strokes[] = {{15, 15}, {60, 45}, {100, 75}};
    // Each stroke is begun, made at its point and computed at once for the request's brush area,
    // so three separate patches are painted.
    for (const QPoint &p : strokes) {
        Painter().BeginStroke();
        StrokeAt(p);
        Painter().CalcResult(Painter().GetPaintRequest());
    }
    EXPECT_EQ(Painter().GetStrokeCount(), 3);
    const Plane painted = Samples(Selected());
    const Plane result = Result();
    int changedNear[3] = {0, 0, 0};
    // With diameter 9 every changed result pixel must lie within 8 of a stroke point, and each of
    // the three strokes must have changed something.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            const size_t i = (size_t(y) * 120 + size_t(x)) * 3;
            if (std::equal(result.begin() + long(i), result.begin() + long(i) + 3, processed.begin() + long(i)))
                continue;
            bool near = false;
            for (int s = 0; s < 3; ++s)
                if (std::abs(x - strokes[s].x()) <= 8 && std::abs(y - strokes[s].y()) <= 8) {
                    ++changedNear[s];
                    near = true;
                }
            ASSERT_TRUE(near) << "changed far from the strokes at " << x << "," << y;
        }
    for (int s = 0; s < 3; ++s)
        EXPECT_GT(changedNear[s], 0) << s;
    // A whole-picture calculation agrees with the brush-area ones.
    Painter().CalcResult(SSePa_PaintRequest());
    EXPECT_EQ(Result(), result);

    // Strokes record no undo step; an invert does, and its undo restores the strokes.
    EXPECT_FALSE(Container().IsUndoRedoPossible(0));
    // Clearing the undo history first leaves the invert as the only step; undoing it must bring
    // back exactly the painted samples.
    Container().ClearUndoRedo(true);
    ASSERT_TRUE(Container().InvertSelectedMask());
    EXPECT_NE(Samples(Selected()), painted);
    ASSERT_TRUE(Container().UndoRedo(0));
    EXPECT_EQ(Samples(Selected()), painted);
}

TEST_F(SelectivePainterTest, AnExceptionOfTheUpdateRoadIsCaughtAndLeavesTheIcon)
{
    // A picture too thin for any thumbnail: its composite picture fits into no pixel.
    Open(1, 4000);
    m_pWindow->GetMaskControls()->OnTypeSelected(1);
    ASSERT_EQ(Container().GetSelected(), CSePa_MaskDescription(1, 100));
    CSePa_Thumbnail &thumbnail = *m_pWindow->GetMaskControls()->GetCompositeThumbnail();
    const qint64 key = thumbnail.icon().cacheKey();
    // Type 1 is selected and given an image path so that PrepareImage has a source. The mask
    // parameter update then throws, the exception is logged, and the thumbnail keeps its old icon.
    Container().GetParam(Container().GetSelected()).m_strImagePath = QStringLiteral("thin.png");
    ASSERT_NE(m_pWindow->GetImageContainer()->PrepareImage(0), nullptr);
    std::string out;
    EXPECT_NO_THROW(out = Captured([&] { m_pWindow->OnUpdate(eSPU_MASK_PARAMS); }));
    EXPECT_TRUE(Has(out, "CSelectivePainter::OnUpdate() -> Exception: ")) << out;
    EXPECT_EQ(thumbnail.icon().cacheKey(), key);
    // The source was handed once: the next update goes through.
    out = Captured([&] { m_pWindow->OnUpdate(0); });
    EXPECT_FALSE(Has(out, "Exception")) << out;
}

TEST_F(SelectivePainterTest, TheMainMaskStateFollowsTheType)
{
    Open(8, 8);
    CSePa_MaskContainer &mc = Container();
    const struct {
        CSePa_MaskDescription asked, main;
    } cases[] = {
        {{0, 4}, {0, 4}}, {{1, 103}, {1, 103}}, {{4, 403}, {4, 400}}, {{5, 507}, {5, 500}}, {{4, 400}, {4, 400}},
    };
    // Types 0 and 1 keep a main state per subtype, while types 4 and 5 share the state of subtype
    // type * 100. So (4, 403) and (4, 400) both give the state of (4, 400).
    for (const auto &c : cases)
        EXPECT_EQ(&mc.GetMainMaskState(c.asked), &mc.GetState(c.main)) << c.asked.GetType() << "/" << c.asked.GetSubTypeId();
    // No type: the reset fallback.
    SSePa_MaskState &none = mc.GetMainMaskState(CSePa_MaskDescription());
    EXPECT_FALSE(none.m_bMain);
    EXPECT_FALSE(none.m_bActive);
}
