#pragma once
// Runs the mpop binary from a test as a user would, in a temporary folder of its own.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class MpopFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Runs mpop; arguments of the form @name become paths inside the temporary folder.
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
