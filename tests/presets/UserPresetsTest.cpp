// The user's presets: new file numbers, copying, deleting and reordering, the import check and
// report, the export, and the combination window.

#include "tests/presets/PresetsTestSupport.h"

#include "gui/LineEdit.h"
#include "platform/Platform.h"
#include "platform/WholeFile.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetCombineWindow.h"
#include "tests/common/FileSizeLimit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>

#include <functional>

namespace {

// Fixed clock in seconds. SetUp's override returns it times 1000, while tests expect written
// TimeStamp keys as this seconds value.
constexpr qint64 kNowSeconds = 1700000000;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", so it never compares equal to an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString keyOf(const QString &path, const char *key)
{
    // Keys without a group name are read from the [General] section; a missing key or file gives
    // an empty string.
    return QSettings(path, QSettings::IniFormat).value(QLatin1String(key)).toString();
}

// The top-level [General] keys are not a child group, so only the operator groups contribute, one
// Kernel each, and a group without a Kernel gives an empty string.
QStringList kernelsOf(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    QStringList kernels;
    for (const QString &group : file.childGroups()) {
        file.beginGroup(group);
        kernels << file.value(QStringLiteral("Kernel")).toString();
        file.endGroup();
    }
    return kernels;
}

// Answers every dialog in order and keeps what it was shown. A file dialog takes one path or
// several joined by "|" (one folder), or "cancel"; a message box a button text; an input dialog
// "text:<entered>"; "reject" anything. Without an answer a dialog is rejected.
class ScriptedUser {
public:
    // The handler captures this, so the object must outlive every dialog shown during its life;
    // the destructor removes the handler again.
    explicit ScriptedUser(QStringList answers) : m_Answers(std::move(answers))
    {
        GUI::SetModalHandler([this](QDialog &dialog) { answer(dialog); });
    }
    ~ScriptedUser() { GUI::SetModalHandler(nullptr); }

    // Every dialog's window title, in the order shown, including dialogs that end up rejected.
    QStringList titles;
    QStringList texts;              // message boxes' texts
    QStringList proposals;          // file dialogs' proposed files
    std::function<void(QDialog &)> inside; // runs for a dialog answered "inside"

private:
    // Title and message text are recorded before any reply is chosen, so every dialog shown is
    // logged however it is answered.
    void answer(QDialog &dialog)
    {
        titles << dialog.windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            texts << box->text();
        // Once the script runs out, each further dialog is answered "reject".
        const QString reply = m_Answers.isEmpty() ? QStringLiteral("reject") : m_Answers.takeFirst();
        // "inside" goes to the callback only when one is set; otherwise it is treated like any
        // other answer below.
        if (reply == QLatin1String("inside") && inside) {
            inside(dialog);
            return;
        }
        if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
            // The preselected file is recorded first, so proposals keeps what the program
            // suggested, not the scripted answer.
            proposals << files->selectedFiles().value(0);
            if (reply == QLatin1String("cancel") || reply == QLatin1String("reject")) {
                dialog.reject();
                return;
            }
            // "/o/bad.ini|/o/pp_va_x.ini" splits into two paths, and the folder is taken from the
            // first one only.
            const QStringList paths = reply.split(QLatin1Char('|'));
            files->setDirectory(QFileInfo(paths.first()).absolutePath());
            if (paths.size() == 1) {
                files->selectFile(paths.first());
            } else {
                QStringList quoted;
                for (const QString &path : paths)
                    quoted << QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
                files->selectFile(quoted.join(QLatin1Char(' ')));
            }
            // Ends the dialog with the Accepted result without pressing any of its buttons.
            static_cast<QDialog *>(files)->done(QDialog::Accepted);
            return;
        }
        // Clicks the first button whose text equals the reply exactly, such as "Ok"; with no match
        // the dialog falls through to being rejected.
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            for (QAbstractButton *button : box->buttons())
                if (button->text() == reply) {
                    button->click();
                    return;
                }
        }
        // Only "text:" replies are typed in: "text:Zusammen" enters "Zusammen", because mid(5)
        // drops the five-character prefix.
        if (auto *input = qobject_cast<QInputDialog *>(&dialog); input && reply.startsWith(QLatin1String("text:"))) {
            input->setTextValue(reply.mid(5));
            input->accept();
            return;
        }
        dialog.reject();
    }
    QStringList m_Answers;
};

class UserPresets : public PresetsDockTest {
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        // Fixes the time the program reads, so any TimeStamp it writes is kNowSeconds.
        Platform::SetUtcNowOverride([]() -> qint64 { return kNowSeconds * 1000; });
        options = std::make_unique<HDROptionsWindow>();
        options->m_pAutoSafeBoxCheckBox->setChecked(false);
        // Files placed here are outside both the settings folder and the per-user folder, as
        // imported or exported files are.
        QDir().mkpath(outside());
    }
    void TearDown() override
    {
        // The base TearDown goes first, which destroys the dock; the options window and the clock
        // override are removed after it.
        PresetsDockTest::TearDown();
        options.reset();
        Platform::SetUtcNowOverride(nullptr);
    }
    QString outside() const { return folder.path() + QStringLiteral("/outside/"); }
    static QString userPreset(int number)
    {
        // The number is padded to at least six digits: 0 gives "tavrelpp_vu_000000.ini", and
        // 1000001 stays "tavrelpp_vu_1000001.ini" with nothing cut off.
        return userFolder() + QStringLiteral("tavrelpp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0'));
    }
    HDRPresetGroupBox *boxTitled(const QString &title) const
    {
        // Returns the first box in dock order with that title, or nullptr when none has it.
        for (HDRPresetGroupBox *box : dock->m_vecPresetGroupBoxes)
            if (box->title() == title)
                return box;
        return nullptr;
    }
    // Clicks every filter button whose label matches. A failed ASSERT here returns only from this
    // helper, not from the calling test.
    void check(const QString &label) const
    {
        for (int i = 0; i < dock->m_vecFilterButtons.size(); ++i)
            if (dock->m_lstFilterLabels[i] == label)
                dock->m_vecFilterButtons[i]->click();
        ASSERT_EQ(dock->checkedCategoryLabel(), label);
    }
    // A preset file in the form the program writes, with the given keys left out or replaced.
    static QString presetText(const QMap<QString, QString> &keys)
    {
        // The defaults make a complete preset, which the import check in ImportCheckCodes answers
        // with 0.
        QMap<QString, QString> all{{"TimeStamp", "77"},    {"DisplayName", "Fremd"}, {"Category", "user"},
                                   {"VersionMajor", "1"}, {"VersionMinor", "14"},   {"VersionBuild", "3607"},
                                   {"VersionFamily", "17"}};
        // A value of "-" removes that key; any other value replaces the key or adds it.
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            if (it.value() == QLatin1String("-"))
                all.remove(it.key());
            else
                all[it.key()] = it.value();
        }
        QString text = QStringLiteral("[General]\n");
        // QMap iterates in key order, so Category comes first and VersionMinor last, whatever
        // order the keys were given in.
        for (auto it = all.begin(); it != all.end(); ++it)
            text += it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n');
        return text + QStringLiteral("\n[Operator_000000]\nKernel=MP_calcPixelExposureValue\nbActive=true\neType=3\n");
    }
    static QString writeText(const QString &path, const QString &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The write is checked with EXPECT, so a failure is reported and the path is still
        // returned.
        EXPECT_TRUE(Platform::WriteWholeFile(path, text.toUtf8()));
        return path;
    }
    std::unique_ptr<HDROptionsWindow> options;
};

TEST_F(UserPresets, NewFileNumberIsOneAboveTheHighestAndFree)
{
    const struct {
        const char *name;
        QStringList files;   // in the per-user folder
        QStringList folders; // also in the per-user folder
        int expected;
    } cases[] = {
        {"none", {}, {}, 0},
        {"gap kept", {"tavrelpp_vu_000004.ini", "tavrelpp_vu_000007.ini"}, {}, 8},
        {"a name without a number", {"tavrelpp_vu_000004.ini", "tavrelpp_vu_old.ini"}, {}, 5},
        {"seven digits sort first", {"tavrelpp_vu_999999.ini", "tavrelpp_vu_1000000.ini"}, {}, 1000001},
        {"an existing path is stepped over", {}, {"tavrelpp_vu_000000.ini"}, 1},
    };
    // One program preset is present, so the dock has a box while the per-user folder is emptied
    // case by case.
    writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"));
    makeDock();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The per-user folder is rebuilt for each case while the same dock stays in use, so the
        // number is worked out from the folder at the moment of each call.
        QDir(userFolder()).removeRecursively();
        QDir().mkpath(userFolder());
        for (const QString &name : c.files)
            writePreset(userFolder() + name, name, QStringLiteral("user"));
        for (const QString &name : c.folders)
            QDir().mkpath(userFolder() + name);
        // Worked cases from the table: files 4 and 7 give 8, so gaps are not filled; "old" has no
        // number and is ignored; 999999 and 1000000 give 1000001; a folder named like file 0 moves
        // the result to 1.
        EXPECT_EQ(dock->createNewPresetFilePath(),
                  userFolder() + QStringLiteral("tavrelpp_vu_%1.ini").arg(c.expected, 6, 10, QLatin1Char('0')));
    }
}

TEST_F(UserPresets, CopyKeepsChangesTakesTheNameAndLeavesTheSource)
{
    const struct {
        const char *name;
        const char *checked;
        QString typed;
        const char *checkedAfter;
    } cases[] = {
        {"from another category", "Natürlich", "Meine Kopie", "Benutzer"},
        {"with all shown, an empty name", "Alle", "", "Alle"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(userFolder()).removeRecursively();
        QDir().mkpath(userFolder());
        // The source has a search tag and one operator, so the test can check that both reach the
        // copy.
        const QString source = writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("A"),
                                           QStringLiteral("natural"), QStringLiteral("Wald"), 1000,
                                           QStringLiteral("MP_calcPixelExposureValue"));
        // Taken before the dock loads, to prove that the copy leaves the source file unchanged.
        const QByteArray before = bytesOf(source);
        makeDock();
        check(QString::fromUtf8(c.checked));
        {
            // The search text is set while the line edit's signals are blocked, so no slot
            // connected to them runs.
            const QSignalBlocker blocker(dock->m_pSearchLineEdit);
            dock->m_pSearchLineEdit->setText(QStringLiteral("A"));
        }
        HDRPresetGroupBox *box = dock->m_vecPresetGroupBoxes[0];
        // An unsaved change: the operator switched off.
        box->m_pPostProcessing->m_vecOperators[0].bActive = false;
        // Cleared so that only the calls made by the copy are compared below.
        shell->calls.clear();

        dock->copyPresetClicked(box, c.typed);

        // The per-user folder was emptied for this case, so the copy takes number 0.
        const QString copy = userPreset(0);
        EXPECT_EQ(keyOf(copy, "DisplayName"), c.typed);
        EXPECT_EQ(keyOf(copy, "Category"), QStringLiteral("user"));
        EXPECT_EQ(keyOf(copy, "TimeStamp"), QString::number(kNowSeconds));
        EXPECT_EQ(keyOf(copy, "SearchTag"), QStringLiteral("Wald"));
        // The copy carries the unsaved operator change, while the source file below still matches
        // its bytes from before.
        EXPECT_FALSE(QSettings(copy, QSettings::IniFormat).value(QStringLiteral("Operator_000000/bActive")).toBool());
        EXPECT_EQ(bytesOf(source), before);
        // The box's own preset keeps its stamp, category and name; only the copy gets new ones.
        EXPECT_EQ(box->m_pPostProcessing->GetTimeStamp(), 1000u);
        EXPECT_EQ(box->m_pPostProcessing->GetCategory(), QStringLiteral("natural"));
        EXPECT_EQ(box->m_pPostProcessing->GetDisplayName(), QStringLiteral("A"));

        // The copy is appended after the source as a second box, editable and marked as the
        // user's.
        ASSERT_EQ(dock->m_vecPresetGroupBoxes.size(), 2u);
        HDRPresetGroupBox *added = dock->m_vecPresetGroupBoxes[1];
        EXPECT_TRUE(added->m_bUserPreset);
        EXPECT_TRUE(added->m_bEditable);
        EXPECT_EQ(highlightedTitles(), QStringList{c.typed});
        EXPECT_EQ(shell->calls, QStringList{QStringLiteral("apply:") + c.typed});
        // Copying from "Natürlich" switches to "Benutzer" and clears the search; with "Alle"
        // checked, both the category and the search text stay.
        EXPECT_EQ(dock->checkedCategoryLabel(), QString::fromUtf8(c.checkedAfter));
        if (QString::fromUtf8(c.checkedAfter) == QLatin1String("Benutzer"))
            EXPECT_TRUE(dock->m_pSearchLineEdit->text().isEmpty());
        else
            EXPECT_EQ(dock->m_pSearchLineEdit->text(), QStringLiteral("A"));
    }
}

TEST_F(UserPresets, DeleteRemovesFileAndBoxAndFollowsTheCategory)
{
    writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"));
    const struct {
        const char *name;
        const char *checked;
        bool highlighted;
        bool blocked; // the file cannot be removed
        const char *checkedAfter;
        QStringList applied;
    } cases[] = {
        {"the last user preset while the users are shown", "Benutzer", false, false, "Alle", {"apply:A"}},
        {"the applied preset", "Alle", true, false, "Alle", {"apply:A"}},
        {"a file that cannot be removed", "Alle", true, true, "Alle", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(userFolder()).removeRecursively();
        // The preset's own search tag, "Nur", lets the test check that the tag disappears with its
        // preset.
        const QString mine = writePreset(userPreset(0), QStringLiteral("Meins"), QStringLiteral("user"), QStringLiteral("Nur"));
        makeDock();
        check(QString::fromUtf8(c.checked));
        HDRPresetGroupBox *box = boxTitled(QStringLiteral("Meins"));
        ASSERT_NE(box, nullptr);
        if (c.highlighted) {
            // Clearing all highlights first makes this box the only highlighted one.
            dock->resetLabelHighlights();
            box->setHighlighted(true);
        }
        if (c.blocked) {
            // A directory of the same name: removing it fails, also for the superuser.
            QFile::remove(mine);
            QDir().mkpath(mine + QStringLiteral("/inside"));
        }
        // Both logs are cleared, so only what the delete causes is compared.
        shell->calls.clear();
        shell->forgotten.clear();
        // A QPointer becomes null when its box is destroyed, so it shows whether the box really
        // went.
        QPointer<HDRPresetGroupBox> watched(box);

        dock->deletePresetClicked(box);
        // Delivers pending deferred deletions, so a box scheduled for deletion is destroyed before
        // watched is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(dock->checkedCategoryLabel(), QString::fromUtf8(c.checkedAfter));
        EXPECT_EQ(shell->calls, c.applied);
        // When the file cannot be removed, the box, the titles and the forgotten log all stay as
        // they were; the folder is then removed so that the next case can write the file again.
        if (c.blocked) {
            EXPECT_FALSE(watched.isNull());
            EXPECT_EQ(titles(), (QStringList{"A", "Meins"}));
            EXPECT_TRUE(shell->forgotten.isEmpty());
            QDir(mine).removeRecursively();
            continue;
        }
        EXPECT_TRUE(watched.isNull());
        EXPECT_FALSE(QFileInfo::exists(mine));
        EXPECT_EQ(titles(), QStringList{QStringLiteral("A")});
        EXPECT_EQ(shell->forgotten.size(), 1);
        // With no user preset left, the filter button at index 1 is disabled and the search tag
        // "Nur" is gone.
        EXPECT_FALSE(dock->m_vecFilterButtons[1]->isEnabled());
        EXPECT_FALSE(dock->m_lstSearchTags.contains(QStringLiteral("Nur")));
    }
}

TEST_F(UserPresets, MoveExchangesOnlyWithTheUsersOwnPresetsOfTheCategory)
{
    // In dock order: a program preset of category "user", two user presets with a preset of
    // another category between them.
    const QString system = writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("S"),
                                       QStringLiteral("user"), QString(), 10);
    // User files 0, 1 and 2 hold U1, X and U2. A move swaps contents only between user files of
    // the same category, skipping X, and changes nothing for the first going up, the last going
    // down, or the program's preset S.
    const struct {
        const char *name;
        const char *moved;
        int direction;
        QStringList order;
        QStringList fileNames; // DisplayName of user files 0, 1 and 2
    } cases[] = {
        {"first of the users' own up", "U1", -1, {"S", "U1", "X", "U2"}, {"U1", "X", "U2"}},
        {"last down", "U2", +1, {"S", "U1", "X", "U2"}, {"U1", "X", "U2"}},
        {"up past another category", "U2", -1, {"S", "U2", "X", "U1"}, {"U2", "X", "U1"}},
        {"down past another category", "U1", +1, {"S", "U2", "X", "U1"}, {"U2", "X", "U1"}},
        {"the program's preset", "S", +1, {"S", "U1", "X", "U2"}, {"U1", "X", "U2"}},
    };
    // The program preset must keep these bytes through every move.
    const QByteArray systemBytes = bytesOf(system);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All three user files are rewritten for each case, so every case starts again from U1, X,
        // U2.
        writePreset(userPreset(0), QStringLiteral("U1"), QStringLiteral("user"), QString(), 20);
        const QByteArray other = bytesOf(writePreset(userPreset(1), QStringLiteral("X"), QStringLiteral("natural"), QString(), 30));
        writePreset(userPreset(2), QStringLiteral("U2"), QStringLiteral("user"), QString(), 40);
        makeDock();
        HDRPresetGroupBox *box = boxTitled(QString::fromLatin1(c.moved));
        ASSERT_NE(box, nullptr);
        if (c.direction < 0)
            dock->movePresetUpClicked(box);
        else
            dock->movePresetDownClicked(box);
        EXPECT_EQ(titles(), c.order);
        QStringList names;
        for (int i = 0; i < 3; ++i)
            names << keyOf(userPreset(i), "DisplayName");
        EXPECT_EQ(names, c.fileNames);
        EXPECT_EQ(bytesOf(system), systemBytes);
        // X's file must keep its exact bytes even when a move passes over it.
        EXPECT_EQ(bytesOf(userPreset(1)), other);
        // Each box now points to the file that holds its preset.
        for (HDRPresetGroupBox *b : dock->m_vecPresetGroupBoxes)
            EXPECT_EQ(keyOf(b->m_pPostProcessing->GetFilePath(), "DisplayName"), b->title());
    }
}

TEST_F(UserPresets, ImportCheckCodes)
{
    // An installed preset named "Installiert" with TimeStamp 5: a file with that same name and
    // stamp gives 5, while the same name with stamp 6 gives 0.
    writeText(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"),
              presetText({{"DisplayName", "Installiert"}, {"TimeStamp", "5"}}));
    // From the cases: a missing TimeStamp gives 1, a missing DisplayName 2, a missing Category or
    // all three 3, the listed version differences 4, an installed duplicate 5, and a file in a
    // "pp_va_" folder 6. A missing key beats the add-on folder, but 4 beats a missing Category.
    const struct {
        const char *name;
        QString relativePath;
        QMap<QString, QString> keys; // "-" leaves a key out
        int expected;
    } cases[] = {
        {"complete", "a.ini", {}, 0},
        {"all names missing", "a.ini", {{"TimeStamp", "-"}, {"DisplayName", "-"}, {"Category", "-"}}, 3},
        {"time stamp missing", "a.ini", {{"TimeStamp", "-"}}, 1},
        {"display name missing", "a.ini", {{"DisplayName", "-"}}, 2},
        {"newer build", "a.ini", {{"VersionBuild", "3608"}}, 4},
        {"other family of an older version", "a.ini", {{"VersionFamily", "16"}, {"VersionMinor", "13"}}, 4},
        {"build carried into the minor", "a.ini", {{"VersionMinor", "13"}, {"VersionBuild", "103607"}}, 0},
        {"family without a build", "a.ini", {{"VersionFamily", "16"}, {"VersionBuild", "-"}}, 0},
        {"category missing, other family", "a.ini", {{"Category", "-"}, {"VersionFamily", "16"}}, 4},
        {"an add-on's folder", "pp_va_addon/a.ini", {}, 6},
        {"an add-on's file missing a key", "pp_va_addon/a.ini", {{"Category", "-"}}, 3},
        {"installed already", "a.ini", {{"DisplayName", "Installiert"}, {"TimeStamp", "5"}}, 5},
        {"same name, other time", "a.ini", {{"DisplayName", "Installiert"}, {"TimeStamp", "6"}}, 0},
        {"a major past 32 bits", "a.ini", {{"VersionMajor", "2147483647"}, {"VersionMinor", "2147483647"}}, 4},
        {"a major that is no number", "a.ini", {{"VersionMajor", "eins"}}, 0},
        {"not a preset at all", "a.ini", {{"TimeStamp", "-"}, {"DisplayName", "-"}}, 2},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case its own folder: the settings store caches files by path.
        const QString path = writeText(outside() + QString::number(n++) + QLatin1Char('/') + c.relativePath, presetText(c.keys));
        EXPECT_EQ(HDRPresetsDockWidget::checkImportPresetFile(path), c.expected);
    }
    // A file that does not exist gives 3, the same as a file with all three keys missing.
    EXPECT_EQ(HDRPresetsDockWidget::checkImportPresetFile(outside() + QStringLiteral("nothing.ini")), 3);
}

TEST_F(UserPresets, ImportCopiesAcceptedFilesAndReportsTheRest)
{
    // The one program preset, "A", always comes first among the titles; the checks below drop it
    // before comparing the added ones.
    writeText(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), presetText({{"DisplayName", "A"}, {"Category", "natural"}}));
    const QString good = writeText(outside() + QStringLiteral("a.ini"), presetText({}));
    const QString natural =
        writeText(outside() + QStringLiteral("n.ini"), presetText({{"DisplayName", "Natur"}, {"Category", "natural"}, {"TimeStamp", "9"}}));
    // The "<b>" in this file name must show up escaped in the report, not as markup.
    const QString marked = writeText(outside() + QStringLiteral("x<b>.ini"), presetText({{"DisplayName", "Fett"}, {"TimeStamp", "8"}}));
    const QString faulty = writeText(outside() + QStringLiteral("bad.ini"), presetText({{"DisplayName", "-"}}));
    // A "pp_va_" file name is reported under the add-ons and is not imported.
    const QString addon = writeText(outside() + QStringLiteral("pp_va_x.ini"), presetText({{"TimeStamp", "3"}}));
    // The report marks imported files in green and the rest in red.
    const QString green = QStringLiteral("<font color=\"#5fbf5f\">");
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    const struct {
        const char *name;
        QString chosen;
        QString report; // empty: no report box
        QStringList added;
    } cases[] = {
        {"nothing chosen", "cancel", "", {}},
        {"one imported", good, green + "Importierte Presets:<br/> - a.ini</font>", {"Fremd"}},
        {"faulty and add-on", faulty + "|" + addon,
         red + "Fehlerhafte Presets:<br/> - bad.ini</font><br/><br/>" + red + "Zu Addons gehörende Presets:<br/> - pp_va_x.ini</font>",
         {}},
        {"a name with markup", marked, green + "Importierte Presets:<br/> - x&lt;b&gt;.ini</font>", {"Fett"}},
        {"accepted and faulty", faulty + "|" + good,
         green + "Importierte Presets:<br/> - a.ini</font><br/><br/>" + red + "Fehlerhafte Presets:<br/> - bad.ini</font>",
         {"Fremd"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(userFolder()).removeRecursively();
        QDir().mkpath(userFolder());
        makeDock();
        shell->calls.clear();
        const qint64 importedBefore = statistic->value(QStringLiteral("m_iPresetsImported"));
        // The first answer goes to the file dialog and "Ok" to the report box, if one appears.
        ScriptedUser user({c.chosen, "Ok"});
        dock->importButtonClicked();
        // Cancelling shows only the file dialog; no report follows.
        if (c.report.isEmpty()) {
            EXPECT_EQ(user.titles, QStringList{QStringLiteral("Presets importieren")});
        } else {
            EXPECT_EQ(user.titles, (QStringList{"Presets importieren", "Preset Import Messagetitle"}));
            EXPECT_EQ(user.texts.join(QLatin1Char('\n')).toStdString(), c.report.toStdString());
        }
        QStringList added = titles();
        // Drops "A", the program preset, so that only the imported boxes remain.
        added.removeFirst();
        EXPECT_EQ(added, c.added);
        for (int i = 0; i < c.added.size(); ++i) {
            // Imported files are numbered from 0 in the order they were accepted, and each one is
            // applied and counted as a usage event.
            EXPECT_EQ(keyOf(userPreset(i), "DisplayName"), c.added[i]);
            EXPECT_TRUE(shell->calls.contains(QStringLiteral("apply:") + c.added[i]));
            EXPECT_TRUE(shell->calls.contains(QStringLiteral("event:0603_PresetImport")));
        }
        // The statistic grows by exactly the number of presets added in this case.
        EXPECT_EQ(statistic->value(QStringLiteral("m_iPresetsImported")) - importedBefore, c.added.size());
    }

    // The same file a second time is a user preset by then.
    {
        // The dock is still the one from the last case, which already holds "Fremd", so the same
        // file is now reported as already present and adds no box.
        ScriptedUser user({good, "Ok"});
        dock->importButtonClicked();
        EXPECT_EQ(user.texts, QStringList{red + QStringLiteral("Bereits vorhandene Presets:<br/> - a.ini</font>")});
        EXPECT_EQ(titles(), (QStringList{"A", "Fremd"}));
    }

    // A copied file keeps its category: "natural" shows under its own button, not under the user's.
    QDir(userFolder()).removeRecursively();
    QDir().mkpath(userFolder());
    // Meins takes number 0, so the imported file lands at number 1.
    writePreset(userPreset(0), QStringLiteral("Meins"), QStringLiteral("user"), QString(), 4000);
    makeDock();
    {
        ScriptedUser user({natural, "Ok"});
        dock->importButtonClicked();
    }
    EXPECT_TRUE(QFileInfo::exists(userPreset(1)));
    EXPECT_EQ(keyOf(userPreset(1), "Category"), QStringLiteral("natural"));
    // The imported file keeps its "natural" category, so it shows under "Natürlich" but not under
    // "Benutzer".
    check(QStringLiteral("Natürlich"));
    EXPECT_TRUE(shownTitles().contains(QStringLiteral("Natur")));
    check(QStringLiteral("Benutzer"));
    EXPECT_FALSE(shownTitles().contains(QStringLiteral("Natur")));
}

TEST_F(UserPresets, AnImportThatCannotBeCopiedIsFaultyAndAddsNoBox)
{
    writeText(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), presetText({{"DisplayName", "A"}}));
    const QString good = writeText(outside() + QStringLiteral("a.ini"), presetText({}));
    makeDock();
    // The child's files cannot grow: the copy fails there.
    const auto outcome = TestSupport::RunWithFileSizeLimit(16, [&] {
        ScriptedUser user({good, "Ok"});
        dock->importButtonClicked();
        const QString expected =
            QStringLiteral("<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - a.ini</font>");
        // A failed copy counts as faulty: only the program's box remains and no user file 0
        // exists.
        return user.texts == QStringList{expected} && dock->m_vecPresetGroupBoxes.size() == 1 &&
               !QFileInfo::exists(userPreset(0));
    });
    EXPECT_EQ(outcome, TestSupport::LimitedOutcome::ReportedSuccess);
}

TEST_F(UserPresets, ExportWritesTheSelectedPresetAsTheUsers)
{
    const QString system = writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("A"),
                                       QStringLiteral("natural"), QString(), 1000, QStringLiteral("MP_calcPixelExposureValue"));
    writePreset(userPreset(0), QStringLiteral("Meins"), QStringLiteral("user"), QString(), 4000);
    const struct {
        const char *name;
        const char *selected; // nullptr: none highlighted
        QString category;
        QString stamp;
    } cases[] = {
        {"nothing selected", nullptr, "", ""},
        {"a program preset", "A", "user", QString::number(kNowSeconds)},
        {"a user preset", "Meins", "user", "4000"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        makeDock();
        dock->resetLabelHighlights();
        // With nothing highlighted, no dialog appears and no file is written.
        HDRPresetGroupBox *box = c.selected ? boxTitled(QString::fromLatin1(c.selected)) : nullptr;
        if (box)
            box->setHighlighted(true);
        const QString target = outside() + QStringLiteral("export%1.ini").arg(n++);
        shell->calls.clear();
        ScriptedUser user({target});
        dock->exportButtonClicked();
        if (!box) {
            EXPECT_TRUE(user.titles.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(target));
            continue;
        }
        EXPECT_EQ(user.titles, QStringList{QStringLiteral("Preset exportieren")});
        // The proposed file name ends in the selected preset's display name.
        EXPECT_TRUE(user.proposals.value(0).endsWith(QLatin1Char('/') + QString::fromLatin1(c.selected)));
        // Exports always get category "user". A program preset gets the current time as its
        // TimeStamp, while the user's preset keeps 4000.
        EXPECT_EQ(keyOf(target, "Category"), c.category);
        EXPECT_EQ(keyOf(target, "TimeStamp"), c.stamp);
        // The exported file carries VersionBuild 3607, although writePreset writes no version keys
        // into the source files.
        EXPECT_EQ(keyOf(target, "VersionBuild"), QStringLiteral("3607"));
        EXPECT_EQ(shell->calls, QStringList{QStringLiteral("event:0604_PresetExport")});
        // The preset in the dock is as it was.
        EXPECT_EQ(box->m_pPostProcessing->GetCategory(), QString::fromLatin1(c.selected) == QLatin1String("A") ? "natural" : "user");
        EXPECT_FALSE(box->m_pPostProcessing->GetFilePath().startsWith(outside()));
    }
}

class PresetCombination : public UserPresets {
protected:
    void SetUp() override
    {
        UserPresets::SetUp();
        // A is a program preset with the exposure kernel and B is user file 0 with the contrast
        // kernel, so the combination's operators show which preset came first.
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"),
                    QString(), 1000, QStringLiteral("MP_calcPixelExposureValue"));
        writePreset(userPreset(0), QStringLiteral("B"), QStringLiteral("user"), QString(), 4000,
                    QStringLiteral("MP_calcPixelContrast"));
        makeDock();
        // The window is built on the current dock and must be destroyed before that dock.
        window = std::make_unique<HDRPresetCombineWindow>(nullptr, dock.get());
    }
    void TearDown() override
    {
        // The window goes first because it refers to the dock, which the base TearDown destroys.
        window.reset();
        UserPresets::TearDown();
    }
    std::unique_ptr<HDRPresetCombineWindow> window;
};

TEST_F(PresetCombination, ListsStartOnTheSelectionAndTheResultIsAThenB)
{
    const struct {
        const char *name;
        const char *highlighted; // nullptr: none
        int rowB;
        QString result;
        QStringList kernels;
    } cases[] = {
        {"nothing selected", nullptr, 0, "A + A", {"MP_calcPixelExposureValue", "MP_calcPixelExposureValue"}},
        {"B selected, A chosen second", "B", 0, "B + A", {"MP_calcPixelContrast", "MP_calcPixelExposureValue"}},
        {"B with itself", "B", 1, "B + B", {"MP_calcPixelContrast", "MP_calcPixelContrast"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dock->resetLabelHighlights();
        if (c.highlighted)
            boxTitled(QString::fromLatin1(c.highlighted))->setHighlighted(true);
        window->show();
        // List A starts on the highlighted preset, where B is row 1 after A, and on row 0 when
        // nothing is highlighted; list B always starts on row 0.
        EXPECT_EQ(window->m_pComboBoxA->currentIndex(), c.highlighted ? 1 : 0);
        EXPECT_EQ(window->m_pComboBoxB->currentIndex(), 0);
        EXPECT_EQ(window->m_pComboBoxA->count(), 2);
        // The result goes to the next free user number; B holds 0, so it is file 1.
        EXPECT_EQ(window->m_strResultPath, userPreset(1));
        // Choosing in list B writes the result file at once, named "<A> + <B>" with TimeStamp 0
        // and A's operators before B's.
        window->m_pComboBoxB->setCurrentIndex(c.rowB);
        EXPECT_EQ(keyOf(window->m_strResultPath, "DisplayName"), c.result);
        EXPECT_EQ(keyOf(window->m_strResultPath, "Category"), QStringLiteral("user"));
        EXPECT_EQ(keyOf(window->m_strResultPath, "TimeStamp"), QStringLiteral("0"));
        EXPECT_EQ(kernelsOf(window->m_strResultPath), c.kernels);
        EXPECT_EQ(window->m_pGroupBoxResult->title(), c.result);
        EXPECT_TRUE(QFileInfo::exists(HDRPresetCombineWindow::tempPathA()));
        // Cancelling hides the window and deletes the result and both temporary files; after every
        // case the dock still holds only A and B.
        window->cancelClicked();
        EXPECT_FALSE(window->isVisible());
        for (const QString &path : {window->m_strResultPath, HDRPresetCombineWindow::tempPathA(), HDRPresetCombineWindow::tempPathB()})
            EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    }
    EXPECT_EQ(titles(), (QStringList{"A", "B"}));
}

TEST_F(PresetCombination, NamingCancelledKeepsTheWindowConfirmedAddsTheUsersPreset)
{
    // Unsaved changes of a preset reach the combination.
    boxTitled(QStringLiteral("A"))->m_pPostProcessing->m_vecOperators[0].bActive = false;
    window->show();
    // Row 1 in list B is B, so the combination is A then B.
    window->m_pComboBoxB->setCurrentIndex(1);
    {
        // Rejecting the naming dialog keeps the window open and the result file in place, and the
        // result already holds A's unsaved, switched-off operator.
        ScriptedUser user({"reject"});
        window->confirmClicked();
        EXPECT_EQ(user.titles, QStringList{QStringLiteral("Voreinstellungen kombinieren")});
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QFileInfo::exists(window->m_strResultPath));
    EXPECT_FALSE(QSettings(window->m_strResultPath, QSettings::IniFormat).value(QStringLiteral("Operator_000000/bActive")).toBool());

    shell->calls.clear();
    {
        // Once a name is given, the window closes, the temporary files go, and the result becomes
        // a new, highlighted and applied user preset.
        ScriptedUser user({"text:Zusammen"});
        window->confirmClicked();
    }
    EXPECT_FALSE(window->isVisible());
    const QString result = userPreset(1);
    EXPECT_EQ(keyOf(result, "DisplayName"), QStringLiteral("Zusammen"));
    EXPECT_EQ(keyOf(result, "Category"), QStringLiteral("user"));
    EXPECT_EQ(keyOf(result, "TimeStamp"), QStringLiteral("0"));
    EXPECT_EQ(kernelsOf(result), (QStringList{"MP_calcPixelExposureValue", "MP_calcPixelContrast"}));
    EXPECT_FALSE(QFileInfo::exists(HDRPresetCombineWindow::tempPathA()));
    EXPECT_FALSE(QFileInfo::exists(HDRPresetCombineWindow::tempPathB()));
    EXPECT_EQ(titles(), (QStringList{"A", "B", "Zusammen"}));
    EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("Zusammen")});
    EXPECT_EQ(shell->calls, QStringList{QStringLiteral("apply:Zusammen")});
    // Confirming counts one created preset in the statistic.
    EXPECT_EQ(statistic->value(QStringLiteral("m_iPresetCreated")), 1);

    // The next showing takes the next free number.
    window->show();
    EXPECT_EQ(window->m_strResultPath, userPreset(2));
    // Cancelling does not use up a number, so the next showing still offers file 2.
    window->cancelClicked();
    window->show();
    EXPECT_EQ(window->m_strResultPath, userPreset(2));
    window->cancelClicked();
}

TEST_F(PresetCombination, WithoutALoadablePresetNothingIsCombined)
{
    // The old window refers to the dock that makeDock is about to destroy, so it goes first.
    window.reset();
    auto catalogue = std::make_unique<HDRPostProcessingDockWidget>();
    // A post-processing dock whose known kernels contain neither preset's kernel is kept alive
    // while the presets dock is rebuilt.
    catalogue->m_lstKnownKernels = {QStringLiteral("MP_calcPixelSomethingElse")};
    makeDock();
    window = std::make_unique<HDRPresetCombineWindow>(nullptr, dock.get());
    window->show();
    // No preset is offered, the confirm button is disabled, and confirming shows no dialog and
    // writes no result file.
    EXPECT_EQ(window->m_pComboBoxA->count(), 0);
    EXPECT_FALSE(window->m_pConfirmButton->isEnabled());
    ScriptedUser user({});
    window->confirmClicked();
    EXPECT_TRUE(user.titles.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(window->m_strResultPath));
    window->cancelClicked();
}

} // namespace
