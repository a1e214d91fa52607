#include "decode/DecodedBitmap.h"
#include "document/Exposure.h"
#include "document/ImageLoader.h"
#include "document/SeriesUtils.h"
#include "engine/core/MP_Settings.h"
#include "gui/OutOfProcessDecode.h"
#include "gui/ShellServices.h"
#include "tests/document/Fixtures.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString corpusFile(const char *target, const char *name)
{
    return QStringLiteral(MP_FUZZ_CORPUS_DIR "/") + QLatin1String(target) + QLatin1Char('/') + QLatin1String(name);
}

const char *const kHostileImages[] = {"jpeg-exif-directory-out-of-bounds.jpg", "exr-header-hang.exr"};

// Hostile files get a short time limit here; a hang still has to be noticed and stopped.
class ShortDecodeLimit {
public:
    explicit ShortDecodeLimit(const QString &program = QString()) { SetDecoderForTesting(program, 2000); }
    ~ShortDecodeLimit() { SetDecoderForTesting(QString(), 0); }
};

std::vector<uint8_t> tagBytes(FITAG *t)
{
    const auto *v = static_cast<const uint8_t *>(FreeImage_GetTagValue(t));
    return v ? std::vector<uint8_t>(v, v + FreeImage_GetTagLength(t)) : std::vector<uint8_t>();
}

// Everything a caller can ask of a bitmap, compared field by field and byte by byte.
void expectSameBitmap(FIBITMAP *a, FIBITMAP *b)
{
    ASSERT_EQ(FreeImage_GetImageType(a), FreeImage_GetImageType(b));
    ASSERT_EQ(FreeImage_GetWidth(a), FreeImage_GetWidth(b));
    ASSERT_EQ(FreeImage_GetHeight(a), FreeImage_GetHeight(b));
    ASSERT_EQ(FreeImage_GetBPP(a), FreeImage_GetBPP(b));
    ASSERT_EQ(FreeImage_GetPitch(a), FreeImage_GetPitch(b));
    EXPECT_EQ(FreeImage_GetRedMask(a), FreeImage_GetRedMask(b));
    EXPECT_EQ(FreeImage_GetGreenMask(a), FreeImage_GetGreenMask(b));
    EXPECT_EQ(FreeImage_GetBlueMask(a), FreeImage_GetBlueMask(b));
    EXPECT_EQ(FreeImage_GetColorType(a), FreeImage_GetColorType(b));
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(a), FreeImage_GetDotsPerMeterX(b));
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(a), FreeImage_GetDotsPerMeterY(b));
    EXPECT_EQ(FreeImage_IsTransparent(a), FreeImage_IsTransparent(b));
    ASSERT_EQ(FreeImage_GetTransparencyCount(a), FreeImage_GetTransparencyCount(b));
    if (FreeImage_GetTransparencyCount(a)) {
        EXPECT_EQ(std::memcmp(FreeImage_GetTransparencyTable(a), FreeImage_GetTransparencyTable(b),
                              FreeImage_GetTransparencyCount(a)),
                  0);
    }
    ASSERT_EQ(FreeImage_HasPixels(a), FreeImage_HasPixels(b));
    if (FreeImage_HasPixels(a)) {
        EXPECT_EQ(std::memcmp(FreeImage_GetBits(a), FreeImage_GetBits(b),
                              size_t(FreeImage_GetPitch(a)) * FreeImage_GetHeight(a)),
                  0);
    }
    ASSERT_EQ(FreeImage_GetColorsUsed(a), FreeImage_GetColorsUsed(b));
    if (FreeImage_GetPalette(a)) {
        EXPECT_EQ(std::memcmp(FreeImage_GetPalette(a), FreeImage_GetPalette(b),
                              FreeImage_GetColorsUsed(a) * sizeof(RGBQUAD)),
                  0);
    }
    const FIICCPROFILE *ia = FreeImage_GetICCProfile(a);
    const FIICCPROFILE *ib = FreeImage_GetICCProfile(b);
    EXPECT_EQ(ia->flags, ib->flags);
    ASSERT_EQ(ia->size, ib->size);
    if (ia->size) {
        EXPECT_EQ(std::memcmp(ia->data, ib->data, size_t(ia->size)), 0);
    }
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        SCOPED_TRACE(model);
        const auto m = FREE_IMAGE_MDMODEL(model);
        ASSERT_EQ(FreeImage_GetMetadataCount(m, a), FreeImage_GetMetadataCount(m, b));
        if (FreeImage_GetMetadataCount(m, a) == 0)
            continue; // FreeImage's search of an empty model hands out a dangling tag
        FITAG *ta = nullptr;
        FIMETADATA *search = FreeImage_FindFirstMetadata(m, a, &ta);
        if (!search)
            continue;
        do {
            const char *key = FreeImage_GetTagKey(ta);
            SCOPED_TRACE(key ? key : "");
            FITAG *tb = nullptr;
            ASSERT_TRUE(FreeImage_GetMetadata(m, b, key, &tb));
            EXPECT_EQ(FreeImage_GetTagID(ta), FreeImage_GetTagID(tb));
            EXPECT_EQ(FreeImage_GetTagType(ta), FreeImage_GetTagType(tb));
            EXPECT_EQ(FreeImage_GetTagCount(ta), FreeImage_GetTagCount(tb));
            EXPECT_EQ(FreeImage_GetTagLength(ta), FreeImage_GetTagLength(tb));
            EXPECT_EQ(tagBytes(ta), tagBytes(tb));
            const char *da = FreeImage_GetTagDescription(ta);
            const char *db = FreeImage_GetTagDescription(tb);
            EXPECT_EQ(QByteArray(da), QByteArray(db));
        } while (FreeImage_FindNextMetadata(search, &ta));
        FreeImage_FindCloseMetadata(search);
    }
}

bool savePng(const QString &path, int bpp, bool transparent)
{
    SBitmap b(FreeImage_Allocate(64, 48, bpp));
    if (!b.p)
        return false;
    for (unsigned y = 0; y < 48; ++y) {
        BYTE *row = FreeImage_GetScanLine(b.p, int(y));
        for (unsigned x = 0; x < FreeImage_GetLine(b.p); ++x)
            row[x] = BYTE(x * 7 + y * 13);
    }
    if (bpp == 8) {
        RGBQUAD *pal = FreeImage_GetPalette(b.p);
        for (int i = 0; i < 256; ++i)
            pal[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i * 3), 0};
        if (transparent) {
            BYTE table[16];
            for (int i = 0; i < 16; ++i)
                table[i] = BYTE(i * 16);
            FreeImage_SetTransparencyTable(b.p, table, 16);
        }
    }
    return FreeImage_Save(FIF_PNG, b.p, QFile::encodeName(path).constData(), 0);
}

} // namespace

// The decoder's bitmap is the one FreeImage gives in process: pixels, layout, palette, profile
// and every tag, for the kinds of files and flags the program reads with.
TEST(OutOfProcessDecode, BitmapsEqualTheInProcessLoad)
{
    CTestFolder dir;
    Fixture::SExifData exif; // with a GPS directory
    const QString png = dir.Path(QStringLiteral("Bild ä.png"));
    const QString palettePng = dir.Path(QStringLiteral("palette.png"));
    const QString tiff = dir.Path(QStringLiteral("sechzehn.tif"));
    const QString jpeg = dir.Path(QStringLiteral("Foto.jpg"));
    const QString dng = dir.Path(QStringLiteral("roh.dng"));
    ASSERT_TRUE(savePng(png, 24, false));
    ASSERT_TRUE(savePng(palettePng, 8, true));
    ASSERT_TRUE(Fixture::WriteTiffRGB(tiff, 64, 48, 16, Pattern16(64, 48), exif));
    ASSERT_TRUE(Fixture::WriteJpegWithExif(jpeg, 64, 48, Pattern8(64, 48), exif));
    const QByteArray preview = Fixture::ReadFile(jpeg);
    ASSERT_TRUE(Fixture::WriteDng(dng, 64, 48, Pattern16(64, 48), std::vector<uint8_t>(preview.begin(), preview.end()),
                                  exif));
    const struct {
        QString path;
        FREE_IMAGE_FORMAT format;
        int flags;
    } cases[] = {
        {png, FIF_PNG, 0},
        {palettePng, FIF_PNG, 0},
        {tiff, FIF_TIFF, 0},
        {tiff, FIF_TIFF, FIF_LOAD_NOPIXELS},
        {jpeg, FIF_JPEG, JPEG_ACCURATE | JPEG_EXIFROTATE},
        {jpeg, FIF_JPEG, FIF_LOAD_NOPIXELS},
        {dng, FIF_RAW, 0},
        {dng, FIF_RAW, RAW_PREVIEW},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.path + QStringLiteral(" flags ") + QString::number(c.flags)).toStdString());
        SBitmap in(FreeImage_Load(c.format, QFile::encodeName(c.path).constData(), c.flags));
        ASSERT_TRUE(in.p);
        EDecodeOutcome outcome = EDecodeOutcome::Unreadable;
        SBitmap out(DecodeOutOfProcess(c.path, c.format, c.flags, &outcome));
        ASSERT_EQ(outcome, EDecodeOutcome::Read);
        ASSERT_TRUE(out.p);
        expectSameBitmap(in.p, out.p);
    }
    // A format left open is found from the signature.
    SBitmap found(DecodeOutOfProcess(jpeg, -1, 0));
    ASSERT_TRUE(found.p);
    EXPECT_EQ(FreeImage_GetWidth(found.p), 64u);
}

// A picture whose pixels pass 32 MiB lives in the decoder on blocks it maps itself (huge pages):
// the reply still equals the in-process load. The PNG compresses to a small file.
TEST(OutOfProcessDecode, LargePictureEqualsTheInProcessLoad)
{
    constexpr int kW = 2400, kH = 2400; // 34.6 MB at 48 bits
    CTestFolder dir;
    const QString path = dir.Path(QStringLiteral("gross.png"));
    {
        SBitmap b(FreeImage_AllocateT(FIT_RGB16, kW, kH));
        ASSERT_TRUE(b.p);
        for (int y = 0; y < kH; ++y) {
            auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b.p, y));
            for (int x = 0; x < kW; ++x)
                row[x] = FIRGB16{WORD(x * 27 + y), WORD(y * 27 + x), WORD((x ^ y) * 16)};
        }
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, b.p, QFile::encodeName(path).constData(), PNG_Z_BEST_SPEED));
    }
    SBitmap in(FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0));
    ASSERT_TRUE(in.p);
    EDecodeOutcome outcome = EDecodeOutcome::Unreadable;
    SBitmap out(DecodeOutOfProcess(path, FIF_PNG, 0, &outcome));
    ASSERT_EQ(outcome, EDecodeOutcome::Read);
    ASSERT_TRUE(out.p);
    expectSameBitmap(in.p, out.p);
}

// Sanitizer builds of the decoder keep the sanitizer's allocator: their pixels come through the pipe.
#if defined(__SANITIZE_ADDRESS__)
#define MP_DECODER_SHARES_PIXELS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define MP_DECODER_SHARES_PIXELS 0
#endif
#endif
#ifndef MP_DECODER_SHARES_PIXELS
#define MP_DECODER_SHARES_PIXELS 1
#endif
constexpr int kHandedOverInBlock = MP_DECODER_SHARES_PIXELS;

// A large picture is handed over in the block the decoder wrote it in. The bitmap equals the
// in-process load (pixels, profile, tags), outlives its decoder, and its copies and conversions
// own their pixels: they survive edits of the original and its unloading, which gives the block
// back. The decoder then reads the next picture into the same block.
TEST(OutOfProcessDecode, LargePictureIsHandedOverInTheDecodersBlock)
{
    constexpr int kW = 2400, kH = 2400; // 34.6 MB at 48 bits, above the decoder's large blocks
    CTestFolder dir;
    const QString paths[2] = {dir.Path(QStringLiteral("gross eins.tif")), dir.Path(QStringLiteral("gross zwei.tif"))};
    std::vector<uint8_t> profile(700);
    for (size_t i = 0; i < profile.size(); ++i)
        profile[i] = uint8_t(i * 31 + 7);
    for (int f = 0; f < 2; ++f) {
        SBitmap b(FreeImage_AllocateT(FIT_RGB16, kW, kH));
        ASSERT_TRUE(b.p);
        for (int y = 0; y < kH; ++y) {
            auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b.p, y));
            for (int x = 0; x < kW; ++x)
                row[x] = FIRGB16{WORD(x * 27 + y + f), WORD(y * 27 + x), WORD((x ^ y) * (16 + f))};
        }
        ASSERT_TRUE(FreeImage_CreateICCProfile(b.p, profile.data(), long(profile.size())));
        ASSERT_TRUE(FreeImage_SetMetadataKeyValue(FIMD_XMP, b.p, "XMLPacket", "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>"));
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b.p, QFile::encodeName(paths[f]).constData(), TIFF_NONE));
    }
    SBitmap in(FreeImage_Load(FIF_TIFF, QFile::encodeName(paths[0]).constData(), 0));
    ASSERT_TRUE(in.p);
    ASSERT_EQ(FreeImage_GetICCProfile(in.p)->size, long(profile.size()));
    ASSERT_GT(FreeImage_GetMetadataCount(FIMD_XMP, in.p), 0u);
    const int heldBefore = HeldDecoderBlocksForTesting();

    EDecodeOutcome outcome = EDecodeOutcome::Unreadable;
    SBitmap out(DecodeOutOfProcess(paths[0], FIF_TIFF, 0, &outcome));
    ASSERT_EQ(outcome, EDecodeOutcome::Read);
    ASSERT_TRUE(out.p);
    EXPECT_EQ(HeldDecoderBlocksForTesting(), heldBefore + kHandedOverInBlock);
    expectSameBitmap(in.p, out.p);

    SBitmap clone(FreeImage_Clone(out.p));
    SBitmap converted(FreeImage_ConvertTo24Bits(out.p));
    SBitmap convertedIn(FreeImage_ConvertTo24Bits(in.p));
    ASSERT_TRUE(clone.p && converted.p && convertedIn.p);
    // Decoders ended and the original edited in place: the copies keep their pixels.
    ReleaseIdleDecoders();
    ASSERT_TRUE(FreeImage_Invert(out.p));
    ASSERT_TRUE(FreeImage_Invert(out.p));
    expectSameBitmap(in.p, out.p);
    ASSERT_TRUE(FreeImage_Invert(out.p));
    out.reset();
    EXPECT_EQ(HeldDecoderBlocksForTesting(), heldBefore);
    expectSameBitmap(in.p, clone.p);
    expectSameBitmap(convertedIn.p, converted.p);

    // One decoder after another on this thread, each picture unloaded before the next read.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const QString &path = paths[(round + 1) % 2];
        SBitmap again(DecodeOutOfProcess(path, FIF_TIFF, 0, &outcome));
        ASSERT_EQ(outcome, EDecodeOutcome::Read);
        SBitmap reference(FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0));
        expectSameBitmap(reference.p, again.p);
        EXPECT_EQ(HeldDecoderBlocksForTesting(), heldBefore + kHandedOverInBlock);
    }
    EXPECT_EQ(HeldDecoderBlocksForTesting(), heldBefore);
    ReleaseIdleDecoders();
}

// A file that crashes FreeImage or hangs it costs the decoder only: each is unreadable, within its
// time limit, and the good files loaded beside them in one loader run come back intact.
TEST(OutOfProcessDecode, HostileFilesAreUnreadableAndGoodOnesSurvive)
{
    STestWindows windows;
    CTestFolder dir;
    const ShortDecodeLimit limit;
    const QString good = dir.Path(QStringLiteral("gut.png"));
    ASSERT_TRUE(savePng(good, 24, false));
    SBitmap reference(FreeImage_Load(FIF_PNG, QFile::encodeName(good).constData(), 0));

    QElapsedTimer timer;
    timer.start();
    CImageLoader loader;
    loader.m_iMaxThreads = 4;
    loader.AddFile(good, true);
    for (const char *name : kHostileImages)
        loader.AddFile(corpusFile("image_front", name), true);
    loader.AddFile(good, true);
    loader.Run();
    EXPECT_LT(timer.elapsed(), DecodeTimeLimitMs(0) + 3000);
    ASSERT_EQ(loader.m_Results.size(), 4);
    EXPECT_EQ(loader.m_Results[1], nullptr);
    EXPECT_EQ(loader.m_Results[2], nullptr);
    for (int i : {0, 3}) {
        SBitmap b(loader.m_Results[i]);
        ASSERT_TRUE(b.p) << i;
        expectSameBitmap(reference.p, b.p);
    }

    // The EXIF read of the same files reads nothing and marks the file as read.
    for (const char *name : kHostileImages) {
        CExposure e;
        e.m_strFilePath = corpusFile("image_front", name);
        e.GetExifInfo();
        EXPECT_TRUE(e.m_bExifRead) << name;
        EXPECT_TRUE(e.GetCameraModel().isEmpty()) << name;
    }
}

// The hostile outcomes, one by one: the crash and the hang are told apart from a plain unreadable
// file, and a decoder killed mid-reply gives nothing.
TEST(OutOfProcessDecode, CrashHangAndKilledDecoderGiveNothing)
{
    CTestFolder dir;
    {
        const ShortDecodeLimit limit;
        EDecodeOutcome outcome = EDecodeOutcome::Read;
        EXPECT_EQ(DecodeOutOfProcess(corpusFile("image_front", kHostileImages[0]), FIF_JPEG, 0, &outcome), nullptr);
        EXPECT_EQ(outcome, EDecodeOutcome::Crashed);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(DecodeOutOfProcess(corpusFile("image_front", kHostileImages[1]), FIF_EXR, 0, &outcome), nullptr);
        EXPECT_EQ(outcome, EDecodeOutcome::TimedOut);
        EXPECT_GE(timer.elapsed(), 2000);
        EXPECT_LT(timer.elapsed(), 5000);
        const QString text = dir.Path(QStringLiteral("kein Bild.png"));
        ASSERT_TRUE(Fixture::WriteFile(text, "not a picture"));
        EXPECT_EQ(DecodeOutOfProcess(text, FIF_PNG, 0, &outcome), nullptr);
        EXPECT_EQ(outcome, EDecodeOutcome::Unreadable);
    }
    // Stand-in decoders: one killed after half a reply, one that answers garbage, one missing.
    const QString good = dir.Path(QStringLiteral("gut.png"));
    ASSERT_TRUE(savePng(good, 24, false));
    const struct {
        const char *script;
        EDecodeOutcome outcome;
    } fakes[] = {
        {"#!/bin/sh\nprintf 'TVDC' >&3\nkill -KILL $$\n", EDecodeOutcome::Crashed},
        {"#!/bin/sh\nprintf '\\010\\000\\000\\000\\000\\000\\000\\000TVDCxxxx' >&3\nexit 0\n", EDecodeOutcome::BadReply},
        {"#!/bin/sh\nexec sleep 30\n", EDecodeOutcome::TimedOut},
    };
    for (const auto &f : fakes) {
        SCOPED_TRACE(f.script);
        const QString program = dir.Path(QStringLiteral("fake-decoder"));
        QFile::remove(program);
        ASSERT_TRUE(Fixture::WriteFile(program, f.script));
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const ShortDecodeLimit limit(program);
        EDecodeOutcome outcome = EDecodeOutcome::Read;
        EXPECT_EQ(DecodeOutOfProcess(good, FIF_PNG, 0, &outcome), nullptr);
        EXPECT_EQ(outcome, f.outcome);
    }
    const ShortDecodeLimit missing(dir.Path(QStringLiteral("nicht da")));
    EDecodeOutcome outcome = EDecodeOutcome::Read;
    EXPECT_EQ(DecodeOutOfProcess(good, FIF_PNG, 0, &outcome), nullptr);
    EXPECT_EQ(outcome, EDecodeOutcome::NoDecoder);
}

TEST(OutOfProcessDecode, TimeLimitGrowsWithFileSize)
{
    EXPECT_EQ(DecodeTimeLimitMs(0), 15000);
    EXPECT_EQ(DecodeTimeLimitMs(9999999), 15000);
    EXPECT_EQ(DecodeTimeLimitMs(10000000), 16000);
    EXPECT_EQ(DecodeTimeLimitMs(int64_t(1) << 30), 15000 + 107 * 1000);
}

// A JPEG whose ExposureTime is 1/2147483647 reads, and its shutter text is clamped, not overflowed.
TEST(ExifHostile, ExtremeExposureTimeIsClamped)
{
    STestWindows windows;
    CExposure e;
    e.m_strFilePath = corpusFile("image_front", "exif-exposure-time-1-over-2147483647.jpg");
    e.GetExifInfo();
    EXPECT_TRUE(e.m_bExifRead);
    EXPECT_EQ(e.m_strExposureTime, QStringLiteral("1/2147483647 sec"));
    EXPECT_GT(e.m_fExposureTime, 0.0f);
    EXPECT_LT(e.m_fExposureTime, 1e-9f);
}

// The chunk that claims 16 bytes and inflates to 1 GiB is refused after at most 16 bytes of
// output: the rest of the buffer is zeroed, nothing past it is touched, and the peak memory of the
// read stays far below what the stream would inflate to.
TEST(ChunkFilesHostile, InflationBombIsRefusedEarly)
{
    MP_UI_SetCompressData(1);
    const QString bomb = corpusFile("chunk_file", "chunk-inflates-to-1GiB-claims-16-bytes.chunk");
    constexpr int64_t kLength = 8 << 20;
    std::vector<uint8_t> buffer(size_t(kLength) + 64, 0xEE);
    // The peak is measured in a child of its own, whose high-water mark starts at the fork.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto status = [](const char *key) {
            QFile f(QStringLiteral("/proc/self/status"));
            if (!f.open(QIODevice::ReadOnly))
                return int64_t(-1);
            for (const QByteArray &line : f.readAll().split('\n'))
                if (line.startsWith(key))
                    return int64_t(line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLongLong()) * 1024;
            return int64_t(-1);
        };
        const int64_t before = status("VmRSS:");
        const bool ok = ReadBufferChunks(buffer.data(), kLength, bomb);
        const int64_t peak = status("VmHWM:");
        bool zeroed = true;
        for (int64_t i = 0; i < kLength; ++i)
            zeroed = zeroed && buffer[size_t(i)] == 0;
        const bool guard = buffer[size_t(kLength)] == 0xEE && buffer.back() == 0xEE;
        _exit(!ok && zeroed && guard && before > 0 && peak - before < 2 * kLength ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    MP_UI_SetCompressData(0);
}

// A side file is replaced only by a whole new one: a writer killed after half the data, or one
// whose disk fills up, leaves the last good file as it was.
TEST(ChunkFilesHostile, InterruptedWriteKeepsThePreviousFile)
{
    CTestFolder dir;
    MP_UI_SetCompressData(0);
    const QString path = dir.Path(QStringLiteral("CMap0000.dat"));
    std::vector<uint8_t> old(4096, 0x11), fresh(256 * 1024, 0x22);
    for (bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "disk full");
        ASSERT_EQ(WriteBufferChunk(old.data(), 0, int64_t(old.size()), path), eCHUNK_WRITTEN);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Files may grow to half the new data: past that the write raises SIGXFSZ (the
            // writer dies) or, with the signal ignored, fails.
            if (!killed)
                std::signal(SIGXFSZ, SIG_IGN);
            const rlimit half{fresh.size() / 2, fresh.size() / 2};
            setrlimit(RLIMIT_FSIZE, &half);
            _exit(WriteBufferChunk(fresh.data(), 0, int64_t(fresh.size()), path));
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (killed)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == eCHUNK_WRITE_FAILED) << status;
        EXPECT_EQ(Fixture::ReadFile(path), QByteArray(reinterpret_cast<const char *>(old.data()), qsizetype(old.size())));
    }
}

// The reply is parsed as untrusted bytes: a reply whose sizes do not fit FreeImage's layout or
// whose fields run past its end is refused before anything is allocated.
TEST(OutOfProcessDecode, DamagedRepliesAreRefused)
{
    SBitmap b(FreeImage_AllocateT(FIT_RGB16, 64, 48));
    const std::vector<uint8_t> good = EncodeDecodedHeader(b.p);
    SDecodedHeader h;
    ASSERT_TRUE(ParseDecodedHeader(good.data(), good.size(), &h));
    EXPECT_EQ(h.PixelBytes(), uint64_t(FreeImage_GetPitch(b.p)) * 48);
    const struct {
        size_t at;
        uint32_t value;
    } patches[] = {
        {12, 1u << 20},  // width far beyond what the pitch holds
        {16, 0},         // no rows
        {20, 129},       // bits per pixel
        {36, 4},         // pitch
        {0, 0x12345678}, // magic
    };
    for (const auto &p : patches) {
        std::vector<uint8_t> bad = good;
        std::memcpy(bad.data() + p.at, &p.value, sizeof p.value);
        EXPECT_FALSE(ParseDecodedHeader(bad.data(), bad.size(), &h)) << p.at;
    }
    for (size_t cut = 0; cut < good.size(); cut += 7)
        EXPECT_FALSE(ParseDecodedHeader(good.data(), cut, &h)) << cut;
}

// Tags FreeImage's own tag texts would fault on are dropped from a reply; the rest stay.
TEST(OutOfProcessDecode, TagsThatWouldFaultAreDropped)
{
    SBitmap b(FreeImage_AllocateT(FIT_BITMAP, 8, 8, 24));
    auto addRational = [&](const char *key, WORD id, uint32_t num, uint32_t den, FREE_IMAGE_MDTYPE type) {
        FITAG *tag = FreeImage_CreateTag();
        const uint32_t v[2] = {num, den};
        FreeImage_SetTagKey(tag, key);
        FreeImage_SetTagID(tag, id);
        FreeImage_SetTagType(tag, type);
        FreeImage_SetTagCount(tag, 1);
        FreeImage_SetTagLength(tag, 8);
        FreeImage_SetTagValue(tag, v);
        FreeImage_SetMetadata(FIMD_EXIF_EXIF, b.p, key, tag);
        FreeImage_DeleteTag(tag);
    };
    addRational("ExposureTime", 0x829a, 1, 0x80000028u, FIDT_RATIONAL);
    addRational("FNumber", 0x829d, 28, 0, FIDT_RATIONAL);
    addRational("ExposureBiasValue", 0x9204, 0x80000000u, 1, FIDT_SRATIONAL);
    addRational("FocalLength", 0x920a, 50, 1, FIDT_RATIONAL);
    addRational("BrightnessValue", 0x9203, uint32_t(-3), 2, FIDT_SRATIONAL);
    const std::vector<uint8_t> reply = EncodeDecodedHeader(b.p);
    SDecodedHeader h;
    ASSERT_TRUE(ParseDecodedHeader(reply.data(), reply.size(), &h));
    std::vector<std::string> kept;
    for (const SDecodedTag &t : h.tags)
        kept.push_back(t.key);
    EXPECT_EQ(kept, (std::vector<std::string>{"BrightnessValue", "FocalLength"}));
    SBitmap rebuilt(RebuildDecodedBitmap(h));
    ASSERT_TRUE(rebuilt.p);
    FITAG *tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, rebuilt.p, "FocalLength", &tag));
    EXPECT_STREQ(FreeImage_TagToString(FIMD_EXIF_EXIF, tag), "50.0 mm");
}
