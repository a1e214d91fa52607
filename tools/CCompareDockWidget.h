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
    // Holds the dock's redraws during a project reset; records the call until the dock is built.
    void SetUpdateLocked(bool locked, bool refresh);
    // Fits the dock to its contents after the window layout placed it; records the call.
    void UpdateDockGeometry(bool adjust);

signals:
    void SigClosed();
};
