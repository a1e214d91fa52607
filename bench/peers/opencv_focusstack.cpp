// OpenCV peers of bench_focusstack on the same 24-megapixel size: cv::pow over a float RGB
// picture (the merge's stretch and gamma), the common focus measure (Laplacian of a 16-bit grey
// picture, then a box filter of radius 10) and cv::blur of a 16-bit plane at radius 10.

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr int W = 6000, H = 4000;

void BM_Pow32FC3_OpenCV(benchmark::State& state)
{
    cv::Mat src(H, W, CV_32FC3), dst;
    cv::randu(src, 0.0f, 1.0f);
    for (auto _ : state) {
        cv::pow(src, 2.2, dst);
        benchmark::DoNotOptimize(dst.data);
    }
}
BENCHMARK(BM_Pow32FC3_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaplacianBoxFocus_R10_OpenCV(benchmark::State& state)
{
    cv::Mat grey(H, W, CV_16U), lap, out;
    cv::randu(grey, 0, 65535);
    for (auto _ : state) {
        cv::Laplacian(grey, lap, CV_32F);
        cv::boxFilter(cv::abs(lap), out, CV_32F, cv::Size(21, 21));
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_LaplacianBoxFocus_R10_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Blur16U_R10_OpenCV(benchmark::State& state)
{
    cv::Mat plane(H, W, CV_16U), out;
    cv::randu(plane, 0, 65535);
    for (auto _ : state) {
        cv::blur(plane, out, cv::Size(20, 20));
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_Blur16U_R10_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
