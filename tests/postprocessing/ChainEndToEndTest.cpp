// The chain on the real engine: every system preset changes a small picture.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include <QtCore/QDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(ChainEndToEnd, EverySystemPresetChangesAPicture)
{
    // Whatever the dock prints while it is built is captured and thrown away, which keeps the test
    // log quiet.
    testing::internal::CaptureStdout();
    auto dock = std::make_unique<HDRPostProcessingDockWidget>();
    testing::internal::GetCapturedStdout();
    const int w = 64, h = 48;
    // A smooth gradient: red rises with x from 2000 to 65000, green rises with y from 1000 to
    // 62100, and blue falls from 40000 to 11700 at x = 63, y = 47. Every value stays inside 16
    // bits.
    std::vector<std::uint16_t> source(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t *p = &source[(std::size_t(y) * w + x) * 3];
            p[0] = std::uint16_t(x * 1000 + 2000);
            p[1] = std::uint16_t(y * 1300 + 1000);
            p[2] = std::uint16_t(40000 - x * 300 - y * 200);
        }
    const QDir settings(QStringLiteral(MP_SOURCE_DIR "/resources/settings"));
    // Only matching files are listed, sorted by name. At least three are required, so an empty
    // folder cannot pass.
    const QStringList files = settings.entryList({QStringLiteral("tavrelpp_v3_*.ini")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        CPostProcessing preset;
        preset.SetFilePath(settings.filePath(name));
        testing::internal::CaptureStdout();
        EXPECT_TRUE(preset.Load());
        // Each preset starts again from the same unchanged source.
        ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(source.data(), w, h, 0, 0, false));
        preset.Process(w, h, false);
        testing::internal::GetCapturedStdout();
        const std::uint16_t *out = CPostProcessing::GetResultBuffer();
        std::size_t changed = 0;
        for (std::size_t i = 0; i < source.size(); ++i)
            changed += out[i] != source[i] ? 1 : 0;
        // More than a tenth of the 64 × 48 × 3 = 9216 samples must differ, which means at least
        // 922.
        EXPECT_GT(changed, source.size() / 10);
    }
    CPostProcessing::FreeResultBuffers();
}

} // namespace
