#pragma once
// Reproducible 16-bit noise for benchmark inputs: the same samples for the same seed on every run.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

inline std::vector<std::uint16_t> MP_BenchNoise16(std::size_t samples, std::uint32_t seed = 12345)
{
    std::vector<std::uint16_t> v(samples);
    for (auto& x : v) {
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<std::uint16_t>(seed >> 16);
    }
    return v;
}

// A smooth RGB16 picture with some noise, as photographs are: red rises to the right, green
// downwards, blue near 40000; uniform noise of 0..1023 (x 8 in blue).
inline std::vector<std::uint16_t> MP_BenchSmoothPicture(int w, int h)
{
    std::vector<std::uint16_t> v(3 * static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::mt19937 rng(5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &v[3 * (static_cast<std::size_t>(y) * w + x)];
            const unsigned n = rng() & 0x3ff;
            p[0] = static_cast<std::uint16_t>(std::min(65535u, static_cast<unsigned>(x) * 65535u / w + n));
            p[1] = static_cast<std::uint16_t>(std::min(65535u, static_cast<unsigned>(y) * 65535u / h + n));
            p[2] = static_cast<std::uint16_t>(std::min(65535u, 40000u + n * 8));
        }
    return v;
}
