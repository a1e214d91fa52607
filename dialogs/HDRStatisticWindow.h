#pragma once
// Shows the usage statistics. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRStatisticWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget *parent = nullptr);
    ~HDRStatisticWindow() override;

    QStringList m_RecordedCalls;
};
