#include "docks/DockIcons.h"

#include <QtCore/QtGlobal>

// Outside any namespace, as the resource macro requires.
static void registerDockIcons() { Q_INIT_RESOURCE(DockIcons); }

void initDockIcons()
{
    static const bool once = (registerDockIcons(), true);
    Q_UNUSED(once);
}
