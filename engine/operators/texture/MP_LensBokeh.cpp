// Bokeh and light bokeh: every pixel becomes a brightness-weighted average through the footprint
// of a turned shape picture, computed on a reduced copy and scaled back. The source is read only
// when it is reduced and in the finish, where each pixel reads the source pixel it writes, so
// source and destination may be one buffer.

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_Panorama.h"
#include "engine/image/MP_Resample.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/operators/texture/MP_LensFocus.h"
#include "engine/operators/texture/MP_LensFrame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Both entry points share runBokeh, which turns and masks the shape picture, shrinks the source,
// fills the power tables, weights each reduced pixel by its luminance, gathers each reduced pixel
// through the scaled mask, and finally samples the reduced result bilinearly at full size. The
// tasks run in that order and read their inputs from the file-global g_Bokeh and the shared lens
// job g_LensJob, so only one run may be in flight at a time. The light variant differs in its
// tables, which also feed a per-channel mix with the source in its finish. It also differs in the
// Direct tasks it picks when MP_LensFillFrame returns false, which skip the area opacity.
void MP_TaskBokehBlurPowLUT(TaskFuncParams tp);
void MP_TaskBokehLightLUTs(TaskFuncParams tp);
void MP_TaskBokehWeights(TaskFuncParams tp);
void MP_TaskBokehGather(TaskFuncParams tp);
void MP_TaskBokehGatherDirect(TaskFuncParams tp);
void MP_TaskBokehBlurFinish(TaskFuncParams tp);
void MP_TaskBokehLightFinish(TaskFuncParams tp);
void MP_TaskBokehLightFinishDirect(TaskFuncParams tp);

using MP_Lens::g_LensJob;
using MP_Operators::MP_JobBlock;

namespace MP_Lens {

MP_BokehWork MP_BokehWorkOf(int width, int height, const MP_Params* p)
{
    const float v = std::min(1.0f, std::max(0.01f, 0.2f * MP_LensFraction(p, 5) + 0.3f));
    return MP_BokehWork{v, MP_TruncToInt(static_cast<float>(width) * v, 0, width),
                        MP_TruncToInt(static_cast<float>(height) * v, 0, height)};
}

int MP_BokehSlotOf(const MP_Params* p, bool light)
{
    const float f = MP_LensFraction(p, 0);
    // Maps fraction 0 onto a slot range: 18 slots from 660 for light and 32 from 68 for blur, so f
    // = 1 gives 99 for blur. The 0.05 keeps a fraction stored as k/31 or k/17 from truncating one
    // slot low.
    return light ? 660 + static_cast<int>(17.0f * f + 0.05f) : 68 + static_cast<int>(31.0f * f + 0.05f);
}

bool MP_BokehShapeUsable(const TextureSlot& s)
{
    // Needs three 16-bit channels per pixel. A width of at most 256 keeps every extent column
    // within a byte. A height no greater than the width lets the th per-row extents fit in the two
    // tw-byte rows that MP_BokehShapeMask writes after the mask.
    return s.pixels && s.bytesPerPixel == 6 && s.width > 0 && s.width <= 256 && s.height > 0 && s.height <= s.width;
}

} // namespace MP_Lens

void MP_BokehShapeMask(const std::uint16_t* shape, std::uint8_t* mask, int tw, int th)
{
    const std::size_t n = static_cast<std::size_t>(tw) * static_cast<std::size_t>(th);
    for (std::size_t i = 0; i < n; ++i)
        mask[n - 1 - i] = static_cast<std::uint8_t>(shape[3 * i + 1] >> 8);
    std::uint8_t* first = mask + n;
    std::uint8_t* last = first + tw;
    for (int row = 0; row < th; ++row) {
        const std::uint8_t* m = mask + static_cast<std::size_t>(row) * static_cast<std::size_t>(tw);
        // Per row, f and l become the first and last columns whose mask is at least 9. A row with
        // no such column keeps f = tw and l = 0.
        int f = tw, l = 0;
        for (int c = 0; c < tw; ++c)
            if (m[c] >= 9) {
                f = std::min(f, c);
                l = c;
            }
        // A 256-wide shape cannot store "none" as tw in a byte: 255 with a last column of 0
        // reads as none too (the gather skips rows whose first column lies past the last).
        first[row] = static_cast<std::uint8_t>(std::min(f, 255));
        last[row] = static_cast<std::uint8_t>(l);
    }
}

namespace {

// What the bokeh tasks read besides the lens job block (one run at a time).
struct BokehJob {
    const std::uint8_t* mask;  // tw x th, then the first and the last extent rows
    int tw, th;
    int workW, workH;          // Wr x Hr
    // Kernel scale: the kernel width in reduced pixels is tw times this, further multiplied by the
    // squared area opacity in MP_TaskBokehGather.
    float blur;                // u
    float saturation;          // e
    float light;               // a
    // The reduced source. MP_TaskBokehWeights copies its raw 0..65535 colours into records, and
    // the gather reads it for its fallback colour.
    const std::uint16_t* workSrc;
    std::uint16_t* workOut;
    float* records;            // R, G, B, weight per reduced pixel
};
// Filled by runBokeh before any task starts and read by every task; a second concurrent run would
// overwrite it.
BokehJob g_Bokeh{};

inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

inline float areaOpacity(const MP_Params* p, int x, int y, int w, int h)
{
    // The opacity is 1 when no geometry is needed. Otherwise it comes from geometry set 7 at
    // whatever size was prepared last.
    return p->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, w, h, 7, p) : 1.0f;
}

// Every pixel of the task's column comb: columns x0, x0 + bands, ... of rows [y0, y1).
template <class Pixel>
inline void combOf(const TaskFuncParams& tp, int width, Pixel&& pixel)
{
    // A bands value below 1 is held at 1 so the column walk always advances; a negative x0 starts
    // at column 0.
    const int step = std::max(1, tp.bands);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = std::max(0, tp.x0); x < width; x += step)
            pixel(x, y, static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
}

// The gathered colour (0..1) of reduced pixel (x, y) through a kernel of D reduced pixels.
inline void gather(const BokehJob& b, int x, int y, int D, float out[3])
{
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(b.workW) + static_cast<std::size_t>(x);
    const std::uint16_t* s = b.workSrc + 3 * at;
    // The centre pixel is the fallback. It is returned as is for D ≤ 0, and also when no lit mask
    // pixel falls inside the image.
    out[0] = s[0] * MP_INV65535;
    out[1] = s[1] * MP_INV65535;
    out[2] = s[2] * MP_INV65535;
    if (D <= 0)
        return;
    const int tw = b.tw, th = b.th, W = b.workW, H = b.workH;
    // The kernel spans columns x - G .. x - G + D - 1. J and K clip it to the image, and I0 and I1
    // clip its rows, so every record read below lies inside the W x H grid.
    const int G = D / 2;
    const int J = std::max(0, G - x), K = x + G > W ? W - (x - G) : D;
    const int I0 = std::max(0, G - y), I1 = y + G > H ? H - (y - G) : D;
    // sx maps a kernel column to a shape column. M is sx in 16.16 fixed point, at least 1, and Q
    // is 2^15 / sx, so (n · Q) >> 15 turns n shape columns into kernel columns. Example: tw 64 and
    // D 32 give sx 2, M 131072 and Q 16384.
    const float sx = static_cast<float>(tw) / static_cast<float>(D);
    const std::int64_t M = std::max<std::int64_t>(1, static_cast<std::int64_t>(sx * 65536.0f));
    const std::int64_t Q = (std::int64_t{1} << 31) / M;
    // O and S are the shape columns of the clipped first and end kernel columns.
    const int O = static_cast<int>(static_cast<float>(J) * sx), S = static_cast<int>(static_cast<float>(K) * sx);
    const std::uint8_t* first = b.mask + static_cast<std::size_t>(tw) * static_cast<std::size_t>(th);
    const std::uint8_t* last = first + tw;
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    for (int i = I0; i < I1; ++i) {
        // V is the mask row for kernel row i; rows without a lit column are skipped.
        const int V = static_cast<int>(static_cast<std::int64_t>(i) * th / D);
        const int f1 = first[V], f2 = last[V];
        if (f1 >= tw || f1 > f2)
            continue;
        int begin = J;
        std::int64_t t = static_cast<std::int64_t>(O) << 16;
        // When the shape row lights up right of O, begin jumps over the dark kernel columns. With
        // sx 2, O 0 and f1 10, it skips (10 · 16384) >> 15 = 5 columns and restarts t at shape
        // column 10.
        if (O < f1) {
            begin = static_cast<int>(((f1 - O) * Q) >> 15) + J;
            t = static_cast<std::int64_t>(static_cast<int>(static_cast<float>(begin) * sx)) << 16;
        }
        // Likewise, end drops the kernel columns that lie past the row's last lit shape column.
        const int end = f2 < S ? K - static_cast<int>((Q * (S - f2)) >> 15) : K;
        const std::uint8_t* mrow = b.mask + static_cast<std::size_t>(V) * static_cast<std::size_t>(tw);
        const std::size_t srow = static_cast<std::size_t>(y - G + i) * static_cast<std::size_t>(W);
        for (int c = begin; c < end; ++c, t += M) {
            const std::int64_t tc = t >> 16;
            // Stops t from reading past the mask row when rounding carries it beyond the shape
            // width.
            if (tc >= tw)
                break;
            const float* rec = b.records + 4 * (srow + static_cast<std::size_t>(x - G + c));
            // The weight is the mask value times the record's luminance weight, so bright pixels
            // inside the lit shape dominate.
            const float w = static_cast<float>(mrow[tc]) * rec[3];
            sw += w;
            sr += w * rec[0];
            sg += w * rec[1];
            sb += w * rec[2];
        }
    }
    if (sw > 0.0f) {
        // Records hold colours in 0..65535, so dividing by 65535 · sw yields 0..1. When sw is 0,
        // the centre colour stays.
        const float inv = 1.0f / (65535.0f * sw);
        out[0] = sr * inv;
        out[1] = sg * inv;
        out[2] = sb * inv;
    }
}

inline int kernelSize(float v) { return MP_TruncToInt(v, 0, 1 << 16); }

inline void store(std::uint16_t* d, const float v[3])
{
    for (int c = 0; c < 3; ++c)
        d[c] = static_cast<std::uint16_t>(MP_TruncToInt(65535.0f * v[c], 0, 65535));
}

// The reduced result sampled at full-size pixel (x, y), with the saturation factor applied.
inline MP_float3 scaledBack(const MP_JobBlock& j, const BokehJob& b, int x, int y)
{
    // Maps full-size coordinates onto the reduced grid; for example, x 500 of 1000 at a work width
    // of 400 samples at 200.
    const float fx = static_cast<float>(x) * static_cast<float>(b.workW) / static_cast<float>(j.width);
    const float fy = static_cast<float>(y) * static_cast<float>(b.workH) / static_cast<float>(j.height);
    const MP_float3 E = MP_SampleRGB16Bilinear(fx, fy, b.workW, b.workH, b.workOut);
    const float e = b.saturation;
    // e is 1 - 2 · fraction 4. At e 0 the colour E is kept, at e 1 the result is the channel mean
    // (grey), and at e -1 each channel is pushed to 2E - mean.
    const float m = (E.r + E.g + E.b) * 0.3333f * e;
    return MP_float3{(1.0f - e) * E.r + m, (1.0f - e) * E.g + m, (1.0f - e) * E.b + m};
}

// The full-path finish over the task's comb: outside the area the source, inside result(S, E', α)
// through the layer finish with layer row 6 and the area opacity.
template <class Result>
inline void finishComb(const TaskFuncParams& tp, Result&& result)
{
    const MP_JobBlock& j = jobOf(tp);
    const BokehJob& b = g_Bokeh;
    const MP_Params* p = tp.params;
    // Each pixel reads its source sample before writing the destination at the same index, which
    // keeps the in-place call working.
    combOf(tp, j.width, [&](int x, int y, std::size_t at) {
        const std::uint16_t* s = j.src + 3 * at;
        std::uint16_t* d = j.dst + 3 * at;
        const MP_float3 S = MP_Geometry::MP_GeoPixel(s);
        const float a = areaOpacity(p, x, y, j.width, j.height);
        // Written as !(a > 0), so a NaN opacity also falls back to the source.
        if (!(a > 0.0f)) {
            MP_Geometry::MP_GeoStore(d, S);
            return;
        }
        const MP_float3 R = result(s, S, scaledBack(j, b, x, y), a);
        MP_Geometry::MP_GeoStore(d, MP_Geometry::MP_GeoFinish(S, R, j.blend_type, j.opacity, a));
    });
}

// The light mix of one channel: S2, S3 from the source sample, H from the area opacity.
inline float lightMix(float a, std::uint16_t sample, float e, float alpha)
{
    // Callers pass the light amount as a and the area opacity as alpha. H moves from S3 toward the
    // bokeh colour e as alpha grows. With light 0 the tables make S3 the plain sample and a is 0,
    // so the source is returned unchanged.
    const float S2 = MP_SharedLUT2[sample], S3 = MP_SharedLUT3[sample];
    const float H = (1.0f - alpha) * S3 + alpha * e;
    return (1.0f - a) * S3 + a * (H + H * S2 + (1.0f - H) * S3);
}

// Frees what a bokeh run allocated.
struct BokehBuffers {
    std::uint16_t* rotated = nullptr;
    std::uint8_t* mask = nullptr;
    std::uint16_t* workSrc = nullptr;
    std::uint16_t* workOut = nullptr;
    // Frees the buffers on every return from runBokeh, including the early -1 returns. The records
    // buffer from MP_GetBuffer is not among them.
    ~BokehBuffers()
    {
        MP_Free(rotated);
        MP_Free(mask);
        MP_Free(workSrc);
        MP_Free(workOut);
    }
};

// The geometry row a bokeh run rewrites for the reduced size, put back however the run ends.
struct SavedRow {
    MP_Params* params;
    float row[MP_MAX_PARAMETERSETS];
    // Copies geometry row 7 at construction. restore runs explicitly before the full-size
    // preparation and again in the destructor, so early exits also put the row back.
    explicit SavedRow(MP_Params* p) : params(p) { std::memcpy(row, p->p[7], sizeof row); }
    void restore() { std::memcpy(params->p[7], row, sizeof row); }
    ~SavedRow() { restore(); }
};

int runBokeh(bool light, int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params)
{
    // Returns 0 for a rejected call. Returns -1 for an unusable shape, a failed allocation, or a
    // failed distortion or resample.
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    const TextureSlot shape = MP_GetTextureSlot(MP_Lens::MP_BokehSlotOf(params, light));
    if (!MP_Lens::MP_BokehShapeUsable(shape))
        return -1;
    const MP_Lens::MP_BokehWork work = MP_Lens::MP_BokehWorkOf(width, height, params);
    if (work.width <= 0 || work.height <= 0) {
        // Too small to reduce: nothing to blur.
        if (dst != src)
            std::memcpy(dst, src, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u);
        return 0;
    }
    const int tw = shape.width, th = shape.height;
    const std::size_t shapePixels = static_cast<std::size_t>(tw) * static_cast<std::size_t>(th);
    const std::size_t workPixels = static_cast<std::size_t>(work.width) * static_cast<std::size_t>(work.height);
    BokehBuffers buf;
    buf.rotated = static_cast<std::uint16_t*>(MP_Alloc(shapePixels * 6u));
    // The mask buffer holds tw · th mask bytes followed by two tw-byte extent rows.
    buf.mask = static_cast<std::uint8_t*>(MP_Alloc(shapePixels + 2u * static_cast<std::size_t>(tw)));
    buf.workSrc = static_cast<std::uint16_t*>(MP_Alloc(workPixels * 6u));
    buf.workOut = static_cast<std::uint16_t*>(MP_Alloc(workPixels * 6u));
    if (!buf.rotated || !buf.mask || !buf.workSrc || !buf.workOut)
        return -1;
    auto* records = reinterpret_cast<float*>(MP_GetBuffer(workPixels * 4u * sizeof(float)));
    if (!records)
        return -1;

    // The turn comes from fraction 2 and is applied by polar distortion about the centre (0.5,
    // 0.5).
    const float turn = 1.0f - MP_Lens::MP_LensFraction(params, 2) - 0.0166f;
    if (MP_MT_CalcPolarDistortion(tw, th, reinterpret_cast<const std::uint16_t*>(shape.pixels), buf.rotated, turn, 0.0f,
                                  0.0f, 0.5f, 0.5f, 0) != 0)
        return -1;
    MP_BokehShapeMask(buf.rotated, buf.mask, tw, th);
    if (MP_MT_ResampleRGB16(static_cast<float>(work.width), static_cast<float>(work.height),
                            static_cast<float>(work.width), static_cast<float>(width), static_cast<float>(height), 0.0f,
                            0.0f, static_cast<float>(width), static_cast<float>(height), src, buf.workSrc) != 0)
        return -1;

    const float p3 = MP_Lens::MP_LensFraction(params, 3);
    BokehJob& b = g_Bokeh;
    b = BokehJob{};
    b.mask = buf.mask;
    b.tw = tw;
    b.th = th;
    b.workW = work.width;
    b.workH = work.height;
    b.blur = MP_Lens::MP_LensFraction(params, 1) * params->previewscalingfactor * 5.0f * work.scale;
    b.saturation = 1.0f - 2.0f * MP_Lens::MP_LensFraction(params, 4);
    b.light = p3;
    b.workSrc = buf.workSrc;
    b.workOut = buf.workOut;
    b.records = records;
    // The tables must be ready before MP_TaskBokehWeights reads MP_WorkTable. The light tables
    // LUT2 and LUT3 are read later by the light finishes.
    MP_Lens::MP_LensRunTable(light ? MP_TaskBokehLightLUTs : MP_TaskBokehBlurPowLUT, params, nullptr);

    SavedRow saved(params);
    // Geometry set 7 and the frame are prepared at the reduced size, so areaOpacity answers in
    // reduced coordinates during the gather.
    MP_MT_PrepareGeometrySets(work.width, work.height, 7, params);
    MP_JobBlock& j = g_LensJob;
    const bool full = MP_Lens::MP_LensFillFrame(work.width, work.height, src, dst, params, 6);
    TaskFuncParams weights = MP_Operators::MP_JobTask(&j, params);
    // All reduced rows are weighted before the gather starts, because each gathered pixel reads
    // records from neighbouring rows.
    MP_MT_RunSinglePass(MP_TaskBokehWeights, &weights, work.height, MP_UI_GetThreadCount());
    // Blur always uses the area-aware gather. Light uses it only when MP_LensFillFrame returned
    // true; otherwise it uses the fixed-kernel Direct gather.
    MP_Lens::MP_LensRunCombs(!light || full ? MP_TaskBokehGather : MP_TaskBokehGatherDirect, params, &j, work.height,
                             work.width);

    // Row 7 is restored before geometry is prepared at full size, so the finish sees the original
    // settings at width x height.
    saved.restore();
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    MP_Lens::MP_LensFillFrame(width, height, src, dst, params, 6);
    MP_TaskFunc finish = !light ? MP_TaskBokehBlurFinish : full ? MP_TaskBokehLightFinish : MP_TaskBokehLightFinishDirect;
    MP_Lens::MP_LensRunCombs(finish, params, &j, height, width);
    return 0;
}

} // namespace

void MP_TaskBokehBlurPowLUT(TaskFuncParams tp)
{
    // The exponent is 2 · light. Light 0 gives every weight 1, a plain average through the shape;
    // larger values favour bright pixels.
    const float e = 2.0f * g_Bokeh.light;
    // Here tp.y0..y1 index the 65536-entry table and are clipped to it.
    const int first = std::max(0, tp.y0), end = std::min(65536, tp.y1);
    for (int i = first; i < end; ++i)
        MP_WorkTable[i] = MP_pow(static_cast<float>(i) * MP_INV65535, e);
}

void MP_TaskBokehLightLUTs(TaskFuncParams tp)
{
    const float p3 = g_Bokeh.light;
    const int first = std::max(0, tp.y0), end = std::min(65536, tp.y1);
    for (int i = first; i < end; ++i) {
        const float v = static_cast<float>(i) * MP_INV65535;
        // The light weights use exponent 8 · p3. LUT2 and LUT3, with exponents 9 · p3 + 1 and 1.5
        // · p3 + 1, feed lightMix.
        MP_WorkTable[i] = MP_pow(v, 8.0f * p3);
        MP_SharedLUT2[i] = MP_pow(v, 9.0f * p3 + 1.0f);
        MP_SharedLUT3[i] = MP_pow(v, 1.5f * p3 + 1.0f);
    }
}

void MP_TaskBokehWeights(TaskFuncParams tp)
{
    const BokehJob& b = g_Bokeh;
    const MP_Params* p = tp.params;
    // Weights of damaged settings are held to 0..1 each; their sum may still pass 1.
    const std::uint64_t lr = static_cast<std::uint64_t>(MP_TruncToInt(p->lumr * 16384.0f, 0, 16384));
    const std::uint64_t lg = static_cast<std::uint64_t>(MP_TruncToInt(p->lumg * 16384.0f, 0, 16384));
    const std::uint64_t lb = static_cast<std::uint64_t>(MP_TruncToInt(p->lumb * 16384.0f, 0, 16384));
    const std::size_t w = static_cast<std::size_t>(b.workW);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = b.workSrc + 3 * w * static_cast<std::size_t>(y);
        float* r = b.records + 4 * w * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < w; ++x, s += 3, r += 4) {
            // Luminance is computed in 14-bit fixed point. It is held to 65535 because the weights
            // may sum past 1, and 64 bits hold three products of up to 16384 · 65535.
            const std::uint64_t Y = (lr * s[0] + lg * s[1] + lb * s[2]) >> 14;
            r[0] = s[0];
            r[1] = s[1];
            r[2] = s[2];
            r[3] = MP_WorkTable[std::min<std::uint64_t>(Y, 65535)];
        }
    }
}

void MP_TaskBokehGather(TaskFuncParams tp)
{
    const BokehJob& b = g_Bokeh;
    const MP_Params* p = tp.params;
    combOf(tp, b.workW, [&](int x, int y, std::size_t at) {
        const float a = areaOpacity(p, x, y, b.workW, b.workH);
        float v[3];
        // The kernel width is tw · a² · blur, rounded down to even. With tw 64 and blur 0.5, a = 1
        // gives 32 and a = 0.5 gives 8.
        gather(b, x, y, kernelSize(static_cast<float>(b.tw) * a * a * b.blur) & ~1, v);
        // Under partial opacity, the gathered colour is blended back toward the reduced source by
        // 1 - a.
        if (a < 1.0f) {
            const std::uint16_t* s = b.workSrc + 3 * at;
            const float keep = 1.0f - a;
            for (int c = 0; c < 3; ++c)
                v[c] = keep * (s[c] * MP_INV65535) + a * v[c];
        }
        store(b.workOut + 3 * at, v);
    });
}

void MP_TaskBokehGatherDirect(TaskFuncParams tp)
{
    const BokehJob& b = g_Bokeh;
    // A single kernel width serves every pixel, without area opacity.
    const int D = kernelSize(static_cast<float>(b.tw) * b.blur);
    combOf(tp, b.workW, [&](int x, int y, std::size_t at) {
        float v[3];
        gather(b, x, y, D, v);
        store(b.workOut + 3 * at, v);
    });
}

void MP_TaskBokehBlurFinish(TaskFuncParams tp)
{
    finishComb(tp, [](const std::uint16_t*, const MP_float3& S, const MP_float3& E, float a) {
        const float k = 1.0f - a;
        return MP_float3{k * S.r + a * E.r, k * S.g + a * E.g, k * S.b + a * E.b};
    });
}

void MP_TaskBokehLightFinish(TaskFuncParams tp)
{
    const float light = g_Bokeh.light;
    finishComb(tp, [light](const std::uint16_t* s, const MP_float3&, const MP_float3& E, float a) {
        // Each channel is capped at 1 before the geometry finish.
        return MP_float3{std::min(1.0f, lightMix(light, s[0], E.r, a)), std::min(1.0f, lightMix(light, s[1], E.g, a)),
                         std::min(1.0f, lightMix(light, s[2], E.b, a))};
    });
}

void MP_TaskBokehLightFinishDirect(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const BokehJob& b = g_Bokeh;
    combOf(tp, j.width, [&](int x, int y, std::size_t at) {
        const std::uint16_t* s = j.src + 3 * at;
        const MP_float3 E = scaledBack(j, b, x, y);
        // Uses area opacity 1 and no geometry finish; store clamps the result to 16 bits.
        const float v[3] = {lightMix(b.light, s[0], E.r, 1.0f), lightMix(b.light, s[1], E.g, 1.0f),
                            lightMix(b.light, s[2], E.b, 1.0f)};
        store(j.dst + 3 * at, v);
    });
}

int MP_calcPixelBokehBlur(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    // The two unnamed int parameters are ignored.
    return runBokeh(false, width, height, src, dst, params);
}

int MP_calcPixelBokehLight(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    return runBokeh(true, width, height, src, dst, params);
}
