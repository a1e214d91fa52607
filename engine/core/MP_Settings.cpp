/*
 * Holds the engine's global settings in one file-static SettingsState, read and written through
 * small getters and setters, some of which clamp or map their input. Flags that one thread writes
 * while another polls them (escape, calculating, abort, video processing, progress-window option)
 * are relaxed atomics; every other field is a plain member. MP_SettingsSetWorkersAndScreen,
 * MP_SettingsApplyStartValues and MP_SettingsApplyLateStartValues each overwrite a chosen set of
 * fields. MP_SettingsResetToProgramStart rebuilds the whole record from its member defaults. The
 * file also provides a linear congruential random source with a main seed and 64 slot seeds,
 * millisecond timers on the platform clock, and the per-user folder path.
 */
#include "engine/core/MP_Settings.h"

#include "platform/Platform.h"

#include <QtCore/QDir>
#include <QtCore/QString>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

// Values a worker or a second thread reads while another thread writes them are atomic;
// relaxed order is enough, the readers only poll.
struct SettingsState {
    int calcMode = 0;
    int calcForceMode = 0;
    // Byte limits indexed 0..3. MP_UI_SetCalcMode reads entry 2 to allow MP_CALCMODE_OPENCL_CPU
    // and entry 3 to allow MP_CALCMODE_OPENCL_GPU; each counts only when it is above zero.
    double maxMemAlloc[4] = {0.0, 0.0, 0.0, 0.0};
    // Stays 64 until MP_SettingsSetWorkersAndScreen stores a count clamped to 1..64.
    int threadCount = 64;
    int maxPixelPerKernelPack = 8192;

    int loopstep = 1;
    float kernelExponent = 1.0f;
    float loopstepMultiplier = 0.5f;
    float unitKernelMultiplier = 0.5f;
    float latitudeExponent = 1.7f;
    float tmEdgeProtect = 0.0f;
    float tmEdgeProtectExp = 1.0f;
    int tm3d = 0;
    int preFilterFlags = 0;
    int tmIterCount = 4;
    // Only the first two entries start non-zero; MP_GetTMIterSettings hands out all twelve.
    float tmIter[12] = {3.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    float gamma = 1.0f;
    int compressionLevel = 1;
    int alignMTBSize = 4;
    int deGhostMTBVariant = 1;
    int deGhostLocalMethod = 0;
    int reExposeFlag = 0;
    float animCount = 0.0f;
    int exposureLabelMode = 0;
    float exposureLabelIndex = 0.0f;

    // These member defaults add up to 1; MP_SettingsApplyStartValues replaces them with near-equal
    // thirds.
    float lumR = 0.2125f, lumG = 0.7154f, lumB = 0.0721f;

    float previewMegapixels = 1.0f;
    float previewScalingFactor = 1.0f;
    int loadDownscaleFactor = 1;
    int panoramaMode = 0;
    int panoramaImage = 0;
    int smoothPreview = 1;
    int showLimits = 0;
    int heatmapMode = 0;
    int realtimePreview = 0;
    int previewGeneration = 0;
    float previewGenerationProgress = 0.0f;
    float previewGenerationTime = 0.0f;
    int exposureEditMode = 0;
    int pickerHandleSize = 4;
    int rawDevelopmentMode = 1;
    int filmTypePost = 1;
    int multipleTMMode = 0;
    int stencilActive = 1;
    int stencilWindowOpen = 0;
    int screenWidth = 0;
    int screenHeight = 0;

    std::atomic<int> videoProcessing{0};
    int videoFrameIndex = 0;
    float videoFrameRate = 30.0f;
    int videoResolutionModulo = 2;
    int progressDelay = 250;

    int verbose = 1;
    int unsavedChanges = 1;
    int compressData = 1;
    int multithreading = 1;
    int commandLineLoad = 0;
    int inputCapture = 0;
    std::atomic<int> escapePressed{0};
    std::atomic<int> calculating{0};
    std::atomic<int> abort{0};
    int batchMode = 0;
    int postProcessingBypass = 0;
    int saveUndo = 1;

    int hdrCalculated = 1;
    int hdrCopyFlag = 0;
    int floatInputFlag = 0;
    float sliderValue = 1.0f;
    int mainWindowFlag = 0;
    int mainWindowFlag2 = 0;
    int chainLogging = 0;
    int radiusDisplay = 0;
    float realtimePreviewTime = 0.0f;
    // Kept in 0..3 by its setter; MP_ReportProgress skips the progress thread when it is 0.
    std::atomic<int> progressWindowOption{3};

    int backgroundColor = 0x2E2E2E;
    int frameColor = 0x8F8F8F;
    int foregroundColor = 0xFFFFFF;
    int baseColor = 0x5E5E5E;
    int baseColorDark = 0x2E2E2E;
    int gridColor = 0x9F9F9F;
    int gridColorDark = 0x3F3F3F;
    float shadeFactor = 0.0f;

    // Main seed of MP_Random; the 64 slot seeds of MP_RandomAt start at 0 and advance on their
    // own.
    int randomSeed = 0x7F3DCB49;
    int randomSeedAt[64] = {};

    double timerStart = 0.0;
};

SettingsState g;

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

inline unsigned nextSeed(unsigned seed) { return seed * 214013u + 2531011u; }

} // namespace

void MP_UI_SetCalcMode(int mode)
{
    // An OpenCL mode is taken only when its limit is positive; otherwise GPU falls back to OpenCL
    // CPU and then to CPU. Any other mode value leaves the current mode unchanged.
    switch (mode) {
    case MP_CALCMODE_CPU:
        g.calcMode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_CPU:
        g.calcMode = g.maxMemAlloc[2] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        if (g.maxMemAlloc[3] > 0.0)
            g.calcMode = MP_CALCMODE_OPENCL_GPU;
        else if (g.maxMemAlloc[2] > 0.0)
            g.calcMode = MP_CALCMODE_OPENCL_CPU;
        else
            g.calcMode = MP_CALCMODE_CPU;
        break;
    default:
        break;
    }
}
int MP_UI_GetCalcMode() { return g.calcMode; }
void MP_UI_SetCalcForceMode(int mode) { g.calcForceMode = mode; }
int MP_UI_GetCalcForceMode() { return g.calcForceMode; }
// An index outside 0..3 is ignored, and the getter then returns 0.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (mode >= 0 && mode < 4)
        g.maxMemAlloc[mode] = bytes;
}
double MP_UI_GetMaxMemAllocSize(int mode) { return (mode >= 0 && mode < 4) ? g.maxMemAlloc[mode] : 0.0; }
// Bytes divided by 12 and by 10^6; for example, 1.2e9 bytes gives 100.
double MP_UI_GetMaxPictureSize(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }
int MP_UI_GetThreadCount() { return g.threadCount; }
void MP_UI_SetMaxPixelPerKernelPack(int n) { g.maxPixelPerKernelPack = n; }
int MP_UI_GetMaxPixelPerKernelPack() { return g.maxPixelPerKernelPack; }

int MP_UI_GetLoopstep() { return g.loopstep; }
void MP_UI_SetKernelExponent(float x) { g.kernelExponent = x; }
float MP_UI_GetKernelExponent() { return g.kernelExponent; }
void MP_UI_SetLoopstepMultiplier(float x) { g.loopstepMultiplier = x; }
float MP_UI_GetLoopstepMultiplier() { return g.loopstepMultiplier; }
void MP_UI_SetUnitKernelMultiplier(float x) { g.unitKernelMultiplier = x; }
float MP_UI_GetUnitKernelMultiplier() { return g.unitKernelMultiplier; }
float MP_UI_GetLatitudeExponent() { return g.latitudeExponent; }
void MP_UI_SetTMEdgeProtect(float v)
{
    g.tmEdgeProtect = v;
    // The derived exponent falls from 1 at v = 0 to 0.3 at v = 1; v = 0.5 gives 1 - 0.7 × 0.758 ≈
    // 0.47.
    g.tmEdgeProtectExp = 1.0f - 0.7f * powf(v, 0.4f);
}
float MP_UI_GetTMEdgeProtect() { return g.tmEdgeProtect; }
float MP_UI_GetTMEdgeProtectExp() { return g.tmEdgeProtectExp; }
// Negative counts become 0.
void MP_UI_SetTM3d(int n) { g.tm3d = n < 0 ? 0 : n; }
int MP_UI_GetTM3d() { return g.tm3d; }
void MP_UI_SetPreFilterFlags(int bits) { g.preFilterFlags = bits; }
int MP_UI_GetPreFilterFlags() { return g.preFilterFlags; }
void MP_GetTMIterSettings(int* iterations, float* f0, float* f1, float* f2, float* f3, float* f4, float* f5,
                          float* f6, float* f7, float* f8, float* f9, float* f10, float* f11)
{
    // A null output pointer skips that value, so a caller can ask for only some of the twelve.
    float* outs[12] = {f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11};
    if (iterations)
        *iterations = g.tmIterCount;
    for (int i = 0; i < 12; ++i)
        if (outs[i])
            *outs[i] = g.tmIter[i];
}
void MP_UI_SetGamma(float x)
{
    // NaN would pass both comparisons; it becomes the lower bound.
    if (!(x >= 0.01f))
        x = 0.01f;
    else if (x > 9.99f)
        x = 9.99f;
    g.gamma = x;
}
float MP_UI_GetGamma() { return g.gamma; }
// Levels outside 0..5 are clamped to the nearest end.
void MP_UI_SetCompressionLevel(int n) { g.compressionLevel = clampInt(n, 0, 5); }
int MP_UI_GetCompressionLevel() { return g.compressionLevel; }
void MP_UI_SetAlignMTBSize(int n)
{
    // Only 2 and 6 are kept; any other value becomes 4. The result is printed when verbose is set.
    g.alignMTBSize = (n == 2 || n == 6) ? n : 4;
    if (g.verbose)
        printf("MP_UI_SetAlignMTBSize: %d\r\n", g.alignMTBSize);
}
int MP_UI_GetAlignMTBSize() { return g.alignMTBSize; }
void MP_UI_SetDeGhostMTBVariant(int n) { g.deGhostMTBVariant = n; }
int MP_UI_GetDeGhostMTBVariant() { return g.deGhostMTBVariant; }
void MP_UI_SetDeGhostLocalMethod(int n)
{
    g.deGhostLocalMethod = n;
    // Printed whether or not verbose is set.
    printf("DeGhostLocalMethod: %d\n", n);
}
int MP_UI_GetDeGhostLocalMethod() { return g.deGhostLocalMethod; }
void MP_UI_SetReExposeFlag(int n) { g.reExposeFlag = n; }
int MP_UI_GetReExposeFlag() { return g.reExposeFlag; }
void MP_UI_SetAnimCount(float x) { g.animCount = x; }
float MP_UI_GetAnimCount() { return g.animCount; }
void MP_UI_SetExposureLabelMode(int n) { g.exposureLabelMode = n; }
int MP_UI_GetExposureLabelMode() { return g.exposureLabelMode; }
void MP_UI_SetExposureLabelIndex(float x)
{
    // NaN and negative values become 0, and values above 31 become 31.
    if (!(x >= 0.0f))
        x = 0.0f;
    else if (x > 31.0f)
        x = 31.0f;
    g.exposureLabelIndex = x;
}
float MP_UI_GetExposureLabelIndex() { return g.exposureLabelIndex; }

void MP_UI_SetLuminanceWeights(float r, float g_, float b)
{
    // The weights are scaled to add up to 1, so (2, 1, 1) is stored as (0.5, 0.25, 0.25). A sum at
    // or below zero stores them as given.
    const float s = r + g_ + b;
    if (s > 0.0f) {
        g.lumR = r / s;
        g.lumG = g_ / s;
        g.lumB = b / s;
    } else {
        g.lumR = r;
        g.lumG = g_;
        g.lumB = b;
    }
}
void MP_UI_GetLuminanceWeights(float* r, float* g_, float* b)
{
    if (r)
        *r = g.lumR;
    if (g_)
        *g_ = g.lumG;
    if (b)
        *b = g.lumB;
}
void MP_UI_GetLuminancePreset(int preset, float* r, float* g_, float* b)
{
    float v[3];
    switch (preset) {
    case 1: v[0] = 0.3333f; v[1] = 0.3333f; v[2] = 0.3333f; break;
    case 2: v[0] = 0.2125f; v[1] = 0.7154f; v[2] = 0.0721f; break;
    case 3: v[0] = 0.299f; v[1] = 0.587f; v[2] = 0.114f; break;
    // An unknown preset returns without writing any output.
    default: return;
    }
    if (r)
        *r = v[0];
    if (g_)
        *g_ = v[1];
    if (b)
        *b = v[2];
}

float MP_UI_GetPreviewMegapixels() { return g.previewMegapixels; }
void MP_UI_SetPreviewScalingFactor(float x)
{
    // Same NaN-safe clamp as gamma, here to 0..1.
    if (!(x >= 0.0f))
        x = 0.0f;
    else if (x > 1.0f)
        x = 1.0f;
    g.previewScalingFactor = x;
}
float MP_UI_GetPreviewScalingFactor() { return g.previewScalingFactor; }
float MP_UI_CalcPreviewScaling(int w1, int h1, int w2, int h2)
{
    const float a = static_cast<float>(w1), b = static_cast<float>(h1);
    const float c = static_cast<float>(w2), d = static_cast<float>(h2);
    // Larger side of the second size over the larger side of the first; 960×540 against 1920×1080
    // gives 0.5.
    return (c > d ? c : d) / (a > b ? a : b);
}
int MP_UI_GetLoadDownscaleFactor() { return g.loadDownscaleFactor; }
void MP_UI_SetLoadDownscaleFactor(int f) { g.loadDownscaleFactor = f; }
void MP_UI_LimitImageSize(int w, int h, int* w2, int* h2)
{
    // Images with both sides below 120 keep the stored factor and never double it. Larger images
    // restart the factor at 1 and double it for each halving.
    const bool counts = (w >= 120 || h >= 120);
    int factor = counts ? 1 : g.loadDownscaleFactor;
    // Halves until each side is at most 32767 and the area at most 536870911. For example,
    // 40000×20000 becomes 20000×10000 (area 2e8) with factor 2.
    while (w > 32767 || h > 32767 || static_cast<double>(w) * static_cast<double>(h) > 536870911.0) {
        w /= 2;
        h /= 2;
        if (counts)
            factor *= 2;
    }
    // The factor is stored even when no halving happened, which resets it to 1 for images of 120
    // pixels or more.
    g.loadDownscaleFactor = factor;
    if (w2)
        *w2 = w;
    if (h2)
        *h2 = h;
}
void MP_UI_SetPanoramaMode(int n) { g.panoramaMode = n; }
int MP_UI_GetPanoramaMode() { return g.panoramaMode; }
void MP_UI_SetPanoramaImage(int n) { g.panoramaImage = n; }
int MP_UI_GetPanoramaImage() { return g.panoramaImage; }
int MP_UI_GetSmoothPreview() { return g.smoothPreview; }
void MP_UI_SetShowLimits(int n) { g.showLimits = n; }
int MP_UI_GetShowLimits() { return g.showLimits; }
int MP_UI_GetHeatmapMode() { return g.heatmapMode; }
void MP_UI_SetRealtimePreview(int n) { g.realtimePreview = n; }
int MP_UI_GetRealtimePreview() { return g.realtimePreview; }
void MP_UI_SetPreviewGeneration(int n) { g.previewGeneration = n; }
int MP_UI_GetPreviewGeneration() { return g.previewGeneration; }
void MP_UI_SetPreviewGenerationProgress(float x) { g.previewGenerationProgress = x; }
float MP_UI_GetPreviewGenerationProgress() { return g.previewGenerationProgress; }
void MP_UI_SetPreviewGenerationTime(float x) { g.previewGenerationTime = x; }
float MP_UI_GetPreviewGenerationTime() { return g.previewGenerationTime; }
void MP_UI_SetExposureEditMode(int n) { g.exposureEditMode = n; }
int MP_UI_GetExposureEditMode() { return g.exposureEditMode; }
void MP_UI_SetPickerHandleSize(int n) { g.pickerHandleSize = n; }
int MP_UI_GetPickerHandleSize() { return g.pickerHandleSize; }
void MP_UI_SetRawDevelopmentMode(int n) { g.rawDevelopmentMode = n; }
int MP_UI_GetRawDevelopmentMode() { return g.rawDevelopmentMode; }
void MP_UI_SetFilmTypePost(int n) { g.filmTypePost = n; }
int MP_UI_GetFilmTypePost() { return g.filmTypePost; }
void MP_UI_SetMultipleTMMode(int n) { g.multipleTMMode = n; }
int MP_UI_GetMultipleTMMode() { return g.multipleTMMode; }
void MP_UI_SetStencilActive(int n) { g.stencilActive = n; }
int MP_UI_GetStencilActive() { return g.stencilActive; }
void MP_UI_SetStencilWindowOpen(int n) { g.stencilWindowOpen = n; }
int MP_UI_GetStencilWindowOpen() { return g.stencilWindowOpen; }
int MP_UI_GetScreenWidth() { return g.screenWidth; }
int MP_UI_GetScreenHeight() { return g.screenHeight; }

void MP_UI_SetVideoProcessing(int n) { g.videoProcessing.store(n, std::memory_order_relaxed); }
int MP_UI_GetVideoProcessing() { return g.videoProcessing.load(std::memory_order_relaxed); }
void MP_UI_SetVideoFrameIndex(int n) { g.videoFrameIndex = n; }
int MP_UI_GetVideoFrameIndex() { return g.videoFrameIndex; }
void MP_UI_SetVideoFrameRate(float x) { g.videoFrameRate = x; }
float MP_UI_GetVideoFrameRate() { return g.videoFrameRate; }
float MP_UI_GetVideoTime()
{
    // The rate is floored at 0.001 so that a zero or negative rate never divides by zero; frame 90
    // at rate 30 gives 3.
    const float rate = g.videoFrameRate > 0.001f ? g.videoFrameRate : 0.001f;
    return static_cast<float>(g.videoFrameIndex) / rate;
}
int MP_UI_GetVideoResolutionModulo() { return g.videoResolutionModulo; }
void MP_UI_SetProgressBarUpdateDelayTime(int ms)
{
    // A delay of zero or less becomes 250.
    g.progressDelay = ms <= 0 ? 250 : ms;
    printf("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", g.progressDelay);
}
int MP_UI_GetProgressBarUpdateDelayTime() { return g.progressDelay; }

void MP_UI_SetVerbose(int n) { g.verbose = n; }
int MP_UI_GetVerbose() { return g.verbose; }
void MP_UI_SetUnsavedChanges(int n) { g.unsavedChanges = n; }
int MP_UI_GetUnsavedChanges() { return g.unsavedChanges; }
void MP_UI_SetCompressData(int n) { g.compressData = n; }
int MP_UI_GetCompressData() { return g.compressData; }
void MP_UI_SetMultithreading(int n) { g.multithreading = n; }
int MP_UI_GetMultithreading() { return g.multithreading; }
void MP_UI_SetCommandLineLoad(int n) { g.commandLineLoad = n; }
int MP_UI_GetCommandLineLoad() { return g.commandLineLoad; }
int MP_UI_GetInputCapture() { return g.inputCapture; }
void MP_UI_SetEscapePressed(int n) { g.escapePressed.store(n, std::memory_order_relaxed); }
int MP_UI_GetEscapePressed() { return g.escapePressed.load(std::memory_order_relaxed); }
void MP_UI_SetCalculating(int n) { g.calculating.store(n, std::memory_order_relaxed); }
int MP_UI_GetCalculating() { return g.calculating.load(std::memory_order_relaxed); }
void MP_UI_SetAbort(int n) { g.abort.store(n, std::memory_order_relaxed); }
int MP_UI_GetAbort() { return g.abort.load(std::memory_order_relaxed); }
void MP_UI_SetBatchMode(int n) { g.batchMode = n; }
int MP_UI_GetBatchMode() { return g.batchMode; }
int MP_UI_GetPostProcessingBypass() { return g.postProcessingBypass; }
void MP_UI_SetSaveUndo(int n) { g.saveUndo = n; }
int MP_UI_GetSaveUndo() { return g.saveUndo; }

void MP_UI_SetHDRCalculated(int n) { g.hdrCalculated = n; }
int MP_UI_GetHDRCalculated() { return g.hdrCalculated; }
void MP_UI_SetHDRCopyFlag(int n) { g.hdrCopyFlag = n; }
int MP_UI_GetHDRCopyFlag() { return g.hdrCopyFlag; }
void MP_UI_SetFloatInputFlag(int n) { g.floatInputFlag = n; }
int MP_UI_GetFloatInputFlag() { return g.floatInputFlag; }
void MP_UI_SetSliderValue(float x) { g.sliderValue = x; }
float MP_UI_GetSliderValue() { return g.sliderValue; }
void MP_UI_SetMainWindowFlag(int n) { g.mainWindowFlag = n; }
int MP_UI_GetMainWindowFlag() { return g.mainWindowFlag; }
void MP_UI_SetMainWindowFlag2(int n) { g.mainWindowFlag2 = n; }
int MP_UI_GetMainWindowFlag2() { return g.mainWindowFlag2; }
void MP_UI_SetChainLogging(int n) { g.chainLogging = n; }
int MP_UI_GetChainLogging() { return g.chainLogging; }
void MP_UI_SetRadiusDisplay(int n) { g.radiusDisplay = n; }
int MP_UI_GetRadiusDisplay() { return g.radiusDisplay; }
void MP_UI_SetRealtimePreviewTime(float x) { g.realtimePreviewTime = x; }
float MP_UI_GetRealtimePreviewTime() { return g.realtimePreviewTime; }
// Indices outside 0..3 are clamped, so MP_ReportProgress only ever sees 0..3.
void MP_UI_SetProgressWindowOption(int index) { g.progressWindowOption.store(clampInt(index, 0, 3), std::memory_order_relaxed); }
int MP_UI_GetProgressWindowOption() { return g.progressWindowOption.load(std::memory_order_relaxed); }

void MP_UI_SetBackgroundColor(int c) { g.backgroundColor = c; }
int MP_UI_GetBackgroundColor() { return g.backgroundColor; }
void MP_UI_SetFrameColor(int c) { g.frameColor = c; }
int MP_UI_GetFrameColor(int variant)
{
    const int c = g.frameColor;
    // Splits 0xRRGGBB into its three channel bytes.
    int ch[3] = {(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF};
    for (int& v : ch) {
        // Variant 0 halves each channel, 2 multiplies it by 1.5 and 3 by 3, each capped at 255;
        // any other variant returns the stored colour unchanged. For the default 0x8F (143):
        // variant 0 gives 71, variant 2 gives 214 and variant 3 gives 255.
        switch (variant) {
        case 0: v >>= 1; break;
        case 2: v = v * 150 / 100; if (v > 255) v = 255; break;
        case 3: v = v * 300 / 100; if (v > 255) v = 255; break;
        default: return c;
        }
    }
    return (ch[0] << 16) | (ch[1] << 8) | ch[2];
}
int MP_UI_GetMixedBackgroundColor()
{
    // Each channel is 30% background and 70% of the fixed 0xFF8528, truncated; default red: (30 ×
    // 46 + 70 × 255) / 100 = 192.
    const int bg = g.backgroundColor, hl = 0xFF8528;
    int out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const int v = (30 * ((bg >> shift) & 0xFF) + 70 * ((hl >> shift) & 0xFF)) / 100;
        out |= v << shift;
    }
    return out;
}
int MP_UI_GetBackgroundShade(int percent)
{
    // Percent is kept in 0..1000. Each channel becomes (c + 60) / 2, scaled by percent / 100 and
    // capped at 255; the default 0x2E gives 53 at 100% and 106 at 200%.
    percent = clampInt(percent, 0, 1000);
    const int bg = g.backgroundColor;
    int out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const int t = (((bg >> shift) & 0xFF) + 60) * 50 / 100;
        out |= clampInt(t * percent / 100, 0, 255) << shift;
    }
    return out;
}
void MP_UI_SetForegroundColor(int c) { g.foregroundColor = c; }
int MP_UI_GetForegroundColor() { return g.foregroundColor; }
void MP_UI_SetBaseColor(int c) { g.baseColor = c; }
int MP_UI_GetBaseColor() { return g.baseColor; }
void MP_UI_SetBaseColorDark(int c) { g.baseColorDark = c; }
int MP_UI_GetBaseColorDark() { return g.baseColorDark; }
void MP_UI_SetGridColor(int c) { g.gridColor = c; }
int MP_UI_GetGridColor() { return g.gridColor; }
void MP_UI_SetGridColorDark(int c) { g.gridColorDark = c; }
int MP_UI_GetGridColorDark() { return g.gridColorDark; }
void MP_UI_SetShadeFactor(float x) { g.shadeFactor = x; }
float MP_UI_GetShadeFactor() { return g.shadeFactor; }

void MP_SetRandomSeed(int seed) { g.randomSeed = seed; }
int MP_Random()
{
    // Linear congruential step seed × 214013 + 2531011, wrapping modulo 2^32 in unsigned
    // arithmetic; bits 16..30 are returned, so results lie in 0..32767.
    const unsigned s = nextSeed(static_cast<unsigned>(g.randomSeed));
    g.randomSeed = static_cast<int>(s);
    return static_cast<int>((s >> 16) & 0x7FFFu);
}
void MP_SetRandomSeedAt(int slot, int seed)
{
    // Slots outside 0..63 are ignored by the setter.
    if (slot >= 0 && slot < 64)
        g.randomSeedAt[slot] = seed;
}
int MP_RandomAt(int slot)
{
    // A slot outside 0..63 returns 0 without advancing any seed.
    if (slot < 0 || slot >= 64)
        return 0;
    const unsigned s = nextSeed(static_cast<unsigned>(g.randomSeedAt[slot]));
    g.randomSeedAt[slot] = static_cast<int>(s);
    return static_cast<int>((s >> 16) & 0x7FFFu);
}
void MP_UI_AdvanceRandomSeed()
{
    // Replaces the seed with the 15-bit value MP_Random would have returned, which leaves the seed
    // in 0..32767.
    g.randomSeed = static_cast<int>((nextSeed(static_cast<unsigned>(g.randomSeed)) >> 16) & 0x7FFFu);
}
int MP_GetRandomSeed() { return g.randomSeed; }

void MP_StartTimer() { g.timerStart = Platform::ClockTicks(); }
// Elapsed time since MP_StartTimer: the tick difference divided by Platform::ClockFrequency and
// multiplied by 1000.
double MP_GetTimerElapsed() { return (Platform::ClockTicks() - g.timerStart) / Platform::ClockFrequency() * 1000.0; }
double MP_GetTime() { return Platform::ClockTicks(); }
// A fixed subfolder of the home directory, ending in a slash.
QString MP_PerUserFolder() { return QDir::homePath() + QStringLiteral("/Tavrel/"); }
// t must come from MP_GetTime so that it is in the same tick units.
double MP_GetTimeSince(double t) { return (Platform::ClockTicks() - t) / Platform::ClockFrequency() * 1000.0; }

void MP_SettingsSetWorkersAndScreen(int threadCount, int screenWidth, int screenHeight)
{
    // The count is clamped to 1..64. This call also restarts the timer, so MP_GetTimerElapsed
    // counts from here.
    g.threadCount = clampInt(threadCount, 1, 64);
    MP_StartTimer();
    g.screenWidth = screenWidth;
    g.screenHeight = screenHeight;
}

// Overwrites a chosen subset of fields; some start values differ from the member defaults
// (near-equal luminance weights, loopstep multiplier 0.65, kernel exponent 4, gamma 2.2). Fields
// not named here keep their current values.
void MP_SettingsApplyStartValues()
{
    g.alignMTBSize = 4;
    g.lumR = 0.3333f;
    g.lumG = 0.3334f;
    g.lumB = 0.3333f;
    g.latitudeExponent = 1.7f;
    g.loopstepMultiplier = 0.65f;
    g.previewMegapixels = 1.0f;
    g.kernelExponent = 4.0f;
    g.unitKernelMultiplier = 0.5f;
    // verbose is tested before it is set to 1 below, so a verbose of 0 set earlier suppresses this
    // line.
    if (g.verbose)
        printf("MP_UI_SetAlignMTBSize: %d\r\n", 4);

    g.loopstep = 1;
    g.verbose = 1;
    g.gamma = 2.2f;
    g.shadeFactor = 0.0f;
    g.smoothPreview = 1;
    g.showLimits = 0;
    g.heatmapMode = 0;
    g.panoramaMode = 0;
    g.radiusDisplay = 0;
    g.videoFrameRate = 30.0f;
    g.deGhostMTBVariant = 1;
    g.tm3d = 0;
    g.hdrCalculated = 1;
    g.compressionLevel = 1;
    g.rawDevelopmentMode = 1;
    g.unsavedChanges = 1;
    g.compressData = 1;
    g.multithreading = 1;
    g.commandLineLoad = 0;
    g.filmTypePost = 1;
    g.realtimePreview = 0;
    g.inputCapture = 0;
    g.exposureEditMode = 0;
    g.backgroundColor = 0x2E2E2E;
    g.foregroundColor = 0xFFFFFF;
    g.multipleTMMode = 0;
    g.calculating.store(0, std::memory_order_relaxed);
    g.abort.store(0, std::memory_order_relaxed);
    g.batchMode = 0;
    g.stencilActive = 1;
    g.saveUndo = 1;
    g.panoramaImage = 0;
    g.previewGeneration = 0;
    g.preFilterFlags = 0;
    g.mainWindowFlag = 0;
    g.tmIterCount = 4;
    g.tmIter[0] = 3.0f;
    g.tmIter[1] = 1.0f;
    for (int i = 2; i < 12; ++i)
        g.tmIter[i] = 0.0f;
    g.pickerHandleSize = 4;
    g.stencilWindowOpen = 0;
    g.videoFrameIndex = 0;
    g.videoResolutionModulo = 2;

    printf("MP_UI_SetVideoResolutionModulo(%d) \r\n", 2);
    // Goes through the setter, which also prints the delay.
    MP_UI_SetProgressBarUpdateDelayTime(250);
}

// Resets the load downscale factor, the float-input flag, the second main-window flag and video
// processing; nothing else is touched.
void MP_SettingsApplyLateStartValues()
{
    g.loadDownscaleFactor = 1;
    g.floatInputFlag = 0;
    g.mainWindowFlag2 = 0;
    g.videoProcessing.store(0, std::memory_order_relaxed);
}

void MP_SettingsResetToProgramStart()
{
    // Destroying g and constructing it again in place restores every member default, including the
    // atomics, which make the struct impossible to copy-assign.
    g.~SettingsState();
    new (&g) SettingsState();
}
