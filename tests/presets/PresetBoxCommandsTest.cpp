// The commands of one preset box: their questions (only while the options ask for safety
// queries), the usage counters and events, what reaches the dock, and the picture's menu.

#include "tests/presets/PresetsTestSupport.h"

#include "gui/Modal.h"
#include "platform/Platform.h"

#include <QtCore/QSettings>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>

namespace {

// Returns the same fixed status for any path, with the two values 100 × 2^30 and 50 × 2^30, so
// disk checks never depend on the real machine.
Platform::DiskStatus fakeDisk(const QString &) { return {100.0 * 1073741824.0, 50.0 * 1073741824.0}; }

// Answers boxes by button text, input dialogs with "text:<entered>", "accept" or "reject".
class Answers {
public:
    // Installs a modal handler that records each dialog's title and takes the next reply in order;
    // when the replies run out, it answers "reject". "accept" accepts any dialog. A message box
    // gets its button whose text equals the reply clicked. An input dialog with a "text:" reply
    // gets the rest of the reply as its text and is accepted. Anything else, such as a reply with
    // no matching button, rejects the dialog.
    explicit Answers(QStringList answers) : m_Answers(std::move(answers))
    {
        GUI::SetModalHandler([this](QDialog &dialog) {
            titles << dialog.windowTitle();
            const QString reply = m_Answers.isEmpty() ? QStringLiteral("reject") : m_Answers.takeFirst();
            if (reply == QLatin1String("accept")) {
                dialog.accept();
                return;
            }
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == reply) {
                        button->click();
                        return;
                    }
            } else if (auto *input = qobject_cast<QInputDialog *>(&dialog); input && reply.startsWith(QLatin1String("text:"))) {
                input->setTextValue(reply.mid(5));
                input->accept();
                return;
            }
            dialog.reject();
        });
    }
    // Removing the handler on destruction means that no later dialog calls into a destroyed
    // object.
    ~Answers() { GUI::SetModalHandler(nullptr); }
    QStringList titles;

private:
    QStringList m_Answers;
};

class PresetBoxCommands : public PresetsDockTest {
protected:
    // Sets up one system preset "A" and one user preset "Meins" with time stamp 4000 before the
    // dock is built. The user box is therefore the second box. The options window exists so that
    // its auto-safe check box can decide whether questions are asked.
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        Platform::SetDiskOverride(fakeDisk);
        options = std::make_unique<HDROptionsWindow>();
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"));
        mine = writePreset(userFolder() + QStringLiteral("tavrelpp_vu_mine.ini"), QStringLiteral("Meins"),
                           QStringLiteral("user"), QString(), 4000);
        makeDock();
    }
    void TearDown() override
    {
        // The base TearDown runs first; then the options window and the disk override are removed.
        PresetsDockTest::TearDown();
        options.reset();
        Platform::SetDiskOverride(nullptr);
    }
    HDRPresetGroupBox *userBox() const { return dock->m_vecPresetGroupBoxes[1]; }
    std::unique_ptr<HDROptionsWindow> options;
    QString mine;
};

TEST_F(PresetBoxCommands, QuestionsCountersEventsAndSignals)
{
    using Command = std::function<void(HDRPresetGroupBox *)>;
    const Command copy = [](HDRPresetGroupBox *b) { b->copyClicked(); };
    const Command remove = [](HDRPresetGroupBox *b) { b->deleteClicked(); };
    const Command rename = [](HDRPresetGroupBox *b) { b->renameClicked(); };
    const Command reset = [](HDRPresetGroupBox *b) { b->reloadButtonClicked(); };
    const Command up = [](HDRPresetGroupBox *b) { b->moveUpClicked(); };
    const Command down = [](HDRPresetGroupBox *b) { b->moveDownClicked(); };
    // Each case lists the command, whether safety questions are on, the replies, the expected
    // dialog titles, the counter to expect, the shell and dock calls, and the resulting name.
    // Cancelled or refused cases expect no counter and no dock call. A refused reset still records
    // its event but does not apply the preset, and moving a preset never asks, even with safety
    // on.
    const struct {
        const char *name;
        Command command;
        bool safety;
        QStringList answers;
        QStringList dialogs;
        QString counter;  // +1, empty for none
        QStringList shellCalls;
        QStringList dockCalls;
        QString title;  // the preset's name afterwards
    } cases[] = {
        {"copy", copy, true, {"text:Neu"}, {"Voreinstellung kopieren"}, "m_iPresetCreated", {"event:0605_PresetCreated"},
         {"copyPresetClicked:Neu"}, "Geändert"},
        {"copy with the proposal", copy, false, {"accept"}, {"Voreinstellung kopieren"}, "m_iPresetCreated",
         {"event:0605_PresetCreated"}, {"copyPresetClicked:Geändert (Kopie)"}, "Geändert"},
        {"copy cancelled", copy, true, {"reject"}, {"Voreinstellung kopieren"}, "", {}, {}, "Geändert"},
        {"delete confirmed", remove, true, {"Ja"}, {"Voreinstellung löschen"}, "m_iPresetDeleted",
         {"event:0606_PresetDeleted"}, {"deletePresetClicked"}, "Geändert"},
        {"delete refused", remove, true, {"Nein"}, {"Voreinstellung löschen"}, "", {}, {}, "Geändert"},
        {"delete without questions", remove, false, {}, {}, "m_iPresetDeleted", {"event:0606_PresetDeleted"},
         {"deletePresetClicked"}, "Geändert"},
        {"rename", rename, true, {"text:Neuer Name"}, {"Voreinstellung umbenennen"}, "m_iPresetRenamed",
         {"event:0607_PresetRenamed"}, {}, "Neuer Name"},
        {"rename cancelled", rename, true, {"reject"}, {"Voreinstellung umbenennen"}, "", {}, {}, "Geändert"},
        {"reset refused", reset, true, {"Nein"}, {"Voreinstellung zurücksetzen"}, "", {"event:0608_PresetToDefault"},
         {}, "Geändert"},
        {"reset confirmed", reset, true, {"Ja"}, {"Voreinstellung zurücksetzen"}, "",
         {"apply:Meins", "event:0608_PresetToDefault"}, {}, "Meins"},
        {"reset without questions", reset, false, {}, {}, "", {"apply:Meins", "event:0608_PresetToDefault"}, {},
         "Meins"},
        {"move up", up, true, {}, {}, "m_iPresetResorted", {}, {"movePresetUpClicked"}, "Geändert"},
        {"move down", down, true, {}, {}, "m_iPresetResorted", {}, {"movePresetDownClicked"}, "Geändert"},
    };
    // What the box hands on is recorded here; the dock's own handling has tests of its own.
    QStringList emitted;
    {
        HDRPresetGroupBox *box = userBox();
        // The dock's own handlers for these four signals are disconnected, so no copy, deletion or
        // move really happens. Recorders take their place, with the dock as context. Rename and
        // reset are left connected; their effects are checked through the file and the shell.
        QObject::disconnect(box, &HDRPresetGroupBox::copyPresetClicked, dock.get(), nullptr);
        QObject::disconnect(box, &HDRPresetGroupBox::deletePresetClicked, dock.get(), nullptr);
        QObject::disconnect(box, &HDRPresetGroupBox::movePresetUpClicked, dock.get(), nullptr);
        QObject::disconnect(box, &HDRPresetGroupBox::movePresetDownClicked, dock.get(), nullptr);
        QObject::connect(box, &HDRPresetGroupBox::copyPresetClicked, dock.get(),
                         [&emitted](HDRPresetGroupBox *, const QString &name) { emitted << "copyPresetClicked:" + name; });
        QObject::connect(box, &HDRPresetGroupBox::deletePresetClicked, dock.get(),
                         [&emitted](HDRPresetGroupBox *) { emitted << "deletePresetClicked"; });
        QObject::connect(box, &HDRPresetGroupBox::movePresetUpClicked, dock.get(),
                         [&emitted](HDRPresetGroupBox *) { emitted << "movePresetUpClicked"; });
        QObject::connect(box, &HDRPresetGroupBox::movePresetDownClicked, dock.get(),
                         [&emitted](HDRPresetGroupBox *) { emitted << "movePresetDownClicked"; });
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The preset file is rewritten for each case, so an earlier rename or reset cannot leak
        // into the next one. The box is then put in a changed state: renamed to "Geändert", with
        // reset and save enabled and no highlight.
        writePreset(mine, QStringLiteral("Meins"), QStringLiteral("user"), QString(), 4000);
        HDRPresetGroupBox *box = userBox();
        box->setPresetFile(mine);
        box->m_pPostProcessing->SetDisplayName(QStringLiteral("Geändert"));
        box->setResetEnabled(true);
        box->m_pSaveButton->setEnabled(true);
        box->setHighlighted(false);
        options->m_pAutoSafeBoxCheckBox->setChecked(c.safety);
        // Counting starts from nothing: no file, a fresh set of counters at the shell's address.
        QFile::remove(folder.path() + QStringLiteral("/statistic.ini"));
        statistic.emplace(folder.path() + QStringLiteral("/"));
        shell->calls.clear();
        emitted.clear();

        // The Answers object lives only for this case and removes its handler when the iteration
        // ends.
        Answers answers(c.answers);
        c.command(box);
        EXPECT_EQ(answers.titles, c.dialogs);
        // Exactly the case's counter must be 1; every other counter must stay at 0 in the fresh
        // statistic file.
        for (const char *counter : {"m_iPresetCreated", "m_iPresetDeleted", "m_iPresetRenamed", "m_iPresetResorted"})
            EXPECT_EQ(statistic->value(QString::fromLatin1(counter)), c.counter == QLatin1String(counter) ? 1 : 0)
                << counter;
        EXPECT_EQ(shell->calls, c.shellCalls);
        EXPECT_EQ(emitted, c.dockCalls);
        EXPECT_EQ(box->m_pPostProcessing->GetDisplayName(), c.title);
        // Only the confirmed or unasked resets bring back the name "Meins", and only a confirmed
        // rename gives "Neuer Name".
        const bool reloaded = c.title == QLatin1String("Meins");
        const bool renamed = c.title == QLatin1String("Neuer Name");
        // A file operation clears the changed mark; a reset also selects the box.
        EXPECT_EQ(box->m_pResetButton->isEnabled(), !reloaded && !renamed);
        EXPECT_EQ(box->m_pSaveButton->isEnabled(), !reloaded && !renamed);
        EXPECT_EQ(box->isHighlighted(), reloaded);
        EXPECT_EQ(box->m_pPostProcessing->m_bSourceChanged, reloaded);
        if (renamed) {
            const QSettings file(mine, QSettings::IniFormat);
            EXPECT_EQ(file.value(QStringLiteral("DisplayName")).toString(), QStringLiteral("Neuer Name"));
            // A rename writes the new name into the file but keeps the time stamp at 4000.
            EXPECT_EQ(file.value(QStringLiteral("TimeStamp")).toUInt(), 4000u);
        }
        // The flag is cleared, so the next case's check starts from false.
        box->m_pPostProcessing->m_bSourceChanged = false;
    }
}

TEST_F(PresetBoxCommands, ResetInCodeNeverAsksAndSelectsOnce)
{
    options->m_pAutoSafeBoxCheckBox->setChecked(true);
    Answers answers({});
    HDRPresetGroupBox *box = dock->m_vecPresetGroupBoxes[0];
    box->setResetEnabled(true);
    shell->calls.clear();
    // Called directly with these arguments, the reset asks nothing even though safety is on. It
    // applies "A", leaves "A" as the only highlighted box and disables the reset button.
    box->reloadClicked(true, false);
    EXPECT_TRUE(answers.titles.isEmpty());
    EXPECT_EQ(shell->calls, QStringList{QStringLiteral("apply:A")});
    EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("A")});
    EXPECT_FALSE(box->m_pResetButton->isEnabled());
}

TEST_F(PresetBoxCommands, PictureMenuOffersTheBoxesCommands)
{
    HDRPresetGroupBox *system = dock->m_vecPresetGroupBoxes[0];
    HDRPresetGroupBox *user = userBox();
    // The system box is built without save, rename or delete buttons.
    EXPECT_EQ(system->m_pSaveButton, nullptr);
    EXPECT_EQ(system->m_pRenameButton, nullptr);
    EXPECT_EQ(system->m_pDeleteButton, nullptr);
    // The menu is created without a parent, so describe deletes it after reading its items.
    const auto describe = [](QMenu *menu) {
        QStringList items;
        for (QAction *action : menu->actions())
            items << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        delete menu;
        return items;
    };
    // The reset item is off until setResetEnabled(true), just as the reset button is.
    EXPECT_EQ(describe(system->createCommandMenu(nullptr)), (QStringList{"Zurücksetzen (off)", "Duplizieren"}));
    system->setResetEnabled(true);
    EXPECT_EQ(describe(system->createCommandMenu(nullptr)), (QStringList{"Zurücksetzen", "Duplizieren"}));
    EXPECT_EQ(describe(user->createCommandMenu(nullptr)),
              (QStringList{"Zurücksetzen (off)", "Einstellungen speichern (off)", "Umbenennen", "Duplizieren", "Löschen",
                           "Nach oben", "Nach unten"}));

    // Each item runs its button's command.
    options->m_pAutoSafeBoxCheckBox->setChecked(false);
    user->m_pPostProcessing->SetDisplayName(QStringLiteral("Anders"));
    user->m_pSaveButton->setEnabled(true);
    QMenu *menu = user->createCommandMenu(nullptr);
    // Item 1 is save. It writes the changed display name "Anders" into the file and disables the
    // save button again.
    menu->actions().at(1)->trigger();
    delete menu;
    EXPECT_EQ(QSettings(mine, QSettings::IniFormat).value(QStringLiteral("DisplayName")).toString(), QStringLiteral("Anders"));
    EXPECT_FALSE(user->m_pSaveButton->isEnabled());
    Answers answers({"text:Umbenannt"});
    menu = user->createCommandMenu(nullptr);
    // Item 2 is rename. With one "text:" reply, it shows the rename dialog once and renames the
    // box to "Umbenannt".
    menu->actions().at(2)->trigger();
    delete menu;
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("Voreinstellung umbenennen")});
    EXPECT_EQ(user->title(), QStringLiteral("Umbenannt"));
}

} // namespace
