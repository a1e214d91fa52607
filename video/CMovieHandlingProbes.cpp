// The probes of a video file: ffprobe writes JSON into the job's probe files once per file and job,
// and every question reads the file it needs once.

#include "video/CMovieHandling.h"

#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ValueHelpers.h"
#include "video/CBin.h"
#include "video/VideoProbeFile.h"

#include <QtCore/QThread>

namespace {

using GUI::Log;

// Passed as the -threads argument to ffprobe and ffmpeg, using the machine's ideal thread count.
QString threads()
{
    return QString::number(QThread::idealThreadCount());
}

// The video index of the main video stream, with the job's log lines; -1 when there is none.
int mainVideoStreamOf(const CProbeFormat &format)
{
    // With exactly one video stream, that stream is taken. With none (n < 2 here also covers 0),
    // the result is -1. With two or more, CProbeFormat::MainVideoStream chooses, and its answer is
    // returned without a range check, which MainVideoProbe performs.
    const int n = format.Count(CMovieHandling::eVIDEO);
    int result = -1;
    if (n == 1) {
        Log(QStringLiteral("CMovieHandling::MainVideoStream() -> Video contains only 1 video-stream -> Just taking "
                           "video-stream 0."));
        result = 0;
    } else if (n < 2) {
        Log(QStringLiteral("CMovieHandling::MainVideoStream() -> Video doesn't contain any video streams."));
    } else {
        Log(QStringLiteral("CMovieHandling::MainVideoStream() -> Video contais ") + QString::number(n) +
            QStringLiteral(" video-streams -> Trying to determine the main video-stream."));
        result = format.MainVideoStream();
    }
    Log(QStringLiteral("CMovieHandling::MainVideoStream(): ") + QString::number(result));
    return result;
}

} // namespace

int CMovieHandling::GetFormatMetric(const QString &path)
{
    // A missing file returns 2 without running ffprobe. The format and all streams go into
    // SrcFormatIniPath, which takes no input path, so every query below calls this first for its
    // own path before reading that file, and only a result of 0 counts as usable.
    if (!Helper::FileExists(path))
        return 2;
    const QStringList arguments = {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                                   QStringLiteral("json"), QStringLiteral("-show_format"),
                                   QStringLiteral("-show_streams"), path};
    return GetMetric(arguments, SrcFormatIniPath());
}

QStringList CMovieHandling::VideoStreamArguments(const QString &path, int v)
{
    // GetVideoStreamMetric and MainVideoProbe share these arguments, so both write the same
    // per-stream probe. The selector "v:N" counts only video streams, so v is a video index and
    // not an index among all streams.
    return {QStringLiteral("-v"),           QStringLiteral("quiet"),
            QStringLiteral("-print_format"), QStringLiteral("json"),
            QStringLiteral("-show_entries"), QStringLiteral("stream"),
            QStringLiteral("-select_streams"), QStringLiteral("v:%1").arg(v),
            path};
}

int CMovieHandling::GetVideoStreamMetric(const QString &path, int v)
{
    // The bounds check calls NumStreams, which runs the format probe first. GetMetric results of 0
    // and 1 both map to 0 and anything else maps to 2.
    if (!Helper::FileExists(path) || v < 0 || v >= NumStreams(path, eVIDEO))
        return 2;
    const int result = GetMetric(VideoStreamArguments(path, v), SrcVideoIniPath(v));
    return result == 0 || result == 1 ? 0 : 2;
}

int CMovieHandling::GetVideoStreamMetricExt(const QString &path, int v)
{
    if (!Helper::FileExists(path) || v < 0 || v >= NumStreams(path, eVIDEO))
        return 2;
    // -count_frames makes ffprobe decode the whole stream to fill nb_read_frames, which makes this
    // probe slow. Its output goes to a separate file, so the plain stream probe stays intact.
    const QStringList arguments = {QStringLiteral("-threads"),      threads(),
                                   QStringLiteral("-v"),            QStringLiteral("quiet"),
                                   QStringLiteral("-print_format"), QStringLiteral("json"),
                                   QStringLiteral("-show_entries"), QStringLiteral("stream"),
                                   QStringLiteral("-select_streams"), QStringLiteral("v:%1").arg(v),
                                   QStringLiteral("-count_frames"), path};
    const int result = GetMetric(arguments, SrcVideoExtIniPath(v));
    return result == 0 || result == 1 ? 0 : 2;
}

// Each audio stream gets its own probe file. The result is 0 when at least one probe returned
// exactly 0. Unlike the video probes, a result of 1 does not count here.
int CMovieHandling::GetAudioStreamMetrics(const QString &path)
{
    if (!Helper::FileExists(path))
        return 2;
    bool any = false;
    // The count is taken again after every probe.
    for (int a = 0; a < NumStreams(path, eAUDIO); ++a) {
        const QStringList arguments = {QStringLiteral("-v"),           QStringLiteral("quiet"),
                                       QStringLiteral("-print_format"), QStringLiteral("json"),
                                       QStringLiteral("-show_entries"), QStringLiteral("stream"),
                                       QStringLiteral("-select_streams"), QStringLiteral("a:%1").arg(a),
                                       path};
        if (GetMetric(arguments, SrcAudioIniPath(a)) == 0)
            any = true;
    }
    return any ? 0 : 2;
}

bool CMovieHandling::IsVideoStream(const QString &path, int s)
{
    // When the format probe fails, the answer is false, so no index check against the probe file
    // is attempted.
    if (GetFormatMetric(path) != 0)
        return false;
    return CProbeFormat(CProbeFile::FromPath(SrcFormatIniPath())).IsVideoStream(s);
}

bool CMovieHandling::IsMainVideoStream(const QString &path, int s)
{
    if (GetFormatMetric(path) != 0)
        return false;
    return CProbeFormat(CProbeFile::FromPath(SrcFormatIniPath())).IsMainVideoStream(s);
}

int CMovieHandling::NumStreams(const QString &path, EStreamKind kind)
{
    // A failed format probe counts as zero streams, so loops over streams do not run.
    if (GetFormatMetric(path) != 0)
        return 0;
    return CProbeFormat(CProbeFile::FromPath(SrcFormatIniPath())).Count(kind);
}

int CMovieHandling::MainVideoStream(const QString &path)
{
    // An empty path is rejected before any probe. Both failure and "no video stream" return -1.
    if (path.isEmpty() || GetFormatMetric(path) != 0)
        return -1;
    return mainVideoStreamOf(CProbeFormat(CProbeFile::FromPath(SrcFormatIniPath())));
}

int CMovieHandling::MainVideoProbe(const QString &path)
{
    // Returns v only after that stream's probe file has been written, so callers may read
    // SrcVideoIniPath(v) directly. The range check rejects a chosen index outside the video count.
    if (path.isEmpty() || GetFormatMetric(path) != 0)
        return -1;
    // One reading of the format probe serves the choice and the index check.
    const CProbeFormat format(CProbeFile::FromPath(SrcFormatIniPath()));
    const int v = mainVideoStreamOf(format);
    if (v < 0 || v >= format.Count(eVIDEO))
        return -1;
    const int result = GetMetric(VideoStreamArguments(path, v), SrcVideoIniPath(v));
    return result == 0 || result == 1 ? v : -1;
}

float CMovieHandling::GetDuration(const QString &path)
{
    // A failed probe gives -1; callers test for a positive duration.
    if (GetFormatMetric(path) != 0)
        return -1.0f;
    return float(CProbeFormat(CProbeFile::FromPath(SrcFormatIniPath())).Duration());
}

QString CMovieHandling::GetFrameRate(const QString &path, bool clamp)
{
    const int v = MainVideoProbe(path);
    if (v < 0)
        return QString();
    const QJsonObject stream = CProbeFile::FromPath(SrcVideoIniPath(v)).FirstStream();
    // The text is returned exactly as ffprobe wrote it, for example "30000/1001", and it is empty
    // when the key is absent.
    const QString text = CProbeFile::Text(stream, QStringLiteral("r_frame_rate")).value_or(QString());
    if (text.isEmpty() || !clamp)
        return text;
    // With clamping, a rate of 600/1 rounds to 600, which is above 480, so "30/1" is returned. A
    // rate of 240/1 becomes "120/1". A rate that rounds to 120 or less keeps its original text.
    const int r = Helper::Round(RateToFloat(text));
    if (r > 480) {
        Log(QStringLiteral("CMovieHandling::GetFrameRate() -> ") + text +
            QStringLiteral(" -> Rate completely out of range -> Set to default."));
        return QStringLiteral("%1/1").arg(30);
    }
    if (r > 120) {
        Log(QStringLiteral("CMovieHandling::GetFrameRate() -> ") + text +
            QStringLiteral(" -> Rate too high -> Set to maximum."));
        return QStringLiteral("%1/1").arg(120);
    }
    return text;
}

QString CMovieHandling::SrcFrameRate(const SSrcDesc &src, bool clamp)
{
    // An invalid source gives an empty rate, which later turns into failure because pipes and
    // conversion need a non-empty rate.
    if (!src.IsValid())
        return QString();
    const QString text = GetFrameRate(src.m_strPath, clamp);
    Log(QStringLiteral("CMovieHandling::SrcFrameRate() -> Frame-Rate: ") + text + QStringLiteral("  = ") +
        QString::number(RateToFloat(text)) + QStringLiteral(" FPS"));
    return text;
}

int CMovieHandling::GetNumFrames(const QString &path)
{
    const int v = MainVideoProbe(path);
    if (v < 0)
        return -1;
    const QJsonObject stream = CProbeFile::FromPath(SrcVideoIniPath(v)).FirstStream();
    // The container's nb_frames is used when it is present and non-negative, capped at INT_MAX.
    // Otherwise the frames are counted by decoding, with ffmpeg first and ffprobe as the fallback.
    const auto frames = CProbeFile::Integer(stream, QStringLiteral("nb_frames"));
    int count = -1;
    if (frames && *frames >= 0) {
        count = int(std::min<qint64>(*frames, INT_MAX));
    } else {
        Log(QStringLiteral("CMovieHandling::GetNumFrames() -> Count frames. This may take a while..."));
        count = CountFramesFFmpeg(path, v);
        if (count <= 0)
            count = CountFramesFFprobe(path, v);
        // Both counters failing, or both returning zero, gives -1.
        if (count <= 0)
            count = -1;
    }
    Log(QStringLiteral("CMovieHandling::GetNumFrames() -> Movie contains ") + QString::number(count) +
        QStringLiteral(" Frames."));
    return count;
}

int CMovieHandling::CountFramesFFmpeg(const QString &path, int v)
{
    Log(QStringLiteral("CMovieHandling::CountFramesFFmpeg() -> Video stream: ") + QString::number(v));
    // The stream index is checked against the format probe before ffmpeg is prepared.
    if (path.isEmpty() || v < 0 || v >= NumStreams(path, eVIDEO))
        return -1;
    if (!m_pFFmpeg->Prepare(true) || !m_pFFmpeg->ExeExists())
        return -1;
    // The stream is copied to the null muxer, so nothing is written to disk. The count comes from
    // m_pFFmpeg->m_iFrame once the process has finished, and a non-positive value gives 0.
    const QStringList arguments = {QStringLiteral("-threads"), threads(),
                                   QStringLiteral("-i"),       path,
                                   QStringLiteral("-map"),     QStringLiteral("0:v:%1").arg(v),
                                   QStringLiteral("-c"),       QStringLiteral("copy"),
                                   QStringLiteral("-f"),       QStringLiteral("null"),
                                   QStringLiteral("-")};
    m_pFFmpeg->m_pProcess->start(m_pFFmpeg->GetExePath(), arguments, QIODevice::ReadWrite);
    m_pFFmpeg->m_pProcess->waitForStarted(-1);
    m_pFFmpeg->WaitForFinished();
    return m_pFFmpeg->m_iFrame > 0 ? m_pFFmpeg->m_iFrame : 0;
}

int CMovieHandling::CountFramesFFprobe(const QString &path, int v)
{
    Log(QStringLiteral("CMovieHandling::CountFramesFFprobe() -> Video stream: ") + QString::number(v));
    // Runs the slow -count_frames probe. An absent or negative nb_read_frames gives -1; a large
    // value is capped at INT_MAX.
    if (path.isEmpty() || GetVideoStreamMetricExt(path, v) != 0)
        return -1;
    const QJsonObject stream = CProbeFile::FromPath(SrcVideoExtIniPath(v)).FirstStream();
    const auto frames = CProbeFile::Integer(stream, QStringLiteral("nb_read_frames"));
    if (!frames || *frames < 0)
        return -1;
    return int(std::min<qint64>(*frames, INT_MAX));
}

QSize CMovieHandling::GetResolution(const QString &path)
{
    // The result stays (-1,-1) unless both sides are present and their magnitude lies within 1 to
    // 32767. Negative sides are taken as their absolute value.
    QSize result(-1, -1);
    const int v = MainVideoProbe(path);
    if (v < 0)
        return result;
    const QJsonObject stream = CProbeFile::FromPath(SrcVideoIniPath(v)).FirstStream();
    const auto width = CProbeFile::Integer(stream, QStringLiteral("width"));
    const auto height = CProbeFile::Integer(stream, QStringLiteral("height"));
    // Sides beyond 32767 would overflow the frame buffers; they count as absent.
    const auto usable = [](const std::optional<qint64> &side) {
        return side && std::llabs(*side) >= 1 && std::llabs(*side) <= 32767;
    };
    if (usable(width) && usable(height))
        result = QSize(int(std::llabs(*width)), int(std::llabs(*height)));
    const auto rotation = CProbeFile::Rotation(stream);
    // A rotation of plus or minus 90 swaps the sides, so a 1920x1080 stream tagged 90 reports
    // 1080x1920.
    if (rotation && (*rotation == 90 || *rotation == -90))
        result.transpose();
    return result;
}

QSize CMovieHandling::SrcResolution(const SSrcDesc &src)
{
    if (!src.IsValid())
        return QSize(0, 0);
    // Probe and temporary files are cleared first, so a new source is never answered from an
    // earlier probe file.
    RemoveIniFiles();
    RemoveTmpFiles();
    return GetResolution(src.m_strPath);
}

QSize CMovieHandling::DstResolution(const SJob &job)
{
    if (!job.m_SrcDesc.IsValid())
        return QSize(-1, -1);
    if (!job.m_DstDesc.IsValid()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        return QSize(-1, -1);
    }
    const QSize size = job.m_DstDesc.m_iResolution;
    // A destination size with both sides positive takes precedence. Otherwise, for example after
    // Reset's -2x-2, the job input's own resolution is used.
    if (size.width() >= 1 && size.height() >= 1)
        return size;
    return GetResolution(InputPath(job.m_SrcDesc, true));
}

QString CMovieHandling::GetAudioCodec(const QString &path, int a)
{
    // All audio probe files are written first, and the result is ignored. A missing file or key
    // gives an empty codec through value_or.
    GetAudioStreamMetrics(path);
    if (path.isEmpty() || a < 0)
        return QString();
    const QJsonObject stream = CProbeFile::FromPath(SrcAudioIniPath(a)).FirstStream();
    return CProbeFile::Text(stream, QStringLiteral("codec_name")).value_or(QString());
}

QString CMovieHandling::DstAudioCodec(const SJob &job, int j)
{
    const QString codec = GetAudioCodec(InputPath(job.m_SrcDesc, true), j);
    if (codec.isEmpty())
        return QString();
    // A source codec for which AudioExtension knows no extension is re-encoded to "aac"; any other
    // codec is kept as it is.
    return AudioExtension(codec).isEmpty() ? QStringLiteral("aac") : codec;
}
