// Crop, mirror, flip and quarter turns of an exposure's four planes, in place.

#include "document/Exposure.h"
#include "document/ExposurePlanes.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Resample.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cstring>

using namespace exposure_detail;

namespace {

// Three 16-bit channels. Transforming the RGB plane as SPixel48 elements moves each pixel's 6
// bytes as one unit.
struct SPixel48 {
    uint16_t c[3];
};

enum class ETransform { eMirror, eFlip, eLeft, eRight };

// Writes plane (W x H elements, copied to tmp first) back transformed.
template <typename T>
void transformPlane(T *plane, int W, int H, T *tmp, ETransform how)
{
    // A missing plane or a non-positive size is skipped, which lets callers pass planes that were
    // never allocated.
    if (!plane || W <= 0 || H <= 0)
        return;
    const size_t w = size_t(W), h = size_t(H);
    // The copy is the source for every case. tmp must therefore hold at least W*H*sizeof(T) bytes,
    // and plane and tmp must not overlap.
    std::memcpy(tmp, plane, w * h * sizeof(T));
    switch (how) {
    case ETransform::eMirror:
        // Mirror reverses each row. For example, with w = 4, source x = 0 lands at x = 3.
        for (size_t y = 0; y < h; ++y) {
            const T *src = tmp + y * w;
            T *dst = plane + y * w;
            for (size_t x = 0; x < w; ++x)
                dst[x] = src[w - 1 - x];
        }
        break;
    case ETransform::eFlip:
        // Flip copies whole rows in reverse order, so row 0 takes the old last row.
        for (size_t y = 0; y < h; ++y)
            std::memcpy(plane + y * w, tmp + (h - 1 - y) * w, w * sizeof(T));
        break;
    case ETransform::eLeft:
    case ETransform::eRight: {
        // New plane h wide and w high, walked in tiles so that reads and writes both stay near.
        constexpr size_t kTile = 64;
        // After the turn, each new row has h elements. For a left turn of a 4 x 2 plane, old (x 0,
        // y 0) goes to new row 3, column 0.
        const bool left = how == ETransform::eLeft;
        for (size_t y0 = 0; y0 < h; y0 += kTile) {
            const size_t y1 = std::min(h, y0 + kTile);
            for (size_t x0 = 0; x0 < w; x0 += kTile) {
                const size_t x1 = std::min(w, x0 + kTile);
                for (size_t x = x0; x < x1; ++x) {
                    // left: new(y, W - 1 - x) = old(x, y); right: new(H - 1 - y, x) = old(x, y)
                    T *row = plane + (left ? (w - 1 - x) : x) * h;
                    if (left) {
                        for (size_t y = y0; y < y1; ++y)
                            row[y] = tmp[y * w + x];
                    } else {
                        for (size_t y = y0; y < y1; ++y)
                            row[h - 1 - y] = tmp[y * w + x];
                    }
                }
            }
        }
        break;
    }
    }
}

} // namespace

static void transformExposure(CExposure *e, ETransform how)
{
    const int64_t full = pixelCount(e->m_iWidth, e->m_iHeight);
    const int64_t preview = pixelCount(e->m_iPreviewWidth, e->m_iPreviewHeight);
    // Six bytes per pixel fits an RGB48 pixel, and so also the 2-byte ghost values. The larger of
    // the full and preview counts is used so one block serves all four planes; for example, 4000 x
    // 3000 needs 72,000,000 bytes. When it cannot be had, nothing is transformed.
    const int64_t tmpBytes = std::max(full, preview) * 6;
    uint8_t *tmp = allocPlane<uint8_t>(tmpBytes);
    if (!tmp)
        return;
    transformPlane(reinterpret_cast<SPixel48 *>(e->m_pImage), e->m_iWidth, e->m_iHeight,
                   reinterpret_cast<SPixel48 *>(tmp), how);
    transformPlane(e->m_pGhostMap, e->m_iWidth, e->m_iHeight, reinterpret_cast<int16_t *>(tmp), how);
    transformPlane(reinterpret_cast<SPixel48 *>(e->m_pPreviewImage), e->m_iPreviewWidth, e->m_iPreviewHeight,
                   reinterpret_cast<SPixel48 *>(tmp), how);
    transformPlane(e->m_pPreviewGhostMap, e->m_iPreviewWidth, e->m_iPreviewHeight, reinterpret_cast<int16_t *>(tmp),
                   how);
    // The sizes are swapped only after all planes are done, because transformPlane still needs the
    // old W and H to read them.
    if (how == ETransform::eLeft || how == ETransform::eRight) {
        std::swap(e->m_iWidth, e->m_iHeight);
        std::swap(e->m_iPreviewWidth, e->m_iPreviewHeight);
    }
    freePlane(tmp);
}

// Mirror, Flip and the two turns all go through transformExposure with a single temporary block.
void CExposure::Mirror()
{
    transformExposure(this, ETransform::eMirror);
}

void CExposure::Flip()
{
    transformExposure(this, ETransform::eFlip);
}

void CExposure::RotateLeft()
{
    transformExposure(this, ETransform::eLeft);
}

void CExposure::RotateRight()
{
    transformExposure(this, ETransform::eRight);
}

namespace {

// Moves the rectangle's rows to the front of the plane (row stride w2); rows move forward only,
// so an overlapping move is safe row by row.
template <typename T>
void cropPlane(T *plane, int W, int x1, int y1, int w2, int h2, int channels)
{
    if (!plane)
        return;
    const size_t rowValues = size_t(w2) * size_t(channels);
    for (int r = 0; r < h2; ++r) {
        // The offset counts values, not pixels. With W = 100, x1 = 10, y1 = 5 and 3 channels, row
        // 0 starts at (5 * 100 + 10) * 3 = 1530.
        const T *src = plane + (size_t(y1 + r) * size_t(W) + size_t(x1)) * size_t(channels);
        std::memmove(plane + size_t(r) * rowValues, src, rowValues * sizeof(T));
    }
}

} // namespace

void CExposure::Crop(int x1, int y1, int x2, int y2, bool rebuildPreviews)
{
    // Corners are clamped into the image. For example, on a 100 x 80 image, Crop(-10, 0, 50, 40)
    // becomes 0..50 by 0..40, giving 50 x 40.
    x1 = std::clamp(x1, 0, std::max(m_iWidth, 0));
    x2 = std::clamp(x2, 0, std::max(m_iWidth, 0));
    y1 = std::clamp(y1, 0, std::max(m_iHeight, 0));
    y2 = std::clamp(y2, 0, std::max(m_iHeight, 0));
    const int w2 = x2 - x1, h2 = y2 - y1;
    // An empty or inverted rectangle leaves the exposure untouched.
    if (w2 <= 0 || h2 <= 0)
        return;
    cropPlane(m_pImage, m_iWidth, x1, y1, w2, h2, 3);
    cropPlane(m_pGhostMap, m_iWidth, x1, y1, w2, h2, 1);
    // The sizes change only after both full planes are moved, because cropPlane reads with the old
    // width as its stride.
    m_iWidth = w2;
    m_iHeight = h2;

    float pw = 0.0f, ph = 0.0f, scale = 0.0f;
    // The preview size is recomputed from the cropped size and the preview megapixel setting.
    MP_CalcSizeForMegapixels(float(w2), float(h2), PreviewMegapixels(), &pw, &ph, &scale);
    const int newPW = int(pw), newPH = int(ph);
    const int64_t newPixels = pixelCount(newPW, newPH);
    // Blocks are reallocated only when the preview grows. A smaller preview reuses the existing
    // blocks, which are large enough.
    if (newPixels > pixelCount(m_iPreviewWidth, m_iPreviewHeight)) {
        // Larger blocks for the larger preview; when one cannot be had the old ones and the old
        // preview size stay, so the exposure remains consistent.
        uint16_t *image = m_pPreviewImage ? allocPlane<uint16_t>(newPixels * 3) : nullptr;
        uint16_t *weight = m_pPreviewWeightMap ? allocPlane<uint16_t>(newPixels) : nullptr;
        int16_t *ghost = m_pPreviewGhostMap ? allocPlane<int16_t>(newPixels) : nullptr;
        if ((m_pPreviewImage && !image) || (m_pPreviewWeightMap && !weight) || (m_pPreviewGhostMap && !ghost)) {
            freePlane(image);
            freePlane(weight);
            freePlane(ghost);
            HDRProgressThread::logMessage(
                0,
                m_strFileName + QStringLiteral(": ") +
                    QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."),
                2);
        } else {
            if (m_pPreviewImage) {
                freePlane(m_pPreviewImage);
                m_pPreviewImage = image;
            }
            if (m_pPreviewWeightMap) {
                freePlane(m_pPreviewWeightMap);
                m_pPreviewWeightMap = weight;
            }
            if (m_pPreviewGhostMap) {
                freePlane(m_pPreviewGhostMap);
                m_pPreviewGhostMap = ghost;
            }
            m_iPreviewWidth = newPW;
            m_iPreviewHeight = newPH;
        }
    } else {
        m_iPreviewWidth = newPW;
        m_iPreviewHeight = newPH;
    }
    // Preview ghost values are cleared over the final preview size, whether or not the blocks were
    // replaced.
    if (m_pPreviewGhostMap)
        std::memset(m_pPreviewGhostMap, 0, size_t(pixelCount(m_iPreviewWidth, m_iPreviewHeight)) * sizeof(int16_t));
    // Without rebuildPreviews, the preview planes keep old content under the new preview size
    // until RebuildPreviews runs.
    if (rebuildPreviews)
        RebuildPreviews();
}

void CExposure::RebuildPreviews()
{
    const float w = float(m_iWidth), h = float(m_iHeight);
    const float pw = float(m_iPreviewWidth), ph = float(m_iPreviewHeight);
    // Each full plane is resampled over its whole area into the preview. A pair is skipped when
    // either of its planes is missing.
    if (m_pImage && m_pPreviewImage)
        MP_ResampleRGB16(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pImage, m_pPreviewImage);
    if (m_pGhostMap && m_pPreviewGhostMap)
        MP_ResampleShortBufferBoxAverage(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pGhostMap, m_pPreviewGhostMap);
}
