#pragma once
// 16-bit binary PPM (P6, maxval 65535, big-endian samples) as interleaved RGB16.

#include <cstdint>
#include <string>
#include <vector>

namespace mpop {

// The engine indexes samples with int: width x height x 3 must stay below 2^31.
constexpr std::uint64_t kMaxPixels = 715827881ull;

struct Image16 {
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> samples;  // width x height x 3, rows packed

    std::size_t sampleCount() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3u; }
};

// Checks a size before anything is allocated; fills error and returns false when it is refused.
bool checkImageSize(std::uint64_t width, std::uint64_t height, std::string& error);
// Makes an image of the given size (samples zero); false with a message when memory runs out.
bool allocateImage(Image16& img, int width, int height, std::string& error);

bool readPpm16(const std::string& path, Image16& img, std::string& error);
bool writePpm16(const std::string& path, const Image16& img, std::string& error);

} // namespace mpop
