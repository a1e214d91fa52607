// The history functions of the main window: the history folder, its clearing and the entry readers.
#include "gui/ShellServices.h"
#include "platform/SettingsFileCheck.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <algorithm>

// Built on the virtual getUserFolder, so a derived main window's per-user folder also moves the
// history folder.
QString IShellServices::getHistoryPath() const { return getUserFolder() + QStringLiteral("History/"); }

bool IShellServices::clearHistory()
{
    // Every file, also those without a dot in their name; subfolders stay.
    const QDir dir(getHistoryPath());
    // Lists only regular files, hidden ones included, sorted by name. Folders and the dot entries
    // never appear, so subfolders and their contents survive.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    bool all = true;
    // remove is called before the && so every file is still tried after an earlier failure. all
    // only records whether any removal failed.
    for (const QString &name : files)
        all = QFile::remove(dir.filePath(name)) && all;
    return all;
}

SHistoryEntry IShellServices::readHistoryEntry(const QString &file)
{
    // Default-constructed, so a file that cannot be opened or is rejected returns the struct's own
    // defaults, not the key defaults used below.
    SHistoryEntry entry;
    QFile raw(file);
    // The size is tested before reading, so an oversized file is never loaded into memory.
    if (!raw.open(QIODevice::ReadOnly) || raw.size() > SHistoryEntry::kMaxFileSize)
        return entry;
    // One byte beyond the limit is requested, so a file that grew after the size test is still
    // caught as too large by the check below.
    const QByteArray bytes = raw.read(SHistoryEntry::kMaxFileSize + 1);
    raw.close();
    // The folder can be filled by hand: no serialized value reaches QSettings.
    if (bytes.size() > SHistoryEntry::kMaxFileSize || !SettingsFileCheck::IsSafeText(bytes))
        return entry;

    // QSettings opens the file again by its name; the bytes read above serve only the checks.
    const QSettings settings(file, QSettings::IniFormat);
    entry.date = settings.value(QStringLiteral("Date")).toString();
    entry.time = settings.value(QStringLiteral("Time")).toString();
    // imageCount takes the key unclamped with default 1, so a negative stored value passes through
    // as it is.
    entry.imageCount = settings.value(QStringLiteral("Images"), 1).toInt();
    // The path count reads the same key with default 0 and is clamped. A missing key gives no
    // paths, -3 gives none, and a huge value gives kMaxImages.
    const int paths = std::clamp(settings.value(QStringLiteral("Images"), 0).toInt(), 0, SHistoryEntry::kMaxImages);
    entry.imagePaths.reserve(paths);
    for (int i = 0; i < paths; ++i)
        entry.imagePaths.append(settings.value(QString::asprintf("ImagePath_%05d", i)).toString());
    entry.projectPath = settings.value(QStringLiteral("ProjectPath")).toString();
    // A missing key gives SHistoryEntry::kNoDay, while a stored text that is no number gives 0
    // through toInt.
    entry.dayNumber = settings.value(QStringLiteral("NumberOfDay"), SHistoryEntry::kNoDay).toInt();
    entry.cameraData = settings.value(QStringLiteral("CameraData")).toString();
    entry.width = settings.value(QStringLiteral("Width"), -1).toInt();
    entry.height = settings.value(QStringLiteral("Height"), -1).toInt();
    return entry;
}

QString IShellServices::getHistoryDateTime(const QString &file)
{
    const SHistoryEntry entry = readHistoryEntry(file);
    // Missing keys read as empty strings, so an unreadable file yields just ", ".
    return entry.date + QStringLiteral(", ") + entry.time;
}

// Each of these getters parses the whole file again for one value; one readHistoryEntry call gives
// all of them at once.
int IShellServices::getHistoryImageCount(const QString &file) { return readHistoryEntry(file).imageCount; }

QStringList IShellServices::getHistoryImagePaths(const QString &file) { return readHistoryEntry(file).imagePaths; }

int IShellServices::getHistoryDayNumber(const QString &file) { return readHistoryEntry(file).dayNumber; }

QString IShellServices::getHistoryCameraData(const QString &file) { return readHistoryEntry(file).cameraData; }

int IShellServices::getHistoryWidth(const QString &file) { return readHistoryEntry(file).width; }

int IShellServices::getHistoryHeight(const QString &file) { return readHistoryEntry(file).height; }

QString IShellServices::getHistoryProjectPath(const QString &file) { return readHistoryEntry(file).projectPath; }
