/*
 * Builds the whole batch window in the constructor (source and target boxes, the hidden resort
 * controls, the processing box, the scrollable series list, status, progress and buttons) and then
 * connects each control to a slot. Changes to the source path, match mode or recursion all end in
 * rescan(), which stops the load and preview threads, empties the list and scans again. Operator
 * and preset changes restart the previews while holding m_mutexBatch. While a process thread
 * exists, cancel, close, reject and done all turn into a cancel request plus a close-after-run
 * flag, so the rows stay the run's until it ends. done() then leaves the batch state and resets
 * the window to its defaults.
 */
#include "batch/HDRBatchWindow.h"

#include "batch/HDRBatchThreads.h"
#include "docks/HDROperatorDockWidget.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/ui/MainWindowServices.h"
#include "gui/ComboBox.h"
#include "gui/LineEdit.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// Holds the match combo's item data as set by matchModeSelected: 0 automatic, 1 single images, 2
// to 9 the group size.
int g_iBatchMatchMode = 0;
// Taken from the preset combo's Qt::UserRole data, not its row, in presetSelected; it is left
// unchanged while that combo has no current item.
int g_iBatchPresetIndex = 0;
// Made in step 12 of the constructor as a parentless top-level label, so the destructor must
// delete it itself.
QLabel *g_pBatchHoverLabel = nullptr;
HDRExposureLabel *g_pBatchHoverSource = nullptr;

// Q_INIT_RESOURCE cannot be used inside a namespace, so the resource set is registered from this
// file-level function rather than from the anonymous namespace below.
static void initBatchIcons() { Q_INIT_RESOURCE(BatchIcons); }

namespace {

// A screen at least 3840 pixels wide gets taller fields (32 instead of 24) and larger buttons, and
// listHeightFor takes 100 from the list height.
bool isLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The fixed 100-pixel width makes the fields of every row in a group box start at the same x
// position.
QLabel *fixedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedWidth(100);
    return label;
}

// Returns the new row already added to the column; the caller only fills it with widgets.
QHBoxLayout *leftRow(QVBoxLayout *column)
{
    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    column->addLayout(row);
    return row;
}

} // namespace

HDRBatchWindow::HDRBatchWindow(QWidget *parent, HDROperatorDockWidget *operatorDock, HDRPresetsDockWidget *presetsDock)
    : HDRInfoDialog(parent), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock)
{
    // Worked out once and reused for every line edit, button and combo height below, e.g. 32 on a
    // 3840-wide screen and 24 otherwise.
    const bool large = isLargeScreen();
    const int fieldHeight = large ? 32 : 24;
    const auto tip = [](const QString &text) { return GUI::TooltipHtml(text); };

    // 1.
    initBatchIcons();
    // Reserving 4096 entries moves the array past its 256 inline slots into one heap block at
    // once, so adding rows does not reallocate until that count is exceeded.
    m_aSeriesWidgets.reserve(4096);

    // 2.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("batch")));
    setWindowTitle(tr("Stapelverarbeitung"));
    setMouseTracking(true);

    // 3.
    m_pLayout = new QVBoxLayout();
    m_pLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(m_pLayout);

    // 4.
    auto *groupRow = new QHBoxLayout();
    m_pLayout->addLayout(groupRow);

    // 5. Source.
    auto *sourceGroupBox = new QGroupBox(tr("Quelldaten"), this);
    auto *sourceColumn = new QVBoxLayout(sourceGroupBox);
    sourceColumn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    groupRow->addWidget(sourceGroupBox);
    {
        QHBoxLayout *row = leftRow(sourceColumn);
        row->addWidget(fixedLabel(tr("Quellordner:"), sourceGroupBox));
        m_pSourceLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eMODE_CLEAR_BUTTON, QString(), sourceGroupBox);
        m_pSourceLineEdit->setFixedSize(200, fieldHeight);
        row->addWidget(m_pSourceLineEdit);
        m_pSourceButton = new QPushButton(QStringLiteral("..."), sourceGroupBox);
        m_pSourceButton->setFixedSize(64, fieldHeight);
        m_pSourceButton->setToolTip(tip(tr("Tooltip Quellpfad auswählen")));
        row->addWidget(m_pSourceButton);

        row = leftRow(sourceColumn);
        row->addWidget(fixedLabel(tr("Zuordnung:"), sourceGroupBox));
        m_pMatchModeComboBox = new GUI::CComboBox(sourceGroupBox, false);
        m_pMatchModeComboBox->setFixedWidth(200);
        if (large)
            m_pMatchModeComboBox->setFixedHeight(32);
        m_pMatchModeComboBox->setToolTip(tip(tr("Zuordnungsverfahren wählen")));
        // The item data, not the row, is what matchModeSelected stores; the first two items carry
        // 0 and 1.
        m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
        m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
        // QT_TR_NOOP only marks these literals for translation; tr(groups[i]) below translates
        // them when the items are added.
        const char *const groups[] = {QT_TR_NOOP("2-Bilder Gruppierung"), QT_TR_NOOP("3-Bilder Gruppierung"),
                                      QT_TR_NOOP("4-Bilder Gruppierung"), QT_TR_NOOP("5-Bilder Gruppierung"),
                                      QT_TR_NOOP("6-Bilder Gruppierung"), QT_TR_NOOP("7-Bilder Gruppierung"),
                                      QT_TR_NOOP("8-Bilder Gruppierung"), QT_TR_NOOP("9-Bilder Gruppierung")};
        // Item i carries data i + 2, so i = 0 gives "2-Bilder Gruppierung" with data 2 and i = 7
        // gives the 9-image grouping with data 9.
        for (int i = 0; i < 8; ++i)
            m_pMatchModeComboBox->addItem(tr(groups[i]), i + 2);
        row->addWidget(m_pMatchModeComboBox);

        row = leftRow(sourceColumn);
        row->addWidget(fixedLabel(QStringLiteral(" "), sourceGroupBox));
        m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), sourceGroupBox);
        m_pRecursiveCheckBox->setToolTip(tip(tr("Checkbox rekursiv")));
        m_pRecursiveCheckBox->setChecked(false);
        row->addWidget(m_pRecursiveCheckBox);
    }

    // 6. Target.
    m_pTargetGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    auto *targetColumn = new QVBoxLayout(m_pTargetGroupBox);
    targetColumn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    groupRow->addWidget(m_pTargetGroupBox);
    {
        QHBoxLayout *row = leftRow(targetColumn);
        row->addWidget(fixedLabel(tr("Zielordner:"), m_pTargetGroupBox));
        m_pTargetLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eMODE_CLEAR_BUTTON, QString(), m_pTargetGroupBox);
        m_pTargetLineEdit->setFixedSize(200, fieldHeight);
        row->addWidget(m_pTargetLineEdit);
        m_pTargetButton = new QPushButton(QStringLiteral("..."), m_pTargetGroupBox);
        m_pTargetButton->setFixedSize(64, fieldHeight);
        m_pTargetButton->setToolTip(tip(tr("Tooltip Ausgabepfad auswählen")));
        row->addWidget(m_pTargetButton);

        row = leftRow(targetColumn);
        m_pFormatLabel = fixedLabel(tr("Zielformat:"), m_pTargetGroupBox);
        row->addWidget(m_pFormatLabel);
        m_pFormatComboBox = new GUI::CComboBox(m_pTargetGroupBox, false);
        m_pFormatComboBox->setFixedWidth(200);
        if (large)
            m_pFormatComboBox->setFixedHeight(32);
        m_pFormatComboBox->setToolTip(tip(tr("Speicherformat wählen")));
        row->addWidget(m_pFormatComboBox);
        // Filled before it is connected: building the window writes no format file.
        fillSaveFormats();

        row = leftRow(targetColumn);
        // Each resort row starts with a blank 100-pixel label so its check box lines up under the
        // labelled fields; all of these controls start hidden.
        m_pResortOnlyBlankLabel = fixedLabel(QStringLiteral(" "), m_pTargetGroupBox);
        m_pResortOnlyBlankLabel->hide();
        row->addWidget(m_pResortOnlyBlankLabel);
        m_pResortOnlyCheckBox = new QCheckBox(tr("Dateien auf Festplatte umsortieren"), this);
        m_pResortOnlyCheckBox->setToolTip(tip(tr("tooltip Dateien auf Festplatte umsortieren")));
        m_pResortOnlyCheckBox->setChecked(false);
        m_pResortOnlyCheckBox->hide();
        row->addWidget(m_pResortOnlyCheckBox, 0, Qt::AlignCenter);

        row = leftRow(targetColumn);
        m_pResortMaskLabel = fixedLabel(tr("Namensmaske:"), m_pTargetGroupBox);
        m_pResortMaskLabel->hide();
        row->addWidget(m_pResortMaskLabel);
        m_pResortMaskLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eMODE_CLEAR_BUTTON, QString(), m_pTargetGroupBox);
        m_pResortMaskLineEdit->setFixedSize(200, fieldHeight);
        m_pResortMaskLineEdit->setToolTip(tip(tr("tooltip Namensmaske LineEdit")));
        m_pResortMaskLineEdit->hide();
        row->addWidget(m_pResortMaskLineEdit);
        m_pResortMaskDefaultButton = new QPushButton(m_pTargetGroupBox);
        m_pResortMaskDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("BatchMaskDefault")));
        m_pResortMaskDefaultButton->setFixedSize(large ? 24 : 18, large ? 24 : 18);
        m_pResortMaskDefaultButton->setFlat(true);
        m_pResortMaskDefaultButton->setToolTip(tip(tr("Tooltip RenameMask Default Button")));
        row->addWidget(m_pResortMaskDefaultButton);

        row = leftRow(targetColumn);
        m_pDeleteOriginalsBlankLabel = fixedLabel(QStringLiteral(" "), m_pTargetGroupBox);
        m_pDeleteOriginalsBlankLabel->hide();
        row->addWidget(m_pDeleteOriginalsBlankLabel);
        m_pDeleteOriginalsCheckBox = new QCheckBox(tr("Originaldateien löschen"), m_pTargetGroupBox);
        m_pDeleteOriginalsCheckBox->setToolTip(tip(tr("tooltip Originaldateien löschen")));
        m_pDeleteOriginalsCheckBox->setChecked(false);
        m_pDeleteOriginalsCheckBox->hide();
        row->addWidget(m_pDeleteOriginalsCheckBox, 0, Qt::AlignCenter);

        row = leftRow(targetColumn);
        m_pSubfolderBlankLabel = fixedLabel(QStringLiteral(" "), m_pTargetGroupBox);
        m_pSubfolderBlankLabel->hide();
        row->addWidget(m_pSubfolderBlankLabel);
        m_pSubfolderPerSequenceCheckBox = new QCheckBox(tr("Unterverzeichnis pro Sequenz anlegen"), m_pTargetGroupBox);
        m_pSubfolderPerSequenceCheckBox->setToolTip(tip(tr("tooltip Unterverzeichnis anlegen")));
        // Unlike the other resort check boxes, one subfolder per sequence starts ticked.
        m_pSubfolderPerSequenceCheckBox->setChecked(true);
        m_pSubfolderPerSequenceCheckBox->hide();
        row->addWidget(m_pSubfolderPerSequenceCheckBox, 0, Qt::AlignCenter);
    }

    // 7. Processing.
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    m_pLayout->addWidget(m_pProcessingGroupBox);
    {
        auto *column = new QVBoxLayout(m_pProcessingGroupBox);
        auto *row = new QHBoxLayout();
        column->addLayout(row);
        auto *operatorLabel = new QLabel(tr("HDR Voreinstellung:"), m_pProcessingGroupBox);
        operatorLabel->setFixedWidth(100);
        operatorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(operatorLabel);
        m_pOperatorComboBox = new GUI::CComboBox(m_pProcessingGroupBox, false);
        m_pOperatorComboBox->setFixedWidth(250);
        if (large)
            m_pOperatorComboBox->setFixedHeight(32);
        m_pOperatorComboBox->setToolTip(tip(tr("Batch HDR Preset")));
        m_pOperatorComboBox->setMaxVisibleItems(15);
        // The combo copies the dock's operator texts in list order; selectDockOperator later finds
        // the dock row again by that text.
        if (m_pOperatorDock && m_pOperatorDock->m_pOperatorList)
            for (int i = 0; i < m_pOperatorDock->m_pOperatorList->count(); ++i)
                m_pOperatorComboBox->addItem(m_pOperatorDock->m_pOperatorList->item(i)->text());
        row->addWidget(m_pOperatorComboBox);
        m_pPresetLabel = new QLabel(tr("PP Voreinstellung Tavrel:"), m_pProcessingGroupBox);
        m_pPresetLabel->setFixedWidth(55);
        m_pPresetLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(m_pPresetLabel);
        m_pPresetComboBox = new GUI::CComboBox(m_pProcessingGroupBox, false);
        m_pPresetComboBox->setFixedWidth(195);
        if (large)
            m_pPresetComboBox->setFixedHeight(32);
        m_pPresetComboBox->setToolTip(tip(tr("Batch PostProcessing Preset")));
        m_pPresetComboBox->setMaxVisibleItems(15);
        row->addWidget(m_pPresetComboBox);

        auto *second = new QHBoxLayout();
        column->addLayout(second);
        // Both mode boxes start hidden; only the panorama box's slot changes a setting.
        m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pProcessingGroupBox);
        m_pPanoramaModeCheckBox->setToolTip(tip(tr("tooltip 360 Grad Panorama mode")));
        m_pPanoramaModeCheckBox->hide();
        second->addWidget(m_pPanoramaModeCheckBox);
        m_pOptimizerModeCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), m_pProcessingGroupBox);
        m_pOptimizerModeCheckBox->setToolTip(tip(tr("tooltip automatische Bildoptimierung")));
        m_pOptimizerModeCheckBox->hide();
        second->addWidget(m_pOptimizerModeCheckBox);
        column->addSpacing(6);
    }

    // 8. Series list.
    m_strSeriesTitle = tr("Belichtungsreihen");
    m_pSeriesGroupBox = new QGroupBox(m_strSeriesTitle, this);
    m_pSeriesGroupBox->setToolTip(tip(tr("Batch Belichtungsreihenbereich")));
    m_pLayout->addWidget(m_pSeriesGroupBox);
    {
        auto *column = new QVBoxLayout(m_pSeriesGroupBox);
        auto *row = new QHBoxLayout();
        row->setAlignment(Qt::AlignHCenter);
        row->setSpacing(40);
        column->addLayout(row);
        const QSize listButton = large ? QSize(250, 26) : QSize(200, 18);
        const auto listButtonOf = [&](const QString &text, const QString &tooltip) {
            auto *button = new QPushButton(text, m_pSeriesGroupBox);
            button->setFixedSize(listButton);
            button->setToolTip(tip(tooltip));
            row->addWidget(button);
            return button;
        };
        m_pAllActiveButton = listButtonOf(tr("Button alle Reihen aktivieren"), tr("alle Reihen aktivieren"));
        m_pAllInactiveButton = listButtonOf(tr("Button alle Reihen deaktivieren"), tr("alle Reihen deaktivieren"));
        m_pOnepicSeriesButton = listButtonOf(tr("Button 1-Bild Reihen entfernen"), tr("1-Bild Reihen entfernen"));

        m_pSeriesScrollArea = new QScrollArea(m_pSeriesGroupBox);
        m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
        m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pSeriesScrollArea->setMinimumWidth(802);
        m_pSeriesScrollArea->setFixedHeight(405);
        // Created without a parent; setWidget hands it to the scroll area, which then owns and
        // deletes it.
        m_pSeriesWidget = new QWidget();
        m_pSeriesLayout = new QVBoxLayout(m_pSeriesWidget);
        m_pSeriesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // With SetFixedSize the inner widget grows with its rows, so the fixed-height scroll area
        // scrolls instead of squeezing them.
        m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
        // The newest row shows at the top.
        m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
        m_pSeriesScrollArea->setWidget(m_pSeriesWidget);
        column->addWidget(m_pSeriesScrollArea);
    }

    // 9. Status and progress.
    m_pLayout->addSpacing(4);
    m_pStatusLabel = new QLabel();
    m_pLayout->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    // The bar runs from 0 to 100 and starts disabled and at zero.
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setEnabled(false);
    m_pProgressBar->setFixedHeight(fieldHeight);
    m_pLayout->addWidget(m_pProgressBar);

    // 10. Buttons.
    {
        auto *row = new QHBoxLayout();
        m_pLayout->addLayout(row);
        const QSize wide = large ? QSize(116, 42) : QSize(76, 34);
        m_pDefaultButton = new QPushButton(this);
        m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
        m_pDefaultButton->setFixedSize(large ? QSize(42, 42) : QSize(34, 34));
        m_pDefaultButton->setToolTip(tip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
        row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
        m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
        m_pCancelButton->setFixedSize(wide);
        m_pCancelButton->setToolTip(tip(tr("Stapelverarbeitung Abbrechen")));
        m_pStartButton = new QPushButton(this);
        m_pStartButton->setFixedSize(wide);
        m_pStartButton->setToolTip(tip(tr("Stapelverarbeitung starten")));
        // Without shell services the two buttons keep the default style.
        if (g_pShellServices) {
            g_pShellServices->redButtonStyleSheet(m_pCancelButton);
            g_pShellServices->greenButtonStyleSheet(m_pStartButton);
        }
        row->addWidget(m_pCancelButton);
        row->addWidget(m_pStartButton);
        // Browser mode shows this button in place of the cancel and start buttons; it is connected
        // to the same cancelClicked slot.
        m_pBrowserQuitButton = new QPushButton(tr("Batchbutton Beenden"), this);
        m_pBrowserQuitButton->setFixedSize(wide);
        m_pBrowserQuitButton->setToolTip(tip(tr("Browser beenden")));
        m_pBrowserQuitButton->hide();
        row->addWidget(m_pBrowserQuitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    }

    // 11.
    connect(m_pSourceLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    connect(m_pFormatComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::formatComboBoxIndexChanged);
    connect(m_pResortOnlyCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);
    // The mask is handled when editing finishes, not on every keystroke.
    connect(m_pResortMaskLineEdit, &GUI::CLineEdit::SigEditingFinished, this,
            &HDRBatchWindow::resortMaskLineEditTextChanged);
    connect(m_pResortMaskDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::resortMaskDefaultButtonClicked);
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    connect(m_pOptimizerModeCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    connect(m_pOperatorComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    connect(m_pOnepicSeriesButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    connect(m_pBrowserQuitButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    // The RAW window is connected only when it already exists at construction time.
    if (g_pRAWDevelopmentWindow)
        connect(g_pRAWDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, this, &HDRBatchWindow::rawDevelopmentClosed);

    // 12.
    g_pBatchHoverLabel = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    g_pBatchHoverLabel->setFixedSize(300, 300);
    g_pBatchHoverLabel->hide();

    // 13.
    createInfoPanel();
}

HDRBatchWindow::~HDRBatchWindow()
{
    // A thread object must not die while its thread runs.
    if (m_pProcessThread) {
        // The atomic flag is raised before the blocking wait(), so the run can see the request
        // while the destructor waits.
        m_bCancelRequested = true;
        m_pProcessThread->wait();
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    stopLoadThreads();
    stopPreviews();
    // The hover source is cleared with the label so that no pointer to a destroyed thumbnail
    // remains.
    delete g_pBatchHoverLabel;
    g_pBatchHoverLabel = nullptr;
    g_pBatchHoverSource = nullptr;
}

// ---- Modes ----

void HDRBatchWindow::setBrowserMode(bool on)
{
    // Stored as 0 or 1; updateListHeight converts it back to bool for listHeightFor.
    m_bBrowserMode = on ? 1 : 0;
    setWindowTitle(on ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    // The source field widens to 627 pixels in browser mode, where the target box beside it is
    // hidden.
    m_pSourceLineEdit->setFixedWidth(on ? 627 : 200);
    // The resort-only mode keeps the processing box hidden in batch mode too.
    m_pProcessingGroupBox->setVisible(!on && !m_pResortOnlyCheckBox->isChecked());
    m_pTargetGroupBox->setVisible(!on);
    // The static_casts give the braced list one element type (QWidget *), which the range-for
    // needs to deduce an initializer_list.
    for (QWidget *w : {static_cast<QWidget *>(m_pAllActiveButton), static_cast<QWidget *>(m_pAllInactiveButton),
                       static_cast<QWidget *>(m_pOnepicSeriesButton), static_cast<QWidget *>(m_pDefaultButton),
                       static_cast<QWidget *>(m_pCancelButton), static_cast<QWidget *>(m_pStartButton)})
        w->setVisible(!on);
    m_pBrowserQuitButton->setVisible(on);
    m_pStatusLabel->setVisible(true);
    // The browser formula leaves a taller list, so the height is recomputed on every mode change.
    updateListHeight();
}

void HDRBatchWindow::setFusionMode(bool on)
{
    m_bFusionMode = on ? 1 : 0;
    // In fusion mode the post-processing preset label and box are hidden, and the resort controls
    // are updated after them.
    m_pPresetLabel->setVisible(!on);
    m_pPresetComboBox->setVisible(!on);
    updateResortVisibility();
}

int HDRBatchWindow::listHeightFor(int mainHeight, bool browserMode, int screenWidth)
{
    // For a main height of 1000, batch mode gives max(560, 120) = 560 and browser mode gives
    // max(680, 265) = 680. On a 3840-wide screen 100 is taken after the floor, so a main height of
    // 400 in batch mode gives 120 - 100 = 20.
    int height = browserMode ? std::max(mainHeight - 320, 265) : std::max(mainHeight - 440, 120);
    if (screenWidth >= 3840)
        height -= 100;
    return height;
}

void HDRBatchWindow::updateListHeight()
{
    // The main window's height is read on each call, so the list follows that window's current
    // geometry.
    const int mainHeight = MP_MainWindowServices().mainWindowGeometry().height();
    m_pSeriesScrollArea->setFixedHeight(listHeightFor(mainHeight, m_bBrowserMode != 0, MP_UI_GetScreenWidth()));
}

// ---- The window's own slots ----

void HDRBatchWindow::pathChanged(const QString &)
{
    const QString source = m_pSourceLineEdit->text();
    // An empty, relative or non-folder source stops both kinds of thread and empties the list.
    // Clearing m_strSourcePath means that typing the same valid folder again later counts as a
    // change and scans it.
    if (source.isEmpty() || QDir::isRelativePath(source) || !QFileInfo(source).isDir()) {
        stopLoadThreads();
        stopPreviews();
        m_strSourcePath.clear();
        clearSeriesList();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    // An unchanged valid source does nothing, e.g. when only the target field changed.
    if (source != m_strSourcePath) {
        m_strSourcePath = source;
        scanSourceFolder();
    }
}

void HDRBatchWindow::rescan()
{
    // The threads are stopped before the list is emptied, so no load still running can place an
    // image into a row being removed.
    stopLoadThreads();
    stopPreviews();
    clearSeriesList();
    scanSourceFolder();
}

void HDRBatchWindow::matchModeSelected(int)
{
    // Uses the item's data: index 0 gives 0 and index 9 gives 9, as set in the constructor.
    g_iBatchMatchMode = m_pMatchModeComboBox->currentData().toInt();
    rescan();
}

void HDRBatchWindow::recursiveClicked() { rescan(); }
void HDRBatchWindow::extensionSelected(int) { rescan(); }
void HDRBatchWindow::reloadClicked() { rescan(); }

void HDRBatchWindow::panoramaModeClicked()
{
    // The check state reaches the settings as 1 or 0.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
}

void HDRBatchWindow::optimizerModeClicked() {}

void HDRBatchWindow::operatorSelected(int)
{
    // QRecursiveMutex lets code called from here lock m_mutexBatch again on the GUI thread without
    // deadlocking.
    QMutexLocker<QRecursiveMutex> lock(&m_mutexBatch);
    selectDockOperator();
    // Like presetSelected this passes -1 for both indices, but it asks for merging (true) because
    // the operator changed.
    startPreviews(-1, -1, true);
}

void HDRBatchWindow::selectDockOperator()
{
    // Without the dock or its list the operator box changes only the previews.
    if (!m_pOperatorDock || !m_pOperatorDock->m_pOperatorList)
        return;
    QListWidget *list = m_pOperatorDock->m_pOperatorList;
    const QString text = m_pOperatorComboBox->currentText();
    // The first row whose text equals the combo's text wins; with no match the dock stays as it
    // was.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() != text)
            continue;
        // The dock's page and title follow; its operatorUpdated() must not recompute the main
        // window's document.
        const QSignalBlocker blocker(m_pOperatorDock);
        list->setCurrentRow(row);
        break;
    }
}

void HDRBatchWindow::presetSelected(int)
{
    QMutexLocker<QRecursiveMutex> lock(&m_mutexBatch);
    // currentIndex() is -1 when the combo is empty; the stored preset index is then kept, but the
    // previews still restart.
    const int index = m_pPresetComboBox->currentIndex();
    if (index >= 0)
        g_iBatchPresetIndex = m_pPresetComboBox->itemData(index, Qt::UserRole).toInt();
    startPreviews(-1, -1, false);
}

void HDRBatchWindow::cancelClicked()
{
    // During a run the button stops it; the window closes once the run has ended.
    if (isRunning()) {
        m_bCloseAfterRun = true;
        progressCancelRequested();
        return;
    }
    close();
}

void HDRBatchWindow::prepare()
{
    // Keeps the info dock's saved HTML so rawDevelopmentClosed can put it back; it stays empty
    // when there is no info dock.
    m_strSavedInfoText = g_pInfoDockWidget ? g_pInfoDockWidget->savedHtml() : QString();
    if (g_pRAWDevelopmentWindow)
        g_pRAWDevelopmentWindow->show();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    // A RAW window closing while this window is hidden changes nothing.
    if (!isVisible())
        return;
    if (g_pInfoDockWidget) {
        g_pInfoDockWidget->setSavedHtml(m_strSavedInfoText);
        g_pInfoDockWidget->setVisible(false);
    }
    if (!g_pShellServices || !m_pInfoButton)
        return;
    // The info button and browser follow the shell's show-info action; when they already agree,
    // the window is not re-centred.
    const bool wanted = g_pShellServices->showInfoAct->isChecked();
    if (wanted == m_pInfoButton->isChecked())
        return;
    m_pInfoButton->setChecked(wanted);
    m_pInfoBrowser->setVisible(wanted);
    // The window is centred on the main window again after the info browser was shown or hidden.
    centreOnMainWindow(this, false);
}

// ---- Show, close and the end of a modal run ----

void HDRBatchWindow::showEvent(QShowEvent *event)
{
    // The batch-state actions run before the base class shows the window.
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

void HDRBatchWindow::closeEvent(QCloseEvent *event)
{
    // The rows are the process thread's until the run has ended.
    if (isRunning()) {
        // Ignoring the event keeps the window open; cancelClicked sets m_bCloseAfterRun so it
        // closes once the run has ended.
        event->ignore();
        cancelClicked();
        return;
    }
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

void HDRBatchWindow::reject()
{
    // During a run the base reject() is not reached, so the dialog stays open until the run's end
    // closes it.
    if (isRunning()) {
        cancelClicked();
        return;
    }
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::done(int r)
{
    if (isRunning()) {
        cancelClicked();
        return;
    }
    // Load threads still delivering would fill the list the defaults are about to empty.
    stopLoadThreads();
    // Whatever ends the dialog leaves the batch state; after a reject or close this does nothing.
    DoLeaveBatchWindowActions();
    // The info dock shows its saved HTML again.
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->setHtml(g_pInfoDockWidget->savedHtml());
    // Every end of the dialog resets the controls to their defaults, so the next opening starts
    // from them.
    defaultClicked();
    // The animation count and preview mode are reset before the base class ends the dialog.
    MP_UI_SetAnimCount(0.0f);
    COptions::instance()->m_bPreviewMode = false;
    HDRInfoDialog::done(r);
}

