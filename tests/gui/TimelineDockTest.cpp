// The undo-history dock: captions, title, deletion with renumbering, storage limits and notes.
#include "gui/HDRExposureLabel.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRTimelineDockWidget.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The window as the dock reaches it: keeps the undo level.
class UndoShell : public IShellServices {
public:
    int getUndoLevel() const override { return level; }
    // Any negative level is stored as -1.
    void setUndoLevel(int value) override { level = value < 0 ? -1 : value; }
    // Records each index the dock asks to load, in order.
    void loadUndoPoint(int index) override { loaded << index; }
    int level = -1;
    QList<int> loaded;
};

class TimelineDockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Folder names are appended straight to this path, so it ends with a separator.
        user = Helper::PerUserFolder();
        QDir().mkpath(user);
        // Leftover temp folders from an earlier run are removed first.
        clearFolders();
        // The dock gets the fixture's free value in GB from this hook. A negative value is treated
        // as unknown free space.
        HDRTimelineDockWidget::s_FreeSpaceHook = [this](const QString &) { return free; };
    }
    void TearDown() override
    {
        HDRTimelineDockWidget::s_FreeSpaceHook = nullptr;
        GUI::SetModalHandler(nullptr);
        clearFolders();
    }
    void clearFolders()
    {
        // Only subfolders whose names start with temp are removed, so the rest of the user folder
        // stays.
        for (const QFileInfo &info : QDir(user).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (info.fileName().startsWith(QLatin1String("temp")))
                QDir(info.filePath()).removeRecursively();
    }
    // Point folder i with a marker file naming its original number (and optional bytes).
    void makePoint(int i, const QString &marker, qint64 bytes = 100)
    {
        const QString folder = user + QStringLiteral("temp%1").arg(i);
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/marker"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(marker.toUtf8());
        file.resize(bytes); // sparse beyond the text: sizes without disk use
    }
    QString marker(int i) const
    {
        QFile file(user + QStringLiteral("temp%1/marker").arg(i));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        // The marker is padded with zero bytes, so the text ends at the first NUL. An absent file
        // gives an empty string.
        return QString::fromUtf8(file.read(16)).section(QChar(0), 0, 0);
    }
    void fill(HDRTimelineDockWidget &dock, int count, qint64 bytes = 100)
    {
        // One thumbnail buffer of kThumbBytes bytes, reused for every entry.
        std::vector<uint16_t> thumb(HDRTimelineDockWidget::kThumbBytes / 2, 0x8000);
        for (int i = 0; i < count; ++i) {
            makePoint(i, QStringLiteral("p%1").arg(i), bytes);
            // Only the last entry is passed as highlighted, and the shell's level follows, so
            // after fill the newest index is current. Calling fill again restarts at folder 0
            // while appending entries.
            dock.addEntry(thumb.data(), i, QStringLiteral("Punkt %1").arg(i), i == count - 1);
            shell.level = i;
        }
    }

    UndoShell shell;
    QString user;
    // The free space in GB that the hook reports.
    double free = 100.0;
};

} // namespace

TEST_F(TimelineDockTest, CaptionsAreShortenedAbove25Characters)
{
    // 25 characters pass unchanged, 26 become 22 plus three dots (25 again), and empty stays
    // empty.
    const struct {
        int length;
        QString shown;
    } cases[] = {{25, QString(25, QLatin1Char('a'))},
                 {26, QString(22, QLatin1Char('a')) + QStringLiteral("...")},
                 {0, QString()}};
    for (const auto &c : cases)
        EXPECT_EQ(HDRTimelineDockWidget::shortCaption(QString(c.length, QLatin1Char('a'))), c.shown) << c.length;

    HDRTimelineDockWidget dock(QStringLiteral("Timeline"));
    std::vector<uint16_t> thumb(HDRTimelineDockWidget::kThumbBytes / 2, 0);
    makePoint(0, QStringLiteral("p0"));
    dock.addEntry(thumb.data(), 0, QString(26, QLatin1Char('b')), true);
    // The group title is shortened, while the caption keeps the full text.
    EXPECT_EQ(dock.groupTitle(0), QString(22, QLatin1Char('b')) + QStringLiteral("..."));
    EXPECT_EQ(dock.caption(0), QString(26, QLatin1Char('b')));
    EXPECT_TRUE(dock.isHighlighted(0));
    // The highlighted thumbnail is expected to ignore clicks.
    EXPECT_TRUE(dock.thumbnailLabel(0)->m_bClicksDisabled);
}

TEST_F(TimelineDockTest, TitleCountsEntriesWithSizeAndFreeSpace)
{
    HDRTimelineDockWidget dock(QStringLiteral("Timeline Window"));
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Timeline Window"));
    free = 12.5;
    // 2^29 bytes shows as 0.50 GB, so sizes are reckoned in units of 1024³ bytes.
    fill(dock, 1, qint64(1) << 29); // half a GB, sparse
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Timeline Window - 1 Undo-Eintrag - 0.50 GB (12.50 GB verfügbar)"));
    // fill restarts at index 0 and adds two more entries, three in all, and the title takes the
    // plural.
    fill(dock, 2);
    dock.updateStorageInfo();
    EXPECT_TRUE(dock.windowTitle().startsWith(QStringLiteral("Timeline Window - 3 Undo-Einträge"))) << dock.windowTitle().toStdString();
    // A negative free space drops the available part from the title.
    free = -1.0;
    dock.updateStorageInfo();
    EXPECT_FALSE(dock.windowTitle().contains(QStringLiteral("verfügbar")));
    dock.clearEntries();
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Timeline Window"));
    EXPECT_EQ(dock.entryCount(), 0);
    // Clearing also resets the last index to -1.
    EXPECT_EQ(dock.m_iLastIndex, -1);
}

TEST_F(TimelineDockTest, DeletingRenumbersTheLaterFoldersAndTooltipsFollow)
{
    HDRTimelineDockWidget dock(QStringLiteral("T"));
    fill(dock, 4);
    ASSERT_EQ(shell.level, 3);
    // Deleting point 1 of 4 moves folders 2 and 3 down by one. Markers p2 and p3 now sit in temp1
    // and temp2, temp3 is gone, and the undo level drops from 3 to 2.
    dock.deleteUndoPoint(1);
    EXPECT_EQ(dock.entryCount(), 3);
    EXPECT_EQ(dock.m_iLastIndex, 2);
    EXPECT_EQ(shell.level, 2);
    EXPECT_EQ(marker(0), QStringLiteral("p0"));
    EXPECT_EQ(marker(1), QStringLiteral("p2"));
    EXPECT_EQ(marker(2), QStringLiteral("p3"));
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("temp3")));
    EXPECT_EQ(dock.caption(1), QStringLiteral("Punkt 2"));
    // Tooltips name the renumbered folder, and with no picture present they name undo.jpg.
    EXPECT_TRUE(dock.toolTipOf(1).contains(QStringLiteral("temp1/undo.jpg")));
    EXPECT_TRUE(dock.toolTipOf(2).contains(QStringLiteral("temp2/undo.jpg")));
    // A picture present is named instead of the fallback.
    QFile png(user + QStringLiteral("temp2/undo.png"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.close();
    // Deleting point 0 moves temp2, which now holds undo.png, down to temp1.
    dock.deleteUndoPoint(0);
    EXPECT_TRUE(dock.toolTipOf(1).contains(QStringLiteral("temp1/undo.png")));
    EXPECT_EQ(marker(1), QStringLiteral("p3"));
}

TEST_F(TimelineDockTest, RebuildFollowsTheContiguousFoldersPresent)
{
    HDRTimelineDockWidget dock(QStringLiteral("T"));
    fill(dock, 4);
    // What a failed rename leaves: a gap after folder 1.
    QDir(user + QStringLiteral("temp2")).removeRecursively();
    QDir(user + QStringLiteral("temp1")).mkpath(QStringLiteral("."));
    {
        // A datetime value in temp1 is read back as that point's caption.
        QSettings ini(user + QStringLiteral("temp1/datetime.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("datetime"), QStringLiteral("Notiz 1"));
    }
    // Rebuilding stops at the first missing folder, so temp3 is ignored, two entries remain and
    // the last one is current.
    dock.rebuildFromFolders();
    EXPECT_EQ(dock.entryCount(), 2);
    EXPECT_EQ(shell.level, 1);
    EXPECT_EQ(dock.m_iLastIndex, 1);
    EXPECT_EQ(dock.caption(1), QStringLiteral("Notiz 1"));
    EXPECT_TRUE(dock.isHighlighted(1));
}

TEST_F(TimelineDockTest, PointsToRemoveByCountAndBySpace)
{
    HDRTimelineDockWidget dock(QStringLiteral("T"));
    fill(dock, 6);
    // With ample free space, six points and a limit of four give two to remove. A limit above the
    // count gives -1, meaning nothing to do.
    EXPECT_EQ(dock.countPointsToRemove(4, 1.0), 2);
    EXPECT_EQ(dock.countPointsToRemove(10, 1.0), -1);
    // The oldest points go first and the rest are renumbered from 0, so p2 moves to temp0 and p5
    // to temp3.
    dock.removePointsForStorage(4, 1.0, 2);
    EXPECT_EQ(dock.entryCount(), 4);
    EXPECT_EQ(marker(0), QStringLiteral("p2"));
    EXPECT_EQ(marker(3), QStringLiteral("p5"));
}

TEST_F(TimelineDockTest, SpaceNeedCountsAverageSizedPointsButOneAlwaysStays)
{
    HDRTimelineDockWidget dock(QStringLiteral("T"));
    // 0.1 of 1024³ bytes per point, stored sparse.
    const qint64 tenth = qint64(0.1 * 1024.0 * 1024.0 * 1024.0);
    fill(dock, 2, tenth);
    free = 1.0;
    // With 1 GB free and 5 GB needed, 4 GB must be found. At the average of 0.1 per point, that is
    // the 40 points expected.
    EXPECT_EQ(dock.countPointsToRemove(1, 5.0), 40);
    // Asking for 40 of 2 removes only the older point, and the newest, p1, stays behind in temp0.
    dock.removePointsForStorage(1, 5.0, 40);
    EXPECT_EQ(dock.entryCount(), 1);
    EXPECT_EQ(marker(0), QStringLiteral("p1"));
    // With one point left, nothing more is counted.
    EXPECT_EQ(dock.countPointsToRemove(1, 5.0), -1);
    // An unknown free space removes nothing.
    fill(dock, 3);
    free = -1.0;
    // fill adds three entries, and with the free space unknown the count is -1.
    EXPECT_EQ(dock.countPointsToRemove(1, 5.0), -1);
}

TEST_F(TimelineDockTest, NoteIsWrittenAndShownAsTextNotHtml)
{
    HDRTimelineDockWidget dock(QStringLiteral("T"));
    fill(dock, 3);
    const QString note = QStringLiteral("<img src='x'> & \"Urlaub\" über 25 Zeichen lang");
    // Plays the input dialog: it checks the prefilled caption, enters the note and accepts.
    GUI::SetModalHandler([&](QDialog &dialog) {
        auto *input = qobject_cast<QInputDialog *>(&dialog);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->textValue(), QStringLiteral("Punkt 2"));
        input->setTextValue(note);
        input->accept();
    });
    dock.noteButton(2)->click();
    // The note is stored in the point's folder and read back unchanged, markup included.
    EXPECT_EQ(HDRTimelineDockWidget::readNote(user + QStringLiteral("temp2")), note);
    EXPECT_EQ(dock.caption(2), note);
    EXPECT_EQ(dock.groupTitle(2), note.left(22) + QStringLiteral("..."));
    const QString tip = dock.toolTipOf(2);
    EXPECT_FALSE(tip.contains(QStringLiteral("<img src='x'>")));
    // In the tooltip the note is HTML-escaped, quotes included, so the one <img tag left is the
    // dock's own and not the note's.
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;img src=&#39;x&#39;&gt; &amp; &quot;Urlaub&quot;")));
    EXPECT_EQ(tip.count(QStringLiteral("<img")), 1);
}

TEST_F(TimelineDockTest, DeleteButtonAsksFirstAndLoadButtonAsksTheWindow)
{
    HDROptionsWindow options;
    HDRTimelineDockWidget dock(QStringLiteral("T"));
    fill(dock, 2);
    QString answer = QStringLiteral("Nein");
    // Clicks Yes or No in the confirmation box, following answer.
    GUI::SetModalHandler([&](QDialog &dialog) {
        auto *box = qobject_cast<HDRMessageBox *>(&dialog);
        ASSERT_NE(box, nullptr);
        (answer == QStringLiteral("Ja") ? box->m_pYesButton : box->m_pNoButton)->click();
    });
    // Answering No leaves both entries in place.
    dock.deleteButton(0)->click();
    EXPECT_EQ(dock.entryCount(), 2);
    answer = QStringLiteral("Ja");
    // Answering Yes removes point 0, and p1 moves to temp0.
    dock.deleteButton(0)->click();
    EXPECT_EQ(dock.entryCount(), 1);
    EXPECT_EQ(marker(0), QStringLiteral("p1"));

    // Loading passes the index to the shell and highlights that entry.
    dock.loadButton(0)->click();
    EXPECT_EQ(shell.loaded, QList<int>{0});
    EXPECT_TRUE(dock.isHighlighted(0));
}

TEST_F(TimelineDockTest, KeepEntriesFlagSurvivesOneClear)
{
    HDRTimelineDockWidget dock(QStringLiteral("T"));
    fill(dock, 2);
    // The flag spares the entries through one clear, but not the reset of the last index, and is
    // then cleared itself.
    dock.m_bKeepEntries = true;
    dock.clearEntries();
    EXPECT_EQ(dock.entryCount(), 2);
    EXPECT_EQ(dock.m_iLastIndex, -1);
    EXPECT_FALSE(dock.m_bKeepEntries);
    dock.clearEntries();
    EXPECT_EQ(dock.entryCount(), 0);
}
