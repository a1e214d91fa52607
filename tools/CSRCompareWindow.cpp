#include "tools/CSRCompareWindow.h"
#include "gui/ShortcutManager.h"
#include <QtGui/QShortcut>

#include <cstdio>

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

GUI::CDialog::EDialogResult CSRCompareWindow::Show(const SSuReCompareData *data)
{
    m_RecordedCalls << QStringLiteral("Show");
    m_Data = data ? *data : SSuReCompareData();
    setWindowTitle(m_Data.title.isNull() ? QStringLiteral("Compare view") : m_Data.title);
    std::printf("CSRCompareWindow::Show()-> Original: %d / %d    Zoomed: %d / %d\n", m_Data.originalWidth,
                m_Data.originalHeight, m_Data.processedWidth, m_Data.processedHeight);
    std::fflush(stdout);
    return eREJECTED;
}
