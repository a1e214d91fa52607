// The two small start-up downloads: the version file, which tells about a newer version and news,
// and a product text that only goes to the log. The program never waits for them.
#include "mainwindow/HDRMainWindow.h"

#include "engine/core/MP_Settings.h"
#include "gui/FileDownloader.h"
#include "gui/Modal.h"
#include "mainwindow/VersionFile.h"
#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>

namespace {

// Downloads later than this after the window's initialisation are not taken over.
constexpr double kDownloadWindowMs = 2000.0;

// Picks one of four style sheets: wide adds 2 for the wider buttons, and a screen 3840 pixels wide
// or more adds 1 for the larger size. For example, wide on a 3840 screen gives index 3, and narrow
// on a 1920 screen gives index 0.
const QString &infoBoxStyle(bool wide)
{
    // Static, so the strings are built once and the returned reference stays valid after the call.
    static const QString styles[4] = {
        QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:50px; min-height: 20px}"),
        QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:80px; min-height: 30px}"),
        QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:80px; min-height: 20px}"),
        QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:110px; min-height: 30px}"),
    };
    return styles[(wide ? 2 : 0) + (MP_UI_GetScreenWidth() < 3840 ? 0 : 1)];
}

// Prefers the signal's sender when it is a FileDownloader, so the bytes come from the downloader
// that actually finished. A direct call without a sender uses the stored fallback, and with
// neither it returns an empty array.
QByteArray downloadedBytes(QObject *sender, FileDownloader *fallback)
{
    if (auto *downloader = qobject_cast<FileDownloader *>(sender))
        return downloader->downloadedData();
    return fallback ? fallback->downloadedData() : QByteArray();
}

} // namespace

// The maker's addresses stay empty in this program: no request leaves it at start.
QString HDRMainWindow::s_strDownloadServer;
QString HDRMainWindow::s_strMakerPage;

// Joins two translated texts with one space and strips every '#'. The same key names the stat text
// file in startDownloads and selects the product entry when the version file is read, so both
// places agree.
QString HDRMainWindow::downloadKey()
{
    QString key = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL") + QLatin1Char(' ') +
                  QCoreApplication::translate("Program", "TAVREL VERSION_PRO");
    key.remove(QLatin1Char('#'));
    return key;
}

// Starts two independent downloads. Each finished download reaches its handler only through the
// downloaded signal, so start-up goes on without them.
void HDRMainWindow::startDownloads()
{
    // The shipped program has no server address: no request and no log line.
    if (s_strDownloadServer.isEmpty())
        return;
    // The '#' characters are removed because in a URL a '#' starts the fragment, and the rest of
    // the path would not be requested.
    QString version = s_strDownloadServer + QStringLiteral("products/int/versions") + QStringLiteral(".ini");
    version.remove(QLatin1Char('#'));
    GUI::Log(QStringLiteral("Starting Download: ") + version);
    // Parented to the window, so Qt deletes it with the window. The member pointer also serves as
    // the fallback source in downloadedBytes.
    m_pVersionDownloader = new FileDownloader(QUrl(version), this);
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);
    QString text = s_strDownloadServer + QStringLiteral("products/int/") + downloadKey() + QStringLiteral("_Windows") +
                   QStringLiteral(" 64-Bit") + QStringLiteral(".txt");
    text.remove(QLatin1Char('#'));
    GUI::Log(QStringLiteral("Starting Download: ") + text);
    m_pStatTextDownloader = new FileDownloader(QUrl(text), this);
    connect(m_pStatTextDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
}

void HDRMainWindow::getDownloadedStatText()
{
    // Compares the milliseconds since m_dInitDoneTime with the 2000 ms window. A later answer is
    // only logged as skipped, and its bytes are not read.
    if (MP_GetTimeSince(m_dInitDoneTime) > kDownloadWindowMs) {
        GUI::Log(QStringLiteral("StatText skipped (2000ms elapsed)"));
        return;
    }
    GUI::Log(QStringLiteral("---------- downloaded stat/*.txt ------------"));
    // Latin-1 maps each byte to one character, so any byte content can be logged without a
    // decoding failure.
    GUI::Log(QString::fromLatin1(downloadedBytes(sender(), m_pStatTextDownloader)));
    GUI::Log(QStringLiteral("------ end downloaded stat/*.txt ------------"));
}

// Logs only the skip line or the header line, chosen by the same 2000 ms test. No downloaded bytes
// are read here.
void HDRMainWindow::getDownloadedText()
{
    GUI::Log(MP_GetTimeSince(m_dInitDoneTime) > kDownloadWindowMs
                 ? QStringLiteral("StatText skipped (2000ms elapsed)")
                 : QStringLiteral("---------- downloaded stat/*.txt ------------"));
}

void HDRMainWindow::getDownloadedWelcomeText() {}

// Within the time window, the download is stored as versiondownload.ini in the user folder. The
// file at that path is then read back in every case, so a late or unwritten download leaves
// whatever file is already there as the source of the offer.
void HDRMainWindow::getDownloadedVersionText()
{
    const QString key = downloadKey();
    const QString path = getUserFolder() + QStringLiteral("versiondownload.ini");
    if (MP_GetTimeSince(m_dInitDoneTime) > kDownloadWindowMs) {
        GUI::Log(QStringLiteral("VersionText skipped (2000ms elapsed)"));
    } else {
        // Verbose mode only adds log lines; the file is written either way.
        const bool verbose = MP_UI_GetVerbose() != 0;
        if (QFile::exists(path) && verbose)
            GUI::Log(QStringLiteral("Removing File: ") + path);
        if (verbose)
            GUI::Log(QStringLiteral("Writing File: ") + path);
        // The bytes are kept as they came, with one line end added.
        QString error;
        // A failed write is logged with the error text, and the method still goes on to read the
        // path.
        if (!Platform::WriteWholeFile(path, downloadedBytes(sender(), m_pVersionDownloader) + '\n', &error))
            GUI::Log(path + QStringLiteral(" could not be written: ") + error);
    }
    // Cleared before parsing, so an offer that is not newer leaves no update text, and news from
    // an earlier call does not remain.
    m_strUpdateText.clear();
    m_strNewsText.clear();

    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(FileDownloader::kMaxBytes + 1);
    const SVersionOffer offer = ReadVersionFile(bytes, key, COptions::instance()->m_strLocale);
    m_strNewsText = offer.news;
    // The update text is built only when the offered number is strictly greater than the program's
    // own; an equal or smaller number leaves it empty.
    const qint64 offered = offer.number();
    GUI::Log(QStringLiteral("|") + key + QStringLiteral("| act: ") + QString::number(kOwnVersionNumber) +
             QStringLiteral(" - dwn: ") + QString::number(offered));
    if (offered > kOwnVersionNumber) {
        // The address comes from the network: shown escaped, linked only as a web address.
        const QString url = offer.downloadUrl;
        const QString shown = url.toHtmlEscaped();
        // Parsed in strict mode. Only a valid http or https address becomes a link; anything else
        // appears as escaped text only.
        const QUrl parsed(url, QUrl::StrictMode);
        const bool web = parsed.isValid() && (parsed.scheme() == QLatin1String("http") ||
                                              parsed.scheme() == QLatin1String("https"));
        const QString link = web ? QStringLiteral("<a href=\"") + shown + QStringLiteral("\">") + shown +
                                       QStringLiteral("</a>")
                                 : shown;
        // The version is formatted with zero padding: major 3, minor 5 and build 42 give "
        // V3.05.00042".
        m_strUpdateText = QStringLiteral("<center>") + QStringLiteral("<p>") +
                          QStringLiteral("<font size=\"5\" color=\"#001f00\">") + QStringLiteral("<b>") +
                          tr("Eine neue Version ist verfügbar") + QStringLiteral("</b>") + QStringLiteral("<br/>") +
                          key.toHtmlEscaped() +
                          QString::asprintf(" V%d.%02d.%05d", offer.major, offer.minor, offer.build) +
                          QStringLiteral("<br/><br/>") + tr("Zum Download bitte den Link anklicken") +
                          QStringLiteral("</font><br/>") + QStringLiteral("<font size=\"5\" color=\"#1f0000\">") + link +
                          QStringLiteral("</font><br/>") + QStringLiteral("</p>") + QStringLiteral("</center>");
    }
    // Passing false means that without update text no box opens after the download.
    showUpdateInformation(false);
    // The theme icon shows whether news text is present.
    if (logoButton)
        logoButton->setIcon(QIcon::fromTheme(m_strNewsText.isEmpty() ? QStringLiteral("NeutralLogo")
                                                                     : QStringLiteral("NeutralLogoNews")));
}

// With update text, that text is shown, whoever asked. Without it, the current-version box appears
// only when asked is true, as from the menu, so the automatic call stays silent.
void HDRMainWindow::showUpdateInformation(bool asked)
{
    if (!m_strUpdateText.isEmpty()) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"), m_strUpdateText, QString(),
                          tr("Ok"));
        box.setStyleSheet(infoBoxStyle(false));
        GUI::ExecModal(box);
    } else if (asked) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"),
                          QStringLiteral("<center>") + QStringLiteral("<p>") +
                              QStringLiteral("<font size=\"5\" color=\"#001f00\">") +
                              tr("Sie benutze die aktuelle Version") + QStringLiteral("</font>") +
                              QStringLiteral("</center>"),
                          QString(), tr("Ok"));
        box.setStyleSheet(infoBoxStyle(true));
        GUI::ExecModal(box);
    }
}

void HDRMainWindow::updateCheckOnMenu()
{
    m_RecordedCalls << QStringLiteral("updateCheckOnMenu");
    showUpdateInformation(true);
}

// Without news, opens the maker page, through the hook when one is set, or does nothing if the
// page is empty. With news, shows them in a box instead.
void HDRMainWindow::orvanaLogo()
{
    m_RecordedCalls << QStringLiteral("orvanaLogo");
    if (m_strNewsText.isEmpty()) {
        const QString page = s_strMakerPage;
        if (page.isEmpty())
            return;
        if (s_OpenUrlHook)
            s_OpenUrlHook(QUrl(page));
        else
            QDesktopServices::openUrl(QUrl(page));
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_strNewsText, QString(), tr("Ok"));
    // The news come from the network: shown as text, never as markup with links.
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(infoBoxStyle(false));
    GUI::ExecModal(box);
}
