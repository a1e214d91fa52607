/*
 * Turns an RGB16 source into a guide image in up to three stages chosen by 4-bit groups of the
 * prefilter flags: normalising each pixel into power-weighted channel shares summing to about
 * 32767, a multi-pass separable box blur, and, with a mask strength, a blend keeping the guide
 * where a blurred detail mask is high and the blur where it is low. Each stage fills the single
 * job record g_job and runs a task on worker rows or column bands, which read it through tp.job.
 * Working buffers persist in g_buffers, grow only, and are freed by MP_free_TMcalcColmap.
 */
#include "engine/core/MP_PreFilter.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Inputs of one stage; fields that stage does not use stay zero from resetJob.
struct PreFilterJob {
    int width;
    int height;
    int power;      // normalisation power 1..4
    int radius;     // box half-width a of the current pass
    int norm;       // 65536 / (2a)
    const std::uint16_t* src;
    std::uint16_t* dst;
    const std::uint16_t* mask;
    const std::uint16_t* blurred;
    std::int32_t* columnSums;  // width x 3, each column task uses its own columns
    TaskFuncParams task;
};

// A stage's fields are valid only until the next resetJob, and MP_MT_PreFilterBoxBlur calls
// resetJob itself.
PreFilterJob g_job;

// Zeroing also clears task.job, so the back pointer is set again each time.
PreFilterJob& resetJob()
{
    g_job = PreFilterJob{};
    g_job.task.job = &g_job;
    return g_job;
}

inline const PreFilterJob& jobOf(const TaskFuncParams& tp) { return *static_cast<const PreFilterJob*>(tp.job); }

// Working buffers, kept between calls.
struct WorkBuffers {
    // grey and mask hold one 16-bit value per pixel, blurred and scratch three.
    std::uint16_t* grey = nullptr;
    std::uint16_t* mask = nullptr;
    std::uint16_t* blurred = nullptr;
    std::uint16_t* scratch = nullptr;
    // Capacity in pixels, not a shape, so any image with no more pixels reuses the buffers; 0
    // after a failed allocation.
    std::size_t pixels = 0;
    int width = 0;
    int height = 0;
};

WorkBuffers g_buffers;

void freeBuffers()
{
    std::free(g_buffers.grey);
    std::free(g_buffers.mask);
    std::free(g_buffers.blurred);
    std::free(g_buffers.scratch);
    g_buffers = WorkBuffers{};
}

// Grows only: 1000 x 1000 after 2000 x 1000 keeps the larger buffers. After a failed allocation
// some pointers may still be set, so callers check each one.
void ensureBuffers(int w, int h)
{
    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (g_buffers.pixels >= pixels)
        return;
    freeBuffers();
    g_buffers.grey = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    g_buffers.mask = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    g_buffers.blurred = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6));
    g_buffers.scratch = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6));
    // Whatever was had is used; after a failed allocation the next call tries again.
    if (g_buffers.grey && g_buffers.mask && g_buffers.blurred && g_buffers.scratch) {
        g_buffers.pixels = pixels;
        g_buffers.width = w;
        g_buffers.height = h;
    }
}

// Highest set bit of the four-bit group starting at `first`: 1..4, or 0 when none is set.
int groupLevel(int flags, int first)
{
    // Tests the group from its top bit down: with first 0x10 and flags 0x30, bits 0x80 and 0x40
    // are clear and 0x20 is set, giving 2.
    for (int k = 3; k >= 0; --k)
        if (flags & (first << k))
            return k + 1;
    return 0;
}

// About sum x norm / 65536, i.e. sum / (2a); shifting sum first keeps the product within 32 bits.
// Four samples of 1000 with a = 2, norm 16384: (16384 x (4000 >> 8)) >> 8 = 960, the shift losing
// a little.
inline std::uint16_t boxValue(std::int32_t sum, int norm) { return static_cast<std::uint16_t>((norm * (sum >> 8)) >> 8); }

} // namespace

// Each channel becomes (sample x MP_INV65535 + 0.001) raised to the power (any power other than
// 1..3 acts as 4), then the three are scaled to add up to 32767, so a stronger channel gets a
// larger share.
void MP_TaskPreFilterNormalize(TaskFuncParams tp)
{
    const PreFilterJob& jb = jobOf(tp);
    const std::size_t n = static_cast<std::size_t>(jb.width) * 3;
    const int m = jb.power;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = jb.src + static_cast<std::size_t>(y) * n;
        std::uint16_t* g = jb.dst + static_cast<std::size_t>(y) * n;
        for (std::size_t i = 0; i < n; i += 3) {
            float p[3];
            for (int k = 0; k < 3; ++k) {
                const float c = static_cast<float>(s[i + k]) * MP_INV65535 + 0.001f;
                switch (m) {
                case 1: p[k] = c; break;
                case 2: p[k] = c * c; break;
                case 3: p[k] = c * c * c; break;
                default: p[k] = c * c * c * c; break;
                }
            }
            // The 0.001 offset keeps the sum above 0: a black pixel gives three equal shares,
            // stored as 10922 each.
            const float scale = 32767.0f / (p[0] + p[1] + p[2]);
            g[i] = static_cast<std::uint16_t>(p[0] * scale);
            g[i + 1] = static_cast<std::uint16_t>(p[1] * scale);
            g[i + 2] = static_cast<std::uint16_t>(p[2] * scale);
        }
    }
}

// Output at x is the mean of the 2a samples x - a + 1 .. x + a, kept as running sums; indices past
// either end are clamped so edge samples repeat. With a = 1 the window is x and x + 1, and the
// last pixel averages itself twice.
void MP_TaskPreFilterBoxBlurRows(TaskFuncParams tp)
{
    const PreFilterJob& jb = jobOf(tp);
    const int w = jb.width;
    const int a = jb.radius;
    const int norm = jb.norm;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* in = jb.src + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* out = jb.dst + static_cast<std::size_t>(y) * w * 3;
        std::int32_t s0 = 0, s1 = 0, s2 = 0;
        // Window for x = 0; with a = 3 that is indices -2..3, the negative ones read as pixel 0.
        for (int i = -a + 1; i <= a; ++i) {
            const std::uint16_t* p = in + 3 * MP_clampIndex(i, w);
            s0 += p[0];
            s1 += p[1];
            s2 += p[2];
        }
        for (int x = 0; x < w; ++x) {
            out[3 * x] = boxValue(s0, norm);
            out[3 * x + 1] = boxValue(s1, norm);
            out[3 * x + 2] = boxValue(s2, norm);
            const std::uint16_t* enter = in + 3 * MP_clampIndex(x + a + 1, w);
            const std::uint16_t* leave = in + 3 * MP_clampIndex(x - a + 1, w);
            s0 += enter[0] - leave[0];
            s1 += enter[1] - leave[1];
            s2 += enter[2] - leave[2];
        }
    }
}

// Same window down the columns of band x0..x1, so each task touches only its own columns of dst
// and columnSums.
void MP_TaskPreFilterBoxBlurColumns(TaskFuncParams tp)
{
    const PreFilterJob& jb = jobOf(tp);
    const int w = jb.width;
    const int h = jb.height;
    const int a = jb.radius;
    const int norm = jb.norm;
    const std::size_t stride = static_cast<std::size_t>(w) * 3;
    const std::size_t first = static_cast<std::size_t>(tp.x0) * 3;
    const std::size_t count = static_cast<std::size_t>(tp.x1 - tp.x0) * 3;
    if (count == 0)
        return;
    std::int32_t* sums = jb.columnSums + first;
    // Cleared on every call because the previous pass left its sums here.
    std::memset(sums, 0, count * sizeof(std::int32_t));
    for (int i = -a + 1; i <= a; ++i) {
        const std::uint16_t* row = jb.src + static_cast<std::size_t>(MP_clampIndex(i, h)) * stride + first;
        for (std::size_t k = 0; k < count; ++k)
            sums[k] += row[k];
    }
    for (int y = 0; y < h; ++y) {
        std::uint16_t* out = jb.dst + static_cast<std::size_t>(y) * stride + first;
        for (std::size_t k = 0; k < count; ++k)
            out[k] = boxValue(sums[k], norm);
        const std::uint16_t* enter = jb.src + static_cast<std::size_t>(MP_clampIndex(y + a + 1, h)) * stride + first;
        const std::uint16_t* leave = jb.src + static_cast<std::size_t>(MP_clampIndex(y - a + 1, h)) * stride + first;
        for (std::size_t k = 0; k < count; ++k)
            sums[k] += static_cast<std::int32_t>(enter[k]) - static_cast<std::int32_t>(leave[k]);
    }
}

// Weight is mask / 2: mask 65535 keeps nearly all of the guide value, mask 0 nearly all of the
// blurred one. The two weights add to 32767, so the sum stays under 2^31 for full-scale samples.
void MP_TaskPreFilterMaskBlend(TaskFuncParams tp)
{
    const PreFilterJob& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* m = jb.mask + static_cast<std::size_t>(y) * w;
        const std::uint16_t* b = jb.blurred + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* g = jb.dst + static_cast<std::size_t>(y) * w * 3;
        for (std::size_t x = 0; x < w; ++x) {
            const int mm = m[x] >> 1;
            for (int k = 0; k < 3; ++k) {
                const std::size_t i = 3 * x + k;
                g[i] = static_cast<std::uint16_t>((mm * g[i] + (32767 - mm) * b[i]) >> 15);
            }
        }
    }
}

// Radius 10 over 3 passes gives a = 3, a 6-sample window per pass. Invalid input or a = 0 returns
// MP_SUCCESS without writing destination. Pass 0 reads source and later passes read destination,
// with temporary holding each row result (width x height x 3 samples); destination may equal
// source.
int MP_MT_PreFilterBoxBlur(int radius, int passes, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination, std::uint16_t* temporary, int, int)
{
    if (!source || !destination || !temporary || passes < 1 || width <= 0 || height <= 0)
        return MP_SUCCESS;
    int a = radius / passes;
    if (a <= 0)
        return MP_SUCCESS;
    // A window of more than 32,767 full-scale samples would overflow the 32-bit sums.
    a = MP_min(a, 16383);
    const std::size_t samples = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    if (width == 1) {
        // No box of two samples fits in one column: the image stays as it is.
        if (destination != source)
            std::memmove(destination, source, samples * sizeof(std::uint16_t));
        return MP_SUCCESS;
    }
    // One row of column sums for the whole width, each column task using its own part.
    std::int32_t* sums = static_cast<std::int32_t*>(MP_Alloc(static_cast<std::size_t>(width) * 3 * sizeof(std::int32_t)));
    if (!sums)
        return MP_OUTOFMEMORY;
    PreFilterJob& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.columnSums = sums;
    const int bands = MP_WorkerBands();
    for (int pass = 0; pass < passes; ++pass) {
        // Width 5 with a = 9 gives a = 4.
        if (a >= width)
            a = width - 1;
        jb.radius = a;
        jb.norm = 65536 / (2 * a);
        jb.src = pass == 0 ? source : destination;
        jb.dst = temporary;
        MP_MT_RunSinglePass(MP_TaskPreFilterBoxBlurRows, &jb.task, height, MP_WorkerCount());
        jb.src = temporary;
        jb.dst = destination;
        TaskFuncParams rec = jb.task;
        rec.y0 = 0;
        rec.y1 = height;
        rec.bands = bands;
        for (int k = 0; k < bands; ++k) {
            // 64-bit split of the width: 10 columns in 4 bands give 0..2, 2..5, 5..7, 7..10; empty
            // bands, when there are more bands than columns, are skipped.
            rec.x0 = MP_max(0, static_cast<int>(static_cast<long long>(k) * width / bands));
            rec.x1 = MP_min(width, static_cast<int>(static_cast<long long>(k + 1) * width / bands));
            rec.band = k;
            if (rec.x0 < rec.x1)
                MP_MT_StartTask(MP_TaskPreFilterBoxBlurColumns, &rec);
        }
        // Every band must finish before the next pass reads destination or the sums are freed.
        MP_MT_WaitForTasks();
    }
    std::free(sums);
    return MP_SUCCESS;
}

// Flag groups 0x10..0x80 set passes, 0x100..0x800 the normalisation power, 0x1000..0x8000 the blur
// radius factor and 0x10000..0x80000 the mask strength, each level 1..4 giving 0.025 per step.
void MP_MT_PreFilter(float radius, const std::uint16_t* source, std::uint16_t* guide, int width, int height, int, int)
{
    if (!source || !guide || width <= 0 || height <= 0)
        return;
    const int flags = MP_UI_GetPreFilterFlags();
    const int passesLevel = groupLevel(flags, 0x10);
    const int passes = passesLevel == 0 ? 1 : passesLevel;
    const int power = groupLevel(flags, 0x100);
    const float radiusFactor = 0.025f * static_cast<float>(groupLevel(flags, 0x1000));
    const float maskStrength = 0.025f * static_cast<float>(groupLevel(flags, 0x10000));
    const float side = MP_fmin(static_cast<float>(width), static_cast<float>(height));

    if (power > 0) {
        PreFilterJob& jb = resetJob();
        jb.width = width;
        jb.height = height;
        jb.power = power;
        jb.src = source;
        jb.dst = guide;
        MP_MT_RunSinglePass(MP_TaskPreFilterNormalize, &jb.task, height, MP_WorkerCount());
    }
    // No radius level: the guide is only normalised, and if power is 0 too, guide is not written
    // at all.
    if (radiusFactor == 0.0f)
        return;
    if (power == 0) {
        // Nothing normalised the guide: blur a copy of the source instead of undefined memory.
        std::memmove(guide, source, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6);
    }

    ensureBuffers(width, height);
    // Side 1000, radius 2 and factor 0.05 give 100, so a = 33 over 3 passes; at least passes so
    // each pass gets a of 1 or more, which NaN, truncated to 0, also gets.
    const int blurRadius = MP_max(passes, MP_TruncToInt(side * radius * radiusFactor, 0, 1 << 30));

    if (maskStrength != 0.0f) {
        // Without every buffer the guide keeps its normalised or copied values, unblurred.
        if (!g_buffers.grey || !g_buffers.mask || !g_buffers.blurred || !g_buffers.scratch)
            return;
        MP_Params rec{};
        rec.loopstep = 1;
        MP_UI_GetLuminanceWeights(&rec.lumr, &rec.lumg, &rec.lumb);
        rec.previewscalingfactor = 1.0f;
        rec.kernel_exponent = 2.0f;
        // Only a normalised guide gives the product form its 0..65535 range.
        MP_MT_CalcGrey16Luminance(source, power > 0 ? guide : nullptr, g_buffers.grey, width, height, &rec);
        MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, MP_WorkerCount(), width, height, g_buffers.grey, g_buffers.mask, &rec);
        const float maskRadius = side * maskStrength;
        // Normalised before the optional mask blur and again after it; a radius below 0.001 skips
        // the blur.
        if (maskRadius >= 0.001f) {
            MP_MT_NormalizeGrey16(g_buffers.mask, width, height, &rec);
            MP_MT_BlurGrey16WithBuffer(g_buffers.mask, width, height, maskRadius, g_buffers.scratch);
        }
        MP_MT_NormalizeGrey16(g_buffers.mask, width, height, &rec);
        // Blurs into blurred, leaving guide for the blend; if the sums cannot be allocated the
        // guide stays unblurred.
        if (MP_MT_PreFilterBoxBlur(blurRadius, passes, width, height, guide, g_buffers.blurred, g_buffers.scratch) != MP_SUCCESS)
            return;
        // The box blur reset g_job, so the blend fields are set only after it returns.
        PreFilterJob& jb = resetJob();
        jb.width = width;
        jb.height = height;
        jb.mask = g_buffers.mask;
        jb.blurred = g_buffers.blurred;
        jb.dst = guide;
        MP_MT_RunSinglePass(MP_TaskPreFilterMaskBlend, &jb.task, height, MP_WorkerCount());
        return;
    }
    // No mask: blur in place, skipped when the scratch buffer is missing.
    if (g_buffers.scratch)
        MP_MT_PreFilterBoxBlur(blurRadius, passes, width, height, guide, guide, g_buffers.scratch);
}

// The next prefilter call allocates the buffers again.
void MP_free_TMcalcColmap()
{
    freeBuffers();
}
