// Float HDR merge, focus-stack weight maps and the weight-plane blur on a 24-megapixel picture.
// The merge runs beside a plain pass that reads 10 bytes and writes 12 per pixel (its memory
// floor); compare the focus operators and the blur with bench_opencv_focusstack.

#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_HDRFloatMerge.h"
#include "engine/operators/hdr/MP_HDRFocusStack.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int W = MP_BENCH_WIDTH, H = MP_BENCH_HEIGHT;
// 6000 x 4000 style product in size_t: 24,000,000 pixels for the benchmark picture, computed
// without int overflow.
constexpr std::size_t N = static_cast<std::size_t>(W) * H;

// A record as the executor prepares it, for radius r with a circular footprint.
MP_Params focusRecord(int r)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    // The radius is stored as (r + 0.5) / 50, so r = 10 gives 0.21.
    p.p[0][0] = (static_cast<float>(r) + 0.5f) / 50.0f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.1f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.0f;
    // Clears every half-width, then fills rows -r..r around index 500 with the truncated sqrt(r^2
    // - dy^2): for r = 10, dy = 6 gives 8 and dy = 10 gives 0.
    for (short& l : p.lx)
        l = 0;
    for (int dy = -r; dy <= r; ++dy)
        p.lx[500 + dy] = static_cast<short>(std::sqrt(static_cast<double>(r * r - dy * dy)));
    return p;
}

void BM_MergeOneSlot(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    // Every pixel carries weight 30000 and ghost value 0, one exposure slot over the shared source
    // picture.
    std::vector<std::uint16_t> weights(N, 30000);
    std::vector<std::int16_t> ghosts(N, 0);
    SHDRCalcData rec;
    rec.width = W;
    rec.height = H;
    SHDRExposureSlot s;
    s.pixels = im.src.data();
    s.weightMap = weights.data();
    s.ghostMap = ghosts.data();
    rec.exposures = {s};
    // The float RGB output bitmap is allocated once outside the loop and unloaded after it.
    rec.bitmap = FreeImage_AllocateT(FIT_RGBF, W, H);
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_CalcHDRFloatBitmap(&rec, 0, H, 4));
    FreeImage_Unload(rec.bitmap);
    // 22 bytes per pixel: 6 of pixel, 2 of weight and 2 of ghost map read, 12 of float RGB
    // written.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 22 * static_cast<std::int64_t>(N));
}
BENCHMARK(BM_MergeOneSlot)->Unit(benchmark::kMillisecond)->UseRealTime();

// The merge's memory floor on one thread: 10 bytes read, 12 written per pixel.
void BM_MergeBandwidthFloor(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    std::vector<std::uint16_t> weights(N, 30000);
    std::vector<float> out(N * 3);
    for (auto _ : state) {
        const std::uint16_t* px = im.src.data();
        for (std::size_t i = 0; i < N; ++i) {
            // Scales the weight to 0..1: 30000 gives about 0.458, applied to all three channels.
            const float f = weights[i] * (1.0f / 65535.0f);
            out[3 * i] = px[3 * i] * f;
            out[3 * i + 1] = px[3 * i + 1] * f;
            out[3 * i + 2] = px[3 * i + 2] * f;
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Reports the merge's 22 bytes per pixel, so the floor and the merge give the same byte
    // figure.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 22 * static_cast<std::int64_t>(N));
}
BENCHMARK(BM_MergeBandwidthFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FocusMSE_R10(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    // Both focus operators run at radius 10 with operator index 1 on the shared picture.
    MP_Params p = focusRecord(10);
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_calcFocusStack(1, W, H, im.src.data(), im.dst.data(), &p));
}
BENCHMARK(BM_FocusMSE_R10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FocusPyramidMSE_R10(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    MP_Params p = focusRecord(10);
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_calcFocusStackPyramid(1, W, H, im.src.data(), im.dst.data(), &p));
}
BENCHMARK(BM_FocusPyramidMSE_R10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WeightPlaneBlur_R10(benchmark::State& state)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    // The plane is the first N values of the interleaved source, one 16-bit plane whose values mix
    // the three channels.
    std::vector<std::uint16_t> plane(im.src.begin(), im.src.begin() + static_cast<std::ptrdiff_t>(N)), out(N);
    MP_Params p = focusRecord(1);
    // Replaces the radius written by focusRecord(1) with 10.0 and sets row 1 to 1.0; the
    // half-width table stays the one for radius 1.
    p.p[0][0] = 10.0f;
    p.p[1][0] = 1.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_calcPixelHDRlinBlurHorVer(W, H, plane.data(), out.data(), 2, 2, &p));
}
BENCHMARK(BM_WeightPlaneBlur_R10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
