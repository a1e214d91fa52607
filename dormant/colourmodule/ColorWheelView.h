#pragma once
// The colour wheel view of a colour-module layer.

#include <QtWidgets/QWidget>

namespace ColorModule {

// The layer's colour wheel view. Its four updates report that nothing changed; the greyed-wheel
// flag can be cleared so that a pasted layer rebuilds it.
class CColorImage : public QWidget {
    Q_OBJECT
public:
    explicit CColorImage(QWidget *parent = nullptr);
    bool UpdateHoverMarker() { return false; }
    bool UpdateDrag() { return false; }
    bool UpdateBackgroundImage() { return false; }
    bool UpdateColorImage() { return false; }
    bool IsGreyReady() const { return m_bGreyReady; }
    void ClearGreyReady() { m_bGreyReady = false; }

signals:
    void SigUpdate(unsigned int flags);

private:
    bool m_bGreyReady = true;
};

} // namespace ColorModule
