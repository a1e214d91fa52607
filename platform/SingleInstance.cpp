/*
 * Keeps one running instance per key and home folder. The constructor tries a lock file in the
 * runtime folder. If a live process holds it, isRunning is true and sendMessage talks to that
 * owner's local socket. Otherwise this instance listens on that socket. Each connection is framed
 * by parseFrame; complete texts are queued, answered with "0" and announced by messageQueued, and
 * takeMessage drains them oldest first. A connection's partial buffer and its done flag are kept
 * as dynamic properties on its socket.
 */
#include "platform/SingleInstance.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

namespace Platform {

namespace {

// A socket path must fit sockaddr_un (107 bytes and the terminating zero).
constexpr int kMaxSocketPath = 107;

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty runtime location falls back to the temp folder, so both paths always have a folder.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

// The key and a short hash of the home folder: another HOME is another user.
QString baseName(const QString &key)
{
    // The first 8 hex digits (4 bytes) of the SHA-1 of the home path give names like "key_" plus 8
    // hex characters.
    const QByteArray home = QCryptographicHash::hash(QFile::encodeName(QDir::homePath()), QCryptographicHash::Sha1);
    return key + QLatin1Char('_') + QString::fromLatin1(home.toHex().left(8));
}

} // namespace

QString SingleInstance::lockPath(const QString &key)
{
    return runtimeFolder() + QLatin1Char('/') + baseName(key) + QStringLiteral(".lock");
}

QString SingleInstance::socketPath(const QString &key)
{
    return runtimeFolder() + QLatin1Char('/') + baseName(key) + QStringLiteral(".sock");
}

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent)
{
    m_strSocketPath = socketPath(key);
    m_pLock = std::make_unique<QLockFile>(lockPath(key));
    // Stale time 0: age never makes a lock stale, only a dead owner does.
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)) {
        // LockFailedError means a live process owns the lock, so this one only sends. Any other
        // error leaves both isRunning and isListening false.
        if (m_pLock->error() == QLockFile::LockFailedError) {
            m_bRunning = true;
            return;
        }
        qDebug("Unable to create single instance.");
        return;
    }
    // The socket path's encoded byte length must stay below 107, or listen could not bind it.
    if (QFile::encodeName(m_strSocketPath).size() >= kMaxSocketPath) {
        qDebug("Unable to create single instance.");
        return;
    }
    // This is reached only while holding the lock, so a socket file still present cannot belong to
    // a live owner.
    QLocalServer::removeServer(m_strSocketPath);  // left over by a crashed owner
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_strSocketPath)) {
        qDebug("Unable to create single instance.");
        // Clearing the pointer keeps the destructor and isListening from touching the deleted
        // server.
        delete m_pServer;
        m_pServer = nullptr;
        return;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

SingleInstance::~SingleInstance()
{
    if (m_pServer) {
        m_pServer->close();
        QLocalServer::removeServer(m_strSocketPath);
    }
    if (m_pLock)
        m_pLock->unlock();
}

bool SingleInstance::isListening() const { return m_pServer && m_pServer->isListening(); }

bool SingleInstance::sendMessage(const QString &text, int timeoutMs)
{
    if (!m_bRunning)
        return false;
    // "hi" is sent as '1','h','i','\0', 4 bytes. The size limit matches parseFrame, which accepts
    // a zero byte at index kMaxMessageBytes - 1.
    QByteArray bytes = QByteArrayLiteral("1") + text.toUtf8();
    bytes.append('\0');
    if (bytes.size() > kMaxMessageBytes)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The first instance may still be starting to listen: retry briefly.
    for (;;) {
        socket.connectToServer(m_strSocketPath);
        // Each attempt waits between 1 and 250 ms within the deadline; a failed one pauses 50 ms
        // before retrying.
        if (socket.waitForConnected(qMax<qint64>(1, qMin<qint64>(250, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        socket.abort();
        QThread::msleep(50);
    }
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    // Only the receiver's single "0" byte counts as confirmation.
    return socket.read(1) == "0";
}

bool SingleInstance::takeMessage(QString *text)
{
    if (m_Queue.isEmpty())
        return false;
    *text = m_Queue.takeFirst();
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Bytes that arrived before readyRead was connected would otherwise wait for the next
        // signal.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

SingleInstance::Frame SingleInstance::parseFrame(const QByteArray &buffer, QString *text)
{
    // Only the first byte is checked here; an empty buffer is simply incomplete.
    const bool badFraming = !buffer.isEmpty() && buffer.at(0) != '1';
    const qsizetype end = buffer.indexOf('\0', 1);
    // A buffer of kMaxMessageBytes bytes without a terminator can never become valid, so it is
    // refused at once.
    if (badFraming || (end < 0 && buffer.size() >= kMaxMessageBytes) || end >= kMaxMessageBytes)
        return Frame::Refused;
    if (end < 0)
        return Frame::Incomplete;
    *text = QString::fromUtf8(buffer.constData() + 1, end - 1);
    return Frame::Complete;
}

void SingleInstance::onReadyRead(QLocalSocket *socket)
{
    QByteArray buffer = socket->property("mp_buffer").toByteArray();
    // Once a connection is finished or refused, later input is read and discarded.
    if (socket->property("mp_done").toBool()) {
        socket->readAll();
        return;
    }
    buffer += socket->readAll();
    QString text;
    const Frame frame = parseFrame(buffer, &text);
    if (frame == Frame::Refused) {
        socket->setProperty("mp_done", true);
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (frame == Frame::Incomplete) {
        socket->setProperty("mp_buffer", buffer);
        return;
    }
    socket->setProperty("mp_done", true);
    socket->setProperty("mp_buffer", QByteArray());
    // The message is queued before the "0" reply, so a confirmed sender's text is already waiting
    // when messageQueued fires.
    m_Queue.append(text);
    socket->write("0");
    socket->flush();
    socket->disconnectFromServer();
    emit messageQueued();
}

} // namespace Platform
