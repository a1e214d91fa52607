#pragma once
// Media for the video tests, made by the real ffmpeg into a folder of the test process, and a
// main window stand-in so the job gets the program identifier.

#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "video/CMovieHandling.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <memory>

namespace videotest {

// Runs ffmpeg quietly; the test fails when it does not write the file.
inline QString MakeMedia(const QString &path, const QStringList &arguments)
{
    if (QFile::exists(path))
        return path;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args = {"-v", "error", "-y"};
    args << arguments << path;
    p.start(QStringLiteral("/usr/bin/ffmpeg"), args);
    p.waitForFinished(120000);
    EXPECT_TRUE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && QFile::exists(path))
        << path.toStdString() << ": " << p.readAll().toStdString();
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
