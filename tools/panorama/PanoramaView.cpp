/*
 * Passes mouse input on the panorama picture on as signals. A left press records the press point
 * and starts a drag, each move during the drag reports the offset from that point, and the wheel
 * reports its vertical angle step. Every handler then hands the event to the scroll area.
 */
#include "tools/panorama/PanoramaView.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>

panoviewQScrollArea::panoviewQScrollArea(QWidget *parent) : QScrollArea(parent) {}

void panoviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_iPressX = pos.x();
    m_iPressY = pos.y();
    if (event->button() == Qt::LeftButton)
        m_bDragging = true;
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    // The drift follows the distance from the press point; once released, the view coasts.
    if (m_bDragging) {
        const QPoint pos = event->position().toPoint();
        // Press minus current, so moving the pointer 10 pixels right of the press point reports
        // -10.
        emit cursorDrag(m_iPressX - pos.x(), m_iPressY - pos.y());
    }
    QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    QScrollArea::mouseReleaseEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent *event)
{
    // Turning the wheel while the left button is held does not zoom.
    if (!(event->buttons() & Qt::LeftButton))
        emit wheelZoom(event->angleDelta().y());
    QScrollArea::wheelEvent(event);
}

panoviewQLabel::panoviewQLabel(QWidget *parent) : QLabel(parent) {}
