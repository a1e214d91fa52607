#include "video/CBin.h"

#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"
#include "video/CMovieHandling.h"
#include "video/VideoTexts.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>

#include <climits>

CBin::CBin(CMovieHandling *parent)
    : QObject(parent)
{
    m_pProcess = new QProcess(this);
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_pProcess, &QProcess::readyReadStandardOutput, this, &CBin::OnStandardOutput);
    connect(m_pProcess, &QProcess::finished, this, &CBin::OnFinshed);
}

CBin::~CBin()
{
    Kill();
    delete m_pProcess;
    m_pProcess = nullptr;
}

QString CBin::GetExePath() const
{
    const QString local = QDir::currentPath() + QLatin1Char('/') + QLatin1String(VideoText::kFFmpegFolder) +
                          QLatin1Char('/') + GetExeName();
    const QFileInfo info(local);
    if (info.isFile() && info.isExecutable())
        return local;
    return QStandardPaths::findExecutable(GetExeName());
}

bool CBin::ExeExists() const
{
    return Helper::FileExists(GetExePath());
}

bool CBin::IsAvailable()
{
    if (m_bExeChecked)
        return true;
    if (ExeExists())
        m_bExeChecked = true;
    return m_bExeChecked;
}

void CBin::WaitStep()
{
    // Wakes as soon as the process ends, so a short run does not cost a whole step.
    m_pProcess->waitForFinished(100);
    Helper::ProcessPendingEvents();
}

void CBin::Kill()
{
    while (m_pProcess && m_pProcess->state() != QProcess::NotRunning) {
        m_pProcess->kill();
        WaitStep();
    }
}

void CBin::WaitForFinished()
{
    while (m_pProcess->state() != QProcess::NotRunning)
        WaitStep();
}

bool CBin::Prepare(bool parseProgress)
{
    if (!IsAvailable())
        return false;
    Kill();
    m_iFrame = 0;
    m_strPendingOutput.clear();
    m_bParseProgress = parseProgress;
    m_bFinished = false;
    return true;
}

bool CBin::Run(const QStringList &arguments, bool wait, bool parseProgress)
{
    if (!Prepare(parseProgress))
        return false;
    if (arguments.isEmpty() || !ExeExists())
        return false;
    m_pProcess->start(GetExePath(), arguments, QIODevice::ReadWrite);
    m_pProcess->waitForStarted(-1);
    // An ffmpeg that finds its output existing asks on its input; an ended input answers it.
    m_pProcess->closeWriteChannel();
    if (wait)
        WaitForFinished();
    return true;
}

bool CBin::RunToFile(const QStringList &arguments, const QString &filePath)
{
    if (!Prepare(false))
        return false;
    if (filePath.isEmpty() || arguments.isEmpty() || !ExeExists())
        return false;
    m_pProcess->start(GetExePath(), arguments, QIODevice::ReadWrite);
    m_pProcess->waitForStarted(-1);
    // An ffmpeg that finds its output existing asks on its input; an ended input answers it.
    m_pProcess->closeWriteChannel();
    WaitForFinished();
    if (!m_bFinished)
        return false;
    const QByteArray output = m_pProcess->readAllStandardOutput();
    if (output.isEmpty())
        return false;
    return Platform::WriteWholeFile(filePath, output);
}

int CBin::ParseFrameNumber(const QString &output)
{
    QString text = output;
    text.remove(QLatin1Char(' '));
    const QLatin1String key("frame=");
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return -1;
    qsizetype i = at + key.size();
    if (i >= text.size() || text.at(i).unicode() < '0' || text.at(i).unicode() > '9')
        return -1;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < '0' || c.unicode() > '9')
            break;
        // Stays at INT_MAX instead of overflowing on a long run of digits.
        value = std::min<long long>(value * 10 + (c.unicode() - '0'), INT_MAX);
    }
    return int(value);
}

void CBin::OnStandardOutput()
{
    if (!m_bParseProgress)
        return;
    // ffmpeg ends each progress line with a carriage return, and one read may hold several lines,
    // the first of them older: every complete line counts, the last one wins. An unfinished line
    // waits for the rest of it.
    m_strPendingOutput += QString::fromLocal8Bit(m_pProcess->readAllStandardOutput());
    const qsizetype end = std::max(m_strPendingOutput.lastIndexOf(QLatin1Char('\r')),
                                   m_strPendingOutput.lastIndexOf(QLatin1Char('\n')));
    if (end < 0) {
        if (m_strPendingOutput.size() > 65536)
            m_strPendingOutput.clear();
        return;
    }
    const QString complete = m_strPendingOutput.left(end);
    m_strPendingOutput.remove(0, end + 1);
    const QStringList lines = complete.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const int frame = ParseFrameNumber(line);
        if (frame >= 0)
            m_iFrame = frame;
    }
}

void CBin::OnFinshed(int exitCode, QProcess::ExitStatus exitStatus)
{
    GUI::Log(QStringLiteral("CBin::OnFinshed() -> ExitCode: ") + QString::number(exitCode) +
             QStringLiteral("   ExitStatus: ") + QString::number(int(exitStatus)));
    if (exitCode == 0 && exitStatus == QProcess::NormalExit)
        m_bFinished = true;
}
