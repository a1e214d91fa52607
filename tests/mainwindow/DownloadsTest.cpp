/*
 * Runs the main window's version check against a loopback HTTP server. A FileDownloader fetches a
 * generated version file, and the test hands the finished downloader to the window and calls
 * getDownloadedVersionText. It then inspects the stored file, the message boxes caught by the
 * modal handler, the news text and the logo icon. The Downloads fixture shares one window with
 * other tests, so SetUp clears the update and news texts and deletes the stored file, and TearDown
 * drops the modal handler and restores the locale. One test checks ReadVersionFile on its own, and
 * another checks the requests a newly built window sends.
 */
#include "tests/mainwindow/SharedWindowTest.h"

#include "engine/core/MP_Settings.h"
#include "gui/FileDownloader.h"
#include "gui/Modal.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/VersionFile.h"
#include "platform/Platform.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

// An HTTP server on the loopback: every request gets the same body; the request lines are kept.
class LocalServer : public QObject {
public:
    explicit LocalServer(QByteArray body) : m_Body(std::move(body))
    {
        // With no port given, QTcpServer takes any free port; address() reads back whichever one
        // was chosen.
        m_Server.listen(QHostAddress::LocalHost);
        connect(&m_Server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several queued sockets, so the queue is
            // drained until nextPendingConnection returns null.
            while (QTcpSocket *socket = m_Server.nextPendingConnection()) {
                // The buffer is shared with the readyRead lambda because a request can arrive in
                // several pieces and must be gathered across calls.
                auto request = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                    *request += socket->readAll();
                    // Nothing is answered until the blank line that ends the headers has arrived;
                    // any request body is ignored.
                    if (!request->contains("\r\n\r\n"))
                        return;
                    // Only the request line is kept, e.g. "GET /products/int/versions.ini
                    // HTTP/1.1", which the start-up test compares.
                    m_Requests << QString::fromLatin1(request->left(request->indexOf("\r\n")));
                    // Content-Length and "Connection: close" let the client tell where the body
                    // ends before the socket is closed.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_Body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + m_Body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_Server.serverPort()); }
    // Public so the start-up test can wait until both requests have come in.
    QStringList m_Requests;

private:
    QTcpServer m_Server;
    QByteArray m_Body;
};

// Writes the four lines the window parses, each prefixed by the window's download key: key_major,
// key_minor, key_build and key_win_url. For example, (1, 14, 3608) gives major 1, minor 14 and
// build 3608.
QByteArray versionFile(int major, int minor, int build, const QByteArray &url = "https://example.test/get")
{
    const QByteArray key = HDRMainWindow::downloadKey().toUtf8();
    return key + "_major=" + QByteArray::number(major) + "\n" + key + "_minor=" + QByteArray::number(minor) + "\n" +
           key + "_build=" + QByteArray::number(build) + "\n" + key + "_win_url=" + url + "\n";
}

class Downloads : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // Each message box is logged as "title|text" and has every button clicked, so the window
        // never blocks. Any other dialog is rejected.
        GUI::SetModalHandler([this](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                for (QAbstractButton *b : box->buttons())
                    b->click();
                return;
            }
            dialog.reject();
        });
        // The window is shared, so texts left by an earlier test would otherwise leak into this
        // one.
        window->m_strUpdateText.clear();
        window->m_strNewsText.clear();
        QFile::remove(versionPath());
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        COptions::instance()->m_strLocale = locale;
    }
    static QString versionPath() { return window->getUserFolder() + QStringLiteral("versiondownload.ini"); }
    static QByteArray stored()
    {
        QFile file(versionPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // The version slot after a download of body from a loopback server (or a refused port), that
    // many milliseconds after the window's initialisation.
    void deliver(const QByteArray *body, double msSinceInit = 10)
    {
        std::unique_ptr<LocalServer> server;
        QUrl url;
        if (body) {
            server = std::make_unique<LocalServer>(*body);
            url = QUrl(server->address() + QStringLiteral("products/int/versions.ini"));
        } else {
            // The probe takes a free port and is destroyed at the end of this block, so the
            // download is refused on a port nothing listens on.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            url = QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(probe.serverPort()));
        }
        // The window is the parent, so the downloader lives as long as the window does.
        auto *downloader = new FileDownloader(url, window);
        QSignalSpy spy(downloader, &FileDownloader::downloaded);
        // The download has to have finished before the window reads it; downloaded is also awaited
        // when the connection is refused.
        ASSERT_TRUE(spy.wait(20000));
        window->m_pVersionDownloader = downloader;
        // The init time is moved back by msSinceInit milliseconds in clock ticks: 2500 puts it 2.5
        // × ClockFrequency ticks in the past, which decides whether the reply counts as late.
        window->m_dInitDoneTime = MP_GetTime() - msSinceInit / 1000.0 * Platform::ClockFrequency();
        window->getDownloadedVersionText();
    }

    QStringList boxes;
    // Captured when the fixture is built, because some tests change the shared locale and TearDown
    // puts it back.
    const QString locale = COptions::instance()->m_strLocale;
};

} // namespace

// The offer number is major·100000000 + minor·100000 + build, so 1.14.3607 gives 101403607 and
// 21.475 gives 2147500000, which is above the 32-bit limit. Going by the newer column,
// kOwnVersionNumber is 101403607. A negative major gives -1, while an overflowing major, a key
// inside a [section] or unreadable text give 0. A "%20" in the key matches a space.
TEST(VersionFile, OffersCompareInSixtyFourBits)
{
    const QString key = QStringLiteral("Tavrel Pro");
    const struct {
        QByteArray text;
        qint64 number;
        bool newer;
    } cases[] = {
        {"Tavrel Pro_major=1\nTavrel Pro_minor=14\nTavrel Pro_build=3607\n", 101403607, false},
        {"Tavrel%20Pro_major=1\nTavrel%20Pro_minor=14\nTavrel%20Pro_build=3608\n", 101403608, true},
        {"Tavrel Pro_major=1\nTavrel Pro_minor=13\nTavrel Pro_build=99999\n", 101399999, false},
        {"Tavrel Pro_major=1\nTavrel Pro_minor=15\n", 101500000, true},
        {"Tavrel Pro_major=21\nTavrel Pro_minor=475\n", 2147500000, true},
        {"Tavrel Pro_major=-1\nTavrel Pro_minor=99\n", -1, false},
        {"Tavrel Pro_major=99999999999999999999\n", 0, false},
        {"[Other]\nTavrel Pro_major=9\n", 0, false},
        {"\xff\xfe<html>javascript:alert(1)</html>", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const SVersionOffer offer = ReadVersionFile(c.text, key, QStringLiteral("de_DE"));
        EXPECT_EQ(offer.number(), c.number);
        EXPECT_EQ(offer.number() > kOwnVersionNumber, c.newer);
    }
    // News lines are keyed by key_locale. An empty or unlisted locale (fr_CA) falls back to the
    // en_GB line.
    const QByteArray news = "Tavrel Pro_de_DE=Neu\nTavrel Pro_fr_FR=Nouveau\nTavrel Pro_en_GB=New\n";
    const struct {
        const char *locale, *news;
    } locales[] = {{"de_DE", "Neu"}, {"fr_FR", "Nouveau"}, {"en_GB", "New"}, {"", "New"}, {"fr_CA", "New"}};
    for (const auto &l : locales)
        EXPECT_EQ(ReadVersionFile(news, key, QLatin1String(l.locale)).news, QLatin1String(l.news)) << l.locale;
}

TEST_F(Downloads, NewerVersionShowsTheBoxWithAnEscapedAddress)
{
    // The address holds an "&" so that its escaping inside the link's href can be checked.
    const QByteArray body = versionFile(1, 14, 3608, "https://example.test/get?a=1&b=2");
    deliver(&body);
    // The stored copy is the downloaded body plus one trailing newline.
    EXPECT_EQ(stored(), body + '\n');
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Update-Information|")));
    // The build is padded to five digits: 3608 shows as 03608.
    EXPECT_TRUE(boxes[0].contains(HDRMainWindow::downloadKey() + QStringLiteral(" V1.14.03608")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("<a href=\"https://example.test/get?a=1&amp;b=2\">")));

    // Not a web address, or markup in it: shown escaped, never linked.
    for (const QByteArray url : {QByteArray("javascript:alert(1)"), QByteArray("https://x.test/\"><b>fett</b>")}) {
        SCOPED_TRACE(url.toStdString());
        boxes.clear();
        const QByteArray offer = versionFile(2, 0, 0, url);
        deliver(&offer);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QString::fromUtf8(url).toHtmlEscaped()));
        EXPECT_FALSE(boxes[0].contains(QStringLiteral("<a href")));
        EXPECT_FALSE(boxes[0].contains(QStringLiteral("<b>fett")));
    }
}

TEST_F(Downloads, NoOfferShowsNothingUntilAsked)
{
    // Equal (1.14.3607), older (1.13.99999) and negative-major offers show no box on delivery.
    // Only updateCheckOnMenu shows the "current version" message.
    for (const QByteArray &body : {versionFile(1, 14, 3607), versionFile(1, 13, 99999), versionFile(-1, 20, 0)}) {
        SCOPED_TRACE(body.toStdString());
        boxes.clear();
        deliver(&body);
        EXPECT_TRUE(boxes.isEmpty());
        window->updateCheckOnMenu();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("Sie benutze die aktuelle Version")));
    }
    // A refused port within the window: an empty file, nothing shown.
    boxes.clear();
    // A refused port within the default 10 ms after init stores just a newline and shows nothing.
    deliver(nullptr);
    EXPECT_EQ(stored(), QByteArray("\n"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Downloads, LateReplyKeepsTheStoredFile)
{
    const QByteArray earlier = versionFile(1, 15, 0);
    deliver(&earlier);
    boxes.clear();
    const QByteArray later = versionFile(1, 14, 3607);
    // At 2500 ms after init the reply is treated as late: the file stored by the first delivery is
    // kept, and its 1.15 offer is shown again.
    deliver(&later, 2500);
    EXPECT_EQ(stored(), earlier + '\n');
    // The stored file still offers 1.15: its box comes again.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral(" V1.15.00000")));
}

TEST_F(Downloads, NewsFollowTheLocaleAndTurnTheLogo)
{
    const QByteArray key = HDRMainWindow::downloadKey().toUtf8();
    // The news text carries markup, to check that the news text keeps it as it is.
    const QByteArray body = versionFile(1, 14, 3607) + key + "_fr_FR=Nouvelles <b>x</b>\n" + key + "_en_GB=News\n";
    COptions::instance()->m_strLocale = QStringLiteral("fr_FR");
    deliver(&body);
    EXPECT_EQ(window->m_strNewsText, QStringLiteral("Nouvelles <b>x</b>"));
    // While there is news, the logo button carries the icon named NeutralLogoNews; clicking it
    // shows the news in a "Neuigkeiten" box.
    EXPECT_EQ(window->logoButton->icon().name(), QStringLiteral("NeutralLogoNews"));
    window->logoButton->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Neuigkeiten|Nouvelles <b>x</b>"));

    // An empty locale picks the en_GB news; a file without news lines turns the logo back to
    // NeutralLogo.
    COptions::instance()->m_strLocale = QString();
    deliver(&body);
    EXPECT_EQ(window->m_strNewsText, QStringLiteral("News"));
    const QByteArray none = versionFile(1, 14, 3607);
    deliver(&none);
    EXPECT_EQ(window->logoButton->icon().name(), QStringLiteral("NeutralLogo"));
}

TEST(DownloadsAtStart, RequestsCarryTheKeyAndNeedAnAddress)
{
    LocalServer server(versionFile(1, 14, 3607));
    // The server address must be set before construction, because the constructor starts the
    // downloads.
    HDRMainWindow::s_strDownloadServer = server.address();
    {
        HDRMainWindow window{QString(), QString()};
        ASSERT_TRUE(window.m_pVersionDownloader);
        QDeadlineTimer deadline(20000);
        // Events are pumped until both requests arrive, for at most 20 s.
        while (server.m_Requests.size() < 2 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QStringList requests = server.m_Requests;
        // The two downloads may arrive in either order, so the list is sorted before comparing.
        requests.sort();
        QString key = HDRMainWindow::downloadKey();
        // Spaces in the key are sent percent-encoded in the request path.
        key.replace(QLatin1Char(' '), QStringLiteral("%20"));
        EXPECT_EQ(requests, (QStringList{QStringLiteral("GET /products/int/") + key +
                                             QStringLiteral("_Windows%2064-Bit.txt HTTP/1.1"),
                                         QStringLiteral("GET /products/int/versions.ini HTTP/1.1")}));
    }
    // With no server address, the constructor starts neither download and leaves both downloader
    // pointers null.
    HDRMainWindow::s_strDownloadServer.clear();
    HDRMainWindow quiet{QString(), QString()};
    EXPECT_EQ(quiet.m_pVersionDownloader, nullptr);
    EXPECT_EQ(quiet.m_pStatTextDownloader, nullptr);
}
