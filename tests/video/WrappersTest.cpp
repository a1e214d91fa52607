// The program wrappers with the real ffprobe and ffmpeg: where the programs are found, runs into a
// file, the probe cache and the frame counter.

#include "video/CBin.h"
#include "tests/video/VideoFixture.h"

#include <QtCore/QFileInfo>

#include <climits>

using videotest::Media;

// Only the first case-sensitive "frame=" is read. Blanks between digits are skipped ("1 2 3" gives
// 123) and the first other character ends the number. No digit gives -1, leading zeros are
// dropped, and results clamp at INT_MAX.
TEST(VideoWrappers, ParseFrameNumber)
{
    struct Case {
        const char *text;
        int frame;
    } cases[] = {
        {"frame=  123 fps=0.0 q=-1.0 size=N/A", 123},
        {"frame=x", -1},
        {"frame=", -1},
        {"frame=   12 fps=1\rframe=   34 fps=2", 12},
        {"size=12kB time=00:00:01.00", -1},
        {"Frame=12", -1},
        {"frame=1 2 3", 123},
        {"frame=0000000000000000000000000000000000000042", 42},
        {"frame=1234567890123456789012345678901234567890", INT_MAX},
        {"frame=2147483648", INT_MAX},
        {"frame=2147483647", INT_MAX},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CBin::ParseFrameNumber(c.text), c.frame) << c.text;
}

TEST(VideoWrappers, FrameCounterKeepsItsValueWithoutAFrameLine)
{
    QObject owner;
    CMovieHandling mh(&owner);
    // The ffmpeg wrapper's frame counter, which each run updates from the program's progress
    // lines.
    CBin &bin = *mh.m_pFFmpeg;
    // "-version" prints no "frame=": the counter stays as it was set by Prepare.
    ASSERT_TRUE(bin.Run({"-version"}, true, true));
    EXPECT_TRUE(bin.m_bFinished);
    EXPECT_EQ(bin.m_iFrame, 0);
    // The null muxer prints its progress: 5 frames.
    ASSERT_TRUE(bin.Run({"-f", "lavfi", "-i", "testsrc=size=32x24:rate=25", "-frames:v", "5", "-f", "null", "-"}, true, true));
    EXPECT_TRUE(bin.m_bFinished);
    EXPECT_EQ(bin.m_iFrame, 5);
}

// RunToFile writes the program's output to the given file. A run that exits non-zero leaves no
// file and m_bFinished false.
TEST(VideoWrappers, ProbeToFileAndFailedRunsLeaveNoFile)
{
    videotest::Shell shell;
    CMovieHandling mh(shell.window.get());
    const QString clip = Media::Get().Plain();
    const QString out = mh.TempPath() + "/probe.ini";
    ASSERT_TRUE(mh.m_pFFprobe->RunToFile({"-v", "quiet", "-print_format", "json", "-show_format", clip}, out));
    EXPECT_TRUE(mh.m_pFFprobe->m_bFinished);
    EXPECT_TRUE(videotest::ReadAll(out).contains("\"nb_streams\": 2"));

    // Exit code 1: no file, and the probe reports failure.
    const QString missing = Media::Get().Dir() + "/missing.mp4";
    const QString failed = mh.TempPath() + "/failed.ini";
    EXPECT_FALSE(mh.m_pFFprobe->RunToFile({"-v", "quiet", "-show_format", missing}, failed));
    EXPECT_FALSE(mh.m_pFFprobe->m_bFinished);
    EXPECT_FALSE(QFile::exists(failed));
    testing::internal::CaptureStdout();
    // On failure GetMetric returns 2 and prints a line naming the file it could not produce.
    EXPECT_EQ(mh.GetMetric({"-v", "quiet", "-show_format", missing}, failed), 2);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().find("CMovieHandling::GetMetric() -> Unable to gain " +
                                                            failed.toStdString()) != std::string::npos);
    EXPECT_FALSE(QFile::exists(failed));

    // Empty arguments or path run nothing.
    EXPECT_EQ(mh.GetMetric({}, failed), 2);
    EXPECT_EQ(mh.GetMetric({"-version"}, ""), 2);
    EXPECT_FALSE(mh.m_pFFprobe->RunToFile({}, failed));
}

// An existing probe file at SrcFormatIniPath is used as it is. GetFormatMetric returns 0 without
// printing, starting ffprobe or looking for it, even though the file describes another video.
TEST(VideoWrappers, AnExistingProbeFileAnswersWithoutARun)
{
    videotest::Shell shell;
    CMovieHandling mh(shell.window.get());
    const QString other = R"({"format":{"nb_streams":1,"duration":"7.5"},"streams":[{"index":0,"codec_type":"video"}]})";
    ASSERT_TRUE(videotest::WriteAll(mh.SrcFormatIniPath(), other.toUtf8()));
    testing::internal::CaptureStdout();
    EXPECT_EQ(mh.GetFormatMetric(Media::Get().Plain()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(mh.m_pFFprobe->m_pProcess->state(), QProcess::NotRunning);
    EXPECT_FALSE(mh.m_pFFprobe->m_bExeChecked);  // not even looked for
    // It describes another video, and it answers all the same.
    EXPECT_FLOAT_EQ(mh.GetDuration(Media::Get().Plain()), 7.5f);
    EXPECT_EQ(videotest::ReadAll(mh.SrcFormatIniPath()), other);
}

// An FFmpeg/ffprobe in the current folder is used only once it is executable; otherwise the one
// found on PATH is used.
TEST(VideoWrappers, ProgramInTheFolderWinsOverPathAndIsCheckedOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("FFmpeg"));
    const QString script = dir.path() + "/FFmpeg/ffprobe";
    ASSERT_TRUE(videotest::WriteAll(script, "#!/bin/sh\necho '{\"from\":\"script\"}'\n"));
    // Makes the temporary folder current, so the relative FFmpeg folder is looked for there.
    videotest::ScopedCurrentDir cd(dir.path());
    QObject owner;
    CMovieHandling mh(&owner);
    CBin &bin = *mh.m_pFFprobe;

    // Not executable yet: the one on PATH.
    EXPECT_EQ(bin.GetExePath(), QStandardPaths::findExecutable("ffprobe"));
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    EXPECT_EQ(bin.GetExePath(), script);
    const QString out = dir.path() + "/out.ini";
    ASSERT_TRUE(bin.RunToFile({"-version"}, out));
    EXPECT_EQ(videotest::ReadAll(out), "{\"from\":\"script\"}\n");
    EXPECT_TRUE(bin.m_bExeChecked);

    // Found once, then gone: still "available", but it does not exist and nothing runs.
    videotest::ScopedEnv path("PATH", "");
    QFile::remove(script);
    EXPECT_TRUE(bin.IsAvailable());
    EXPECT_FALSE(bin.ExeExists());
    EXPECT_EQ(bin.GetExePath(), "");
    EXPECT_FALSE(bin.Run({"-version"}, true, false));
    EXPECT_FALSE(mh.m_pFFmpeg->IsAvailable());
    EXPECT_FALSE(mh.m_pFFmpeg->Run({"-version"}, true, false));
}

// For "rb" only standard output is returned. The decoder's info messages go to standard error and
// must not mix into the frames.
TEST(VideoWrappers, OpenPipeReadsOnlyTheFrameStreamAndWritesTheEncodersInput)
{
    QTemporaryDir dir;
    QObject owner;
    CMovieHandling mh(&owner);
    testing::internal::CaptureStdout();
    // The encoder reports on standard error; it must not reach the frames.
    std::unique_ptr<QProcess> decoder(mh.OpenPipe({"-v", "info", "-f", "lavfi", "-i", "testsrc=size=8x4:rate=25",
                                                   "-frames:v", "3", "-f", "image2pipe", "-vcodec", "rawvideo",
                                                   "-pix_fmt", "rgb24", "-"},
                                                  "rb"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CMovieHandling::OpenPipe() -> "), std::string::npos);
    EXPECT_NE(log.find("testsrc=size=8x4:rate=25 -frames:v 3"), std::string::npos) << log;
    ASSERT_TRUE(decoder);
    QByteArray frames;
    // Reading continues until the process has stopped and its buffer is drained, so bytes that
    // arrive just before exit are kept.
    while (decoder->state() != QProcess::NotRunning || decoder->bytesAvailable() > 0) {
        decoder->waitForReadyRead(1000);
        frames += decoder->readAll();
    }
    // 3 frames of 8 × 4 pixels at 3 bytes each (rgb24) give 288 bytes.
    EXPECT_EQ(frames.size(), 3 * 8 * 4 * 3);

    const QString out = dir.path() + "/with blank.mp4";
    testing::internal::CaptureStdout();
    std::unique_ptr<QProcess> encoder(mh.OpenPipe({"-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "8x4",
                                                   "-r", "25", "-i", "-", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                                                   "-y", out},
                                                  "wb"));
    // The logged command line puts quotes around the output path because it contains a blank.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("\"" + out.toStdString() + "\""), std::string::npos);
    ASSERT_TRUE(encoder);
    encoder->write(frames);
    encoder->closeWriteChannel();
    encoder->waitForFinished(30000);
    EXPECT_EQ(encoder->exitCode(), 0);
    EXPECT_GT(QFileInfo(out).size(), 0);
    // An open mode other than the read or write ones used above returns nullptr.
    EXPECT_EQ(mh.OpenPipe({"-version"}, "r+"), nullptr);
}
