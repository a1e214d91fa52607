#pragma once
// A series of one 24-megapixel exposure made straight from pixels, for the series benchmarks.

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench_series {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// picture(w, h) gives a malloc'ed RGB16 plane; withGhostMaps adds zeroed ghost maps.
struct SSeries {
    CExposureSeries series;
    SSeries(uint16_t *(*picture)(int, int), bool withGhostMaps)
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
        if (withGhostMaps) {
            e->m_pGhostMap = static_cast<int16_t *>(std::calloc(size_t(kWidth) * kHeight, 2));
            e->m_pPreviewGhostMap = static_cast<int16_t *>(std::calloc(size_t(w) * size_t(h), 2));
        }
        e->m_fAvgLuminance = 0.4f;
        e->m_bMaster = true;
        series.m_Exposures.push_back(e);
        series.m_iWidth = kWidth;
        series.m_iHeight = kHeight;
        series.m_iPreviewWidth = int(w);
        series.m_iPreviewHeight = int(h);
    }
};

// The main of a series benchmark: the engine on every core, quiet.
inline int RunSeriesBenchmarks(int argc, char **argv)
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

} // namespace bench_series
