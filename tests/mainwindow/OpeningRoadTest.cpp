// The opening road's own choices, beside the pinned pixels of OpenedPicturesTest: the decoder that
// checks a picture also reads it and its metadata, and the series' picture is drawn only when the
// post-processing result does not replace it.
#include "document/ExposureSeries.h"
#include "gui/Modal.h"
#include "gui/OutOfProcessDecode.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRMainWindow.h"
#include "tests/mainwindow/ShownPictureHash.h"
#include "postprocessing/PostProcessing.h"

#include <FreeImage.h>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A gradient with grain, width x height, saved in the given format.
QString writePicture(const QString &path, FREE_IMAGE_FORMAT format, int width, int height, int flags)
{
    FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
    unsigned s = 99u;
    for (int y = 0; y < height; ++y) {
        BYTE *line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            s = s * 1664525u + 1013904223u;
            line[x * 3 + FI_RGBA_RED] = BYTE((x * 255) / width);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(std::min(255, 40 + (y * 200) / height + int((s >> 28) & 7)));
            line[x * 3 + FI_RGBA_BLUE] = BYTE(255 - (x * 255) / width);
        }
    }
    EXPECT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), flags));
    FreeImage_Unload(bitmap);
    return path;
}

} // namespace

// The post-processing result replaces the series' picture at once, so the series' picture is
// drawn only when no result comes: then the view shows it rather than staying empty (or keeping
// the picture of the document before).
TEST(OpeningRoad, WithoutAResultTheSeriesPictureIsShown)
{
    QTemporaryDir dir;
    const QString first = writePicture(dir.filePath(QStringLiteral("first.png")), FIF_PNG, 1500, 1000, 0);
    const QString second = writePicture(dir.filePath(QStringLiteral("second.png")), FIF_PNG, 600, 400, 0);

    HDRMainWindow window{QString(), QString()};
    window.show();
    GUI::SetModalHandler([](QDialog &dialog) { dialog.reject(); });
    window.loadExposureLatitude({first});
    ASSERT_NE(window.m_pCurrentPostProcessing, nullptr);
    const QByteArray firstShown = shownPictureHash(window.imagePreview()->shownPixmap());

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
    EXPECT_NE(shownPictureHash(shown), firstShown);
    EXPECT_EQ(shownPictureHash(shown), shownPictureHash(series->GetPixmap(-1, -1)));
}

// Opening a picture asks one decoder for everything: the check, the pixels and the metadata. None
// is left waiting afterwards.
TEST(OpeningRoad, OneDecoderStartPerOpenedPicture)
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
    const QString path = writePicture(dir.filePath(QStringLiteral("Kamera.jpg")), FIF_JPEG, 1500, 1000, 90);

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
