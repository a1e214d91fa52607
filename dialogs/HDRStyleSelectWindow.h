#pragma once
// The colour style chooser of the program. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRStyleSelectWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget *parent = nullptr);
    ~HDRStyleSelectWindow() override;

    // Sets the committed and the pending colour (0xRRGGBB) and border flag; called before exec.
    void setStyle(int colour, bool border);

    QStringList m_RecordedCalls;
    // What the main window reads after exec; changed only by a confirmed choice.
    int m_iCommittedColor = 0;
    bool m_bCommittedBorder = false;
    int m_iPendingColor = 0;
    bool m_bPendingBorder = false;
};
