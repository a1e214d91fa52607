#include "raw/CRawModule.h"
#include "gui/ShortcutManager.h"
#include <QtGui/QShortcut>

CRawModule::CRawModule(QWidget *parent)
    : GUI::CDialog(parent)
{
    Register();
}

CRawModule::~CRawModule() = default;

void CRawModule::SaveProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("SaveProject");
}

void CRawModule::LoadProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("LoadProject");
}

void CRawModule::createShortcuts(CShortcutManager *table)
{
    m_RecordedCalls << QStringLiteral("createShortcuts");
    if (!table)
        return;
    table->SetGroup(QStringLiteral("RawModule"));
    for (const char *name : {"zoomIn", "zoomOut"}) {
        if (QShortcut *shortcut = table->CreateShortcut(this, QLatin1String(name))) {
            const QString call = QLatin1String(name);
            connect(shortcut, &QShortcut::activated, this, [this, call] { m_RecordedCalls << call; });
            m_Shortcuts << shortcut;
        }
    }
}

void CRawModule::execute()
{
    m_RecordedCalls << QStringLiteral("execute");
    Show();
}
