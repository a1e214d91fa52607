// ".cube" files and LUTs from a picture: reading a 64^3 file beside reading its lines without
// parsing, making a 64^3 type-2 LUT from the fixed 1000 x 1000 working picture, and that table
// beside the decode and rescale of a 24-megapixel photograph it is made from.

#include "postprocessing/LUTCubeFile.h"
#include "postprocessing/LUTFromImage.h"

#include "engine/image/MP_Resample.h"

#include <FreeImage.h>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

namespace {

QString cubeFile(QTemporaryDir &dir)
{
    const int N = 64;
    std::vector<float> table(size_t(N) * N * N * 3);
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    for (float &v : table)
        v = d(rng);
    const QString path = dir.filePath(QStringLiteral("bench.cube"));
    PPWriteCubeFile(path, QStringLiteral("bench"), QStringLiteral("bench"), N, table.data());
    return path;
}

void BM_ReadCube64(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = cubeFile(dir);
    std::vector<float> table(size_t(PP_CUBE_MAX_LINES) * 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PPReadCubeSize(path));
        SCubeContents contents;
        benchmark::DoNotOptimize(PPReadCubeContents(path, table.data(), contents));
    }
}
BENCHMARK(BM_ReadCube64)->Unit(benchmark::kMillisecond);

// The reference: both passes' line reading alone.
void BM_ReadCube64LinesOnly(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = cubeFile(dir);
    char line[4098];
    for (auto _ : state)
        for (int pass = 0; pass < 2; ++pass) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            qint64 n = 0;
            while (f.readLine(line, sizeof(line)) > 0)
                ++n;
            benchmark::DoNotOptimize(n);
        }
}
BENCHMARK(BM_ReadCube64LinesOnly)->Unit(benchmark::kMillisecond);

void BM_LUTFromPicture64Type2(benchmark::State &state)
{
    std::vector<std::uint16_t> picture(size_t(PP_LUT_IMAGE_SIDE) * PP_LUT_IMAGE_SIDE * 3);
    std::mt19937 rng(2);
    for (std::uint16_t &v : picture)
        v = std::uint16_t(rng() & 0xFFFF);
    std::vector<float> table(size_t(64) * 64 * 64 * 3);
    for (auto _ : state)
        PPMakeLUTFromPicture(picture.data(), 64, 2, table.data());
}
BENCHMARK(BM_LUTFromPicture64Type2)->Unit(benchmark::kMillisecond);

// A LUT from a 24-megapixel photograph: the decode and the rescale to the working picture, and the
// 64-point type-2 table made from it. The table's cost does not grow with the photograph; the
// counter table_per_load is its time over the decode and rescale alone.
void BM_LUTFromPhotograph24MP(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    {
        const int w = 6000, h = 4000;
        FIBITMAP *bitmap = FreeImage_Allocate(w, h, 24);
        for (int y = 0; y < h; ++y) {
            BYTE *row = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < w; ++x) {
                row[3 * x] = BYTE((x * 7 + y) & 255);
                row[3 * x + 1] = BYTE((x + y * 3) & 255);
                row[3 * x + 2] = BYTE((x ^ y) & 255);
            }
        }
        FreeImage_Save(FIF_JPEG, bitmap, path.toUtf8().constData(), JPEG_QUALITYGOOD);
        FreeImage_Unload(bitmap);
    }
    const int side = PP_LUT_IMAGE_SIDE;
    std::vector<std::uint16_t> picture(size_t(side) * side * 3);
    std::vector<float> table(size_t(64) * 64 * 64 * 3);
    double load = 0, make = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        FIBITMAP *decoded = FreeImage_Load(FIF_JPEG, path.toUtf8().constData(), JPEG_ACCURATE);
        FIBITMAP *rgb16 = FreeImage_ConvertToType(decoded, FIT_RGB16);
        FreeImage_Unload(decoded);
        const int w = int(FreeImage_GetWidth(rgb16)), h = int(FreeImage_GetHeight(rgb16));
        MP_ResampleRGB16(float(side), float(side), float(side), float(w), float(h), 0.0f, 0.0f, float(w),
                         float(h), reinterpret_cast<const std::uint16_t *>(FreeImage_GetBits(rgb16)), picture.data());
        FreeImage_Unload(rgb16);
        auto t1 = std::chrono::steady_clock::now();
        PPMakeLUTFromPicture(picture.data(), 64, 2, table.data());
        auto t2 = std::chrono::steady_clock::now();
        load += std::chrono::duration<double>(t1 - t0).count();
        make += std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(table.data());
    }
    const double n = double(state.iterations());
    state.counters["load_ms"] = load / n * 1000.0;
    state.counters["table_ms"] = make / n * 1000.0;
    state.counters["table_per_load"] = load > 0 ? make / load : 0.0;
}
BENCHMARK(BM_LUTFromPhotograph24MP)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
