#pragma once
// The decoder program's reply: everything callers use of a decoded bitmap, pixels apart. The
// program writes it to a pipe, the pixels after it; the caller parses the reply as
// untrusted bytes (the decoder has just read a hostile file) and rebuilds a FIBITMAP from it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FIBITMAP;

struct SDecodedTag {
    int model = 0;
    std::string key;
    std::string description;
    bool hasDescription = false;
    uint16_t id = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    uint32_t length = 0;
    bool hasValue = false;
    std::vector<uint8_t> value; // length bytes when the tag has a value
};

struct SDecodedHeader {
    int type = 0; // FREE_IMAGE_TYPE
    int width = 0;
    int height = 0;
    int bpp = 0;
    uint32_t redMask = 0, greenMask = 0, blueMask = 0;
    uint32_t pitch = 0;
    bool hasPixels = false;
    uint32_t dotsPerMeterX = 0, dotsPerMeterY = 0;
    std::vector<uint8_t> palette; // RGBQUADs
    bool transparent = false;
    std::vector<uint8_t> transparency;
    bool hasBackground = false;
    uint8_t background[4] = {0, 0, 0, 0};
    uint32_t iccFlags = 0;
    std::vector<uint8_t> icc;
    std::vector<SDecodedTag> tags;

    // Bytes of pixel data that go with the header.
    uint64_t PixelBytes() const { return hasPixels ? uint64_t(pitch) * uint64_t(height) : 0; }
};

// Longest reply the caller accepts: metadata of real files is far smaller.
constexpr size_t kMaxDecodedHeaderBytes = size_t(64) << 20;

// The reply of a bitmap (without its pixels).
std::vector<uint8_t> EncodeDecodedHeader(FIBITMAP *bitmap);
// Strict parse of a reply; false on anything short, overlong or inconsistent.
bool ParseDecodedHeader(const uint8_t *data, size_t size, SDecodedHeader *header);
// A bitmap shaped as the header says, with its palette, ICC profile and tags but pixels not yet
// filled in (FreeImage_GetBits receives PixelBytes() bytes), or, given pixels, a bitmap over those
// PixelBytes() bytes that does not own them. Null when FreeImage would lay the bitmap out
// differently than the decoder did, or on failure.
FIBITMAP *RebuildDecodedBitmap(const SDecodedHeader &header, uint8_t *pixels = nullptr);
