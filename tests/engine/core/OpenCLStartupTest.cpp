// The start-up probe and the OpenCL start-up steps.

#include "OpenCLTestSupport.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLKernelSettings.h"
#include "engine/core/OpenCLProgramSource.h"
#include "engine/core/OpenCLStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace ocltest;

namespace {

// A small shell script standing in for the probe.
QString script(const QTemporaryDir& dir, const char* name, const char* body)
{
    // The script starts with a shebang line, then the body and a newline. The owner-only execute
    // bit is what lets the probe run it.
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.write(body);
    f.write("\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(OpenCLCheckProbe, ExitCodeOrMinusOneWhenItHangsOrCrashes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The result is the script's exit code. A crash by signal, a timeout, a missing file and an
    // empty path all give -1.
    EXPECT_EQ(MP_RunOpenCLCheck(script(dir, "ok", "exit 0"), 5000), 0);
    EXPECT_EQ(MP_RunOpenCLCheck(script(dir, "none", "exit 3"), 5000), 3);
    EXPECT_EQ(MP_RunOpenCLCheck(script(dir, "crash", "kill -SEGV $$"), 5000), -1);
    // exec makes sleep the probed process itself, so the 50 ms timeout ends the sleep directly
    // rather than just a shell.
    EXPECT_EQ(MP_RunOpenCLCheck(script(dir, "hang", "exec sleep 30"), 50), -1);
    EXPECT_EQ(MP_RunOpenCLCheck(dir.filePath(QStringLiteral("missing")), 1000), -1);
    EXPECT_EQ(MP_RunOpenCLCheck(QString(), 1000), -1);
}

#ifdef MP_OPENCLCHECK_PATH
// The probe says yes only for a device the program would use: a GPU, any device when a CPU device
// was asked for.
TEST(OpenCLCheckProbe, TheProbeFindsTheInstalledRuntime)
{
    // The real probe gets 20 seconds.
    const int code = MP_RunOpenCLCheck(QStringLiteral(MP_OPENCLCHECK_PATH), 20000);
    if (!RealApi()) {
        EXPECT_NE(code, 0);
        GTEST_SKIP() << "no OpenCL runtime on this machine";
    }
    cl_platform_id platforms[8] = {};
    cl_uint count = 0;
    RealApi()->clGetPlatformIDs(8, platforms, &count);
    if (count == 0)
        GTEST_SKIP() << "no OpenCL platform on this machine";
    // any reports whether any of the first 8 platforms has at least one device of the given type.
    const auto any = [&](cl_device_type type) {
        for (cl_uint i = 0; i < std::min<cl_uint>(count, 8); ++i) {
            cl_uint devices = 0;
            if (RealApi()->clGetDeviceIDs(platforms[i], type, 0, nullptr, &devices) == CL_SUCCESS && devices > 0)
                return true;
        }
        return false;
    };
    // Without the variable, the probe succeeds exactly when some platform has a GPU.
    EXPECT_EQ(code == 0, any(CL_DEVICE_TYPE_GPU));
    // The variable widens the probe to any device type. It is removed straight after, so later
    // tests see the default.
    qputenv("TAVREL_OPENCL_CPU", "1");
    const int withCpu = MP_RunOpenCLCheck(QStringLiteral(MP_OPENCLCHECK_PATH), 20000);
    qunsetenv("TAVREL_OPENCL_CPU");
    EXPECT_EQ(withCpu == 0, any(CL_DEVICE_TYPE_ALL));
}
#endif

// Started early, the probe's answer is collected later, also when it ended long before.
TEST(OpenCLCheckProbe, AnswerCollectedAfterTheStartIsTheSame)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        const char *body;
        int code;
    } cases[] = {{"ok", "exit 0", 0}, {"none", "exit 4", 4}, {"crash", "kill -SEGV $$", -1}};
    for (const Case &c : cases) {
        // Without settle, the answer is collected at once. With settle, the probe has already
        // exited and queued events have run before collection.
        for (bool settle : {false, true}) {
            QProcess process;
            MP_StartOpenCLCheck(process, script(dir, c.name, c.body));
            if (settle) {
                // Events processed meanwhile (the splash screen's) may see the probe end first.
                process.waitForFinished(5000);
                QCoreApplication::processEvents();
            }
            EXPECT_EQ(MP_FinishOpenCLCheck(process, 5000), c.code) << c.name << " " << settle;
        }
    }
    // A missing file, an empty path and a hanging script must all give -1 through the split
    // start-and-finish path too.
    QProcess missing;
    MP_StartOpenCLCheck(missing, dir.filePath(QStringLiteral("missing")));
    EXPECT_EQ(MP_FinishOpenCLCheck(missing, 1000), -1);
    QProcess none;
    MP_StartOpenCLCheck(none, QString());
    EXPECT_EQ(MP_FinishOpenCLCheck(none, 1000), -1);
    QProcess hanging;
    MP_StartOpenCLCheck(hanging, script(dir, "hang", "exec sleep 30"));
    EXPECT_EQ(MP_FinishOpenCLCheck(hanging, 50), -1);
}

// Each test starts and ends with no kernel settings file, default settings, and the test kernels
// installed.
class OpenCLStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetEngineSettings();
        QFile::remove(MP_KernelSettingsPath());
        OpenCL_SetTestKernels(TestKernelSource());
    }
    void TearDown() override
    {
        qunsetenv("TAVREL_OPENCL_CPU");
        OpenCLManager::deleteInstance();
        OpenCL_SetRuntimeOverride(nullptr);
        OpenCL_SetTestKernels(QByteArray());
        QFile::remove(MP_KernelSettingsPath());
        ResetEngineSettings();
    }
    QTemporaryDir dir;
};

TEST_F(OpenCLStartup, FailedProbeForcesTheCPU)
{
    testing::internal::CaptureStdout();
    // A probe exiting with 1 must make start-up report failure and zero both device limits. The
    // CPU keeps a limit of 1073741824 bytes, and every calculation is forced onto the CPU. No
    // kernel settings file may be written.
    EXPECT_FALSE(MP_StartOpenCL(script(dir, "fail", "exit 1")));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("OpenCL init failed"), std::string::npos);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), 1073741824.0);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    EXPECT_FALSE(QFile::exists(MP_KernelSettingsPath()));
}

TEST_F(OpenCLStartup, CPUDeviceOnRequestRunsTheWholeStartUp)
{
    if (!RealApi())
        GTEST_SKIP() << "no OpenCL runtime on this machine";
    // The fake table is installed and its record reset before start-up, so start-up runs through
    // the fake's wrappers with counters from zero.
    OpenCL_SetRuntimeOverride(FakeApi());
    ResetFake();
    TestDrivers drivers;
    qputenv("TAVREL_OPENCL_CPU", "1");
    testing::internal::CaptureStdout();
    const bool usable = MP_StartOpenCL(script(dir, "ok", "exit 0"));
    const std::string out = testing::internal::GetCapturedStdout();
    // The test is skipped only when start-up never even tried the CPU device.
    if (!usable && out.find("Initializing OpenCL: CPU") == std::string::npos)
        GTEST_SKIP() << "no OpenCL platform with a CPU device";
    ASSERT_TRUE(usable) << out;
    EXPECT_NE(out.find("OpenCL init successful"), std::string::npos);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    // A machine with a GPU takes it; otherwise the CPU device was accepted.
    EXPECT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) + MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_TRUE(QFile::exists(MP_KernelSettingsPath()));
    // Start-up must leave the pack size at the 8192 set by ResetEngineSettings.
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
    EXPECT_FALSE(OpenCLManager::getInstance()->hasChainBuffers());
}
