/*
 * Implements the foldable section. A click on the header goes to collapseClicked, which toggles
 * setExpanded; that shows or hides the registered widgets, switches each registered layout's
 * margins between its saved value and zero, and redraws the arrow. Widgets and layouts are
 * registered through addWidget, addCollapsedWidget and addLayout, and only folds after
 * registration affect them. Layout margins are saved once, at registration, in a list kept
 * index-aligned with the layout list. setCollapsible pins the section open while folding is off
 * and restores the earlier state when folding is turned back on.
 */
#include "gui/HDRCollapsible.h"
#include "gui/ScreenStep.h"

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Folding keeps the side and top margins but cuts the bottom one from 11 to 2 pixels.
const QMargins kExpandedMargins(11, 2, 11, 11);
const QMargins kFoldedMargins(11, 2, 11, 2);

// The STYLE_ placeholders are left in the sheet for expandStyleSheet to substitute. A plain title
// is made by replacing the bold rule's text, so both sheets must keep exactly "font-weight:
// bold;".
QString titleStyle(bool collapsible, bool bold = true)
{
    // Only a foldable title lights up under the mouse.
    QString sheet = collapsible ? QStringLiteral("QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } "
                                                 "QLabel:hover { color: #STYLE_TEXTCOLOR-4; }")
                                : QStringLiteral("QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } "
                                                 "QLabel:hover { color: #STYLE_TEXTCOLOR-1; }");
    if (!bold)
        sheet.replace(QStringLiteral("font-weight: bold;"), QStringLiteral("font-weight: normal;"));
    return sheet;
}

QString expanded(const QString &sheet)
{
    // Without shell services the sheet comes back with its placeholders unexpanded.
    return g_pShellServices ? g_pShellServices->expandStyleSheet(sheet, 2147483647) : sheet;
}

} // namespace

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // A press of any mouse button emits clicked, after the base handling.
    emit clicked();
}

int HDRCollapsible::TitleWidth()
{
    const int screen = MP_UI_GetScreenWidth();
    const int extra = GUI::ScreenStep(screen);
    // With a ScreenStep of 50 this gives 200 + 45 = 245; the integer division drops fractions.
    return 200 + extra * 9 / 10;
}

HDRCollapsible::HDRCollapsible(QWidget *parent) : QGroupBox(parent)
{
    m_pSectionLayout = new QVBoxLayout(this);
    m_pSectionLayout->setAlignment(Qt::AlignTop);
    m_pSectionLayout->setSpacing(0);
    // The section starts with expanded margins, matching the initial true of m_bExpanded.
    m_pSectionLayout->setContentsMargins(kExpandedMargins);

    m_pHeader = new HDRCollapsibleHeader(this);
    m_pSectionLayout->addWidget(m_pHeader);
    auto *headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrowLabel);
    // updateArrow writes to m_pArrowLabel, so it can run only after the label exists.
    updateArrow();

    m_pTitleLabel = new QLabel(m_pHeader);
    m_pTitleLabel->setFixedWidth(TitleWidth());
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The title starts styled as foldable and bold, matching the initial member values.
    m_pTitleLabel->setStyleSheet(expanded(titleStyle(true)));
    headerLayout->addWidget(m_pTitleLabel);
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::addWidget(QWidget *widget, bool addToLayout, bool hideWhenFolded)
{
    if (!widget)
        return;
    // With addToLayout false, a widget placed in some other layout is still hidden by folding.
    if (addToLayout)
        m_pSectionLayout->addWidget(widget);
    if (hideWhenFolded)
        m_CollapseWidgets.append(widget);
}

void HDRCollapsible::addCollapsedWidget(QWidget *widget)
{
    if (widget)
        m_CollapseWidgets.append(widget);
}

void HDRCollapsible::addLayout(QLayout *layout, bool zeroWhenFolded)
{
    if (!layout)
        return;
    m_pSectionLayout->addLayout(layout);
    // The margins are captured now, so margins set on the layout later are overwritten at the next
    // expand.
    if (zeroWhenFolded) {
        m_CollapseLayouts.append(layout);
        m_SavedMargins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::setExpanded(bool expanded)
{
    // While folding is off, nothing changes and no collapse signal is sent.
    if (!m_bCollapsible)
        return;
    for (QWidget *widget : m_CollapseWidgets)
        widget->setVisible(expanded);
    for (qsizetype i = 0; i < m_CollapseLayouts.size(); ++i)
        m_CollapseLayouts[i]->setContentsMargins(expanded ? m_SavedMargins[i] : QMargins(0, 0, 0, 0));
    m_bExpanded = expanded;
    updateArrow();
    m_pSectionLayout->setContentsMargins(expanded ? kExpandedMargins : kFoldedMargins);
    // This is emitted on every accepted call, including expanding and calls that leave the state
    // unchanged.
    emit collapse();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapsible)
        setExpanded(!m_bExpanded);
}

void HDRCollapsible::setTitle(const QString &text)
{
    m_pTitleLabel->setText(text);
}

void HDRCollapsible::moveToolTipToTitle()
{
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::setChanged(bool changed)
{
    // Unchanged values return early, so the icon is not reloaded.
    if (changed == m_bValuesChanged)
        return;
    m_bValuesChanged = changed;
    updateArrow();
}

void HDRCollapsible::setBoldHeader(bool bold)
{
    if (bold == m_bBoldHeader)
        return;
    m_bBoldHeader = bold;
    m_pTitleLabel->setStyleSheet(expanded(titleStyle(m_bCollapsible, bold)));
}

void HDRCollapsible::setCollapsible(bool allowed)
{
    if (allowed == m_bCollapsible)
        return;
    m_pTitleLabel->setStyleSheet(expanded(titleStyle(allowed, m_bBoldHeader)));
    // The order matters because setExpanded does nothing while m_bCollapsible is false. The
    // section is opened before the flag is cleared, and the flag is set before the saved state is
    // restored.
    if (!allowed) {
        m_bSavedExpanded = m_bExpanded;
        setExpanded(true);
        m_bCollapsible = false;
    } else {
        m_bCollapsible = true;
        setExpanded(m_bSavedExpanded);
    }
    m_pArrowLabel->setVisible(allowed);
}

void HDRCollapsible::updateArrow()
{
    // For example, expanded with changed values gives "CollapsableArrowUp_Changed". If the theme
    // lacks that name, the empty fallback icon gives a null pixmap and the arrow stays blank.
    QString name = m_bExpanded ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
    if (m_bValuesChanged)
        name += QStringLiteral("_Changed");
    const QIcon icon = QIcon::fromTheme(name, QIcon());
    m_pArrowLabel->setPixmap(icon.pixmap(16, 16));
}
