// ".cube" files and LUTs from a picture: reading a 64^3 file beside reading its lines without
// parsing, and making a 64^3 type-2 LUT from the fixed 1000 x 1000 working picture.

#include "postprocessing/LUTCubeFile.h"
#include "postprocessing/LUTFromImage.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
