#pragma once
// The EXIF information of the series' pictures. Stands in until the window is built; records the calls it gets.

#include "gui/HDRDockWidget.h"
#include <QtCore/QStringList>

class HDRExifDockwidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRExifDockwidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExifDockwidget() override;
    QString getInfoText() override;
    void resetSections();
    // Shows the exposure's EXIF data; records the call until the dock is built.
    void setExposure(class CExposure *exposure);

    QStringList m_RecordedCalls;

signals:
    void closeClicked();
};
