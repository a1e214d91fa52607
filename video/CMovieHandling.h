#pragma once
// The video job: turns one source video into one graded destination video by driving ffprobe and
// ffmpeg. One object per main window; it holds the program wrappers, the open-job state and, while
// a job runs, its progress thread. Every file a job creates is named after the program identifier.

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>

class QProcess;
class QSettings;
class IShellServices;
class CFFprobeBin;
class CFFmpegBin;
class HDRProgressThread;
namespace Helper {
class CRGB24Buffer;
}

class CMovieHandling : public QObject {
    Q_OBJECT
public:
    // ---- Job descriptors ---------------------------------------------------------------------
    struct SSrcDesc {
        void Reset();
        bool IsValid() const;
        bool NeedsConversion() const;
        void Save(QSettings *settings) const;
        void Load(QSettings *settings);

        QString m_strPath;
    };

    struct SDstDesc {
        enum ECodec : int32_t { eCODEC0 = 0, eCODEC1 = 1 };
        enum EQuality : int { eLOWEST = 0, eLOW = 1, eNORMAL = 2, eBETTER = 3, eBEST = 4 };
        enum EArtefact : int { eUNCHANGED = 0, eSLIGHT = 1, eSTRONG = 2, eINTENSIVE = 3, eMAXIMAL = 4 };

        SDstDesc() { Reset(); }
        void Reset();
        void SetPath(const QString &path);
        QString GetPath() const { return m_strPath; }
        QString GetFolder() const;
        bool IsValid() const { return !m_strPath.isEmpty(); }
        void SetCodec(ECodec codec);
        void SetQuality(EQuality quality) { m_eQuality = quality; }
        void SetArtefact(EArtefact artefact) { m_eArtefact = artefact; }
        void SetResolution(const QSize &size);
        int GetQualityParam() const;

        static QString CodecToString(ECodec codec);
        static QString QualityToString(EQuality quality);
        static QString ArtefactToString(EArtefact artefact);
        static ECodec StringToCodec(const QString &text);
        static EQuality StringToQuality(const QString &text);
        static EArtefact StringToArtefact(const QString &text);

        void Save(QSettings *settings) const;
        void Load(QSettings *settings);

        ECodec m_eCodec = eCODEC0;
        EQuality m_eQuality = eNORMAL;
        EArtefact m_eArtefact = eUNCHANGED;
        bool m_bCopyMetadata = true;
        bool m_bCopyAudio = true;
        bool m_bFlipX = false;
        bool m_bFlipY = false;
        QString m_strPath;
        QSize m_iResolution = QSize(-2, -2);
    };

    struct SJob {
        SJob() = default;
        SJob(const QString &srcPath, const SDstDesc &dst);
        bool IsValid(bool checkSrc, bool checkDst) const;

        SSrcDesc m_SrcDesc;
        SDstDesc m_DstDesc;
        // The mark OpenJob gives the job it opens; 0 for every other job.
        quint64 m_iJobId = 0;
    };

    enum EStreamKind { eVIDEO = 0, eMAINVIDEO = 1, eAUDIO = 2 };

    explicit CMovieHandling(QObject *parent);
    ~CMovieHandling() override;

    // ---- Job lifecycle -------------------------------------------------------------------------
    SJob OpenJob(const SSrcDesc &src, const SDstDesc &dst);
    void CloseJob(const SJob &job);
    // 0 done, 2 failed, 3 aborted or declined.
    int ProcessJob(SJob &job);
    QString ExtractSrcFrame(const SSrcDesc &src, const QString &extension, int positionMs, int maxReductionMs,
                            bool accurateSeek, const QSize &size);
    bool IsBusy() const;

    // ---- Queries ---------------------------------------------------------------------------------
    static bool UsesQuality(const SJob &job);
    float SrcDuration(const SSrcDesc &src);
    static float RateToFloat(const QString &text);
    QString DstFilePath(const SJob &job) const;
    static QString DstExtension(const SJob &job);
    bool DstExists(const SJob &job) const;
    void PlaySrc(const SSrcDesc &src) const;
    void PlayDst(const SJob &job) const;

    // ---- Paths -----------------------------------------------------------------------------------
    QString InputPath(const SSrcDesc &src, bool preferConverted) const;
    QString WorkPath() const { return m_strWorkPath; }
    void SetWorkPath(const SJob &job);
    // The job's private temporary folder (mode 0700), removed with this object.
    QString TempPath() const;
    QString ProgrammID() const { return m_strProgrammID; }

    QString NameSrcFormat() const;
    QString NameSrcVideo() const;
    QString NameSrcVideoExt() const;
    QString NameSrcAudio() const;
    QString NameTmpMovieImage() const;
    QString NameTmpConvertedMovie() const;
    QString NameTmpVideoStream() const;
    QString NameTmpAudioStream() const;
    QString NameTmpRawMovie() const;

    QString SrcFormatIniPath() const;
    QString SrcVideoIniPath(int v) const;
    QString SrcVideoExtIniPath(int v) const;
    QString SrcAudioIniPath(int a) const;
    // The extracted picture: the temporary folder, the name, "." and the extension.
    QString TmpMovieImagePath(const QString &extension) const;
    QString ConvertedMoviePath() const;
    QString TmpVideoStreamPath(const SJob &job) const;
    QString TmpAudioStreamPath(const SJob &job, int stream);
    QString TmpRawMoviePath(const SJob &job) const;
    bool ConvertedMovieExists() const;

    static QString GetCodecName(const SJob &job);
    static QString VideoExtension(const QString &codecName);
    static QString AudioExtension(const QString &audioCodecName);
    static QString AppendVideoExtension(const QString &base, const QString &codecName);
    static QString AppendAudioExtension(const QString &base, const QString &audioCodecName);
    static QString IntToString(int value);
    static QString SizeToString(const QSize &size);

    // ---- External programs -----------------------------------------------------------------------
    // Starts ffmpeg with the arguments: mode "rb" reads its standard output, "wb" writes its standard
    // input. The caller owns the returned process; null when it did not start.
    QProcess *OpenPipe(const QStringList &arguments, const char *mode);
    // Runs ffprobe into the probe file unless that file exists: 0 when it exists afterwards, else 2.
    int GetMetric(const QStringList &arguments, const QString &iniPath);

    // ---- Probes ----------------------------------------------------------------------------------
    int GetFormatMetric(const QString &path);
    int GetVideoStreamMetric(const QString &path, int v);
    int GetVideoStreamMetricExt(const QString &path, int v);
    int GetAudioStreamMetrics(const QString &path);
    bool IsVideoStream(const QString &path, int s);
    bool IsMainVideoStream(const QString &path, int s);
    int NumStreams(const QString &path, EStreamKind kind);
    int MainVideoStream(const QString &path);
    float GetDuration(const QString &path);
    QString GetFrameRate(const QString &path, bool clamp);
    QString SrcFrameRate(const SSrcDesc &src, bool clamp);
    int GetNumFrames(const QString &path);
    int CountFramesFFmpeg(const QString &path, int v);
    int CountFramesFFprobe(const QString &path, int v);
    QSize GetResolution(const QString &path);
    QSize SrcResolution(const SSrcDesc &src);
    QSize DstResolution(const SJob &job);
    QString GetAudioCodec(const QString &path, int a);
    // The codec audio stream j gets in the destination: its own when it can stay, else "aac"; empty
    // when the stream has no codec name.
    QString DstAudioCodec(const SJob &job, int j);

    // ---- Steps of the job ------------------------------------------------------------------------
    // 0 converted, 1 not necessary, 2 failed, 3 aborted.
    int ConvertVideo(const SJob &job);
    int ProcessVideo(const SJob &job);
    int ProcessAudio(const SJob &job);
    int ProcessMetadata(const SJob &job);
    QString ExtractFrame(const QString &path, const QString &extension, int positionMs, int maxReductionMs,
                         bool accurateSeek, const QSize &size);
    void SetConvertParam(QStringList &arguments, const SJob &job);
    bool ExtractAudio(const SJob &job);
    bool CombineVideoAudio(const SJob &job);

    // ---- Frame pipes ---------------------------------------------------------------------------
    QProcess *OpenReadPipe(const SSrcDesc &src, const QString &rate, bool withRate);
    QProcess *OpenWritePipe(const SJob &job, const QString &rate);
    static bool SetWriteParam(QStringList &arguments, const SJob &job);
    // Writes the bytes and waits until all are out; the number written.
    static qint64 WriteFrame(const uint8_t *bytes, qint64 count, QProcess *stream);

    // ---- Temporary files -------------------------------------------------------------------------
    void RemoveIniFiles();
    void RemoveTmpFiles();

    // Tests only: when set, replaces the result of the four steps (0 conversion, 1 video, 2 audio,
    // 3 metadata); the steps themselves are not run.
    static std::function<int(CMovieHandling &, int step, const SJob &)> s_StepHook;
    // Tests only: when set, replaces the main window's processing of each frame.
    static std::function<void(Helper::CRGB24Buffer &src, Helper::CRGB24Buffer &dst)> s_FrameHook;

public slots:
    void OnAbort();

public:
    bool m_bAbort = false;
    bool m_bJobOpen = false;
    QString m_strWorkPath;
    QString m_strProgrammID;
    CFFprobeBin *m_pFFprobe = nullptr;
    CFFmpegBin *m_pFFmpeg = nullptr;
    HDRProgressThread *m_pProgressThread = nullptr;
    // The shell services in force when the handling was made (the main window from its first step).
    IShellServices *m_pShellServicesAtStart = nullptr;

private:
    void ShowErrorCode(const QString &code);
    // The main video stream's index after its per-stream probe succeeded; -1 otherwise.
    int MainVideoProbe(const QString &path);
    static QStringList VideoStreamArguments(const QString &path, int v);
    int RunStep(int step, const SJob &job);
    // The parent when it is the main window, for the questions of a job.
    QWidget *MainWindow() const;

    QTemporaryDir m_TempDir;
    quint64 m_iOpenJobId = 0;
    quint64 m_iLastJobId = 0;
    bool m_bProcessing = false;
};
