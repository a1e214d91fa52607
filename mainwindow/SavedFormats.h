#pragma once
// The ten result formats the save dialogs remember by index in "lastsaveformat.ini"
// ("lastSavedFormat" for the result image, "lastSavedStackFormat" for a stacked image).

#include <QtCore/QString>

class QFileDialog;

namespace SavedFormats {

// The index of the path's lower-cased ending, each ending tested on its own length; -1 for none.
int IndexOf(const QString &path);
// Selects the filter of a stored index in the dialog; an empty text stands for missingIndex. A
// text that is no number, or an index whose filter the dialog does not list, selects nothing.
void Preselect(QFileDialog &dialog, const QString &stored, int missingIndex);
// A name without any of the writer's endings takes the first ending of the chosen filter.
QString WithFilterEnding(const QString &path, const QString &filter);

} // namespace SavedFormats
