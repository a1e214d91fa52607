#pragma once
// Inside the image writer: the format table, the flag rules and the crop with subtitle. Shared by
// the writer's files and its tests.

#include "gui/ImageFormatSettings.h"

#include <QtCore/QString>
#include <cstdint>
#include <memory>

struct FIBITMAP;
struct SCropData;

namespace ImageWriter {

enum class EDepth { e8, e16, e32 };

struct SFormat {
    const char *ending;     // lower-case, tested on exactly its own length
    EDepth depth;
    int fif;                // FREE_IMAGE_FORMAT
    const char *writtenAs;  // the ending the file is written under; null: the name as given
    bool thumbnail;
    const char *message;    // after the path in the progress message
};

// The format a path's ending selects; null for any other ending.
const SFormat *FormatOf(const QString &path);
// The path with its ending replaced by the written-as ending.
QString WrittenPath(const QString &path, const SFormat &format);
int TiffFlags(int index);
int PngFlags(const SImageFormatSettings &settings);
// The given quality inside 1..99, else 10 + 90 x the slider's fraction, clamped and truncated.
int JpegQuality(int given, float sliderFraction);
int SaveFlags(const SFormat &format, const SImageFormatSettings &settings, int jpegQuality);

// Rows bottom-up: FreeImage row r takes picture row height - 1 - r.
void Fill8(FIBITMAP *bitmap, const std::uint16_t *pixels, int width, int height, bool report);
void Fill16(FIBITMAP *bitmap, const std::uint16_t *pixels, int width, int height, bool report);

// The embedded thumbnail, 100 pixels on its longer side; null when it cannot be made.
FIBITMAP *MakeThumbnail(FIBITMAP *bitmap);

struct SCroppedPicture {
    std::unique_ptr<std::uint16_t[]> pixels;
    int width = 0;
    int height = 0;
};
// Cuts the picture to the crop data's rectangle and burns in its subtitle. False (picture to be
// written uncropped) for an empty rectangle or when the buffers cannot be had.
bool CropPicture(const SCropData *cropData, const std::uint16_t *pixels, int width, int height,
                 SCroppedPicture &result);
// The size the subtitle is rendered at: halved until it fits QImage's limits; returns the factor.
int SubtitleScale(int width, int height, int &scaledWidth, int &scaledHeight);

} // namespace ImageWriter
