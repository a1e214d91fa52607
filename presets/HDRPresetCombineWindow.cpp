/*
 * Builds a new user preset from two presets of the presets dock. Showing the dialog fills both
 * combo boxes with the dock's loadable presets, saves the info dock text, and gets a fresh result
 * file path from the dock. Each selection change writes both presets to temporary files, shows
 * them in the A and B boxes, and builds the result from A's operators followed by B's, saved at
 * the result path and shown below. Confirming asks for a name, saves the result and passes its
 * path to the dock. done() restores the info dock text and deletes the temporary files, and also
 * the result file unless the user confirmed.
 */
#include "presets/HDRPresetCombineWindow.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QFile>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include "gui/ScreenStep.h"
#include "gui/Tooltip.h"

// Fixed file names appended directly to the per-user folder string. They are rewritten on every
// selection and deleted in done().
QString HDRPresetCombineWindow::tempPathA() { return Helper::PerUserFolder() + QStringLiteral("_tempA.ini"); }
QString HDRPresetCombineWindow::tempPathB() { return Helper::PerUserFolder() + QStringLiteral("_tempB.ini"); }

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine"), QIcon()));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_pMainLayout->addLayout(column);

    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("combine_addition"));
    // The placeholder is expanded by the shell services when they exist; otherwise the sheet is
    // applied as written.
    const QString sheet = QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }");
    page->setStyleSheet(g_pShellServices ? g_pShellServices->expandStyleSheet(sheet) : sheet);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);

    const int comboHeight = GUI::LargeScreen() ? 32 : 24;
    const auto makeCombo = [&](const char *tip) {
        auto *combo = new GUI::CComboBox(page, false);
        combo->setMaxVisibleItems(15);
        combo->setFixedHeight(comboHeight);
        combo->setToolTip(GUI::TooltipHtml(tr(tip)));
        // A change in either combo box recomputes both previews and the combined result.
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRPresetCombineWindow::presetSelected);
        return combo;
    };
    const auto makeBox = [&](const char *tip) {
        // Editable boxes are created, but their buttons stay hidden.
        auto *box = new HDRPresetGroupBox(page, true);
        box->setToolTip(GUI::TooltipHtml(tr(tip)));
        // A click only shows the preset here; it never marks it.
        box->m_pPreviewLabel->m_bHighlightEnabled = false;
        box->hideButtons();
        return box;
    };
    const auto makeColumn = [](GUI::CComboBox *combo, HDRPresetGroupBox *box) {
        auto *presetColumn = new QVBoxLayout();
        auto *comboRow = new QHBoxLayout();
        comboRow->setContentsMargins(0, 0, 0, 0);
        comboRow->addWidget(combo);
        presetColumn->addLayout(comboRow);
        presetColumn->addWidget(box);
        return presetColumn;
    };

    m_pComboBoxA = makeCombo(QT_TR_NOOP("PostProcessing Preset A"));
    m_pComboBoxB = makeCombo(QT_TR_NOOP("PostProcessing Preset B"));
    m_pGroupBoxA = makeBox(QT_TR_NOOP("tooltip Preset Groupbox A"));
    m_pGroupBoxB = makeBox(QT_TR_NOOP("tooltip Preset Groupbox B"));
    m_pGroupBoxResult = makeBox(QT_TR_NOOP("tooltip Preset Groupbox Result"));
    // renderPreview takes its target size from the label, so the result is rendered for 504×320.
    m_pGroupBoxResult->m_pPreviewLabel->setFixedSize(504, 320);

    auto *upper = new QHBoxLayout();
    upper->addLayout(makeColumn(m_pComboBoxA, m_pGroupBoxA));
    upper->addSpacing(10);
    auto *plus = new QLabel(page);
    plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd"), QIcon()).pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    upper->addWidget(plus, 0, Qt::AlignCenter);
    upper->addSpacing(10);
    upper->addLayout(makeColumn(m_pComboBoxB, m_pGroupBoxB));
    pageLayout->addLayout(upper);
    auto *lower = new QHBoxLayout();
    lower->addWidget(m_pGroupBoxResult, 0, Qt::AlignCenter);
    pageLayout->addLayout(lower);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    m_pTabWidget->addTab(page, tr("Addieren"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    column->addWidget(m_pTabWidget);

    auto *buttons = new QHBoxLayout();
    buttons->addWidget(new QWidget(this));
    const QSize buttonSize = GUI::LargeScreen() ? QSize(136, 40) : QSize(76, 34);
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pConfirmButton->setToolTip(GUI::TooltipHtml(tr("Kombinieren ausführen")));
    m_pConfirmButton->setFixedSize(buttonSize);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(GUI::TooltipHtml(tr("Kombinieren abbrechen")));
    m_pCancelButton->setFixedSize(buttonSize);
    if (g_pShellServices) {
        g_pShellServices->greenButtonStyleSheet(m_pConfirmButton);
        g_pShellServices->redButtonStyleSheet(m_pCancelButton);
    }
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    buttons->addWidget(m_pConfirmButton);
    buttons->addWidget(m_pCancelButton);
    column->addLayout(buttons);
    m_pConfirmButton->setFocus();

    createInfoPanel();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

void HDRPresetCombineWindow::showEvent(QShowEvent *event)
{
    // m_bDockTextTaken records whether there is a dock to restore in done().
    m_strDockTextAtShow = g_pInfoDockWidget ? g_pInfoDockWidget->getHtml() : QString();
    m_bDockTextTaken = g_pInfoDockWidget != nullptr;
    {
        // The blocker stops setCurrentIndex from emitting. tabChanged is then called directly, so
        // it runs exactly once, even when the index was already 0 and currentChanged would not
        // fire.
        const QSignalBlocker blocker(m_pTabWidget);
        m_pTabWidget->setCurrentIndex(0);
    }
    tabChanged(0);
    // A new result path is reserved on each show, and any earlier confirmation is forgotten.
    m_strResultPath = m_pPresetsDock ? m_pPresetsDock->createNewPresetFilePath() : QString();
    m_bConfirmed = false;

    int selectedRow = 0;
    {
        // Blocking both combos keeps clear, addItem and setCurrentIndex from calling
        // presetSelected once per item; it is called once below.
        const QSignalBlocker blockA(m_pComboBoxA);
        const QSignalBlocker blockB(m_pComboBoxB);
        m_pComboBoxA->clear();
        m_pComboBoxB->clear();
        if (m_pPresetsDock) {
            const auto &boxes = m_pPresetsDock->m_vecPresetGroupBoxes;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                // Presets that failed to load are left out, so a row number can differ from the
                // dock index kept as item data. For example, if box 0 failed and box 1 is
                // highlighted, row 0 holds data 1 and selectedRow is 0.
                if (boxes[i]->m_bLoadFailed)
                    continue;
                if (boxes[i]->isHighlighted())
                    selectedRow = m_pComboBoxA->count();
                m_pComboBoxA->addItem(boxes[i]->title(), int(i));
                m_pComboBoxB->addItem(boxes[i]->title(), int(i));
            }
        }
        // A starts on the highlighted preset, or row 0 if none is highlighted; B always starts on
        // row 0. Both are set to -1 when empty.
        m_pComboBoxA->setCurrentIndex(m_pComboBoxA->count() > 0 ? selectedRow : -1);
        m_pComboBoxB->setCurrentIndex(m_pComboBoxB->count() > 0 ? 0 : -1);
    }
    // Without a preset to offer there is nothing to combine.
    m_pConfirmButton->setEnabled(m_pComboBoxA->count() > 0);
    // The argument is ignored; this builds the initial previews and result.
    presetSelected(0);
    // Each combo box takes the width of the box below it.
    m_pComboBoxA->setFixedWidth(m_pGroupBoxA->width());
    m_pComboBoxB->setFixedWidth(m_pGroupBoxB->width());
    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    if (index == 0 && g_pInfoDockWidget)
        g_pInfoDockWidget->setHtml(tr("HDRPresetCombineWindow Addition"));
    // The browser mirrors the dock text. Without a dock, it shows the addition text on tab 0 and
    // nothing on other tabs.
    if (m_pInfoBrowser)
        m_pInfoBrowser->setHtml(g_pInfoDockWidget ? g_pInfoDockWidget->getHtml()
                                                  : (index == 0 ? tr("HDRPresetCombineWindow Addition") : QString()));
}

void HDRPresetCombineWindow::presetSelected(int)
{
    // Nothing happens until both combos have a selection.
    if (!m_pPresetsDock || m_pComboBoxA->currentIndex() < 0 || m_pComboBoxB->currentIndex() < 0)
        return;
    const auto &boxes = m_pPresetsDock->m_vecPresetGroupBoxes;
    const int a = m_pComboBoxA->currentData().toInt();
    const int b = m_pComboBoxB->currentData().toInt();
    // Item data is a dock index, checked against the dock's current vector before use.
    if (a < 0 || b < 0 || a >= int(boxes.size()) || b >= int(boxes.size()))
        return;
    CPostProcessing *presetA = boxes[std::size_t(a)]->m_pPostProcessing;
    CPostProcessing *presetB = boxes[std::size_t(b)]->m_pPostProcessing;

    // The copies hold the presets as they are now, unsaved changes included.
    const QString pathA = tempPathA();
    const QString pathB = tempPathB();
    // A failed write is only logged; the boxes then load whatever is at the paths.
    if (!presetA->SaveAs(pathA, false) || !presetB->SaveAs(pathB, false))
        GUI::Log(QStringLiteral("Presets to combine could not be written"));
    // Each box loads its temporary copy and renders it. Rendering goes through the shared preview
    // slot, so each box takes its pixmap before the next render overwrites the slot.
    for (auto [box, path] : {std::pair{m_pGroupBoxA, pathA}, std::pair{m_pGroupBoxB, pathB}}) {
        box->setPresetFile(path);
        box->hideButtons();
        box->calculatePreview();
    }

    // If the save below fails, the result box then finds no file, rather than an earlier
    // combination.
    QFile::remove(m_strResultPath);
    CPostProcessing combined;
    // The call order sets the operator order: A's first, then B's.
    combined.AppendOperatorsFrom(pathA);
    combined.AppendOperatorsFrom(pathB);
    combined.SetDisplayName(presetA->GetTranslatedName() + QStringLiteral(" + ") + presetB->GetTranslatedName());
    combined.SetCategory(QStringLiteral("user"));
    if (!combined.SaveAs(m_strResultPath, false))
        GUI::Log(QStringLiteral("Combined preset could not be written: ") + m_strResultPath);
    // The result box loads from the file, so its m_pPostProcessing is what confirmClicked renames
    // and saves.
    m_pGroupBoxResult->setPresetFile(m_strResultPath);
    m_pGroupBoxResult->hideButtons();
    m_pGroupBoxResult->calculatePreview();
}

void HDRPresetCombineWindow::confirmClicked()
{
    // Guards against confirming when no preset is offered.
    if (m_pComboBoxA->count() == 0)
        return;
    CPostProcessing *result = m_pGroupBoxResult->m_pPostProcessing;
    HDRInputDialog dialog(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                          result->GetTranslatedName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(GUI::LargeScreen()
                             ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                             : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    dialog.setModal(true);
    // Cancelling the name dialog leaves this window open.
    if (GUI::ExecModal(dialog) != QDialog::Accepted)
        return;
    result->SetDisplayName(dialog.textValue());
    // If the save fails, the window stays open and m_bConfirmed stays false, so done() will later
    // delete the file.
    if (!result->SaveAs(m_strResultPath, false)) {
        GUI::Log(QStringLiteral("Combined preset could not be written: ") + m_strResultPath);
        return;
    }
    // m_bConfirmed must be set before done() so that done() keeps the result file, which the dock
    // reads afterwards.
    m_bConfirmed = true;
    done(QDialog::Accepted);
    if (g_pShellServices && g_pShellServices->m_pHDRStatistic)
        g_pShellServices->m_pHDRStatistic->addValue(QStringLiteral("m_iPresetCreated"), 1);
    if (m_pPresetsDock)
        m_pPresetsDock->createNewPresetFromFilePath(m_strResultPath);
}

// QDialog::reject goes through done(), so cancelling also cleans up.
void HDRPresetCombineWindow::cancelClicked() { reject(); }

void HDRPresetCombineWindow::done(int r)
{
    // The text is restored only when a dock was present at show time. Clearing the flag keeps a
    // second done() from restoring it again.
    if (m_bDockTextTaken && g_pInfoDockWidget)
        g_pInfoDockWidget->setHtml(m_strDockTextAtShow);
    m_bDockTextTaken = false;
    QFile::remove(tempPathA());
    QFile::remove(tempPathB());
    // The result file is kept only when confirmed. An empty path, which happens without a dock, is
    // skipped.
    if (!m_bConfirmed && !m_strResultPath.isEmpty())
        QFile::remove(m_strResultPath);
    HDRInfoDialog::done(r);
}
