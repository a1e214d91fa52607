// The video job object: job lifecycle, the whole-job driver, the abort slot and the file names.

#include "video/CMovieHandling.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Progress.h"
#include "engine/ui/HDRProgressWindow.h"
#include "gui/Dialog.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "video/CBin.h"
#include "video/VideoTexts.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QPushButton>

// Empty by default, so RunStep runs the real conversion, video, audio and metadata steps unless a
// test sets this hook.
std::function<int(CMovieHandling &, int, const CMovieHandling::SJob &)> CMovieHandling::s_StepHook;

namespace {

// Shared log text for a destination without a path, used by ProcessJob, DstFilePath and
// SetWorkPath.
const char kDstInvalid[] = "CMovieHandling::SDstDesc::IsValid() -> Failed.";

using GUI::Log;

// Uses the parent's program identifier with whitespace removed when the parent implements
// IShellServices; a null or other parent gives an empty identifier. The Name* methods put this
// identifier into every job file name.
QString identifierOf(QObject *parent)
{
    auto *shell = dynamic_cast<IShellServices *>(parent);
    return shell ? Helper::RemoveWhitespace(shell->getProgrammID()) : QString();
}

// A QTemporaryDir template in the system temp folder; QTemporaryDir replaces the trailing XXXXXX
// with random characters. For example, identifier "Foo" gives "<temp>/Foo_XXXXXX", and an empty
// identifier falls back to "video_XXXXXX".
QString tempTemplate(const QString &id)
{
    return QDir::tempPath() + QLatin1Char('/') + (id.isEmpty() ? QStringLiteral("video") : id) +
           QStringLiteral("_XXXXXX");
}

// A path in a folder: empty when the folder or the name is.
QString inFolder(const QString &folder, const QString &name)
{
    // For example, ("/a", "b.ini") gives "/a/b.ini", while ("", "b.ini") gives "". The empty
    // result reaches callers such as GetMetric, which then return 2 instead of writing to a
    // root-level path.
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + name;
}

// The canonical form of an existing file; empty when it does not exist.
QString canonical(const QString &path)
{
    // canonicalFilePath is empty for a file that does not exist, so two missing paths both give
    // "". ProcessJob therefore compares only when the destination is non-empty.
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

} // namespace

// m_strProgrammID is declared before m_TempDir, so it is already set when tempTemplate reads it
// here.
CMovieHandling::CMovieHandling(QObject *parent)
    : QObject(parent)
    , m_strProgrammID(identifierOf(parent))
    , m_TempDir(tempTemplate(m_strProgrammID))
{
    // Records the global shell services as they are at construction; later changes to
    // g_pShellServices do not affect this member.
    m_pShellServicesAtStart = g_pShellServices;
    m_pFFprobe = new CFFprobeBin(this);
    m_pFFmpeg = new CFFmpegBin(this);
    m_bAbort = false;
    m_bJobOpen = false;
    Log(QStringLiteral("CMovieHandling::CMovieHandling() -> ProgrammID: ") + m_strProgrammID);
}

CMovieHandling::~CMovieHandling()
{
    // Both programs are killed before their wrappers are deleted, so no external run outlives this
    // object.
    m_pFFprobe->Kill();
    m_pFFmpeg->Kill();
    delete m_pFFmpeg;
    m_pFFmpeg = nullptr;
    delete m_pFFprobe;
    m_pFFprobe = nullptr;
}

QWidget *CMovieHandling::MainWindow() const
{
    // Null when the parent does not implement IShellServices; the questions of a job then open
    // without a parent window.
    return dynamic_cast<IShellServices *>(parent());
}

// ---- Job lifecycle -------------------------------------------------------------------------------

CMovieHandling::SJob CMovieHandling::OpenJob(const SSrcDesc &src, const SDstDesc &dst)
{
    // When a job is already open, the refused caller gets a default job with id 0. That id never
    // equals m_iOpenJobId while a job is open, so ProcessJob and CloseJob both reject it.
    SJob job;
    Log(QStringLiteral("CMovieHandling::OpenJob()"));
    if (m_bJobOpen) {
        Log(QStringLiteral("CMovieHandling::OpenJob() -> Job already open."));
        return job;
    }
    job.m_SrcDesc = src;
    job.m_DstDesc = dst;
    // Pre-increment makes the first id 1, which keeps 0 free to mean "not opened".
    job.m_iJobId = ++m_iLastJobId;
    // The work folder is set first because RemoveTmpFiles reads m_strWorkPath. Leftover probe and
    // temporary files with the same identifier are then deleted.
    SetWorkPath(job);
    RemoveIniFiles();
    RemoveTmpFiles();
    m_iOpenJobId = job.m_iJobId;
    m_bJobOpen = true;
    return job;
}

void CMovieHandling::CloseJob(const SJob &job)
{
    Log(QStringLiteral("CMovieHandling::CloseJob()"));
    if (!m_bJobOpen) {
        Log(QStringLiteral("CMovieHandling::OpenJob() -> Job already closed."));
        return;
    }
    // A caller whose own OpenJob was refused must not close the job that runs.
    if (job.m_iJobId != m_iOpenJobId) {
        Log(QStringLiteral("CMovieHandling::CloseJob() -> Not the open job."));
        return;
    }
    RemoveIniFiles();
    RemoveTmpFiles();
    m_bJobOpen = false;
    m_iOpenJobId = 0;
}

QString CMovieHandling::ExtractSrcFrame(const SSrcDesc &src, const QString &extension, int positionMs,
                                        int maxReductionMs, bool accurateSeek, const QSize &size)
{
    Log(QStringLiteral("CMovieHandling::ExtractSrcFrame()"));
    // Requires a valid source and an open job. OS sleep is disabled only around the extraction and
    // restored before returning.
    if (src.IsValid() && m_bJobOpen) {
        Helper::DiableOSSleep();
        const QString path =
            ExtractFrame(InputPath(src, false), extension, positionMs, maxReductionMs, accurateSeek, size);
        Helper::RestoreOSSleepState();
        return path;
    }
    Log(QStringLiteral("CMovieHandling::ExtractSrcFrame() -> Either job is invalid or not open."));
    return QString();
}

bool CMovieHandling::IsBusy() const
{
    // True during ProcessJob, or while either program still runs, for example after
    // ExtractSrcFrame.
    return m_bProcessing || m_pFFprobe->m_pProcess->state() != QProcess::NotRunning ||
           m_pFFmpeg->m_pProcess->state() != QProcess::NotRunning;
}

int CMovieHandling::RunStep(int step, const SJob &job)
{
    // A test hook replaces all four steps; any step number from 3 upward runs the metadata step.
    if (s_StepHook)
        return s_StepHook(*this, step, job);
    switch (step) {
    case 0: return ConvertVideo(job);
    case 1: return ProcessVideo(job);
    case 2: return ProcessAudio(job);
    default: return ProcessMetadata(job);
    }
}

int CMovieHandling::ProcessJob(SJob &job)
{
    Log(QStringLiteral("CMovieHandling::ProcessJob()"));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> Src: ") + job.m_SrcDesc.m_strPath);
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> Dst: ") + job.m_DstDesc.m_strPath);

    // Validates the job, refuses a destination that would delete its own input, and asks before a
    // large output. It then probes the stream counts and runs the steps as a chain. Each stage
    // returns 2 or 3 early, and cleanup is shared by every path past the checks.
    bool valid = job.m_SrcDesc.IsValid();
    if (valid && !job.m_DstDesc.IsValid()) {
        Log(QLatin1String(kDstInvalid));
        valid = false;
    }
    // The job must be the one OpenJob returned; a refused job with id 0 fails here.
    if (!valid || !m_bJobOpen || job.m_iJobId != m_iOpenJobId) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Either job is invalid or not open."));
        return 2;
    }

    // The old destination is deleted before the job starts; it must be neither the source nor the
    // converted copy the job would read.
    const QString dst = canonical(DstFilePath(job));
    if (!dst.isEmpty()) {
        const QString converted =
            inFolder(job.m_DstDesc.GetFolder(), Helper::JoinWithDot(NameTmpConvertedMovie(), QStringLiteral("mp4")));
        if (dst == canonical(job.m_SrcDesc.m_strPath) || dst == canonical(converted)) {
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Destination is the source."));
            return 2;
        }
    }

    // Only eCODEC1, the uncompressed avi output, asks for confirmation; declining returns 3 before
    // any file is touched.
    if (job.m_DstDesc.m_eCodec == SDstDesc::eCODEC1 &&
        !GUI::SecurityQuery(MainWindow(), tr("Videobearbeitung"),
                            tr("Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie "
                               "wirklich fortfahren?"),
                            tr("Ja"), tr("Nein"), true, true))
        return 3;

    // IsBusy reports true from here on, even when no program is running yet.
    m_bProcessing = true;
    Helper::StartLogging(QStringLiteral("MovieHandling"));
    Helper::DiableOSSleep();
    SetWorkPath(job);
    // The previous destination is deleted only after the collision check above has passed.
    Helper::RemoveFile(DstFilePath(job));
    RemoveIniFiles();
    RemoveTmpFiles();

    const QString src = job.m_SrcDesc.m_strPath;
    // Each count is probed from the source through ffprobe.
    const int v = NumStreams(src, eVIDEO);
    const int m = NumStreams(src, eMAINVIDEO);
    const int a = NumStreams(src, eAUDIO);
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> video-stream(s): ") + QString::number(v));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> main-video-stream(s): ") + QString::number(m));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> audio-stream(s): ") + QString::number(a));

    int result = 2;
    // Exactly one main video stream is accepted, and from 0 to 8 audio streams.
    if (m < 1 || m > 1) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Only %1 - %2 video streams are supported.").arg(1).arg(8));
        ShowErrorCode(QStringLiteral("0101"));
    } else if (a < 0 || a > 8) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Only %1 - %2 audio streams are supported.").arg(0).arg(8));
        ShowErrorCode(QStringLiteral("0201"));
    } else {
        // Cleared so that an abort from an earlier job does not end this one.
        m_bAbort = false;
        const bool conversion = job.m_SrcDesc.NeedsConversion();
        // Example: a source that needs conversion and has audio gives 2 + 1 + 1 = 4.
        m_pProgressThread = new HDRProgressThread(2 + (conversion ? 1 : 0) + (a > 0 ? 1 : 0), 500);
        HDRProgressThread::setProgressTitle(tr("MovieHandling Processing Video File"));
        if (conversion) {
            HDRProgressThread::announceStep(CATEGORY_VIDEOCONVERT, false);
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCONVERT' added."));
        }
        HDRProgressThread::announceStep(CATEGORY_VIDEOCOUNT, false);
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCOUNT' added."));
        HDRProgressThread::announceStep(CATEGORY_VIDEOPROCESS, false);
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOPROCESS' added."));
        if (a > 0) {
            HDRProgressThread::announceStep(CATEGORY_VIDEOAUDIO, false);
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOAUDIO' added."));
        }
        HDRProgressThread::announceStep(CATEGORY_VIDEOMETADATA, false);
        // The stop button is optional. A direct connection calls OnAbort immediately in the thread
        // that emits the click.
        QPushButton *stop = nullptr;
        if (m_pProgressThread->window()) {
            stop = m_pProgressThread->window()->showStopButton(false);
            if (stop)
                connect(stop, &QPushButton::clicked, this, &CMovieHandling::OnAbort, Qt::DirectConnection);
        }

        // Each step runs only when the previous one returned 0 (done) or 1 (not needed). A 2 or 3
        // leaves every later value at its initial 2.
        int c = 2, p = 2, u = 2, d = 2;
        c = RunStep(0, job);
        if (c == 0)
            RemoveIniFiles();
        if (c == 0 || c == 1)
            p = RunStep(1, job);
        if (p == 0 || p == 1)
            u = RunStep(2, job);
        if (u == 0 || u == 1)
            d = RunStep(3, job);

        // The connection is undone before the progress thread that supplied the button is deleted.
        if (stop)
            disconnect(stop, &QPushButton::clicked, this, &CMovieHandling::OnAbort);
        delete m_pProgressThread;
        m_pProgressThread = nullptr;
        // Kills any program a failed or aborted step left running.
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();

        // An abort overrides every step result and gives 3.
        if (m_bAbort) {
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Aborted."));
            result = 3;
        } else {
            // Reports the first step whose result is neither 0 nor 1. For example, c=0, p=2, u=2,
            // d=2 shows "0130" and returns 2; break keeps later steps, left at 2 by the chain,
            // from also being reported.
            const int values[] = {c, p, u, d};
            const char *const codes[] = {"0030", "0130", "0230", "0330"};
            result = 0;
            for (int i = 0; i < 4; ++i) {
                if (values[i] != 0 && values[i] != 1) {
                    ShowErrorCode(QLatin1String(codes[i]));
                    result = 2;
                    break;
                }
            }
        }
    }

    // Runs on every path after validation, including rejected stream counts, so temporary files,
    // logging and sleep state are always restored.
    RemoveIniFiles();
    RemoveTmpFiles();
    m_strWorkPath.clear();
    Helper::RestoreOSSleepState();
    Helper::StopLogging(true);
    m_bProcessing = false;
    return result;
}

void CMovieHandling::ShowErrorCode(const QString &code)
{
    GUI::ShowMessageBox(nullptr, QStringLiteral("Unexpected error"),
                        QStringLiteral("An unexpected error has occurred. Code: %1").arg(code), QStringLiteral("Ok"),
                        true);
}

void CMovieHandling::OnAbort()
{
    Log(QStringLiteral("CMovieHandling::OnAbort()"));
    // Hides the progress window while the question is shown.
    if (m_pProgressThread)
        HDRProgressThread::hideWindow(true);
    if (GUI::SecurityQuery(MainWindow(), tr("Videobearbeitung"),
                           tr("Soll die Videobearbeitung wirklich abgebrochen werden?"), tr("Ja"), tr("Nein"), true,
                           true))
        m_bAbort = true;
    // Also true when an abort was confirmed earlier; the programs are then killed again.
    if (m_bAbort) {
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();
    }
    if (m_pProgressThread)
        HDRProgressThread::hideWindow(false);
}

// ---- Queries -------------------------------------------------------------------------------------

bool CMovieHandling::UsesQuality(const SJob &job)
{
    // Only eCODEC0 (mpeg4) uses the quality setting.
    return job.m_DstDesc.m_eCodec == SDstDesc::eCODEC0;
}

float CMovieHandling::SrcDuration(const SSrcDesc &src)
{
    // -1 marks an invalid source.
    if (!src.IsValid())
        return -1.0f;
    return GetDuration(src.m_strPath);
}

float CMovieHandling::RateToFloat(const QString &text)
{
    // For example, "30000/1001" gives about 29.97, and "30//1" gives 30 because empty parts are
    // skipped. "25", "/25", "25/0" and "-1/2" all give -1.
    const QStringList parts = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return -1.0f;
    bool okN = false, okD = false;
    const float n = parts[0].toFloat(&okN);
    const float d = parts[1].toFloat(&okD);
    if (!okN || !okD || !std::isfinite(n) || !std::isfinite(d) || n < 0.0f || d <= 0.0f)
        return -1.0f;
    const float value = n / d;
    return std::isfinite(value) ? value : -1.0f;
}

QString CMovieHandling::DstFilePath(const SJob &job) const
{
    // Empty for a destination without a path. Otherwise the path gets the codec's video extension:
    // mp4 for eCODEC0, avi for eCODEC1.
    if (!job.m_DstDesc.IsValid()) {
        Log(QLatin1String(kDstInvalid));
        return QString();
    }
    return AppendVideoExtension(job.m_DstDesc.m_strPath, GetCodecName(job));
}

QString CMovieHandling::DstExtension(const SJob &job)
{
    return VideoExtension(GetCodecName(job));
}

bool CMovieHandling::DstExists(const SJob &job) const
{
    return Helper::FileExists(DstFilePath(job));
}

void CMovieHandling::PlaySrc(const SSrcDesc &src) const
{
    if (src.IsValid())
        QDesktopServices::openUrl(QUrl::fromLocalFile(src.m_strPath));
}

void CMovieHandling::PlayDst(const SJob &job) const
{
    if (DstExists(job))
        QDesktopServices::openUrl(QUrl::fromLocalFile(DstFilePath(job)));
}

// ---- Paths ---------------------------------------------------------------------------------------

QString CMovieHandling::InputPath(const SSrcDesc &src, bool preferConverted) const
{
    // The converted copy wins only when it is requested and the file exists in the work folder.
    if (preferConverted && ConvertedMovieExists())
        return ConvertedMoviePath();
    if (src.IsValid())
        return src.m_strPath;
    return QString();
}

void CMovieHandling::SetWorkPath(const SJob &job)
{
    // An invalid destination clears the work folder, so every work-folder path below becomes
    // empty.
    if (!job.m_DstDesc.IsValid()) {
        Log(QLatin1String(kDstInvalid));
        m_strWorkPath.clear();
        return;
    }
    m_strWorkPath = job.m_DstDesc.GetFolder();
}

QString CMovieHandling::TempPath() const
{
    // Empty when QTemporaryDir could not create the folder; the probe paths are then empty too.
    return m_TempDir.isValid() ? m_TempDir.path() : QString();
}

// Each name is a text constant filled with the program identifier. The video and audio names keep
// a further placeholder, which the path methods fill with the stream index.
QString CMovieHandling::NameSrcFormat() const { return QString::fromLatin1(VideoText::kSrcFormat).arg(m_strProgrammID); }
QString CMovieHandling::NameSrcVideo() const { return QString::fromLatin1(VideoText::kSrcVideo).arg(m_strProgrammID); }
QString CMovieHandling::NameSrcVideoExt() const
{
    return QString::fromLatin1(VideoText::kSrcVideoExt).arg(m_strProgrammID);
}
QString CMovieHandling::NameSrcAudio() const { return QString::fromLatin1(VideoText::kSrcAudio).arg(m_strProgrammID); }
QString CMovieHandling::NameTmpMovieImage() const
{
    return QString::fromLatin1(VideoText::kTmpMovieImage).arg(m_strProgrammID);
}
QString CMovieHandling::NameTmpConvertedMovie() const
{
    return QString::fromLatin1(VideoText::kTmpConvertedMovie).arg(m_strProgrammID);
}
QString CMovieHandling::NameTmpVideoStream() const
{
    return QString::fromLatin1(VideoText::kTmpVideoStream).arg(m_strProgrammID);
}
QString CMovieHandling::NameTmpAudioStream() const
{
    return QString::fromLatin1(VideoText::kTmpAudioStream).arg(m_strProgrammID);
}
QString CMovieHandling::NameTmpRawMovie() const
{
    return QString::fromLatin1(VideoText::kTmpRawMovie).arg(m_strProgrammID);
}

// Probe results live in the private temporary folder, not in the work folder next to the
// destination.
QString CMovieHandling::SrcFormatIniPath() const
{
    return inFolder(TempPath(), NameSrcFormat() + QStringLiteral(".ini"));
}

QString CMovieHandling::SrcVideoIniPath(int v) const
{
    return inFolder(TempPath(), NameSrcVideo().arg(v) + QStringLiteral(".ini"));
}

QString CMovieHandling::SrcVideoExtIniPath(int v) const
{
    return inFolder(TempPath(), NameSrcVideoExt().arg(v) + QStringLiteral(".ini"));
}

QString CMovieHandling::SrcAudioIniPath(int a) const
{
    return inFolder(TempPath(), NameSrcAudio().arg(a) + QStringLiteral(".ini"));
}

QString CMovieHandling::TmpMovieImagePath(const QString &extension) const
{
    return inFolder(TempPath(), NameTmpMovieImage() + QLatin1Char('.') + extension);
}

// The work folder while it is set and exists, else empty.
static QString existingFolder(const QString &folder)
{
    // A folder that was deleted after SetWorkPath counts as unset.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

// The converted copy is always mp4, whatever the destination codec is.
QString CMovieHandling::ConvertedMoviePath() const
{
    return inFolder(existingFolder(m_strWorkPath),
                    AppendVideoExtension(NameTmpConvertedMovie(), QStringLiteral("mpeg4")));
}

QString CMovieHandling::TmpVideoStreamPath(const SJob &job) const
{
    return inFolder(existingFolder(m_strWorkPath), AppendVideoExtension(NameTmpVideoStream(), GetCodecName(job)));
}

// The extension follows the destination codec chosen for that stream by DstAudioCodec.
QString CMovieHandling::TmpAudioStreamPath(const SJob &job, int stream)
{
    const QString folder = existingFolder(m_strWorkPath);
    if (folder.isEmpty())
        return QString();
    return inFolder(folder, AppendAudioExtension(NameTmpAudioStream().arg(stream), DstAudioCodec(job, stream)));
}

QString CMovieHandling::TmpRawMoviePath(const SJob &job) const
{
    return inFolder(existingFolder(m_strWorkPath), AppendVideoExtension(NameTmpRawMovie(), GetCodecName(job)));
}

bool CMovieHandling::ConvertedMovieExists() const
{
    return Helper::FileExists(ConvertedMoviePath());
}

QString CMovieHandling::GetCodecName(const SJob &job)
{
    // Maps to a codec name, which VideoExtension maps to an extension: eCODEC0 gives "mpeg4" and
    // then "mp4", and eCODEC1 gives "uncompressed" and then "avi". Any other value gives "".
    switch (job.m_DstDesc.m_eCodec) {
    case SDstDesc::eCODEC0: return QStringLiteral("mpeg4");
    case SDstDesc::eCODEC1: return QStringLiteral("uncompressed");
    }
    return QString();
}

QString CMovieHandling::VideoExtension(const QString &codecName)
{
    if (codecName == QLatin1String("mpeg4"))
        return QStringLiteral("mp4");
    if (codecName == QLatin1String("uncompressed"))
        return QStringLiteral("avi");
    return QString();
}

QString CMovieHandling::AudioExtension(const QString &audioCodecName)
{
    // Only aac, mp3, ac3 and dts are recognised, and each is its own extension; any other name
    // gives "".
    for (const char *codec : {"aac", "mp3", "ac3", "dts"})
        if (audioCodecName == QLatin1String(codec))
            return audioCodecName;
    return QString();
}

QString CMovieHandling::AppendVideoExtension(const QString &base, const QString &codecName)
{
    return Helper::JoinWithDot(base, VideoExtension(codecName));
}

QString CMovieHandling::AppendAudioExtension(const QString &base, const QString &audioCodecName)
{
    return Helper::JoinWithDot(base, AudioExtension(audioCodecName));
}

QString CMovieHandling::IntToString(int value)
{
    // For example, 42 gives "42".
    return QStringLiteral("%1").arg(value, 0, 10);
}

QString CMovieHandling::SizeToString(const QSize &size)
{
    // For example, QSize(1920, 1080) gives "1920x1080", and the default destination resolution
    // gives "-2x-2".
    return QStringLiteral("%1x%2").arg(size.width(), 0, 10).arg(size.height(), 0, 10);
}

// ---- External programs ---------------------------------------------------------------------------

QProcess *CMovieHandling::OpenPipe(const QStringList &arguments, const char *mode)
{
    const QString program = m_pFFmpeg->GetExePath();
    QStringList shown;
    // Quoting is only for the logged command line; QProcess receives the arguments unquoted.
    shown << (program.contains(QLatin1Char(' ')) ? Helper::Quoted(program) : program);
    for (const QString &argument : arguments)
        shown << (argument.contains(QLatin1Char(' ')) ? Helper::Quoted(argument) : argument);
    Log(QStringLiteral("CMovieHandling::OpenPipe() -> ") + shown.join(QLatin1Char(' ')));
    const bool read = qstrcmp(mode, "rb") == 0;
    // The call is logged even when it is refused for a missing ffmpeg or for a mode other than
    // "rb" or "wb".
    if (program.isEmpty() || (!read && qstrcmp(mode, "wb") != 0))
        return nullptr;

    // The process has no parent, so the caller must delete it.
    auto *process = new QProcess;
    // Standard error stays out of the frame stream; neither pipe leaves an unread channel behind.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardErrorFile(QProcess::nullDevice());
    if (!read)
        process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments, read ? QIODevice::ReadOnly : QIODevice::WriteOnly);
    // -1 waits without a time limit for the start.
    if (!process->waitForStarted(-1)) {
        delete process;
        return nullptr;
    }
    return process;
}

int CMovieHandling::GetMetric(const QStringList &arguments, const QString &iniPath)
{
    if (arguments.isEmpty() || iniPath.isEmpty())
        return 2;
    // An existing probe file counts as success without running ffprobe again, so a second call
    // with the same path returns 0 immediately.
    if (QFileInfo::exists(iniPath))
        return 0;
    if (!m_pFFprobe->RunToFile(arguments, iniPath)) {
        Log(QStringLiteral("CMovieHandling::GetMetric() -> Unable to gain ") + iniPath);
        return 2;
    }
    Log(QStringLiteral("CMovieHandling::GetMetric() -> ") + iniPath + QStringLiteral(" successfully gained."));
    return 0;
}

// ---- Temporary files -----------------------------------------------------------------------------

void CMovieHandling::RemoveIniFiles()
{
    Log(QStringLiteral("CMovieHandling::RemoveIniFiles()"));
    const QString folder = TempPath();
    if (folder.isEmpty())
        return;
    // "?" fills the stream placeholder and "*" follows it, so every stream index and suffix before
    // ".ini" matches.
    const QString pattern = QStringLiteral("%1*.ini");
    const QString any = QStringLiteral("?");
    Helper::RemoveFiles(QDir(folder), {pattern.arg(NameSrcFormat()), pattern.arg(NameSrcVideo().arg(any)),
                                       pattern.arg(NameSrcVideoExt().arg(any)), pattern.arg(NameSrcAudio().arg(any))});
}

void CMovieHandling::RemoveTmpFiles()
{
    Log(QStringLiteral("CMovieHandling::RemoveTmpFiles()"));
    const QString folder = existingFolder(m_strWorkPath);
    if (folder.isEmpty())
        return;
    // The audio pattern matches stream indices of one character, which covers the at most 8 audio
    // streams ProcessJob accepts; any extension matches.
    const QString pattern = QStringLiteral("%1.*");
    const QString any = QStringLiteral("?");
    Helper::RemoveFiles(QDir(folder), {pattern.arg(NameTmpConvertedMovie()), pattern.arg(NameTmpVideoStream()),
                                       pattern.arg(NameTmpAudioStream().arg(any)), pattern.arg(NameTmpRawMovie())});
}
