/*
 * Shows the picture being painted in a zoomable view and a small radar of the whole picture, and
 * keeps the two in step. Free layout functions turn the inner rectangle, picture size, zoom and
 * relative centre into the drawn rectangle, offset, magnifications and visible part; CSePa_Image
 * stores these in UpdateLayout and uses them to map the pointer to picture pixels and back.
 * Pointer events become flags sent through SigUpdate, and Update(flags) passes strokes and picks
 * to the window's painter, refreshes the display picture and repaints. SetZoom emits the visible
 * part as the fraction rectangle CSePa_Radar::OnSetZoomAera draws, while the radar emits relative
 * centres and wheel steps. CSePa_MainControls holds the radar, a 1:1 button and a zoom slider.
 */
#include "dormant/selectivepainter/SePa_ViewParts.h"

#include "dormant/engine/MP_PainterBrush.h"
#include "dormant/selectivepainter/SePa_CentralControls.h"
#include "dormant/selectivepainter/SePa_MaskContainer.h"
#include "dormant/selectivepainter/SePa_Painter.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_Resample.h"
#include "gui/Cursors.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/Sliders.h"
#include "gui/ToolWindowHelpers.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

// ---- Layout arithmetic ----

float SePa_Magnification(const QSize &size, const QSize &picture)
{
    // Any empty size gives 1 rather than dividing by zero.
    if (size.width() <= 0 || size.height() <= 0 || picture.width() <= 0 || picture.height() <= 0)
        return 1.0f;
    // The mean of the two axis scales: an 800 x 600 view of a 1600 x 1200 picture gives (0.5 +
    // 0.5) / 2 = 0.5.
    return (float(size.width()) / float(picture.width()) + float(size.height()) / float(picture.height())) * 0.5f;
}

float SePa_ZoomForScale(const QRect &inner, const QSize &picture, float k)
{
    if (inner.isEmpty() || picture.width() <= 0 || picture.height() <= 0)
        return 1.0f;
    // The larger picture-to-view ratio times k, at least 1. A 4000 x 3000 picture in a 1000 x 800
    // inner rectangle gives max(4, 3.75) = 4 for k = 1, the zoom that OnZoom1To1 and the 1:1
    // button use.
    const float z = std::max(float(picture.width()) / float(inner.width()) * k,
                             float(picture.height()) / float(inner.height()) * k);
    return z > 1.0f ? z : 1.0f;
}

float SePa_MaxZoom(const QRect &inner, const QSize &picture)
{
    if (inner.isEmpty() || picture.width() <= 0 || picture.height() <= 0)
        return 0.0f;
    // Ten times that zoom and never below 1. The same 4000 x 3000 picture gives 40, a 500 x 400
    // picture in that view gives 5, and an empty view or picture gives 0.
    const float z = std::max(float(picture.width()) / float(inner.width()) * 10.0f,
                             float(picture.height()) / float(inner.height()) * 10.0f);
    return std::max(z, 1.0f);
}

namespace {

// One axis of the layout: the centre limits and the offset of the drawn picture.
struct SAxis {
    // lo and hi bound the relative centre on this axis; the offset is interpolated between low and
    // b. The defaults hold the centre at 0.5 when the zoomed picture fits.
    float lo = 0.5f, hi = 0.5f;
    int low = 0, b = 0;
};

SAxis axisOf(int innerSide, int zoomedSide, int a, int b)
{
    SAxis axis;
    // free is negative when the zoomed picture is larger than the view, and only then can the
    // centre move.
    const int free = innerSide - zoomedSide;
    axis.low = free + a;
    axis.b = b;
    if (free < 0) {
        const int range = b - axis.low;
        axis.lo = axis.hi = 0.0f;
        if (range > 0) {
            // With inner 1000, zoomed 3000 and a = -500: low = -2500, b = 500 and range = 3000, so
            // lo = 500 / 3000 = 0.17 and hi = 2500 / 3000 = 0.83. If InterpolateInt runs linearly
            // from low to b, centre lo gives offset 0 (the picture's left edge at the view's
            // left), hi gives -2000 (the right edges meet) and 0.5 gives -1000 (the picture
            // centred).
            axis.lo = std::clamp(float(free - axis.low) / float(range), 0.0f, 1.0f);
            axis.hi = std::clamp(float(-axis.low) / float(range), 0.0f, 1.0f);
        }
    }
    return axis;
}

} // namespace

SSePa_ViewLayout SePa_CalcViewLayout(const QRect &inner, const QSize &picture, float zoom, const QPointF &centre)
{
    SSePa_ViewLayout layout;
    layout.m_Centre = centre;
    // Without a usable view, zoom or picture, only the given centre is set and the other fields
    // keep the defaults of SSePa_ViewLayout.
    if (inner.isEmpty() || !(zoom > 0.0f) || picture.width() <= 0 || picture.height() <= 0)
        return layout;
    const QSize fitted = GUI::FitSize(inner.size(), picture, 0);
    if (fitted.isEmpty())
        return layout;
    const QSize zoomed = GUI::ToSize(QSizeF(fitted) * double(zoom), true);
    QRect drawn(inner.topLeft(), zoomed);
    // a and b are minus and plus half the inner size, the two ends axisOf measures offsets
    // against.
    const QSize a = GUI::ToSize(QSizeF(-0.5 * inner.width(), -0.5 * inner.height()), true);
    const QSize b = GUI::ToSize(QSizeF(0.5 * inner.width(), 0.5 * inner.height()), true);
    const SAxis x = axisOf(inner.width(), zoomed.width(), a.width(), b.width());
    const SAxis y = axisOf(inner.height(), zoomed.height(), a.height(), b.height());
    // The centre is clamped into lo..hi on each axis; the offset is then taken at 1 - centre
    // between low and b.
    layout.m_Centre = GUI::ClampPointF(centre, QPointF(x.lo, y.lo), QPointF(x.hi, y.hi));
    layout.m_Offset = QPoint(Helper::InterpolateInt(x.low, x.b, float(1.0 - layout.m_Centre.x())),
                             Helper::InterpolateInt(y.low, y.b, float(1.0 - layout.m_Centre.y())));
    drawn.translate(layout.m_Offset);
    if (drawn.isEmpty())
        return layout;

    QRect visible = inner;
    float areaX = 0.0f, areaY = 0.0f;
    const int dx = drawn.left() - inner.left();
    const int dy = drawn.top() - inner.top();
    // A picture narrower than the view sits centred with a gap of dx on each side, so the visible
    // width loses 2 dx. A wider picture starts -dx pixels off to the left, which makes areaX its
    // hidden fraction: in the example above with centre 0.5, dx = -1000 and areaX = 1000 / 3000 =
    // 1/3.
    if (dx >= 0)
        visible.setRight(visible.right() - 2 * dx);
    else
        areaX = float(-dx) / float(drawn.width());
    if (dy >= 0)
        visible.setBottom(visible.bottom() - 2 * dy);
    else
        areaY = float(-dy) / float(drawn.height());
    layout.m_DrawRect = drawn;
    layout.m_fMagnification = SePa_Magnification(zoomed, picture);
    layout.m_fFitMagnification = SePa_Magnification(fitted, picture);
    // The visible part as fractions of the picture; the example gives x = 1/3 and width 1000 /
    // 3000 = 1/3, which the radar draws as its frame.
    layout.m_ZoomArea = Helper::CRectF(areaX, areaY, float(visible.width()) / float(drawn.width()),
                                       float(visible.height()) / float(drawn.height()));
    return layout;
}

// ---- CSePa_ScrollArea ----

CSePa_ScrollArea::CSePa_ScrollArea(QWidget *parent) : GUI::CScrollArea(parent, false)
{
    // A new vertical range makes a saved position meaningless, so the slot drops it.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::setEnabled(bool enabled)
{
    // The own state, not the one inherited from a disabled parent.
    if (enabled == !testAttribute(Qt::WA_ForceDisabled))
        return;
    GUI::Log(QStringLiteral("CSePa_ScrollArea::setEnabled(): ") + QString::number(enabled ? 1 : 0));
    // The position is taken before the base class disables the area. RestoreVisibleRegion runs
    // after either change and sets the position back if the range has not changed in between.
    if (!enabled)
        m_iSavedPosition = verticalScrollBar()->value();
    GUI::CScrollArea::setEnabled(enabled);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    GUI::Log(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion()"));
    QScrollBar *bar = verticalScrollBar();
    // Nothing happens when there is no saved position (-1), when it lies outside the bar's range
    // or when the bar already shows it.
    if (m_iSavedPosition >= 0 && Helper::IsInRange(m_iSavedPosition, bar->minimum(), bar->maximum())
        && m_iSavedPosition != bar->value()) {
        bar->setValue(m_iSavedPosition);
        GUI::Log(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."));
    }
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    GUI::Log(QStringLiteral("CSePa_ScrollArea::VerticalRangeChanged()"));
    // -1 means no saved position, which stops RestoreVisibleRegion from moving the bar.
    m_iSavedPosition = -1;
}

// ---- CSePa_Image ----

CSePa_Image::CSePa_Image(CSelectivePainter *window, QWidget *parent) : GUI::iCBaseLabel(parent), m_pWindow(window)
{
    // Tracking delivers moves without a pressed button, which the brush outline, the pick preview
    // and the cursor follow.
    setMouseTracking(true);
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    SetMargin(2);
}

CSePa_Image::~CSePa_Image()
{
    // Pops the override cursor only if this view pushed one.
    RestoreOwnCursor();
}

float CSePa_Image::GetMagnification(const QSize &size) const
{
    return SePa_Magnification(size, PictureSize());
}

float CSePa_Image::GetZoomForScale(float k) const
{
    return SePa_ZoomForScale(GetInnerRect(), PictureSize(), k);
}

float CSePa_Image::GetMaxZoom() const
{
    return SePa_MaxZoom(GetInnerRect(), PictureSize());
}

float CSePa_Image::GetZoomFraction() const
{
    // Zoom steps are factors of 1.1, so logarithms to base 1.1 count steps. With a maximum zoom of
    // 40 (about 38.7 steps), zoom 4 (about 14.5 steps) gives a fraction of about 0.38; a maximum
    // of 1 or less gives 0.
    const float p = Helper::LogBase(1.1f, GetMaxZoom());
    if (!(p > 0.0f))
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / p, 0.0f, 1.0f);
}

void CSePa_Image::SetZoomFraction(float fraction)
{
    const float p = Helper::LogBase(1.1f, GetMaxZoom());
    // The inverse of GetZoomFraction: zoom = 1.1^(p x fraction), with the exponent kept in 0..p,
    // so fraction 0 gives zoom 1 and fraction 1 gives the maximum.
    const float t = std::clamp(p * fraction, 0.0f, std::max(p, 0.0f));
    SetZoom(m_ZoomCenter, std::pow(1.1f, t));
}

quint32 CSePa_Image::PointerFlags() const
{
    const int mode = m_pWindow->GetPainter()->GetMode();
    if (SePa_IsBrushMode(mode))
        return eSPU_BRUSH | eSPU_OUTLINE;
    return mode == eSPM_PICK ? quint32(eSPU_PICK) : 0u;
}

void CSePa_Image::SetZoom(const QPointF &centre, float zoom)
{
    m_ZoomCenter = centre;
    const float m = GetMaxZoom();
    // Normally clamped into 1..maximum; when the maximum is below 1 the range is turned round to
    // maximum..1.
    m_fZoom = m >= 1.0f ? std::clamp(zoom, 1.0f, m) : std::clamp(zoom, m, 1.0f);
    UpdateLayout();
    emit SigSetZoomAera(m_ZoomArea);
    const int mode = m_pWindow->GetPainter()->GetMode();
    // Brush modes ask for the brush and pick mode for the pick, without the outline flag that
    // PointerFlags adds.
    emit SigUpdate(SePa_IsBrushMode(mode) ? eSPU_BRUSH : (mode == eSPM_PICK ? eSPU_PICK : 0u));
}

void CSePa_Image::UpdateLayout()
{
    const SSePa_ViewLayout layout = SePa_CalcViewLayout(GetInnerRect(), PictureSize(), m_fZoom, m_ZoomCenter);
    // The layout may clamp the centre, and the clamped value is stored so later zooms start from
    // it.
    m_ZoomCenter = layout.m_Centre;
    m_Offset = layout.m_Offset;
    m_DrawRect = layout.m_DrawRect;
    m_ZoomArea = layout.m_ZoomArea;
    m_fMagnification = layout.m_fMagnification;
    m_fFitMagnification = layout.m_fFitMagnification;
}

QPointF CSePa_Image::ToImagePos(const QPoint &pointer) const
{
    const QRect contents = GetContentsRect();
    // Gives (-1, -1) for a negative pointer coordinate, as set by leaveEvent, or when nothing is
    // drawn.
    if (pointer.x() < 0 || pointer.y() < 0 || m_DrawRect.isEmpty() || contents.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF r = ToRelativePos(pointer);
    const int left = -m_DrawRect.left(), top = -m_DrawRect.top();
    // Interpolates across the contents from minus the drawn rectangle's left and top, then divides
    // by the drawn size, so the result is a fraction of the picture, not of the view.
    return QPointF(float(Helper::InterpolateInt(left, left + contents.width() - 1, float(r.x())))
                       / float(m_DrawRect.width()),
                   float(Helper::InterpolateInt(top, top + contents.height() - 1, float(r.y())))
                       / float(m_DrawRect.height()));
}

QPoint CSePa_Image::ToPixelPos(const QPoint &pointer) const
{
    const QSize picture = PictureSize();
    if (pointer.x() < 0 || pointer.y() < 0 || picture.isEmpty())
        return QPoint(-1, -1);
    const QPointF r = ToImagePos(pointer);
    // Fractions scale to pixels and are rounded: 0.25 across a 2000 pixel wide picture gives
    // column 500. Points off the picture clamp to its border pixels.
    const QPoint pixel(Helper::Round(float(picture.width() * r.x())), Helper::Round(float(picture.height() * r.y())));
    return GUI::ClampPoint(pixel, QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1));
}

QRect CSePa_Image::GetVisibleImageRect() const
{
    const QRect inner = GetInnerRect();
    if (inner.isEmpty() || m_DrawRect.isEmpty())
        return QRect(0, 0, 0, 0);
    // The part of the drawn picture actually on screen, in widget coordinates; the cursor and
    // paint code test against it.
    return inner.intersected(m_DrawRect);
}

void CSePa_Image::UpdateDisplayImage()
{
    QSize size;
    const uint16_t *source = nullptr;
    if (m_bShowSource) {
        int width = 0, height = 0;
        IShellServices *shell = m_pWindow->GetShell();
        // Showing the source takes the shell's post-processed picture; without a shell or a
        // picture, nothing changes.
        source = shell ? shell->getPostProcessedImage(&width, &height) : nullptr;
        size = QSize(width, height);
    } else {
        Helper::CRGB48Buffer &result = m_pWindow->GetPainter()->GetResult();
        size = result.Size();
        source = size.isEmpty() ? nullptr : result.HandleClearPolicy();
    }
    if (!source || size.width() <= 0 || size.height() <= 0)
        return;
    // The buffer is recreated at the source size on every call.
    m_DisplayBuffer.Create(size, Helper::eCP_ON_CREATE);
    uint32_t *display = m_DisplayBuffer.HandleClearPolicy();
    if (!display)
        return;
    MP_MT_RGB16ToARGB32(size.width(), size.height(), source, display);
    // The QImage wraps the buffer's memory without copying it. So m_DisplayBuffer must outlive
    // m_DisplayImage, and rows converted into the buffer later show up in the image directly.
    m_DisplayImage = QImage(reinterpret_cast<uchar *>(display), size.width(), size.height(), 4 * size.width(),
                            QImage::Format_RGB32);
    UpdateLayout();
}

void CSePa_Image::RefreshDisplayRows(int top, int bottom)
{
    if (m_bShowSource || m_DisplayImage.isNull())
        return;
    Helper::CRGB48Buffer &result = m_pWindow->GetPainter()->GetResult();
    const QSize size = result.Size();
    // A partial refresh only works on the buffer the image wraps; after a size change a full
    // UpdateDisplayImage is needed.
    if (size != m_DisplayImage.size() || size != m_DisplayBuffer.Size())
        return;
    top = std::max(top, 0);
    bottom = std::min(bottom, size.height() - 1);
    const uint16_t *source = result.HandleClearPolicy();
    uint32_t *display = m_DisplayBuffer.HandleClearPolicy();
    if (top > bottom || !source || !display)
        return;
    const size_t w = size_t(size.width());
    // Only rows top..bottom are converted; the result holds three values per pixel and the display
    // buffer one 32-bit value.
    MP_MT_RGB16ToARGB32(size.width(), bottom - top + 1, source + size_t(top) * w * 3, display + size_t(top) * w);
}

QRect CSePa_Image::PictureSquareToWidget(const QPoint &pixel, int halfSide) const
{
    const QSize picture = PictureSize();
    if (picture.isEmpty() || m_DrawRect.isEmpty())
        return QRect();
    // Widget pixels per picture pixel: a 3000 pixel wide drawn rectangle over a 1500 pixel picture
    // gives sx = 2. A square with halfSide 10 then covers 21 x 2 = 42 widget pixels, rounded
    // outward by toAlignedRect.
    const double sx = double(m_DrawRect.width()) / picture.width();
    const double sy = double(m_DrawRect.height()) / picture.height();
    const QRectF square(m_DrawRect.left() + (pixel.x() - halfSide) * sx, m_DrawRect.top() + (pixel.y() - halfSide) * sy,
                        (2 * halfSide + 1) * sx, (2 * halfSide + 1) * sy);
    return square.toAlignedRect();
}

void CSePa_Image::UpdateBrushOutline()
{
    CSePa_Painter *painter = m_pWindow->GetPainter();
    const SSePa_PaintRequest &request = painter->GetPaintRequest();
    if (!SePa_IsBrushMode(painter->GetMode()) || !request.IsValid()) {
        m_PreviousOutline = m_CurrentOutline = QRect();
        return;
    }
    // The outline square is 40 picture pixels wider than the brush, scaled to the screen: diameter
    // 60 at magnification 0.5 gives a 50 pixel square, centred on the pointer with h = 25.
    const float side = float(request.m_iDiameter + 40) * m_fMagnification;
    const int s = Helper::Round(side);
    const int h = Helper::Round(side * 0.5f);
    // The old square is kept so that the next partial repaint also clears where the outline was.
    m_PreviousOutline = m_CurrentOutline;
    m_CurrentOutline = QRect(request.m_PointerPos.x() - h, request.m_PointerPos.y() - h, s, s);
}

QRegion CSePa_Image::GetBrushOutlineRegion() const
{
    // The old and the new square, each grown by 2 pixels per side; an empty region makes Update
    // repaint the whole widget.
    QRegion region;
    for (const QRect &outline : {m_PreviousOutline, m_CurrentOutline})
        if (!outline.isEmpty())
            region += outline.adjusted(-2, -2, 2, 2);
    return region;
}

void CSePa_Image::RestoreOwnCursor()
{
    // m_bOwnsCursor is cleared even when no override is left to pop.
    if (m_bOwnsCursor && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    m_bOwnsCursor = false;
}

void CSePa_Image::UpdateCursor()
{
    const int mode = m_pWindow->GetPainter()->GetMode();
    if ((mode == eSPM_PICK || mode == eSPM_PIPETTE || mode == eSPM_FILL)
        && GetVisibleImageRect().contains(mapFromGlobal(QCursor::pos()))) {
        // Fill mode gets the fill cursor and pick and pipette the pipette cursor, and only while
        // the pointer is over the visible picture.
        const QCursor wanted = mode == eSPM_FILL ? g_CursorFill.cursor() : g_CursorPipette.cursor();
        // Only the level this view pushed is changed or popped, so others' levels stay balanced.
        if (!m_bOwnsCursor) {
            QApplication::setOverrideCursor(wanted);
            m_bOwnsCursor = true;
        } else if (const QCursor *current = QApplication::overrideCursor(); !current || !(*current == wanted)) {
            // The cursor is changed only when it differs from the one wanted, so moving the
            // pointer does not reset it each time.
            QApplication::changeOverrideCursor(wanted);
        }
        return;
    }
    RestoreOwnCursor();
}

void CSePa_Image::Update(quint32 flags)
{
    CSePa_Painter *painter = m_pWindow->GetPainter();
    const int mode = painter->GetMode();
    QRegion painted;
    if ((flags & eSPU_BRUSH) && SePa_IsBrushMode(mode)) {
        // The painter gets both the widget position and the picture pixel under it.
        painter->UpdateBrush(m_PointerPos, ToPixelPos(m_PointerPos));
        const int strokes = painter->GetStrokeCount();
        painter->PaintStroke();
        // A changed stroke count means PaintStroke laid down paint; otherwise only the outline
        // moves.
        if (painter->GetStrokeCount() != strokes) {
            // The result and the displayed picture follow the stroke in the brush square only.
            const SSePa_PaintRequest &request = painter->GetPaintRequest();
            painter->CalcResult(request);
            // Rows within half the diameter plus 2 of the brush pixel are converted again, and the
            // same square in widget coordinates, grown by 2, joins the repaint region.
            const int half = request.m_iDiameter / 2 + 2;
            RefreshDisplayRows(request.m_Pixel.y() - half, request.m_Pixel.y() + half);
            painted = QRegion(PictureSquareToWidget(request.m_Pixel, half).adjusted(-2, -2, 2, 2));
        }
    }
    // The hover pick passes true; a press calls PickMask with false.
    if ((flags & eSPU_PICK) && mode == eSPM_PICK)
        painter->PickMask(ToPixelPos(m_PointerPos), true);
    if (flags & eSPU_IMAGE)
        UpdateDisplayImage();
    UpdateCursor();
    UpdateBrushOutline();
    const QRegion outline = GetBrushOutlineRegion();
    // The repaint is partial, covering the outline and the painted square, only when the outline
    // flag comes without the image flag and there is an outline; every other case repaints
    // everything. repaint draws at once instead of queuing.
    if ((flags & (eSPU_IMAGE | eSPU_OUTLINE)) == eSPU_OUTLINE && !outline.isEmpty())
        repaint(outline + painted);
    else
        repaint();
}

// ---- Zoom slots ----

void CSePa_Image::OnSetZoomCenter(QPointF centre)
{
    if (isVisible())
        SetZoom(centre, m_fZoom);
}

void CSePa_Image::OnDoubleClick(QPointF position)
{
    if (!isVisible())
        return;
    // A double click toggles. Any zoom other than 1 goes back to 1 and keeps the centre; at zoom 1
    // it zooms to one picture pixel per screen pixel around the clicked point, if that point lies
    // on the picture.
    if (!Helper::FuzzyEqual(m_fZoom, 1.0f)) {
        SetZoom(m_ZoomCenter, 1.0f);
        return;
    }
    if (position.x() >= 0.0 && position.x() < 1.0 && position.y() >= 0.0 && position.y() < 1.0)
        SetZoom(position, GetZoomForScale(1.0f));
}

void CSePa_Image::OnWheel(int delta)
{
    // 0.9090909 is 1 / 1.1, so one step out undoes one step in.
    if (isVisible())
        SetZoom(m_ZoomCenter, m_fZoom * (delta < 0 ? 0.9090909f : 1.1f));
}

void CSePa_Image::OnZoomIn()
{
    if (isVisible())
        SetZoom(m_ZoomCenter, m_fZoom * 1.1f);
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible())
        SetZoom(m_ZoomCenter, m_fZoom * 0.9090909f);
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible())
        return;
    const QPointF c = m_ZoomCenter;
    // The centre is kept when it lies on the picture; otherwise the middle is used.
    const bool inside = c.x() >= 0.0 && c.x() < 1.0 && c.y() >= 0.0 && c.y() < 1.0;
    SetZoom(inside ? c : QPointF(0.5, 0.5), GetZoomForScale(1.0f));
}

void CSePa_Image::OnZoomMin()
{
    // Unlike the other zoom slots, this one also works while the view is hidden.
    SetZoom(m_ZoomCenter, 1.0f);
}

// ---- Events ----

void CSePa_Image::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The whole dirty rectangle gets the background first; the picture layers are then clipped to
    // the part of the picture on screen.
    painter.fillRect(event->rect(), GetBackgroundColor());
    const QRect visible = GetVisibleImageRect().intersected(event->rect());
    const QSize picture = PictureSize();
    if (!visible.isEmpty() && !picture.isEmpty()) {
        painter.setClipRect(visible);
        // Only the picture part behind the visible rectangle is scaled.
        const double sx = double(picture.width()) / m_DrawRect.width();
        const double sy = double(picture.height()) / m_DrawRect.height();
        const QRectF source((visible.left() - m_DrawRect.left()) * sx, (visible.top() - m_DrawRect.top()) * sy,
                            visible.width() * sx, visible.height() * sy);
        painter.drawImage(QRectF(visible), m_DisplayImage, source);
        CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
        const CSePa_Painter *p = m_pWindow->GetPainter();
        // The mask is drawn only when its size matches the picture, and the overlay only in pick
        // mode and under the same condition.
        if (container->GetMaskImage().size() == picture)
            painter.drawImage(QRectF(visible), container->GetMaskImage(), source);
        if (p->GetMode() == eSPM_PICK && container->GetOverlayImage().size() == picture)
            painter.drawImage(QRectF(visible), container->GetOverlayImage(), source);
        const SSePa_PaintRequest &request = p->GetPaintRequest();
        if (SePa_IsBrushMode(p->GetMode()) && request.IsValid()) {
            // The brush plane is centred on the pixel, one plane point per picture pixel; only the
            // disc of the brush holds weights.
            const int r = std::min(request.m_iDiameter / 2 + 2, MP_SP_BRUSH_CENTRE);
            // r is capped at MP_SP_BRUSH_CENTRE so the part starts inside the plane.
            const QRect planePart(MP_SP_BRUSH_CENTRE - r, MP_SP_BRUSH_CENTRE - r, 2 * r + 1, 2 * r + 1);
            // The 2r + 1 plane points cover the 2r + 1 picture pixels around the brush pixel;
            // dividing by sx and sy turns those pixels into widget coordinates.
            const QRectF target(m_DrawRect.left() + (request.m_Pixel.x() - r) / sx,
                                m_DrawRect.top() + (request.m_Pixel.y() - r) / sy, (2 * r + 1) / sx,
                                (2 * r + 1) / sy);
            painter.drawImage(target, request.m_Preview, planePart);
        }
        painter.setClipping(false);
    }
    if (!m_CurrentOutline.isEmpty()) {
        const SSePa_PaintRequest &request = m_pWindow->GetPainter()->GetPaintRequest();
        // The circle has the brush diameter on screen and shares the outline square's centre; the
        // square is 40 picture pixels larger, so the circle sits inside it.
        const double d = request.m_iDiameter * double(m_fMagnification);
        const QRectF circle(QPointF(m_CurrentOutline.center()) - QPointF(d / 2, d / 2), QSizeF(d, d));
        painter.setRenderHint(QPainter::Antialiasing);
        // A wide black ring under a thin white one stays visible on both light and dark pictures.
        painter.setPen(QPen(Qt::black, 3));
        painter.drawEllipse(circle);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(circle);
    }
    DrawBorder(painter);
}

void CSePa_Image::resizeEvent(QResizeEvent *event)
{
    GUI::iCBaseLabel::resizeEvent(event);
    // The layout follows the new size, and the radar receives the new visible part.
    UpdateLayout();
    emit SigSetZoomAera(m_ZoomArea);
    // The first layout of a shown view brings its picture.
    if (m_DisplayImage.isNull())
        emit SigUpdate(eSPU_IMAGE);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent *event)
{
    // In brush or pick mode a move becomes an update; otherwise only the cursor can change.
    m_PointerPos = event->position().toPoint();
    if (const quint32 flags = PointerFlags())
        emit SigUpdate(flags);
    else
        UpdateCursor();
}

void CSePa_Image::mousePressEvent(QMouseEvent *event)
{
    m_PointerPos = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    CSePa_Painter *painter = m_pWindow->GetPainter();
    const int mode = painter->GetMode();
    if (SePa_IsBrushMode(mode)) {
        // A stroke begins on the press, and button state 1 marks a brush drag; the update paints
        // at the press point at once.
        painter->BeginStroke();
        painter->SetButtonState(1);
        emit SigUpdate(eSPU_BRUSH | eSPU_OUTLINE);
    } else if (mode == eSPM_PICK) {
        // Pick mode uses button state 2 and picks with false instead of the hover's true. It then
        // recomputes the result with a default request and rebuilds the display picture.
        painter->SetButtonState(2);
        painter->PickMask(ToPixelPos(m_PointerPos), false);
        painter->CalcResult(SSePa_PaintRequest());
        emit SigUpdate(eSPU_IMAGE | eSPU_PICK);
    }
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent *event)
{
    m_PointerPos = event->position().toPoint();
    // Any left release sets state 0, whatever the mode.
    if (event->button() == Qt::LeftButton)
        m_pWindow->GetPainter()->SetButtonState(0);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click zooms only while nothing is painted or picked.
    if (event->button() == Qt::LeftButton && m_pWindow->GetPainter()->GetMode() == eSPM_NONE)
        OnDoubleClick(ToImagePos(event->position().toPoint()));
}

void CSePa_Image::wheelEvent(QWheelEvent *event)
{
    // A sideways wheel has no zoom direction.
    if (const int delta = event->angleDelta().y())
        OnWheel(delta);
    // Accepted even for a sideways wheel, so the event does not travel on to the parent.
    event->accept();
}

void CSePa_Image::enterEvent(QEnterEvent *event)
{
    GUI::iCBaseLabel::enterEvent(event);
    emit SigImageEntered();
}

void CSePa_Image::leaveEvent(QEvent *event)
{
    GUI::iCBaseLabel::leaveEvent(event);
    // Without a pointer the brush outline and the pick preview go.
    m_PointerPos = QPoint(-1, -1);
    if (const quint32 flags = PointerFlags())
        emit SigUpdate(flags);
    else
        UpdateCursor();
}

void CSePa_Image::hideEvent(QHideEvent *event)
{
    // A hidden view keeps no override cursor.
    RestoreOwnCursor();
    GUI::iCBaseLabel::hideEvent(event);
}

// ---- CSePa_Radar ----

CSePa_Radar::CSePa_Radar(CSelectivePainter *window, QWidget *parent) : GUI::iCBaseLabel(parent), m_pWindow(window)
{
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CSePa_Radar::UpdateImage()
{
    int width = 0, height = 0;
    IShellServices *shell = m_pWindow->GetShell();
    const uint16_t *source = shell ? shell->getPostProcessedImage(&width, &height) : nullptr;
    const QRect contents = GetContentsRect();
    if (!source || width <= 0 || height <= 0 || contents.isEmpty())
        return;
    const QSize size = GUI::FitSize(contents.size(), QSize(width, height), 0);
    // The radar picture is fitted into the contents. A fit smaller than one pixel in either
    // direction throws, and UpdateControls catches it.
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // Both buffers live for this rebuild only.
    Helper::CRGB48Buffer resampled;
    Helper::CARGB32Buffer pixels;
    resampled.Create(size, Helper::eCP_ON_CREATE);
    pixels.Create(size, Helper::eCP_ON_CREATE);
    uint16_t *small = resampled.HandleClearPolicy();
    uint32_t *argb = pixels.HandleClearPolicy();
    if (!small || !argb)
        return;
    // The picture is first resampled to the fitted size, then converted to ARGB32.
    MP_MT_ResampleRGB16(float(size.width()), float(size.height()), float(size.width()), float(width), float(height),
                        0.0f, 0.0f, float(width), float(height), source, small);
    MP_MT_RGB16ToARGB32(size.width(), size.height(), small, argb);
    // The QImage only wraps the local pixel buffer, which ends with this call.
    const QImage image(reinterpret_cast<const uchar *>(argb), size.width(), size.height(), 4 * size.width(),
                       QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.m_Pixmap);
}

QRect CSePa_Radar::PixmapRect() const
{
    const QPixmap p = pixmap();
    if (p.isNull())
        return QRect();
    const QRect c = GetContentsRect();
    // The pixmap is centred in the contents; paintEvent draws it there, and EmitCentre measures
    // against the same rectangle.
    return QRect(c.left() + (c.width() - p.width()) / 2, c.top() + (c.height() - p.height()) / 2, p.width(),
                 p.height());
}

void CSePa_Radar::OnSetZoomAera(Helper::CRectF area)
{
    m_ZoomArea = area;
    update();
}

void CSePa_Radar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GetBackgroundColor());
    const QRect r = PixmapRect();
    if (!r.isEmpty()) {
        painter.drawPixmap(r.topLeft(), pixmap());
        if (!m_ZoomArea.IsEmpty()) {
            // Fractions of the picture become radar pixels: (1/3, 1/3, 1/3, 1/3) on a 160 x 120
            // pixmap gives about 53 x 40 starting about 53, 40 from its corner.
            const QRectF area(r.left() + m_ZoomArea.X() * r.width(), r.top() + m_ZoomArea.Y() * r.height(),
                              m_ZoomArea.Width() * r.width(), m_ZoomArea.Height() * r.height());
            painter.setPen(QPen(Qt::white, 1));
            // Cut to the pixmap and shrunk by one pixel at the right and bottom so that the 1
            // pixel pen stays inside it.
            painter.drawRect(area.intersected(QRectF(r)).adjusted(0, 0, -1, -1));
        }
    }
    DrawBorder(painter);
}

void CSePa_Radar::resizeEvent(QResizeEvent *event)
{
    GUI::iCBaseLabel::resizeEvent(event);
    // A new size needs the radar picture rebuilt for the new fit.
    emit SigUpdate(eSPU_RADAR);
}

void CSePa_Radar::EmitCentre(const QPoint &position)
{
    const QRect r = PixmapRect();
    if (r.isEmpty())
        return;
    // The pointer as a fraction of the pixmap, clamped to 0..1, so dragging beyond the pixmap pins
    // the centre at its edge.
    const QPointF relative(double(position.x() - r.left()) / r.width(), double(position.y() - r.top()) / r.height());
    emit SigSetZoomCenter(GUI::ClampPointF(relative, QPointF(0, 0), QPointF(1, 1)));
}

void CSePa_Radar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        EmitCentre(event->position().toPoint());
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with the left button held keeps moving the centre.
    if (event->buttons() & Qt::LeftButton)
        EmitCentre(event->position().toPoint());
}

void CSePa_Radar::wheelEvent(QWheelEvent *event)
{
    if (const int delta = event->angleDelta().y())
        emit SigWheel(delta);
    event->accept();
}

// ---- CSePa_MainControls ----

CSePa_MainControls::CSePa_MainControls(CSelectivePainter *window, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(window), m_pRadar(new CSePa_Radar(window, this)),
      m_p1To1Button(new GUI::CPushButton(QStringLiteral("1:1"), this)),
      m_pZoomSlider(new GUI::CSlider(this, tr("Zoom"), QString(), QString()))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pRadar);
    auto *row = new QHBoxLayout;
    m_p1To1Button->setToolTip(tr("Ein Bildpunkt pro Bildschirmpunkt"));
    m_pZoomSlider->SetTracking(true);
    row->addWidget(m_p1To1Button);
    row->addWidget(m_pZoomSlider, 1);
    layout->addLayout(row);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

void CSePa_MainControls::OnZoom()
{
    // The slider's relative value becomes the view's zoom fraction directly, so equal slider steps
    // are equal numbers of 1.1 zoom steps.
    m_pWindow->GetCentralControls()->GetImage()->SetZoomFraction(m_pZoomSlider->GetRelativeValue());
}

void CSePa_MainControls::UpdateControls(quint32 flags)
{
    if (flags & eSPU_RADAR) {
        // A picture too thin for the radar leaves its old picture; the road goes on.
        try {
            m_pRadar->UpdateImage();
        } catch (const std::exception &e) {
            GUI::Log(QStringLiteral("CSePa_MainControls::UpdateControls() -> Exception: ")
                     + QString::fromLatin1(e.what()));
        }
    }
    m_pRadar->update();
    const CSePa_Image *image = m_pWindow->GetCentralControls()->GetImage();
    // The slider follows the view's zoom fraction on every update.
    m_pZoomSlider->SetRelativeValue(image->GetZoomFraction(), true);
    // The 1:1 button is off while the view already shows one picture pixel per screen pixel.
    m_p1To1Button->setEnabled(!Helper::FuzzyEqual(image->GetZoom(), image->GetZoomForScale(1.0f)));
    // The controls are enabled only while the edit page is shown.
    setEnabled(m_pWindow->IsEditPageShown());
}
