#pragma once
// The HDR calculation record and the merge of its exposures into a 32-bit float RGB bitmap, the
// picture the writers of high-dynamic-range files save.

#include <cstdint>
#include <vector>

struct FIBITMAP;

// One exposure of the record; it counts as filled when its three pointers are set.
struct SHDRExposureSlot {
    const std::uint16_t* pixels = nullptr;     // RGB16
    const std::uint16_t* weightMap = nullptr;  // HDRWeightMap (Grey16)
    const std::int16_t* ghostMap = nullptr;
    std::int32_t synthetic = 0;
    float globalWeight = 0.0f;
    float averageLuminance = 0.0f;

    bool filled() const { return pixels && weightMap && ghostMap; }
};

struct SHDRCalcData {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // One slot per exposure of the series; grows with the series.
    std::vector<SHDRExposureSlot> exposures;
    const std::uint16_t* reference = nullptr;  // RGB16
    std::uint16_t* result = nullptr;           // RGB16
    float params[11][256] = {};
    float previewScale = 1.0f;
    float strength = 0.0f;
    FIBITMAP* bitmap = nullptr;  // FIT_RGBF of width x height, owned by the caller
};

constexpr int MP_HDRFLOAT_OK = 0;
constexpr int MP_HDRFLOAT_NO_MEMORY = -1;  // working rows unavailable, bitmap unchanged
constexpr int MP_HDRFLOAT_BAD_BITMAP = -2; // no bitmap, or not FIT_RGBF of the record's size

// Merges rows firstRow..endRow-1 of every filled exposure into the record's bitmap (row y goes
// to bitmap row height - 1 - y), stretches the pixel means to 0..1 and applies the engine's
// gamma. Progress goes to stepId. Returns one of the codes above.
int MP_CalcHDRFloatBitmap(SHDRCalcData* record, int firstRow, int endRow, int stepId);
