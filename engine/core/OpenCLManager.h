#pragma once
// The execution manager: the one entry through which the program runs an operator by its
// kernel key, on the CPU task pool or on an OpenCL device. One instance per process.

#include "engine/core/MP_Params.h"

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
    // Device runs of the executor. The largest allocation of each mode is an engine setting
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
    // ---------------------------------------------------------------------------------------------

protected:
    OpenCLManager();

private:
    int executeStriped(int mode, int width, int height, unsigned short* src, unsigned short* dst,
                       int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int radius, int stepId,
                       float offset, float range);

    char m_key[256] = {};  // the key handed to the classifiers and the device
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
