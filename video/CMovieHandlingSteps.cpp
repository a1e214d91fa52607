// The steps of a video job: source conversion, the frame loop between two ffmpeg processes, the
// audio mux, the finalisation with the source's metadata, and single-frame extraction.

#include "video/CMovieHandling.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Progress.h"
#include "gui/HelperBuffers.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/ValueHelpers.h"
#include "video/CBin.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>

#include <algorithm>
#include <new>

// When this hook is set, it replaces shell->processVideoFrame for every frame. It receives the
// decoded source buffer and must leave the full destination frame in dst, because dst is written
// to the encoder as it stands.
std::function<void(Helper::CRGB24Buffer &, Helper::CRGB24Buffer &)> CMovieHandling::s_FrameHook;

namespace {

const char kDstInvalid[] = "CMovieHandling::SDstDesc::IsValid() -> Failed.";

using GUI::Log;

QString threads()
{
    return QString::number(QThread::idealThreadCount());
}

// Formats a pointer in hexadecimal for the pipe log lines.
QString addr(const void *p)
{
    return QStringLiteral("0x") + QString::number(quintptr(p), 16);
}

bool renameFile(const QString &from, const QString &to)
{
    // Empty paths are refused. QFile::rename does not overwrite an existing target, so a leftover
    // destination makes the rename fail.
    return !from.isEmpty() && !to.isEmpty() && QFile::rename(from, to);
}

} // namespace

// ---- Frame pipes -----------------------------------------------------------------------------------

QProcess *CMovieHandling::OpenReadPipe(const SSrcDesc &src, const QString &rate, bool withRate)
{
    // The decoder writes raw rgb24 frames to stdout. -r is added only when withRate is set, that
    // is when the clamped rate differs from the stream's own. In that case ffmpeg drops or repeats
    // frames so that the count matches the encoder's rate.
    QProcess *stream = nullptr;
    if (!rate.isEmpty() && m_pFFmpeg->ExeExists()) {
        QStringList args = {QStringLiteral("-threads"), threads(), QStringLiteral("-v"), QStringLiteral("quiet"),
                            QStringLiteral("-i"), InputPath(src, true), QStringLiteral("-f"),
                            QStringLiteral("image2pipe")};
        if (withRate)
            args << QStringLiteral("-r") << rate;
        args << QStringLiteral("-vcodec") << QStringLiteral("rawvideo") << QStringLiteral("-pix_fmt")
             << QStringLiteral("rgb24") << QStringLiteral("-");
        stream = OpenPipe(args, "rb");
    }
    Log(QStringLiteral("CMovieHandling::OpenReadPipe(): ") + (stream ? addr(stream) : QStringLiteral("0")));
    return stream;
}

QProcess *CMovieHandling::OpenWritePipe(const SJob &job, const QString &rate)
{
    QProcess *stream = nullptr;
    // The encoder reads frames of exactly DstResolution at the given rate from stdin. -an leaves
    // audio out, and ProcessAudio adds it later. A null return follows when the rate is empty, the
    // executable is missing, the size is not positive or SetWriteParam refuses.
    const QSize size = DstResolution(job);
    QStringList codec;
    if (!rate.isEmpty() && m_pFFmpeg->ExeExists() && size.width() > 0 && size.height() > 0 &&
        SetWriteParam(codec, job)) {
        QStringList args = {QStringLiteral("-threads"), threads(),          QStringLiteral("-v"),
                            QStringLiteral("quiet"),    QStringLiteral("-f"), QStringLiteral("rawvideo"),
                            QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-s"),
                            SizeToString(size),         QStringLiteral("-r"), rate,
                            QStringLiteral("-i"),       QStringLiteral("-")};
        args << codec << QStringLiteral("-an") << QStringLiteral("-y") << TmpVideoStreamPath(job);
        stream = OpenPipe(args, "wb");
    }
    Log(QStringLiteral("CMovieHandling::OpenWritePipe(): ") + (stream ? addr(stream) : QStringLiteral("0")));
    return stream;
}

bool CMovieHandling::SetWriteParam(QStringList &arguments, const SJob &job)
{
    // eCODEC0 requires a non-negative quality parameter, used as -crf. eCODEC1 writes raw RGBA and
    // ignores the parameter. Any other codec value returns false.
    const int q = job.m_DstDesc.GetQualityParam();
    Log(QStringLiteral("CMovieHandling::SetWriteParam() -> Codec: ") + QString::number(int(job.m_DstDesc.m_eCodec)) +
        QStringLiteral("   Quality parameter: ") + QString::number(q));
    switch (job.m_DstDesc.m_eCodec) {
    case SDstDesc::eCODEC0:
        if (q < 0)
            return false;
        arguments << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-pix_fmt")
                  << QStringLiteral("yuv420p") << QStringLiteral("-crf") << QString::number(q);
        return true;
    case SDstDesc::eCODEC1:
        arguments << QStringLiteral("-c:v") << QStringLiteral("rawvideo") << QStringLiteral("-pix_fmt")
                  << QStringLiteral("rgba");
        return true;
    }
    return false;
}

qint64 CMovieHandling::WriteFrame(const uint8_t *bytes, qint64 count, QProcess *stream)
{
    if (!bytes || !stream || stream->state() != QProcess::Running)
        return 0;
    // After writing, the call blocks until Qt's write buffer has drained into the pipe. The return
    // value is the number of bytes actually flushed, so the caller can compare it with count. A
    // process that is not running gives 0.
    const qint64 n = stream->write(reinterpret_cast<const char *>(bytes), count);
    if (n <= 0)
        return 0;
    while (stream->bytesToWrite() > 0)
        if (!stream->waitForBytesWritten(-1))
            break;
    return std::max<qint64>(0, n - stream->bytesToWrite());
}

namespace {

// Reads until the frame is whole or the decoder's output has ended; the bytes read.
qint64 readFrame(QProcess *stream, uint8_t *data, qint64 count)
{
    // A pipe read returns whatever is available, so reading loops until the frame is whole.
    // waitForReadyRead fails once the decoder's output ends, and the caller then receives a short
    // count.
    qint64 got = 0;
    while (data && got < count) {
        if (stream->bytesAvailable() <= 0 && !stream->waitForReadyRead(-1))
            break;
        const qint64 n = stream->read(reinterpret_cast<char *>(data + got), count - got);
        if (n < 0)
            break;
        got += n;
    }
    return got;
}

QString megabytes(qint64 bytes)
{
    // Bytes are shown in MiB with one decimal; for example, 6220800 bytes becomes 5.9.
    return QString::number(Helper::RoundToDecimals(float(double(bytes) / 1048576.0), 1));
}

} // namespace

// Returns 0 on success and 2 on failure or abort. The encoded, silent stream is left at
// TmpVideoStreamPath for ProcessAudio.
int CMovieHandling::ProcessVideo(const SJob &job)
{
    Log(QStringLiteral("CMovieHandling::ProcessVideo()"));
    int result = 2;
    auto finish = [&] {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Ret: ") + QString::number(result));
        return result;
    };
    if (!job.m_SrcDesc.IsValid())
        return finish();
    if (!job.m_DstDesc.IsValid()) {
        Log(QLatin1String(kDstInvalid));
        return finish();
    }
    if (m_pProgressThread) {
        HDRProgressThread::setProgressTitle(tr("MovieHandling Processing Video File (Video)"));
        HDRProgressThread::reportProgress(CATEGORY_VIDEOCOUNT, 0.0f);
        HDRProgressThread::reportProgress(CATEGORY_VIDEOPROCESS, 0.0f);
    }
    const QString input = InputPath(job.m_SrcDesc, true);
    const QString rate = GetFrameRate(input, true);
    const float fps = RateToFloat(rate);
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Frame-Rate: ") + rate + QStringLiteral("  = ") +
        QString::number(fps) + QStringLiteral(" FPS"));
    // When clamping left the rate unchanged, the frame count comes from the probe. Otherwise the
    // estimate is duration times fps, so a 10 s clip clamped to 120 fps expects 1200 frames.
    const bool same = rate == GetFrameRate(input, false);
    const int expected = same ? GetNumFrames(input) : Helper::Round(GetDuration(input) * fps);
    if (m_pProgressThread)
        HDRProgressThread::reportProgress(CATEGORY_VIDEOCOUNT, 1.0f);
    const QSize srcSize = GetResolution(input);
    const QSize dstSize = DstResolution(job);
    if (expected < 1 || srcSize.width() < 1 || srcSize.height() < 1 || dstSize.width() < 1 || dstSize.height() < 1)
        return finish();

    // 64-bit sizes: the sides come from probe output.
    const qint64 srcBytes = qint64(srcSize.width()) * srcSize.height() * 3;
    // A 1920x1080 frame needs 1920*1080*3 = 6220800 bytes.
    const qint64 dstBytes = qint64(dstSize.width()) * dstSize.height() * 3;
    Helper::CRGB24Buffer src, dst;
    uint8_t *srcData = nullptr, *dstData = nullptr;
    // A failed allocation throws, for example std::bad_alloc, which is a std::exception. Both the
    // catch and the null checks below end in failure after both buffers are destroyed.
    try {
        src.Create(srcSize, Helper::eCP_ON_CREATE);
        dst.Create(dstSize, Helper::eCP_ON_CREATE);
        srcData = src.HandleClearPolicy();
        dstData = dst.HandleClearPolicy();
    } catch (const std::exception &) {
        srcData = dstData = nullptr;
    }
    if (!srcData || !dstData) {
        src.Destroy();
        dst.Destroy();
        return finish();
    }
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Src frames Resolution: %1x%2   Size: %3 MB.")
            .arg(srcSize.width())
            .arg(srcSize.height())
            .arg(megabytes(srcBytes)));
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Dst frames Resolution: %1x%2   Size: %3 MB.")
            .arg(dstSize.width())
            .arg(dstSize.height())
            .arg(megabytes(dstBytes)));

    // !same makes the decoder resample to the clamped rate, so that it delivers frames at the rate
    // the encoder is told.
    QProcess *decoder = OpenReadPipe(job.m_SrcDesc, rate, !same);
    QProcess *encoder = OpenWritePipe(job, rate);
    // The cast gives null when the parent does not implement IShellServices. With no hook set
    // either, dst is written unchanged.
    auto *shell = dynamic_cast<IShellServices *>(parent());
    int count = 0;
    bool early = false;
    if (decoder && encoder) {
        while (!m_bAbort) {
            bool last = false;
            const qint64 got = readFrame(decoder, srcData, srcBytes);
            // A short read ends the loop, which is the normal way the last frame is reached.
            if (got == srcBytes) {
                if (s_FrameHook)
                    s_FrameHook(src, dst);
                else if (shell)
                    shell->processVideoFrame(src, dst);
                const qint64 written = WriteFrame(dstData, dstBytes, encoder);
                // Only frames that were fully written count towards progress and the success
                // threshold.
                if (written == dstBytes) {
                    ++count;
                    if (m_pProgressThread)
                        HDRProgressThread::reportProgress(CATEGORY_VIDEOPROCESS, float(count) / float(expected));
                } else {
                    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> write aborted -> (%1 bytes of %2 bytes)")
                            .arg(written)
                            .arg(dstBytes));
                    // A process pipe has no error number to report.
                    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> errno: 0\n"));
                    early = true;
                    last = true;
                }
            } else {
                Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Read aborted -> (%1 bytes of %2 bytes)")
                        .arg(got)
                        .arg(srcBytes));
                Log(QStringLiteral("CMovieHandling::ProcessVideo() -> errno: 0\n"));
                last = true;
            }
            // The event loop runs between frames, and m_bAbort is checked at the top of the next
            // pass.
            Helper::ProcessPendingEvents();
            if (last)
                break;
        }
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Frames processed: ") + QString::number(count));
    }
    if (m_bAbort)
        early = true;

    if (decoder) {
        if (early) {
            // A decoder blocked on a full pipe never ends by itself.
            decoder->closeReadChannel(QProcess::StandardOutput);
            // The decoder gets one second to exit after its output is closed, and is killed if it
            // does not.
            if (!decoder->waitForFinished(1000))
                decoder->kill();
        }
        decoder->waitForFinished(-1);
        delete decoder;
    }
    bool encoded = false;
    if (encoder) {
        // Closing stdin signals the end of input to ffmpeg. Without this, the unbounded wait below
        // would never return.
        encoder->closeWriteChannel();
        // The tail of a video takes time to encode.
        encoder->waitForFinished(-1);
        encoded = encoder->exitStatus() == QProcess::NormalExit && encoder->exitCode() == 0;
        if (!encoded)
            Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Encoder failed: ") +
                QString::number(encoder->exitCode()));
        delete encoder;
    }
    src.Destroy();
    dst.Destroy();

    if (m_bAbort) {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Aborted."));
        result = 2;
    } else {
        // Success needs at least half the expected frames, and at least one, plus a clean encoder
        // exit and an existing temporary stream. For example, an expected count of 300 needs 150.
        const int needed = std::max(1, Helper::Round(float(expected) * 0.5f));
        result = count >= needed && encoded && Helper::FileExists(TmpVideoStreamPath(job)) ? 0 : 2;
    }
    if (m_pProgressThread)
        HDRProgressThread::reportProgress(CATEGORY_VIDEOPROCESS, 1.0f);
    return finish();
}

// ---- Frame extraction and source conversion --------------------------------------------------------

QString CMovieHandling::ExtractFrame(const QString &path, const QString &extension, int positionMs,
                                     int maxReductionMs, bool accurateSeek, const QSize &size)
{
    // The position is clamped to 0 or more, and the maximum reduction is capped at the position.
    const int p = std::max(0, positionMs);
    const int m = std::min(p, maxReductionMs);
    Log(QStringLiteral("CMovieHandling::ExtractFrame() -> At position: %1 ms - Max TimeReduction: %2 ms").arg(p).arg(m));
    if (!Helper::FileExists(path) || extension.isEmpty() || m < 0)
        return QString();
    const int e = Helper::Round(GetDuration(path) * 1000.0f);
    if (e <= 0)
        return QString();
    const QString out = TmpMovieImagePath(extension);
    if (out.isEmpty())
        return QString();
    const bool scale = size.width() >= 1 && size.height() >= 1;
    // The loop starts at t = p. Each failed extraction adds 500 ms to s, and the next pass
    // subtracts the grown s, giving p, p-500, p-1500. There are at most three tries, and a retry
    // happens only while t is past 90% of the duration.
    int t = p, s = 0, k = 0;
    while (k < 3) {
        t -= s;
        if (t < 0)
            return QString();
        // The old image is removed first, so that the existence check below reflects this run
        // alone.
        if (QFileInfo::exists(out))
            QFile::remove(out);
        // An accurate seek runs on a single thread, while a fast seek uses all threads.
        QStringList args = {QStringLiteral("-threads"), accurateSeek ? QStringLiteral("1") : threads(),
                            accurateSeek ? QStringLiteral("-accurate_seek") : QStringLiteral("-noaccurate_seek"),
                            QStringLiteral("-ss"), Helper::TimeCodeText(t), QStringLiteral("-i"), path,
                            QStringLiteral("-frames:v"), QStringLiteral("1")};
        if (scale) {
            Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Resize -> w: %1 - h: %2")
                    .arg(size.width())
                    .arg(size.height()));
            args << QStringLiteral("-vf") << QStringLiteral("scale=%1:%2").arg(size.width()).arg(size.height());
        }
        args << QStringLiteral("-q:v") << QStringLiteral("2") << QStringLiteral("-y") << out;
        if (m_pFFmpeg->Run(args, true, false)) {
            if (QFileInfo::exists(out)) {
                Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Try %1 -> Image has been extracted.").arg(k));
                return out;
            }
            Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Try %1 -> Image couldn't be extracted.").arg(k));
            if (m < 1 || s > m) {
                Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Extraction has been aborted."));
                return QString();
            }
            s += 500;
            Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Time reduced: %1 ms").arg(s));
        }
        // For example, with a duration of 10000 ms, a position of 9800 and a maximum of 2000, the
        // tries are 9800 and 9300. After the second failure t is 8300, which is not above 9000, so
        // nothing is returned.
        if (t > 0.9 * e) {
            ++k;
        } else {
            Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Extraction at position %1 of %2 ms Doesn't work -> "
                               "Stop immediately.")
                    .arg(t)
                    .arg(e));
            return QString();
        }
    }
    return QString();
}

void CMovieHandling::SetConvertParam(QStringList &arguments, const SJob &job)
{
    // Quality 0 maps to fast/baseline/96k, 1 and 2 to medium/main/128k, and 3 and 4 to
    // slow/high/192k. Any other value adds no codec arguments.
    const char *preset = nullptr, *profile = nullptr, *bitrate = nullptr;
    switch (int(job.m_DstDesc.m_eQuality)) {
    case 0: preset = "fast", profile = "baseline", bitrate = "96k"; break;
    case 1:
    case 2: preset = "medium", profile = "main", bitrate = "128k"; break;
    case 3:
    case 4: preset = "slow", profile = "high", bitrate = "192k"; break;
    default: return;
    }
    Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset %1 / Profile %2.")
            .arg(QLatin1String(preset), QLatin1String(profile)));
    arguments << QStringLiteral("-vcodec") << QStringLiteral("libx264") << QStringLiteral("-preset")
              << QLatin1String(preset) << QStringLiteral("-profile:v") << QLatin1String(profile)
              << QStringLiteral("-acodec") << QStringLiteral("aac") << QStringLiteral("-b:a") << QLatin1String(bitrate);
}

// Returns 1 when the source needs no conversion, 0 when converted, 2 on failure and 3 on abort. It
// reads the job input with InputPath(…, false), while the later steps use true.
int CMovieHandling::ConvertVideo(const SJob &job)
{
    Log(QStringLiteral("CMovieHandling::ConvertVideo()"));
    int result = 2;
    auto finish = [&] {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Ret: ") + QString::number(result));
        return result;
    };
    if (!job.m_SrcDesc.IsValid())
        return finish();
    if (!job.m_DstDesc.IsValid()) {
        Log(QLatin1String(kDstInvalid));
        return finish();
    }
    if (!job.m_SrcDesc.NeedsConversion()) {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Not necessary."));
        result = 1;
        return finish();
    }
    Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Converting..."));
    if (m_pProgressThread) {
        HDRProgressThread::setProgressTitle(tr("MovieHandling Processing Video File (Converting)"));
        HDRProgressThread::reportProgress(CATEGORY_VIDEOCONVERT, 0.0f);
    }
    const QString source = InputPath(job.m_SrcDesc, false);
    if (!Helper::FileExists(source))
        return finish();
    const float duration = GetDuration(source);
    const QString rate = GetFrameRate(source, true);
    const QString out = ConvertedMoviePath();
    Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Frame-Rate: ") + rate + QStringLiteral("  = ") +
        QString::number(RateToFloat(rate)) + QStringLiteral(" FPS"));
    if (!(duration > 0.0f) || rate.isEmpty() || out.isEmpty())
        return finish();
    // The expected frame count serves only for progress; for example, 25 fps over 12.0 s gives 300
    // frames.
    const int expected = Helper::Round(RateToFloat(rate) * duration);
    QStringList args = {QStringLiteral("-threads"), threads(), QStringLiteral("-loglevel"), QStringLiteral("repeat"),
                        QStringLiteral("-i"),       source,    QStringLiteral("-r"),        rate};
    SetConvertParam(args, job);
    args << QStringLiteral("-y") << out;
    if (!m_pFFmpeg->Run(args, false, true))
        return finish();
    QProcess *process = m_pFFmpeg->m_pProcess;
    // Progress comes from m_pFFmpeg->m_iFrame while the process runs, and it is clamped to 0 or
    // more before dividing.
    while (!m_bAbort && process->state() != QProcess::NotRunning) {
        if (expected > 0 && m_pProgressThread)
            HDRProgressThread::reportProgress(CATEGORY_VIDEOCONVERT,
                                              float(std::max(0, m_pFFmpeg->m_iFrame)) / float(expected));
        // Wakes as soon as the conversion ends.
        process->waitForFinished(100);
        Helper::ProcessPendingEvents();
    }
    if (m_pProgressThread)
        HDRProgressThread::reportProgress(CATEGORY_VIDEOCONVERT, 1.0f);
    if (m_bAbort) {
        m_pFFmpeg->Kill();
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Aborted."));
        Helper::RemoveFile(out);
        // An abort gets its own result, 3, and removes the partial output.
        result = 3;
    } else if (!m_pFFmpeg->m_bFinished) {
        // A half-written copy would otherwise become the job's input.
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Conversion failed."));
        Helper::RemoveFile(out);
        result = 2;
    } else {
        result = 0;
    }
    return finish();
}

// ---- Audio and metadata ------------------------------------------------------------------------------

int CMovieHandling::ProcessAudio(const SJob &job)
{
    Log(QStringLiteral("CMovieHandling::ProcessAudio()"));
    int result = 2;
    auto finish = [&] {
        Log(QStringLiteral("CMovieHandling::ProcessAudio() -> Ret: ") + QString::number(result));
        return result;
    };
    if (!job.m_SrcDesc.IsValid())
        return finish();
    if (!job.m_DstDesc.IsValid()) {
        Log(QLatin1String(kDstInvalid));
        return finish();
    }
    // The video-only stream from ProcessVideo must exist. The raw movie is what ProcessMetadata
    // reads next.
    const QString stream = TmpVideoStreamPath(job);
    const QString raw = TmpRawMoviePath(job);
    if (stream.isEmpty() || raw.isEmpty() || !Helper::FileExists(stream))
        return finish();
    // Audio is muxed only when the job asks for it and the input has audio streams.
    if (job.m_DstDesc.m_bCopyAudio && NumStreams(InputPath(job.m_SrcDesc, true), eAUDIO) > 0) {
        if (m_pProgressThread) {
            HDRProgressThread::setProgressTitle(tr("MovieHandling Processing Video File (Audio)"));
            HDRProgressThread::reportProgress(CATEGORY_VIDEOAUDIO, 0.0f);
        }
        result = ExtractAudio(job) && CombineVideoAudio(job) ? 0 : 2;
        if (m_pProgressThread)
            HDRProgressThread::reportProgress(CATEGORY_VIDEOAUDIO, 1.0f);
    }
    // Whenever no raw movie exists at this point (audio skipped, not present or failed), the
    // silent stream is renamed to the raw path and the result is set to 0.
    if (!Helper::FileExists(raw)) {
        renameFile(stream, raw);
        Log(QStringLiteral("CMovieHandling::ProcessAudio() -> Audio has been skipped."));
        result = 0;
    }
    return finish();
}

bool CMovieHandling::ExtractAudio(const SJob &job)
{
    Log(QStringLiteral("CMovieHandling::ExtractAudio()"));
    if (!job.m_SrcDesc.IsValid())
        return false;
    if (!job.m_DstDesc.IsValid()) {
        Log(QLatin1String(kDstInvalid));
        return false;
    }
    const QString input = InputPath(job.m_SrcDesc, true);
    if (!Helper::FileExists(input))
        return false;
    const int n = NumStreams(input, eAUDIO);
    int written = 0;
    for (int j = 0; j < n; ++j) {
        const QString codec = GetAudioCodec(input, j);
        const QString target = DstAudioCodec(job, j);
        if (codec.isEmpty() || target.isEmpty())
            continue;
        QString codecArgument;
        // Because DstAudioCodec returns the source codec unless it has no known extension, codecs
        // that differ are re-encoded to "aac". Known codecs are copied.
        if (codec == target) {
            codecArgument = QStringLiteral("copy");
            Log(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream%1 -> '.%2' -> Just copy audio stream.")
                    .arg(j)
                    .arg(codec));
        } else {
            codecArgument = target;
            Log(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream%1 -> '.%2' -> Audio stream needs to be "
                               "converted to -> '%3'.")
                    .arg(j)
                    .arg(codec, target));
        }
        const QString out = TmpAudioStreamPath(job, j);
        if (!out.isEmpty()) {
            const QStringList args = {QStringLiteral("-threads"), threads(), QStringLiteral("-i"), input,
                                      QStringLiteral("-map"), QStringLiteral("0:a:%1").arg(j),
                                      QStringLiteral("-acodec"), codecArgument, QStringLiteral("-vn"),
                                      QStringLiteral("-y"), out};
            if (m_pFFmpeg->Run(args, true, false) && m_pFFmpeg->m_bFinished)
                ++written;
        }
        // Extraction fills the first half of the audio progress, and the mux completes it in
        // ProcessAudio.
        if (m_pProgressThread)
            HDRProgressThread::reportProgress(CATEGORY_VIDEOAUDIO, float(written) / float(n) * 0.5f);
    }
    if (m_pProgressThread)
        HDRProgressThread::reportProgress(CATEGORY_VIDEOAUDIO, 0.5f);
    Log(QStringLiteral("CMovieHandling::ExtractAudio() -> Found %1 Stream(s).").arg(written));
    return written > 0;
}

bool CMovieHandling::CombineVideoAudio(const SJob &job)
{
    Log(QStringLiteral("CMovieHandling::CombineVideoAudio()"));
    const QString stream = TmpVideoStreamPath(job);
    const QString raw = TmpRawMoviePath(job);
    if (!Helper::FileNotEmpty(stream) || raw.isEmpty())
        return false;
    QStringList inputs, maps, codecs;
    int position = 0;
    // Only temporary audio files 0 to 7 are scanned, and empty or missing ones are skipped. The
    // video is input 0, and each present audio file becomes input position+1 and output audio
    // stream position. For example, files for streams 0 and 2 give -map 1:a -map 2:a.
    for (int j = 0; j < 8; ++j) {
        const QString audio = TmpAudioStreamPath(job, j);
        if (audio.isEmpty() || !Helper::FileNotEmpty(audio))
            continue;
        inputs << QStringLiteral("-i") << audio;
        maps << QStringLiteral("-map") << QStringLiteral("%1:a").arg(position + 1);
        codecs << QStringLiteral("-c:a:%1").arg(position) << QStringLiteral("copy");
        ++position;
    }
    QStringList args = {QStringLiteral("-threads"), threads(), QStringLiteral("-i"), stream};
    args << inputs << QStringLiteral("-map") << QStringLiteral("0:v") << maps << QStringLiteral("-c:v:0")
         << QStringLiteral("copy") << codecs << QStringLiteral("-y") << raw;
    // The old raw movie is removed first, so that a failed mux cannot leave a stale file behind
    // for ProcessMetadata.
    if (Helper::FileExists(raw))
        QFile::remove(raw);
    if (!m_pFFmpeg->ExeExists())
        return false;
    if (m_pFFmpeg->Run(args, true, false) && m_pFFmpeg->m_bFinished)
        return true;
    // A partial mux result is deleted, so that ProcessAudio falls back to renaming the silent
    // stream.
    if (Helper::FileExists(raw)) {
        QFile::remove(raw);
        Log(QStringLiteral("CMovieHandling::CombineVideoAudio() -> "));
    }
    return false;
}

int CMovieHandling::ProcessMetadata(const SJob &job)
{
    Log(QStringLiteral("CMovieHandling::ProcessMetadata()"));
    int result = 2;
    auto finish = [&] {
        if (m_pProgressThread)
            HDRProgressThread::reportProgress(CATEGORY_VIDEOMETADATA, 1.0f);
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Ret: ") + QString::number(result));
        return result;
    };
    // These early returns bypass finish, so no final progress is reported for an invalid job.
    if (!job.m_SrcDesc.IsValid()) {
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Ret: 2"));
        return 2;
    }
    if (!job.m_DstDesc.IsValid()) {
        Log(QLatin1String(kDstInvalid));
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Ret: 2"));
        return 2;
    }
    if (m_pProgressThread) {
        HDRProgressThread::setProgressTitle(tr("MovieHandling Processing Video File (Finalisation)"));
        HDRProgressThread::reportProgress(CATEGORY_VIDEOMETADATA, 0.0f);
    }
    const QString source = InputPath(job.m_SrcDesc, false);
    const QString raw = TmpRawMoviePath(job);
    const QString dst = DstFilePath(job);
    if (!Helper::FileExists(source) || !Helper::FileExists(raw) || dst.isEmpty())
        return finish();
    if (job.m_DstDesc.m_bCopyMetadata) {
        const int videos = NumStreams(source, eVIDEO);
        const int audios = NumStreams(source, eAUDIO);
        const bool audio = job.m_DstDesc.m_bCopyAudio && audios > 0;
        // Input 0 is the raw movie, which supplies the streams, and input 1 is the source, which
        // supplies global metadata. Chapters are dropped.
        QStringList args = {QStringLiteral("-i"), raw, QStringLiteral("-i"), source};
        if (videos > 0)
            args << QStringLiteral("-map") << QStringLiteral("0:v");
        // Optional: the raw movie lacks audio when its extraction or mux failed.
        if (audio)
            args << QStringLiteral("-map") << QStringLiteral("0:a?");
        args << QStringLiteral("-map_chapters") << QStringLiteral("-1") << QStringLiteral("-map_metadata")
             << QStringLiteral("1");
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num video-streams: ") + QString::number(videos));
        // With exactly one video stream, its stream metadata is copied from the source, and the
        // rotate tag is then overwritten with 0.
        if (videos == 1) {
            args << QStringLiteral("-map_metadata:s:v:0") << QStringLiteral("1:s:v:0")
                 << QStringLiteral("-metadata:s:v:0") << QStringLiteral("rotate=0");
            Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Possible rotation has been removed."));
        }
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num audio-streams: ") + QString::number(audios));
        // Audio stream i takes the metadata of the source's audio stream i. This assumes the raw
        // movie kept the source's audio order.
        for (int i = 0; i < audios; ++i)
            args << QStringLiteral("-map_metadata:s:a:%1").arg(i) << QStringLiteral("1:s:a:%1").arg(i);
        if (videos > 0)
            args << QStringLiteral("-c:v") << QStringLiteral("copy");
        if (audio)
            args << QStringLiteral("-c:a") << QStringLiteral("copy");
        args << dst;
        if (m_pFFmpeg->Run(args, true, false)) {
            if (m_pFFmpeg->m_bFinished) {
                Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Metadata have been included."));
                result = 0;
            } else if (Helper::FileExists(dst)) {
                // A partial destination must not replace the good raw movie.
                QFile::remove(dst);
            }
        }
    }
    // When no destination was written (metadata disabled or the run failed), the raw movie itself
    // is renamed to the destination and the result is 0.
    if (!Helper::FileExists(dst)) {
        renameFile(raw, dst);
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Metadata have been skipped."));
        result = 0;
    }
    return finish();
}
