/*
 * Exercises CShortcutManager against INI files of shortcuts. A fixture writes a small CropWindow
 * group that holds every value form the manager accepts or rejects. Tests call SetGroup before any
 * lookup, because lookups without a group stay empty. They then read keys through GetKeySequence
 * with modifier 0, 1 or 2 for none, Shift or Ctrl. Each non-empty lookup is recorded per group and
 * action, and CountKeys, GetKey and Clear inspect those records. A last test loads the shortcuts
 * file shipped with the program, checks that the build's copy matches it byte for byte, and guards
 * the main window groups against missing names and duplicate keys.
 */
#include "gui/ShortcutManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <set>

namespace {

// Gives each test a fresh temporary directory holding shortcuts.ini; the file lives only as long
// as m_dir, so it disappears when the test ends.
class ShortcutFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("shortcuts.ini"));
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One line per value form: a Qt::Key_ name, a QKeySequence:: standard key, a plain letter,
        // a portable key string, a two-chord sequence, and invalid or empty values; unknownKey,
        // fullScreen, noStandard, noKey and empty are expected to give no key.
        f.write("[CropWindow]\n"
                "moveLeft=Qt::Key_Left\n"
                "grow=Qt::Key_Plus\n"
                "unknownKey=Qt::Key_Escape\n"
                "zoom=QKeySequence::ZoomIn\n"
                "quit=QKeySequence::Quit\n"
                "fullScreen=QKeySequence::FullScreen\n"
                "noStandard=QKeySequence::NoSuchKey\n"
                "letter=R\n"
                "combo=Ctrl+S\n"
                "chords=Ctrl+K, Ctrl+C\n"
                "noKey=Ctrl+Foo\n"
                "empty=\n");
    }
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace

TEST_F(ShortcutFile, ValueFormsAndModifiers)
{
    CShortcutManager manager(m_path);
    manager.SetGroup(QStringLiteral("CropWindow"));
    // Modifier 0 adds nothing, 1 adds Shift and 2 adds Ctrl to a named key or letter, while a
    // standard key such as ZoomIn comes back unchanged for every modifier.
    struct SCase {
        const char *action;
        int modifier;
        QKeySequence expected;
    };
    const SCase cases[] = {
        {"moveLeft", 0, QKeySequence(Qt::Key_Left)},
        {"moveLeft", 1, QKeySequence(Qt::SHIFT | Qt::Key_Left)},
        {"moveLeft", 2, QKeySequence(Qt::CTRL | Qt::Key_Left)},
        {"grow", 2, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"zoom", 0, QKeySequence(QKeySequence::ZoomIn)},
        {"zoom", 1, QKeySequence(QKeySequence::ZoomIn)},
        {"zoom", 2, QKeySequence(QKeySequence::ZoomIn)},
        {"quit", 0, QKeySequence(QKeySequence::Quit)},
        {"letter", 0, QKeySequence(Qt::Key_R)},
        {"letter", 1, QKeySequence(Qt::SHIFT | Qt::Key_R)},
        {"letter", 2, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"combo", 0, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"chords", 0, QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_C)},
        {"noKey", 0, QKeySequence()},
        // Names outside the tables, standard keys past Quit, empty and missing values: no key.
        {"unknownKey", 1, QKeySequence()},
        {"fullScreen", 0, QKeySequence()},
        {"noStandard", 0, QKeySequence()},
        {"empty", 0, QKeySequence()},
        {"missing", 0, QKeySequence()},
    };
    // The action and modifier are streamed on failure so the message names the failing row of the
    // table.
    for (const SCase &c : cases)
        EXPECT_EQ(manager.GetKeySequence(QLatin1String(c.action), c.modifier), c.expected)
            << c.action << " " << c.modifier;
    // Guards against a vacuous pass: if ZoomIn had no binding on this platform, the zoom rows
    // would only compare two empty sequences.
    EXPECT_FALSE(QKeySequence(QKeySequence::ZoomIn).isEmpty());
    // Pins the enum value of Quit, the boundary the rejected fullScreen and noStandard rows depend
    // on, so a change in Qt's numbering shows up here rather than as shifted results.
    EXPECT_EQ(int(QKeySequence::Quit), 65);
}

TEST_F(ShortcutFile, KeysAreRecordedOncePerGroupAndAction)
{
    CShortcutManager manager(m_path);
    manager.SetGroup(QStringLiteral("CropWindow"));
    // Two identical lookups record one entry; a lookup with another modifier yields a different
    // sequence and adds a second.
    manager.GetKeySequence(QStringLiteral("moveLeft"), 1);
    manager.GetKeySequence(QStringLiteral("moveLeft"), 1);
    EXPECT_EQ(manager.CountKeys(QStringLiteral("CropWindow"), QStringLiteral("moveLeft")), 1);
    manager.GetKeySequence(QStringLiteral("moveLeft"), 2);
    EXPECT_EQ(manager.CountKeys(QStringLiteral("CropWindow"), QStringLiteral("moveLeft")), 2);
    // GetKey indexes the recorded sequences in the order they were first looked up, so index 0 is
    // the Shift variant from the first call; an index past the end or a negative one gives an
    // empty sequence.
    EXPECT_EQ(manager.GetKey(QStringLiteral("CropWindow"), QStringLiteral("moveLeft"), 0),
              QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(manager.GetKey(QStringLiteral("CropWindow"), QStringLiteral("moveLeft"), 1),
              QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_TRUE(manager.GetKey(QStringLiteral("CropWindow"), QStringLiteral("moveLeft"), 2).isEmpty());
    EXPECT_TRUE(manager.GetKey(QStringLiteral("CropWindow"), QStringLiteral("moveLeft"), -1).isEmpty());

    // Empty results are not recorded; unknown pairs count 0.
    manager.GetKeySequence(QStringLiteral("empty"));
    EXPECT_EQ(manager.CountKeys(QStringLiteral("CropWindow"), QStringLiteral("empty")), 0);
    EXPECT_EQ(manager.CountKeys(QStringLiteral("Menu"), QStringLiteral("moveLeft")), 0);

    // Clear drops every recorded key, so the count falls back to 0.
    manager.Clear();
    EXPECT_EQ(manager.CountKeys(QStringLiteral("CropWindow"), QStringLiteral("moveLeft")), 0);
}

TEST_F(ShortcutFile, WithoutAGroupEveryLookupIsEmpty)
{
    CShortcutManager manager(m_path);
    QWidget window;
    // No SetGroup call precedes these, so the lookup is empty, CreateShortcut returns null and
    // RegisterKey records nothing, not even under an empty group name.
    EXPECT_TRUE(manager.GetKeySequence(QStringLiteral("moveLeft"), 1).isEmpty());
    EXPECT_EQ(manager.CreateShortcut(&window, QStringLiteral("moveLeft"), 0), nullptr);
    manager.RegisterKey(QStringLiteral("moveLeft"), QKeySequence(Qt::Key_A));
    EXPECT_EQ(manager.CountKeys(QString(), QStringLiteral("moveLeft")), 0);

    // A file that does not exist reads like an empty one: the group can be set, but lookups give
    // no key.
    CShortcutManager missingFile(m_dir.filePath(QStringLiteral("none.ini")));
    missingFile.SetGroup(QStringLiteral("CropWindow"));
    EXPECT_TRUE(missingFile.GetKeySequence(QStringLiteral("moveLeft")).isEmpty());
}

TEST_F(ShortcutFile, CreateShortcutGivesAWindowShortcutOrNull)
{
    CShortcutManager manager(m_path);
    manager.SetGroup(QStringLiteral("CropWindow"));
    QWidget window;
    // With modifier 2 the shortcut carries Ctrl+Left, has the given window as its QObject parent,
    // and uses the window-wide context.
    QShortcut *shortcut = manager.CreateShortcut(&window, QStringLiteral("moveLeft"), 2);
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->parent(), &window);
    EXPECT_EQ(shortcut->key(), QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
    // A name without a key, or a null parent, yields null instead of a shortcut.
    EXPECT_EQ(manager.CreateShortcut(&window, QStringLiteral("unknownKey"), 0), nullptr);
    EXPECT_EQ(manager.CreateShortcut(nullptr, QStringLiteral("moveLeft"), 0), nullptr);
}

// The table that ships with the program: every name the main window asks for is present, every
// value gives a key (or is deliberately empty), and no two actions share a key.
TEST(ShippedShortcuts, MainWindowGroupsAreCompleteAndFreeOfClashes)
{
    // QT_TESTCASE_SOURCEDIR is the directory of the test sources, so the path climbs from there to
    // the resources folder of the source tree.
    const QString path =
        QDir::cleanPath(QStringLiteral(QT_TESTCASE_SOURCEDIR) + QStringLiteral("/../resources/settings/shortcuts.ini"));
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    // The build puts a copy into the "settings" folder beside the program.
    QFile source(path), copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../app/settings/shortcuts.ini"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copy.fileName().toStdString();
    // A byte-for-byte comparison, so editing the source file without rebuilding fails here.
    EXPECT_EQ(source.readAll(), copy.readAll());

    const QStringList menu = {
        "openImagesAct", "newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct", "saveResultImageAct",
        "sendResultImageToAct", "loadVideoAct", "saveResultVideoAct", "setUndoAct", "timelineWindowAct",
        "exitAct", "postProcessingAct", "restoreDefaultWindowStateAct", "propertiesAct", "homepageAct",
        "aboutAct", "showExifAct", "showHistogramMenuAct", "showFullscreenAct"};
    const QStringList other = {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "magnifierLock"};
    // The crop frame's move keys; the window adds Shift and Ctrl for the larger steps.
    const QStringList crop = {"moveLeft", "moveRight", "moveUp", "moveDown"};

    QSettings raw(path, QSettings::IniFormat);
    CShortcutManager manager(path);
    // Shared by all three groups, so a key must be unique across Menu, Other and CropWindow
    // together, not just within one; PortableText keeps the comparison free of platform key names.
    std::set<QString> used;
    for (const auto &[group, names] : {std::pair{QStringLiteral("Menu"), menu}, std::pair{QStringLiteral("Other"), other},
                                       std::pair{QStringLiteral("CropWindow"), crop}}) {
        manager.SetGroup(group);
        for (const QString &name : names) {
            const QString key = group + "/" + name;
            // Every expected name must be present in the file, even when its value is empty.
            EXPECT_TRUE(raw.contains(key)) << key.toStdString();
            const QKeySequence sequence = manager.GetKeySequence(name);
            // An empty value marks an action left without a key on purpose; skipping it keeps it
            // out of the non-empty check and out of used.
            if (raw.value(key).toString().isEmpty())
                continue;
            ASSERT_FALSE(sequence.isEmpty()) << key.toStdString();
            const QString text = sequence.toString(QKeySequence::PortableText);
            EXPECT_TRUE(used.insert(text).second) << "key used twice: " << text.toStdString();
        }
    }
    // The file must hold exactly these groups, so adding or renaming one means updating this list.
    QStringList groups = raw.childGroups();
    groups.sort();
    EXPECT_EQ(groups,
              QStringList({"CropWindow", "GeometryPainter", "HDRAlgorithmBrowser", "Menu", "Other", "RawModule",
                           "SRCompareWindow"}));
    // The RAW module's large view zooms with the desktop's zoom keys.
    manager.SetGroup(QStringLiteral("RawModule"));
    EXPECT_EQ(manager.GetKeySequence(QStringLiteral("zoomIn")), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(manager.GetKeySequence(QStringLiteral("zoomOut")), QKeySequence(QKeySequence::ZoomOut));
    // The variants browser is a window of its own: its twelve keys, without modifier, differ from
    // each other; its hint names "Entf" for deleting.
    manager.SetGroup(QStringLiteral("HDRAlgorithmBrowser"));
    std::set<QString> browserKeys;
    for (const char *name : {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter",
                             "select", "delete", "compress", "reset"}) {
        const QKeySequence sequence = manager.GetKeySequence(QLatin1String(name));
        // Each browser key must be a single chord with no modifier, and the twelve must differ
        // pairwise.
        ASSERT_EQ(sequence.count(), 1) << name;
        EXPECT_EQ(sequence[0].keyboardModifiers(), Qt::NoModifier) << name;
        EXPECT_TRUE(browserKeys.insert(sequence.toString(QKeySequence::PortableText)).second) << name;
    }
    EXPECT_EQ(manager.GetKeySequence(QStringLiteral("delete")), QKeySequence(Qt::Key_Delete));
    manager.SetGroup(QStringLiteral("CropWindow"));
    EXPECT_EQ(manager.GetKeySequence(QStringLiteral("moveLeft"), 1), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(manager.GetKeySequence(QStringLiteral("moveDown"), 2), QKeySequence(Qt::CTRL | Qt::Key_Down));
    // The compare window's loupe key.
    manager.SetGroup(QStringLiteral("SRCompareWindow"));
    EXPECT_EQ(manager.GetKeySequence(QStringLiteral("toggleZoom")), QKeySequence(Qt::Key_Z));
    // The geometry painter: the move keys in three steps and six keys of its bottom bar, all
    // different, since they share one window.
    manager.SetGroup(QStringLiteral("GeometryPainter"));
    std::set<QString> painterKeys;
    // Four directions with modifiers 0, 1 and 2 give twelve keys; together with the six bar keys
    // below they must form eighteen different texts in painterKeys.
    for (int modifier = 0; modifier < 3; ++modifier)
        for (const char *name : {"moveLeft", "moveRight", "moveUp", "moveDown"})
            EXPECT_TRUE(painterKeys.insert(manager.GetKeySequence(QLatin1String(name), modifier).toString()).second)
                << name << modifier;
    const std::pair<const char *, QKeySequence> bar[] = {
        {"deleteSelected", QKeySequence(Qt::Key_Delete)}, {"selectPrevious", QKeySequence(Qt::Key_PageUp)},
        {"selectNext", QKeySequence(Qt::Key_PageDown)},   {"displayNone", QKeySequence(Qt::Key_1)},
        {"displaySelected", QKeySequence(Qt::Key_2)},     {"displayAll", QKeySequence(Qt::Key_3)}};
    for (const auto &[name, key] : bar) {
        // Each bar key must equal its expected value and must not clash with any move key or
        // earlier bar key.
        EXPECT_EQ(manager.GetKeySequence(QLatin1String(name)), key) << name;
        EXPECT_TRUE(painterKeys.insert(key.toString()).second) << name;
    }
}
