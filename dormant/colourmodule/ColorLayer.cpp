/*
 * Builds one colour layer: a headline that is always shown, and a tool row and parameter area
 * shown only while the layer is open. m_Settings is the layer's state; each widget handler writes
 * into it and emits SigUpdate with a flag, and UpdateControls copies m_Settings back into every
 * widget, mostly without signals, so refilling the widgets does not run the handlers again. The
 * index the list gives the layer sets its title and the group its settings are saved under, and
 * LoadSettings checks each loaded number before it replaces the present one. Picks, the clipboard
 * and the other layers are reached through the owning list m_pList.
 */
#include "dormant/colourmodule/ColorLayer.h"

#include "dormant/colourmodule/ColorControls.h"
#include "dormant/colourmodule/ColorModuleDialog.h"
#include "dormant/colourmodule/ColorModuleImage.h"
#include "dormant/colourmodule/ColorModuleTypes.h"
#include "dormant/colourmodule/ColorBaseControls.h"
#include "gui/CheckBox.h"
#include "gui/ColorElement.h"
#include "gui/Dialog.h"
#include "gui/Modal.h"
#include "gui/PushButtons.h"
#include "gui/ScreenStep.h"
#include "gui/ShellServices.h"
#include "gui/Sliders.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"

#include <QtCore/QSettings>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ColorModule {

namespace {

// A NaN passes through std::clamp unchanged, so loaded numbers go through takeFinite before this.
float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// An icon missing from the theme gives an empty icon rather than failing.
QIcon themeIcon(const char *name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

// Remove and move act at once and take no wheel while disabled; every other button does.
GUI::CPushButton *makeButton(QWidget *parent, int side, const char *icon, const QString &tooltip, bool checkable,
                             bool wheelWhileDisabled = true)
{
    auto *button = new GUI::CPushButton(parent, wheelWhileDisabled);
    button->setFixedSize(side, side);
    // Buttons created here without an icon get theirs in UpdateControls.
    if (icon)
        button->setIcon(themeIcon(icon));
    button->setToolTip(GUI::TooltipHtml(tooltip));
    button->setCheckable(checkable);
    return button;
}

QFont titleFont()
{
    // Also the font the title width is measured with, so label and measurement agree.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

// A saturation or value slider shows trunc(maximum x fraction) and reads back value / maximum.
int sliderValue(const GUI::CSlider *slider, float fraction) { return int(float(slider->Maximum()) * fraction); }
// With a maximum of 100, a fraction of 0.456 is shown as 45 and read back as 0.45; a maximum of 0
// reads as 0 instead of dividing by it.
float sliderFraction(const GUI::CSlider *slider)
{
    return slider->Maximum() == 0 ? 0.0f : float(slider->Value()) / float(slider->Maximum());
}

// A stored value taken only when it is a number; the present one stays otherwise.
void takeFinite(float &field, float loaded, float present) { field = std::isfinite(loaded) ? loaded : present; }

} // namespace

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget *parent) : QWidget(parent)
{
    // The name is what the area's style sheet selects on.
    setObjectName(QStringLiteral("AreaBaseWidget"));
}

void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent *event)
{
    // The theme can change while the layer is hidden: the colour is taken on every show.
    const QString sheet = QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }");
    // Without shell services the sheet is set with its placeholder unexpanded.
    setStyleSheet(g_pShellServices ? g_pShellServices->expandStyleSheet(sheet) : sheet);
    QWidget::showEvent(event);
}

// The list is both m_pList and the first parent; adding the layer to the list's column later
// reparents it.
CColorLayer::CColorLayer(CColorControls *list) : QWidget(list), m_pList(list)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    const int areaWidth = AreaWidth(32);
    m_pHeadline = new CNestedAreaBaseWidget(this);
    m_pToolRow = new CNestedAreaBaseWidget(this);
    m_pParameterArea = new CNestedAreaBaseWidget(this);
    // All three areas get the same fixed width and sit left-aligned, so the headline and the
    // opened parts line up.
    for (QWidget *area : {static_cast<QWidget *>(m_pHeadline), static_cast<QWidget *>(m_pToolRow),
                          static_cast<QWidget *>(m_pParameterArea)}) {
        area->setFixedWidth(areaWidth);
        area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
        layout->addWidget(area, 0, Qt::AlignLeft);
    }
    BuildHeadline();
    BuildToolRow();
    BuildParameterArea();
    // ResetState runs last because UpdateControls touches widgets from all three build steps.
    ResetState();
}

// The width shrinks as n grows: with ScreenStep() at 0 and ScaleToScreen leaving 32 unchanged,
// AreaWidth(32) is 348.
int CColorLayer::AreaWidth(int n) { return GUI::ScreenStep() + 380 - GUI::ScaleToScreen(n, 1.0f); }

void CColorLayer::BuildHeadline()
{
    const int s26 = GUI::ScaleToScreen(26, 1.0f);
    auto *row = new QHBoxLayout(m_pHeadline);
    row->setSpacing(0);

    m_pOpenButton = makeButton(m_pHeadline, s26, nullptr, tr("tooltip Color Adjust Window Open Layer"), true);
    row->addWidget(m_pOpenButton);
    row->addSpacing(10);

    m_pTitleLabel = new QLabel(m_pHeadline);
    m_pTitleLabel->setFont(titleFont());
    m_pTitleLabel->setWordWrap(false);
    // Measured for the title of number 99, "100.", so titles up to three digits fit without the
    // headline shifting.
    m_pTitleLabel->setFixedWidth(QFontMetrics(m_pTitleLabel->font()).horizontalAdvance(GetTitle(99)));
    m_pTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pTitleLabel);
    row->addSpacing(10);

    m_pActiveBox = new GUI::CCheckBox(m_pHeadline);
    m_pActiveBox->setToolTip(GUI::TooltipHtml(tr("tooltip Color Adjust Window Layer Active")));
    row->addWidget(m_pActiveBox);
    row->addStretch();

    m_pPickSrcButton =
        makeButton(m_pHeadline, s26, "CM_PickFromImage", tr("tooltip Color Adjust Window Pick Source Color"), true);
    row->addWidget(m_pPickSrcButton);
    row->addSpacing(2);
    // Each colour field is one and a half buttons wide and one high.
    const QSize field(int(1.5f * float(s26)), s26);
    m_pSrcColorField = new GUI::CColorElement(GUI::CColorElement::eMODE_FIELD, field, m_pHeadline);
    row->addWidget(m_pSrcColorField);
    row->addSpacing(2);
    auto *arrow = new QLabel(m_pHeadline);
    arrow->setScaledContents(true);
    arrow->setFixedSize(16, 16);
    arrow->setPixmap(themeIcon("CM_Arrow").pixmap(16, 16));
    row->addWidget(arrow);
    row->addSpacing(2);
    m_pDstColorField = new GUI::CColorElement(GUI::CColorElement::eMODE_FIELD, field, m_pHeadline);
    row->addWidget(m_pDstColorField);
    row->addSpacing(2);
    m_pPickDstButton =
        makeButton(m_pHeadline, s26, "CM_PickColor", tr("tooltip Color Adjust Window Pick Destination Color"), true);
    row->addWidget(m_pPickDstButton);
    row->addStretch();

    m_pRemoveButton = makeButton(m_pHeadline, s26, "CM_DeleteLayer", tr("tooltip Color Adjust Window Remove Layer"),
                                 false, false);
    row->addWidget(m_pRemoveButton);
    row->addSpacing(8);
    auto *column = new QVBoxLayout();
    column->setSpacing(2);
    m_pMoveUpButton =
        makeButton(m_pHeadline, 14, "CM_LayerMoveUp", tr("tooltip Color Adjust Window Move Layer Up"), false, false);
    m_pMoveDownButton = makeButton(m_pHeadline, 14, "CM_LayerMoveDown",
                                   tr("tooltip Color Adjust Window Move Layer Down"), false, false);
    column->addStretch();
    column->addWidget(m_pMoveUpButton, 0, Qt::AlignTop);
    column->addWidget(m_pMoveDownButton, 0, Qt::AlignBottom);
    column->addStretch();
    row->addLayout(column);

    // Checkable buttons and the check box are tied to toggled, the others to clicked;
    // UpdateControls sets the toggled ones through SetCheckedSilently.
    connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    connect(m_pActiveBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
    connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
}

void CColorLayer::BuildToolRow()
{
    const int s34 = GUI::ScaleToScreen(34, 1.0f);
    auto *row = new QHBoxLayout(m_pToolRow);
    const QMargins margins = row->contentsMargins();
    // Top and bottom margins are zeroed so the row sits tight against its neighbours; the side
    // margins stay.
    row->setContentsMargins(margins.left(), 0, margins.right(), 0);

    m_pInvertButton =
        makeButton(m_pToolRow, s34, "CM_Invert", tr("tooltip Color Adjust Window Invert Source Color"), true);
    row->addWidget(m_pInvertButton, 0, Qt::AlignLeft);
    row->addStretch();
    m_pCopyButton = makeButton(m_pToolRow, s34, "CM_Copy", tr("tooltip Color Adjust Window Copy Layer Data"), false);
    row->addWidget(m_pCopyButton, 0, Qt::AlignRight);
    m_pPasteButton = makeButton(m_pToolRow, s34, "CM_Paste", tr("tooltip Color Adjust Window Paste Layer Data"), false);
    row->addWidget(m_pPasteButton, 0, Qt::AlignRight);
    row->addStretch();
    m_pShowMaskButton =
        makeButton(m_pToolRow, s34, nullptr, tr("tooltip Color Adjust Window Show Modified Mask"), true);
    row->addWidget(m_pShowMaskButton, 0, Qt::AlignRight);
    m_pSaveMaskButton =
        makeButton(m_pToolRow, s34, "CM_SaveMask", tr("tooltip Color Adjust Window Save Modified Mask"), false);
    row->addWidget(m_pSaveMaskButton, 0, Qt::AlignRight);

    connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
    // Copy, paste and save mask act on pressed, not on release.
    connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
    connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
    connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
}

void CColorLayer::BuildParameterArea()
{
    // The same width the base controls give their sliders, so every slider in the area lines up.
    const int sliderWidth = AreaWidth(58);
    auto *column = new QVBoxLayout(m_pParameterArea);
    column->addSpacing(10);

    auto *label = new QLabel(tr("Parameterbereich"), m_pParameterArea);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(titleFont());
    label->setToolTip(GUI::TooltipHtml(tr("tooltip Color Adjust Window Parameters Area")));
    column->addWidget(label);
    column->addSpacing(2);

    // The wheel is drawn around the integer centre: an even side keeps it symmetric.
    const int side = sliderWidth - (sliderWidth % 2);
    // The view keeps the layer as its owner; the layout makes it a child of the area.
    m_pColorImage = new CColorImage(this);
    // For example a width of 349 gives a side of 348, while 348 stays 348.
    m_pColorImage->setFixedSize(side, side);
    column->addWidget(m_pColorImage, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    m_pSrcHeadline = new CHeadlineButton(m_pParameterArea);
    m_pSrcHeadline->setText(tr("Quell Parameter"));
    m_pSrcHeadline->setToolTip(GUI::TooltipHtml(tr("tooltip Color Adjust Window Show Source Base Parameters")));
    column->addWidget(m_pSrcHeadline);
    m_pSrcControls = new CColorBaseControls(CColorBaseControls::eSOURCE, m_pParameterArea);
    column->addWidget(m_pSrcControls, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    // Softness and both contrast sliders share this setup: range minimum..100 in percent, reset at
    // the middle, fixed width, centred.
    auto makeSlider = [&](const QString &name, const QString &low, const QString &high, int minimum,
                          const char *gradient, const QString &tooltip) {
        auto *slider = new GUI::CSlider(m_pParameterArea, name, low, high, QStringLiteral("%"), minimum, 100, 0);
        slider->setFixedWidth(sliderWidth);
        slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
        slider->SetGrooveGradient(QLatin1String(gradient));
        slider->setToolTip(GUI::TooltipHtml(tooltip));
        slider->SetResetRelativeValue(0.5f);
        slider->SetTracking(false);
        column->addWidget(slider, 0, Qt::AlignHCenter);
        return slider;
    };
    m_pSoftnessSlider = makeSlider(
        tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), 0,
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
        "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
        "stop:1 #3f3f3f",
        tr("tooltip Color Adjust Window Source Softness"));
    column->addSpacing(15);

    m_pDstHeadline = new CHeadlineButton(m_pParameterArea);
    m_pDstHeadline->setIcon(themeIcon("CM_DestParamCopy"));
    m_pDstHeadline->setText(tr("Ziel Parameter"));
    m_pDstHeadline->setToolTip(
        GUI::TooltipHtml(tr("tooltip Color Adjust Window Copy Source Parameters To Destination")));
    column->addWidget(m_pDstHeadline);
    m_pDstControls = new CColorBaseControls(CColorBaseControls::eDESTINATION, m_pParameterArea);
    column->addWidget(m_pDstControls, 0, Qt::AlignHCenter);
    column->addSpacing(15);

    m_pSatContrastSlider = makeSlider(
        tr("Ziel Sättigungs Kontrast"), QString(), QString(), -100,
        "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, stop:0.500 #7fbf7f, "
        "stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, stop:1.000 #7f7fff",
        tr("tooltip Color Adjust Window Destination Saturation Contrast"));
    m_pValContrastSlider = makeSlider(
        tr("Ziel Belichtungs Kontrast"), QString(), QString(), -100,
        "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, "
        "stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
        tr("tooltip Color Adjust Window Destination Value Contrast"));
    column->addSpacing(10);

    m_pResetButton = makeButton(m_pParameterArea, GUI::ScaleToScreen(34, 1.0f), "CM_Reset",
                                tr("tooltip Color Adjust Window Reset Color Settings"), false);
    column->addWidget(m_pResetButton, 0, Qt::AlignLeft);

    // The wheel's updates go out through the layer's own SigUpdate.
    connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    // The headlines and reset act on pressed; the slider groups report when a control finishes.
    connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
    connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    connect(m_pSoftnessSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
    connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
    connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    connect(m_pSatContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    connect(m_pValContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
    connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
}

// The wheel is deleted here explicitly and its pointer cleared; deleting a child widget takes it
// out of its parent, so the areas do not delete it a second time when the base destructor runs.
CColorLayer::~CColorLayer()
{
    delete m_pColorImage;
    m_pColorImage = nullptr;
}

// A negative number means the layer's own index. Index 0 gives "1."; an unnumbered layer (-1)
// gives an empty title.
QString CColorLayer::GetTitle(int number) const
{
    const int n = number < 0 ? m_iIndex : number;
    return n < 0 ? QString() : QStringLiteral("%1.").arg(n + 1);
}

// Index 2 gives "Layer2"; a layer without an index has no group and neither loads nor saves.
QString CColorLayer::GetSettingsGroup() const
{
    return m_iIndex < 0 ? QString() : QStringLiteral("Layer%1").arg(m_iIndex);
}

void CColorLayer::LoadSettings(QSettings &settings)
{
    const QString group = GetSettingsGroup();
    if (group.isEmpty())
        return;
    // The loaded copy starts from the present settings, and present is kept for each number that
    // loads as non-finite.
    const SLayerSettings present = m_Settings;
    SLayerSettings loaded = present;
    settings.beginGroup(group);
    loaded.Load(settings);
    settings.endGroup();

    SLayerSettings &s = m_Settings;
    // Copies only the SLayerFlags part of the loaded settings; the colour numbers follow one by
    // one below.
    static_cast<SLayerFlags &>(s) = loaded;
    s.m_bInverted = loaded.m_bInverted;
    // A position with a non-finite coordinate becomes (-1, -1); finite ones came over with the
    // flags.
    for (QPointF SLayerFlags::*p : {&SLayerFlags::m_pntSrcImagePosRel, &SLayerFlags::m_pntDstImagePosRel}) {
        const QPointF q = loaded.*p;
        if (!std::isfinite(q.x()) || !std::isfinite(q.y()))
            s.*p = QPointF(-1.0, -1.0);
    }
    // Hues go round the circle; the saturation bounds stay where a pick can put them.
    for (float SColorValues::*f : {&SColorValues::m_fSrcHue, &SColorValues::m_fSrcHueMin, &SColorValues::m_fSrcHueMax,
                                   &SColorValues::m_fSrcHueReset, &SColorValues::m_fDstHue,
                                   &SColorValues::m_fDstHueReset}) {
        takeFinite(s.*f, loaded.*f, present.*f);
        s.*f = WrapTurn(s.*f);
    }
    // Minimum and maximum saturation never go below 0.1, matching the 0.1 floor OnSrcSat keeps.
    for (float SColorValues::*f : {&SColorValues::m_fSrcSatMin, &SColorValues::m_fSrcSatMax}) {
        takeFinite(s.*f, loaded.*f, present.*f);
        s.*f = std::clamp(s.*f, 0.1f, 1.0f);
    }
    // Every other colour number ends in 0..1.
    for (float SColorValues::*f :
         {&SColorValues::m_fSrcSat, &SColorValues::m_fSrcSatReset, &SColorValues::m_fSrcVal,
          &SColorValues::m_fSrcValReset, &SColorValues::m_fSrcSoftness, &SColorValues::m_fDstSat,
          &SColorValues::m_fDstSatReset, &SColorValues::m_fDstVal, &SColorValues::m_fDstValReset,
          &SColorValues::m_fDstSatContrast, &SColorValues::m_fDstValContrast}) {
        takeFinite(s.*f, loaded.*f, present.*f);
        s.*f = clamp01(s.*f);
    }
}

// Writes under the same group LoadSettings reads, so a layer's index on saving must be the index
// it gets on loading.
void CColorLayer::SaveSettings(QSettings &settings) const
{
    const QString group = GetSettingsGroup();
    if (group.isEmpty())
        return;
    settings.beginGroup(group);
    m_Settings.Save(settings);
    settings.endGroup();
}

// Reset values are the current colour clamped to 0..1; callers decide whether that is before or
// after a new colour is set.
void CColorLayer::SetSrcResetValues()
{
    m_Settings.m_fSrcHueReset = clamp01(m_Settings.m_fSrcHue);
    m_Settings.m_fSrcSatReset = clamp01(m_Settings.m_fSrcSat);
    m_Settings.m_fSrcValReset = clamp01(m_Settings.m_fSrcVal);
    GUI::Log(QStringLiteral("ColorModule::CColorLayer::SetSrcResetValues()"));
}

void CColorLayer::SetDstResetValues()
{
    m_Settings.m_fDstHueReset = clamp01(m_Settings.m_fDstHue);
    m_Settings.m_fDstSatReset = clamp01(m_Settings.m_fDstSat);
    m_Settings.m_fDstValReset = clamp01(m_Settings.m_fDstVal);
    GUI::Log(QStringLiteral("ColorModule::CColorLayer::SetDstResetValues()"));
}

// Passes the abort state to the dialog; with no list or dialog nothing happens.
void CColorLayer::SetAbortEnabled(bool enabled)
{
    if (m_pList && m_pList->m_pDialog)
        m_pList->m_pDialog->SetAbortEnabled(enabled);
}

// Each pick that was running is ended and announced on its own; ending a destination pick also
// hides the image's colour wheel.
void CColorLayer::EndPick()
{
    if (m_bPickSrc) {
        SetAbortEnabled(false);
        m_bPickSrc = false;
        emit SigUpdate(kUpdatePick);
    }
    if (m_bPickDst) {
        SetAbortEnabled(false);
        m_bPickDst = false;
        if (m_pList && m_pList->m_pDialog && m_pList->m_pDialog->GetImage())
            m_pList->m_pDialog->GetImage()->SetShowColorWheel(false);
        emit SigUpdate(kUpdatePick);
    }
}

// The fields are set to black after UpdateControls, so they show black, not the default colours,
// until the next update.
void CColorLayer::ResetState()
{
    m_bOpen = false;
    m_bPickSrc = false;
    m_bPickDst = false;
    m_Settings.SetDefaults();
    UpdateControls();
    m_pSrcColorField->SetColor(QColor(0, 0, 0, 255));
    m_pDstColorField->SetColor(QColor(0, 0, 0, 255));
}

void CColorLayer::UpdateColorFields()
{
    struct SField {
        GUI::CColorElement *field;
        float hue, saturation, value;
        QString text;
    };
    const SLayerSettings &s = m_Settings;
    const SField fields[2] = {
        {m_pSrcColorField, s.m_fSrcHue, s.m_fSrcSat, s.m_fSrcVal,
         tr("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3")},
        {m_pDstColorField, s.m_fDstHue, s.m_fDstSat, s.m_fDstVal,
         tr("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3")},
    };
    for (const SField &f : fields) {
        // A stored hue of exactly 1 is the same red as 0.
        const QColor colour = QColor::fromHsvF(WrapTurn(clamp01(f.hue)), clamp01(f.saturation), clamp01(f.value), 1.0f);
        // An inactive layer shows its fields disabled but still with their colours.
        f.field->setEnabled(s.m_bActive);
        f.field->SetColor(colour);
        // The tooltip lists the field's red, green and blue, e.g. R: 255, G: 0, B: 0 for pure red.
        f.field->setToolTip(GUI::TooltipHtml(QStringLiteral("<p style='white-space:pre'>") +
                                             f.text.arg(colour.red()).arg(colour.green()).arg(colour.blue())));
    }
}

// Copies m_Settings into every widget. The headline is always refreshed; the tool row and
// parameter area only while the layer is open.
void CColorLayer::UpdateControls()
{
    const SLayerSettings &s = m_Settings;
    UpdateColorFields();
    // The true arguments here fill widgets without signals, unlike the contrast sliders further
    // down, so refilling does not run the handlers.
    GUI::SetCheckedSilently(m_pOpenButton, m_bOpen, true);
    m_pOpenButton->setIcon(themeIcon(m_bOpen ? "CM_CloseLayer" : "CM_OpenLayer"));
    m_pTitleLabel->setText(GetTitle(-1));
    m_pActiveBox->SetChecked(s.m_bActive, true);
    // An inactive layer can still pick its source: the first pick activates it.
    GUI::SetCheckedSilently(m_pPickSrcButton, m_bPickSrc, true);
    m_pPickDstButton->setEnabled(s.m_bActive);
    GUI::SetCheckedSilently(m_pPickDstButton, m_bPickDst, true);
    const int count = m_pList ? m_pList->GetLayerCount() : 0;
    m_pMoveUpButton->setEnabled(m_iIndex > 0);
    // With 3 layers, index 2 cannot move down; with none, the max keeps the bound at 0.
    m_pMoveDownButton->setEnabled(m_iIndex < std::max(count - 1, 0));
    m_pToolRow->setVisible(m_bOpen);
    m_pParameterArea->setVisible(m_bOpen);
    m_pParameterArea->setEnabled(s.m_bActive);
    // A closed layer stops here; its hidden widgets keep their last values.
    if (!m_bOpen)
        return;

    m_pInvertButton->setEnabled(s.m_bActive);
    GUI::SetCheckedSilently(m_pInvertButton, s.m_bInverted, true);
    // Paste is offered only after some layer has copied into the list's clipboard.
    m_pPasteButton->setEnabled(m_pList && m_pList->m_bClipboard);
    m_pShowMaskButton->setEnabled(s.m_bActive);
    GUI::SetCheckedSilently(m_pShowMaskButton, s.m_bShowModifiedMask, true);
    m_pShowMaskButton->setIcon(themeIcon(s.m_bShowModifiedMask ? "CM_ShowMask" : "CM_ShowMask_disabled"));
    m_pSaveMaskButton->setEnabled(s.m_bActive);
    m_pCopyButton->setEnabled(true);

    m_pSrcHeadline->setIcon(themeIcon(s.m_bShowSrcBaseCtrls ? "CM_SourceShowValues_on" : "CM_SourceShowValues_off"));
    m_pSrcControls->setVisible(s.m_bShowSrcBaseCtrls);

    auto showColour = [](CColorBaseControls *c, float hue, float hueReset, float saturation, float saturationReset,
                         float value, float valueReset) {
        // The hue slider takes a relative value scaled by kHueScale; saturation and value go
        // through sliderValue, so 0.456 shows as 45 on a slider ending at 100.
        c->m_pHueSlider->SetRelativeValue(clamp01(hue) * kHueScale, true);
        c->m_pHueSlider->SetResetRelativeValue(clamp01(hueReset) * kHueScale);
        c->m_pSatSlider->SetValue(sliderValue(c->m_pSatSlider, clamp01(saturation)), true);
        c->m_pSatSlider->SetResetValue(sliderValue(c->m_pSatSlider, clamp01(saturationReset)));
        c->m_pValSlider->SetValue(sliderValue(c->m_pValSlider, clamp01(value)), true);
        c->m_pValSlider->SetResetValue(sliderValue(c->m_pValSlider, clamp01(valueReset)));
    };
    showColour(m_pSrcControls, s.m_fSrcHue, s.m_fSrcHueReset, s.m_fSrcSat, s.m_fSrcSatReset, s.m_fSrcVal,
               s.m_fSrcValReset);
    m_pSoftnessSlider->SetRelativeValue(s.m_fSrcSoftness, true);
    showColour(m_pDstControls, s.m_fDstHue, s.m_fDstHueReset, s.m_fDstSat, s.m_fDstSatReset, s.m_fDstVal,
               s.m_fDstValReset);

    // Copying the source is offered only while the sliders show two different colours.
    const CColorBaseControls *src = m_pSrcControls;
    const CColorBaseControls *dst = m_pDstControls;
    // Compared on the sliders, not on m_Settings: source and destination saturations of 0.451 and
    // 0.459 both show 45 and count as equal.
    const bool differ =
        src->m_pHueSlider->GetRelativeValue() / kHueScale != dst->m_pHueSlider->GetRelativeValue() / kHueScale ||
        sliderFraction(src->m_pSatSlider) != sliderFraction(dst->m_pSatSlider) ||
        sliderFraction(src->m_pValSlider) != sliderFraction(dst->m_pValSlider);
    m_pDstHeadline->setEnabled(differ);

    // With signals: a stored contrast between two slider steps takes the slider's step.
    m_pSatContrastSlider->SetRelativeValue(m_Settings.m_fDstSatContrast, false);
    m_pValContrastSlider->SetRelativeValue(m_Settings.m_fDstValContrast, false);

    // Reset is offered only while the colour part differs from a default layer's.
    m_pResetButton->setEnabled(m_Settings.Colors() != SLayerSettings().Colors());
}

void CColorLayer::OnOpen(bool on)
{
    // Unchanged state does nothing, which also makes the loop below return at once for this layer.
    if (on == m_bOpen)
        return;
    // Opening closes every layer first, so at most one is open; for this layer the call returns at
    // once since it is still closed.
    if (on && m_pList) {
        for (int i = 0; i < m_pList->GetLayerCount(); ++i)
            m_pList->GetLayer(i)->OnOpen(false);
    }
    m_bOpen = on;
    // adjustSize lets the layer take the height of its new content.
    adjustSize();
    // Closing sends a list update; opening sends a value update when the mask is shown, else an
    // open-layer update.
    if (!on)
        emit SigUpdate(kUpdateLayerList);
    else
        emit SigUpdate(m_Settings.m_bShowModifiedMask ? kUpdateLayerValue : kUpdateOpenLayer);
}

void CColorLayer::OnPickSrcColor(bool on)
{
    if (on == m_bPickSrc)
        return;
    // Starting a pick ends every pick in the list first, this layer's other pick included, so only
    // one pick runs at a time.
    if (on) {
        if (m_pList)
            m_pList->EndAllPicks();
        SetAbortEnabled(true);
    } else {
        SetAbortEnabled(false);
    }
    m_bPickSrc = on;
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnPickDstColor(bool on)
{
    if (on == m_bPickDst)
        return;
    if (on) {
        if (m_pList)
            m_pList->EndAllPicks();
        SetAbortEnabled(true);
    } else {
        SetAbortEnabled(false);
    }
    m_bPickDst = on;
    // The image shows its colour wheel exactly while a destination pick runs.
    if (m_pList && m_pList->m_pDialog && m_pList->m_pDialog->GetImage())
        m_pList->m_pDialog->GetImage()->SetShowColorWheel(on);
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnInvert(bool on)
{
    m_Settings.m_bInverted = on;
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnMoveUp() { emit SigMoveUp(m_iIndex); }
void CColorLayer::OnMoveDown() { emit SigMoveDown(m_iIndex); }
void CColorLayer::OnRemove() { emit SigRemoveLayer(m_iIndex); }

void CColorLayer::OnCopy()
{
    if (m_pList) {
        // The whole settings, flags included, go to the list's clipboard, which all layers share.
        m_pList->m_Clipboard = m_Settings;
        m_pList->m_bClipboard = true;
    }
    // Sent with no flags, even when there is no list.
    emit SigUpdate(0);
}

void CColorLayer::OnPaste()
{
    if (!m_pList || !m_pList->m_bClipboard)
        return;
    if (!GUI::SecurityQuery(this, tr("Layer kopieren"),
                            tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // After confirmation the entire settings are replaced, flags and positions included.
    m_Settings = m_pList->m_Clipboard;
    if (m_pColorImage)
        m_pColorImage->ClearGreyReady();
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnShowModifiedMask(bool on)
{
    m_Settings.m_bShowModifiedMask = on;
    // Showing the mask asks for a mask update; hiding it asks only for a repaint.
    emit SigUpdate(on ? eCMU_MASK : eCMU_REPAINT);
}

void CColorLayer::OnSaveModifiedMask() { emit SigSaveModifiedMask(); }

void CColorLayer::OnReset()
{
    if (!GUI::SecurityQuery(this, tr("Farbeinstellungen zurücksetzen"),
                            tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    // Only the part Colors() returns goes back to a default layer's values.
    m_Settings.Colors() = SLayerSettings().Colors();
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnLayerActive(bool on)
{
    // Switching the layer off also ends a running source pick.
    if (on == m_Settings.m_bActive)
        return;
    m_Settings.m_bActive = on;
    if (!on && m_bPickSrc) {
        SetAbortEnabled(false);
        m_bPickSrc = false;
        emit SigUpdate(kUpdatePick);
    }
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnUpdate(unsigned int flags) { emit SigUpdate(flags); }

void CColorLayer::OnSrcHeadline()
{
    // Only the stored flag flips here; UpdateControls shows or hides the group from it.
    m_Settings.m_bShowSrcBaseCtrls = !m_Settings.m_bShowSrcBaseCtrls;
    adjustSize();
    emit SigUpdate(0);
}

void CColorLayer::OnSrcHue()
{
    SLayerSettings &s = m_Settings;
    // The hue widths and the saturation range are kept around the new hue: with saturation 0.5,
    // minimum 0.3 and maximum 0.8, the offsets passed are -0.2 and +0.3.
    const float below = s.GetHueWidthBelow();
    const float above = s.GetHueWidthAbove();
    const float hue = m_pSrcControls->m_pHueSlider->GetRelativeValue() / kHueScale;
    s.SetSrcRange(hue, s.m_fSrcSat, s.m_fSrcVal, -below, above, -clamp01(s.m_fSrcSat - s.m_fSrcSatMin),
                  clamp01(s.m_fSrcSatMax - s.m_fSrcSat));
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnSrcSat()
{
    SLayerSettings &s = m_Settings;
    const float below = s.GetHueWidthBelow();
    const float above = s.GetHueWidthAbove();
    // For minimum 0.3 and maximum 0.7, half is 0.2, so the centre stays in 0.3..0.8; a slider at
    // 0.9 gives 0.8 and a range of 0.6..1.0.
    const float half = clamp01(s.m_fSrcSatMax - s.m_fSrcSatMin) * 0.5f;
    // The range keeps its width and stays within 0.1..1.
    float lo = half + 0.1f, hi = 1.0f - half;
    // std::clamp needs lo <= hi, so the bounds are ordered when half is wider than 0.45.
    if (lo > hi)
        std::swap(lo, hi);
    const float sat = std::clamp(sliderFraction(m_pSrcControls->m_pSatSlider), lo, hi);
    s.SetSrcRange(s.m_fSrcHue, sat, s.m_fSrcVal, -below, above, -half, half);
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnSrcVal()
{
    SLayerSettings &s = m_Settings;
    const float below = s.GetHueWidthBelow();
    const float above = s.GetHueWidthAbove();
    // Value has no range of its own; the hue widths and saturation offsets are passed on
    // unchanged.
    const float value = sliderFraction(m_pSrcControls->m_pValSlider);
    s.SetSrcRange(s.m_fSrcHue, s.m_fSrcSat, value, -below, above, -clamp01(s.m_fSrcSat - s.m_fSrcSatMin),
                  clamp01(s.m_fSrcSatMax - s.m_fSrcSat));
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnSrcSoftness()
{
    m_Settings.m_fSrcSoftness = clamp01(m_pSoftnessSlider->GetRelativeValue());
    emit SigUpdate(kUpdateLayerValue);
}

void CColorLayer::OnDstHeadline()
{
    if (!GUI::SecurityQuery(this, tr("Quell Farbe kopieren"),
                            tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?"), tr("Ja"), tr("Nein"), true,
                            true))
        return;
    // Copies are clamped to 0..1 and followed by a list update.
    SLayerSettings &s = m_Settings;
    auto copy = [&s] {
        s.m_fDstHue = clamp01(s.m_fSrcHue);
        s.m_fDstSat = clamp01(s.m_fSrcSat);
        s.m_fDstVal = clamp01(s.m_fSrcVal);
    };
    // The first copy becomes the reset values; later ones keep the colour before them.
    if (s.m_bDstFirstSet) {
        copy();
        SetDstResetValues();
        s.m_bDstFirstSet = false;
    } else {
        SetDstResetValues();
        copy();
    }
    emit SigUpdate(kUpdateLayerList);
}

void CColorLayer::OnDstHue()
{
    // Destination changes go out as pick updates, the same flag as a pick start or end.
    m_Settings.m_fDstHue = clamp01(m_pDstControls->m_pHueSlider->GetRelativeValue() / kHueScale);
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnDstSat()
{
    m_Settings.m_fDstSat = clamp01(sliderFraction(m_pDstControls->m_pSatSlider));
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnDstVal()
{
    m_Settings.m_fDstVal = clamp01(sliderFraction(m_pDstControls->m_pValSlider));
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnDstSatContrast()
{
    // The contrast is stored as the slider's relative value clamped to 0..1.
    m_Settings.m_fDstSatContrast = clamp01(m_pSatContrastSlider->GetRelativeValue());
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnDstValContrast()
{
    m_Settings.m_fDstValContrast = clamp01(m_pValContrastSlider->GetRelativeValue());
    emit SigUpdate(kUpdatePick);
}

} // namespace ColorModule
