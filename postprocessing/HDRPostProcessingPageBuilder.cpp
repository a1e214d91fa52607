// The operator pages: one control or control row per catalogue element of an operator, and the
// page record through which the dock finds those controls again.

#include "engine/core/MP_Buffers.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/SpinBoxes.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PPCatalogue.h"

#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

bool isLargeScreen()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

QString catalogueTooltip(const QDomElement &element)
{
    return GUI::TooltipHtml(PPReadTranslated(element, QStringLiteral("tooltip")));
}

// The picker elements differ only in mode, defaults and list; the frame is shared.
HDRPositionPicker *addPicker(const QDomElement &element, int mode, int category, QGroupBox *page, QVBoxLayout *layout)
{
    auto *picker = new HDRPositionPicker(mode, PPReadTranslated(element, QStringLiteral("name")), page, category);
    picker->setFixedWidth(GUI::ScreenStep() + 230);
    layout->addWidget(picker);
    picker->setToolTip(catalogueTooltip(element));
    return picker;
}

void hideUnlessShown(QWidget *widget, bool shown)
{
    if (!shown) {
        widget->hide();
        widget->setEnabled(false);
    }
}

} // namespace

void HDRPostProcessingDockWidget::addPageElement(int kind, const QDomElement &element, QGroupBox *page,
                                                 QVBoxLayout *layout, SPPPageControls &record)
{
    const bool shown = PPIsShown(element);
    const int s = GUI::ScreenStep();
    const bool large = isLargeScreen();
    switch (kind) {
    case 0: { // combo: the layer row
        auto *row = new QHBoxLayout();
        layout->addLayout(row);
        if (shown) {
            auto *browser = new QPushButton(page);
            browser->setFlat(true);
            browser->setCheckable(false);
            browser->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
            browser->setToolTip(GUI::TooltipHtml(tr("Tooltip LayerMode Browser Button")));
            browser->setFixedSize(32, large ? 32 : 26);
            row->addWidget(browser);
            connect(browser, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
        }
        auto *combo = new GUI::CComboBox(page);
        auto *spin = new GUI::CDoubleSpinBox(page);
        if (shown) {
            fillBlendModeComboBox(combo);
            combo->setToolTip(catalogueTooltip(element));
            combo->setMaxVisibleItems(std::max(1, combo->count()));
            combo->setFixedWidth(s * 45 / 60 + 136);
            combo->setFixedHeight(large ? 32 : 24);
            combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            spin->setToolTip(GUI::TooltipHtml(tr("Tooltip LayerEffekt SpinBox")));
            spin->setFixedWidth(s * 13 / 60 + 55);
            spin->setFixedHeight(large ? 32 : 24);
            spin->setDecimals(0);
            spin->setRange(0.0, 100.0);
            spin->setSingleStep(10.0);
            spin->setAccelerated(true);
            spin->setValue(100.0);
            spin->setSuffix(QStringLiteral("%"));
            spin->setContextMenuPolicy(Qt::NoContextMenu);
            spin->setKeyboardTracking(false);
        } else {
            combo->hide();
            spin->hide();
        }
        row->addWidget(combo);
        row->addWidget(spin);
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        connect(spin, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
        record.layerCombos.append(combo);
        record.opacitySpinBoxes.append(spin);
        break;
    }
    case 1: { // geometry
        auto *picker = new HDRPositionPicker(HDRPositionPicker::eGeometry,
                                             PPReadTranslated(element, QStringLiteral("name")), page, 0);
        picker->setFixedWidth(s + 230);
        layout->addWidget(picker);
        picker->setToolTip(catalogueTooltip(element));
        picker->hide();
        picker->setEnabled(shown);
        for (unsigned i = 0; i < HDRPositionPicker::kPoints; ++i)
            picker->setDefaultPoint(0.0f, 0.0f, i);
        picker->applyValues(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.geometryPickers.append(picker);
        if (!shown) {
            record.geometryEditButtons.append(nullptr);
            record.geometryCopyButtons.append(nullptr);
            record.geometryPasteButtons.append(nullptr);
            record.geometryDeleteButtons.append(nullptr);
            break;
        }
        auto *row = new QHBoxLayout();
        layout->addLayout(row);
        const int height = large ? 40 : 32;
        struct Spec {
            const char *icon;
            const char *tooltip;
            int width;
            Qt::Alignment alignment;
            QList<QPushButton *> *list;
        };
        const Spec specs[4] = {
            {"GeometryEdit", QT_TR_NOOP("Tooltip GeometryButton Select"), s / 8 + 52, Qt::AlignLeft | Qt::AlignVCenter,
             &record.geometryEditButtons},
            {"GeometryCopy", QT_TR_NOOP("Tooltip GeometryButtonCopy Select"), s / 8 + 32,
             Qt::AlignRight | Qt::AlignVCenter, &record.geometryCopyButtons},
            {"GeometryPaste", QT_TR_NOOP("Tooltip GeometryButtonPaste Select"), s / 8 + 32,
             Qt::AlignLeft | Qt::AlignVCenter, &record.geometryPasteButtons},
            {"GeometryDelete", QT_TR_NOOP("Tooltip GeometryButtonClear Select"), s / 8 + 40,
             Qt::AlignRight | Qt::AlignVCenter, &record.geometryDeleteButtons},
        };
        for (const Spec &spec : specs) {
            auto *button = new QPushButton(page);
            button->setIcon(QIcon::fromTheme(QLatin1String(spec.icon)));
            button->setToolTip(GUI::TooltipHtml(tr(spec.tooltip)));
            button->setFixedSize(spec.width, height);
            row->addWidget(button, 0, spec.alignment);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
            spec.list->append(button);
        }
        // Nothing to paste before the first copy.
        record.geometryPasteButtons.last()->setEnabled(false);
        break;
    }
    case 2: { // slider
        auto *row = new QHBoxLayout();
        layout->addLayout(row);
        const bool texture = PPReadTruth(element, QStringLiteral("hastexture"));
        const int minimum = PPReadInt(element, QStringLiteral("min"));
        const int maximum = PPReadInt(element, QStringLiteral("max"));
        if (texture) {
            // The range comes from outside files: only real slots are marked, and never for long.
            const int first = std::max(minimum, 0);
            const int last = std::min(maximum, MP_TEXTURE_SLOTS - 1);
            for (int slot = first; slot <= last; ++slot)
                MP_UI_SetTextureUsed(slot, 1);
            auto *button = new QPushButton(page);
            button->setToolTip(GUI::TooltipHtml(tr("Tooltip SliderButton Texture Select")));
            const int width = MP_UI_GetScreenWidth();
            button->setIcon(QIcon::fromTheme(width >= 3840   ? QStringLiteral("TextureSelect_150")
                                             : width >= 2560 ? QStringLiteral("TextureSelect_100")
                                                             : QStringLiteral("TextureSelect_050")));
            button->setFixedHeight(large ? 48 : 40);
            if (!shown)
                button->hide();
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
            record.textureButtons.append(button);
        }
        const int grating = PPReadInt(element, QStringLiteral("grating"));
        auto *slider = new HDRSlider(page, PPReadTranslated(element, QStringLiteral("name")),
                                     PPReadTranslated(element, QStringLiteral("low")),
                                     PPReadTranslated(element, QStringLiteral("high")),
                                     element.attribute(QStringLiteral("unit")), minimum, maximum, 5,
                                     grating == 0 ? 1 : grating, false, PPReadTranslated(element, QStringLiteral("style")),
                                     false, 1);
        slider->setFixedWidth(s + 230);
        row->addWidget(slider);
        slider->setToolTip(catalogueTooltip(element));
        if (!shown || texture)
            slider->hide();
        slider->setEnabledSilent(shown);
        const float relative = PPReadReal(element, QStringLiteral("default"));
        slider->setRelativeValue(relative);
        slider->setRelativeDefaultValue(relative);
        slider->m_bIsRadius = PPReadTruth(element, QStringLiteral("isradius"));
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.sliders.append(slider);
        break;
    }
    case 3: { // line
        HDRPositionPicker *picker = addPicker(element, HDRPositionPicker::eLine, 0, page, layout);
        hideUnlessShown(picker, shown);
        picker->setDefaultPoint(PPReadReal(element, QStringLiteral("x1")), PPReadReal(element, QStringLiteral("y1")), 0);
        picker->setDefaultPoint(PPReadReal(element, QStringLiteral("x2")), PPReadReal(element, QStringLiteral("y2")), 1);
        picker->applyValues(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.linePickers.append(picker);
        break;
    }
    case 4: { // position
        HDRPositionPicker *picker = addPicker(element, HDRPositionPicker::ePosition, 0, page, layout);
        hideUnlessShown(picker, shown);
        picker->setMarkerStyle(PPReadInt(element, QStringLiteral("type")));
        picker->setDefaultPoint(PPReadReal(element, QStringLiteral("x")), PPReadReal(element, QStringLiteral("y")), 0);
        picker->applyValues(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.positionPickers.append(picker);
        break;
    }
    case 5: { // spline
        const int category = PPReadInt(element, QStringLiteral("category"));
        HDRPositionPicker *picker = addPicker(element, HDRPositionPicker::eSpline, category, page, layout);
        picker->setSplinePreset(category, PPReadInt(element, QStringLiteral("default")));
        // PPReadInt reads text that is no number as 0, so an absent or odd tint gives none.
        picker->setCurveTint(PPReadInt(element, QStringLiteral("color")));
        hideUnlessShown(picker, shown);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.splinePickers.append(picker);
        break;
    }
    case 6: { // color
        HDRPositionPicker *picker = addPicker(element, HDRPositionPicker::eColor, 0, page, layout);
        hideUnlessShown(picker, shown);
        picker->setDefaultColor(PPReadReal(element, QStringLiteral("r")), PPReadReal(element, QStringLiteral("g")),
                                PPReadReal(element, QStringLiteral("b")));
        picker->applyValues(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.colorPickers.append(picker);
        break;
    }
    default:
        break;
    }
}

bool HDRPostProcessingDockWidget::needsNoParameterLabel(const QDomElement &operatorElement)
{
    for (const char *name : {"slider", "line", "position", "spline", "color"})
        if (!operatorElement.elementsByTagName(QLatin1String(name)).isEmpty())
            return false;
    for (const char *name : {"combo", "geometry"}) {
        const QDomNodeList children = operatorElement.elementsByTagName(QLatin1String(name));
        for (int i = 0; i < children.size(); ++i)
            if (PPIsShown(children.at(i).toElement()))
                return false;
    }
    return true;
}

void HDRPostProcessingDockWidget::addNoParameterLabel(QGroupBox *page, QVBoxLayout *layout)
{
    auto *label = new QLabel(tr("keine Parameter verfügbar"), page);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("font: italic"));
    label->setFixedSize(GUI::ScreenStep() + 233, 15);
    layout->addWidget(label);
}
