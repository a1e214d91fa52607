/*
 * Runs the Grey16 plane operations of the mask chain: luminance from interleaved RGB16, blur,
 * invert, stretching to full range, the detail (local variance) and artefact (8 x 8 block) masks,
 * blending two RGB16 images by a mask, narrowing a plane by minimum and showing a mask over the
 * image. Most MP_MT_ functions check their pointers and size, reset the shared g_MaskJob, fill the
 * fields their row worker reads and run that worker over bands of rows; the worker finds the block
 * again through task.job. Because each call starts from a reset block, no field set for one call
 * survives into the next. Normalisation shares MP_StretchTable between its two band passes, and
 * the detail mask reads MP_DetailPowTable, which is rebuilt only on request when the amount
 * differs from the one it was last built for.
 */
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_ImageBands.h"

#include <cmath>
#include <cstddef>
#include <cstring>

using MP_MaskPlanes::MP_JobBlock;

namespace MP_MaskPlanes {
// The one block behind the functions here and behind the kind workers of MP_MaskKind.cpp.
MP_JobBlock g_MaskJob;
}

// Rebuilt by every MP_MT_NormalizeGrey16 call. The stretch worker maps each sample through it.
std::int32_t MP_StretchTable[65536];
// Entry j holds (j / 524288)^e x 65535 for the detail exponent e. The interior and edge detail
// indices both use the 524288 scale.
std::int32_t MP_DetailPowTable[MP_DETAIL_POW_TABLE_SIZE];
// Starts at -1, so the first detail mask with any other amount builds the table.
float MP_DetailPowTableAmount = -1.0f;

namespace {

// Zeroes every field and points task.job back at the block, so workers reach it through
// TaskFuncParams. Callers fill their own fields after this.
MP_JobBlock& resetJob()
{
    MP_MaskPlanes::g_MaskJob = MP_JobBlock{};
    MP_MaskPlanes::g_MaskJob.task.job = &MP_MaskPlanes::g_MaskJob;
    return MP_MaskPlanes::g_MaskJob;
}

// Non-const because the min/max worker writes through band_min and band_max.
inline MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<MP_JobBlock*>(tp.job); }

// Flat bands: band j ends at min(height, (int)(j x height / n)) in float; empty bands are not
// started.
inline void runFlatBands(MP_TaskFunc fn, MP_JobBlock& jb, int height, int bands)
{
    MP_MT_RunImageBands(fn, &jb.task, height, bands, true);
}

// Detail index of an edge column: only the neighbours inside the image (left and right wrap
// around the row in panorama mode), normalised by the weights present.
int edgeDetailIndex(const MP_JobBlock& jb, int x, int y, float f)
{
    const int w = jb.width;
    const int h = jb.height;
    const std::uint16_t* L = jb.lum_plane;
    int values[9];
    int weights[9];
    int n = 0;
    int sum = 0;
    int weightSum = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= w) {
                if (!jb.wrapColumns)
                    continue;
                // -1 wraps to w - 1, and w wraps to 0.
                xx = xx < 0 ? xx + w : xx - w;
            }
            const int v = L[static_cast<std::size_t>(yy) * w + xx];
            // Weights are 4 for the centre, 2 for row or column neighbours and 1 for corners, the
            // same as the interior kernel. Neighbours outside the image drop out of both sums.
            const int wt = (dy == 0 ? 2 : 1) * (dx == 0 ? 2 : 1);
            values[n] = v;
            weights[n] = wt;
            ++n;
            sum += v;
            weightSum += wt;
        }
    }
    // n is at least 1 because the centre is always inside. The mean is unweighted, as in the
    // interior path.
    const float mean = static_cast<float>(sum) / static_cast<float>(n);
    float s = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float d = mean - static_cast<float>(values[i]);
        s += static_cast<float>(weights[i]) * (d * d);
    }
    const float k = MP_INV65535;
    // Deviations are in 0..1 units and divided by the weights present. A corner pixel without
    // wrapping has four samples and divides by 4 + 2 + 2 + 1 = 9.
    const float var = s * k * k / static_cast<float>(weightSum);
    // The 524288 scale matches the table's j / 524288, with the floor f added as in the interior
    // path.
    return static_cast<int>((var * (1.0f - f) + f) * 524288.0f);
}

} // namespace

// One luminance sample per interleaved RGB16 pixel.
void MP_TaskGrey16LuminanceRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = jb.src + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* d = jb.dst + static_cast<std::size_t>(y) * w;
        if (jb.guide) {
            const std::uint16_t* g = jb.guide + static_cast<std::size_t>(y) * w * 3;
            for (std::size_t x = 0; x < w; ++x, s += 3, g += 3) {
                // 64-bit: a guide that was not normalised could overflow 32 bits.
                const std::int64_t v = (static_cast<std::int64_t>(g[0]) * s[0] + static_cast<std::int64_t>(g[1]) * s[1]
                                        + static_cast<std::int64_t>(g[2]) * s[2]) >> 15;
                // The guide-weighted sum is shifted by 15 and held at the top level.
                d[x] = static_cast<std::uint16_t>(v > 65535 ? 65535 : v);
            }
        } else {
            // Weights are in 1/16384 units, hence the shift by 14. Weights summing to 16384 return
            // a grey level unchanged.
            const int wr = jb.weights[0], wg = jb.weights[1], wb = jb.weights[2];
            for (std::size_t x = 0; x < w; ++x, s += 3)
                d[x] = static_cast<std::uint16_t>((wr * s[0] + wg * s[1] + wb * s[2]) >> 14);
        }
    }
}

void MP_MT_CalcGrey16Luminance(const std::uint16_t* src, const std::uint16_t* prefiltered, std::uint16_t* dst,
                               int width, int height, const MP_Params* params)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.src = src;
    jb.dst = dst;
    // The guide is used only when a prefiltered plane is given and the prefilter flags are set;
    // the mask chain passes none.
    jb.guide = (prefiltered && MP_UI_GetPreFilterFlags() > 0) ? prefiltered : nullptr;
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    // Weights in params take precedence over the UI weights.
    if (params) {
        lr = params->lumr;
        lg = params->lumg;
        lb = params->lumb;
    } else {
        MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    }
    // Weights outside 0..1 would overflow the 32-bit sum; they are held there.
    jb.weights[0] = MP_TruncToInt(lr * 16384.0f, 0, 16384);
    jb.weights[1] = MP_TruncToInt(lg * 16384.0f, 0, 16384);
    jb.weights[2] = MP_TruncToInt(lb * 16384.0f, 0, 16384);
    jb.task.params = const_cast<MP_Params*>(params);
    // The band count comes from MP_FourStepBandCount for this worker count and size.
    runFlatBands(MP_TaskGrey16LuminanceRow, jb, height, MP_FourStepBandCount(MP_WorkerCount(), width, height));
}

namespace {

// The plane blur, with the caller's scratch plane or with work memory of its own.
void blurGrey16(std::uint16_t* plane, int width, int height, float radius, bool withScratch, std::uint16_t* scratch)
{
    // A radius below 1, or NaN, leaves the plane unblurred.
    if (!plane || width <= 0 || height <= 0 || !(radius >= 1.0f))
        return;
    // A radius of exactly 1 blurs once; anything larger blurs twice.
    const int passes = radius > 1.0f ? 2 : 1;
    // In panorama mode a parameter record carries the radius and pass count, and the scratch plane
    // goes unused.
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_Params rec{};
        rec.p[0][0] = radius;
        rec.p[1][0] = static_cast<float>(passes);
        MP_BlurUnsignedShortBuffer(width, height, plane, plane, 2, 2, &rec);
        return;
    }
    // The kernel size is the truncated radius: 5.7 gives 5.
    const int size = MP_TruncToInt(radius, 0, 1 << 30);
    if (withScratch)
        MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(size, passes, width, height, plane, plane, 2, 2, scratch);
    else
        MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, plane, plane, 2, 2);
}

} // namespace

void MP_MT_BlurGrey16WithBuffer(std::uint16_t* plane, int width, int height, float radius, std::uint16_t* scratch)
{
    blurGrey16(plane, width, height, radius, true, scratch);
}

void MP_MT_BlurGrey16(std::uint16_t* plane, int width, int height, float radius)
{
    blurGrey16(plane, width, height, radius, false, nullptr);
}

void MP_TaskGrey16InvertRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    // Rows y0..y1 are contiguous, so one flat loop covers the band.
    std::uint16_t* p = jb.work_plane + static_cast<std::size_t>(tp.y0) * w;
    std::uint16_t* end = jb.work_plane + static_cast<std::size_t>(tp.y1) * w;
    for (; p < end; ++p)
        *p = static_cast<std::uint16_t>(65535 - *p);
}

void MP_MT_InvertGrey16(std::uint16_t* plane, int width, int height, int flag, const MP_Params* params)
{
    // Flag 0 does nothing, so callers pass the invert setting straight in.
    if (flag == 0 || !plane || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.work_plane = plane;
    jb.task.params = const_cast<MP_Params*>(params);
    runFlatBands(MP_TaskGrey16InvertRow, jb, height, MP_FourStepBandCount(MP_WorkerCount(), width, height));
}

void MP_TaskGrey16MinMaxRow(TaskFuncParams tp)
{
    MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    int mn = 65535;
    int mx = 0;
    const std::uint16_t* p = jb.work_plane + static_cast<std::size_t>(tp.y0) * w;
    const std::uint16_t* end = jb.work_plane + static_cast<std::size_t>(tp.y1) * w;
    for (; p < end; ++p) {
        const int v = *p;
        if (v < mn)
            mn = v;
        if (v > mx)
            mx = v;
    }
    // Each band writes only its own slot. MP_MT_NormalizeGrey16 sizes these arrays for 64 entries.
    jb.band_min[tp.band] = mn;
    jb.band_max[tp.band] = mx;
}

void MP_TaskGrey16StretchRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    // Leaves a plane of one level as it is.
    if (jb.plane_max <= jb.plane_min)
        return;
    const std::size_t w = static_cast<std::size_t>(jb.width);
    std::uint16_t* p = jb.work_plane + static_cast<std::size_t>(tp.y0) * w;
    std::uint16_t* end = jb.work_plane + static_cast<std::size_t>(tp.y1) * w;
    for (; p < end; ++p)
        *p = static_cast<std::uint16_t>(MP_StretchTable[*p]);
}

void MP_MT_NormalizeGrey16(std::uint16_t* plane, int width, int height, const MP_Params* params)
{
    if (!plane || width <= 0 || height <= 0)
        return;
    // Slots start neutral, so a band that is not started cannot lower the maximum or raise the
    // minimum.
    int bandMin[64];
    int bandMax[64];
    for (int i = 0; i < 64; ++i) {
        bandMin[i] = 65535;
        bandMax[i] = 0;
    }
    MP_JobBlock& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.work_plane = plane;
    jb.band_min = bandMin;
    jb.band_max = bandMax;
    jb.task.params = const_cast<MP_Params*>(params);
    // The worker count is capped at 64 before the band count is chosen.
    const int bands = MP_FourStepBandCount(MP_min(64, MP_WorkerCount()), width, height);
    runFlatBands(MP_TaskGrey16MinMaxRow, jb, height, bands);
    int mn = 65535;
    int mx = 0;
    for (int i = 0; i < bands; ++i) {
        mn = MP_min(mn, bandMin[i]);
        mx = MP_max(mx, bandMax[i]);
    }
    if (mx > mn) {
        // mn maps to 0 and mx to 4 x 16383 = 65532. With mn 1000 and mx 3000, v = 2000 gives 16383
        // x 1000 / 2000 = 8191, then 32764. Levels below mn would go negative and are held at 0.
        const int range = mx - mn;
        for (int v = 0; v < 65536; ++v)
            MP_StretchTable[v] = MP_clampInt(4 * (16383 * (v - mn) / range), 0, 65535);
    } else {
        // The table is filled, but the stretch below is skipped for a flat plane.
        for (int v = 0; v < 65536; ++v)
            MP_StretchTable[v] = 65535;
    }
    // Read by the stretch worker's own flat-plane guard.
    jb.plane_min = mn;
    jb.plane_max = mx;
    if (mx > mn)  // a plane of one value stays as it is
        runFlatBands(MP_TaskGrey16StretchRow, jb, height, bands);
}

void MP_TaskDetailPowTable(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const float e = jb.detail_exponent;
    for (int j = tp.y0; j < tp.y1; ++j) {
        // j runs over table indices, handed to this worker as rows.
        const float v = powf(static_cast<float>(j) * (1.0f / 524288.0f), e) * 65535.0f;
        MP_DetailPowTable[j] = MP_ClampU16(v);
    }
}

void MP_TaskGrey16DetailRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const int w = jb.width;
    const int h = jb.height;
    const std::uint16_t* L = jb.lum_plane;
    // The same floor as KindShape with p = amount: 1e-6 at amount 1 and 1e-4 at amount 0.
    const float f = ((1.0f - jb.amount) * 0.99f + 0.01f) * 0.0001f;
    // 1.4552359e-11 is 1 / (16 x 65535^2). The kernel weights sum to 16, so interior variance
    // lands on the same 0..1 scale as edgeDetailIndex.
    const float innerScale = (1.0f - f) * 1.4552359e-11f;
    const float lumAdd = jb.lum_add;
    const bool invert = jb.polarity < 0.0f;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Top and bottom rows repeat themselves.
        const std::uint16_t* up = L + static_cast<std::size_t>(MP_max(y - 1, 0)) * w;
        const std::uint16_t* mid = L + static_cast<std::size_t>(y) * w;
        const std::uint16_t* down = L + static_cast<std::size_t>(MP_min(y + 1, h - 1)) * w;
        std::uint16_t* out = jb.work_plane + static_cast<std::size_t>(y) * w;
        // Only columns with both neighbours inside are handled here; widths below 3 leave
        // everything to the edge loop.
        for (int x = 1; x < w - 1; ++x) {
            const int a0 = up[x - 1], a1 = up[x], a2 = up[x + 1];
            const int b0 = mid[x - 1], b1 = mid[x], b2 = mid[x + 1];
            const int c0 = down[x - 1], c1 = down[x], c2 = down[x + 1];
            const float mean = static_cast<float>(a0 + a1 + a2 + b0 + b1 + b2 + c0 + c1 + c2) * 0.11111111f;
            auto sq = [mean](int v) {
                const float d = mean - static_cast<float>(v);
                return d * d;
            };
            // Weights are 1 2 1 / 2 4 2 / 1 2 1 around the unweighted mean.
            const float var = sq(a0) + 2.0f * sq(a1) + sq(a2) + 2.0f * sq(b0) + 4.0f * sq(b1) + 2.0f * sq(b2) + sq(c0)
                              + 2.0f * sq(c1) + sq(c2);
            // The same 524288 scale as the table, held to its index range by the mask.
            const int index = static_cast<int>((var * innerScale + f) * 524288.0f) & (MP_DETAIL_POW_TABLE_SIZE - 1);
            out[x] = MP_FinishMaskValue(MP_DetailPowTable[index], b1, lumAdd, invert);
        }
        // Edge columns take the neighbour-aware path. With w = 1 both entries are column 0, and
        // the break keeps it from running twice.
        for (int x : {0, w - 1}) {
            const int index = edgeDetailIndex(jb, x, y, f) & (MP_DETAIL_POW_TABLE_SIZE - 1);
            out[x] = MP_FinishMaskValue(MP_DetailPowTable[index], mid[x], lumAdd, invert);
            if (w == 1)
                break;
        }
    }
}

void MP_MT_CalcGrey16DetailMask(float amount, float lumAdd, float polarity, int rebuild, int bands, int width,
                                int height, const std::uint16_t* lum, std::uint16_t* out, const MP_Params* params)
{
    if (!lum || !out || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = resetJob();
    jb.task.params = const_cast<MP_Params*>(params);
    // A NaN on either side counts as a different amount.
    if (rebuild != 0 && !(amount == MP_DetailPowTableAmount)) {
        MP_DetailPowTableAmount = amount;
        // Amounts below 0 (or NaN) have no square root; they build the table of amount 0.
        const float base = 0.99f * amount;
        // Amount 0 gives exponent 0.8; amount 1 gives 0.8 - 0.799 x sqrt(0.99), about 0.005.
        jb.detail_exponent = 0.8f - 0.799f * powf(base > 0.0f ? base : 0.0f, 0.5f);
        // Table indices are handed out as rows, over at most 32 bands.
        MP_MT_RunImageBands(MP_TaskDetailPowTable, &jb.task, MP_DETAIL_POW_TABLE_SIZE, MP_min(32, MP_WorkerCount()), false);
    }
    // A NaN amount or lumAdd counts as 0 in the row worker.
    jb.amount = amount == amount ? amount : 0.0f;
    jb.lum_add = lumAdd == lumAdd ? lumAdd : 0.0f;
    jb.polarity = polarity;
    jb.lum_plane = lum;
    jb.work_plane = out;
    jb.width = width;
    jb.height = height;
    // Panorama mode lets the edge columns read neighbours from the other end of the row.
    jb.wrapColumns = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    runFlatBands(MP_TaskGrey16DetailRow, jb, height, MP_FourStepBandCount(MP_max(1, bands), width, height));
}

void MP_TaskGrey16ArtifactRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const int w = jb.width;
    // d is the distance from the block centre (3.5, 3.5) to a corner pixel, so corners reach
    // 65535. The exponent runs from 1 at amount 1 to 8 at amount 0.
    const float d = sqrtf(2.0f) * 3.5f;
    const float e = (1.0f - jb.amount) * 7.0f + 1.0f;
    const float lumAdd = jb.lum_add;
    const bool invert = jb.polarity < 0.0f;
    // The block repeats every 8 columns and rows: its 64 base values once per band.
    int base[8][8];
    for (int by = 0; by < 8; ++by) {
        for (int bx = 0; bx < 8; ++bx) {
            const float dx = static_cast<float>(bx) - 3.5f;
            const float dy = static_cast<float>(by) - 3.5f;
            // Pixel (3, 3) lies 0.707 from the centre, so at exponent 1 it gets 0.707 / 4.95 x
            // 65535, about 9362.
            base[by][bx] = MP_TruncToInt(powf(sqrtf(dx * dx + dy * dy) / d, e) * 65535.0f, 0, 65535);
        }
    }
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* L = jb.lum_plane + static_cast<std::size_t>(y) * w;
        std::uint16_t* out = jb.work_plane + static_cast<std::size_t>(y) * w;
        // Blocks align with rows and columns that are multiples of 8.
        const int* row = base[y & 7];
        for (int x = 0; x < w; ++x)
            out[x] = MP_FinishMaskValue(row[x & 7], L[x], lumAdd, invert);
    }
}

void MP_MT_CalcGrey16ArtifactMask(float amount, float lumAdd, float polarity, int bands, int width, int height,
                                  const std::uint16_t* lum, std::uint16_t* out, const MP_Params* params)
{
    if (!lum || !out || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = resetJob();
    jb.task.params = const_cast<MP_Params*>(params);
    // The exponent stays within 1..8 whatever the amount (NaN counts as 0).
    jb.amount = amount == amount ? MP_clamp(amount, 0.0f, 1.0f) : 0.0f;
    jb.lum_add = lumAdd == lumAdd ? lumAdd : 0.0f;
    jb.polarity = polarity;
    jb.lum_plane = lum;
    jb.work_plane = out;
    jb.width = width;
    jb.height = height;
    runFlatBands(MP_TaskGrey16ArtifactRow, jb, height, MP_FourStepBandCount(MP_max(1, bands), width, height));
}

void MP_TaskBlendRGB16ByMaskRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    const std::size_t first = static_cast<std::size_t>(tp.y0) * w;
    const std::size_t end = static_cast<std::size_t>(tp.y1) * w;
    const std::uint16_t* m = jb.blend_mask;
    const std::uint16_t* a = jb.blend_a;
    std::uint16_t* b = jb.blend_b;
    for (std::size_t i = first; i < end; ++i) {
        // The mask's 0..65535 becomes f in 0..16383, and g is the rest of 16384.
        const std::uint32_t f = m[i] >> 2;
        const std::uint32_t g = 16384u - f;
        std::uint16_t* pb = b + 3 * i;
        const std::uint16_t* pa = a + 3 * i;
        // Mask 0 gives a, mask 65535 keeps almost all of b, and mask 32768 averages the two; the
        // products stay below 2^31.
        pb[0] = static_cast<std::uint16_t>((pb[0] * f + pa[0] * g) >> 14);
        pb[1] = static_cast<std::uint16_t>((pb[1] * f + pa[1] * g) >> 14);
        pb[2] = static_cast<std::uint16_t>((pb[2] * f + pa[2] * g) >> 14);
    }
}

void MP_MT_BlendRGB16ByMask(int width, int height, const std::uint16_t* a, std::uint16_t* b, const std::uint16_t* mask)
{
    if (!a || !b || !mask || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.blend_a = a;
    jb.blend_b = b;
    jb.blend_mask = mask;
    // Here the band count is the plain worker count.
    runFlatBands(MP_TaskBlendRGB16ByMaskRow, jb, height, MP_WorkerCount());
}

void MP_TaskGrey16MinRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    const std::size_t end = static_cast<std::size_t>(tp.y1) * w;
    const std::uint16_t* s = jb.work_plane;
    std::uint16_t* d = jb.dst;
    // Works in place: dst keeps the smaller of its own value and src's.
    for (std::size_t i = static_cast<std::size_t>(tp.y0) * w; i < end; ++i)
        d[i] = s[i] < d[i] ? s[i] : d[i];
}

void MP_MT_MinGrey16(std::uint16_t* dst, const std::uint16_t* src, int width, int height, const MP_Params* params)
{
    if (!dst || !src || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.dst = dst;
    jb.work_plane = const_cast<std::uint16_t*>(src);
    jb.task.params = const_cast<MP_Params*>(params);
    runFlatBands(MP_TaskGrey16MinRow, jb, height, MP_FourStepBandCount(MP_WorkerCount(), width, height));
}

void MP_TaskShowMaskInRGB16Row(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    const std::size_t end = static_cast<std::size_t>(tp.y1) * w;
    const int k = jb.show_weight;
    const int keep = 16384 - k;
    const std::uint16_t* m = jb.work_plane;
    std::uint16_t* img = jb.dst;
    for (std::size_t i = static_cast<std::size_t>(tp.y0) * w; i < end; ++i) {
        // k of 16384 parts move each channel toward the mask level. k = 16384 shows the mask as
        // grey; k = 0 leaves the image.
        const int km = k * m[i];
        std::uint16_t* px = img + 3 * i;
        for (int c = 0; c < 3; ++c) {
            const int r = (px[c] * keep + km) >> 14;
            // Through the float channel form and back, as every displayed channel goes.
            px[c] = MP_StoreU16(static_cast<float>(r) * MP_INV65535);
        }
    }
}

void MP_MT_ShowMaskInRGB16(std::uint16_t* image, const std::uint16_t* mask, int width, int height, int weight,
                           const MP_Params* params)
{
    // Weights below 3 leave the image as it is.
    if (weight < 3 || !image || !mask || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.dst = image;
    jb.work_plane = const_cast<std::uint16_t*>(mask);
    // Capped at 16384 so keep never goes negative.
    jb.show_weight = MP_min(weight, 16384);
    jb.task.params = const_cast<MP_Params*>(params);
    runFlatBands(MP_TaskShowMaskInRGB16Row, jb, height, MP_FourStepBandCount(MP_WorkerCount(), width, height));
}
