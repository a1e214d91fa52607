#pragma once
// A test fixture that runs the mpop binary inside a temporary folder of its own.

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mpoptest {

class MpopFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Runs mpop and expects the exit status; arguments of the form @name become paths inside
    // the temporary folder. Returns what mpop wrote to standard output.
    std::string mpop(const std::vector<std::string>& args, int expectedExit = 0) const
    {
        QStringList list;
        for (const std::string& a : args)
            list << (a.size() > 1 && a[0] == '@' ? dir.filePath(QString::fromStdString(a.substr(1)))
                                                 : QString::fromStdString(a));
        QProcess p;
        p.start(QStringLiteral(MPOP_PATH), list);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), expectedExit) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput().toStdString();
    }
};

} // namespace mpoptest
