#include "document/Project.h"

#include <algorithm>

std::vector<IProject *> g_ProjectParticipants;
bool g_bProjectLoading = false;

IProject::IProject()
{
    Register();
}

IProject::~IProject()
{
    const auto it = std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), this);
    if (it != g_ProjectParticipants.end())
        g_ProjectParticipants.erase(it);
}

void IProject::Register()
{
    if (std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), this) == g_ProjectParticipants.end())
        g_ProjectParticipants.push_back(this);
}

void IProject::SaveAll(QSettings *settings, const QString &folder)
{
    // The length is read again before each call: a participant may create another one.
    for (size_t i = 0; i < g_ProjectParticipants.size(); ++i)
        g_ProjectParticipants[i]->SaveProject(settings, folder);
}

void IProject::LoadAll(QSettings *settings, const QString &folder)
{
    // Cleared on every way out, also when a participant throws.
    struct SLoadingFlag {
        SLoadingFlag() { g_bProjectLoading = true; }
        ~SLoadingFlag() { g_bProjectLoading = false; }
    } flag;
    for (size_t i = 0; i < g_ProjectParticipants.size(); ++i)
        g_ProjectParticipants[i]->LoadProject(settings, folder);
}
