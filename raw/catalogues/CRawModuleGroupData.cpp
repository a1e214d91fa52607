#include "raw/catalogues/CRawModuleGroupData.h"

CRawModuleGroupData::CRawModuleGroupData(QObject *parent) : QObject(parent) {}

QString CRawModuleGroupData::GetGroupName(int index)
{
    switch (index) {
    case 0:
        return tr("Weißabgleich");
    case 1:
        return tr("Entrauschen / Schärfen");
    case 2:
        return tr("Farbbalance");
    case 3:
        return tr("Belichtung");
    case 4:
        return tr("Detail");
    case 5:
        return tr("Farbfilter");
    case 6:
        return tr("Farbe");
    case 7:
        return tr("Palette");
    case 8:
        return tr("Verzeichnung");
    case 9:
        return tr("FX");
    case 10:
        return tr("Allgemein");
    default:
        return QStringLiteral("___UNKNOWN___");
    }
}

QString CRawModuleGroupData::GetDefaultsPresetName() { return tr("Defaults"); }

QString CRawModuleGroupData::GetUserPresetName() { return tr("User"); }
