/*
 * Builds the selective painter dialog: it creates the mask container, image container and painter,
 * puts the central controls beside a column of side panels, and wires their signals together. Each
 * panel, the view, the radar and the painter report changes through SigUpdate to OnUpdate.
 * OnUpdate hands the flags on to every panel's UpdateControls and logs any std::exception instead
 * of letting it escape. The constructor calls PrepareForPicture before choosing the first mask and
 * running the first update with flags 0. The page controls' close button reaches OnClose, which
 * accepts the dialog.
 */
#include "dormant/selectivepainter/SePa_Window.h"

#include "dormant/selectivepainter/SePa_CentralControls.h"
#include "dormant/selectivepainter/SePa_ColorWheel.h"
#include "dormant/selectivepainter/SePa_MaskContainer.h"
#include "dormant/selectivepainter/SePa_MaskControls.h"
#include "dormant/selectivepainter/SePa_MaskDisplay.h"
#include "dormant/selectivepainter/SePa_PaintControls.h"
#include "dormant/selectivepainter/SePa_Painter.h"
#include "dormant/selectivepainter/SePa_Selector.h"
#include "dormant/selectivepainter/SePa_ViewParts.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <exception>

// The painter's icons live in the dormant library, which is linked statically.
static void initPainterIcons() { Q_INIT_RESOURCE(PainterIcons); }

// The stretch pushes the close button to the right edge, and the button's click reaches the
// window's OnClose only by way of SigClose.
CSePa_PageControls::CSePa_PageControls(CSelectivePainter *window, QWidget *parent) : GUI::CGlobalSectionFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *close = new QPushButton(CSelectivePainter::tr("Schließen"), this);
    layout->addStretch(1);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &CSePa_PageControls::SigClose);
    connect(this, &CSePa_PageControls::SigClose, window, &CSelectivePainter::OnClose);
}

// The three helpers are owned through unique_ptr, while the panels are parented to the dialog, so
// Qt deletes them along with it.
CSelectivePainter::CSelectivePainter(IShellServices *shell, QWidget *parent)
    : GUI::CDialog(parent), m_pShell(shell), m_pMaskContainer(std::make_unique<CSePa_MaskContainer>(this)),
      m_pImageContainer(std::make_unique<CSePa_ImageContainer>()), m_pPainter(std::make_unique<CSePa_Painter>(this))
{
    // Registering the resource first lets any panel built below load icons from it.
    initPainterIcons();
    setWindowTitle(tr("Selektives Malen"));
    m_pCentralControls = new CSePa_CentralControls(this, this);
    m_pPaintControls = new CSePa_PaintControls(this, this);
    m_pMainControls = new CSePa_MainControls(this, this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this, this);
    m_pMaskControls = new CSePa_MaskControls(this, this);
    m_pPageControls = new CSePa_PageControls(this, this);

    // The central controls take all spare width. Inside the side column, the mask controls take
    // the spare height.
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_pCentralControls, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(m_pMainControls);
    side->addWidget(m_pMaskDisplayControls);
    side->addWidget(m_pPaintControls);
    side->addWidget(m_pMaskControls, 1);
    side->addWidget(m_pPageControls);
    layout->addLayout(side);

    // Painting stops wherever another tool takes over; the central pages open from the mask panel
    // and close from their own controls.
    connect(m_pPainter.get(), &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pPainter.get(), &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pCentralControls->GetColorWheel(), &CSePa_ColorWheel::SigClose, m_pCentralControls,
            &CSePa_CentralControls::OnCloseCentralControls);
    connect(m_pCentralControls->GetSelector(), &CSePa_Selector::SigClose, m_pCentralControls,
            &CSePa_CentralControls::OnCloseCentralControls);
    connect(m_pCentralControls->GetColorWheel()->GetLabel(), &CSePa_ColorWheelLabel::SigColorSelect,
            m_pCentralControls->GetColorWheel(), &CSePa_ColorWheel::OnColorSelect);

    // Every source of change ends in OnUpdate, so one flag set refreshes all panels in one fixed
    // order.
    connect(m_pMaskContainer.get(), &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter.get(), &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls->GetImage(), &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls->GetRadar(), &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMaskContainer.get(),
            &CSePa_MaskContainer::OnSelectMask);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls, &CSePa_CentralControls::OnResetSelector);
    // The mask panel.
    connect(m_pCentralControls->GetSelector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);
    connect(m_pCentralControls->GetImage(), &CSePa_Image::SigImageEntered, m_pMaskControls,
            &CSePa_MaskControls::OnImageEntered);

    // The view, its radar and the zoom controls.
    CSePa_Image *image = m_pCentralControls->GetImage();
    CSePa_Radar *radar = m_pMainControls->GetRadar();
    // The radar steers the view through clicks and the wheel, and the view reports its zoom area
    // back so the radar can mark the visible part.
    connect(m_pCentralControls, &CSePa_CentralControls::SigZoomMin, image, &CSePa_Image::OnZoomMin);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, image, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, image, &CSePa_Image::OnWheel);
    connect(image, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(m_pMainControls->Get1To1Button(), &QPushButton::clicked, image, &CSePa_Image::OnZoom1To1);

    // If the shell has no picture, the containers are prepared empty and the window still opens.
    PrepareForPicture();
    // The window opens with the first effect mask chosen.
    m_pMaskControls->OnTypeSelected(0, true);
    OnUpdate(0);
}

CSelectivePainter::~CSelectivePainter() = default;

bool CSelectivePainter::PrepareForPicture()
{
    // Masks grown on an earlier picture of the same size must not come back.
    MP_UI_ReleaseCreateMaskBuffer();
    // Either of the following leaves the containers prepared with an empty size and returns false:
    // the shell fails, or the shell reports a side of 0 or less, for example 0 by 600. The result
    // buffer is prepared in that case too.
    int width = 0, height = 0;
    if (!m_pShell || !m_pShell->getPostProcessedImage(&width, &height) || width <= 0 || height <= 0) {
        m_pMaskContainer->Prepare(QSize());
        m_pImageContainer->Prepare(QSize());
        m_pPainter->PrepareResult();
        return false;
    }
    const QSize size(width, height);
    // The && stops at the first failure, so if the mask container fails, the image container is
    // not prepared at all. PrepareResult runs whichever way it went.
    const bool prepared = m_pMaskContainer->Prepare(size) && m_pImageContainer->Prepare(size);
    m_pPainter->PrepareResult();
    return prepared;
}

bool CSelectivePainter::IsEditPageShown() const
{
    // The edit page counts as shown only when central page 0 is active and the painter is not in
    // pipette mode.
    return m_pPainter->GetMode() != eSPM_PIPETTE && m_pCentralControls->GetPageIndex() == 0;
}

void CSelectivePainter::UpdateControls(quint32 flags)
{
    // The view updates first, so the radar, zoom slider and 1:1 button in the main controls read
    // the zoom and layout it has just computed.
    m_pCentralControls->GetImage()->Update(flags);
    m_pMainControls->UpdateControls(flags);
    m_pMaskDisplayControls->UpdateControls();
    m_pPaintControls->UpdateControls();
    m_pMaskControls->UpdateControls(flags);
    // Closing is possible only while the edit page is shown. Closing from a colour wheel or
    // selector page, or in pipette mode, is blocked.
    m_pPageControls->setEnabled(IsEditPageShown());
}

void CSelectivePainter::OnUpdate(quint32 flags)
{
    // An exception derived from std::exception skips the remaining panels for this call and is
    // logged. Exceptions of any other type still propagate to the emitter.
    try {
        UpdateControls(flags);
    } catch (const std::exception &e) {
        GUI::Log(QStringLiteral("CSelectivePainter::OnUpdate() -> Exception: ") + QString::fromLatin1(e.what()));
    }
}

void CSelectivePainter::reject()
{
    GUI::CDialog::reject();
}

// Closing through the page controls ends the dialog as accepted, whereas Escape or the window's
// close goes through reject.
void CSelectivePainter::OnClose()
{
    accept();
}
