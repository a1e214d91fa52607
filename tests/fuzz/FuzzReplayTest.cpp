// Every input kept in tests/fuzz-corpus/<target>/ (seeds and every input that ever crashed or hung
// a parser) goes through its target's entry again, so a regression shows without a fuzz build.

#include "fuzz/FuzzEntries.h"
#include "gui/OutOfProcessDecode.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <gtest/gtest.h>

class FuzzCorpus : public testing::TestWithParam<int> {};

TEST_P(FuzzCorpus, EveryKeptInputPassesItsEntry)
{
    const SFuzzEntry &e = kFuzzEntries[GetParam()];
    const QDir dir(QStringLiteral(MP_FUZZ_CORPUS_DIR "/") + QLatin1String(e.name));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus for " << e.name;
    // A hanging image costs its time limit; a short one keeps the replay quick.
    SetDecoderForTesting(QString(), 2000);
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(e.entry(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0)
            << e.name << "/" << name.toStdString();
        EXPECT_LT(timer.elapsed(), 10000) << e.name << "/" << name.toStdString();
    }
    SetDecoderForTesting(QString(), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::Range(0, kFuzzEntryCount),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(kFuzzEntries[info.param].name);
                         });
