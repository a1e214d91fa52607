#include "video/CMovieHandling.h"

#include "gui/ShellServices.h"

CMovieHandling::CMovieHandling(QWidget *mainWindow)
    : QObject(mainWindow)
{
    m_pShellServicesAtStart = g_pShellServices;
}

CMovieHandling::~CMovieHandling() = default;
