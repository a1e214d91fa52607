// Per-kernel device choice: the start-up speed comparison and its record "kernel.ini".

#include "engine/core/OpenCLManager.h"

#include "engine/core/MP_KernelFlags.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLKernelSettings.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <memory>
#include <new>

namespace {

// The timing images are 700×700, and 500×500 for MP_calcPixelDeNoiseLumHD.
constexpr int kTimingSize = 700;
constexpr int kLumHDTimingSize = 500;
const char* const kStartsKey = "forceCPU_MP_loaded";
// The flags read back at start: ReExposePicture .. HDLumSharpen.
constexpr int kFlagsReadAtStart = 8;

// Joins "forceCPU_" with the kernel's entry in MP_ForceCPUKernelKeys.
QString flagKey(int kernel)
{
    return QStringLiteral("forceCPU_") + QString::fromLatin1(MP_ForceCPUKernelKeys[kernel]);
}

// The whole row is zeroed first, so values past the list stay 0 and an empty list clears the row.
void setRow(MP_Params* p, int row, std::initializer_list<float> values)
{
    for (float& v : p->p[row])
        v = 0.0f;
    int i = 0;
    for (float v : values)
        p->p[row][i++] = v;
}

// Six (x, y) points with x equal to y, from 0 to 1 in steps of 0.2.
void setIdentityCurve(MP_Params* p, int row)
{
    setRow(p, row, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
}

// Rows 1 to 4 of the comparison record: identity curve, (0, 100), zeros, (0, 100).
void setCurveRows(MP_Params* p)
{
    setIdentityCurve(p, 1);
    setRow(p, 2, {0.0f, 100.0f});
    setRow(p, 3, {});
    setRow(p, 4, {0.0f, 100.0f});
}

} // namespace

QString MP_KernelSettingsPath()
{
    return MP_PerUserFolder() + QStringLiteral("kernel.ini");
}

// The CPU wins when its time plus the copy time is under 0.98 of the device time. Example: 90 + 5
// over 100 gives 0.95, so 1. 97 + 5 over 100 gives 1.02, so 0.
int MP_CPUWinsKernelTiming(double cpuMs, double deviceMs, double copyMs)
{
    return (cpuMs + copyMs) / deviceMs < static_cast<double>(0.98f) ? 1 : 0;
}

// Returns false when the file is missing, unreadable or used for 19 starts. True means the flags
// at start were loaded.
bool OpenCLManager::loadKernelSettings()
{
    const QString path = MP_KernelSettingsPath();
    if (!QFile::exists(path))
        return false;
    {
        const QSettings ini(path, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError)
            return false;
        // The stored count plus this start. Example: a stored 18 becomes 19, which is accepted and
        // written back. A stored 19 becomes 20, resets the count to 0 and returns false.
        const qulonglong starts = ini.value(QString::fromLatin1(kStartsKey), 0).toULongLong() + 1;
        // The file is parsed on the first read: a damaged one is not current, and is measured again.
        if (ini.status() != QSettings::NoError)
            return false;
        if (starts >= 20) {
            m_kernelStarts = 0;
            return false;
        }
        m_kernelStarts = static_cast<unsigned int>(starts);
        // A flag is either set or not: a hand-edited 2 must mean the same to every reader.
        for (int k = 0; k < kFlagsReadAtStart; ++k)
            MP_SetForceCPUFlag(k, ini.value(flagKey(k), 0).toULongLong() != 0 ? 1 : 0);
    }
    // The flags were read; only the start count was not kept, which the next start will notice.
    if (!Platform::WriteSettingsFile(path, [&](QSettings &ini) { ini.setValue(QString::fromLatin1(kStartsKey), m_kernelStarts); }))
        printf("ERROR loadKernelSettings: %s could not be written\r\n", qPrintable(path));
    return true;
}

void OpenCLManager::saveKernelSettings()
{
    const QString path = MP_KernelSettingsPath();
    // The folder is created first, since the write needs it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool written = Platform::WriteSettingsFile(path, [&](QSettings &ini) {
        ini.setValue(QString::fromLatin1(kStartsKey), m_kernelStarts);
        // Every flag is written, not only those read at start, and each as 0 or 1.
        for (int k = 0; k < MP_FORCECPU_COUNT; ++k)
            ini.setValue(flagKey(k), MP_GetForceCPUFlag(k) != 0 ? 1 : 0);
    });
    if (!written)
        printf("ERROR saveKernelSettings: %s could not be written\r\n", qPrintable(path));
}

int OpenCLManager::timeKernel(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                              int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, bool upload,
                              bool download, double copyTime)
{
    // Runs executeKernel twice on the same data: first forced to the CPU, then with no force so
    // the device is chosen as usual. Messages are silenced in between.
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_StartTimer();
    executeKernel(key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, -1, 0.0f, 0.0f, upload,
                  download);
    const double tCPU = MP_GetTimerElapsed();
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_StartTimer();
    executeKernel(key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, -1, 0.0f, 0.0f, upload,
                  download);
    const double tDevice = MP_GetTimerElapsed();
    // copyTime is added to the CPU side of the comparison.
    const int cpuWins = MP_CPUWinsKernelTiming(tCPU, tDevice, copyTime);
    if (cpuWins)
        printf("%s --> CPU: %f vs GPU: %f\r\n", key, tCPU, tDevice);
    else
        printf("%s --> GPU: %f vs CPU: %f\r\n", key, tDevice, tCPU);
    MP_UI_SetVerbose(1);
    return cpuWins;
}

void OpenCLManager::compareKernelSpeeds()
{
    // Every kernel gets a fresh verdict. If the buffers cannot be allocated, all flags stay 0 and
    // the start count still resets.
    const double start = MP_GetTime();
    OpenCL_LogRule();
    printf("Checking kernel specific execution speeds\r\n");
    // Every kernel is measured on its merits, not kept on the CPU by an earlier verdict.
    for (int k = 0; k < MP_FORCECPU_COUNT; ++k)
        MP_SetForceCPUFlag(k, 0);

    // Three unsigned shorts per pixel, matching the 6 bytes per pixel passed below.
    const std::size_t values = static_cast<std::size_t>(kTimingSize) * kTimingSize * 3;
    std::unique_ptr<unsigned short[]> src(new (std::nothrow) unsigned short[values]);
    std::unique_ptr<unsigned short[]> dst(new (std::nothrow) unsigned short[values]);
    if (src && dst) {
        // A fixed seed gives the same image at every start. Each value stays below 32767.
        unsigned int seed = 1;
        for (std::size_t i = 0; i < values; ++i) {
            seed = seed * 1103515245u + 12345u;
            src[i] = static_cast<unsigned short>((seed >> 16) % 32767u);
        }
        MP_Params params;
        MP_InitParamsFromSettings(&params, 1.0f);
        params.lummin = 0.1f;
        params.lummax = 0.9f;
        params.previewscalingfactor = 1.0f;
        params.p[0][0] = 0.4f;
        setCurveRows(&params);

        printf("Calulating GPU buffer copy time ...\r\n");
        const int n = kTimingSize;
        const char* probe = "MP_calcPixelColorIntensity";
        // The first run is untimed, so start-up cost of the first launch is not counted.
        executeKernel(probe, n, n, src.get(), dst.get(), 6, 6, &params, -1, 0.0f, 0.0f, true, true);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_StartTimer();
        // t1 uploads and downloads. The untimed run after it leaves its result on the device, so
        // t2 runs from the chain with neither transfer. Example: t1 40 and t2 25 give a copy time
        // of 15.
        executeKernel(probe, n, n, src.get(), dst.get(), 6, 6, &params, -1, 0.0f, 0.0f, true, true);
        const double t1 = MP_GetTimerElapsed();
        executeKernel(probe, n, n, src.get(), dst.get(), 6, 6, &params, -1, 0.0f, 0.0f, true, false);
        MP_StartTimer();
        executeKernel(probe, n, n, src.get(), dst.get(), 6, 6, &params, -1, 0.0f, 0.0f, false, false);
        const double t2 = MP_GetTimerElapsed();
        printf("Time with Buffercopy: %f\r\n", t1);
        printf("Time without Buffercopy: %f\r\n", t2);
        printf("Time Buffercopy: %f\r\n", t1 - t2);
        const double copyTime = t1 - t2;

        auto timed = [&](const char* key, int size) {
            return timeKernel(key, size, size, src.get(), dst.get(), 6, 6, &params, false, false, copyTime);
        };
        // Each timing sets the parameter rows its kernel is measured with. Rows left from the
        // previous timing carry over.
        params.p[0][0] = 0.5f;
        params.p[1][0] = 0.5f;
        MP_SetForceCPUFlag(MP_FORCECPU_REEXPOSEPICTURE, timed("MP_calcPixelReExposePicture", n));
        params.p[0][0] = 0.4f;
        MP_SetForceCPUFlag(MP_FORCECPU_SYNTHETICEXPOSEPICTURE, timed("MP_calcPixelSyntheticExposePicture", n));
        params.p[0][0] = 0.4f;
        setCurveRows(&params);
        MP_SetForceCPUFlag(MP_FORCECPU_COLORINTENSITY, timed("MP_calcPixelColorIntensity", n));
        params.p[0][0] = 0.5f;
        setCurveRows(&params);
        MP_SetForceCPUFlag(MP_FORCECPU_DENOISEMEDIAN, timed("MP_calcPixelDeNoiseMedian", n));
        MP_SetForceCPUFlag(MP_FORCECPU_SHARPEN, timed("MP_calcPixelSharpen", n));
        for (int i = 0; i <= 8; ++i)
            params.p[0][i] = 0.5f;
        MP_SetForceCPUFlag(MP_FORCECPU_COLORSPACECONVERSION, timed("MP_calcPixelColorSpaceConversion", n));
        params.p[0][0] = 0.5f;
        params.p[1][0] = 0.445f;
        setIdentityCurve(&params, 2);
        setRow(&params, 3, {0.0f, 100.0f});
        setRow(&params, 4, {});
        // One measurement decides both the DeNoiseLumHD and the HDLumSharpen flag.
        const int lumHD = timed("MP_calcPixelDeNoiseLumHD", kLumHDTimingSize);
        MP_SetForceCPUFlag(MP_FORCECPU_DENOISELUMHD, lumHD);
        MP_SetForceCPUFlag(MP_FORCECPU_HDLUMSHARPEN, lumHD);
    }
    // The last timings keep their image on the device; it must not serve a later image.
    releaseChainBuffers();
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    // A fresh record: loadKernelSettings counts starts from here.
    m_kernelStarts = 0;
    printf("compareKernelSpeeds: %f ms\r\n", MP_GetTimeSince(start));
}

void OpenCLManager::calcPixelPerKernelPack()
{
    OpenCL_LogRule();
    printf("Calculating PixelPerKernelPack\r\n");
    // The pack size is fixed at 8192 pixels. Nothing is measured.
    MP_UI_SetMaxPixelPerKernelPack(8192);
    printf("MaxPixelPerKernelPack: %d\r\n", MP_UI_GetMaxPixelPerKernelPack());
    OpenCL_LogRule();
}
