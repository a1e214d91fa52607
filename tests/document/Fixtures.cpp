/*
 * Builds little-endian TIFF byte streams in memory and writes image fixtures from them.
 * CTiffBuilder collects directories, each a list of entries kept sorted by tag, and separate byte
 * blobs. Its typed helpers encode values into entries, and Build lays out every directory first
 * and then every blob, filling blob and sub-directory entries with their final file offsets.
 * AddExif writes into directory 0 without creating it, so ExifApp1, WriteTiffRGB and WriteDng each
 * call AddIfd before it. WriteJpegWithExif splices the resulting EXIF block into a Qt-encoded
 * JPEG.
 */
#include "tests/document/Fixtures.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImage>

namespace Fixture {

namespace {

// Little-endian: 0x1234 appends 0x34 and then 0x12.
void put16(QByteArray &b, uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void put32(QByteArray &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}


// Bytes one directory occupies: a 2-byte count, 12 per entry, a 4-byte next offset, and every
// value over 4 bytes stored after it, padded to even. Three entries with one 7-byte value give
// 2+36+4+8=50. This must match the layout Build writes.
int ifdSize(const std::vector<SEntry> &ifd)
{
    int extra = 0;
    for (const SEntry &e : ifd)
        if (e.data.size() > 4)
            extra += int(e.data.size() + (e.data.size() & 1));
    return 2 + 12 * int(ifd.size()) + 4 + extra;
}

} // namespace

int CTiffBuilder::AddIfd()
{
    m_Ifds.emplace_back();
    return int(m_Ifds.size()) - 1;
}

int CTiffBuilder::AddBlob(const QByteArray &bytes)
{
    m_Blobs.push_back(bytes);
    return int(m_Blobs.size()) - 1;
}

// Inserts before the first entry whose tag is not smaller, so entries stay in ascending tag order
// and a duplicate tag is kept beside the earlier one. ifd must be an index returned by AddIfd.
void CTiffBuilder::Add(int ifd, SEntry e)
{
    auto &entries = m_Ifds[size_t(ifd)];
    auto it = entries.begin();
    while (it != entries.end() && it->tag < e.tag)
        ++it;
    entries.insert(it, e);
}

void CTiffBuilder::Ascii(int ifd, uint16_t tag, const QByteArray &text)
{
    // The count includes the terminating NUL, so "N" gives count 2 and 2 bytes, which Build stores
    // inline.
    SEntry e{tag, 2, uint32_t(text.size() + 1), text + '\0'};
    Add(ifd, e);
}

// Type defaults to 1; the count is the number of bytes.
void CTiffBuilder::Bytes(int ifd, uint16_t tag, const std::vector<uint8_t> &values, uint16_t type)
{
    SEntry e{tag, type, uint32_t(values.size()), QByteArray(reinterpret_cast<const char *>(values.data()), qsizetype(values.size()))};
    Add(ifd, e);
}

void CTiffBuilder::Shorts(int ifd, uint16_t tag, const std::vector<uint16_t> &values)
{
    SEntry e{tag, 3, uint32_t(values.size()), {}};
    for (uint16_t v : values)
        put16(e.data, v);
    Add(ifd, e);
}

void CTiffBuilder::Longs(int ifd, uint16_t tag, const std::vector<uint32_t> &values)
{
    SEntry e{tag, 4, uint32_t(values.size()), {}};
    for (uint32_t v : values)
        put32(e.data, v);
    Add(ifd, e);
}

void CTiffBuilder::Rationals(int ifd, uint16_t tag, const std::vector<std::pair<uint32_t, uint32_t>> &values, bool sign)
{
    // Type 10 when sign is set, else 5; each pair takes 8 bytes, so rationals are always stored
    // out of line.
    SEntry e{tag, uint16_t(sign ? 10 : 5), uint32_t(values.size()), {}};
    for (const auto &v : values) {
        put32(e.data, v.first);
        put32(e.data, v.second);
    }
    Add(ifd, e);
}

void CTiffBuilder::BlobOffset(int ifd, uint16_t tag, int blob)
{
    // Four zero bytes hold the place of a LONG that Build replaces with the blob's offset.
    SEntry e{tag, 4, 1, QByteArray(4, '\0')};
    e.blob = blob;
    Add(ifd, e);
}

void CTiffBuilder::SubIfd(int ifd, uint16_t tag, int subIfd)
{
    SEntry e{tag, 4, 1, QByteArray(4, '\0')};
    e.subIfd = subIfd;
    Add(ifd, e);
}

QByteArray CTiffBuilder::Build() const
{
    std::vector<uint32_t> ifdOffsets;
    // Offsets start at 8, after the header. Directories come in index order, then blobs, each
    // padded to an even size.
    uint32_t at = 8;
    for (const auto &ifd : m_Ifds) {
        ifdOffsets.push_back(at);
        at += uint32_t(ifdSize(ifd));
    }
    std::vector<uint32_t> blobOffsets;
    for (const QByteArray &b : m_Blobs) {
        blobOffsets.push_back(at);
        at += uint32_t(b.size() + (b.size() & 1));
    }

    // "II" marks little-endian byte order, followed by 42 and the offset of directory 0, which
    // always sits at 8.
    QByteArray out("II*\0", 4);
    put32(out, 8);
    for (size_t i = 0; i < m_Ifds.size(); ++i) {
        const auto &ifd = m_Ifds[i];
        // The out-of-line area starts right after the next-directory field, as ifdSize counts it.
        uint32_t extraAt = ifdOffsets[i] + 2 + 12 * uint32_t(ifd.size()) + 4;
        QByteArray extra;
        put16(out, uint16_t(ifd.size()));
        for (const SEntry &e : ifd) {
            put16(out, e.tag);
            put16(out, e.type);
            put32(out, e.count);
            QByteArray value = e.data;
            if (e.blob >= 0) {
                value.clear();
                put32(value, blobOffsets[size_t(e.blob)]);
            } else if (e.subIfd >= 0) {
                value.clear();
                put32(value, ifdOffsets[size_t(e.subIfd)]);
            }
            // A value over 4 bytes is replaced by its offset in the out-of-line area. A shorter
            // one is padded to 4 bytes: one SHORT 2 becomes 02 00 00 00.
            if (value.size() > 4) {
                put32(out, extraAt + uint32_t(extra.size()));
                extra += value;
                if (value.size() & 1)
                    extra.append('\0');
            } else {
                value.append(QByteArray(4 - value.size(), '\0'));
                out += value;
            }
        }
        // Every next-directory offset is 0, so directories other than 0 are reached only through
        // SubIfd entries.
        put32(out, 0);
        out += extra;
    }
    for (const QByteArray &b : m_Blobs) {
        out += b;
        if (b.size() & 1)
            out.append('\0');
    }
    return out;
}

void AddExif(CTiffBuilder &tiff, const SExifData &exif)
{
    tiff.Ascii(0, 271, exif.make);
    tiff.Ascii(0, 272, exif.model);
    tiff.Shorts(0, 274, {exif.orientation});
    tiff.Rationals(0, 282, {{exif.dpi, 1}});
    tiff.Rationals(0, 283, {{exif.dpi, 1}});
    tiff.Shorts(0, 296, {2});
    tiff.Ascii(0, 306, exif.dateTime);
    // The new directory's index depends on those added before, so callers must not assume a fixed
    // number.
    const int ex = tiff.AddIfd();
    tiff.Rationals(ex, 33434, {exif.exposureTime});
    tiff.Rationals(ex, 33437, {exif.fNumber});
    tiff.Shorts(ex, 34855, {exif.iso});
    tiff.Ascii(ex, 36867, exif.dateTime);
    tiff.Rationals(ex, 37386, {{50, 1}});
    // The link can be added after the directory is filled, because Build resolves offsets only at
    // the end.
    tiff.SubIfd(0, 34665, ex);
    if (exif.gps) {
        const int gps = tiff.AddIfd();
        tiff.Bytes(gps, 0, {2, 2, 0, 0});
        tiff.Ascii(gps, 1, "N");
        tiff.Rationals(gps, 2, {{48, 1}, {8, 1}, {2960, 100}});
        tiff.Ascii(gps, 3, "E");
        tiff.Rationals(gps, 4, {{11, 1}, {34, 1}, {1250, 100}});
        tiff.SubIfd(0, 34853, gps);
    }
}

QByteArray ExifApp1(const SExifData &exif)
{
    CTiffBuilder tiff;
    tiff.AddIfd();
    AddExif(tiff, exif);
    // The TIFF offsets count from the start of the TIFF structure, not from the "Exif" prefix.
    return QByteArray("Exif\0\0", 6) + tiff.Build();
}

static QByteArray jpegBytes(int width, int height, const std::vector<uint8_t> &rgb, int quality)
{
    QImage image(width, height, QImage::Format_RGB888);
    // rgb must hold width*height*3 bytes, copied row by row into the scan lines.
    for (int y = 0; y < height; ++y)
        memcpy(image.scanLine(y), rgb.data() + size_t(y) * width * 3, size_t(width) * 3);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

bool WriteJpegWithExif(const QString &path, int width, int height, const std::vector<uint8_t> &rgb,
                       const SExifData &exif, int quality)
{
    QByteArray jpeg = jpegBytes(width, height, rgb, quality);
    // A failed save leaves bytes empty, which this check turns into false.
    if (jpeg.size() < 4)
        return false;
    // Drop a JFIF APP0 segment and put the EXIF block right after the start marker.
    int rest = 2;
    // An APP0 directly after SOI is skipped along with its length field, which counts itself. For
    // example, length 16 gives rest = 2+2+16 = 20.
    if (uint8_t(jpeg[2]) == 0xFF && uint8_t(jpeg[3]) == 0xE0)
        rest = 4 + ((uint8_t(jpeg[4]) << 8) | uint8_t(jpeg[5]));
    const QByteArray app1 = ExifApp1(exif);
    QByteArray segment;
    segment.append(char(0xFF));
    segment.append(char(0xE1));
    // The big-endian length counts its own two bytes but not the marker.
    const int len = int(app1.size()) + 2;
    segment.append(char(len >> 8));
    segment.append(char(len & 0xFF));
    segment += app1;
    return WriteFile(path, jpeg.left(2) + segment + jpeg.mid(rest));
}

bool WriteTiffRGB(const QString &path, int width, int height, int bits, const std::vector<uint16_t> &rgb,
                  const SExifData &exif)
{
    CTiffBuilder tiff;
    tiff.AddIfd();
    QByteArray pixels;
    // At 8 bits only the low byte of each sample is kept; at 16 bits samples are written
    // little-endian.
    for (uint16_t v : rgb) {
        if (bits == 8)
            pixels.append(char(v));
        else
            put16(pixels, v);
    }
    // The whole picture is one strip, so RowsPerStrip is the height and StripByteCounts is the
    // blob size.
    const int blob = tiff.AddBlob(pixels);
    tiff.Longs(0, 256, {uint32_t(width)});
    tiff.Longs(0, 257, {uint32_t(height)});
    tiff.Shorts(0, 258, {uint16_t(bits), uint16_t(bits), uint16_t(bits)});
    tiff.Shorts(0, 259, {1});
    tiff.Shorts(0, 262, {2});
    tiff.BlobOffset(0, 273, blob);
    tiff.Shorts(0, 277, {3});
    tiff.Longs(0, 278, {uint32_t(height)});
    tiff.Longs(0, 279, {uint32_t(pixels.size())});
    tiff.Shorts(0, 284, {1});
    AddExif(tiff, exif);
    return WriteFile(path, tiff.Build());
}

bool WriteDng(const QString &path, int width, int height, const std::vector<uint16_t> &rgb,
              const std::vector<uint8_t> &previewJpeg, const SExifData &exif)
{
    CTiffBuilder tiff;
    tiff.AddIfd();
    // Directory 0: the preview, JPEG-compressed.
    const QByteArray jpeg(reinterpret_cast<const char *>(previewJpeg.data()), qsizetype(previewJpeg.size()));
    // Directory 0 holds the preview blob; the raw picture gets a sub-directory of its own further
    // down.
    const int previewBlob = tiff.AddBlob(jpeg);
    tiff.Longs(0, 254, {1});
    tiff.Longs(0, 256, {uint32_t(width)});
    tiff.Longs(0, 257, {uint32_t(height)});
    tiff.Shorts(0, 258, {8, 8, 8});
    tiff.Shorts(0, 259, {7});
    tiff.Shorts(0, 262, {6});
    tiff.BlobOffset(0, 273, previewBlob);
    tiff.Shorts(0, 277, {3});
    tiff.Longs(0, 278, {uint32_t(height)});
    tiff.Longs(0, 279, {uint32_t(jpeg.size())});
    tiff.Bytes(0, 50706, {1, 4, 0, 0});
    tiff.Bytes(0, 50707, {1, 1, 0, 0});
    tiff.Ascii(0, 50708, exif.make + " " + exif.model);
    tiff.Rationals(0, 50721, {{10000, 10000}, {0, 1}, {0, 1}, {0, 1}, {10000, 10000}, {0, 1}, {0, 1}, {0, 1}, {10000, 10000}}, true);
    tiff.Shorts(0, 50778, {21});
    tiff.Rationals(0, 50728, {{1, 1}, {1, 1}, {1, 1}});
    AddExif(tiff, exif);
    // The raw picture: linear RGB, 16 bits per sample.
    const int raw = tiff.AddIfd();
    QByteArray pixels;
    for (uint16_t v : rgb)
        put16(pixels, v);
    const int rawBlob = tiff.AddBlob(pixels);
    tiff.Longs(raw, 254, {0});
    tiff.Longs(raw, 256, {uint32_t(width)});
    tiff.Longs(raw, 257, {uint32_t(height)});
    tiff.Shorts(raw, 258, {16, 16, 16});
    tiff.Shorts(raw, 259, {1});
    tiff.Shorts(raw, 262, {34892});
    tiff.BlobOffset(raw, 273, rawBlob);
    tiff.Shorts(raw, 277, {3});
    tiff.Longs(raw, 278, {uint32_t(height)});
    tiff.Longs(raw, 279, {uint32_t(pixels.size())});
    tiff.Shorts(raw, 284, {1});
    tiff.Longs(raw, 50717, {65535});
    tiff.SubIfd(0, 330, raw);
    return WriteFile(path, tiff.Build());
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opens and the whole buffer is written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    // An unopenable file gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace Fixture
