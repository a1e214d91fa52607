#pragma once
// The histogram dock of the result picture. Stands in until the window is built; records the calls it gets.

#include "gui/HDRDockWidget.h"
#include <QtCore/QStringList>

class HDRHistogramDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRHistogramDockWidget() override;
    QString getInfoText() override;

    QStringList m_RecordedCalls;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();
};
