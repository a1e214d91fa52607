// ".cube" files: what the writer produces, how the reader's two passes take lines, what a
// rejected or changed file leaves, failing writes, and numbers under a German locale.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/LUTCubeFile.h"
#include "postprocessing/PostProcessing.h"

#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "tests/common/FileSizeLimit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <random>

namespace {

// Records each stopPreviewCreation call in the shell's m_RecordedCalls, so a test can check how
// often reading a LUT stopped preview creation; updatePreviews records nothing.
struct SPresetsDock : IPresetsDockSurface {
    explicit SPresetsDock(IShellServices &shell) : m_shell(shell) {}
    void stopPreviewCreation() override { m_shell.m_RecordedCalls << QStringLiteral("stopPreviewCreation"); }
    void updatePreviews() override {}
    IShellServices &m_shell;
};

// Each test gets its own temporary folder, shell, presets surface and dock, so files and LUT state
// never carry over from one test to the next.
class LUTFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell_ = std::make_unique<IShellServices>();
        presets_ = std::make_unique<SPresetsDock>(*shell_);
        // The shell is given the presets surface before the dock is constructed, so the dock is
        // built against a shell that already has one.
        shell_->m_pPresetsDock = presets_.get();
        // Output printed while the dock is built is captured and thrown away, only to keep the
        // test log quiet.
        testing::internal::CaptureStdout();
        dock_ = std::make_unique<HDRPostProcessingDockWidget>();
        testing::internal::GetCapturedStdout();
        // Calls recorded while building the dock are dropped, so a test's check of m_RecordedCalls
        // sees only what its own steps caused, such as the single "stopPreviewCreation" of a read.
        shell_->m_RecordedCalls.clear();
        // Every dialog must be a message box with exactly one button; its count, text and icon are
        // kept for the checks and the button is clicked so nothing waits for a user. A failed
        // ASSERT here only leaves the lambda, and the failure is still reported.
        GUI::SetModalHandler([this](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            ASSERT_NE(box, nullptr);
            ++boxes_;
            boxText_ = box->text();
            boxIcon_ = box->icon();
            ASSERT_EQ(box->buttons().size(), 1);
            box->buttons().first()->click();
        });
    }
    void TearDown() override
    {
        // The hooks are global, so they go back to their idle values (no callback, -1 for no write
        // failure) before the next test runs.
        GUI::SetModalHandler(nullptr);
        g_fnCubeBetweenPasses = nullptr;
        g_iCubeWriteFailAfterLines = -1;
        // The dock goes first because it may still reach the shell while it is destroyed; the
        // shell's pointer to the presets surface is cleared before the shell itself.
        dock_.reset();
        shell_->m_pPresetsDock = nullptr;
        shell_.reset();
    }
    QString path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Overwrites the file; if it cannot be opened, the ASSERT ends only this helper, and the
    // failure is still recorded.
    void put(const QString &p, const QByteArray &bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing or unreadable file gives an empty array, so the checks treat it like an empty
    // file.
    static QByteArray get(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads into m_fSourceLUT with the third argument true, as the dock's own loading does; the
    // dock's console output is swallowed.
    bool read(const QString &p)
    {
        testing::internal::CaptureStdout();
        const bool ok = dock_->readLUTFile(p, dock_->m_fSourceLUT, true);
        testing::internal::GetCapturedStdout();
        return ok;
    }
    // Seed 3 makes the values the same on every call, so the test can rebuild what was written.
    // The range -0.2..1.2 also goes past 0 and 1. N=33 gives 33*33*33*3 = 107811 floats.
    void randomLUT(int N)
    {
        dock_->m_iLUTSize = N;
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> d(-0.2f, 1.2f);
        for (int i = 0; i < N * N * N * 3; ++i)
            dock_->m_fAdjustedLUT[i] = d(rng);
    }

    QTemporaryDir dir_;
    std::unique_ptr<IShellServices> shell_;
    std::unique_ptr<SPresetsDock> presets_;
    std::unique_ptr<HDRPostProcessingDockWidget> dock_;
    int boxes_ = 0;
    QString boxText_;
    QMessageBox::Icon boxIcon_ = QMessageBox::NoIcon;
};

TEST_F(LUTFile, WrittenFileHasTheHeaderAndReadsBackToSixDecimals)
{
    // 33 nodes per axis give 35937 data lines. The title holds a non-ASCII letter, quotes and a
    // newline to show what the writer and reader do with each.
    randomLUT(33);
    dock_->m_sLUTTitle = QStringLiteral("Kühl \"warm\"\nzweite Zeile");
    const QString p = path("a.cube");
    ASSERT_TRUE(dock_->writeLUTFile(p, dock_->m_fAdjustedLUT));
    const QByteArray bytes = get(p);
    ASSERT_TRUE(bytes.endsWith('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
    // The final newline is dropped first, so split yields no empty last entry. That leaves 11
    // header lines plus 35937 data lines.
    const QList<QByteArray> lines = bytes.left(bytes.size() - 1).split('\n');
    ASSERT_EQ(lines.size(), 11 + 35937);
    EXPECT_TRUE(lines[0].startsWith("#Created by "));
    // On writing, the newline in the title becomes a space and the inner quotes stay inside the
    // outer pair.
    EXPECT_EQ(lines[1], QStringLiteral("TITLE \"Kühl \"warm\" zweite Zeile\"").toUtf8());
    const QList<QByteArray> rest = {"", "#LUT size", "LUT_3D_SIZE 33", "", "#LUT data domain",
                                    "DOMAIN_MIN 0.0 0.0 0.0", "DOMAIN_MAX 1.0 1.0 1.0", "", "#LUT data points"};
    for (int i = 0; i < rest.size(); ++i)
        EXPECT_EQ(lines[2 + i], rest[i]) << i;
    // The expected first data line is formatted the same way, "%8.6f" three times, from the same
    // three floats.
    char expect[64];
    std::snprintf(expect, sizeof(expect), "%8.6f %8.6f %8.6f", double(dock_->m_fAdjustedLUT[0]),
                  double(dock_->m_fAdjustedLUT[1]), double(dock_->m_fAdjustedLUT[2]));
    EXPECT_EQ(lines[11], QByteArray(expect));

    dock_->clearLUT();
    ASSERT_TRUE(read(p));
    EXPECT_EQ(dock_->m_iLUTSize, 33);
    // On reading, every quote is taken out of the title, so the inner quotes disappear and only
    // the words and spaces remain.
    EXPECT_EQ(dock_->m_sLUTTitle, QStringLiteral("Kühl warm zweite Zeile"));
    // Same seed, so m_fAdjustedLUT again holds exactly the values that were written, whatever
    // clearLUT did to it.
    randomLUT(33);
    // Rounding to six decimals is off by at most 5e-7; the extra 1e-7 leaves room for float error
    // in writing and reading.
    for (int i = 0; i < 33 * 33 * 33 * 3; ++i)
        ASSERT_NEAR(dock_->m_fSourceLUT[i], dock_->m_fAdjustedLUT[i], 6e-7) << i;
    // One read stops preview creation exactly once.
    EXPECT_EQ(shell_->m_RecordedCalls, QStringList{QStringLiteral("stopPreviewCreation")});
}

TEST_F(LUTFile, ReaderTakesLinesAsTheFormatSays)
{
    // Each case writes one body, reads it and compares size, title, the first floats and the
    // message box against what is expected.
    struct SCase {
        const char *name;
        QByteArray body;
        bool ok;
        int size;                // size after reading (0 when rejected)
        std::vector<float> data; // the first entries expected
        const char *title;       // nullptr: unchanged
    };
    const QByteArray head2 = "LUT_3D_SIZE 2\n";
    const std::vector<SCase> cases = {
        {"size 1", "LUT_3D_SIZE 1\n0 0 0\n", false, 0, {}, nullptr},
        {"size 65", "LUT_3D_SIZE 65\n0 0 0\n", false, 0, {}, nullptr},
        {"size 64", "LUT_3D_SIZE 64\n0.25 0.5 0.75\n", true, 64, {0.25f, 0.5f, 0.75f}, nullptr},
        {"lower case keyword", "lut_3d_size 2\n0 0 0\n", false, 0, {}, nullptr},
        {"last size wins", "LUT_3D_SIZE 17\n#c\nLUT_3D_SIZE 33\n0.1 0.2 0.3\n", true, 33, {0.1f, 0.2f, 0.3f}, nullptr},
        {"quoted size", "LUT_3D_SIZE \"2\"\n", true, 2, {}, nullptr},
        {"quotes leave the title", head2 + "TITLE \"a\"b\"\n", true, 2, {}, "ab"},
        {"unquoted title", head2 + "TITLE word\n", true, 2, {}, "word"},
        {"keyword glued to title", head2 + "TITLE\"x\"\n", true, 2, {}, "TITLEx"},
        {"double blank", head2 + "0.5  0.2 0.1\n", true, 2, {0.5f, 0.0f, 0.2f}, nullptr},
        {"one and two values", head2 + "0.3\n0.1 0.2\n", true, 2, {0.3f, 0.3f, 0.3f, 0.1f, 0.2f, 0.2f}, nullptr},
        {"plus and blank lead ignored", head2 + "+0.9 0.9 0.9\n 0.8 0.8 0.8\n0.1 0.2 0.3\n", true, 2,
         {0.1f, 0.2f, 0.3f}, nullptr},
        {"1.2 taken, 2.0 ignored", head2 + "2.0 2.0 2.0\n1.2 -0.5 0\n", true, 2, {1.2f, -0.5f, 0.0f}, nullptr},
        {"domain ignored", head2 + "DOMAIN_MAX 4.0 4.0 4.0\n0.5 0.5 0.5\n", true, 2, {0.5f, 0.5f, 0.5f}, nullptr},
        {"CR LF", "TITLE \"t\"\r\nLUT_3D_SIZE 2\r\n0.5 0.25 1\r\n", true, 2, {0.5f, 0.25f, 1.0f}, "t"},
        {"nan and inf are no numbers", head2 + "0.5 nan inf\n1 -1e39 0x1p3\n", true, 2, {0.5f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}, nullptr},
        {"decimal comma", head2 + "0,5 0,5 0,5\n", true, 2, {0.0f, 0.0f, 0.0f}, nullptr},
        // A value that is no number is 0, not its leading digits.
        {"decimal comma above 1", head2 + "1,5 0.5 1,25\n", true, 2, {0.0f, 0.5f, 0.0f}, nullptr},
        {"trailing letters", head2 + "0.5x 0.25 1e\n", true, 2, {0.0f, 0.25f, 0.0f}, nullptr},
        {"size with letters", "LUT_3D_SIZE 2x\n0 0 0\n", false, 0, {}, nullptr},
        {"size with decimal comma", "LUT_3D_SIZE 2,5\n0 0 0\n", false, 0, {}, nullptr},
        {"size with decimal point", "LUT_3D_SIZE 33.0\n0 0 0\n", false, 0, {}, nullptr},
        {"size with blanks around", "LUT_3D_SIZE  33 \n0.1 0.2 0.3\n", true, 33, {0.1f, 0.2f, 0.3f}, nullptr},
    };
    // Every case overwrites the same file, and clearLUT plus the 7.0 marker start each case from a
    // known state.
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        dock_->clearLUT();
        // A rejected read must leave this marker in place, which shows it wrote nothing into the
        // LUT.
        dock_->m_fSourceLUT[0] = 7.0f;
        boxes_ = 0;
        const QString p = path("case.cube");
        put(p, c.body);
        EXPECT_EQ(read(p), c.ok);
        EXPECT_EQ(dock_->m_iLUTSize, c.size);
        // A null title means the case expects the empty title that clearLUT left.
        EXPECT_EQ(dock_->m_sLUTTitle, c.title ? QString::fromUtf8(c.title) : QString());
        for (size_t i = 0; i < c.data.size(); ++i)
            EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[i], c.data[i]) << i;
        // Exactly one message per rejected file, and none for an accepted one.
        EXPECT_EQ(boxes_, c.ok ? 0 : 1);
        if (!c.ok) {
            EXPECT_EQ(dock_->m_fSourceLUT[0], 7.0f);
            EXPECT_EQ(boxIcon_, QMessageBox::Information);
            // The message has four parts split by a blank line. The third names the size the file
            // gave, as PPReadCubeSize reports it; for the "size 65" case it must contain "65".
            EXPECT_EQ(boxText_.split(QStringLiteral("<br/><br/>")).size(), 4);
            const QString found = QString::number(PPReadCubeSize(p));
            EXPECT_TRUE(boxText_.split(QStringLiteral("<br/><br/>")).at(2).contains(found)) << boxText_.toStdString();
        }
    }
}

TEST_F(LUTFile, HostileFilesChangeNothing)
{
    const QString p = path("h.cube");
    // One 10-MB line before the real contents is skipped without being kept.
    QByteArray huge(10 * 1024 * 1024, '0');
    // The 10 MiB line of '0' characters comes after the size line and before the first real data
    // line, which must still become entry 0.
    put(p, "LUT_3D_SIZE 2\n" + huge + "\n0.5 0.5 0.5\n");
    dock_->clearLUT();
    ASSERT_TRUE(read(p));
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[0], 0.5f);

    // Swapped between the passes for a file of size 99: rejected, LUT untouched.
    put(p, "TITLE \"first\"\nLUT_3D_SIZE 2\n0.5 0.5 0.5\n");
    // A good read first sets size 2, the title "first" and 0.5 as the first value, so the state
    // after the failing reads can be checked.
    ASSERT_TRUE(read(p));
    // The hook runs between the reader's two passes and rewrites the file with a different size.
    g_fnCubeBetweenPasses = [&] { put(p, "TITLE \"second\"\nLUT_3D_SIZE 99\n0.9 0.9 0.9\n"); };
    boxes_ = 0;
    // The passes disagree, so the read fails with one message, and size, title and data from the
    // previous good read stay.
    EXPECT_FALSE(read(p));
    EXPECT_EQ(boxes_, 1);
    EXPECT_EQ(dock_->m_iLUTSize, 2);
    EXPECT_EQ(dock_->m_sLUTTitle, QStringLiteral("first"));
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[0], 0.5f);

    // The same with another allowed size.
    g_fnCubeBetweenPasses = [&] { put(p, "LUT_3D_SIZE 3\n0.9 0.9 0.9\n"); };
    EXPECT_FALSE(read(p));
    EXPECT_EQ(dock_->m_iLUTSize, 2);
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[0], 0.5f);

    // A missing file names size 0.
    g_fnCubeBetweenPasses = nullptr;
    // The size named for a missing file is 0, and the last part of the message contains 64, which
    // the cases above show to be the largest accepted size.
    EXPECT_FALSE(read(path("missing.cube")));
    EXPECT_TRUE(boxText_.split(QStringLiteral("<br/><br/>")).at(2).contains(QStringLiteral("0")));
    EXPECT_TRUE(boxText_.split(QStringLiteral("<br/><br/>")).at(3).contains(QStringLiteral("64")));
}

TEST_F(LUTFile, FailedWriteKeepsTheOldFile)
{
    const QString p = path("old.cube");
    put(p, "old contents\n");
    randomLUT(17);
    // 17 nodes give 4913 data lines, so failing after 1000 lines stops the write in the middle of
    // the data.
    g_iCubeWriteFailAfterLines = 1000;
    EXPECT_FALSE(dock_->writeLUTFile(p, dock_->m_fAdjustedLUT));
    EXPECT_EQ(get(p), QByteArray("old contents\n"));
    // The folder holds only the old file afterwards, so nothing written before the failure stays
    // behind under another name.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.cube")});
    // No folder: false too.
    g_iCubeWriteFailAfterLines = -1;
    // A path inside a folder that does not exist also makes the write return false.
    EXPECT_FALSE(dock_->writeLUTFile(path("none/x.cube"), dock_->m_fAdjustedLUT));
    // With size 0 there is no LUT to write; the write returns false and the old file is left as it
    // was.
    dock_->m_iLUTSize = 0;
    EXPECT_FALSE(dock_->writeLUTFile(p, dock_->m_fAdjustedLUT));
    EXPECT_EQ(get(p), QByteArray("old contents\n"));
}

// A filling disk: the writer reports failure wherever the file-size limit strikes, and the old
// ".cube" stays byte for byte.
TEST_F(LUTFile, FileSizeLimitFailsTheWriteAndKeepsTheOldFile)
{
    const QString p = path("old.cube");
    randomLUT(17);
    // A first full write only measures how large the complete file is.
    ASSERT_TRUE(dock_->writeLUTFile(p, dock_->m_fAdjustedLUT));
    const long long whole = get(p).size();
    put(p, "old contents\n");
    // The last piece of text fails only when it is flushed at the very end.
    for (const long long limit : {0LL, 50LL, whole / 2, whole - 1}) {
        const auto outcome =
            TestSupport::RunWithFileSizeLimit(limit, [&] { return dock_->writeLUTFile(p, dock_->m_fAdjustedLUT); });
        EXPECT_EQ(outcome, TestSupport::LimitedOutcome::ReportedFailure) << "limit " << limit;
        EXPECT_EQ(get(p), QByteArray("old contents\n")) << "limit " << limit;
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.cube")});
}

TEST_F(LUTFile, GermanLocaleWritesAndReadsDecimalPoints)
{
    // Both the C locale and Qt's default locale are saved here and restored before any ASSERT, so
    // a failing check cannot leave the German locale set for later tests.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const QLocale qBefore;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    randomLUT(2);
    // With 0.5 as the first value, the first data line starts with "0.500000" under "%8.6f", right
    // after the header's last newline.
    dock_->m_fAdjustedLUT[0] = 0.5f;
    const QString p = path("de.cube");
    const bool written = dock_->writeLUTFile(p, dock_->m_fAdjustedLUT);
    dock_->clearLUT();
    const bool readBack = read(p);
    std::setlocale(LC_ALL, before.c_str());
    QLocale::setDefault(qBefore);
    ASSERT_TRUE(written);
    ASSERT_TRUE(readBack);
    EXPECT_TRUE(get(p).contains("\n0.500000 "));
    // No comma anywhere shows the locale did not change the decimal point, and the read back gives
    // 0.5, not 0.
    EXPECT_FALSE(get(p).contains(','));
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[0], 0.5f);
}

} // namespace
