// Polygonize: a jittered vertex grid drawn to the strongest nearby edges, its triangles or
// quadrilaterals filled with their mean colour, optionally merged by colour, outlined, given
// back some luminance structure and shaded as a wax relief.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/artistic/MP_Polygonize.h"
#include "engine/operators/artistic/MP_Posterize.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;

namespace {

// Job block and wax parameters shared between the driver and the pool tasks; each call overwrites
// both.
MP_JobBlock g_job;
MP_Params g_waxParams;

// The largest grid is 200 by 200 cells: 40401 vertices and 80000 triangles, below these caps;
// tables of 88000 entries hold any label a capped triangle count can produce.
constexpr int kMaxVertices = 44000;
constexpr int kMaxTriangles = 87998;
constexpr int kTableEntries = 88000;

void reportFraction(float f)
{
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * f);
}

void runStandard(MP_TaskFunc fn, MP_JobBlock& j, MP_Params* params, int height)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
}

void runBands(MP_TaskFunc fn, MP_JobBlock& j, MP_Params* params, int height)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunWorkerBands(fn, &tp, height, MP_UI_GetThreadCount());
}

// freeTables frees and nulls every table except polygon, which the driver keeps until the end and
// frees on its own.
struct Buffers {
    std::uint16_t* polygon = nullptr;
    float* lum = nullptr;
    std::uint16_t* gradient = nullptr;
    std::int32_t* labels = nullptr;
    float* vertices = nullptr;
    std::int32_t* triangles = nullptr;
    float* sums = nullptr;
    std::uint16_t* colours = nullptr;
    std::int32_t* merge = nullptr;

    void freeTables()
    {
        MP_Free(lum);
        MP_Free(gradient);
        MP_Free(labels);
        MP_Free(vertices);
        MP_Free(triangles);
        MP_Free(sums);
        MP_Free(colours);
        MP_Free(merge);
        lum = nullptr;
        gradient = nullptr;
        labels = nullptr;
        vertices = nullptr;
        triangles = nullptr;
        sums = nullptr;
        colours = nullptr;
        merge = nullptr;
    }
};

// The vertex of grid point (i, j): jittered, then drawn to the first strictly stronger gradient
// of its window in scan order, each later one only when stronger still.
void placeVertex(const std::uint16_t* gradient, int w, int h, int cx, int cy, int i, int jj, float* out)
{
    const float fw = static_cast<float>(w - 1), fh = static_cast<float>(h - 1);
    // Grid node in pixels, i / cx of the way across, clamped into the frame.
    const int xn = MP_clampInt(static_cast<int>(static_cast<float>(i) / static_cast<float>(cx) * fw), 0, w - 1);
    const int yn = MP_clampInt(static_cast<int>(static_cast<float>(jj) / static_cast<float>(cy) * fh), 0, h - 1);
    // The node's own gradient is the bar to beat, not the gradient at the jittered point.
    const std::uint16_t g0 = gradient[static_cast<std::size_t>(yn) * w + xn];
    int xa, xb, ya, yb;
    // Border nodes get a one-pixel window on their edge and no jitter across it, so outer vertices
    // stay on the frame and the mesh covers it; an interior window spans about ±0.49 cells, e.g. w
    // = 101, cx = 10, i = 3 gives node 30 and columns 25..33.
    if (i == 0) {
        xa = 0;
        xb = 1;
    } else if (i == cx) {
        xa = w - 1;
        xb = w;
    } else {
        xa = static_cast<int>((static_cast<float>(i) - 0.49f) / static_cast<float>(cx) * fw);
        xb = static_cast<int>((static_cast<float>(i) + 0.49f) / static_cast<float>(cx) * fw);
    }
    if (jj == 0) {
        ya = 0;
        yb = 1;
    } else if (jj == cy) {
        ya = h - 1;
        yb = h;
    } else {
        ya = static_cast<int>((static_cast<float>(jj) - 0.49f) / static_cast<float>(cy) * fh);
        yb = static_cast<int>((static_cast<float>(jj) + 0.49f) / static_cast<float>(cy) * fh);
    }
    xa = MP_clampInt(xa, 0, w);
    xb = MP_clampInt(xb, 0, w);
    ya = MP_clampInt(ya, 0, h);
    yb = MP_clampInt(yb, 0, h);
    int x = xn, y = yn;
    if (i != 0 && i != cx) {
        // Jitter up to 40 % of a cell (dx = 4 for 10-pixel cells), direction from the low bit of
        // one draw; each interior axis takes two draws, so the draw order depends only on the
        // grid.
        const int dx = MP_max(1, static_cast<int>(fw / static_cast<float>(cx) * 0.4f));
        const int q = MP_Random();
        x = (q & 1) ? xn + MP_Random() % dx : xn - MP_Random() % dx;
    }
    if (jj != 0 && jj != cy) {
        const int dy = MP_max(1, static_cast<int>(fh / static_cast<float>(cy) * 0.4f));
        const int q = MP_Random();
        y = (q & 1) ? yn + MP_Random() % dy : yn - MP_Random() % dy;
    }
    x = MP_clampInt(x, 0, w - 1);
    y = MP_clampInt(y, 0, h - 1);
    // If no window pixel beats the node's gradient, the jittered point is kept.
    std::uint16_t best = g0;
    for (int v = ya; v < yb; ++v) {
        const std::uint16_t* row = gradient + static_cast<std::size_t>(v) * w;
        for (int u = xa; u < xb; ++u)
            if (row[u] > best) {
                best = row[u];
                x = u;
                y = v;
            }
    }
    // Normalised by w - 1 and h - 1, so 1.0 means the last pixel.
    out[0] = static_cast<float>(x) / fw;
    out[1] = static_cast<float>(y) / fh;
}

// Scanlines of triangle t into the label plane.
void rasterise(const Buffers& b, int w, int h, int t, std::int32_t label)
{
    // Scaling by w and h rather than w - 1 puts a vertex at 1.0 one past the last pixel, which the
    // clamps absorb.
    int X[3], Y[3];
    for (int k = 0; k < 3; ++k) {
        const float* v = b.vertices + 2 * static_cast<std::size_t>(b.triangles[3 * t + k]);
        X[k] = static_cast<int>(static_cast<float>(w) * v[0]);
        Y[k] = static_cast<int>(static_cast<float>(h) * v[1]);
    }
    const int y0 = MP_clampInt(MP_min(Y[0], MP_min(Y[1], Y[2])), 0, h);
    const int y1 = MP_clampInt(MP_max(Y[0], MP_max(Y[1], Y[2])), 0, h);
    // Rows from the top vertex up to, not including, the bottom one; each row fills [lo, hi)
    // between the outermost edge crossings, later triangles overwrite earlier ones, and uncovered
    // pixels keep label 0.
    for (int k = y0; k < y1; ++k) {
        bool any = false;
        int lo = 0, hi = 0;
        for (int e = 0; e < 3; ++e) {
            int a = e, c = (e + 1) % 3;
            if (Y[a] == Y[c])
                continue;
            // Ordering each edge's ends top to bottom lets one interpolation serve both edge
            // directions.
            if (Y[a] > Y[c]) {
                const int s = a;
                a = c;
                c = s;
            }
            if (k < Y[a] || k > Y[c])
                continue;
            const int x = static_cast<int>(static_cast<float>(X[a]) + static_cast<float>(k - Y[a]) *
                                                                          static_cast<float>(X[c] - X[a]) /
                                                                          static_cast<float>(Y[c] - Y[a]));
            if (!any) {
                lo = hi = x;
                any = true;
            } else {
                lo = MP_min(lo, x);
                hi = MP_max(hi, x);
            }
        }
        if (!any)
            continue;
        std::int32_t* row = b.labels + static_cast<std::size_t>(k) * w;
        for (int x = MP_max(lo, 0); x < MP_min(hi, w); ++x)
            row[x] = label;
    }
}

// Mean colour of each label over pic, stored as four uint16 per label with the fourth left 0;
// labels must stay below the labels count because the plane's values index sums directly, and a
// label with no pixels gets black.
void regionColours(const Buffers& b, const std::uint16_t* pic, std::size_t pixels, int labels)
{
    std::memset(b.sums, 0, sizeof(float) * 4 * static_cast<std::size_t>(labels));
    for (std::size_t i = 0; i < pixels; ++i) {
        float* s = b.sums + 4 * static_cast<std::size_t>(b.labels[i]);
        const std::uint16_t* p = pic + 3 * i;
        s[0] += static_cast<float>(p[0]);
        s[1] += static_cast<float>(p[1]);
        s[2] += static_cast<float>(p[2]);
        s[3] += 1.0f;
    }
    for (int k = 0; k < labels; ++k) {
        const float* s = b.sums + 4 * static_cast<std::size_t>(k);
        std::uint16_t* c = b.colours + 4 * static_cast<std::size_t>(k);
        const float inv = s[3] > 0.0f ? 1.0f / s[3] : 0.0f;
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = s[3] > 0.0f ? static_cast<std::uint16_t>(MP_TruncToInt(s[ch] * inv, 0, 65535)) : 0;
        c[3] = 0;
    }
}

} // namespace

int MP_PolygonizePlaceVertices(const std::uint16_t* gradient, int width, int height, int cx, int cy, float* vertices,
                               int capacity)
{
    // A fixed seed on every call makes the same gradient and grid give the same vertices.
    MP_SetRandomSeed(0x12345678);
    int nv = 0;
    for (int jj = 0; jj <= cy; ++jj)
        for (int i = 0; i <= cx; ++i) {
            float v[2];
            placeVertex(gradient, width, height, cx, cy, i, jj, v);
            // Nodes past capacity are still placed, keeping their random draws, but dropped; the
            // return value counts only stored vertices.
            if (nv < capacity) {
                vertices[2 * nv] = v[0];
                vertices[2 * nv + 1] = v[1];
                ++nv;
            }
        }
    return nv;
}

int MP_calcPixelPolygonize(int width, int height, unsigned short* src, unsigned short* dst, int srcBytes,
                           int dstBytes, MP_Params* params)
{
    // Missing buffers and empty sizes are reported as errors rather than ignored.
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const float psf = params->previewscalingfactor, u = params->unit_kernel_multiplier;
    // Gradient radius from p[0]: up to 50 pixels scaled by preview and unit factors, clamped to
    // 1..MP_GRADIENT_HALF.
    const int r = MP_clampInt(static_cast<int>(MP_clamp01(params->p[0][0]) * 50.0f * psf * u), 1, MP_GRADIENT_HALF);
    const float fine = MP_clamp01(params->p[1][0]);
    // Squaring the fraction keeps fine grids for high settings: 5 cells at 0, 53 at 0.5 and 200 at
    // 1 along the longer side.
    const int c = static_cast<int>(fine * fine * 195.0f + 5.0f);
    const float relief = MP_clamp01(params->p[2][0]);
    // 3 (triangles) for small p[3]; 4 (quadrilaterals) once p[3] + 3.01 reaches 4, which takes a
    // value near 1.
    const int corners = static_cast<int>(MP_clamp01(params->p[3][0]) + 3.01f);
    const float outline = MP_clamp01(params->p[4][0]) * psf;
    const float structure = MP_clamp01(params->p[5][0]);
    // Merge threshold per channel in 16-bit units, 0 to 4096; below 1 no regions merge.
    const int T = static_cast<int>(MP_clamp01(params->p[6][0]) * 16.0f * 256.0f);
    const float longer = static_cast<float>(MP_max(width, height));
    // The longer side gets c cells and the other side proportionally fewer: 400 by 200 with c =
    // 100 gives 100 by 50.
    const int cx = static_cast<int>(static_cast<float>(width) / longer * static_cast<float>(c));
    const int cy = static_cast<int>(static_cast<float>(height) / longer * static_cast<float>(c));
    // No grid fits: the picture stays as it is.
    if (width < 2 || height < 2 || cx < 1 || cy < 1) {
        if (src != dst)
            std::memcpy(dst, src, pixels * 6u);
        return MP_SUCCESS;
    }

    Buffers b;
    b.polygon = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6u));
    b.lum = static_cast<float*>(MP_AllocImageMemory(pixels * sizeof(float)));
    b.gradient = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 2u));
    b.labels = static_cast<std::int32_t*>(MP_AllocImageMemory(pixels * 4u));
    b.vertices = static_cast<float*>(MP_Alloc(sizeof(float) * 2 * kMaxVertices));
    b.triangles = static_cast<std::int32_t*>(MP_Alloc(sizeof(std::int32_t) * 3 * kTableEntries));
    b.sums = static_cast<float*>(MP_Alloc(sizeof(float) * 4 * kTableEntries));
    b.colours = static_cast<std::uint16_t*>(MP_Alloc(sizeof(std::uint16_t) * 4 * kTableEntries));
    b.merge = static_cast<std::int32_t*>(MP_Alloc(sizeof(std::int32_t) * kTableEntries));
    if (!b.polygon || !b.lum || !b.gradient || !b.labels || !b.vertices || !b.triangles || !b.sums || !b.colours ||
        !b.merge) {
        b.freeTables();
        MP_Free(b.polygon);
        return MP_OUTOFMEMORY;
    }
    // The relief edits this copy, so the caller's params stay untouched.
    g_waxParams = *params;
    // Label 0 is what pixels no triangle covers end up with.
    std::memset(b.polygon, 0, pixels * 6u);
    std::memset(b.labels, 0, pixels * 4u);
    // Two buffers: the picture is the source, and the destination is written only at the end.
    const std::uint16_t* pic = src;

    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    // A power table with exponent 0.5 is built before the luminance plane and the gradient
    // magnitude of radius r that the vertices are drawn to.
    j.pow_exponent = 0.5f;
    {
        TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
        MP_MT_RunTableParts(MP_TaskPowExponentLUT, &tp, MP_UI_GetThreadCount());
    }
    j.width = width;
    j.height = height;
    j.params = params;
    j.src = pic;
    j.float_plane = b.lum;
    runBands(MP_TaskLuminanceFloatPlane, j, params, height);
    MP_FillGradientRatioWeights(r, MP_GradientReach(r, params));
    j.radius = r;
    j.dst = b.gradient;
    runStandard(MP_TaskGradientMagnitudePlane, j, params, height);
    reportFraction(0.25f);

    const int nv = MP_PolygonizePlaceVertices(b.gradient, width, height, cx, cy, b.vertices, kMaxVertices);
    reportFraction(0.3f);

    int nt = 0;
    // Node a is a cell's top-left and bb its bottom-left; the cell splits along the top-right to
    // bottom-left diagonal into two triangles, and a triangle naming a vertex beyond the stored
    // count is skipped.
    for (int jj = 0; jj < cy; ++jj)
        for (int i = 0; i < cx; ++i) {
            const int a = jj * (cx + 1) + i, bb = (jj + 1) * (cx + 1) + i;
            const int tri[2][3] = {{a, a + 1, bb}, {a + 1, bb + 1, bb}};
            for (const auto& t : tri)
                if (nt < kMaxTriangles && t[0] < nv && t[1] < nv && t[2] < nv) {
                    std::memcpy(b.triangles + 3 * nt, t, sizeof t);
                    ++nt;
                }
        }
    int highest = 0;
    for (int t = 0; t < nt; ++t) {
        // In quadrilateral mode both triangles of a cell share label t / 2 and fill as one region;
        // this relies on triangles being added in pairs.
        const std::int32_t label = corners == 3 ? t : t / 2;
        highest = MP_max(highest, label);
        rasterise(b, width, height, t, label);
    }
    reportFraction(0.35f);

    // The count covers every label in the plane, including 0 for uncovered pixels.
    regionColours(b, pic, pixels, MP_max(nt, highest + 1));
    reportFraction(0.4f);

    // Greedy single pass: each surviving label k absorbs every later survivor whose colour lies
    // within T of k's on all three channels, and absorbed labels point straight at k so one lookup
    // remaps a pixel; with T = 2048, channels of 10000 and 12000 merge while 10000 and 12048 do
    // not.
    if (T >= 1) {
        for (int k = 0; k <= highest; ++k)
            b.merge[k] = k;
        for (int k = 0; k <= highest; ++k) {
            if (b.merge[k] != k)
                continue;
            const std::uint16_t* ck = b.colours + 4 * static_cast<std::size_t>(k);
            for (int m = k + 1; m <= highest; ++m) {
                if (b.merge[m] != m)
                    continue;
                const std::uint16_t* cm = b.colours + 4 * static_cast<std::size_t>(m);
                if (std::abs(ck[0] - cm[0]) < T && std::abs(ck[1] - cm[1]) < T && std::abs(ck[2] - cm[2]) < T)
                    b.merge[m] = k;
            }
        }
        for (std::size_t i = 0; i < pixels; ++i)
            b.labels[i] = b.merge[b.labels[i]];
        // Means are recomputed so each merged region gets one colour over all its pixels.
        regionColours(b, pic, pixels, highest + 1);
    }

    // Fills the mosaic row by row from the label plane, using the colour table indexed by label.
    j.src = b.polygon;
    j.label_plane = b.labels;
    j.aux = b.colours;
    runBands(MP_TaskRegionFillRow, j, params, height);
    reportFraction(0.43f);
    // Puts back luminance detail from the picture into the mosaic at the structure strength.
    if (structure > 0.0f) {
        j.src = pic;
        j.dst = b.polygon;
        j.strength = structure;
        runStandard(MP_TaskLuminanceRestoreRow, j, params, height);
        reportFraction(0.47f);
    }
    // Draws region borders in the colour from p[7][2..4], with a strength scaled by the preview
    // factor.
    if (outline > 0.0f) {
        j.src = b.polygon;
        j.label_plane = b.labels;
        j.line_r = MP_clamp01(params->p[7][2]);
        j.line_g = MP_clamp01(params->p[7][3]);
        j.line_b = MP_clamp01(params->p[7][4]);
        j.strength = outline;
        runBands(MP_TaskRegionOutlineRow, j, params, height);
        reportFraction(0.5f);
    }
    // Labels and colour tables are not needed after the outline, so only the mosaic stays
    // allocated through the relief.
    b.freeTables();

    // Wax relief applied in place to the mosaic, with a kernel scaled by the preview and unit
    // factors, fixed settings, relief as strength and p[4] cleared.
    if (relief > 0.0f) {
        MP_Params& wp = g_waxParams;
        MP_calcKernelShape(static_cast<int>(psf * 12.5f * u), &wp);
        wp.p[0][0] = 0.25f;
        wp.p[1][0] = relief;
        wp.p[2][0] = 0.42f;
        wp.p[2][1] = 0.42f;
        wp.p[3][0] = 0.0f;
        wp.p[3][1] = 100.0f;
        std::memset(wp.p[4], 0, sizeof wp.p[4]);
        MP_calcPixelWaxPaint(width, height, b.polygon, b.polygon, srcBytes, dstBytes, &wp);
        reportFraction(0.85f);
    }

    // A stopped pass leaves the mosaic unfinished: keep the destination.
    if (!MP_UI_GetAbort()) {
        // Layer type and opacity come from p[8]; when a blend is needed the source and the mosaic
        // are combined into dst, otherwise the mosaic is copied.
        MP_MT_PrepareGeometrySets(width, height, 9, params);
        j = MP_JobBlock{};
        j.width = width;
        j.height = height;
        j.params = params;
        j.blend_type = MP_GetLayerType(params->p[8][0]);
        j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[8][1]));
        if (MP_NeedsLayerBlend(j.blend_type, j.opacity, params)) {
            j.src = pic;
            j.aux = b.polygon;
            j.dst = dst;
            runStandard(MP_TaskPolygonizeBlendRow, j, params, height);
        } else {
            std::memcpy(dst, b.polygon, pixels * 6u);
        }
        reportFraction(1.0f);
    }
    // Freed on every path past allocation, aborted runs included.
    MP_Free(b.polygon);
    return MP_SUCCESS;
}
