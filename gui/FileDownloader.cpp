/*
 * Fetches one URL with its own network manager and keeps the reply body once it finishes, capped
 * at kMaxBytes.
 */
#include "gui/FileDownloader.h"

#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

FileDownloader::FileDownloader(const QUrl &url, QObject *parent) : QObject(parent)
{
    connect(&m_NetworkManager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    QNetworkReply *reply = m_NetworkManager.get(QNetworkRequest(url));
    // Stop reading once the cap is passed instead of holding an endless reply in memory.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxBytes)
            reply->abort();
    });
}

QByteArray FileDownloader::downloadedData() const { return m_DownloadedData; }

void FileDownloader::fileDownloaded(QNetworkReply *reply)
{
    QByteArray data = reply->readAll();
    // An aborted oversized reply reports OperationCanceledError and is dropped, as is any body
    // above the cap.
    if (data.size() > kMaxBytes || reply->error() == QNetworkReply::OperationCanceledError)
        data.clear();
    m_DownloadedData = data;
    // Deleted later because the reply is still the sender of the signal being handled.
    reply->deleteLater();
    emit downloaded();
}
