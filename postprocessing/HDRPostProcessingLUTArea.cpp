// The LUT area of the post-processing dock: how the dock's 3D LUT is applied to every result.
#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "gui/ClickLabel.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/DockTexts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <cstring>

namespace {

using PostProcessingDockTexts::tip;
using PostProcessingDockTexts::tr;

// The layout step s from GUI::ScreenStep, and whether the screen is at least 3840 pixels wide.
struct SAreaSizes {
    int s;
    bool large;
};

// Reads the screen width once so both values come from the same width.
SAreaSizes areaSizes()
{
    const int width = MP_UI_GetScreenWidth();
    return {GUI::ScreenStep(width), width >= 3840};
}

// A flat button with optional text. A null text gives an icon-only button, and real text gets two
// leading spaces to keep it off the icon.
QPushButton *lutButton(QWidget *parent, const char *text, const char *tooltip, const char *icon, bool checkable)
{
    auto *button = new QPushButton(parent);
    if (text)
        button->setText(QStringLiteral("  ") + tr(text));
    button->setToolTip(tip(tooltip));
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setFlat(true);
    button->setCheckable(checkable);
    return button;
}

// An empty label of fixed height, used as a spacer that can be stored and hidden like any other
// widget.
QLabel *spacer(QWidget *parent, int height)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(height);
    return label;
}

// One LUT slider: the member it is stored in, caption, tooltip, range, the value it starts at and
// resets to, and its groove gradient.
struct SLutSliderSpec {
    HDRSlider *HDRPostProcessingDockWidget::*member;
    const char *caption;
    const char *tooltip;
    int minimum;
    int maximum;
    int value;
    const char *gradient;
};

// The icon follows the checked state, so it must be set again after each toggle; updateLUTArea
// does this for the three group toggles.
void setShowValuesIcon(QPushButton *button)
{
    if (button)
        button->setIcon(QIcon::fromTheme(button->isChecked() ? QStringLiteral("LUTShowValuesOn")
                                                             : QStringLiteral("LUTShowValuesOff")));
}

} // namespace

// Builds the LUT box row by row in display order and wires every control. It then fills the LUT
// list and clears the LUT, so updateLUTArea hides everything that needs a loaded LUT.
void HDRPostProcessingDockWidget::InitializeLUTArea()
{
    const SAreaSizes z = areaSizes();
    m_pLUTGroupBox = new QGroupBox(tr("LUT Title"), this);
    m_pLUTGroupBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Area")));
    m_pLUTGroupBox->setFixedWidth(254 + z.s);
    auto *column = new QVBoxLayout(m_pLUTGroupBox);
    QWidget *box = m_pLUTGroupBox;
    // Each call appends a new row to the column, so rows appear in call order. Widgets added
    // straight to the column sit between the rows.
    auto row = [&]() {
        auto *layout = new QHBoxLayout();
        column->addLayout(layout);
        return layout;
    };

    QHBoxLayout *r1 = row();
    m_pLUTResetButton = lutButton(
        box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Reset Button"), "LUTReset", false);
    m_pLUTResetButton->setFixedSize(20, z.large ? 28 : 22);
    m_pLUTLoadFromImageButton = lutButton(box, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT from Image"),
                                           QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT from Image"),
                                           "LUTCreateFromImage", false);
    m_pLUTLoadFromImageButton->setFixedHeight(z.large ? 42 : 32);
    m_pLUTActiveButton = lutButton(
        box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Active Button"), "LUTView", true);
    // Starts on; clearLUT turns it back on whenever the LUT is dropped.
    m_pLUTActiveButton->setChecked(true);
    m_pLUTActiveButton->setFixedSize(z.large ? 28 : 22, z.large ? 28 : 22);
    r1->addWidget(m_pLUTResetButton);
    r1->addWidget(m_pLUTLoadFromImageButton);
    r1->addWidget(m_pLUTActiveButton);

    QHBoxLayout *r2 = row();
    m_pLUTCreateNewButton =
        lutButton(box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Creaste new Lut"),
                   "LUTCreateNew", false);
    m_pLUTLoadFromFileButton =
        lutButton(box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT from file"),
                   "LUTLoadFromFile", false);
    for (QPushButton *b : {m_pLUTCreateNewButton, m_pLUTLoadFromFileButton}) {
        b->setFixedHeight(z.large ? 32 : 26);
        r2->addWidget(b);
    }

    QHBoxLayout *r3 = row();
    m_pLUTPrevImageButton =
        lutButton(box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Prev Image Button"),
                   "LUTPrevImage", false);
    // Clicking this image label runs the same slot as the load-from-image button.
    m_pLUTImageLabel = new _QLabel(box);
    m_pLUTImageLabel->setToolTip(tip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Image Label")));
    // The height grows with half the screen step: s 0 gives 120 pixels, s 40 gives 140.
    m_pLUTImageLabel->setFixedHeight(z.s / 2 + 120);
    m_pLUTNextImageButton =
        lutButton(box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Next Image Button"),
                   "LUTNextImage", false);
    m_pLUTPrevImageButton->setFixedSize(24, 34);
    m_pLUTNextImageButton->setFixedSize(24, 34);
    r3->addWidget(m_pLUTPrevImageButton);
    r3->addWidget(m_pLUTImageLabel);
    r3->addWidget(m_pLUTNextImageButton);

    QHBoxLayout *r4 = row();
    m_pLUTSize17Button = lutButton(
        box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Size17 Button"), "LUTSize17", true);
    m_pLUTSize25Button = lutButton(
        box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Size25 Button"), "LUTSize25", true);
    m_pLUTSize32Button = lutButton(
        box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Size32 Button"), "LUTSize32", true);
    m_pLUTSize64Button = lutButton(
        box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Size64 Button"), "LUTSize64", true);
    for (QPushButton *b : {m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button, m_pLUTSize64Button}) {
        b->setFixedSize(z.large ? 44 : 36, z.large ? 32 : 26);
        r4->addWidget(b);
    }
    // Size 17 is chosen at start. The four size buttons, and the two type buttons below, each act
    // as one group through exclusiveChoice.
    m_pLUTSize17Button->setChecked(true);
    // Kept as a member so updateLUTArea can hide it together with the size and type rows.
    m_pLUTSpacerRow5 = spacer(box, z.large ? 12 : 8);
    column->addWidget(m_pLUTSpacerRow5);

    QHBoxLayout *r6 = row();
    m_pLUTType1Button = lutButton(
        box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Type1 Button"), "LUTType1", true);
    m_pLUTType2Button = lutButton(
        box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Type2 Button"), "LUTType2", true);
    for (QPushButton *b : {m_pLUTType1Button, m_pLUTType2Button}) {
        b->setFixedHeight(z.large ? 40 : 32);
        r6->addWidget(b);
    }
    m_pLUTType2Button->setChecked(true);

    column->addWidget(spacer(box, 10));
    // This heading is not kept in a member, so it stays shown whatever updateLUTArea decides.
    column->addWidget(new QLabel(tr("LUT Database"), box));
    QHBoxLayout *r7 = row();
    m_pLUTBrowserButton =
        lutButton(box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Browser Button"),
                   "HDRBrowser", false);
    m_pLUTBrowserButton->setFixedSize(32, z.large ? 30 : 26);
    m_pLUTComboBox = new GUI::CComboBox(box, false);
    m_pLUTComboBox->setMaxVisibleItems(30);
    m_pLUTComboBox->setToolTip(tip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip LUT Styles Combobox")));
    m_pLUTComboBox->setFixedHeight(z.large ? 34 : 26);
    m_pLUTAddDatabaseButton =
        lutButton(box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT AddDatabase Button"),
                   "LUTAddToDatabase", false);
    m_pLUTDelDatabaseButton =
        lutButton(box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT DelDatabase Button"),
                   "LUTDelFromDatabase", false);
    m_pLUTAddDatabaseButton->setFixedSize(24, z.large ? 30 : 26);
    m_pLUTDelDatabaseButton->setFixedSize(24, z.large ? 30 : 26);
    r7->addWidget(m_pLUTBrowserButton);
    r7->addWidget(m_pLUTComboBox);
    r7->addWidget(m_pLUTAddDatabaseButton);
    r7->addWidget(m_pLUTDelDatabaseButton);
    m_pLUTSaveButton =
        lutButton(box, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Export"),
                   QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Save Button"), "LUTExport", false);
    m_pLUTSaveButton->setFixedHeight(z.large ? 32 : 24);
    column->addWidget(m_pLUTSaveButton);

    // The spacer, heading and layer row are stored so updateLUTArea can show them only while a LUT
    // is loaded.
    m_pLUTLayerSpacer = spacer(box, 10);
    column->addWidget(m_pLUTLayerSpacer);
    m_pLUTLayerLabel = new QLabel(tr("LUT Layermethod"), box);
    column->addWidget(m_pLUTLayerLabel);
    QHBoxLayout *r8 = row();
    m_pLUTLayerBrowserButton =
        lutButton(box, nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Layer Browser Button"),
                   "HDRBrowser", false);
    m_pLUTLayerBrowserButton->setFixedSize(32, z.large ? 30 : 26);
    m_pLUTLayerComboBox = new GUI::CComboBox(box, false);
    m_pLUTLayerComboBox->setToolTip(
        tip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip LUT Layermethod Combobox")));
    m_pLUTLayerComboBox->setFixedHeight(z.large ? 34 : 26);
    fillBlendModeComboBox(m_pLUTLayerComboBox);
    // The list opens at full length, one visible row per blend mode.
    m_pLUTLayerComboBox->setMaxVisibleItems(m_pLUTLayerComboBox->count());
    // Index 0 is both the start value and the value clearLUT restores. It is set before the
    // combo's signal is connected below, so it runs no slot.
    m_pLUTLayerComboBox->setCurrentIndex(0);
    r8->addWidget(m_pLUTLayerBrowserButton);
    r8->addWidget(m_pLUTLayerComboBox);
    m_pLUTParameterSpacer = spacer(box, 10);
    column->addWidget(m_pLUTParameterSpacer);

    // Table order matters: entries 0 to 3 form the parameter group, 4 to 8 the balance group and 9
    // to 13 the protect group. This matches the index ranges of the loops below and the lists in
    // updateLUTArea. Intensity starts at 100 of 0..100, the other parameter and balance sliders
    // span -100..100 from 0, and the protect sliders span 0..100 from 0.
    static const SLutSliderSpec sliders[] = {
        {&HDRPostProcessingDockWidget::m_pLUTIntensitySlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Intensity"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Intensity Slider"), 0, 100, 100,
         "stop:0 #3f3f3f, stop:1.0 #bfbfbf"},
        {&HDRPostProcessingDockWidget::m_pLUTBrightnessSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Brightness"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Brightness Slider"), -100, 100, 0,
         "stop:0 #0f0f0f, stop:1.0 #efefef"},
        {&HDRPostProcessingDockWidget::m_pLUTContrastSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Contrast"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Contrast Slider"), -100, 100, 0,
         "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 "
         "#8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf"},
        {&HDRPostProcessingDockWidget::m_pLUTSaturationSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT Saturation"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Saturation Slider"), -100, 100, 0,
         "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 "
         "#7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, "
         "stop:1 #7f7fef"},
        {&HDRPostProcessingDockWidget::m_pLUTBalanceLightsSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance white"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance white Slider"), -100, 100, 0,
         "stop:0 #9f9f9f, stop:1 #efefef"},
        {&HDRPostProcessingDockWidget::m_pLUTBalanceShadowsSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance black"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance black Slider"), -100, 100, 0,
         "stop:0 #0f0f0f, stop:1 #5f5f5f"},
        {&HDRPostProcessingDockWidget::m_pLUTBalanceRedSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance red"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance red Slider"), -100, 100, 0,
         "stop:0 #7fffff, stop:1 #ff7f7f"},
        {&HDRPostProcessingDockWidget::m_pLUTBalanceGreenSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance green"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance green Slider"), -100, 100, 0,
         "stop:0 #ff7fff, stop:1 #7fff7f"},
        {&HDRPostProcessingDockWidget::m_pLUTBalanceBlueSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance blue"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance blue Slider"), -100, 100, 0,
         "stop:0 #ffff7f, stop:1 #7f7fff"},
        {&HDRPostProcessingDockWidget::m_pLUTProtectLightsSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect lights"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect lights Slider"), 0, 100, 0,
         "stop:0 #ffffff, stop:1.0 #9f9f9f"},
        {&HDRPostProcessingDockWidget::m_pLUTProtectShadowsSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect shadows"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect shadows Slider"), 0, 100, 0,
         "stop:0 #000000, stop:1.0 #6f6f6f"},
        {&HDRPostProcessingDockWidget::m_pLUTProtectSaturationSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect saturation"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect saturation Slider"), 0, 100, 0,
         "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f"},
        {&HDRPostProcessingDockWidget::m_pLUTProtectSkinSlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect skin"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect skin Slider"), 0, 100, 0,
         "stop:0 #7f7f7f, stop:0.5 #8f877f, stop:0.75 #9f8f7f, stop:1 #af972f"},
        {&HDRPostProcessingDockWidget::m_pLUTProtectSkySlider,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect sky"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect sky Slider"), 0, 100, 0,
         "stop:0 #7f7f7f, stop:0.5 #7f8f9f, stop:1 #7fbfff"},
    };
    // The start value is also the default, so resetToDefault returns to the table's value and
    // isOffDefault measures against it. Each slider lands in the column under the group row made
    // just before it.
    auto makeSlider = [&](const SLutSliderSpec &spec) {
        auto *slider = new HDRSlider(box, tr(spec.caption), QStringLiteral("-"), QStringLiteral("+"),
                                     QStringLiteral("%"), spec.minimum, spec.maximum, 10, 1, false,
                                     QString::fromLatin1(spec.gradient), false, 1);
        slider->setToolTip(tip(spec.tooltip));
        slider->setDefaultValue(spec.value);
        slider->setValueSilent(spec.value);
        if (slider->innerSlider())
            slider->innerSlider()->setKeyInterval(400.0);
        this->*spec.member = slider;
        column->addWidget(slider);
    };
    // Adds a group's row: a small reset button and a checkable toggle whose icon matches its
    // state. The sliders made next belong to that group.
    auto groupRow = [&](QPushButton *&reset, QPushButton *&show, const char *resetTip, const char *resetIcon,
                        const char *text, const char *showTip, bool checked) {
        QHBoxLayout *r = row();
        reset = lutButton(box, nullptr, resetTip, resetIcon, false);
        reset->setFixedSize(18, z.large ? 22 : 18);
        show = lutButton(box, text, showTip, "LUTShowValuesOff", true);
        show->setChecked(checked);
        show->setFixedHeight(z.large ? 32 : 24);
        setShowValuesIcon(show);
        r->addWidget(reset);
        r->addWidget(show);
    };
    // The parameter group starts open; the balance and protect groups start closed.
    groupRow(m_pLUTResetParameterButton, m_pLUTParameterButton,
             QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Reset Parameter Button"),
             "LUTResetParameter", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT parameter Areas"),
             QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT parameter button"), true);
    for (int i = 0; i < 4; ++i)
        makeSlider(sliders[i]);
    groupRow(m_pLUTResetBalanceButton, m_pLUTBalanceButton,
             QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Reset Balance Button"), "LUTResetBalance",
             QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT balance Areas"),
             QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT balance button"), false);
    for (int i = 4; i < 9; ++i)
        makeSlider(sliders[i]);
    groupRow(m_pLUTResetProtectButton, m_pLUTProtectButton,
             QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT Reset Protect Button"), "LUTResetProtect",
             QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT protect Areas"),
             QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip LUT protect button"), false);
    for (int i = 9; i < 14; ++i)
        makeSlider(sliders[i]);

    // The box joins the dock's layout only after all its rows exist.
    if (m_pContentLayout)
        m_pContentLayout->addWidget(m_pLUTGroupBox);

    connect(m_pLUTResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::lutResetButtonClicked);
    connect(m_pLUTLoadFromImageButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutLoadFromImageButtonClicked);
    connect(m_pLUTActiveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::lutActiveButtonClicked);
    connect(m_pLUTCreateNewButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutCreateNewButtonClicked);
    connect(m_pLUTLoadFromFileButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutLoadFromFileButtonClicked);
    connect(m_pLUTPrevImageButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutPrevImageButtonClicked);
    // The image label and the load-from-image button share one slot.
    connect(m_pLUTImageLabel, &_QLabel::clicked, this, &HDRPostProcessingDockWidget::lutLoadFromImageButtonClicked);
    connect(m_pLUTNextImageButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutNextImageButtonClicked);
    // All four size buttons share one slot, which finds the clicked button by sender().
    for (QPushButton *b : {m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button, m_pLUTSize64Button})
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::lutSizeButtonClicked);
    for (QPushButton *b : {m_pLUTType1Button, m_pLUTType2Button})
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::lutTypeButtonClicked);
    connect(m_pLUTBrowserButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::lutBrowserButtonClicked);
    connect(m_pLUTComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPostProcessingDockWidget::lutComboBoxChanged);
    connect(m_pLUTAddDatabaseButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutAddDatabaseButtonClicked);
    connect(m_pLUTDelDatabaseButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutDelDatabaseButtonClicked);
    connect(m_pLUTSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::lutSaveButtonClicked);
    connect(m_pLUTLayerBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutLayerBrowserButtonClicked);
    connect(m_pLUTLayerComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPostProcessingDockWidget::lutLayerComboBoxChanged);
    connect(m_pLUTResetParameterButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutResetParameterButtonClicked);
    connect(m_pLUTParameterButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutParameterButtonClicked);
    connect(m_pLUTResetBalanceButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutResetBalanceButtonClicked);
    connect(m_pLUTBalanceButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::lutBalanceButtonClicked);
    connect(m_pLUTResetProtectButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::lutResetProtectButtonClicked);
    connect(m_pLUTProtectButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::lutProtectButtonClicked);
    connect(m_pLUTIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::lutIntensitySliderChanged);
    connect(m_pLUTBrightnessSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::lutBrightnessSliderChanged);
    connect(m_pLUTContrastSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::lutContrastSliderChanged);
    connect(m_pLUTSaturationSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::lutSaturationSliderChanged);
    // The five balance sliders share one slot.
    for (HDRSlider *s : {m_pLUTBalanceLightsSlider, m_pLUTBalanceShadowsSlider, m_pLUTBalanceRedSlider,
                         m_pLUTBalanceGreenSlider, m_pLUTBalanceBlueSlider})
        connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::lutBalanceSliderChanged);
    connect(m_pLUTProtectLightsSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::lutProtectLightsSliderChanged);
    connect(m_pLUTProtectShadowsSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::lutProtectShadowsSliderChanged);
    connect(m_pLUTProtectSaturationSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::lutProtectSaturationSliderChanged);
    connect(m_pLUTProtectSkinSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::lutProtectSkinSliderChanged);
    connect(m_pLUTProtectSkySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::lutProtectSkySliderChanged);

    fillLUTComboBox();
    // Runs last so the area starts with no LUT and with visibility already set by updateLUTArea.
    clearLUT();
}

bool HDRPostProcessingDockWidget::isOffDefault(const HDRSlider *slider)
{
    return slider && std::fabs(slider->relativeValue() - slider->relativeDefaultValue()) >= 0.001f;
}

// Applies the area's visibility rules from two facts: L, a LUT is loaded (its size is non-zero),
// and P, that LUT also has an image path.
void HDRPostProcessingDockWidget::updateLUTArea()
{
    if (!m_pLUTGroupBox)
        return;
    const bool L = m_iLUTSize != 0;
    const bool P = L && !m_sLUTImagePath.isEmpty();
    m_pLUTResetButton->setEnabled(L);
    m_pLUTActiveButton->setEnabled(L);
    // The image browsing row, the size and type rows and their spacer appear only for a LUT that
    // has an image path.
    for (QWidget *w : std::initializer_list<QWidget *>{m_pLUTPrevImageButton, m_pLUTImageLabel, m_pLUTNextImageButton,
                                                       m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button,
                                                       m_pLUTSize64Button, m_pLUTSpacerRow5, m_pLUTType1Button,
                                                       m_pLUTType2Button})
        w->setVisible(P);
    // Add is shown and enabled with any LUT. Delete is also shown with any LUT, but it is enabled
    // only from combo index 2 on, so the first two entries cannot be deleted.
    m_pLUTAddDatabaseButton->setVisible(L);
    m_pLUTAddDatabaseButton->setEnabled(L);
    m_pLUTDelDatabaseButton->setVisible(L);
    m_pLUTDelDatabaseButton->setEnabled(m_pLUTComboBox->currentIndex() > 1);
    // Export and the blend-mode block need only a loaded LUT.
    for (QWidget *w : std::initializer_list<QWidget *>{m_pLUTSaveButton, m_pLUTLayerSpacer, m_pLUTLayerLabel,
                                                       m_pLUTLayerBrowserButton, m_pLUTLayerComboBox,
                                                       m_pLUTParameterSpacer})
        w->setVisible(L);

    const std::initializer_list<HDRSlider *> parameters = {m_pLUTIntensitySlider, m_pLUTBrightnessSlider,
                                                           m_pLUTContrastSlider, m_pLUTSaturationSlider};
    const std::initializer_list<HDRSlider *> balance = {m_pLUTBalanceLightsSlider, m_pLUTBalanceShadowsSlider,
                                                        m_pLUTBalanceRedSlider, m_pLUTBalanceGreenSlider,
                                                        m_pLUTBalanceBlueSlider};
    const std::initializer_list<HDRSlider *> protect = {m_pLUTProtectLightsSlider, m_pLUTProtectShadowsSlider,
                                                        m_pLUTProtectSaturationSlider, m_pLUTProtectSkinSlider,
                                                        m_pLUTProtectSkySlider};
    // For each group, the reset is enabled if any slider is off its default, and the sliders show
    // only when a LUT is loaded and the group's toggle is checked. For example, a loaded LUT with
    // the balance toggle off shows the balance reset but hides its five sliders.
    auto group = [&](QPushButton *reset, QPushButton *show, std::initializer_list<HDRSlider *> sliders) {
        bool off = false;
        for (HDRSlider *s : sliders)
            off = off || isOffDefault(s);
        reset->setVisible(L);
        reset->setEnabled(off);
        show->setVisible(L);
        setShowValuesIcon(show);
        for (HDRSlider *s : sliders)
            s->setVisible(L && show->isChecked());
    };
    group(m_pLUTResetParameterButton, m_pLUTParameterButton, parameters);
    group(m_pLUTResetBalanceButton, m_pLUTBalanceButton, balance);
    group(m_pLUTResetProtectButton, m_pLUTProtectButton, protect);
}

// Drops the LUT: size 0, title and image path empty, both LUT tables zeroed, then the widgets back
// to their start state.
void HDRPostProcessingDockWidget::clearLUT()
{
    m_iLUTSize = 0;
    m_sLUTTitle.clear();
    m_sLUTImagePath.clear();
    // sizeof covers the whole table only while these members are fixed-size arrays; as pointers it
    // would clear just the pointer's bytes.
    std::memset(m_fSourceLUT, 0, sizeof(m_fSourceLUT));
    std::memset(m_fAdjustedLUT, 0, sizeof(m_fAdjustedLUT));
    // The data is cleared before this guard, so clearLUT also works before InitializeLUTArea has
    // run.
    if (!m_pLUTGroupBox)
        return;
    m_pLUTActiveButton->setChecked(true);
    m_pLUTImageLabel->setPixmap(QPixmap());
    {
        // Blocked so restoring blend mode 0 does not run lutLayerComboBoxChanged and its change
        // sequence.
        const QSignalBlocker blocker(m_pLUTLayerComboBox);
        m_pLUTLayerComboBox->setCurrentIndex(0);
    }
    for (HDRSlider *s : {m_pLUTIntensitySlider, m_pLUTBrightnessSlider, m_pLUTContrastSlider, m_pLUTSaturationSlider,
                         m_pLUTBalanceLightsSlider, m_pLUTBalanceShadowsSlider, m_pLUTBalanceRedSlider,
                         m_pLUTBalanceGreenSlider, m_pLUTBalanceBlueSlider, m_pLUTProtectLightsSlider,
                         m_pLUTProtectShadowsSlider, m_pLUTProtectSaturationSlider, m_pLUTProtectSkinSlider,
                         m_pLUTProtectSkySlider})
        s->resetToDefault();
    // Finishes by reapplying visibility, which with size 0 hides every control that needs a LUT.
    updateLUTArea();
}

// Shared tail of every change that alters the result. Preview creation in the presets dock is
// stopped first, visibility is optionally reapplied, an update is requested, and the previews are
// refreshed last.
void HDRPostProcessingDockWidget::lutChangeSequence(bool applyStateRule)
{
    IShellServices *shell = g_pShellServices;
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->stopPreviewCreation();
    // LUT controls pass true so the group reset buttons follow the sliders. Film, grey and tone
    // changes and the active toggle pass false, as they leave the LUT area's rules unchanged.
    if (applyStateRule)
        updateLUTArea();
    requestUpdate(true, true);
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->updatePreviews();
}

void HDRPostProcessingDockWidget::lutActiveButtonClicked() { lutChangeSequence(false); }
void HDRPostProcessingDockWidget::lutLayerComboBoxChanged(int) { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutIntensitySliderChanged() { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutBrightnessSliderChanged() { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutContrastSliderChanged() { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutSaturationSliderChanged() { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutBalanceSliderChanged() { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutProtectLightsSliderChanged() { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutProtectShadowsSliderChanged() { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutProtectSaturationSliderChanged() { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutProtectSkinSliderChanged() { lutChangeSequence(true); }
void HDRPostProcessingDockWidget::lutProtectSkySliderChanged() { lutChangeSequence(true); }
// The three group toggles only change visibility and request no update.
void HDRPostProcessingDockWidget::lutParameterButtonClicked() { updateLUTArea(); }
void HDRPostProcessingDockWidget::lutBalanceButtonClicked() { updateLUTArea(); }
void HDRPostProcessingDockWidget::lutProtectButtonClicked() { updateLUTArea(); }

// Puts the four parameter sliders back on their table values, then runs the change sequence with
// the state rule so the group's reset is disabled again.
void HDRPostProcessingDockWidget::lutResetParameterButtonClicked()
{
    for (HDRSlider *s : {m_pLUTIntensitySlider, m_pLUTBrightnessSlider, m_pLUTContrastSlider, m_pLUTSaturationSlider})
        s->resetToDefault();
    lutChangeSequence(true);
}

// The same for the five balance sliders.
void HDRPostProcessingDockWidget::lutResetBalanceButtonClicked()
{
    for (HDRSlider *s : {m_pLUTBalanceLightsSlider, m_pLUTBalanceShadowsSlider, m_pLUTBalanceRedSlider,
                         m_pLUTBalanceGreenSlider, m_pLUTBalanceBlueSlider})
        s->resetToDefault();
    lutChangeSequence(true);
}

// The same for the five protect sliders.
void HDRPostProcessingDockWidget::lutResetProtectButtonClicked()
{
    for (HDRSlider *s : {m_pLUTProtectLightsSlider, m_pLUTProtectShadowsSlider, m_pLUTProtectSaturationSlider,
                         m_pLUTProtectSkinSlider, m_pLUTProtectSkySlider})
        s->resetToDefault();
    lutChangeSequence(true);
}

// Makes a set of checkable buttons act as radio buttons: the clicked one ends checked and the
// others unchecked. A reload through lutLoadIndexAddImage(0) runs only on a real change.
void HDRPostProcessingDockWidget::exclusiveChoice(QPushButton *clicked, std::initializer_list<QPushButton *> group)
{
    // Null when the sender is not a QPushButton or the slot is called directly; nothing happens
    // then.
    if (!clicked)
        return;
    // The button has already toggled when clicked fires. Clicking an unchecked button makes it
    // checked, so changed is true. Clicking the checked one unchecks it, so changed is false, and
    // the loop below checks it again without a reload.
    const bool changed = clicked->isChecked();
    for (QPushButton *b : group)
        b->setChecked(b == clicked);
    if (changed)
        lutLoadIndexAddImage(0);
}

void HDRPostProcessingDockWidget::lutSizeButtonClicked()
{
    exclusiveChoice(qobject_cast<QPushButton *>(sender()),
                    {m_pLUTSize17Button, m_pLUTSize25Button, m_pLUTSize32Button, m_pLUTSize64Button});
}

void HDRPostProcessingDockWidget::lutTypeButtonClicked()
{
    exclusiveChoice(qobject_cast<QPushButton *>(sender()), {m_pLUTType1Button, m_pLUTType2Button});
}
