// Exposure simulation: the re-exposure power curve between two exposure values and the
// synthetic exposure (luminance-dependent gain plus a lift or drop). Neither has a layer row,
// a selective area or progress.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// k[0]: the table exponent e_new x (1 / e_old); intermediate: the 16-bit table.
void taskReExposeTable(TaskFuncParams tp)
{
    // The table stage splits the 65536 table indices among threads, so tp.y0..tp.y1 here are table
    // entries, not image rows; entry i holds pow(i * MP_COLOUR_SCALE, e) stored as 16 bits.
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::uint16_t* t = static_cast<std::uint16_t*>(j.intermediate);
    const float e = j.k[0];
    for (int i = tp.y0; i < tp.y1; ++i)
        t[i] = MP_StoreU16(std::pow(static_cast<float>(i) * MP_COLOUR_SCALE, e));
}

void taskReExposeRows(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::uint16_t* t = static_cast<const std::uint16_t*>(j.intermediate);
    // Each row holds 3 * width samples. The size_t casts come before the multiply, so large
    // pictures do not overflow int.
    const std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    // Every 16-bit sample is a valid index into the 65536-entry table, so no clamp is needed. The
    // table must be complete before this pass runs.
    for (std::size_t i = first; i < end; ++i)
        j.dst[i] = t[j.src[i]];
}

// k[0]: e - 1, the exponent of the gain table.
void taskSyntheticTable(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // The gain is L^(e - 1) of the pixel's luminance, so a channel times its gain follows the
    // power curve through luminance, not through each channel separately.
    const float e1 = j.k[0];
    for (int i = tp.y0; i < tp.y1; ++i)
        MP_SharedFloatTable[i] = std::pow(static_cast<float>(i) * MP_COLOUR_SCALE, e1); // 0^0 is 1
}

// k[1..3]: luminance weights; k[4]: lift; ik[0]: 1 when brightening.
// Eight pixels at a time. The clamp toward the slider's side needs no step of its own here:
// the store clamps to 0..1 anyway, and NaN goes to 0 with or without it.
MP_AVX2 std::size_t syntheticWide(const MP_ColourJob& j, std::size_t i, std::size_t end)
{
    using namespace rgblanes;
    const __m256 scale = _mm256_set1_ps(MP_COLOUR_SCALE), full = _mm256_set1_ps(65535.0f);
    const __m256 lr = _mm256_set1_ps(j.k[1]), lg = _mm256_set1_ps(j.k[2]), lb = _mm256_set1_ps(j.k[3]);
    const __m256 lift = _mm256_set1_ps(j.k[4]), bias = _mm256_set1_ps(0.001f);
    // Each step handles 24 samples, which is 8 RGB pixels. The returned i is where the scalar loop
    // in taskSyntheticRows carries on.
    for (; i + 24 <= end; i += 24) {
        __m256 c[3];
        load8f(j.src + i, c[0], c[1], c[2]);
        for (__m256& v : c)
            v = _mm256_mul_ps(v, scale);
        // The 0.001 bias matches the scalar loop. A black pixel gets L = 0.001, which maps to
        // index 65 rather than entry 0, where pow(0, e - 1) is infinite for e < 1.
        const __m256 L = _mm256_add_ps(
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], lr), _mm256_mul_ps(c[1], lg)), _mm256_mul_ps(c[2], lb)), bias);
        const __m256 gain = gather8(MP_SharedFloatTable, index16x8(_mm256_mul_ps(L, full)));
        __m256i o[3];
        for (int k = 0; k < 3; ++k)
            o[k] = storeU16x8(_mm256_add_ps(_mm256_mul_ps(c[k], gain), lift));
        store8(j.dst + i, o[0], o[1], o[2]);
    }
    return i;
}

void taskSyntheticRows(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float lr = j.k[1], lg = j.k[2], lb = j.k[3], lift = j.k[4];
    const bool brighten = j.ik[0] != 0;
    std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    // The wide path takes only whole 8-pixel blocks; the loop below finishes whatever remains.
    if (MP_CpuUseAVX2())
        first = syntheticWide(j, first, end);
    for (std::size_t i = first; i < end; i += 3) {
        const float r = static_cast<float>(j.src[i]) * MP_COLOUR_SCALE;
        const float g = static_cast<float>(j.src[i + 1]) * MP_COLOUR_SCALE;
        const float b = static_cast<float>(j.src[i + 2]) * MP_COLOUR_SCALE;
        const float L = r * lr + g * lg + b * lb + 0.001f;
        // MP_TruncToInt is called with bounds 0 and 65535, so a luminance outside 0..1 still
        // indexes the table.
        const float gain = MP_SharedFloatTable[MP_TruncToInt(L * 65535.0f, 0, 65535)];
        float c[3] = {r * gain + lift, g * gain + lift, b * gain + lift};
        for (float& v : c)
            v = brighten ? (v > 1.0f ? 1.0f : v) : (v < 0.0f ? 0.0f : v);
        j.dst[i] = MP_StoreU16(c[0]);
        j.dst[i + 1] = MP_StoreU16(c[1]);
        j.dst[i + 2] = MP_StoreU16(c[2]);
    }
}

} // namespace

float MP_ReExposeExponent(float currentValue, float newValue)
{
    // Each value v maps to (1.5 - v)^1.3. For example, 0.5 gives 1 and 0.75 gives about 0.688, so
    // moving from 0.5 to 0.75 yields an exponent of about 0.688, which is below 1 and brightens.
    // Equal values give 1, the identity.
    const float eOld = std::pow(1.0f - currentValue + 0.5f, 1.3f);
    const float eNew = std::pow(1.0f - newValue + 0.5f, 1.3f);
    return eNew * (1.0f / eOld);
}

int MP_calcPixelReExposePicture(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    // Null pointers are reported before size is checked. A picture of zero size succeeds without
    // touching either buffer.
    if (!params || !src || !dst)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The table has one entry per 16-bit value. It lives only for this call and is freed after the
    // single pass.
    auto* table = static_cast<std::uint16_t*>(std::malloc(65536 * sizeof(std::uint16_t)));
    if (!table)
        return MP_OUTOFMEMORY;
    MP_ColourFillJob(width, height, src, dst, params, -1, -1);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.intermediate = table;
    j.k[0] = MP_ReExposeExponent(params->p[0][0], params->p[1][0]);
    // The table stage must finish before taskReExposeRows reads the table.
    MP_ColourRunTableStage(taskReExposeTable, MP_UI_GetThreadCount());
    MP_ColourRunSinglePass(taskReExposeRows, 0);
    std::free(table);
    return MP_SUCCESS;
}

int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                       MP_Params* params)
{
    if (!params || !src || !dst)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float s = params->p[0][0];
    float d, e, lift;
    // A slider value of 0.5 is neutral: d = 0, e = 1, lift = 0. At 0.75: d = 0.5, e = 0.5, lift =
    // 0.25. At 0.25: d = 0.5, e = 2, lift = -0.0625.
    const bool brighten = s > 0.5f;
    if (brighten) {
        d = (s - 0.5f) * 2.0f;
        e = 1.0f / (1.0f + 2.0f * d);
        lift = 0.5f * d;
    } else {
        d = (0.5f - s) * 2.0f;
        e = 1.0f + 2.0f * d;
        lift = -0.125f * d;
    }
    MP_ColourFillJob(width, height, src, dst, params, -1, -1);
    MP_ColourJob& j = MP_ColourJobBlock;
    // The table stores the exponent e - 1, so multiplying each channel by the gain scales it by
    // L^(e - 1).
    j.k[0] = e - 1.0f;
    j.k[1] = params->lumr;
    j.k[2] = params->lumg;
    j.k[3] = params->lumb;
    j.k[4] = lift;
    j.ik[0] = brighten ? 1 : 0;
    // MP_SharedFloatTable is filled here and then read by every row task, so the two stages must
    // run in this order.
    MP_ColourRunTableStage(taskSyntheticTable, MP_UI_GetThreadCount());
    MP_ColourRunSinglePass(taskSyntheticRows, 0);
    return MP_SUCCESS;
}
