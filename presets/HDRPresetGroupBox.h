#pragma once
// One preset of the presets dock: its thumbnail label and its reload and save buttons. Only what
// the main window's preset runs reach; the dock's own drawing and search come with the dock.

#include <QtWidgets/QGroupBox>

class QLabel;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit HDRPresetGroupBox(QWidget *parent = nullptr);

    // Takes the preview result slot (the thumbnail just computed) into the thumbnail label.
    void updatePreviewFromResult();
    // The thumbnail shows the current state of its preset.
    void setCalculated(bool calculated) { m_bCalculated = calculated; }
    bool isCalculated() const { return m_bCalculated; }

    QLabel *m_pPreviewLabel = nullptr;
    QPushButton *m_pReloadButton = nullptr;
    // Null for presets that cannot be saved (the program's own).
    QPushButton *m_pSaveButton = nullptr;

private:
    bool m_bCalculated = false;
};
