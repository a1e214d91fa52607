#pragma once
// The central area of the selective painter: a page stack of the image view, the texture
// selector and the colour wheel.

#include "gui/PushButtons.h"

#include <QtGui/QColor>

class CSelectivePainter;
class CSePa_ColorWheel;
class CSePa_Image;
class CSePa_Selector;
class QShortcut;
class QStackedWidget;

// Page 0 the image view, 1 the texture selector, 2 the colour wheel. Painting is possible only on
// page 0: opening another page stops it, and Escape closes the page again.
class CSePa_CentralControls : public GUI::CLocalSectionFrame {
    Q_OBJECT
public:
    explicit CSePa_CentralControls(CSelectivePainter *window, QWidget *parent = nullptr);
    CSePa_Image *GetImage() const { return m_pImage; }
    CSePa_Selector *GetSelector() const { return m_pSelector; }
    CSePa_ColorWheel *GetColorWheel() const { return m_pColorWheel; }
    QShortcut *GetCloseShortcut() const { return m_pCloseShortcut; }
    int GetPageIndex() const;
    void SetPageIndex(int page);

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigZoomMin();

public slots:
    void OnOpenSelector(int index);
    void OnResetSelector();
    void OnOpenColorWheel(int id, QColor color);
    void OnCloseCentralControls();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStackedWidget *m_pStack;
    CSePa_Image *m_pImage;
    CSePa_Selector *m_pSelector;
    CSePa_ColorWheel *m_pColorWheel;
    QShortcut *m_pCloseShortcut;
    bool m_bShownOnce = false;
};
