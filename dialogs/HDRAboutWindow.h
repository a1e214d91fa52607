#pragma once
// The about window: version and notice, credits and licences, each in a titled box.

#include "gui/HDRInfoDialog.h"

class QGroupBox;
class QPushButton;

class HDRAboutWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget *parent = nullptr);
    ~HDRAboutWindow() override;

    QPushButton *m_pConfirmButton = nullptr;
    // Version, credits and licence boxes with their views, in that order.
    QGroupBox *m_pGroupBoxes[3] = {};
    _QTextBrowser *m_pBrowsers[3] = {};

public slots:
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};
