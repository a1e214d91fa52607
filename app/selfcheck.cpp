// Short engine self-check: starts the engine's settings, runs a row job on the task pool
// and prints what it found. Stands in for the program until the main window exists.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/OpenCLManager.h"
#include "engine/core/OpenCLStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <vector>

namespace {
struct FillJob {
    unsigned short* dst;
    int width;
};

void fillRows(TaskFuncParams tp)
{
    auto* job = static_cast<FillJob*>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < job->width * 3; ++x)
            job->dst[static_cast<size_t>(y) * job->width * 3 + x] = static_cast<unsigned short>(y);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MP_UI_Init(QFile::encodeName(QDir::currentPath() + QStringLiteral("/textures/")).constData(),
               QThread::idealThreadCount(), 1920, 1080);
    printf("Workers: %d, gamma %.2f, kernel exponent %.1f\n", MP_UI_GetThreadCount(), MP_UI_GetGamma(),
           MP_UI_GetKernelExponent());
    const bool opencl = MP_StartOpenCL(MP_FindOpenCLCheck());
    printf("OpenCL: %s\n", opencl ? "usable" : "not usable, the engine runs on the CPU");

    const int w = 640, h = 480;
    std::vector<unsigned short> img(static_cast<size_t>(w) * h * 3, 0);
    FillJob job{img.data(), w};
    TaskFuncParams tp{};
    tp.job = &job;
    MP_StartTimer();
    MP_MT_RunRowPasses(fillRows, &tp, h, MP_UI_GetThreadCount(), nullptr, nullptr);
    const double ms = MP_GetTimerElapsed();
    bool ok = true;
    for (int y = 0; y < h && ok; ++y)
        ok = img[static_cast<size_t>(y) * w * 3] == y && img[static_cast<size_t>(y) * w * 3 + w * 3 - 1] == y;
    printf("Row job on the task pool: %s (%.3f ms)\n", ok ? "ok" : "FAILED", ms);
    printf("The program window is not built yet; this is the engine self-check.\n");
    MP_UI_Release();
    OpenCLManager::deleteInstance();
    return ok ? 0 : 1;
}
