// The compare window's picture area: geometry, rendering, mouse handling and painting.
#include "tools/compare/SuReImage.h"

#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_Resample.h"
#include "engine/image/MP_VideoFrame.h"
#include "gui/Modal.h"
#include "gui/PainterHelpers.h"
#include "gui/ValueHelpers.h"
#include "tools/CSRCompareWindow.h"
#include "tools/compare/SuReControls.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// Half away from zero, as the window's sizes are rounded.
int roundOff(double v)
{
    return int(std::lround(v));
}

// Both picture pointers must be set and all four sizes positive; Layout stops on anything else, so
// no canvas is made and every later render is skipped by its validity checks.
bool picturesPresent(const SSuReCompareData &d)
{
    return d.original && d.processed && d.originalWidth > 0 && d.originalHeight > 0 && d.processedWidth > 0 &&
           d.processedHeight > 0;
}

// Keeps the low 24 bits as RGB and forces alpha to 255, so any high byte in the colour value is
// dropped and the colour always paints opaque.
QColor opaque(int rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000u | (std::uint32_t(rgb) & 0xFFFFFFu)));
}

} // namespace

// Mouse tracking delivers mouseMoveEvent without a pressed button, which the loupe needs to follow
// the pointer.
CSuRe_Image::CSuRe_Image(CSRCompareWindow *window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Init();
}

CSuRe_Image::~CSuRe_Image() = default;

const SSuReCompareData &CSuRe_Image::Data() const
{
    return m_pWindow->m_Data;
}

int CSuRe_Image::DisplayMode() const
{
    return m_pWindow->TopControls()->m_iDisplayMode;
}

bool CSuRe_Image::SideBySide() const
{
    const int mode = DisplayMode();
    return mode == 2 || mode == 3;
}

// The radar shows only when the picture overflows, as computed in UpdateView, and the radar button
// is on.
bool CSuRe_Image::RadarShown() const
{
    return m_bOverflow && m_pWindow->TopControls()->m_bRadar;
}

// Mouse handlers pass their flags to the window's OnUpdate instead of rendering directly, so every
// render and repaint they cause goes through one place.
void CSuRe_Image::Request(quint32 flags)
{
    m_pWindow->OnUpdate(flags);
}

// Invalid rectangles make every isValid check in the render and paint methods fail until
// UpdateView lays out; the centre starts at the middle, and the loupe sides start at (1, 1), right
// of and below the pointer.
void CSuRe_Image::Init()
{
    m_rWidget = m_rView = m_rCanvas = m_rShiftedCanvas = m_rViewport = m_rVisible = QRect();
    m_rRadar = m_rRadarFrame = m_rRadarMarker = QRect();
    m_rLoupe = m_rLoupeSize = m_rLoupeContent = QRect();
    m_MainRegion = m_LoupeRegion = SSuReRegion();
    m_iDragMode = 0;
    m_PanOffset = QPoint(0, 0);
    m_LastPanPoint = QPoint(0, 0);
    m_bOverflow = false;
    m_LastMouse = QPoint(-1, -1);
    m_fCentreX = m_fCentreY = 0.5;
    m_bLoupeShown = false;
    m_iLoupeSplit = 0;
    m_LoupeSides = QPoint(1, 1);
}

// The images are dropped before the buffers are destroyed, since each image was built on a
// buffer's memory without a copy.
void CSuRe_Image::ReleaseImages()
{
    m_ViewBackground = m_MainPicture = m_RadarPicture = m_LoupePicture = m_LoupeBackground = QImage();
    for (Helper::CARGB32Buffer *buffer :
         {&m_ViewBackgroundBuffer, &m_MainBuffer, &m_RadarBuffer, &m_LoupeBuffer, &m_LoupeBackgroundBuffer})
        buffer->Destroy();
}

// Counts the buffers that hold memory, from 0 to 5.
int CSuRe_Image::BufferCount() const
{
    int n = 0;
    for (const Helper::CARGB32Buffer *buffer :
         {&m_ViewBackgroundBuffer, &m_MainBuffer, &m_RadarBuffer, &m_LoupeBuffer, &m_LoupeBackgroundBuffer})
        n += buffer->Count() > 0 ? 1 : 0;
    return n;
}

// Shifts the viewport so a picture smaller than the view sits centred: with a view 800 wide and a
// viewport 600 wide, x is kFrame + 100; negative values are clamped to 0.
QPoint CSuRe_Image::CentringOffset() const
{
    if (!m_rView.isValid() || !m_rViewport.isValid())
        return QPoint(0, 0);
    return QPoint(std::max(0, kFrame + (m_rView.width() - m_rViewport.width()) / 2),
                  std::max(0, kFrame + (m_rView.height() - m_rViewport.height()) / 2));
}

bool CSuRe_Image::OverPicture(const QPoint &point) const
{
    return m_rVisible.isValid() && VisibleOnScreen().contains(point, true);
}

// The loupe magnifies by 3, so it samples a third of its size in source pixels, rounded: a loupe
// 340 wide takes 113 columns (113.33).
int CSuRe_Image::LoupeSourceWidth() const
{
    return roundOff(double(m_rLoupeSize.width()) / 3.0);
}

int CSuRe_Image::LoupeSourceHeight() const
{
    return roundOff(double(m_rLoupeSize.height()) / 3.0);
}

// Runs its steps in a fixed order: rectangles, backgrounds, layout, loupe reset, radar, main
// picture, loupe, then one update(). The radar rectangle is set before RenderMain, which places
// the radar marker from it, and the canvas is laid out before the visible rectangle is taken from
// it. Each render step sets repaint only when it returns true.
void CSuRe_Image::UpdateView(quint32 flags)
{
    bool repaint = (flags & eREPAINT) != 0;
    m_rWidget = QRect(0, 0, width(), height());
    m_rView = m_rWidget.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    // The loupe takes 34 % of the view each way: a 1000 x 600 view gives 340 x 204.
    m_rLoupeSize = QRect(0, 0, int(std::lround(0.34f * float(m_rView.width()))),
                         int(std::lround(0.34f * float(m_rView.height()))));

    // Both checkerboards are redrawn at their current sizes, the loupe's with a shade 15 below the
    // view's.
    if (flags & eBACKGROUNDS) {
        repaint |= RenderChecker(m_rView, 60, m_ViewBackgroundBuffer, m_ViewBackground);
        repaint |= RenderChecker(m_rLoupeSize, 45, m_LoupeBackgroundBuffer, m_LoupeBackground);
    }
    // Without the initial flag, the centre kept in m_fCentreX and m_fCentreY is reused, so a new
    // size keeps the same picture point at the centre.
    if (flags & eLAYOUT) {
        if (flags & eINITIAL_CENTRE)
            Layout(Data().centreX, Data().centreY);
        else
            Layout(m_fCentreX, m_fCentreY);
    }
    if (flags & eRESET_LOUPE) {
        m_bLoupeShown = false;
        m_rLoupe = QRect();
        m_iLoupeSplit = 0;
        m_LoupeSides = QPoint(1, 1);
    }
    if (m_rView.isValid()) {
        // The radar fits the processed picture into a quarter of the view and sits 29 pixels above
        // the view's bottom; for modes 1 and 3 it sits at x 42, otherwise 29 pixels from the right
        // edge.
        const QSize box(roundOff(m_rView.width() / 4.0), roundOff(m_rView.height() / 4.0));
        const QSize size =
            GUI::FitSize(box, QSize(Data().processedWidth, Data().processedHeight), 0);
        const int top = (m_rView.height() - 1) - size.height() - 29;
        const int mode = DisplayMode();
        const int left = mode == 1 || mode == 3 ? 42 : (m_rView.width() - 1) - size.width() - 29;
        m_rRadar = QRect(left, top, size.width(), size.height());
        m_rRadarFrame = m_rRadar.adjusted(-kFrame, -kFrame, kFrame, kFrame);
        if (flags & eRADAR)
            repaint |= RenderRadar();
    } else {
        m_rRadar = m_rRadarFrame = QRect();
    }
    // The pan offset moves the canvas; the visible rectangle is the part of the moved canvas
    // inside the viewport, and it is the size RenderMain renders.
    if (m_rCanvas.isValid() && m_rViewport.isValid()) {
        m_rShiftedCanvas = m_rCanvas.translated(m_PanOffset);
        m_rVisible = m_rShiftedCanvas & m_rViewport;
        if (flags & eMAIN)
            repaint |= RenderMain();
        // The picture counts as overflowing when, at either end of the pan range, less than 95 %
        // of its width or height is shown: a shown fraction of 0.9 lets the radar show.
        QPoint smallest, largest;
        GetOffsetRange(smallest, largest);
        double least = 1.0;
        for (const QPoint &offset : {smallest, largest}) {
            const SSuReRegion r = GetRelativeRegion(m_rCanvas.translated(offset), false);
            least = std::min({least, r.width, r.height});
        }
        m_bOverflow = least < 0.95;
    }
    // UpdateLoupe returns true whenever it hid a shown loupe or placed it, and only then is the
    // loupe rendered and a repaint asked for.
    if ((flags & eLOUPE) && UpdateLoupe(m_LastMouse)) {
        repaint = true;
        RenderLoupe();
    }
    if (repaint)
        update();
}

// Clears all placement state, pan and drag included, before rebuilding it, so a failed layout
// leaves invalid rectangles rather than stale ones. Side by side, the canvas holds both pictures
// and is 2w wide.
void CSuRe_Image::Layout(double cx, double cy)
{
    m_rCanvas = m_rShiftedCanvas = m_rViewport = m_rVisible = m_rRadarMarker = QRect();
    m_MainRegion = SSuReRegion();
    m_LastPanPoint = QPoint(0, 0);
    m_iDragMode = 0;
    m_bOverflow = false;
    m_PanOffset = QPoint(0, 0);
    // A missing picture leaves nothing to lay out: the engine is never handed a zero size.
    const SSuReCompareData &d = Data();
    if (!m_rView.isValid() || !picturesPresent(d))
        return;
    // The sizes are 64-bit so 2w is computed without overflow and checked against INT_MAX before
    // any int rectangle is made: w = 1200000000 gives 2400000000 and stops here.
    const std::int64_t w = d.processedWidth, h = d.processedHeight;
    const std::int64_t canvasWidth = SideBySide() ? 2 * w : w;
    if (2 * w > INT_MAX) {
        GUI::Log(QStringLiteral("CSuRe_Image::Layout() -> Picture too large: %1 x %2").arg(w).arg(h));
        return;
    }
    m_rCanvas = QRect(0, 0, int(canvasWidth), int(h));
    m_rViewport = QRect(0, 0, int(std::min<std::int64_t>(2 * w, m_rView.width())),
                        int(std::min<std::int64_t>(h, m_rView.height())));
    SetCentre(cx, cy);
}

// Gives the pan offset range. In the split modes the canvas may move so that any of its columns
// reaches the viewport's middle: with vw 1000 and a canvas 1920 wide, x runs from -1420 to 500.
// Side by side, x runs from vw/2 - wc/2 to 0, which for a 3840 canvas is -1420 to 0. Vertically
// the range is vh - h to 0, never positive since vh is at most h.
void CSuRe_Image::GetOffsetRange(QPoint &smallest, QPoint &largest) const
{
    const int vw = m_rViewport.width(), vh = m_rViewport.height();
    const int wc = m_rCanvas.width(), h = m_rCanvas.height();
    if (SideBySide()) {
        smallest = QPoint(vw / 2 - wc / 2, vh - h);
        largest = QPoint(0, 0);
    } else {
        smallest = QPoint(vw / 2 - wc, vh - h);
        largest = QPoint(vw / 2, 0);
    }
}

// Gives the size of one picture, half the canvas side by side, and the viewport point the centre
// fraction maps to: the viewport's middle, or side by side the middle of its left half.
void CSuRe_Image::CentreFrame(QPoint &size, QPoint &anchor) const
{
    const int vw = m_rViewport.width(), vh = m_rViewport.height();
    if (SideBySide()) {
        size = QPoint(m_rCanvas.width() / 2, m_rCanvas.height());
        anchor = QPoint(vw / 4, vh / 2);
    } else {
        size = QPoint(m_rCanvas.width(), m_rCanvas.height());
        anchor = QPoint(vw / 2, vh / 2);
    }
}

// Turns the centre fractions into a picture pixel, clamps it into the picture, makes the pan
// offset that puts it on the anchor and clamps that into the pan range. The stored centre is read
// back from the pixel then on the anchor, so it records any clamping: side by side with a 1920
// picture and vw 1000, cx 0 gives offset 250, clamped to 0, and the stored centre becomes 250 /
// 1920, about 0.13.
void CSuRe_Image::SetCentre(double cx, double cy)
{
    if (!m_rCanvas.isValid() || !m_rViewport.isValid())
        return;
    QPoint s, a;
    CentreFrame(s, a);
    if (s.x() <= 0 || s.y() <= 0)
        return;
    const QPoint last(s.x() - 1, s.y() - 1);
    const QPoint p = GUI::ClampPoint(QPoint(roundOff(s.x() * cx), roundOff(s.y() * cy)), QPoint(0, 0), last);
    QPoint smallest, largest;
    GetOffsetRange(smallest, largest);
    m_PanOffset = GUI::ClampPoint(a - p, smallest, largest);
    const QPoint shown = GUI::ClampPoint(a - m_PanOffset, QPoint(0, 0), last);
    m_fCentreX = double(shown.x()) / double(s.x());
    m_fCentreY = double(shown.y()) / double(s.y());
}

// Returns the part of the canvas shown when it sits at r, as fractions of the canvas; with
// inclusive false the last pixel is left out of the extent. For a canvas 1920 wide at x -460 and a
// viewport 1000 wide, left is 460 and right 1459, giving x 0.240 and width 0.520; inclusive, right
// is 1460 and width 0.521. An empty canvas returns the default region.
SSuReRegion CSuRe_Image::GetRelativeRegion(const QRect &r, bool inclusive) const
{
    SSuReRegion result;
    const int wc = m_rCanvas.width(), h = m_rCanvas.height();
    if (wc <= 0 || h <= 0)
        return result;
    const int k = inclusive ? 0 : 1;
    // The extent is what of the placement the viewport shows: with the canvas's left edge inside
    // the viewport, fewer columns than the viewport's are shown and the picture stays 1:1.
    const int shownWidth = std::min(m_rViewport.right(), r.right()) - std::max(m_rViewport.left(), r.left()) + 1;
    const int shownHeight = std::min(m_rViewport.bottom(), r.bottom()) - std::max(m_rViewport.top(), r.top()) + 1;
    // Layout always places the viewport at 0, so -r.top() is the first canvas row it shows; a
    // canvas starting below the top gives 0.
    const int top = std::clamp(-r.top(), 0, h - k);
    const int left = std::clamp(-r.left(), 0, wc - k);
    const int bottom = std::clamp(top + std::max(shownHeight, k) - k, 0, h - k);
    const int right = std::clamp(left + std::max(shownWidth, k) - k, 0, wc - k);
    const auto fraction = [](int v, int size) { return std::clamp(double(v) / double(size), 0.0, 1.0); };
    result.x = fraction(left, wc);
    result.y = fraction(top, h);
    result.width = fraction(right, wc) - result.x;
    result.height = fraction(bottom, h) - result.y;
    return result;
}

// Refuses empty sizes and pixel counts above UINT32_MAX, logging the caller's name. The buffer is
// created without clearing, so its old contents remain until the caller writes them. An
// invalid-parameter exception from Create is caught and returns false.
bool CSuRe_Image::PrepareBuffer(Helper::CARGB32Buffer &buffer, QImage &previous, const QSize &size,
                                const char *what)
{
    const std::uint64_t count = size.width() > 0 && size.height() > 0
                                    ? std::uint64_t(size.width()) * std::uint64_t(size.height())
                                    : 0;
    if (count == 0 || count > UINT32_MAX) {
        GUI::Log(QStringLiteral("CSuRe_Image::%1() -> Size not usable: %2 x %3")
                     .arg(QLatin1String(what))
                     .arg(size.width())
                     .arg(size.height()));
        return false;
    }
    // The memory moves when the buffer grows: the picture over it must not dangle.
    if (count > buffer.Count() && !previous.isNull())
        previous = previous.copy();
    try {
        buffer.Create(size, Helper::eCP_NO_CLEAR);
    } catch (const Helper::CExceptionInvalidParameter &) {
        GUI::Log(QStringLiteral("CSuRe_Image::%1() -> Buffer refused").arg(QLatin1String(what)));
        return false;
    }
    return buffer.HandleClearPolicy() != nullptr;
}

// Hands both pictures and the output buffer to the engine through the window's data and a record
// copied from it. The horizontal bounds are multiplied by f: side by side, a fraction of the 2w
// canvas becomes a fraction of one picture, so 0.25 turns into 0.5. On success the picture wraps
// the buffer without a copy; an engine result other than 0 is logged and returns false.
bool CSuRe_Image::RenderView(Helper::CARGB32Buffer &buffer, QImage &picture, const QSize &size, int split,
                             const SSuReRegion &region, double f, const char *what)
{
    if (!PrepareBuffer(buffer, picture, size, what))
        return false;
    SSuReCompareData &d = m_pWindow->m_Data;
    d.output = buffer.HandleClearPolicy();
    d.outputWidth = size.width();
    d.outputHeight = size.height();
    d.splitColumn = split;
    d.top = float(region.y);
    d.left = float(f * region.x);
    d.bottom = float(region.y + region.height);
    d.right = float(f * (region.x + region.width));
    d.displayMode = std::uint8_t(DisplayMode());
    // Sampling is 1 only for m_iSampling 1; every other value gives 0.
    d.sampling = m_pWindow->TopControls()->m_iSampling == 1 ? 1 : 0;
    MP_SuReImageViewRecord record{};
    record.first = d.original;
    record.firstWidth = d.originalWidth;
    record.firstHeight = d.originalHeight;
    record.second = d.processed;
    record.secondWidth = d.processedWidth;
    record.secondHeight = d.processedHeight;
    record.output = d.output;
    record.outputWidth = d.outputWidth;
    record.outputHeight = d.outputHeight;
    record.splitColumn = d.splitColumn;
    record.y0 = d.top;
    record.x0 = d.left;
    record.y1 = d.bottom;
    record.x1 = d.right;
    record.mode = d.displayMode;
    record.bilinear = d.sampling;
    const int result = MP_MT_CalcSuReImageView(&record);
    if (result != 0) {
        GUI::Log(QStringLiteral("CSuRe_Image::%1() -> Engine result: %2").arg(QLatin1String(what)).arg(result));
        return false;
    }
    picture = QImage(reinterpret_cast<const uchar *>(d.output), size.width(), size.height(), size.width() * 4,
                     QImage::Format_ARGB32);
    return true;
}

// The split column is the viewport's middle column in the visible rectangle's coordinates: with a
// viewport 0..999 and the visible part starting at 0 it is 499; a visible part starting at 500
// gives -1, clamped to 0.
bool CSuRe_Image::RenderMain()
{
    if (!m_rViewport.isValid() || !m_rVisible.isValid() || !m_rCanvas.isValid())
        return false;
    const int split =
        std::clamp((m_rViewport.left() + m_rViewport.right()) / 2 - m_rVisible.left(), 0, m_rCanvas.width() - 1);
    m_MainRegion = GetRelativeRegion(m_rShiftedCanvas, false);
    const double f = SideBySide() ? 2.0 : 1.0;
    // The radar marker is sized by the inclusive region, placed by its start times f, then kept
    // inside the radar; it is set before the render, so it moves even when the render fails.
    if (m_rRadar.isValid()) {
        const SSuReRegion r = GetRelativeRegion(m_rShiftedCanvas, true);
        const int rw = m_rRadar.width(), rh = m_rRadar.height();
        const int mw = roundOff(rw * r.width), mh = roundOff(rh * r.height);
        const int x = std::clamp(roundOff(rw * r.x * f), 0, std::max(0, rw - mw));
        const int y = std::clamp(roundOff(rh * r.y), 0, std::max(0, rh - mh));
        m_rRadarMarker = QRect(m_rRadar.left() + x, m_rRadar.top() + y, mw, mh);
    }
    return RenderView(m_MainBuffer, m_MainPicture, m_rVisible.size(), split, m_MainRegion, f, "RenderMain");
}

// Hides any shown loupe first and returns true when that changed it or when it placed the loupe
// again. The loupe stays hidden with the pointer off the picture, over the shown radar or with no
// processed picture. It takes sd by sb source pixels around the pointer's picture position and
// shows them three times larger.
bool CSuRe_Image::UpdateLoupe(const QPoint &mouse)
{
    bool changed = false;
    if (m_bLoupeShown) {
        m_bLoupeShown = false;
        changed = true;
    }
    if (!m_rWidget.isValid() || !m_rLoupeSize.isValid() || !OverPicture(mouse))
        return changed;
    if (RadarShown() && m_rRadar.contains(mouse, true))
        return changed;
    const SSuReCompareData &d = Data();
    const int w = d.processedWidth, h = d.processedHeight;
    if (w <= 0 || h <= 0)
        return changed;
    const int lw = m_rLoupeSize.width(), lh = m_rLoupeSize.height();
    const int sd = LoupeSourceWidth(), sb = LoupeSourceHeight();
    const int halfD = roundOff(sd / 2.0), halfB = roundOff(sb / 2.0);
    const QRect visible = VisibleOnScreen();
    const bool side = SideBySide();

    // Split, the column is the first shown picture column plus the pointer's distance from the
    // visible left. Side by side, the distance is measured from the widget's middle for the right
    // half, so both halves map the pointer to the same picture column; m, a twelfth of the
    // narrower of the loupe width and the last content width, widens the range to g.
    int column, g;
    if (!side) {
        column = roundOff(w * m_MainRegion.x) + mouse.x() - visible.left();
        g = w;
    } else {
        const int m = std::min(lw, m_rLoupeContent.width()) / 12;
        const int centre = m_rWidget.center().x();
        const int distance = mouse.x() < centre ? mouse.x() - visible.left() : mouse.x() - centre;
        column = roundOff(2.0 * w * m_MainRegion.x) + distance + m;
        g = w + 2 * m;
    }
    int shiftX = 0, shiftY = 0;
    int first = column - halfD;
    int count = std::min(sd, g);
    int last = first + sd - 1;
    // Split with sd 91 (halfD 46) at column 10: first is -36, so the content moves 108 screen
    // pixels right and 55 columns remain, 0 to 54.
    if (first < 0) {
        // At the picture's left edge the corner sits inside the loupe, background beside it.
        if (!side) {
            shiftX = 3 * -first;
            count = std::min(sd + first, g);
        }
        first = 0;
        last = count - 1;
    }
    // Near the right edge, with w 1920 and column 1910, last is 1954; 57 columns remain and the
    // window becomes 1863 to 1919.
    if (last > g) {
        if (!side)
            count = std::min(g - last + sd, g);
        first = g - count;
        last = g - 1;
    }

    // Rows follow the same rules as columns, with the edge shift applied side by side as well.
    int top = roundOff(h * m_MainRegion.y) + mouse.y() - visible.top() - halfB;
    int bottom = top + sb - 1;
    int rowsAvailable;
    if (top < 0) {
        shiftY = 3 * -top;
        rowsAvailable = std::min(sb + top, h);
        top = 0;
        bottom = rowsAvailable - 1;
    } else {
        rowsAvailable = std::min(sb, h);
    }
    int rows, firstRow;
    if (bottom > h) {
        rows = std::min(h + sb - bottom, h);
        firstRow = h - rows;
    } else {
        rows = rowsAvailable;
        firstRow = top;
    }
    // The content is three screen pixels per source pixel. Split, the split column is counted from
    // the content's left edge, so subtracting shiftX keeps it under the loupe's middle, where
    // paintEvent draws the split line. Side by side, narrower content is centred and split at its
    // own middle.
    m_rLoupeContent = QRect(0, 0, roundOff(3.0 * count), roundOff(3.0 * rows));
    if (!side) {
        m_iLoupeSplit = (lw - 1) / 2 - shiftX;
    } else {
        if (m_rLoupeContent.width() < lw)
            shiftX = (lw - m_rLoupeContent.width()) / 2;
        m_iLoupeSplit = m_rLoupeContent.width() / 2;
    }
    // The loupe region is a fraction of one picture, which is why RenderLoupe passes f 1.
    m_LoupeRegion.x = double(first) / w;
    m_LoupeRegion.width = double(last) / w - m_LoupeRegion.x;
    m_LoupeRegion.y = double(firstRow) / h;
    m_LoupeRegion.height = double(bottom > h ? h - 1 : bottom) / h - m_LoupeRegion.y;

    QPoint offset(0, 0);
    const int outerW = lw + 2 * kFrame, outerH = lh + 2 * kFrame;
    // Mode 0 centres the loupe frame on the pointer, mode 1 keeps it 20 pixels off the pointer on
    // the chosen sides, and any other mode puts its top-left corner on the pointer.
    switch (m_pWindow->TopControls()->m_iLoupeMode) {
    case 0: offset = QPoint(-(outerW / 2), -(outerH / 2)); break;
    case 1: {
        // The side flips only near the edge it faces, so the loupe does not jump back and forth.
        if (m_LoupeSides.x() == 1 && m_rWidget.right() - mouse.x() < lw + 62)
            m_LoupeSides.setX(-1);
        else if (m_LoupeSides.x() == -1 && mouse.x() - m_rWidget.left() < lw + 62)
            m_LoupeSides.setX(1);
        if (m_LoupeSides.y() == 1 && m_rWidget.bottom() - mouse.y() < lh + 62)
            m_LoupeSides.setY(-1);
        else if (m_LoupeSides.y() == -1 && mouse.y() - m_rWidget.top() < lh + 62)
            m_LoupeSides.setY(1);
        // With the widget's right edge at 999, lw 340 and the pointer at x 600, 399 pixels remain,
        // fewer than 402, so the loupe moves left; it returns right only once fewer than 402
        // pixels remain to the left edge.
        offset = QPoint(m_LoupeSides.x() == 1 ? 20 : -outerW - 20, m_LoupeSides.y() == 1 ? 20 : -outerH - 20);
        break;
    }
    default: break;
    }
    // m_rLoupe is the outer rectangle with its frame; the content rectangle sits at the same
    // origin plus the edge shift, and paintEvent adds kFrame.
    const QPoint origin = mouse + offset;
    m_rLoupe = QRect(origin, QSize(outerW, outerH));
    m_rLoupeContent.translate(origin + QPoint(shiftX, shiftY));
    m_bLoupeShown = true;
    return true;
}

bool CSuRe_Image::RenderLoupe()
{
    if (!m_rLoupeSize.isValid() || !m_rLoupeContent.isValid())
        return false;
    return RenderView(m_LoupeBuffer, m_LoupePicture, m_rLoupeContent.size(), m_iLoupeSplit, m_LoupeRegion, 1.0,
                      "RenderLoupe");
}

// Only the processed picture appears in the radar. The engine resamples it into a 16-bit RGB
// buffer of three values per radar pixel, which is then converted into the ARGB32 buffer; an
// allocation or resampling failure returns false and leaves m_RadarPicture as it was.
bool CSuRe_Image::RenderRadar()
{
    const SSuReCompareData &d = Data();
    if (!m_rRadar.isValid() || !d.processed || d.processedWidth <= 0 || d.processedHeight <= 0)
        return false;
    const QSize size = m_rRadar.size();
    if (!PrepareBuffer(m_RadarBuffer, m_RadarPicture, size, "RenderRadar"))
        return false;
    const std::size_t count = std::size_t(size.width()) * std::size_t(size.height()) * 3;
    std::unique_ptr<std::uint16_t[]> temporary(new (std::nothrow) std::uint16_t[count]);
    if (!temporary)
        return false;
    const float w = float(d.processedWidth), h = float(d.processedHeight);
    if (MP_MT_ResampleRGB16(float(size.width()), float(size.height()), float(size.width()), w, h, 0.0f, 0.0f, w, h,
                            d.processed, temporary.get()) != 0)
        return false;
    std::uint32_t *out = m_RadarBuffer.HandleClearPolicy();
    MP_MT_RGB16ToARGB32(size.width(), size.height(), temporary.get(), out);
    m_RadarPicture =
        QImage(reinterpret_cast<const uchar *>(out), size.width(), size.height(), size.width() * 4, QImage::Format_ARGB32);
    return true;
}

// Fills the rectangle with 10-pixel squares, starting with the darker shade (shade - 10) at the
// top-left: pixels 0..9 of the first row are dark, 10..19 light. An invalid rectangle clears the
// picture and asks for no repaint.
bool CSuRe_Image::RenderChecker(const QRect &rect, int shade, Helper::CARGB32Buffer &buffer, QImage &picture)
{
    if (!rect.isValid()) {
        picture = QImage();
        return false;
    }
    if (!PrepareBuffer(buffer, picture, rect.size(), "RenderChecker"))
        return false;
    std::uint32_t *out = buffer.HandleClearPolicy();
    const std::uint32_t dark = 0xFF000000u | (std::uint32_t(MP_UI_GetBackgroundShade(shade - 10)) & 0xFFFFFFu);
    const std::uint32_t light = 0xFF000000u | (std::uint32_t(MP_UI_GetBackgroundShade(shade)) & 0xFFFFFFu);
    const int w = rect.width(), h = rect.height();
    for (int y = 0; y < h; ++y) {
        std::uint32_t *row = out + std::size_t(y) * std::size_t(w);
        const int squareRow = y / 10;
        for (int x = 0; x < w; ++x)
            row[x] = ((x / 10 + squareRow) & 1) ? light : dark;
    }
    picture = QImage(reinterpret_cast<const uchar *>(out), w, h, w * 4, QImage::Format_ARGB32);
    return true;
}

// Maps a radar point to centre fractions of the picture, so clicking the radar's middle centres
// the view on the picture's middle.
void CSuRe_Image::CentreFromRadar(const QPoint &point)
{
    SetCentre(double(point.x() - m_rRadar.left()) / double(m_rRadar.width()),
              double(point.y() - m_rRadar.top()) / double(m_rRadar.height()));
}

// Inside the shown radar's frame only the radar itself reacts: it centres there at once and starts
// a radar drag (mode 2), while the frame border starts nothing. Elsewhere over the picture the
// press starts a pan (mode 1).
void CSuRe_Image::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_LastMouse = p;
    if (m_rView.contains(p, true)) {
        if (RadarShown() && m_rRadarFrame.contains(p, true)) {
            if (m_rRadar.contains(p, true)) {
                CentreFromRadar(p);
                Request(eMAIN);
                m_iDragMode = 2;
            }
        } else if (OverPicture(p)) {
            m_iDragMode = 1;
            m_LastPanPoint = p;
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

// Panning turns pointer motion into centre motion in the opposite direction: with a 1920 picture,
// moving 96 pixels right lowers the centre by 0.05. A radar drag keeps following the pointer and
// SetCentre clamps it. The loupe is updated only while no drag runs.
void CSuRe_Image::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_LastMouse = p;
    quint32 flags = 0;
    if (m_iDragMode == 1) {
        if (p != m_LastPanPoint) {
            const QPoint old = m_LastPanPoint;
            m_LastPanPoint = p;
            QPoint s, a;
            CentreFrame(s, a);
            if (s.x() > 0 && s.y() > 0)
                SetCentre(m_fCentreX + double(old.x() - p.x()) / s.x(), m_fCentreY + double(old.y() - p.y()) / s.y());
        }
        flags |= eMAIN;
    } else if (m_iDragMode == 2) {
        CentreFromRadar(p);
        flags |= eMAIN;
    }
    if (m_pWindow->TopControls()->m_bLoupe && m_iDragMode == 0)
        flags |= eLOUPE;
    if (flags)
        Request(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

// Ending any drag renders the main picture once more; with the loupe on, the loupe is placed again
// at the release point.
void CSuRe_Image::mouseReleaseEvent(QMouseEvent *event)
{
    m_LastMouse = event->position().toPoint();
    quint32 flags = 0;
    if (m_iDragMode != 0) {
        m_iDragMode = 0;
        flags |= eMAIN;
    }
    if (m_pWindow->TopControls()->m_bLoupe)
        flags |= eLOUPE;
    if (flags)
        Request(flags);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

// Recentres on the picture's middle, except over the shown radar's frame.
void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_LastMouse = p;
    if (m_rView.contains(p, true) && !(RadarShown() && m_rRadarFrame.contains(p))) {
        SetCentre(0.5, 0.5);
        Request(eMAIN);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

// The flag is cleared directly so the requested repaint leaves the loupe out.
void CSuRe_Image::leaveEvent(QEvent *event)
{
    GUI::Log(QStringLiteral("CSuRe_Image::leaveEvent()"));
    if (m_pWindow->TopControls()->m_bLoupe && m_bLoupeShown) {
        m_bLoupeShown = false;
        Request(eREPAINT);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

// Source composition copies each drawn pixel, alpha included, without blending. Layers go in
// order: background at a third of the UI colour's brightness, view checkerboard, main picture with
// its split line and frame, radar, loupe.
void CSuRe_Image::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor background = opaque(MP_UI_GetBackgroundColor()).darker(300);
    painter.fillRect(m_rWidget.isValid() ? m_rWidget : rect(), background);
    if (!m_ViewBackground.isNull() && m_rView.isValid())
        painter.drawImage(m_rView, m_ViewBackground);

    // A 3-pixel line in frame colour 1 with a 1-pixel line in colour 2 on top, at the rectangle's
    // middle column; flat caps and bottom + 1 make it reach the last row.
    const auto splitLine = [&painter](const QRect &r) {
        const int x = r.left() + r.width() / 2;
        const QLine line(x, r.top(), x, r.bottom() + 1);
        painter.setPen(QPen(opaque(MP_UI_GetFrameColor(1)), 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line);
        painter.setPen(QPen(opaque(MP_UI_GetFrameColor(2)), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line);
    };
    if (m_rVisible.isValid() && m_rWidget.isValid() && !m_MainPicture.isNull()) {
        painter.drawImage(VisibleOnScreen().topLeft(), m_MainPicture);
        splitLine(m_rWidget);
        GUI::DrawRectTwoColor(painter, m_rWidget, Qt::gray, Qt::darkGray);
    }
    // The radar is drawn only with its marker set and while RadarShown holds.
    if (m_rRadar.isValid() && m_rRadarMarker.isValid() && !m_RadarPicture.isNull() && RadarShown()) {
        painter.fillRect(m_rRadarFrame, background);
        painter.drawImage(m_rRadar, m_RadarPicture);
        // Everything of the radar outside the marker at half brightness.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        // The clip leaves the marker out, so the area it shows stays at full brightness;
        // composition and clipping are restored before the outlines are drawn.
        painter.setClipRegion(QRegion(m_rRadarFrame).subtracted(QRegion(m_rRadarMarker)));
        painter.fillRect(m_rRadarFrame, QColor(128, 128, 128));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipping(false);
        GUI::DrawRectOutline(painter, m_rRadarMarker, Qt::white);
        GUI::DrawRectTwoColor(painter, m_rRadarFrame, Qt::gray, Qt::darkGray);
    }
    // The loupe is hidden during any drag, and clipping to the view cuts a loupe near the edge at
    // the view's border.
    if (m_rLoupe.isValid() && m_rLoupeContent.isValid() && !m_LoupePicture.isNull() &&
        m_pWindow->TopControls()->m_bLoupe && m_bLoupeShown && m_iDragMode == 0) {
        painter.setClipRect(m_rView);
        painter.fillRect(m_rLoupe, background);
        if (!m_LoupeBackground.isNull())
            painter.drawImage(m_rLoupe.adjusted(kFrame, kFrame, -kFrame, -kFrame), m_LoupeBackground);
        // m_rLoupeContent was placed from the outer origin, so adding kFrame moves it inside the
        // frame.
        painter.drawImage(m_rLoupeContent.topLeft() + QPoint(kFrame, kFrame), m_LoupePicture);
        splitLine(m_rLoupe);
        GUI::DrawRectTwoColor(painter, m_rLoupe, Qt::gray, Qt::darkGray);
    }
}
