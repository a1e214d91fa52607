// The kernel executor: completes the record, chooses the device and runs an operator whole,
// in device stripes, or on the CPU.
#include "engine/core/OpenCLManager.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

OpenCLManager* g_OpenCLManager = nullptr;

namespace {

// Largest image a device takes: 715,827,881 pixels x 6 bytes stays below 2^32.
constexpr double kMaxDevicePixels = 715827881.0;
// Rows of memory margin in the device test.
constexpr int kDeviceMarginRows = 250;
// Cap of the effective radius, so that the stripe arithmetic (2R + 500) stays in int range;
// a radius this large always runs whole anyway.
constexpr int kMaxRadius = 1 << 28;

// max(1, trunc(r x multiplier)) in single precision; NaN and out-of-range products are caught.
int effectiveRadius(int r, float multiplier)
{
    return MP_TruncToInt(static_cast<float>(r) * multiplier, 1, kMaxRadius);
}

void copyKey(char* buffer, const char* key)
{
    if (!key) {
        buffer[0] = '\0';
        return;
    }
    std::size_t n = 0;
    while (n < 255 && key[n] != '\0') {
        buffer[n] = key[n];
        ++n;
    }
    buffer[n] = '\0';
}

// a x b x c without overflow; false when it does not fit.
bool byteCount(int a, int b, int c, std::size_t& bytes)
{
    if (a < 0 || b < 0 || c < 0)
        return false;
    std::size_t ab = 0;
    return !__builtin_mul_overflow(static_cast<std::size_t>(a), static_cast<std::size_t>(b), &ab)
           && !__builtin_mul_overflow(ab, static_cast<std::size_t>(c), &bytes);
}

bool overlaps(const void* a, std::size_t aBytes, const void* b, std::size_t bBytes)
{
    const auto pa = reinterpret_cast<std::uintptr_t>(a);
    const auto pb = reinterpret_cast<std::uintptr_t>(b);
    return pa < pb + bBytes && pb < pa + aBytes;
}

} // namespace

MP_KernelStripe MP_PlanKernelStripe(int top, int height, int radius)
{
    MP_KernelStripe s;
    s.top = top;
    s.start = MP_max(top - radius, 0);
    s.end = static_cast<int>(MP_min(static_cast<long long>(top) + MP_KERNELSTRIPE_HEIGHT + radius, height));
    s.offsetInBlock = top - s.start;
    s.outputRows = MP_min(MP_KERNELSTRIPE_HEIGHT, height - top);
    return s;
}

const char* MP_CalcModeName(int mode)
{
    switch (mode) {
    case MP_CALCMODE_CPU: return "CPU";
    case MP_CALCMODE_OPENCL_CPU: return "OCL_CPU";
    case MP_CALCMODE_OPENCL_GPU: return "OCL_GPU";
    default: return "none";
    }
}

OpenCLManager* OpenCLManager::getInstance()
{
    if (!g_OpenCLManager)
        g_OpenCLManager = new OpenCLManager();
    return g_OpenCLManager;
}

void OpenCLManager::deleteInstance()
{
    delete g_OpenCLManager;
    g_OpenCLManager = nullptr;
}

int OpenCLManager::executeOnCPU(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                                int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int stepId,
                                float offset, float range)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcKernelShape(effectiveRadius(MP_GetShapeRadius(key, params), params->unit_kernel_multiplier), params);
    // The CPU computes the whole image: a stripe offset left by a failed device run would
    // shift every row-dependent lookup.
    params->y_offset = 0;
    return MP_ExecuteKernelOnCPU(key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, stepId,
                                 offset, range);
}

int OpenCLManager::executeKernel(const char* key, int width, int height, unsigned short* src, unsigned short* dst,
                                 int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int stepId,
                                 float offset, float range, bool upload, bool download)
{
    if (MP_UI_GetAbort() != 0) {
        // An aborted chain must not leave its image on the device for a later chain; with
        // download on, the image the chain had reached still comes back to the host, into src
        // (dst stays untouched), as a host run of the chain would have read it.
        MP_EngineBusyScope busy;
        if (busy.entered() && !upload) {
            if (download && src)
                moveChainToHost(src, width, height, srcBytesPerPixel);
            else
                releaseChainBuffers();
        }
        return MP_SUCCESS;
    }
    // Another run (this thread through the progress channel's event processing, or another
    // thread) owns the shared state: refuse rather than corrupt it.
    MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    if (!params)
        return MP_ZEROPOINTER;

    MP_StartTimer();
    copyKey(m_key, key);

    if (!MP_IsKernelActive(m_key, params)) {
        // The last operator of a device chain changes nothing: the chain's image still has to
        // reach the host, or the chain's result would be lost. It goes into src, which the
        // caller keeps as the result of a skipped operator (dst stays untouched).
        if (!upload && download)
            moveChainToHost(src, width, height, srcBytesPerPixel);
        return MP_SUCCESS;
    }

    // Record fields the executor owns.
    params->geometry_needed = MP_CalcGeometryNeeded(params, MP_GetGeometryRow(m_key));
    const int splineRow = MP_GetSplineRow(m_key);
    if (splineRow >= 0 && splineRow < MP_MAX_PARAMETER) {
        const float* p = params->p[splineRow];
        MP_CalcSplineCoefficients(p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7], p[9], p[11], params);
    }
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtect();
    params->width = width;
    params->height = height;
    params->y_offset = 0;

    const int r0 = MP_max(MP_GetShapeRadius(m_key, params), 1);

    // Device choice. Without both buffers or with an empty size nothing may reach a device;
    // the CPU dispatcher reports the fault.
    const bool deviceUsable = src && dst && width > 0 && height > 0;
    const bool cpuOnly = MP_IsCPUOnlyKernel(m_key) != 0;
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    if (deviceUsable && !cpuOnly && static_cast<double>(width) * static_cast<double>(height) <= kMaxDevicePixels) {
        const double need = (static_cast<double>(r0) + kDeviceMarginRows)
                            * static_cast<double>(srcBytesPerPixel + dstBytesPerPixel) * 2.0 * width;
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    const int forced = MP_UI_GetCalcForceMode();
    if (deviceUsable && forced != MP_CALCMODE_NONE && !cpuOnly)
        MP_UI_SetCalcMode(forced);

    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    params->anim_count = MP_UI_GetAnimCount();
    const float loopstep = MP_GetLoopstepFactor(m_key) * MP_UI_GetLoopstepMultiplier() * 17.5f;
    params->gpu_loopstep_mulitplier = loopstep;
    params->cpu_loopstep_mulitplier = loopstep;

    const int R = effectiveRadius(r0, params->unit_kernel_multiplier);
    MP_calcKernelShape(R, params);
    // Stripes overlap by the kernel's reach, which may exceed its profile's radius.
    const int stripeRadius = MP_GetStripeReach(m_key, params, R);

    const int mode = MP_UI_GetCalcMode();
    const bool whole = height < stripeRadius + MP_KERNELSTRIPE_HEIGHT || MP_IsWholeImageKernel(m_key)
                       || 0.9 * MP_UI_GetMaxMemAllocSize(mode)
                              > static_cast<double>(srcBytesPerPixel + dstBytesPerPixel) * width * height;

    // Host runs (stripes and the CPU) read src: in a chain whose image is on the device, bring
    // it back first. The whole-image run takes care of the chain itself.
    if (deviceUsable && !whole && !upload)
        moveChainToHost(src, width, height, srcBytesPerPixel);

    int result = MP_SUCCESS;
    const char* runWord = "komplett";
    if (!deviceUsable) {
        result = executeOnCPU(m_key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, stepId,
                              offset, range);
    } else if (whole) {
        result = executeWholeImage(m_key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params,
                                   stepId, offset, range, upload, download);
        if (result == MP_OPENCLFAILED)
            result = executeOnCPU(m_key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params,
                                  stepId, offset, range);
    } else if (mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU) {
        result = executeStriped(mode, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params,
                                stripeRadius, stepId, offset, range);
        if (result == MP_SUCCESS)
            runWord = "zerlegt";
        else
            result = executeOnCPU(m_key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params,
                                  stepId, offset, range);
    } else {
        result = executeOnCPU(m_key, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, stepId,
                              offset, range);
    }

    if (MP_UI_GetVerbose()) {
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\r\n", MP_GetTimerElapsed(), m_key,
                    MP_CalcModeName(MP_UI_GetCalcMode()), runWord, R, MP_KERNELSTRIPE_HEIGHT, result);
        std::fflush(stdout);
    }
    return result;
}

int OpenCLManager::executeStriped(int mode, int width, int height, unsigned short* src, unsigned short* dst,
                                  int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int radius,
                                  int stepId, float offset, float range)
{
    std::size_t dstBytes = 0, srcBytes = 0, dstRowBytes = 0, srcRowBytes = 0;
    if (!byteCount(width, height, dstBytesPerPixel, dstBytes) || !byteCount(width, height, srcBytesPerPixel, srcBytes)
        || !byteCount(width, 1, dstBytesPerPixel, dstRowBytes) || !byteCount(width, 1, srcBytesPerPixel, srcRowBytes))
        return MP_OUTOFMEMORY;
    // The scratch buffer collects the stripes. A caller that handed the scratch buffer itself in
    // as source or destination would have it overwritten (or freed) under its feet: use the CPU.
    if (MP_GetBufferCapacity() > 0) {
        const unsigned char* current = MP_GetBuffer(0);
        const std::size_t capacity = static_cast<std::size_t>(MP_GetBufferCapacity());
        if (overlaps(current, capacity, src, srcBytes) || overlaps(current, capacity, dst, dstBytes))
            return MP_OUTOFMEMORY;
    }
    unsigned char* scratch = MP_GetBuffer(dstBytes);
    if (!scratch)
        return MP_OUTOFMEMORY;

    const int blockRows = 2 * radius + MP_KERNELSTRIPE_HEIGHT;
    int rc = createStripeBuffers(mode, m_key, width, blockRows, srcBytesPerPixel, dstBytesPerPixel);
    if (rc == MP_SUCCESS) {
        const int packSize = MP_GetPixelPerKernelPack(m_key, params);
        const unsigned char* srcBytesPtr = reinterpret_cast<const unsigned char*>(src);
        for (int top = 0; top < height && rc == MP_SUCCESS && MP_UI_GetAbort() == 0; top += MP_KERNELSTRIPE_HEIGHT) {
            const MP_KernelStripe s = MP_PlanKernelStripe(top, height, radius);
            params->y_offset = s.start;
            rc = executeStripe(reinterpret_cast<const unsigned short*>(srcBytesPtr + srcRowBytes * static_cast<std::size_t>(s.start)),
                               s.end - s.start, s.offsetInBlock, s.outputRows,
                               reinterpret_cast<unsigned short*>(scratch + dstRowBytes * static_cast<std::size_t>(top)),
                               params, packSize);
            MP_ReportProgress(stepId, offset + range * static_cast<float>(top + MP_KERNELSTRIPE_HEIGHT) / static_cast<float>(height));
        }
    }
    releaseStripeBuffers();
    // After an abort the stripes are incomplete: dst keeps what it held.
    if (rc == MP_SUCCESS && MP_UI_GetAbort() == 0)
        std::memcpy(dst, scratch, dstBytes);
    return rc;
}
