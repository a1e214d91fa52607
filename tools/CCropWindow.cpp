#include "tools/CCropWindow.h"
#include "gui/ShortcutManager.h"
#include <QtGui/QShortcut>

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

void CCropWindow::createShortcuts(CShortcutManager *table)
{
    m_RecordedCalls << QStringLiteral("createShortcuts");
    if (!table)
        return;
    table->SetGroup(QStringLiteral("CropWindow"));
    const char *const names[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int i = 0; i < 4; ++i) {
        if (QShortcut *shortcut = table->CreateShortcut(this, QLatin1String(names[i]))) {
            connect(shortcut, &QShortcut::activated, this, [this, i] { OnMoveSelection(i); });
            m_Shortcuts << shortcut;
        }
    }
}

void CCropWindow::OnMoveSelection(int direction)
{
    m_RecordedCalls << QStringLiteral("OnMoveSelection:%1").arg(direction);
}

SCropResult CCropWindow::Show(int mode)
{
    m_RecordedCalls << QStringLiteral("Show:%1").arg(mode);
    SCropResult result;
    result.bCancelled = GUI::CDialog::Show() != GUI::CDialog::eACCEPTED;
    result.cropData = m_CropData;
    return result;
}

void CCropWindow::Reset(int mode, bool flag)
{
    m_RecordedCalls << QStringLiteral("Reset:%1,%2").arg(mode).arg(flag ? 1 : 0);
    m_CropData.Reset();
}
