#pragma once
// The two widgets of the central view: the scroll area that pans and reports gestures, and the
// label that paints the picture, the navigator, the busy texts and the loupe. Both only send
// requests; the view decides the zoom.

#include <QtCore/QPoint>
#include <QtGui/QPixmap>
#include <QtGui/QRgb>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

class QPainter;

class _QScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget *parent = nullptr);

    bool isPressed() const { return m_bPressed; }
    bool isLeftButton() const { return m_bLeftButton; }
    int dragDistance2() const { return m_iDragDistance2; }

signals:
    void cursorDrag(qint32 dx, qint32 dy, quint32 startX, quint32 startY);
    void sizeUpdated();
    void doubleClick();
    void SigSwapImage(bool before);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void repaintPicture();

    QPoint m_PressPos;
    int m_iHStart = 0;
    int m_iVStart = 0;
    bool m_bPressed = false;
    int m_iDragDistance2 = 0;
    bool m_bLeftButton = false;
};

class _QPreviewLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QPreviewLabel(_QScrollArea *scrollArea);
    ~_QPreviewLabel() override;

    bool isNavigatorShown() const { return m_bNavigatorShown; }
    bool isHovered() const { return m_bHovered; }
    QLabel *loupe() const { return m_pLoupe; }

    // Navigator box: 30 % of the scroll area, within the pixmap, fitted to its aspect.
    static QSize navigatorSize(const QSize &scrollArea, const QSize &pixmap);
    // The busy lines of the preview generation (state 1 browsers, 2 gallery); the third only with
    // progress and time above 0.
    static QStringList busyLines(int state, float progress, float elapsedMs);
    // The estimated remaining time of the generation.
    static QString remainingTimeText(float progress, float elapsedMs);

signals:
    void moveSignal(QPoint position, QRgb colour);
    void leaveSignal();
    void wheelZoom(qint32 delta, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintNavigator(QPainter &painter, const QPixmap &pixmap);
    void paintBusyTexts(QPainter &painter);
    void updateLoupe(const QPixmap &pixmap, int px, int py, const QPoint &globalPos);
    QPoint fromViewport(const QPoint &point) const;

    _QScrollArea *m_pScrollArea = nullptr;
    QLabel *m_pLoupe = nullptr;
    bool m_bNavigatorShown = false;
    bool m_bHovered = false;
    // The navigator's thumbnail of the last pixmap and size: panning repaints it many times.
    qint64 m_iThumbKey = 0;
    QSize m_ThumbSize;
    QPixmap m_Thumb;
};
