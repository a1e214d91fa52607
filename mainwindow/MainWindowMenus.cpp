// The menu bar: six menus, their submenus and the font family entries.
#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtGui/QAction>
#include <QtGui/QFontDatabase>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace {
// A family is listed when it carries a preferred word and none of the excluded ones.
const char *const kPreferredFontWords[] = {"arial", "calibri", "courier", "lucida", "verdana",
                                           "vrinda", "tahoma", "times", "bold", "regular",
                                           "sans", "century gothic", "myriad pro", "trebuchet ms"};
// Matching ignores case, so "Mono" also excludes "mono". For example, "Arial" passes through
// "arial", but "Arial Narrow" is dropped through "narrow".
const char *const kExcludedFontWords[] = {"book", "haettenschweiler", "marlett", "mistral", "webdings",
                                          "wingdings", "Mono", "ms outlook", "curlz", "light",
                                          "black", "semi", "italic", "outline", "serif",
                                          "hand", "script", "brush", "ultra", "extra",
                                          "symbol", "calligraphy", "adobe", "rosewood", "cond",
                                          "narrow"};
// Slot 0 holds the default-font entry. The families therefore fill at most slots 1 to 99, which is
// kFontSlots - 1 = 99 entries.
constexpr int kFontSlots = 100;

// The result is true at the first word found anywhere in name, ignoring case. With a count of 0 it
// is always false.
bool containsAny(const QString &name, const char *const *words, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (name.contains(QLatin1String(words[i]), Qt::CaseInsensitive))
            return true;
    }
    return false;
}
}

QStringList HDRMainWindow::filterFontFamilies(const QStringList &families)
{
    QStringList listed;
    for (const QString &family : families) {
        // The cap is tested before each family. Once 99 families are listed the loop ends, so the
        // 100-slot arrays filled in createMenus are never overrun.
        if (listed.size() >= kFontSlots - 1)
            break;
        // A family is kept only when both tests agree: it must contain a preferred word and no
        // excluded word. Kept families keep the order of the input list.
        if (containsAny(family, kPreferredFontWords, std::size(kPreferredFontWords)) &&
            !containsAny(family, kExcludedFontWords, std::size(kExcludedFontWords)))
            listed << family;
    }
    return listed;
}

void HDRMainWindow::createMenus()
{
    m_RecordedCalls << QStringLiteral("createMenus");
    // A name missing from the icon theme yields an empty QIcon, so that entry simply shows no
    // icon.
    auto icon = [](const char *name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); };

    // 1. File with the project submenu.
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(openImagesAct);
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadVideoAct);
    fileMenu->addAction(exposureSeriesBrowseAct);
    fileMenu->addAction(batchProcessingAct);
    fileMenu->addAction(batchProcessingHDR32Act);
    fileMenu->addAction(stackImagesAct);
    fileMenu->addSeparator();
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(saveResultVideoAct);
    fileMenu->addSeparator();
    projectMenu = fileMenu->addMenu(icon("menuProject"), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    // 2. Edit.
    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(postProcessingAct);
    editMenu->addAction(rawModuleAct);
    editMenu->addAction(cropAct);
    // The user's preset commands act on the presets dock, so they follow the post-processing stage.
    presetsMenu = editMenu->addMenu(tr("Voreinstellungen"));
    // The member pointer is called only when the action fires, and m_pPresetsDockWidget is read at
    // that moment. While the dock is null, a preset command does nothing.
    auto addPresetCommand = [this](const QString &text, void (HDRPresetsDockWidget::*slot)()) {
        QAction *action = presetsMenu->addAction(text);
        connect(action, &QAction::triggered, this, [this, slot] {
            if (m_pPresetsDockWidget)
                (m_pPresetsDockWidget->*slot)();
        });
        return action;
    };
    addPresetCommand(tr("Presets importieren..."), &HDRPresetsDockWidget::importButtonClicked);
    addPresetCommand(tr("Preset exportieren..."), &HDRPresetsDockWidget::exportButtonClicked);
    addPresetCommand(tr("Voreinstellungen kombinieren..."), &HDRPresetsDockWidget::combineButtonClicked);
    addPresetCommand(tr("HTML-Galerie erstellen..."), &HDRPresetsDockWidget::galleryButtonClicked);
    // A null post-processing action leaves the submenu disabled for good, because the toggle
    // connection below is then never made.
    presetsMenu->menuAction()->setEnabled(postProcessingAct && postProcessingAct->isChecked());
    if (postProcessingAct)
        connect(postProcessingAct, &QAction::toggled, presetsMenu->menuAction(), &QAction::setEnabled);

    // 3. View with the style submenu.
    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addAction(panoramaViewAct);
    viewMenu->addSeparator();
    viewMenu->addSeparator();
    styleMenu = viewMenu->addMenu(icon("StyleMenu"), tr("Styles..."));
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction *action : {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act, styleSheet5Act,
                            styleSheet6Act, styleSheet7Act})
        styleMenu->addAction(action);
    updateStyleMenu();

    // 4. Font families: the default entry, then the installed families that pass the filter.
    fontFamilyMenu = viewMenu->addMenu(icon("FontFamilyMenu"), tr("Font..."));
    // All slots are reset on each build. A rebuild with fewer families therefore keeps no earlier
    // pointers or names in the upper slots.
    for (int i = 0; i < kFontSlots; ++i) {
        m_pFontFamilyActions[i] = nullptr;
        m_strFontFamilies[i].clear();
    }
    auto *defaultFont = new QAction(icon("FontFamilyMenu_Reset"), tr("Defaultfont"), this);
    defaultFont->setCheckable(false);
    // The default entry and every family entry trigger the same slot, styleSheetActClicked.
    connect(defaultFont, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    m_pFontFamilyActions[0] = defaultFont;
    fontFamilyMenu->addAction(defaultFont);
    fontFamilyMenu->addSeparator();
    // The list covers families of every writing system before the filter narrows it.
    const QStringList families = filterFontFamilies(QFontDatabase::families(QFontDatabase::Any));
    // k starts at 1 because slot 0 is the default entry. The n-th filtered family goes to slot n,
    // with its action and its name stored at the same index. With the 99-family cap, k never
    // passes 99 inside the loop.
    int k = 1;
    for (const QString &family : families) {
        auto *entry = new QAction(icon("FontFamilyMenu_Entry"), family, this);
        entry->setCheckable(false);
        connect(entry, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
        m_pFontFamilyActions[k] = entry;
        m_strFontFamilies[k] = family;
        fontFamilyMenu->addAction(entry);
        ++k;
    }

    // 5. Font sizes, then the layout reset.
    fontSizeMenu = viewMenu->addMenu(icon("FontMenu"), tr("Fontsize..."));
    for (QAction *action : {fontSize1Act, fontSize2Act, fontSize3Act, fontSize4Act, fontSize5Act})
        fontSizeMenu->addAction(action);
    // This runs only after all five size actions are in the submenu.
    updateFontSizeMenu();
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    // 6. Extras with the reset submenu, Information, Addons.
    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    extrasMenu->addAction(rawDevelopmentAct);
    // The reset submenu belongs to extrasMenu and is shown only through it, not on the bar.
    resetMenu = extrasMenu->addMenu(icon("GlobalReset"), tr("Zurücksetzen"));
    resetMenu->addAction(resetInterfaceSettingsAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    informationMenu = new QMenu(tr("Information"), this);
    informationMenu->addAction(homepageAct);
    informationMenu->addAction(shortcutWindowAct);
    informationMenu->addAction(statisticAct);
    informationMenu->addSeparator();
    informationMenu->addAction(updateCheckAct);
    informationMenu->addAction(aboutAct);

    addonsMenu = new QMenu(tr("Addons"), this);
    addonsMenu->addAction(importAddonAct);
    addonsMenu->addAction(removeAddonAct);
    addonsMenu->addAction(infoAddonAct);

    // 7. The bar: Addons stands before Information although it was made after it.
    QMenuBar *bar = menuBar();
    // The bar shows the menus in the order of this list. Submenus such as projectMenu,
    // presetsMenu, styleMenu, fontFamilyMenu, fontSizeMenu and resetMenu appear only inside their
    // parent menus.
    for (QMenu *menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonsMenu, informationMenu})
        bar->addMenu(menu);
}
