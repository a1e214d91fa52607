// Copying and removing whole folders for projects, undo points and the recovery project.
// Project folders come from other people: a symbolic link is handled as the link itself and never
// entered, and the recursion depth is bounded.
#include "mainwindow/HDRMainWindow.h"

#include "platform/WholeFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <filesystem>

namespace {

constexpr int kMaxFolderDepth = 64;

bool copyDirAt(const QString &source, const QString &destination, bool overwrite, int depth)
{
    QDir from(source);
    if (!from.exists() || depth > kMaxFolderDepth)
        return false;
    bool ok = true;
    const QFileInfoList folders = from.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &folder : folders) {
        if (folder.isSymLink())
            continue;  // recreated with the files below
        const QString target = destination + QLatin1Char('/') + folder.fileName();
        QDir().mkpath(target);
        if (!copyDirAt(folder.filePath(), target, overwrite, depth + 1))
            ok = false;
    }
    const QFileInfoList files = from.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        if (file.isDir() && !file.isSymLink())
            continue;
        const QString target = destination + QLatin1Char('/') + from.relativeFilePath(file.filePath());
        const QFileInfo targetInfo(target);
        if ((targetInfo.exists() || targetInfo.isSymLink()) && overwrite)
            QFile::remove(target);
        bool copied;
        if (file.isSymLink()) {
            // The link as written, so a link inside the tree points inside the copy.
            std::error_code error;
            const auto linkTarget = std::filesystem::read_symlink(QFile::encodeName(file.filePath()).toStdString(), error);
            if (!error)
                std::filesystem::create_symlink(linkTarget, QFile::encodeName(target).toStdString(), error);
            copied = !error;
        } else {
            copied = !QFileInfo::exists(target) && Platform::CopyWholeFile(file.filePath(), target);
        }
        if (!copied)
            ok = false;
    }
    return ok;
}

// Removes the entries of the folder, files only or everything; false at the first failure.
bool removeEntries(const QString &folder, bool folders, int depth)
{
    QDir dir(folder);
    if (depth > kMaxFolderDepth)
        return false;
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            if (!folders)
                continue;
            if (!removeEntries(entry.filePath(), true, depth + 1) || !dir.rmdir(entry.fileName()))
                return false;
        } else if (!QFile::remove(entry.filePath())) {
            return false;
        }
    }
    return true;
}

} // namespace

bool HDRMainWindow::copyDir(const QString &source, const QString &destination, bool overwrite)
{
    return copyDirAt(source, destination, overwrite, 0);
}

bool HDRMainWindow::removeDir(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink())
        return QFile::remove(folder);
    if (!info.exists())
        return true;
    if (!removeEntries(folder, true, 0))
        return false;
    return QDir().rmdir(folder);
}

bool HDRMainWindow::removeAllFilesInDir(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists() || info.isSymLink())
        return true;
    return removeEntries(folder, false, 0);
}
