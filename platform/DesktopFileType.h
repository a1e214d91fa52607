#pragma once
// Registers a document type with the Linux desktop for the current user: a shared-mime-info
// package, a hidden desktop entry that opens the type, and the type's icon, all below the
// user's XDG data folder. Files are rewritten only when their content changes.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Platform {

struct DesktopFileType {
    QString mimeType;     // "application/x-..."
    QString comment;      // shown by file managers
    QString glob;         // "*.ext"
    QString programPath;  // full path of the program that opens the type
    QByteArray iconPng;   // 48 x 48 PNG
};

struct DesktopFileTypeResult {
    bool ok = true;
    QString failedPath;        // the file that could not be written
    QStringList written;       // files whose content changed
    QStringList toolsRun;      // cache tools started
    bool mimePackageSkipped = false;  // another type owns the pattern
};

// XDG_DATA_HOME when set to an absolute path, else ~/.local/share.
QString XdgDataHome();

// The icon name of a MIME type ("application/x-a" gives "application-x-a").
QString MimeIconName(const QString &mimeType);

// The program path as one quoted argument of an Exec key, escaped by the desktop-entry rules.
QString DesktopExecArgument(const QString &programPath);

// The three files' contents, exposed for tests.
QByteArray DesktopEntryContent(const DesktopFileType &type);
QByteArray MimePackageContent(const DesktopFileType &type);

// Writes the icon, the desktop entry and (when no other type claims the pattern) the MIME
// package below dataHome, stopping at the first failure; then refreshes the desktop caches.
DesktopFileTypeResult RegisterDesktopFileType(const DesktopFileType &type, const QString &dataHome);

} // namespace Platform
