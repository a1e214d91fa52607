#pragma once
// The histogram dock of the result picture. Stands in until the window is built; records the calls it gets.

#include "gui/HDRDockWidget.h"
#include <QtCore/QStringList>
#include <QtGui/QPixmap>

class QLabel;

class HDRHistogramDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRHistogramDockWidget() override;
    QString getInfoText() override;

    QStringList m_RecordedCalls;

    // The five switches in order: luminance, red, green, blue, cumulative (1 on, 0 off).
    int m_iSwitches[5] = {1, 1, 1, 1, 0};
    // The picture label; the main window reads its size.
    QLabel *m_pHistogramLabel = nullptr;
    void setHistogramPixmap(const QPixmap &pixmap);

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();
};
