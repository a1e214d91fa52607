// The video dock: its choice tables, the boxes' rules, the information texts, the position buttons,
// the frame shown as the document and the project state; with a recording main window.

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HelperServices.h"
#include "gui/PushButtons.h"
#include "tests/video/VideoFixture.h"
#include "video/CBin.h"
#include "video/CTimelineLabel.h"
#include "video/CVideoDockWidget.h"

#include <QtCore/QSettings>
#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtWidgets/QLabel>

#include <cmath>

using videotest::Media;
using Dst = CMovieHandling::SDstDesc;

namespace {

// Stands in for the main window. Each loadVideoFrameIntoMaster call appends one snapshot, so the
// tests can count how many frames the dock pushed and see the state at the moment of the push.
struct RecordingShell : IShellServices {
    struct SFrame {
        QString path;
        bool mirror, flip;
        int level, frameIndex;
        bool windowEnabled;
    };
    std::vector<SFrame> frames;
    void loadVideoFrameIntoMaster(const QString &path, bool mirror, bool flip, int level) override
    {
        // The frame index comes from MP_UI_GetVideoFrameIndex and isEnabled() is read at call
        // time. A test can therefore see that the window was disabled during delivery even though
        // it is enabled again afterwards.
        frames.push_back({path, mirror, flip, level, MP_UI_GetVideoFrameIndex(), isEnabled()});
    }
};

// Member order matters: shell is declared and built first because mh and dock are constructed from
// shell.get() in their initialisers.
struct DockFixture : testing::Test {
    std::unique_ptr<RecordingShell> shell = std::make_unique<RecordingShell>();
    CMovieHandling *mh = new CMovieHandling(shell.get());
    CVideoDockWidget *dock = new CVideoDockWidget("Videoeinstellungen", shell.get(), mh);
    QTemporaryDir dir;

    // Reset runs before the path is set so that nothing from an earlier video survives. Update
    // then reads the new source and fills the size, length and frame rate the tests check.
    void Load(const QString &path)
    {
        dock->Reset();
        dock->m_SrcDesc.m_strPath = path;
        dock->Update();
    }
    // Calls a slot by name through the meta-object, so slots that are not public can also be
    // reached. The ASSERT only leaves this helper, not the calling test.
    void Invoke(const char *slot) { ASSERT_TRUE(QMetaObject::invokeMethod(dock, slot)); }
    // A process that keeps the job runner busy until it is stopped.
    void StartBusy()
    {
        // Any process running on the ffmpeg wrapper makes IsBusy true, as the assert after checks.
        // A sleep of 30 s keeps it busy far longer than the test needs.
        mh->m_pFFmpeg->m_pProcess->start("/bin/sleep", {"30"});
        ASSERT_TRUE(mh->m_pFFmpeg->m_pProcess->waitForStarted());
        ASSERT_TRUE(mh->IsBusy());
    }
    void StopBusy()
    {
        // Waiting after the kill lets the process finish, so that IsBusy is false again before the
        // next Update.
        mh->m_pFFmpeg->m_pProcess->kill();
        mh->m_pFFmpeg->m_pProcess->waitForFinished();
    }
};

} // namespace

// fromName finds the enums only if they are registered with the meta-type system. The quality box
// is inverted: index i holds value 4 - i, e.g. index 0 holds 4 and reads "Video Quality Best".
// Codec and artefact indices equal their values.
TEST_F(DockFixture, BoxesCarryTheirEnumeratorsAndTheQualityBoxRunsBestFirst)
{
    EXPECT_TRUE(QMetaType::fromName("CMovieHandling::SDstDesc::ECodec").isValid());
    EXPECT_TRUE(QMetaType::fromName("CMovieHandling::SDstDesc::EQuality").isValid());
    EXPECT_TRUE(QMetaType::fromName("CMovieHandling::SDstDesc::EArtefact").isValid());

    ASSERT_EQ(dock->m_pCodecBox->count(), 2);
    ASSERT_EQ(dock->m_pQualityBox->count(), 5);
    ASSERT_EQ(dock->m_pArtefactBox->count(), 5);
    EXPECT_EQ(dock->m_pCodecBox->itemText(1), "Video Codec 1");
    EXPECT_EQ(dock->m_pQualityBox->itemText(0), "Video Quality Best");
    EXPECT_EQ(dock->m_pArtefactBox->itemText(4), "Video Artefact Maximal");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(int(dock->m_pCodecBox->itemData(i).value<Dst::ECodec>()), i);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(int(dock->m_pQualityBox->itemData(i).value<Dst::EQuality>()), 4 - i);
        EXPECT_EQ(int(dock->m_pArtefactBox->itemData(i).value<Dst::EArtefact>()), i);
    }
}

// The translator prefixes "T:" only for the CVideoDockWidget context. Other contexts get a null
// QString, i.e. no translation.
TEST_F(DockFixture, TablesKeepTheSourceTextsAndTheBoxesShowTheTranslation)
{
    struct Marking : QTranslator {
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            return QLatin1String(context) == "CVideoDockWidget" ? QStringLiteral("T:") + source : QString();
        }
        bool isEmpty() const override { return false; }
    } translator;
    QCoreApplication::installTranslator(&translator);
    // Texts are translated when the dock is built. The translator is removed right after, yet the
    // boxes keep "T:" while the static QualityNames table still holds the source text.
    auto *translated = new CVideoDockWidget("V", shell.get(), mh);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(translated->m_pQualityBox->itemText(4), "T:Video Quality Lowest");
    EXPECT_EQ(translated->m_pCodecBox->itemText(0), "T:Video Codec 0");
    EXPECT_EQ(CVideoDockWidget::QualityNames().at(4), "Video Quality Lowest");
    // The tooltip wraps the translated text in an H4 paragraph followed by an empty paragraph.
    EXPECT_EQ(translated->m_pSaveButton->toolTip(), "<H4><p>T:tooltip Video Window Speichern</p></H4><p></p>");
}

// A fresh dock is hidden, docks only at the top or bottom and cannot be closed. Its labels read
// "Placeholder" and its video size is (-2, -2) until a video has been read.
TEST_F(DockFixture, ConstructionGivesAHiddenBottomOrTopDockWithPlaceholders)
{
    EXPECT_FALSE(dock->isVisibleTo(shell.get()));
    EXPECT_EQ(dock->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    EXPECT_FALSE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
    EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetMovable));
    EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetFloatable));
    EXPECT_EQ(dock->m_pResolutionLabel->text(), "Placeholder");
    EXPECT_EQ(dock->m_pLengthLabel->text(), "Placeholder");
    EXPECT_EQ(dock->m_VideoSize, QSize(-2, -2));
    // Every listed icon must load from the resources; the streamed name reports which one is
    // missing.
    for (const char *name :
         {"VideoUI_Play", "VideoUI_PlayResult", "VideoUI_Audio", "VideoUI_Meta", "VideoUI_Mirror", "VideoUI_Flip",
          "VideoExpandTimeline", "VideoUI_Save", "VideoUI_toStart", "VideoUI_toStart_disabled", "VideoUI_toLeft1sec",
          "VideoUI_toLeft1fps", "VideoUI_toCenter", "VideoUI_toRight1fps", "VideoUI_toRight1sec",
          "VideoUI_toEnd", "VideoUI_toEnd_disabled"})
        EXPECT_FALSE(QImage(QString(":/icons/silk/16x16/%1.png").arg(name)).isNull()) << name;
    EXPECT_EQ(dock->m_pSrcPlayButton->toolTip(), "<H4><p>tooltip Video Window Quellvideo Abspielen</p></H4><p></p>");
}

// Choosing a codec sets the quality back to normal and clears the result path, so there is nothing
// to play. Codec 1 also disables the quality box, and codec 0 enables it again.
TEST_F(DockFixture, ChoosingACodecResetsQualityClearsTheResultAndGatesTheQualityBox)
{
    dock->m_DstDesc.SetQuality(Dst::eBEST);
    dock->m_DstDesc.SetPath(dir.filePath("out"));
    dock->m_pCodecBox->setCurrentIndex(1);
    EXPECT_EQ(dock->m_DstDesc.m_eCodec, Dst::eCODEC1);
    EXPECT_EQ(dock->m_DstDesc.m_eQuality, Dst::eNORMAL);
    EXPECT_TRUE(dock->m_DstDesc.m_strPath.isEmpty());
    EXPECT_FALSE(dock->m_pQualityBox->isEnabled());
    EXPECT_FALSE(dock->m_pDstPlayButton->isEnabled());

    dock->m_pCodecBox->setCurrentIndex(0);
    EXPECT_TRUE(dock->m_pQualityBox->isEnabled());
    dock->m_pQualityBox->setCurrentIndex(1);
    EXPECT_EQ(dock->m_DstDesc.m_eQuality, Dst::eBETTER);
}

// The descriptor is saved under the "CVideoDockWidget" group because LoadProject reads it from
// there.
TEST_F(DockFixture, AfterLoadingAProjectTheNextUpdateSelectsWithSignalsActive)
{
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    Dst loaded;
    loaded.SetCodec(Dst::eCODEC1);
    loaded.SetQuality(Dst::eBEST);
    loaded.SetArtefact(Dst::eSTRONG);
    loaded.m_bFlipX = true;
    loaded.SetPath(dir.filePath("graded"));
    settings.beginGroup("CVideoDockWidget");
    loaded.Save(&settings);
    settings.endGroup();

    dock->LoadProject(&settings, dir.path());
    EXPECT_EQ(dock->m_DstDesc.m_eQuality, Dst::eBEST); // loading alone touches no widget
    EXPECT_EQ(dock->m_pCodecBox->currentIndex(), 0);

    // Update pushes the loaded descriptor into the widgets with signals active. Codec index 1 and
    // artefact index 2 (eSTRONG, since artefact index equals value) are selected, and the flip
    // button is checked.
    dock->Update();
    EXPECT_EQ(dock->m_pCodecBox->currentIndex(), 1);
    EXPECT_EQ(dock->m_pArtefactBox->currentIndex(), 2);
    EXPECT_TRUE(dock->m_pFlipXButton->isChecked());
    // The codec box's slot ran: the quality is back to normal and the loaded result is forgotten.
    EXPECT_EQ(dock->m_DstDesc.m_eQuality, Dst::eNORMAL);
    EXPECT_TRUE(dock->m_DstDesc.m_strPath.isEmpty());
}

// SaveProject writes the source under SrcDesc and the timeline under Timeline, both inside the
// CVideoDockWidget group. The video size is not stored, so a dock loaded from the file still shows
// (-2, -2).
TEST_F(DockFixture, ProjectRoundTripKeepsDescriptionsAndTimeline)
{
    dock->m_SrcDesc.m_strPath = dir.filePath("clip.mp4");
    dock->m_DstDesc.SetCodec(Dst::eCODEC1);
    dock->m_DstDesc.SetArtefact(Dst::eMAXIMAL);
    dock->m_DstDesc.m_bCopyAudio = false;
    dock->m_DstDesc.m_bFlipY = true;
    dock->m_pTimeline->m_fXPosRel = 0.375f;
    dock->m_pTimeline->m_bFlipTimestamp = true;
    {
        // Scoped so the QSettings is destroyed, which writes the file, before the second dock
        // reads it.
        QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
        dock->SaveProject(&settings, dir.path());
        EXPECT_EQ(settings.value("CVideoDockWidget/SrcDesc/m_strPath").toString(), dir.filePath("clip.mp4"));
        // The relative position is written as a float.
        EXPECT_EQ(settings.value("CVideoDockWidget/Timeline/m_fXPosRel").typeId(), QMetaType::Float);
    }
    auto *other = new CVideoDockWidget("V", shell.get(), mh);
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    other->LoadProject(&settings, dir.path());
    EXPECT_EQ(other->m_SrcDesc.m_strPath, dir.filePath("clip.mp4"));
    EXPECT_EQ(other->m_DstDesc.m_eCodec, Dst::eCODEC1);
    EXPECT_EQ(other->m_DstDesc.m_eArtefact, Dst::eMAXIMAL);
    EXPECT_FALSE(other->m_DstDesc.m_bCopyAudio);
    EXPECT_TRUE(other->m_DstDesc.m_bFlipY);
    EXPECT_FLOAT_EQ(other->m_pTimeline->m_fXPosRel, 0.375f);
    EXPECT_TRUE(other->m_pTimeline->m_bFlipTimestamp);
    EXPECT_EQ(other->m_VideoSize, QSize(-2, -2));
}

// At 0 the start, left and step-left buttons are off; at 0.5 only centre is off; at 1 the
// right-hand group is off. At 0.25 every button is on.
TEST_F(DockFixture, PositionButtonsFollowThePosition)
{
    struct Case {
        float pos;
        bool left, center, right;
    } cases[] = {{0.0f, false, true, true}, {0.5f, true, false, true}, {1.0f, true, true, false},
                 {0.25f, true, true, true}};
    for (const Case &c : cases) {
        dock->m_pTimeline->SetPosRel(c.pos);
        for (auto *b : {dock->m_pPosStartButton, dock->m_pPosLeftButton, dock->m_pPosStepLeftButton})
            EXPECT_EQ(b->isEnabled(), c.left) << c.pos;
        EXPECT_EQ(dock->m_pPosCenterButton->isEnabled(), c.center) << c.pos;
        for (auto *b : {dock->m_pPosStepRightButton, dock->m_pPosRightButton, dock->m_pPosEndButton})
            EXPECT_EQ(b->isEnabled(), c.right) << c.pos;
    }
}

// With a 2 s clip s is about 2, so OnPosLeft from 0.2 moves by 1/s = 0.5 to -0.3, which is clamped
// to 0. A step right then adds (1/25)/s, about 0.02. SetPosRel shows no frame: the five recorded
// frames are exactly the five invoked slots.
TEST_F(DockFixture, LoadedVideoShowsSizeLengthAndMovesBySecondsAndFrames)
{
    Load(Media::Get().Plain());
    EXPECT_EQ(dock->m_VideoSize, QSize(320, 240));
    EXPECT_EQ(dock->windowTitle(), "Videoeinstellungen - plain.mp4");
    EXPECT_EQ(dock->m_pResolutionLabel->text(), "Auflösung: 320 x 240 px");
    ASSERT_GT(dock->m_iDurationMs, 1900);
    EXPECT_EQ(dock->m_iFrameRate, 25);
    // The length is the time code followed by the rate in brackets, with two spaces between them.
    EXPECT_EQ(dock->m_pLengthLabel->text(),
              QString("Länge: %1  (25 fps)").arg(Helper::TimeCodeText(dock->m_iDurationMs)));

    const float s = float(dock->m_iDurationMs) / 1000.0f;
    dock->m_pTimeline->SetPosRel(0.2f);
    Invoke("OnPosLeft");
    EXPECT_EQ(dock->m_pTimeline->m_fXPosRel, 0.0f); // clamped, not -0.3
    Invoke("OnPosStepRight");
    EXPECT_NEAR(dock->m_pTimeline->m_fXPosRel, (1.0f / 25.0f) / s, 1e-6);
    Invoke("OnPosRight");
    EXPECT_NEAR(dock->m_pTimeline->m_fXPosRel, (1.0f / 25.0f) / s + 1.0f / s, 1e-6);
    Invoke("OnPosEnd");
    EXPECT_EQ(dock->m_pTimeline->m_fXPosRel, 1.0f);
    // Every button shows the frame, also when it did not move.
    Invoke("OnPosEnd");
    EXPECT_EQ(shell->frames.size(), 5u);
}

// At 400 fps the rate is recorded as 0 and the label drops the fps part. A step uses 29.97 fps
// instead: for the 0.2 s clip, one step from 0.5 adds (1/29.97)/0.2 ≈ 0.167.
TEST_F(DockFixture, AboveThreeHundredFramesPerSecondOnlyTheLengthIsShownAndStepsUseNtscRate)
{
    Load(Media::Get().Rate(400));
    ASSERT_GT(dock->m_iDurationMs, 0);
    EXPECT_EQ(dock->m_iFrameRate, 0);
    EXPECT_EQ(dock->m_pLengthLabel->text(), QString("Länge: %1").arg(Helper::TimeCodeText(dock->m_iDurationMs)));
    dock->m_pTimeline->SetPosRel(0.5f);
    Invoke("OnPosStepRight");
    EXPECT_NEAR(dock->m_pTimeline->m_fXPosRel, 0.5f + (1.0f / 29.97f) / (float(dock->m_iDurationMs) / 1000.0f), 1e-5);
}

// The frame goes to the main window as a jpg. FlipX becomes mirror, FlipY stays false as flip, and
// eINTENSIVE arrives as level 3. At the centre of a 2 s clip at 25 fps the frame index is about
// 25.
TEST_F(DockFixture, TheCentreFrameGoesToTheMainWindowWithFlipsAndLevel)
{
    Load(Media::Get().Plain());
    dock->m_DstDesc.m_bFlipX = true;
    dock->m_DstDesc.SetArtefact(Dst::eINTENSIVE);
    dock->Update(); // the artefact box's slot shows the frame once
    ASSERT_EQ(shell->frames.size(), 1u);
    shell->frames.clear();
    // The shell is enabled explicitly so that the recorded false shows the dock itself disabled
    // the window during the fetch.
    shell->setEnabled(true);
    Invoke("OnPosCenter");
    ASSERT_EQ(shell->frames.size(), 1u);
    const auto &f = shell->frames[0];
    EXPECT_TRUE(f.path.endsWith(".jpg")) << f.path.toStdString();
    EXPECT_TRUE(f.mirror);
    EXPECT_FALSE(f.flip);
    EXPECT_EQ(f.level, 3);
    const float seconds = float(dock->m_iDurationMs) / 1000.0f;
    EXPECT_NEAR(f.frameIndex, 25.0f * seconds * 0.5f, 1.0f);
    EXPECT_FALSE(f.windowEnabled); // the window is frozen while the frame is fetched
    EXPECT_TRUE(shell->isEnabled());
    EXPECT_FALSE(mh->m_bJobOpen);
}

// Values 1 to 4 pass through as their own level. 0, and the out-of-range values 5 and -1, give 0.
TEST(VideoDockArtefactLevel, OnlyTheFourReductionsPassALevel)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {-1, 0}};
    for (const auto &[value, level] : cases)
        EXPECT_EQ(CVideoDockWidget::ArtefactLevel(Dst::EArtefact(value)), level) << value;
}

// While a job opened elsewhere is held, the centre button shows no frame and leaves that job open.
// A timeline rebuild keeps m_bRebuild set, so the rebuild is tried again later.
TEST_F(DockFixture, ARefusedJobIsNeitherUsedNorClosed)
{
    Load(Media::Get().Plain());
    CMovieHandling::SSrcDesc src;
    src.m_strPath = Media::Get().Plain();
    const CMovieHandling::SJob running = mh->OpenJob(src, Dst());
    // A non-zero id means the open succeeded and this test holds the job until CloseJob at the
    // end.
    ASSERT_NE(running.m_iJobId, 0u);

    Invoke("OnPosCenter");
    EXPECT_TRUE(shell->frames.empty());
    EXPECT_TRUE(mh->m_bJobOpen);
    dock->m_pTimeline->m_bRebuild = true;
    dock->m_pTimeline->Refresh(false);
    EXPECT_TRUE(mh->m_bJobOpen);
    EXPECT_TRUE(dock->m_pTimeline->m_bRebuild); // tried again later
    mh->CloseJob(running);
}

// While the runner is busy, Update neither deletes the probe file nor reads the video, so the size
// stays (-2, -2).
TEST_F(DockFixture, WhileTheRunnerIsBusyUpdateLeavesTheJobFilesAlone)
{
    dock->Reset();
    dock->m_SrcDesc.m_strPath = Media::Get().Plain();
    CMovieHandling::SJob job(dock->m_SrcDesc.m_strPath, Dst());
    // SetWorkPath makes SrcFormatIniPath point at the probe file of this source.
    mh->SetWorkPath(job);
    const QString probe = mh->SrcFormatIniPath();
    ASSERT_TRUE(videotest::WriteAll(probe, "[format]\n"));
    StartBusy();
    dock->Update();
    EXPECT_TRUE(QFile::exists(probe));
    EXPECT_EQ(dock->m_VideoSize, QSize(-2, -2));
    StopBusy();
    // Removed before the second Update because an existing probe file is used as is. Its
    // "[format]" content would otherwise stand in for a real probe.
    QFile::remove(probe);
    dock->Update();
    EXPECT_EQ(dock->m_VideoSize, QSize(320, 240));
}
