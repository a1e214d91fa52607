/*
 * Converts a FreeImage bitmap into a top-down buffer of 16-bit red, green, blue samples.
 * ConvertFiBitmapToRGB48 chooses a row kind by image type and fills an SConvertJob. Byte pixels
 * are widened and 16-bit pixels copied, while float pixels are raised to an exponent from
 * MP_UI_GetGamma, most of them after a stretch over a scanned range. On the GUI thread with engine
 * transfer, some layouts go to engine copy routines and the rest run in bands on the task pool
 * through convertBand; otherwise convertRow runs row by row on the calling thread. Afterwards, on
 * the GUI thread only, the options window applies luminance weights.
 */
#include "gui/ConvertFiBitmap.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/image/MP_FreeImageTransfer.h"
#include "engine/image/MP_ImageBands.h"
#include "gui/ShellServices.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// One kind per source layout that convertRow handles; every kind writes three 16-bit samples per
// pixel.
enum ERowKind { eROW_BGR8, eROW_GREY16, eROW_RGB16, eROW_RGBA16, eROW_GREYF, eROW_RGBF_GAMMA, eROW_FLOAT_RANGE };

// What one conversion needs; rows are independent, so bands share it read-only.
struct SConvertJob {
    ERowKind kind = eROW_BGR8;
    FIBITMAP *bitmap = nullptr;
    // Must hold width * height * 3 samples; rows are written top-down.
    uint16_t *destination = nullptr;
    unsigned width = 0;
    unsigned height = 0;
    // Bytes per source pixel, read only by the 8-bit kind: 3 for 24-bit and 4 for 32-bit pixels.
    unsigned bytesPerPixel = 0;
    unsigned channels = 0;   // float samples per pixel of the range kinds
    // The range kinds map a sample v to ((v - minimum) / range) ^ exponent * 65535; the gamma kind
    // uses the exponent alone.
    float minimum = 0.0f;
    float range = 1.0f;
    float exponent = 1.0f;
};

inline uint16_t floatSample(float v)
{
    // Sample values are clamped before truncation; NaN lands at 0.
    if (!(v > 0.0f))
        return 0;
    if (v >= 65535.0f)
        return 65535;
    return uint16_t(v);
}

void convertRow(const SConvertJob &job, unsigned i)
{
    const BYTE *line = FreeImage_GetScanLine(job.bitmap, int(i));
    uint16_t *out = job.destination + size_t(job.height - 1 - i) * job.width * 3;
    const unsigned w = job.width;
    switch (job.kind) {
    case eROW_BGR8: {
        const unsigned b = job.bytesPerPixel;
        for (unsigned x = 0; x < w; ++x, line += b, out += 3) {
            // Shifting moves the byte into the high byte: 255 gives 65280, not 65535, and 1 gives
            // 256.
            out[0] = uint16_t(line[FI_RGBA_RED] << 8);
            out[1] = uint16_t(line[FI_RGBA_GREEN] << 8);
            out[2] = uint16_t(line[FI_RGBA_BLUE] << 8);
        }
        break;
    }
    case eROW_GREY16: {
        const uint16_t *p = reinterpret_cast<const uint16_t *>(line);
        for (unsigned x = 0; x < w; ++x, out += 3)
            out[0] = out[1] = out[2] = p[x];
        break;
    }
    case eROW_RGB16: {
        const FIRGB16 *p = reinterpret_cast<const FIRGB16 *>(line);
        for (unsigned x = 0; x < w; ++x, out += 3) {
            out[0] = p[x].red;
            out[1] = p[x].green;
            out[2] = p[x].blue;
        }
        break;
    }
    case eROW_RGBA16: {
        const FIRGBA16 *p = reinterpret_cast<const FIRGBA16 *>(line);
        for (unsigned x = 0; x < w; ++x, out += 3) {
            out[0] = p[x].red;
            out[1] = p[x].green;
            out[2] = p[x].blue;
        }
        break;
    }
    case eROW_GREYF: {
        const float *p = reinterpret_cast<const float *>(line);
        for (unsigned x = 0; x < w; ++x, out += 3) {
            // With minimum 0, range 2 and exponent 0.5, a sample of 1 gives 0.5 ^ 0.5, about
            // 0.707, and so 46340.
            const float v = std::pow((p[x] - job.minimum) / job.range, job.exponent);
            out[0] = out[1] = out[2] = floatSample(v * 65535.0f);
        }
        break;
    }
    case eROW_FLOAT_RANGE: {
        const float *p = reinterpret_cast<const float *>(line);
        const unsigned c = job.channels;
        // The pointer steps by channels per pixel while only the first three are read, so a fourth
        // float per pixel is skipped.
        for (unsigned x = 0; x < w; ++x, p += c, out += 3)
            for (unsigned k = 0; k < 3; ++k)
                out[k] = floatSample(std::pow((p[k] - job.minimum) / job.range, job.exponent) * 65535.0f);
        break;
    }
    case eROW_RGBF_GAMMA: {
        const FIRGBF *p = reinterpret_cast<const FIRGBF *>(line);
        for (unsigned x = 0; x < w; ++x, out += 3) {
            // There is no range stretch here: samples above 1 clip to 65535, and negatives or NaN
            // give 0.
            out[0] = floatSample(std::pow(p[x].red, job.exponent) * 65535.0f);
            out[1] = floatSample(std::pow(p[x].green, job.exponent) * 65535.0f);
            out[2] = floatSample(std::pow(p[x].blue, job.exponent) * 65535.0f);
        }
        break;
    }
    }
}

void convertBand(TaskFuncParams tp)
{
    const SConvertJob *job = static_cast<const SConvertJob *>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y)
        convertRow(*job, unsigned(y));
}

void runRows(SConvertJob &job, bool engineTransfer)
{
    if (!engineTransfer) {
        for (unsigned i = 0; i < job.height; ++i)
            convertRow(job, i);
        return;
    }
    TaskFuncParams tp{};
    tp.job = &job;
    const int workers = std::max(1, MP_UI_GetThreadCount());
    MP_MT_RunImageBands(convertBand, &tp, int(job.height),
                        MP_FourStepBandCount(workers, int(job.width), int(job.height)), true);
}

// Negative and non-finite samples become 0 in the bitmap; returns the range of the first three
// channels (of `channels` per pixel) and sets the job's stretch.
void scanFloatRange(SConvertJob &job, unsigned channels, unsigned used)
{
    float minimum = 100000000.0f;
    float maximum = 0.0f;
    for (unsigned i = 0; i < job.height; ++i) {
        float *p = reinterpret_cast<float *>(FreeImage_GetScanLine(job.bitmap, int(i)));
        for (unsigned x = 0; x < job.width; ++x, p += channels)
            for (unsigned k = 0; k < used; ++k) {
                float &v = p[k];
                // Writes go into the bitmap itself, which for float and RGBA float input is the
                // caller's bitmap.
                if (!std::isfinite(v) || v < 0.0f)
                    v = 0.0f;
                minimum = std::min(minimum, v);
                maximum = std::max(maximum, v);
            }
    }
    // A uniform image, say all 0, gets maximum 0.001, so d = 0.001 and every sample maps to 0.
    if (minimum >= maximum)
        maximum = minimum + 0.001f;
    const float d = maximum - minimum;
    // ln(ln(d) + 1) has no real value below d = 1/e and is negative below d = 1: a negative or
    // infinite term would invert the picture or turn it black, so the stretch then adds nothing.
    float add = 0.0f;
    // For d = 100, ln 100 is about 4.605; adding 1 gives 5.605, whose log adds about 1.724 to the
    // gamma.
    if (d > 1.0f)
        add = float(std::log(std::log(double(d)) + 1.0));
    std::printf("Min: %f | Max: %f -> add: %f\r\n", double(minimum), double(maximum), double(add));
    std::fflush(stdout);
    job.minimum = minimum;
    job.range = d;
    job.exponent = 1.0f / (MP_UI_GetGamma() + add);
    job.channels = channels;
}

} // namespace

bool ConvertFiBitmapToRGB48(FIBITMAP *bitmap, uint16_t *destination, bool engineTransfer)
{
    // A header-only bitmap or a zero width or height returns false with the destination untouched.
    if (!bitmap || !destination || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) == 0 ||
        FreeImage_GetHeight(bitmap) == 0)
        return false;
    // Without an application instance this is false, so the rows run serially here.
    const bool onGuiThread = QCoreApplication::instance() &&
                             QCoreApplication::instance()->thread() == QThread::currentThread();
    // The task pool belongs to the GUI thread; elsewhere the rows run here.
    engineTransfer = engineTransfer && onGuiThread;

    SConvertJob job;
    job.bitmap = bitmap;
    job.destination = destination;
    job.width = FreeImage_GetWidth(bitmap);
    job.height = FreeImage_GetHeight(bitmap);
    FIBITMAP *converted = nullptr;
    bool run = true;

    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP: {
        const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        // Only 24- and 32-bit pixels carry three whole bytes; 16-bit RGB pixels are converted too.
        if ((colour != FIC_RGB && colour != FIC_RGBALPHA) || (bpp != 24 && bpp != 32)) {
            converted = FreeImage_ConvertTo24Bits(bitmap);
            if (!converted) {
                run = false;
                break;
            }
            job.bitmap = converted;
        }
        job.kind = eROW_BGR8;
        // This is the line width in bytes divided by the pixel count: width 100 at 24 bits gives
        // 300 / 100 = 3.
        job.bytesPerPixel = FreeImage_GetLine(job.bitmap) / job.width;
        break;
    }
    case FIT_UINT16: job.kind = eROW_GREY16; break;
    case FIT_RGB16: job.kind = eROW_RGB16; break;
    case FIT_RGBA16: job.kind = eROW_RGBA16; break;
    case FIT_FLOAT:
        job.kind = eROW_GREYF;
        scanFloatRange(job, 1, 1);
        break;
    case FIT_RGBF:
        if (engineTransfer) {
            // The engine transfer scans the range itself.
            job.kind = eROW_FLOAT_RANGE;
            job.channels = 3;
        } else {
            job.kind = eROW_RGBF_GAMMA;
            job.exponent = 1.0f / MP_UI_GetGamma();
        }
        break;
    case FIT_RGBAF:
        job.kind = eROW_FLOAT_RANGE;
        scanFloatRange(job, 4, 3);
        break;
    // Other pixel types, such as double or complex, are not converted and return false.
    default: run = false; break;
    }

    if (run) {
        const int w = int(job.width), h = int(job.height), pitch = int(FreeImage_GetPitch(job.bitmap));
        // Three layouts go to the engine copy routines; every other combination, RGBA float
        // included, runs through runRows.
        if (engineTransfer && job.kind == eROW_BGR8)
            MP_MT_CopyFIBitmap8ToRGB16(w, h, job.bitmap, pitch, destination);
        else if (engineTransfer && job.kind == eROW_RGB16)
            MP_MT_CopyFIBitmapRGB16(w, h, job.bitmap, pitch, destination);
        else if (engineTransfer && job.kind == eROW_FLOAT_RANGE && job.channels == 3)
            MP_MT_ConvertFIBitmapFloatToRGB16(w, h, job.bitmap, pitch, destination);
        else
            runRows(job, engineTransfer);
    }
    if (converted)
        FreeImage_Unload(converted);
    // Widgets are read on the GUI thread only; loader threads get the weights applied before
    // they start.
    if (onGuiThread && g_pOptionsWindow)
        g_pOptionsWindow->applyLuminanceWeights();
    return run;
}
