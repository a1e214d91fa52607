/*
 * Checks the windowed HDR weight members against Ref, a plain float model that walks every window
 * sample one by one using the same radius, step, row widths and spatial weights read from the
 * record. The main test compares every pixel within two steps over six radius and step pairs.
 * Further tests cover uniform pictures, the wrap of the log-difference index, records filled with
 * non-finite and extreme values, pictures one pixel wide or tall, and sizes whose planes cannot be
 * allocated. The fixture's run fills the destination with 0, which no operator writes, so checks
 * for values of at least 1 show that every pixel was written.
 */
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_KernelFlags.h"
#include "engine/operators/hdr/MP_HDRWeight.h"
#include "tests/engine/operators/hdr/HDRWeightTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer the huge allocation in ImpossiblePlanesFailWithoutWriting aborts the
// process, so that test is skipped there. Elsewhere the macro does nothing.
#define HDR_SKIP_UNDER_ASAN() GTEST_SKIP() << "the address sanitizer aborts on impossible allocations"
#else
#define HDR_SKIP_UNDER_ASAN() (void)0
#endif

using namespace hdrtest;

namespace {

class HDRWeightWindowTest : public HDRWeightTest {};

// ------------------------------------------------------------------ plain reference
// Every member written out from its definition, one pixel at a time, with the window walked
// sample by sample. Signed differences d read f(d) for d >= 0 and f(-d - 1) below.

float u(int i) { return static_cast<float>(i) / 65535.0f; }
// NaN and values at or below zero become 0. Values above that are truncated and capped at 65535.
int clampU16(float v) { return !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : static_cast<int>(v)); }
// This is the bilateral closeness weight: zero difference gives 1000, and a full-range difference
// gives about 0.999.
float rc(int k) { return 1.0f / (static_cast<float>(k) / 65535.0f + 0.001f); }
// For example, -1 maps to 0 and -5 to 4, so negative differences index the same 0..65535 range as
// positive ones.
int sgn(int d) { return d >= 0 ? d : -d - 1; }
float clamp01(float w) { return !(w > 0.0f) ? 0.0f : (w > 1.0f ? 1.0f : w); }

// Ref keeps references to the image and the record, so both must outlive it. K is the window
// radius and L the sampling step.
struct Ref {
    const Image& img;
    int w, h;
    const MP_Params& p;
    int K = 1, L = 1;
    float Wt, d, e, b;

    Ref(const Image& i, int w_, int h_, const MP_Params& p_) : img(i), w(w_), h(h_), p(p_)
    {
        // The radius comes from the kernel row times 50 and the two scaling factors, truncated and
        // capped at 500.
        K = std::min(500, static_cast<int>(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
        L = p.loopstep + K / std::max(1, static_cast<int>(p.cpu_loopstep_mulitplier));
        // The radius is rounded down to a multiple of the step, but never below 1. For example, K
        // 5 with L 2 gives 4, and K 1 with L 2 gives 1, the rule the main test asserts.
        K = std::max(1, K - K % L);
        Wt = std::pow(2.0f * p.p[2][0], 3.0f);
        d = p.p[3][0];
        e = p.p[5][0];
        b = (1.0f - p.p[1][0]) * 1.99f + 0.001f;
    }
    const std::uint16_t* px(int x, int y) const { return &img[3 * (static_cast<std::size_t>(y) * w + x)]; }
    // Some members scale the luminance weights by 16383 and others by 16384, so the scale is
    // passed in.
    int lum(int x, int y, float scale) const
    {
        const std::uint16_t* s = px(x, y);
        const int r = static_cast<int>(p.lumr * scale), g = static_cast<int>(p.lumg * scale),
                  bl = static_cast<int>(p.lumb * scale);
        return std::min(65535, (r * s[0] + g * s[1] + bl * s[2]) >> 14);
    }
    // Raises a 16-bit value to the exponent row and returns it in 16-bit range.
    int G(int i) const { return clampU16(std::pow(u(i), e) * 65535.0f); }
    // The integer quotient is taken before the float conversion, so every sample inside the radius
    // gets exactly 1. Further out the weight only drops by about 1/65535 per unit. For example, K
    // = 2 at (2, 1) gives 5 / 4 = 1, and a weight of exp(-1/65535).
    float S(int kx, int ky) const { return std::exp(-static_cast<float>((kx * kx + ky * ky) / (K * K)) / 65535.0f); }
    // f(x', y', S) for every window sample
    void window(int x, int y, int step, const std::function<void(int, int, float)>& f) const
    {
        // Rows outside the picture are skipped, not clamped, and stepping starts from the first
        // row inside it. Each row's half-width comes from the record's lx table, offset by 500 and
        // limited to 0..K.
        for (int ky = std::max(-K, -y); ky <= std::min(K, h - 1 - y); ky += step) {
            const int lx = std::clamp(static_cast<int>(p.lx[500 + ky]), 0, K);
            for (int kx = std::max(-lx, -x); kx <= std::min(lx, w - 1 - x); kx += step)
                f(x + kx, y + ky, S(kx, ky));
        }
    }
    // left, right, above, below
    void neighbours(int x, int y, int nx[4], int ny[4]) const
    {
        // Neighbours are clamped to the edge, so a border pixel counts itself in place of a
        // missing neighbour.
        nx[0] = std::max(x - 1, 0), ny[0] = y;
        nx[1] = std::min(x + 1, w - 1), ny[1] = y;
        nx[2] = x, ny[2] = std::max(y - 1, 0);
        nx[3] = x, ny[3] = std::min(y + 1, h - 1);
    }

    float linear(int x, int y) const
    {
        auto T = [&](int k) { return clampU16(std::pow(u(sgn(k)), b) * 65535.0f); };
        const int o = G(lum(x, y, 16383.0f));
        // The window branch divides by the number of samples, while the four-neighbour branch
        // scales by 1/16383. The two radii are normalised differently.
        if (K > 1) {
            long long s = 0;
            int n = 0;
            window(x, y, L, [&](int sx, int sy, float) {
                s += T(G(lum(sx, sy, 16383.0f)) - o);
                ++n;
            });
            return std::min(1.0f, static_cast<float>(s) / 65535.0f * (1.0f - std::fabs(d - u(o))) / n * Wt);
        }
        int nx[4], ny[4];
        neighbours(x, y, nx, ny);
        int s = 0;
        for (int i = 0; i < 4; ++i)
            s += T(G(lum(nx[i], ny[i], 16383.0f)) - o);
        return std::min(1.0f, s * (1.0f / 16383.0f) * (1.0f - std::fabs(d - u(o))) * Wt);
    }

    float lumrgb(int x, int y) const
    {
        auto spread = [&](int sx, int sy) {
            const int L0 = lum(sx, sy, 16384.0f);
            const std::uint16_t* s = px(sx, sy);
            // This is the channels' total absolute distance from the luminance, divided by 4 using
            // integer division.
            return static_cast<float>((std::abs(s[0] - L0) + std::abs(s[1] - L0) + std::abs(s[2] - L0)) / 4);
        };
        auto A = [&](float v) { return std::pow(4.0f * static_cast<float>(std::min(65535, clampU16(v))) / 65535.0f, b); };
        float sg = 0.0f, sa = 0.0f;
        if (K > 1) {
            const std::uint16_t* s = px(x, y);
            // Only the window branch takes the centre luminance as an unrounded float. The
            // four-neighbour branch uses the integer value.
            const float lum0 = (s[0] * p.lumr + s[1] * p.lumg + s[2] * p.lumb) / 65535.0f;
            const float inv = 1.0f / (lum0 + 0.001f);
            const int L0 = clampU16(lum0 * 65535.0f);
            window(x, y, L, [&](int sx, int sy, float Sw) {
                const float g = rc(sgn(L0 - lum(sx, sy, 16384.0f))) * Sw;
                sg += g;
                sa += g * A(inv * spread(sx, sy));
            });
            return clamp01((1.0f - std::fabs(d - lum0)) * sa / sg * Wt);
        }
        const int c = lum(x, y, 16384.0f);
        const float inv = rc(c);
        int nx[4], ny[4];
        neighbours(x, y, nx, ny);
        for (int i = 0; i < 4; ++i) {
            const float g = rc(sgn(c - lum(nx[i], ny[i], 16384.0f)));
            sg += g;
            sa += g * A(inv * spread(nx[i], ny[i]));
        }
        return std::min(1.0f, (1.0f - std::fabs(d - u(c))) * Wt * sa / sg);
    }

    float loglinear(int x, int y) const
    {
        // This member derives its own power from smoothing with 1.999 in place of 1.99.
        const float bl = (1.0f - p.p[1][0]) * 1.999f + 0.001f;
        auto P = [&](int sx, int sy) { return std::pow(u(lum(sx, sy, 16383.0f)), e); };
        auto Lg = [&](int sx, int sy) { return std::log2(P(sx, sy)); };
        auto Q = [&](float diff) {
            long long k = 0;
            if (std::isfinite(diff))
                k = static_cast<long long>(std::fabs(diff * 524287.0f)) % 524288;
            const float q = static_cast<float>(k) / 524287.0f;
            return std::fabs(1.0f - bl) <= 0.001f ? q * q : std::pow(q, 2.0f * bl);
        };
        // A black pixel has log2 of 0, which is minus infinity, so its difference with another
        // black pixel is NaN. That is read as difference 0.
        auto D = [](float diff) { return std::isnan(diff) ? 0.0f : std::fabs(diff); };
        const float P0 = P(x, y), Lg0 = Lg(x, y);
        float sg = 0.0f, sq = 0.0f;
        if (K > 1) {
            window(x, y, L, [&](int sx, int sy, float Sw) {
                const float diff = Lg(sx, sy) - Lg0;
                const float g = Sw / (D(diff) + 0.001f);
                sg += g;
                sq += g * Q(diff);
            });
            return std::sqrt(std::sqrt(clamp01((1.0f - std::fabs(d - P0)) * sq / sg * Wt * 150.0f)));
        }
        int nx[4], ny[4];
        neighbours(x, y, nx, ny);
        for (int i = 0; i < 4; ++i) {
            const float Dv = D(Lg(nx[i], ny[i]) - Lg0);
            const float g = 1.0f / (Dv + 0.001f);
            sg += g;
            sq += g * Q(Dv);
        }
        // Here only a night-day row above the pixel's value lowers the weight, whereas the window
        // branch penalises differences in both directions.
        return std::sqrt(std::sqrt(clamp01(sq / sg * (1.0f - std::max(0.0f, d - P0)) * Wt * 150.0f)));
    }

    float quadriclinear(int x, int y) const
    {
        auto V = [&](int k) { return std::pow(u(sgn(k)), b) * rc(sgn(k)); };
        const int c = G(lum(x, y, 16384.0f));
        const float Dn = (1.0f - std::fabs(d - u(c))) * Wt * 150.0f;
        float sg = 0.0f, sv = 0.0f;
        if (K > 1) {
            window(x, y, L, [&](int sx, int sy, float Sw) {
                const int v = G(lum(sx, sy, 16384.0f));
                sg += Sw * rc(sgn(c - v));
                sv += Sw * V(c - v);
            });
        } else {
            int nx[4], ny[4];
            neighbours(x, y, nx, ny);
            for (int i = 0; i < 4; ++i) {
                const int v = G(lum(nx[i], ny[i], 16384.0f));
                sg += rc(sgn(c - v));
                sv += V(c - v);
            }
        }
        // The window average is raised to the power 1/8, after clamping to 0..1.
        return std::pow(clamp01(sv * Dn / sg), 0.125f);
    }

    float satlig(int x, int y) const
    {
        auto P = [&](int k) { return std::pow(u(sgn(k)), b); };
        auto VMn = [&](int sx, int sy, int& V, int& Mn) {
            const std::uint16_t* s = px(sx, sy);
            V = std::max({s[0], s[1], s[2]});
            const int lo = std::min({s[0], s[1], s[2]});
            // This is the darkest channel as a fraction of the brightest, in 16-bit range, with
            // black counted as 0.
            Mn = V == 0 ? 0 : static_cast<int>(static_cast<float>(lo) / static_cast<float>(V) * 65535.0f);
        };
        const int c = lum(x, y, 16384.0f);
        int V0, Mn0;
        VMn(x, y, V0, Mn0);
        const float Dn = (1.0f - std::fabs(d - u(c))) * Wt * 10.0f;
        float sg = 0.0f, sum = 0.0f;
        auto add = [&](int sx, int sy, float Sw) {
            int V, Mn;
            VMn(sx, sy, V, Mn);
            const float g = Sw * rc(sgn(c - lum(sx, sy, 16384.0f)));
            sg += g;
            sum += g * (P(Mn - Mn0) + P(V - V0));
        };
        if (K > 1) {
            window(x, y, L, add);
            return std::sqrt(clamp01(sum * Dn / sg));
        }
        int nx[4], ny[4];
        neighbours(x, y, nx, ny);
        for (int i = 0; i < 4; ++i)
            add(nx[i], ny[i], 1.0f);
        const float S10 = S(1, 0);
        // The four-neighbour branch adds the centre's own weight, rc(0) x S(0, 0) = 1000, to the
        // denominator. The neighbour terms are scaled by S(1, 0), the spatial weight at distance
        // 1.
        return std::sqrt(clamp01(S10 * sum * Dn / (S10 * sg + rc(0) * S(0, 0))));
    }

    float lumentropy(int x, int y) const
    {
        auto Dd = [&](int k) { return std::pow(u(sgn(k)), 0.1f); };
        auto H = [&](int i) { return -u(i) * std::log2(0.999f * static_cast<float>(i) / 65535.0f + 0.001f); };
        auto E = [&](float xv) {
            // The argument is limited to 0..2 and NaN becomes 0, so index j stays within 0..65535.
            // An argument of 2 lands on 65535.
            xv = !(xv > 0.0f) ? 0.0f : std::min(2.0f, xv);
            const int j = static_cast<int>(xv * 32767.5f) % 65536;
            return std::pow(2.0f * static_cast<float>(j) / 65535.0f, b);
        };
        const int c = G(lum(x, y, 16384.0f));
        float sg = 0.0f, sum = 0.0f;
        if (K > 1) {
            window(x, y, L, [&](int sx, int sy, float Sw) {
                const int v = G(lum(sx, sy, 16384.0f));
                const float g = Sw * rc(sgn(c - v));
                sg += g;
                sum += g * E(H(v) + Dd(c - v));
            });
            // The night-day row is truncated to 16 bits before the centre value is subtracted from
            // it.
            const float nd = 1.0f - std::fabs(static_cast<float>(static_cast<int>(d * 65535.0f) - c)) / 65535.0f;
            return std::min(1.0f, nd * sum / sg * Wt);
        }
        sg = rc(0) * S(0, 0);
        sum = sg * E(H(c) + Dd(0));
        int nx[4], ny[4];
        neighbours(x, y, nx, ny);
        for (int i = 0; i < 4; ++i) {
            const int v = G(lum(nx[i], ny[i], 16384.0f));
            const float g = rc(sgn(c - v)) * S(1, 0);
            sg += g;
            sum += g * E(H(v) + Dd(c - v));
        }
        return std::min(1.0f, (1.0f - std::fabs(d - u(c))) * Wt * sum / sg);
    }

    // Gradient energy of a pixel: the luminance's powered values, or the largest channel step.
    float gradient(int x, int y, bool rgb) const
    {
        const float es = std::sqrt(e), e15 = std::pow(e, 1.5f);
        auto Pd = [&](int sx, int sy) {
            const std::uint16_t* s = px(sx, sy);
            const int r = static_cast<int>(p.lumr * 16383.0f), g = static_cast<int>(p.lumg * 16383.0f),
                      bl = static_cast<int>(p.lumb * 16383.0f);
            // The powered luminance uses the exponent's square root. The channel branch below uses
            // the exponent to the power 1.5.
            return std::pow(u(((r * s[0] + g * s[1] + bl * s[2]) >> 14) % 65536), es) * 65535.0f;
        };
        auto Qc = [&](int v) { return clampU16(std::pow(u(v), e15) * 65535.0f); };
        int nx[4], ny[4];
        neighbours(x, y, nx, ny);
        float s = 0.0f;
        for (int i = 0; i < 4; ++i) {
            if (rgb) {
                int m = 0;
                for (int ch = 0; ch < 3; ++ch)
                    m = std::max(m, std::abs(Qc(px(nx[i], ny[i])[ch]) - Qc(px(x, y)[ch])));
                s += static_cast<float>(m);
            } else {
                const float dv = Pd(nx[i], ny[i]) - Pd(x, y);
                s += dv * dv;
            }
        }
        return s;
    }

    float detail(int x, int y, bool rgb) const
    {
        float s = 0.0f;
        if (K > 1) {
            // The detail window always steps by one sample, whatever L is.
            window(x, y, 1, [&](int sx, int sy, float) { s += gradient(sx, sy, rgb); });
        } else {
            int nx[4], ny[4];
            neighbours(x, y, nx, ny);
            s = gradient(x, y, rgb);
            for (int i = 0; i < 4; ++i)
                s += gradient(nx[i], ny[i], rgb);
        }
        const std::uint16_t* c = px(x, y);
        // Multiplying by 5461 and shifting right by 14 is close to dividing by 3, so m is the
        // channel mean.
        const int m = ((c[0] + c[1] + c[2]) * 5461) >> 14;
        return std::min(1.0f, std::sqrt(s / (65535.0f * 65535.0f)) * (1.0f - std::fabs(d - u(m))) * 0.2f * Wt);
    }

    float weight(const std::string& key, int x, int y) const
    {
        if (key == "MP_calcPixelHDRlinear")
            return linear(x, y);
        if (key == "MP_calcPixelHDRlumrgb")
            return lumrgb(x, y);
        if (key == "MP_calcPixelHDRloglinear")
            return loglinear(x, y);
        if (key == "MP_calcPixelHDRquadriclinear")
            return quadriclinear(x, y);
        if (key == "MP_calcPixelHDRsatlig")
            return satlig(x, y);
        if (key == "MP_calcPixelHDRlumentropy")
            return lumentropy(x, y);
        // Both detail keys fall through to here. Only the RGB one takes the channel branch of
        // gradient.
        return detail(x, y, key == "MP_calcPixelHDRrgbdetail");
    }
};

// A smooth picture with noise, so that the bilateral weights vary and windows see differences.
Image texturedImage(int w, int h, unsigned seed)
{
    Image img = noiseImage(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                std::uint16_t& v = img[3 * (static_cast<std::size_t>(y) * w + x) + c];
                // The noise is cut to at most 8191 and the ramp stays below 50000, so their sum
                // never exceeds 58190 and cannot overflow 16 bits.
                v = static_cast<std::uint16_t>((v >> 3) + (x * 1500 + y * 900 + c * 7000) % 50000);
            }
    return img;
}

// The radius fraction that gives radius K with the default unit multiplier.
float kernelFor(int K) { return (static_cast<float>(K) + 0.5f) / (50.0f * MP_UI_GetUnitKernelMultiplier()); }

TEST_F(HDRWeightWindowTest, EveryMemberMatchesAPlainWindowWalk)
{
    constexpr int w = 37, h = 23;
    const Image src = texturedImage(w, h, 11);
    struct Case {
        int K, L;
    };
    for (const char* key : kWindowedKeys)
        for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{5, 1}, Case{2, 2}, Case{5, 2}, Case{1, 2}}) {
            MP_Params p = record(kernelFor(c.K), 0.35f, 0.5f, 0.45f, 0.85f);
            p.loopstep = c.L;
            const Image out = run(key, src, w, h, p);
            const Ref ref(src, w, h, p);
            // This assertion needs the step to come from the loop step alone: the K / multiplier
            // term in Ref must be 0 for these radii.
            ASSERT_EQ(ref.L, c.L) << key;
            ASSERT_EQ(ref.K, c.K - c.K % c.L + (c.K < c.L ? 1 : 0)) << key;
            int between = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int want = encode(ref.weight(key, x, y));
                    const int got = out[static_cast<std::size_t>(y) * w + x];
                    ASSERT_NEAR(got, want, 2)
                        << key << " K " << ref.K << " L " << ref.L << " at (" << x << ", " << y << ")";
                    between += got > 1 && got < 65535;
                }
            // More than a quarter of the pixels must fall strictly between 1 and 65535, so clamped
            // values alone cannot make the comparison pass.
            EXPECT_GT(between, w * h / 4) << key << " K " << ref.K << ": the rows chosen should give weights between";
        }
}

TEST_F(HDRWeightWindowTest, UniformPicturesHaveNoWeight)
{
    constexpr int w = 20, h = 13;
    for (const char* key : {"MP_calcPixelHDRlinear", "MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail",
                            "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear"})
        for (int K : {1, 3})
            for (std::uint16_t v : {std::uint16_t(0), std::uint16_t(12000), std::uint16_t(65535)}) {
                const std::string k = key;
                // In a black picture every log difference is NaN, which is why the log and quadric
                // members skip value 0.
                if (v == 0 && (k == "MP_calcPixelHDRloglinear" || k == "MP_calcPixelHDRquadriclinear"))
                    continue;  // black has no logarithm
                MP_Params p = record(kernelFor(K), 0.3f, 0.7f, 0.5f, 1.2f);
                // The blue channel is half the others, so the picture has hue, yet it has no
                // spatial differences and must give weight 1 throughout.
                const Image out = run(key, flatImage(w, h, v, v, static_cast<std::uint16_t>(v / 2)), w, h, p);
                EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint16_t o) { return o == 1; }))
                    << key << " K " << K << " value " << v << ": " << out[0];
            }
}

TEST_F(HDRWeightWindowTest, LogDifferenceIndexKeepsItsLow19Bits)
{
    // 1.5 wraps past the table end onto the entry beside that of 0.5 (the scale is 524287, the
    // table 524288 long), not onto the last entry.
    EXPECT_EQ(MP_HDR::MP_HDRLogIndex(0.5f), 262143);
    EXPECT_EQ(MP_HDR::MP_HDRLogIndex(1.5f), 262142);
    EXPECT_EQ(MP_HDR::MP_HDRLogIndex(-0.5f), MP_HDR::MP_HDRLogIndex(0.5f));
    EXPECT_EQ(MP_HDR::MP_HDRLogIndex(0.0f), 0);
    for (float v : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e20f})
        EXPECT_EQ(MP_HDR::MP_HDRLogIndex(v), 0) << v;
    // Beyond an int, still the low 19 bits of the 64-bit product.
    const float big = 5000.25f;
    // 5000.25 x 524287 is about 2.6 x 10^9, which is beyond a 32-bit int.
    EXPECT_EQ(MP_HDR::MP_HDRLogIndex(big), static_cast<int>(static_cast<long long>(big * 524287.0f) & 0x7FFFF));
}

TEST_F(HDRWeightWindowTest, HostileRowsStillGiveWeights)
{
    constexpr int w = 19, h = 11;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {nan, inf, -inf, 1e30f, -1e30f, -3.0f, 0.0f, 0.5f, 1.0f, 7.0f, 1e-30f};
    std::mt19937 rng(5);
    // Each row is drawn from the table: NaN, both infinities, huge values, negatives, zero and
    // tiny values.
    auto any = [&] { return values[rng() % (sizeof(values) / sizeof(values[0]))]; };
    Image src = noiseImage(w, h, 9);
    // Ten random channels are forced to 0 or 65535, so the table ends and the log of black are
    // reached.
    for (int i = 0; i < 10; ++i)
        src[3 * (rng() % (w * h)) + rng() % 3] = static_cast<std::uint16_t>(i % 2 ? 0 : 65535);
    std::vector<const char*> keys(std::begin(kPerPixelKeys), std::end(kPerPixelKeys));
    keys.insert(keys.end(), std::begin(kWindowedKeys), std::end(kWindowedKeys));
    for (int round = 0; round < 12; ++round)
        for (const char* key : keys) {
            MP_Params p = record(round % 3 == 0 ? any() : kernelFor(1 + round % 4), any(), any(), any(), any());
            if (round % 4 == 3) {
                p.lumr = any();
                p.lumg = any();
                p.lumb = any();
                // Every fourth round the luminance weights are also hostile, and the loop step is
                // drawn from -2 to 4.
                p.loopstep = static_cast<int>(rng() % 7) - 2;
            }
            const Image out = run(key, src, w, h, p);
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_GE(out[i], 1) << key << " round " << round << " pixel " << i;
        }
}

TEST_F(HDRWeightWindowTest, OnePixelWideAndTallPicturesReturn)
{
    for (auto size : {std::pair<int, int>{1, 9}, {9, 1}, {1, 1}, {3, 2}})
        for (const char* key : kWindowedKeys)
            for (int K : {1, 4}) {
                const Image src = noiseImage(size.first, size.second, 4);
                MP_Params p = record(kernelFor(K), 0.3f, 0.5f, 0.5f, 1.0f);
                const Image out = run(key, src, size.first, size.second, p);
                for (std::uint16_t v : out)
                    ASSERT_GE(v, 1) << key;
            }
}

TEST_F(HDRWeightWindowTest, ImpossiblePlanesFailWithoutWriting)
{
    HDR_SKIP_UNDER_ASAN();
    // The planes of a 2^30 x 2^30 picture cannot be had: -1, and neither source nor
    // destination (both a few samples here) is touched.
    std::uint16_t src[3] = {1, 2, 3};
    std::uint16_t dst[2] = {7, 7};
    for (const char* key : kWindowedKeys)
        for (int K : {1, 3}) {
            MP_Params p = record(kernelFor(K), 0.3f, 0.5f, 0.5f, 1.0f);
            // A 2^30 x 2^30 picture is given through the CPU executor directly. It must fail with
            // -1 before touching either the three-sample source or the two-sample destination.
            const int r = MP_ExecuteKernelOnCPU(key, 1 << 30, 1 << 30, src, dst, 6, 2, &p, -1, 0.0f, 1.0f);
            EXPECT_EQ(r, -1) << key;
            EXPECT_EQ(dst[0], 7);
            EXPECT_EQ(dst[1], 7);
        }
    MP_ClearBuffer();
}

} // namespace
