#pragma once
// The program's main window and the hub of every dock and tool window. The lower libraries reach
// it through IShellServices only.

#include "document/SeriesUtils.h"
#include "gui/ShellServices.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QPushButton;
class QShortcut;
class QToolBar;
class QUrl;
namespace GUI {
class CComboBox;
}
class CExposureSeries;
class CExposure;
class IExposure;
class CPostProcessing;
class FileDownloader;
class HDROperatorDockWidget;
class HDRHistogramDockWidget;
class HDRExifDockwidget;
class HDRPostProcessingDockWidget;
class HDRPresetsDockWidget;
class HDRWelcomeWindow;
class HDRAboutWindow;
class HDRShortcutWindow;
class HDRTMStyleWindow;
class HDRGrainDefaultWindow;
class HDRGradientWindow;
class HDRStyleSelectWindow;
class HDRPanoramaView;
class HDRAlgorithmBrowser;
class CGeometryPainter;
class CStencilPainter;
class CSequencePlayer;
class CCompareDockWidget;
class CRawModule;
class CSRCompareWindow;
class CTextureSelector;
class HDRStatisticWindow;
class HDRBenchmarkWindow;
class CCropWindow;
class HDRBatchWindow;
class HDRPresetCombineWindow;
class CMovieHandling;
class CVideoDockWidget;
class HDRImagePreview;
class HDRExposureDockWidget;
class HDRPresetGroupBox;
struct SRawModuleData;
class QSettings;
struct SCropData;

// One entry of the add-on table.
struct SAddonInfo {
    bool m_bActive = false;
    QString m_strName;
    bool m_bTextures2D = false, m_bTextures3D = false, m_bTexturesAn = false, m_bTexturesLi = false,
         m_bTexturesNat = false, m_bTexturesCD0 = false, m_bTexturesCD2 = false;
    QString m_strPPXml, m_strSettings, m_strTextures, m_strXml, m_strPresets;
    qint32 m_iAddonVersion = -1, m_iFamily = -1, m_iMajorVersion = -1, m_iMinorVersion = -1, m_iBuildVersion = -1,
           m_iHash = 0, m_iStatus = 0;
};

class HDRMainWindow : public IShellServices {
    Q_OBJECT
public:
    // argumentText: the command line after the program name; operatingSystem: the platform text.
    HDRMainWindow(const QString &argumentText, const QString &operatingSystem, QWidget *parent = nullptr);
    ~HDRMainWindow() override;

    // The per-user folder, ending with "/".
    QString getUserFolder() const;
    // Saves the open project as folder + name + extension; false when nothing was saved.
    bool saveProjectToPath(const QString &folder, const QString &name, const QString &extension);
    // The data folder that belongs to a project file: its folder, its base name, ".tavreldata".
    static QString projectDataFolder(const QString &projectPath);

    const QString &argumentText() const { return m_strArgumentText; }
    const QString &operatingSystem() const { return m_strOperatingSystemName; }

    // ---- Loading images into the series: usage events and statistics ----
    // The ids are dropped: the program sends its usage nowhere.
    void addUsageEvent(const QString &id) override;
    QString getOperatingSystemText() const override { return m_strOperatingSystemName; }
    QString getOpenCLVersionText() const override { return m_strOpenCLVersion; }

    // ---- Construction ----
    // Every step's log line (" ms - ..." with its time) in order, as written to standard output.
    QStringList m_StartupLog;

    QString m_strUserFolder;
    QString m_strOperatingSystemName;
    QString m_strOpenCLVersion;
    unsigned int m_uiStartTimeUtc = 0;
    unsigned int m_uiLastStartTimeUtc = 0;
    double m_dInitDoneTime = 0.0;
    CExposureSeries *m_pExposureSeries = nullptr;
    CPostProcessing *m_pCurrentPostProcessing = nullptr;
    CExposure *m_pSelectedExposure = nullptr;
    QString m_strProjectPath;
    int m_iUndoLevel = -1;
    int m_iHighestUndoLevel = -1;
    bool m_bIsActualProjectUndo = false;
    bool m_bFitPending = true;
    bool m_bExampleProject = false;
    bool m_bVideoIsLoaded = false;
    QString m_strVideoFilePath;
    // The loaded video's path; empty when none.
    QString getVideoFilePath() const { return m_strVideoFilePath; }
    // Host hand-off texts of filter mode.
    QString m_strHostSourcePath, m_strHostMode, m_strHostExportImage, m_strHostImportPath, m_strHostExportPath,
        m_strHostFilterName, m_strHostVersion, m_strHostLanguage;
    int m_iStyleCode = 0;
    int m_iStyleColor = 0;
    bool m_bStyleRounded = false;
    int m_iStyleFontSize = 0;
    QString m_strStyleFontFamily;
    QString m_strWelcomeText;
    QString m_strStartPageHtml;
    // Link texts: caption, browser page, homepage address, caption suffix of the title.
    QString m_strLinkCaption, m_strLinkBrowserPage, m_strLinkHomepageUrl, m_strLinkCaptionSuffix;
    QStringList m_SiblingNames, m_SiblingPaths;
    SAddonInfo m_AddonInfo[128];
    // Package file names imported or removed since this start: they take effect at the next.
    QStringList m_AddonActivationList, m_AddonDeactivationList;
    QString m_strVideoFileFilter, m_strImageFileFilter, m_strSaveFileFilter, m_strSave32FileFilter,
        m_strProjectFileFilter, m_strProjectFileFilter2;
    FileDownloader *m_pVersionDownloader = nullptr;
    FileDownloader *m_pStatTextDownloader = nullptr;
    CMovieHandling *m_pMovieHandling = nullptr;

    HDROptionsWindow *m_pOptionsWindow = nullptr;
    HDROperatorDockWidget *m_pHDROperatorDock = nullptr;
    HDRExposureDockWidget *m_pExposureSeriesDock = nullptr;
    HDRExifDockwidget *m_pExifDock = nullptr;
    HDRHistogramDockWidget *m_pHistogramDock = nullptr;
    HDRPresetsDockWidget *m_pPresetsDockWidget = nullptr;
    HDRWelcomeWindow *m_pWelcomeWindow = nullptr;
    HDRInfoDockWidget *m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget *m_pInfoDockWidgetStart = nullptr;
    HDRRAWDevelopmentWindow *m_pRAWDevelopmentWindow = nullptr;
    HDRAboutWindow *m_pAboutWindow = nullptr;
    HDRShortcutWindow *m_pShortcutWindow = nullptr;
    HDRTMStyleWindow *m_pTMStyleWindow = nullptr;
    HDRGrainDefaultWindow *m_pGrainDefaultWindow = nullptr;
    HDRGradientWindow *m_pGradientWindow = nullptr;
    HDRStyleSelectWindow *m_pStyleSelectWindow = nullptr;
    HDRPanoramaView *m_pPanoramaView = nullptr;
    HDRAlgorithmBrowser *m_pAlgorithmBrowser = nullptr;
    CGeometryPainter *m_pGeometryPainter = nullptr;
    CStencilPainter *m_pStencilPainter = nullptr;
    CSequencePlayer *m_pSequencePlayer = nullptr;
    CCompareDockWidget *m_pCompareDock = nullptr;
    CRawModule *m_pRawModule = nullptr;
    CSRCompareWindow *m_pSRCompareWindow = nullptr;
    CTextureSelector *m_pTextureSelector = nullptr;
    HDRStatisticWindow *m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow *m_pBenchmarkWindow = nullptr;
    CCropWindow *m_pCropWindow = nullptr;
    HDRBatchWindow *m_pBatchWindow = nullptr;
    HDRPresetCombineWindow *m_pPresetCombineWindow = nullptr;
    CVideoDockWidget *m_pVideoDock = nullptr;
    QToolBar *toolBar = nullptr;
    QToolBar *toolBarImage = nullptr;

    // ---- Commands, in creation order (saveProjectAct and showInfoAct live in the base) ----
    QPushButton *logoButton = nullptr;
    // "Bilder öffnen...": the series dialog through loadExposureLatitudeFromAction.
    QAction *openImagesAct = nullptr;
    QAction *newProjectAct = nullptr;
    QAction *openProjectAct = nullptr;
    QAction *exampleProject1Act = nullptr;
    QAction *exampleProject2Act = nullptr;
    QAction *exampleProject3Act = nullptr;
    QAction *saveProjectAsAct = nullptr;
    QAction *loadVideoAct = nullptr;
    QAction *stackImagesAct = nullptr; // "Bildsequenz stapeln...": loadAndStackImages
    QAction *exposureSeriesBrowseAct = nullptr;
    QAction *batchProcessingAct = nullptr;       // "Stapelverarbeitung...": batchProcessing
    QAction *batchProcessingHDR32Act = nullptr;  // "Stapelverarbeitung 32-Bit HDR...": batchProcessingHDR32
    QAction *saveResultImageAct = nullptr;
    QAction *saveResultVideoAct = nullptr;
    QAction *printResultImageAct = nullptr;
    QAction *clipboardResultImageAct = nullptr;
    QAction *sendResultImageToKestrovaAct = nullptr;
    // Never shown: holds the sibling product chosen for sending the result.
    GUI::CComboBox *siblingComboBox = nullptr;
    QAction *sendResultImageToAct = nullptr;
    QAction *setUndoAct = nullptr;
    QAction *cropAct = nullptr;  // enabled exactly while a series is open, like setUndoAct
    QAction *rawModuleAct = nullptr; // likewise; opens the RAW module
    QAction *getUndoAct = nullptr;
    QAction *timelineWindowAct = nullptr;
    QAction *sequencePlayerAct = nullptr;
    QAction *panoramaViewAct = nullptr;
    QAction *compareWindowAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *postProcessingAct = nullptr;
    QAction *restoreDefaultWindowStateAct = nullptr;
    QAction *propertiesAct = nullptr;
    QAction *rawDevelopmentAct = nullptr;
    QAction *resetInterfaceSettingsAct = nullptr;
    QAction *resetGfxCalcSettingsAct = nullptr;
    QAction *homepageAct = nullptr;
    QAction *statisticAct = nullptr;
    QAction *benchmarkAct = nullptr;
    QAction *updateCheckAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *shortcutWindowAct = nullptr;
    QAction *showExifAct = nullptr;
    QAction *showHistogramAct = nullptr;
    QAction *showFullscreenAct = nullptr;
    QAction *showHistogramMenuAct = nullptr;
    QAction *styleSheet1Act = nullptr;
    QAction *styleSheet2Act = nullptr;
    QAction *styleSheet3Act = nullptr;
    QAction *styleSheet4Act = nullptr;
    QAction *styleSheet5Act = nullptr;
    QAction *styleSheet6Act = nullptr;
    QAction *styleSheet7Act = nullptr;
    QAction *styleSheetFreeAct = nullptr;
    QAction *fontSize1Act = nullptr;
    QAction *fontSize2Act = nullptr;
    QAction *fontSize3Act = nullptr;
    QAction *fontSize4Act = nullptr;
    QAction *fontSize5Act = nullptr;
    QAction *importAddonAct = nullptr;
    QAction *removeAddonAct = nullptr;
    QAction *infoAddonAct = nullptr;

    // ---- Menus ----
    QMenu *fileMenu = nullptr;
    QMenu *projectMenu = nullptr;
    QMenu *editMenu = nullptr;
    // Edit > presets: enabled as a whole while the post-processing stage is shown.
    QMenu *presetsMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *styleMenu = nullptr;
    QMenu *fontFamilyMenu = nullptr;
    QMenu *fontSizeMenu = nullptr;
    QMenu *extrasMenu = nullptr;
    QMenu *resetMenu = nullptr;
    QMenu *informationMenu = nullptr;
    QMenu *addonsMenu = nullptr;
    // Index 0 returns to the default font (empty name); an action and its family share the index.
    QAction *m_pFontFamilyActions[100] = {};
    QString m_strFontFamilies[100];
    // The families the font menu lists, in the given order: at most 99 of them.
    static QStringList filterFontFamilies(const QStringList &families);

    // ---- Keyboard shortcuts; null when the table has no key ----
    QShortcut *zoomInShortcut = nullptr;
    QShortcut *zoomOutShortcut = nullptr;
    QShortcut *zoomFitToScreenShortcut = nullptr;
    QShortcut *zoomActualSizeShortcut = nullptr;
    QShortcut *magnifierLockShortcut = nullptr;
    // Puts the start layout into the main toolbar: logo button, separator, open video, open project.
    void fillStartToolBar();

    // ---- Window title, filter-mode messages and small hub operations ----
    void updateWindowTitle() override;

    // ---- Style themes ----
    // Every "STYLE_" placeholder for the current style; also pushes the engine's preview colours.
    // The mask has no effect: every group is expanded on every call.
    using IShellServices::expandStyleSheet;
    QString expandStyleSheet(const QString &styleSheet, int mask) const override;
    // The themed question box with buttons of the given least size, before expansion.
    static QString messageBoxSheet(int buttonWidth, int buttonHeight);
    // The colour and radius groups selected by mask, for the base colour given.
    static QString expandStyleColors(QString text, int red, int green, int blue, bool rounded, int mask);
    // "r,g,b" of the channels times factor (single precision), clamped; the hex form is the
    // inherited IShellServices::hexColorString.
    static QString rgbColorString(int red, int green, int blue, float factor);

    // ---- Style settings ("stylecode.ini" of the per-user folder) ----
    // Each returns the first-start default without the file and the empty value without the key.
    int styleCodeFromFolderSettings() const;
    int styleColorFromFolderSettings() const;
    bool styleBorderFromFolderSettings() const;
    int styleFontSizeFromFolderSettings() const;
    QString styleFontFamilyFromFolderSettings() const;
    // Writes the five keys and takes them as the current style.
    void storeStyleSettings(int code, int colour, bool rounded, int fontSize, const QString &family);
    // Stored colour of each fixed style, as written by choosing it.
    static int fixedStyleStoredColor(int code);
    // Types 0 to 5; other types show nothing.
    void showFilterModeMessage(int type);

    // The central view (also IShellServices::m_pImagePreview as its surface).
    HDRImagePreview *imagePreview() const { return m_pImageView; }
    HDRPostProcessingDockWidget *postProcessingDock() const;

    // ---- Printing ----
    // Where the picture lands in the page viewport: 90 % of the largest fit, centred.
    static QRect printTargetRect(const QRect &viewport, const QSize &picture);


    // ---- Operations of the window's other parts, called during construction ----
    void loadCursors();
    void setStyleSheetFromCSS();
    void updateStartPageHtml();
    // The one line under the start page that says how to begin, and the start page with it.
    static QString startPageHint();
    QString startPageWithHint() const;
    void updateStyleMenu();
    void updateFontSizeMenu();
    void updateFontMenuTitle();
    void restoreDefaultWindowState();
    void saveRestoreWindowState(bool save);
    void openFileByType(const QString &path, bool startUp);
    void createActions();
    void createMenus();
    void createToolBars();
    void createShortCuts();
    // Mode 0 no work dock, 1/2 exposure and HDR operator docks (2 raises the latter), 3/4 presets and
    // post-processing docks (3 highlights presets, 4 the post-processing dock).
    void updateDockWidgets(int mode);
    void hideAllDocks();
    void syncTimelineAction() override;
    // The enlarged undo-point picture: a third of the screen width, 4:3.
    void getHoverPreviewSize(int &width, int &height) const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // ---- Main window extensions: sibling products, links and add-ons ----
    void LoadAllProductSeriesIniInformation();
    void LoadAllLinkIniInformation();
    void AddonRemoveUnusedFiles();
    void AddonLoadAllInformation();
    // Resets info and reads one package file into it; a missing file leaves the default.
    static void AddonLoadInformation(const QString &path, SAddonInfo &info);
    // The start-up steps over a per-user folder (ending in "/"), usable without a window.
    static void addonRemoveUnusedFilesIn(const QString &userFolder);
    static void addonLoadAllInformationIn(const QString &userFolder, SAddonInfo (&table)[128]);
    // major * 10,000,000 + minor * 100,000 + build, never wrapping.
    static qint64 addonVersionNumber(const SAddonInfo &info);
    // The package names no file outside its own folder (folders) or outside "Addons/xml/" (ppxml).
    static bool addonPathsContained(const SAddonInfo &info, const QString &packageFolder);
    // A path recorded in a list file, moved onto this per-user folder from its "Addons/" on.
    static QString addonResolveListedPath(const QString &listed, const QString &userFolder);
    bool isAddonActive(int slot) const override;
    QString getAddonPPXml(int slot) const override;
    QString getAddonPresets(int slot) const override;
    // Selects the sibling product stored in "selectedexternal.ini" (the last equal item wins).
    void restoreSelectedSibling();

    // ---- Project files: writer, reader and the names derived from a project path ----
    struct SProjectNames {
        explicit SProjectNames(const QString &projectPath);
        QString path, fileName, baseName, folder, dataFolder;
    };
    // Writes the project of m_strProjectPath beside the old one and replaces the old file and data
    // folder only when everything was written; on failure the old project stays as it was.
    // True when the project was written.
    bool writeProject();
    // Reads the project of m_strProjectPath into a document just reset; true when a document with
    // exposures came out of it.
    bool readProject();
    // 0 readable, 1 file or data folder missing, 2 a version this program cannot read.
    static int checkProjectFile(const QString &projectPath);
    // The reader's message for a check result above 0.
    void showProjectRefusal(int reason);
    // "undolevel" of a data folder's "timeline.ini", limited to the contiguous "temp%d" copies
    // present; -1 without copies.
    static int storedUndoLevel(QSettings &timeline, const QString &dataFolder);
    // The swap of a save into place is journalled beside the project file: once the journal is
    // written, the save is finished by whoever comes next (the save itself, the next save or the
    // next opening). Before it, leftovers are incomplete copies and dropped. False while an
    // interrupted swap cannot be finished; nothing is then deleted.
    bool settleInterruptedProjectSave(const QString &projectPath);
    bool finishProjectSwap(const SProjectNames &names);
    // The sub-folders the journal carries from the old data folder into the new one; false for a
    // journal that is damaged or not one of ours.
    static bool readProjectSaveJournal(const QByteArray &journal, QStringList *carried);
    // Every rename of a project save goes through this; tests fail renames with it.
    static std::function<bool(const QString &from, const QString &to)> s_ProjectRenameHook;

    // ---- Project commands ----
    // Clears the document; false when the user kept it. newProject does the same under the
    // compare dock's update lock.
    bool newProject();
    bool resetProject();
    void openProject(const QString &path);
    void saveProjectUndo();
    // 1 yes (saved), 0 no, -1 cancel or a failed save.
    int askSaveProject();
    // Result of the last project save started by a command.
    bool m_bLastProjectSaveOk = false;
    // File dialogs of the project commands, for tests: caption, start path, filter -> chosen path,
    // and for saving whether the dialog itself confirmed an overwrite.
    static std::function<QString(const QString &, const QString &, const QString &)> s_OpenProjectDialogHook;
    static std::function<QString(const QString &, const QString &, const QString &, bool &)> s_SaveProjectDialogHook;
    // The host application and plug-in type of a hand-off; "none" and an empty type clear it.
    void setImportApplication(const QString &application, const QString &pluginType);

    // ---- Undo points ----
    void saveUndoPoint() override;
    void loadUndoPoint(int index) override;
    void setUndoLevel(int level) override;
    int getUndoLevel() const override { return m_iUndoLevel; }
    void checkUndoStorage(bool ask);
    void clearUndo();
    // Canvas of an undo picture for a screen width, and the fitted picture size inside it.
    static void undoCanvasSize(int screenWidth, int sourceWidth, int sourceHeight, int &canvasWidth,
                               int &canvasHeight, int &width, int &height);
    // Fills the canvas with the background colour (0xRRGGBB, each channel x 256) and copies the
    // scaled picture centred into it.
    static void composeUndoCanvas(const std::uint16_t *scaled, int width, int height, int background,
                                  std::uint16_t *canvas, int canvasWidth, int canvasHeight);
    // The undo-point folder of an index in the per-user folder (no trailing "/").
    QString undoFolder(int index) const;
    // True while an undo command runs: one arriving meanwhile (from addEntry's event pass) is ignored.
    bool m_bUndoCommandRunning = false;
    bool m_bLastUndoLoadOk = false;

    // ---- Folder utilities ----
public slots:
    // Copies the contents of source into destination, recursively; links are recreated, never
    // followed. The destination itself is not created.
    bool copyDir(const QString &source, const QString &destination, bool overwrite);
    // Deletes the folder with everything in it; a link inside is removed, never entered.
    bool removeDir(const QString &folder) override;
    // Deletes every file (and link) directly inside the folder; sub-folders stay.
    bool removeAllFilesInDir(const QString &folder);

public slots:
    // A command line handed over by a second start of the program.
    void receiveMessage(const QString &message);

    void dockVisibilityChanged(bool visible);
    void exifDockClosed();
    void histogramDockClosed();
    void presetCombineClicked();
    void infoDockClosed();
    void OnCompareWindowClosed();
    void OnTimelineWindowClosed();
    void saveVideo();
    void showLimitsClicked();
    // The preview-mode button of the view toggled: merge (and stack) again at the new size.
    void previewModeToggled(bool checked);
    void getDownloadedVersionText();
    void getDownloadedStatText();

    // Slots of the commands; those of later parts keep empty bodies that record their call.
    void newProjectFromAction();
    void openProjectFromAction();
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    void loadVideo();
    void exposureSeriesBrowse();
    void saveResultImage();
    void printResultImage();
    void clipboardResultImage();
    void sendResultImageToKestrova();
    void sendResultImageToAction();
    void SelectedKestrovaComboBoxChanged(int index);
    void setUndo();
    void getUndo();
    void OnTimelineWindowAct();
    void sequencePlayer();
    void panoramaView();
    void OnCompareWindowAct();
    void exit();
    void postProcessing();
    // Delay of a progress window in ms: 500 while the working picture fits the megapixel budget,
    // 0 (shown at once) above it and without a series.
    int getProgressDelay() const;
    void resetWindowState();
    void properties();
    // Shows the RAW development window; its options apply to the next picture or series opened.
    void rawDevelopment();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();
    void homepage();
    void OpenHomepage();
    void statistic();
    void benchmark();
    void updateCheckOnMenu();
    void about();
    void shortcut();
    void showInfoClicked();
    void showExifClicked();
    void showHistogramClicked();
    void showFullscreenClicked();
    void styleSheetActClicked();
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();
    void orvanaLogo();
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();

    // ---- Processing triggers and result refresh ----
public:
    // True while the exposure dock is shown: the HDR stage; hidden means post-processing.
    bool isHDRStage() const;
    // Returns whether loading may go on; makes the series when none exists.
    bool prepareExposureSeries();
    // The HDR operator dock's selected merge operator and its parameters into the series.
    void giveSeriesTheMergeOperator();
    // Merges again (forced); refreshView shows the result and the HDR docks afterwards.
    void recalculateHDR(bool refreshView, bool fullSizeOnly);
    void updateSeriesView(bool preferSelected, bool showPicture, bool updateOnly);
    void fitPreviewIfPending() override;
    void applyRawModuleData(const SRawModuleData &data) override;
    // One video frame into the master exposure, then the merge or the stack again.
    void loadVideoFrameIntoMaster(const QString &path, bool mirror, bool flip, int level);
    void denoiseVideoFrame(uint16_t *buffer, int width, int height, bool mirror, bool flip, int level);
    void reExposeVideoFrame(int width, int height, uint16_t *buffer);
    // The exposure the synthetic exposures are made from; null without one.
    CExposure *masterExposure() const;
    // Merges again after a geometry or RAW change and refreshes the stage.
    void geometryClicked();

    // Video refresh throttle: set by the video job to 0, -99,999,999 and the engine time at its
    // start; the frame number grows by one per frame.
    int m_iVideoFrame = 0;
    int m_iVideoFrameAtLastRefresh = -99999999;
    double m_dVideoTimeAtLastRefresh = 0.0;

public slots:
    void updateCurrentPostProcessing() override;
    void forgetPostProcessing(CPostProcessing *pp) override;
    // A preset's stack into the view (thumbnail: only its box's thumbnail when nothing forces more).
    void updatePostProcessing(CPostProcessing *pp, HDRPresetGroupBox *box, bool thumbnail) override;
    // A preset chosen in the presets dock: always computed.
    void updatePostProcessing(CPostProcessing *pp, HDRPresetGroupBox *box) override;
    void operatorUpdated();
    void operatorUpdatedForced();
    void realTimeModeToggled(bool checked);
    void refreshClicked();
    // ---- end of processing triggers ----
public:
    // ---- Current image, histogram view and swap pictures ----
    // RGB16 buffers of the series or the post-processing result with their sizes (null, 0, 0 when
    // there is none); valid until the next merge, run, preview-mode switch or project reset.
    uint16_t *getCurrentImage(int *width, int *height) const;
    uint16_t *getHDRImage(int *width, int *height) const;
    uint16_t *getMasterImage(int *width, int *height) const override;
    uint16_t *getPostProcessedImage(int *width, int *height) const override;
    bool isPostProcessingStage() const override;
    // The compare dock redraws while the HDR operator dock or the post-processing dock is visible.
    void refreshCompareDock() override;
    // Whether the view shows the selected exposure's colour image (else its weight map).
    bool m_bSelectedExposureShowsImage = true;
    // The histogram of an exposure (or of the post-processing result with fromResult) into the
    // dock or the central view; its small picture becomes the histogram action's icon.
    void updateHistogramView(IExposure *exposure, bool fromResult, int width, int height, bool intoDock);
    // Leaves the target unchanged without a buffer or with a size below 1.
    static void pixmapFromBuffer(QPixmap &target, const uint16_t *buffer, int width, int height);
    void ClearAllSelectedExposureDockStates();
    // The view's swap gesture: the picture before post-processing and the current one; null
    // pixmaps when there is nothing to show.
    QPixmap getSwapSourcePixmap();
    QPixmap getSwapResultPixmap();
    // Shows the current result again: the post-processing result when one is computed, else the
    // merged picture, which is the result while no stack is current.
    void redrawCurrentResult();
public slots:
    void showResultImage();
    void updateHistogram();
    void showHistogram();

public:
    // ---- Opening images and series ----
    // The progress steps a series load announces, from the RAW window's import groups (3 to 6).
    int loadProgressStepCount() const;
    // Puts the document layout into the main toolbar.
    void fillDocumentToolBar();
    // Window set-up after every load; the HDR stage only for a project saved in it.
    void setupAfterLoad(bool fromProject, bool postProcessingStage);
    // The image open dialog of the tool windows; empty when cancelled.
    QString getOpenImageFileName();
    // Set once the textures are loaded in this program run.
    bool m_bTexturesLoaded = false;
    // Loads the named textures into the engine's texture slots (once per program run).
    void LoadAllTextures();
    // LoadAllTextures unless this run has loaded them already.
    void ensureTexturesLoaded() override;
    // Fills one needed slot from the first texture folder holding the file (or its ".tif" or
    // ".jpg"), optionally reduced to 8 bits per channel; a slot not needed is left alone.
    void loadTexture(const QString &fileName, int slot, int width, int height, int bytesPerPixel, int kind,
                     bool reduceTo8Bit);
    // User texture slots 800-863 from "sp_000.dat" to "sp_063.dat".
    void loadUserTexture(int slot);
    // ---- User textures and texture databases (MainWindowUserTextures.cpp) ----
    bool userTextureExists(int slot) const override;
    int deleteUserTexture(int slot) override;
    int deleteAllUserTextures() override;
    void reloadUserTextures() override;
    int createUserTexture(const QString &path, int slot) override;
    int saveUserTextureAsImage(const QString &path, int slot) override;
    int saveTextureDatabase(const QString &path) override;
    int loadTextureDatabase(const QString &path) override;
    int writeTextureDatabase(const QString &path) override;
    int readTextureDatabase(const QString &path) override;
    QString getSaveTextureDatabaseFileName() override;
    QString getOpenTextureDatabaseFileName() override;
    // Set while LoadAllTextures runs.
    bool m_bTexturesLoading = false;
    // Image-sequence stacking of light, flat, dark and bias frames; asks for its input itself.
    void stackImageSequence();
public slots:
    void loadExposureLatitude(QStringList files = QStringList(), bool newProjectFlag = true);
    void loadExposureLatitudeFromAction(QStringList files = QStringList(), bool newProjectFlag = true);
    void loadImage(QString path = QString(), bool newProjectFlag = true);
    void loadImageFromAction(QString path = QString(), bool newProjectFlag = true);
    void loadExposureLatitudeVecSExp(VecSExp &requests, bool newProjectFlag = true);
    void loadAndStackImages();

    // ---- Image file writer ----
public:
    // GUI thread: reads the options' format settings, then writes as the form below.
    void writeImageFile(const QString &path, const uint16_t *pixels, int jpegQuality, bool useHDRData,
                        const float *floatPixels, int width, int height, const SCropData *cropData = nullptr);
    // Any thread: the settings were read on the GUI thread. A quality outside 1..99 takes the
    // settings' quality; the use-HDR-data flag lets the 32-bit formats take the float pixels or the
    // series' float merge instead of the 16-bit picture (never with crop data).
    void writeImageFile(const SImageFormatSettings &settings, const QString &path, const uint16_t *pixels,
                        int jpegQuality, bool useHDRData, const float *floatPixels, int width, int height,
                        const SCropData *cropData) override;
    // A bare ".jpg" with the quality as flags: no thumbnail, no message; other names write nothing.
    void writeJpegFile(const QString &path, const uint16_t *pixels, int quality, int width, int height);
    // The writer as above, telling whether the file was written.
    bool writeImageFileChecked(const SImageFormatSettings &settings, const QString &path, const uint16_t *pixels,
                               int jpegQuality, bool useHDRData, const float *floatPixels, int width, int height,
                               const SCropData *cropData);

    // ---- Animation export ----
public:
    // The before/after animation of the current picture as a web page or a Motion-JPEG movie.
    void saveWebAnimation(int quality, const QString &author, const QString &title) override;
    void saveWebAnimationVideo(int quality, const QString &author, const QString &title) override;
    // The homepage text the link settings set at start.
    QString getHomepageURL() const override;

    // ---- Sequence player ----
public:
    CExposureSeries *getExposureSeries() const override { return m_pExposureSeries; }

    // ---- Writing a prepared 32-bit HDR picture ----
public:
    void writeHdrBitmapFile(const QString &path, FIBITMAP *bitmap) override;

    // ---- Crop rectangle from crop settings ----
public:
    // The crop in pixels of a width x height picture, half-open; a fixed aspect ratio shrinks the
    // longer side about the centre. Null out-pointers are skipped. Returns the crop height.
    static int CalcCropRectFromCropData(const SCropData *cropData, int width, int height, int *x1, int *x2, int *y1,
                                        int *y2, int *cropWidth, int *cropHeight);
    // The crop's width and height on the current series' full-size picture; 0 x 0 without a series
    // or with a side below 1.
    void CalcCropSizeFromCropData(const SCropData *cropData, int *cropWidth, int *cropHeight) override;

    // ---- Saving the result image and dialog folder memory ----
public slots:
    void saveResultImage(QString FilePath);
    // With bSendTo (a prepared path) nothing is remembered and the preview question names SendTo.
    // True when the file was written.
    bool saveResultImage(QString FilePath, bool bSendTo);
    void saveDepthMap();
public:
    // The tool windows' mask save: a Grey16 mask as an 8- or 16-bit grey picture file.
    void saveMaskImage(int width, int height, const uint16_t *mask) override;
    void saveLastSaveFormatValue(const QString &value, const QString &key, bool cutToFolder) override;
    QString loadLastSaveFormatValue(const QString &key) override;
    QString getCurveFileNameToLoad() override;
    QString getCurveFileNameToSave() override;
private:
    QString lastSaveFormatFile() const;
    // The folder rule: the options' default folder when set, else "lastDialogPath"; a chosen path
    // is remembered only without a default folder.
    QString dialogStartFolder(const QString &defaultFolder);
    void rememberDialogFolder(const QString &chosenPath, const QString &defaultFolder);
    void pausePresetPreviews();
    bool writeResultPicture(const QString &path);
    // ---- end of saving ----

    // ---- Geometry of the whole series and cropping ----
public slots:
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
public:
    // The series' crop rectangle in full-size pixels: 0, -9 (widened to the 120-pixel minimum) or
    // -2 (no data or no series: 0, 120, 0, 120). Null out-pointers are skipped.
    int CalcCropRectCoordsFromCropData(SCropData *cropData, qint32 *left, qint32 *right, qint32 *top, qint32 *bottom);
    void CropExposureSeriesFromCropData(SCropData *cropData);
private:
    void runSeriesGeometry(int step, const char *title, const QString &counter, const QString &eventId,
                           int (CExposureSeries::*operation)());
    // ---- end of geometry ----

    // ---- Exposure commands ----
public slots:
    void activateExposure(CExposure *exposure, bool active);
    void deleteExposure(CExposure *exposure);
    // A second click on the shown exposure's label goes back to the result.
    void displayExposureColour(CExposure *exposure);
    void displayExposureWeightmap(CExposure *exposure);
    void globalWeightChanged(CExposure *exposure, float weight);
    void weightSliderUpdated();
private:
    void showSelectedExposure(CExposure *exposure, bool colour);
    // ---- end of exposure commands ----

    // ---- Closing ----
public:
    // UTC seconds since 1970; tests replace it to play a run of a given length.
    static std::function<qint64()> s_NowUtc;
    // The usage-event id of a run of so many seconds.
    static QString durationEventId(unsigned int seconds);
    unsigned int m_uiCloseTimeUtc = 0;
protected:
    void closeEvent(QCloseEvent *event) override;
    // ---- end of closing ----

    // ---- Window layout ("window.ini") ----
public:
    // The default screen's geometry and available area; tests replace it to play a screen size.
    static std::function<void(QRect &, QRect &)> s_ScreenRects;
    static void defaultScreenRects(QRect &screen, QRect &available);
    QString windowIniPath() const;
    // ---- end of window layout ----

    // ---- Docks and tool-window slots ----
public:
    // The manual's path for a locale, below the current folder.
    static QString helpFilePath(const QString &locale);
    // Opens a local file with the system's handler; tests replace it.
    static std::function<void(const QUrl &)> s_OpenUrlHook;
    // What full screen hides and gives back: the window's geometry, whether it was maximized and
    // the visibility of the exposure, HDR operator, presets, post-processing, histogram, EXIF and
    // information docks, the main toolbar, the compare and the timeline dock.
    QRect m_FullScreenGeometry;
    bool m_bFullScreenWasMaximized = false;
    bool m_bFullScreenVisible[10] = {};
    bool m_bFullScreenActive = false;
public slots:
    void showWelcomeWindow();
    void rawModule();
    void batchProcessing();
    void batchProcessingHDR32();
    void help();
    void historyShow();
private:
    void fullScreenElements(QWidget *elements[10]) const;
    void fullScreenActions(QAction *actions[6]) const;
    // Stops the presets dock's thumbnails in the post-processing stage; the resume remakes them.
    void pauseStage();
    void resumeStage(bool paused);
    void runBatchFlow(bool browser, bool fusion);
    // ---- end of docks and tool-window slots ----

    // ---- Remaining exposure commands ----
public slots:
    void syntheticExposure(CExposure *exposure);
    void synExposureValueChanged(CExposure *exposure, float value);
    void editExposureLatitude();
    void editWeightMaps();
    void editWeightMaps(bool unused);
    void showHeatmapClicked();
    // One alignment method over every real exposure with the RAW window's alignment settings,
    // then merged again; the central view's alignment signals end here.
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void OnImageCrop();
private:
    // The post-processing stage's recalculation after the series changed under it.
    void recalculatePostProcessingStage();
    enum class EAlignMethod { Scroll, Rotate, Zoom, Detail, Mikro };
    void alignSeriesBy(EAlignMethod method);
    // ---- end of remaining exposure commands ----

    // ---- Opening by path and type ----
public:
    // Set when the welcome window was offered, or a file was opened by path (it is not offered then).
    bool m_bWelcomeWindowShown = false;
    // Test seam: sees the paths of every load by path, just before the loader gets them.
    static std::function<void(const QStringList &)> s_OpenByPathLoadHook;
protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
private:
    void openHandOffFile(const QString &path, bool startUp);
    void loadPathsByPath(const QStringList &paths);
    // ---- end of opening by path ----

    // ---- Add-on import ----
public:
    // Checks a package, copies it with its files into "Addons/" and writes its list file.
    void importAddon(QString path);
    // Deletes the files a list file marks for removal (below "Addons/" only), then the list file.
    static void addonRemoveListedFiles(const QString &listFile, const QString &userFolder);
private:
    // icon: QMessageBox::Icon; true when the yes button was clicked.
    bool showAddonBox(int icon, const QString &title, const QString &text, const QString &yesText,
                      const QString &noText);
    QString askAddonFile(const QString &title, const QString &folder);
public:
    // ---- end of add-on import ----
    // ---- Series analysis, removal of unused images and deghosting ----
public:
    // One analysed (real) exposure: index in the series, sharpness, mean luminance 0..1, luminance
    // class -2..2 and sharpness class 0..2.
    struct SAnalysisRecord {
        int index = 0;
        double sharpness = 0.0;
        double luminance = 0.0;
        int luminanceClass = 0;
        int sharpnessClass = 0;
    };
    // Sampling stride of the per-pixel measures by pixel count: 1 to 5.
    static int analysisStride(qint64 pixels);
    static double planeMean(const uint16_t *plane, int w, int h);
    // Returns 0 when the engine's scratch buffer cannot be had.
    static double contentSignificance(const uint16_t *image, const uint16_t *weights, int w, int h);
    static double measureSharpness(const uint16_t *image, const uint16_t *mask, int w, int h, int x1, int x2, int y1,
                                   int y2);
    // The most detailed of 8 x 8 overlapping windows of a detail mask (x2, y2 exclusive); the
    // rectangle stays as given when no window beats a mean of 0.
    static void mostDetailedRect(const uint16_t *mask, int w, int h, int &x1, int &x2, int &y1, int &y2);
    // Classes of the records whose flag in active is set, from sharpness factor t, dark limit d
    // and bright limit b; inactive ones get class 0.
    static void classifyAnalysis(std::vector<SAnalysisRecord> &records, const std::vector<bool> &active, double t,
                                 double d, double b);
    // The report's HTML; names are the exposures' file names by series index.
    static QString analysisReport(const std::vector<SAnalysisRecord> &records, const QStringList &names,
                                  int activeCount);
    // Significance threshold of the removal in weight-map units for n active real exposures.
    static double removalThreshold(int activeReal);
    // The kept files of the last removal, from the last kept exposure to the first.
    QStringList m_ReducedSeriesFiles;
public slots:
    void analyseExposureSeries();
    void resetAnalyseExposureSeries();
    void removeUnusedImages();
    void autoDeGhost(bool forceUpdate);
    void clearDeGhost(bool forceUpdate);
    void operatorUpdatedIfSeries();
    // ---- end of series analysis ----

    // ---- Synthetic exposure series and exposure export ----
public:
    // Per picture of a synthetic series of count pictures over range 0..3 (+-1, 2, 4, 6 EV): the
    // gamma (gamma method) or the exposure operator's fraction (exposure method).
    static std::vector<double> syntheticSeriesValues(int count, int range, bool gamma);
    // "%1_%2.%3": the chosen path without its file name's suffix, the number with two digits, the
    // suffix; a name without a suffix gets none.
    static QString seriesPictureName(const QString &path, int number);
    // One exposure as a layer TIFF (".tif" 8 bits, ".tiff" 16 bits) with its weight plus
    // correction as alpha, the first one opaque; any other ending writes nothing.
    void writeExposureLayerFile(const QString &path, const uint16_t *pixels, const uint16_t *weights,
                                const int16_t *corrections, int width, int height, int index);
    // Starts a program detached with its arguments, never through a shell; reports nothing.
    void startExternalProgram(const QString &program, const QStringList &arguments);
public slots:
    void createExposureSeries(QString path);
    void createExposureSeries();
    void exportExposureSeries(QString path);
    void exportExposureSeries();
private:
    // The written pictures to the options' external editor, asking for one when none is chosen.
    void openInExternalEditor(const QStringList &files);
    // Preview mode off (when the preview is scaled) and the view state saved; undone by the second.
    bool leavePreviewForExport();
    void returnFromExport(bool leftPreview);
    QString askSeriesExportPath(const QString &caption, const QString &filters);
    // ---- end of synthetic series ----
    // ---- Video road: opening a video, saving it through the stack, the per-frame worker ----
public slots:
    void loadVideo(const QString &path, bool forceNew = true);
    void saveVideo(const QString &path);
public:
    void ProcessVideo(const QString &dstPath);
    void processVideoFrame(Helper::CRGB24Buffer &src, Helper::CRGB24Buffer &dst) override;
    // Packed RGB24 in and out; either side may be null and is then skipped.
    void processVideoFramePixels(const uint8_t *frame, int frameWidth, int frameHeight, uint8_t *out,
                                 int outWidth, int outHeight);
    void storeVideoRingFrame(const uint16_t *image, int width, int height);
    void saveLastVideoFileFilter(const QString &filter);
    QString loadLastVideoFileFilter() const;
    // The usage-event id of a video path's container ending; empty when none matches.
    static QString videoContainerEventId(const QString &path);
    // Frame ring of the running job: one set for the program, freed when the job ends.
    static inline uint16_t *s_pVideoRing[1000] = {};
    static inline int s_iVideoRingLength = 1;
    static inline int s_iVideoRingIndex = 0;
    // One out-of-memory line per job for the buffers that may fail quietly.
    static inline bool s_bVideoMemoryLogged = false;
    static void freeVideoRing();
private slots:
    void ResetVideoDock();
    void ShowVideoDock(bool visible);
    // ---- end of video road ----

    // ---- Deghosting of the RAW development window ----
public:
    SDeGhostControls getOperatorDockDeGhostControls() const override;
    void SetDeGhostValuesFromRAWDevelopment() override;
    // ---- end of deghosting of the RAW development window ----

    // ---- Post-processing dock: stencil painter and the plug-in hand-off ----
public:
    bool showStencilPainter(uint16_t *image, int width, int height) override;
    // The geometry painter on an operator's geometry picker; false when nothing opened or the
    // window was closed by a project reset.
    bool openGeometryPainter(QWidget *picker, const QString &caption) override;
    // Sends the result back to the host application of the hand-off (its return buttons).
    void sendResultImageToImportApplication() override;
    // ---- end of stencil painter and plug-in hand-off ----

    // ---- Sending result images, sibling products and start-up downloads ----
public slots:
    void sendResultImageTo();
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    void sendResultImageToNo5();
    void sendResultImageToNo6();
    void sendResultImageToNo7();
    void sendResultImageToNo8();
    void sendResultImageToNo9();
    void sendResultImageToNo10();
    void sendResultImageToNo11();
    void sendResultImageToNo12();
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToNo5Action();
    void sendResultImageToNo6Action();
    void sendResultImageToNo7Action();
    void sendResultImageToNo8Action();
    void sendResultImageToNo9Action();
    void sendResultImageToNo10Action();
    void sendResultImageToNo11Action();
    void sendResultImageToNo12Action();
    // Declared for the download of other texts; nothing feeds them.
    void getDownloadedText();
    void getDownloadedWelcomeText();
public:
    // Saves the result for a program (or, in filter mode, for the host) and hands it over.
    void saveResultImageAndSendTo(const QString &program, bool useOriginalPath, const QString &extension);
    void showUpdateInformation(bool asked);
    // The per-user folder of sent results, created private; empty (after telling the user) when it
    // is a link or someone else's.
    QString prepareExportFolder();
    static QString exportFolderPath();
    // Where the start-up downloads come from; empty in the shipped program, a loopback server in
    // tests.
    static QString s_strDownloadServer;
    // The maker's web page, opened by the logo button without news; none for this program.
    static QString s_strMakerPage;
    void startDownloads();
    // K of the version file's keys: product and edition name of the installed translation.
    static QString downloadKey();
    QString m_strUpdateText, m_strNewsText;
private:
    void sendNumbered(int number, bool refuseInFilterMode);
    // Sends to the program with the options' format and folder choice (needs the options window).
    void sendWithTheOptions(const QString &program);
    void showExampleExportRefusal();
    // ---- end of sending ----

    // ---- Compare window of the post-processing dock's radar ----
public:
    void showSRCompareWindow(const QString &title, const uint16_t *original, int originalWidth, int originalHeight,
                             const uint16_t *processed, int processedWidth, int processedHeight) override;
    // ---- end of compare window ----

private:
    QAction *makeAction(const char *icon, const QString &text, bool checkable, bool checked, bool enabled,
                        bool visible, void (HDRMainWindow::*slot)());
    void logStep(double &stepStart, const char *text);
    void askRecovery(QString &openPath, bool &asked, bool &accepted);
    // The safety question of the reset commands; true without it (safety questions off) or on "Ja".
    bool confirmReset(const QString &title, const QString &question);

    QString m_strArgumentText;
    std::unique_ptr<HDRStatistic> m_Statistic;
    HDRImagePreview *m_pImageView = nullptr;
};

// The main window for the program and its own windows; lower libraries use g_pShellServices.
extern HDRMainWindow *g_pMainWindow;
