#include "dialogs/HDRWelcomeWindow.h"

HDRWelcomeWindow::HDRWelcomeWindow(const QString &welcomeText, const QString &userFolder, QWidget *parent)
    : GUI::CDialog(parent)
{
    m_strWelcomeText = welcomeText;
    m_strUserFolder = userFolder;
}

HDRWelcomeWindow::~HDRWelcomeWindow() = default;

void HDRWelcomeWindow::resetShowAlways()
{
    m_RecordedCalls << QStringLiteral("resetShowAlways");
}
