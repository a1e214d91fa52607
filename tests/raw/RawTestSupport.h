#pragma once
// Shared by the RAW tests: the registry lists start empty and are emptied again afterwards.

#include "document/RawModuleContent.h"
#include "document/SRawModuleData.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace rawtest {

inline void ClearRegistry()
{
    for (QList<int> *list : {&g_RawAvailableItems, &g_RawActiveItems, &g_RawAvailableFloatValues,
                             &g_RawActiveFloatValues, &g_RawAvailableBoolValues, &g_RawActiveBoolValues,
                             &g_RawAvailableGroups, &g_RawActiveGroups})
        list->clear();
}

// Every float and truth value in use.
inline void UseAllValues()
{
    for (int i = 0; i < SRawModuleData::eVALUE_COUNT; ++i)
        CRawModuleContentManagement::AddActiveFloatValue(i);
    for (int i = 0; i < SRawModuleData::eBOOL_COUNT; ++i)
        CRawModuleContentManagement::AddActiveBoolValue(i);
}

// Standard output split into lines.
inline QStringList Lines(const std::string &text)
{
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace rawtest
