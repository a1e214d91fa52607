/*
 * Tests for the history browser: the readers that pull fields from each entry's .ini file, the
 * path of each entry's thumbnail, filtering by age and search text, navigation, rendering, the
 * thumbnail cache and clearing the history. Each test runs in a fresh history folder with a fixed
 * "today" and its own file-name prefix. Tests write entries with the fixture helpers before they
 * build an HDRHistoryView, because the view reads the folder when it opens. Tests check the view's
 * inner members directly and call its handlers by hand rather than sending input events.
 */
#include "dormant/history/HDRHistoryView.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "platform/WholeFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

const QDate kToday(2026, 6, 15);

// A CRC-32 for the hand-made PNG headers below.
quint32 crc32(const QByteArray &bytes)
{
    // Bitwise CRC-32 with the reflected polynomial: 0u - (crc & 1u) is all ones when the low bit
    // is set and zero otherwise, so the polynomial is applied without a branch. The final
    // inversion matches the starting value.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 v)
{
    // Most significant byte first, as PNG chunk lengths and CRCs are stored.
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// A PNG that only announces its size: reading its pixels would need gigabytes.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // Chunk type plus data is 4 + 4 + 4 + 5 = 17 bytes, while the length field written before it
    // counts only the 13 data bytes. The CRC covers type and data, as PNG requires.
    const QByteArray ihdr = QByteArray("IHDR") + bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray iend("IEND");
    // PNG signature, the IHDR chunk, then an empty IEND chunk with no image data in between, so
    // only the header can be read.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + ihdr + bigEndian(crc32(ihdr)) + bigEndian(0) + iend +
           bigEndian(crc32(iend));
}

// The history folder of a fresh user folder. QSettings keeps a file it read by path, size and
// time, so every test names its entries with a prefix of its own.
class History : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets engine settings before the shell services are built.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        m_pShell = std::make_unique<IShellServices>();
        m_strFolder = m_pShell->getHistoryPath();
        // Clears whatever earlier runs left so each test sees only its own entries.
        QDir(m_strFolder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_strFolder));
        // Fixes the view's idea of today so the day-number filters give the same results on every
        // run.
        HDRHistoryView::s_Today = [] { return kToday; };
        static int run = 0;
        // The static counter gives hist_1_, hist_2_ and so on, one prefix per test in this
        // process.
        m_strPrefix = QStringLiteral("hist_%1_").arg(++run);
    }
    void TearDown() override
    {
        // Undoes the hooks a test may have set, so a later test gets real dialogs and the real
        // clock.
        GUI::SetModalHandler(nullptr);
        HDRHistoryView::s_Today = nullptr;
        QDir(m_strFolder).removeRecursively();
        m_pShell.reset();
    }

    // Entry n with the given keys; returns its path.
    QString writeEntry(int n, const QStringList &lines)
    {
        // Four-digit zero padding makes entry names sort in numeric order.
        const QString path = m_strFolder + m_strPrefix + QString::asprintf("%04d.ini", n);
        EXPECT_TRUE(Platform::WriteWholeFile(path, lines.join(QLatin1Char('\n')).toUtf8()));
        return path;
    }
    QString writeImageEntry(int n, const QString &imagePath, qint64 day, const QStringList &more = {})
    {
        // One image entry dated by its day number; extra keys are appended after these three.
        QStringList lines = {QStringLiteral("Images=1"), QStringLiteral("ImagePath_00000=") + imagePath,
                             QStringLiteral("NumberOfDay=%1").arg(day)};
        return writeEntry(n, lines + more);
    }
    static void writeThumbnail(const QString &entryFile, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qRgb(200, 40, 40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Stores the picture where the view will look for this entry's thumbnail.
        EXPECT_TRUE(Platform::WriteWholeFile(HDRHistoryView::thumbnailPath(entryFile), bytes));
    }

    std::unique_ptr<IShellServices> m_pShell;
    QString m_strFolder;
    QString m_strPrefix;
};

} // namespace

TEST_F(History, EntryReadersGiveTheirDefaultsAndDistrustLargeOrVariantFiles)
{
    const QString empty = writeEntry(1, {});
    // With no keys, date and time are empty and the joined text is just the ", " separator; the
    // image count defaults to 1, yet no path list is produced.
    EXPECT_EQ(IShellServices::getHistoryDateTime(empty), QStringLiteral(", "));
    EXPECT_EQ(IShellServices::getHistoryImageCount(empty), 1);
    EXPECT_TRUE(IShellServices::getHistoryImagePaths(empty).isEmpty());
    EXPECT_EQ(IShellServices::getHistoryDayNumber(empty), 134217727);
    EXPECT_EQ(IShellServices::getHistoryCameraData(empty), QString());
    EXPECT_EQ(IShellServices::getHistoryWidth(empty), -1);
    EXPECT_EQ(IShellServices::getHistoryHeight(empty), -1);
    EXPECT_EQ(IShellServices::getHistoryProjectPath(empty), QString());

    const QString full = writeEntry(2, {"Date=14.12.2026", "Time=10:11", "Images=3", "ImagePath_00000=/a.jpg",
                                        "ImagePath_00002=/c.jpg", "ProjectPath=/p.tvr", "NumberOfDay=2461000",
                                        "CameraData=Alpha A1", "Width=4000", "Height=3000"});
    EXPECT_EQ(IShellServices::getHistoryDateTime(full), QStringLiteral("14.12.2026, 10:11"));
    EXPECT_EQ(IShellServices::getHistoryImageCount(full), 3);
    // A missing middle key gives an empty string, so positions still match key numbers.
    EXPECT_EQ(IShellServices::getHistoryImagePaths(full), QStringList({"/a.jpg", "", "/c.jpg"}));
    EXPECT_EQ(IShellServices::getHistoryDayNumber(full), 2461000);
    EXPECT_EQ(IShellServices::getHistoryCameraData(full), QStringLiteral("Alpha A1"));
    EXPECT_EQ(IShellServices::getHistoryWidth(full), 4000);
    EXPECT_EQ(IShellServices::getHistoryHeight(full), 3000);
    EXPECT_EQ(IShellServices::getHistoryProjectPath(full), QStringLiteral("/p.tvr"));

    // A count of two billion names at most the five-digit keys.
    const QString huge = writeEntry(3, {"Images=2000000000", "ImagePath_99998=/last.jpg"});
    const QStringList paths = IShellServices::getHistoryImagePaths(huge);
    // Key numbers run from 00000 to 99999 at most; here the last key present is 99998, so the list
    // has 99999 paths and ends with it.
    EXPECT_EQ(paths.size(), 99999);
    EXPECT_EQ(paths.last(), QStringLiteral("/last.jpg"));
    // A negative count yields no paths.
    EXPECT_TRUE(IShellServices::getHistoryImagePaths(writeEntry(4, {"Images=-5"})).isEmpty());

    // Hand-filled files: too large, or asking QSettings to decode a stored type, read as empty.
    const QStringList variants[] = {{"Width=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", "Height=7"},
                                    {"Width=\\x40Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", "Height=7"},
                                    {"Height=7", "CameraData=" + QString(70 * 1024, QLatin1Char('x'))}};
    int n = 5;
    for (const QStringList &lines : variants) {
        const QString file = writeEntry(n++, lines);
        EXPECT_EQ(IShellServices::getHistoryHeight(file), -1) << lines.first().left(30).toStdString();
        EXPECT_EQ(IShellServices::getHistoryWidth(file), -1);
    }
}

TEST_F(History, ThumbnailNamesChangeOnlyTheFileName)
{
    const struct {
        const char *entry, *thumbnail;
    } cases[] = {
        {"/home/christine/Tavrel/History/hist_0012.ini", "/home/christine/Tavrel/History/image_0012.png"},
        {"/data/hist.ini/History/hist_0001.ini", "/data/hist.ini/History/image_0001.png"},
        {"hist_7.ini", "image_7.png"},
    };
    // Only the last path part changes: a folder named hist.ini stays as it is, and only the file's
    // hist_ prefix and .ini suffix are swapped.
    for (const auto &c : cases)
        EXPECT_EQ(HDRHistoryView::thumbnailPath(QString::fromUtf8(c.entry)), QString::fromUtf8(c.thumbnail)) << c.entry;
}

TEST_F(History, FilterByAgeAndSearchText)
{
    // Day numbers are Julian days, so today - 7 means one week back.
    const qint64 today = kToday.toJulianDay();
    writeImageEntry(1, "/photos/Beach.jpg", today);
    writeImageEntry(2, "/photos/city.jpg", today - 7);
    writeImageEntry(3, "/photos/beach_8.jpg", today - 8);
    // Entry 4 has no day number, entry 5 has no images, and entries 6 and 7 carry a ProjectPath,
    // which puts them in the project list.
    writeEntry(4, {"Images=1", "ImagePath_00000=/photos/undated.jpg"});
    writeEntry(5, {"Images=0", "NumberOfDay=" + QString::number(today)});
    writeEntry(6, {"Images=1", "ImagePath_00000=/shots/beach.jpg", "ProjectPath=/p/one.tvr",
                   "NumberOfDay=" + QString::number(today)});
    writeEntry(7, {"Images=1", "ImagePath_00000=/shots/sea.jpg", "ProjectPath=/p/beach.tvr",
                   "NumberOfDay=" + QString::number(today - 30)});

    HDRHistoryView view;
    const auto names = [&](int list) {
        QStringList shown;
        // Extracts the four-digit number after the last underscore, e.g. hist_3_0006.ini gives
        // 0006.
        for (const QString &file : view.m_ShownEntries[list])
            shown << file.mid(file.lastIndexOf(QLatin1Char('_')) + 1, 4);
        return shown.join(QLatin1Char(','));
    };
    const struct {
        int days;
        const char *search, *images, *projects;
    } cases[] = {
        {5, "", "0001,0002,0003,0004", "0006,0007"},
        {0, "", "0001,0004", "0006"},
        {1, "", "0001,0002,0004", "0006"},
        {2, "", "0001,0002,0003,0004", "0006,0007"},
        // Only image paths are searched, also those of project entries; never the project path.
        {5, "BEACH", "0001,0003", "0006"},
        {5, "nothing", "", ""},
    };
    for (const auto &c : cases) {
        view.m_pSearchLineEdit->setText(QString::fromUtf8(c.search));
        view.m_pDaysBackComboBox->setCurrentIndex(c.days);
        // Called directly so the filter runs even when the index does not change between cases.
        view.daysBackIndexChanged();
        EXPECT_EQ(names(0), QString::fromUtf8(c.images)) << c.days << " " << c.search;
        EXPECT_EQ(names(1), QString::fromUtf8(c.projects)) << c.days << " " << c.search;
    }

    view.m_pSearchLineEdit->setText(QStringLiteral("jpg"));
    view.m_pDaysBackComboBox->setCurrentIndex(1);
    // Changing the index refilters without a direct call. With jpg and index 1, entries 1, 2 and 4
    // match, giving 3 images, and entry 6 gives 1 project.
    EXPECT_EQ(view.m_pImageButton->text(), QStringLiteral("Bilder (3)"));
    EXPECT_EQ(view.m_pProjectButton->text(), QStringLiteral("Projekte (1)"));
}

TEST_F(History, EachEntryFileIsReadOnceAndTheFirstFilteringStartsNearTheEnd)
{
    // Natural order: entry 10 after 9, the newest last.
    for (const char *name : {"10", "9", "1"})
        ASSERT_TRUE(Platform::WriteWholeFile(m_strFolder + m_strPrefix + QLatin1String(name) + QStringLiteral(".ini"),
                                             QByteArray("Images=1\nImagePath_00000=/p/") + name + ".jpg"));
    writeEntry(20, {"Images=1", "ImagePath_00000=/p/20.jpg", "ProjectPath=/p/x.tvr"});
    HDRHistoryView view;
    QStringList order;
    for (const QString &file : view.m_AllEntries[0])
        order << file.mid(m_strFolder.size() + m_strPrefix.size());
    EXPECT_EQ(order.join(QLatin1Char(' ')), QStringLiteral("1.ini 9.ini 10.ini"));
    // Three image entries give a last index of 2; the first filtering places the target there and
    // the shown position a quarter step before it. The project list has one entry, so both of its
    // positions stay at 0.
    EXPECT_FLOAT_EQ(view.m_fDisplayPosition[0], 1.75f);
    EXPECT_FLOAT_EQ(view.m_fTargetPosition[0], 2.0f);
    EXPECT_FLOAT_EQ(view.m_fDisplayPosition[1], 0.0f);
    EXPECT_FLOAT_EQ(view.m_fTargetPosition[1], 0.0f);

    // Later filterings use what was read when the window opened.
    for (const QString &file : view.m_AllEntries[0])
        ASSERT_TRUE(QFile::remove(file));
    view.m_pDaysBackComboBox->setCurrentIndex(0);
    // Two index changes, so the second one surely fires a refilter.
    view.m_pDaysBackComboBox->setCurrentIndex(5);
    EXPECT_EQ(view.m_ShownEntries[0].size(), 3);
}

TEST_F(History, NavigationMovesTheTargetOfTheShownList)
{
    for (int n = 0; n < 10; ++n)
        writeImageEntry(n, QStringLiteral("/p/%1.jpg").arg(n), kToday.toJulianDay());
    writeEntry(20, {"Images=1", "ImagePath_00000=/p/a.jpg", "ProjectPath=/p/a.tvr"});
    writeEntry(21, {"Images=1", "ImagePath_00000=/p/b.jpg", "ProjectPath=/p/b.tvr"});
    HDRHistoryView view;
    // Ten image entries, numbered 0 to 9; entries 20 and 21 go to the project list.
    ASSERT_FLOAT_EQ(view.m_fLastIndex[0], 9.0f);
    // 500 * 0.98 = 490, the row of the position bar in the 500-pixel-high picture.
    const int barY = int(500 * 0.98f);

    const struct {
        const char *name;
        float start;
        std::function<void()> step;
        float expected;
    } cases[] = {
        {"previousPage", 2.0f, [&] { view.previousPage(); }, 0.0f},
        {"previousPage", 5.0f, [&] { view.previousPage(); }, 2.0f},
        {"nextPage", 9.0f, [&] { view.nextPage(); }, 9.0f},
        {"nextPage", 4.5f, [&] { view.nextPage(); }, 7.0f},
        {"toPrev", 2.4f, [&] { view.toPrev(); }, 1.0f},
        {"toPrev", 0.3f, [&] { view.toPrev(); }, 0.0f},
        {"toNext", 8.7f, [&] { view.toNext(); }, 9.0f},
        {"toStart", 6.0f, [&] { view.toStart(); }, 0.0f},
        {"toEnd", 1.0f, [&] { view.toEnd(); }, 9.0f},
        {"cursorDrag", 3.0f, [&] { view.cursorDrag(350, 40); }, 4.25f},
        {"cursorDrag", 0.5f, [&] { view.cursorDrag(-700, 0); }, 0.0f},
        {"wheelZoom", 3.0f, [&] { view.wheelZoom(120); }, 3.0f},
        {"mousePressed", 3.0f, [&] { view.mousePressed(600, barY); }, 4.5f},
        {"mousePressed", 3.0f, [&] { view.mousePressed(5000, barY); }, 9.0f},
        {"mousePressed", 3.0f, [&] { view.mousePressed(600, 200); }, 3.0f},
    };
    for (const auto &c : cases) {
        // Autoplay is turned on before each step to see which steps turn it off.
        view.m_pAutoplayButton->setChecked(true);
        view.m_fTargetPosition[0] = c.start;
        c.step();
        EXPECT_FLOAT_EQ(view.m_fTargetPosition[0], c.expected) << c.name << " from " << c.start;
        // A drag always stops autoplay; a click stops it only when it moved the target.
        const bool stopsAutoplay = QByteArray(c.name) == "cursorDrag" || (QByteArray(c.name) == "mousePressed" &&
                                                                            c.expected != c.start);
        EXPECT_EQ(view.m_pAutoplayButton->isChecked(), !stopsAutoplay) << c.name;
    }

    // The project list has its own target, clamped to its own list.
    view.projectButtonClicked();
    EXPECT_FALSE(view.m_pImageButton->isChecked());
    view.m_fTargetPosition[0] = 5.0f;
    view.nextPage();
    // Two project entries give a last index of 1, so the page step from 0 clamps there, and the
    // image list's target keeps its 5.
    EXPECT_FLOAT_EQ(view.m_fTargetPosition[1], 1.0f);
    EXPECT_FLOAT_EQ(view.m_fTargetPosition[0], 5.0f);
}

TEST_F(History, AnEmptyListKeepsEveryPositionAtZero)
{
    HDRHistoryView view;
    const int barY = int(500 * 0.98f);
    const std::function<void()> steps[] = {[&] { view.previousPage(); }, [&] { view.nextPage(); },
                                           [&] { view.toPrev(); },       [&] { view.toNext(); },
                                           [&] { view.toEnd(); },        [&] { view.cursorDrag(700, 0); },
                                           [&] { view.mousePressed(900, barY); }, [&] { view.calcView(); }};
    view.m_pAutoplayButton->setChecked(true);
    for (const auto &step : steps) {
        step();
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(view.m_fTargetPosition[m], 0.0f);
            EXPECT_EQ(view.m_fDisplayPosition[m], 0.0f);
        }
    }
    // With nothing to show, the no-entries text is drawn.
    EXPECT_TRUE(view.m_LastDrawnTexts.contains(QStringLiteral("keine Einträge gefunden")));
}

TEST_F(History, RenderingShowsTheHoveredEntryAndTheBar)
{
    // The middle thumbnail of a placed strip sits at x = W / 2 with its foot at 0.65 H.
    const qint64 today = kToday.toJulianDay();
    // CameraData=Unknown produces no camera line, while Width and Height give the resolution line:
    // 4000 x 3000 = 12,000,000 pixels, printed as 12.00.
    const QString plain = writeImageEntry(1, "/p/one.jpg", today, {"Width=4000", "Height=3000", "CameraData=Unknown",
                                                                    "Date=1.2.2026", "Time=09:00"});
    // No Date or Time keys, so the added line shows only the ", " separator; three images add
    // "(+2)" to the first path.
    const QString second = writeEntry(2, {"Images=3", "ImagePath_00000=/p/two.jpg", "CameraData=Alpha A1",
                                          "NumberOfDay=" + QString::number(today)});
    writeThumbnail(plain, 40, 30);
    writeThumbnail(second, 40, 30);
    for (int n = 3; n <= 20; ++n)
        writeThumbnail(writeImageEntry(n, QStringLiteral("/p/%1.jpg").arg(n), today), 40, 30);

    const struct {
        int count; // entries left in the list
        int place;
        QStringList texts;
        bool circle;
    } cases[] = {
        {0, 0, {"keine Einträge gefunden"}, false},
        {1, 0,
         {"Eintrag 1 / 1", "/p/one.jpg", "Auflösung: 4000 x 3000  - 12.00 Megapixel", "Hinzugefügt: 1.2.2026, 09:00"},
         false},
        {2, 1, {"Eintrag 2 / 2", "/p/two.jpg (+2)", "Kameradaten: Alpha A1", "Hinzugefügt: , "}, true},
        {20, 10, {"Eintrag 11 / 20", "/p/11.jpg", "Hinzugefügt: , "}, true},
    };
    for (const auto &c : cases) {
        HDRHistoryView view;
        // Shortens the filtered list to the case's count and sets the last index to match, so the
        // view behaves as if only that many entries existed.
        while (view.m_ShownEntries[0].size() > c.count)
            view.m_ShownEntries[0].removeLast();
        view.m_fLastIndex[0] = float(c.count - 1);
        view.m_fDisplayPosition[0] = view.m_fTargetPosition[0] = float(c.place);
        // Just above the foot of the middle thumbnail at x = 600, y = 325, so the entry at the
        // current place is hovered.
        view.m_pScrollArea->m_LastMousePos = QPoint(600, 310);
        view.calcView();
        EXPECT_EQ(view.m_LastDrawnTexts, c.texts) << c.count;
        EXPECT_EQ(view.m_strHoveredEntry.isEmpty(), c.count == 0);
        // The circle rises above the bar's line.
        const int barY = int(500 * 0.98f);
        // The bar spans 1189 pixels from x = 3: for 20 entries at place 10, 1189 * 10 / 19 =
        // 625.8, which is cut to 625, giving x = 628. For 2 entries at place 1 it gives 1192.
        const int circleX = c.count >= 2 ? int(float(1200 - 11) * float(c.place) / float(c.count - 1)) + 3 : 3;
        const QColor above = view.m_Picture.pixelColor(circleX, barY - 2);
        // A bright pixel two rows above the bar shows the circle was drawn.
        EXPECT_EQ(above.red() > 200 && above.green() > 200, c.circle) << c.count;
        EXPECT_FALSE(view.m_pPictureLabel->pixmap().isNull());

        // Away from every thumbnail nothing is hovered, and a double click chooses nothing.
        view.m_pScrollArea->m_LastMousePos = QPoint(5, 5);
        view.calcView();
        EXPECT_TRUE(view.m_strHoveredEntry.isEmpty());
        view.doubleClick();
        // The double click found nothing hovered, so nothing is chosen.
        EXPECT_TRUE(view.chosenEntry().isEmpty());
    }
}

TEST_F(History, HostileEntriesAndThumbnailsRenderQuietly)
{
    const qint64 today = kToday.toJulianDay();
    const QString many = writeEntry(1, {"Images=2000000000", "ImagePath_00000=/p/many.jpg",
                                        "Width=2147483647", "Height=2147483647"});
    writeThumbnail(many, 40, 30);
    writeImageEntry(2, "/p/missing.jpg", today);
    const QString huge = writeImageEntry(3, "/p/huge.jpg", today);
    // The huge entry's thumbnail claims 20000 x 20000 pixels but holds no image data.
    ASSERT_TRUE(Platform::WriteWholeFile(HDRHistoryView::thumbnailPath(huge), pngHeaderOnly(20000, 20000)));

    // Today minus the smallest day number does not wrap around into "today".
    writeImageEntry(4, "/p/ancient.jpg", -2147483648LL);

    HDRHistoryView view;
    view.m_pDaysBackComboBox->setCurrentIndex(0);
    // Index 0 keeps the three entries dated today; the ancient entry is not among them.
    EXPECT_EQ(view.m_ShownEntries[0].size(), 3);
    view.m_pDaysBackComboBox->setCurrentIndex(5);
    // Even the widest age range leaves out the ancient entry.
    ASSERT_EQ(view.m_ShownEntries[0].size(), 3);
    view.m_pScrollArea->m_LastMousePos = QPoint(600, 310);
    const struct {
        float place;
        QStringList texts;
    } cases[] = {
        {0.0f,
         {"Eintrag 1 / 3", "/p/many.jpg (+1999999999)", "Auflösung: 2147483647 x 2147483647  - 4611686014132.42 Megapixel",
          "Hinzugefügt: , "}},
        {1.0f, {}},
        {2.0f, {}},
    };
    for (const auto &c : cases) {
        view.m_fDisplayPosition[0] = view.m_fTargetPosition[0] = c.place;
        view.calcView();
        EXPECT_EQ(view.m_LastDrawnTexts, c.texts) << c.place;
    }
}

TEST_F(History, TitlesBeyondAFourteenthOfTheWidthAreShortened)
{
    const QString of85(85, QLatin1Char('a'));
    // 1200 / 14 leaves 85 characters; a title of exactly 85 stays whole.
    EXPECT_EQ(HDRHistoryView::shortenTitle(of85, 1200), of85);
    const QString of86 = QString(40, QLatin1Char('b')) + QString(6, QLatin1Char('c')) + QString(40, QLatin1Char('d'));
    // At 86 the middle goes: 85 minus the 5 characters of " ... " leaves 80, which is 40 kept at
    // each side.
    EXPECT_EQ(HDRHistoryView::shortenTitle(of86, 1200),
              QString(40, QLatin1Char('b')) + QStringLiteral(" ... ") + QString(40, QLatin1Char('d')));
    // Narrow pictures keep at least three characters each side.
    EXPECT_EQ(HDRHistoryView::shortenTitle(QStringLiteral("abcdefghijklmnop"), 100), QStringLiteral("abc ... nop"));
}

TEST_F(History, DoubleClickChoosesTheHoveredEntryAndCloses)
{
    const QString file = writeImageEntry(1, "/p/one.jpg", kToday.toJulianDay());
    writeThumbnail(file, 40, 30);
    HDRHistoryView view;
    view.show();
    view.m_pAutoplayButton->setChecked(true);
    view.m_fDisplayPosition[0] = view.m_fTargetPosition[0] = 0.0f;
    view.m_pScrollArea->m_LastMousePos = QPoint(600, 310);
    view.calcView();
    // The hovered entry set by the redraw above is what the double click chooses.
    view.doubleClick();
    EXPECT_EQ(view.chosenEntry(), file);
    EXPECT_FALSE(view.isVisible());
    EXPECT_FALSE(view.m_pAutoplayButton->isChecked());
    // Choosing closes the view and stops autoplay and its timer.
    EXPECT_FALSE(view.m_pTimer->isActive());
}

TEST_F(History, RenderingKeepsItsPictureAndLeavesTheEngineScratchAlone)
{
    const QString file = writeImageEntry(1, "/p/one.jpg", kToday.toJulianDay());
    writeThumbnail(file, 40, 30);
    // An engine buffer of the same size as the 1200 x 500 picture at 4 bytes per pixel, filled
    // with a marker value.
    unsigned char *scratch = MP_GetBuffer(1200 * 500 * 4);
    ASSERT_NE(scratch, nullptr);
    std::memset(scratch, 0x5A, 1200 * 500 * 4);
    HDRHistoryView view;
    view.calcView();
    const uchar *bits = view.m_Picture.constBits();
    view.calcView();
    // The same pixel address after a second redraw shows the picture was not reallocated.
    EXPECT_EQ(view.m_Picture.constBits(), bits);
    EXPECT_EQ(view.m_Picture.size(), QSize(1200, 500));
    EXPECT_EQ(scratch[0], 0x5A);
    // The first and last bytes of the engine buffer are unchanged, so rendering wrote into its own
    // picture only.
    EXPECT_EQ(scratch[1200 * 500 * 4 - 1], 0x5A);
}

TEST_F(History, ThumbnailCacheReusesSlotsAndRefusesHugePictures)
{
    HDRHistoryView view;
    const QString small = m_strFolder + QStringLiteral("small.png");
    const QString huge = m_strFolder + QStringLiteral("huge.png");
    // The thumbnail for small.ini is stored as small.png, the file read below.
    writeThumbnail(m_strFolder + QStringLiteral("small.ini"), 8, 6);
    ASSERT_TRUE(Platform::WriteWholeFile(huge, pngHeaderOnly(20000, 20000)));

    const int first = view.getCachedImage(small);
    EXPECT_EQ(first, 0);
    // The first new path takes slot 0, and asking again returns the same slot.
    EXPECT_EQ(view.cachedImage(first).size(), QSize(8, 6));
    EXPECT_EQ(view.getCachedImage(small), first);
    const int missing = view.getCachedImage(m_strFolder + QStringLiteral("missing.png"));
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(view.cachedImage(missing).isNull());
    // A failed load still takes a slot, slot 1, holding a null image, so the file is not tried
    // again.
    EXPECT_EQ(view.findCachedImage(m_strFolder + QStringLiteral("missing.png")), 1);
    const int big = view.getCachedImage(huge);
    // The header-only picture of 20000 x 20000 takes slot 2 and is kept as null.
    EXPECT_TRUE(view.cachedImage(big).isNull());
    // A readable picture wider than the browser takes counts as unreadable too.
    writeThumbnail(m_strFolder + QStringLiteral("wide.ini"), 1025, 2);
    const int wide = view.getCachedImage(m_strFolder + QStringLiteral("wide.png"));
    // Slot 3 holds a null image: 1025 pixels is already too wide.
    EXPECT_TRUE(view.cachedImage(wide).isNull());

    for (int i = 4; i < HDRHistoryView::kCacheSlots; ++i)
        EXPECT_EQ(view.getCachedImage(QStringLiteral("/none/%1.png").arg(i)), i);
    // Once every slot is used, new paths reuse slots from 0 upward, evicting the oldest first, so
    // small is no longer found.
    EXPECT_EQ(view.getCachedImage(QStringLiteral("/none/501.png")), 0);
    EXPECT_EQ(view.getCachedImage(QStringLiteral("/none/502.png")), 1);
    EXPECT_EQ(view.findCachedImage(small), -1);

    view.clearImageCache();
    EXPECT_EQ(view.findCachedImage(QStringLiteral("/none/502.png")), -1);
    // After clearing, small loads again into slot 0.
    EXPECT_EQ(view.getCachedImage(small), 0);
    EXPECT_EQ(view.cachedImage(0).size(), QSize(8, 6));
}

TEST_F(History, ClearingAsksOnlyWithTheSafetyBoxAndDeletesEveryFile)
{
    HDROptionsWindow options;
    const struct {
        bool safetyBox;
        const char *answer; // "" when no box may come
        bool cleared;
    } cases[] = {{true, "Nein", false}, {true, "close", false}, {true, "Ja", true}, {false, "", true}};
    for (const auto &c : cases) {
        const QString entry = writeImageEntry(1, "/p/one.jpg", kToday.toJulianDay());
        // A file without an extension and a subfolder are recreated each round to test what
        // clearing removes.
        ASSERT_TRUE(Platform::WriteWholeFile(m_strFolder + QStringLiteral("nodot"), QByteArray("x")));
        ASSERT_TRUE(QDir().mkpath(m_strFolder + QStringLiteral("sub")));
        options.m_pAutoSafeBoxCheckBox->setChecked(c.safetyBox);
        int asked = 0;
        // Stands in for showing the dialog: checks the box's title, text, default button and icon,
        // then answers as the case says.
        GUI::SetModalHandler([&](QDialog &dialog) {
            ++asked;
            auto &box = static_cast<HDRMessageBox &>(dialog);
            EXPECT_EQ(box.windowTitle(), QStringLiteral("History löschen?"));
            EXPECT_EQ(box.text(), QStringLiteral("Wollen Sie alle History Einträge endgültig löschen?"));
            EXPECT_EQ(box.defaultButton(), box.m_pYesButton);
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            if (QByteArray(c.answer) == "Ja")
                box.m_pYesButton->click();
            else if (QByteArray(c.answer) == "Nein")
                box.m_pNoButton->click();
            else
                box.close();
        });
        HDRHistoryView view;
        view.show();
        // Fills a cache slot so the clear can be seen to empty the cache.
        view.getCachedImage(QStringLiteral("/none/a.png"));
        view.clearClicked();
        EXPECT_EQ(asked, c.safetyBox ? 1 : 0) << c.answer;
        EXPECT_EQ(QFile::exists(entry), !c.cleared) << c.answer;
        EXPECT_EQ(QFile::exists(m_strFolder + QStringLiteral("nodot")), !c.cleared) << c.answer;
        // Subfolders survive every case, even a full clear.
        EXPECT_TRUE(QDir(m_strFolder + QStringLiteral("sub")).exists());
        // A clear hides the view and empties the cache; a refusal leaves both as they were.
        EXPECT_EQ(view.isVisible(), !c.cleared) << c.answer;
        EXPECT_EQ(view.findCachedImage(QStringLiteral("/none/a.png")) < 0, c.cleared);
        GUI::SetModalHandler(nullptr);
    }
}
