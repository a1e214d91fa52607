#pragma once
// One row of the batch window's series list: up to three thumbnails of its images, a preview of
// the merged and post-processed series, the series itself and the file list a run reprocesses.

#include "document/SeriesUtils.h"
#include "gui/HDRExposureLabel.h"

#include <QtCore/QVarLengthArray>
#include <QtWidgets/QGroupBox>

struct FIBITMAP;
struct SBatchRunRow;
struct SBatchRunSnapshot;
class CExposure;
class CExposureSeries;
class CPostProcessing;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class IExposure;
class QAction;
class QMenu;

// A thumbnail label that paints only its picture, fitted into its inner area and centred.
class _HDRExposureLabel : public HDRExposureLabel {
    Q_OBJECT
public:
    explicit _HDRExposureLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The row's preview label; a double click asks for the series to be opened.
class HDRPreviewLabel : public _HDRExposureLabel {
    Q_OBJECT
public:
    explicit HDRPreviewLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class HDRBatchExposureWidget : public QGroupBox {
    Q_OBJECT
public:
    // The docks give the merge operator and the preset of the previews; either may be null.
    explicit HDRBatchExposureWidget(int browserMode, HDROperatorDockWidget *operatorDock = nullptr,
                                    HDRPresetsDockWidget *presetsDock = nullptr);
    ~HDRBatchExposureWidget() override;

    // True when the series took the exposure (it then owns it).
    bool addExposure(CExposure *exposure);
    // Takes the image of a shown thumbnail out of the series; returns it unless it was deleted or
    // the label shows none.
    CExposure *takeExposure(HDRExposureLabel *label, bool deleteIt);
    void refreshThumbnails(bool force);
    void updateTitle();
    // Merged (with merge) and post-processed preview; only for a shown row with images.
    void updatePreview(bool merge);
    void mergeSeries();
    // The batch preset on the series' merge into the main result; false when nothing was run.
    bool postProcessPreview();
    // The same with a given preset.
    bool postProcessWith(CPostProcessing *preset);
    // Run results, on the process thread, at full size: the row's files loaded into a new series
    // and merged with the run's operator, then post-processed with its preset (the post-processing
    // result buffer, of CPostProcessing::GetResultSize()) or merged into a 32-bit float RGB bitmap
    // (the caller unloads it). Null when nothing loaded or no memory.
    const uint16_t *buildProcessedResult(const SBatchRunSnapshot &run, const SBatchRunRow &row);
    FIBITMAP *buildFloatResult(const SBatchRunSnapshot &run, const SBatchRunRow &row);
    float matchScore(IExposure *exposure) const;
    void storeFileList();
    VecSExp fileList() const { return m_vecFiles; }
    void releaseSeries();
    // The shown thumbnail or the preview label that object is; null otherwise.
    HDRExposureLabel *labelForObject(const QObject *object) const;

    // Number of images in the series (0 once released).
    int imageCount() const;
    // Not hidden by disabling: a row that was never hidden counts while the list is not yet shown.
    bool isShownRow() const;
    // The context menu's entries and their enabling for a right click at pos (row coordinates):
    // the hover picture goes, the row is ticked and the context label chosen.
    void fillContextMenu(QMenu &menu, const QPoint &pos);

    // Thumbnail step for n images: the thumbnails are rebuilt only when n is a multiple of it.
    static int thumbnailStep(int n);

    QVarLengthArray<_HDRExposureLabel *, 256> m_aThumbnailLabels;
    HDRPreviewLabel *m_pPreviewLabel = nullptr;
    CExposureSeries *m_pSeries = nullptr;
    VecSExp m_vecFiles;
    QAction *m_pOpenAsProjectAct = nullptr;
    QAction *m_pDeactivateAct = nullptr;
    QAction *m_pRemoveSeriesAct = nullptr;
    QAction *m_pNewSeriesAct = nullptr;
    QAction *m_pCutAct = nullptr;
    QAction *m_pPasteAct = nullptr;
    QAction *m_pRemoveImageAct = nullptr;
    bool m_bConnected = false;
    HDRExposureLabel *m_pContextLabel = nullptr;
    int m_bBrowserMode = 0;
    HDROperatorDockWidget *m_pOperatorDock = nullptr;
    HDRPresetsDockWidget *m_pPresetsDock = nullptr;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel *label);
    void cutExposure(HDRExposureLabel *label);
    void pasteExposure();
    void removeExposure(HDRExposureLabel *label);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // A new series of the row's files merged with the run's operator; false when none loaded.
    bool loadRunSeries(const SBatchRunSnapshot &run, const SBatchRunRow &row);

private slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();
};

// The image cut with "Bild ausschneiden": its row and thumbnail; both null when nothing is cut.
extern HDRBatchExposureWidget *g_pBatchCutSeries;
extern HDRExposureLabel *g_pBatchCutLabel;
// True while a row's context menu is open.
extern bool g_bBatchMenuOpen;
