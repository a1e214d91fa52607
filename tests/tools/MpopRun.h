#pragma once
// Runs the mpop binary for the tool tests; arguments of the form @name become paths inside the
// given temporary folder.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

struct MpopRun {
    int exitCode = -1;
    bool crashed = false;
    std::string out;
    std::string err;
};

inline MpopRun runMpop(const QTemporaryDir &dir, const std::vector<std::string> &args)
{
    QStringList list;
    for (const std::string &a : args)
        list << (a.size() > 1 && a[0] == '@' ? dir.filePath(QString::fromStdString(a.substr(1)))
                                             : QString::fromStdString(a));
    QProcess p;
    p.start(QStringLiteral(MPOP_PATH), list);
    MpopRun r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        r.crashed = true;
        return r;
    }
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}
