/*
 * Builds and drives the painting panel: a row of paint-mode buttons, paired kind buttons for the
 * brush and the pick modes, and capsules holding the brush sliders. Each mask has its own paint
 * parameter record, looked up by the mask's container index, and every button or slider slot
 * writes into the record of the selected mask and then emits SigUpdate with flags naming what to
 * redraw. UpdateControls copies the selected record back into the widgets, and UpdateVisibility
 * decides from the central page and the painter's mode which buttons are enabled and which capsule
 * pages are shown. A paint button activates the painter's mode through OnEdit; Escape or a second
 * click leads back to no mode.
 */
#include "dormant/selectivepainter/SePa_PaintControls.h"

#include "dormant/selectivepainter/SePa_CentralControls.h"
#include "dormant/selectivepainter/SePa_MaskContainer.h"
#include "dormant/selectivepainter/SePa_Painter.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "gui/ButtonGroup.h"
#include "gui/Modal.h"
#include "gui/Sliders.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Maps a 0..1 fraction onto the pair first..second and clamps to it, so reversed ranges work too:
// range (0.2, 0.8) takes 0.5 to 0.5 and takes 1.5 to 1.1, which is clamped to 0.8.
float MapIntoRange(const CSePa_PaintParam::Range &range, float value)
{
    const float v = range.first + (range.second - range.first) * value;
    return std::clamp(v, std::min(range.first, range.second), std::max(range.first, range.second));
}

} // namespace

// Logs the raw value before clamping, so the log also shows input outside 0..1.
void CSePa_PaintParam::SetBrushSizeRel(float size)
{
    GUI::Log(QStringLiteral("CSePa_PaintParam::SetBrushSizeRel() -> ") + QString::number(size));
    m_fBrushSize = std::clamp(size, 0.0f, 1.0f);
}

SSePa_BrushSettings CSePa_PaintParam::GetBrushSettings() const
{
    SSePa_BrushSettings s;
    // Pick kind true gives pick type 2, false type 1; brush kind true gives shape type 1, false
    // type 2.
    s.m_iPickType = m_bPickKind ? 2 : 1;
    s.m_iShapeType = m_bBrushKind ? 1 : 2;
    s.m_iDiameter = Helper::InterpolateInt(m_iMinDiameter, m_iMaxDiameter, m_fBrushSize);
    // The diameter lies between the record's minimum and maximum by the size fraction, then is
    // divided by 1414 and clamped, so any diameter of 1414 or more gives 1.
    s.m_fDiameterRel = std::clamp(float(s.m_iDiameter) / 1414.0f, 0.0f, 1.0f);
    s.m_fOpacity = MapIntoRange(m_OpacityRange, m_fOpacity);
    s.m_fEdgeDetection = MapIntoRange(m_EdgeDetectionRange, m_fEdgeDetection);
    s.m_fSoftness = MapIntoRange(m_SoftnessRange, m_fSoftness);
    s.m_fTolerance = MapIntoRange(m_ToleranceRange, m_fTolerance);
    return s;
}

// Copies the default fields into the current ones; the diameter bounds and the ranges stay as they
// are.
void CSePa_PaintParam::ApplyDefaults()
{
    m_bBrushKind = m_bDefaultBrushKind;
    m_bPickKind = m_bDefaultPickKind;
    m_fBrushSize = m_fDefaultBrushSize;
    m_fOpacity = m_fDefaultOpacity;
    m_fEdgeDetection = m_fDefaultEdgeDetection;
    m_fSoftness = m_fDefaultSoftness;
    m_fTolerance = m_fDefaultTolerance;
}

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter *window, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(window)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    // Paint buttons in id order; clicking the pressed one again releases it (no mode).
    const struct {
        const char *icon;
        const char *tooltip;
    } paint[kPaintButtonCount] = {
        {"SP_PaintAdd", QT_TR_NOOP("Maske malen")},
        {"SP_PaintAddToValue", QT_TR_NOOP("Maske bis zur Deckkraft malen")},
        {"SP_PaintErase", QT_TR_NOOP("Maske radieren")},
        {"SP_PaintEraseToValue", QT_TR_NOOP("Maske bis zur Deckkraft radieren")},
        {"SP_PaintBlur", QT_TR_NOOP("Maske weichzeichnen")},
        {"SP_PaintPick", QT_TR_NOOP("Maske aus ähnlichen Pixeln erzeugen")},
        {"SP_PaintFill", QT_TR_NOOP("Maske füllen")},
    };
    // Buttons get ids 0-6 in table order, and OnEdit picks the mode from these ids.
    m_pPaintGroup = new GUI::CButtonGroup(this, true);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(2);
    for (int id = 0; id < kPaintButtonCount; ++id) {
        auto *button = new GUI::CPushButton(this);
        // A missing theme icon gives an empty icon, leaving only the tooltip.
        const QIcon icon = QIcon::fromTheme(QLatin1String(paint[id].icon), QIcon());
        button->SetIcons(icon, icon);
        button->setToolTip(tr(paint[id].tooltip));
        button->setFixedSize(30, 26);
        m_pPaintGroup->AddButton(button, id);
        m_PaintButtons[size_t(id)] = button;
        buttonRow->addWidget(button);
    }
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);

    // One pair of kind buttons per page: kind false in capsule 0, kind true in capsule 1.
    m_pKind0Capsule = new GUI::CPushButtonHideCapsule(this);
    m_pKind1Capsule = new GUI::CPushButtonHideCapsule(this);
    m_pBrushKindGroup = new GUI::CButtonGroup(this, false);
    m_pPickKindGroup = new GUI::CButtonGroup(this, false);
    const auto kindButton = [this](const char *icon, const QString &tooltip) {
        auto *button = new GUI::CPushButton(this);
        const QIcon i = QIcon::fromTheme(QLatin1String(icon), QIcon());
        button->SetIcons(i, i);
        button->setToolTip(tooltip);
        button->setFixedSize(30, 26);
        return button;
    };
    GUI::CPushButton *region = kindButton("SP_KindRegion", tr("Pinsel folgt zusammenhängenden Bereichen"));
    GUI::CPushButton *rays = kindButton("SP_KindRays", tr("Pinsel folgt Strahlen bis zu den Kanten"));
    GUI::CPushButton *colour = kindButton("SP_KindColour", tr("Ähnliche Farben auswählen"));
    GUI::CPushButton *luminance = kindButton("SP_KindLuminance", tr("Ähnliche Helligkeit auswählen"));
    // Both capsules must receive their objects in the same order, so the page index returned by
    // capsule 0 also selects the matching button in capsule 1; UpdateVisibility shows both
    // capsules at one index.
    m_iBrushKindPage = m_pKind0Capsule->AddObject(region);
    m_pKind1Capsule->AddObject(rays);
    m_iPickKindPage = m_pKind0Capsule->AddObject(colour);
    m_pKind1Capsule->AddObject(luminance);
    m_pBrushKindGroup->AddButton(region, 0);
    m_pBrushKindGroup->AddButton(rays, 1);
    m_pPickKindGroup->AddButton(colour, 0);
    m_pPickKindGroup->AddButton(luminance, 1);
    auto *kindRow = new QHBoxLayout;
    kindRow->setSpacing(2);
    kindRow->addWidget(m_pKind0Capsule);
    kindRow->addWidget(m_pKind1Capsule);
    kindRow->addStretch(1);
    layout->addLayout(kindRow);

    const auto slider = [this](const QString &name) {
        auto *s = new GUI::CSlider(this, name, QString(), QString());
        s->SetTracking(true);
        return s;
    };
    GUI::CSlider *brushSize = slider(tr("Pinselgröße"));
    GUI::CSlider *tolerance = slider(tr("Toleranz"));
    GUI::CSlider *opacity = slider(tr("Deckkraft"));
    GUI::CSlider *edgeDetection = slider(tr("Kantenerkennung"));
    GUI::CSlider *softness = slider(tr("Weichheit"));
    // Brush size and tolerance share one capsule, since the brush modes show only the size and the
    // pick mode only the tolerance.
    m_pSizeOrToleranceCapsule = new GUI::CSliderHideCapsule(this);
    m_pOpacityCapsule = new GUI::CSliderHideCapsule(this);
    m_pEdgeDetectionCapsule = new GUI::CSliderHideCapsule(this);
    m_pSoftnessCapsule = new GUI::CSliderHideCapsule(this);
    m_iBrushSizeIndex = m_pSizeOrToleranceCapsule->AddObject(brushSize);
    m_iToleranceIndex = m_pSizeOrToleranceCapsule->AddObject(tolerance);
    m_iOpacityIndex = m_pOpacityCapsule->AddObject(opacity);
    m_iEdgeDetectionIndex = m_pEdgeDetectionCapsule->AddObject(edgeDetection);
    m_iSoftnessIndex = m_pSoftnessCapsule->AddObject(softness);
    layout->addWidget(m_pSizeOrToleranceCapsule);
    layout->addWidget(m_pOpacityCapsule);
    layout->addWidget(m_pEdgeDetectionCapsule);
    layout->addWidget(m_pSoftnessCapsule);

    // Escape ends painting; the central page's close shortcut shares the key but is never
    // enabled at the same time (opening a page stops painting).
    m_pStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Starts disabled; OnEdit enables it once the painter reports a mode.
    m_pStopShortcut->setContext(Qt::WindowShortcut);
    m_pStopShortcut->setEnabled(false);

    // Each group reports the pressed button's id; the slider slots read the value back from their
    // capsule rather than from the signal.
    connect(m_pPaintGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    connect(m_pBrushKindGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickKindGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnPickMode);
    connect(brushSize, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    connect(tolerance, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);
    connect(opacity, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnOpacity);
    connect(edgeDetection, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnEdgeDetect);
    connect(softness, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnSoftness);
    connect(m_pStopShortcut, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);

    // Nothing fits before the first update: no mode, every capsule on its empty page.
    UpdateVisibility();
}

QAbstractButton *CSePa_PaintControls::GetPaintButton(int id) const
{
    return (id >= 0 && id < kPaintButtonCount) ? m_PaintButtons[size_t(id)] : nullptr;
}

CSePa_PaintParam &CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription &description)
{
    // Container order: the masks of types 0-5 one after the other.
    const int index = CSePa_MaskContainer::ContainerIndex(description);
    // Any index outside 0..kParamCount - 1 gets the fallback record.
    if (index >= 0 && index < kParamCount)
        return m_Params[size_t(index)];
    // The fallback is reset on every such call, to diameter 2 and ranges 0..1 with its default
    // values, so edits made to it do not last until the next lookup.
    m_Fallback.m_iMinDiameter = 2;
    m_Fallback.m_iMaxDiameter = 2;
    m_Fallback.m_OpacityRange = m_Fallback.m_EdgeDetectionRange = m_Fallback.m_SoftnessRange =
        m_Fallback.m_ToleranceRange = CSePa_PaintParam::Range(0.0f, 1.0f);
    m_Fallback.ApplyDefaults();
    return m_Fallback;
}

CSePa_PaintParam &CSePa_PaintControls::GetSelectedPaintParam()
{
    // Without a window or a container an empty description is looked up.
    CSePa_MaskContainer *container = m_pWindow ? m_pWindow->GetMaskContainer() : nullptr;
    return GetPaintParam(container ? container->GetSelected() : CSePa_MaskDescription());
}

void CSePa_PaintControls::OnEdit(int id)
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnEdit() -> Button id: ") + QString::number(id));
    // Ids 0-4 are the brush modes and request a brush update, 5 the pick mode, 6 fill with no
    // flags; -1 from OnStopPainting or any other id leaves no mode.
    int mode = eSPM_NONE;
    quint32 flags = 0;
    switch (id) {
    case 0: mode = eSPM_ADD; flags = eSPU_BRUSH; break;
    case 1: mode = eSPM_ADD_TO_VALUE; flags = eSPU_BRUSH; break;
    case 2: mode = eSPM_ERASE; flags = eSPU_BRUSH; break;
    case 3: mode = eSPM_ERASE_TO_VALUE; flags = eSPU_BRUSH; break;
    case 4: mode = eSPM_BLUR; flags = eSPU_BRUSH; break;
    case 5: mode = eSPM_PICK; flags = eSPU_PICK; break;
    case 6: mode = eSPM_FILL; break;
    default: break;
    }
    // Choosing or releasing a mode always lifts the lock, so the paint buttons can be enabled
    // again at the next visibility update.
    m_bLocked = false;
    CSePa_Painter *painter = m_pWindow ? m_pWindow->GetPainter() : nullptr;
    if (painter)
        painter->SetActive(mode, -1);
    // Follows the mode the painter reports after SetActive rather than the requested one, so
    // Escape is on only while a mode is in force.
    m_pStopShortcut->setEnabled(painter && painter->GetMode() != eSPM_NONE);
    emit SigUpdate(flags);
}

void CSePa_PaintControls::OnStopPainting()
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnStopPainting()"));
    m_bLocked = false;
    m_pStopShortcut->setEnabled(false);
    // Not silent: the group's signal reaches OnEdit(-1), which sets no mode.
    m_pPaintGroup->SetPressed(-1, false);
}

void CSePa_PaintControls::OnBrushMode(int id)
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnBrushMode()"));
    // Writes the kind into the selected mask's record: id 1 (rays) is true, any other id false.
    GetSelectedPaintParam().m_bBrushKind = (id == 1);
    emit SigUpdate(eSPU_BRUSH);
}

void CSePa_PaintControls::OnPickMode(int id)
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnPickMode()"));
    GetSelectedPaintParam().m_bPickKind = (id == 1);
    emit SigUpdate(0);
}

bool CSePa_PaintControls::ReadSlider(GUI::CSliderHideCapsule *capsule, int index, float &fraction) const
{
    const GUI::CSlider *slider = capsule->GetObject(index);
    if (!slider)
        return false;
    // The fraction is clamped to 0..1; a capsule without a slider at the index leaves the fraction
    // untouched and returns false, and the callers then skip the update.
    fraction = std::clamp(slider->GetRelativeValue(), 0.0f, 1.0f);
    return true;
}

void CSePa_PaintControls::OnBrushSize()
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnBrushSize()"));
    float f = 0.0f;
    if (!ReadSlider(m_pSizeOrToleranceCapsule, m_iBrushSizeIndex, f))
        return;
    // Goes through SetBrushSizeRel, which logs and clamps again; the other sliders store the
    // fraction directly.
    GetSelectedPaintParam().SetBrushSizeRel(f);
    emit SigUpdate(eSPU_BRUSH | eSPU_OUTLINE);
}

void CSePa_PaintControls::OnTolerance()
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnTolerance()"));
    float f = 0.0f;
    if (!ReadSlider(m_pSizeOrToleranceCapsule, m_iToleranceIndex, f))
        return;
    GetSelectedPaintParam().m_fTolerance = f;
    emit SigUpdate(eSPU_BRUSH | eSPU_OUTLINE);
}

void CSePa_PaintControls::OnOpacity()
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnOpacity()"));
    float f = 0.0f;
    if (!ReadSlider(m_pOpacityCapsule, m_iOpacityIndex, f))
        return;
    GetSelectedPaintParam().m_fOpacity = f;
    emit SigUpdate(eSPU_BRUSH | eSPU_OUTLINE);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnEdgeDetect()"));
    float f = 0.0f;
    if (!ReadSlider(m_pEdgeDetectionCapsule, m_iEdgeDetectionIndex, f))
        return;
    GetSelectedPaintParam().m_fEdgeDetection = f;
    emit SigUpdate(eSPU_BRUSH | eSPU_OUTLINE);
}

void CSePa_PaintControls::OnSoftness()
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnSoftness()"));
    float f = 0.0f;
    if (!ReadSlider(m_pSoftnessCapsule, m_iSoftnessIndex, f))
        return;
    GetSelectedPaintParam().m_fSoftness = f;
    emit SigUpdate(eSPU_BRUSH | eSPU_OUTLINE);
}

void CSePa_PaintControls::OnRestoreEditFocus()
{
    GUI::Log(QStringLiteral("CSePa_PaintControls::OnRestoreEditFocus()"));
    // Gives focus to the first checked paint button, if any; with no button checked the focus does
    // not change.
    for (QAbstractButton *button : m_PaintButtons)
        if (button && button->isChecked()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void CSePa_PaintControls::UpdateControls()
{
    ++m_iUpdateCount;
    // Reads the selected mask's record, or the fallback, so switching masks shows that mask's own
    // values.
    const CSePa_PaintParam &param = GetSelectedPaintParam();
    const struct {
        GUI::CSliderHideCapsule *capsule;
        int index;
        float value, reset;
    } sliders[] = {
        {m_pSizeOrToleranceCapsule, m_iBrushSizeIndex, param.m_fBrushSize, param.m_fDefaultBrushSize},
        {m_pSizeOrToleranceCapsule, m_iToleranceIndex, param.m_fTolerance, param.m_fDefaultTolerance},
        {m_pOpacityCapsule, m_iOpacityIndex, param.m_fOpacity, param.m_fDefaultOpacity},
        {m_pEdgeDetectionCapsule, m_iEdgeDetectionIndex, param.m_fEdgeDetection, param.m_fDefaultEdgeDetection},
        {m_pSoftnessCapsule, m_iSoftnessIndex, param.m_fSoftness, param.m_fDefaultSoftness},
    };
    for (const auto &s : sliders)
        if (GUI::CSlider *slider = s.capsule->GetObject(s.index)) {
            // Each slider shows its stored fraction and gets the record's default as its reset
            // value.
            slider->SetRelativeValue(s.value, true);
            slider->SetResetRelativeValue(s.reset);
        }
    // The button of the kind at its page: capsule 1 holds kind true, capsule 0 kind false.
    m_pBrushKindGroup->SetPressed(param.m_bBrushKind ? 1 : 0, true);
    m_pPickKindGroup->SetPressed(param.m_bPickKind ? 1 : 0, true);
    UpdateVisibility();
}

void CSePa_PaintControls::UpdateVisibility()
{
    CSePa_CentralControls *central = m_pWindow ? m_pWindow->GetCentralControls() : nullptr;
    CSePa_Painter *painter = m_pWindow ? m_pWindow->GetPainter() : nullptr;
    CSePa_MaskContainer *container = m_pWindow ? m_pWindow->GetMaskContainer() : nullptr;
    // Brush, pick and fill controls appear only on central page 0; on any other page every capsule
    // shows page -1 and the paint buttons are disabled.
    const bool imagePage = central && central->GetPageIndex() == 0;
    const int mode = painter ? painter->GetMode() : eSPM_NONE;
    const bool brush = imagePage && SePa_IsBrushMode(mode);
    const bool pick = imagePage && mode == eSPM_PICK;
    const bool fill = imagePage && mode == eSPM_FILL;

    // The pipette keeps the paint buttons disabled as it does the other panels.
    m_pPaintGroup->SetAllEnabled(!m_bLocked && imagePage && mode != eSPM_PIPETTE && container
                                 && container->IsSelectionValid());
    // Page -1 shows no object, which hides the kind buttons outside the brush and pick modes.
    const int kindPage = brush ? m_iBrushKindPage : (pick ? m_iPickKindPage : -1);
    m_pKind0Capsule->ShowObject(kindPage);
    m_pKind1Capsule->ShowObject(kindPage);
    // Fill on page 0 shows only the opacity slider; pick shows the tolerance and its kind buttons;
    // a brush mode shows size, opacity, edge detection, softness and the brush kind buttons.
    m_pSizeOrToleranceCapsule->ShowObject(brush ? m_iBrushSizeIndex : (pick ? m_iToleranceIndex : -1));
    m_pOpacityCapsule->ShowObject((brush || fill) ? m_iOpacityIndex : -1);
    m_pEdgeDetectionCapsule->ShowObject(brush ? m_iEdgeDetectionIndex : -1);
    m_pSoftnessCapsule->ShowObject(brush ? m_iSoftnessIndex : -1);
}
