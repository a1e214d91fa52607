#pragma once
// Fetches one URL into memory; downloaded() tells when the reply is complete, failed or not.

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>

class QNetworkReply;

class FileDownloader : public QObject {
    Q_OBJECT
public:
    // Larger replies end as failed downloads: start-up information is small.
    static constexpr qint64 kMaxBytes = 1 << 20;

    // Starts the GET at once.
    FileDownloader(const QUrl &url, QObject *parent);
    // Empty until downloaded() was emitted, and after a failed or oversized reply.
    QByteArray downloadedData() const;

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply *reply);

private:
    QNetworkAccessManager m_NetworkManager;
    QByteArray m_DownloadedData;
};
