#include "dialogs/HDRAboutWindow.h"

HDRAboutWindow::HDRAboutWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRAboutWindow::~HDRAboutWindow() = default;
