/*
 * Decides at start-up whether image work runs on the CPU or through OpenCL. The external probe
 * runs in its own process, possibly started early with MP_StartOpenCLCheck. Only a zero exit code
 * lets this process load the runtime and set up a device: the GPU first, and a CPU device when
 * TAVREL_OPENCL_CPU=1. The MP_UI_* settings hold the chosen mode and the memory limit of each
 * mode. CPU mode is set before the probe is collected, so a working mode exists throughout. Kernel
 * preparation should follow only a usable result.
 */
#include "engine/core/OpenCLStartup.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <iostream>

QString MP_FindOpenCLCheck()
{
    // applicationDirPath needs an application object; without one, only PATH is searched.
    if (QCoreApplication::instance()) {
        const QString local = QCoreApplication::applicationDirPath() + QStringLiteral("/OpenCLCheck");
        const QFileInfo info(local);
        if (info.isFile() && info.isExecutable())
            return local;
    }
    return QStandardPaths::findExecutable(QStringLiteral("OpenCLCheck"));
}

int MP_RunOpenCLCheck(const QString& program, int timeoutMs)
{
    QProcess process;
    MP_StartOpenCLCheck(process, program);
    return MP_FinishOpenCLCheck(process, timeoutMs);
}

void MP_StartOpenCLCheck(QProcess& process, const QString& program)
{
    // The QProcess stays unstarted. MP_FinishOpenCLCheck sees the empty program() and returns -1.
    if (program.isEmpty())
        return;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The probe's output is discarded, while its error channel passes through to this process.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, QStringList());
}

int MP_FinishOpenCLCheck(QProcess& process, int timeoutMs)
{
    if (process.program().isEmpty())
        return -1;
    // Events processed since the start may have seen the probe end already.
    if (process.state() == QProcess::Starting && !process.waitForStarted(timeoutMs)) {
        // The killed probe gets up to 2000 ms to be reaped; the result is -1 either way.
        process.kill();
        process.waitForFinished(2000);
        return -1;
    }
    // A probe that has already ended skips both waits and goes straight to the status checks.
    if (process.state() == QProcess::Running && !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return -1;
    }
    // A crash gives CrashExit, whose exit code means nothing, so it is reported as -1 like a
    // failed start.
    if (process.error() == QProcess::FailedToStart || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

namespace {

double megapixels(int mode)
{
    return MP_UI_GetMaxPictureSize(mode);
}

// Sets up the device of mode; true when it is ready for runs.
bool setUpDevice(std::ostream& log, OpenCLManager* manager, int mode)
{
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    const int error = manager->setMaxMemAllocSize(mode);
    log << "g_OpenCLManager.setMaxMemAllocSize finished, error: " << error << std::endl;
    // A nonzero error or a limit not above 0 makes the device unusable. Writing !(x > 0.0) also
    // rejects NaN.
    if (error != 0 || !(MP_UI_GetMaxMemAllocSize(mode) > 0.0))
        return false;
    log << "call MP_UI_SetCalcMode(" << (gpu ? "MP_CALCMODE_OPENCL_GPU" : "MP_CALCMODE_OPENCL_CPU") << ")" << std::endl;
    MP_UI_SetCalcMode(mode);
    log << "OpenCL " << (gpu ? "GPU" : "CPU") << " -> possible maximum picture size: " << megapixels(mode)
        << " Megapixel" << std::endl;
    log << "call MP_UI_SetMaxMemAllocSize(" << (gpu ? "MP_CALCMODE_OPENCL_CPU" : "MP_CALCMODE_OPENCL_GPU") << ",0.0)"
        << std::endl;
    // The other OpenCL mode's limit is set to 0, so only the mode being set up keeps a limit. The
    // device counts as ready only when init returns 0.
    MP_UI_SetMaxMemAllocSize(gpu ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_OPENCL_GPU, 0.0);
    log << "call g_OpenCLManager.init(" << (gpu ? "MP_CALCMODE_OPENCL_GPU" : "MP_CALCMODE_OPENCL_CPU") << ")"
        << std::endl;
    return manager->init(mode) == 0;
}

const char* const kSeparator = "_____________________________________________________________";

} // namespace

bool MP_ChooseCalcMethods(std::ostream& log, const QString& checkProgram, int checkTimeoutMs)
{
    QProcess process;
    MP_StartOpenCLCheck(process, checkProgram);
    return MP_ChooseCalcMethods(log, process, checkTimeoutMs);
}

bool MP_ChooseCalcMethods(std::ostream& log, QProcess& startedCheck, int checkTimeoutMs)
{
    log << "Checking availability of calculation methods" << std::endl;
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // 1073741824 bytes is 1 GiB, the CPU limit behind the picture size logged next.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    log << "CPU -> possible maximum picture size: " << megapixels(MP_CALCMODE_CPU) << " Megapixel" << std::endl;

    // Collected only after CPU set-up, so an early-started probe has run in the meantime.
    const int check = MP_FinishOpenCLCheck(startedCheck, checkTimeoutMs);
    log << "OpenCLCheck.exe = " << check << std::endl;
    OpenCLManager* manager = OpenCLManager::getInstance();
    bool usable = false;
    // The runtime is not loaded in this process unless the probe exited with 0.
    if (check == 0 && manager->loadLibrary()) {
        usable = setUpDevice(log, manager, MP_CALCMODE_OPENCL_GPU);
        // The CPU device is tried only after the GPU fails, and only when the variable is exactly
        // 1.
        if (!usable && qEnvironmentVariableIntValue("TAVREL_OPENCL_CPU") == 1)
            usable = setUpDevice(log, manager, MP_CALCMODE_OPENCL_CPU);
    }
    log << "siErrorFlag: " << (usable ? 0 : -1) << std::endl;
    if (!usable) {
        log << "OpenCL init failed" << std::endl;
        // Both OpenCL limits are zeroed, undoing whatever a partial setUpDevice left, and the
        // engine is forced onto the CPU.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        log << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        log << "OpenCL init successful" << std::endl;
        log << "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)" << std::endl;
        // MP_CALCMODE_NONE lifts any forced mode.
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    log << kSeparator << std::endl;
    log << "OpenCL initialisation finished" << std::endl;
    return usable;
}

void MP_PrepareOpenCLKernels()
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    // Speeds are measured and saved only when stored settings fail to load. The pack unit is
    // computed in both cases.
    if (!manager->loadKernelSettings()) {
        manager->compareKernelSpeeds();
        manager->saveKernelSettings();
    }
    manager->calcPixelPerKernelPack();
}

bool MP_StartOpenCL(const QString& checkProgram, int checkTimeoutMs)
{
    // Logs to standard output. Kernels are prepared only when OpenCL is usable.
    const bool usable = MP_ChooseCalcMethods(std::cout, checkProgram, checkTimeoutMs);
    if (usable)
        MP_PrepareOpenCLKernels();
    return usable;
}
