// Masked HD luminance denoise and sharpen, by kernel key: the result against the steps written
// out from the plain filter and the mask-plane functions, the mask mix and view formulas, and
// the block-artefact reduction the main window runs on loaded pictures.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"
#include "tests/engine/operators/denoise/CatalogueRows.h"

#include <algorithm>
#include <map>
#include <string>
#include <cmath>
#include <random>

using namespace colourtest;
using namespace MP_DenoiseHD;

namespace {

// Checks the masked HD luminance operators by rebuilding their output from the plain filter, a
// fixed-point luminance plane, the mask-plane functions and a fixed-point mix, then comparing that
// exactly with what the kernel produces. Each test walks kMasked, which pairs every masked key
// with its plain filter key and with flags for the artefact mask path and for the mix gain.
// maskedRecord fills the parameter rows in catalogue order, and effectOf, maskOf and mix are the
// three stages the first test chains together. The other tests cover the mix worker on its own,
// the mask view, block-artefact smoothing, selections, worker counts and in-place runs, allocation
// failure, tiny sizes and the catalogue rows.
struct MaskedKey {
    const char* key;
    const char* plainKey;  // the filter alone, rows 2 (curve), 3 (layer), 4 (geometry)
    // Chooses the artefact mask in maskOf, which blurs and then normalises and has no final
    // normalise; the detail path is used otherwise.
    bool artifact;
    // When set, the mix gain is 1 + 0.75 × strength, so strength 0.3 gives 1.225; otherwise the
    // gain stays at 1.
    bool gainFromStrength;
};

// Both denoise keys share one plain filter and differ only in the mask path and in the gain rule.
const MaskedKey kMasked[] = {
    {"MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", false, true},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", "MP_calcPixelDeNoiseLumHD", true, false},
    {"MP_calcPixelMaskHDLumSharpen", "MP_calcPixelHDLumSharpen", false, true},
};

// Interleaved 16-bit RGB with Gaussian noise of deviation 3000 from a seeded generator, so every
// run sees the same picture.
Image noisy(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, 3000.0f);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Flat left half, textured right half, so the detail mask varies.
                const float base = 15000.0f + 500.0f * c + (x > w / 2 ? 20000.0f * ((x + y) & 1) : 0.0f);
                // Clamping before the cast keeps strong noise from wrapping around. For example, x
                // past the middle with x + y odd in channel 2 has a base of 15000 + 1000 + 20000 =
                // 36000.
                img[3 * (static_cast<std::size_t>(y) * w + x) + c] =
                    static_cast<std::uint16_t>(std::clamp(base + n(rng), 0.0f, 65535.0f));
            }
    return img;
}

class MaskedHDTest : public ColourTest {
protected:
    void TearDown() override
    {
        // Puts the allocation-failure counter back to 0 even when a test stops early, so a failure
        // set up in one test cannot reach the next.
        MP_FailAllocationAt(0);
        ColourTest::TearDown();
    }
    // Rows of the masked operators; curve of six points at 1, layer mode 0 at 100 %.
    static MP_Params maskedRecord(float strength, float quality, float amount, float smooth, float lumAdd, float invert,
                                  float show)
    {
        // The rows are 0 strength, 1 quality, 2 amount, 3 smoothing, 4 luminance addition, 5
        // inversion, 6 view, 7 curve and 8 layer mode with opacity. This matches the order of the
        // masked catalogue rows checked at the end.
        MP_Params p = record();
        p.p[0][0] = strength;
        p.p[1][0] = quality;
        p.p[2][0] = amount;
        p.p[3][0] = smooth;
        p.p[4][0] = lumAdd;
        p.p[5][0] = invert;
        p.p[6][0] = show;
        flatSpline(p, 7, 1.0f);
        p.p[8][0] = 0.0f;
        p.p[8][1] = 100.0f;
        return p;
    }
    // The intermediate image: the plain filter with the same strength, quality and curve.
    static Image effectOf(const MaskedKey& k, const Image& src, const MP_Params& masked, int w = W, int h = H)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        // Only strength and quality carry over, because the plain filter's rows have no mask
        // settings. Its curve sits at row 2 and its layer at row 3.
        p.p[0][0] = masked.p[0][0];
        p.p[1][0] = masked.p[1][0];
        flatSpline(p, 2, 1.0f);
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        return direct(k.plainKey, src, p, w, h);
    }
    // The mask the operator mixes with, from the mask-plane functions.
    static std::vector<std::uint16_t> maskOf(const MaskedKey& k, const Image& src, const MP_Params& p, int w = W,
                                             int h = H)
    {
        const std::size_t n = static_cast<std::size_t>(w) * h;
        std::vector<std::uint16_t> lum(n), mask(n);
        // The luminance weights are scaled to 14-bit fixed point. With weights that sum to at most
        // one, the sum shifted right by 14 stays within 16 bits, and truncation can leave it a
        // unit or so under the exact weighted sum.
        const int cr = static_cast<int>(p.lumr * 16384.0f), cg = static_cast<int>(p.lumg * 16384.0f),
                  cb = static_cast<int>(p.lumb * 16384.0f);
        for (std::size_t i = 0; i < n; ++i)
            lum[i] = static_cast<std::uint16_t>((cr * src[3 * i] + cg * src[3 * i + 1] + cb * src[3 * i + 2]) >> 14);
        const float d = p.p[4][0] - 0.5f;
        // A signed square of twice the offset from 0.5. An addition of 0.5 gives 0, 0.9 gives 0.8²
        // = 0.64, and 0.1 gives −0.64.
        const float la = (d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f)) * (2 * d) * (2 * d);
        // A smoothing of 0.04 at preview factor 1 gives a 2 px radius and 0.01 gives 0.5 px. A
        // smoothing of 0 falls under 0.001 and skips the blur.
        const float r = p.p[3][0] * 50.0f * p.previewscalingfactor;
        if (k.artifact) {
            MP_MT_CalcGrey16ArtifactMask(p.p[2][0], la, 1.0f, 4, w, h, lum.data(), mask.data(), &p);
            // On the artefact path, normalising happens only together with a blur, so with no
            // smoothing the mask is left as calculated.
            if (r >= 0.001f) {
                MP_MT_BlurGrey16(mask.data(), w, h, r);
                MP_MT_NormalizeGrey16(mask.data(), w, h, &p);
            }
        } else {
            MP_MT_CalcGrey16DetailMask(p.p[2][0], la, 1.0f, 1, 4, w, h, lum.data(), mask.data(), &p);
            if (r >= 0.001f) {
                MP_MT_NormalizeGrey16(mask.data(), w, h, &p);
                MP_MT_BlurGrey16(mask.data(), w, h, r);
            }
            // On the detail path, this normalise always runs, and after a blur it rescales the
            // mask that the blur has softened.
            MP_MT_NormalizeGrey16(mask.data(), w, h, &p);
        }
        // Adding 0.4 and truncating turns the slider into a flag: 0.59 gives 0 and 0.6 gives 1.
        // The cases probe both sides of that threshold.
        MP_MT_InvertGrey16(mask.data(), w, h, static_cast<int>(p.p[5][0] + 0.4f), &p);
        return mask;
    }
    static Image mix(const Image& src, const Image& effect, const std::vector<std::uint16_t>& mask, float gain)
    {
        Image out(src.size());
        // The gain goes to 8.8 fixed point, and the shift by 10 turns mask × gain into a 14-bit
        // weight. A full mask at gain 1 gives 65535·256 >> 10 = 16383.
        const int g = static_cast<int>(gain * 256.0f);
        for (std::size_t i = 0; i < src.size(); ++i) {
            // Each pixel has one mask value, shared by its three channels.
            const int k = (mask[i / 3] * g) >> 10;
            // The arithmetic shift rounds toward minus infinity. The largest weight, at gain 1.75,
            // is 28671, and times a 65535 difference it still fits in an int.
            const int v = src[i] + (((effect[i] - src[i]) * k) >> 14);
            out[i] = static_cast<std::uint16_t>(std::clamp(v, 0, 65535));
        }
        return out;
    }
};

// The whole chain of steps: filter, luminance, mask, smoothing, inversion, mix.
TEST_F(MaskedHDTest, ResultIsTheSourceMixedWithTheFilterByTheMask)
{
    const Image src = noisy(W, H, 3);
    struct Case {
        float strength, amount, smooth, lumAdd, invert;
    };
    // Smoothing 0, 0.5 px (normalise only) and 2 px; inversion just below and at its threshold;
    // the luminance addition both ways.
    const Case cases[] = {
        {0.3f, 0.5f, 0.0f, 0.5f, 1.0f},  {1.0f, 0.5f, 0.01f, 0.5f, 0.59f}, {0.6f, 0.8f, 0.04f, 0.5f, 0.6f},
        {0.0f, 0.2f, 0.1f, 0.9f, 0.0f},  {0.5f, 0.5f, 0.0f, 0.1f, 1.0f},
    };
    for (const MaskedKey& k : kMasked)
        for (const Case& c : cases) {
            MP_Params p = maskedRecord(c.strength, 0.223f, c.amount, c.smooth, c.lumAdd, c.invert, 0.0f);
            const Image effect = effectOf(k, src, p);
            const auto mask = maskOf(k, src, p);
            // The gain from strength is applied even with strength 0, where it is 1.
            const float gain = k.gainFromStrength ? 1.0f + 0.75f * c.strength : 1.0f;
            const Image want = mix(src, effect, mask, gain);
            MP_Params run1 = p;
            const Image got = direct(k.key, src, run1);
            // The comparison is exact, so any rounding difference between the rebuilt chain and
            // the kernel fails the test.
            EXPECT_EQ(got, want) << k.key << " strength " << c.strength << " smooth " << c.smooth << " invert "
                                 << c.invert;
        }
}

TEST_F(MaskedHDTest, MixWorkerFormula)
{
    struct Case {
        std::uint16_t mask;
        float gain;
        std::uint16_t src, effect, want;
    };
    const Case cases[] = {
        {0, 1.75f, 1000, 60000, 1000},          // no mask: the exact source
        {65535, 1.0f, 0, 65535, 65531},         // full mask lands within 4 of the effect
        {65535, 1.0f, 65535, 0, 3},            // the arithmetic shift rounds down
        {65535, 1.75f, 30000, 40000, 47499},    // 1.75 times the step: k = 28671
        {65535, 1.75f, 30000, 60000, 65535},    // clamped up
        {65535, 1.75f, 30000, 1000, 0},         // clamped down
        {32768, 1.0f, 10000, 20000, 15000},
    };
    for (const Case& c : cases) {
        const Image src{c.src, c.src, c.src};
        const Image effect{c.effect, c.effect, c.effect};
        const std::vector<std::uint16_t> mask{c.mask};
        // The destination is filled with 7, so a channel the worker never writes still shows up.
        Image dst(3, 7);
        MP_JobBlock& j = g_HDJob;
        // The worker reads its inputs from the shared global job, which is reset before each case
        // so no field from the previous case remains.
        j = MP_JobBlock{};
        j.width = 1;
        j.height = 1;
        j.source = src.data();
        j.effect = effect.data();
        j.maskplane = const_cast<std::uint16_t*>(mask.data());
        j.dest = dst.data();
        j.maskgain = c.gain;
        TaskFuncParams tp{};
        // A y1 of 1 covers row 0, the only row of the one-pixel picture.
        tp.y1 = 1;
        tp.job = &j;
        MP_TaskMaskBlendRGB16(tp);
        // For example, mask 65535 at gain 1.75 gives k = 65535·448 >> 10 = 28671. Then 10000·28671
        // >> 14 = 17499, and 30000 + 17499 = 47499.
        EXPECT_EQ(dst[0], c.want) << c.mask << " " << c.gain << " " << c.src << " -> " << c.effect;
        // The first and last channels must match, because all three get the same weight and the
        // same inputs.
        EXPECT_EQ(dst[0], dst[2]);
    }
}

TEST_F(MaskedHDTest, MaskViewPaintsTheGreyMask)
{
    const Image src = noisy(W, H, 5);
    for (const MaskedKey& k : kMasked) {
        MP_Params p0 = maskedRecord(0.5f, 0.223f, 0.5f, 0.0f, 0.5f, 1.0f, 0.0f);
        const Image plain = direct(k.key, src, p0);
        // View values under 3/16384 must still give the normal mixed picture.
        for (float show : {2.0f / 16384.0f, 2.99f / 16384.0f}) {
            MP_Params p = maskedRecord(0.5f, 0.223f, 0.5f, 0.0f, 0.5f, 1.0f, show);
            EXPECT_EQ(direct(k.key, src, p), plain) << k.key << " view " << show;
        }
        MP_Params p = maskedRecord(0.5f, 0.223f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f);
        const auto mask = maskOf(k, src, p);
        const Image got = direct(k.key, src, p);
        for (std::size_t i = 0; i < mask.size(); ++i) {
            // The mask is scaled by 16383/16384 before it is painted, so a full mask of 65535
            // becomes 65531. roundTrip then turns that into the value expected in every channel.
            const int grey = (16383 * mask[i]) >> 14;
            const int want = roundTrip(static_cast<std::uint16_t>(grey));
            // ASSERT stops at the first wrong pixel instead of reporting the whole picture.
            ASSERT_EQ(got[3 * i], want) << k.key << " pixel " << i;
            ASSERT_EQ(got[3 * i + 1], want);
            ASSERT_EQ(got[3 * i + 2], want);
        }
    }
}

// Flat 8 x 8 blocks a few hundred units apart, as block compression leaves them.
TEST_F(MaskedHDTest, ArtefactLevelsSmoothBlockBordersAndKeepInteriors)
{
    const int w = 64, h = 48;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> step(-400, 400);
    Image src(3 * static_cast<std::size_t>(w) * h);
    for (int by = 0; by < h / 8; ++by)
        for (int bx = 0; bx < w / 8; ++bx) {
            // Each 8 × 8 block gets one level within ±400 of 30000, with the channels 200 apart.
            const int v = 30000 + step(rng);
            for (int y = by * 8; y < by * 8 + 8; ++y)
                for (int x = bx * 8; x < bx * 8 + 8; ++x)
                    for (int c = 0; c < 3; ++c)
                        src[3 * (static_cast<std::size_t>(y) * w + x) + c] = static_cast<std::uint16_t>(v + 200 * c);
        }
    // The mean absolute red step across each vertical block border. Borders at x = 8 to 56 over 48
    // rows give 336 samples.
    auto borderJump = [&](const Image& img) {
        double s = 0;
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 8; x < w; x += 8) {
                s += std::abs(img[3 * (y * w + x)] - img[3 * (y * w + x - 1)]);
                ++n;
            }
        return s / n;
    };
    auto blockMean = [&](const Image& img, int bx, int by) {
        // The mean of the red values in the central 4 × 4 of each block. It leaves out two pixels
        // on every side, where smoothing the borders is allowed to move values.
        double s = 0;
        for (int y = by * 8 + 2; y < by * 8 + 6; ++y)
            for (int x = bx * 8 + 2; x < bx * 8 + 6; ++x)
                s += img[3 * (y * w + x)];
        return s / 16;
    };
    struct Level {
        float strength, quality, amount;
    };
    // Four levels that raise strength, quality and artefact amount together.
    const Level levels[] = {{0.15f, 0.001f, 0.8f}, {0.25f, 0.112f, 0.85f}, {0.35f, 0.223f, 0.9f}, {0.45f, 0.334f, 0.95f}};
    const double before = borderJump(src);
    for (const Level& l : levels) {
        MP_Params p = maskedRecord(l.strength, l.quality, l.amount, 0.0f, 0.5f, 0.0f, 0.0f);
        p.width = w;
        p.height = h;
        Image img = src;
        // Runs in place, with the source and destination both pointing at img.
        ASSERT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelMaskDeNoiseArtifactsLumHD", w, h, img.data(), img.data(), 6, 6, &p, -1,
                                        0.0f, 1.0f),
                  0);
        EXPECT_LT(borderJump(img), before) << "level strength " << l.strength;
        for (int by = 0; by < h / 8; ++by)
            for (int bx = 0; bx < w / 8; ++bx) {
                const double a = blockMean(src, bx, by), b = blockMean(img, bx, by);
                // Interiors may move by under 1 %, about 300 units at a level of 30000.
                EXPECT_LT(std::abs(a - b), 0.01 * a) << bx << "," << by;
            }
    }
}

TEST_F(MaskedHDTest, SelectionLimitsFilterAndViewButNotTheMix)
{
    const Image src = noisy(W, H, 7);
    for (const MaskedKey& k : kMasked)
        for (float show : {0.0f, 1.0f}) {
            MP_Params p = maskedRecord(0.8f, 0.223f, 0.5f, 0.0f, 0.5f, 1.0f, show);
            // Row 9 is the geometry row, the last of the shared catalogue tail.
            putEllipse(p, 9);
            const Image got = run(k.key, src, p);
            MP_Params q = maskedRecord(0.8f, 0.223f, 0.5f, 0.0f, 0.5f, 1.0f, show);
            const Image whole = run(k.key, src, q);
            int outsideMoved = 0, insideMoved = 0;
            // The corners lie outside the ellipse: the source, up to 2 lower through the float form.
            for (int y : {0, H - 1})
                for (int x : {0, W - 1})
                    for (int c = 0; c < 3; ++c) {
                        const std::size_t i = 3 * (static_cast<std::size_t>(y) * W + x) + c;
                        // The largest change over the three channels of all four corners.
                        outsideMoved = std::max(outsideMoved, std::abs(got[i] - src[i]));
                    }
            const std::size_t centre = 3 * (static_cast<std::size_t>(H / 2) * W + W / 2);
            // The centre is compared with a run that has no selection, so only the selection's
            // effect is measured there. Only the red channel is checked.
            insideMoved = std::abs(got[centre] - whole[centre]);
            EXPECT_LE(outsideMoved, 2) << k.key << " view " << show;
            EXPECT_LE(insideMoved, 2) << k.key << " view " << show;
        }
}

TEST_F(MaskedHDTest, InPlaceAndWorkerCountsGiveOneResult)
{
    const Image src = noisy(W, H, 9);
    for (const MaskedKey& k : kMasked) {
        MP_Params p = maskedRecord(0.7f, 0.3f, 0.5f, 0.06f, 0.7f, 1.0f, 0.3f);
        // The same record is run with one worker and with seven. Each run gets its own copy of the
        // record, so every run starts from the same parameters.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        MP_Params p1 = p;
        const Image one = direct(k.key, src, p1);
        MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
        MP_Params p7 = p;
        EXPECT_EQ(direct(k.key, src, p7), one) << k.key;
        Image same = src;
        MP_Params pi = p;
        // Source and destination are the same buffer, and the result must still equal the
        // out-of-place run.
        ASSERT_EQ(MP_ExecuteKernelOnCPU(k.key, W, H, same.data(), same.data(), 6, 6, &pi, -1, 0.0f, 1.0f), 0);
        EXPECT_EQ(same, one) << k.key << " in place";
    }
}

// Scratch block first, then the artefact operator's own intermediate image, then the filter's
// window buffers.
TEST_F(MaskedHDTest, AllocationFailureWritesNothing)
{
    const Image src = noisy(W, H, 13);
    for (const MaskedKey& k : kMasked)
        for (int failing : {1, 2, 3}) {
            // The buffer is cleared before each run, so the scratch block is allocated again and
            // the failure count starts from it.
            MP_ClearBuffer();
            MP_Params p = maskedRecord(0.5f, 0.5f, 0.5f, 0.1f, 0.5f, 1.0f, 0.5f);
            // The destination is filled with 0x1234, so any write before the failure would show
            // up.
            Image in = src, out(src.size(), 0x1234);
            MP_FailAllocationAt(failing);
            const int r = MP_ExecuteKernelOnCPU(k.key, W, H, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f);
            MP_FailAllocationAt(0);
            if (failing == 3 && !k.artifact) {
                // The detail-mask keys allocate only twice, so a failure set for the third
                // allocation never happens and the run succeeds.
                EXPECT_EQ(r, 0) << k.key;  // only two allocations
                continue;
            }
            EXPECT_EQ(r, -1) << k.key << " failing allocation " << failing;
            EXPECT_EQ(out, Image(src.size(), 0x1234)) << k.key;
            EXPECT_EQ(in, src) << k.key;
        }
}

TEST_F(MaskedHDTest, TinyPictures)
{
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {2, 2}};
    for (const MaskedKey& k : kMasked)
        for (const auto& s : sizes) {
            const Image src = noisy(s[0], s[1], 17);
            MP_Params p = maskedRecord(0.5f, 0.5f, 0.5f, 0.1f, 0.7f, 1.0f, 0.5f);
            p.width = s[0];
            p.height = s[1];
            // Starting at −5 means a result that is never written cannot pass as 0.
            int r = -5;
            direct(k.key, src, p, s[0], s[1], nullptr, &r);
            EXPECT_EQ(r, 0) << k.key << " " << s[0] << "x" << s[1];
        }
}

// The catalogue rows in the order the drivers read them, with the hidden smoothing slider of the
// artefact entry.
TEST_F(MaskedHDTest, CatalogueEntriesMatchTheDriverRows)
{
    // Operator heads are read by name, version, type and panorama columns, and rows by name,
    // default and visibility.
    CatalogueRows cat = readCatalogueRows({"name", "version", "type", "pano"}, {"name", "default", "visible"});
    ASSERT_EQ(cat.error, "");
    auto& heads = cat.heads;
    auto& rows = cat.rows;
    // Rows 7 to 9 are shared by every entry: the curve, the layer combo and the geometry.
    const std::vector<std::string> tail = {"spline Maskierung 1 1", "combo   1", "geometry   1"};
    auto masked = [&](const char* s0, const char* q, const char* amount, const char* smooth, const char* inv) {
        // Seven masked rows in the same order as maskedRecord's rows 0 to 6.
        std::vector<std::string> v = {s0, q, amount, smooth, "slider Luminanz addieren 0.50 1", inv,
                                      "slider Maske anzeigen 0.00 1"};
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    auto plain = [&](const char* s0, const char* q) {
        std::vector<std::string> v = {s0, q};
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    struct Entry {
        const char* key;
        const char* head;
        std::vector<std::string> rows;
    };
    const Entry entries[] = {
        {"MP_calcPixelMaskDeNoiseLumHD", "Mask Entrauschen Luminance (HD) 0 enhance 0",
         masked("slider Schärfe 0.3 1", "slider Qualität 0.223 1", "slider Details 0.50 1", "slider Maske glätten 0.10 1",
                "slider Maske invertieren 1.00 1")},
        {"MP_calcPixelMaskDeNoiseArtifactsLumHD", "Mask Entrauschen Artifacts (HD) 14 enhance 0",
         masked("slider Schärfe 0.3 1", "slider Qualität 0.112 1", "slider Artefakte 0.80 1", "slider Maske glätten 0.0 0",
                "slider Maske invertieren 0.00 1")},
        {"MP_calcPixelMaskHDLumSharpen", "Mask Schärfen Luminance (HD) 0 enhance 0",
         masked("slider Stärke 0.5 1", "slider Qualität 0.223 1", "slider Details 0.50 1", "slider Maske glätten 0.10 1",
                "slider Maske invertieren 0.00 1")},
        {"MP_calcPixelDeNoiseHD", "Entrauschen Chrominance (HD) 14 enhance 0",
         plain("slider Schärfe 0.3 1", "slider Qualität 0.223 1")},
        {"MP_calcPixelDeNoiseUHD", "Entrauschen Chrominance (UHD) 14 enhance 0",
         plain("slider Schärfe 0.3 1", "slider Qualität 0.50 1")},
        {"MP_calcPixelDeNoiseU2HD", "Entrauschen Chrominance (U2HD) 14 enhance 0",
         plain("slider Schärfe 0.3 1", "slider Qualität 0.195 1")},
        {"MP_calcPixelHDSharpen", "Schärfen Chrominance (HD) 14 enhance 0",
         plain("slider Stärke 0.5 1", "slider Qualität 0.223 1")},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(heads[e.key], e.head) << e.key;
        EXPECT_EQ(rows[e.key], e.rows) << e.key;
    }
}

} // namespace
