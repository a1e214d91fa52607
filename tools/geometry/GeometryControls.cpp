/*
 * Builds the two control bars of the geometry painter and turns their input into edits of the
 * painter's canvas. The top bar's three sliders mirror the selected shape. SyncSliders copies the
 * shape's values into them, and every slider movement goes back into that shape's record through
 * WriteSliders. The bottom bar's buttons and keyboard shortcuts call the canvas operations
 * directly, and the bar keeps the display mode and display strength that the canvas reads back
 * through the painter. Both bars emit SigUpdate after slider tracking, selection steps and display
 * changes, and SigUpdateGeometry after finished slider moves and shape-set operations; neither bar
 * calls its own UpdateEnabled.
 */
#include "tools/geometry/GeometryControls.h"

#include "gui/Modal.h"
#include "gui/ShortcutManager.h"
#include "gui/Sliders.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "tools/CGeometryPainter.h"
#include "tools/geometry/GeometryLabel.h"

#include <QtCore/QSignalMapper>
#include <QtGui/QShortcut>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

#include <algorithm>
#include <cmath>

namespace {

// Every fixed widget size in both bars goes through this one conversion, so the bars scale
// together.
int S(int n)
{
    return GUI::ScaleToScreen(n, 1.0f);
}

} // namespace

// ---- Top bar ---------------------------------------------------------------------------------

CGePaTopControls::CGePaTopControls(CGeometryPainter *painter) : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto *row = new QHBoxLayout(this);
    // The gap between sliders is 2.6 % of the painter width with a floor of 20: a 1000 px wide
    // painter gives 26, and a null painter falls back to 20.
    const int gap = std::max(20, Helper::Round(0.026f * float(painter ? painter->width() : 0)));
    // Expanding spacers at both ends center the three sliders in the row.
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pRoundness = CreateSlider(tr("Rundung"), tr("Raute"), tr("Rechteck"), tr("tooltip Geometry Window Exponent"));
    row->addWidget(m_pRoundness, 0, Qt::AlignCenter);
    row->addSpacing(gap);
    m_pSharpness = CreateSlider(tr("Schärfe"), tr("Weich"), tr("Scharf"), tr("tooltip Geometry Window Sharpness"));
    row->addWidget(m_pSharpness, 0, Qt::AlignCenter);
    row->addSpacing(gap);
    m_pIntensity = CreateSlider(tr("Stärke"), tr("Gering"), tr("Hoch"), tr("tooltip Geometry Window Intensity"));
    row->addWidget(m_pIntensity, 0, Qt::AlignCenter);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

GUI::CSlider *CGePaTopControls::CreateSlider(const QString &caption, const QString &left, const QString &right,
                                             const QString &tooltip)
{
    // The range is 0 to 100 with a percent unit, but the shape is read and written only through
    // the relative accessors.
    auto *slider = new GUI::CSlider(this, caption, left, right, QStringLiteral("%"), 0, 100, -1);
    slider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    slider->setFixedWidth(S(300));
    // Resetting a slider returns it to the middle of its range.
    slider->SetResetRelativeValue(0.5f);
    // Tracking makes SigValueChanged fire while the slider is dragged, so the shape follows the
    // handle; SigControlFinished follows at the end.
    slider->SetTracking(true);
    slider->setToolTip(GUI::TooltipHtml(tooltip));
    // All three sliders drive the same two slots, so moving one writes all three values back, not
    // only its own.
    connect(slider, &GUI::CSlider::SigValueChanged, this, &CGePaTopControls::OnSliderControlUpdated);
    connect(slider, &GUI::CSlider::SigControlFinished, this, &CGePaTopControls::OnSliderControlFinished);
    return slider;
}

void CGePaTopControls::UpdateEnabled()
{
    // The sliders act only on the selected shape, so they are disabled when there is no painter or
    // the canvas reports index -1.
    const bool selected = m_pPainter && m_pPainter->Canvas()->SelectedIndex() >= 0;
    for (GUI::CSlider *slider : {m_pRoundness, m_pSharpness, m_pIntensity})
        slider->SetEnabled(selected);
}

void CGePaTopControls::SyncSliders()
{
    if (!m_pPainter || m_pPainter->Canvas()->SelectedIndex() < 0)
        return;
    // This is a copy of the record; the values are only read from it.
    const SGeometryShape shape = m_pPainter->Canvas()->SelectedShape();
    m_pRoundness->SetRelativeValue(shape.Value(SGeometryShape::eROUNDNESS), true);
    m_pSharpness->SetRelativeValue(shape.Value(SGeometryShape::eSHARPNESS), true);
    m_pIntensity->SetRelativeValue(shape.Value(SGeometryShape::eINTENSITY), true);
}

void CGePaTopControls::WriteSliders()
{
    const int s = m_pPainter ? m_pPainter->Canvas()->SelectedIndex() : -1;
    if (s < 0)
        return;
    // This is a reference into the canvas slot, so the three SetValue calls change the shape in
    // place.
    SGeometryShape &shape = m_pPainter->Canvas()->Shape(s)->Shape();
    shape.SetValue(SGeometryShape::eROUNDNESS, m_pRoundness->GetRelativeValue());
    shape.SetValue(SGeometryShape::eSHARPNESS, m_pSharpness->GetRelativeValue());
    shape.SetValue(SGeometryShape::eINTENSITY, m_pIntensity->GetRelativeValue());
}

// Called repeatedly during a drag; it emits SigUpdate only, and SigUpdateGeometry is left to
// OnSliderControlFinished.
void CGePaTopControls::OnSliderControlUpdated()
{
    GUI::Log(QStringLiteral("CGePaTopControls::OnSliderControlUpdated()"));
    WriteSliders();
    emit SigUpdate();
}

// End of a slider interaction: the same write, then SigUpdateGeometry.
void CGePaTopControls::OnSliderControlFinished()
{
    GUI::Log(QStringLiteral("CGePaTopControls::OnSliderControlFinished()"));
    WriteSliders();
    emit SigUpdateGeometry();
}

// ---- Bottom bar ------------------------------------------------------------------------------

CGePaBottomControls::CGePaBottomControls(CGeometryPainter *painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    // Reset sits on the left and finish on the right, both with stretch 1, so the inner row of
    // icon buttons sits between them.
    auto *row = new QHBoxLayout(this);
    row->addSpacing(4);
    m_pResetButton = new QPushButton(tr("Reset"), this);
    m_pResetButton->setFixedSize(2 * S(76), S(34));
    m_pResetButton->setToolTip(GUI::TooltipHtml(tr("tooltip Geometry Window Reset")));
    row->addWidget(m_pResetButton, 1, Qt::AlignLeft);
    // Without a painter, reset and finish stay unconnected.
    if (painter)
        connect(m_pResetButton, &QPushButton::clicked, painter, &CGeometryPainter::OnReset);

    auto *inner = new QHBoxLayout();
    row->addLayout(inner);
    // Adds a button to the inner row and hands it back, so creating, placing and storing a button
    // fit in one statement.
    const auto add = [&](QPushButton *button) {
        inner->addWidget(button, 0, Qt::AlignCenter);
        return button;
    };
    m_pAddPositiveButton =
        add(IconButton(QStringLiteral("GeometryAddPositive"), tr("tooltip Geometry Window Add Positive")));
    connect(m_pAddPositiveButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    m_pAddNegativeButton =
        add(IconButton(QStringLiteral("GeometryAddNegative"), tr("tooltip Geometry Window Add Negative")));
    connect(m_pAddNegativeButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    inner->addSpacing(10);
    m_pInvertButton = add(IconButton(QStringLiteral("GeometryInvert"), tr("tooltip Geometry Window Invert Selected")));
    connect(m_pInvertButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    m_pDuplicateButton =
        add(IconButton(QStringLiteral("GeometryDuplicate"), tr("tooltip Geometry Window Duplicate Selected")));
    connect(m_pDuplicateButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    m_pDeleteButton =
        add(IconButton(QStringLiteral("GeometrySingleDelete"), tr("tooltip Geometry Window Delete Selected")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    inner->addSpacing(10);
    m_pInvertAllButton = add(IconButton(QStringLiteral("GeometryInvertAll"), tr("tooltip Geometry Window Invert All")));
    connect(m_pInvertAllButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);
    inner->addSpacing(50);

    // The exclusive group checks at most one of the three display buttons, and its id (0 none, 1
    // single, 2 all) is what OnDisplayGeometriesChanged receives.
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    // menuId is the id a button reports with its context-menu request. The -1 on the none button
    // never matches the 0 that OnContextmenu tests for, so only the single and all buttons open
    // the strength menu.
    const struct {
        const char *icon;
        QString tooltip;
        int menuId;
    } display[3] = {
        {"GeometryShowNone", tr("tooltip Geometry Window Display Geometries None"), -1},
        {"GeometryShowSingle", tr("tooltip Geometry Window Display Geometries Single"), 0},
        {"GeometryShowAll", tr("tooltip Geometry Window Display Geometries All"), 0},
    };
    for (int id = 0; id < 3; ++id) {
        // These buttons match IconButton's size and icon setup, but they are
        // CContextMenuPushButton so they can raise SigContextMenu.
        auto *button = new GUI::CContextMenuPushButton(this);
        button->setFixedSize(S(34), S(34));
        button->setIcon(QIcon::fromTheme(QLatin1String(display[id].icon), QIcon()));
        button->setToolTip(GUI::TooltipHtml(display[id].tooltip));
        button->setCheckable(true);
        button->SetId(display[id].menuId);
        button->SetOnlyWhenChecked(true);
        connect(button, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
        m_pDisplayGroup->addButton(button, id);
        // Kept by index so that CreateShortcuts can click the matching button.
        m_pDisplayButtons[id] = button;
        add(button);
    }
    // idPressed fires on the press itself and carries the button's group id.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    inner->addSpacing(50);

    // One mapper turns both selection buttons into OnSelectOther calls: next maps to 1 and
    // previous to 0, and OnSelectOther treats any non-zero value as next.
    m_pSelectMapper = new QSignalMapper(this);
    connect(m_pSelectMapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
    m_pSelectNextButton =
        add(IconButton(QStringLiteral("GeometrySelectNext"), tr("tooltip Geometry Window Select Next Geometry")));
    m_pSelectMapper->setMapping(m_pSelectNextButton, 1);
    connect(m_pSelectNextButton, &QPushButton::clicked, m_pSelectMapper, qOverload<>(&QSignalMapper::map));
    m_pSelectPreviousButton = add(
        IconButton(QStringLiteral("GeometrySelectPrevious"), tr("tooltip Geometry Window Select Previous Geometry")));
    m_pSelectMapper->setMapping(m_pSelectPreviousButton, 0);
    connect(m_pSelectPreviousButton, &QPushButton::clicked, m_pSelectMapper, qOverload<>(&QSignalMapper::map));

    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    m_pFinishButton->setFixedSize(2 * S(76), S(34));
    m_pFinishButton->setToolTip(GUI::TooltipHtml(tr("tooltip Geometry Window Beenden")));
    row->addWidget(m_pFinishButton, 1, Qt::AlignRight);
    if (painter)
        connect(m_pFinishButton, &QPushButton::clicked, painter, &CGeometryPainter::OnFinish);
    row->addSpacing(4);
}

// A plain fixed-size icon button; the icon comes from the current theme, with an empty icon when
// the theme lacks the name.
QPushButton *CGePaBottomControls::IconButton(const QString &icon, const QString &tooltip)
{
    auto *button = new QPushButton(this);
    button->setFixedSize(S(34), S(34));
    button->setIcon(QIcon::fromTheme(icon, QIcon()));
    button->setToolTip(GUI::TooltipHtml(tooltip));
    return button;
}

// Enabled states follow from three canvas facts. For example, with two used slots, no selection
// and a free slot left, reset, invert-all, both add buttons and select next/previous are enabled,
// while invert, delete and duplicate are not.
void CGePaBottomControls::UpdateEnabled()
{
    if (!m_pPainter)
        return;
    const CGeometryLabel *canvas = m_pPainter->Canvas();
    const int used = canvas->UsedCount();
    const bool freeSlot = canvas->FirstFreeIndex() >= 0;
    const bool selected = canvas->SelectedIndex() >= 0;
    m_pResetButton->setEnabled(used > 0);
    m_pInvertAllButton->setEnabled(used > 0);
    m_pAddPositiveButton->setEnabled(freeSlot);
    m_pAddNegativeButton->setEnabled(freeSlot);
    m_pInvertButton->setEnabled(selected);
    m_pDeleteButton->setEnabled(selected);
    // Duplicating needs both a source and a free slot to copy into.
    m_pDuplicateButton->setEnabled(selected && freeSlot);
    // Stepping the selection needs at least two used shapes.
    m_pSelectNextButton->setEnabled(used > 1);
    m_pSelectPreviousButton->setEnabled(used > 1);
}

void CGePaBottomControls::OnAddPos()
{
    // The canvas ignores the call when no slot is free; SigUpdateGeometry is emitted either way.
    m_pPainter->Canvas()->AddShape(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pPainter->Canvas()->AddShape(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int next)
{
    // next is 1 from the next button and shortcut, and 0 from previous.
    m_pPainter->Canvas()->SelectOther(next != 0);
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    // Without a selection nothing is inverted, but the signal still goes out.
    const int s = m_pPainter->Canvas()->SelectedIndex();
    if (s >= 0)
        m_pPainter->Canvas()->InvertShape(s);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    // DuplicateSelected and DeleteSelected check for a selection and a free slot themselves.
    m_pPainter->Canvas()->DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    m_pPainter->Canvas()->DeleteSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    CGeometryLabel *canvas = m_pPainter->Canvas();
    // Flips the kind of every used slot and skips free ones.
    for (int k = 0; k < kGeometrySets; ++k)
        if (canvas->Shape(k)->IsUsed())
            canvas->InvertShape(k);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int id)
{
    // Any id other than 1 or 2 becomes 0.
    m_iDisplayMode = id == 1 || id == 2 ? id : 0;
    emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int id, QPoint globalPosition)
{
    if (id == 0)
        ShowStrengthMenu(globalPosition);
}

void CGePaBottomControls::ShowStrengthMenu(const QPoint &globalPosition)
{
    QMenu menu(this);
    const struct {
        QString text;
        float value;
    } entries[3] = {{tr("Darstellung stark"), 0.7f}, {tr("Darstellung normal"), 0.5f}, {tr("Darstellung schwach"), 0.3f}};
    for (const auto &entry : entries) {
        QAction *action = menu.addAction(entry.text);
        action->setCheckable(true);
        action->setChecked(std::fabs(m_fDisplayStrength - entry.value) < 0.1f);
        action->setData(double(entry.value));
    }
    // adjustSize gives the menu its real height before exec, so subtracting menu.height() places
    // the menu above the click point.
    menu.adjustSize();
    QAction *chosen = menu.exec(QPoint(globalPosition.x(), globalPosition.y() - menu.height()));
    // Closing the menu without a choice leaves the strength unchanged and emits nothing.
    if (!chosen)
        return;
    m_fDisplayStrength = float(chosen->data().toDouble());
    emit SigUpdate();
}

void CGePaBottomControls::CreateShortcuts(CShortcutManager *manager)
{
    // Runs at most once per bar; a null manager returns before the flag is set, so a later call
    // can still create the shortcuts.
    if (!manager || m_bShortcutsCreated)
        return;
    const auto create = [&](const char *action) {
        QShortcut *shortcut = manager->CreateShortcut(this, QLatin1String(action));
        if (shortcut) {
            // Each shortcut starts with its signals blocked, so none acts until
            // SetShortcutsBlocked(false) is called.
            shortcut->blockSignals(true);
            m_Shortcuts << shortcut;
        }
        return shortcut;
    };
    if (QShortcut *s = create("deleteSelected"))
        connect(s, &QShortcut::activated, m_pDeleteButton, &QPushButton::click);
    m_pShortcutMapper = new QSignalMapper(this);
    connect(m_pShortcutMapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
    const struct {
        const char *action;
        int next;
    } steps[2] = {{"selectPrevious", 0}, {"selectNext", 1}};
    for (const auto &step : steps)
        if (QShortcut *s = create(step.action)) {
            m_pShortcutMapper->setMapping(s, step.next);
            connect(s, &QShortcut::activated, m_pShortcutMapper, qOverload<>(&QSignalMapper::map));
        }
    // Indices match the display group ids, so each shortcut clicks the button of the same mode.
    const char *const display[3] = {"displayNone", "displaySelected", "displayAll"};
    for (int id = 0; id < 3; ++id)
        if (QShortcut *s = create(display[id]))
            connect(s, &QShortcut::activated, m_pDisplayButtons[id], &QPushButton::click);
    // The flag is set even when the manager returned no shortcuts, so names that failed are not
    // retried.
    m_bShortcutsCreated = true;
}

void CGePaBottomControls::SetShortcutsBlocked(bool blocked)
{
    // Only shortcuts that were actually created are in the list.
    for (QShortcut *shortcut : std::as_const(m_Shortcuts))
        shortcut->blockSignals(blocked);
}
