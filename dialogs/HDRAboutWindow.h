#pragma once
// The about window. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRAboutWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget *parent = nullptr);
    ~HDRAboutWindow() override;

    QStringList m_RecordedCalls;
};
