/*
 * Builds and runs a Qt dialog for RAW development options: a row of image-type buttons above two
 * columns of option groups (scale, colour space, white balance, RAW options, denoise, exposure
 * optimisation, alignment, de-ghosting), plus a bottom row with reset, show-again and confirm. The
 * constructor builds each group, wires the signals, applies the defaults and then overlays the
 * per-user "rawdev" ini file, so stored values override defaults key by key. White balance is
 * shared by a preset list, a drawn temperature bar and a typed spin box, and each of them goes
 * through updateWhiteBalanceBar, which sets m_fWhiteBalanceTemperature. Settings are written when
 * the dialog is done and on resetToDefaults, and each write is followed by a request that the
 * shell copy the de-ghost values into its operator dock; SetDeGhostValuesFromOperatorDock copies
 * them the other way. showEvent replaces the info dock's HTML with this dialog's help text, and
 * done puts the earlier text back.
 */
#include "gui/HDRRAWDevelopmentWindow.h"

#include "gui/Dialog.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"
#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>
#include "gui/ScreenStep.h"

namespace {

// Left and right ends of the temperature bar and limits of the typed value; a bar position maps
// linearly between them, so the middle of the bar is 1000 + 0.5 * 15500 = 8750 K.
constexpr float kKelvinLeft = 1000.0f;
constexpr float kKelvinRight = 16500.0f;
// Fixed width of every group box; the temperature bar label is drawn 40 pixels narrower, 410 wide.
constexpr int kGroupWidth = 450;
// The bar image is drawn at 100 by 30 pixels and stretched to the 410 by 30 label by
// setScaledContents, about 4.1 label pixels per image column.
constexpr int kBarColumns = 100;
constexpr int kBarRows = 30;

// Chooses the first size on normal screens and the second when GUI::LargeScreen reports a large
// screen.
int bySize(int small, int large) { return GUI::LargeScreen() ? large : small; }

// Used while the automatic preset is selected: the spin box cannot hold -1 because its range
// starts at 1000, so its text is made transparent rather than showing a clamped number. The
// zero-sized up and down buttons hide the arrows, and the #STYLE_ placeholders are filled in by
// expanded().
const char *const kSpinStyleHidden =
    "QSpinBox { color: transparent; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// Used for any preset other than automatic: the number is shown in the themed text colour.
const char *const kSpinStyleShown =
    "QSpinBox { color: #STYLE_TEXTCOLOR; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// Applied while the user focuses or edits the spin box; it holds no #STYLE_ placeholders, so it is
// set without expansion.
const char *const kSpinStyleTyping = "QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } "
                                     "QSpinBox::down-button { width: 0px; height: 0px; }";

// Fills the stylesheet placeholders through the shell services when they exist; without them the
// sheet is returned with its placeholders still in it.
QString expanded(const char *sheet)
{
    const QString text = QLatin1String(sheet);
    return g_pShellServices ? g_pShellServices->expandStyleSheet(text) : text;
}

// One image-type button: the icon theme name, the untranslated tooltip key, and whether the button
// is visible.
struct SImageType {
    const char *icon;
    const char *tooltip;
    bool shown;
};
// Array position i is button i, which getImageType reports as i + 1 and the settings store as
// "Typ<i+1>Button"; buttons marked false are still created, connected and saved, only hidden.
const SImageType kImageTypes[9] = {
    {"ImageType_01_Landschaft", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Landschaft"), true},
    {"ImageType_02_Architektur", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Architektur"), true},
    {"ImageType_03_Nachtaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Nachtaufnahme"),
     false},
    {"ImageType_04_Portrait", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Portrait"), true},
    {"ImageType_05_Gewoelbe", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType alteGewölbe"), true},
    {"ImageType_06_Innenraum", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Innenaufnahmen"),
     true},
    {"ImageType_07_Botanik", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Botanik"), false},
    {"ImageType_08_Gewaesser", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Gewaesser"), false},
    {"ImageType_09_Makroaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Makroaufnahme"),
     true},
};

// A white-balance preset: untranslated list text and its temperature in kelvin, where -1 means
// automatic.
struct SWhiteBalancePreset {
    const char *text;
    int kelvin;
};
// List row n is preset n, so row 0 is always the automatic entry that whiteBalanceSelected(int)
// treats specially.
const SWhiteBalancePreset kWhiteBalancePresets[8] = {
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
};

// Translates in the "HDRRAWDevelopmentWindow" context, the same context as the QT_TRANSLATE_NOOP
// entries above and the class's own QT_TR_NOOP keys, so both kinds of key resolve against the same
// catalogue.
QString text(const char *source) { return QCoreApplication::translate("HDRRAWDevelopmentWindow", source); }
// Translates a tooltip key and hands the text to GUI::TooltipHtml for its HTML wrapping.
QString tooltip(const char *key) { return GUI::TooltipHtml(text(key)); }

// Creates a fixed-width group box with translated caption and tooltip; a checkable group always
// starts unchecked, so its option is off until defaults or stored settings say otherwise.
QGroupBox *makeGroup(QWidget *parent, const char *caption, const char *tooltipKey, bool checkable)
{
    auto *g = new QGroupBox(text(caption), parent);
    g->setFixedWidth(kGroupWidth);
    g->setToolTip(tooltip(tooltipKey));
    g->setCheckable(checkable);
    if (checkable)
        g->setChecked(false);
    return g;
}

// Creates a check box owned by the group and appends it to the given layout, which may be a nested
// row rather than the group's own layout.
QCheckBox *makeCheck(QGroupBox *g, QLayout *layout, const char *caption, const char *tooltipKey)
{
    auto *c = new QCheckBox(text(caption), g);
    c->setToolTip(tooltip(tooltipKey));
    layout->addWidget(c);
    return c;
}

// Quality buttons are plain checkable buttons; keeping exactly one checked is left to the click
// handlers, not to a button group.
QPushButton *makeQualityButton(QGroupBox *g, QLayout *layout, const char *caption, const char *tooltipKey)
{
    auto *b = new QPushButton(text(caption), g);
    b->setCheckable(true);
    b->setFixedHeight(bySize(22, 32));
    b->setToolTip(tooltip(tooltipKey));
    layout->addWidget(b);
    return b;
}

// The combo is not added to a layout here, so callers place it; the order of items is the index
// that is stored in the settings file and read by the engine-facing code.
GUI::CComboBox *makeCombo(QGroupBox *g, const char *tooltipKey, std::initializer_list<const char *> items)
{
    auto *c = new GUI::CComboBox(g);
    c->setToolTip(tooltip(tooltipKey));
    for (const char *item : items)
        c->addItem(text(item));
    return c;
}

// Caption and end labels are translated, the unit is taken as given; the slider is added to the
// layout passed in, which is the group's layout in every call shown.
HDRSlider *makeSlider(QGroupBox *g, QLayout *layout, const char *caption, const char *low, const char *high,
                      const char *unit, int minimum, int maximum, const char *tooltipKey)
{
    auto *s = new HDRSlider(g, text(caption), text(low), text(high), QString::fromUtf8(unit), minimum, maximum, 5, 1,
                            false, QString(), false, 1);
    s->setToolTip(tooltip(tooltipKey));
    layout->addWidget(s);
    return s;
}

// A transparent 5 by 5 widget used only to put a gap between controls in the alignment group.
QWidget *makeSpacer(QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setFixedSize(5, 5);
    w->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    return w;
}

// Joins the per-user folder, the name and ".ini"; with "rawdev" the file is the per-user folder
// followed by "rawdev.ini".
QString settingsPath(const QString &name) { return Helper::PerUserFolder() + name + QStringLiteral(".ini"); }

// What the file may hold for a control; anything that does not fit leaves the control as it was.
bool storedIndex(const QVariant &value, const QComboBox *box, int *index)
{
    bool ok = false;
    const int i = value.toInt(&ok);
    // A value that does not convert to an int, or names no item, is refused; for example 7 for the
    // three-item colour-space combo leaves the combo unchanged.
    if (!ok || i < 0 || i >= box->count())
        return false;
    *index = i;
    return true;
}

// Accepts only a value that converts to a finite double, so text, NaN or infinity leave the spin
// box or slider as it was.
bool storedFinite(const QVariant &value, double *number)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    *number = d;
    return true;
}

} // namespace

// ---- The bar and the typed temperature ----------------------------------------------------------

void HDRWhiteBalanceLabel::emitAt(QMouseEvent *event)
{
    // A label without width yet would divide by zero below, so nothing is reported.
    const float w = float(width());
    if (w <= 0.0f)
        return;
    // Maps the x position linearly to kelvin without clamping: x = 205 on the 410-wide bar gives
    // 0.5 * 15500 + 1000 = 8750, and dragging to x = -41 gives -550, which
    // whiteBalanceSelected(float) clamps to 1000.
    emit valueSelected(float(event->position().x()) / w * (kKelvinRight - kKelvinLeft) + kKelvinLeft);
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    // A single press already picks a temperature, not only a drag.
    emitAt(event);
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    // Only moves with a mouse button held pick a value, so hovering never changes the temperature.
    if (event->buttons() != Qt::NoButton)
        emitAt(event);
}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent *event)
{
    // The wheel focus policy lets the wheel reach the spin box once it has been focused; gotFocus
    // is connected to whiteBalanceSpinboxChanged, which switches to the typing style so hidden
    // text becomes readable while the user types.
    setFocusPolicy(Qt::WheelFocus);
    GUI::CSpinBox::focusInEvent(event);
    emit gotFocus();
}

// ---- Construction -------------------------------------------------------------------------------

static void initRAWDevelopmentIcons() { Q_INIT_RESOURCE(RAWDevelopmentIcons); }

// Q_INIT_RESOURCE has to be called outside any namespace, so the call sits in a file-scope
// function that this member wraps; the icons it registers are looked up by the QIcon::fromTheme
// calls below.
void HDRRAWDevelopmentWindow::initIcons() { initRAWDevelopmentIcons(); }

// The order of steps matters: every group is built before connectControls, the signals are wired
// before defaultClicked so the default selections run through the same handlers, and loadSettings
// comes last so values from the file override the defaults while missing keys keep them.
HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    // -1 is the automatic marker, the same value as preset row 0; updateWhiteBalanceBar replaces
    // it once defaults run.
    m_fWhiteBalanceTemperature = -1.0f;
    initIcons();
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment"), QIcon()));
    setWindowTitle(tr("RAW-Entwicklung tavrel"));

    auto *content = new QVBoxLayout();
    // Everything is added under m_pMainLayout, which comes from HDRInfoDialog.
    m_pMainLayout->addLayout(content);
    buildImageTypeGroup(content);
    auto *columns = new QHBoxLayout();
    auto *left = new QVBoxLayout();
    auto *right = new QVBoxLayout();
    left->setAlignment(Qt::AlignTop);
    right->setAlignment(Qt::AlignTop);
    columns->addLayout(left);
    columns->addLayout(right);
    content->addLayout(columns);
    // The build calls fill the two columns in call order: left holds scale, white balance and RAW
    // options; right holds colour space, denoise, optimisation, alignment and de-ghosting.
    buildScaleGroup(left);
    buildColorspaceGroup(right);
    buildWhiteBalanceGroup(left);
    buildRAWOptionsGroup(left);
    buildDenoiseGroup(right);
    buildOptimizeGroup(right);
    buildAlignmentGroup(right);
    buildDeGhostGroup(right);
    buildBottomRow(content);

    connectControls();
    // defaultClicked needs the white-balance list, spin box and bar label, so it can only run
    // after all groups are built.
    defaultClicked();
    adjustSize();
    // The window registers itself in the global pointer; the destructor clears it only while it
    // still points here.
    g_pRAWDevelopmentWindow = this;
    m_pConfirmButton->setFocus();
    // The info panel is created after adjustSize, so the size computed above is the size without
    // it.
    createInfoPanel();
    loadSettings(QStringLiteral("rawdev"));
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    // Another window may have registered itself since; clearing unconditionally would drop that
    // registration.
    if (g_pRAWDevelopmentWindow == this)
        g_pRAWDevelopmentWindow = nullptr;
}

// Builds nine icon-only checkable buttons from kImageTypes; the loop bound 9 must match the table
// and the m_pImageTypeButtons array.
void HDRRAWDevelopmentWindow::buildImageTypeGroup(QVBoxLayout *content)
{
    m_pImageTypeGroupBox = makeGroup(this, QT_TR_NOOP("ImageType"), QT_TR_NOOP("Tooltip Groupbox ImageType"), false);
    auto *layout = new QHBoxLayout(m_pImageTypeGroupBox);
    layout->setSpacing(3);
    for (int i = 0; i < 9; ++i) {
        auto *b = new QPushButton(m_pImageTypeGroupBox);
        b->setCheckable(true);
        b->setFixedSize(44, bySize(34, 42));
        b->setIcon(QIcon::fromTheme(QLatin1String(kImageTypes[i].icon), QIcon()));
        b->setToolTip(tooltip(kImageTypes[i].tooltip));
        layout->addWidget(b);
        if (!kImageTypes[i].shown)
            b->hide();
        m_pImageTypeButtons[i] = b;
    }
    auto *row = new QHBoxLayout();
    row->addWidget(m_pImageTypeGroupBox);
    content->addLayout(row);
    // The whole group is hidden, yet its buttons still exist, take defaults, are saved and answer
    // getImageType.
    m_pImageTypeGroupBox->hide();
}

// The scale spin box takes whole percent values from 10 to 900 in steps of 10; the method combo's
// item order is the stored index, and defaults select index 4.
void HDRRAWDevelopmentWindow::buildScaleGroup(QVBoxLayout *column)
{
    m_pScaleGroupBox = makeGroup(this, QT_TR_NOOP("Skalierung"), QT_TR_NOOP("RAW Skalierung Groupbox"), false);
    auto *layout = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new GUI::CDoubleSpinBox(m_pScaleGroupBox);
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setRange(10, 900);
    m_pScaleSpinBox->setSingleStep(10);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setFixedSize(80, bySize(24, 32));
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScaleSpinBox->setToolTip(tooltip(QT_TR_NOOP("RAW Skalierung Spinbox")));
    layout->addWidget(m_pScaleSpinBox);
    m_pScaleComboBox = makeCombo(m_pScaleGroupBox, QT_TR_NOOP("RAW Skalierung Methode"),
                                 {QT_TR_NOOP("1st order BSpline"), QT_TR_NOOP("bilinear"), QT_TR_NOOP("cubic bspline"),
                                  QT_TR_NOOP("cubic"), QT_TR_NOOP("O-Spline"), QT_TR_NOOP("sinc filter")});
    m_pScaleComboBox->setFixedSize(325, bySize(24, 32));
    m_pScaleComboBox->setMaxVisibleItems(6);
    layout->addWidget(m_pScaleComboBox);
    column->addWidget(m_pScaleGroupBox);
    // The scale group is hidden, but its values are still reset, saved and loaded.
    m_pScaleGroupBox->hide();
}

// Checking the group enables the colour-space choice; defaults leave it unchecked with index 1
// selected.
void HDRRAWDevelopmentWindow::buildColorspaceGroup(QVBoxLayout *column)
{
    m_pColorspaceGroupBox = makeGroup(this, QT_TR_NOOP("Farbraum"), QT_TR_NOOP("RAW Farbraum Groupbox"), true);
    auto *layout = new QVBoxLayout(m_pColorspaceGroupBox);
    m_pColorspaceComboBox = makeCombo(
        m_pColorspaceGroupBox, QT_TR_NOOP("RAW Farbraum"),
        {QT_TR_NOOP("Colorspace sRGB"), QT_TR_NOOP("Colorspace Adobe RGB"), QT_TR_NOOP("Colorspace ProPhoto RGB")});
    m_pColorspaceComboBox->setFixedWidth(430);
    if (GUI::LargeScreen())
        m_pColorspaceComboBox->setFixedHeight(32);
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    layout->addWidget(m_pColorspaceComboBox);
    column->addWidget(m_pColorspaceGroupBox);
}

// The list holds the eight presets in rows 0 to 7 plus a hidden row 8 that is selected when a
// temperature is picked on the bar or typed, so count() - 1 always names that hidden row.
void HDRRAWDevelopmentWindow::buildWhiteBalanceGroup(QVBoxLayout *column)
{
    m_pWhiteBalanceGroupBox = makeGroup(this, QT_TR_NOOP("Weißabgleich"), QT_TR_NOOP("RAW WhiteBalance Groupbox"), true);
    auto *layout = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget->setFixedHeight(160);
    m_pWhiteBalanceListWidget->setToolTip(tooltip(QT_TR_NOOP("RAW WhiteBalance Listbox")));
    for (int row = 0; row < 8; ++row) {
        const SWhiteBalancePreset &p = kWhiteBalancePresets[row];
        auto *item = new QListWidgetItem(text(p.text), m_pWhiteBalanceListWidget);
        // The kelvin value travels with the item and is read back by whiteBalanceSelected(int).
        item->setData(Qt::UserRole, p.kelvin);
        // The automatic row has no real temperature, so it gets no colour tint.
        if (row == 0)
            continue;
        float r = 0.0f, g = 0.0f, b = 0.0f;
        // Each preset row is tinted with its own temperature's colour: the three channels are
        // scaled by 255, truncated, and drawn with alpha 64.
        MP_ColorTemperatureToRGB(float(p.kelvin), &r, &g, &b);
        item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
    }
    // Stands for a temperature picked on the bar or typed in.
    auto *picked = new QListWidgetItem(QStringLiteral("###invisible###"), m_pWhiteBalanceListWidget);
    // This data is never read, because whiteBalanceSelected(int) returns before using the last
    // row.
    picked->setData(Qt::UserRole, 0);
    picked->setBackground(QColor(0, 0, 0, 64));
    picked->setHidden(true);
    layout->addWidget(m_pWhiteBalanceListWidget);

    auto *panel = new QWidget(m_pWhiteBalanceGroupBox);
    panel->setStyleSheet(QStringLiteral("background-color: transparent;"));
    panel->setFixedHeight(75);
    auto *grid = new QGridLayout(panel);
    // The end labels repeat the 1000 K and 16500 K limits of kKelvinLeft and kKelvinRight;
    // changing one pair means changing the other.
    auto *low = new QLabel(tr("%1K").arg(1000), panel);
    low->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *caption = new QLabel(tr("Farbtemperatur"), panel);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setMinimumWidth(100);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(panel);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pWhiteBalanceSpinBox->setFixedWidth(bySize(40, 60));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Because the range starts at 1000, setting the automatic -1 clamps to 1000, which is why the
    // hidden style exists.
    m_pWhiteBalanceSpinBox->setRange(int(kKelvinLeft), int(kKelvinRight));
    m_pWhiteBalanceSpinBox->setToolTip(tooltip(QT_TR_NOOP("RAW WhiteBalance Temperatur Slider")));
    auto *high = new QLabel(tr("%1K").arg(16500), panel);
    high->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(low, 0, 0);
    grid->addWidget(caption, 0, 1);
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2);
    grid->addWidget(high, 0, 3);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(panel);
    m_pWhiteBalanceLabel->setScaledContents(true);
    m_pWhiteBalanceLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    // The label is 40 narrower than the group and as tall as the drawn image, so the image is
    // stretched only horizontally.
    m_pWhiteBalanceLabel->setFixedSize(kGroupWidth - 40, kBarRows);
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4);
    layout->addWidget(panel);
    column->addWidget(m_pWhiteBalanceGroupBox);
}

// Four check boxes for RAW decoding; the group is hidden but its boxes are still reset, saved and
// loaded.
void HDRRAWDevelopmentWindow::buildRAWOptionsGroup(QVBoxLayout *column)
{
    m_pRAWOptionsGroupBox = makeGroup(this, QT_TR_NOOP("RAW-Optionen"), QT_TR_NOOP("RAW Optionen Groupbox"), false);
    auto *layout = new QVBoxLayout(m_pRAWOptionsGroupBox);
    m_pRAWNormalizeCheckBox = makeCheck(m_pRAWOptionsGroupBox, layout, QT_TR_NOOP("automatische Farb-Normalisierung"),
                                        QT_TR_NOOP("tooltip RAW auto-Normalize "));
    m_pRAWjpgprvlumCheckBox = makeCheck(m_pRAWOptionsGroupBox, layout, QT_TR_NOOP("Kameradislay Anpassung"),
                                        QT_TR_NOOP("tooltip RAW ajpgprvlum"));
    m_pRAWOptimizeCheckBox = makeCheck(m_pRAWOptionsGroupBox, layout, QT_TR_NOOP("automatische Optimieren"),
                                       QT_TR_NOOP("tooltip RAW auto-Optimize "));
    m_pOrientationCheckBox = makeCheck(m_pRAWOptionsGroupBox, layout, QT_TR_NOOP("automatische Drehung"),
                                       QT_TR_NOOP("RAW Exif Orientation Automatic Rotate"));
    column->addWidget(m_pRAWOptionsGroupBox);
    m_pRAWOptionsGroupBox->hide();
}

// Three exclusive quality buttons, a sharpness slider from 1 to 100 % with default 25, and two
// check boxes; the group is checkable and hidden.
void HDRRAWDevelopmentWindow::buildDenoiseGroup(QVBoxLayout *column)
{
    m_pDenoiseGroupBox = makeGroup(this, QT_TR_NOOP("Entrauschen"), QT_TR_NOOP("RAW DeNoise Groupbox"), true);
    auto *layout = new QVBoxLayout(m_pDenoiseGroupBox);
    auto *buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    m_pDenoiseQualityButton1 = makeQualityButton(m_pDenoiseGroupBox, buttons, QT_TR_NOOP("Qualität normal"),
                                                 QT_TR_NOOP("Tooltip DeNoise Quality normal"));
    m_pDenoiseQualityButton2 = makeQualityButton(m_pDenoiseGroupBox, buttons, QT_TR_NOOP("Qualität hoch"),
                                                 QT_TR_NOOP("Tooltip DeNoise Quality hoch"));
    m_pDenoiseQualityButton3 = makeQualityButton(m_pDenoiseGroupBox, buttons, QT_TR_NOOP("Qualität ultra"),
                                                 QT_TR_NOOP("Tooltip DeNoise Quality ultra"));
    m_pDenoiseSlider = makeSlider(m_pDenoiseGroupBox, layout, QT_TR_NOOP("Schärfe"), QT_TR_NOOP("scharf"),
                                  QT_TR_NOOP("weich"), "%", 1, 100, QT_TR_NOOP("RAW DeNoise Slider Schärfe"));
    // resetToDefault in defaultClicked returns the slider to this value.
    m_pDenoiseSlider->setDefaultValue(25);
    m_pDenoiseDarkCheckBox = makeCheck(m_pDenoiseGroupBox, layout, QT_TR_NOOP("dunkle Bilder stärker entrauschen"),
                                       QT_TR_NOOP("RAW DeNoise dunklere Bilder"));
    m_pDenoiseHotPixelCheckBox = makeCheck(m_pDenoiseGroupBox, layout, QT_TR_NOOP("Hotpixel korrigieren"),
                                           QT_TR_NOOP("RAW DeNoise HotPixel"));
    column->addWidget(m_pDenoiseGroupBox);
    m_pDenoiseGroupBox->hide();
}

// Four check boxes inside a checkable, hidden group; only the group's check state gates them.
void HDRRAWDevelopmentWindow::buildOptimizeGroup(QVBoxLayout *column)
{
    m_pOptimizeGroupBox =
        makeGroup(this, QT_TR_NOOP("Optimierung der Belichtung"), QT_TR_NOOP("RAW Optimize Groupbox"), true);
    auto *layout = new QVBoxLayout(m_pOptimizeGroupBox);
    m_pOptimizeExposureCheckBox = makeCheck(m_pOptimizeGroupBox, layout, QT_TR_NOOP("Belichtung optimieren"),
                                            QT_TR_NOOP("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox = makeCheck(m_pOptimizeGroupBox, layout, QT_TR_NOOP("dunkle Bereiche farblich optimieren"),
                                            QT_TR_NOOP("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox = makeCheck(m_pOptimizeGroupBox, layout, QT_TR_NOOP("Details in Lichtern extrahieren"),
                                          QT_TR_NOOP("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox = makeCheck(m_pOptimizeGroupBox, layout,
                                                 QT_TR_NOOP("original Sensordaten verwenden (RAW)"),
                                                 QT_TR_NOOP("RAW Optimize SensorData"));
    column->addWidget(m_pOptimizeGroupBox);
    m_pOptimizeGroupBox->hide();
}

// Five exclusive quality buttons, the MTB size combo whose index setMTBSizeFromCombo turns into 2,
// 4 or 6, interpolation choices, five correction check boxes that gate the genetic option, and two
// sliders.
void HDRRAWDevelopmentWindow::buildAlignmentGroup(QVBoxLayout *column)
{
    m_pAlignmentGroupBox = makeGroup(this, QT_TR_NOOP("Ausrichtung"), QT_TR_NOOP("RAW Alignment Groupbox"), true);
    auto *layout = new QVBoxLayout(m_pAlignmentGroupBox);
    auto *buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    // Short alias for the group box, used as parent for every control in this group.
    QGroupBox *g = m_pAlignmentGroupBox;
    m_pAlignmentQualityButton1 =
        makeQualityButton(g, buttons, QT_TR_NOOP("Qualität schnell"), QT_TR_NOOP("Tooltip Align Quality low"));
    m_pAlignmentQualityButton2 =
        makeQualityButton(g, buttons, QT_TR_NOOP("Qualität normal"), QT_TR_NOOP("Tooltip Align Quality normal"));
    m_pAlignmentQualityButton3 =
        makeQualityButton(g, buttons, QT_TR_NOOP("Qualität hoch"), QT_TR_NOOP("Tooltip Align Quality high"));
    m_pAlignmentQualityButton4 =
        makeQualityButton(g, buttons, QT_TR_NOOP("Qualität ultra"), QT_TR_NOOP("Tooltip Align Quality Ultra"));
    m_pAlignmentQualityButton5 =
        makeQualityButton(g, buttons, QT_TR_NOOP("Qualität ultra PLUS"), QT_TR_NOOP("Tooltip Align Quality Ultra plus"));
    m_pAlignmentMTBsizeComboBox = makeCombo(g, QT_TR_NOOP("RAW tooltip Ausrichtung MTBsize"),
                                            {QT_TR_NOOP("MTB Size 2"), QT_TR_NOOP("MTB Size 4"), QT_TR_NOOP("MTB Size 6")});
    layout->addWidget(m_pAlignmentMTBsizeComboBox);
    m_pAlignmentAutoCropCheckBox = makeCheck(g, layout, QT_TR_NOOP("automatischer Beschnitt ausgerichteter Bilder"),
                                             QT_TR_NOOP("RAW automatischer Beschnitt"));
    m_pAlignmentReduceArtifactsComboBox =
        makeCombo(g, QT_TR_NOOP("RAW tooltip Ausrichtungsartefakte reduzieren"),
                  {QT_TR_NOOP("Interpolation keine"), QT_TR_NOOP("Interpolation linear"),
                   QT_TR_NOOP("Interpolation quadratisch"), QT_TR_NOOP("Interpolation kubisch"),
                   QT_TR_NOOP("Interpolation S-Kurve"), QT_TR_NOOP("Interpolation S-Kurve quadratisch"),
                   QT_TR_NOOP("Interpolation S-Kurve kubisch")});
    layout->addWidget(m_pAlignmentReduceArtifactsComboBox);
    // Spacers separate the interpolation combo from the correction boxes and the sliders from the
    // genetic option.
    layout->addWidget(makeSpacer(g));
    m_pAlignmentDisplacementCheckBox =
        makeCheck(g, layout, QT_TR_NOOP("Verschiebung korrigieren"), QT_TR_NOOP("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox =
        makeCheck(g, layout, QT_TR_NOOP("Kamerarotation korrigieren"), QT_TR_NOOP("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox = makeCheck(g, layout, QT_TR_NOOP("Kamerazoom korrigieren"), QT_TR_NOOP("RAW Align Zoom"));
    m_pAlignmentDetailCheckBox = makeCheck(g, layout, QT_TR_NOOP("Bewegung/ Scherung/ Drehung korrigieren"),
                                           QT_TR_NOOP("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox =
        makeCheck(g, layout, QT_TR_NOOP("Mikrodetails korrigieren"), QT_TR_NOOP("RAW Align Mikrodetails"));
    m_pAlignmentPrecisionSlider = makeSlider(g, layout, QT_TR_NOOP("Genauigkeit"), QT_TR_NOOP("gering"),
                                             QT_TR_NOOP("hoch"), "%", 1, 100, QT_TR_NOOP("RAW Align Genauigkeit Slider"));
    // The search radius slider alone starts at 0 and is measured in pixels.
    m_pAlignmentSearchRadiusSlider = makeSlider(g, layout, QT_TR_NOOP("Suchradius"), QT_TR_NOOP("gering"),
                                                QT_TR_NOOP("hoch"), "px", 0, 100, QT_TR_NOOP("RAW Align Suchradius Slider"));
    layout->addWidget(makeSpacer(g));
    m_pAlignmentAlignGeneticCheckBox = makeCheck(g, layout, QT_TR_NOOP("genetischen Algorithmus verwenden"),
                                                 QT_TR_NOOP("RAW genetischer Algorithmus"));
    column->addWidget(g);
    g->hide();
}

// The local check box and its method combo share one row; the combo is enabled only while both the
// group and the check box are checked.
void HDRRAWDevelopmentWindow::buildDeGhostGroup(QVBoxLayout *column)
{
    m_pDeGhostGroupBox = makeGroup(this, QT_TR_NOOP("Geisterbildkorrektur"), QT_TR_NOOP("RAW DeGhost Groupbox"), true);
    auto *layout = new QVBoxLayout(m_pDeGhostGroupBox);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    m_pDeGhostLocalCheckBox =
        makeCheck(m_pDeGhostGroupBox, row, QT_TR_NOOP("use local MTB"), QT_TR_NOOP("tooltip use local MTB"));
    m_pDeGhostLocalComboBox = makeCombo(m_pDeGhostGroupBox, QT_TR_NOOP("LocalMTB Method"),
                                        {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                                         QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")});
    m_pDeGhostLocalComboBox->setFixedSize(180, bySize(24, 32));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    row->addWidget(m_pDeGhostLocalComboBox);
    // Intensity runs from 0 to 200 %, beyond the 1 to 100 range of the other sliders.
    m_pDeGhostBlendSlider = makeSlider(m_pDeGhostGroupBox, layout, QT_TR_NOOP("Intensität"), QT_TR_NOOP("schwach"),
                                       QT_TR_NOOP("stark"), "%", 0, 200, QT_TR_NOOP("RAW DeGhost Slider Intensität"));
    m_pDeGhostSlider = makeSlider(m_pDeGhostGroupBox, layout, QT_TR_NOOP("Schärfe"), QT_TR_NOOP("weich"),
                                  QT_TR_NOOP("scharf"), "%", 1, 100, QT_TR_NOOP("RAW DeGhost Slider Schärfe"));
    m_pDeGhostPanoramaCheckBox = makeCheck(m_pDeGhostGroupBox, layout, QT_TR_NOOP("panorama checkbox"),
                                           QT_TR_NOOP("tooltip panorama checkbox"));
    column->addWidget(m_pDeGhostGroupBox);
    m_pDeGhostGroupBox->hide();
}

// Reset on the left, the show-again box in the middle, and confirm on the right, both buttons
// square.
void HDRRAWDevelopmentWindow::buildBottomRow(QVBoxLayout *content)
{
    const int side = bySize(34, 42);
    auto *row = new QHBoxLayout();
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()));
    m_pDefaultButton->setFixedSize(side, side);
    m_pDefaultButton->setToolTip(tooltip(QT_TR_NOOP("RAW auf Standardwerte zurücksetzen")));
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAgainCheckBox->setToolTip(tooltip(QT_TR_NOOP("Tooltip Fenster immer anzeigen")));
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setIcon(QIcon::fromTheme(QStringLiteral("Continue"), QIcon()));
    m_pConfirmButton->setFixedSize(side, side);
    m_pConfirmButton->setToolTip(tooltip(QT_TR_NOOP("RAW Bestätigen")));
    // The green confirm styling is applied only when shell services exist.
    if (g_pShellServices)
        g_pShellServices->greenButtonStyleSheet(m_pConfirmButton);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignCenter);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    content->addLayout(row);
}

// Wires every control; clicked signals fire only on user clicks, not on setChecked, so code that
// changes buttons or groups itself must call the matching update, as defaultClicked and
// loadSettings do with updateLocalMethodEnabled.
void HDRRAWDevelopmentWindow::connectControls()
{
    using W = HDRRAWDevelopmentWindow;
    for (QPushButton *b : m_pImageTypeButtons)
        connect(b, &QPushButton::clicked, this, &W::imageTypeClicked);
    for (QPushButton *b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        connect(b, &QPushButton::clicked, this, &W::denoiseQualityClicked);
    for (QPushButton *b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                           m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        connect(b, &QPushButton::clicked, this, &W::alignQualityClicked);
    // toggled fires on programmatic changes too, so the genetic option's enabled state follows
    // defaults and loaded values as well as user clicks.
    for (QCheckBox *c : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(c, &QCheckBox::toggled, this, &W::alignmentAlgorithmSelected);
    // Both the group's own check and the local check box decide whether the method combo is
    // usable.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &W::deGhostLocalClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &W::deGhostLocalClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &W::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &W::confirmClicked);
    // whiteBalanceSelected is overloaded, so qOverload picks the row version for the list and the
    // float version for the bar.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&W::whiteBalanceSelected));
    // editingFinished applies a typed value only when the user confirms or leaves the field, not
    // on each keystroke.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this, &W::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<float>(&W::whiteBalanceSelected));
    // Focusing and changing the spin box both switch it to the typing style.
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this, &W::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this, &W::whiteBalanceSpinboxChanged);
}

// ---- White balance --------------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::updateWhiteBalanceBar(float kelvin)
{
    // Position of the temperature along the bar as a fraction: 5000 K gives 4000 / 15500, about
    // 0.258, and the automatic -1 gives -1001 / 15500, about -0.0646.
    const float t = (kelvin - kKelvinLeft) / (kKelvinRight - kKelvinLeft);
    // A 100 by 30 ARGB32 image, filled black first, is handed to the engine as 32-bit pixels with
    // a row stride of 100 pixels.
    QImage bar(kBarColumns, kBarRows, QImage::Format_ARGB32);
    bar.fill(Qt::black);
    // The draw call returns the temperature it ends up showing, which is what the window stores.
    const float shown = MP_UI_DrawColorTemperatureBar(reinterpret_cast<std::uint32_t *>(bar.bits()), kBarColumns,
                                                      kBarRows, kBarColumns, kKelvinLeft, kKelvinRight, t);
    // The bar gives the temperature back through float arithmetic; the automatic -1 comes back as
    // -0.99994, so what differs only by that rounding is taken as given.
    m_fWhiteBalanceTemperature = std::fabs(shown - kelvin) < 0.01f ? kelvin : shown;
    // The drawn image is wrapped in SThreadSafePixmap and its m_Pixmap is what the label shows.
    const SThreadSafePixmap pixmap(&bar);
    m_pWhiteBalanceLabel->setPixmap(pixmap.m_Pixmap);
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // The hidden last row stands for a picked or typed temperature: nothing to take from it.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    // Presets go through the same bar drawing as picked values, so m_fWhiteBalanceTemperature is
    // set the same way for both.
    updateWhiteBalanceBar(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
    // Setting the value emits valueChanged, which switches to the typing style; the next line
    // therefore has to run afterwards to put the preset style back.
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
    // Row 0 hides the clamped number, any other preset shows it.
    m_pWhiteBalanceSpinBox->setStyleSheet(expanded(row == 0 ? kSpinStyleHidden : kSpinStyleShown));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(float kelvin)
{
    // Bar drags can reach outside the range, so the value is clamped before drawing.
    updateWhiteBalanceBar(MP_clamp(kelvin, kKelvinLeft, kKelvinRight));
    // Selecting the hidden row marks the value as picked; the currentRowChanged it emits reaches
    // whiteBalanceSelected(int), which returns at once for that row.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    // The spin box follows the stored temperature, and its valueChanged leaves it in the typing
    // style.
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    // The spin box range already holds the value within 1000 to 16500, so no clamp is needed here.
    updateWhiteBalanceBar(float(m_pWhiteBalanceSpinBox->value()));
    // A typed value is not a preset, so the hidden row is selected, as for a pick on the bar.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    m_pWhiteBalanceSpinBox->setStyleSheet(QLatin1String(kSpinStyleTyping));
}

// ---- The buttons' rules ---------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    // At most one type: the clicked button keeps what the click gave it, so a second click clears.
    QObject *from = sender();
    for (QPushButton *b : m_pImageTypeButtons)
        if (b != from)
            b->setChecked(false);
}

// Keeps exactly one denoise button checked: clicking the checked button toggles it off, and the
// loop checks it again, so the choice can change but never be cleared.
void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    // sender() is the clicked button; the cast yields null for anything else, which would uncheck
    // all three.
    auto *from = qobject_cast<QPushButton *>(sender());
    for (QPushButton *b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        b->setChecked(b == from);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    auto *from = qobject_cast<QPushButton *>(sender());
    // The click has already toggled the button, so the warning shows only when the fifth button
    // has just been turned on, not when an already chosen one is clicked again.
    if (from == m_pAlignmentQualityButton5 && m_pAlignmentQualityButton5->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(GUI::InformationStyleSheet());
        // The warning is modal and the buttons are updated only after it is dismissed.
        GUI::ExecModal(box);
    }
    // As with denoise, the clicked button always ends up as the only checked one.
    for (QPushButton *b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                           m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        b->setChecked(b == from);
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    // The genetic option is enabled while any of the five corrections is checked and disabled when
    // none is.
    const bool any = m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
                     m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
                     m_pAlignmentMicroDetailsCheckBox->isChecked();
    m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked() { updateLocalMethodEnabled(); }

void HDRRAWDevelopmentWindow::updateLocalMethodEnabled()
{
    // The method combo is usable only when de-ghosting is on and local MTB is chosen.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

// ---- Read operations ------------------------------------------------------------------------------

int HDRRAWDevelopmentWindow::getImageType() const
{
    // Returns 1 to 9 for the first checked button and 0 when none is checked; the click handler
    // keeps at most one checked for user clicks.
    for (int i = 0; i < 9; ++i)
        if (m_pImageTypeButtons[i]->isChecked())
            return i + 1;
    return 0;
}

int HDRRAWDevelopmentWindow::getDenoiseQuality() const
{
    // Checks from the highest quality down, so the highest checked button wins; none checked gives
    // 1, the same as the middle button.
    if (m_pDenoiseQualityButton3->isChecked())
        return 2;
    if (m_pDenoiseQualityButton2->isChecked())
        return 1;
    if (m_pDenoiseQualityButton1->isChecked())
        return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::getAlignQuality() const
{
    // Listed from highest to lowest so the first checked one wins: button 3 sits at i = 2 and
    // gives 4 - 2 = 2; none checked gives 1.
    const QPushButton *buttons[5] = {m_pAlignmentQualityButton5, m_pAlignmentQualityButton4, m_pAlignmentQualityButton3,
                                     m_pAlignmentQualityButton2, m_pAlignmentQualityButton1};
    for (int i = 0; i < 5; ++i)
        if (buttons[i]->isChecked())
            return 4 - i;
    return 1;
}

// ---- Group states ---------------------------------------------------------------------------------

QGroupBox *HDRRAWDevelopmentWindow::optionGroup(int i) const
{
    // Index order of the checkable groups, shared by store, restore and clear; an index outside
    // the range gives null.
    QGroupBox *const groups[kGroupCount] = {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox,
                                            m_pDenoiseGroupBox,    m_pOptimizeGroupBox,     m_pAlignmentGroupBox,
                                            m_pDeGhostGroupBox};
    return i >= 0 && i < kGroupCount ? groups[i] : nullptr;
}

// Remembers the check state of each group in m_bStoredGroupStates for a later restoreGroupStates.
void HDRRAWDevelopmentWindow::storeGroupStates()
{
    for (int i = 0; i < kGroupCount; ++i)
        m_bStoredGroupStates[i] = optionGroup(i)->isChecked();
}

// setChecked does not emit clicked, so this does not update the de-ghost method combo's enabled
// state.
void HDRRAWDevelopmentWindow::restoreGroupStates()
{
    for (int i = 0; i < kGroupCount; ++i)
        optionGroup(i)->setChecked(m_bStoredGroupStates[i]);
}

// Unchecks every group in the list, turning all those options off without changing the controls
// inside them.
void HDRRAWDevelopmentWindow::clearGroupStates()
{
    for (int i = 0; i < kGroupCount; ++i)
        optionGroup(i)->setChecked(false);
}

// ---- Defaults -------------------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::defaultClicked()
{
    // Resets every control to its default; the order within a group does not matter because none
    // of the handlers reached here depend on one another.
    m_pScaleSpinBox->setValue(100);
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(true);
    m_pRAWNormalizeCheckBox->setChecked(true);
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);

    for (QPushButton *b : m_pImageTypeButtons)
        b->setChecked(false);

    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    // If row 0 was already current, setCurrentRow emits nothing, so the next line runs the handler
    // explicitly to redraw the bar and restyle the spin box.
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    whiteBalanceSelected(0);

    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->resetToDefault();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);

    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);

    m_pAlignmentGroupBox->setChecked(false);
    // The alignment default is the second button, which getAlignQuality reports as 1.
    m_pAlignmentQualityButton2->setChecked(true);
    for (QPushButton *b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton3, m_pAlignmentQualityButton4,
                           m_pAlignmentQualityButton5})
        b->setChecked(false);
    // These become unchecked; toggled then disables the genetic option for any box that was
    // checked.
    for (QCheckBox *c : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        c->setChecked(false);
    m_pAlignmentPrecisionSlider->resetToDefault();
    m_pAlignmentSearchRadiusSlider->resetToDefault();
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(0);

    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->resetToDefault();

    // The group and check box were changed by setChecked, which emits no clicked, so the combo's
    // enabled state is updated here.
    updateLocalMethodEnabled();
}

void HDRRAWDevelopmentWindow::resetToDefaults()
{
    // Resets the controls, writes them to "rawdev" at once, and asks the dock to copy the de-ghost
    // values.
    defaultClicked();
    saveSettings(QStringLiteral("rawdev"));
    askDockToSync();
}

// ---- "rawdev.ini" ---------------------------------------------------------------------------------

namespace {

// How a control's value goes to the file: Bool as checked state, Index as combo index, Scale as
// the spin box's double, Slider as the slider's relative value.
enum class EKind { Bool, Index, Scale, Slider };

struct SStoredControl {
    QString key;
    EKind kind;
    QObject *control;
};

} // namespace

// Lists each stored control with its ini key; the keys are the file format, so renaming one leaves
// its old value unread. The white-balance row and temperature are not in the list, so each new
// window starts from the automatic preset.
static std::vector<SStoredControl> storedControls(const HDRRAWDevelopmentWindow &w)
{
    std::vector<SStoredControl> keys;
    // Wraps a literal key for the controls named by a fixed string; the image-type keys are built
    // with their number instead.
    auto add = [&keys](const char *key, EKind kind, QObject *control) {
        keys.push_back({QLatin1String(key), kind, control});
    };
    for (int i = 0; i < 9; ++i)
        keys.push_back({QStringLiteral("Typ%1Button").arg(i + 1), EKind::Bool, w.m_pImageTypeButtons[i]});
    add("m_pColorspaceGroupBox", EKind::Bool, w.m_pColorspaceGroupBox);
    add("m_pColorspaceComboBox", EKind::Index, w.m_pColorspaceComboBox);
    add("m_pOrientationCheckBox", EKind::Bool, w.m_pOrientationCheckBox);
    add("m_pRAWjpgprvlumCheckBox", EKind::Bool, w.m_pRAWjpgprvlumCheckBox);
    add("m_pRAWOptimizeCheckBox", EKind::Bool, w.m_pRAWOptimizeCheckBox);
    add("m_pRAWNormalizeCheckBox", EKind::Bool, w.m_pRAWNormalizeCheckBox);
    add("m_pScaleSpinBox", EKind::Scale, w.m_pScaleSpinBox);
    add("m_pScaleComboBox", EKind::Index, w.m_pScaleComboBox);
    add("m_pWhiteBalanceGroupBox", EKind::Bool, w.m_pWhiteBalanceGroupBox);
    add("m_pDenoiseGroupBox", EKind::Bool, w.m_pDenoiseGroupBox);
    add("m_pDenoiseQualityButton1", EKind::Bool, w.m_pDenoiseQualityButton1);
    add("m_pDenoiseQualityButton2", EKind::Bool, w.m_pDenoiseQualityButton2);
    add("m_pDenoiseQualityButton3", EKind::Bool, w.m_pDenoiseQualityButton3);
    add("m_pDenoiseSlider", EKind::Slider, w.m_pDenoiseSlider);
    add("m_pDenoiseDarkCheckBox", EKind::Bool, w.m_pDenoiseDarkCheckBox);
    add("m_pDenoiseHotPixelCheckBox", EKind::Bool, w.m_pDenoiseHotPixelCheckBox);
    add("m_pOptimizeGroupBox", EKind::Bool, w.m_pOptimizeGroupBox);
    add("m_pOptimizeExposureCheckBox", EKind::Bool, w.m_pOptimizeExposureCheckBox);
    add("m_pOptimizeDarkGreyCheckBox", EKind::Bool, w.m_pOptimizeDarkGreyCheckBox);
    add("m_pOptimizeLightsCheckBox", EKind::Bool, w.m_pOptimizeLightsCheckBox);
    add("m_pOptimizeUseSensorDataCheckBox", EKind::Bool, w.m_pOptimizeUseSensorDataCheckBox);
    add("m_pAlignmentGroupBox", EKind::Bool, w.m_pAlignmentGroupBox);
    add("m_pAlignmentQualityButton1", EKind::Bool, w.m_pAlignmentQualityButton1);
    add("m_pAlignmentQualityButton2", EKind::Bool, w.m_pAlignmentQualityButton2);
    add("m_pAlignmentQualityButton3", EKind::Bool, w.m_pAlignmentQualityButton3);
    add("m_pAlignmentQualityButton4", EKind::Bool, w.m_pAlignmentQualityButton4);
    add("m_pAlignmentQualityButton5", EKind::Bool, w.m_pAlignmentQualityButton5);
    add("m_pAlignmentMTBsizeComboBox", EKind::Index, w.m_pAlignmentMTBsizeComboBox);
    add("m_pAlignmentAutoCropCheckBox", EKind::Bool, w.m_pAlignmentAutoCropCheckBox);
    add("m_pAlignmentReduceArtifactsComboBox", EKind::Index, w.m_pAlignmentReduceArtifactsComboBox);
    add("m_pAlignmentDisplacementCheckBox", EKind::Bool, w.m_pAlignmentDisplacementCheckBox);
    add("m_pAlignmentRotateCheckBox", EKind::Bool, w.m_pAlignmentRotateCheckBox);
    add("m_pAlignmentZoomCheckBox", EKind::Bool, w.m_pAlignmentZoomCheckBox);
    add("m_pAlignmentDetailCheckBox", EKind::Bool, w.m_pAlignmentDetailCheckBox);
    add("m_pAlignmentMicroDetailsCheckBox", EKind::Bool, w.m_pAlignmentMicroDetailsCheckBox);
    add("m_pAlignmentAlignGeneticCheckBox", EKind::Bool, w.m_pAlignmentAlignGeneticCheckBox);
    add("m_pDeGhostGroupBox", EKind::Bool, w.m_pDeGhostGroupBox);
    add("m_pDeGhostLocalCheckBox", EKind::Bool, w.m_pDeGhostLocalCheckBox);
    add("m_pDeGhostLocalComboBox", EKind::Index, w.m_pDeGhostLocalComboBox);
    add("m_pDeGhostBlendSlider", EKind::Slider, w.m_pDeGhostBlendSlider);
    add("m_pDeGhostSlider", EKind::Slider, w.m_pDeGhostSlider);
    add("m_pDeGhostPanoramaCheckBox", EKind::Bool, w.m_pDeGhostPanoramaCheckBox);
    add("m_pShowAgainCheckBox", EKind::Bool, w.m_pShowAgainCheckBox);
    return keys;
}

// QGroupBox is not a QAbstractButton, so it is tested first; any other type reads as unchecked.
static bool isChecked(QObject *control)
{
    if (auto *g = qobject_cast<QGroupBox *>(control))
        return g->isChecked();
    auto *b = qobject_cast<QAbstractButton *>(control);
    return b && b->isChecked();
}

// Sets the check state of a group box or button; other types are left alone.
static void setChecked(QObject *control, bool on)
{
    if (auto *g = qobject_cast<QGroupBox *>(control))
        g->setChecked(on);
    else if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setChecked(on);
}

void HDRRAWDevelopmentWindow::saveSettings(const QString &name)
{
    const QString path = settingsPath(name);
    // Creates the per-user folder if needed before writing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::vector<SStoredControl> keys = storedControls(*this);
    const bool written = Platform::WriteSettingsFile(path, [&](QSettings &ini) {
        // Clearing first means the file holds exactly the keys of storedControls, dropping any
        // others.
        ini.clear();
        for (const SStoredControl &k : keys) {
            switch (k.kind) {
            case EKind::Bool: ini.setValue(k.key, isChecked(k.control)); break;
            // The casts trust the kind given in storedControls; each Index entry must be a combo,
            // each Scale a double spin box and each Slider an HDRSlider.
            case EKind::Index: ini.setValue(k.key, static_cast<QComboBox *>(k.control)->currentIndex()); break;
            case EKind::Scale: ini.setValue(k.key, static_cast<QDoubleSpinBox *>(k.control)->value()); break;
            case EKind::Slider: ini.setValue(k.key, static_cast<HDRSlider *>(k.control)->relativeValue()); break;
            }
        }
    });
    // A failed write is only reported on standard error; the controls keep their values.
    if (!written)
        std::fprintf(stderr, "%s: could not be written\n", qPrintable(path));
    // The MTB size is sent to the engine after every save, so it matches the combo that was
    // written.
    setMTBSizeFromCombo();
}

void HDRRAWDevelopmentWindow::loadSettings(const QString &name)
{
    const QString path = settingsPath(name);
    // Without a file every control keeps its current value, which in the constructor is the
    // default.
    if (QFileInfo::exists(path)) {
        QSettings ini(path, QSettings::IniFormat);
        for (const SStoredControl &k : storedControls(*this)) {
            // Keys absent from the file leave their control unchanged, so a partial file overrides
            // only what it holds.
            if (!ini.contains(k.key))
                continue;
            const QVariant value = ini.value(k.key);
            switch (k.kind) {
            // Restores the stored state directly; click handlers do not run, so the buttons end up
            // checked exactly as stored.
            case EKind::Bool: setChecked(k.control, value.toBool()); break;
            case EKind::Index: {
                auto *box = static_cast<QComboBox *>(k.control);
                int index = 0;
                // A refused index keeps the combo's current selection.
                if (storedIndex(value, box, &index))
                    box->setCurrentIndex(index);
                break;
            }
            case EKind::Scale: {
                double number = 0.0;
                if (storedFinite(value, &number))
                    static_cast<QDoubleSpinBox *>(k.control)->setValue(number);
                break;
            }
            case EKind::Slider: {
                double fraction = 0.0;
                if (storedFinite(value, &fraction))
                    static_cast<HDRSlider *>(k.control)->setRelativeValue(float(fraction));
                break;
            }
            }
        }
    }
    // Both run even when no file exists, so the engine MTB size and the combo's enabled state
    // always match the controls.
    setMTBSizeFromCombo();
    updateLocalMethodEnabled();
}

void HDRRAWDevelopmentWindow::setMTBSizeFromCombo()
{
    // Index 0 gives 2, index 2 gives 6, and anything else, including index 1 or -1 for no
    // selection, gives 4.
    int size = 4;
    if (m_pAlignmentMTBsizeComboBox->currentIndex() == 0)
        size = 2;
    if (m_pAlignmentMTBsizeComboBox->currentIndex() == 2)
        size = 6;
    MP_UI_SetAlignMTBSize(size);
}

// ---- The operator dock ----------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::SetDeGhostValuesFromOperatorDock()
{
    // Without shell services there is no dock to copy from.
    if (!g_pShellServices)
        return;
    const SDeGhostControls dock = g_pShellServices->getOperatorDockDeGhostControls();
    // The copy is all or nothing: if any dock control is missing, none of the values change.
    if (!dock.group || !dock.local || !dock.method || !dock.blend || !dock.sharpness || !dock.panorama)
        return;
    m_pDeGhostGroupBox->setChecked(dock.group->isChecked());
    m_pDeGhostLocalCheckBox->setChecked(dock.local->isChecked());
    m_pDeGhostLocalComboBox->setCurrentIndex(dock.method->currentIndex());
    // Runs between the check states and the sliders because setChecked emits no clicked that would
    // update the combo.
    updateLocalMethodEnabled();
    // Sliders are copied by relative value, the same form stored in the settings file.
    m_pDeGhostBlendSlider->setRelativeValue(dock.blend->relativeValue());
    m_pDeGhostSlider->setRelativeValue(dock.sharpness->relativeValue());
    m_pDeGhostPanoramaCheckBox->setChecked(dock.panorama->isChecked());
}

void HDRRAWDevelopmentWindow::askDockToSync()
{
    // Asks the shell to copy this window's de-ghost values into the operator dock, the reverse of
    // SetDeGhostValuesFromOperatorDock.
    if (g_pShellServices)
        g_pShellServices->SetDeGhostValuesFromRAWDevelopment();
}

// ---- Showing and closing --------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::showEvent(QShowEvent *event)
{
    // Saves the dock's current HTML so done() can put it back, and records whether there was a
    // dock to take it from.
    m_strDockTextAtShow = g_pInfoDockWidget ? g_pInfoDockWidget->getHtml() : QString();
    m_bDockTextTaken = g_pInfoDockWidget != nullptr;
    // Reset on every show, so only a confirm during this showing sets it.
    m_bConfirmed = false;
    // The help text is the translated topic followed by the translated body.
    const QString info = tr("HDRRAWDevelopmentWindow tavrel Topic") + tr("HDRRAWDevelopmentWindow tavrel");
    QString shown = info;
    if (g_pInfoDockWidget) {
        g_pInfoDockWidget->setHtml(info);
        // The info browser shows what the dock returns after setting the text, so both display the
        // same HTML.
        shown = g_pInfoDockWidget->getHtml();
    }
    if (m_pInfoBrowser)
        m_pInfoBrowser->setHtml(shown);
    // The panorama box reflects the engine's current flag, where 1 means panorama, and ignores any
    // stored value.
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetPanoramaImage() == 1);
    HDRInfoDialog::showEvent(event);
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    // Writes the panorama choice back to the engine as 1 or 0 before the dialog closes.
    MP_UI_SetPanoramaImage(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    m_bConfirmed = true;
    askDockToSync();
    // Closing leads to done, which saves the settings and restores the dock text.
    close();
}

void HDRRAWDevelopmentWindow::done(int r)
{
    // The dock text is restored only if it was taken at show time; clearing the flag keeps a
    // second done from restoring it again.
    if (m_bDockTextTaken && g_pInfoDockWidget)
        g_pInfoDockWidget->setHtml(m_strDockTextAtShow);
    m_bDockTextTaken = false;
    HDRInfoDialog::done(r);
    // Settings are saved on every close, confirmed or not, and the dock is then asked to sync
    // before closed is emitted.
    saveSettings(QStringLiteral("rawdev"));
    askDockToSync();
    emit closed();
}
