#pragma once
// Image files for the document tests, made here: TIFF structures with EXIF written byte by byte
// (TIFF, DNG, the EXIF block of a JPEG) and plain pictures through FreeImage.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>
#include <vector>

namespace Fixture {

// One TIFF directory entry; `blob` >= 0 makes the value the file offset of that blob, `subIfd` >= 0
// the file offset of that directory.
struct SEntry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    QByteArray data;
    int blob = -1;
    int subIfd = -1;
};

class CTiffBuilder {
public:
    // Directory 0 heads the file; the others are reached through sub-directory entries.
    int AddIfd();
    int AddBlob(const QByteArray &bytes);
    void Ascii(int ifd, uint16_t tag, const QByteArray &text);
    void Bytes(int ifd, uint16_t tag, const std::vector<uint8_t> &values, uint16_t type = 1);
    void Shorts(int ifd, uint16_t tag, const std::vector<uint16_t> &values);
    void Longs(int ifd, uint16_t tag, const std::vector<uint32_t> &values);
    void Rationals(int ifd, uint16_t tag, const std::vector<std::pair<uint32_t, uint32_t>> &values, bool sign = false);
    void BlobOffset(int ifd, uint16_t tag, int blob);
    void SubIfd(int ifd, uint16_t tag, int subIfd);
    QByteArray Build() const;

private:
    void Add(int ifd, SEntry e);
    std::vector<std::vector<SEntry>> m_Ifds;
    std::vector<QByteArray> m_Blobs;
};

// The camera data written into fixtures.
struct SExifData {
    QByteArray make = "Tavrel Test";
    QByteArray model = "Bench <One> & Co";
    QByteArray dateTime = "2012:03:01 10:20:30";
    std::pair<uint32_t, uint32_t> exposureTime{10, 2503};
    std::pair<uint32_t, uint32_t> fNumber{28, 10};
    uint16_t iso = 400;
    uint16_t orientation = 1;
    uint32_t dpi = 240;
    bool gps = true;
};

// Adds Make, Model, DateTime, Orientation, resolution, an EXIF and a GPS directory to directory 0.
void AddExif(CTiffBuilder &tiff, const SExifData &exif);

// The EXIF block of a JPEG (APP1 payload without marker): "Exif\0\0" and a TIFF structure.
QByteArray ExifApp1(const SExifData &exif);
// A baseline JPEG of an 8-bit picture (R, G, B bytes, top-down) with the EXIF block.
bool WriteJpegWithExif(const QString &path, int width, int height, const std::vector<uint8_t> &rgb,
                       const SExifData &exif, int quality = 95);
// An uncompressed RGB TIFF of 8 or 16 bits per sample (top-down samples) with EXIF.
bool WriteTiffRGB(const QString &path, int width, int height, int bits, const std::vector<uint16_t> &rgb,
                  const SExifData &exif);
// A DNG: a linear 16-bit RGB raw picture in a sub-directory, an embedded JPEG preview and EXIF.
bool WriteDng(const QString &path, int width, int height, const std::vector<uint16_t> &rgb,
              const std::vector<uint8_t> &previewJpeg, const SExifData &exif);
bool WriteFile(const QString &path, const QByteArray &bytes);
QByteArray ReadFile(const QString &path);

} // namespace Fixture
