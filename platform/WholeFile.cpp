#include "platform/WholeFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace Platform {

namespace {

// Small pieces (TIFF tags, text lines) are gathered so the disk sees few large writes.
constexpr qint64 kBufferBytes = 64 * 1024;

QString systemError(const char* what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

CWholeFileWriter::CWholeFileWriter(const QString& path) : m_path(path)
{
    // A device (no plain file) has no old content to keep: written in place.
    const QFileInfo target(path);
    m_inPlace = target.exists() && !target.isFile() && !target.isDir();
    if (m_inPlace) {
        m_file = std::make_unique<QFile>(path);
    } else {
        auto saveFile = std::make_unique<QSaveFile>(path);
        m_saveFile = saveFile.get();
        m_file = std::move(saveFile);
    }
    // Unbuffered: every write reaches the kernel here and its count is checked here.
    if (path.isEmpty() || !m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        setFailed(m_file->errorString());
    m_buffer.reserve(int(kBufferBytes));
}

CWholeFileWriter::~CWholeFileWriter()
{
    if (!m_done && m_saveFile && m_saveFile->isOpen())
        m_saveFile->cancelWriting();
}

void CWholeFileWriter::setFailed(const QString& why)
{
    if (!m_failed)
        m_error = why.isEmpty() ? QStringLiteral("write failed") : why;
    m_failed = true;
}

void CWholeFileWriter::fail(const QString& why) { setFailed(why); }

bool CWholeFileWriter::flushBuffer()
{
    if (m_failed)
        return false;
    if (m_buffer.isEmpty())
        return true;
    const qint64 written = m_file->write(m_buffer.constData(), m_buffer.size());
    if (written != m_buffer.size() || m_file->error() != QFileDevice::NoError) {
        setFailed(m_file->error() != QFileDevice::NoError ? m_file->errorString()
                                                          : QStringLiteral("short write"));
        return false;
    }
    m_buffer.clear();
    return true;
}

bool CWholeFileWriter::write(const void* data, qint64 size)
{
    if (m_failed || size < 0 || (size > 0 && !data)) {
        setFailed(QString());
        return false;
    }
    if (size == 0)
        return true;
    const char* bytes = static_cast<const char*>(data);
    if (m_buffer.size() + size > kBufferBytes && !flushBuffer())
        return false;
    if (size >= kBufferBytes) {
        const qint64 written = m_file->write(bytes, size);
        if (written != size || m_file->error() != QFileDevice::NoError) {
            setFailed(m_file->error() != QFileDevice::NoError ? m_file->errorString()
                                                              : QStringLiteral("short write"));
            return false;
        }
    } else {
        m_buffer.append(bytes, size);
    }
    m_pos += size;
    m_size = qMax(m_size, m_pos);
    return true;
}

bool CWholeFileWriter::seek(qint64 position)
{
    if (m_failed || position < 0) {
        setFailed(QStringLiteral("seek failed"));
        return false;
    }
    if (position == m_pos)
        return true;
    if (!flushBuffer())
        return false;
    if (!m_file->seek(position)) {
        setFailed(QStringLiteral("seek failed"));
        return false;
    }
    m_pos = position;
    return true;
}

bool CWholeFileWriter::commit()
{
    if (m_done)
        return !m_failed;
    m_done = true;
    if (flushBuffer() && m_file->error() != QFileDevice::NoError)
        setFailed(m_file->errorString());
    // What the disk holds must be what was written, counted here, not what the file claims.
    if (!m_failed && !m_inPlace && m_file->size() != m_size)
        setFailed(QStringLiteral("size mismatch"));
    if (!m_failed && !m_inPlace && ::fsync(m_file->handle()) != 0)
        setFailed(systemError("fsync"));
    if (!m_saveFile) {
        m_file->close();
        return !m_failed;
    }
    if (m_failed) {
        if (m_saveFile->isOpen())
            m_saveFile->cancelWriting();
        return false;
    }
    if (!m_saveFile->commit()) {
        setFailed(m_saveFile->errorString());
        return false;
    }
    return true;
}

bool WriteWholeFile(const QString& path, const void* data, qint64 size, QString* error)
{
    CWholeFileWriter writer(path);
    writer.write(data, size);
    const bool ok = writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return WriteWholeFile(path, bytes.constData(), bytes.size(), error);
}

bool CopyWholeFile(const QString& from, const QString& to, QString* error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.errorString();
        return false;
    }
    CWholeFileWriter writer(to);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(block.data(), block.size());
        if (n < 0)
            writer.fail(source.errorString());
        if (n <= 0)
            break;
        if (!writer.write(block.constData(), n))
            break;
    }
    const bool ok = writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

namespace {

// A name beside path that nothing else uses; the file itself is left to the caller.
QString scratchName(const QString& path)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

bool sameValue(const QVariant& expected, QVariant found)
{
    // An empty list is stored as no value.
    if (!found.isValid())
        return expected.toStringList().isEmpty() && expected.toString().isEmpty();
    // An INI file gives numbers and flags back as text.
    if (found.metaType() != expected.metaType() && expected.isValid() && !found.convert(expected.metaType()))
        return false;
    return found == expected;
}

// A scratch copy beside the target: checked for a whole write, but not synced, since it is
// removed again and never stands in for the file.
bool writeScratch(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

} // namespace

bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (path.isEmpty() || !QDir().mkpath(folder))
        return fail(QStringLiteral("no folder"));
    // QSettings writes a scratch copy; the file itself is replaced only by the whole-file writer.
    const QString made = scratchName(path);
    const QString check = scratchName(path);
    struct Cleanup {
        QStringList names;
        ~Cleanup()
        {
            for (const QString& name : names)
                if (!name.isEmpty()) {
                    QFile::remove(name);
                    QFile::remove(name + QStringLiteral(".lock"));
                }
        }
    } cleanup{{made, check}};
    if (made.isEmpty() || check.isEmpty())
        return fail(QStringLiteral("no scratch file"));
    QFile present(path);
    if (present.exists() && !(present.open(QIODevice::ReadOnly) && writeScratch(made, present.readAll())))
        return fail(QStringLiteral("cannot copy the present file"));
    present.close();

    QMap<QString, QVariant> expected;
    {
        QSettings settings(made, QSettings::IniFormat);
        fill(settings);
        settings.sync();
        // A FormatError only says the old text held lines QSettings drops; the check below decides.
        if (settings.status() == QSettings::AccessError)
            return fail(QStringLiteral("settings not written"));
        for (const QString& key : settings.allKeys())
            expected.insert(key, settings.value(key));
    }
    QFile madeFile(made);
    if (!madeFile.open(QIODevice::ReadOnly))
        return fail(madeFile.errorString());
    const QByteArray text = madeFile.readAll();
    madeFile.close();
    // Parsed afresh under a name QSettings has not cached, so the check reads what is on disk.
    if (!writeScratch(check, text))
        return fail(QStringLiteral("cannot check the settings"));
    {
        const QSettings written(check, QSettings::IniFormat);
        if (written.status() != QSettings::NoError || written.allKeys().size() != expected.size())
            return fail(QStringLiteral("settings cut off"));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (!sameValue(it.value(), written.value(it.key())))
                return fail(QStringLiteral("settings cut off"));
    }
    const QDateTime before = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    QString why;
    if (!WriteWholeFile(path, text, &why))
        return fail(why);
    // QSettings objects of this process know a file by its size and modification time, and the
    // file system's clock is coarse: each new text gets a later time than the one it replaces.
    QFile replaced(path);
    QDateTime stamp = QDateTime::currentDateTimeUtc();
    if (before.isValid() && stamp <= before)
        stamp = before.addMSecs(1);
    if (replaced.open(QIODevice::ReadWrite))
        replaced.setFileTime(stamp, QFileDevice::FileModificationTime);
    return true;
}

} // namespace Platform
