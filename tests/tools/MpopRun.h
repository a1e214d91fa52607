#pragma once
// Runs the mpop binary for the tool tests; arguments of the form @name become paths inside the
// given temporary folder.

#include "tests/tools/mpop/Commands.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

struct MpopRun {
    int exitCode = -1;
    bool crashed = false;
    std::string out;
    std::string err;
};

// Where the picture commands gen, diff and stat run: the operator tests make and compare their
// files in their own process (the same code, without a process start per file); the tests of the
// commands themselves run mpop.
enum class MpopTools { InProcess, Process };

namespace mpoprun {

inline std::string readBack(std::FILE *f)
{
    std::string text;
    std::fflush(f);
    std::rewind(f);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

// Runs a picture command with its standard output and error taken into r; false for any other
// command.
inline bool runInProcess(const QStringList &list, MpopRun &r)
{
    int (*command)(const std::vector<std::string> &) = nullptr;
    if (list.value(0) == QLatin1String("gen"))
        command = mpop::commandGen;
    else if (list.value(0) == QLatin1String("diff"))
        command = mpop::commandDiff;
    else if (list.value(0) == QLatin1String("stat"))
        command = mpop::commandStat;
    if (!command)
        return false;
    std::vector<std::string> args;
    for (qsizetype i = 1; i < list.size(); ++i)
        args.push_back(list[i].toStdString());
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    if (!out || !err) {
        if (out)
            std::fclose(out);
        if (err)
            std::fclose(err);
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(1), savedErr = dup(2);
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    r.exitCode = command(args);
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    r.crashed = false;
    r.out = readBack(out);
    r.err = readBack(err);
    return true;
}

} // namespace mpoprun

inline MpopRun runMpop(const QTemporaryDir &dir, const std::vector<std::string> &args,
                       MpopTools tools = MpopTools::InProcess)
{
    QStringList list;
    for (const std::string &a : args)
        list << (a.size() > 1 && a[0] == '@' ? dir.filePath(QString::fromStdString(a.substr(1)))
                                             : QString::fromStdString(a));
    MpopRun r;
    if (tools == MpopTools::InProcess && mpoprun::runInProcess(list, r))
        return r;
    QProcess p;
    p.start(QStringLiteral(MPOP_PATH), list);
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
