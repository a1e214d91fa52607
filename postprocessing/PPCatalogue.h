#pragma once
// Reading the operator catalogue's attributes, the operator types with their colours, and the
// element kinds that become parameter rows.

#include "postprocessing/PPTypes.h"

#include <QtGui/QColor>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

// Translation context of catalogue texts (names, tooltips, operator descriptions).
inline constexpr char PP_CATALOGUE_CONTEXT[] = "PPOperators.xml";
// Colour entry of the panorama filter button, after the eight operator types.
constexpr int PP_PANORAMA_COLOR = 8;

// Parses a catalogue document. The internal DTD is documentation only: it is blanked before the
// parse (lines kept), so none of its attribute defaults reaches the elements.
bool PPParseCatalogue(const QByteArray &text, QDomDocument *document, QString *message, int *line, int *column);

// Reads and parses the main catalogue file on a thread of its own; the post-processing dock built
// later takes that parse instead of parsing the file itself. Start-up calls it once, early.
void PPPrepareMainCatalogue();

// True only for the text "1".
bool PPReadTruth(const QDomElement &element, const QString &name);
// Base 10; text that is no number reads 0.
int PPReadInt(const QDomElement &element, const QString &name);
unsigned PPReadUInt(const QDomElement &element, const QString &name, bool *ok = nullptr);
// A point as decimal separator whatever the locale; no number, infinite or NaN reads 0.
float PPReadReal(const QDomElement &element, const QString &name);
// The attribute text translated in the catalogue's context; the text itself without translation.
QString PPReadTranslated(const QDomElement &element, const QString &name);
// "visible" is "1" and "version" at most 3: operators are built, child elements shown.
bool PPIsShown(const QDomElement &element);

// The type of a "type" text; false in *known for a text outside the eight names.
EPPOperatorType PPOperatorTypeFromText(const QString &text, bool *known);
// The colour of a type (0..7) or of the panorama button (8), alpha 28; transparent outside.
QColor PPOperatorTypeColor(int index);

// The child elements that become parameter rows, in the order a page builds them.
constexpr int PP_ELEMENT_KINDS = 7;
extern const char *const PPElementKindNames[PP_ELEMENT_KINDS]; // "combo", "geometry", "slider", ...
