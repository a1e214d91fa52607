/*
 * Writes the files that register a document type for the current user, then asks the desktop to
 * rebuild its caches. RegisterDesktopFileType builds the contents through DesktopEntryContent and
 * MimePackageContent, writes each through writeIfChanged so identical files stay untouched, and
 * records every path actually written in the result. Only a changed entry or package makes runTool
 * start the matching cache tool.
 */
#include "platform/DesktopFileType.h"
#include "platform/WholeFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <iostream>

namespace Platform {

namespace {

QString escapeXml(const QString &text) { return text.toHtmlEscaped(); }

// Desktop entries are UTF-8 and one key per line: line breaks must not leak into a value.
QString escapeDesktopString(const QString &value)
{
    // A backslash is doubled, so the escapes added for newline, carriage return and tab read back
    // without ambiguity; other characters pass unchanged.
    QString out;
    for (const QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

enum class WriteOutcome { Unchanged, Written, Failed };

WriteOutcome writeIfChanged(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    // A missing or unreadable file fails to open and falls through to writing; only byte-for-byte
    // equal content counts as unchanged.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return WriteOutcome::Unchanged;
    existing.close();
    // Creates the parent folders, such as icons/hicolor/48x48/mimetypes below a fresh data home,
    // before the write.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return WriteOutcome::Failed;
    if (!Platform::WriteWholeFile(path, content))
        return WriteOutcome::Failed;
    return WriteOutcome::Written;
}

// Cache refreshes are a courtesy to the desktop: their outcome is only logged.
bool runTool(const QString &name, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return false;
    QProcess process;
    process.start(program, {folder});
    // Waits at most 5 seconds for the start and 20 for the end, killing a process that overruns;
    // the outcome is printed either way.
    const bool finished = process.waitForStarted(5000) && process.waitForFinished(20000);
    if (!finished)
        process.kill();
    std::cout << name.toStdString() << ": "
              << (finished && process.exitCode() == 0 ? "ok" : "failed") << std::endl;
    // Returns true whenever the tool was found, even if it failed or timed out, so toolsRun lists
    // tools started, not tools that succeeded.
    return true;
}

} // namespace

QString XdgDataHome()
{
    const QString env = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored just as an empty one is, and the home fallback is used.
    if (!env.isEmpty() && QDir::isAbsolutePath(env))
        return QDir::cleanPath(env);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString MimeIconName(const QString &mimeType)
{
    QString name = mimeType;
    return name.replace(u'/', u'-');
}

QString DesktopExecArgument(const QString &programPath)
{
    // Inside a quoted Exec argument '"', '`', '$' and '\' take a backslash; '%' doubles.
    QString quoted;
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    // Two escape layers: Exec quoting first, then desktop string escaping over the whole. For
    // /opt/a$b the first puts a backslash before $ and the second doubles that backslash, so a
    // reader that undoes the string escapes sees the Exec-quoted form. Doubling % keeps a literal
    // percent from being read as a field code like the %f added after it.
    return escapeDesktopString(u'"' + quoted + u'"');
}

QByteArray DesktopEntryContent(const DesktopFileType &type)
{
    const QString fileName = QFileInfo(type.programPath).fileName();
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + escapeDesktopString(fileName) + u'\n';
    text += QStringLiteral("Exec=") + DesktopExecArgument(type.programPath) + QStringLiteral(" %f\n");
    text += QStringLiteral("MimeType=") + type.mimeType + QStringLiteral(";\n");
    text += QStringLiteral("Icon=") + MimeIconName(type.mimeType) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("NoDisplay=true\n");
    return text.toUtf8();
}

QByteArray MimePackageContent(const DesktopFileType &type)
{
    QString text;
    text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    text += QStringLiteral("<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    text += QStringLiteral("  <mime-type type=\"") + escapeXml(type.mimeType) + QStringLiteral("\">\n");
    text += QStringLiteral("    <comment>") + escapeXml(type.comment) + QStringLiteral("</comment>\n");
    text += QStringLiteral("    <icon name=\"") + escapeXml(MimeIconName(type.mimeType)) + QStringLiteral("\"/>\n");
    text += QStringLiteral("    <glob pattern=\"") + escapeXml(type.glob) + QStringLiteral("\"/>\n");
    text += QStringLiteral("  </mime-type>\n");
    text += QStringLiteral("</mime-info>\n");
    return text.toUtf8();
}

DesktopFileTypeResult RegisterDesktopFileType(const DesktopFileType &type, const QString &dataHome)
{
    DesktopFileTypeResult result;
    const QString iconName = MimeIconName(type.mimeType);
    const QString iconPath = dataHome + QStringLiteral("/icons/hicolor/48x48/mimetypes/") + iconName + QStringLiteral(".png");
    const QString entryPath = dataHome + QStringLiteral("/applications/") + QFileInfo(type.programPath).fileName() +
                              QStringLiteral(".desktop");
    const QString packagePath = dataHome + QStringLiteral("/mime/packages/") + iconName + QStringLiteral(".xml");

    // Records the failing path in result and tells the caller whether to go on; unchanged files
    // are neither failures nor listed in written.
    auto step = [&](const QString &path, const QByteArray &content) {
        const WriteOutcome outcome = writeIfChanged(path, content);
        if (outcome == WriteOutcome::Failed) {
            result.ok = false;
            result.failedPath = path;
        } else if (outcome == WriteOutcome::Written) {
            result.written << path;
        }
        return outcome != WriteOutcome::Failed;
    };

    bool entryWritten = false;
    bool packageWritten = false;
    if (!step(iconPath, type.iconPng))
        return result;
    if (!step(entryPath, DesktopEntryContent(type)))
        return result;
    // True only when the entry's content changed in this call, which later decides whether
    // update-desktop-database runs.
    entryWritten = result.written.contains(entryPath);

    // A pattern another program already maps to its own type is left to that program.
    const QString probe = QStringLiteral("x") + QString(type.glob).remove(u'*');
    const QList<QMimeType> owners = QMimeDatabase().mimeTypesForFileName(probe);
    for (const QMimeType &owner : owners) {
        if (owner.name() != type.mimeType)
            result.mimePackageSkipped = true;
    }
    if (!result.mimePackageSkipped) {
        if (!step(packagePath, MimePackageContent(type)))
            return result;
        packageWritten = result.written.contains(packagePath);
    }

    // The MIME cache is refreshed only when the package was newly written, so a skipped or
    // unchanged package starts no tool.
    if (packageWritten && runTool(QStringLiteral("update-mime-database"), dataHome + QStringLiteral("/mime")))
        result.toolsRun << QStringLiteral("update-mime-database");
    if (entryWritten &&
        runTool(QStringLiteral("update-desktop-database"), dataHome + QStringLiteral("/applications")))
        result.toolsRun << QStringLiteral("update-desktop-database");
    return result;
}

} // namespace Platform
