// The probes on media the real ffmpeg makes, and the reading of damaged and odd probe files.

#include "tests/video/VideoFixture.h"
#include "video/VideoProbeFile.h"

using videotest::Media;

namespace {

// Each test gets its own shell and an object owned by the main window, so its probe files live in
// that object's private folder.
struct ProbeFixture : testing::Test {
    videotest::Shell shell;
    std::unique_ptr<CMovieHandling> mh = std::make_unique<CMovieHandling>(shell.window.get());
    // Every file starts from fresh probe files.
    CMovieHandling &Fresh()
    {
        // Probe answers are read back from files. Without removing them, a new clip or case would
        // be answered from the previous one's files.
        mh->RemoveIniFiles();
        return *mh;
    }
};

} // namespace

// The plain clip has one video and one aac audio stream and runs 2 s at 25/1, 320x240. 2 s at 25
// fps gives the 50 frames that every counting route reports.
TEST_F(ProbeFixture, PlainClip)
{
    const QString clip = Media::Get().Plain();
    CMovieHandling &m = Fresh();
    EXPECT_EQ(m.NumStreams(clip, CMovieHandling::eVIDEO), 1);
    EXPECT_EQ(m.NumStreams(clip, CMovieHandling::eMAINVIDEO), 1);
    EXPECT_EQ(m.NumStreams(clip, CMovieHandling::eAUDIO), 1);
    EXPECT_TRUE(m.IsVideoStream(clip, 0));
    // Index 1 is the audio stream, and index 2 lies past the last stream. Both answer false rather
    // than failing.
    EXPECT_FALSE(m.IsVideoStream(clip, 1));
    EXPECT_FALSE(m.IsVideoStream(clip, 2));
    EXPECT_TRUE(m.IsMainVideoStream(clip, 0));
    EXPECT_EQ(m.MainVideoStream(clip), 0);
    EXPECT_FLOAT_EQ(m.GetDuration(clip), 2.0f);
    // At 25/1 the clamped and unclamped rates agree. Only the higher rates in the table test
    // change.
    EXPECT_EQ(m.GetFrameRate(clip, false), "25/1");
    EXPECT_EQ(m.GetFrameRate(clip, true), "25/1");
    EXPECT_EQ(m.GetNumFrames(clip), 50);
    EXPECT_EQ(m.GetResolution(clip), QSize(320, 240));
    EXPECT_EQ(m.GetAudioCodec(clip, 0), "aac");
    EXPECT_EQ(m.GetAudioCodec(clip, 1), "");
    EXPECT_EQ(m.CountFramesFFmpeg(clip, 0), 50);
    EXPECT_EQ(m.CountFramesFFprobe(clip, 0), 50);
    // Counting frames of a stream that is not video, index 1, gives -1.
    EXPECT_EQ(m.CountFramesFFmpeg(clip, 1), -1);
    // The probe files keep their names and hold ffprobe's JSON.
    EXPECT_TRUE(videotest::ReadAll(m.SrcVideoIniPath(0)).contains("\"r_frame_rate\": \"25/1\""));
    EXPECT_TRUE(QFile::exists(m.SrcVideoExtIniPath(0)));
    EXPECT_TRUE(QFile::exists(m.SrcAudioIniPath(0)));

    CMovieHandling::SSrcDesc src;
    src.m_strPath = clip;
    // The Src helpers take a source descriptor and answer from its m_strPath.
    EXPECT_FLOAT_EQ(m.SrcDuration(src), 2.0f);
    testing::internal::CaptureStdout();
    EXPECT_EQ(m.SrcFrameRate(src, true), "25/1");
    // Only the presence of the log line is checked, not the whole output.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CMovieHandling::SrcFrameRate() -> Frame-Rate: 25/1  = 25 FPS"),
              std::string::npos);
    EXPECT_EQ(m.SrcResolution(src), QSize(320, 240));
    CMovieHandling::SJob job(clip, CMovieHandling::SDstDesc());
    job.m_DstDesc.SetPath(Media::Get().Dir() + "/out.mp4");
    // Without a destination resolution, DstResolution falls back to the source size. A size with a
    // zero side also falls back, while 640x480 is used as given.
    EXPECT_EQ(m.DstResolution(job), QSize(320, 240));
    job.m_DstDesc.m_iResolution = QSize(0, 720);
    EXPECT_EQ(m.DstResolution(job), QSize(320, 240));
    job.m_DstDesc.m_iResolution = QSize(640, 480);
    EXPECT_EQ(m.DstResolution(job), QSize(640, 480));
    EXPECT_EQ(m.DstAudioCodec(job, 0), "aac");
}

// An empty path and a missing file give the same failure values. The metric getters return 2,
// stream counts are 0, index, duration and frames are -1, and rates, codecs and sizes come back
// empty or (-1,-1).
TEST_F(ProbeFixture, FailureValuesForMissingFilesAndIndices)
{
    const QString missing = Media::Get().Dir() + "/missing.mp4";
    CMovieHandling &m = Fresh();
    for (const QString &path : {QString(), missing}) {
        EXPECT_EQ(m.GetFormatMetric(path), 2);
        EXPECT_EQ(m.NumStreams(path, CMovieHandling::eVIDEO), 0);
        EXPECT_EQ(m.MainVideoStream(path), -1);
        EXPECT_FLOAT_EQ(m.GetDuration(path), -1.0f);
        EXPECT_EQ(m.GetFrameRate(path, true), "");
        EXPECT_EQ(m.GetNumFrames(path), -1);
        EXPECT_EQ(m.GetResolution(path), QSize(-1, -1));
        EXPECT_EQ(m.GetAudioCodec(path, 0), "");
        EXPECT_EQ(m.GetAudioStreamMetrics(path), 2);
    }
    // Video metrics for stream 1, which is audio, and for -1 also return 2.
    EXPECT_EQ(m.GetVideoStreamMetric(Media::Get().Plain(), 1), 2);
    EXPECT_EQ(m.GetVideoStreamMetric(Media::Get().Plain(), -1), 2);
    CMovieHandling::SSrcDesc src;
    // A default descriptor has no path. SrcResolution then gives (0,0), whereas GetResolution on
    // an empty path gives (-1,-1).
    EXPECT_EQ(m.SrcResolution(src), QSize(0, 0));
    EXPECT_FLOAT_EQ(m.SrcDuration(src), -1.0f);
    EXPECT_EQ(m.SrcFrameRate(src, false), "");
}

TEST_F(ProbeFixture, MainVideoStreamAmongSeveral)
{
    // The cover picture: the MP4 demuxer lists it last.
    const QString cover = Media::Get().Cover();
    CMovieHandling &m = Fresh();
    EXPECT_EQ(m.NumStreams(cover, CMovieHandling::eVIDEO), 2);
    EXPECT_EQ(m.NumStreams(cover, CMovieHandling::eMAINVIDEO), 1);
    EXPECT_EQ(m.MainVideoStream(cover), 0);
    EXPECT_EQ(m.GetResolution(cover), QSize(320, 240));

    // The same answer with the cover placed before the movie: the movie is video stream 1.
    QString json = videotest::ReadAll(m.SrcFormatIniPath());
    json.replace("\"index\": 0", "\"index\": 9").replace("\"index\": 2", "\"index\": 0").replace("\"index\": 9", "\"index\": 2");
    m.RemoveIniFiles();
    // The edited file is written after RemoveIniFiles, so the next calls read it instead of the
    // real probe result.
    ASSERT_TRUE(videotest::WriteAll(m.SrcFormatIniPath(), json.toUtf8()));
    EXPECT_EQ(m.NumStreams(cover, CMovieHandling::eMAINVIDEO), 1);
    EXPECT_FALSE(m.IsMainVideoStream(cover, 0));
    EXPECT_TRUE(m.IsMainVideoStream(cover, 2));
    testing::internal::CaptureStdout();
    // The answer is a position among the video streams, not a stream index. The main stream now
    // has index 2 and is the second video stream, so the result is 1.
    EXPECT_EQ(m.MainVideoStream(cover), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CMovieHandling::MainVideoStream() -> Video contais 2 video-streams -> Trying to determine the main "
              "video-stream.\nCMovieHandling::MainVideoStream(): 1\n");

    const QString two = Media::Get().TwoMovies();
    Fresh();
    // Both real movies count as main, and MainVideoStream returns the first one, 0.
    EXPECT_EQ(m.NumStreams(two, CMovieHandling::eMAINVIDEO), 2);
    EXPECT_EQ(m.MainVideoStream(two), 0);
}

TEST_F(ProbeFixture, SizeRateAndFrameCountTable)
{
    // Rotations of 90 and 270 swap width and height, while 180 keeps them. Clamping keeps 25/1 but
    // turns 240/1 into 120/1 and 1000/1 into 30/1. Both high-rate clips hold 0.2 s: 48 frames at
    // 240 and 200 at 1000.
    struct Case {
        const char *what;
        QString path;
        QSize size;
        const char *rate, *clamped;
        int frames;
    } cases[] = {
        {"rotation 90", Media::Get().Rotated(90), {240, 320}, "25/1", "25/1", 50},
        {"rotation -90", Media::Get().Rotated(270), {240, 320}, "25/1", "25/1", 50},
        {"rotation 180", Media::Get().Rotated(180), {320, 240}, "25/1", "25/1", 50},
        {"240 fps", Media::Get().Rate(240), {64, 48}, "240/1", "120/1", 48},
        {"1000 fps", Media::Get().Rate(1000), {64, 48}, "1000/1", "30/1", 200},
    };
    for (const Case &c : cases) {
        // Fresh runs per case so every file is probed anew.
        CMovieHandling &m = Fresh();
        EXPECT_EQ(m.GetResolution(c.path), c.size) << c.what;
        EXPECT_EQ(m.GetFrameRate(c.path, false), c.rate) << c.what;
        EXPECT_EQ(m.GetFrameRate(c.path, true), c.clamped) << c.what;
        EXPECT_EQ(m.GetNumFrames(c.path), c.frames) << c.what;
    }
}

TEST_F(ProbeFixture, FramesCountedThroughTheNullMuxerOrFfprobe)
{
    // For this Matroska file the frame count comes from the ffmpeg route alone. The log must not
    // mention CountFramesFFprobe, and no SrcVideoExt file may appear.
    const QString mkv = Media::Get().Matroska();
    CMovieHandling &m = Fresh();
    testing::internal::CaptureStdout();
    EXPECT_EQ(m.GetNumFrames(mkv), 50);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CMovieHandling::GetNumFrames() -> Count frames. This may take a while..."), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::CountFramesFFmpeg() -> Video stream: 0"), std::string::npos);
    EXPECT_EQ(log.find("CountFramesFFprobe"), std::string::npos) << log;
    EXPECT_FALSE(QFile::exists(m.SrcVideoExtIniPath(0)));

    // No ffmpeg: ffprobe is found in the program folder only, and counts by decoding.
    QTemporaryDir dir;
    // With PATH emptied, the only ffprobe left is the link in FFmpeg under the current directory.
    // No ffmpeg is reachable, so the count has to go through ffprobe.
    ASSERT_TRUE(QDir(dir.path()).mkpath("FFmpeg"));
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable("ffprobe"), dir.path() + "/FFmpeg/ffprobe"));
    videotest::ScopedCurrentDir cd(dir.path());
    videotest::ScopedEnv path("PATH", "");
    // A new object starts with its own empty probe folder rather than the fixture's.
    CMovieHandling fresh(shell.window.get());
    testing::internal::CaptureStdout();
    EXPECT_EQ(fresh.GetNumFrames(mkv), 50);
    const std::string log2 = testing::internal::GetCapturedStdout();
    EXPECT_NE(log2.find("CMovieHandling::CountFramesFFprobe() -> Video stream: 0"), std::string::npos) << log2;
    EXPECT_NE(log2.find("CMovieHandling::GetNumFrames() -> Movie contains 50 Frames."), std::string::npos) << log2;
}

TEST_F(ProbeFixture, AudioStreamsAreCountedAgainAfterEveryProbe)
{
    const QString nine = Media::Get().NineAudio();
    CMovieHandling &m = Fresh();
    // Nine audio streams, indices 0 to 8, each get their own SrcAudio probe file, and the metrics
    // call returns 0.
    EXPECT_EQ(m.NumStreams(nine, CMovieHandling::eAUDIO), 9);
    EXPECT_EQ(m.GetAudioStreamMetrics(nine), 0);
    for (int a = 0; a < 9; ++a)
        EXPECT_TRUE(QFile::exists(m.SrcAudioIniPath(a))) << a;
    EXPECT_EQ(m.GetAudioCodec(nine, 8), "aac");
}

// ---- Damaged and odd probe files -------------------------------------------------------------------

TEST_F(ProbeFixture, FormatProbeFilesOfEveryShape)
{
    // Each case writes a hand-made format file; duration -1 is the failure value. Numbers may be
    // JSON numbers or text, and "N/A" or null count as absent. Text that is not a number gives
    // duration 0, not -1. An entry without an index, or with an index at or past nb_streams, is
    // skipped. For a repeated index the first entry is kept. A video stream counts as main by its
    // codec time base even when flagged attached_pic: 1/25 and 1/30 count, while 0/1 and 2/1 do
    // not.
    struct Case {
        const char *what, *json;
        int video, main, audio;
        float duration;
    } cases[] = {
        {"empty file", "", 0, 0, 0, -1},
        {"no JSON", "[format]\nnb_streams=2\n", 0, 0, 0, -1},
        {"JSON array", "[{\"format\":{}}]", 0, 0, 0, -1},
        {"numbers as text",
         R"({"format":{"nb_streams":"2","duration":"3.5"},"streams":[{"index":"0","codec_type":"video"},{"index":"1","codec_type":"audio"}]})",
         1, 1, 1, 3.5f},
        {"numbers as numbers",
         R"({"format":{"nb_streams":2,"duration":3.5},"streams":[{"index":0,"codec_type":"video"},{"index":1,"codec_type":"audio"}]})",
         1, 1, 1, 3.5f},
        {"N/A", R"({"format":{"nb_streams":"N/A","duration":"N/A"},"streams":[{"index":0,"codec_type":"video"}]})", 0, 0,
         0, -1},
        {"no streams member", R"({"format":{"nb_streams":2,"duration":"1"}})", 0, 0, 0, 1},
        {"entry without index",
         R"({"format":{"nb_streams":2},"streams":[{"codec_type":"video"},{"index":1,"codec_type":"audio"}]})", 0, 0, 1,
         -1},
        {"index beyond the count", R"({"format":{"nb_streams":1},"streams":[{"index":1,"codec_type":"video"}]})", 0, 0, 0,
         -1},
        {"text that is no number", R"({"format":{"nb_streams":"two","duration":"long"}})", 0, 0, 0, 0},
        {"negative and endless durations", R"({"format":{"nb_streams":1,"duration":"-4"}})", 0, 0, 0, -1},
        {"infinite duration", R"({"format":{"nb_streams":1,"duration":"inf"}})", 0, 0, 0, -1},
        {"null members", R"({"format":{"nb_streams":null,"duration":null},"streams":null})", 0, 0, 0, -1},
        {"huge count", R"({"format":{"nb_streams":1e300},"streams":[{"index":0,"codec_type":"video"}]})", 1, 1, 0, -1},
        {"two movies by time base",
         R"({"format":{"nb_streams":3},"streams":[{"index":0,"codec_type":"video","codec_time_base":"0/1"},
            {"index":1,"codec_type":"video","codec_time_base":"1/25"},{"index":2,"codec_type":"video","codec_time_base":"1/30"}]})",
         3, 2, 0, -1},
        {"time base decides over the cover flag",
         R"({"format":{"nb_streams":2},"streams":[{"index":0,"codec_type":"video","codec_time_base":"1/25","disposition":{"attached_pic":1}},
            {"index":1,"codec_type":"video","codec_time_base":"2/1"}]})",
         2, 1, 0, -1},
        {"duplicate index", R"({"format":{"nb_streams":1},"streams":[{"index":0,"codec_type":"audio"},{"index":0,"codec_type":"video"}]})",
         0, 0, 1, -1},
    };
    // The path only has to exist. Its single byte is never what answers: the answers come from the
    // probe files written for each case.
    const QString any = Media::Get().Dir() + "/any.bin";
    ASSERT_TRUE(videotest::WriteAll(any, "x"));
    for (const Case &c : cases) {
        CMovieHandling &m = Fresh();
        ASSERT_TRUE(videotest::WriteAll(m.SrcFormatIniPath(), c.json));
        EXPECT_EQ(m.NumStreams(any, CMovieHandling::eVIDEO), c.video) << c.what;
        EXPECT_EQ(m.NumStreams(any, CMovieHandling::eMAINVIDEO), c.main) << c.what;
        EXPECT_EQ(m.NumStreams(any, CMovieHandling::eAUDIO), c.audio) << c.what;
        EXPECT_FLOAT_EQ(m.GetDuration(any), c.duration) << c.what;
    }
}

TEST_F(ProbeFixture, StreamProbeFilesOfEveryShape)
{
    // This format file declares one video stream with index 0, so every case reads
    // SrcVideoIniPath(0).
    const char *format = R"({"format":{"nb_streams":1},"streams":[{"index":0,"codec_type":"video"}]})";
    struct Case {
        const char *what, *json;
        QSize size;
        const char *rate;
        int frames;  // -2: not asked (it would count the frames of the file itself)
    } cases[] = {
        {"numbers", R"({"streams":[{"width":320,"height":240,"r_frame_rate":"30000/1001","nb_frames":7}]})", {320, 240},
         "30000/1001", 7},
        {"text", R"({"streams":[{"width":"320","height":"240","r_frame_rate":"241/2","nb_frames":"0"}]})", {320, 240},
         "120/1", 0},
        {"negative sides", R"({"streams":[{"width":-320,"height":"-240","r_frame_rate":"0/0","nb_frames":"3"}]})",
         {320, 240}, "0/0", 3},
        {"side out of range", R"({"streams":[{"width":40000,"height":240,"nb_frames":1}]})", {-1, -1}, "", 1},
        {"smallest int", R"({"streams":[{"width":"-2147483648","height":240,"nb_frames":1}]})", {-1, -1}, "", 1},
        {"zero side", R"({"streams":[{"width":0,"height":240,"nb_frames":1}]})", {-1, -1}, "", 1},
        {"rotation in the second side data",
         R"({"streams":[{"width":64,"height":48,"nb_frames":1,"side_data_list":[{"side_data_type":"x"},{"rotation":-90},{"rotation":180}]}]})",
         {48, 64}, "", 1},
        {"rotation as text", R"({"streams":[{"width":64,"height":48,"nb_frames":1,"side_data_list":[{"rotation":"90"}]}]})",
         {48, 64}, "", 1},
        {"N/A everywhere",
         R"({"streams":[{"width":"N/A","height":"N/A","r_frame_rate":"N/A","nb_frames":"N/A"}]})", {-1, -1}, "", -2},
        {"negative count", R"({"streams":[{"width":64,"height":48,"nb_frames":-5}]})", {64, 48}, "", -2},
        {"empty streams", R"({"streams":[]})", {-1, -1}, "", -2},
        {"no JSON", "STREAM width=64", {-1, -1}, "", -2},
    };
    const QString any = Media::Get().Dir() + "/any.bin";
    ASSERT_TRUE(videotest::WriteAll(any, "x"));
    for (const Case &c : cases) {
        CMovieHandling &m = Fresh();
        ASSERT_TRUE(videotest::WriteAll(m.SrcFormatIniPath(), format));
        ASSERT_TRUE(videotest::WriteAll(m.SrcVideoIniPath(0), c.json));
        EXPECT_EQ(m.GetResolution(any), c.size) << c.what;
        EXPECT_EQ(m.GetFrameRate(any, true), c.rate) << c.what;
        if (c.frames != -2) {
            EXPECT_EQ(m.GetNumFrames(any), c.frames) << c.what;
        }
    }
}

// RateToFloat reads "num/den" and returns -1 for no slash, a zero or negative part, non-numbers,
// non-finite values and a third part. Outer slashes are ignored, so "/25/1/" reads as 25.
// 1e38/1e-38 overflows float and so gives -1.
TEST(VideoRates, RateToFloat)
{
    struct Case {
        const char *text;
        float value;
    } cases[] = {{"25/1", 25.0f},   {"30000/1001", 30000.0f / 1001.0f},
                 {"1/25", 0.04f},   {"0/1", 0.0f},
                 {"0/0", -1.0f},    {"25", -1.0f},
                 {"", -1.0f},       {"/25/1/", 25.0f},
                 {"1/2/3", -1.0f},  {"-1/25", -1.0f},
                 {"1/-25", -1.0f},  {"a/b", -1.0f},
                 {"inf/1", -1.0f},  {"nan/1", -1.0f},
                 {"1e38/1e-38", -1.0f}, {"1/inf", -1.0f}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(CMovieHandling::RateToFloat(c.text), c.value) << c.text;
}
