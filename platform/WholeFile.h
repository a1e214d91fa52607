#pragma once
// The one way a file of ours reaches the disk: written beside the target and put in its place only
// when every byte was written, flushed and synced. A full disk, a file-size limit or a failed seek
// leaves the old file as it was and reports failure.
//
// QSaveFile alone is not enough: its commit() succeeds after a short write or a failed flush and
// then renames a truncated file over the good one.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <functional>
#include <memory>

class QFileDevice;
class QSaveFile;
class QSettings;

namespace Platform {

// Writes bytes as the whole new content of path; false (old file unchanged) on any failure.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
bool WriteWholeFile(const QString& path, const void* data, qint64 size, QString* error = nullptr);

// Copies the file from to the path to, written whole as above.
bool CopyWholeFile(const QString& from, const QString& to, QString* error = nullptr);

// Streamed form for output that is produced piece by piece (FreeImage's I/O callbacks, text,
// chunks). Nothing reaches path until commit() succeeds; destroyed without commit() it leaves
// path untouched. After the first failure every call fails and commit() cancels.
class CWholeFileWriter {
public:
    explicit CWholeFileWriter(const QString& path);
    ~CWholeFileWriter();
    CWholeFileWriter(const CWholeFileWriter&) = delete;
    CWholeFileWriter& operator=(const CWholeFileWriter&) = delete;

    // False once anything failed (also when the file could not be opened).
    bool ok() const { return !m_failed; }

    bool write(const void* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Absolute position; the end is the count of bytes written, never a size asked of the file.
    bool seek(qint64 position);
    qint64 pos() const { return m_pos; }
    qint64 size() const { return m_size; }

    // The producer's own failure (an encoder that gave up): the write is cancelled.
    void fail(const QString& why = QString());
    // Puts the file in place; false (old file unchanged) when anything failed before or now.
    bool commit();

    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

private:
    bool flushBuffer();
    void setFailed(const QString& why);

    QString m_path;
    // A QSaveFile for files; a plain QFile for a device, which must never be renamed over.
    std::unique_ptr<QFileDevice> m_file;
    QSaveFile* m_saveFile = nullptr;
    QByteArray m_buffer;
    qint64 m_pos = 0;
    qint64 m_size = 0;
    bool m_failed = false;
    bool m_done = false;
    bool m_inPlace = false;
    QString m_error;
};

// Writes an INI settings file of ours whole: fill() gets a QSettings holding the file's present
// keys (values it does not touch stay) and sets what it wants. The text QSettings makes is read
// back and checked key by key before it replaces the file, since QSettings writes through
// QSaveFile too and can leave a cut-off file behind while reporting success.
bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill, QString* error = nullptr);

} // namespace Platform
