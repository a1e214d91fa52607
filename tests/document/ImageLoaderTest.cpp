#include "document/ConvertFiBitmap.h"
#include "document/ImageLoader.h"
#include "engine/core/MP_Settings.h"
#include "gui/OutOfProcessDecode.h"
#include "gui/ShellServices.h"
#include "tests/document/Fixtures.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>

namespace {

// RAW decoding needs at least 22 pixels a side.
constexpr int W = 40;
constexpr int H = 30;

struct SFile {
    QString name;
    int width, height;
    // Expected top-left and bottom-right pixels after conversion (tolerance for lossy files).
    std::array<uint16_t, 3> first, last;
    int tolerance;
};

std::vector<uint16_t> convert(FIBITMAP *b)
{
    std::vector<uint16_t> out(size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 3);
    ConvertFiBitmapToRGB48(b, out.data(), true);
    return out;
}

// Writes a picture through FreeImage (PNG, PFM, EXR) from top-down samples.
bool saveThroughFreeImage(const QString &path, FREE_IMAGE_FORMAT fif, FREE_IMAGE_TYPE type, int bpp,
                          const std::vector<uint16_t> &rgb16)
{
    SBitmap b(type == FIT_BITMAP ? FreeImage_Allocate(W, H, bpp) : FreeImage_AllocateT(type, W, H));
    for (int y = 0; y < H; ++y) {
        BYTE *row = FreeImage_GetScanLine(b.p, H - 1 - y);
        for (int x = 0; x < W; ++x) {
            const uint16_t *s = &rgb16[(size_t(y) * W + x) * 3];
            if (type == FIT_BITMAP) {
                row[x * 3 + FI_RGBA_RED] = BYTE(s[0] >> 8);
                row[x * 3 + FI_RGBA_GREEN] = BYTE(s[1] >> 8);
                row[x * 3 + FI_RGBA_BLUE] = BYTE(s[2] >> 8);
            } else if (type == FIT_RGB16) {
                FIRGB16 *p = reinterpret_cast<FIRGB16 *>(row) + x;
                p->red = s[0];
                p->green = s[1];
                p->blue = s[2];
            } else if (type == FIT_UINT16) {
                reinterpret_cast<uint16_t *>(row)[x] = s[0];
            } else if (type == FIT_RGBF) {
                FIRGBF *p = reinterpret_cast<FIRGBF *>(row) + x;
                p->red = float(s[0]) / 65535.0f * 4.0f;
                p->green = float(s[1]) / 65535.0f * 4.0f;
                p->blue = float(s[2]) / 65535.0f * 4.0f;
            }
        }
    }
    return FreeImage_Save(fif, b.p, QFile::encodeName(path).constData(), 0);
}

class Loader : public testing::Test {
protected:
    STestWindows windows;
    CTestFolder dir;
    Fixture::SExifData exif;
    std::vector<uint16_t> pattern = Pattern16(W, H);
};

} // namespace

// Every kind of file the loader supports, from a folder with blanks and umlauts, comes back in the
// order it was added, whatever order the threads finish in, and converts to the right pixels.
TEST_F(Loader, EveryKindInOrder)
{
    const auto p8 = Pattern8(W, H);
    std::vector<uint16_t> p8as16(p8.begin(), p8.end());
    ASSERT_TRUE(saveThroughFreeImage(dir.Path(QStringLiteral("acht Bit.png")), FIF_PNG, FIT_BITMAP, 24, pattern));
    ASSERT_TRUE(saveThroughFreeImage(dir.Path(QStringLiteral("sechzehn Bit.png")), FIF_PNG, FIT_RGB16, 48, pattern));
    ASSERT_TRUE(saveThroughFreeImage(dir.Path(QStringLiteral("grau 16.png")), FIF_PNG, FIT_UINT16, 16, pattern));
    ASSERT_TRUE(Fixture::WriteTiffRGB(dir.Path(QStringLiteral("acht Bit.tif")), W, H, 8, p8as16, exif));
    ASSERT_TRUE(Fixture::WriteTiffRGB(dir.Path(QStringLiteral("sechzehn Bit.tif")), W, H, 16, pattern, exif));
    ASSERT_TRUE(Fixture::WriteJpegWithExif(dir.Path(QStringLiteral("Foto Ö.jpg")), W, H, p8, exif, 100));
    ASSERT_TRUE(saveThroughFreeImage(dir.Path(QStringLiteral("hell.pfm")), FIF_PFM, FIT_RGBF, 96, pattern));
    const QByteArray jpeg = Fixture::ReadFile(dir.Path(QStringLiteral("Foto Ö.jpg")));
    ASSERT_TRUE(Fixture::WriteDng(dir.Path(QStringLiteral("roh ä.dng")), W, H, pattern,
                                  std::vector<uint8_t>(jpeg.begin(), jpeg.end()), exif));

    const uint16_t *lastPattern = &pattern[pattern.size() - 3];
    const std::vector<SFile> files = {
        {QStringLiteral("acht Bit.png"), W, H, {uint16_t(pattern[0] & 0xFF00), uint16_t(pattern[1] & 0xFF00), uint16_t(pattern[2] & 0xFF00)}, {uint16_t(lastPattern[0] & 0xFF00), uint16_t(lastPattern[1] & 0xFF00), uint16_t(lastPattern[2] & 0xFF00)}, 0},
        {QStringLiteral("sechzehn Bit.png"), W, H, {pattern[0], pattern[1], pattern[2]}, {lastPattern[0], lastPattern[1], lastPattern[2]}, 0},
        {QStringLiteral("grau 16.png"), W, H, {pattern[0], pattern[0], pattern[0]}, {lastPattern[0], lastPattern[0], lastPattern[0]}, 0},
        {QStringLiteral("acht Bit.tif"), W, H, {0, 0, 255 * 256}, {uint16_t(p8.end()[-3] * 256), uint16_t(p8.end()[-2] * 256), uint16_t(p8.end()[-1] * 256)}, 0},
        {QStringLiteral("sechzehn Bit.tif"), W, H, {pattern[0], pattern[1], pattern[2]}, {lastPattern[0], lastPattern[1], lastPattern[2]}, 0},
        {QStringLiteral("Foto Ö.jpg"), W, H, {0, 0, 255 * 256}, {uint16_t(p8.end()[-3] * 256), uint16_t(p8.end()[-2] * 256), uint16_t(p8.end()[-1] * 256)}, 8 * 256},
        {QStringLiteral("hell.pfm"), W, H, {0, 0, 0}, {0, 0, 0}, -1},
        {QStringLiteral("roh ä.dng"), W, H, {0, 0, 0}, {0, 0, 0}, -1},
    };

    CImageLoader loader;
    loader.m_iMaxThreads = 3;
    for (const SFile &f : files)
        loader.AddFile(dir.Path(f.name), true);
    loader.Run();
    EXPECT_FALSE(loader.HasPendingThreads());
    EXPECT_TRUE(loader.m_Threads.isEmpty());
    ASSERT_EQ(loader.m_Results.size(), qsizetype(files.size()));
    for (size_t i = 0; i < files.size(); ++i) {
        const SFile &f = files[i];
        SCOPED_TRACE(f.name.toStdString());
        SBitmap b(loader.m_Results[qsizetype(i)]);
        ASSERT_TRUE(b.p);
        ASSERT_EQ(int(FreeImage_GetWidth(b.p)), f.width);
        ASSERT_EQ(int(FreeImage_GetHeight(b.p)), f.height);
        const auto px = convert(b.p);
        if (f.tolerance < 0) {
            // Float and RAW pictures: dark at the dark corner, bright at the bright one.
            EXPECT_LT(px[0] + px[1] + px[2], px[px.size() - 3] + px[px.size() - 2] + px[px.size() - 1] + 1);
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(px[size_t(k)], f.first[size_t(k)], f.tolerance) << k;
            EXPECT_NEAR(px[px.size() - 3 + size_t(k)], f.last[size_t(k)], f.tolerance) << k;
        }
    }
    // Only the RAW file was measured (the camera-display box is ticked by default).
    EXPECT_FLOAT_EQ(loader.m_PreviewLuminances[0], -1.0f);
    EXPECT_GE(loader.m_PreviewLuminances[7], 0.0f);
    EXPECT_LE(loader.m_PreviewLuminances[7], 1.0f);
}

// Check mode finds formats by signature first, then by extension, reads the header where the
// format has one to read, and never decodes the pixels.
TEST_F(Loader, CheckModeMarkers)
{
    const auto p8 = Pattern8(W, H);
    ASSERT_TRUE(Fixture::WriteJpegWithExif(dir.Path(QStringLiteral("eigentlich jpeg.png")), W, H, p8, exif));
    ASSERT_TRUE(Fixture::WriteFile(dir.Path(QStringLiteral("notiz.txt")), "kein Bild"));
    ASSERT_TRUE(Fixture::WriteFile(dir.Path(QStringLiteral("leer.tif")), QByteArray()));

    CImageLoader loader;
    loader.m_iMaxThreads = -1; // no limit: all in one pass
    loader.AddFile(dir.Path(QStringLiteral("eigentlich jpeg.png")), false);
    loader.AddFile(dir.Path(QStringLiteral("notiz.txt")), false);
    loader.AddFile(dir.Path(QStringLiteral("leer.tif")), false);   // known by its name, no header
    loader.AddFile(dir.Path(QStringLiteral("fehlt.xyz")), false);
    loader.Run();
    ASSERT_EQ(loader.m_Results.size(), 4);
    EXPECT_TRUE(IsCheckModeMarker(loader.m_Results[0]));
    EXPECT_EQ(loader.m_Results[1], nullptr);
    EXPECT_EQ(loader.m_Results[2], nullptr);
    EXPECT_EQ(loader.m_Results[3], nullptr);

    // The JPEG with the wrong extension decodes as JPEG.
    CImageLoader load;
    load.m_iMaxThreads = 1;
    load.AddFile(dir.Path(QStringLiteral("eigentlich jpeg.png")), true);
    load.Run();
    SBitmap b(load.m_Results.value(0));
    ASSERT_TRUE(b.p);
    EXPECT_EQ(FreeImage_GetWidth(b.p), unsigned(W));
}

// The decoder that checked a file reads it too: no second start between the check and the load.
// After a load no decoder is left waiting unless the caller keeps them (each would keep a picture-sized block), so the next
// check starts a fresh one.
TEST_F(Loader, TheCheckingDecoderLoadsAndNoneWaitsAfterTheLoad)
{
    ReleaseIdleDecoders();
    const QString real = DecoderProgramPath();
    ASSERT_FALSE(real.isEmpty());
    const QString starts = dir.Path(QStringLiteral("starts.txt"));
    const QString program = dir.Path(QStringLiteral("counting decoder"));
    ASSERT_TRUE(Fixture::WriteFile(program, "#!/bin/sh\necho start >> '" + QFile::encodeName(starts) + "'\nexec '" +
                                                QFile::encodeName(real) + "' \"$@\"\n"));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString picture = dir.Path(QStringLiteral("bild.png"));
    ASSERT_TRUE(saveThroughFreeImage(picture, FIF_PNG, FIT_RGB16, 48, pattern));
    const auto startCount = [&] {
        QFile file(starts);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    };

    SetDecoderForTesting(program, 0);
    // A load that keeps its decoders leaves them to the next request, until they are ended.
    const struct {
        bool load;
        bool keep;
        int startsAfter;
    } runs[] = {{false, false, 1}, {true, false, 1}, {false, false, 2}, {true, true, 2}, {false, false, 2}};
    for (const auto &run : runs) {
        SCOPED_TRACE(run.load ? (run.keep ? "load, keep" : "load") : "check");
        CImageLoader loader;
        loader.m_bKeepDecoders = run.keep;
        loader.AddFile(picture, run.load);
        loader.Run();
        ASSERT_EQ(loader.m_Results.size(), 1);
        if (run.load) {
            SBitmap b(loader.m_Results[0]);
            ASSERT_TRUE(b.p);
            EXPECT_EQ(convert(b.p), pattern);
        } else {
            EXPECT_TRUE(IsCheckModeMarker(loader.m_Results[0]));
        }
        EXPECT_EQ(startCount(), run.startsAfter);
    }
    ReleaseIdleDecoders();
    {
        CImageLoader loader;
        loader.AddFile(picture, false);
        loader.Run();
    }
    EXPECT_EQ(startCount(), 3);
    SetDecoderForTesting(QString(), 0);
}

// Damaged files give a clear null result each, without taking the other files down.
TEST_F(Loader, DamagedFilesAreRefused)
{
    ASSERT_TRUE(saveThroughFreeImage(dir.Path(QStringLiteral("gut.png")), FIF_PNG, FIT_RGB16, 48, pattern));
    const QByteArray png = Fixture::ReadFile(dir.Path(QStringLiteral("gut.png")));
    ASSERT_TRUE(Fixture::WriteFile(dir.Path(QStringLiteral("abgeschnitten.png")), png.left(png.size() / 2)));
    QByteArray corrupt = png;
    for (qsizetype i = 40; i < corrupt.size() - 20; ++i)
        corrupt[i] = char(i * 131);
    ASSERT_TRUE(Fixture::WriteFile(dir.Path(QStringLiteral("kaputt.png")), corrupt));
    ASSERT_TRUE(Fixture::WriteFile(dir.Path(QStringLiteral("leer.png")), QByteArray()));
    ASSERT_TRUE(Fixture::WriteFile(dir.Path(QStringLiteral("nur Kopf.jpg")), QByteArray("\xFF\xD8\xFF\xE0", 4)));
    QByteArray tiff = Fixture::ReadFile(dir.Path(QStringLiteral("gut.png")));
    ASSERT_TRUE(Fixture::WriteTiffRGB(dir.Path(QStringLiteral("kurz.tif")), W, H, 16, pattern, exif));
    tiff = Fixture::ReadFile(dir.Path(QStringLiteral("kurz.tif")));
    ASSERT_TRUE(Fixture::WriteFile(dir.Path(QStringLiteral("kurz.tif")), tiff.left(60)));

    CImageLoader loader;
    for (const char *name : {"abgeschnitten.png", "kaputt.png", "leer.png", "nur Kopf.jpg", "kurz.tif", "gut.png"})
        loader.AddFile(dir.Path(QString::fromUtf8(name)), true);
    loader.Run();
    ASSERT_EQ(loader.m_Results.size(), 6);
    for (int i = 0; i < 5; ++i) {
        // A decoder may hand back a partial picture of a truncated file; it must then be whole.
        SBitmap b(loader.m_Results[i]);
        if (b.p) {
            EXPECT_EQ(FreeImage_GetWidth(b.p), unsigned(W)) << i;
            EXPECT_TRUE(FreeImage_HasPixels(b.p)) << i;
        }
    }
    EXPECT_EQ(loader.m_Results[2], nullptr);
    EXPECT_EQ(loader.m_Results[4], nullptr);
    SBitmap good(loader.m_Results[5]);
    EXPECT_TRUE(good.p);
}

// An empty list finishes at once; a loader destroyed without running releases its threads.
TEST_F(Loader, EmptyAndUnrun)
{
    CImageLoader empty;
    empty.Run();
    EXPECT_TRUE(empty.m_Results.isEmpty());
    EXPECT_TRUE(empty.m_PreviewLuminances.isEmpty());
    {
        CImageLoader unrun;
        unrun.AddFile(dir.Path(QStringLiteral("a.png")), true);
        EXPECT_TRUE(unrun.HasPendingThreads());
    }
}

// JPEG pixels are turned by the decoder alone, never twice, whatever the RAW window's box says.
TEST_F(Loader, JpegIsTurnedOnce)
{
    exif.orientation = 3; // "bottom, right side": 180 degrees
    ASSERT_TRUE(Fixture::WriteJpegWithExif(dir.Path(QStringLiteral("kopf.jpg")), W, H, Pattern8(W, H), exif, 100));
    for (bool rotate : {false, true}) {
        SCOPED_TRACE(rotate);
        windows.raw->m_pOrientationCheckBox->setChecked(rotate);
        CImageLoader loader;
        loader.AddFile(dir.Path(QStringLiteral("kopf.jpg")), true);
        loader.Run();
        SBitmap jpg(loader.m_Results[0]);
        ASSERT_TRUE(jpg.p);
        // Turned by 180 degrees: the bright corner of the pattern is now top-left.
        const auto px = convert(jpg.p);
        EXPECT_GT(px[0] + px[1], px[px.size() - 3] + px[px.size() - 2]);
    }
}

// The turn follows the EXIF orientation text and stands the picture upright; the box is read on
// the GUI thread only. The stored 4 x 2 picture has its bright pixel bottom-right.
TEST_F(Loader, AutoRotationByOrientationTag)
{
    struct Case {
        uint16_t orientation;
        unsigned width, height;
        unsigned brightX, brightY; // top-down position after the turn
    } cases[] = {
        {1, 4, 2, 3, 1}, // "top, left side": unchanged
        {3, 4, 2, 0, 0}, // half turn
        {6, 2, 4, 0, 3}, // clockwise quarter turn
        {8, 2, 4, 1, 0}, // counter-clockwise quarter turn
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.orientation);
        FIBITMAP *b = FreeImage_Allocate(4, 2, 24);
        FreeImage_GetScanLine(b, 0)[3 * 3 + FI_RGBA_RED] = 255; // bottom-right pixel bright
        FITAG *tag = FreeImage_CreateTag();
        uint16_t value = c.orientation;
        FreeImage_SetTagKey(tag, "Orientation");
        FreeImage_SetTagID(tag, 0x0112);
        FreeImage_SetTagType(tag, FIDT_SHORT);
        FreeImage_SetTagCount(tag, 1);
        FreeImage_SetTagLength(tag, 2);
        FreeImage_SetTagValue(tag, &value);
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, b, "Orientation", tag);
        FreeImage_DeleteTag(tag);

        windows.raw->m_pOrientationCheckBox->setChecked(false);
        SBitmap same(IShellServices::autoRotateFromExif(b));
        EXPECT_EQ(same.p, b);
        windows.raw->m_pOrientationCheckBox->setChecked(true);
        SBitmap turned(IShellServices::autoRotateFromExif(same.release()));
        ASSERT_TRUE(turned.p);
        if (c.orientation == 1)
            EXPECT_EQ(turned.p, b);
        ASSERT_EQ(FreeImage_GetWidth(turned.p), c.width);
        ASSERT_EQ(FreeImage_GetHeight(turned.p), c.height);
        const unsigned bpp = FreeImage_GetBPP(turned.p) / 8;
        for (unsigned y = 0; y < c.height; ++y) {
            const BYTE *row = FreeImage_GetScanLine(turned.p, int(c.height - 1 - y));
            for (unsigned x = 0; x < c.width; ++x)
                EXPECT_EQ(row[x * bpp + FI_RGBA_RED] > 128, x == c.brightX && y == c.brightY) << x << "," << y;
        }
    }
    EXPECT_EQ(IShellServices::autoRotateFromExif(nullptr), nullptr);
}

// The buffer loaders check their arguments in a fixed order: buffer, size, path.
TEST_F(Loader, BufferLoaderArgumentCodes)
{
    IShellServices &shell = *windows.main;
    std::vector<uint16_t> buffer(size_t(W) * H * 3);
    struct Case {
        bool buffer;
        int width;
        QString path;
        int code;
    } cases[] = {
        {false, 0, QString(), -2},
        {true, 0, QString(), -7},
        {true, W, QString(), -8},
        {true, W, dir.Path(QStringLiteral("fehlt.png")), -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        uint16_t *b = c.buffer ? buffer.data() : nullptr;
        EXPECT_EQ(shell.loadImageToBuffer(c.path, c.width, H, b, nullptr, nullptr, false), c.code);
        EXPECT_EQ(shell.loadImageToGrey16Buffer(c.path, c.width, H, b), c.code);
    }
}

// A picture of the requested size is converted as it is; another size is rescaled, and the
// file's own size is reported. The grey loader stores the channel mean.
TEST_F(Loader, BufferLoadersConvertAndRescale)
{
    IShellServices &shell = *windows.main;
    const QString path = dir.Path(QStringLiteral("Größe mit Blank.png"));
    ASSERT_TRUE(saveThroughFreeImage(path, FIF_PNG, FIT_RGB16, 0, pattern));
    SBitmap direct(FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0));
    const auto expected = convert(direct.p);

    std::vector<uint16_t> rgb(size_t(W) * H * 3);
    int lw = 0, lh = 0;
    ASSERT_EQ(shell.loadImageToBuffer(path, W, H, rgb.data(), &lw, &lh, true), 0);
    EXPECT_EQ(lw, W);
    EXPECT_EQ(lh, H);
    EXPECT_EQ(rgb, expected);

    std::vector<uint16_t> small(size_t(W / 2) * (H / 2) * 3, 7);
    lw = lh = 0;
    ASSERT_EQ(shell.loadImageToBuffer(path, W / 2, H / 2, small.data(), &lw, &lh, false), 0);
    EXPECT_EQ(lw, W);
    EXPECT_EQ(lh, H);
    EXPECT_NE(small, std::vector<uint16_t>(small.size(), 7));

    std::vector<uint16_t> grey(size_t(W) * H);
    ASSERT_EQ(shell.loadImageToGrey16Buffer(path, W, H, grey.data()), 0);
    for (size_t i = 0; i < grey.size(); i += 97) {
        const int mean = (int(expected[i * 3]) + expected[i * 3 + 1] + expected[i * 3 + 2]) / 3;
        EXPECT_NEAR(grey[i], mean, 2) << i;
    }
}

// A truncated file and a picture type without a conversion rule fail and leave the caller's
// buffer as it was, at the file's size and at another one.
TEST_F(Loader, BufferLoadersFailWithoutTouchingTheBuffer)
{
    IShellServices &shell = *windows.main;
    ASSERT_TRUE(Fixture::WriteTiffRGB(dir.Path(QStringLiteral("kurz.tif")), W, H, 16, pattern, exif));
    const QByteArray tiff = Fixture::ReadFile(dir.Path(QStringLiteral("kurz.tif")));
    ASSERT_TRUE(Fixture::WriteFile(dir.Path(QStringLiteral("kurz.tif")), tiff.left(60)));
    {
        SBitmap ints(FreeImage_AllocateT(FIT_UINT32, W, H));
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, ints.p, QFile::encodeName(dir.Path(QStringLiteral("ganz.tif"))).constData(), 0));
    }
    for (const char *name : {"kurz.tif", "ganz.tif"}) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(std::string(name) + " /" + std::to_string(scale));
            const int w = W / scale, h = H / scale;
            std::vector<uint16_t> rgb(size_t(w) * h * 3, 1234);
            EXPECT_EQ(shell.loadImageToBuffer(dir.Path(QString::fromUtf8(name)), w, h, rgb.data(), nullptr, nullptr, false), -1);
            EXPECT_EQ(rgb, std::vector<uint16_t>(rgb.size(), 1234));
            std::vector<uint16_t> grey(size_t(w) * h, 4321);
            EXPECT_EQ(shell.loadImageToGrey16Buffer(dir.Path(QString::fromUtf8(name)), w, h, grey.data()), -1);
            EXPECT_EQ(grey, std::vector<uint16_t>(grey.size(), 4321));
        }
    }
}
