// The exposure pre-pass: one sweep of edge-preserving 3 x 3 luminance smoothing, the shadow
// curve, white gains and two colour matrices. Writes a staging image first, so in place is safe.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/sharpen/MP_RawDevelop.h"

#include <cmath>
#include <cstring>

using MP_RawDevelop::MP_PrePassJob;

namespace {

// The one job block every row worker of a call reads. MP_calcPixelCombinedPrePass refills it on
// each call before the passes start.
MP_PrePassJob g_prePass;

// Integer window weight: 16383ths, shifted by 14.
int windowWeight(float lum) { return MP_TruncToInt(lum * 16383.0f, 0, 16383); }

} // namespace

// Reads source rows y - 1..y + 1 and writes only the staging image, so no task ever reads a pixel
// another task has already changed.
void MP_TaskCombinedPrePass(TaskFuncParams tp)
{
    const MP_PrePassJob& j = *static_cast<const MP_PrePassJob*>(tp.job);
    const MP_Params& p = *j.params;
    const std::int64_t w = j.width, h = j.height;
    const float lumr = p.lumr, lumg = p.lumg, lumb = p.lumb;
    // Integer weights make the neighbourhood luminance (q x w) >> 14. For example, lumr 0.3 gives
    // 4914.
    const int wr = windowWeight(lumr), wg = windowWeight(lumg), wb = windowWeight(lumb);
    const float s = j.s, P = j.P;
    // A negative s turns the smoothing off. g is its strength, s^0.25, so s = 0.0625 gives g =
    // 0.5.
    const bool smooth = s >= 0.0f;
    const float s4 = s * s * s * s;
    const float g = smooth ? std::pow(s, 0.25f) : 0.0f;
    // With s = 1, edge is 1; with s = 0 it is 11. A weaker s therefore lets a smaller luminance
    // spread count as a full edge.
    const float edge = 1.0f + 10.0f * (1.0f - s4);
    // k is the mean white plus one, and each channel gets k - white[i]. For example, white (0.2,
    // 0.1, 0) gives k = 1.1 and gains 0.9, 1.0, 1.1, so the channel with more white is raised
    // least.
    const float k = (j.white[0] + j.white[1] + j.white[2]) * 0.33333f + 1.0f;
    const float gain[3] = {k - j.white[0], k - j.white[1], k - j.white[2]};
    const float* m1 = p.p[3];
    const float* m2 = p.p[4];
    for (std::int64_t y = tp.y0; y < tp.y1; ++y) {
        // The rows above and below are clamped at the image's top and bottom, and the column case
        // is handled separately below.
        const std::int64_t ya = y > 0 ? y - 1 : 0, yb = y + 1 < h ? y + 1 : h - 1;
        const std::uint16_t* row = j.src + 3 * y * w;
        std::uint16_t* out = j.staging + 3 * y * w;
        for (std::int64_t x = 0; x < w; ++x) {
            float c[3] = {static_cast<float>(row[3 * x]), static_cast<float>(row[3 * x + 1]),
                          static_cast<float>(row[3 * x + 2])};
            if (smooth) {
                const float lc = std::trunc((c[0] * lumr + c[1] * lumg + c[2] * lumb) / 65535.0f * 65535.0f);
                int lmin = 0x7fffffff, lmax = -0x7fffffff;
                std::int64_t sum = 0;
                int count = 0;
                std::int64_t cols[3];
                int ncols = 0;
                // In panorama mode the columns wrap around the image. Otherwise, columns outside
                // the image are dropped, so a border pixel averages 6 samples and a corner pixel
                // averages 4.
                for (std::int64_t dx = -1; dx <= 1; ++dx) {
                    std::int64_t xx = x + dx;
                    if (j.panorama)
                        xx = ((xx % w) + w) % w;
                    else if (xx < 0 || xx >= w)
                        continue;
                    cols[ncols++] = xx;
                }
                for (std::int64_t yy = ya; yy <= yb; ++yy) {
                    const std::uint16_t* r = j.src + 3 * yy * w;
                    for (int i = 0; i < ncols; ++i) {
                        const std::uint16_t* q = r + 3 * cols[i];
                        const int l = (q[0] * wr + q[1] * wg + q[2] * wb) >> 14;
                        lmin = l < lmin ? l : lmin;
                        lmax = l > lmax ? l : lmax;
                        sum += l;
                        ++count;
                    }
                }
                // A flat neighbourhood (lmax == lmin) leaves the colour untouched. F is the edge
                // strength, capped at 1. M is the ratio of the neighbourhood mean to the centre
                // luminance, where 0.001 keeps a black centre from dividing by zero. Where F
                // reaches 1, mix is 1 and the pixel stays as it is; in flatter places, mix moves
                // towards M.
                if (lmax > lmin) {
                    float F = edge * static_cast<float>(lmax - lmin) / 65535.0f;
                    F = F < 1.0f ? F : 1.0f;
                    const float M = (static_cast<float>(sum) / static_cast<float>(count) / 65535.0f) / (lc / 65535.0f + 0.001f);
                    const float mix = F + (1.0f - F) * M;
                    for (float& v : c)
                        v = (1.0f - g) * v + g * v * mix;
                }
            }
            // A darkening curve: E x q is added in 0..1 units, at most half a 16-bit step.
            const float E = (c[0] * lumr + c[1] * lumg + c[2] * lumb) / 65535.0f;
            // The curve acts only below mid-grey. t runs from 1 at E = 0 to 0 at E = 0.5. For
            // example, E = 0.25 gives t = 0.5 and q = 0.25.
            if (E < 0.5f) {
                const float t = 2.0f * (0.5f - E), q = t * t;
                for (float& v : c)
                    v = (1.0f - P) * v + P * ((1.0f - q) * v + E * q);
            }
            for (int i = 0; i < 3; ++i)
                c[i] *= gain[i];
            // The first matrix comes from record row 3 and the second from row 4, applied in that
            // order. The result is clamped to 16 bits.
            const float X1 = m1[0] * c[0] + m1[1] * c[1] + m1[2] * c[2];
            const float X2 = m1[3] * c[0] + m1[4] * c[1] + m1[5] * c[2];
            const float X3 = m1[6] * c[0] + m1[7] * c[1] + m1[8] * c[2];
            out[3 * x] = MP_ClampU16(m2[0] * X1 + m2[1] * X2 + m2[2] * X3);
            out[3 * x + 1] = MP_ClampU16(m2[3] * X1 + m2[4] * X2 + m2[5] * X3);
            out[3 * x + 2] = MP_ClampU16(m2[6] * X1 + m2[7] * X2 + m2[8] * X3);
        }
    }
}

int MP_calcPixelCombinedPrePass(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The workers write RGB16 whatever the caller passes as pixel size.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6;
    // Staging holds the whole RGB16 result, so the source stays unchanged until every row is done.
    auto* staging = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!staging)
        return MP_OUTOFMEMORY;
    MP_PrePassJob& j = g_prePass;
    j.width = width;
    j.height = height;
    // The task itself always reads a fixed 3 x 3 window.
    j.radius = 1;
    j.panorama = MP_UI_GetPanoramaMode() != 0;
    // Row 0 gives the smoothing strength s, row 1 the curve weight P, and row 2 the three white
    // values.
    j.s = params->p[0][0];
    j.P = params->p[1][0];
    for (int i = 0; i < 3; ++i)
        j.white[i] = params->p[2][i];
    j.src = src;
    j.staging = staging;
    j.params = params;
    TaskFuncParams tp{};
    tp.x1 = width;
    tp.params = params;
    tp.job = &j;
    MP_MT_RunRowPasses(MP_TaskCombinedPrePass, &tp, height, MP_WorkerCount(), nullptr, nullptr);
    // Copying only after all rows are finished is what lets dst be the same buffer as src.
    std::memcpy(dst, staging, bytes);
    return MP_SUCCESS;
}
