/*
 * Implements the label bases. Theme colours come from the shell services' style-sheet expansion.
 * Margins are kept non-negative, and positions are mapped into 0..1 of the contents rectangle.
 * iCBaseLabel stores a whole-pixel margin and copies it into the base's float margin, which
 * GetInnerRectF reads.
 */
#include "gui/BaseLabel.h"

#include "gui/ShellServices.h"
#include "gui/ToolWindowHelpers.h"

#include <QtGui/QPainter>
#include <algorithm>

namespace GUI {

bool ThemeColor(const QString &placeholder, QColor &color)
{
    if (!g_pShellServices)
        return false;
    bool ok = false;
    // The expanded text is parsed as hexadecimal, so "FF8000" gives 0xFF8000; anything unparsable
    // returns false and leaves color untouched.
    const uint rgb = g_pShellServices->expandStyleSheet(placeholder, 2147483647).toUInt(&ok, 16);
    if (!ok)
        return false;
    // Only the low 24 bits are kept and alpha is forced opaque, so 0x12FF8000 becomes an opaque
    // FF8000.
    color = QColor::fromRgb(QRgb(0xFF000000u | (rgb & 0xFFFFFFu)));
    return true;
}

CBaseLabel::CBaseLabel(QWidget *parent) : QLabel(parent) {}

CBaseLabel::~CBaseLabel() = default;

void CBaseLabel::SetMargin(float margin)
{
    // A NaN margin also fails the comparison and stores 0.
    m_fMargin = margin > 0.0f ? margin : 0.0f;
}

void CBaseLabel::DrawBorder(QPainter &painter) const
{
    // save and restore keep the caller's pen unchanged.
    painter.save();
    const QRect r = contentsRect();
    QColor color;
    // Without a valid rectangle or a readable colour, no frame is drawn.
    if (r.isValid() && ThemeColor(QStringLiteral("STYLE_BORDERCOLOR"), color)) {
        painter.setPen(QPen(color, 1, Qt::SolidLine));
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomRight(), r.topRight());
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    painter.restore();
}

QColor CBaseLabel::GetBackgroundColor() const
{
    QColor color(Qt::black);
    // ThemeColor leaves the colour alone on failure, so black is the fallback.
    ThemeColor(QStringLiteral("STYLE_BACKGROUND"), color);
    return color;
}

QColor CBaseLabel::GetBackgroundColor2() const
{
    QColor color(Qt::black);
    ThemeColor(QStringLiteral("STYLE_BACKGROUND+2"), color);
    return color;
}

QRectF CBaseLabel::GetPixmapRect() const
{
    const QPixmap p = pixmap();
    if (p.isNull())
        return QRectF(0, 0, 0, 0);
    return QRectF(0, 0, p.width(), p.height());
}

QRectF CBaseLabel::GetInnerRectF() const
{
    const QRectF r(contentsRect());
    const qreal m = m_fMargin;
    // For example, 100x50 with margin 10 gives 80x30 at (10, 10); margin 25 fails the height test
    // and returns empty.
    if (r.width() > 2 * m && r.height() > 2 * m)
        return r.adjusted(m, m, -m, -m);
    return QRectF(0, 0, 0, 0);
}

QPointF CBaseLabel::ToRelativePosF(const QPointF &position) const
{
    const QRect r = contentsRect();
    if (r.width() <= 0 || r.height() <= 0)
        return QPointF(0, 0);
    // For example, (50, 300) in a 200x100 rectangle gives (0.25, 1.0) after clamping.
    return QPointF(std::clamp(position.x() / r.width(), 0.0, 1.0), std::clamp(position.y() / r.height(), 0.0, 1.0));
}

QPointF CBaseLabel::ToRelativePos(const QPoint &position) const
{
    return ToRelativePosF(QPointF(position));
}

iCBaseLabel::iCBaseLabel(QWidget *parent) : CBaseLabel(parent) {}

iCBaseLabel::~iCBaseLabel() = default;

void iCBaseLabel::SetMargin(int margin)
{
    m_iMargin = std::max(margin, 0);
    // This keeps GetInnerRectF in step with the integer margin.
    CBaseLabel::SetMargin(float(m_iMargin));
}

QRect iCBaseLabel::GetInnerRect() const
{
    const QRect r = contentsRect();
    const int m = m_iMargin;
    if (!IsPointInRectSize(r, QPoint(2 * m, 2 * m)))
        return QRect();
    return QRect(QPoint(r.left() + m, r.top() + m), QPoint(r.right() - m, r.bottom() - m));
}

QPointF iCBaseLabel::ToRelativePos(const QPoint &position) const
{
    const QRect r = contentsRect();
    if (!IsPointInRectSize(r, QPoint(0, 0)))
        return QPointF(0, 0);
    // The double casts avoid integer division, which would give only 0 or 1.
    return QPointF(std::clamp(double(position.x()) / r.width(), 0.0, 1.0),
                   std::clamp(double(position.y()) / r.height(), 0.0, 1.0));
}

} // namespace GUI
