// Brightness, contrast and gamma under a luminance mask; highlight recovery in 14-bit fixed point
// under a blurred luminance mask; and the iterated highlight protection.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/colour/MP_BrightnessContrast.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"
#include "engine/operators/colour/MP_SaturationGrey.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

using namespace colourdrv;

namespace {

// Highlight recovery: the passes over each pixel, and the groups of lanes side by side in its
// wide loops.
constexpr int kRecoverPasses = 4;
constexpr int kRecoverGroups = 4;

} // namespace

// The wide forms of brightness, contrast and gamma and of the recovery, at both widths.
MP_TARGET_AVX2_BEGIN
namespace {
namespace tools8 {
using namespace lanes8;
using namespace colourdrv::w8;
#include "engine/operators/colour/MP_BasicToolsLanes.inc"
#include "engine/operators/colour/MP_RecoverLanes.inc"
} // namespace tools8
} // namespace
MP_TARGET_END

MP_TARGET_AVX512_BEGIN
namespace {
namespace tools16 {
using namespace lanes16;
using namespace colourdrv::w16;
#include "engine/operators/colour/MP_BasicToolsLanes.inc"
#include "engine/operators/colour/MP_RecoverLanes.inc"
} // namespace tools16
} // namespace
MP_TARGET_AVX512_END

// Brightness, contrast and gamma ---------------------------------------------------------------------

namespace {

// Job constants: k[0] brightness Br, k[1] contrast Ct, k[2..4] luminance weights. The gamma curve
// is in MP_WorkTable, the mask in MP_SplineTable.
void basicPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float A = MP_SplineTable[index16((c[0] * j.k[2] + c[1] * j.k[3] + c[2] * j.k[4]) * 65535.0f)];
    for (int i = 0; i < 3; ++i) {
        const float t = MP_clamp01(A * ((A * j.k[0] + c[i] - 0.5f) * j.k[1] + 0.5f) + (1.0f - A) * c[i]);
        out[i] = A * MP_WorkTable[index16(t * 65535.0f)] + (1.0f - A) * c[i];
    }
}

} // namespace

int MP_calcPixelBasicTools(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    const float g = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    MP_PowLUTJob pow{g >= 1.0f ? g * g : g};
    TaskFuncParams table{};
    table.params = params;
    table.job = &pow;
    MP_MT_RunTableParts(MP_TaskPowLUT, &table, MP_UI_GetThreadCount());
    MP_MT_RunTableParts(MP_TaskSplineLUTRow3, &table, MP_UI_GetThreadCount());

    const bool full = MP_ColourFillJob(width, height, src, dst, params, 4, 5);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = (params->p[0][0] - 0.5f) * 2.0f;
    j.k[1] = params->p[1][0] * 2.0f;
    j.k[2] = params->lumr;
    j.k[3] = params->lumg;
    j.k[4] = params->lumb;
    MP_ColourRunPasses(full ? taskUnitFullWide<basicPixel, tools8::basicPixels, 2, tools16::basicPixels>
                                 : taskUnitFastWide<basicPixel, tools8::basicPixels, 2, tools16::basicPixels>, 8);
    return MP_SUCCESS;
}

// Highlight recovery ---------------------------------------------------------------------------------

namespace {

// Job constants: k[0] mask exponent; ik[0] strength S (0..16384), ik[1..3] 14-bit luminance
// weights. During the recovery passes job.intermediate is the blurred grey plane.

void taskRecoverTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float e = j.k[0];
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = static_cast<float>(i) * MP_COLOUR_SCALE;
        MP_SharedChannelTables[0][i] = MP_ClampU16(MP_pow(x, e) * 65535.0f);
        MP_SharedIntTable[i] = MP_ClampU16(x * x * 65535.0f);
        MP_SharedChannelTables[1][i] = static_cast<int>(MP_SqrtTable[i] * 16384.0f);
    }
}

// One recovery pass over a pixel: c holds its channels, the result replaces them; d is the
// mask value times the strength.
inline void recoverPixel(int* c, int d)
{
    const int v = MP_SharedChannelTables[1][(c[0] + 2 * c[1] + c[2]) >> 2];
    const int w = 16384 - v;
    int b[3];
    for (int k = 0; k < 3; ++k) {
        const int x = (MP_SharedIntTable[c[k]] * d + (16384 - d) * c[k]) >> 14;
        b[k] = (x * v + w * c[k]) >> 14;
    }
    const float u = MP_fmax(0.001f, static_cast<float>(c[0] + c[1] + c[2]) * 0.3333f);
    const int lo = MP_min(MP_min(b[0], b[1]), b[2]);
    const int hi = MP_max(MP_max(b[0], b[1]), b[2]);
    const float H = MP_sqrt(static_cast<float>(hi - lo) / static_cast<float>(MP_max(1, hi)));
    const float I = static_cast<float>(b[0] + b[1] + b[2]) * 0.3333f;
    int o[3];
    for (int k = 0; k < 3; ++k)
        o[k] = MP_ClampU16(MP_fmin(65535.0f, b[k] * H + c[k] / u * (1.0f - H) * I));
    c[0] = o[0];
    c[1] = o[1];
    c[2] = o[2];
}

// All passes over the pixel at s (each pass takes the one before's stored result; the mask
// value is the same for all), into o.
inline void recoverPixelPasses(const MP_ColourJob& j, const std::uint16_t* s, std::uint16_t* o)
{
    const std::uint16_t* plane = static_cast<const std::uint16_t*>(j.intermediate);
    const int d = (plane[(s - j.src) / 3] * j.ik[0]) >> 16;
    int c[3] = {s[0], s[1], s[2]};
    for (int pass = 0; pass < kRecoverPasses; ++pass)
        recoverPixel(c, d);
    o[0] = static_cast<std::uint16_t>(c[0]);
    o[1] = static_cast<std::uint16_t>(c[1]);
    o[2] = static_cast<std::uint16_t>(c[2]);
}

void taskRecoverFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    if (MP_CpuUseAVX512())
        i = tools16::recoverFastSteps(j, i, end);
    if (MP_CpuUseAVX2())
        i = tools8::recoverFastSteps(j, i, end);
    for (; i < end; i += 3)
        recoverPixelPasses(j, j.src + i, j.dst + i);
}

// The passes' stored result laid over the source.
void taskRecoverFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const bool wide = MP_CpuUseAVX2(), widest = MP_CpuUseAVX512();
    fullRowsInArea(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        int m = widest ? tools16::recoverFullSteps(j, s, r, n) : 0;
        if (wide)
            m += tools8::recoverFullSteps(j, s + 3 * m, r + 3 * m, n - m);
        s += 3 * m;
        r += 3 * m;
        for (int i = m; i < n; ++i, s += 3, r += 3) {
            std::uint16_t o[3];
            recoverPixelPasses(j, s, o);
            r[0] = static_cast<float>(o[0]) * MP_COLOUR_SCALE;
            r[1] = static_cast<float>(o[1]) * MP_COLOUR_SCALE;
            r[2] = static_cast<float>(o[2]) * MP_COLOUR_SCALE;
        }
    });
}

void taskRecoverGrey(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::uint16_t* plane = static_cast<std::uint16_t*>(j.intermediate);
    std::size_t i = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    if (MP_CpuUseAVX512())
        i = tools16::recoverGreySteps(j, plane, i, end);
    if (MP_CpuUseAVX2())
        i = tools8::recoverGreySteps(j, plane, i, end);
    const std::uint16_t* s = j.src + 3 * i;
    for (; i < end; ++i, s += 3) {
        const int k = static_cast<int>(MP_min((s[0] * static_cast<unsigned>(j.ik[1]) + s[1] * static_cast<unsigned>(j.ik[2]) + s[2] * static_cast<unsigned>(j.ik[3])) >> 14, 65535u));
        plane[i] = static_cast<std::uint16_t>(MP_SharedChannelTables[0][k]);
    }
}

bool overlaps(const void* a, std::size_t aBytes, const void* b, std::size_t bBytes)
{
    const auto x = reinterpret_cast<std::uintptr_t>(a);
    const auto y = reinterpret_cast<std::uintptr_t>(b);
    return x < y + bBytes && y < x + aBytes;
}

} // namespace

int MP_HighlightRecoverRadius(int width, int height, float smoothing)
{
    const float side = static_cast<float>(MP_max(width, height));
    return MP_TruncToInt(side * (smoothing * smoothing * 0.15f + 0.001f) * 0.5f, 0, 1 << 28) * 2;
}

int MP_calcPixelHighlightRecover(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    // The mask plane and the blur's scratch plane, in the engine's warm buffer; a picture that
    // lies in that buffer itself gets planes of their own.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::uint16_t* plane = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 4));
    std::unique_ptr<void, void (*)(void*)> own(nullptr, MP_Free);
    if (plane && (overlaps(plane, pixels * 4, src, pixels * 6) || overlaps(plane, pixels * 4, dst, pixels * 6))) {
        own.reset(MP_Alloc(pixels * 4));
        plane = static_cast<std::uint16_t*>(own.get());
    }
    if (!plane)
        return MP_OUTOFMEMORY;
    std::uint16_t* scratch = plane + pixels;

    const bool full = beginColourJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = 1.0f + params->p[2][0];
    j.ik[0] = MP_TruncToInt(params->p[0][0] * 16384.0f, 0, 16384);
    j.ik[1] = weight14(params->lumr);
    j.ik[2] = weight14(params->lumg);
    j.ik[3] = weight14(params->lumb);
    MP_ColourRunTableStage(taskRecoverTables, MP_ColourSmallTableParts());

    j.intermediate = plane;
    MP_ColourRunSinglePass(taskRecoverGrey, 0);
    const int r = MP_HighlightRecoverRadius(width, height, params->p[1][0]);
    int blurred;
    if (MP_UI_GetPanoramaMode()) {
        MP_Params blur{};
        blur.p[0][0] = static_cast<float>(r);
        blur.p[1][0] = 2.0f;
        blurred = MP_BlurUnsignedShortBuffer(width, height, plane, plane, 2, 2, &blur);
    } else if (r >= 2) {
        // r is even: the equal split of the scratch member gives the same two radii r / 2.
        blurred = MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(r, 2, width, height, plane, plane, 2, 2, scratch);
    } else {
        blurred = MP_MT_BlurUnsignedShortBufferKernelSize(r, 2, width, height, plane, plane, 2, 2);
    }
    if (blurred != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The passes run one after the other on each pixel: every pass reads only its own pixel.
    MP_ColourRunPasses(full ? taskRecoverFull : taskRecoverFast, 8);
    return MP_SUCCESS;
}

// Highlight protection -------------------------------------------------------------------------------

namespace {

// Job constants: k[0] curve exponent P, k[1] its factor (for the colour-intensity table),
// k[2] strength s, k[3..5] luminance weights; ik[0] the number of rounds.
void protectPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float L = c[0] * j.k[3] + c[1] * j.k[4] + c[2] * j.k[5];
    // Weights that sum just below 1 leave white with L < 1 and K = 0: it stays as it is too.
    const float K = (1.0f - c[0]) + (1.0f - c[1]) + (1.0f - c[2]);
    if (!(L > 0.0f) || L >= 1.0f || !(K > 0.0f)) {
        out[0] = c[0];
        out[1] = c[1];
        out[2] = c[2];
        return;
    }
    float F[3];
    for (int i = 0; i < 3; ++i)
        F[i] = MP_SharedFloatTable[index16(c[i] * 65535.0f)];
    const float sumF = F[0] + F[1] + F[2];
    const float q = sumF > 0.0f ? (c[0] + c[1] + c[2]) / sumF : 1.0f;
    const float a = ((1.0f - c[0]) * c[0] + (1.0f - c[1]) * c[1] + (1.0f - c[2]) * c[2]) / K;
    const float L3 = L * L * L;
    const float I = j.k[2] * L3;
    const float h = a * I / L + (1.0f - I);
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - L3) * h * c[i] + L3 * MP_fmin(1.0f, F[i] * q);
}

// protectPixel over eight pixels, lane by lane the same operations; lanes that the scalar code
// leaves as they are take their colour back at the end.
MP_AVX2 inline void protectPixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    using namespace rgblanes;
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256* c = p.c;
    const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], _mm256_set1_ps(j.k[3])), _mm256_mul_ps(c[1], _mm256_set1_ps(j.k[4]))),
                                   _mm256_mul_ps(c[2], _mm256_set1_ps(j.k[5])));
    const __m256 r0 = _mm256_sub_ps(one, c[0]), r1 = _mm256_sub_ps(one, c[1]), r2 = _mm256_sub_ps(one, c[2]);
    const __m256 K = _mm256_add_ps(_mm256_add_ps(r0, r1), r2);
    const __m256 active = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(L, zero, _CMP_GT_OQ), _mm256_cmp_ps(L, one, _CMP_LT_OQ)),
                                        _mm256_cmp_ps(K, zero, _CMP_GT_OQ));
    const __m256 full = _mm256_set1_ps(65535.0f);
    __m256 F[3];
    for (int i = 0; i < 3; ++i)
        F[i] = gather8(MP_SharedFloatTable, index16x8(_mm256_mul_ps(c[i], full)));
    const __m256 sumF = _mm256_add_ps(_mm256_add_ps(F[0], F[1]), F[2]);
    const __m256 sumC = _mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]);
    const __m256 q = select8(_mm256_cmp_ps(sumF, zero, _CMP_GT_OQ), _mm256_div_ps(sumC, sumF), one);
    const __m256 a = _mm256_div_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r0, c[0]), _mm256_mul_ps(r1, c[1])), _mm256_mul_ps(r2, c[2])), K);
    const __m256 L3 = _mm256_mul_ps(_mm256_mul_ps(L, L), L);
    const __m256 I = _mm256_mul_ps(_mm256_set1_ps(j.k[2]), L3);
    const __m256 h = _mm256_add_ps(_mm256_div_ps(_mm256_mul_ps(a, I), L), _mm256_sub_ps(one, I));
    const __m256 kept = _mm256_mul_ps(_mm256_sub_ps(one, L3), h);
    for (int i = 0; i < 3; ++i) {
        const __m256 v = _mm256_add_ps(_mm256_mul_ps(kept, c[i]), _mm256_mul_ps(L3, w8::fminLanes(one, _mm256_mul_ps(F[i], q))));
        out[i] = select8(active, v, c[i]);
    }
}

constexpr int kProtectGroups = 4;

// Between two buffers every round reads the unchanged source: one round gives the result of
// all. In place the rounds compound; each row or span goes through all of them while it is in
// cache.
void taskProtectFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const int rounds = j.src == j.dst ? j.ik[0] : 1;
    TaskFuncParams row = tp;
    for (int y = tp.y0; y < tp.y1; ++y) {
        row.y0 = y;
        row.y1 = y + 1;
        for (int k = 0; k < rounds; ++k)
            taskUnitFastWide<protectPixel, protectPixels8, kProtectGroups>(row);
    }
}

void taskProtectFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    if (j.src != j.dst) {
        taskUnitFullWide<protectPixel, protectPixels8, kProtectGroups>(tp);
        return;
    }
    const bool wide = MP_CpuUseAVX2();
    float res[3 * MP_COLOUR_SPAN];
    // In place every round reads the one before's result, the span's own samples.
    spansInArea(tp, j, j.dst, [&](std::size_t offset, int n, const float* area) {
        std::uint16_t* at = j.dst + offset;
        for (int k = 0; k < j.ik[0]; ++k) {
            const int m = wide ? w8::unitFullSteps<protectPixels8, kProtectGroups>(j, at, res, n) : 0;
            for (int i = m; i < n; ++i)
                protectPixel(j, at + 3 * i, res + 3 * i);
            MP_ColourEpilogueSpanArea(at, res, at, n, area, j);
        }
    });
}

} // namespace

int MP_calcPixelHighlightProtect(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const int n = MP_TruncToInt(params->p[0][0] * 9.0f + 1.0f, 1, 10);
    const float c = MP_sqrt(static_cast<float>(20 - n) / 20.0f);
    float g = c * 0.45f * params->p[2][0] + 0.25f;
    if (g < 0.5f)
        g *= 0.25f;
    const float P = g >= 0.5f ? 10.0f * (g - 0.375f) : 10.0f * g;

    // Without blend, opacity or area the epilogue stores the result as the fast path does.
    const bool full = beginColourJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = P;
    j.k[1] = logPowFactor(P);
    j.k[2] = params->p[1][0];
    j.k[3] = params->lumr;
    j.k[4] = params->lumg;
    j.k[5] = params->lumb;
    j.ik[0] = n;
    MP_ColourRunTableStage(MP_TaskColorIntensityTable, MP_UI_GetThreadCount());
    // In place each round works on the result of the one before.
    MP_ColourRunPasses(full ? taskProtectFull : taskProtectFast, 0);
    return MP_SUCCESS;
}
