/*
 * Drives the selective painter's brush settings, paint requests and mask calculations through the
 * shared PainterWindowFixture, aliased as PainterTest. Its helpers Open, Select, SetDiameter,
 * StrokeAt, Captured and Samples reach the window, the shell that serves pictures and the mask
 * container. Plain tests check when an SSePa_PaintRequest is valid and how CSePa_PaintParam maps
 * its fractions into brush settings. The fixture tests open pictures of a given size, select a
 * mask slot, and call SetActive and SetButtonState before strokes, picks, CalcResult or
 * PrepareData. They then read back the effect record, the mask pixels or the captured log lines.
 */
#include "tests/dormant/windows/PainterSupport.h"

#include "dormant/engine/MP_PainterPick.h"
#include "engine/core/MP_NeighbourSettings.h"

#include <algorithm>

namespace {

using PainterTest = PainterWindowFixture;

// A non-null 4x4 image; its pixels are never read, only whether a preview is present.
QImage Preview()
{
    return QImage(4, 4, QImage::Format_ARGB32);
}

} // namespace

// Each case differs from the filled one in one field only, so each one shows a single condition of
// IsValid.
TEST(SePaPaintRequest, ValidOnlyWhenFilledWithABrushAndAPreview)
{
    SSePa_PaintRequest cleared;
    // The request is filled before Clear so the checks below show Clear resets every field.
    cleared.Set(QPoint(3, 3), QPoint(3, 3), 5, 0.1f, Preview());
    cleared.Clear();
    EXPECT_EQ(cleared.m_iDiameter, 0);
    EXPECT_EQ(cleared.m_Pixel, QPoint(-1, -1));
    EXPECT_EQ(cleared.m_PointerPos, QPoint(-1, -1));
    EXPECT_TRUE(cleared.m_Preview.isNull());

    const struct {
        const char *what;
        int diameter;
        float fraction;
        QPoint pointer, pixel;
        bool preview;
        bool valid;
    } cases[] = {
        {"filled", 5, 0.1f, {0, 0}, {0, 0}, true, true},
        {"diameter 0", 0, 0.1f, {2, 2}, {2, 2}, true, false},
        {"fraction 0", 5, 0.0f, {2, 2}, {2, 2}, true, false},
        {"negative pointer", 5, 0.1f, {-1, 2}, {2, 2}, true, false},
        {"negative pixel", 5, 0.1f, {2, 2}, {2, -3}, true, false},
        {"no preview", 5, 0.1f, {2, 2}, {2, 2}, false, false},
    };
    for (const auto &c : cases) {
        SSePa_PaintRequest r;
        r.Set(c.pointer, c.pixel, c.diameter, c.fraction, c.preview ? Preview() : QImage());
        EXPECT_EQ(r.IsValid(), c.valid) << c.what;
    }
    // A cleared request has diameter 0 and negative positions, so it is invalid.
    EXPECT_FALSE(cleared.IsValid());
}

TEST(SePaPaintParam, BrushSettingsMapIntoTheirRanges)
{
    CSePa_PaintParam p;
    p.m_iMinDiameter = 10;
    p.m_iMaxDiameter = 1000;
    p.m_fBrushSize = 0.5f;
    p.m_OpacityRange = {0.2f, 0.8f};
    p.m_fOpacity = 0.5f;
    p.m_bPickKind = true;
    SSePa_BrushSettings s = p.GetBrushSettings();
    // 10 + 0.5 * (1000 - 10) gives 505.
    EXPECT_EQ(s.m_iDiameter, 505);
    EXPECT_NEAR(s.m_fDiameterRel, 505.0f / 1414.0f, 1e-6);
    // Opacity 0.5 within the range 0.2..0.8 gives 0.2 + 0.5 * 0.6 = 0.5.
    EXPECT_FLOAT_EQ(s.m_fOpacity, 0.5f);
    EXPECT_EQ(s.m_iPickType, 2);
    EXPECT_EQ(s.m_iShapeType, 2);
    p.m_iMaxDiameter = 2000;
    p.m_fBrushSize = 1.0f;
    p.m_fOpacity = 1.5f;
    p.m_bBrushKind = true;
    s = p.GetBrushSettings();
    // 2000 is larger than 1414, and the relative diameter is capped at 1.
    EXPECT_FLOAT_EQ(s.m_fDiameterRel, 1.0f);
    // An opacity of 1.5 is above the range and ends at its upper bound 0.8.
    EXPECT_FLOAT_EQ(s.m_fOpacity, 0.8f);
    // Setting the brush kind changes the shape type from 2 to 1.
    EXPECT_EQ(s.m_iShapeType, 1);
}

TEST_F(PainterTest, PaintSettingsFollowTheContainerOrderWithAResetFallback)
{
    Open(8, 8);
    CSePa_PaintControls &pc = PaintControls();
    // First slot of each type: entries 0, 15, 23, 39, 40, 48; distinct objects.
    const CSePa_MaskDescription firsts[] = {{0, 0}, {1, 100}, {2, 200}, {3, 300}, {4, 400}, {5, 500}};
    std::vector<const CSePa_PaintParam *> seen;
    for (const auto &d : firsts)
        seen.push_back(&pc.GetPaintParam(d));
    // Slot 7 of type 5 lies at 48 + 7 = 55, the last of the 56 entries.
    EXPECT_EQ(&pc.GetPaintParam(CSePa_MaskDescription(5, 507)) - seen[0], 55);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i] - seen[0], std::vector<int>({0, 15, 23, 39, 40, 48})[i]);
    EXPECT_EQ(seen[0]->m_iMinDiameter, 4);
    EXPECT_EQ(seen[0]->m_iMaxDiameter, 1414);

    // An empty description gets a fallback record instead of an entry of the array.
    CSePa_PaintParam &fallback = pc.GetPaintParam(CSePa_MaskDescription());
    fallback.m_iMaxDiameter = 900;
    fallback.m_fTolerance = 0.9f;
    fallback.m_ToleranceRange = {0.5f, 0.6f};
    CSePa_PaintParam &again = pc.GetPaintParam(CSePa_MaskDescription());
    // The changes to the fallback are gone: each request for it returns a freshly reset record
    // with diameters 2 and tolerance 0.3.
    EXPECT_EQ(again.m_iMinDiameter, 2);
    EXPECT_EQ(again.m_iMaxDiameter, 2);
    EXPECT_FLOAT_EQ(again.m_fTolerance, 0.3f);
    EXPECT_EQ(again.m_ToleranceRange, CSePa_PaintParam::Range(0.0f, 1.0f));
}

TEST_F(PainterTest, ModesCalculationsAndTheirLogLines)
{
    Open(16, 12);
    // Captured collects what the call prints, so the log line can be compared exactly.
    const std::string activeLine = Captured([&] { Painter().SetActive(0, 5); });
    EXPECT_EQ(activeLine, "CSePa_Painter::SetActive() -> Mode: 0 - DataId: 5\n");
    EXPECT_EQ(Painter().GetMode(), 0);
    // In mode 0 the data id 5 is dropped and -1 stored; mode 6 keeps it.
    EXPECT_EQ(Painter().GetDataId(), -1);
    Painter().SetActive(6, 5);
    EXPECT_EQ(Painter().GetDataId(), 5);

    const struct {
        int mode;
        const char *brushLine;  // null: no brush-area line
    } cases[] = {{3, "CSePa_Painter::CalcResult() -> Brush area only: No"}, {0, nullptr}, {6, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        Painter().SetActive(c.mode, -1);
        const std::string out = Captured([&] { Painter().CalcResult(SSePa_PaintRequest()); });
        EXPECT_EQ(Has(out, "Brush area only"), c.brushLine != nullptr) << out;
        if (c.brushLine) {
            EXPECT_TRUE(Has(out, c.brushLine)) << out;
        }
        EXPECT_TRUE(Has(out, "CSePa_Painter::CalcResult() -> Calculation: MP_SUCCESS")) << out;
        // An empty request leaves the brush position at -1, while the width still comes from the
        // 16-pixel picture.
        EXPECT_EQ(Painter().GetEffectData().brush_x, -1);
        EXPECT_EQ(Painter().GetEffectData().width, 16u);
    }
}

TEST_F(PainterTest, WithoutPicturesOrWithAResultOfAnotherSizeNothingIsComputed)
{
    m_pShell->ClearPictures();
    // With the shell's pictures cleared, the calculation stops with a zero-pointer result.
    Open(0, 0);
    std::string out = Captured([&] { Painter().CalcResult(SSePa_PaintRequest()); });
    EXPECT_TRUE(Has(out, "Calculation: MP_ZEROPOINTER")) << out;

    // A result buffer one pixel narrower than the pictures never reaches the pass.
    Open(20, 10);
    Select(0, 10);
    Container().GetState(CSePa_MaskDescription(0, 10)).m_bActive = true;
    // 200 values cover all 20 * 10 mask pixels, so the pass would change the result if it ran.
    std::fill(Selected().Pixels(), Selected().Pixels() + 200, uint16_t(65535));
    Helper::CRGB48Buffer &result = Painter().GetResult();
    result.Destroy();
    result.Create(QSize(19, 10), Helper::eCP_ON_CREATE);
    const Plane before = Result();
    out = Captured([&] { Painter().CalcResult(SSePa_PaintRequest()); });
    EXPECT_TRUE(Has(out, "Calculation: MP_ZEROPOINTER")) << out;
    // The 19-pixel-wide buffer is left untouched and no result pointer is handed to the effect
    // record.
    EXPECT_EQ(Result(), before);
    EXPECT_EQ(Painter().GetEffectData().result, nullptr);
}

TEST_F(PainterTest, StrokeSpacingFollowsTheBrushDiameter)
{
    Open(40, 30);
    Select(0, 2);
    const struct {
        int diameter, spacing;
    } cases[] = {{3, 1}, {8, 2}, {40, 5}, {1, 1}};
    // Each diameter is set before reading the spacing, since the spacing follows the current
    // brush.
    for (const auto &c : cases) {
        SetDiameter(c.diameter);
        EXPECT_EQ(Painter().GetStrokeSpacing(), c.spacing) << c.diameter;
    }

    // Spacing 2: one pixel from the last stroke is skipped, two pixels away is painted.
    SetDiameter(8);
    Painter().SetActive(eSPM_ADD, -1);
    Painter().SetButtonState(1);
    const struct {
        QPoint pixel;
        int strokes;
    } path[] = {{{10, 10}, 1}, {{11, 10}, 1}, {{10, 11}, 1}, {{12, 10}, 2}, {{12, 10}, 2}, {{13, 11}, 2}, {{14, 11}, 3}};
    for (const auto &p : path) {
        StrokeAt(p.pixel);
        EXPECT_EQ(Painter().GetStrokeCount(), p.strokes) << p.pixel.x() << "," << p.pixel.y();
    }
    // Painting into the selected slot also switches its mask on.
    EXPECT_TRUE(Container().GetState(CSePa_MaskDescription(0, 2)).m_bActive);
}

TEST_F(PainterTest, ToValueStrokesStopAtTheOpacityTarget)
{
    const struct {
        int mode;
        bool belowTarget;
    } cases[] = {{eSPM_ADD_TO_VALUE, true}, {eSPM_ADD, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // Each mode opens fresh pictures so the second case does not start from the first one's
        // mask.
        Open(24, 24);
        Select(4, 400);
        SetDiameter(12);
        PaintControls().GetSelectedPaintParam().m_fOpacity = 0.5f;
        Painter().SetActive(c.mode, -1);
        Painter().SetButtonState(1);
        // BeginStroke before every stroke makes each of the 30 dabs a new stroke on the same
        // pixel.
        for (int i = 0; i < 30; ++i) {
            Painter().BeginStroke();
            StrokeAt(QPoint(12, 12));
        }
        const Plane samples = Samples(Selected());
        const int peak = *std::max_element(samples.begin(), samples.end());
        if (c.belowTarget) {
            // Half of 65535 rounds to 32768; to-value strokes approach it from below, while plain
            // adding goes past it.
            EXPECT_LE(peak, 32768);
            EXPECT_GE(peak, 32000);
        } else {
            EXPECT_GT(peak, 32768);
        }
    }
}

TEST_F(PainterTest, StoredDefaultsAndTheListOrderReachTheEffectRecord)
{
    Open(10, 8);
    // Without external use no pictures are attached, so only the stored defaults reach the record.
    Painter().PrepareData(false);
    const SPEffectData &d = Painter().GetEffectData();
    // These are the values of the stored defaults, for example a stored zoom of 0.5 gives 1.
    EXPECT_FLOAT_EQ(d.composite_zoom[0], 1.0f);
    EXPECT_FLOAT_EQ(d.composite_scroll_h[0], 0.0f);
    EXPECT_FLOAT_EQ(d.composite_luminance[0], 1.0f);
    EXPECT_FLOAT_EQ(d.texture_scale[0], 1.0f);
    EXPECT_FLOAT_EQ(d.texture_specularity[0], 1.0f);
    EXPECT_NEAR(d.texture_image_structure[0], 0.4f, 1e-6);
    // Index 3 checks a later texture slot, not only the first.
    for (float v : {d.texture_scale_h[3], d.texture_scale_v[3], d.texture_offset_h[3], d.texture_offset_v[3],
                    d.texture_profile_h[3], d.texture_profile_v[3], d.texture_contrast[3], d.texture_distort_h[3],
                    d.texture_distort_v[3]})
        EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_EQ(d.texture_index[0], -1);
    EXPECT_EQ(d.unprocessed, nullptr);  // external use takes no pictures

    // The user's list order is the engine's layer order: texture slot 1 shown first.
    Select(2, 201);
    Container().GetState(Container().GetSelected()).m_bActive = true;
    Container().GetParam(Container().GetSelected()).m_iTextureIndex = 77;
    std::vector<int> &order = m_pWindow->GetMaskControls()->GetOrderList(2);
    // Swapping the first two entries of type 2's order puts slot 1, the selected one, at engine
    // index 0.
    std::swap(order[0], order[1]);
    Painter().PrepareData(true);
    EXPECT_EQ(d.texture_mask[0], Selected().Pixels());
    EXPECT_EQ(d.texture_active[0], 1);
    EXPECT_EQ(d.texture_index[0], 77);
    // Slot 0 is inactive, so its entry, now second, has no mask.
    EXPECT_EQ(d.texture_mask[1], nullptr);
    EXPECT_EQ(d.texture_active[1], 0);
    EXPECT_NE(d.processed, nullptr);
}

TEST_F(PainterTest, ACompositeSlotWithoutContentUsesTheDefaultPicture)
{
    Open(10, 8);
    Select(1, 100);
    Container().GetState(Container().GetSelected()).m_bActive = true;
    CSePa_ImageContainer &store = *m_pWindow->GetImageContainer();
    Painter().PrepareData(true);
    const SPEffectData &d = Painter().GetEffectData();
    EXPECT_EQ(d.composite_mask[0], Selected().Pixels());
    // The slot has no picture of its own, so the default image is passed.
    EXPECT_EQ(d.composite_picture[0], store.GetDefaultImage().HandleClearPolicy());
    CSePa_CompositeImage *own = store.PrepareImage(0);
    ASSERT_NE(own, nullptr);
    Painter().PrepareData(true);
    // A prepared image is not used until it is marked as having content.
    EXPECT_EQ(d.composite_picture[0], store.GetDefaultImage().HandleClearPolicy());  // no content yet
    own->m_bContent = true;
    Painter().PrepareData(true);
    EXPECT_EQ(d.composite_picture[0], own->HandleClearPolicy());
}

TEST_F(PainterTest, BrushesAndPicksNeedMasksOfThePictureSize)
{
    Open(30, 20);
    Select(0, 7);
    const Plane before = Samples(Selected());
    // The shell now serves a smaller picture than the masks were made for.
    m_pShell->SetPictures(20, 10, 9);
    Painter().SetActive(eSPM_ADD, -1);
    Painter().SetButtonState(1);
    SetDiameter(6);
    StrokeAt(QPoint(5, 5));
    // The stroke builds no valid request and so paints nothing.
    EXPECT_FALSE(Painter().GetPaintRequest().IsValid());
    Painter().SetActive(eSPM_PICK, -1);
    Painter().SetButtonState(2);
    Painter().PickMask(QPoint(5, 5), false);
    Painter().PickMask(QPoint(5, 5), true);
    EXPECT_EQ(Samples(Selected()), before);
    // The hover mask has 30 * 20 = 600 samples, all of them 0, so neither pick grew anything.
    EXPECT_EQ(Samples(Container().GetHoverMask()), Plane(600, 0));
    EXPECT_EQ(Painter().GetStrokeCount(), 0);
}

TEST_F(PainterTest, AGrownMaskFollowsTheCurrentPictureOfTheSameSize)
{
    // Picture A: dark left half, bright right half; picture B: dark everywhere. A pick by
    // luminance at the left grows the left half on A and the whole picture on B.
    auto picture = [](bool split) {
        // 16 x 8 pixels with three channels each; the right half is bright only in the split
        // picture.
        Plane p(size_t(16) * 8 * 3);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                for (int c = 0; c < 3; ++c)
                    p[(size_t(y) * 16 + size_t(x)) * 3 + size_t(c)] = split && x >= 8 ? 60000 : 2000;
        return p;
    };
    auto pickOn = [&](Plane served, bool freshCache) {
        // A new buffer of the same size, as a re-rendered picture would be.
        m_pShell->m_Processed = std::move(served);
        m_pShell->m_bMergedIsProcessed = true;
        if (freshCache)
            MP_UI_ReleaseCreateMaskBuffer();
        Painter().PickMask(QPoint(2, 4), true);
        return Samples(Container().GetHoverMask());
    };
    m_pShell->SetPictures(16, 8, 1);
    Open(0, 0);
    Select(0, 1);
    PaintControls().GetSelectedPaintParam().m_bPickKind = true;
    Painter().SetActive(eSPM_PICK, -1);
    // A and B are served in turn without releasing the cache, as a re-render would.
    const Plane onA = pickOn(picture(true), false);
    const Plane onB = pickOn(picture(false), false);
    const Plane freshB = pickOn(picture(false), true);
    // The two pictures must give different masks, or the next check would prove nothing.
    ASSERT_NE(onA, freshB);
    // The pick on B after A matches a pick with a fresh cache, so nothing from A is kept.
    EXPECT_EQ(onB, freshB);
}
