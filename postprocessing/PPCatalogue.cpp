/*
 * Parses catalogue XML after blanking its document type declaration, and reads typed attribute
 * values with fallbacks of 0, false or the untranslated text. doctypeRange walks only the prolog
 * to find the declaration, and PPParseCatalogue overwrites that range before QDomDocument sees it.
 * The remaining functions map operator-type names and indices to enum values and tint colours.
 */
#include "postprocessing/PPCatalogue.h"

#include "gui/HelperServices.h"

#include <cmath>

// Indexed by element kind; its length is PP_ELEMENT_KINDS.
const char *const PPElementKindNames[PP_ELEMENT_KINDS] = {"combo", "geometry", "slider", "line",
                                                          "position", "spline", "color"};

namespace {

// End (one past) of the construct starting at i that ends with the given text, or -1.
qsizetype endOf(const QByteArray &text, qsizetype i, const char *end)
{
    const qsizetype at = text.indexOf(end, i);
    // -1 when the terminator is missing, which makes the callers give up on the prolog.
    return at < 0 ? -1 : at + qsizetype(qstrlen(end));
}

// The document type declaration's range [begin, end), or begin == end when there is none.
void doctypeRange(const QByteArray &text, qsizetype &begin, qsizetype &end)
{
    begin = end = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only the prolog may hold it: declaration, processing instructions, comments, white space.
    while (i < n) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (text.startsWith("\xEF\xBB\xBF") && i == 0) {
            i += 3;
        } else if (text.mid(i, 2) == "<?") {
            if ((i = endOf(text, i, "?>")) < 0)
                return;
        } else if (text.mid(i, 4) == "<!--") {
            if ((i = endOf(text, i, "-->")) < 0)
                return;
        } else if (text.mid(i, 9) == "<!DOCTYPE") {
            char quote = 0;
            int depth = 0;
            // Scans to the first '>' outside quotes and outside the [ ] of the internal subset; a
            // comment in the subset is skipped whole, so a '>' inside it does not end the
            // declaration.
            for (qsizetype j = i + 9; j < n; ++j) {
                const char d = text[j];
                if (quote) {
                    quote = d == quote ? 0 : quote;
                } else if (d == '"' || d == '\'') {
                    quote = d;
                } else if (depth > 0 && text.mid(j, 4) == "<!--") {
                    const qsizetype e = endOf(text, j, "-->");
                    if (e < 0)
                        return;
                    // e - 1 because the loop's ++j then lands just past the comment's end.
                    j = e - 1;
                } else if (d == '[') {
                    ++depth;
                } else if (d == ']') {
                    --depth;
                } else if (d == '>' && depth <= 0) {
                    begin = i;
                    end = j + 1;
                    return;
                }
            }
            // Unterminated: begin stays equal to end, so nothing is blanked and the parser reports
            // the error itself.
            return;
        } else {
            // Any other text, such as the root element, ends the prolog without a declaration.
            return;
        }
    }
}

} // namespace

bool PPParseCatalogue(const QByteArray &text, QDomDocument *document, QString *message, int *line, int *column)
{
    qsizetype begin = 0, end = 0;
    doctypeRange(text, begin, end);
    QByteArray plain = text;
    // Every byte but newlines becomes a space, so line and column numbers in parser messages still
    // match the text.
    for (qsizetype i = begin; i < end; ++i)
        if (plain[i] != '\n')
            plain[i] = ' ';
    return document->setContent(plain, false, message, line, column);
}

bool PPReadTruth(const QDomElement &element, const QString &name)
{
    // Only the exact text "1" is true; "true", " 1" and a missing attribute are false.
    return element.attribute(name) == QLatin1String("1");
}

int PPReadInt(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const int value = element.attribute(name).toInt(&ok, 10);
    // A missing, non-numeric or out-of-range attribute gives 0.
    return ok ? value : 0;
}

unsigned PPReadUInt(const QDomElement &element, const QString &name, bool *ok)
{
    bool read = false;
    const unsigned value = element.attribute(name).toUInt(&read, 10);
    if (ok)
        *ok = read;
    return read ? value : 0u;
}

float PPReadReal(const QDomElement &element, const QString &name)
{
    // QString's conversion always reads the C locale's point.
    bool ok = false;
    const float value = element.attribute(name).toFloat(&ok);
    // Unparsable, infinite and NaN values become 0.
    return ok && std::isfinite(value) ? value : 0.0f;
}

QString PPReadTranslated(const QDomElement &element, const QString &name)
{
    const QString text = element.attribute(name);
    const QString translated = GUI::TranslateText(QString::fromLatin1(PP_CATALOGUE_CONTEXT), text);
    // An empty translation falls back to the attribute's own text.
    return translated.isEmpty() ? text : translated;
}

bool PPIsShown(const QDomElement &element)
{
    // A missing version reads as 0 and passes.
    return PPReadTruth(element, QStringLiteral("visible")) && PPReadInt(element, QStringLiteral("version")) <= 3;
}

EPPOperatorType PPOperatorTypeFromText(const QString &text, bool *known)
{
    static const char *const names[] = {"tonemapping", "enhance", "geometry", "exposure",
                                        "color",       "smooth",  "artwork",  "mask"};
    for (int i = 0; i < 8; ++i)
        if (text == QLatin1String(names[i])) {
            if (known)
                *known = true;
            // The position in names is the enum value, so the list must follow the enum's order.
            return static_cast<EPPOperatorType>(i);
        }
    if (known)
        *known = false;
    // Unknown text maps to tonemapping; only *known tells the two cases apart.
    return ePPOT_TONEMAPPING;
}

QColor PPOperatorTypeColor(int index)
{
    static const int rgb[9][3] = {{255, 127, 57}, {248, 255, 57}, {118, 255, 57},  {57, 255, 211}, {57, 99, 255},
                                  {187, 57, 255}, {255, 57, 178}, {128, 128, 128}, {128, 128, 128}};
    // Only indices 0..8 have a colour; anything else gives fully transparent black.
    if (index < 0 || index > 8)
        return QColor(0, 0, 0, 0);
    return QColor(rgb[index][0], rgb[index][1], rgb[index][2], 28);
}
