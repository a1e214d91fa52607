#include "dialogs/HDRStatisticWindow.h"

HDRStatisticWindow::HDRStatisticWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRStatisticWindow::~HDRStatisticWindow() = default;
