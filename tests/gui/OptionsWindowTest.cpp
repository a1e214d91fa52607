// The options dialog: construction, "options.ini" and the dialog's life cycle.
#include "gui/ShellServices.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/HelperServices.h"
#include "gui/LineEdit.h"
#include "gui/SpinBoxes.h"
#include "platform/Platform.h"
#include "tests/common/AnswerScript.h"
#include "tests/gui/TranslationFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <functional>
#include <memory>

namespace {

// Total disk size reported by fakeDisk; a value of 0 or below makes the fake query report failure.
double g_diskTotalBytes = -1.0;
Platform::DiskStatus fakeDisk(const QString &)
{
    // Reports half the total as free space; with a non-positive total both numbers are -1, the
    // failing case used at the end of ConstructionFollowsTheScreenAndTheDisk.
    return {g_diskTotalBytes, g_diskTotalBytes > 0 ? g_diskTotalBytes / 2 : -1.0};
}

// Every key expected in options.ini after a first start: 27 fixed keys plus 24 editor keys, 51 in
// all, sorted.
QStringList expectedKeys()
{
    QStringList keys = {"paths/projects", "paths/series", "paths/single", "paths/results", "paths/presets",
                        "external/useoriginalpath", "external/saveformat", "external/index",
                        "external/exportprefix", "external/exportsuffix", "gamma/value", "gamma/view",
                        "OpenCL/activated", "compression/undosave", "compression/undoamountindex",
                        "compression/undosafetymem", "ToolTips/enabled", "ProgressBar/m_pProgressBarComboBox",
                        "automatics/m_pAutoFirstImageComboBox", "automatics/m_pAutoSafeBoxCheckBox",
                        "automatics/m_pAutoInfoBoxCheckBox", "automatics/m_pAutoUndoRAWCheckBox",
                        "automatics/m_pAutoUndoHDRpaintCheckBox", "automatics/m_pAutoUndoStencilCheckBox",
                        "automatics/m_pAutoUndoSelectivePaintCheckBox", "automatics/m_pAutoUndoColorModuleCheckBox",
                        "automatics/m_pAutoRawDevOnImportCheckBox"};
    // Each of the two stems gets 4 suffixed forms ("" and three tails) and the numbers 5 to 12, so
    // 2 × (4 + 8) = 24 keys.
    for (const char *stem : {"external/editor", "external/editorname"}) {
        for (const char *tail : {"", "_cs6", "_lr4", "_ele11"})
            keys << QLatin1String(stem) + QLatin1String(tail);
        for (int i = 5; i <= 12; ++i)
            keys << QLatin1String(stem) + QString::number(i);
    }
    // Sorted so the comparison with QSettings::allKeys, which is also sorted, ignores order.
    keys.sort();
    return keys;
}

class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        MP_UI_SetCalcForceMode(0);
        // 931.5 × 2^30 bytes: the undo safety limit then has a maximum of 931 and a default of 93,
        // a tenth, as checked in ConstructionFollowsTheScreenAndTheDisk.
        g_diskTotalBytes = 931.5 * 1073741824.0;
        Platform::SetDiskOverride(fakeDisk);
        QFile::remove(iniPath());
    }
    void TearDown() override
    {
        window.reset();
        // Later tests start from the defaults again: no stored options, no chosen language.
        QFile::remove(iniPath());
        // Clears any locale set on the options object by WarningsComeOnlyForTheUsersOwnChanges.
        COptions::release();
        Platform::SetDiskOverride(nullptr);
        MP_UI_SetCalcForceMode(0);
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    }
    static QString iniPath() { return Helper::PerUserFolder() + QStringLiteral("options.ini"); }
    // An absent key gives an invalid QVariant, which the foreign-key check relies on.
    static QVariant stored(const char *key) { return QSettings(iniPath(), QSettings::IniFormat).value(key); }
    // Replaces the file by exactly these keys.
    static void storeOnly(const QList<QPair<QString, QVariant>> &keys)
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        // clear drops the keys the dialog wrote at construction, so readSettings sees only the
        // listed keys, and the empty list means no keys at all.
        ini.clear();
        for (const auto &k : keys)
            ini.setValue(k.first, k.second);
    }
    HDROptionsWindow &make()
    {
        // The new dialog is built before the old one is destroyed by the assignment, so both exist
        // briefly; each construction reads and then rewrites options.ini.
        window = std::make_unique<HDROptionsWindow>(&main);
        return *window;
    }
    IShellServices main;
    std::unique_ptr<HDROptionsWindow> window;
};

TEST_F(OptionsWindowTest, FirstStartWritesEveryKeyWithItsDefaultAndEveryStartRewritesTheFile)
{
    ASSERT_FALSE(QFile::exists(iniPath()));
    HDROptionsWindow &w = make();
    EXPECT_EQ(g_pOptionsWindow, &w);
    QSettings ini(iniPath(), QSettings::IniFormat);
    QStringList keys = ini.allKeys();
    keys.sort();
    // Exactly the 51 keys of expectedKeys, no more and no fewer.
    EXPECT_EQ(keys, expectedKeys());
    const struct {
        const char *key;
        QVariant value;
    } defaults[] = {{"paths/results", ""},
                    {"external/useoriginalpath", true},
                    {"external/saveformat", 2},
                    {"external/editorname", "Bildbearbeiter"},
                    {"external/editorname_ele11", "Bildbearbeiter ELE11"},
                    {"external/editorname12", "---"},
                    {"external/index", 0},
                    {"external/exportprefix", ""},
                    {"external/exportsuffix", "Tavrel"},
                    {"gamma/value", 2.2},
                    {"gamma/view", false},
                    {"OpenCL/activated", 2},
                    {"compression/undosave", true},
                    {"compression/undoamountindex", 5},
                    {"compression/undosafetymem", 93.0},
                    {"ToolTips/enabled", 2},
                    {"ProgressBar/m_pProgressBarComboBox", 3},
                    {"automatics/m_pAutoFirstImageComboBox", 1},
                    {"automatics/m_pAutoSafeBoxCheckBox", true},
                    {"automatics/m_pAutoInfoBoxCheckBox", true},
                    {"automatics/m_pAutoUndoStencilCheckBox", false},
                    {"automatics/m_pAutoRawDevOnImportCheckBox", true}};
    // Compared as strings so that, for example, true and 2.2 match however QSettings stored them.
    for (const auto &d : defaults)
        EXPECT_EQ(ini.value(d.key).toString(), d.value.toString()) << d.key;
    EXPECT_FALSE(w.m_pApplyButton->isEnabled());
    EXPECT_EQ(w.focusWidget(), w.m_pConfirmButton);

    // A key of other origin does not survive the next start.
    {
        QSettings other(iniPath(), QSettings::IniFormat);
        other.setValue(QStringLiteral("foreign/key"), 1);
        other.setValue(QStringLiteral("external/exportsuffix"), QStringLiteral("Mine"));
    }
    // The rewrite keeps the known key with its stored value "Mine" and drops the unknown
    // foreign/key.
    make();
    EXPECT_FALSE(stored("foreign/key").isValid());
    EXPECT_EQ(stored("external/exportsuffix").toString(), QStringLiteral("Mine"));
}

TEST_F(OptionsWindowTest, AForcedCalculationModeDisablesAndHidesOpenCL)
{
    // With mode 1 forced, the checkbox is disabled, unticked and its group hidden, and 0 is
    // written to the file. The forced mode itself is left as it was.
    MP_UI_SetCalcForceMode(1);
    HDROptionsWindow &w = make();
    EXPECT_FALSE(w.m_pOpenCLCheckBox->isEnabled());
    EXPECT_FALSE(w.m_pOpenCLCheckBox->isChecked());
    EXPECT_TRUE(w.m_pOpenCLCheckBox->parentWidget()->isHidden());
    EXPECT_EQ(stored("OpenCL/activated").toInt(), 0);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
}

// Prepared files against the controls: each case writes its keys, may change the controls
// first, reads the file and checks the controls.
TEST_F(OptionsWindowTest, ReadingAppliesPresentKeysAndTheFixedRules)
{
    HDROptionsWindow &w = make();
    // Each case gives a name, the file's keys, a change to the controls before reading, and the
    // checks after reading.
    const struct {
        const char *name;
        QList<QPair<QString, QVariant>> keys;
        std::function<void()> before;
        std::function<void()> check;
    } cases[] = {
        {"stored selection of an external program is not taken over",
         {{"external/index", 7}},
         [&] { w.m_iExternalIndex = 7; },
         [&] {
             // The stored 7 and the member set to 7 are both overridden: reading always selects
             // row 0.
             EXPECT_EQ(w.m_iExternalIndex, 0);
             EXPECT_TRUE(w.m_pExternalCheckBox[0]->isChecked());
             EXPECT_FALSE(w.m_pExternalCheckBox[7]->isChecked());
         }},
        {"OpenCL is ticked whenever no mode is forced",
         {{"OpenCL/activated", 0}},
         [&] { w.m_pOpenCLCheckBox->setChecked(false); },
         [&] { EXPECT_TRUE(w.m_pOpenCLCheckBox->isChecked()); }},
        {"absent path keys and editor empty the fields; other absent keys keep the controls",
         {{"gamma/value", 3.3}},
         [&] {
             w.m_pPathLineEdit[0]->setText(QStringLiteral("/somewhere"));
             w.m_pExternalPathLineEdit[0]->setText(QStringLiteral("/bin/true"));
             w.m_pExportSuffixLineEdit->setText(QStringLiteral("kept"));
             w.m_pGammaViewCheckBox->setChecked(true);
         },
         [&] {
             // Path and external-editor fields are cleared when their keys are absent, while the
             // export suffix keeps "kept". gamma/view is the exception among the other keys: its
             // absence unticks the box.
             EXPECT_TRUE(w.m_pPathLineEdit[0]->text().isEmpty());
             EXPECT_TRUE(w.m_pExternalPathLineEdit[0]->text().isEmpty());
             EXPECT_EQ(w.m_pExportSuffixLineEdit->text(), QStringLiteral("kept"));
             EXPECT_FALSE(w.m_pGammaViewCheckBox->isChecked()) << "absent gamma/view unticks";
             EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 3.3);
         }},
        {"absent information-box key ticks the box",
         {},
         [&] { w.m_pAutoInfoBoxCheckBox->setChecked(false); },
         [&] { EXPECT_TRUE(w.m_pAutoInfoBoxCheckBox->isChecked()); }},
        {"out-of-range indices and a non-numeric gamma leave the controls",
         {{"compression/undoamountindex", 9},
          {"ProgressBar/m_pProgressBarComboBox", -1},
          {"external/saveformat", "x"},
          {"gamma/value", "hoch"}},
         [&] {
             // Index 9 and -1 are out of range, and "x" and "hoch" do not convert to numbers; the
             // controls are set to known values first so the check can show they were not touched.
             w.m_pUndoAmountComboBox->setCurrentIndex(2);
             GUI::SetComboIndex(w.m_pProgressBarComboBox, 1, true);
             w.m_pSaveFormatComboBox->setCurrentIndex(1);
             w.m_pGammaSpinBox->setValue(1.8);
         },
         [&] {
             EXPECT_EQ(w.m_pUndoAmountComboBox->currentIndex(), 2);
             EXPECT_EQ(w.m_pProgressBarComboBox->currentIndex(), 1);
             EXPECT_EQ(w.m_pSaveFormatComboBox->currentIndex(), 1);
             EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 1.8);
         }},
        {"stored values reach the controls",
         {{"compression/undosave", false},
          {"ToolTips/enabled", 0},
          {"compression/undosafetymem", 12.0},
          {"automatics/m_pAutoUndoRAWCheckBox", true},
          {"external/editorname5", "Mein Editor"}},
         [] {},
         [&] {
             EXPECT_FALSE(w.m_pUndoSaveCheckBox->isChecked());
             EXPECT_EQ(MP_UI_GetSaveUndo(), 0);
             EXPECT_FALSE(w.m_pToolTipsCheckBox->isChecked());
             EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->value(), 12.0);
             EXPECT_TRUE(w.m_pAutoUndoRAWCheckBox->isChecked());
             EXPECT_EQ(w.m_strExternalName[4], QStringLiteral("Mein Editor"));
         }},
    };
    // All cases share one dialog, so each case's before step sets only what its check needs and
    // does not rely on earlier cases.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        storeOnly(c.keys);
        c.before();
        w.readSettings();
        c.check();
    }

    // Without the progress key the index becomes 3 silently.
    storeOnly({});
    GUI::SetComboIndex(w.m_pProgressBarComboBox, 0, true);
    // Spying from here on shows that the default of 3 is set with signals blocked: the index moves
    // but no signal fires.
    QSignalSpy indexSignals(w.m_pProgressBarComboBox, &QComboBox::currentIndexChanged);
    w.readSettings();
    EXPECT_EQ(w.m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_EQ(indexSignals.count(), 0);

    // The next write stores the selection and OpenCL as they are now.
    storeOnly({{"external/index", 7}, {"OpenCL/activated", 0}});
    w.readSettings();
    // Applying writes the current state, not the state read from the file: row 0 and OpenCL ticked
    // (2).
    w.applyClicked();
    EXPECT_EQ(stored("external/index").toInt(), 0);
    EXPECT_EQ(stored("OpenCL/activated").toInt(), 2);
}

TEST_F(OptionsWindowTest, ApplyPushesEngineSettingsAndCancelRestoresOnlyTheStoredControls)
{
    // An AnswerScript with no answers makes any message box fail the test.
    AnswerScript answers;
    HDROptionsWindow &w = make();
    w.show();
    EXPECT_FALSE(w.m_bRecomputeAfterClose);

    // Unticking OpenCL is expected to force calculation mode 1 once applied; the gamma of 3.0
    // reaches the engine at the same time.
    w.m_pOpenCLCheckBox->setChecked(false);
    w.m_pGammaSpinBox->setValue(3.0);
    EXPECT_TRUE(w.m_pApplyButton->isEnabled());
    w.m_pApplyButton->click();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 3.0f);
    // Apply sets the recompute flag and disables the button until the next change.
    EXPECT_TRUE(w.m_bRecomputeAfterClose);
    EXPECT_FALSE(w.m_pApplyButton->isEnabled());

    // Not stored: the gamma edit goes back, the preview size (never stored) stays.
    w.m_pGammaSpinBox->setValue(4.0);
    w.m_pPreviewSizeSpinBox->setValue(2.5);
    // Cancel hides the dialog and reloads the stored controls: gamma goes back to the applied 3.0,
    // while the preview size, which is never stored, keeps 2.5. OpenCL stays unticked because mode
    // 1 is now forced.
    w.m_pCancelButton->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 3.0);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 3.0f);
    EXPECT_DOUBLE_EQ(w.m_pPreviewSizeSpinBox->value(), 2.5);
    EXPECT_FALSE(w.m_pOpenCLCheckBox->isChecked()) << "a mode is forced now";

    w.show();
    // Showing the dialog again clears the recompute flag.
    EXPECT_FALSE(w.m_bRecomputeAfterClose) << "showing clears it";
    w.close();
}

TEST_F(OptionsWindowTest, WarningsComeOnlyForTheUsersOwnChanges)
{
    QTemporaryDir program;
    const QString previous = QDir::currentPath();
    InstallTestTranslation(program.path(), QStringLiteral("de_DE"));
    InstallTestTranslation(program.path(), QStringLiteral("en_GB"));
    QDir::setCurrent(program.path());
    // fr_FR is not among the two installed translations, so the combobox expects index 0, de_DE.
    COptions::instance()->m_strLocale = QStringLiteral("fr_FR");
    {
        AnswerScript answers; // any box during construction fails the test
        HDROptionsWindow &w = make();
        ASSERT_EQ(w.m_pLanguageComboBox->count(), 2);
        EXPECT_EQ(w.m_pLanguageComboBox->itemText(0), QStringLiteral("Deutsch"));
        EXPECT_EQ(w.m_pLanguageComboBox->itemText(1), QStringLiteral("English GB"));
        EXPECT_EQ(w.m_pLanguageComboBox->itemData(1).toString(), QStringLiteral("en_GB"));
        EXPECT_EQ(w.m_pLanguageComboBox->currentIndex(), 0);
    }
    // Only the AnswerScript scope has ended; the dialog itself is still owned by window.
    HDROptionsWindow &w = *window;
    w.show();
    {
        // A language change: the restart notice once; cancelling it shows nothing more.
        AnswerScript answers({QStringLiteral("Ok")});
        // One "Ok" answer is scripted and has to be used up, so exactly one restart notice
        // appears.
        w.m_pLanguageComboBox->setCurrentIndex(1);
        EXPECT_EQ(answers.pending(), 0);
    }
    {
        AnswerScript answers;
        // No answers are allowed here: cancelling restores the index silently.
        w.m_pCancelButton->click();
        EXPECT_EQ(w.m_pLanguageComboBox->currentIndex(), 0);
    }
    w.show();
    {
        // Unticking the safety queries warns once; ticking them back and cancelling shows nothing.
        AnswerScript answers({QStringLiteral("Ok")});
        // Unticking asks once. The apply stores false, which the later cancel restores.
        w.m_pAutoSafeBoxCheckBox->setChecked(false);
        EXPECT_EQ(answers.pending(), 0);
        w.m_pApplyButton->click();
    }
    {
        AnswerScript answers;
        // Ticking it back raises no box, and cancelling reloads the stored false.
        w.m_pAutoSafeBoxCheckBox->setChecked(true);
        w.m_pCancelButton->click();
        EXPECT_FALSE(w.m_pAutoSafeBoxCheckBox->isChecked());
    }
    {
        // Hidden, reading the file makes no warning either.
        AnswerScript answers;
        // The dialog is hidden after cancel; toggling the box now raises no warning.
        storeOnly({{"automatics/m_pAutoSafeBoxCheckBox", false}});
        w.m_pAutoSafeBoxCheckBox->setChecked(true);
        w.m_pAutoSafeBoxCheckBox->setChecked(false);
    }
    // The dialog is destroyed before the current folder it used is restored. The options object is
    // released here as well, not only in TearDown.
    window.reset();
    QDir::setCurrent(previous);
    COptions::release();
}

TEST_F(OptionsWindowTest, DefaultResetsTheGroupOfTheVisibleTab)
{
    HDROptionsWindow &w = make();
    w.show();
    AnswerScript answers({QStringLiteral("Ok")});
    w.m_pGammaSpinBox->setValue(5.0);
    w.m_pToolTipsCheckBox->setChecked(false);
    w.m_pAutoSafeBoxCheckBox->setChecked(false);
    // The JPEG box lives on the file-format page, which is never a tab, so default leaves it
    // alone.
    w.m_pJpegOptimizeCheckBox->setChecked(true);
    // Default resets only the group on tab 0, which holds gamma (back to 2.2) and tooltips. It
    // enables Apply but does not write to the file.
    w.m_pDefaultButton->click();
    EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 2.2);
    EXPECT_TRUE(w.m_pToolTipsCheckBox->isChecked());
    EXPECT_FALSE(w.m_pAutoSafeBoxCheckBox->isChecked()) << "automatics tab is not showing";
    EXPECT_TRUE(w.m_pJpegOptimizeCheckBox->isChecked()) << "the file-format page is never shown";
    EXPECT_TRUE(w.m_pApplyButton->isEnabled());
    EXPECT_FALSE(stored("ToolTips/enabled").toInt() == 0) << "defaults reach the file only by an apply";

    // Tab 1 is the automatics page; default now ticks the safety box again.
    w.m_pTabWidget->setCurrentIndex(1);
    w.m_pDefaultButton->click();
    EXPECT_TRUE(w.m_pAutoSafeBoxCheckBox->isChecked());
    w.close();
}

TEST_F(OptionsWindowTest, TabTextsReachTheInformationDockAndClosingRestoresItsText)
{
    HDRInfoDockWidget dock;
    // The dialog writes to whichever dock this global points to, so the local dock is registered
    // before the dialog is built.
    g_pInfoDockWidget = &dock;
    dock.setHtml(QStringLiteral("<p>vorher</p>"));
    HDROptionsWindow &w = make();
    w.show();
    EXPECT_TRUE(dock.getHtml().contains(QStringLiteral("HDROptionsWindow Programm MAC tavrel")));
    EXPECT_TRUE(dock.getHtml().contains(QStringLiteral("HDROptionsWindow Undo")));
    EXPECT_EQ(w.m_pInfoBrowser->toHtml(), dock.getHtml());
    const struct {
        int index;
        const char *key;
    } tabs[] = {{2, "HDROptionsWindow Berechnung tavrel"}, {3, "HDROptionsWindow Fileformat"},
                {4, "HDROptionsWindow Automatics"}, {1, "HDROptionsWindow ToolTips"}};
    for (const auto &t : tabs) {
        // tabChanged is called with indices 2 to 4, which are not tab-widget indices here, as the
        // dialog has only two tabs; each index is still expected to bring its own text.
        w.tabChanged(t.index);
        EXPECT_TRUE(dock.getHtml().contains(QLatin1String(t.key))) << t.index;
        EXPECT_EQ(w.m_pInfoBrowser->toHtml(), dock.getHtml()) << t.index;
    }
    w.close();
    // Closing puts back the text the dock had before the dialog was shown.
    EXPECT_TRUE(dock.getHtml().contains(QStringLiteral("vorher")));
    window.reset();
    // The global is cleared because dock goes out of scope at the end of this test.
    g_pInfoDockWidget = nullptr;
}

TEST_F(OptionsWindowTest, ConstructionFollowsTheScreenAndTheDisk)
{
    const struct {
        int screen;
        int slider;
    } widths[] = {{2559, 266}, {2560, 283}, {3839, 283}, {3840, 300}};
    for (const auto &c : widths) {
        MP_SettingsSetWorkersAndScreen(1, c.screen, 1080);
        HDROptionsWindow &w = make();
        EXPECT_EQ(w.m_pLuminanceRSlider->width(), c.slider) << c.screen;
        EXPECT_EQ(w.m_pJpegQualitySlider->width(), c.slider) << c.screen;
        EXPECT_EQ(w.m_pPathLineEdit[0]->width(), c.screen >= 3840 ? 500 : 400) << c.screen;
    }
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);

    HDROptionsWindow &w = make();
    // Only the program and automatics pages are tabs, and each tab text ends with two spaces.
    ASSERT_EQ(w.m_pTabWidget->count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(w.m_pTabWidget->tabText(i).endsWith(QStringLiteral("  "))) << i;
    EXPECT_EQ(w.m_pTabWidget->widget(0), w.m_pProgramPage);
    EXPECT_EQ(w.m_pTabWidget->widget(1), w.m_pAutomaticsPage);
    EXPECT_EQ(w.m_pExternalPage->objectName(), QStringLiteral("properties_program"));
    // The calculation page is built but given no parent.
    EXPECT_EQ(w.m_pCalcPage->parent(), nullptr);
    // The language group takes the laid-out width of the default paths.
    const QWidget *paths = w.m_pPathLineEdit[0]->parentWidget();
    const QWidget *language = w.m_pLanguageComboBox->parentWidget();
    EXPECT_GT(paths->width(), 400);
    // Minimum and maximum both equal the path group's width, which fixes the language group at
    // that width.
    EXPECT_EQ(language->minimumWidth(), paths->width());
    EXPECT_EQ(language->maximumWidth(), paths->width());

    // The drive of 931.5 GB: 1..931, a tenth shown.
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->minimum(), 1.0);
    // floor(931.5) = 931 is the maximum; the default is 93, a tenth of it.
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->maximum(), 931.0);
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->value(), 93.0);

    // Only row 0 of the external programs, inside its hidden group.
    EXPECT_TRUE(w.m_pExternalCheckBox[0]->parentWidget()->isHidden());
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(w.m_pExternalCheckBox[i]->isHidden(), i > 0) << i;
        EXPECT_EQ(w.m_pExternalPathLineEdit[i]->isHidden(), i > 0) << i;
        EXPECT_EQ(w.m_pExternalSelectButton[i]->isHidden(), i > 0) << i;
        // Rename is disabled on rows 1 to 3 only, even though those rows are hidden like every row
        // after 0.
        EXPECT_EQ(w.m_pExternalRenameButton[i]->isEnabled(), i < 1 || i > 3) << i;
    }
    for (QPushButton *b : w.m_pSampleRateButton)
        EXPECT_EQ(b->toolTip(), w.m_pSampleRateButton[0]->toolTip());
    EXPECT_TRUE(w.m_pSampleRateButton[1]->isChecked());
    // Items 2 and 3 carry swapped data, 3 and 2, so item order and stored value differ.
    EXPECT_EQ(w.m_pLuminancePresetsComboBox->itemData(2).toInt(), 3);
    EXPECT_EQ(w.m_pLuminancePresetsComboBox->itemData(3).toInt(), 2);

    // A failing query collapses the range.
    g_diskTotalBytes = -1.0;
    // The file is removed so the failing query alone decides the range and the value, which
    // collapse to 1.
    QFile::remove(iniPath());
    HDROptionsWindow &failed = make();
    EXPECT_DOUBLE_EQ(failed.m_pUndoSafetyMemSpinBox->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(failed.m_pUndoSafetyMemSpinBox->maximum(), 1.0);
    EXPECT_DOUBLE_EQ(failed.m_pUndoSafetyMemSpinBox->value(), 1.0);
}

TEST_F(OptionsWindowTest, PathButtonAsksForAFolderAndDeletedFoldersFallBack)
{
    QTemporaryDir dir;
    HDROptionsWindow &w = make();
    {
        // The scripted answer stands in for the folder dialog's choice and must be used up.
        AnswerScript answers({dir.path()});
        w.m_pPathSelectButton[3]->click();
        EXPECT_EQ(answers.pending(), 0);
    }
    EXPECT_EQ(w.m_pPathLineEdit[3]->text(), dir.path());
    EXPECT_EQ(w.getResultsPath(), dir.path());
    {
        // Cancelling the dialog keeps the field's text.
        AnswerScript answers({QStringLiteral("cancel")});
        w.m_pPathSelectButton[3]->click();
    }
    EXPECT_EQ(w.m_pPathLineEdit[3]->text(), dir.path());
    const QString gone = dir.path();
    dir.remove();
    // Once the folder is deleted, getResultsPath falls back to the current folder although the
    // field still holds the old path.
    EXPECT_EQ(w.getResultsPath(), QDir::currentPath());
    (void)gone;
}

} // namespace
