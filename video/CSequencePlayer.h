#pragma once
// Plays a picture sequence. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class CSequencePlayer : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget *parent = nullptr);
    ~CSequencePlayer() override;
    void Reset();

    QStringList m_RecordedCalls;
};
