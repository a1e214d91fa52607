// The compare window's view buttons, captions and closing buttons.
#include "tools/compare/SuReControls.h"

#include "gui/Modal.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "tools/CSRCompareWindow.h"
#include "tools/compare/SuReImage.h"

#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace {

// Builds one button of the top row: parented to the given widget, fixed to the given size,
// checkable and starting unchecked and enabled, with the tooltip passed through GUI::TooltipHtml.
// Being checkable is what lets the radar and loupe buttons report on and off through toggled.
QPushButton *makeButton(QWidget *parent, const QIcon &icon, const QString &tooltip, int width, int height)
{
    auto *button = new QPushButton(parent);
    button->setIcon(icon);
    button->setToolTip(GUI::TooltipHtml(tooltip));
    button->setFixedSize(width, height);
    button->setCheckable(true);
    button->setChecked(false);
    button->setEnabled(true);
    return button;
}

// Looks the name up in the current icon theme first; when the theme has no such icon,
// QIcon::fromTheme returns the fallback built from the resource path, so "SRCompare_Radar" falls
// back to ":/icons/silk/16x16/SRCompare_Radar.png".
QIcon themeIcon(const char *name)
{
    const QString n = QLatin1String(name);
    return QIcon::fromTheme(n, QIcon(QStringLiteral(":/icons/silk/16x16/") + n + QStringLiteral(".png")));
}

} // namespace

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow *window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    auto *row = new QHBoxLayout(this);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // Display buttons are wide by tall, radar and loupe are tall by tall squares, and the two
    // loupe mode buttons are small by small; every size goes through GUI::ScaleToScreen with
    // factor 1.
    const int wide = GUI::ScaleToScreen(50, 1.0f), tall = GUI::ScaleToScreen(34, 1.0f);
    const int small = GUI::ScaleToScreen(22, 1.0f);

    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    struct SDisplayButton {
        const char *icon;
        const char *tooltip;
        int id;
    };
    // The table order is the order on screen, while the id is the display mode the group reports,
    // so the row shows modes 1, 0, then 3, 2; the spacing added before the third entry sets the
    // split modes apart from the side-by-side ones. The tooltips are only marked here and
    // translated in AddButton.
    static const SDisplayButton display[] = {
        {"SRCompare_DisplayType_1", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode1"), 1},
        {"SRCompare_DisplayType_0", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode0"), 0},
        {"SRCompare_DisplayType_3", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode3"), 3},
        {"SRCompare_DisplayType_2", QT_TR_NOOP("tooltip Super Resolution Compare Window Display Mode2"), 2},
    };
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            row->addSpacing(10);
        QPushButton *button = AddButton(row, display[i].icon, display[i].tooltip, wide, tall);
        m_pDisplayGroup->addButton(button, display[i].id);
    }
    row->addSpacing(50);
    row->addSpacing(10);
    m_pRadarButton = AddButton(row, "SRCompare_Radar", QT_TR_NOOP("tooltip Super Resolution Compare Window Radar"),
                               tall, tall);
    row->addSpacing(10);
    m_pLoupeButton = AddButton(row, "SRCompare_Zoom", QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom"),
                               tall, tall);
    // The group ids 0 and 1 are exactly the two loupe modes OnZoomModeChanged accepts.
    m_pLoupeModeGroup = new QButtonGroup(this);
    m_pLoupeModeGroup->setExclusive(true);
    m_pLoupeModeGroup->addButton(AddButton(row, "SRCompare_ZoomMode1",
                                           QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom Mode0"), small,
                                           small),
                                 0);
    m_pLoupeModeGroup->addButton(AddButton(row, "SRCompare_ZoomMode2",
                                           QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom Mode1"), small,
                                           small),
                                 1);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    // idPressed fires on every press, also on the button already checked, so pressing the current
    // display mode emits its signals again; the programmatic setChecked calls in UpdateControls
    // emit no idPressed.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    // Unlike idPressed, toggled does fire on setChecked, which is why UpdateControls blocks each
    // button's signals while it copies the state.
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    connect(m_pLoupeButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    connect(m_pLoupeModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

// tr() translates the tooltip text marked with QT_TR_NOOP in this class's context; the button is
// parented to this frame and appended to the row.
QPushButton *CSuRe_TopControls::AddButton(QHBoxLayout *row, const char *icon, const char *tooltip, int width,
                                          int height)
{
    QPushButton *button = makeButton(this, themeIcon(icon), tr(tooltip), width, height);
    row->addWidget(button);
    return button;
}

// Changes only the state fields and emits nothing; the buttons show the new state once
// UpdateControls runs.
void CSuRe_TopControls::ResetState()
{
    m_iDisplayMode = 1;
    m_iSampling = 0;
    m_iLoupeMode = 0;
    m_bRadar = true;
    m_bLoupe = false;
}

// Copies the state fields into the buttons without running the slots. Radar is enabled only while
// the picture area reports that the picture does not fit, and the loupe mode buttons only while
// the loupe is on; the loupe button is always enabled. Every button passed to the lambda is also
// made visible.
void CSuRe_TopControls::UpdateControls()
{
    const auto set = [](QAbstractButton *button, bool enabled, bool checked) {
        const QSignalBlocker blocker(button);
        button->setEnabled(enabled);
        button->setChecked(checked);
        button->setVisible(true);
    };
    // An exclusive group refuses to uncheck its checked button: lift it while the state is copied.
    for (QButtonGroup *group : {m_pDisplayGroup, m_pLoupeModeGroup})
        group->setExclusive(false);
    for (QAbstractButton *button : m_pDisplayGroup->buttons()) {
        const QSignalBlocker blocker(button);
        button->setChecked(m_pDisplayGroup->id(button) == m_iDisplayMode);
    }
    // With no window or no picture area the radar button is disabled, but its checked state still
    // follows m_bRadar.
    const bool doesNotFit = m_pWindow && m_pWindow->Image() && m_pWindow->Image()->DoesNotFit();
    {
        const QSignalBlocker blocker(m_pRadarButton);
        m_pRadarButton->setEnabled(doesNotFit);
        m_pRadarButton->setChecked(m_bRadar);
    }
    set(m_pLoupeButton, true, m_bLoupe);
    for (QAbstractButton *button : m_pLoupeModeGroup->buttons())
        set(button, m_bLoupe, m_pLoupeModeGroup->id(button) == m_iLoupeMode);
    for (QButtonGroup *group : {m_pDisplayGroup, m_pLoupeModeGroup})
        group->setExclusive(true);
}

// Stores the new mode, then emits the mode change and an update. A change between the split family
// (0, 1) and the side-by-side family (2, 3) emits 18, any other change 16: 1 to 3 gives 18, 3 to 2
// gives 16, and pressing the current mode again gives 16.
void CSuRe_TopControls::OnDisplayModeChanged(int mode)
{
    GUI::Log(QStringLiteral("CSuRe_TopControls::OnDisplayModeChanged() -> %1").arg(mode));
    const bool wasSideBySide = m_iDisplayMode == 2 || m_iDisplayMode == 3;
    const bool sideBySide = mode == 2 || mode == 3;
    m_iDisplayMode = mode;
    emit SigDisplayModeChanged();
    emit SigUpdate(wasSideBySide != sideBySide ? 18 : 16);
}

// Radar on and off both request update 16; the picture area reads m_bRadar through RadarShown when
// it handles the mouse and paints.
void CSuRe_TopControls::OnRadarEnabled(bool enabled)
{
    GUI::Log(QStringLiteral("CSuRe_TopControls::OnRadarEnabled() -> %1").arg(enabled ? 1 : 0));
    m_bRadar = enabled;
    emit SigUpdate(16);
}

// Turning the loupe on requests 192, turning it off requests 1.
void CSuRe_TopControls::OnZoomEnabled(bool enabled)
{
    GUI::Log(QStringLiteral("CSuRe_TopControls::OnZoomEnabled() -> %1").arg(enabled ? 1 : 0));
    m_bLoupe = enabled;
    emit SigUpdate(enabled ? 192 : 1);
}

// Ids other than 0 and 1 are ignored. No update is emitted: UpdateLoupe reads m_iLoupeMode each
// time it places the loupe, so the new placement appears with the next mouse move.
void CSuRe_TopControls::OnZoomModeChanged(int mode)
{
    GUI::Log(QStringLiteral("CSuRe_TopControls::OnZoomModeChanged() -> %1").arg(mode));
    if (mode == 0 || mode == 1)
        m_iLoupeMode = mode;
}

// Two captions side by side, each centred horizontally and aligned to its bottom edge, holding a
// placeholder text until OnSetInfo fills them.
CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow *window) : QWidget(window), m_pWindow(window)
{
    auto *row = new QHBoxLayout(this);
    const auto label = [this] {
        auto *l = new QLabel(QStringLiteral("___EMPTY___"), this);
        l->setFont(QFont(QStringLiteral("Arial"), 20));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        l->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        return l;
    };
    m_pLeft = label();
    m_pRight = label();
    row->addWidget(m_pLeft);
    row->addWidget(m_pRight);
}

// A null caption falls back to the translated default, while an empty but non-null caption is
// shown empty. The captions follow the display mode's sides: modes 0 and 2 put the processed
// caption left, 1 and 3 the original; any other mode puts the placeholder in both.
void CSuRe_InfoAera::OnSetInfo()
{
    const SSuReCompareData &data = m_pWindow->m_Data;
    const QString original =
        data.originalCaption.isNull() ? tr("Compare Window Original Image FAMILY_TAVREL") : data.originalCaption;
    const QString processed =
        data.processedCaption.isNull() ? tr("Compare Window Processed Image FAMILY_TAVREL") : data.processedCaption;
    switch (m_pWindow->TopControls()->m_iDisplayMode) {
    case 0:
    case 2:
        m_pLeft->setText(processed);
        m_pRight->setText(original);
        break;
    case 1:
    case 3:
        m_pLeft->setText(original);
        m_pRight->setText(processed);
        break;
    default:
        m_pLeft->setText(QStringLiteral("___EMPTY___"));
        m_pRight->setText(QStringLiteral("___EMPTY___"));
        break;
    }
}

// Removes the layout's bottom margin and refreshes the captions on each show; while the widget
// stays shown, they change only when OnSetInfo is called.
void CSuRe_InfoAera::showEvent(QShowEvent *event)
{
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    OnSetInfo();
    QWidget::showEvent(event);
}

// Both buttons share one fixed size, twice 76 wide by 34 tall after scaling; Discard starts hidden
// while Accept stays visible.
CSuRe_PageControls::CSuRe_PageControls(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QSize size(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    m_pDiscard = new QPushButton(tr("Compare Window Discard"), this);
    m_pDiscard->setToolTip(GUI::TooltipHtml(tr("tooltip Compare Window Discard")));
    m_pDiscard->setFixedSize(size);
    m_pAccept = new QPushButton(tr("Compare Window Accept"), this);
    m_pAccept->setToolTip(GUI::TooltipHtml(tr("tooltip Compare Window Accept")));
    m_pAccept->setFixedSize(size);
    row->addWidget(m_pDiscard);
    row->addWidget(m_pAccept);
    m_pDiscard->hide();
}
