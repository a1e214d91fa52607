#pragma once
// The colour style chooser of the program. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRStyleSelectWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget *parent = nullptr);
    ~HDRStyleSelectWindow() override;

    QStringList m_RecordedCalls;
};
