// The side-file block transform with flags 8 (encode and decode) beside cv::dct and cv::idct
// over the 8 x 8 tiles of the three planes of the same 24-megapixel picture, in one thread each,
// reported as engine time / peer time.
#include "bench/BenchOperatorPicture.h"
#include "bench/peers/PeerRatio.h"
#include "engine/operators/hdr/MP_BlockDCT.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_BlockDCTBesideOpenCV(benchmark::State& state)
{
    std::vector<std::uint16_t> image = MP_BenchOperatorImages().src;
    std::vector<cv::Mat> planes;
    cv::split(cv::Mat(H, W, CV_16UC3, MP_BenchOperatorImages().src.data()), planes);
    std::vector<cv::Mat> floats(3);
    for (int c = 0; c < 3; ++c)
        planes[std::size_t(c)].convertTo(floats[std::size_t(c)], CV_32F);
    cv::Mat tile(8, 8, CV_32F), coefficients(8, 8, CV_32F);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        MP_EncodeBlockDCT(image.data(), W, H, 8);
        MP_DecodeBlockDCT(image.data(), W, H, 8);
        ours += Seconds(t);
        t = std::chrono::steady_clock::now();
        for (cv::Mat& plane : floats)
            for (int y = 0; y + 8 <= H; y += 8)
                for (int x = 0; x + 8 <= W; x += 8) {
                    cv::Mat block = plane(cv::Rect(x, y, 8, 8));
                    cv::dct(block, coefficients);
                    cv::idct(coefficients, block);
                }
        theirs += Seconds(t);
    }
    MP_BenchPeerCounters(state, ours, theirs, "flags 8 / cv::dct + cv::idct per tile");
}
BENCHMARK(BM_BlockDCTBesideOpenCV)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
