// The one place where a finished picture becomes a file: format by the name's ending, FreeImage
// bitmap filled bottom-up, options' format settings, embedded thumbnail, progress messages.
#include "mainwindow/HDRMainWindow.h"

#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_FreeImageTransfer.h"
#include "engine/operators/hdr/MP_HDRFloatMerge.h"
#include "gui/Modal.h"
#include "mainwindow/ImageFileWriterDetail.h"
#include "tools/SCropData.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ImageWriter {

namespace {

// The progress step passed with every progress report and message this writer sends.
constexpr int kStep = 4;

// Maps each ending to its bit depth and FreeImage format. ".pn8" is saved as ".png" and ".tif32"
// as ".tif". Only ".tif", ".jpg" and ".tiff" get an embedded thumbnail.
const SFormat kFormats[] = {
    {".tif", EDepth::e8, FIF_TIFF, nullptr, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".pn8", EDepth::e8, FIF_PNG, ".png", false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {".jpg", EDepth::e8, FIF_JPEG, nullptr, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", EDepth::e16, FIF_TIFF, nullptr, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".png", EDepth::e16, FIF_PNG, nullptr, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".jp2", EDepth::e16, FIF_JP2, nullptr, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {".ppm", EDepth::e16, FIF_PPMRAW, nullptr, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {".hdr", EDepth::e32, FIF_HDR, nullptr, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", EDepth::e32, FIF_EXR, nullptr, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", EDepth::e32, FIF_TIFF, ".tif", false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", EDepth::e32, FIF_PFM, nullptr, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

} // namespace

// Keeps the last match, but at most one entry can match, because each ending is compared at its
// own length. For example, "A.TIF32" lowers to "a.tif32": ".tif" compares "if32" and fails, while
// ".tif32" matches.
const SFormat *FormatOf(const QString &path)
{
    const QString lower = path.toLower();
    const SFormat *match = nullptr;
    // Each ending is tested on exactly its own length, so ".tif" and ".tiff" never both match.
    for (const SFormat &f : kFormats) {
        const qsizetype n = qsizetype(std::strlen(f.ending));
        if (lower.size() >= n && lower.right(n) == QLatin1String(f.ending))
            match = &f;
    }
    return match;
}

// Expects the format that FormatOf chose for this same path, so the last strlen(ending) characters
// are that ending. For example, "a/b.tif32" gives "a/b" + ".tif".
QString WrittenPath(const QString &path, const SFormat &format)
{
    if (!format.writtenAs)
        return path;
    const qsizetype n = qsizetype(std::strlen(format.ending));
    // Only the name's own suffix changes: a folder called "x.tif32 dir" stays as it is.
    return path.left(path.size() - n) + QLatin1String(format.writtenAs);
}

// Takes the options' index 0 to 3; any other index gives 0, FreeImage's default for TIFF.
int TiffFlags(int index)
{
    switch (index) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return 0;
    }
}

// A compression level, plus the interlace bit when set. An unknown level leaves the level bits at
// 0.
int PngFlags(const SImageFormatSettings &settings)
{
    int flags = 0;
    switch (settings.iPngCompression) {
    case 0: flags = PNG_Z_NO_COMPRESSION; break;
    case 1: flags = PNG_Z_BEST_SPEED; break;
    case 2: flags = PNG_Z_DEFAULT_COMPRESSION; break;
    case 3: flags = PNG_Z_BEST_COMPRESSION; break;
    default: flags = 0; break;
    }
    if (settings.bPngInterlaced)
        flags |= PNG_INTERLACED;
    return flags;
}

// Worked values: given 0 with slider 0.5 gives 10 + 45 = 55. Given 100 is out of range, so the
// slider decides; slider 1.0 gives 100.
int JpegQuality(int given, float sliderFraction)
{
    if (given >= 1 && given <= 99)
        return given;
    const float q = std::clamp(10.0f + 90.0f * sliderFraction, 1.0f, 100.0f);
    return std::clamp(int(q), 1, 100);
}

// For JPEG, the quality number itself travels in the flags, with the optimize and progressive bits
// ORed in. HDR, PFM, PPM and JP2 get 0.
int SaveFlags(const SFormat &format, const SImageFormatSettings &settings, int jpegQuality)
{
    switch (format.fif) {
    case FIF_TIFF: return TiffFlags(settings.iTiffCompression);
    case FIF_PNG:
        // Undo points are written while previews are generated: speed before size then.
        if (format.depth == EDepth::e8 && MP_UI_GetPreviewGeneration() != 0)
            return PNG_Z_NO_COMPRESSION;
        return PngFlags(settings);
    case FIF_JPEG: {
        int flags = JpegQuality(jpegQuality, settings.fJpegQuality);
        if (settings.bJpegOptimize)
            flags |= JPEG_OPTIMIZE;
        if (settings.bJpegProgressive)
            flags |= JPEG_PROGRESSIVE;
        return flags;
    }
    case FIF_EXR: return EXR_NONE;
    default: return 0;
    }
}

void Fill8(FIBITMAP *bitmap, const std::uint16_t *pixels, int width, int height, bool report)
{
    // Gives about twenty progress reports over the first half of the bar. Height 1000 gives every
    // = 51, reporting at rows 0, 51, …, 969. The + 1 keeps every non-zero for heights below 20.
    const int every = height / 20 + 1;
    for (int r = 0; r < height; ++r) {
        if (report && r % every == 0)
            HDRProgressThread::reportProgress(kStep, float(r) / float(height) * 0.5f);
        BYTE *out = FreeImage_GetScanLine(bitmap, r);
        // Bottom-up: bitmap row 0 takes the last picture row.
        const std::uint16_t *in = pixels + std::size_t(height - 1 - r) * std::size_t(width) * 3;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            // Keeps the top byte of each 16-bit value. The FI_RGBA indices place the channels in
            // the byte order FreeImage uses on this platform.
            out[FI_RGBA_RED] = BYTE(in[0] >> 8);
            out[FI_RGBA_GREEN] = BYTE(in[1] >> 8);
            out[FI_RGBA_BLUE] = BYTE(in[2] >> 8);
        }
    }
}

void Fill16(FIBITMAP *bitmap, const std::uint16_t *pixels, int width, int height, bool report)
{
    const int every = height / 20 + 1;
    // Only the row's values are copied; any pitch padding after them stays untouched.
    const std::size_t rowValues = std::size_t(width) * 3;
    for (int r = 0; r < height; ++r) {
        if (report && r % every == 0)
            HDRProgressThread::reportProgress(kStep, float(r) / float(height) * 0.5f);
        // FIRGB16 is red, green, blue: the row copies unchanged.
        std::memcpy(FreeImage_GetScanLine(bitmap, r), pixels + std::size_t(height - 1 - r) * rowValues,
                    rowValues * sizeof(std::uint16_t));
    }
}

bool FillFromSeries(FIBITMAP *bitmap, const CExposureSeries *series, bool previewMode, int width, int height)
{
    if (!series)
        return false;
    SHDRCalcData request;
    // The bitmap must have the series' preview or full size, as the mode picks; otherwise the
    // caller falls back to the 16-bit picture.
    request.width = previewMode ? series->m_iPreviewWidth : series->m_iWidth;
    request.height = previewMode ? series->m_iPreviewHeight : series->m_iHeight;
    if (request.width != width || request.height != height)
        return false;
    // The record has room for one exposure: the first active one, in series order.
    for (const CExposure *e : series->m_Exposures) {
        if (!e || !e->m_bActive)
            continue;
        SHDRExposureSlot slot;
        slot.pixels = previewMode ? e->m_pPreviewImage : e->m_pImage;
        slot.weightMap = previewMode ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        slot.ghostMap = previewMode ? e->m_pPreviewGhostMap : e->m_pGhostMap;
        // The picture, the weight map and the ghost map must all be present.
        if (!slot.filled())
            return false;
        request.exposures.push_back(slot);
        break;
    }
    if (request.exposures.empty())
        return false;
    request.bitmap = bitmap;
    // Computes rows 0 to height into the bitmap; any other result counts as not filled.
    return MP_CalcHDRFloatBitmap(&request, 0, height, kStep) == MP_HDRFLOAT_OK;
}

FIBITMAP *MakeThumbnail(FIBITMAP *bitmap)
{
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    const unsigned side = std::max(w, h);
    // Up to 800 pixels on the longer side, FreeImage makes the thumbnail directly.
    if (side <= 800)
        return FreeImage_MakeThumbnail(bitmap, 100, TRUE);
    // Filtering a large picture down to 100 pixels costs more than encoding a JPEG of it: every
    // step-th pixel first gives a picture of about 400 pixels, which is then filtered as usual.
    const unsigned step = side / 400;
    // Rounds up so the last row and column are sampled. For example, 6000 x 4000 gives step 15 and
    // a 400 x 267 picture. Step is at least 2, since side exceeds 800.
    const unsigned tw = (w + step - 1) / step, th = (h + step - 1) / step;
    const unsigned bpp = FreeImage_GetBPP(bitmap), bytes = bpp / 8;
    FIBITMAP *sampled = FreeImage_AllocateT(FreeImage_GetImageType(bitmap), int(tw), int(th), int(bpp));
    if (!sampled)
        return nullptr;
    for (unsigned y = 0; y < th; ++y) {
        // Sampled row y reads source row y * step, which stays at most (th - 1) * step and so
        // below h.
        const BYTE *in = FreeImage_GetScanLine(bitmap, int(y * step));
        BYTE *out = FreeImage_GetScanLine(sampled, int(y));
        for (unsigned x = 0; x < tw; ++x)
            std::memcpy(out + std::size_t(x) * bytes, in + std::size_t(x) * step * bytes, bytes);
    }
    FIBITMAP *thumbnail = FreeImage_MakeThumbnail(sampled, 100, TRUE);
    // The intermediate picture is freed here; the caller owns the returned thumbnail.
    FreeImage_Unload(sampled);
    return thumbnail;
}

} // namespace ImageWriter

using namespace ImageWriter;

void HDRMainWindow::writeImageFile(const QString &path, const uint16_t *pixels, int jpegQuality, bool useHDRData,
                                   const float *floatPixels, int width, int height, const SCropData *cropData)
{
    // Uses the format settings currently held by the options window.
    writeImageFile(HDROptionsWindow::currentImageFormatSettings(), path, pixels, jpegQuality, useHDRData, floatPixels,
                   width, height, cropData);
}

void HDRMainWindow::writeImageFile(const SImageFormatSettings &settings, const QString &path, const uint16_t *pixels,
                                   int jpegQuality, bool useHDRData, const float *floatPixels, int width, int height,
                                   const SCropData *cropData)
{
    (void)writeImageFileChecked(settings, path, pixels, jpegQuality, useHDRData, floatPixels, width, height, cropData);
}

bool HDRMainWindow::writeImageFileChecked(const SImageFormatSettings &settings, const QString &path,
                                          const uint16_t *pixels, int jpegQuality, bool useHDRData,
                                          const float *floatPixels, int width, int height, const SCropData *cropData)
{
    MP_ClearBuffer();
    // A name with none of the endings writes nothing and says nothing, crop or not.
    const SFormat *format = FormatOf(path);
    if (!format)
        return false;
    SCroppedPicture cropped;
    // A crop that fails leaves pixels, width and height as given, so the picture is written
    // uncropped.
    if (!cropData) {
        if (MP_UI_GetVerbose())
            GUI::Log(QStringLiteral("CropData=NULL"));
    } else if (pixels && CropPicture(cropData, pixels, width, height, cropped)) {
        pixels = cropped.pixels.get();
        width = cropped.width;
        height = cropped.height;
    }
    // No pixels or an empty size, after any crop, is reported with the out-of-memory message.
    if (!pixels || width < 1 || height < 1) {
        HDRProgressThread::reportMessage(kStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return false;
    }
    const FREE_IMAGE_TYPE type =
        format->depth == EDepth::e8 ? FIT_BITMAP : (format->depth == EDepth::e16 ? FIT_RGB16 : FIT_RGBF);
    // The pixels live in a block of our own: FreeImage would clear a fresh bitmap that the fill
    // overwrites anyway, and the image allocator keeps large blocks warm.
    const int bpp = format->depth == EDepth::e8 ? 24 : (format->depth == EDepth::e16 ? 48 : 96);
    // Each row is padded to a multiple of 4 bytes; width 101 at 24 bits gives 303 bytes, rounded
    // to 304.
    const std::size_t pitch = (std::size_t(width) * std::size_t(bpp / 8) + 3) & ~std::size_t(3);
    void *bits = MP_AllocImageMemory(pitch * std::size_t(height));
    // With copySource FALSE the bitmap only wraps the block, bottom-up as Fill8 and Fill16 expect.
    // So the bitmap is unloaded before the block is freed.
    FIBITMAP *bitmap = bits ? FreeImage_ConvertFromRawBitsEx(FALSE, static_cast<BYTE *>(bits), type, width, height,
                                                             int(pitch), unsigned(bpp), 0, 0, 0, FALSE)
                            : nullptr;
    if (!bitmap) {
        std::free(bits);
        HDRProgressThread::reportMessage(kStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return false;
    }

    if (format->depth == EDepth::e8) {
        Fill8(bitmap, pixels, width, height, true);
    } else if (format->depth == EDepth::e16) {
        Fill16(bitmap, pixels, width, height, true);
    } else {
        bool filled = false;
        // The prepared float buffer and the series describe the uncropped picture, so they are
        // used only when there is no crop data.
        if (!cropData && useHDRData) {
            if (floatPixels) {
                MP_MT_ConvertFloatRGBToFIBitmap(width, height, bitmap, floatPixels);
                std::fputs("--> 32bit image from prepared buffer \r\n", stdout);
                filled = true;
            } else if (FillFromSeries(bitmap, m_pExposureSeries, COptions::instance()->m_bPreviewMode, width, height)) {
                std::fputs("--> 32bit image from HDR fusion \r\n", stdout);
                filled = true;
            }
        }
        if (!filled) {
            MP_MT_ConvertRGB16ToFIBitmapFloat(width, height, bitmap, pixels);
            std::fputs("--> 32bit image from the 16-bit picture \r\n", stdout);
        }
        std::fflush(stdout);
    }

    // Sets the bar to half, where the fill reports ended.
    HDRProgressThread::reportMessage(kStep, path + QLatin1Char(' ') + tr(format->message), 0, 0.5f);
    if (format->thumbnail) {
        if (FIBITMAP *thumbnail = ImageWriter::MakeThumbnail(bitmap)) {
            FreeImage_SetThumbnail(bitmap, thumbnail);
            FreeImage_Unload(thumbnail);
        }
    }
    // The file is saved under the written-as name, while the messages show the name as given.
    const QString target = WrittenPath(path, *format);
    const bool saved = fiSave(format->fif, bitmap, target, SaveFlags(*format, settings, jpegQuality));
    FreeImage_Unload(bitmap);
    std::free(bits);
    if (saved)
        HDRProgressThread::reportMessage(kStep, tr("Speichern erfolgreich"), 0, 1.0f);
    else
        HDRProgressThread::logMessage(kStep,
                                      tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                          tr("konnte nicht erstellt werden"),
                                      2);
    return saved;
}

void HDRMainWindow::writeJpegFile(const QString &path, const uint16_t *pixels, int quality, int width, int height)
{
    MP_ClearBuffer();
    // Only ".jpg" names are written, with no thumbnail and no options. The quality is passed
    // directly as the save flags, and no progress is reported.
    if (!path.toLower().endsWith(QLatin1String(".jpg")) || !pixels || width < 1 || height < 1)
        return;
    // Here FreeImage allocates and owns the pixel memory, so unloading the bitmap frees it all.
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_BITMAP, width, height, 24, 0, 0, 0);
    if (!bitmap)
        return;
    Fill8(bitmap, pixels, width, height, false);
    (void)fiSave(FIF_JPEG, bitmap, path, quality);
    FreeImage_Unload(bitmap);
}

// Only 32-bit endings are written. The caller's bitmap is not unloaded here.
void HDRMainWindow::writeHdrBitmapFile(const QString &path, FIBITMAP *bitmap)
{
    MP_ClearBuffer();
    const SFormat *format = FormatOf(path);
    if (!format || format->depth != EDepth::e32)
        return;
    if (!bitmap) {
        HDRProgressThread::reportMessage(kStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return;
    }
    GUI::Log(QStringLiteral("Saving ") + path);
    HDRProgressThread::reportMessage(kStep, path + QLatin1Char(' ') + tr(format->message), 0, 0.5f);
    // The batch's 32-bit TIFF is always LZW-compressed, whatever the options say.
    const int flags = format->fif == FIF_TIFF ? TIFF_LZW : (format->fif == FIF_EXR ? EXR_NONE : 0);
    if (fiSave(format->fif, bitmap, WrittenPath(path, *format), flags))
        HDRProgressThread::reportMessage(kStep, tr("Speichern erfolgreich"), 0, 1.0f);
    else
        HDRProgressThread::logMessage(kStep,
                                      tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                          tr("konnte nicht erstellt werden"),
                                      2);
}
