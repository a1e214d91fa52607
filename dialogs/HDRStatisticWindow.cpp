/*
 * Shows the usage statistics report in a fixed-size read-only view with one exit button. Each time
 * the window is shown, the report HTML is rebuilt from g_pShellServices, so it reflects the
 * statistics at that moment.
 */
#include "dialogs/HDRStatisticWindow.h"

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Statistic Window Title"));
    const bool large = MP_UI_GetScreenWidth() >= 3840;

    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    m_pTextBrowser = new _QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    // The view is 800x800 on screens at least 3840 wide, otherwise 600x600.
    m_pTextBrowser->setFixedSize(large ? QSize(800, 800) : QSize(600, 600));
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(true);
    layout->addWidget(m_pTextBrowser);

    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    m_pExitButton->setFixedSize(large ? QSize(106, 42) : QSize(76, 34));
    m_pExitButton->setToolTip(GUI::TooltipHtml(tr("tooltip StatistikWindow verlassen")));
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::exitClicked() { close(); }

void HDRStatisticWindow::done(int r) { QDialog::done(r); }

// When shell services or their statistic object are missing, the view keeps whatever HTML it held
// before.
void HDRStatisticWindow::showEvent(QShowEvent *event)
{
    if (g_pShellServices && g_pShellServices->m_pHDRStatistic)
        m_pTextBrowser->setHtml(g_pShellServices->m_pHDRStatistic->createReportHtml());
    // Unlike the other overrides here, this one goes through HDRInfoDialog rather than straight to
    // QDialog.
    HDRInfoDialog::showEvent(event);
}
