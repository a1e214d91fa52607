#pragma once
// The OpenCL runtime, loaded by name at run time so that the program starts and works on the
// CPU where no runtime is installed. All calls go through one table of entry points; tests put
// a table of their own in its place to make the runtime fail in chosen ways.

#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

class QLibrary;

// Entry points in the order they are resolved.
#define MP_OPENCL_ENTRY_POINTS(X)                                                                            \
    X(clGetPlatformIDs)                                                                                      \
    X(clGetPlatformInfo)                                                                                     \
    X(clGetDeviceIDs)                                                                                        \
    X(clGetDeviceInfo)                                                                                       \
    X(clCreateContext)                                                                                       \
    X(clReleaseContext)                                                                                      \
    X(clCreateProgramWithSource)                                                                             \
    X(clBuildProgram)                                                                                        \
    X(clGetProgramBuildInfo)                                                                                 \
    X(clReleaseProgram)                                                                                      \
    X(clCreateCommandQueue)                                                                                  \
    X(clReleaseCommandQueue)                                                                                 \
    X(clEnqueueWriteBuffer)                                                                                  \
    X(clEnqueueReadBuffer)                                                                                   \
    X(clCreateBuffer)                                                                                        \
    X(clReleaseMemObject)                                                                                    \
    X(clCreateKernel)                                                                                        \
    X(clSetKernelArg)                                                                                        \
    X(clEnqueueNDRangeKernel)                                                                                \
    X(clReleaseKernel)                                                                                       \
    X(clFlush)                                                                                               \
    X(clFinish)                                                                                              \
    X(clReleaseEvent)                                                                                        \
    X(clGetKernelWorkGroupInfo)

struct OpenCLApi {
#define MP_OPENCL_API_FIELD(name) decltype(&::name) name = nullptr;
    MP_OPENCL_ENTRY_POINTS(MP_OPENCL_API_FIELD)
#undef MP_OPENCL_API_FIELD
};

// Loads "OpenCL" (libOpenCL.so.1) into lib and resolves the entry points in order; stops at the
// first missing one. Logs each step. With a test table installed, copies that table instead.
bool OpenCL_LoadRuntime(QLibrary& lib, OpenCLApi* api);

// Tests: a table that OpenCL_LoadRuntime hands out instead of the real runtime (nullptr: none).
// The table must outlive its use.
void OpenCL_SetRuntimeOverride(const OpenCLApi* api);
const OpenCLApi* OpenCL_GetRuntimeOverride();

// Loggers: one line on standard output each. True when there is nothing to report.
bool OpenCL_CheckErr(int err, const char* name);
// On a build error also prints the program's build log for the device.
bool OpenCL_CheckBuildErr(const OpenCLApi& api, int err, const char* name, cl_device_id device,
                          cl_program program);
// Reports whether an entry point was resolved; true when it was.
bool OpenCL_CheckFuncPtr(const void* pointer, const char* name);

// The line of 61 underscores the OpenCL set-up logs between its sections.
void OpenCL_LogRule();
