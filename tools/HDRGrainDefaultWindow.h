#pragma once
// Asks which of two grain-default styles the user prefers: a style button records its index and
// closes the window; closing it any other way leaves the index at -1.

#include "gui/HDRInfoDialog.h"

class QLabel;
class QPushButton;

class HDRGrainDefaultWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kStyleCount = 2;

    explicit HDRGrainDefaultWindow(QWidget *parent = nullptr);
    ~HDRGrainDefaultWindow() override;

    // -1, or the style chosen during the last opening (0 or 1); read it after the window closed.
    int m_iChosenIndex = -1;
    QLabel *m_pQuestionLabel = nullptr;
    QLabel *m_pNameLabels[kStyleCount] = {};
    QPushButton *m_pGrainButtons[kStyleCount] = {};

public slots:
    void graindefaultButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};
