/*
 * Tests the main window's image writer from end to end: each case writes a 16-bit RGB picture,
 * float pixels or a prepared float bitmap through HDRMainWindow, reads the file back with
 * FreeImage through the Bitmap helper, and checks the type, size, orientation, pixel values,
 * compression and reported messages. The ImageFileWriter fixture gives each test a temporary
 * folder and a window with no exposure series, and sends writes through write(), whose defaults
 * are default settings, no crop, no HDR and quality 100. A Messages object is made before the
 * writes whose reports a test checks. The pure helpers JpegQuality, SaveFlags, SubtitleScale and
 * CalcCropRectFromCropData are checked directly against tables of worked values.
 */
#include "tests/mainwindow/SharedWindowTest.h"
#include "mainwindow/HDRMainWindow.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "mainwindow/ImageFileWriterDetail.h"
#include "tests/common/FileSizeLimit.h"
#include "tests/mainwindow/WriterTestSupport.h"
#include "tools/CCropWindow.h"
#include "tools/SCropData.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace writertest;

namespace {

// Fixture over the shared window: a clean temporary folder, a file listing of it and one call
// shape for writeImageFile.
class ImageFileWriter : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // Every test writes into tmp, so an unusable temporary folder stops the test before any
        // write.
        ASSERT_TRUE(tmp.isValid());
        // With no series the HDR path cannot merge from exposures and has to use the pixels it is
        // given; only the float-merge test sets a series, and it clears it again at its end.
        window->m_pExposureSeries = nullptr;
    }
    QStringList files() const
    {
        QStringList all;
        // Lists regular files only, so folders made with mkpath are not counted and an empty list
        // means the writer left nothing behind.
        for (const QFileInfo &i : QDir(tmp.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            all << i.fileName();
        return all;
    }
    void write(const QString &path, const std::vector<std::uint16_t> &p, int w, int h,
               const SImageFormatSettings &settings = SImageFormatSettings(), const SCropData *crop = nullptr,
               bool useHDR = false, const float *floats = nullptr, int quality = 100)
    {
        // The arguments are reordered for writeImageFile, which takes settings first and crop
        // last.
        window->writeImageFile(settings, path, p.data(), quality, useHDR, floats, w, h, crop);
    }
};

// Scales a 16-bit value to 0..1 and raises it to the UI gamma, which is what the float formats are
// expected to hold; 65535 gives 1.0 and 0 gives 0 for any gamma.
float gammaOf(double v) { return float(std::pow(v / 65535.0, double(MP_UI_GetGamma()))); }

// One ending in the round trip: the name handed to the writer, the name expected on disk, and what
// FreeImage must read back.
struct SEndingRow {
    const char *name;
    // Differs from name only where the writer swaps the ending, as in ".pn8" to ".png" and
    // ".tif32" to ".tif".
    const char *writtenAs;
    FREE_IMAGE_TYPE type;
    // Compared only for 8- and 16-bit rows.
    unsigned bpp;
    double tolerance;  // in the file's own units; < 0: orientation only
};

} // namespace

TEST_F(ImageFileWriter, EveryEndingWritesItsTypeUprightUnderNamesWithBlanksAndUmlauts)
{
    // Names mix spaces, umlauts, ß and upper-case endings so the path handling is exercised along
    // with each format.
    const SEndingRow rows[] = {
        {"Foto äöü ß.tif", "Foto äöü ß.tif", FIT_BITMAP, 24, 0.0},
        {"photo.TIF", "photo.TIF", FIT_BITMAP, 24, 0.0},
        {"undo.pn8", "undo.png", FIT_BITMAP, 24, 0.0},
        {"Bild 1.jpg", "Bild 1.jpg", FIT_BITMAP, 24, 12.0},
        {"photo.tiff", "photo.tiff", FIT_RGB16, 48, 0.0},
        {"grün.png", "grün.png", FIT_RGB16, 48, 0.0},
        {"Bild 2.jp2", "Bild 2.jp2", FIT_RGB16, 48, -1.0},
        {"ä.ppm", "ä.ppm", FIT_RGB16, 48, 0.0},
        {"Nacht ü.hdr", "Nacht ü.hdr", FIT_RGBF, 96, 0.02},
        {"Nacht ü.exr", "Nacht ü.exr", FIT_RGBF, 96, 0.002},
        {"night.tif32", "night.tif", FIT_RGBF, 96, 1e-6},
        {"Nacht ü.pfm", "Nacht ü.pfm", FIT_RGBF, 96, 1e-6},
    };
    // JPEG 2000 needs at least 32 pixels a side for its default levels.
    const int w = 40, h = 33;
    // The same picture serves every row, so a row's expected values come straight from it.
    const auto picture = gradient(w, h);
    const QString folder = QStringLiteral("Bilder mit Ümläuten/");
    // A folder with umlauts in its name checks that the directory part of the path survives as
    // well.
    QDir(tmp.path()).mkpath(folder);
    for (const SEndingRow &row : rows) {
        SCOPED_TRACE(row.name);
        Messages messages;
        write(at(folder + QString::fromUtf8(row.name)), picture, w, h);
        const QString written = at(folder + QString::fromUtf8(row.writtenAs));
        ASSERT_TRUE(QFileInfo::exists(written));
        // Checks the writer's success message, the same text the worker-thread test looks for.
        EXPECT_TRUE(messages.contains(QStringLiteral("Speichern erfolgreich")));
        Bitmap file(written);
        ASSERT_NE(file.bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(file.bitmap), row.type);
        // Float files are checked by their type; the bit depth is compared only for the 8- and
        // 16-bit rows.
        if (row.type != FIT_RGBF) {
            EXPECT_EQ(FreeImage_GetBPP(file.bitmap), row.bpp);
        }
        EXPECT_EQ(file.width(), w);
        EXPECT_EQ(file.height(), h);
        // The picture's top-left pixel is the file's top-left pixel, the bottom row the bottom.
        for (const auto &[x, y] : {std::pair{0, 0}, std::pair{w - 1, h - 1}, std::pair{3, 1}}) {
            for (int c = 0; c < 3; ++c) {
                const std::uint16_t v = picture[(std::size_t(y) * w + x) * 3 + c];
                // An 8-bit file holds the high byte (0x12FF becomes 0x12), a 16-bit file the value
                // itself, and a float file the value through gammaOf.
                const double expected =
                    row.type == FIT_BITMAP ? double(v >> 8) : (row.type == FIT_RGB16 ? double(v) : double(gammaOf(v)));
                if (row.tolerance >= 0.0) {
                    // Float tolerances are relative above 1.0: for .hdr with 0.02, an expected 0.5
                    // allows 0.02 and an expected 2.0 allows 0.04.
                    const double tol = row.type == FIT_RGBF ? row.tolerance * std::max(1.0, expected) : row.tolerance;
                    EXPECT_NEAR(file.at(x, y, c), expected, tol) << x << "," << y << "," << c;
                }
            }
        }
        // The JPEG 2000 row has no value comparison, so this comparison of green at the top-left
        // and bottom-left pixels alone checks that its picture was not flipped upside down.
        EXPECT_GT(file.at(0, 0, 1), file.at(0, h - 1, 1));
    }
    // ".pn8" and ".tif32" name no file of their own.
    EXPECT_FALSE(QFileInfo::exists(at(folder + QStringLiteral("undo.pn8"))));
    // Both swapped endings leave no file under the name that was asked for.
    EXPECT_FALSE(QFileInfo::exists(at(folder + QStringLiteral("night.tif32"))));
}

TEST_F(ImageFileWriter, OtherEndingsWriteNothingAndSayNothing)
{
    const auto picture = gradient(4, 3);
    // None of these names ends in an accepted ending; the near misses ".tiff2", ".tif.bak",
    // "photo." and ".tif32x" must be refused just like a name without an ending.
    for (const char *name : {"photo.bmp", "MyImage", "photo.tif.bak", "photo.tiff2", "photo.", ".tif32x"}) {
        SCOPED_TRACE(name);
        Messages messages;
        SCropData crop;
        write(at(QString::fromUtf8(name)), picture, 4, 3);
        // The second write adds crop data so the crop path refuses these names too.
        write(at(QString::fromUtf8(name)), picture, 4, 3, SImageFormatSettings(), &crop);
        // A refused name produces no message at all, not even an error.
        EXPECT_TRUE(messages.texts.isEmpty());
    }
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(ImageFileWriter, EightBitFormatsTakeTheHighByte)
{
    // 0x12FF holds a low byte of 0xFF, so an 8-bit writer that rounded would give 0x13; 0x12 shows
    // it keeps the high byte.
    const auto picture = uniform(8, 8, 0x12FF);
    for (const char *name : {"a.tif", "a.pn8", "a.jpg"}) {
        SCOPED_TRACE(name);
        write(at(QString::fromUtf8(name)), picture, 8, 8);
        // A ".pn8" write lands in ".png", so that is the file read back.
        Bitmap file(at(QString::fromUtf8(name)).replace(QLatin1String(".pn8"), QLatin1String(".png")));
        ASSERT_NE(file.bitmap, nullptr);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(file.at(5, 2, c), 0x12);
    }
}

TEST_F(ImageFileWriter, TiffCompressionFollowsTheSettings)
{
    // Compression tag values of the TIFF format for none, Packbits, Deflate and LZW.
    const int tags[4] = {1, 32773, 32946, 5};
    const auto picture = gradient(16, 8);
    for (int index = 0; index < 4; ++index) {
        SImageFormatSettings settings;
        // Settings index 0 to 3 must produce tags[index] in the file.
        settings.iTiffCompression = index;
        for (const char *ending : {".tif", ".tiff", ".tif32"}) {
            SCOPED_TRACE(std::to_string(index) + ending);
            const QString name = QStringLiteral("c%1").arg(index) + QLatin1String(ending);
            write(at(name), picture, 16, 8, settings);
            // ".tif32" writes the float picture to ".tif", so that is where the tag is read.
            EXPECT_EQ(tiffCompression(at(name).replace(QLatin1String(".tif32"), QLatin1String(".tif"))), tags[index]);
        }
    }
}

TEST_F(ImageFileWriter, PngLevelFollowsTheSettingsAndUndoPointsStayUncompressedWhilePreviewsAreMade)
{
    const auto picture = gradient(32, 16);
    // Settings in, PNG properties out: the compression index and interlace flag against the level
    // and stored state that pngInfo reports.
    struct {
        int index;
        bool interlaced;
        int flevel;
        bool stored;
    } rows[] = {{0, false, 0, true}, {1, false, 0, false}, {2, true, 2, false}, {3, false, 3, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.index);
        SImageFormatSettings settings;
        settings.iPngCompression = row.index;
        settings.bPngInterlaced = row.interlaced;
        // Outside preview generation ".pn8" follows the PNG settings exactly as ".png" does.
        for (const char *name : {"p.png", "p8.pn8"}) {
            write(at(QString::fromUtf8(name)), picture, 32, 16, settings);
            const PngInfo info = pngInfo(at(QString::fromUtf8(name)).replace(QLatin1String(".pn8"), QLatin1String(".png")));
            EXPECT_EQ(info.flevel, row.flevel) << name;
            EXPECT_EQ(info.stored, row.stored) << name;
            EXPECT_EQ(info.interlaced, row.interlaced) << name;
        }
    }
    SImageFormatSettings maximal;
    maximal.iPngCompression = 3;
    maximal.bPngInterlaced = true;
    // During preview generation a ".pn8" write must stay stored and non-interlaced even under the
    // strongest settings, while ".png" keeps them.
    MP_UI_SetPreviewGeneration(1);
    write(at(QStringLiteral("undo.pn8")), picture, 32, 16, maximal);
    write(at(QStringLiteral("result.png")), picture, 32, 16, maximal);
    // Switched off straight after the writes, before any check, so the global flag does not stay
    // on for later tests whatever the checks find.
    MP_UI_SetPreviewGeneration(0);
    const PngInfo undo = pngInfo(at(QStringLiteral("undo.png")));
    EXPECT_TRUE(undo.stored);
    EXPECT_FALSE(undo.interlaced);
    EXPECT_EQ(pngInfo(at(QStringLiteral("result.png"))).flevel, 3);  // only ".pn8" is overridden
}

TEST_F(ImageFileWriter, JpegQualityRule)
{
    struct {
        int given;
        float fraction;
        int quality;
    } rows[] = {{1, 0.5f, 1},  {50, 0.0f, 50}, {99, 1.0f, 99},       {0, 0.0f, 10},  {100, 1.0f, 100},
                {-3, 0.5f, 55}, {0, 85.0f / 90.0f, 95}, {100, 2.0f, 100}, {100, -1.0f, 1}};
    for (const auto &row : rows)
        EXPECT_EQ(ImageWriter::JpegQuality(row.given, row.fraction), row.quality) << row.given << " " << row.fraction;

    // The options' slider at its ends.
    HDROptionsWindow &options = *window->m_pOptionsWindow;
    // The slider's ends must come back through the rule as 10 and 100 when the given quality is 0
    // or 100.
    options.m_pJpegQualitySlider->setValueSilent(10);
    EXPECT_EQ(ImageWriter::JpegQuality(0, options.getImageFormatSettings().fJpegQuality), 10);
    options.m_pJpegQualitySlider->setValueSilent(100);
    EXPECT_EQ(ImageWriter::JpegQuality(100, options.getImageFormatSettings().fJpegQuality), 100);
    options.m_pJpegQualitySlider->resetToDefault();
    // The default position gives 95, the same result as the table's fraction of 85/90.
    EXPECT_EQ(ImageWriter::JpegQuality(100, options.getImageFormatSettings().fJpegQuality), 95);

    SImageFormatSettings settings;
    settings.bJpegOptimize = true;
    settings.bJpegProgressive = true;
    // The ending is matched regardless of case: "a.JPG" finds the JPEG format.
    const ImageWriter::SFormat *jpeg = ImageWriter::FormatOf(QStringLiteral("a.JPG"));
    ASSERT_NE(jpeg, nullptr);
    // For JPEG the quality goes into the low bits of the save flags and the optimize and
    // progressive options are ORed on top.
    EXPECT_EQ(ImageWriter::SaveFlags(*jpeg, settings, 40), 40 | JPEG_OPTIMIZE | JPEG_PROGRESSIVE);
}

TEST_F(ImageFileWriter, OptionsWidgetsBecomeTheSettingsValue)
{
    HDROptionsWindow &options = *window->m_pOptionsWindow;
    // Index 3 is LZW, TIFF tag 5 in the compression table above.
    options.m_pTiffCompressionComboBox->setCurrentIndex(3);
    options.m_pPngCompressionComboBox->setCurrentIndex(1);
    options.m_pPngInterlacedCheckBox->setChecked(true);
    options.m_pJpegOptimizeCheckBox->setChecked(true);
    // On the GUI thread the static call reads the widgets into a settings value.
    const SImageFormatSettings s = HDROptionsWindow::currentImageFormatSettings();
    EXPECT_EQ(s.iTiffCompression, 3);
    EXPECT_EQ(s.iPngCompression, 1);
    EXPECT_TRUE(s.bPngInterlaced);
    EXPECT_TRUE(s.bJpegOptimize);
    EXPECT_FALSE(s.bJpegProgressive);
    // The GUI-thread form reads them.
    const auto picture = gradient(8, 4);
    // This overload takes no settings and reads the options itself, so combo index 3 must show up
    // as tag 5.
    window->writeImageFile(at(QStringLiteral("o.tiff")), picture.data(), 100, false, nullptr, 8, 4);
    EXPECT_EQ(tiffCompression(at(QStringLiteral("o.tiff"))), 5);
    // Puts the widgets back to their defaults so other tests that read the options do not see
    // these choices.
    options.m_pTiffCompressionComboBox->setCurrentIndex(0);
    options.m_pPngCompressionComboBox->setCurrentIndex(0);
    options.m_pPngInterlacedCheckBox->setChecked(false);
    options.m_pJpegOptimizeCheckBox->setChecked(false);
}

TEST_F(ImageFileWriter, WorkerThreadWritesWithTheSettingsValueAndReadsNoWidget)
{
    HDROptionsWindow &options = *window->m_pOptionsWindow;
    // The widget says no compression, so a tag of 5 in the file can only come from the settings
    // value passed to the worker.
    options.m_pTiffCompressionComboBox->setCurrentIndex(0);
    SImageFormatSettings lzw;
    lzw.iTiffCompression = 3;
    const auto picture = gradient(8, 4);
    Messages messages;
    SImageFormatSettings onWorker;
    // Starts at -1 so the check below proves the worker really assigned the result.
    onWorker.iTiffCompression = -1;
    std::thread worker([&] {
        window->writeImageFile(lzw, at(QStringLiteral("batch.tiff")), picture.data(), 100, false, nullptr, 8, 4,
                               nullptr);
        // Off the GUI thread the options are never asked; the defaults come back.
        onWorker = HDROptionsWindow::currentImageFormatSettings();
    });
    // Joined before any check, so the file is complete and onWorker is final; the success message
    // from the worker's write is still caught by messages.
    worker.join();
    EXPECT_EQ(tiffCompression(at(QStringLiteral("batch.tiff"))), 5);
    EXPECT_EQ(onWorker.iTiffCompression, 0);
    EXPECT_TRUE(messages.contains(QStringLiteral("Speichern erfolgreich")));
}

TEST_F(ImageFileWriter, MendedSuffixOnlyTheNamesOwnEndingIsReplaced)
{
    const auto picture = gradient(4, 3);
    // The folder names contain ".tif32" and ".pn8" to show that only the file name's own ending is
    // swapped.
    QDir(tmp.path()).mkpath(QStringLiteral("x.tif32 dir/y.pn8 dir"));
    write(at(QStringLiteral("x.tif32 dir/a.tif32")), picture, 4, 3);
    // An upper-case ".PN8" ending is replaced by a lower-case ".png".
    write(at(QStringLiteral("x.tif32 dir/y.pn8 dir/b.PN8")), picture, 4, 3);
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("x.tif32 dir/a.tif"))));
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("x.tif32 dir/y.pn8 dir/b.png"))));
}

TEST_F(ImageFileWriter, UnwritablePathReportsTheFileError)
{
    const auto picture = gradient(4, 3);
    Messages messages;
    const QString path = at(QStringLiteral("missing folder/a.tiff"));
    // The writer does not create the missing folder; the error names the full path and no success
    // is reported.
    write(path, picture, 4, 3);
    EXPECT_TRUE(messages.contains(QStringLiteral("Dateifehler: ") + path + QStringLiteral(" konnte nicht erstellt werden")));
    EXPECT_FALSE(messages.contains(QStringLiteral("Speichern erfolgreich")));
}

// ---- Crop and subtitle ----

TEST_F(ImageFileWriter, CropRectangleWithFixedAspectShrinksTheLongerSideAboutTheCentre)
{
    // A relative crop rectangle and aspect on a 200 × 100 frame, with the pixel edges expected
    // back.
    struct {
        float left, top, right, bottom, aspect;
        int x1, x2, y1, y2;
    } rows[] = {
        {0, 0, 1, 1, -1.0f, 0, 200, 0, 100},      {0, 0, 1, 1, 1.0f, 50, 150, 0, 100},
        {0, 0, 1, 1, 1.0005f, 50, 150, 0, 100},  {0, 0, 1, 1, 0.5f, 75, 125, 0, 100},
        {0, 0, 1, 1, 4.0f, 0, 200, 25, 75},      {0, 0, 1, 1, 2.0f, 0, 200, 0, 100},
        {0.25f, 0.5f, 0.75f, 1, -1.0f, 50, 150, 50, 100}, {0, 0, 0, 0, -1.0f, 0, 1, 0, 1},
    };
    for (const auto &row : rows) {
        SCropData crop;
        crop.rectRelative.SetValues(row.left, row.top, row.right, row.bottom);
        crop.fAspect = row.aspect;
        int x1 = -1, x2 = -1, y1 = -1, y2 = -1, w = -1, h = -1;
        // Outputs start at -1 so any output left unset shows up; the return value must equal the
        // crop height.
        const int result = HDRMainWindow::CalcCropRectFromCropData(&crop, 200, 100, &x1, &x2, &y1, &y2, &w, &h);
        SCOPED_TRACE(row.aspect);
        EXPECT_EQ(x1, row.x1);
        EXPECT_EQ(x2, row.x2);
        EXPECT_EQ(y1, row.y1);
        EXPECT_EQ(y2, row.y2);
        EXPECT_EQ(w, row.x2 - row.x1);
        EXPECT_EQ(h, row.y2 - row.y1);
        EXPECT_EQ(result, row.y2 - row.y1);
    }
    // Default crop data with every output pointer null still returns the full height of the 30 ×
    // 20 frame, 20.
    SCropData crop;
    EXPECT_EQ(HDRMainWindow::CalcCropRectFromCropData(&crop, 30, 20, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr),
              20);
}

TEST_F(ImageFileWriter, EmptyCropRectangleWritesTheWholePicture)
{
    const auto picture = gradient(10, 6);
    SCropData crossed;
    // Left 0.9 lies right of right 0.1; this crossed rectangle means no crop, and channel 0
    // matching everywhere shows the text is not drawn either.
    crossed.rectRelative.SetValues(0.9f, 0.2f, 0.1f, 0.8f);
    crossed.strText = QStringLiteral("Text");
    write(at(QStringLiteral("whole.tiff")), picture, 10, 6, SImageFormatSettings(), &crossed);
    Bitmap file(at(QStringLiteral("whole.tiff")));
    ASSERT_NE(file.bitmap, nullptr);
    EXPECT_EQ(file.width(), 10);
    EXPECT_EQ(file.height(), 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(file.at(x, y, 0), picture[(std::size_t(y) * 10 + x) * 3]);
}

TEST_F(ImageFileWriter, CropWithoutTextCutsOnlyEvenWithTheBackgroundFlag)
{
    const auto picture = gradient(12, 8);
    SCropData crop;
    // On 12 × 8 this cuts x 3..9 and y 2..6, so file pixel (x, y) must equal source pixel (x + 3,
    // y + 2).
    crop.rectRelative.SetValues(0.25f, 0.25f, 0.75f, 0.75f);
    // The background flag with no text must change no pixel.
    crop.bTextBackground = true;
    write(at(QStringLiteral("cut.tiff")), picture, 12, 8, SImageFormatSettings(), &crop);
    Bitmap file(at(QStringLiteral("cut.tiff")));
    ASSERT_NE(file.bitmap, nullptr);
    ASSERT_EQ(file.width(), 6);
    ASSERT_EQ(file.height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(file.at(x, y, c), picture[(std::size_t(y + 2) * 12 + x + 3) * 3 + c]);
}

TEST_F(ImageFileWriter, SubtitlePixelsAreWhiteAt180Over256OverTheShadowedSource)
{
    const int w = 240, h = 120;
    const std::uint16_t source = 20000;
    const auto picture = uniform(w, h, source);
    SCropData crop;
    crop.strText = QStringLiteral("Tavrel");
    crop.iTextSize = 2;
    for (bool background : {false, true}) {
        SCOPED_TRACE(background);
        crop.bTextBackground = background;
        const QString name = background ? QStringLiteral("sub-bg.tiff") : QStringLiteral("sub.tiff");
        write(at(name), picture, w, h, SImageFormatSettings(), &crop);
        // Where the subtitle paints, as the writer renders it at factor 1.
        QImage text(w, h, QImage::Format_RGB32);
        text.fill(QColor(0, 0, 0));
        {
            QPainter painter(&text);
            CCropWindow::PaintSubtitle(&painter, &crop);
        }
        Bitmap file(at(name));
        ASSERT_NE(file.bitmap, nullptr);
        int textPixels = 0, darkened = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool isText = (text.pixel(x, y) & 0xFFFFFF) != 0;
                const double v = file.at(x, y, 0);
                if (isText) {
                    ++textPixels;
                    if (!background)  // the shadow never darkens the text itself
                        ASSERT_EQ(v, (source * 76 + 65535 * 180) >> 8) << x << "," << y;
                    else
                        ASSERT_GT(v, 65535 * 180 >> 8);
                } else {
                    // Outside the text, pixels may only get darker through shadow or background,
                    // never brighter than the source.
                    ASSERT_LE(v, source);
                    darkened += v < source ? 1 : 0;
                }
            }
        // At least some text and some shadow must appear, so an empty mask cannot pass the loop
        // vacuously.
        EXPECT_GT(textPixels, 20);
        EXPECT_GT(darkened, 0);  // the shadow
    }
}

TEST_F(ImageFileWriter, SubtitleScaleHalvesUntilQImageLimitsHold)
{
    struct {
        int w, h, factor, sw, sh;
    } rows[] = {{25000, 10, 2, 12500, 5}, {23170, 10, 1, 23170, 10}, {23171, 10, 2, 11585, 5},
                {40000, 100, 2, 20000, 50}, {100, 70000, 4, 25, 17500}, {3, 1, 1, 3, 1}, {100000, 1, 8, 12500, 1}};
    for (const auto &row : rows) {
        int sw = 0, sh = 0;
        EXPECT_EQ(ImageWriter::SubtitleScale(row.w, row.h, sw, sh), row.factor) << row.w << "x" << row.h;
        EXPECT_EQ(sw, row.sw);
        EXPECT_EQ(sh, row.sh);
    }
    // A crop 25,000 pixels wide renders its subtitle at factor 2.
    const auto picture = uniform(25000, 8, 1000);
    SCropData crop;
    crop.strText = QStringLiteral("wide");
    // The scaling factor is checked through the writer's log line on standard output.
    testing::internal::CaptureStdout();
    write(at(QStringLiteral("wide.tiff")), picture, 25000, 8, SImageFormatSettings(), &crop);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("QImage scaling Faktor: 2 - 12500,4"), std::string::npos) << log;
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("wide.tiff"))));
}

TEST_F(ImageFileWriter, HdrFlagWithCropDataWritesTheCroppedSixteenBitPicture)
{
    const int w = 8, h = 6;
    const auto picture = gradient(w, h);
    // Every float is 0.25, so a float written from this array is easy to tell from one taken from
    // the 16-bit picture.
    const std::vector<float> floats(std::size_t(w) * h * 3, 0.25f);
    SCropData crop;
    crop.rectRelative.SetValues(0.5f, 0.5f, 1.0f, 1.0f);
    // With crop data the floats are not used: the 8 × 6 picture is cut to 4 × 3 from (4, 3) and
    // its 16-bit values go through the gamma.
    write(at(QStringLiteral("crop.pfm")), picture, w, h, SImageFormatSettings(), &crop, true, floats.data());
    // Without crop data the prepared floats are written, each 0.25 raised to the gamma.
    write(at(QStringLiteral("prepared.pfm")), picture, w, h, SImageFormatSettings(), nullptr, true, floats.data());
    Bitmap cropped(at(QStringLiteral("crop.pfm")));
    ASSERT_NE(cropped.bitmap, nullptr);
    ASSERT_EQ(cropped.width(), 4);
    ASSERT_EQ(cropped.height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_FLOAT_EQ(float(cropped.at(x, y, 2)), gammaOf(picture[(std::size_t(y + 3) * w + x + 4) * 3 + 2]));
    // Without crop data the prepared float pixels are written.
    Bitmap prepared(at(QStringLiteral("prepared.pfm")));
    ASSERT_NE(prepared.bitmap, nullptr);
    EXPECT_FLOAT_EQ(float(prepared.at(3, 2, 1)), std::pow(0.25f, MP_UI_GetGamma()));
}

// ---- Float merge from the series ----

namespace {

// A series of working size w x h (both sizes alike) with exposures of the given colours.
std::unique_ptr<CExposureSeries> makeSeries(int w, int h, const std::vector<std::vector<std::uint16_t>> &colours)
{
    // The series and each exposure get the same full and preview size and are allocated before any
    // pixel is copied in.
    auto series = std::make_unique<CExposureSeries>();
    series->m_iWidth = series->m_iPreviewWidth = w;
    series->m_iHeight = series->m_iPreviewHeight = h;
    series->Allocate();
    for (const auto &colour : colours) {
        auto *e = new CExposure;
        e->m_iWidth = e->m_iPreviewWidth = w;
        e->m_iHeight = e->m_iPreviewHeight = h;
        e->Allocate();
        std::copy(colour.begin(), colour.end(), e->m_pImage);
        std::copy(colour.begin(), colour.end(), e->m_pPreviewImage);
        // Every weight is the same 30000 in both weight maps.
        std::fill(e->m_pWeightMap, e->m_pWeightMap + std::size_t(w) * h, std::uint16_t(30000));
        std::fill(e->m_pPreviewWeightMap, e->m_pPreviewWeightMap + std::size_t(w) * h, std::uint16_t(30000));
        // Exposures keep the order of the colour list, so index 0 is the first colour.
        series->m_Exposures.push_back(e);
    }
    return series;
}

} // namespace

TEST_F(ImageFileWriter, FloatMergeTakesTheFirstActiveExposureOfTheSeries)
{
    const int w = 5, h = 4;
    // The second exposure runs from black to white, so the stretch leaves its values alone.
    std::vector<std::uint16_t> ramp(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = std::uint16_t(i * 65535 / (ramp.size() - 1));
    auto series = makeSeries(w, h, {uniform(w, h, 5000), ramp});
    // With the first exposure inactive the merge has to take the ramp.
    series->m_Exposures[0]->m_bActive = false;
    window->m_pExposureSeries = series.get();
    const auto black = uniform(w, h, 0);  // the 16-bit picture is not used
    testing::internal::CaptureStdout();
    write(at(QStringLiteral("merge.pfm")), black, w, h, SImageFormatSettings(), nullptr, true);
    // The log line shows the float pixels came from the series rather than the picture passed in.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("from HDR fusion"), std::string::npos);
    Bitmap file(at(QStringLiteral("merge.pfm")));
    ASSERT_NE(file.bitmap, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = ramp[(std::size_t(y) * w + x) * 3 + c];
                // Stretched between the pixel means (the first and last pixel), then the gamma.
                const double lo = (ramp[0] + ramp[1] + ramp[2]) / 3.0 / 65535.0;
                const double hi = (ramp[ramp.size() - 3] + ramp[ramp.size() - 2] + ramp[ramp.size() - 1]) / 3.0 / 65535.0;
                // Values below lo are clamped to 0 before the gamma.
                const double expected = std::pow(std::max(0.0, (v / 65535.0 - lo) / (hi - lo)), MP_UI_GetGamma());
                EXPECT_NEAR(file.at(x, y, c), expected, 1e-4) << x << "," << y << "," << c;
            }

    // A uniform exposure: no NaN, its colour / 65535 under the gamma.
    series->m_Exposures[0]->m_bActive = true;
    write(at(QStringLiteral("uniform.pfm")), black, w, h, SImageFormatSettings(), nullptr, true);
    Bitmap flat(at(QStringLiteral("uniform.pfm")));
    ASSERT_NE(flat.bitmap, nullptr);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FALSE(std::isnan(flat.at(2, 1, c)));
        EXPECT_NEAR(flat.at(2, 1, c), std::pow(5000.0 / 65535.0, MP_UI_GetGamma()), 1e-4);
    }

    // A size other than the series' cannot take the merge: the 16-bit picture is written.
    const auto grey = uniform(3, 2, 30000);
    // 3 × 2 does not match the 5 × 4 series, so the 16-bit grey is converted instead of merging.
    write(at(QStringLiteral("other.pfm")), grey, 3, 2, SImageFormatSettings(), nullptr, true);
    Bitmap other(at(QStringLiteral("other.pfm")));
    ASSERT_NE(other.bitmap, nullptr);
    EXPECT_FLOAT_EQ(float(other.at(1, 1, 0)), gammaOf(30000));
    // Cleared before the series goes out of scope so the window holds no pointer to it afterwards.
    window->m_pExposureSeries = nullptr;
}

// ---- The prepared 32-bit picture ----

TEST_F(ImageFileWriter, PreparedFloatBitmapIsWrittenByItsEnding)
{
    // A 6 × 4 float bitmap made by the test, which keeps it and frees it at the end.
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, 6, 4);
    ASSERT_NE(bitmap, nullptr);
    for (unsigned y = 0; y < 4; ++y) {
        auto *row = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, y));
        for (int i = 0; i < 18; ++i)
            row[i] = float(y) * 0.25f + float(i) * 0.01f;
    }
    HDROptionsWindow &options = *window->m_pOptionsWindow;
    // The widget asks for no compression so the LZW tag below can only come from this writer.
    options.m_pTiffCompressionComboBox->setCurrentIndex(0);
    {
        Messages messages;
        // The upper-case ".TIF32" is still recognised and written as night.tif.
        window->writeHdrBitmapFile(at(QStringLiteral("night.TIF32")), bitmap);
        EXPECT_TRUE(messages.contains(QStringLiteral("wird als 32-Bit .tif32 gespeichert.")));
        EXPECT_TRUE(messages.contains(QStringLiteral("Speichern erfolgreich")));
    }
    ASSERT_TRUE(QFileInfo::exists(at(QStringLiteral("night.tif"))));
    EXPECT_EQ(tiffCompression(at(QStringLiteral("night.tif"))), 5);  // LZW whatever the options say
    Bitmap tif(at(QStringLiteral("night.tif")));
    ASSERT_NE(tif.bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(tif.bitmap), FIT_RGBF);
    // FreeImage keeps scanline 0 at the bottom, so the file's top row is scanline 3 (0.75), and
    // pixel 1's red value is float 3 (+0.03).
    EXPECT_FLOAT_EQ(float(tif.at(1, 0, 0)), 0.75f + 0.03f);  // the caller's bitmap as it is

    // Each of these endings writes a file under its own name.
    for (const char *name : {"a.hdr", "a.exr", "a.pfm"}) {
        window->writeHdrBitmapFile(at(QString::fromUtf8(name)), bitmap);
        EXPECT_TRUE(QFileInfo::exists(at(QString::fromUtf8(name)))) << name;
    }
    {
        Messages messages;
        // These endings are not accepted by this writer and give neither a file nor a message; a
        // null bitmap under ".tif" stays silent as well.
        for (const char *name : {"b.tif", "b.tiff", "b.png", "b"})
            window->writeHdrBitmapFile(at(QString::fromUtf8(name)), bitmap);
        window->writeHdrBitmapFile(at(QStringLiteral("c.tif")), nullptr);
        EXPECT_TRUE(messages.texts.isEmpty());
    }
    {
        Messages messages;
        // A null bitmap under an accepted ending reports the memory message and creates no file.
        window->writeHdrBitmapFile(at(QStringLiteral("c.exr")), nullptr);
        EXPECT_TRUE(messages.contains(QStringLiteral("Nicht genug Arbeitsspeicher zum Speichern verfügbar.")));
    }
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("b.tif"))));
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("c.exr"))));
    // The bitmap stays the caller's.
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 6u);
    FreeImage_Unload(bitmap);
}

TEST_F(ImageFileWriter, BareJpegWriterWritesOnlyJpegs)
{
    const auto picture = uniform(6, 4, 0x80FF);
    Messages messages;
    // Arguments are path, pixels, quality, width and height; the ending is matched regardless of
    // case.
    window->writeJpegFile(at(QStringLiteral("thumb.JPG")), picture.data(), 90, 6, 4);
    // A non-JPEG name is ignored without any message.
    window->writeJpegFile(at(QStringLiteral("thumb.png")), picture.data(), 90, 6, 4);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(files(), QStringList{QStringLiteral("thumb.JPG")});
    Bitmap file(at(QStringLiteral("thumb.JPG")));
    ASSERT_NE(file.bitmap, nullptr);
    // The high byte 0x80, within 2 for JPEG's loss.
    EXPECT_NEAR(file.at(2, 2, 0), 0x80, 2);
}

TEST_F(ImageFileWriter, FailedSaveLeavesAnExistingFileAlone)
{
    const QString path = at(QStringLiteral("keep ä.jpg"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
    }
    // JPEG cannot take float pixels: the save fails after the file was opened.
    FIBITMAP *floats = FreeImage_AllocateT(FIT_RGBF, 4, 4);
    ASSERT_NE(floats, nullptr);
    // FreeImage refuses float pixels for JPEG, so fiSave has to return false.
    EXPECT_FALSE(HDRMainWindow::fiSave(FIF_JPEG, floats, path, 0));
    FreeImage_Unload(floats);
    // The old bytes are untouched and no temporary file is left beside them.
    EXPECT_EQ(fileBytes(path), QByteArray("old picture"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("keep ä.jpg")});
}

// A filling disk, shown as a file-size limit in a child process: every format fails the save and
// keeps the old file, whether the limit strikes in the header or among the rows. A TIFF used to be
// reported written after libtiff's seek to the end landed on offset 0.
TEST_F(ImageFileWriter, FileSizeLimitFailsTheSaveAndKeepsTheOldFile)
{
    // One format to save: FreeImage format and pixel type, and the flags passed to fiSave.
    struct SFormat {
        const char *name;
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        int flags;
    };
    const SFormat formats[] = {
        {"tiff 16-bit", FIF_TIFF, FIT_RGB16, TIFF_NONE},
        {"tiff 8-bit", FIF_TIFF, FIT_BITMAP, TIFF_NONE},
        {"tiff deflate", FIF_TIFF, FIT_RGB16, TIFF_DEFLATE},
        {"png 16-bit", FIF_PNG, FIT_RGB16, PNG_Z_NO_COMPRESSION},
        {"jpeg", FIF_JPEG, FIT_BITMAP, 90},
    };
    const int w = 256, h = 192;
    const QByteArray old = "the old picture, byte for byte";
    for (const SFormat &f : formats) {
        SCOPED_TRACE(f.name);
        // 24 bits per pixel for 8-bit RGB, 48 for 16-bit RGB.
        FIBITMAP *bitmap = FreeImage_AllocateT(f.type, w, h, f.type == FIT_BITMAP ? 24 : 48);
        ASSERT_NE(bitmap, nullptr);
        for (int y = 0; y < h; ++y) {
            BYTE *row = FreeImage_GetScanLine(bitmap, unsigned(y));
            for (unsigned i = 0; i < FreeImage_GetLine(bitmap); ++i)
                row[i] = BYTE((i * 7 + unsigned(y) * 13) ^ (i >> 3));
        }
        const QString reference = at(QStringLiteral("reference.bin"));
        // A save without a limit gives the full file size that the limits are taken from.
        ASSERT_TRUE(HDRMainWindow::fiSave(f.format, bitmap, reference, f.flags));
        const qint64 whole = QFileInfo(reference).size();
        // Above 4000 bytes the limits 64, half the size and size - 1 fall at different points: the
        // header, the middle of the rows and the very last byte.
        ASSERT_GT(whole, 4000);
        for (const long long limit : {64LL, whole / 2, whole - 1}) {
            const QString path = at(QStringLiteral("picture.bin"));
            {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // Each limit starts from the same old content, so the check below compares against
                // a known state.
                file.write(old);
            }
            // The save runs in a child process under the size limit; the outcome tells whether
            // fiSave itself reported failure.
            const auto outcome = TestSupport::RunWithFileSizeLimit(
                limit, [&] { return HDRMainWindow::fiSave(f.format, bitmap, path, f.flags); });
            EXPECT_EQ(outcome, TestSupport::LimitedOutcome::ReportedFailure) << "limit " << limit;
            // Byte for byte the old file must survive a failed save.
            EXPECT_EQ(fileBytes(path), old) << "limit " << limit;
        }
        FreeImage_Unload(bitmap);
        // Only the two files the test wrote remain, so none of the saves left a temporary file
        // behind.
        EXPECT_EQ(files(), (QStringList{QStringLiteral("picture.bin"), QStringLiteral("reference.bin")}));
        QFile::remove(reference);
        // Both files are removed so the next format starts in an empty folder.
        QFile::remove(at(QStringLiteral("picture.bin")));
    }
}
