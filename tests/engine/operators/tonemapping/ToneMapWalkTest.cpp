// The kernel walk on a picture whose neighbourhoods differ, against a walk written out from its
// definition: loop-step grid from -r, rows and columns clipped to the picture (or, in panorama
// mode, rows from the first picture row and columns wrapped), range times spatial weight.

#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"
#include "tests/engine/operators/tonemapping/ToneMapTestSupport.h"

#include <algorithm>
#include <cmath>

using namespace tmtest;

namespace {

// referencePixel indexes its plane with these sizes, so the test picture must be built at 40 x 30.
constexpr int w = 40, h = 30;

struct Walk {
    double W = 0, L = 0, D = 0, G = 0;
};

// The signed-difference law of the gradient family, whole chain, for pixel (x, y).
void referencePixel(const Image& src, const std::vector<int>& plane, const MP_Params& p, int r, int step, bool panorama,
                    int x, int y, float out[3])
{
    const int lum0i = plane[y * w + x];
    // scale maps a squared offset to an MP_ExpTable index. With r = 12, offset (12, 0) gives 144 /
    // 144 = index 1.
    const float scale = 1.0f / static_cast<float>(r * r);
    float Wf = 0, L = 0, D = 0, G = 0;
    int ky = -r;
    // At the top border without panorama, ky climbs in steps from -r, so the grid keeps its
    // origin. For example, y = 3, r = 12 and step 2 start at ky = -2. In panorama mode, the walk
    // starts at the first picture row with ky = -3, so the rows are 0, 2, 4 and so on.
    if (y - r < 0) {
        if (panorama)
            ky = -y;
        else
            while (y + ky < 0)
                ky += step;
    }
    // At the bottom, rows are clipped in both modes. Only columns wrap.
    for (; ky <= std::min(r, h - 1 - y); ky += step) {
        // lx gives the half width of kernel row ky, with row 0 stored at index 500.
        const int hw = p.lx[500 + ky];
        for (int kx = -hw; kx <= hw; kx += step) {
            int col = x + kx;
            if (panorama)
                col = ((col % w) + w) % w;
            else if (col < 0 || col > w - 1)
                continue;
            const int lum1i = plane[(y + ky) * w + col];
            const int d = lum0i - lum1i;
            const float spatial = MP_ExpTable[std::min(static_cast<int>(static_cast<float>(kx * kx + ky * ky) * scale), 65535)];
            // The range weight matches TMRangeWeightLUT. It is multiplied by the spatial weight of
            // the offset.
            const float wt = 1.0f / (std::abs(d) * (1.0f / 65535.0f) + 0.001f) * spatial;
            Wf += wt;
            L += lum1i * wt;
            D += std::abs(d) * wt;
            G += d * wt;
        }
    }
    // The sums are normalised by the total weight and brought to 0..1.
    const float q = (1.0f / Wf) * (1.0f / 65535.0f);
    const float lumsum = L * q, delta = G * q;
    const float lum0 = lum0i * Q, s = p.p[1][0] + 0.001f, v = p.p[2][0] * 0.99f + 0.01f;
    float c0[3], c0b[3], ce[3];
    for (int c = 0; c < 3; ++c) {
        c0[c] = src[3 * (y * w + x) + c] * Q;
        const float t = lum0 - (1.0f - v);
        c0b[c] = t > 0.0f ? (t / v) * MP_PowTable[static_cast<int>(c0[c] * 65535.0f)] + (1.0f - t / v) * c0[c] : c0[c];
    }
    const float P = TMGradPowerLUT[std::min(static_cast<int>(std::fabs(delta) * 65535.0f), 65535)];
    const float inv = 1.0f / (lumsum + 0.01f);
    // The sign of the mean signed difference decides whether the gradient power is added or
    // subtracted.
    const float f = (1.0f - s) + s * (delta >= 0.0f ? inv + P : inv - P);
    for (int c = 0; c < 3; ++c)
        ce[c] = c0b[c] * f;
    const float l = std::min(std::max(ce[0] * p.lumr + ce[1] * p.lumg + ce[2] * p.lumb, 0.0f), 1.0f);
    const float dd = (0.5f - lum0) * 2.0f;
    const float a = (1.0f - 0.7f * l) * (1.0f - std::pow(dd, 6.0f));
    for (int c = 0; c < 3; ++c)
        out[c] = a * ce[c] + (1.0f - a) * c0b[c];
}

class ToneMapWalk : public ToneMapTest {};

TEST_F(ToneMapWalk, SumsFollowTheGridAtEveryBorder)
{
    const Image src = gradientNoise(w, h, 21);
    for (float slider : {0.05f, 0.1f})
        for (int panorama : {0, 1}) {
            MP_UI_SetPanoramaMode(panorama);
            MP_Params p = record(Path::Plain, w, h);
            p.p[0][0] = slider;
            const Image out = run("MP_calcPixelTMlummeangrad", src, p, w, h);
            const int R = static_cast<int>(slider * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
            const int step = MP_calcLoopstep(p.loopstep, R, &p);
            // The radius is derived the same way as in RadiusIsReducedToTheLoopStepGrid. The two
            // asserts make sure the grid actually skips rows.
            const int r = std::max(R - R % step, 1);
            ASSERT_GT(step, 1) << "the grid should leave rows out";
            ASSERT_GT(r, step) << "the walk should take several grid rows";
            std::vector<int> plane(w * h);
            const int cr = static_cast<int>(p.lumr * 16384.0f), cg = static_cast<int>(p.lumg * 16384.0f),
                      cb = static_cast<int>(p.lumb * 16384.0f);
            // The plane uses the engine's 14-bit fixed-point luminance, saturated at 65535.
            for (int i = 0; i < w * h; ++i)
                plane[i] = std::min((src[3 * i] * cr + src[3 * i + 1] * cg + src[3 * i + 2] * cb) >> 14, 65535);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    float e[3];
                    referencePixel(src, plane, p, r, step, panorama != 0, x, y, e);
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR(out[3 * (y * w + x) + c], std::min(std::max(e[c], 0.0f), 1.0f) * 65535.0f, 1.5f)
                            << "slider " << slider << " panorama " << panorama << " at " << x << "," << y;
                }
        }
}

} // namespace
