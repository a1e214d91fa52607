#pragma once
// FNV-1a over a picture's 16-bit samples, low byte first: pins a result bit for bit in one number.

#include <cstdint>
#include <vector>

inline std::uint64_t SampleHash(const std::vector<std::uint16_t>& samples)
{
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint16_t v : samples) {
        h = (h ^ (v & 0xFF)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}
