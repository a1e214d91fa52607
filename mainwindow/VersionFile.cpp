/*
 * Parses an INI-like version text into an SVersionOffer: lines become a key-value hash, then fixed
 * suffixes on the caller's key pick the parts out of it. Only keys before any section or inside
 * [General] are kept, and values may be quoted with backslash escapes.
 */
#include "mainwindow/VersionFile.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace {

// A quoted value loses its quotes and its backslash escapes; anything else is taken as it stands.
QString unquoted(const QString &value)
{
    // Only a value of two or more characters that both starts and ends with a quote is unquoted.
    // Inside, a backslash before n or t gives a newline or tab, before any other character gives
    // that character, and a lone trailing backslash stays.
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return value;
    QString out;
    const QString inner = value.mid(1, value.size() - 2);
    for (int i = 0; i < inner.size(); ++i) {
        QChar c = inner.at(i);
        if (c == QLatin1Char('\\') && i + 1 < inner.size()) {
            c = inner.at(++i);
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (c == QLatin1Char('t'))
                c = QLatin1Char('\t');
        }
        out += c;
    }
    return out;
}

} // namespace

qint64 SVersionOffer::number() const
{
    if (major < 0 || minor < 0 || build < 0)
        return -1;
    // For major 2, minor 5 and build 17: (2 x 1000 + 5) x 100000 + 17 = 200500017.
    return (qint64(major) * 1000 + minor) * 100000 + build;
}

SVersionOffer ReadVersionFile(const QByteArray &bytes, const QString &key, const QString &locale)
{
    QHash<QString, QString> values;
    // Starts true so that keys before the first section header count; any header other than
    // [General] turns reading off until [General] appears again.
    bool topLevel = true;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Keys of the "General" section are top-level keys as well.
            topLevel = line.compare(QLatin1String("[General]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // equals <= 0 drops lines without '=' and lines whose name is empty; a repeated key
        // replaces the earlier value in the hash.
        if (!topLevel || equals <= 0)
            continue;
        // Keys with blanks are stored percent-encoded.
        const QString name = QUrl::fromPercentEncoding(line.left(equals).trimmed().toUtf8());
        values.insert(name, unquoted(line.mid(equals + 1).trimmed()));
    }
    const auto number = [&](const char *suffix) {
        bool ok = false;
        const int n = values.value(key + QLatin1String(suffix)).toInt(&ok);
        // A missing key reads as empty text, which fails toInt, so an absent part becomes 0 rather
        // than -1.
        return ok ? n : 0;
    };
    SVersionOffer offer;
    offer.major = number("_major");
    offer.minor = number("_minor");
    offer.build = number("_build");
    offer.downloadUrl = values.value(key + QStringLiteral("_win_url"));
    // The locale must match exactly: "de_AT" or an empty locale falls back to "_en_GB".
    const char *newsKey = locale == QLatin1String("de_DE")   ? "_de_DE"
                          : locale == QLatin1String("fr_FR") ? "_fr_FR"
                                                             : "_en_GB";
    offer.news = values.value(key + QLatin1String(newsKey));
    return offer;
}
