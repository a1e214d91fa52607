// The user textures: a full texture database (64 textures, 201,326,660 bytes) written from the
// slots and imported into a texture folder, each beside `cp` of the same file as a throughput
// ratio; and making a texture from a 24-megapixel JPEG per edge-matching mode, in milliseconds,
// with one worker and with every core.
#include "BenchReference.h"

#include "dormant/selectivepainter/SePa_TextureDatabase.h"
#include "dormant/selectivepainter/SePa_UserTextureBuild.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct SFixture {
    QTemporaryDir dir;
    QString folder, database, copy, jpeg;

    SFixture()
    {
        folder = dir.path() + QStringLiteral("/textures/");
        database = dir.path() + QStringLiteral("/full.tdb");
        copy = dir.path() + QStringLiteral("/copy.tdb");
        jpeg = dir.path() + QStringLiteral("/picture 24 MP.jpg");
        QDir().mkpath(folder);
        // 64 textures in their slots, each with its file, as a full set is.
        std::vector<std::uint8_t> file(std::size_t(SePa::kUserTextureFileBytes));
        for (int i = 0; i < SePa::kUserTextureCount; ++i) {
            auto *pixels = static_cast<std::uint8_t *>(MP_Alloc(std::size_t(SePa::kUserTextureSlotBytes)));
            for (qint64 k = 0; k < SePa::kUserTextureSlotBytes; ++k)
                pixels[k] = std::uint8_t(k * 7 + i);
            MP_UI_SetTexture(SePa::kUserTextureFirstSlot + i, 1024, 1024, pixels, 3);
            QFile out(folder + SePa::UserTextureFileName(i));
            if (out.open(QIODevice::WriteOnly))
                out.write(reinterpret_cast<const char *>(file.data()), qint64(file.size()));
        }
        // A camera-like picture: a smooth gradient with grain, about 7 MB at quality 90.
        constexpr int width = 6000, height = 4000;
        FIBITMAP *b8 = FreeImage_Allocate(width, height, 24);
        std::uint32_t s = 12345;
        for (int y = 0; y < height; ++y) {
            BYTE *row = FreeImage_GetScanLine(b8, y);
            for (int x = 0; x < width; ++x) {
                s = s * 1664525u + 1013904223u;
                const int v = (x * 9 + y * 7) >> 8;
                row[x * 3 + 0] = BYTE(std::min(255, (v & 255) + int((s >> 16) & 31)));
                row[x * 3 + 1] = BYTE(std::min(255, ((v / 2) & 255) + int((s >> 20) & 31)));
                row[x * 3 + 2] = BYTE(std::max(0, 255 - (v & 255) - int((s >> 24) & 31)));
            }
        }
        FreeImage_Save(FIF_JPEG, b8, QFile::encodeName(jpeg).constData(), 90);
        FreeImage_Unload(b8);
    }
};

SFixture &fixture()
{
    static SFixture f;
    return f;
}

void useWorkers(long long arg) { MP_SettingsSetWorkersAndScreen(benchref::workersOf(arg, QThread::idealThreadCount()), 1920, 1080); }

double copyWithCp(const QString &from, const QString &to)
{
    return benchref::timed([&] {
        QFile::remove(to);
        QProcess::execute(QStringLiteral("cp"), {from, to});
    });
}

// Argument: workers (0 = every core); the writer streams from the slots.
void BM_WriteFullDatabase(benchmark::State &state)
{
    SFixture &f = fixture();
    useWorkers(state.range(0));
    double ours = 0, cp = 0;
    for (auto _ : state) {
        ours += benchref::timed([&] {
            if (SePa::WriteTextureDatabase(f.database, f.folder) != 0)
                state.SkipWithError("the database could not be written");
        });
        cp += copyWithCp(f.database, f.copy);
    }
    benchref::peerCounters(state, ours, cp, "cp");
}
BENCHMARK(BM_WriteFullDatabase)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadFullDatabase(benchmark::State &state)
{
    SFixture &f = fixture();
    useWorkers(state.range(0));
    if (SePa::WriteTextureDatabase(f.database, f.folder) != 0) {
        state.SkipWithError("the database could not be written");
        return;
    }
    double ours = 0, cp = 0;
    for (auto _ : state) {
        ours += benchref::timed([&] {
            if (SePa::ImportTextureDatabase(f.database, f.folder) != 0)
                state.SkipWithError("the database was refused");
        });
        cp += copyWithCp(f.database, f.copy);
    }
    benchref::peerCounters(state, ours, cp, "cp");
}
BENCHMARK(BM_ReadFullDatabase)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arguments: edge mode (0..3, 4 = no edge matching with brightness matching), workers (0 = every
// core). Decoding the JPEG is part of it, as it is of making a texture.
void BM_CreateTexture(benchmark::State &state)
{
    SFixture &f = fixture();
    useWorkers(state.range(1));
    const int arg = int(state.range(0));
    const auto mode = ETextureCreateMode(arg == 4 ? 0 : arg);
    auto *p = static_cast<std::uint16_t *>(MP_Alloc(std::size_t(SePa::kUserTextureFileBytes)));
    auto *q = static_cast<std::uint16_t *>(MP_Alloc(std::size_t(SePa::kUserTextureFileBytes)));
    for (auto _ : state) {
        FIBITMAP *bitmap = FreeImage_Load(FIF_JPEG, QFile::encodeName(f.jpeg).constData(), JPEG_ACCURATE);
        if (!SePa::BuildUserTexture(bitmap, mode, 0.1f, arg == 4, p, q))
            state.SkipWithError("the texture could not be made");
        FreeImage_Unload(bitmap);
        benchmark::DoNotOptimize(p);
    }
    MP_Free(p);
    MP_Free(q);
}
BENCHMARK(BM_CreateTexture)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The task pool and the engine's FreeImage transfers run from the application's thread.
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("cp")).isEmpty())
        std::fprintf(stderr, "cp is not installed: the database ratios stay 0\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
