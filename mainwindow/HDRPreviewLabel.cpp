/*
 * Implements the two widgets of the central view: a scroll area that records press, button and
 * drag state and turns gestures into signals, and a label that paints the pixmap with a navigator
 * box, progress texts and a floating loupe. Press and release on the scroll area repaint its
 * widget, and during paint the label reads the scroll area's isPressed, isLeftButton and
 * dragDistance2 to decide whether the navigator shows. Mouse moves and wheel turns over the label
 * are scaled from label to pixmap coordinates and emitted as signals. The loupe is a separate
 * top-level window that follows the global cursor only while a colour pick runs.
 */
#include "mainwindow/HDRPreviewLabel.h"

#include "document/ExposurePictures.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ViewRender.h"
#include "gui/Cursors.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPositionPicker.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

// True only while an override cursor is set and the pick mode is 4; mouseMoveEvent and enterEvent
// use it to show the loupe.
bool colourPickRuns()
{
    return QGuiApplication::overrideCursor() && g_iActivePickMode == 4;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// _QScrollArea

_QScrollArea::_QScrollArea(QWidget *parent) : QScrollArea(parent) {}

void _QScrollArea::repaintPicture()
{
    update();
    if (widget())
        widget()->update();
}

void _QScrollArea::mousePressEvent(QMouseEvent *event)
{
    // Records the scroll positions at the press, so cursorDrag can report each move against a
    // fixed origin instead of accumulating deltas.
    setCursor(g_CursorClosedHand);
    m_PressPos = event->position().toPoint();
    m_iHStart = horizontalScrollBar()->value();
    m_iVStart = verticalScrollBar()->value();
    m_bLeftButton = event->button() == Qt::LeftButton;
    // Resets the squared distance so a new press starts below the navigator threshold of 25.
    m_iDragDistance2 = 0;
    // Repaints only on the change from released to pressed, so the label's paintNavigator can
    // react at once.
    if (!m_bPressed) {
        m_bPressed = true;
        repaintPicture();
    }
    // The right button shows the other image while held; mouseReleaseEvent sends false for the
    // same button.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    setCursor(g_CursorOpenHand);
    if (m_bPressed) {
        m_bPressed = false;
        repaintPicture();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    // A running pick owns the mouse: the picture stays where it is.
    if (!QGuiApplication::overrideCursor()) {
        const QPoint pos = event->position().toPoint();
        // Press minus current, so dragging right gives a negative dx; with the start scroll values
        // the receiver can place the scroll bars directly.
        const int dx = m_PressPos.x() - pos.x();
        const int dy = m_PressPos.y() - pos.y();
        const int previous = m_iDragDistance2;
        // Squared, so 25 means a 5 pixel move: dx 3 and dy 4 give 9 + 16 = 25.
        m_iDragDistance2 = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, quint32(m_iHStart), quint32(m_iVStart));
        // A picture pinned at a scroll limit does not repaint by itself when the navigator is due.
        if (m_bPressed && previous < 25 && m_iDragDistance2 >= 25 && widget())
            widget()->update();
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent *event)
{
    // Emitted before the base handler lays out the viewport.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// _QPreviewLabel

_QPreviewLabel::_QPreviewLabel(_QScrollArea *scrollArea) : QLabel(scrollArea), m_pScrollArea(scrollArea)
{
    // No parent, so the destructor deletes it; as a top-level window it can hang outside the view
    // beside the cursor.
    m_pLoupe = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pLoupe->setFixedSize(105, 105);
    m_pLoupe->hide();
    // Needed so mouseMoveEvent fires without a button held, for the moveSignal readout and the
    // loupe.
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel()
{
    delete m_pLoupe;
}

QSize _QPreviewLabel::navigatorSize(const QSize &scrollArea, const QSize &pixmap)
{
    // Each side is 30 % of the scroll area, capped at the pixmap's side: an area 1000 wide gives
    // 300, but a pixmap 200 wide caps it at 200.
    int nw = std::clamp(int(float(scrollArea.width()) * 0.3f), 0, std::max(0, pixmap.width()));
    int nh = std::clamp(int(float(scrollArea.height()) * 0.3f), 0, std::max(0, pixmap.height()));
    CalcFitSize(&nw, &nh, pixmap.width(), pixmap.height());
    return QSize(nw, nh);
}

QString _QPreviewLabel::remainingTimeText(float progress, float elapsedMs)
{
    // Negative seconds left, scaled by 1.1; r adds 1 after truncation. Progress 0.5 after 100000
    // ms gives -110, r 111, so "1 Minute 51 Sekunden". The caller must keep progress above 0.
    const float quotient = elapsedMs * -1.1f / 1000.0f * (1.0f - progress) / progress;
    const int r = 1 - int(quotient);
    const int m = r / 60;
    const int s = r % 60;
    if (m >= 2)
        return QStringLiteral("%1 %2 %3 %4").arg(m).arg(tr("Minuten")).arg(s).arg(tr("Sekunden"));
    if (m == 1)
        return QStringLiteral("%1 %2 %3 %4").arg(m).arg(tr("Minute")).arg(s).arg(tr("Sekunden"));
    return QStringLiteral("%1 %2").arg(s).arg(tr("Sekunden"));
}

QStringList _QPreviewLabel::busyLines(int state, float progress, float elapsedMs)
{
    const bool gallery = state == 2;
    QStringList lines;
    // Progress 0.42 prints " ... 42%".
    lines << (gallery ? tr("Galerie wird erstellt") : tr("Vorschaubilder werden erzeugt")) +
                 QString::asprintf(" ... %3.0f%%", double(progress * 100.0f));
    QString second = gallery ? tr("ESC zum abbrechen") : tr("Bitte einen Moment Geduld");
    // One pair of dots per tenth: progress 0.35 wraps the text three times, giving ". . . text . .
    // .".
    const int dots = int(progress * 10.0f);
    for (int i = 0; i < dots; ++i)
        second = QStringLiteral(". ") + second + QStringLiteral(" .");
    lines << second;
    // Guards remainingTimeText against dividing by zero progress.
    if (progress > 0.0f && elapsedMs > 0.0f)
        lines << tr("verbleibende Berechnungszeit") + QStringLiteral(": ") + remainingTimeText(progress, elapsedMs);
    return lines;
}

QPoint _QPreviewLabel::fromViewport(const QPoint &point) const
{
    QWidget *viewport = parentWidget();
    // Converts from the parent's coordinates into the label's; with no parent the point is
    // returned unchanged.
    return viewport ? mapFrom(viewport, point) : point;
}

void _QPreviewLabel::paintEvent(QPaintEvent *)
{
    const QPixmap pixmap = this->pixmap();
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    // Source mode copies the pixels, alpha included, stretched over the whole label; the navigator
    // and texts are painted afterwards so they lie on top.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (MP_UI_GetSmoothPreview() == 1)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(0, 0, width(), height()), pixmap);
    paintNavigator(painter, pixmap);
    paintBusyTexts(painter);
}

void _QPreviewLabel::paintNavigator(QPainter &painter, const QPixmap &pixmap)
{
    _QScrollArea *area = m_pScrollArea;
    // Shows only while pressed and when the label exceeds the area in some direction. A left press
    // shows it at once; another button needs a 5 pixel drag. Once shown it stays until release.
    const bool shown = area && area->isPressed() && (width() > area->width() || height() > area->height()) &&
                       (m_bNavigatorShown || area->isLeftButton() || area->dragDistance2() >= 25);
    if (!shown) {
        m_bNavigatorShown = false;
        return;
    }
    m_bNavigatorShown = true;

    const QSize box = navigatorSize(area->size(), pixmap.size());
    const int nw = box.width(), nh = box.height();
    if (nw <= 0 || nh <= 0)
        return;
    // Places the box 25 pixels from the bottom-left of the visible area, mapped into label
    // coordinates.
    const QPoint corner = fromViewport(QPoint(25, area->height() - nh - 25));
    int nx = corner.x(), ny = corner.y();
    if (nx < 0)
        nx = 25;
    // Lifts the box when it would reach more than 3 pixels into the bottom margin of a label
    // shorter than the area.
    if (ny > height() - nh - 25 + 3)
        ny = height() - nh - 25;

    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QPen pen{QColor(Qt::gray)};
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(nx - 6, ny - 6, nw + 11, nh + 11);
    pen.setColor(QColor(Qt::darkGray));
    painter.setPen(pen);
    painter.drawRect(nx - 5, ny - 5, nw + 10, nh + 10);
    painter.fillRect(QRect(nx - 5, ny - 5, nw + 10, nh + 10),
                     QColor(QRgb(unsigned(MP_UI_GetBackgroundColor()))).darker(300));

    // A fast step to twice the size, then a smooth one: fluid while panning large pictures.
    if (m_Thumb.isNull() || m_iThumbKey != pixmap.cacheKey() || m_ThumbSize != box) {
        m_Thumb = pixmap.scaled(2 * nw, 2 * nh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_iThumbKey = pixmap.cacheKey();
        m_ThumbSize = box;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(nx, ny, m_Thumb);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Darkens the whole thumbnail by half; the visible part is redrawn undarkened below.
    painter.fillRect(QRect(nx, ny, nw, nh), QColor(0, 0, 0, 128));

    // The visible part of the picture, undarkened and outlined.
    QPoint a = fromViewport(QPoint(0, 0));
    QPoint b = fromViewport(QPoint(area->width(), area->height()));
    // Clamped to the label, since a small label leaves viewport space around it.
    a = QPoint(std::max(0, a.x()), std::max(0, a.y()));
    b = QPoint(std::min(width(), b.x()), std::min(height(), b.y()));
    const float lw = float(std::max(1, width())), lh = float(std::max(1, height()));
    // Scales label coordinates to the thumbnail: a label 2000 wide, a box 200 wide and a visible
    // span 500 to 1500 give x1 50 and x2 150.
    const int x1 = int(float(a.x()) / lw * float(nw)), y1 = int(float(a.y()) / lh * float(nh));
    const int x2 = int(float(b.x()) / lw * float(nw)), y2 = int(float(b.y()) / lh * float(nh));
    // QRect's corner form includes the right edge, hence minus 1.
    const QRect part(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (part.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawPixmap(part.translated(nx, ny), m_Thumb, part);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QPen outline(QColor(224, 224, 255));
        outline.setWidth(2);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(part.translated(nx, ny));
    }
    painter.restore();
}

void _QPreviewLabel::paintBusyTexts(QPainter &painter)
{
    const int state = MP_UI_GetPreviewGeneration();
    if (state <= 0 || !m_pScrollArea)
        return;
    const QStringList lines =
        busyLines(state, MP_UI_GetPreviewGenerationProgress(), MP_UI_GetPreviewGenerationTime());
    static const int sizes[3] = {18, 12, 11};
    static const int drops[3] = {0, 42, 84};
    const QColor colours[3] = {QColor(Qt::white), QColor(255, 255, 192), QColor(Qt::white)};
    // The extra height of the area over the label, which keeps the text centred in view when the
    // picture is shorter.
    const int g = std::max(0, m_pScrollArea->height() - height());
    const QPoint shadow = fromViewport(QPoint(2, 32));
    const QPoint text = fromViewport(QPoint(0, 30));

    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < int(lines.size()) && i < 3; ++i) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(sizes[i]);
        painter.setFont(font);
        // AlignCenter centres each line in a rect of height h, so a drop of 42 lowers the line by
        // 21 pixels.
        const int h = g + 30 + drops[i];
        painter.setPen(QColor(Qt::black));
        // Black copy 2 pixels right and down as a shadow, before the coloured text.
        painter.drawText(QRect(shadow.x(), shadow.y(), m_pScrollArea->width(), h), Qt::AlignCenter, lines[i]);
        painter.setPen(colours[i]);
        painter.drawText(QRect(text.x(), text.y(), m_pScrollArea->width(), h), Qt::AlignCenter, lines[i]);
    }
    painter.restore();
}

void _QPreviewLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
}

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPixmap pixmap = this->pixmap();
    if (!pixmap.isNull() && width() > 0) {
        // One scale for both axes, from the widths alone: pixmap 4000 and label 1000 give 4, so
        // position (100, 50) reads pixel (400, 200).
        const float scale = float(pixmap.width()) / float(width());
        const QPoint pos = event->position().toPoint();
        const int px = int(float(pos.x()) * scale);
        const int py = int(float(pos.y()) * scale);
        // A drag that leaves the label keeps reporting positions outside the picture: not a pixel.
        if (px >= 0 && py >= 0 && px < pixmap.width() && py < pixmap.height()) {
            const QRgb colour = pixmap.copy(px, py, 1, 1).toImage().pixel(0, 0);
            emit moveSignal(QPoint(px, py), colour);
        }
        // Gets the unclamped position; updateLoupe clamps it itself.
        if (colourPickRuns())
            updateLoupe(pixmap, px, py, event->globalPosition().toPoint());
        else
            m_pLoupe->hide();
    }
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::updateLoupe(const QPixmap &pixmap, int px, int py, const QPoint &globalPos)
{
    // Keeps the 7 by 7 block around the pixel inside the pixmap: width 100 limits px to 3 to 96.
    px = std::max(3, std::min(px, pixmap.width() - 4));
    py = std::max(3, std::min(py, pixmap.height() - 4));
    std::unique_ptr<std::uint32_t[]> patch(new (std::nothrow) std::uint32_t[7 * 7]);
    std::unique_ptr<std::uint32_t[]> view(new (std::nothrow) std::uint32_t[105 * 105]);
    // When an allocation fails the loupe keeps its last picture but still follows the cursor.
    if (patch && view) {
        const QImage block =
            pixmap.copy(px - 3, py - 3, 7, 7).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                patch[y * 7 + x] = (x < block.width() && y < block.height()) ? block.pixel(x, y) : 0xff000000u;
        MP_UI_CalcPixelMagnifier(105, 105, 7, 7, patch.get(), view.get());
        // Stride 420 is 105 pixels of 4 bytes. The image wraps view without copying, so it must be
        // used before view is freed at the end of this block.
        const QImage image(reinterpret_cast<const uchar *>(view.get()), 105, 105, 420, QImage::Format_ARGB32);
        SThreadSafePixmap loupe(&image);
        m_pLoupe->setPixmap(loupe.m_Pixmap);
    }
    // Offset 10 pixels down and right so the loupe does not cover the cursor.
    m_pLoupe->move(globalPos + QPoint(10, 10));
}

void _QPreviewLabel::wheelEvent(QWheelEvent *event)
{
    // Taken here so that the wheel only zooms and never scrolls.
    event->accept();
    const QPixmap pixmap = this->pixmap();
    if (pixmap.isNull() || width() <= 0)
        return;
    const float scale = float(pixmap.width()) / float(width());
    const QPointF pos = event->position();
    // Sends the vertical delta and the cursor in pixmap coordinates, scaled like mouseMoveEvent,
    // so zoom can centre on that pixel.
    emit wheelZoom(event->angleDelta().y(),
                   QPoint(int(float(int(pos.x())) * scale), int(float(int(pos.y())) * scale)));
}

void _QPreviewLabel::enterEvent(QEnterEvent *event)
{
    m_bHovered = true;
    // Shows the loupe on entry only when a colour pick already runs.
    m_pLoupe->setVisible(colourPickRuns());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent *event)
{
    m_bHovered = false;
    // Lets receivers clear what moveSignal reported; the loupe hides with it.
    emit leaveSignal();
    m_pLoupe->hide();
    QLabel::leaveEvent(event);
}
