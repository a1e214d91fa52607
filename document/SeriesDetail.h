#pragma once
// Small helpers shared by the series' source files.

#include "engine/core/MP_Settings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace series_detail {

// The rule that opens a block of log lines.
inline constexpr char kRuleLine[] = "_____________________________________________________________";

inline QString outOfMemoryText()
{
    return QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
}

// Forces the alignment threshold-bitmap size to 4 and restores it on every way out.
struct SMTBSize4 {
    SMTBSize4() : previous(MP_UI_GetAlignMTBSize())
    {
        if (previous != 4)
            MP_UI_SetAlignMTBSize(4);
    }
    ~SMTBSize4()
    {
        if (previous != 4)
            MP_UI_SetAlignMTBSize(previous);
    }
    SMTBSize4(const SMTBSize4 &) = delete;
    SMTBSize4 &operator=(const SMTBSize4 &) = delete;
    int previous;
};

} // namespace series_detail
