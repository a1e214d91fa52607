/*
 * Builds one preset box for each preset file found in the program's settings folder, in the
 * folders of active addons and in the per-user folder, and places the boxes in a grid inside the
 * dock's own scroll area. Hidden category buttons, a search line and a tag combo box decide each
 * box's m_bVisibleState in setAllVisibleStates, and layoutPresetGroupBoxes puts only those boxes
 * into the grid. The highlighted box is the selection, and clicks and filter changes pass it to
 * the shell through updatePostProcessing. A timer renders pending pictures in createOnePreview,
 * and updatePreviews starts each new round. Saving and loading a project write changed presets as
 * copies into the project folder and read them back, together with the selection, the scroll
 * positions and the filter buttons.
 */
#include "presets/HDRPresetsDockWidget.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HelperServices.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/ScreenStep.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "gui/Tooltip.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <cstdlib>
#include <iostream>

// Set at the end of the constructor. The destructor clears it only while it still points at this
// dock.
HDRPresetsDockWidget *g_pPresetsDockWidget = nullptr;
// Shared by every instance. The first setAllVisibleStates call, made from the constructor, skips
// the grid layout. Later calls lay the grid out.
bool HDRPresetsDockWidget::s_bFirstVisibleStatesCall = true;

namespace {

// The text after the last '/', or the whole string when there is none. Backslashes do not split
// the path.
QString fileName(const QString &path) { return path.section(QLatin1Char('/'), -1); }

// The categories in button order: label (translated in this dock's context) and preset category.
const struct {
    // Already marked for translation; tr() translates it when the button is created.
    const char *label;
    // Compared with CPostProcessing::GetCategory(). The empty key belongs to the "all" button at
    // index 0, which no category matches.
    const char *key;
} kCategories[8] = {{QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle"), ""},
                    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer"), "user"},
                    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Natürlich"), "natural"},
                    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Surreal"), "surreal"},
                    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Landschaft"), "landscape"},
                    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Architektur"), "architecture"},
                    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Portrait"), "portrait"},
                    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Künstlerisch"), "artistic"}};

// The copies a project keeps in its data folder: every pattern the loader reads, so a save
// removes exactly what a later load would pick up.
const QStringList &projectCopyPatterns()
{
    // The three patterns cover system copies, user copies and addon copies. The last pattern
    // matches any name that contains "_va_".
    static const QStringList patterns{QStringLiteral("tavrelpp_v3_*.ini"), QStringLiteral("tavrelpp_vu_*.ini"),
                                      QStringLiteral("*_va_*.ini")};
    return patterns;
}

// Returns bare file names sorted by name, matched case-sensitively. Callers prepend the folder and
// a '/' themselves.
QStringList projectCopies(const QString &folder)
{
    QDir dir(folder, QString(), QDir::Name, QDir::Files | QDir::CaseSensitive);
    dir.setNameFilters(projectCopyPatterns());
    return dir.entryList();
}

} // namespace

// Delegates with an empty title.
HDRPresetsDockWidget::HDRPresetsDockWidget(QWidget *parent) : HDRPresetsDockWidget(QString(), parent) {}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // Start time of the current phase. Each logStep call prints the milliseconds since then and
    // restarts the clock.
    double step = MP_GetTime();
    // 1.
    Register();
    // Registers this dock with the shell only when no presets dock is registered yet.
    if (g_pShellServices && !g_pShellServices->m_pPresetsDock)
        g_pShellServices->m_pPresetsDock = this;
    const int extra = GUI::ScreenStep();

    // 2.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    // The base class's outer scroll area is pinned, with both scroll bars off. Scrolling happens
    // in the inner area created below.
    m_pContentLayout->setContentsMargins(5, 11, 5, 11);
    HDRDockWidget::m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HDRDockWidget::m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString outerSheet =
        QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }");
    // Without shell services the sheet is used as written, with the placeholder left unexpanded.
    HDRDockWidget::m_pScrollArea->setStyleSheet(g_pShellServices ? g_pShellServices->expandStyleSheet(outerSheet)
                                                                 : outerSheet);
    setMinimumHeight(300);

    // 3.
    auto *titleBar = new QWidget();
    // The base class's inner layout moves into the custom title bar, together with a checkable
    // title button that nothing is connected to here.
    titleBar->setFixedWidth(DockWidth() - 10);
    titleBar->setLayout(m_pInnerLayout);
    auto *titleRow = new QHBoxLayout();
    auto *titleButton = new QPushButton(tr("Preset Title"));
    titleButton->setCheckable(true);
    titleButton->setChecked(true);
    titleButton->setFixedHeight(24);
    titleRow->addWidget(titleButton);
    m_pInnerLayout->addLayout(titleRow);
    setTitleBarWidget(titleBar);

    // 4.
    createFilterArea();
    m_pContentLayout->addWidget(m_pFilterArea);

    // 5.
    m_pScrollArea = new QScrollArea(this);
    m_pContentLayout->addWidget(m_pScrollArea);
    m_pScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto *grid = new QWidget(this);
    m_pGridLayout = new QGridLayout(grid);
    m_pGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pGridLayout->setSpacing(5);
    m_pScrollArea->setWidget(grid);
    (void)extra;

    // 6. Without the program's own presets there is nothing to work with.
    QStringList taken;
    // Looks in the settings folder under the current working directory, not under the executable's
    // folder.
    const QStringList systemPresets =
        listPresetFiles(QDir::currentPath() + QStringLiteral("/settings/"), QStringLiteral("tavrelpp_v3_*.ini"));
    logStep(&step, " ms - System getPresetsFromFolder");
    // On failure the dock returns before creating any box, making any connection or setting
    // g_pPresetsDockWidget. The shell ends startup with -1; without a shell the process exits.
    if (!hasSystemPresets(systemPresets)) {
        HDRMessageBox box(this, QMessageBox::Critical, tr("Critical error"),
                          tr("No post-processing presets found! Please reinstall..."), QString(),
                          QStringLiteral("OK"));
        GUI::ExecModal(box);
        if (g_pShellServices) {
            g_pShellServices->endStartup(-1);
        } else {
            std::cout << std::flush;
            std::exit(-1);
        }
        return;
    }
    // System presets are created read-only. Each path goes into taken so that the addon loop below
    // does not create it a second time.
    for (const QString &path : systemPresets) {
        createPresetGroupBox(path, false);
        taken << path;
    }
    logStep(&step, " ms - System CreatePresetGroupBoxes");

    // 7.
    if (g_pShellServices) {
        const QString addonFolder = g_pShellServices->getUserFolder() + QStringLiteral("Addons/settings/");
        // Scans addon slots 0 to 127. Slots that are inactive or have no preset prefix are
        // skipped. All addons share one folder, so a file that matches two prefixes still gets
        // only one box.
        for (int i = 0; i < 128; ++i) {
            const QString prefix = g_pShellServices->getAddonPresets(i);
            if (!g_pShellServices->isAddonActive(i) || prefix.isEmpty())
                continue;
            for (const QString &path : listPresetFiles(addonFolder, prefix + QStringLiteral("*.ini"))) {
                if (taken.contains(path))
                    continue;
                createPresetGroupBox(path, true);
                taken << path;
            }
            const QByteArray text =
                (QStringLiteral(" ms - Addon ") + g_pShellServices->getAddonPPXml(i) + QStringLiteral(" CreatePresetGroupBoxes"))
                    .toUtf8();
            logStep(&step, text.constData());
        }
    }

    // 8.
    const QStringList userPresets = listPresetFiles(Helper::PerUserFolder(), QStringLiteral("tavrelpp_vu_*.ini"));
    logStep(&step, " ms - User getPresetsFromFolder");
    // User presets are not checked against taken.
    for (const QString &path : userPresets)
        createPresetGroupBox(path, true);
    logStep(&step, " ms - User CreatePresetGroupBoxes");

    // 9.
    if (auto *shell = qobject_cast<IShellServices *>(parent)) {
        connect(this, qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                shell, qOverload<CPostProcessing *, HDRPresetGroupBox *>(&IShellServices::updatePostProcessing));
        connect(this,
                qOverload<CPostProcessing *, HDRPresetGroupBox *, bool>(&HDRPresetsDockWidget::updatePostProcessing),
                shell, qOverload<CPostProcessing *, HDRPresetGroupBox *, bool>(&IShellServices::updatePostProcessing));
    }
    // Each timer tick renders pending pictures. The timer is started by updatePreviews and
    // restarted after each render.
    connect(&m_timerPreview, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    logStep(&step, " ms - Connect");

    // 10.
    FillFilterTagComboBoxFromPresets();
    logStep(&step, " ms - FillFilterTagComboBoxFromPresets");
    // 11.
    g_pPresetsDockWidget = this;
    // 12.
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        box->setHighlighted(false);
    logStep(&step, " ms - resetLabelHighlights");
    // 13.
    EnableFilterButtons();
    logStep(&step, " ms - EnableFilterButtons");
    // 14.
    setAllVisibleStates();
    logStep(&step, " ms - ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double start = MP_GetTime();
    // The timer stops first so that no tick touches a box while the boxes are deleted, last
    // created first.
    m_timerPreview.stop();
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it) {
        delete *it;
        *it = nullptr;
    }
    m_vecPresetGroupBoxes.clear();
    // Frees the thumbnail buffers shared by all post-processing objects, after every box is gone.
    CPostProcessing::FreeResultBuffers();
    std::cout << "~HDRPresetsDockWidget: " << static_cast<long long>(MP_GetTimeSince(start)) << " ms" << std::endl;
    if (g_pPresetsDockWidget == this)
        g_pPresetsDockWidget = nullptr;
    if (g_pShellServices && g_pShellServices->m_pPresetsDock == this)
        g_pShellServices->m_pPresetsDock = nullptr;
}

void HDRPresetsDockWidget::logStep(double *start, const char *text)
{
    // Prints whole milliseconds since *start, then restarts the clock for the next phase.
    std::cout << " " << static_cast<long long>(MP_GetTimeSince(*start)) << text << std::endl;
    *start = MP_GetTime();
}

// Passes any non-empty list. The files' contents are not checked.
bool HDRPresetsDockWidget::hasSystemPresets(const QStringList &systemPresetFiles) { return !systemPresetFiles.isEmpty(); }

// Returns full paths sorted by name, matched case-sensitively. A missing folder gives an empty
// list. For example, folder "x/settings" and file "a.ini" give "x/settings/a.ini", with exactly
// one slash either way.
QStringList HDRPresetsDockWidget::listPresetFiles(const QString &folder, const QString &pattern)
{
    QDir dir(folder, pattern, QDir::Name, QDir::Files | QDir::CaseSensitive);
    QStringList paths;
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QString &name : dir.entryList())
        paths << base + name;
    return paths;
}

// ---- Filter area --------------------------------------------------------------------------------

_QPushButton *HDRPresetsDockWidget::addFilterButton(const QString &label, const QString &key, int height)
{
    // The key is stored on the button as m_strKey and compared with each preset's category.
    auto *button = new _QPushButton(label, m_pFilterArea, key);
    button->setFixedWidth(GUI::ScreenStep() / 2 + 126);
    button->setCheckable(true);
    // Only the first button created, the "all" button, starts checked.
    button->setChecked(m_vecFilterButtons.isEmpty());
    if (MP_UI_GetVerbose())
        std::cout << " Create Preset Category: " << label.toStdString() << std::endl;
    // Heights: a value of zero or less gives 20, or 30 on large screens. A given height gets 10
    // more on large screens, so the 20 passed for the first two buttons also ends at 20 or 30.
    if (height <= 0)
        button->setFixedHeight(GUI::LargeScreen() ? 30 : 20);
    else
        button->setFixedHeight(height + (GUI::LargeScreen() ? 10 : 0));
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    // Labels stay index-aligned with m_vecFilterButtons. updateFilterButtonTexts rebuilds each
    // text from them, so counts never pile up.
    m_lstFilterLabels << label;
    m_vecFilterButtons << button;
    button->hide();
    return button;
}

void HDRPresetsDockWidget::createFilterArea()
{
    const int extra = GUI::ScreenStep();
    m_pFilterArea = new QWidget(this);
    auto *layout = new QVBoxLayout(m_pFilterArea);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Filter buttons are stored in the order they are created.
    m_vecFilterButtons.reserve(256);
    // The category buttons stay hidden: the program clicks them, projects store them.
    for (int i = 0; i < 8; ++i)
        addFilterButton(tr(kCategories[i].label), QString::fromLatin1(kCategories[i].key), i < 2 ? 20 : -1);

    auto *browserRow = new QHBoxLayout();
    browserRow->setContentsMargins(0, 0, 0, 0);
    browserRow->setSpacing(2);
    browserRow->setAlignment(Qt::AlignLeft);
    m_pBrowserButton = new QPushButton(m_pFilterArea);
    m_pBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
    m_pBrowserButton->setToolTip(GUI::TooltipHtml(tr("tooltip PresetBrowser erstellen")));
    m_pBrowserButton->setFixedWidth(extra + 254);
    m_pBrowserButton->setText(QStringLiteral("  ") + tr("Browser öffnen"));
    m_pBrowserButton->setFixedHeight(GUI::LargeScreen() ? 34 : 26);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    browserRow->addWidget(m_pBrowserButton);
    layout->addLayout(browserRow);

    auto *searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(0, 0, 0, 0);
    // Each edit refilters through updateSearchFilterList, which may also switch to the "all"
    // category.
    m_pSearchLineEdit = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), this);
    m_pSearchLineEdit->setToolTip(GUI::TooltipHtml(tr("Tooltip PP Preset Suchfilter")));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedWidth(extra / 2 + 126);
    m_pSearchLineEdit->setFixedHeight(GUI::LargeScreen() ? 32 : 24);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    searchRow->addWidget(m_pSearchLineEdit);
    // Picking a tag writes it into the search line. That calls updateSearchFilterList, which sets
    // the combo index back under a signal blocker, so the two never loop.
    m_pSearchTagComboBox = new GUI::CComboBox(this, false);
    m_pSearchTagComboBox->setToolTip(GUI::TooltipHtml(tr("Tooltip PP Preset SearchTag Combobox")));
    m_pSearchTagComboBox->setMaxVisibleItems(20);
    m_pSearchTagComboBox->setFixedWidth(extra / 2 + 127);
    m_pSearchTagComboBox->setFixedHeight(GUI::LargeScreen() ? 32 : 24);
    connect(m_pSearchTagComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    searchRow->addWidget(m_pSearchTagComboBox);
    layout->addLayout(searchRow);
}

HDRPresetGroupBox *HDRPresetsDockWidget::createPresetGroupBox(const QString &path, bool bEditable)
{
    // Parented to the scroll area for now. Adding the box to the grid later reparents it to the
    // grid widget.
    auto *box = new HDRPresetGroupBox(m_pScrollArea, bEditable);
    box->setToolTip(GUI::TooltipHtml(tr("tooltip Preset Groupbox")));
    // The preset is read before any signal is connected, so loading raises nothing in the dock.
    box->setPresetFile(path);
    // The dock applies the preset first, then clears every highlight; the label then marks itself.
    connect(box, qOverload<HDRPresetGroupBox *>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(box, qOverload<HDRPresetGroupBox *>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(box, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(box, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(box, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(box, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    // Later boxes take the first one's size, whatever their titles ask for.
    if (m_vecPresetGroupBoxes.empty())
        box->adjustSize();
    else
        box->setFixedSize(m_vecPresetGroupBoxes.front()->size());
    // Vector order is creation order. Every index-based lookup depends on it.
    m_vecPresetGroupBoxes.push_back(box);
    return box;
}

// ---- Filters ------------------------------------------------------------------------------------

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    // Two empty entries keep this list index-aligned with the combo's first two items, "user" and
    // "empty". Choosing either one clears the search text.
    m_lstSearchTags.clear();
    m_lstSearchTags << QString() << QString();
    // Blocks filterTagComboBoxIndexChanged while the combo is rebuilt.
    const QSignalBlocker blocker(m_pSearchTagComboBox);
    m_pSearchTagComboBox->clear();
    m_pSearchTagComboBox->addItem(tr("SearchTag Benutzer"));
    m_pSearchTagComboBox->addItem(tr("SearchTag leer"));
    // Without the Unicode option "\W" splits words at every umlaut.
    static const QRegularExpression separators(QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption);
    const QIcon tagIcon = QIcon::fromTheme(QStringLiteral("AddonItem"));
    const QIcon wordIcon = QIcon::fromTheme(QStringLiteral("AddonItemPart"));
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes) {
        // Adds each whole tag first, then its words. For example, "Golden Hour" adds "Golden
        // Hour", then "Golden" and "Hour". Entries already present, compared case-sensitively, are
        // skipped.
        const QString tag = box->m_pPostProcessing->GetSearchTag();
        if (tag.isEmpty())
            continue;
        if (!m_lstSearchTags.contains(tag)) {
            m_lstSearchTags << tag;
            m_pSearchTagComboBox->addItem(tagIcon, tag);
        }
        for (const QString &word : tag.split(separators, Qt::SkipEmptyParts)) {
            if (m_lstSearchTags.contains(word))
                continue;
            m_lstSearchTags << word;
            m_pSearchTagComboBox->addItem(wordIcon, word);
        }
    }
    // Index 1 is the empty entry. The signal is still blocked, so the search text stays as it is.
    m_pSearchTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::EnableFilterButtons()
{
    // A category button from index 1 on is enabled when at least one successfully loaded preset
    // has its key. Button 0 is enabled unconditionally.
    for (int i = 1; i < m_vecFilterButtons.size(); ++i) {
        bool used = false;
        for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
            if (!box->m_bLoadFailed && box->m_pPostProcessing->GetCategory() == m_vecFilterButtons[i]->m_strKey)
                used = true;
        m_vecFilterButtons[i]->setEnabled(used);
    }
    if (!m_vecFilterButtons.isEmpty())
        m_vecFilterButtons[0]->setEnabled(true);
    updateFilterButtonTexts();
}

void HDRPresetsDockWidget::updateFilterButtonTexts()
{
    // Button 0 counts every loaded preset; the other buttons count their own category. For
    // example, twelve loaded presets give "label: 12" on the "all" button, and a count of zero
    // shows the bare label.
    for (int i = 0; i < m_vecFilterButtons.size(); ++i) {
        int count = 0;
        for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
            if (!box->m_bLoadFailed && (i == 0 || box->m_pPostProcessing->GetCategory() == m_vecFilterButtons[i]->m_strKey))
                ++count;
        const QString &label = m_lstFilterLabels[i];
        m_vecFilterButtons[i]->setText(count > 0 ? label + QStringLiteral(": %1").arg(count) : label);
    }
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // Every box is hidden first. layoutPresetGroupBoxes shows the visible ones again.
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        box->hide();
    const bool all = !m_vecFilterButtons.isEmpty() && m_vecFilterButtons[0]->isChecked();
    const QString search = m_pSearchLineEdit ? m_pSearchLineEdit->text() : QString();
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes) {
        bool shown = false;
        // A box whose preset failed to load is never shown, whichever button is checked.
        if (all) {
            shown = !box->m_bLoadFailed;
        } else if (!box->m_bLoadFailed) {
            const QString category = box->m_pPostProcessing->GetCategory();
            for (int i = 1; i < m_vecFilterButtons.size(); ++i)
                if (m_vecFilterButtons[i]->isChecked() && m_vecFilterButtons[i]->m_strKey == category)
                    shown = true;
        }
        // The search applies on top of the category and checks both the display text and the
        // search tag, ignoring case. An empty search matches every box.
        if (!box->m_pPostProcessing->GetDisplayText().contains(search, Qt::CaseInsensitive) &&
            !box->m_pPostProcessing->GetSearchTag().contains(search, Qt::CaseInsensitive))
            shown = false;
        box->m_bVisibleState = shown;
    }
    // Visible states are always recomputed; only the grid layout waits for the second call.
    if (!s_bFirstVisibleStatesCall)
        layoutPresetGroupBoxes();
    s_bFirstVisibleStatesCall = false;
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    // A direct call, as from LoadProject, or a sender that is not a filter button leaves button
    // null. Then only the visible states are recomputed.
    auto *button = qobject_cast<_QPushButton *>(sender());
    if (button && !m_vecFilterButtons.contains(button))
        button = nullptr;
    if (button) {
        // Any category other than "all" clears the search. "All" keeps the search, so the switch
        // that updateSearchFilterList makes while typing keeps the typed text.
        if (button != m_vecFilterButtons[0])
            clearSearchFilter();
        // The buttons are checkable but not grouped, so exclusive checking is done here by hand.
        for (_QPushButton *other : m_vecFilterButtons)
            other->setChecked(other == button);
    }
    setAllVisibleStates();
    if (!button)
        return;
    // A selected preset that is still shown is only scrolled into view. Otherwise the first shown
    // preset is activated.
    HDRPresetGroupBox *selected = currentPresetGroupBox();
    if (selected && selected->m_bVisibleState)
        ensureSelectedPresetVisible();
    else
        activateFirstShownPreset();
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    // Typing while a category is chosen switches to "all". m_bActivateOnFilter is off during the
    // click, so activateFirstShownPreset returns early and the selection stays.
    if (!m_vecFilterButtons[0]->isChecked() && !text.isEmpty()) {
        m_bActivateOnFilter = false;
        m_vecFilterButtons[0]->click();
        m_bActivateOnFilter = true;
    }
    {
        const QSignalBlocker blocker(m_pSearchTagComboBox);
        if (text.isEmpty()) {
            m_pSearchTagComboBox->setCurrentIndex(1);
        } else {
            // The search starts at index 2, skipping the two empty entries. An exact,
            // case-sensitive match selects that tag; any other text selects item 0.
            const int index = m_lstSearchTags.indexOf(text, 2);
            m_pSearchTagComboBox->setCurrentIndex(index >= 2 ? index : 0);
        }
    }
    setAllVisibleStates();
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // Ignores -1, which the combo reports when it is emptied.
    if (index >= 0 && index < m_lstSearchTags.size())
        m_pSearchLineEdit->setText(m_lstSearchTags[index]);
}

void HDRPresetsDockWidget::clearSearchFilter()
{
    // m_RecordedCalls keeps the names of these calls in order.
    m_RecordedCalls << QStringLiteral("clearSearchFilter");
    {
        // Blocked so that clearing the text does not run updateSearchFilterList, which would click
        // the "all" button.
        const QSignalBlocker blocker(m_pSearchLineEdit);
        m_pSearchLineEdit->setText(QString());
    }
    const QSignalBlocker blocker(m_pSearchTagComboBox);
    m_pSearchTagComboBox->setCurrentIndex(1);
}

QString HDRPresetsDockWidget::checkedCategoryLabel() const
{
    QString label;
    // The last checked button wins. The result is empty when none is checked.
    for (int i = 0; i < m_vecFilterButtons.size(); ++i)
        if (m_vecFilterButtons[i]->isChecked())
            label = m_lstFilterLabels[i];
    return label;
}

void HDRPresetsDockWidget::activateFirstShownPreset()
{
    // Off only while updateSearchFilterList switches to "all".
    if (!m_bActivateOnFilter)
        return;
    HDRPresetGroupBox *first = nullptr;
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        if (box->m_bVisibleState) {
            first = box;
            break;
        }
    if (!first)
        return;
    // Every box's calculated mark is cleared. Then only the first shown box is highlighted and
    // sent to the shell.
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        box->m_bCalculated = false;
    resetLabelHighlights();
    first->setHighlighted(true);
    emit updatePostProcessing(first->m_pPostProcessing, first);
    ensureSelectedPresetVisible();
}

void HDRPresetsDockWidget::ensureSelectedPresetVisible()
{
    if (m_vecPresetGroupBoxes.empty())
        return;
    // Falls back to the first box, even a hidden one, when no shown box is highlighted. The
    // 50-pixel margins keep a little of the neighbouring boxes in view.
    HDRPresetGroupBox *target = m_vecPresetGroupBoxes.front();
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        if (box->m_bVisibleState && box->isHighlighted()) {
            target = box;
            break;
        }
    m_pScrollArea->ensureWidgetVisible(target, 50, 50);
}

// The box argument is unused. Favourite changes only refresh the category buttons and counts.
void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox *) { EnableFilterButtons(); }

// ---- Grid and sizes -----------------------------------------------------------------------------

void HDRPresetsDockWidget::layoutPresetGroupBoxes()
{
    if (m_vecPresetGroupBoxes.empty())
        return;
    // Removes every box before refilling, so hidden boxes leave no gaps.
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        m_pGridLayout->removeWidget(box);
    std::vector<HDRPresetGroupBox *> shown;
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        if (box->m_bVisibleState)
            shown.push_back(box);
    const bool floating = isFloating();
    // Docked, there is one column. Floating, the count is width divided by the first box's width
    // plus 8. For example, 900 / (284 + 8) gives 3 columns.
    const int columns = floating ? std::max(1, width() / (m_vecPresetGroupBoxes.front()->width() + 8)) : 1;
    for (int i = 0; i < int(shown.size()); ++i) {
        shown[std::size_t(i)]->setVisible(true);
        // Fills rows left to right. With 3 columns, the fifth shown box (i = 4) goes to row 1,
        // column 1.
        m_pGridLayout->addWidget(shown[std::size_t(i)], i / columns, i % columns);
    }
    if (width() - 12 > 0)
        m_pScrollArea->setFixedWidth(width() - 12);
    // The inner area takes the dock height minus the filter area and 30 (floating) or 55 (docked).
    // Results of zero or less leave the height unchanged.
    const int height = this->height() - m_pFilterArea->height() - (floating ? 30 : 55);
    if (height > 0)
        m_pScrollArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::showEvent(QShowEvent *event)
{
    if (isVisible()) {
        // 282 is the smallest label width plus 2. A floating dock can grow without limit, up to
        // Qt's maximum widget size; a docked one is fixed.
        const int width = 282 + GUI::ScreenStep();
        if (isFloating()) {
            setMinimumWidth(width);
            setMaximumWidth(16777215);
        } else {
            setFixedWidth(width);
        }
        m_pContentWidget->adjustSize();
    }
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent *event)
{
    // The base class is resized first because the column count and the area sizes read the new
    // size.
    HDRDockWidget::resizeEvent(event);
    layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::scrollToEnd()
{
    // Scrolls both bars to their maximum.
    m_pScrollArea->verticalScrollBar()->setValue(m_pScrollArea->verticalScrollBar()->maximum());
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
}

QString HDRPresetsDockWidget::getInfoText()
{
    // Rebuilds the cached info text on every call.
    m_strInfoText = tr("HDRPresetsDockWidget tavrel") + QStringLiteral("</br>");
    return m_strInfoText;
}

// ---- Selection and the presets' shared settings ---------------------------------------------------

HDRPresetGroupBox *HDRPresetsDockWidget::currentPresetGroupBox() const
{
    // Returns the first highlighted box in vector order, or null when none is highlighted.
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        if (box->isHighlighted())
            return box;
    return nullptr;
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    // Only applies the preset. The highlight change comes from the second connection made in
    // createPresetGroupBox.
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        box->setHighlighted(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        box->m_bCalculated = false;
}

void HDRPresetsDockWidget::setGreyScale(float color, float saturation)
{
    // Every preset gets the same values, in reverse creation order. No picture is marked stale
    // here.
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it) {
        (*it)->m_pPostProcessing->SetGreyScaleColor(color);
        (*it)->m_pPostProcessing->SetGreyScaleSaturation(saturation);
    }
}

void HDRPresetsDockWidget::setFilmType(int id)
{
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        (*it)->m_pPostProcessing->SetFilmType(id);
}

void HDRPresetsDockWidget::setStructureDetection(int type, float smoothing, float strength1, float strength2,
                                                 float strength3, float strength4, bool display, int color1,
                                                 int color2, int color3, int color4)
{
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        (*it)->m_pPostProcessing->SetStructureDetection(type, smoothing, strength1, strength2, strength3, strength4,
                                                        display, color1, color2, color3, color4);
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    m_RecordedCalls << QStringLiteral("ClearAllPreviews");
    // Stopped first so that no tick renders into boxes that are being cleared.
    m_timerPreview.stop();
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        box->clearPreview();
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    m_RecordedCalls << QStringLiteral("ResetAllPresets");
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes) {
        // Re-reads each preset from its own file. Disabling reset clears the changed mark that
        // SaveProject checks before writing a copy.
        box->m_pPostProcessing->Load();
        box->setResetEnabled(false);
    }
}

// ---- Pictures -----------------------------------------------------------------------------------

void HDRPresetsDockWidget::createOnePreview()
{
    // The counter lets waitForPreviewTick wait until a tick that is already running has finished.
    ++m_iPreviewBusy;
    // Hidden, or nothing to render from: the timer keeps running and the boxes stay pending.
    if (!isVisible() || !g_pCurrentExposureSeries) {
        --m_iPreviewBusy;
        return;
    }
    // The first checked category button from index 1 on. "All" leaves the category empty.
    QString category;
    for (int i = 1; i < m_vecFilterButtons.size(); ++i)
        if (m_vecFilterButtons[i]->isChecked()) {
            category = m_vecFilterButtons[i]->m_strKey;
            break;
        }
    // Two passes: first a pending box in the checked category, then any pending box. Each pass
    // renders at most one box, so one tick renders up to two pictures.
    for (const QString &wanted : {category, QString()}) {
        for (std::size_t i = 0; i < m_vecPresetGroupBoxes.size(); ++i) {
            HDRPresetGroupBox *box = m_vecPresetGroupBoxes[i];
            if (box->m_bPreviewCalculated || (!wanted.isEmpty() && box->m_pPostProcessing->GetCategory() != wanted))
                continue;
            box->calculatePreview();
            // Marked as done even when calculatePreview returns false, so the box is not retried
            // until updatePreviews clears the marks.
            box->m_bPreviewCalculated = true;
            // Restarts the 20 ms interval after each render.
            m_timerPreview.start(20);
            break;
        }
    }
    --m_iPreviewBusy;
}

void HDRPresetsDockWidget::waitForPreviewTick()
{
    const double start = MP_GetTime();
    m_timerPreview.stop();
    // Busy-waits for at most 2000 ms while a tick is running, with the timer already stopped.
    while (m_iPreviewBusy > 0 && MP_GetTimeSince(start) < 2000.0) {
    }
}

void HDRPresetsDockWidget::stopPreviewCreation()
{
    m_RecordedCalls << QStringLiteral("stopPreviewCreation");
    waitForPreviewTick();
}

void HDRPresetsDockWidget::updatePreviews()
{
    m_RecordedCalls << QStringLiteral("updatePreviews");
    waitForPreviewTick();
    if (m_vecPresetGroupBoxes.empty())
        return;
    bool any = false;
    // Highlights every box marked as calculated, such as the one LoadProject marks from its saved
    // index.
    for (auto it = m_vecPresetGroupBoxes.rbegin(); it != m_vecPresetGroupBoxes.rend(); ++it)
        if ((*it)->m_bCalculated) {
            (*it)->setHighlighted(true);
            any = true;
        }
    // Without a calculated box, the first shown box is highlighted.
    if (!any)
        for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
            if (box->m_bVisibleState) {
                box->setHighlighted(true);
                break;
            }
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        box->m_bPreviewCalculated = false;
    // Takes the last highlighted box, or box 0 when none is highlighted.
    std::size_t selected = 0;
    for (std::size_t i = 0; i < m_vecPresetGroupBoxes.size(); ++i)
        if (m_vecPresetGroupBoxes[i]->isHighlighted())
            selected = i;
    HDRPresetGroupBox *box = m_vecPresetGroupBoxes[selected];
    emit updatePostProcessing(box->m_pPostProcessing, box, true);
    // Marked between the two signals so the timer round that follows skips the selected box.
    box->m_bPreviewCalculated = true;
    emit updatePostProcessing(box->m_pPostProcessing, box, false);
    m_timerPreview.start(20);
    // Positions recorded by LoadProject are restored once. -1 means nothing is pending.
    if (m_iRestoreScrollVer >= 0) {
        m_pScrollArea->verticalScrollBar()->setValue(m_iRestoreScrollVer);
        m_iRestoreScrollVer = -1;
    }
    if (m_iRestoreScrollHor >= 0) {
        m_pScrollArea->horizontalScrollBar()->setValue(m_iRestoreScrollHor);
        m_iRestoreScrollHor = -1;
    }
}

// ---- Project state ------------------------------------------------------------------------------

void HDRPresetsDockWidget::SaveProject(QSettings *settings, const QString &folder)
{
    if (!settings)
        return;
    // The index of the last highlighted box, or -1 when none is highlighted. It is valid only
    // while the same presets load in the same order.
    int selected = -1;
    for (std::size_t i = 0; i < m_vecPresetGroupBoxes.size(); ++i)
        if (m_vecPresetGroupBoxes[i]->isHighlighted())
            selected = int(i);
    settings->setValue(QStringLiteral("PresetsDock/Selected"), selected);
    settings->setValue(QStringLiteral("PresetsDock/ScrollVerPos"), m_pScrollArea->verticalScrollBar()->value());
    settings->setValue(QStringLiteral("PresetsDock/ScrollHorPos"), m_pScrollArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_vecFilterButtons.size(); ++i)
        settings->setValue(QStringLiteral("Filter/Button%1").arg(i), m_vecFilterButtons[i]->isChecked());

    // Old copies are removed first with the same patterns the loader uses, so copies of presets
    // changed back do not survive.
    for (const QString &name : projectCopies(folder))
        QFile::remove(folder + QLatin1Char('/') + name);
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes) {
        // Only presets marked as changed by an enabled reset button are written. The path is
        // redirected into the project folder under the same file name and then restored, so the
        // preset's own file stays untouched. A failed write is only logged.
        if (!box->m_pResetButton->isEnabled())
            continue;
        CPostProcessing *pp = box->m_pPostProcessing;
        const QString own = pp->GetFilePath();
        pp->SetFilePath(folder + QLatin1Char('/') + fileName(own));
        if (!pp->Save(false))
            std::cout << "Preset copy could not be written: " << pp->GetFilePath().toStdString() << std::endl;
        pp->SetFilePath(own);
    }
}

void HDRPresetsDockWidget::LoadProject(QSettings *settings, const QString &folder)
{
    if (!settings)
        return;
    // A missing key selects box 0. Only that box is marked as calculated and all highlights are
    // cleared; updatePreviews highlights it later.
    const int selected = settings->value(QStringLiteral("PresetsDock/Selected"), 0).toInt();
    for (std::size_t i = 0; i < m_vecPresetGroupBoxes.size(); ++i) {
        m_vecPresetGroupBoxes[i]->m_bCalculated = int(i) == selected;
        m_vecPresetGroupBoxes[i]->setHighlighted(false);
    }
    // Kept for updatePreviews, which applies the positions once the pictures restart.
    m_iRestoreScrollVer = settings->value(QStringLiteral("PresetsDock/ScrollVerPos"), 0).toInt();
    m_iRestoreScrollHor = settings->value(QStringLiteral("PresetsDock/ScrollHorPos"), 0).toInt();

    for (const QString &name : projectCopies(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        // A missing TimeStamp reads as 0. Both sides are narrowed to 32 bits so that a saved stamp
        // and a box stamp compare equal.
        const qint64 stamp = QSettings(path, QSettings::IniFormat).value(QStringLiteral("TimeStamp")).toInt();
        const auto stampOf = [](const HDRPresetGroupBox *box) { return qint64(qint32(box->m_pPostProcessing->GetTimeStamp())); };
        HDRPresetGroupBox *match = nullptr;
        // User copies match only user boxes with the same stamp. For example, two user boxes share
        // a stamp and the copy carries the second one's file name: the second one is chosen, and
        // the first is taken only when no name matches.
        if (name.contains(QLatin1String("_vu_"))) {
            // Copies of one second (and combined presets, stamp 0) share a stamp: the box of the
            // same file name goes first.
            for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes) {
                if (!box->m_bUserPreset || stampOf(box) != stamp)
                    continue;
                if (fileName(box->m_pPostProcessing->GetFilePath()) == name) {
                    match = box;
                    break;
                }
                if (!match)
                    match = box;
            }
        } else if (name.contains(QLatin1String("_va_"))) {
            // Addon copies match the first box with the same stamp, in any group. File names are
            // ignored.
            for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
                if (stampOf(box) == stamp) {
                    match = box;
                    break;
                }
        } else {
            // Any other copy matches a non-user box with the same file name.
            for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
                if (!box->m_bUserPreset && fileName(box->m_pPostProcessing->GetFilePath()) == name) {
                    match = box;
                    break;
                }
        }
        if (!match)
            continue;
        CPostProcessing *pp = match->m_pPostProcessing;
        const QString own = pp->GetFilePath();
        // The copy is read through a temporarily redirected path, then the box's own path is
        // restored. Enabling reset marks the preset as changed, so the next save writes it again.
        pp->SetFilePath(path);
        pp->Load();
        pp->SetFilePath(own);
        match->m_pResetButton->setEnabled(true);
        // Read-only boxes may have no save button.
        if (match->m_pSaveButton)
            match->m_pSaveButton->setEnabled(true);
    }

    // A missing key leaves a button unchecked.
    for (int i = 0; i < m_vecFilterButtons.size(); ++i)
        m_vecFilterButtons[i]->setChecked(settings->value(QStringLiteral("Filter/Button%1").arg(i), false).toBool());
    EnableFilterButtons();
    // When no user presets remain, the user category cannot show anything, so "all" is checked
    // instead.
    if (m_vecFilterButtons.size() > 1 && !m_vecFilterButtons[1]->isEnabled() && m_vecFilterButtons[1]->isChecked()) {
        m_vecFilterButtons[0]->setChecked(true);
        m_vecFilterButtons[1]->setChecked(false);
    }
    // Called directly, so sender() is null. Only the visible states are recomputed, with no
    // activation or scrolling.
    filterButtonClicked();
}

// ---- Commands that the user preset management and the browsers complete ---------------------------

void HDRPresetsDockWidget::logCall(const QString &call)
{
    // Recorded like the other call names, and also written to the GUI log.
    m_RecordedCalls << call;
    GUI::Log(QStringLiteral("HDRPresetsDockWidget::") + call);
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    // Counts the opening in the statistics, when they exist, and records a usage event before
    // signalling.
    if (g_pShellServices && g_pShellServices->m_pHDRStatistic)
        g_pShellServices->m_pHDRStatistic->addValue(QStringLiteral("m_iPresetCombinerOpened"), 1);
    if (g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0405_PresetCombiner"));
    emit combineClicked();
}

