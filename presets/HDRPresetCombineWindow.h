#pragma once
// Combines two presets of the presets dock into a new one. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRPresetsDockWidget;

class HDRPresetCombineWindow : public GUI::CDialog {
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock);
    ~HDRPresetCombineWindow() override;

    HDRPresetsDockWidget *m_pPresetsDock = nullptr;
    QStringList m_RecordedCalls;
};
