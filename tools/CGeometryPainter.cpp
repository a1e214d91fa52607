#include "tools/CGeometryPainter.h"
#include "gui/ShortcutManager.h"
#include <QtGui/QShortcut>

CGeometryPainter::CGeometryPainter(QWidget *parent)
    : GUI::CDialog(parent)
{
}

CGeometryPainter::~CGeometryPainter() = default;

void CGeometryPainter::createShortcuts(CShortcutManager *table)
{
    m_RecordedCalls << QStringLiteral("createShortcuts");
    if (!table)
        return;
    table->SetGroup(QStringLiteral("GeometryPainter"));
    const char *const names[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int i = 0; i < 4; ++i) {
        if (QShortcut *shortcut = table->CreateShortcut(this, QLatin1String(names[i]))) {
            connect(shortcut, &QShortcut::activated, this, [this, i] { OnMoveGeometry(i); });
            m_Shortcuts << shortcut;
        }
    }
}

void CGeometryPainter::OnMoveGeometry(int direction)
{
    m_RecordedCalls << QStringLiteral("OnMoveGeometry:%1").arg(direction);
}
