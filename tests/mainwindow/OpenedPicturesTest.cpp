// What an opened picture becomes, pinned by hashes: the exposure's 16-bit pixels and preview, the
// series' result and its preview, and the picture the view shows. Any change of the opening road
// that changes a single sample fails here.
#include "document/ExposureSeries.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRMainWindow.h"
#include "tests/mainwindow/ShownPictureHash.h"

#include <FreeImage.h>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kWidth = 1500; // above the 1-megapixel preview budget: the preview is resampled
constexpr int kHeight = 1000;

// A gradient with grain, as a camera's picture has; 16-bit samples or 8-bit ones.
FIBITMAP *makePicture(bool wide)
{
    FIBITMAP *bitmap = wide ? FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight) : FreeImage_Allocate(kWidth, kHeight, 24);
    uint32_t s = 777u;
    for (int y = 0; y < kHeight; ++y) {
        BYTE *line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < kWidth; ++x) {
            s = s * 1664525u + 1013904223u;
            const int v = (x * 37 + y * 53) % 65536;
            const int grain = int((s >> 20) & 2047);
            if (wide) {
                auto *p = reinterpret_cast<FIRGB16 *>(line) + x;
                p->red = WORD(std::min(65535, v + grain));
                p->green = WORD(std::min(65535, v / 2 + 12000 + grain));
                p->blue = WORD(std::max(0, 65535 - v - grain));
            } else {
                line[x * 3 + FI_RGBA_RED] = BYTE(std::min(255, (v >> 8) + (grain >> 6)));
                line[x * 3 + FI_RGBA_GREEN] = BYTE(std::min(255, (v >> 9) + 40 + (grain >> 7)));
                line[x * 3 + FI_RGBA_BLUE] = BYTE(std::max(0, 255 - (v >> 8) - (grain >> 6)));
            }
        }
    }
    return bitmap;
}

QString writePicture(const QString &path, FREE_IMAGE_FORMAT format, bool wide, int flags)
{
    FIBITMAP *bitmap = makePicture(wide);
    EXPECT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), flags));
    FreeImage_Unload(bitmap);
    return path;
}

void addSamples(QCryptographicHash &hash, const uint16_t *samples, int width, int height)
{
    ASSERT_NE(samples, nullptr);
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(samples), qsizetype(width) * height * 3 * 2));
}

QByteArray shownHash(const QPixmap &pixmap)
{
    return shownPictureHash(pixmap).toHex().left(16);
}

// The exposure at full size and its preview, and the series' preview result, as one hash.
std::string pixelsHash(const CExposureSeries &series, const CExposure &exposure)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    addSamples(hash, exposure.m_pImage, exposure.m_iWidth, exposure.m_iHeight);
    addSamples(hash, exposure.m_pPreviewImage, exposure.m_iPreviewWidth, exposure.m_iPreviewHeight);
    addSamples(hash, series.m_pPreviewImage, series.m_iPreviewWidth, series.m_iPreviewHeight);
    return hash.result().toHex().left(16).toStdString();
}

// One picture of a test: how it is written and what it must become.
struct SOpenedCase
{
    const char *name;
    FREE_IMAGE_FORMAT format;
    bool wide;
    int flags;
    const char *pixels; // the exposure at full size and its preview, the series' preview result
    const char *shown;  // the view's picture
};

// Writes the case's picture, opens it in the window and checks its single exposure and the pixels'
// hash.
void openCase(HDRMainWindow &window, const QTemporaryDir &dir, const SOpenedCase &c, CExposureSeries *&series,
              const CExposure *&exposure)
{
    const QString path = writePicture(dir.filePath(QString::fromLatin1(c.name)), c.format, c.wide, c.flags);
    window.loadExposureLatitude({path});
    series = window.m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->GetExposureCount(), 1);
    exposure = series->GetExposure(0);
    ASSERT_EQ(exposure->m_iWidth, kWidth);
    ASSERT_EQ(exposure->m_iHeight, kHeight);
    EXPECT_EQ(pixelsHash(*series, *exposure), c.pixels);
}

} // namespace

TEST(OpenedPictures, PixelsPreviewsAndShownResultStayTheSame)
{
    QTemporaryDir dir;
    const SOpenedCase cases[] = {
        {"Kamera.jpg", FIF_JPEG, false, 90, "54445bb187af5fa1", "192a28f07b327b68"},
        {"Scan 16 bit.tif", FIF_TIFF, true, TIFF_NONE, "a326b9a1bc39be62", "20d8f260b8125011"},
        {"Grafik.png", FIF_PNG, false, 0, "039ddf326eee7586", "c47d8285645e007f"},
    };
    HDRMainWindow window{QString(), QString()};
    window.show();
    // Nothing is saved between the pictures.
    GUI::SetModalHandler([](QDialog &dialog) { dialog.reject(); });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CExposureSeries *series = nullptr;
        const CExposure *exposure = nullptr;
        ASSERT_NO_FATAL_FAILURE(openCase(window, dir, c, series, exposure));
        EXPECT_EQ(shownHash(window.imagePreview()->shownPixmap()).toStdString(), c.shown);
    }
    GUI::SetModalHandler(nullptr);
}

// The same pictures opened in full-size mode: the series' full-size result is the exposure's
// pixels, and the view shows the full-size result.
TEST(OpenedPictures, FullSizeModeResultAndShownPictureStayTheSame)
{
    QTemporaryDir dir;
    const SOpenedCase cases[] = {
        {"Kamera.jpg", FIF_JPEG, false, 90, "54445bb187af5fa1", "be476ad8fa77fb1f"},
        {"Scan 16 bit.tif", FIF_TIFF, true, TIFF_NONE, "a326b9a1bc39be62", "20d8f260b8125011"},
        {"Grafik.png", FIF_PNG, false, 0, "039ddf326eee7586", "c47d8285645e007f"},
    };
    const bool previewMode = COptions::instance()->m_bPreviewMode;
    COptions::instance()->m_bPreviewMode = false;
    {
        HDRMainWindow window{QString(), QString()};
        window.show();
        GUI::SetModalHandler([](QDialog &dialog) { dialog.reject(); });
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            CExposureSeries *series = nullptr;
            const CExposure *exposure = nullptr;
            ASSERT_NO_FATAL_FAILURE(openCase(window, dir, c, series, exposure));
            ASSERT_EQ(series->m_iWidth, kWidth);
            ASSERT_NE(series->m_pImage, nullptr);
            EXPECT_TRUE(std::equal(exposure->m_pImage, exposure->m_pImage + size_t(kWidth) * kHeight * 3, series->m_pImage));
            EXPECT_EQ(shownHash(window.imagePreview()->shownPixmap()).toStdString(), c.shown);
        }
        GUI::SetModalHandler(nullptr);
    }
    COptions::instance()->m_bPreviewMode = previewMode;
}
