#include "docks/HDRExifDockwidget.h"

HDRExifDockwidget::HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

QString HDRExifDockwidget::getInfoText()
{
    return QString();
}

void HDRExifDockwidget::resetSections()
{
    m_RecordedCalls << QStringLiteral("resetSections");
}

void HDRExifDockwidget::setExposure(CExposure *exposure)
{
    m_RecordedCalls << (exposure ? QStringLiteral("setExposure") : QStringLiteral("setExposure:null"));
}
