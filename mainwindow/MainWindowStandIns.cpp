// The window's operations whose own parts come later: each records its call, so the
// construction order can be followed, and does no more than the construction needs.
#include "mainwindow/HDRMainWindow.h"

#include "mainwindow/HDRImagePreview.h"

#include "document/ExposureSeries.h"

#include <QtCore/QSettings>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QToolBar>


void HDRMainWindow::restoreDefaultWindowState()
{
    m_RecordedCalls << QStringLiteral("restoreDefaultWindowState");
    // Both toolbars into the top area, the main toolbar first.
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);
    addUsageValue(QStringLiteral("m_iWindowsResetted"), 1);
}

void HDRMainWindow::saveRestoreWindowState(bool) { m_RecordedCalls << QStringLiteral("saveRestoreWindowState"); }

void HDRMainWindow::openFileByType(const QString &path, bool)
{
    m_RecordedCalls << QStringLiteral("openFileByType:") + path;
    // Project files already open for real (the recovery project at start-up among them).
    if (path.endsWith(QStringLiteral(".tavrelProject"), Qt::CaseInsensitive) && QFileInfo::exists(path))
        openProject(path);
}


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

void HDRMainWindow::exifDockClosed() { m_RecordedCalls << QStringLiteral("exifDockClosed"); }
void HDRMainWindow::histogramDockClosed() { m_RecordedCalls << QStringLiteral("histogramDockClosed"); }
void HDRMainWindow::presetCombineClicked() { m_RecordedCalls << QStringLiteral("presetCombineClicked"); }
void HDRMainWindow::infoDockClosed() { m_RecordedCalls << QStringLiteral("infoDockClosed"); }
void HDRMainWindow::OnCompareWindowClosed() { m_RecordedCalls << QStringLiteral("OnCompareWindowClosed"); }
void HDRMainWindow::OnTimelineWindowClosed() { m_RecordedCalls << QStringLiteral("OnTimelineWindowClosed"); }
void HDRMainWindow::showLimitsClicked() { m_RecordedCalls << QStringLiteral("showLimitsClicked"); }
void HDRMainWindow::getDownloadedVersionText() { m_RecordedCalls << QStringLiteral("getDownloadedVersionText"); }
void HDRMainWindow::getDownloadedStatText() { m_RecordedCalls << QStringLiteral("getDownloadedStatText"); }

// ---- Slots of the commands ----

void HDRMainWindow::exposureSeriesBrowse() { m_RecordedCalls << QStringLiteral("exposureSeriesBrowse"); }
void HDRMainWindow::sendResultImageToKestrova() { m_RecordedCalls << QStringLiteral("sendResultImageToKestrova"); }
void HDRMainWindow::sendResultImageToAction() { m_RecordedCalls << QStringLiteral("sendResultImageToAction"); }
void HDRMainWindow::OnTimelineWindowAct() { m_RecordedCalls << QStringLiteral("OnTimelineWindowAct"); }
void HDRMainWindow::sequencePlayer() { m_RecordedCalls << QStringLiteral("sequencePlayer"); }
void HDRMainWindow::panoramaView() { m_RecordedCalls << QStringLiteral("panoramaView"); }
void HDRMainWindow::OnCompareWindowAct() { m_RecordedCalls << QStringLiteral("OnCompareWindowAct"); }
void HDRMainWindow::resetWindowState() { m_RecordedCalls << QStringLiteral("resetWindowState"); }
void HDRMainWindow::properties() { m_RecordedCalls << QStringLiteral("properties"); }
void HDRMainWindow::homepage() { m_RecordedCalls << QStringLiteral("homepage"); }
void HDRMainWindow::statistic() { m_RecordedCalls << QStringLiteral("statistic"); }
void HDRMainWindow::benchmark() { m_RecordedCalls << QStringLiteral("benchmark"); }
void HDRMainWindow::updateCheckOnMenu() { m_RecordedCalls << QStringLiteral("updateCheckOnMenu"); }
void HDRMainWindow::about() { m_RecordedCalls << QStringLiteral("about"); }
void HDRMainWindow::shortcut() { m_RecordedCalls << QStringLiteral("shortcut"); }
void HDRMainWindow::showInfoClicked() { m_RecordedCalls << QStringLiteral("showInfoClicked"); }
void HDRMainWindow::showExifClicked() { m_RecordedCalls << QStringLiteral("showExifClicked"); }
void HDRMainWindow::showHistogramClicked() { m_RecordedCalls << QStringLiteral("showHistogramClicked"); }
void HDRMainWindow::showFullscreenClicked() { m_RecordedCalls << QStringLiteral("showFullscreenClicked"); }
void HDRMainWindow::importAddonClicked() { m_RecordedCalls << QStringLiteral("importAddonClicked"); }
void HDRMainWindow::removeAddonClicked() { m_RecordedCalls << QStringLiteral("removeAddonClicked"); }
void HDRMainWindow::infoAddonClicked() { m_RecordedCalls << QStringLiteral("infoAddonClicked"); }
void HDRMainWindow::geometryClicked() { m_RecordedCalls << QStringLiteral("geometryClicked"); }
void HDRMainWindow::orvanaLogo() { m_RecordedCalls << QStringLiteral("orvanaLogo"); }

// ---- Textures and stacking ----

void HDRMainWindow::LoadAllTextures()
{
    m_RecordedCalls << QStringLiteral("LoadAllTextures");
    m_bTexturesLoaded = true;
}

void HDRMainWindow::stackImageSequence() { m_RecordedCalls << QStringLiteral("stackImageSequence"); }
