// mpop preset: the system presets it writes are the committed ones, and dump and roundtrip
// report what the reader made of a file.

#include "tests/tools/MpopRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A standalone fixture rather than MpopFixture; it calls runMpop directly so each test can inspect
// the exit code, stdout and stderr.
class MpopPresetTest : public ::testing::Test {
protected:
    // A fresh temporary folder for each test, removed when the fixture is destroyed.
    QTemporaryDir dir;

    // Checks only that the tool did not crash; each caller checks the exit code and output itself.
    MpopRun mpop(const std::vector<std::string> &args) const
    {
        const MpopRun r = runMpop(dir, args);
        EXPECT_FALSE(r.crashed);
        return r;
    }

    // A file that cannot be opened reads as an empty array.
    QByteArray read(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void write(const char *name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(MpopPresetTest, WriteSystemGivesTheCommittedFilesByteForByte)
{
    // The output folder has to exist before write-system is called.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out")));
    ASSERT_EQ(mpop({"preset", "write-system", "@out"}).exitCode, 0);
    const QDir committed(QStringLiteral(MP_SOURCE_DIR "/resources/settings"));
    // Both lists are sorted by name, so the equality below checks both the file names and their
    // order.
    const QStringList expected = committed.entryList({QStringLiteral("tavrelpp_v3_*.ini")}, QDir::Files, QDir::Name);
    const QStringList written =
        QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(written, expected);
    // Requires between three and six committed files.
    EXPECT_GE(expected.size(), 3);
    EXPECT_LE(expected.size(), 6);
    for (const QString &name : expected)
        EXPECT_EQ(read(dir.filePath(QStringLiteral("out/") + name)), read(committed.filePath(name)))
            << name.toStdString();
}

TEST_F(MpopPresetTest, DumpAndRoundtripReportTheReader)
{
    // The first parameter is a slider with 2500, the second a layer with 38000. There is no
    // geometry parameter, so the reader adds one, as the dump's first expected line reports.
    write("in.ini", "[General]\nDisplayName=Test\n[Operator_000000]\nKernel=MP_calcPixelExposureValue\n"
                    "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=2500\n"
                    "Parameter_1\\eType=5\nParameter_1\\pfValues\\size=2\nParameter_1\\pfValues\\1\\uiValue=38000\n");
    const MpopRun dump = mpop({"preset", "dump", "@in.ini"});
    EXPECT_EQ(dump.exitCode, 0);
    // Several expected lines end in \n so that a value like "1" cannot match as a prefix of a
    // longer value.
    for (const char *line : {"MP_calcPixelExposureValue - added missing eGEO Param", "name: Test",
                             "operator 0: MP_calcPixelExposureValue", "layer state 0x3", "parameter 0 slider: 1\n",
                             "parameter 1 layer: 38, 0\n", "parameter 2 geometry: \n", "load: true"})
        EXPECT_NE(dump.out.find(line), std::string::npos) << line << "\n" << dump.out;

    ASSERT_EQ(mpop({"preset", "roundtrip", "@in.ini", "@out.ini"}).exitCode, 0);
    const QByteArray out = read(dir.filePath(QStringLiteral("out.ini")));
    // The slider is written back as 1000, and the added geometry parameter appears as parameter 2
    // with eType 6.
    EXPECT_TRUE(out.contains("Parameter_0\\pfValues\\1\\uiValue=1000\n")) << out.constData();
    EXPECT_TRUE(out.contains("Parameter_2\\eType=6\n")) << out.constData();

    // Twelve parameters: the operator is refused and the exit status says so.
    QByteArray many = "[Operator_000000]\nKernel=K\n";
    for (int j = 0; j < 12; ++j)
        many += "Parameter_" + QByteArray(1, "0123456789ab"[j]) + "\\eType=0\n";
    write("many.ini", many);
    const MpopRun refused = mpop({"preset", "dump", "@many.ini"});
    // The dump still exits 1 and reports zero operators.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.out.find(" - Too many parameters: K"), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("operators: 0"), std::string::npos) << refused.out;

    // A missing file argument and an unknown preset action both exit 2.
    EXPECT_EQ(mpop({"preset", "dump"}).exitCode, 2);
    EXPECT_EQ(mpop({"preset", "shuffle", "@in.ini"}).exitCode, 2);
}

// What is not a preset is refused with a message and exit 2, never dumped or run as an empty
// stack: a missing path, a folder, random bytes, an ini file of another kind.
TEST_F(MpopPresetTest, DumpAndChainRefuseWhatIsNotAPreset)
{
    QByteArray noise;
    // Deterministic bytes from 0 to 250: i = 0 gives 13, i = 1 gives 151.
    for (int i = 0; i < 512; ++i)
        noise += char((i * 7919 + 13) % 251);
    write("noise.ini", noise);
    write("other.ini", "[General]\nLanguage=de\n[Window]\ngeometry=1\n");
    // A folder named like an ini file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    // A real input picture, so the chain case can fail only because of its preset.
    ASSERT_EQ(mpop({"gen", "ramp", "16", "8", "@in.ppm"}).exitCode, 0);
    struct Case {
        const char *file;
        const char *reason;
    };
    // Each case is a file argument paired with the text stderr must contain. /nonexistent is an
    // absolute path outside dir.
    const Case cases[] = {{"@missing.ini", "no such file"},
                          {"/nonexistent", "no such file"},
                          {"@folder.ini", "not a file"},
                          {"@noise.ini", "not a preset file"},
                          {"@other.ini", "not a preset file"}};
    for (const Case &c : cases) {
        // All three commands read the same file, and each must refuse it.
        for (const std::vector<std::string> &args :
             {std::vector<std::string>{"preset", "dump", c.file}, {"preset", "roundtrip", c.file, "@out.ini"},
              {"chain", "--preset", c.file, "@in.ppm", "@out.ppm"}}) {
            const MpopRun r = mpop(args);
            EXPECT_EQ(r.exitCode, 2) << args[0] << " " << c.file << "\n" << r.out;
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << args[0] << " " << c.file << "\n" << r.err;
            // No "operators:" line may appear, so nothing is dumped as an empty stack.
            EXPECT_EQ(r.out.find("operators:"), std::string::npos) << r.out;
        }
        // Checked after all three commands for the case.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.ppm")))) << c.file;
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.ini")))) << c.file;
    }
}

} // namespace
