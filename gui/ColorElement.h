#pragma once
// One colour shown or edited as three integer boxes (red, green, blue or hue, saturation,
// lightness), with an optional swatch.

#include <QtGui/QColor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class QPixmap;

namespace GUI {

class CSpinBoxExt;

class CColorElement : public QWidget {
    Q_OBJECT
public:
    enum EMode : int { eMODE_RGB = 0, eMODE_HSL = 1, eMODE_FIELD = 2 };

    // The swatch shows the colour filled into a 1 x 1 picture, scaled; framed in the theme's
    // background colour when shown.
    class CNestedColorFieldLabel : public QLabel {
    public:
        explicit CNestedColorFieldLabel(QWidget *parent) : QLabel(parent) {}

    protected:
        void showEvent(QShowEvent *event) override;
    };

    CColorElement(int mode, bool withField, QWidget *parent = nullptr);
    // A swatch of the given size; none for an empty size.
    CColorElement(int mode, const QSize &fieldSize, QWidget *parent = nullptr);
    ~CColorElement() override;

    // Shows a colour without emitting SigValueChanged.
    void SetColor(const QColor &color);
    QColor GetColor() const { return m_Color; }
    void SetReadOnly(bool readOnly);
    int GetMode() const { return m_iMode; }

signals:
    void SigValueChanged();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void OnComponentChanged();

private:
    void BuildLayout(int mode, const QSize &fieldSize);
    void UpdateComponents();
    void UpdateField();
    bool HasBoxes() const { return m_pBoxes[0] && m_pBoxes[1] && m_pBoxes[2]; }

    int m_iMode = eMODE_RGB;
    QColor m_Color{0, 0, 0, 255};
    CSpinBoxExt *m_pBoxes[3] = {nullptr, nullptr, nullptr};
    CNestedColorFieldLabel *m_pField = nullptr;
    QPixmap *m_pFieldPixmap = nullptr;
};

} // namespace GUI
