// The installation's link settings, the homepage command and the about window.
#include "mainwindow/HDRMainWindow.h"

#include "dialogs/HDRAboutWindow.h"
#include "gui/Modal.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

void HDRMainWindow::LoadAllLinkIniInformation()
{
    // Each command appends its name to m_RecordedCalls, so the list keeps the order in which the
    // window's commands ran.
    m_RecordedCalls << QStringLiteral("LoadAllLinkIniInformation");
    // The suffix is cleared first, so a missing ini file or an empty captiontext leaves the
    // caption without any " - " part.
    m_strLinkCaptionSuffix.clear();
    // The path is built from the process's current working directory. If that directory changes, a
    // different ini file is read or none is found.
    const QString path = QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("link_tavrel.ini");
    if (QFileInfo::exists(path)) {
        const QSettings settings(path, QSettings::IniFormat);
        m_strLinkCaption = settings.value(QStringLiteral("captiontext")).toString();
        // A captiontext of "Pro" gives the suffix " - Pro".
        if (!m_strLinkCaption.isEmpty())
            m_strLinkCaptionSuffix = QStringLiteral(" - ") + m_strLinkCaption;
    }
    // The installed translation supplies the address.
    m_strLinkHomepageUrl = tr("HomepageURL NEUTRAL");
}

void HDRMainWindow::homepage() { OpenHomepage(); }

void HDRMainWindow::OpenHomepage()
{
    m_RecordedCalls << QStringLiteral("homepage");
    addUsageValue(QStringLiteral("m_iHomepageOpened"), 1);
    QString address = tr("Homepage URL");
    // The placeholder is matched in any letter case. A translated text without it is opened
    // unchanged.
    address.replace(QStringLiteral("CODE_HOMEPAGEURL"), getHomepageURL(), Qt::CaseInsensitive);
    const QUrl url(address);
    // When a hook is set, it receives the URL instead of the desktop service, so no browser is
    // started.
    if (s_OpenUrlHook)
        s_OpenUrlHook(url);
    else
        QDesktopServices::openUrl(url);
}

void HDRMainWindow::about()
{
    m_RecordedCalls << QStringLiteral("about");
    addUsageValue(QStringLiteral("m_iAboutOpened"), 1);
    addUsageEvent(QStringLiteral("0505_AboutWindow"));
    // Without an about window, the call only records its usage values.
    if (m_pAboutWindow)
        GUI::ExecModal(*m_pAboutWindow);
}
