// Local white balance: each pixel's neighbourhood colour (a bilateral average over distance and
// luminance difference) is taken as the local cast and divided out with an adjustable strength.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <cstdint>
#include <cstring>
#include <vector>

using namespace colourdrv;

namespace {

// Rows handed to beginColourJob for this operator.
constexpr int kLayerRow = 2;
constexpr int kGeometryRow = 3;
// The weight rows and the record's half-widths reach 500 rows and columns each way.
constexpr int kMaxRadius = 500;
// Centre of the difference table: a signed difference d from -65535 to 65535 is read at
// kDiffCentre + d.
constexpr int kDiffCentre = 65535;

// Settings of the current run. The driver fills them before the passes, and every pixel task reads
// them.
struct LocalWB {
    int k;                      // kernel radius, a multiple of the step
    int step;
    float strength;             // S
    int panorama;
    int reach;                  // columns the column table covers each way
    const std::uint16_t* grey;  // luminance plane
    const int* columns;         // panorama: column of x + kx at index x + kx + reach
    const short* lx;            // half-width of each kernel row, at 500 + ky
};
LocalWB g_Local;

// Squares and the luminance-difference weights 1 / (|d| / 65535 + 0.001), d = -65535..65535.
void taskLocalTables(TaskFuncParams tp)
{
    // The bound stops task ranges that would run past the 65536 entries.
    for (int i = tp.y0; i < tp.y1 && i <= 65535; ++i) {
        const float x = float(i) * MP_COLOUR_SCALE;
        MP_SharedFloatTable[i] = x * x;
        // The weight is 1000 for equal luminance and about 1 for a full-range difference, so
        // neighbours of similar brightness dominate the average.
        const float t = 1.0f / (x + 0.001f);
        MP_SharedFloatTable3[kDiffCentre + i] = t;
        MP_SharedFloatTable3[kDiffCentre - i] = t;
    }
}

// The result of pixel (x, y) in 0..1; false when no sample weighed anything (keep the source).
bool localPixel(const MP_ColourJob& j, int x, int y, float* out)
{
    const LocalWB& L = g_Local;
    const int width = j.width, height = j.height, k = L.k, s = L.step;
    const std::uint16_t* src = j.src;
    const int L0 = L.grey[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    int y1 = -k;
    // At the top edge, a panorama starts at row 0. Otherwise rows are skipped by whole steps,
    // which keeps the sampled rows on the same grid as the centre row.
    if (y + y1 < 0) {
        if (L.panorama)
            y1 = -y;
        else
            while (y + y1 < 0)
                y1 += s;
    }
    // At the bottom, the window simply ends at the last row.
    const int y2 = MP_min(k, height - 1 - y);
    float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
    for (int ky = y1; ky <= y2; ky += s) {
        // The row's half-width is clamped to 0..reach, which keeps panorama column lookups inside
        // the column table.
        const int lx = MP_min(MP_max(int(L.lx[kMaxRadius + ky]), 0), L.reach);
        // G points at the centre of kernel row ky in the radial weight table, so G[kx] is the
        // weight of offset (kx, ky).
        const float* G = MP_RadialWeightTable + std::size_t(ky + kMaxRadius) * MP_RADIAL_TABLE_SIDE + kMaxRadius;
        const std::size_t row = std::size_t(y + ky) * std::size_t(width);
        const std::uint16_t* grey = L.grey + row;
        const std::uint16_t* line = src + 3 * row;
        auto sample = [&](int kx, int c) {
            // Each sample's weight is its distance weight times its luminance-difference weight
            // against the centre pixel.
            const float w = G[kx] * MP_SharedFloatTable3[kDiffCentre + int(grey[c]) - L0];
            const std::uint16_t* p = line + 3 * std::size_t(c);
            sr += w * float(p[0]);
            sg += w * float(p[1]);
            sb += w * float(p[2]);
            sw += w;
        };
        if (L.panorama) {
            for (int kx = -lx; kx <= lx; kx += s)
                sample(kx, L.columns[x + kx + L.reach]);
        } else {
            int x1 = -lx;
            while (x + x1 < 0)
                x1 += s;
            const int x2 = MP_min(lx, width - 1 - x);
            for (int kx = x1; kx <= x2; kx += s)
                sample(kx, x + kx);
        }
    }
    // The negated test also returns false when the sum is NaN.
    if (!(sw > 0.0f))
        return false;
    const float inv = 1.0f / sw;
    // The weighted average colour, on the 16-bit scale, is looked up in the square table, giving
    // the squared unit values.
    const float q[3] = {MP_SharedFloatTable[index16(sr * inv)], MP_SharedFloatTable[index16(sg * inv)],
                        MP_SharedFloatTable[index16(sb * inv)]};
    // Dividing by the largest value makes the brightest channel of the cast 1.
    const float M = MP_fmax(MP_fmax(q[0], q[1]), q[2]);
    float n[3] = {0.0f, 0.0f, 0.0f};
    if (M > 0.0f)
        for (int c = 0; c < 3; ++c)
            n[c] = q[c] / M;
    // Each channel is scaled by (v - n)² x S + (1 - S). A neutral cast n = (1, 1, 1) gives v 2 and
    // factor 1. A red cast (1, 0.5, 0.5) gives v about 1.667, so at the maximum S 0.45 red is
    // multiplied by 0.75 and green and blue by about 1.16.
    const float v = 1.0f + 0.33333f * (n[0] + n[1] + n[2]);
    const std::uint16_t* o = src + 3 * (std::size_t(y) * std::size_t(width) + std::size_t(x));
    for (int c = 0; c < 3; ++c) {
        const float d = v - n[c];
        out[c] = float(o[c]) * MP_COLOUR_SCALE * (d * d * L.strength + (1.0f - L.strength));
    }
    return true;
}

inline void pixelAt(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    // The pixel index follows from the sample pointer's offset in src, at three samples per pixel.
    const std::size_t i = std::size_t(s - j.src) / 3;
    const int x = int(i % std::size_t(j.width)), y = int(i / std::size_t(j.width));
    if (!localPixel(j, x, y, out))
        unitColour(s, out);
}

void taskLocalFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fastRows(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        const std::size_t i = std::size_t(s - j.src) / 3;
        float r[3];
        // When no sample has any weight, the source samples are copied unchanged.
        if (!localPixel(j, int(i % std::size_t(j.width)), int(i / std::size_t(j.width)), r)) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        d[0] = MP_StoreU16(r[0]);
        d[1] = MP_StoreU16(r[1]);
        d[2] = MP_StoreU16(r[2]);
    });
}

void taskLocalFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fullUnitRows(tp, j, [&](const std::uint16_t* s, float* r) { pixelAt(j, s, r); });
}

} // namespace

int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    // Beyond 500 the weight rows and the record's half-widths end.
    int k = MP_TruncToInt(params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier,
                          0, kMaxRadius);
    // The step is at least 1, and the radius is then rounded down to a multiple of it, never below
    // 1: k 7 with step 3 becomes 6.
    const int s = MP_max(1, MP_calcLoopstep(params->loopstep, k, params));
    k = MP_max(1, k - k % s);
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // Results go to a separate buffer of three 16-bit samples per pixel, so src stays unchanged
    // while neighbourhoods are read. They are copied to dst at the end.
    unsigned char* scratch = MP_GetBuffer(pixels * 6);
    auto* grey = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    if (!scratch || !grey) {
        MP_Free(grey);
        return MP_OUTOFMEMORY;
    }
    auto* result = reinterpret_cast<std::uint16_t*>(scratch);
    const bool full = beginColourJob(width, height, src, result, params, kLayerRow, kGeometryRow);

    // The luminance plane, the radial weights and the tables must all be ready before the passes.
    MP_MT_CalcLuminancePlane(width, height, src, grey, params);
    // The column reach covers at least the radius and the largest row half-width, up to 500.
    const int reach = MP_min(kMaxRadius, MP_max(k, int(params->lx_max)));
    MP_MT_CalcRadialKernelWeights(k, reach);
    MP_ColourRunTableStage(taskLocalTables, MP_UI_GetThreadCount());

    // The reset leaves columns null outside panorama mode.
    g_Local = LocalWB{};
    g_Local.k = k;
    g_Local.step = s;
    g_Local.strength = params->p[1][0] * 0.45f;
    g_Local.panorama = MP_UI_GetPanoramaMode();
    g_Local.reach = reach;
    g_Local.grey = grey;
    g_Local.lx = params->lx;
    // columns lives until the passes have finished, because the tasks read it through g_Local.
    std::vector<int> columns;
    if (g_Local.panorama) {
        columns.resize(std::size_t(width) + 2 * std::size_t(reach));
        for (int i = 0; i < int(columns.size()); ++i)
            columns[std::size_t(i)] = ((i - reach) % width + width) % width;
        g_Local.columns = columns.data();
    }
    MP_ColourRunPasses(full ? taskLocalFull : taskLocalFast, 1);
    std::memcpy(dst, scratch, pixels * 6);
    MP_Free(grey);
    return MP_SUCCESS;
}
