#pragma once
// The checks that keep the compiled-in operator catalogue right while operators are added: shared
// by "mpop catalogue --check" and the catalogue test.

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <string>
#include <vector>

class HDRPostProcessingDockWidget;

namespace mpop {

struct SCatalogueCheck {
    std::vector<std::string> faults;
    // Keys of the engine's catalogue entries the file does not hold yet.
    QStringList missing;
    bool complete() const { return missing.isEmpty(); }
};

// Checks a catalogue file's text on its own: format, keys, names, types, rows, grouping, counts.
SCatalogueCheck CheckCatalogueText(const QByteArray &text);
// Checks a dock built from that catalogue alone: its lists, and every preset file given against
// its pages. The whole counts are checked only for a complete catalogue.
void CheckCatalogueDock(const QByteArray &text, HDRPostProcessingDockWidget &dock, const QStringList &presetFiles,
                        SCatalogueCheck &check);

} // namespace mpop
