// The window's operations whose own parts come later: each records its call, so the
// construction order can be followed, and does no more than the construction needs.
#include "mainwindow/HDRMainWindow.h"

#include "mainwindow/HDRImagePreview.h"

#include "document/ExposureSeries.h"

#include <QtCore/QSettings>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QToolBar>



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

void HDRMainWindow::getDownloadedVersionText() { m_RecordedCalls << QStringLiteral("getDownloadedVersionText"); }
void HDRMainWindow::getDownloadedStatText() { m_RecordedCalls << QStringLiteral("getDownloadedStatText"); }

// ---- Slots of the commands ----

void HDRMainWindow::sendResultImageToKestrova() { m_RecordedCalls << QStringLiteral("sendResultImageToKestrova"); }
void HDRMainWindow::sendResultImageToAction() { m_RecordedCalls << QStringLiteral("sendResultImageToAction"); }
void HDRMainWindow::homepage() { m_RecordedCalls << QStringLiteral("homepage"); }
void HDRMainWindow::updateCheckOnMenu() { m_RecordedCalls << QStringLiteral("updateCheckOnMenu"); }
void HDRMainWindow::about() { m_RecordedCalls << QStringLiteral("about"); }
void HDRMainWindow::importAddonClicked() { m_RecordedCalls << QStringLiteral("importAddonClicked"); }
void HDRMainWindow::removeAddonClicked() { m_RecordedCalls << QStringLiteral("removeAddonClicked"); }
void HDRMainWindow::infoAddonClicked() { m_RecordedCalls << QStringLiteral("infoAddonClicked"); }
void HDRMainWindow::orvanaLogo() { m_RecordedCalls << QStringLiteral("orvanaLogo"); }

// ---- Textures and stacking ----

void HDRMainWindow::stackImageSequence() { m_RecordedCalls << QStringLiteral("stackImageSequence"); }

void HDRMainWindow::importAddonFile(const QString &path)
{
    m_RecordedCalls << QStringLiteral("importAddonFile:") + path;
}
