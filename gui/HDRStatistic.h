#pragma once
// The program's usage counters, kept in "statistic.ini" of the per-user folder and rewritten after
// every change. Counting is safe from any thread: the batch run and the post-processing chain count
// from their workers while the GUI thread counts too.

#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

// The 104 counters in the order of the file; the members bear the names of their keys.
#define HDR_STATISTIC_COUNTERS(X)                                                                                   \
    X(m_iProgramStarted) X(m_iSCPImports) X(m_iSCPImagesLoaded) X(m_iSCPLogFilesSaved) X(m_iSCPZoom100)           \
    X(m_iSCPZoom200) X(m_iSCPZoom300) X(m_iSCPZoom400) X(m_iSCPZoom500) X(m_iSCPZoom600) X(m_iSCPZoom700)          \
    X(m_iSCPZoom800) X(m_iSCPZoom900) X(m_iSCPZoom1000) X(m_iSCPQuality1) X(m_iSCPQuality2) X(m_iSCPQuality3)      \
    X(m_iSCPQuality4) X(m_iSCPQuality5) X(m_iSCPQuality6) X(m_iSCPQuality7) X(m_iImagesSaved)                      \
    X(m_iExposureSeriesLoaded) X(m_iSingleImagesLoaded) X(m_iVideosLoaded) X(m_iLIFImports) X(m_iLIFImagesLoaded) \
    X(m_iProjectsLoaded) X(m_iProjectsSaved) X(m_iUndoLoaded) X(m_iUndoSaved) X(m_iImagesExported)                \
    X(m_iExposureSeriesExported) X(m_iPanoramaViewerOpened) X(m_iHDRPainterOpened) X(m_iImageBrowserOpened)       \
    X(m_iBatchProcessingOpened) X(m_iDragDropLoadProject) X(m_iDragDropLoadImage) X(m_iDragDropLoadVideo)         \
    X(m_iDragDropLoadSeries) X(m_iDragDropLoadFolder) X(m_iImagesFromPlugin) X(m_iBenchmarkOpened)                \
    X(m_iHomepageOpened) X(m_iHelpOpened) X(m_iAboutOpened) X(m_iOptionsOpened) X(m_iWindowsResetted)             \
    X(m_iHMirrorClicked) X(m_iVMirrorClicked) X(m_iRotateLeftClicked) X(m_iRotateRightClicked)                    \
    X(m_iAlignScrollClicked) X(m_iAlignRotateClicked) X(m_iAlignZoomClicked) X(m_iAlignDetailClicked)             \
    X(m_iAlignMikroDetailClicked) X(m_iPresetCombinerOpened) X(m_iPresetGalleryCreated) X(m_iPresetCreated)       \
    X(m_iPresetDeleted) X(m_iPresetsImported) X(m_iPresetsExported) X(m_iAddonImported) X(m_iAddonDeleted)        \
    X(m_iExifViewed) X(m_iHistogramViewed) X(m_iCompareWindowViewed) X(m_iBorderPixelViewed)                      \
    X(m_iLuminanceMapViewed) X(m_iLargestImageLoaded) X(m_iExposureSeriesImagesLoaded)                            \
    X(m_iSeriesHighestImageAmount) X(m_iAnimModeUsed) X(m_iHDRDynamicHighUsed) X(m_iHDRDynamicOptimalUsed)        \
    X(m_iHDRDynamicCompressedUsed) X(m_iHighestPPCalcTime) X(m_iPresetRenamed) X(m_iPresetResorted)               \
    X(m_iRawDevMotiv0) X(m_iRawDevMotiv1) X(m_iRawDevMotiv2) X(m_iRawDevMotiv3) X(m_iRawDevMotiv4)                \
    X(m_iRawDevMotiv5) X(m_iRawDevMotiv6) X(m_iRawDevMotiv7) X(m_iRawDevMotiv8) X(m_iRawDevMotiv9)                \
    X(m_iWebAnimCreated) X(m_iVideoCreated) X(m_iVrmlCreated) X(m_iRawWindowOpened) X(m_iStencilWindowOpened)     \
    X(m_iSelectivePaintWindowOpened) X(m_iColorModuleOpened) X(m_iHistoryBrowserOpened)                           \
    X(m_iOriginalImageCropOpened) X(m_iSequencePlayerOpened) X(m_iAnalyseExposureSeries) X(m_iHDRstyleConfig)     \
    X(m_iHDRstyleSaved)

class HDRStatistic {
public:
    // Takes the per-user folder (ending in a separator), reads "statistic.ini" and writes it back,
    // so the file holds every key from the start.
    explicit HDRStatistic(const QString &userFolder);
    virtual ~HDRStatistic();
    HDRStatistic(const HDRStatistic &) = delete;
    HDRStatistic &operator=(const HDRStatistic &) = delete;

    // Adds the value to the counter of that key, or raises one of the three maxima to it, and
    // rewrites the file. A maximum that is not raised writes nothing. Counters stop at the ends
    // of the 32-bit range instead of wrapping.
    void addValue(const QString &key, qint64 value);
    // The counter of a key; 0 for a key that names none.
    qint64 value(const QString &key) const;
    // The HTML report of the statistics window; replaces the last one.
    QString createReportHtml();

    // The counter keys in file order.
    static const QStringList &counterKeys();

    void readStatistic();
    // False when the file could not be written; the counters stay and the next write tries again.
    bool writeStatistic();

    QString m_strUserFolder;
    QString m_strReportHtml;
#define HDR_STATISTIC_MEMBER(name) int name = 0;
    HDR_STATISTIC_COUNTERS(HDR_STATISTIC_MEMBER)
#undef HDR_STATISTIC_MEMBER

private:
    int *counter(const QString &key);
    bool writeUnlocked();

    mutable QMutex m_Mutex;
};
