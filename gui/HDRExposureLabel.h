#pragma once
// A picture label with a highlight border, shared by the exposure dock, the batch window, the
// presets dock and the history docks. Those configure it through the public switches below.

#include <QtWidgets/QLabel>

class HDRExposureLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The selected border is shown.
    bool m_bHighlighted = false;
    // Off: neither a click nor setHighlighted changes the style or the state.
    bool m_bHighlightEnabled = true;
    // On: a click on a highlighted label leaves it highlighted.
    bool m_bKeepSelected = false;
    // On: a press only gets the base handling and emits nothing.
    bool m_bClicksDisabled = false;
    // The selected border is this + 2 pixels wide.
    int m_iBorderWidth = 2;

    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_bHighlighted; }
    // Applies the selected or the normal border; the state is left alone.
    void updateStyle(bool highlighted);

    // The label's fixed size for the current screen class.
    static QSize thumbnailSize();

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
