// The main window's image file reading, shared with the loader threads.
#include "gui/ShellServices.h"
#include "tests/document/Fixtures.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>

namespace {

constexpr int W = 40, H = 30;

} // namespace

TEST(LoadImageToFiBitmap, FormatComesFromTheSignatureFirst)
{
    CTestFolder folder;
    const QString jpegAsPng = folder.Path(QStringLiteral("eigentlich JPEG.png"));
    const QString text = folder.Path(QStringLiteral("kein Bild.jpg"));
    ASSERT_TRUE(Fixture::WriteJpegWithExif(jpegAsPng, W, H, Pattern8(W, H), Fixture::SExifData()));
    ASSERT_TRUE(Fixture::WriteFile(text, QByteArray("nur Text, kein Bild")));
    EXPECT_EQ(IShellServices::fiReadableFormat(jpegAsPng), FIF_JPEG);
    float luminance = 0.5f;
    SBitmap b(IShellServices::LoadImageToFiBitmap(jpegAsPng, &luminance, true));
    ASSERT_NE(b.p, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b.p), unsigned(W));
    EXPECT_EQ(luminance, -1.0f);

    luminance = 0.5f;
    EXPECT_EQ(IShellServices::LoadImageToFiBitmap(text, &luminance, true), nullptr);
    EXPECT_EQ(luminance, -1.0f);
    EXPECT_EQ(IShellServices::LoadImageToFiBitmap(folder.Path(QStringLiteral("fehlt.tif")), nullptr, true), nullptr);
}

// A RAW file's embedded preview is measured only when the camera-display box is ticked.
TEST(LoadImageToFiBitmap, RawPreviewLuminanceFollowsTheSwitch)
{
    STestWindows windows;
    CTestFolder folder;
    const QString jpeg = folder.Path(QStringLiteral("vorschau.jpg"));
    const QString dng = folder.Path(QStringLiteral("roh ä.dng"));
    ASSERT_TRUE(Fixture::WriteJpegWithExif(jpeg, W, H, Pattern8(W, H), Fixture::SExifData()));
    const QByteArray preview = Fixture::ReadFile(jpeg);
    ASSERT_TRUE(Fixture::WriteDng(dng, W, H, Pattern16(W, H), std::vector<uint8_t>(preview.begin(), preview.end()),
                                  Fixture::SExifData()));
    for (const bool on : {false, true}) {
        windows.raw->m_pRAWjpgprvlumCheckBox->setChecked(on);
        float luminance = 0.5f;
        SBitmap b(IShellServices::LoadImageToFiBitmap(dng, &luminance));
        ASSERT_NE(b.p, nullptr) << on;
        if (on) {
            EXPECT_GT(luminance, 0.0f);
            EXPECT_LT(luminance, 1.0f);
        } else {
            EXPECT_EQ(luminance, -1.0f);
        }
    }
}
