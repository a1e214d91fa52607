// The batch run on small source folders written here: the start logic, the process thread with its
// results, names and messages, cancel, closing during a run, and the resort-only copy run. The
// image writers are answered by the shell seam, which writes a marker file where the program's
// writer would.

#include "batch/HDRBatchExposureWidget.h"
#include "batch/HDRBatchThreads.h"
#include "batch/HDRBatchWindow.h"

#include "docks/HDROperatorDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/ui/HDRProgressWindow.h"
#include "gui/ComboBox.h"
#include "gui/HelperServices.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tests/document/Fixtures.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// Upper bound in milliseconds for each wait on previews or the end of a run: two minutes.
constexpr int kWait = 120000;

// What a writer was asked to write, and the marker file written in its place.
struct SWrite {
    QString path;
    int width = 0, height = 0, quality = 0;
    bool hdr = false, crop = false;
    // -1 for writes through writeImageFile; for 32-bit writes the FreeImage image type of the
    // bitmap.
    int bitmapType = -1;
};

// Shell seam that records every image write in place of encoding it; writes arrive from the batch
// process thread, so the list is guarded by the mutex.
class RunShell : public IShellServices {
public:
    std::mutex mutex;
    std::vector<SWrite> writes;

    void writeImageFile(const SImageFormatSettings &, const QString &path, const uint16_t *pixels, int quality,
                        bool useHDRData, const float *, int width, int height, const SCropData *cropData) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        writes.push_back({path, width, height, quality, useHDRData, cropData != nullptr, -1});
        // A marker file appears only when pixel data is passed, so a write without pixels is
        // recorded but leaves no file.
        if (pixels)
            Fixture::WriteFile(path, QByteArray("result"));
    }
    void writeHdrBitmapFile(const QString &path, FIBITMAP *bitmap) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Size and type come from the bitmap itself; quality 0 and hdr true mark the entry as a
        // 32-bit write.
        SWrite w{path, int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)), 0, true, false,
                 int(FreeImage_GetImageType(bitmap))};
        writes.push_back(w);
        // As the program's writer: a 32-bit TIFF is written with the ending ".tif".
        const QString target = path.endsWith(QLatin1String(".tif32")) ? path.chopped(2) : path;
        Fixture::WriteFile(target, QByteArray("result32"));
    }
    // Returns a copy made under the lock, so the caller may read it while the process thread still
    // appends.
    std::vector<SWrite> taken()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return writes;
    }
};

// The progress lines of the run, collected as the progress thread receives them.
std::mutex g_messageMutex;
// Guarded by g_messageMutex, since the collecting slot runs on the thread that sends the message.
QStringList g_messages;
// The window's own create hook when a test wants a real progress window; null means no window is
// built.
HDRProgressWindow *(*g_realCreate)(HDRProgressThread *, const QString &) = nullptr;

// Replacement create hook: it connects sendMessage with a direct connection, so lines are
// collected on the sending thread before any queued delivery, then it defers to the real factory
// when one is set, otherwise returns null.
HDRProgressWindow *collectingCreate(HDRProgressThread *thread, const QString &title)
{
    QObject::connect(
        thread, &HDRProgressThread::sendMessage, thread,
        [](SMessage message, f32) {
            // Only messages with a negative fraction are kept; these are the text lines the tests
            // compare.
            if (message.fFraction < 0.0f) {
                const std::lock_guard<std::mutex> lock(g_messageMutex);
                g_messages << message.strText;
            }
        },
        Qt::DirectConnection);
    return g_realCreate ? g_realCreate(thread, title) : nullptr;
}

QStringList messages()
{
    const std::lock_guard<std::mutex> lock(g_messageMutex);
    return g_messages;
}

// Builds the batch window with every dock it needs inside a temporary home folder that is made the
// working folder, with one worker and a 1920 x 1080 screen.
class BatchRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        MP_UI_SetBatchMode(0);
        MP_UI_SetProgressWindowOption(1);
        ASSERT_TRUE(home.isValid() && source.isValid() && target.isValid());
        previousFolder = QDir::currentPath();
        QDir(home.path()).mkpath(QStringLiteral("settings"));
        // The program reads "settings" relative to the working folder, so the preset file written
        // below must lie under home.
        QDir::setCurrent(home.path());
        QDir().mkpath(Helper::PerUserFolder());
        // Pictures are at least 120 x 120, the smallest the program loads.
    // One preset without settings: the post-processing leaves the merge as it is.
        ASSERT_TRUE(Fixture::WriteFile(home.path() + QStringLiteral("/settings/tavrelpp_v3_0.ini"),
                                       QByteArray("[General]\nCategory=Natur\nDisplayName=P0\nTimeStamp=1000\n")));
        {
            // Messages from an earlier test must not leak into this one.
            const std::lock_guard<std::mutex> lock(g_messageMutex);
            g_messages.clear();
        }
        // By default only the collecting channel is set up and no progress window is created.
        useProgressWindow(false);

        shell = std::make_unique<RunShell>();
        shell->resize(1200, 1000);
        // Output printed while the widgets are built is captured and discarded.
        testing::internal::CaptureStdout();
        info = std::make_unique<HDRInfoDockWidget>(shell.get());
        // The global info dock pointer is set here and cleared in TearDown before that dock is
        // destroyed.
        g_pInfoDockWidget = info.get();
        options = std::make_unique<HDROptionsWindow>(shell.get());
        postProcessing = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("#"), shell.get());
        operators = std::make_unique<HDROperatorDockWidget>(QStringLiteral("#"), nullptr);
        presets = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("#"), shell.get());
        raw = std::make_unique<HDRRAWDevelopmentWindow>(shell.get());
        window = std::make_unique<HDRBatchWindow>(shell.get(), operators.get(), presets.get());
        window->show();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        // Hooks and the modal handler are removed first; then the widgets are destroyed, the batch
        // window first since it was built on the docks.
        HDRBatchProcessThread::SetRowStartHookForTesting(nullptr);
        GUI::SetModalHandler(nullptr);
        testing::internal::CaptureStdout();
        window.reset();
        testing::internal::GetCapturedStdout();
        raw.reset();
        presets.reset();
        operators.reset();
        postProcessing.reset();
        options.reset();
        // Cleared before the dock is freed so the global never points at a destroyed object.
        g_pInfoDockWidget = nullptr;
        info.reset();
        shell.reset();
        // Global state a test may change is reset, so the next test starts from the defaults.
        HDRProgressThread::setWindowHooks(SProgressWindowHooks());
        g_realCreate = nullptr;
        g_iBatchMatchMode = 0;
        g_iBatchPresetIndex = 0;
        MP_UI_SetBatchMode(0);
        MP_UI_SetAnimCount(0.0f);
        COptions::instance()->m_bPreviewMode = true;
        QDir::setCurrent(previousFolder);
    }

    // With a real progress window (its stop button) or with the collecting channel alone.
    static void useProgressWindow(bool real)
    {
        // A real window takes the window's own hooks; otherwise empty hooks, which create no
        // window.
        SProgressWindowHooks hooks = real ? HDRProgressWindow::hooks() : SProgressWindowHooks();
        g_realCreate = real ? hooks.create : nullptr;
        // In both cases creation goes through collectingCreate so messages are always collected.
        hooks.create = &collectingCreate;
        HDRProgressThread::setWindowHooks(hooks);
    }

    QString in(const QTemporaryDir &dir, const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    // Deterministic 16-bit RGB data: (i*97 + seed*4111) % 60000 + 2000 keeps every value within
    // 2000..61999, and the seed shifts the pattern so pictures differ.
    void tiff16(const QString &path, int width, int height, int seed)
    {
        std::vector<uint16_t> rgb(size_t(width) * size_t(height) * 3);
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = uint16_t((i * 97 + size_t(seed) * 4111) % 60000 + 2000);
        ASSERT_TRUE(Fixture::WriteTiffRGB(path, width, height, 16, rgb, Fixture::SExifData()));
    }
    void jpeg(const QString &path, int width, int height, int seed)
    {
        std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
        // Same idea for 8-bit JPEG data: values within 20..219.
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = uint8_t((i * 31 + size_t(seed) * 53) % 200 + 20);
        ASSERT_TRUE(Fixture::WriteJpegWithExif(path, width, height, rgb, Fixture::SExifData(), 95));
    }

    // Match mode by combo index, the source folder and the target; waits for the previews.
    bool scan(int modeIndex, const QString &folder, const QString &targetFolder)
    {
        // In these tests index 1 gives one row per file and index 2 rows of two files.
        window->m_pMatchModeComboBox->setCurrentIndex(modeIndex);
        window->m_pSourceLineEdit->setText(folder);
        window->m_pTargetLineEdit->setText(targetFolder);
        // Setting the source text starts a scan; the wait ends when loading has stopped and every
        // preview is done.
        return QTest::qWaitFor([&] { return !window->m_bLoading && window->m_bPreviewsDone; }, kWait);
    }
    QList<HDRBatchExposureWidget *> rows() const
    {
        QList<HDRBatchExposureWidget *> list;
        // m_aSeriesWidgets can hold null entries; only existing rows are returned.
        for (HDRBatchExposureWidget *row : window->m_aSeriesWidgets)
            if (row)
                list << row;
        return list;
    }
    // The format entry by its extension.
    void chooseFormat(const QString &extension)
    {
        // Each format entry stores its extension as item data; findData gives -1 when absent, and
        // the assertion stops the test.
        const int index = window->m_pFormatComboBox->findData(extension);
        ASSERT_GE(index, 0);
        window->m_pFormatComboBox->setCurrentIndex(index);
    }
    bool waitForEnd()
    {
        // A run counts as ended only when the window no longer runs and has let go of its progress
        // thread.
        return QTest::qWaitFor([&] { return !window->isRunning() && !window->m_pProgressThread; }, kWait);
    }
    static QStringList filesIn(const QString &folder)
    {
        // Sorted by name so comparisons with expected lists do not depend on the file system's
        // listing order.
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    // home becomes the working folder, source holds the inputs, target receives the results.
    QTemporaryDir home, source, target;
    QString previousFolder;
    std::unique_ptr<RunShell> shell;
    std::unique_ptr<HDRInfoDockWidget> info;
    std::unique_ptr<HDROptionsWindow> options;
    std::unique_ptr<HDRPostProcessingDockWidget> postProcessing;
    std::unique_ptr<HDROperatorDockWidget> operators;
    std::unique_ptr<HDRPresetsDockWidget> presets;
    std::unique_ptr<HDRRAWDevelopmentWindow> raw;
    std::unique_ptr<HDRBatchWindow> window;
};

// ---- Remaining time ----

TEST(BatchRunText, RemainingTimeMessage)
{
    const struct {
        int done, ticked;
        qint64 totalMs;
        const char *expected;
    } cases[] = {
        {3, 10, 30000, "3/10 abgeschlossen - geschätze Restzeit: 1 Minute 10 Sekunden"},
        {2, 10, 25000, "2/10 abgeschlossen - geschätze Restzeit: 1 Minute 40 Sekunden"},
        {1, 3, 60000, "1/3 abgeschlossen - geschätze Restzeit: 2 Minuten "},
        {2, 4, 121000, "2/4 abgeschlossen - geschätze Restzeit: 2 Minuten 1 Sekunde"},
        {9, 10, 4500, "9/10 abgeschlossen"},
        {10, 10, 99000, "10/10 abgeschlossen"},
        // Large totals stay exact: no 32-bit overflow on the way.
        {1, 1000, 3600000, "1/1000 abgeschlossen - geschätze Restzeit: 59940 Minuten "},
    };
    // Every case fits remaining = totalMs / done * (ticked - done): 30000/3*7 = 70000 ms gives 1
    // Minute 10 Sekunden; 121000/2*2 gives singular 1 Sekunde; zero seconds leaves a trailing
    // space; 4500/9*1 = 500 ms shows no estimate; the last gives 3600*999 s = 59940 minutes, past
    // 2^31 ms.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(HDRBatchProcessThread::progressText(c.done, c.ticked, c.totalMs), QString::fromUtf8(c.expected));
    }
}

// ---- Resort-only names ----

TEST(BatchRunText, ResortNamesFillTheMaskAsPlainText)
{
    const struct {
        const char *mask;
        int series, file;
        const char *expected;
    } cases[] = {
        {"Name_###_##", 1, 2, "Name_001_02"},
        {"Img##", 3, 1, "Img03_01"},
        {"#", 1, 1, "1_01"},
        {"", 1, 1, "_001_01"},
        {"#_#_#", 4, 5, "4_5_0"},
        // Runs after the sixth get 0 like the third to the sixth.
        {"#-#-#-#-#-#-#-#", 7, 8, "7-8-0-0-0-0-0-0"},
        // A wider number is not cut.
        {"##", 123, 4, "123_04"},
        // Never a format string: "%" and the rest outside the allowed set become "_".
        {"%s%n%d", 1, 1, "_s_n_d_001_01"},
        {"a/b*c.", 2, 3, "a_b_c__002_03"},
    };
    // The first run of # takes the series number, the second the file number, each zero-padded to
    // the run length; missing runs are appended as "_" plus 3 and 2 digits, e.g. "Img##" with 3, 1
    // gives "Img03_01"; runs after the second become 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(HDRBatchWindow::resortFileName(QString::fromUtf8(c.mask), c.series, c.file),
                  QString::fromUtf8(c.expected));
    }
}

TEST(BatchRunText, SubFolderNamesStayOneLevelInsideTheTarget)
{
    const struct {
        const char *title, *expected;
    } cases[] = {
        {"IMG_1_2", "IMG_1_2"}, {"..", "__"}, {".", "_"}, {"../up", ".._up"}, {"a\\b", "a_b"}, {"x..y", "x..y"},
    };
    // Separators become "_", and a name made only of dots becomes underscores, so ".." gives "__"
    // while "x..y" stays.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(HDRBatchWindow::safeFolderName(QString::fromUtf8(c.title)), QString::fromUtf8(c.expected));
    }
}

// ---- Post-processing mode ----

TEST_F(BatchRunTest, PostProcessingRunCountsAroundExistingNamesAndEndsAtTheDefaults)
{
    for (const char *name : {"Name.tif", "Other.tif", "Skipped.tif"})
        tiff16(in(source, QLatin1String(name)), 160, 120, int(std::strlen(name)));
    // Name.tif and Name_0.tif already exist in the target, so Name's result must take the first
    // free name, Name_1.tif, and leave both untouched.
    ASSERT_TRUE(Fixture::WriteFile(in(target, QStringLiteral("Name.tif")), QByteArray("old")));
    ASSERT_TRUE(Fixture::WriteFile(in(target, QStringLiteral("Name_0.tif")), QByteArray("old0")));
    ASSERT_TRUE(scan(1, source.path(), target.path()));
    chooseFormat(QStringLiteral(".tif"));
    ASSERT_EQ(rows().size(), 3);
    int disabled = 0;
    for (HDRBatchExposureWidget *row : rows()) {
        // The Skipped row is unticked before the run; the other two count each switch to unticked.
        if (row->title() == QStringLiteral("Skipped"))
            row->setChecked(false);
        else
            QObject::connect(row, &QGroupBox::toggled, row, [&disabled](bool on) { disabled += on ? 0 : 1; });
    }
    // Set to 7 only to show the value does not survive the run: afterwards the count reads 2.
    MP_UI_SetAnimCount(7.0f);

    window->startClicked();
    ASSERT_TRUE(window->isRunning());
    ASSERT_TRUE(waitForEnd());

    const std::vector<SWrite> writes = shell->taken();
    QStringList written;
    for (const SWrite &w : writes) {
        written << QFileInfo(w.path).fileName();
        // Full size, quality 100 (the options' JPEG quality), no 32-bit data, no crop.
        EXPECT_EQ(QSize(w.width, w.height), QSize(160, 120));
        // 100 is the options' JPEG quality, handed on even for TIFF output.
        EXPECT_EQ(w.quality, 100);
        EXPECT_FALSE(w.hdr);
        EXPECT_FALSE(w.crop);
    }
    written.sort();
    EXPECT_EQ(written, (QStringList{QStringLiteral("Name_1.tif"), QStringLiteral("Other.tif")}));
    EXPECT_EQ(Fixture::ReadFile(in(target, QStringLiteral("Name.tif"))), QByteArray("old"));
    EXPECT_EQ(Fixture::ReadFile(in(target, QStringLiteral("Name_0.tif"))), QByteArray("old0"));
    EXPECT_EQ(MP_UI_GetAnimCount(), 2.0f);
    // Each of the two processed rows is unticked once; the skipped row was already off and does
    // not count.
    EXPECT_EQ(disabled, 2);

    // One start line, then per row the preparation, post-processing and save lines, ending with
    // the 2/2 count.
    const QStringList lines = messages();
    EXPECT_EQ(lines.count(QStringLiteral("Progress Stapelverarbeitung starten")), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("Speichere Name_1.tif")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Bildvorbereitung: Other")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Post Processing: Other")));
    EXPECT_TRUE(lines.contains(QStringLiteral("2/2 abgeschlossen")));

    // Back at the defaults, every input usable again.
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(window->m_pSourceLineEdit->text().isEmpty());
    EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("Starten"));
    EXPECT_TRUE(window->m_pStartButton->isEnabled());
    EXPECT_TRUE(window->m_pSourceLineEdit->isEnabled());
    EXPECT_TRUE(window->m_pFormatComboBox->isEnabled());
    EXPECT_TRUE(window->isVisible());
}

// A ticked row without files (hidden by disabling, ticked again) reports and the run goes on.
TEST_F(BatchRunTest, ARowThatCannotBeLoadedIsReportedAndTheRunGoesOn)
{
    // The same check runs in fusion and post-processing mode.
    for (const bool fusion : {false, true}) {
        SCOPED_TRACE(fusion ? "fusion" : "post-processing");
        {
            const std::lock_guard<std::mutex> lock(g_messageMutex);
            g_messages.clear();
        }
        QTemporaryDir out;
        window->setFusionMode(fusion);
        window->fillSaveFormats();
        tiff16(in(source, QStringLiteral("A.tif")), 128, 120, 1);
        tiff16(in(source, QStringLiteral("B.tif")), 128, 120, 2);
        ASSERT_TRUE(scan(1, source.path(), out.path()));
        chooseFormat(fusion ? QStringLiteral(".exr") : QStringLiteral(".tif"));
        ASSERT_EQ(rows().size(), 2);
        const qsizetype empty = 0;
        // Disabling row 0 leaves it without files; ticking it again makes the run meet a row it
        // cannot load.
        window->disableBatchExposure(quint32(empty));
        window->m_aSeriesWidgets[empty]->setChecked(true);

        window->startClicked();
        ASSERT_TRUE(waitForEnd());
        // Only the intact row writes a file.
        EXPECT_EQ(filesIn(out.path()).size(), 1);
        const QStringList lines = messages();
        EXPECT_TRUE(lines.contains(QStringLiteral("Belichtungsreihe konnte nicht geladen werden.")));
        // The memory message appears in fusion mode only.
        EXPECT_EQ(lines.contains(QStringLiteral("Zu wenig Arbeitsspeicher")), fusion);
        EXPECT_TRUE(lines.contains(QStringLiteral("2/2 abgeschlossen")));
    }
}

// ---- 32-bit fusion mode ----

TEST_F(BatchRunTest, FusionRunWritesOneFloatPicturePerRow)
{
    // Fusion mode is set before fillSaveFormats, so the combo offers the 32-bit formats such as
    // ".exr".
    window->setFusionMode(true);
    window->fillSaveFormats();
    tiff16(in(source, QStringLiteral("A.tif")), 144, 120, 1);
    tiff16(in(source, QStringLiteral("B.tif")), 144, 120, 2);
    ASSERT_TRUE(scan(1, source.path(), target.path()));
    chooseFormat(QStringLiteral(".exr"));
    window->startClicked();
    ASSERT_TRUE(waitForEnd());
    const std::vector<SWrite> writes = shell->taken();
    ASSERT_EQ(writes.size(), 2u);
    for (const SWrite &w : writes) {
        // FIT_RGBF is FreeImage's 32-bit float RGB type.
        EXPECT_EQ(w.bitmapType, int(FIT_RGBF));
        EXPECT_EQ(QSize(w.width, w.height), QSize(144, 120));
    }
    EXPECT_EQ(filesIn(target.path()), (QStringList{QStringLiteral("A.exr"), QStringLiteral("B.exr")}));
    // An existing file that is no input of the run is overwritten.
    ASSERT_TRUE(Fixture::WriteFile(in(target, QStringLiteral("A.exr")), QByteArray("old")));
    // The finished run cleared the rows, so the folder is scanned again before the second start.
    ASSERT_TRUE(scan(1, source.path(), target.path()));
    window->startClicked();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(Fixture::ReadFile(in(target, QStringLiteral("A.exr"))), QByteArray("result32"));
    EXPECT_EQ(filesIn(target.path()).size(), 2);
}

// Target = source, two rows of one title, ".tif32" written as ".tif": neither source is hit and
// the second result does not replace the first.
TEST_F(BatchRunTest, FusionNeverWritesOntoAnInputOrAnEarlierResult)
{
    window->setFusionMode(true);
    window->fillSaveFormats();
    tiff16(in(source, QStringLiteral("IMG_1.tif")), 128, 120, 1);
    QImage png(128, 120, QImage::Format_RGB32);
    png.fill(qRgb(120, 90, 60));
    ASSERT_TRUE(png.save(in(source, QStringLiteral("IMG_1.png"))));
    const QByteArray tif = Fixture::ReadFile(in(source, QStringLiteral("IMG_1.tif")));
    const QByteArray pngBytes = Fixture::ReadFile(in(source, QStringLiteral("IMG_1.png")));
    // Target equals source, so results land beside the inputs.
    ASSERT_TRUE(scan(1, source.path(), source.path()));
    chooseFormat(QStringLiteral(".tif32"));
    // The TIFF and PNG form two rows with the same title IMG_1.
    ASSERT_EQ(rows().size(), 2);
    for (HDRBatchExposureWidget *row : rows())
        ASSERT_EQ(row->title(), QStringLiteral("IMG_1"));

    window->startClicked();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(Fixture::ReadFile(in(source, QStringLiteral("IMG_1.tif"))), tif);
    EXPECT_EQ(Fixture::ReadFile(in(source, QStringLiteral("IMG_1.png"))), pngBytes);
    // IMG_1.tif is taken by an input, so the two results become IMG_1_0.tif and IMG_1_1.tif and
    // both inputs keep their bytes.
    EXPECT_EQ(filesIn(source.path()), (QStringList{QStringLiteral("IMG_1.png"), QStringLiteral("IMG_1.tif"),
                                                   QStringLiteral("IMG_1_0.tif"), QStringLiteral("IMG_1_1.tif")}));
}

// ---- Start, cancel, close ----

TEST_F(BatchRunTest, StartWhileLoadingWaitsForThePreviewsAndRunsOnce)
{
    for (int i = 0; i < 4; ++i)
        tiff16(in(source, QStringLiteral("S%1.tif").arg(i)), 128, 120, i);
    // Every folder dialog is closed without a choice.
    QStringList dialogs;
    // Every dialog is recorded by title and rejected, as if the user chose nothing.
    GUI::SetModalHandler([&](QDialog &dialog) {
        dialogs << dialog.windowTitle();
        dialog.reject();
    });
    window->m_pMatchModeComboBox->setCurrentIndex(1);
    // A relative target is accepted by the scan but rejected at start.
    ASSERT_TRUE(scan(1, source.path(), QStringLiteral("relative/folder")));
    // A relative target asks for one; still none: nothing starts.
    window->startClicked();
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("Zielpfad auswählen")});
    EXPECT_FALSE(window->isRunning());
    EXPECT_FALSE(window->m_bStartRequested);
    // Clearing the source removes the rows, so the next start has none shown.
    window->m_pSourceLineEdit->clear();

    dialogs.clear();
    window->m_pTargetLineEdit->setText(target.path());
    window->m_pSourceLineEdit->setText(source.path());
    // Setting the source starts a new scan; the assertion makes sure the start below falls within
    // the loading phase.
    ASSERT_TRUE(window->m_bLoading);
    // No row shown yet: the source dialog is offered; the folder stays as set.
    window->startClicked();
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("Quellpfad auswählen")});
    EXPECT_FALSE(window->isRunning());
    // The start is remembered: the button shows the waiting text and is disabled until the
    // previews finish.
    EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("starte..."));
    EXPECT_FALSE(window->m_pStartButton->isEnabled());
    // A second click while waiting changes nothing.
    window->startClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isRunning(); }, kWait));
    ASSERT_TRUE(waitForEnd());
    // All four rows are written once and exactly one start line is sent, so the extra click added
    // no run.
    EXPECT_EQ(shell->taken().size(), 4u);
    EXPECT_EQ(messages().count(QStringLiteral("Progress Stapelverarbeitung starten")), 1);
    EXPECT_FALSE(window->m_bStartRequested);
}

// The stop button pressed as the fifth of ten rows starts: that row is finished, the rest stay.
TEST_F(BatchRunTest, CancelFinishesTheCurrentRowAndLeavesTheRest)
{
    // A real progress window is needed for its stop button.
    useProgressWindow(true);
    for (int i = 0; i < 10; ++i)
        tiff16(in(source, QStringLiteral("R%1.tif").arg(i)), 120, 120, i);
    ASSERT_TRUE(scan(1, source.path(), target.path()));
    chooseFormat(QStringLiteral(".tif"));
    ASSERT_EQ(rows().size(), 10);
    // The fifth row waits at its start until the stop button has been pressed.
    std::atomic<bool> fifthStarted{false};
    QSemaphore pressed;
    // The hook runs on the process thread at each row start; ordinal 5 blocks on the semaphore
    // until the main thread has pressed stop.
    HDRBatchProcessThread::SetRowStartHookForTesting([&](quint32, int ordinal) {
        if (ordinal != 5)
            return;
        fifthStarted = true;
        pressed.acquire();
    });
    window->startClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fifthStarted.load(); }, kWait));
    HDRProgressWindow *progress = HDRProgressThread::active() ? HDRProgressThread::active()->window() : nullptr;
    // The button is looked up by object name in the active progress window.
    auto *stop = progress ? progress->findChild<QPushButton *>(QStringLiteral("stopButton")) : nullptr;
    EXPECT_TRUE(stop && stop->isEnabled());
    if (stop) {
        stop->click();
        // A second click must not send a second cancel message.
        stop->click();
    }
    // Releasing lets the fifth row go on and finish.
    pressed.release();
    ASSERT_NE(window->m_pProcessThread, nullptr);
    // Waiting on the thread itself inspects the state after processing but before the window
    // handles the end of the run.
    window->m_pProcessThread->wait();
    // Before the end arrives: the unprocessed rows keep their file lists, no row keeps a series.
    EXPECT_EQ(filesIn(target.path()).size(), 5);
    for (qsizetype d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        HDRBatchExposureWidget *row = window->m_aSeriesWidgets[d];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_pSeries, nullptr);
        // Rows at indices 0 to 4 still hold their one file and stay shown.
        if (d < 5) {
            EXPECT_EQ(row->fileList().size(), 1);
            EXPECT_TRUE(row->isShownRow());
        }
    }
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(messages().count(QStringLiteral("Wird abgebrochen")), 1);
    EXPECT_EQ(filesIn(target.path()).size(), 5);
}

// Closing during a run asks for the cancel and closes at the end; a start during a run does
// nothing; every input except the cancel button is off while it runs.
TEST_F(BatchRunTest, ClosingDuringARunCancelsAndClosesAtTheEnd)
{
    for (int i = 0; i < 4; ++i)
        tiff16(in(source, QStringLiteral("C%1.tif").arg(i)), 120, 120, i);
    ASSERT_TRUE(scan(1, source.path(), target.path()));
    chooseFormat(QStringLiteral(".tif"));
    HDRBatchWindow *batch = window.get();
    QStringList seen;
    // The hook fires on the process thread at the first row; BlockingQueuedConnection runs the
    // lambda on the GUI thread and holds the process thread until it returns, so the window is
    // inspected mid-run.
    HDRBatchProcessThread::SetRowStartHookForTesting([batch, &seen](quint32, int ordinal) {
        if (ordinal != 1)
            return;
        QMetaObject::invokeMethod(
            batch,
            [batch, &seen] {
                // The booleans print as 0 or 1: start off, cancel on, source and list off.
                seen << QStringLiteral("start %1 cancel %2 source %3 list %4")
                            .arg(batch->m_pStartButton->isEnabled())
                            .arg(batch->m_pCancelButton->isEnabled())
                            .arg(batch->m_pSourceLineEdit->isEnabled())
                            .arg(batch->m_pAllActiveButton->isEnabled());
                HDRBatchProcessThread *thread = batch->m_pProcessThread;
                // A start while running must keep the same process thread.
                batch->startClicked();
                seen << QStringLiteral("same thread %1").arg(batch->m_pProcessThread == thread);
                // Closing requests the cancel, but the window stays visible until the run ends.
                batch->close();
                seen << QStringLiteral("visible %1").arg(batch->isVisible());
            },
            Qt::BlockingQueuedConnection);
    });
    window->startClicked();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("start 0 cancel 1 source 0 list 0"), QStringLiteral("same thread 1"),
                                 QStringLiteral("visible 1")}));
    EXPECT_FALSE(window->isVisible());
    // Only the first row, already begun at close, is written.
    EXPECT_EQ(filesIn(target.path()).size(), 1);
    EXPECT_EQ(messages().count(QStringLiteral("Progress Stapelverarbeitung starten")), 1);
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
}

// ---- Resort-only run ----

TEST_F(BatchRunTest, ResortOnlyCopiesActiveRowsUnderNumberedNames)
{
    // Three rows of two: {c2, c1} at index 0 (bottom), {b2, b1}, {a2, a1} at the top.
    for (const char *name : {"a1", "a2", "b1", "b2", "c1", "c2"})
        jpeg(in(source, QLatin1String(name) + QStringLiteral(".jpg")), 128, 120, int(name[0]) + int(name[1]));
    // Flat names, one subfolder per row, and a mask with format characters.
    const struct {
        const char *what;
        bool subfolder;
        const char *mask;
    } cases[] = {
        {"flat", false, "Name_###_##"},
        {"sub-folders", true, "Name_###_##"},
        {"format text", false, "%s%n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir out;
        ASSERT_TRUE(scan(2, source.path(), out.path()));
        ASSERT_EQ(window->m_aSeriesWidgets.size(), 3);
        // The middle row is unticked; its series number 2 is skipped in the names.
        window->m_aSeriesWidgets[1]->setChecked(false);
        // Index 2 is the top row and index 0 the bottom row, numbered 001 and 003.
        const QString topTitle = window->m_aSeriesWidgets[2]->title();
        const QString bottomTitle = window->m_aSeriesWidgets[0]->title();
        window->m_pResortOnlyCheckBox->setChecked(true);
        window->m_pSubfolderPerSequenceCheckBox->setChecked(c.subfolder);
        window->m_pResortMaskLineEdit->setText(QString::fromUtf8(c.mask));

        // A resort-only run completes inside startClicked: no progress thread, and the window is
        // already back at its defaults on return.
        window->startClicked();
        EXPECT_FALSE(window->isRunning());
        EXPECT_EQ(window->m_pProgressThread, nullptr);
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_FALSE(window->m_pResortOnlyCheckBox->isChecked());

        QStringList copies;
        QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories);
        // Subdirectories are included so per-row subfolders are listed.
        while (it.hasNext())
            copies << QDir(out.path()).relativeFilePath(it.next());
        copies.sort();
        QStringList expected;
        // "%s%n" turns into "_s_n", and the missing # runs are appended as _NNN_NN.
        if (std::strcmp(c.mask, "%s%n") == 0) {
            expected = QStringList{"_s_n_001_01.jpg", "_s_n_001_02.jpg", "_s_n_003_01.jpg", "_s_n_003_02.jpg"};
        } else {
            const QString top = c.subfolder ? topTitle + QLatin1Char('/') : QString();
            const QString bottom = c.subfolder ? bottomTitle + QLatin1Char('/') : QString();
            expected = QStringList{top + "Name_001_01.jpg", top + "Name_001_02.jpg", bottom + "Name_003_01.jpg",
                                   bottom + "Name_003_02.jpg"};
            expected.sort();
        }
        EXPECT_EQ(copies, expected);
        // The top row holds the a-files.
        const QString first = out.path() + QLatin1Char('/') + expected.first();
        const QByteArray bytes = Fixture::ReadFile(first);
        EXPECT_TRUE(bytes == Fixture::ReadFile(in(source, QStringLiteral("a1.jpg"))) ||
                    bytes == Fixture::ReadFile(in(source, QStringLiteral("a2.jpg"))));
        // Copying keeps all six sources in place.
        EXPECT_EQ(filesIn(source.path()).size(), 6);
    }
}

TEST_F(BatchRunTest, ResortOnlyDeletesOriginalsOnlyAfterACopyToAnotherPath)
{
    const struct {
        const char *source;
        QStringList expected;
    } cases[] = {
        // The mask names the file as it is: copying it onto itself fails and keeps it.
        {"Name_001_01.jpg", {QStringLiteral("Name_001_01.jpg")}},
        {"Photo.jpg", {QStringLiteral("Name_001_01.jpg")}},
        // Without a dot the whole name is the ending.
        {"NODOT", {QStringLiteral("Name_001_01NODOT")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        QTemporaryDir folder;
        const QString path = in(folder, QLatin1String(c.source));
        jpeg(path, 128, 120, 1);
        window->m_pMatchModeComboBox->setCurrentIndex(1);
        window->m_pTargetLineEdit->setText(folder.path());
        window->m_pSourceLineEdit->setText(folder.path());
        // The scan lists image endings only, so a file without a dot gets its row added by hand
        // and previewed.
        if (QFileInfo(path).suffix().isEmpty()) {
            // The scan lists image endings only: the row is made by hand, then previewed.
            auto *exposure = new CExposureBatch();
            FIBITMAP *bitmap = FreeImage_Load(FIF_JPEG, path.toLocal8Bit().constData());
            ASSERT_NE(bitmap, nullptr);
            // Load and Prepare must both succeed before the bitmap is freed and the row is handed
            // to the window.
            ASSERT_TRUE(exposure->Load(path, bitmap) && exposure->Prepare(bitmap, -1.0f));
            FreeImage_Unload(bitmap);
            window->addSeriesWidget(exposure);
            window->startPreviews(-1, -1, true);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->m_bLoading && window->m_bPreviewsDone; }, kWait));
        ASSERT_EQ(rows().size(), 1);
        window->m_pResortOnlyCheckBox->setChecked(true);
        window->m_pSubfolderPerSequenceCheckBox->setChecked(false);
        window->m_pDeleteOriginalsCheckBox->setChecked(true);
        window->m_pResortMaskLineEdit->setText(QStringLiteral("Name_###_##"));
        window->startClicked();
        // The original is deleted only when the copy went to a different path; with an unchanged
        // name the copy fails and the file stays.
        EXPECT_EQ(filesIn(folder.path()), c.expected);
    }
}

} // namespace
