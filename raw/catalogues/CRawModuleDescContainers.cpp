/*
 * Fills the spin-box and check-box catalogues in their constructors, one descriptor per control,
 * and gives the value container its parent. Each text passes through tr, so the catalogue's own
 * class is its translation context. AddDesc copies each descriptor into the catalogue, so the
 * local can be reused or dropped after each add.
 */
#include "raw/catalogues/CRawModuleDescContainers.h"

#include <QtGui/QColor>

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    struct SRow {
        SRawModuleData::EValueFloat eValue;
        int iKey;
        QRgb border;
    };
    // The three channels of the white-balance colour, each framed in its own colour.
    const SRow rows[] = {{SRawModuleData::eWHITEBALANCE_RED, 1, 0xbf2f2f},
                         {SRawModuleData::eWHITEBALANCE_GREEN, 2, 0x1f6f1f},
                         {SRawModuleData::eWHITEBALANCE_BLUE, 3, 0x3f3fdf}};
    // Each row becomes one spin box: channel value, page key 1..3 and frame colour.
    for (const SRow &row : rows) {
        SRawModuleSpinBoxDesc desc;
        desc.iKey = row.iKey;
        // -1 offers the spin box for every picture size.
        desc.iMinImageSide = -1;
        desc.eValue = row.eValue;
        desc.iMin = 0;
        desc.iMax = 255;
        // The channel runs 0..255 and starts at its top, so GetFraction(255) gives a default
        // fraction of 1.0.
        desc.iDefault = 255;
        // QColor::name gives the #rrggbb form that the style sheet reads.
        desc.strStyleSheet = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                                 .arg(QColor(row.border).name());
        // All three channels share one tooltip.
        desc.strToolTip = tr("tooltip Raw Adjust Window Weißabgleich Farbe");
        AddDesc(desc);
    }
}

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    SRawModuleCheckBoxDesc fit;
    // Keys 83 and 97 are where the group pages place these boxes: 83 ends the Verzeichnung page,
    // and 97 is the only item of Allgemein.
    fit.iKey = 83;
    fit.iMinImageSide = -1;
    fit.eValue = SRawModuleData::eDISTORTION_AUTOFIT;
    fit.bDefault = true;
    fit.iExtra = 20;
    fit.strCaption = tr("Automatisch einpassen");
    fit.strToolTip = tr("tooltip Raw Adjust Window DistortionAutofit");
    AddDesc(fit);

    SRawModuleCheckBoxDesc panorama;
    panorama.iKey = 97;
    panorama.iMinImageSide = -1;
    panorama.eValue = SRawModuleData::ePANORAMA_MODE;
    panorama.bDefault = false;
    panorama.iExtra = 15;
    panorama.strCaption = tr("360-Grad Panorama-Modus");
    panorama.strToolTip = tr("tooltip Raw Adjust Window PanoramaMode");
    AddDesc(panorama);
}

CRawModuleValueContainer::CRawModuleValueContainer(QObject *parent) : QObject(parent) {}
