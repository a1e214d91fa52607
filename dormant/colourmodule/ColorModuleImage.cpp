/*
 * Shows and probes the colour module's picture: CImage turns the dialog's result buffer, the
 * post-processed picture or a generated colour wheel into a zoomable view, lays a mask overlay
 * over it, and drives pipette picking with its cursor and loupe. CImage::Update is the one entry
 * for changes: it recomputes through the dialog, rebuilds the picture, then the overlay, then
 * refreshes cursor, loupe, repaint and the colour under the mouse, in that order. CRadarImage
 * shows a small copy of the post-processed picture with CImage's zoom area and sends back a new
 * centre when dragged. CHistogrammImage draws the histogram of the dialog's result buffer. Each
 * QImage here is built on its own helper buffer without copying, so a buffer may be regrown only
 * when its image is about to be replaced.
 */
#include "dormant/colourmodule/ColorModuleImage.h"

#include "dormant/colourmodule/ColorControls.h"
#include "dormant/colourmodule/ColorLayer.h"
#include "dormant/colourmodule/ColorModuleDialog.h"
#include "dormant/engine/MP_ColorModule.h"
#include "dormant/engine/MP_PainterMasks.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_Resample.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "gui/Cursors.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/ToolWindowHelpers.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ColorModule {

namespace {

// The loupe shows 7 by 7 samples, each drawn as a 12-pixel square; the centre sample has index 3.
constexpr int kLoupeSide = 7;
constexpr int kLoupeScale = 12;

// Writes the size on every path: 0 by 0 together with a null pointer when there is no shell
// service or the picture has no positive extent.
uint16_t *postProcessedImage(QSize *size)
{
    int w = 0, h = 0;
    uint16_t *data = g_pShellServices ? g_pShellServices->getPostProcessedImage(&w, &h) : nullptr;
    if (!data || w <= 0 || h <= 0) {
        *size = QSize(0, 0);
        return nullptr;
    }
    *size = QSize(w, h);
    return data;
}

// Both ends count as inside, so a relative 1.0 is accepted; ToPixelPos then maps it to the last
// pixel.
bool isInside01(const QPointF &r) { return r.x() >= 0.0 && r.x() <= 1.0 && r.y() >= 0.0 && r.y() <= 1.0; }

// Bitmap cursors share one shape, so for them the pixmap cache key decides; UpdateCursor uses this
// to skip changing to an identical cursor.
bool sameCursor(const QCursor &a, const QCursor &b)
{
    if (a.shape() != b.shape())
        return false;
    return a.shape() != Qt::BitmapCursor || a.pixmap().cacheKey() == b.pixmap().cacheKey();
}

} // namespace

// A frameless tool-tip window can float next to the global cursor position; transparency for mouse
// events keeps it from taking clicks or moves meant for the view.
CPickLoupe::CPickLoupe(QWidget *parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // 7 × 12 = 84 pixels of samples plus a one-pixel grey frame on each side gives 86.
    setFixedSize(kLoupeSide * kLoupeScale + 2, kLoupeSide * kLoupeScale + 2);
    m_Image = QImage(kLoupeSide, kLoupeSide, QImage::Format_ARGB32);
    m_Image.fill(Qt::black);
}

void CPickLoupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::gray);
    painter.drawImage(QRect(1, 1, kLoupeSide * kLoupeScale, kLoupeSide * kLoupeScale), m_Image);
    // The pixel the pipette takes.
    painter.setPen(Qt::white);
    // The centre cell starts at 1 + 3 × 12 = 37; width 11 because a one-pixel pen draws one pixel
    // past the given size.
    painter.drawRect(1 + 3 * kLoupeScale, 1 + 3 * kLoupeScale, kLoupeScale - 1, kLoupeScale - 1);
}

CImage::CImage(CImageControls *section, QWidget *parent) : GUI::CBaseLabel(parent), m_pSection(section)
{
    // Tracking delivers moves without a pressed button, which the pipette cursor, loupe and mouse
    // colour need.
    setMouseTracking(true);
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLoupe = new CPickLoupe(this);
    m_pLoupe->hide();
}

// Drops an override cursor that this view pushed, so none remains after it is gone.
CImage::~CImage() { RestoreCursor(); }

// Null when the view has no section; every caller checks the result before use.
CColorModule *CImage::Dialog() const { return m_pSection ? m_pSection->m_pDialog : nullptr; }

bool CImage::IsPickingSrc() const
{
    const CColorModule *dialog = Dialog();
    return dialog && dialog->m_pColorControls && dialog->m_pColorControls->IsPickingSrcColor();
}

bool CImage::IsPickingDst() const
{
    const CColorModule *dialog = Dialog();
    return dialog && dialog->m_pColorControls && dialog->m_pColorControls->IsPickingDstColor();
}

// Only stores the values; callers follow it with Update to act on them.
void CImage::SetMousePosition(const QPointF &position, bool inside)
{
    m_MousePos = position;
    m_bMouseInside = inside;
}

// ---- Zoom ----

float CImage::GetZoomForScale(float scale) const
{
    // The zoom at which one picture pixel spans `scale` view pixels, taken along the tighter axis
    // and never below 1 (the fitted view). Example: 4000 × 3000 in an 800 × 600 view gives max(5,
    // 5) × 1 = 5; a 400 × 300 picture gives 0.5, raised to 1.
    const QRectF inner = GetInnerRectF();
    if (inner.isEmpty() || m_DisplayImage.isNull())
        return 1.0f;
    const float z = float(std::max(m_DisplayImage.width() / inner.width(), m_DisplayImage.height() / inner.height())) *
                    scale;
    return std::max(z, 1.0f);
}

float CImage::GetMaxZoom() const
{
    if (GetInnerRectF().isEmpty() || m_DisplayImage.isNull())
        return 0.0f;
    // Ten view pixels per picture pixel; with the example above that is 5 × 10 = 50.
    return GetZoomForScale(10.0f);
}

void CImage::SetZoom(const QPointF &centre, float zoom)
{
    m_ZoomCenter = centre;
    const float m = GetMaxZoom();
    // GetMaxZoom is at least 1 whenever there is a picture and is 0 otherwise; the second branch
    // keeps the clamp's lower bound below its upper one in that case, limiting the zoom to 0..1.
    m_fZoom = m >= 1.0f ? std::clamp(zoom, 1.0f, m) : std::clamp(zoom, m, 1.0f);
    UpdateLayout();
    // The radar draws its rectangle from this area, so it is emitted after every layout change.
    emit SigSetZoomArea(m_ZoomArea);
    update();
}

float CImage::GetZoomFraction() const
{
    // Places the zoom on a logarithmic scale between 1 and the maximum, the scale SetZoomFraction
    // undoes with std::pow(1.1f, ...).
    const float a = Helper::LogBase(1.1f, GetMaxZoom());
    const float r = Helper::LogBase(1.1f, m_fZoom);
    // A maximum of 1 or less, or no picture (maximum 0), leaves no range, so the position reads as
    // 0.
    if (!(a > 0.0f))
        return 0.0f;
    return std::clamp(r / a, 0.0f, 1.0f);
}

void CImage::SetZoomFraction(float fraction)
{
    const float a = Helper::LogBase(1.1f, GetMaxZoom());
    // Clamping into 0..max(a, 0) makes a missing range give p = 0, which is zoom 1.
    const float p = std::clamp(a * fraction, 0.0f, std::max(a, 0.0f));
    SetZoom(m_ZoomCenter, std::pow(1.1f, p));
    emit SigUpdate(0);
}

void CImage::OnSetZoomCenter(const QPointF &centre)
{
    // Radar centres arriving while the view is hidden are dropped; the zoom factor is kept.
    if (isVisible())
        SetZoom(centre, m_fZoom);
}

void CImage::OnDoubleClick(const QPointF &position)
{
    // The click must lie inside both the contents and the drawn picture.
    if (!isVisible() || !GetContentsRectF().contains(position) || !m_DrawRect.contains(position))
        return;
    // Toggles: from the fitted view to 1:1 centred on the clicked picture point, from any other
    // zoom back to the fitted view at the current centre.
    if (Helper::FuzzyEqual(m_fZoom, 1.0f))
        SetZoom(ToImagePos(position), GetZoomForScale(1.0f));
    else
        SetZoom(m_ZoomCenter, 1.0f);
}

void CImage::OnWheel(int delta)
{
    if (!isVisible())
        return;
    // A negative delta divides by 1.1 (0.9090909), any other delta, zero included, multiplies by
    // 1.1; SetZoom clamps the result.
    SetZoom(m_ZoomCenter, m_fZoom * (delta < 0 ? 0.9090909f : 1.1f));
    emit SigUpdate(0);
}

void CImage::OnZoomIn()
{
    if (!isVisible())
        return;
    SetZoom(m_ZoomCenter, m_fZoom * 1.1f);
    emit SigUpdate(0);
}

void CImage::OnZoomOut()
{
    if (!isVisible())
        return;
    SetZoom(m_ZoomCenter, m_fZoom * 0.9090909f);
    emit SigUpdate(0);
}

void CImage::OnZoom1To1()
{
    if (!isVisible())
        return;
    // 1:1 keeps the current centre; UpdateLayout then clamps that centre to the new zoom.
    SetZoom(m_ZoomCenter, GetZoomForScale(1.0f));
    emit SigUpdate(0);
}

// ---- Layout and positions ----

void CImage::UpdateLayout()
{
    // Neutral values first, so each early return leaves an empty draw rect and zoom area, which
    // paintEvent and the radar skip.
    m_fMagnification = 1.0f;
    m_fMagnification1 = 1.0f;
    m_dOffsetX = m_dOffsetY = 0.0;
    m_dFitScaleX = m_dFitScaleY = 1.0;
    m_DrawRect = QRectF(0, 0, 0, 0);
    m_ZoomArea = QRectF(0, 0, 0, 0);
    const QRectF inner = GetInnerRectF();
    if (!(m_fZoom > 0.0f) || inner.isEmpty() || m_DisplayImage.isNull())
        return;
    // The picture fitted into the view at zoom 1; the zoom then scales this size.
    const QSizeF fit = GUI::FitSizeF(inner.size(), QSizeF(m_DisplayImage.size()), 0);
    const double fw = fit.width(), fh = fit.height();
    if (!(fw > 0.0) || !(fh > 0.0))
        return;
    const double iw = inner.width(), ih = inner.height();
    m_dFitScaleX = iw / fw;
    m_dFitScaleY = ih / fh;
    const double dw = fw * m_fZoom, dh = fh * m_fZoom;
    // dx and dy are the space left over; they turn negative once the zoomed picture is larger than
    // the view.
    const double dx = iw - dw, dy = ih - dh;

    QPointF low(0.5, 0.5), high(0.5, 0.5);
    if (dx < 0.0) {
        // The centre must stay at least half a view from each edge. Example: view 800 wide, zoomed
        // picture 4000 wide gives u = 400 / 4000 = 0.1, so the centre x stays within 0.1..0.9;
        // when the picture fits, the centre is held at 0.5.
        const double u = std::clamp((iw / 2.0) / dw, 0.0, 1.0);
        low.setX(u);
        high.setX(1.0 - u);
    }
    if (dy < 0.0) {
        const double u = std::clamp((ih / 2.0) / dh, 0.0, 1.0);
        low.setY(u);
        high.setY(1.0 - u);
    }
    m_ZoomCenter = GUI::ClampPointF(m_ZoomCenter, low, high);

    // Example: view 800, picture 4000, centre 0.5: −3200 − 400 + 2000 = −1600, so the view shows
    // picture x 1600..2400 around 2000. A fitting picture (view 800, picture 600) gets 200 − 400 +
    // 300 = 100, centred.
    m_dOffsetX = std::clamp(dx - iw / 2.0 + (1.0 - m_ZoomCenter.x()) * dw, dx - iw / 2.0, iw / 2.0);
    m_dOffsetY = std::clamp(dy - ih / 2.0 + (1.0 - m_ZoomCenter.y()) * dh, dy - ih / 2.0, ih / 2.0);
    m_DrawRect = QRectF(inner.left() + m_dOffsetX, inner.top() + m_dOffsetY, dw, dh);

    // The visible part as fractions of the picture. Continuing the example: offset −1600 gives
    // start 1600 / 4000 = 0.4 and width 800 / 4000 = 0.2; the fitting case gives start 0 and width
    // (800 − 200) / 600 = 1.
    double ax = 0.0, vw = iw - 2.0 * m_dOffsetX;
    if (m_dOffsetX < 0.0) {
        ax = -m_dOffsetX / dw;
        vw = iw;
    }
    double ay = 0.0, vh = ih - 2.0 * m_dOffsetY;
    if (m_dOffsetY < 0.0) {
        ay = -m_dOffsetY / dh;
        vh = ih;
    }
    m_ZoomArea = QRectF(ax, ay, vw / dw, vh / dh);
    const double pw = m_DisplayImage.width(), ph = m_DisplayImage.height();
    // View pixels per picture pixel at the current zoom, averaged over both axes;
    // m_fMagnification1 is the same at zoom 1. IsLoupeWanted reads the former.
    m_fMagnification = float((dw / pw + dh / ph) / 2.0);
    m_fMagnification1 = float((fw / pw + fh / ph) / 2.0);
}

QPointF CImage::ToImagePos(const QPointF &position) const
{
    const QRectF contents = GetContentsRectF();
    // (−1, −1) when nothing is laid out; isInside01 rejects it.
    if (m_DrawRect.isEmpty() || contents.isEmpty())
        return QPointF(-1.0, -1.0);
    // Clamped to the contents, but the result can still fall outside 0..1 when the point lies
    // beside the drawn picture.
    const double x = std::clamp(position.x(), contents.left(), contents.right()) - contents.left();
    const double y = std::clamp(position.y(), contents.top(), contents.bottom()) - contents.top();
    return QPointF((x - m_DrawRect.left()) / m_DrawRect.width(), (y - m_DrawRect.top()) / m_DrawRect.height());
}

QPoint CImage::ToPixelPos(const QPointF &relative) const
{
    if (m_DisplayImage.isNull())
        return QPoint(0, 0);
    const int w = m_DisplayImage.width(), h = m_DisplayImage.height();
    // The inner clamp keeps huge values within int before truncation; the outer one maps to a
    // valid pixel. Example with width 400: 1.0 gives 400, then 399; −0.2 gives −80, then −1, then
    // 0.
    const int x = std::clamp(int(std::trunc(std::clamp(w * relative.x(), -1.0, double(w)))), 0, w - 1);
    const int y = std::clamp(int(std::trunc(std::clamp(h * relative.y(), -1.0, double(h)))), 0, h - 1);
    return QPoint(x, y);
}

QColor CImage::GetPixelColor(const QImage &picture, bool withAlpha, const QPointF &relative, bool *found) const
{
    // found stays false for a null picture or a point outside it, and black is returned.
    if (found)
        *found = false;
    if (picture.isNull())
        return QColor(0, 0, 0);
    const QPoint p = ToPixelPos(relative);
    if (!picture.rect().contains(p))
        return QColor(0, 0, 0);
    QColor colour = QColor::fromRgba(picture.pixel(p));
    // Alpha is forced opaque unless asked for, so display colours come back without transparency.
    if (!withAlpha)
        colour.setAlpha(255);
    if (found)
        *found = true;
    return colour;
}

bool CImage::IsPickable(const QPointF &relative) const
{
    if (!isInside01(relative))
        return false;
    bool found = false;
    // Picking a source: a point is pickable where the pickable-mask overlay is less than half
    // opaque. Picking a destination: where the displayed pixel is not black. With no picking
    // nothing is pickable.
    if (IsPickingSrc()) {
        const QColor c = GetPixelColor(m_OverlayImage, true, relative, &found);
        return found && c.alphaF() < 0.5;
    }
    if (IsPickingDst()) {
        const QColor c = GetPixelColor(m_DisplayImage, false, relative, &found);
        return found && c.valueF() > 0.0;
    }
    return false;
}

// ---- Cursor and loupe ----

void CImage::RestoreCursor()
{
    // Pops only a level this view pushed; the ownership flag is cleared either way.
    if (m_bOwnsCursor && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    m_bOwnsCursor = false;
}

void CImage::UpdateCursor()
{
    // The pipette shows over pickable points and the forbidden cursor elsewhere, only while the
    // mouse is inside and a colour is being picked.
    if (m_bMouseInside && (IsPickingSrc() || IsPickingDst())) {
        const QCursor wanted =
            IsPickable(ToImagePos(m_MousePos)) ? g_CursorPipette.cursor() : QCursor(Qt::ForbiddenCursor);
        // Only the level this view set is changed; another owner's cursor is left alone.
        if (!m_bOwnsCursor) {
            QApplication::setOverrideCursor(wanted);
            m_bOwnsCursor = true;
        } else if (const QCursor *current = QApplication::overrideCursor(); !current || !sameCursor(*current, wanted)) {
            QApplication::changeOverrideCursor(wanted);
        }
        return;
    }
    RestoreCursor();
}

// The loupe is only for source picking, and only while a picture pixel spans at most 5 view
// pixels; above that the view already shows pixels large.
bool CImage::IsLoupeWanted() const { return IsPickingSrc() && m_fMagnification <= 5.0f; }

void CImage::UpdatePickLoupe()
{
    if (m_bMouseInside && IsLoupeWanted()) {
        m_pLoupe->show();
        // Placed 10 pixels right and below the global cursor, so the cursor does not cover it.
        m_pLoupe->move(QCursor::pos() + QPoint(10, 10));
        UpdateLoupe(m_MousePos);
    } else {
        m_pLoupe->hide();
    }
}

// Samples the 7 × 7 view positions around the mouse, one view pixel apart; samples outside the
// drawn picture stay black, non-pickable ones take the pickable-mask colour (colour 0 without
// display controls).
void CImage::UpdateLoupe(const QPointF &position)
{
    const QColor masked = Dialog() && Dialog()->m_pDisplayControls ? Dialog()->m_pDisplayControls->GetPickableMaskColor()
                                                                     : PickableMaskColor(0);
    QImage &image = m_pLoupe->m_Image;
    image.fill(Qt::black);
    const QRectF contents = GetContentsRectF();
    for (int i = 0; i < kLoupeSide; ++i) {
        for (int j = 0; j < kLoupeSide; ++j) {
            const QPointF q = position + QPointF(j - 3, i - 3);
            if (!contents.contains(q) || !m_DrawRect.contains(q))
                continue;
            const QPointF r = ToImagePos(q);
            QColor colour = masked;
            if (m_bMouseInside && IsPickable(r))
                colour = GetPixelColor(m_DisplayImage, false, r, nullptr);
            image.setPixelColor(j, i, colour);
        }
    }
    m_pLoupe->update();
}

// ---- Pictures ----

void CImage::SetDisplayedImage(const QImage &image)
{
    m_DisplayImage = image;
    UpdateLayout();
}

bool CImage::CreateColorWheelImage()
{
    const QRectF inner = GetInnerRectF();
    const int side = int(std::min(inner.width(), inner.height()));
    GUI::Log(QStringLiteral("ColorModule::CImage::CreateColorWheelImage() -> Size: %1").arg(side));
    if (side < 1)
        throw Helper::CExceptionInvalidParameter();
    // The wheel is square at the smaller side of the view; a side below 1 throws before any buffer
    // is made.
    m_ColorWheelBuffer.Create(QSize(side, side), Helper::eCP_ON_CREATE);
    uint32_t *data = m_ColorWheelBuffer.HandleClearPolicy();
    std::memset(data, 0, size_t(side) * size_t(side) * sizeof(uint32_t));
    QImage wheel(reinterpret_cast<uchar *>(data), side, side, 4 * side, QImage::Format_RGB32);
    const bool painted = GUI::PaintColorWheel(wheel, 10.0f, 0.0f, {1.0f, 0.0f}, 1.0f, true, true);
    // An own copy: the displayed picture may share it while the buffer is regrown.
    m_ColorWheelImage = wheel.copy();
    return painted;
}

bool CImage::UpdateDisplayImage()
{
    // Entering the wheel saves the zoom once (a negative saved value marks none saved) and shows
    // the wheel at zoom 1; leaving restores it.
    if (m_bShowColorWheel) {
        if (m_ColorWheelImage.isNull())
            return false;
        if (m_fSavedZoom < 0.0f)
            m_fSavedZoom = m_fZoom;
        m_fZoom = 1.0f;
        SetDisplayedImage(m_ColorWheelImage);
        return true;
    }
    if (m_fSavedZoom > 0.0f) {
        m_fZoom = m_fSavedZoom;
        m_fSavedZoom = -1.0f;
    }
    QSize size;
    const uint16_t *source = nullptr;
    // Either the post-processed picture or the dialog's result; with neither, false is returned
    // and the former picture stays shown.
    if (m_bShowPostProcessed) {
        source = postProcessedImage(&size);
    } else if (CColorModule *dialog = Dialog()) {
        size = dialog->m_ResultBuffer.Size();
        source = size.isEmpty() ? nullptr : dialog->m_ResultBuffer.HandleClearPolicy();
    }
    if (!source)
        return false;
    m_DisplayBuffer.Create(size, Helper::eCP_NO_CLEAR);
    uint32_t *display = m_DisplayBuffer.HandleClearPolicy();
    MP_MT_RGB16ToARGB32(size.width(), size.height(), source, display);
    // The QImage uses m_DisplayBuffer directly, so the next call's Create must be followed by this
    // replacement, as it is here.
    SetDisplayedImage(
        QImage(reinterpret_cast<uchar *>(display), size.width(), size.height(), 4 * size.width(), QImage::Format_ARGB32));
    return true;
}

bool CImage::GeneratePickableMask()
{
    GUI::Log(QStringLiteral("ColorModule::CImage::GeneratePickableMask()"));
    // Built from the dialog's result buffer; the engine's return value 0 means success.
    CColorModule *dialog = Dialog();
    const QSize size = dialog ? dialog->m_ResultBuffer.Size() : QSize();
    const uint16_t *result = size.isEmpty() ? nullptr : dialog->m_ResultBuffer.HandleClearPolicy();
    if (!result)
        return false;
    m_MaskBuffer.Create(size, Helper::eCP_ON_CREATE);
    uint16_t *mask = m_MaskBuffer.HandleClearPolicy();
    std::memset(mask, 0, size_t(size.width()) * size_t(size.height()) * sizeof(uint16_t));
    return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, result, mask, size.width(), size.height()) == 0;
}

bool CImage::CalcModifiedMask()
{
    CColorModule *dialog = Dialog();
    if (!dialog || !dialog->m_pColorControls)
        return false;
    // Only an open, active layer has a modified mask.
    const CColorLayer *layer = dialog->m_pColorControls->GetOpenLayer();
    if (!layer || !layer->m_Settings.m_bActive)
        return false;
    const QSize size = dialog->m_MaskInputBuffer.Size();
    uint16_t *input = size.isEmpty() ? nullptr : dialog->m_MaskInputBuffer.HandleClearPolicy();
    if (!input)
        return false;
    // The mask takes the mask input's size; the input is then recomputed, through CalcImage's
    // equality check, from the active layers before the open one, and the layer's source hue,
    // saturation, value, softness and inversion select from it.
    m_MaskBuffer.Create(size, Helper::eCP_ON_CREATE);
    uint16_t *mask = m_MaskBuffer.HandleClearPolicy();
    std::memset(mask, 0, size_t(size.width()) * size_t(size.height()) * sizeof(uint16_t));
    if (!dialog->CalcImage(dialog->GetCMParams(layer->m_iIndex, true)))
        return false;
    const SLayerSettings &s = layer->m_Settings;
    return MP_CM_CreateGrey16MaskBySelection(s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax,
                                             s.m_fSrcVal, s.m_fSrcSoftness, s.m_bInverted ? 1 : 0, input, mask,
                                             size.width(), size.height()) == 0;
}

bool CImage::UpdateMaskOverlay()
{
    CColorModule *dialog = Dialog();
    if (!dialog || !dialog->m_pColorControls || !dialog->m_pDisplayControls)
        return false;
    const QSize resultSize = dialog->m_ResultBuffer.Size();
    // The overlay only fits when result and mask input match in size, so mismatched or empty
    // buffers give no overlay.
    if (resultSize.isEmpty() || resultSize != dialog->m_MaskInputBuffer.Size())
        return false;
    QColor colour;
    // Source picking takes precedence over showing the modified mask; with neither, the old
    // overlay stays but paintEvent does not draw it.
    if (dialog->m_pColorControls->IsPickingSrcColor()) {
        if (!GeneratePickableMask())
            return false;
        colour = dialog->m_pDisplayControls->GetPickableMaskColor();
    } else if (dialog->m_pColorControls->IsShowModifiedMask()) {
        if (!CalcModifiedMask())
            return false;
        colour = dialog->m_pDisplayControls->GetMarkingColor();
    } else {
        return false;
    }
    const QSize size = m_MaskBuffer.Size();
    const uint16_t *mask = size.isEmpty() ? nullptr : m_MaskBuffer.HandleClearPolicy();
    if (!mask)
        return false;
    m_OverlayBuffer.Create(size, Helper::eCP_NO_CLEAR);
    uint32_t *overlay = m_OverlayBuffer.HandleClearPolicy();
    // Turns the grey mask into an ARGB32 overlay tinted with the chosen colour, which IsPickable
    // reads back by alpha.
    MP_MT_CalcSPGrey16ToARGB32(size.width(), size.height(), 0, 0, size.width(), size.height(), size.width(),
                               size.height(), mask, overlay, 1, 1.0f, colour.red(), colour.green(), colour.blue());
    m_OverlayImage =
        QImage(reinterpret_cast<uchar *>(overlay), size.width(), size.height(), 4 * size.width(), QImage::Format_ARGB32);
    return true;
}

void CImage::Update(unsigned int flags)
{
    CColorModule *dialog = Dialog();
    // Runs first so a new wheel is ready when UpdateDisplayImage shows it.
    if (flags & eCMU_COLOR_WHEEL)
        CreateColorWheelImage();
    if ((flags & eCMU_CALC) && dialog && dialog->m_pColorControls) {
        const CColorControls *list = dialog->m_pColorControls;
        // While picking a source the layers below the picking layer are computed; otherwise the
        // open layer and those below it (open index 2 gives limit 3); otherwise all layers (−1).
        int limit = -1;
        if (const CColorLayer *picking = list->GetPickingSrcLayer())
            limit = picking->m_iIndex;
        else if (const CColorLayer *open = list->GetOpenLayer())
            limit = open->m_iIndex + 1;
        dialog->CalcImage(dialog->GetCMParams(limit, false));
    }
    // Calculation precedes this because the picture is read from the result buffer; without
    // eCMU_IMAGE the conversion is skipped.
    bool rebuilt = (flags & eCMU_IMAGE) && UpdateDisplayImage();
    if (flags & eCMU_MASK)
        rebuilt = UpdateMaskOverlay() || rebuilt;
    UpdateCursor();
    UpdatePickLoupe();
    if (rebuilt || (flags & eCMU_REPAINT))
        update();

    bool found = false;
    QColor colour(0, 0, 0);
    // Reads the live cursor rather than m_MousePos, so the colour is current even when Update
    // comes from elsewhere; outside the picture it reports black with found false.
    const QPointF position = mapFromGlobal(QCursor::pos().toPointF());
    if (m_bMouseInside && GetContentsRectF().contains(position)) {
        const QPointF r = ToImagePos(position);
        if (isInside01(r))
            colour = GetPixelColor(m_DisplayImage, false, r, &found);
    }
    emit SigMouseColor(found, found ? colour : QColor(0, 0, 0));
}

void CImage::OnSaveModifiedMask()
{
    // Writes the open layer's selection mask through the shell service; std::exception failures
    // are logged and go no further than this slot.
    try {
        if (!CalcModifiedMask())
            return;
        const QSize size = m_MaskBuffer.Size();
        const uint16_t *mask = size.isEmpty() ? nullptr : m_MaskBuffer.HandleClearPolicy();
        if (mask && g_pShellServices)
            g_pShellServices->saveMaskImage(size.width(), size.height(), mask);
    } catch (const std::exception &exception) {
        GUI::Log(QStringLiteral("ColorModule::CImage::OnSaveModifiedMask() -> ") + QString::fromUtf8(exception.what()));
    }
}

// ---- Events ----

void CImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GetBackgroundColor());
    if (!m_DisplayImage.isNull() && !m_DrawRect.isEmpty()) {
        // Clipping keeps a zoomed picture inside the inner rect; clipping is turned off before the
        // border is drawn.
        painter.setClipRect(GetInnerRectF());
        painter.drawImage(m_DrawRect, m_DisplayImage);
        const CColorModule *dialog = Dialog();
        const bool overlay = !m_bShowColorWheel && dialog && dialog->m_pColorControls &&
                             (dialog->m_pColorControls->IsPickingSrcColor() ||
                              dialog->m_pColorControls->IsShowModifiedMask());
        // The overlay is drawn only in the modes that made it and only when it matches the
        // picture's size, so an overlay from the result is not stretched over a picture of another
        // size.
        if (overlay && m_OverlayImage.size() == m_DisplayImage.size())
            painter.drawImage(m_DrawRect, m_OverlayImage);
        painter.setClipping(false);
    }
    DrawBorder(painter);
}

void CImage::resizeEvent(QResizeEvent *event)
{
    // Layout depends on the inner rect, so a resize relayouts and informs the radar.
    GUI::CBaseLabel::resizeEvent(event);
    UpdateLayout();
    emit SigSetZoomArea(m_ZoomArea);
}

void CImage::mouseMoveEvent(QMouseEvent *event)
{
    SetMousePosition(event->position(), true);
    // Flags 0: no recomputation, only cursor, loupe and the mouse colour.
    Update(0);
}

void CImage::mousePressEvent(QMouseEvent *event)
{
    // The position is kept for any button; only a left click on a pickable point picks.
    SetMousePosition(event->position(), true);
    if (event->button() != Qt::LeftButton)
        return;
    const bool src = IsPickingSrc();
    if (!src && !IsPickingDst())
        return;
    const QPointF r = ToImagePos(event->position());
    if (!IsPickable(r))
        return;
    // The colour comes from the displayed picture, not the overlay, and is sent with its relative
    // position.
    const QColor colour = GetPixelColor(m_DisplayImage, false, r, nullptr);
    if (src)
        emit SigSetSrcColor(colour, r);
    else
        emit SigSetDstColor(colour, r);
}

void CImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // No zoom toggling while picking, so double clicks there only pick.
    if (event->button() == Qt::LeftButton && !IsPickingSrc() && !IsPickingDst())
        OnDoubleClick(event->position());
}

void CImage::wheelEvent(QWheelEvent *event)
{
    OnWheel(event->angleDelta().y());
    // Accepted so the wheel does not also reach parent widgets.
    event->accept();
}

void CImage::enterEvent(QEnterEvent *event)
{
    SetMousePosition(event->position(), true);
    Update(0);
}

void CImage::leaveEvent(QEvent *)
{
    m_bMouseInside = false;
    Update(0);
}

void CImage::hideEvent(QHideEvent *event)
{
    // The override cursor and loupe are dropped on hiding, so neither lingers after the view goes.
    m_bMouseInside = false;
    RestoreCursor();
    m_pLoupe->hide();
    GUI::CBaseLabel::hideEvent(event);
}

// ---- Radar ----

CRadarImage::CRadarImage(QWidget *parent) : GUI::CBaseLabel(parent)
{
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CRadarImage::UpdateImage()
{
    QSize size;
    // Nothing changes without a post-processed picture or with empty contents; a fitted size below
    // one pixel throws.
    const uint16_t *source = postProcessedImage(&size);
    const QRect contents = GetContentsRect();
    if (!source || contents.isEmpty())
        return;
    const QSize target = GUI::FitSize(contents.size(), size, 0);
    if (target.width() < 1 || target.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // The resampled copy is local; it is converted into m_Buffer, which m_Image then wraps, before
    // it goes out of scope.
    Helper::CRGB48Buffer resampled;
    resampled.Create(target, Helper::eCP_NO_CLEAR);
    uint16_t *small = resampled.HandleClearPolicy();
    MP_MT_ResampleRGB16(float(target.width()), float(target.height()), float(target.width()), float(size.width()),
                        float(size.height()), 0.0f, 0.0f, float(size.width()), float(size.height()), source, small);
    m_Buffer.Create(target, Helper::eCP_NO_CLEAR);
    uint32_t *picture = m_Buffer.HandleClearPolicy();
    MP_MT_RGB16ToARGB32(target.width(), target.height(), small, picture);
    m_Image = QImage(reinterpret_cast<uchar *>(picture), target.width(), target.height(), 4 * target.width(),
                     QImage::Format_RGB32);
    UpdateLayout();
}

void CRadarImage::UpdateLayout()
{
    const QRectF inner = GetInnerRectF();
    if (inner.isEmpty() || m_Image.isNull()) {
        m_PictureRect = QRectF();
        return;
    }
    const QSizeF fit = GUI::FitSizeF(inner.size(), QSizeF(m_Image.size()), 0);
    // Centres the fitted picture in the inner rect.
    m_PictureRect = QRectF(inner.left() + std::max(0.0, (inner.width() - fit.width()) / 2.0),
                           inner.top() + std::max(0.0, (inner.height() - fit.height()) / 2.0), fit.width(),
                           fit.height());
}

void CRadarImage::OnSetZoomArea(const QRectF &area)
{
    // The area arrives as fractions of the picture from CImage.
    m_ZoomArea = area;
    update();
}

void CRadarImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GetBackgroundColor());
    if (!m_Image.isNull() && !m_PictureRect.isEmpty()) {
        painter.drawImage(m_PictureRect, m_Image);
        if (!m_ZoomArea.isEmpty()) {
            // Scales the fractions to the picture rect. Example: area (0.4, 0.4, 0.2, 0.2) on a
            // 200 × 150 picture gives a 40 × 30 rectangle at 80, 60 from its corner.
            const QRectF r(m_PictureRect.left() + m_ZoomArea.left() * m_PictureRect.width(),
                           m_PictureRect.top() + m_ZoomArea.top() * m_PictureRect.height(),
                           m_ZoomArea.width() * m_PictureRect.width(), m_ZoomArea.height() * m_PictureRect.height());
            painter.setPen(QPen(Qt::white, 1));
            // Intersection keeps the frame within the picture; the −1 adjustment keeps the
            // one-pixel pen inside it.
            painter.drawRect(r.intersected(m_PictureRect).adjusted(0, 0, -1, -1));
        }
    }
    DrawBorder(painter);
}

void CRadarImage::resizeEvent(QResizeEvent *event)
{
    GUI::CBaseLabel::resizeEvent(event);
    UpdateLayout();
}

void CRadarImage::EmitCentre(const QPointF &position)
{
    if (m_PictureRect.isEmpty())
        return;
    // Converts the widget point into picture fractions, clamped to 0..1; CImage's UpdateLayout
    // clamps the centre further for the zoom.
    const QPointF r((position.x() - m_PictureRect.left()) / m_PictureRect.width(),
                    (position.y() - m_PictureRect.top()) / m_PictureRect.height());
    emit SigSetZoomCenter(GUI::ClampPointF(r, QPointF(0, 0), QPointF(1, 1)));
}

void CRadarImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        EmitCentre(event->position());
}

void CRadarImage::mouseMoveEvent(QMouseEvent *event)
{
    // Moves count only with the left button held, so dragging pans.
    if (event->buttons() & Qt::LeftButton)
        EmitCentre(event->position());
}

void CRadarImage::wheelEvent(QWheelEvent *event)
{
    // The radar does not zoom itself; it only sends the delta as SigWheel.
    emit SigWheel(event->angleDelta().y());
    event->accept();
}

// ---- Histogram ----

CHistogrammImage::CHistogrammImage(CHistogrammControls *section, QWidget *parent)
    : GUI::CBaseLabel(parent), m_pSection(section)
{
    setFixedHeight(100);
    setMinimumWidth(160);
}

bool CHistogrammImage::UpdateImage()
{
    const CColorModule *dialog = m_pSection ? m_pSection->m_pDialog : nullptr;
    const QSize sourceSize = dialog ? dialog->m_ResultBuffer.Size() : QSize();
    // const_cast because the dialog is held const while HandleClearPolicy is called on its buffer.
    const uint16_t *result =
        sourceSize.isEmpty() ? nullptr : const_cast<CColorModule *>(dialog)->m_ResultBuffer.HandleClearPolicy();
    if (!result)
        return false;
    // The histogram fills the widget's current size; a non-positive size throws.
    const QSize size = geometry().size();
    if (size.width() <= 0 || size.height() <= 0)
        throw Helper::CExceptionInvalidParameter();
    m_Buffer.Create(size, Helper::eCP_ON_CREATE);
    uint32_t *picture = m_Buffer.HandleClearPolicy();
    std::memset(picture, 0, size_t(size.width()) * size_t(size.height()) * sizeof(uint32_t));
    // A non-zero engine return gives false and leaves the former histogram image.
    if (MP_UI_DrawHistogram(result, picture, size.width(), sourceSize.width(), sourceSize.height(), size.width(),
                            size.height(), 1, 1, 1, 1, 0, 1) != 0)
        return false;
    m_Image = QImage(reinterpret_cast<uchar *>(picture), size.width(), size.height(), 4 * size.width(),
                     QImage::Format_RGB32);
    return true;
}

void CHistogrammImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Drawn unscaled at the corner, as the image was made at the widget's size; without one only
    // the background is filled.
    if (!m_Image.isNull())
        painter.drawImage(QPoint(0, 0), m_Image);
    else
        painter.fillRect(rect(), GetBackgroundColor());
}

} // namespace ColorModule
