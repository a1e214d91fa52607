// The source and destination descriptions of a video job and their project-file form.

#include "video/CMovieHandling.h"

#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "video/VideoTexts.h"

#include <QtCore/QSettings>

namespace {

// Each table lists the saved text of an enum at the index equal to that enum's value. Both textOf
// and valueOf depend on this position match, so reordering an entry changes what existing project
// files load as.
const char *const kCodecTexts[] = {"eCODEC0", "eCODEC1"};
const char *const kQualityTexts[] = {"eLOWEST", "eLOW", "eNORMAL", "eBETTER", "eBEST"};
const char *const kArtefactTexts[] = {"eUNCHANGED", "eSLIGHT", "eSTRONG", "eINTENSIVE", "eMAXIMAL"};

// Encoder quality by codec (rows) and quality (columns).
const int kQualityParams[2][5] = {{37, 31, 23, 13, 1}, {-2, -2, -2, -2, -2}};

// An out-of-range value is saved as the text of resetValue, so no index runs past the table. For
// example, a quality of 7 against the five-entry table saves as "eNORMAL". resetValue itself must
// lie inside the table.
template <size_t N>
QString textOf(const char *const (&texts)[N], int value, int resetValue)
{
    if (value < 0 || value >= int(N))
        value = resetValue;
    return QLatin1String(texts[value]);
}

// The reverse of textOf uses an exact, case-sensitive match. Unknown, misspelt or empty text
// yields resetValue, so a damaged project entry loads as the default instead of failing.
template <size_t N>
int valueOf(const char *const (&texts)[N], const QString &text, int resetValue)
{
    for (size_t i = 0; i < N; ++i)
        if (text == QLatin1String(texts[i]))
            return int(i);
    return resetValue;
}

const char kDescInvalid[] = "CMovieHandling::SDstDesc::IsValid() -> Failed.";

} // namespace

// ---- SSrcDesc ------------------------------------------------------------------------------------

void CMovieHandling::SSrcDesc::Reset()
{
    m_strPath.clear();
}

// The path must be non-empty and name an existing file. Every job step checks this before running
// an external tool, and a failure leaves its own log line.
bool CMovieHandling::SSrcDesc::IsValid() const
{
    if (!m_strPath.isEmpty() && Helper::FileExists(m_strPath))
        return true;
    GUI::Log(QStringLiteral("CMovieHandling::SSrcDesc::IsValid() -> Failed."));
    return false;
}

// Only existing .wmv and .asf sources need the conversion pass, and the match ignores case. For
// example, an existing "Clip.WMV" returns true, while a missing one returns false.
bool CMovieHandling::SSrcDesc::NeedsConversion() const
{
    return IsValid() && (m_strPath.endsWith(QLatin1String(".wmv"), Qt::CaseInsensitive) ||
                         m_strPath.endsWith(QLatin1String(".asf"), Qt::CaseInsensitive));
}

void CMovieHandling::SSrcDesc::Save(QSettings *settings) const
{
    settings->beginGroup(QLatin1String(VideoText::kSrcDescGroup));
    settings->setValue(QStringLiteral("m_strPath"), m_strPath);
    settings->endGroup();
}

void CMovieHandling::SSrcDesc::Load(QSettings *settings)
{
    // Reset first, so that an absent key loads an empty path instead of keeping the previous job's
    // path. The current value then serves as the default.
    Reset();
    settings->beginGroup(QLatin1String(VideoText::kSrcDescGroup));
    m_strPath = settings->value(QStringLiteral("m_strPath"), m_strPath).toString();
    settings->endGroup();
}

// ---- SDstDesc ------------------------------------------------------------------------------------

void CMovieHandling::SDstDesc::Reset()
{
    // Load also starts from these values, so they are what a project without the keys gets. The
    // -2x-2 resolution has no positive side, so DstResolution falls back to the source resolution.
    m_eCodec = eCODEC0;
    m_eQuality = eNORMAL;
    m_eArtefact = eUNCHANGED;
    m_bCopyMetadata = true;
    m_bCopyAudio = true;
    m_bFlipX = false;
    m_bFlipY = false;
    m_strPath.clear();
    m_iResolution = QSize(-2, -2);
}

void CMovieHandling::SDstDesc::SetPath(const QString &path)
{
    // Only a dot inside the file name cuts, and not its first character: a dot in a folder name
    // must not move the destination out of the chosen folder.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Take "/a.b/clip.mp4": slash is 4 and dot is 9, and 9 > 5, so the result is "/a.b/clip". For
    // "/a.b/clip", dot is 2, which is not > 5, so the path is kept. For "/v/.x", dot 3 is not > 3,
    // so it is also kept. Only forward slashes count as separators.
    if (dot > 0 && dot > slash + 1)
        m_strPath = path.left(dot);
    else
        m_strPath = path;
}

QString CMovieHandling::SDstDesc::GetFolder() const
{
    const qsizetype slash = m_strPath.lastIndexOf(QLatin1Char('/'));
    // A path without a slash, or with only a leading one such as "/clip", yields an empty folder.
    if (slash > 0)
        return m_strPath.left(slash);
    return QString();
}

void CMovieHandling::SDstDesc::SetCodec(ECodec codec)
{
    m_eCodec = codec;
    // Quality is reset because each codec has its own row of quality parameters.
    m_eQuality = eNORMAL;
}

void CMovieHandling::SDstDesc::SetResolution(const QSize &size)
{
    m_iResolution = IShellServices::normaliseVideoResolution(size);
    // The stored size may differ from the requested one. The log line records both sides whenever
    // normalisation changed them.
    if (m_iResolution != size)
        GUI::Log(QStringLiteral("CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised "
                                "(%1/%2 -> %3/%4).")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(m_iResolution.width())
                     .arg(m_iResolution.height()));
}

int CMovieHandling::SDstDesc::GetQualityParam() const
{
    const int codec = int(m_eCodec);
    const int quality = int(m_eQuality);
    // Any codec or quality outside the 2x5 table gives -1. For example, eCODEC0 with eBEST (index
    // 4) gives 1, which SetWriteParam passes as the libx264 -crf value. The eCODEC1 branch there
    // does not read this value.
    if (codec < 0 || codec > 1 || quality < 0 || quality > 4)
        return -1;
    return kQualityParams[codec][quality];
}

QString CMovieHandling::SDstDesc::CodecToString(ECodec codec)
{
    return textOf(kCodecTexts, int(codec), eCODEC0);
}

QString CMovieHandling::SDstDesc::QualityToString(EQuality quality)
{
    return textOf(kQualityTexts, int(quality), eNORMAL);
}

QString CMovieHandling::SDstDesc::ArtefactToString(EArtefact artefact)
{
    return textOf(kArtefactTexts, int(artefact), eUNCHANGED);
}

CMovieHandling::SDstDesc::ECodec CMovieHandling::SDstDesc::StringToCodec(const QString &text)
{
    return ECodec(valueOf(kCodecTexts, text, eCODEC0));
}

CMovieHandling::SDstDesc::EQuality CMovieHandling::SDstDesc::StringToQuality(const QString &text)
{
    return EQuality(valueOf(kQualityTexts, text, eNORMAL));
}

CMovieHandling::SDstDesc::EArtefact CMovieHandling::SDstDesc::StringToArtefact(const QString &text)
{
    return EArtefact(valueOf(kArtefactTexts, text, eUNCHANGED));
}

void CMovieHandling::SDstDesc::Save(QSettings *settings) const
{
    settings->beginGroup(QLatin1String(VideoText::kDstDescGroup));
    // Enums are stored as their table text, not their number, so the files do not depend on enum
    // numbering.
    settings->setValue(QStringLiteral("m_eCodec"), CodecToString(m_eCodec));
    settings->setValue(QStringLiteral("m_eQuality"), QualityToString(m_eQuality));
    settings->setValue(QStringLiteral("m_eArtefact"), ArtefactToString(m_eArtefact));
    settings->setValue(QStringLiteral("m_bCopyMetadata"), m_bCopyMetadata);
    settings->setValue(QStringLiteral("m_bCopyAudio"), m_bCopyAudio);
    settings->setValue(QStringLiteral("m_bFlipX"), m_bFlipX);
    settings->setValue(QStringLiteral("m_bFlipY"), m_bFlipY);
    settings->setValue(QStringLiteral("m_strPath"), m_strPath);
    settings->setValue(QStringLiteral("m_iResolution"), m_iResolution);
    settings->endGroup();
}

void CMovieHandling::SDstDesc::Load(QSettings *settings)
{
    // Reset supplies every default, so keys missing from an older project file keep the Reset
    // values.
    Reset();
    settings->beginGroup(QLatin1String(VideoText::kDstDescGroup));
    m_eCodec = StringToCodec(settings->value(QStringLiteral("m_eCodec"), CodecToString(m_eCodec)).toString());
    m_eQuality = StringToQuality(settings->value(QStringLiteral("m_eQuality"), QualityToString(m_eQuality)).toString());
    m_eArtefact =
        StringToArtefact(settings->value(QStringLiteral("m_eArtefact"), ArtefactToString(m_eArtefact)).toString());
    m_bCopyMetadata = settings->value(QStringLiteral("m_bCopyMetadata"), m_bCopyMetadata).toBool();
    m_bCopyAudio = settings->value(QStringLiteral("m_bCopyAudio"), m_bCopyAudio).toBool();
    m_bFlipX = settings->value(QStringLiteral("m_bFlipX"), m_bFlipX).toBool();
    m_bFlipY = settings->value(QStringLiteral("m_bFlipY"), m_bFlipY).toBool();
    m_strPath = settings->value(QStringLiteral("m_strPath"), m_strPath).toString();
    const QVariant size = settings->value(QStringLiteral("m_iResolution"), m_iResolution);
    // A damaged value or a side out of range gives the reset size; the frame buffers must stay bounded.
    const auto inRange = [](int side) { return side >= -2 && side <= 32767; };
    if (size.metaType().id() == QMetaType::QSize && inRange(size.toSize().width()) &&
        inRange(size.toSize().height()))
        m_iResolution = size.toSize();
    settings->endGroup();
}

// ---- SJob ----------------------------------------------------------------------------------------

CMovieHandling::SJob::SJob(const QString &srcPath, const SDstDesc &dst)
    : m_DstDesc(dst)
{
    // Only the source path is set here, while the destination description is copied whole.
    m_SrcDesc.m_strPath = srcPath;
}

bool CMovieHandling::SJob::IsValid(bool checkSrc, bool checkDst) const
{
    // Either side can be skipped. A failing source logs inside SSrcDesc::IsValid, and a failing
    // destination is logged here.
    if (checkSrc && !m_SrcDesc.IsValid())
        return false;
    if (checkDst && !m_DstDesc.IsValid()) {
        GUI::Log(QLatin1String(kDescInvalid));
        return false;
    }
    return true;
}
