/*
 * Builds the colour module dialog from six sections: the image, a radar with a zoom slider, a
 * histogram with three read-only colour fields, display options, the layer list and a page row
 * with abort and close. Every section's SigUpdate goes to CColorModule::OnUpdate, which refreshes
 * the sections in a fixed order, lets the flag bits choose the costly redraws, and logs each
 * failing step without stopping the rest. GetCMParams packs the active layers into m_CMParams,
 * with the post-processed image as source and the result or mask buffer as destination. CalcImage
 * then runs the engine only when those parameters differ from the last successful run for the same
 * target. CreateBuffers sizes both buffers on the first show, and abort and reject end any running
 * pick.
 */
#include "dormant/colourmodule/ColorModuleDialog.h"

#include "dormant/colourmodule/ColorControls.h"
#include "dormant/colourmodule/ColorLayer.h"
#include "dormant/colourmodule/ColorModuleImage.h"
#include "gui/ButtonGroup.h"
#include "gui/ColorElement.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/Sliders.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cstring>
#include <exception>

namespace ColorModule {

// Ids 0..7 index the table; any other id, such as -1 or 8, gives white, the same as id 0.
QColor MarkingColor(int id)
{
    static const QColor colours[8] = {QColor(255, 255, 255), QColor(255, 32, 32),  QColor(255, 165, 32),
                                      QColor(224, 224, 32),  QColor(32, 192, 32),  QColor(48, 224, 224),
                                      QColor(64, 64, 255),   QColor(192, 32, 192)};
    return id >= 0 && id < 8 ? colours[id] : QColor(255, 255, 255);
}

// Only 1 gives white and every other value gives black; CDisplayControls stores 1 while its
// checkbox is checked and 0 otherwise.
QColor PickableMaskColor(int value) { return value == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0); }

namespace {

// The icon is looked up in the theme only when a name is given, with an empty icon as the
// fallback; the default call makes a text-only button.
QPushButton *makeButton(QWidget *parent, const QString &text, const char *icon = nullptr)
{
    auto *button = new GUI::CPushButton(text, parent, true);
    if (icon)
        button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    return button;
}

} // namespace

// The 2-pixel margin frames the image, and the image's own update requests travel on through this
// section's OnUpdate.
CImageControls::CImageControls(CColorModule *dialog) : GUI::CLocalSectionFrame(dialog), m_pDialog(dialog)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pImage = new CImage(this, this);
    layout->addWidget(m_pImage);
    connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

// The zoom slider spans 0..100 %, and each value change goes straight to OnZoom.
CRadarControls::CRadarControls(CColorModule *dialog) : GUI::CGlobalSectionFrame(dialog), m_pDialog(dialog)
{
    auto *layout = new QVBoxLayout(this);
    m_pRadar = new CRadarImage(this);
    layout->addWidget(m_pRadar);
    auto *row = new QHBoxLayout;
    m_p1To1Button = makeButton(this, QStringLiteral("1:1"));
    m_pZoomSlider = new GUI::CSlider(this, CColorModule::tr("Zoom"), QString(), QString(), QStringLiteral("%"), 0, 100, 0);
    m_pZoomSlider->SetTracking(true);
    row->addWidget(m_p1To1Button);
    row->addWidget(m_pZoomSlider, 1);
    layout->addLayout(row);
    connect(m_pRadar, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
}

// Hands the slider's relative position to the image as its zoom fraction; nothing happens while
// there is no image.
void CRadarControls::OnZoom()
{
    if (CImage *image = m_pDialog->GetImage())
        image->SetZoomFraction(m_pZoomSlider->GetRelativeValue());
}

void CRadarControls::UpdateControls()
{
    const CImage *image = m_pDialog->GetImage();
    // Compares fuzzily, so the 1:1 button is disabled only while the zoom already matches scale
    // 1.0 within Helper::FuzzyEqual's tolerance.
    m_p1To1Button->setEnabled(!Helper::FuzzyEqual(image->GetZoom(), image->GetZoomForScale(1.0f)));
    m_pZoomSlider->SetRelativeValue(image->GetZoomFraction(), true);
}

// The first two colour elements take modes 0 and 1, and the third takes the field mode; all three
// are read-only, so they only show colours.
CHistogrammControls::CHistogrammControls(CColorModule *dialog) : GUI::CGlobalSectionFrame(dialog), m_pDialog(dialog)
{
    auto *layout = new QVBoxLayout(this);
    m_pHistogram = new CHistogrammImage(this, this);
    layout->addWidget(m_pHistogram);
    auto *row = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_pColor[i] = new GUI::CColorElement(i == 2 ? int(GUI::CColorElement::eMODE_FIELD) : i, i == 2, this);
        m_pColor[i]->SetReadOnly(true);
        row->addWidget(m_pColor[i]);
    }
    layout->addLayout(row);
    // Starts the three fields black and disabled, the same state as a mouse that is outside the
    // image.
    OnSetMouseColor(false, QColor(0, 0, 0));
}

// While the mouse colour is not visible, every field shows black and is disabled, so a stale
// colour never stays on screen.
void CHistogrammControls::OnSetMouseColor(bool visible, const QColor &color)
{
    const QColor shown = visible ? color : QColor(0, 0, 0);
    for (GUI::CColorElement *element : m_pColor) {
        element->setEnabled(visible);
        element->SetColor(shown);
    }
}

// The eight marking buttons get ids 0..7, which are the same ids that MarkingColor resolves to
// colours.
CDisplayControls::CDisplayControls(CColorModule *dialog) : GUI::CGlobalSectionFrame(dialog), m_pDialog(dialog)
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_pRealtimeButton = makeButton(this, CColorModule::tr("Echtzeit"));
    m_pRealtimeButton->setCheckable(true);
    m_pPickableMaskBox = new QCheckBox(CColorModule::tr("Nicht wählbare Farben weiß"), this);
    top->addWidget(m_pRealtimeButton);
    top->addWidget(m_pPickableMaskBox, 1);
    layout->addLayout(top);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(CColorModule::tr("Markierungsfarbe"), this));
    m_pMarkingGroup = new GUI::CButtonGroup(this, false);
    for (int id = 0; id < 8; ++id) {
        auto *button = new GUI::CPushButton(this, true);
        button->setIcon(QIcon::fromTheme(QStringLiteral("CM_MarkingColor%1").arg(id), QIcon()));
        button->setFixedSize(22, 22);
        m_pMarkingButton[id] = button;
        m_pMarkingGroup->AddButton(button, id);
        row->addWidget(button);
    }
    row->addStretch(1);
    layout->addLayout(row);
    connect(m_pRealtimeButton, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
    connect(m_pPickableMaskBox, &QCheckBox::toggled, this, &CDisplayControls::OnPMColorChanged);
    connect(m_pMarkingGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CDisplayControls::OnMMColorChanged);
    // Syncs the new widgets with the initial member values before any signal arrives.
    UpdateControls();
}

void CDisplayControls::UpdateControls()
{
    GUI::SetCheckedSilently(m_pRealtimeButton, m_bRealtime, true);
    m_pRealtimeButton->setIcon(
        QIcon::fromTheme(QLatin1String(m_bRealtime ? "CM_Realtime_on" : "CM_Realtime_off"), QIcon()));
    // A stored colour outside 0..7 leaves the group's check as it was instead of indexing past the
    // buttons.
    if (m_iMarkingColor >= 0 && m_iMarkingColor < 8)
        m_pMarkingGroup->CheckExclusive(m_pMarkingGroup->IndexOfId(m_iMarkingColor));
    GUI::SetCheckedSilently(m_pPickableMaskBox, m_iPickableMaskColor == 1, true);
}

// Flags 0 sets no bit, so OnUpdate refreshes controls and enable states but skips the flag-gated
// radar and histogram redraws.
void CDisplayControls::OnRealtimeUpdate(bool on)
{
    m_bRealtime = on;
    emit SigUpdate(0);
}

// A press on the button that is already chosen sends nothing; a new id sends eCMU_MASK so the mask
// is redrawn.
void CDisplayControls::OnMMColorChanged(int id)
{
    if (id == m_iMarkingColor)
        return;
    m_iMarkingColor = id;
    emit SigUpdate(eCMU_MASK);
}

// Maps checked to 1 and unchecked to 0; an unchanged value sends no update.
void CDisplayControls::OnPMColorChanged(bool white)
{
    const int value = white ? 1 : 0;
    if (value == m_iPickableMaskColor)
        return;
    m_iPickableMaskColor = value;
    emit SigUpdate(eCMU_MASK);
}

CPageControls::CPageControls(CColorModule *dialog) : GUI::CGlobalSectionFrame(dialog), m_pDialog(dialog)
{
    auto *layout = new QHBoxLayout(this);
    m_pAbortButton = makeButton(this, CColorModule::tr("Farbauswahl abbrechen"));
    m_pCloseButton = makeButton(this, CColorModule::tr("Schließen"));
    layout->addWidget(m_pAbortButton);
    layout->addStretch(1);
    layout->addWidget(m_pCloseButton);
}

} // namespace ColorModule

using namespace ColorModule;

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call lives in this global-scope
// helper.
static void initColorModuleIcons() { Q_INIT_RESOURCE(ColorModuleIcons); }

// ClearCMParams keeps each struct's target field while it zeroes the rest. The sections are built
// before any connect, because the connections reach into their members.
CColorModule::CColorModule(QWidget *parent) : GUI::CDialog(parent)
{
    initColorModuleIcons();
    setWindowTitle(tr("Farbmodul"));
    ClearCMParams(&m_CMParams);
    ClearCMParams(&m_LastResultParams);
    ClearCMParams(&m_LastMaskParams);

    m_pImageControls = new CImageControls(this);
    m_pRadarControls = new CRadarControls(this);
    m_pHistogrammControls = new CHistogrammControls(this);
    m_pDisplayControls = new CDisplayControls(this);
    m_pColorControls = new CColorControls(this, this);
    m_pPageControls = new CPageControls(this);
    // Kept as a direct pointer so SetAbortEnabled and OnAbort's button can be reached without
    // going through the page section.
    m_pAbortButton = m_pPageControls->m_pAbortButton;
    m_pAbortButton->setEnabled(false);
    // The page holds the abort button, which must stay usable during a pick.
    m_pPageControls->m_bDisableWhilePicking = false;

    auto *main = new QHBoxLayout(this);
    main->addWidget(m_pImageControls, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(m_pRadarControls);
    side->addWidget(m_pHistogrammControls);
    side->addWidget(m_pDisplayControls);
    side->addWidget(m_pColorControls, 1);
    side->addWidget(m_pPageControls);
    main->addLayout(side);
    m_pColorControls->setMinimumWidth(340);
    resize(1100, 720);

    // GetImage reads m_pImageControls, so it can only be called after the image section exists.
    CImage *image = GetImage();
    connect(m_pImageControls, &CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadarControls, &CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pDisplayControls, &CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPageControls, &CPageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadarControls->m_pRadar, &CRadarImage::SigWheel, image, &CImage::OnWheel);
    connect(m_pRadarControls->m_pRadar, &CRadarImage::SigSetZoomCenter, image, &CImage::OnSetZoomCenter);
    connect(image, &CImage::SigSetZoomArea, m_pRadarControls->m_pRadar, &CRadarImage::OnSetZoomArea);
    connect(image, &CImage::SigMouseColor, m_pHistogrammControls, &CHistogrammControls::OnSetMouseColor);
    connect(image, &CImage::SigSetSrcColor, m_pColorControls, &CColorControls::OnSetSrcColor);
    connect(image, &CImage::SigSetDstColor, m_pColorControls, &CColorControls::OnSetDstColor);
    connect(m_pAbortButton, &QPushButton::clicked, this, &CColorModule::OnAbort);
    connect(m_pPageControls->m_pCloseButton, &QPushButton::clicked, this, &CColorModule::OnClose);
    connect(m_pRadarControls->m_p1To1Button, &QPushButton::clicked, image, &CImage::OnZoom1To1);
    // Runs last, because every shortcut connects to m_pColorControls.
    CreateShortcuts();
}

CColorModule::~CColorModule()
{
    // The layers end their picks and signal while the list goes: not to a half-destroyed dialog.
    disconnect(m_pColorControls, nullptr, this, nullptr);
}

// Returns nullptr while the image section is not built yet.
CImage *CColorModule::GetImage() const { return m_pImageControls ? m_pImageControls->m_pImage : nullptr; }

void CColorModule::CreateShortcuts()
{
    // Fixed keys: the shortcut manager has no group for this window.
    struct SKey {
        QKeySequence key;
        void (CColorControls::*slot)();
    };
    const SKey keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), &CColorControls::OnSCNewLayer},
        {QKeySequence(Qt::Key_Delete), &CColorControls::OnSCDeleteLayer},
        {QKeySequence(Qt::Key_Q), &CColorControls::OnSCPickSourceColor},
        {QKeySequence(Qt::Key_Z), &CColorControls::OnSCPickDestinationColor},
        {QKeySequence(Qt::Key_I), &CColorControls::OnSCInvertSelection},
        {QKeySequence(Qt::CTRL | Qt::Key_C), &CColorControls::OnSCCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_V), &CColorControls::OnSCPaste},
        {QKeySequence(Qt::Key_M), &CColorControls::OnSCShowMask},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &CColorControls::OnSCSaveMask},
        {QKeySequence(Qt::CTRL | Qt::Key_R), &CColorControls::OnSCResetLayer},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), &CColorControls::OnSCMoveLayerUp},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), &CColorControls::OnSCMoveLayerDown},
    };
    for (const SKey &k : keys) {
        auto *shortcut = new QShortcut(k.key, this);
        connect(shortcut, &QShortcut::activated, m_pColorControls, k.slot);
    }
    // Key_1 + i maps number keys to zero-based layers: with i = 0, key 1 opens layer 0, and with i
    // = 2, key 3 opens layer 2.
    for (int i = 0; i < kMaxLayers; ++i) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::Key_1 + i), this);
        connect(shortcut, &QShortcut::activated, m_pColorControls, [this, i] { m_pColorControls->OnSCOpenLayer(i); });
    }
}

// Saves target, zeroes every byte, then restores target, so a target chosen before the call
// survives; GetCMParams relies on this by setting the target first.
void CColorModule::ClearCMParams(MP_CMParams *params)
{
    const int target = params->target;
    std::memset(params, 0, sizeof(MP_CMParams));
    params->target = target;
}

// Compares size and the source and destination addresses, then each per-layer array byte for byte;
// sizeof(x) is the whole array because x binds as a reference to it. target is not compared, since
// each target keeps its own memory.
bool CColorModule::IsEqualCMParams(const MP_CMParams &a, const MP_CMParams &b)
{
    const auto same = [](const auto &x, const auto &y) { return std::memcmp(x, y, sizeof(x)) == 0; };
    return a.width == b.width && a.height == b.height && a.source == b.source && a.destination == b.destination &&
           same(a.active, b.active) && same(a.hue_min, b.hue_min) && same(a.hue_max, b.hue_max) &&
           same(a.sat_min, b.sat_min) && same(a.sat_max, b.sat_max) && same(a.value, b.value) &&
           same(a.softness, b.softness) && same(a.invert, b.invert) && same(a.dst_hue, b.dst_hue) &&
           same(a.dst_sat, b.dst_sat) && same(a.dst_val, b.dst_val) && same(a.sat_contrast, b.sat_contrast) &&
           same(a.val_contrast, b.val_contrast);
}

// The returned pointer is the dialog's own m_CMParams, which the next call overwrites. Layers past
// MP_CM_LAYERS are dropped. A negative limit keeps every active layer, while limit 2 with layers
// 0..3 active fills only slots 0 and 1. Skipped and inactive slots stay zero, with active set to
// 0.
MP_CMParams *CColorModule::GetCMParams(int limit, bool mask)
{
    const CLayerSettingsArray layers = m_pColorControls->GetLayerSettings();
    int w = 0, h = 0;
    uint16_t *source = g_pShellServices ? g_pShellServices->getPostProcessedImage(&w, &h) : nullptr;
    Helper::CRGB48Buffer &target = mask ? m_MaskInputBuffer : m_ResultBuffer;
    // Set before the clear, which keeps target.
    m_CMParams.target = mask ? eMASK : eRESULT;
    ClearCMParams(&m_CMParams);
    for (int k = 0; k < layers.size() && k < MP_CM_LAYERS; ++k) {
        const SLayerSettings &s = layers[k];
        if (!s.m_bActive || (limit >= 0 && k >= limit))
            continue;
        m_CMParams.active[k] = 1;
        m_CMParams.hue_min[k] = s.m_fSrcHueMin;
        m_CMParams.hue_max[k] = s.m_fSrcHueMax;
        m_CMParams.sat_min[k] = s.m_fSrcSatMin;
        m_CMParams.sat_max[k] = s.m_fSrcSatMax;
        m_CMParams.value[k] = s.m_fSrcVal;
        m_CMParams.softness[k] = s.m_fSrcSoftness;
        m_CMParams.dst_hue[k] = s.m_fDstHue;
        m_CMParams.dst_sat[k] = s.m_fDstSat;
        m_CMParams.dst_val[k] = s.m_fDstVal;
        m_CMParams.sat_contrast[k] = s.m_fDstSatContrast;
        m_CMParams.val_contrast[k] = s.m_fDstValContrast;
        m_CMParams.invert[k] = s.m_bInverted ? 1 : 0;
    }
    const QSize size = target.Size();
    // An empty buffer gives no destination, and the call below then leaves source, destination and
    // size zeroed.
    uint16_t *destination = size.isEmpty() ? nullptr : target.HandleClearPolicy();
    if (source && w > 0 && h > 0 && destination) {
        // An image whose size changed since CreateBuffers throws instead of letting the engine
        // write past the buffer.
        if (QSize(w, h) != size)
            throw Helper::CExceptionInvalidImageMetric();
        m_CMParams.source = source;
        m_CMParams.destination = destination;
        m_CMParams.width = unsigned(w);
        m_CMParams.height = unsigned(h);
    }
    return &m_CMParams;
}

// Each target keeps its own memory and validity flag. Equal parameters after a successful run
// return true without calling the engine. An engine result other than 0 returns false and leaves
// the memory untouched, so the next call with the same data tries again.
bool CColorModule::CalcImage(MP_CMParams *params)
{
    const bool mask = params->target == eMASK;
    MP_CMParams &memory = mask ? m_LastMaskParams : m_LastResultParams;
    bool &valid = mask ? m_bLastMaskValid : m_bLastResultValid;
    if (valid && IsEqualCMParams(memory, *params)) {
        GUI::Log(QStringLiteral("CColorModule::CalcImage() -> Calculation skipped since data haven't changed."));
        return true;
    }
    // Counts real engine calls only; skipped calculations return before this line.
    ++m_iEngineRuns;
    if (MP_UI_CalcCMEffects(params) != 0)
        return false;
    memory = *params;
    valid = true;
    return true;
}

// True while any layer picks a source or destination colour, and false before the layer list
// exists.
bool CColorModule::IsPicking() const
{
    return m_pColorControls && (m_pColorControls->IsPickingSrcColor() || m_pColorControls->IsPickingDstColor());
}

void CColorModule::SetAbortEnabled(bool enabled)
{
    if (m_pAbortButton)
        m_pAbortButton->setEnabled(enabled);
}

// Without an image, or with a non-positive size, it returns false and leaves both buffers as they
// were.
bool CColorModule::CreateBuffers()
{
    int w = 0, h = 0;
    const uint16_t *source = g_pShellServices ? g_pShellServices->getPostProcessedImage(&w, &h) : nullptr;
    if (!source || w <= 0 || h <= 0)
        return false;
    m_ResultBuffer.Create(QSize(w, h), Helper::eCP_ON_CREATE);
    m_MaskInputBuffer.Create(QSize(w, h), Helper::eCP_ON_CREATE);
    // The new buffers have new addresses and maybe a new size, so the remembered runs no longer
    // match and both are invalidated.
    m_bLastResultValid = m_bLastMaskValid = false;
    return true;
}

// Buffers are created only on the first show. A creation error is logged, and the full update
// still runs so the controls show their state.
void CColorModule::showEvent(QShowEvent *event)
{
    GUI::CDialog::showEvent(event);
    if (m_bOpened)
        return;
    m_bOpened = true;
    try {
        CreateBuffers();
    } catch (const std::exception &exception) {
        GUI::Log(QStringLiteral("CColorModule::showEvent() -> ") + QString::fromUtf8(exception.what()));
    }
    OnUpdate(kUpdateAll);
}

// A section is disabled only while a pick runs and its flag asks for it; the page clears its flag,
// so abort stays reachable.
void CColorModule::SetSectionEnabled(QWidget *section, bool disableWhilePicking)
{
    section->setEnabled(!(disableWhilePicking && IsPicking()));
}

// Runs in a fixed order: radar, display, layer list, image, histogram, page. Any step's exception
// is logged, and the remaining steps still run.
void CColorModule::OnUpdate(unsigned int flags)
{
    // A part that fails keeps its old picture; the parts after it still update.
    const auto step = [](const char *name, const auto &body) {
        try {
            body();
        } catch (const std::exception &exception) {
            GUI::Log(QStringLiteral("CColorModule::OnUpdate() -> %1: %2")
                         .arg(QLatin1String(name), QString::fromUtf8(exception.what())));
        }
    };
    step("radar", [&] {
        if (flags & eCMU_RADAR)
            m_pRadarControls->m_pRadar->UpdateImage();
        m_pRadarControls->UpdateControls();
        SetSectionEnabled(m_pRadarControls, m_pRadarControls->m_bDisableWhilePicking);
    });
    step("display", [&] {
        m_pDisplayControls->UpdateControls();
        SetSectionEnabled(m_pDisplayControls, m_pDisplayControls->m_bDisableWhilePicking);
    });
    step("layers", [&] { m_pColorControls->UpdateControls(flags); });
    step("image", [&] { GetImage()->Update(flags); });
    step("histogram", [&] {
        SetSectionEnabled(m_pHistogrammControls, m_pHistogrammControls->m_bDisableWhilePicking);
        // The histogram repaints only when its flag is set and UpdateImage reports a change.
        if ((flags & eCMU_HISTOGRAM) && m_pHistogrammControls->m_pHistogram->UpdateImage())
            m_pHistogrammControls->m_pHistogram->update();
    });
    step("page", [&] { SetSectionEnabled(m_pPageControls, m_pPageControls->m_bDisableWhilePicking); });
}

// Does nothing while no pick runs; otherwise it ends the source and destination picks of every
// layer.
void CColorModule::OnAbort()
{
    GUI::Log(QStringLiteral("CColorModule;:OnAbort()"));
    if (!IsPicking())
        return;
    m_pColorControls->EndAllPicks();
}

// Close accepts the dialog, while the Escape key and the window's close button reach reject below.
void CColorModule::OnClose() { accept(); }

void CColorModule::reject()
{
    // A pick must not outlive the window: it owns the cursor and the abort button.
    if (m_pColorControls)
        m_pColorControls->EndAllPicks();
    GUI::CDialog::reject();
}
