/*
 * Implements one row of a batch view: a group box with up to fifteen exposure thumbnails and a
 * larger preview of the exposure series the row owns. Adding or taking an exposure refreshes the
 * thumbnails. A refresh then merges the series with the operator dock's current kernel and
 * parameters and updates the title. updatePreview runs the selected preset's post-processing into
 * a shared result buffer. The context menu and the hover popup rely on file-level globals shared
 * by all rows: the cut row and label, a menu-open flag, and the hover label with its source. For a
 * batch run, the row rebuilds its series from a snapshot and returns a full-size processed buffer
 * or a float bitmap.
 */
#include "batch/HDRBatchExposureWidget.h"

#include "batch/HDRBatchThreads.h"
#include "batch/HDRBatchWindow.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_HDRFloatMerge.h"
#include "engine/ui/MainWindowServices.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include <FreeImage.h>

#include <cstring>

// Row whose image was cut through the context menu. The destructor clears it, together with the
// label below, when that row goes away. Paste is offered only while both are set and the cut row
// is another row.
HDRBatchExposureWidget *g_pBatchCutSeries = nullptr;
HDRExposureLabel *g_pBatchCutLabel = nullptr;
// True while any row's context menu runs. Hover enter and leave are ignored then, so the popup
// neither appears nor vanishes under the menu.
bool g_bBatchMenuOpen = false;

namespace {

// Number of thumbnail labels built per row. Every loop over the exposures also stops at this
// count, so later exposures get no thumbnail.
constexpr int kThumbnailLabels = 15;

QString thumbnailStyle()
{
    // asprintf fills in only the fixed background colour. The STYLE_ placeholders are left for
    // expandStyleSheet to replace.
    const QString sheet = QString::asprintf(
        "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(%i, %i, "
        "%i); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } "
        "QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }",
        46, 46, 46);
    return MP_MainWindowServices().expandStyleSheet(sheet);
}

QString previewStyle()
{
    return MP_MainWindowServices().expandStyleSheet(QStringLiteral(
        "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
        "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }"));
}

// Also forgets the source label, so the next enter on that same label shows the popup again.
void hideHoverLabel()
{
    if (g_pBatchHoverLabel) {
        g_pBatchHoverLabel->clear();
        g_pBatchHoverLabel->hide();
    }
    g_pBatchHoverSource = nullptr;
}

} // namespace

// ---- Labels ----

_HDRExposureLabel::_HDRExposureLabel(QWidget *parent, Qt::WindowFlags flags) : HDRExposureLabel(parent, flags) {}

// Draws the pixmap itself instead of relying on scaled contents. For example, a 300x200 pixmap in
// a 44x34 label is fitted into 42x32, giving 42x28, drawn at (1, 3). When there is no pixmap,
// nothing is drawn.
void _HDRExposureLabel::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    const QPixmap fitted =
        picture.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted);
}

HDRPreviewLabel::HDRPreviewLabel(QWidget *parent, Qt::WindowFlags flags) : _HDRExposureLabel(parent, flags) {}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The signal is emitted before the base label sees the event.
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

// ---- Row ----

HDRBatchExposureWidget::HDRBatchExposureWidget(int browserMode, HDROperatorDockWidget *operatorDock,
                                               HDRPresetsDockWidget *presetsDock)
    : m_bBrowserMode(browserMode), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock)
{
    // 1.
    setCheckable(!browserMode);
    // Checked in both modes. In browser mode the box is not checkable, so the user cannot turn the
    // row off.
    setChecked(true);
    setToolTip(GUI::TooltipHtml(browserMode ? tr("gefundene Belichtungsreihe tavrel Browser")
                                            : tr("gefundene Belichtungsreihe tavrel")));

    // 2.
    auto *outer = new QHBoxLayout(this);
    // Screens at least 3840 pixels wide get a larger top margin.
    outer->setContentsMargins(4, MP_UI_GetScreenWidth() >= 3840 ? 10 : 2, 4, 4);
    auto *column = new QVBoxLayout();
    column->setSpacing(0);
    outer->addLayout(column);
    auto *thumbnails = new QHBoxLayout();
    thumbnails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    thumbnails->setSpacing(0);
    column->addLayout(thumbnails);
    // All labels are built up front. Their enter and leave signals go to labelEntered and
    // labelLeft, which find the label again through sender().
    for (int i = 0; i < kThumbnailLabels; ++i) {
        auto *label = new _HDRExposureLabel(this);
        label->setFixedSize(44, 34);
        label->setScaledContents(true);
        label->setLineWidth(0);
        label->m_bHighlightEnabled = false;
        connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
        connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
        thumbnails->addWidget(label);
        m_aThumbnailLabels.append(label);
    }
    outer->addSpacing(57);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->m_bHighlightEnabled = false;
    m_pPreviewLabel->setStyleSheet(previewStyle());
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    outer->addWidget(m_pPreviewLabel);

    // 3.
    const auto action = [this](const char *icon, const QString &text) {
        auto *act = new QAction(QIcon::fromTheme(QLatin1String(icon)), text, this);
        connect(act, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return act;
    };
    m_pOpenAsProjectAct = action("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pDeactivateAct = action("BatchSeriesDeactivate", tr("Belichtungsreihe deaktivieren"));
    m_pRemoveSeriesAct = action("BatchSeriesDelete", tr("Belichtungsreihe entfernen"));
    m_pNewSeriesAct = action("BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    m_pCutAct = action("BatchImageCut", tr("Bild ausschneiden"));
    m_pPasteAct = action("BatchImagePaste", tr("Bild einfügen"));
    m_pRemoveImageAct = action("BatchImageDelete", tr("Bild entfernen"));

    // 4.
    m_pSeries = new CExposureSeries();
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    // Shared globals that point at this row or its labels are reset, so other rows never reach the
    // deleted widgets through them.
    if (g_pBatchCutSeries == this) {
        g_pBatchCutSeries = nullptr;
        g_pBatchCutLabel = nullptr;
    }
    for (_HDRExposureLabel *label : m_aThumbnailLabels)
        if (g_pBatchHoverSource == label)
            hideHoverLabel();
    if (g_pBatchHoverSource == m_pPreviewLabel)
        hideHoverLabel();
    delete m_pSeries;
    m_pSeries = nullptr;
}

int HDRBatchExposureWidget::imageCount() const
{
    return m_pSeries ? m_pSeries->GetExposureCount() : 0;
}

bool HDRBatchExposureWidget::isShownRow() const
{
    // A row that was never explicitly shown or hidden still counts as shown, so a freshly built
    // row is treated as visible.
    return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Chooses how often an unforced refresh rebuilds the thumbnails as a series grows. The first
// threshold that n reaches gives the step. For example, n=30 matches {25, 5} and gives 5, while
// n=9 matches nothing and gives 1.
int HDRBatchExposureWidget::thumbnailStep(int n)
{
    static const int limits[][2] = {{150, 50}, {100, 25}, {75, 15}, {50, 10}, {36, 6}, {25, 5}, {16, 4}, {10, 3}};
    for (const auto &limit : limits)
        if (n >= limit[0])
            return limit[1];
    return 1;
}

bool HDRBatchExposureWidget::addExposure(CExposure *exposure)
{
    if (!m_pSeries || !exposure)
        return false;
    const int before = m_pSeries->GetExposureCount();
    m_pSeries->AddBatchExposure(exposure);
    // If the count did not grow, the series took nothing, so the thumbnails are left alone and
    // false is returned.
    if (m_pSeries->GetExposureCount() <= before)
        return false;
    refreshThumbnails(false);
    return true;
}

CExposure *HDRBatchExposureWidget::takeExposure(HDRExposureLabel *label, bool deleteIt)
{
    const int n = imageCount();
    int k = 0;
    // Only the first n thumbnail labels are searched. The preview label or an empty slot yields
    // nullptr and deletes nothing.
    while (k < n && k < m_aThumbnailLabels.size() && m_aThumbnailLabels[k] != label)
        ++k;
    if (k >= n || k >= m_aThumbnailLabels.size())
        return nullptr;
    CExposure *exposure = m_pSeries->GetExposure(k);
    // Forced: the reference image may go too; the rest is merged again.
    m_pSeries->DeleteExposure(exposure, deleteIt, true);
    refreshThumbnails(false);
    if (imageCount() > 0)
        updateTitle();
    // When deleteIt is false the exposure is handed back, and the caller takes it over.
    return deleteIt ? nullptr : exposure;
}

void HDRBatchExposureWidget::refreshThumbnails(bool force)
{
    const int n = imageCount();
    // Unforced calls only rebuild when the count is a multiple of the step. For example, with n=12
    // the step is 3 and the rebuild runs; with n=13 it is skipped.
    if (n % thumbnailStep(n) != 0 && !force)
        return;
    // 1.
    for (int i = 0; i < 3 && i < m_aThumbnailLabels.size(); ++i) {
        _HDRExposureLabel *label = m_aThumbnailLabels[i];
        label->setStyleSheet(QString());
        label->clear();
        label->setLineWidth(0);
        // The first three slots are blanked. Only two stay visible, so an empty row keeps two
        // plain placeholders.
        label->setVisible(i < 2);
    }
    // 2.
    const QString style = n > 0 ? thumbnailStyle() : QString();
    for (int k = 0; k < n && k < m_aThumbnailLabels.size(); ++k) {
        CExposure *exposure = m_pSeries->GetExposure(k);
        _HDRExposureLabel *label = m_aThumbnailLabels[k];
        label->setPixmap(exposure->GetPixmap(exposure->m_iPreviewWidth, exposure->m_iPreviewHeight));
        label->setStyleSheet(style);
        label->setLineWidth(2);
        label->show();
    }
    // 3.
    if (n > 0) {
        // Merging happens on every rebuild with images. Without a current image afterwards, the
        // preview keeps its old pixmap.
        mergeSeries();
        if (m_pSeries->CurrentImage()) {
            const QPixmap picture = m_pSeries->GetPixmap(m_pSeries->m_iPreviewWidth, m_pSeries->m_iPreviewHeight);
            if (!picture.isNull())
                m_pPreviewLabel->setPixmap(picture);
        }
        updateTitle();
    }
}

void HDRBatchExposureWidget::updateTitle()
{
    if (!m_pSeries)
        return;
    QString title = m_pSeries->GetSeriesFileName(30);
    // In match mode 0 the first exposure's suffix is appended after an underscore. For example, a
    // first file a.jpg adds "_jpg".
    if (g_iBatchMatchMode == 0 && m_pSeries->GetExposureCount() > 0)
        title += QLatin1Char('_') + QFileInfo(m_pSeries->GetExposure(0)->GetFileName()).suffix();
    setTitle(title);
}

void HDRBatchExposureWidget::mergeSeries()
{
    if (!m_pSeries)
        return;
    // Without an operator dock, CalcHDR uses whatever operator the series already has.
    if (m_pOperatorDock) {
        float params[kMergeParamRows][kMergeParamValues];
        m_pOperatorDock->getOperatorParameters(params);
        m_pSeries->SetMergeOperator(m_pOperatorDock->currentOperatorKernel(), params);
    }
    m_pSeries->CalcHDR(false, true);
}

bool HDRBatchExposureWidget::postProcessPreview()
{
    if (!m_pSeries || !m_pPresetsDock)
        return false;
    const auto &boxes = m_pPresetsDock->m_vecPresetGroupBoxes;
    // The preset is chosen by the global index. An index outside the dock's group boxes, or a null
    // box, means nothing is processed and false is returned.
    if (g_iBatchPresetIndex < 0 || std::size_t(g_iBatchPresetIndex) >= boxes.size())
        return false;
    HDRPresetGroupBox *box = boxes[std::size_t(g_iBatchPresetIndex)];
    return postProcessWith(box ? box->m_pPostProcessing : nullptr);
}

bool HDRBatchExposureWidget::postProcessWith(CPostProcessing *pp)
{
    if (!m_pSeries || !pp)
        return false;
    const bool preview = COptions::instance()->m_bPreviewMode;
    // Preview mode selects the preview image and its size; otherwise the full image is used.
    // Process is always given the full width and height.
    const uint16_t *source = preview ? m_pSeries->m_pPreviewImage : m_pSeries->m_pImage;
    const int width = preview ? m_pSeries->m_iPreviewWidth : m_pSeries->m_iWidth;
    const int height = preview ? m_pSeries->m_iPreviewHeight : m_pSeries->m_iHeight;
    if (!source || width <= 0 || height <= 0)
        return false;
    pp->SetExposureSeries(m_pSeries);
    if (!CPostProcessing::PrepareResultBuffer(source, width, height, width, height, false))
        return false;
    pp->Process(m_pSeries->m_iWidth, m_pSeries->m_iHeight, false);
    return true;
}

// ---- Run results (process thread) ----

namespace {

// Full size while a result is built; the previews' size again afterwards.
struct SFullSizeScope {
    // The destructor sets preview mode back to true whatever it was before the scope.
    SFullSizeScope() { COptions::instance()->m_bPreviewMode = false; }
    ~SFullSizeScope() { COptions::instance()->m_bPreviewMode = true; }
};

constexpr int kBatchProgressStep = 11;

} // namespace

// Replaces any earlier series. The snapshot's kernel and parameters are applied only when their
// count equals rows times values; otherwise the new series keeps its default operator.
bool HDRBatchExposureWidget::loadRunSeries(const SBatchRunSnapshot &run, const SBatchRunRow &row)
{
    delete m_pSeries;
    m_pSeries = new CExposureSeries();
    if (run.params.size() == std::size_t(kMergeParamRows) * kMergeParamValues) {
        float params[kMergeParamRows][kMergeParamValues];
        std::memcpy(params, run.params.data(), sizeof(params));
        m_pSeries->SetMergeOperator(run.kernel, params);
    }
    HDRProgressThread::logMessage(kBatchProgressStep, tr("Bildvorbereitung") + QStringLiteral(": ") + row.title, 0);
    VecSExp files = row.files;
    if (!files.isEmpty())
        m_pSeries->LoadExposures(files);
    // Success means at least one exposure loaded. Otherwise a level-1 message is logged and false
    // is returned.
    if (m_pSeries->GetExposureCount() > 0)
        return true;
    HDRProgressThread::logMessage(kBatchProgressStep, tr("Belichtungsreihe konnte nicht geladen werden."), 1);
    return false;
}

const uint16_t *HDRBatchExposureWidget::buildProcessedResult(const SBatchRunSnapshot &run, const SBatchRunRow &row)
{
    // The scope spans both loading and post-processing, so both work on full-size images.
    const SFullSizeScope fullSize;
    if (!loadRunSeries(run, row))
        return nullptr;
    HDRProgressThread::logMessage(kBatchProgressStep, tr("Post Processing") + QStringLiteral(": ") + row.title, 0);
    // Without a preset run the shared result buffer holds an earlier picture: nothing to save.
    if (!postProcessWith(run.preset))
        return nullptr;
    // The pointer refers to the shared post-processing buffer, not to memory owned by this row.
    return CPostProcessing::GetResultBuffer();
}

FIBITMAP *HDRBatchExposureWidget::buildFloatResult(const SBatchRunSnapshot &run, const SBatchRunRow &row)
{
    const SFullSizeScope fullSize;
    if (!loadRunSeries(run, row))
        return nullptr;
    const int width = m_pSeries->m_iWidth;
    const int height = m_pSeries->m_iHeight;
    if (width <= 0 || height <= 0)
        return nullptr;
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, width, height);
    if (!bitmap)
        return nullptr;
    SHDRCalcData record;
    record.width = width;
    record.height = height;
    std::vector<const CExposure *> active;
    // Inactive or null exposures are skipped. Each active one contributes its pixels, weight map,
    // ghost map and average luminance.
    for (const CExposure *e : m_pSeries->m_Exposures) {
        if (!e || !e->m_bActive)
            continue;
        active.push_back(e);
        SHDRExposureSlot slot;
        slot.pixels = e->m_pImage;
        slot.weightMap = e->m_pWeightMap;
        slot.ghostMap = e->m_pGhostMap;
        slot.averageLuminance = e->m_fAvgLuminance;
        record.exposures.push_back(slot);
    }
    // The reference: the master, else the last dark one, else the middle one.
    const CExposure *reference = nullptr;
    // Each loop keeps its last match, so with two masters the later one wins. With no master and
    // luminances 0.2, 0.4 and 0.7, the 0.4 exposure is picked. With four bright exposures, index 2
    // is picked.
    for (const CExposure *e : active)
        if (e->m_bMaster)
            reference = e;
    if (!reference)
        for (const CExposure *e : active)
            if (e->m_fAvgLuminance < 0.5f)
                reference = e;
    if (!reference && !active.empty())
        reference = active[active.size() / 2];
    record.reference = reference ? reference->m_pImage : nullptr;
    record.strength = 0.5f;
    record.bitmap = bitmap;
    // All rows, 0 to height, are computed in one call. Any result other than OK frees the bitmap
    // and returns nullptr. On success the caller owns the bitmap.
    if (MP_CalcHDRFloatBitmap(&record, 0, height, 4) != MP_HDRFLOAT_OK) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}

void HDRBatchExposureWidget::updatePreview(bool merge)
{
    // Empty rows and rows that were explicitly hidden are skipped. merge is false when the series
    // is already merged.
    if (imageCount() == 0 || !isShownRow())
        return;
    if (merge)
        mergeSeries();
    // Without a preset run the shared result holds another row's picture: the label keeps its own.
    if (!postProcessPreview())
        return;
    const QPixmap picture = CPostProcessing::CreateResultPixmap(false, false);
    if (!picture.isNull())
        m_pPreviewLabel->setPixmap(picture);
}

float HDRBatchExposureWidget::matchScore(IExposure *exposure) const
{
    // An empty row or a null exposure scores 0.
    if (imageCount() == 0 || !exposure)
        return 0.0f;
    return m_pSeries->CalcMatchScore(exposure);
}

void HDRBatchExposureWidget::storeFileList()
{
    // The list is cleared first, so after releaseSeries it stays empty.
    m_vecFiles.clear();
    if (!m_pSeries)
        return;
    for (int i = 0; i < m_pSeries->GetExposureCount(); ++i) {
        SExp request;
        request.strPath = m_pSeries->GetExposure(i)->GetFilePath();
        m_vecFiles.append(request);
    }
}

void HDRBatchExposureWidget::releaseSeries()
{
    // After this, imageCount is 0 and most methods return early; addExposure returns false.
    delete m_pSeries;
    m_pSeries = nullptr;
}

HDRExposureLabel *HDRBatchExposureWidget::labelForObject(const QObject *object) const
{
    if (!object)
        return nullptr;
    const int n = imageCount();
    // Only the first n thumbnails count, so hovering an empty slot shows nothing.
    for (int k = 0; k < n && k < m_aThumbnailLabels.size(); ++k)
        if (m_aThumbnailLabels[k] == object)
            return m_aThumbnailLabels[k];
    if (m_pPreviewLabel == object)
        return m_pPreviewLabel;
    return nullptr;
}

// ---- Context menu ----

void HDRBatchExposureWidget::fillContextMenu(QMenu &menu, const QPoint &pos)
{
    // 1. Opening the menu activates the row.
    hideHoverLabel();
    setChecked(true);
    // Reset on every opening, so a stale label from an earlier menu is never used.
    m_pContextLabel = nullptr;

    // 3.
    if (!m_bConnected) {
        // An unconnected row only offers deactivation. In browser mode it offers nothing, and
        // contextMenuEvent then skips the empty menu.
        if (!m_bBrowserMode)
            menu.addAction(m_pDeactivateAct);
        return;
    }

    // 2.
    const int n = imageCount();
    for (int k = 0; k < n && k < m_aThumbnailLabels.size(); ++k) {
        _HDRExposureLabel *label = m_aThumbnailLabels[k];
        // The click position is mapped from the row into the label's parent coordinates before
        // testing the label's geometry.
        if (label->isVisibleTo(this) && label->geometry().contains(label->parentWidget()->mapFrom(this, pos))) {
            m_pContextLabel = label;
            break;
        }
    }
    menu.addAction(m_pOpenAsProjectAct);
    menu.addSeparator();
    if (!m_bBrowserMode) {
        menu.addAction(m_pDeactivateAct);
        menu.addAction(m_pRemoveSeriesAct);
    }
    menu.addSeparator();
    menu.addAction(m_pNewSeriesAct);
    // Moving an image to a new series needs a clicked image and at least two images, so the source
    // row is not emptied.
    m_pNewSeriesAct->setEnabled(m_pContextLabel && n > 1);
    menu.addSeparator();
    menu.addAction(m_pCutAct);
    m_pCutAct->setEnabled(m_pContextLabel != nullptr);
    menu.addAction(m_pPasteAct);
    // A series holds three images at most: a full one is offered nothing, so nothing is lost.
    const CExposureSeries *cut = g_pBatchCutSeries ? g_pBatchCutSeries->m_pSeries : nullptr;
    // For example, an empty or two-image row of the same size as the cut row accepts a paste; a
    // one-image or full row does not.
    m_pPasteAct->setEnabled(g_pBatchCutLabel && cut && g_pBatchCutSeries != this && m_pSeries && n != 1 && n < 3 &&
                            m_pSeries->m_iWidth == cut->m_iWidth && m_pSeries->m_iHeight == cut->m_iHeight);
    menu.addAction(m_pRemoveImageAct);
    m_pRemoveImageAct->setEnabled(m_pContextLabel != nullptr);
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    // The flag is set around exec so the hover handlers stay silent while the menu is open. The
    // event is passed on to the group box afterwards.
    g_bBatchMenuOpen = true;
    fillContextMenu(menu, event->pos());
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
    g_bBatchMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    // Deactivation is handled here by unchecking the row. Every other action becomes a signal,
    // carrying the clicked label where one applies.
    const QObject *action = sender();
    if (action == m_pOpenAsProjectAct)
        emit openSeriesAsProject();
    else if (action == m_pDeactivateAct)
        setChecked(false);
    else if (action == m_pRemoveSeriesAct)
        emit removeSeries();
    else if (action == m_pNewSeriesAct)
        emit createNewSeries(m_pContextLabel);
    else if (action == m_pCutAct)
        emit cutExposure(m_pContextLabel);
    else if (action == m_pPasteAct)
        emit pasteExposure();
    else if (action == m_pRemoveImageAct)
        emit removeExposure(m_pContextLabel);
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    // Double-clicking the preview opens the series only for connected rows.
    if (m_bConnected)
        emit openSeriesAsProject();
}

// ---- Hover ----

void HDRBatchExposureWidget::labelEntered()
{
    // The popup needs a connected row, no open menu and an existing global hover label.
    if (!m_bConnected || g_bBatchMenuOpen || !g_pBatchHoverLabel)
        return;
    HDRExposureLabel *label = labelForObject(sender());
    if (!label || label == g_pBatchHoverSource)
        return;
    const QPixmap picture = label->pixmap();
    if (picture.isNull())
        return;
    g_pBatchHoverLabel->setPixmap(picture);
    g_pBatchHoverLabel->setFixedSize(picture.size());
    // The popup is centred above the label with a 10-pixel gap. For example, a 44-wide label at
    // global (100, 500) with a 200x150 picture puts the popup at (22, 340).
    const QPoint topLeft = label->mapToGlobal(QPoint(0, 0));
    const int centre = topLeft.x() + label->width() / 2;
    g_pBatchHoverLabel->move(centre - g_pBatchHoverLabel->width() / 2, topLeft.y() - g_pBatchHoverLabel->height() - 10);
    g_pBatchHoverLabel->show();
    g_pBatchHoverSource = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bConnected || g_bBatchMenuOpen)
        return;
    // Only leaving the label that is the current hover source hides the popup, so a late leave
    // from another label does not hide it.
    if (sender() && sender() == g_pBatchHoverSource)
        hideHoverLabel();
}
