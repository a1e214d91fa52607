// Texts made from the exposures of a series: the camera text and a default file name.

#include "document/ExposureSeries.h"

#include "gui/ShellServices.h"

#include <QtCore/QStringList>
#include <algorithm>

namespace {

// The written form of each maker; built at each call.
QStringList makerTable()
{
    // Order matters: both matching loops in GetCameraText let the last matching entry win.
    return {QStringLiteral("Canon"),         QStringLiteral("Fujifilm"),       QStringLiteral("Leica"),
            QStringLiteral("Nikon"),         QStringLiteral("Olympus"),        QStringLiteral("Panasonic"),
            QStringLiteral("Pentax"),        QStringLiteral("Ricoh"),          QStringLiteral("Samsung"),
            QStringLiteral("Sigma"),         QStringLiteral("Sony"),           QStringLiteral("Apple"),
            QStringLiteral("Asus"),          QStringLiteral("BenQ"),           QStringLiteral("Casio"),
            QStringLiteral("Epson"),         QStringLiteral("Hewlett Packard"), QStringLiteral("HTC"),
            QStringLiteral("JVC"),           QStringLiteral("Kodak"),          QStringLiteral("Konica"),
            QStringLiteral("Kyocera"),       QStringLiteral("LG Electronics"), QStringLiteral("Maxell"),
            QStringLiteral("Medion"),        QStringLiteral("Minolta"),        QStringLiteral("Motorola"),
            QStringLiteral("Sanyo"),         QStringLiteral("Sony Ericsson"),  QStringLiteral("Toshiba")};
}

QString withoutExtension(const QString &name)
{
    // The name is cut at the last dot, so "a.b.tif" gives "a.b"; a name without a dot is kept
    // whole.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

// Builds the text from every exposure flagged master, appending each one's text in turn. With no
// master the result is empty.
QString CExposureSeries::GetCameraText(bool withISO) const
{
    const QStringList makers = makerTable();
    QString result;
    for (const CExposure *e : m_Exposures) {
        if (!e->m_bMaster)
            continue;
        QString model = e->m_strCameraModel.trimmed();
        const QString make = e->m_strCameraMake.trimmed();
        QString maker = make;
        // Any table entry found inside the make, ignoring case, replaces the make with the table's
        // spelling.
        for (const QString &m : makers)
            if (make.contains(m, Qt::CaseInsensitive))
                maker = m;
        // A model that names its maker needs no maker in front.
        for (const QString &m : makers)
            if (model.contains(m, Qt::CaseInsensitive))
                maker.clear();
        // Truncation happens after matching. A maker or model of one character or less is then
        // left out.
        model.truncate(25);
        maker.truncate(20);
        if (maker.size() > 1)
            result += maker + QLatin1Char(' ');
        if (model.size() > 1) {
            result += model;
            // ISO is added only after a model, and only when it is at least 1.
            if (withISO && e->m_iISO >= 1)
                result += QStringLiteral(" - ISO ") + QString::number(e->m_iISO);
        }
    }
    // Fully upper-case maker names anywhere in the text are turned into the table's spelling.
    for (const QString &m : makers)
        result.replace(m.toUpper(), m, Qt::CaseSensitive);
    return result;
}

QString CExposureSeries::GetCameraName(bool fileNameSafe) const
{
    QString name = GetCameraText(true);
    if (name.isEmpty())
        name = QStringLiteral("Unknown");
    if (fileNameSafe) {
        static const QString allowed =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
        // Each character outside the allowed list, such as '/' or '.', becomes '_'. trimmed() then
        // strips only whitespace at the ends.
        for (QChar &c : name)
            if (!allowed.contains(c))
                c = QLatin1Char('_');
        name = name.trimmed();
    }
    return name;
}

// Example: "IMG_0101", "IMG_0102" and "IMG_0103" share "IMG_010", which gives "IMG_0101_2_3".
QString CExposureSeries::GetSeriesFileName(int limit) const
{
    QStringList names;
    for (const CExposure *e : m_Exposures)
        if (!e->m_bSynthetic)
            names << withoutExtension(e->GetFileName());
    if (names.isEmpty())
        return QString();

    // One host application gets names in descending order; all others get ascending order. Case is
    // ignored in both.
    const bool descending =
        g_pShellServices && g_pShellServices->getHostApplication() == QLatin1String("Lightroom");
    std::stable_sort(names.begin(), names.end(), [descending](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    });

    qsizetype shortest = names.front().size();
    for (const QString &n : names)
        shortest = std::min(shortest, n.size());
    // Counts the characters shared at the front of every name. With a single name, that is the
    // name's full length.
    qsizetype prefix = 0;
    while (prefix < shortest) {
        const QChar c = names.front().at(prefix);
        if (!std::all_of(names.begin(), names.end(), [&](const QString &n) { return n.at(prefix) == c; }))
            break;
        ++prefix;
    }
    // The first name keeps the shared prefix; all later names lose it.
    for (qsizetype i = 1; i < names.size(); ++i)
        names[i].remove(0, prefix);

    QString result = names.join(QLatin1Char('_'));
    // When the joined text is too long, only the first, second and last parts are kept, e.g.
    // "IMG_0101_2___3".
    if (result.size() > limit) {
        result = names.front();
        if (names.size() >= 2)
            result += QLatin1Char('_') + names.at(1);
        if (names.size() >= 3)
            result += QStringLiteral("___") + names.back();
    }
    return result;
}
