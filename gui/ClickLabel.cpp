/*
 * Turns every mouse press on the label into clicked().
 */
#include "gui/ClickLabel.h"

void _QLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
