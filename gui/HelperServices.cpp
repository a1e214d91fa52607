/*
 * Carries out the services the header declares, keeping the log and sleep state in file-local
 * globals. StartLogging and StopLogging share endRedirection, which restores descriptor 1 and
 * closes the log, so a new log always ends the old one first. DiableOSSleep holds at most one
 * handle in g_sleepHandle and releases it before taking another. The path helpers treat '/' as the
 * only separator and return empty strings rather than failing, and the save dialog runs through
 * ExecModal so scripted answers reach it.
 */
#include "gui/HelperServices.h"

#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusInterface>
#include <QtDBus/QDBusReply>
#include <QtDBus/QDBusUnixFileDescriptor>
#include <QtWidgets/QFileDialog>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Helper {

namespace {

// Kept open while redirected so endRedirection can put the console back with dup2; -1 means
// standard output is not redirected.
int g_savedStdout = -1;  // descriptor 1 as it was before the redirection
int g_logFile = -1;

// One line on standard output, names as UTF-8.
void logLine(const QString &line)
{
    GUI::Log(line);
}

// Asks logind on the system bus for a blocking sleep and idle inhibition, which lasts while a
// descriptor to the returned file stays open.
class LogindInhibitor : public ISleepInhibitor {
public:
    int Inhibit() override
    {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected())
            return -1;
        QDBusInterface manager(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                               QStringLiteral("org.freedesktop.login1.Manager"), bus);
        if (!manager.isValid())
            return -1;
        QDBusReply<QDBusUnixFileDescriptor> reply =
            manager.call(QStringLiteral("Inhibit"), QStringLiteral("sleep:idle"), QStringLiteral("Tavrel"),
                         QStringLiteral("Processing"), QStringLiteral("block"));
        if (!reply.isValid() || !reply.value().isValid())
            return -1;
        // The reply's descriptor object closes its own copy when it is destroyed, so a duplicate
        // is returned to keep the inhibition alive; -1 from dup also reads as failure.
        return ::dup(reply.value().fileDescriptor());
    }
    void Release(int handle) override
    {
        if (handle >= 0)
            ::close(handle);
    }
};

LogindInhibitor g_logind;
ISleepInhibitor *g_inhibitor = &g_logind;
int g_sleepHandle = -1;  // the saved state: the inhibition's handle, -1 when none is held

// Gives descriptor 1 back to the console and closes the log file.
void endRedirection()
{
    // Flushes first so lines still buffered in stdout reach the target they were written for, the
    // log or the console, before descriptor 1 changes.
    std::fflush(stdout);
    if (g_savedStdout >= 0) {
        ::dup2(g_savedStdout, 1);
        ::close(g_savedStdout);
        g_savedStdout = -1;
    }
    if (g_logFile >= 0) {
        ::close(g_logFile);
        g_logFile = -1;
    }
}

} // namespace

QString PerUserFolder()
{
    return MP_PerUserFolder();
}

void StartLogging(const QString &name)
{
    // Logged before endRedirection, so this line goes to the previous log if one is running, else
    // to the console.
    logLine(QStringLiteral("Helper::StartLogging() -> ") + name);
    // Ending any earlier redirection first means a second StartLogging replaces the old log
    // instead of stacking saved descriptors; on an open failure below the console is therefore
    // already back.
    endRedirection();
    if (name.isEmpty())
        return;
    const QString folder = PerUserFolder();
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + name + QStringLiteral(".log"));
    // O_TRUNC starts each job's log empty; O_CLOEXEC covers only this descriptor, since the copy
    // dup2 makes as descriptor 1 does not carry the flag.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Keep the console rather than lose the job's output.
        logLine(QStringLiteral("Helper::StartLogging() -> Log file could not be opened: ") +
                QString::fromUtf8(path));
        return;
    }
    g_logFile = fd;
    // The console is saved before it is overwritten; dup after dup2 would save the log instead.
    g_savedStdout = ::dup(1);
    ::dup2(fd, 1);
}

void StopLogging(bool log)
{
    if (log)
        logLine(QStringLiteral("Helper::StopLogging()"));
    endRedirection();
}

void SetSleepInhibitor(ISleepInhibitor *inhibitor)
{
    g_inhibitor = inhibitor ? inhibitor : &g_logind;
}

void DiableOSSleep()
{
    // A second call replaces the first.
    if (g_sleepHandle >= 0) {
        g_inhibitor->Release(g_sleepHandle);
        g_sleepHandle = -1;
    }
    // If Inhibit fails, g_sleepHandle stays -1 from above, so a later RestoreOSSleepState does
    // nothing.
    const int handle = g_inhibitor->Inhibit();
    if (handle < 0) {
        logLine(QStringLiteral("Helper::DiableOSSleep() -> No session bus to keep the system awake."));
        return;
    }
    g_sleepHandle = handle;
    logLine(QStringLiteral("Helper::DiableOSSleep() -> Sleep disabled."));
}

void RestoreOSSleepState()
{
    if (g_sleepHandle < 0)
        return;
    g_inhibitor->Release(g_sleepHandle);
    g_sleepHandle = -1;
    logLine(QStringLiteral("Helper::RestoreOSSleepState() -> Sleep state restored."));
}

int RemoveFileList(const QDir &folder, const QStringList &names)
{
    if (!folder.exists() || names.isEmpty())
        return 0;
    int count = 0;
    for (const QString &name : names) {
        const QString path = folder.absolutePath() + QLatin1Char('/') + name;
        // Entries that are not regular files, such as folders or broken links, are skipped, and
        // only removals that succeed are counted.
        if (QFileInfo(path).isFile() && QFile::remove(path))
            ++count;
    }
    if (count > 0)
        logLine(QStringLiteral("Helper::RemoveFileList() -> %1 File(s) deleted.").arg(count));
    return count;
}

int RemoveFiles(const QDir &folder, const QStringList &filters)
{
    if (!folder.exists() || filters.isEmpty())
        return 0;
    return RemoveFileList(folder, folder.entryList(filters, folder.filter(), folder.sorting()));
}

bool FileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool FileNotEmpty(const QString &path)
{
    return FileExists(path) && QFileInfo(path).size() > 0;
}

bool RemoveFile(const QString &path)
{
    return FileExists(path) && QFile::remove(path);
}

bool IsFilePath(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Needs a '/' past the first character and a dot in the last segment: 'out/x.tif' passes;
    // '/x.tif', 'x.tif' and 'out/x' do not.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 1 && path.mid(slash + 1).contains(QLatin1Char('.'));
}

QString DirectoryOfPath(const QString &path)
{
    return IsFilePath(path) ? path.left(path.lastIndexOf(QLatin1Char('/'))) : QString();
}

QString FileNameFromPath(const QString &path)
{
    return IsFilePath(path) ? path.mid(path.lastIndexOf(QLatin1Char('/')) + 1) : QString();
}

QString ExtensionOfFileName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 1 ? name.mid(dot + 1) : QString();
}

QString RemoveExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 1 ? name.left(dot) : QString();
}

QString JoinWithDot(const QString &base, const QString &extension)
{
    if (base.isEmpty() || extension.isEmpty())
        return QString();
    return base + QLatin1Char('.') + extension;
}

QString Quoted(const QString &text)
{
    return QStringLiteral("%1%2%3").arg(QStringLiteral("\""), text, QStringLiteral("\""));
}

QString RemoveWhitespace(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // simplified() turns each run of whitespace into one space and trims the ends, so removing
    // spaces then strips all of it: ' a\tb  c ' becomes 'abc'.
    QString s = text.simplified();
    s.remove(QLatin1Char(' '));
    return s;
}

QString CurrentPath()
{
    return QDir::currentPath();
}

QString NumberedFileName(const QString &folder, const QString &baseName, const QString &extension, int number)
{
    return folder + QLatin1Char('/') + baseName + QLatin1Char(' ') + QString::number(number) + QLatin1Char('.') +
           extension;
}

QString NextFreeFileName(const QString &path, bool search)
{
    const QString folder = DirectoryOfPath(path);
    const QString base = RemoveExtension(FileNameFromPath(path));
    // ExtensionOfFileName runs on the whole path; when the folder check below passes, IsFilePath
    // has found a dot in the last segment, so the last dot belongs to the file name.
    const QString extension = ExtensionOfFileName(path);
    if (folder.isEmpty() || base.isEmpty() || extension.isEmpty())
        return QString();
    if (!search)
        return NumberedFileName(folder, base, extension, 2);
    // Counts up from 2 and returns the first candidate that is not an existing regular file, e.g.
    // '/tmp/out 2.tif', then '/tmp/out 3.tif'.
    for (int n = 2;; ++n) {
        const QString candidate = NumberedFileName(folder, base, extension, n);
        if (!QFileInfo(candidate).isFile())
            return candidate;
    }
}

void ProcessPendingEvents()
{
    // Qt 6 has no public "events pending" query; processing with no events queued returns at once.
    QCoreApplication::processEvents();
}

void SleepAndProcessEvents(int milliseconds, bool processEvents)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    if (processEvents)
        ProcessPendingEvents();
}

QString TimeCodeText(int milliseconds)
{
    if (milliseconds < 0)
        return QString();
    // Example: 3,723,456 ms gives 1 h, rest 123,456, then 2 min, rest 3,456, then 3 s, rest 456,
    // so '01:02:03.456'; hours past 99 widen the first field.
    int rest = milliseconds;
    const int hours = rest / 3600000;
    rest -= hours * 3600000;
    const int minutes = rest / 60000;
    rest -= minutes * 60000;
    const int seconds = rest / 1000;
    rest -= seconds * 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(rest, 3, 10, QLatin1Char('0'));
}

} // namespace Helper

namespace GUI {

namespace {
// The same file under any spelling: canonical where it exists, else the absolute clean path.
QString comparablePath(const QString &path)
{
    // canonicalFilePath resolves links but is empty for a file that does not exist yet, which a
    // proposed save name often is.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
} // namespace

QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &proposal, const QString &filter,
                        const QString &extension, const QString &protectedPath, QFileDialog::Options options)
{
    const QString proposed = proposal + QLatin1Char('.') + extension;
    // The proposal with its extension is checked against the protected file; a match starts the
    // dialog at the numbered name, so 'x.tif' becomes 'x 2.tif', without checking whether that
    // exists.
    const bool isProtected = !protectedPath.isEmpty() && comparablePath(proposed) == comparablePath(protectedPath);
    const QString start = isProtected ? Helper::NextFreeFileName(proposed, false) : proposal;
    if (start.isEmpty())
        return QString();

    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(options);
    if (!extension.isEmpty())
        dialog.selectNameFilter(extension);
    dialog.selectFile(start);
    QString answer;
    // Runs through ExecModal so a scripted answer can fill in the name; a rejected dialog leaves
    // the answer empty.
    if (ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        answer = dialog.selectedFiles().constFirst();
    // The user may still pick the protected file; then the first free numbered name beside it is
    // returned instead, without asking again.
    if (!answer.isEmpty() && !protectedPath.isEmpty() && comparablePath(answer) == comparablePath(protectedPath))
        answer = Helper::NextFreeFileName(comparablePath(answer), true);
    return answer;
}

QString TranslateText(const QString &context, const QString &text)
{
    if (context.isEmpty() || text.isEmpty())
        return QString();
    // translate takes char strings read as UTF-8, so both arguments are converted; empty input
    // returns an empty string, not the text.
    const QByteArray c = context.toUtf8();
    const QByteArray t = text.toUtf8();
    return QCoreApplication::translate(c.constData(), t.constData());
}

} // namespace GUI
