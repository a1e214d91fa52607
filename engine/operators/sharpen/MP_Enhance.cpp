// Edge enhancers: luminance detail from an edge-preserving weighted neighbourhood on the
// circular kernel, turned into one gain per pixel. The neighbourhood comes from the luminance
// plane and only the centre from the source, so the workers write the destination directly
// and source and destination may be one buffer.

#include "engine/operators/sharpen/MP_Enhance.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"

#include <cmath>

namespace MP_Enhance {

// The one block every pass of an enhance call reads. runEnhance resets and refills it each time.
MP_JobBlock g_enhanceJob;
// Both difference tables have 2 x 65536 slots centred on 65536. A pointer moved back by the centre
// value can therefore be indexed by the neighbour luminance directly, for differences from -65535
// to 65535.
float MP_EnhanceRangeLUT[131072];
float MP_EnhanceDiffLUT[131072];
// Indexed by 1 - D in 16-bit units; see hueGate.
float MP_EnhanceHueLUT[65536];

} // namespace MP_Enhance

using namespace MP_Enhance;
using MP_DenoiseCircular::kQ;

namespace {

enum class Kind { Enhance, Color, Artwork };

// RT and DT for the differences ±i of the task's entries.
void fillRangeAndDifference(const TaskFuncParams& tp, float e)
{
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    for (int i = first; i < end; ++i) {
        const float x = static_cast<float>(i) * kQ;
        const float rt = 1.0f / (x + 0.001f);
        MP_EnhanceRangeLUT[65536 + i] = rt;
        MP_EnhanceRangeLUT[65536 - i] = rt;
        const float d = i == 0 ? 0.0f : powf(x, e);
        MP_EnhanceDiffLUT[65536 + i] = -d;
        MP_EnhanceDiffLUT[65536 - i] = d;
    }
}

// sum(w x DT(d)) and sum(w) over the walk, d = l1 - centre.
struct DetailSums {
    float wd = 0.0f, w = 0.0f;
};

// Each tap's weight is its spatial weight times the range weight of its luminance difference to
// `centre`, so neighbours close in brightness dominate.
inline DetailSums detailSums(const MP_JobBlock& j, const MP_Params* p, int x, int y, int centre)
{
    DetailSums s;
    const std::uint16_t* plane = j.frame.plane;
    const float* range = MP_EnhanceRangeLUT + 65536 - centre;
    const float* diff = MP_EnhanceDiffLUT + 65536 - centre;
    MP_DenoiseCircular::walk(j.frame, p, x, y, [&](float ws, std::size_t at) {
        const std::uint16_t l1 = plane[at];
        const float w = ws * range[l1];
        s.w += w;
        s.wd += w * diff[l1];
    });
    return s;
}

inline float norm(const MP_float3& c) { return sqrtf(c.r * c.r + c.g * c.g + c.b * c.b); }

// L of Enhance: an empty walk cannot happen (the walk falls back to the centre), and the
// centre's own weight keeps the sum positive.
inline float enhanceDetail(const MP_JobBlock& j, const MP_Params* p, int x, int y, int l0)
{
    const DetailSums s = detailSums(j, p, x, y, l0);
    return s.w > 0.0f ? s.wd / s.w : 0.0f;
}

// k' of Enhance without the masking curve.
inline float enhanceGain(const MP_JobBlock& j, float L, const MP_float3& c)
{
    // micro blends two terms. One scales L by 5 / |c|, which is stronger in dark pixels; the other
    // is a fixed 1.3. For example, amount 1 and L 0.1 give 1.13 with micro 0, and about 2.0 with
    // micro 1 at |c| = 0.5.
    return 1.0f + j.amount * L * (5.0f * j.micro / (norm(c) + 0.001f) + 1.3f * (1.0f - j.micro));
}

// Hue gate of ColorEnhance: t, and q = 1 / (n + 0.001).
inline float hueGate(const MP_JobBlock& j, const MP_float3& c, float* q)
{
    *q = 1.0f / (norm(c) + 0.001f);
    // D is the mean absolute difference between the unit-length colour and the hue vector. The
    // table holds (1 - D)^24, so t is positive only while that value exceeds 0.1, which means D
    // below about 0.09.
    const float D = (MP_fabs(j.hue[0] - *q * c.r) + MP_fabs(j.hue[1] - *q * c.g) + MP_fabs(j.hue[2] - *q * c.b)) *
                    0.333333f;
    const int idx = MP_TruncToInt((1.0f - D) * 65535.0f, 0, 65535);
    return (MP_EnhanceHueLUT[idx] - 0.1f) / 0.9f;
}

inline float colorGain(const MP_JobBlock& j, const MP_Params* p, int x, int y, int l0, float t, float q)
{
    const DetailSums s = detailSums(j, p, x, y, l0);
    // The 0.0001 keeps the division finite without a test.
    const float L = s.wd / (0.0001f + s.w);
    return 1.0f + t * (j.micro * 5.0f * L * q + (1.0f - j.micro) * L);
}

// L of ArtworkEnhance: the difference to the bilateral mean A of the neighbourhood.
inline float artworkDetail(const MP_JobBlock& j, const MP_Params* p, int x, int y, int l0)
{
    const std::uint16_t* plane = j.frame.plane;
    const float* range0 = MP_EnhanceRangeLUT + 65536 - l0;
    float sw = 0.0f, sl = 0.0f;
    MP_DenoiseCircular::walk(j.frame, p, x, y, [&](float ws, std::size_t at) {
        const std::uint16_t l1 = plane[at];
        const float w = ws * range0[l1];
        sw += w;
        sl += w * static_cast<float>(l1);
    });
    // Rounded, not truncated: the float sums of a flat neighbourhood land just below l0, and
    // one step of difference is already a visible detail through the steep power.
    const int A = sw > 0.0f ? MP_TruncToInt(sl / 65535.0f / sw * 65535.0f + 0.5f, 0, 65535) : l0;
    // This second walk centres both the range weights and the differences on A rather than on l0.
    const DetailSums s = detailSums(j, p, x, y, A);
    return s.w > 0.0f ? s.wd / s.w : 0.0f;
}

inline void storeScaled(const MP_float3& c, float k, std::uint16_t* d)
{
    d[0] = MP_StoreU16(c.r * k);
    d[1] = MP_StoreU16(c.g * k);
    d[2] = MP_StoreU16(c.b * k);
}

// Converts the 16-bit channels to 0..1 through kQ.
inline MP_float3 colourOf(const std::uint16_t* s) { return MP_float3{s[0] * kQ, s[1] * kQ, s[2] * kQ}; }

// Plain workers store their result straight away. Blended workers first skip pixels outside the
// selection, then build the changed colour e and pass it, with the selection opacity g, through
// the blend tail.
template <Kind K, bool Blended>
void enhanceRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int w = j.frame.width, h = j.frame.height;
    // Only the blended workers read the selection; the plain workers treat every pixel as fully
    // selected.
    const bool geo = Blended && p->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x;
            const std::uint16_t* s = j.frame.source + 3 * at;
            std::uint16_t* d = j.frame.out + 3 * at;
            float g = 1.0f;
            if (geo) {
                g = MP_calcGeometryMethodOpacity(x, y, w, h, j.georow, p);
                if (!(g > 0.0f)) {
                    MP_DenoiseCircular::storeSource(s, d);
                    continue;
                }
            }
            const int l0 = j.frame.plane[at];
            const MP_float3 c = colourOf(s);
            MP_float3 e = c;
            if constexpr (K == Kind::Enhance) {
                // The curve value at the centre luminance masks the gain, giving 1 + v(k - 1): v =
                // 0 leaves the pixel unchanged and v = 1 applies the full k.
                const float v = MP_DenoiseCircular::curveAt(l0);
                const float k = enhanceGain(j, enhanceDetail(j, p, x, y, l0), c);
                if constexpr (!Blended) {
                    storeScaled(c, 1.0f + v * (k - 1.0f), d);
                    continue;
                }
                e = MP_float3{(1.0f - v) * c.r + v * c.r * k, (1.0f - v) * c.g + v * c.g * k,
                              (1.0f - v) * c.b + v * c.b * k};
            } else if constexpr (K == Kind::Color) {
                float q = 0.0f;
                const float t = hueGate(j, c, &q);
                // Outside the hue gate, the plain worker copies the source. The blended worker
                // keeps e = c, so the blend tail receives the unchanged colour.
                if (t <= 0.0f) {
                    if constexpr (!Blended) {
                        d[0] = s[0];
                        d[1] = s[1];
                        d[2] = s[2];
                        continue;
                    }
                } else {
                    const float k = colorGain(j, p, x, y, l0, t, q);
                    if constexpr (!Blended) {
                        storeScaled(c, k, d);
                        continue;
                    }
                    e = MP_float3{c.r * k, c.g * k, c.b * k};
                }
            } else {
                // The gain is 1 + L, with no masking curve and no hue gate.
                const float k = 1.0f + artworkDetail(j, p, x, y, l0);
                if constexpr (!Blended) {
                    storeScaled(c, k, d);
                    continue;
                }
                e = MP_float3{c.r * k, c.g * k, c.b * k};
            }
            MP_DenoiseCircular::blendedTail(c, e, g, j.frame.blend, j.frame.opacity, d);
        }
}

// The record rows and the four task functions one enhance variant uses.
struct Shape {
    Kind kind;
    int layerRow;
    int geometryRow;
    MP_TaskFunc plane;
    MP_TaskFunc lut;
    MP_TaskFunc plain;
    MP_TaskFunc blended;
};

void reportRows(void*, int endRow, int height) { MP_ReportRowProgress(endRow, height); }

// The row workers read the luminance plane, the radial weights and the tables, so runEnhance
// builds the plane, then the weights, then the tables, and only then runs the rows.
int runEnhance(const Shape& shape, int width, int height, const std::uint16_t* src, std::uint16_t* dst,
               MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* plane = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 2));
    if (!plane)
        return MP_OUTOFMEMORY;

    const MP_DenoiseCircular::MP_KernelSize k = MP_DenoiseCircular::MP_CircularKernelSize(params);
    MP_JobBlock& j = g_enhanceJob;
    // Resetting the block keeps fields such as hue and exponent from carrying over from an earlier
    // call.
    j = MP_JobBlock{};
    MP_DenoiseCircular::MP_JobBlock& f = j.frame;
    f.width = width;
    f.height = height;
    f.radius = k.r;
    f.step = k.step;
    // Reach is the widest half-width the walk reads, held to 0..kHalf.
    f.reach = MP_clampInt(MP_max(k.r, params->lx_max), 0, MP_DenoiseCircular::kHalf);
    // Artwork scales the spatial weights by 1 / r^2; the other two variants use the radial scale
    // of r.
    f.scale = shape.kind == Kind::Artwork ? 1.0f / static_cast<float>(k.r * k.r) : MP_RadialWeightScale(k.r);
    f.blend = MP_GetLayerType(params->p[shape.layerRow][0]);
    f.opacity = MP_GetLayerOpacity(params->p[shape.layerRow][1]);
    f.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    f.source = src;
    f.out = dst;
    f.plane = plane;
    j.georow = shape.geometryRow;
    j.amount = params->p[1][0];
    j.micro = params->p[2][0];
    switch (shape.kind) {
    case Kind::Enhance:
        j.exponent = 0.5f;
        break;
    case Kind::Color: {
        // Amount 0 gives exponent 1 and amount 1 gives 0.5.
        j.exponent = 1.0f - 0.5f * params->p[1][0];
        // Adding 0.001 to each component keeps the vector non-zero before it is normalised.
        MP_Vec3 u{params->p[3][2] + 0.001f, params->p[3][3] + 0.001f, params->p[3][4] + 0.001f};
        MP_normalize(&u);
        j.hue[0] = u.x;
        j.hue[1] = u.y;
        j.hue[2] = u.z;
        break;
    }
    case Kind::Artwork:
        // Amount 1 drives the exponent down to 0.001, so each difference counts as nearly its sign
        // alone.
        j.exponent = 0.5f - 0.5f * params->p[1][0] + 0.001f;
        break;
    }

    MP_MT_PrepareGeometrySets(width, height, shape.geometryRow, params);
    const int n = MP_UI_GetThreadCount();
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &j;
    MP_MT_RunSinglePass(shape.plane, &tp, height, n);
    MP_MT_CalcRadialKernelWeightsScaled(k.r, f.reach, f.scale);
    // Each table part gets its slot range in tp.y0..tp.y1. Enhance's table pass uses at most 16
    // workers.
    MP_MT_RunTableParts(shape.lut, &tp, shape.kind == Kind::Enhance ? MP_min(16, n) : n);
    // When no layer blend is needed, the plain workers write the result directly.
    const MP_TaskFunc worker = MP_NeedsLayerBlend(f.blend, f.opacity, params) ? shape.blended : shape.plain;
    MP_MT_RunRowPasses(worker, &tp, height, n, reportRows, nullptr);
    return MP_SUCCESS;
}

// The plane workers read an MP_RowWorkerJob: hand them one built from the block.
template <void (*Worker)(TaskFuncParams)>
void planeRows(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_RowWorkerJob plane{};
    plane.width = j.frame.width;
    plane.src = j.frame.source;
    plane.grey = const_cast<std::uint16_t*>(j.frame.plane);
    tp.job = &plane;
    Worker(tp);
}

} // namespace

namespace MP_Enhance {

void MP_TaskEnhanceLUT(TaskFuncParams tp)
{
    fillRangeAndDifference(tp, 0.5f);
    MP_TaskSplineLUTRow3(tp);
}

void MP_TaskColorEnhanceLUT(TaskFuncParams tp)
{
    fillRangeAndDifference(tp, static_cast<const MP_JobBlock*>(tp.job)->exponent);
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    for (int i = first; i < end; ++i)
        MP_EnhanceHueLUT[i] = powf(static_cast<float>(i) * kQ, 24.0f);
}

void MP_TaskArtworkEnhanceLUT(TaskFuncParams tp)
{
    fillRangeAndDifference(tp, static_cast<const MP_JobBlock*>(tp.job)->exponent);
}

void MP_TaskEnhance(TaskFuncParams tp) { enhanceRows<Kind::Enhance, false>(tp); }
void MP_TaskEnhanceBlend(TaskFuncParams tp) { enhanceRows<Kind::Enhance, true>(tp); }
void MP_TaskColorEnhance(TaskFuncParams tp) { enhanceRows<Kind::Color, false>(tp); }
void MP_TaskColorEnhanceBlend(TaskFuncParams tp) { enhanceRows<Kind::Color, true>(tp); }
void MP_TaskArtworkEnhance(TaskFuncParams tp) { enhanceRows<Kind::Artwork, false>(tp); }
void MP_TaskArtworkEnhanceBlend(TaskFuncParams tp) { enhanceRows<Kind::Artwork, true>(tp); }

} // namespace MP_Enhance

int MP_calcPixelEnhance(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // Layer settings come from row 4 and the selection from geometry row 5.
    static const Shape shape{Kind::Enhance, 4, 5, planeRows<MP_TaskLuminancePlane>, MP_TaskEnhanceLUT,
                             MP_TaskEnhance, MP_TaskEnhanceBlend};
    return runEnhance(shape, width, height, src, dst, params);
}

int MP_calcPixelColorEnhance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    static const Shape shape{Kind::Color, 4, 5, planeRows<MP_TaskLuminanceGrey16>, MP_TaskColorEnhanceLUT,
                             MP_TaskColorEnhance, MP_TaskColorEnhanceBlend};
    return runEnhance(shape, width, height, src, dst, params);
}

int MP_calcPixelArtworkEnhance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    // Artwork reads its layer settings from row 2 and its selection from geometry row 3.
    static const Shape shape{Kind::Artwork, 2, 3, planeRows<MP_TaskLuminanceGrey16>, MP_TaskArtworkEnhanceLUT,
                             MP_TaskArtworkEnhance, MP_TaskArtworkEnhanceBlend};
    return runEnhance(shape, width, height, src, dst, params);
}
