// HD luminance denoise and sharpen, by kernel key through the executor, against the formulas
// written out directly: patch distances on the luminance, range weights from the table, the
// masking curve, the layer and selection blends.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"
#include "tests/engine/operators/denoise/CatalogueRows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

using namespace colourtest;
using namespace MP_DenoiseHD;

namespace {

// Tests the HD luminance denoise and sharpen kernels, run by key through the executor, against a
// direct restatement of the filter. In that restatement, quality gives a patch radius K and a
// search radius L, and strength and preview scale give the range parameter h. Each candidate in a
// diamond window is then weighted by a table of exp(-(d/h)^2), where d is the Gaussian-weighted
// mean squared luminance difference of cut diamond patches. Finally the weighted mean is blended
// with the source by the masking curve, or turned into an overshooting sharpen. kKeys drives most
// tests. Further tests pin the quality and range helpers, row chunking and progress, the choice of
// blended worker, selection and opacity, worker counts, in-place runs, allocation failure and the
// catalogue rows.
struct Key {
    const char* key;
    MP_LumMember member;
    bool sharpen;
    int curveRow;  // layer and geometry rows follow
    const char* name;
    int version;
    const char* qualityDefault;
};

// The Iter key has its curve at row 3, since its catalogue entry carries an extra iterations
// slider; the other keys have it at row 2. Layer and geometry rows follow the curve.
const Key kKeys[] = {
    {"MP_calcPixelDeNoiseLumHD", MP_LumMember::HD, false, 2, "Entrauschen Luminance (HD)", 0, "0.223"},
    {"MP_calcPixelDeNoiseLumIterHD", MP_LumMember::Iter, false, 3, "Entrauschen Luminance (HD iter)", 14, "0.223"},
    {"MP_calcPixelDeNoiseLumUHD", MP_LumMember::UHD, false, 2, "Entrauschen Luminance (UHD)", 14, "0.50"},
    {"MP_calcPixelDeNoiseLumU2HD", MP_LumMember::U2HD, false, 2, "Entrauschen Luminance (U2HD)", 14, "0.195"},
    {"MP_calcPixelHDLumSharpen", MP_LumMember::HD, true, 2, "Schärfen Luminance (HD)", 0, "0.223"},
    {"MP_calcPixelUHDLumSharpen", MP_LumMember::UHD, true, 2, "Schärfen Luminance (UHD)", 14, "0.50"},
    {"MP_calcPixelU2HDLumSharpen", MP_LumMember::U2HD, true, 2, "Schärfen Luminance (U2HD)", 14, "0.195"},
};

void setCurve(MP_Params& p, int row, float y)
{
    // Six control points at x = 0, 0.2, ..., 1, all at height y: a flat masking curve. y = 1
    // filters fully and y = 0 leaves the picture as it is.
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * static_cast<float>(i);
        p.p[row][2 * i + 1] = y;
    }
}

// The curve y = x.
void setRampCurve(MP_Params& p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * static_cast<float>(i);
        p.p[row][2 * i + 1] = 0.2f * static_cast<float>(i);
    }
}

// A smooth picture with seeded noise, as photographs are.
Image smoothNoise(int w, int h, float sigma, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, sigma);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Each channel ramps from about 12000 up to about 42000. The c * y term gives
                // every channel its own slope, so the luminance is not one channel copied.
                const float base = 12000.0f + 30000.0f * static_cast<float>(x + c * y) / static_cast<float>(w + 2 * h);
                img[3 * (static_cast<std::size_t>(y) * w + x) + c] =
                    static_cast<std::uint16_t>(std::clamp(base + n(rng), 0.0f, 65535.0f));
            }
    return img;
}

Image greyNoise(int w, int h, std::uint16_t level, float sigma, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, sigma);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        const auto v = static_cast<std::uint16_t>(std::clamp(static_cast<float>(level) + n(rng), 0.0f, 65535.0f));
        img[i] = img[i + 1] = img[i + 2] = v;
    }
    return img;
}

double stddev(const Image& img)
{
    double s = 0.0, s2 = 0.0;
    for (std::uint16_t v : img) {
        s += v;
        s2 += static_cast<double>(v) * v;
    }
    const double n = static_cast<double>(img.size());
    // Population deviation over every sample and channel. The max with 0 guards against a slightly
    // negative s2/n - mean^2 from rounding.
    return std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n)));
}

Image roundTripImage(const Image& src)
{
    // The expected output wherever a kernel leaves a pixel unchanged: the source sent through the
    // float form and back.
    Image out(src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        out[i] = roundTrip(src[i]);
    return out;
}

// The filter written out from its definition, pixel by pixel with the cut patch and the shrunk
// window; v from the masking-curve table the run left behind.
Image directFilter(const Image& src, int w, int h, const MP_Params& p, const Key& k)
{
    // K is the patch radius and L the search radius, as the kernel derives them from quality.
    const MP_Quality qk = MP_LumQuality(k.member, p.p[1][0]);
    const int K = qk.K, L = qk.L;
    const float hh = MP_RangeParameter(p.p[0][0], p.previewscalingfactor, 0.09f);
    std::vector<float> T(65536);
    for (int i = 0; i < 65536; ++i) {
        const float ik = static_cast<float>(i) * Q;
        // Range weights indexed by the scaled patch distance. Index 0 gives exactly 1; index i
        // gives exp(-(i·Q)^2 / h^2).
        T[i] = i == 0 ? 1.0f : std::exp(-(ik * ik) * (1.0f / (hh * hh)));
    }
    auto px = [&](int x, int y, int c) { return static_cast<float>(src[3 * (static_cast<std::size_t>(y) * w + x) + c]) * Q; };
    auto lum = [&](int x, int y) { return p.lumr * px(x, y, 0) + p.lumg * px(x, y, 1) + p.lumb * px(x, y, 2); };
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The patch is cut at the picture edge. At x = 0 with K = 2 the offsets run from 0 to
            // 2, and every candidate is compared over the same cut offsets.
            const int kxS = std::max(-K, -x), kxE = std::min(K, w - 1 - x);
            const int kyS = std::max(-K, -y), kyE = std::min(K, h - 1 - y);
            float sw = 0, sr = 0, sg = 0, sb = 0;
            // Candidate rows keep the cut patch inside the picture and lie within L of y.
            for (int yc = std::max(0, y + kyS - L) - kyS; yc <= std::min(h - 1, y + kyE + L) - kyE; ++yc) {
                // The search width shrinks by the row distance, so candidates fill a diamond with
                // |dx| + |dy| ≤ L.
                const int Ll = L - std::abs(yc - y);
                for (int xc = std::max(0, x + kxS - Ll) - kxS; xc <= std::min(w - 1, x + kxE + Ll) - kxE; ++xc) {
                    float sd = 0, sG = 0;
                    for (int dy = kyS; dy <= kyE; ++dy)
                        for (int dx = std::max(kxS, -(K - std::abs(dy))); dx <= std::min(kxE, K - std::abs(dy)); ++dx) {
                            const float g = std::exp(-static_cast<float>(dx * dx + dy * dy));
                            const float d = lum(xc + dx, yc + dy) - lum(x + dx, y + dy);
                            sd += g * d * d;
                            sG += g;
                        }
                    // The weighted mean squared difference, scaled to 0..65535 and clamped,
                    // selects the table weight.
                    const int idx = std::clamp(static_cast<int>(sd * (65535.0f / sG)), 0, 65535);
                    const float wt = T[idx];
                    sw += wt;
                    sr += wt * px(xc, yc, 0);
                    sg += wt * px(xc, yc, 1);
                    sb += wt * px(xc, yc, 2);
                }
            }
            const float N[3] = {sr / sw, sg / sw, sb / sw};
            // MP_SplineTable is the masking-curve table that the kernel's run leaves behind.
            // directFilter must therefore be called after run with the same record.
            const float v = MP_SplineTable[static_cast<int>(lum(x, y) * 65535.0f) & 0xFFFF];
            for (int c = 0; c < 3; ++c) {
                const float e = px(x, y, c);
                float r;
                if (k.sharpen) {
                    const float s = 2 * e - N[c];
                    // At v = 1 this is 2.2e - 1.2N, that is e + 1.2(e - N): with e = 0.5 and N =
                    // 0.4 it gives 0.62. The overshoot is clamped by store.
                    r = v * (s + 0.2f * (s - e)) + (1 - v) * e;
                } else {
                    r = (1 - v) * e + v * N[c];
                }
                out[3 * (static_cast<std::size_t>(y) * w + x) + c] = store(r);
            }
        }
    return out;
}

class LumHDTest : public ColourTest {
protected:
    void TearDown() override
    {
        // Failure injection is cleared even when an assertion ends a test early, so it cannot leak
        // into the next test.
        MP_FailAllocationAt(0);
        ColourTest::TearDown();
    }
    // A flat curve at 1, layer mode 0 and opacity 100. Per BlendedWorkerChoice this picks the
    // plain worker.
    static MP_Params keyRecord(const Key& k, float strength, float quality, int w = W, int h = H)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = strength;
        p.p[1][0] = quality;
        setCurve(p, k.curveRow, 1.0f);
        p.p[k.curveRow + 1][0] = 0.0f;
        p.p[k.curveRow + 1][1] = 100.0f;
        return p;
    }
};

TEST_F(LumHDTest, RangeParameter)
{
    struct Case {
        float strength, psf, factor, h;
    } const cases[] = {{0.3f, 1.0f, 0.09f, 0.008101f}, {0.5f, 1.0f, 0.09f, 0.022501f}, {0.9f, 0.0f, 0.09f, 1e-6f},
                       {0.0f, 1.0f, 0.09f, 1e-6f},     {0.5f, 1.0f, 0.27f, 0.067501f}};
    // The cases fit strength² × factor + 1e-6 at psf = 1: 0.3² × 0.09 = 0.0081, giving 0.008101.
    // With psf = 0 or strength 0, only the 1e-6 floor remains.
    for (const Case& c : cases)
        EXPECT_NEAR(MP_RangeParameter(c.strength, c.psf, c.factor), c.h, 1e-7f) << c.strength << " " << c.psf;
    // A smaller preview shrinks h by psf x (1 - sqrt(1 - psf)).
    EXPECT_NEAR(MP_RangeParameter(0.5f, 0.5f, 0.09f), 0.0225f * 0.5f * (1.0f - std::sqrt(0.5f)) + 1e-6f, 1e-7f);
}

TEST_F(LumHDTest, QualityGivesPatchAndSearchRadius)
{
    struct Case {
        MP_LumMember member;
        float quality;
        int q, K, L;
    } const cases[] = {
        {MP_LumMember::HD, 0.0f, 0, 1, 1},      {MP_LumMember::HD, 0.223f, 2, 2, 3},
        {MP_LumMember::HD, 0.12f, 1, 1, 2},     {MP_LumMember::HD, 1.0f, 9, 2, 10},
        {MP_LumMember::Iter, 0.0f, 0, 1, 1},    {MP_LumMember::Iter, 0.5f, 4, 1, 5},
        {MP_LumMember::Iter, 1.0f, 9, 1, 10},   {MP_LumMember::UHD, 0.5f, 4, 2, 15},
        {MP_LumMember::UHD, 0.0f, 0, 2, 11},    {MP_LumMember::UHD, 1.0f, 9, 2, 20},
        {MP_LumMember::U2HD, 0.195f, 10, 2, 10}, {MP_LumMember::U2HD, 0.0f, 1, 2, 1},
        {MP_LumMember::U2HD, 1.0f, 50, 2, 50},
        // Values from a record outside 0..1 run as the clamped value; NaN as the lowest.
        {MP_LumMember::HD, 3.0f, 9, 2, 10},     {MP_LumMember::HD, -1.0f, 0, 1, 1},
        {MP_LumMember::U2HD, 3.0f, 50, 2, 50},  {MP_LumMember::U2HD, -1.0f, 1, 2, 1},
        {MP_LumMember::UHD, NAN, 0, 2, 11},     {MP_LumMember::U2HD, NAN, 1, 2, 1},
    };
    // The HD cases match q = quality × 9 truncated and L = q + 1, with K = 1 below q = 2. Iter
    // keeps K = 1. UHD has L = q + 11. U2HD runs q from 1 up to 50, with L = q.
    for (const Case& c : cases) {
        const MP_Quality r = MP_LumQuality(c.member, c.quality);
        EXPECT_EQ(r.q, c.q) << static_cast<int>(c.member) << " at " << c.quality;
        EXPECT_EQ(r.K, c.K) << static_cast<int>(c.member) << " at " << c.quality;
        EXPECT_EQ(r.L, c.L) << static_cast<int>(c.member) << " at " << c.quality;
    }
}

TEST_F(LumHDTest, ChunksCoverEveryRowOnce)
{
    EXPECT_EQ(MP_FilterChunkCount(64, 48, 4, MP_LumMember::HD, 3), 1);
    EXPECT_EQ(MP_FilterChunkCount(6000, 4000, 8, MP_LumMember::HD, 10), 9);
    // Wide windows cut finer: L = 50 gives six times the chunks of L = 8.
    const int at8 = MP_FilterChunkCount(6000, 4000, 8, MP_LumMember::U2HD, 8);
    // Only U2HD scales its chunk count with L. UHD at L = 15 and HD at L = 50 get the count of
    // U2HD at L = 8.
    EXPECT_EQ(MP_FilterChunkCount(6000, 4000, 8, MP_LumMember::U2HD, 50), 6 * at8);
    EXPECT_EQ(MP_FilterChunkCount(6000, 4000, 8, MP_LumMember::UHD, 15), at8);
    EXPECT_EQ(MP_FilterChunkCount(6000, 4000, 8, MP_LumMember::HD, 50), at8);
    for (int height : {1, 7, 48, 1000, 4001})
        for (int chunks : {1, 3, 7, 54}) {
            int next = 0;
            // Chunks must tile the rows in order: each starts where the last ended, may be empty
            // (54 chunks over 1 row), and the last ends at the height.
            for (int k = 0; k < chunks; ++k) {
                int first = 0, end = 0;
                MP_FilterChunkRows(k, chunks, height, &first, &end);
                EXPECT_EQ(first, next) << height << " rows, chunk " << k << " of " << chunks;
                EXPECT_GE(end, first);
                next = end;
            }
            EXPECT_EQ(next, height) << height << " rows in " << chunks << " chunks";
        }
}

// Records the progress each filter task sees when it starts: every earlier chunk has reported.
std::mutex g_seenMutex;
std::vector<std::pair<int, float>> g_seen;

void progressProbe(TaskFuncParams tp)
{
    // Filter tasks can run on several workers at once, so each append is made under the lock.
    const std::lock_guard<std::mutex> lock(g_seenMutex);
    g_seen.emplace_back(tp.y0, MP_UI_GetProgress());
}

TEST_F(LumHDTest, FilterPassReportsAfterEveryChunk)
{
    g_HDJob.width = 64;
    g_HDJob.height = 100;
    MP_Params p = record();
    MP_CurrentProgressStep = -1;
    MP_CurrentProgressOffset = 0.25f;
    MP_CurrentProgressRange = 0.5f;
    MP_UI_ResetProgress();
    g_seen.clear();
    const int chunks = 5;
    MP_RunFilterPass(progressProbe, &p, 3, chunks);
    // The probe runs once per task, and the pass starts 3 × chunks tasks.
    ASSERT_EQ(g_seen.size(), static_cast<std::size_t>(3 * chunks));
    for (const auto& [row, progress] : g_seen) {
        int k = 0;
        while (k + 1 < chunks) {
            int first = 0, end = 0;
            MP_FilterChunkRows(k + 1, chunks, 100, &first, &end);
            if (row < first)
                break;
            ++k;
        }
        // Locates the chunk holding the task's first row. Progress at the start of chunk k is 0
        // for k = 0, otherwise offset + range × k / chunks; chunk 2 of 5 sees 0.25 + 0.5 × 0.4 =
        // 0.45.
        EXPECT_FLOAT_EQ(progress, k == 0 ? 0.0f : 0.25f + 0.5f * static_cast<float>(k) / chunks) << "row " << row;
    }
    // After the pass, progress stands at offset + range, 0.75.
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);
}

TEST_F(LumHDTest, RunThroughTheExecutorEndsAtOffsetPlusRange)
{
    for (const Key& k : kKeys) {
        MP_Params p = keyRecord(k, 0.3f, 0.5f, 160, 120);
        Image in = smoothNoise(160, 120, 1500.0f, 2), out(in.size());
        MP_UI_ResetProgress();
        // The run is given offset 0.2 and range 0.6, so progress must end at 0.8.
        EXPECT_EQ(execute(k.key, 160, 120, in.data(), out.data(), p, 3, 0.2f, 0.6f), 0) << k.key;
        EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.8f) << k.key;
    }
}

// Pictures in which every candidate matches come back as the source through the float form,
// and so does any picture under a masking curve of 0.
TEST_F(LumHDTest, UniformAndMaskedOffPicturesComeBackThroughTheFloatForm)
{
    struct Case {
        int w, h;
        bool flat;
        float curve;
    } const cases[] = {{1, 1, false, 1.0f}, {2, 2, true, 1.0f}, {64, 48, true, 1.0f}, {64, 48, false, 0.0f}};
    for (const Key& k : kKeys)
        for (const Case& c : cases)
            for (float quality : {0.0f, 1.0f}) {
                MP_Params p = keyRecord(k, 1.0f, quality, c.w, c.h);
                setCurve(p, k.curveRow, c.curve);
                const Image src = c.flat ? flatImage(c.w, c.h, 257, 30000, 65535) : noiseImage(c.w, c.h, 7);
                // In a 1x1 or flat picture every candidate equals the centre, so the weighted mean
                // is the source. With curve 0, v = 0 keeps the source for any picture. Both yield
                // the round trip exactly.
                EXPECT_EQ(run(k.key, src, p, c.w, c.h), roundTripImage(src))
                    << k.key << " " << c.w << "x" << c.h << " curve " << c.curve << " quality " << quality;
            }
}

// Interior fast path and cut border path against the direct evaluation, tiny pictures included.
TEST_F(LumHDTest, MatchesTheDirectEvaluation)
{
    struct Case {
        int w, h;
        float strength, quality;
    } const cases[] = {{40, 30, 0.3f, 0.223f}, {40, 30, 0.5f, 0.0f}, {40, 30, 0.8f, 1.0f},
                       {40, 30, 0.3f, 0.5f},   {40, 30, 0.0f, 0.223f}, {1, 7, 0.5f, 0.5f},   {7, 1, 0.5f, 1.0f},
                       {3, 2, 0.9f, 0.223f}};
    for (const Key& k : kKeys)
        for (const Case& c : cases) {
            // Skips U2HD at quality 1 on the 40-pixel-wide picture.
            if (k.member == MP_LumMember::U2HD && c.w == 40 && c.quality == 1.0f)
                continue;  // L = 50 on 40 x 30 has no interior; covered by the other qualities
            MP_Params p = keyRecord(k, c.strength, c.quality, c.w, c.h);
            // A ramp curve makes v follow luminance, so both terms of the blend count.
            setRampCurve(p, k.curveRow);
            const Image src = smoothNoise(c.w, c.h, 2500.0f, 11);
            const Image out = run(k.key, src, p, c.w, c.h);
            // run comes first because directFilter reads the spline table that run leaves.
            EXPECT_LE(largestDifference(out, directFilter(src, c.w, c.h, p, k)), 1)
                << k.key << " " << c.w << "x" << c.h << " strength " << c.strength << " quality " << c.quality;
        }
}

TEST_F(LumHDTest, DenoiseSmoothsNoiseAndKeepsEdges)
{
    const Key& k = kKeys[0];
    constexpr int S = 256;
    MP_Params p = keyRecord(k, 0.3f, 0.223f, S, S);
    const Image noisy = greyNoise(S, S, 32768, 2000.0f, 5);
    // Grey noise with σ 2000 must come out with less than half its deviation.
    EXPECT_LT(stddev(run(k.key, noisy, p, S, S)), 0.5 * stddev(noisy));

    // A noisy step keeps its two levels.
    Image step(3 * S * S);
    std::mt19937 rng(6);
    std::normal_distribution<float> noise(0.0f, 2000.0f);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const float v = std::clamp((x < S / 2 ? 16384.0f : 49152.0f) + noise(rng), 0.0f, 65535.0f);
            for (int c = 0; c < 3; ++c)
                step[3 * (y * S + x) + c] = static_cast<std::uint16_t>(v);
        }
    const Image out = run(k.key, step, p, S, S);
    for (int x : {S / 2 - 1, S / 2}) {
        double sum = 0.0;
        for (int y = 0; y < S; ++y)
            sum += out[3 * (y * S + x)];
        // The columns on either side of the step keep their own level within 1500 on average, so
        // the edge is not smeared across.
        EXPECT_NEAR(sum / S, x < S / 2 ? 16384.0 : 49152.0, 1500.0) << "column " << x;
    }
}

// At strength 0 only candidates with a patch difference below 1/65535 are averaged.
TEST_F(LumHDTest, StrengthZeroAveragesOnlyNearlyEqualPatches)
{
    for (const Key& k : kKeys) {
        if (k.sharpen)
            continue;
        // At strength 0, h falls to its 1e-6 floor.
        MP_Params p = keyRecord(k, 0.0f, 0.223f);
        Image faint(3 * W * H);
        std::mt19937 rng(3);
        for (std::size_t i = 0; i < faint.size(); i += 3)
            faint[i] = faint[i + 1] = faint[i + 2] = static_cast<std::uint16_t>(30000 + (rng() & 1));
        const Image smoothed = run(k.key, faint, p);
        EXPECT_NE(smoothed, roundTripImage(faint)) << k.key;
        EXPECT_LT(stddev(smoothed), stddev(faint)) << k.key;
        const Image strong = greyNoise(W, H, 32768, 2000.0f, 4);
        const Image kept = run(k.key, strong, p);
        const Image trip = roundTripImage(strong);
        int changed = 0;  // a rare chance match of a cut border patch
        for (std::size_t i = 0; i < kept.size(); ++i)
            changed += kept[i] != trip[i];
        // Fewer than 0.5% of the samples of strong noise may change.
        EXPECT_LT(changed, static_cast<int>(kept.size() / 200)) << k.key;
    }
}

TEST_F(LumHDTest, SharpenOvershootsASoftStepAndClamps)
{
    for (const Key& k : kKeys) {
        if (!k.sharpen)
            continue;
        MP_Params p = keyRecord(k, 1.0f, 0.223f);
        Image soft(3 * W * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // A six-pixel ramp from 20000 to 44000 in steps of 4000. Sharpening must overshoot
                // both plateaus by more than 500.
                const int v = std::clamp(20000 + (x - W / 2 + 3) * 4000, 20000, 44000);
                for (int c = 0; c < 3; ++c)
                    soft[3 * (y * W + x) + c] = static_cast<std::uint16_t>(v);
            }
        const Image out = run(k.key, soft, p);
        const auto [lo, hi] = std::minmax_element(out.begin(), out.end());
        EXPECT_LT(*lo, 20000 - 500) << k.key;
        EXPECT_GT(*hi, 44000 + 500) << k.key;
        // A hard step between black and white overshoots beyond the range: clamped.
        Image hard(3 * W * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    hard[3 * (y * W + x) + c] = x < W / 2 ? (x % 2 ? 3000 : 0) : (x % 2 ? 65535 : 62000);
        const Image clamped = run(k.key, hard, p);
        EXPECT_EQ(*std::min_element(clamped.begin(), clamped.end()), 0) << k.key;
        EXPECT_EQ(*std::max_element(clamped.begin(), clamped.end()), 65535) << k.key;
    }
}

TEST_F(LumHDTest, BlendedWorkerChoice)
{
    struct Case {
        float mode, opacity;
        bool geometry, blended;
    } const cases[] = {{0.0f, 100.0f, false, false}, {0.9f, 100.0f, false, false}, {1.0f, 100.0f, false, true},
                       {0.0f, 99.9f, false, true},   {0.0f, 100.0f, true, true},   {-2.0f, 120.0f, false, false}};
    // The cases show the blended worker chosen for mode ≥ 1, opacity below 100 or a selection.
    // Mode 0.9 and mode -2 with opacity 120 keep the plain worker.
    for (const Case& c : cases) {
        MP_Params p = record();
        p.p[3][0] = c.mode;
        p.p[3][1] = c.opacity;
        p.geometry_needed = c.geometry ? 1 : 0;
        EXPECT_EQ(MP_UseBlendedWorker(&p, 3), c.blended) << c.mode << " " << c.opacity << " " << c.geometry;
    }
}

// A subtractive set far outside the picture: every pixel has selection opacity 1.
void selectEverything(MP_Params& p, int row)
{
    float* f = p.p[row];
    f[0] = 2.0f;
    f[1] = 0.01f;
    f[2] = 0.01f;
    f[3] = 0.5f;
    f[4] = 1.0f;
    f[5] = 1.0f;
    f[6] = 9.0f;
    f[7] = 9.0f;
}

TEST_F(LumHDTest, BlendedWorkerFollowsTheSelection)
{
    const Image src = smoothNoise(W, H, 2500.0f, 21);
    for (const Key& k : kKeys) {
        const int layerRow = k.curveRow + 1, geoRow = k.curveRow + 2;
        MP_Params plain = keyRecord(k, 0.5f, 0.223f);
        const Image reference = run(k.key, src, plain);

        MP_Params all = keyRecord(k, 0.5f, 0.223f);
        selectEverything(all, geoRow);
        // A selection covering every pixel must match the unselected run.
        EXPECT_LE(largestDifference(run(k.key, src, all), reference), 1) << k.key;

        MP_Params opacity = keyRecord(k, 0.5f, 0.223f);
        opacity.p[layerRow][1] = 99.9f;
        const Image mixed = run(k.key, src, opacity);
        int largest = 0;
        for (std::size_t i = 0; i < src.size(); ++i) {
            if (reference[i] == 0 || reference[i] == 65535)
                continue;  // the sharpened value beyond the range was clamped before the mix
            // Opacity 99.9 keeps 0.1% of the source in each sample.
            const float expect = 0.001f * roundTrip(src[i]) + 0.999f * reference[i];
            largest = std::max(largest, static_cast<int>(std::fabs(mixed[i] - expect) + 0.5f));
        }
        EXPECT_LE(largest, 1) << k.key;

        MP_Params half = keyRecord(k, 0.5f, 0.223f);
        putEllipse(half, geoRow);
        // With the ellipse centred on the left edge, the picture has unselected, fully selected
        // and partial pixels.
        half.p[geoRow][6] = 0.0f;  // centred on the left edge
        const Image out = run(k.key, src, half);
        int outside = 0, inside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float wgt = weight(half, geoRow, x, y);
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
                for (int c = 0; c < 3; ++c) {
                    if (wgt <= 0.0f) {
                        ASSERT_EQ(out[at + c], roundTrip(src[at + c])) << k.key << " at " << x << "," << y;
                    } else if (wgt >= 1.0f) {
                        ASSERT_NEAR(out[at + c], reference[at + c], 1) << k.key << " at " << x << "," << y;
                    }
                }
                outside += wgt <= 0.0f;
                inside += wgt >= 1.0f;
            }
        // More than a third of the pixels are outside and some are fully inside, so both checks
        // are exercised.
        EXPECT_GT(outside, W * H / 3) << k.key;
        EXPECT_GT(inside, 0) << k.key;
    }
}

TEST_F(LumHDTest, InPlaceWorkerCountAndMarkersDoNotChangeTheResult)
{
    const Image src = smoothNoise(W, H, 2500.0f, 31);
    for (const Key& k : kKeys)
        for (bool blended : {false, true}) {
            MP_Params p = keyRecord(k, 0.6f, 0.6f);
            // Layer mode 3 sends the run through the blended worker.
            if (blended)
                p.p[k.curveRow + 1][0] = 3.0f;
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            MP_Params p1 = p;
            const Image one = run(k.key, src, p1);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            // A 0xFFFF fill shows any sample that the seven-worker run fails to write.
            Image marked(src.size(), 0xFFFF);
            Image in = src;
            MP_Params p7 = p;
            ASSERT_EQ(execute(k.key, W, H, in.data(), marked.data(), p7), 0);
            EXPECT_EQ(marked, one) << k.key << " with 7 workers";
            Image same = src;
            MP_Params pi = p;
            // In place must equal the one-worker run as well, on both the plain and the blended
            // worker.
            ASSERT_EQ(execute(k.key, W, H, same.data(), same.data(), pi), 0);
            EXPECT_EQ(same, one) << k.key << " in place";
        }
}

// The scratch block is the first allocation, the tasks' window buffers the second.
TEST_F(LumHDTest, AllocationFailureLeavesTheDestinationUntouched)
{
    const Image src = smoothNoise(W, H, 2500.0f, 41);
    for (const Key& k : kKeys)
        for (int failing : {1, 2}) {
            MP_ClearBuffer();
            MP_Params p = keyRecord(k, 0.5f, 0.5f);
            Image in = src, out(src.size(), 0x1234);
            MP_FailAllocationAt(failing);
            EXPECT_EQ(MP_ExecuteKernelOnCPU(k.key, W, H, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
                << k.key << " failing allocation " << failing;
            MP_FailAllocationAt(0);
            EXPECT_EQ(out, Image(src.size(), 0x1234)) << k.key;
            // The source is left as it was, too.
            EXPECT_EQ(in, src) << k.key;
        }
}

// The catalogue rows in the order the drivers read them: the strength and quality sliders,
// the curve at the driver's curve row, then the layer and geometry rows.
TEST_F(LumHDTest, CatalogueEntriesMatchTheDriverRows)
{
    // Kernel heads are read by name, version and type; rows by name and default.
    CatalogueRows cat = readCatalogueRows({"name", "version", "type"}, {"name", "default"});
    ASSERT_EQ(cat.error, "");
    auto& heads = cat.heads;
    auto& rows = cat.rows;
    for (const Key& k : kKeys) {
        ASSERT_EQ(heads.count(k.key), 1u) << k.key;
        EXPECT_EQ(heads[k.key], std::string(k.name) + " " + std::to_string(k.version) + " enhance");
        std::vector<std::string> expect = {
            k.sharpen ? "slider Stärke 0.5" : "slider Schärfe 0.3", std::string("slider Qualität ") + k.qualityDefault};
        if (k.member == MP_LumMember::Iter)
            expect.push_back("slider Iterationen 0.05");
        expect.insert(expect.end(), {"spline Maskierung 1", "combo  ", "geometry  "});
        EXPECT_EQ(rows[k.key], expect) << k.key;
        // The row count must equal curveRow + 3, which ties kKeys' curve row to the catalogue:
        // curve at curveRow, combo at +1, geometry at +2.
        EXPECT_EQ(expect.size(), static_cast<std::size_t>(k.curveRow + 3)) << k.key;
    }
}

} // namespace
