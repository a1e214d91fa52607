// Brush drawing and baroque painting: regions grown from seeds in square rings around the image
// centre, painted with their mean colour. The growth runs on the calling thread with an explicit
// stack that visits in exactly the order of the recursive description (the order decides which
// region claims a pixel), so no thread's stack size limits the budget.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_Painting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using MP_Operators::MP_JobBlock;
using namespace MP_Painting;

namespace {

// Region statistics: 64-bit sums (float sums of a large region can lift the mean past 65535).
struct RegionStats {
    std::int64_t* sums = nullptr;  // three per region, in the scratch block
    // Pixels per region, indexed by label.
    std::int32_t* counts = nullptr;
};

// Filled by accumulate on the calling thread and read by regionMean in the row tasks.
RegionStats g_Stats;

void reportRing(int m, int rings, float share)
{
    // Progress for ring m. A share of 0.5, as the baroque driver passes, maps all rings onto the
    // first half of the range.
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset
                                                  + MP_CurrentProgressRange * share * static_cast<float>(m)
                                                        / static_cast<float>(rings));
}

// The mean of region `label`, channel ch, on the 16-bit scale, capped at 65535.
inline std::uint16_t regionMean(int label, int ch)
{
    const std::int64_t n = g_Stats.counts[label];
    // An empty region paints black.
    if (n <= 0)
        return 0;
    // Integer division truncates: a sum of 7 over 2 pixels gives 3.
    const std::int64_t v = g_Stats.sums[3 * static_cast<std::size_t>(label) + ch] / n;
    return static_cast<std::uint16_t>(v > 65535 ? 65535 : v);
}

// Sums and counts of regions 0..regions-1 over the source (calling thread).
void accumulate(const std::uint16_t* src, const std::int32_t* labels, std::size_t pixels, int regions)
{
    // Only the first `regions` entries are cleared and used.
    std::memset(g_Stats.sums, 0, 3 * sizeof(std::int64_t) * static_cast<std::size_t>(regions));
    std::memset(g_Stats.counts, 0, sizeof(std::int32_t) * static_cast<std::size_t>(regions));
    for (std::size_t i = 0; i < pixels; ++i) {
        const int l = labels[i];
        // Unlabelled pixels (−1) and labels out of range add nothing.
        if (l < 0 || l >= regions)
            continue;
        std::int64_t* s = g_Stats.sums + 3 * static_cast<std::size_t>(l);
        s[0] += src[3 * i];
        s[1] += src[3 * i + 1];
        s[2] += src[3 * i + 2];
        ++g_Stats.counts[l];
    }
}

void meanRows(const TaskFuncParams& tp, int geometryRow, bool blended)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    // The direct path writes each pixel's region mean straight into dst.
    if (!blended) {
        for (int y = tp.y0; y < tp.y1; ++y)
            for (std::size_t x = 0; x < w; ++x) {
                const std::size_t at = w * static_cast<std::size_t>(y) + x;
                const int l = j.label_plane[at];
                std::uint16_t* d = j.dst + 3 * at;
                d[0] = regionMean(l, 0);
                d[1] = regionMean(l, 1);
                d[2] = regionMean(l, 2);
            }
        return;
    }
    // The blend path gives MP_FinishRows the region mean on the 0..1 scale; geometryRow selects
    // the area opacity.
    MP_Artistic::MP_FinishRows(tp, geometryRow, [&](int, int, std::size_t at, const MP_float3&) {
        const int l = j.label_plane[at];
        return MP_float3{regionMean(l, 0) * MP_INV65535, regionMean(l, 1) * MP_INV65535,
                         regionMean(l, 2) * MP_INV65535};
    });
}

// ---- Brush drawing ------------------------------------------------------------------------

struct PaintGrow {
    int width = 0, height = 0;
    // Colour of the current region's seed; every candidate pixel of the region is compared against
    // it.
    int seed[3] = {0, 0, 0};
    int budget = 1;
    const std::uint16_t* src = nullptr;
    std::int32_t* labels = nullptr;
};

PaintGrow g_Grow;

struct PaintFrame {
    // k counts the pixels labelled on the way to this frame, tau is the tolerance at this point,
    // and phase is the next step to take.
    int x, y, k;
    float tau;
    int phase;
};

inline bool withinTolerance(int x, int y, float tau)
{
    const std::uint16_t* p = g_Grow.src + 3 * (static_cast<std::size_t>(y) * g_Grow.width + x);
    // The tolerance is truncated to whole units, so 100.9 accepts differences of up to 100 on each
    // channel.
    const int t = static_cast<int>(tau);
    return std::abs(p[0] - g_Grow.seed[0]) <= t && std::abs(p[1] - g_Grow.seed[1]) <= t
        && std::abs(p[2] - g_Grow.seed[2]) <= t;
}

inline std::int32_t& labelAt(int x, int y) { return g_Grow.labels[static_cast<std::size_t>(y) * g_Grow.width + x]; }

// Points at the driver's frame vector while the rings are grown, and is null otherwise.
std::vector<PaintFrame>* g_PaintStack = nullptr;

} // namespace

// Frames: phase 0 test and label, 1..3 the neighbours above, left and right, 4 the move down.
void MP_PaintingGrowRegion(int x, int y, int label, int k, int Bs, float tau)
{
    // A start already at the budget labels nothing.
    if (k >= Bs)
        return;
    std::vector<PaintFrame>& st = *g_PaintStack;
    st.clear();
    st.push_back({x, y, k, tau, 0});
    const int W = g_Grow.width, H = g_Grow.height;
    while (!st.empty()) {
        const std::size_t top = st.size() - 1;
        // The frame is copied and written back by index, because push_back may move the vector's
        // storage.
        PaintFrame f = st[top];
        switch (f.phase) {
        case 0:
            // A failed test pops without labelling. Neighbours were checked for a label before
            // they were pushed.
            if (!withinTolerance(f.x, f.y, f.tau)) {
                st.pop_back();
                continue;
            }
            labelAt(f.x, f.y) = label;
            // Each labelled pixel adds one to k and shrinks the tolerance by 0.2%, so after 500
            // steps tau is about 37% of its start (0.998^500 ≈ 0.37).
            st[top].k = f.k + 1;
            st[top].tau = f.tau * 0.998f;
            st[top].phase = 1;
            continue;
        case 1:
            // The phase moves on before the push, so the parent resumes at its next neighbour once
            // the child's frames are popped.
            st[top].phase = 2;
            if (f.y - 1 >= 0 && labelAt(f.x, f.y - 1) == -1 && f.k < Bs)
                st.push_back({f.x, f.y - 1, f.k, f.tau, 0});
            continue;
        case 2:
            st[top].phase = 3;
            if (f.x - 1 >= 0 && labelAt(f.x - 1, f.y) == -1 && f.k < Bs)
                st.push_back({f.x - 1, f.y, f.k, f.tau, 0});
            continue;
        case 3:
            st[top].phase = 4;
            if (f.x + 1 < W && labelAt(f.x + 1, f.y) == -1 && f.k < Bs)
                st.push_back({f.x + 1, f.y, f.k, f.tau, 0});
            continue;
        default:
            // Moving down is a tail step: the frame itself moves one row down with its raised k
            // and lowered tau, instead of pushing a new frame.
            if (f.y + 1 < H && labelAt(f.x, f.y + 1) == -1 && f.k < Bs) {
                st[top].y = f.y + 1;
                st[top].phase = 0;
            } else {
                st.pop_back();
            }
            continue;
        }
    }
}

void MP_PaintingGrowRegionWrap(int x, int y, int label, int k, int Bs, float tau)
{
    // The wrapping form pushes every neighbour and does all tests on entry. Columns wrap by one
    // width, and rows stop at the image edges.
    std::vector<PaintFrame>& st = *g_PaintStack;
    st.clear();
    st.push_back({x, y, k, tau, 0});
    const int W = g_Grow.width, H = g_Grow.height;
    while (!st.empty()) {
        const std::size_t top = st.size() - 1;
        PaintFrame f = st[top];
        switch (f.phase) {
        case 0:
            if (f.x < 0)
                f.x += W;
            else if (f.x >= W)
                f.x -= W;
            st[top].x = f.x;
            // A frame that is out of rows, past the budget, already labelled or outside the
            // tolerance is dropped.
            if (f.y < 0 || f.y >= H || f.k >= Bs || f.x < 0 || f.x >= W || labelAt(f.x, f.y) != -1
                || !withinTolerance(f.x, f.y, f.tau)) {
                st.pop_back();
                continue;
            }
            labelAt(f.x, f.y) = label;
            st[top].k = f.k + 1;
            st[top].tau = f.tau * 0.998f;
            st[top].phase = 1;
            continue;
        case 1:
            st[top].phase = 2;
            st.push_back({f.x, f.y - 1, f.k, f.tau, 0});
            continue;
        case 2:
            st[top].phase = 3;
            st.push_back({f.x - 1, f.y, f.k, f.tau, 0});
            continue;
        case 3:
            st[top].phase = 4;
            st.push_back({f.x + 1, f.y, f.k, f.tau, 0});
            continue;
        default:
            // Moving down is a tail step here too; phase 0 drops it if it leaves the image.
            st[top].y = f.y + 1;
            st[top].phase = 0;
            continue;
        }
    }
}

void MP_TaskPaintingBlend(TaskFuncParams tp) { meanRows(tp, 3, true); }
void MP_TaskPaintingDirect(TaskFuncParams tp) { meanRows(tp, 3, false); }

namespace {

// Visits the pixels of ring m around (cx, cy) in rows top to bottom, columns left to right:
// the ring's first and last row fully, the rows between at their two ring columns.
template <class Visit>
void visitRing(int width, int height, int cx, int cy, int m, Visit&& visit)
{
    // Ring m is the square at Chebyshev distance m from the centre, clipped to the image.
    const int y0 = MP_max(cy - m, 0), y1 = MP_min(cy + m, height - 1);
    const int x0 = MP_max(cx - m, 0), x1 = MP_min(cx + m, width - 1);
    for (int y = y0; y <= y1; ++y) {
        const bool full = y == y0 || y == y1;
        // Rows between the first and last jump 2m columns from x0. For m = 0 the step is 1 and
        // only the centre is visited.
        const int step = full ? 1 : MP_max(2 * m, 1);
        for (int x = x0; x <= x1; x += step)
            if (MP_max(std::abs(x - cx), std::abs(y - cy)) == m)
                visit(x, y);
    }
}

// Label plane, counts and scratch for the sums of up to `regions` regions; false on failure.
bool takeRegionPlanes(std::size_t pixels, std::int32_t** labels)
{
    *labels = static_cast<std::int32_t*>(MP_AllocImageMemory(pixels * sizeof(std::int32_t)));
    // This scratch block only has to exist for now; takeSums requests it again, sized to the
    // region count.
    g_Stats.sums = reinterpret_cast<std::int64_t*>(MP_GetBuffer(pixels * 12u));
    // One count per pixel is enough: each pixel lies on one ring, is visited at most once and
    // seeds at most one region, so regions never exceed pixels.
    g_Stats.counts = static_cast<std::int32_t*>(MP_AllocImageMemory(pixels * sizeof(std::int32_t)));
    return *labels && g_Stats.sums && g_Stats.counts;
}

void freeRegionPlanes(std::int32_t* labels)
{
    // Labels and counts are released; the sums live in the MP_GetBuffer block and are only
    // forgotten.
    std::free(labels);
    std::free(g_Stats.counts);
    g_Stats.counts = nullptr;
    g_Stats.sums = nullptr;
}

// The 64-bit sums of `regions` regions in the scratch block; null when it cannot grow.
bool takeSums(int regions)
{
    // Three 64-bit sums per region, with room for one region when there are none.
    g_Stats.sums = reinterpret_cast<std::int64_t*>(
        MP_GetBuffer(MP_max(1, regions) * 3u * sizeof(std::int64_t)));
    return g_Stats.sums != nullptr;
}

} // namespace

int MP_calcPixelPainting(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float psf = MP_clamp01(params->previewscalingfactor);
    // The budget is 1001 pixels per region for fraction 1 at scale 1 and 251 at scale 0.5; it
    // grows with the square of the scale.
    const int Bs = static_cast<int>(std::pow(MP_PaintFraction(params, 0), 1.2f) * 1000.0f * psf * psf + 1.0f);
    // Per-channel tolerance: fraction 0.5 gives 19660.5, of which withinTolerance uses 19660.
    const float tau0 = MP_PaintFraction(params, 1) * 0.6f * 65535.0f;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::int32_t* labels = nullptr;
    // On failure, whichever planes were allocated are freed.
    if (!takeRegionPlanes(pixels, &labels)) {
        freeRegionPlanes(labels);
        return MP_OUTOFMEMORY;
    }
    std::vector<PaintFrame> stack;
    // Room for Bs + 2 frames, since each nesting level raises k by one and the growth stops at Bs.
    stack.reserve(static_cast<std::size_t>(Bs) + 2);
    g_PaintStack = &stack;
    MP_MT_PrepareGeometrySets(width, height, 3, params);
    // −1 marks an unlabelled pixel; the growth only enters such pixels.
    std::fill(labels, labels + pixels, -1);

    g_Grow.width = width;
    g_Grow.height = height;
    g_Grow.budget = Bs;
    g_Grow.src = src;
    g_Grow.labels = labels;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // The rings are centred on the middle pixel: width 9 gives cx = 4.
    const int cx = width >> 1, cy = height >> 1;
    // Width 9 and height 5 give 5 rings (m = 0..4), and m = 4 reaches columns 0 and 8.
    const int rings = MP_max(width, height) / 2 + 1;
    int regions = 0;
    for (int m = 0; m < rings; ++m) {
        visitRing(width, height, cx, cy, m, [&](int x, int y) {
            // Pixels claimed by an earlier region are skipped; each other ring pixel seeds a new
            // region from its own colour.
            if (labelAt(x, y) != -1)
                return;
            const std::uint16_t* p = src + 3 * (static_cast<std::size_t>(y) * width + x);
            g_Grow.seed[0] = p[0];
            g_Grow.seed[1] = p[1];
            g_Grow.seed[2] = p[2];
            if (panorama)
                MP_PaintingGrowRegionWrap(x, y, regions, 0, Bs, tau0);
            else
                MP_PaintingGrowRegion(x, y, regions, 0, Bs, tau0);
            // Labels run 0, 1, 2 and so on in seeding order, so regions ends as the number of
            // labels.
            ++regions;
        });
        // Progress is reported at ring 0 and then every 511 rings.
        if (m % 511 == 0)
            reportRing(m, rings, 1.0f);
    }
    g_PaintStack = nullptr;
    // The sums are sized only now that the region count is known.
    if (!takeSums(regions)) {
        freeRegionPlanes(labels);
        return MP_OUTOFMEMORY;
    }
    accumulate(src, labels, pixels, regions);

    // The job block is filled only after the growth, which works from g_Grow alone.
    MP_PaintFillFrame(width, height, src, params, 2);
    g_PaintingJob.dst = dst;
    g_PaintingJob.label_plane = labels;
    MP_PaintRunChunks(MP_PaintNeedsBlend(params, 2) ? MP_TaskPaintingBlend : MP_TaskPaintingDirect, height, false);
    freeRegionPlanes(labels);
    return MP_SUCCESS;
}

// ---- Baroque painting ---------------------------------------------------------------------

namespace {

struct OelGrow {
    int width = 0, height = 0;
    // The label given to pixels the current growth claims.
    int region = 0;
    // T is the grey tolerance at depth 0, and D is the depth at which the growth stops.
    int T = 0, D = 1;
    const std::uint16_t* grey = nullptr;
    std::int32_t* labels = nullptr;
    // Whether columns wrap around the image width.
    bool wrap = false;
};

OelGrow g_Oel;

struct OelFrame {
    // n neighbours were collected, and next is the index of the one to visit next.
    int n, next;
    // The neighbours, held in ascending grey order.
    int cx[8], cy[8];
    // The grey of this pixel, which its neighbours are compared with.
    int g;
    int depth;
};

std::vector<OelFrame>* g_OelStack = nullptr;

inline std::int32_t& oelLabel(int x, int y) { return g_Oel.labels[static_cast<std::size_t>(y) * g_Oel.width + x]; }
inline int oelGrey(int x, int y) { return g_Oel.grey[static_cast<std::size_t>(y) * g_Oel.width + x]; }

// Entry tests and labelling of (x, y); on success a frame with its sorted neighbours is pushed.
void oelEnter(int x, int y, int depth, int reference)
{
    const int W = g_Oel.width, H = g_Oel.height;
    if (g_Oel.wrap) {
        if (x < 0)
            x += W;
        else if (x >= W)
            x -= W;
    }
    // Nothing happens outside the image, at the depth limit or on a labelled pixel.
    if (x < 0 || y < 0 || x >= W || y >= H || depth >= g_Oel.D || oelLabel(x, y) != -1)
        return;
    const int g = oelGrey(x, y);
    // The tolerance shrinks by one per level: with T = 100, depth 30 accepts differences of up to
    // 70 from the parent's grey.
    if (std::abs(reference - g) > g_Oel.T - depth)
        return;
    oelLabel(x, y) = g_Oel.region;
    OelFrame f;
    f.n = 0;
    f.next = 0;
    f.g = g;
    f.depth = depth;
    int gv[8];
    // The eight neighbours in reading order, from top left to bottom right.
    static const int dxs[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static const int dys[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    for (int i = 0; i < 8; ++i) {
        int nx = x + dxs[i];
        const int ny = y + dys[i];
        if (g_Oel.wrap) {
            if (nx < 0)
                nx += W;
            else if (nx >= W)
                nx -= W;
        }
        // Neighbours already labelled are skipped. The others are tested again when visited, since
        // an earlier sibling may claim them first.
        if (nx < 0 || ny < 0 || nx >= W || ny >= H || oelLabel(nx, ny) != -1)
            continue;
        // Stable insertion: moves ahead only of strictly greater values.
        const int v = oelGrey(nx, ny);
        int at = f.n;
        while (at > 0 && gv[at - 1] > v) {
            gv[at] = gv[at - 1];
            f.cx[at] = f.cx[at - 1];
            f.cy[at] = f.cy[at - 1];
            --at;
        }
        gv[at] = v;
        f.cx[at] = nx;
        f.cy[at] = ny;
        ++f.n;
    }
    g_OelStack->push_back(f);
}

void oelGrow(int x, int y, int depth, int reference)
{
    std::vector<OelFrame>& st = *g_OelStack;
    st.clear();
    oelEnter(x, y, depth, reference);
    while (!st.empty()) {
        OelFrame& f = st.back();
        if (f.next >= f.n) {
            st.pop_back();
            continue;
        }
        // The index is taken and advanced before oelEnter may push a frame, because the push can
        // move the vector and f is not used after it.
        const int i = f.next++;
        // Each neighbour enters one level deeper and is compared with this pixel's grey rather
        // than the seed's.
        oelEnter(f.cx[i], f.cy[i], f.depth + 1, f.g);
    }
}

} // namespace

void MP_OelbildGrowRegion(int x, int y, int depth, int reference)
{
    // Sets the wrap flag read by oelEnter before the growth starts.
    g_Oel.wrap = false;
    oelGrow(x, y, depth, reference);
}

void MP_OelbildGrowRegionWrap(int x, int y, int depth, int reference)
{
    g_Oel.wrap = true;
    oelGrow(x, y, depth, reference);
}

void MP_TaskOelbildGrey(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t at = w * static_cast<std::size_t>(y) + x;
            const std::uint16_t* s = j.src + 3 * at;
            // Weights 1, 2, 1 over four: (10000 + 2·20000 + 30000) / 4 = 20000.
            j.paint_grey[at] = static_cast<std::uint16_t>((s[0] + 2 * s[1] + s[2]) >> 2);
        }
}

void MP_TaskOelbildFill(TaskFuncParams tp) { meanRows(tp, 5, false); }
void MP_TaskOelbildBlend(TaskFuncParams tp) { meanRows(tp, 5, true); }

int MP_calcPixelOelbild(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float psf = MP_clamp01(params->previewscalingfactor);
    // The depth limit has the same form as the brush budget: fraction 1 at scale 1 gives 1001.
    const int D = static_cast<int>(std::pow(MP_PaintFraction(params, 1), 1.2f) * 1000.0f * psf * psf + 1.0f);
    // Fraction 1 gives 0.12 · 65535, truncated to 7864.
    const int T = static_cast<int>(MP_PaintFraction(params, 2) * 0.04f * 3.0f * 65535.0f);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::int32_t* labels = nullptr;
    const bool planes = takeRegionPlanes(pixels, &labels);
    // The grey plane is requested only when the region planes were obtained.
    auto* grey = static_cast<std::uint16_t*>(planes ? MP_AllocImageMemory(pixels * 2u) : nullptr);
    if (!planes || !grey) {
        freeRegionPlanes(labels);
        std::free(grey);
        return MP_OUTOFMEMORY;
    }
    // The relief gets the record and geometry row as they were before the sets are prepared.
    auto* relief = new MP_Params(*params);
    MP_MT_PrepareGeometrySets(width, height, 5, params);

    MP_PaintFillFrame(width, height, src, params, 4);
    g_PaintingJob.paint_grey = grey;
    {
        TaskFuncParams tp = MP_Operators::MP_JobTask(&g_PaintingJob, params);
        // The grey plane is computed in one threaded pass before the growth reads it.
        MP_MT_RunSinglePass(MP_TaskOelbildGrey, &tp, height, MP_UI_GetThreadCount());
    }
    std::fill(labels, labels + pixels, -1);

    std::vector<OelFrame> stack;
    stack.reserve(static_cast<std::size_t>(D) + 2);
    g_OelStack = &stack;
    g_Oel.width = width;
    g_Oel.height = height;
    g_Oel.T = T;
    g_Oel.D = D;
    g_Oel.grey = grey;
    g_Oel.labels = labels;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const int cx = width >> 1, cy = height >> 1;
    const int rings = (MP_max(width, height) >> 1) + 1;
    int regions = 0;
    for (int r = 0; r < rings; ++r) {
        visitRing(width, height, cx, cy, r, [&](int x, int y) {
            if (oelLabel(x, y) != -1)
                return;
            // The label is set before each growth, so oelEnter writes it.
            g_Oel.region = regions;
            if (panorama)
                MP_OelbildGrowRegionWrap(x, y, 0, oelGrey(x, y));
            else
                MP_OelbildGrowRegion(x, y, 0, oelGrey(x, y));
            ++regions;
        });
        if (r % 511 == 0)
            reportRing(r, rings, 0.5f);
    }
    g_OelStack = nullptr;
    // The grey plane is no longer needed after the growth, so the job drops its pointer.
    std::free(grey);
    g_PaintingJob.paint_grey = nullptr;
    if (!takeSums(regions)) {
        freeRegionPlanes(labels);
        // The relief copy is released on this path as well.
        delete relief;
        return MP_OUTOFMEMORY;
    }
    accumulate(src, labels, pixels, regions);

    g_PaintingJob.dst = dst;
    g_PaintingJob.label_plane = labels;
    const bool blended = MP_PaintNeedsBlend(params, 4);
    MP_PaintRunChunks(blended ? MP_TaskOelbildBlend : MP_TaskOelbildFill, height, false);
    // The fill pass ends three quarters of the way through the progress range.
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * 0.75f);
    freeRegionPlanes(labels);

    // The copy takes this operator's fractions 0 and 3, its blend type and its opacity as a
    // percentage as the relief's settings.
    relief->p[0][0] = MP_PaintFraction(params, 0);
    relief->p[1][0] = 0.5f;
    relief->p[2][0] = 0.35f + 0.3f * MP_PaintFraction(params, 3, 0);
    relief->p[2][1] = 0.35f + 0.3f * MP_PaintFraction(params, 3, 1);
    relief->p[3][0] = static_cast<float>(g_PaintingJob.blend_type);
    relief->p[3][1] = g_PaintingJob.opacity * 100.0f;
    // Row 4 of the copy takes row 5's values as they were before the geometry sets were prepared.
    std::memcpy(relief->p[4], relief->p[5], sizeof(relief->p[4]));
    // The relief runs on dst in place, with dst as both source and destination.
    MP_calcPixelWaxPaint(width, height, dst, dst, 6, 6, relief);
    delete relief;
    return MP_SUCCESS;
}
