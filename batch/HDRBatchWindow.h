#pragma once
// The batch window: a folder of images grouped into exposure series, each merged, post-processed
// and saved into a target folder; or, as image-data browser, a look through the series of a
// folder to open one of them. One window object serves both; the modes are set before each run.

#include "gui/HDRInfoDialog.h"
#include "document/SeriesUtils.h"

#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVarLengthArray>
#include <QtCore/QVector>

#include <atomic>

class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class CExposure;
class HDRBatchExposureWidget;
class HDRBatchLoadThread;
class HDRBatchPreviewsThread;
class HDRBatchProcessThread;
class HDRExposureLabel;
class HDRProgressThread;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;
namespace GUI {
class CComboBox;
class CLineEdit;
}

// The grouping the scan uses: 0 automatic, 1..9 images per series.
extern int g_iBatchMatchMode;
// The presets dock's index of the preset that previews and runs apply.
extern int g_iBatchPresetIndex;
// The floating enlarged thumbnail; made and deleted by the window.
extern QLabel *g_pBatchHoverLabel;
// The thumbnail whose picture the floating label shows; null when none.
extern HDRExposureLabel *g_pBatchHoverSource;

// Sort predicate of file paths: true when lower-case b sorts before lower-case a (16-bit code
// units), so a sort orders paths case-insensitively from the greatest to the smallest.
bool caseInsensitiveGreaterThan(const QString &a, const QString &b);

class HDRBatchWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    HDRBatchWindow(QWidget *parent, HDROperatorDockWidget *operatorDock, HDRPresetsDockWidget *presetsDock);
    ~HDRBatchWindow() override;

    // ---- Modes ----
    void setBrowserMode(bool on);
    void setFusionMode(bool on);
    // The series list's height from the main window's height and the mode.
    void updateListHeight();
    // The list height for a main window height, mode and screen width.
    static int listHeightFor(int mainHeight, bool browserMode, int screenWidth);

    // ---- Settings and output ----
    void fillSaveFormats();
    int loadSaveFormatIndex() const;
    void storeSaveFormatIndex(int index);
    // "batchsaveformat.ini" in the per-user folder.
    static QString saveFormatFilePath();
    void updateResortVisibility();
    // The characters a rename mask may hold.
    static bool isMaskCharacter(QChar c);
    // Every character outside the allowed set replaced by "_" (length kept).
    static QString cleanMask(const QString &mask);
    // The mask as a number pattern: each run of k "#" becomes "%0kd"; "_%03d" appended without a
    // run, "_%02d" with fewer than two.
    static QString maskToPattern(const QString &mask);

    // ---- Batch state of the application while the window is shown ----
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();

    // ---- Scan, list and run ----
    void stopLoadThreads();
    void stopPreviews();
    void clearSeriesList();
    void scanSourceFolder();
    void startPreviews(int first, int second, bool merge);
    // Starts the next batch of load threads; true when at least one started.
    bool startLoadThreads();
    // A new row holding the exposure, at the top of the list.
    HDRBatchExposureWidget *addSeriesWidget(CExposure *exposure);
    void connectSeriesWidget(HDRBatchExposureWidget *row);
    // The run over the active rows, once loading and previews are done.
    void startBatchRun();
    // True from the start of a processing run until its end arrived.
    bool isRunning() const { return m_pProcessThread != nullptr; }
    // The file name (without folder) the resort-only run gives file j of series s: the cleaned
    // mask's "#" runs filled as plain text with s, j and then 0.
    static QString resortFileName(const QString &mask, int series, int file);
    // A row title as one folder level: "/", "\\" and the names "." and ".." cannot leave the target.
    static QString safeFolderName(const QString &title);
    // The list title with the number of rows not hidden by disabling.
    void retitleSeriesList();
    // The folder's files (with sub-folders when recursive), sorted with caseInsensitiveGreaterThan.
    static QStringList listSourceFiles(const QString &folder, bool recursive);
    // The extensions of the image files a scan keeps, with their dots.
    static const QStringList &imageExtensions();
    // The paths whose file names end with an image extension (any case), in their order.
    static QStringList filterImageFiles(const QStringList &paths);

    HDROperatorDockWidget *m_pOperatorDock = nullptr;
    HDRPresetsDockWidget *m_pPresetsDock = nullptr;

    // ---- Controls ----
    QVBoxLayout *m_pLayout = nullptr;
    GUI::CLineEdit *m_pSourceLineEdit = nullptr;
    QPushButton *m_pSourceButton = nullptr;
    GUI::CComboBox *m_pMatchModeComboBox = nullptr;
    QCheckBox *m_pRecursiveCheckBox = nullptr;
    QGroupBox *m_pTargetGroupBox = nullptr;
    GUI::CLineEdit *m_pTargetLineEdit = nullptr;
    QPushButton *m_pTargetButton = nullptr;
    QLabel *m_pFormatLabel = nullptr;
    GUI::CComboBox *m_pFormatComboBox = nullptr;
    QLabel *m_pResortOnlyBlankLabel = nullptr;
    QCheckBox *m_pResortOnlyCheckBox = nullptr;
    QLabel *m_pResortMaskLabel = nullptr;
    GUI::CLineEdit *m_pResortMaskLineEdit = nullptr;
    QPushButton *m_pResortMaskDefaultButton = nullptr;
    QLabel *m_pDeleteOriginalsBlankLabel = nullptr;
    QCheckBox *m_pDeleteOriginalsCheckBox = nullptr;
    QLabel *m_pSubfolderBlankLabel = nullptr;
    QCheckBox *m_pSubfolderPerSequenceCheckBox = nullptr;
    QGroupBox *m_pProcessingGroupBox = nullptr;
    GUI::CComboBox *m_pOperatorComboBox = nullptr;
    QLabel *m_pPresetLabel = nullptr;
    GUI::CComboBox *m_pPresetComboBox = nullptr;
    QCheckBox *m_pPanoramaModeCheckBox = nullptr;
    QCheckBox *m_pOptimizerModeCheckBox = nullptr;
    QGroupBox *m_pSeriesGroupBox = nullptr;
    QPushButton *m_pAllActiveButton = nullptr;
    QPushButton *m_pAllInactiveButton = nullptr;
    QPushButton *m_pOnepicSeriesButton = nullptr;
    QScrollArea *m_pSeriesScrollArea = nullptr;
    QWidget *m_pSeriesWidget = nullptr;
    QVBoxLayout *m_pSeriesLayout = nullptr;
    QLabel *m_pStatusLabel = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QPushButton *m_pStartButton = nullptr;
    QPushButton *m_pBrowserQuitButton = nullptr;

    // ---- State ----
    int m_bBrowserMode = 0;
    int m_bFusionMode = 0;
    QString m_strSeriesTitle;
    QVarLengthArray<HDRBatchExposureWidget *, 256> m_aSeriesWidgets;
    QString m_strSavedInfoText;
    // What the main window opens after the modal run: a series chosen with "Als Projekt öffnen",
    // else these files.
    QStringList m_listFilesToOpen;
    VecSExp m_vecOpenAsProject;

    // Scan and run state.
    QString m_strSourcePath;
    QVector<HDRBatchLoadThread *> m_vecLoadThreads;
    bool m_bLoading = false;
    int m_iLoadedCount = 0;
    int m_iRunningLoads = 0;
    HDRBatchPreviewsThread *m_pPreviewsThread = nullptr;
    bool m_bPreviewsDone = false;
    int m_iPreviewIndex1 = -1;
    int m_iPreviewIndex2 = -1;
    bool m_bPreviewMerge = true;
    HDRBatchProcessThread *m_pProcessThread = nullptr;
    HDRProgressThread *m_pProgressThread = nullptr;
    std::atomic<bool> m_bCancelRequested{false};
    bool m_bStartRequested = false;
    // A close asked for during a run: the window closes when the run has ended.
    bool m_bCloseAfterRun = false;
    // The inputs a run disabled, enabled again at its end.
    QList<QPointer<QWidget>> m_listRunDisabled;
    QRecursiveMutex m_mutexBatch;
    // Number of the current previews pass; queued calls of an earlier pass carry an older one.
    quint32 m_uiPreviewPass = 0;
    // The RAW window's "automatische Drehung" as the scan found it.
    bool m_bAutoRotate = false;

    // Settings replaced while the window is shown.
    int m_iSavedPanoramaMode = 0;
    int m_iSavedVerbose = 0;
    int m_iSavedStructureType = 0;
    int m_iSavedMultipleTMMode = 0;

public slots:
    void pathChanged(const QString &text);
    void matchModeSelected(int index);
    void recursiveClicked();
    void extensionSelected(int index);
    void reloadClicked();
    void panoramaModeClicked();
    void optimizerModeClicked();
    void operatorSelected(int index);
    void presetSelected(int index);
    void cancelClicked();
    void prepare();
    void rawDevelopmentClosed();

    void selectSource();
    void selectTarget();
    void formatComboBoxIndexChanged(int index);
    void defaultClicked();
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskDefaultButtonClicked();

    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void startClicked();

    void loadThreadFinished();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabel *label);
    void contextMenuCutExposure(HDRExposureLabel *label);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel *label);
    void removeBatchExposure(quint32 index);
    void disableBatchExposure(quint32 index);
    // A preview of the current pass; the two-argument form names the pass the call belongs to.
    void calculatePreview(quint32 index);
    void calculatePreview(quint32 index, quint32 pass);
    void previewsThreadFinished();
    void stopClicked();
    void progressCancelRequested();
    void batchProcessFinished();

    void reject() override;
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The four rescan steps.
    void rescan();
    // The folder dialog of one field; options folder index 1 (series) or 3 (results).
    void selectFolder(GUI::CLineEdit *field, int optionsIndex, const QString &title);
    // Makes the operator dock's row of the operator box's current text current, without the dock
    // recomputing the main window's document.
    void selectDockOperator();
    // Puts a loaded image into a row by the match mode, or drops it.
    void placeExposure(HDRBatchLoadThread *thread);
    // Position of the row in the list; -1 when it is not there.
    int rowIndex(const QObject *row) const;
    void clearCutState();
    // The resort-only run over every row (GUI thread, m_mutexBatch held).
    void runResortOnly();
    // Every input of the window except the cancel button off (or back on) for a run.
    void lockInputsForRun(bool lock);
};
