/*
 * Shows one colour as three spin boxes, read as red, green, blue or as hue, saturation, lightness
 * depending on the mode, as a swatch, or as both. BuildLayout creates the boxes and swatch once.
 * SetColor pushes m_Color out through UpdateComponents and UpdateField, while an edited box comes
 * back through OnComponentChanged, which rebuilds m_Color from all three boxes and emits
 * SigValueChanged. The swatch is a 1 x 1 pixmap filled with the colour and scaled to the label,
 * and it is drawn black while the widget is disabled.
 */
#include "gui/ColorElement.h"

#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/SpinBoxes.h"
#include "gui/ValueHelpers.h"

#include <QtCore/QEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>

namespace GUI {

namespace {
// Range top and border style for one box; rows are indexed by mode, so only modes 0 and 1 have
// entries.
struct SBoxStyle {
    int maximum;
    const char *border;
};

// Per mode: red, green, blue and hue, saturation, lightness.
const SBoxStyle kBoxStyles[2][3] = {
    {{255, "QSpinBox:enabled { border-color: #bf2f2f; }"},
     {255, "QSpinBox:enabled { border-color: #1f6f1f; }"},
     {255, "QSpinBox:enabled { border-color: #3f3fdf; }"}},
    {{359, "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #2f2faf, "
           "stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }"},
     {255, "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, stop: 0.00 #3f3f3f, "
           "stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }"},
     {255, "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #3f3f3f, "
           "stop: 1.00 #bfbfbf); }"}},
};

// Zero-sized arrow buttons hide the step buttons; the 2px solid border takes its colour from each
// box's entry.
const char *const kBoxBaseStyle = "QSpinBox::up-button { width: 0px; height: 0px; }"
                                  "QSpinBox::down-button { width: 0px; height: 0px; }"
                                  "QSpinBox { border-style: solid; border-width: 2px; }";
} // namespace

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent *event)
{
    // Without the shell services no frame style is set and the label keeps its current sheet.
    if (g_pShellServices)
        setStyleSheet(g_pShellServices->expandStyleSheet(
            QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"), 2147483647));
    QLabel::showEvent(event);
}

CColorElement::CColorElement(int mode, bool withField, QWidget *parent) : QWidget(parent)
{
    const int side = ScaleToScreen(20, 1.0f);
    BuildLayout(mode, withField ? QSize(side, side) : QSize(0, 0));
}

CColorElement::CColorElement(int mode, const QSize &fieldSize, QWidget *parent) : QWidget(parent)
{
    BuildLayout(mode, fieldSize);
}

CColorElement::~CColorElement()
{
    // The swatch label is a child of this widget; only the pixmap is held by a plain pointer.
    delete m_pFieldPixmap;
}

void CColorElement::BuildLayout(int mode, const QSize &fieldSize)
{
    m_iMode = mode;
    m_Color = QColor(0, 0, 0, 255);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // Field mode builds no boxes, so HasBoxes stays false and the box paths return early.
    if (mode == eMODE_RGB || mode == eMODE_HSL) {
        for (int i = 0; i < 3; ++i) {
            const SBoxStyle &style = kBoxStyles[mode][i];
            // Boxes run from 0 to their entry's maximum, 359 for hue and 255 otherwise.
            auto *box = new CSpinBoxExt(this, 0, style.maximum);
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->SetBaseStyleSheet(QLatin1String(kBoxBaseStyle) + QLatin1String(style.border));
            box->UpdateStyle();
            connect(box, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
            layout->addWidget(box);
            m_pBoxes[i] = box;
        }
        UpdateComponents();
    }

    if (fieldSize.isEmpty())
        return;
    // In field mode the swatch stands alone, so no spacing precedes it.
    if (mode != eMODE_FIELD)
        layout->addSpacing(5);
    // The swatch's frame needs the main window's style expansion.
    if (!g_pShellServices)
        return;
    m_pFieldPixmap = new QPixmap(1, 1);
    m_pField = new CNestedColorFieldLabel(this);
    m_pField->setFixedSize(fieldSize);
    m_pField->setScaledContents(true);
    layout->addWidget(m_pField);
    UpdateField();
}

void CColorElement::UpdateComponents()
{
    if (!HasBoxes())
        return;
    int values[3];
    if (m_iMode == eMODE_HSL) {
        // Grey has hue -1, which the box's range turns into 0.
        values[0] = m_Color.hslHue();
        values[1] = m_Color.hslSaturation();
        values[2] = m_Color.lightness();
    } else {
        values[0] = m_Color.red();
        values[1] = m_Color.green();
        values[2] = m_Color.blue();
    }
    for (int i = 0; i < 3; ++i)
        m_pBoxes[i]->SetValue(values[i], true);
}

void CColorElement::UpdateField()
{
    if (!m_pField || !m_pFieldPixmap)
        return;
    m_pFieldPixmap->fill(isEnabled() ? m_Color : QColor(Qt::black));
    m_pField->setPixmap(*m_pFieldPixmap);
}

void CColorElement::SetColor(const QColor &color)
{
    // An unchanged colour neither resets the boxes nor repaints the swatch.
    if (color == m_Color)
        return;
    m_Color = color;
    UpdateComponents();
    UpdateField();
}

void CColorElement::SetReadOnly(bool readOnly)
{
    if ((m_iMode != eMODE_RGB && m_iMode != eMODE_HSL) || !HasBoxes())
        return;
    for (CSpinBoxExt *box : m_pBoxes)
        box->setReadOnly(readOnly);
}

void CColorElement::OnComponentChanged()
{
    Log(QStringLiteral("GUI::CColorElement::OnComponentChanged()"));
    if (HasBoxes()) {
        const int a = m_pBoxes[0]->value(), b = m_pBoxes[1]->value(), c = m_pBoxes[2]->value();
        // Alpha is forced to 255, so a half-transparent colour set by SetColor becomes opaque
        // after any box edit.
        m_Color = m_iMode == eMODE_HSL ? QColor::fromHsl(a, b, c, 255) : QColor(a, b, c, 255);
    }
    UpdateField();
    emit SigValueChanged();
}

void CColorElement::changeEvent(QEvent *event)
{
    // Enabling or disabling repaints the swatch, which switches between the colour and black.
    if (event->type() == QEvent::EnabledChange)
        UpdateField();
    QWidget::changeEvent(event);
}

} // namespace GUI
