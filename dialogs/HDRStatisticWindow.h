#pragma once
// Shows the usage statistics as a report that is rebuilt every time the window shows.

#include "gui/HDRInfoDialog.h"

class QPushButton;

class HDRStatisticWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget *parent = nullptr);
    ~HDRStatisticWindow() override;

    _QTextBrowser *m_pTextBrowser = nullptr;
    QPushButton *m_pExitButton = nullptr;

public slots:
    void exitClicked();
    // The plain dialog end: this window has no information panel to hand back.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};
