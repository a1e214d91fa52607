#include "raw/controls/CRawModuleCustomControls.h"
#include "gui/PushButtons.h"
#include "gui/Sliders.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "raw/controls/CRawModuleControls.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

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

// Sets the button without reporting it.
void alignButton(QAbstractButton *button, bool checked)
{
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

void CRawModuleGridControl::SetDefaults()
{
    m_bEnabled = false;
    m_fSize = 0.5f;
    m_fOpacity = 0.5f;
}

void CRawModuleGridControl::UpdateControl()
{
    alignButton(m_pGridButton, m_bEnabled);
    m_pSizeSlider->SetEnabled(m_bEnabled);
    m_pOpacitySlider->SetEnabled(m_bEnabled);
    m_pSizeSlider->SetRelativeValue(m_fSize, true);
    m_pOpacitySlider->SetRelativeValue(m_fOpacity, true);
}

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

CRawModuleColorPicker::CRawModuleColorPicker(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(parent, group, desc), m_pControls(RawModuleControlsOf(parent))
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPickButton = pickButton(this, "Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"));
    layout->addWidget(m_pPickButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QAbstractButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
}

void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleColorPicker::OnPickColor(bool bState)
{
    alignButton(m_pPickButton, bState);
    if (sender() == m_pPickButton)
        emit SigPickColor(bState);
}

CRawModuleRotatePicker::CRawModuleRotatePicker(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(parent, group, desc), m_pControls(RawModuleControlsOf(parent))
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPickButton = pickButton(this, "RAWhorizon", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"));
    layout->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QAbstractButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    layout->addStretch(1);
    m_pCircleButton = pickButton(this, "RAWShowAngle",
                                 tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"));
    layout->addWidget(m_pCircleButton, 0, Qt::AlignRight);
}

void CRawModuleRotatePicker::SetDefaults()
{
    m_bRotateCircle = true;
    // A one-pixel line is hard to see on a large screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    m_iLineWidth = geometry.width() > 1920 && geometry.height() > 1080 ? 3 : 1;
}

void CRawModuleRotatePicker::UpdateControl() { alignButton(m_pCircleButton, m_bRotateCircle); }

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    alignButton(m_pPickButton, bState);
    if (sender() == m_pPickButton)
        emit SigPickRotate(bState);
}
