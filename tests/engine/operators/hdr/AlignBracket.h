#pragma once
// A bracket of one linear scene made in code: a smooth colour gradient, a texture of rectangular
// blocks, sharp-edged discs and Gaussian noise, seen at several exposure values through gamma
// 1/2.2 into RGB16, each exposure moved by its own shift and turn. Beside it the measure of how
// far a moved picture still lies from where it belongs: block matching of the smoothed green
// channel on a 3 x 3 grid of crops, with sub-pixel refinement. Used by the alignment tests and
// benchmark.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

namespace AlignBracket {

using Image = std::vector<std::uint16_t>;

struct SScene {
    int width = 1200;
    int height = 800;
    int blockW = 61;  // texture blocks
    int blockH = 47;
    int discs = 40;
    float texture = 6.0f; // stops between the darkest and the brightest block
    float noise = 0.01f; // standard deviation, share of full scale, in linear light
    unsigned seed = 7;
};

struct SDisc {
    float x, y, r, v;
};

inline std::uint32_t Hash(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t h = a * 73856093u ^ b * 19349663u;
    h = (h ^ (h >> 13)) * 0x5bd1e995u;
    return h ^ (h >> 15);
}

inline std::vector<SDisc> Discs(const SScene &s)
{
    std::mt19937 rng(s.seed);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    std::vector<SDisc> d;
    const float side = float(std::min(s.width, s.height));
    for (int k = 0; k < s.discs; ++k) {
        const float x = u(rng) * float(s.width), y = u(rng) * float(s.height);
        const float r = side * (0.01f + 0.05f * u(rng));
        // Discs from near black to white: together with the blocks a range of about 2^10.
        d.push_back({x, y, r, std::pow(2.0f, -10.0f * u(rng))});
    }
    return d;
}

// Linear scene light of one channel at a scene position, about 2^-10 .. 1.
inline float SceneLight(const SScene &s, const std::vector<SDisc> &discs, float x, float y, int c)
{
    for (const SDisc &d : discs)
        if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) < d.r * d.r)
            return d.v * (c == 0 ? 1.0f : (c == 1 ? 0.9f : 0.8f));
    const float u = x / float(s.width), v = y / float(s.height);
    const float grad[3] = {0.15f + 0.5f * u, 0.1f + 0.4f * v, 0.15f + 0.45f * (1.0f - u)};
    const int bx = int(std::floor(x / float(s.blockW))), by = int(std::floor(y / float(s.blockH)));
    const float block = std::pow(2.0f, -s.texture * float(Hash(std::uint32_t(bx) + 1000u, std::uint32_t(by) + 1000u) % 1000u) / 1000.0f);
    return grad[c] * block;
}

// The scene seen at exposure value ev; a result pixel (x, y) shows the scene at
// (cos a (x - cx) - sin a (y - cy) + cx - dx, sin a (x - cx) + cos a (y - cy) + cy - dy): the
// content lies dx to the right and dy down, turned by a (radians) about the centre.
inline Image Exposure(const SScene &s, float ev, float dx, float dy, float angle, unsigned noiseSeed)
{
    const std::vector<SDisc> discs = Discs(s);
    Image img(std::size_t(s.width) * std::size_t(s.height) * 3);
    const float gain = std::pow(2.0f, ev);
    const float cx = float(s.width) / 2.0f, cy = float(s.height) / 2.0f;
    const float ca = std::cos(angle), sa = std::sin(angle);
    const int workers = int(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    std::vector<std::thread> threads;
    for (int t = 0; t < workers; ++t)
        threads.emplace_back([&, t] {
            std::mt19937 rng(noiseSeed * 977u + unsigned(t));
            std::normal_distribution<float> n(0.0f, std::max(s.noise, 1e-6f));
            for (int y = t; y < s.height; y += workers)
                for (int x = 0; x < s.width; ++x) {
                    const float px = ca * (float(x) - cx) - sa * (float(y) - cy) + cx - dx;
                    const float py = sa * (float(x) - cx) + ca * (float(y) - cy) + cy - dy;
                    std::uint16_t *p = &img[(std::size_t(y) * std::size_t(s.width) + std::size_t(x)) * 3];
                    for (int c = 0; c < 3; ++c) {
                        const float l = std::clamp(SceneLight(s, discs, px, py, c) * gain + (s.noise > 0 ? n(rng) : 0.0f), 0.0f, 1.0f);
                        p[c] = std::uint16_t(std::lround(std::pow(l, 1.0f / 2.2f) * 65535.0f));
                    }
                }
        });
    for (std::thread &t : threads)
        t.join();
    return img;
}

// The green channel averaged over 5 x 5 pixels: noise of the dark exposure would decide the
// match otherwise.
inline std::vector<float> SmoothGreen(const Image &img, int width, int height)
{
    std::vector<float> rows(std::size_t(width) * height), out(rows.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float s = 0;
            for (int k = -2; k <= 2; ++k)
                s += img[(std::size_t(y) * width + std::clamp(x + k, 0, width - 1)) * 3 + 1];
            rows[std::size_t(y) * width + x] = s;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float s = 0;
            for (int k = -2; k <= 2; ++k)
                s += rows[std::size_t(std::clamp(y + k, 0, height - 1)) * width + x];
            out[std::size_t(y) * width + x] = s / 25.0f;
        }
    return out;
}

// Sum of squared differences of a crop of a at (x0, y0) against b read (ox, oy) further.
inline double CropDistance(const std::vector<float> &a, const std::vector<float> &b, int width, int x0, int y0,
                           int side, int ox, int oy)
{
    double sum = 0;
    for (int y = y0; y < y0 + side; y += 2)
        for (int x = x0; x < x0 + side; x += 2) {
            const double d = double(a[std::size_t(y) * width + x]) - double(b[std::size_t(y + oy) * width + x + ox]);
            sum += d * d;
        }
    return sum;
}

struct SResidual {
    float x = 0; // median offset of the crops, pixels
    float y = 0;
    float spread = 0; // all crops but one lie within this of the median: a turn left over
    int crops = 0;         // crops with structure enough to measure
};

// How far `moved` still lies from `target` (the same exposure where it belongs, with noise of
// its own): on a 3 x 3 grid of crops, the offset (within +-range) at which the crop of `target`
// best matches `moved`, refined by a parabola through the neighbours. Crops without structure
// are left out; one crop may still lock onto the wrong place (a clipped area with a distant
// edge), hence the median and the spread without the worst crop.
inline SResidual Residual(const Image &movedImage, const Image &targetImage, int width, int height, int range = 16)
{
    const std::vector<float> moved = SmoothGreen(movedImage, width, height);
    const std::vector<float> target = SmoothGreen(targetImage, width, height);
    SResidual r;
    const int side = std::min(width, height) / 6;
    std::vector<double> xs, ys;
    for (int gy = 0; gy < 3; ++gy)
        for (int gx = 0; gx < 3; ++gx) {
            const int x0 = range + 1 + gx * (width - side - 2 * range - 2) / 2;
            const int y0 = range + 1 + gy * (height - side - 2 * range - 2) / 2;
            // Coarse steps of 3 first, then every offset around the coarse best.
            double best = -1, worst = 0;
            int bx = 0, by = 0;
            auto visit = [&](int ox, int oy) {
                const double d = CropDistance(target, moved, width, x0, y0, side, ox, oy);
                if (best < 0 || d < best) {
                    best = d;
                    bx = ox;
                    by = oy;
                }
                worst = std::max(worst, d);
            };
            for (int oy = -range; oy <= range; oy += 3)
                for (int ox = -range; ox <= range; ox += 3)
                    visit(ox, oy);
            const int cx = bx, cy = by;
            for (int oy = std::max(-range, cy - 3); oy <= std::min(range, cy + 3); ++oy)
                for (int ox = std::max(-range, cx - 3); ox <= std::min(range, cx + 3); ++ox)
                    visit(ox, oy);
            if (worst <= 0 || best > 0.5 * worst)
                continue; // nothing to lock onto
            auto refine = [&](double m, double c, double p) {
                const double den = m - 2 * c + p;
                return den > 0 ? std::clamp(0.5 * (m - p) / den, -0.5, 0.5) : 0.0;
            };
            double fx = bx, fy = by;
            if (std::abs(bx) < range)
                fx += refine(CropDistance(target, moved, width, x0, y0, side, bx - 1, by), best,
                             CropDistance(target, moved, width, x0, y0, side, bx + 1, by));
            if (std::abs(by) < range)
                fy += refine(CropDistance(target, moved, width, x0, y0, side, bx, by - 1), best,
                             CropDistance(target, moved, width, x0, y0, side, bx, by + 1));
            xs.push_back(fx);
            ys.push_back(fy);
        }
    r.crops = int(xs.size());
    if (r.crops) {
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
        };
        r.x = float(median(xs));
        r.y = float(median(ys));
        std::vector<double> d;
        for (std::size_t i = 0; i < xs.size(); ++i)
            d.push_back(std::hypot(xs[i] - r.x, ys[i] - r.y));
        std::sort(d.begin(), d.end());
        r.spread = float(d.size() > 1 ? d[d.size() - 2] : d.back());
    }
    return r;
}

} // namespace AlignBracket
