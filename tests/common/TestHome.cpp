#include "tests/common/TestHome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
QTemporaryDir* g_home = nullptr;
void removeHome() { delete g_home; g_home = nullptr; }
}

namespace {
// Points HOME and the per-user folders into the given folder.
void useHome(const QTemporaryDir &dir)
{
    if (dir.isValid()) {
        const QString home = dir.path();
        qputenv("HOME", QFile::encodeName(home));
        // The per-user configuration, data, cache and runtime folders move along with HOME.
        const struct {
            const char *variable;
            const char *folder;
        } folders[] = {{"XDG_CONFIG_HOME", "/.config"},
                       {"XDG_DATA_HOME", "/.local/share"},
                       {"XDG_CACHE_HOME", "/.cache"},
                       {"XDG_RUNTIME_DIR", "/runtime"}};
        for (const auto &f : folders) {
            const QString path = home + QLatin1String(f.folder);
            QDir().mkpath(path);
            qputenv(f.variable, QFile::encodeName(path));
        }
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

std::unique_ptr<QTemporaryDir> newHome()
{
    return std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavrel-test-home-XXXXXX"));
}
} // namespace

void MP_TestPrepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_home = newHome().release();
    useHome(*g_home);
    std::atexit(removeHome);
}

namespace {
// The result file's first line is PASSED, FAILED, SKIPPED or STARTED (the process ended inside the
// case); the failures' messages follow.
class CaseResults : public ::testing::EmptyTestEventListener {
public:
    explicit CaseResults(QString folder) : m_folder(std::move(folder)), m_start(QDir::currentPath())
    {
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    void OnTestStart(const ::testing::TestInfo &info) override
    {
        // The suite's cases share its HOME, as they share the objects its fixture builds there.
        QDir::setCurrent(m_start);
        m_failures.clear();
        write(info, "STARTED\n");
    }
    void OnTestPartResult(const ::testing::TestPartResult &part) override
    {
        if (!part.failed())
            return;
        m_failures += (part.file_name() ? part.file_name() : "?") + std::string(":") +
                      std::to_string(part.line_number()) + ": Failure\n" + part.message() + "\n";
    }
    void OnTestEnd(const ::testing::TestInfo &info) override
    {
        const ::testing::TestResult &r = *info.result();
        const char *status = r.Skipped() ? "SKIPPED" : (r.Passed() ? "PASSED" : "FAILED");
        write(info, std::string(status) + "\n" + std::to_string(r.elapsed_time()) + " ms in the suite's process\n" +
                        m_failures);
    }

private:
    void write(const ::testing::TestInfo &info, const std::string &text) const
    {
        QString name = QString::fromUtf8(info.test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info.name());
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        const QByteArray path = QFile::encodeName(m_folder + QLatin1Char('/') + name);
        if (std::FILE *f = std::fopen(path.constData(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
    }

    QString m_folder;
    QString m_start;
    std::string m_failures;
};
} // namespace

void MP_TestRecordCaseResults()
{
    const QByteArray folder = qgetenv("MP_TEST_CASE_RESULTS");
    if (folder.isEmpty())
        return;
    // Cases that run this executable again as a child must not record into (or clear) the folder.
    qunsetenv("MP_TEST_CASE_RESULTS");
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseResults(QFile::decodeName(folder)));
}
