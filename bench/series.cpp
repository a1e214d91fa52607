// The series' result image in full mode (preview pass and full-size copy) and a quarter turn of
// a one-exposure 24-megapixel series, each beside a plain memcpy of the full image. The counters
// "calc/copy" and "turn/copy" are the ratios of the series operation to that copy.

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

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

uint16_t *picture(int w, int h)
{
    auto *p = static_cast<uint16_t *>(std::malloc(size_t(w) * size_t(h) * 6));
    for (size_t i = 0, n = size_t(w) * size_t(h) * 3; i < n; ++i)
        p[i] = uint16_t(i * 2654435761u >> 16);
    return p;
}

// A series of one 24-megapixel exposure, made straight from pixels.
struct SSeries {
    CExposureSeries series;
    SSeries()
    {
        auto *e = new CExposure;
        e->m_iWidth = kWidth;
        e->m_iHeight = kHeight;
        float w = 0, h = 0, scale = 0;
        MP_CalcSizeForMegapixels(float(kWidth), float(kHeight), MP_UI_GetPreviewMegapixels(), &w, &h, &scale);
        e->m_iPreviewWidth = int(w);
        e->m_iPreviewHeight = int(h);
        e->m_pImage = picture(kWidth, kHeight);
        e->m_pPreviewImage = picture(int(w), int(h));
        e->m_fAvgLuminance = 0.4f;
        e->m_bMaster = true;
        series.m_Exposures.push_back(e);
        series.m_iWidth = kWidth;
        series.m_iHeight = kHeight;
        series.m_iPreviewWidth = int(w);
        series.m_iPreviewHeight = int(h);
    }
};

double seconds(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Times op beside a memcpy of the full image and reports their ratio under name.
template <typename Op>
void againstCopy(benchmark::State &state, const char *name, Op op)
{
    SSeries s;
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
    QCoreApplication app(argc, argv);
    MP_SettingsSetWorkersAndScreen(QThread::idealThreadCount(), 0, 0);
    MP_SettingsApplyStartValues();
    MP_UI_SetVerbose(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
