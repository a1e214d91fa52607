#pragma once
// The HDR merge catalogue ("HDROperators.xml"): which merge operators the operator dock lists and
// the sliders of their pages. Read from bytes so any text can be fed to it.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

// At most this many parameters per operator: the dock keeps one slider slot per parameter.
constexpr int kHDROperatorSlots = 11;

struct SHDRCatalogueParameter {
    QString visible;
    QString type;
    QString style;
    QString tooltip;
    QString name;
    QString low;
    QString high;
    QString unit;
    int order = 0;
    int minimum = 0;
    int maximum = 0;
    int grating = 0;
    float defaultFraction = 0.0f;
    // A control is built only for these.
    bool isShown() const { return visible == QLatin1String("1") && type == QLatin1String("slider"); }
};

struct SHDRCatalogueOperator {
    QString name;
    QString kernel;
    int whiteOpacity = 0; // 0..255
    // Every "parameter" element in document order: the index is the slider slot.
    QVector<SHDRCatalogueParameter> parameters;
};

// The listed operators in document order: "visible" exactly "1" and "version" at most 300, with
// no more than kHDROperatorSlots parameters. A parse error is logged as one line and whatever the
// parser delivered is used; an operator with too many parameters is left out with one line.
QVector<SHDRCatalogueOperator> readHDROperatorCatalogue(const QByteArray &bytes);
