#pragma once
// Compares a super-resolution result with its source. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

#include <cstdint>

class CShortcutManager;
class QShortcut;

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

    // Group "SRCompareWindow": "toggleZoom" clicks the zoom toggle.
    void createShortcuts(CShortcutManager *table);
    // Takes a copy of the record and its title; the window's view is not built yet, so nothing opens
    // and the copied picture pointers are never read.
    EDialogResult Show(const SSuReCompareData *data);
    SSuReCompareData m_Data;
    QList<QShortcut *> m_Shortcuts;
    QStringList m_RecordedCalls;
};
