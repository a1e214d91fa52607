#pragma once
// The gradient editor. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRGradientWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget *parent = nullptr);
    ~HDRGradientWindow() override;

    QStringList m_RecordedCalls;
};
