/*
 * Defines the eight lists. Constructing the manager logs each list's size against a bound: 106,
 * 101, 2 and 11 for the available lists, and the size of the matching available list for each
 * active list.
 */
#include "document/RawModuleContent.h"
#include "gui/Modal.h"

#include <QtCore/QString>

QList<int> g_RawAvailableItems;
QList<int> g_RawActiveItems;
QList<int> g_RawAvailableFloatValues;
QList<int> g_RawActiveFloatValues;
QList<int> g_RawAvailableBoolValues;
QList<int> g_RawActiveBoolValues;
QList<int> g_RawAvailableGroups;
QList<int> g_RawActiveGroups;

namespace {

void reportBound(const char *what, qsizetype size, qsizetype bound)
{
    // One line per list in the form "name: size/bound", e.g. "Active groups: 3/11".
    GUI::Log(QStringLiteral("CRawModuleContentManagement() -> %1: %2/%3")
                 .arg(QLatin1String(what))
                 .arg(size)
                 .arg(bound));
}

} // namespace

CRawModuleContentManagement::CRawModuleContentManagement()
{
    reportBound("Available items", g_RawAvailableItems.size(), 106);
    reportBound("Active items", g_RawActiveItems.size(), g_RawAvailableItems.size());
    reportBound("Available float-values", g_RawAvailableFloatValues.size(), 101);
    reportBound("Active float-values", g_RawActiveFloatValues.size(), g_RawAvailableFloatValues.size());
    reportBound("Available bool-values", g_RawAvailableBoolValues.size(), 2);
    reportBound("Active bool-values", g_RawActiveBoolValues.size(), g_RawAvailableBoolValues.size());
    reportBound("Available groups", g_RawAvailableGroups.size(), 11);
    reportBound("Active groups", g_RawActiveGroups.size(), g_RawAvailableGroups.size());
}

void CRawModuleContentManagement::AddDistinct(QList<int> &list, int value)
{
    // A linear search over the whole list; a new value goes to the end, so insertion order is
    // kept.
    if (!list.contains(value))
        list.append(value);
}
