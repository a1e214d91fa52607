// Files the program must refuse at once: things that are no regular file, files it may not read,
// and headers that claim more pixels than it can hold. None of them may reach FreeImage in this
// process, block a reader, or grow a decoder until its time limit.

#include "decode/DecodeImage.h"
#include "document/ImageLoader.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/ui/HDRProgressWindow.h"
#include "gui/OutOfProcessDecode.h"
#include "gui/ShellServices.h"
#include "tests/document/Fixtures.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DecoderLimits {
public:
    DecoderLimits(const QString &program, int baseLimitMs, uint64_t memoryBytes = 0, uint64_t maxPixels = 0)
    {
        SetDecoderForTesting(program, baseLimitMs);
        SetDecoderLimitsForTesting(memoryBytes, maxPixels);
    }
    ~DecoderLimits()
    {
        SetDecoderLimitsForTesting(0, 0);
        SetDecoderForTesting(QString(), 0);
    }
};

uint32_t crc32(const QByteArray &bytes)
{
    uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendBE32(QByteArray &out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xff));
}

void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    appendBE32(png, uint32_t(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    png += body;
    appendBE32(png, crc32(body));
}

// A PNG of a header alone: width x height, 8-bit RGB, an empty image stream.
QByteArray pngHeaderClaiming(uint32_t width, uint32_t height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    appendBE32(ihdr, width);
    appendBE32(ihdr, height);
    ihdr.append("\x08\x02\x00\x00\x00", 5);
    appendChunk(png, "IHDR", ihdr);
    appendChunk(png, "IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// An uncompressed grey TIFF of one strip of ten bytes that claims width x height.
QByteArray tiffClaiming(uint32_t width, uint32_t height)
{
    Fixture::CTiffBuilder tiff;
    const int ifd = tiff.AddIfd();
    tiff.Longs(ifd, 256, {width});
    tiff.Longs(ifd, 257, {height});
    tiff.Shorts(ifd, 258, {8});
    tiff.Shorts(ifd, 259, {1});
    tiff.Shorts(ifd, 262, {1});
    tiff.BlobOffset(ifd, 273, tiff.AddBlob(QByteArray(10, '\x40')));
    tiff.Shorts(ifd, 277, {1});
    tiff.Longs(ifd, 278, {height});
    tiff.Longs(ifd, 279, {10});
    return tiff.Build();
}

// A small real JPEG whose frame header is made to claim width x height.
QByteArray jpegClaiming(uint16_t width, uint16_t height)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(120, 60, 30));
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
    }
    const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0)
        return QByteArray();
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xff);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xff);
    return jpeg;
}

QString savedPng(const CTestFolder &dir, const QString &name)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 90));
    const QString path = dir.Path(name);
    return image.save(path, "PNG") ? path : QString();
}

struct SRefusedCase {
    const char *name;
    QString path;
    EDecodeOutcome outcome;
};

// The cases every reader of the program must refuse, made in dir.
std::vector<SRefusedCase> refusedCases(const CTestFolder &dir)
{
    std::vector<SRefusedCase> cases;
    const QString fifo = dir.Path(QStringLiteral("wartet.jpg"));
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0)
        cases.push_back({"FIFO", fifo, EDecodeOutcome::NotAFile});
    const QString folder = dir.Path(QStringLiteral("x.jpg"));
    QDir().mkpath(folder);
    cases.push_back({"folder named x.jpg", folder, EDecodeOutcome::NotAFile});
    cases.push_back({"missing file", dir.Path(QStringLiteral("fehlt.jpg")), EDecodeOutcome::NotAFile});
    const QString text = dir.Path(QStringLiteral("notiz.jpg"));
    Fixture::WriteFile(text, "kein Bild, nur Text");
    cases.push_back({"text named .jpg", text, EDecodeOutcome::Unreadable});
    // Root reads every file whatever its permissions: the case means nothing there.
    if (::geteuid() != 0) {
        const QString locked = savedPng(dir, QStringLiteral("gesperrt.png"));
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        cases.push_back({"file without read permission", locked, EDecodeOutcome::Unreadable});
    }
    const QString png = dir.Path(QStringLiteral("riesig.png"));
    Fixture::WriteFile(png, pngHeaderClaiming(100000, 100000));
    cases.push_back({"PNG claiming 100000 x 100000", png, EDecodeOutcome::TooLarge});
    const QString tiff = dir.Path(QStringLiteral("riesig.tif"));
    Fixture::WriteFile(tiff, tiffClaiming(100000, 100000));
    cases.push_back({"TIFF claiming 100000 x 100000", tiff, EDecodeOutcome::TooLarge});
    const QString jpeg = dir.Path(QStringLiteral("riesig.jpg"));
    Fixture::WriteFile(jpeg, jpegClaiming(65500, 65500));
    cases.push_back({"JPEG claiming 65500 x 65500", jpeg, EDecodeOutcome::TooLarge});
    return cases;
}

} // namespace

// Each case is refused by the signature check, by a decode and by the loader's check pass, well
// within a second (the decoder's time limit is 15 s here, as in the program), and a good picture
// still reads afterwards.
TEST(RefusedFiles, RefusedAtOnceByEveryReader)
{
    STestWindows windows;
    CTestFolder dir;
    const DecoderLimits usual(QString(), 0);
    const QString good = savedPng(dir, QStringLiteral("gut.png"));
    ASSERT_FALSE(good.isEmpty());
    // Each reader gets its answer well within a second: one decoder start at most.
    QElapsedTimer timer;
    const auto within = [&timer](const char *what) { EXPECT_LT(timer.restart(), 1000) << what; };
    for (const SRefusedCase &c : refusedCases(dir)) {
        SCOPED_TRACE(c.name);
        timer.start();
        EDecodeOutcome outcome = EDecodeOutcome::Read;
        const SImageProbe probe = ProbeOutOfProcess(c.path, &outcome);
        within("probe");
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(probe.format, FIF_UNKNOWN);
        EXPECT_EQ(IShellServices::fiReadableFormat(c.path), FIF_UNKNOWN);
        within("signature check");
        EXPECT_EQ(DecodeOutOfProcess(c.path, -1, 0, &outcome), nullptr);
        within("decode");
        EXPECT_EQ(outcome, c.outcome);

        CImageLoader loader;
        loader.AddFile(c.path, false);
        loader.AddFile(good, false);
        loader.Run();
        within("check pass");
        ASSERT_EQ(loader.m_Results.size(), 2);
        EXPECT_EQ(loader.m_Results[0], nullptr);
        EXPECT_TRUE(IsCheckModeMarker(loader.m_Results[1]));
        EXPECT_EQ(IShellServices::LoadImageToFiBitmap(c.path, nullptr, false), nullptr);
    }
    SBitmap read(DecodeOutOfProcess(good, -1, 0));
    ASSERT_TRUE(read.p);
    EXPECT_EQ(FreeImage_GetWidth(read.p), 32u);
}

// The decoder's own reading function, in this process: a FIFO is refused without blocking (the
// open does not wait for a writer), a header is refused above the given pixel count only.
TEST(RefusedFiles, DecoderFunctionsRefuseWithoutBlocking)
{
    CTestFolder dir;
    const QString fifo = dir.Path(QStringLiteral("wartet.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ProbeImageFile(QFile::encodeName(fifo).constData(), 0).refusal, kDecodeNotAFile);
    int32_t refusal = kDecodeRead;
    EXPECT_EQ(DecodeImageFile(QFile::encodeName(fifo).constData(), FIF_PNG, 0, 0, &refusal), nullptr);
    EXPECT_EQ(refusal, kDecodeNotAFile);

    const QString png = dir.Path(QStringLiteral("gross.png"));
    ASSERT_TRUE(Fixture::WriteFile(png, pngHeaderClaiming(3000, 2000)));
    const QByteArray png8 = QFile::encodeName(png);
    const SImageProbe fits = ProbeImageFile(png8.constData(), 6000000);
    EXPECT_EQ(fits.refusal, kDecodeRead);
    EXPECT_EQ(fits.signature, FIF_PNG);
    EXPECT_EQ(fits.format, FIF_PNG);
    EXPECT_EQ(fits.width, 3000u);
    EXPECT_EQ(fits.height, 2000u);
    const SImageProbe over = ProbeImageFile(png8.constData(), 5999999);
    EXPECT_EQ(over.refusal, kDecodeTooLarge);
    EXPECT_EQ(over.format, FIF_UNKNOWN);
    EXPECT_EQ(DecodeImageFile(png8.constData(), FIF_PNG, 0, 5999999, &refusal), nullptr);
    EXPECT_EQ(refusal, kDecodeTooLarge);

    // A JPEG under a PNG name: the signature decides; its name only when the signature says nothing.
    const QString jpegAsPng = dir.Path(QStringLiteral("foto.png"));
    ASSERT_TRUE(Fixture::WriteFile(jpegAsPng, jpegClaiming(16, 16)));
    EXPECT_EQ(ProbeImageFile(QFile::encodeName(jpegAsPng).constData(), 0).format, FIF_JPEG);
}

// The pixel limit follows the machine's memory and never passes what an int counts; the memory
// limit is shared by the decoders of all cores and never below a large camera file's need.
TEST(RefusedFiles, LimitsFollowTheMachine)
{
    EXPECT_LE(DecoderPixelLimit(), uint64_t(INT32_MAX));
    EXPECT_LT(DecoderPixelLimit(), uint64_t(100000) * 100000);
    EXPECT_GE(DecoderPixelLimit(), uint64_t(100) * 1000 * 1000);
    EXPECT_GE(DecoderMemoryLimitBytes(), uint64_t(4) << 30);
}

// A header under the pixel limit whose picture does not fit the decoder's memory limit: the
// decoder's allocation fails at once instead of growing until the time limit, and a small picture
// still reads under the same limit.
TEST(RefusedFiles, DecoderStaysUnderItsMemoryLimit)
{
    STestWindows windows;
    CTestFolder dir;
    // 30000 x 30000 at 24 bits is 2.7 GB; 1 GiB of address space holds the decoder but not that.
    const DecoderLimits limits(QString(), 4000, uint64_t(1) << 30, uint64_t(INT32_MAX));
    const QString jpeg = dir.Path(QStringLiteral("gross.jpg"));
    ASSERT_TRUE(Fixture::WriteFile(jpeg, jpegClaiming(30000, 30000)));
    EDecodeOutcome outcome = EDecodeOutcome::Read;
    EXPECT_EQ(ProbeOutOfProcess(jpeg, &outcome).format, FIF_JPEG);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(DecodeOutOfProcess(jpeg, FIF_JPEG, 0, &outcome), nullptr);
    EXPECT_TRUE(outcome == EDecodeOutcome::Unreadable || outcome == EDecodeOutcome::Crashed);
    EXPECT_LT(timer.elapsed(), 1000);
    const QString good = savedPng(dir, QStringLiteral("klein.png"));
    SBitmap read(DecodeOutOfProcess(good, FIF_PNG, 0, &outcome));
    EXPECT_EQ(outcome, EDecodeOutcome::Read);
    EXPECT_TRUE(read.p);
}

// While a decode runs, the GUI thread keeps drawing: timers fire and the progress window appears
// after its delay, though the decoder hangs until its time limit.
TEST(RefusedFiles, WindowsStayDrawnWhileADecodeRuns)
{
    STestWindows windows;
    CTestFolder dir;
    const QString program = dir.Path(QStringLiteral("haengt"));
    ASSERT_TRUE(Fixture::WriteFile(program, "#!/bin/sh\nexec sleep 30\n"));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const DecoderLimits hanging(program, 1500);
    const QString good = savedPng(dir, QStringLiteral("gut.png"));

    HDRProgressWindow::installHooks();
    bool windowShown = false;
    int ticks = 0;
    {
        HDRProgressThread progress(1, 300);
        ASSERT_TRUE(progress.window());
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            windowShown = windowShown || progress.window()->isVisible();
        });
        tick.start(100);
        CImageLoader loader;
        loader.AddFile(good, true);
        loader.Run();
        tick.stop();
        EXPECT_EQ(loader.m_Results.value(0), nullptr);
        // The refusal leaves the window open for the continue button.
        QTimer::singleShot(0, &progress, &HDRProgressThread::continueClicked);
    }
    HDRProgressThread::setWindowHooks(SProgressWindowHooks());
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(windowShown);
}
