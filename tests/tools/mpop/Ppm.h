#pragma once
// 16-bit binary PPM (P6, maxval 65535, big-endian samples) as interleaved RGB16, and 16-bit
// PGM (P5) as Grey16.

#include <cstdint>
#include <string>
#include <vector>

namespace mpop {

// The engine indexes samples with int: width x height x 3 must stay below 2^31.
constexpr std::uint64_t kMaxPixels = 715827881ull;

struct Image16 {
    int width = 0;
    int height = 0;
    int channels = 3;                    // 3 for RGB16 (P6), 1 for Grey16 (P5)
    std::vector<std::uint16_t> samples;  // width x height x channels, rows packed

    std::size_t sampleCount() const
    {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(channels);
    }
};

// Checks a size before anything is allocated; fills error and returns false when it is refused.
bool checkImageSize(std::uint64_t width, std::uint64_t height, std::string& error);
// Makes an image of the given size (samples zero); false with a message when memory runs out.
bool allocateImage(Image16& img, int width, int height, std::string& error, int channels = 3);

// An RGB16 image from a P6 file.
bool readPpm16(const std::string& path, Image16& img, std::string& error);
// An RGB16 image from a P6 file or a Grey16 image from a P5 file.
bool readPnm16(const std::string& path, Image16& img, std::string& error);
// P6 for an RGB16 image, P5 for a Grey16 image.
bool writePpm16(const std::string& path, const Image16& img, std::string& error);

} // namespace mpop
