/*
 * Shared scaffolding for the OpenCL engine tests. RealApi loads the real runtime's function table
 * once per process. FakeApi copies that table and routes nine calls through wrappers that forward
 * to the real runtime but can fail on request and count whole-image transfers, kernel creations,
 * queue creations and events in one FakeState. TestDrivers swaps small CPU twins of the test
 * kernels into the dispatch table, and TestKernelSource supplies the device program those twins
 * mirror. DeviceTest::SetUp builds the manager on the real runtime and the CPU device, useFake
 * rebuilds it on the fake table, and TearDown removes the manager, the override and the test
 * kernels. The fake reads FakeState on every call, so a field set after useFake affects only the
 * calls that follow.
 */
#include "OpenCLTestSupport.h"

#include "engine/core/MP_KernelFlags.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLProgramSource.h"

#include <QLibrary>

#include <cstring>

namespace ocltest {

// These names are real dispatch keys. TestKernelSource defines device kernels with the same names,
// and TestDrivers points their CPU drivers at the matching twins below.
const char* const kInvertKey = "MP_calcPixelColorSpaceConversion";
const char* const kAddKey = "MP_calcPixelSyntheticExposePicture";
const char* const kVerticalKey = "MP_calcPixelChromaticAberration";

namespace {

// g_realTried limits the load attempt to one per process, and g_realLoaded keeps its result for
// every later call.
OpenCLApi g_real;
bool g_realLoaded = false;
bool g_realTried = false;
OpenCLApi g_fake;
// All fake wrappers read their failure switches from this one record and write their counters into
// it.
FakeState g_state;

cl_kernel CL_API_CALL fakeCreateKernel(cl_program program, const char* name, cl_int* err)
{
    // The count is read before it is incremented. Setting failCreateKernelAt to the current
    // createKernelCalls therefore fails the very next call, and every call, failing or not,
    // advances the count.
    if (g_state.createKernelCalls++ == g_state.failCreateKernelAt) {
        if (err)
            *err = CL_INVALID_KERNEL_NAME;
        return nullptr;
    }
    return g_real.clCreateKernel(program, name, err);
}

cl_command_queue CL_API_CALL fakeCreateQueue(cl_context context, cl_device_id device,
                                             cl_command_queue_properties props, cl_int* err)
{
    ++g_state.queueCalls;
    if (g_state.failQueues) {
        if (err)
            *err = CL_OUT_OF_HOST_MEMORY;
        return nullptr;
    }
    // Only a request that carries properties is refused. A retry with properties of 0 reaches the
    // real runtime and gets a queue.
    if (g_state.rejectOutOfOrder && props != 0) {
        if (err)
            *err = CL_INVALID_QUEUE_PROPERTIES;
        return nullptr;
    }
    return g_real.clCreateCommandQueue(context, device, props, err);
}

cl_int CL_API_CALL fakeBuild(cl_program program, cl_uint n, const cl_device_id* devices, const char* options,
                             void(CL_CALLBACK* notify)(cl_program, void*), void* data)
{
    if (g_state.failBuild != 0)
        return g_state.failBuild;
    return g_real.clBuildProgram(program, n, devices, options, notify, data);
}

cl_int CL_API_CALL fakeDeviceInfo(cl_device_id device, cl_device_info param, size_t size, void* value,
                                  size_t* sizeRet)
{
    // The limit is overridden only when maxAlloc is nonzero and the caller supplied room for a
    // cl_ulong. Size-only queries and every other parameter go to the real device.
    if (param == CL_DEVICE_MAX_MEM_ALLOC_SIZE && g_state.maxAlloc != 0 && value && size >= sizeof(cl_ulong)) {
        *static_cast<cl_ulong*>(value) = g_state.maxAlloc;
        return CL_SUCCESS;
    }
    if (param == CL_DEVICE_VERSION && g_state.version && value) {
        // Only the version query is answered here. A query with a null value pointer falls
        // through, so a caller asking for the length first gets the real device's length.
        std::strncpy(static_cast<char*>(value), g_state.version, size);
        return CL_SUCCESS;
    }
    return g_real.clGetDeviceInfo(device, param, size, value, sizeRet);
}

cl_mem CL_API_CALL fakeCreateBuffer(cl_context context, cl_mem_flags flags, size_t size, void* host, cl_int* err)
{
    // Buffers no larger than the parameter record still succeed, so parameter uploads keep working
    // while image and stripe buffers fail.
    if (g_state.failImageBuffers && size > sizeof(MP_Params)) {
        if (err)
            *err = CL_MEM_OBJECT_ALLOCATION_FAILURE;
        return nullptr;
    }
    return g_real.clCreateBuffer(context, flags, size, host, err);
}

cl_int CL_API_CALL fakeWrite(cl_command_queue q, cl_mem buffer, cl_bool blocking, size_t offset, size_t size,
                             const void* ptr, cl_uint n, const cl_event* waits, cl_event* event)
{
    // Only transfers of exactly imageBytes count as whole-image traffic. Smaller writes, such as
    // the parameter record, are ignored.
    if (size == g_state.imageBytes)
        ++g_state.imageWrites;
    const cl_int r = g_real.clEnqueueWriteBuffer(q, buffer, blocking, offset, size, ptr, n, waits, event);
    // An event is counted only when the call succeeded and the caller asked for one, so
    // createdEvents can be compared with releasedEvents.
    if (r == CL_SUCCESS && event)
        ++g_state.createdEvents;
    return r;
}

cl_int CL_API_CALL fakeRead(cl_command_queue q, cl_mem buffer, cl_bool blocking, size_t offset, size_t size,
                            void* ptr, cl_uint n, const cl_event* waits, cl_event* event)
{
    if (size == g_state.imageBytes)
        ++g_state.imageReads;
    const cl_int r = g_real.clEnqueueReadBuffer(q, buffer, blocking, offset, size, ptr, n, waits, event);
    if (r == CL_SUCCESS && event)
        ++g_state.createdEvents;
    return r;
}

cl_int CL_API_CALL fakeLaunch(cl_command_queue q, cl_kernel k, cl_uint dims, const size_t* off, const size_t* gs,
                              const size_t* ls, cl_uint n, const cl_event* waits, cl_event* event)
{
    const cl_int r = g_real.clEnqueueNDRangeKernel(q, k, dims, off, gs, ls, n, waits, event);
    if (r == CL_SUCCESS && event)
        ++g_state.createdEvents;
    return r;
}

cl_int CL_API_CALL fakeReleaseEvent(cl_event e)
{
    ++g_state.releasedEvents;
    return g_real.clReleaseEvent(e);
}

// CPU twins of the test kernels.
int cpuInvert(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params*)
{
    // The image holds three 16-bit channel values per pixel, so n is width times height times 3.
    const std::size_t n = static_cast<std::size_t>(w) * h * 3;
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = static_cast<unsigned short>(65535 - src[i]);
    return 0;
}

int cpuAdd(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params*)
{
    const std::size_t n = static_cast<std::size_t>(w) * h * 3;
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = static_cast<unsigned short>(src[i] + 1000 > 65535 ? 65535 : src[i] + 1000);
    return 0;
}

int cpuCopy(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params*)
{
    // Each pixel takes 6 bytes. An in-place call has nothing to copy.
    if (src != dst)
        std::memcpy(dst, src, static_cast<std::size_t>(w) * h * 6);
    return 0;
}

// Results go to a temporary buffer first because src and dst may be the same buffer, as in the
// chain tests. Rows above and below are clamped at the edges: row 0 averages row 0 twice with row
// 1, and the last row averages itself twice with the row above.
int cpuVertical(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params*)
{
    std::vector<unsigned short> out(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const int ya = y > 0 ? y - 1 : 0, yb = y + 1 < h ? y + 1 : h - 1;
        for (int i = 0; i < w * 3; ++i) {
            const unsigned s = src[static_cast<std::size_t>(ya) * w * 3 + i] + src[static_cast<std::size_t>(y) * w * 3 + i] +
                               src[static_cast<std::size_t>(yb) * w * 3 + i];
            out[static_cast<std::size_t>(y) * w * 3 + i] = static_cast<unsigned short>(s / 3);
        }
    }
    std::memcpy(dst, out.data(), out.size() * sizeof(unsigned short));
    return 0;
}

} // namespace

const OpenCLApi* RealApi()
{
    // The current runtime override is saved, cleared for the load and put back afterwards, so
    // calling this leaves the override as it was. The static QLibrary stays alive for the rest of
    // the process.
    if (!g_realTried) {
        g_realTried = true;
        static QLibrary library;
        const OpenCLApi* saved = OpenCL_GetRuntimeOverride();
        OpenCL_SetRuntimeOverride(nullptr);
        g_realLoaded = OpenCL_LoadRuntime(library, &g_real);
        OpenCL_SetRuntimeOverride(saved);
    }
    return g_realLoaded ? &g_real : nullptr;
}

FakeState& Fake()
{
    return g_state;
}

void ResetFake()
{
    g_state = FakeState{};
}

const OpenCLApi* FakeApi()
{
    // Without a real runtime there is nothing to forward to, so no fake table is offered.
    if (!RealApi())
        return nullptr;
    // The table is rebuilt from g_real on each call. Every entry not replaced below therefore goes
    // straight to the real runtime.
    g_fake = g_real;
    g_fake.clCreateKernel = fakeCreateKernel;
    g_fake.clCreateCommandQueue = fakeCreateQueue;
    g_fake.clBuildProgram = fakeBuild;
    g_fake.clGetDeviceInfo = fakeDeviceInfo;
    g_fake.clCreateBuffer = fakeCreateBuffer;
    g_fake.clEnqueueWriteBuffer = fakeWrite;
    g_fake.clEnqueueReadBuffer = fakeRead;
    g_fake.clEnqueueNDRangeKernel = fakeLaunch;
    g_fake.clReleaseEvent = fakeReleaseEvent;
    return &g_fake;
}

QByteArray TestKernelSource()
{
    // TEST_PIXEL_INDEX makes work-items outside the image return at once, so a launch rounded up
    // past the image edge writes nothing out of range. Each kernel computes the same arithmetic as
    // its CPU twin above, which lets device and CPU results be compared bit for bit.
    return QByteArrayLiteral(R"CL(
#define TEST_PIXEL_INDEX                                                                          \
    const int x = get_global_id(0), y = get_global_id(1);                                     \
    if (x >= (int)width || y >= (int)height)                                                  \
        return;                                                                               \
    const size_t i = ((size_t)y * width + (size_t)x) * 3;

MP_KERNEL(MP_calcPixelColorSpaceConversion)
{
    TEST_PIXEL_INDEX
    for (int c = 0; c < 3; ++c)
        dst[i + c] = (unsigned short)(65535 - src[i + c]);
}

MP_KERNEL(MP_calcPixelSyntheticExposePicture)
{
    TEST_PIXEL_INDEX
    for (int c = 0; c < 3; ++c)
        dst[i + c] = (unsigned short)min((int)src[i + c] + 1000, 65535);
}

MP_KERNEL(MP_calcPixelChromaticAberration)
{
    TEST_PIXEL_INDEX
    const int ya = max(y - 1, 0), yb = min(y + 1, (int)height - 1);
    for (int c = 0; c < 3; ++c) {
        const uint s = src[((size_t)ya * width + x) * 3 + c] + src[i + c] + src[((size_t)yb * width + x) * 3 + c];
        dst[i + c] = (unsigned short)(s / 3);
    }
}

#ifndef CL_DISABLE_PixelSharpen
MP_KERNEL(MP_calcPixelGateSharpen) {}
#endif
#ifndef CL_DISABLE_PixelWarp
MP_KERNEL(MP_calcPixelGateWarp) {}
#endif

// Device helpers evaluated for the host to compare with its own.
__kernel void MP_TestColourTwins(__global const float* in, __global float* out)
{
    const int i = get_global_id(0);
    const float4 c = (float4)(in[3 * i], in[3 * i + 1], in[3 * i + 2], 0.0f);
    const float4 hsv = MP_RGBtoHSV(c);
    float4 back = (float4)(-1.0f, -1.0f, -1.0f, 0.0f);
    MP_HSVtoRGB(hsv, &back);
    const float4 hsl = MP_RGBtoHSL(c);
    const float4 back2 = MP_HSLtoRGB(hsl);
    __global float* o = out + 12 * i;
    o[0] = hsv.x; o[1] = hsv.y; o[2] = hsv.z;
    o[3] = back.x; o[4] = back.y; o[5] = back.z;
    o[6] = hsl.x; o[7] = hsl.y; o[8] = hsl.z;
    o[9] = back2.x; o[10] = back2.y; o[11] = back2.z;
}

__kernel void MP_TestLayerTwins(__global const float* O, __global const float* R, __global float* out, int type,
                                float opacity)
{
    const int i = get_global_id(0);
    const float4 o = (float4)(O[3 * i], O[3 * i + 1], O[3 * i + 2], 0.0f);
    const float4 r = (float4)(R[3 * i], R[3 * i + 1], R[3 * i + 2], 0.0f);
    const float4 x = MP_calcLayerMethodOpacity(o, r, type, opacity);
    out[3 * i] = x.x;
    out[3 * i + 1] = x.y;
    out[3 * i + 2] = x.z;
}

// out[0..255]: spline at i / 255; out[256..]: area opacity of pixel (i, y) of row 0 for
// y = 0 .. 15 of a 16 x 16 image (geometry row 3); then loop steps and texel fetches.
__kernel void MP_TestRecordTwins(__global const Params* params, __global const unsigned short* picture,
                                 __global float* out)
{
    for (int i = 0; i < 256; ++i)
        out[i] = MP_cubicSplineFromCoefficients((float)i / 255.0f, params);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            out[256 + y * 16 + x] = MP_calcGeometryMethodOpacity(x, y, 16, 16, 3, params);
    out[512] = (float)MP_calcLoopstep(2, 35, 17.5f);
    out[513] = (float)MP_calcLoopstep(2, 35, 0.5f);
    const float4 a = MP_tex2D16intBilinear(3.5f, 0.0f, 4, 2, picture);
    const float4 b = MP_tex2D16intSeemless(-1, 1, 4, 2, picture);
    const float4 c = MP_tex2D16intNoClip(2, 1, 4, picture);
    out[514] = a.x; out[515] = b.x; out[516] = c.x;
}

__kernel void MP_TestParamsLayout(__global const Params* params, __global int* out)
{
    out[0] = params->loopstep;
    out[1] = as_int(params->tmedgeprotectmul);
    out[2] = params->geometry_addidx[31];
    out[3] = params->geometry_subam;
    out[4] = params->y_offset;
    out[5] = as_int(params->xp[6]);
    out[6] = as_int(params->p[10][255]);
    out[7] = params->lx[1000];
    out[8] = params->lx_max;
    out[9] = params->depthmapheight;
    out[10] = (int)(params->depthmap >> 32);
    out[11] = (int)sizeof(Params);
}
)CL");
}

// Each twin whose key has a dispatch entry gets the entry's driver and driverWithLead saved. The
// twin is then installed and driverWithLead is cleared, so only the twin can run for that key. A
// key without an entry is skipped. The destructor puts every saved pair back.
TestDrivers::TestDrivers()
{
    const struct {
        const char* key;
        MP_KernelDriver driver;
    } twins[] = {{kInvertKey, cpuInvert},
                 {kAddKey, cpuAdd},
                 {kVerticalKey, cpuVertical},
                 {"MP_calcPixelReExposePicture", cpuCopy},
                 {"MP_calcPixelColorIntensity", cpuCopy},
                 {"MP_calcPixelDeNoiseMedian", cpuCopy},
                 {"MP_calcPixelSharpen", cpuCopy},
                 {"MP_calcPixelDeNoiseLumHD", cpuCopy}};
    for (const auto& t : twins) {
        MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(t.key);
        if (!e)
            continue;
        saved_.push_back({e, e->driver, e->driverWithLead});
        e->driver = t.driver;
        e->driverWithLead = nullptr;
    }
}

TestDrivers::~TestDrivers()
{
    for (const Saved& s : saved_) {
        s.entry->driver = s.driver;
        s.entry->driverWithLead = s.lead;
    }
}

std::vector<unsigned short> MakeImage(int width, int height, unsigned seed)
{
    // MakeImage fills the image from a linear congruential sequence and keeps the upper 16 bits of
    // the state for each value. The same seed always gives the same image, so two calls can be
    // compared.
    std::vector<unsigned short> img(static_cast<std::size_t>(width) * height * 3);
    unsigned s = seed;
    for (auto& v : img) {
        s = s * 1664525u + 1013904223u;
        v = static_cast<unsigned short>(s >> 16);
    }
    return img;
}

void ResetEngineSettings()
{
    MP_SettingsResetToProgramStart();
    // Fixed worker and screen values keep the settings independent of the machine running the
    // tests.
    MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
    MP_UI_SetMaxPixelPerKernelPack(8192);
    // Every force-CPU flag is cleared, so a flag set by one test cannot send the next test's
    // operators to the CPU.
    for (int k = 0; k < MP_FORCECPU_COUNT; ++k)
        MP_SetForceCPUFlag(k, 0);
}

void DeviceTest::SetUp()
{
    ResetEngineSettings();
    ResetFake();
    // The override is cleared before the manager exists, so the manager loads the real runtime.
    // The test kernels are installed before init builds the program.
    OpenCL_SetRuntimeOverride(nullptr);
    OpenCL_SetTestKernels(TestKernelSource());
    if (!RealApi())
        GTEST_SKIP() << "no OpenCL runtime on this machine";
    manager = OpenCLManager::getInstance();
    ASSERT_TRUE(manager->loadLibrary());
    // The test is skipped when the limit query fails or reports no memory, which is taken to mean
    // no CPU device.
    if (manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
        !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0))
        GTEST_SKIP() << "no OpenCL platform with a CPU device";
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    // Clearing the forced mode lets runs use the device rather than being pinned to the CPU.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

void DeviceTest::useFake()
{
    // The instance is deleted first and recreated after the override is set, then the full set-up
    // is repeated. FakeState is not reset here, so its counters also include the calls this set-up
    // makes.
    OpenCLManager::deleteInstance();
    OpenCL_SetRuntimeOverride(FakeApi());
    manager = OpenCLManager::getInstance();
    ASSERT_TRUE(manager->loadLibrary());
    ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
}

void DeviceTest::TearDown()
{
    // The manager is deleted before the override is cleared, so it never outlives the table it was
    // loaded with.
    OpenCLManager::deleteInstance();
    manager = nullptr;
    OpenCL_SetRuntimeOverride(nullptr);
    OpenCL_SetTestKernels(QByteArray());
    ResetEngineSettings();
}

} // namespace ocltest
