#include "gui/HDRAlgorithmBrowser.h"
#include "gui/ShortcutManager.h"
#include <QtGui/QShortcut>

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::createShortcuts(CShortcutManager *table)
{
    m_RecordedCalls << QStringLiteral("createShortcuts");
    if (!table)
        return;
    table->SetGroup(QStringLiteral("HDRAlgorithmBrowser"));
    for (const char *name : {"zoomIn", "zoomOut", "reset", "compress", "delete", "select", "toCenter", "toStart",
                             "moveDown", "moveUp", "moveRight", "moveLeft"}) {
        if (QShortcut *shortcut = table->CreateShortcut(this, QLatin1String(name))) {
            const QString call = QLatin1String(name);
            connect(shortcut, &QShortcut::activated, this, [this, call] { m_RecordedCalls << call; });
            m_Shortcuts << shortcut;
        }
    }
}
