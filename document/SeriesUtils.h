#pragma once
// Utilities the exposure and series code share: rescaling of freshly decoded bitmaps, the chunk
// files of the series' side files, file names and thumbnail sizes.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

struct FIBITMAP;
class CExposureSeries;

// A load request: the file, its decoded bitmap (null until loaded) and the mean luminance of a
// RAW file's embedded preview.
struct SExp {
    QString strPath;
    FIBITMAP *pBitmap = nullptr;
    float fPreviewLuminance = 0.0f;
    // pBitmap already holds the decode (null when it failed): the series does not decode again.
    bool bDecoded = false;
};
using VecSExp = QVector<SExp>;

// Decodes every request in full and keeps the results in the requests (bDecoded set), so a caller
// can find out whether anything loads before it gives up what it holds. True when at least one
// picture decoded. Call on the GUI thread. The decoders are left waiting for the files' metadata:
// LoadExposures ends them, else the caller (ReleaseIdleDecoders).
bool DecodeRequests(VecSExp &requests);
// Gives back the bitmaps that DecodeRequests left in the requests.
void ReleaseDecodedRequests(VecSExp &requests);

// Scales a decoded bitmap by the RAW window's percentage and method (times factor when above 0),
// or to a fixed size when both width and height are above 0; the smaller side is kept at least
// 120.25 pixels and the picture at most 715.827881 megapixels. Returns the bitmap to use from now
// on: the same one, or a new one after the old was released. A picture that would need a side
// above 32,767 pixels is refused: the bitmap is released, the refusal logged (with the file name
// of path when given) and null returned. Null gives null. Call on the GUI thread.
// The size rule of ReScaleImage for a W x H picture at a percentage (before the side limit).
void CalcReScaleSize(int W, int H, float percent, float factor, int width, int height, float *w, float *h);
FIBITMAP *ReScaleImage(CExposureSeries *series, FIBITMAP *bitmap, float factor, int width, int height,
                       const QString &path = QString());

// Result codes of WriteBufferChunk.
enum EChunkWriteResult : int { eCHUNK_WRITTEN = 0, eCHUNK_CANNOT_OPEN = 1, eCHUNK_WRITE_FAILED = 2 };

// Writes length bytes of buffer + offset into the file at path, qCompress'ed when the engine's
// compress switch is on, whole or not at all: the data goes beside the target and replaces it only
// once complete. A short write or a failed commit is eCHUNK_WRITE_FAILED; the old file then stays.
int WriteBufferChunk(const uint8_t *buffer, int64_t offset, int64_t length, const QString &path);
// Name of chunk i: the path for i = 0, else the path followed by i.
QString BufferChunkPath(const QString &path, int index);
// Reads the chunk files of a buffer of length bytes, one after another, into buffer. False when a
// chunk is missing, empty, damaged or holds more than the buffer has room for (a compressed one is
// refused as soon as it inflates past its claimed length); the bytes not read are then zeroed and
// nothing is written past the buffer.
bool ReadBufferChunks(uint8_t *buffer, int64_t length, const QString &path);

// The file name of a path written with "/" or with backslashes.
QString ExtractFileName(const QString &path);
// Thumbnail size of about 160 x 120 for a picture; returns the height.
int CalcThumbnailSize(int width, int height, int *thumbWidth = nullptr, int *thumbHeight = nullptr);
QByteArray CompressByteArray(const QByteArray &data, int level);
QByteArray UncompressByteArray(const QByteArray &data);
