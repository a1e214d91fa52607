// Device runs: the whole image with chained buffers, the stripes of the executor, and the
// launches in kernel packs that both use.

#include "engine/core/OpenCLManager.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr double kMaxDevicePixels = 715827881.0;
constexpr std::size_t kParamsBytes = sizeof(MP_Params);
constexpr std::size_t kMaxWorkGroupWidth = 256;

// Each factor is widened to size_t before multiplying, so large images do not overflow int: 20000
// × 20000 × 6 is 2,400,000,000 bytes, more than an int holds.
std::size_t imageBytes(int width, int height, int bytesPerPixel)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(bytesPerPixel);
}
} // namespace

// The write does not block (CL_FALSE), so data must stay valid until the queue is finished. The
// event goes into write_events, which every launch in enqueueKernelPacks waits on. releaseEvents
// frees it.
bool OpenCLManager::enqueueUpload(cl_command_queue q, cl_mem buffer, std::size_t bytes, const void* data)
{
    cl_event e = nullptr;
    const cl_int err = cl.clEnqueueWriteBuffer(q, buffer, CL_FALSE, 0, bytes, data, 0, nullptr, &e);
    if (!checkErr(err, "clEnqueueWriteBuffer"))
        return false;
    write_events.append(e);
    return true;
}

// ---- Chain buffers ---------------------------------------------------------------------------

void OpenCLManager::releaseChainBuffers()
{
    // The two buffers are addressed only through chain_in and chain_out. The current image lives
    // in chain_in, and a kernel writes chain_out.
    for (int i = 0; i < 2; ++i) {
        if (chain_buffers[i])
            checkErr(cl.clReleaseMemObject(chain_buffers[i]), "clReleaseMemObject");
        // Clearing both the handle and the size makes the slot look empty to ensureChainBuffer and
        // to the size checks in executeWholeImage.
        chain_buffers[i] = nullptr;
        chain_bytes[i] = 0;
    }
}

// Reads back only when chain_in holds exactly this image's byte count. The read blocks, so host is
// filled on return. The buffers are released in every case, so afterwards the host copy is the
// only one. Returns false when nothing was read.
bool OpenCLManager::moveChainToHost(unsigned short* host, int width, int height, int bytesPerPixel)
{
    cl_mem in = chain_buffers[chain_in];
    const std::size_t bytes = imageBytes(width, height, bytesPerPixel);
    bool moved = false;
    cl_command_queue q = chainQueue();
    if (in && q && host && bytes > 0 && chain_bytes[chain_in] == bytes) {
        err = cl.clEnqueueReadBuffer(q, in, CL_TRUE, 0, bytes, host, 0, nullptr, nullptr);
        moved = checkErr(err, "clEnqueueReadBuffer");
    }
    releaseChainBuffers();
    return moved;
}

// chain_mode names the device that owns the chain buffers. Any other mode yields null, and then
// moveChainToHost reads nothing.
cl_command_queue OpenCLManager::chainQueue() const
{
    return chain_mode == MP_CALCMODE_OPENCL_GPU ? gpu_queue : chain_mode == MP_CALCMODE_OPENCL_CPU ? cpu_queue : nullptr;
}

// Creates chain buffer `index` unless it exists with this size; a buffer of another size belongs
// to another image and is replaced. Sets *result to MP_OUTOFMEMORY or MP_OPENCLFAILED on failure.
bool OpenCLManager::ensureChainBuffer(int index, cl_context ctx, std::size_t bytes, int* result)
{
    // Reusing a buffer of the same size keeps its contents, which is how the device image survives
    // from one chained run to the next.
    if (chain_buffers[index] && chain_bytes[index] == bytes)
        return true;
    if (chain_buffers[index]) {
        checkErr(cl.clReleaseMemObject(chain_buffers[index]), "clReleaseMemObject");
        chain_buffers[index] = nullptr;
        chain_bytes[index] = 0;
    }
    // On failure the slot is already empty, so a later call retries with a fresh allocation
    // instead of keeping the released handle.
    cl_mem m = cl.clCreateBuffer(ctx, CL_MEM_READ_WRITE, bytes, nullptr, &err);
    if (!checkErr(err, "clCreateBuffer") || !m) {
        *result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_OPENCLFAILED;
        if (m)
            cl.clReleaseMemObject(m);
        return false;
    }
    chain_buffers[index] = m;
    chain_bytes[index] = bytes;
    return true;
}

// Starts from CPU and, for an image within kMaxDevicePixels whose kernel is not CPU-only, steps up
// to the OpenCL CPU and then to the GPU when that device's single-allocation limit exceeds source
// plus destination bytes. The GPU is checked last, so it wins when both fit. Example: 4000×3000 at
// 6+6 bytes needs 144,000,000 bytes, and a GPU limit of 268,435,456 picks the GPU. A force mode
// then overrides, except for CPU-only kernels. The choice is also left in the global calc mode.
int OpenCLManager::chooseWholeImageMode(const char* key, int width, int height, int srcBytesPerPixel,
                                        int dstBytesPerPixel)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const bool cpuOnly = MP_IsCPUOnlyKernel(key) != 0;
    if (static_cast<double>(width) * static_cast<double>(height) <= kMaxDevicePixels && !cpuOnly) {
        const double need = static_cast<double>(srcBytesPerPixel + dstBytesPerPixel) * static_cast<double>(width) *
                            static_cast<double>(height);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    if (MP_UI_GetCalcForceMode() != MP_CALCMODE_NONE && !cpuOnly)
        MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());
    return MP_UI_GetCalcMode();
}

// ---- Whole image -----------------------------------------------------------------------------

int OpenCLManager::executeWholeImage(const char* key, int width, int height, unsigned short* src,
                                     unsigned short* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                                     MP_Params* params, int stepId, float offset, float range, bool upload,
                                     bool download)
{
    // m_key2 is always zero-terminated, and a null key becomes the empty string.
    std::strncpy(m_key2, key ? key : "", sizeof(m_key2) - 1);
    m_key2[sizeof(m_key2) - 1] = 0;
    const int mode = chooseWholeImageMode(m_key2, width, height, srcBytesPerPixel, dstBytesPerPixel);
    // Written before the parameter block is uploaded, so the kernel sees the current multiplier.
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();

    const std::size_t inBytes = imageBytes(width, height, srcBytesPerPixel);
    const std::size_t outBytes = imageBytes(width, height, dstBytesPerPixel);
    cl_context ctx = context(mode);
    cl_command_queue q = queue(mode);
    cl_program prog = program(mode);
    // A chain kept on another device cannot be used by this one.
    if (hasChainBuffers() && chain_mode != mode) {
        // chain_mode still names the old device here, so chainQueue picks the queue that owns the
        // buffers. With upload false the caller expects the chained image as input, so it is read
        // into src first.
        if (!upload)
            moveChainToHost(src, width, height, srcBytesPerPixel);
        releaseChainBuffers();
    }

    // Any case the device path cannot serve goes to the CPU: a non-OpenCL mode, a device whose
    // set-up failed, an empty image or a missing buffer.
    if ((mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU) || !ctx || !q || !prog || width <= 0 ||
        height <= 0 || !src || !dst) {
        // The host must hold the current image before the CPU reads src.
        if (!upload)
            moveChainToHost(src, width, height, srcBytesPerPixel);
        return executeOnCPU(m_key2, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, stepId,
                            offset, range);
    }

    int result = MP_SUCCESS;
    // Without the chain's input on the device (first run, another size, an earlier fallback),
    // the host copy in src is the current image.
    const bool haveInput = chain_buffers[chain_in] && chain_bytes[chain_in] == inBytes && chain_mode == mode;
    // Example: the first run of a chain with upload false finds no input, so it uploads src
    // anyway. The second run finds the swapped buffer of the right size and uploads nothing.
    const bool doUpload = upload || !haveInput;
    // Stale buffers are dropped so that both are created fresh for this image.
    if (!upload && !haveInput)
        releaseChainBuffers();
    // Set before any buffer is created, so a failure below reads back through this device's queue.
    chain_mode = mode;
    cl_mem paramBlock = nullptr;
    cl_kernel kernel = nullptr;

    // chain_out is only created once chain_in exists. The two can differ in size when the bytes
    // per pixel differ, and after the swap each is checked again by size.
    if (ensureChainBuffer(chain_in, ctx, inBytes, &result))
        ensureChainBuffer(chain_out, ctx, outBytes, &result);
    if (result == MP_SUCCESS) {
        // The parameter block lives only for this run and is released after clFinish.
        paramBlock = cl.clCreateBuffer(ctx, CL_MEM_READ_ONLY, kParamsBytes, nullptr, &err);
        if (!checkErr(err, "clCreateBuffer") || !paramBlock)
            result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_OPENCLFAILED;
    }

    if (result == MP_SUCCESS) {
        // Empties the event lists so that launches wait only on this run's uploads.
        releaseEvents();
        if (doUpload && !enqueueUpload(q, chain_buffers[chain_in], inBytes, src))
            result = MP_OPENCLFAILED;
        if (result == MP_SUCCESS && !enqueueUpload(q, paramBlock, kParamsBytes, params))
            result = MP_OPENCLFAILED;
    }

    if (result == MP_SUCCESS) {
        // The kernel name is the key. Arguments 0 to 4 are width, height, input, output and
        // parameters, the layout every kernel of the program must take.
        kernel = cl.clCreateKernel(prog, m_key2, &err);
        if (!checkErr(err, "clCreateKernel") || !kernel) {
            kernel = nullptr;
            result = MP_OPENCLFAILED;
        }
    }
    if (result == MP_SUCCESS) {
        const cl_uint w = static_cast<cl_uint>(width), h = static_cast<cl_uint>(height);
        // checkErr runs before "&& ok" in each line, so every failing argument is logged, not only
        // the first.
        bool ok = checkErr(cl.clSetKernelArg(kernel, 0, sizeof(cl_uint), &w), "clSetKernelArg");
        ok = checkErr(cl.clSetKernelArg(kernel, 1, sizeof(cl_uint), &h), "clSetKernelArg") && ok;
        ok = checkErr(cl.clSetKernelArg(kernel, 2, sizeof(cl_mem), &chain_buffers[chain_in]), "clSetKernelArg") && ok;
        ok = checkErr(cl.clSetKernelArg(kernel, 3, sizeof(cl_mem), &chain_buffers[chain_out]), "clSetKernelArg") && ok;
        ok = checkErr(cl.clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramBlock), "clSetKernelArg") && ok;
        if (!ok)
            result = MP_OPENCLFAILED;
    }
    if (result == MP_SUCCESS) {
        // Rows start at 0 and span the whole height. stepId, offset and range steer progress
        // reporting.
        if (enqueueKernelPacks(kernel, 0, width, height, MP_GetPixelPerKernelPack(m_key2, params), q, stepId, offset,
                               range) != 0)
            result = MP_OPENCLFAILED;
    }
    // The read waits on every launch event. It is skipped after an abort, so dst keeps its old
    // contents.
    if (result == MP_SUCCESS && download && MP_UI_GetAbort() != 1) {
        cl_event e = nullptr;
        err = cl.clEnqueueReadBuffer(q, chain_buffers[chain_out], CL_FALSE, 0, outBytes, dst,
                                     static_cast<cl_uint>(kernel_events.size()),
                                     kernel_events.isEmpty() ? nullptr : kernel_events.constData(), &e);
        if (!checkErr(err, "clEnqueueReadBuffer"))
            result = MP_OPENCLFAILED;
        else
            kernel_events.append(e);
    }
    // clFinish blocks until the non-blocking uploads, launches and read are done. Only then may
    // src, dst, the kernel, the events and the parameter block be let go.
    if (!checkErr(cl.clFlush(q), "clFlush"))
        result = MP_OPENCLFAILED;
    if (!checkErr(cl.clFinish(q), "clFinish"))
        result = MP_OPENCLFAILED;
    if (kernel)
        checkErr(cl.clReleaseKernel(kernel), "clReleaseKernel");
    releaseEvents();
    if (paramBlock)
        checkErr(cl.clReleaseMemObject(paramBlock), "clReleaseMemObject");

    if (result != MP_SUCCESS) {
        // The CPU recomputes from src: bring the chain's current image back first when only the
        // device holds it, and leave nothing on the device that a later run could take as current.
        if (!doUpload)
            moveChainToHost(src, width, height, srcBytesPerPixel);
        releaseChainBuffers();
        return executeOnCPU(m_key2, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, stepId,
                            offset, range);
    }
    // An aborted run computed nothing: what the chain buffers hold is no image of this chain.
    if (download || MP_UI_GetAbort() == 1) {
        // A download ends the chain: dst now holds the result, so nothing on the device is kept as
        // current.
        releaseChainBuffers();
    } else {
        // The output becomes the next run's input. Example: with chain_in 0 and chain_out 1, the
        // next run with upload false reads buffer 1 and writes buffer 0.
        const int t = chain_in;
        chain_in = chain_out;
        chain_out = t;
    }
    return MP_SUCCESS;
}

// ---- Kernel packs ----------------------------------------------------------------------------

int OpenCLManager::enqueueKernelPacks(cl_kernel kernel, int firstRow, int width, int rows, int packSize,
                                      cl_command_queue q, int stepId, float offset, float range)
{
    // An abort before any launch counts as success with nothing computed. Callers check the abort
    // flag before reading results.
    if (MP_UI_GetAbort() == 1)
        return 0;
    if (!kernel || !q || width <= 0 || rows <= 0)
        return rows == 0 && width > 0 ? 0 : MP_OPENCLFAILED;
    double lastReport = MP_GetTime();

    // The device comes from the queue. The global calc mode is used only for a queue that is
    // neither stored one.
    const cl_device_id dev = q == gpu_queue ? gpu_device : q == cpu_queue ? cpu_device : device(MP_UI_GetCalcMode());
    if (!dev)
        return MP_OPENCLFAILED;
    cl_uint dims = 0;
    std::size_t sizes[8] = {};
    std::size_t groupSize = 0, kernelGroupSize = 0;
    err = cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims, nullptr);
    // sizes has eight slots, so a device reporting more dimensions is refused rather than read
    // past the array.
    if (!checkErr(err, "max_work_item_dimensions") || dims < 2 || dims > 8)
        return MP_OPENCLFAILED;
    err = cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(std::size_t) * dims, sizes, nullptr);
    if (!checkErr(err, "max_work_item_sizes"))
        return MP_OPENCLFAILED;
    err = cl.clGetDeviceInfo(dev, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize), &groupSize, nullptr);
    if (!checkErr(err, "max_work_group_size"))
        return MP_OPENCLFAILED;
    // The kernel itself may allow less than the device (registers, local memory).
    err = cl.clGetKernelWorkGroupInfo(kernel, dev, CL_KERNEL_WORK_GROUP_SIZE, sizeof(kernelGroupSize),
                                      &kernelGroupSize, nullptr);
    if (!checkErr(err, "clGetKernelWorkGroupInfo"))
        return MP_OPENCLFAILED;

    // L is the smallest of the device's first-dimension limit, its work-group limit, the kernel's
    // limit, kMaxWorkGroupWidth and the width. Example: width 1000, device limits 1024, kernel
    // limit 512 gives L = 256.
    std::size_t L = sizes[0];
    if (groupSize < L)
        L = groupSize;
    if (kernelGroupSize < L)
        L = kernelGroupSize;
    if (kMaxWorkGroupWidth < L)
        L = kMaxWorkGroupWidth;
    if (static_cast<std::size_t>(width) < L)
        L = static_cast<std::size_t>(width);
    if (L == 0)
        return MP_OPENCLFAILED;
    // X is the widest multiple of L within the width, because the global size of a launch must
    // divide by its local size. Example: width 1000 and L 256 give X = 768, leaving 232 columns
    // for a second band.
    const std::size_t X = (static_cast<std::size_t>(width) / L) * L;
    const double total = static_cast<double>(width) * static_cast<double>(rows);
    double launched = 0.0;
    int result = 0;

    // Launches the band of columns x0 .. x0 + cols - 1 with work-groups of `local` columns.
    auto launchBand = [&](std::size_t x0, std::size_t cols, std::size_t local) {
        // Rows per launch is packSize divided by the band width. Example: 8192 / 768 gives 10
        // rows, so 3000 rows take 300 launches. The 232-column band gets 35 rows each.
        const std::size_t perLaunch = packSize > 0 ? static_cast<std::size_t>(packSize) / cols : 0;
        std::size_t K = perLaunch < static_cast<std::size_t>(rows) ? perLaunch : static_cast<std::size_t>(rows);
        // A pack smaller than one row of the band would never advance.
        if (K == 0) {
            // Goes through checkErr with a fixed code so that the failure shows in the log like a
            // refused launch.
            checkErr(CL_INVALID_WORK_GROUP_SIZE, "clEnqueueNDRangeKernel");
            result = MP_OPENCLFAILED;
            return;
        }
        std::size_t done = 0;
        while (done < static_cast<std::size_t>(rows) && result == 0 && MP_UI_GetAbort() != 1) {
            const std::size_t n = rows - done < K ? rows - done : K;
            // The row offset adds firstRow, so a stripe computes only its own rows of the block.
            const std::size_t goff[2] = {x0, static_cast<std::size_t>(firstRow) + done};
            const std::size_t gsize[2] = {cols, n};
            const std::size_t lsize[2] = {local, 1};
            cl_event e = nullptr;
            // Launches wait on the uploads, not on each other. Order comes from the clFinish after
            // every pack, which also matters on an out-of-order queue.
            err = cl.clEnqueueNDRangeKernel(q, kernel, 2, goff, gsize, lsize, static_cast<cl_uint>(write_events.size()),
                                            write_events.isEmpty() ? nullptr : write_events.constData(), &e);
            if (!checkErr(err, "clEnqueueNDRangeKernel")) {
                result = MP_OPENCLFAILED;
                break;
            }
            kernel_events.append(e);
            done += n;
            launched += static_cast<double>(cols) * static_cast<double>(n);
            // Progress runs from offset to offset + range. Example: offset 0.2, range 0.5 and half
            // the pixels launched give 0.45.
            const float f = offset + range * static_cast<float>(launched / total);
            // Reports to the progress thread at most once per 100 units of MP_GetTimeSince, and
            // never for a negative stepId, as stripes pass.
            if (stepId >= 0 && MP_GetTimeSince(lastReport) >= 100.0) {
                HDRProgressThread::reportProgress(stepId, f);
                lastReport = MP_GetTime();
            }
            MP_UpdateProgress(f);
            // Waiting after each pack means the abort check in the loop sees finished work before
            // the next launch.
            if (!checkErr(cl.clFinish(q), "clFinish"))
                result = MP_OPENCLFAILED;
        }
    };

    if (X > 0)
        launchBand(0, X, L);
    if (X < static_cast<std::size_t>(width) && result == 0 && MP_UI_GetAbort() != 1) {
        const std::size_t M = static_cast<std::size_t>(width) - X;
        // The leftover band is one work-group as wide as itself. M is below L, so it is within
        // every limit that formed L.
        launchBand(X, M, M);
    }
    return result;
}

// ---- Stripes ---------------------------------------------------------------------------------

int OpenCLManager::createStripeBuffers(int mode, const char* key, int width, int blockRows, int srcBytesPerPixel,
                                       int dstBytesPerPixel)
{
    // Any earlier stripe set is released first, so each call replaces the kernel, buffers and
    // queue.
    releaseStripeBuffers();
    cl_context ctx = context(mode);
    cl_program prog = program(mode);
    stripe_queue = queue(mode);
    if (!ctx || !prog || !stripe_queue || width <= 0 || blockRows <= 0)
        return MP_OPENCLFAILED;
    int result = MP_SUCCESS;
    // After the first failure, further calls allocate nothing and return null, so result keeps the
    // first error code.
    auto create = [&](cl_mem_flags flags, std::size_t bytes) -> cl_mem {
        if (result != MP_SUCCESS)
            return nullptr;
        cl_mem m = cl.clCreateBuffer(ctx, flags, bytes, nullptr, &err);
        if (!checkErr(err, "clCreateBuffer") || !m) {
            result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_OPENCLFAILED;
            return nullptr;
        }
        return m;
    };
    // Sized for the whole block. executeStripe computes its upload from its own blockRows, which
    // must not exceed the value given here.
    stripe_src = create(CL_MEM_READ_ONLY, imageBytes(width, blockRows, srcBytesPerPixel));
    stripe_dst = create(CL_MEM_WRITE_ONLY, imageBytes(width, blockRows, dstBytesPerPixel));
    stripe_params = create(CL_MEM_READ_ONLY, kParamsBytes);
    if (result == MP_SUCCESS) {
        stripe_kernel = cl.clCreateKernel(prog, key, &err);
        if (!checkErr(err, "clCreateKernel") || !stripe_kernel) {
            stripe_kernel = nullptr;
            result = MP_OPENCLFAILED;
        }
    }
    // Kept for executeStripe, which takes no width or pixel sizes of its own.
    stripe_width = width;
    stripe_src_bpp = srcBytesPerPixel;
    stripe_dst_bpp = dstBytesPerPixel;
    if (result != MP_SUCCESS)
        releaseStripeBuffers();
    return result;
}

int OpenCLManager::executeStripe(const unsigned short* srcBlock, int blockRows, int firstRow, int rows,
                                 unsigned short* dstRows, MP_Params* params, int packSize)
{
    // Requires firstRow + rows ≤ blockRows. rows 0 passes: nothing is launched or read, and only
    // the uploads run.
    if (!stripe_kernel || !srcBlock || !dstRows || blockRows <= 0 || firstRow < 0 || rows < 0 ||
        firstRow + rows > blockRows)
        return MP_OPENCLFAILED;
    cl_command_queue q = stripe_queue;
    int result = MP_SUCCESS;
    releaseEvents();
    // The whole block is uploaded on every call, although only rows firstRow onward, rows of them,
    // are computed and read back.
    if (!enqueueUpload(q, stripe_src, imageBytes(stripe_width, blockRows, stripe_src_bpp), srcBlock))
        result = MP_OPENCLFAILED;
    if (result == MP_SUCCESS && !enqueueUpload(q, stripe_params, kParamsBytes, params))
        result = MP_OPENCLFAILED;
    if (result == MP_SUCCESS) {
        // The kernel is told the block's height, so for it the block is the whole image.
        const cl_uint w = static_cast<cl_uint>(stripe_width), h = static_cast<cl_uint>(blockRows);
        checkErr(cl.clSetKernelArg(stripe_kernel, 0, sizeof(cl_uint), &w), "clSetKernelArg");
        checkErr(cl.clSetKernelArg(stripe_kernel, 1, sizeof(cl_uint), &h), "clSetKernelArg");
        checkErr(cl.clSetKernelArg(stripe_kernel, 2, sizeof(cl_mem), &stripe_src), "clSetKernelArg");
        checkErr(cl.clSetKernelArg(stripe_kernel, 3, sizeof(cl_mem), &stripe_dst), "clSetKernelArg");
        checkErr(cl.clSetKernelArg(stripe_kernel, 4, sizeof(cl_mem), &stripe_params), "clSetKernelArg");
        if (enqueueKernelPacks(stripe_kernel, firstRow, stripe_width, rows, packSize, q, -1, 0.0f, 0.0f) != 0)
            result = MP_OPENCLFAILED;
    }
    if (result == MP_SUCCESS && MP_UI_GetAbort() != 1 && rows > 0) {
        cl_event e = nullptr;
        const std::size_t rowBytes = imageBytes(stripe_width, 1, stripe_dst_bpp);
        // Reads only the computed rows. Example: width 1000 at 6 bytes gives 6000 bytes a row, and
        // firstRow 16 with rows 32 reads 192,000 bytes from offset 96,000. dstRows must hold rows
        // × rowBytes.
        err = cl.clEnqueueReadBuffer(q, stripe_dst, CL_FALSE, rowBytes * static_cast<std::size_t>(firstRow),
                                     rowBytes * static_cast<std::size_t>(rows), dstRows,
                                     static_cast<cl_uint>(kernel_events.size()),
                                     kernel_events.isEmpty() ? nullptr : kernel_events.constData(), &e);
        if (!checkErr(err, "clEnqueueReadBuffer"))
            result = MP_OPENCLFAILED;
        else
            kernel_events.append(e);
    }
    if (!checkErr(cl.clFlush(q), "clFlush"))
        result = MP_OPENCLFAILED;
    if (!checkErr(cl.clFinish(q), "clFinish"))
        result = MP_OPENCLFAILED;
    releaseEvents();
    return result;
}

// Every handle is cleared after release, so a second call releases nothing.
void OpenCLManager::releaseStripeBuffers()
{
    if (stripe_kernel)
        checkErr(cl.clReleaseKernel(stripe_kernel), "clReleaseKernel");
    for (cl_mem* m : {&stripe_src, &stripe_dst, &stripe_params}) {
        if (*m)
            checkErr(cl.clReleaseMemObject(*m), "clReleaseMemObject");
        *m = nullptr;
    }
    stripe_kernel = nullptr;
    stripe_queue = nullptr;
}
