/*
 * Tests FileDownloader against a loopback HTTP server that answers a single request with a fixed
 * body. Each test starts a download by constructing the downloader, waits for the downloaded
 * signal and then reads downloadedData(). The cases cover a full reply, a refused connection, a
 * reply shorter than announced, and bodies just over and exactly at the size cap. Every case
 * expects exactly one signal.
 */
#include "gui/FileDownloader.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A one-request HTTP server on the loopback that answers with the given body.
class LocalServer : public QObject {
public:
    explicit LocalServer(QByteArray body, bool cutShort = false) : m_Body(std::move(body)), m_bCutShort(cutShort)
    {
        // Port 0 is implied, so the system picks a free port and url() reads it back.
        m_Server.listen(QHostAddress::LocalHost);
        connect(&m_Server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_Server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_Request += socket->readAll();
                // Request bytes may arrive in pieces, so nothing is answered until the blank line
                // ending the headers has been collected.
                if (!m_Request.contains("\r\n\r\n"))
                    return;
                // A cut-short reply announces 100 bytes more than it sends: "partial" is 7 bytes
                // but Content-Length says 107, so the connection closes early.
                const qsizetype announced = m_Body.size() + (m_bCutShort ? 100 : 0);
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                              QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n");
                socket->write(m_Body);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/info.txt").arg(m_Server.serverPort())); }

private:
    QTcpServer m_Server;
    QByteArray m_Body;
    QByteArray m_Request;
    bool m_bCutShort;
};

// Waits for the signal with a generous bound; returns the number of emissions seen.
int waitForDownload(FileDownloader &downloader)
{
    // The spy sees only emissions after its creation. The single processEvents afterwards gives a
    // second, queued emission a chance to be counted.
    QSignalSpy spy(&downloader, &FileDownloader::downloaded);
    if (spy.isEmpty())
        spy.wait(20000);
    QCoreApplication::processEvents();
    return int(spy.count());
}

TEST(FileDownloader, DataArriveAndTheSignalComesOnce)
{
    LocalServer server(QByteArrayLiteral("Version=1.14.3607\n"));
    FileDownloader downloader(server.url(), nullptr);
    // Nothing can have arrived before the event loop has run.
    EXPECT_TRUE(downloader.downloadedData().isEmpty());  // before the reply
    EXPECT_EQ(waitForDownload(downloader), 1);
    EXPECT_EQ(downloader.downloadedData(), QByteArrayLiteral("Version=1.14.3607\n"));
}

TEST(FileDownloader, RefusedConnectionStillSignalsWithEmptyData)
{
    // A port is taken and released again, so connecting to it is refused.
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }  // closed again: nobody listens there now
    FileDownloader downloader(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), nullptr);
    EXPECT_EQ(waitForDownload(downloader), 1);
    EXPECT_TRUE(downloader.downloadedData().isEmpty());
}

TEST(FileDownloader, ReplyCutShortKeepsWhatArrived)
{
    LocalServer server(QByteArrayLiteral("partial"), true);
    FileDownloader downloader(server.url(), nullptr);
    EXPECT_EQ(waitForDownload(downloader), 1);
    EXPECT_EQ(downloader.downloadedData(), QByteArrayLiteral("partial"));
}

TEST(FileDownloader, ReplyAboveTheCapEndsAsFailed)
{
    // 4096 bytes over the cap must end with empty data and still one signal.
    LocalServer server(QByteArray(FileDownloader::kMaxBytes + 4096, 'x'));
    FileDownloader downloader(server.url(), nullptr);
    EXPECT_EQ(waitForDownload(downloader), 1);
    EXPECT_TRUE(downloader.downloadedData().isEmpty());
}

TEST(FileDownloader, ReplyAtTheCapIsKept)
{
    // Exactly kMaxBytes is within the limit and is kept in full.
    LocalServer server(QByteArray(FileDownloader::kMaxBytes, 'y'));
    FileDownloader downloader(server.url(), nullptr);
    EXPECT_EQ(waitForDownload(downloader), 1);
    EXPECT_EQ(downloader.downloadedData().size(), FileDownloader::kMaxBytes);
}

} // namespace
