/*
 * Checks how the main window turns the STYLE_ placeholders of its sheets into colours, radii and
 * font sizes, how that expansion also sets the engine's interface colours, and how style choices
 * are written to "stylecode.ini" and applied again. The StyleThemes suite shares one window, built
 * once in SetUpTestSuite. setStyle writes the window's style members directly, so each test fixes
 * the style it expects before it expands anything. Later checks read colours that the expansion
 * left in the engine, and the settings tests remove the ini file when done so the next test starts
 * without it. The last test builds its own window to keep a loaded picture in view.
 */
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRPreviewLabel.h"

#include "engine/core/MP_Settings.h"
#include "engine/ui/HDRProgressWindow.h"
#include "engine/ui/MainWindowServices.h"
#include "gui/ModalAnswers.h"
#include "gui/PushButtons.h"
#include "gui/ShellServices.h"

#include <QtCore/QSettings>
#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Scoped guard for the engine's screen width. The constructor sets the given width with a 16:9
// height (3840 gives 2160) and keeps the thread count. The destructor sets the earlier width back,
// deriving its height again as width * 9 / 16.
struct ScreenWidth {
    explicit ScreenWidth(int width) : old(MP_UI_GetScreenWidth()), threads(MP_UI_GetThreadCount())
    {
        MP_SettingsSetWorkersAndScreen(threads, width, width * 9 / 16);
    }
    ~ScreenWidth() { MP_SettingsSetWorkersAndScreen(threads, old, old * 9 / 16); }
    // Width and thread count read at construction, handed back unchanged by the destructor.
    int old, threads;
};

// One window for the whole suite: construction is the slow part, the style members are plain.
std::unique_ptr<HDRMainWindow> g_Window;

// Valid only between SetUpTestSuite and TearDownTestSuite; the StyleSettings test does not use it.
HDRMainWindow &window()
{
    return *g_Window;
}

class StyleThemes : public ::testing::Test {
protected:
    // Two empty strings go to the constructor; every StyleThemes test then works on this one
    // instance.
    static void SetUpTestSuite() { g_Window = std::make_unique<HDRMainWindow>(QString(), QString()); }
    static void TearDownTestSuite() { g_Window.reset(); }
};

// Writes the five style members without storing or applying anything, so only later expansions see
// the change; the defaults give font step 2 and an empty family.
void setStyle(int code, int colour, bool rounded = false, int fontSize = 2, const QString &family = QString())
{
    HDRMainWindow &w = window();
    w.m_iStyleCode = code;
    w.m_iStyleColor = colour;
    w.m_bStyleRounded = rounded;
    w.m_iStyleFontSize = fontSize;
    w.m_strStyleFontFamily = family;
}

} // namespace

TEST_F(StyleThemes, PlaceholdersExpandPerStyle)
{
    struct Row {
        int code, colour;
        const char *placeholder, *expected;
    };
    // Each row sets code and colour, then expands one placeholder alone. For the dark free colour
    // 0x6F675F the background is each channel times 0.4, truncated: 0x6F = 111 gives 44 = 0x2c,
    // 103 gives 41 = 0x29, and 95 gives 38 = 0x26.
    const Row rows[] = {
        // The default free colour, dark.
        {99, 0x6F675F, "STYLE_BACKGROUND", "2c2926"},
        {99, 0x6F675F, "STYLE_BACKGROUND+2", "37332f"},
        {99, 0x6F675F, "STYLE_BORDERCOLOR", "1b1917"},
        {99, 0x6F675F, "STYLE_BOXCOLOR", "37332f"},
        {99, 0x6F675F, "STYLE_MAINCOLOR", "58524c"},
        {99, 0x6F675F, "STYLE_TEXTCOLOR", "cecece"},
        {99, 0x6F675F, "STYLE_PROBARTEXTCOL", "f1e7df"},
        {99, 0x6F675F, "STYLE_SELECTCOLOR", "59b02f"},
        {99, 0x6F675F, "STYLE_TEXTRGBCOLOR", "206,206,206"},
        // Single precision: 90 x 0.7 is 63 here and 62 in double.
        {99, 0x5A5A5A, "STYLE_BORDERCOLOR+1", "202020"},
        {99, 0xC0C0C0 - 0x010101 * 0, "STYLE_BORDERCOLOR", "868686"},
        // The only light fixed style.
        {3, 0, "STYLE_BACKGROUND", "989898"},
        {3, 0, "STYLE_MAINCOLOR", "bfbfbf"},
        {3, 0, "STYLE_TEXTCOLOR", "4c4c4c"},
        {3, 0, "STYLE_SELECTCOLOR", "81ff44"},
        {3, 0, "STYLE_PROBARTEXTCOL", "212121"},
        {0, 0, "STYLE_BACKGROUND", "232228"},
        {0, 0, "STYLE_TEXTCOLOR", "b6b6b6"},
        // Brightness 128 is light, 127 dark.
        {99, 0x808080, "STYLE_BACKGROUND", "666666"},
        {99, 0x808080, "STYLE_TEXTCOLOR", "333333"},
        {99, 0x7F7F7F, "STYLE_BACKGROUND", "323232"},
        {99, 0x7F7F7F, "STYLE_TEXTCOLOR", "fefefe"},
        {99, 0x7F7F7F, "STYLE_TEXTCOLOR+2", "ffffff"},
        {99, 0xF0F0F0, "STYLE_MAINCOLOR+5", "ffffff"},
        // An unknown code from a hand-edited file reads like the free style.
        {42, 0x6F675F, "STYLE_BACKGROUND", "2c2926"},
        // An unlisted step: the bare name is replaced, the step stays behind it.
        {99, 0x6F675F, "STYLE_BACKGROUND+7", "2c2926+7"},
        {99, 0x6F675F, "COLOR_TAG COLOR_TAG0 COLOR_TAG1", "COLOR_TAG COLOR_TAG0 COLOR_TAG1"},
    };
    // The failure message names the code, the colour in hex and the placeholder, so a failing row
    // can be found in the table.
    for (const Row &row : rows) {
        setStyle(row.code, row.colour);
        EXPECT_EQ(window().expandStyleSheet(QString::fromLatin1(row.placeholder)).toStdString(), row.expected)
            << row.code << " " << std::hex << row.colour << " " << row.placeholder;
    }
}

TEST_F(StyleThemes, RadiusFollowsTheRoundedFlagOfTheFreeStyleOnly)
{
    // The base name and four steps; each expected string lists the results in this order.
    const QString text = QStringLiteral("STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS-1 "
                                        "STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS");
    setStyle(99, 0x6F675F, true);
    // Rounded free style: -3 gives 4px, -2 and -1 give 5px, and +1 and the base give 6px.
    EXPECT_EQ(window().expandStyleSheet(text), QStringLiteral("4px 5px 5px 6px 6px"));
    setStyle(99, 0x6F675F, false);
    // Square free style: -3 and -2 give 0px, -1 and the base give 1px, while +1 still gives 6px.
    EXPECT_EQ(window().expandStyleSheet(text), QStringLiteral("0px 0px 1px 6px 1px"));
    setStyle(2, 0x676767, true);
    // A fixed style with the rounded flag set still gives the square values, so the flag counts
    // only for code 99.
    EXPECT_EQ(window().expandStyleSheet(text), QStringLiteral("0px 0px 1px 6px 1px"));
}

TEST_F(StyleThemes, FontsByStepAndScreenWidth)
{
    // The family stays quoted in the text, so an empty family leaves "" behind.
    const QString text = QStringLiteral("STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE "
                                        "STYLE_FONTSIZESPINBOX \"STYLE_FONTFAMILY\"");
    {
        // 3840 and 3839 sit on either side of the switch between the two size sets; each guard
        // ends with its block.
        ScreenWidth screen(3840);
        setStyle(99, 0x6F675F, false, 2, QStringLiteral("Sans"));
        EXPECT_EQ(window().expandStyleSheet(text), QStringLiteral("21px 18px 16px 14px \"Sans\""));
        // Font step 4 at the same width; the family argument is left out, so the family is empty
        // again.
        setStyle(99, 0x6F675F, false, 4);
        EXPECT_EQ(window().expandStyleSheet(text), QStringLiteral("28px 20px 20px 16px \"\""));
    }
    {
        ScreenWidth screen(3839);
        setStyle(99, 0x6F675F, false, 2);
        EXPECT_EQ(window().expandStyleSheet(text), QStringLiteral("17px 14px 14px 13px \"\""));
        setStyle(99, 0x6F675F, false, 0);
        EXPECT_EQ(window().expandStyleSheet(text), QStringLiteral("11px 10px 10px 11px \"\""));
        setStyle(99, 0x6F675F, false, 5);
        // Step 5 yields no sizes, so the placeholder is left as it stands.
        EXPECT_TRUE(window().expandStyleSheet(text).startsWith(QStringLiteral("STYLE_FONTSIZEMENU ")));
    }
}

TEST_F(StyleThemes, HexAndDecimalColourText)
{
    // Each channel is scaled by the factor, clamped to 0..255 and printed as two lower-case hex
    // digits.
    EXPECT_EQ(HDRMainWindow::hexColorString(0, 0, 1, 1.0f), QStringLiteral("000001"));
    // 255 x 1.15 clamps to 255.
    EXPECT_EQ(HDRMainWindow::hexColorString(255, 255, 255, 1.15f), QStringLiteral("ffffff"));
    EXPECT_EQ(HDRMainWindow::hexColorString(90, 75, 75, 0.7f), QStringLiteral("3f3434"));
    // 75 x 0.84 is 63, yet 0x3e is 62: the single-precision product lies just below 63 and is
    // truncated, not rounded.
    EXPECT_EQ(HDRMainWindow::hexColorString(75, 0, 0, 0.84f), QStringLiteral("3e0000"));
    // Clamping applies to the inputs as well: -5 gives 00 and 300 gives ff.
    EXPECT_EQ(HDRMainWindow::hexColorString(-5, 300, 16, 1.0f), QStringLiteral("00ff10"));
    // The same scaling printed as decimals joined by commas: 100 and 200 times 1.1 give 110 and
    // 220, and 255 clamps.
    EXPECT_EQ(HDRMainWindow::rgbColorString(100, 200, 255, 1.1f), QStringLiteral("110,220,255"));
}

TEST_F(StyleThemes, ExpansionSetsTheEngineColours)
{
    setStyle(99, 0x6F675F);
    // An empty text expands to nothing but still sets the engine colours that the checks below
    // read.
    window().expandStyleSheet(QString());
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2C2926);
    // The base colour equals STYLE_MAINCOLOR, and the background equals STYLE_BACKGROUND, for the
    // same style in the table above.
    EXPECT_EQ(MP_UI_GetBaseColor(), 0x58524C);
    EXPECT_EQ(MP_UI_GetBaseColorDark(), 0x3D3834);
    EXPECT_EQ(MP_UI_GetFrameColor(1), 0xAFAFAF);
    EXPECT_EQ(MP_UI_GetGridColorDark(), 0x2F2F2F);
    // Light fixed style 3 gives a darker frame colour than the dark free style.
    setStyle(3, 0);
    window().expandStyleSheet(QString());
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
    EXPECT_EQ(MP_UI_GetBaseColor(), 0xBFBFBF);
    EXPECT_EQ(MP_UI_GetFrameColor(1), 0x5F5F5F);
    EXPECT_EQ(MP_UI_GetGridColor(), 0x7F7F7F);
}

TEST_F(StyleThemes, StartPageFollowsTheBackground)
{
    setStyle(99, 0x6F675F);
    window().expandStyleSheet(QString());
    // The start page takes its colour from the engine background that expandStyleSheet has just
    // set.
    window().updateStartPageHtml();
    EXPECT_EQ(window().m_strStartPageHtml,
              QStringLiteral("<html><body bgcolor=\"#2c2926\"><center> <p><img src=\"images/tavrelbackpro.png\" "
                             "></p></center>"));
    // 12, 24, 48 at the dark factor 0.4 would lose digits: set the engine colour directly.
    MP_UI_SetBackgroundColor(0x0C1830);
    // Only the engine colour changed, so this shows the page reads that colour rather than the
    // style members.
    window().updateStartPageHtml();
    EXPECT_TRUE(window().m_strStartPageHtml.contains(QStringLiteral("bgcolor=\"#0c1830\"")));
}

TEST_F(StyleThemes, OtherLayersGetTheWindowsExpansion)
{
    // Leaves the rounded flag false; the 1px radius check below depends on it.
    setStyle(99, 0x6F675F);
    // The progress window's route through the engine's service interface.
    EXPECT_EQ(MP_MainWindowServices().expandStyleSheet(QStringLiteral("#STYLE_BACKGROUND")), QStringLiteral("#2c2926"));
    {
        // Built after setStyle, so every placeholder in its child sheets must already be replaced.
        HDRProgressWindow progress;
        for (QWidget *w : progress.findChildren<QWidget *>())
            EXPECT_FALSE(w->styleSheet().contains(QStringLiteral("STYLE_"))) << w->styleSheet().toStdString();
    }
    GUI::CPushButton button;
    // Goes through the shell service interface; the sheet must carry the main colour 58524c of the
    // default free style.
    g_pShellServices->greenButtonStyleSheet(&button);
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("#58524c")));
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("#6f8f6f")));
    EXPECT_FALSE(button.styleSheet().contains(QStringLiteral("STYLE_")));
    window().redButtonStyleSheet(&button);
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("stop:0 #8f6f6f, stop:1 #7f5f5f")));
    // Matches one QPushButton selector with its brace-enclosed body; the loop counts each match
    // while it checks that rule's radius.
    const QRegularExpression rule(QStringLiteral("QPushButton[^{]*\\{[^}]*\\}"));
    int rules = 0;
    for (auto it = rule.globalMatch(button.styleSheet()); it.hasNext(); ++rules)
        EXPECT_TRUE(it.next().captured(0).contains(QStringLiteral("border-radius: 1px;")));
    // Six button rules, each with the square style's 1px radius.
    EXPECT_EQ(rules, 6);
    // The last three numbers become the plain background and the first three the checked one.
    window().colorButtonStyleSheet(&button, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("QPushButton { background: rgb(10, 11, 12);")));
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("QPushButton:checked { background: rgb(1, 2, 3);")));
    // Both calls with a null button are expected simply to return.
    window().greenButtonStyleSheet(nullptr);
    window().redButtonStyleSheet(nullptr);
}

TEST_F(StyleThemes, MainSheetCarriesEveryRuleGroupExpanded)
{
    // Reads the style template from the Qt resources, before any expansion.
    QFile file(QStringLiteral(":/styles/style_flat_quenby.css"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    const char *selectors[] = {
        "QWidget {", "QScrollArea {", "QLabel {", "QMainWindow {", "QFrame#GlobalFrame", "QGroupBox::indicator",
        "QProgressBar {", "QProgressBar::chunk", "QCheckBox::indicator", "QListView {", "QListView::item:hover",
        "QToolTip {", "QDockWidget::title", "QToolBar {", "QToolBar::separator", "QToolButton:checked",
        "QPushButton:hover:checked", "QPushButton:pressed", "QMenu::item:disabled", "QMenuBar::item:pressed",
        "QSlider::handle:horizontal:hover", "QTabBar::tab:selected", "QDoubleSpinBox:disabled",
        "QComboBox::drop-down", "QScrollBar::handle:hover", "QTextBrowser", "QLineEdit:hover",
        "QWidget#preset_combine_window", "QWidget#options_programm_tab", "QWidget#combine_presets_tab"};
    // Each selector group must be present in the template.
    for (const char *s : selectors)
        EXPECT_TRUE(sheet.contains(QLatin1String(s))) << s;
    // Every picture the template names must also exist among the resources.
    for (const char *picture : {":/checkbox_checked.png", ":/checkbox_unchecked.png", ":/checkbox_checked_hover.png",
                                ":/checkbox_unchecked_pressed.png", ":/checkbox_checked_disabled.png",
                                ":/combobox_downarrow.png", ":/combobox_downarrow_on.png",
                                ":/combobox_downarrow_disabled.png", ":/combobox_downarrow_on_disabled.png"}) {
        EXPECT_TRUE(sheet.contains(QLatin1String(picture))) << picture;
        EXPECT_TRUE(QFile::exists(QLatin1String(picture))) << picture;
    }

    // The window's own sheet is the expanded template; a family outside Latin-1 turns into "?".
    setStyle(99, 0x6F675F, false, 2, QStringLiteral("F\u0151nt"));
    // Expands the template with the current members and sets the result on the window.
    window().setStyleSheetFromCSS();
    const QString applied = window().styleSheet();
    EXPECT_FALSE(applied.contains(QStringLiteral("STYLE_")));
    EXPECT_TRUE(applied.contains(QStringLiteral("background: #2c2926;")));
    EXPECT_TRUE(applied.contains(QStringLiteral("font-family: \"F?nt\";")));
}

// ---- Style settings -----------------------------------------------------------------------------

namespace {

// The user folder string is joined directly, so it is taken to end in a separator.
QString styleIni()
{
    return g_Window->m_strUserFolder + QStringLiteral("stylecode.ini");
}

// Opens a fresh QSettings on each call, reading whatever the window has written to the file.
QVariant stored(const char *key)
{
    return QSettings(styleIni(), QSettings::IniFormat).value(QLatin1String(key));
}

} // namespace

TEST_F(StyleThemes, ReadersTellAMissingFileFromMissingKeys)
{
    HDRMainWindow &w = window();
    // Without the file, every reader returns the built-in default: code 99 and colour 7300959,
    // which is 0x6F675F.
    QFile::remove(styleIni());
    EXPECT_EQ(w.styleCodeFromFolderSettings(), 99);
    EXPECT_EQ(w.styleColorFromFolderSettings(), 7300959);
    EXPECT_FALSE(w.styleBorderFromFolderSettings());
    EXPECT_EQ(w.styleFontSizeFromFolderSettings(), 2);
    EXPECT_TRUE(w.styleFontFamilyFromFolderSettings().isEmpty());
    {
        // Ending the block ends this QSettings, so the file exists on disk before the readers run.
        QSettings other(styleIni(), QSettings::IniFormat);
        other.setValue(QStringLiteral("unrelated"), 1);
    }
    // With the file present but no style keys in it, the readers give zero or empty instead of the
    // defaults.
    EXPECT_EQ(w.styleCodeFromFolderSettings(), 0);
    EXPECT_EQ(w.styleColorFromFolderSettings(), 0);
    EXPECT_FALSE(w.styleBorderFromFolderSettings());
    EXPECT_EQ(w.styleFontSizeFromFolderSettings(), 0);
    EXPECT_TRUE(w.styleFontFamilyFromFolderSettings().isEmpty());
    QFile::remove(styleIni());
}

TEST_F(StyleThemes, ChoicesAreStoredAndReappliedOnlyWhenSomethingChanged)
{
    HDRMainWindow &w = window();
    w.storeStyleSettings(99, 0x123456, true, 1, QStringLiteral("Sans"));
    // Style 3's entry stores code 2 with colour 0x676767 and a square border, replacing what
    // storeStyleSettings just wrote.
    w.styleSheet3Act->trigger();
    EXPECT_EQ(stored("stylecode").toInt(), 2);
    EXPECT_EQ(stored("stylecolor").toInt(), 0x676767);
    EXPECT_FALSE(stored("styleborder").toBool());
    EXPECT_EQ(w.m_iStyleCode, 2);
    EXPECT_TRUE(w.styleSheet3Act->isChecked());
    EXPECT_FALSE(w.styleSheetFreeAct->isChecked());

    // The same style again: written, nothing re-applied.
    w.m_RecordedCalls.clear();
    // The recorded calls show that only the click handler ran, since nothing stored differs.
    w.styleSheet3Act->trigger();
    EXPECT_EQ(w.m_RecordedCalls, QStringList{QStringLiteral("styleSheetActClicked")});

    // A font size on a square free style turns the corners round and re-applies in order.
    w.storeStyleSettings(99, 0x6F675F, false, 2, QString());
    w.m_RecordedCalls.clear();
    // The third font entry stores step 2, and because the free style was square it also turns
    // styleborder on.
    w.fontSize3Act->trigger();
    EXPECT_TRUE(stored("styleborder").toBool());
    EXPECT_EQ(stored("stylefontsize").toInt(), 2);
    // The full order of applying: menus first, then the window sheet, the frame colour, the docks
    // and presets, the start page and finally the shown image.
    const QStringList expected = {"styleSheetActClicked", "updateStyleMenu",       "updateFontMenuTitle",
                                  "updateFontSizeMenu",   "setStyleSheetFromCSS",  "updateFrameColor",
                                  "restyleOperatorDock",  "restylePresets",        "restylePostProcessingDock",
                                  "refreshCompareDock",   "updateStartPageHtml",   "OnSwapImage"};
    EXPECT_EQ(w.m_RecordedCalls, expected);
    // The rounded free style's 6px base radius, as in the radius test.
    EXPECT_TRUE(w.styleSheet().contains(QStringLiteral("border-radius: 6px;")));
    // The view's frame follows the new colours.
    EXPECT_EQ(w.imagePreview()->m_pScrollArea->styleSheet(),
              QStringLiteral("QScrollArea { border: 2px inset #1b1917; background-color: #2c2926; }"));

    // The family entries: "Defaultfont" brings back the plain title.
    w.storeStyleSettings(99, 0x6F675F, true, 2, QStringLiteral("Sans"));
    // The title shows the stored family in brackets.
    w.updateFontMenuTitle();
    EXPECT_EQ(w.fontFamilyMenu->title(), QStringLiteral("Font... (Sans)"));
    // Entry 0 clears the stored family, and the title drops the brackets.
    w.m_pFontFamilyActions[0]->trigger();
    EXPECT_TRUE(stored("stylefontfamily").toString().isEmpty());
    EXPECT_EQ(w.fontFamilyMenu->title(), QStringLiteral("Font..."));

    // An unknown code from a hand-edited file checks no style.
    w.m_iStyleCode = 42;
    // Code 42 matches no style entry.
    w.updateStyleMenu();
    for (QAction *a : {w.styleSheet1Act, w.styleSheet7Act, w.styleSheetFreeAct})
        EXPECT_FALSE(a->isChecked());
    QFile::remove(styleIni());
}

TEST_F(StyleThemes, FreeColourWindowConfirmedUnchangedKeepsTheFixedStyle)
{
    HDRMainWindow &w = window();
    w.storeStyleSettings(4, 0x5F5F67, false, 2, QString());
    // The modal window is answered with "accept", and the callback ignores its arguments; the
    // answers are cleared right after the trigger.
    GUI::SetModalAnswers({QStringLiteral("accept")}, [](const QString &, const QString &) {});
    // Opening the free-colour window on fixed style 4 and accepting it unchanged leaves the stored
    // code and colour as they were.
    w.styleSheetFreeAct->trigger();
    GUI::ClearModalAnswers();
    EXPECT_EQ(stored("stylecode").toInt(), 4);
    EXPECT_EQ(stored("stylecolor").toInt(), 0x5F5F67);
    QFile::remove(styleIni());
}

TEST_F(StyleThemes, ResetRestoresTheDefaults)
{
    HDRMainWindow &w = window();
    w.storeStyleSettings(3, 0xBFBFBF, false, 4, QStringLiteral("Sans"));
    w.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    // Declining the question keeps everything.
    GUI::SetModalAnswers({QStringLiteral("Nein")}, [](const QString &, const QString &) {});
    w.resetInterfaceSettings();
    EXPECT_EQ(stored("stylecode").toInt(), 3);
    // "Ja" confirms. The stored values return to the defaults the readers give for an absent file,
    // except that styleborder becomes true.
    GUI::SetModalAnswers({QStringLiteral("Ja")}, [](const QString &, const QString &) {});
    w.m_RecordedCalls.clear();
    w.resetInterfaceSettings();
    GUI::ClearModalAnswers();
    EXPECT_EQ(stored("stylecode").toInt(), 99);
    EXPECT_EQ(stored("stylecolor").toInt(), 7300959);
    EXPECT_TRUE(stored("styleborder").toBool());
    EXPECT_EQ(stored("stylefontsize").toInt(), 2);
    EXPECT_TRUE(stored("stylefontfamily").toString().isEmpty());
    // A confirmed reset includes resetting the window state.
    EXPECT_TRUE(w.m_RecordedCalls.contains(QStringLiteral("resetWindowState")));
    QFile::remove(styleIni());
}

// A picture on show stays on show through a font-size choice and the interface reset: the view is
// drawn again from the current result.
TEST(StyleSettings, FontSizeAndResetKeepThePictureShown)
{
    // A temporary folder for the picture, removed along with dir at the end of the test.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bild.png"));
    QImage picture(64, 48, QImage::Format_RGB32);
    // A gradient: red rises with x (x * 4, up to 252), green with y, and blue stays at 90, so a
    // view drawn from any other picture would differ.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, 90));
    ASSERT_TRUE(picture.save(file, "PNG"));
    HDRMainWindow w{QString(), QString()};
    w.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    w.show();
    // Loads the single file; the preview label must then hold a non-null pixmap to compare
    // against.
    w.loadExposureLatitude({file});
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_NE(g_pPreviewLabel, nullptr);
    const QImage shown = g_pPreviewLabel->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    // Named steps, so SCOPED_TRACE reports which one changed the view.
    const struct {
        const char *name;
        std::function<void()> step;
    } steps[] = {{"font size 1", [&] { w.fontSize1Act->trigger(); }},
                 {"font size 5", [&] { w.fontSize5Act->trigger(); }},
                 {"interface reset", [&] { w.resetInterfaceSettings(); }}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        // Lets queued redraws run before the pixmap is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(g_pPreviewLabel->pixmap().toImage(), shown);
    }
    // This window's user folder holds the ini that the steps wrote.
    QFile::remove(w.m_strUserFolder + QStringLiteral("stylecode.ini"));
}
