// Global alignment on a 6000 x 4000 RGB16 scene: threshold bitmaps with smoothing, translation,
// rotation and zoom passes at quality 1 and 4, and the rotation and zoom row resamplers. Where
// OpenCV is installed its MTB bitmaps, MTB shift search and warpAffine run beside them.

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/operators/hdr/MP_AlignResample.h"
#include "engine/operators/hdr/MP_Alignment.h"

#include <QThread>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#endif

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The picture size of every scene, bitmap and buffer here: 6000 x 4000, 24 megapixels.
constexpr int kW = 6000;
constexpr int kH = 4000;
using Image = std::vector<std::uint16_t>;

// Cuts the plane into cells of 61 x 47 pixels, gives each cell a level from a hash of its cell
// indices, and adds a slow sine along x. The hashed part adds 0 to 19980 and the sine part 0 to
// 6000, so values lie between 2000 and about 27980 and fit in 16 bits. The cell borders give hard
// edges for the threshold bitmaps to lock onto.
float sceneValue(float x, float y)
{
    // floor rather than truncation, so points read left of or above the picture fall in their own
    // cells: x = -7 gives cx = -1, not 0.
    const int cx = int(std::floor(x / 61.0f)), cy = int(std::floor(y / 47.0f));
    std::uint32_t h = std::uint32_t(cx) * 73856093u ^ std::uint32_t(cy) * 19349663u;
    h = (h ^ (h >> 13)) * 0x5bd1e995u;
    h ^= h >> 15;
    return 2000.0f + 20000.0f * float(h % 1000u) / 1000.0f + 3000.0f * (std::sin(x * 0.003f) + 1.0f);
}

// The scene read at (x + dx, y + dy) turned by `degrees` about the centre.
Image makeScene(float dx, float dy, float degrees)
{
    Image img(std::size_t(kW) * kH * 3);
    // The angle is converted to radians once, outside the pixel loops.
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Each output pixel reads the scene at the point turned about the centre and then
            // moved by (dx, dy). So the shifted scene at (x, y) shows the master at (x - 7, y +
            // 4).
            const float px = float(x) - kW / 2.0f, py = float(y) - kH / 2.0f;
            const float v = sceneValue(kW / 2.0f + c * px - s * py + dx, kH / 2.0f + s * px + c * py + dy);
            std::uint16_t* p = &img[(std::size_t(y) * kW + x) * 3];
            // All three channels get the same value, which the cast truncates to an integer.
            p[0] = p[1] = p[2] = std::uint16_t(v);
        }
    return img;
}

const Image& master()
{
    // Each scene is built on its first call and reused by every later benchmark, so no timing pays
    // for it.
    static const Image m = makeScene(0, 0, 0);
    return m;
}

const Image& shifted()
{
    static const Image m = makeScene(-7, 4, 0);
    return m;
}

const Image& turned()
{
    static const Image m = makeScene(0, 0, 1.2f);
    return m;
}

const std::vector<std::uint8_t>& reference()
{
    // The master's threshold bitmap is computed and then reduced through a scratch buffer of the
    // same size. It is built once and passed as the last argument of every pass.
    static const std::vector<std::uint8_t> r = [] {
        std::vector<std::uint8_t> bmp(std::size_t(kW) * kH), scratch(bmp.size());
        MP_CalcMTB(0, master().data(), bmp.data(), kW, kH, nullptr, nullptr, nullptr);
        MP_ReduceMTB(0, 2, kW, kH, bmp.data(), scratch.data());
        return bmp;
    }();
    return r;
}

// Worker count, verbosity, bitmap size and quality are global settings, so each benchmark sets
// them again before it runs. The quality comes from the benchmark argument.
void setUp(int quality)
{
    // The scenes are made once, outside every timing.
    master();
    shifted();
    turned();
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignMTBSize(4);
    MP_UI_SetAlignQuality(quality);
    MP_FillLinearZoomTable();
}

void BM_CalcAndReduceMTB(benchmark::State& state)
{
    setUp(1);
    // Only forces the shared reference to be built here, outside the timed loop; this benchmark
    // times its own bitmap.
    reference();
    std::vector<std::uint8_t> bmp(std::size_t(kW) * kH), scratch(bmp.size());
    for (auto _ : state) {
        // The same two calls that build the reference, repeated on the same buffers each
        // iteration.
        MP_CalcMTB(0, master().data(), bmp.data(), kW, kH, nullptr, nullptr, nullptr);
        MP_ReduceMTB(0, 2, kW, kH, bmp.data(), scratch.data());
        // Keeps the bitmap writes from being optimised away.
        benchmark::DoNotOptimize(bmp.data());
    }
}
BENCHMARK(BM_CalcAndReduceMTB)->Unit(benchmark::kMillisecond)->UseRealTime();

// One pass on a fresh copy of the exposure each time; `pass` 0 translation, 1 rotation, 2 zoom.
void runPass(benchmark::State& state, int pass, const Image& exposure)
{
    // The benchmark argument is the alignment quality, 1 or 4 in the registrations below.
    setUp(int(state.range(0)));
    const auto& ref = reference();
    // Eight bytes of scratch per pixel.
    std::vector<std::uint8_t> scratch(std::size_t(kW) * kH * 8);
    // The passes take a non-const master pointer, so they are given a copy.
    Image m = master();
    int result = 0;
    for (auto _ : state) {
        // The passes move pixels of the image in place. Copying the exposure with timing paused
        // makes every iteration start from the unaligned picture, without timing the copy.
        state.PauseTiming();
        Image img = exposure;
        state.ResumeTiming();
        float eq0 = 0, eq1 = 0;
        int l = 0, t = 0, r = 0, b = 0;
        if (pass == 0)
            result = AlignScroll(0, scratch.data(), m.data(), img.data(), kW, kH, 0, 1, &eq0, &eq1, &l, &t, &r, &b,
                                 ref.data());
        else if (pass == 1)
            result = AlignRotate(1, 0, scratch.data(), m.data(), img.data(), kW, kH, 1, 0, 0.1f, 0.9f, &eq0, &eq1, &l,
                                 &t, &r, &b, ref.data());
        else
            result = AlignZoom(1, 0, scratch.data(), m.data(), img.data(), kW, kH, 1, 0, 0.1f, 0.9f, &eq0, &eq1, &l,
                               &t, &r, &b, ref.data());
        benchmark::DoNotOptimize(img.data());
    }
    // Reports the return value of the last iteration only.
    state.counters["result"] = result;
}

void BM_AlignScroll(benchmark::State& state) { runPass(state, 0, shifted()); }
void BM_AlignRotate(benchmark::State& state) { runPass(state, 1, turned()); }
// The zoom pass is also run on the turned scene.
void BM_AlignZoom(benchmark::State& state) { runPass(state, 2, turned()); }
BENCHMARK(BM_AlignScroll)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Rotation and zoom run once each, at quality 1 and at quality 4.
BENCHMARK(BM_AlignRotate)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignZoom)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The row resamplers over the whole picture in one thread: rotation by 1.2 degrees, zoom by 1.03.
void BM_RotateRows(benchmark::State& state)
{
    setUp(1);
    Image dst(master().size());
    // c holds the source point of each destination corner (top-left, top-right, bottom-left,
    // bottom-right) as x, y pairs, turned by 1.2 degrees about the centre. For the top-left
    // corner, dx = -3000 and dy = -2000 give x ≈ 3000 - 2999.3 + 41.9 ≈ 42.5 and y ≈ 2000 - 62.8 -
    // 1999.6 ≈ -62.4.
    const float a = 1.2f * 3.14159265f / 180.0f;
    float c[8];
    const float px[4] = {0, kW, 0, kW}, py[4] = {0, 0, kH, kH};
    for (int k = 0; k < 4; ++k) {
        const float dx = px[k] - kW / 2.0f, dy = py[k] - kH / 2.0f;
        c[2 * k] = kW / 2.0f + std::cos(a) * dx - std::sin(a) * dy;
        c[2 * k + 1] = kH / 2.0f + std::sin(a) * dx + std::cos(a) * dy;
    }
    for (auto _ : state) {
        // Each iteration resamples every row, 0 to kH, from the master into dst.
        MP_RotateImageRows(1, kW, kH, 0, kH, c, dst.data(), master().data());
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_RotateRows)->Unit(benchmark::kMillisecond);

void BM_ZoomRows(benchmark::State& state)
{
    setUp(1);
    Image dst(master().size());
    // The destination corners map to a source region shrunk by 1.03 about the centre: x0 = 3000 -
    // 2912.6 ≈ 87.4, x1 ≈ 5912.6, y0 ≈ 58.3, y1 ≈ 3941.7. The corner order is the same as for the
    // rotation.
    const float z = 1.0f / 1.03f;
    const float x0 = (0 - kW / 2.0f) * z + kW / 2.0f, x1 = (kW - kW / 2.0f) * z + kW / 2.0f;
    const float y0 = (0 - kH / 2.0f) * z + kH / 2.0f, y1 = (kH - kH / 2.0f) * z + kH / 2.0f;
    const float c[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
    std::vector<MP_Align::SColumn> table(kW);
    // One table entry per destination column, starting at x0 and stepping by 5825.2 / 6000 ≈ 0.971
    // source pixels. It is built once, outside the timed loop.
    MP_CalcResampleColumnTable(x0, (x1 - x0) / kW, kW, table.data());
    for (auto _ : state) {
        MP_ZoomImageRows(1, kW, kH, 0, kH, c, dst.data(), master().data(), table.data());
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_ZoomRows)->Unit(benchmark::kMillisecond);

#ifdef MP_BENCH_OPENCV
cv::Mat grey8(const Image& img)
{
    // Keeps the high byte of the green channel; the scene is grey, so every channel holds the same
    // value. For example, 27980 >> 8 = 109.
    cv::Mat m(kH, kW, CV_8UC1);
    for (std::size_t i = 0; i < std::size_t(kW) * kH; ++i)
        m.data[i] = std::uint8_t(img[3 * i + 1] >> 8);
    return m;
}

void BM_OpenCVComputeBitmaps(benchmark::State& state)
{
    const cv::Mat g = grey8(master());
    cv::Mat tb, eb;
    auto mtb = cv::createAlignMTB();
    for (auto _ : state) {
        mtb->computeBitmaps(g, tb, eb);
        benchmark::DoNotOptimize(tb.data);
    }
}
BENCHMARK(BM_OpenCVComputeBitmaps)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCVCalculateShift(benchmark::State& state)
{
    const cv::Mat a = grey8(master()), b = grey8(shifted());
    auto mtb = cv::createAlignMTB();
    cv::Point p;
    for (auto _ : state) {
        p = mtb->calculateShift(a, b);
        benchmark::DoNotOptimize(p);
    }
    // The shift found by the last search, to compare with the (-7, 4) used to make the shifted
    // scene.
    state.counters["dx"] = p.x;
    state.counters["dy"] = p.y;
}
BENCHMARK(BM_OpenCVCalculateShift)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCVWarpAffine(benchmark::State& state)
{
    // One OpenCV thread, to match the one-thread row resamplers. A negative value afterwards hands
    // the thread count back to OpenCV's default.
    cv::setNumThreads(1);
    // The Mat wraps the master's buffer without copying it. The const_cast exists only because the
    // constructor takes a non-const pointer; the buffer is only read, as the source.
    cv::Mat src(kH, kW, CV_16UC3, const_cast<std::uint16_t*>(master().data())), dst;
    // Turns by 1.2 degrees about the centre at scale 1, like BM_RotateRows.
    const cv::Mat rot = cv::getRotationMatrix2D(cv::Point2f(kW / 2.0f, kH / 2.0f), 1.2, 1.0);
    for (auto _ : state) {
        cv::warpAffine(src, dst, rot, src.size(), cv::INTER_LINEAR);
        benchmark::DoNotOptimize(dst.data);
    }
    cv::setNumThreads(-1);
}
BENCHMARK(BM_OpenCVWarpAffine)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK_MAIN();
