#include "tools/CCropWindow.h"

CCropWindow::CCropWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
    Register();
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::SaveProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("SaveProject");
}

void CCropWindow::LoadProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("LoadProject");
}
