// The subtitle as the image writer burns it in: white text, no box (the writer draws its own
// background). Stands in until the crop window's subtitle drawing is built.
#include "tools/CCropWindow.h"

#include "tools/SCropData.h"

#include <QtGui/QFont>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <algorithm>

void CCropWindow::PaintSubtitle(QPainter *painter, const SCropData *data)
{
    if (!painter || !data || !painter->device())
        return;
    const int w = painter->device()->width();
    const int h = painter->device()->height();
    if (w <= 0 || h <= 0 || data->strText.isEmpty())
        return;
    int divisor = 0;
    switch (data->iTextSize) {
    case 0: divisor = 40; break;
    case 1: divisor = 30; break;
    case 2: divisor = 20; break;
    default: return;
    }
    const int margin = std::max(h / 20, 1);
    painter->save();
    QFont font(data->strFontName);
    font.setPointSizeF(std::max(double(std::min(w, h)) / divisor, 0.01));
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    painter->setPen(QColor(255, 255, 255, 255));
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    const QRect box(0, margin, w, std::max(h - 2 * margin, 1));
    painter->drawText(box, Qt::AlignHCenter | (data->bTextBottom ? Qt::AlignBottom : Qt::AlignTop), data->strText);
    painter->restore();
}
