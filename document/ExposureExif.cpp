/*
 * Reads an image file's metadata through FreeImage into the exposure. LoadExif picks the file's
 * format and loads it, without pixels where the format allows or as the RAW preview, then hands
 * the bitmap to ReadExifModels. ReadExifModels sets a print resolution from the dots per meter and
 * walks the kExifModels table in order. For each model that has tags, ReadExifModel builds an HTML
 * table stored in m_ExifInfo under the model id, and copies known keys into the exposure's fields.
 * GetExifInfo triggers this on first use through m_bExifRead, and ReadExifDateTime turns the main
 * DateTime tag into m_iCaptureTime on its own.
 */
#include "document/Exposure.h"

#include "document/ExifText.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <FreeImage.h>
#include <cmath>
#include <cstdio>

namespace {

// Pairs a FreeImage metadata model with the section title it is listed under in m_ExifInfo.
struct SExifModel {
    int model;
    const char *title; // null: the maker-note title is built from the camera make
};
// Models are read in this order, so when two models carry the same key, the later one's value is
// the one left in the exposure's field.
const SExifModel kExifModels[] = {
    {FIMD_COMMENTS, "Comments"},
    {FIMD_EXIF_MAIN, "Exif - main info"},
    {FIMD_EXIF_EXIF, "Exif - advanced info"},
    {FIMD_EXIF_GPS, "Exif GPS"},
    {FIMD_EXIF_INTEROP, "Exif interoperability"},
    {FIMD_EXIF_MAKERNOTE, nullptr},
    {FIMD_IPTC, "IPTC/NAA"},
    {FIMD_GEOTIFF, "GEOTIFF"},
};

QString tagText(int model, FITAG *tag)
{
    // FreeImage may return null for a tag it cannot render; that becomes an empty string, not a
    // crash in fromUtf8.
    const char *v = FreeImage_TagToString(FREE_IMAGE_MDMODEL(model), tag);
    return QString::fromUtf8(v ? v : "");
}

int intOrZero(const QString &s)
{
    bool ok = false;
    // Anything that is not a whole integer gives 0. For example " 72 " gives 72, but "72.5" or ""
    // fails toInt and gives 0.
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

QPair<QMap<unsigned int, QString>, QMap<unsigned int, QString>> &CExposure::GetExifInfo()
{
    // The first call reads the file, later calls return the cached pair. Its first map holds
    // titles and its second holds HTML tables, both keyed by model id.
    if (!m_bExifRead)
        LoadExif(this);
    return m_ExifInfo;
}

void CExposure::ReadExifModels(FIBITMAP *bitmap)
{
    if (!bitmap)
        return;
    // 300 is kept when the bitmap has no usable density. For example, 11811 dots per meter gives
    // 11811 / 100 * 2.54 = 299.99, plus 0.5 is 300.49, which truncates to 300.
    m_iResolutionX = m_iResolutionY = 300;
    const double x = std::trunc(double(FreeImage_GetDotsPerMeterX(bitmap)) / 100.0 * 2.54 + 0.5);
    const double y = std::trunc(double(FreeImage_GetDotsPerMeterY(bitmap)) / 100.0 * 2.54 + 0.5);
    // The larger axis wins and both fields get it. A later XResolution or YResolution tag
    // overwrites both again.
    const int d = int(std::max(x, y));
    if (d > 0)
        m_iResolutionX = m_iResolutionY = d;

    for (const SExifModel &m : kExifModels) {
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(m.model), bitmap) == 0)
            continue;
        if (m.title) {
            ReadExifModel(bitmap, m.title, m.model);
            continue;
        }
        // The maker-note model has no fixed title. Without a Make tag it is skipped entirely, even
        // when it has tags.
        FITAG *make = nullptr;
        if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make)
            continue;
        // The QByteArray keeps the title's bytes alive while ReadExifModel reads the pointer;
        // ReadExifModel copies it into a QString at once. A make of "X" gives "X Makernote".
        const QByteArray title = (tagText(FIMD_EXIF_MAIN, make) + QStringLiteral(" Makernote")).toUtf8();
        ReadExifModel(bitmap, title.constData(), m.model);
    }
}

void CExposure::ReadExifModel(FIBITMAP *bitmap, const char *title, int model)
{
    FITAG *tag = nullptr;
    FIMETADATA *search = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
    // A model with no tags adds no entry to m_ExifInfo.
    if (!search)
        return;
    const QString titleText = QString::fromUtf8(title);
    QString table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
    do {
        const QString v = tagText(model, tag);
        const char *k = FreeImage_GetTagKey(tag);
        const QString key = QString::fromUtf8(k ? k : "");
        // t is the shown text. Only ExposureTime replaces it with converted text, and it also
        // fills m_fExposureTime through the pointer.
        QString t = v;
        if (key == QLatin1String("ExposureTime")) {
            m_strExposureTime = v;
            t = ExposureTimeTableText(v, &m_fExposureTime);
        } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
            // Either key sets both axes, and text that does not parse sets them to 0.
            m_iResolutionX = m_iResolutionY = intOrZero(t);
        } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
            m_iISO = intOrZero(t);
        } else if (key == QLatin1String("Make")) {
            m_strCameraMake = t;
        } else if (key == QLatin1String("Model")) {
            m_strCameraModel = t;
        } else if (key == QLatin1String("FNumber")) {
            m_strAperture = t;
        } else if (key == QLatin1String("FocalLength")) {
            m_strFocalLength = t;
        } else if (key == QLatin1String("DateTime")) {
            m_strDateTime = t;
        } else if (key == QLatin1String("DateTimeOriginal")) {
            m_strDateTimeOriginal = t;
        } else if (key == QLatin1String("GPSLatitudeRef")) {
            // Each GPS key passes only its own value; the empty arguments leave the other GPS
            // fields as they were.
            SetGPSInfo(t, QString(), QString(), QString());
        } else if (key == QLatin1String("GPSLongitudeRef")) {
            SetGPSInfo(QString(), t, QString(), QString());
        } else if (key == QLatin1String("GPSLatitude")) {
            SetGPSInfo(QString(), QString(), t, QString());
        } else if (key == QLatin1String("GPSLongitude")) {
            SetGPSInfo(QString(), QString(), QString(), t);
        }
        // Texts from the file are shown as HTML: escape them.
        const char *description = FreeImage_GetTagDescription(tag);
        // Rows with a description show t; rows without one show the raw tag text v and an empty
        // third cell.
        if (description)
            table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
                         .arg(key.toHtmlEscaped(), t.toHtmlEscaped(), QString::fromUtf8(description).toHtmlEscaped());
        else
            table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>")
                         .arg(key.toHtmlEscaped(), v.toHtmlEscaped());
    } while (FreeImage_FindNextMetadata(search, &tag));
    table += QStringLiteral("</table>");
    FreeImage_FindCloseMetadata(search);
    // A second read of the same model replaces its title and table.
    m_ExifInfo.first[unsigned(model)] = titleText;
    m_ExifInfo.second[unsigned(model)] = table;
}

void CExposure::SetGPSInfo(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                           const QString &longitude)
{
    // Lower-case references are upper-cased. Any other non-empty text, such as "N", is stored as
    // given.
    if (!latitudeRef.isEmpty())
        m_strGPSLatitudeRef = latitudeRef == QLatin1String("n")   ? QStringLiteral("N")
                              : latitudeRef == QLatin1String("s") ? QStringLiteral("S")
                                                                  : latitudeRef;
    if (!longitudeRef.isEmpty())
        m_strGPSLongitudeRef = longitudeRef == QLatin1String("w")   ? QStringLiteral("W")
                               : longitudeRef == QLatin1String("e") ? QStringLiteral("E")
                                                                    : longitudeRef;
    if (!latitude.isEmpty())
        m_strGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_strGPSLongitude = longitude;
}

QString CExposure::GetGPSLatitudeDecimal() const
{
    return GPSTextToDecimal(m_strGPSLatitude);
}

QString CExposure::GetGPSLongitudeDecimal() const
{
    return GPSTextToDecimal(m_strGPSLongitude);
}

void CExposure::ReadExifDateTime(FIBITMAP *bitmap)
{
    // Set before any early return, so a missing bitmap or tag leaves -1, which the series' match
    // score treats as no capture time.
    m_iCaptureTime = -1;
    FITAG *tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag)
        return;
    m_iCaptureTime = ExifDateTimeToCaptureTime(tagText(FIMD_EXIF_MAIN, tag));
}

void LoadExif(CExposure *exposure)
{
    if (!exposure)
        return;
    const double start = MP_GetTime();
    const QString &path = exposure->m_strFilePath;
    // The file's content is tried first; the extension is only a fallback when the content gives
    // FIF_UNKNOWN.
    int format = IShellServices::fiGetFileType(path, 0);
    if (format == FIF_UNKNOWN)
        format = IShellServices::fiGetFIFFromFilename(path);
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))) {
        FIBITMAP *bitmap = nullptr;
        // Only these four formats are loaded, and without pixels when the plugin supports it. RAW
        // loads its embedded preview. Any other readable format gets no bitmap, so no metadata is
        // read.
        if (format == FIF_JPEG || format == FIF_PNG || format == FIF_TIFF || format == FIF_GIF) {
            const int flags = FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format)) ? FIF_LOAD_NOPIXELS : 0;
            bitmap = IShellServices::fiLoad(format, path, flags);
        } else if (format == FIF_RAW) {
            bitmap = IShellServices::fiLoad(format, path, RAW_PREVIEW);
        }
        if (bitmap) {
            exposure->ReadExifModels(bitmap);
            FreeImage_Unload(bitmap);
        }
    }
    // Marked as read even when nothing could be loaded, so GetExifInfo does not try the file
    // again.
    exposure->m_bExifRead = true;
    if (MP_UI_GetVerbose()) {
        std::printf("%11.4f ms LoadExif()\n", MP_GetTimeSince(start));
        std::fflush(stdout);
    }
}
