/*
 * Shows a pixmap in a pan-only scroll area, with preview-mode, limits, 1:1, zoom and fit buttons
 * centred in a toolbar and a hidden status row. The zoom slider holds a percentage, and
 * resizeLabel turns it into the size of a label whose contents scale, keeping the relative scroll
 * position when asked. Fit-to-screen derives the zoom from the area's and the picture's sizes and
 * runs again on each resize while its button is checked. The constructor registers the widget and
 * its label in globals, and the destructor clears each one only if it still points here. Mouse
 * moves over the label fill the status labels and pass the position, as fractions of the working
 * size, to the post-processing radar.
 */
#include "mainwindow/HDRImagePreview.h"
#include "gui/Tooltip.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/Cursors.h"
#include "gui/HDRSlider.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HDRPreviewLabel.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

// Set by the constructor; the destructor clears it only while it still points to that instance.
HDRImagePreview *g_pImagePreview = nullptr;

namespace {

// Screens at least 3840 pixels wide get bigger buttons, colour swatches and zoom slider, and a
// higher zoom limit.
bool largeScreen()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

QString toolTipText(const QString &text)
{
    return GUI::TooltipHtml(text);
}

// Two of these, one at each end of the toolbar, share the free space and so centre the controls
// between them.
QWidget *transparentSpacer()
{
    auto *spacer = new QWidget();
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return spacer;
}

// Texts from files (paths, EXIF models) are shown as they are, never as markup.
QLabel *plainLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The first exposure flagged as master wins; otherwise the series' synthetic source is returned.
CExposure *masterExposure(const CExposureSeries *series)
{
    for (CExposure *e : series->m_Exposures)
        if (e && e->m_bMaster)
            return e;
    return series->m_pSyntheticSource;
}

// The series' picture size in the current preview mode.
QSize workingSize(const CExposureSeries *series)
{
    // Label positions arrive in pixels of this size, so it serves to turn them into fractions.
    if (COptions::instance()->m_bPreviewMode)
        return QSize(series->m_iPreviewWidth, series->m_iPreviewHeight);
    return QSize(series->m_iWidth, series->m_iHeight);
}

} // namespace

HDRImagePreview::HDRImagePreview(QWidget *parent, QToolBar *imageToolBar) : QWidget(parent), m_pImageToolBar(imageToolBar)
{
    g_pImagePreview = this;
    // The shell slot is taken only if it is empty, so an earlier preview stays registered there.
    if (g_pShellServices && !g_pShellServices->m_pImagePreview)
        g_pShellServices->m_pImagePreview = this;
    // Without a toolbar from the caller, a hidden private one still gives the controls below a
    // parent.
    if (!m_pImageToolBar) {
        m_pImageToolBar = new QToolBar(this);
        m_pImageToolBar->hide();
    }
    const bool large = largeScreen();
    const int side = large ? 48 : 40;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    // Toolbar controls between two spacers, which centre them.
    QToolBar *bar = m_pImageToolBar;
    bar->addWidget(transparentSpacer());
    m_pPreviewModeButton = makeButton(QStringLiteral("PreviewMode"), tr("Vorschaumodus an/aus"), true, side);
    m_pPreviewModeButton->setChecked(COptions::instance()->m_bPreviewMode);
    // Only an HDRMainWindow parent hears about preview-mode toggles; the connection below is
    // always made.
    if (auto *window = qobject_cast<HDRMainWindow *>(parent))
        connect(m_pPreviewModeButton, &QPushButton::toggled, window, &HDRMainWindow::previewModeToggled);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    m_pPreviewModeAction = bar->addWidget(m_pPreviewModeButton);
    bar->addSeparator();
    m_pLimitsButton = makeButton(QStringLiteral("BorderPixel"), tr("Grenzpixel anzeigen"), true, side);
    m_pLimitsButton->setChecked(false);
    connect(m_pLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    m_pLimitsAction = bar->addWidget(m_pLimitsButton);
    // The limits button stays hidden until showLimitsButton.
    m_pLimitsAction->setVisible(false);
    bar->addSeparator();
    m_pActualSizeButton = makeButton(QStringLiteral("Zoom1to1"), tr("Originalgröße"), false, side);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    bar->addWidget(m_pActualSizeButton);

    // The zoom's upper limit is 2000 on large screens and 1000 otherwise.
    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 5,
                                  large ? 2000 : 1000, 5, 1, false, QStringLiteral(" "), false, 1);
    m_pZoomSlider->nameLabel()->hide();
    m_pZoomSlider->setLabelsVisible(false);
    m_pZoomSlider->setDefaultValue(100);
    // Both the default and the start are 100 percent, the actual size; the silent setter fires no
    // valueUpdated while the widget is still being built.
    m_pZoomSlider->setValueSilent(100);
    m_pZoomSlider->m_bTracking = true;
    m_pZoomSlider->m_bDoubleClickReset = false;
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    m_pZoomSlider->setFixedWidth(large ? 300 : 220);
    bar->addWidget(m_pZoomSlider);

    m_pFitToScreenButton = makeButton(QStringLiteral("ZoomFit2Screen"), tr("passende Größe"), true, side);
    m_pFitToScreenButton->setChecked(false);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    bar->addWidget(m_pFitToScreenButton);
    bar->addWidget(transparentSpacer());
    // setChecked ran before the toggled connection existed, so the icon is brought in line with
    // the checked state here.
    previewModeToggled(m_pPreviewModeButton->isChecked());

    // The picture.
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(g_CursorOpenHand);
    // Without scroll bars, panning happens only by dragging, but positions are still stored in the
    // scroll bar objects.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);

    m_pLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pLabel);
    // The pixmap scales with the label, so resizing the label is how zoom is shown.
    m_pLabel->setScaledContents(true);
    g_pPreviewLabel = m_pLabel;
    connect(m_pLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);

    // The status row: hidden, but kept up to date.
    m_pStatusRow = new QWidget(this);
    layout->addWidget(m_pStatusRow);
    auto *statusLayout = new QHBoxLayout(m_pStatusRow);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QHBoxLayout();
    auto *right = new QHBoxLayout();
    statusLayout->addLayout(left);
    statusLayout->addLayout(right);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *gap = new QLabel(m_pStatusRow);
    gap->setFixedWidth(4);
    left->addWidget(gap);
    m_pFileLabel = plainLabel(m_pStatusRow);
    m_pCameraLabel = plainLabel(m_pStatusRow);
    for (QLabel *label : {m_pFileLabel, m_pCameraLabel}) {
        label->setAlignment(Qt::AlignLeft);
        label->setMinimumWidth(20);
        left->addWidget(label);
    }
    m_pPositionCaptionLabel = plainLabel(m_pStatusRow);
    m_pPositionCaptionLabel->setMinimumWidth(20);
    m_pPositionLabel = plainLabel(m_pStatusRow);
    m_pPositionLabel->setMinimumWidth(70);
    m_pRedLabel = plainLabel(m_pStatusRow);
    m_pGreenLabel = plainLabel(m_pStatusRow);
    m_pBlueLabel = plainLabel(m_pStatusRow);
    m_pColorLabel = plainLabel(m_pStatusRow);
    const int colourSide = large ? 30 : 20;
    for (QLabel *label : {m_pRedLabel, m_pGreenLabel, m_pBlueLabel, m_pColorLabel})
        label->setFixedSize(colourSide, colourSide);
    for (QLabel *label : {m_pPositionCaptionLabel, m_pPositionLabel, m_pRedLabel, m_pGreenLabel, m_pBlueLabel,
                          m_pColorLabel}) {
        label->setAlignment(Qt::AlignRight);
        right->addWidget(label);
    }
    // The row is kept hidden, yet updateStatusBar keeps filling its labels.
    m_pStatusRow->hide();
}

// Each global is cleared only if it still points to this widget or its label, so a newer
// registration survives.
HDRImagePreview::~HDRImagePreview()
{
    if (g_pShellServices && g_pShellServices->m_pImagePreview == this)
        g_pShellServices->m_pImagePreview = nullptr;
    if (g_pImagePreview == this)
        g_pImagePreview = nullptr;
    if (g_pPreviewLabel == m_pLabel)
        g_pPreviewLabel = nullptr;
}

QPushButton *HDRImagePreview::makeButton(const QString &icon, const QString &tip, bool checkable, int side)
{
    auto *button = new QPushButton();
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(toolTipText(tip));
    button->setCheckable(checkable);
    button->setFixedSize(side, side);
    return button;
}

int HDRImagePreview::zoom() const
{
    return m_pZoomSlider->value();
}

void HDRImagePreview::setZoomSilent(int z)
{
    m_pZoomSlider->setValueSilent(z);
}

// ---- Zoom ----------------------------------------------------------------------------------------

void HDRImagePreview::zoomInClicked()
{
    // Goes to the next multiple of 25 above the current value: 110 becomes 125, and 125 becomes
    // 150.
    setZoomSilent(zoom() / 25 * 25 + 25);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    const int z = zoom();
    // Goes to the multiple of 25 strictly below the current value: 125 becomes 100, and 110 also
    // becomes 100.
    setZoomSilent(z % 25 == 0 ? (z / 25 - 1) * 25 : z / 25 * 25);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->resetToDefault();
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked()
{
    const float aw = float(m_pScrollArea->width()), ah = float(m_pScrollArea->height());
    const float iw = float(m_ImageSize.width()), ih = float(m_ImageSize.height());
    // An empty or missing picture has no aspect: the smallest zoom, as before the first picture.
    int z = m_pZoomSlider->minimum();
    if (iw > 0.0f && ih > 0.0f && aw > 0.0f && ah > 0.0f) {
        // If the area is relatively wider than the picture, height limits the scale, otherwise
        // width does. For example, an area of 800 x 600 and a picture of 1600 x 800 give 1.33 < 2,
        // so s = 0.5 and z = 49; the factor 99 leaves a little margin.
        const float s = aw / ah >= iw / ih ? ah / ih : aw / iw;
        z = int(s * 99.0f);
    }
    setZoomSilent(z);
    // A fit is centred rather than keeping the old scroll position.
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    // Area resizes re-fit only while the fit button is checked.
    if (m_pFitToScreenButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::wheelZoom(qint32 delta, QPoint position)
{
    // One wheel notch gives a delta of 120; only the sign of d is used below.
    const float d = float(delta) / 120.0f;
    const int z = zoom();
    int next = z;
    if (d < 0.0f) {
        // Each step changes the zoom by about a tenth. When truncation would leave the value
        // unchanged, it moves by 1 instead: zooming out from 5 gives 4, and zooming in from 5
        // gives 5.5, truncated to 5, so 6 is used.
        next = int(float(z) * 0.9090909f);
        if (next == z)
            next = z - 1;
    } else if (d > 0.0f) {
        next = int(float(z) * 1.101f);
        if (next == z)
            next = z + 1;
    }
    setZoomSilent(next);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);

    // The radar gets the pointer as a fraction of the working size, with +0.5 aiming at the
    // pixel's centre.
    if (g_pPostProcessingDock && g_pCurrentExposureSeries) {
        const QSize size = workingSize(g_pCurrentExposureSeries);
        if (size.width() > 0 && size.height() > 0)
            g_pPostProcessingDock->updateRadar((float(position.x()) + 0.5f) / float(size.width()),
                                               (float(position.y()) + 0.5f) / float(size.height()));
    }
}

// Before the resize, each scroll value is stored as a ratio of its maximum, then applied to the
// new maximum. For example, 300 of 600 gives 0.5, which becomes 600 of a new maximum of 1200.
// Without keepScrollPosition, both ratios are 0.5, which centres the view.
void HDRImagePreview::resizeLabel(bool keepScrollPosition)
{
    QScrollBar *h = m_pScrollArea->horizontalScrollBar();
    QScrollBar *v = m_pScrollArea->verticalScrollBar();
    float rx = 0.5f, ry = 0.5f;
    if (keepScrollPosition) {
        if (h->maximum() > 0)
            rx = float(h->value()) / float(h->maximum());
        if (v->maximum() > 0)
            ry = float(v->value()) / float(v->maximum());
    }
    const float z = float(zoom()) / 100.0f;
    m_pLabel->resize(int(float(m_ImageSize.width()) * z), int(float(m_ImageSize.height()) * z));
    h->setValue(int(float(h->maximum()) * rx));
    v->setValue(int(float(v->maximum()) * ry));
}

void HDRImagePreview::cursorDrag(qint32 dx, qint32 dy, quint32 startX, quint32 startY)
{
    // The start values are the scroll positions when the drag began; the deltas are measured from
    // there.
    m_pScrollArea->horizontalScrollBar()->setValue(int(startX) + dx);
    m_pScrollArea->verticalScrollBar()->setValue(int(startY) + dy);
}

void HDRImagePreview::doubleClick()
{
    // Double clicks switch between fit and 1:1 by clicking the buttons, so their clicked handlers
    // run as if by hand.
    if (m_pFitToScreenButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitToScreenButton->click();
}

// ---- Pictures ------------------------------------------------------------------------------------

void HDRImagePreview::showPixmap(const QPixmap &pixmap)
{
    // resizeLabel(false) centres the view, so if the new picture leaves the label the same size,
    // the scroll position taken here is put back.
    const QSize before = m_pLabel->size();
    const int x = m_pScrollArea->horizontalScrollBar()->value();
    const int y = m_pScrollArea->verticalScrollBar()->value();
    m_ImageSize = pixmap.size();
    m_pLabel->setPixmap(pixmap);
    updateFrameColor();
    resizeLabel(false);
    if (m_pLabel->size() == before) {
        m_pScrollArea->horizontalScrollBar()->setValue(x);
        m_pScrollArea->verticalScrollBar()->setValue(y);
    }
    m_bFitToScreenState = false;
}

QPixmap HDRImagePreview::shownPixmap() const { return m_pLabel->pixmap(); }

void HDRImagePreview::dropPixmapOfSize(const QSize &size)
{
    // The label's pixmap is dropped only when it has the given non-empty size.
    if (!size.isEmpty() && m_pLabel->pixmap().size() == size)
        m_pLabel->setPixmap(QPixmap());
}

void HDRImagePreview::clear()
{
    m_pLabel->clear();
    // Once cleared, the label shrinks to its empty size hint.
    m_pLabel->resize(m_pLabel->sizeHint());
    m_pZoomSlider->resetToDefault();
    m_pFitToScreenButton->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::fitToScreen()
{
    fitToScreenClicked();
    m_pFitToScreenButton->setChecked(true);
}

void HDRImagePreview::setFitToScreen(bool fit)
{
    // Only the stored flag is compared, not the fit button; a change re-fits once without checking
    // the button. showPixmap resets the flag to false.
    if (fit != m_bFitToScreenState)
        fitToScreenClicked();
    m_bFitToScreenState = fit;
}

void HDRImagePreview::saveViewState()
{
    // The zoom is saved relative to the slider's range, while the scroll positions are saved as
    // absolute values.
    m_fSavedZoom = m_pZoomSlider->relativeValue();
    m_fSavedScrollX = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fSavedScrollY = float(m_pScrollArea->verticalScrollBar()->value());
}

void HDRImagePreview::restoreViewState()
{
    m_pZoomSlider->setRelativeValue(m_fSavedZoom);
    m_pFitToScreenButton->setChecked(false);
    // Resizing first gives the scroll bars the new maxima, so the saved positions are not cut
    // short.
    resizeLabel(true);
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fSavedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fSavedScrollY));
}

void HDRImagePreview::OnSwapImage(bool before)
{
    if (!g_pMainWindow)
        return;
    showPixmap(before ? g_pMainWindow->getSwapSourcePixmap() : g_pMainWindow->getSwapResultPixmap());
}

void HDRImagePreview::updateFrameColor()
{
    const QString sheet = QStringLiteral(
        "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    // Without a window there is no theme to expand; an unexpanded sheet is not valid.
    if (g_pShellServices)
        m_pScrollArea->setStyleSheet(g_pShellServices->expandStyleSheet(sheet, 0));
}

// ---- Results and controls ------------------------------------------------------------------------

void HDRImagePreview::setResultChanged(bool changed)
{
    // Only a true value marks the document changed and clears the cancelled flag; false is
    // ignored.
    if (!changed)
        return;
    if (g_pShellServices)
        g_pShellServices->markDocumentChanged();
    m_bRunCancelled = false;
}

void HDRImagePreview::setRunCancelled(bool cancelled)
{
    // Here the flag is only ever set; setResultChanged(true) clears it.
    if (cancelled)
        m_bRunCancelled = true;
}

bool HDRImagePreview::isPreviewModeChecked() const
{
    return m_pPreviewModeButton->isChecked();
}

void HDRImagePreview::setPreviewModeChecked(bool checked)
{
    m_pPreviewModeButton->setChecked(checked);
}

bool HDRImagePreview::isPreviewLabelHovered() const
{
    return m_pLabel->isHovered();
}

void HDRImagePreview::previewModeToggled(bool)
{
    // The icon follows the button's checked state, so the argument is not needed.
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(
        m_pPreviewModeButton->isChecked() ? QStringLiteral("PreviewMode") : QStringLiteral("PreviewMode_off")));
}

void HDRImagePreview::hidePreviewModeButton()
{
    m_pPreviewModeButton->hide();
    m_pPreviewModeAction->setVisible(false);
}

void HDRImagePreview::resetControls()
{
    m_pPreviewModeButton->show();
    m_pPreviewModeAction->setVisible(true);
    m_pPreviewModeButton->setChecked(COptions::instance()->m_bPreviewMode);
    m_pFitToScreenButton->setChecked(false);
    hideLimitsButton();
}

void HDRImagePreview::showLimitsButton()
{
    m_pLimitsButton->show();
    m_pLimitsAction->setVisible(true);
}

void HDRImagePreview::hideLimitsButton()
{
    // Hiding also unchecks the button and switches limits off, so they never stay on while the
    // button is invisible.
    m_pLimitsButton->setChecked(false);
    MP_UI_SetShowLimits(0);
    m_pLimitsButton->hide();
    m_pLimitsAction->setVisible(false);
}

void HDRImagePreview::updateShowLimits()
{
    const bool checked = m_pLimitsButton->isChecked();
    MP_UI_SetShowLimits(checked ? 1 : 0);
    // Each switch-on is counted in the statistics when they are there.
    if (checked && g_pShellServices && g_pShellServices->m_pHDRStatistic)
        g_pShellServices->m_pHDRStatistic->addValue(QStringLiteral("m_iBorderPixelViewed"), 1);
    emit showLimitsClicked();
}

// ---- Status read-out -----------------------------------------------------------------------------

void HDRImagePreview::updateStatusBar(QPoint position, QRgb colour)
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return;
    const CExposure *master = masterExposure(series);
    QString name = master ? master->GetFilePath() : QString();
    // When a video path is set, it replaces the master exposure's file path.
    if (g_pMainWindow && !g_pMainWindow->getVideoFilePath().isEmpty())
        name = g_pMainWindow->getVideoFilePath();

    const int W = series->m_iWidth, H = series->m_iHeight;
    // The product is taken in unsigned 32-bit; for example, 6000 x 4000 shows as 24.00.
    const float megapixels = float(quint32(W) * quint32(H)) / 1000000.0f;
    m_pFileLabel->setText(name + QStringLiteral(" - %1x%2 ").arg(W).arg(H) + tr("Pixel") +
                          QString::asprintf(" (%.2f ", double(megapixels)) + tr("Abkürzung Megapixel") +
                          QStringLiteral(")"));

    // ISO is shown only when it is zero or above; with no master it is -1 and left out.
    const int iso = master ? master->m_iISO : -1;
    const QString model = master ? master->GetCameraModel() : QString();
    QString camera;
    if (iso >= 0)
        camera += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" ") + QString::number(iso);
    if (!model.isEmpty())
        camera += QStringLiteral(" - ") + model;
    m_pCameraLabel->setText(camera);

    m_pPositionCaptionLabel->setText(tr("Position"));
    const QSize size = workingSize(series);
    const bool sized = size.width() > 0 && size.height() > 0;
    const float fx = sized ? (float(position.x()) + 0.5f) / float(size.width()) : 0.0f;
    const float fy = sized ? (float(position.y()) + 0.5f) / float(size.height()) : 0.0f;
    const int f = MP_UI_GetLoadDownscaleFactor() > 0 ? MP_UI_GetLoadDownscaleFactor() : 1;
    // The fraction is scaled to the series size and multiplied by the load downscale factor, which
    // is at least 1. For example, x = 100 in a working width of 750 gives 100.5 / 750 = 0.134, and
    // with W = 3000 and a factor of 1 that is 402.
    const int x = int(float(f) * (float(W) * fx));
    const int y = int(float(f) * (float(H) * fy));
    m_pPositionLabel->setText(QStringLiteral("(%1,%2)").arg(x).arg(y) + QStringLiteral(" -"));

    m_pRedLabel->setText(QStringLiteral("%1").arg(qRed(colour)));
    m_pGreenLabel->setText(QStringLiteral("%1").arg(qGreen(colour)));
    m_pBlueLabel->setText(QStringLiteral("%1").arg(qBlue(colour)));
    m_pRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    m_pColorLabel->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(colour))
            .arg(qGreen(colour))
            .arg(qBlue(colour)));

    if (g_pPostProcessingDock && sized)
        g_pPostProcessingDock->updateRadar(fx, fy);
}

void HDRImagePreview::clearStatusBar()
{
    // The colour swatch shows its colour through its stylesheet background, so it is cleared by
    // dropping the stylesheet below.
    for (QLabel *label : {m_pFileLabel, m_pCameraLabel, m_pPositionCaptionLabel, m_pPositionLabel, m_pRedLabel,
                          m_pGreenLabel, m_pBlueLabel})
        label->clear();
    m_pColorLabel->setStyleSheet(QString());
}
