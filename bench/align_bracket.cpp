// Global alignment of a 24-megapixel bracket (-2, 0, +2 EV of one linear scene made in code,
// gamma 1/2.2, 16 bits): the -2 EV exposure moved by (+5, -3), the +2 EV one by (-4, +6), and
// in the turned case also by +-0.5 degrees. Our passes as the series runs them with the RAW
// development window's defaults (rotation, then shift; quality 1, nearest neighbour, radius 0.5)
// beside hugin's align_image_stack on the same pictures as 16-bit TIFF files. Each reports its
// time and the residual: the median offset of nine crops against a noisy copy of the exposure
// where it belongs ("dark_px", "bright_px") and how far the crops disagree ("*_spread", a turn
// left over). align_image_stack is skipped when it is not installed.
//
// Run by hand (not by CTest): build/bench/bench_align_bracket

#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "platform/WholeFile.h"
#include "tests/engine/operators/hdr/AlignBracket.h"

#include <FreeImage.h>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

using AlignBracket::Image;
constexpr float kDeg = 3.14159265358979f / 180.0f;

AlignBracket::SScene Scene()
{
    AlignBracket::SScene s;
    s.width = 6000;
    s.height = 4000;
    s.texture = 0.5f;
    return s;
}

struct SBracket {
    Image exposures[3]; // -2, 0, +2 EV
    Image targets[2];   // -2 and +2 EV where they belong, noise of their own
};

const SBracket& Bracket(bool turned)
{
    static std::map<bool, std::unique_ptr<SBracket>> cache;
    std::unique_ptr<SBracket>& b = cache[turned];
    if (!b) {
        const AlignBracket::SScene s = Scene();
        const float turn = turned ? 0.5f * kDeg : 0.0f;
        b = std::make_unique<SBracket>();
        b->exposures[0] = AlignBracket::Exposure(s, -2.0f, 5.0f, -3.0f, turn, 1);
        b->exposures[1] = AlignBracket::Exposure(s, 0.0f, 0.0f, 0.0f, 0.0f, 2);
        b->exposures[2] = AlignBracket::Exposure(s, 2.0f, -4.0f, 6.0f, -turn, 3);
        b->targets[0] = AlignBracket::Exposure(s, -2.0f, 0.0f, 0.0f, 0.0f, 100);
        b->targets[1] = AlignBracket::Exposure(s, 2.0f, 0.0f, 0.0f, 0.0f, 102);
    }
    return *b;
}

void Report(benchmark::State& state, const SBracket& b, const Image& dark, const Image& bright)
{
    const AlignBracket::SScene s = Scene();
    const AlignBracket::SResidual d = AlignBracket::Residual(dark, b.targets[0], s.width, s.height, 24);
    const AlignBracket::SResidual l = AlignBracket::Residual(bright, b.targets[1], s.width, s.height, 24);
    state.counters["dark_px"] = std::hypot(d.x, d.y);
    state.counters["dark_spread"] = d.spread;
    state.counters["bright_px"] = std::hypot(l.x, l.y);
    state.counters["bright_spread"] = l.spread;
}

void BM_OurPasses(benchmark::State& state)
{
    const bool turned = state.range(0) != 0;
    const AlignBracket::SScene s = Scene();
    const int w = s.width, h = s.height;
    const SBracket& b = Bracket(turned);
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignMTBSize(4);
    MP_UI_SetAlignQuality(1);
    MP_UI_CalcZoomTable(0);
    std::vector<std::uint8_t> reference(std::size_t(w) * h), smooth(reference.size());
    std::vector<std::uint8_t> scratch[2] = {std::vector<std::uint8_t>(reference.size() * 8),
                                            std::vector<std::uint8_t>(reference.size() * 8)};
    Image moved[2];
    for (auto _ : state) {
        state.PauseTiming();
        Image master = b.exposures[1];
        moved[0] = b.exposures[0];
        moved[1] = b.exposures[2];
        state.ResumeTiming();
        MP_CalcMTB(-1, master.data(), reference.data(), w, h, nullptr, nullptr, nullptr);
        MP_ReduceMTB(-1, 2, w, h, reference.data(), smooth.data());
        for (int k = 0; k < 2; ++k) {
            float eq0 = 0, eq1 = 0;
            int l = 0, t = 0, r = 0, bt = 0;
            AlignRotate(1, k, scratch[k].data(), master.data(), moved[k].data(), w, h, 0, 0.5f, 0.1f, 0.9f, &eq0,
                        &eq1, &l, &t, &r, &bt, reference.data());
            AlignScroll(k, scratch[k].data(), master.data(), moved[k].data(), w, h, 0.5f, 0.5f, &eq0, &eq1, &l, &t,
                        &r, &bt, reference.data());
        }
    }
    Report(state, b, moved[0], moved[1]);
}
BENCHMARK(BM_OurPasses)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

bool SaveTiff(const QString& path, const Image& img, int w, int h)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!dib)
        return false;
    for (int y = 0; y < h; ++y) // FreeImage keeps the bottom row first
        std::memcpy(FreeImage_GetScanLine(dib, h - 1 - y), &img[std::size_t(y) * w * 3], std::size_t(w) * 6);
    FIMEMORY* mem = FreeImage_OpenMemory();
    bool ok = FreeImage_SaveToMemory(FIF_TIFF, dib, mem, TIFF_NONE) != 0;
    BYTE* data = nullptr;
    DWORD size = 0;
    ok = ok && FreeImage_AcquireMemory(mem, &data, &size) && Platform::WriteWholeFile(path, data, qint64(size));
    FreeImage_CloseMemory(mem);
    FreeImage_Unload(dib);
    return ok;
}

// RGB16 of a 16-bit TIFF with or without alpha; empty when it cannot be read.
Image LoadTiff(const QString& path, int w, int h)
{
    FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData(), 0);
    Image img;
    if (!dib)
        return img;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(dib);
    if ((type == FIT_RGB16 || type == FIT_RGBA16) && int(FreeImage_GetWidth(dib)) == w &&
        int(FreeImage_GetHeight(dib)) == h) {
        const int step = type == FIT_RGBA16 ? 4 : 3;
        img.resize(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint16_t*>(FreeImage_GetScanLine(dib, h - 1 - y));
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    img[(std::size_t(y) * w + x) * 3 + c] = row[x * step + c];
        }
    }
    FreeImage_Unload(dib);
    return img;
}

void BM_AlignImageStack(benchmark::State& state)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("align_image_stack"));
    if (tool.isEmpty()) {
        state.SkipWithError("align_image_stack is not installed (hugin-tools)");
        return;
    }
    const bool turned = state.range(0) != 0;
    const AlignBracket::SScene s = Scene();
    const SBracket& b = Bracket(turned);
    QTemporaryDir dir;
    // The 0 EV exposure first: align_image_stack moves the others onto the first.
    const QString files[3] = {dir.filePath(QStringLiteral("ev0.tif")), dir.filePath(QStringLiteral("ev-2.tif")),
                              dir.filePath(QStringLiteral("ev+2.tif"))};
    if (!dir.isValid() || !SaveTiff(files[0], b.exposures[1], s.width, s.height) ||
        !SaveTiff(files[1], b.exposures[0], s.width, s.height) ||
        !SaveTiff(files[2], b.exposures[2], s.width, s.height)) {
        state.SkipWithError("the bracket could not be written");
        return;
    }
    const QString prefix = dir.filePath(QStringLiteral("aligned_"));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess p;
        p.start(tool, {QStringLiteral("-a"), prefix, files[0], files[1], files[2]});
        if (!p.waitForFinished(-1) || p.exitCode() != 0) {
            state.SkipWithError("align_image_stack failed");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
    }
    const Image dark = LoadTiff(prefix + QStringLiteral("0001.tif"), s.width, s.height);
    const Image bright = LoadTiff(prefix + QStringLiteral("0002.tif"), s.width, s.height);
    if (dark.empty() || bright.empty()) {
        state.SkipWithError("align_image_stack wrote no readable pictures");
        return;
    }
    Report(state, b, dark, bright);
}
BENCHMARK(BM_AlignImageStack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
