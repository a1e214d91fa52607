#include "dialogs/HDRTMStyleWindow.h"

HDRTMStyleWindow::HDRTMStyleWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRTMStyleWindow::~HDRTMStyleWindow() = default;
