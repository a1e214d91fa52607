// The batch window with real docks around it: its construction and modes, list heights, save
// formats and their file, folder dialogs, rename mask, defaults and the application's batch state.

#include "batch/HDRBatchWindow.h"

#include "docks/HDROperatorDockWidget.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HelperServices.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtGui/QTextDocument>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The main window as the batch window reaches it: the dialog folder memory kept in memory, the
// texture requests counted.
class BatchShell : public IShellServices {
public:
    // Last value stored per key, which loadLastSaveFormatValue hands back. Tests also seed it
    // directly, for example lastDialogPath, to choose the folder a dialog starts in.
    QMap<QString, QString> lastValues;
    // Every save in call order, formatted as "key=value|flag", where the flag is the cut-to-folder
    // argument printed as 0 or 1. A test can then compare the whole sequence, such as
    // "lastDialogPath=/some/dir|0" twice.
    QStringList saves;
    // Counts ensureTexturesLoaded calls. The batch state test expects exactly one after a single
    // show.
    int textureRequests = 0;

    // Records the call and also updates the map, so a load later in the same test sees the value
    // that was just stored.
    void saveLastSaveFormatValue(const QString &value, const QString &key, bool cutToFolder) override
    {
        saves << QStringLiteral("%1=%2|%3").arg(key, value).arg(cutToFolder);
        lastValues[key] = value;
    }
    // A key that was never saved or seeded yields an empty string, the default of QMap::value.
    QString loadLastSaveFormatValue(const QString &key) override { return lastValues.value(key); }
    void ensureTexturesLoaded() override { ++textureRequests; }
};

// Writes a minimal preset file. Only DisplayName differs between the three presets the fixture
// writes, and Truncate lets a rerun overwrite the file instead of appending.
void writePreset(const QString &path, const QString &name)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("[General]\nCategory=Natur\nDisplayName=%1\nTimeStamp=1000\n").arg(name).toUtf8());
}

QString readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty string, so contains() checks on it fail instead
    // of crashing.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Builds every dock and the batch window on top of a temporary current folder, then puts back the
// global settings and the previous current folder after each test.
class BatchWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // One worker and a 1920 by 1080 screen are the base case; the list height test changes the
        // screen width per case.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        // Batch mode starts at 0 so the show tests can see the switch to 1.
        MP_UI_SetBatchMode(0);
        ASSERT_TRUE(folder.isValid());
        // Saved so TearDown can leave the temporary folder before QTemporaryDir removes it.
        previousFolder = QDir::currentPath();
        // The presets go under settings/ relative to the new current folder; the ASSERT after the
        // docks are built checks that the presets dock found all three.
        QDir(folder.path()).mkpath(QStringLiteral("settings"));
        QDir::setCurrent(folder.path());
        QDir().mkpath(Helper::PerUserFolder());
        // Deletes any format file left in the per-user folder so each test starts from the mode
        // defaults, which the save format test relies on.
        QFile::remove(Helper::PerUserFolder() + QStringLiteral("batchsaveformat.ini"));
        // Three presets; the second is marked as failed below.
        const char *const names[] = {"Alpha", "Beta", "Gamma"};
        // Files are named tavrelpp_v3_0.ini to tavrelpp_v3_2.ini, one per name in order.
        for (int i = 0; i < 3; ++i)
            writePreset(folder.path() + QStringLiteral("/settings/tavrelpp_v3_%1.ini").arg(i), QLatin1String(names[i]));

        shell = std::make_unique<BatchShell>();
        shell->resize(1200, 1000);
        // Dock construction output is captured and thrown away so it stays out of the test log.
        testing::internal::CaptureStdout();
        info = std::make_unique<HDRInfoDockWidget>(shell.get());
        // The global is set before the remaining docks and the window are built, and TearDown
        // clears it before this dock is destroyed.
        g_pInfoDockWidget = info.get();
        options = std::make_unique<HDROptionsWindow>(shell.get());
        postProcessing = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("#"), shell.get());
        operators = std::make_unique<HDROperatorDockWidget>(QStringLiteral("#"), nullptr);
        presets = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("#"), shell.get());
        raw = std::make_unique<HDRRAWDevelopmentWindow>(shell.get());
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(presets->m_vecPresetGroupBoxes.size(), 3u);
        // Preset 1, "Beta", is marked failed so the preset list test can see it skipped while the
        // dock indices of the others stay intact.
        presets->m_vecPresetGroupBoxes[1]->m_bLoadFailed = true;
        // Built last because it receives the shell, the operator dock and the presets dock.
        window = std::make_unique<HDRBatchWindow>(shell.get(), operators.get(), presets.get());
    }
    void TearDown() override
    {
        // Cleared first so no dialog opened during teardown reaches a handler whose captured test
        // locals are already gone.
        GUI::SetModalHandler(nullptr);
        // Destruction runs in reverse order of construction, so the window goes before the docks
        // it holds pointers to.
        window.reset();
        raw.reset();
        presets.reset();
        operators.reset();
        postProcessing.reset();
        options.reset();
        // Cleared before the dock is destroyed so the global never points at a dead widget.
        g_pInfoDockWidget = nullptr;
        info.reset();
        shell.reset();
        // Global state is reset for the next test: batch mode off, and preview mode back on
        // because the batch state test turns it off.
        MP_UI_SetBatchMode(0);
        COptions::instance()->m_bPreviewMode = true;
        QDir::setCurrent(previousFolder);
    }

    // The same file SetUp deletes; the save format test reads and rewrites it.
    static QString formatFile() { return Helper::PerUserFolder() + QStringLiteral("batchsaveformat.ini"); }
    // Shows the window as a modal run would, without a running event loop.
    void showWindow()
    {
        testing::internal::CaptureStdout();
        window->show();
        // Keeps what the show printed so a test can search it afterwards.
        output = testing::internal::GetCapturedStdout();
    }

    // Declared before the widgets, so it is destroyed after all of them.
    QTemporaryDir folder;
    QString previousFolder;
    std::string output;
    std::unique_ptr<BatchShell> shell;
    std::unique_ptr<HDRInfoDockWidget> info;
    std::unique_ptr<HDROptionsWindow> options;
    std::unique_ptr<HDRPostProcessingDockWidget> postProcessing;
    std::unique_ptr<HDROperatorDockWidget> operators;
    std::unique_ptr<HDRPresetsDockWidget> presets;
    std::unique_ptr<HDRRAWDevelopmentWindow> raw;
    std::unique_ptr<HDRBatchWindow> window;
};

TEST_F(BatchWindowTest, ConstructionAndTheThreeModes)
{
    // The expected texts are the German source strings, because no translator is installed here.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Stapelverarbeitung"));
    EXPECT_EQ(window->windowIcon().name(), QStringLiteral("batch"));
    EXPECT_FALSE(window->windowIcon().isNull());

    QStringList matchItems;
    QList<int> matchData;
    for (int i = 0; i < window->m_pMatchModeComboBox->count(); ++i) {
        matchItems << window->m_pMatchModeComboBox->itemText(i);
        matchData << window->m_pMatchModeComboBox->itemData(i).toInt();
    }
    // The first item is automatic matching, the second single images, and then groups of 2 to 9
    // images.
    EXPECT_EQ(matchItems, (QStringList{"Automatische Zuordnung", "Einzelbilder", "2-Bilder Gruppierung",
                                       "3-Bilder Gruppierung", "4-Bilder Gruppierung", "5-Bilder Gruppierung",
                                       "6-Bilder Gruppierung", "7-Bilder Gruppierung", "8-Bilder Gruppierung",
                                       "9-Bilder Gruppierung"}));
    // Each item's data equals its index, so the data of a group item is its group size.
    EXPECT_EQ(matchData, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    QStringList dockOperators, windowOperators;
    for (int i = 0; i < operators->m_pOperatorList->count(); ++i)
        dockOperators << operators->m_pOperatorList->item(i)->text();
    for (int i = 0; i < window->m_pOperatorComboBox->count(); ++i)
        windowOperators << window->m_pOperatorComboBox->itemText(i);
    ASSERT_GE(dockOperators.size(), 2);
    // The operator combo box mirrors the dock's list item by item, in the same order.
    EXPECT_EQ(windowOperators, dockOperators);
    EXPECT_EQ(window->m_pOperatorComboBox->maxVisibleItems(), 15);
    // Empty right after construction; the preset list test finds it filled after the first show.
    EXPECT_EQ(window->m_pPresetComboBox->count(), 0);

    // The floating label is a top-level splash of its own.
    ASSERT_NE(g_pBatchHoverLabel, nullptr);
    // No parent, and splash plus stay-on-top flags, make it a free-floating window above the
    // others.
    EXPECT_EQ(g_pBatchHoverLabel->parent(), nullptr);
    EXPECT_TRUE(g_pBatchHoverLabel->windowFlags().testFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint));
    EXPECT_EQ(g_pBatchHoverLabel->size(), QSize(300, 300));

    // Widgets that belong only to batch mode. They are hidden in the browser and shown otherwise,
    // while the browser quit button does the opposite.
    const QList<QWidget *> batchOnly{window->m_pProcessingGroupBox, window->m_pTargetGroupBox,
                                     window->m_pAllActiveButton,     window->m_pAllInactiveButton,
                                     window->m_pOnepicSeriesButton,  window->m_pDefaultButton,
                                     window->m_pCancelButton,        window->m_pStartButton};
    const auto check = [&](bool browser) {
        SCOPED_TRACE(browser ? "browser" : "batch");
        for (QWidget *w : batchOnly)
            EXPECT_EQ(w->isHidden(), browser) << w->metaObject()->className();
        EXPECT_EQ(window->m_pBrowserQuitButton->isHidden(), !browser);
        EXPECT_FALSE(window->m_pStatusLabel->isHidden());
        // The source field's width depends on the mode: 627 in the browser and 200 in batch mode.
        EXPECT_EQ(window->m_pSourceLineEdit->width(), browser ? 627 : 200);
        EXPECT_EQ(window->windowTitle(), browser ? QStringLiteral("Bilddaten-Browser") : QStringLiteral("Stapelverarbeitung"));
        for (QWidget *w : {static_cast<QWidget *>(window->m_pResortOnlyCheckBox),
                           static_cast<QWidget *>(window->m_pPanoramaModeCheckBox),
                           static_cast<QWidget *>(window->m_pOptimizerModeCheckBox)})
            EXPECT_TRUE(w->isHidden());
    };
    // Browser mode comes first, so check(false) proves that leaving the browser restores every
    // batch-only widget.
    window->setBrowserMode(true);
    window->setFusionMode(false);
    check(true);
    window->setBrowserMode(false);
    check(false);

    // Fusion has no post-processing preset.
    window->setFusionMode(true);
    EXPECT_TRUE(window->m_pPresetLabel->isHidden());
    EXPECT_TRUE(window->m_pPresetComboBox->isHidden());
    window->setFusionMode(false);
    EXPECT_FALSE(window->m_pPresetComboBox->isHidden());

    // Resort-only, ticked by code, keeps the processing box hidden through a trip to the browser.
    window->m_pResortOnlyCheckBox->setChecked(true);
    // QCheckBox::setChecked does not emit clicked, so the visibility update is called by hand.
    window->updateResortVisibility();
    window->setBrowserMode(true);
    window->setBrowserMode(false);
    // After a trip through browser mode, resort-only still hides the processing box and the format
    // list and still shows the mask field.
    EXPECT_TRUE(window->m_pProcessingGroupBox->isHidden());
    EXPECT_FALSE(window->m_pResortMaskLineEdit->isHidden());
    EXPECT_TRUE(window->m_pFormatComboBox->isHidden());

    window.reset();
    // Destroying the window also resets the global hover label pointer.
    EXPECT_EQ(g_pBatchHoverLabel, nullptr);
}

TEST_F(BatchWindowTest, ListHeightFollowsTheMainWindowModeAndScreen)
{
    // Read from the table: a 3840 screen gives 100 less than a 1920 screen in every case. Browser
    // mode adds 120 at a main window height of 1000 and 145 at 500.
    const struct {
        int height;
        bool browser;
        int screen;
        int expected;
    } cases[] = {{1000, false, 1920, 560}, {1000, true, 1920, 680}, {500, false, 1920, 120}, {500, true, 1920, 265},
                 {1000, false, 3840, 460}, {1000, true, 3840, 580}, {500, false, 3840, 20},  {500, true, 3840, 165}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.browser << " " << c.screen);
        // The screen width goes through the settings and the main window is resized. The test
        // relies on setBrowserMode to recompute the list height from both.
        MP_SettingsSetWorkersAndScreen(1, c.screen, 1080);
        shell->resize(1200, c.height);
        window->setBrowserMode(c.browser);
        EXPECT_EQ(window->m_pSeriesScrollArea->height(), c.expected);
    }
}

TEST_F(BatchWindowTest, SaveFormatsAreRememberedPerMode)
{
    // A fresh home: the default of each mode, and the file comes with the first show.
    EXPECT_EQ(window->m_pFormatComboBox->currentText(), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    // Construction alone does not write the file; the first show does.
    EXPECT_FALSE(QFile::exists(formatFile()));
    window->setFusionMode(true);
    showWindow();
    EXPECT_EQ(window->m_pFormatComboBox->currentText(), QStringLiteral("Radiance RGBE (*.hdr)"));
    EXPECT_EQ(window->m_pFormatComboBox->currentData().toString(), QStringLiteral(".hdr"));
    // Showing in fusion mode writes that mode's index. Index 0 is the Radiance item, whose data is
    // ".hdr".
    EXPECT_TRUE(readFile(formatFile()).contains(QStringLiteral("saveformat_fusion=0")));
    window->close();

    window->setFusionMode(false);
    showWindow();
    EXPECT_EQ(window->m_pFormatComboBox->currentText(), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    // Selected by data instead of text. The saved "saveformat_pp=3" below shows that ".png" is
    // index 3 in the non-fusion list.
    window->m_pFormatComboBox->setCurrentIndex(window->m_pFormatComboBox->findData(QStringLiteral(".png")));
    window->close();
    // Closing writes the non-fusion key, and the fusion key from the earlier show stays in the
    // file.
    const QString text = readFile(formatFile());
    EXPECT_TRUE(text.contains(QStringLiteral("saveformat_pp=3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("saveformat_fusion=0"))) << text.toStdString();

    // Each mode restores its own choice: fusion gets ".hdr" back and the other mode gets ".png",
    // not the other mode's last index.
    window->setFusionMode(true);
    showWindow();
    EXPECT_EQ(window->m_pFormatComboBox->currentData().toString(), QStringLiteral(".hdr"));
    window->close();
    window->setFusionMode(false);
    showWindow();
    EXPECT_EQ(window->m_pFormatComboBox->currentData().toString(), QStringLiteral(".png"));
    window->close();

    // An index the list does not have: no current item, and -1 is never written.
    QFile::remove(formatFile());
    {
        // A handwritten file whose non-fusion index, 9, is past the end of the list, plus a key
        // the window does not use.
        QFile file(formatFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nsaveformat_pp=9\nsaveformat_fusion=2\nwritten_by=test\n");
    }
    showWindow();
    // An index the combo box lacks leaves it with no current item.
    EXPECT_EQ(window->m_pFormatComboBox->currentIndex(), -1);
    window->close();
    const QString after = readFile(formatFile());
    // The stored 9 survives the close, so the -1 of the empty selection is never written over it.
    EXPECT_TRUE(after.contains(QStringLiteral("saveformat_pp=9"))) << after.toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("-1"))) << after.toStdString();
}

TEST_F(BatchWindowTest, FolderDialogsRememberOnlyWithoutAnOptionsFolder)
{
    QTemporaryDir chosenDir, defaultDir;
    const QString chosen = chosenDir.path();
    QStringList answers;
    QStringList startFolders;
    // Stands in for running each dialog. It checks for folder-only mode, records the folder the
    // dialog opened in, then accepts the next queued path or rejects when the queue is empty.
    GUI::SetModalHandler([&](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(files->testOption(QFileDialog::ShowDirsOnly));
        startFolders << files->directory().absolutePath();
        const QString answer = answers.isEmpty() ? QStringLiteral("cancel") : answers.takeFirst();
        if (answer == QLatin1String("cancel")) {
            dialog.reject();
            return;
        }
        // Opens the parent folder and selects the answer inside it, so the accepted dialog reports
        // that folder as chosen.
        files->setDirectory(QFileInfo(answer).absolutePath());
        files->selectFile(answer);
        dialog.done(QDialog::Accepted);
    });
    QStringList sourceTexts;
    QObject::connect(window->m_pSourceLineEdit, &QLineEdit::textChanged,
                     [&](const QString &text) { sourceTexts << text; });

    // Cancelled: nothing changes, nothing is remembered.
    shell->lastValues[QStringLiteral("lastDialogPath")] = defaultDir.path();
    // Cancelled with the remembered folder seeded: the dialog opens there, and the field and the
    // memory are left alone.
    window->selectSource();
    EXPECT_EQ(startFolders.value(0), defaultDir.path());
    EXPECT_TRUE(sourceTexts.isEmpty());
    EXPECT_TRUE(shell->saves.isEmpty());

    // Chosen twice: remembered uncut each time; the second time the field passes through the
    // empty text, so the same folder is scanned again.
    answers = {chosen, chosen};
    // Two accepted choices of the same folder in a row.
    window->selectSource();
    window->selectSource();
    // Three changes from two choices. QLineEdit emits textChanged only when the text differs, so
    // the second choice first clears the field and then sets the folder, giving a fresh change
    // that triggers a rescan.
    EXPECT_EQ(sourceTexts, (QStringList{chosen, QString(), chosen}));
    EXPECT_EQ(window->m_strSourcePath, chosen);
    EXPECT_EQ(shell->saves, (QStringList{QStringLiteral("lastDialogPath=%1|0").arg(chosen),
                                         QStringLiteral("lastDialogPath=%1|0").arg(chosen)}));
    // Index 2 is the third dialog, the first having been cancelled. It opens at the field's
    // current text rather than the remembered folder.
    EXPECT_EQ(startFolders.value(2), chosen);  // the field's own text first

    // With a default folder for results, the target dialog opens there and remembers nothing.
    shell->saves.clear();
    startFolders.clear();
    // A non-empty result folder in the options makes the target dialog start there, and the choice
    // is not saved to the memory.
    options->m_pPathLineEdit[3]->setText(defaultDir.path());
    answers = {chosen};
    window->selectTarget();
    EXPECT_EQ(startFolders.value(0), defaultDir.path());
    EXPECT_EQ(window->m_pTargetLineEdit->text(), chosen);
    EXPECT_TRUE(shell->saves.isEmpty());
}

TEST_F(BatchWindowTest, SourceTextRescansOnlyAnotherExistingAbsoluteFolder)
{
    QTemporaryDir source;
    // An absolute folder that exists becomes the source path.
    window->m_pSourceLineEdit->setText(source.path());
    EXPECT_EQ(window->m_strSourcePath, source.path());
    window->m_pStatusLabel->setText(QStringLiteral("scanning"));
    // The target field never decides anything.
    window->m_pTargetLineEdit->setText(QStringLiteral("relative/target"));
    // Changing only the target text leaves the source path and the status untouched.
    EXPECT_EQ(window->m_strSourcePath, source.path());
    EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("scanning"));
    // Both a relative path and a missing folder must clear the source path and show the prompt.
    for (const QString &bad : {QStringLiteral("relative/folder"), source.path() + QStringLiteral("/missing")}) {
        SCOPED_TRACE(bad.toStdString());
        // Setting the valid folder again before each bad text makes the bad text a real change.
        // Clearing the status means any message seen afterwards comes from that change.
        window->m_pSourceLineEdit->setText(source.path());
        window->m_pStatusLabel->clear();
        window->m_pSourceLineEdit->setText(bad);
        EXPECT_TRUE(window->m_strSourcePath.isEmpty());
        EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
    }
}

TEST_F(BatchWindowTest, RenameMaskIsCleanedOnReturnOnlyAndTranslatedToANumberPattern)
{
    // Each run of # becomes %0Nd, where N is the run's length, so "###" becomes "%03d". Per the
    // table, with no run "_%03d_%02d" is appended, with one run "_%02d" is appended, and with
    // three runs nothing is added.
    const struct {
        const char *mask;
        const char *pattern;
    } patterns[] = {{"Name_###_##", "Name_%03d_%02d"}, {"Img##", "Img%02d_%02d"}, {"#", "%01d_%02d"},
                    {"", "_%03d_%02d"},                {"a#b##c###", "a%01db%02dc%03d"}, {"Plain", "Plain_%03d_%02d"}};
    for (const auto &p : patterns)
        EXPECT_EQ(HDRBatchWindow::maskToPattern(QString::fromUtf8(p.mask)), QString::fromUtf8(p.pattern)) << p.mask;

    showWindow();
    window->m_pResortOnlyCheckBox->setChecked(true);
    window->updateResortVisibility();
    // Makes the window active so setFocus below gives the mask field real focus before the key
    // press.
    QApplication::setActiveWindow(window.get());
    GUI::CLineEdit *mask = window->m_pResortMaskLineEdit;
    ASSERT_TRUE(mask->isVisible());
    QSignalSpy edited(mask, &QLineEdit::textEdited);

    const struct {
        QString typed;
        QString cleaned;
    } cleaning[] = {{QStringLiteral("a/b*c"), QStringLiteral("a_b_c")},
                    {QString::fromUtf8("Grün.%d ()-+#&$"), QString::fromUtf8("Gr_n__d ()-+#&$")}};
    for (const auto &c : cleaning) {
        SCOPED_TRACE(c.typed.toStdString());
        mask->setText(c.typed);
        mask->setFocus();
        // Return is the trigger that cleans the text; the mouse case below checks that losing
        // focus alone does not clean it.
        QTest::keyClick(mask, Qt::Key_Return);
        EXPECT_EQ(mask->text(), c.cleaned);
        EXPECT_EQ(mask->text().size(), c.typed.size());
    }

    // Leaving the field with the mouse changes nothing.
    mask->setText(QStringLiteral("x/y"));
    mask->setFocus();
    // Clicking into the target field and focusing it with a mouse reason leaves "x/y" with its
    // slash.
    QTest::mouseClick(window->m_pTargetLineEdit, Qt::LeftButton);
    window->m_pTargetLineEdit->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(mask->text(), QStringLiteral("x/y"));

    // The default button sets the default mask; the defaults never reset it.
    QSignalSpy finished(mask, &GUI::CLineEdit::SigEditingFinished);
    // The default button sets the mask text without emitting SigEditingFinished, as the spy's zero
    // count shows.
    window->m_pResortMaskDefaultButton->click();
    EXPECT_EQ(mask->text(), QStringLiteral("Name_###_##"));
    EXPECT_EQ(finished.count(), 0);
    // The general defaults untick resort-only but keep the mask as it is.
    window->defaultClicked();
    EXPECT_EQ(mask->text(), QStringLiteral("Name_###_##"));
    EXPECT_FALSE(window->m_pResortOnlyCheckBox->isChecked());
    window->close();
}

TEST_F(BatchWindowTest, ResortOnlyWarnsWhenTicked)
{
    QStringList boxes;
    // Records each message box as "title|text|button texts" and rejects it, so one entry equals
    // one warning shown.
    GUI::SetModalHandler([&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        ASSERT_NE(box, nullptr);
        QStringList buttons;
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        boxes << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') + buttons.join(QLatin1Char(','));
        dialog.reject();
    });
    window->m_pResortOnlyCheckBox->setChecked(true);
    // setChecked does not emit clicked, so the click slot is called directly. Ticking the box
    // warns once and hides the processing box.
    window->resortOnlyClicked();
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("Warnung|Batch Dateisortierung wurde aktiviert.|Ok")}));
    EXPECT_TRUE(window->m_pProcessingGroupBox->isHidden());
    window->m_pResortOnlyCheckBox->setChecked(false);
    window->resortOnlyClicked();
    // Unticking shows the processing box again and raises no second warning.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(window->m_pProcessingGroupBox->isHidden());
}

TEST(BatchFileOrder, PathsSortCaseInsensitivelyFromTheGreatest)
{
    QStringList files{QStringLiteral("A.jpg"), QStringLiteral("b.JPG"), QStringLiteral("c.jpg")};
    // The comparator sorts from greatest to least ignoring case, so "c.jpg" comes before "b.JPG",
    // which comes before "A.jpg".
    std::sort(files.begin(), files.end(), caseInsensitiveGreaterThan);
    EXPECT_EQ(files, (QStringList{QStringLiteral("c.jpg"), QStringLiteral("b.JPG"), QStringLiteral("A.jpg")}));
    // Names equal apart from case are not greater than each other, which keeps the strict ordering
    // std::sort needs.
    EXPECT_FALSE(caseInsensitiveGreaterThan(QStringLiteral("X.jpg"), QStringLiteral("x.JPG")));
}

TEST_F(BatchWindowTest, ShowingEntersTheBatchStateAndClosingLeavesItOnce)
{
    // Non-default values that showing the window resets and closing it restores. The anim count is
    // the exception: it ends at 0.
    MP_UI_SetVerbose(1);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetMultipleTMMode(2);
    MP_UI_SetAnimCount(7.0f);
    postProcessing->setStructureDetectionType(3);
    ASSERT_EQ(postProcessing->structureDetectionType(), 3);
    info->setHtml(QStringLiteral("<p>earlier page</p>"));
    COptions::instance()->m_bPreviewMode = false;
    // A leftover entry that showing must clear.
    window->m_vecOpenAsProject.append(SExp{QStringLiteral("/left/over.jpg")});

    // The show reads the verbose setting at the start, so the section line is printed before
    // verbose is set to 0.
    showWindow();
    EXPECT_EQ(MP_UI_GetVerbose(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetMultipleTMMode(), 0);
    EXPECT_EQ(postProcessing->structureDetectionType(), 0);
    EXPECT_EQ(MP_UI_GetBatchMode(), 1);
    EXPECT_TRUE(COptions::instance()->m_bPreviewMode);
    EXPECT_TRUE(info->getHtml().contains(QStringLiteral("HDRBatchWindow Infotext tavrel")));
    EXPECT_EQ(info->savedHtml(), QStringLiteral("<p>earlier page</p>"));
    EXPECT_TRUE(window->m_vecOpenAsProject.isEmpty());
    EXPECT_EQ(shell->textureRequests, 1);
    // The section line was printed while verbose logging was still on.
    EXPECT_NE(output.find(std::string(62, '-') + "\nHDRBatchWindow::DoShowBatchWindowActions()"), std::string::npos);

    testing::internal::CaptureStdout();
    window->close();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(MP_UI_GetMultipleTMMode(), 2);
    EXPECT_EQ(postProcessing->structureDetectionType(), 3);
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
    // The anim count is not restored: it reads 0 after closing even though it was 7 before the
    // show.
    EXPECT_EQ(MP_UI_GetAnimCount(), 0.0f);
    EXPECT_FALSE(COptions::instance()->m_bPreviewMode);
    EXPECT_TRUE(info->getHtml().contains(QStringLiteral("earlier page")));

    // A second leave finds the state left and restores nothing.
    MP_UI_SetVerbose(0);
    MP_UI_SetPanoramaMode(0);
    // Both values are set to 0 beforehand, so any restore would bring them back to 1. They stay 0
    // because the state was already left.
    window->DoLeaveBatchWindowActions();
    EXPECT_EQ(MP_UI_GetVerbose(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    // The browser shows its own text; an end of the dialog without reject or close still leaves.
    MP_UI_SetVerbose(1);
    // Verbose is 1 again before the show, so finishing with done() and seeing 1 afterwards proves
    // the leave restored it.
    window->setBrowserMode(true);
    showWindow();
    EXPECT_TRUE(info->getHtml().contains(QStringLiteral("HDRBatchWindowBrowser Infotext tavrel")));
    testing::internal::CaptureStdout();
    window->done(QDialog::Accepted);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
}

TEST_F(BatchWindowTest, PresetListSkipsFailedPresetsAndKeepsTheDockIndex)
{
    // Highlighting the third preset makes it the choice when defaults are applied.
    presets->m_vecPresetGroupBoxes[2]->m_pPreviewLabel->setHighlighted(true);
    showWindow();
    // Failed preset 1 is skipped, so only two items remain, and each item's data keeps its dock
    // index: 0 and 2.
    ASSERT_EQ(window->m_pPresetComboBox->count(), 2);
    EXPECT_EQ(window->m_pPresetComboBox->itemText(0), presets->m_vecPresetGroupBoxes[0]->title());
    EXPECT_EQ(window->m_pPresetComboBox->itemText(1), presets->m_vecPresetGroupBoxes[2]->title());
    EXPECT_EQ(window->m_pPresetComboBox->itemData(0).toInt(), 0);
    EXPECT_EQ(window->m_pPresetComboBox->itemData(1).toInt(), 2);
    // The defaults chose the highlighted preset.
    EXPECT_EQ(window->m_pPresetComboBox->currentIndex(), 1);
    // The global index follows the item data, not the combo row: row 1 gives 2.
    EXPECT_EQ(g_iBatchPresetIndex, 2);

    window->m_pPresetComboBox->setCurrentIndex(0);
    EXPECT_EQ(g_iBatchPresetIndex, 0);
    window->m_pPresetComboBox->setCurrentIndex(1);
    EXPECT_EQ(g_iBatchPresetIndex, 2);

    presets->m_vecPresetGroupBoxes[2]->m_pPreviewLabel->setHighlighted(false);
    // Without a highlighted preset, the defaults pick the first item.
    window->defaultClicked();
    EXPECT_EQ(window->m_pPresetComboBox->currentIndex(), 0);
    window->close();
}

TEST_F(BatchWindowTest, ChoosingAnOperatorMovesTheDockWithoutRecomputing)
{
    QListWidget *list = operators->m_pOperatorList;
    // Row 0 is set before the show, so the combo box starts in step at index 0.
    list->setCurrentRow(0);
    showWindow();
    EXPECT_EQ(window->m_pOperatorComboBox->currentIndex(), 0);
    // Attached after the show, so only the move below and the direct change afterwards are
    // counted.
    QSignalSpy updated(operators.get(), &HDROperatorDockWidget::operatorUpdated);
    window->m_pOperatorComboBox->setCurrentIndex(1);
    // Choosing in the window moves the dock's row, parameter page and group title together, with
    // no operatorUpdated emission.
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(operators->m_pParameterStack->currentIndex(), 1);
    EXPECT_EQ(operators->m_pParameterGroupBox->title(), list->item(1)->text());
    EXPECT_EQ(updated.count(), 0);
    // The dock keeps its signals afterwards.
    list->setCurrentRow(0);
    // A change made on the dock itself afterwards emits once, so its signals are not left blocked.
    EXPECT_EQ(updated.count(), 1);
    window->close();
}

TEST_F(BatchWindowTest, RawWindowHandsTheSavedPageBack)
{
    showWindow();
    info->setSavedHtml(QStringLiteral("<p>page before RAW</p>"));
    // prepare keeps the info dock's saved page in the window and opens the RAW window.
    window->prepare();
    EXPECT_EQ(window->m_strSavedInfoText, QStringLiteral("<p>page before RAW</p>"));
    EXPECT_TRUE(raw->isVisible());
    // Changed after prepare, so the check after closing proves the window's kept copy is what gets
    // written back.
    info->setSavedHtml(QStringLiteral("changed meanwhile"));
    // The main window's info action is set opposite to the info button, so the sync on close has
    // to change the button.
    shell->showInfoAct->setChecked(!window->m_pInfoButton->isChecked());
    info->setVisible(true);

    testing::internal::CaptureStdout();
    // Closing the RAW window while the batch window is shown hands the kept page back, hides the
    // info dock and aligns the info button and the info browser with the action.
    raw->close();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(info->savedHtml(), QStringLiteral("<p>page before RAW</p>"));
    EXPECT_TRUE(info->isHidden());
    EXPECT_EQ(window->m_pInfoButton->isChecked(), shell->showInfoAct->isChecked());
    EXPECT_EQ(window->m_pInfoBrowser->isHidden(), !shell->showInfoAct->isChecked());
    window->close();

    // While the batch window is not shown, the RAW window's closing is none of its business.
    info->setSavedHtml(QStringLiteral("kept"));
    raw->show();
    testing::internal::CaptureStdout();
    raw->close();
    testing::internal::GetCapturedStdout();
    // With the batch window closed, the saved page keeps whatever was set last.
    EXPECT_EQ(info->savedHtml(), QStringLiteral("kept"));
}

// Every text of the window in both modes: titles, labels, buttons, tool tips, the fixed lists and
// the information texts. The operator and preset names are the docks' and the presets' own.
QStringList shownTexts(HDRBatchWindow &window, HDRInfoDockWidget &info)
{
    QStringList texts;
    // Strips the fixed HTML wrapper, the 7 characters of "<H4><p>" and the 16 of
    // "</p></H4><p></p>". Other tool tips are only trimmed.
    const auto bare = [](QString text) {
        if (text.startsWith(QLatin1String("<H4><p>")) && text.endsWith(QLatin1String("</p></H4><p></p>")))
            text = text.mid(7, text.size() - 7 - 16);
        return text.trimmed();
    };
    // Covers all four combinations of browser and fusion mode. Each is shown so its information
    // page and format list exist, then closed again.
    for (const bool browser : {false, true}) {
        for (const bool fusion : {false, true}) {
            window.setBrowserMode(browser);
            window.setFusionMode(fusion);
            window.show();
            texts << window.windowTitle();
            // Parses the information page's HTML so only its plain text is compared.
            QTextDocument page;
            page.setHtml(info.getHtml());
            texts << page.toPlainText().trimmed();
            for (int i = 0; i < window.m_pFormatComboBox->count(); ++i)
                texts << window.m_pFormatComboBox->itemText(i);
            window.close();
        }
    }
    for (int i = 0; i < window.m_pMatchModeComboBox->count(); ++i)
        texts << window.m_pMatchModeComboBox->itemText(i);
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // Widgets inside the info browser are skipped; only the window's own texts are collected.
        if (w->parent() == window.m_pInfoBrowser)
            continue;
        texts << bare(w->toolTip());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            texts << l->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
    }
    // The status label's text and tool tip are added as they stand after the mode loop.
    texts << window.m_pStatusLabel->text() << bare(window.m_pStatusLabel->toolTip());
    return texts;
}

TEST_F(BatchWindowTest, EnglishShowsNoRawKey)
{
    QTemporaryDir dir;
    const QString qm = dir.filePath(QStringLiteral("en.qm"));
    // Builds a binary English translation with lrelease from the source tree's .ts file. A
    // non-zero exit fails the test before anything is compared.
    ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH),
                                {QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_en_GB.ts"),
                                 QStringLiteral("-qm"), qm, QStringLiteral("-silent")}),
              0);
    testing::internal::CaptureStdout();
    const QStringList german = shownTexts(*window, *info);
    // The window is rebuilt with the translator installed so its texts are looked up through it.
    // It is the same shell and docks, so both lists come from the same widgets in the same order.
    window.reset();
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    window = std::make_unique<HDRBatchWindow>(shell.get(), operators.get(), presets.get());
    const QStringList english = shownTexts(*window, *info);
    QCoreApplication::removeTranslator(&translator);
    testing::internal::GetCapturedStdout();
    // Equal sizes let the two lists be compared position by position.
    ASSERT_EQ(german.size(), english.size());

    QStringList raw;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QString &text = english[i];
        const bool letters = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        // Only texts containing letters that came out identical in both languages are examined
        // further.
        if (!letters || text != german[i])
            continue;
        // Unchanged is right only where the English file says so.
        if (translator.translate("HDRBatchWindow", text.toUtf8().constData()) != text &&
            translator.translate("HDRInfoDialog", text.toUtf8().constData()) != text)
            raw << text;
    }
    // One report per distinct text, even if it appears in several modes.
    raw.removeDuplicates();
    EXPECT_TRUE(raw.isEmpty()) << raw.join(QLatin1Char('\n')).toStdString();
}

} // namespace
