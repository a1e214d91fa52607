// Searches of the global alignment: translation, rotation and zoom over sampled bitmaps.

#include "engine/operators/hdr/MP_AlignSearch.h"

#include "engine/core/MP_NeighbourSettings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace MP_Align {

namespace {

// 0, -1, +1, -2, +2, ...
inline int OrderOffset(int i) { return (i & 1) ? -((i + 1) / 2) : i / 2; }

inline bool Inside(float v, int size) { return v > -1.0f && v < float(size); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

inline bool IsCentre(const SBitmapPair& p, float cx, float cy)
{
    return std::fabs(float(p.width) / 2.0f - cx) < 0.001f && std::fabs(float(p.height) / 2.0f - cy) < 0.001f;
}

// One translation candidate; true (and the new best share) when it beats the best.
bool ScrollCandidate(const SBitmapPair& p, int sx, int sy, int dx, int dy, float* best)
{
    const int w = p.width;
    const int x0 = std::max(0, -dx), x1 = w - std::max(0, dx);
    const int y0 = std::max(0, -dy), y1 = p.height - std::max(0, dy);
    if (x1 <= x0 || y1 <= y0)
        return false;
    const std::int64_t cols = (x1 - x0 + sx - 1) / sx;
    const std::int64_t rows = (y1 - y0 + sy - 1) / sy;
    const std::int64_t total = cols * rows;
    const std::int64_t floor = std::int64_t(float(total) * *best);
    std::int64_t matches = 0, rowsLeft = rows;
    for (int y = y0; y < y1; y += sy) {
        const std::uint8_t* r = p.reference + std::size_t(y) * std::size_t(w);
        const std::uint8_t* b = p.bitmap + std::size_t(y + dy) * std::size_t(w);
        for (int x = x0; x < x1; x += sx)
            matches += r[x] == b[x + dx];
        --rowsLeft;
        // Even all remaining samples could not reach the best: give up.
        if (matches + rowsLeft * cols < floor)
            return false;
    }
    if (float(matches) > float(total) * *best) {
        *best = float(matches) / float(total);
        return true;
    }
    return false;
}

// The sampled search sees a few thousand pixels only: on a bracket whose bitmaps differ by noise
// and clipping its best candidate can lie several pixels from the true shift (in any direction).
// Climb from there on the dense share, first to the best of the eight neighbours, then, when
// none is better, over the ring two pixels out, until no shift within the radius does better.
void RefineShift(const SBitmapPair& p, int r, int* dx, int* dy)
{
    float best = ShiftedEquality(p, *dx, *dy);
    for (int step = 0; step < 4 * r + 8; ++step) {
        int bx = *dx, by = *dy;
        for (int ring = 1; ring <= 2 && bx == *dx && by == *dy; ++ring)
            for (int oy = -ring; oy <= ring; ++oy)
                for (int ox = -ring; ox <= ring; ++ox) {
                    if (std::max(std::abs(ox), std::abs(oy)) != ring)
                        continue;
                    const int cx = *dx + ox, cy = *dy + oy;
                    if (std::abs(cx) > r || std::abs(cy) > r)
                        continue;
                    const float s = ShiftedEquality(p, cx, cy);
                    if (s > best) {
                        best = s;
                        bx = cx;
                        by = cy;
                    }
                }
        if (bx == *dx && by == *dy)
            return;
        *dx = bx;
        *dy = by;
    }
}

} // namespace

// Share of equal pixels with the exposure's bitmap read (dx, dy) further, on the fixed grid of
// every fourth row and column of the reference (the grid the passes judge their result on), over
// the part both bitmaps cover. Every candidate is measured on the same reference pixels, so two
// neighbouring shifts differ only by what the shift itself changes.
float ShiftedEquality(const SBitmapPair& p, int dx, int dy)
{
    const int w = p.width, h = p.height;
    const int x0 = (std::max(0, -dx) + 3) & ~3, x1 = w - std::max(0, dx);
    const int y0 = (std::max(0, -dy) + 3) & ~3, y1 = h - std::max(0, dy);
    if (x1 <= x0 || y1 <= y0)
        return 0.0f; // no overlap: a negative column count must not enter the total
    std::int64_t matches = 0, total = 0;
    for (int y = y0; y < y1; y += 4) {
        const std::uint8_t* r = p.reference + std::size_t(y) * std::size_t(w);
        const std::uint8_t* b = p.bitmap + std::size_t(y + dy) * std::size_t(w) + dx;
        for (int x = x0; x < x1; x += 4)
            matches += r[x] == b[x];
        total += (x1 - x0 + 3) / 4;
    }
    return total > 0 ? float(double(matches) / double(total)) : 0.0f;
}

void RotationCorners(float theta, float cx, float cy, int width, int height, float c[8])
{
    const float px[4] = {0.0f, float(width), 0.0f, float(width)};
    const float py[4] = {0.0f, 0.0f, float(height), float(height)};
    for (int k = 0; k < 4; ++k) {
        const float dx = px[k] - cx, dy = py[k] - cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx) + theta;
        c[2 * k] = cx + r * std::cos(a);
        c[2 * k + 1] = cy + r * std::sin(a);
    }
}

void ZoomCorners(float z, float cx, float cy, int width, int height, float c[8])
{
    const float x0 = (0.0f - cx) * z + cx, x1 = (float(width) - cx) * z + cx;
    const float y0 = (0.0f - cy) * z + cy, y1 = (float(height) - cy) * z + cy;
    const float v[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
    std::copy(v, v + 8, c);
}

namespace {

// Share of equal pixels with the exposure turned by theta about (cx, cy), on every sx-th column
// and sy-th row of the reference; single: over all samples, with the early stop below limit;
// nearest: the nearest bitmap pixel, else the one the position falls in.
float RotateShare(const SBitmapPair& p, float theta, float cx, float cy, int sx, int sy, bool single, float best,
                  bool nearest = false)
{
    const float o = nearest ? 0.5f : 0.0f;
    const int w = p.width, h = p.height;
    const std::int64_t H = (w + sx - 1) / sx, V = (h + sy - 1) / sy, J = H * V;
    float c[8];
    RotationCorners(theta, cx, cy, w, h, c);
    const float stepX = float(sx) * (c[2] - c[0]) / float(w);
    const float stepY = float(sx) * (c[3] - c[1]) / float(w);
    const std::int64_t limit = std::int64_t(float(J) * best);
    std::int64_t matches = 0, inside = 0, rowsDone = 0;
    for (int y = 0; y < h; y += sy) {
        const float t = float(y) / float(h);
        float px = Lerp(c[0], c[4], t) + float(p.dx) + o, py = Lerp(c[1], c[5], t) + float(p.dy) + o;
        const std::uint8_t* r = p.reference + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; x += sx, px += stepX, py += stepY) {
            if (!Inside(px, w) || !Inside(py, h))
                continue;
            ++inside;
            matches += p.bitmap[std::size_t(int(py)) * std::size_t(w) + std::size_t(int(px))] == r[x];
        }
        ++rowsDone;
        if (single && best > 0.0f && matches + H * (V + 2 - rowsDone) < limit)
            break;
    }
    if (single)
        return float(matches) / float(std::max<std::int64_t>(1, J));
    return inside ? float(matches) / float(inside) : 0.0f;
}

// The dense share of a turn about the middle with the exposure's best whole-pixel shift, climbed
// from p's shift over the eight neighbours; p keeps that shift.
float TurnWithBestShift(SBitmapPair& p, float theta, int stride)
{
    const float mx = float(p.width) / 2.0f, my = float(p.height) / 2.0f;
    float best = RotateShare(p, theta, mx, my, stride, stride, false, 0.0f, true);
    for (int moves = 0; moves < 16; ++moves) {
        const int x0 = p.dx, y0 = p.dy;
        int bx = x0, by = y0;
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                if (!ox && !oy)
                    continue;
                p.dx = x0 + ox;
                p.dy = y0 + oy;
                const float s = RotateShare(p, theta, mx, my, stride, stride, false, 0.0f, true);
                if (s > best) {
                    best = s;
                    bx = p.dx;
                    by = p.dy;
                }
            }
        p.dx = bx;
        p.dy = by;
        if (bx == x0 && by == y0)
            break;
    }
    return best;
}

} // namespace

float MP_CalcRotateEquality(const SBitmapPair& p, float theta, float cx, float cy, float best)
{
    const int s = std::max(1, IsCentre(p, cx, cy) ? MP_align_rotate_centre_abtastrate : MP_align_rotate_abtastrate);
    return RotateShare(p, theta, cx, cy, std::max(1, p.width / s), std::max(1, p.height / s),
                       MP_align_rotate_singleskip == 1, best);
}

// The angle steps grow with the square of the step number (0.05, 0.2, 0.45, 0.8 degrees at the
// default quality), so a turn between two steps was left up to a tenth of a degree off, several
// pixels at the corners of a large picture. A turn about another centre is the same turn about
// the middle and a shift: refine the angle about the middle on about a quarter of a million
// samples, with the whole-pixel shift that goes with it, halving the step down to a tenth of a
// pixel at the corners.
SMove RefineRotation(SBitmapPair& p, const SMove& m)
{
    if (m.value == 0.0f)
        return m;
    const float reach = 0.5f * std::sqrt(float(p.width) * float(p.width) +
                                         float(p.height) * float(p.height));
    const float finest = 0.1f / std::max(1.0f, reach);
    const int stride = std::max(1, int(std::sqrt(double(p.width) * double(p.height) / 2.5e5)));
    SMove best{m.value, float(p.width) / 2.0f, float(p.height) / 2.0f, m.best};
    const float mx = best.cx, my = best.cy;
    auto share = [&](float theta) { return RotateShare(p, theta, mx, my, stride, stride, false, 0.0f, true); };
    float now = TurnWithBestShift(p, best.value, stride);
    // Angles of one step size are judged with the shift found for the best angle so far; the
    // shift follows the angle once per step size.
    for (float step = std::fabs(m.value) / 2.0f; step >= finest; step /= 2.0f) {
        for (int moves = 0; moves < 4; ++moves) {
            const float up = share(best.value + step), down = share(best.value - step);
            if (std::max(up, down) <= now)
                break;
            best.value += up >= down ? step : -step;
            now = std::max(up, down);
        }
        now = TurnWithBestShift(p, best.value, stride);
    }
    return best;
}

float MP_CalcZoomEquality(const SBitmapPair& p, float z, float cx, float cy, float best)
{
    const int w = p.width, h = p.height;
    const int s = std::max(1, IsCentre(p, cx, cy) ? MP_align_zoom_centre_abtastrate : MP_align_zoom_abtastrate);
    const int sx = std::max(1, w / s), sy = std::max(1, h / s);
    constexpr int kMaxColumns = 4096;
    int colX[kMaxColumns], colSrc[kMaxColumns];
    std::int64_t validCols = 0, validRows = 0;
    for (int x = 0; x < w; x += sx)
        validCols += Inside((float(x) - cx) * z + cx, w);
    for (int y = 0; y < h; y += sy)
        validRows += Inside((float(y) - cy) * z + cy, h);
    const std::int64_t v = validCols * validRows;
    if (v == 0)
        return 0.0f;
    std::int64_t matches = 0, compared = 0;
    // Very large pictures (or unusual rates) are tested sample by sample, without the early stop.
    const bool direct = w >= 30000 || h >= 30000 || validCols > kMaxColumns;
    int n = 0;
    if (!direct) {
        for (int x = 0; x < w; x += sx) {
            const float fx = (float(x) - cx) * z + cx;
            if (Inside(fx, w)) {
                colX[n] = x;
                colSrc[n] = int(fx);
                ++n;
            }
        }
    }
    const std::int64_t allowed = std::int64_t((1.0f - best) * float(v));
    for (int y = 0; y < h; y += sy) {
        const float fy = (float(y) - cy) * z + cy;
        if (!Inside(fy, h))
            continue;
        const std::uint8_t* r = p.reference + std::size_t(y) * std::size_t(w);
        const std::uint8_t* b = p.bitmap + std::size_t(int(fy)) * std::size_t(w);
        if (direct) {
            for (int x = 0; x < w; x += sx) {
                const float fx = (float(x) - cx) * z + cx;
                if (Inside(fx, w)) {
                    matches += b[int(fx)] == r[x];
                    ++compared;
                }
            }
            continue;
        }
        for (int k = 0; k < n; ++k)
            matches += b[colSrc[k]] == r[colX[k]];
        compared += n;
        if (best > 0.0f && compared - matches > allowed)
            break;
    }
    return float(matches) / float(v);
}

bool SearchShift(const SBitmapPair& p, float radiusFactor, int* bestDx, int* bestDy)
{
    const int w = p.width, h = p.height;
    const int r = int(float(w + h) * 0.5f * MP_align_scroll_radius * radiusFactor);
    const int rate = std::max(1, MP_align_scroll_abtastrate);
    const int sx = std::max(1, w / rate), sy = std::max(1, h / rate);
    const int halfY = MP_align_scroll_skiplimit_y / 2, halfX = MP_align_scroll_skiplimit_x / 2;
    // Phase 0 holds offset 0, phase 1 the offsets -1 .. -r, phase 2 the offsets 1 .. r.
    auto offset = [](int phase, int i) { return phase == 0 ? 0 : (phase == 1 ? -(i + 1) : i + 1); };
    float best = 0.0f;
    int bdx = 0, bdy = 0;
    bool done = false;
    for (int py = 0; py < 3 && !done; ++py) {
        const int ny = py == 0 ? 1 : std::max(r, 0);
        int unchangedY = 0;
        for (int i = 0; i < ny && !done; ++i) {
            const int dy = offset(py, i);
            bool changed = false;
            for (int px = 0; px < 3 && !done; ++px) {
                const int nx = px == 0 ? 1 : std::max(r, 0);
                int unchangedX = 0;
                for (int j = 0; j < nx; ++j) {
                    const int dx = offset(px, j);
                    const bool won = ScrollCandidate(p, sx, sy, dx, dy, &best);
                    if (won) {
                        bdx = dx;
                        bdy = dy;
                        changed = true;
                    }
                    if (best >= MP_def_pic_percentil_for_equal) {
                        done = true;
                        break;
                    }
                    unchangedX = (won || j == 0) ? 0 : unchangedX + 1;
                    if (unchangedX >= halfX)
                        break;
                }
            }
            unchangedY = (changed || i == 0) ? 0 : unchangedY + 1;
            if (unchangedY >= halfY)
                break;
        }
    }
    RefineShift(p, std::max(r, 0), &bdx, &bdy);
    *bestDx = bdx;
    *bestDy = bdy;
    return bdx != 0 || bdy != 0;
}

namespace {

int CentreSteps(int steps, int pass)
{
    return MP_align_pass_reduce == 1 ? std::max(0, steps - pass + 1) : std::max(0, steps);
}

} // namespace

SMove SearchRotation(const SBitmapPair& p, int pass, float b0)
{
    const int w = p.width, h = p.height;
    const int cs = CentreSteps(MP_align_rotate_centersteps, pass);
    const int steps = std::max(1, MP_align_rotate_anglesteps);
    const int F = std::max(1, int(std::cbrt(float(steps)) + 0.5f));
    const float scale = MP_align_rotate_maxangle / 180.0f * 3.14159265358979f;
    auto angle = [&](float sign, int x) {
        const float q = float(x) / float(steps);
        return sign * q * q * scale;
    };
    SMove best{0.0f, float(w) / 2.0f, float(h) / 2.0f, b0};
    const float span = MP_align_rotate_centerspan;
    for (int iy = 0; iy < 2 * cs + 1; ++iy) {
        const float cy = float(h) / 2.0f + (float(OrderOffset(iy)) / float(cs + 1)) * float(h) * span / 2.0f;
        for (int ix = 0; ix < 2 * cs + 1; ++ix) {
            const float cx = float(w) / 2.0f + (float(OrderOffset(ix)) / float(cs + 1)) * float(w) * span / 2.0f;
            for (const float sign : {-1.0f, 1.0f}) {
                int peak = 0, decreases = 0;
                float runMax = b0, previous = b0;
                for (int x = F; x <= steps; x += F) {
                    const float theta = angle(sign, x);
                    const float K = MP_CalcRotateEquality(p, theta, cx, cy, best.best);
                    if (K > best.best)
                        best = {theta, cx, cy, K};
                    if (K > runMax) {
                        runMax = K;
                        peak = x;
                    }
                    decreases = K < previous ? decreases + 1 : 0;
                    previous = K;
                    if (decreases >= 3 && K < 0.95f * b0)
                        break;
                }
                // Fine scan between the coarse steps around the scan's peak.
                for (int j = std::max(1, peak - F + 1); j <= std::min(peak + F - 1, steps); ++j) {
                    if (j % F == 0)
                        continue;
                    const float theta = angle(sign, j);
                    const float K = MP_CalcRotateEquality(p, theta, cx, cy, best.best);
                    if (K > best.best)
                        best = {theta, cx, cy, K};
                }
            }
        }
    }
    return best;
}

SMove SearchZoom(const SBitmapPair& p, int pass, float b0)
{
    const int w = p.width, h = p.height;
    const int cs = CentreSteps(MP_align_zoom_centersteps, pass);
    const int steps = std::max(1, MP_align_zoom_steps);
    const float percent = MP_align_zoom_percent;
    const float mx = float(w) / 2.0f, my = float(h) / 2.0f;
    bool below = true, above = true;
    if (MP_align_zoom_predict_direction == 1) {
        const float a = MP_CalcZoomEquality(p, 0.99f, mx, my, 0.0f) + MP_CalcZoomEquality(p, 0.98f, mx, my, 0.0f);
        const float b = MP_CalcZoomEquality(p, 1.01f, mx, my, 0.0f) + MP_CalcZoomEquality(p, 1.02f, mx, my, 0.0f);
        if (std::fabs(a - b) >= 0.005f) {
            above = !(a > b);
            below = !(b > a);
        }
    }
    SMove best{1.0f, mx, my, b0};
    const float span = MP_align_zoom_centerspan;
    for (int iy = 0; iy < 2 * cs + 1; ++iy) {
        const float cy = my + (float(OrderOffset(iy)) / float(cs + 1)) * float(h) * span / 2.0f;
        for (int ix = 0; ix < 2 * cs + 1; ++ix) {
            const float cx = mx + (float(OrderOffset(ix)) / float(cs + 1)) * float(w) * span / 2.0f;
            for (int i = 1; i < 2 * steps + 1; ++i) {
                const int n = OrderOffset(i);
                if ((n < 0 && !above) || (n > 0 && !below))
                    continue;
                const float z = 1.0f - float(n) * percent / float(steps);
                const float K = MP_CalcZoomEquality(p, z, cx, cy, best.best);
                if (K > best.best)
                    best = {z, cx, cy, K};
            }
        }
    }
    const float zc = best.value;
    const float fine = percent / float(steps * steps);
    for (int i = 1; i < 2 * (steps - 1) + 1; ++i) {
        const float z = zc - float(OrderOffset(i)) * fine;
        const float K = MP_CalcZoomEquality(p, z, best.cx, best.cy, best.best);
        if (K > best.best) {
            best.value = z;
            best.best = K;
        }
    }
    return best;
}

} // namespace MP_Align
