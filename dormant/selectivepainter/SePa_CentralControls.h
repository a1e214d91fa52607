#pragma once
// The central area of the selective painter: a page stack of the image view, the texture
// selector and the colour wheel.

#include "gui/PushButtons.h"

class CSelectivePainter;
class CSePa_Image;
class CSePa_Selector;
class QStackedWidget;

// Page 0 the image view, 1 the texture selector, 2 the colour wheel.
class CSePa_CentralControls : public GUI::CLocalSectionFrame {
    Q_OBJECT
public:
    explicit CSePa_CentralControls(CSelectivePainter *window, QWidget *parent = nullptr);
    CSePa_Image *GetImage() const { return m_pImage; }
    CSePa_Selector *GetSelector() const { return m_pSelector; }
    int GetPageIndex() const;
    void SetPageIndex(int page);

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigZoomMin();

public slots:
    void OnResetSelector() {}

private:
    QStackedWidget *m_pStack;
    CSePa_Image *m_pImage;
    CSePa_Selector *m_pSelector;
};
