#pragma once
// One instance of the program per user: the first start holds a lock file and listens on a local
// socket beside it (both in the user's runtime folder); a later start hands its command line over
// and ends. A crashed first start leaves nothing that blocks the next one.

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace Platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Messages above this size are dropped.
    static constexpr int kMaxMessageBytes = 1 << 20;

    // Takes the lock for key (and this home folder) or finds the instance that holds it.
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Another instance held the key.
    bool isRunning() const { return m_bRunning; }
    // This instance receives messages.
    bool isListening() const;
    // Sends text to the running instance; true when it confirmed the whole message.
    bool sendMessage(const QString &text, int timeoutMs = 5000);
    // The oldest message received and not yet taken; false when none waits.
    bool takeMessage(QString *text);
    int pendingMessages() const { return m_Queue.size(); }

    // A message as it arrives: "1", the UTF-8 text, a zero byte. Complete gives the text;
    // Incomplete asks for more bytes; Refused is bad framing or a message above the limit.
    enum class Frame { Incomplete, Complete, Refused };
    static Frame parseFrame(const QByteArray &buffer, QString *text);

    // Lock and socket paths for key in this user's runtime folder.
    static QString lockPath(const QString &key);
    static QString socketPath(const QString &key);

signals:
    void messageQueued();

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);

    bool m_bRunning = false;
    QString m_strSocketPath;
    std::unique_ptr<QLockFile> m_pLock;
    QLocalServer *m_pServer = nullptr;
    QStringList m_Queue;
};

} // namespace Platform
