#pragma once
// Base of the image views of the tool windows: a margin around the picture, the theme's border
// and background colours, and positions relative to the picture area (0..1), so markers survive
// a change of the widget's size.

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtWidgets/QLabel>

class QPainter;

namespace GUI {

class CBaseLabel : public QLabel {
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget *parent = nullptr);
    ~CBaseLabel() override;

    // Values of 0 or less store 0.
    void SetMargin(float margin);
    float GetMargin() const { return m_fMargin; }

    // One-pixel frame along the contents rectangle in the theme's border colour.
    void DrawBorder(QPainter &painter) const;
    QColor GetBackgroundColor() const;
    // The theme's "STYLE_BACKGROUND+2"; black without the main window or a readable colour.
    QColor GetBackgroundColor2() const;
    QRect GetContentsRect() const { return contentsRect(); }
    QRectF GetContentsRectF() const { return QRectF(contentsRect()); }
    QRectF GetPixmapRect() const;
    // The contents rectangle shrunk by the margin, or empty when it is not wider and higher than
    // twice the margin.
    QRectF GetInnerRectF() const;
    // Position divided by the contents rectangle's size (its origin is not subtracted), clamped
    // to 0..1; (0, 0) for an empty rectangle.
    QPointF ToRelativePosF(const QPointF &position) const;
    QPointF ToRelativePos(const QPoint &position) const;

private:
    float m_fMargin = 0.0f;
};

// The label base of the painter's picture views: the margin is whole pixels.
class iCBaseLabel : public CBaseLabel {
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget *parent = nullptr);
    ~iCBaseLabel() override;

    // Values of 0 or less store 0; the float margin of the base follows.
    void SetMargin(int margin);
    int GetMargin() const { return m_iMargin; }

    // The contents rectangle moved in by the margin; QRect() unless it holds twice the margin.
    QRect GetInnerRect() const;
    // Position divided by the contents rectangle's size (its origin is not subtracted), clamped
    // to 0..1; (0, 0) for an empty rectangle.
    QPointF ToRelativePos(const QPoint &position) const;

private:
    int m_iMargin = 0;
};

// Reads an expanded colour placeholder such as "STYLE_BORDERCOLOR" as RRGGBB; false without the
// main window or when the text is not a hexadecimal number.
bool ThemeColor(const QString &placeholder, QColor &color);

} // namespace GUI
