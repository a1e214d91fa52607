/*
 * Builds the framed histogram section: the fixed-size CRawModuleHistogramm on top, and below it a
 * row with a colour swatch and read-only RGB and HSL colour elements. The histogram's size derives
 * from ScreenStep(). OnSetMouseColor is the one entry point that changes the row afterwards. It
 * keeps the swatch pixmap and m_LastColor in step, so the pixmap is refilled only when the colour
 * really changes.
 */
#include "raw/views/CRawModuleHistogrammAera.h"

#include "gui/ColorElement.h"
#include "gui/ScreenStep.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"
#include "raw/views/CRawModuleHistogramm.h"
#include "raw/views/RawModuleAreaFrame.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CRawModuleHistogrammAera::CRawModuleHistogrammAera(CRawModule *module) : HDRCollapsible(module), m_pModule(module)
{
    // BuildFrame returns the layout of the section's content widget; every child below is parented
    // to that widget.
    QVBoxLayout *layout = RawArea::BuildFrame(this, tr("Histogramm"));
    QWidget *content = layout->parentWidget();
    m_pHistogramm = new CRawModuleHistogramm(GetHistogramWidth(), GetHistogramHeight(), content);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(2);
    AddColorSwatch(row);
    row->addWidget(new QLabel(QStringLiteral("RGB:"), content));
    row->addSpacing(5);
    m_pRGBElement = new GUI::CColorElement(GUI::CColorElement::eMODE_RGB, false, content);
    m_pRGBElement->SetReadOnly(true);
    m_pRGBElement->setToolTip(GUI::TooltipHtml(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
    row->addWidget(m_pRGBElement);
    row->addWidget(new QLabel(QStringLiteral("HSL:"), content));
    row->addSpacing(5);
    m_pHSLElement = new GUI::CColorElement(GUI::CColorElement::eMODE_HSL, false, content);
    m_pHSLElement->SetReadOnly(true);
    m_pHSLElement->setToolTip(GUI::TooltipHtml(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));
    row->addWidget(m_pHSLElement);
    row->addSpacing(2);
    layout->addLayout(row);
}

CRawModuleHistogrammAera::~CRawModuleHistogrammAera() = default;

int CRawModuleHistogrammAera::GetHistogramHeight()
{
    const int s = GUI::ScreenStep();
    // With x = s - ScaleToScreen(24), the height is (10x + 3700) / 25 = 0.4 (x + 370). For
    // example, x = 130 gives a width of 500 and a height of 200.
    return ((s - GUI::ScaleToScreen(24, 1.0f)) * 10 + 3700) / 25;
}

int CRawModuleHistogrammAera::GetHistogramWidth()
{
    return GUI::ScreenStep() - GUI::ScaleToScreen(24, 1.0f) + 370;
}

void CRawModuleHistogrammAera::AddColorSwatch(QBoxLayout *layout)
{
    // The #STYLE_BACKGROUND+1 token is passed through expandStyleSheet when shell services exist.
    // Otherwise the text is used unchanged.
    const QString style = QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;");
    m_pColorSwatch = new QLabel(layout->parentWidget() ? layout->parentWidget() : this);
    const int side = GUI::ScaleToScreen(20, 1.0f);
    m_pColorSwatch->setFixedSize(side, side);
    m_pColorSwatch->setScaledContents(true);
    m_pColorSwatch->setStyleSheet(g_pShellServices ? g_pShellServices->expandStyleSheet(style) : style);
    layout->addWidget(m_pColorSwatch, 0);
    // The 4×4 pixmap is a single flat colour, and setScaledContents stretches it over the whole
    // swatch.
    m_pSwatchPixmap = std::make_unique<QPixmap>(4, 4);
    m_LastColor = QColor(0, 0, 0, 255);
    m_pSwatchPixmap->fill(m_LastColor);
    m_pColorSwatch->setPixmap(*m_pSwatchPixmap);
}

void CRawModuleHistogrammAera::OnSetMouseColor(bool bVisible, QColor Color)
{
    // With the pointer off the picture, black is shown and all three widgets are disabled.
    if (!bVisible)
        Color = QColor(0, 0, 0, 255);
    if (m_pColorSwatch) {
        m_pColorSwatch->setEnabled(bVisible);
        // Refilling and resetting the pixmap happens only when the colour differs from
        // m_LastColor.
        if (Color != m_LastColor && m_pSwatchPixmap) {
            m_pSwatchPixmap->fill(Color);
            m_pColorSwatch->setPixmap(*m_pSwatchPixmap);
            m_LastColor = Color;
        }
    }
    // Both colour elements receive the colour every time, even when it did not change.
    for (GUI::CColorElement *element : {m_pRGBElement, m_pHSLElement}) {
        if (!element)
            continue;
        element->setEnabled(bVisible);
        element->SetColor(Color);
    }
    update();
}
