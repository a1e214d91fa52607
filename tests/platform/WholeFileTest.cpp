#include "platform/WholeFile.h"
#include "tests/common/FileSizeLimit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using TestSupport::LimitedOutcome;
using TestSupport::RunWithFileSizeLimit;

namespace {

const QByteArray kOld = QByteArrayLiteral("the old file, which must survive\n");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeOld(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(kOld), kOld.size());
}

QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// Each way of writing a file, given its path; returns what it reported.
struct Road {
    const char *name;
    std::vector<long long> limits; // each below what the road writes
    std::function<bool(const QString &)> save;
};

std::vector<Road> roads()
{
    return {
        {"whole bytes", {0, 50, 99}, [](const QString &path) { return Platform::WriteWholeFile(path, pattern(100)); }},
        {"large bytes", {0, 50, 70000, 299999}, [](const QString &path) { return Platform::WriteWholeFile(path, pattern(300000)); }},
        {"streamed small pieces", {0, 50, 279},
         [](const QString &path) {
             Platform::CWholeFileWriter writer(path);
             for (int i = 0; i < 40; ++i)
                 writer.write(pattern(7));
             return writer.commit();
         }},
        {"streamed with seeks like a TIFF", {0, 50, 70000, 90047},
         [](const QString &path) {
             // Header first, rows, then back to the header and on at the end, as libtiff does.
             Platform::CWholeFileWriter writer(path);
             writer.write(QByteArrayLiteral("II*\0\0\0\0\0"));
             writer.write(pattern(90000));
             writer.seek(4);
             writer.write(QByteArrayLiteral("\x08\0\0\0"));
             writer.seek(writer.size());
             writer.write(pattern(40));
             return writer.commit();
         }},
        {"settings", {0, 50, 500},
         [](const QString &path) {
             return Platform::WriteSettingsFile(path, [](QSettings &settings) {
                 for (int i = 0; i < 20; ++i)
                     settings.setValue(QStringLiteral("key%1").arg(i), QString::fromLatin1(pattern(30)));
             });
         }},
    };
}

} // namespace

TEST(WholeFileTest, EveryRoadWritesTheWholeFile)
{
    QTemporaryDir dir;
    for (const Road &road : roads()) {
        const QString path = dir.filePath(QStringLiteral("out.bin"));
        writeOld(path);
        EXPECT_TRUE(road.save(path)) << road.name;
        EXPECT_NE(readAll(path), kOld) << road.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << road.name << ": temporary left behind";
    }
    const QString path = dir.filePath(QStringLiteral("bytes.bin"));
    ASSERT_TRUE(Platform::WriteWholeFile(path, pattern(300000)));
    EXPECT_EQ(readAll(path), pattern(300000));
}

// On a file-size limit every road reports failure and the old file stays byte for byte, whether the
// limit strikes in the first write or after many.
TEST(WholeFileTest, FileSizeLimitFailsLoudlyAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    for (const Road &road : roads()) {
        for (const long long limit : road.limits) {
            const QString path = dir.filePath(QStringLiteral("out.bin"));
            writeOld(path);
            const LimitedOutcome outcome = RunWithFileSizeLimit(limit, [&] { return road.save(path); });
            EXPECT_EQ(outcome, LimitedOutcome::ReportedFailure) << road.name << " limit " << limit;
            EXPECT_EQ(readAll(path), kOld) << road.name << " limit " << limit;
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << road.name << ": temporary left behind";
        }
    }
}

TEST(WholeFileTest, ProducerFailureAndBadSeekCancel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.bin"));
    writeOld(path);
    {
        Platform::CWholeFileWriter writer(path);
        writer.write(pattern(10));
        writer.fail(QStringLiteral("encoder gave up"));
        EXPECT_FALSE(writer.write(pattern(10)));
        EXPECT_FALSE(writer.commit());
        EXPECT_EQ(writer.errorString(), QStringLiteral("encoder gave up"));
    }
    {
        // Not committed: nothing happens to the file.
        Platform::CWholeFileWriter writer(path);
        writer.write(pattern(10));
    }
    {
        Platform::CWholeFileWriter writer(path);
        writer.write(pattern(10));
        EXPECT_FALSE(writer.seek(-1));
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_EQ(readAll(path), kOld);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(Platform::WriteWholeFile(dir.filePath(QStringLiteral("missing/folder/x.bin")), pattern(4)));
    // A device is written in place and never renamed over, even where its folder is writable.
    if (QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile()) {
        EXPECT_FALSE(Platform::WriteWholeFile(QStringLiteral("/dev/full"), pattern(5000)));
        EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
    if (QFileInfo(QStringLiteral("/dev/null")).exists() && !QFileInfo(QStringLiteral("/dev/null")).isFile()) {
        EXPECT_TRUE(Platform::WriteWholeFile(QStringLiteral("/dev/null"), pattern(5000)));
        EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
    }
}

// A settings file keeps the keys it is not given, reads back through QSettings at once (also
// when the new file has the old one's size), and a cut-off text never replaces the file.
TEST(WholeFileTest, SettingsFileKeepsOtherKeysAndIsSeenAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/options.ini"));
    ASSERT_TRUE(Platform::WriteSettingsFile(path, [](QSettings &s) {
        s.setValue(QStringLiteral("a"), 1);
        s.setValue(QStringLiteral("group/b"), QStringLiteral("x"));
    }));
    for (const char *value : {"y", "z", "w"}) {
        ASSERT_TRUE(Platform::WriteSettingsFile(path, [&](QSettings &s) { s.setValue(QStringLiteral("group/b"), QString::fromLatin1(value)); }));
        const QSettings read(path, QSettings::IniFormat);
        EXPECT_EQ(read.value(QStringLiteral("group/b")).toString(), QString::fromLatin1(value));
        EXPECT_EQ(read.value(QStringLiteral("a")).toInt(), 1);
    }
    // Two rewrites of the same size in a row, between two readings.
    ASSERT_TRUE(Platform::WriteSettingsFile(path, [](QSettings &s) { s.setValue(QStringLiteral("group/b"), QStringLiteral("p")); }));
    ASSERT_TRUE(Platform::WriteSettingsFile(path, [](QSettings &s) { s.setValue(QStringLiteral("group/b"), QStringLiteral("q")); }));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("group/b")).toString(), QStringLiteral("q"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files), QStringList{QStringLiteral("options.ini")});
}
