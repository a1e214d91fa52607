#pragma once
// The weighed black and white point (MP_calcPixelWeighedBW, declared in MP_DriversTexture.h) and
// its half-strength histogram variant. Each call of the weighed one is also noted with the rows
// handed in, so that the operators that chain it can be tested for what they pass.

#include <array>
#include <cstdint>
#include <vector>

struct MP_WeighedBWCall {
    int width;
    int height;
    const std::uint16_t* src;
    const std::uint16_t* dst;
    std::array<std::array<float, 256>, 3> rows;  // parameter rows 0-2 as handed in
};

// The calls since the last reset (the latest 64), in call order (driver thread only).
const std::vector<MP_WeighedBWCall>& MP_WeighedBWCalls();
void MP_WeighedBWResetCalls();
