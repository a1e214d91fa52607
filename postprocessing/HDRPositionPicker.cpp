/*
 * Edits up to 128 two-dimensional handles, stored as 256 floats in m_fValues, in one of six modes:
 * a single position with X/Y spin boxes, a line, a line and a point, a six-point spline with a
 * preset combo and curve buttons, a colour wheel with R/G/B spin boxes, or geometry slots.
 * HDRPositionPickerLabel turns mouse events into 0..1 fractions. The hover, drag and press slots
 * pass them through constrainPoint, setPoint and redraw, and emit valueUpdated. The pick buttons
 * start an application-wide pick through CGlobalState, in which a click on the central preview
 * supplies a colour or position and OnGlobalStateEnded unchecks the buttons and restores the
 * cursor. Defaults are kept apart in m_fDefaultValues, and applyValues copies them in by mode.
 */
#include "postprocessing/HDRPositionPicker.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_PositionPicker.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "gui/ComboBox.h"
#include "gui/Cursors.h"
#include "gui/ShellServices.h"
#include "gui/SpinBoxes.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <cmath>

// The destructor also resets this when a pick from this picker is still running, so a destroyed
// picker does not leave a pick mode set.
int g_iActivePickMode = -1;

// redraw renders only through this pointer, so replacing it changes the rendering of every picker.
HDRPositionPicker::DrawViewFn HDRPositionPicker::s_pfnDrawView = &MP_UI_DrawPositionPickerView;

namespace {

// Zero-sized step buttons; used alone in ePosition and appended after the coloured border rules in
// eColor.
const char *const kNoArrowStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// A screen width threshold, in pixels, chooses the larger fonts, buttons and boxes throughout.
bool isLarge() { return MP_UI_GetScreenWidth() >= 3840; }

// Truncation that stays defined for values outside int and for NaN.
int truncClamped(double v, int lo, int hi)
{
    // The negated test is also true for NaN, so NaN maps to lo. For example truncClamped(NaN, 0,
    // 255) is 0, 300.7 gives 255 and 12.9 gives 12.
    if (!(v > lo))
        return lo;
    if (v >= hi)
        return hi;
    return static_cast<int>(v);
}

// A colour channel 0..1 as 0..255, truncated.
int channel255(float v) { return truncClamped(double(v) * 255.0, 0, 255); }

// Clamps the channels to 0..255 and stores the wheel position and the colour as the five values.
void storeColorValues(int &r, int &g, int &b, f32 *values)
{
    // The ints are clamped through the references, so a caller such as setColorRGB shows the
    // clamped values in its spin boxes; 300 becomes 255.
    r = MP_clampInt(r, 0, 255);
    g = MP_clampInt(g, 0, 255);
    b = MP_clampInt(b, 0, 255);
    // Starts at the wheel centre, the same centre constrainPoint uses for the circle of radius
    // 0.5.
    float x = 0.5f, y = 0.5f;
    MP_FindColorWheelPosition(r / 255.0f, g / 255.0f, b / 255.0f, &x, &y);
    // Colour layout: [0] and [1] are the wheel position, drawn and hit-tested as handle 0, and
    // [2..4] are r, g and b in 0..1. For example 255, 128, 0 stores 1.0, about 0.502, and 0.0.
    values[0] = x;
    values[1] = y;
    values[2] = r / 255.0f;
    values[3] = g / 255.0f;
    values[4] = b / 255.0f;
}

} // namespace

// Outside the anonymous namespace: the resource's initialiser is declared where this is called.
static void initPickerIcons()
{
    // The function-local flag registers the resource once, however many pickers are built.
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(PickerIcons);
        done = true;
    }
}

// ---- Picture label ------------------------------------------------------------------------------

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget *parent) : QLabel(parent) {}

void HDRPositionPickerLabel::relative(const QMouseEvent *event, f32 &x, f32 &y) const
{
    const QPointF p = event->position();
    // Dividing by max(1, size) avoids a division by zero, and the clamp keeps drags outside the
    // label in range. With width 240, x=60 gives 0.25 and x=-10 gives 0.
    x = MP_clamp(float(p.x()) / float(std::max(1, width())), 0.0f, 1.0f);
    y = MP_clamp(float(p.y()) / float(std::max(1, height())), 0.0f, 1.0f);
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs before the signal is emitted.
    QLabel::mousePressEvent(event);
    f32 x, y;
    relative(event, x, y);
    emit mousePress(x, y);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    f32 x, y;
    relative(event, x, y);
    emit mouseRelease(x, y);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    f32 x, y;
    relative(event, x, y);
    // A move with the left button held is a drag; any other move is a hover. Hovers arrive because
    // the constructor enables mouse tracking.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(x, y);
    else
        emit mouseMove(x, y);
}

// ---- Construction -------------------------------------------------------------------------------

HDRPositionPicker::HDRPositionPicker(int mode, const QString &title, QWidget *parent, int category)
    : QWidget(parent)
{
    // Must run before the QIcon::fromTheme calls below.
    initPickerIcons();
    const bool large = isLarge();
    const int s = GUI::ScreenStep();

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The widget follows its layout's size hint, so widgets hidden by setMode shrink it.
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto *header = new QHBoxLayout();
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSizeConstraint(QLayout::SetFixedSize);
    mainLayout->addLayout(header);

    // eGeometry builds neither a title nor a picture label, only the control stack, which setMode
    // hides.
    if (mode != eGeometry) {
        m_pTitleLabel = new QLabel(title, this);
        m_pTitleLabel->setStyleSheet(large ? QStringLiteral("font-size: 18px;") : QStringLiteral("font-size: 14px;"));
        header->addWidget(m_pTitleLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Page 0 of the stack is this control row. Page 1 is the preset combo, added only in spline
    // mode with category 0 or 1; setMode(eSpline) selects it.
    m_pControlStack = new QStackedWidget(this);
    m_pControlStack->setMaximumWidth(large ? 220 : 120);
    header->addWidget(m_pControlStack, 2);
    m_pControlRow = new QWidget(m_pControlStack);
    auto *row = new QHBoxLayout(m_pControlRow);
    row->setSpacing(0);
    row->setContentsMargins(2, 2, 2, 2);
    row->setAlignment(Qt::AlignRight);
    m_pControlStack->addWidget(m_pControlRow);

    // The pick buttons exist in ePosition, eLine, eLineAndPoint and eColor and start hidden.
    // setMode shows the position button in ePosition and the pipette in eColor.
    if (mode != eSpline && mode != eGeometry) {
        const int b = large ? 30 : 22;
        m_pPipetteButton = new QPushButton(m_pControlRow);
        m_pPipetteButton->setIcon(QIcon::fromTheme(QStringLiteral("Pipette")));
        m_pPipetteButton->setToolTip(GUI::TooltipHtml(tr("Pipette")));
        m_pPositionButton = new QPushButton(m_pControlRow);
        m_pPositionButton->setIcon(QIcon::fromTheme(QStringLiteral("PositionPicker")));
        m_pPositionButton->setToolTip(GUI::TooltipHtml(tr("tooltip Position Picker Position Pick Button")));
        for (QPushButton *button : {m_pPipetteButton, m_pPositionButton}) {
            button->setCheckable(true);
            button->setFixedSize(b, b);
            button->hide();
            row->addWidget(button);
        }
        // Both buttons go through pickButtonClicked, each with its own flag for a pick that ended
        // over it.
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }

    // The boxes' range starts at 0..255; in ePosition, adaptToImage raises the X and Y maxima to
    // the picture's size.
    if (mode == ePosition || mode == eColor) {
        for (int k = 0; k < 3; ++k) {
            m_pCaptionLabels[k] = new QLabel(QStringLiteral("#:"), m_pControlRow);
            m_pCaptionLabels[k]->setFixedWidth(20);
            m_pCaptionLabels[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row->addWidget(m_pCaptionLabels[k]);
            auto *spin = new GUI::CSpinBox(m_pControlRow);
            spin->setFixedWidth(large ? 50 : 40);
            spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
            spin->setRange(0, 255);
            spin->setContextMenuPolicy(Qt::NoContextMenu);
            // Without keyboard tracking, valueChanged fires when an edit is committed rather than
            // on each typed digit.
            spin->setKeyboardTracking(false);
            row->addWidget(spin);
            m_pSpinBoxes[k] = spin;
            // Programmatic updates go through QSignalBlocker in the setters, so they do not
            // re-enter this slot.
            connect(spin, &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
        }
    }

    // With any other category, spline mode gets no combo, m_iComboCategory stays -1, and the stack
    // has no page 1.
    if (mode == eSpline && (category == 0 || category == 1)) {
        auto *combo = new GUI::CComboBox(m_pControlStack);
        // The item order is the combo's index order; item 0 is "custom", which has no preset
        // curve.
        static const char *const gradation[kSplinePresets] = {
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted")};
        static const char *const effect[kSplinePresets] = {
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
            QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered")};
        const char *const *keys = category == 0 ? gradation : effect;
        for (int k = 0; k < kSplinePresets; ++k)
            combo->addItem(tr(keys[k]));
        combo->setMaxVisibleItems(12);
        if (large)
            combo->setFixedHeight(32);
        m_pControlStack->addWidget(combo);
        // A change of index loads the preset through comboBoxIndexChanged.
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
        (category == 0 ? m_pGradationComboBox : m_pEffectComboBox) = combo;
        m_iComboCategory = category;
    }

    if (mode != eGeometry) {
        m_pPictureLabel = new HDRPositionPickerLabel(this);
        m_pPictureLabel->setMouseTracking(true);
        mainLayout->addWidget(m_pPictureLabel);
        // The label starts square; adaptToImage later sets its height from the picture's aspect
        // ratio.
        m_pPictureLabel->setFixedSize(s + 233, s + 233);
        // redraw renders at the label's own size, so no scaling is needed.
        m_pPictureLabel->setScaledContents(false);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }

    // The spline buttons go below the picture label.
    if (mode == eSpline)
        buildSplineButtons(mainLayout, large);

    // Must follow the construction above, because setMode dereferences the widgets built for its
    // mode.
    setMode(mode);
    // Cleared so the first showEvent runs adjustSize.
    m_bAdjusted = false;
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A pick still running would call into a destroyed receiver.
    const bool picking = (m_pPipetteButton && m_pPipetteButton->isChecked()) ||
                         (m_pPositionButton && m_pPositionButton->isChecked());
    // Ends the pick only when one of this picker's buttons is checked. The cursor is restored only
    // if this picker set it.
    if (g_pGlobalState && picking) {
        CGlobalState::End();
        if (m_bOverrideCursor)
            QGuiApplication::restoreOverrideCursor();
        g_iActivePickMode = -1;
    }
}

void HDRPositionPicker::buildSplineButtons(QVBoxLayout *mainLayout, bool large)
{
    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Binds each button's member, icon, tooltip and slot, so one loop builds all six.
    struct SButton {
        QPushButton **target;
        const char *icon;
        const char *tooltip;
        void (HDRPositionPicker::*slot)();
    };
    // Pairs by index: 0-1 clipboard, 2-3 mirror, 4-5 save and load. Group g builds buttons 2g and
    // 2g+1.
    const SButton buttons[6] = {
        {&m_pToClipboardButton, "Spline_toClipboard", QT_TR_NOOP("tooltip SplineToClipboard"),
         &HDRPositionPicker::toClipboardButtonClicked},
        {&m_pFromClipboardButton, "Spline_fromClipboard", QT_TR_NOOP("tooltip SplineFromClipboard"),
         &HDRPositionPicker::fromClipboardButtonClicked},
        {&m_pHorMirrorButton, "Spline_MirrorHir", QT_TR_NOOP("tooltip HorMirror Button"),
         &HDRPositionPicker::horMirrorButtonClicked},
        {&m_pVerMirrorButton, "Spline_MirrorVer", QT_TR_NOOP("tooltip VerMirror Button"),
         &HDRPositionPicker::verMirrorButtonClicked},
        {&m_pSaveButton, "Spline_save", QT_TR_NOOP("tooltip SaveSpline"), &HDRPositionPicker::saveButtonClicked},
        {&m_pLoadButton, "Spline_load", QT_TR_NOOP("tooltip LoadSpline"), &HDRPositionPicker::loadButtonClicked}};
    // The three pairs sit left, centre and right, with stretches between them.
    const Qt::Alignment alignments[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int group = 0; group < 3; ++group) {
        auto *pair = new QHBoxLayout();
        pair->setSpacing(2);
        pair->setContentsMargins(0, 0, 0, 0);
        for (int k = 2 * group; k < 2 * group + 2; ++k) {
            auto *button = new QPushButton(this);
            button->setIcon(QIcon::fromTheme(QLatin1String(buttons[k].icon)));
            button->setToolTip(GUI::TooltipHtml(tr(buttons[k].tooltip)));
            button->setCheckable(false);
            // On large screens the last pair is 32 pixels high instead of 34.
            if (group < 2)
                button->setFixedSize(large ? 40 : 30, large ? 34 : 24);
            else
                button->setFixedSize(large ? 40 : 30, large ? 32 : 24);
            // Connects through the member-function pointer from the table.
            connect(button, &QPushButton::clicked, this, buttons[k].slot);
            pair->addWidget(button);
            *buttons[k].target = button;
        }
        row->addLayout(pair);
        row->setAlignment(pair, alignments[group]);
        if (group < 2)
            row->addStretch(1);
    }
    mainLayout->addLayout(row);
}

void HDRPositionPicker::setMode(int mode)
{
    const bool large = isLarge();
    const QString captionStyle = QStringLiteral("font-size: 11px;");
    // Each case uses only the widgets the constructor builds for that same mode.
    switch (mode) {
    // Keeps the X and Y boxes, hides the third caption and box, and shows the position button.
    case ePosition:
        for (int k = 0; k < 3; ++k) {
            m_pSpinBoxes[k]->setStyleSheet(QLatin1String(kNoArrowStyle));
            m_pCaptionLabels[k]->setStyleSheet(large ? QStringLiteral("font-size: 14px;") : captionStyle);
        }
        m_pControlStack->setCurrentIndex(0);
        m_pCaptionLabels[0]->setText(QStringLiteral(" X:"));
        m_pCaptionLabels[1]->setText(QStringLiteral(" Y:"));
        m_pCaptionLabels[2]->hide();
        m_pSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eLine:
    case eLineAndPoint:
    case eGeometry:
        // Hides the whole control stack, pick buttons included.
        m_pControlStack->hide();
        break;
    case eSpline:
        m_pControlStack->setCurrentIndex(1);
        break;
    // The first caption becomes a blank spacer; the three boxes get red, green and blue borders
    // for R, G and B.
    case eColor: {
        m_pControlStack->setCurrentIndex(0);
        m_pControlStack->setMinimumWidth(180);  // room for the three colour boxes
        m_pPipetteButton->show();
        m_pCaptionLabels[0]->setText(QStringLiteral(" "));
        m_pCaptionLabels[0]->setStyleSheet(captionStyle);
        m_pCaptionLabels[1]->hide();
        m_pCaptionLabels[2]->hide();
        static const char *const borders[3] = {
            "QSpinBox { border-style: solid; border-width: 2px; border-color: red; }",
            "QSpinBox { border-style: solid; border-width: 2px; border-color: green; }",
            "QSpinBox { border-style: solid; border-width: 2px; border-color: blue; }"};
        for (int k = 0; k < 3; ++k)
            m_pSpinBoxes[k]->setStyleSheet(QLatin1String(borders[k]) + QLatin1String(kNoArrowStyle));
        break;
    }
    default:
        break;
    }
    // Stored last. handleCount, setPoint, constrainPoint and redraw all branch on it.
    m_iMode = mode;
}

void HDRPositionPicker::showEvent(QShowEvent *event)
{
    // The theme's colours come from the main window; without one the row keeps its default look.
    if (g_pShellServices)
        m_pControlRow->setStyleSheet(g_pShellServices->expandStyleSheet(
            QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }"), 0));
    // Runs only on the first show, after the row's style sheet is applied.
    if (!m_bAdjusted) {
        adjustSize();
        m_bAdjusted = true;
    }
    QWidget::showEvent(event);
}

// ---- Values -------------------------------------------------------------------------------------

void HDRPositionPicker::setDefaultPoint(f32 x, f32 y, unsigned i)
{
    // Indices of 128 and above are ignored; point i occupies defaults [2i] and [2i+1].
    if (i >= unsigned(kPoints))
        return;
    m_fDefaultValues[2 * i] = x;
    m_fDefaultValues[2 * i + 1] = y;
}

void HDRPositionPicker::setDefaultColor(f32 r, f32 g, f32 b)
{
    // Only in colour mode. A channel of 0.5 becomes 127 after truncation.
    if (m_iMode == eColor)
        setDefaultColorRGB(channel255(r), channel255(g), channel255(b));
}

void HDRPositionPicker::setDefaultColorRGB(int r, int g, int b)
{
    if (m_iMode != eColor)
        return;
    storeColorValues(r, g, b, m_fDefaultValues);
}

void HDRPositionPicker::applyValues(bool redrawAfter)
{
    switch (m_iMode) {
    case ePosition:
    case eLine:
    case eLineAndPoint:
    case eGeometry:
        // Copies handleCount default points; in eGeometry that is all 128 points, the whole 256
        // floats.
        for (int i = 0; i < handleCount(); ++i)
            setPoint(m_fDefaultValues[2 * i], m_fDefaultValues[2 * i + 1], unsigned(i));
        break;
    case eSpline:
        // Reloads the preset curve from the stored category and index; per the header, its values
        // then become the defaults.
        setSplinePreset(m_iSplineCategory, m_iSplinePresetIndex);
        break;
    case eColor:
        // Recomputes the colour and the spin boxes from the current wheel position in [0] and [1];
        // the defaults are not read here.
        setPoint(m_fValues[0], m_fValues[1], 0);
        break;
    default:
        break;
    }
    if (redrawAfter)
        redraw();
}

void HDRPositionPicker::setPoint(f32 x, f32 y, unsigned i)
{
    // Colour mode ignores i. The RGB is taken from the wheel and truncated to 0..255, so [2..4]
    // hold multiples of 1/255.
    if (m_iMode == eColor) {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_GetColorWheelRGB(x, y, &r, &g, &b);
        const int R = channel255(r), G = channel255(g), B = channel255(b);
        m_fValues[0] = x;
        m_fValues[1] = y;
        m_fValues[2] = R / 255.0f;
        m_fValues[3] = G / 255.0f;
        m_fValues[4] = B / 255.0f;
        const int rgb[3] = {R, G, B};
        for (int k = 0; k < 3; ++k) {
            // The blocker keeps setValue from emitting valueChanged back into
            // spinboxEditingFinished.
            QSignalBlocker block(m_pSpinBoxes[k]);
            m_pSpinBoxes[k]->setValue(rgb[k]);
        }
        return;
    }
    if (i >= unsigned(kPoints))
        return;
    m_fValues[2 * i] = x;
    m_fValues[2 * i + 1] = y;
    // Point 0 is shown in the boxes, scaled by maximum+1 and clamped. With maximum 255, x=0.5
    // gives 128 and x=1.0 gives 256, clamped to 255. With maximum 1920, x=0.25 gives 480.
    if (m_iMode == ePosition && i == 0) {
        const f32 v[2] = {x, y};
        for (int k = 0; k < 2; ++k) {
            QSignalBlocker block(m_pSpinBoxes[k]);
            const int maximum = m_pSpinBoxes[k]->maximum();
            m_pSpinBoxes[k]->setValue(truncClamped((double(maximum) + 1.0) * v[k], 0, maximum));
        }
    }
}

void HDRPositionPicker::setColor(f32 r, f32 g, f32 b)
{
    if (m_iMode == eColor)
        setColorRGB(channel255(r), channel255(g), channel255(b));
}

void HDRPositionPicker::setColorRGB(int r, int g, int b)
{
    if (m_iMode != eColor)
        return;
    // The references come back clamped, so the boxes show the stored values.
    storeColorValues(r, g, b, m_fValues);
    const int rgb[3] = {r, g, b};
    for (int k = 0; k < 3; ++k) {
        QSignalBlocker block(m_pSpinBoxes[k]);
        m_pSpinBoxes[k]->setValue(rgb[k]);
    }
}

void HDRPositionPicker::constrainPoint(f32 &x, f32 &y, unsigned i) const
{
    const auto px = [this](int k) { return m_fValues[2 * k]; };
    const auto py = [this](int k) { return m_fValues[2 * k + 1]; };
    switch (m_iMode) {
    // A point outside the radius-0.5 circle around the centre is pulled onto it. (1, 0.5) has
    // d=0.5 and stays; (1, 1) has d≈0.707 and becomes about (0.854, 0.854).
    case eColor: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.5f) {
            x = 0.5f + dx * 0.5f / d;
            y = 0.5f + dy * 0.5f / d;
        }
        break;
    }
    case eLine:
    case eLineAndPoint: {
        // A proposed position within 0.05 of any other handle is refused, and the handle keeps its
        // current place. If handle 1 is at (0.5, 0.5), handle 0 cannot move to (0.52, 0.5).
        if (i >= unsigned(handleCount()))
            break;
        for (int k = 0; k < handleCount(); ++k) {
            if (k == int(i))
                continue;
            const float dx = x - px(k), dy = y - py(k);
            if (std::sqrt(dx * dx + dy * dy) <= 0.05f) {
                x = px(int(i));
                y = py(int(i));
                break;
            }
        }
        break;
    }
    // Keeps at least 0.05 in x between neighbours by refusing the new x; y moves freely. The end
    // handles are pinned to x=0 and x=1. With neighbours at 0.2 and 0.6, a proposed 0.58 exceeds
    // 0.55, so x is kept.
    case eSpline: {
        if (i > 5)
            break;
        const int k = int(i);
        if ((k > 0 && x < px(k - 1) + 0.05f) || (k < 5 && x > px(k + 1) - 0.05f))
            x = px(k);
        if (k == 0)
            x = 0.0f;
        else if (k == 5)
            x = 1.0f;
        break;
    }
    default:
        break;
    }
}

// Emits nothing; callers emit valueUpdated when the change is final.
void HDRPositionPicker::movePoint(f32 x, f32 y, unsigned i)
{
    constrainPoint(x, y, i);
    setPoint(x, y, i);
    redraw();
}

// Copies all kValues floats; the buffer must hold 256.
void HDRPositionPicker::getValues(f32 *values) const { std::copy(m_fValues, m_fValues + kValues, values); }

void HDRPositionPicker::getDefaultValues(f32 *values) const
{
    std::copy(m_fDefaultValues, m_fDefaultValues + kValues, values);
}

// The number of handles hit-tested by mouseMove and copied by applyValues; eGeometry uses every
// point.
int HDRPositionPicker::handleCount() const
{
    switch (m_iMode) {
    case ePosition:
    case eColor:
        return 1;
    case eLine:
        return 2;
    case eLineAndPoint:
        return 3;
    case eSpline:
        return 6;
    case eGeometry:
        return kPoints;
    default:
        return 0;
    }
}

void HDRPositionPicker::getGeometry(f32 *kind, f32 *v1, f32 *v2, f32 *v3, f32 *v4, f32 *v5, f32 *v6, f32 *v7,
                                    unsigned j) const
{
    // Slot j is floats 8j..8j+7, that is points 4j..4j+3; slot 2 is floats 16..23. Null outputs
    // are skipped.
    if (j >= unsigned(kGeometrySlots))
        return;
    f32 *const out[8] = {kind, v1, v2, v3, v4, v5, v6, v7};
    for (int k = 0; k < 8; ++k)
        if (out[k])
            *out[k] = m_fValues[8 * j + k];
}

void HDRPositionPicker::setGeometry(f32 kind, f32 v1, f32 v2, f32 v3, f32 v4, f32 v5, f32 v6, f32 v7, unsigned j)
{
    if (j >= unsigned(kGeometrySlots))
        return;
    // Goes through setPoint, so no constraint applies; slot 1 writes points 4..7.
    setPoint(kind, v1, 4 * j);
    setPoint(v2, v3, 4 * j + 1);
    setPoint(v4, v5, 4 * j + 2);
    setPoint(v6, v7, 4 * j + 3);
}

// ---- Spin boxes ---------------------------------------------------------------------------------

void HDRPositionPicker::spinboxEditingFinished()
{
    // Each box's value is divided by its maximum. X is applied first without constraint, then Y
    // through movePoint with the new X. With maximum 255, a value of 128 gives about 0.502, which
    // setPoint maps back to 128, so the round trip is stable.
    if (m_iMode == ePosition) {
        const auto fraction = [](const QSpinBox *spin) {
            return spin->maximum() > 0 ? f32(spin->value()) / f32(spin->maximum()) : 0.0f;
        };
        f32 x = fraction(m_pSpinBoxes[0]);
        f32 y = m_fValues[1];
        constrainPoint(x, y, 0);
        setPoint(x, y, 0);
        redraw();
        movePoint(m_fValues[0], fraction(m_pSpinBoxes[1]), 0);
        emit valueUpdated();
    } else if (m_iMode == eColor) {
        QObject *from = sender();
        // Only an edit from one of the three boxes changes the colour; a direct call only emits.
        if (from == m_pSpinBoxes[0] || from == m_pSpinBoxes[1] || from == m_pSpinBoxes[2]) {
            setColorRGB(m_pSpinBoxes[0]->value(), m_pSpinBoxes[1]->value(), m_pSpinBoxes[2]->value());
            redraw();
        }
        emit valueUpdated();
    }
}

// ---- Mouse on the picture -----------------------------------------------------------------------

void HDRPositionPicker::mouseMove(f32 x, f32 y)
{
    // Cleared first, so a move over no handle drops the hover.
    m_iHovered = -1;
    if (!m_pPictureLabel)
        return;
    const float W = float(m_pPictureLabel->width());
    const float H = float(m_pPictureLabel->height());
    if (W <= 0.0f || H <= 0.0f)
        return;
    const float h = float(MP_UI_GetPickerHandleSize());
    // The hit box half-size is twice the handle size as a fraction of the label; a handle of 4 on
    // a 240-wide label gives about 0.033. On overlap, the lowest index wins.
    const float rx = 2.0f * h / W, ry = 2.0f * h / H;
    for (int k = 0; k < handleCount(); ++k) {
        const float hx = m_fValues[2 * k];
        // Spline y is stored with 0 at the bottom, so it is flipped to label coordinates.
        const float hy = m_iMode == eSpline ? 1.0f - m_fValues[2 * k + 1] : m_fValues[2 * k + 1];
        if (x > hx - rx && x < hx + rx && y > hy - ry && y < hy + ry) {
            m_iHovered = k;
            return;
        }
    }
}

void HDRPositionPicker::mouseDrag(f32 x, f32 y)
{
    // Drags do not emit mouseMove, so the handle found at the last hover stays captured for the
    // whole drag.
    if (m_iHovered < 0)
        return;
    const unsigned i = unsigned(m_iHovered);
    const f32 oldX = m_fValues[2 * i], oldY = m_fValues[2 * i + 1];
    if (m_iMode == eSpline)
        y = 1.0f - y;
    movePoint(x, y, i);
    // Compares the pointer position, not the constrained result, with the old point; any
    // difference marks the preset combo "custom".
    if (m_iMode == eSpline && (x != oldX || y != oldY))
        setPresetComboCustom();
}

void HDRPositionPicker::mousePress(f32 x, f32 y)
{
    // Only position and colour jump to the click; the other modes need a hovered handle.
    if (m_iMode != ePosition && m_iMode != eColor)
        return;
    movePoint(x, y, 0);
    mouseMove(x, y);
    if (m_iMode == eColor)
        m_iHovered = 0;
}

void HDRPositionPicker::mouseRelease(f32, f32)
{
    // Emits once per drag or click on a handle, not on every move.
    if (m_iHovered >= 0)
        emit valueUpdated();
}

// ---- Pick from the central preview --------------------------------------------------------------

void HDRPositionPicker::pipetteButtonClicked() { pickButtonClicked(m_pPipetteButton, m_bPipetteEndedOverButton); }

void HDRPositionPicker::OnPositionButtonClicked()
{
    pickButtonClicked(m_pPositionButton, m_bPositionEndedOverButton);
}

void HDRPositionPicker::pickButtonClicked(QPushButton *button, bool &endedOverButton)
{
    if (!button)
        return;
    // The click that ended the pick over this button also toggled it; it is unchecked here instead
    // of starting a new pick.
    if (endedOverButton) {
        // This click ended the pick; it must not start a new one.
        endedOverButton = false;
        button->setChecked(false);
    } else if (button->isChecked()) {
        CGlobalState::Start(this);
    }
}

void HDRPositionPicker::OnGlobalStateStarted()
{
    // Clears the state left from an earlier pick before the cursor and pick mode are chosen from
    // the checked button.
    m_bPressed = false;
    m_bHaveEndPosition = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QGuiApplication::setOverrideCursor(g_CursorPipette.cursor());
        m_bOverrideCursor = true;
        g_iActivePickMode = 4;
    } else if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QGuiApplication::setOverrideCursor(g_CursorCross.cursor());
        m_bOverrideCursor = true;
        g_iActivePickMode = 0;
    }
}

bool HDRPositionPicker::pointerOver(const QPushButton *button) const
{
    if (!button || !button->isVisible())
        return false;
    // Uses the recorded position of the event that ended the pick, else the current cursor; a
    // hidden button never counts.
    const QPoint global = m_bHaveEndPosition ? m_EndPosition : QCursor::pos();
    return button->rect().contains(button->mapFromGlobal(global));
}

void HDRPositionPicker::OnGlobalStateEnded()
{
    // Both flags are taken before the buttons are unchecked below.
    m_bPipetteEndedOverButton = pointerOver(m_pPipetteButton);
    m_bPositionEndedOverButton = pointerOver(m_pPositionButton);
    m_bHaveEndPosition = false;
    for (QPushButton *button : {m_pPipetteButton, m_pPositionButton})
        if (button && button->isChecked())
            button->setChecked(false);
    g_iActivePickMode = -1;
    if (m_bOverrideCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_bOverrideCursor = false;
    }
}

bool HDRPositionPicker::OnGlobalStateEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A left press on the central preview takes a sample. It returns false, so the preview still
    // receives the press.
    if (type == QEvent::MouseButtonPress && g_pPreviewLabel && watched == g_pPreviewLabel &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_bPressed = true;
        const QPointF p = static_cast<QMouseEvent *>(event)->position();
        const int w = g_pPreviewLabel->width(), h = g_pPreviewLabel->height();
        if (m_iMode == eColor) {
            // No picture or no width: nothing to take, the pick goes on.
            const QPixmap pixmap = g_pPreviewLabel->pixmap();
            if (!pixmap.isNull() && w > 0) {
                // Maps label pixels to pixmap pixels by the width ratio, for both axes. With a
                // 1000-wide pixmap in a 500-wide label, k=2, and a click at (100.4, 50) reads
                // pixel (200, 100).
                const double k = double(pixmap.width()) / double(w);
                const int px = truncClamped(p.x() * k, 0, pixmap.width() - 1);
                const int py = truncClamped(p.y() * k, 0, pixmap.height() - 1);
                const QRgb c = pixmap.toImage().pixel(px, py);
                setColorRGB(qRed(c), qGreen(c), qBlue(c));
                redraw();
                emit valueUpdated();
            }
        } else if (m_iMode == ePosition) {
            if (w > 0 && h > 0) {
                // The position is a fraction of the label size, clamped to 0..1.
                movePoint(MP_clamp(float(p.x() / w), 0.0f, 1.0f), MP_clamp(float(p.y() / h), 0.0f, 1.0f), 0);
                emit valueUpdated();
            }
        }
        return false;
    }
    // Lets the release that belongs to the sampled press through.
    if (type == QEvent::MouseButtonRelease && m_bPressed) {
        m_bPressed = false;
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick) {
        // Other presses, releases and double clicks are recorded so pointerOver can judge where
        // the pick ended.
        m_EndPosition = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        m_bHaveEndPosition = true;
    }
    // Any other event gets true, which stops it in an event filter.
    return true;
}

// Forwards the Qt filter to the same handler.
bool HDRPositionPicker::eventFilter(QObject *watched, QEvent *event) { return OnGlobalStateEvent(watched, event); }

// ---- Picture ------------------------------------------------------------------------------------

void HDRPositionPicker::adaptToImage()
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    // Without a current series, nothing changes.
    if (series)
        adaptToImage(series->m_iWidth, series->m_iHeight);
}

void HDRPositionPicker::adaptToImage(int width, int height)
{
    // Non-positive sizes are ignored.
    if (width <= 0 || height <= 0)
        return;
    if (m_iMode == ePosition) {
        // With maxima in pixels, the box fractions and setPoint map to picture pixels.
        m_pSpinBoxes[0]->setMaximum(width);
        m_pSpinBoxes[1]->setMaximum(height);
    }
    if (m_pPictureLabel) {
        const int W = GUI::ScreenStep() + 233;
        // The height follows the aspect ratio, clamped to 0.75W..W. With W=240, 6000×4000 gives
        // 160, raised to 180; 3000×4000 gives 320, cut to 240.
        const double h = std::trunc(double(W) * height / width);
        m_pPictureLabel->setFixedHeight(int(std::clamp(h, 0.75 * W, double(W))));
    }
}

void HDRPositionPicker::redraw()
{
    if (!m_pPictureLabel)
        return;
    const int W = m_pPictureLabel->width(), H = m_pPictureLabel->height();
    if (W <= 0 || H <= 0)
        return;
    QImage image(W, H, QImage::Format_ARGB32);
    // The engine receives one contiguous W×H array of 32-bit pixels, so the rows must carry no
    // padding.
    if (image.isNull() || image.bytesPerLine() != W * 4)
        return;
    const CExposureSeries *series = g_pCurrentExposureSeries;
    // A preview picture is passed only in these modes and only when the series has one of positive
    // size.
    const bool pictureMode = m_iMode == ePosition || m_iMode == eLine || m_iMode == eLineAndPoint || m_iMode == eSpline;
    const bool withPicture = pictureMode && series && series->m_pPreviewImage && series->m_iPreviewWidth > 0 &&
                             series->m_iPreviewHeight > 0;
    // One boolean per mode, so eGeometry passes none set; the last argument is true for the
    // gradation category.
    const int result = s_pfnDrawView(withPicture ? series->m_iPreviewWidth : 0,
                                     withPicture ? series->m_iPreviewHeight : 0,
                                     withPicture ? series->m_pPreviewImage : nullptr, W, H,
                                     reinterpret_cast<std::uint32_t *>(image.bits()), m_fValues, 0x2E00, 0x2E00, 0x2E00,
                                     !withPicture, withPicture, m_iMode == ePosition, m_iMode == eLine,
                                     m_iMode == eLineAndPoint, m_iMode == eSpline, m_iMode == eColor, m_iMarkerStyle,
                                     m_iCurveTint, m_iSplineCategory == 0);
    if (result != 0)
        return;  // no scratch memory or the engine is busy: keep the picture shown
    SThreadSafePixmap pixmap(&image);
    m_pPictureLabel->setPixmap(pixmap.m_Pixmap);
}
