#pragma once
// The execution manager: the one entry through which the program runs an operator by its
// kernel key, on the CPU task pool or on an OpenCL device. One instance per process.

#include "engine/core/MP_Params.h"
#include "engine/core/OpenCLRuntime.h"

#include <QLibrary>
#include <QString>
#include <QVarLengthArray>

#include <cstddef>

class OpenCLManager {
public:
    // The manager, created on the first call and kept in g_OpenCLManager.
    static OpenCLManager* getInstance();
    // Destroys the manager at shut-down and clears g_OpenCLManager.
    static void deleteInstance();

    // Runs the operator `key` from src into dst (they may be one buffer; 6 bytes per pixel each).
    // Skips aborted runs and operators that would change nothing (0, dst untouched), completes the
    // record's executor fields, chooses the device, runs whole or in 500-row stripes, and falls
    // back to the CPU dispatcher on any device failure. Returns the engine result code;
    // MP_ENGINEBUSY when another run is in progress (dst untouched).
    int executeKernel(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                      int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int stepId, float offset,
                      float range, bool upload, bool download);

    // The CPU run: current mode CPU, unit multiplier and kernel profile refreshed, then the CPU
    // dispatcher. Also the fallback of the device runs.
    int executeOnCPU(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                     int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int stepId, float offset,
                     float range);

    virtual ~OpenCLManager();

    // ---- Device section (OpenCLManagerDevice.cpp) ----------------------------------------------
    // Device runs of the executor, on the OpenCL objects that init() set up for each mode. The largest allocation of each mode is an engine setting
    // (MP_UI_GetMaxMemAllocSize); a mode whose largest allocation is 0 is never chosen.

    // Whole image on the device of the current mode, honouring the chain flags; falls back to
    // executeOnCPU by itself. MP_OPENCLFAILED means nothing ran, and the executor runs the CPU.
    virtual int executeWholeImage(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                                  int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int stepId,
                                  float offset, float range, bool upload, bool download);

    // A striped run on the device of `mode`: createStripeBuffers makes the source, destination and
    // record blocks of blockRows rows and the kernel object (MP_OUTOFMEMORY when the device is out
    // of memory, MP_OPENCLFAILED for any other failure); executeStripe uploads blockRows rows from
    // srcBlock and the record, runs the kernel over block rows firstRow .. firstRow + rows - 1 in
    // packs of packSize pixels and, unless the abort flag is set, reads those rows back into
    // dstRows (0 or MP_OPENCLFAILED); releaseStripeBuffers frees what createStripeBuffers made.
    virtual int createStripeBuffers(int mode, const char* key, int width, int blockRows, int srcBytesPerPixel,
                                    int dstBytesPerPixel);
    virtual int executeStripe(const unsigned short* srcBlock, int blockRows, int firstRow, int rows,
                              unsigned short* dstRows, MP_Params* params, int packSize);
    virtual void releaseStripeBuffers();

    // Mixed chains: when a run with upload off must work on the host (CPU or stripes), this reads
    // the image the chain keeps on the device (the input buffer) into host and releases the chain
    // buffers, so the next device run uploads again. False when there was nothing on the device.
    virtual bool moveChainToHost(unsigned short* host, int width, int height, int bytesPerPixel);
    // Releases the chain buffers (end of a chain that never downloaded, speed comparison).
    void releaseChainBuffers();
    bool hasChainBuffers() const { return chain_buffers[0] != nullptr || chain_buffers[1] != nullptr; }

    // Launches a prepared kernel over rows firstRow .. firstRow + rows - 1 of the buffer it sees,
    // in launches of at most packSize pixels, each finished before the next. 0 or MP_OPENCLFAILED.
    int enqueueKernelPacks(cl_kernel kernel, int firstRow, int width, int rows, int packSize,
                           cl_command_queue queue, int stepId, float offset, float range);

    // ---- OpenCL set-up (OpenCLManagerSetup.cpp) --------------------------------------------------
    // Loads the runtime and resolves its entry points.
    bool loadLibrary();
    // Records the largest allocation of mode (MP_CALCMODE_OPENCL_CPU or _GPU); 0 or -1.
    int setMaxMemAllocSize(int mode);
    // Creates context, queue and program for the mode's device; 0 or -1.
    int init(int mode);
    QString getOpenCLVersion() const { return device_opencl_version; }
    // Loggers: true when there is nothing to report.
    bool checkErr(int error, const char* name);
    bool checkBuildErr(int error, const char* name, cl_device_id device, cl_program program);
    static bool checkFuncPtr(const void* pointer, const char* name);
    // The runtime's entry points as loaded (tests replace them through OpenCL_SetRuntimeOverride).
    const OpenCLApi& api() const { return cl; }
    // The device objects of a mode (null when it is not set up).
    cl_context context(int mode) const;
    cl_command_queue queue(int mode) const;
    cl_program program(int mode) const;
    cl_device_id device(int mode) const;

    // ---- Kernel speed comparison and kernel.ini (OpenCLManagerKernelSettings.cpp) ---------------
    // True when "kernel.ini" was read and is still current (fewer than 20 starts since it was
    // measured); the flags are then set from it.
    bool loadKernelSettings();
    // Times seven kernels on the CPU and on the device and sets the CPU-only flags.
    void compareKernelSpeeds();
    // Writes "kernel.ini" from the starts counter and the flags.
    void saveKernelSettings();
    // 1 when the CPU wins for this kernel, else 0.
    int timeKernel(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                   int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, bool upload, bool download,
                   double copyTime);
    // Sets the pixel-per-pack unit of the device launches.
    void calcPixelPerKernelPack();
    // Starts since the last comparison (the value kept under "forceCPU_MP_loaded").
    unsigned int kernelStartsCounter() const { return m_kernelStarts; }
    // ---------------------------------------------------------------------------------------------

protected:
    OpenCLManager();

private:
    int executeStriped(int mode, int width, int height, unsigned short* src, unsigned short* dst,
                       int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int radius, int stepId,
                       float offset, float range);

    char m_key[256] = {};  // the key handed to the classifiers and the device

    // ---- Device state (OpenCLManagerSetup.cpp, OpenCLManagerDevice.cpp) --------------------------
    void releaseEvents();
    int chooseWholeImageMode(const char* key, int width, int height, int srcBytesPerPixel, int dstBytesPerPixel);
    bool ensureChainBuffer(int index, cl_context ctx, std::size_t bytes, int* result);
    void releaseDevice();
    void releaseMode(int mode);
    cl_command_queue chainQueue() const;
    bool findDevice(int mode, cl_platform_id* platform, cl_device_id* device);

    int err = 0;
    cl_context cpu_context = nullptr;
    cl_command_queue cpu_queue = nullptr;
    cl_program cpu_program = nullptr;
    cl_context gpu_context = nullptr;
    cl_command_queue gpu_queue = nullptr;
    cl_program gpu_program = nullptr;
    cl_device_id cpu_device = nullptr;  // the device each mode was set up for
    cl_device_id gpu_device = nullptr;
    cl_mem chain_buffers[2] = {nullptr, nullptr};
    std::size_t chain_bytes[2] = {0, 0};
    int chain_mode = MP_CALCMODE_NONE;  // the device that holds the chain buffers
    int chain_in = 0;
    int chain_out = 1;
    QVarLengthArray<cl_event, 256> write_events;
    // Queues a non-blocking upload; its event joins write_events for the kernel to wait on.
    bool enqueueUpload(cl_command_queue q, cl_mem buffer, std::size_t bytes, const void* data);
    QVarLengthArray<cl_event, 256> kernel_events;
    QString device_opencl_version;
    QLibrary library;
    OpenCLApi cl;
    char m_key2[256] = {};  // the whole-image run's own key buffer

    // The striped run's device objects.
    cl_command_queue stripe_queue = nullptr;
    cl_mem stripe_src = nullptr;
    cl_mem stripe_dst = nullptr;
    cl_mem stripe_params = nullptr;
    cl_kernel stripe_kernel = nullptr;
    int stripe_width = 0;
    int stripe_src_bpp = 0;
    int stripe_dst_bpp = 0;

    unsigned int m_kernelStarts = 0;
};

extern OpenCLManager* g_OpenCLManager;

// One stripe of a striped run: output rows top .. top + outputRows - 1, computed from image rows
// start .. end - 1 (with up to `radius` rows of overlap on each side), which sit in the device
// block at rows offsetInBlock .. offsetInBlock + outputRows - 1.
struct MP_KernelStripe {
    int top;
    int start;
    int end;
    int offsetInBlock;
    int outputRows;
};
// The stripe beginning at row top of an image of `height` rows (stripes of MP_KERNELSTRIPE_HEIGHT).
MP_KernelStripe MP_PlanKernelStripe(int top, int height, int radius);
// Log word of a calculation mode: "none", "CPU", "OCL_CPU", "OCL_GPU".
const char* MP_CalcModeName(int mode);
