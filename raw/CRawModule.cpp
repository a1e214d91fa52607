#include "raw/CRawModule.h"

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
