// Cost of the task pool itself (no-op bands) and of a large row copy through it,
// against one memcpy on the calling thread.

#include "engine/core/MP_TaskPool.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Does no work but keep tp.y1 live, so BM_NoOpBands measures only the pool's dispatch and wait.
void noOpRows(TaskFuncParams tp) { benchmark::DoNotOptimize(tp.y1); }

// Counts the non-empty bands of the schedule for this height and worker count: it walks every band
// of every pass and counts an end row only when it moves past the last one, so with end rows 10,
// 10, 20 the count is 2.
int bandCount(int height, int workers)
{
    const MP_BandSchedule s = MP_MakeBandSchedule(height, workers);
    int n = 0;
    int first = 0;
    for (int k = 0; k < s.passes; ++k)
        for (int j = 1; j <= s.bands; ++j) {
            const int end = MP_BandEndRow(s, k, j);
            if (first < end) {
                ++n;
                first = end;
            }
        }
    return n;
}

// Falls back to one worker when Qt reports a non-positive core count.
int idealWorkers() { return QThread::idealThreadCount() > 0 ? QThread::idealThreadCount() : 1; }

// Args: height, workers (0 = one per core).
void BM_NoOpBands(benchmark::State& state)
{
    const int height = static_cast<int>(state.range(0));
    const int workers = state.range(1) > 0 ? static_cast<int>(state.range(1)) : idealWorkers();
    TaskFuncParams tp{};
    for (auto _ : state)
        MP_MT_RunRowPasses(noOpRows, &tp, height, workers, nullptr, nullptr);
    const int bands = bandCount(height, workers);
    state.counters["bands"] = bands;
    // With kIsIterationInvariantRate the value becomes bands times iterations per second, and
    // kInvert turns it into seconds per band.
    state.counters["per_band"] = benchmark::Counter(static_cast<double>(bands),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NoOpBands)->Args({64, 1})->Args({64, 0})->Args({4000, 1})->Args({4000, 0})->Args({40000, 0})
    ->Unit(benchmark::kMicrosecond)->UseRealTime();

// A 24-megapixel 16-bit RGB image.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// A row is 6000 x 3 x 2 = 36,000 bytes and the whole image 144,000,000 bytes.
constexpr size_t kRowBytes = static_cast<size_t>(kWidth) * 3 * sizeof(std::uint16_t);
constexpr size_t kImageBytes = kRowBytes * static_cast<size_t>(kHeight);

struct CopyJob {
    const std::uint16_t* src;
    std::uint16_t* dst;
};

void copyRows(TaskFuncParams tp)
{
    const auto* job = static_cast<const CopyJob*>(tp.job);
    // The offset counts uint16 elements while the memcpy length counts bytes: rows 1000 to 1500
    // start at element 18,000,000 and copy 18,000,000 bytes.
    const size_t offset = static_cast<size_t>(tp.y0) * kWidth * 3;
    std::memcpy(job->dst + offset, job->src + offset, kRowBytes * static_cast<size_t>(tp.y1 - tp.y0));
}

struct Images {
    std::vector<std::uint16_t> src;
    std::vector<std::uint16_t> dst;
    Images() : src(kImageBytes / sizeof(std::uint16_t)), dst(kImageBytes / sizeof(std::uint16_t))
    {
        // Filled with varying values rather than left as the zeros the vector constructor gives.
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = static_cast<std::uint16_t>(i * 2654435761u >> 16);
    }
};

Images& images()
{
    // Built on the first call and shared by both copy benchmarks, so the allocation and fill
    // happen once, before the first timed loop.
    static Images im;
    return im;
}

void BM_RowCopyTaskPool(benchmark::State& state)
{
    Images& im = images();
    CopyJob job{im.src.data(), im.dst.data()};
    TaskFuncParams tp{};
    tp.job = &job;
    const int workers = state.range(0) > 0 ? static_cast<int>(state.range(0)) : idealWorkers();
    for (auto _ : state) {
        MP_MT_RunRowPasses(copyRows, &tp, kHeight, workers, nullptr, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kImageBytes));
}
BENCHMARK(BM_RowCopyTaskPool)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same 144,000,000 bytes copied by one memcpy on the calling thread.
void BM_RowCopySingleMemcpy(benchmark::State& state)
{
    Images& im = images();
    for (auto _ : state) {
        std::memcpy(im.dst.data(), im.src.data(), kImageBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kImageBytes));
}
BENCHMARK(BM_RowCopySingleMemcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
