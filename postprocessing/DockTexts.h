#pragma once
// The post-processing dock's pages: their texts in the dock's translation context, their tool tips
// and their usage events, shared by the files that build the pages.

#include "gui/ShellServices.h"
#include "gui/Tooltip.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace PostProcessingDockTexts {

inline QString tr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

inline QString tip(const char *key) { return GUI::TooltipHtml(tr(key)); }

inline void usageEvent(const char *id)
{
    if (g_pShellServices)
        g_pShellServices->addUsageEvent(QString::fromLatin1(id));
}

} // namespace PostProcessingDockTexts
