#pragma once
// Measures the engine's speed on this machine. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRBenchmarkWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget *parent = nullptr);
    ~HDRBenchmarkWindow() override;

    QStringList m_RecordedCalls;
};
