#pragma once
// The variant browser of the post-processing operators and the presets. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class CShortcutManager;
class QShortcut;

class HDRAlgorithmBrowser : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget *parent = nullptr);
    ~HDRAlgorithmBrowser() override;

    // Group "HDRAlgorithmBrowser": the browser's twelve keys.
    void createShortcuts(CShortcutManager *table);
    QList<QShortcut *> m_Shortcuts;
    QStringList m_RecordedCalls;
};
