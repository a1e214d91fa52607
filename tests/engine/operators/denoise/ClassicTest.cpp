// The classic 3 x 3 denoise operators (median, min-max, average, the average sub-pass) by kernel
// key, against their formulas written out pixel by pixel here; and the row groups, progress
// rule, table fill and allocation failures of their shared frame.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/denoise/MP_DenoiseClassic.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

using namespace colourtest;
using namespace MP_DenoiseClassic;

namespace {

// Kernel keys: the strings handed to MP_ExecuteKernelOnCPU and to reference() to pick an operator.
// Only the first three are expected in the catalogue test at the end.
constexpr char kMedian[] = "MP_calcPixelDeNoiseMedian";
constexpr char kMinMax[] = "MP_calcPixelDeNoiseMinMax";
constexpr char kAverage[] = "MP_calcPixelDeNoiseAverage";
constexpr char kSub[] = "MP_calcPixelSubDeNoiseAverage";
// Most tests loop over this array, so each of the four operators meets the same pictures, sizes
// and modes.
const char* const kKeys[] = {kMedian, kMinMax, kAverage, kSub};

// The sub-pass record is laid out differently from the other three. Row 1 holds a mean share
// instead of a curve, and its blending comes only from a selection set by putEllipse, not from a
// layer row. keyRecord and the tests branch on this.
bool isSub(const std::string& key) { return key == kSub; }

// A picture near mid grey with seeded noise and a step, values kept away from 0 and 65535.
Image noisyPicture(int w, int h, unsigned seed, float sigma = 3000.0f)
{
    // A fixed seed gives the same picture on every run. Each test passes its own seed, so the
    // tests see different noise.
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, sigma);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // The left half starts at 20000 and the right half at 42000, with 3000 added per
                // channel. For example, channel 2 on the right is 48000 before noise. This gives a
                // vertical step at w / 2 and distinct channels; the clamp to 1000..64000 keeps
                // noise from reaching either end of the range.
                const float base = (x < w / 2 ? 20000.0f : 42000.0f) + 3000.0f * static_cast<float>(c);
                // Interleaved RGB layout, index 3 * (y * w + x) + c, used by every helper and test
                // below.
                img[3 * (static_cast<std::size_t>(y) * w + x) + c] =
                    static_cast<std::uint16_t>(std::clamp(base + n(rng), 1000.0f, 64000.0f));
            }
    return img;
}

// The engine's conventions written out: rows clamped; columns clamped or wrapped.
struct Picture {
    // Holds a reference, so a Picture must not outlive the image it was built from.
    const Image& img;
    int w, h;
    bool pano;
    // Handles only one step past either edge, which is all a 3 x 3 window needs. With w = 5, x =
    // -1 gives 4 with wrapping and 0 with clamping; x = 5 gives 0 or 4.
    int col(int x) const
    {
        if (x < 0)
            return pano ? w - 1 : 0;
        if (x >= w)
            return pano ? 0 : w - 1;
        return x;
    }
    // Rows are clamped even in panorama mode, so at y = 0 the row above is row 0 again. refSub
    // does not use this rule for rows; it skips those neighbours instead.
    int row(int y) const { return std::clamp(y, 0, h - 1); }
    std::uint16_t at(int x, int y, int c) const
    {
        return img[3 * (static_cast<std::size_t>(row(y)) * w + col(x)) + c];
    }
};

// The curve table of row 1 of a record.
std::vector<float> curveOf(const MP_Params& p)
{
    // One entry per 16-bit value, indexed 0..65535.
    std::vector<float> t(65536);
    const float* r = p.p[1];
    // Row 1 stores six curve points interleaved (x at even indices, y at odd, as rampCurve writes
    // them). The call passes the six x values first and then the six y values.
    MP_CalcSplineTable(0, 65536, t.data(), r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
    return t;
}

// Turns a float into a curve-table index. The negated test catches negatives, zero and NaN, which
// all give 0; values at or above 65535 give 65535; anything else is truncated, so 1234.9 gives
// 1234. This keeps the index in range when luminance weights are unsound.
int idx(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : static_cast<int>(v);
}

std::uint16_t trunc16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : static_cast<std::uint16_t>(v);
}

// A record takes the blended path when the layer mode truncates above 0, when opacity is below 100
// % (99.9 gives 0.999), or when geometry is needed. Otherwise the plain 16-bit path runs.
bool blendedRecord(const MP_Params& p)
{
    return std::trunc(p.p[2][0]) > 0.0f || p.p[2][1] * 0.01f < 1.0f || p.geometry_needed != 0;
}

// Without geometry every pixel gets full weight 1. The row number is passed through as the callers
// give it: 3 for the layered operators, 2 for the sub-pass.
float areaOpacity(const MP_Params& p, int x, int y, int w, int h, int row)
{
    return p.geometry_needed ? MP_calcGeometryMethodOpacity(x, y, w, h, row, &p) : 1.0f;
}

// The three following take the record as the driver left it (geometry prepared).
Image refMedian(const Image& src, int w, int h, bool pano, const MP_Params& p)
{
    // Reference median: for each pixel, a per-channel median of the 3 x 3 window under the
    // engine's edge rule.
    const Picture pic{src, w, h, pano};
    const std::vector<float> curve = curveOf(p);
    const bool blended = blendedRecord(p);
    const float s = p.p[0][0];
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* v = &src[3 * (static_cast<std::size_t>(y) * w + x)];
            std::uint16_t* o = &out[3 * (static_cast<std::size_t>(y) * w + x)];
            // At edges the clamped or wrapped neighbours repeat, and those duplicates count in the
            // window as separate entries.
            float med[3];
            for (int c = 0; c < 3; ++c) {
                std::vector<std::uint16_t> win;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        win.push_back(pic.at(x + dx, y + dy, c));
                // Moving the element at index 4 into place gives the fifth smallest of nine, which
                // is the median. This is the rule MP_Median9 is checked against in the first test.
                std::nth_element(win.begin(), win.begin() + 4, win.end());
                med[c] = win[4];
            }
            // The plain path stays in 16-bit units. The curve is indexed by the weighted luminance
            // of the source pixel. The median is mixed with the source by strength s, and that
            // result is mixed again by the curve value m. For example, s = 0.5, median 1000 and
            // source 3000 give t = 2000, which is kept as is when m is 1.
            if (!blended) {
                const float m = curve[idx(v[0] * p.lumr + v[1] * p.lumg + v[2] * p.lumb)];
                for (int c = 0; c < 3; ++c) {
                    const float t = med[c] * s + (1.0f - s) * v[c];
                    // The curve mix applies only when m < 1. With the flat curve at 1 the strength
                    // mix alone decides the result.
                    o[c] = trunc16(m < 1.0f ? m * t + (1.0f - m) * v[c] : t);
                }
                continue;
            }
            const float w8 = areaOpacity(p, x, y, w, h, 3);
            float t[3];
            // The blended path works on Q-scaled floats. The luminance is multiplied back by 65535
            // so the table index stays in 16-bit units.
            const float src3[3] = {v[0] * Q, v[1] * Q, v[2] * Q};
            const float m = curve[idx((src3[0] * p.lumr + src3[1] * p.lumg + src3[2] * p.lumb) * 65535.0f)];
            for (int c = 0; c < 3; ++c) {
                t[c] = med[c] * s * Q + (1.0f - s) * src3[c];
                if (m < 1.0f)
                    t[c] = m * t[c] + (1.0f - m) * src3[c];
            }
            // epilogue receives the source, the float result, the area weight, the layer mode as
            // an integer and the opacity as a fraction. It writes the three output samples.
            epilogue(v, t, w8, static_cast<int>(p.p[2][0]), p.p[2][1] * 0.01f, o);
        }
    return out;
}

Image refMinMax(const Image& src, int w, int h, bool pano, const MP_Params& p)
{
    // Luminance weights in fixed point with 14 fractional bits. For example, 0.299 * 16384
    // truncates to 4898. The shift by 14 undoes the scale, and the plane values are capped at
    // 65535.
    const long long wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
                    wb = static_cast<int>(p.lumb * 16384.0f);
    Image plane(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = static_cast<std::uint16_t>(
            std::min(65535LL, (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14));
    const std::vector<float> curve = curveOf(p);
    const bool blended = blendedRecord(p);
    // Strength is reshaped into two exponents' worth of factors. At s = 1, k = 0.99, a = k^4 ≈
    // 0.9606 and b = k^0.25 ≈ 0.9975. At s = 0 both a and b are 0, which makes g equal 1 below, so
    // the source comes back unchanged.
    const float k = 0.99f * powf(p.p[0][0], 0.25f);
    const float a = powf(k, 4.0f), b = powf(k, 0.25f);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Applies the same column clamp-or-wrap and row clamp as Picture, but to the luminance
            // plane.
            auto L = [&](int xx, int yy) {
                if (xx < 0)
                    xx = pano ? w - 1 : 0;
                if (xx >= w)
                    xx = pano ? 0 : w - 1;
                return static_cast<int>(plane[static_cast<std::size_t>(std::clamp(yy, 0, h - 1)) * w + xx]);
            };
            const int c = L(x, y);
            // lo and hi start at the centre value. S sums all nine luminances, including the
            // centre.
            int lo = c, hi = c, S = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int q = L(x + dx, y + dy);
                    lo = std::min(lo, q);
                    hi = std::max(hi, q);
                    S += q;
                }
            float g = 1.0f;
            // g stays 1 for a black centre, which avoids dividing by zero and leaves black pixels
            // black. It also stays 1 for a flat window, so a uniform area passes unchanged.
            if (c != 0 && lo != hi) {
                // e measures the window range, amplified by (1 - a) * 10 + 1 and capped at 1. When
                // e reaches 1, g becomes 1 - b + b = 1 and the pixel is kept. Below that, g moves
                // towards the window mean over the centre. Because one gain scales all three
                // channels, colour ratios survive.
                const float e = std::min(1.0f, static_cast<float>(hi - lo) * Q * ((1.0f - a) * 10.0f + 1.0f));
                g = 1.0f - b + (static_cast<float>(S) * (0.111111f / (static_cast<float>(c) + 0.001f)) * (1.0f - e) + e) * b;
            }
            // The curve is indexed directly by the integer plane luminance, with no float
            // conversion.
            const float m = curve[c];
            const std::uint16_t* v = &src[3 * (static_cast<std::size_t>(y) * w + x)];
            std::uint16_t* o = &out[3 * (static_cast<std::size_t>(y) * w + x)];
            if (!blended) {
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = trunc16(static_cast<float>(v[ch]) * (m * g + (1.0f - m)));
                continue;
            }
            float f[3];
            for (int ch = 0; ch < 3; ++ch)
                f[ch] = (1.0f - m) * (v[ch] * Q) + m * g * (v[ch] * Q);
            epilogue(v, f, areaOpacity(p, x, y, w, h, 3), static_cast<int>(p.p[2][0]), p.p[2][1] * 0.01f, o);
        }
    return out;
}

Image refAverage(const Image& src, int w, int h, bool pano, const MP_Params& p)
{
    const Picture pic{src, w, h, pano};
    const std::vector<float> curve = curveOf(p);
    const bool blended = blendedRecord(p);
    // The exponent is strength plus 0.005, so it stays above zero even at s = 0.
    const float e = p.p[0][0] + 0.005f;
    // These weights use 16383 but are still shifted by 14, so neighbour luminances come out
    // slightly below those of the 16384 weights.
    const long long wr = static_cast<int>(p.lumr * 16383.0f), wg = static_cast<int>(p.lumg * 16383.0f),
                    wb = static_cast<int>(p.lumb * 16383.0f);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* v = &src[3 * (static_cast<std::size_t>(y) * w + x)];
            std::uint16_t* o = &out[3 * (static_cast<std::size_t>(y) * w + x)];
            const float c[3] = {v[0] * Q, v[1] * Q, v[2] * Q};
            // The centre luminance is computed in floats and clamped by idx. Neighbour luminances,
            // below, use fixed point. The difference between the two drives the per-neighbour
            // term.
            const int Lc = idx((c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb) * 65535.0f);
            float sumP = 0.0f;
            int S[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int q[3] = {pic.at(x + dx, y + dy, 0), pic.at(x + dx, y + dy, 1), pic.at(x + dx, y + dy, 2)};
                    const long long Lq = (q[0] * wr + q[1] * wg + q[2] * wb) >> 14;
                    const long long d = std::min(std::llabs(Lc - Lq), 65535LL);
                    // Each neighbour adds (d * Q)^e, and equal luminances add nothing. With e near
                    // 0, even small differences give terms just under 1, which is why a direct run
                    // at strength 0 still changes the picture.
                    sumP += d == 0 ? 0.0f : powf(static_cast<float>(d) * Q, e);
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += q[ch];
                }
            // a is the mean of the nine terms. Near 1 it keeps the centre; near 0 it takes the
            // scaled window sum.
            const float a = sumP * 0.11111111f;
            const float m = curve[Lc];
            float f[3];
            for (int ch = 0; ch < 3; ++ch) {
                // r mixes the centre with the nine-pixel channel sum times the constant. The curve
                // value m then mixes r with the centre.
                const float r = a * c[ch] + (1.0f - a) * static_cast<float>(S[ch]) * 1.6954469e-06f;
                f[ch] = (1.0f - m) * c[ch] + m * r;
            }
            if (!blended) {
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = store(f[ch]);
                continue;
            }
            epilogue(v, f, areaOpacity(p, x, y, w, h, 3), static_cast<int>(p.p[2][0]), p.p[2][1] * 0.01f, o);
        }
    return out;
}

Image refSub(const Image& src, int w, int h, bool pano, const MP_Params& p)
{
    const Picture pic{src, w, h, pano};
    // s is the strength from row 0; v is the mean share from row 1.
    const float s = p.p[0][0], v = p.p[1][0];
    const long long wr = static_cast<int>(p.lumr * 16383.0f), wg = static_cast<int>(p.lumg * 16383.0f),
                    wb = static_cast<int>(p.lumb * 16383.0f);
    // The share in 14-bit fixed point. For example, 0.7 * 16384 = 11468.8, which truncates to
    // 11468.
    const long long X = static_cast<int>(v * 16384.0f);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            long long sum[3] = {0, 0, 0};
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // The sub-pass window has its own edge rule. In panorama mode, rows outside
                    // the picture are dropped and columns wrap. Otherwise, columns outside are
                    // dropped and rows clamp, so the edge row counts twice. n holds the count
                    // kept: 6 on the top row in panorama, 9 there without it, and 6 in column 0
                    // without it.
                    const bool rowInside = y + dy >= 0 && y + dy < h;
                    const bool colInside = x + dx >= 0 && x + dx < w;
                    if ((pano && !rowInside) || (!pano && !colInside))
                        continue;
                    ++n;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += pic.at(x + dx, y + dy, c);
                }
            const std::uint16_t* val = &src[3 * (static_cast<std::size_t>(y) * w + x)];
            std::uint16_t* o = &out[3 * (static_cast<std::size_t>(y) * w + x)];
            // F is the centre luminance. Lm is the fixed-point mean luminance of the kept window.
            const long long F = (wr * val[0] + wg * val[1] + wb * val[2]) >> 14;
            const long long Lm = ((wr * sum[0] + wg * sum[1] + wb * sum[2]) / n) >> 14;
            const long long D = F - ((((16384 - X) * F + X * Lm) >> 14) / n);
            const float L = static_cast<float>(std::llabs(D)) * (1.0f / n) * Q;
            // k1 weighs the window sum and k2 the centre. With zero luminance weights, F, Lm, D
            // and L are all 0, so k1 = v * s / n and k2 = 1 - s + (1 - v) * s. With s = v = 1 this
            // gives the window mean; with s = 0 or v = 0 it gives the exact source.
            const float k1 = (1.0f / n) * v * (1.0f - L) * s;
            const float k2 = 1.0f - s + ((1.0f - v) * (1.0f - L) + L) * s;
            const float wa = areaOpacity(p, x, y, w, h, 2);
            for (int c = 0; c < 3; ++c) {
                // A zero area weight copies the source sample exactly. A partial weight mixes
                // linearly before truncation.
                if (wa <= 0.0f) {
                    o[c] = val[c];
                    continue;
                }
                float r = static_cast<float>(sum[c]) * k1 + static_cast<float>(val[c]) * k2;
                if (wa < 1.0f)
                    r = (1.0f - wa) * val[c] + wa * r;
                o[c] = trunc16(r);
            }
        }
    return out;
}

// Any key that is not one of the first three falls through to the sub-pass reference.
Image reference(const std::string& key, const Image& src, int w, int h, bool pano, const MP_Params& p)
{
    if (key == kMedian)
        return refMedian(src, w, h, pano, p);
    if (key == kMinMax)
        return refMinMax(src, w, h, pano, p);
    if (key == kAverage)
        return refAverage(src, w, h, pano, p);
    return refSub(src, w, h, pano, p);
}

class ClassicTest : public ColourTest {
protected:
    // Clears allocation-failure injection and panorama mode, so neither carries into the next
    // test, then runs the base teardown.
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        MP_UI_SetPanoramaMode(0);
        ColourTest::TearDown();
    }
    // The record as the chain fills it: strength, a curve, a neutral layer row; for the
    // sub-pass strength and mean share.
    static MP_Params keyRecord(const std::string& key, float s, int w = W, int h = H, float share = 0.7f)
    {
        // Width and height are set from the arguments, so records for tiny or tall pictures match
        // the sizes the drivers are given.
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = s;
        // The sub-pass returns without a curve or layer row, so geometry from putEllipse is its
        // only way to blend.
        if (isSub(key)) {
            p.p[1][0] = share;
            return p;
        }
        // A flat curve at 1, layer mode 0 and opacity 100 make blendedRecord false, so by default
        // the plain path runs.
        flatSpline(p, 1, 1.0f);
        p.p[2][0] = 0.0f;
        p.p[2][1] = 100.0f;
        return p;
    }
    // The curve y = 0.25 + 0.75 x, so every branch of the curve mix runs.
    static void rampCurve(MP_Params& p)
    {
        // Six points from x = 0 to 1 in steps of 0.2, with y = 0.25 + 0.15 i. For example, i = 2
        // gives (0.4, 0.55). Every x below 1 yields m < 1, so the curve-mix branches run.
        for (int i = 0; i < 6; ++i) {
            p.p[1][2 * i] = 0.2f * static_cast<float>(i);
            p.p[1][2 * i + 1] = 0.25f + 0.15f * static_cast<float>(i);
        }
    }
};

TEST_F(ClassicTest, MedianOfNineIsTheFifthSmallest)
{
    // 2000 trials. Odd trials draw values 0..3, so nearly every window has ties.
    std::mt19937 rng(5);
    for (int trial = 0; trial < 2000; ++trial) {
        std::uint16_t v[9];
        // Few distinct values half of the time, so that ties are common.
        for (auto& x : v)
            x = static_cast<std::uint16_t>(trial % 2 ? rng() % 4 : rng() & 0xffff);
        std::vector<std::uint16_t> sorted(v, v + 9);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(MP_Median9(v), sorted[4]);
    }
}

TEST_F(ClassicTest, SplineRowOneFillsTheCurveTable)
{
    MP_Params p = record();
    rampCurve(p);
    // Opacity lives in row 2, so a table wrongly built from row 2 would not match row 1.
    p.p[2][1] = 0.9f;  // a row-2 curve that differs
    TaskFuncParams tp{};
    tp.params = &p;
    // Prefilling with -1 makes any entry the task parts leave unwritten fail the comparison.
    std::fill(std::begin(MP_SplineTable), std::end(MP_SplineTable), -1.0f);
    // The table is split into 5 parts, so a gap or overlap between parts would show.
    MP_MT_RunTableParts(MP_TaskSplineLUTRow1, &tp, 5);
    const std::vector<float> expect = curveOf(p);
    // The sample indices include both ends of the table.
    for (int i : {0, 1, 13106, 32768, 65534, 65535})
        EXPECT_FLOAT_EQ(MP_SplineTable[i], expect[i]) << i;
}

// Records the rows and the progress each filter band sees when it starts: every earlier
// selected group has reported by then.
struct Band {
    // First row and one-past-last row of a band, plus the progress read when the band started.
    int y0, y1;
    float progress;
};
// Bands run on worker threads, so appends to g_bands are serialized by this mutex.
std::mutex g_bandsMutex;
std::vector<Band> g_bands;

void bandProbe(TaskFuncParams tp)
{
    const std::lock_guard<std::mutex> lock(g_bandsMutex);
    g_bands.push_back({tp.y0, tp.y1, MP_UI_GetProgress()});
}

TEST_F(ClassicTest, RowGroupsCoverEveryRowAndReportAfterSelectedGroups)
{
    // Heights just below and above 64 * workers move the group count across its boundaries. Height
    // 1 checks the minimum of one group.
    for (int workers : {1, 2, 7})
        for (int height : {1, 63, 64 * workers - 1, 64 * workers + 1, 1282})
            for (int every : {4, 8}) {
                MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
                g_ClassicJob.width = 3;
                g_ClassicJob.height = height;
                MP_Params p = record();
                // Progress is mapped into 0.25..0.75: offset 0.25, range 0.5.
                MP_CurrentProgressStep = -1;
                MP_CurrentProgressOffset = 0.25f;
                MP_CurrentProgressRange = 0.5f;
                MP_UI_ResetProgress();
                g_bands.clear();
                MP_RunFilterGroups(bandProbe, &p, every);
                const std::string at = std::to_string(height) + " rows, " + std::to_string(workers) + " workers, every " +
                                       std::to_string(every);
                // Group ends as the schedule defines them.
                const float Hf = static_cast<float>(height);
                // Group count is height / (64 * workers), truncated, with a minimum of 1. For
                // example, 1282 rows with 2 workers give 10.02, so 10 groups.
                const int G = std::max(1, static_cast<int>(Hf / static_cast<float>(64 * workers)));
                std::vector<int> ends;
                for (int j = 0; j < G; ++j) {
                    // The end of group j is (j + 1) * H / G, truncated, and the last group ends
                    // exactly at the height. For example, 1282 rows in 10 groups give ends at 128
                    // and 256.
                    const int e = static_cast<int>(static_cast<float>(workers) * Hf /
                                                       static_cast<float>(workers * G) +
                                                   static_cast<float>(j) * Hf / static_cast<float>(G));
                    ends.push_back(j == G - 1 ? height : std::min(height, e));
                }
                // Workers append bands in any order, so they are sorted by first row before the
                // coverage check.
                std::sort(g_bands.begin(), g_bands.end(), [](const Band& a, const Band& b) { return a.y0 < b.y0; });
                int next = 0;
                for (const Band& b : g_bands) {
                    EXPECT_EQ(b.y0, next) << at;
                    EXPECT_GT(b.y1, b.y0) << at;
                    next = b.y1;
                    // A band belongs to the first group whose end lies beyond its first row.
                    const int group =
                        static_cast<int>(std::upper_bound(ends.begin(), ends.end(), b.y0) - ends.begin());
                    ASSERT_LT(group, G) << at;
                    EXPECT_LE(b.y1, ends[group]) << at << ": a band crosses a group";
                    // Only groups with j % every == 0 report, at 0.25 + 0.5 * end / H. The
                    // expected value is the last such report before this band's group, or 0 when
                    // none has reported since the reset.
                    float expect = 0.0f;
                    for (int j = 0; j < group; ++j)
                        if (j % every == 0)
                            expect = 0.25f + 0.5f * static_cast<float>(ends[j]) / Hf;
                    EXPECT_FLOAT_EQ(b.progress, expect) << at << ", band at " << b.y0;
                }
                EXPECT_EQ(next, height) << at;
                // The final progress is the last reporting group's end, which need not be the
                // picture height.
                float last = 0.0f;
                for (int j = 0; j < G; ++j)
                    if (j % every == 0)
                        last = 0.25f + 0.5f * static_cast<float>(ends[j]) / Hf;
                EXPECT_FLOAT_EQ(MP_UI_GetProgress(), last) << at;
            }
}

// 13 groups with one worker: the average reports after group 12 (the end), the others after
// group 8 (row 576 of 832).
TEST_F(ClassicTest, EachOperatorFollowsItsProgressRule)
{
    // With one worker, 832 rows give 832 / 64 = 13 groups, and group 8 ends at 9 * 64 = 576.
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    const Image src = noisyPicture(4, 832, 3);
    for (const char* key : kKeys) {
        MP_Params p = keyRecord(key, 0.5f, 4, 832);
        MP_UI_ResetProgress();
        Image in = src, out(src.size());
        ASSERT_EQ(MP_ExecuteKernelOnCPU(key, 4, 832, in.data(), out.data(), 6, 6, &p, -1, 0.1f, 0.8f), 0);
        // Expected progress is offset 0.1 plus range 0.8 times the reporting row over the height.
        const float end = std::string(key) == kAverage ? 832.0f : 576.0f;
        EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.1f + 0.8f * end / 832.0f) << key;
    }
}

TEST_F(ClassicTest, EveryRowIsWrittenForEveryHeightAndWorkerCount)
{
    for (int workers : {1, 2, 7}) {
        MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
        for (int height : {1, 63, 64 * workers - 1, 64 * workers + 1, 1282}) {
            // Small noise keeps every source value well below 0xFFFF, so a 0xFFFF left in the
            // output marks an unwritten sample from the marker fill.
            const Image src = noisyPicture(3, height, 11, 500.0f);
            const Image marker(src.size(), 0xFFFF);
            for (const char* key : kKeys)
                for (bool blended : {false, true}) {
                    MP_Params p = keyRecord(key, 0.8f, 3, height);
                    // Only the layered operators get a sub-100 % opacity. The sub-pass record has
                    // no layer row.
                    if (blended && !isSub(key))
                        p.p[2][1] = 99.9f;
                    const Image out = direct(key, src, p, 3, height, &marker);
                    EXPECT_EQ(std::count(out.begin(), out.end(), 0xFFFF), 0)
                        << key << " left rows unwritten: " << height << " rows, " << workers << " workers";
                }
        }
    }
}

// Plain and blended paths, a masking ramp, layer modes and a selection, clamped and wrapped
// columns: the drivers give the formulas' result exactly.
TEST_F(ClassicTest, MatchesTheFormulas)
{
    struct Case {
        float mode, opacity;
        bool geometry, ramp;
    };
    // The cases cover: plain; plain with the ramp curve; opacity just below 100 %; mode 3 at 60 %
    // with geometry; and mode 12 with geometry.
    const Case cases[] = {{0.0f, 100.0f, false, false}, {0.0f, 100.0f, false, true}, {0.0f, 99.9f, false, true},
                          {3.0f, 60.0f, true, true},    {12.0f, 100.0f, true, false}};
    const Image src = noisyPicture(W, H, 21);
    for (const char* key : kKeys)
        for (bool pano : {false, true})
            for (const Case& c : cases)
                for (float s : {0.35f, 1.0f}) {
                    MP_UI_SetPanoramaMode(pano ? 1 : 0);
                    MP_Params p = keyRecord(key, s);
                    // The sub-pass uses only the geometry flag of each case. Mode, opacity and
                    // ramp do not apply to it.
                    if (isSub(key)) {
                        if (c.geometry)
                            putEllipse(p, 2);
                    } else {
                        if (c.ramp)
                            rampCurve(p);
                        setLayer(p, 2, 3, {c.mode, c.opacity, c.geometry});
                    }
                    const Image out = direct(key, src, p);
                    const Image expect = reference(key, src, W, H, pano, p);
                    // Exact equality is required: the references copy the drivers' float order and
                    // truncation.
                    EXPECT_EQ(largestDifference(out, expect), 0)
                        << key << (pano ? " panorama" : "") << " mode " << c.mode << " opacity " << c.opacity
                        << (c.geometry ? " geometry" : "") << " s " << s;
                }
}

TEST_F(ClassicTest, TinyPicturesMatchTheFormulas)
{
    // Sizes of one or two pixels in either direction put every pixel at an edge, and width 1 wraps
    // onto itself.
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {3, 2}};
    for (auto [w, h] : sizes) {
        const Image src = noisyPicture(w, h, 13);
        for (const char* key : kKeys)
            for (bool pano : {false, true})
                for (bool blended : {false, true}) {
                    MP_UI_SetPanoramaMode(pano ? 1 : 0);
                    MP_Params p = keyRecord(key, 0.9f, w, h);
                    if (blended)
                        (isSub(key) ? putEllipse(p, 2) : setLayer(p, 2, 3, {5.0f, 80.0f, true}));
                    const Image out = direct(key, src, p, w, h);
                    EXPECT_EQ(largestDifference(out, reference(key, src, w, h, pano, p)), 0)
                        << key << " " << w << " x " << h << (pano ? " panorama" : "") << (blended ? " blended" : "");
                }
    }
}

// Luminance weights that sum above 1 or are not numbers keep every table index inside the
// table; the results follow the formulas with the indices clamped.
TEST_F(ClassicTest, UnsoundLuminanceWeightsStayInsideTheTables)
{
    // With each weight 0.9, the weights sum to 2.7, so luminance of these bright values far
    // exceeds 65535 and must be clamped. NaN weights make idx return 0.
    const Image bright = flatImage(8, 6, 64000, 65000, 65535);
    for (float weight : {0.9f, NAN})
        for (const char* key : kKeys)
            for (bool blended : {false, true}) {
                MP_Params p = keyRecord(key, 0.6f, 8, 6);
                p.lumr = p.lumg = p.lumb = weight;
                if (!isSub(key))
                    rampCurve(p);
                if (blended && !isSub(key))
                    p.p[2][1] = 99.9f;
                // Preset to 1, so a driver that never sets the result fails the check.
                int result = 1;
                const Image out = direct(key, bright, p, 8, 6, nullptr, &result);
                EXPECT_EQ(result, 0) << key;
                // Only the finite weight is compared with the references; for NaN only the return
                // code is checked.
                if (!std::isnan(weight)) {
                    EXPECT_EQ(largestDifference(out, reference(key, bright, 8, 6, false, p)), 0) << key;
                }
            }
}

TEST_F(ClassicTest, MedianCases)
{
    // One bright pixel on black vanishes: every window that holds it holds eight zeros.
    {
        Image src = flatImage(9, 7, 0, 0, 0);
        for (int c = 0; c < 3; ++c)
            src[3 * (3 * 9 + 4) + c] = 65535;
        MP_Params p = keyRecord(kMedian, 1.0f, 9, 7);
        EXPECT_EQ(run(kMedian, src, p, 9, 7), flatImage(9, 7, 0, 0, 0));
    }
    // One row: the median of the pixel and its two horizontal neighbours, clamped or wrapped.
    {
        const int w = 5;
        Image src(3 * w);
        // With a single row, clamped rows repeat each column three times, so the fifth of nine is
        // the median of the three column values. Column 0 clamped reads 9000, 9000, 100, giving
        // 9000. With wrapping it reads 200, 9000, 100, giving 200.
        const std::uint16_t red[w] = {9000, 100, 5000, 7000, 200};
        for (int x = 0; x < w; ++x)
            src[3 * x] = src[3 * x + 1] = src[3 * x + 2] = red[x];
        for (bool pano : {false, true}) {
            MP_UI_SetPanoramaMode(pano ? 1 : 0);
            MP_Params p = keyRecord(kMedian, 1.0f, w, 1);
            const Image out = run(kMedian, src, p, w, 1);
            const std::uint16_t expect[w] = {static_cast<std::uint16_t>(pano ? 200 : 9000), 5000, 5000, 5000,
                                             static_cast<std::uint16_t>(pano ? 7000 : 200)};
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(out[3 * x], expect[x]) << (pano ? "panorama " : "") << "column " << x;
        }
    }
    // Panorama: column 0 takes column W - 1, row 0 takes row 0 again above.
    {
        const int w = 6, h = 4;
        Image src = flatImage(w, h, 1000, 1000, 1000);
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 3; ++c)
                src[3 * (y * w + w - 1) + c] = 60000;  // a bright last column
        for (int c = 0; c < 3; ++c) {
            src[3 * 1 + c] = 60000;          // (1, 0)
            src[3 * (1 * w + 0) + c] = 60000;  // (0, 1)
        }
        MP_UI_SetPanoramaMode(1);
        MP_Params p = keyRecord(kMedian, 1.0f, w, h);
        const Image pano = run(kMedian, src, p, w, h);
        // Window of (0, 0): rows 0, 0, 1 and columns 5, 0, 1 holds five bright values.
        EXPECT_EQ(pano[0], 60000);
        MP_UI_SetPanoramaMode(0);
        MP_Params q = keyRecord(kMedian, 1.0f, w, h);
        // Clamped window: row 0 counted twice with one bright value each, plus row 1 with two
        // bright values. That makes four bright of nine, so the median is dark.
        EXPECT_EQ(run(kMedian, src, q, w, h)[0], 1000);  // clamped: rows 0, 0, 1 and columns 0, 0, 1
        // (0, 2): panorama rows 1..3 with columns 5, 0, 1 hold four bright values; clamped two.
        EXPECT_EQ(pano[3 * (2 * w)], 1000);
    }
    // Strength 0: plain path exact, blended path through the conversion.
    {
        const Image src = noisyPicture(W, H, 7);
        MP_Params p = keyRecord(kMedian, 0.0f);
        // At strength 0 the plain path gives t equal to the source, and truncating a whole value
        // returns it unchanged.
        EXPECT_EQ(direct(kMedian, src, p), src);
        MP_Params b = keyRecord(kMedian, 0.0f);
        b.p[2][1] = 99.9f;
        Image converted = src;
        // roundTrip applies to each value the conversion the blended path goes through.
        for (auto& v : converted)
            v = roundTrip(v);
        // The opacity mix of 0.1 % source and 99.9 % the same value may round one unit down.
        EXPECT_LE(largestDifference(direct(kMedian, src, b), converted), 1);
        EXPECT_NE(converted, src);
    }
}

TEST_F(ClassicTest, ExecutorSkipsStrengthZeroWithBlendModeZero)
{
    const Image src = noisyPicture(W, H, 8);
    for (const char* key : {kMedian, kMinMax, kAverage}) {
        MP_Params p = keyRecord(key, 0.0f);
        // Expecting an all-0x5a5a output rather than the source shows that nothing was written by
        // the kernel.
        EXPECT_EQ(run(key, src, p), Image(src.size(), 0x5a5a)) << key;
    }
    // Run directly, the average still smooths a little: P lies below 1 for small differences.
    MP_Params p = keyRecord(kAverage, 0.0f);
    const Image out = direct(kAverage, src, p);
    EXPECT_NE(out, src);
    // Strength 0 makes every average term close to 1, so the change stays small.
    EXPECT_LT(largestDifference(out, src), 3000);
}

TEST_F(ClassicTest, MinMaxCases)
{
    // A black pixel and a uniform neighbourhood stay as they are.
    {
        Image src = flatImage(8, 6, 30000, 20000, 10000);
        for (int c = 0; c < 3; ++c)
            src[3 * (2 * 8 + 2) + c] = 0;
        MP_Params p = keyRecord(kMinMax, 1.0f, 8, 6);
        const Image out = direct(kMinMax, src, p, 8, 6);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(out[3 * (2 * 8 + 2) + c], 0);
            EXPECT_EQ(out[3 * (5 * 8 + 7) + c], src[3 * (5 * 8 + 7) + c]);
        }
    }
    // Strength 0 returns the exact source.
    {
        const Image src = noisyPicture(W, H, 17);
        MP_Params p = keyRecord(kMinMax, 0.0f);
        // s = 0 makes b = 0, so g = 1 and every channel is multiplied by 1.
        EXPECT_EQ(direct(kMinMax, src, p), src);
    }
    // Colour ratios 4 : 2 : 1 are kept while the luminance noise drops.
    {
        std::mt19937 rng(4);
        std::normal_distribution<float> n(0.0f, 600.0f);
        Image src(3 * W * H);
        for (std::size_t i = 0; i < src.size(); i += 3) {
            // The blue base b stays in 3000..9000, so red at 4 * b stays below 65535.
            const int b = static_cast<int>(std::clamp(6000.0f + n(rng), 3000.0f, 9000.0f));
            src[i] = static_cast<std::uint16_t>(4 * b);
            src[i + 1] = static_cast<std::uint16_t>(2 * b);
            src[i + 2] = static_cast<std::uint16_t>(b);
        }
        MP_Params p = keyRecord(kMinMax, 1.0f);
        const Image out = direct(kMinMax, src, p);
        // The standard deviation of the blue channel.
        auto spread = [](const Image& img) {
            double sum = 0.0, sq = 0.0;
            const double n = static_cast<double>(img.size() / 3);
            for (std::size_t i = 0; i < img.size(); i += 3) {
                sum += img[i + 2];
                sq += static_cast<double>(img[i + 2]) * img[i + 2];
            }
            return std::sqrt(sq / n - (sum / n) * (sum / n));
        };
        EXPECT_LT(spread(out), 0.6 * spread(src));
        for (std::size_t i = 0; i < out.size(); i += 3) {
            // One gain per pixel scales all channels, so the 4 : 2 : 1 ratios hold within
            // truncation.
            EXPECT_NEAR(out[i], 4.0 * out[i + 2], 4.0);
            EXPECT_NEAR(out[i + 1], 2.0 * out[i + 2], 2.0);
        }
    }
    // A neighbourhood whose range reaches 65535 / ((1 - a) x 10 + 1) keeps its pixel.
    {
        // Rebuilds a for s = 0.5. The range is one more than the value at which e reaches 1, so
        // the capped e gives g = 1.
        const float a = powf(0.99f * powf(0.5f, 0.25f), 4.0f);
        const int range = static_cast<int>(std::ceil(65535.0f / ((1.0f - a) * 10.0f + 1.0f))) + 1;
        Image src = flatImage(3, 3, 20000, 20000, 20000);
        const std::uint16_t hi = static_cast<std::uint16_t>(20000 + range);
        // Only pixel (0, 0) is brightened, and it lies in the window of the centre pixel (1, 1).
        src[0] = src[1] = src[2] = hi;
        MP_Params p = keyRecord(kMinMax, 0.5f, 3, 3);
        // Weights of about a third each give a plane luminance close to the grey value itself, so
        // the plane range matches the channel range nearly one for one.
        p.lumr = p.lumg = p.lumb = 0.3333f;
        const Image out = direct(kMinMax, src, p, 3, 3);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[3 * 4 + c], 20000) << "centre";
        // A smaller range pulls the centre towards the mean.
        src[0] = src[1] = src[2] = 20000 + range / 4;
        // A quarter of that range leaves e below 1, so g differs from 1.
        EXPECT_NE(direct(kMinMax, src, p, 3, 3)[3 * 4], 20000);
    }
}

// The local-contrast callers pass the engine scratch block as the destination.
TEST_F(ClassicTest, MinMaxDirectCallIntoTheScratchBlock)
{
    const Image src = noisyPicture(W, H, 27);
    for (float s : {1.0f, 0.5f}) {
        MP_Params p = keyRecord(kMinMax, s);
        // Each run gets its own copy of the record.
        MP_Params q = p;
        const Image separate = direct(kMinMax, src, p);
        // The buffer size is given in bytes, two per 16-bit sample.
        auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(src.size() * 2));
        ASSERT_NE(scratch, nullptr);
        Image in = src;
        ASSERT_EQ(MP_calcPixelDeNoiseMinMax(W, H, in.data(), scratch, 6, 6, &q), 0);
        EXPECT_EQ(Image(scratch, scratch + src.size()), separate) << s;
    }
}

TEST_F(ClassicTest, AverageKeepsAUniformAreaUpToTheConversion)
{
    const Image src = flatImage(W, H, 12345, 30000, 60000);
    for (float s : {0.1f, 1.0f})
        for (float opacity : {100.0f, 99.9f}) {
            MP_Params p = keyRecord(kAverage, s);
            p.p[2][1] = opacity;
            const Image out = run(kAverage, src, p);
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_NEAR(out[i], src[i], 1) << i;
        }
}

TEST_F(ClassicTest, SubPassCases)
{
    const Image src = noisyPicture(W, H, 33);
    // s = 0 or v = 0 leaves the picture exactly.
    for (auto [s, v] : {std::pair{0.0f, 0.8f}, std::pair{0.7f, 0.0f}}) {
        MP_Params p = keyRecord(kSub, s, W, H, v);
        EXPECT_EQ(run(kSub, src, p), src) << s << " " << v;
    }
    // Pixels outside every selection set keep their exact values.
    {
        MP_Params p = keyRecord(kSub, 1.0f, W, H, 1.0f);
        putEllipse(p, 2);
        const Image out = run(kSub, src, p);
        EXPECT_EQ(std::equal(out.begin(), out.begin() + 3, src.begin()), true) << "corner";
        EXPECT_NE(out, src);
    }
    // Without luminance weights the share is v x s: with both 1 the result is the window mean,
    // which shows the window: 6 pixels in the top row with panorama on, 9 with the top row
    // twice with it off, 6 in column 0 with it off.
    {
        const int w = 5, h = 4;
        Image img(3 * w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    img[3 * (y * w + x) + c] = static_cast<std::uint16_t>(100 * x + 1000 * y + 7 * c + 1);
        auto value = [&](int x, int y) { return 100 * x + 1000 * y + 1; };
        struct Probe {
            int x, y;
            bool pano;
            std::vector<std::pair<int, int>> window;
        };
        const Probe probes[] = {
            {2, 0, true, {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}}},
            {2, 0, false, {{1, 0}, {2, 0}, {3, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}}},
            {0, 2, false, {{0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}}},
            {0, 2, true, {{4, 1}, {0, 1}, {1, 1}, {4, 2}, {0, 2}, {1, 2}, {4, 3}, {0, 3}, {1, 3}}},
            {4, 3, true, {{3, 2}, {4, 2}, {0, 2}, {3, 3}, {4, 3}, {0, 3}}},
        };
        for (const Probe& pr : probes) {
            MP_UI_SetPanoramaMode(pr.pano ? 1 : 0);
            MP_Params p = keyRecord(kSub, 1.0f, w, h, 1.0f);
            // Zero weights make F, Lm, D and L zero. With s = v = 1 this gives k1 = 1 / n and k2 =
            // 0: the plain window mean.
            p.lumr = p.lumg = p.lumb = 0.0f;
            const Image out = run(kSub, img, p, w, h);
            int sum = 0;
            for (auto [x, y] : pr.window)
                sum += value(x, y);
            const float n = static_cast<float>(pr.window.size());
            // The expected mean is truncated, as the driver truncates. For example, probe (2, 0)
            // in panorama sums 201 + 301 + 401 + 1101 + 1201 + 1301 = 4506, and 4506 / 6 = 751.
            EXPECT_EQ(out[3 * (pr.y * w + pr.x)], static_cast<std::uint16_t>(static_cast<float>(sum) * (1.0f / n)))
                << "(" << pr.x << ", " << pr.y << ")" << (pr.pano ? " panorama" : "");
        }
    }
}

TEST_F(ClassicTest, InPlaceAndWorkerCountsGiveOneResult)
{
    const Image src = noisyPicture(W, H, 41);
    for (const char* key : kKeys)
        for (bool blended : {false, true})
            for (bool pano : {false, true}) {
                MP_UI_SetPanoramaMode(pano ? 1 : 0);
                MP_Params p = keyRecord(key, 0.6f);
                if (blended)
                    (isSub(key) ? putEllipse(p, 2) : setLayer(p, 2, 3, {3.0f, 70.0f, true}));
                MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
                // Each run gets a fresh copy of the record, so all three runs start from the same
                // input.
                MP_Params p1 = p;
                const Image one = run(key, src, p1);
                MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
                MP_Params p7 = p;
                EXPECT_EQ(run(key, src, p7), one) << key << " with 7 workers";
                Image same = src;
                MP_Params pi = p;
                // Source and destination are the same buffer. The result must still match the
                // separate-buffer run.
                ASSERT_EQ(execute(key, W, H, same.data(), same.data(), pi), 0);
                EXPECT_EQ(same, one) << key << " in place";
            }
}

// Whichever allocation fails, a driver either carries on with the same result (the selection
// preparation has no error path) or returns -1 with the destination untouched; the buffer of
// each driver (the scratch block, or the min-max plane) is among the first few.
TEST_F(ClassicTest, AllocationFailureLeavesTheDestinationUntouched)
{
    const Image src = noisyPicture(W, H, 43);
    for (const char* key : kKeys)
        for (bool inPlace : {false, true}) {
            MP_Params ok = keyRecord(key, 0.5f);
            const Image expect = direct(key, src, ok);
            int failures = 0;
            // Injects a failure at each of the first four allocations in turn.
            for (int failing = 1; failing <= 4; ++failing) {
                // Clearing the buffer forces the scratch block to be allocated again, so its
                // allocation falls among the counted ones.
                MP_ClearBuffer();
                MP_Params p = keyRecord(key, 0.5f);
                // The 0x1234 fill shows any write to the destination on the failure path.
                Image in = src, out(src.size(), 0x1234);
                std::uint16_t* dst = inPlace ? in.data() : out.data();
                MP_FailAllocationAt(failing);
                const int r = MP_ExecuteKernelOnCPU(key, W, H, in.data(), dst, 6, 6, &p, -1, 0.0f, 1.0f);
                // Failure injection is cleared at once, so the comparisons and later runs allocate
                // normally.
                MP_FailAllocationAt(0);
                if (r == -1) {
                    ++failures;
                    EXPECT_EQ(out, Image(src.size(), 0x1234)) << key << " failing allocation " << failing;
                    EXPECT_EQ(in, src) << key << " failing allocation " << failing;
                } else {
                    EXPECT_EQ(r, 0) << key;
                    EXPECT_EQ(inPlace ? in : out, expect) << key << " failing allocation " << failing;
                }
            }
            // At least one of the first four allocations must be able to fail.
            EXPECT_GE(failures, 1) << key;
        }
}

TEST_F(ClassicTest, CatalogueEntries)
{
    // The operator catalogue is read from the Qt resource file.
    QFile f(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    std::map<std::string, std::vector<std::string>> rows;
    std::map<std::string, std::string> heads;
    std::string current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        const std::string element = xml.name().toString().toStdString();
        auto attr = [&](const char* n) { return a.value(QLatin1String(n)).toString().toStdString(); };
        if (element == "operator") {
            current = attr("kernel");
            // The operator head is name, version, type and pano, joined by bars.
            heads[current] = attr("name") + "|" + attr("version") + "|" + attr("type") + "|" + attr("pano");
        } else if (element == "slider") {
            rows[current].push_back("slider " + attr("name") + " " + attr("low") + " " + attr("high") + " " +
                                    attr("unit") + " " + attr("default"));
        } else if (element != "operators") {
            // Missing attributes read as empty strings, which is why rows such as "combo   " end
            // in spaces.
            rows[current].push_back(element + " " + attr("name") + " " + attr("category") + " " + attr("default"));
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const std::pair<const char*, const char*> entries[] = {
        {kMedian, "Entrauschen (Median)|0|enhance|1"},
        {kMinMax, "Entrauschen (Min-Max)|0|enhance|1"},
        {kAverage, "Entrauschen|0|enhance|1"},
    };
    // Slider defaults, in the same order as the entries above.
    const char* defaults[] = {"0.5", "0.5", "0.1"};
    for (int i = 0; i < 3; ++i) {
        const char* key = entries[i].first;
        EXPECT_EQ(heads[key], entries[i].second);
        const std::vector<std::string> expect = {std::string("slider Schärfe scharf weich % ") + defaults[i],
                                                 "spline Maskierung 1 1", "combo   ", "geometry   "};
        EXPECT_EQ(rows[key], expect) << key;
    }
    // The sub-pass has no catalogue entry of its own.
    EXPECT_EQ(heads.count(kSub), 0u);
}

} // namespace
