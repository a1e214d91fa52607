// The window's commands: every action, the logo button and the hidden sibling selection box.
#include "mainwindow/HDRMainWindow.h"
#include "raw/CRawModule.h"
#include "gui/Tooltip.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"

#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>

// The commands' pictures of the icon theme.
static void initMainWindowIcons() { Q_INIT_RESOURCE(MainWindowIcons); }

namespace {
// The settings file sits directly in userFolder, because the name is appended without a separator,
// so userFolder has to end with one. Restoring and storing both go through here, so they always
// use the same file.
QString selectedSiblingFile(const QString &userFolder)
{
    return userFolder + QStringLiteral("selectedexternal.ini");
}
}

// Builds one command from the theme icon (an empty icon when the theme has none), the text and the
// four initial states. It then ties triggered to the given parameterless slot, so the checked flag
// the signal carries is dropped. The window is the parent, so it owns every action made here.
QAction *HDRMainWindow::makeAction(const char *icon, const QString &text, bool checkable, bool checked, bool enabled,
                                   bool visible, void (HDRMainWindow::*slot)())
{
    const QIcon themeIcon = QIcon::fromTheme(QLatin1String(icon), QIcon());
    auto *action = new QAction(themeIcon, text, this);
    action->setCheckable(checkable);
    action->setChecked(checked);
    action->setEnabled(enabled);
    action->setVisible(visible);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Creates the logo button and then each command in a fixed order, storing each in its member. The
// icon resource is initialised first, so the theme lookups below can find their pictures. Commands
// that need a project or result start disabled here. The call is recorded in m_RecordedCalls.
void HDRMainWindow::createActions()
{
    m_RecordedCalls << QStringLiteral("createActions");
    initMainWindowIcons();
    // Screens 3840 pixels wide or more count as large, which here changes only the logo button's
    // height: 46 instead of 38 pixels.
    const bool large = MP_UI_GetScreenWidth() >= 3840;

    logoButton = new QPushButton(QIcon::fromTheme(QStringLiteral("NeutralLogo"), QIcon()), QString(), this);
    logoButton->setCheckable(false);
    logoButton->setEnabled(true);
    logoButton->setFixedSize(68, large ? 46 : 38);
    connect(logoButton, &QPushButton::clicked, this, &HDRMainWindow::orvanaLogo);

    // The base made placeholders of the two state actions for the lower libraries; the window's
    // own take their place in the creation order.
    delete saveProjectAct;
    // Each pointer is set to null right after the delete, so it never dangles in the stretch
    // before its new action is assigned further down.
    saveProjectAct = nullptr;
    delete showInfoAct;
    showInfoAct = nullptr;

    using W = HDRMainWindow;
    // An addition before the specified commands: the series dialog, as the command line and a
    // drop take the same road afterwards.
    openImagesAct = new QAction(QIcon::fromTheme(QStringLiteral("openImages"), QIcon()), tr("Bilder öffnen..."), this);
    // Not made through makeAction because this slot takes arguments; the lambda passes an empty
    // file list and true.
    connect(openImagesAct, &QAction::triggered, this, [this] { loadExposureLatitudeFromAction(QStringList(), true); });
    newProjectAct = makeAction("newProject", tr("Startseite"), false, false, true, true, &W::newProjectFromAction);
    openProjectAct =
        makeAction("openProject", tr("Projekt öffnen..."), false, false, true, true, &W::openProjectFromAction);
    // The three example actions share one slot and differ only in their icon names.
    exampleProject1Act = makeAction("Example1", tr("Beispiel laden"), false, false, true, true, &W::exampleProject);
    exampleProject2Act = makeAction("Example2", tr("Beispiel laden"), false, false, true, true, &W::exampleProject);
    exampleProject3Act = makeAction("Example3", tr("Beispiel laden"), false, false, true, true, &W::exampleProject);
    saveProjectAct = makeAction("saveProject", tr("Projekt speichern"), false, false, false, true, &W::saveProject);
    saveProjectAsAct =
        makeAction("saveProjectAs", tr("Projekt speichern unter..."), false, false, false, true, &W::saveProjectAs);
    loadVideoAct = makeAction("loadVideo", tr("Video einladen..."), false, false, true, true, &W::loadVideo);
    // Enabled always: the slot itself refuses in filter mode.
    stackImagesAct = makeAction("StackImages", tr("Bildsequenz stapeln..."), false, false, true, true,
                                &W::loadAndStackImages);
    exposureSeriesBrowseAct =
        makeAction("batchbrowser", tr("Bilddaten-Browser..."), false, false, true, true, &W::exposureSeriesBrowse);
    // Enabled always: the slots refuse in filter mode.
    batchProcessingAct =
        makeAction("batch", tr("Stapelverarbeitung..."), false, false, true, true, &W::batchProcessing);
    batchProcessingHDR32Act = makeAction("batch", tr("Stapelverarbeitung 32-Bit HDR..."), false, false, true, true,
                                         &W::batchProcessingHDR32);
    saveResultImageAct =
        makeAction("saveResultImage", tr("Ergebnisbild speichern..."), false, false, false, true, &W::saveResultImage);
    saveResultVideoAct = makeAction("saveVideo", tr("Video speichern..."), false, false, false, true, &W::saveVideo);
    printResultImageAct = makeAction("ErgebnisbildDrucken", tr("Ergebnisbild drucken..."), false, false, false, true,
                                     &W::printResultImage);
    clipboardResultImageAct = makeAction("Clipboard", tr("Ergebnisbild in die Zwischenablage..."), false, false,
                                         false, true, &W::clipboardResultImage);
    const QString kestrovaText =
        GUI::TooltipHtml(tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Kestrova'-Produktfamilie."));
    // Hidden and disabled from the start; its text is the tooltip HTML built above rather than a
    // plain label.
    sendResultImageToKestrovaAct = makeAction("sendResultImageToKestrova", kestrovaText, false, false, false, false,
                                              &W::sendResultImageToKestrova);

    // The sibling box: its stored selection is restored before it is connected, so restoring
    // does not store it again.
    siblingComboBox = new GUI::CComboBox(nullptr);
    // One text item per sibling name, in list order; the restore below matches items by this text.
    for (const QString &name : m_SiblingNames)
        siblingComboBox->addItem(QIcon(), name);
    siblingComboBox->setMaxVisibleItems(30);
    restoreSelectedSibling();
    connect(siblingComboBox, &QComboBox::currentIndexChanged, this, &HDRMainWindow::SelectedKestrovaComboBoxChanged);

    // Visible, so a result can reach the editor chosen in the options; enabled with a result.
    sendResultImageToAct = makeAction("sendResultImageTo", tr("Ergebnisbild extern öffnen"), false, false, false,
                                      true, &W::sendResultImageToAction);
    setUndoAct = makeAction("UndoSpeichern", tr("Undopunkt setzen"), false, false, false, true, &W::setUndo);
    cropAct = makeAction("CropWindow", tr("Zuschneiden..."), false, false, false, true, &W::OnImageCrop);
    CRawModule::InitIcons();
    rawModuleAct = makeAction("RawModule", tr("RAW-Modul..."), false, false, false, true, &W::rawModule);
    getUndoAct = makeAction("UndoLaden", tr("Undopunkt holen"), false, false, false, true, &W::getUndo);
    // Checkable, unchecked and disabled at first; the panel toggles further down (information,
    // Exif, histogram, interface) start the same way.
    timelineWindowAct = makeAction("Timeline", tr("Timeline"), true, false, false, true, &W::OnTimelineWindowAct);
    sequencePlayerAct =
        makeAction("SequencePlayer", tr("Bildsequenz Player"), false, false, false, true, &W::sequencePlayer);
    panoramaViewAct = makeAction("panorama", tr("Panorama Viewer"), false, false, true, true, &W::panoramaView);
    // Unlike the timeline, the compare toggle is enabled from the start.
    compareWindowAct =
        makeAction("CompareWindow", tr("Compare Window"), true, false, true, true, &W::OnCompareWindowAct);
    exitAct = makeAction("ProgramQuit", tr("Beenden"), false, false, true, true, &W::exit);
    postProcessingAct = makeAction("postProcessing", tr("Tonemapping/Post-Processing"), true, false, false, true,
                                   &W::postProcessing);
    restoreDefaultWindowStateAct = makeAction("ResetWindowPositions", tr("Fenster zurücksetzen"), false, false, true,
                                              true, &W::resetWindowState);
    propertiesAct = makeAction("properties", tr("Einstellungen..."), false, false, true, true, &W::properties);
    HDRRAWDevelopmentWindow::initIcons();
    rawDevelopmentAct =
        makeAction("rawdevelopment", tr("RAW-Entwicklung..."), false, false, true, true, &W::rawDevelopment);
    resetInterfaceSettingsAct = makeAction("GlobalReset_Interface", tr("Interface"), false, false, true, true,
                                           &W::resetInterfaceSettings);
    resetGfxCalcSettingsAct = makeAction("GlobalReset_Calc", tr("Berechnungseinstellungen"), false, false, true, true,
                                         &W::resetGfxCalcSettings);
    homepageAct = makeAction("Web", tr("Zudirad Homepage"), false, false, true, true, &W::homepage);
    statisticAct = makeAction("Statistic", tr("Statistik"), false, false, true, true, &W::statistic);
    benchmarkAct = makeAction("Benchmark", tr("Benchmark"), false, false, true, true, &W::benchmark);
    updateCheckAct = makeAction("UpdateCheck", tr("Updateprüfung"), false, false, true, true, &W::updateCheckOnMenu);
    aboutAct = makeAction("About", tr("Über dieses Programm..."), false, false, true, true, &W::about);
    shortcutWindowAct = makeAction("ShortCutWindow", tr("Shortcut Window..."), false, false, true, true, &W::shortcut);
    showInfoAct = makeAction("help", tr("Informationsfenster"), true, false, false, true, &W::showInfoClicked);
    showExifAct = makeAction("showExifInfo", tr("Exif"), true, false, false, true, &W::showExifClicked);
    showHistogramAct = makeAction("histogramm", tr("Histogramm"), true, false, false, true, &W::showHistogramClicked);
    showFullscreenAct = makeAction("HideInterface", tr("Interface ein/ausblenden"), true, false, false, true,
                                   &W::showFullscreenClicked);
    // A second, separate action with the same icon, text and slot as showHistogramAct; each keeps
    // its own checked state.
    showHistogramMenuAct =
        makeAction("histogramm", tr("Histogramm"), true, false, false, true, &W::showHistogramClicked);

    // Holds the addresses of the members, so the loop assigns the members themselves. The icon
    // names run from StyleSheet1 to StyleSheet7 and the texts count from 1 as well. The seven
    // styles, the free style and the font sizes below all share styleSheetActClicked.
    QAction **styles[] = {&styleSheet1Act, &styleSheet2Act, &styleSheet3Act, &styleSheet4Act,
                          &styleSheet5Act, &styleSheet6Act, &styleSheet7Act};
    for (int i = 0; i < 7; ++i) {
        const QByteArray icon = "StyleSheet" + QByteArray::number(i + 1);
        *styles[i] = makeAction(icon.constData(), tr("StyleSheet %1").arg(i + 1), true, false, true, true,
                                &W::styleSheetActClicked);
    }
    styleSheetFreeAct =
        makeAction("StyleSheetFree", tr("StyleSheet free"), true, false, true, true, &W::styleSheetActClicked);
    // Same scheme for the five font sizes: icons FontSize1 to FontSize5, with texts numbered from
    // 1.
    QAction **sizes[] = {&fontSize1Act, &fontSize2Act, &fontSize3Act, &fontSize4Act, &fontSize5Act};
    for (int i = 0; i < 5; ++i) {
        const QByteArray icon = "FontSize" + QByteArray::number(i + 1);
        *sizes[i] = makeAction(icon.constData(), tr("Fontsize %1").arg(i + 1), true, false, true, true,
                               &W::styleSheetActClicked);
    }
    importAddonAct = makeAction("AddonImport", tr("Addon importieren"), false, false, true, true, &W::importAddonClicked);
    removeAddonAct = makeAction("AddonRemove", tr("Addon entfernen"), false, false, true, true, &W::removeAddonClicked);
    infoAddonAct = makeAction("AddonInfo", tr("Addon Informationen"), false, false, true, true, &W::infoAddonClicked);
}

// Selects the box item whose text equals the stored Selected value. Without a box, without the
// key, or with a name no longer in the list, the current item stays. The loop does not stop at a
// match, so with duplicate names the last one wins.
void HDRMainWindow::restoreSelectedSibling()
{
    if (!siblingComboBox)
        return;
    QSettings settings(selectedSiblingFile(m_strUserFolder), QSettings::IniFormat);
    if (!settings.contains(QStringLiteral("Selected")))
        return;
    const QString selected = settings.value(QStringLiteral("Selected")).toString();
    for (int i = 0; i < siblingComboBox->count(); ++i) {
        if (siblingComboBox->itemText(i) == selected)
            siblingComboBox->setCurrentIndex(i);
    }
}

// Stores the chosen item's text, not its index, so the choice survives a change in the order of
// m_SiblingNames. Indices outside the box, such as -1 for an emptied box, are ignored and nothing
// is written.
void HDRMainWindow::SelectedKestrovaComboBoxChanged(int index)
{
    if (!siblingComboBox || index < 0 || index >= siblingComboBox->count())
        return;
    const bool written = Platform::WriteSettingsFile(selectedSiblingFile(m_strUserFolder), [&](QSettings &settings) {
        settings.setValue(QStringLiteral("Selected"), siblingComboBox->itemText(index));
    });
    // A failed write is only logged; the selection in the box stays as the user made it.
    if (!written)
        GUI::Log(selectedSiblingFile(m_strUserFolder) + QStringLiteral(" could not be written"));
}
