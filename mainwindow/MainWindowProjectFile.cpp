// The project file and its data folder: the writer saves beside the old project and swaps it in
// only when everything was written; the reader checks every value it takes from the file.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "document/Project.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"
#include "presets/HDRPresetsDockWidget.h"
#include "video/CVideoDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QMessageBox>

#include <cstdio>
#include <iostream>

namespace {

// Written into each project; checkProjectFile refuses a file whose version is higher.
constexpr int kProjectVersion = 300;
// Upper bound for every scan of numbered undo folders, so the scans end even on a huge or damaged
// folder.
constexpr int kMaxUndoCopies = 50000;
// The new project file and data folder are written under this suffix beside the old ones.
const char *const kSavingSuffix = ".saving";
// The old data folder waits under this suffix during the swap until it can be removed.
const char *const kReplacedSuffix = ".replaced";
// The journal's presence means the new copies are complete and the swap must be finished.
const char *const kJournalSuffix = ".journal";
// Journal layout: this line, one carried folder name per line, then the end line, each ending in a
// newline.
const QByteArray kJournalHead = QByteArrayLiteral("tavrel project save 1");
const QByteArray kJournalEnd = QByteArrayLiteral("end");
// 1 MiB; the journal is read with one byte more than this, so a longer one is detected and
// refused.
constexpr qint64 kMaxJournalBytes = 1 << 20;

// Files and folders alike, in one step (rename(2)); the old one stays when it fails.
bool projectRename(const QString &from, const QString &to)
{
    // When set, the hook replaces the real rename; either way true means the rename took place.
    if (HDRMainWindow::s_ProjectRenameHook)
        return HDRMainWindow::s_ProjectRenameHook(from, to);
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// QFileInfo::exists follows links and is false for a broken one, so the link check makes a
// dangling link count as present too.
bool present(const QString &path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

// Accepts only "temp" followed by a canonical non-negative decimal: "temp3" gives 3, while "temp",
// "temp03", "temp+3" and "temp-1" fail the round trip or the sign test.
bool isUndoCopyName(const QString &name, int *index)
{
    if (!name.startsWith(QLatin1String("temp")) || name.size() == 4)
        return false;
    bool ok = false;
    const int value = name.mid(4).toInt(&ok);
    if (!ok || value < 0 || QStringLiteral("temp%1").arg(value) != name)
        return false;
    if (index)
        *index = value;
    return true;
}

} // namespace

// "/a/b/p.tavrelProject" gives fileName "p.tavrelProject", folder "/a/b", baseName "p" and
// dataFolder "/a/b/p.tavreldata". A path without a slash gets an empty folder and a data folder
// starting with "/".
HDRMainWindow::SProjectNames::SProjectNames(const QString &projectPath) : path(projectPath)
{
    const int slash = projectPath.lastIndexOf(QLatin1Char('/'));
    fileName = slash >= 0 ? projectPath.mid(slash + 1) : projectPath;
    folder = slash >= 0 ? projectPath.left(slash) : QString();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    baseName = dot >= 0 ? fileName.left(dot) : fileName;
    dataFolder = folder + QLatin1Char('/') + baseName + QStringLiteral(".tavreldata");
}

// Returns 0 for a usable project, 1 when the file or its data folder is missing or the file is
// unreadable, and 2 for a version that is not a number or is newer than kProjectVersion. A file
// without Version counts as usable.
int HDRMainWindow::checkProjectFile(const QString &projectPath)
{
    const SProjectNames names(projectPath);
    if (projectPath.isEmpty() || !QFileInfo(projectPath).isFile() || !QFileInfo(names.dataFolder).isDir())
        return 1;
    QSettings settings(projectPath, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return 1;
    const QVariant version = settings.value(QStringLiteral("Version"));
    if (!version.isValid())
        return 0;
    bool ok = false;
    const qlonglong value = version.toString().trimmed().toLongLong(&ok);
    return ok && value <= kProjectVersion ? 0 : 2;
}

// Any reason other than 1 or 2 shows nothing.
void HDRMainWindow::showProjectRefusal(int reason)
{
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    if (reason == 1) {
        QMessageBox box(QMessageBox::Warning, tr("Warnung"), tr("Projektdateien unvollständig."), QMessageBox::Cancel, this);
        GUI::ExecModal(box);
    } else if (reason == 2) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          QString(), tr("Ok"));
        box.setStyleSheet(large ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        GUI::ExecModal(box);
    }
}

// Counts the consecutive temp folders from temp0 up, never more than stored + 1 or kMaxUndoCopies.
// Example: stored 5 with temp0..temp2 on disk gives 2; no temp0 or an invalid value gives -1.
int HDRMainWindow::storedUndoLevel(QSettings &timeline, const QString &dataFolder)
{
    bool ok = false;
    const qlonglong stored = timeline.value(QStringLiteral("undolevel"), 0).toString().trimmed().toLongLong(&ok);
    if (!ok || stored < 0)
        return -1;
    // Only the copies really present count, so a damaged or hostile value cannot run away.
    int present = 0;
    while (present <= stored && present < kMaxUndoCopies &&
           QFileInfo(dataFolder + QStringLiteral("/temp%1").arg(present)).isDir())
        ++present;
    return present - 1;
}

std::function<bool(const QString &, const QString &)> HDRMainWindow::s_ProjectRenameHook;

// Accepts only the exact layout with a trailing newline; "tavrel project save 1\nend\n" gives an
// empty list. Each name must be a single folder name whose UTF-8 survives the round trip
// unchanged.
bool HDRMainWindow::readProjectSaveJournal(const QByteArray &journal, QStringList *carried)
{
    if (journal.size() > kMaxJournalBytes || !journal.endsWith('\n'))
        return false;
    const QList<QByteArray> lines = journal.left(journal.size() - 1).split('\n');
    if (lines.size() < 2 || lines.constFirst() != kJournalHead || lines.constLast() != kJournalEnd)
        return false;
    QStringList names;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QString name = QString::fromUtf8(lines.at(i));
        // A bare folder name of the data folder, nothing that leads elsewhere.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
            name.contains(QLatin1Char('/')) || name.contains(QChar(0)) || name.toUtf8() != lines.at(i))
            return false;
        names << name;
    }
    if (carried)
        *carried = names;
    return true;
}

// Rolls a journalled swap forward. Each step is skipped when it is already done, so a crash at any
// point is finished by running this again; nothing that may hold the only copy is deleted.
bool HDRMainWindow::finishProjectSwap(const SProjectNames &names)
{
    const QString journalPath = names.path + QLatin1String(kJournalSuffix);
    const QString tempFile = names.path + QLatin1String(kSavingSuffix);
    const QString tempData = names.dataFolder + QLatin1String(kSavingSuffix);
    const QString replacedData = names.dataFolder + QLatin1String(kReplacedSuffix);
    QStringList carried;
    {
        QFile journal(journalPath);
        // Without a readable, valid journal nothing is touched and the swap counts as failed.
        if (!journal.open(QIODevice::ReadOnly) || !readProjectSaveJournal(journal.read(kMaxJournalBytes + 1), &carried))
            return false;
    }
    // A missing temporary data folder means the data swap was already done by an earlier run.
    if (present(tempData)) {
        // Only a folder the save made itself is ever swapped in.
        if (!QFileInfo(tempData).isDir() || QFileInfo(tempData).isSymLink())
            return false;
        if (present(names.dataFolder)) {
            // Sub-folders the new data folder takes over from the old one.
            for (const QString &name : std::as_const(carried)) {
                const QString from = names.dataFolder + QLatin1Char('/') + name;
                const QString to = tempData + QLatin1Char('/') + name;
                if (present(from) && !present(to) && !projectRename(from, to))
                    return false;
            }
            // An existing replaced folder stops the swap instead of being overwritten, since it
            // may hold the only copy of old data.
            if (present(replacedData) || !projectRename(names.dataFolder, replacedData))
                return false;
        }
        if (!projectRename(tempData, names.dataFolder))
            return false;
    }
    // The project file is replaced by the new one with one rename, after the data folder is in
    // place.
    if (present(tempFile) && (!QFileInfo(tempFile).isFile() || QFileInfo(tempFile).isSymLink() ||
                              !projectRename(tempFile, names.path)))
        return false;
    // The project is whole now; a journal left beside it only clears what remains of the old data.
    if (removeDir(replacedData))
        QFile::remove(journalPath);
    return true;
}

// With a journal the swap is rolled forward. Without one the copies are incomplete: a replaced
// folder comes back when the data folder is missing, and the temporary copies are dropped. False
// only when one of these renames fails.
bool HDRMainWindow::settleInterruptedProjectSave(const QString &projectPath)
{
    const SProjectNames names(projectPath);
    if (projectPath.isEmpty())
        return true;
    if (present(names.path + QLatin1String(kJournalSuffix)))
        return finishProjectSwap(names);
    // No journal: the swap never began, the leftovers are incomplete copies of a new save.
    const QString replacedData = names.dataFolder + QLatin1String(kReplacedSuffix);
    if (!present(names.dataFolder) && QFileInfo(replacedData).isDir() && !projectRename(replacedData, names.dataFolder))
        return false;
    QFile::remove(names.path + QLatin1String(kSavingSuffix));
    removeDir(names.dataFolder + QLatin1String(kSavingSuffix));
    return true;
}

// Writes the settings file and data into the temporary copies, carries over old sub-folders,
// writes the journal as the commit point, then swaps. Returns true only when the swap finished.
bool HDRMainWindow::writeProject()
{
    // This mode value is written into the file; readProject falls back to its own default when the
    // key is missing.
    m_iSaveMode = 8;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::announceStep(9, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    HDRProgressThread::reportProgress(9, 0.001f);

    const SProjectNames names(m_strProjectPath);
    const QString tempFile = names.path + QLatin1String(kSavingSuffix);
    const QString tempData = names.dataFolder + QLatin1String(kSavingSuffix);
    const QString replacedData = names.dataFolder + QLatin1String(kReplacedSuffix);
    const QString journalPath = names.path + QLatin1String(kJournalSuffix);
    // Every failure of a save says so, with the path that could not be written.
    auto fileError = [](const QString &path) {
        HDRProgressThread::logMessage(9, tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                             tr("konnte nicht erstellt werden"),
                                      2);
    };
    auto dropTemporaries = [&] {
        QFile::remove(tempFile);
        removeDir(tempData);
    };

    // A project path without a folder makes the folder "/".
    if (m_strProjectPath.isEmpty() || names.fileName.isEmpty() || !QDir().mkpath(names.folder.isEmpty() ? QStringLiteral("/") : names.folder)) {
        fileError(m_strProjectPath);
        return false;
    }
    // An earlier save that was cut off is finished (or its incomplete copies dropped) first.
    if (!settleInterruptedProjectSave(m_strProjectPath)) {
        fileError(m_strProjectPath);
        return false;
    }
    // Any error logged during the save by the code it calls makes the whole save fail.
    const int errorsBefore = HDRProgressThread::errorReports();
    bool ok = true;
    QString failedPath;
    // Keeps the first failing path for the message; later failures only keep ok false.
    auto failed = [&](const QString &path) {
        if (ok)
            failedPath = path;
        ok = false;
    };
    bool dataFolderMade = true;
    const bool projectWritten = Platform::WriteSettingsFile(tempFile, [&](QSettings &settings) {
        settings.clear();
        const bool postProcessingStage = m_pExposureSeriesDock && !m_pExposureSeriesDock->isVisible();
        settings.setValue(QStringLiteral("Version"), kProjectVersion);
        settings.setValue(QStringLiteral("PostProcessing"), postProcessingStage);
        settings.setValue(QStringLiteral("SaveMode"), m_iSaveMode);
        settings.setValue(QStringLiteral("IsActualProjectUndo"), m_bIsActualProjectUndo);
        settings.setValue(QStringLiteral("VideoIsLoaded"), m_bVideoIsLoaded);
        settings.setValue(QStringLiteral("VideoFilePath"), m_strVideoFilePath);

        // Without the data folder the callback stops early; dataFolderMade tells the code after it
        // why.
        if (!QDir().mkpath(tempData)) {
            dataFolderMade = false;
            return;
        }
        IProject::SaveAll(&settings, tempData);

        if (MP_UI_GetSaveUndo()) {
            // Copies undo levels 0 to m_iUndoLevel; none with level -1. Progress runs from 0.75 to
            // 1.0: with level 3, i = 0 reports 0.25 * 0.25 + 0.75 = 0.8125.
            for (int i = 0; i <= m_iUndoLevel; ++i) {
                const QString source = undoFolder(i);
                const QString destination = tempData + QStringLiteral("/temp%1").arg(i);
                std::cout << "copyDir: " << source.toStdString() << " -> " << destination.toStdString() << std::endl;
                QDir().mkpath(destination);
                if (!QFileInfo(source).isDir() || !copyDir(source, destination, true)) {
                    std::cout << "Undo copy incomplete: " << source.toStdString() << std::endl;
                    failed(names.dataFolder + QStringLiteral("/temp%1").arg(i));
                }
                HDRProgressThread::reportProgress(9, float(i + 1) / float(m_iUndoLevel + 1) * 0.25f + 0.75f);
            }
            if (!Platform::WriteSettingsFile(tempData + QStringLiteral("/timeline.ini"), [&](QSettings &timeline) {
                    timeline.setValue(QStringLiteral("undolevel"), m_iUndoLevel);
                }))
                failed(names.dataFolder + QStringLiteral("/timeline.ini"));
        }
    });
    // This failure is reported before the general check so the message names the data folder.
    if (!dataFolderMade) {
        fileError(names.dataFolder);
        dropTemporaries();
        return false;
    }
    if (!projectWritten)
        failed(m_strProjectPath);
    // Participants report their own failures; any other is reported here.
    if (!ok && HDRProgressThread::errorReports() == errorsBefore)
        fileError(failedPath);
    if (HDRProgressThread::errorReports() != errorsBefore)
        ok = false;
    if (!ok) {
        dropTemporaries();
        return false;
    }

    // Sub-folders of the old data folder that the new one does not replace are carried across,
    // except the copies of a longer undo history when copies were written.
    QStringList carried;
    if (QFileInfo(names.dataFolder).isDir()) {
        const bool copies = MP_UI_GetSaveUndo() != 0;
        int stale = m_iUndoLevel + 1;
        QSet<int> dropped;
        while (copies && stale < kMaxUndoCopies && QFileInfo(names.dataFolder + QStringLiteral("/temp%1").arg(stale)).isDir()) {
            std::cout << "removeDir: " << (names.dataFolder + QStringLiteral("/temp%1").arg(stale)).toStdString() << std::endl;
            dropped.insert(stale++);
        }
        const QFileInfoList folders = QDir(names.dataFolder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &folder : folders) {
            int index = -1;
            if (isUndoCopyName(folder.fileName(), &index) && dropped.contains(index))
                continue;
            if (present(tempData + QLatin1Char('/') + folder.fileName()))
                continue;
            carried << folder.fileName();
        }
    }

    // From the journal on, the save is finished by whoever comes next, even after a crash.
    if (present(names.dataFolder))
        removeDir(replacedData);
    QByteArray journal = kJournalHead + '\n';
    for (const QString &name : std::as_const(carried))
        journal += name.toUtf8() + '\n';
    journal += kJournalEnd + '\n';
    // Once the journal is written, the save counts as committed; before that, failures drop the
    // temporary copies.
    if (present(replacedData) || !Platform::WriteWholeFile(journalPath, journal)) {
        fileError(names.dataFolder);
        dropTemporaries();
        return false;
    }
    // The journal stays, so the next read or save finishes the swap.
    if (!finishProjectSwap(names)) {
        // What is written stays beside the project; opening it or the next save finishes the swap.
        fileError(m_strProjectPath);
        return false;
    }

    HDRProgressThread::reportProgress(9, 1.0f);
    // Disabled save marks the document as unchanged.
    if (saveProjectAct)
        saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}

// Finishes any cut-off save, checks the file, reads the flags, loads the series, recomputes the
// merge and restores undo copies and timeline. Returns false for refused or empty projects.
bool HDRMainWindow::readProject()
{
    const SProjectNames names(m_strProjectPath);
    // A save cut off in its swap is finished before the project is looked at.
    settleInterruptedProjectSave(m_strProjectPath);
    const int check = checkProjectFile(m_strProjectPath);
    if (check == 1) {
        showProjectRefusal(1);
        m_strProjectPath.clear();
        updateWindowTitle();
        return false;
    }
    QSettings settings(m_strProjectPath, QSettings::IniFormat);
    // The fallback mode stays when the key is missing or not an integer.
    m_iSaveMode = 3;
    if (settings.contains(QStringLiteral("SaveMode"))) {
        bool ok = false;
        const int mode = settings.value(QStringLiteral("SaveMode")).toString().trimmed().toInt(&ok);
        if (ok)
            m_iSaveMode = mode;
    }
    std::cout << "Loading with Mode: " << m_iSaveMode << std::endl;
    // Checked after SaveMode is read, so the mode is logged even for a refused project.
    if (check == 2) {
        showProjectRefusal(2);
        m_strProjectPath.clear();
        return false;
    }

    // Only "true" or "1", in any case and with spaces trimmed, read as true; a missing key or any
    // other text is false.
    auto readBool = [&settings](const char *key) {
        const QVariant value = settings.value(QString::fromLatin1(key));
        if (!value.isValid())
            return false;
        const QString text = value.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("1");
    };
    m_bVideoIsLoaded = readBool("VideoIsLoaded");
    m_strVideoFilePath.clear();
    if (settings.contains(QStringLiteral("VideoFilePath"))) {
        // Projects written on Windows carry backslashes.
        m_strVideoFilePath = settings.value(QStringLiteral("VideoFilePath")).toString();
        m_strVideoFilePath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    const bool postProcessingStage = readBool("PostProcessing");

    // openProject resets any previous document before this, so from there the series pointer is
    // null here.
    m_pExposureSeries = new CExposureSeries();
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(10, false);
        HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        HDRProgressThread::reportProgress(10, 0.001f);
        IProject::LoadAll(&settings, names.dataFolder);
    }
    // The dock has its project state back: the first merge below uses the restored operator.
    giveSeriesTheMergeOperator();
    // A project without exposures goes back to an empty document and reports failure.
    if (m_pExposureSeries->GetExposureCount() == 0) {
        newProject();
        return false;
    }
    {
        HDRProgressThread progress(1, getProgressDelay());
        m_pExposureSeries->HasCalcStateChanged(true);
        m_pExposureSeries->CalcHDR(false, true);
    }
    setupAfterLoad(true, postProcessingStage);
    if (saveProjectAct)
        saveProjectAct->setEnabled(false);

    const QString timelinePath = names.dataFolder + QStringLiteral("/timeline.ini");
    if (QFileInfo(timelinePath).isFile()) {
        if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
            m_pPresetsDockWidget->stopPreviewCreation();
        QSettings timeline(timelinePath, QSettings::IniFormat);
        // The level is bounded by the temp folders really present, so the loops below only visit
        // existing copies.
        const int level = storedUndoLevel(timeline, names.dataFolder);
        setUndoLevel(level);
        if (level >= 0 && timelineWindowAct && !timelineWindowAct->isChecked())
            timelineWindowAct->trigger();
        {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(16, false);
        HDRProgressThread::setProgressTitle(tr("Undo recovery"));
        HDRProgressThread::reportProgress(16, 0.0f);
        // Each undo folder is emptied before the copy so no files of an older history mix in.
        // Progress 0 to 0.8.
        for (int i = 0; i <= level; ++i) {
            const QString source = names.dataFolder + QStringLiteral("/temp%1").arg(i);
            const QString destination = undoFolder(i);
            std::cout << "copyDir: " << source.toStdString() << " -> " << destination.toStdString() << std::endl;
            removeDir(destination);
            QDir().mkpath(destination);
            copyDir(source, destination, true);
            HDRProgressThread::reportProgress(16, float(i + 1) / float(level + 1) * 0.8f);
        }
        if (m_pTimelineDock) {
            m_pTimelineDock->clearEntries();
            std::vector<std::uint16_t> thumbnail;
            // One timeline entry per level; only the last, i == level, is marked as the current
            // one. Progress 0.8 to 1.0.
            for (int i = 0; i <= level; ++i) {
                const QString folder = names.dataFolder + QStringLiteral("/temp%1").arg(i);
                HDRTimelineDockWidget::readThumbnail(folder, thumbnail);
                m_pTimelineDock->addEntry(thumbnail.data(), i, HDRTimelineDockWidget::readNote(folder), i == level);
                HDRProgressThread::reportProgress(16, float(i + 1) / float(level + 1) * 0.2f + 0.8f);
            }
        }
        HDRProgressThread::reportProgress(16, 1.0f);
        }
        checkUndoStorage(false);
        if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
            m_pPresetsDockWidget->updatePreviews();
    }
    // The video dock is shown only for projects with a loaded video, and raised above the other
    // docks.
    if (m_pVideoDock) {
        m_pVideoDock->setVisible(m_bVideoIsLoaded);
        if (m_bVideoIsLoaded)
            m_pVideoDock->raise();
    }
    updateWindowTitle();
    return true;
}
