// OpenCL set-up: runtime, device limits, context, queue and the program build.

#include "engine/core/OpenCLManager.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLProgramSource.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

namespace {

const char* modeWord(int mode)
{
    return mode == MP_CALCMODE_OPENCL_CPU ? "cpu" : "gpu";
}

cl_device_type deviceType(int mode)
{
    return mode == MP_CALCMODE_OPENCL_CPU ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU;
}

} // namespace

OpenCLManager::OpenCLManager()
{
    // Launch events of a whole image rarely exceed this; the list grows beyond it when needed.
    kernel_events.reserve(1024);
}

// Releases stripe and chain buffers, events, and both devices' handles.
OpenCLManager::~OpenCLManager()
{
    releaseDevice();
}

// These forward to shared OpenCL_ helpers. The build check and the runtime loader also get the
// function table cl, which loadLibrary fills.
bool OpenCLManager::checkErr(int error, const char* name)
{
    return OpenCL_CheckErr(error, name);
}

bool OpenCLManager::checkBuildErr(int error, const char* name, cl_device_id dev, cl_program prog)
{
    return OpenCL_CheckBuildErr(cl, error, name, dev, prog);
}

bool OpenCLManager::checkFuncPtr(const void* pointer, const char* name)
{
    return OpenCL_CheckFuncPtr(pointer, name);
}

bool OpenCLManager::loadLibrary()
{
    return OpenCL_LoadRuntime(library, &cl);
}

// Each lookup maps the two OpenCL modes to the stored handle and anything else to null, which the
// executors test before using a device.
cl_context OpenCLManager::context(int mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_context : mode == MP_CALCMODE_OPENCL_GPU ? gpu_context : nullptr;
}

cl_command_queue OpenCLManager::queue(int mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_queue : mode == MP_CALCMODE_OPENCL_GPU ? gpu_queue : nullptr;
}

cl_program OpenCLManager::program(int mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_program : mode == MP_CALCMODE_OPENCL_GPU ? gpu_program : nullptr;
}

cl_device_id OpenCLManager::device(int mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_device : mode == MP_CALCMODE_OPENCL_GPU ? gpu_device : nullptr;
}

// The first device of the type, on the first platform that has one (a machine may list a CPU
// runtime before its GPU runtime).
bool OpenCLManager::findDevice(int mode, cl_platform_id* platformOut, cl_device_id* deviceOut)
{
    *platformOut = nullptr;
    *deviceOut = nullptr;
    // The entry points are null when no runtime was loaded.
    if (!cl.clGetPlatformIDs || !cl.clGetDeviceIDs)
        return false;
    cl_platform_id platforms[8] = {};
    cl_uint numPlatforms = 0;
    err = cl.clGetPlatformIDs(8, platforms, &numPlatforms);
    if (!checkErr(err, "clGetPlatformIDs"))
        return false;
    // numPlatforms reports all platforms, which may be more than the eight the array holds.
    if (numPlatforms > 8)
        numPlatforms = 8;
    for (cl_uint i = 0; i < numPlatforms; ++i) {
        cl_device_id devices[2] = {};
        cl_uint numDevices = 0;
        // Asks for up to two devices, but only the first is used.
        const int e = cl.clGetDeviceIDs(platforms[i], deviceType(mode), 2, devices, &numDevices);
        if (e == CL_SUCCESS && numDevices > 0 && devices[0]) {
            *platformOut = platforms[i];
            *deviceOut = devices[0];
            err = e;
            return true;
        }
        // err keeps the last platform's code, so the failure log shows it.
        err = e;
    }
    if (err == CL_SUCCESS)
        err = CL_DEVICE_NOT_FOUND;
    checkErr(err, "clGetDeviceIDs");
    return false;
}

// Records the usable single-allocation size for the mode. It is reset to 0 first, so each failure
// leaves 0, which chooseWholeImageMode and init treat as no device. Returns -1 on a failed query
// or an OpenCL 1.0 device. A device without availability or a compiler returns 0 and keeps size 0.
int OpenCLManager::setMaxMemAllocSize(int mode)
{
    OpenCL_LogRule();
    printf("OpenCLManager::setMaxMemAllocSize\r\n");
    if (mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU)
        return -1;
    MP_UI_SetMaxMemAllocSize(mode, 0.0);
    printf("Device Type: %d\r\n", static_cast<int>(deviceType(mode)));
    if (!cl.clGetPlatformIDs || !cl.clGetDeviceInfo)
        return -1;

    printf("call clGetPlatformIDs(0, NULL, &num_platforms)\r\n");
    cl_uint numPlatforms = 0;
    err = cl.clGetPlatformIDs(0, nullptr, &numPlatforms);
    printf("%d - num_platforms:%u\r\n", err, numPlatforms);
    if (!checkErr(err, "clGetPlatformIDs") || numPlatforms == 0)
        return -1;

    printf("call clGetDeviceIDs(platform, device_type, 2, devices, &num_devices)\r\n");
    cl_platform_id platform = nullptr;
    cl_device_id dev = nullptr;
    if (!findDevice(mode, &platform, &dev))
        return -1;

    cl_bool available = CL_FALSE, compiler = CL_FALSE;
    printf("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(cl_bool), &available, NULL)\r\n");
    err = cl.clGetDeviceInfo(dev, CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return -1;
    printf("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(cl_bool), &compiler, NULL)\r\n");
    err = cl.clGetDeviceInfo(dev, CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler, nullptr);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE"))
        return -1;
    if (!available || !compiler)
        return 0;

    // A reserve of 131072 bytes is subtracted. Example: 1,073,741,824 reported gives 1,073,610,752
    // usable. Anything at or below the reserve gives 0.
    cl_ulong maxAlloc = 131072;
    printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(cl_ulong), &max_mem_alloc_size, NULL)\r\n");
    err = cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;
    // 513 bytes with 512 passed keeps the text zero-terminated.
    char version[513] = {};
    printf("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, 512, version, NULL)\r\n");
    err = cl.clGetDeviceInfo(dev, CL_DEVICE_VERSION, 512, version, nullptr);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;
    printf("Device version: %s\r\n", version);
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0)
        return -1;
    const double bytes = static_cast<double>(maxAlloc) - 131072.0;
    MP_UI_SetMaxMemAllocSize(mode, bytes > 0.0 ? bytes : 0.0);
    return 0;
}

int OpenCLManager::init(int mode)
{
    const double start = MP_GetTime();
    OpenCL_LogRule();
    printf("OpenCLManager::init\r\n");
    if (mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU)
        return -1;
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    printf("Initializing OpenCL: %s\r\n", gpu ? "GPU" : "CPU");
    // Releases any earlier set-up of this mode, so init can be called again.
    releaseMode(mode);

    int result = 0;
    cl_platform_id platform = nullptr;
    cl_device_id dev = nullptr;
    // setMaxMemAllocSize must have found a usable size before, or init refuses the device.
    if (!cl.clGetPlatformIDs || !findDevice(mode, &platform, &dev) || !(MP_UI_GetMaxMemAllocSize(mode) > 0.0))
        result = -1;

    if (result == 0) {
        char text[513] = {};
        // Each platform field is queried only to check that it answers. The text is not kept.
        for (cl_platform_info info = CL_PLATFORM_PROFILE; info <= CL_PLATFORM_EXTENSIONS; ++info) {
            std::memset(text, 0, sizeof(text));
            err = cl.clGetPlatformInfo(platform, info, 512, text, nullptr);
            checkErr(err, "clGetPlatformInfo");
        }

        // These limits are only logged. The OpenCL C version is the only value stored.
        cl_uint units = 0, dims = 0;
        std::size_t sizes[3] = {};
        std::size_t groupSize = 0;
        cl_ulong maxAlloc = 0, globalMem = 0, constMem = 0, localMem = 0;
        char name[513] = {};
        char cversion[513] = {};
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(units), &units, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
        printf("Compute units: %u\r\n", units);
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
        printf("Max. workitem dimensions: %u\r\n", dims);
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(sizes), sizes, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        printf("Max. workitem sizes: %zu/%zu/%zu\r\n", sizes[0], sizes[1], sizes[2]);
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize), &groupSize, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
        printf("Max. workgroup size: %zu\r\n", groupSize);
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
        printf("Max. memory allocsize: %llu MB\r\n", static_cast<unsigned long long>(maxAlloc >> 20));
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(globalMem), &globalMem, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(constMem), &constMem, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_LOCAL_MEM_SIZE, sizeof(localMem), &localMem, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_NAME, 512, name, nullptr), "clGetDeviceInfo:CL_DEVICE_NAME");
        printf("Device: %s\r\n", name);
        checkErr(cl.clGetDeviceInfo(dev, CL_DEVICE_OPENCL_C_VERSION, 512, cversion, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_OPENCL_C_VERSION");
        printf("%s\r\n", cversion);
        device_opencl_version = QString::fromLatin1(cversion);
    }

    cl_context ctx = nullptr;
    cl_command_queue q = nullptr;
    cl_program prog = nullptr;
    if (result == 0) {
        const cl_context_properties props[3] = {CL_CONTEXT_PLATFORM,
                                                reinterpret_cast<cl_context_properties>(platform), 0};
        ctx = cl.clCreateContext(props, 1, &dev, nullptr, nullptr, &err);
        if (!checkErr(err, "clCreateContext") || !ctx)
            result = -1;
    }
    if (result == 0) {
        // Asks for an out-of-order queue, falling back to in-order when the device refuses.
        // Because of this, launches wait on uploads and reads wait on launches through events.
        q = cl.clCreateCommandQueue(ctx, dev, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &err);
        if (err == CL_INVALID_QUEUE_PROPERTIES) {
            printf("call clCreateCommandQueue(%s_context, devices[0], command_queue_properties, &err)\r\n",
                   modeWord(mode));
            q = cl.clCreateCommandQueue(ctx, dev, 0, &err);
        }
        if (!checkErr(err, "clCreateCommandQueue") || !q)
            result = -1;
    }
    QByteArray text;
    if (result == 0 && !OpenCL_ReadProgramText(&text))
        result = -1;
    if (result == 0) {
        printf("Creating program from source\r\n");
        printf("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)\r\n");
        const char* strings[1] = {text.constData()};
        // The length in bytes, not characters.
        const std::size_t lengths[1] = {static_cast<std::size_t>(text.size())};
        prog = cl.clCreateProgramWithSource(ctx, 1, strings, lengths, &err);
        if (!checkErr(err, "clCreateProgramWithSource") || !prog)
            result = -1;
        printf("%d ms - clCreateProgramWithSource\r\n", static_cast<int>(MP_GetTimeSince(start)));
    }
    if (result == 0) {
        // -cl-mad-enable lets the compiler fuse multiply and add at some cost in precision.
        const char* options = "-cl-mad-enable";
        if (gpu)
            printf("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\r\n", options);
        err = cl.clBuildProgram(prog, 1, &dev, options, nullptr, nullptr);
        // A program that did not build has no kernels: the device is of no use.
        if (!checkBuildErr(err, "clBuildProgram", dev, prog))
            result = -1;
    }

    // The handles become visible to the executors only after every step succeeded.
    if (result == 0) {
        if (gpu) {
            gpu_context = ctx;
            gpu_queue = q;
            gpu_program = prog;
            gpu_device = dev;
        } else {
            cpu_context = ctx;
            cpu_queue = q;
            cpu_program = prog;
            cpu_device = dev;
        }
    } else {
        // Nothing half set up stays behind, and the executor never chooses this device.
        if (prog)
            checkErr(cl.clReleaseProgram(prog), "clReleaseProgram");
        if (q)
            checkErr(cl.clReleaseCommandQueue(q), "clReleaseCommandQueue");
        if (ctx)
            checkErr(cl.clReleaseContext(ctx), "clReleaseContext");
        MP_UI_SetMaxMemAllocSize(mode, 0.0);
    }
    printf("%d ms - OpenCL Init\r\n", static_cast<int>(MP_GetTimeSince(start)));
    return result;
}

// Both lists are freed and emptied. The check on clReleaseEvent lets this run when no runtime was
// loaded.
void OpenCLManager::releaseEvents()
{
    for (cl_event e : write_events)
        if (e && cl.clReleaseEvent)
            cl.clReleaseEvent(e);
    for (cl_event e : kernel_events)
        if (e && cl.clReleaseEvent)
            cl.clReleaseEvent(e);
    write_events.clear();
    kernel_events.clear();
}

void OpenCLManager::releaseMode(int mode)
{
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    // Any mode other than GPU means the CPU set. The program goes before the queue and the queue
    // before the context.
    cl_program& prog = gpu ? gpu_program : cpu_program;
    cl_command_queue& q = gpu ? gpu_queue : cpu_queue;
    cl_context& ctx = gpu ? gpu_context : cpu_context;
    if (prog)
        checkErr(cl.clReleaseProgram(prog), "clReleaseProgram");
    if (q)
        checkErr(cl.clReleaseCommandQueue(q), "clReleaseCommandQueue");
    if (ctx)
        checkErr(cl.clReleaseContext(ctx), gpu ? "clReleaseContext2" : "clReleaseContext");
    prog = nullptr;
    q = nullptr;
    ctx = nullptr;
    (gpu ? gpu_device : cpu_device) = nullptr;
}

void OpenCLManager::releaseDevice()
{
    // Kernel, buffers and events belong to a context, so they go before either context.
    releaseStripeBuffers();
    releaseChainBuffers();
    releaseEvents();
    releaseMode(MP_CALCMODE_OPENCL_CPU);
    releaseMode(MP_CALCMODE_OPENCL_GPU);
}
