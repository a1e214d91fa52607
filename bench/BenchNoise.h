#pragma once
// Reproducible 16-bit noise for benchmark inputs: the same samples for the same seed on every run.

#include <cstddef>
#include <cstdint>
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
