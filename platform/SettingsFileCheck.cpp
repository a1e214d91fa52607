#include "platform/SettingsFileCheck.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The whole text unescaped as QSettings unescapes a value, with every unescaped quote, blank and
// tab dropped. Whatever a value reads as to QSettings, its characters other than those appear here
// in the same order and without anything between them, so a search here finds every prefix
// QSettings would see (and, harmlessly, some it would not).
QString unescapeAll(const QByteArray &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = text.at(i++);
        if (c == '"' || c == ' ' || c == '\t')
            continue;
        if (c != '\\') {
            // Bytes above 127 never decode to an ASCII character, so Latin-1 keeps every match.
            out += QChar(uchar(c));
            continue;
        }
        if (i >= n)
            break;
        const char e = text.at(i++);
        switch (e) {
        case 'a': out += QChar(u'\a'); continue;
        case 'b': out += QChar(u'\b'); continue;
        case 'f': out += QChar(u'\f'); continue;
        case 'n': out += QChar(u'\n'); continue;
        case 'r': out += QChar(u'\r'); continue;
        case 't': out += QChar(u'\t'); continue;
        case 'v': out += QChar(u'\v'); continue;
        case '"':
        case '?':
        case '\'':
        case '\\': out += QChar(uchar(e)); continue;
        default: break;
        }
        if (e == 'x') {
            if (i >= n || hexValue(text.at(i)) < 0)
                continue;
            char16_t value = 0;
            while (i < n && hexValue(text.at(i)) >= 0)
                value = char16_t((value << 4) + hexValue(text.at(i++)));
            out += QChar(value);
        } else if (e >= '0' && e <= '7') {
            char16_t value = char16_t(e - '0');
            while (i < n && text.at(i) >= '0' && text.at(i) <= '7')
                value = char16_t((value << 3) + (text.at(i++) - '0'));
            out += QChar(value);
        } else if (e == '\n' || e == '\r') {
            if (i < n && (text.at(i) == '\n' || text.at(i) == '\r') && text.at(i) != e)
                ++i;
        }
        // any other escaped character is dropped, as QSettings drops it
    }
    return out;
}

int countOf(const QString &text, QLatin1String what)
{
    int count = 0;
    for (qsizetype at = text.indexOf(what); at >= 0; at = text.indexOf(what, at + what.size()))
        ++count;
    return count;
}

// One byte of a value as QSettings unescapes it: a printable character, or a hexadecimal or
// octal escape read to its last digit; -1 for anything else.
int readByte(const QByteArray &text, qsizetype &i)
{
    const qsizetype n = text.size();
    if (i >= n)
        return -1;
    const char c = text.at(i);
    if (c != '\\') {
        ++i;
        return (c > ' ' && c < 127 && c != '"') ? uchar(c) : -1;
    }
    if (i + 1 >= n)
        return -1;
    const char e = text.at(i + 1);
    i += 2;
    int value = 0;
    qsizetype digits = 0;
    if (e == 'x') {
        for (; i < n && hexValue(text.at(i)) >= 0; ++i, ++digits)
            value = digits < 8 ? (value << 4) + hexValue(text.at(i)) : 0x10000;
    } else if (e >= '0' && e <= '7') {
        value = e - '0';
        digits = 1;
        for (; i < n && text.at(i) >= '0' && text.at(i) <= '7'; ++i, ++digits)
            value = digits < 8 ? (value << 3) + (text.at(i) - '0') : 0x10000;
    }
    return digits > 0 && value <= 255 ? value : -1;
}

// Variant values written as "=@Variant(" and a stream whose type is allowed. The type bytes are
// read as QSettings reads them, so they are what it decodes there.
int countAllowedVariants(const QByteArray &text, std::initializer_list<int> allowed)
{
    static const QByteArray head("=@Variant(");
    int count = 0;
    for (qsizetype at = text.indexOf(head); at >= 0; at = text.indexOf(head, at + 1)) {
        qsizetype i = at + head.size();
        int bytes[4];
        for (int &b : bytes)
            b = readByte(text, i);
        if (bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 0)
            continue;
        for (const int t : allowed)
            count += (bytes[3] == t) ? 1 : 0;
    }
    return count;
}

} // namespace

namespace SettingsFileCheck {

// Without allowed types every serialized value refuses the file.
bool IsSafeText(const QByteArray &text, QString *reason) { return IsSafeText(text, {}, reason); }

bool IsSafe(const QString &path, QString *reason) { return IsSafe(path, {}, reason); }

bool IsSafeText(const QByteArray &text, std::initializer_list<int> allowedVariantTypes, QString *reason)
{
    if (text.size() > kMaxSize) {
        if (reason)
            *reason = QStringLiteral("File too large: %1 bytes").arg(text.size());
        return false;
    }
    const QString plain = unescapeAll(text);
    if (plain.contains(QLatin1String("@DateTime("))) {
        if (reason)
            *reason = QStringLiteral("Serialized value refused: @DateTime(");
        return false;
    }
    // Every variant QSettings could decode shows in the plain text; each must be an allowed one.
    if (countOf(plain, QLatin1String("@Variant(")) > countAllowedVariants(text, allowedVariantTypes)) {
        if (reason)
            *reason = QStringLiteral("Serialized value refused: @Variant(");
        return false;
    }
    return true;
}

bool IsSafe(const QString &path, std::initializer_list<int> allowedVariantTypes, QString *reason)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (reason)
            *reason = QStringLiteral("Not a regular file: ") + path;
        return false;
    }
    if (info.size() > kMaxSize) {
        if (reason)
            *reason = QStringLiteral("File too large: %1 bytes").arg(info.size());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = QStringLiteral("File not readable: ") + path;
        return false;
    }
    // Read one byte past the limit: a file that grew since it was looked at is still refused.
    return IsSafeText(file.read(kMaxSize + 1), allowedVariantTypes, reason);
}

} // namespace SettingsFileCheck
