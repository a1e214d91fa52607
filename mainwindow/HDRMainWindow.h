#pragma once
// The program's main window. The lower libraries reach it through IShellServices only.

#include "gui/ShellServices.h"

#include <QtCore/QString>

class QAction;

class HDRMainWindow : public IShellServices {
    Q_OBJECT
public:
    // argumentText: the command line after the program name; operatingSystem: the platform text.
    HDRMainWindow(const QString &argumentText, const QString &operatingSystem, QWidget *parent = nullptr);
    ~HDRMainWindow() override;

    // The per-user folder, ending with "/".
    QString getUserFolder() const;
    // Saves the open project as folder + name + extension; false when nothing was saved.
    bool saveProjectToPath(const QString &folder, const QString &name, const QString &extension);

    const QString &argumentText() const { return m_strArgumentText; }
    const QString &operatingSystem() const { return m_strOperatingSystem; }

    QAction *exitAct = nullptr;

    // ---- Loading images into the series: usage events and statistics ----
    // The ids are dropped: the program sends its usage nowhere.
    void addUsageEvent(const QString &id) override;

public slots:
    // A command line handed over by a second start of the program.
    void receiveMessage(const QString &message);

private:
    QString m_strArgumentText;
    QString m_strOperatingSystem;
    HDRStatistic m_Statistic;
};

// The main window for the program and its own windows; lower libraries use g_pShellServices.
extern HDRMainWindow *g_pMainWindow;
