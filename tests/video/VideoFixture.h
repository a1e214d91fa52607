#pragma once
// Media for the video tests, made by the real ffmpeg into a folder of the test process, and a
// main window stand-in so the job gets the program identifier.

#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "video/CMovieHandling.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace videotest {

// Where a clip made from ffmpeg's generators alone is kept for the other test processes: every
// process of a run would otherwise encode the same clips again (an ffmpeg start alone costs half a
// second here). Beside the test executables; the key is the ffmpeg program and the arguments.
inline QString SharedMediaPath(const QString &path, const QStringList &arguments)
{
    for (const QString &a : arguments)
        if (a.startsWith(QLatin1Char('/')))
            return QString(); // made from another file: that file is what is shared
    // Another ffmpeg (a package update) makes its clips anew.
    const QFileInfo ffmpeg(QStringLiteral("/usr/bin/ffmpeg"));
    if (!ffmpeg.exists())
        return QString();
    const QByteArray version = QByteArray::number(ffmpeg.size()) + ' ' +
                               QByteArray::number(ffmpeg.lastModified().toMSecsSinceEpoch());
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/video-media");
    if (!QDir().mkpath(dir))
        return QString();
    const QByteArray key = QCryptographicHash::hash(version + arguments.join(QLatin1Char('\n')).toUtf8(),
                                                    QCryptographicHash::Sha1).toHex();
    return dir + QLatin1Char('/') + QString::fromLatin1(key) + QLatin1Char('.') + QFileInfo(path).suffix();
}

// Runs ffmpeg quietly; the test fails when it does not write the file.
inline QString MakeMedia(const QString &path, const QStringList &arguments)
{
    if (QFile::exists(path))
        return path;
    const QString shared = SharedMediaPath(path, arguments);
    // One process makes a clip while the others that need it wait for it, instead of all encoding
    // it at once at the start of a run. A lock of a process that died is taken over.
    std::unique_ptr<QLockFile> lock;
    if (!shared.isEmpty()) {
        lock = std::make_unique<QLockFile>(shared + QStringLiteral(".lock"));
        lock->setStaleLockTime(600000);
        if (!lock->lock())
            lock.reset();
        if (QFile::copy(shared, path))
            return path;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args = {"-v", "error", "-y"};
    args << arguments << path;
    p.start(QStringLiteral("/usr/bin/ffmpeg"), args);
    p.waitForFinished(120000);
    const bool made = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && QFile::exists(path);
    EXPECT_TRUE(made) << path.toStdString() << ": " << p.readAll().toStdString();
    // Published whole: a copy under a name of this process, then renamed over the shared name, so
    // a process that does not wait (its lock failed) finds either no clip or a whole one.
    if (made && !shared.isEmpty()) {
        const QString part = shared + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
        QFile::remove(part);
        if (!QFile::copy(path, part) ||
            std::rename(QFile::encodeName(part).constData(), QFile::encodeName(shared).constData()) != 0)
            QFile::remove(part);
    }
    return path;
}

// The media of one test process.
class Media {
public:
    static Media &Get()
    {
        static Media media;
        return media;
    }
    QString Dir() const { return m_Dir.path(); }

    // 2 s, 320 x 240, 25 fps, H.264 with AAC.
    QString Plain()
    {
        return MakeMedia(Dir() + "/plain.mp4",
                         {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
                          "sine=duration=2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                          "-c:a", "aac", "-shortest"});
    }
    // The plain clip with its video stream a second time.
    QString TwoMovies() { return MakeMedia(Dir() + "/two.mp4", {"-i", Plain(), "-map", "0:v", "-map", "0:v", "-c", "copy"}); }
    // The plain clip with a cover picture (the MP4 muxer stores it after the other streams).
    QString Cover()
    {
        const QString png = MakeMedia(Dir() + "/cover.png", {"-f", "lavfi", "-i", "color=red:size=64x48", "-frames:v", "1"});
        return MakeMedia(Dir() + "/cover.mp4", {"-i", png, "-i", Plain(), "-map", "0:v", "-map", "1:v", "-map", "1:a",
                                                "-c", "copy", "-disposition:v:0", "attached_pic"});
    }
    QString Rotated(int degrees)
    {
        return MakeMedia(Dir() + QString("/rot%1.mp4").arg(degrees),
                         {"-i", Plain(), "-c", "copy", "-metadata:s:v:0", QString("rotate=%1").arg(degrees)});
    }
    QString Rate(int fps)
    {
        return MakeMedia(Dir() + QString("/rate%1.mp4").arg(fps),
                         {"-f", "lavfi", "-i", QString("testsrc=size=64x48:rate=%1:duration=0.2").arg(fps), "-c:v",
                          "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    }
    // Matroska keeps no frame count in its header.
    QString Matroska() { return MakeMedia(Dir() + "/plain.mkv", {"-i", Plain(), "-c", "copy"}); }
    QString NineAudio()
    {
        QStringList args = {"-i", Plain(), "-map", "0:v"};
        for (int i = 0; i < 9; ++i)
            args << "-map" << "0:a";
        args << "-c" << "copy";
        return MakeMedia(Dir() + "/nine.mp4", args);
    }
    QString Wmv()
    {
        return MakeMedia(Dir() + "/clip.WMV", {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=0.4", "-f",
                                               "lavfi", "-i", "sine=duration=0.4", "-c:v", "wmv2", "-c:a", "wmav2",
                                               "-shortest", "-f", "asf"});
    }

private:
    QTemporaryDir m_Dir;
};

// The main window as the job sees it; gives the job its program identifier.
struct Shell {
    std::unique_ptr<IShellServices> window = std::make_unique<IShellServices>();
};

// Every box the code opens: its title and text. Questions are answered by button text, in order;
// boxes without an answer are closed.
class BoxRecorder {
public:
    explicit BoxRecorder(QStringList answers = {}) : m_Answers(std::move(answers))
    {
        GUI::SetModalHandler([this](QDialog &d) {
            auto *box = qobject_cast<QMessageBox *>(&d);
            titles << (box ? box->windowTitle() : d.windowTitle());
            texts << (box ? box->text() : QString());
            parents << d.parentWidget();
            if (!m_Answers.isEmpty()) {
                const QString answer = m_Answers.takeFirst();
                for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
                    if (b->text() == answer) {
                        b->click();
                        return;
                    }
            }
            d.close();
        });
    }
    ~BoxRecorder() { GUI::SetModalHandler(nullptr); }
    QStringList titles, texts;
    QList<QWidget *> parents;

private:
    QStringList m_Answers;
};

inline QString ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bytes) == bytes.size() || bytes.isEmpty();
}

// Sets an environment variable for the length of a scope.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value) : m_Name(name), m_Had(qEnvironmentVariableIsSet(name)), m_Old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_Had)
            qputenv(m_Name, m_Old);
        else
            qunsetenv(m_Name);
    }

private:
    const char *m_Name;
    bool m_Had;
    QByteArray m_Old;
};

// Makes a folder the current one for the length of a scope.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const QString &dir) : m_Old(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~ScopedCurrentDir() { QDir::setCurrent(m_Old); }

private:
    QString m_Old;
};

} // namespace videotest
