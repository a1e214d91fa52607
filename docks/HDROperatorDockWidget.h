#pragma once
// The HDR operator dock: the tone-mapping operators of the series. Stands in until the window is built; records the calls it gets.

#include "gui/HDRDockWidget.h"
#include "document/Project.h"
#include <QtCore/QStringList>

class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;
    QString getInfoText() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;
    void resetOperatorEntries();
    void updateDynamicRangeLabel();

    QStringList m_RecordedCalls;
};
