/*
 * Validates an operator catalogue in two passes that share one SCatalogueCheck. CheckCatalogueText
 * parses the XML and walks every operator element. It compares each one with the compiled-in index
 * table, the engine's dispatcher and geometry-row lookup, and the expected per-group and total
 * counts. CheckCatalogueDock then inspects a dock built from that text and replays preset files
 * against the row layout of each shown operator. Faults are collected as text and only a parse
 * failure stops early. Exact totals are enforced only once check.missing is empty, so
 * CheckCatalogueText must run first to fill it.
 */
#include "tests/tools/mpop/CatalogueCheck.h"

#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PPCatalogue.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PostProcessing.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <map>

namespace mpop {

namespace {

// One row of the compiled-in index: the key an operator must use, with the name and type its
// element must carry.
struct SIndexEntry {
    const char *key;
    const char *name;
    const char *type;
};

// Hashed by key in CheckCatalogueText and also walked there to list the keys the file lacks.
const SIndexEntry kIndex[] = {
#include "tests/tools/mpop/CatalogueIndex.inc"
};

// The type groups in file order, with the operators each builds once every entry is in.
struct STypeTarget {
    const char *type;
    // Expected count of shown, non-duplicate operators of this type; exceeding it is always a
    // fault, falling short only once the catalogue is complete.
    int built;
};
const STypeTarget kTypes[] = {{"mask", 15},  {"enhance", 19}, {"geometry", 12}, {"exposure", 30},
                              {"color", 36}, {"smooth", 18},  {"artwork", 2},   {"tonemapping", 0}};
// Totals compared against all operator elements, shown operators and shown operators with a true
// pano flag; the first two apply only to a complete catalogue.
constexpr int kElements = 269;
constexpr int kBuilt = 132;
constexpr int kPanorama = 96;

std::string str(const QString &s) { return s.toStdString(); }

// Row kinds of an operator element in grouped row order: sliders, positions, lines, splines,
// colours, layer rows, geometry rows.
std::vector<int> groupedRows(const QDomElement &op)
{
    // Tag order sets row order, with each tag's elements appended as a block: two sliders, a combo
    // and a geometry give {eSLIDER, eSLIDER, eCOMBO, eGEO}, whatever their order in the file.
    static const char *const names[] = {"slider", "position", "line", "spline", "color", "combo", "geometry"};
    static const int kinds[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};
    std::vector<int> rows;
    for (int g = 0; g < 7; ++g)
        rows.insert(rows.end(), op.elementsByTagName(QString::fromLatin1(names[g])).size(), kinds[g]);
    return rows;
}

// The kTypes index is also the type's required position in file order; any unlisted type gives -1.
int typeGroup(const QString &type)
{
    for (int i = 0; i < 8; ++i)
        if (type == QLatin1String(kTypes[i].type))
            return i;
    return -1;
}

} // namespace

SCatalogueCheck CheckCatalogueText(const QByteArray &text)
{
    SCatalogueCheck check;
    auto fault = [&check](const std::string &message) { check.faults.push_back(message); };
    QDomDocument document;
    QString message;
    int line = 0, column = 0;
    // A parse failure is the only early return; missing then stays empty.
    if (!PPParseCatalogue(text, &document, &message, &line, &column)) {
        fault("does not parse: " + str(message) + " at line " + std::to_string(line) + " column " +
              std::to_string(column));
        return check;
    }
    QHash<QString, SIndexEntry> index;
    for (const SIndexEntry &e : kIndex)
        index.insert(QString::fromUtf8(e.key), e);

    const QDomNodeList operators = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    QHash<QString, QString> keys;        // lower-cased key -> key
    QHash<quint32, QString> ids;
    std::map<int, int> builtPerGroup;
    QHash<QString, QSet<QString>> namesPerType;
    int lastGroup = 0, built = 0, panorama = 0;
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        const QString kernel = op.attribute(QStringLiteral("kernel"));
        // An element without a kernel attribute is named by position in messages, e.g. "operator
        // 4".
        const std::string k = kernel.isEmpty() ? "operator " + std::to_string(i) : str(kernel);
        for (const char *attribute : {"visible", "version"})
            if (!op.hasAttribute(QLatin1String(attribute)))
                fault(k + ": no \"" + attribute + "\"");
        int rows = 0;
        // Every direct child element, whatever its tag, must carry both attributes too.
        for (QDomElement child = op.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            for (const char *attribute : {"visible", "version"})
                if (!child.hasAttribute(QLatin1String(attribute)))
                    fault(k + ": a \"" + str(child.tagName()) + "\" without \"" + attribute + "\"");
        }
        const std::vector<int> grouped = groupedRows(op);
        rows = static_cast<int>(grouped.size());
        // elementsByTagName searches all descendants, so nested combos count; zero or two are both
        // faults.
        if (op.elementsByTagName(QStringLiteral("combo")).size() != 1)
            fault(k + ": not exactly one \"combo\"");
        if (rows > MP_MAX_PARAMETER)
            fault(k + ": " + std::to_string(rows) + " parameter rows, more than the engine's 11");

        const QString lower = kernel.toLower();
        // Keys clash regardless of case, so "Foo" after "foo" is a duplicate; the message names
        // the spelling stored before it.
        const bool duplicate = keys.contains(lower);
        if (duplicate)
            fault(k + ": the key of " + str(keys.value(lower)) + " again");
        keys.insert(lower, kernel);
        // Only two different kernel strings that share one PPOperatorId are reported here; the
        // same string repeated gives no fault at this step.
        const quint32 id = PPOperatorId(kernel);
        if (ids.contains(id) && ids.value(id) != kernel)
            fault(k + ": the operator id of " + str(ids.value(id)));
        ids.insert(id, kernel);

        const MP_KernelDispatchEntry *entry = MP_FindKernelDispatchEntry(kernel.toUtf8().constData());
        if (!entry)
            fault(k + ": no dispatcher key");
        else if (!entry->driverWithLead && (!entry->driver || entry->driver == &MP_KernelNotBuiltYet))
            fault(k + ": its operator is not built");
        const QString name = op.attribute(QStringLiteral("name"));
        const QString type = op.attribute(QStringLiteral("type"));
        // An unknown kernel skips the name and type comparison but still goes through the ordering
        // check.
        if (!index.contains(kernel)) {
            fault(k + ": not an operator with a catalogue entry");
        } else {
            const SIndexEntry &e = index.value(kernel);
            if (name != QString::fromUtf8(e.name) || type != QString::fromUtf8(e.type))
                fault(k + ": \"" + str(name) + "\" (" + str(type) + ") instead of \"" + e.name + "\" (" + e.type +
                      ")");
        }
        const int group = typeGroup(type);
        if (group < 0)
            fault(k + ": unknown type \"" + str(type) + "\"");
        else if (group < lastGroup)
            fault(k + ": stands outside its type group (" + str(type) + " after " + kTypes[lastGroup].type + ")");
        else
            lastGroup = group;

        const int geometries = op.elementsByTagName(QStringLiteral("geometry")).size();
        if (geometries > 0) {
            int row = 0;
            // The first eGEO in grouped order is the geometry row: with two sliders and a combo
            // before it, row is 3, and MP_GetGeometryRow must also give 3.
            while (row < rows && grouped[row] != eGEO)
                ++row;
            const int engineRow = MP_GetGeometryRow(kernel.toUtf8().constData());
            if (row != engineRow)
                fault(k + ": geometry in row " + std::to_string(row) + ", the engine reads row " +
                      std::to_string(engineRow));
        }

        // Hidden operators and repeated keys are still checked above but stay out of every count
        // and the name check.
        if (!PPIsShown(op) || duplicate)
            continue;
        ++built;
        if (group >= 0)
            ++builtPerGroup[group];
        if (PPReadTruth(op, QStringLiteral("pano")))
            ++panorama;
        // Names must be unique within one type only; the same name under two types passes.
        QSet<QString> &names = namesPerType[type];
        if (names.contains(name))
            fault(k + ": a second \"" + str(name) + "\" among the " + str(type) + " operators");
        names.insert(name);
    }

    // "HDR merge" entries are never reported missing; presence is tested through the lower-cased
    // keys.
    for (const SIndexEntry &e : kIndex)
        if (qstrcmp(e.type, "HDR merge") != 0 && !keys.contains(QString::fromUtf8(e.key).toLower()))
            check.missing << QString::fromUtf8(e.key);

    // complete() reads the missing list just filled, so it has to come after that loop.
    const bool complete = check.complete();
    for (int g = 0; g < 8; ++g) {
        const int have = builtPerGroup[g];
        // operator[] yields 0 for a group with nothing built; with 15 expected, 10 built passes
        // while keys are missing but is a fault once none are.
        if (have > kTypes[g].built || (complete && have != kTypes[g].built))
            fault(std::string("built ") + kTypes[g].type + " operators: " + std::to_string(have) + ", the catalogue has " +
                  std::to_string(kTypes[g].built));
    }
    // An upper bound only: offered operators whose own entries name no panorama flag carry none yet.
    if (panorama > kPanorama)
        fault("built operators with panorama support: " + std::to_string(panorama) + ", the catalogue has " +
              std::to_string(kPanorama));
    if (complete && (operators.size() != kElements || built != kBuilt))
        fault("operator elements " + std::to_string(operators.size()) + ", built " + std::to_string(built) +
              "; the catalogue has " + std::to_string(kElements) + " and " + std::to_string(kBuilt));
    return check;
}

// Needs the text the dock was built from; pages holds the grouped rows of each shown operator,
// keyed by kernel with the first shown element winning.
void CheckCatalogueDock(const QByteArray &text, HDRPostProcessingDockWidget &dock, const QStringList &presetFiles,
                        SCatalogueCheck &check)
{
    auto fault = [&check](const std::string &message) { check.faults.push_back(message); };
    QDomDocument document;
    PPParseCatalogue(text, &document, nullptr, nullptr, nullptr);
    const QDomNodeList operators = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    QHash<QString, std::vector<int>> pages;
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        const QString kernel = op.attribute(QStringLiteral("kernel"));
        if (PPIsShown(op) && !pages.contains(kernel))
            pages.insert(kernel, groupedRows(op));
    }

    // The post-processing list: every built operator once, the groups in the file's type order.
    const QListWidget *list = dock.m_pPostProcessListWidget;
    const int items = list ? list->count() : 0;
    // A missing list widget counts as zero items.
    if (items != dock.m_vecCatalogueEntries.size())
        fault("the post-processing list holds " + std::to_string(items) + " of " +
              std::to_string(dock.m_vecCatalogueEntries.size()) + " operators");
    int lastGroup = 0;
    for (int row = 0; row < items; ++row) {
        // Each item keeps an operator id in Qt::UserRole; catalogueIndexOf maps it back to the
        // dock's entry to read its type.
        const int index = dock.catalogueIndexOf(list->item(row)->data(Qt::UserRole).toUInt());
        const int group = static_cast<int>(dock.m_vecCatalogueEntries[index].eType);
        // mask (7) first, then enhance (1) .. artwork (6)
        const int rank = group == ePPOT_MASK ? 0 : group;
        // Ranks may repeat or rise but not fall: 0,0,1,3 passes, while 3 then 1 is reported at the
        // row holding 1.
        if (rank < lastGroup)
            fault("the post-processing list mixes the type groups at row " + std::to_string(row));
        lastGroup = std::max(lastGroup, rank);
    }
    if (dock.m_pTonemappingListWidget && dock.m_pTonemappingListWidget->count() != 0)
        fault("the tone-mapping list is not empty");
    if (check.complete() && items != kBuilt)
        fault("the post-processing list holds " + std::to_string(items) + " items, the catalogue builds " +
              std::to_string(kBuilt));

    for (const QString &file : presetFiles) {
        CPostProcessing preset;
        preset.SetFilePath(file);
        if (!preset.Load())
            fault(str(file) + ": names an operator the catalogue does not build");
        // Each operator's parameter types, in order, must equal its page's grouped rows; a kernel
        // with no shown page compares against an empty vector.
        for (const SPPOperator &op : std::as_const(preset.m_vecOperators)) {
            std::vector<int> rows;
            for (const SPPParameter &p : op.Parameters)
                rows.push_back(p.eType);
            if (rows != pages.value(op.Kernel))
                fault(str(file) + ": " + str(op.Kernel) + " rows differ from its page");
        }
    }
}

} // namespace mpop
