#pragma once
// What the engine's windows need of the main window: its style-sheet expansion and its place on
// screen. The main window installs its own services when it is built; until then a plain
// stand-in answers (style sheets unchanged, a fixed full-HD rectangle).

#include <QRect>
#include <QString>

class IMainWindowServices {
public:
    virtual ~IMainWindowServices() = default;
    // Replaces the STYLE_ placeholders of a style sheet for the current theme and screen size.
    virtual QString expandStyleSheet(const QString& styleSheet) const = 0;
    // Left, top, right, bottom of the main window's client area on screen.
    virtual QRect mainWindowGeometry() const = 0;
};

// The services in force; never null.
IMainWindowServices& MP_MainWindowServices();
// Installs the main window's services (not owned); null restores the stand-in.
void MP_SetMainWindowServices(IMainWindowServices* services);
