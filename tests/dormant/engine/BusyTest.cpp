// While an operator run holds the engine, every painter entry point refuses and leaves every
// buffer as it was.

#include "dormant/engine/MP_PainterBrush.h"
#include "dormant/engine/MP_PainterMasks.h"
#include "dormant/engine/MP_PainterPick.h"
#include "tests/dormant/engine/PainterFixture.h"

#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Types.h"

namespace {

class PainterBusyTest : public PainterFixture {};

TEST_F(PainterBusyTest, EveryEntryPointRefusesWhileTheEngineIsHeld)
{
    const int w = 40, h = 30;
    const Plane pic = noise(static_cast<std::size_t>(w) * h * 3, 1);
    const Plane maskStart = noise(static_cast<std::size_t>(w) * h, 2);
    const Plane other = noise(static_cast<std::size_t>(w) * h, 3);
    // A shape and a cached copy to keep.
    MP_UI_CalcSPBrushShape(2, 20, 15, w, h, pic.data(), 0.05f, 1.0f, 0.0f, 0.0f);
    // The shape and the mask cache are built before the engine is held, so a refused call that
    // still wrote to either shows in the comparisons after MP_LeaveEngine.
    const Plane shapeStart(MP_UI_GetSPBrushBuffer(), MP_UI_GetSPBrushBuffer() + MP_SP_BRUSH_POINTS);
    ASSERT_GT(shapeStart[MP_SP_BRUSH_CENTRE * MP_SP_BRUSH_SIZE + MP_SP_BRUSH_CENTRE], 0);
    // Released first so the allocation below fills a fresh cache; its pointer, width, type and
    // prepared pixels are then snapshotted.
    MP_UI_ReleaseCreateMaskBuffer();
    ASSERT_NE(MP_UI_AllocCreateMaskBuffer(w, h, pic.data(), 1), nullptr);
    const SPCreateMaskBuffer cacheStart = MP_CreateMaskCache;
    const Plane preparedStart(cacheStart.pixels, cacheStart.pixels + static_cast<std::size_t>(w) * h * 3);

    // Holds the engine as a running operator would; each call until MP_LeaveEngine must refuse.
    ASSERT_TRUE(MP_TryEnterEngine());
    Plane mask = maskStart;
    // The conversion returns nothing, so its output starts at 5 and is checked afterwards for
    // untouched samples.
    std::vector<std::uint32_t> display(static_cast<std::size_t>(w) * h, 5u);
    MP_MT_CalcSPGrey16ToARGB32(w, h, 0, 0, w, h, w, h, mask.data(), display.data(), 1, 1.0f, 255, 255, 255);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, w, h, other.data(), mask.data()), MP_ENGINEBUSY);
    EXPECT_EQ(MP_MT_CalcGrey16SoftErode(1, w, h, mask.data()), MP_ENGINEBUSY);
    EXPECT_EQ(MP_MT_CalcGrey16Median3x3(1, w, h, mask.data()), MP_ENGINEBUSY);
    // The void brush calls are judged only by the mask and the brush buffer staying as they were.
    MP_UI_CalcSPBrushShape(1, 5, 5, w, h, pic.data(), 0.2f, 1.0f, 0.5f, 0.5f);
    MP_UI_CalcSPBrushShape(3, 5, 5, w, h, pic.data(), 0.2f, 1.0f, 0.5f, 1.0f);
    MP_MT_CalcSPBrushStroke(20, 15, w, h, mask.data(), 65535, 1);
    MP_UI_CalcSPBrushAdd(20, 15, w, h, mask.data());
    MP_UI_CalcSPBrushErase(20, 15, w, h, mask.data());
    MP_UI_CalcSPBrushAddToValue(20, 15, w, h, mask.data(), 40000);
    MP_UI_CalcSPBrushEraseToValue(20, 15, w, h, mask.data(), 100);
    MP_UI_CalcSPBrushBlur(20, 15, w, h, mask.data());
    for (int type : {0, 1, 2})
        EXPECT_EQ(MP_UI_CreateMaskAtPos(type, 0, 3, 3, w, h, mask.data(), pic.data(), 0.5f), MP_ENGINEBUSY);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromLuminance(1, 3, 3, w, h, mask.data(), pic.data(), 0.5f), MP_ENGINEBUSY);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromColor(1, 3, 3, w, h, mask.data(), pic.data(), 0.5f), MP_ENGINEBUSY);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromDetail(1, 3, 3, w, h, mask.data(), pic.data(), 0.5f), MP_ENGINEBUSY);
    // A refused allocation with another width and type returns null, and the cache keeps width w
    // and type 1.
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w + 1, h, pic.data(), 0), nullptr);
    MP_LeaveEngine();

    EXPECT_EQ(mask, maskStart);
    EXPECT_EQ(display, std::vector<std::uint32_t>(display.size(), 5u));
    EXPECT_EQ(Plane(MP_UI_GetSPBrushBuffer(), MP_UI_GetSPBrushBuffer() + MP_SP_BRUSH_POINTS), shapeStart);
    EXPECT_EQ(MP_CreateMaskCache.pixels, cacheStart.pixels);
    EXPECT_EQ(MP_CreateMaskCache.width, w);
    EXPECT_EQ(MP_CreateMaskCache.type, 1);
    EXPECT_EQ(Plane(cacheStart.pixels, cacheStart.pixels + static_cast<std::size_t>(w) * h * 3), preparedStart);

    // Free again: the same calls work, and one entry point calling another does not lock itself out.
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 3, 3, w, h, mask.data(), pic.data(), 0.5f), MP_SUCCESS);
    MP_UI_CalcSPBrushAdd(20, 15, w, h, mask.data());
    // False after two successful calls, so each entry point releases the engine when it returns.
    EXPECT_FALSE(MP_IsEngineBusy());
    // Frees the cache so later tests start without it.
    MP_UI_ReleaseCreateMaskBuffer();
}

} // namespace
