// The batch window filled from a source folder written here: the scan and its order, grouping by
// group size and by the automatic rule, the series rows and their menu, hover and opening as
// project, and the previews pass.

#include "batch/HDRBatchExposureWidget.h"
#include "batch/HDRBatchThreads.h"
#include "batch/HDRBatchWindow.h"

#include "docks/HDROperatorDockWidget.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HelperServices.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/OutOfProcessDecode.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tests/document/Fixtures.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kWait = 120000;

// A picture of blocks, light or dark by the scene's own pattern, at an exposure factor: brackets of
// one scene share their threshold bitmaps, other scenes do not.
std::vector<uint8_t> scenePixels(int width, int height, int scene, float exposure)
{
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t h = uint32_t(x / 16) * 73856093u ^ uint32_t(y / 16) * 19349663u ^ uint32_t(scene + 1) * 83492791u;
            const float base = (h >> 7) % 2 ? 170.0f : 60.0f;
            const auto v = uint8_t(std::min(255.0f, base * exposure));
            for (int c = 0; c < 3; ++c)
                rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)] = v;
        }
    }
    return rgb;
}

std::vector<uint8_t> flatPixels(int width, int height, uint8_t value)
{
    return std::vector<uint8_t>(size_t(width) * size_t(height) * 3, value);
}

class BatchScanTest : public testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        MP_UI_SetBatchMode(0);
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(source.isValid());
        previousFolder = QDir::currentPath();
        QDir(home.path()).mkpath(QStringLiteral("settings"));
        QDir::setCurrent(home.path());
        QDir().mkpath(Helper::PerUserFolder());
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(Fixture::WriteFile(
                home.path() + QStringLiteral("/settings/tavrelpp_v3_%1.ini").arg(i),
                QStringLiteral("[General]\nCategory=Natur\nDisplayName=P%1\nTimeStamp=1000\n").arg(i).toUtf8()));

        shell = std::make_unique<IShellServices>();
        shell->resize(1200, 1000);
        testing::internal::CaptureStdout();
        info = std::make_unique<HDRInfoDockWidget>(shell.get());
        g_pInfoDockWidget = info.get();
        options = std::make_unique<HDROptionsWindow>(shell.get());
        postProcessing = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("#"), shell.get());
        operators = std::make_unique<HDROperatorDockWidget>(QStringLiteral("#"), nullptr);
        presets = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("#"), shell.get());
        raw = std::make_unique<HDRRAWDevelopmentWindow>(shell.get());
        window = std::make_unique<HDRBatchWindow>(shell.get(), operators.get(), presets.get());
        // Shown as a modal run shows it: the batch state, preview mode and the preset list.
        window->show();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        testing::internal::CaptureStdout();
        window.reset();
        testing::internal::GetCapturedStdout();
        raw.reset();
        presets.reset();
        operators.reset();
        postProcessing.reset();
        options.reset();
        g_pInfoDockWidget = nullptr;
        info.reset();
        shell.reset();
        g_iBatchMatchMode = 0;
        g_iBatchPresetIndex = 0;
        g_bBatchMenuOpen = false;
        MP_UI_SetBatchMode(0);
        COptions::instance()->m_bPreviewMode = true;
        QDir::setCurrent(previousFolder);
    }

    QString at(const QString &name) const { return source.path() + QLatin1Char('/') + name; }
    void jpeg(const QString &name, int width, int height, const std::vector<uint8_t> &rgb, const QByteArray &date)
    {
        Fixture::SExifData exif;
        exif.dateTime = date;
        ASSERT_TRUE(Fixture::WriteJpegWithExif(at(name), width, height, rgb, exif, 98));
    }
    void tiff16(const QString &name, int width, int height)
    {
        std::vector<uint16_t> rgb(size_t(width) * size_t(height) * 3);
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = uint16_t((i * 97) % 65536);
        ASSERT_TRUE(Fixture::WriteTiffRGB(at(name), width, height, 16, rgb, Fixture::SExifData()));
    }

    // Match mode by combo index, then the folder; waits until the previews pass has ended.
    bool scan(int modeIndex, const QString &folder = QString())
    {
        window->m_pMatchModeComboBox->setCurrentIndex(modeIndex);
        window->m_pSourceLineEdit->setText(folder.isEmpty() ? source.path() : folder);
        return QTest::qWaitFor([&] { return !window->m_bLoading && window->m_bPreviewsDone; }, kWait);
    }
    QList<HDRBatchExposureWidget *> rows() const
    {
        QList<HDRBatchExposureWidget *> list;
        for (HDRBatchExposureWidget *row : window->m_aSeriesWidgets)
            if (row)
                list << row;
        return list;
    }
    static QStringList namesOf(const HDRBatchExposureWidget *row)
    {
        QStringList names;
        for (int i = 0; row->m_pSeries && i < row->m_pSeries->GetExposureCount(); ++i)
            names << row->m_pSeries->GetExposure(i)->GetFileName();
        names.sort();
        return names;
    }
    // Each row as "width x height: count", sorted: independent of the order within a load batch.
    QStringList signatures() const
    {
        QStringList list;
        for (const HDRBatchExposureWidget *row : rows())
            list << QStringLiteral("%1x%2:%3")
                        .arg(row->m_pSeries->m_iWidth)
                        .arg(row->m_pSeries->m_iHeight)
                        .arg(row->imageCount());
        list.sort();
        return list;
    }
    HDRBatchExposureWidget *rowHolding(const QString &name) const
    {
        for (HDRBatchExposureWidget *row : rows())
            if (namesOf(row).contains(name))
                return row;
        return nullptr;
    }
    // The row's menu for a right click on thumbnail k (-1: beside the thumbnails).
    void menuAt(HDRBatchExposureWidget *row, QMenu &menu, int k)
    {
        const QPoint pos = k >= 0 ? row->m_aThumbnailLabels[k]->geometry().center() : QPoint(1, 1);
        row->fillContextMenu(menu, pos);
    }
    QString listTitle() const { return window->m_pSeriesGroupBox->title(); }

    QTemporaryDir home;
    QTemporaryDir source;
    QString previousFolder;
    std::unique_ptr<IShellServices> shell;
    std::unique_ptr<HDRInfoDockWidget> info;
    std::unique_ptr<HDROptionsWindow> options;
    std::unique_ptr<HDRPostProcessingDockWidget> postProcessing;
    std::unique_ptr<HDROperatorDockWidget> operators;
    std::unique_ptr<HDRPresetsDockWidget> presets;
    std::unique_ptr<HDRRAWDevelopmentWindow> raw;
    std::unique_ptr<HDRBatchWindow> window;
};

// ---- Scan ----

TEST_F(BatchScanTest, ListingKeepsImageFilesDescendingCaseInsensitiveAndNeverFolders)
{
    ASSERT_TRUE(QDir(source.path()).mkpath(QStringLiteral("sub")));
    for (const char *name : {"b.JPG", "A.jpg", "c.txt", "sub/d.tif", "sub/e.TXT"})
        ASSERT_TRUE(Fixture::WriteFile(at(QString::fromLatin1(name)), QByteArray("x")));
    // A folder with an image extension is no image.
    ASSERT_TRUE(QDir(source.path()).mkpath(QStringLiteral("sub/folder.jpg")));
    const struct {
        bool recursive;
        QStringList expected;
    } cases[] = {
        {false, {at("b.JPG"), at("A.jpg")}},
        {true, {at("sub/d.tif"), at("b.JPG"), at("A.jpg")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.recursive);
        EXPECT_EQ(HDRBatchWindow::filterImageFiles(HDRBatchWindow::listSourceFiles(source.path(), c.recursive)),
                  c.expected);
    }
    EXPECT_EQ(HDRBatchWindow::imageExtensions().size(), 50);

    // Through the window: unreadable files are dropped silently, and nothing is left to list.
    EXPECT_TRUE(scan(1));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."));
    EXPECT_EQ(window->m_pProgressBar->value(), 0);
    EXPECT_TRUE(window->m_pStartButton->isEnabled());
}

// ---- Grouping by group size ----

TEST_F(BatchScanTest, FixedGroupSizesFillRowsOfOneSizeAndDropNothing)
{
    const QString a = QStringLiteral("160x120"), b = QStringLiteral("200x150");
    const struct {
        const char *what;
        int modeIndex;
        QStringList files; // sizes in list order (descending names)
        QStringList expected;
    } cases[] = {
        {"Einzelbilder", 1, {a, a, a}, {a + ":1", a + ":1", a + ":1"}},
        {"3-Bilder", 3, {a, a, a, a, a, a}, {a + ":3", a + ":3"}},
        // Batches of three: the other size opens its own row; a later image of the first size joins
        // the most recent row of its size that has room, a full one is passed.
        {"3-Bilder mixed", 3, {a, b, a, a, a, b, a}, {a + ":2", a + ":3", b + ":2"}},
        // Five per series is more than a series holds: full rows are passed, nothing is dropped.
        {"5-Bilder", 5, {a, a, a, a, a, a, a, a}, {a + ":2", a + ":3", a + ":3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const int n = int(c.files.size());
        for (int i = 0; i < n; ++i) {
            const QString name = folder.path() + QStringLiteral("/p%1").arg(n - i);
            if (c.files[i] == a) {
                std::vector<uint16_t> rgb(160 * 120 * 3, uint16_t(20000 + 1000 * i));
                ASSERT_TRUE(Fixture::WriteTiffRGB(name + QStringLiteral(".tif"), 160, 120, 16, rgb, Fixture::SExifData()));
            } else {
                Fixture::SExifData exif;
                ASSERT_TRUE(Fixture::WriteJpegWithExif(name + QStringLiteral(".jpg"), 200, 150, flatPixels(200, 150, 120),
                                                       exif));
            }
        }
        window->m_pSourceLineEdit->clear();
        ASSERT_TRUE(scan(c.modeIndex, folder.path()));
        EXPECT_EQ(signatures(), c.expected);
        EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: %1").arg(c.expected.size()));
    }
}

// ---- Automatic grouping ----

TEST_F(BatchScanTest, AutomaticGroupingFindsTheBracketsAndDropsBlackAndWhiteFrames)
{
    // Three brackets of three exposures, an hour apart; a black and a white frame; a broken file.
    const char *const dates[] = {"2024:05:01 10:00:00", "2024:05:01 11:00:00", "2024:05:01 12:00:00"};
    const float exposures[] = {0.6f, 1.0f, 1.4f};
    for (int scene = 0; scene < 3; ++scene)
        for (int e = 0; e < 3; ++e)
            jpeg(QStringLiteral("s%1_%2.jpg").arg(scene).arg(e), 192, 128, scenePixels(192, 128, scene, exposures[e]),
                 dates[scene]);
    jpeg(QStringLiteral("black.jpg"), 192, 128, flatPixels(192, 128, 0), dates[0]);
    jpeg(QStringLiteral("white.jpg"), 192, 128, flatPixels(192, 128, 255), dates[0]);
    ASSERT_TRUE(Fixture::WriteFile(at(QStringLiteral("broken.jpg")), QByteArray("\xFF\xD8\xFF garbage", 12)));

    QList<int> progress;
    int placedAtEighty = -1;
    QObject watch;
    QObject::connect(window->m_pProgressBar, &QProgressBar::valueChanged, &watch, [&](int value) {
        progress << value;
        if (value == 80 && placedAtEighty < 0) {
            placedAtEighty = 0;
            for (const HDRBatchExposureWidget *row : rows())
                placedAtEighty += row->imageCount();
        }
    });
    ASSERT_TRUE(scan(0));

    ASSERT_EQ(rows().size(), 3);
    for (int scene = 0; scene < 3; ++scene) {
        HDRBatchExposureWidget *row = rowHolding(QStringLiteral("s%1_0.jpg").arg(scene));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(namesOf(row), (QStringList{QStringLiteral("s%1_0.jpg").arg(scene), QStringLiteral("s%1_1.jpg").arg(scene),
                                             QStringLiteral("s%1_2.jpg").arg(scene)}));
        EXPECT_EQ(row->title(), row->m_pSeries->GetSeriesFileName(30) + QStringLiteral("_jpg"));
        EXPECT_TRUE(row->m_bConnected);
    }
    EXPECT_EQ(placedAtEighty, 9);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 3"));
    EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Belichtungsreihen anpassen oder Berechnung starten"));
}

TEST_F(BatchScanTest, AutomaticGroupingOpensANewRowWhenTheBestRowIsFull)
{
    // Four exposures of one scene without capture times: the fourth matches the full row best.
    const float exposures[] = {0.6f, 0.8f, 1.0f, 1.2f};
    for (int e = 0; e < 4; ++e) {
        QImage picture(scenePixels(192, 128, 7, exposures[e]).data(), 192, 128, 192 * 3, QImage::Format_RGB888);
        ASSERT_TRUE(picture.save(at(QStringLiteral("f%1.jpg").arg(e)), "JPG", 98));
    }
    ASSERT_TRUE(scan(0));
    QList<int> counts;
    for (const HDRBatchExposureWidget *row : rows())
        counts << row->imageCount();
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (QList<int>{1, 3}));
}

TEST_F(BatchScanTest, ChangingTheMatchModeWhileLoadingWaitsAndRescans)
{
    for (int i = 0; i < 6; ++i)
        jpeg(QStringLiteral("m%1.jpg").arg(i), 192, 128, scenePixels(192, 128, i, 1.0f), "2024:05:01 10:00:00");
    window->m_pMatchModeComboBox->setCurrentIndex(0);
    window->m_pSourceLineEdit->setText(source.path());
    ASSERT_TRUE(window->m_bLoading);
    window->m_pMatchModeComboBox->setCurrentIndex(1);
    EXPECT_EQ(g_iBatchMatchMode, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->m_bLoading && window->m_bPreviewsDone; }, kWait));
    EXPECT_EQ(signatures(), QStringList(6, QStringLiteral("192x128:1")));
    EXPECT_EQ(window->m_vecLoadThreads.size(), 6);
    for (HDRBatchLoadThread *thread : window->m_vecLoadThreads) {
        EXPECT_TRUE(thread->m_bHandled);
        EXPECT_EQ(thread->m_pBitmap, nullptr);
    }
}

TEST_F(BatchScanTest, StoppingLoadsReleasesBitmapsOfFinishedThreadsNotYetPlaced)
{
    // Large enough for the decoder to hand its pixels over in a shared block, which is counted;
    // one colour keeps the file small.
    QImage picture(4000, 3000, QImage::Format_RGB888);
    picture.fill(QColor(90, 120, 150));
    ASSERT_TRUE(picture.save(at(QStringLiteral("one.jpg")), "JPG", 90));
    window->m_pMatchModeComboBox->setCurrentIndex(1);
    window->m_strSourcePath = source.path();
    // Loading is started but its signal never reaches the window: the thread ends holding its bitmap.
    window->scanSourceFolder();
    ASSERT_EQ(window->m_vecLoadThreads.size(), 1);
    HDRBatchLoadThread *thread = window->m_vecLoadThreads.first();
    thread->blockSignals(true);
    ASSERT_TRUE(thread->wait(kWait));
    ASSERT_NE(thread->m_pBitmap, nullptr);
    const int held = HeldDecoderBlocksForTesting();
    window->stopLoadThreads();
    EXPECT_TRUE(window->m_vecLoadThreads.isEmpty());
    EXPECT_LT(HeldDecoderBlocksForTesting(), held);
    EXPECT_FALSE(window->m_bLoading);
}

// ---- Rows ----

// Rows of a "2-Bilder Gruppierung" over five pictures of one size and one of another:
// {a6, a5}, {a4, a3}, {a2} and {0b1}.
class BatchRowsTest : public BatchScanTest {
protected:
    void SetUp() override
    {
        BatchScanTest::SetUp();
        for (int i = 2; i <= 6; ++i)
            jpeg(QStringLiteral("a%1.jpg").arg(i), 192, 128, scenePixels(192, 128, i, 1.0f), "2024:05:01 10:00:00");
        // Named to come last in the descending order: batches {a6, a5}, {a4, a3}, {a2, 0b1}.
        jpeg(QStringLiteral("0b1.jpg"), 200, 150, scenePixels(200, 150, 1, 1.0f), "2024:05:01 10:00:00");
        ASSERT_TRUE(scan(2));
        QApplication::processEvents();
        pair1 = rowHolding(QStringLiteral("a6.jpg"));
        pair2 = rowHolding(QStringLiteral("a4.jpg"));
        single = rowHolding(QStringLiteral("a2.jpg"));
        other = rowHolding(QStringLiteral("0b1.jpg"));
        ASSERT_TRUE(pair1 && pair2 && single && other);
        ASSERT_EQ(namesOf(pair1), (QStringList{QStringLiteral("a5.jpg"), QStringLiteral("a6.jpg")}));
        ASSERT_EQ(namesOf(pair2), (QStringList{QStringLiteral("a3.jpg"), QStringLiteral("a4.jpg")}));
    }
    HDRBatchExposureWidget *pair1 = nullptr, *pair2 = nullptr, *single = nullptr, *other = nullptr;
};

TEST_F(BatchRowsTest, RowsShowThumbnailsPreviewsAndTheirCount)
{
    EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 4"));
    for (HDRBatchExposureWidget *row : rows()) {
        SCOPED_TRACE(namesOf(row).join(QLatin1Char(',')).toStdString());
        for (int k = 0; k < row->imageCount(); ++k) {
            EXPECT_FALSE(row->m_aThumbnailLabels[k]->pixmap().isNull());
            EXPECT_TRUE(row->m_aThumbnailLabels[k]->isVisibleTo(row));
        }
        EXPECT_FALSE(row->m_aThumbnailLabels[2]->isVisibleTo(row));
        EXPECT_FALSE(row->m_pPreviewLabel->pixmap().isNull());
        EXPECT_TRUE(row->isCheckable());
        EXPECT_TRUE(row->isChecked());
    }
    EXPECT_TRUE(window->m_pAllActiveButton->isEnabled());
}

TEST_F(BatchRowsTest, MenuEnablingFollowsTheContextLabelTheCutAndTheSizes)
{
    // Opening the menu ticks an unticked row.
    pair1->setChecked(false);
    {
        QMenu menu;
        menuAt(pair1, menu, -1);
        EXPECT_TRUE(pair1->isChecked());
        EXPECT_FALSE(pair1->m_pNewSeriesAct->isEnabled());
        EXPECT_FALSE(pair1->m_pCutAct->isEnabled());
        EXPECT_FALSE(pair1->m_pPasteAct->isEnabled());
        EXPECT_EQ(menu.actions().size(), 10);
    }
    // Cut an image of the first pair, then one of the second: the first label is enabled again.
    QLabel *first = pair1->m_aThumbnailLabels[0];
    {
        QMenu menu;
        menuAt(pair1, menu, 0);
        EXPECT_EQ(pair1->m_pContextLabel, first);
        EXPECT_TRUE(pair1->m_pNewSeriesAct->isEnabled());
        pair1->m_pCutAct->trigger();
    }
    EXPECT_FALSE(first->isEnabled());
    {
        QMenu menu;
        menuAt(pair2, menu, 1);
        pair2->m_pCutAct->trigger();
    }
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(pair2->m_aThumbnailLabels[1]->isEnabled());
    EXPECT_EQ(g_pBatchCutSeries, pair2);

    const struct {
        HDRBatchExposureWidget *row;
        bool newSeries, paste;
    } cases[] = {
        {pair1, true, true},    // same size, room for one more
        {pair2, true, false},   // the image comes from this row
        {single, false, false}, // one image: neither moved out nor pasted into
        {other, false, false},  // another picture size
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(namesOf(c.row).join(QLatin1Char(',')).toStdString());
        QMenu menu;
        menuAt(c.row, menu, 0);
        EXPECT_EQ(c.row->m_pNewSeriesAct->isEnabled(), c.newSeries);
        EXPECT_EQ(c.row->m_pPasteAct->isEnabled(), c.paste);
        EXPECT_TRUE(c.row->m_pRemoveImageAct->isEnabled());
    }
    // Paste into the first pair: three and one.
    {
        QMenu menu;
        menuAt(pair1, menu, -1);
        pair1->m_pPasteAct->trigger();
    }
    EXPECT_EQ(pair1->imageCount(), 3);
    EXPECT_EQ(pair2->imageCount(), 1);
    EXPECT_EQ(g_pBatchCutSeries, nullptr);
    EXPECT_TRUE(pair2->m_aThumbnailLabels[1]->isEnabled());

    // A full row is offered no paste; asked all the same, the image stays where it was.
    {
        QMenu menu;
        menuAt(single, menu, 0);
        single->m_pCutAct->trigger();
    }
    {
        QMenu menu;
        menuAt(pair1, menu, -1);
        EXPECT_FALSE(pair1->m_pPasteAct->isEnabled());
    }
    emit pair1->pasteExposure();
    EXPECT_EQ(pair1->imageCount(), 3);
    EXPECT_EQ(single->imageCount(), 1);
    EXPECT_EQ(namesOf(single), QStringList{QStringLiteral("a2.jpg")});
}

TEST_F(BatchRowsTest, RemovingMovingAndTheListButtons)
{
    // Removing the last image of a row hides it; the title counts the rows left.
    {
        QMenu menu;
        menuAt(single, menu, 0);
        single->m_pRemoveImageAct->trigger();
    }
    EXPECT_TRUE(single->isHidden());
    EXPECT_FALSE(single->isChecked());
    EXPECT_EQ(single->m_pSeries, nullptr);
    EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 3"));

    // An image moved into a row of its own: connected, at the end of the list.
    {
        QMenu menu;
        menuAt(pair2, menu, 1);
        pair2->m_pNewSeriesAct->trigger();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->m_bPreviewsDone; }, kWait));
    HDRBatchExposureWidget *moved = window->m_aSeriesWidgets.last();
    EXPECT_EQ(pair2->imageCount(), 1);
    EXPECT_EQ(moved->imageCount(), 1);
    EXPECT_TRUE(moved->m_bConnected);
    EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 4"));

    // "alle Reihen deaktivieren", then "aktivieren": hidden rows are ticked again too.
    window->m_pAllInactiveButton->click();
    for (HDRBatchExposureWidget *row : rows())
        EXPECT_FALSE(row->isChecked());
    window->m_pAllActiveButton->click();
    for (HDRBatchExposureWidget *row : rows())
        EXPECT_TRUE(row->isChecked());

    // "1-Bild Reihen entfernen": every one-image row is disabled; the pair stays.
    window->m_pOnepicSeriesButton->click();
    for (HDRBatchExposureWidget *row : {pair2, other, moved}) {
        EXPECT_TRUE(row->isHidden());
        EXPECT_EQ(row->m_pSeries, nullptr);
    }
    EXPECT_FALSE(pair1->isHidden());
    EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 1"));

    // "Belichtungsreihe entfernen" from the menu disables the row; a removal leaves a null entry.
    {
        QMenu menu;
        menuAt(pair1, menu, -1);
        pair1->m_pRemoveSeriesAct->trigger();
    }
    EXPECT_TRUE(pair1->isHidden());
    const int index = int(window->m_aSeriesWidgets.indexOf(pair1));
    window->removeBatchExposure(quint32(index));
    EXPECT_EQ(window->m_aSeriesWidgets[index], nullptr);
    EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 0"));
    window->allActiveClicked();
    window->onepicSeriesClicked();
}

TEST_F(BatchRowsTest, HoverShowsTheThumbnailAboveItsLabel)
{
    QLabel *label = pair1->m_aThumbnailLabels[0];
    auto *exposureLabel = static_cast<HDRExposureLabel *>(pair1->m_aThumbnailLabels[0]);
    emit exposureLabel->entered();
    ASSERT_TRUE(g_pBatchHoverLabel->isVisible());
    EXPECT_EQ(g_pBatchHoverSource, exposureLabel);
    EXPECT_EQ(g_pBatchHoverLabel->size(), label->pixmap().size());
    const QPoint top = label->mapToGlobal(QPoint(0, 0));
    // Centred over the label, its bottom 10 pixels above the label's top.
    const QPoint placed = g_pBatchHoverLabel->pos();
    EXPECT_EQ(placed.x() + g_pBatchHoverLabel->width() / 2, top.x() + label->width() / 2);
    EXPECT_EQ(placed.y() + g_pBatchHoverLabel->height(), top.y() - 10);
    emit exposureLabel->left();
    EXPECT_FALSE(g_pBatchHoverLabel->isVisible());
    EXPECT_EQ(g_pBatchHoverSource, nullptr);

    // Not while a menu is open, nor on a row that is not connected.
    g_bBatchMenuOpen = true;
    emit exposureLabel->entered();
    EXPECT_FALSE(g_pBatchHoverLabel->isVisible());
    g_bBatchMenuOpen = false;
    pair1->m_bConnected = false;
    emit exposureLabel->entered();
    EXPECT_FALSE(g_pBatchHoverLabel->isVisible());
}

TEST_F(BatchRowsTest, APreviewDoubleClickOpensTheSeriesAsProject)
{
    // A row the loading has not connected yet does nothing.
    auto *exposure = new CExposureBatch();
    {
        HDRBatchExposureWidget *loose = window->addSeriesWidget(exposure);
        QSignalSpy asked(loose, &HDRBatchExposureWidget::openSeriesAsProject);
        QTest::mouseDClick(loose->m_pPreviewLabel, Qt::LeftButton);
        EXPECT_EQ(asked.count(), 0);
        EXPECT_TRUE(window->m_vecOpenAsProject.isEmpty());
    }
    QTest::mouseDClick(pair2->m_pPreviewLabel, Qt::LeftButton);
    QStringList paths;
    for (const SExp &request : window->m_vecOpenAsProject)
        paths << QFileInfo(request.strPath).fileName();
    paths.sort();
    EXPECT_EQ(paths, (QStringList{QStringLiteral("a3.jpg"), QStringLiteral("a4.jpg")}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWait));
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
}

// ---- Previews ----

TEST_F(BatchRowsTest, LateOrStalePreviewCallsChangeNothing)
{
    const int value = 33;
    window->m_pProgressBar->setValue(value);
    pair1->m_pPreviewLabel->clear();
    const int index = int(window->m_aSeriesWidgets.indexOf(pair1));
    // A call of an earlier pass, one beyond the list and one for a removed row.
    window->calculatePreview(quint32(index), window->m_uiPreviewPass - 1);
    window->calculatePreview(quint32(window->m_aSeriesWidgets.size() + 3));
    const int removed = int(window->m_aSeriesWidgets.indexOf(other));
    window->removeBatchExposure(quint32(removed));
    window->calculatePreview(quint32(removed));
    EXPECT_EQ(window->m_pProgressBar->value(), value);
    EXPECT_TRUE(pair1->m_pPreviewLabel->pixmap().isNull());
    // The current pass does its work.
    window->calculatePreview(quint32(index));
    EXPECT_FALSE(pair1->m_pPreviewLabel->pixmap().isNull());
    EXPECT_GT(window->m_pProgressBar->value(), 80);
}

TEST_F(BatchRowsTest, PresetChoiceReprocessesAndOperatorChoiceMergesAgain)
{
    ASSERT_GE(window->m_pPresetComboBox->count(), 2);
    ASSERT_GE(window->m_pOperatorComboBox->count(), 2);
    CExposureSeries *series = pair1->m_pSeries;
    const size_t bytes = size_t(series->m_iPreviewWidth) * size_t(series->m_iPreviewHeight) * 6;
    const auto merged = [&] {
        return std::any_of(series->m_pPreviewImage, series->m_pPreviewImage + bytes / 2, [](uint16_t v) { return v; });
    };
    const struct {
        const char *what;
        bool preset;
        bool merges;
    } cases[] = {{"preset", true, false}, {"operator", false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(series->m_pPreviewImage, nullptr);
        std::memset(series->m_pPreviewImage, 0, bytes);
        pair1->m_pPreviewLabel->clear();
        GUI::CComboBox *box = c.preset ? window->m_pPresetComboBox : window->m_pOperatorComboBox;
        box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->m_bPreviewsDone; }, kWait));
        EXPECT_EQ(merged(), c.merges);
        EXPECT_FALSE(pair1->m_pPreviewLabel->pixmap().isNull());
    }
}

} // namespace
