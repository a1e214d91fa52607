// Writes the program's base texture set: one procedural picture per catalogue entry, at most 512
// pixels on the long side in the entry's aspect (the loader rescales). Kind 1 pictures go to a
// lossless ".tif", since their pure magenta marks transparent areas; the others to ".jpg".
// Every picture comes from the entry's slot as seed, so the set is the same on every build.
//
// Usage: tavrel-texturegen <output folder> [<folder of committed textures>]
// Entries whose picture is committed (any of ".dat", ".tif", ".jpg") are skipped, as are the
// bokeh shapes, which are committed elsewhere.
#include "mainwindow/TextureCatalogue.h"
#include "platform/WholeFile.h"

#include <FreeImage.h>
#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Colour channels nominally 0 to 1; add can push them outside that range, and only save clamps
// them.
struct Rgb {
    double r, g, b;
};

// Pixels in row-major order at index y*w+x; at() does no bounds check, so callers clip their
// coordinates.
struct Picture {
    int w, h;
    std::vector<Rgb> px;
    // The pixel count is computed in size_t, so w*h is not formed in int.
    Picture(int width, int height, Rgb fill = {0, 0, 0}) : w(width), h(height), px(std::size_t(width) * height, fill) {}
    Rgb &at(int x, int y) { return px[std::size_t(y) * w + x]; }
};

// Small seeded generator and hash: the set must not change between builds or platforms.
std::uint32_t mix(std::uint32_t v)
{
    // Xor-shifts and multiplications on 32-bit unsigned values wrap the same way on every
    // platform, so the output depends on the input alone.
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

double hash01(int x, int y, std::uint32_t seed)
{
    // Hashes a lattice point and seed into [0, 1); dividing by 2^32 keeps the largest value just
    // below 1.
    return mix(std::uint32_t(x) * 0x9E3779B1U ^ mix(std::uint32_t(y) * 0x85EBCA77U ^ seed)) / 4294967296.0;
}

struct Random {
    std::uint32_t state;
    // The state starts from the mixed seed, and each next() adds a constant and mixes again, so
    // the whole sequence is fixed by the seed.
    explicit Random(std::uint32_t seed) : state(mix(seed + 0x1234567U)) {}
    double next()
    {
        state = mix(state + 0x9E3779B9U);
        return state / 4294967296.0;
    }
    // Uniform in [a, b), from one next() value.
    double range(double a, double b) { return a + (b - a) * next(); }
};

// Smoothstep: 0 at 0 and 1 at 1 with zero slope at both ends, so neighbouring noise cells join
// without creases.
double smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise with a period of `cells` cells across `size` pixels in x and y.
double valueNoise(double x, double y, double cell, std::uint32_t seed)
{
    // cell is the cell size in pixels. The four corner hashes of the cell are blended bilinearly
    // with smooth weights, e.g. cell 32 at x 48 lies halfway between columns 1 and 2 with weight
    // smooth(0.5) = 0.5, and the result stays in [0, 1).
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = smooth(fx - ix), ty = smooth(fy - iy);
    const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double fbm(double x, double y, double cell, int octaves, std::uint32_t seed)
{
    // Octaves with halving weight and halving cell size, each with its own seed, divided by the
    // weights actually used, so the result stays in [0, 1). Stops when the cell drops below one
    // pixel: cell 4 with 5 octaves uses 4, 2 and 1 only.
    double sum = 0, amplitude = 0.5, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * valueNoise(x, y, cell, seed + std::uint32_t(o) * 101U);
        total += amplitude;
        amplitude *= 0.5;
        cell *= 0.5;
        if (cell < 1)
            break;
    }
    return sum / total;
}

Rgb grey(double v) { return {v, v, v}; }
Rgb lerp(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Adds b scaled by t without clamping.
Rgb add(Rgb a, Rgb b, double t) { return {a.r + b.r * t, a.g + b.g * t, a.b + b.b * t}; }

// Colour from hue (0-1), saturation and value.
Rgb hsv(double h, double s, double v)
{
    // The hue wraps into [0, 1) first, so 1.25 acts as 0.25; the sector then comes from h * 6,
    // e.g. 0.25 gives 1.5, sector 1, f 0.5. The % 6 sends a value that rounds to 6 back to sector
    // 0.
    h = (h - std::floor(h)) * 6;
    const int i = int(h) % 6;
    const double f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

// The transparent colour of kind 1 pictures; it only stays exact where it is not blended, so motif
// and snow paint their shapes with a 0.5 threshold.
const Rgb kMagenta{1, 0, 1};

// Soft-edged disc: 1 inside radius r, falling to 0 over `soft` pixels.
double disc(double x, double y, double cx, double cy, double r, double soft)
{
    const double d = std::hypot(x - cx, y - cy);
    // The value is 0.5 exactly at d = r; soft 2 gives 1 at r - 1 and 0 at r + 1. The max keeps
    // soft 0 from dividing by zero.
    return std::clamp((r - d) / std::max(soft, 1e-6) + 0.5, 0.0, 1.0);
}

// Inside a regular polygon with `n` corners and rotation `a`.
double polygon(double x, double y, double cx, double cy, double r, int n, double a, double soft)
{
    const double dx = x - cx, dy = y - cy;
    // The angle is folded into one sector centred on zero. The edge distance in that direction is
    // the inner radius r*cos(π/n) divided by the cosine of the offset, e.g. for n 4 it is r*0.707
    // at a side's middle and r at a corner.
    const double angle = std::atan2(dy, dx) - a;
    const double sector = 2 * kPi / n;
    const double local = std::fmod(std::fmod(angle, sector) + sector, sector) - sector / 2;
    const double edge = r * std::cos(kPi / n) / std::cos(local);
    return std::clamp((edge - std::hypot(dx, dy)) / std::max(soft, 1e-6) + 0.5, 0.0, 1.0);
}

// Distance from (x, y) to the segment a-b.
double segment(double x, double y, double ax, double ay, double bx, double by)
{
    const double vx = bx - ax, vy = by - ay;
    // t projects the point onto the segment and is clamped to its ends; the 1e-9 floor makes a
    // zero-length segment measure the distance to a.
    const double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / std::max(vx * vx + vy * vy, 1e-9), 0.0, 1.0);
    return std::hypot(x - ax - t * vx, y - ay - t * vy);
}

// Darkens a soft line along a random walk.
void randomWalk(Picture &p, Random &rnd, double x, double y, int steps, double width, Rgb colour, double strength)
{
    // Each step turns by up to half a radian and moves 3 pixels. A 2% chance per step branches a
    // walk with a third of the steps and 0.6 of the width, drawing from the same generator;
    // branching ends once steps reaches 0.
    double heading = rnd.range(0, 2 * kPi);
    for (int s = 0; s < steps; ++s) {
        heading += rnd.range(-0.5, 0.5);
        const double nx = x + std::cos(heading) * 3, ny = y + std::sin(heading) * 3;
        const int r = int(width) + 2;
        // Only the step's bounding box widened by width + 2 is visited, clipped to the picture.
        for (int py = int(std::min(y, ny)) - r; py <= int(std::max(y, ny)) + r; ++py)
            for (int px = int(std::min(x, nx)) - r; px <= int(std::max(x, nx)) + r; ++px) {
                if (px < 0 || py < 0 || px >= p.w || py >= p.h)
                    continue;
                const double d = segment(px, py, x, y, nx, ny);
                // Full blend within width - 1 of the line, fading to none at width, scaled by
                // strength.
                const double t = std::clamp(width - d, 0.0, 1.0) * strength;
                p.at(px, py) = lerp(p.at(px, py), colour, t);
            }
        x = nx, y = ny;
        if (rnd.next() < 0.02)
            randomWalk(p, rnd, x, y, steps / 3, width * 0.6, colour, strength);
    }
}

template <class F>
void fill(Picture &p, F f)
{
    // Calls f with each pixel's coordinates, row by row.
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            p.at(x, y) = f(double(x), double(y));
}

// ---- Families ----

void noiseRelief(Picture &p, std::uint32_t seed, double cell, double contrast)
{
    // Grey around 0.5 with fbm's deviation scaled by contrast; a contrast above 1 can leave 0 to
    // 1, which save clamps.
    fill(p, [&](double x, double y) { return grey(0.5 + (fbm(x, y, cell, 5, seed) - 0.5) * contrast); });
}

void cubes(Picture &p, std::uint32_t seed)
{
    // Tiles are an eighth of the width but at least 8 pixels. Both diagonals split each tile into
    // four faces with fixed greys, and a per-tile hash varies them by up to 20%.
    const int size = std::max(8, p.w / 8);
    fill(p, [&](double x, double y) {
        const int cx = int(x) / size, cy = int(y) / size;
        const double fx = std::fmod(x, size) / size, fy = std::fmod(y, size) / size;
        const double face = fx + fy < 1 ? (fx > fy ? 0.8 : 0.55) : (fx > fy ? 0.4 : 0.25);
        return grey(face * (0.8 + 0.2 * hash01(cx, cy, seed)));
    });
}

void weave(Picture &p, std::uint32_t seed, double period, double fine)
{
    fill(p, [&](double x, double y) {
        // A checkerboard of period-sized cells alternates the thread direction. Sampling the fibre
        // noise at 0.3 on one axis and 4 on the other stretches it along the thread.
        const int cx = int(x / period), cy = int(y / period);
        const bool over = (cx + cy) % 2 == 0;
        const double along = over ? std::sin(y / period * kPi) : std::sin(x / period * kPi);
        const double thread = 0.5 + 0.35 * std::fabs(along);
        const double fibre = fine * (valueNoise(over ? x * 0.3 : x * 4, over ? y * 4 : y * 0.3, 2, seed) - 0.5);
        return grey(std::clamp(thread + fibre, 0.0, 1.0));
    });
}

void cracks(Picture &p, std::uint32_t seed)
{
    // A faint relief raised by 0.35, then 3 to 6 dark walks, each with half the width in steps.
    noiseRelief(p, seed, p.w / 4.0, 0.3);
    for (Rgb &c : p.px)
        c = add(c, grey(0.35), 1);
    Random rnd(seed);
    const int walks = 3 + int(seed % 4);
    for (int i = 0; i < walks; ++i)
        randomWalk(p, rnd, rnd.range(0, p.w), rnd.range(0, p.h), p.w / 2, 1.2, grey(0.05), 0.9);
}

void paper(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    fill(p, [&](double x, double y) { return grey(0.78 + 0.15 * (fbm(x, y, 32, 5, seed) - 0.5)); });
    // Width / 2 short fibres of 1 to 6 steps each, in greys from 0.6 to 0.8.
    for (int i = 0; i < p.w / 2; ++i) {
        const double x = rnd.range(0, p.w), y = rnd.range(0, p.h), a = rnd.range(0, kPi), l = rnd.range(4, 20);
        randomWalk(p, rnd, x, y, int(l / 3), 0.5, grey(0.6 + 0.2 * rnd.next()), 0.4);
        (void)a;
    }
}

void streaks(Picture &p, std::uint32_t seed)
{
    fill(p, [&](double x, double y) {
        // Scaling x by 0.02 and y by 3 stretches the noise cells along x into horizontal streaks.
        const double s = valueNoise(x * 0.02, y * 3, 1, seed) * 0.5 + fbm(x, y, 64, 4, seed + 7) * 0.5;
        return grey(0.35 + 0.45 * s);
    });
}

void puzzle(Picture &p, std::uint32_t seed)
{
    // 6 to 8 columns; the row count keeps the cells near square, with at least 2 rows.
    const int cols = 6 + int(seed % 3), rows = std::max(2, cols * p.h / p.w);
    const double cw = double(p.w) / cols, ch = double(p.h) / rows;
    fill(p, [&](double x, double y) {
        int cx = int(x / cw), cy = int(y / ch);
        const double fx = x / cw - cx, fy = y / ch - cy;
        int owner = (cx + cy) % 2;
        // Knobs reach into the neighbours through the middle of each edge.
        const double r = 0.18;
        // Each shared edge's knob is decided by one hash, read by the cells on both sides with
        // opposite tests. Only one side flips its pixels, so each edge gets exactly one knob.
        if (std::hypot(fx - 1.0, fy - 0.5) < r && hash01(cx, cy, seed) < 0.5)
            owner = 1 - owner;
        if (std::hypot(fx, fy - 0.5) < r && hash01(cx - 1, cy, seed) >= 0.5)
            owner = 1 - owner;
        if (std::hypot(fx - 0.5, fy - 1.0) < r && hash01(cx, cy, seed + 1) < 0.5)
            owner = 1 - owner;
        if (std::hypot(fx - 0.5, fy) < r && hash01(cx, cy - 1, seed + 1) >= 0.5)
            owner = 1 - owner;
        return grey(owner ? 1.0 : 0.0);
    });
}

void bubble(Picture &p, std::uint32_t seed)
{
    // A disc centred at (w/2, w/2) with radius 0.42, 0.46 or 0.5 of the width; it brightens as d^6
    // towards the rim and has a highlight up and to the left.
    const double c = p.w / 2.0, r = p.w * (0.42 + 0.04 * (seed % 3));
    fill(p, [&](double x, double y) {
        const double d = std::hypot(x - c, y - c) / r;
        double v = d < 1 ? 0.15 + 0.75 * std::pow(d, 6) : 0;
        v += 0.8 * disc(x, y, c - r * 0.4, c - r * 0.4, r * 0.15, r * 0.12);
        return grey(std::clamp(v, 0.0, 1.0));
    });
}

void waves(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // f is the number of periods across the width along direction a; bend adds a sine wobble
    // across that direction.
    const double f = rnd.range(6, 20), a = rnd.range(0, kPi), bend = rnd.range(0, 0.03);
    fill(p, [&](double x, double y) {
        const double u = x * std::cos(a) + y * std::sin(a);
        const double v = -x * std::sin(a) + y * std::cos(a);
        return grey(0.5 + 0.45 * std::sin(u / p.w * f * 2 * kPi + std::sin(v * bend) * 3));
    });
}

// A brush stamp or watercolour blot: a soft, ragged blob, white on black.
void blot(Picture &p, std::uint32_t seed, double ragged, bool bristles)
{
    const double c = p.w / 2.0;
    fill(p, [&](double x, double y) {
        const double a = std::atan2(y - c, x - c);
        // The edge radius varies with the angle: noise sampled along a line gives a ragged outline
        // around 0.32 of the width, and ragged scales its swing.
        const double edge = p.w * (0.32 + ragged * (valueNoise(a * 6 + 10, 0, 1, seed) - 0.5));
        double v = std::clamp((edge - std::hypot(x - c, y - c)) / (p.w * 0.08), 0.0, 1.0);
        if (bristles)
            v *= 0.6 + 0.4 * valueNoise(x * 0.4, y * 3, 1, seed + 3);
        else
            v *= 0.75 + 0.25 * fbm(x, y, p.w / 4.0, 3, seed + 5);
        return grey(v);
    });
}

void chalk(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // Stroke pixels where the hash exceeds 0.45 get the full colour, the other stroke pixels a 30%
    // mix with magenta, and everything else stays pure magenta.
    const Rgb colour = hsv(rnd.next(), 0.5, 0.95);
    fill(p, [&](double x, double y) {
        const double stroke = std::sin((x + y * 0.3) / p.w * 14 * kPi + fbm(x, y, 40, 3, seed) * 4);
        const double grain = hash01(int(x), int(y), seed) > 0.45 ? 1 : 0.3;
        return stroke > 0.2 ? lerp(kMagenta, colour, grain) : kMagenta;
    });
}

void mosaic(Picture &p, std::uint32_t seed)
{
    // 6 to 9 tiles per row with 2-pixel dark grout; swapping cx and cy gives a second hash for the
    // brightness.
    const int n = 6 + int(seed % 4);
    const double cell = double(p.w) / n;
    fill(p, [&](double x, double y) {
        const int cx = int(x / cell), cy = int(y / cell);
        const double fx = std::fmod(x, cell), fy = std::fmod(y, cell);
        if (fx < 2 || fy < 2)
            return grey(0.1);
        return hsv(hash01(cx, cy, seed), 0.6, 0.7 + 0.3 * hash01(cy, cx, seed));
    });
}

void harmonic(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    const double base = rnd.next(), spread = rnd.range(0.04, 0.3);
    fill(p, [&](double x, double) {
        // Five vertical bands with hues spaced by spread around base; the min keeps pixels at the
        // right edge in band 4.
        const int i = std::min(4, int(x * 5 / p.w));
        return hsv(base + (i - 2) * spread, 0.45 + 0.1 * i, 0.55 + 0.08 * i);
    });
}

void flag(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    const Rgb a = hsv(rnd.next(), 0.85, 0.9), b = hsv(rnd.next(), 0.7, 0.95), c = hsv(rnd.next(), 0.1, 1);
    // seed % 4 picks a horizontal tricolour, a vertical tricolour, an off-centre cross or a disc.
    const int style = int(seed % 4);
    const double cx = p.w * (style == 2 ? 0.35 : 0.5), cy = p.h / 2.0;
    fill(p, [&](double x, double y) {
        switch (style) {
        case 0: return (int(y * 3 / p.h) == 1) ? c : (y < p.h / 2 ? a : b);
        case 1: return (int(x * 3 / p.w) == 1) ? c : (x < p.w / 2 ? a : b);
        case 2: return (std::fabs(x - cx) < p.h * 0.09 || std::fabs(y - cy) < p.h * 0.09) ? c : a;
        default: return disc(x, y, cx, cy, p.h * 0.3, 1.5) > 0.5 ? b : a;
        }
    });
}

// Abstract shapes on magenta, the transparent colour of kind 1.
void motif(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // Starts from a magenta canvas and paints 3 to 7 discs or 3- to 7-cornered polygons where the
    // coverage exceeds 0.5, so their edges stay hard.
    p = Picture(p.w, p.h, kMagenta);
    const int shapes = 3 + int(seed % 5);
    for (int s = 0; s < shapes; ++s) {
        const double cx = rnd.range(0.2, 0.8) * p.w, cy = rnd.range(0.2, 0.8) * p.h;
        const double r = rnd.range(0.08, 0.22) * std::min(p.w, p.h);
        const int n = 3 + int(rnd.next() * 5);
        const double a = rnd.range(0, kPi);
        const Rgb colour = hsv(rnd.next(), 0.7, 0.85);
        const bool round = rnd.next() < 0.4;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if ((round ? disc(x, y, cx, cy, r, 1) : polygon(x, y, cx, cy, r, n, a, 1)) > 0.5)
                    p.at(x, y) = colour;
    }
}

void radialGlow(Picture &p, std::uint32_t seed, bool coloured, double size)
{
    Random rnd(seed);
    // Gaussian falloff: at distance r the value is exp(-2), about 0.14 of the colour.
    const Rgb colour = coloured ? hsv(rnd.range(0.0, 0.15), rnd.range(0.3, 0.9), 1) : grey(1);
    const double cx = rnd.range(0.3, 0.7) * p.w, cy = rnd.range(0.3, 0.7) * p.h, r = size * std::max(p.w, p.h);
    fill(p, [&](double x, double y) {
        const double d = std::hypot(x - cx, y - cy) / r;
        return lerp(grey(0), colour, std::exp(-d * d * 2));
    });
}

void lightLeak(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // A side value below 0.5 leaks from the left edge, otherwise from the top; t reaches 0 at
    // about 45% across, before the wobble.
    const double side = rnd.next();
    const Rgb colour = hsv(rnd.range(0.0, 0.12), 0.8, 1);
    fill(p, [&](double x, double y) {
        const double u = side < 0.5 ? x / p.w : y / p.h;
        const double wobble = 0.15 * (fbm(x, y, p.w / 3.0, 3, seed) - 0.5);
        const double t = std::clamp(1 - (u + wobble) * 2.2, 0.0, 1.0);
        return lerp(grey(0), colour, t * t);
    });
}

void dust(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // One speck per 600 pixels, e.g. 436 for 512 x 512, added on top of black.
    const int specks = p.w * p.h / 600;
    for (int i = 0; i < specks; ++i) {
        const double x = rnd.range(0, p.w), y = rnd.range(0, p.h), r = rnd.range(0.4, 2.2);
        for (int py = int(y - r - 1); py <= int(y + r + 1); ++py)
            for (int px = int(x - r - 1); px <= int(x + r + 1); ++px)
                if (px >= 0 && py >= 0 && px < p.w && py < p.h)
                    p.at(px, py) = add(p.at(px, py), grey(disc(px, py, x, y, r, 1)), 0.8);
    }
    for (int i = 0; i < 6; ++i)
        randomWalk(p, rnd, rnd.range(0, p.w), rnd.range(0, p.h), 20, 0.6, grey(0.8), 0.7);
}

void tone(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    const Rgb a = hsv(rnd.next(), rnd.range(0.2, 0.7), rnd.range(0.3, 0.6));
    const Rgb b = hsv(rnd.next(), rnd.range(0.2, 0.7), rnd.range(0.7, 1));
    const double angle = rnd.range(0, kPi);
    fill(p, [&](double x, double y) {
        const double t = 0.5 + ((x / p.w - 0.5) * std::cos(angle) + (y / p.h - 0.5) * std::sin(angle));
        return lerp(a, b, std::clamp(t, 0.0, 1.0));
    });
}

void vignette(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    const double inner = rnd.range(0.25, 0.5), power = rnd.range(1.5, 3.5);
    const bool square = seed % 3 == 0;
    fill(p, [&](double x, double y) {
        const double u = (x / p.w - 0.5) * 2, v = (y / p.h - 0.5) * 2;
        const double d = square ? std::max(std::fabs(u), std::fabs(v)) : std::hypot(u, v) / std::sqrt(2.0);
        return grey(1 - std::pow(std::clamp((d - inner) / (1 - inner), 0.0, 1.0), power));
    });
}

void doubleExposure(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    fill(p, [&](double x, double y) { return grey(0.5 + 0.25 * (fbm(x, y, p.w / 3.0, 4, seed) - 0.5)); });
    for (int s = 0; s < 4; ++s) {
        const double cx = rnd.range(0, p.w), cy = rnd.range(0, p.h), r = rnd.range(0.1, 0.3) * p.w;
        const Rgb colour = hsv(rnd.next(), 0.4, rnd.range(0.2, 0.9));
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                p.at(x, y) = lerp(p.at(x, y), colour, disc(x, y, cx, cy, r, r * 0.5));
    }
}

// A film frame: dark border with sprocket holes around a transparent (magenta) picture area.
void filmFrame(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // The border is 6 to 10% of the width; the top and bottom bands are 1.6 borders high and hold
    // sprocket holes only for even seeds.
    const double border = p.w * rnd.range(0.06, 0.1), hole = border * 0.45;
    const bool sprockets = seed % 2 == 0;
    const Rgb base = hsv(rnd.range(0.05, 0.12), 0.5, rnd.range(0.05, 0.2));
    fill(p, [&](double x, double y) {
        const bool inside = x > border && x < p.w - border && y > border * 1.6 && y < p.h - border * 1.6;
        if (inside)
            return kMagenta;
        if (sprockets && (y < border * 1.6 || y > p.h - border * 1.6)) {
            const double pitch = border * 1.2;
            const double fx = std::fmod(x, pitch) - pitch / 2;
            // fy is measured from the band's middle line at 0.8 border, mirrored for the bottom
            // band.
            const double fy = (y < p.h / 2 ? y : p.h - y) - border * 0.8;
            if (std::fabs(fx) < hole / 2 && std::fabs(fy) < hole / 2)
                return grey(0.95);
        }
        return add(base, grey(0.05), valueNoise(x, y, 6, seed));
    });
}

// A bright window or scene projected into a dark room: grey from red and green.
void obscura(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    const int panes = 2 + int(seed % 3);
    // A window over the middle 60% by 70%, split into 2 to 4 panes each way, with dark bars where
    // fx or fy lies within 4 pixels of a whole number.
    const double x0 = p.w * 0.2, x1 = p.w * 0.8, y0 = p.h * 0.15, y1 = p.h * 0.85;
    fill(p, [&](double x, double y) {
        if (x < x0 || x > x1 || y < y0 || y > y1)
            return grey(0.05);
        const double fx = (x - x0) / (x1 - x0) * panes, fy = (y - y0) / (y1 - y0) * panes;
        if (std::fabs(fx - std::round(fx)) * (x1 - x0) / panes < 4 || std::fabs(fy - std::round(fy)) * (y1 - y0) / panes < 4)
            return grey(0.1);
        return grey(0.6 + 0.35 * fbm(x, y, 40, 3, seed));
    });
}

void snow(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    p = Picture(p.w, p.h, kMagenta);
    // One flake per 500 pixels, hard-edged on magenta; rnd.next() inside the pixel loop varies the
    // brightness per pixel and also shifts the later flakes.
    for (int i = 0; i < p.w * p.h / 500; ++i) {
        const double x = rnd.range(0, p.w), y = rnd.range(0, p.h), r = rnd.range(0.8, 3.5);
        for (int py = int(y - r - 1); py <= int(y + r + 1); ++py)
            for (int px = int(x - r - 1); px <= int(x + r + 1); ++px)
                if (px >= 0 && py >= 0 && px < p.w && py < p.h && disc(px, py, x, y, r, 1) > 0.5)
                    p.at(px, py) = grey(0.9 + 0.1 * rnd.next());
    }
}

void moon(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    const double c = p.w / 2.0, r = p.w * 0.46;
    std::vector<double> craters;
    // 40 craters stored as x, y, radius triples; the square root of a uniform value spreads them
    // evenly over the disc.
    for (int i = 0; i < 40; ++i) {
        const double a = rnd.range(0, 2 * kPi), d = std::sqrt(rnd.next()) * r * 0.9;
        craters.insert(craters.end(), {c + std::cos(a) * d, c + std::sin(a) * d, rnd.range(0.02, 0.09) * r * 2});
    }
    fill(p, [&](double x, double y) {
        const double inside = disc(x, y, c, c, r, 2);
        if (inside <= 0)
            return grey(0);
        double v = 0.65 + 0.2 * (fbm(x, y, p.w / 5.0, 5, seed) - 0.5);
        for (std::size_t i = 0; i < craters.size(); i += 3) {
            const double d = std::hypot(x - craters[i], y - craters[i + 1]) / craters[i + 2];
            if (d < 1)
                v -= 0.15 * (1 - d) - (d > 0.8 ? 0.1 : 0);
        }
        return grey(std::clamp(v, 0.0, 1.0) * inside);
    });
}

void fog(Picture &p, std::uint32_t seed)
{
    fill(p, [&](double x, double y) {
        const double v = fbm(x, y, p.w / 2.0, 5, seed);
        // The contrast grows from 0.5 at the top to 1.5 at the bottom.
        return grey(std::clamp(0.35 + 0.9 * (v - 0.3) * (0.5 + y / p.h), 0.0, 1.0));
    });
}

void lightBorder(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    const Rgb colour = hsv(rnd.range(0.0, 0.2), rnd.range(0.1, 0.8), 1);
    const double width = rnd.range(0.05, 0.2);
    fill(p, [&](double x, double y) {
        // u and v are relative distances to the nearest sides; the brightness falls to zero at
        // width (5 to 20%) inwards, with a slightly noisy edge.
        const double u = std::min(x, p.w - 1 - x) / p.w, v = std::min(y, p.h - 1 - y) / p.h;
        const double d = std::min(u, v) + 0.03 * (fbm(x, y, 60, 3, seed) - 0.5);
        return lerp(grey(0), colour, std::clamp(1 - d / width, 0.0, 1.0));
    });
}

void fireworks(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // 1 to 3 bursts of 40 to 79 rays. Points step 1 / l along each ray, droop by t² * 10 pixels
    // and fade to 30% at the tip.
    const int bursts = 1 + int(seed % 3);
    for (int b = 0; b < bursts; ++b) {
        const double cx = rnd.range(0.3, 0.7) * p.w, cy = rnd.range(0.3, 0.7) * p.h, r = rnd.range(0.2, 0.35) * p.w;
        const Rgb colour = hsv(rnd.next(), 0.7, 1);
        const int rays = 40 + int(rnd.next() * 40);
        for (int i = 0; i < rays; ++i) {
            const double a = rnd.range(0, 2 * kPi), l = r * rnd.range(0.6, 1);
            for (double t = 0.15; t < 1; t += 1.0 / l) {
                const int x = int(cx + std::cos(a) * l * t), y = int(cy + std::sin(a) * l * t + t * t * 10);
                if (x >= 0 && y >= 0 && x < p.w && y < p.h)
                    p.at(x, y) = add(p.at(x, y), colour, 1 - t * 0.7);
            }
        }
    }
}

void spots(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // 1 to 4 soft discs added on black.
    const int n = 1 + int(seed % 4);
    for (int s = 0; s < n; ++s) {
        const double cx = rnd.range(0.25, 0.75) * p.w, cy = rnd.range(0.25, 0.75) * p.h, r = rnd.range(0.1, 0.3) * p.w;
        const Rgb colour = hsv(rnd.next(), rnd.range(0, 0.6), 1);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                p.at(x, y) = add(p.at(x, y), colour, disc(x, y, cx, cy, r, r * 0.6));
    }
}

void lightWindow(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // 2 to 4 columns and 2 or 3 rows; skew shears the window by shifting x with the height.
    const int cols = 2 + int(seed % 3), rows = 2 + int((seed / 3) % 2);
    const double skew = rnd.range(-0.3, 0.3), bar = p.w * 0.025;
    const Rgb colour = hsv(rnd.range(0.08, 0.15), rnd.range(0.1, 0.5), 1);
    fill(p, [&](double x, double y) {
        const double u = x - (y - p.h / 2.0) * skew;
        const double fx = (u - p.w * 0.2) / (p.w * 0.6) * cols, fy = (y - p.h * 0.2) / (p.h * 0.6) * rows;
        if (fx < 0 || fy < 0 || fx >= cols || fy >= rows)
            return grey(0);
        if (std::fabs(fx - std::round(fx)) * p.w * 0.6 / cols < bar || std::fabs(fy - std::round(fy)) * p.h * 0.6 / rows < bar)
            return grey(0);
        return lerp(grey(0), colour, 0.6 + 0.4 * fbm(x, y, 80, 2, seed));
    });
}

void lasers(Picture &p, std::uint32_t seed)
{
    Random rnd(seed);
    // 3 to 8 beams from one point just below the bottom edge; each adds a sharp core and a wider
    // halo, summed and capped at 1.
    const int beams = 3 + int(seed % 6);
    const double ox = rnd.range(0, p.w), oy = p.h * 1.05;
    const Rgb colour = hsv(rnd.next(), 0.9, 1);
    std::vector<double> ends;
    for (int b = 0; b < beams; ++b)
        ends.insert(ends.end(), {rnd.range(-0.2, 1.2) * p.w, rnd.range(-0.2, 0.3) * p.h});
    fill(p, [&](double x, double y) {
        double v = 0;
        for (std::size_t i = 0; i < ends.size(); i += 2) {
            const double d = segment(x, y, ox, oy, ends[i], ends[i + 1]);
            v += std::exp(-d * d / 4) + 0.3 * std::exp(-d / 8);
        }
        return lerp(grey(0), colour, std::min(v, 1.0));
    });
}

void render(Picture &p, const std::string &stem, std::uint32_t seed)
{
    // Chooses by exact, case-sensitive stem; any other stem gets plain relief with cell 32.
    if (stem == "2d_structure")
        noiseRelief(p, seed, 24, 1.2);
    else if (stem == "2d_cubes")
        cubes(p, seed);
    else if (stem == "2d_Fabric")
        weave(p, seed, 6 + seed % 5, 0.3);
    else if (stem == "2d_linen")
        weave(p, seed, 3 + seed % 3, 0.5);
    else if (stem == "2d_crack")
        cracks(p, seed);
    else if (stem == "2d_paper" || stem == "an_paper")
        paper(p, seed);
    else if (stem == "2d_metal")
        streaks(p, seed);
    else if (stem == "2d_puzzle")
        puzzle(p, seed);
    else if (stem == "2d_bubble")
        bubble(p, seed);
    else if (stem == "2d_wave")
        waves(p, seed);
    else if (stem == "2d_pbrush")
        blot(p, seed, 0.25, true);
    else if (stem == "2d_Aquarell")
        blot(p, seed, 0.45, false);
    else if (stem == "2d_chalk")
        chalk(p, seed);
    else if (stem == "2d_theme")
        mosaic(p, seed);
    else if (stem == "2d_harmonic")
        harmonic(p, seed);
    else if (stem == "cd0_flag")
        flag(p, seed);
    else if (stem == "cd0_motiv_" || stem == "cd2_hwmotiv")
        motif(p, seed);
    else if (stem == "an_lierr" || stem == "li_lierr")
        lightLeak(p, seed);
    else if (stem == "an_stone")
        noiseRelief(p, seed, 48 + seed % 64, 1.0);
    else if (stem == "an_Staub")
        dust(p, seed);
    else if (stem == "an_light")
        radialGlow(p, seed, true, 0.35);
    else if (stem == "an_tone")
        tone(p, seed);
    else if (stem == "an_vignette")
        vignette(p, seed);
    else if (stem == "an_double")
        doubleExposure(p, seed);
    else if (stem == "an_frame")
        filmFrame(p, seed);
    else if (stem == "an_obscura")
        obscura(p, seed);
    else if (stem == "nat_snow")
        snow(p, seed);
    else if (stem == "nat_moon")
        moon(p, seed);
    else if (stem == "nat_fog")
        fog(p, seed);
    else if (stem == "li_glow")
        radialGlow(p, seed, true, 0.25);
    else if (stem == "li_border")
        lightBorder(p, seed);
    else if (stem == "li_firework")
        fireworks(p, seed);
    else if (stem == "li_spot")
        spots(p, seed);
    else if (stem == "li_window")
        lightWindow(p, seed);
    else if (stem == "li_laser")
        lasers(p, seed);
    else
        noiseRelief(p, seed, 32, 1.0);
}

bool save(const Picture &p, const std::string &path, bool lossless)
{
    // A 24-bit bitmap; channels are clamped and rounded, e.g. 0.5 gives 128, and the FI_RGBA_
    // offsets follow FreeImage's byte order.
    FIBITMAP *bitmap = FreeImage_Allocate(p.w, p.h, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < p.h; ++y) {
        // FreeImage keeps the bottom row first.
        BYTE *row = FreeImage_GetScanLine(bitmap, p.h - 1 - y);
        for (int x = 0; x < p.w; ++x) {
            const Rgb &c = p.px[std::size_t(y) * p.w + x];
            row[x * 3 + FI_RGBA_RED] = BYTE(std::lround(std::clamp(c.r, 0.0, 1.0) * 255));
            row[x * 3 + FI_RGBA_GREEN] = BYTE(std::lround(std::clamp(c.g, 0.0, 1.0) * 255));
            row[x * 3 + FI_RGBA_BLUE] = BYTE(std::lround(std::clamp(c.b, 0.0, 1.0) * 255));
        }
    }
    FIMEMORY *memory = FreeImage_OpenMemory();
    // Kind 1 goes to LZW-compressed TIFF so magenta stays exact; the others go to JPEG.
    bool ok = memory && FreeImage_SaveToMemory(lossless ? FIF_TIFF : FIF_JPEG, bitmap, memory,
                                               lossless ? TIFF_LZW : JPEG_QUALITYGOOD);
    BYTE *data = nullptr;
    DWORD size = 0;
    // The acquired data belongs to the memory stream, so the file is written before CloseMemory
    // runs.
    ok = ok && FreeImage_AcquireMemory(memory, &data, &size);
    ok = ok && Platform::WriteWholeFile(QString::fromStdString(path), data, qint64(size));
    if (memory)
        FreeImage_CloseMemory(memory);
    // Once the bitmap exists it is freed on every path, and the memory stream with it when it was
    // opened.
    FreeImage_Unload(bitmap);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Exits with 2 on a usage error, 1 when any picture failed, and 0 otherwise.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [<committed textures folder>]\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path out = argv[1];
    const fs::path committed = argc > 2 ? fs::path(argv[2]) : fs::path();
    std::error_code ec;
    // A failure here is not reported on its own; it shows up as failed writes.
    fs::create_directories(out, ec);
    FreeImage_Initialise(FALSE);
    const std::vector<STextureCatalogueLine> &lines = textureCatalogueLines();
    int written = 0, failed = 0;
    for (const STextureCatalogueEntry &e : textureCatalogue()) {
        // e.line counts from 1 into the catalogue's line table.
        const STextureCatalogueLine &line = lines[std::size_t(e.line) - 1];
        // The bokeh shapes come as committed pictures.
        if (std::string(line.stem) == "an_Bokeh" || std::string(line.stem) == "li_bokeh")
            continue;
        // Drops the last four characters of the file name, e.g. "x.jpg" gives "x".
        const std::string base = e.fileName.substr(0, e.fileName.size() - 4);
        // Without a committed folder nothing is skipped.
        if (!committed.empty() && (fs::exists(committed / (base + ".dat")) || fs::exists(committed / (base + ".tif")) ||
                                   fs::exists(committed / (base + ".jpg"))))
            continue;
        // The long side is scaled to at most 512 and never up, e.g. 2048 x 1024 gives 512 x 256,
        // with each side at least 1 pixel.
        const double scale = std::min(1.0, 512.0 / std::max(e.width, e.height));
        Picture p(std::max(1, int(std::lround(e.width * scale))), std::max(1, int(std::lround(e.height * scale))));
        // The seed comes only from the slot and the catalogue line, so every run makes the same
        // picture for an entry.
        render(p, line.stem, mix(std::uint32_t(e.slot) * 7919U + std::uint32_t(e.line)));
        const bool lossless = e.kind == 1;
        const fs::path path = out / (base + (lossless ? ".tif" : ".jpg"));
        if (save(p, path.string(), lossless))
            ++written;
        else {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            ++failed;
        }
    }
    FreeImage_DeInitialise();
    std::printf("%d textures written to %s\n", written, out.string().c_str());
    return failed ? 1 : 0;
}
