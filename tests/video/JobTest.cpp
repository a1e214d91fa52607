// The job lifecycle and the whole-job driver, with the steps replaced through the test hook and
// every box answered by the test.

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "gui/HelperServices.h"
#include "tests/common/AnswerScript.h"
#include "tests/video/VideoFixture.h"
#include "video/CBin.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>

using videotest::Media;
using Job = CMovieHandling::SJob;
using Dst = CMovieHandling::SDstDesc;

namespace {

QString LogPath()
{
    // SetUp removes this log, so a test can tell whether ProcessJob got far enough to start
    // logging.
    return Helper::PerUserFolder() + "MovieHandling.log";
}

struct JobFixture : testing::Test {
    videotest::Shell shell;
    // The handler gets the shell's main window, which later appears as the parent of its
    // questions.
    std::unique_ptr<CMovieHandling> mh = std::make_unique<CMovieHandling>(shell.window.get());
    QTemporaryDir out;
    std::vector<int> stepsRun;

    void SetUp() override
    {
        QFile::remove(LogPath());
        MP_UI_SetProgressWindowOption(3);
    }
    // The hook is static, so it is cleared to keep one test's steps out of the next.
    void TearDown() override { CMovieHandling::s_StepHook = nullptr; }

    Job Open(const QString &source, Dst dst = Dst())
    {
        CMovieHandling::SSrcDesc src;
        src.m_strPath = source;
        if (dst.m_strPath.isEmpty())
            dst.SetPath(out.filePath("graded.mp4"));
        return mh->OpenJob(src, dst);
    }
    // Steps answer from the table (0 conversion .. 3 metadata) and are recorded.
    void Steps(std::array<int, 4> results)
    {
        CMovieHandling::s_StepHook = [this, results](CMovieHandling &, int step, const Job &) {
            stepsRun.push_back(step);
            // The hook returns the table entry for each step; in
            // AFailingStepInEachPositionShowsItsCode, 0 and 1 let the job go on, while 2, 3 and 7
            // fail it.
            return results[size_t(step)];
        };
    }
};

} // namespace

TEST_F(JobFixture, OpenAndCloseMarkTheJobSoARefusedCallerClosesNothing)
{
    const QString clip = Media::Get().Plain();
    testing::internal::CaptureStdout();
    Job job = Open(clip);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CMovieHandling::OpenJob()\nCMovieHandling::RemoveIniFiles()\nCMovieHandling::RemoveTmpFiles()\n");
    EXPECT_TRUE(mh->m_bJobOpen);
    // The work path is the destination's folder.
    EXPECT_EQ(mh->WorkPath(), out.path());
    EXPECT_EQ(job.m_SrcDesc.m_strPath, clip);
    EXPECT_EQ(job.m_DstDesc.m_strPath, out.filePath("graded"));

    // The open job's files.
    EXPECT_FLOAT_EQ(mh->GetDuration(clip), 2.0f);
    // The work path gets a file with the temporary stream's name; only closing the right job
    // should delete it.
    const QString tmp = out.filePath("017010300_Tmp_VideoStream.mp4");
    ASSERT_TRUE(videotest::WriteAll(tmp, "x"));

    testing::internal::CaptureStdout();
    Job refused = Open(clip);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CMovieHandling::OpenJob()\nCMovieHandling::OpenJob() -> Job already open.\n");
    EXPECT_TRUE(refused.m_SrcDesc.m_strPath.isEmpty());
    // A refused open returns an empty job: no source and resolution -2 x -2.
    EXPECT_EQ(refused.m_DstDesc.m_iResolution, QSize(-2, -2));
    // The refused job cannot run either.
    EXPECT_EQ(mh->ProcessJob(refused), 2);

    testing::internal::CaptureStdout();
    mh->CloseJob(refused);
    // Closing a job other than the open one leaves the open job, its temporary file and the
    // source-format ini in place.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CMovieHandling::CloseJob()\nCMovieHandling::CloseJob() -> Not the open job.\n");
    EXPECT_TRUE(mh->m_bJobOpen);
    EXPECT_TRUE(QFile::exists(tmp));
    EXPECT_TRUE(QFile::exists(mh->SrcFormatIniPath()));

    mh->CloseJob(job);
    EXPECT_FALSE(mh->m_bJobOpen);
    EXPECT_FALSE(QFile::exists(tmp));
    EXPECT_FALSE(QFile::exists(mh->SrcFormatIniPath()));
    testing::internal::CaptureStdout();
    mh->CloseJob(job);
    // Closing twice only prints a message; this exact output is what the test expects.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CMovieHandling::CloseJob()\nCMovieHandling::OpenJob() -> Job already closed.\n");

    // A closed job's frame extraction is refused.
    testing::internal::CaptureStdout();
    // Extraction is refused after close and returns an empty string.
    EXPECT_EQ(mh->ExtractSrcFrame(job.m_SrcDesc, "png", 0, 0, false, QSize()), "");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Either job is invalid or not open."), std::string::npos);
}

TEST_F(JobFixture, InvalidOrUnopenedJobsFailWithoutALogFile)
{
    Steps({0, 0, 0, 0});
    videotest::BoxRecorder boxes;
    Job notOpened(Media::Get().Plain(), Dst());
    notOpened.m_DstDesc.SetPath(out.filePath("x.mp4"));
    // A job built directly, without OpenJob, is refused with 2.
    EXPECT_EQ(mh->ProcessJob(notOpened), 2);

    Job noSource = Open(out.filePath("missing.mp4"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(mh->ProcessJob(noSource), 2);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "CMovieHandling::SSrcDesc::IsValid() -> Failed.\nCMovieHandling::ProcessJob() -> Either job is invalid or not open.\n"),
              std::string::npos);
    mh->CloseJob(noSource);

    Dst noPath;
    Job noDestination = Open(Media::Get().Plain(), noPath);
    // The destination path is cleared only after opening, so the check inside ProcessJob is the
    // one that refuses it.
    noDestination.m_DstDesc.m_strPath.clear();
    EXPECT_EQ(mh->ProcessJob(noDestination), 2);
    // No log file, no steps and no boxes: these refusals happen before any of them.
    EXPECT_FALSE(QFile::exists(LogPath()));
    EXPECT_TRUE(stepsRun.empty());
    EXPECT_TRUE(boxes.titles.isEmpty());
}

TEST_F(JobFixture, DecliningUncompressedOutputReturns3WithoutALogFile)
{
    HDROptionsWindow options;
    // The checkbox is checked so the question is asked; AbortDuringAWrappedWaitReturns3WithoutABox
    // turns it off and the log reports the query as suppressed.
    options.m_pAutoSafeBoxCheckBox->setChecked(true);
    Steps({0, 0, 0, 0});
    Dst dst;
    dst.SetCodec(Dst::eCODEC1);
    dst.SetPath(out.filePath("graded.avi"));
    Job job = Open(Media::Get().Plain(), dst);
    {
        AnswerScript script({"Nein"});
        // Codec 1 into an .avi file asks first; answering no returns 3 before any log or step.
        EXPECT_EQ(mh->ProcessJob(job), 3);
        EXPECT_EQ(script.pending(), 0);
    }
    EXPECT_FALSE(QFile::exists(LogPath()));
    EXPECT_TRUE(stepsRun.empty());

    // Yes goes on, with the main window as the question's parent.
    videotest::BoxRecorder boxes({"Ja"});
    // Answering yes lets the job run to 0.
    EXPECT_EQ(mh->ProcessJob(job), 0);
    ASSERT_EQ(boxes.titles.size(), 1);
    EXPECT_EQ(boxes.titles[0], "Videobearbeitung");
    EXPECT_EQ(boxes.parents[0], shell.window.get());
    EXPECT_TRUE(QFile::exists(LogPath()));
}

TEST_F(JobFixture, StreamChecksShowTheirCodesAndStillCloseTheLog)
{
    Steps({0, 0, 0, 0});
    struct Case {
        QString source;
        const char *code, *line;
    } cases[] = {
        {Media::Get().TwoMovies(), "0101", "CMovieHandling::ProcessJob() -> Only 1 - 8 video streams are supported."},
        {Media::Get().NineAudio(), "0201", "CMovieHandling::ProcessJob() -> Only 0 - 8 audio streams are supported."},
    };
    for (const Case &c : cases) {
        Job job = Open(c.source);
        videotest::BoxRecorder boxes;
        EXPECT_EQ(mh->ProcessJob(job), 2) << c.code;
        ASSERT_EQ(boxes.titles.size(), 1) << c.code;
        EXPECT_EQ(boxes.titles[0], "Unexpected error");
        EXPECT_EQ(boxes.texts[0], QString("An unexpected error has occurred. Code: %1").arg(c.code));
        EXPECT_EQ(boxes.parents[0], nullptr);
        const QString log = videotest::ReadAll(LogPath());
        EXPECT_TRUE(log.contains(c.line)) << log.toStdString();
        // The log still ends with StopLogging, and the work path and source-format ini are cleaned
        // up even though no step ran.
        EXPECT_TRUE(log.endsWith("Helper::StopLogging()\n")) << log.toStdString();
        EXPECT_TRUE(stepsRun.empty());
        EXPECT_TRUE(mh->WorkPath().isEmpty());
        EXPECT_FALSE(QFile::exists(mh->SrcFormatIniPath()));
        mh->CloseJob(job);
    }
}

TEST_F(JobFixture, AFailingStepInEachPositionShowsItsCode)
{
    struct Case {
        std::array<int, 4> results;
        const char *code;
        std::vector<int> run;
    } cases[] = {
        {{2, 0, 0, 0}, "0030", {0}},
        {{3, 0, 0, 0}, "0030", {0}},
        {{1, 2, 0, 0}, "0130", {0, 1}},
        {{0, 0, 2, 0}, "0230", {0, 1, 2}},
        {{1, 1, 1, 7}, "0330", {0, 1, 2, 3}},
        {{1, 0, 0, 0}, "", {0, 1, 2, 3}},
    };
    const QString clip = Media::Get().Plain();
    for (const Case &c : cases) {
        Job job = Open(clip);
        stepsRun.clear();
        Steps(c.results);
        videotest::BoxRecorder boxes;
        EXPECT_EQ(mh->ProcessJob(job), *c.code ? 2 : 0) << c.code;
        EXPECT_EQ(stepsRun, c.run) << c.code;
        if (*c.code) {
            ASSERT_EQ(boxes.texts.size(), 1) << c.code;
            EXPECT_EQ(boxes.texts[0], QString("An unexpected error has occurred. Code: %1").arg(c.code));
        } else {
            EXPECT_TRUE(boxes.texts.isEmpty());
        }
        // The progress thread is gone after each job, whether it failed or not.
        EXPECT_EQ(mh->m_pProgressThread, nullptr);
        EXPECT_TRUE(videotest::ReadAll(LogPath()).endsWith("Helper::StopLogging()\n"));
        mh->CloseJob(job);
    }
}

TEST_F(JobFixture, StepsAndProgressOfAConvertedSource)
{
    const QString wmv = Media::Get().Wmv();
    Job job = Open(wmv);
    int announced = -1, delay = -1;
    bool busy = false;
    // The hook reads the progress state at step 0 and checks which files the probes may see
    // between steps 0 and 1.
    CMovieHandling::s_StepHook = [&](CMovieHandling &m, int step, const Job &) {
        if (step == 0) {
            announced = m.m_pProgressThread ? m.m_pProgressThread->announcedSteps() : -1;
            delay = m.m_pProgressThread ? m.m_pProgressThread->showDelay() : -1;
            busy = m.IsBusy();
            // The converted copy is the only file the probes may see from now on.
            EXPECT_TRUE(QFile::exists(m.SrcFormatIniPath()));
        }
        if (step == 1) {
            EXPECT_FALSE(QFile::exists(m.SrcFormatIniPath()));
        }
        return 0;
    };
    videotest::BoxRecorder boxes;
    EXPECT_FALSE(mh->IsBusy());
    EXPECT_EQ(mh->ProcessJob(job), 0);
    EXPECT_FALSE(mh->IsBusy());
    EXPECT_TRUE(busy);
    // A WMV with audio announces 4 steps and waits 500 ms before showing progress; IsBusy is true
    // only while the job runs.
    EXPECT_EQ(announced, 4);
    EXPECT_EQ(delay, 500);
    const QString log = videotest::ReadAll(LogPath());
    const char *order[] = {"CMovieHandling::ProcessJob() -> video-stream(s): 1",
                           "CMovieHandling::ProcessJob() -> main-video-stream(s): 1",
                           "CMovieHandling::ProcessJob() -> audio-stream(s): 1",
                           "'CATEGORY_VIDEOCONVERT' added.",
                           "'CATEGORY_VIDEOCOUNT' added.",
                           "'CATEGORY_VIDEOPROCESS' added.",
                           "'CATEGORY_VIDEOAUDIO' added.",
                           "CMovieHandling::RemoveIniFiles()",
                           "Helper::StopLogging()"};
    qsizetype at = 0;
    for (const char *line : order) {
        const qsizetype next = log.indexOf(line, at);
        EXPECT_GE(next, at) << line << "\n" << log.toStdString();
        // Each line must be found at or after the previous one; taking the larger value keeps a
        // line that is not found (-1) from moving the search back.
        at = std::max(at, next);
    }
    mh->CloseJob(job);

    // A plain MP4 without audio steps: 2 steps, no conversion announced.
    const QString silent = videotest::MakeMedia(out.filePath("silent.mp4"), {"-i", Media::Get().Plain(), "-an", "-c", "copy"});
    Job plain = Open(silent);
    CMovieHandling::s_StepHook = [&](CMovieHandling &m, int step, const Job &) {
        if (step == 0)
            announced = m.m_pProgressThread->announcedSteps();
        return 1;
    };
    EXPECT_EQ(mh->ProcessJob(plain), 0);
    // A plain MP4 with no audio announces only 2 steps and logs neither the conversion nor the
    // audio category.
    EXPECT_EQ(announced, 2);
    const QString log2 = videotest::ReadAll(LogPath());
    EXPECT_FALSE(log2.contains("CATEGORY_VIDEOCONVERT")) << log2.toStdString();
    EXPECT_FALSE(log2.contains("CATEGORY_VIDEOAUDIO"));
}

TEST_F(JobFixture, AbortDuringAWrappedWaitReturns3WithoutABox)
{
    const QString clip = Media::Get().Plain();
    HDROptionsWindow options;
    // With the box option off, the abort's security query is suppressed, so the abort goes through
    // without an answer.
    options.m_pAutoSafeBoxCheckBox->setChecked(false);
    Job job = Open(clip);
    CMovieHandling::s_StepHook = [&](CMovieHandling &m, int step, const Job &) {
        if (step != 1)
            return 0;
        // The stop button reaches the job while a wrapped program runs; safety questions are off.
        QTimer::singleShot(200, &m, &CMovieHandling::OnAbort);
        m.m_pFFmpeg->Run({"-re", "-f", "lavfi", "-i", "nullsrc=size=32x24:rate=25:duration=20", "-f", "null", "-"}, true,
                         false);
        // An unfinished program makes the step return 2; ProcessJob still returns 3 because the
        // abort flag is set.
        return m.m_pFFmpeg->m_bFinished ? 0 : 2;
    };
    AnswerScript noBoxes;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(mh->ProcessJob(job), 3);
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_TRUE(mh->m_bAbort);
    const QString log = videotest::ReadAll(LogPath());
    EXPECT_TRUE(log.contains("CMovieHandling::OnAbort()\nGUI::SecurityQuery() -> Security query suppressed.\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("CMovieHandling::ProcessJob() -> Aborted.")) << log.toStdString();

    // The flag stays until the next job's stream checks are passed; extraction does not consult it.
    EXPECT_FALSE(mh->ExtractSrcFrame(job.m_SrcDesc, "png", 0, 0, false, QSize()).isEmpty());
    EXPECT_TRUE(mh->m_bAbort);
    bool abortSeen = true;
    CMovieHandling::s_StepHook = [&](CMovieHandling &m, int, const Job &) {
        abortSeen = m.m_bAbort;
        return 0;
    };
    EXPECT_EQ(mh->ProcessJob(job), 0);
    // The next ProcessJob clears the flag before its steps run, so the hook sees false.
    EXPECT_FALSE(abortSeen);
    mh->CloseJob(job);
}

TEST_F(JobFixture, ADestinationThatIsTheSourceIsNeverDeleted)
{
    Steps({0, 0, 0, 0});
    const QString source = out.filePath("clip.mp4");
    ASSERT_TRUE(QFile::copy(Media::Get().Plain(), source));
    const QByteArray before = videotest::ReadAll(source).toLatin1();
    // Each chosen name, once its extension is cut, refers to the source itself, including the "./"
    // spelling; all are refused with 2 before any step, and the source's bytes stay the same.
    for (const QString &chosen : {out.filePath("clip.avi"), out.filePath("clip"), out.filePath("./clip.mp4")}) {
        Dst dst;
        dst.SetPath(chosen);
        Job job = Open(source, dst);
        videotest::BoxRecorder boxes;
        testing::internal::CaptureStdout();
        EXPECT_EQ(mh->ProcessJob(job), 2) << chosen.toStdString();
        EXPECT_NE(testing::internal::GetCapturedStdout().find("CMovieHandling::ProcessJob() -> Destination is the source."),
                  std::string::npos);
        EXPECT_TRUE(QFile::exists(source));
        EXPECT_EQ(videotest::ReadAll(source).toLatin1(), before);
        EXPECT_TRUE(stepsRun.empty());
        mh->CloseJob(job);
    }
    // A link to the source under the destination's name is the source too.
    const QString link = out.filePath("linked.mp4");
    // The link resolves to the source, so it is refused too, and the link itself stays.
    ASSERT_TRUE(QFile::link(source, link));
    Dst dst;
    dst.SetPath(link);
    Job job = Open(source, dst);
    EXPECT_EQ(mh->ProcessJob(job), 2);
    EXPECT_TRUE(QFile::exists(link));
    mh->CloseJob(job);

    // Any other existing destination is deleted before the probes.
    const QString old = out.filePath("old.mp4");
    ASSERT_TRUE(videotest::WriteAll(old, "old"));
    dst.SetPath(old);
    Job replace = Open(source, dst);
    // An unrelated existing destination is deleted and the job runs to 0, with the source left
    // unchanged.
    EXPECT_EQ(mh->ProcessJob(replace), 0);
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_EQ(videotest::ReadAll(source).toLatin1(), before);
    mh->CloseJob(replace);
}
