#include "dialogs/HDRStyleSelectWindow.h"

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

void HDRStyleSelectWindow::setStyle(int colour, bool border)
{
    m_RecordedCalls << QStringLiteral("setStyle");
    m_iCommittedColor = m_iPendingColor = colour;
    m_bCommittedBorder = m_bPendingBorder = border;
}
