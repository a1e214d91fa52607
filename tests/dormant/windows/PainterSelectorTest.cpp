// The painter's texture selector on a shell double that records the user texture operations.

#include "PainterSupport.h"

#include "dormant/selectivepainter/SePa_Selector.h"
#include "dormant/selectivepainter/SePa_TextureThumbnail.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QTimer>
#include <QtGui/QEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QStackedWidget>

#include <set>

namespace {

// Tests the painter's texture selector, whose 64 thumbnails map position p to texture slot 800 +
// p, against a shell double. The double logs each user texture operation as a call line and
// updates a set of existing slots. Each test sets the existing slots and the selection through
// Refresh and clears the logs with Reset. It then calls a selector or thumbnail handler and
// compares the shell's call log, the emitted select and close signals, the modal boxes the
// installed handler caught, and the captured standard output. A thumbnail refresh is recognised by
// the shell being asked about at least 64 slots.
class CTextureTestShell : public CPainterTestShell {
public:
    bool userTextureExists(int slot) const override
    {
        // Counted so a test can tell an operation followed by a thumbnail refresh, which asks
        // about every one of the 64 slots, from one without a refresh.
        ++m_iExistsCalls;
        return m_Files.count(slot) > 0;
    }
    int deleteUserTexture(int slot) override
    {
        Record(QStringLiteral("delete %1").arg(slot));
        // A non-zero result leaves the slot's file in place, so a later refresh still reports it.
        if (m_iResult == 0)
            m_Files.erase(slot);
        return m_iResult;
    }
    int deleteAllUserTextures() override
    {
        Record(QStringLiteral("deleteAll"));
        // Ignores m_iResult, so resetting the set always succeeds and leaves no slot with a file.
        m_Files.clear();
        return 0;
    }
    void reloadUserTextures() override { Record(QStringLiteral("reload")); }
    int createUserTexture(const QString &path, int slot) override
    {
        // Slot first, then path, as in "create 805 /in/a.jpg" for position 5.
        Record(QStringLiteral("create %1 %2").arg(slot).arg(path));
        if (m_iResult == 0)
            m_Files.insert(slot);
        return m_iResult;
    }
    int saveUserTextureAsImage(const QString &path, int slot) override
    {
        // The path is quoted so that an empty path still shows, as "saveImage 863 ''".
        Record(QStringLiteral("saveImage %1 '%2'").arg(slot).arg(path));
        return m_iResult;
    }
    int saveTextureDatabase(const QString &path) override
    {
        Record(QStringLiteral("saveSet %1").arg(path));
        return m_iResult;
    }
    int loadTextureDatabase(const QString &path) override
    {
        Record(QStringLiteral("loadSet %1").arg(path));
        if (m_iResult == 0)
            m_Files = m_LoadedFiles;
        return m_iResult;
    }
    QString getSaveTextureDatabaseFileName() override
    {
        Record(QStringLiteral("askSave"));
        // Both database dialogs return the same answer; the tests use an empty string for a
        // cancelled dialog.
        return m_strSetAnswer;
    }
    QString getOpenTextureDatabaseFileName() override
    {
        Record(QStringLiteral("askOpen"));
        return m_strSetAnswer;
    }

    // One line per call in call order; tests compare the whole list, so extra or reordered calls
    // fail.
    void Record(const QString &call) { m_Calls << call; }

    std::set<int> m_Files;        // slots whose file exists
    std::set<int> m_LoadedFiles;  // the files a loaded database leaves
    int m_iResult = 0;            // result of every int operation
    QString m_strSetAnswer;       // answer of both database dialogs
    // Cleared by the fixture's Reset before each case.
    QStringList m_Calls;
    // Mutable because userTextureExists is a const override.
    mutable int m_iExistsCalls = 0;
};

// Every modal box is recorded and answered: "Ja" / "Nein" click the button, anything else closes it.
struct ModalLog {
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    std::vector<Box> boxes;
    // The default clicks the yes button; tests set "Nein" for the no button or any other text,
    // such as "close", to close the box unanswered.
    QString answer = QStringLiteral("Ja");
};

// Builds the painter window on the texture shell and reaches its selector through the central
// controls. The options window is built first with its auto-safe box checked; the load and reset
// tests toggle that box to decide whether a question is asked.
class SelectorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        m_pShell = std::make_unique<CTextureTestShell>();
        // A 40 x 30 noise picture with seed 1, so the window has a picture to open on.
        m_pShell->SetPictures(40, 30, 1);
        m_pOptions = std::make_unique<HDROptionsWindow>();
        m_pOptions->m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pWindow = std::make_unique<CSelectivePainter>(m_pShell.get());
        m_pSelector = m_pWindow->GetCentralControls()->GetSelector();
        // Replaces the modal run so no dialog blocks the test: every dialog is treated as an
        // HDRMessageBox, logged with title, text and icon, then answered at once.
        GUI::SetModalHandler([this](QDialog &dialog) {
            auto &box = static_cast<HDRMessageBox &>(dialog);
            m_Modal.boxes.push_back({box.windowTitle(), box.text(), box.icon()});
            // A box without the requested button falls through to close, so "Ja" on a notice
            // without a yes button just closes it.
            if (m_Modal.answer == QLatin1String("Ja") && box.m_pYesButton)
                box.m_pYesButton->click();
            else if (m_Modal.answer == QLatin1String("Nein") && box.m_pNoButton)
                box.m_pNoButton->click();
            else
                box.close();
        });
        // Both signals append to m_Signals in emission order, which the tests compare as a list
        // such as {"select 805", "close"}.
        QObject::connect(m_pSelector, &CSePa_Selector::SigTextureSelect,
                         [this](int slot) { m_Signals << QStringLiteral("select %1").arg(slot); });
        QObject::connect(m_pSelector, &CSePa_Selector::SigClose, [this] { m_Signals << QStringLiteral("close"); });
    }
    void TearDown() override
    {
        // The handler goes first because its lambda captures this fixture. The window is destroyed
        // before the shell, since it was built on the shell's raw pointer.
        GUI::SetModalHandler(nullptr);
        m_pWindow.reset();
        m_pOptions.reset();
        m_pShell.reset();
    }
    // The selector as the central controls open it.
    void Refresh(std::set<int> files, int selected = -1)
    {
        // The files must be set before UpdateThumbnails, because the refresh asks the shell which
        // slots exist; the selection is a slot number, -1 for none.
        m_pShell->m_Files = std::move(files);
        m_pSelector->SetSelectedTexture(selected);
        m_pSelector->UpdateThumbnails();
    }
    // Position 0..63; the returned reference assumes the selector has a thumbnail there.
    CSePa_TextureThumbnail &Thumb(int position) { return *m_pSelector->GetThumbnail(position); }
    // One flag per thumbnail, in position order, as the last refresh left it.
    std::vector<bool> HasTexture()
    {
        std::vector<bool> has;
        for (int i = 0; i < m_pSelector->GetThumbnailCount(); ++i)
            has.push_back(Thumb(i).GetSource().m_bHasTexture);
        return has;
    }
    // True as soon as any button of any thumbnail is visible; a closed row leaves all five hidden.
    bool AnyRowOpen()
    {
        for (int i = 0; i < m_pSelector->GetThumbnailCount(); ++i)
            for (int b = 0; b < Thumb(i).GetButtonCount(); ++b)
                if (Thumb(i).GetButton(b)->IsVisible())
                    return true;
        return false;
    }
    // Clears only the logs; existing slots, results and dialog answers stay as the case set them.
    void Reset()
    {
        m_pShell->m_Calls.clear();
        m_Signals.clear();
        m_Modal.boxes.clear();
    }

    std::unique_ptr<CTextureTestShell> m_pShell;
    std::unique_ptr<HDROptionsWindow> m_pOptions;
    std::unique_ptr<CSelectivePainter> m_pWindow;
    CSePa_Selector *m_pSelector = nullptr;
    ModalLog m_Modal;
    QStringList m_Signals;
};

} // namespace

// Lists only the methods CSePa_Selector declares itself, from methodOffset on, so renaming,
// reordering or adding a signal or slot changes the list.
TEST_F(SelectorFixture, MetaObjectKeepsItsOrderAndSpelling)
{
    const QMetaObject &meta = CSePa_Selector::staticMetaObject;
    QStringList own;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        own << QString::fromLatin1(meta.method(i).methodSignature());
    EXPECT_EQ(own, QStringList({"SigTextureSelect(int)", "SigClose()", "OnTextureSelect(int)", "OnTextureLoad(int)",
                                "OnTextureSave(int)", "OnTextureDelete(int)", "OnLoadSet()", "OnSaveSet()",
                                "OnResetSet()", "OnDimTimeot()", "OnClose()"}));
}

TEST_F(SelectorFixture, ChoosingAndClosingEmitTheSlotThenClose)
{
    Refresh({}, -1);
    // Selecting emits the chosen position's slot, 800 + 5 = 805, only for positions 0..63; -1 and
    // 64 emit just close. Closing emits the current selection first when there is one, even slot
    // 0, then close.
    const struct {
        const char *what;
        int selected;
        std::function<void(CSePa_Selector &)> act;
        QStringList signalsWanted;
        const char *log;
    } cases[] = {
        {"select -1", 805, [](CSePa_Selector &s) { s.OnTextureSelect(-1); }, {"close"},
         "CSePa_Selector::OnTextureSelect() -> -1\n"},
        {"select 64", 805, [](CSePa_Selector &s) { s.OnTextureSelect(64); }, {"close"},
         "CSePa_Selector::OnTextureSelect() -> 64\n"},
        {"select 5", -1, [](CSePa_Selector &s) { s.OnTextureSelect(5); }, {"select 805", "close"},
         "CSePa_Selector::OnTextureSelect() -> 5\n"},
        {"close none", -1, [](CSePa_Selector &s) { s.OnClose(); }, {"close"}, "CSePa_Selector::OnClose()\n"},
        {"close 805", 805, [](CSePa_Selector &s) { s.OnClose(); }, {"select 805", "close"},
         "CSePa_Selector::OnClose()\n"},
        {"close 0", 0, [](CSePa_Selector &s) { s.OnClose(); }, {"select 0", "close"}, "CSePa_Selector::OnClose()\n"},
    };
    for (const auto &c : cases) {
        Reset();
        // The selection is set directly as a slot number, since 805 and 0 are not refreshed from
        // files here.
        m_pSelector->SetSelectedTexture(c.selected);
        testing::internal::CaptureStdout();
        c.act(*m_pSelector);
        // The selector's own line comes first; the window's receivers log after it.
        const std::string out = testing::internal::GetCapturedStdout();
        // Only the first captured line belongs to the selector; anything the window logs
        // afterwards is ignored.
        EXPECT_EQ(out.substr(0, out.find('\n') + 1), c.log) << c.what;
        EXPECT_EQ(m_Signals, c.signalsWanted) << c.what;
        // Choosing and closing never reach the shell.
        EXPECT_TRUE(m_pShell->m_Calls.isEmpty()) << c.what;
    }
}

TEST_F(SelectorFixture, RefreshShowsEverySlotWithItsFileSelectionAndBorder)
{
    // 0x204080 splits into the bytes 32, 64 and 128 that appear in the expected border style
    // sheet.
    MP_UI_SetFrameColor(0x204080);
    const QString border = QStringLiteral("QWidget { border-color: rgb( 32, 64, 128 ); }");
    // Preset to 0.3 so the test can see the refresh restore full opacity on every thumbnail.
    for (int i = 0; i < 64; ++i)
        Thumb(i).SetOpacity(0.3f);
    // Slots 800, 805 and 863 are positions 0, 5 and 63; the selection 805 is position 5.
    Refresh({800, 805, 863}, 805);
    EXPECT_TRUE(m_pSelector->HasAnyTexture());
    for (int i = 0; i < 64; ++i) {
        const bool has = i == 0 || i == 5 || i == 63;
        const SSePa_ThumbnailSource &source = Thumb(i).GetSource();
        EXPECT_EQ(source.m_iTextureIndex, 800 + i);
        EXPECT_EQ(source.m_bHasTexture, has) << i;
        EXPECT_EQ(source.m_bSelected, i == 5) << i;
        EXPECT_EQ(Thumb(i).GetWantedMode(), CSePa_Thumbnail::eTEXTURE);
        // Only thumbnails whose slot has a file get the frame-colour border; the others have an
        // empty style sheet.
        EXPECT_EQ(Thumb(i).styleSheet(), has ? border : QString()) << i;
        EXPECT_FLOAT_EQ(Thumb(i).GetOpacity(), 1.0f) << i;
        EXPECT_TRUE(Thumb(i).isEnabled());
    }
    // A deleted file loses its border; the flag follows the last refresh.
    Refresh({}, -1);
    EXPECT_FALSE(m_pSelector->HasAnyTexture());
    EXPECT_EQ(Thumb(5).styleSheet(), QString());
    EXPECT_FALSE(Thumb(5).GetSource().m_bSelected);
}

TEST_F(SelectorFixture, SetButtonsNeedATextureToSaveOrReset)
{
    CSePa_TextureDatabaseControls &controls = *m_pSelector->GetDatabaseControls();
    const struct {
        std::set<int> files;
        bool shown;
    } cases[] = {{{}, true}, {{812}, true}, {{812}, false}, {{}, false}};
    for (const auto &c : cases) {
        Refresh(c.files);
        if (c.shown)
            controls.OnShowSetControls();
        else
            controls.OnHideSetControls();
        const bool any = !c.files.empty();
        EXPECT_EQ(controls.IsShown(), c.shown);
        // The set button is the opposite of the others: enabled only while the set controls are
        // hidden.
        EXPECT_EQ(controls.GetSetButton()->isEnabled(), !c.shown);
        // Loading a set needs only the open controls; saving and resetting also need at least one
        // texture.
        EXPECT_EQ(controls.GetLoadButton()->isEnabled(), c.shown) << any;
        EXPECT_EQ(controls.GetSaveButton()->isEnabled(), c.shown && any) << any;
        EXPECT_EQ(controls.GetResetButton()->isEnabled(), c.shown && any) << any;
        for (QPushButton *button : {controls.GetLoadButton(), controls.GetSaveButton(), controls.GetResetButton()}) {
            // Each button sits in a stacked widget that shows the button as its current page only
            // while the controls are shown.
            auto *capsule = qobject_cast<QStackedWidget *>(button->parentWidget());
            ASSERT_NE(capsule, nullptr);
            EXPECT_EQ(capsule->currentWidget() == button, c.shown);
        }
    }
    // A texture made while the controls are open enables saving at the refresh.
    Refresh({});
    controls.OnShowSetControls();
    // The base shell's image-dialog answer; m_iResult is still 0, so creating slot 803 succeeds
    // and the refresh that follows enables saving.
    m_pShell->m_strOpenAnswer = QStringLiteral("/in/a.jpg");
    m_pSelector->OnTextureLoad(3);
    EXPECT_TRUE(controls.GetSaveButton()->isEnabled());
}

TEST_F(SelectorFixture, TextureOperationsReachTheShellAndRefreshOnlyOnSuccess)
{
    // result is what every shell int operation returns; openAnswer answers the image dialog, empty
    // for no file; calls is the expected log; refreshed tells whether a thumbnail refresh
    // followed; notices is the expected number of critical boxes.
    const struct {
        const char *what;
        int result;
        QString openAnswer;
        std::function<void(CSePa_Selector &)> act;
        QStringList calls;
        bool refreshed;
        int notices;
    } cases[] = {
        {"create", 0, "/in/a.jpg", [](CSePa_Selector &s) { s.OnTextureLoad(5); }, {"create 805 /in/a.jpg"}, true, 0},
        {"create cancelled", -11, "/in/a.jpg", [](CSePa_Selector &s) { s.OnTextureLoad(5); },
         {"create 805 /in/a.jpg"}, false, 0},
        {"create unreadable", -1, "/in/a.jpg", [](CSePa_Selector &s) { s.OnTextureLoad(5); },
         {"create 805 /in/a.jpg"}, false, 0},
        {"create unwritable", -3, "/in/a.jpg", [](CSePa_Selector &s) { s.OnTextureLoad(5); },
         {"create 805 /in/a.jpg"}, false, 1},
        {"create no file", 0, "", [](CSePa_Selector &s) { s.OnTextureLoad(5); }, {}, false, 0},
        {"delete", 0, "", [](CSePa_Selector &s) { s.OnTextureDelete(7); }, {"delete 807", "reload"}, true, 0},
        {"delete refused", -10, "", [](CSePa_Selector &s) { s.OnTextureDelete(7); }, {"delete 807"}, false, 0},
        {"save image", 0, "", [](CSePa_Selector &s) { s.OnTextureSave(63); }, {"saveImage 863 ''"}, false, 0},
        {"save image fails", -3, "", [](CSePa_Selector &s) { s.OnTextureSave(63); }, {"saveImage 863 ''"}, false, 1},
        {"outside", 0, "/in/a.jpg",
         [](CSePa_Selector &s) {
             // Positions -1 and 64 lie outside 0..63, so none of the three handlers reaches the
             // shell or refreshes.
             for (int i : {-1, 64}) {
                 s.OnTextureLoad(i);
                 s.OnTextureSave(i);
                 s.OnTextureDelete(i);
             }
         },
         {}, false, 0},
    };
    for (const auto &c : cases) {
        // Each case starts with files at 805 and 807, positions 5 and 7.
        Refresh({805, 807});
        Reset();
        m_pShell->m_iResult = c.result;
        m_pShell->m_strOpenAnswer = c.openAnswer;
        const int existsBefore = m_pShell->m_iExistsCalls;
        c.act(*m_pSelector);
        EXPECT_EQ(m_pShell->m_Calls, c.calls) << c.what;
        // A refresh asks about each of the 64 slots, so at least 64 new exists calls show that one
        // happened.
        EXPECT_EQ(m_pShell->m_iExistsCalls - existsBefore >= 64, c.refreshed) << c.what;
        // Deleting asks nothing; only a file failure shows one notice.
        ASSERT_EQ(int(m_Modal.boxes.size()), c.notices) << c.what;
        if (c.notices) {
            // Any notice shown for a failed file operation is a critical box.
            EXPECT_EQ(m_Modal.boxes[0].icon, QMessageBox::Critical) << c.what;
        }
        // Texture operations never emit select or close.
        EXPECT_TRUE(m_Signals.isEmpty()) << c.what;
    }
    // The refresh shows what the operation left.
    Refresh({805});
    m_pShell->m_iResult = 0;
    // On result 0 the shell erases 805, and the following refresh shows position 5 empty and no
    // texture anywhere.
    m_pSelector->OnTextureDelete(5);
    EXPECT_FALSE(Thumb(5).GetSource().m_bHasTexture);
    EXPECT_FALSE(m_pSelector->HasAnyTexture());
}

TEST_F(SelectorFixture, LoggedLinesNameThePositionAndTheSlot)
{
    Refresh({});
    m_pShell->m_strOpenAnswer = QStringLiteral("/in/b.png");
    // Each handler logs the position it was given, then the slot it maps to, 800 + 2 = 802, with
    // the chosen path for loading.
    testing::internal::CaptureStdout();
    m_pSelector->OnTextureLoad(2);
    m_pSelector->OnTextureSave(3);
    m_pSelector->OnTextureDelete(4);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CSePa_Selector::OnTextureLoad() -> 2\n"
              "CSePa_Selector::OnTextureLoad() -> Index: 802 / /in/b.png\n"
              "CSePa_Selector::OnTextureSave() -> 3\n"
              "CSePa_Selector::OnTextureSave() -> Index: 803\n"
              "CSePa_Selector::OnTextureDelete() -> 4\n"
              "CSePa_Selector::OnTextureDelete() -> Index: 804\n");
}

TEST_F(SelectorFixture, LoadingASetAsksOnlyWhenTexturesWouldBeReplaced)
{
    // A question is expected only when a texture exists and the safety box is checked; the open
    // dialog follows only after "Ja" or when no question was asked.
    const struct {
        std::set<int> files;
        bool safetyBox;
        const char *answer;
        int asked;
        bool opened;
    } cases[] = {
        {{}, true, "Nein", 0, true},     {{810}, true, "Ja", 1, true},   {{810}, true, "Nein", 1, false},
        {{810}, true, "close", 1, false}, {{810}, false, "Nein", 0, true},
    };
    for (const auto &c : cases) {
        Refresh(c.files);
        Reset();
        m_pOptions->m_pAutoSafeBoxCheckBox->setChecked(c.safetyBox);
        m_Modal.answer = QString::fromLatin1(c.answer);
        // An empty answer cancels the open dialog, so no set is loaded even when the dialog was
        // reached.
        m_pShell->m_strSetAnswer = QString();  // the open dialog is cancelled
        m_pSelector->OnLoadSet();
        ASSERT_EQ(int(m_Modal.boxes.size()), c.asked) << c.answer;
        if (c.asked) {
            EXPECT_EQ(m_Modal.boxes[0].title, QStringLiteral("Texturdatenbank laden"));
            EXPECT_EQ(m_Modal.boxes[0].text, QStringLiteral("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"));
            EXPECT_EQ(m_Modal.boxes[0].icon, QMessageBox::Question);
        }
        EXPECT_EQ(m_pShell->m_Calls, c.opened ? QStringList{"askOpen"} : QStringList{}) << c.answer;
    }
}

TEST_F(SelectorFixture, ALoadedSetRefreshesAndClosesRowsARefusedOneShowsOneNotice)
{
    // With the box off, loading asks no question, so each case reaches the open dialog directly.
    m_pOptions->m_pAutoSafeBoxCheckBox->setChecked(false);
    const struct {
        int result;
        bool refreshed;
        int notices;
    } cases[] = {{0, true, 0}, {-3, false, 1}, {-8, false, 0}};
    for (const auto &c : cases) {
        Refresh({801});
        Reset();
        // An action row is opened on position 1 so that the rows closing after a successful load
        // can be checked.
        Thumb(1).OnOpenPresssed();
        m_pShell->m_iResult = c.result;
        m_pShell->m_strSetAnswer = QStringLiteral("/sets/a.tdb");
        // The loaded set holds 820 and 821, so success shows position 20 with a file and position
        // 1 without.
        m_pShell->m_LoadedFiles = {820, 821};
        m_pSelector->OnLoadSet();
        EXPECT_EQ(m_pShell->m_Calls, QStringList({"askOpen", "loadSet /sets/a.tdb"})) << c.result;
        EXPECT_EQ(Thumb(20).GetSource().m_bHasTexture, c.refreshed) << c.result;
        EXPECT_EQ(Thumb(1).GetSource().m_bHasTexture, !c.refreshed) << c.result;
        EXPECT_EQ(AnyRowOpen(), !c.refreshed) << c.result;
        ASSERT_EQ(int(m_Modal.boxes.size()), c.notices) << c.result;
        if (c.notices) {
            EXPECT_EQ(m_Modal.boxes[0].title, QStringLiteral("Texturdatenbank laden"));
            EXPECT_EQ(m_Modal.boxes[0].icon, QMessageBox::Critical);
        }
    }
    // Saving: a cancelled dialog writes nothing; a failed write shows one notice.
    Reset();
    // An empty answer cancels the save dialog, so only the question is logged.
    m_pShell->m_strSetAnswer = QString();
    m_pSelector->OnSaveSet();
    EXPECT_EQ(m_pShell->m_Calls, QStringList({"askSave"}));
    m_pShell->m_strSetAnswer = QStringLiteral("/sets/b");
    m_pShell->m_iResult = -3;
    m_pSelector->OnSaveSet();
    // The log keeps both saves because Reset is not called between them.
    EXPECT_EQ(m_pShell->m_Calls, QStringList({"askSave", "askSave", "saveSet /sets/b"}));
    ASSERT_EQ(m_Modal.boxes.size(), 1u);
    EXPECT_EQ(m_Modal.boxes[0].title, QStringLiteral("Texturdatenbank speichern"));
}

TEST_F(SelectorFixture, ResettingTheSetAsksEveryTimeUnlessTheBoxIsOff)
{
    // Unlike loading a set, resetting asks even when no texture exists, as the first case shows.
    const struct {
        std::set<int> files;
        bool safetyBox;
        const char *answer;
        int asked;
        bool reset;
    } cases[] = {
        {{}, true, "Ja", 1, true}, {{830}, true, "Nein", 1, false}, {{830}, false, "Nein", 0, true},
    };
    for (const auto &c : cases) {
        Refresh(c.files);
        Reset();
        // An open row on position 2 shows whether the reset closed all rows.
        Thumb(2).OnOpenPresssed();
        m_pOptions->m_pAutoSafeBoxCheckBox->setChecked(c.safetyBox);
        m_Modal.answer = QString::fromLatin1(c.answer);
        m_pSelector->OnResetSet();
        ASSERT_EQ(int(m_Modal.boxes.size()), c.asked) << c.answer;
        if (c.asked) {
            EXPECT_EQ(m_Modal.boxes[0].title, QStringLiteral("Texturdatenbank zurücksetzen"));
        }
        // A confirmed reset deletes all user textures and then reloads them; a refused one touches
        // nothing.
        EXPECT_EQ(m_pShell->m_Calls, c.reset ? QStringList({"deleteAll", "reload"}) : QStringList{}) << c.answer;
        EXPECT_EQ(AnyRowOpen(), !c.reset) << c.answer;
        // After a reset no texture may remain.
        EXPECT_FALSE(m_pSelector->HasAnyTexture() && c.reset);
    }
}

TEST_F(SelectorFixture, DimmingStepsTowardsTheTargetAndKeepsCornersAndFilesOpaque)
{
    // The file at 810 keeps position 10 opaque while the empty thumbnails dim.
    Refresh({810});
    QTimer *timer = m_pSelector->GetDimTimer();
    // One tick moves the level 0.2 towards the target and stops at it: 1.0 gives 0.8, 0.4 gives
    // 0.3 rather than 0.2, 0.5 gives 0.6 rather than 0.7, and 0.3 gives 0.5. Equal levels take no
    // step.
    const struct {
        float from, to, after;
        bool stepped;
    } cases[] = {
        {1.0f, 0.3f, 0.8f, true}, {0.4f, 0.3f, 0.3f, true}, {0.5f, 0.6f, 0.6f, true},
        {0.3f, 1.0f, 0.5f, true}, {0.3f, 0.3f, 0.3f, false},
    };
    for (const auto &c : cases) {
        m_pSelector->StartDimming(c.from, c.to);
        // Stopping the timer first makes isActive afterwards show whether the tick itself
        // restarted it.
        timer->stop();
        m_pSelector->OnDimTimeot();
        EXPECT_FLOAT_EQ(m_pSelector->GetDimLevel(), c.after) << c.from << " -> " << c.to;
        // Each step restarts the timer; the end of the fade leaves it stopped.
        EXPECT_EQ(timer->isActive(), c.stepped) << c.from << " -> " << c.to;
        if (!c.stepped)
            continue;
        for (int i = 0; i < 64; ++i) {
            // Positions 0, 7, 56 and 63, the corners of the 8 x 8 grid, and position 10 with its
            // file stay fully opaque.
            const bool opaque = i == 0 || i == 7 || i == 56 || i == 63 || i == 10;
            EXPECT_FLOAT_EQ(Thumb(i).GetOpacity(), opaque ? 1.0f : c.after) << i;
        }
    }
    // Showing the page fades the empty slots to 0.3 on the timer.
    m_pWindow->show();
    // Page 1 makes the selector visible; the real timer then runs while qWaitFor spins the event
    // loop.
    m_pWindow->GetCentralControls()->SetPageIndex(1);
    ASSERT_TRUE(m_pSelector->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pSelector->GetDimLevel() == CSePa_Selector::kDimTarget; }, 3000));
    EXPECT_FLOAT_EQ(Thumb(1).GetOpacity(), 0.3f);
    EXPECT_FLOAT_EQ(Thumb(10).GetOpacity(), 1.0f);
    // A refresh makes every thumbnail opaque and fades the empty ones again.
    m_pSelector->UpdateThumbnails();
    EXPECT_FLOAT_EQ(Thumb(1).GetOpacity(), 1.0f);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Thumb(1).GetOpacity() == CSePa_Selector::kDimTarget; }, 3000));
}

TEST_F(SelectorFixture, ActionRowOpensWithItsOpenButtonAndClosesWithItsCloseButton)
{
    Refresh({});
    CSePa_TextureThumbnail &t = Thumb(9);
    // Button 0 is the open button; the other four form the action row.
    ASSERT_EQ(t.GetButtonCount(), 5);
    const auto visible = [&] {
        std::vector<bool> v;
        for (int b = 0; b < 5; ++b)
            v.push_back(t.GetButton(b)->IsVisible());
        return v;
    };
    testing::internal::CaptureStdout();
    t.OnOpenPresssed();
    EXPECT_EQ(visible(), std::vector<bool>({false, true, true, true, true}));
    t.OnClosePresssed();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CSePa_TextureThumbnail::OnOpenPresssed()\nCSePa_TextureThumbnail::OnClosePresssed()\n");
    // The open button comes back after its delay, the row is gone at once.
    EXPECT_EQ(visible(), std::vector<bool>({false, false, false, false, false}));
    // The open button's show timer is pending, so the open button returns only after its delay.
    EXPECT_TRUE(t.GetButton(CSePa_TextureThumbnail::eOPEN)->GetShowTimer()->isActive());

    t.OnOpenPresssed();
    // Closes every row at once and cancels the pending show timer of the open button.
    m_pSelector->HideThumbnailButtons();
    EXPECT_FALSE(AnyRowOpen());
    EXPECT_FALSE(t.GetButton(CSePa_TextureThumbnail::eOPEN)->GetShowTimer()->isActive());
}

TEST_F(SelectorFixture, PressesOnTheRowTriggerItsActionWithoutChoosingTheThumbnail)
{
    Refresh({});
    // Shown and on page 1 so the simulated clicks reach a visible thumbnail.
    m_pWindow->show();
    m_pWindow->GetCentralControls()->SetPageIndex(1);
    CSePa_TextureThumbnail &t = Thumb(9);
    ASSERT_TRUE(t.isVisible());
    m_pShell->m_strOpenAnswer = QStringLiteral("/in/c.jpg");
    // Button rectangles are in the thumbnail's coordinates, so their centres serve directly as
    // click points.
    const auto centre = [&](int b) { return t.GetButton(b)->GetRect().center(); };

    t.OnOpenPresssed();
    Reset();
    // With the row open, load creates slot 809 with /in/c.jpg, save logs an empty path, and delete
    // logs delete then reload; none of them emits select or close.
    QTest::mouseClick(&t, Qt::LeftButton, {}, centre(CSePa_TextureThumbnail::eLOAD));
    QTest::mouseClick(&t, Qt::LeftButton, {}, centre(CSePa_TextureThumbnail::eSAVE));
    QTest::mouseClick(&t, Qt::LeftButton, {}, centre(CSePa_TextureThumbnail::eDELETE));
    EXPECT_EQ(m_pShell->m_Calls, QStringList({"create 809 /in/c.jpg", "saveImage 809 ''", "delete 809", "reload"}));
    EXPECT_TRUE(m_Signals.isEmpty());

    QTest::mouseClick(&t, Qt::LeftButton, {}, centre(CSePa_TextureThumbnail::eCLOSE));
    EXPECT_FALSE(t.IsActionRowOpen());
    EXPECT_TRUE(m_Signals.isEmpty());
    // With the row closed the same places choose the thumbnail.
    QTest::mouseClick(&t, Qt::LeftButton, {}, centre(CSePa_TextureThumbnail::eLOAD));
    // The load button's centre now falls on the thumbnail itself, which selects slot 809 and
    // closes.
    EXPECT_EQ(m_Signals, QStringList({"select 809", "close"}));
}

TEST_F(SelectorFixture, DelayedButtonAppearsAfterItsTimerOnlyWhileEnabled)
{
    Refresh({});
    m_pWindow->show();
    m_pWindow->GetCentralControls()->SetPageIndex(1);
    CSePa_TextureThumbnail &t = Thumb(12);
    CSePa_ThumbnailButton &open = *t.GetButton(CSePa_TextureThumbnail::eOPEN);
    ASSERT_TRUE(open.IsDelayed());
    // The delay is the thumbnail's own kOpenDelayMs constant.
    EXPECT_EQ(open.GetShowTimer()->interval(), CSePa_TextureThumbnail::kOpenDelayMs);

    // The pointer enters: the button waits for its timer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), t.mapToGlobal(QPointF(5, 5)));
    // Entering keeps the open button enabled but hidden until its show timer fires.
    QApplication::sendEvent(&t, &enter);
    EXPECT_TRUE(open.IsEnabled());
    EXPECT_FALSE(open.IsVisible());
    EXPECT_TRUE(open.GetShowTimer()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return open.IsVisible(); }, 3000));

    // Leaving hides it; a button disabled before its timer runs never shows.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&t, &leave);
    EXPECT_FALSE(open.IsVisible());
    QApplication::sendEvent(&t, &enter);
    // Disabling leaves the timer to run out without showing the button.
    open.SetEnabled(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !open.GetShowTimer()->isActive(); }, 3000));
    EXPECT_FALSE(open.IsVisible());

    // Hiding stops a pending timer.
    open.SetEnabled(true);
    open.Show();
    // Hiding before the timer fires stops it, so the button never appears.
    open.Hide();
    EXPECT_FALSE(open.GetShowTimer()->isActive());
    // An undelayed button shows at once.
    CSePa_ThumbnailButton &save = *t.GetButton(CSePa_TextureThumbnail::eSAVE);
    EXPECT_FALSE(save.IsDelayed());
    save.Show();
    EXPECT_TRUE(save.IsVisible());
}

TEST_F(SelectorFixture, HoverEntersAndLeavesOnceWithOneTooltip)
{
    Refresh({});
    CSePa_ThumbnailButton &b = *Thumb(3).GetButton(CSePa_TextureThumbnail::eDELETE);
    const QRect r = b.GetRect();
    const struct {
        QPoint pos;
        int hover;
    } steps[] = {
        {r.topLeft(), 0},  // the border is outside
        {r.center(), 1},   {r.center() + QPoint(1, 1), 1},
        {r.bottomRight() + QPoint(1, 1), 0}, {r.center(), 1}, {QPoint(-1, -1), 0},
    };
    // Each point is in the thumbnail's coordinates. Hover is 1 only inside the rectangle: its
    // top-left corner and the point just past its bottom-right corner count as outside. The
    // tooltip is shown exactly while hover is 1.
    for (const auto &s : steps) {
        b.UpdateHover(s.pos);
        EXPECT_EQ(b.GetHover(), s.hover) << s.pos.x() << "," << s.pos.y();
        EXPECT_EQ(b.IsTooltipShown(), s.hover == 1);
    }
    // The delete button's tooltip text, checked after the hover steps.
    EXPECT_EQ(b.GetTooltip(), QStringLiteral("tooltip Textur löschen"));
}
