// The subtitle of a crop: shared by the crop window's preview and the image writer, which calls it
// on its worker threads, so nothing here touches a widget.
#include "tools/CCropWindow.h"

#include "tools/SCropData.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <algorithm>

// Draws the subtitle in rect, aligned to its top or bottom, optionally over a half-transparent
// grey box. The painter is saved and restored, so its state is left as found.
void DrawCropSubtitle(QPainter *painter, const Helper::CClampedRect<int> &rect, const SCropData *data,
                      bool withBackground)
{
    if (!painter || !data || !painter->device())
        return;
    if (!rect.IsUsable())
        return;
    // Text sizes 0, 1 and 2 divide the shorter side by 40, 30 and 20, and any other size draws
    // nothing; a 1200 x 800 rect at size 1 gives 800 / 30, about 26.7 points.
    int divisor = 0;
    switch (data->iTextSize) {
    case 0: divisor = 40; break;
    case 1: divisor = 30; break;
    case 2: divisor = 20; break;
    default: return;
    }
    painter->save();
    const int w = rect.Right() - rect.Left();
    const int h = rect.Bottom() - rect.Top();
    // A twentieth of the height when that is 2 or more, else 1: h = 800 gives 40 and h = 30 gives
    // 1.
    const int margin = h / 20 >= 2 ? h / 20 : 1;
    QFont font(data->strFontName);
    const float size = std::max(float(std::min(w, h)) / float(divisor), 0.01f);
    font.setPointSizeF(size);
    // The render hint alone leaves glyph edges grey; the writer needs plain white text.
    font.setStyleStrategy(QFont::NoAntialias);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    // Width and height are capped at the device's size.
    const QRect box(rect.Left(), rect.Top() + margin, std::min(w, painter->device()->width()),
                    std::min(h - 2 * margin, painter->device()->height()));
    const int flags = Qt::AlignHCenter | (data->bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
    if (withBackground && !data->strText.isEmpty() && data->bTextBackground) {
        const QRect text = QFontMetrics(font, painter->device()).boundingRect(box, flags, data->strText);
        // The box extends beyond the text by 0.35, 0.25, 0.2 and 0.15 of the point size on the
        // left, right, top and bottom, kept inside rect.
        const int l = std::max(text.left() - Helper::Round(0.35f * size), rect.Left());
        const int r = std::min(text.right() + Helper::Round(0.25f * size), rect.Right());
        const int t = std::max(text.top() - Helper::Round(0.2f * size), rect.Top());
        const int b = std::min(text.bottom() + Helper::Round(0.15f * size), rect.Bottom());
        if (r >= l && b >= t) {
            painter->setPen(Qt::NoPen);
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->fillRect(QRect(QPoint(l, t), QPoint(r, b)), QColor(64, 64, 64, 128));
        }
    }
    painter->setPen(QColor(255, 255, 255, 255));
    // Source mode writes the text pixels as they are instead of blending them with what lies
    // beneath.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawText(box, flags, data->strText);
    painter->restore();
}

void CCropWindow::PaintSubtitle(QPainter *painter, const SCropData *data)
{
    if (!painter || !painter->device())
        return;
    const int w = painter->device()->width();
    const int h = painter->device()->height();
    if (w <= 0 || h <= 0)
        return;
    Helper::CClampedRect<int> rect;
    // The whole device serves as both the range and the rectangle.
    rect.SetHorizontalRange(0, w);
    rect.SetVerticalRange(0, h);
    rect.SetValues(0, 0, w, h);
    DrawCropSubtitle(painter, rect, data, false);
}
