#pragma once
// The tone-mapping style chooser. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRTMStyleWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget *parent = nullptr);
    ~HDRTMStyleWindow() override;

    QStringList m_RecordedCalls;
};
