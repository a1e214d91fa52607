#include "gui/ShellServices.h"

#include "engine/core/MP_Settings.h"

QString IShellServices::getProgrammID()
{
    return QString::asprintf("%03d%02d%04d", 17, 1, 300);
}

QSize IShellServices::normaliseVideoResolution(const QSize &size)
{
    const int m = MP_UI_GetVideoResolutionModulo();
    if (m < 1)
        return size;
    // C++ % keeps the sign of the dividend, as the rule asks.
    return QSize(size.width() - size.width() % m, size.height() - size.height() % m);
}
