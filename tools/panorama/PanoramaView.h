#pragma once
// The panorama viewer's picture area: the scroll area turns the mouse into turning and zooming
// requests, the label shows the computed view and remembers what computing it cost.

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

class panoviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget *parent = nullptr);

    int m_iPressX = 0;
    int m_iPressY = 0;
    // A left press that has not been released yet: only then does moving turn the view.
    bool m_bDragging = false;

signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

class panoviewQLabel : public QLabel {
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget *parent = nullptr);

    // Milliseconds the last view took to compute.
    float m_fLastCalcTime = 1000.0f;
};
