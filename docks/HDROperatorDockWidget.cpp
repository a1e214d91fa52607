/*
 * Builds and drives the merge-operator dock: export buttons, fusion method and sum groups, the
 * operator list with one slider page per catalogue operator, weight presets, smoothing,
 * deghosting, depth-map and HDR-dynamics controls. The list rows and the parameter pages come from
 * readHDROperatorCatalogue. m_pppParameterSliders maps each list row and catalogue parameter slot
 * to its slider, or to null. User changes end in operatorUpdated or operatorUpdatedForced, which
 * build connects to the parent's slots of the same names; deghost changes go to the RAW
 * development window and the shell services instead. SaveProject and LoadProject store the state
 * under "OperatorDock/" keys.
 */
#include "docks/HDROperatorDockWidget.h"
#include "gui/ExportButtons.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "docks/DockIcons.h"

#include "docks/HDRPresetTable.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "gui/ClickLabel.h"
#include "gui/ComboBox.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "document/ExposureSeries.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <vector>

// Set at the end of build. The destructor clears it only if it still points to this dock, so when
// two docks exist the one built later is the one reachable here.
HDROperatorDockWidget *g_pHDROperatorDock = nullptr;

namespace {

// Catalogue names, styles and tooltips are translated under this context, separate from the dock's
// own tr context.
const char *const kCatalogueContext = "HDROperators.xml";
const char *const kPrefix = "OperatorDock/";

QString catalogueText(const QString &text)
{
    // The text is passed as UTF-8 bytes, the encoding translate takes for its source text.
    return QCoreApplication::translate(kCatalogueContext, text.toUtf8().constData());
}

// a below a screen width of 3840, b from there on.
int bySize(int a, int b)
{
    // Only the width counts. bySize(24, 32) gives 32 on a screen 3840 pixels wide and 24 on one
    // 2560 pixels wide.
    return MP_UI_GetScreenWidth() >= 3840 ? b : a;
}

QByteArray shippedCatalogue(bool *opened)
{
    // ":/" names a Qt resource. When the file cannot be opened, opened becomes false and an empty
    // array comes back, so build lists no operators.
    QFile file(QStringLiteral(":/operators/HDROperators.xml"));
    *opened = file.open(QIODevice::ReadOnly);
    return *opened ? file.readAll() : QByteArray();
}

QString key(const char *name)
{
    return QLatin1String(kPrefix) + QLatin1String(name);
}

// A stored fraction; a value that is missing or no finite number gives false.
bool readFraction(QSettings *settings, const QString &k, float *out)
{
    // A missing key returns false rather than 0, so each caller picks its own fallback:
    // applyFraction resets to the default, and LoadProject's parameter loop uses 0.
    if (!settings->contains(k))
        return false;
    bool ok = false;
    const float f = settings->value(k).toFloat(&ok);
    // A stored value that converts but is not finite is rejected too, so no slider receives an
    // infinity.
    if (!ok || !std::isfinite(f))
        return false;
    *out = f;
    return true;
}

void applyFraction(QSettings *settings, const QString &k, HDRSlider *slider)
{
    float f = 0.0f;
    // On a bad or missing value the slider does not keep its current position; it goes back to its
    // default.
    if (readFraction(settings, k, &f))
        slider->setRelativeValue(f);
    else
        slider->resetToDefault();
}

} // namespace

HDROperatorDockWidget::HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    bool opened = false;
    // Reads the catalogue compiled into the resources; the other constructor takes the bytes from
    // the caller.
    const QByteArray bytes = shippedCatalogue(&opened);
    build(bytes, opened);
}

HDROperatorDockWidget::HDROperatorDockWidget(const QByteArray &catalogue, const QString &title, QWidget *parent,
                                             Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // A null array counts as unopened and gives no operators. An empty but non-null array goes to
    // the parser, which logs an error and also yields none.
    build(catalogue, !catalogue.isNull());
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // Each row array is freed with delete[] to match build's new[]. m_uiOperatorCount must still
    // equal the number of rows build allocated.
    if (m_pppParameterSliders) {
        for (quint32 i = 0; i < m_uiOperatorCount; ++i)
            delete[] m_pppParameterSliders[i];
        delete[] m_pppParameterSliders;
    }
    // If another dock was built later and took the global pointer, the pointer is left alone.
    if (g_pHDROperatorDock == this)
        g_pHDROperatorDock = nullptr;
}

// Builds every control once, after the base class has set up m_pContentLayout and
// m_pContentWidget. m_uiOperatorCount is counted up from the parsed list, and the slider table is
// sized from it, so list rows, stack pages and table rows line up index for index. Most groups are
// created hidden. The dock's own signals are blocked around resetAll at the end, so building emits
// no update to the parent.
void HDROperatorDockWidget::build(const QByteArray &catalogue, bool opened)
{
    initDockIcons();
    m_uiOperatorCount = 0;
    const QVector<SHDRCatalogueOperator> operators =
        opened ? readHDROperatorCatalogue(catalogue) : QVector<SHDRCatalogueOperator>();
    const int S = GUI::ScreenStep();
    const int screen = MP_UI_GetScreenWidth();

    // With SetFixedSize the content stays at its size hint, so hidden group boxes take no room and
    // the dock shrinks to the visible controls.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    // The export buttons are added first, so they sit at the top of the content layout.
    createExportButtons();

    // HDR method.
    m_pHDRMethodGroupBox = new QGroupBox(tr("HDR Methode"), this);
    m_pHDRMethodGroupBox->setToolTip(GUI::TooltipHtml(tr("tooltip HDRFusion Groupbox")));
    auto *methodLayout = new QVBoxLayout(m_pHDRMethodGroupBox);
    methodLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *modeRow = new QHBoxLayout();
    auto *metricRow = new QHBoxLayout();
    methodLayout->addLayout(modeRow);
    methodLayout->addLayout(metricRow);
    m_pContentLayout->addWidget(m_pHDRMethodGroupBox);
    // The lambda captures S and modeRow by reference; both outlive every call made to it within
    // build.
    auto makeMode = [&](const char *icon, const char *tip, bool checked) {
        auto *b = new QPushButton(m_pHDRMethodGroupBox);
        b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        b->setFixedSize(S / 2 + 115, bySize(32, 40));
        b->setCheckable(true);
        b->setChecked(checked);
        b->setToolTip(GUI::TooltipHtml(tr(tip)));
        modeRow->addWidget(b);
        return b;
    };
    m_pHDRMode1Button = makeMode("HDRMode1", QT_TR_NOOP("tooltip 32-Bit HDR"), false);
    m_pHDRMode2Button = makeMode("HDRMode2", QT_TR_NOOP("tooltip 64-Bit ultra HDR"), true);
    // The two mode buttons are checkable, and updateFusionButtons sets both of them from the
    // fusion box, so exactly one ends up checked after each click.
    connect(m_pHDRMode1Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    connect(m_pHDRMode2Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    m_pScenarioLabel = new _QLabel(m_pHDRMethodGroupBox);
    m_pScenarioLabel->setText(tr("Szenario"));
    m_pScenarioLabel->setFixedWidth(80);
    metricRow->addWidget(m_pScenarioLabel);
    m_pFusionMetricComboBox = new GUI::CComboBox(m_pHDRMethodGroupBox);
    // The order of these items is the index the metric slot reports. LoadProject always puts the
    // box back to 0.
    for (const char *m :
         {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"), QT_TR_NOOP("Metrik: blaue Stunde"),
          QT_TR_NOOP("Metrik: Architektur"), QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
          QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pFusionMetricComboBox->addItem(tr(m));
    m_pFusionMetricComboBox->setFixedHeight(bySize(24, 32));
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    m_pFusionMetricComboBox->setCurrentIndex(0);
    m_pFusionMetricComboBox->setToolTip(GUI::TooltipHtml(tr("tooltip HDRFusion Metric Combobox")));
    metricRow->addWidget(m_pFusionMetricComboBox);
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    m_pFusionComboBox = new GUI::CComboBox(m_pHDRMethodGroupBox);
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    m_pFusionComboBox->setFixedSize(S + 245, bySize(24, 32));
    m_pFusionComboBox->setMaxVisibleItems(10);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(GUI::TooltipHtml(tr("tooltip HDRFusion Combobox")));
    methodLayout->addWidget(m_pFusionComboBox);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    // The whole method group starts hidden, together with its label and both combo boxes.
    m_pFusionComboBox->hide();
    m_pScenarioLabel->hide();
    m_pFusionMetricComboBox->hide();
    m_pHDRMethodGroupBox->hide();

    // Fusion sums.
    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion Sums Groupbox"), this);
    m_pFusionSumGroupBox->setToolTip(GUI::TooltipHtml(tr("tooltip Fusion Sums Groupbox")));
    auto *sumLayout = new QVBoxLayout(m_pFusionSumGroupBox);
    sumLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *sumRow = new QHBoxLayout();
    sumLayout->addLayout(sumRow);
    m_pContentLayout->addWidget(m_pFusionSumGroupBox);
    // The width differs per button: the sharpen button is 18 pixels narrower than the three sum
    // buttons (S / 4 + 36 against S / 4 + 54).
    auto makeSum = [&](const char *icon, const char *tip, int width) {
        auto *b = new QPushButton(m_pFusionSumGroupBox);
        b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        b->setToolTip(GUI::TooltipHtml(tr(tip)));
        b->setCheckable(true);
        b->setFixedSize(width, bySize(36, 42));
        return b;
    };
    m_pFusionSumButton = makeSum("FusionSum", QT_TR_NOOP("tooltip Fusion Sums Focus Squared"), S / 4 + 54);
    m_pFusionSum2Button = makeSum("FusionSum2", QT_TR_NOOP("tooltip Fusion Sums Focus Cubed"), S / 4 + 54);
    m_pFusionSum3Button = makeSum("FusionSum3", QT_TR_NOOP("tooltip Fusion Sums Focus Infinity"), S / 4 + 54);
    m_pFusionSharpButton = makeSum("FusionSharp", QT_TR_NOOP("tooltip Fusion Razor Sharp"), S / 4 + 36);
    sumRow->addWidget(m_pFusionSumButton);
    sumRow->addWidget(m_pFusionSum2Button);
    sumRow->addWidget(m_pFusionSum3Button);
    sumRow->addSpacing(20);
    sumRow->addWidget(m_pFusionSharpButton);
    // All four buttons share one slot, which tells them apart by sender().
    for (QPushButton *b : {m_pFusionSumButton, m_pFusionSum2Button, m_pFusionSum3Button, m_pFusionSharpButton})
        connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
    m_pFusionSumGroupBox->hide();

    // Operator list.
    m_pOperatorList = new _QListWidgetWithContextMenu(this);
    // Rows follow the catalogue order. The kernel name is stored under Qt::UserRole, where
    // currentOperatorKernel and listItemEntered read it. The catalogue's white opacity becomes the
    // alpha of the row's white background.
    for (const SHDRCatalogueOperator &op : operators) {
        ++m_uiOperatorCount;
        auto *item = new QListWidgetItem(catalogueText(op.name), m_pOperatorList);
        item->setData(Qt::UserRole, op.kernel);
        item->setBackground(QColor(255, 255, 255, op.whiteOpacity));
        // Only the first row is made current here; resetAll later moves to row 1 when there are
        // two or more operators.
        if (m_uiOperatorCount == 1)
            m_pOperatorList->setCurrentItem(item);
    }
    // The list is one row taller than its items: with 5 operators and a row hint of 20, the height
    // is 20 × 6 = 120. qMax keeps the row height at 8 or more, so an empty list is 8 pixels high.
    m_pOperatorList->setFixedHeight(qMax(8, m_pOperatorList->sizeHintForRow(0)) * int(m_uiOperatorCount + 1));
    // Each operator gets one row pointer with kHDROperatorSlots entries, all set to null. A slot
    // stays null unless a shown parameter in that slot gets a slider below. With no operators this
    // is a zero-length new[], which the destructor still deletes.
    m_pppParameterSliders = new HDRSlider **[m_uiOperatorCount];
    for (quint32 i = 0; i < m_uiOperatorCount; ++i) {
        m_pppParameterSliders[i] = new HDRSlider *[kHDROperatorSlots];
        for (int k = 0; k < kHDROperatorSlots; ++k)
            m_pppParameterSliders[i][k] = nullptr;
    }

    // Presets.
    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), this);
    m_pContentLayout->addWidget(m_pPresetGroupBox);
    // The preset group is added before the operator list, so it sits above it.
    m_pContentLayout->addWidget(m_pOperatorList);
    // The height has three steps: 66 at 3840 pixels or wider, 54 at 2560 or wider, and 50 below
    // that.
    m_pPresetGroupBox->setFixedHeight(screen >= 3840 ? 66 : (screen >= 2560 ? 54 : 50));
    m_pPresetGroupBox->setToolTip(GUI::TooltipHtml(tr("tooltip HDRPreset Groupbox")));
    const int presetTop = screen >= 3840 ? 12 : (screen >= 2560 ? 8 : 4);
    auto *presetLayout = new QVBoxLayout(m_pPresetGroupBox);
    presetLayout->setContentsMargins(4, presetTop, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(this);
    presetLayout->addWidget(m_pPresetComboBox);
    // Presets start at table row 1, so combo index i stands for g_HDRPresetTable[i + 1];
    // comboBoxIndexChanged and presetDiffers use the same mapping. A preset whose operator row
    // lies past the list is not added.
    for (int k = 1; k < kHDRPresetRows; ++k)
        if (int(g_HDRPresetTable[k].operatorRow) < m_pOperatorList->count())
            m_pPresetComboBox->addItem(tr(g_HDRPresetKeys[k]));
    m_pPresetComboBox->setMaxVisibleItems(41);
    m_pPresetComboBox->setMinimumWidth(245);
    m_pPresetComboBox->setFixedHeight(bySize(24, 32));
    // Index 3 is the starting preset. The connection is made after this call, so selecting it here
    // does not yet write any slider values.
    m_pPresetComboBox->setCurrentIndex(3);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);

    // Smoothing.
    m_pSmoothingGroupBox = new QGroupBox(this);
    // Copies the preset group's height, which was fixed above, so the two groups are the same
    // height.
    m_pSmoothingGroupBox->setFixedHeight(m_pPresetGroupBox->height());
    m_pSmoothingGroupBox->setToolTip(GUI::TooltipHtml(tr("tooltip HDRSmoothing Groupbox")));
    auto *smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothingLayout->setContentsMargins(4, presetTop, 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox);
    m_pSmoothingComboBox->setMinimumWidth(245);
    m_pSmoothingComboBox->setFixedHeight(bySize(24, 32));
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    m_pContentLayout->addWidget(m_pSmoothingGroupBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);

    // Parameter pages.
    m_pParameterGroupBox = new QGroupBox(this);
    auto *parameterLayout = new QVBoxLayout(m_pParameterGroupBox);
    parameterLayout->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(m_pParameterGroupBox);
    parameterLayout->addWidget(m_pParameterStack);
    m_pContentLayout->addWidget(m_pParameterGroupBox);
    // Both connections pass the row index, so list row r shows stack page r. operatorSelected runs
    // after the page switch because Qt calls slots in the order they were connected.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    // A reset chosen from the list's context menu reaches the same slot as a double click.
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // Mouse tracking lets itemEntered fire while no button is pressed, which drives the list
    // tooltip.
    m_pOperatorList->setMouseTracking(true);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);
    for (int row = 0; row < operators.size(); ++row) {
        const SHDRCatalogueOperator &op = operators[row];
        auto *page = new QWidget(this);
        m_pParameterStack->addWidget(page);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const int n = op.parameters.size();
        // Sliders are placed by their order attribute: for each order j, every slot is checked. A
        // parameter with order 2 in slot 0 therefore sits below one with order 1 in slot 3, but is
        // still stored at slot 0. A parameter whose order is negative, or not below the parameter
        // count, gets no slider.
        for (int j = 0; j < n; ++j) {
            for (int slot = 0; slot < n; ++slot) {
                const SHDRCatalogueParameter &p = op.parameters[slot];
                if (p.order != j || !p.isShown())
                    continue;
                auto *slider = new HDRSlider(page, catalogueText(p.name), catalogueText(p.low), catalogueText(p.high),
                                             p.unit, p.minimum, p.maximum, 5, p.grating, false, catalogueText(p.style),
                                             false, 1);
                // Sliders are stored by catalogue slot, not by their position on the page, so
                // getOperatorParameters and the presets address parameters by slot.
                m_pppParameterSliders[row][slot] = slider;
                pageLayout->addWidget(slider);
                slider->setToolTip(GUI::TooltipHtml(catalogueText(p.tooltip)));
                // The catalogue default is both the starting value and the value resetToDefault
                // returns to.
                slider->setRelativeValue(p.defaultFraction);
                slider->setRelativeDefaultValue(p.defaultFraction);
                connect(slider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
    }
    // Runs once the pages exist; it does nothing when g_pShellServices is null.
    updateStyleSheets();

    // Deghosting.
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
    auto *deghostLayout = new QVBoxLayout(m_pDeGhostGroupBox);
    deghostLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The group's check state is the deghost on/off switch that SaveProject stores and the RAW
    // window sync copies.
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setToolTip(GUI::TooltipHtml(tr("RAW DeGhost Groupbox")));
    m_pContentLayout->addWidget(m_pDeGhostGroupBox);
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    auto *localRow = new QHBoxLayout();
    deghostLayout->addLayout(localRow);
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(GUI::TooltipHtml(tr("tooltip use local MTB")));
    m_pDeGhostLocalCheckBox->setChecked(false);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
    m_pDeGhostLocalComboBox->setFixedSize(S / 2 + 130, bySize(24, 32));
    m_pDeGhostLocalComboBox->setToolTip(GUI::TooltipHtml(tr("LocalMTB Method")));
    for (const char *m : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"), QT_TR_NOOP("Menschen/Tiere"),
                          QT_TR_NOOP("Sportwagen/Feuer")})
        m_pDeGhostLocalComboBox->addItem(tr(m));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    // Starts at method 2 and disabled; updateDeGhostLocalComboBox enables it only when both the
    // local box and the group are checked.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    // Created with the dock as parent. Adding it to deghostLayout below moves it into the group
    // box.
    m_pDeGhostBlendSlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                          200, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pDeGhostBlendSlider->setRelativeDefaultValue(0.5f);
    m_pDeGhostBlendSlider->setToolTip(GUI::TooltipHtml(tr("RAW DeGhost Slider Intensität")));
    m_pDeGhostSlider = new HDRSlider(
        this, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, 5, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
                       "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, "
                       "stop:0.95 #ffffff, stop:1.00 #3f3f3f"),
        false, 1);
    m_pDeGhostSlider->setRelativeDefaultValue(0.5f);
    // Only the sharpness slider is moved to its default here; LoadProject resets both deghost
    // sliders.
    m_pDeGhostSlider->resetToDefault();
    m_pDeGhostSlider->setToolTip(GUI::TooltipHtml(tr("RAW DeGhost Slider Schärfe")));
    deghostLayout->addWidget(m_pDeGhostBlendSlider);
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    deghostLayout->addWidget(m_pDeGhostSlider);
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setToolTip(GUI::TooltipHtml(tr("tooltip panorama checkbox")));
    deghostLayout->addWidget(m_pDeGhostPanoramaCheckBox);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    // Every deghost control starts hidden.
    m_pDeGhostLocalCheckBox->hide();
    m_pDeGhostLocalComboBox->hide();
    m_pDeGhostGroupBox->hide();
    m_pDeGhostBlendSlider->hide();
    m_pDeGhostSlider->hide();
    m_pDeGhostPanoramaCheckBox->hide();
    m_pDeGhostGroupBox->hide();

    // Depth map.
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
    auto *depthLayout = new QVBoxLayout(m_pDepthmapGroupBox);
    depthLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pContentLayout->addWidget(m_pDepthmapGroupBox);
    // The two leading spaces keep the text apart from the icon.
    m_pDepthmapInvertButton = new QPushButton(QStringLiteral("  ") + tr("Tiefenkarte invertieren"), m_pDepthmapGroupBox);
    m_pDepthmapInvertButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureSeriesInvertOrder")));
    m_pDepthmapInvertButton->setToolTip(GUI::TooltipHtml(tr("tooltip Tiefenkarte invertieren checkbox")));
    m_pDepthmapInvertButton->setFixedHeight(bySize(28, 36));
    m_pDepthmapInvertButton->setCheckable(true);
    depthLayout->addWidget(m_pDepthmapInvertButton);
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
    m_pDepthmapSmoothSlider = new HDRSlider(this, tr("Depthmap Glättung"), tr("-"), tr("+"), QStringLiteral("%"), 0,
                                            100, 10, 1, false, QString(), false, 1);
    m_pDepthmapSmoothSlider->setGrooveGradient(QStringLiteral(
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
        "#afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f"));
    m_pDepthmapSmoothSlider->setRelativeValue(0.5f);
    m_pDepthmapSmoothSlider->setRelativeDefaultValue(0.5f);
    m_pDepthmapSmoothSlider->setToolTip(GUI::TooltipHtml(tr("Tooltip Depthmap Smooth Slider")));
    depthLayout->addWidget(m_pDepthmapSmoothSlider);
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    m_pDepthmapErodeSlider = new HDRSlider(this, tr("Depthmap Erode"), tr("-"), tr("+"), QStringLiteral("%"), 0, 100,
                                           10, 1, false, QString(), false, 1);
    m_pDepthmapErodeSlider->setGrooveGradient(QStringLiteral(
        "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 "
        "#9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, stop:1 #5f5f5f"));
    m_pDepthmapErodeSlider->setRelativeValue(0.0f);
    m_pDepthmapErodeSlider->setRelativeDefaultValue(0.0f);
    m_pDepthmapErodeSlider->setToolTip(GUI::TooltipHtml(tr("Tooltip Depthmap Erode Slider")));
    depthLayout->addWidget(m_pDepthmapErodeSlider);
    connect(m_pDepthmapErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
    m_pDepthmapSaveButton = new QPushButton(tr("Tiefenkarte speichern"), m_pDepthmapGroupBox);
    m_pDepthmapSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("TiefenkarteSpeichern")));
    m_pDepthmapSaveButton->setToolTip(GUI::TooltipHtml(tr("tooltip Tiefenkarte speichern button")));
    m_pDepthmapSaveButton->setFixedHeight(bySize(30, 38));
    depthLayout->addWidget(m_pDepthmapSaveButton);
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
    m_pDepthmapGroupBox->hide();

    // HDR-Dynamik.
    m_pSigmoidGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
    auto *sigmoidLayout = new QVBoxLayout(m_pSigmoidGroupBox);
    sigmoidLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pContentLayout->addWidget(m_pSigmoidGroupBox);
    m_pSigmoidSlider = new HDRSlider(this, tr("Kompression"), tr("-"), tr("+"), QStringLiteral("%"), -100, 100, 10, 1,
                                     false, QString(), false, 1);
    m_pSigmoidSlider->setRelativeValue(0.5f);
    m_pSigmoidSlider->setRelativeDefaultValue(0.5f);
    m_pSigmoidSlider->setToolTip(GUI::TooltipHtml(tr("HDR Dynamik Slider Tooltip")));
    sigmoidLayout->addWidget(m_pSigmoidSlider);
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    auto *dynRow = new QHBoxLayout();
    sigmoidLayout->addLayout(dynRow);
    // Each button gets its own horizontal alignment, so the three sit at the left, centre and
    // right of the row.
    auto makeDyn = [&](const char *text, const char *tip, Qt::Alignment align) {
        auto *b = new QPushButton(tr(text), m_pSigmoidGroupBox);
        b->setToolTip(GUI::TooltipHtml(tr(tip)));
        b->setFixedSize(S / 3 + 75, bySize(24, 32));
        dynRow->addWidget(b, 0, align | Qt::AlignVCenter);
        return b;
    };
    m_pSigmoidDarkButton =
        makeDyn(QT_TR_NOOP("Hochkontrast"), QT_TR_NOOP("Tooltip Sigmoid Hochkontrast Button"), Qt::AlignLeft);
    connect(m_pSigmoidDarkButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidDarkButtonClicked);
    m_pSigmoidOptimalButton =
        makeDyn(QT_TR_NOOP("Optimal"), QT_TR_NOOP("Tooltip Sigmoid Optimal Button"), Qt::AlignHCenter);
    connect(m_pSigmoidOptimalButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
    m_pSigmoidBrightButton =
        makeDyn(QT_TR_NOOP("Komprimiert"), QT_TR_NOOP("Tooltip Sigmoid Komprimiert Button"), Qt::AlignRight);
    connect(m_pSigmoidBrightButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidBrightButtonClicked);
    m_pSigmoidCurveLabel = new _QLabel(m_pSigmoidGroupBox);
    // The label has the same size as updateSigmoidCurve's buffer (S + 236 by S * 3 / 4 + 150), so
    // the drawn curve fills it pixel for pixel.
    m_pSigmoidCurveLabel->setFixedSize(S + 236, S * 3 / 4 + 150);
    m_pSigmoidCurveLabel->setToolTip(GUI::TooltipHtml(tr("tooltip HDR Dynamik Label Tooltip")));
    sigmoidLayout->addWidget(m_pSigmoidCurveLabel);
    m_pDynamicRangeLabel = new QLabel(m_pSigmoidGroupBox);
    m_pDynamicRangeLabel->setFixedSize(S + 236, bySize(24, 32));
    m_pDynamicRangeLabel->setToolTip(GUI::TooltipHtml(tr("tooltip HDR Dynamik anzeige")));
    sigmoidLayout->addWidget(m_pDynamicRangeLabel);
    m_pDynamicRangeLabel->hide();
    m_pSigmoidGroupBox->hide();

    // Finish.
    if (QWidget *p = parentWidget()) {
        connect(this, SIGNAL(operatorUpdated()), p, SLOT(operatorUpdated()));
        connect(this, SIGNAL(operatorUpdatedForced()), p, SLOT(operatorUpdatedForced()));
    }
    // width() is read before the dock is shown, so the preset box takes the dock's width at this
    // point, less 40.
    m_pPresetComboBox->setFixedWidth(width() - 40);
    m_pOperatorList->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    // The dock starts 90 pixels high, with the list, smoothing, parameter and dynamics groups
    // hidden.
    setFixedHeight(90);
    m_pSigmoidGroupBox->hide();
    // resetAll changes the list row, which would emit operatorUpdated to the parent; blocking the
    // dock's own signals keeps construction quiet. The list's signals are not blocked, so the
    // stack page and operatorSelected still follow the row.
    const bool blocked = blockSignals(true);
    resetAll();
    blockSignals(blocked);
    g_pHDROperatorDock = this;
    m_pContentWidget->adjustSize();
}

void HDROperatorDockWidget::createExportButtons()
{
    // The texts GUI::CreateExportButtons looks up in this dock's context.
    [[maybe_unused]] static const char *const kExportTexts[] = {
        QT_TR_NOOP("Export -> Lightroom"),
        QT_TR_NOOP("Export -> Photoshop"),
        QT_TR_NOOP("Export -> Photoshop Elements"),
        QT_TR_NOOP("Abbrechen"),
        QT_TR_NOOP("tooltip Abschließen and Export to LR"),
        QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"),
        QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"),
        QT_TR_NOOP("tooltip Export Abbrechen")};
    // SExportButtons holds the addresses of the four members, so CreateExportButtons can fill them
    // in. The connections below need them filled.
    const GUI::SExportButtons buttons{&m_pExportLRButton, &m_pExportPSButton, &m_pExportPSEButton, &m_pExportCancelButton};
    GUI::CreateExportButtons(buttons, this, m_pContentLayout, "HDROperatorDockWidget");
    connect(m_pExportLRButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportLRButtonClicked);
    connect(m_pExportPSButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSButtonClicked);
    connect(m_pExportPSEButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSEButtonClicked);
    connect(m_pExportCancelButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportCancelButtonClicked);
    // Styling follows the connections; updateExportButtonStyles repeats it later with the same
    // four buttons.
    GUI::StyleExportButtons(buttons);
}

QString HDROperatorDockWidget::getInfoText()
{
    return tr("HDROperatorDockWidget tavrel");
}

int HDROperatorDockWidget::currentSliderRow() const
{
    // Returns -1 instead of a row with no slider table entry: when nothing is current, or when the
    // list has more rows than m_uiOperatorCount. Callers use it to guard indexing into
    // m_pppParameterSliders.
    const int row = m_pOperatorList ? m_pOperatorList->currentRow() : -1;
    return row >= 0 && quint32(row) < m_uiOperatorCount ? row : -1;
}

QString HDROperatorDockWidget::currentOperatorKernel() const
{
    QListWidgetItem *item = m_pOperatorList ? m_pOperatorList->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::getOperatorParameters(float params[11][256]) const
{
    // The output is 11 rows of 256 floats, and the 11 matches kHDROperatorSlots. Everything is
    // zeroed; then only element 0 of each row gets that slot's slider fraction. Slots without a
    // slider stay 0, and so does everything when no operator is current.
    for (int r = 0; r < 11; ++r)
        for (int i = 0; i < 256; ++i)
            params[r][i] = 0.0f;
    const int row = currentSliderRow();
    if (row < 0)
        return;
    for (int k = 0; k < kHDROperatorSlots; ++k)
        if (HDRSlider *s = m_pppParameterSliders[row][k])
            params[k][0] = s->relativeValue();
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    // Copies the RAW development window's deghost settings into this dock; each source control is
    // checked for null on its own.
    HDRRAWDevelopmentWindow *raw = g_pRAWDevelopmentWindow;
    if (!raw)
        return;
    QObject *controls[] = {m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider, m_pDeGhostSlider,
                           m_pDeGhostPanoramaCheckBox};
    bool was[5];
    // Blocked so the copy runs no deghost slot. The group box is not blocked, but setChecked emits
    // toggled and not the clicked signal the dock connects, so it triggers no slot either.
    for (int i = 0; i < 5; ++i)
        was[i] = controls[i]->blockSignals(true);
    if (raw->m_pDeGhostGroupBox)
        m_pDeGhostGroupBox->setChecked(raw->m_pDeGhostGroupBox->isChecked());
    if (raw->m_pDeGhostLocalCheckBox)
        m_pDeGhostLocalCheckBox->setChecked(raw->m_pDeGhostLocalCheckBox->isChecked());
    if (raw->m_pDeGhostLocalComboBox)
        m_pDeGhostLocalComboBox->setCurrentIndex(raw->m_pDeGhostLocalComboBox->currentIndex());
    // Runs after the check states are copied, because the method box's enabled state depends on
    // them.
    updateDeGhostLocalComboBox();
    if (raw->m_pDeGhostBlendSlider)
        m_pDeGhostBlendSlider->setRelativeValue(raw->m_pDeGhostBlendSlider->relativeValue());
    if (raw->m_pDeGhostSlider)
        m_pDeGhostSlider->setRelativeValue(raw->m_pDeGhostSlider->relativeValue());
    if (raw->m_pDeGhostPanoramaCheckBox)
        m_pDeGhostPanoramaCheckBox->setChecked(raw->m_pDeGhostPanoramaCheckBox->isChecked());
    for (int i = 0; i < 5; ++i)
        controls[i]->blockSignals(was[i]);
}

void HDROperatorDockWidget::updateDynamicRangeLabel()
{
    CExposureSeries *series = g_pCurrentExposureSeries;
    // Without a current series the label keeps its old text.
    if (!series)
        return;
    const bool previewShown = g_pShellServices && g_pShellServices->isPreviewModeButtonVisible();
    // In preview mode, while the preview button is visible, the label shows a note instead of a
    // ratio.
    if (COptions::instance()->m_bPreviewMode && previewShown) {
        m_pDynamicRangeLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    const double r = series->m_fDynamicRatio;
    // A ratio of 255 reads as " 255:1 ( 8.00 EV)" after the "Dynamik:" text: log2(255 + 1) is 8,
    // and %5.2f pads it to five characters.
    m_pDynamicRangeLabel->setText(tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", r) + QStringLiteral("(") +
                                  QString::asprintf("%5.2f", std::log2(r + 1.0)) + QStringLiteral(" EV)"));
}

void HDROperatorDockWidget::setImportApplication(const QString &application, const QString &mode)
{
    // Passes the four export button members to ShowExportButtons, together with the application
    // name and mode.
    GUI::ShowExportButtons({&m_pExportLRButton, &m_pExportPSButton, &m_pExportPSEButton, &m_pExportCancelButton},
                           application, mode);
}

void HDROperatorDockWidget::updateExportButtonStyles()
{
    GUI::StyleExportButtons({&m_pExportLRButton, &m_pExportPSButton, &m_pExportPSEButton, &m_pExportCancelButton});
}

void HDROperatorDockWidget::updateStyleSheets()
{
    if (m_pParameterStack && g_pShellServices)
        m_pParameterStack->setStyleSheet(
            g_pShellServices->expandStyleSheet(QStringLiteral("QWidget { background-color: transparent; }"), 0));
}

void HDROperatorDockWidget::resetAll()
{
    // Each operator's sliders go back to their catalogue defaults with their signals blocked. Row
    // 1 then becomes current when there are at least two operators, otherwise row 0; with no
    // operators, row 0 matches nothing. Finally the sigmoid slider is reset and its curve redrawn.
    for (quint32 i = 0; i < m_uiOperatorCount; ++i)
        resetOperatorSliders(int(i));
    m_pOperatorList->setCurrentRow(m_uiOperatorCount > 1 ? 1 : 0);
    m_pSigmoidSlider->resetToDefault();
    updateSigmoidCurve();
}

void HDROperatorDockWidget::resetPresetToDefault()
{
    // The same starting preset that build selects. If the index changes, comboBoxIndexChanged
    // applies that preset.
    m_pPresetComboBox->setCurrentIndex(3);
}

void HDROperatorDockWidget::resetOperatorSliders(int row)
{
    // The row, the table and the row's pointer are all checked, so any row number may be passed
    // in.
    if (!m_pppParameterSliders || row < 0 || quint32(row) >= m_uiOperatorCount || !m_pppParameterSliders[row])
        return;
    for (int k = 0; k < kHDROperatorSlots; ++k)
        if (HDRSlider *s = m_pppParameterSliders[row][k]) {
            // Blocked so each reset does not run parameterSliderValueChanged on its own; callers
            // emit one update afterwards.
            const bool b = s->blockSignals(true);
            s->resetToDefault();
            s->blockSignals(b);
        }
}

bool HDROperatorDockWidget::presetDiffers() const
{
    // Tells whether the current state has moved away from the chosen preset. It counts as
    // different when the combo index has no table row, when the preset's operator is not the
    // current row, or when one of slots 0 to 4 differs. Slots without a slider are skipped. The
    // fractions are compared for exact equality, with no tolerance.
    const int i = m_pPresetComboBox->currentIndex();
    // An empty combo box gives index -1, which maps to table row 0 and passes this check.
    if (i + 1 < 0 || i + 1 >= kHDRPresetRows)
        return true;
    const HDRPresetRow &preset = g_HDRPresetTable[i + 1];
    const int row = int(preset.operatorRow);
    if (row < 0 || row != m_pOperatorList->currentRow())
        return true;
    if (quint32(row) >= m_uiOperatorCount)
        return true;
    for (int k = 0; k < 5; ++k)
        if (HDRSlider *s = m_pppParameterSliders[row][k])
            if (s->relativeValue() != preset.fractions[k])
                return true;
    return false;
}

void HDROperatorDockWidget::updateSmoothingComboBox()
{
    // Rebuilds the smoothing choices for the current operator. Item 0, "individuell", carries -1;
    // each other item carries the fraction it writes into slot 4.
    QListWidgetItem *item = m_pOperatorList->currentItem();
    m_pSmoothingGroupBox->setTitle((item ? item->text() : QString()) + QStringLiteral(" ") + tr("Glättung"));
    // Blocked so that clearing and filling the box does not run smoothingSelected.
    const bool b = m_pSmoothingComboBox->blockSignals(true);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
    const int row = currentSliderRow();
    // Row 0, or no current row, gets only the individual item in a disabled box; every other
    // operator gets the four smoothing steps.
    if (row <= 0) {
        m_pSmoothingComboBox->setEnabled(false);
    } else {
        m_pSmoothingComboBox->setEnabled(true);
        const char *texts[] = {"scharf", QT_TR_NOOP("normal"), "weich", QT_TR_NOOP("sehr weich")};
        const float values[] = {0.0f, 0.25f, 0.5f, 0.75f};
        for (int i = 0; i < 4; ++i)
            m_pSmoothingComboBox->addItem(tr(texts[i]), values[i]);
        // If slot 4's fraction lies within 0.01 of a step, that step is selected: 0.26 selects the
        // 0.25 step at index 2. Otherwise the box stays on item 0.
        if (HDRSlider *s = m_pppParameterSliders[row][4]) {
            const float f = s->relativeValue();
            for (int i = 0; i < 4; ++i)
                if (std::fabs(values[i] - f) <= 0.01f) {
                    m_pSmoothingComboBox->setCurrentIndex(i + 1);
                    break;
                }
        }
    }
    m_pSmoothingComboBox->blockSignals(b);
}

void HDROperatorDockWidget::updateFusionButtons()
{
    // Any index other than 0 counts as integral fusion; the mode buttons and the metric controls
    // follow from that.
    const bool integral = m_pFusionComboBox->currentIndex() != 0;
    m_pHDRMode1Button->setChecked(!integral);
    m_pHDRMode2Button->setChecked(integral);
    m_pScenarioLabel->setVisible(integral);
    m_pFusionMetricComboBox->setVisible(integral);
}

void HDROperatorDockWidget::updateDeGhostLocalComboBox()
{
    // The method box can be used only when local deghosting and deghosting as a whole are both
    // switched on.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
}

void HDROperatorDockWidget::updateSigmoidCurve()
{
    // Draws the curve for the sigmoid slider's fraction into a W by H buffer of 32-bit pixels;
    // with a screen step of 40 that is 276 by 180.
    const int s = GUI::ScreenStep();
    const int W = s + 236;
    const int H = s * 3 / 4 + 150;
    std::vector<std::uint32_t> buffer(size_t(W) * size_t(H));
    MP_UI_DrawSigmoidCurve(buffer.data(), W, H, W, m_pSigmoidSlider->relativeValue());
    // The stride is W pixels for the drawing call and W * 4 bytes for the image, which agree for
    // 4-byte pixels. A QImage built on external data does not copy it, so the pixmap must be made
    // while buffer is still alive.
    const QImage image(reinterpret_cast<const uchar *>(buffer.data()), W, H, W * 4, QImage::Format_ARGB32);
    SThreadSafePixmap pixmap(&image);
    m_pSigmoidCurveLabel->setPixmap(pixmap.m_Pixmap);
}

// ---- Slots ----------------------------------------------------------------------------------

void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    // Writes the preset's fractions into slots 0 to 4 of its operator, selects that operator's row
    // and emits operatorUpdated. Index i uses table row i + 1. A preset whose operator row has no
    // slider table row is ignored.
    if (index + 1 < 0 || index + 1 >= kHDRPresetRows)
        return;
    const HDRPresetRow &preset = g_HDRPresetTable[index + 1];
    const int row = int(preset.operatorRow);
    if (row < 0 || quint32(row) >= m_uiOperatorCount)
        return;
    // Only the first five slots are set; the operator's later slots keep their values.
    for (int k = 0; k < 5; ++k)
        if (HDRSlider *s = m_pppParameterSliders[row][k])
            s->setRelativeValue(preset.fractions[k]);
    // If the row changes, currentRowChanged fires, which switches the stack page and runs
    // operatorSelected.
    m_pOperatorList->setCurrentRow(row);
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::operatorSelected(int)
{
    // If the state no longer matches the preset, the box drops to index 0. When the index actually
    // changes, currentIndexChanged runs comboBoxIndexChanged(0), which applies table row 1.
    if (presetDiffers())
        m_pPresetComboBox->setCurrentIndex(0);
    updateSmoothingComboBox();
    QListWidgetItem *item = m_pOperatorList->currentItem();
    // The parameter group is titled with the operator's display name, or left empty when nothing
    // is current.
    m_pParameterGroupBox->setTitle(item ? item->text() : QString());
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    // Same check as for a row change: moving a slider away from the preset's value drops the
    // preset box to index 0.
    if (presetDiffers())
        m_pPresetComboBox->setCurrentIndex(0);
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // The double-clicked row is reset, and it need not be the current row. The preset check and
    // the smoothing box then look at the current row.
    resetOperatorSliders(m_pOperatorList->row(item));
    if (presetDiffers())
        m_pPresetComboBox->setCurrentIndex(0);
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem *item)
{
    if (!item)
        return;
    // The tooltip is looked up in the catalogue context as "tooltip " followed by the kernel name.
    // It is set on the whole list, not on the item, and is replaced each time the mouse enters a
    // row.
    m_pOperatorList->setToolTip(
        GUI::TooltipHtml(catalogueText(QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString())));
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // Item 0 ("individuell") changes nothing, and -1 from a cleared box is ignored as well.
    if (index <= 0)
        return;
    const int row = currentSliderRow();
    if (row < 0)
        return;
    // Slot 4 is the slot the smoothing steps write; an operator without a slider there only resets
    // the preset.
    if (HDRSlider *s = m_pppParameterSliders[row][4])
        s->setRelativeValue(m_pSmoothingComboBox->itemData(index).toFloat());
    // Blocked so the preset slot does not run and overwrite the smoothing value just set.
    const bool b = m_pPresetComboBox->blockSignals(true);
    m_pPresetComboBox->setCurrentIndex(0);
    m_pPresetComboBox->blockSignals(b);
    emit operatorUpdated();
}

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // The sender decides the fusion index. Setting the combo box emits fusionComboBoxIndexChanged
    // when the index changes, which forces an operator update.
    if (sender() == m_pHDRMode1Button) {
        m_pFusionComboBox->setCurrentIndex(0);
        if (g_pShellServices)
            g_pShellServices->addUsageEvent(QStringLiteral("0315_HDRFusionSelected"));
    } else if (sender() == m_pHDRMode2Button) {
        m_pFusionComboBox->setCurrentIndex(1);
        if (g_pShellServices)
            g_pShellServices->addUsageEvent(QStringLiteral("0316_ultraHDRFusionSelected"));
    }
    // Brings both buttons into line, which also re-checks a mode button the user had just
    // unchecked by clicking it again.
    updateFusionButtons();
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose())
        GUI::Log(QStringLiteral("fusionComboBoxIndexChanged: ") + QString::number(index));
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose())
        GUI::Log(QStringLiteral("fusionMetricComboBoxIndexChanged: ") + QString::number(index));
    if (g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0318_HDRSzenarioComboBox"));
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    // The three sum buttons are exclusive but may all be off: checking one unchecks the other two,
    // and unchecking one leaves all three off. setChecked emits no clicked signal, so this does
    // not re-enter the slot. The sharpen button is independent. Every click forces an operator
    // update.
    QPushButton *sums[] = {m_pFusionSumButton, m_pFusionSum2Button, m_pFusionSum3Button};
    const char *events[] = {"0319_FusionSum1Clicked", "0320_FusionSum2Clicked", "0321_FusionSum3Clicked"};
    for (int i = 0; i < 3; ++i) {
        if (sender() != sums[i])
            continue;
        if (g_pShellServices)
            g_pShellServices->addUsageEvent(QLatin1String(events[i]));
        if (sums[i]->isChecked())
            for (int j = 0; j < 3; ++j)
                if (j != i)
                    sums[j]->setChecked(false);
    }
    if (sender() == m_pFusionSharpButton && g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0323_FusionSharpenClicked"));
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    updateSigmoidCurve();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::dynamicButton(const char *counter, const char *event, double power)
{
    // Counts the use, logs the event, then runs optimizeDynamic with the button's exponent: 6.0
    // for high contrast, 2.2 for optimal and 0.5 for compressed.
    if (g_pShellServices) {
        if (g_pShellServices->m_pHDRStatistic)
            g_pShellServices->m_pHDRStatistic->addValue(QLatin1String(counter), 1);
        g_pShellServices->addUsageEvent(QLatin1String(event));
    }
    optimizeDynamic(power);
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    dynamicButton("m_iHDRDynamicHighUsed", "0304_DynamicHighContrast", 6.0);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    dynamicButton("m_iHDRDynamicOptimalUsed", "0305_DynamicNormal", 2.2);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    dynamicButton("m_iHDRDynamicCompressedUsed", "0306_DynamicCompressed", 0.5);
}

bool HDROperatorDockWidget::askQuestion(const QString &title, const QString &text)
{
    // The button style depends on screen width: larger minimum sizes at 3840 pixels or wider.
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    GUI::ExecModal(box);
    // Returns true only when the yes button closed the box.
    return box.isYesClicked();
}

void HDROperatorDockWidget::optimizeDynamic(double power)
{
    // Sets the sigmoid fraction to (1 - L)^power over several passes, where L is the average
    // luminance of the current HDR image. Each pass forces an update, so the next pass measures
    // the new result. Example: L = 0.36 with power 2.2 gives 0.64^2.2 ≈ 0.375. An L above 1 clamps
    // the base to 0, so the fraction becomes 0.
    IImagePreviewSurface *view = g_pShellServices ? g_pShellServices->m_pImagePreview : nullptr;
    // The view state is saved first and restored at the end, around any switch of the preview
    // mode.
    if (view)
        view->saveViewState();
    bool switched = false;
    // Outside preview mode the user is asked whether to switch into it for the run. The switch is
    // undone afterwards only if it was actually made.
    if (!COptions::instance()->m_bPreviewMode &&
        askQuestion(tr("HDR-Dynamik Optimierung"),
                    tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser "
                       "zwischenzeitlich aktiviert werden?"))) {
        if (view) {
            view->setPreviewModeChecked(!view->isPreviewModeChecked());
            switched = true;
        }
    }
    // -1 lies more than 0.01 away from any luminance of 0 or more, so at least two passes run in
    // that case.
    float previous = -1.0f;
    // The loop stops once L changes by 0.01 or less between passes, and after 10 passes at the
    // most.
    for (int pass = 1; pass <= 10; ++pass) {
        int w = 0;
        int h = 0;
        const uint16_t *image = g_pShellServices ? g_pShellServices->getHDRImage(&w, &h) : nullptr;
        // Without an image, or with a zero size, L is 0, so the fraction becomes 1^power = 1.
        const float L = image && w > 0 && h > 0 ? MP_GetAverageLuminance(float(w), float(h), image) : 0.0f;
        const double base = std::max(0.0, 1.0 - double(L));
        // Blocked so sigmoidSliderValueChanged does not force a second update; the curve is
        // redrawn and the update emitted just below.
        const bool b = m_pSigmoidSlider->blockSignals(true);
        m_pSigmoidSlider->setRelativeValue(float(std::pow(base, power)));
        m_pSigmoidSlider->blockSignals(b);
        updateSigmoidCurve();
        emit operatorUpdatedForced();
        if (std::fabs(previous - L) <= 0.01f)
            break;
        previous = L;
    }
    // view is not null here, because switched is set only when view existed.
    if (switched)
        view->setPreviewModeChecked(!view->isPreviewModeChecked());
    if (view)
        view->restoreViewState();
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    // A user click first syncs the RAW development window. While the group is visible, the click
    // then turns automatic deghosting on or off through the shell services. If the options
    // window's check box is ticked the user is asked first, and a no puts the check state back
    // without any deghost call.
    if (g_pRAWDevelopmentWindow)
        g_pRAWDevelopmentWindow->SetDeGhostValuesFromOperatorDock();
    updateDeGhostLocalComboBox();
    // A hidden group only syncs the RAW window and the method box's state; no weights are touched.
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    const bool ask = g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox &&
                     g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
    if (m_pDeGhostGroupBox->isChecked()) {
        if (ask && !askQuestion(tr("automatische Geisterbildkorrektur aktivieren?"),
                                tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                   "Geisterbildkorrektur aktiviert werden?"))) {
            // setChecked emits no clicked signal, so putting the state back does not re-enter this
            // slot.
            m_pDeGhostGroupBox->setChecked(false);
            updateDeGhostLocalComboBox();
            return;
        }
        if (g_pShellServices)
            g_pShellServices->autoDeGhost(true);
    } else {
        if (ask && !askQuestion(tr("automatische Geisterbildkorrektur deaktivieren?"),
                                tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                                   "deaktiviert werden?"))) {
            m_pDeGhostGroupBox->setChecked(true);
            updateDeGhostLocalComboBox();
            return;
        }
        if (g_pShellServices)
            g_pShellServices->clearDeGhost(true);
    }
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    if (g_pRAWDevelopmentWindow)
        g_pRAWDevelopmentWindow->SetDeGhostValuesFromOperatorDock();
    // The method box is enabled from the local check box alone here, without looking at the
    // group's state.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    if (g_pShellServices)
        g_pShellServices->autoDeGhost(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    // Each deghost control syncs the RAW window first and then reruns automatic deghosting.
    if (g_pRAWDevelopmentWindow)
        g_pRAWDevelopmentWindow->SetDeGhostValuesFromOperatorDock();
    if (g_pShellServices)
        g_pShellServices->autoDeGhost(true);
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    if (g_pRAWDevelopmentWindow)
        g_pRAWDevelopmentWindow->SetDeGhostValuesFromOperatorDock();
    if (g_pShellServices)
        g_pShellServices->autoDeGhost(true);
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    if (g_pRAWDevelopmentWindow)
        g_pRAWDevelopmentWindow->SetDeGhostValuesFromOperatorDock();
    if (g_pShellServices)
        g_pShellServices->autoDeGhost(true);
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    // The blend slider also syncs the RAW window, but it asks for an operator update through
    // operatorUpdatedIfSeries instead of rerunning deghosting.
    if (g_pRAWDevelopmentWindow)
        g_pRAWDevelopmentWindow->SetDeGhostValuesFromOperatorDock();
    if (g_pShellServices)
        g_pShellServices->operatorUpdatedIfSeries();
}

void HDROperatorDockWidget::deghostOptimizeButtonClicked() {}

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapErodeSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::bwCheckBoxChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapInvertButtonClicked()
{
    if (g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0313_DepthMapInvert"));
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    if (g_pShellServices) {
        g_pShellServices->addUsageEvent(QStringLiteral("0314_DepthMapSaved"));
        g_pShellServices->saveDepthMap();
    }
}

void HDROperatorDockWidget::exportLRButtonClicked()
{
    // All three export buttons share this path; sendResultImageToImportApplication decides where
    // the image goes.
    if (g_pShellServices)
        g_pShellServices->sendResultImageToImportApplication();
}

void HDROperatorDockWidget::exportPSButtonClicked()
{
    exportLRButtonClicked();
}

void HDROperatorDockWidget::exportPSEButtonClicked()
{
    exportLRButtonClicked();
}

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // The unsaved-changes state is set to 0 before exit is called.
    MP_UI_SetUnsavedChanges(0);
    if (g_pShellServices)
        g_pShellServices->exit();
}

// ---- Project state --------------------------------------------------------------------------

void HDROperatorDockWidget::SaveProject(QSettings *settings, const QString &)
{
    // Stores the preset index, the list row, and every existing parameter slider under keys such
    // as "OperatorDock/Operator0002/Parameter0005" for operator 2, slot 5. The sigmoid, depth-map
    // and deghost controls follow. Fractions are stored as float variants. Fusion method and
    // metric are not stored; LoadProject resets them.
    settings->setValue(key("Preset"), m_pPresetComboBox->currentIndex());
    settings->setValue(key("Operator"), m_pOperatorList->currentRow());
    for (quint32 i = 0; i < m_uiOperatorCount; ++i)
        for (int j = 0; j < kHDROperatorSlots; ++j)
            if (HDRSlider *s = m_pppParameterSliders[i][j])
                settings->setValue(QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", int(i), j),
                                   QVariant::fromValue(s->relativeValue()));
    settings->setValue(key("Sigmoid"), QVariant::fromValue(m_pSigmoidSlider->relativeValue()));
    settings->setValue(key("DepthSmooth"), QVariant::fromValue(m_pDepthmapSmoothSlider->relativeValue()));
    settings->setValue(key("DepthErode"), QVariant::fromValue(m_pDepthmapErodeSlider->relativeValue()));
    settings->setValue(key("DepthInverted"), m_pDepthmapInvertButton->isChecked());
    settings->setValue(key("m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
    settings->setValue(key("m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
    settings->setValue(key("m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
    settings->setValue(key("m_pDeGhostBlendSlider"), QVariant::fromValue(m_pDeGhostBlendSlider->relativeValue()));
    settings->setValue(key("m_pDeGhostSlider"), QVariant::fromValue(m_pDeGhostSlider->relativeValue()));
    settings->setValue(key("m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDROperatorDockWidget::LoadProject(QSettings *settings, const QString &)
{
    // The dock's own signals stay blocked for the whole load, so no update reaches the parent. The
    // child controls' signals are blocked only where noted below.
    const bool dockBlocked = blockSignals(true);
    // 1. Parameter sliders; a missing or unreadable fraction puts the slider at its minimum.
    for (quint32 i = 0; i < m_uiOperatorCount; ++i)
        for (int j = 0; j < kHDROperatorSlots; ++j)
            if (HDRSlider *s = m_pppParameterSliders[i][j]) {
                float f = 0.0f;
                if (!readFraction(settings, QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", int(i), j),
                                  &f))
                    f = 0.0f;
                s->setRelativeValue(f);
            }
    // 2. Operator row, kept inside the list so there always is a current item.
    if (m_uiOperatorCount > 0) {
        // A stored row of 7 with 5 operators becomes 4; a missing key reads as 0.
        const int row = qBound(0, settings->value(key("Operator"), 0).toInt(), int(m_uiOperatorCount) - 1);
        m_pOperatorList->setCurrentRow(row);
    }
    // 3. Preset; an index outside the box counts as 0.
    int preset = settings->value(key("Preset"), 0).toInt();
    if (preset < 0 || preset >= m_pPresetComboBox->count())
        preset = 0;
    m_pPresetComboBox->setCurrentIndex(preset);
    // 4.-6.
    applyFraction(settings, key("Sigmoid"), m_pSigmoidSlider);
    updateSigmoidCurve();
    applyFraction(settings, key("DepthSmooth"), m_pDepthmapSmoothSlider);
    applyFraction(settings, key("DepthErode"), m_pDepthmapErodeSlider);
    m_pDepthmapInvertButton->setChecked(settings->value(key("DepthInverted"), false).toBool());
    // 7.
    for (QComboBox *c : {static_cast<QComboBox *>(m_pFusionMetricComboBox), static_cast<QComboBox *>(m_pFusionComboBox)}) {
        // Method and metric both go back to 0 with signals blocked, so no forced update runs;
        // updateFusionButtons then makes the mode buttons match.
        const bool b = c->blockSignals(true);
        c->setCurrentIndex(0);
        c->blockSignals(b);
    }
    updateFusionButtons();
    // 8.
    QObject *controls[] = {m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider, m_pDeGhostSlider,
                           m_pDeGhostPanoramaCheckBox};
    bool was[5];
    for (int i = 0; i < 5; ++i)
        was[i] = controls[i]->blockSignals(true);
    // Defaults come first and stored values override them where present: group off, local on,
    // method 2, both sliders at their defaults. The panorama box keeps its current state when
    // nothing is stored for it.
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pDeGhostSlider->resetToDefault();
    // 9.
    if (settings->contains(key("m_pDeGhostGroupBox")))
        m_pDeGhostGroupBox->setChecked(settings->value(key("m_pDeGhostGroupBox")).toBool());
    if (settings->contains(key("m_pDeGhostLocalCheckBox")))
        m_pDeGhostLocalCheckBox->setChecked(settings->value(key("m_pDeGhostLocalCheckBox")).toBool());
    if (settings->contains(key("m_pDeGhostLocalComboBox"))) {
        int method = settings->value(key("m_pDeGhostLocalComboBox")).toInt();
        // A method outside 0..3 falls back to 2, the same value as the default.
        if (method < 0 || method > 3)
            method = 2;
        m_pDeGhostLocalComboBox->setCurrentIndex(method);
    }
    float f = 0.0f;
    if (readFraction(settings, key("m_pDeGhostBlendSlider"), &f))
        m_pDeGhostBlendSlider->setRelativeValue(f);
    if (readFraction(settings, key("m_pDeGhostSlider"), &f))
        m_pDeGhostSlider->setRelativeValue(f);
    if (settings->contains(key("m_pDeGhostPanoramaCheckBox")))
        m_pDeGhostPanoramaCheckBox->setChecked(settings->value(key("m_pDeGhostPanoramaCheckBox")).toBool());
    // 10.
    if (g_pRAWDevelopmentWindow)
        g_pRAWDevelopmentWindow->SetDeGhostValuesFromOperatorDock();
    updateDeGhostLocalComboBox();
    for (int i = 0; i < 5; ++i)
        controls[i]->blockSignals(was[i]);
    blockSignals(dockBlocked);
}
