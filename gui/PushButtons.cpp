/*
 * Push buttons, stacked hide capsules, a bordered scroll area, section frames and two button
 * helpers for the tool windows. CPushButton does its work in event(): it picks the enabled or
 * disabled icon on show and on each enable change, passes wheel events on while disabled when
 * asked to, swallows tooltips while they are switched off and signals hover only while enabled. A
 * hide capsule is a stacked widget whose page 0 is a placeholder added with the first object, so
 * object i sits on page i + 1. ShowObject enables only the chosen object and switches to its page.
 */
#include "gui/PushButtons.h"

#include "gui/CheckBox.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/Sliders.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QToolTip>

namespace GUI {

CPushButton::CPushButton(QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(parent), m_bWheelWhileDisabled(wheelWhileDisabled)
{
    // Neither default nor auto-default, so pressing Enter in a dialog does not press this button.
    setDefault(false);
    setAutoDefault(false);
    // WA_Hover makes Qt send HoverEnter and HoverLeave, which event() turns into SigEnter and
    // SigLeave.
    setAttribute(Qt::WA_Hover);
}

CPushButton::CPushButton(const QString &text, QWidget *parent, bool wheelWhileDisabled)
    : QPushButton(text, parent), m_bWheelWhileDisabled(wheelWhileDisabled)
{
    setDefault(false);
    setAutoDefault(false);
    setAttribute(Qt::WA_Hover);
}

void CPushButton::SetIcons(const QIcon &enabledIcon, const QIcon &disabledIcon)
{
    m_EnabledIcon = enabledIcon;
    m_DisabledIcon = disabledIcon;
    m_iIndex = kNoIndex;
}

void CPushButton::UpdateIcon()
{
    // Without an enabled icon, the button's icon is left as it is. Without a disabled icon, the
    // enabled one is shown while disabled too.
    if (m_EnabledIcon.isNull())
        return;
    setIcon(!isEnabled() && !m_DisabledIcon.isNull() ? m_DisabledIcon : m_EnabledIcon);
}

bool CPushButton::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        UpdateIcon();
        break;
    case QEvent::Wheel:
        // A disabled widget would otherwise never see the wheel.
        if (m_bWheelWhileDisabled && !isEnabled()) {
            wheelEvent(static_cast<QWheelEvent *>(e));
            return true;
        }
        break;
    case QEvent::ToolTip:
        // While tooltips are off, any visible tooltip is hidden and the event is consumed, so
        // QPushButton never shows one.
        if (!m_bTooltipsShown) {
            if (QToolTip::isVisible())
                QToolTip::hideText();
            e->accept();
            return true;
        }
        break;
    case QEvent::HoverEnter:
        if (isEnabled())
            emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled())
            emit SigLeave();
        break;
    default:
        break;
    }
    // Show, EnabledChange and the hover events still reach QPushButton after being handled; only
    // the wheel and tooltip cases that returned above skip it.
    return QPushButton::event(e);
}

void CPushButton::SetBorderHighlight(bool on)
{
    QString sheet;
    if (on) {
        sheet = QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }");
        // The tag is replaced by the colour's #rrggbb name; the default red gives "border: 2px
        // solid #ff0000".
        sheet.replace(QStringLiteral("COLOR_TAG"), m_HighlightColor.name());
    }
    ApplyStyleSheetIfChanged(this, sheet);
}

CContextMenuPushButton::CContextMenuPushButton(QWidget *parent) : QPushButton(parent) {}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent *event)
{
    // The signal needs an id set with SetId (-1 means none) and, with SetOnlyWhenChecked on, a
    // checked button. The base handler runs in either case.
    if (isEnabled() && m_iId != -1 && (!m_bOnlyWhenChecked || isChecked()))
        emit SigContextMenu(m_iId, event->globalPos());
    QPushButton::contextMenuEvent(event);
}

template <typename T>
CHideCapsuleBase<T>::CHideCapsuleBase(QWidget *parent) : QStackedWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

template <typename T>
int CHideCapsuleBase<T>::AddObject(T *object)
{
    if (!object)
        return -1;
    // A linear search: adding an object already held returns its existing index.
    for (size_t i = 0; i < m_Objects.size(); ++i)
        if (m_Objects[i] == object)
            return int(i);
    // Only the first object sizes the capsule and the placeholder on page 0, so the capsule keeps
    // that object's size even while nothing is shown.
    if (count() == 0) {
        setSizePolicy(object->sizePolicy());
        setMinimumSize(object->minimumSize());
        setMaximumSize(object->maximumSize());
        auto *placeholder = new QWidget(this);
        placeholder->setMinimumSize(object->minimumSize());
        placeholder->setMaximumSize(object->maximumSize());
        placeholder->setVisible(true);
        addWidget(placeholder);
    }
    m_Objects.push_back(object);
    // Each object stays visible, because QStackedWidget itself shows only the current page.
    object->setVisible(true);
    addWidget(object);
    return int(m_Objects.size()) - 1;
}

template <typename T>
void CHideCapsuleBase<T>::ShowObject(int n)
{
    const int objects = int(m_Objects.size());
    // Only objects whose enabled state differs are changed, so objects that are already right
    // receive no EnabledChange.
    for (int i = 0; i < objects; ++i)
        if ((i == n) != IsObjectEnabled(i))
            SetObjectEnabled(i, i == n);
    // Object n is on page n + 1, and n = -1 or any n past the end picks page 0, the placeholder.
    // With two objects, n = 1 shows page 2.
    const int page = (n >= 0 && n < objects) ? n + 1 : 0;
    if (page != currentIndex() && page < count())
        setCurrentIndex(page);
}

template <typename T>
T *CHideCapsuleBase<T>::GetObject(int index) const
{
    // An out-of-range index is logged and gives null; the enable overrides below check for null
    // before use.
    if (index < 0 || index >= int(m_Objects.size())) {
        Log(QStringLiteral("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"));
        return nullptr;
    }
    return m_Objects[size_t(index)];
}

// Explicit instantiation here, to match the extern declaration in the header, so the template's
// members are compiled in this file only.
template class CHideCapsuleBase<QPushButton>;

void CPushButtonHideCapsule::SetObjectEnabled(int index, bool enabled)
{
    if (QPushButton *button = GetObject(index))
        button->setEnabled(enabled);
}

bool CPushButtonHideCapsule::IsObjectEnabled(int index) const
{
    const QPushButton *button = GetObject(index);
    return button && button->isEnabled();
}

template class CHideCapsuleBase<CSlider>;

void CSliderHideCapsule::SetObjectEnabled(int index, bool enabled)
{
    if (CSlider *slider = GetObject(index))
        slider->setEnabled(enabled);
}

bool CSliderHideCapsule::IsObjectEnabled(int index) const
{
    const CSlider *slider = GetObject(index);
    return slider && slider->isEnabled();
}

CScrollArea::CScrollArea(QWidget *parent, bool withBorder) : QScrollArea(parent), m_bWithBorder(withBorder) {}

void CScrollArea::showEvent(QShowEvent *event)
{
    // The theme can change while the area is hidden: the border colour is taken on every show.
    if (m_bWithBorder && g_pShellServices)
        setStyleSheet(g_pShellServices->expandStyleSheet(
            QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"), 2147483647));
    // The style sheet is set before the base show handling runs.
    QScrollArea::showEvent(event);
}

CGlobalSectionFrame::CGlobalSectionFrame(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GlobalFrame"));
}

CLocalSectionFrame::CLocalSectionFrame(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("LocalFrame"));
}

void SetCheckedSilently(QAbstractButton *button, bool checked, bool blockSignals)
{
    if (!button)
        return;
    if (blockSignals)
        button->blockSignals(true);
    button->setChecked(checked);
    button->blockSignals(false);
}

void ApplyButtonStyle(QAbstractButton *button)
{
    if (!button || !g_pShellServices)
        return;
    if (button->isCheckable())
        g_pShellServices->checkableButtonStyleSheet(button);
    else
        g_pShellServices->greenButtonStyleSheet(button);
}

} // namespace GUI
