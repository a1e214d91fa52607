// The decoder hands large pictures over in a memfd both processes map: a kept decoder reuses its
// block file after file, several decoders work at once, and a reply that places the pixels
// anywhere the block does not hold is refused without harm.

#include "decode/DecodedBitmap.h"
#include "gui/OutOfProcessDecode.h"
#include "tests/document/Fixtures.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <QtCore/QFile>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Above the decoder's 32 MiB large-block size at 48 bits, yet a small file (PNG, fast level).
constexpr int kW = 2400, kH = 2400;

bool saveLargePng(const QString &path, int seed)
{
    SBitmap b(FreeImage_AllocateT(FIT_RGB16, kW, kH));
    if (!b.p)
        return false;
    for (int y = 0; y < kH; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b.p, y));
        for (int x = 0; x < kW; ++x)
            row[x] = FIRGB16{WORD(x * seed + y), WORD(y * 27 + x * seed), WORD((x ^ y) * seed)};
    }
    return FreeImage_Save(FIF_PNG, b.p, QFile::encodeName(path).constData(), PNG_Z_BEST_SPEED);
}

bool samePixels(FIBITMAP *a, FIBITMAP *b)
{
    return a && b && FreeImage_GetPitch(a) == FreeImage_GetPitch(b) && FreeImage_GetHeight(a) == FreeImage_GetHeight(b) &&
           FreeImage_GetBPP(a) == FreeImage_GetBPP(b) &&
           std::memcmp(FreeImage_GetBits(a), FreeImage_GetBits(b), size_t(FreeImage_GetPitch(a)) * FreeImage_GetHeight(a)) == 0;
}

} // namespace

// One decoder per thread reads two different large pictures in turn: each reply is its own
// picture, never the one the block held before, and the bitmaps stay intact once the decoder has
// moved on to the next file.
TEST(SharedPixels, KeptDecodersGiveEachPictureIntact)
{
    CTestFolder dir;
    const QString paths[2] = {dir.Path(QStringLiteral("eins.png")), dir.Path(QStringLiteral("zwei.png"))};
    ASSERT_TRUE(saveLargePng(paths[0], 3));
    ASSERT_TRUE(saveLargePng(paths[1], 11));
    SBitmap reference[2] = {SBitmap(FreeImage_Load(FIF_PNG, QFile::encodeName(paths[0]).constData(), 0)),
                            SBitmap(FreeImage_Load(FIF_PNG, QFile::encodeName(paths[1]).constData(), 0))};
    ASSERT_TRUE(reference[0].p && reference[1].p);
    ASSERT_FALSE(samePixels(reference[0].p, reference[1].p));

    constexpr int kThreads = 2, kRounds = 2;
    bool same[kThreads][kRounds] = {};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            FIBITMAP *held[kRounds] = {};
            for (int r = 0; r < kRounds; ++r)
                held[r] = DecodeOutOfProcess(paths[(t + r) % 2], FIF_PNG, 0);
            // Compared only after the decoder has read the later files.
            for (int r = 0; r < kRounds; ++r) {
                same[t][r] = samePixels(reference[(t + r) % 2].p, held[r]);
                FreeImage_Unload(held[r]);
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t)
        for (int r = 0; r < kRounds; ++r)
            EXPECT_TRUE(same[t][r]) << "thread " << t << " round " << r;
    ReleaseIdleDecoders();
}

// A decoder that places the pixels outside its shared block (or past any size) is refused as a
// damaged reply: nothing is mapped beyond the block, and the next decode works as before.
TEST(SharedPixels, PixelsPlacedOutsideTheBlockAreRefused)
{
    CTestFolder dir;
    SBitmap picture(FreeImage_AllocateT(FIT_RGB16, 64, 48));
    ASSERT_TRUE(picture.p);
    const std::vector<uint8_t> header = EncodeDecodedHeader(picture.p);
    const QString program = dir.Path(QStringLiteral("fake-decoder"));
    const QString reply = dir.Path(QStringLiteral("reply.bin"));
    const QString good = dir.Path(QStringLiteral("gut.png"));
    ASSERT_TRUE(saveLargePng(good, 5));
    const uint64_t places[] = {0, uint64_t(1) << 40, ~uint64_t(0) - 4096};
    for (uint64_t place : places) {
        SCOPED_TRACE(place);
        QByteArray bytes;
        const uint64_t length = header.size();
        bytes.append(reinterpret_cast<const char *>(&length), sizeof length);
        bytes.append(reinterpret_cast<const char *>(header.data()), qsizetype(header.size()));
        bytes.append(reinterpret_cast<const char *>(&place), sizeof place);
        ASSERT_TRUE(Fixture::WriteFile(reply, bytes));
        QFile::remove(program);
        ASSERT_TRUE(Fixture::WriteFile(program, ("#!/bin/sh\ncat '" + QFile::encodeName(reply) + "' >&3\nexec sleep 30\n")));
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        SetDecoderForTesting(program, 5000);
        EDecodeOutcome outcome = EDecodeOutcome::Read;
        EXPECT_EQ(DecodeOutOfProcess(good, FIF_PNG, 0, &outcome), nullptr);
        EXPECT_EQ(outcome, EDecodeOutcome::BadReply);
    }
    SetDecoderForTesting(QString(), 0);
    SBitmap in(FreeImage_Load(FIF_PNG, QFile::encodeName(good).constData(), 0));
    SBitmap out(DecodeOutOfProcess(good, FIF_PNG, 0));
    EXPECT_TRUE(samePixels(in.p, out.p));
}
