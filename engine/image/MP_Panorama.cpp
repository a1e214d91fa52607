// The panorama viewer's perspective view and the polar remap.

#include "engine/image/MP_Panorama.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_RenderCommon.h"
#include "engine/image/MP_Samplers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Vec {
    float x, y, z;
};
inline Vec add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec mul(float s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }

// Holds all the state one view render needs. MP_UI_CalcPanoramaView fills it, and every band of
// panoramaRows reads it through task.job. kTL..kBR are the unnormalised rays at the four view
// corners.
struct PanoramaJob {
    Vec kTL, kTR, kBL, kBR;  // corner rays
    int viewWidth, viewHeight;
    std::size_t rowLength;
    int panoramaWidth, panoramaHeight;
    const std::uint16_t* panorama;
    std::uint32_t* view;
    int grid;  // block size G
    TaskFuncParams task;
};
// A single shared instance that is reset and refilled on each call, so view renders must not
// overlap.
PanoramaJob g_Panorama;

struct UV {
    float u, v;
};

// Panorama position of view pixel (x, y).
inline UV positionAt(const PanoramaJob& j, int x, int y)
{
    // Interpolates the corner rays bilinearly: first down the left and right edges by fv, then
    // across by fu. x = viewWidth gives fu = 1, so block corners may be asked for one column past
    // the last pixel.
    const float fv = static_cast<float>(y) / static_cast<float>(j.viewHeight);
    const float fu = static_cast<float>(x) / static_cast<float>(j.viewWidth);
    const Vec L = add(j.kTL, mul(fv, sub(j.kBL, j.kTL)));
    const Vec R = add(j.kTR, mul(fv, sub(j.kBR, j.kTR)));
    const Vec D = add(L, mul(fu, sub(R, L)));
    const float len = std::sqrt(D.x * D.x + D.y * D.y + D.z * D.z);
    // Longitude atan2(z, x) is divided by 2π (0.15915494) across the width, and latitude asin(y /
    // len) by π (0.31830987) down the height, both measured from the centre. A ray along +x with y
    // = 0 lands at half the width and half the height.
    const float pu = (0.5f - std::atan2(D.z, D.x) * 0.15915494f) * static_cast<float>(j.panoramaWidth);
    const float pv = (0.5f - std::asin(D.y / len) * 0.31830987f) * static_cast<float>(j.panoramaHeight);
    return {pu, pv};
}

// The slow path samples through MP_tex2D16intSeemlessXY. Its 0..1 results are scaled to 16 bits
// and clamped, and the high byte of each channel is packed as 0xFFRRGGBB. Green masked with 0xFF00
// already sits at bits 8..15, so it needs no shift.
inline std::uint32_t exactPixel(const PanoramaJob& j, UV p)
{
    float c[3];
    MP_tex2D16intSeemlessXY(p.u, p.v, j.panoramaWidth, j.panoramaHeight, j.panorama, c);
    const auto r = static_cast<std::uint32_t>(MP_TruncToInt(c[0] * 65535.0f, 0, 65535));
    const auto g = static_cast<std::uint32_t>(MP_TruncToInt(c[1] * 65535.0f, 0, 65535));
    const auto b = static_cast<std::uint32_t>(MP_TruncToInt(c[2] * 65535.0f, 0, 65535));
    return 0xFF000000u | (r >> 8) << 16 | (g & 0xFF00u) | (b >> 8);
}

// Renders one band in G x G blocks. Positions are computed only at block corners and stepped
// linearly inside each block, so the trigonometry in positionAt runs about once per block. Blocks
// where linear steps would go wrong are sampled pixel by pixel instead.
void panoramaRows(TaskFuncParams tp)
{
    const PanoramaJob& j = *static_cast<const PanoramaJob*>(tp.job);
    const int G = j.grid;
    // There is one corner per block plus the closing right edge. For viewWidth 1000 and G 16 that
    // is 63 blocks (the last one 8 pixels wide) and 64 corners.
    const int corners = (j.viewWidth + G - 1) / G + 1;
    std::vector<UV> top(static_cast<std::size_t>(corners)), bottom(static_cast<std::size_t>(corners));
    const float pw = static_cast<float>(j.panoramaWidth), ph = static_cast<float>(j.panoramaHeight);
    // This holds G itself. The steps below divide by it, so one step covers one pixel of a full
    // block.
    const float invG = static_cast<float>(G);
    for (int y = tp.y0; y < tp.y1; y += G) {
        // Corner positions of this block row; the right corners of one block are the left ones
        // of the next.
        for (int c = 0; c < corners; ++c) {
            top[static_cast<std::size_t>(c)] = positionAt(j, c * G, y);
            bottom[static_cast<std::size_t>(c)] = positionAt(j, c * G, y + G);
        }
        // The bottom corners always sit at y + G, so even a cut-down final block is stepped as if
        // it were full height.
        const int rows = std::min(G, j.viewHeight - y);
        for (int x = 0, c = 0; x < j.viewWidth; x += G, ++c) {
            const UV tl = top[static_cast<std::size_t>(c)], tr = top[static_cast<std::size_t>(c) + 1];
            const UV bl = bottom[static_cast<std::size_t>(c)], br = bottom[static_cast<std::size_t>(c) + 1];
            const float minU = std::min({tl.u, tr.u, bl.u, br.u}), maxU = std::max({tl.u, tr.u, bl.u, br.u});
            const float minV = std::min({tl.v, tr.v, bl.v, br.v}), maxV = std::max({tl.v, tr.v, bl.v, br.v});
            const int cols = std::min(G, j.viewWidth - x);
            // Linear steps fail where u crosses the left-right seam (a corner spread of half the
            // width or more) and near the poles (the top or bottom 5% of the height). For a
            // 4000-wide panorama, corners reading u 3990 and 10 spread 3980 >= 2000, so that block
            // is exact.
            const bool exact = maxU - minU >= 0.5f * pw || minV <= 0.05f * ph || maxV >= 0.95f * ph;
            if (exact) {
                for (int i = 0; i < rows; ++i) {
                    std::uint32_t* d = j.view + static_cast<std::size_t>(y + i) * j.rowLength + x;
                    for (int k = 0; k < cols; ++k)
                        d[k] = exactPixel(j, positionAt(j, x + k, y + i));
                }
                continue;
            }
            // The steps come from the top and left edges only, so the bottom-right corner matters
            // only for the exact test. With tl.u 100, tr.u 132 and G 16, duX is 2 and the row
            // reads u 100, 102, ... 130.
            const float duX = (tr.u - tl.u) / invG, dvX = (tr.v - tl.v) / invG;
            const float duY = (bl.u - tl.u) / invG, dvY = (bl.v - tl.v) / invG;
            float rowU = tl.u, rowV = tl.v;
            for (int i = 0; i < rows; ++i) {
                std::uint32_t* d = j.view + static_cast<std::size_t>(y + i) * j.rowLength + x;
                float u = rowU, v = rowV;
                for (int k = 0; k < cols; ++k) {
                    // No wrap here: a block that reaches the seam is exact, but rounding can still
                    // land on the width itself.
                    const int sx = MP_TruncToInt(u, 0, j.panoramaWidth - 1);
                    const int sy = MP_TruncToInt(v, 0, j.panoramaHeight - 1);
                    // The fast path takes the nearest source pixel by truncation, with no
                    // filtering. Clamping both coordinates keeps the index inside the panorama.
                    const std::uint16_t* p = j.panorama + (static_cast<std::size_t>(sy) * j.panoramaWidth + sx) * 3;
                    d[k] = MP_HighBytesPixel(p);
                    u += duX;
                    v += dvX;
                }
                rowU += duY;
                rowV += dvY;
            }
        }
    }
}

// Parameters of one polar remap. A is the turn in radians, S the twist per unit of radius, k the
// radius scale, and (cx, cy) the centre in pixels. Rows are written to temp, never to source.
struct PolarJob {
    int width, height;
    const std::uint16_t* source;
    std::uint16_t* temp;
    float A, S, k, cx, cy;
    int wrap;
    TaskFuncParams task;
};
PolarJob g_Polar;

// Low 16 bits of trunc(v), also for negative values; NaN reads 0.
inline int sineIndex(float v)
{
    // Very large values and NaN would make the int64 conversion undefined, so they read index 0.
    // Otherwise the value truncates toward zero and the mask keeps its low 16 bits: -1.5 gives -1,
    // which reads 65535, so negative angles wrap round the table.
    if (!(std::fabs(v) < 9.0e18f))
        return 0;
    return static_cast<int>(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)) & 0xFFFFu);
}

void polarRows(TaskFuncParams tp)
{
    const PolarJob& j = *static_cast<const PolarJob*>(tp.job);
    const float* W = MP_WorkTable;
    const float fw = static_cast<float>(j.width), fh = static_cast<float>(j.height);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.temp + static_cast<std::size_t>(y) * j.width * 3;
        const float dy = static_cast<float>(y) - j.cy;
        for (int x = 0; x < j.width; ++x) {
            const float dx = static_cast<float>(x) - j.cx;
            // The radius is distance x k, and the angle is turned by A plus r x S, so the twist
            // grows with distance from the centre. 10430.378 is 65536 / 2π, which turns radians
            // into a 16-bit index: π/2 gives 16384.
            const float r = j.k * std::sqrt(dx * dx + dy * dy);
            const float t = std::atan2(dy, dx);
            const int i = sineIndex((t + j.A + r * j.S) * 10430.378f);
            const float sx = j.cx - r * W[i];
            // Adding 16384 reads the table entry a quarter of the table further on. The table was
            // filled by MP_TaskSineLUT before any rows ran.
            const float sy = j.cy + r * W[(i + 16384) & 0xFFFF];
            MP_float3 c{0.0f, 0.0f, 0.0f};
            // With wrap, every point is sampled through the wrapping sampler. Without it, points
            // off the image keep c at zero and come out black.
            if (j.wrap)
                c = MP_SampleRGB16BilinearWrap(sx, sy, j.width, j.height, j.source);
            else if (sx >= 0.0f && sx < fw && sy >= 0.0f && sy < fh)
                c = MP_SampleRGB16Bilinear(sx, sy, j.width, j.height, j.source);
            d[3 * x] = MP_StoreU16(c.r);
            d[3 * x + 1] = MP_StoreU16(c.g);
            d[3 * x + 2] = MP_StoreU16(c.b);
        }
    }
}

} // namespace

void MP_UI_CalcPanoramaView(float yaw, float pitch, float zoom, int viewWidth, int viewHeight, int viewRowLength,
                            int panoramaWidth, int panoramaHeight, const std::uint16_t* panorama,
                            std::uint32_t* view)
{
    if (!panorama || !view || viewWidth <= 0 || viewHeight <= 0 || viewRowLength < viewWidth || panoramaWidth <= 0
        || panoramaHeight <= 0 || MP_RenderEngineBusy())
        return;
    PanoramaJob& j = g_Panorama;
    j = PanoramaJob{};
    // A pinhole camera: H is the horizontal axis, V the vertical axis, and F the forward direction
    // scaled by 0.7. The corner rays add ±0.5/zoom along V and ±1/zoom along H, so the horizontal
    // field is twice the vertical whatever the view's aspect ratio.
    const float sa = std::sin(yaw), ca = std::cos(yaw), sb = std::sin(pitch), cb = std::cos(pitch);
    const Vec H{ca, 0.0f, sa};
    const Vec V{sa * sb, -cb, -ca * sb};
    const Vec F = mul(0.7f, Vec{-sa * cb, -sb, ca * cb});
    const float aTop = -0.5f / zoom, aBottom = 0.5f / zoom, bLeft = -1.0f / zoom, bRight = 1.0f / zoom;
    auto K = [&](float a, float b) { return add(add(F, mul(a, V)), mul(b, H)); };
    j.kTL = K(aTop, bLeft);
    j.kTR = K(aTop, bRight);
    j.kBL = K(aBottom, bLeft);
    j.kBR = K(aBottom, bRight);
    j.viewWidth = viewWidth;
    j.viewHeight = viewHeight;
    j.rowLength = static_cast<std::size_t>(viewRowLength);
    j.panoramaWidth = panoramaWidth;
    j.panoramaHeight = panoramaHeight;
    j.panorama = panorama;
    j.view = view;
    // Views narrower than 1600 pixels use 16-pixel blocks, wider ones 32. Both divide 32, so bands
    // cut at multiples of 32 hold whole blocks.
    j.grid = viewWidth < 1600 ? 16 : 32;
    j.task.job = &j;

    // Band ends rounded down to multiples of 32, so every band holds whole blocks.
    const int n = MP_RenderWorkerCount();
    TaskFuncParams rec = j.task;
    rec.bands = n;
    int first = 0;
    for (int i = 1; i <= n; ++i) {
        // The 64-bit product keeps i x viewHeight from overflowing. For viewHeight 1000 and 4
        // workers, the ends become 224, 480, 736 and 992, and no band covers rows 992..999.
        int end = static_cast<int>(static_cast<std::int64_t>(i) * viewHeight / n);
        end = std::min(end, viewHeight) / 32 * 32;
        rec.y0 = first;
        // max keeps y1 >= y0 when rounding leaves a band empty, which can happen with many workers
        // on a short view.
        rec.y1 = std::max(end, first);
        rec.band = i - 1;
        MP_MT_StartTask(panoramaRows, &rec);
        first = rec.y1;
    }
    MP_MT_WaitForTasks();
}

int MP_MT_CalcPolarDistortion(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              float angle, float spiral, float zoom, float centreX, float centreY, int wrap)
{
    // A null buffer fails before the sizes are checked. An empty image succeeds without
    // allocating.
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3 * sizeof(std::uint16_t);
    auto* temp = static_cast<std::uint16_t*>(MP_Alloc(bytes));
    if (!temp)
        return MP_OUTOFMEMORY;

    const int n = MP_RenderWorkerCount();
    TaskFuncParams sine{};
    MP_MT_RunTableParts(MP_TaskSineLUT, &sine, n);

    PolarJob& j = g_Polar;
    j = PolarJob{};
    j.width = width;
    j.height = height;
    j.source = source;
    j.temp = temp;
    // Angle 0.5 gives A = -π/2 and 0.75 gives 0. Spiral 0.5 gives S = 0, and spiral 0 gives 0.005
    // radians per unit of radius.
    j.A = ((angle - 0.75f) * 2.0f) * 3.1415927f;
    j.S = ((1.0f - spiral) - 0.5f) * 0.01f;
    const float Z = zoom + 1.0f;
    // Zoom 1 gives k = 0.49975, so each output pixel reads the source at about half its distance
    // from the centre, magnifying the picture about twofold.
    j.k = (1.0f / Z) * 0.9995f;
    j.cx = centreX * static_cast<float>(width);
    j.cy = centreY * static_cast<float>(height);
    j.wrap = wrap;
    j.task.job = &j;
    MP_MT_RunRowPasses(polarRows, &j.task, height, n, nullptr, nullptr);

    // The copy happens only after every row is finished, which is what lets destination be the
    // same buffer as source.
    std::memcpy(destination, temp, bytes);
    std::free(temp);
    return MP_SUCCESS;
}
