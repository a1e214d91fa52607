#pragma once
// Shows the result before and after the current step side by side. Stands in until the window is built; records the calls it gets.

#include <QtWidgets/QDockWidget>
#include <QtCore/QStringList>

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    CCompareDockWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCompareDockWidget() override;

    QStringList m_RecordedCalls;

signals:
    void SigClosed();
};
