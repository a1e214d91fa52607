#pragma once
// A picture label with a highlight frame, shared by the docks and windows that show thumbnails.
// Reports the pointer entering and leaving it; clicks can be switched off entirely.

#include <QtWidgets/QLabel>

class HDRExposureLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget *parent = nullptr);

    void setBorderWidth(int width);
    int borderWidth() const { return m_iBorderWidth; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_bHighlighted; }
    // keepHighlight: a click on a highlighted label leaves it highlighted; clickable false: clicks
    // neither toggle the highlight nor emit clicked().
    void setClickBehaviour(bool keepHighlight, bool clickable);
    bool isClickable() const { return m_bClickable; }

signals:
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_iBorderWidth = 0;
    bool m_bHighlighted = false;
    bool m_bKeepHighlight = false;
    bool m_bClickable = true;
};
