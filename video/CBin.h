#pragma once
// Wraps one run of an external video program at a time: waits for it while the user interface
// stays live, reads the frame counter from its output and can store the whole output in a file.

#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

class CMovieHandling;

class CBin : public QObject {
    Q_OBJECT
public:
    explicit CBin(CMovieHandling *parent);
    ~CBin() override;

    virtual QString GetExeName() const = 0;

    // "FFmpeg/<name>" of the current folder when that file is executable, else the program on PATH;
    // empty when neither exists.
    QString GetExePath() const;
    bool ExeExists() const;
    bool IsAvailable();
    void Kill();
    void WaitForFinished();
    bool Prepare(bool parseProgress);
    bool Run(const QStringList &arguments, bool wait, bool parseProgress);
    bool RunToFile(const QStringList &arguments, const QString &filePath);
    // The number after the first "frame=" (blanks ignored), INT_MAX for a longer run of digits; -1
    // when there is none.
    static int ParseFrameNumber(const QString &output);

    bool m_bExeChecked = false;
    bool m_bParseProgress = false;
    bool m_bFinished = false;
    int m_iFrame = 0;
    QProcess *m_pProcess = nullptr;

protected slots:
    void OnStandardOutput();
    void OnFinshed(int exitCode, QProcess::ExitStatus exitStatus);

private:
    // One wait step of at most 100 ms, then the pending events.
    void WaitStep();
    // Output of the current run after its last complete line.
    QString m_strPendingOutput;
};

class CFFprobeBin : public CBin {
    Q_OBJECT
public:
    using CBin::CBin;
    QString GetExeName() const override { return QStringLiteral("ffprobe"); }
};

class CFFmpegBin : public CBin {
    Q_OBJECT
public:
    using CBin::CBin;
    QString GetExeName() const override { return QStringLiteral("ffmpeg"); }
};
