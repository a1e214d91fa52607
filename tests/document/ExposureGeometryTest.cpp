/*
 * Tests the geometric operations of CExposure: Mirror, Flip, the two turns and Crop. fill gives an
 * exposure chosen full and preview sizes, allocates all four planes and writes distinct values
 * into each, and planes copies them out with the sizes current at that moment, so two snapshots
 * can be compared whole after a sequence of operations. The tests check that inverse sequences
 * restore every plane, where single corners land, how turns swap sizes, and how Crop clamps its
 * rectangle and handles the preview blocks.
 */
#include "document/Exposure.h"
#include "engine/core/MP_Settings.h"
#include "tests/document/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// An exposure with four filled planes of distinct values (and the two weight maps).
void fill(CExposure &e, int w, int h, int pw, int ph)
{
    // Allocate takes no sizes, so the fields are set first; a failed ASSERT here leaves only fill,
    // not the test.
    e.m_iWidth = w;
    e.m_iHeight = h;
    e.m_iPreviewWidth = pw;
    e.m_iPreviewHeight = ph;
    ASSERT_TRUE(e.Allocate());
    const std::vector<uint16_t> full = Pattern16(w, h);
    const std::vector<uint16_t> preview = Pattern16(pw, ph);
    std::memcpy(e.m_pImage, full.data(), full.size() * 2);
    std::memcpy(e.m_pPreviewImage, preview.data(), preview.size() * 2);
    // Ghost values differ per index at the sizes whose ghosts are compared; the int16_t cast wraps
    // only on the large maps, where the tests check sizes and pixels.
    for (int i = 0; i < w * h; ++i)
        e.m_pGhostMap[i] = int16_t(i * 7 - 30000);
    for (int i = 0; i < pw * ph; ++i)
        e.m_pPreviewGhostMap[i] = int16_t(-i * 3);
}

struct SPlanes {
    int w, h, pw, ph;
    std::vector<uint16_t> image, preview;
    std::vector<int16_t> ghost, previewGhost;
    bool operator==(const SPlanes &o) const
    {
        return w == o.w && h == o.h && pw == o.pw && ph == o.ph && image == o.image && preview == o.preview &&
               ghost == o.ghost && previewGhost == o.previewGhost;
    }
};

// Copies each plane using the current sizes, so a snapshot after a turn reads the swapped
// dimensions.
SPlanes planes(const CExposure &e)
{
    SPlanes s{e.m_iWidth, e.m_iHeight, e.m_iPreviewWidth, e.m_iPreviewHeight, {}, {}, {}, {}};
    s.image.assign(e.m_pImage, e.m_pImage + size_t(e.m_iWidth) * e.m_iHeight * 3);
    s.preview.assign(e.m_pPreviewImage, e.m_pPreviewImage + size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight * 3);
    s.ghost.assign(e.m_pGhostMap, e.m_pGhostMap + size_t(e.m_iWidth) * e.m_iHeight);
    s.previewGhost.assign(e.m_pPreviewGhostMap, e.m_pPreviewGhostMap + size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight);
    return s;
}

// Row-major, top row first, three values per pixel.
const uint16_t *px(const CExposure &e, int x, int y)
{
    return e.m_pImage + (size_t(y) * e.m_iWidth + x) * 3;
}

} // namespace

TEST(ExposureGeometry, InverseSequencesRestoreEveryPlane)
{
    using Op = std::function<void(CExposure &)>;
    const Op mirror = [](CExposure &e) { e.Mirror(); };
    const Op flip = [](CExposure &e) { e.Flip(); };
    const Op left = [](CExposure &e) { e.RotateLeft(); };
    const Op right = [](CExposure &e) { e.RotateRight(); };
    const struct {
        const char *name;
        std::vector<Op> ops;
    } cases[] = {{"mirror twice", {mirror, mirror}},
                 {"flip twice", {flip, flip}},
                 {"left then right", {left, right}},
                 {"right then left", {right, left}},
                 {"four left turns", {left, left, left, left}},
                 {"mirror flip is two turns", {mirror, flip, left, left}}};
    for (const auto &c : cases) {
        CExposure e;
        // Odd, unequal sizes for image and preview, so a wrong width or a wrong transposition
        // shows in some plane.
        fill(e, 37, 23, 13, 9);
        const SPlanes before = planes(e);
        for (const Op &op : c.ops)
            op(e);
        EXPECT_TRUE(planes(e) == before) << c.name;
    }
}

TEST(ExposureGeometry, TransformsMoveCornersWhereExpected)
{
    CExposure e;
    fill(e, 5, 3, 4, 2);
    const SPlanes before = planes(e);
    auto at = [&](int x, int y) { return std::vector<uint16_t>(&before.image[(y * 5 + x) * 3], &before.image[(y * 5 + x) * 3 + 3]); };
    auto now = [&](int x, int y) { return std::vector<uint16_t>(px(e, x, y), px(e, x, y) + 3); };

    // Mirror swaps left and right, so the new (0, 0) holds old (4, 0); each transform is undone
    // before the next, and Flip likewise brings old (0, 2) to the top.
    e.Mirror();
    EXPECT_EQ(now(0, 0), at(4, 0));
    e.Mirror();
    e.Flip();
    EXPECT_EQ(now(0, 0), at(0, 2));
    e.Flip();
    // Left turn: the top-right corner becomes the top-left one.
    e.RotateLeft();
    // The turn swaps width and height for both the image and the preview.
    EXPECT_EQ(e.m_iWidth, 3);
    EXPECT_EQ(e.m_iHeight, 5);
    EXPECT_EQ(e.m_iPreviewWidth, 2);
    EXPECT_EQ(e.m_iPreviewHeight, 4);
    EXPECT_EQ(now(0, 0), at(4, 0));
    // The ghost map turns with the pixels: its first entry is old index 4, the top-right of the
    // 5-wide map.
    EXPECT_EQ(e.m_pGhostMap[0], before.ghost[4]);
    // Undoes the left turn, so the second right turn starts from the original.
    e.RotateRight();
    // Right turn: the top-left corner becomes the top-right one.
    e.RotateRight();
    // After a right turn the picture is 3 wide, so x = 2 is the right edge, and the old
    // bottom-left (0, 2) reaches the top-left.
    EXPECT_EQ(now(2, 0), at(0, 0));
    EXPECT_EQ(now(0, 0), at(0, 2));
}

// Just above the one-megapixel preview budget the preview is smaller than the picture; a turn
// swaps both size pairs.
TEST(ExposureGeometry, TurnSwapsBothSizePairs)
{
    CExposure e;
    // fill sets the preview sizes directly; the turn must swap them rather than work them out
    // again from the budget.
    fill(e, 1002, 1000, 1001, 999);
    e.RotateRight();
    EXPECT_EQ(e.m_iWidth, 1000);
    EXPECT_EQ(e.m_iHeight, 1002);
    EXPECT_EQ(e.m_iPreviewWidth, 999);
    EXPECT_EQ(e.m_iPreviewHeight, 1001);
}

TEST(ExposureGeometry, CropToTheWholeImageKeepsPixelsAndZeroesPreviewGhosts)
{
    CExposure e;
    fill(e, 40, 30, 40, 30);
    const SPlanes before = planes(e);
    // A crop over the whole picture with the last argument false keeps both pixel planes and the
    // full ghost map but leaves the preview ghost map zeroed.
    e.Crop(0, 0, 40, 30, false);
    const SPlanes after = planes(e);
    EXPECT_EQ(after.image, before.image);
    EXPECT_EQ(after.ghost, before.ghost);
    EXPECT_EQ(after.preview, before.preview);
    EXPECT_EQ(after.previewGhost, std::vector<int16_t>(after.previewGhost.size(), 0));
}

TEST(ExposureGeometry, CropMovesTheRectangleAndClampsIt)
{
    struct Case {
        int x1, y1, x2, y2;    // asked for
        int kx1, ky1, kx2, ky2; // kept
    };
    // x2 and y2 are exclusive ends, as the kept width is kx2 - kx1; negative corners clamp to 0
    // and far ends to 37 × 23, so {30, 20, 99, 99} keeps a 7 × 3 block, and the last case keeps
    // only the bottom row.
    for (const Case &c : {Case{3, 2, 20, 11, 3, 2, 20, 11}, Case{-5, -5, 10, 4, 0, 0, 10, 4},
                          Case{30, 20, 99, 99, 30, 20, 37, 23}, Case{0, 22, 37, 23, 0, 22, 37, 23}}) {
        CExposure e;
        fill(e, 37, 23, 37, 23);
        const SPlanes before = planes(e);
        e.Crop(c.x1, c.y1, c.x2, c.y2, true);
        const int w = c.kx2 - c.kx1, h = c.ky2 - c.ky1;
        ASSERT_EQ(e.m_iWidth, w);
        ASSERT_EQ(e.m_iHeight, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Offset of the kept pixel in the old 37-wide picture.
                const size_t o = (size_t(c.ky1 + y) * 37 + c.kx1 + x);
                ASSERT_EQ(px(e, x, y)[0], before.image[o * 3]);
                ASSERT_EQ(px(e, x, y)[2], before.image[o * 3 + 2]);
                ASSERT_EQ(e.m_pGhostMap[y * w + x], before.ghost[o]);
            }
        // The preview fits the new size and was rebuilt from the full image (equal sizes copy).
        EXPECT_EQ(e.m_iPreviewWidth, w);
        EXPECT_EQ(e.m_iPreviewHeight, h);
        EXPECT_EQ(0, std::memcmp(e.m_pPreviewImage, e.m_pImage, size_t(w) * h * 6));
    }
}

TEST(ExposureGeometry, EmptyCropChangesNothing)
{
    // A zero-width rectangle, one with x2 left of x1, and one wholly right of the 37-wide picture;
    // each must leave every plane and size unchanged.
    for (const auto &r : {std::vector<int>{5, 5, 5, 9}, {9, 1, 3, 7}, {40, 0, 50, 10}}) {
        CExposure e;
        fill(e, 37, 23, 13, 9);
        const SPlanes before = planes(e);
        e.Crop(r[0], r[1], r[2], r[3], true);
        EXPECT_TRUE(planes(e) == before);
    }
}

// A crop that makes the preview larger than before gets new preview blocks of the new size; one
// that makes it smaller keeps the old blocks.
TEST(ExposureGeometry, CropReplacesPreviewBlocksOnlyWhenTheyGrow)
{
    const float budget = MP_UI_GetPreviewMegapixels();
    // The grow case depends on the one-megapixel budget: a 1000 × 600 crop is 0.6 megapixels, so
    // it fits and its preview is full size.
    ASSERT_FLOAT_EQ(budget, 1.0f);
    CExposure grow;
    fill(grow, 2000, 600, 100, 30); // an undersized preview: the crop's preview is larger
    // The old pointer is kept to show that a new block replaced the 100 × 30 one.
    const uint16_t *oldPreview = grow.m_pPreviewImage;
    grow.Crop(0, 0, 1000, 600, true);
    EXPECT_EQ(grow.m_iPreviewWidth, 1000);
    EXPECT_EQ(grow.m_iPreviewHeight, 600);
    EXPECT_NE(grow.m_pPreviewImage, oldPreview);
    EXPECT_EQ(0, std::memcmp(grow.m_pPreviewImage, grow.m_pImage, size_t(1000) * 600 * 6));

    CExposure shrink;
    fill(shrink, 60, 40, 60, 40);
    const uint16_t *keep = shrink.m_pPreviewImage;
    // 20 × 20 is smaller than the old 60 × 40 preview, so the old block is reused with the new
    // sizes.
    shrink.Crop(10, 10, 30, 30, false);
    EXPECT_EQ(shrink.m_pPreviewImage, keep);
    EXPECT_EQ(shrink.m_iPreviewWidth, 20);
    EXPECT_EQ(shrink.m_iPreviewHeight, 20);
}
