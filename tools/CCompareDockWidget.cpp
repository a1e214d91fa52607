/*
 * Builds the compare dock's widgets and keeps them in step with a few state fields. Above the
 * compare picture sit the four exclusive orientation buttons and the swap button; below it are the
 * luminance toggle, the mode button and the luminance label. Each slot first stores its value,
 * either in a member (m_bFlip, m_bLuminance, m_iLuminanceMode) or on the compare label's split
 * line, then calls UpdateView. UpdateView renders the luminance label, has the compare label
 * calculate with the luminance type, flip and grey flags, and enables controls to match. Show and
 * resize events pass through UpdateView too, and it does nothing while m_bUpdateLocked is set.
 */
#include "tools/CCompareDockWidget.h"

#include "gui/Modal.h"
#include "gui/ScreenStep.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "tools/compare/CompareLabel.h"
#include "tools/compare/LuminanceLabel.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Registers the ToolWindowIcons resource so the QIcon::fromTheme lookups below can find their
// icons; the constructor calls it before setting any icon.
static void initCompareDockIcons() { Q_INIT_RESOURCE(ToolWindowIcons); }

namespace {

// A spacer that takes spare width; one at each end of a row centres the row's controls.
QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

} // namespace

CCompareDockWidget::CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    initCompareDockIcons();
    m_strTitle = tr("Compare Window");
    setWindowTitle(m_strTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    // The dock starts docked, so the fixed size applies at once; UpdateDockGeometry lifts it when
    // the dock floats.
    setFixedSize(DockedSize());

    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    setWidget(content);
    // Side of each square button, scaled to the screen; the luminance label's height and width
    // range are derived from it too.
    const int s = GUI::ScaleToScreen(26, 1.0f);

    auto *orientationRow = new QHBoxLayout();
    orientationRow->addItem(expandingSpacer());
    m_pOrientationGroup = new QButtonGroup(content);
    m_pOrientationGroup->setExclusive(true);
    // Tooltips in button-id order. The id i given to addButton is the index OnOrientationChanged
    // maps to an orientation, so this order must match its table and the icon names in
    // UpdateIcons.
    const QString orientationTips[4] = {tr("tooltip Compare Window Vertikal"), tr("tooltip Compare Window Horizontal"),
                                        tr("tooltip Compare Window Diagonal1"), tr("tooltip Compare Window Diagonal2")};
    for (int i = 0; i < 4; ++i) {
        m_pOrientationButtons[i] = MakeButton(orientationTips[i], true);
        m_pOrientationButtons[i]->setFixedSize(s, s);
        orientationRow->addWidget(m_pOrientationButtons[i], 0, Qt::AlignHCenter);
        m_pOrientationGroup->addButton(m_pOrientationButtons[i], i);
    }
    // idPressed fires on every press, including one on the already checked button, so pressing it
    // again re-centres the split line.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    orientationRow->addSpacing(10);
    m_pSwapButton = MakeButton(tr("tooltip Compare Window Buffer Flip"), true);
    m_pSwapButton->setFixedSize(s, s);
    m_pSwapButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareBufferFlip"), QIcon()));
    orientationRow->addWidget(m_pSwapButton, 0, Qt::AlignHCenter);
    connect(m_pSwapButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    orientationRow->addItem(expandingSpacer());
    layout->addLayout(orientationRow);

    m_pCompareLabel = new CCompareLabel(content);
    layout->addWidget(m_pCompareLabel, 0);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);

    auto *luminanceRow = new QHBoxLayout();
    luminanceRow->addItem(expandingSpacer());
    m_pLuminanceToggle = MakeButton(tr("tooltip Compare Window Luminance Toggle"), true);
    m_pLuminanceToggle->setFixedSize(s, s);
    m_pLuminanceToggle->setIcon(QIcon::fromTheme(QStringLiteral("CompareLuminanceSelectOnOff"), QIcon()));
    luminanceRow->addWidget(m_pLuminanceToggle, 0, Qt::AlignRight);
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    // Not checkable: each press cycles the mode in OnLuminanceMode instead of holding a state.
    m_pLuminanceModeButton = MakeButton(tr("tooltip Compare Window Luminance Mode"), false);
    m_pLuminanceModeButton->setFixedSize(s, s);
    luminanceRow->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    m_pLuminanceLabel = new CLuminanceLabel(content);
    m_pLuminanceLabel->setFixedHeight(s - 1);
    m_pLuminanceLabel->setMinimumWidth(s);
    // With stretch 1 the label takes the row's spare width, between one and twenty button sides.
    m_pLuminanceLabel->setMaximumWidth(20 * s);
    m_pLuminanceLabel->setToolTip(GUI::TooltipHtml(tr("tooltip Compare Window Luminance Thresholds")));
    luminanceRow->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    luminanceRow->addItem(expandingSpacer());
    layout->addLayout(luminanceRow);

    // A dock dragged out of its area may grow; one put back takes its fixed size again.
    connect(this, &QDockWidget::topLevelChanged, this, [this] { UpdateDockGeometry(false); });

    // Must come last, since ResetSettings touches the split line, the markers and every button
    // created above.
    ResetSettings();
}

CCompareDockWidget::~CCompareDockWidget() = default;

QPushButton *CCompareDockWidget::MakeButton(const QString &tooltip, bool checkable)
{
    // Parented to the content widget, so MakeButton is only usable after setWidget has run.
    auto *button = new QPushButton(widget());
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setToolTip(GUI::TooltipHtml(tooltip));
    return button;
}

QSize CCompareDockWidget::DockedSize()
{
    const int side = 282 + GUI::ScreenStep();
    return QSize(side, side);
}

bool CCompareDockWidget::Refresh()
{
    if (!isVisible())
        return false;
    UpdateView();
    return true;
}

void CCompareDockWidget::SetUpdateLocked(bool locked, bool refresh)
{
    // Setting the state it already has does nothing and logs nothing.
    if (locked == m_bUpdateLocked)
        return;
    m_bUpdateLocked = locked;
    // Locking never redraws; only an unlock with refresh on a visible dock does, while other
    // unlocks wait for the next show, resize or Refresh.
    if (!locked && refresh && isVisible())
        UpdateView();
    GUI::Log(QStringLiteral("CCompareDockWidget::SetUpdateLocked(): %1").arg(locked ? 1 : 0));
}

void CCompareDockWidget::ResetSettings()
{
    CCompareSplitLine &line = m_pCompareLabel->GetSplitLine();
    line.Reset();
    m_pLuminanceLabel->ResetMarkers();
    // setChecked on the exclusive group's first button unchecks the others but emits no idPressed,
    // so the split line is set directly below.
    m_pOrientationButtons[0]->setChecked(true);
    line.SetOrientation(eVERTICAL);
    line.SetPosition(0.5f);
    // A checked button reports through its slot, which may redraw.
    m_pSwapButton->setChecked(false);
    m_pLuminanceToggle->setChecked(false);
    // The fields are set after the buttons, so they end at their defaults whether or not a toggled
    // slot ran.
    m_bFlip = false;
    m_bLuminance = false;
    m_bGrey = false;
    m_bUpdateLocked = false;
    m_iLuminanceMode = 0;
    // Icons follow the reset state: unflipped orientation icons and mode icon 1.
    UpdateIcons();
}

void CCompareDockWidget::UpdateDockGeometry(bool adjust)
{
    if (isFloating()) {
        setMinimumSize(DockedSize());
        // Qt's largest widget size: removes the upper limit so a floating dock can be enlarged
        // freely.
        setMaximumSize(16777215, 16777215);
        if (adjust)
            adjustSize();
    } else {
        // setFixedSize sets both limits, undoing the floating range.
        setFixedSize(DockedSize());
    }
}

void CCompareDockWidget::UpdateIcons()
{
    static const char *const names[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                         "CompareDiagonal2"};
    for (int i = 0; i < 4; ++i) {
        // While the sides are swapped each name gets "Flipped" appended, e.g.
        // CompareVertikalFlipped.
        const QString name = QLatin1String(names[i]) + (m_bFlip ? QStringLiteral("Flipped") : QString());
        m_pOrientationButtons[i]->setIcon(QIcon::fromTheme(name, QIcon()));
    }
    m_pLuminanceModeButton->setIcon(
        QIcon::fromTheme(QStringLiteral("CompareLuminanceSelect%1").arg(m_iLuminanceMode + 1), QIcon()));
}

void CCompareDockWidget::UpdateView()
{
    if (m_bUpdateLocked)
        return;
    // 0 while marking is off, else mode + 1. The luminance label renders before Calculate, which
    // receives the label itself.
    const int type = LuminanceType();
    setWindowTitle(m_strTitle);
    m_pLuminanceLabel->Render(type);
    m_pCompareLabel->Calculate(type, m_bFlip, m_bGrey, m_pLuminanceLabel);
    // Orientation and swap buttons follow the split line's usability; the mode button and
    // luminance label follow the luminance toggle alone.
    const bool usable = m_pCompareLabel->GetSplitLine().IsUsable();
    for (QPushButton *button : m_pOrientationButtons)
        button->setEnabled(usable);
    m_pSwapButton->setEnabled(usable);
    m_pLuminanceModeButton->setEnabled(m_bLuminance);
    m_pLuminanceLabel->setEnabled(m_bLuminance);
    // repaint draws immediately instead of queuing a paint event as update would.
    repaint();
}

void CCompareDockWidget::OnUpdate()
{
    UpdateView();
}

void CCompareDockWidget::OnOrientationChanged(int id)
{
    // Indexed by button id; an id outside 0..3 leaves the line unchanged but still redraws.
    static const int orientations[4] = {eVERTICAL, eHORIZONTAL, eDIAGONAL1, eDIAGONAL2};
    if (id >= 0 && id < 4) {
        CCompareSplitLine &line = m_pCompareLabel->GetSplitLine();
        line.SetOrientation(orientations[id]);
        // Every orientation choice re-centres the line at 0.5.
        line.SetPosition(0.5f);
    }
    UpdateView();
}

void CCompareDockWidget::OnFlipSide(bool flip)
{
    m_bFlip = flip;
    // Icons first, so the orientation buttons show their Flipped variants.
    UpdateIcons();
    UpdateView();
}

void CCompareDockWidget::OnGreyEnable(bool grey)
{
    m_bGrey = grey;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceEnable(bool on)
{
    m_bLuminance = on;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Cycles 0, 1, 2, 0; any value above 2 also wraps to 0.
    m_iLuminanceMode = m_iLuminanceMode >= 2 ? 0 : m_iLuminanceMode + 1;
    UpdateIcons();
    UpdateView();
}

void CCompareDockWidget::closeEvent(QCloseEvent *event)
{
    // Emitted on every close event, before the base class handles it.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent *event)
{
    // Re-applies the size limits for the current floating state before drawing.
    UpdateDockGeometry(false);
    UpdateView();
    QDockWidget::showEvent(event);
}

void CCompareDockWidget::resizeEvent(QResizeEvent *event)
{
    // Every resize recalculates the comparison unless updates are locked.
    UpdateView();
    QDockWidget::resizeEvent(event);
}
