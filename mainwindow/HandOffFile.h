#pragma once
// Host hand-off files (".lif"): XML written by a host application that hands pictures over and
// names where it expects the result. Only read, never written. Free of widgets.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct SHandOffFile {
    QString sourceApplication;
    // The count as read last; the image elements after it are taken only below it.
    int imageCount = 1;
    QString importPath, exportPath, pluginType, exportImage;
    // Empty for "NA", else ending with "/".
    QString sourcePath;
    // Import folder + "/" + file name, in document order.
    QStringList imagePaths;
    // The walk met a token the reader could not take (it stops there).
    bool invalidToken = false;
};

// Files above this size count as unreadable: a hand-off names a few pictures, not megabytes.
constexpr qint64 kHandOffFileMaxBytes = 4 * 1024 * 1024;

// Parses hand-off XML text. Hosts may be Windows programs: "\" in their paths becomes "/".
SHandOffFile parseHandOffFile(const QByteArray &xml);
// Reads and parses a file; a missing, unreadable or oversized one parses as empty text.
SHandOffFile readHandOffFile(const QString &path);

// The several-images rule of paths joined by single blanks: an occurrence of the (lower-case)
// extension counts only when a blank or the end of the text follows it, so ".jpe" inside ".jpeg"
// or a folder named "x.jpg/" is no occurrence. Case is ignored.
int countExtensionOccurrences(const QString &text, const QString &extension);
// Splits text at each counted occurrence (the extension stays with its path, the blank after it
// is dropped); a rest without a counted occurrence is dropped.
QStringList splitPathsAtExtension(const QString &text, const QString &extension);
