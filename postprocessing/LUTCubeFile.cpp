#include "postprocessing/LUTCubeFile.h"

#include "platform/WholeFile.h"

#include <QtCore/QFile>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

std::function<void()> g_fnCubeBetweenPasses;
int g_iCubeWriteFailAfterLines = -1;

namespace {

// One line without its LF or CR LF; a line longer than the limit comes back as overlong and is
// consumed without being kept.
enum class ELine { eLine, eOverlong, eEnd };

ELine readLine(QFile &file, QByteArray &line)
{
    line.resize(PP_CUBE_MAX_LINE_LENGTH + 2);
    const qint64 n = file.readLine(line.data(), line.size());
    if (n <= 0) {
        line.clear();
        return ELine::eEnd;
    }
    line.resize(n);
    if (!line.endsWith('\n') && !file.atEnd()) {
        // Drain the rest of the overlong line in fixed chunks.
        char chunk[4096];
        for (;;) {
            const qint64 m = file.readLine(chunk, sizeof(chunk));
            if (m <= 0 || chunk[m - 1] == '\n')
                break;
        }
        line.clear();
        return ELine::eOverlong;
    }
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line.size() > PP_CUBE_MAX_LINE_LENGTH ? ELine::eOverlong : ELine::eLine;
}

bool skipped(const QByteArray &line) { return line.isEmpty() || line.startsWith('#'); }

// The text without the blanks and tabs around it.
void trimBlanks(const char *&p, const char *&end)
{
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    while (end > p && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
}

// A decimal integer filling the whole text (blanks around it allowed); 0 when the text is no
// number, so "2x" is 0 and not 2. Bounded far beyond any size.
int readInt(const QByteArray &text)
{
    const char *p = text.constData();
    const char *end = p + text.size();
    trimBlanks(p, end);
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    if (p == end)
        return 0;
    long long v = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9')
            return 0;
        if (v < 1000000000)
            v = v * 10 + (*p - '0');
    }
    return int(negative ? -v : v);
}

// A float with a decimal point filling the whole field, whatever the locale; "nan", "inf", a
// decimal comma ("1,5") and anything else that is no number give 0.
float readFloat(const QByteArray &field)
{
    const char *p = field.constData();
    const char *end = p + field.size();
    trimBlanks(p, end);
    if (p < end && *p == '+')
        ++p;
    float v = 0.0f;
    const auto r = std::from_chars(p, end, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
        return 0.0f;
    return v;
}

QByteArray sizeValue(QByteArray line)
{
    line.replace("LUT_3D_SIZE ", "");
    line.replace('"', "");
    return line;
}

bool isDataLine(const QByteArray &line)
{
    return line.startsWith('0') || line.startsWith('1') || line.startsWith("-0") || line.startsWith("-1");
}

// Head: the part before the first blank, or all; tail: the part after it, or again all.
QByteArray head(const QByteArray &t)
{
    const qsizetype i = t.indexOf(' ');
    return i < 0 ? t : t.left(i);
}
QByteArray tail(const QByteArray &t)
{
    const qsizetype i = t.indexOf(' ');
    return i < 0 ? t : t.mid(i + 1);
}

} // namespace

bool PPWriteCubeFile(const QString &path, const QString &program, const QString &title, int size,
                     const float *table)
{
    if (size < PP_CUBE_MIN_SIZE || size > PP_CUBE_MAX_SIZE || !table)
        return false;
    Platform::CWholeFileWriter file(path);
    if (!file.ok())
        return false;
    QString oneLineTitle = title;
    oneLineTitle.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QByteArray header;
    header += "#Created by " + program.toUtf8() + '\n';
    header += "TITLE \"" + oneLineTitle.toUtf8() + "\"\n";
    header += "\n#LUT size\nLUT_3D_SIZE " + QByteArray::number(size) + "\n";
    header += "\n#LUT data domain\nDOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n";
    header += "\n#LUT data points\n";
    bool ok = file.write(header);
    const int count = size * size * size;
    // snprintf would follow the process locale (a decimal comma under de_DE); to_chars does not.
    QByteArray block;
    block.reserve(1 << 16);
    for (int e = 0; ok && e < count; ++e) {
        if (g_iCubeWriteFailAfterLines >= 0 && e == g_iCubeWriteFailAfterLines) {
            ok = false;
            break;
        }
        for (int c = 0; c < 3; ++c) {
            char number[64];
            const auto r = std::to_chars(number, number + sizeof(number), double(table[e * 3 + c]),
                                         std::chars_format::fixed, 6);
            const int len = r.ec == std::errc() ? int(r.ptr - number) : 0;
            for (int pad = len; pad < 8; ++pad)
                block += ' ';
            block.append(number, len);
            block += c < 2 ? ' ' : '\n';
        }
        if (block.size() > (1 << 16) - 256) {
            ok = file.write(block);
            block.clear();
        }
    }
    if (ok && !block.isEmpty())
        ok = file.write(block);
    if (!ok)
        file.fail();
    return file.commit();
}

int PPReadCubeSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int size = 0;
    QByteArray line;
    for (ELine r; (r = readLine(file, line)) != ELine::eEnd;) {
        if (r != ELine::eLine || skipped(line))
            continue;
        if (line.contains("LUT_3D_SIZE"))
            size = readInt(sizeValue(line));
    }
    return size;
}

bool PPReadCubeContents(const QString &path, float *table, SCubeContents &contents)
{
    contents = SCubeContents();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray line;
    for (ELine r; (r = readLine(file, line)) != ELine::eEnd;) {
        if (r != ELine::eLine || skipped(line))
            continue;
        if (line.contains("TITLE")) {
            line.replace("TITLE ", "");
            line.replace('"', "");
            contents.title = QString::fromUtf8(line);
            contents.hasTitle = true;
        } else if (line.contains("LUT_3D_SIZE")) {
            contents.size = readInt(sizeValue(line));
        } else if (isDataLine(line) && contents.dataLines < PP_CUBE_MAX_LINES) {
            const QByteArray t1 = tail(line);
            float *e = table + size_t(contents.dataLines) * 3;
            e[0] = readFloat(head(line));
            e[1] = readFloat(head(t1));
            e[2] = readFloat(head(tail(t1)));
            ++contents.dataLines;
        }
    }
    return true;
}
