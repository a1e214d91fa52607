/*
 * Checks the EXIF text helpers and how CExposure reads camera data from files. The first three
 * tests feed strings straight to ExposureTimeTableText, SnapShutterValue,
 * ExifDateTimeToCaptureTime, GPSTextToDecimal and SetGPSInfo and compare exact results. The
 * ExifFiles tests write real JPEG, TIFF and DNG files into a test folder through the fixture
 * writers, then let CExposure read them back. GetExifInfo returns a pair of maps keyed by
 * FreeImage metadata model, with titles in first and escaped HTML tables in second, and fills the
 * exposure's fields as it parses.
 */
#include "document/ExifText.h"
#include "document/Exposure.h"
#include "gui/ShellServices.h"
#include "tests/document/Fixtures.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

TEST(ExifText, ExposureTimes)
{
    // Each case gives the EXIF text, the text expected in the table, and the seconds the call must
    // write through its pointer.
    struct Case {
        const char *text;
        const char *shown;
        float seconds;
    } cases[] = {
        {"1/250 sec", "1/250 sec", 0.004f},
        {"10/2503 sec", "1/250 sec", 10.0f / 2503.0f},
        {"1/248 sec", "1/250 sec", 1.0f / 248.0f},
        {"1/90 sec", "1/90 sec", 1.0f / 90.0f},
        {"2/1 sec", "2 sec", 2.0f},
        {"30 sec", "30 sec", 30.0f},
        {"1/0 sec", "1/0 sec", 0.0f},
        {"abc", "abc", 0.0f},
        // Extreme fractions a file can hold: clamped, never an overflowed int.
        {"1/2147483647 sec", "1/2147483647 sec", 1.0f / 2147483647.0f},
        {"2147483647/1 sec", "2147483647 sec", 2147483647.0f},
        {"2147483647/2147483646 sec", "1 sec", 1.0f},
        {"1/3 sec", "1/3 sec", 1.0f / 3.0f},
        {"-1/5 sec", "-1/5 sec", -0.2f},
    };
    for (const Case &c : cases) {
        // Starting at -1 proves the call writes the seconds in every case, including the
        // unparsable "abc" and the zero denominator, which both give 0.
        float s = -1.0f;
        // The shown text is snapped to a shutter step, so 10/2503 (about 1/250.3) and 1/248 both
        // read 1/250, while the seconds keep the exact ratio; whole values drop the denominator,
        // as 2/1 becomes 2 sec.
        EXPECT_EQ(ExposureTimeTableText(QString::fromLatin1(c.text), &s), QString::fromLatin1(c.shown)) << c.text;
        EXPECT_FLOAT_EQ(s, c.seconds) << c.text;
    }
    // Each stage overrides the earlier ones.
    const std::pair<int, int> snaps[] = {{12, 10}, {98, 100}, {196, 200}, {240, 250}, {640, 650}, {1249, 1000},
                                         {1251, 1500}, {7, 7}, {12000, 12000}};
    // Each pair is an input and its expected step: values near a step are pulled to it (98 to 100,
    // 1249 to 1000, 1251 to 1500), while 7 and 12000 come back unchanged.
    for (auto [n, snapped] : snaps)
        EXPECT_EQ(SnapShutterValue(n), snapped) << n;
}

TEST(ExifText, CaptureTimes)
{
    // Seconds are counted from 1980-01-01 00:00:00, so one second past it gives 1, and 2010-01-01
    // gives (30 × 365 + 8 leap days) × 86400 = 10958 × 86400 = 946771200. -1 marks a rejected
    // text: before 1980, from 2055 on, a field out of range, a missing time, or blanks.
    struct Case {
        const char *text;
        int64_t seconds;
    } cases[] = {
        {"2010:01:01 00:00:00", 946771200},
        {"2012:03:01 00:00:00", (int64_t(365) * 32 + 8 + 1 + 31 + 28) * 86400},  // 29 February 2012 counts
        {"2012:02:28 00:00:00", (int64_t(365) * 32 + 8 + 31 + 27) * 86400},
        {"1980:01:01 00:00:01", 1},
        {"2054:12:31 23:59:59", -2},
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"2010:13:01 00:00:00", -1},
        {"2010:00:01 00:00:00", -1},
        {"2010:01:32 00:00:00", -1},
        {"2010:01:01 24:00:00", -1},
        {"2010:01:01 00:60:00", -1},
        {"2010:01:01 00:00:61", -1},
        {"2010:01:01", -1},
        {"    :  :     :  :  ", -1},
    };
    for (const Case &c : cases) {
        const int64_t t = ExifDateTimeToCaptureTime(QString::fromLatin1(c.text));
        // -2 is only a marker in the table: the last accepted moment of 2054 is checked loosely,
        // as larger than half of 2147483647, rather than exactly.
        if (c.seconds == -2)
            EXPECT_GT(t, int64_t(2147483647) / 2) << c.text;
        else
            EXPECT_EQ(t, c.seconds) << c.text;
    }
}

TEST(ExifText, GPSDecimal)
{
    // Degrees, minutes and seconds become degrees with eight decimals; 12 + 12/60 + 30/3600 is
    // exactly 12.2083333..., so the expected 12.20833302 pins the rounding of the computed value,
    // not the exact sum.
    EXPECT_EQ(GPSTextToDecimal(QStringLiteral("48:8:29.60")), QStringLiteral("48.14155960"));
    EXPECT_EQ(GPSTextToDecimal(QStringLiteral("12:12:30.00")), QStringLiteral("12.20833302"));
    EXPECT_EQ(GPSTextToDecimal(QStringLiteral("5:15:20.00")), QStringLiteral("5.25555563"));
    // An empty text gives an empty result, not 0.
    EXPECT_EQ(GPSTextToDecimal(QString()), QString());

    CExposure e;
    // Empty arguments leave the stored fields alone, so the second call adds the longitude without
    // clearing the latitude or the references; the lowercase references come back in upper case.
    e.SetGPSInfo(QStringLiteral("s"), QStringLiteral("w"), QStringLiteral("12:12:30.00"), QString());
    e.SetGPSInfo(QString(), QString(), QString(), QStringLiteral("5:15:20.00"));
    EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("S"));
    EXPECT_EQ(e.m_strGPSLongitudeRef, QStringLiteral("W"));
    EXPECT_EQ(e.GetGPSLatitudeDecimal(), QStringLiteral("12.20833302"));
    EXPECT_EQ(e.GetGPSLongitudeDecimal(), QStringLiteral("5.25555563"));
}

// Each test gets a window set, a folder for the written files, and default EXIF contents for the
// fixture writers.
class ExifFiles : public testing::Test {
protected:
    STestWindows windows;
    CTestFolder dir;
    Fixture::SExifData exif;
};

// The camera data of JPEG and TIFF files, from paths with blanks and umlauts; file texts are
// escaped in the HTML tables. FreeImage reads no GPS directory of a TIFF and hands its EXIF
// rationals through floats, so the shutter time and GPS are checked on the JPEG only.
TEST_F(ExifFiles, JpegAndTiff)
{
    const QString jpeg = dir.Path(QStringLiteral("Aufnahme Über 1.jpg"));
    const QString tiff = dir.Path(QStringLiteral("Aufnahme Über 2.tif"));
    ASSERT_TRUE(Fixture::WriteJpegWithExif(jpeg, 16, 12, Pattern8(16, 12), exif));
    ASSERT_TRUE(Fixture::WriteTiffRGB(tiff, 16, 12, 16, Pattern16(16, 12), exif));
    // The same checks run on both files; SCOPED_TRACE names the file in any failure.
    for (const QString &path : {jpeg, tiff}) {
        SCOPED_TRACE(path.toStdString());
        CExposure e;
        e.m_strFilePath = path;
        // Parsing happens on this first call, and m_bExifRead records that it was tried.
        const auto &info = e.GetExifInfo();
        EXPECT_TRUE(e.m_bExifRead);
        EXPECT_EQ(info.first.value(FIMD_EXIF_MAIN), QStringLiteral("Exif - main info"));
        EXPECT_EQ(info.first.value(FIMD_EXIF_EXIF), QStringLiteral("Exif - advanced info"));
        // The maker note model is left out of the titles.
        EXPECT_FALSE(info.first.contains(FIMD_EXIF_MAKERNOTE));
        EXPECT_EQ(e.m_iISO, 400);
        EXPECT_EQ(e.GetCameraMake(), QStringLiteral("Tavrel Test"));
        EXPECT_EQ(e.GetCameraModel(), QStringLiteral("Bench <One> & Co"));
        EXPECT_EQ(e.m_iResolutionX, 240);
        EXPECT_EQ(e.m_iResolutionY, 240);
        EXPECT_EQ(e.m_strDateTime, QStringLiteral("2012:03:01 10:20:30"));
        EXPECT_EQ(e.m_strDateTimeOriginal, QStringLiteral("2012:03:01 10:20:30"));
        if (path == jpeg) {
            EXPECT_EQ(info.first.value(FIMD_EXIF_GPS), QStringLiteral("Exif GPS"));
            // The field keeps the raw 10/2503 text, while the HTML table checked below shows the
            // snapped 1/250.
            EXPECT_EQ(e.m_strExposureTime, QStringLiteral("10/2503 sec"));
            EXPECT_FLOAT_EQ(e.m_fExposureTime, 10.0f / 2503.0f);
            EXPECT_TRUE(info.second.value(FIMD_EXIF_EXIF).contains(QStringLiteral(">1/250 sec<")));
            EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("N"));
            EXPECT_EQ(e.GetGPSLatitudeDecimal(), QStringLiteral("48.14155960"));
        }
        EXPECT_FALSE(e.m_strAperture.isEmpty());

        const QString main = info.second.value(FIMD_EXIF_MAIN);
        EXPECT_TRUE(main.startsWith(QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">")));
        EXPECT_TRUE(main.endsWith(QStringLiteral("</table>")));
        // The model text contains <, > and &, so it must appear escaped in the table and never
        // raw.
        EXPECT_TRUE(main.contains(QStringLiteral("Bench &lt;One&gt; &amp; Co")));
        EXPECT_FALSE(main.contains(QStringLiteral("<One>")));

        // A second request answers from the stored maps.
        e.m_iISO = 7;
        e.GetExifInfo();
        // Had the file been parsed again, ISO would be back at 400.
        EXPECT_EQ(e.m_iISO, 7);
    }
}

TEST_F(ExifFiles, CaptureTimeFromBitmap)
{
    const QString jpeg = dir.Path(QStringLiteral("Zeit.jpg"));
    exif.dateTime = "2010:01:01 00:00:00";
    ASSERT_TRUE(Fixture::WriteJpegWithExif(jpeg, 8, 8, Pattern8(8, 8), exif));
    // FIF_LOAD_NOPIXELS reads only the header and metadata, which is enough for the date.
    SBitmap b(IShellServices::fiLoad(FIF_JPEG, jpeg, FIF_LOAD_NOPIXELS));
    ASSERT_TRUE(b.p);
    CExposure e;
    e.ReadExifDateTime(b.p);
    // 2010:01:01 00:00:00 is 946771200 seconds after 1980, as traced in CaptureTimes.
    EXPECT_EQ(e.m_iCaptureTime, 946771200);

    // Month 14 is out of range, so the stored time becomes -1.
    exif.dateTime = "2010:14:01 00:00:00";
    ASSERT_TRUE(Fixture::WriteJpegWithExif(jpeg, 8, 8, Pattern8(8, 8), exif));
    b.reset(IShellServices::fiLoad(FIF_JPEG, jpeg, FIF_LOAD_NOPIXELS));
    e.ReadExifDateTime(b.p);
    EXPECT_EQ(e.m_iCaptureTime, -1);
    // A bitmap allocated in memory carries no EXIF at all, so the time stays -1.
    SBitmap plain(FreeImage_Allocate(4, 4, 24));
    e.ReadExifDateTime(plain.p);
    EXPECT_EQ(e.m_iCaptureTime, -1);
}

// Files that cannot be read leave the fields alone, and the attempt is not repeated.
TEST_F(ExifFiles, UnreadableFiles)
{
    const QString text = dir.Path(QStringLiteral("kein Bild.txt"));
    ASSERT_TRUE(Fixture::WriteFile(text, "hello"));
    // A text file, a missing file and an empty path each end with empty maps.
    for (const QString &path : {text, dir.Path(QStringLiteral("fehlt.jpg")), QString()}) {
        CExposure e;
        e.m_strFilePath = path;
        EXPECT_TRUE(e.GetExifInfo().first.isEmpty());
        // The flag is set even when reading fails, and ISO and resolution keep their defaults of
        // -1 and 0.
        EXPECT_TRUE(e.m_bExifRead);
        EXPECT_EQ(e.m_iISO, -1);
        EXPECT_EQ(e.m_iResolutionX, 0);
    }
}

// A RAW file's camera data comes from its embedded preview.
TEST_F(ExifFiles, DngMetadata)
{
    const QString prev = dir.Path(QStringLiteral("p.jpg"));
    ASSERT_TRUE(Fixture::WriteJpegWithExif(prev, 24, 16, Pattern8(24, 16), exif));
    // The preview JPEG written above, with the fixture's EXIF, is embedded in the DNG as its
    // preview bytes.
    const QByteArray jpeg = Fixture::ReadFile(prev);
    const QString dng = dir.Path(QStringLiteral("Roh Bild ä.dng"));
    ASSERT_TRUE(Fixture::WriteDng(dng, 24, 16, Pattern16(24, 16), std::vector<uint8_t>(jpeg.begin(), jpeg.end()), exif));
    CExposure e;
    e.m_strFilePath = dng;
    e.GetExifInfo();
    EXPECT_TRUE(e.m_bExifRead);
    EXPECT_EQ(e.m_iISO, 400);
    EXPECT_EQ(e.GetCameraModel(), QStringLiteral("Bench <One> & Co"));
}
