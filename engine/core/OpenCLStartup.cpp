#include "engine/core/OpenCLStartup.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

QString MP_FindOpenCLCheck()
{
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
    if (program.isEmpty())
        return -1;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, QStringList());
    if (!process.waitForStarted(timeoutMs))
        return -1;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

namespace {

double megapixels(int mode)
{
    return MP_UI_GetMaxPictureSize(mode);
}

// Sets up the device of mode; true when it is ready for runs.
bool setUpDevice(OpenCLManager* manager, int mode)
{
    const int error = manager->setMaxMemAllocSize(mode);
    printf("g_OpenCLManager.setMaxMemAllocSize finished, error: %d\r\n", error);
    if (error != 0 || !(MP_UI_GetMaxMemAllocSize(mode) > 0.0))
        return false;
    MP_UI_SetCalcMode(mode);
    printf("OpenCL %s -> possible maximum picture size: %f Megapixel\r\n",
           mode == MP_CALCMODE_OPENCL_GPU ? "GPU" : "CPU", megapixels(mode));
    MP_UI_SetMaxMemAllocSize(mode == MP_CALCMODE_OPENCL_GPU ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_OPENCL_GPU, 0.0);
    return manager->init(mode) == 0;
}

} // namespace

bool MP_StartOpenCL(const QString& checkProgram, int checkTimeoutMs)
{
    printf("Checking availability of calculation methods\r\n");
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    printf("CPU -> possible maximum picture size: %f Megapixel\r\n", megapixels(MP_CALCMODE_CPU));

    const int check = MP_RunOpenCLCheck(checkProgram, checkTimeoutMs);
    printf("OpenCLCheck = %d\r\n", check);
    OpenCLManager* manager = OpenCLManager::getInstance();
    bool usable = false;
    if (check == 0 && manager->loadLibrary()) {
        usable = setUpDevice(manager, MP_CALCMODE_OPENCL_GPU);
        if (!usable && qEnvironmentVariableIntValue("TAVREL_OPENCL_CPU") == 1)
            usable = setUpDevice(manager, MP_CALCMODE_OPENCL_CPU);
    }
    if (!usable) {
        printf("OpenCL init failed\r\n");
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        printf("OpenCL init successful\r\n");
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    printf("OpenCL initialisation finished\r\n");
    if (usable) {
        if (!manager->loadKernelSettings()) {
            manager->compareKernelSpeeds();
            manager->saveKernelSettings();
        }
        manager->calcPixelPerKernelPack();
    }
    return usable;
}
