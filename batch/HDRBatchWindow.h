#pragma once
// Batch processing of many series with the docks' settings. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public GUI::CDialog {
    Q_OBJECT
public:
    HDRBatchWindow(QWidget *parent, HDROperatorDockWidget *operatorDock, HDRPresetsDockWidget *presetsDock);
    ~HDRBatchWindow() override;

    HDROperatorDockWidget *m_pOperatorDock = nullptr;
    HDRPresetsDockWidget *m_pPresetsDock = nullptr;
    QStringList m_RecordedCalls;
};
