#pragma once
// The program's tool tips: a heading-sized paragraph, then an empty one for spacing.

#include <QtCore/QString>

namespace GUI {

inline QString TooltipHtml(const QString &text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

} // namespace GUI
