// The post-processing dock's operator lists: the two catalogue panels with the category filter
// and the search, the stack group, their titles and heights, and the hover description.

#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "gui/HDRCollapsible.h"
#include "gui/LineEdit.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PPCatalogue.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/DockTexts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

using PostProcessingDockTexts::tip;
using PostProcessingDockTexts::tr;

// The main window's slot, connected by name: the lower layers do not know the window's class.
void connectHighlight(QObject *sender, const char *signal, QObject *mainWindow)
{
    // Without a main window, or with one lacking this slot, nothing is connected. The check also
    // avoids the warning that a string-based connect prints for an unknown slot.
    if (mainWindow && mainWindow->metaObject()->indexOfSlot("highlightPostProcessingDockWidget()") >= 0)
        QObject::connect(sender, signal, mainWindow, SLOT(highlightPostProcessingDockWidget()));
}

// Every small button is 18×18 with an icon from the icon theme; a null icon or tooltip name leaves
// that part unset.
QPushButton *smallButton(QWidget *parent, const char *icon, const char *tooltip, bool checkable)
{
    auto *button = new QPushButton(parent);
    if (icon)
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    if (tooltip)
        button->setToolTip(tip(tooltip));
    button->setCheckable(checkable);
    button->setFixedSize(18, 18);
    return button;
}

// Shared by both catalogue lists and the stack list: width s + 230, no horizontal scroll bar, and
// mouse tracking. QListWidget needs mouse tracking before it emits itemEntered, which drives
// listItemEntered.
void setupCatalogueList(QListWidget *list, int s)
{
    list->setFixedWidth(s + 230);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    list->setAttribute(Qt::WA_MouseTracking);
}

// Minimum and maximum width are both s + 254, which fixes the width; a null layout leaves the
// panel unplaced.
HDRCollapsible *makePanel(QWidget *dock, QVBoxLayout *mainLayout, const char *title, const char *tooltip, int s)
{
    auto *panel = new HDRCollapsible(dock);
    if (mainLayout)
        mainLayout->addWidget(panel);
    panel->setTitle(tr(title));
    panel->setMinimumWidth(s + 254);
    panel->setMaximumWidth(s + 254);
    panel->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    panel->setToolTip(tip(tooltip));
    panel->moveToolTipToTitle();
    return panel;
}

// Counts the items that are not hidden; used for the visible/total titles and the tonemapping list
// height.
int visibleCount(const QListWidget *list)
{
    int visible = 0;
    for (int i = 0; i < list->count(); ++i)
        visible += list->item(i)->isHidden() ? 0 : 1;
    return visible;
}

} // namespace

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QObject *mainWindow)
{
    const int s = GUI::ScreenStep();
    const int width = MP_UI_GetScreenWidth();
    // k is 0 below 2560 pixels of screen width, 1 from 2560, and 2 from 3840.
    const int k = (width >= 2560 ? 1 : 0) + (width >= 3840 ? 1 : 0);

    m_pTonemappingCollapsible =
        makePanel(this, m_pContentLayout, "Tonemapping",
                  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Tonemapping groupBox"), s);
    m_pTonemappingListWidget = new HDRTonemappingListWidget(this);
    m_pTonemappingCollapsible->addWidget(m_pTonemappingListWidget);
    setupCatalogueList(m_pTonemappingListWidget, s);
    m_pTonemappingCollapsible->hide();

    m_pPostProcessCollapsible =
        makePanel(this, m_pContentLayout, "Post-Processing Filter",
                  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Post-Processing Filter groupBox"), s);

    // The category filter buttons; their row is not placed in the panel and every one is hidden.
    struct SButton {
        QPushButton *HDRPostProcessingDockWidget::*member;
        const char *tooltip;
        int colour; // -1: a command button with an icon
        const char *icon;
    };
    // The array order is the left-to-right order in the row. Colour entries become checkable
    // category toggles, the two -1 entries plain all/none commands, and the panorama entry gets no
    // tooltip.
    static const SButton buttons[] = {
        {&HDRPostProcessingDockWidget::m_pFilterAllButton,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle aktivieren"), -1, "FilterListAllActive"},
        {&HDRPostProcessingDockWidget::m_pFilterMaskButton,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Masken Filter"), ePPOT_MASK, nullptr},
        {&HDRPostProcessingDockWidget::m_pFilterEnhanceButton,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Kantenfilter"), ePPOT_ENHANCE, nullptr},
        {&HDRPostProcessingDockWidget::m_pFilterGeometryButton,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Geometriefilter"), ePPOT_GEOMETRY, nullptr},
        {&HDRPostProcessingDockWidget::m_pFilterExposureButton,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Belichtungsfilter"), ePPOT_EXPOSURE, nullptr},
        {&HDRPostProcessingDockWidget::m_pFilterColorizeButton,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbfilter"), ePPOT_COLOR, nullptr},
        {&HDRPostProcessingDockWidget::m_pFilterSmoothButton,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Glättungsfilter"), ePPOT_SMOOTH, nullptr},
        {&HDRPostProcessingDockWidget::m_pFilterArtisticButton,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "künstlerische Filter"), ePPOT_ARTWORK, nullptr},
        {&HDRPostProcessingDockWidget::m_pFilterPanoramaButton, nullptr, PP_PANORAMA_COLOR, nullptr},
        {&HDRPostProcessingDockWidget::m_pFilterNoneButton,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle deaktivieren"), -1, "FilterListAllInActive"},
    };
    m_pFilterButtonLayout = new QHBoxLayout();
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
    for (const SButton &b : buttons) {
        QPushButton *button = smallButton(this, b.icon, b.tooltip, b.colour >= 0);
        if (b.colour >= 0) {
            const QColor c = PPOperatorTypeColor(b.colour);
            // The category colour, alpha included, becomes the button background; updateFilterList
            // matches items against the same PPOperatorTypeColor values.
            button->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", c.red(),
                                                    c.green(), c.blue(), c.alpha()));
        }
        m_pFilterButtonLayout->addWidget(button);
        // The fields must be set here because InitializeFilterStack connects and hides these
        // buttons through them.
        this->*b.member = button;
    }

    // Each text change reruns updateFilterList, connected in InitializeFilterStack. The field
    // takes at most 100 characters and is 32 pixels high from 3840 screen width, else 24.
    m_pFilterSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eMODE_CLEAR_BUTTON, QStringLiteral("LineeditSearch"), this);
    m_pPostProcessCollapsible->addWidget(m_pFilterSearchLineEdit);
    m_pFilterSearchLineEdit->setToolTip(
        tip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip PP Effekt Suchfilter")));
    m_pFilterSearchLineEdit->setMaxLength(100);
    m_pFilterSearchLineEdit->setFixedHeight(width >= 3840 ? 32 : 24);
    m_pFilterSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);

    m_pPostProcessListWidget = new HDRPostProcessListWidget(this, this);
    m_pPostProcessCollapsible->addWidget(m_pPostProcessListWidget);
    // 207, 262 or 317 pixels for k 0, 1 or 2.
    m_pPostProcessListWidget->setFixedHeight(207 + 55 * k);
    setupCatalogueList(m_pPostProcessListWidget, s);
    m_pPostProcessCollapsible->hide();
    (void)mainWindow;
}

// InitializeTonemappingPostprocessList must run first, because this method connects the filter
// buttons, search field and both catalogue lists that it creates. Builds the stack group with its
// command row, list and mode row, then the stacked widget below it.
void HDRPostProcessingDockWidget::InitializeFilterStack(QObject *mainWindow)
{
    const int s = GUI::ScreenStep();
    const int width = MP_UI_GetScreenWidth();

    m_pChoosenGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    if (m_pContentLayout)
        m_pContentLayout->addWidget(m_pChoosenGroupBox);
    m_pChoosenGroupBox->setMinimumWidth(s + 254);
    m_pChoosenGroupBox->setMaximumWidth(s + 254);
    auto *groupLayout = new QVBoxLayout(m_pChoosenGroupBox);
    // The top margin is 11 from 3840 screen width, else 5.
    groupLayout->setContentsMargins(11, width >= 3840 ? 11 : 5, 11, 11);
    groupLayout->setSpacing(3);
    m_pChoosenGroupBox->setToolTip(
        tip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip gewählte Filter groupBox")));

    auto *commandRow = new QHBoxLayout();
    m_pChoosenAllActiveButton =
        smallButton(this, "StacklistAllActive",
                    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter aktivieren"), false);
    m_pChoosenUpToThisButton = smallButton(
        this, "StacklistUptothis",
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle bis zum selektierten Filter einschalten"), false);
    m_pChoosenOnlyThisButton =
        smallButton(this, "StacklistOnlythis",
                    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "nur selektierten Filter einschalten"), false);
    m_pChoosenAllInactiveButton =
        smallButton(this, "StacklistAllInActive",
                    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter deaktivieren"), false);
    const QList<QPushButton *> commandButtons = {m_pChoosenAllActiveButton, m_pChoosenUpToThisButton,
                                                 m_pChoosenOnlyThisButton, m_pChoosenAllInactiveButton};
    for (QPushButton *button : commandButtons)
        commandRow->addWidget(button);
    groupLayout->addLayout(commandRow);

    m_pChoosenListWidget = new _QListWidget(this);
    groupLayout->addWidget(m_pChoosenListWidget);
    // The stack list starts sized for 30 rows of 17.9, 22.9 or 27.9 pixels by screen width, about
    // 539 pixels at the smallest; updateListHeader later sizes it to the row count.
    m_iMaxVisibleStackRows = 30;
    const double rowHeight = 17.9 + (width >= 2560 ? 5 : 0) + (width >= 3840 ? 5 : 0);
    m_pChoosenListWidget->setFixedHeight(static_cast<int>(m_iMaxVisibleStackRows * rowHeight) + 2);
    setupCatalogueList(m_pChoosenListWidget, s);

    // Connections.
    const QList<QPushButton *> filterButtons = {
        m_pFilterAllButton,      m_pFilterMaskButton,  m_pFilterEnhanceButton,  m_pFilterGeometryButton,
        m_pFilterExposureButton, m_pFilterColorizeButton, m_pFilterSmoothButton, m_pFilterArtisticButton,
        m_pFilterPanoramaButton, m_pFilterNoneButton};
    // All ten buttons share one slot, which uses sender() to tell all and none apart from the
    // categories.
    for (QPushButton *button : filterButtons) {
        connect(button, SIGNAL(clicked()), this, SLOT(filterButtonClicked()));
        connectHighlight(button, SIGNAL(clicked()), mainWindow);
    }
    connect(m_pFilterSearchLineEdit, SIGNAL(textChanged(QString)), this, SLOT(updateFilterList()));
    for (QPushButton *button : commandButtons) {
        connect(button, SIGNAL(clicked()), this, SLOT(choosenFilterButtonClicked()));
        connectHighlight(button, SIGNAL(clicked()), mainWindow);
    }
    connect(m_pTonemappingListWidget, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this,
            SLOT(addNewOperator(QListWidgetItem*)));
    connect(m_pTonemappingListWidget, SIGNAL(contextItemAdd(QListWidgetItem*)), this,
            SLOT(addNewOperator(QListWidgetItem*)));
    // Collapsing the panel resets the filter row spacing and margins.
    connect(m_pPostProcessCollapsible, SIGNAL(collapse()), this, SLOT(removeFilterButtonMargins()));
    connect(m_pPostProcessListWidget, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this,
            SLOT(addNewOperator(QListWidgetItem*)));
    connect(m_pPostProcessListWidget, SIGNAL(contextItemAdd(QListWidgetItem*)), this,
            SLOT(addNewOperator(QListWidgetItem*)));
    // Each context-menu category entry clicks the matching button, so a checkable button toggles
    // and filterButtonClicked runs just as for a real press.
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterAll()), m_pFilterAllButton, SLOT(click()));
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterEnhance()), m_pFilterEnhanceButton, SLOT(click()));
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterGeometry()), m_pFilterGeometryButton, SLOT(click()));
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterExposure()), m_pFilterExposureButton, SLOT(click()));
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterColorize()), m_pFilterColorizeButton, SLOT(click()));
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterSmooth()), m_pFilterSmoothButton, SLOT(click()));
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterArtistic()), m_pFilterArtisticButton, SLOT(click()));
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterMask()), m_pFilterMaskButton, SLOT(click()));
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterPanorama()), m_pFilterPanoramaButton, SLOT(click()));
    connect(m_pPostProcessListWidget, SIGNAL(contextFilterNone()), m_pFilterNoneButton, SLOT(click()));
    // The stack list's own edits reach the dock inside the emitting call.
    connect(m_pChoosenListWidget, SIGNAL(itemContextRemoveAllClicked()), this, SLOT(removeAllOperators()),
            Qt::DirectConnection);
    connect(m_pChoosenListWidget, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this,
            SLOT(removeOperator(QListWidgetItem*)), Qt::DirectConnection);
    connect(m_pChoosenListWidget, SIGNAL(itemContextRemoveClicked(QListWidgetItem*)), this,
            SLOT(removeOperator(QListWidgetItem*)), Qt::DirectConnection);
    connect(m_pChoosenListWidget, SIGNAL(itemContextCopyClicked(QListWidgetItem*)), this,
            SLOT(copyOperator(QListWidgetItem*)), Qt::DirectConnection);
    connect(m_pChoosenListWidget, SIGNAL(itemContextResetClicked(QListWidgetItem*)), this,
            SLOT(resetOperator(QListWidgetItem*)), Qt::DirectConnection);
    connect(m_pChoosenListWidget, SIGNAL(itemChanged(QListWidgetItem*)), this,
            SLOT(operatorItemChanged(QListWidgetItem*)), Qt::DirectConnection);
    // QListWidget reports -1 when there is no current row, and that value reaches selectOperator
    // as it is.
    connect(m_pChoosenListWidget, SIGNAL(currentRowChanged(int)), this, SLOT(selectOperator(int)),
            Qt::DirectConnection);
    connect(m_pChoosenListWidget, SIGNAL(orderChanged()), this, SLOT(operatorOrderChanged()), Qt::DirectConnection);
    connect(m_pChoosenListWidget, SIGNAL(contextFilterAllActivate()), m_pChoosenAllActiveButton, SLOT(click()));
    connect(m_pChoosenListWidget, SIGNAL(contextFilterAllToggle()), m_pChoosenUpToThisButton, SLOT(click()));
    connect(m_pChoosenListWidget, SIGNAL(contextFilterAllSingle()), m_pChoosenOnlyThisButton, SLOT(click()));
    connect(m_pChoosenListWidget, SIGNAL(contextFilterAllDeactivate()), m_pChoosenAllInactiveButton,
            SLOT(click()));
    // For all three lists, a click highlights the dock in the main window and hovering updates the
    // list's tooltip.
    for (QListWidget *list : {static_cast<QListWidget *>(m_pTonemappingListWidget),
                              static_cast<QListWidget *>(m_pPostProcessListWidget),
                              static_cast<QListWidget *>(m_pChoosenListWidget)}) {
        connectHighlight(list, SIGNAL(itemClicked(QListWidgetItem*)), mainWindow);
        connect(list, SIGNAL(itemEntered(QListWidgetItem*)), this, SLOT(listItemEntered(QListWidgetItem*)));
    }
    // The buttons are hidden only after they are connected; their context-menu entries still reach
    // them through click().
    for (QPushButton *button : filterButtons)
        button->hide();
    for (QPushButton *button : commandButtons)
        button->hide();

    auto *modeRow = new QHBoxLayout();
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaModeCheckBox->setToolTip(
        tip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip 360 Grad Panorama mode")));
    m_pPanoramaModeCheckBox->hide();
    // The radius button is checkable and starts unchecked. Like the panorama box it is hidden,
    // though both still have their clicks connected.
    m_pRadiusDisplayButton = smallButton(
        this, "RadiusDisplay", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Radiusanzeige ein/aus"), true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setEnabled(true);
    m_pRadiusDisplayButton->hide();
    modeRow->addWidget(m_pPanoramaModeCheckBox);
    modeRow->addWidget(m_pRadiusDisplayButton);
    groupLayout->addLayout(modeRow);
    connect(m_pPanoramaModeCheckBox, SIGNAL(clicked()), this, SLOT(panoramaModeClicked()));
    connect(m_pRadiusDisplayButton, SIGNAL(clicked()), this, SLOT(radiusDisplayClicked()));

    // Added after the stack group, so it sits below it in the content layout.
    m_pFilterStackedWidget = new QStackedWidget(this);
    if (m_pContentLayout)
        m_pContentLayout->addWidget(m_pFilterStackedWidget);
    // Stack and pages form the expert page, which only the expert mode shows.
    m_pChoosenGroupBox->hide();
    m_pFilterStackedWidget->hide();
}

// Decides each catalogue row's visibility in three stages. First the name must contain the search
// text, ignoring case; an empty search matches every name. Then the row's category button decides,
// and finally, with the panorama button checked, entries without bPano are hidden. So search
// "blur" shows a smoothing entry named "Gaussian Blur" only while the smoothing button is checked.
void HDRPostProcessingDockWidget::updateFilterList()
{
    if (!m_pPostProcessListWidget)
        return;
    struct SCategory {
        QPushButton *button;
        EPPOperatorType type;
    };
    const SCategory categories[] = {
        {m_pFilterEnhanceButton, ePPOT_ENHANCE}, {m_pFilterGeometryButton, ePPOT_GEOMETRY},
        {m_pFilterExposureButton, ePPOT_EXPOSURE}, {m_pFilterColorizeButton, ePPOT_COLOR},
        {m_pFilterSmoothButton, ePPOT_SMOOTH}, {m_pFilterArtisticButton, ePPOT_ARTWORK},
        {m_pFilterMaskButton, ePPOT_MASK}};
    const QString search = m_pFilterSearchLineEdit ? m_pFilterSearchLineEdit->text() : QString();
    const bool panorama = m_pFilterPanoramaButton && m_pFilterPanoramaButton->isChecked();
    for (int row = 0; row < m_pPostProcessListWidget->count(); ++row) {
        QListWidgetItem *item = m_pPostProcessListWidget->item(row);
        const int index = catalogueIndexOf(item->data(Qt::UserRole).toUInt());
        // Rows whose catalogue index lies past the list end keep their visibility unchanged.
        if (index >= m_vecCatalogueEntries.size())
            continue;
        const SPPOperator &entry = m_vecCatalogueEntries[index];
        if (!entry.Name.contains(search, Qt::CaseInsensitive)) {
            item->setHidden(true);
            continue;
        }
        // The category is known by the background colour alone.
        const QColor background = item->background().color();
        // A row whose colour matches no category keeps its previous hidden state, even when it now
        // matches the search; if two categories share a colour, the last one decides.
        for (const SCategory &c : categories)
            if (background == PPOperatorTypeColor(c.type))
                item->setHidden(!(c.button && c.button->isChecked()));
        if (panorama && !entry.bPano)
            item->setHidden(true);
    }
    // Refreshes the visible counts in the titles.
    updateListHeader();
}

// The category buttons are checkable, so a clicked one has already toggled itself by the time this
// runs. All and none set the seven category buttons checked or unchecked; the panorama button is
// left as it is.
void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject *s = sender();
    if (s && (s == m_pFilterAllButton || s == m_pFilterNoneButton)) {
        const bool checked = s == m_pFilterAllButton;
        for (QPushButton *button : {m_pFilterMaskButton, m_pFilterEnhanceButton, m_pFilterGeometryButton,
                                    m_pFilterExposureButton, m_pFilterColorizeButton, m_pFilterSmoothButton,
                                    m_pFilterArtisticButton})
            if (button)
                button->setChecked(checked);
    }
    updateFilterList();
}

// The click runs filterButtonClicked, which checks every category button and refilters the list.
void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    if (m_pFilterAllButton)
        m_pFilterAllButton->click();
}

// Panel titles show visible and total items, and the stack group shows checked and total rows. The
// stack list is then sized for its rows plus one spare.
void HDRPostProcessingDockWidget::updateListHeader()
{
    if (m_pTonemappingCollapsible && m_pTonemappingListWidget)
        m_pTonemappingCollapsible->setTitle(tr("Tonemapping") + QStringLiteral(" (%1/%2)")
                                                                   .arg(visibleCount(m_pTonemappingListWidget))
                                                                   .arg(m_pTonemappingListWidget->count()));
    if (m_pPostProcessCollapsible && m_pPostProcessListWidget)
        m_pPostProcessCollapsible->setTitle(tr("Post-Processing Filter") +
                                            QStringLiteral(" (%1/%2)")
                                                .arg(visibleCount(m_pPostProcessListWidget))
                                                .arg(m_pPostProcessListWidget->count()));
    if (!m_pChoosenListWidget)
        return;
    const int rows = m_pChoosenListWidget->count();
    int checked = 0;
    for (int i = 0; i < rows; ++i)
        checked += m_pChoosenListWidget->item(i)->checkState() == Qt::Checked ? 1 : 0;
    if (m_pChoosenGroupBox)
        m_pChoosenGroupBox->setTitle(tr("gewählte Filter") + QStringLiteral(" (%1/%2)").arg(checked).arg(rows));
    const int width = MP_UI_GetScreenWidth();
    const double rowHeight = 17.9 + (width >= 2560 ? 5 : 0) + (width >= 3840 ? 5 : 0);
    // The row count is kept between 1 and m_iMaxVisibleStackRows: 4 rows at 1920 pixels give 5 ×
    // 17.9 = 89.5, truncated to 89, plus 2 = 91 pixels.
    const int shown = std::max(1, std::min(rows + 1, m_iMaxVisibleStackRows));
    m_pChoosenListWidget->setFixedHeight(static_cast<int>(shown * rowHeight) + 2);
}

// Unhides every tonemapping row, so the visible count equals the row count, then sizes the list
// from it. Rows are 18, 23 or 28 pixels with a floor of 70, 90 or 110 for k 0, 1 or 2; five rows
// at k 0 give max(70, 88) = 88, and three give 70.
void HDRPostProcessingDockWidget::updateFilterTMList()
{
    if (!m_pTonemappingListWidget)
        return;
    for (int i = 0; i < m_pTonemappingListWidget->count(); ++i)
        m_pTonemappingListWidget->item(i)->setHidden(false);
    const int visible = visibleCount(m_pTonemappingListWidget);
    const int width = MP_UI_GetScreenWidth();
    // Same k as in InitializeTonemappingPostprocessList, with the terms in the other order.
    const int k = (width >= 3840 ? 1 : 0) + (width >= 2560 ? 1 : 0);
    const int rowHeight = 18 + 5 * k;
    const int minimum = 70 + 20 * k;
    m_pTonemappingListWidget->setFixedHeight(std::max(minimum, visible * rowHeight - 2));
    updateListHeader();
}

// Puts back the zero spacing and margins the row got at creation.
void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    if (!m_pFilterButtonLayout)
        return;
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

// The tooltip is set on the whole list, not on the item, and changes as the pointer enters each
// item. The text is the catalogue translation of "tooltip " plus the entry's Kernel;
// QCoreApplication::translate returns that key unchanged when no translation exists.
void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem *item)
{
    auto *list = qobject_cast<QListWidget *>(sender());
    if (!item || !list || m_vecCatalogueEntries.isEmpty())
        return;
    const SPPOperator &entry = m_vecCatalogueEntries[catalogueIndexOf(item->data(Qt::UserRole).toUInt())];
    const QByteArray key = (QStringLiteral("tooltip ") + entry.Kernel).toLatin1();
    const QString text = QCoreApplication::translate(PP_CATALOGUE_CONTEXT, key.constData());
    list->setToolTip(GUI::TooltipHtml(text));
}
