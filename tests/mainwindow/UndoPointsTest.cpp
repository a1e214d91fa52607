// Undo points: folder layout, level and icon, the picture canvas, storage limits, loading and
// getting a point back, and clearing the undo folders.
#include "tests/mainwindow/ProjectTestSupport.h"

#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include "gui/ComboBox.h"
#include "gui/SpinBoxes.h"
#include <gtest/gtest.h>

using namespace projecttest;

namespace {

// Gives each test helpers for the numbered undo folders under the user folder; the point index i
// maps to the folder temp<i>, and in the tests below temp0 holds the oldest point kept.
class UndoPointsTest : public UndoFixture {
protected:
    // Appends the name straight to UserFolder() with no separator of its own, e.g. folder(12) ends
    // in temp12, the same form of name clearUndo is shown to remove.
    static QString folder(int i) { return UserFolder() + QStringLiteral("temp%1").arg(i); }
    // Reads a point's note back through the dock's own reader, so the checks see what the timeline
    // reads.
    static QString note(int i) { return HDRTimelineDockWidget::readNote(folder(i)); }
    // Overwrites the datetime key of the point's datetime.ini;
    // StorageCheckRemovesTheOldestAboveTheMaximum relies on note() returning this text to follow
    // each point as the folders are renumbered.
    static void setNote(int i, const QString &text)
    {
        // QSettings writes the value out when ini is destroyed at the end of the method.
        QSettings ini(folder(i) + QStringLiteral("/datetime.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("datetime"), text);
    }
};

} // namespace

// Walks setUndoLevel through its edges: any negative level is stored as -1 with the action
// disabled and the plain icon; levels 0 to 9 pick the numbered icon for level+1, e.g. 8 gives
// UndoLaden09; 10 gives the overflow icon UndoLaden10p.
TEST_F(UndoPointsTest, LevelSetsTheActionAndItsIcon)
{
    HDRMainWindow window{QString(), QString()};
    const struct {
        int level;
        const char *icon;
        bool enabled;
    } cases[] = {{-5, "UndoLaden", false}, {-1, "UndoLaden", false}, {0, "UndoLaden01", true},
                 {8, "UndoLaden09", true},  {9, "UndoLaden10", true},  {10, "UndoLaden10p", true}};
    for (const auto &c : cases) {
        window.setUndoLevel(c.level);
        EXPECT_EQ(window.m_iUndoLevel, c.level < 0 ? -1 : c.level);
        // The level is streamed into each failure message so the failing row of the table is
        // named.
        EXPECT_EQ(window.getUndoAct->icon().name(), QString::fromLatin1(c.icon)) << c.level;
        // Checks that the named icon resolves to a real icon, not only to a name.
        EXPECT_FALSE(window.getUndoAct->icon().isNull()) << c.level;
        EXPECT_EQ(window.getUndoAct->isEnabled(), c.enabled) << c.level;
    }
}

// The canvas is a third of the screen width wide with a 4:3 height, e.g. 1920 gives 640x480 and
// 3840 gives 1280x960; the picture is scaled to fit keeping its shape and is never enlarged, so
// 320x200 stays as it is and 0x0 gives 0x0.
TEST(UndoCanvas, FitsThePictureIntoAThirdOfTheScreen)
{
    const struct {
        int screen, width, height;
        int canvasWidth, canvasHeight, fitWidth, fitHeight;
    } cases[] = {{1920, 4000, 3000, 640, 480, 640, 480}, {1920, 3000, 4000, 640, 480, 360, 480},
                 {1920, 320, 200, 640, 480, 320, 200},   {3840, 6000, 1000, 1280, 960, 1280, 213},
                 {1920, 0, 0, 640, 480, 0, 0}};
    // Traced: 3000x4000 on 640x480 takes the smaller factor 480/4000 = 0.12, giving 360x480;
    // 6000x1000 on 1280x960 takes 1280/6000, giving 1280x213.3.
    for (const auto &c : cases) {
        int cw = 0, ch = 0, w = 0, h = 0;
        HDRMainWindow::undoCanvasSize(c.screen, c.width, c.height, cw, ch, w, h);
        EXPECT_EQ(cw, c.canvasWidth);
        EXPECT_EQ(ch, c.canvasHeight);
        // A tolerance of one pixel accepts either rounding of a fractional size such as 213.3.
        EXPECT_NEAR(w, c.fitWidth, 1) << c.width << "x" << c.height;
        EXPECT_NEAR(h, c.fitHeight, 1) << c.width << "x" << c.height;
        // Whatever the rounding, the fitted picture must stay inside the canvas.
        EXPECT_LE(w, cw);
        EXPECT_LE(h, ch);
    }
}

// An 8x6 canvas with a 2x4 picture: the picture lands at offset ((8-2)/2, (6-4)/2) = (3, 1),
// covering x 3 to 4 and y 1 to 4, and every other pixel gets the background colour.
TEST(UndoCanvas, PictureCentredOnTheBackgroundColour)
{
    const int cw = 8, ch = 6, w = 2, h = 4;
    // The canvas starts at zero and the picture at 7, so both the background fill and the copied
    // picture show up as values that differ from the start.
    std::vector<std::uint16_t> picture(w * h * 3, 7), canvas(cw * ch * 3, 0);
    // The colour 0x102030 is split into its red, green and blue bytes 0x10, 0x20 and 0x30.
    HDRMainWindow::composeUndoCanvas(picture.data(), w, h, 0x102030, canvas.data(), cw, ch);
    // Samples are interleaved RGB, row after row, three per pixel.
    auto at = [&](int x, int y, int c) { return canvas[(size_t(y) * cw + x) * 3 + c]; };
    // Each background byte is widened to 16 bits by multiplying by 256, e.g. 0x10 becomes 0x1000.
    EXPECT_EQ(at(0, 0, 0), 0x10 * 256);
    EXPECT_EQ(at(0, 0, 1), 0x20 * 256);
    EXPECT_EQ(at(0, 0, 2), 0x30 * 256);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            const bool inside = x >= 3 && x < 5 && y >= 1 && y < 5;
            // Only the green channel is checked over the whole canvas; the corner checks above
            // cover red and blue.
            EXPECT_EQ(at(x, y, 1), inside ? 7 : 0x20 * 256) << x << "," << y;
        }
}

TEST_F(UndoPointsTest, FirstPointAfterResetIsTempZeroWithItsFiles)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    window.m_strProjectPath = QStringLiteral("/irgendwo/Mein.tavrelProject");
    window.saveProjectAct->setEnabled(true);
    window.saveUndoPoint();
    EXPECT_EQ(window.m_iUndoLevel, 0);
    EXPECT_EQ(window.getUndoAct->icon().name(), QStringLiteral("UndoLaden01"));
    EXPECT_EQ(window.m_strProjectPath, QStringLiteral("/irgendwo/Mein.tavrelProject"));
    EXPECT_TRUE(window.saveProjectAct->isEnabled());
    EXPECT_FALSE(window.m_bIsActualProjectUndo);
    EXPECT_EQ(window.m_iChangeCounter, 2);
    EXPECT_EQ(MP_UI_GetSaveUndo(), 1);
    QSettings point(folder(0) + QStringLiteral("/undo.tavrelProject"), QSettings::IniFormat);
    EXPECT_TRUE(point.value(QStringLiteral("IsActualProjectUndo")).toBool());
    EXPECT_TRUE(QFileInfo(folder(0) + QStringLiteral("/undo.tavreldata")).isDir());
    EXPECT_FALSE(QFile::exists(folder(0) + QStringLiteral("/undo.tavreldata/timeline.ini")));
    EXPECT_EQ(QFileInfo(folder(0) + QStringLiteral("/undo.dat")).size(), 115200);
    EXPECT_FALSE(note(0).isEmpty());
    // The first point also shows in the timeline: one entry, highlighted, with the window action
    // checked.
    EXPECT_EQ(window.m_pTimelineDock->entryCount(), 1);
    EXPECT_TRUE(window.m_pTimelineDock->isHighlighted(0));
    EXPECT_TRUE(window.timelineWindowAct->isChecked());

    // Ten more saves reach level 10, shown by the overflow icon, and the dock then lists all 11
    // points.
    for (int i = 1; i <= 10; ++i)
        window.saveUndoPoint();
    EXPECT_EQ(window.m_iUndoLevel, 10);
    EXPECT_EQ(window.getUndoAct->icon().name(), QStringLiteral("UndoLaden10p"));
    EXPECT_EQ(window.m_pTimelineDock->entryCount(), 11);

    MP_UI_SetUnsavedChanges(0);
    // With the unsaved flag cleared, resetProject drops the undo level to -1 and empties the dock;
    // the next point after reopening starts again at level 0.
    window.resetProject();
    EXPECT_EQ(window.m_iUndoLevel, -1);
    EXPECT_EQ(window.m_pTimelineDock->entryCount(), 0);
    OpenDocument(window);
    window.saveUndoPoint();
    EXPECT_EQ(window.m_iUndoLevel, 0);
}

// Index 1 of the amount box stands for five points; with six saved, the storage check asks its
// low-memory question, and after Ja the oldest point goes and the rest move down one folder.
TEST_F(UndoPointsTest, StorageCheckRemovesTheOldestAboveTheMaximum)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    window.m_pOptionsWindow->m_pUndoAmountComboBox->setCurrentIndex(1); // 5 points
    window.m_pOptionsWindow->m_pUndoSafetyMemSpinBox->setValue(1.0);
    for (int i = 0; i < 6; ++i) {
        window.saveUndoPoint();
        // Each point is marked by its note so the renumbering can be followed: temp1 with Punkt 1
        // becomes temp0, and so on up to temp5 with Punkt 5 becoming temp4.
        setNote(i, QStringLiteral("Punkt %1").arg(i));
    }
    {
        // BoxScript answers message boxes from its list and records the texts shown.
        BoxScript boxes({QStringLiteral("Ja")});
        window.checkUndoStorage(true);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.shown.front().startsWith(QStringLiteral("Es steht nur noch wenig Speicher")));
    }
    EXPECT_EQ(window.m_iUndoLevel, 4);
    EXPECT_EQ(window.m_pTimelineDock->entryCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(note(i), QStringLiteral("Punkt %1").arg(i + 1));
    EXPECT_FALSE(QFile::exists(folder(5)));

    // A single point is never removed, whatever the limits.
    window.m_pOptionsWindow->m_pUndoAmountComboBox->setCurrentIndex(0);
    // With index 0, a large safety margin and autosave off, the check trims the five points down
    // to one, keeping the newest, Punkt 5, now in temp0.
    window.m_pOptionsWindow->m_pUndoSafetyMemSpinBox->setValue(1000.0);
    window.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    window.checkUndoStorage(true);
    EXPECT_EQ(window.m_iUndoLevel, 0);
    EXPECT_EQ(note(0), QStringLiteral("Punkt 5"));
}

// getUndo loads the newest point and then removes it: the level falls from 0 to -1, the action
// disables, temp0 is deleted and the dock empties, while the project path, save action state, host
// source path and plugin type set before all survive the load.
TEST_F(UndoPointsTest, GetUndoLoadsTheNewestPointAndUsesItUp)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    window.m_strProjectPath = QStringLiteral("/p/Projekt.tavrelProject");
    window.m_strHostSourcePath = QStringLiteral("/host/quelle");
    window.m_strPluginType = QStringLiteral("EXPORT");
    window.saveUndoPoint();
    // The save action is enabled after the point is written, so the check below shows that loading
    // does not change it.
    window.saveProjectAct->setEnabled(true);
    window.getUndo();
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(window.m_pExposureSeries->GetExposureCount(), 1);
    EXPECT_EQ(window.m_iUndoLevel, -1);
    EXPECT_FALSE(window.getUndoAct->isEnabled());
    EXPECT_FALSE(QFile::exists(folder(0)));
    EXPECT_EQ(window.m_pTimelineDock->entryCount(), 0);
    EXPECT_EQ(window.m_strProjectPath, QStringLiteral("/p/Projekt.tavrelProject"));
    EXPECT_TRUE(window.saveProjectAct->isEnabled());
    EXPECT_EQ(window.m_strHostSourcePath, QStringLiteral("/host/quelle"));
    EXPECT_EQ(window.m_strPluginType, QStringLiteral("EXPORT"));
}

// Loading through the dock's button keeps every point: the level stays 1, both folders stay, the
// dock's last index stays 1 and only the highlight moves to the loaded entry; the save action
// stays disabled.
TEST_F(UndoPointsTest, LoadingAPointKeepsTheHistory)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    window.saveUndoPoint();
    window.saveUndoPoint();
    window.saveProjectAct->setEnabled(false);
    window.m_pTimelineDock->loadButton(0)->click();
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    EXPECT_EQ(window.m_iUndoLevel, 1);
    EXPECT_EQ(window.m_pTimelineDock->entryCount(), 2);
    EXPECT_EQ(window.m_pTimelineDock->m_iLastIndex, 1);
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
    EXPECT_TRUE(QFile::exists(folder(0)));
    EXPECT_TRUE(QFile::exists(folder(1)));
    EXPECT_TRUE(window.m_pTimelineDock->isHighlighted(0));
    EXPECT_FALSE(window.m_pTimelineDock->isHighlighted(1));

    // Changes since the last point: the load button first keeps them as a new point.
    window.m_iChangeCounter = 4;
    window.m_pTimelineDock->loadButton(1)->click();
    EXPECT_EQ(window.m_iUndoLevel, 2);
    EXPECT_EQ(window.m_pTimelineDock->entryCount(), 3);
    EXPECT_TRUE(window.m_pTimelineDock->isHighlighted(1));
}

// A point whose project file is missing is refused with one box, and the open series, the level,
// the dock entry and the folder all stay; a project file with Version=301 is refused likewise.
TEST_F(UndoPointsTest, UnreadablePointLeavesDocumentAndPoint)
{
    HDRMainWindow window{QString(), QString()};
    CExposureSeries *series = OpenDocument(window);
    window.saveUndoPoint();
    QFile::remove(folder(0) + QStringLiteral("/undo.tavrelProject"));
    {
        BoxScript boxes;
        window.getUndo();
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.shown.front().startsWith(QStringLiteral("Projektdateien unvollständig.")));
    }
    // The same pointer shows that the document was not replaced.
    EXPECT_EQ(window.m_pExposureSeries, series);
    EXPECT_EQ(window.m_iUndoLevel, 0);
    EXPECT_EQ(window.m_pTimelineDock->entryCount(), 1);
    EXPECT_TRUE(QFile::exists(folder(0)));

    // A point of a newer version is refused the same way.
    WriteFile(folder(0) + QStringLiteral("/undo.tavrelProject"), "[General]\nVersion=301\n");
    BoxScript boxes({QStringLiteral("Ok")});
    window.getUndo();
    EXPECT_EQ(window.m_pExposureSeries, series);
    EXPECT_TRUE(QFile::exists(folder(0)));
}

// A note typed into the dock's box for entry 1 is written into the project file and, after the
// undo folders are wiped, comes back both as the dock caption and in the point's folder when the
// project is opened.
TEST_F(UndoPointsTest, NoteEditedInTheDockTravelsWithTheProject)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    window.saveUndoPoint();
    window.saveUndoPoint();
    {
        // The scripted answer is the note text itself, taken by the box the note button opens.
        BoxScript boxes({QStringLiteral("Vor dem Zuschneiden")});
        window.m_pTimelineDock->noteButton(1)->click();
    }
    QTemporaryDir dir;
    window.m_strProjectPath = dir.filePath(QStringLiteral("Mit Notiz.tavrelProject"));
    ASSERT_TRUE(window.writeProject());
    MP_UI_SetUnsavedChanges(0);
    window.resetProject();
    // Wiping the folders first means the points seen after openProject can only come from the
    // written project.
    ClearUndoFolders();
    window.openProject(dir.filePath(QStringLiteral("Mit Notiz.tavrelProject")));
    ASSERT_EQ(window.m_pTimelineDock->entryCount(), 2);
    EXPECT_EQ(window.m_pTimelineDock->caption(1), QStringLiteral("Vor dem Zuschneiden"));
    EXPECT_EQ(note(1), QStringLiteral("Vor dem Zuschneiden"));
    EXPECT_EQ(window.m_iUndoLevel, 1);
}

// clearUndo removes only folders named temp followed by digits, like temp0 and temp12; plain temp,
// tempX, template and names merely containing temp stay.
TEST_F(UndoPointsTest, ClearUndoRemovesOnlyTheUndoFolders)
{
    HDRMainWindow window{QString(), QString()};
    for (const char *name : {"temp0", "temp1", "temp12", "contemporary.tavreldata", "template", "temp", "tempX"})
        WriteFile(UserFolder() + QString::fromLatin1(name) + QStringLiteral("/f"), "x");
    window.clearUndo();
    for (const char *name : {"temp0", "temp1", "temp12"})
        EXPECT_FALSE(QFile::exists(UserFolder() + QString::fromLatin1(name))) << name;
    for (const char *name : {"contemporary.tavreldata", "template", "temp", "tempX"}) {
        EXPECT_TRUE(QFile::exists(UserFolder() + QString::fromLatin1(name) + QStringLiteral("/f"))) << name;
        // The survivors are removed by hand so later tests start without them.
        QDir(UserFolder() + QString::fromLatin1(name)).removeRecursively();
    }
}
