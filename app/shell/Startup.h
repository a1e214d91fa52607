#pragma once
// The program's start-up and shut-down, in the order the rest of the program relies on.

#include <QtCore/QString>
#include <QtCore/QStringList>

// "TAVREL_1_3_" and the fixed tag: names the single-instance lock, logged as the program id.
QString MP_SingleInstanceKey();
// "1.14.3607".
QString MP_VersionText();

// Rewrites "KestrovaData/Tavrel.ini" in the home folder with this installation's paths and version.
void writeFamilyRegistration();
// Sends the standard output stream (std::cout only; printf keeps the process's output) into
// "startup.log" of the per-user folder, truncated or appended to. False when the file cannot be
// opened.
bool redirectStartupLog(bool append = false);
// Gives std::cout its own buffer back and closes "startup.log".
void restoreStartupLog();
// FreeImage's message callback: prints to the process's standard output.
void freeImageOutputMessage(int format, const char *message);

// The command line after the program name, joined by single blanks; an argument that names an
// existing file or folder relative to the current folder is made absolute.
QString MP_ArgumentText(const QStringList &arguments);
// The platform's name and architecture, e.g. "Debian GNU/Linux 12 (bookworm) (x86_64)".
QString MP_OperatingSystemText();
// The installer call: with "-Lang_DE", "-Lang_EN" or "-Lang_FR" as second argument, stores the
// language for the next start.
void MP_StoreInstallerLanguage(const QStringList &arguments);
// Opens the link page of the first two starts; the counter in "oem.ini" keeps growing.
void MP_OpenLinkPageOfFirstStarts();
// The reading part of it: the "openbrowserpage" of linkFile when this start (counted in oemFile
// when there is a page) is one of the first two; empty otherwise.
QString MP_LinkPageOfThisStart(const QString &linkFile, const QString &oemFile);

// The whole program: start-up, event loop, shut-down. Returns the exit code.
int HDRMain(int argc, char **argv);
