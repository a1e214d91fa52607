#pragma once
// Reads the JSON that ffprobe writes into a probe file. The file comes from an outside program (or
// from whoever wrote it there), so every value is checked: a member that is missing, null, empty or
// "N/A" is absent, and numbers out of their bounds count as absent too.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

class CProbeFile {
public:
    // Parses the file once; a file that is no JSON object gives an invalid reader.
    static CProbeFile FromPath(const QString &path);
    static CProbeFile FromBytes(const QByteArray &bytes);

    bool IsValid() const { return m_bValid; }
    const QJsonObject &Root() const { return m_Root; }
    // The first entry of "streams"; empty when there is none.
    QJsonObject FirstStream() const;

    // Text of a member: strings as they are, numbers in decimal.
    static std::optional<QString> Text(const QJsonObject &object, const QString &key);
    // Integers from JSON numbers or decimal text; text that is no number reads 0.
    static std::optional<qint64> Integer(const QJsonObject &object, const QString &key);
    // Floats from JSON numbers or C-locale text; text that is no number reads 0.
    static std::optional<double> Real(const QJsonObject &object, const QString &key);
    // "rotation" of the first entry of the stream's "side_data_list" that has one.
    static std::optional<qint64> Rotation(const QJsonObject &stream);

private:
    bool m_bValid = false;
    QJsonObject m_Root;
};

// The format probe's answers: the stream count, the duration and the kind of every stream by its
// absolute index.
class CProbeFormat {
public:
    static constexpr int kMaxStreams = 1024;

    explicit CProbeFormat(const CProbeFile &file);

    bool IsValid() const { return m_bValid; }
    // "nb_streams", 0..1024; 0 when absent.
    int NumStreams() const { return m_iNumStreams; }
    // Seconds; -1 when absent, not finite or negative.
    double Duration() const { return m_dDuration; }
    // "codec_type" of the stream whose "index" is s; empty when absent.
    QString CodecType(int s) const;
    bool HasCodecType(int s) const { return !CodecType(s).isEmpty(); }
    bool IsVideoStream(int s) const;
    bool IsMainVideoStream(int s) const;
    // Streams of the kind (0 video, 1 main video, 2 audio).
    int Count(int kind) const;
    // Index among the video streams of the first main video stream; -1 when none.
    int MainVideoStream() const;

private:
    bool m_bValid = false;
    int m_iNumStreams = 0;
    int m_iNumVideo = 0;
    double m_dDuration = -1.0;
    QHash<int, QJsonObject> m_Streams;
};
