/*
 * Gives the RAW controls their running ids and their visibility gate, and sets up the widgets of
 * sliders, spin boxes, separators and headlines. Every control constructor takes the next id from
 * one static counter, so ids follow creation order across all panels. The slider and spin-box
 * specialisations pass the descriptor's range to their widget base. Separators and headlines build
 * a small vertical layout, and their fixed height or font comes from the descriptor and the screen
 * width.
 */
#include "raw/controls/CRawModuleControl.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "gui/OpacityWidgets.h"
#include "raw/controls/CRawModuleControls.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

// Incremented once by every control constructor; NextRunningId reads it without taking an id.
int CRawModuleControlBase::s_iNextRunningId = 0;

CRawModuleControlBase::CRawModuleControlBase(int group) : m_iRunningId(s_iNextRunningId++), m_iGroup(group) {}

bool CRawModuleControlBase::AllowedVisibility(bool visible) const
{
    // Hiding is always allowed; only showing is gated by m_bActive.
    if (visible && !m_bActive) {
        GUI::Log(QStringLiteral("CRawModuleControl::setVisible() -> Hide control %1 since it's not active.")
                     .arg(m_iRunningId));
        return false;
    }
    return visible;
}

template <>
CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>::CRawModuleControl(QWidget *parent, int group,
                                                                       const SRawModuleSliderDesc &desc)
    : GUI::CSlider(parent, desc.strCaption, desc.strLeftText, desc.strRightText, desc.strUnit, desc.iMin, desc.iMax,
                   40),
      CRawModuleControlBase(group), m_Desc(desc)
{
}

template <>
CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>::CRawModuleControl(QWidget *parent, int group,
                                                                            const SRawModuleSpinBoxDesc &desc)
    : GUI::CSpinBoxExt(parent, desc.iMin, desc.iMax), CRawModuleControlBase(group), m_Desc(desc)
{
}

// qobject_cast gives null both for a null parent and for a parent of any other type.
CRawModuleControls *RawModuleControlsOf(QWidget *parent) { return qobject_cast<CRawModuleControls *>(parent); }

CRawModuleSlider::CRawModuleSlider(QWidget *parent, int group, const SRawModuleSliderDesc &desc)
    : CRawModuleControl(parent, group, desc)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget *parent, int group, const SRawModuleSpinBoxDesc &desc)
    : CRawModuleControl(parent, group, desc)
{
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget *parent, int group, const SRawModuleCheckBoxDesc &desc)
    : CRawModuleControl(parent, group, desc)
{
}

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(QWidget *parent, int group,
                                                                   const SRawModuleSeperatorDesc &desc)
    : CRawModuleLayoutControlBase(parent, group, desc)
{
    m_strTypeName = QStringLiteral("Seperator");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // For example, a 30-pixel separator with a line ends up 37 pixels high, with the line at the
    // bottom above 4 pixels of spacing. Without a line it is 30 pixels of empty room.
    int height = m_Desc.iHeight;
    if (m_Desc.bLine) {
        layout->addWidget(new GUI::CLine(this), 1, Qt::AlignBottom);
        layout->addSpacing(4);
        height += 7;
    }
    setFixedHeight(height);
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(QWidget *parent, int group,
                                                                 const SRawModuleHeadlineDesc &desc)
    : CRawModuleLayoutControlBase(parent, group, desc)
{
    m_strTypeName = QStringLiteral("Headline");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pLabel = new QLabel(this);
    QFont font = m_pLabel->font();
    const int screenWidth = MP_UI_GetScreenWidth();
    // The font is 12 pixels below a screen width of 2560, 14 up to 3839, and 16 from 3840 on; a
    // width of 3000 gives 14.
    font.setPixelSize(screenWidth < 2560 ? 12 : screenWidth < 3840 ? 14 : 16);
    font.setWeight(QFont::Bold);
    m_pLabel->setFont(font);
    m_pLabel->setText(m_Desc.strHeadline);
    m_pLabel->setAlignment(Qt::AlignCenter);
    // The label takes the layout's stretch and is centred vertically, with 8 pixels of spacing
    // below it.
    layout->addWidget(m_pLabel, 1, Qt::AlignVCenter);
    layout->addSpacing(8);
}
