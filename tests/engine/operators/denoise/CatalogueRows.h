#pragma once
// The operator catalogue read into one line per operator and per row, for tests that check an
// entry against the rows its driver reads.

#include <QFile>
#include <QXmlStreamReader>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct CatalogueRows {
    std::map<std::string, std::string> heads;              // kernel key -> head attributes
    std::map<std::string, std::vector<std::string>> rows;  // kernel key -> "element attributes"
    std::string error;                                     // empty when the file parsed
};

// Each line joins the named attributes with single spaces (a missing one gives an empty field).
inline CatalogueRows readCatalogueRows(std::initializer_list<const char*> headAttrs,
                                       std::initializer_list<const char*> rowAttrs)
{
    CatalogueRows out;
    QFile f(QStringLiteral(":/operators/PPOperators.xml"));
    if (!f.open(QIODevice::ReadOnly)) {
        out.error = "catalogue not found";
        return out;
    }
    QXmlStreamReader xml(&f);
    std::string current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        const std::string element = xml.name().toString().toStdString();
        auto join = [&](std::string line, std::initializer_list<const char*> names) {
            for (const char* n : names) {
                if (!line.empty())
                    line += ' ';
                line += a.value(QLatin1String(n)).toString().toStdString();
            }
            return line;
        };
        if (element == "operator") {
            current = a.value(QLatin1String("kernel")).toString().toStdString();
            out.heads[current] = join(std::string(), headAttrs);
        } else if (element != "operators") {
            out.rows[current].push_back(join(element, rowAttrs));
        }
    }
    if (xml.hasError())
        out.error = xml.errorString().toStdString();
    return out;
}
