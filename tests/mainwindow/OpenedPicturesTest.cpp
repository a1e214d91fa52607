// What an opened picture becomes, pinned by hashes: the exposure's 16-bit pixels and preview, the
// series' result and its preview, and the picture the view shows. Any change of the opening road
// that changes a single sample fails here.
#include "document/ExposureSeries.h"
#include "gui/Modal.h"
#include "gui/OutOfProcessDecode.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/PostProcessing.h"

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
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(image.width()) * 4));
    return hash.result().toHex().left(16);
}

} // namespace

TEST(OpenedPictures, PixelsPreviewsAndShownResultStayTheSame)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        FREE_IMAGE_FORMAT format;
        bool wide;
        int flags;
        const char *pixels;  // the exposure at full size and its preview, the series' preview result
        const char *shown;   // the view's picture
    } cases[] = {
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
        const QString path = writePicture(dir.filePath(QString::fromLatin1(c.name)), c.format, c.wide, c.flags);
        window.loadExposureLatitude({path});
        CExposureSeries *series = window.m_pExposureSeries;
        ASSERT_NE(series, nullptr);
        ASSERT_EQ(series->GetExposureCount(), 1);
        const CExposure *exposure = series->GetExposure(0);
        ASSERT_EQ(exposure->m_iWidth, kWidth);
        ASSERT_EQ(exposure->m_iHeight, kHeight);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        addSamples(hash, exposure->m_pImage, exposure->m_iWidth, exposure->m_iHeight);
        addSamples(hash, exposure->m_pPreviewImage, exposure->m_iPreviewWidth, exposure->m_iPreviewHeight);
        addSamples(hash, series->m_pPreviewImage, series->m_iPreviewWidth, series->m_iPreviewHeight);
        EXPECT_EQ(hash.result().toHex().left(16).toStdString(), c.pixels);
        EXPECT_EQ(shownHash(window.imagePreview()->shownPixmap()).toStdString(), c.shown);
    }
    GUI::SetModalHandler(nullptr);
}

// The post-processing result replaces the series' picture at once, so the series' picture is
// drawn only when no result comes: then the view shows it rather than staying empty (or keeping
// the picture of the document before).
TEST(OpenedPictures, WithoutAResultTheSeriesPictureIsShown)
{
    QTemporaryDir dir;
    const QString first = writePicture(dir.filePath(QStringLiteral("first.png")), FIF_PNG, false, 0);
    FIBITMAP *large = makePicture(false);
    FIBITMAP *small = FreeImage_Rescale(large, 600, 400, FILTER_BOX);
    FreeImage_Unload(large);
    const QString second = dir.filePath(QStringLiteral("second.png"));
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, small, QFile::encodeName(second).constData(), 0));
    FreeImage_Unload(small);

    HDRMainWindow window{QString(), QString()};
    window.show();
    GUI::SetModalHandler([](QDialog &dialog) { dialog.reject(); });
    window.loadExposureLatitude({first});
    ASSERT_NE(window.m_pCurrentPostProcessing, nullptr);
    const QByteArray firstShown = shownHash(window.imagePreview()->shownPixmap());

    // No result buffer can be had: the out-of-memory box is answered and nothing is computed.
    CPostProcessing::FreeResultBuffers();
    CPostProcessing::SetResultAllocator([](std::size_t) -> void * { return nullptr; });
    window.loadExposureLatitude({second});
    CPostProcessing::SetResultAllocator(nullptr);
    GUI::SetModalHandler(nullptr);

    CExposureSeries *series = window.m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->GetExposureCount(), 1);
    EXPECT_EQ(window.m_pCurrentPostProcessing, nullptr);
    const QPixmap shown = window.imagePreview()->shownPixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_NE(shownHash(shown), firstShown);
    EXPECT_EQ(shownHash(shown), shownHash(series->GetPixmap(-1, -1)));
}

// Opening a picture asks one decoder for everything: the check, the pixels and the metadata. None
// is left waiting afterwards.
TEST(OpenedPictures, OneDecoderStartPerOpenedPicture)
{
    QTemporaryDir dir;
    ReleaseIdleDecoders();
    const QString real = DecoderProgramPath();
    ASSERT_FALSE(real.isEmpty());
    const QString starts = dir.filePath(QStringLiteral("starts.txt"));
    const QString program = dir.filePath(QStringLiteral("counting-decoder"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho start >> '" + QFile::encodeName(starts) + "'\nexec '" + QFile::encodeName(real) +
                     "' \"$@\"\n");
    }
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto startCount = [&] {
        QFile file(starts);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    };
    const QString path = writePicture(dir.filePath(QStringLiteral("Kamera.jpg")), FIF_JPEG, false, 90);

    HDRMainWindow window{QString(), QString()};
    window.show();
    GUI::SetModalHandler([](QDialog &dialog) { dialog.reject(); });
    SetDecoderForTesting(program, 0);
    for (int opened = 1; opened <= 2; ++opened) {
        window.loadExposureLatitude({path});
        ASSERT_NE(window.m_pExposureSeries, nullptr);
        ASSERT_EQ(window.m_pExposureSeries->GetExposureCount(), 1);
        EXPECT_TRUE(window.m_pExposureSeries->GetExposure(0)->m_bExifRead);
        EXPECT_EQ(startCount(), opened);
    }
    SetDecoderForTesting(QString(), 0);
    GUI::SetModalHandler(nullptr);
}
