/*
 * Loads the OpenCL runtime into a table of entry points and logs each step to standard output. An
 * installed test table replaces the library entirely. Otherwise each name in
 * MP_OPENCL_ENTRY_POINTS is resolved from the loaded library in list order. The check helpers
 * return true only when nothing failed, so callers can use them directly in conditions.
 */
#include "engine/core/OpenCLRuntime.h"

#include <QLibrary>

#include <cstdio>
#include <vector>

namespace {
const OpenCLApi* g_override = nullptr;
}

void OpenCL_SetRuntimeOverride(const OpenCLApi* api)
{
    g_override = api;
}

const OpenCLApi* OpenCL_GetRuntimeOverride()
{
    return g_override;
}

bool OpenCL_LoadRuntime(QLibrary& lib, OpenCLApi* api)
{
    *api = OpenCLApi{};
    if (g_override) {
        *api = *g_override;
        // The same message as a real load, so logs read alike under tests.
        printf("libOpenCL.so.1 loaded\r\n");
        return true;
    }
    lib.setFileNameAndVersion(QStringLiteral("OpenCL"), 1);
    if (!lib.load()) {
        printf("libOpenCL.so.1 could not be loaded\r\n");
        return false;
    }
    printf("libOpenCL.so.1 loaded\r\n");
// Each expansion returns false at the first unresolved name. Entries before it stay filled; the
// rest stay null from the reset.
#define MP_OPENCL_RESOLVE(name)                                                                              \
    api->name = reinterpret_cast<decltype(api->name)>(lib.resolve(#name));                                   \
    if (!OpenCL_CheckFuncPtr(reinterpret_cast<const void*>(api->name), #name))                               \
        return false;
    MP_OPENCL_ENTRY_POINTS(MP_OPENCL_RESOLVE)
#undef MP_OPENCL_RESOLVE
    return true;
}

bool OpenCL_CheckErr(int err, const char* name)
{
    if (err == CL_SUCCESS)
        return true;
    printf("ERROR checkErr: %s (%d)\r\n", name, err);
    fflush(stdout);
    return false;
}

bool OpenCL_CheckBuildErr(const OpenCLApi& api, int err, const char* name, cl_device_id device,
                          cl_program program)
{
    if (err == CL_SUCCESS)
        return true;
    printf("ERROR checkBuildErr: %s (%d)\r\n", name, err);
    size_t size = 0;
    // The pointer is checked because the table may be partly filled. The first call, with size 0,
    // asks only for the log length.
    if (api.clGetProgramBuildInfo &&
        api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        // One extra zero byte, so the buffer always prints as a terminated string. If the second
        // call fails, text[0] = 0 prints an empty line.
        std::vector<char> text(size + 1, 0);
        if (api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, text.data(), nullptr) !=
            CL_SUCCESS)
            text[0] = 0;
        printf("%s\r\n", text.data());
    }
    fflush(stdout);
    return false;
}

bool OpenCL_CheckFuncPtr(const void* pointer, const char* name)
{
    printf("%scheckFuncPtr: %s %p\r\n", pointer ? "SUCCESS " : "ERROR ", name, pointer);
    return pointer != nullptr;
}

void OpenCL_LogRule()
{
    printf("_____________________________________________________________\r\n");
}
