#pragma once
// The histogram dock: the picture the main window draws and the five switches that choose what it
// draws. The dock draws nothing itself; it asks the main window through its signals.

#include "gui/ClickLabel.h"
#include "gui/HDRDockWidget.h"
#include <QtGui/QPixmap>

class QCheckBox;
class QCloseEvent;

class HDRHistogramDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRHistogramDockWidget() override;
    QString getInfoText() override;

    // Puts the main window's picture into the histogram label.
    void setPixmap(const QPixmap &pixmap);

    // The switches in the order the drawing takes them: luminance, red, green, blue, cumulative.
    QCheckBox *m_pLuminanceCheckBox = nullptr;
    QCheckBox *m_pRedCheckBox = nullptr;
    QCheckBox *m_pGreenCheckBox = nullptr;
    QCheckBox *m_pBlueCheckBox = nullptr;
    QCheckBox *m_pCumulativeCheckBox = nullptr;
    // The five switch states as 1 or 0, in the order above.
    void getSwitches(int switches[5]) const;

    // The picture label; the main window draws at its size.
    _QLabel *m_pHistogramLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
};
