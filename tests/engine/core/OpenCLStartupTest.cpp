// The start-up probe and the OpenCL start-up steps.

#include "OpenCLTestSupport.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLKernelSettings.h"
#include "engine/core/OpenCLProgramSource.h"
#include "engine/core/OpenCLStartup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ocltest;

namespace {

// A small shell script standing in for the probe.
QString script(const QTemporaryDir& dir, const char* name, const char* body)
{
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
    EXPECT_EQ(MP_RunOpenCLCheck(script(dir, "ok", "exit 0"), 5000), 0);
    EXPECT_EQ(MP_RunOpenCLCheck(script(dir, "none", "exit 3"), 5000), 3);
    EXPECT_EQ(MP_RunOpenCLCheck(script(dir, "crash", "kill -SEGV $$"), 5000), -1);
    EXPECT_EQ(MP_RunOpenCLCheck(script(dir, "hang", "exec sleep 30"), 50), -1);
    EXPECT_EQ(MP_RunOpenCLCheck(dir.filePath(QStringLiteral("missing")), 1000), -1);
    EXPECT_EQ(MP_RunOpenCLCheck(QString(), 1000), -1);
}

#ifdef MP_OPENCLCHECK_PATH
TEST(OpenCLCheckProbe, TheProbeFindsTheInstalledRuntime)
{
    const int code = MP_RunOpenCLCheck(QStringLiteral(MP_OPENCLCHECK_PATH), 20000);
    if (!RealApi()) {
        EXPECT_NE(code, 0);
        GTEST_SKIP() << "no OpenCL runtime on this machine";
    }
    cl_uint platforms = 0;
    RealApi()->clGetPlatformIDs(0, nullptr, &platforms);
    if (platforms == 0)
        GTEST_SKIP() << "no OpenCL platform on this machine";
    EXPECT_EQ(code, 0);
}
#endif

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
    OpenCL_SetRuntimeOverride(FakeApi());
    ResetFake();
    TestDrivers drivers;
    qputenv("TAVREL_OPENCL_CPU", "1");
    testing::internal::CaptureStdout();
    const bool usable = MP_StartOpenCL(script(dir, "ok", "exit 0"));
    const std::string out = testing::internal::GetCapturedStdout();
    if (!usable && out.find("Initializing OpenCL: CPU") == std::string::npos)
        GTEST_SKIP() << "no OpenCL platform with a CPU device";
    ASSERT_TRUE(usable) << out;
    EXPECT_NE(out.find("OpenCL init successful"), std::string::npos);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    // A machine with a GPU takes it; otherwise the CPU device was accepted.
    EXPECT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) + MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_TRUE(QFile::exists(MP_KernelSettingsPath()));
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
    EXPECT_FALSE(OpenCLManager::getInstance()->hasChainBuffers());
}
