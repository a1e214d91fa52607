/*
 * Builds HDRMainWindow with empty arguments and checks its actions, menus, tool bars, logo and
 * sibling boxes, and its key table against fixed expectations. A slot is observed either by the
 * name it appends to m_RecordedCalls or, if it opens a modal dialog, by the title that a GUI modal
 * handler or answer callback records. Each such hook is removed again before the test ends.
 * ScreenWidth and CurrentFolder change global settings or the working folder for one scope and
 * restore them on destruction. The shortcut tests write a settings/shortcuts.ini into a temporary
 * folder and make that folder current before the window is built.
 */
#include "mainwindow/HDRMainWindow.h"

#include "dialogs/HDRShortcutWindow.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "raw/CRawModule.h"
#include "tools/CCropWindow.h"
#include "tools/crop/CropLabel.h"
#include <QtCore/QSignalMapper>
#include "tools/CGeometryPainter.h"
#include "tools/CSRCompareWindow.h"
#include "tools/compare/SuReControls.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtGui/QShortcut>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Same helper as for the preview tests: the screen height is derived as 16:9, and the old width is
// put back on destruction with the saved thread count.
struct ScreenWidth {
    explicit ScreenWidth(int width) : old(MP_UI_GetScreenWidth()), threads(MP_UI_GetThreadCount())
    {
        MP_SettingsSetWorkersAndScreen(threads, width, width * 9 / 16);
    }
    ~ScreenWidth() { MP_SettingsSetWorkersAndScreen(threads, old, old * 9 / 16); }
    int old, threads;
};

// Makes a folder the current one (where "settings/shortcuts.ini" is looked for) for a while.
struct CurrentFolder {
    // The old path is read in the initializer, before the folder is changed, so the presets are
    // copied from the old settings folder and the destructor returns to it.
    explicit CurrentFolder(const QString &folder) : old(QDir::currentPath())
    {
        // The window does not start without the system presets in "settings/".
        QDir(folder).mkpath(QStringLiteral("settings"));
        const QDir presets(old + QStringLiteral("/settings"));
        // Only files matching the preset pattern are copied; if the old folder has no settings
        // folder the list is empty and nothing is copied.
        for (const QString &name : presets.entryList({QStringLiteral("tavrelpp_v3_*.ini")}, QDir::Files))
            QFile::copy(presets.filePath(name), folder + QStringLiteral("/settings/") + name);
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(old); }
    QString old;
};

// One expected action: name is the member name for traces, and get reads the member from a window.
// icon is the theme name, and the flags are the state right after construction. slot is "dialog:"
// plus a dialog title for slots that open a modal dialog, empty for triggers not checked here, and
// otherwise the name the slot records in m_RecordedCalls.
struct SActionRow {
    const char *name;
    QAction *(*get)(HDRMainWindow &);
    const char *icon;
    const char *text;
    bool checkable, checked, enabled, visible;
    const char *slot;
};

// The member name is turned into a string for the trace, and the captureless lambda converts to
// the plain function pointer in the row.
#define ROW(member, icon, text, checkable, checked, enabled, visible, slot)                                          \
    SActionRow{#member, [](HDRMainWindow &w) { return w.member; }, icon, text, checkable, checked, enabled, visible, slot}

// Built once on first use. The row order is the creation order that the actions test checks
// against the window's children.
const std::vector<SActionRow> &actionTable()
{
    static const std::vector<SActionRow> rows = {
        ROW(openImagesAct, "openImages", "Bilder öffnen...", false, false, true, true, "dialog:Bildsequenz laden"),
        ROW(newProjectAct, "newProject", "Startseite", false, false, true, true, "newProjectFromAction"),
        ROW(openProjectAct, "openProject", "Projekt öffnen...", false, false, true, true, "openProjectFromAction"),
        ROW(exampleProject1Act, "Example1", "Beispiel laden", false, false, true, true, "exampleProject"),
        ROW(exampleProject2Act, "Example2", "Beispiel laden", false, false, true, true, "exampleProject"),
        ROW(exampleProject3Act, "Example3", "Beispiel laden", false, false, true, true, "exampleProject"),
        ROW(saveProjectAct, "saveProject", "Projekt speichern", false, false, false, true, "saveProject"),
        ROW(saveProjectAsAct, "saveProjectAs", "Projekt speichern unter...", false, false, false, true,
            "saveProjectAs"),
        ROW(loadVideoAct, "loadVideo", "Video einladen...", false, false, true, true, "dialog:Video laden"),
        // Its trigger asks for the kind of frames: seen by the stacking tests.
        ROW(stackImagesAct, "StackImages", "Bildsequenz stapeln...", false, false, true, true, ""),
        ROW(exposureSeriesBrowseAct, "batchbrowser", "Bilddaten-Browser...", false, false, true, true,
            "exposureSeriesBrowse"),
        ROW(batchProcessingAct, "batch", "Stapelverarbeitung...", false, false, true, true, "batchProcessing"),
        ROW(batchProcessingHDR32Act, "batch", "Stapelverarbeitung 32-Bit HDR...", false, false, true, true,
            "batchProcessingHDR32"),
        ROW(saveResultImageAct, "saveResultImage", "Ergebnisbild speichern...", false, false, false, true,
            "dialog:Ergebnisbild speichern"),
        ROW(saveResultVideoAct, "saveVideo", "Video speichern...", false, false, false, true, "saveVideo"),
        ROW(printResultImageAct, "ErgebnisbildDrucken", "Ergebnisbild drucken...", false, false, false, true,
            "dialog:Print"),
        ROW(clipboardResultImageAct, "Clipboard", "Ergebnisbild in die Zwischenablage...", false, false, false, true,
            ""),
        ROW(sendResultImageToKestrovaAct, "sendResultImageToKestrova",
            "<H4><p>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Kestrova'-Produktfamilie.</p></H4><p></p>",
            false, false, false, false, "sendResultImageToKestrova"),
        ROW(sendResultImageToAct, "sendResultImageTo", "Ergebnisbild extern öffnen", false, false, false, true,
            "sendResultImageToAction"),
        ROW(setUndoAct, "UndoSpeichern", "Undopunkt setzen", false, false, false, true, "setUndo"),
        // Its trigger opens the crop window: seen by its own test below.
        ROW(cropAct, "CropWindow", "Zuschneiden...", false, false, false, true, ""),
        // Enabled only with a series; without one it records its call and opens nothing.
        ROW(rawModuleAct, "RawModule", "RAW-Modul...", false, false, false, true, "rawModule"),
        ROW(getUndoAct, "UndoLaden", "Undopunkt holen", false, false, false, true, "getUndo"),
        ROW(timelineWindowAct, "Timeline", "Timeline", true, false, false, true, "OnTimelineWindowAct"),
        ROW(sequencePlayerAct, "SequencePlayer", "Bildsequenz Player", false, false, false, true, "sequencePlayer"),
        ROW(panoramaViewAct, "panorama", "Panorama Viewer", false, false, true, true, "panoramaView"),
        ROW(compareWindowAct, "CompareWindow", "Compare Window", true, false, true, true, "OnCompareWindowAct"),
        ROW(exitAct, "ProgramQuit", "Beenden", false, false, true, true, "exit"),
        ROW(postProcessingAct, "postProcessing", "Tonemapping/Post-Processing", true, false, false, true,
            "postProcessing"),
        ROW(restoreDefaultWindowStateAct, "ResetWindowPositions", "Fenster zurücksetzen", false, false, true, true,
            "resetWindowState"),
        ROW(propertiesAct, "properties", "Einstellungen...", false, false, true, true, "properties"),
        // Its trigger shows a window; its own test below follows it.
        ROW(rawDevelopmentAct, "rawdevelopment", "RAW-Entwicklung...", false, false, true, true, ""),
        ROW(resetInterfaceSettingsAct, "GlobalReset_Interface", "Interface", false, false, true, true,
            "resetInterfaceSettings"),
        ROW(resetGfxCalcSettingsAct, "GlobalReset_Calc", "Berechnungseinstellungen", false, false, true, true,
            "resetGfxCalcSettings"),
        ROW(homepageAct, "Web", "Zudirad Homepage", false, false, true, true, "homepage"),
        ROW(statisticAct, "Statistic", "Statistik", false, false, true, true, "statistic"),
        ROW(benchmarkAct, "Benchmark", "Benchmark", false, false, true, true, "benchmark"),
        ROW(updateCheckAct, "UpdateCheck", "Updateprüfung", false, false, true, true, "updateCheckOnMenu"),
        ROW(aboutAct, "About", "Über dieses Programm...", false, false, true, true, "about"),
        ROW(shortcutWindowAct, "ShortCutWindow", "Shortcut Window...", false, false, true, true, "shortcut"),
        ROW(showInfoAct, "help", "Informationsfenster", true, false, false, true, "showInfoClicked"),
        ROW(showExifAct, "showExifInfo", "Exif", true, false, false, true, "showExifClicked"),
        ROW(showHistogramAct, "histogramm", "Histogramm", true, false, false, true, "showHistogramClicked"),
        ROW(showFullscreenAct, "HideInterface", "Interface ein/ausblenden", true, false, false, true,
            "showFullscreenClicked"),
        ROW(showHistogramMenuAct, "histogramm", "Histogramm", true, false, false, true, "showHistogramClicked"),
        ROW(styleSheet1Act, "StyleSheet1", "StyleSheet 1", true, false, true, true, "styleSheetActClicked"),
        ROW(styleSheet2Act, "StyleSheet2", "StyleSheet 2", true, false, true, true, "styleSheetActClicked"),
        ROW(styleSheet3Act, "StyleSheet3", "StyleSheet 3", true, false, true, true, "styleSheetActClicked"),
        ROW(styleSheet4Act, "StyleSheet4", "StyleSheet 4", true, false, true, true, "styleSheetActClicked"),
        ROW(styleSheet5Act, "StyleSheet5", "StyleSheet 5", true, false, true, true, "styleSheetActClicked"),
        ROW(styleSheet6Act, "StyleSheet6", "StyleSheet 6", true, false, true, true, "styleSheetActClicked"),
        ROW(styleSheet7Act, "StyleSheet7", "StyleSheet 7", true, false, true, true, "styleSheetActClicked"),
        ROW(styleSheetFreeAct, "StyleSheetFree", "StyleSheet free", true, false, true, true, "styleSheetActClicked"),
        ROW(fontSize1Act, "FontSize1", "Fontsize 1", true, false, true, true, "styleSheetActClicked"),
        ROW(fontSize2Act, "FontSize2", "Fontsize 2", true, false, true, true, "styleSheetActClicked"),
        ROW(fontSize3Act, "FontSize3", "Fontsize 3", true, false, true, true, "styleSheetActClicked"),
        ROW(fontSize4Act, "FontSize4", "Fontsize 4", true, false, true, true, "styleSheetActClicked"),
        ROW(fontSize5Act, "FontSize5", "Fontsize 5", true, false, true, true, "styleSheetActClicked"),
        ROW(importAddonAct, "AddonImport", "Addon importieren", false, false, true, true, "dialog:Addon importieren"),
        ROW(removeAddonAct, "AddonRemove", "Addon entfernen", false, false, true, true, "dialog:Warnung"),
        ROW(infoAddonAct, "AddonInfo", "Addon Informationen", false, false, true, true, "dialog:Addon Information"),
    };
    return rows;
}
#undef ROW

} // namespace

TEST(MainWindowActions, CropCommandOpensTheCropWindowOnTheSeries)
{
    // The handler records each modal dialog's title and rejects it, so the trigger returns instead
    // of waiting for input. The handler is removed before the checks so it does not outlive the
    // test.
    HDRMainWindow window{QString(), QString()};
    QStringList titles;
    GUI::SetModalHandler([&titles](QDialog &dialog) {
        titles << dialog.windowTitle();
        dialog.reject();
    });
    EXPECT_FALSE(window.cropAct->isEnabled());
    // The action starts disabled and a disabled action does not fire, so it is enabled first.
    window.cropAct->setEnabled(true);
    window.cropAct->trigger();
    GUI::SetModalHandler(nullptr);
    EXPECT_EQ(titles, QStringList{QStringLiteral("Crop Window Exposure Series Title")});
    EXPECT_EQ(window.m_pCropWindow->Mode(), eCROPMODE_EXPOSURE_SERIES);
}

namespace {

// One line per entry: "-" for a separator, ">" and the title for a submenu, else the text.
QStringList menuTree(const QMenu *menu, bool fontEntries)
{
    // Once the two fixed entries of "Font..." are listed, the rest are installed font families,
    // which differ by machine; with fontEntries false the walk stops there.
    QStringList lines;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else if (action->menu())
            lines << QStringLiteral(">") + action->menu()->title();
        else
            lines << action->text();
        if (!fontEntries && lines.size() == 2 && menu->title() == QStringLiteral("Font..."))
            break;
    }
    return lines;
}

} // namespace

TEST(MainWindowActions, CreatedInOrderWithTheirIconsTextsStatesAndOneConnection)
{
    HDRMainWindow window{QString(), QString()};
    // The reset's safety question and the free-colour window are declined.
    QStringList dialogTitles;
    GUI::SetModalAnswers({}, [&dialogTitles](const QString &title, const QString &) { dialogTitles << title; });
    // Only direct children, in creation order. An action that is not a direct child has index -1,
    // which can never be greater than the previous index.
    const QList<QAction *> children = window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    qsizetype last = -1;
    for (const SActionRow &row : actionTable()) {
        SCOPED_TRACE(row.name);
        QAction *action = row.get(window);
        ASSERT_NE(action, nullptr);
        const qsizetype at = children.indexOf(action);
        EXPECT_GT(at, last);  // creation order
        last = at;
        EXPECT_EQ(action->icon().name(), QLatin1String(row.icon));
        // Both checks are needed: the theme name must match, and the theme must also supply a
        // picture for that name.
        EXPECT_FALSE(action->icon().isNull());  // the theme has a picture for it
        EXPECT_EQ(action->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(action->isCheckable(), row.checkable);
        EXPECT_EQ(action->isChecked(), row.checked);
        EXPECT_EQ(action->isEnabled(), row.enabled);
        EXPECT_EQ(action->isVisible(), row.visible);
        EXPECT_TRUE(action->objectName().isEmpty());

        // One connection: a trigger reaches the slot exactly once.
        if (action == window.exitAct)
            continue;
        // Most actions start disabled, and trigger on a disabled action emits nothing, so each is
        // enabled before its slot is checked.
        action->setEnabled(true);
        // Copying shows nothing and records nothing; its own tests watch the clipboard.
        if (!*row.slot)
            continue;
        // A slot that asks first is seen by its dialog, the others by their recorded call.
        const QString slot = QLatin1String(row.slot);
        // "dialog:" has seven characters, so mid(7) leaves the title the answer callback records.
        const bool asks = slot.startsWith(QLatin1String("dialog:"));
        const QStringList &seen = asks ? dialogTitles : window.m_RecordedCalls;
        const QString expected = asks ? slot.mid(7) : slot;
        // Several rows share a slot that also runs during construction, so the count is compared
        // before and after the trigger. A rise of exactly one shows that a single connection
        // fired.
        const qsizetype before = seen.count(expected);
        action->trigger();
        EXPECT_EQ(seen.count(expected), before + 1);
        // The histogram slot keeps the menu's twin in step; its row reads the state it was made with.
        if (action == window.showHistogramAct)
            window.showHistogramMenuAct->setChecked(false);
    }
    // Later tests build windows without these answers, so they are cleared here.
    GUI::ClearModalAnswers();
    // No action belongs to the window itself, so a key of an action shown nowhere never fires.
    EXPECT_TRUE(window.actions().isEmpty());
}

// "Extras" > "RAW-Entwicklung..." shows the import options; closing keeps them for the next open.
TEST(MainWindowActions, RawDevelopmentEntryShowsTheWindow)
{
    HDRMainWindow window{QString(), QString()};
    HDRRAWDevelopmentWindow *raw = window.m_pRAWDevelopmentWindow;
    ASSERT_NE(raw, nullptr);
    ASSERT_TRUE(window.extrasMenu->actions().contains(window.rawDevelopmentAct));
    // The spy is attached before the trigger so the one closed signal from the close call is
    // counted.
    QSignalSpy closed(raw, &HDRRAWDevelopmentWindow::closed);
    window.rawDevelopmentAct->trigger();
    EXPECT_TRUE(raw->isVisible());
    raw->m_pColorspaceGroupBox->setChecked(true);
    raw->m_pColorspaceComboBox->setCurrentIndex(0);
    raw->close();
    EXPECT_FALSE(raw->isVisible());
    EXPECT_EQ(closed.count(), 1);
    // What the next open reads: the window's controls, and the file for the next start.
    EXPECT_TRUE(raw->m_pColorspaceGroupBox->isChecked());
    QSettings ini(window.getUserFolder() + QStringLiteral("rawdev.ini"), QSettings::IniFormat);
    EXPECT_TRUE(ini.value(QStringLiteral("m_pColorspaceGroupBox")).toBool());
    EXPECT_EQ(ini.value(QStringLiteral("m_pColorspaceComboBox")).toInt(), 0);
    // The file is removed so the next start of a window in another test reads no stored options.
    QFile::remove(window.getUserFolder() + QStringLiteral("rawdev.ini"));
}

TEST(MainWindowActions, LogoButtonFollowsTheScreenWidth)
{
    const struct {
        int width;
        QSize size;
    } cases[] = {{1920, {68, 38}}, {3839, {68, 38}}, {3840, {68, 46}}};
    for (const auto &c : cases) {
        ScreenWidth screen(c.width);
        HDRMainWindow window{QString(), QString()};
        ASSERT_NE(window.logoButton, nullptr);
        EXPECT_EQ(window.logoButton->minimumSize(), c.size) << c.width;
        EXPECT_EQ(window.logoButton->maximumSize(), c.size) << c.width;
        EXPECT_TRUE(window.logoButton->text().isEmpty());
        EXPECT_EQ(window.logoButton->icon().name(), QStringLiteral("NeutralLogo"));
        // A click is seen by the name the slot records; this is checked for each screen width.
        window.logoButton->click();
        EXPECT_TRUE(window.m_RecordedCalls.contains(QStringLiteral("orvanaLogo")));
    }
}

TEST(MainWindowActions, SiblingBoxRestoresAndStoresTheChoice)
{
    const QString file = Helper::PerUserFolder() + QStringLiteral("selectedexternal.ini");
    // Removed first so the window starts without a stored choice.
    QFile::remove(file);
    HDRMainWindow window{QString(), QString()};
    // No sibling product: an empty box, nothing selected, nothing stored.
    ASSERT_NE(window.siblingComboBox, nullptr);
    EXPECT_EQ(window.siblingComboBox->count(), 0);
    EXPECT_EQ(window.siblingComboBox->currentIndex(), -1);
    EXPECT_EQ(window.siblingComboBox->maxVisibleItems(), 30);
    EXPECT_EQ(window.siblingComboBox->parent(), nullptr);
    EXPECT_FALSE(QFile::exists(file));

    // The last equal item wins; restoring with the box's signals held back stores nothing.
    window.siblingComboBox->blockSignals(true);
    window.siblingComboBox->addItems({QStringLiteral("Viewer"), QStringLiteral("Tool"), QStringLiteral("Viewer")});
    window.siblingComboBox->setCurrentIndex(1);
    window.siblingComboBox->blockSignals(false);
    QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("Selected"), QStringLiteral("Viewer"));
    const QDateTime written = QFileInfo(file).lastModified();
    window.siblingComboBox->blockSignals(true);
    // Two items share the stored text and the later one, index 2, is chosen. The unchanged
    // modification time shows that restoring wrote nothing.
    window.restoreSelectedSibling();
    window.siblingComboBox->blockSignals(false);
    EXPECT_EQ(window.siblingComboBox->currentIndex(), 2);
    EXPECT_EQ(QFileInfo(file).lastModified(), written);

    // A choice of the user is stored by its text.
    window.siblingComboBox->setCurrentIndex(1);
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Selected")).toString(), QStringLiteral("Tool"));
    // An unknown stored name selects nothing new.
    QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("Selected"), QStringLiteral("Gone"));
    // No item matches the stored name, so the selection stays at 1.
    window.restoreSelectedSibling();
    EXPECT_EQ(window.siblingComboBox->currentIndex(), 1);
    QFile::remove(file);
}

TEST(MainWindowMenus, TreeOfTitlesEntriesAndSeparators)
{
    // A first start: the free style and font-size step 2 name and decorate their menus.
    QFile::remove(Helper::PerUserFolder() + QStringLiteral("stylecode.ini"));
    HDRMainWindow window{QString(), QString()};
    QStringList bar;
    // Each entry of the menu bar is a menu, so its title is read through action->menu().
    for (QAction *action : window.menuBar()->actions())
        bar << action->menu()->title();
    EXPECT_EQ(bar, QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));

    const struct {
        QMenu *menu;
        QStringList entries;
    } menus[] = {
        {window.fileMenu,
         {"Bilder öffnen...", "Ergebnisbild speichern...", "-", "Startseite", "-", "Video einladen...", "Bilddaten-Browser...", "Stapelverarbeitung...", "Stapelverarbeitung 32-Bit HDR...", "Bildsequenz stapeln...", "-", "Ergebnisbild extern öffnen", "Video speichern...", "-",
          ">Projekte...", "-", "Beenden"}},
        {window.projectMenu, {"Projekt öffnen...", "Projekt speichern", "Projekt speichern unter..."}},
        {window.editMenu, {"Tonemapping/Post-Processing", "RAW-Modul...", "Zuschneiden...", ">Voreinstellungen"}},
        {window.presetsMenu,
         {"Presets importieren...", "Preset exportieren...", "Voreinstellungen kombinieren...",
          "HTML-Galerie erstellen..."}},
        {window.viewMenu,
         {"Histogramm", "Interface ein/ausblenden", "Panorama Viewer", "-", "-", ">Styles... (StyleSheet free)", ">Font...", ">Fontsize...", "-",
          "Fenster zurücksetzen"}},
        {window.styleMenu,
         {"StyleSheet free", "StyleSheet 1", "StyleSheet 2", "StyleSheet 3", "StyleSheet 4", "StyleSheet 5",
          "StyleSheet 6", "StyleSheet 7"}},
        {window.fontFamilyMenu, {"Defaultfont", "-"}},
        {window.fontSizeMenu, {"Fontsize 1", "Fontsize 2", "Fontsize 3", "Fontsize 4", "Fontsize 5"}},
        {window.extrasMenu,
         {"-", "Benchmark", "-", "Einstellungen...", "RAW-Entwicklung...", ">Zurücksetzen", "-", "Undopunkt setzen",
          "Timeline"}},
        {window.resetMenu, {"Interface"}},
        {window.informationMenu,
         {"Zudirad Homepage", "Shortcut Window...", "Statistik", "-", "Updateprüfung", "Über dieses Programm..."}},
        {window.addonsMenu, {"Addon importieren", "Addon entfernen", "Addon Informationen"}},
    };
    // Each menu is compared as a flat list, with submenus as one ">title" line, so every submenu
    // has its own row.
    for (const auto &m : menus) {
        ASSERT_NE(m.menu, nullptr);
        SCOPED_TRACE(m.menu->title().toStdString());
        EXPECT_EQ(menuTree(m.menu, false), m.entries);
    }
    EXPECT_EQ(window.projectMenu->icon().name(), QStringLiteral("menuProject"));
    EXPECT_EQ(window.styleMenu->icon().name(), QStringLiteral("StyleSheetFree"));
    EXPECT_EQ(window.fontFamilyMenu->icon().name(), QStringLiteral("FontFamilyMenu"));
    EXPECT_EQ(window.fontSizeMenu->icon().name(), QStringLiteral("FontSize3"));
    EXPECT_EQ(window.resetMenu->icon().name(), QStringLiteral("GlobalReset"));
    // The submenus are built before the style parts set their titles and marks.
    const QStringList &calls = window.m_RecordedCalls;
    // The recorded calls are in call order, so their indices give which style part ran first.
    EXPECT_LT(calls.indexOf(QStringLiteral("updateStyleMenu")), calls.indexOf(QStringLiteral("updateFontSizeMenu")));

    // Font family table: an action and its family always share the index.
    ASSERT_NE(window.m_pFontFamilyActions[0], nullptr);
    EXPECT_EQ(window.m_pFontFamilyActions[0]->icon().name(), QStringLiteral("FontFamilyMenu_Reset"));
    EXPECT_TRUE(window.m_strFontFamilies[0].isEmpty());
    const QList<QAction *> entries = window.fontFamilyMenu->actions();
    int listed = 0;
    for (int i = 1; i < 100; ++i) {
        if (!window.m_pFontFamilyActions[i]) {
            EXPECT_TRUE(window.m_strFontFamilies[i].isEmpty()) << i;
            continue;
        }
        ++listed;
        EXPECT_EQ(window.m_pFontFamilyActions[i]->text(), window.m_strFontFamilies[i]);
        // Entry i of the table sits at menu index i+1, after the default entry and the separator.
        EXPECT_EQ(entries.value(i + 1), window.m_pFontFamilyActions[i]);  // after the default entry and separator
    }
    // With two fixed entries besides the listed ones, the menu holds no family that lacks a table
    // slot.
    EXPECT_EQ(entries.size(), listed + 2);
    window.m_pFontFamilyActions[0]->trigger();
    // The reset entry reaches the same slot as the style and font-size actions.
    EXPECT_TRUE(window.m_RecordedCalls.contains(QStringLiteral("styleSheetActClicked")));
}

TEST(MainWindowMenus, FontFilterKeepsPreferredNamesWithoutExcludedWords)
{
    const struct {
        const char *family;
        bool listed;
    } cases[] = {
        {"Arial", true},           {"Courier New", true},           {"Times New Roman", true},
        {"Tahoma", true},          {"Verdana", true},               {"Trebuchet MS", true},
        {"Century Gothic", true},  {"DejaVu Sans", true},           {"Microsoft Sans Serif", false},
        {"Arial Black", false},    {"Arial Narrow", false},         {"Calibri Light", false},
        {"Lucida Handwriting", false}, {"DejaVu Sans Mono", false}, {"Lucida Sans MONO", false},
        {"Segoe UI", false},       {"ARIAL", true},                 {"", false},
    };
    // Each name is filtered on its own. An all-capitals copy of a passing name still passes, and a
    // passing name with an added word such as "Mono", in any case, is dropped. An empty name is
    // dropped too.
    for (const auto &c : cases) {
        const QStringList listed = HDRMainWindow::filterFontFamilies({QString::fromUtf8(c.family)});
        EXPECT_EQ(listed.size(), c.listed ? 1 : 0) << c.family;
    }

    // More than 99 passing names: the first 99 in the given order.
    QStringList many;
    // Of 300 interleaved names only every other one passes. The result is cut to 99 in input
    // order, so it runs from index 0 to 98 of the passing series.
    for (int i = 0; i < 150; ++i)
        many << QStringLiteral("Arial %1").arg(i) << QStringLiteral("Segoe %1").arg(i);
    const QStringList listed = HDRMainWindow::filterFontFamilies(many);
    ASSERT_EQ(listed.size(), 99);
    EXPECT_EQ(listed.first(), QStringLiteral("Arial 0"));
    EXPECT_EQ(listed.last(), QStringLiteral("Arial 98"));
}

TEST(MainWindowToolBars, IconSizesAndTheStartLayout)
{
    const struct {
        int width, side;
    } cases[] = {{1920, 38}, {3839, 38}, {3840, 46}};
    for (const auto &c : cases) {
        ScreenWidth screen(c.width);
        HDRMainWindow window{QString(), QString()};
        for (QToolBar *bar : {window.toolBar, window.toolBarImage}) {
            ASSERT_NE(bar, nullptr);
            SCOPED_TRACE(bar->objectName().toStdString());
            EXPECT_EQ(bar->iconSize(), QSize(c.side, c.side));
            EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
            EXPECT_EQ(bar->orientation(), Qt::Horizontal);
            // The toggle entry is disabled, so neither bar can be hidden from the context menu;
            // both may only sit at the top or bottom.
            EXPECT_FALSE(bar->toggleViewAction()->isEnabled());
            EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
            EXPECT_EQ(window.toolBarArea(bar), Qt::TopToolBarArea);
        }
        EXPECT_EQ(window.toolBar->windowTitle(), QStringLiteral("Werkzeugleiste"));
        EXPECT_EQ(window.toolBarImage->windowTitle(), QStringLiteral("Bildfunktionen"));

        // Start layout, also after refilling it: logo button, separator, open images, open video,
        // open project.
        for (int round = 0; round < 2; ++round) {
            const QList<QAction *> items = window.toolBar->actions();
            ASSERT_EQ(items.size(), 5);
            EXPECT_EQ(window.toolBar->widgetForAction(items[0]), window.logoButton);
            EXPECT_TRUE(items[0]->isVisible());  // a hidden button would give a hidden entry
            EXPECT_TRUE(items[1]->isSeparator());
            EXPECT_EQ(items[2], window.openImagesAct);
            EXPECT_EQ(items[3], window.loadVideoAct);
            EXPECT_EQ(items[4], window.openProjectAct);
            // An extra entry is added before refilling, so the second round shows that
            // fillStartToolBar clears the bar and rebuilds the same five entries.
            window.toolBar->addAction(window.saveProjectAct);
            window.fillStartToolBar();
        }
    }
}

TEST(MainWindowShortcuts, TakenFromTheTableAndHandedToTheToolWindows)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkpath(QStringLiteral("settings"));
    {
        QFile ini(folder.path() + QStringLiteral("/settings/shortcuts.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The table mixes a standard key name, plain key texts, an empty value and Qt key names.
        // Each group is read by its own owner: the menu, the view keys, the algorithm browser and
        // three tool windows.
        ini.write("[Menu]\nsaveProjectAct=QKeySequence::Save\nexitAct=Ctrl+Q\nopenProjectAct=\n"
                  "getUndoAct=Ctrl+G\n"
                  "[Other]\nzoomIn=Qt::Key_Plus\nmagnifierLock=Qt::Key_Space\n"
                  "[HDRAlgorithmBrowser]\nreset=Ctrl+R\n"
                  "[GeometryPainter]\nmoveLeft=Qt::Key_Left\n"
                  "[CropWindow]\nmoveDown=Qt::Key_Down\n"
                  "[SRCompareWindow]\ntoggleZoom=Z\n");
    }
    CurrentFolder current(folder.path());
    HDRMainWindow window{QString(), QString()};

    // A standard key name in the table gives the same sequence as that standard key, which here
    // compares equal to Ctrl+S.
    EXPECT_EQ(window.saveProjectAct->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(window.saveProjectAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(window.exitAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_TRUE(window.openProjectAct->shortcut().isEmpty());  // empty value
    EXPECT_TRUE(window.newProjectAct->shortcut().isEmpty());   // missing key
    EXPECT_TRUE(window.getUndoAct->shortcut().isEmpty());      // nobody looks it up

    ASSERT_NE(window.zoomInShortcut, nullptr);
    EXPECT_EQ(window.zoomInShortcut->key(), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(window.zoomInShortcut->parent(), &window);
    // Only zoomIn is in the table, so the other view shortcuts are never created and stay null.
    EXPECT_EQ(window.zoomOutShortcut, nullptr);
    EXPECT_EQ(window.zoomFitToScreenShortcut, nullptr);
    EXPECT_EQ(window.zoomActualSizeShortcut, nullptr);
    ASSERT_NE(window.magnifierLockShortcut, nullptr);
    // The magnifier key's name is handed on to the post-processing dock for the radar's tooltip.
    EXPECT_EQ(window.postProcessingDock()->m_strRadarKeyText, QStringLiteral("Space"));  // the radar's tooltip
    const int zoomBefore = window.imagePreview()->zoom();
    emit window.zoomInShortcut->activated();
    // The shortcut steps like the zoom-in button to the next multiple of 25: from 100 to 125, and
    // from 110 to 125 as well.
    EXPECT_EQ(window.imagePreview()->zoom(), zoomBefore / 25 * 25 + 25);

    // The tool windows pick their groups; the shortcut window comes last and lists what was used.
    // The painter's move key in its three variants, blocked until the pointer is over the window.
    const QList<QShortcut *> &geometryKeys = window.m_pGeometryPainter->MoveShortcuts();
    // The move key gives three shortcuts, and they start blocked.
    ASSERT_EQ(geometryKeys.size(), 3);
    EXPECT_TRUE(geometryKeys[0]->signalsBlocked());
    EXPECT_EQ(window.m_pAlgorithmBrowser->m_Shortcuts.size(), 1);
    // The crop frame's move key in its three variants: plain, Shift and Ctrl move by 1, 5 and 10.
    const QList<QShortcut *> &cropKeys = window.m_pCropWindow->CropLabel()->m_Shortcuts;
    ASSERT_EQ(cropKeys.size(), 3);
    const int cropIndices[] = {3, 7, 11};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cropKeys[i]->parent(), window.m_pCropWindow->CropLabel());
        // Each crop shortcut is registered in the label's signal mapper under its index, so
        // activating it reaches the move slot with that number.
        EXPECT_EQ(window.m_pCropWindow->CropLabel()->m_pMoveMapper->mapping(cropIndices[i]), cropKeys[i]);
    }
    // The compare window's loupe key belongs to its view buttons and switches the loupe.
    CSuRe_TopControls *compareControls = window.m_pSRCompareWindow->TopControls();
    const QList<QShortcut *> compareKeys = compareControls->findChildren<QShortcut *>();
    ASSERT_EQ(compareKeys.size(), 1);
    EXPECT_EQ(compareKeys[0]->key(), QKeySequence(Qt::Key_Z));
    // Emitting activated stands in for the key press; the loupe button becomes checked, and it is
    // clicked once more afterwards.
    emit compareKeys[0]->activated();
    EXPECT_TRUE(compareControls->m_pLoupeButton->isChecked());
    compareControls->m_pLoupeButton->click();
    // The page lists the keys looked up, in the page's order, with their key names.
    const QString page = window.m_pShortcutWindow->m_strShortcutHtml;
    QStringList listed;
    // Each entry on the page is a heading with the group and key, followed by the bold key name;
    // only these pairs are collected.
    static const QRegularExpression entry(QStringLiteral("<font size=5>([^<]*)</font><br><font size=4><b>([^<]*)</b>"));
    for (auto it = entry.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        listed << m.captured(1) + QLatin1Char('=') + m.captured(2);
    }
    // The page lists the menu, view and browser keys in the page's order. The painter, crop and
    // compare keys work but are not listed, and neither is getUndoAct, which nobody looks up.
    EXPECT_EQ(listed, QStringList({"[Menu]saveProjectAct=KEY_Ctrl S", "[Menu]exitAct=KEY_Ctrl Q", "[Other]zoomIn=+",
                                   "[Other]magnifierLock=KEY_Space", "[HDRAlgorithmBrowser]reset=KEY_Ctrl R"}))
        << page.toStdString();
}

TEST(MainWindowShortcuts, NoTableLeavesEverythingWithoutKeys)
{
    QTemporaryDir folder;
    // The temporary folder gets the settings folder and the presets but no shortcuts.ini.
    CurrentFolder current(folder.path());
    HDRMainWindow window{QString(), QString()};
    // Without a table no view shortcut object is created at all, not even one without a key.
    for (QShortcut *shortcut : {window.zoomInShortcut, window.zoomOutShortcut, window.zoomFitToScreenShortcut,
                                window.zoomActualSizeShortcut, window.magnifierLockShortcut})
        EXPECT_EQ(shortcut, nullptr);
    for (const SActionRow &row : actionTable())
        EXPECT_TRUE(row.get(window)->shortcut().isEmpty()) << row.name;
    // The page was built: its headings without a single key.
    const QString page = window.m_pShortcutWindow->m_strShortcutHtml;
    // The page is still built with its category headings, but it has no bold key entries.
    EXPECT_TRUE(page.contains(QStringLiteral("Category [HDRAlgorithmBrowser]")));
    EXPECT_FALSE(page.contains(QStringLiteral("<font size=4><b>")));
}
