#pragma once
// A geometry operator's source position per pixel, for cv::remap: the operator runs over a
// picture holding x in red, y in green and full blue, so the bilinear sample of the linear ramps
// is the position, and black marks outside (-1 in both maps).

#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

inline void MP_BenchMappingOf(const char* key, MP_Params p, int W, int H, cv::Mat& mapX, cv::Mat& mapY)
{
    std::vector<std::uint16_t> coords(static_cast<std::size_t>(W) * H * 3), out(coords.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::uint16_t* q = &coords[3 * (static_cast<std::size_t>(y) * W + x)];
            q[0] = static_cast<std::uint16_t>(x);
            q[1] = static_cast<std::uint16_t>(y);
            q[2] = 65535;
        }
    MP_ExecuteKernelOnCPU(key, W, H, coords.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f);
    mapX.create(H, W, CV_32FC1);
    mapY.create(H, W, CV_32FC1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::uint16_t* q = &out[3 * (static_cast<std::size_t>(y) * W + x)];
            const bool inside = q[2] > 32767;
            mapX.at<float>(y, x) = inside ? q[0] : -1.0f;
            mapY.at<float>(y, x) = inside ? q[1] : -1.0f;
        }
}
