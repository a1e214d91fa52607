// The series' result image in full mode (preview pass and full-size copy), a quarter turn of
// a one-exposure 24-megapixel series and the RAW adjustment chain, each beside a plain memcpy of
// the full image. The counters "calc/copy", "turn/copy" and "chain/copy" are the ratios of the
// series operation to that copy.

#include "bench/BenchSeries.h"
#include "document/ExposureSeries.h"
#include "document/SRawModuleData.h"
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

// The RAW adjustment chain with ten typical steps set (white balance, exposure, tone, colour),
// on the 1-megapixel preview (argument 1) and on the full image (argument 0).
SRawModuleData typicalRawSettings()
{
    using R = SRawModuleData;
    R d;
    for (int i = 0; i < R::eVALUE_COUNT; ++i)
        d.SetValue(R::EValueFloat(i), 0.5f);
    for (int e = R::eFX_FOG; e <= R::eFX_FRACTALGRAIN; ++e)
        d.SetValue(R::EValueFloat(e), 0.0f);
    for (R::EValueFloat e : {R::eDENOISE_NOISE, R::eDENOISE_COLOR, R::eDENOISE_COLORCLOUDS, R::eDENOISE_BANDING,
                             R::eDENOISE_SMOOTH, R::eDENOISE_HOTPIXEL, R::eDENOISE_SHARPEN, R::eEXPOSE_BRILLIANCE,
                             R::eEXPOSE_BALANCE_SHADOWS, R::eEXPOSE_BALANCE_LIGHTS, R::eCOLOR_ABERRATION,
                             R::eCOLOR_PASTELL, R::eCOLOR_BLEACHBYPASS, R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN,
                             R::eCOLOR_GAMMA_BLUE, R::eCOLORFILTER_ORANGE, R::eCOLORFILTER_YELLOW,
                             R::eCOLORFILTER_YELLOGREEN, R::eCOLORFILTER_GREEN, R::eCOLORFILTER_CYAN,
                             R::eCOLORFILTER_BLUE, R::eCOLORFILTER_PURPLE})
        d.SetValue(e, 0.0f);
    d.SetValue(R::eDETAIL_CLARITY, 0.25f);
    d.SetValue(R::eDETAIL_MICRODETAIL, 0.25f);
    // The ten steps.
    d.SetValue(R::eWHITEBALANCE_TEMPERATURE, 0.4f);
    d.SetValue(R::eWHITEBALANCE_BLUE, 0.45f);
    d.SetValue(R::eCOLORBALANCE_CR, 0.55f);
    d.SetValue(R::eEXPOSE_EV, 0.6f);
    d.SetValue(R::eEXPOSE_CONTRAST, 0.6f);
    d.SetValue(R::eEXPOSE_SHADOWS, 0.6f);
    d.SetValue(R::eEXPOSE_BLACKPOINT, 0.02f);
    d.SetValue(R::eEXPOSE_WHITEPOINT, 0.98f);
    d.SetValue(R::eCOLORFILTER_RED, 0.3f);
    d.SetValue(R::eCOLOR_DYNAMIC, 0.6f);
    d.SetValue(R::eCOLOR_HUE, 0.52f);
    return d;
}

void BM_RawAdjustChain(benchmark::State &state)
{
    const bool preview = state.range(0) != 0;
    const SRawModuleData settings = typicalRawSettings();
    againstCopy(state, "chain/copy", [&](CExposureSeries &s) {
        CExposure *e = s.m_Exposures[0];
        if (preview)
            s.CalcRAWAdjustOnBuffer(settings, s.m_iPreviewWidth, s.m_iPreviewHeight, e->m_pPreviewImage,
                                    e->m_pPreviewImage, -1, 0.0f, 1.0f, 1.0f);
        else
            s.CalcRAWAdjustOnBuffer(settings, s.m_iWidth, s.m_iHeight, e->m_pImage, e->m_pImage, -1, 0.0f, 1.0f, 1.0f);
    });
    state.SetLabel(preview ? "preview" : "full image");
}
BENCHMARK(BM_RawAdjustChain)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return bench_series::RunSeriesBenchmarks(argc, argv);
}
