#pragma once
// Pictures the alignment tests make: random and ramp images, and a textured scene given as a
// function of the position, so that moved, turned and scaled copies are sampled exactly.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace AlignTest {

using Image = std::vector<std::uint16_t>;

inline Image Noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Image img(std::size_t(w) * h * 3);
    for (auto &v : img)
        v = std::uint16_t(rng() & 0xFFFF);
    return img;
}

inline Image Ramp(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t((x * 65535) / std::max(1, w - 1) * (c + 1) / 3);
    return img;
}

inline Image Uniform(int w, int h, std::uint16_t v) { return Image(std::size_t(w) * h * 3, v); }

// Grey value of the scene at a position: cells of random brightness over a soft gradient.
inline float SceneValue(float x, float y)
{
    const int cx = int(std::floor(x / 23.0f)), cy = int(std::floor(y / 17.0f));
    std::uint32_t hsh = std::uint32_t(cx) * 73856093u ^ std::uint32_t(cy) * 19349663u;
    hsh = (hsh ^ (hsh >> 13)) * 0x5bd1e995u;
    hsh ^= hsh >> 15;
    const float cell = float(hsh % 1000u) / 1000.0f;
    return 2000.0f + 20000.0f * cell + 6000.0f * (std::sin(x * 0.01f) + std::cos(y * 0.013f) + 2.0f) / 4.0f;
}

// The scene seen through a mapping from result pixel to scene position, times an exposure factor.
inline Image Scene(int w, int h, float exposure, const std::function<void(float, float, float *, float *)> &map)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sx = float(x), sy = float(y);
            if (map)
                map(float(x), float(y), &sx, &sy);
            const float v = std::min(65535.0f, SceneValue(sx, sy) * exposure);
            std::uint16_t *p = &img[(std::size_t(y) * w + x) * 3];
            p[0] = std::uint16_t(v * 0.9f);
            p[1] = std::uint16_t(v);
            p[2] = std::uint16_t(v * 0.8f);
        }
    return img;
}

} // namespace AlignTest
