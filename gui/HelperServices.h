#pragma once
// Services that long jobs and file-handling windows share: a log file for the length of a job,
// keeping the computer awake, deleting and naming files, a save dialog that never overwrites the
// file being processed, event pumping and time codes.

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QFileDialog>

class QWidget;

namespace Helper {

// The per-user folder: home folder + "/Tavrel/".
QString PerUserFolder();

// Redirects standard output (descriptor 1, so printf lines of the engine land there too) into
// name + ".log" in the per-user folder; an empty name only ends a running redirection.
void StartLogging(const QString &name);
void StopLogging(bool log);

// Keeps the system from sleeping while a job runs. Calls do not nest.
void DiableOSSleep();
void RestoreOSSleepState();

// The sleep inhibitor of the desktop session; tests put a fake in its place.
class ISleepInhibitor {
public:
    virtual ~ISleepInhibitor() = default;
    // Returns a handle (>= 0) that keeps the inhibition alive, or -1 when there is none to take.
    virtual int Inhibit() = 0;
    virtual void Release(int handle) = 0;
};
// nullptr restores the logind inhibitor on the system bus.
void SetSleepInhibitor(ISleepInhibitor *inhibitor);

int RemoveFileList(const QDir &folder, const QStringList &names);
int RemoveFiles(const QDir &folder, const QStringList &filters);
bool FileExists(const QString &path);
bool FileNotEmpty(const QString &path);
bool RemoveFile(const QString &path);
bool IsFilePath(const QString &path);
QString DirectoryOfPath(const QString &path);
QString FileNameFromPath(const QString &path);
QString ExtensionOfFileName(const QString &name);
QString RemoveExtension(const QString &name);
QString JoinWithDot(const QString &base, const QString &extension);
QString Quoted(const QString &text);
QString RemoveWhitespace(const QString &text);
QString CurrentPath();
QString NumberedFileName(const QString &folder, const QString &baseName, const QString &extension, int number);
QString NextFreeFileName(const QString &path, bool search);

void ProcessPendingEvents();
void SleepAndProcessEvents(int milliseconds, bool processEvents);
QString TimeCodeText(int milliseconds);

} // namespace Helper

namespace GUI {

QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &proposal, const QString &filter,
                        const QString &extension, const QString &protectedPath,
                        QFileDialog::Options options = QFileDialog::Options());
QString TranslateText(const QString &context, const QString &text);

} // namespace GUI
