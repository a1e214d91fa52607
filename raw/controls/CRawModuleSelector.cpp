/*
 * Builds the row of category buttons from a fixed table of positions, each pairing a group index
 * (-1 for all) with a theme icon. Only groups listed as available get a button, and a pressed
 * button's id is its group, passed on through SigGroupSelected. EnableSelectors later hides the
 * buttons of inactive groups. MarkModifiedGroups outlines each button whose section the controls
 * report as changed.
 */
#include "raw/controls/CRawModuleSelector.h"

#include "document/RawModuleContent.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "gui/ScreenStep.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "raw/catalogues/CRawModuleGroupData.h"
#include "raw/controls/CRawModuleControls.h"

#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>

namespace {

// One table position: a group index, with -1 for the all button, and an icon theme name.
struct SPosition {
    int iGroup;
    const char *pIcon;
};

// The table is in display order, not group order: position 6 holds group 5 and position 7 holds
// group 6.
const SPosition kPositions[CRawModuleSelector::kButtonCount] = {
    {-1, "Raw_Cat00_All"},          {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
    {2, "Raw_Cat03_ColorBalance"},  {3, "Raw_Cat04_Luminance"},    {4, "Raw_Cat05_Detail"},
    {5, "Raw_Cat11_Colorfilter"},   {6, "Raw_Cat06_Color"},        {7, "Raw_Cat07_Palette"},
    {8, "Raw_Cat08_Verzeichnung"},  {9, "Raw_Cat10_FX"},           {10, "Raw_Cat09_General"},
};

} // namespace

int CRawModuleSelector::GroupOfPosition(int position)
{
    // Out-of-range positions give -2, a value no button uses, and an empty icon name.
    return position >= 0 && position < kButtonCount ? kPositions[position].iGroup : -2;
}

const char *CRawModuleSelector::IconOfPosition(int position)
{
    return position >= 0 && position < kButtonCount ? kPositions[position].pIcon : "";
}

CRawModuleSelector::CRawModuleSelector(QWidget *parent) : GUI::CGlobalSectionFrame(parent)
{
    QString tooltips[kButtonCount];
    tooltips[0] = tr("tooltip Raw Adjust Window Category Selector All");
    // Position 0 is the all button; every other tooltip names its group.
    for (int i = 1; i < kButtonCount; ++i)
        tooltips[i] = tr("tooltip Raw Adjust Window Category Selector %1")
                          .arg(CRawModuleGroupData::GetGroupName(kPositions[i].iGroup));

    setFixedWidth(370 + GUI::ScreenStep());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->addSpacing(2);

    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    // Presses, not changes: pressing the checked button selects its category again.
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);

    const int side = GUI::ScaleToScreen(22, 1.0f);
    const QColor highlight = QColor::fromRgb(QRgb(MP_UI_GetMixedBackgroundColor()));
    for (int i = 0; i < kButtonCount; ++i) {
        const int group = kPositions[i].iGroup;
        // A skipped position leaves no button, so indices in m_Buttons need not match table
        // positions.
        if (group != -1 && !g_RawAvailableGroups.contains(group))
            continue;
        auto *button = new CRawModuleGroupButton(this);
        button->setFixedSize(side, side);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kPositions[i].pIcon)));
        button->setCheckable(true);
        button->SetHighlightColor(highlight);
        button->setToolTip(GUI::TooltipHtml(tooltips[i]));
        button->m_iGroup = group;
        m_Buttons.append(button);
        // The button's id is its group index, so idPressed delivers -1 for all, or the group
        // number.
        m_pButtonGroup->addButton(button, group);
        // The first category button gets stretch 1, which holds the all button at the left and the
        // other buttons at the right.
        layout->addWidget(button, i == 1 ? 1 : 0, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    layout->addSpacing(2);
}

void CRawModuleSelector::OnSelection(int iGroup) { emit SigGroupSelected(iGroup); }

void CRawModuleSelector::EnableSelectors()
{
    for (CRawModuleGroupButton *button : m_Buttons) {
        const bool shown = button->m_iGroup == -1 || g_RawActiveGroups.contains(button->m_iGroup);
        if (!shown)
            GUI::Log(QStringLiteral("CRawModuleSelector::EnableSelectors() -> Disable selector: ") +
                     QString::number(button->m_iGroup));
        button->setVisible(shown);
    }
}

void CRawModuleSelector::SelectAll()
{
    for (CRawModuleGroupButton *button : m_Buttons) {
        // Checks the all button and announces -1 directly, because setChecked does not emit
        // idPressed. Nothing is announced when there is no all button.
        if (button->m_iGroup == -1) {
            button->setChecked(true);
            emit SigGroupSelected(-1);
            break;
        }
    }
    EnableSelectors();
}

void CRawModuleSelector::MarkModifiedGroups(const CRawModuleControls *controls)
{
    for (CRawModuleGroupButton *button : m_Buttons) {
        const int group = button->m_iGroup;
        // The all button (-1) is never outlined, and a null controls pointer clears every outline.
        const bool category = group >= 0 && group < CRawModuleControls::kGroupCount;
        button->SetBorderHighlight(category && controls && controls->IsGroupChanged(group));
    }
}
