// Probes the OpenCL runtime in a process of its own, so that a driver that hangs or crashes
// while it is asked cannot take the program with it. Answers by exit code:
// 0 a platform with a device the program would use answered, 1 no runtime, 2 an entry point is
// missing, 3 no platform, 4 no such device.
// The program uses a GPU device, and a CPU device only with TAVREL_OPENCL_CPU=1: a runtime with
// CPU devices alone would only make it load and ask the runtime again in its own process, for nothing.

#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>

#include <QCoreApplication>
#include <QLibrary>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLibrary library;
    library.setFileNameAndVersion(QStringLiteral("OpenCL"), 1);
    if (!library.load())
        return 1;
    auto getPlatforms = reinterpret_cast<decltype(&::clGetPlatformIDs)>(library.resolve("clGetPlatformIDs"));
    auto getDevices = reinterpret_cast<decltype(&::clGetDeviceIDs)>(library.resolve("clGetDeviceIDs"));
    if (!getPlatforms || !getDevices)
        return 2;
    cl_platform_id platforms[8] = {};
    cl_uint count = 0;
    if (getPlatforms(8, platforms, &count) != CL_SUCCESS || count == 0)
        return 3;
    if (count > 8)
        count = 8;
    const cl_device_type wanted =
        qEnvironmentVariableIntValue("TAVREL_OPENCL_CPU") == 1 ? CL_DEVICE_TYPE_ALL : CL_DEVICE_TYPE_GPU;
    for (cl_uint i = 0; i < count; ++i) {
        cl_uint devices = 0;
        if (getDevices(platforms[i], wanted, 0, nullptr, &devices) == CL_SUCCESS && devices > 0)
            return 0;
    }
    return 4;
}
