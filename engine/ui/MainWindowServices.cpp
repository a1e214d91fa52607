/*
 * Keeps one global pointer to the services in force. It starts at a static plain instance, and the
 * setter replaces a null argument with that same instance, so the reference returned never dangles
 * to null.
 */
#include "engine/ui/MainWindowServices.h"

namespace {

class CPlainMainWindowServices : public IMainWindowServices {
public:
    QString expandStyleSheet(const QString& styleSheet) const override { return styleSheet; }
    QRect mainWindowGeometry() const override { return QRect(0, 0, 1920, 1080); }
};

CPlainMainWindowServices g_plain;
IMainWindowServices* g_services = &g_plain;

} // namespace

IMainWindowServices& MP_MainWindowServices() { return *g_services; }

void MP_SetMainWindowServices(IMainWindowServices* services) { g_services = services ? services : &g_plain; }
