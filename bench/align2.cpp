// The series' remaining engine functions on a 6000 x 4000 RGB16 picture (preview 1224 x 816):
// micro and detail alignment of a locally displaced copy, deghosting of one exposure (preview
// bitmaps and full-size strokes), both exposure matchings, and the side-file block transform
// with flags 8 and 3 beside a plain copy of the buffer.

#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Resample.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "engine/operators/hdr/MP_DeGhost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;
// The preview keeps the picture's 3:2 shape, since 6000/1224 and 4000/816 are both about 4.90.
constexpr int kW = MP_BENCH_WIDTH, kH = MP_BENCH_HEIGHT, kPW = 1224, kPH = 816;

// The first call builds the shared picture and starts the engine.
const Image& Picture() { return MP_BenchOperatorImages().src; }

Image Preview(const Image& full)
{
    Image p(std::size_t(kPW) * kPH * 3);
    MP_ResampleRGB16(kPW, kPH, kPW, kW, kH, 0, 0, kW, kH, full.data(), p.data());
    return p;
}

// The picture read through a smooth field of up to 2 pixels.
const Image& Displaced()
{
    // Built once on first use; every later iteration and benchmark reuses it.
    static const Image d = [] {
        const Image& src = Picture();
        Image out(src.size());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The shift is at most 2 pixels. At x = 785, sin(1.57) is about 1, so sx = 787.
                // The clamp keeps reads at the edges inside the picture, so rows 3998 and 3999
                // both read row 3999 when cos is near 1.
                const int sx = std::clamp(int(std::lround(x + 2.0 * std::sin(x * 0.002))), 0, kW - 1);
                const int sy = std::clamp(int(std::lround(y + 2.0 * std::cos(x * 0.0017))), 0, kH - 1);
                // Six bytes is one RGB16 pixel.
                std::memcpy(&out[(std::size_t(y) * kW + x) * 3], &src[(std::size_t(sy) * kW + sx) * 3], 6);
            }
        return out;
    }();
    return d;
}

const std::vector<std::uint8_t>& Reference()
{
    // Made once at full size and shared by both alignment variants, so its cost falls outside
    // every timing.
    static const std::vector<std::uint8_t> r = [] {
        std::vector<std::uint8_t> ref(std::size_t(kW) * kH), scratch(ref.size());
        MP_CalcMTB(0, Picture().data(), ref.data(), kW, kH, nullptr, nullptr, nullptr);
        MP_ReduceMTB(0, 2, kW, kH, ref.data(), scratch.data());
        return ref;
    }();
    return r;
}

void BM_AlignDetail(benchmark::State& state)
{
    // Argument 1 times AlignMikro and argument 0 times AlignDetail.
    const bool mikro = state.range(0) != 0;
    const auto& ref = Reference();
    Image master = Picture();
    // Eight bytes per pixel, 192,000,000 bytes, allocated once outside the loop.
    std::vector<std::uint8_t> scratch(std::size_t(kW) * kH * 8);
    MP_UI_CalcZoomTable(1);
    for (auto _ : state) {
        state.PauseTiming();
        // Copied again with timing paused, so each timed alignment starts from the same displaced
        // input.
        Image image = Displaced();
        state.ResumeTiming();
        float eq0 = 0, eq1 = 0;
        const int r = mikro ? AlignMikro(0, scratch.data(), master.data(), image.data(), kW, kH, 1, &eq0, &eq1,
                                         ref.data())
                            : AlignDetail(0, scratch.data(), master.data(), image.data(), kW, kH, 1, 0.5f, 1.0f, 64,
                                          0.9f, &eq0, &eq1, ref.data());
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(mikro ? "AlignMikro" : "AlignDetail");
}
BENCHMARK(BM_AlignDetail)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DeGhost(benchmark::State& state)
{
    MP_FillClampShortTable();
    const int variant = int(state.range(0));
    // The variant also picks which reference function runs below, and it matches the label.
    MP_UI_SetDeGhostMTBVariant(variant);
    MP_UI_SetDeGhostLocalMethod(0);
    const Image master = Preview(Picture());
    // The band copies rows 50..249, columns 100..399 into rows 300..499, columns 400..699: 300
    // pixels of 6 bytes per row.
    Image moved = master;
    // A moving subject: a band of the preview replaced by another part of the picture.
    for (int y = 300; y < 500; ++y)
        std::memcpy(&moved[(std::size_t(y) * kPW + 400) * 3], &master[(std::size_t(y - 250) * kPW + 100) * 3],
                    300 * 6);
    std::vector<std::uint8_t> ref(std::size_t(kPW) * kPH);
    // 1224 / 6000 = 0.204, set before the reference is computed.
    MP_UI_SetPreviewScalingFactor(float(kPW) / float(kW));
    if (variant == 0)
        MP_CalcDeGhostReferenceMTB(master.data(), ref.data(), kPW, kPH, nullptr, nullptr);
    else
        MP_CalcDeGhostReferenceMTBLocal(master.data(), ref.data(), kPW, kPH, nullptr, nullptr);
    // A preview-sized and a full-sized output, reused on every iteration.
    std::vector<std::int16_t> preview(std::size_t(kPW) * kPH), full(std::size_t(kW) * kH);
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_CalcDeGhostWeights(kPW, kPH, kW, kH, moved.data(), ref.data(), preview.data(),
                                                       full.data(), 0.5f));
    state.SetLabel(variant == 0 ? "global levels" : "local levels");
}
BENCHMARK(BM_DeGhost)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Match(benchmark::State& state)
{
    const bool gain = state.range(0) != 0;
    const Image original = Picture(), originalPreview = Preview(original);
    Image full, preview;
    // Measured once from the unchanged preview.
    const float current = MP_GetWeightedAverageLuminance(kPW, kPH, originalPreview.data());
    for (auto _ : state) {
        state.PauseTiming();
        // Both images are restored with timing paused, so each run applies its curve to the
        // original pixels.
        full = original;
        preview = originalPreview;
        state.ResumeTiming();
        // A brighter target: every run searches and applies a curve to both images.
        const float target = std::min(current + 0.2f, 0.9f);
        // The target is current + 0.2 capped at 0.9: a current of 0.5 aims at 0.7, and 0.8 aims at
        // 0.9.
        benchmark::DoNotOptimize(gain ? MP_MatchExposureByGain(kW, kH, kPW, kPH, current, target, full.data(),
                                                               preview.data())
                                      : MP_MatchExposureByGamma(kW, kH, kPW, kPH, current, target, full.data(),
                                                                preview.data()));
    }
    state.SetLabel(gain ? "gain" : "gamma");
}
BENCHMARK(BM_Match)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BlockTransform(benchmark::State& state)
{
    const int flags = int(state.range(0));
    Image image = Picture();
    for (auto _ : state) {
        // Encode and decode work in place and the buffer is never restored, so each iteration
        // after the first starts from the previous round trip.
        MP_EncodeBlockDCT(image.data(), kW, kH, flags);
        MP_DecodeBlockDCT(image.data(), kW, kH, flags);
    }
    state.SetLabel(flags == 8 ? "encode + decode, flags 8" : "encode + decode, flags 3");
}
BENCHMARK(BM_BlockTransform)->Arg(8)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PlainCopy(benchmark::State& state)
{
    const Image& src = Picture();
    Image dst(src.size());
    for (auto _ : state) {
        // 6000 x 4000 x 3 samples of 2 bytes: 144,000,000 bytes; ClobberMemory keeps the copy from
        // being dropped.
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::ClobberMemory();
    }
    state.SetLabel("the buffer copied twice would take 2x");
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
