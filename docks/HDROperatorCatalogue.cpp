/*
 * Parses the merge-operator catalogue from raw XML bytes into plain structs. Each "operator"
 * element under the root that passes the visibility and version checks is copied with its
 * attributes. Each of its "parameter" elements is copied in document order, with the numeric
 * attributes read by readInt and the default fraction read as a float. Parse problems and dropped
 * operators are written as single lines to standard output.
 */
#include "docks/HDROperatorCatalogue.h"

#include <QtXml/QDomDocument>
#include <cmath>
#include <cstdio>

namespace {

// Integers in base 10; text that is no number reads 0, like a missing attribute.
int readInt(const QDomElement &e, const char *name)
{
    bool ok = false;
    const int v = e.attribute(QLatin1String(name)).toInt(&ok, 10);
    return ok ? v : 0;
}

void logLine(const QString &line)
{
    // The flush after each line makes the message appear at once, even when stdout is buffered.
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

QVector<SHDRCatalogueOperator> readHDROperatorCatalogue(const QByteArray &bytes)
{
    QVector<SHDRCatalogueOperator> result;
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    // Reading goes on after a failure. If nothing was parsed the root is null, firstChildElement
    // yields a null element, and the result is empty.
    if (!document.setContent(bytes, &message, &line, &column))
        logLine(QStringLiteral("ERROR in HDROperators.xml: ") + message + QStringLiteral(" at line ") +
                QString::number(line) + QStringLiteral(" column ") + QString::number(column));

    const QDomElement root = document.documentElement();
    for (QDomElement op = root.firstChildElement(QStringLiteral("operator")); !op.isNull();
         op = op.nextSiblingElement(QStringLiteral("operator"))) {
        // An operator without a "version" attribute reads 0 and passes. "visible" must be exactly
        // the text 1, so "true" or " 1" drop the operator.
        if (op.attribute(QStringLiteral("visible")) != QLatin1String("1") || readInt(op, "version") > 300)
            continue;
        SHDRCatalogueOperator entry;
        entry.name = op.attribute(QStringLiteral("name"));
        entry.kernel = op.attribute(QStringLiteral("kernel"));
        // The value becomes the alpha of the list row's background, so it is clamped: 300 becomes
        // 255 and -5 becomes 0.
        entry.whiteOpacity = qBound(0, readInt(op, "whiteopacity"), 255);
        for (QDomElement p = op.firstChildElement(QStringLiteral("parameter")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("parameter"))) {
            SHDRCatalogueParameter param;
            param.visible = p.attribute(QStringLiteral("visible"));
            param.type = p.attribute(QStringLiteral("type"));
            param.style = p.attribute(QStringLiteral("style"));
            param.tooltip = p.attribute(QStringLiteral("tooltip"));
            param.name = p.attribute(QStringLiteral("name"));
            param.low = p.attribute(QStringLiteral("low"));
            param.high = p.attribute(QStringLiteral("high"));
            param.unit = p.attribute(QStringLiteral("unit"));
            param.order = readInt(p, "order");
            param.minimum = readInt(p, "min");
            param.maximum = readInt(p, "max");
            param.grating = readInt(p, "grating");
            bool ok = false;
            const float f = p.attribute(QStringLiteral("default")).toFloat(&ok);
            // A value that does not convert, or converts to something that is not finite, becomes
            // 0 instead of reaching a slider.
            param.defaultFraction = ok && std::isfinite(f) ? f : 0.0f;
            entry.parameters.append(param);
        }
        // This check runs after all parameters are read, and hidden parameters count too. An
        // operator with 12 parameter elements is therefore dropped whole rather than cut down to
        // 11.
        if (entry.parameters.size() > kHDROperatorSlots) {
            logLine(QStringLiteral("HDROperators.xml: operator \"") + entry.name + QStringLiteral("\" has more than ") +
                    QString::number(kHDROperatorSlots) + QStringLiteral(" parameters and is not listed"));
            continue;
        }
        result.append(entry);
    }
    return result;
}
