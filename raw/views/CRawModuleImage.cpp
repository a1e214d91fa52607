/*
 * The large preview of the RAW module. It develops into a buffer of its own, shows the result
 * zoomed and panned inside the label, and feeds the histogram and the pointer colour to the
 * histogram section. Each mouse and paint event first recomputes m_ViewRect from m_fZoom,
 * m_dCenterX and m_dCenterY, so hit tests and drawing share the same geometry. m_eMode chooses
 * what mouse input does: none, pan, pick colour, or pick rotate. Pick modes start and end through
 * the module's capture calls. paintEvent composes background, border, picture, grid and rotate
 * line in m_CompositionImage, then copies that image to the widget.
 */
#include "raw/views/CRawModuleImage.h"

#include "document/SRawModuleData.h"
#include "gui/Cursors.h"
#include "gui/Modal.h"
#include "gui/PainterHelpers.h"
#include "gui/ShortcutManager.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"
#include "raw/controls/CRawModuleControl.h"
#include "raw/controls/CRawModuleControls.h"
#include "raw/controls/CRawModuleCustomControls.h"
#include "raw/views/CRawModuleHistogramm.h"
#include "raw/views/CRawModuleHistogrammAera.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>

namespace {

// Only the large view develops into it.
Helper::CGrowingBuffer<unsigned short> &imageBuffer()
{
    // A function-local static, created on first use and kept for the life of the program.
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

// Clamps the centre into the range that keeps a larger picture covering the view (a smaller one
// is centred) and returns the offset of the zoomed picture along this direction.
float placeAxis(float inner, float zoomed, double &centre)
{
    // Example for a larger picture, with inner 100 and zoomed 200: dx = -100, low = -150, high =
    // 50, range = 200. The centre is clamped to [0.25, 0.75]. c = 0.5 gives offset -50, so the
    // picture is centred. c = 0.25 gives 0, the left edge at the view's left. c = 0.75 gives -100,
    // the right edge at the view's right. For a smaller picture, inner 100 and zoomed 50, t = u =
    // 0.5 and the offset is 25, which centres it.
    const float dx = inner - zoomed;
    const float low = dx - inner / 2.0f;
    const float high = inner / 2.0f;
    const float range = high - low;
    float t = 0.5f;
    float u = 0.5f;
    if (dx < 0.0f) {
        t = range > 0.0f ? std::clamp((dx - low) / range, 0.0f, 1.0f) : 0.0f;
        u = range > 0.0f ? std::clamp((0.0f - low) / range, 0.0f, 1.0f) : 0.0f;
    }
    const float c = std::clamp(float(centre), t, u);
    // The clamped centre is written back, so panning past an edge stops there instead of building
    // up an offset.
    centre = c;
    return std::clamp((1.0f - c) * range + low, low, high);
}

} // namespace

CRawModuleImage::CRawModuleImage(CRawModule *module) : CRawModuleLabel(module, false), m_pModule(module)
{
    SetMargin(3.0f);
    Init();
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

CRawModuleImage::~CRawModuleImage() = default;

Helper::CGrowingBuffer<unsigned short> &CRawModuleImage::GetBuffer()
{
    return imageBuffer();
}

void CRawModuleImage::Update(bool recalculate, int exposureIndex, const SRawModuleData &values)
{
    // A recalculation makes the view pending. Otherwise a view that is not calculating is
    // repainted at once.
    if (recalculate)
        SetPending();
    else if (!m_bCalculating)
        repaint();
    if (m_bCalculating) {
        // A finish arriving after the dialog closed starts nothing new.
        if (isVisible())
            StartCalculation(exposureIndex, values);
    } else if (m_eMode == eMode_PickColor || m_eMode == eMode_PickRotate) {
        // Inside a pick mode, the override cursor shows whether a click would hit the picture:
        // forbidden off it, a pipette for colour, a cross for rotate.
        const QCursor cursor = !m_bMouseOnImage ? QCursor(Qt::ForbiddenCursor)
                               : m_eMode == eMode_PickColor ? g_CursorPipette.cursor()
                                                            : g_CursorCross.cursor();
        QApplication::changeOverrideCursor(cursor);
    }
    EmitMouseColor();
}

void CRawModuleImage::OnImageShown(const Helper::SImageRef &picture)
{
    // Every picture shown also replaces the histogram, before any zoom reset.
    if (m_pModule && m_pModule->m_pHistogrammAera && m_pModule->m_pHistogrammAera->m_pHistogramm)
        m_pModule->m_pHistogrammAera->m_pHistogramm->SetPicture(picture.data, picture.size.width(),
                                                                 picture.size.height());
    // A reset requested through OnResetZoom waits for the next shown picture, because it needs
    // that picture's size.
    if (!m_bResetZoom)
        return;
    const QRectF inner = GetInnerRectF();
    const QRectF pixmapRect = GetPixmapRect();
    if (inner.width() > 0 && inner.height() > 0 && pixmapRect.width() > 0 && pixmapRect.height() > 0) {
        // Example: a 4000×3000 picture in an 800×600 view gives zoom 5. SetZoom clamps this to [1,
        // GetMaxZoom()], so a picture smaller than the view stays at 1.
        SetZoom(float(std::max(pixmapRect.width() / inner.width(), pixmapRect.height() / inner.height())));
        m_dCenterX = 0.5;
        m_dCenterY = 0.5;
    }
    // The request is consumed even when the sizes were unusable, so such a reset is dropped.
    m_bResetZoom = false;
}

void CRawModuleImage::Init()
{
    ReleaseImages();
    Reset();

    m_eMode = eMode_None;
    m_bMouseOnImage = false;
    m_bResetZoom = false;
    // Init resets all view state, including mode, zoom, centre, rotate pick and brightness cache.
    m_bGridDrawn = false;
    m_fZoom = 1.0f;
    m_fBrightness = 1.0f;
    m_dCenterX = 0.5;
    m_dCenterY = 0.5;
    m_dFitRatioX = 1.0;
    m_dFitRatioY = 1.0;
    m_dLastPosX = 0.0;
    m_dLastPosY = 0.0;
    m_ViewRect = QRectF();
    m_iRotatePickState = 1;
    m_iCurrentRotate = 0;
    m_iPickedRotate = 0;
    m_iMaxRotate = 0;
    m_iLineDirection = 0;
    m_bRotateInRange = false;
    m_PickLine = QLineF();
    // 0 differs from every brightness SetBrightness can produce (0.36 to 3.8416), so the next
    // ApplyBrightness rebuilds the table.
    m_fTableGamma = 0.0f;
    std::fill(std::begin(m_BrightnessTable), std::end(m_BrightnessTable), 0);
}

void CRawModuleImage::ReleaseImages()
{
    // Null images make paintEvent create new back buffers at the current sizes.
    m_CompositionImage = QImage();
    m_ViewImage = QImage();
    setPixmap(QPixmap());
}

void CRawModuleImage::leaveEvent(QEvent *event)
{
    m_bMouseOnImage = false;
    // Flags 0 ask for no preview or control work, only the redraw that follows the pointer change.
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(event);
}

void CRawModuleImage::DrawCenterLines(QPainter &painter, const QColor &color)
{
    // The dotted centre cross is drawn only at zoom 1, where the view shows the whole picture.
    if (!Helper::FuzzyEqual(m_fZoom, 1.0f))
        return;
    const QRect contents = contentsRect();
    const int cx = (contents.left() + contents.right()) / 2;
    const int cy = (contents.top() + contents.bottom()) / 2;
    painter.save();
    painter.setPen(QPen(color, 1, Qt::DotLine));
    GUI::DrawShadowedLine(painter, QLine(contents.left(), cy, contents.right(), cy), painter.pen().width());
    GUI::DrawShadowedLine(painter, QLine(cx, contents.top(), cx, contents.bottom()), painter.pen().width());
    painter.restore();
}

void CRawModuleImage::DrawGridLines(QPainter &painter, const QColor &color, const QPoint &offset, int spacing)
{
    // A spacing below 1 would never leave the rectangle.
    spacing = std::max(1, spacing);
    const QRect contents = contentsRect();
    const int cx = (contents.left() + contents.right()) / 2;
    const int cy = (contents.top() + contents.bottom()) / 2;
    painter.save();
    painter.setPen(QPen(color, 1, Qt::SolidLine));
    for (int s = -1; s <= 1; s += 2) {
        // Lines start half a spacing from the centre and step outward on both sides until they
        // leave the contents. With spacing 40 they sit at ±20, ±60 and so on, leaving the centre
        // to DrawCenterLines.
        for (int d = s * (spacing / 2); contents.contains(cx + d, cy); d += s * spacing)
            painter.drawLine(QLine(cx + d, contents.top(), cx + d, contents.bottom()).translated(offset));
        for (int d = s * (spacing / 2); contents.contains(cx, cy + d); d += s * spacing)
            painter.drawLine(QLine(contents.left(), cy + d, contents.right(), cy + d).translated(offset));
    }
    painter.restore();
}

int CRawModuleImage::GetGridSpacing(int m, float size)
{
    // size is mapped into [0.15, 1] and squared before interpolating. The two ends are m/60 and
    // m/5, each at least 3 pixels; for m = 600 they are 10 and 120.
    const float t = std::clamp(0.15f + 0.85f * size, 0.15f, 1.0f);
    return Helper::InterpolateInt(std::max(3, m / 60), std::max(3, m / 5), t * t);
}

int CRawModuleImage::CalcPickedRotate()
{
    const float a = float(m_PickLine.angle());
    // QLineF::angle is in degrees, counter-clockwise, within [0, 360). Rotations are kept in
    // sixtieths of a degree, hence the divisions and multiplications by 60.
    const int quadrant = a < 90.0f ? 1 : a < 180.0f ? 2 : a < 270.0f ? 3 : a < 360.0f ? 4 : 0;
    const float c = float(m_iCurrentRotate) / 60.0f + a;
    // The line's direction after adding the current rotation falls into one of four 90° sectors
    // centred on 0, 90, 180 and 270. DrawRotateLine uses this sector.
    m_iLineDirection = c < 45.0f ? 0 : c < 135.0f ? 1 : c < 225.0f ? 2 : c < 315.0f ? 3 : 0;
    float d = 0.0f;
    // d is the turn that brings the line onto its nearest axis. At a = 3° it is -3°, which adds
    // 180 to the current rotation. At a = 350° it is +10°, which subtracts 600.
    switch (quadrant) {
    case 1:
        d = a < 45.0f ? -a : 90.0f - a;
        break;
    case 2:
        d = a < 135.0f ? 90.0f - a : 180.0f - a;
        break;
    case 3:
        d = a < 225.0f ? 180.0f - a : 270.0f - a;
        break;
    case 4:
        d = a >= 315.0f ? 360.0f - a : 270.0f - a;
        break;
    default:
        break;
    }
    return m_iCurrentRotate - Helper::Round(d * 60.0f);
}

bool CRawModuleImage::IsZoomable() const
{
    const QRectF inner = GetInnerRectF();
    const QRectF p = GetPixmapRect();
    if (inner.width() <= 0 || inner.height() <= 0 || p.width() <= 0 || p.height() <= 0)
        return false;
    // Zoom is offered unless the view is at least 7.5 times the picture in both directions. A
    // 100×100 picture in an 800×800 view gives 8, so it is not zoomable.
    return std::min(inner.width() / p.width(), inner.height() / p.height()) < 7.5;
}

float CRawModuleImage::SetBrightness(float fraction)
{
    // fraction 0..1 maps linearly to b = 0.6..1.4. Below 1, b is squared; from 1 on, it is raised
    // to the fourth power, with the ends clamped. For example, 0.25 gives 0.64, 0.5 gives 1 (no
    // change), and 0.75 gives b = 1.2, which becomes 2.0736.
    const float b = fraction * 0.79999995f + 0.6f;
    if (b < 0.6f)
        m_fBrightness = 0.6f * 0.6f;
    else if (b < 1.0f)
        m_fBrightness = b * b;
    else if (b <= 1.4f)
        m_fBrightness = b * b * b * b;
    else
        m_fBrightness = 1.4f * 1.4f * 1.4f * 1.4f;
    return m_fBrightness;
}

float CRawModuleImage::GetMaxZoom() const
{
    const QRectF inner = GetInnerRectF();
    const QRectF p = GetPixmapRect();
    if (inner.width() <= 0 || inner.height() <= 0 || p.width() <= 0 || p.height() <= 0)
        return 0.0f;
    // The limit is ten times the zoom at which the picture would fill the view at its own pixel
    // size, and at least 1. For 4000 px in an 800 px view that is 50. The 0 returned for unusable
    // sizes tells SetZoom to leave the zoom unchanged.
    return float(std::max({1.0, 10.0 * p.width() / inner.width(), 10.0 * p.height() / inner.height()}));
}

float CRawModuleImage::GetZoomFraction() const
{
    // The fraction is logarithmic in base 1.1, the zoom step, so each zoom step moves it by the
    // same amount. With maximum 50 and zoom 5 it is about 16.9 / 41.0 ≈ 0.41. A maximum of 1 gives
    // 0.
    const float denominator = Helper::LogBase(1.1f, GetMaxZoom());
    if (!(denominator > 0.0f))
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / denominator, 0.0f, 1.0f);
}

void CRawModuleImage::UpdateViewRect()
{
    // The rectangle starts empty, so any early return leaves it empty. ToImagePos then returns
    // (-1, -1) and DrawPicture draws nothing.
    m_ViewRect = QRectF();
    const QRectF inner = GetInnerRectF();
    const QRectF p = GetPixmapRect();
    if (inner.width() <= 0 || inner.height() <= 0 || p.width() <= 0 || p.height() <= 0 || !(m_fZoom > 0.0f))
        return;
    QRectF r = inner;
    r.setSize(GUI::FitSizeF(inner.size(), p.size(), 0));
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The view-to-fitted ratios let mouseMoveEvent turn pointer motion into centre motion.
    m_dFitRatioX = inner.width() / r.width();
    m_dFitRatioY = inner.height() / r.height();
    r.setWidth(r.width() * m_fZoom);
    r.setHeight(r.height() * m_fZoom);
    const float moveX = placeAxis(float(inner.width()), float(r.width()), m_dCenterX);
    const float moveY = placeAxis(float(inner.height()), float(r.height()), m_dCenterY);
    // m_ViewRect ends up in widget coordinates; DrawPicture shifts it by the inner rectangle's
    // corner.
    r.translate(moveX, moveY);
    m_ViewRect = r;
}

QPointF CRawModuleImage::ToImagePos(const QPoint &position) const
{
    const QRectF inner = GetInnerRectF();
    const QRectF &r = m_ViewRect;
    if (inner.width() <= 0 || inner.height() <= 0 || r.width() <= 0 || r.height() <= 0)
        return QPointF(-1.0, -1.0);
    const QPointF rel = ToRelativePos(position);
    // 6.0 is twice the 3.0 margin set in the constructor.
    const double w = inner.width() + 6.0;
    const double h = inner.height() + 6.0;
    // The pointer is converted into view pixels and made relative to m_ViewRect's left edge, with
    // the pointer limited to the view's span. Dividing by the picture's width gives a fraction:
    // 0..1 over the picture, outside that range beside it.
    const double x = std::clamp(rel.x() * w - r.left(), -r.left(), -r.left() + w) / r.width();
    const double y = std::clamp(rel.y() * h - r.top(), -r.top(), -r.top() + h) / r.height();
    return QPointF(x, y);
}

bool CRawModuleImage::IsOnImage(const QPoint &position) const
{
    // The strict containment excludes the contents rectangle's border pixels.
    if (!contentsRect().contains(position, true))
        return false;
    const QPointF p = ToImagePos(position);
    return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0;
}

void CRawModuleImage::EndPickingColor()
{
    m_eMode = eMode_None;
    if (m_pModule)
        m_pModule->EndCapture();
}

void CRawModuleImage::EndPickingRotate()
{
    m_iRotatePickState = 0;
    m_eMode = eMode_None;
    if (m_pModule)
        m_pModule->EndCapture();
}

void CRawModuleImage::StartPickingRotate()
{
    // Each pick starts with a fresh line and results, and expects two points.
    m_iCurrentRotate = 0;
    m_iPickedRotate = 0;
    m_iMaxRotate = 0;
    m_iLineDirection = 0;
    m_bRotateInRange = false;
    m_PickLine = QLineF();
    m_iRotatePickState = 1;
    m_eMode = eMode_PickRotate;
    if (m_pModule)
        m_pModule->StartCapture(this);
    const CRawModuleControls *controls = m_pModule ? m_pModule->m_pControls : nullptr;
    // Control 71 is cast to CRawModuleSlider. Its value is the starting rotation, and the smaller
    // magnitude of its two ends becomes the allowed range. A slider from -2700 to 3000 allows
    // ±2700.
    if (auto *slider = controls ? dynamic_cast<CRawModuleSlider *>(controls->FindControl(71)) : nullptr) {
        m_iCurrentRotate = slider->Value();
        m_iMaxRotate = std::min(std::abs(slider->Slider()->minimum()), std::abs(slider->Slider()->maximum()));
    }
    GUI::Log(QStringLiteral("CRawModuleImage::StartPickingRotate() -> Max rotate: +-") + QString::number(m_iMaxRotate));
}

void CRawModuleImage::PickRotate(const QPoint &position)
{
    const QPixmap p = pixmap();
    if (p.isNull() || p.width() <= 0 || p.height() <= 0)
        return;
    // Two points make a line. A press sets the start; the second call, usually from the release
    // after a drag, sets the end and finishes the pick.
    if (m_iRotatePickState == 1) {
        m_iRotatePickState = 2;
        m_PickLine = QLineF(position, position);
        return;
    }
    if (m_iRotatePickState == 2) {
        m_iRotatePickState = 0;
        m_PickLine.setP2(position);
        m_iPickedRotate = CalcPickedRotate();
        // An out-of-range angle is only logged. The line is drawn red while m_bRotateInRange is
        // false.
        m_bRotateInRange = std::abs(m_iPickedRotate) <= m_iMaxRotate;
        if (m_bRotateInRange)
            emit SigSetRotate(m_iPickedRotate);
        else
            GUI::Log(QStringLiteral("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds."));
    }
    // Reached only after a second point or in state 0, and it asks to leave rotate picking.
    emit SigPickRotate(false);
}

void CRawModuleImage::ZoomToPixelScale(const QPointF &position)
{
    const QRectF inner = GetInnerRectF();
    const QRectF p = GetPixmapRect();
    if (inner.width() <= 0 || inner.height() <= 0 || p.width() <= 0 || p.height() <= 0)
        return;
    // This is the same zoom as the reset in OnImageShown, but centred on the given picture
    // fraction. UpdateViewRect later clamps that centre.
    SetZoom(float(std::max(p.width() / inner.width(), p.height() / inner.height())));
    m_dCenterX = position.x();
    m_dCenterY = position.y();
}

bool CRawModuleImage::GetPixelColor(QColor &color, const QPointF &position) const
{
    // A failed read still leaves the colour black.
    color = QColor(0, 0, 0, 255);
    const QPixmap p = pixmap();
    if (!GUI::IsValidPixmap(&p) || p.width() < 1 || p.height() < 1)
        return false;
    // The colour is sampled from the shown pixmap, not the brightness-adjusted view image. The
    // clamp maps a fraction of 1.0 to the last pixel.
    const int column = std::clamp(int(position.x() * p.width()), 0, p.width() - 1);
    const int row = std::clamp(int(position.y() * p.height()), 0, p.height() - 1);
    const QImage pixel = p.copy(column, row, 1, 1).toImage();
    if (pixel.width() != 1 || pixel.height() != 1)
        return false;
    color = pixel.pixelColor(0, 0);
    return true;
}

void CRawModuleImage::EmitMouseColor()
{
    QColor color(0, 0, 0, 255);
    bool visible = false;
    // A colour is reported only with no mode or while picking colour, and only with the pointer
    // over the picture. Otherwise the colour is invisible black.
    if ((m_eMode == eMode_None || m_eMode == eMode_PickColor) && m_bMouseOnImage) {
        visible = true;
        // The pointer is read from QCursor because Update, one of the callers, has no mouse event.
        GetPixelColor(color, ToImagePos(mapFromGlobal(QCursor::pos())));
    }
    emit SigMouseColor(visible, color);
}

void CRawModuleImage::UpdateBrightnessTable()
{
    // The table is rebuilt only when the brightness changed since it was last built.
    if (Helper::FuzzyEqual(m_fBrightness, m_fTableGamma))
        return;
    const float exponent = 1.0f / m_fBrightness;
    for (int i = 0; i < 256; ++i)
        m_BrightnessTable[i] = std::min(255, int(std::pow(float(i) / 255.0f, exponent) * 255.0f));
    m_fTableGamma = m_fBrightness;
}

void CRawModuleImage::ApplyBrightness()
{
    // At brightness 1 the table would be the identity, so the pass is skipped.
    if (Helper::FuzzyEqual(m_fBrightness, 1.0f) || m_ViewImage.isNull())
        return;
    UpdateBrightnessTable();
    // The per-pixel loop reads scanlines as QRgb, which needs 32-bit ARGB; alpha is copied
    // unchanged.
    if (m_ViewImage.format() != QImage::Format_ARGB32)
        m_ViewImage = m_ViewImage.convertToFormat(QImage::Format_ARGB32);
    const int width = m_ViewImage.width();
    for (int y = 0; y < m_ViewImage.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(m_ViewImage.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb v = line[x];
            line[x] = qRgba(m_BrightnessTable[qRed(v)], m_BrightnessTable[qGreen(v)], m_BrightnessTable[qBlue(v)],
                            qAlpha(v));
        }
    }
}

void CRawModuleImage::CreateShortcuts(CShortcutManager *manager)
{
    if (!manager)
        return;
    // A shortcut the manager does not create is skipped without error.
    if (QShortcut *zoomIn = manager->CreateShortcut(this, QStringLiteral("zoomIn"), 0))
        connect(zoomIn, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut *zoomOut = manager->CreateShortcut(this, QStringLiteral("zoomOut"), 0))
        connect(zoomOut, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

void CRawModuleImage::SetZoom(float zoom)
{
    const float maximum = GetMaxZoom();
    if (!(maximum > 0.0f))
        return;
    // The zoom stays within [1, maximum]; with no usable maximum it is left as it was.
    m_fZoom = std::clamp(zoom, 1.0f, maximum);
}

void CRawModuleImage::OnWheel(int iDelta)
{
    if (iDelta < 0)
        OnZoomOut();
    else if (iDelta > 0)
        OnZoomIn();
}

void CRawModuleImage::OnZoomIn()
{
    if (m_eMode != eMode_None)
        return;
    // Zooming works only with no mode active, so it never interrupts a pan or a pick.
    SetZoom(m_fZoom * 1.1f);
    emit SigUpdate(eUpdate_Controls);
}

void CRawModuleImage::OnZoomOut()
{
    if (m_eMode != eMode_None)
        return;
    // 0.9090909 is about 1/1.1, so zooming in and then out returns to nearly the same zoom unless
    // a clamp intervened.
    SetZoom(m_fZoom * 0.9090909f);
    emit SigUpdate(eUpdate_Controls);
}

void CRawModuleImage::OnPickColor(bool bState)
{
    GUI::Log(QStringLiteral("CRawModuleImage::OnPickColor: ") + (bState ? QStringLiteral("true") : QStringLiteral("false")));
    // Entering colour picking is allowed only from no mode; leaving is allowed only from colour
    // picking. Repeated calls therefore do nothing.
    if (bState) {
        if (m_eMode != eMode_None)
            return;
        m_eMode = eMode_PickColor;
        if (m_pModule)
            m_pModule->StartCapture(this);
    } else {
        if (m_eMode != eMode_PickColor)
            return;
        EndPickingColor();
        // After leaving the mode, whatever widget is now under the pointer is repainted.
        if (QWidget *under = QApplication::widgetAt(QCursor::pos()))
            under->update();
    }
}

void CRawModuleImage::OnPickRotate(bool bState)
{
    GUI::Log(QStringLiteral("CRawModuleImage::OnPickRotate: ") + (bState ? QStringLiteral("true") : QStringLiteral("false")));
    if (bState) {
        if (m_eMode != eMode_None)
            return;
        StartPickingRotate();
    } else {
        if (m_eMode != eMode_PickRotate)
            return;
        EndPickingRotate();
        if (QWidget *under = QApplication::widgetAt(QCursor::pos()))
            under->update();
    }
}

void CRawModuleImage::OnAbort()
{
    // OnAbort changes nothing by itself; it only emits the end-of-pick signal for the active pick
    // mode.
    if (m_eMode == eMode_PickColor)
        emit SigPickColor(false);
    else if (m_eMode == eMode_PickRotate)
        emit SigPickRotate(false);
}

void CRawModuleImage::OnResetZoom()
{
    // The reset waits for OnImageShown, which needs the picture's size.
    m_bResetZoom = true;
}

void CRawModuleImage::mousePressEvent(QMouseEvent *event)
{
    // Geometry is recomputed first so hit tests match what is drawn now.
    UpdateViewRect();
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (IsOnImage(position)) {
            // A left press on the picture starts panning, picks a colour, or sets a rotate point.
            // Presses off the picture do nothing here.
            if (m_eMode == eMode_None) {
                m_eMode = eMode_Pan;
                const QPointF relative = ToRelativePos(position);
                m_dLastPosX = relative.x();
                m_dLastPosY = relative.y();
            } else if (m_eMode == eMode_PickColor) {
                QColor color;
                // Colour picking ends only when a pixel could be read.
                if (GetPixelColor(color, ToImagePos(position))) {
                    emit SigPickColor(false);
                    emit SigSetColor(color);
                }
            } else if (m_eMode == eMode_PickRotate) {
                PickRotate(position);
            }
        }
    } else if (event->button() == Qt::RightButton) {
        // Holding the right button shows the source picture until release; the release restores
        // the result picture.
        if (m_eMode == eMode_None) {
            ShowPicture(m_SourcePicture);
            m_iShownPicture = 1;
        } else if (m_eMode == eMode_PickRotate) {
            emit SigPickRotate(false);
        }
    }
    emit SigUpdate(eUpdate_Controls);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent *event)
{
    UpdateViewRect();
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (m_eMode == eMode_Pan) {
            m_eMode = eMode_None;
        } else if (m_eMode == eMode_PickRotate) {
            if (IsOnImage(position))
                PickRotate(position);
            else
                emit SigPickRotate(false);
        }
    } else if (event->button() == Qt::RightButton) {
        // The result picture is shown again only when no development or progress ring is running.
        if (m_eMode == eMode_None && !m_bCalculating && !m_bProgressRing) {
            ShowPicture(m_ResultPicture);
            m_iShownPicture = 2;
        }
    }
    emit SigUpdate(eUpdate_Controls);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    UpdateViewRect();
    if (event->button() == Qt::LeftButton) {
        const QPoint position = event->position().toPoint();
        // Any zoom other than 1 goes back to 1. At zoom 1, a double click on the picture zooms to
        // pixel scale around that point.
        if (std::abs(m_fZoom - 1.0f) > 1.1920929e-6f)
            SetZoom(1.0f);
        else if (IsOnImage(position))
            ZoomToPixelScale(ToImagePos(position));
    }
    emit SigUpdate(eUpdate_Controls);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent *event)
{
    UpdateViewRect();
    const QPoint position = event->position().toPoint();
    m_bMouseOnImage = IsOnImage(position);
    // Panning subtracts pointer motion, scaled by the fit ratio and divided by zoom, so the
    // picture follows the pointer. The last position is still updated off the picture, so coming
    // back onto it causes no jump.
    if (m_eMode == eMode_Pan && m_fZoom > 0.0f) {
        const QPointF relative = ToRelativePos(position);
        const double dx = relative.x() - m_dLastPosX;
        const double dy = relative.y() - m_dLastPosY;
        m_dLastPosX = relative.x();
        m_dLastPosY = relative.y();
        if (m_bMouseOnImage) {
            m_dCenterX -= dx * m_dFitRatioX / double(m_fZoom);
            m_dCenterY -= dy * m_dFitRatioY / double(m_fZoom);
        }
    }
    // While waiting for the second point, the line and its range test follow the pointer, giving a
    // live preview.
    if (m_eMode == eMode_PickRotate && m_iRotatePickState == 2) {
        m_PickLine.setP2(position);
        m_iPickedRotate = CalcPickedRotate();
        m_bRotateInRange = std::abs(m_iPickedRotate) <= m_iMaxRotate;
    }
    emit SigUpdate(0);
}

void CRawModuleImage::wheelEvent(QWheelEvent *event)
{
    // Only vertical wheel motion zooms, one step per event whatever the delta's size.
    OnWheel(event->angleDelta().y());
    event->accept();
}

void CRawModuleImage::paintEvent(QPaintEvent *event)
{
    UpdateViewRect();
    const QRect contents = contentsRect();
    const QRect inner = GetInnerRectF().toRect();
    // Both back buffers are recreated only when their size changes. m_CompositionImage matches the
    // contents rectangle; m_ViewImage matches the inner rectangle.
    if (!contents.isEmpty() && (m_CompositionImage.isNull() || m_CompositionImage.size() != contents.size())) {
        m_CompositionImage = QImage(contents.size(), QImage::Format_RGB32);
        m_CompositionImage.fill(GetBackgroundColor());
        GUI::Log(QStringLiteral("CRawModuleImage::paintEvent -> Image created ( %1 x %2 )")
                     .arg(contents.width())
                     .arg(contents.height()));
    }
    if (!inner.isEmpty() && (m_ViewImage.isNull() || m_ViewImage.size() != inner.size())) {
        m_ViewImage = QImage(inner.size(), QImage::Format_ARGB32);
        m_ViewImage.fill(Qt::transparent);
        GUI::Log(QStringLiteral("CRawModuleImage::paintEvent -> Overlay image created ( %1 x %2 )")
                     .arg(inner.width())
                     .arg(inner.height()));
    }
    m_bGridDrawn = false;
    if (!m_CompositionImage.isNull()) {
        QPainter painter(&m_CompositionImage);
        // Widget coordinates throughout; the back buffer starts at the contents rectangle.
        painter.translate(-contents.topLeft());
        // Source mode makes each fill replace the old pixels instead of blending with them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // While calculating, the last composition is kept and only the rotate line is drawn over
        // it.
        if (!m_bCalculating) {
            painter.fillRect(contents, GetBackgroundColor());
            DrawBorder(painter);
            DrawPicture(painter);
            m_bGridDrawn = DrawGrid(painter);
        }
        if (m_eMode == eMode_PickRotate)
            DrawRotateLine(painter);
        painter.end();
        QPainter widgetPainter(this);
        widgetPainter.drawImage(contents.topLeft(), m_CompositionImage);
    }
    // The base class paints after the composition is drawn, so its output lies on top.
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleImage::DrawPicture(QPainter &painter)
{
    const QRectF inner = GetInnerRectF();
    const QPixmap picture = pixmap();
    if (inner.isEmpty() || picture.isNull() || m_ViewImage.isNull() || m_ViewRect.isEmpty())
        return;
    // The overlay is cleared each time, so parts outside m_ViewRect stay transparent.
    m_ViewImage.fill(Qt::transparent);
    {
        QPainter overlay(&m_ViewImage);
        // Smoothing is off, so zoomed pixels are drawn as sharp blocks.
        overlay.setRenderHint(QPainter::SmoothPixmapTransform, false);
        overlay.setCompositionMode(QPainter::CompositionMode_Source);
        overlay.drawPixmap(m_ViewRect.translated(-inner.topLeft()), picture, QRectF(picture.rect()));
    }
    // Brightness changes only the overlay copy; the pixmap, and with it GetPixelColor, keeps the
    // developed colours.
    ApplyBrightness();
    painter.save();
    // The composition image is opaque, so SourceAtop leaves the background wherever the overlay is
    // transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(inner.topLeft(), m_ViewImage);
    painter.restore();
}

bool CRawModuleImage::DrawGrid(QPainter &painter)
{
    const CRawModuleControls *controls = m_pModule ? m_pModule->m_pControls : nullptr;
    const QRect contents = contentsRect();
    if (!controls || !controls->IsGridVisible() || !contents.isValid())
        return false;
    // The grid is drawn only when the controls show it and control 68 is a CRawModuleGridControl.
    // Its size and opacity are used here.
    const auto *grid = dynamic_cast<const CRawModuleGridControl *>(controls->FindControl(68));
    if (!grid)
        return false;
    const int spacing = GetGridSpacing(std::min(contents.width(), contents.height()), grid->m_fSize);
    painter.save();
    painter.setClipRect(GetInnerRectF());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(grid->m_fOpacity);
    DrawCenterLines(painter, Qt::white);
    // Each line is drawn twice: dark, shifted one pixel down and right, then white on top, so the
    // grid shows on light and dark pictures.
    DrawGridLines(painter, QColor(0x2E2E2E), QPoint(1, 1), spacing);
    DrawGridLines(painter, Qt::white, QPoint(0, 0), spacing);
    painter.restore();
    return true;
}

void CRawModuleImage::DrawRotateLine(QPainter &painter)
{
    painter.save();
    painter.setClipRect(m_ViewRect);
    // The line is drawn only between the two points of a pick and with the pointer on the picture,
    // clipped to the picture.
    if (m_iRotatePickState == 2 && m_bMouseOnImage && !m_PickLine.isNull()) {
        const CRawModuleControls *controls = m_pModule ? m_pModule->m_pControls : nullptr;
        const auto *picker = controls ? dynamic_cast<const CRawModuleRotatePicker *>(controls->FindControl(72)) : nullptr;
        const int width = picker ? picker->m_iLineWidth : 1;
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        const double length = m_PickLine.length();
        // From 50 px of line length on, an arc is drawn whose radius grows by 0.2 per further
        // pixel; a 300 px line gives radius 100.
        if ((!picker || picker->m_bRotateCircle) && length >= 50.0) {
            const double radius = 50.0 + 0.2 * (length - 50.0);
            const QRectF circle(m_PickLine.p1() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            const int n = Helper::Round(float(m_iCurrentRotate) / 60.0f);
            // The 40° pie is centred on the line's sector direction minus the current rotation in
            // degrees. Qt measures arc angles in sixteenths of a degree.
            const int start = m_iLineDirection * 90 - n - 20;
            painter.setPen(QPen(QColor(0x2E2E2E), 3));
            painter.drawPie(circle, start * 16, 40 * 16);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawPie(circle, start * 16, 40 * 16);
        }
        painter.setPen(QPen(QColor(0x2E2E2E), width + 2));
        painter.drawLine(m_PickLine);
        painter.setPen(QPen(m_bRotateInRange ? QColor(Qt::white) : QColor(Qt::red), width));
        painter.drawLine(m_PickLine);
    }
    painter.restore();
}
