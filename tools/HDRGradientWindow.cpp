#include "tools/HDRGradientWindow.h"

HDRGradientWindow::HDRGradientWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRGradientWindow::~HDRGradientWindow() = default;
