/*
 * Turns the JSON that ffprobe writes into checked answers. CProbeFile parses the bytes once and
 * keeps the root object, and its static readers all go through present(), so every member is
 * judged the same way. CProbeFormat builds on those readers. Its constructor fixes the stream
 * count first, then keeps one stream object per index below that count, then counts the video
 * streams. Stream queries take the absolute "index" member from the JSON, not the position in the
 * array.
 */
#include "video/VideoProbeFile.h"

#include "video/CMovieHandling.h"
#include "video/VideoTexts.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>

#include <cmath>

namespace {

// The member as a usable value: absent when missing, null, empty or "N/A".
std::optional<QJsonValue> present(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (value.isString()) {
        const QString text = value.toString();
        if (text.isEmpty() || text == QLatin1String(VideoText::kNotAvailable))
            return std::nullopt;
    }
    // Booleans, arrays and objects are refused here, so the typed readers below only ever see a
    // string or a number.
    if (!value.isString() && !value.isDouble())
        return std::nullopt;
    return value;
}

} // namespace

CProbeFile CProbeFile::FromPath(const QString &path)
{
    QFile file(path);
    // An empty path, or one that cannot be opened, gives the default reader, whose IsValid is
    // false.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return CProbeFile();
    // A probe of a sane video is a few kilobytes; a huge file is not ffprobe's.
    return FromBytes(file.read(16 * 1024 * 1024));
}

CProbeFile CProbeFile::FromBytes(const QByteArray &bytes)
{
    CProbeFile result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A top-level JSON array is refused as well, so m_bValid stays false and every caller's
    // IsValid check fails.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return result;
    result.m_Root = document.object();
    result.m_bValid = true;
    return result;
}

QJsonObject CProbeFile::FirstStream() const
{
    const QJsonArray streams = m_Root.value(QLatin1String("streams")).toArray();
    if (streams.isEmpty())
        return QJsonObject();
    return streams.at(0).toObject();
}

std::optional<QString> CProbeFile::Text(const QJsonObject &object, const QString &key)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (value->isString())
        return value->toString();
    // With the 'g' format, trailing zeros are dropped, so 25 prints as "25", and 17 significant
    // digits keep the double's full precision.
    return QString::number(value->toDouble(), 'g', 17);
}

std::optional<qint64> CProbeFile::Integer(const QJsonObject &object, const QString &key)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (value->isDouble()) {
        const double d = value->toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        // Bounded well inside qint64, so the callers' own bounds decide.
        return qint64(std::clamp(d, -1e15, 1e15));
    }
    bool ok = false;
    // Only base 10 is read, so text such as "0x10" or "abc" fails and gives 0 rather than absent.
    const qint64 n = value->toString().toLongLong(&ok, 10);
    return ok ? n : 0;
}

std::optional<double> CProbeFile::Real(const QJsonObject &object, const QString &key)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (value->isDouble())
        return value->toDouble();
    bool ok = false;
    // The C locale keeps the dot as the decimal separator whatever the user's locale is, so "12.5"
    // reads 12.5, while "12,5" fails and reads 0.
    const double d = QLocale::c().toDouble(value->toString(), &ok);
    return ok ? d : 0.0;
}

std::optional<qint64> CProbeFile::Rotation(const QJsonObject &stream)
{
    const QJsonArray sideData = stream.value(QLatin1String("side_data_list")).toArray();
    for (const QJsonValue &entry : sideData) {
        // Entries that are not objects become empty objects and are skipped. A rotation of 0 still
        // counts as present and ends the search.
        const auto rotation = Integer(entry.toObject(), QStringLiteral("rotation"));
        if (rotation)
            return rotation;
    }
    return std::nullopt;
}

CProbeFormat::CProbeFormat(const CProbeFile &file)
{
    if (!file.IsValid())
        return;
    m_bValid = true;
    const QJsonObject format = file.Root().value(QLatin1String("format")).toObject();
    const auto count = CProbeFile::Integer(format, QStringLiteral("nb_streams"));
    // For example, an nb_streams of 5000 becomes 1024 and a negative count becomes 0; this count
    // bounds every loop over streams.
    if (count)
        m_iNumStreams = int(std::clamp<qint64>(*count, 0, kMaxStreams));
    const auto duration = CProbeFile::Real(format, QStringLiteral("duration"));
    if (duration && std::isfinite(*duration) && *duration >= 0.0)
        m_dDuration = *duration;

    const QJsonArray streams = file.Root().value(QLatin1String("streams")).toArray();
    for (const QJsonValue &entry : streams) {
        const QJsonObject stream = entry.toObject();
        const auto index = CProbeFile::Integer(stream, QStringLiteral("index"));
        // A stream with no index, an index outside 0..count-1 or an index already seen is dropped,
        // so the first object for each index wins.
        if (!index || *index < 0 || *index >= m_iNumStreams || m_Streams.contains(int(*index)))
            continue;
        m_Streams.insert(int(*index), stream);
    }
    // This runs after m_Streams is filled because IsVideoStream looks the codec type up there.
    for (int s = 0; s < m_iNumStreams; ++s)
        if (IsVideoStream(s))
            ++m_iNumVideo;
}

QString CProbeFormat::CodecType(int s) const
{
    const auto it = m_Streams.constFind(s);
    if (it == m_Streams.constEnd())
        return QString();
    return CProbeFile::Text(*it, QStringLiteral("codec_type")).value_or(QString());
}

bool CProbeFormat::IsVideoStream(int s) const
{
    return s >= 0 && s < m_iNumStreams && CodecType(s) == QLatin1String("video");
}

bool CProbeFormat::IsMainVideoStream(int s) const
{
    if (!IsVideoStream(s))
        return false;
    if (m_iNumVideo == 1)
        return true;
    const QJsonObject stream = m_Streams.value(s);
    // ffprobe of this platform no longer prints the codec time base; where it does, it decides.
    const auto timeBase = CProbeFile::Text(stream, QStringLiteral("codec_time_base"));
    if (timeBase) {
        const float x = CMovieHandling::RateToFloat(*timeBase);
        // The reciprocal of the time base is taken as a rate, and a time base that is not positive
        // makes the stream not main.
        const float rate = x > 0.0f ? 1.0f / x : -1.0f;
        return rate >= 1.0f;
    }
    // Otherwise a cover picture is the one video stream that is not the movie.
    const QJsonObject disposition = stream.value(QLatin1String("disposition")).toObject();
    // A missing disposition or attached_pic reads 0, so the stream counts as main.
    return CProbeFile::Integer(disposition, QStringLiteral("attached_pic")).value_or(0) != 1;
}

int CProbeFormat::Count(int kind) const
{
    int n = 0;
    for (int s = 0; s < m_iNumStreams; ++s) {
        // Streams without a codec type count for no kind, and a kind other than the three named
        // matches nothing and gives 0.
        if (!HasCodecType(s))
            continue;
        if ((kind == CMovieHandling::eVIDEO && IsVideoStream(s)) ||
            (kind == CMovieHandling::eMAINVIDEO && IsMainVideoStream(s)) ||
            (kind == CMovieHandling::eAUDIO && CodecType(s) == QLatin1String("audio")))
            ++n;
    }
    return n;
}

int CProbeFormat::MainVideoStream() const
{
    // This counts the video streams passed so far. With an audio stream, then a cover picture,
    // then the movie, it returns 1.
    int video = 0;
    for (int s = 0; s < m_iNumStreams; ++s) {
        if (!IsVideoStream(s))
            continue;
        if (IsMainVideoStream(s))
            return video;
        ++video;
    }
    return -1;
}
