#include "gui/HDRExposureLabel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

HDRExposureLabel::HDRExposureLabel(QWidget *parent) : QLabel(parent) {}

void HDRExposureLabel::setBorderWidth(int width)
{
    m_iBorderWidth = qMax(0, width);
    update();
}

void HDRExposureLabel::setHighlighted(bool highlighted)
{
    if (m_bHighlighted == highlighted)
        return;
    m_bHighlighted = highlighted;
    update();
}

void HDRExposureLabel::setClickBehaviour(bool keepHighlight, bool clickable)
{
    m_bKeepHighlight = keepHighlight;
    m_bClickable = clickable;
}

void HDRExposureLabel::mousePressEvent(QMouseEvent *event)
{
    if (!m_bClickable || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    if (!(m_bHighlighted && m_bKeepHighlight))
        setHighlighted(!m_bHighlighted);
    emit clicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void HDRExposureLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit left();
}

void HDRExposureLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_bHighlighted || m_iBorderWidth <= 0)
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(m_iBorderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const int half = m_iBorderWidth / 2;
    painter.drawRect(rect().adjusted(half, half, -half - (m_iBorderWidth % 2 ? 1 : 0), -half - (m_iBorderWidth % 2 ? 1 : 0)));
}
