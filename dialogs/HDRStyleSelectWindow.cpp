#include "dialogs/HDRStyleSelectWindow.h"

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;
