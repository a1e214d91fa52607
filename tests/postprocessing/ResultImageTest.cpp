// The shared result images and the stack-row layer state.

#include "postprocessing/PostProcessing.h"

#include "document/Exposure.h"
#include "gui/Modal.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// Red rises 1000 per column and green 1000 per row, so a downscaled copy still increases in both
// directions; blue stays near 30000. At 64 x 48 the largest red is 63000, which fits in 16 bits.
std::vector<std::uint16_t> rampPicture(int w, int h)
{
    std::vector<std::uint16_t> out(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t *p = &out[(std::size_t(y) * w + x) * 3];
            p[0] = std::uint16_t(x * 1000);
            p[1] = std::uint16_t(y * 1000);
            p[2] = std::uint16_t(30000 + x + y);
        }
    return out;
}

class ResultImage : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The allocator, the modal handler and the result buffers are static and shared by all
        // tests, so each test leaves them at their defaults and empty.
        CPostProcessing::SetResultAllocator(nullptr);
        GUI::SetModalHandler(nullptr);
        CPostProcessing::FreeResultBuffers();
    }
};

TEST_F(ResultImage, SizesOfTheSlots)
{
    const std::vector<std::uint16_t> src = rampPicture(64, 48);
    struct Case {
        int wantW, wantH, w, h;
    } cases[] = {{0, 0, 64, 48}, {640, 480, 64, 48}, {32, 32, 32, 24}, {16, 48, 16, 12}, {64, 48, 64, 48}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.wantW << "x" << c.wantH);
        ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, c.wantW, c.wantH, false));
        EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(c.w, c.h));
        const QPixmap pixmap = CPostProcessing::CreateResultPixmap(false, false);
        EXPECT_EQ(pixmap.width(), c.w);
        EXPECT_EQ(pixmap.height(), c.h);
    }
}

TEST_F(ResultImage, FullSizeIsACopyAndTheSlotsAreApart)
{
    const std::vector<std::uint16_t> src = rampPicture(64, 48);
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 0, 0, false));
    ASSERT_NE(CPostProcessing::GetResultBuffer(), nullptr);
    // At full size the buffer holds the source values exactly.
    EXPECT_TRUE(std::equal(src.begin(), src.end(), CPostProcessing::GetResultBuffer()));

    // The preview slot is its own image: the main result stays as it was.
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 16, 16, true));
    EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(64, 48));
    EXPECT_TRUE(std::equal(src.begin(), src.end(), CPostProcessing::GetResultBuffer()));
    // A 16 x 16 box gives 16 x 12 for the 4:3 source.
    EXPECT_EQ(CPostProcessing::CreateResultPixmap(false, true).size(), QSize(16, 12));

    // A downscaled ramp stays a ramp.
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 32, 24, false));
    const std::uint16_t *r = CPostProcessing::GetResultBuffer();
    // Compares the red of pixel 0 with pixel 31, the last of the first row in a 32-wide image.
    EXPECT_LT(r[0], r[3 * 31]);
    // Compares the green of pixel 0 with column 0 of row 23, the last row, at offset 3 * 32 * 23 +
    // 1.
    EXPECT_LT(r[1], r[3 * 32 * 23 + 1]);
}

TEST_F(ResultImage, ReallocatedOnlyWhenTheSizeChanges)
{
    int allocations = 0;
    // Counts each allocation the result code makes, then allocates normally.
    CPostProcessing::SetResultAllocator([&](std::size_t bytes) {
        ++allocations;
        return std::malloc(bytes);
    });
    const std::vector<std::uint16_t> src = rampPicture(64, 48);
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 0, 0, false));
    // 64 x 48 equals the full size asked for before, so the buffer is kept.
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 64, 48, false));
    EXPECT_EQ(allocations, 1);
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 32, 24, false));
    EXPECT_EQ(allocations, 2);
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 32, 24, true));
    // The preview slot has its own buffer, so it allocates even at a size the main slot already
    // holds.
    EXPECT_EQ(allocations, 3);
}

TEST_F(ResultImage, AllocationFailureShowsTheBoxOnceAndLeavesAnEmptySlot)
{
    const std::vector<std::uint16_t> src = rampPicture(64, 48);
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 0, 0, false));
    std::size_t asked = 0;
    // Records the requested size and fails every allocation.
    CPostProcessing::SetResultAllocator([&](std::size_t bytes) -> void * {
        asked = bytes;
        return nullptr;
    });
    int boxes = 0;
    QString title, text;
    // Takes the place of running the dialog: it checks that the box has a single button and clicks
    // it, so the test does not block.
    GUI::SetModalHandler([&](QDialog &dialog) {
        ++boxes;
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        ASSERT_EQ(box->buttons().size(), 1);
        box->buttons().first()->click();
    });
    EXPECT_FALSE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 32, 24, false));
    EXPECT_EQ(boxes, 1);
    // 32 * 24 pixels times three channels of two bytes each gives 4608 bytes.
    EXPECT_EQ(asked, std::size_t(32) * 24 * 6);
    EXPECT_EQ(title, QStringLiteral("Kritischer Fehler"));
    EXPECT_EQ(text, QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    EXPECT_EQ(CPostProcessing::GetResultBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(0, 0));
    // A failed slot reads as empty: a null buffer, a size of 0 x 0 and a null pixmap.
    EXPECT_TRUE(CPostProcessing::CreateResultPixmap(true, false).isNull());

    // Memory back: the next run works again.
    CPostProcessing::SetResultAllocator(nullptr);
    EXPECT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 32, 24, false));
    // No new box appears, so the message came only from the failure.
    EXPECT_EQ(boxes, 1);
}

TEST_F(ResultImage, MissingSourceEmptiesTheSlotWithoutABox)
{
    int boxes = 0;
    GUI::SetModalHandler([&](QDialog &dialog) {
        // Rejects any dialog; the count must stay 0.
        ++boxes;
        dialog.reject();
    });
    const std::vector<std::uint16_t> src = rampPicture(64, 48);
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 0, 0, true));
    // A null source or a zero width fails and empties the slot, so the pixmap from the preview
    // slot is null.
    EXPECT_FALSE(CPostProcessing::PrepareResultBuffer(nullptr, 64, 48, 0, 0, true));
    EXPECT_FALSE(CPostProcessing::PrepareResultBuffer(src.data(), 0, 48, 0, 0, true));
    EXPECT_TRUE(CPostProcessing::CreateResultPixmap(false, true).isNull());
    EXPECT_EQ(boxes, 0);
}

TEST_F(ResultImage, FrameColourFromTheBorderOrFixedGrey)
{
    std::vector<std::uint16_t> src(std::size_t(64) * 48 * 3);
    for (std::size_t i = 0; i < src.size(); i += 3) {
        // Every pixel carries 8-bit values of 200, 100 and 50 in the high bytes.
        src[i] = 200 << 8;
        src[i + 1] = 100 << 8;
        src[i + 2] = 50 << 8;
    }
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(src.data(), 64, 48, 0, 0, false));
    // A first argument of true takes the frame colour from the picture's border, within 2 of its
    // 8-bit values.
    EXPECT_FALSE(CPostProcessing::CreateResultPixmap(true, false).isNull());
    EXPECT_NEAR(g_PictureBorderColor[0], 200, 2);
    EXPECT_NEAR(g_PictureBorderColor[1], 100, 2);
    EXPECT_NEAR(g_PictureBorderColor[2], 50, 2);
    // With false the frame is a fixed grey of 46 in each channel.
    EXPECT_FALSE(CPostProcessing::CreateResultPixmap(false, false).isNull());
    EXPECT_EQ(g_PictureBorderColor[0], 46);
    EXPECT_EQ(g_PictureBorderColor[1], 46);
    EXPECT_EQ(g_PictureBorderColor[2], 46);
    EXPECT_FALSE(CPostProcessing::CreateResultHistogram(128, 64, 1, 1, 1, 1, 0).isNull());
}

// Builds a parameter row of the given kind with the listed indices set in fValues; the other
// entries keep their defaults.
SPPParameter row(EPPParameterType kind, std::initializer_list<std::pair<int, float>> values)
{
    SPPParameter p;
    p.eType = kind;
    for (const auto &[k, v] : values)
        p.fValues[k] = v;
    return p;
}

TEST(LayerState, CodesTable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The table shows the rules. Without a combo row the code is 0xFFFF. The blend id is combo
    // value 0, truncated: 37 gives 2, 38 gives 3, 39.9 reads as 39 and gives 4, another non-zero
    // id gives 1, and 0 or NaN gives 0. A geo value of 1 or NaN at index 24 or 248 adds 0x80, so
    // 38 plus that gives 0x83; values at indices 1 and 255 add nothing.
    struct Case {
        const char *name;
        std::vector<SPPParameter> rows;
        int code;
    } cases[] = {
        {"no parameters", {}, 0xFFFF},
        {"sliders only", {row(eSLIDER, {{0, 0.5f}})}, 0xFFFF},
        {"normal blend, no shape in use", {row(eCOMBO, {{0, 0}, {1, 100}}), row(eGEO, {{1, 0.5f}})}, 0},
        {"blend 37", {row(eCOMBO, {{0, 37}})}, 2},
        {"blend 38 with shape 3 in use", {row(eCOMBO, {{0, 38}}), row(eGEO, {{24, 1}})}, 0x83},
        {"blend 39 truncated", {row(eCOMBO, {{0, 39.9f}})}, 4},
        {"another blend", {row(eCOMBO, {{0, 12}})}, 1},
        {"NaN blend id reads as normal", {row(eCOMBO, {{0, nan}})}, 0},
        {"shape 31 in use by a NaN kind", {row(eCOMBO, {{0, 0}}), row(eGEO, {{248, nan}})}, 0x80},
        {"a geometry row alone leaves 0xFFFF", {row(eGEO, {{0, 2}})}, 0xFFFF},
        {"a value that is not a kind does not count", {row(eCOMBO, {{0, 0}}), row(eGEO, {{1, 1}, {255, 1}})}, 0},
    };
    // Operator i of the preset holds the rows of case i, so the state at index i is that case's
    // code.
    CPostProcessing preset;
    for (const Case &c : cases) {
        SPPOperator op;
        for (const SPPParameter &p : c.rows)
            op.Parameters.append(p);
        preset.m_vecOperators.append(op);
    }
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(preset.GetOperatorLayerState(i), cases[i].code) << cases[i].name;
    // Indices before the first operator or past the last one give 0xFFFF.
    EXPECT_EQ(preset.GetOperatorLayerState(-1), 0xFFFF);
    EXPECT_EQ(preset.GetOperatorLayerState(int(std::size(cases))), 0xFFFF);
}

} // namespace
