/*
 * Builds three custom rows of the RAW panel: a grid row (on/off button plus size and visibility
 * sliders), a colour row (pick button, reset button, three channel spin boxes and a swatch) and a
 * rotation row (pick button, angle slider and circle toggle). The colour and rotation rows reach
 * the panel through RawModuleControlsOf(parent), have it create their value controls by item key
 * (1, 2, 3 and 71), and later find them again with FindControl. Value changes leave as
 * SigControlUpdate, while display-only settings emit SigUpdate(4). Pick buttons emit their pick
 * signal only when the button itself is toggled; a state pushed in from the panel just moves the
 * button silently.
 */
#include "raw/controls/CRawModuleCustomControls.h"
#include "gui/Modal.h"
#include "gui/PushButtons.h"
#include "gui/ShellServices.h"
#include "gui/Sliders.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "raw/controls/CRawModuleControls.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Square flat checkable button, 26 units scaled to the screen, unchecked, icon taken from the
// theme by name; callers that need a one-shot button switch checkability off afterwards.
GUI::CPushButton *pickButton(QWidget *parent, const char *icon, const QString &toolTip)
{
    auto *button = new GUI::CPushButton(parent);
    const int side = GUI::ScaleToScreen(26, 1.0f);
    button->setFixedSize(side, side);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setFlat(true);
    button->setCheckable(true);
    button->setChecked(false);
    button->setToolTip(GUI::TooltipHtml(toolTip));
    return button;
}

// Empty fixed-width spacer; the width is used as given, not scaled to the screen.
QWidget *gap(QWidget *parent, int width)
{
    auto *widget = new QWidget(parent);
    widget->setFixedWidth(width);
    return widget;
}

// Sets the button without reporting it.
void alignButton(QAbstractButton *button, bool checked)
{
    // Returning early when the state already matches, and blocking signals otherwise, means
    // toggled never fires from here, so a state set from outside cannot re-enter the pick
    // handlers.
    if (button->isChecked() == checked)
        return;
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

} // namespace

CRawModuleCustomControl::CRawModuleCustomControl(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc)
    : CRawModuleControl(parent, group, desc)
{
}

CRawModuleGridControl::CRawModuleGridControl(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(parent, group, desc)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *buttonColumn = new QVBoxLayout;
    m_pGridButton = new GUI::CPushButton(this);
    // Twice as tall as wide so the button spans the two slider rows beside it.
    m_pGridButton->setFixedSize(GUI::ScaleToScreen(26, 1.0f), 2 * GUI::ScaleToScreen(26, 1.0f));
    m_pGridButton->setFlat(true);
    m_pGridButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWadjust_grid")));
    m_pGridButton->setCheckable(true);
    m_pGridButton->setChecked(false);
    m_pGridButton->setToolTip(GUI::TooltipHtml(tr("tooltip Raw Adjust Window Grid")));
    buttonColumn->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addLayout(buttonColumn);
    connect(m_pGridButton, &QAbstractButton::toggled, this, &CRawModuleGridControl::OnGridEnable);

    auto *sliderColumn = new QVBoxLayout;
    // Each slider row gets a 12-pixel indent; the reset value of 0.5 matches the default that
    // SetDefaults stores.
    auto addSlider = [&](const QString &caption, const QString &toolTip) {
        auto *row = new QHBoxLayout;
        auto *gap = new QWidget(this);
        gap->setFixedWidth(12);
        row->addWidget(gap, 0, Qt::AlignLeft);
        auto *slider = new GUI::CSlider(this, caption, tr("-"), tr("+"), QString(), 0, 100, 40);
        slider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetResetRelativeValue(0.5f);
        slider->SetRelativeValue(0.5f, true);
        // The grid follows the handle while it is dragged.
        slider->SetTracking(true);
        slider->setToolTip(GUI::TooltipHtml(toolTip));
        row->addWidget(slider);
        sliderColumn->addLayout(row);
        return slider;
    };
    m_pSizeSlider = addSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    m_pOpacitySlider = addSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    layout->addLayout(sliderColumn);
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
}

// Only the member state changes here; the widgets follow on the next UpdateControl.
void CRawModuleGridControl::SetDefaults()
{
    m_bEnabled = false;
    m_fSize = 0.5f;
    m_fOpacity = 0.5f;
}

// Mirrors the stored state into the widgets; the button is set without a signal so OnGridEnable
// does not run, and both sliders are disabled while the grid is off.
void CRawModuleGridControl::UpdateControl()
{
    alignButton(m_pGridButton, m_bEnabled);
    m_pSizeSlider->SetEnabled(m_bEnabled);
    m_pOpacitySlider->SetEnabled(m_bEnabled);
    m_pSizeSlider->SetRelativeValue(m_fSize, true);
    m_pOpacitySlider->SetRelativeValue(m_fOpacity, true);
}

// Each grid handler stores its value in the control and emits SigUpdate(4).
void CRawModuleGridControl::OnGridEnable(bool bState)
{
    m_bEnabled = bState;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    m_fSize = m_pSizeSlider->GetRelativeValue();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fOpacity = m_pOpacitySlider->GetRelativeValue();
    emit SigUpdate(4);
}

// When no panel is found, the three channel spin boxes are left out, and every later lookup
// through channel yields null.
CRawModuleColorPicker::CRawModuleColorPicker(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(parent, group, desc), m_pControls(RawModuleControlsOf(parent))
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
    m_pPickButton = pickButton(this, "Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"));
    layout->addWidget(m_pPickButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QAbstractButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    layout->addWidget(gap(this, 22), 0, Qt::AlignRight);
    m_pResetButton = pickButton(this, "Reset", tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"));
    // Reset acts once per click, so it is the one button here that is not checkable.
    m_pResetButton->setCheckable(false);
    layout->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QAbstractButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    layout->addWidget(gap(this, 10), 0, Qt::AlignRight);
    if (m_pControls) {
        for (int key : {1, 2, 3}) {
            if (CRawModuleSpinBox *spinBox = m_pControls->CreateSpinBox(key, m_iGroup)) {
                layout->addWidget(spinBox, 0, Qt::AlignRight);
                connect(spinBox, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
            }
        }
    }
    layout->addWidget(gap(this, 5), 0, Qt::AlignRight);
    m_pSwatch = new QLabel(this);
    const int side = GUI::ScaleToScreen(20, 1.0f);
    m_pSwatch->setFixedSize(side, side);
    m_pSwatch->setScaledContents(true);
    // The placeholder in the style is expanded by the shell services when they exist; otherwise
    // the text is used as it stands.
    const QString style = QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;");
    m_pSwatch->setStyleSheet(g_pShellServices ? g_pShellServices->expandStyleSheet(style) : style);
    // A 4×4 pixmap is stretched to the swatch by setScaledContents; this object owns it and frees
    // it in the destructor.
    m_pSwatchPixmap = new QPixmap(4, 4);
    m_pSwatchPixmap->fill(QColor(0, 0, 0, 255));
    m_pSwatch->setPixmap(*m_pSwatchPixmap);
    m_Color = QColor(0, 0, 0, 255);
    layout->addWidget(m_pSwatch);
    setTabOrder(m_pResetButton, m_pPickButton);
}

CRawModuleColorPicker::~CRawModuleColorPicker() { delete m_pSwatchPixmap; }

namespace {

// Null when there is no panel or the control with that key is not a spin box.
CRawModuleSpinBox *channel(const CRawModuleControls *controls, int key)
{
    return controls ? dynamic_cast<CRawModuleSpinBox *>(controls->FindControl(key)) : nullptr;
}

} // namespace

// Reads keys 1, 2 and 3 as red, green and blue, with a missing channel counting as 0; for example
// 255, 128, 0 fills the swatch with that colour. The pixmap is refilled only when the colour
// differs from the last one, and reset is enabled while any present channel is off its reset
// value.
void CRawModuleColorPicker::UpdateControl()
{
    int rgb[3] = {0, 0, 0};
    bool offReset = false;
    for (int i = 0; i < 3; ++i) {
        if (const CRawModuleSpinBox *spinBox = channel(m_pControls, i + 1)) {
            rgb[i] = spinBox->value();
            offReset = offReset || !spinBox->IsResetValue();
        }
    }
    const QColor color(rgb[0], rgb[1], rgb[2], 255);
    if (color != m_Color) {
        m_pSwatchPixmap->fill(color);
        m_pSwatch->setPixmap(*m_pSwatchPixmap);
        m_Color = color;
    }
    m_pResetButton->setEnabled(offReset);
}

// A colour picked in the large view is written into the three spin boxes (alpha ignored), followed
// by a single SigControlUpdate rather than one per channel.
void CRawModuleColorPicker::OnSetColor(QColor Color)
{
    const int rgb[3] = {Color.red(), Color.green(), Color.blue()};
    for (int i = 0; i < 3; ++i)
        if (CRawModuleSpinBox *spinBox = channel(m_pControls, i + 1))
            spinBox->SetValue(rgb[i], true);
    emit SigControlUpdate();
}

// Every channel goes back to its reset value before one notification is sent.
void CRawModuleColorPicker::OnResetColor()
{
    for (int key : {1, 2, 3})
        if (CRawModuleSpinBox *spinBox = channel(m_pControls, key))
            spinBox->ResetValue(true);
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }

// A user toggle arrives with the button as sender, so the pick signal goes out; called by the
// panel or directly, the button is only aligned silently and no pick signal is emitted, so ending
// a pick from outside does not start a new one.
void CRawModuleColorPicker::OnPickColor(bool bState)
{
    alignButton(m_pPickButton, bState);
    if (sender() == m_pPickButton)
        emit SigPickColor(bState);
}

// The angle slider is created by the panel under key 71 in this row's group; without a panel the
// row has only its two buttons.
CRawModuleRotatePicker::CRawModuleRotatePicker(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(parent, group, desc), m_pControls(RawModuleControlsOf(parent))
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPickButton = pickButton(this, "RAWhorizon", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"));
    layout->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QAbstractButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    layout->addWidget(gap(this, 15), 0, Qt::AlignLeft);
    // Stored on release only, like every page slider.
    if (CRawModuleSlider *slider = m_pControls ? m_pControls->CreateSlider(71, m_iGroup) : nullptr) {
        layout->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    layout->addWidget(gap(this, 15), 0, Qt::AlignRight);
    m_pCircleButton = pickButton(this, "RAWShowAngle",
                                 tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"));
    layout->addWidget(m_pCircleButton, 0, Qt::AlignRight);
    connect(m_pCircleButton, &QAbstractButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

// Stores the circle flag and emits SigUpdate(4), with no change to the value record.
void CRawModuleRotatePicker::OnRotateCircle(bool bState)
{
    GUI::Log(QStringLiteral("CRawModuleRotatePicker::OnRotateCircle: ") + QString::number(bState ? 1 : 0));
    m_bRotateCircle = bState;
    emit SigUpdate(4);
}

// An angle taken from the large view goes into the key-71 slider; SigControlUpdate is emitted even
// when that slider is missing.
void CRawModuleRotatePicker::OnSetRotate(int iRotate)
{
    if (auto *slider = m_pControls ? dynamic_cast<CRawModuleSlider *>(m_pControls->FindControl(71)) : nullptr)
        slider->SetValue(iRotate, true);
    emit SigControlUpdate();
}

// The line width is 3 only when the primary screen exceeds 1920×1080 in both directions: 2560×1440
// gives 3, 1920×1200 gives 1 because the width is not above 1920, and no screen gives an empty
// rectangle and so 1.
void CRawModuleRotatePicker::SetDefaults()
{
    m_bRotateCircle = true;
    // A one-pixel line is hard to see on a large screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    m_iLineWidth = geometry.width() > 1920 && geometry.height() > 1080 ? 3 : 1;
}

// Only the circle button is synced here; the pick button is aligned through OnPickRotate.
void CRawModuleRotatePicker::UpdateControl() { alignButton(m_pCircleButton, m_bRotateCircle); }

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }

// As with the colour pick, only a toggle of the button itself emits SigPickRotate.
void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    alignButton(m_pPickButton, bState);
    if (sender() == m_pPickButton)
        emit SigPickRotate(bState);
}
