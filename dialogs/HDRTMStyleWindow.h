#pragma once
// Offers the five tone-mapping style presets as picture buttons; a click records its number.

#include "gui/HDRInfoDialog.h"

class QLabel;
class QPushButton;

class HDRTMStyleWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget *parent = nullptr);
    ~HDRTMStyleWindow() override;

    // 0..4 for the clicked preset, -1 when the window closed without a click.
    int m_iSelectedPreset = -1;
    QLabel *m_pQuestionLabel = nullptr;
    QLabel *m_pNameLabels[5] = {};
    QPushButton *m_pPresetButtons[5] = {};

public slots:
    void tmstyleButtonClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};
