#pragma once
// Picks one of 56 gradient presets: a preset button records its index and closes the window;
// closing it any other way leaves the index at -1.

#include "gui/HDRInfoDialog.h"

class QPushButton;

class HDRGradientWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kPresetCount = 56;
    static constexpr int kPresetsPerRow = 8;

    explicit HDRGradientWindow(QWidget *parent = nullptr);
    ~HDRGradientWindow() override;

    // -1, or the preset chosen during the last opening (0..55); read it after the window closed.
    int m_iChosenIndex = -1;
    QPushButton *m_pGradientButtons[kPresetCount] = {};
    QPushButton *m_pConfirmButton = nullptr;

public slots:
    void gradientButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};
