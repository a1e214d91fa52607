/*
 * Moves pixels between FreeImage bitmaps and engine buffers (RGB16 and float RGB), and adds a
 * noise estimate and a 64-bit accumulator over RGB16. Each public function checks the bitmap's
 * type and size, resets the single TransferJob, fills it and runs a row worker per band through
 * MP_MT_RunImageBands. The workers find the job through tp.job. Engine rows run top-down and are
 * paired with scanline height - 1 - y, because FreeImage stores the bottom row first. The float
 * conversions read the interface gamma, and the float-to-RGB16 path first scans the bitmap for its
 * range on the calling thread.
 */
#include "engine/image/MP_FreeImageTransfer.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageBands.h"

#include <FreeImage.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Work context of these transfers; like the image utilities' job block, one call at a time.
struct TransferJob {
    int width;
    int height;
    // Bytes per bitmap row as passed by the caller, checked against the bitmap's own pitch.
    int pitch;
    FIBITMAP* bitmap;
    std::uint16_t* dst16;
    const std::uint16_t* src16;
    const float* srcF;
    std::int64_t* acc;
    float minimum;
    float maximum;
    float exponent;
    float gamma;
    int bytesPerPixel;
    // Sampling distance of the noise estimate in rows and columns; it is at least 1.
    int step;
    const float* gammaTable;  // 65536 entries: (v / 65535) ^ gamma
    // Holds one sum per band, indexed by tp.band, so at most 64 bands may write here.
    float partial[64];
    TaskFuncParams task;
};

TransferJob g_job;

// Clears every field so nothing from an earlier call survives, then points the task record back at
// the job.
TransferJob& resetJob()
{
    g_job = TransferJob{};
    g_job.task.job = &g_job;
    return g_job;
}

inline const TransferJob& jobOf(const TaskFuncParams& tp) { return *static_cast<const TransferJob*>(tp.job); }

inline std::uint16_t* engineRow(std::uint16_t* base, int width, int row)
{
    return base + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 3;
}

// The bitmap has the given type and at least width x height pixels.
bool bitmapFits(FIBITMAP* bitmap, FREE_IMAGE_TYPE type, int width, int height)
{
    if (!bitmap || width <= 0 || height <= 0 || FreeImage_GetImageType(bitmap) != type || !FreeImage_GetBits(bitmap))
        return false;
    // Larger bitmaps are accepted; the workers use only width x height of them.
    return FreeImage_GetWidth(bitmap) >= static_cast<unsigned>(width) && FreeImage_GetHeight(bitmap) >= static_cast<unsigned>(height);
}

// A pitch the caller passes must cover a row and stay inside the bitmap's own scanlines.
bool pitchFits(FIBITMAP* bitmap, int pitch, int rowBytes)
{
    // pitch >= rowBytes is tested first, so a negative pitch fails before the unsigned cast.
    // Example: width 100 in RGB16 needs at least 600 bytes.
    return pitch >= rowBytes && static_cast<unsigned>(pitch) <= FreeImage_GetPitch(bitmap);
}

void copyRGB16Rows(TaskFuncParams tp)
{
    const TransferJob& jb = jobOf(tp);
    const BYTE* bits = FreeImage_GetBits(jb.bitmap);
    const std::size_t rowBytes = static_cast<std::size_t>(jb.width) * 6;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int scan = jb.height - 1 - y;
        // Copies 6 bytes per pixel per row; the bitmap's channel order is taken as it is.
        std::memcpy(engineRow(jb.dst16, jb.width, y), bits + static_cast<std::size_t>(scan) * jb.pitch, rowBytes);
    }
}

void copy8Rows(TaskFuncParams tp)
{
    const TransferJob& jb = jobOf(tp);
    const int bpp = jb.bytesPerPixel;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const BYTE* s = FreeImage_GetScanLine(jb.bitmap, jb.height - 1 - y);
        std::uint16_t* d = engineRow(jb.dst16, jb.width, y);
        for (int x = 0; x < jb.width; ++x, s += bpp, d += 3) {
            // Bytes 2, 1 and 0 of each pixel become R, G and B, and shifting left by 8 maps 255 to
            // 65280.
            d[0] = static_cast<std::uint16_t>(s[2] << 8);
            d[1] = static_cast<std::uint16_t>(s[1] << 8);
            d[2] = static_cast<std::uint16_t>(s[0] << 8);
        }
    }
}

void floatToRGB16Rows(TaskFuncParams tp)
{
    const TransferJob& jb = jobOf(tp);
    const BYTE* bits = FreeImage_GetBits(jb.bitmap);
    const float mn = jb.minimum;
    const float range = jb.maximum - jb.minimum;
    const float e = jb.exponent;
    const std::size_t n = static_cast<std::size_t>(jb.width) * 3;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int scan = jb.height - 1 - y;
        const float* s = reinterpret_cast<const float*>(bits + static_cast<std::size_t>(scan) * jb.pitch);
        std::uint16_t* d = engineRow(jb.dst16, jb.width, y);
        // (v - minimum) / range lies in 0..1 for scanned samples; it is raised to the exponent and
        // scaled. Example: range 0..4, v = 1 and exponent 0.5 give 0.5 x 65535, about 32767.
        for (std::size_t i = 0; i < n; ++i)
            d[i] = MP_ClampU16(powf((s[i] - mn) / range, e) * 65535.0f);
    }
}

void rgb16ToFloatRows(TaskFuncParams tp)
{
    const TransferJob& jb = jobOf(tp);
    const std::size_t n = static_cast<std::size_t>(jb.width) * 3;
    for (int i = tp.y0; i < tp.y1; ++i) {
        // Writes bitmap scanline i from engine row height - 1 - i, looking up each value in the
        // gamma table.
        float* d = reinterpret_cast<float*>(FreeImage_GetScanLine(jb.bitmap, i));
        const std::uint16_t* s = jb.src16 + static_cast<std::size_t>(jb.height - 1 - i) * n;
        for (std::size_t k = 0; k < n; ++k)
            d[k] = jb.gammaTable[s[k]];
    }
}

void floatRGBToFloatRows(TaskFuncParams tp)
{
    const TransferJob& jb = jobOf(tp);
    const float gamma = jb.gamma;
    const std::size_t n = static_cast<std::size_t>(jb.width) * 3;
    for (int i = tp.y0; i < tp.y1; ++i) {
        float* d = reinterpret_cast<float*>(FreeImage_GetScanLine(jb.bitmap, i));
        const float* s = jb.srcF + static_cast<std::size_t>(jb.height - 1 - i) * n;
        for (std::size_t k = 0; k < n; ++k) {
            const float v = s[k];
            // A negative base has no real power: 0 rather than NaN in the written file.
            d[k] = v > 0.0f ? powf(v, gamma) : 0.0f;
        }
    }
}

// Sum of the three channels, at most 3 x 65535.
inline int pixelSum(const std::uint16_t* p) { return static_cast<int>(p[0]) + p[1] + p[2]; }

// Applies the 3 x 3 mask 1 -2 1 / -2 4 -2 / 1 -2 1 to the channel sums and adds up the absolute
// results. Rows run from max(y0, 1) in steps of s and stop before the last image row. Columns run
// from 1 to width - 2, so every neighbour exists. Each band starts its own stepping at its first
// row.
void noiseRows(TaskFuncParams tp)
{
    TransferJob& jb = *static_cast<TransferJob*>(tp.job);
    const int w = jb.width;
    const int s = jb.step;
    const std::size_t stride = static_cast<std::size_t>(w) * 3;
    const int yEnd = MP_min(tp.y1, jb.height - 1);
    float sum = 0.0f;
    for (int y = MP_max(tp.y0, 1); y < yEnd; y += s) {
        const std::uint16_t* up = jb.src16 + static_cast<std::size_t>(y - 1) * stride;
        const std::uint16_t* mid = up + stride;
        const std::uint16_t* down = mid + stride;
        for (int x = 1; x < w - 1; x += s) {
            const std::size_t l = static_cast<std::size_t>(x - 1) * 3, c = l + 3, r = c + 3;
            // |t| is at most 16 x 196605, well inside int.
            const int t = 4 * pixelSum(mid + c) - 2 * (pixelSum(mid + l) + pixelSum(mid + r) + pixelSum(up + c) + pixelSum(down + c))
                          + pixelSum(up + l) + pixelSum(up + r) + pixelSum(down + l) + pixelSum(down + r);
            sum += static_cast<float>(t < 0 ? -t : t);
        }
    }
    // Each band writes only its own slot, so no lock is needed.
    jb.partial[tp.band] = sum;
}

// Rows are packed in both buffers, so a band is one run of samples added into the 64-bit totals.
void accumulateRows(TaskFuncParams tp)
{
    const TransferJob& jb = jobOf(tp);
    const std::size_t stride = static_cast<std::size_t>(jb.width) * 3;
    const std::size_t first = static_cast<std::size_t>(tp.y0) * stride;
    const std::size_t end = static_cast<std::size_t>(tp.y1) * stride;
    for (std::size_t k = first; k < end; ++k)
        jb.acc[k] += jb.src16[k];
}

} // namespace

void MP_MT_CopyFIBitmapRGB16(int width, int height, FIBITMAP* bitmap, int pitch, std::uint16_t* destination)
{
    // A null destination, a wrong type, a too-small bitmap or a bad pitch returns without writing.
    if (!destination || !bitmapFits(bitmap, FIT_RGB16, width, height) || !pitchFits(bitmap, pitch, width * 6))
        return;
    TransferJob& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.pitch = pitch;
    jb.bitmap = bitmap;
    jb.dst16 = destination;
    MP_MT_RunImageBands(copyRGB16Rows, &jb.task, height, MP_WorkerBands(), false);
}

void MP_MT_CopyFIBitmap8ToRGB16(int width, int height, FIBITMAP* bitmap, int, std::uint16_t* destination)
{
    if (!destination || !bitmapFits(bitmap, FIT_BITMAP, width, height))
        return;
    // Bytes per pixel are the bytes of one line divided by the width: 3 for 24-bit bitmaps and 4
    // for 32-bit ones.
    const unsigned bpp = FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap);
    if (bpp < 3)  // palette and grey bitmaps are converted to 24 bits by the caller
        return;
    TransferJob& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.bitmap = bitmap;
    jb.dst16 = destination;
    jb.bytesPerPixel = static_cast<int>(bpp);
    MP_MT_RunImageBands(copy8Rows, &jb.task, height, MP_WorkerBands(), false);
}

void MP_MT_ConvertFIBitmapFloatToRGB16(int width, int height, FIBITMAP* bitmap, int pitch, std::uint16_t* destination)
{
    if (!destination || !bitmapFits(bitmap, FIT_RGBF, width, height) || !pitchFits(bitmap, pitch, width * 12))
        return;
    // Range scan on this thread. Negative and non-finite samples (untrusted files) are set to 0
    // so that one bad sample can neither widen the range to infinity nor reach the mapping.
    BYTE* bits = FreeImage_GetBits(bitmap);
    // The minimum starts high and the maximum at 0 so the first clean sample sets both. Cleaned
    // samples are also written back into the bitmap.
    float mn = 1.0e8f;
    float mx = 0.0f;
    const std::size_t n = static_cast<std::size_t>(width) * 3;
    for (int i = 0; i < height; ++i) {
        float* s = reinterpret_cast<float*>(bits + static_cast<std::size_t>(i) * pitch);
        for (std::size_t k = 0; k < n; ++k) {
            float v = s[k];
            if (!(v >= 0.0f) || !std::isfinite(v)) {
                v = 0.0f;
                s[k] = 0.0f;
            }
            if (v < mn)
                mn = v;
            if (v > mx)
                mx = v;
        }
    }
    // A flat image would give a range of 0; widening it by 0.001 keeps the division in the workers
    // finite.
    if (mn >= mx)
        mx = mn + 0.001f;
    const float diff = mx - mn;
    float add = 0.0f;
    // The exponent shrinks as the range grows. Example: range 1000 gives ln 1000 = 6.91 and ln
    // 7.91 = 2.07, so the exponent is 1 / (gamma + 2.07). Ranges up to 1 add nothing.
    if (diff > 1.0f) {
        const float inner = static_cast<float>(std::log(static_cast<double>(diff)));
        add = static_cast<float>(std::log(static_cast<double>(inner + 1.0f)));
    }
    // Printed on every call, unlike the verbose-only timing in MP_EstimateDeNoise.
    std::printf("Min: %f | Max: %f -> add: %f\r\n", static_cast<double>(mn), static_cast<double>(mx), static_cast<double>(add));

    TransferJob& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.pitch = pitch;
    jb.bitmap = bitmap;
    jb.dst16 = destination;
    jb.minimum = mn;
    jb.maximum = mx;
    jb.exponent = 1.0f / (MP_UI_GetGamma() + add);
    MP_MT_RunImageBands(floatToRGB16Rows, &jb.task, height, MP_WorkerBands(), false);
}

void MP_MT_ConvertRGB16ToFIBitmapFloat(int width, int height, FIBITMAP* bitmap, const std::uint16_t* source)
{
    if (!source || !bitmapFits(bitmap, FIT_RGBF, width, height))
        return;
    TransferJob& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.bitmap = bitmap;
    jb.src16 = source;
    jb.gamma = MP_UI_GetGamma();
    // One power per possible value instead of one per sample; the same expression, so the same
    // floats. Kept while the gamma stays (the transfers run one at a time).
    static std::vector<float> table;
    static float tableGamma = -1.0f;
    // The 65536 powers are rebuilt only when the gamma differs from the one the static table was
    // built with.
    if (table.empty() || tableGamma != jb.gamma) {
        table.resize(65536);
        for (int v = 0; v < 65536; ++v)
            table[static_cast<std::size_t>(v)] = powf(static_cast<float>(v) * MP_INV65535, jb.gamma);
        tableGamma = jb.gamma;
    }
    jb.gammaTable = table.data();
    MP_MT_RunImageBands(rgb16ToFloatRows, &jb.task, height, MP_WorkerBands(), false);
}

void MP_MT_ConvertFloatRGBToFIBitmap(int width, int height, FIBITMAP* bitmap, const float* source)
{
    if (!source || !bitmapFits(bitmap, FIT_RGBF, width, height))
        return;
    TransferJob& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.bitmap = bitmap;
    jb.srcF = source;
    jb.gamma = MP_UI_GetGamma();
    MP_MT_RunImageBands(floatRGBToFloatRows, &jb.task, height, MP_WorkerBands(), false);
}

float MP_EstimateDeNoise(int width, int height, const std::uint16_t* source, int step)
{
    const double start = MP_GetTime();
    // A step below 1 becomes 1.
    const int s = MP_max(1, step);
    if (!source || width <= 0 || height <= 0)
        return 0.0f;
    // Images too small for the mask have no sample count to divide by.
    const long long cols = (width - 2) / s - 2;
    const long long rows = (height - 2) / s - 2;
    if (cols <= 0 || rows <= 0)
        return 0.0f;

    TransferJob& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.src16 = source;
    jb.step = s;
    // Capped at 64 to match the partial array.
    const int bands = MP_min(MP_WorkerBands(), 64);
    MP_MT_RunImageBands(noiseRows, &jb.task, height, bands, false);
    float total = 0.0f;
    // resetJob zeroed every slot, so slots of bands that do not run add 0.
    for (int i = 0; i < bands; ++i)
        total += jb.partial[i];

    const float count = static_cast<float>(cols * rows * 6);
    // sigma = sqrt(pi / 2) x (total / 3 / 65535) / count. Dividing by 3 averages the three summed
    // channels, and dividing by 65535 scales to 0..1.
    const float sigma = sqrtf(1.5707964f) * (total * 0.33333f * MP_INV65535) / count;
    if (MP_UI_GetVerbose() && !MP_UI_GetRealtimePreview())
        std::printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_GetTimeSince(start), static_cast<double>(sigma));
    // The caller gets ten times sigma.
    return 10.0f * sigma;
}

// Adds each sample of an RGB16 image into the matching 64-bit total. Null buffers give
// MP_ZEROPOINTER, and an empty size succeeds with nothing done.
int MP_MT_AccumulateRGB16(int width, int height, std::int64_t* accumulator, const std::uint16_t* source)
{
    if (!accumulator || !source)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    TransferJob& jb = resetJob();
    jb.width = width;
    jb.height = height;
    jb.acc = accumulator;
    jb.src16 = source;
    MP_MT_RunImageBands(accumulateRows, &jb.task, height, MP_WorkerBands(), true);
    return MP_SUCCESS;
}
