#pragma once
// Compares an original picture with a processed one at full resolution: split at the centre line
// or side by side, panned by dragging, with an overview radar and a magnifying loupe.

#include "gui/Dialog.h"

#include <cstdint>

class CShortcutManager;
class CSuRe_Image;
class CSuRe_InfoAera;
class CSuRe_PageControls;
class CSuRe_TopControls;

// What the caller hands to the compare window. The title is shown as it is ("Compare view" when
// null); the captions name the two sides (the built-in captions when null). The pictures stay the
// caller's and must live until Show returns. The fields from the output on are the picture area's.
struct SSuReCompareData {
    QString title;
    QString originalCaption;
    QString processedCaption;
    const uint16_t *original = nullptr;
    int originalWidth = 0;
    int originalHeight = 0;
    const uint16_t *processed = nullptr;
    int processedWidth = 0;
    int processedHeight = 0;
    uint32_t *output = nullptr;
    int outputWidth = 0;
    int outputHeight = 0;
    int splitColumn = 0;
    float top = 0.0f, left = 0.0f, bottom = 0.0f, right = 0.0f;
    uint8_t displayMode = 0;
    int sampling = 0;
    float centreX = 0.0f;
    float centreY = 0.0f;
};

class CSRCompareWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget *parent = nullptr);
    ~CSRCompareWindow() override;

    // Group "SRCompareWindow": "toggleZoom" clicks the loupe button.
    void CreateShortcuts(CShortcutManager *table);
    // Runs the window modally on a copy of the record; eACCEPTED, eREJECTED or eCONTROLLED_CLOSED.
    EDialogResult Show(const SSuReCompareData *data);

    CSuRe_TopControls *TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera *InfoArea() const { return m_pInfo; }
    CSuRe_Image *Image() const { return m_pImage; }
    CSuRe_PageControls *PageControls() const { return m_pPage; }

    // The copied record; the picture area fills its output fields before each engine call.
    SSuReCompareData m_Data;

public slots:
    void OnAccept();
    void OnDiscard();

private slots:
    void OnUpdate(quint32 flags);

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend class CSuRe_Image;
    CSuRe_TopControls *m_pTopControls = nullptr;
    CSuRe_InfoAera *m_pInfo = nullptr;
    CSuRe_Image *m_pImage = nullptr;
    CSuRe_PageControls *m_pPage = nullptr;
};
