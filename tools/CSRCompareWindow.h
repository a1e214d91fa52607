#pragma once
// Compares a super-resolution result with its source. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class CSRCompareWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget *parent = nullptr);
    ~CSRCompareWindow() override;

    QStringList m_RecordedCalls;
};
