#pragma once
// The "Histogramm" section of the RAW module: the histogram of the shown picture and the colour
// under the pointer as a swatch and in RGB and HSL.

#include "gui/HDRCollapsible.h"

#include <QtCore/QtGlobal>
#include <QtGui/QColor>

#include <memory>

class CRawModule;
class CRawModuleHistogramm;
class QBoxLayout;
class QLabel;
class QPixmap;
namespace GUI {
class CColorElement;
}

class CRawModuleHistogrammAera : public HDRCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleHistogrammAera(CRawModule *module);
    ~CRawModuleHistogrammAera() override;

    // ((s - ScaleToScreen(24)) x 10 + 3700) / 25: two fifths of the histogram's width.
    static int GetHistogramHeight();
    // Width of the histogram picture: s - ScaleToScreen(24) + 370.
    static int GetHistogramWidth();
    // The framed swatch of the pointer colour, black at first.
    void AddColorSwatch(QBoxLayout *layout);

    CRawModule *m_pModule = nullptr;
    CRawModuleHistogramm *m_pHistogramm = nullptr;
    GUI::CColorElement *m_pRGBElement = nullptr;
    GUI::CColorElement *m_pHSLElement = nullptr;
    QLabel *m_pColorSwatch = nullptr;
    std::unique_ptr<QPixmap> m_pSwatchPixmap;
    QColor m_LastColor;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);
};
