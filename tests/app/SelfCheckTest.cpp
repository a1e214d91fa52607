// The engine self-check as ./run.sh starts it: a short verdict, the engine's trace only on request.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct CheckRun {
    int exitCode = -1;
    QString out;
};

CheckRun selfCheck(const QStringList& args, bool cpuDevice = false)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TAVREL_OPENCL_CPU"));
    // The library is loaded only for a device the program would use: a CPU device on request.
    if (cpuDevice)
        env.insert(QStringLiteral("TAVREL_OPENCL_CPU"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SELFCHECK_PATH), args);
    CheckRun r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    return r;
}

TEST(SelfCheck, PrintsAShortVerdictWithoutTheTrace)
{
    const CheckRun r = selfCheck({});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_LE(r.out.count(QLatin1Char('\n')), 6) << r.out.toStdString();
    for (const char* line : {"Engine started: ", "OpenCL: ", "Task pool: "})
        EXPECT_TRUE(r.out.contains(QLatin1String(line))) << line << "\n" << r.out.toStdString();
    // A run that passes says nothing alarming, and no time of the row job.
    for (const char* word : {"ERROR", "failed", "FAILED", " ms", "checkFuncPtr", "OpenCL.dll"})
        EXPECT_FALSE(r.out.contains(QLatin1String(word))) << word << "\n" << r.out.toStdString();
}

TEST(SelfCheck, VerboseShowsTheEngineTraceWithTheLinuxLibraryName)
{
    const CheckRun r = selfCheck({QStringLiteral("--verbose")}, true);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("Checking availability of calculation methods"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("libOpenCL.so.1"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("OpenCL.dll")));
    EXPECT_TRUE(r.out.contains(QLatin1String("Engine started: ")));
}

TEST(SelfCheck, UnknownArgumentsAreRefused)
{
    EXPECT_EQ(selfCheck({QStringLiteral("--fast")}).exitCode, 2);
}

} // namespace
