// The real program opens the path it is started with, and the path a second start hands over.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

class OpenByPathProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own temporary home. HOME and the XDG folders point into it, so
        // settings and the instance lock stay inside it.
        ASSERT_TRUE(home.isValid());
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        // The runtime folder is made owner-only (0700).
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        // The offscreen platform lets the program run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TAVREL_TEST_SHOW_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("TAVREL_TEST_ANSWERS"), QString());
        env.insert(QStringLiteral("TAVREL_TEST_LOG_TITLE"), QStringLiteral("1"));
        // These are removed so the outer environment cannot change the run.
        env.remove(QStringLiteral("TAVREL_OPENCL_CPU"));
        env.remove(QStringLiteral("TAVREL_TEST_QUIT_MS"));
    }
    void start(QProcess &p, const QStringList &args)
    {
        p.setProcessEnvironment(env);
        p.setProgram(QStringLiteral(TAVREL_PROGRAM_PATH));
        p.setArguments(args);
        p.start();
        ASSERT_TRUE(p.waitForStarted(10000));
    }
    static bool waitForOutput(QProcess &p, QByteArray &out, const QByteArray &needle)
    {
        while (!out.contains(needle)) {
            // Each wait for more output is capped at 60 seconds. On timeout it returns false, and
            // out keeps everything read so far.
            if (!p.waitForReadyRead(60000))
                return false;
            out += p.readAllStandardOutput();
        }
        return true;
    }
    QString picture(const QString &name)
    {
        const QString path = home.filePath(QStringLiteral("Bilder/") + name);
        QDir().mkpath(home.filePath(QStringLiteral("Bilder")));
        // Writes a single-colour 64 x 48 JPEG under Bilder. The first name contains a blank.
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(40, 80, 120));
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    QTemporaryDir home;
    QProcessEnvironment env;
};

TEST_F(OpenByPathProgram, StartPathLoadsAndASecondStartHandsItsPathOver)
{
    const QString first = picture(QStringLiteral("Erstes Bild.jpg"));
    const QString second = picture(QStringLiteral("zweites.jpg"));

    QProcess program;
    start(program, {first});
    QByteArray out;
    ASSERT_TRUE(waitForOutput(program, out, "Startup-Time: ")) << out.toStdString();
    // The loaded path must appear after " - " and end its line, matched in full.
    ASSERT_TRUE(waitForOutput(program, out, " - " + first.toUtf8() + "\n")) << out.toStdString();

    QProcess other;
    start(other, {second});
    // The second start must end by itself with exit code 0 after handing its path over.
    EXPECT_TRUE(other.waitForFinished(120000));
    EXPECT_EQ(other.exitCode(), 0);
    // out already holds the first start's output, so a needle seen earlier, such as "Window title:
    // ", is found at once.
    EXPECT_TRUE(waitForOutput(program, out, "Window title: ")) << out.toStdString();
    EXPECT_TRUE(waitForOutput(program, out, " - " + second.toUtf8() + "\n")) << out.toStdString();
    // The first instance keeps running, so it is killed.
    program.kill();
    program.waitForFinished();
}

} // namespace
