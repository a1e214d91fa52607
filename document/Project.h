#pragma once
// Participants of a project file: every object that stores project state registers itself when
// it is constructed; the project writer and reader call SaveAll or LoadAll once and each
// participant stores or restores its own keys and side files.

#include <QtCore/QString>
#include <vector>

class QSettings;

class IProject {
public:
    IProject();
    IProject(const IProject &) = delete;
    IProject &operator=(const IProject &) = delete;
    virtual ~IProject();

    // settings: the project file, opened at its root group; folder: the data folder without a
    // trailing separator.
    virtual void SaveProject(QSettings *settings, const QString &folder) = 0;
    virtual void LoadProject(QSettings *settings, const QString &folder) = 0;

    // Every participant in registration order; one created during the pass is called in it too.
    static void SaveAll(QSettings *settings, const QString &folder);
    static void LoadAll(QSettings *settings, const QString &folder);

protected:
    // Enters the registry unless already in it (a repeated base construction on one address).
    void Register();
};

// The registry in registration order; each object at most once.
extern std::vector<IProject *> g_ProjectParticipants;
// True exactly while IProject::LoadAll runs.
extern bool g_bProjectLoading;
