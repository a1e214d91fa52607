#pragma once
// The default grain settings. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRGrainDefaultWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRGrainDefaultWindow(QWidget *parent = nullptr);
    ~HDRGrainDefaultWindow() override;

    QStringList m_RecordedCalls;
};
