#pragma once
// The selective painter: a modal window in which the user paints grey masks over the
// post-processed picture and sees local effects, composite pictures and textures computed through
// them. Every part reports a change with update flags; the window then refreshes all parts in one
// fixed order. It reaches the main window only through IShellServices.

#include "gui/Dialog.h"
#include "gui/PushButtons.h"

#include <QtCore/QSize>

#include <memory>

class IShellServices;
class CSePa_MaskContainer;
class CSePa_ImageContainer;
class CSePa_Painter;
class CSePa_CentralControls;
class CSePa_PaintControls;
class CSePa_MainControls;
class CSePa_MaskDisplayControls;
class CSePa_MaskControls;
class CSelectivePainter;

class CSePa_PageControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePa_PageControls(CSelectivePainter *window, QWidget *parent = nullptr);

signals:
    void SigClose();
};

class CSelectivePainter : public GUI::CDialog {
    Q_OBJECT
public:
    // Sets itself up for the shell's post-processed picture.
    explicit CSelectivePainter(IShellServices *shell, QWidget *parent = nullptr);
    ~CSelectivePainter() override;

    // The parts at the picture's size, the result computed once; false without a picture.
    bool PrepareForPicture();

    IShellServices *GetShell() const { return m_pShell; }
    CSePa_MaskContainer *GetMaskContainer() const { return m_pMaskContainer.get(); }
    CSePa_ImageContainer *GetImageContainer() const { return m_pImageContainer.get(); }
    CSePa_Painter *GetPainter() const { return m_pPainter.get(); }
    CSePa_CentralControls *GetCentralControls() const { return m_pCentralControls; }
    CSePa_PaintControls *GetPaintControls() const { return m_pPaintControls; }
    CSePa_MainControls *GetMainControls() const { return m_pMainControls; }
    CSePa_MaskDisplayControls *GetMaskDisplayControls() const { return m_pMaskDisplayControls; }
    CSePa_MaskControls *GetMaskControls() const { return m_pMaskControls; }
    CSePa_PageControls *GetPageControls() const { return m_pPageControls; }

    // Painting and the panels are possible only outside the pipette mode on the image page.
    bool IsEditPageShown() const;
    // The update road: every part in its fixed order.
    void UpdateControls(quint32 flags);

signals:
    void SigResetSelector();

public slots:
    void reject() override;
    void OnClose();
    void OnUpdate(quint32 flags);

private:
    IShellServices *m_pShell;
    std::unique_ptr<CSePa_MaskContainer> m_pMaskContainer;
    std::unique_ptr<CSePa_ImageContainer> m_pImageContainer;
    std::unique_ptr<CSePa_Painter> m_pPainter;
    CSePa_CentralControls *m_pCentralControls = nullptr;
    CSePa_PaintControls *m_pPaintControls = nullptr;
    CSePa_MainControls *m_pMainControls = nullptr;
    CSePa_MaskDisplayControls *m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls *m_pMaskControls = nullptr;
    CSePa_PageControls *m_pPageControls = nullptr;
};
