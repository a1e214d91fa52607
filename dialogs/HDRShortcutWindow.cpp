#include "dialogs/HDRShortcutWindow.h"

HDRShortcutWindow::HDRShortcutWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRShortcutWindow::~HDRShortcutWindow() = default;
