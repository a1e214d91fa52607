// The window's operations whose own parts come later: each records its call, so the
// construction order can be followed, and does no more than the construction needs.
#include "mainwindow/HDRMainWindow.h"

#include "mainwindow/HDRImagePreview.h"

#include <QtGui/QAction>
#include <QtWidgets/QToolBar>

void HDRMainWindow::setStyleSheetFromCSS() { m_RecordedCalls << QStringLiteral("setStyleSheetFromCSS"); }
void HDRMainWindow::updateStartPageHtml() { m_RecordedCalls << QStringLiteral("updateStartPageHtml"); }
void HDRMainWindow::updateStyleMenu() { m_RecordedCalls << QStringLiteral("updateStyleMenu"); }
void HDRMainWindow::updateFontSizeMenu() { m_RecordedCalls << QStringLiteral("updateFontSizeMenu"); }
void HDRMainWindow::updateFontMenuTitle() { m_RecordedCalls << QStringLiteral("updateFontMenuTitle"); }

void HDRMainWindow::restoreDefaultWindowState()
{
    m_RecordedCalls << QStringLiteral("restoreDefaultWindowState");
    addUsageValue(QStringLiteral("m_iWindowsResetted"), 1);
}

void HDRMainWindow::saveRestoreWindowState(bool) { m_RecordedCalls << QStringLiteral("saveRestoreWindowState"); }

void HDRMainWindow::openFileByType(const QString &path, bool)
{
    m_RecordedCalls << QStringLiteral("openFileByType:") + path;
}

void HDRMainWindow::createActions()
{
    m_RecordedCalls << QStringLiteral("createActions");
    exitAct = new QAction(tr("Beenden"), this);
    connect(exitAct, &QAction::triggered, this, &QWidget::close);
}

void HDRMainWindow::createMenus() { m_RecordedCalls << QStringLiteral("createMenus"); }

void HDRMainWindow::createToolBars()
{
    m_RecordedCalls << QStringLiteral("createToolBars");
    toolBar = addToolBar(tr("Werkzeugleiste"));
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBarImage = addToolBar(tr("Bild"));
    toolBarImage->setObjectName(QStringLiteral("toolBarImage"));
}

void HDRMainWindow::createShortCuts() { m_RecordedCalls << QStringLiteral("createShortCuts"); }

void HDRMainWindow::updateDockWidgets() { m_RecordedCalls << QStringLiteral("updateDockWidgets"); }

void HDRMainWindow::hideAllDocks()
{
    m_RecordedCalls << QStringLiteral("hideAllDocks");
    for (QDockWidget *dock : findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (dock != m_pInfoDockWidgetStart)
            dock->setVisible(false);
    }
    if (m_pImageView)
        m_pImageView->setVisible(false);
    if (toolBarImage)
        toolBarImage->setVisible(false);
    m_pCurrentPostProcessing = nullptr;
}

void HDRMainWindow::syncTimelineAction() { m_RecordedCalls << QStringLiteral("syncTimelineAction"); }

QSize HDRMainWindow::getHoverPreviewSize() const { return QSize(); }

bool HDRMainWindow::eventFilter(QObject *watched, QEvent *event) { return IShellServices::eventFilter(watched, event); }

// ---- Main window extensions: sibling products, links and add-ons ----

void HDRMainWindow::LoadAllProductSeriesIniInformation()
{
    m_RecordedCalls << QStringLiteral("LoadAllProductSeriesIniInformation");
}

void HDRMainWindow::LoadAllLinkIniInformation() { m_RecordedCalls << QStringLiteral("LoadAllLinkIniInformation"); }

void HDRMainWindow::AddonCleanUp() { m_RecordedCalls << QStringLiteral("AddonCleanUp"); }

void HDRMainWindow::AddonLoadAllInformation()
{
    m_RecordedCalls << QStringLiteral("AddonLoadAllInformation");
    for (SAddonInfo &info : m_AddonInfo)
        info = SAddonInfo();
}

// ---- Slots of signals connected during construction ----

void HDRMainWindow::dockVisibilityChanged(bool) { m_RecordedCalls << QStringLiteral("dockVisibilityChanged"); }
void HDRMainWindow::exifDockClosed() { m_RecordedCalls << QStringLiteral("exifDockClosed"); }
void HDRMainWindow::updateHistogram() { m_RecordedCalls << QStringLiteral("updateHistogram"); }
void HDRMainWindow::showHistogram() { m_RecordedCalls << QStringLiteral("showHistogram"); }
void HDRMainWindow::histogramDockClosed() { m_RecordedCalls << QStringLiteral("histogramDockClosed"); }
void HDRMainWindow::presetCombineClicked() { m_RecordedCalls << QStringLiteral("presetCombineClicked"); }
void HDRMainWindow::infoDockClosed() { m_RecordedCalls << QStringLiteral("infoDockClosed"); }
void HDRMainWindow::OnCompareWindowClosed() { m_RecordedCalls << QStringLiteral("OnCompareWindowClosed"); }
void HDRMainWindow::OnTimelineWindowClosed() { m_RecordedCalls << QStringLiteral("OnTimelineWindowClosed"); }
void HDRMainWindow::saveVideo() { m_RecordedCalls << QStringLiteral("saveVideo"); }
void HDRMainWindow::showLimitsClicked() { m_RecordedCalls << QStringLiteral("showLimitsClicked"); }
void HDRMainWindow::getDownloadedVersionText() { m_RecordedCalls << QStringLiteral("getDownloadedVersionText"); }
void HDRMainWindow::getDownloadedStatText() { m_RecordedCalls << QStringLiteral("getDownloadedStatText"); }
