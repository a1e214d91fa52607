// The before/after animation: web frames and page, the movie read back by ffprobe and ffmpeg.
#include "gui/LineEdit.h"
#include "tests/mainwindow/SharedWindowTest.h"
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "postprocessing/PostProcessing.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtGui/QDesktopServices>
#include <QtGui/QImage>
#include <QtWidgets/QFileDialog>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Catches the system's "open this file" requests.
class CUrlRecorder : public QObject {
    Q_OBJECT
public slots:
    // Slot that QDesktopServices calls for every "file" URL while the fixture's handler is
    // installed, so the tests can check what would have been opened without launching anything.
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};

// Runs ffprobe on the first video stream with frame counting on and returns the bare value of one
// entry (no key, no section wrapper), trimmed. An ffprobe that fails or times out after 60 s
// yields an empty string, which then fails the caller's comparison.
QString probe(const QString &path, const QString &entry)
{
    QProcess p;
    p.start("/usr/bin/ffprobe", {"-v", "error", "-select_streams", "v", "-count_frames", "-show_entries", entry, "-of",
                                 "default=nw=1:nk=1", path});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Frame index of the movie decoded by ffmpeg.
QImage movieFrame(const QString &movie, int index, const QString &png)
{
    // The select filter keeps only frame n == index (the comma is escaped for the filter syntax),
    // and -y overwrites a png left by an earlier call with the same name. If ffmpeg fails,
    // QImage(png) is null or shows that older file.
    QProcess p;
    p.start("/usr/bin/ffmpeg", {"-v", "error", "-y", "-i", movie, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(index),
                                "-frames:v", "1", png});
    p.waitForFinished(60000);
    return QImage(png);
}

class WebAnimation : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // The temporary folder comes from SharedWindowTest; every web export and movie is written
        // under it.
        ASSERT_TRUE(tmp.isValid());
        // The window is shared by all tests, so each test starts with no series and the
        // exposure-series dock shown, which the tests treat as the series stage.
        window->m_pExposureSeries = nullptr;
        window->m_pExposureSeriesDock->setVisible(true);
        window->m_pOptionsWindow->m_pPathLineEdit[3]->clear();
        window->m_pOptionsWindow->m_pPathLineEdit[4]->clear();
        COptions::instance()->m_bPreviewMode = false;
        MP_UI_SetPreviewScalingFactor(1.0f);
        // Routes QDesktopServices::openUrl for file URLs to urls.open, so exports that open their
        // result only get recorded.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
        // Each dialog takes the next answer: a path, or "cancel".
        GUI::SetModalHandler([this](QDialog &dialog) {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            // An empty queue answers "cancel", so a test that queues nothing sees every dialog
            // rejected.
            const QString answer = answers.isEmpty() ? QStringLiteral("cancel") : answers.takeFirst();
            ++dialogs;
            // Only file dialogs can be accepted; any other modal dialog is rejected whatever
            // answer it took, and still counts in dialogs.
            if (!files || answer == QLatin1String("cancel")) {
                dialog.reject();
                return;
            }
            // The filters offered, joined with ";;", so a test can look for one entry such as the
            // Quicktime filter.
            shownFilter = files->nameFilters().join(QStringLiteral(";;"));
            // The whole path, so text an earlier dialog left in the name field cannot count.
            if (files->fileMode() == QFileDialog::Directory)
                files->setDirectory(QFileInfo(answer).absolutePath());
            files->selectFile(answer);
            // Accepted without exec(), so the caller reads the path selected here.
            dialog.done(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // Hooks are removed before the series is freed, so no handler outlives the fixture that it
        // captures.
        GUI::SetModalHandler(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        window->m_pExposureSeries = nullptr;
        window->m_pExposureSeriesDock->setVisible(true);
        CPostProcessing::FreeResultBuffers();
        series.reset();
    }

    // The HDR result: left half grey, right half white, so the frame placement shows.
    void makeSeries(int w, int h, std::uint16_t value = 0x8000)
    {
        // Full image w x h and a preview of half size (integer division), both 16-bit RGB. 0x8000
        // is half the 16-bit range; the tests read it back as red near 128.
        series = std::make_unique<CExposureSeries>();
        series->m_iWidth = w;
        series->m_iHeight = h;
        series->m_iPreviewWidth = w / 2;
        series->m_iPreviewHeight = h / 2;
        ASSERT_TRUE(series->Allocate());
        std::fill(series->m_pImage, series->m_pImage + std::size_t(w) * h * 3, value);
        std::fill(series->m_pPreviewImage, series->m_pPreviewImage + std::size_t(w / 2) * (h / 2) * 3, value);
        // The window only borrows the pointer; series owns the data, and TearDown clears the
        // pointer before freeing it.
        window->m_pExposureSeries = series.get();
    }
    // Post-processing stage with a result of another colour than the HDR result.
    void enterPostProcessing(std::uint16_t value)
    {
        const int w = series->m_iWidth, h = series->m_iHeight;
        std::vector<std::uint16_t> result(std::size_t(w) * h * 3, value);
        // Hiding the exposure-series dock afterwards is what the tests treat as leaving the series
        // stage, so exported frames then mix this result with the HDR result.
        ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(result.data(), w, h, w, h, false));
        window->m_pExposureSeriesDock->setVisible(false);
    }
    // The one folder the web export made under the test folder.
    QString pageFolder() const
    {
        const QStringList made = QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // An empty string when there are zero or several folders, so a stray folder fails the test
        // instead of picking a wrong one.
        return made.size() == 1 ? tmp.path() + QLatin1Char('/') + made.first() : QString();
    }
    // Frame k of the sequence, numbered with four digits from 0000.
    QString frame(int k) const { return pageFolder() + QString::asprintf("/ImageSequence/%04d.jpg", k); }

    QStringList answers;
    QString shownFilter;
    int dialogs = 0;
    CUrlRecorder urls;
    std::unique_ptr<CExposureSeries> series;
};

// The page as it must read, with the caption line when there is one; the date line is left out.
QStringList expectedPage(const QString &captionLine, const QString &homepage)
{
    // The title built the same way the page under test must build it, from the same translated
    // strings.
    const QString title = QStringLiteral("%1 %2 - V1.14.03607")
                              .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL"),
                                   QCoreApplication::translate("Program", "TAVREL VERSION_PRO"));
    // The page with placeholder words TITLE, MADE, HOME, CAPTION and DATE; the loop and the
    // caption step below fill them in, while DATE stays as a marker line for the caller.
    QStringList lines = QString::fromLatin1(R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
 <title>TITLE</title>
<SCRIPT language="JavaScript">;
var DelayMs = 1000;
var AnimationArr = new Array ();
    AnimationArr[0] = new Array ();
    AnimationArr[0][1] = 14;
    AnimationArr[0][2] = 0;
    AnimationArr[0][3] = null;
function StartAnimation() {
    for (var i = 0; i < AnimationArr.length; i++)
        Next(i);
}
function ShowImage(idx) {
    var ImageAnimator = window.document.getElementById("Animation");
    var CurrentImage = window.document.getElementById("FP" + AnimationArr[0][2]);
    ImageAnimator.onload = NextImage;
    ImageAnimator.src = CurrentImage.src;
}
function Next(idx) {
    AnimationArr[idx][2]++;
    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)
        AnimationArr[idx][2] = 0;
    ShowImage(idx);
}
function NextImage(idx) {
    if (isNaN(parseInt(idx)))
        idx = 0;
    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);
}
</SCRIPT>
<style>
    BR.clear {
        height: 2px;
        font-size: 2px;
        clear: both;
    }
    #LoadAllImages {
        display: none;
    }
    #ImageStart {
        float: left;
        margin: 0 0px;
        padding: 3px;
        border: 3px solid #808080;
    }
    #resolution {
        float: left;
        margin: 0 0px;
        padding: 3px;
        border: 3px solid #808080;
        display: none;
    }
</style>
</head>
<body bgcolor="#272727">
<font face=Arial,Verdana>
CAPTION
<div id="frame">
 <br class="clear" />
 <div id="content">
  <br class="clear"/>
  <div id="images-container">
    <div id='ImageStart'><img src="ImageSequence/0000.jpg" id="Animation" align="left" valign="top" /></div>
    <div id='resolution'><img src="ImageSequence/0000.jpg" /></div>
    <br class="clear"/>
  </div>
 <br class="clear"/>
 </div>
 <br class="clear"/>
</div>
<div id="LoadAllImages"> <img src="ImageSequence/0000.jpg" id="FP0"/> <img src="ImageSequence/0001.jpg" id="FP1"/> <img src="ImageSequence/0002.jpg" id="FP2"/> <img src="ImageSequence/0003.jpg" id="FP3"/> <img src="ImageSequence/0004.jpg" id="FP4"/> <img src="ImageSequence/0005.jpg" id="FP5"/> <img src="ImageSequence/0006.jpg" id="FP6"/> <img src="ImageSequence/0007.jpg" id="FP7"/> <img src="ImageSequence/0008.jpg" id="FP8"/> <img src="ImageSequence/0009.jpg" id="FP9"/> <img src="ImageSequence/0010.jpg" id="FP10"/> <img src="ImageSequence/0011.jpg" id="FP11"/> <img src="ImageSequence/0012.jpg" id="FP12"/> <img src="ImageSequence/0013.jpg" id="FP13"/></div>
DATE
 <font size="5" color="#cfcfcf">MADE <a href="http://HOME">TITLE</a></font></br>
</font>
</body>
<SCRIPT language="JavaScript">
    window.onload = function() 	{
        StartAnimation();
    }
</SCRIPT>
</html>
)")
                              .split(QLatin1Char('\n'));
    for (QString &line : lines) {
        line.replace(QStringLiteral("TITLE"), title);
        line.replace(QStringLiteral("MADE"), HDRMainWindow::tr("Erstellt mit"));
        line.replace(QStringLiteral("HOME"), homepage);
    }
    // An empty caption drops the whole CAPTION line, so the expected page is then one line
    // shorter.
    if (captionLine.isEmpty())
        lines.removeAll(QStringLiteral("CAPTION"));
    else
        lines.replaceInStrings(QRegularExpression(QStringLiteral("^CAPTION$")), captionLine);
    return lines;
}

} // namespace

TEST_F(WebAnimation, WebPageFramesAndTemplate)
{
    makeSeries(3000, 2000);
    enterPostProcessing(0xFFFF);
    // The statistic counter must rise by exactly one for the export.
    const qint64 before = window->m_pHDRStatistic->value(QStringLiteral("m_iWebAnimCreated"));
    answers << tmp.path();
    // Author "Ann" and title "Dunes" come out in the caption as "Dunes - Ann".
    window->saveWebAnimation(90, QStringLiteral("Ann"), QStringLiteral("Dunes"));
    EXPECT_EQ(window->m_pHDRStatistic->value(QStringLiteral("m_iWebAnimCreated")), before + 1);

    const QString folder = pageFolder();
    ASSERT_FALSE(folder.isEmpty());
    const QString name = QFileInfo(folder).fileName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("_html_\\d{8}_\\d{6}$")).match(name).hasMatch()) << folder.toStdString();
    // 14 frames, matching FP0..FP13 in the page and the loop length 14 in its script.
    EXPECT_EQ(QDir(folder + QStringLiteral("/ImageSequence")).entryList(QDir::Files).size(), 14);

    // Frame 0 is unprocessed (grey), frames 5..9 processed (white), frame 2 white up to 2/5.
    const auto red = [&](int k, int x) { return qRed(QImage(frame(k)).pixel(x, 400)); };
    const QImage first(frame(0));
    // 3000 x 2000 scaled to width 1280 gives 1280 * 2000 / 3000 = 853.3, kept as 853.
    EXPECT_EQ(first.size(), QSize(1280, 853));
    EXPECT_NEAR(red(0, 10), 128, 4);
    EXPECT_NEAR(red(0, 1270), 128, 4);
    for (int k = 5; k <= 9; ++k)
        EXPECT_GE(red(k, 640), 250) << k;
    // 2/5 of 1280 is 512, so x = 500 lies on the processed side and x = 530 on the unprocessed
    // side.
    EXPECT_GE(red(2, 500), 250);
    EXPECT_NEAR(red(2, 530), 128, 4);
    EXPECT_NEAR(red(12, 500), 128, 4);  // 3/5 unprocessed on the way out
    EXPECT_GE(red(12, 780), 250);

    QFile page(folder + QStringLiteral("/Web.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(page.readAll()).split(QLatin1Char('\n'));
    QStringList expected =
        expectedPage(QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> Dunes - Ann</br>"), window->getHomepageURL());
    // Line counts are compared first so the indices below are valid in both lists.
    ASSERT_EQ(lines.size(), expected.size());
    const int dateLine = int(expected.indexOf(QStringLiteral("DATE")));
    EXPECT_TRUE(lines[dateLine].startsWith(QStringLiteral(" <font size=\"4\" color=\"#cfcfcf\">")));
    EXPECT_TRUE(lines[dateLine].endsWith(QStringLiteral("</font></br></br>")));
    // The date line's content varies, so only its frame is checked and it is replaced before the
    // full comparison.
    lines[dateLine] = expected[dateLine];
    EXPECT_EQ(lines, expected);
    // Opened exactly once, and it is the page itself, not the folder.
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0].toLocalFile(), folder + QStringLiteral("/Web.html"));
}

TEST_F(WebAnimation, CaptionsAreEscapedAsciiOrLeftOut)
{
    struct SCase {
        const char *author, *title, *line;
    } cases[] = {
        {"", "Dunes", " <font size=\"6\" color=\"#cfcfcf\"> Dunes</br>"},
        {"Ann", "", " <font size=\"6\" color=\"#cfcfcf\"> Ann</br>"},
        {"", "", nullptr},
        {"", "<&\xC3\xA4\xE2\x82\xAC", " <font size=\"6\" color=\"#cfcfcf\"> &lt;&amp;&#228;&#8364;</br>"},
    };
    makeSeries(64, 48);
    for (const SCase &c : cases) {
        // A fresh folder for each case, so each export makes the only folder in it.
        QTemporaryDir dir;
        answers << dir.path();
        window->saveWebAnimation(80, QString::fromUtf8(c.author), QString::fromUtf8(c.title));
        const QStringList made = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(made.size(), 1);
        QFile page(dir.path() + QLatin1Char('/') + made.first() + QStringLiteral("/Web.html"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QByteArray bytes = page.readAll();
        // Every byte of the page must be below 0x80, including for the case with non-ASCII title
        // characters.
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char ch) { return uchar(ch) < 0x80; })) << c.title;
        const QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
        const int body = int(lines.indexOf(QStringLiteral("<font face=Arial,Verdana>")));
        ASSERT_GE(body, 0);
        // Empty author and title give no caption line, so the line after the body font opens the
        // frame div directly.
        EXPECT_EQ(lines[body + 1], c.line ? QString::fromUtf8(c.line) : QStringLiteral("<div id=\"frame\">")) << c.title;
    }
}

TEST_F(WebAnimation, WebFrameSizes)
{
    const struct {
        int w, h, fw, fh;
    } cases[] = {{2000, 3000, 682, 1024}, {1000, 800, 1000, 800}};
    for (const auto &c : cases) {
        makeSeries(c.w, c.h);
        QTemporaryDir dir;
        answers << dir.path();
        window->saveWebAnimation(60, QString(), QString());
        const QStringList made = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(QImage(dir.path() + QLatin1Char('/') + made.first() + QStringLiteral("/ImageSequence/0007.jpg")).size(),
                  QSize(c.fw, c.fh));
    }
}

TEST_F(WebAnimation, SeriesStageFramesAreEqualAndCancelWritesNothing)
{
    makeSeries(320, 200);
    // No answers are queued, so both save dialogs are cancelled, and neither call may write a file
    // or open anything.
    window->saveWebAnimation(80, QString(), QString());  // cancelled
    window->saveWebAnimationVideo(80, QString(), QString());
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
    EXPECT_TRUE(urls.opened.isEmpty());

    answers << tmp.path();
    window->saveWebAnimation(80, QString(), QString());
    QFile zero(frame(0));
    ASSERT_TRUE(zero.open(QIODevice::ReadOnly));
    const QByteArray first = zero.readAll();
    // In the series stage there is no processed result, so all 14 frames must be byte-for-byte the
    // same as frame 0.
    for (int k = 1; k < 14; ++k) {
        QFile f(frame(k));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), first) << k;
    }

    // No series: no dialog at all.
    window->m_pExposureSeries = nullptr;
    dialogs = 0;
    // Without a series both exports stop before any dialog; dialogs counts even rejected ones, so
    // zero means none was shown.
    window->saveWebAnimation(80, QString(), QString());
    window->saveWebAnimationVideo(80, QString(), QString());
    EXPECT_EQ(dialogs, 0);
}

TEST_F(WebAnimation, MovieLayoutReadBackByFfprobe)
{
    makeSeries(3000, 2000);
    enterPostProcessing(0xFFFF);
    const qint64 before = window->m_pHDRStatistic->value(QStringLiteral("m_iVideoCreated"));
    // The answer has no extension; the movie is expected at "clip.mov".
    answers << at(QStringLiteral("clip"));
    window->saveWebAnimationVideo(90, QString(), QString());
    EXPECT_EQ(window->m_pHDRStatistic->value(QStringLiteral("m_iVideoCreated")), before + 1);
    EXPECT_TRUE(shownFilter.contains(QStringLiteral("Quicktime (*.mov)"))) << shownFilter.toStdString();
    const QString movie = at(QStringLiteral("clip.mov"));
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // At least a 36-byte head plus the 736-byte trailing moov atom.
    ASSERT_GT(bytes.size(), 36 + 736);
    // Big-endian 32-bit value at a byte offset, as atom sizes and sample sizes are stored.
    const auto be32 = [&](qint64 at) {
        return (quint32(uchar(bytes[at])) << 24) | (quint32(uchar(bytes[at + 1])) << 16) |
               (quint32(uchar(bytes[at + 2])) << 8) | quint32(uchar(bytes[at + 3]));
    };
    // The sample sizes listed in the movie header add up to the sample data between the atoms.
    const qint64 moov = bytes.size() - 736;
    EXPECT_EQ(bytes.mid(moov + 4, 4), QByteArray("moov"));
    EXPECT_EQ(be32(moov), 736u);
    EXPECT_EQ(bytes.mid(moov + 607 + 4, 4), QByteArray("stsz"));
    quint64 sum = 0;
    // The 14 sample sizes in the stsz table, summed.
    for (int i = 0; i < 14; ++i)
        sum += be32(moov + 607 + 20 + 4 * i);
    // File length must be head + samples + moov with nothing in between; the atom at offset 28
    // holds its 8-byte header plus all samples.
    EXPECT_EQ(quint64(bytes.size()), 36 + sum + 736);
    EXPECT_EQ(be32(28), 8 + sum);
    EXPECT_EQ(bytes.mid(moov + 711 + 4, 4), QByteArray("\xA9swr"));

    EXPECT_EQ(probe(movie, "stream=codec_name"), QStringLiteral("mjpeg"));
    EXPECT_EQ(probe(movie, "stream=width"), QStringLiteral("800"));
    EXPECT_EQ(probe(movie, "stream=height"), QStringLiteral("600"));
    EXPECT_EQ(probe(movie, "stream=nb_read_frames"), QStringLiteral("14"));
    // 14 frames with a total duration of 14 s.
    EXPECT_NEAR(probe(movie, "stream=duration").toDouble(), 14.0, 0.01);

    // 800 x 533 at y = 33: black above, picture from there on.
    const QImage f6 = movieFrame(movie, 6, at(QStringLiteral("f6.png")));
    ASSERT_EQ(f6.size(), QSize(800, 600));
    EXPECT_LT(qRed(f6.pixel(400, 20)), 8);
    EXPECT_GE(qRed(f6.pixel(400, 40)), 240);
    EXPECT_LT(qRed(f6.pixel(400, 590)), 8);

    // The temporary frames are gone.
    for (int k = 0; k < 14; ++k)
        EXPECT_FALSE(QFile::exists(window->getUserFolder() + QString::asprintf("/%04d.jpg", k)));
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0].toLocalFile(), movie);
}

TEST_F(WebAnimation, MovieFramePlacementAndNames)
{
    const struct {
        int w, h;
        const char *answer, *file;
        int blackX, pictureX;
    } cases[] = {
        {2000, 3000, "tall.MOV", "tall.MOV", 190, 210},
        {1000, 800, "wide", "wide.mov", 20, 40},
    };
    for (const auto &c : cases) {
        makeSeries(c.w, c.h);
        answers << at(QLatin1String(c.answer));
        window->saveWebAnimationVideo(70, QString(), QString());
        const QString movie = at(QLatin1String(c.file));
        ASSERT_TRUE(QFile::exists(movie)) << c.file;
        const QImage f0 = movieFrame(movie, 0, at(QStringLiteral("f0.png")));
        ASSERT_EQ(f0.size(), QSize(800, 600));
        EXPECT_LT(qRed(f0.pixel(c.blackX, 300)), 8) << c.file;
        EXPECT_NEAR(qRed(f0.pixel(c.pictureX, 300)), 128, 6) << c.file;
        // The right side is checked as a mirror image of the left, so the picture must be centred,
        // not just shifted.
        EXPECT_NEAR(qRed(f0.pixel(800 - c.pictureX, 300)), 128, 6) << c.file;
        EXPECT_LT(qRed(f0.pixel(799 - c.blackX, 300)), 8) << c.file;
    }
    // An extension given in upper case must not get a second ".mov".
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("tall.MOV.mov"))));
}

#include "WebAnimationTest.moc"
