// The options dialog: frame, program page, automatics page and the button row.
#include "gui/ShellServices.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/HelperServices.h"
#include "gui/LineEdit.h"
#include "gui/OptionsBuild.h"
#include "gui/SpinBoxes.h"

#include <QtCore/QFileInfo>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

using namespace OptionsBuild;

// Q_INIT_RESOURCE has to be expanded outside any namespace, so it is wrapped in this free
// function. It registers the compiled icon resources before the icons are used.
static void initOptionsIcons() { Q_INIT_RESOURCE(OptionsIcons); }

// Builds all five pages, adds two of them as tabs, and adds the button row. It then equalizes
// group widths, applies the defaults of every page, and loads and applies the settings file.
HDROptionsWindow::HDROptionsWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    initOptionsIcons();
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties")));
    setWindowTitle(tr("Einstellungen"));

    m_pContentLayout = new QVBoxLayout;
    // The content column goes into the main layout that the base dialog provides, top-aligned and
    // centred.
    m_pMainLayout->addLayout(m_pContentLayout);
    m_pMainLayout->setAlignment(m_pContentLayout, Qt::AlignTop | Qt::AlignHCenter);

    // The build order matters: later code reads widgets these calls create, such as the path
    // labels and the calculation page's groups.
    buildProgramPage();
    buildExternalPage();
    buildCalcPage();
    buildFileFormatPage();
    buildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    m_pContentLayout->addWidget(m_pTabWidget);
    // Only the program and automatics pages become tabs. addTab reparents them under the tab
    // widget. The two trailing spaces widen the tab labels.
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm") + QStringLiteral("  "));
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken") + QStringLiteral("  "));
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    if (largeScreen())
        m_pTabWidget->setStyleSheet(QStringLiteral("QTabBar { font: 24px; }"));
    // Connected after the tabs are added. Adding the first tab emits currentChanged, and
    // connecting earlier would run tabChanged during construction.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    buildButtonRow();

    // The groups take the laid-out width of the default paths, not the width of an unlaid widget.
    if (QLayout *pageLayout = m_pProgramPage->layout())
        pageLayout->activate();
    // The path label's parent after layout is the group holding the path rows. Its laid-out width
    // becomes the fixed width of the listed groups.
    const int width = m_pPathLabel[0]->parentWidget()->width();
    for (const QString &title :
         {tr("Sprache"), tr("GPU Beschleunigung"), tr("Qualität"), tr("HDR Optionen"), tr("Luminanzkonvertierung")}) {
        // Groups are matched by their translated title on both the program and calculation pages.
        // A group whose title differs from the list keeps its own width.
        for (QWidget *pageWidget : {m_pProgramPage, m_pCalcPage})
            for (QGroupBox *g : pageWidget->findChildren<QGroupBox *>())
                if (g->title() == title)
                    g->setFixedWidth(width);
    }

    // The global is set before the defaults and settings run, so it already refers to this window
    // during them.
    g_pOptionsWindow = this;
    // One call per page, which resets every page's widgets to their defaults.
    setTabDefaults(true, false, false, false, false);
    setTabDefaults(false, true, false, false, false);
    setTabDefaults(false, false, true, false, false);
    setTabDefaults(false, false, false, true, false);
    setTabDefaults(false, false, false, false, true);
    // Without a settings file, the defaults are written first, so the readSettings call below
    // finds a complete file.
    if (!QFileInfo::exists(settingsFilePath()))
        applyClicked();
    readSettings();
    // Pushes the loaded values into the engine and rewrites the file. The dialog is not visible
    // yet, so no recompute is requested.
    applyClicked();
    // Keyboard focus starts on OK.
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    createInfoPanel();
}

HDROptionsWindow::~HDROptionsWindow()
{
    // Children die after this part of the object: their last signals (the tab widget's current
    // page, for one) must not reach the slots any more.
    for (QObject *child : findChildren<QObject *>())
        child->blockSignals(true);
    // Frees the colour wheel pixel array owned by this window.
    delete[] m_pColorWheelPixels;
    // These three pages were never added to the tab widget. They are deleted here, while the two
    // tab pages go with the tab widget.
    delete m_pExternalPage;
    delete m_pCalcPage;
    delete m_pFileFormatPage;
    // Clears the global only if it still points at this window.
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}

void HDROptionsWindow::buildProgramPage()
{
    QVBoxLayout *pageLayout = nullptr;
    // The page is created together with its vertical layout, which receives each group below in
    // order.
    m_pProgramPage = page("properties_program", &pageLayout);
    QWidget *p = m_pProgramPage;

    // Default paths: a column of rows beside a 25-pixel spacing.
    {
        // Built by hand rather than through group(), because the rows need an outer horizontal
        // layout with a 25-pixel spacing on the right.
        auto *g = new QGroupBox(tr("Standardpfade"));
        pageLayout->addWidget(g);
        if (largeScreen())
            g->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
        auto *outer = new QHBoxLayout(g);
        auto *column = new QVBoxLayout;
        outer->addLayout(column);
        outer->setAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
        outer->addSpacing(25);
        if (largeScreen())
            column->addSpacing(12);
        const char *names[5] = {QT_TR_NOOP("Projekte"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Belichtungsreihen"),
                                QT_TRANSLATE_NOOP("HDROptionsWindow", "Einzelbilder"), QT_TR_NOOP("Ergebnisvideos"),
                                "Voreinstellungen"};
        QStringList captions;
        for (const char *n : names)
            captions << text(n);
        // Each row holds a caption, a line edit and a "..." button. Adding the widgets to the row
        // moves them into the group.
        for (int i = 0; i < 5; ++i) {
            auto *row = new QHBoxLayout;
            row->setSpacing(10);
            row->setContentsMargins(0, 0, 0, 0);
            column->addLayout(row);
            m_pPathLabel[i] = caption(p, captions[i], bySize(160, 240));
            m_pPathLineEdit[i] = lineEdit(p);
            m_pPathLineEdit[i]->setFixedSize(bySize(400, 500), bySize(24, 32));
            m_pPathSelectButton[i] = new QPushButton(QStringLiteral("..."), p);
            m_pPathSelectButton[i]->setFixedSize(64, bySize(24, 32));
            m_pPathSelectButton[i]->setToolTip(tip(QT_TR_NOOP("Pfad auswählen")));
            row->addWidget(m_pPathLabel[i]);
            row->addWidget(m_pPathLineEdit[i]);
            row->addWidget(m_pPathSelectButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
            // Typing and choosing a folder both go through textChanged, so either enables the
            // Apply button.
            connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
            connect(m_pPathSelectButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
            // Only the projects and results rows are shown. The hidden rows are still saved and
            // read like the others.
            if (i == 1 || i == 2 || i == 4) {
                m_pPathLabel[i]->setVisible(false);
                m_pPathLineEdit[i]->setVisible(false);
                m_pPathSelectButton[i]->setVisible(false);
            }
        }
        // The tooltip texts are indexed the same as the paths.
        const char *tips[5] = {QT_TR_NOOP("PATH_PROJECTS"), QT_TR_NOOP("PATH_SERIES"), QT_TR_NOOP("PATH_SINGLE"),
                               QT_TR_NOOP("PATH_RESULTVIDEOS"), QT_TR_NOOP("PATH_PRESETS")};
        for (int i = 0; i < 5; ++i)
            m_pPathLineEdit[i]->setToolTip(tip(tips[i]));
    }

    // Gamma (hidden).
    {
        QVBoxLayout *box = nullptr;
        // The whole gamma group is hidden, but every apply still sends the spin box value to the
        // engine and writes it to the file.
        QGroupBox *g = group(pageLayout, QT_TRANSLATE_NOOP("HDROptionsWindow", "Gamma Optionen"), &box, true);
        auto *row = new QHBoxLayout;
        box->addLayout(row);
        row->addWidget(caption(p, tr("HDR Gamma-Wert")));
        m_pGammaSpinBox = doubleSpinBox(p);
        m_pGammaSpinBox->setFixedWidth(65);
        m_pGammaSpinBox->setDecimals(1);
        // The range 0.1 to 9.9 in steps of 0.1 contains the default of 2.2 from setTabDefaults.
        m_pGammaSpinBox->setRange(0.1, 9.9);
        m_pGammaSpinBox->setSingleStep(0.1);
        m_pGammaSpinBox->setToolTip(tip(QT_TR_NOOP("Tooltip HDR Gamma Wert")));
        row->addWidget(m_pGammaSpinBox);
        row->addSpacing(110);
        row->addWidget(caption(p, tr("Wird nur bei Fließkomma-Bildformaten genutzt."), -1));
        m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), p);
        m_pGammaViewCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip HDR Gamma View")));
        box->addWidget(m_pGammaViewCheckBox);
        m_pGammaViewCheckBox->setVisible(false);
        connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        g->setVisible(false);
    }

    // Language.
    {
        QVBoxLayout *box = nullptr;
        group(pageLayout, QT_TR_NOOP("Sprache"), &box, true);
        auto *row = new QHBoxLayout;
        box->addLayout(row);
        m_pLanguageLabel = caption(p, tr("Anzeigesprache"));
        m_pLanguageComboBox = comboBox(p);
        m_pLanguageComboBox->setFixedWidth(150);
        // Pairs of a display name and a locale code. The code is stored as item data, and
        // applyClicked and selectCurrentLanguage compare and pass that data.
        static const char *const kItems[8][2] = {{QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch"), "de_DE"},
                                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB"), "en_GB"},
                                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "English US"), "en_US"},
                                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "French"), "fr_FR"},
                                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian"), "it_IT"},
                                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol"), "es_ES"},
                                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "Japanese"), "jp_JP"},
                                                 {QT_TRANSLATE_NOOP("HDROptionsWindow", "Russian"), "ru_RU"}};
        QStringList items;
        for (const auto &item : kItems)
            items << text(item[0]);
        // A language appears only if COptions reports a valid translation for its locale.
        for (int i = 0; i < 8; ++i) {
            const QString locale = QString::fromLatin1(kItems[i][1]);
            if (COptions::isValidTranslation(locale))
                m_pLanguageComboBox->addItem(items[i], locale);
        }
        // If no translation is valid, English GB is still offered, so the box is never empty.
        if (m_pLanguageComboBox->count() == 0)
            m_pLanguageComboBox->addItem(items[1], QStringLiteral("en_GB"));
        // Selected before the signal is connected, so the initial selection neither enables Apply
        // nor shows the restart warning.
        selectCurrentLanguage();
        connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        m_pLanguageRestartLabel = caption(p, tr("Erfordert einen Neustart des Programms."), -1);
        row->addWidget(m_pLanguageLabel);
        row->addWidget(m_pLanguageComboBox);
        row->addSpacing(10);
        row->addWidget(m_pLanguageRestartLabel);
    }

    // OpenCL: only when start-up forced no calculation mode.
    QVBoxLayout *openCLBox = nullptr;
    {
        QGroupBox *g = group(pageLayout, QT_TR_NOOP("GPU Beschleunigung"), &openCLBox, true);
        m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), p);
        m_pOpenCLCheckBox->setToolTip(tip(QT_TR_NOOP("OpenCL aktivieren/deaktivieren")));
        // The box is usable only when the engine's force mode is 0 at construction. Otherwise the
        // group is hidden, and readSettings keeps the box unchecked.
        m_pOpenCLCheckBox->setEnabled(MP_UI_GetCalcForceMode() == 0);
        openCLBox->addWidget(m_pOpenCLCheckBox);
        connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        if (!m_pOpenCLCheckBox->isEnabled())
            g->setVisible(false);
    }

    // Tooltips: one horizontal layout; its large-screen spacing goes below the OpenCL row.
    {
        auto *g = new QGroupBox(tr("Groupbox ToolTips"));
        pageLayout->addWidget(g);
        auto *box = new QHBoxLayout(g);
        if (largeScreen()) {
            g->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
            openCLBox->addSpacing(12);
        }
        // The object name equals the ini key used for this box.
        m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), p);
        m_pToolTipsCheckBox->setObjectName(QStringLiteral("ToolTips/enabled"));
        m_pToolTipsCheckBox->setToolTip(tip(QT_TR_NOOP("ToolTips aktivieren/deaktivieren")));
        m_pToolTipsCheckBox->setChecked(true);
        box->addWidget(m_pToolTipsCheckBox);
        connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        g->setVisible(true);
    }

    // Progress display.
    {
        QVBoxLayout *box = nullptr;
        group(pageLayout, QT_TR_NOOP("Fortschrittsanzeige"), &box, true);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *row = new QHBoxLayout;
        box->addLayout(row);
        m_pProgressBarLabel = caption(p, tr("Fortschrittsbalken:"));
        // Four items. Index 3 is the default here, in setTabDefaults and in readSettings.
        m_pProgressBarComboBox = comboBox(p);
        m_pProgressBarComboBox->setFixedWidth(250);
        for (const char *item : {QT_TR_NOOP("ProgressBar Nie"), QT_TR_NOOP("ProgressBar nach 1/2 Sekunden"),
                                 QT_TR_NOOP("ProgressBar nach 1 Sekunden"), QT_TR_NOOP("ProgressBar Immer")})
            m_pProgressBarComboBox->addItem(text(item));
        m_pProgressBarComboBox->setCurrentIndex(3);
        m_pProgressBarComboBox->setToolTip(tip(QT_TR_NOOP("tooltip ProgressBar ComboBox")));
        row->addWidget(m_pProgressBarLabel);
        row->addWidget(m_pProgressBarComboBox);
        connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    }

    // Project compression (hidden).
    {
        // The compression group is hidden. Its slider and checkbox are still reset by
        // setTabDefaults.
        QVBoxLayout *box = nullptr;
        QGroupBox *g = group(pageLayout, QT_TR_NOOP("Projekte"), &box, true);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout *row = alignedRow(box);
        row->addWidget(caption(p, tr("Kompression")));
        m_pCompressionSlider = slider(p, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1,
                                      QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"), 2);
        m_pCompressionSlider->setToolTip(tip(QT_TR_NOOP("Tooltip Projektkompression")));
        row->addWidget(m_pCompressionSlider);
        row->addWidget(caption(p, QString(), 40));
        m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"), p);
        m_pMultithreadCompressionCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip MultithreadCompressionCheckBox")));
        row->addWidget(m_pMultithreadCompressionCheckBox);
        row->addSpacing(110);
        connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
        // clicked fires only for user clicks, not for setChecked. Resetting the checkbox to its
        // default therefore does not enable Apply through this connection.
        connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
        g->setVisible(false);
    }

    // Undo.
    {
        QVBoxLayout *box = nullptr;
        group(pageLayout, QT_TRANSLATE_NOOP("HDROptionsWindow", "Undo"), &box, true);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout *row1 = alignedRow(box);
        row1->addWidget(caption(p, tr("Undo-Speicherung")));
        m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), p);
        m_pUndoSaveCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip Undo in Projekten speichern")));
        row1->addWidget(m_pUndoSaveCheckBox);
        row1->addSpacing(110);
        // Through clicked, only a user click reaches UndoSaveChanged. readSettings and
        // applyClicked push the flag to the engine themselves.
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);

        QHBoxLayout *row2 = alignedRow(box);
        row2->addWidget(caption(p, QString()));
        row2->addWidget(caption(p, tr("maximale Undo-Stufen"), bySize(140, 180)));
        m_pUndoAmountComboBox = comboBox(p);
        m_pUndoAmountComboBox->setFixedWidth(bySize(100, 140));
        // The items' order must match undoAmountForIndex: item 5 maps to the largest count.
        for (const char *item : {"1", "5", "10", "20", "50", QT_TR_NOOP("beliebig")})
            m_pUndoAmountComboBox->addItem(text(item));
        m_pUndoAmountComboBox->setToolTip(tip(QT_TR_NOOP("tooltip m_pUndoMaxAmount")));
        row2->addWidget(m_pUndoAmountComboBox);
        row2->addWidget(caption(p, QString(), 20));
        row2->addWidget(caption(p, tr("minimal freier Speicherplatz"), bySize(147, 227)));
        m_pUndoSafetyMemSpinBox = doubleSpinBox(p);
        m_pUndoSafetyMemSpinBox->setFixedWidth(75);
        m_pUndoSafetyMemSpinBox->setDecimals(0);
        m_pUndoSafetyMemSpinBox->setSingleStep(1);
        m_pUndoSafetyMemSpinBox->setSuffix(tr(" GB"));
        double total = -1.0;
        double free = -1.0;
        MP_UI_GetDiskSpace(Helper::PerUserFolder().toUtf8().constData(), &total, &free);
        // A failed query (-1) leaves the maximum below the minimum: the range collapses to 1..1.
        m_pUndoSafetyMemSpinBox->setRange(1.0, std::trunc(total));
        if (total > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::trunc(total / 10.0));
        m_pUndoSafetyMemSpinBox->setToolTip(tip(QT_TR_NOOP("Tooltip UndoSafetySpeicherplatz")));
        row2->addWidget(m_pUndoSafetyMemSpinBox);
        connect(m_pUndoAmountComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    }

    // Preview size (hidden).
    {
        // The preview group is hidden. Its two checkable buttons share the previewSizeClicked
        // slot.
        QVBoxLayout *box = nullptr;
        QGroupBox *g = group(pageLayout, QT_TR_NOOP("Groupbox Previewgröße"), &box, true);
        auto *row = new QHBoxLayout;
        box->addLayout(row);
        row->addWidget(caption(p, tr("Previewgröße")));
        m_pPreview1to1Button = new QPushButton(tr("1:1 Pixel"), p);
        m_pPreviewFastButton = new QPushButton(tr("schnell"), p);
        for (QPushButton *b : {m_pPreview1to1Button, m_pPreviewFastButton}) {
            b->setCheckable(true);
            b->setFixedSize(bySize(120, 150), bySize(18, 26));
            row->addWidget(b);
            connect(b, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        }
        m_pPreview1to1Button->setToolTip(tip(QT_TR_NOOP("Tooltip 1:1 Pixel")));
        m_pPreviewFastButton->setToolTip(tip(QT_TR_NOOP("Tooltip Schnell")));
        row->addSpacing(30);
        row->addWidget(caption(p, QString(), -1));
        // The range 0.3 to 8.3 megapixels contains the default of 1.0 set by setTabDefaults.
        m_pPreviewSizeSpinBox = doubleSpinBox(p);
        m_pPreviewSizeSpinBox->setFixedWidth(150);
        m_pPreviewSizeSpinBox->setDecimals(2);
        m_pPreviewSizeSpinBox->setRange(0.3, 8.3);
        m_pPreviewSizeSpinBox->setSingleStep(0.1);
        m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        m_pPreviewSizeSpinBox->setToolTip(tip(QT_TR_NOOP("Tooltip HDR Preview Size")));
        row->addWidget(m_pPreviewSizeSpinBox);
        connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        g->setVisible(false);
    }
}

// Every group gets the same fixed width and left alignment through addGroup. The box lambda
// creates a checkbox with a translated label and tooltip on this page. The same layout pointer is
// reused, so each group's widgets go into the group created just before them.
void HDROptionsWindow::buildAutomaticsPage()
{
    QVBoxLayout *pageLayout = nullptr;
    m_pAutomaticsPage = page("properties_automatics", &pageLayout);
    QWidget *p = m_pAutomaticsPage;
    const int groupWidth = bySize(689, 877);
    auto addGroup = [&](const char *title, QVBoxLayout **box) {
        QGroupBox *g = group(pageLayout, title, box, false);
        g->setFixedWidth(groupWidth);
        (*box)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return g;
    };
    auto box = [&](const char *label, const char *tooltip) {
        auto *c = new QCheckBox(text(label), p);
        c->setToolTip(tip(tooltip));
        return c;
    };

    QVBoxLayout *layout = nullptr;
    QGroupBox *first = addGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "Primäre Anzeige"), &layout);
    {
        auto *row = new QHBoxLayout;
        layout->addLayout(row);
        m_pAutoFirstImageLabel = caption(p, tr("Erste Bildanzeige:"), 150);
        m_pAutoFirstImageComboBox = comboBox(p);
        m_pAutoFirstImageComboBox->setFixedWidth(bySize(200, 280));
        m_pAutoFirstImageComboBox->addItem(tr("HDR-Bild"));
        m_pAutoFirstImageComboBox->addItem(tr("Tonemapping/Post-Processing"));
        m_pAutoFirstImageComboBox->setToolTip(tip(QT_TR_NOOP("Tooltip AutoFirstImage ComboBox")));
        row->addWidget(m_pAutoFirstImageLabel);
        row->addWidget(m_pAutoFirstImageComboBox);
        connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        // The first-image group is hidden, but its combo is still saved, read and reset.
        first->setVisible(false);
    }

    // The safety group is the only visible group on this page. Unchecking its first box triggers
    // the warning in anythingChanged.
    addGroup(QT_TR_NOOP("Sicherheitsabfragen"), &layout);
    layout->setSpacing(12);
    m_pAutoSafeBoxCheckBox =
        box(QT_TR_NOOP("Sicherheitsabfragen immer anzeigen"), QT_TR_NOOP("Tooltip Sicherheitsabfragen CheckBox"));
    m_pAutoInfoBoxCheckBox =
        box(QT_TR_NOOP("Informationsdialoge immer anzeigen"), QT_TR_NOOP("Tooltip Informationsdialoge CheckBox"));
    for (QCheckBox *c : {m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox}) {
        layout->addWidget(c);
        connect(c, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    }

    QGroupBox *undo = addGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "automatische Undo-Punkte"), &layout);
    layout->setSpacing(12);
    layout->addLayout(new QHBoxLayout);
    m_pAutoUndoRAWCheckBox =
        box(QT_TRANSLATE_NOOP("HDROptionsWindow", "automatischen Undo-Punkt vor der RAW-Entwicklung"),
            QT_TR_NOOP("Tooltip AutoUndoRAW CheckBox"));
    m_pAutoUndoHDRpaintCheckBox =
        box(QT_TRANSLATE_NOOP("HDROptionsWindow", "automatischen Undo-Punkt vor dem HDR-Painter"),
            QT_TR_NOOP("Tooltip AutoUndoHDRpaint CheckBox"));
    m_pAutoUndoStencilCheckBox =
        box(QT_TRANSLATE_NOOP("HDROptionsWindow", "automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
            QT_TR_NOOP("Tooltip AutoUndoStencil CheckBox"));
    m_pAutoUndoSelectivePaintCheckBox =
        box(QT_TRANSLATE_NOOP("HDROptionsWindow", "automatischen Undo-Punkt vor dem selektiven Zeichnen"),
            QT_TR_NOOP("Tooltip AutoUndoSelectivePaint CheckBox"));
    m_pAutoUndoColorModuleCheckBox =
        box(QT_TRANSLATE_NOOP("HDROptionsWindow", "automatischen Undo-Punkt vor dem Farbmodul"),
            QT_TR_NOOP("Tooltip AutoUndoColorModule CheckBox"));
    for (QCheckBox *c : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                         m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox}) {
        layout->addWidget(c);
        // The five undo-point boxes and their group are hidden, but kAutomaticBoxes still saves
        // and loads them.
        c->setVisible(false);
        connect(c, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    }
    undo->setVisible(false);

    QGroupBox *prep = addGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildvorbereitung"), &layout);
    {
        auto *row = new QHBoxLayout;
        layout->addLayout(row);
        m_pAutoRawDevOnImportCheckBox =
            box(QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildvorbereitung bei Import anzeigen"),
                QT_TR_NOOP("Tooltip BildvorbereitungImport CheckBox"));
        row->addWidget(m_pAutoRawDevOnImportCheckBox);
        connect(m_pAutoRawDevOnImportCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        // Hidden as well. Its checkbox defaults to checked and is still stored.
        prep->setVisible(false);
    }

    // This group gets no widgets and stays hidden.
    QGroupBox *saving = addGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildspeicherung"), &layout);
    layout->setSpacing(12);
    saving->setVisible(false);
}

void HDROptionsWindow::buildButtonRow()
{
    // The row goes below the tab widget in the content column.
    auto *row = new QHBoxLayout;
    m_pContentLayout->addLayout(row);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(bySize(34, 42), bySize(34, 42));
    m_pDefaultButton->setToolTip(tip(QT_TR_NOOP("Einstellungen auf Standardwerte zurücksetzen")));
    // The default button sits at the bottom left. OK, Cancel and Apply follow at a shared fixed
    // size.
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pConfirmButton = new QPushButton(tr("OK"), this);
    m_pConfirmButton->setToolTip(tip(QT_TR_NOOP("Einstellungen Bestätigen")));
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(tip(QT_TR_NOOP("Einstellungen Abbrechen")));
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pApplyButton->setToolTip(tip(QT_TR_NOOP("Einstellungen Übernehmen")));
    for (QPushButton *b : {m_pConfirmButton, m_pCancelButton, m_pApplyButton}) {
        b->setFixedSize(bySize(76, 126), bySize(34, 42));
        row->addWidget(b);
    }
    // Without shell services, the cancel and apply buttons keep the default style.
    if (g_pShellServices) {
        g_pShellServices->redButtonStyleSheet(m_pCancelButton);
        g_pShellServices->greenButtonStyleSheet(m_pApplyButton);
    }
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    // Apply is the same method that OK calls before closing.
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
}
