#pragma once
// The RAW adjustment window of the series' RAW pictures. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include "document/Project.h"
#include <QtCore/QStringList>

class CShortcutManager;
class QShortcut;

class CRawModule : public GUI::CDialog, public IProject {
    Q_OBJECT
public:
    explicit CRawModule(QWidget *parent = nullptr);
    ~CRawModule() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // Group "RawModule": "zoomIn" and "zoomOut" of its image view.
    void createShortcuts(CShortcutManager *table);
    // Runs the module's dialog for a series with exposures; records the call until it is built.
    void execute();
    QList<QShortcut *> m_Shortcuts;
    QStringList m_RecordedCalls;
};
