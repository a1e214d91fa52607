// The float merge of the exposure slots into an RGBF bitmap: weights, normalisation, stretch,
// gamma, bottom-up rows, degenerate pictures and a wrong bitmap.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/hdr/MP_HDRFloatMerge.h"

#include <FreeImage.h>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int W = 64, H = 48;

// Holds one exposure: random 16-bit colours from the seed, plus uniform weight and ghost maps with
// one value per pixel.
struct Exposure {
    std::vector<std::uint16_t> pixels, weights;
    std::vector<std::int16_t> ghosts;
    Exposure(unsigned seed, std::uint16_t weight = 30000, std::int16_t ghost = 0)
        : pixels(std::size_t(W) * H * 3), weights(std::size_t(W) * H, weight), ghosts(std::size_t(W) * H, ghost)
    {
        std::mt19937 rng(seed);
        for (auto& v : pixels)
            v = static_cast<std::uint16_t>(rng() & 0xFFFF);
    }
    // The slot only points into this Exposure's vectors, so the Exposure must outlive every use of
    // the slot.
    SHDRExposureSlot slot() const
    {
        SHDRExposureSlot s;
        s.pixels = pixels.data();
        s.weightMap = weights.data();
        s.ghostMap = ghosts.data();
        return s;
    }
};

class HDRFloatMergeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The curve table and gamma are global and some tests overwrite them. TearDown restores
        // both, clears the allocation failure and frees the bitmap.
        savedCurve.assign(MP_CurveTable, MP_CurveTable + 65536);
        savedGamma = MP_UI_GetGamma();
        MP_UI_SetGamma(1.0f);
        bitmap = FreeImage_AllocateT(FIT_RGBF, W, H);
        record.width = W;
        record.height = H;
        record.bitmap = bitmap;
    }
    void TearDown() override
    {
        std::copy(savedCurve.begin(), savedCurve.end(), MP_CurveTable);
        MP_UI_SetGamma(savedGamma);
        MP_FailAllocationAt(0);
        FreeImage_Unload(bitmap);
    }
    // Pixel (x, y) of the exposures' row order.
    const float* at(int x, int y) const
    {
        // FreeImage scanline 0 is the bottom row, so exposure row y is scanline H - 1 - y. Each
        // pixel takes three floats.
        return reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, H - 1 - y)) + 3 * x;
    }
    // The merged colours before the stretch, from the stretched bitmap with gamma 1.
    void expectUnstretched(const std::vector<float>& expected, float tolerance)
    {
        // The stretch maps the smallest per-pixel channel mean to 0 and the largest to 1. For
        // example, with lo 0.2 and hi 0.8 a channel of 0.5 becomes 0.5. Results below 0 are
        // clipped; results above 1 are not, because a single channel may exceed its pixel's mean.
        float lo = 1e9f, hi = -1e9f;
        for (std::size_t i = 0; i < expected.size(); i += 3) {
            const float m = (expected[i] + expected[i + 1] + expected[i + 2]) / 3.0f;
            lo = std::min(lo, m);
            hi = std::max(hi, m);
        }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float e = std::max(0.0f, (expected[(std::size_t(y) * W + x) * 3 + c] - lo) / (hi - lo));
                    ASSERT_NEAR(at(x, y)[c], e, tolerance) << x << "," << y << "," << c;
                }
    }
    static std::vector<float> colours(const Exposure& e)
    {
        std::vector<float> v(e.pixels.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = e.pixels[i] / 65535.0f;
        return v;
    }

    std::vector<short> savedCurve;
    float savedGamma = 1.0f;
    FIBITMAP* bitmap = nullptr;
    SHDRCalcData record;
};

TEST_F(HDRFloatMergeTest, OneSlotKeepsItsColoursWhateverItsMaps)
{
    // Fills the curve with arbitrary values. With one slot the weighted mean is the colour itself,
    // whatever weights and ghosts feed it.
    for (int i = 0; i < 65536; ++i)
        MP_CurveTable[i] = static_cast<short>((i * 37) % 20000 - 10000);
    Exposure e(1);
    std::mt19937 rng(2);
    // Weights are drawn from 1 to 65535, never 0.
    for (auto& v : e.weights)
        v = static_cast<std::uint16_t>(1 + rng() % 65535);
    for (auto& v : e.ghosts)
        v = static_cast<std::int16_t>(rng() & 0xFFFF);
    record.exposures = {e.slot()};
    ASSERT_EQ(MP_CalcHDRFloatBitmap(&record, 0, H, 4), MP_HDRFLOAT_OK);
    expectUnstretched(colours(e), 2e-5f);
}

TEST_F(HDRFloatMergeTest, WeightsOfTwoSlotsGiveThePerPixelWeightedMean)
{
    Exposure a(3), b(4);
    std::mt19937 rng(5);
    for (std::size_t i = 0; i < a.weights.size(); ++i) {
        a.weights[i] = static_cast<std::uint16_t>(1 + rng() % 65535);
        b.weights[i] = static_cast<std::uint16_t>(1 + rng() % 65535);
    }
    // Very negative entries push a weight to the floor 1/65535, never 0 or below.
    MP_CurveTable[32768 - 100] = -32768;
    for (std::size_t i = 0; i < a.weights.size(); i += 7) {
        a.weights[i] = 1;
        a.ghosts[i] = -100;
    }
    // An unfilled slot between them is not merged.
    SHDRExposureSlot empty;
    // Only pixels are set; the slot's maps stay default-constructed.
    empty.pixels = b.pixels.data();
    record.exposures = {a.slot(), empty, b.slot()};
    ASSERT_EQ(MP_CalcHDRFloatBitmap(&record, 0, H, 4), MP_HDRFLOAT_OK);

    std::vector<float> expected(a.pixels.size());
    auto weightOf = [](const Exposure& e, std::size_t i) {
        // Expected weight: the weight map plus twice the curve entry at ghost + 32768, divided by
        // 65535 and floored at 1/65535.
        const int s = e.weights[i] + 2 * MP_CurveTable[e.ghosts[i] + 32768];
        return std::max(double(s) / 65535.0, 1.0 / 65535.0);
    };
    for (std::size_t i = 0; i < a.weights.size(); ++i) {
        const double wa = weightOf(a, i), wb = weightOf(b, i);
        for (int c = 0; c < 3; ++c)
            expected[i * 3 + c] = float((a.pixels[i * 3 + c] * wa + b.pixels[i * 3 + c] * wb) / 65535.0 / (wa + wb));
    }
    expectUnstretched(expected, 2e-5f);
}

TEST_F(HDRFloatMergeTest, FullRangeKeepsColoursUpToTheGammaAndRowZeroIsTheLastBitmapRow)
{
    Exposure e(6);
    std::fill(e.pixels.begin(), e.pixels.end(), 32768);
    std::fill(e.pixels.begin(), e.pixels.begin() + 3, 65535);  // (0, 0) white: mean 1
    std::fill(e.pixels.end() - 3, e.pixels.end(), 0);          // last pixel black: mean 0
    e.pixels[3] = 65535;                                       // (1, 0): one channel above the mean
    e.pixels[4] = 0;
    e.pixels[5] = 0;
    record.exposures = {e.slot()};
    // The black and white pixels make lo 0 and hi 1, so the stretch is the identity. Gamma 2.2
    // then leaves 0 and 1 unchanged and maps the mid grey to (32768/65535)^2.2.
    MP_UI_SetGamma(2.2f);
    ASSERT_EQ(MP_CalcHDRFloatBitmap(&record, 0, H, 4), MP_HDRFLOAT_OK);
    // FreeImage rows run bottom-up: exposure row 0 is the bitmap's last row.
    const float* top = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, H - 1));
    const float* bottom = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, 0));
    EXPECT_NEAR(top[0], 1.0f, 1e-6f);
    EXPECT_NEAR(top[3], 1.0f, 1e-6f);
    EXPECT_NEAR(top[4], 0.0f, 1e-6f);
    EXPECT_NEAR(bottom[3 * (W - 1) + 2], 0.0f, 1e-6f);
    EXPECT_NEAR(at(5, 5)[1], std::pow(32768.0f / 65535.0f, 2.2f), 1e-5f);
    EXPECT_NEAR(at(W - 1, H - 1)[2], 0.0f, 1e-6f);
}

TEST_F(HDRFloatMergeTest, DegenerateRecordsWriteOnlyFiniteColours)
{
    Exposure uniform(7);
    std::fill(uniform.pixels.begin(), uniform.pixels.end(), 20000);
    struct Case {
        const char* name;
        std::vector<SHDRExposureSlot> exposures;
        float value;
    } cases[] = {{"uniform", {uniform.slot()}, 20000.0f / 65535.0f}, {"empty", {}, 0.0f}, {"unfilled", {SHDRExposureSlot{}}, 0.0f}};
    for (const Case& c : cases) {
        record.exposures = c.exposures;
        ASSERT_EQ(MP_CalcHDRFloatBitmap(&record, 0, H, 4), MP_HDRFLOAT_OK) << c.name;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int k = 0; k < 3; ++k) {
                    ASSERT_TRUE(std::isfinite(at(x, y)[k])) << c.name;
                    ASSERT_NEAR(at(x, y)[k], c.value, 1e-6f) << c.name;
                }
    }
}

TEST_F(HDRFloatMergeTest, WrongBitmapOrNoMemoryLeavesTheBitmapAlone)
{
    Exposure e(8);
    record.exposures = {e.slot()};
    FIBITMAP* rgb16 = FreeImage_AllocateT(FIT_RGB16, W, H);
    FIBITMAP* small = FreeImage_AllocateT(FIT_RGBF, W - 1, H);
    FIBITMAP* tall = FreeImage_AllocateT(FIT_RGBF, W, H + 1);
    // A null bitmap, the wrong pixel type, a width one short and a height one over must each be
    // refused.
    for (FIBITMAP* b : {static_cast<FIBITMAP*>(nullptr), rgb16, small, tall}) {
        record.bitmap = b;
        EXPECT_EQ(MP_CalcHDRFloatBitmap(&record, 0, H, 4), MP_HDRFLOAT_BAD_BITMAP);
    }
    // Each refused bitmap of the right type must still be zero everywhere: nothing was written
    // before the refusal.
    for (FIBITMAP* b : {small, tall})
        for (unsigned y = 0; y < FreeImage_GetHeight(b); ++y) {
            const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, y));
            for (unsigned i = 0; i < FreeImage_GetWidth(b) * 3; ++i)
                ASSERT_EQ(row[i], 0.0f);
        }
    FreeImage_Unload(rgb16);
    FreeImage_Unload(small);
    FreeImage_Unload(tall);

    record.bitmap = bitmap;
    float* first = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, 0));
    // A sentinel in scanline 0 shows whether any write happened before the allocation failed.
    first[0] = 123.0f;
    MP_FailAllocationAt(1);
    EXPECT_EQ(MP_CalcHDRFloatBitmap(&record, 0, H, 4), MP_HDRFLOAT_NO_MEMORY);
    EXPECT_EQ(first[0], 123.0f);
}

TEST_F(HDRFloatMergeTest, PfmWrittenFromTheMergeReadsBackTheSameFloats)
{
    Exposure e(9);
    record.exposures = {e.slot()};
    ASSERT_EQ(MP_CalcHDRFloatBitmap(&record, 0, H, 4), MP_HDRFLOAT_OK);
    // Round-trips the merge through a PFM file in a temporary directory, which is removed when dir
    // goes out of scope. Every float must read back bit for bit, scanline by scanline.
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("merge.pfm").toLocal8Bit();
    ASSERT_TRUE(FreeImage_Save(FIF_PFM, bitmap, path.constData(), 0));
    FIBITMAP* back = FreeImage_Load(FIF_PFM, path.constData(), 0);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(back), FIT_RGBF);
    for (int y = 0; y < H; ++y) {
        const float* a = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, y));
        const float* b = reinterpret_cast<const float*>(FreeImage_GetScanLine(back, y));
        for (int i = 0; i < W * 3; ++i)
            ASSERT_EQ(a[i], b[i]) << y << "," << i;
    }
    FreeImage_Unload(back);
}

} // namespace
