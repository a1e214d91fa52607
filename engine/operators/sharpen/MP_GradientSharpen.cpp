// Gradient sharpening: an unsharp mask whose mean is taken along and across the large-scale
// luminance gradient, over a distance that grows with the gradient, then protected against
// noise in flat areas, against large luminance jumps and against colour shifts. It shares the
// camera-shake sharpeners' job block; every output goes to the staging image first, so source
// and destination may be one buffer.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/sharpen/MP_KernelSharpen.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace MP_KernelSharpen;

namespace {

// Scale from a 16-bit channel to 0..1; 65535 times this value is 1 within float rounding.
constexpr float kQ = 1.5259022e-05f;

// Luminance of a colour in 0..1, from the weights held in the parameter record.
inline float lum(const MP_Params* p, const MP_float3& c) { return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b; }

// Row-major plane index; the product is taken in size_t so large pictures cannot overflow int.
inline std::size_t at(int x, int y, int w) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x; }

// Steps 1 to 8 and the clamp for pixel (x, y) of colour c.
MP_float3 sharpenPixel(const MP_JobBlock& j, const MP_Params* p, int x, int y, const MP_float3& c)
{
    // m is the half-width of the gradient window: half of rr and at least 1, so rr = 13 gives 6
    // and rr = 1 gives 1.
    const int w = j.width, h = j.height;
    const int m = MP_max(1, j.rr / 2);
    // Q is the blurred luminance plane the driver made for the gradient; P is the unblurred plane,
    // read by the noise and jump protection.
    const std::uint16_t* Q = j.Q;
    const std::uint16_t* P = j.L;

    // Gradient of the blurred plane over the window cut at the edges; it points to rising
    // luminance.
    const int ya = MP_max(-m, -y), yb = MP_min(m, h - 1 - y);
    // The window is cut to stay inside the picture: at x = 0 with m = 3 the columns run 0..3, so
    // border windows are one-sided.
    const int xa = MP_max(-m, -x), xb = MP_min(m, w - 1 - x);
    // The centre value and the sums are 64-bit, so sums of differences over a large window stay
    // exact.
    const std::int64_t I = Q[at(x, y, w)];
    std::int64_t gx = 0, gy = 0;
    for (int dy = ya; dy <= yb; ++dy) {
        const std::uint16_t* row = Q + at(x, y + dy, w);
        std::int64_t left = 0, right = 0, all = 0;
        for (int dx = xa; dx < 0; ++dx)
            left += I - row[dx];
        for (int dx = 1; dx <= xb; ++dx)
            right += I - row[dx];
        all = left + right + (I - row[0]);
        gx += left - right;
        // Rows above add and rows below subtract, so gy grows toward brighter rows below; the
        // centre row adds nothing to gy.
        if (dy < 0)
            gy += all;
        else if (dy > 0)
            gy -= all;
    }
    // nw counts the window pixels after the cut, turning the sums into means.
    const float nw = static_cast<float>((yb - ya + 1) * (xb - xa + 1));
    // q turns the summed differences into a displacement in pixels that grows with the window size
    // rr and the strength s.
    const float q = (200.0f / 65535.0f) / nw * static_cast<float>(j.rr) * j.s;
    const float Gx = q * static_cast<float>(gx), Gy = q * static_cast<float>(gy);

    // Directional mean along and across the gradient.
    const int n = MP_max(1, MP_TruncToInt(sqrtf(sqrtf(4.0f * Gx * Gx + 4.0f * Gy * Gy)), 1, 1 << 12));
    // Steps of 2G / n take i = 0..n from one end of a segment of length 2|G| centred on the pixel
    // to the other.
    const float sx = 2.0f * Gx / static_cast<float>(n), sy = 2.0f * Gy / static_cast<float>(n);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    int r = 0, g = 0, b = 0;
    // The first sample of each step lies on the line along the gradient, the second on the line
    // turned a quarter turn across it, so 2n + 2 samples feed the mean.
    for (int i = 0; i <= n; ++i) {
        const float fi = static_cast<float>(i);
        MP_SampleRGB16BilinearAddInt(fx - Gx + fi * sx, fy - Gy + fi * sy, w, h, j.source, &r, &g, &b);
        MP_SampleRGB16BilinearAddInt(fx - Gy + fi * sy, fy + Gx - fi * sx, w, h, j.source, &r, &g, &b);
    }
    // norm divides by the 2n + 2 samples and maps the 16-bit sums to 0..1.
    const float norm = 1.0f / 65535.0f / static_cast<float>(2 * n + 2);
    const MP_float3 mean{static_cast<float>(r) * norm, static_cast<float>(g) * norm, static_cast<float>(b) * norm};
    const float S = j.s;
    // Unsharp mask: the pixel is pushed away from the directional mean by S; c = 0.5, mean = 0.4
    // and S = 2 give 0.7.
    const MP_float3 u{c.r - (mean.r - c.r) * S, c.g - (mean.g - c.g) * S, c.b - (mean.b - c.b) * S};

    // Noise protection: the mean luminance deviation over 5 x 5.
    const int P0 = P[at(x, y, w)];
    // The 5 x 5 window is cut at the edges like the gradient window; the centre counts but adds no
    // deviation.
    const int ja = MP_max(-2, -y), jb = MP_min(2, h - 1 - y), ia = MP_max(-2, -x), ib = MP_min(2, w - 1 - x);
    int dev = 0;
    for (int dy = ja; dy <= jb; ++dy) {
        const std::uint16_t* row = P + at(x, y + dy, w);
        for (int dx = ia; dx <= ib; ++dx)
            dev += std::abs(P0 - static_cast<int>(row[dx]));
    }
    const float D = static_cast<float>(dev) / static_cast<float>((jb - ja + 1) * (ib - ia + 1));
    // hp is the share of the sharpened colour kept: z = 0 keeps all of it, z = 1 keeps sqrt(D /
    // 65535), so a mean deviation of 655 keeps about 0.1 and flat areas stay nearly untouched.
    const float hp = (sqrtf(D / 65535.0f) - 1.0f) * j.z + 1.0f;
    const MP_float3 c1{(1.0f - hp) * c.r + hp * u.r, (1.0f - hp) * c.g + hp * u.g, (1.0f - hp) * c.b + hp * u.b};

    // Artefact protection against large luminance jumps.
    const float wl = 1.0f - MP_fabs(lum(p, c1) - static_cast<float>(P0) / 65535.0f);
    // alpha is 1 for a = 0 and wl cubed for a = 1: a jump of 0.2 keeps 0.8^3 = 0.512 of the
    // noise-protected change.
    const float alpha = 1.0f - j.a + wl * wl * wl * j.a;
    const MP_float3 c2{(1.0f - alpha) * c.r + alpha * c1.r, (1.0f - alpha) * c.g + alpha * c1.g,
                       (1.0f - alpha) * c.b + alpha * c1.b};

    // Colour correction: the source chromaticity at the sharpened luminance.
    const float len = sqrtf(c.r * c.r + c.g * c.g + c.b * c.b);
    const MP_float3 e = len > 0.0f ? MP_float3{c.r / len, c.g / len, c.b / len}
                                   : MP_float3{0.57734996f, 0.57734996f, 0.57734996f};
    float l = lum(p, e);
    // A non-positive or not-a-number luminance of e becomes 0.001 so the division below stays
    // finite.
    if (!(l > 0.0f))
        l = 0.001f;
    // e times k has luminance lum(c2) times f, so f = 1 gives the source hue at the sharpened
    // luminance and f = 0 gives c2; each channel is then held to 0..1.
    const float f = j.f, k = lum(p, c2) / l * f;
    return MP_float3{MP_clamp((1.0f - f) * c2.r + k * e.r, 0.0f, 1.0f), MP_clamp((1.0f - f) * c2.g + k * e.g, 0.0f, 1.0f),
                     MP_clamp((1.0f - f) * c2.b + k * e.b, 0.0f, 1.0f)};
}

// Writes the three channels of one pixel through MP_StoreU16.
inline void store(const MP_float3& v, std::uint16_t* d)
{
    d[0] = MP_StoreU16(v.r);
    d[1] = MP_StoreU16(v.g);
    d[2] = MP_StoreU16(v.b);
}

// Rows [y0, y1) of one task. Blended = false stores the sharpened pixel directly; Blended = true
// adds the selection of row 7, the layer blend and the opacity.
template <bool Blended>
void gradientRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    // The plain form never reads the selection.
    const bool geo = Blended && p->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t i = 3 * at(x, y, j.width);
            const std::uint16_t* s = j.source + i;
            // Source channels in 0..1, the form sharpenPixel and the blends take.
            const MP_float3 c{s[0] * kQ, s[1] * kQ, s[2] * kQ};
            if constexpr (!Blended) {
                store(sharpenPixel(j, p, x, y, c), j.dest + i);
            } else {
                const float g = geo ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, j.georow, p) : 1.0f;
                // Outside the selection (weight 0 or not a number) the source is copied to the
                // staging image and the costly sharpening is skipped.
                if (!(g > 0.0f)) {
                    store(c, j.dest + i);
                    continue;
                }
                MP_float3 res = sharpenPixel(j, p, x, y, c);
                // Layer blend and opacity first, then a partial selection weight mixes the result
                // back toward the source.
                res = MP_calcLayerMethodOpacity(c, res, j.mode, j.opacity);
                if (g < 1.0f)
                    res = MP_calcGeometryMethodBlend(c, res, g);
                store(res, j.dest + i);
            }
        }
}

// Non-finite parameter values are replaced by the given default.
inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Progress callback of the row passes; the context pointer is not read.
void reportRows(void*, int endRow, int height) { MP_ReportRowProgress(endRow, height); }

} // namespace

namespace MP_KernelSharpen {

void MP_TaskGradientSharpen(TaskFuncParams tp) { gradientRows<false>(tp); }
void MP_TaskGradientSharpenBlend(TaskFuncParams tp) { gradientRows<true>(tp); }

} // namespace MP_KernelSharpen

// Returns MP_ZEROPOINTER or MP_BADSIZE before any allocation, MP_OUTOFMEMORY when a buffer or the
// blur fails, otherwise MP_SUCCESS, also after an abort.
int MP_calcPixelGradientSharpen(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // P and Q take 2 bytes per pixel; the 6-byte staging image is asked for only when both exist
    // and comes from MP_GetBuffer, so release frees only P and Q.
    auto* P = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    auto* Q = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    auto* stage = P && Q ? reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6)) : nullptr;
    auto release = [&] {
        MP_Free(P);
        MP_Free(Q);
    };
    if (!stage) {
        release();
        return MP_OUTOFMEMORY;
    }
    const float psf = finiteOr(params->previewscalingfactor, 1.0f);
    // g_KSJob is the job block shared with the camera-shake sharpeners; resetting it keeps no
    // field of an earlier run.
    MP_JobBlock& j = g_KSJob;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    // rr = 1 + 24 x radius x preview scale, truncated: a radius of 0.5 at scale 1 gives 13.
    j.rr = 1 + MP_TruncToInt(24.0f * finiteOr(params->p[0][0], 0.0f) * psf, 0, 1 << 16);
    // s = 4 sqrt(strength), with negatives read as 0: strength 0.25 gives 2.
    j.s = 4.0f * sqrtf(std::fmax(0.0f, finiteOr(params->p[1][0], 0.0f)));
    j.a = finiteOr(params->p[3][0], 0.0f);
    j.z = finiteOr(params->p[4][0], 0.0f);
    j.f = finiteOr(params->p[5][0], 0.0f);
    // Row 6 holds the layer type and, in its second column, the opacity in percent with 100 as
    // default.
    j.mode = MP_GetLayerType(params->p[6][0]);
    j.opacity = MP_GetLayerOpacity(finiteOr(params->p[6][1], 100.0f));
    // Selection row 7, the same row the geometry sets are prepared for below.
    j.georow = 7;
    j.source = src;
    // Workers write into the staging image, so src and dst may be one buffer while every pixel
    // still reads unsharpened neighbours.
    j.dest = stage;
    j.L = P;
    j.Q = Q;

    // The selection sets must be ready before any worker asks for a pixel's opacity.
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    MP_MT_CalcLuminancePlane(width, height, src, P, params);
    // Q starts as a copy of the luminance plane and is blurred in place.
    std::memcpy(Q, P, pixels * 2);
    // Smoothing in 0..100 sets the blur size, at least 3: a width of 2000 at smoothing 10 gives
    // 2000 x 0.75 x 0.1 = 150.
    const int smoothing = MP_TruncToInt(100.0f * finiteOr(params->p[2][0], 0.0f), 0, 100);
    const int k = MP_max(3, MP_TruncToInt(static_cast<float>(width) * 0.75f * static_cast<float>(smoothing) / 100.0f,
                                          0, 1 << 30));
    // Without the large-scale luminance the gradient would be the pixel noise: fail instead.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(k, 3, width, height, Q, Q, 2, 2) != 0) {
        release();
        return MP_OUTOFMEMORY;
    }

    const int n = MP_UI_GetThreadCount();
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &j;
    // The blended worker runs only when the layer type, opacity or selection ask for it.
    const bool blended = MP_NeedsLayerBlend(j.mode, j.opacity, params);
    MP_MT_RunRowPasses(blended ? MP_TaskGradientSharpenBlend : MP_TaskGradientSharpen, &tp, height, n, reportRows,
                       nullptr);
    // After an abort the staging image holds rows no pass computed: the destination keeps its picture.
    if (MP_UI_GetAbort() == 0)
        std::memcpy(dst, stage, pixels * 6);
    // L and Q are cleared in the shared block because their planes are freed here.
    release();
    j.L = nullptr;
    j.Q = nullptr;
    return MP_SUCCESS;
}
