// The steps of a whole video job against the real ffmpeg, and the retry and failure rules against
// fake ffmpeg scripts that record their arguments.

#include "engine/core/MP_Settings.h"
#include "gui/HelperBuffers.h"
#include "gui/HelperServices.h"
#include "tests/video/VideoFixture.h"
#include "video/CBin.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>

using videotest::Media;
using Job = CMovieHandling::SJob;
using Dst = CMovieHandling::SDstDesc;

namespace {

// Returns the path of the log that CMovieHandling writes under the per-user folder; SetUp deletes
// it before each test, so ReadAll(LogPath()) sees only the current test's job.
QString LogPath()
{
    return Helper::PerUserFolder() + "MovieHandling.log";
}

// What ffprobe reports of a file, read once (a process per value cost more than the job itself).
class Probed {
public:
    // Runs ffprobe once with streams, format and chapters as JSON and waits up to 60 s. If ffprobe
    // fails or times out, the output is not valid JSON and m_Json stays an empty object, so every
    // Value is empty and Chapters is 0.
    explicit Probed(const QString &path)
    {
        QProcess p;
        p.start("/usr/bin/ffprobe", {"-v", "error", "-show_streams", "-show_format", "-show_chapters", "-of", "json", path});
        p.waitForFinished(60000);
        m_Json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }
    // The value of one entry of the first stream of a kind ("v" or "a"; "" for the format's
    // entries), as "-show_entries" names it; empty when absent.
    QString Value(const QString &kind, const QString &entry) const
    {
        // "stream=width" splits into section "stream" and key "width". section(..., 1) keeps
        // everything after the first '=', so a key that itself holds '=' stays whole.
        const QString section = entry.section('=', 0, 0), key = entry.section('=', 1);
        // Format tags are read whatever kind is given; the tests pass "" here.
        if (section == "format_tags")
            return Text(m_Json["format"]["tags"][key]);
        // Any kind other than "v" means audio, "" included, which only matters for sections other
        // than format_tags.
        const QString type = kind == "v" ? "video" : "audio";
        // Every branch below returns on the first stream of the wanted type, so later streams of
        // that type are never looked at.
        for (const QJsonValue &stream : m_Json["streams"].toArray()) {
            if (stream["codec_type"].toString() != type)
                continue;
            if (section == "stream_tags")
                return Text(stream["tags"][key]);
            if (section == "stream_side_data") {
                // Scans every side-data entry for one holding the key, such as "rotation". If the
                // first matching stream has none, the result is empty and other streams are not
                // tried.
                for (const QJsonValue &data : stream["side_data_list"].toArray())
                    if (data.toObject().contains(key))
                        return Text(data[key]);
                return QString();
            }
            return Text(stream[key]);
        }
        return QString();
    }
    // Counts the entries of the "chapters" array; an absent array counts as 0.
    int Chapters() const { return int(m_Json["chapters"].toArray().size()); }

private:
    static QString Text(const QJsonValue &v)
    {
        // Numbers are printed with 17 significant digits, so 320 becomes "320" and 2.0 becomes
        // "2", while fractions keep full precision. A missing entry is undefined, and toString
        // gives an empty string for it.
        return v.isDouble() ? QString::number(v.toDouble(), 'g', 17) : v.toString();
    }
    QJsonObject m_Json;
};

QString RunFFmpeg(const QStringList &args)
{
    QProcess p;
    // Merged channels, because ffmpeg prints its filter summaries, such as the psnr average, on
    // stderr.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("/usr/bin/ffmpeg", args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAll());
}

void Negate(Helper::CRGB24Buffer &src, Helper::CRGB24Buffer &dst)
{
    // Inverts every byte of the RGB triplets. The loop stops at the shorter buffer, so buffers of
    // different sizes are never overrun.
    const uint8_t *s = src.HandleClearPolicy();
    uint8_t *d = dst.HandleClearPolicy();
    for (uint32_t i = 0; i < src.Count() && i < dst.Count(); ++i)
        d[i] = uint8_t(255 - s[i]);
}

void Identity(Helper::CRGB24Buffer &src, Helper::CRGB24Buffer &dst)
{
    // Passes frames through unchanged, copying no more bytes than the smaller buffer holds.
    std::copy_n(src.HandleClearPolicy(), std::min(src.Count(), dst.Count()), dst.HandleClearPolicy());
}

struct StepsFixture : testing::Test {
    videotest::Shell shell;
    // Each test gets a fresh CMovieHandling, so no open job or state carries over between tests.
    std::unique_ptr<CMovieHandling> mh = std::make_unique<CMovieHandling>(shell.window.get());
    // The output folder and everything in it are deleted when the test ends. LeftOver inspects
    // only this folder.
    QTemporaryDir out;
    HDROptionsWindow options;

    void SetUp() override
    {
        // Without this, log assertions could match lines left by an earlier test.
        QFile::remove(LogPath());
        MP_UI_SetProgressWindowOption(3);
        options.m_pAutoSafeBoxCheckBox->setChecked(false);
        // Identity is the default hook, so frames go through unchanged unless a test installs its
        // own hook.
        CMovieHandling::s_FrameHook = Identity;
    }
    // s_FrameHook is static; clearing it stops a lambda that captures a finished test's locals
    // from being called later.
    void TearDown() override { CMovieHandling::s_FrameHook = nullptr; }

    Job Open(const QString &source, Dst dst = Dst())
    {
        CMovieHandling::SSrcDesc src;
        src.m_strPath = source;
        // A destination without a path goes to "graded.mp4" in the output folder, the name the
        // tests later probe and list.
        if (dst.m_strPath.isEmpty())
            dst.SetPath(out.filePath("graded.mp4"));
        return mh->OpenJob(src, dst);
    }
    // Lists only files, so a partial output or a temporary file left behind shows up here.
    QStringList LeftOver() const { return QDir(out.path()).entryList(QDir::Files); }
};

} // namespace

TEST_F(StepsFixture, NegatedClipKeepsFramesAudioAndTitleButNotChapters)
{
    const QString src = Media::Get().Dir() + "/tagged.mp4";
    const QString meta = Media::Get().Dir() + "/chapters.txt";
    // An FFMETADATA file with a title and one chapter from 0 to 1000 ms at a 1/1000 time base.
    // Mapping it as stream input 1 gives the copied clip both.
    videotest::WriteAll(meta, ";FFMETADATA1\ntitle=Graded title\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\n"
                              "title=One\n");
    videotest::MakeMedia(src, {"-i", Media::Get().Plain(), "-i", meta, "-map_metadata", "1", "-map_chapters", "1",
                               "-c", "copy"});
    CMovieHandling::s_FrameHook = Negate;
    Job job = Open(src);
    videotest::BoxRecorder boxes;
    // On failure the job's log is printed to explain the result code.
    ASSERT_EQ(mh->ProcessJob(job), 0) << videotest::ReadAll(LogPath()).toStdString();
    const QString dst = out.filePath("graded.mp4");
    ASSERT_TRUE(QFile::exists(dst));
    EXPECT_EQ(LeftOver(), QStringList{"graded.mp4"});
    const Probed probe(dst);
    EXPECT_EQ(probe.Value("v", "stream=codec_name"), "h264");
    EXPECT_EQ(probe.Value("v", "stream=width"), "320");
    EXPECT_EQ(probe.Value("v", "stream=height"), "240");
    EXPECT_EQ(probe.Value("v", "stream=nb_frames"), "50");
    EXPECT_EQ(probe.Value("a", "stream=codec_name"), "aac");
    EXPECT_NEAR(probe.Value("a", "stream=duration").toDouble(), 2.0, 0.1);
    EXPECT_EQ(probe.Value("", "format_tags=title"), "Graded title");
    // The title survives into the output but the chapter does not, while the source itself is
    // checked to hold one chapter.
    EXPECT_EQ(probe.Chapters(), 0);
    EXPECT_EQ(Probed(src).Chapters(), 1);

    // The plain clip is negated inside ffmpeg and compared with the output. A high average PSNR,
    // or "inf" for identical frames, shows the hook's negation reached every frame.
    const QString psnr = RunFFmpeg({"-i", dst, "-i", Media::Get().Plain(), "-lavfi", "[1:v]negate[r];[0:v][r]psnr",
                              "-f", "null", "-"});
    // Captures the number after "average:" in the psnr summary, or "inf".
    const auto m = QRegularExpression("average:([0-9.]+|inf)").match(psnr);
    ASSERT_TRUE(m.hasMatch()) << psnr.toStdString();
    EXPECT_TRUE(m.captured(1) == "inf" || m.captured(1).toDouble() >= 30.0) << psnr.toStdString();
}

TEST_F(StepsFixture, OptionsOfTheDestination)
{
    struct Case {
        const char *name;
        Dst::ECodec codec;
        bool audio, metadata;
        // An empty audioCodec means no audio stream, since Probed::Value returns empty when none
        // exists.
        const char *file, *videoCodec, *audioCodec, *logLine;
    } cases[] = {
        {"uncompressed", Dst::eCODEC1, true, true, "graded.avi", "rawvideo", "aac", "Metadata have been included."},
        {"no audio", Dst::eCODEC0, false, true, "graded.mp4", "h264", "", "Audio has been skipped."},
        {"no metadata", Dst::eCODEC0, true, false, "graded.mp4", "h264", "aac", "Metadata have been skipped."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Dst dst;
        dst.SetCodec(c.codec);
        dst.m_bCopyAudio = c.audio;
        dst.m_bCopyMetadata = c.metadata;
        dst.SetPath(out.filePath(c.file));
        Job job = Open(Media::Get().Plain(), dst);
        videotest::BoxRecorder boxes({"Ja"});
        ASSERT_EQ(mh->ProcessJob(job), 0);
        // The job is closed and the output removed, because two cases write the same "graded.mp4"
        // and the next case must not find the old file.
        mh->CloseJob(job);
        const QString path = out.filePath(c.file);
        const Probed probe(path);
        EXPECT_EQ(probe.Value("v", "stream=codec_name"), c.videoCodec);
        EXPECT_EQ(probe.Value("a", "stream=codec_name"), c.audioCodec);
        EXPECT_TRUE(videotest::ReadAll(LogPath()).contains(c.logLine));
        QFile::remove(path);
    }
}

TEST_F(StepsFixture, RotatedSourceIsWrittenUprightWithoutRotation)
{
    Job job = Open(Media::Get().Rotated(90));
    videotest::BoxRecorder boxes;
    ASSERT_EQ(mh->ProcessJob(job), 0);
    const QString dst = out.filePath("graded.mp4");
    const Probed probe(dst);
    // A 90-degree source of 320 x 240 must come out as 240 x 320 pixels.
    EXPECT_EQ(probe.Value("v", "stream=width"), "240");
    EXPECT_EQ(probe.Value("v", "stream=height"), "320");
    // Rotation can show up as display-matrix side data or as a "rotate" tag, so both are joined;
    // the output passes when both are absent or the one present reads 0.
    const QString rotation = probe.Value("v", "stream_side_data=rotation") + probe.Value("v", "stream_tags=rotate");
    EXPECT_TRUE(rotation.isEmpty() || rotation == "0") << rotation.toStdString();
}

TEST_F(StepsFixture, AudioCodecsAreCopiedOrConverted)
{
    struct Case {
        const char *file;
        QStringList audio;
        QStringList expected;
    } cases[] = {
        {"/aacvorbis.mkv", {"-c:a:0", "aac", "-c:a:1", "libvorbis"}, {"aac", "aac"}},
        {"/pcm.mkv", {"-c:a", "pcm_s16le"}, {"aac"}},
        {"/mp3.mkv", {"-c:a", "libmp3lame"}, {"mp3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QStringList args = {"-i", Media::Get().Plain(), "-map", "0:v", "-map", "0:a"};
        // The two-track case maps the same audio twice, so the source has one AAC and one Vorbis
        // track; both must come out as AAC.
        if (c.expected.size() == 2)
            args << "-map" << "0:a";
        args << "-c:v" << "copy" << c.audio;
        const QString src = videotest::MakeMedia(Media::Get().Dir() + c.file, args);
        Job job = Open(src);
        videotest::BoxRecorder boxes;
        ASSERT_EQ(mh->ProcessJob(job), 0);
        mh->CloseJob(job);
        QProcess p;
        const QString dst = out.filePath("graded.mp4");
        // "-select_streams a" with "nw=1:nk=1" prints one bare codec name per audio stream and
        // line, in stream order.
        p.start("/usr/bin/ffprobe", {"-v", "error", "-select_streams", "a", "-show_entries", "stream=codec_name", "-of",
                                     "default=nw=1:nk=1", dst});
        p.waitForFinished(60000);
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), c.expected);
        QFile::remove(dst);
    }
}

TEST_F(StepsFixture, WmvSourceIsConvertedFirst)
{
    Job job = Open(Media::Get().Wmv());
    videotest::BoxRecorder boxes;
    ASSERT_EQ(mh->ProcessJob(job), 0);
    const QString dst = out.filePath("graded.mp4");
    const Probed probe(dst);
    EXPECT_EQ(probe.Value("v", "stream=codec_name"), "h264");
    EXPECT_EQ(probe.Value("a", "stream=codec_name"), "aac");
    const QString log = videotest::ReadAll(LogPath());
    // This log line shows the WMV source went through ConvertVideo, with result 0, inside
    // ProcessJob.
    EXPECT_TRUE(log.contains("CMovieHandling::ConvertVideo() -> Ret: 0")) << log.toStdString();
}

TEST_F(StepsFixture, HostileSourceNameIsAPlainArgument)
{
    // Quotes, $(...), backticks and non-ASCII letters in both folder and file name. If any part
    // were run through a shell, a file named "marker" would appear in the current folder or next
    // to the clip.
    const QString dir = Media::Get().Dir() + "/we i'rd \"$(touch marker)\" `touch marker` Ünïcode";
    QDir().mkpath(dir);
    const QString src = dir + "/cl ip $(touch marker).mp4";
    QFile::copy(Media::Get().Plain(), src);
    // The current folder is the output folder, so a stray "touch marker" would land where the test
    // looks.
    videotest::ScopedCurrentDir cwd(out.path());
    Job job = Open(src);
    videotest::BoxRecorder boxes;
    ASSERT_EQ(mh->ProcessJob(job), 0);
    EXPECT_TRUE(QFile::exists(out.filePath("graded.mp4")));
    EXPECT_FALSE(QFile::exists(out.filePath("marker")));
    EXPECT_FALSE(QFile::exists(dir + "/marker"));
}

TEST_F(StepsFixture, FrameRateClampAndSuccessThreshold)
{
    // 240 fps is clamped: the decoder resamples and N follows the duration.
    Job job = Open(Media::Get().Rate(240));
    videotest::BoxRecorder boxes;
    testing::internal::CaptureStdout();
    EXPECT_EQ(mh->ProcessVideo(job), 0);
    std::string log = testing::internal::GetCapturedStdout();
    // The 240 fps source shows up as 120/1 both in the decoder's raw output rate and in the
    // encoder's input rate of the 64 x 48 frames.
    EXPECT_NE(log.find("-r 120/1 -vcodec rawvideo"), std::string::npos) << log;
    EXPECT_NE(log.find("-s 64x48 -r 120/1 -i -"), std::string::npos) << log;
    mh->CloseJob(job);

    job = Open(Media::Get().Rate(25));
    testing::internal::CaptureStdout();
    EXPECT_EQ(mh->ProcessVideo(job), 0);
    log = testing::internal::GetCapturedStdout();
    // At 25 fps no rate is forced on the pipe, and the frame count printed on stdout is 5.
    EXPECT_EQ(log.find("image2pipe -r"), std::string::npos) << log;
    EXPECT_NE(log.find("Frames processed: 5"), std::string::npos) << log;
}

TEST_F(StepsFixture, OddSizeRefusedByTheEncoderFailsCleanly)
{
    Dst dst;
    dst.SetPath(out.filePath("graded.mp4"));
    // 321 x 241 is odd in both directions; the encoder refuses it and ProcessJob returns 2.
    dst.m_iResolution = QSize(321, 241);
    Job job = Open(Media::Get().Plain(), dst);
    videotest::BoxRecorder boxes;
    EXPECT_EQ(mh->ProcessJob(job), 2);
    // Exactly one message box, carrying code 0130, and no partial output or temporary file may
    // remain.
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains("0130"));
    EXPECT_TRUE(videotest::ReadAll(LogPath()).contains("write aborted"));
    EXPECT_TRUE(LeftOver().isEmpty()) << LeftOver().join(' ').toStdString();
}

TEST_F(StepsFixture, AbortAfterTenFramesLeavesNothing)
{
    int frames = 0;
    // Counts the frames the hook sees and sets the abort flag on the tenth. TearDown clears this
    // hook because it captures locals by reference.
    CMovieHandling::s_FrameHook = [&](Helper::CRGB24Buffer &s, Helper::CRGB24Buffer &d) {
        Identity(s, d);
        if (++frames == 10)
            mh->m_bAbort = true;
    };
    Job job = Open(Media::Get().Plain());
    videotest::BoxRecorder boxes;
    EXPECT_EQ(mh->ProcessJob(job), 3);
    // Exactly 10 shows that no further frame reached the hook once the flag was set; result 3 is
    // the abort code.
    EXPECT_EQ(frames, 10);
    EXPECT_TRUE(LeftOver().isEmpty()) << LeftOver().join(' ').toStdString();
}

// ---- Fake ffmpeg ---------------------------------------------------------------------------------

namespace {

// "FFmpeg/ffmpeg" in a folder made current: records its arguments one per line, then runs the body.
struct FakeFFmpeg {
    // Declared before cwd, so cwd is destroyed first and the folder is removed only after the
    // working folder has been handed back.
    QTemporaryDir dir;
    std::unique_ptr<videotest::ScopedCurrentDir> cwd;
    explicit FakeFFmpeg(const QByteArray &body)
    {
        QDir(dir.path()).mkpath("FFmpeg");
        const QString script = dir.filePath("FFmpeg/ffmpeg");
        // Each argument is appended on its own line to "args", then "---" closes the run, then the
        // body runs. An argument holding a newline would be split across lines.
        videotest::WriteAll(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" +
                                        dir.filePath("args").toUtf8() + "\"\necho --- >> \"" +
                                        dir.filePath("args").toUtf8() + "\"\n" + body);
        // Owner read, write and execute, so the script can be started directly through its
        // "#!/bin/sh" line.
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Making the folder current is what makes the code under test pick up "FFmpeg/ffmpeg" here
        // instead of the real one.
        cwd = std::make_unique<videotest::ScopedCurrentDir>(dir.path());
    }
    QList<QStringList> Runs() const
    {
        QList<QStringList> runs;
        // One list per run, split at the "---" lines; empty parts are dropped, so no run gives an
        // empty list.
        for (const QString &run : videotest::ReadAll(dir.filePath("args")).split("---\n", Qt::SkipEmptyParts))
            runs << run.split('\n', Qt::SkipEmptyParts);
        return runs;
    }
};

} // namespace

TEST_F(StepsFixture, ExtractionRetriesOnlyNearTheEnd)
{
    // A 10-second, 5 fps clip whose duration decides how near the end a position lies.
    const QString ten = videotest::MakeMedia(Media::Get().Dir() + "/ten.mp4",
                                             {"-f", "lavfi", "-i", "testsrc=size=32x24:rate=5:duration=10", "-c:v",
                                              "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    struct Case {
        int position, reduction;
        QStringList times;
        const char *last;
    } cases[] = {
        {9800, 5000, {"00:00:09.800", "00:00:09.300", "00:00:08.300"}, "Doesn't work -> Stop immediately."},
        {9800, 400, {"00:00:09.800", "00:00:09.300"}, "Extraction has been aborted."},
        {5000, 5000, {"00:00:05.000"}, "Doesn't work -> Stop immediately."},
        {-300, 1000, {"00:00:00.000"}, "Extraction has been aborted."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        FakeFFmpeg fake("exit 0\n");
        testing::internal::CaptureStdout();
        EXPECT_TRUE(mh->ExtractFrame(ten, "jpg", c.position, c.reduction, true, QSize()).isEmpty());
        const std::string log = testing::internal::GetCapturedStdout();
        QStringList times;
        for (const QStringList &run : fake.Runs())
            times << run.value(run.indexOf("-ss") + 1);
        EXPECT_EQ(times, c.times);
        EXPECT_NE(log.find(c.last), std::string::npos) << log;
    }
    // No duration: nothing starts. The probe files describe one source at a time.
    mh->RemoveIniFiles();
    FakeFFmpeg fake("exit 0\n");
    const QString bogus = out.filePath("bogus.mp4");
    videotest::WriteAll(bogus, "not a video");
    // A file that is not a video has no duration, so ExtractFrame returns empty without starting
    // ffmpeg.
    EXPECT_TRUE(mh->ExtractFrame(bogus, "jpg", 0, 1000, true, QSize()).isEmpty());
    EXPECT_TRUE(fake.Runs().isEmpty());
}

TEST_F(StepsFixture, ExtractedPicturesHaveTheirSizes)
{
    const QString clip = Media::Get().Plain();
    // At the source's size when no size is given; the png case passes 64 x 48 and must come out at
    // exactly that size.
    const QString bmp = mh->ExtractFrame(clip, "bmp", 0, 1000, true, QSize());
    ASSERT_FALSE(bmp.isEmpty());
    EXPECT_EQ(QImage(bmp).size(), QSize(320, 240));
    const QString jpg = mh->ExtractFrame(clip, "jpg", 1000, 5000, true, QSize());
    EXPECT_EQ(QImage(jpg).size(), QSize(320, 240));
    const QString png = mh->ExtractFrame(clip, "png", 1500, 5000, false, QSize(64, 48));
    EXPECT_EQ(QImage(png).size(), QSize(64, 48));
}

TEST_F(StepsFixture, ConversionPresetsAndFailures)
{
    const QString wmv = Media::Get().Wmv();
    // The lowest quality must give preset fast, profile baseline and 96k audio; the best gives
    // slow, high and 192k.
    for (auto [quality, preset, profile, rate] : {std::tuple{Dst::eLOWEST, "fast", "baseline", "96k"},
                                                  std::tuple{Dst::eBEST, "slow", "high", "192k"}}) {
        FakeFFmpeg fake("exit 0\n");
        Dst dst;
        dst.SetQuality(quality);
        Job job = Open(wmv, dst);
        EXPECT_EQ(mh->ConvertVideo(job), 0);
        ASSERT_EQ(fake.Runs().size(), 1);
        const QStringList args = fake.Runs()[0];
        EXPECT_EQ(args.value(args.indexOf("-preset") + 1), preset);
        EXPECT_EQ(args.value(args.indexOf("-profile:v") + 1), profile);
        EXPECT_EQ(args.value(args.indexOf("-b:a") + 1), rate);
        mh->CloseJob(job);
    }
    {
        FakeFFmpeg fake("exit 0\n");
        Job job = Open(Media::Get().Plain());
        // A plain mp4 needs no conversion: result 1 and no ffmpeg run.
        EXPECT_EQ(mh->ConvertVideo(job), 1);
        EXPECT_TRUE(fake.Runs().isEmpty());
        mh->CloseJob(job);
    }
    {
        // Half a file and exit code 1: no copy may stay behind to become the job's input.
        FakeFFmpeg fake("for a; do last=\"$a\"; done\nhead -c 1000 /dev/zero > \"$last\"\nexit 1\n");
        Job job = Open(wmv);
        EXPECT_EQ(mh->ConvertVideo(job), 2);
        EXPECT_FALSE(mh->ConvertedMovieExists());
        EXPECT_TRUE(LeftOver().isEmpty());
        mh->CloseJob(job);
    }
    Job job = Open(wmv);
    // A missing work folder also yields 2.
    mh->m_strWorkPath = out.filePath("missing");
    EXPECT_EQ(mh->ConvertVideo(job), 2);
}

TEST_F(StepsFixture, FailedFinalisationKeepsTheRawMovie)
{
    const QString raw = Media::Get().Plain();
    // Every run but the finalisation is the real ffmpeg.
    FakeFFmpeg fake("case \"$*\" in *-map_chapters*) for a; do last=\"$a\"; done; head -c 1000 /dev/zero > "
                    "\"$last\"; exit 1;; esac\nexec /usr/bin/ffmpeg \"$@\"\n");
    Job job = Open(raw);
    // Stands in for the raw movie the video step would have written.
    ASSERT_TRUE(QFile::copy(raw, mh->TmpRawMoviePath(job)));
    EXPECT_EQ(mh->ProcessMetadata(job), 0);
    const QString dst = out.filePath("graded.mp4");
    // The destination has exactly the raw movie's size and is still h264, so the failed
    // finalisation's 1000-byte file did not replace it.
    EXPECT_EQ(QFileInfo(dst).size(), QFileInfo(raw).size());
    EXPECT_EQ(Probed(dst).Value("v", "stream=codec_name"), "h264");
}

TEST_F(StepsFixture, HalfTheExpectedFramesSuffice)
{
    // The fake decoder delivers k black frames; the fake encoder stores what it is given.
    struct Case {
        int expected, delivered, result;
    } cases[] = {{1, 1, 0}, {2, 1, 0}, {3, 1, 2}, {3, 2, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected << " " << c.delivered);
        const QString clip = videotest::MakeMedia(
            Media::Get().Dir() + QString("/frames%1.mp4").arg(c.expected),
            {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25", "-frames:v", QString::number(c.expected), "-c:v",
             "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
        // Runs with image2pipe write delivered × 64 × 48 × 3 zero bytes, that is 9216 per black
        // RGB frame. All other runs copy their stdin into the last argument.
        FakeFFmpeg fake(QByteArray("for a; do last=\"$a\"; done\ncase \"$*\" in *image2pipe*) head -c ") +
                        QByteArray::number(c.delivered * 64 * 48 * 3) +
                        " /dev/zero;; *) cat > \"$last\";; esac\n");
        Job job = Open(clip);
        EXPECT_EQ(mh->ProcessVideo(job), c.result);
        mh->CloseJob(job);
    }
}

TEST(StepsPipes, WritingToAnEndedChildDoesNotEndTheProgram)
{
    // The child reads ten bytes and ends while the frame is still being written.
    QProcess child;
    child.setStandardOutputFile(QProcess::nullDevice());
    // Opened write-only, with head's output discarded; head exits after 10 bytes.
    child.start("/usr/bin/head", {"-c", "10"}, QIODevice::WriteOnly);
    ASSERT_TRUE(child.waitForStarted(10000));
    // 8 MiB (8 << 20 bytes) is far more than head reads, so writing goes on after the child has
    // ended.
    const QByteArray frame(8 << 20, '\0');
    // Without SIGPIPE ignored this would end the test program.
    EXPECT_LT(CMovieHandling::WriteFrame(reinterpret_cast<const uint8_t *>(frame.constData()), frame.size(), &child),
              frame.size());
    child.waitForFinished(10000);
}

#ifdef MPVIDEO_PATH
TEST_F(StepsFixture, HeadlessToolRunsAndAbortsAJob)
{
    for (auto [hook, code] : {std::pair{"negate", 0}, std::pair{"abort:10", 3}}) {
        SCOPED_TRACE(hook);
        QProcess tool;
        // The tool takes source, output base and a hook; "abort:10" must end with the abort code 3
        // and leave no "tool.mp4", while "negate" must write it.
        tool.start(MPVIDEO_PATH, {Media::Get().Plain(), out.filePath("tool"), "--hook", hook, "--no-metadata"});
        ASSERT_TRUE(tool.waitForFinished(120000));
        EXPECT_EQ(tool.exitCode(), code) << tool.readAll().toStdString();
        EXPECT_EQ(QFile::exists(out.filePath("tool.mp4")), code == 0);
    }
}
#endif
