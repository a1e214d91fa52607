// Add-on packages: the start-up check and clean-up of the add-on folders, the add-on table's
// accessors, and the import, information and removal commands of the "Addons" menu.
//
// Packages and list files come from other people: every path they name is kept inside the
// package's own folder (reading) or below the per-user "Addons/" folder (writing, deleting).
#include "mainwindow/HDRMainWindow.h"

#include "gui/Dialog.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <iostream>

namespace {

// Size of the add-on table: at most this many packages are loaded at start-up, and the accessors
// reject slots outside 0..127.
constexpr int kAddonSlots = 128;
constexpr qint32 kAddonFamily = 17;
constexpr qint32 kAddonHash = 290671;
// Uses the same scale as addonVersionNumber: 1 x 10000000 + 14 x 100000 + 3607 = 11403607,
// matching the text V1.14.03607 below. Add-ons whose number is greater are refused.
constexpr qint64 kProgramVersionNumber = 11403607;
const char *const kProgramVersionText = "V1.14.03607";
const QString kPackageEnding = QStringLiteral(".kestrovaaddon");
const QString kAddonsFolder = QStringLiteral("Addons/");
const char *const kSeparator = "_____________________________________________________________";

// Start-up and add-on messages go to standard output, one per line, flushed by endl.
void log(const QString &line) { std::cout << line.toStdString() << std::endl; }

// The filter for both file dialogs, built from the package ending.
QString fileFilter() { return QStringLiteral("Addon (*") + kPackageEnding + QLatin1Char(')'); }

// The package path up to the last "." of its file name, followed by ".ini": its list file.
QString listFileOf(const QString &package)
{
    // Only a dot after the last slash counts, so /a/b/x.kestrovaaddon gives /a/b/x.ini while
    // /a.b/x gives /a.b/x.ini. Backslashes are not looked at, so callers pass paths with forward
    // slashes.
    const int dot = package.lastIndexOf(QLatin1Char('.'));
    const bool inName = dot > package.lastIndexOf(QLatin1Char('/'));
    return (inName ? package.left(dot) : package) + QStringLiteral(".ini");
}

QString programName()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL"),
                                       QCoreApplication::translate("Program", "TAVREL VERSION_PRO"));
}

// The part of a recorded path from its "Addons/" folder on; empty when it names none.
QString addonsPart(const QString &listed)
{
    // Takes the last Addons/ that starts a folder name, meaning one at the start or after a slash.
    // C:/u/Addons/textures/a.dat gives Addons/textures/a.dat. In C:/u/MyAddons/x the match is
    // skipped and, with no earlier one, the result is empty.
    int at = listed.lastIndexOf(kAddonsFolder);
    while (at > 0 && listed.at(at - 1) != QLatin1Char('/'))
        at = listed.lastIndexOf(kAddonsFolder, at - 1);
    return at >= 0 ? listed.mid(at) : QString();
}

// True when path lies below userFolder + "Addons/" once "." and ".." are resolved.
bool isBelowAddons(const QString &path, const QString &userFolder)
{
    // Both sides are cleaned and the root ends with a slash, so Addons/../x falls outside and a
    // sibling folder such as AddonsX does not pass as a prefix.
    const QString root = QDir::cleanPath(userFolder + kAddonsFolder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(root);
}

// Indices below amount that the list file holds a key for (prefix + decimal index), ascending:
// the loops never run longer than the file is.
QList<int> listedIndices(const QSettings &list, qint64 amount, const QStringList &prefixes)
{
    // Works from the keys present rather than counting up to Amount, so a huge Amount costs
    // nothing. An index listed under both prefixes, say name3 and checksize3, appears once after
    // sort and unique.
    QList<int> indices;
    for (const QString &key : list.childKeys()) {
        for (const QString &prefix : prefixes) {
            if (!key.startsWith(prefix))
                continue;
            const QString digits = key.mid(prefix.size());
            bool ok = false;
            const int index = digits.toInt(&ok);
            // Exactly the key the index writes: no sign, blanks or leading zeros.
            if (ok && index >= 0 && index < amount && digits == QString::number(index))
                indices << index;
        }
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// "Amount" of a list file; false when missing.
bool listAmount(const QSettings &list, qint64 &amount)
{
    // An Amount that is not a number reads as 0, which every caller treats as an empty list.
    if (!list.contains(QStringLiteral("Amount")))
        return false;
    amount = list.value(QStringLiteral("Amount")).toLongLong();
    return true;
}

QString indexed(const char *key, int index) { return QLatin1String(key) + QString::number(index); }

// A file's size as recorded and compared: 0 when it does not open, cut to 32 bits.
qint32 measuredSize(const QString &path)
{
    // An empty path is not opened at all and also measures 0.
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<qint32>(file.size());
}

// Copies one add-on file without ever losing the destination: a copy onto itself is skipped and a
// failed copy leaves what was there.
void copyAddonFile(const QString &from, const QString &to)
{
    // Does nothing when the source is not a file or the target is a folder. The canonical path
    // check catches a package that already lies inside Addons/, where the copy would overwrite its
    // own file.
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (!source.isFile() || target.isDir())
        return;
    if (target.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        return;
    if (!Platform::CopyWholeFile(from, to))
        log(QStringLiteral(" Addon copy failed: ") + from + QStringLiteral(" -> ") + to);
}

} // namespace

// ---- Package and list files ----

void HDRMainWindow::AddonLoadInformation(const QString &path, SAddonInfo &info)
{
    // The info is reset first, so keys the package lacks keep the defaults of SAddonInfo, and a
    // path that is no file yields only those defaults. The package is read as an INI file with its
    // values in the Addon group.
    info = SAddonInfo();
    if (!QFileInfo(path).isFile())
        return;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Addon"));
    auto text = [&](const char *key, QString &field) {
        if (ini.contains(QLatin1String(key)))
            field = ini.value(QLatin1String(key)).toString();
    };
    auto flag = [&](const char *key, bool &field) {
        if (ini.contains(QLatin1String(key)))
            field = ini.value(QLatin1String(key)).toBool();
    };
    // Numeric fields change only when the value parses as an int; text such as abc leaves the
    // default.
    auto number = [&](const char *key, qint32 &field) {
        if (!ini.contains(QLatin1String(key)))
            return;
        bool ok = false;
        const int value = ini.value(QLatin1String(key)).toInt(&ok);
        if (ok)
            field = value;
    };
    text("name", info.m_strName);
    number("majorversion", info.m_iMajorVersion);
    number("minorversion", info.m_iMinorVersion);
    number("buildversion", info.m_iBuildVersion);
    number("addonversion", info.m_iAddonVersion);
    number("family", info.m_iFamily);
    number("hash", info.m_iHash);
    text("xml", info.m_strXml);
    text("ppxml", info.m_strPPXml);
    text("settings", info.m_strSettings);
    text("textures", info.m_strTextures);
    text("presets", info.m_strPresets);
    flag("textures_2d", info.m_bTextures2D);
    flag("textures_3d", info.m_bTextures3D);
    flag("textures_an", info.m_bTexturesAn);
    flag("textures_li", info.m_bTexturesLi);
    flag("textures_nat", info.m_bTexturesNat);
    flag("textures_cd0", info.m_bTexturesCD0);
    flag("textures_cd2", info.m_bTexturesCD2);
}

qint64 HDRMainWindow::addonVersionNumber(const SAddonInfo &info)
{
    // Packs major, minor and build into one comparable number, so 1, 14 and 3607 give 11403607.
    // Minor has to stay below 100 and build below 100000, or the fields overlap.
    return qint64(info.m_iMajorVersion) * 10000000 + qint64(info.m_iMinorVersion) * 100000 + info.m_iBuildVersion;
}

bool HDRMainWindow::addonPathsContained(const SAddonInfo &info, const QString &packageFolder)
{
    // The post-processing XML name must be a bare file name, since import joins it straight onto
    // the xml/ folder.
    const QString &name = info.m_strPPXml;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return false;
    QString root = QDir::cleanPath(packageFolder.isEmpty() ? QStringLiteral(".") : packageFolder);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    // Each folder value is joined to the package folder, cleaned and given a trailing slash, and
    // must still start with the package folder. So ../other fails, while an empty value, which
    // names the folder itself, passes.
    for (const QString *folder : {&info.m_strXml, &info.m_strSettings, &info.m_strTextures}) {
        const QString resolved = QDir::cleanPath(packageFolder + *folder) + QLatin1Char('/');
        if (!resolved.startsWith(root))
            return false;
    }
    return true;
}

QString HDRMainWindow::addonResolveListedPath(const QString &listed, const QString &userFolder)
{
    // Paths recorded under another home folder are moved onto userFolder by their part from
    // Addons/ on; a path without that part is used as recorded.
    const QString part = addonsPart(listed);
    return part.isEmpty() ? listed : userFolder + part;
}

void HDRMainWindow::addonRemoveListedFiles(const QString &listFile, const QString &userFolder)
{
    {
        // The reader lives in its own block, so it is gone before the list file itself is removed.
        const QSettings list(listFile, QSettings::IniFormat);
        qint64 amount = 0;
        // Without a positive Amount nothing is removed, not even the list file.
        if (!listAmount(list, amount) || amount <= 0)
            return;
        for (int k : listedIndices(list, amount, {QStringLiteral("name")})) {
            const QString name = list.value(indexed("name", k)).toString();
            // Only entries flagged remove are deleted, and import flags just the package and its
            // XML. Settings and textures stay until the next start-up clean-up, which no longer
            // finds them in any list once this list file is gone.
            if (name.isEmpty() || !list.value(indexed("remove", k)).toBool())
                continue;
            const QString path = addonResolveListedPath(name, userFolder);
            if (isBelowAddons(path, userFolder))
                QFile::remove(path);
        }
    }
    QFile::remove(listFile);
}

// ---- Start-up ----

void HDRMainWindow::addonRemoveUnusedFilesIn(const QString &userFolder)
{
    // The candidates are the files with a dot in their name in textures/ and settings/; the *.*
    // pattern skips names without one.
    const QString addons = userFolder + kAddonsFolder;
    const QStringList dotted = {QStringLiteral("*.*")};
    QStringList candidates;
    for (const char *sub : {"textures/", "settings/"}) {
        const QString folder = addons + QLatin1String(sub);
        for (const QString &name : QDir(folder).entryList(dotted, QDir::Files))
            candidates << folder + name;
    }
    log(QStringLiteral("Removing unused Addon files..."));
    // Every list file in Addons/ protects the files it names, whatever its add-on's status; a list
    // without Amount protects nothing.
    for (const QString &listName : QDir(addons).entryList({QStringLiteral("*.ini")}, QDir::Files)) {
        const QSettings list(addons + listName, QSettings::IniFormat);
        qint64 amount = 0;
        if (!listAmount(list, amount))
            continue;
        for (int k : listedIndices(list, amount, {QStringLiteral("name")})) {
            const QString name = list.value(indexed("name", k)).toString();
            if (name.isEmpty())
                continue;
            // Matched by the part below "Addons/", so a moved home folder keeps every add-on's files.
            QString part = addonsPart(name);
            const QString prefix = part.isEmpty() ? QString() : userFolder;
            if (part.isEmpty())
                part = name;
            candidates.removeAll(prefix + part);
            // The replacements run in sequence, so a.dat also protects a.jpg and a.tif, and a name
            // holding .jpg also protects its .tif form.
            part.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            candidates.removeAll(prefix + part);
            part.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            candidates.removeAll(prefix + part);
        }
    }
    for (const QString &path : candidates) {
        log(QStringLiteral(" Removing: ") + path);
        QFile::remove(path);
    }
    log(QStringLiteral("Removing unused Addon directories..."));
    // The subfolders come before Addons/ itself, so the top folder can go once they are gone. A
    // folder that still holds entries, such as a dotless file or a subfolder, is left by rmdir,
    // and its name is logged either way.
    for (const char *sub : {"textures/", "settings/", "xml/", ""}) {
        const QString folder = addons + QLatin1String(sub);
        if (QDir(folder).entryList(dotted, QDir::Files).isEmpty()) {
            QDir().rmdir(folder);
            log(folder);
        }
    }
    log(QLatin1String(kSeparator));
}

// Rebuilds the whole table: packages in name order fill slots from 0, those beyond 128 are not
// loaded, and the remaining slots stay at their defaults.
void HDRMainWindow::addonLoadAllInformationIn(const QString &userFolder, SAddonInfo (&table)[128])
{
    log(QStringLiteral("Loading Addons..."));
    for (SAddonInfo &entry : table)
        entry = SAddonInfo();
    const QString addons = userFolder + kAddonsFolder;
    QStringList packages = QDir(addons).entryList({QStringLiteral("*") + kPackageEnding}, QDir::Files, QDir::Name);
    if (packages.size() > kAddonSlots)
        packages = packages.mid(0, kAddonSlots);
    for (int i = 0; i < packages.size(); ++i) {
        SAddonInfo &entry = table[i];
        const QString package = addons + packages.at(i);
        AddonLoadInformation(package, entry);
        // Status 1 means a wrong family or a newer required version. Only family and version are
        // checked here; the hash is checked only on import.
        if (entry.m_iFamily != kAddonFamily || addonVersionNumber(entry) > kProgramVersionNumber) {
            entry.m_iStatus = 1;
        } else {
            const QSettings list(listFileOf(package), QSettings::IniFormat);
            qint64 amount = 0;
            // Acceptance needs a list file with an Amount of at least 1; without one the entry
            // keeps the values of its reset.
            if (listAmount(list, amount) && amount >= 1) {
                entry.m_iStatus = 0;
                entry.m_bActive = true;
                // Only entries with checksize set are measured. At the first size mismatch or
                // missing size the add-on becomes inactive with status 2, and the loop stops.
                for (int k : listedIndices(list, amount, {QStringLiteral("name"), QStringLiteral("checksize")})) {
                    if (!list.value(indexed("checksize", k)).toBool())
                        continue;
                    const QString path = addonResolveListedPath(list.value(indexed("name", k)).toString(), userFolder);
                    // Only files of the add-on folders are measured; anything else reads as missing.
                    const qint32 measured = isBelowAddons(path, userFolder) ? measuredSize(path) : 0;
                    const QVariant size = list.value(indexed("size", k));
                    bool known = false;
                    // A size that does not parse counts as unknown and fails the check; the cast
                    // to 32 bits matches how measuredSize records and compares.
                    const qint32 recorded = static_cast<qint32>(size.toLongLong(&known));
                    if (known && recorded == measured)
                        continue;
                    entry.m_bActive = false;
                    entry.m_iStatus = 2;
                    log(QStringLiteral(" Addon File ") + path + QStringLiteral(" -> wrong size: ") +
                        (known ? QString::number(recorded) : QStringLiteral("-")) + QLatin1Char('/') +
                        QString::number(measured));
                    break;
                }
            }
        }
        log(QStringLiteral(" Addon '") + entry.m_strName +
            (entry.m_bActive ? QStringLiteral("' accepted") : QStringLiteral("' rejected")));
    }
    log(QLatin1String(kSeparator));
}

// Both start-up wrappers record their call and then work on the user folder and the window's own
// table.
void HDRMainWindow::AddonRemoveUnusedFiles()
{
    m_RecordedCalls << QStringLiteral("AddonRemoveUnusedFiles");
    addonRemoveUnusedFilesIn(m_strUserFolder);
}

void HDRMainWindow::AddonLoadAllInformation()
{
    m_RecordedCalls << QStringLiteral("AddonLoadAllInformation");
    addonLoadAllInformationIn(m_strUserFolder, m_AddonInfo);
}

// ---- Accessors ----

bool HDRMainWindow::isAddonActive(int slot) const { return slot >= 0 && slot < kAddonSlots && m_AddonInfo[slot].m_bActive; }

QString HDRMainWindow::getAddonPPXml(int slot) const
{
    return slot >= 0 && slot < kAddonSlots ? m_AddonInfo[slot].m_strPPXml : QString();
}

QString HDRMainWindow::getAddonPresets(int slot) const
{
    return slot >= 0 && slot < kAddonSlots ? m_AddonInfo[slot].m_strPresets : QString();
}

// ---- Commands ----

bool HDRMainWindow::showAddonBox(int icon, const QString &title, const QString &text, const QString &yesText,
                                 const QString &noText)
{
    // Returns whether the yes button was clicked; the information boxes pass an empty yes text and
    // ignore the result.
    HDRMessageBox box(this, static_cast<QMessageBox::Icon>(icon), title, text, yesText, noText);
    // The question's two buttons are wider.
    box.setStyleSheet(yesText.isEmpty() ? GUI::InformationStyleSheet() : GUI::SecurityQueryStyleSheet());
    GUI::ExecModal(box);
    return box.isYesClicked();
}

QString HDRMainWindow::askAddonFile(const QString &title, const QString &folder)
{
    // Opens on folder with the add-on filter preselected and accepts only an existing file. A
    // cancel or an empty selection gives an empty string, which both callers treat as no choice.
    QFileDialog dialog(this, title, folder, fileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectNameFilter(fileFilter());
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        return dialog.selectedFiles().constFirst();
    return QString();
}

void HDRMainWindow::importAddonClicked()
{
    QString start = loadLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    if (m_pOptionsWindow && !m_pOptionsWindow->getResultsPath().isEmpty())
        start = m_pOptionsWindow->getPresetsPath();
    importAddon(askAddonFile(tr("Addon importieren"), start));
}

void HDRMainWindow::importAddon(QString path)
{
    // An empty path, as from a cancelled dialog, is no import and is not counted in the usage
    // values.
    if (path.isEmpty())
        return;
    addUsageValue(QStringLiteral("m_iAddonImported"), 1);
    addUsageEvent(QStringLiteral("0601_AddonImport"));
    // Backslashes become slashes and a relative path is made absolute, so source below ends in a
    // slash and listFileOf finds the right dot.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(path))
        path = QDir::current().absoluteFilePath(path);
    SAddonInfo info;
    AddonLoadInformation(path, info);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString source = path.left(slash + 1);
    const QString fileName = path.mid(slash + 1);
    // Family, hash and the contained paths must all fit before anything is created or copied; a
    // rejected package leaves Addons/ untouched.
    if (info.m_iFamily != kAddonFamily || info.m_iHash != kAddonHash || !addonPathsContained(info, source)) {
        showAddonBox(QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + programName(), QString(), tr("Ok"));
        return;
    }
    if (addonVersionNumber(info) > kProgramVersionNumber) {
        showAddonBox(QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon benötigt mindestens die Programmversion") + QStringLiteral(" V") +
                         QString::asprintf("%d.%d.%d", info.m_iMajorVersion, info.m_iMinorVersion, info.m_iBuildVersion) +
                         QStringLiteral("\r\n\r\n") + tr("Ihre Programmversion ist") + QLatin1Char(' ') +
                         QLatin1String(kProgramVersionText),
                     QString(), tr("Ok"));
        return;
    }

    const QString addons = m_strUserFolder + kAddonsFolder;
    QDir().mkpath(addons);
    QDir().mkpath(addons + QStringLiteral("xml/"));
    // The order of files sets each entry's flags in the list: 0 is the package, 1 the
    // post-processing XML, then the settings *.ini files, then the textures *.dat files, each
    // folder in name order.
    QStringList files;
    // Every destination is recorded, copied or not: the next start finds what is missing.
    auto copy = [&files](const QString &from, const QString &to) {
        copyAddonFile(from, to);
        files << to;
    };
    copy(source + fileName, addons + fileName);
    copy(source + info.m_strXml + QLatin1Char('/') + info.m_strPPXml, addons + QStringLiteral("xml/") + info.m_strPPXml);
    // xmlCount and settingsCount mark where the settings and texture runs begin. With 3 settings
    // files, entries 2..4 are settings and entries from 5 on are textures.
    const int xmlCount = int(files.size());
    auto copyFolder = [&](const QString &folderValue, const QString &pattern, const QString &sub) {
        const QString from = source + folderValue;
        const QStringList names = QDir(from).entryList({pattern}, QDir::Files, QDir::Name);
        QDir().mkpath(addons + sub);
        for (const QString &name : names)
            copy(from + QLatin1Char('/') + name, addons + sub + name);
    };
    copyFolder(info.m_strSettings, QStringLiteral("*.ini"), QStringLiteral("settings/"));
    const int settingsCount = int(files.size());
    copyFolder(info.m_strTextures, QStringLiteral("*.dat"), QStringLiteral("textures/"));

    const QString listFile = listFileOf(addons + fileName);
    const bool written = Platform::WriteSettingsFile(listFile, [&](QSettings &list) {
        list.clear();
        // Clearing first drops what an earlier import under the same name wrote. remove is set for
        // entries 0 and 1 only, and checksize for all but the settings files, so those may change
        // without the add-on being rejected at start-up.
        list.setValue(QStringLiteral("Amount"), int(files.size()));
        for (int i = 0; i < files.size(); ++i) {
            list.setValue(indexed("name", i), files.at(i));
            // Sizes are measured after copying, so each entry records what is at the destination;
            // a destination that does not open records 0.
            list.setValue(indexed("size", i), measuredSize(files.at(i)));
            list.setValue(indexed("remove", i), i < 2);
            list.setValue(indexed("checksize", i), i < xmlCount || i >= settingsCount);
        }
    });
    if (!written)
        log(QStringLiteral(" Addon list file could not be written: ") + listFile);

    showAddonBox(QMessageBox::Information, tr("Addon importiert"),
                 tr("Das Addon wurde erfolgtreich importiert.") + QStringLiteral("\r\n\r\n\r\n") +
                     tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
                     tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."),
                 QString(), tr("Ok"));
    // removeAll before the append keeps each name once, at the end of the pending list that the
    // information box shows.
    m_AddonActivationList.removeAll(fileName);
    m_AddonActivationList << fileName;
}

// Slots that are inactive with status 0 are skipped as empty. The rest show green when active with
// status 0 and red otherwise, with the reason taken from the status.
void HDRMainWindow::infoAddonClicked()
{
    auto font = [](const char *colour) { return QStringLiteral("<font color=\"") + QLatin1String(colour) + QStringLiteral("\">"); };
    const QString close = QStringLiteral("</font>") + QStringLiteral("<br/><br/>");
    QString text;
    for (const SAddonInfo &entry : m_AddonInfo) {
        if (!entry.m_bActive && entry.m_iStatus == 0)
            continue;
        text += font(entry.m_bActive && entry.m_iStatus == 0 ? "#5fbf5f" : "#bf5f5f");
        text += tr("Addon") + QStringLiteral(" -> ") + entry.m_strName + QStringLiteral(" - ");
        if (entry.m_iStatus == 0)
            text += QLatin1Char(' ') + tr("aktiv");
        else if (entry.m_iStatus == 1)
            text += QLatin1Char(' ') + tr("deaktiviert") + QStringLiteral(" - ") + tr("erfordert") + QLatin1Char(' ') +
                    programName() + QLatin1Char(' ') + QLatin1String(kProgramVersionText);
        else if (entry.m_iStatus == 2)
            text += QLatin1Char(' ') + tr("deaktiviert") + QStringLiteral(" - ") + tr("veränderte Dateien wurden festgestellt.");
        text += close;
    }
    // The no-add-ons text appears only when neither the table nor the pending lists have anything
    // to show.
    if (text.isEmpty() && m_AddonActivationList.isEmpty() && m_AddonDeactivationList.isEmpty())
        text = tr("Es konnten keine importierten Addons gefunden werden.");
    // Pending imports and removals of this session are listed under the restart notice, because
    // the table changes only through AddonLoadAllInformation.
    if (!m_AddonActivationList.isEmpty() || !m_AddonDeactivationList.isEmpty()) {
        text += QStringLiteral("<br/>") + font("#bfbf5f") + tr("NEUSTART erforderlich") + QStringLiteral("</font>") +
                QStringLiteral("<br/><br/>");
        for (const QString &name : m_AddonActivationList)
            text += font("#5fbf5f") + name + QStringLiteral(" - ") + tr("Aktivierung") + close;
        for (const QString &name : m_AddonDeactivationList)
            text += font("#bf5f5f") + name + QStringLiteral(" - ") + tr("Deaktivierung") + close;
    }
    showAddonBox(QMessageBox::Information, tr("Addon Information"), text, QString(), tr("Ok"));
}

void HDRMainWindow::removeAddonClicked()
{
    const QString addons = m_strUserFolder + kAddonsFolder;
    // Counts the slots the table holds anything for, active or with a status; the command also
    // needs a package present in Addons/ now.
    const int loaded = int(std::count_if(std::begin(m_AddonInfo), std::end(m_AddonInfo), [](const SAddonInfo &entry) {
        return entry.m_bActive || entry.m_iStatus != 0;
    }));
    const bool packages = !QDir(addons).entryList({QStringLiteral("*") + kPackageEnding}, QDir::Files).isEmpty();
    if (loaded == 0 || !packages) {
        showAddonBox(QMessageBox::Warning, tr("Warnung"), tr("Es konnten keine importierten Addons gefunden werden."),
                     QString(), tr("Ok"));
        return;
    }
    QString path = askAddonFile(tr("Addon entfernen"), addons);
    if (path.isEmpty())
        return;
    addUsageValue(QStringLiteral("m_iAddonDeleted"), 1);
    addUsageEvent(QStringLiteral("0602_AddonDelete"));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The name alone decides what is removed, and it is the text shown in the confirmation.
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!showAddonBox(QMessageBox::Question, tr("Addon entfernen"),
                      fileName + QStringLiteral("\r\n\r\n") + tr("Wollen Sie das Addon wirklich entfernen?"), tr("Ja"),
                      tr("Nein")))
        return;
    // The list file in "Addons/", whatever folder the chosen file lay in.
    addonRemoveListedFiles(listFileOf(addons + fileName), m_strUserFolder);
    showAddonBox(QMessageBox::Information, tr("Addon entfernt"),
                 tr("Das Addon wurde erfolgtreich entfernt.") + QStringLiteral("\r\n\r\n\r\n") +
                     tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
                     tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."),
                 QString(), tr("Ok"));
    // Kept once and last, like the activation list; the removal takes effect at the next start,
    // when the list file is gone.
    m_AddonDeactivationList.removeAll(fileName);
    m_AddonDeactivationList << fileName;
}
