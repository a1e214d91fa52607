#pragma once
// Compares a super-resolution result with its source. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class CShortcutManager;
class QShortcut;

class CSRCompareWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget *parent = nullptr);
    ~CSRCompareWindow() override;

    // Group "SRCompareWindow": "toggleZoom" clicks the zoom toggle.
    void createShortcuts(CShortcutManager *table);
    QList<QShortcut *> m_Shortcuts;
    QStringList m_RecordedCalls;
};
