// The stencil painter: layout, the modal run on a picture, the preview pictures and the controls.
#include "tools/CStencilPainter.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/operators/hdr/MP_Stencil.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/OpacityWidgets.h"
#include "gui/PushButtons.h"
#include "gui/Sliders.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "tools/stencil/StencilLabel.h"
#include "tools/stencil/StencilRadarLabel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace {

// Gradient stops for the grooves of the size and variation sliders.
constexpr const char *kGrooveStops = "stop:0 #3f3f3f, stop:1 #dfdfdf";

int S(int n)
{
    return GUI::ScaleToScreen(n, 1.0f);
}

QString Tip(const QString &text)
{
    return GUI::TooltipHtml(text);
}

// Assigns and repaints only when the opacity actually changes. A null widget is skipped.
template <typename T>
void SetOpacityOf(T *widget, float opacity)
{
    if (widget && widget->m_fOpacity != opacity) {
        widget->m_fOpacity = opacity;
        widget->update();
    }
}

// This is the inverse of RadiusToSlider. It maps the relative value 0..1 linearly onto a radius in
// 0.009..0.05. For example, 0.5 gives 0.009 + 0.0205 = 0.0295.
float RadiusFromSlider(const GUI::CSlider *slider)
{
    const float f = std::clamp(slider->GetRelativeValue(), 0.0f, 1.0f);
    return std::clamp(0.009f + 0.041f * f, 0.009f, 0.05f);
}

} // namespace

CStencilPainter::CStencilPainter(QWidget *parent) : GUI::CDialog(parent)
{
    // EQualities is registered with the meta-type system under its qualified name. The quality
    // combo stores each entry as an EQualities QVariant.
    qRegisterMetaType<CStencilPainter::EQualities>("CStencilPainter::EQualities");
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    const int windowW = int(0.85 * double(area.width()));
    const int windowH = int(0.85 * double(area.height()));
    // K is the width of the right-hand panel: four 76-pixel units plus 40, each scaled to the
    // screen. At a scale of 1 that is 344.
    const int K = 4 * S(76) + S(40);

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(windowW, windowH);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Stencil Painter"));

    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *left = new QVBoxLayout();
    m_pView = new CStencilLabel(this);
    m_pView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    left->addWidget(m_pView);
    mainLayout->addLayout(left);
    mainLayout->addItem(new QSpacerItem(3, 1, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));

    auto *right = new QVBoxLayout();
    mainLayout->addLayout(right);

    // Gives a button a fixed height of S(34), a theme icon (empty when missing) and a tooltip, and
    // returns the same button so the call can be used inline.
    auto squareButton = [](QPushButton *button, int w, const char *icon, const QString &tip) {
        button->setFixedSize(w, S(34));
        button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
        button->setToolTip(Tip(tip));
        return button;
    };

    // General elements: radar, zoom, variation view, stencils on/off, sources.
    auto *general = new QGroupBox(tr("Allgemeine Elemente"), this);
    general->setFixedWidth(K);
    auto *generalLayout = new QVBoxLayout(general);
    m_pRadar = new CStencilPainterRadarLabel(this);
    const int L = K - S(20);
    // The radar keeps the window's aspect ratio. For example, L=324 in a 1632x918 window gives a
    // height of 182.25, which rounds to 182.
    m_pRadar->setFixedSize(L, Helper::Round(float(L) * float(windowH) / float(windowW)));
    generalLayout->addWidget(m_pRadar, 0, Qt::AlignTop);
    m_pZoomSlider = new GUI::CSlider(general, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->SetResetRelativeValue(0.0f);
    m_pZoomSlider->SetTracking(true);
    m_pZoomSlider->setToolTip(Tip(tr("tooltip Stencil Window Zoom")));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    generalLayout->addWidget(m_pZoomSlider);
    generalLayout->addItem(new QSpacerItem(1, 20, QSizePolicy::Fixed, QSizePolicy::Maximum));

    auto *variationRow = new QHBoxLayout();
    m_pVariationButton = squareButton(new QPushButton(general), S(34), "StencilShowVariation",
                                      tr("tooltip Stencil Window Show Variation"));
    m_pVariationButton->setCheckable(true);
    m_pVariationButton->setChecked(false);
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    variationRow->addWidget(m_pVariationButton, 0, Qt::AlignLeft);
    m_pVariationSlider = new HDRSlider(general, tr("-"), tr("+"));
    m_pVariationSlider->setGrooveGradient(QLatin1String(kGrooveStops));
    // The slider fills the row beside the 34-pixel button, leaving room for the layout margins.
    m_pVariationSlider->setFixedWidth(K - S(20) - 2 * S(34));
    m_pVariationSlider->setLabelsVisible(false);
    if (m_pVariationSlider->nameLabel())
        m_pVariationSlider->nameLabel()->hide();
    m_pVariationSlider->setRelativeDefaultValue(0.5f);
    m_pVariationSlider->m_bTracking = true;
    m_pVariationSlider->setToolTip(Tip(tr("tooltip Stencil Window Variation Intensity")));
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    variationRow->addWidget(m_pVariationSlider, 0, Qt::AlignRight);
    generalLayout->addLayout(variationRow);
    generalLayout->addItem(new QSpacerItem(1, 4, QSizePolicy::Fixed, QSizePolicy::Maximum));

    auto *switchRow = new QHBoxLayout();
    m_pActiveButton =
        squareButton(new QPushButton(general), S(76), "StencilActive", tr("tooltip Stencil Window Stencil Active"));
    m_pActiveButton->setCheckable(true);
    connect(m_pActiveButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    switchRow->addWidget(m_pActiveButton, 0, Qt::AlignLeft);
    m_pSourcesButton =
        squareButton(new QPushButton(general), S(76), "StencilShowSources", tr("tooltip Stencil Window Show Sources"));
    m_pSourcesButton->setCheckable(true);
    connect(m_pSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    switchRow->addWidget(m_pSourcesButton, 0, Qt::AlignRight);
    generalLayout->addLayout(switchRow);
    right->addWidget(general, 0, Qt::AlignTop);

    // Search quality.
    m_pParameterGroup = new GUI::COpacityGroupBox(this);
    m_pParameterGroup->setTitle(tr("Stencil Parameter"));
    m_pParameterGroup->setFixedWidth(K);
    auto *parameterLayout = new QVBoxLayout(m_pParameterGroup);
    m_pQualityBox = new GUI::CComboBox(m_pParameterGroup);
    const QString qualities[5] = {tr("StencilQualityFast"), tr("StencilQualityGood"), tr("StencilQualityExcellent"),
                                  tr("StencilQualityWiderange"), tr("StencilQualityUltrawiderange")};
    // Item q carries EQualities(q), so m_iMatchQuality serves as both the quality and the combo
    // index.
    for (int q = 0; q < 5; ++q)
        m_pQualityBox->addItem(qualities[q], QVariant::fromValue(EQualities(q)));
    m_pQualityBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pQualityBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pQualityBox->setMaxVisibleItems(5);
    m_pQualityBox->setToolTip(Tip(tr("tooltip Stencil Window Qualities")));
    m_pQualityBox->setCurrentIndex(m_iMatchQuality);
    connect(m_pQualityBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CStencilPainter::OnQualitySelected);
    parameterLayout->addWidget(m_pQualityBox);
    right->addWidget(m_pParameterGroup, 0, Qt::AlignTop);

    // Corrections: new stencil with its size, recalculate all, delete all.
    m_pCorrectionsGroup = new GUI::COpacityGroupBox(this);
    // UpdateControls replaces this title with the stencil count.
    m_pCorrectionsGroup->setTitle(QStringLiteral("Placeholder"));
    m_pCorrectionsGroup->setFixedWidth(K);
    auto *correctionsLayout = new QVBoxLayout(m_pCorrectionsGroup);
    auto *newRow = new QHBoxLayout();
    m_pNewButton = new GUI::COpacityPushButton(m_pCorrectionsGroup);
    squareButton(m_pNewButton, S(34), "StencilNew", tr("tooltip Stencil Window New Stencil"));
    m_pNewButton->setCheckable(true);
    m_pNewButton->setChecked(false);
    connect(m_pNewButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    newRow->addWidget(m_pNewButton, 0, Qt::AlignLeft);
    m_pNewSizeSlider = new GUI::CSlider(m_pCorrectionsGroup, tr("Größe"), tr("-"), tr("+"));
    m_pNewSizeSlider->SetGrooveGradient(QLatin1String(kGrooveStops));
    m_pNewSizeSlider->setFixedWidth(K - S(20) - 2 * S(34));
    // The reset value is the default record's radius converted to a slider position.
    m_pNewSizeSlider->SetResetRelativeValue(RadiusToSlider(SStencilRecord().fRadius));
    m_pNewSizeSlider->SetTracking(true);
    m_pNewSizeSlider->setToolTip(Tip(tr("tooltip Stencil Window New Stencil Size")));
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    newRow->addWidget(m_pNewSizeSlider, 0, Qt::AlignRight);
    correctionsLayout->addLayout(newRow);
    auto *allRow = new QHBoxLayout();
    m_pRecalcAllButton = new GUI::COpacityPushButton(m_pCorrectionsGroup);
    squareButton(m_pRecalcAllButton, S(76), "StencilRecalcAll", tr("tooltip Stencil Window Recalc All"));
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    allRow->addWidget(m_pRecalcAllButton, 0, Qt::AlignLeft);
    m_pDeleteAllButton = new GUI::COpacityPushButton(m_pCorrectionsGroup);
    squareButton(m_pDeleteAllButton, S(76), "StencilDeleteAll", tr("tooltip Stencil Window Delete All"));
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    allRow->addWidget(m_pDeleteAllButton, 0, Qt::AlignRight);
    correctionsLayout->addLayout(allRow);
    right->addWidget(m_pCorrectionsGroup, 0, Qt::AlignTop);

    // The selected stencil: size, best match, delete.
    m_pSelectedGroup = new GUI::COpacityGroupBox(this);
    m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroup->setFixedWidth(K);
    auto *selectedLayout = new QVBoxLayout(m_pSelectedGroup);
    m_pSizeSlider = new GUI::CSlider(m_pSelectedGroup, tr("Größe"), tr("-"), tr("+"));
    m_pSizeSlider->SetGrooveGradient(QLatin1String(kGrooveStops));
    m_pSizeSlider->setFixedWidth(K - S(20));
    m_pSizeSlider->SetResetRelativeValue(RadiusToSlider(SStencilRecord().fRadius));
    m_pSizeSlider->SetTracking(true);
    m_pSizeSlider->setToolTip(Tip(tr("tooltip Stencil Window Stencil Size")));
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    // While the slider is dragged, the selected stencil only resizes. When the drag finishes, the
    // resize runs again with a source search.
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    selectedLayout->addWidget(m_pSizeSlider, 0, Qt::AlignHCenter);
    auto *selectedRow = new QHBoxLayout();
    m_pBestMatchButton = new GUI::COpacityPushButton(m_pSelectedGroup);
    squareButton(m_pBestMatchButton, S(76), "StencilBestMatch", tr("tooltip Stencil Window Best Match"));
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    selectedRow->addWidget(m_pBestMatchButton, 0, Qt::AlignLeft);
    m_pDeleteButton = new GUI::COpacityPushButton(m_pSelectedGroup);
    squareButton(m_pDeleteButton, S(76), "StencilDelete", tr("tooltip Stencil Window Delete"));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    selectedRow->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    selectedLayout->addLayout(selectedRow);
    right->addWidget(m_pSelectedGroup, 0, Qt::AlignTop);

    right->addItem(new QSpacerItem(K - S(20), 1, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));

    auto *bottom = new GUI::CGlobalSectionFrame(this);
    bottom->setFixedWidth(K);
    auto *bottomLayout = new QHBoxLayout(bottom);
    m_pFinishButton = new QPushButton(tr("Beenden"), bottom);
    m_pFinishButton->setFixedSize(K - S(20), S(34));
    m_pFinishButton->setToolTip(Tip(tr("tooltip Stencil Window Finish")));
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    bottomLayout->addWidget(m_pFinishButton, 0, Qt::AlignCenter);
    right->addWidget(bottom, 0, Qt::AlignBottom);

    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    // The direct connections run the slot inside the emitting call. As a result, the new-stencil
    // state and m_bOutOfDate are set before the view continues.
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);

    // ResetAll runs last because it touches the view and the buttons created above.
    ResetAll();
}

CStencilPainter::~CStencilPainter()
{
    ReleaseBuffers();
}

// ---- The run ---------------------------------------------------------------------------------

bool CStencilPainter::PrepareBuffers(int width, int height)
{
    // Any earlier buffers are released first, so an early false leaves no buffers behind.
    ReleaseBuffers();
    if (width <= 0 || height <= 0)
        return false;
    // Sizes in 64 bits: the buffers count in 32 bits and the display rows in int bytes.
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    // The work buffer counts three 16-bit values per pixel in 32 bits, and a display row of
    // width*4 bytes must fit in an int for QImage. For example, 40000x40000 needs 4.8e9 values,
    // which exceeds UINT32_MAX, so the call returns false.
    if (pixels * 3u > std::uint64_t(UINT32_MAX) || std::uint64_t(width) * 4u > std::uint64_t(INT_MAX))
        return false;
    try {
        m_pWork = std::make_unique<Helper::CGrowingBuffer<std::uint16_t>>();
        m_pDisplay = std::make_unique<Helper::CGrowingBuffer<std::uint32_t>>();
        // The work buffer holds three uint16 channels per pixel; the display buffer holds one ARGB
        // uint32 per pixel.
        m_pWork->tCreate(std::uint32_t(pixels * 3u), Helper::eCP_ON_CREATE);
        m_pDisplay->tCreate(std::uint32_t(pixels), Helper::eCP_ON_CREATE);
        m_pPictures[0] = std::make_unique<SThreadSafePixmap>();
        m_pPictures[1] = std::make_unique<SThreadSafePixmap>();
    } catch (const std::bad_alloc &) {
        // A failed allocation frees whatever was already made before returning false.
        ReleaseBuffers();
        return false;
    }
    return true;
}

void CStencilPainter::ReleaseBuffers()
{
    m_pPictures[0].reset();
    m_pPictures[1].reset();
    if (m_pWork)
        m_pWork->Destroy();
    if (m_pDisplay)
        m_pDisplay->Destroy();
    m_pWork.reset();
    m_pDisplay.reset();
}

void CStencilPainter::SetPicture(const unsigned short *picture, int width, int height)
{
    // Kept as given and only read.
    m_Picture.Set(const_cast<std::uint16_t *>(picture), QSize(width, height));
}

bool CStencilPainter::Show(const unsigned short *picture, int width, int height)
{
    bool result = false;
    // Show returns false on a null picture, a non-positive size, a failed allocation or a
    // controlled close. The buffers are freed afterwards in every case.
    if (picture && width > 0 && height > 0 && PrepareBuffers(width, height)) {
        SetPicture(picture, width, height);
        result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
    }
    ReleaseBuffers();
    // The picture is the caller's: no reference to it outlives the run.
    m_Picture.Clear();
    GUI::Log(QStringLiteral("CStencilPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

// Restores the stencils, the template, the variation intensity, the view and the three display
// flags, and syncs their buttons with the flags just set.
void CStencilPainter::ResetAll()
{
    m_pView->ResetStencils();
    m_fVariationIntensity = 0.5f;
    m_Template = SStencilRecord();
    m_bShowVariation = false;
    GUI::SetCheckedSilently(m_pVariationButton, false, true);
    m_bStencilsActive = true;
    GUI::SetCheckedSilently(m_pActiveButton, true, true);
    m_bShowSources = false;
    GUI::SetCheckedSilently(m_pSourcesButton, false, true);
    m_pView->ResetView();
    // Marks both pictures for a rebuild on the next GetPixmap.
    m_bOutOfDate = true;
    m_bNewStencil = false;
    GUI::SetCheckedSilently(m_pNewButton, false, true);
}

// ---- Pictures --------------------------------------------------------------------------------

QPixmap CStencilPainter::GetPixmap(int index)
{
    // Returns a null pixmap for an index other than 0 or 1, missing buffers or no picture.
    if (index < 0 || index >= 2 || !m_pWork || !m_pDisplay || !m_pPictures[0] || !m_pPictures[1] || !HasPicture())
        return QPixmap();
    const int w = m_Picture.size.width(), h = m_Picture.size.height();
    // Picture 0 is the retouched view (stencils, then variation) and picture 1 is the plain
    // picture. Both are rebuilt when out of date; otherwise only a picture that is still empty is
    // built.
    for (int k = 0; k < 2; ++k) {
        if (!m_bOutOfDate && !m_pPictures[k]->m_Pixmap.isNull())
            continue;
        std::uint16_t *work = m_pWork->HandleClearPolicy();
        std::uint32_t *display = m_pDisplay->HandleClearPolicy();
        if (!work || !display)
            return QPixmap();
        // w*h*6 bytes is three channels of two bytes each, which matches the pixels*3 work buffer.
        std::memcpy(work, m_Picture.data, std::size_t(w) * std::size_t(h) * 6u);
        if (k == 0) {
            if (m_bStencilsActive) {
                // Every source circle is read from the unretouched picture.
                const SStencilList &list = m_pView->BuildStencilList();
                // The target circles are written into the work copy, while m_Picture.data serves
                // as the source.
                MP_StencilApplyList(int(list.uiCount), list.fTargetX, list.fTargetY, list.fRadius, list.fSourceX,
                                    list.fSourceY, w, h, work, m_Picture.data);
            }
            if (m_bShowVariation)
                MP_CreateStencilPicture(m_fVariationIntensity, w, h, work, work);
        }
        MP_MT_RGB16ToARGB32(w, h, work, display);
        // The row stride is 4*w bytes, which PrepareBuffers checked fits in an int.
        const QImage image(reinterpret_cast<const uchar *>(display), w, h, 4 * w, QImage::Format_ARGB32);
        m_pPictures[k]->create(&image);
        m_pPictures[k]->m_pSource = nullptr;
    }
    // The flag clears only after both pictures are built. An early return leaves it set, so the
    // next call tries again.
    m_bOutOfDate = false;
    return m_pPictures[index]->m_Pixmap;
}

// ---- Refresh and controls --------------------------------------------------------------------

void CStencilPainter::Refresh()
{
    m_pView->UpdateGeometry();
    // Only used slots are clamped; empty slots are skipped.
    for (int i = 0; i < kStencilSlots; ++i) {
        CStencil *stencil = m_pView->Stencil(i);
        if (stencil->m_bUsed)
            stencil->Clamp();
    }
    m_pView->repaint();
    m_pRadar->UpdateGeometry();
    m_pRadar->repaint();
    UpdateControls();
}

// The radius is clamped to 0.009..0.05 and mapped linearly onto 0..1. For example, 0.03 gives
// 0.021/0.041 ≈ 0.512, and 0.1 clamps to 0.05, which gives 1.
float CStencilPainter::RadiusToSlider(float radius)
{
    const float r = std::clamp(radius, 0.009f, 0.05f);
    return std::clamp((r - 0.009f) / 0.041f, 0.0f, 1.0f);
}

void CStencilPainter::UpdateControls()
{
    // Outside edit scale, every editing control is disabled and the groups are dimmed to 0.25
    // opacity.
    const bool edit = m_pView->IsEditScale();
    const int n = m_pView->StencilCount();
    const float opacity = edit ? 1.0f : 0.25f;
    if (edit) {
        // A new stencil can only be started while a slot is free.
        m_pNewButton->setEnabled(n < kStencilSlots);
        // In new-stencil mode only the new-size slider is enabled, because no stencil is selected.
        if (m_bNewStencil) {
            m_pNewSizeSlider->SetEnabled(true);
            m_pSizeSlider->SetEnabled(false);
            m_pDeleteButton->setEnabled(false);
            m_pBestMatchButton->setEnabled(false);
        } else {
            m_pNewSizeSlider->SetEnabled(false);
            const int k = m_pView->SelectedIndex();
            if (k >= 0) {
                const SStencilRecord record = m_pView->StencilRecord(k);
                m_pSizeSlider->SetRelativeValue(RadiusToSlider(record.fRadius), true);
                m_pSizeSlider->SetEnabled(true);
                m_pDeleteButton->setEnabled(true);
                // Best match is offered only when the selected stencil does not already search its
                // own source.
                m_pBestMatchButton->setEnabled(!record.bAutoSource);
            } else {
                m_pSizeSlider->SetEnabled(false);
                m_pDeleteButton->setEnabled(false);
                m_pBestMatchButton->setEnabled(false);
            }
        }
    } else {
        m_pNewButton->setEnabled(false);
        m_pNewSizeSlider->SetEnabled(false);
        m_pSizeSlider->SetEnabled(false);
        m_pDeleteButton->setEnabled(false);
        m_pBestMatchButton->setEnabled(false);
    }
    m_pZoomSlider->SetRelativeValue(m_pView->ZoomToSlider(), true);
    SetOpacityOf(m_pCorrectionsGroup, opacity);
    SetOpacityOf(m_pParameterGroup, opacity);
    SetOpacityOf(m_pSelectedGroup, opacity);
    for (GUI::COpacityPushButton *button :
         {m_pNewButton, m_pBestMatchButton, m_pDeleteButton, m_pRecalcAllButton, m_pDeleteAllButton})
        SetOpacityOf(button, opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pVariationSlider->setEnabledSilent(m_bShowVariation);
    {
        // Blocked so that setting the value cannot come back through valueUpdated into
        // OnVariationIntensityUpdated and Refresh.
        const QSignalBlocker block(m_pVariationSlider);
        m_pVariationSlider->initRelativeValue(m_fVariationIntensity);
    }
    // For example, with three stencils the title ends in "( 3/" followed by kStencilSlots.
    m_pCorrectionsGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                                  QString::asprintf("( %i/%i )", n, kStencilSlots));
    m_pNewSizeSlider->SetRelativeValue(RadiusToSlider(m_Template.fRadius), true);
    m_pRecalcAllButton->setEnabled(n > 0);
    m_pDeleteAllButton->setEnabled(n > 0);
    GUI::SetComboIndex(m_pQualityBox, m_iMatchQuality, true);
}

// Does nothing without a selection. Resizing always turns automatic source on; the search, the
// rematch of overlapping stencils and the reordering by radius run only when search is true.
void CStencilPainter::ApplySelectedSize(bool search)
{
    const int k = m_pView->SelectedIndex();
    if (k < 0)
        return;
    SStencilRecord record = m_pView->StencilRecord(k);
    record.fRadius = RadiusFromSlider(m_pSizeSlider);
    record.bAutoSource = true;
    m_pView->Stencil(k)->SetRecord(record);
    if (search) {
        m_pView->MatchStencil(k);
        m_pView->RematchOverlapping(k);
        m_pView->OrderByRadius();
    }
}

// With toggle the automatic-source flag flips; without it the flag is forced on. Matching runs
// only when the flag ends up on. For example, toggling a stencil whose flag is true turns it off
// and runs no search.
void CStencilPainter::SetSelectedAutoSource(bool toggle)
{
    const int k = m_pView->SelectedIndex();
    if (k < 0)
        return;
    SStencilRecord record = m_pView->StencilRecord(k);
    record.bAutoSource = toggle ? !record.bAutoSource : true;
    m_pView->Stencil(k)->SetRecord(record);
    if (record.bAutoSource) {
        m_pView->MatchStencil(k);
        m_pView->RematchOverlapping(k);
    }
}

// ---- Slots -----------------------------------------------------------------------------------

void CStencilPainter::OnUpdate()
{
    Refresh();
}

void CStencilPainter::OnSetNewStencil(bool on)
{
    m_bNewStencil = on;
    // setChecked emits toggled when the state changes, which runs OnNewStencil with the same
    // value.
    m_pNewButton->setChecked(on);
}

void CStencilPainter::OnCreatePixmap()
{
    // Only marks the pictures; the rebuild happens in the next GetPixmap.
    m_bOutOfDate = true;
}

void CStencilPainter::OnZoomUpdated()
{
    m_pView->ZoomFromSlider(m_pZoomSlider->GetRelativeValue());
    Refresh();
}

void CStencilPainter::OnEnableVariation(bool on)
{
    m_bShowVariation = on;
    m_bOutOfDate = true;
    Refresh();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pVariationSlider->relativeValue();
    m_bOutOfDate = true;
    Refresh();
}

void CStencilPainter::OnEnableStencils(bool on)
{
    m_bStencilsActive = on;
    m_bOutOfDate = true;
    Refresh();
}

void CStencilPainter::OnShowSources(bool on)
{
    m_bShowSources = on;
    m_bOutOfDate = true;
    Refresh();
}

void CStencilPainter::OnRecalcAll()
{
    const int n = m_pView->StencilCount();
    if (n > 0) {
        // After each slot, used or not, the progress reports done/n. For example, with used
        // stencils in slots 0 and 5, it reports 0.5 from slot 0 through 4 and 1.0 from slot 5 on.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(kRecalcStep, false);
        HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        const double start = MP_GetTime();
        int done = 0;
        for (int i = 0; i < kStencilSlots; ++i) {
            if (m_pView->Stencil(i)->m_bUsed) {
                m_pView->MatchStencil(i);
                m_pView->RematchOverlapping(i);
                ++done;
            }
            HDRProgressThread::reportProgress(kRecalcStep, float(done) / float(n));
        }
        GUI::Log(QStringLiteral("OnRecalcAll: %1 ms").arg(MP_GetTimeSince(start)));
        Helper::SleepAndProcessEvents(250, false);
    }
    Refresh();
}

void CStencilPainter::OnDeleteAll()
{
    // Declining leaves all stencils untouched.
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pView->ResetStencils();
    m_bOutOfDate = true;
    Refresh();
}

void CStencilPainter::OnNewStencil(bool on)
{
    // Starting a new stencil clears the selection, so the selected-stencil controls disable.
    if (on)
        m_pView->ClearSelection();
    m_bNewStencil = on;
    Refresh();
}

void CStencilPainter::OnNewSizeUpdated()
{
    // Only the template for the next new stencil changes; existing stencils keep their radius.
    m_Template.fRadius = RadiusFromSlider(m_pNewSizeSlider);
    Refresh();
}

void CStencilPainter::OnSizeUpdated()
{
    // While dragging, the stencil resizes without a search; the search waits for
    // OnSizeUpdateFinished.
    ApplySelectedSize(false);
    Refresh();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    ApplySelectedSize(true);
    Refresh();
}

void CStencilPainter::OnBestMatch()
{
    // The button forces automatic source on, while the view's toggle flips it.
    SetSelectedAutoSource(false);
    Refresh();
}

void CStencilPainter::OnToggleBestMatch()
{
    SetSelectedAutoSource(true);
    Refresh();
}

void CStencilPainter::OnDeleteSelected()
{
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pView->DeleteSelected();
    Refresh();
}

void CStencilPainter::OnFinish()
{
    accept();
}

void CStencilPainter::OnSelectOther(int forward)
{
    m_pView->SelectOther(forward != 0);
    Refresh();
}

void CStencilPainter::OnMoveStencil(int code)
{
    // Uses the same layout as the move keys: rows 0-3 step 1, rows 4-7 step 5, rows 8-11 step 10.
    // An unknown code moves by 0 but still marks the pictures out of date and refreshes.
    static const int kSteps[12][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},   {-5, 0},  {5, 0},
                                      {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    const bool known = code >= 0 && code < 12;
    m_pView->MoveSelected(known ? kSteps[code][0] : 0, known ? kSteps[code][1] : 0);
    m_bOutOfDate = true;
    Refresh();
}

void CStencilPainter::OnSizePlus()
{
    // Both size sliders are stepped together: the one for new stencils and the one for the
    // selection.
    m_pNewSizeSlider->SingleStepPlus();
    m_pSizeSlider->SingleStepPlus();
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->SingleStepMinus();
    m_pSizeSlider->SingleStepMinus();
}

void CStencilPainter::OnQualitySelected(int index)
{
    GUI::Log(QStringLiteral("CStencilPainter::OnQualitySelected(): %1").arg(index));
    // An index outside the combo's range, such as -1 when it has no current item, leaves the
    // quality unchanged.
    if (index >= 0 && index < m_pQualityBox->count())
        m_iMatchQuality = index;
}

// ---- Events ----------------------------------------------------------------------------------

void CStencilPainter::enterEvent(QEnterEvent *event)
{
    m_bMouseOver = true;
    Refresh();
    GUI::CDialog::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent *event)
{
    // A popup of the window takes the pointer without it leaving.
    if (!geometry().contains(QCursor::pos())) {
        m_bMouseOver = false;
        Refresh();
    }
    GUI::CDialog::leaveEvent(event);
}

void CStencilPainter::showEvent(QShowEvent *event)
{
    // Each show leaves new-stencil mode and fits the zoom, and that fitted zoom becomes the zoom
    // slider's reset value.
    m_pView->ResetView();
    m_bOutOfDate = true;
    m_bNewStencil = false;
    GUI::SetCheckedSilently(m_pNewButton, false, true);
    m_pView->FitZoomOnShow();
    m_pZoomSlider->SetResetRelativeValue(m_pView->ZoomToSlider());
    Refresh();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}
