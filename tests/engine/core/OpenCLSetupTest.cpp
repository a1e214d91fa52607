// Device program text and OpenCL set-up, on the real CPU device and on a failing fake runtime.

#include "OpenCLTestSupport.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLProgramSource.h"

#include <QRegularExpression>

#include <cstring>

using namespace ocltest;

TEST(OpenCLProgramText, DefineLinesStandInFrontInOrder)
{
    // An empty test-kernel text makes the read return the program as shipped, whose own opening
    // comment is checked below.
    OpenCL_SetTestKernels(QByteArray());
    QByteArray text;
    ASSERT_TRUE(OpenCL_ReadProgramText(&text));
    // Each define line is one name from the two families, followed by a single space and CRLF.
    const QRegularExpression line(QStringLiteral("^#define (CL_DISABLE_Pixel|FEATURE_FILTERLIST_)[A-Za-z0-9_]+ \\r\\n$"));
    QByteArray prefix;
    // prefix joins the define lines in array order, and the program text must begin with exactly
    // that.
    for (const char* l : OpenCLProgramDefineLines) {
        EXPECT_TRUE(line.match(QString::fromLatin1(l)).hasMatch()) << l;
        prefix += l;
    }
    EXPECT_TRUE(text.startsWith("#define CL_DISABLE_PixelEnhance \r\n"));
    EXPECT_TRUE(text.startsWith(prefix));
    EXPECT_EQ(QByteArray(OpenCLProgramDefineLines[28]), "#define CL_DISABLE_PixelSharpen \r\n");
    // The file's own first line follows the last feature line.
    const QByteArray last = "#define FEATURE_FILTERLIST_LAYEREFFECT \r\n";
    EXPECT_EQ(QByteArray(OpenCLProgramDefineLines[kOpenCLProgramDefineCount - 1]), last);
    EXPECT_TRUE(text.mid(prefix.size()).startsWith("// Device program of the engine."));
    // These counts pin the number of lines in each family.
    EXPECT_EQ(prefix.count("CL_DISABLE_"), 50);
    EXPECT_EQ(prefix.count("FEATURE_FILTERLIST_"), 6);
}

TEST(OpenCLLoggers, PrintTheCallNameAndCode)
{
    testing::internal::CaptureStdout();
    // Only a zero code counts as success, and a success prints nothing.
    EXPECT_TRUE(OpenCL_CheckErr(0, "clFinish"));
    EXPECT_FALSE(OpenCL_CheckErr(-46, "clCreateKernel"));
    EXPECT_FALSE(OpenCL_CheckFuncPtr(nullptr, "clFlush"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("clFinish"), std::string::npos);
    EXPECT_NE(out.find("ERROR checkErr: clCreateKernel (-46)\r\n"), std::string::npos);
    EXPECT_NE(out.find("ERROR checkFuncPtr: clFlush"), std::string::npos);
}

using OpenCLSetup = DeviceTest;

TEST_F(OpenCLSetup, ProgramBuildsAndDefinesGateKernels)
{
    // The program was built from the test kernels with the define lines in front. The PixelSharpen
    // define removes MP_calcPixelGateSharpen, while MP_calcPixelGateWarp remains.
    cl_program program = manager->program(MP_CALCMODE_OPENCL_CPU);
    ASSERT_NE(program, nullptr);
    EXPECT_FALSE(manager->getOpenCLVersion().isEmpty());
    const OpenCLApi& cl = manager->api();
    cl_int err = 0;
    cl_kernel gated = cl.clCreateKernel(program, "MP_calcPixelGateSharpen", &err);
    EXPECT_NE(err, CL_SUCCESS);
    EXPECT_EQ(gated, nullptr);
    cl_kernel open = cl.clCreateKernel(program, "MP_calcPixelGateWarp", &err);
    EXPECT_EQ(err, CL_SUCCESS);
    ASSERT_NE(open, nullptr);
    cl.clReleaseKernel(open);
}

TEST_F(OpenCLSetup, TheProgramAsShippedBuilds)
{
    OpenCL_SetTestKernels(QByteArray());
    // init rebuilds the program from the shipped text, because the test kernels were cleared just
    // before.
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    EXPECT_NE(manager->program(MP_CALCMODE_OPENCL_CPU), nullptr);
    // Disabled kernels are not in it.
    cl_int err = 0;
    EXPECT_EQ(manager->api().clCreateKernel(manager->program(MP_CALCMODE_OPENCL_CPU), "MP_calcPixelSharpen", &err),
              nullptr);
    EXPECT_NE(err, CL_SUCCESS);
}

// Scattered fields are set, including far ends of the arrays. The MP_TestParamsLayout kernel reads
// them back at the device's offsets, so any difference in padding or size shows up as a wrong
// value.
TEST_F(OpenCLSetup, DeviceParamsMatchTheHostRecordByteForByte)
{
    const OpenCLApi& cl = manager->api();
    cl_context ctx = manager->context(MP_CALCMODE_OPENCL_CPU);
    cl_command_queue q = manager->queue(MP_CALCMODE_OPENCL_CPU);
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.loopstep = 3;
    params.tmedgeprotectmul = 0.75f;
    params.geometry_addidx[31] = 31;
    params.geometry_subam = 5;
    params.y_offset = 250;
    params.xp[6] = 0.625f;
    params.p[10][255] = -2.5f;
    params.lx[1000] = 17;
    params.lx_max = 501;
    params.depthmapheight = 4321;
    params.depthmap = 0x1234567800000000ull;
    cl_int err = 0;
    cl_mem in = cl.clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(params), &params, &err);
    ASSERT_EQ(err, CL_SUCCESS);
    cl_mem out = cl.clCreateBuffer(ctx, CL_MEM_WRITE_ONLY, 12 * sizeof(int), nullptr, &err);
    ASSERT_EQ(err, CL_SUCCESS);
    cl_kernel k = cl.clCreateKernel(manager->program(MP_CALCMODE_OPENCL_CPU), "MP_TestParamsLayout", &err);
    ASSERT_EQ(err, CL_SUCCESS);
    cl.clSetKernelArg(k, 0, sizeof(cl_mem), &in);
    cl.clSetKernelArg(k, 1, sizeof(cl_mem), &out);
    // The launch uses a single work-item, which is all the layout kernel needs.
    const size_t one = 1;
    ASSERT_EQ(cl.clEnqueueNDRangeKernel(q, k, 1, nullptr, &one, &one, 0, nullptr, nullptr), CL_SUCCESS);
    ASSERT_EQ(cl.clFinish(q), CL_SUCCESS);  // the queue may run out of order
    int got[12] = {};
    ASSERT_EQ(cl.clEnqueueReadBuffer(q, out, CL_TRUE, 0, sizeof(got), got, 0, nullptr, nullptr), CL_SUCCESS);
    // bits returns a float's bit pattern, matching what the kernel's as_int writes.
    auto bits = [](float f) {
        int i;
        std::memcpy(&i, &f, 4);
        return i;
    };
    EXPECT_EQ(got[0], 3);
    EXPECT_EQ(got[1], bits(0.75f));
    EXPECT_EQ(got[2], 31);
    EXPECT_EQ(got[3], 5);
    EXPECT_EQ(got[4], 250);
    EXPECT_EQ(got[5], bits(0.625f));
    EXPECT_EQ(got[6], bits(-2.5f));
    EXPECT_EQ(got[7], 17);
    EXPECT_EQ(got[8], 501);
    EXPECT_EQ(got[9], 4321);
    // Shifting the 64-bit depthmap right by 32 on the device must give 0x12345678, which checks
    // both the field's offset and its width.
    EXPECT_EQ(got[10], 0x12345678);
    // out[11] holds the device's sizeof(Params), which must be 13768 bytes.
    EXPECT_EQ(got[11], 13768);
    cl.clReleaseKernel(k);
    cl.clReleaseMemObject(in);
    cl.clReleaseMemObject(out);
}

TEST_F(OpenCLSetup, LargestAllocationIsTheDeviceLimitLessTheReserve)
{
    useFake();
    Fake().maxAlloc = 536870912ull;
    EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    // The fake's limit of 536870912 less 536739840 leaves 131072 bytes held back as the reserve.
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 536739840.0);
}

TEST_F(OpenCLSetup, OpenCL10DeviceIsRefused)
{
    useFake();
    // A version string starting with "OpenCL 1.0" makes the limit query fail and leaves the limit
    // at 0.
    Fake().version = "OpenCL 1.0 test";
    EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), -1);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
}

TEST_F(OpenCLSetup, RuntimeWithoutOutOfOrderQueuesStillGetsAQueue)
{
    useFake();
    Fake().rejectOutOfOrder = true;
    // The counter is cleared after useFake's own init, so only this init's queue calls are
    // counted.
    Fake().queueCalls = 0;
    EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    // Two calls are made: the first asks for properties and is refused, and the retry without
    // properties succeeds.
    EXPECT_EQ(Fake().queueCalls, 2);
    EXPECT_NE(manager->queue(MP_CALCMODE_OPENCL_CPU), nullptr);
}

TEST_F(OpenCLSetup, FailedBuildFailsInitAndRetiresTheDevice)
{
    useFake();
    // The fake build returns CL_BUILD_PROGRAM_FAILURE, which appears as -11 in the logged line.
    Fake().failBuild = CL_BUILD_PROGRAM_FAILURE;
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR checkBuildErr: clBuildProgram (-11)"), std::string::npos);
    EXPECT_EQ(manager->program(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
}

TEST_F(OpenCLSetup, DeviceWithoutAQueueFailsInit)
{
    useFake();
    // Every queue request fails with CL_OUT_OF_HOST_MEMORY, logged as -6.
    Fake().failQueues = true;
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR checkErr: clCreateCommandQueue (-6)"), std::string::npos);
    EXPECT_EQ(manager->queue(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_EQ(manager->program(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
}

TEST(OpenCLSetupWithoutRuntime, InitAndLimitsFailCleanly)
{
    // No loadLibrary call is made, so the manager has no runtime functions for the GPU mode.
    ResetEngineSettings();
    OpenCLManager* m = OpenCLManager::getInstance();
    // No runtime loaded: nothing to call.
    EXPECT_EQ(m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_EQ(m->init(MP_CALCMODE_OPENCL_GPU), -1);
    EXPECT_EQ(m->program(MP_CALCMODE_OPENCL_GPU), nullptr);
    OpenCLManager::deleteInstance();
}
