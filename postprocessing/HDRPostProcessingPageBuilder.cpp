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

#include <QtCore/QEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Picks the larger control heights used below; true from a screen width of 3840 pixels upward.
bool isLargeScreen()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

// Wraps the element's translated "tooltip" text in the shared tooltip HTML, so every catalogue
// control gets its tooltip in the same format.
QString catalogueTooltip(const QDomElement &element)
{
    return GUI::TooltipHtml(PPReadTranslated(element, QStringLiteral("tooltip")));
}

// The picker elements differ only in mode, defaults and list; the frame is shared.
HDRPositionPicker *addPicker(const QDomElement &element, int mode, int category, QGroupBox *page, QVBoxLayout *layout)
{
    // The fixed width of ScreenStep() + 230 matches the slider and geometry picker widths below,
    // so all controls of a page line up in one column.
    auto *picker = new HDRPositionPicker(mode, PPReadTranslated(element, QStringLiteral("name")), page, category);
    picker->setFixedWidth(GUI::ScreenStep() + 230);
    layout->addWidget(picker);
    picker->setToolTip(catalogueTooltip(element));
    return picker;
}

// Hides and disables the control of an element that is not shown. A shown control keeps its
// default visibility and enabled state. Either way the control is created and recorded, so the
// record's lists keep one entry per catalogue element.
void hideUnlessShown(QWidget *widget, bool shown)
{
    if (!shown) {
        widget->hide();
        widget->setEnabled(false);
    }
}

} // namespace

// Creates the controls for one catalogue element, adds them to the page layout, wires them to the
// dock's slots and appends them to record. The case numbers are the kind indexes buildPage takes
// from PPElementKindNames. Elements that are not shown still get controls, hidden or disabled.
// That keeps each record list index equal to the element's position among the page's elements of
// its kind, which selectOperator and parameterValueChanged rely on.
void HDRPostProcessingDockWidget::addPageElement(int kind, const QDomElement &element, QGroupBox *page,
                                                 QVBoxLayout *layout, SPPPageControls &record)
{
    const bool shown = PPIsShown(element);
    // Widths below scale with the screen step. For example, with s = 60 the combo gets
    // 60*45/60+136 = 181 pixels and the spin box 60*13/60+55 = 68.
    const int s = GUI::ScreenStep();
    const bool large = isLargeScreen();
    switch (kind) {
    case 0: { // combo: the layer row
        auto *row = new QHBoxLayout();
        layout->addLayout(row);
        // The browser button is created only for a shown element, so a hidden layer row has no
        // button and nothing in the record refers to one.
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
            // Lists every blend mode without a scroll bar; the max with 1 keeps the limit positive
            // for an empty combo.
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
            // A new layer row starts at full opacity, in whole percent from 0 to 100, stepping by
            // 10.
            spin->setValue(100.0);
            spin->setSuffix(QStringLiteral("%"));
            spin->setContextMenuPolicy(Qt::NoContextMenu);
            // With keyboard tracking off, typed digits emit valueChanged only on Enter or focus
            // loss, so the chain reruns once per typed value rather than once per keystroke.
            spin->setKeyboardTracking(false);
        } else {
            combo->hide();
            spin->hide();
        }
        row->addWidget(combo);
        row->addWidget(spin);
        // Both controls feed the same operator row: parameterValueChanged resolves the combo and
        // the spin box at the same index to one eCOMBO row.
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        connect(spin, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
        // The combo and its spin box are appended together, so layerCombos and opacitySpinBoxes
        // share indexes.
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
        // The geometry picker is hidden in every case and reached through the buttons below; its
        // enabled state follows the catalogue's shown flag.
        picker->hide();
        picker->setEnabled(shown);
        // All kPoints points default to (0, 0) before applyValues(false) is called.
        for (unsigned i = 0; i < HDRPositionPicker::kPoints; ++i)
            picker->setDefaultPoint(0.0f, 0.0f, i);
        picker->applyValues(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.geometryPickers.append(picker);
        // A hidden geometry gets a null entry in all four button lists, so each button list stays
        // index-aligned with geometryPickers; geometryButtonPressed and buildPage skip the nulls.
        if (!shown) {
            record.geometryEditButtons.append(nullptr);
            record.geometryCopyButtons.append(nullptr);
            record.geometryPasteButtons.append(nullptr);
            record.geometryDeleteButtons.append(nullptr);
            break;
        }
        auto *row = new QHBoxLayout();
        layout->addLayout(row);
        // Buttons are 40 pixels high on large screens and 32 otherwise.
        const int height = large ? 40 : 32;
        struct Spec {
            const char *icon;
            const char *tooltip;
            int width;
            Qt::Alignment alignment;
            QList<QPushButton *> *list;
        };
        // Each spec gives the themed icon, the tooltip key (QT_TR_NOOP only marks it, and tr
        // translates it in the loop), the width, the row alignment and the record list that
        // receives the button. Widths scale with s; for example s = 64 gives 60, 40, 40 and 48
        // pixels.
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
            // All four buttons go to one slot, which tells them apart by comparing the sender with
            // the record's button lists.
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
        // The catalogue marked a texture slider's slots as used when it framed the page.
        if (texture) {
            // A texture slider gets this button beside it; the slider itself is hidden further
            // down, and textureButtonPressed sets its value through CTextureSelector.
            auto *button = new QPushButton(page);
            button->setToolTip(GUI::TooltipHtml(tr("Tooltip SliderButton Texture Select")));
            const int width = MP_UI_GetScreenWidth();
            // The icon size follows three width tiers: 3840 and above, 2560 and above, and
            // anything below.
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
        // A catalogue grating of 0, which is also what an absent attribute reads as, becomes 1 in
        // the constructor call.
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
        // The slider is hidden when its element is not shown or when the texture button stands in
        // for it, and enabled only when shown.
        if (!shown || texture)
            slider->hide();
        slider->setEnabledSilent(shown);
        // The catalogue default is a relative value; it becomes both the starting value and the
        // slider's default value.
        const float relative = PPReadReal(element, QStringLiteral("default"));
        slider->setRelativeValue(relative);
        slider->setRelativeDefaultValue(relative);
        // m_bIsRadius is set straight from the catalogue's isradius flag.
        slider->m_bIsRadius = PPReadTruth(element, QStringLiteral("isradius"));
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.sliders.append(slider);
        break;
    }
    case 3: { // line
        HDRPositionPicker *picker = addPicker(element, HDRPositionPicker::eLine, 0, page, layout);
        hideUnlessShown(picker, shown);
        // Endpoint 0 comes from x1/y1 and endpoint 1 from x2/y2. As for the geometry, position and
        // color pickers, applyValues(false) follows the defaults.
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
        // The catalogue's type attribute selects the marker style.
        picker->setMarkerStyle(PPReadInt(element, QStringLiteral("type")));
        picker->setDefaultPoint(PPReadReal(element, QStringLiteral("x")), PPReadReal(element, QStringLiteral("y")), 0);
        picker->applyValues(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.positionPickers.append(picker);
        break;
    }
    case 5: { // spline
        // The category goes both to the picker constructor and to setSplinePreset, together with
        // the catalogue default.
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
        // The default colour comes from the r, g and b attributes.
        picker->setDefaultColor(PPReadReal(element, QStringLiteral("r")), PPReadReal(element, QStringLiteral("g")),
                                PPReadReal(element, QStringLiteral("b")));
        picker->applyValues(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        record.colorPickers.append(picker);
        break;
    }
    // An unknown kind adds nothing to the page or the record.
    default:
        break;
    }
}

// True only when the operator has nothing to edit. Any slider, line, position, spline or color
// element counts even when hidden, while combo and geometry elements count only when shown.
// elementsByTagName searches all descendants. Example: an operator whose only element is a hidden
// combo gets the label.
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
    // The label is ScreenStep() + 233 pixels wide, three more than the controls, and 15 pixels
    // high.
    label->setFixedSize(GUI::ScreenStep() + 233, 15);
    layout->addWidget(label);
}

// ---- Pages built on first use --------------------------------------------------------------------

namespace {

// Builds a page that becomes visible before anyone asked for it (a current page shown with its stack).
class CPageShowWatcher : public QObject {
public:
    // Stores the callback. Parented to the dock, the watcher is deleted with it.
    CPageShowWatcher(QObject *parent, std::function<void(QObject *)> onShow)
        : QObject(parent), m_OnShow(std::move(onShow))
    {
    }
    // Returns false so the show event still reaches the page; the callback runs before the page
    // handles it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_OnShow(watched);
        return false;
    }

private:
    std::function<void(QObject *)> m_OnShow;
};

} // namespace

// Installs the shared watcher on a page whose build is deferred; the watcher is created on the
// first call and reused for every later page. When a watched page is shown, its index in
// m_vecPageFrames is looked up and buildPage runs; a frame no longer in that list gives -1 and is
// ignored.
void HDRPostProcessingDockWidget::watchPageShow(QGroupBox *page)
{
    if (!m_pPageShowWatcher)
        m_pPageShowWatcher = new CPageShowWatcher(this, [this](QObject *watched) {
            const int index = int(m_vecPageFrames.indexOf(static_cast<QGroupBox *>(watched)));
            if (index >= 0)
                buildPage(index);
        });
    page->installEventFilter(m_pPageShowWatcher);
}

// A page counts as built once its source element has been cleared; an out-of-range index counts as
// not built.
bool HDRPostProcessingDockWidget::isPageBuilt(int index) const
{
    return index >= 0 && index < m_vecPageSources.size() && m_vecPageSources[index].isNull();
}

// Builds the page on demand, so callers always get a filled record. The index must be valid,
// because m_vecPageControls is indexed without a range check.
SPPPageControls &HDRPostProcessingDockWidget::pageControls(int index)
{
    buildPage(index);
    return m_vecPageControls[index];
}

// Unlike pageControls, this checks the range first and returns null for a bad index.
QGroupBox *HDRPostProcessingDockWidget::operatorPage(int index)
{
    if (index < 0 || index >= m_vecPageFrames.size())
        return nullptr;
    buildPage(index);
    return m_vecPageFrames[index];
}

// Builds every page still deferred; pages already built return early inside buildPage.
void HDRPostProcessingDockWidget::buildAllPages()
{
    for (int i = 0; i < m_vecPageSources.size(); ++i)
        buildPage(i);
}

// Drops pages from the end until count remain; a negative count is treated as 0. Each frame leaves
// the stacked widget before it is deleted, and deleting a frame also deletes the controls it
// parents. The sources and records are therefore cut to the same length.
void HDRPostProcessingDockWidget::truncatePages(int count)
{
    count = std::max(count, 0);
    while (m_vecPageFrames.size() > count) {
        QGroupBox *page = m_vecPageFrames.takeLast();
        if (m_pFilterStackedWidget)
            m_pFilterStackedWidget->removeWidget(page);
        delete page;
    }
    // The min keeps resize from growing a list that already holds fewer than count entries.
    m_vecPageSources.resize(std::min<qsizetype>(m_vecPageSources.size(), count));
    m_vecPageControls.resize(std::min<qsizetype>(m_vecPageControls.size(), count));
}

// Fills a deferred page from its catalogue element. It returns at once for a bad index or an
// already built page, so repeated calls cost nothing.
void HDRPostProcessingDockWidget::buildPage(int index)
{
    if (index < 0 || index >= m_vecPageSources.size() || m_vecPageSources[index].isNull())
        return;
    // Let go of the element first: whatever the build sets off finds the page built.
    const QDomElement element = m_vecPageSources[index];
    m_vecPageSources[index] = QDomElement();
    QGroupBox *page = m_vecPageFrames[index];
    // The watcher is removed so that showing this page later does not call buildPage again.
    page->removeEventFilter(m_pPageShowWatcher);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    SPPPageControls &record = m_vecPageControls[index];
    // Controls are added kind by kind in PPElementKindNames order, and within a kind in document
    // order. That order sets the index order of each record list.
    for (int k = 0; k < PP_ELEMENT_KINDS; ++k) {
        const QDomNodeList children = element.elementsByTagName(QString::fromLatin1(PPElementKindNames[k]));
        for (int c = 0; c < children.size(); ++c)
            addPageElement(k, children.at(c).toElement(), page, layout, record);
    }
    if (needsNoParameterLabel(element))
        addNoParameterLabel(page, layout);

    // What happened to every page before this one was built.
    if (m_bGeometryCopied)
        for (QPushButton *paste : std::as_const(record.geometryPasteButtons))
            if (paste)
                paste->setEnabled(true);
    // Passes the stored adapted image size to every picker of the new page; an invalid size leaves
    // the pickers as built.
    if (m_AdaptedPictureSize.isValid())
        for (const QList<HDRPositionPicker *> *pickers : {&record.positionPickers, &record.linePickers,
                                                          &record.colorPickers, &record.splinePickers,
                                                          &record.geometryPickers})
            for (HDRPositionPicker *picker : *pickers)
                if (picker)
                    picker->adaptToImage(m_AdaptedPictureSize.width(), m_AdaptedPictureSize.height());

    // Built while already on screen: show what the builder did not hide, as showing the page would have.
    if (page->isVisible()) {
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        // activate recomputes the layout at once, so the newly shown children get their geometry
        // without waiting for the next layout pass.
        layout->activate();
    }
}
