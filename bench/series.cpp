// The series' result image in full mode (preview pass and full-size copy) and a quarter turn of
// a one-exposure 24-megapixel series, each beside a plain memcpy of the full image. The counters
// "calc/copy" and "turn/copy" are the ratios of the series operation to that copy.

#include "bench/BenchSeries.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace bench_series;

uint16_t *picture(int w, int h)
{
    auto *p = static_cast<uint16_t *>(std::malloc(size_t(w) * size_t(h) * 6));
    for (size_t i = 0, n = size_t(w) * size_t(h) * 3; i < n; ++i)
        p[i] = uint16_t(i * 2654435761u >> 16);
    return p;
}

double seconds(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Times op beside a memcpy of the full image and reports their ratio under name.
template <typename Op>
void againstCopy(benchmark::State &state, const char *name, Op op)
{
    SSeries s(picture, false);
    std::vector<uint16_t> copy(size_t(kWidth) * kHeight * 3);
    const uint16_t *source = s.series.m_Exposures[0]->m_pImage;
    double opTime = 0.0, copyTime = 0.0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        op(s.series);
        opTime += seconds(t);
        t = std::chrono::steady_clock::now();
        std::memcpy(copy.data(), source, copy.size() * 2);
        benchmark::DoNotOptimize(copy.data());
        copyTime += seconds(t);
    }
    state.counters[name] = copyTime > 0.0 ? opTime / copyTime : 0.0;
}

void BM_CalcHDRFullMode(benchmark::State &state)
{
    COptions::instance()->m_bPreviewMode = false;
    againstCopy(state, "calc/copy", [](CExposureSeries &s) { s.CalcHDR(true, false); });
    COptions::instance()->m_bPreviewMode = true;
}
BENCHMARK(BM_CalcHDRFullMode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QuarterTurn(benchmark::State &state)
{
    againstCopy(state, "turn/copy", [](CExposureSeries &s) { s.RotateLeft(); });
}
BENCHMARK(BM_QuarterTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return bench_series::RunSeriesBenchmarks(argc, argv);
}
