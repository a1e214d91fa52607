#include "mainwindow/HandOffFile.h"

#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QTextDocumentFragment>

#include <iostream>

namespace {

QString hostPath(QString text) { return text.replace(QLatin1Char('\\'), QLatin1Char('/')); }

// "Image%04d": the number from the name, -1 for any other name.
int imageNumber(QStringView name)
{
    if (!name.startsWith(u"Image") || name.size() < 9 || name.size() > 14)
        return -1;
    const QStringView digits = name.mid(5);
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return -1;
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok)
        return -1;
    // Only the name the host writes for that number ("Image0001", never "Image00001").
    if (QStringLiteral("Image%1").arg(n, 4, 10, QLatin1Char('0')) != name)
        return -1;
    return n;
}

} // namespace

SHandOffFile parseHandOffFile(const QByteArray &xml)
{
    SHandOffFile h;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            std::cout << "Invalid token found" << std::endl;
            h.invalidToken = true;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        const int number = imageNumber(name);
        static const char *const known[] = {"SourceApplication", "ImageCount", "ImportPath", "ExportPath",
                                            "PluginType",        "ExportImage", "SourcePath"};
        bool isKnown = number >= 0;
        for (const char *k : known)
            isKnown = isKnown || name == QLatin1String(k);
        if (!isKnown)
            continue;
        // The texts may carry HTML entities and markup: only their plain text counts.
        const QString text =
            QTextDocumentFragment::fromHtml(reader.readElementText(QXmlStreamReader::IncludeChildElements))
                .toPlainText();
        // An element cut short by the first error is no element.
        if (reader.hasError())
            break;
        if (name == QLatin1String("SourceApplication")) {
            h.sourceApplication = text;
        } else if (name == QLatin1String("ImageCount")) {
            bool ok = false;
            const int count = text.toInt(&ok, 10);
            h.imageCount = ok ? count : 0;
        } else if (name == QLatin1String("ImportPath")) {
            h.importPath = hostPath(text);
        } else if (name == QLatin1String("ExportPath")) {
            h.exportPath = hostPath(text);
        } else if (name == QLatin1String("PluginType")) {
            h.pluginType = text;
        } else if (name == QLatin1String("ExportImage")) {
            h.exportImage = hostPath(text);
        } else if (name == QLatin1String("SourcePath")) {
            h.sourcePath = text == QLatin1String("NA") ? QString() : hostPath(text) + QLatin1Char('/');
        } else if (number < h.imageCount) {
            h.imagePaths << h.importPath + QLatin1Char('/') + hostPath(text);
        }
    }
    return h;
}

SHandOffFile readHandOffFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kHandOffFileMaxBytes)
        return parseHandOffFile(QByteArray());
    // A file growing while read is cut at the cap.
    return parseHandOffFile(file.read(kHandOffFileMaxBytes + 1).left(kHandOffFileMaxBytes));
}

namespace {

// Positions where the extension counts: a blank or the end of the text follows it. Compared
// ignoring case on the text itself, so the positions hold for the text (a lower-case copy may
// differ in length).
QList<qsizetype> countedEnds(const QString &text, const QString &extension)
{
    QList<qsizetype> ends;
    for (qsizetype at = text.indexOf(extension, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(extension, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + extension.size();
        if (after == text.size() || text.at(after) == QLatin1Char(' '))
            ends << after;
    }
    return ends;
}

} // namespace

int countExtensionOccurrences(const QString &text, const QString &extension)
{
    return int(countedEnds(text, extension).size());
}

QStringList splitPathsAtExtension(const QString &text, const QString &extension)
{
    QStringList paths;
    qsizetype start = 0;
    for (qsizetype after : countedEnds(text, extension)) {
        paths << text.mid(start, after - start);
        start = after + 1;
    }
    return paths;
}
