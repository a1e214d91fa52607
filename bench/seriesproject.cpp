// Saving and loading a one-exposure 24-megapixel series as a project, with compression off and at
// levels 1 and 5, in MB/s of image data; beside it zlib's compress2 of the same bytes at the same
// level (where zlib's headers were found), the work the slice writer spreads over the workers.

#include "bench/BenchSeries.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_ZLIB
#include <zlib.h>
#endif

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using namespace bench_series;

constexpr double kImageBytes = double(kWidth) * kHeight * 6;

// A photograph-like picture: smooth gradients with a little noise, so compression has work to do.
uint16_t *picture(int w, int h)
{
    auto *p = static_cast<uint16_t *>(std::malloc(size_t(w) * size_t(h) * 6));
    uint32_t noise = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                noise = noise * 1664525u + 1013904223u;
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 7 + y * 5 + c * 3000 + (noise >> 26));
            }
    return p;
}

double seconds(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// range(0): compression level, 0 for none.
void BM_SaveAndLoadProject(benchmark::State &state)
{
    const int level = int(state.range(0));
    MP_UI_SetCompressData(level > 0 ? 1 : 0);
    MP_UI_SetCompressionLevel(level);
    SSeries s(picture, true);
    QTemporaryDir dir;
    QSettings settings(dir.path() + QStringLiteral("/project.ini"), QSettings::IniFormat);
    double saveTime = 0.0, loadTime = 0.0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        s.series.SaveProject(&settings, dir.path());
        saveTime += seconds(t);
        CExposureSeries loaded;
        t = std::chrono::steady_clock::now();
        loaded.LoadProject(&settings, dir.path());
        loadTime += seconds(t);
        benchmark::DoNotOptimize(loaded.m_Exposures.data());
    }
    const double n = double(state.iterations());
    state.counters["save MB/s"] = saveTime > 0.0 ? kImageBytes * n / saveTime / 1e6 : 0.0;
    state.counters["load MB/s"] = loadTime > 0.0 ? kImageBytes * n / loadTime / 1e6 : 0.0;
#ifdef MP_BENCH_ZLIB
    if (level > 0) {
        // The peer: one compress2 call over the same image bytes on one thread.
        const uLong size = uLong(kImageBytes);
        std::vector<Bytef> out(compressBound(size));
        uLongf outSize = uLongf(out.size());
        const auto t = std::chrono::steady_clock::now();
        compress2(out.data(), &outSize, reinterpret_cast<const Bytef *>(s.series.m_Exposures[0]->m_pImage), size,
                  level);
        state.counters["zlib compress2 MB/s"] = kImageBytes / seconds(t) / 1e6;
        state.counters["zlib ratio"] = kImageBytes / double(outSize);
    }
#endif
    MP_UI_SetCompressData(0);
}
BENCHMARK(BM_SaveAndLoadProject)->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return bench_series::RunSeriesBenchmarks(argc, argv);
}
