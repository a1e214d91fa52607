// The painter's brush shape, its strokes and its blur.

#include "dormant/engine/MP_PainterBrush.h"

#include "dormant/engine/MP_PainterBands.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/image/MP_BoxBlur.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>

// Brush weights on the N x N plane centred on C, from 0 to 65535. Strokes shift each entry right
// by 3, so a 65535 entry becomes a weight of 8191 out of 16384.
std::uint16_t SPBrushShape[MP_SP_BRUSH_POINTS];
// RGB16 copy of the image around the brush, N x N pixels. Points that fall outside the image
// repeat the nearest edge pixel.
std::uint16_t SPBrushWindow[MP_SP_BRUSH_POINTS * 3];
// For each point, the largest channel difference to the twelve neighbours within two steps. Points
// outside the disc of radius d are set to 65535.
std::uint16_t SPBrushEdgeMap[MP_SP_BRUSH_POINTS];
// 0 means free, 1 means outside the disc of radius squared r2, and 2 means already reached by the
// region growing.
std::uint8_t SPBrushRegionMap[MP_SP_BRUSH_POINTS];
std::uint16_t SPBrushEdgePenalty[65536];
// f is never negative, so -1 makes the first shape call build the penalty table.
float SPBrushEdgePenaltyParameter = -1.0f;

namespace {

constexpr int N = MP_SP_BRUSH_SIZE;
constexpr int C = MP_SP_BRUSH_CENTRE;

// The two frontier pairs of the region growing and the softening blurs' working plane.
std::uint16_t g_FrontierCol[2][MP_SP_FRONTIER_CAPACITY];
std::uint16_t g_FrontierRow[2][MP_SP_FRONTIER_CAPACITY];
std::uint16_t g_BlurScratch[MP_SP_BRUSH_POINTS * 3];

struct BrushJob {
    // Shape
    int x, y, width, height;
    const std::uint16_t* image;
    MP_SPBrushValues values;
    int opacity14;  // trunc(opacity x 16384)
    // Strokes and blur
    std::uint16_t* mask;
    int target;
    int direction;
    int col0, col1;  // brush columns inside the image
    // Half width of the blur's box, in pixels.
    int rb;
    // Snapshot of the mask that the boxes read, so rows already blended by one band do not feed
    // the boxes of another band.
    const std::uint16_t* copy;
    TaskFuncParams task;
};

BrushJob g_BrushJob;

// tp.job always points at g_BrushJob, which the entry points set before starting bands.
inline const BrushJob& jobOf(const TaskFuncParams& tp) { return *static_cast<const BrushJob*>(tp.job); }

inline std::int64_t clamp64(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The bands here run over table indexes, not rows. Entry i is f x 65535 x (i / 65535)^(1 - f / 4),
// clipped to 65535. For example, f 0.5 and i 16384 give 0.5 x 65535 x 0.25^0.875, about 9742.
void penaltyPart(TaskFuncParams tp)
{
    const float f = jobOf(tp).values.f;
    const float e = 1.0f - 0.25f * f;
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float v = f * 65535.0f * powf(static_cast<float>(i) / 65535.0f, e);
        SPBrushEdgePenalty[i] = static_cast<std::uint16_t>(v >= 65535.0f ? 65535 : static_cast<int>(v));
    }
}

// Image coordinates are clamped, so a brush at x 0 fills window columns 0..C-1 with image column
// 0.
void windowRows(TaskFuncParams tp)
{
    const BrushJob& jb = jobOf(tp);
    const std::int64_t w = jb.width, h = jb.height;
    for (int row = tp.y0; row < tp.y1; ++row) {
        const std::int64_t iy = clamp64(static_cast<std::int64_t>(jb.y) + row - C, 0, h - 1);
        const std::uint16_t* src = jb.image + static_cast<std::size_t>(iy * w * 3);
        std::uint16_t* out = SPBrushWindow + static_cast<std::size_t>(row) * N * 3;
        for (int col = 0; col < N; ++col) {
            const std::int64_t ix = clamp64(static_cast<std::int64_t>(jb.x) + col - C, 0, w - 1);
            out[3 * col] = src[3 * ix];
            out[3 * col + 1] = src[3 * ix + 1];
            out[3 * col + 2] = src[3 * ix + 2];
        }
    }
}

void edgeRows(TaskFuncParams tp)
{
    static const int kOffsets[12][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},
                                        {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};
    const int d = jobOf(tp).values.d;
    for (int i = tp.y0; i < tp.y1; ++i) {
        // h is the half width of the disc of radius d at this row. For example, d 100 and dy 60
        // give h 80, so only columns C - 80 to C + 79 are measured.
        const int dy = i > C ? i - C : C - i;
        const int h = dy > d ? 0 : static_cast<int>(sqrtf(static_cast<float>(d * d - dy * dy)));
        std::uint16_t* out = SPBrushEdgeMap + static_cast<std::size_t>(i) * N;
        // Points outside the disc are marked as the strongest edge, so both the flood and the rays
        // treat them as a wall whenever T is at most 65535.
        for (int c = 0; c < C - h; ++c)
            out[c] = 65535;
        for (int c = C + h; c < N; ++c)
            out[c] = 65535;
        const std::uint16_t* rows[5];
        for (int k = -2; k <= 2; ++k) {
            // Neighbour rows are clamped to the plane. Columns are not clamped, because measured
            // columns stay at least two away from the plane's sides.
            const int r = i + k < 0 ? 0 : (i + k > N - 1 ? N - 1 : i + k);
            rows[k + 2] = SPBrushWindow + static_cast<std::size_t>(r) * N * 3;
        }
        for (int c = C - h; c < C + h; ++c) {
            const std::uint16_t* p = rows[2] + 3 * c;
            int best = 0;
            for (const auto& o : kOffsets) {
                const std::uint16_t* q = rows[o[1] + 2] + 3 * (c + o[0]);
                for (int ch = 0; ch < 3; ++ch) {
                    const int diff = p[ch] > q[ch] ? p[ch] - q[ch] : q[ch] - p[ch];
                    best = diff > best ? diff : best;
                }
            }
            out[c] = static_cast<std::uint16_t>(best);
        }
    }
}

void regionRows(TaskFuncParams tp)
{
    const int r2 = jobOf(tp).values.r2;
    for (int row = tp.y0; row < tp.y1; ++row) {
        const int dy = row - C;
        std::uint8_t* out = SPBrushRegionMap + static_cast<std::size_t>(row) * N;
        for (int col = 0; col < N; ++col) {
            const int dx = col - C;
            // dx squared greater than r2 minus dy squared is the same test as dx squared plus dy
            // squared greater than r2, which marks the points outside the brush disc.
            out[col] = dx * dx > r2 - dy * dy ? 1 : 0;
        }
    }
}

// Breadth-first flood from the centre through the four direct neighbours. It stops at points
// already marked, at edge values of at least T, and at a full frontier. Each reached point gets P
// x (r2 - distance squared) / r2. For example, r 100, P 65535 and distance 50 give 49151. Points
// the flood never reaches keep the zero that the caller wrote. With T 65536, no edge value can
// stop it, so the whole disc fills.
void growRegion(const MP_SPBrushValues& bv)
{
    const float s = bv.P * (1.0f / static_cast<float>(bv.r2));
    SPBrushShape[C * N + C] = static_cast<std::uint16_t>(bv.P);
    SPBrushRegionMap[C * N + C] = 2;
    int cur = 0;
    int count = 1;
    g_FrontierCol[cur][0] = C;
    g_FrontierRow[cur][0] = C;
    static const int kSteps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    // The generation cap only bounds the loop. Marking each point 2 already keeps any point from
    // entering a frontier twice.
    for (int generation = 0; generation < MP_SP_BRUSH_POINTS && count > 0; ++generation) {
        const int next = 1 - cur;
        int nextCount = 0;
        for (int p = 0; p < count; ++p) {
            const int cx = g_FrontierCol[cur][p], cy = g_FrontierRow[cur][p];
            for (const auto& st : kSteps) {
                const int nx = cx + st[0], ny = cy + st[1];
                const std::size_t idx = static_cast<std::size_t>(ny) * N + nx;
                if (SPBrushRegionMap[idx] != 0 || SPBrushEdgeMap[idx] >= bv.T
                    || nextCount >= MP_SP_FRONTIER_CAPACITY)
                    continue;
                SPBrushRegionMap[idx] = 2;
                const int ddx = nx - C, ddy = ny - C;
                SPBrushShape[idx] = static_cast<std::uint16_t>(static_cast<float>(bv.r2 - ddx * ddx - ddy * ddy) * s);
                g_FrontierCol[next][nextCount] = static_cast<std::uint16_t>(nx);
                g_FrontierRow[next][nextCount] = static_cast<std::uint16_t>(ny);
                ++nextCount;
            }
        }
        cur = next;
        count = nextCount;
    }
}

// Rays of other bands may reach the same point at the same time: the largest value must stay.
inline void raiseTo(int col, int row, std::uint16_t v)
{
    if (col < 0 || col >= N || row < 0 || row >= N)
        return;
    std::atomic_ref<std::uint16_t> cell(SPBrushShape[static_cast<std::size_t>(row) * N + col]);
    std::uint16_t cur = cell.load(std::memory_order_relaxed);
    // On failure, compare_exchange_weak reloads cur, so the loop stops as soon as the cell holds v
    // or more.
    while (cur < v && !cell.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
    }
}

// The bands here run over ray indexes. Ray k leaves the centre at angle 2πk / rays and advances
// one unit per step in 16.16 fixed point. Its strength S starts at 65535 and falls by 65536 / L
// per step, so it fades after about r steps. Edge values above T subtract their penalty-table
// entry as well. Each step raises the point and its four neighbours to S scaled by the 14-bit
// opacity.
void rayBand(TaskFuncParams tp)
{
    const BrushJob& jb = jobOf(tp);
    const int r = jb.values.r;
    const int n = jb.values.rays;
    const int T = jb.values.T;
    const int c = jb.opacity14;
    for (int k = tp.y0; k < tp.y1; ++k) {
        const float a = (static_cast<float>(k) / static_cast<float>(n)) * 3.1415927f * 2.0f;
        // Ray 0 has a zero sine and a cosine of 1, so it runs toward smaller rows. With r 1, most
        // angles truncate to (0, 0): L is 0 and those rays only stamp the centre cross.
        const int dxi = -static_cast<int>(sinf(a) * static_cast<float>(r));
        const int dyi = -static_cast<int>(cosf(a) * static_cast<float>(r));
        const float L = sqrtf(static_cast<float>(dxi * dxi + dyi * dyi));
        int colStep = 0, rowStep = 0, decay = 0;
        if (L > 0.0f) {
            colStep = static_cast<int>((static_cast<float>(dxi) / L) * 65536.0f);
            rowStep = static_cast<int>((static_cast<float>(dyi) / L) * 65536.0f);
            decay = static_cast<int>(65536.0f / L);
        }
        int col = C * 65536, row = C * 65536;
        int S = 65535;
        do {
            const int px = col >> 16, py = row >> 16;
            // A long ray of a large brush without edges runs past the plane: it ends there.
            if (px < 0 || px >= N || py < 0 || py >= N)
                break;
            const auto v = static_cast<std::uint16_t>((S * c) >> 14);
            raiseTo(px, py, v);
            raiseTo(px - 1, py, v);
            raiseTo(px + 1, py, v);
            raiseTo(px, py - 1, v);
            raiseTo(px, py + 1, v);
            if (L <= 0.0f)
                break;
            const int g = static_cast<int>(SPBrushEdgeMap[static_cast<std::size_t>(py) * N + px]) - T;
            // With T 65536 (edge detection 0), g is never positive and only the distance decay
            // applies.
            if (g > 0)
                S -= SPBrushEdgePenalty[g];
            S -= decay;
            col += colStep;
            row += rowStep;
        } while (S > 0);
    }
}

// Brush rows or columns whose image pixels lie inside [0, size) for a brush at pos.
void brushRange(int pos, int size, int& lo, int& hi)
{
    const std::int64_t p = pos;
    const std::int64_t a = p < C ? C - p : 0;
    const std::int64_t b = p + C > size ? static_cast<std::int64_t>(size) - p + C : N;
    lo = static_cast<int>(clamp64(a, 0, N));
    hi = static_cast<int>(clamp64(b, 0, N));
}

// Moves each mask value toward the target by the brush weight out of 16384, and only from the side
// the direction allows. A blend between v and target cannot pass the target. For example, 0 toward
// 65535 at full weight goes to 32763, then 49146 on the second pass.
void strokeRows(TaskFuncParams tp)
{
    const BrushJob& jb = jobOf(tp);
    const int target = jb.target;
    for (int row = tp.y0; row < tp.y1; ++row) {
        const std::int64_t Y = static_cast<std::int64_t>(jb.y) + row - C;
        // Image column of brush column col: x + col - 707, inside the image for [col0, col1).
        std::uint16_t* m = jb.mask + static_cast<std::size_t>(Y * jb.width + jb.x + jb.col0 - C);
        const std::uint16_t* shape = SPBrushShape + static_cast<std::size_t>(row) * N + jb.col0;
        const int cols = jb.col1 - jb.col0;
        for (int i = 0; i < cols; ++i) {
            const int w = shape[i] >> 3;
            const int v = m[i];
            if (jb.direction > 0 ? v < target : v > target)
                m[i] = static_cast<std::uint16_t>(((16384 - w) * v + w * target) >> 14);
        }
    }
}

// Each brush point with a weight of at least 1 replaces its mask value by a blend with the mean of
// the snapshot over a box of radius rb, cut to the image. The count is at least 1 because both
// clamped ranges are nonempty. Points with shape below 8 have weight 0 and are skipped.
void blurRows(TaskFuncParams tp)
{
    const BrushJob& jb = jobOf(tp);
    const std::int64_t w = jb.width, h = jb.height;
    const int rb = jb.rb;
    for (int row = tp.y0; row < tp.y1; ++row) {
        const std::int64_t Y = static_cast<std::int64_t>(jb.y) + row - C;
        const std::int64_t y0 = clamp64(Y - rb, 0, h - 1), y1 = clamp64(Y + rb, 0, h - 1);
        const std::uint16_t* shape = SPBrushShape + static_cast<std::size_t>(row) * N;
        std::uint16_t* m = jb.mask + static_cast<std::size_t>(Y * w);
        for (int col = jb.col0; col < jb.col1; ++col) {
            const int value = shape[col];
            if (value < 8)
                continue;
            const int wt = value >> 3;
            const std::int64_t X = static_cast<std::int64_t>(jb.x) + col - C;
            const std::int64_t x0 = clamp64(X - rb, 0, w - 1), x1 = clamp64(X + rb, 0, w - 1);
            std::uint32_t sum = 0;
            for (std::int64_t yy = y0; yy <= y1; ++yy) {
                const std::uint16_t* s = jb.copy + static_cast<std::size_t>(yy * w);
                for (std::int64_t xx = x0; xx <= x1; ++xx)
                    sum += s[xx];
            }
            const std::uint32_t count = static_cast<std::uint32_t>((y1 - y0 + 1) * (x1 - x0 + 1));
            const int mean = static_cast<int>(sum / count);
            m[X] = static_cast<std::uint16_t>((mean * wt + (16384 - wt) * m[X]) >> 14);
        }
    }
}

void brushStroke(int x, int y, int width, int height, std::uint16_t* mask, std::uint16_t target, int direction)
{
    if (!mask || width < 1 || height < 1)
        return;
    int row0 = 0, row1 = 0;
    // The job is cleared so fields left over from a shape or blur call cannot leak into the stroke
    // workers.
    g_BrushJob = BrushJob{};
    brushRange(y, height, row0, row1);
    brushRange(x, width, g_BrushJob.col0, g_BrushJob.col1);
    if (row1 <= row0 || g_BrushJob.col1 <= g_BrushJob.col0)
        return;
    g_BrushJob.task.job = &g_BrushJob;
    g_BrushJob.x = x;
    g_BrushJob.y = y;
    g_BrushJob.width = width;
    g_BrushJob.height = height;
    g_BrushJob.mask = mask;
    g_BrushJob.target = target;
    g_BrushJob.direction = direction;
    // Two stroke passes per call, each blending from the mask the previous pass left.
    for (int pass = 0; pass < 2; ++pass)
        MP_SPRunBands(strokeRows, &g_BrushJob.task, row0, row1);
}

} // namespace

// For example, size 0.5 gives r 352, r2 123904, d 352 and 2211 rays. Edge detection 0 gives f 0
// and T 65536, so edges never stop the shape. Edge detection 1 gives f 1 and T 20. Values below
// 0.001 count as 0, because 0.001^0.166 is already about 0.32.
MP_SPBrushValues MP_SPCalcBrushValues(float size, float opacity, float edgeDetection)
{
    size = MP_SPClamp01(size);
    opacity = MP_SPClamp01(opacity);
    float e = MP_SPClamp01(edgeDetection);
    if (e < 0.001f)
        e = 0.0f;
    MP_SPBrushValues v{};
    const int r = static_cast<int>(size * 705.0f);
    v.r = r > 1 ? r : 1;
    v.r2 = v.r * v.r > 1 ? v.r * v.r : 1;
    const int d = static_cast<int>(size * 704.0f);
    v.d = d > 1 ? d : 1;
    v.rays = static_cast<int>(static_cast<float>(v.r) * 6.2831855f);
    v.f = powf(e, 0.166f);
    v.T = v.f < 0.001f ? 65536 : static_cast<int>((1.0f - v.f) * 16384.0f + (1.0f - 0.99f * v.f) * 2048.0f);
    v.P = opacity * 65535.0f;
    return v;
}

int MP_SPBrushSoftening(float softness, int r)
{
    // For example, softness 1 with r 352 gives 35, and softness 0.25 gives 4.
    return static_cast<int>(powf(MP_SPClamp01(softness), 1.5f) * static_cast<float>(r) * 0.1f);
}

int MP_SPBrushBlurRadius(int width, int height)
{
    // Megapixels of the image: under 8 gives 4, under 33 gives 5, and larger gives 6. For example,
    // 6000 x 4000 (24 megapixels) gives 5.
    const float mp = static_cast<float>(static_cast<std::int64_t>(width) * height) / 1000000.0f;
    return mp < 8.0f ? 4 : (mp < 33.0f ? 5 : 6);
}

// The plane stays valid until the next shape call rewrites it.
std::uint16_t* MP_UI_GetSPBrushBuffer() { return SPBrushShape; }

// The order matters. Each stage reads what the one before it wrote: brush values, the penalty
// table when f has changed, the image window, the blurred middle rows, the edge map, the shape,
// and then the softening blur.
void MP_UI_CalcSPBrushShape(int type, int x, int y, int width, int height, const std::uint16_t* image, float size,
                            float opacity, float edgeDetection, float softness)
{
    if (!image || width < 1 || height < 1)
        return;
    const MP_EngineBusyScope busy;
    if (!busy.entered())
        return;
    g_BrushJob = BrushJob{};
    BrushJob& jb = g_BrushJob;
    jb.task.job = &jb;
    jb.x = x;
    jb.y = y;
    jb.width = width;
    jb.height = height;
    jb.image = image;
    jb.values = MP_SPCalcBrushValues(size, opacity, edgeDetection);
    // For example, opacity 0.5 gives 8192, which halves every ray stamp.
    jb.opacity14 = static_cast<int>(MP_SPClamp01(opacity) * 16384.0f);
    const MP_SPBrushValues& bv = jb.values;

    if (bv.f != SPBrushEdgePenaltyParameter) {
        SPBrushEdgePenaltyParameter = bv.f;
        MP_SPRunBands(penaltyPart, &jb.task, 0, 65536);
    }
    MP_SPRunBands(windowRows, &jb.task, 0, N);
    // The rows the detection can reach, blurred as a picture of their own.
    const int m = 709 - bv.r < C ? 709 - bv.r : C;
    if (N - 2 * m > 0) {
        std::uint16_t* band = SPBrushWindow + static_cast<std::size_t>(m) * N * 3;
        MP_MT_BlurRGB16KernelSizeWithBuffer(4, 1, N, N - 2 * m, band, band, 6, 6, g_BlurScratch);
    }
    MP_SPRunBands(edgeRows, &jb.task, 0, N);

    // Type 2 grows a region and type 1 casts rays. Any other type keeps the previous plane and
    // only softens it again.
    if (type == 2) {
        std::memset(SPBrushShape, 0, sizeof(SPBrushShape));
        MP_SPRunBands(regionRows, &jb.task, 0, N);
        growRegion(bv);
    } else if (type == 1) {
        std::memset(SPBrushShape, 0, sizeof(SPBrushShape));
        MP_SPRunBands(rayBand, &jb.task, 0, bv.rays);
    }

    const int k = MP_SPBrushSoftening(softness, bv.r);
    // A softening of 0 leaves the shape unblurred.
    if (k >= 1)
        MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(k, k == 1 ? 1 : 2, N, N, SPBrushShape, SPBrushShape, 2, 2,
                                                          g_BlurScratch);
}

void MP_MT_CalcSPBrushStroke(int x, int y, int width, int height, std::uint16_t* mask, std::uint16_t target,
                             int direction)
{
    // While an operator run holds the engine, the stroke is dropped.
    const MP_EngineBusyScope busy;
    if (busy.entered())
        brushStroke(x, y, width, height, mask, target, direction);
}

void MP_UI_CalcSPBrushAdd(int x, int y, int width, int height, std::uint16_t* mask)
{
    MP_MT_CalcSPBrushStroke(x, y, width, height, mask, 65535, 1);
}

void MP_UI_CalcSPBrushErase(int x, int y, int width, int height, std::uint16_t* mask)
{
    MP_MT_CalcSPBrushStroke(x, y, width, height, mask, 0, -1);
}

// The ToValue variants approach the target from one side only. AddToValue leaves pixels already at
// or above the target unchanged, and EraseToValue leaves pixels already at or below it unchanged.
void MP_UI_CalcSPBrushAddToValue(int x, int y, int width, int height, std::uint16_t* mask, std::uint16_t target)
{
    MP_MT_CalcSPBrushStroke(x, y, width, height, mask, target, 1);
}

void MP_UI_CalcSPBrushEraseToValue(int x, int y, int width, int height, std::uint16_t* mask, std::uint16_t target)
{
    MP_MT_CalcSPBrushStroke(x, y, width, height, mask, target, -1);
}

void MP_UI_CalcSPBrushBlur(int x, int y, int width, int height, std::uint16_t* mask)
{
    if (!mask || width < 1 || height < 1)
        return;
    const MP_EngineBusyScope busy;
    if (!busy.entered())
        return;
    const int rb = MP_SPBrushBlurRadius(width, height);
    // The copy has the full image size, so box reads can use the same offsets as the mask. Only
    // the rectangle below is filled.
    const std::uint64_t bytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 2u;
    auto* copy = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(static_cast<std::size_t>(bytes)));
    // If no buffer is available, the blur is skipped and the mask is left unchanged.
    if (!copy)
        return;
    g_BrushJob = BrushJob{};
    BrushJob& jb = g_BrushJob;
    int row0 = 0, row1 = 0;
    brushRange(y, height, row0, row1);
    brushRange(x, width, jb.col0, jb.col1);
    if (row1 <= row0 || jb.col1 <= jb.col0)
        return;
    // The rectangle the boxes can read, copied at the same positions.
    const std::int64_t ya = clamp64(static_cast<std::int64_t>(y) - rb - C, 0, height);
    const std::int64_t yb = clamp64(static_cast<std::int64_t>(y) + rb + C, 0, height);
    const std::int64_t xa = clamp64(static_cast<std::int64_t>(x) - rb - C, 0, width);
    const std::int64_t xb = clamp64(static_cast<std::int64_t>(x) + rb + C, 0, width);
    // Each row is copied at its own offset, so the blur workers index the copy exactly like the
    // mask.
    for (std::int64_t yy = ya; yy < yb; ++yy) {
        const std::size_t at = static_cast<std::size_t>(yy * width + xa);
        std::memcpy(copy + at, mask + at, static_cast<std::size_t>(xb - xa) * sizeof(std::uint16_t));
    }
    jb.task.job = &jb;
    jb.x = x;
    jb.y = y;
    jb.width = width;
    jb.height = height;
    jb.mask = mask;
    jb.rb = rb;
    jb.copy = copy;
    MP_SPRunBands(blurRows, &jb.task, row0, row1);
}
