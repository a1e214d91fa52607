// The compression laws on uniform pictures against their closed forms, and the gradation
// curve at 0 giving back the source on every path.

#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Tables.h"
#include "tests/engine/operators/tonemapping/ToneMapTestSupport.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace tmtest;

namespace {

// ce of a uniform neighbourhood (lumsum = lum0, lumdist = 0, delta = 0), from c0b.
void uniformLaw(const std::string& key, const float c0[3], const float c0b[3], float lum0, int lum0i, float planeLum,
                float p1, float ce[3])
{
    // Strength 0.6 becomes s = 0.604 for meandiff and 0.601 for every other law.
    const float s = key == "MP_calcPixelTMmeandiff" ? p1 * 0.99f + 0.01f : p1 + 0.001f;
    // n is the length of the light-compressed colour vector. The added 0.001 keeps it above zero
    // for black.
    const float n = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
    float f = 1.0f;
    if (key == "MP_calcPixelTMmeandiff") {
        // Meandiff divides the source colour by the fourth root of its channel product, then
        // blends with c0b. It never uses the shared factor f.
        const float a = std::sqrt(std::sqrt(c0[0] * c0[1] * c0[2] + 0.001f));
        for (int c = 0; c < 3; ++c)
            ce[c] = (1.0f - s) * c0b[c] + s * c0[c] / a;
        return;
    }
    if (key == "MP_calcPixelTMintense") {
        // For a black centre, q is 0, which keeps the division by lum0 out.
        const float q = lum0 > 0.0f ? (s * 0.4f + 0.1f) / lum0 * 1.5f : 0.0f;
        for (int c = 0; c < 3; ++c)
            ce[c] = std::pow(c0b[c] * q, 1.5f - lum0);
        return;
    }
    if (key == "MP_calcPixelTMmeanlog") {
        const float e = 0.999f * s;
        // In a uniform picture the neighbourhood luminance is the centre's own, so the denominator
        // uses the centre level lum0i.
        f = std::pow(MP_Log2Table[static_cast<int>(e * 65535.0f)], e) / std::pow(MP_Log2Table[lum0i], e);
    } else if (key == "MP_calcPixelTMmeanlin") {
        f = s / n + (1.0f - s);
    } else if (key == "MP_calcPixelTMmeanexp") {
        const float a = s * 0.999f;
        f = lum0 > 0.0f ? std::pow((a + lum0) * 0.75f / lum0, 1.5f * a) : 1.0f;
    } else if (key == "MP_calcPixelTMfattal") {
        // Fattal works from the plane luminance. In uniformPixel, lum0 may instead come from
        // floating point.
        f = planeLum > 0.0f ? (1.0f - s) + s * (s / planeLum) * std::pow(planeLum / s, 0.05f) : 1.0f - s;
    } else if (key == "MP_calcPixelTMgradlum") {
        const float m = 0.99f * s;
        f = 1.0f - m + 0.75f * m / (lum0 + 0.01f);
    } else if (key == "MP_calcPixelTMconstgradlum") {
        f = (1.0f - s) + 0.75f * s / (lum0 + 0.01f);
    } else if (key == "MP_calcPixelTMsigmoid") {
        f = (1.0f - s) + 0.5f * s * (1.0f / n + 1.0f) * lum0 * (1.0f + std::exp(4.0f - 8.0f * MP_Log2Table[lum0i]));
    } else if (key == "MP_calcPixelTMlummeangrad") {
        f = (1.0f - s) + s / (lum0 + 0.01f);
    }
    // Every law after the early returns scales all three channels by one factor, so the channel
    // ratios of c0b are kept.
    for (int c = 0; c < 3; ++c)
        ce[c] = c0b[c] * f;
}

// The whole chain of a uniform picture with edge protection off and the gradation at 1.
// The attenuation law takes its centre luminance from the pixel in floating point, except in
// its 3x3 worker.
void uniformPixel(const std::string& key, Path path, const std::uint16_t* px, const MP_Params& p, float out[3])
{
    const float c0[3] = {px[0] * Q, px[1] * Q, px[2] * Q};
    const int cr = static_cast<int>(p.lumr * 16384.0f), cg = static_cast<int>(p.lumg * 16384.0f),
              cb = static_cast<int>(p.lumb * 16384.0f);
    // This is the same 14-bit fixed-point plane the engine builds when the pre-filter is off.
    const int plane = std::min((px[0] * cr + px[1] * cg + px[2] * cb) >> 14, 65535);
    float lum0 = plane * Q;
    int lum0i = plane;
    if (key == "MP_calcPixelTMfattal" && path != Path::Small3x3) {
        // Outside the 3x3 worker, fattal's centre luminance comes from the float channels, clamped
        // to 0..1.
        lum0 = std::min(std::max(p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2], 0.0f), 1.0f);
        lum0i = static_cast<int>(lum0 * 65535.0f);
    }
    // Light compression 0.4 gives v = 0.406, so only luminance above 0.594 is compressed. At lum0
    // = 0.8, t = 0.206, and c0b is about half MP_PowTable and half source.
    const float v = p.p[2][0] * 0.99f + 0.01f;
    float c0b[3];
    float t = lum0 - (1.0f - v);
    for (int c = 0; c < 3; ++c)
        c0b[c] = t > 0.0f ? (t / v) * MP_PowTable[static_cast<int>(c0[c] * 65535.0f)] + (1.0f - t / v) * c0[c] : c0[c];
    float ce[3];
    uniformLaw(key, c0, c0b, lum0, lum0i, plane * Q, p.p[1][0], ce);
    const float l = std::min(std::max(ce[0] * p.lumr + ce[1] * p.lumg + ce[2] * p.lumb, 0.0f), 1.0f);
    // d is 1 at black, 0 at mid-grey and -1 at white. The factor 1 - d^6 makes the mix a equal to
    // 0 at both ends, so out is c0b there.
    const float d = (0.5f - lum0) * 2.0f;
    const float a = (1.0f - 0.7f * l) * (1.0f - std::pow(d, 6.0f));
    for (int c = 0; c < 3; ++c)
        out[c] = a * ce[c] + (1.0f - a) * c0b[c];
}

class ToneMapLaws : public ToneMapTest {};

TEST_F(ToneMapLaws, UniformPicturesMatchTheClosedForms)
{
    struct Colour {
        std::uint16_t r, g, b;
    };
    const Colour colours[] = {{30000, 20000, 12000}, {6000, 5000, 4000}, {60000, 52000, 47000}};
    const Path paths[] = {Path::Plain, Path::Small3x3, Path::Blended};
    for (const char* key : allKeys())
        for (const Colour& col : colours)
            for (Path path : paths) {
                MP_Params p = record(path);
                const Image src = flatImage(W, H, col.r, col.g, col.b);
                const Image out = run(key, src, p);
                float expect[3];
                uniformPixel(key, path, src.data(), p, expect);
                for (std::size_t i = 0; i < out.size(); i += 3)
                    for (int c = 0; c < 3; ++c) {
                        float e = expect[c];
                        // Opacity 99 mixes one per cent of the source back in before clamping and
                        // scaling.
                        if (path == Path::Blended)  // opacity 99 %
                            e = 0.01f * (src[c] * Q) + 0.99f * e;
                        e = std::min(std::max(e, 0.0f), 1.0f) * 65535.0f;
                        ASSERT_NEAR(out[i + c], e, 2.0f) << key << " " << pathName(path) << " colour " << col.r
                                                          << " pixel " << i / 3 << " channel " << c;
                    }
            }
}

TEST_F(ToneMapLaws, BlackAndWhiteLuminanceKeepTheLightCompressedColour)
{
    // With luminance from red only, (0, g, b) has luminance 0 and (65535, g, b) luminance 1:
    // the dark compression is 0 there and the result is the light-compressed colour.
    for (const char* key : allKeys())
        for (std::uint16_t red : {std::uint16_t{0}, std::uint16_t{65535}})
            for (Path path : {Path::Plain, Path::Small3x3}) {
                MP_Params p = record(path);
                // With luminance from red only, red 0 gives a plane value of 0 and red 65535 gives
                // 65535 * 16384 >> 14 = 65535.
                p.lumr = 1.0f;
                p.lumg = 0.0f;
                p.lumb = 0.0f;
                const Image src = flatImage(W, H, red, 30000, 50000);
                const Image out = run(key, src, p);
                for (int c = 0; c < 3; ++c) {
                    const float c0 = src[c] * Q;
                    // At luminance 0, t is negative, so c0b is the source. At luminance 1, t
                    // equals v, so c0b is the full MP_PowTable entry.
                    const float c0b = red == 0 ? c0 : MP_PowTable[static_cast<int>(c0 * 65535.0f)];
                    ASSERT_NEAR(out[c], c0b * 65535.0f, 1.0f) << key << " red " << red << " " << pathName(path);
                    // The first and last pixels must agree, because a flat picture has to stay
                    // flat.
                    ASSERT_EQ(out[c], out[out.size() - 3 + c]) << key;
                }
            }
}

TEST_F(ToneMapLaws, GradationAtZeroGivesTheSourceBack)
{
    const Image src = gradientNoise(W, H, 11);
    for (const char* key : allKeys())
        for (Path path : {Path::Plain, Path::Small3x3, Path::Blended}) {
            MP_Params p = record(path);
            // Every point of the gradation curve is at 0.
            setGradation(p, 0.0f);
            const Image out = run(key, src, p);
            for (std::size_t i = 0; i < src.size(); ++i) {
                ASSERT_LE(std::abs(out[i] - src[i]), 1) << key << " " << pathName(path) << " sample " << i;
                // The plain path must equal the float round trip exactly. The 3x3 path must keep
                // the source bytes. The blended path may differ by one level.
                if (path == Path::Plain) {
                    ASSERT_EQ(out[i], roundTrip(src[i])) << key << " sample " << i;
                }
                if (path == Path::Small3x3) {
                    ASSERT_EQ(out[i], src[i]) << key << " sample " << i;
                }
            }
        }
}

TEST_F(ToneMapLaws, PlainPathConversionLowers512Of65536Values)
{
    // There is one pixel for each 16-bit grey value, arranged as 256 x 256.
    Image src(3 * 65536);
    for (int i = 0; i < 65536; ++i)
        src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = static_cast<std::uint16_t>(i);
    for (const char* key : {"MP_calcPixelTMmeandiff", "MP_calcPixelTMfattal", "MP_calcPixelTMsigmoid"}) {
        MP_Params p = record(Path::Plain, 256, 256);
        p.p[0][0] = 0.01f;
        setGradation(p, 0.0f);
        const Image out = run(key, src, p, 256, 256);
        int lower = 0;
        for (int i = 0; i < 65536; ++i) {
            // Each value either stays as it is or drops by exactly one, and exactly 512 of the
            // 65536 values drop.
            ASSERT_TRUE(out[3 * i] == i || out[3 * i] == i - 1) << key << " " << i;
            lower += out[3 * i] != i;
        }
        EXPECT_EQ(lower, 512) << key;
    }
}

} // namespace
