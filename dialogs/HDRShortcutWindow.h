#pragma once
// Lists the program's keyboard shortcuts. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRShortcutWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget *parent = nullptr);
    ~HDRShortcutWindow() override;

    QStringList m_RecordedCalls;
};
