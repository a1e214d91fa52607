// Opening a video as a document and saving it through the post-processing stack, with the real
// ffmpeg on a generated 2 s 320 x 240 clip with audio.
#include "mainwindow/HDRMainWindow.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "tests/common/AnswerScript.h"
#include "tests/mainwindow/SharedWindowTest.h"
#include "tests/video/VideoFixture.h"
#include "video/CTimelineLabel.h"
#include "video/CVideoDockWidget.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QResizeEvent>
#include <QtGui/QAction>
#include <QtWidgets/QFileDialog>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "gui/PushButtons.h"

#include <vector>

namespace {

QString probe(const QString &path, const QString &kind, const QString &entry)
{
    QProcess p;
    p.start("/usr/bin/ffprobe", {"-v", "error", "-select_streams", kind, "-count_frames", "-show_entries", entry, "-of",
                                 "default=nw=1:nk=1", path});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n').value(0).trimmed();
}

double psnr(const QString &a, const QString &b)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("/usr/bin/ffmpeg", {"-v", "info", "-i", a, "-i", b, "-lavfi", "psnr", "-f", "null", "-"});
    p.waitForFinished(120000);
    const QRegularExpressionMatch m =
        QRegularExpression("PSNR .* average:([0-9.]+|inf)").match(QString::fromUtf8(p.readAll()));
    if (!m.hasMatch())
        return -1.0;
    return m.captured(1) == "inf" ? 1000.0 : m.captured(1).toDouble();
}

QByteArray digest(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

class VideoRoadTest : public SharedWindowTest {
protected:
    void SetUp() override
    {
        events.clear();
        IShellServices::s_UsageEventHook = [this](const QString &id) { events << id; };
        MP_UI_SetUnsavedChanges(0);
    }
    void TearDown() override { IShellServices::s_UsageEventHook = nullptr; }

    // The shared clip copied under the given name into the test's folder.
    QString clip(const QString &name)
    {
        const QString path = at(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(videotest::Media::Get().Plain(), path));
        return path;
    }
    qint64 videosLoaded() const
    {
        return window->m_pHDRStatistic ? window->m_pHDRStatistic->value(QStringLiteral("m_iVideosLoaded")) : -1;
    }
    void load(const QString &path)
    {
        AnswerScript answers;
        window->loadVideo(path, true);
    }

    QStringList events;
};

TEST_F(VideoRoadTest, LoadingMakesAOneFrameDocument)
{
    const qint64 before = videosLoaded();
    const QString path = clip("clip.mp4");
    load(path);
    CExposureSeries *series = window->m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->GetExposureCount(), 1);
    EXPECT_EQ(series->m_iWidth, 320);
    EXPECT_EQ(series->m_iHeight, 240);
    EXPECT_TRUE(window->m_pVideoDock->isVisibleTo(window));
    EXPECT_EQ(window->m_pVideoDock->m_SrcDesc.m_strPath, path);
    EXPECT_TRUE(window->m_bVideoIsLoaded);
    EXPECT_EQ(window->m_strVideoFilePath, path);
    EXPECT_TRUE(window->saveResultVideoAct->isEnabled());
    EXPECT_TRUE(window->isEnabled());
    if (before >= 0) {
        EXPECT_EQ(videosLoaded(), before + 1);
    }
    EXPECT_EQ(events.mid(0, 2), (QStringList{"1200_VideoLoaded", "1212_VideoFormatMP4"}));
    // The extracted picture is gone from the job's temporary folder.
    EXPECT_TRUE(QDir(window->m_pMovieHandling->TempPath()).entryList({"*.bmp"}, QDir::Files).isEmpty());
}

TEST_F(VideoRoadTest, ContainerEndingsInTableOrder)
{
    const struct {
        const char *path, *id;
    } cases[] = {{"/v/CLIP.MP4", "1212_VideoFormatMP4"}, {"/v/clip.mpeg", "1211_VideoFormatMPEG"},
                 {"/v/clip.mpg", "1210_VideoFormatMPG"},  {"/v/a.Mkv", "1224_VideoFormatMKV"},
                 {"/v/clip.mp4.txt", ""},                 {"/v/clip", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(HDRMainWindow::videoContainerEventId(c.path), QString(c.id)) << c.path;
}

// Not a video: no document, the window usable again.
TEST_F(VideoRoadTest, LoadingANonVideoEndsInAnEmptyProject)
{
    const QString path = at(".mp4");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just some words, no video");
    f.close();
    load(path);
    EXPECT_EQ(window->m_pExposureSeries, nullptr);
    EXPECT_TRUE(window->isEnabled());
}

// A cancelled dialog changes no document but still remembers the filter it showed.
TEST_F(VideoRoadTest, CancelledDialogStillWritesTheFilter)
{
    const QString ini = window->getUserFolder() + "lastvideofilefilter.ini";
    QFile::remove(ini);
    CExposureSeries *series = window->m_pExposureSeries;
    {
        AnswerScript answers({"cancel"});
        window->loadVideo(QString(), false);
        EXPECT_EQ(answers.pending(), 0);
    }
    EXPECT_EQ(window->m_pExposureSeries, series);
    ASSERT_TRUE(QFileInfo::exists(ini));
    EXPECT_FALSE(QSettings(ini, QSettings::IniFormat).value("FileFilter").toString().isEmpty());
    EXPECT_EQ(window->loadLastVideoFileFilter(), QSettings(ini, QSettings::IniFormat).value("FileFilter").toString());
}

// Saving with the empty stack: every frame comes back, the document and the settings as they were.
TEST_F(VideoRoadTest, SavingRestoresTheDocumentAndSettings)
{
    const QString src = clip("clip.mp4");
    load(src);
    ASSERT_NE(window->m_pExposureSeries, nullptr);

    QPushButton *previewButton = window->imagePreview()->m_pPreviewModeButton;
    if (previewButton->isChecked())
        previewButton->toggle();
    int w = 0, h = 0;
    const uint16_t *m = window->getMasterImage(&w, &h);
    ASSERT_NE(m, nullptr);
    std::vector<uint8_t> highBefore(size_t(w) * h * 3);
    for (size_t i = 0; i < highBefore.size(); ++i)
        highBefore[i] = uint8_t(m[i] >> 8);

    previewButton->toggle();
    ASSERT_TRUE(COptions::instance()->m_bPreviewMode);
    MP_UI_SetVerbose(1);
    MP_UI_SetVideoFrameIndex(7);
    MP_UI_SetProgressBarUpdateDelayTime(123);

    // A resize and a palette change of the timeline while the job runs must leave the job alone.
    bool disturbed = false;
    QTimer poke;
    poke.setInterval(0);
    QObject::connect(&poke, &QTimer::timeout, [&] {
        CTimelineLabel *timeline = window->m_pVideoDock->m_pTimeline;
        if (disturbed || !timeline || !window->m_pMovieHandling->IsBusy())
            return;
        QResizeEvent resize(timeline->size() + QSize(40, 0), timeline->size());
        QCoreApplication::sendEvent(timeline, &resize);
        QEvent paletteChange(QEvent::PaletteChange);
        QCoreApplication::sendEvent(timeline, &paletteChange);
        disturbed = true;
    });
    poke.start();
    const QString dst = at("graded.mp4");
    {
        AnswerScript answers;
        window->saveVideo(dst);
    }
    poke.stop();
    EXPECT_TRUE(disturbed);
    EXPECT_TRUE(COptions::instance()->m_bPreviewMode);
    EXPECT_TRUE(previewButton->isChecked());
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetVideoFrameIndex(), 7);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    EXPECT_EQ(MP_UI_GetVideoProcessing(), 0);
    EXPECT_TRUE(window->isEnabled());
    MP_UI_SetVerbose(0);
    EXPECT_TRUE(events.contains("1201_VideoProcessed"));
    for (uint16_t *slot : HDRMainWindow::s_pVideoRing)
        ASSERT_EQ(slot, nullptr);

    ASSERT_TRUE(QFileInfo::exists(dst));
    EXPECT_EQ(probe(dst, "v", "stream=nb_read_frames"), "50");
    EXPECT_EQ(probe(dst, "a", "stream=codec_type"), "audio");
    // The presets dock applies its first preset in the post-processing stage, so the frames are
    // graded: still the source's frames (another or a broken frame scores far below 20 dB).
    EXPECT_GE(psnr(src, dst), 20.0);

    previewButton->toggle(); // full size again, to compare the master
    m = window->getMasterImage(&w, &h);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(size_t(w) * h * 3, highBefore.size());
    size_t changed = 0;
    for (size_t i = 0; i < highBefore.size(); ++i)
        changed += uint8_t(m[i] >> 8) != highBefore[i] || (m[i] & 0xFF) != (m[i] >> 8);
    EXPECT_EQ(changed, 0u);
}

// Five presses on "one frame on" show five frames, one after another, in the view; a press that
// comes while a frame is still loading is refused where the user sees it, and shows nothing.
TEST_F(VideoRoadTest, EveryFrameStepShowsItsFrame)
{
    load(clip("steps.mp4"));
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    window->show();
    CVideoDockWidget *dock = window->m_pVideoDock;
    GUI::CPushButton *step = dock->m_pPosStepRightButton;
    const auto shown = [] {
        QCoreApplication::processEvents();
        return g_pPreviewLabel ? g_pPreviewLabel->pixmap().toImage() : QImage();
    };
    QImage previous = shown();
    ASSERT_FALSE(previous.isNull());
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(step->isEnabled());
        step->click();
        EXPECT_EQ(MP_UI_GetVideoFrameIndex(), i);
        const QImage now = shown();
        EXPECT_NE(now, previous);
        previous = now;
    }

    // A press while the next frame loads: the window says it is busy, and the press moves nothing.
    bool tried = false, busyShown = false;
    float positionDuring = -1.0f;
    QTimer poke;
    poke.setInterval(0);
    QObject::connect(&poke, &QTimer::timeout, [&] {
        if (tried || window->isEnabled())
            return;
        tried = true;
        positionDuring = dock->GetPosRel();
        busyShown = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        QTest::mouseClick(step, Qt::LeftButton);
        EXPECT_EQ(dock->GetPosRel(), positionDuring);
    });
    poke.start();
    step->click();
    poke.stop();
    EXPECT_TRUE(tried);
    EXPECT_TRUE(busyShown);
    EXPECT_EQ(MP_UI_GetVideoFrameIndex(), 6);
    EXPECT_EQ(dock->GetPosRel(), positionDuring);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The job deletes its destination first: a name that ends as the source takes the next free name.
TEST_F(VideoRoadTest, DestinationThatWouldBeTheSourceIsRenamed)
{
    const QString src = clip("clip.mp4");
    load(src);
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    const QByteArray original = digest(src);
    for (const QString &chosen : {at("clip.avi"), at("clip")}) {
        SCOPED_TRACE(chosen.toStdString());
        window->m_pVideoDock->m_DstDesc.m_eCodec = CMovieHandling::SDstDesc::eCODEC0;
        // The dock's refresh after the job may clear the stored destination: find the new file.
        const QFileInfo source(src);
        const QStringList before = source.dir().entryList({"*.mp4"}, QDir::Files);
        AnswerScript answers;
        window->saveVideo(chosen);
        EXPECT_EQ(digest(src), original);
        QStringList added = source.dir().entryList({"*.mp4"}, QDir::Files);
        for (const QString &name : before)
            added.removeAll(name);
        EXPECT_EQ(added.size(), 1) << added.join(", ").toStdString();
    }
}

// A loaded video whose document is gone (a failed load) runs no job.
TEST_F(VideoRoadTest, SavingWithoutASeriesRunsNoJob)
{
    window->m_bVideoIsLoaded = true;
    CExposureSeries *series = window->m_pExposureSeries;
    window->m_pExposureSeries = nullptr;
    const QString dst = at("none.mp4");
    window->saveVideo(dst);
    window->m_pExposureSeries = series;
    EXPECT_FALSE(QFileInfo::exists(dst));
    EXPECT_FALSE(events.contains("1201_VideoProcessed"));
}

// The save dialog starts in the remembered folder, proposes "Mein Video" with the codec's
// extension, and a cancel runs no job.
TEST_F(VideoRoadTest, SaveDialogStartsInTheRememberedFolder)
{
    const QString src = clip("clip.mp4");
    load(src);
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    QDir().mkpath(at("remembered"));
    window->saveLastSaveFormatValue(at("remembered"), "lastDialogPath", false);
    QString folder, filter;
    QStringList files;
    GUI::SetModalHandler([&](QDialog &d) {
        if (auto *dialog = qobject_cast<QFileDialog *>(&d)) {
            folder = dialog->directory().absolutePath();
            files = dialog->selectedFiles();
            filter = dialog->nameFilters().join(";;");
        }
        d.reject();
    });
    window->saveVideo(QString());
    GUI::SetModalHandler(nullptr);
    EXPECT_EQ(folder, at("remembered"));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QFileInfo(files.first()).fileName(), "Mein Video");
    EXPECT_EQ(filter, "*.mp4");
    EXPECT_FALSE(events.contains("1201_VideoProcessed"));
}

// The two dock slots are reached only through the meta-object.
TEST_F(VideoRoadTest, DockSlotsThroughTheMetaObject)
{
    CVideoDockWidget *dock = window->m_pVideoDock;
    window->addDockWidget(Qt::TopDockWidgetArea, dock);
    dock->setFloating(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(window, "ResetVideoDock"));
    EXPECT_FALSE(dock->isFloating());
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    for (const bool visible : {true, false}) {
        ASSERT_TRUE(QMetaObject::invokeMethod(window, "ShowVideoDock", Q_ARG(bool, visible)));
        EXPECT_EQ(dock->isVisibleTo(window), visible);
    }
}

} // namespace
