#pragma once
// The chooser of the free interface style: a colour field with a marker, a swatch of the chosen
// colour, and whether the corners are round.

#include "gui/HDRInfoDialog.h"

#include <QtWidgets/QLabel>

class QCheckBox;
class QPushButton;

// A label that reports presses and drags as positions relative to its size.
class HDRStyleColorLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void report(const QPointF &position);
};

class HDRStyleSelectWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget *parent = nullptr);
    ~HDRStyleSelectWindow() override;

    // Sets the committed and the pending colour (0xRRGGBB) and border flag; called before exec.
    void setStyle(int colour, bool border);
    // Draws the colour field with the marker at (x, y); the colour there becomes the pending one.
    void renderColorField(float x, float y);

    QStringList m_RecordedCalls;
    // What the main window reads after exec; changed only by a confirmed choice.
    int m_iCommittedColor = 0;
    bool m_bCommittedBorder = false;
    int m_iPendingColor = 0;
    bool m_bPendingBorder = false;
    float m_fMarkerX = 0.5f;
    float m_fMarkerY = 0.5f;

    HDRStyleColorLabel *m_pColorFieldLabel = nullptr;
    HDRStyleColorLabel *m_pSwatchLabel = nullptr;
    QCheckBox *m_pBorderCheckBox = nullptr;
    QCheckBox *m_pBrightCheckBox = nullptr;
    QPushButton *m_pDiscardButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};
