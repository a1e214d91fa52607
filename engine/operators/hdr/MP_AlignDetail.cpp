// Control-point search, displacement smoothing and the piecewise-affine warp of the detail
// passes. They run in the calling thread: the search rejects most candidates on five pixels,
// and the warp touches only triangles whose points moved.

#include "engine/operators/hdr/MP_AlignDetail.h"

#include "engine/core/MP_NeighbourSettings.h"
#include "engine/operators/hdr/MP_AlignResample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace MP_Align {

namespace {

// Clamps v into [0, hi], so a sample outside the bitmap reads the nearest border pixel. This
// assumes hi is at least 0.
inline int Clamp(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

struct SSample {
    int dx, dy;
};

// Diamond samples of radius P, every fourth row and column.
std::vector<SSample> Diamond(int patch)
{
    std::vector<SSample> s;
    // With patch 10, dy runs over -10, -6, -2, 2, 6 and 10, and h is then 0, 4, 8, 8, 4, 0. That
    // gives 1, 3, 5, 5, 3 and 1 samples per row, 18 in all. The count must stay equal to the one
    // DetailGeometry computes.
    for (int dy = -patch; dy <= patch; dy += 4) {
        const int h = patch - std::abs(dy);
        for (int dx = -h; dx <= h; dx += 4)
            s.push_back({dx, dy});
    }
    return s;
}

// Offsets 0, -1, +1, -2, +2, ... up to +-r.
std::vector<int> Offsets(int r)
{
    // Zero comes first and each distance follows in order, so the nearest positions are tried
    // first. The strict comparison in the search then keeps the nearer of two equal matches.
    std::vector<int> o{0};
    for (int i = 1; i <= r; ++i) {
        o.push_back(-i);
        o.push_back(i);
    }
    return o;
}

} // namespace

SDetailGeometry DetailGeometry(int width, int height, float accuracy, float radiusFactor, int cellSize,
                               float fraction)
{
    SDetailGeometry g;
    const double cell = double(std::max(cellSize, 1));
    // For example, 1000 x 800 with cellSize 10 gives 8000 cells. sqrt(8001) is 89.4, so n is 89.
    const double cells = std::trunc(double(width) * double(height) / (cell * cell));
    g.n = std::clamp(int(std::trunc(std::sqrt(cells + 1.0))), 2, 101);
    // With radiusFactor 1 on 1000 x 800, r0 is 4 + int(0.005 * 1800) = 13.
    g.r0 = 4 + int(0.005f * float(width + height) * radiusFactor);
    // The radius is capped at a quarter of the grid spacing: int(0.25 * 1000 / 89) = 2, so rx is 2
    // and not 13.
    g.rx = std::min(g.r0, int(0.25f * float(width) / float(g.n)));
    g.ry = std::min(g.r0, int(0.25f * float(height) / float(g.n)));
    // Accuracy 0 gives patch 10 and accuracy 1 gives 64.
    g.patch = std::clamp(10 + int(54.0f * accuracy), 0, 64);
    g.samples = 0;
    for (int dy = -g.patch; dy <= g.patch; dy += 4)
        g.samples += (2 * (g.patch - std::abs(dy)) + 1) / 4 + 1;
    // For 18 samples with fraction 0.9, need is int(16.2) = 16, which leaves 2 allowed misses in
    // the search.
    const float f = std::clamp(fraction, 0.8f, 0.99999988f);
    g.need = int(float(g.samples) * f);
    return g;
}

std::vector<SGridPoint> DetailGrid(int width, int height, int n)
{
    // n must be at least 2, because each coordinate divides by n - 1. DetailGeometry already
    // clamps n to 2..101.
    std::vector<SGridPoint> a(std::size_t(n) * std::size_t(n));
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) {
            // Rows are clamped into the image. The last column, however, lands at x = width, one
            // past the final pixel.
            const float y = std::min(float(j) * float(height) / float(n - 1), float(height - 1));
            a[std::size_t(j) * n + k] = {float(k) * float(width) / float(n - 1), std::max(y, 0.0f)};
        }
    return a;
}

// moved must already hold a copy of grid. A point that finds no acceptable position keeps its grid
// value.
void SearchDetailGrid(const SBitmapPair& p, const SDetailGeometry& geometry, const std::vector<SGridPoint>& grid,
                      std::vector<SGridPoint>& moved)
{
    const int w = p.width, h = p.height, n = geometry.n;
    const std::vector<SSample> diamond = Diamond(geometry.patch);
    const int allowedMisses = geometry.samples - geometry.need;
    std::vector<std::uint8_t> patch(diamond.size());
    const std::vector<int> dys = Offsets(geometry.ry), dxs = Offsets(geometry.rx);
    // Each pixel is one byte, and coordinates are clamped so the border pixels repeat.
    auto bit = [&](const std::uint8_t* b, int x, int y) {
        return b[std::size_t(Clamp(y, h - 1)) * std::size_t(w) + std::size_t(Clamp(x, w - 1))];
    };
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) {
            const SGridPoint a = grid[std::size_t(j) * n + k];
            const int gx = int(a.x), gy = int(a.y);
            for (std::size_t i = 0; i < diamond.size(); ++i)
                patch[i] = bit(p.reference, gx + diamond[i].dx, gy + diamond[i].dy);
            // A candidate must match this five-pixel cross (the centre and ±2 in x and y) before
            // the full diamond is compared. Most candidates are rejected here.
            const std::uint8_t cross[5] = {bit(p.reference, gx, gy), bit(p.reference, gx - 2, gy),
                                           bit(p.reference, gx + 2, gy), bit(p.reference, gx, gy - 2),
                                           bit(p.reference, gx, gy + 2)};
            // Points in a border row may only slide along x, and points in a border column only
            // along y. Because offset 0 comes first, the break follows right after it. Corner
            // points never move.
            const bool rowFixed = j == 0 || j == n - 1, columnFixed = k == 0 || k == n - 1;
            // Starting best at need means a position must beat need matches to be taken.
            int best = geometry.need, unchanged = 0;
            bool first = true;
            for (const int dy : dys) {
                if (rowFixed && dy != 0)
                    break;
                const int before = best;
                for (const int dx : dxs) {
                    if (columnFixed && dx != 0)
                        break;
                    const int cx = gx + dx, cy = gy + dy;
                    // A last-column point sits at x = width, so its only candidate (dx 0) is
                    // skipped and it stays where it is.
                    if (cx < 0 || cx >= w || cy < 0 || cy >= h)
                        continue;
                    if (bit(p.bitmap, cx, cy) != cross[0] || bit(p.bitmap, cx - 2, cy) != cross[1] ||
                        bit(p.bitmap, cx + 2, cy) != cross[2] || bit(p.bitmap, cx, cy - 2) != cross[3] ||
                        bit(p.bitmap, cx, cy + 2) != cross[4])
                        continue;
                    int matches = 0, misses = 0;
                    // Counting stops once the misses reach the allowance. With 18 samples and need
                    // 16, a second miss rejects the candidate, so an accepted one has at least 17
                    // matches.
                    for (std::size_t i = 0; i < diamond.size() && misses < allowedMisses; ++i) {
                        if (bit(p.bitmap, cx + diamond[i].dx, cy + diamond[i].dy) == patch[i])
                            ++matches;
                        else
                            ++misses;
                    }
                    if (misses >= allowedMisses)
                        continue;
                    // Strictly greater, so an equal score at a farther offset does not replace a
                    // nearer one.
                    if (matches > best) {
                        best = matches;
                        moved[std::size_t(j) * n + k] = {a.x + float(dx), a.y + float(dy)};
                        // A full match cannot be beaten, so the search ends here and at the row
                        // check below.
                        if (best >= geometry.samples)
                            break;
                    }
                }
                if (best >= geometry.samples)
                    break;
                // This counts consecutive dy rows that did not raise best. Once the count exceeds
                // MP_align_detail_skiplimit, the remaining rows are skipped.
                unchanged = (first || best != before) ? 0 : unchanged + 1;
                first = false;
                if (unchanged > MP_align_detail_skiplimit)
                    break;
            }
        }
    // Interior displacements become the 1 2 1 / 2 8 2 / 1 2 1 mean of a snapshot.
    const std::vector<SGridPoint> snapshot = moved;
    // The weights sum to 20, so the factor 0.05 makes the sum a weighted mean of the
    // displacements.
    static constexpr float kWeights[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
    // Border points keep their searched positions, but they still feed their interior neighbours.
    for (int j = 1; j < n - 1; ++j)
        for (int k = 1; k < n - 1; ++k) {
            float sx = 0.0f, sy = 0.0f;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) {
                    const std::size_t i = std::size_t(j + a) * n + std::size_t(k + b);
                    // Reading the snapshot keeps each mean from seeing neighbours already smoothed
                    // in this loop.
                    sx += kWeights[a + 1][b + 1] * (snapshot[i].x - grid[i].x);
                    sy += kWeights[a + 1][b + 1] * (snapshot[i].y - grid[i].y);
                }
            const std::size_t i = std::size_t(j) * n + std::size_t(k);
            moved[i] = {grid[i].x + 0.05f * sx, grid[i].y + 0.05f * sy};
        }
}

namespace {

struct SEdge {
    SGridPoint a0, a1; // ends in the regular grid
    SGridPoint b0, b1; // the same ends displaced
};

// Rasterises one triangle between grid rows y0 and y1 from its left and right edge.
void WarpTriangle(int interpolation, int width, int height, float y0, float y1, const SEdge& left,
                  const SEdge& right, const std::uint16_t* image, std::uint16_t* dst)
{
    const float span = y1 - y0;
    // Zero, negative or NaN spans draw nothing.
    if (!(span > 0.0f))
        return;
    const float inv = 1.0f / span;
    // The edge x positions in the regular grid and their displaced ends advance together, one step
    // per destination row.
    float lx = left.a0.x, rx = right.a0.x;
    float lbx = left.b0.x, lby = left.b0.y, rbx = right.b0.x, rby = right.b0.y;
    const float dlx = (left.a1.x - left.a0.x) * inv, drx = (right.a1.x - right.a0.x) * inv;
    const float dlbx = (left.b1.x - left.b0.x) * inv, dlby = (left.b1.y - left.b0.y) * inv;
    const float drbx = (right.b1.x - right.b0.x) * inv, drby = (right.b1.y - right.b0.y) * inv;
    const std::size_t w = std::size_t(width);
    // Both end rows are inclusive, so a row on a grid line is written by the strips above and
    // below it.
    for (int row = int(y0); row <= int(y1); ++row) {
        if (row >= 0 && row < height) {
            const float width_ = rx - lx;
            // Source step per destination pixel, which maps the row span [lx, rx] onto the
            // displaced segment between the two edges.
            const float sx = width_ != 0.0f ? (rbx - lbx) / width_ : 0.0f;
            const float sy = width_ != 0.0f ? (rby - lby) / width_ : 0.0f;
            // Moves the source start back by the fractional part, so it corresponds to pixel
            // floor(lx).
            const float frac = lx - std::floor(lx);
            float px = lbx - frac * sx, py = lby - frac * sy;
            const int first = int(lx), last = std::min(int(rx), width - 1);
            std::uint16_t* out = dst + std::size_t(row) * w * 3;
            // If the start of the row maps above or below the source, the whole row is left as the
            // copy already in dst.
            if (first <= last && py >= 0.0f && py < float(height)) {
                if (first > 0) { // start at the first pixel written
                    px += float(first - int(std::floor(lx))) * sx;
                    py += float(first - int(std::floor(lx))) * sy;
                }
                if (interpolation >= 1) {
                    for (int x = std::max(first, 0); x <= last; ++x) {
                        MP_SampleRGB16BilinearClamp(px, py, width, height, image, out + std::size_t(x) * 3);
                        px += sx;
                        py += sy;
                    }
                } else {
                    // 14-bit fixed point; every source position clamped into the image.
                    std::int64_t fx = std::int64_t(px * 16384.0f), fy = std::int64_t(py * 16384.0f);
                    const std::int64_t fsx = std::int64_t(sx * 16384.0f), fsy = std::int64_t(sy * 16384.0f);
                    for (int x = std::max(first, 0); x <= last; ++x) {
                        // The shift by 14 floors the fixed-point position, and the clamp keeps the
                        // read inside the image. The 6 bytes copied are three 16-bit channels.
                        const int ix = Clamp(int(fx >> 14), width - 1), iy = Clamp(int(fy >> 14), height - 1);
                        std::memcpy(out + std::size_t(x) * 3, image + (std::size_t(iy) * w + std::size_t(ix)) * 3,
                                    6);
                        fx += fsx;
                        fy += fsy;
                    }
                }
            }
        }
        // The edges advance on every row, including rows outside the image, so later rows stay in
        // step.
        lx += dlx;
        rx += drx;
        lbx += dlbx;
        lby += dlby;
        rbx += drbx;
        rby += drby;
    }
}

} // namespace

void WarpDetailGrid(int interpolation, int width, int height, int n, const std::vector<SGridPoint>& grid,
                    const std::vector<SGridPoint>& moved, const std::uint16_t* image, std::uint16_t* dst)
{
    auto at = [&](const std::vector<SGridPoint>& g, int j, int k) { return g[std::size_t(j) * n + std::size_t(k)]; };
    // An exact comparison works here because moved starts as a copy of grid.
    auto still = [&](int j, int k) {
        const SGridPoint a = at(grid, j, k), b = at(moved, j, k);
        return a.x == b.x && a.y == b.y;
    };
    auto edge = [&](int j0, int k0, int j1, int k1) {
        return SEdge{at(grid, j0, k0), at(grid, j1, k1), at(moved, j0, k0), at(moved, j1, k1)};
    };
    for (int j = 0; j + 1 < n; ++j)
        for (int k = 0; k + 1 < n; ++k) {
            // Every point in a grid row has the same y, so column k supplies the strip bounds for
            // both triangles.
            const float y0 = at(grid, j, k).y, y1 = at(grid, j + 1, k).y;
            // Upper-right triangle: its left edge is the diagonal and its right edge is column k +
            // 1. It is skipped when none of its points moved, since dst already holds the image
            // there.
            if (!(still(j, k) && still(j, k + 1) && still(j + 1, k + 1)))
                WarpTriangle(interpolation, width, height, y0, y1, edge(j, k, j + 1, k + 1),
                             edge(j, k + 1, j + 1, k + 1), image, dst);
            // Lower-left triangle: its left edge is column k and its right edge is the diagonal.
            if (!(still(j, k) && still(j + 1, k) && still(j + 1, k + 1)))
                WarpTriangle(interpolation, width, height, y0, y1, edge(j, k, j + 1, k), edge(j, k, j + 1, k + 1),
                             image, dst);
        }
}

} // namespace MP_Align
