/*
 * Builds the whole main window in one fixed sequence and times each step. Each step is a group of
 * constructions: movie handling, product, link and add-on data, statistics, styles, commands,
 * docks, the start page, tool windows, the video dock, the central view, shortcuts and file
 * filters. logStep writes each step's time to standard output and to m_StartupLog. After that the
 * constructor restores and hides the window layout, offers a crashed run's recovery project, opens
 * the command-line file and starts the downloads. The destructor undoes this in reverse: the event
 * filter first, then the child widgets, and only then the statistics pointer and the globals.
 */
#include "mainwindow/HDRMainWindow.h"
#include "gui/ScreenStep.h"

#include "batch/HDRBatchWindow.h"
#include "batch/HDRBenchmarkWindow.h"
#include "dialogs/HDRAboutWindow.h"
#include "dialogs/HDRShortcutWindow.h"
#include "dialogs/HDRStatisticWindow.h"
#include "dialogs/HDRStyleSelectWindow.h"
#include "dialogs/HDRTMStyleWindow.h"
#include "dialogs/HDRWelcomeWindow.h"
#include "docks/HDRExifDockwidget.h"
#include "docks/HDRExposureDockWidget.h"
#include "docks/HDRHistogramDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "gui/FileDownloader.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ComboBox.h"
#include "gui/TextureSelector.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetCombineWindow.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/CRawModule.h"
#include "tools/CCompareDockWidget.h"
#include "tools/CCropWindow.h"
#include "tools/CGeometryPainter.h"
#include "tools/CSRCompareWindow.h"
#include "tools/CStencilPainter.h"
#include "tools/HDRGradientWindow.h"
#include "tools/HDRGrainDefaultWindow.h"
#include "tools/HDRPanoramaView.h"
#include "video/CMovieHandling.h"
#include "video/CSequencePlayer.h"
#include "video/CVideoDockWidget.h"
#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QShortcut>
#include <QtWidgets/QToolBar>

#include <iostream>

// Set early in the constructor and cleared by the destructor only while it still points at that
// window.
HDRMainWindow *g_pMainWindow = nullptr;

namespace {
// Printed once, at the top of the start-up log.
const char *const kSeparator = "_____________________________________________________________";
}

// Cuts the elapsed time that MP_GetTimeSince reports to a whole number and puts it before the
// text. Then it restarts the step clock, so each line times only its own step. Example: stepStart
// 1000.0 and 1012.7 now give "12 ms - …", because the cast truncates.
void HDRMainWindow::logStep(double &stepStart, const char *text)
{
    const QString line = QString::number(static_cast<qint64>(MP_GetTimeSince(stepStart))) + QLatin1String(text);
    m_StartupLog << line;
    std::cout << line.toStdString() << std::endl;
    // Restarted after printing, so the time spent logging is counted in the next step.
    stepStart = MP_GetTime();
}

HDRMainWindow::HDRMainWindow(const QString &argumentText, const QString &operatingSystem, QWidget *parent)
    : IShellServices(parent), m_strArgumentText(argumentText)
{
    // 1. Base and members; g_pShellServices already points here (base constructor).
    setDockOptions(QMainWindow::DockOptions());
    setMinimumSize(1250, 750);
    m_strOperatingSystemName = operatingSystem;
    m_strOpenCLVersion = OpenCLManager::getInstance()->getOpenCLVersion();
    // The seconds since the epoch, narrowed to unsigned int; the start-time record below writes
    // the same value.
    m_uiStartTimeUtc = static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch());
    m_bFitPending = true;
    m_bExampleProject = false;
    // initStart stays untouched so that step 44 can log the total constructor time; step only
    // marks where the current step began.
    const double initStart = MP_GetTime();
    double step = initStart;
    // Set before any dock or tool window is created, so children built below can reach the window;
    // members created later are still null while those children are being built.
    g_pMainWindow = this;
    m_strUserFolder = Helper::PerUserFolder();
    std::cout << kSeparator << std::endl;
    m_bVideoIsLoaded = false;
    m_strVideoFilePath.clear();
    // Created this early because the video dock of step 40 is handed this object.
    m_pMovieHandling = new CMovieHandling(this);
    logStep(step, " ms - Create MovieHandling");

    // 2. - 4. Sibling products, link texts, add-ons.
    LoadAllProductSeriesIniInformation();
    logStep(step, " ms - LoadAllProductSeriesIniInformation");
    LoadAllLinkIniInformation();
    logStep(step, " ms - LoadAllLinkIniInformation");
    // Both lists collect package names imported or removed during this run, so they start empty
    // before the add-on files are cleaned and read.
    m_AddonActivationList.clear();
    m_AddonDeactivationList.clear();
    AddonRemoveUnusedFiles();
    AddonLoadAllInformation();
    logStep(step, " ms - AddonLoadAllInformation");

    // 5. Cursors, statistics and the start-time record. The pixmap signal is connected by the base.
    loadCursors();
    // m_Statistic owns the statistics; m_pHDRStatistic is only a raw alias, which the destructor
    // nulls after the children are gone.
    m_Statistic = std::make_unique<HDRStatistic>(m_strUserFolder);
    m_pHDRStatistic = m_Statistic.get();
    m_pHDRStatistic->addValue(QStringLiteral("m_iProgramStarted"), 1);
    {
        const QString startFile = m_strUserFolder + QStringLiteral("starttime.ini");
        const unsigned int now = m_uiStartTimeUtc;
        unsigned int last = now;
        {
            // Scoped so that this reader is destroyed before the same file is written just below.
            const QSettings start(startFile, QSettings::IniFormat);
            if (start.contains(QStringLiteral("StartTime")))
                last = start.value(QStringLiteral("StartTime")).toUInt();
        }
        m_uiLastStartTimeUtc = last;
        std::cout << "Start at Current Time: " << now << std::endl;
        std::cout << "Start at Last Time   : " << last << std::endl;
        // Guarded against unsigned wrap-around: with last 1000 and now 900 (clock set back) it
        // prints 0 instead of a huge number.
        std::cout << "Start at Difference  : " << (last < now ? now - last : 0u) << std::endl;
        // The new time is written only after the old one was read, so m_uiLastStartTimeUtc holds
        // the previous run's start.
        if (!Platform::WriteSettingsFile(startFile, [&](QSettings &start) { start.setValue(QStringLiteral("StartTime"), now); }))
            std::cout << "starttime.ini could not be written" << std::endl;
    }
    logStep(step, " ms - Create m_pHDRStatistic");

    // 6. Styles.
    m_iStyleCode = styleCodeFromFolderSettings();
    m_iStyleColor = styleColorFromFolderSettings();
    m_bStyleRounded = styleBorderFromFolderSettings();
    m_iStyleFontSize = styleFontSizeFromFolderSettings();
    m_strStyleFontFamily = styleFontFamilyFromFolderSettings();
    setStyleSheetFromCSS();
    QIcon::setThemeName(QStringLiteral("silk"));
    logStep(step, " ms - setStyleSheetFromCSS");

    // 7. Options window.
    m_pOptionsWindow = new HDROptionsWindow(this);
    m_pOptionsWindow->setObjectName(QStringLiteral("options_window"));
    logStep(step, " ms - createOptionsWindow");

    // 8. Commands.
    createActions();
    createMenus();
    updateFontMenuTitle();
    createToolBars();
    logStep(step, " ms - createToolBars");
    setContextMenuPolicy(Qt::NoContextMenu);

    // 9. - 14. The docks.
    m_pExposureSeriesDock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this);
    m_pExposureSeriesDock->setObjectName(QStringLiteral("m_pExposureSeriesDock"));
    m_pExposureSeriesDock->setVisible(false);
    // A copy of the dock's own combo pointer; the destructor nulls it before the dock is deleted.
    m_pWeightPresetComboBox = m_pExposureSeriesDock->m_pWeightPresetComboBox;
    connect(m_pExposureSeriesDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    logStep(step, " ms - createExposureDock");

    m_pHDROperatorDock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this);
    m_pHDROperatorDock->setObjectName(QStringLiteral("m_pHDROperatorDock"));
    m_pHDROperatorDock->setVisible(false);
    connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    logStep(step, " ms - createHDROperatorDock");

    m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this);
    m_pExifDock->setObjectName(QStringLiteral("m_pExifDock"));
    m_pExifDock->setVisible(false);
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    logStep(step, " ms - createExifDock");

    m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this);
    m_pHistogramDock->setObjectName(QStringLiteral("m_pHistogramDock"));
    m_pHistogramDock->setVisible(false);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    logStep(step, " ms - createHistogramDock");

    // Kept in a typed local for the set-up calls; postProcessingDock() later casts the stored
    // member back to this type.
    auto *postProcessing = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this);
    m_pPostProcessingDockWidget = postProcessing;
    postProcessing->setObjectName(QStringLiteral("m_pPostProcessingDockWidget"));
    postProcessing->setVisible(false);
    postProcessing->setUserFolder(m_strUserFolder);
    postProcessing->restoreRadarPanelState();
    logStep(step, " ms - createPostProcessingDock");

    m_pPresetsDockWidget = new HDRPresetsDockWidget(tr("Voreinstellungen"), this);
    m_pPresetsDockWidget->setObjectName(QStringLiteral("m_pPresetsDockWidget"));
    m_pPresetsDockWidget->setVisible(false);
    connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    logStep(step, " ms - createPresetDock");
    connect(postProcessing, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    // Qt::DirectConnection runs the slot at once in the emitting thread, even if the dock emits
    // from a thread other than the window's.
    connect(postProcessing, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);

    // 15. Start screen.
    m_strWelcomeText = tr("Willkommen bei Tavrel. <img src=\"startup.png\"> CODE_HOMEPAGEURL");
    m_strWelcomeText.replace(QStringLiteral("startup.png"), QStringLiteral("tavrelstartuppro.png"), Qt::CaseInsensitive);
    m_strWelcomeText.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_strLinkHomepageUrl, Qt::CaseInsensitive);
    m_pWelcomeWindow = new HDRWelcomeWindow(m_strWelcomeText, m_strUserFolder, this);
    m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
    updateStartPageHtml();
    logStep(step, " ms - createStartScreen");

    // 16. - 18. Information docks and the RAW options.
    m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this);
    m_pInfoDockWidget->setObjectName(QStringLiteral("m_pInfoDockWidget"));
    m_pInfoDockWidget->setVisible(false);
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
    // The global alias is cleared in the destructor only while it still equals this dock.
    g_pInfoDockWidget = m_pInfoDockWidget;
    logStep(step, " ms - createInfoDock");

    // The start-page variant has no title, and its title bar is replaced by an empty widget;
    // unlike the other docks, it starts visible.
    m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this);
    m_pInfoDockWidgetStart->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
    m_pInfoDockWidgetStart->setVisible(true);
    m_pInfoDockWidgetStart->m_bIsStartPageDock = true;
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget(m_pInfoDockWidgetStart));
    m_pInfoDockWidgetStart->setFixedSizeMode(false);
    logStep(step, " ms - createInfoDockStart");

    m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    logStep(step, " ms - createRAWDevelopmentWindow");

    // 19. - 39. The tool windows.
    auto made = [&](QWidget *w, const char *name, const char *text) {
        w->setObjectName(QLatin1String(name));
        if (text)
            logStep(step, text);
    };
    made(m_pAboutWindow = new HDRAboutWindow(this), "about_window", " ms - createAboutWindow");
    made(m_pShortcutWindow = new HDRShortcutWindow(this), "shortcut_window", " ms - createShortcutWindow");
    made(m_pTMStyleWindow = new HDRTMStyleWindow(this), "tmstyle_window", " ms - createTMStyleWindow");
    made(m_pGrainDefaultWindow = new HDRGrainDefaultWindow(this), "graindefault_window",
         " ms - createGrainDefaulWindow");
    made(m_pGradientWindow = new HDRGradientWindow(this), "gradient_window", " ms - createGradientWindow");
    made(m_pStyleSelectWindow = new HDRStyleSelectWindow(this), "styleseelect_window",
         " ms - createStyleSelectWindow");
    made(m_pPanoramaView = new HDRPanoramaView(this), "panorama_window", " ms - createPanoramaWindow");
    made(m_pAlgorithmBrowser = new HDRAlgorithmBrowser(this), "HDRalgorithmbrowser",
         " ms - createAlgorithmBrowserWindow");
    made(m_pGeometryPainter = new CGeometryPainter(this), "geometry_painter_window",
         " ms - createGeometyPainterWindow");
    made(m_pStencilPainter = new CStencilPainter(this), "stencil_painter_window",
         " ms - createStencilPainterWindow");
    made(m_pSequencePlayer = new CSequencePlayer(this), "sequence_player_window",
         " ms - createSequencePlayerWindow");
    // The compare and timeline docks are built and connected separately because made only names
    // and logs them.
    m_pCompareDock = new CCompareDockWidget(this);
    m_pCompareDock->setVisible(false);
    connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    made(m_pCompareDock, "compare_window", " ms - createCompareDock");
    m_pTimelineDock = new HDRTimelineDockWidget(tr("Timeline Window"), this);
    m_pTimelineDock->setVisible(false);
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    made(m_pTimelineDock, "timeline_window", " ms - createTimelineDock");
    made(m_pRawModule = new CRawModule(this), "raw_adjust_window", " ms - createRAWModule");
    made(m_pSRCompareWindow = new CSRCompareWindow(this), "super_resolution_compare_window", nullptr);
    made(m_pTextureSelector = new CTextureSelector(this), "texture_selector_window", " ms - createTextureSelector");
    made(m_pStatisticWindow = new HDRStatisticWindow(this), "statistic_window", " ms - createStatisticWindow");
    made(m_pBenchmarkWindow = new HDRBenchmarkWindow(this), "benchmark_window", " ms - createBenchmarkWindow");
    made(m_pCropWindow = new CCropWindow(this), "crop_window", " ms - createCropWindow");
    // The batch and preset-combine windows take the operator and presets docks, so they must come
    // after steps 9–14.
    made(m_pBatchWindow = new HDRBatchWindow(this, m_pHDROperatorDock, m_pPresetsDockWidget), "batch_window",
         " ms - createBatchWindow");
    made(m_pPresetCombineWindow = new HDRPresetCombineWindow(this, m_pPresetsDockWidget), "preset_combine_window",
         " ms - createPresetCombineWindow");

    // 40. Video dock.
    m_pVideoDock = new CVideoDockWidget(tr("Videoeinstellungen"), this, m_pMovieHandling);
    m_pVideoDock->setObjectName(QStringLiteral("video_window"));
    connect(m_pVideoDock, &CVideoDockWidget::SigSave, this, qOverload<>(&HDRMainWindow::saveVideo));
    m_pVideoDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
    m_pVideoDock->setVisible(false);
    logStep(step, " ms - createVideoDock");

    // 41. Central image view.
    m_pImageView = new HDRImagePreview(this, toolBarImage);
    setCentralWidget(m_pImageView);
    m_pImageView->setVisible(false);
    toolBarImage->setVisible(false);
    connect(m_pImageView, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_pImageView, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_pImageView, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(m_pImageView, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(m_pImageView, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(m_pImageView, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(m_pImageView, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(m_pImageView, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    logStep(step, " ms - createImagePreview");

    // 42. Keyboard shortcuts.
    createShortCuts();
    logStep(step, " ms - createShortCuts");
    // The radar tooltip names the magnifier-lock key only when both exist; a shortcut is null when
    // the key table has none.
    if (postProcessingDock() && magnifierLockShortcut)
        postProcessingDock()->setRadarToolTip(magnifierLockShortcut->key().toString(QKeySequence::PortableText));

    // 43. File-dialog filters.
    m_strVideoFileFilter = tr("Alle Dateien") + QStringLiteral(" (*.*)") +
                           QStringLiteral(";;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe);;WMV (*.wmv);;ASF (*.asf)"
                                          ";;WebM (*.webm *.vp8 *.vp9);;AVI (*.avi);;FLV (*.flv);;DivX (*.divx)"
                                          ";;Quicktime (*.mov);;Matroska (*.mkv);;MXF (*.mxf)");
    m_strImageFileFilter =
        tr("Alle Dateien") + QStringLiteral(" (*.*)") +
        QStringLiteral(";;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32);;Jpeg-XR (*.jxr *.hdp *.wdp)"
                       ";;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx);;TARGA (*.tga);;Open EXR (*.exr)"
                       ";;Radiance RGBE (*.hdr);;Portable Floatmap (*.pfm);;Digital Negative (*.dng)"
                       ";;Canon RAW (*.cr2 *.crw);;Fuji RAW (*.raf);;Hasselblad RAW (*.fff *.3fr)"
                       ";;Leica RAW (*.rwl);;Kodak RAW (*.kdc *.dcr);;Mamiya Leaf RAW (*.iiq)"
                       ";;Minolta RAW (*.mrw);;Nikon RAW (*.nef *.nrw *.nrf);;Olympus RAW (*.orf)"
                       ";;Panasonic RAW (*.rw2 *.raw *.rwl);;Pentax RAW (*.pef);;Sigma RAW (*.x3f)"
                       ";;Samsung RAW (*.srw);;Sony RAW (*.sr2 *.srf *.arw);;Photo CD (*.pcd)"
                       ";;Portable Pixmap (*.ppm);;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    m_strSaveFileFilter = QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff)"
                                         ";;PNG 16-Bit (*.png);;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)");
    m_strSave32FileFilter = QStringLiteral("Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif)"
                                           ";;Portable Floatmap 32-Bit (*.pfm)");
    // Yields "<translated caption>(*.tavrelProject)", with no space before the parenthesis.
    m_strProjectFileFilter = tr("Tavrel-Kestrova Projektdatei") + QStringLiteral("(*") +
                             QStringLiteral(".tavrelProject") + QStringLiteral(")");
    m_strProjectFileFilter2 = m_strProjectFileFilter;

    // 44. Finish.
    updateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    addUsageValue(QStringLiteral("m_iWindowsResetted"), -1);
    // hideAllDocks runs after the layout is restored, so every dock starts hidden whatever the
    // restored state held.
    saveRestoreWindowState(false);
    hideAllDocks();
    const int screenWidth = MP_UI_GetScreenWidth();
    const int handle = GUI::ScreenStep(screenWidth);
    // Integer division: a screen step of 1000 gives 1000 / 50 + 4 = 24 as the picker handle size.
    MP_UI_SetPickerHandleSize(handle / 50 + 4);
    m_pInfoDockWidget->setHtml(m_strStartPageHtml);
    m_pInfoDockWidgetStart->setHtml(startPageWithHint());
    // A copy, so that logStep reports the time since initStart and moves the copy, not initStart.
    double sinceStart = initStart;
    logStep(sinceStart, " ms - MainWindow Init");
    m_dInitDoneTime = MP_GetTime();

    // 45. - 47. Recovery project of a crashed run.
    QString openPath = m_strArgumentText;
    bool asked = false, accepted = false;
    askRecovery(openPath, asked, accepted);
    openFileByType(openPath, true);
    updateWindowTitle();
    const QString recoveryPath = m_strUserFolder + QStringLiteral("Recover.tavrelProject");
    // When it was never asked (a file argument was given, or no recovery file exists), the
    // recovery data is left alone. A decline deletes it; an accepted load deletes it only when it
    // produced a series.
    if (asked && QFileInfo::exists(recoveryPath)) {
        // Only a load that produced a document may use up the recovery data.
        if (!accepted || m_pExposureSeries) {
            QFile::remove(recoveryPath);
            removeDir(projectDataFolder(recoveryPath));
        } else {
            std::cout << "Recovery project kept: loading it produced no document" << std::endl;
        }
    }
    // A recovered document is not tied to the recovery file, which was just removed; saving is
    // enabled so the user can store it under a name.
    if (accepted && m_pExposureSeries) {
        m_strProjectPath.clear();
        updateWindowTitle();
        saveProjectAct->setEnabled(true);
    }

    // 48. Start-up downloads, only below a maker's web address.
    startDownloads();

    // 49. See every event of the GUI thread.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

// Offers recovery only with an empty command line and an existing recovery file; otherwise the
// outputs keep the caller's values (the path, and false for both flags).
void HDRMainWindow::askRecovery(QString &openPath, bool &asked, bool &accepted)
{
    const QString recoveryPath = m_strUserFolder + QStringLiteral("Recover.tavrelProject");
    if (!m_strArgumentText.isEmpty() || !QFileInfo::exists(recoveryPath))
        return;
    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                      tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                      tr("Ja"), tr("Nein"));
    box.setYesDefault();
    // Screens at least 3840 pixels wide get larger buttons: a 110 × 30 minimum instead of 80 × 20.
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    GUI::ExecModal(box);
    // Set only after the modal box returns, so asked is true exactly when the question was really
    // shown.
    asked = true;
    accepted = box.isYesClicked();
    if (accepted)
        openPath = recoveryPath;
}

// The statistics unique_ptr is destroyed with the members after this body, so it outlives every
// child deleted here.
HDRMainWindow::~HDRMainWindow()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // The children go first: some of them still reach the window's statistics while they close.
    m_pImagePreview = nullptr;
    m_pWeightPresetComboBox = nullptr;
    m_pPostProcessingDockWidget = nullptr;
    m_pTimelineDock = nullptr;
    if (siblingComboBox) {
        // Disconnected before deletion so that none of its signals during destruction reaches this
        // window's slots.
        siblingComboBox->disconnect(this);
        delete siblingComboBox;
        siblingComboBox = nullptr;
    }
    // Only direct child widgets are deleted here; the remaining QObject children are deleted later
    // by the QObject destructor.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    if (g_pInfoDockWidget == m_pInfoDockWidget)
        g_pInfoDockWidget = nullptr;
    m_pHDRStatistic = nullptr;
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
}

QString HDRMainWindow::getUserFolder() const { return m_strUserFolder; }

// Static, so the data-folder name rule of SProjectNames can be used without a window.
QString HDRMainWindow::projectDataFolder(const QString &projectPath)
{
    return SProjectNames(projectPath).dataFolder;
}

// An unchecked cast: the stored pointer is the dock built in step 13, and a null pointer stays
// null.
HDRPostProcessingDockWidget *HDRMainWindow::postProcessingDock() const
{
    return static_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget);
}



