#pragma once
// The program's main window and the hub of every dock and tool window. The lower libraries reach
// it through IShellServices only.

#include "gui/ShellServices.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QAction;
class QToolBar;
class CExposureSeries;
class CExposure;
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

// One entry of the add-on table.
struct SAddonInfo {
    bool m_bActive = false;
    QString m_strName;
    bool m_bTextures2D = false, m_bTextures3D = false, m_bTexturesAn = false, m_bTexturesLi = false,
         m_bTexturesNat = false, m_bTexturesCD0 = false, m_bTexturesCD2 = false;
    QString m_strPPXml, m_strSettings, m_strTextures, m_strXml, m_strPresets;
    qint32 m_iAddonVersion = 0, m_iFamily = 0, m_iMajorVersion = 0, m_iMinorVersion = 0, m_iBuildVersion = 0,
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
    QStringList m_AddonNames, m_AddonFileNames;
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
    QAction *exitAct = nullptr;

    // The central view (also IShellServices::m_pImagePreview as its surface).
    HDRImagePreview *imagePreview() const { return m_pImageView; }
    HDRPostProcessingDockWidget *postProcessingDock() const;


    // ---- Operations of the window's other parts, called during construction ----
    void loadCursors();
    void setStyleSheetFromCSS();
    void updateStartPageHtml();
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
    void updateDockWidgets();
    void hideAllDocks();
    void syncTimelineAction();
    QSize getHoverPreviewSize() const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // ---- Main window extensions: sibling products, links and add-ons ----
    void LoadAllProductSeriesIniInformation();
    void LoadAllLinkIniInformation();
    void AddonCleanUp();
    void AddonLoadAllInformation();

    // ---- Folder utilities ----
public slots:
    // Copies the contents of source into destination, recursively; links are recreated, never
    // followed. The destination itself is not created.
    bool copyDir(const QString &source, const QString &destination, bool overwrite);
    // Deletes the folder with everything in it; a link inside is removed, never entered.
    bool removeDir(const QString &folder);
    // Deletes every file (and link) directly inside the folder; sub-folders stay.
    bool removeAllFilesInDir(const QString &folder);

public slots:
    // A command line handed over by a second start of the program.
    void receiveMessage(const QString &message);

    void dockVisibilityChanged(bool visible);
    void exifDockClosed();
    void updateHistogram();
    void showHistogram();
    void histogramDockClosed();
    void presetCombineClicked();
    void infoDockClosed();
    void OnCompareWindowClosed();
    void OnTimelineWindowClosed();
    void saveVideo();
    void showLimitsClicked();
    void getDownloadedVersionText();
    void getDownloadedStatText();

private:
    void logStep(double &stepStart, const char *text);
    void askRecovery(QString &openPath, bool &asked, bool &accepted);

    QString m_strArgumentText;
    std::unique_ptr<HDRStatistic> m_Statistic;
    HDRImagePreview *m_pImageView = nullptr;
};

// The main window for the program and its own windows; lower libraries use g_pShellServices.
extern HDRMainWindow *g_pMainWindow;
