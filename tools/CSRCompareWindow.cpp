#include "tools/CSRCompareWindow.h"
#include "gui/ShortcutManager.h"
#include <QtGui/QShortcut>

CSRCompareWindow::CSRCompareWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

CSRCompareWindow::~CSRCompareWindow() = default;

void CSRCompareWindow::createShortcuts(CShortcutManager *table)
{
    m_RecordedCalls << QStringLiteral("createShortcuts");
    if (!table)
        return;
    table->SetGroup(QStringLiteral("SRCompareWindow"));
    if (QShortcut *shortcut = table->CreateShortcut(this, QStringLiteral("toggleZoom"))) {
        connect(shortcut, &QShortcut::activated, this, [this] { m_RecordedCalls << QStringLiteral("toggleZoom"); });
        m_Shortcuts << shortcut;
    }
}
