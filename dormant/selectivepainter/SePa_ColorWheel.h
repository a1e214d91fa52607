#pragma once
// The colour wheel page of the selective painter: a hue wheel, full colours at the rim and white
// in the centre, smooth or as a grating of rings and sectors; a click picks the colour under the
// pointer for the mask setting that asked for it.

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"

#include <QtCore/QPoint>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <array>

class CSePa_ColorWheel;
class QCheckBox;
class QPushButton;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    static constexpr int kGratingCount = 2;

    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel, QWidget *parent = nullptr);

    // Draws both wheel pictures when their buffers had to grow, then finds the current colour.
    // Throws Helper::CExceptionInvalidParameter for a label below one pixel.
    void CreateImage();
    // The position of the wheel colour nearest to the wheel's current colour; (0, 0) for black.
    void SetCurrentColorPos();

    int GetGratingIndex() const { return m_iGratingIndex; }
    void SetGratingIndex(int index) { m_iGratingIndex = index; }
    int GetRadius() const { return m_iRadius; }
    QPoint GetCurrentColorPos() const { return m_CurrentColorPos; }
    const QImage &GetPicture(int grating) const { return m_Pictures[size_t(grating & 1)]; }
    // Where the current picture is drawn in the label: centred, shrunk to fit when the label
    // became smaller than the picture.
    QRect GetPictureRect() const;

signals:
    void SigColorSelect(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void DrawWheel(int grating, int side);
    // CreateImage for the label's new size; a failure is logged, never thrown into Qt.
    void RebuildForSize(const char *where);

    CSePa_ColorWheel *m_pWheel;
    QPoint m_CurrentColorPos{0, 0};
    bool m_bColorFound = false;  // the marker is drawn only for a found colour
    int m_iRadius = 0;
    int m_iGratingIndex = 0;
    std::array<Helper::CARGB32Buffer, kGratingCount> m_Buffers;
    std::array<QImage, kGratingCount> m_Pictures;
    QPoint m_Centre{0, 0};
};

class CSePa_ColorWheel : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_ColorWheel(QWidget *parent = nullptr);

    void SetColorId(int id) { m_iColorId = id; }
    int GetColorId() const { return m_iColorId; }
    void SetCurrentColor(const QColor &color) { m_CurrentColor = color; }
    QColor GetCurrentColor() const { return m_CurrentColor; }
    CSePa_ColorWheelLabel *GetLabel() const { return m_pLabel; }
    QCheckBox *GetGratingCheckBox() const { return m_pGrating; }

signals:
    void SigColorSelect(int id, QColor color);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor color);

private:
    int m_iColorId = -1;
    QColor m_CurrentColor{0, 0, 0};
    CSePa_ColorWheelLabel *m_pLabel;
    QCheckBox *m_pGrating;
};
