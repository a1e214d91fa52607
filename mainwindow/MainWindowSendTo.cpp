// Handing the result image to another program: the editor chosen in the options, a sibling product
// of the family, or the host application that handed a picture over as a plug-in.
#include "mainwindow/HDRMainWindow.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"
#include "platform/Platform.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QCheckBox>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The extension a send writes, by the options' send format.
QString sendExtension(int formatIndex)
{
    // Index 0 gives ".tif", 1 gives ".jpg", and every other value, including -1 from an empty box,
    // gives ".tiff". sendWithTheOptions passes 2 when there is no format box, so that case also
    // ends in ".tiff".
    switch (formatIndex) {
    case 0:
        return QStringLiteral(".tif");
    case 1:
        return QStringLiteral(".jpg");
    default:
        return QStringLiteral(".tiff");
    }
}

// Returns the path of the first exposure flagged as master. With none flagged it falls back to the
// first exposure. A null or empty series gives an empty string, which saveResultImageAndSendTo
// turns into an empty folder.
QString masterExposurePath(const CExposureSeries *series)
{
    if (!series)
        return QString();
    for (int i = 0; i < series->GetExposureCount(); ++i)
        if (const CExposure *exposure = series->GetExposure(i); exposure && exposure->m_bMaster)
            return exposure->GetFilePath();
    return series->GetExposureCount() > 0 && series->GetExposure(0) ? series->GetExposure(0)->GetFilePath()
                                                                       : QString();
}

} // namespace

// The returned path always ends in a slash, so callers can append a file name directly.
// prepareExportFolder chops that slash to reach the directory entry itself.
QString HDRMainWindow::exportFolderPath()
{
    // Per user and private: every send empties it of pictures, so nobody else may plant names there.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/TAVRELKestrovaExport/");
}

// Makes sure the private export folder exists as a real directory owned by the running user and
// returns its path with the trailing slash. Otherwise it shows a warning and returns an empty
// string, and saveResultImageAndSendTo stops on that.
QString HDRMainWindow::prepareExportFolder()
{
    const QString folder = exportFolderPath();
    // Without the trailing slash, QFileInfo and lstat look at the entry itself instead of
    // resolving through it, and the symbolic-link checks below rely on that.
    const QString bare = folder.chopped(1);
    QFileInfo info(bare);
    // A dangling symbolic link reports exists() as false, so isSymLink() keeps such a link from
    // being treated as a missing folder; the lstat test then refuses it.
    if (!info.exists() && !info.isSymLink()) {
        // mkpath makes only the parents. The last level is made by mkdir with mode 0700, so it is
        // private from the moment it exists. A failure is only logged, because the lstat test
        // below decides.
        QDir().mkpath(QFileInfo(bare).absolutePath());
        if (::mkdir(QFile::encodeName(bare).constData(), 0700) != 0)
            GUI::Log(QStringLiteral("Export folder could not be created: ") + bare);
    }
    struct stat st {};
    // lstat does not follow links, so a link in place of the folder fails S_ISDIR. A directory of
    // another user fails the uid comparison. Either case refuses the send.
    const bool usable = ::lstat(QFile::encodeName(bare).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
                        st.st_uid == ::getuid();
    if (!usable) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Der Exportordner kann nicht verwendet werden."), QString(), tr("Ok"));
        box.setStyleSheet(GUI::InformationStyleSheet());
        GUI::ExecModal(box);
        return QString();
    }
    // A folder of ours made elsewhere is made private too.
    if ((st.st_mode & 077) != 0)
        ::chmod(QFile::encodeName(bare).constData(), 0700);
    return folder;
}

// Shared refusal for example projects, used by the options send and by the sibling send.
void HDRMainWindow::showExampleExportRefusal()
{
    HDRMessageBox box(this, QMessageBox::Information, tr("Export nicht möglich"),
                      tr("Beispielprojekte können nicht exportiert werden."), QString(), tr("Ok"));
    box.setStyleSheet(GUI::InformationStyleSheet());
    GUI::ExecModal(box);
}

// Reads the format box (2, so ".tiff", when absent) and the source-folder box (off when absent).
// It uses m_pOptionsWindow without a null test; both callers return earlier when it is null.
void HDRMainWindow::sendWithTheOptions(const QString &program)
{
    // The options' send format and source-folder box decide where and how the result is written.
    const int format = m_pOptionsWindow->m_pSaveFormatComboBox ? m_pOptionsWindow->m_pSaveFormatComboBox->currentIndex() : 2;
    const bool useOriginalPath =
        m_pOptionsWindow->m_pUseOriginalPathCheckBox && m_pOptionsWindow->m_pUseOriginalPathCheckBox->isChecked();
    saveResultImageAndSendTo(program, useOriginalPath, sendExtension(format));
}

// Entry for sending to the editor selected in the options. Outside plug-in mode an empty selection
// opens the chooser and applies it, and the send stops only if the selection is still empty. In
// plug-in mode an empty program is allowed, since saveResultImageAndSendTo then hands the picture
// to the host and exits instead of starting a program.
void HDRMainWindow::sendResultImageTo()
{
    // Each entry point appends its own name, so sendResultImageToAction and the import-application
    // path leave two names for one send.
    m_RecordedCalls << QStringLiteral("sendResultImageTo");
    if (m_bExampleProject) {
        showExampleExportRefusal();
        return;
    }
    if (!m_pOptionsWindow)
        return;
    QString program = m_pOptionsWindow->getSelectedExternalProgram();
    if (!isFilterPluginMode() && program.isEmpty()) {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        program = m_pOptionsWindow->getSelectedExternalProgram();
        if (program.isEmpty())
            return;
    }
    sendWithTheOptions(program);
}

// Unlike sendResultImageTo, this variant refuses in plug-in mode and shows the filter-mode message
// instead.
void HDRMainWindow::sendResultImageToAction()
{
    m_RecordedCalls << QStringLiteral("sendResultImageToAction");
    if (isFilterPluginMode()) {
        showFilterModeMessage(5);
        return;
    }
    sendResultImageTo();
}

// Sends to the family program chosen in the sibling box, with the same plug-in and example-project
// refusals as the action variants.
void HDRMainWindow::sendResultImageToKestrova()
{
    m_RecordedCalls << QStringLiteral("sendResultImageToKestrova");
    if (isFilterPluginMode()) {
        showFilterModeMessage(5);
        return;
    }
    if (m_bExampleProject) {
        showExampleExportRefusal();
        return;
    }
    // An empty family list leaves the box without a current item: nothing to send to.
    if (!siblingComboBox || !m_pOptionsWindow)
        return;
    // The box and m_SiblingPaths are read as parallel lists. An index of -1 from an empty box, or
    // one past the end of the list, ends the send.
    const int index = siblingComboBox->currentIndex();
    if (index < 0 || index >= m_SiblingPaths.size())
        return;
    sendWithTheOptions(m_SiblingPaths.at(index));
}

// number is one-based and the editor index zero-based: sendResultImageToNo3 selects index 2. The
// index is set before sendResultImageTo reads the selected program, so this order must stay.
void HDRMainWindow::sendNumbered(int number, bool refuseInFilterMode)
{
    if (refuseInFilterMode && isFilterPluginMode()) {
        showFilterModeMessage(5);
        return;
    }
    if (m_pOptionsWindow)
        m_pOptionsWindow->setExternalEditorIndex(number - 1);
    sendResultImageTo();
}

// The twelve plain slots pass false and so still send in plug-in mode. The Action slots below pass
// true and refuse there.
void HDRMainWindow::sendResultImageToNo1() { sendNumbered(1, false); }
void HDRMainWindow::sendResultImageToNo2() { sendNumbered(2, false); }
void HDRMainWindow::sendResultImageToNo3() { sendNumbered(3, false); }
void HDRMainWindow::sendResultImageToNo4() { sendNumbered(4, false); }
void HDRMainWindow::sendResultImageToNo5() { sendNumbered(5, false); }
void HDRMainWindow::sendResultImageToNo6() { sendNumbered(6, false); }
void HDRMainWindow::sendResultImageToNo7() { sendNumbered(7, false); }
void HDRMainWindow::sendResultImageToNo8() { sendNumbered(8, false); }
void HDRMainWindow::sendResultImageToNo9() { sendNumbered(9, false); }
void HDRMainWindow::sendResultImageToNo10() { sendNumbered(10, false); }
void HDRMainWindow::sendResultImageToNo11() { sendNumbered(11, false); }
void HDRMainWindow::sendResultImageToNo12() { sendNumbered(12, false); }
void HDRMainWindow::sendResultImageToNo1Action() { sendNumbered(1, true); }
void HDRMainWindow::sendResultImageToNo2Action() { sendNumbered(2, true); }
void HDRMainWindow::sendResultImageToNo3Action() { sendNumbered(3, true); }
void HDRMainWindow::sendResultImageToNo4Action() { sendNumbered(4, true); }
void HDRMainWindow::sendResultImageToNo5Action() { sendNumbered(5, true); }
void HDRMainWindow::sendResultImageToNo6Action() { sendNumbered(6, true); }
void HDRMainWindow::sendResultImageToNo7Action() { sendNumbered(7, true); }
void HDRMainWindow::sendResultImageToNo8Action() { sendNumbered(8, true); }
void HDRMainWindow::sendResultImageToNo9Action() { sendNumbered(9, true); }
void HDRMainWindow::sendResultImageToNo10Action() { sendNumbered(10, true); }
void HDRMainWindow::sendResultImageToNo11Action() { sendNumbered(11, true); }
void HDRMainWindow::sendResultImageToNo12Action() { sendNumbered(12, true); }

// Chooses folder and name and writes the result. It then either starts program on it or, in
// plug-in mode, hands it to the host and exits. Outside original-path mode the private export
// folder is emptied of pictures first. In plug-in mode the host's path and name replace whatever
// the earlier branch chose.
void HDRMainWindow::saveResultImageAndSendTo(const QString &program, bool useOriginalPath, const QString &extension)
{
    QString name = m_pExposureSeries ? m_pExposureSeries->GetSeriesFileName(30) : QString();
    if (name.isEmpty())
        name = tr("MyImage");
    QString extensionUsed = extension;
    QString folder = exportFolderPath();
    if (useOriginalPath) {
        // The host's source path wins over the master exposure. Backslashes become slashes so one
        // lastIndexOf finds the folder: C:\pics\a.tif gives "C:/pics/". A source without any slash
        // gives an empty folder, so the target is a bare file name.
        QString source = m_strHostSourcePath.isEmpty() ? masterExposurePath(m_pExposureSeries) : m_strHostSourcePath;
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        folder = source.left(source.lastIndexOf(QLatin1Char('/')) + 1);
        GUI::Log(QStringLiteral("MasterPath: ") + folder);
        const QString prefix = m_pOptionsWindow ? m_pOptionsWindow->getExportPrefix() : QString();
        const QString suffix = m_pOptionsWindow ? m_pOptionsWindow->getExportSuffix() : QString();
        // Prefix and suffix apply only to sends beside the source: prefix "P", suffix "S" and name
        // "img" give "P_img_S".
        if (!prefix.isEmpty())
            name = prefix + QLatin1Char('_') + name;
        if (!suffix.isEmpty())
            name += QLatin1Char('_') + suffix;
        GUI::Log(QStringLiteral("MasterName: ") + name);
    } else {
        folder = prepareExportFolder();
        // Empty means the folder was refused and the warning has already been shown.
        if (folder.isEmpty())
            return;
        // Every file matching *.ti* or *.jp* is deleted before the write, so the folder holds only
        // the latest send. QDir::System also lists entries such as broken symbolic links, so those
        // are removed too.
        const QFileInfoList pictures =
            QDir(folder).entryInfoList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")}, QDir::Files | QDir::System,
                                       QDir::Name);
        for (const QFileInfo &picture : pictures) {
            QFile::remove(picture.absoluteFilePath());
            GUI::Log(QStringLiteral("Remove File: ") + picture.absoluteFilePath());
        }
    }

    const bool filterMode = isFilterPluginMode();
    if (filterMode) {
        // The appended backslash becomes the trailing slash after the replace, whichever separator
        // the host used. Host path D:\tmp with image "pic.tif32" gives folder "D:/tmp/", name
        // "pic" and extension ".tif32".
        folder = m_strHostExportPath + QLatin1Char('\\');
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // A name without a dot is all name and no ending.
        const int dot = m_strHostExportImage.lastIndexOf(QLatin1Char('.'));
        name = dot < 0 ? m_strHostExportImage : m_strHostExportImage.left(dot);
        extensionUsed = dot < 0 ? QString() : m_strHostExportImage.mid(dot);
    }

    // The existence checks use the name as it lands on disk, with ".tif32" read as ".tif". target
    // keeps ".tif32" for saveResultImage and is rewritten only after the save, before it is passed
    // to the program.
    QString written = extensionUsed;
    written.replace(QStringLiteral(".tif32"), QStringLiteral(".tif"));
    QString target = folder + name + extensionUsed;
    // Plug-in mode skips this and writes the host's name as given. Outside it, an existing
    // "img.tif" leads to "img_yyyyMMdd_HHmmss.tif" in local time. Then "_1", "_2" and so on follow
    // the stamp until a free name is found.
    if (!filterMode && QFileInfo::exists(folder + name + written)) {
        const QDateTime now = Platform::CurrentDateTimeUtc().toLocalTime();
        const QString stamped = name + now.toString(QStringLiteral("_yyyyMMdd_HHmmss"));
        // Two sends within one second must not overwrite the first.
        QString candidate = stamped;
        for (int n = 1; QFileInfo::exists(folder + candidate + written); ++n)
            candidate = stamped + QStringLiteral("_%1").arg(n);
        target = folder + candidate + extensionUsed;
    }

    bool saved = false;
    // In plug-in mode an empty host export path skips the write, so saved stays false and the
    // warning below is shown.
    if (!filterMode || !m_strHostExportPath.isEmpty())
        saved = saveResultImage(target, true);
    target.replace(QStringLiteral(".tif32"), QStringLiteral(".tif"));
    // The usage counter rises by one for every call that gets this far, whether the write
    // succeeded or not.
    addUsageValue(QStringLiteral("m_iImagesExported"), 1);

    if (filterMode) {
        // The host gets its picture or the work stays open: closing without it would lose it.
        if (!saved) {
            HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                              tr("Das Ergebnisbild konnte nicht an die Host-Anwendung übergeben werden."), QString(),
                              tr("Ok"));
            box.setStyleSheet(GUI::InformationStyleSheet());
            GUI::ExecModal(box);
            return;
        }
        // Clearing the unsaved-changes count lets exit() close without asking to save work that
        // the host now holds.
        MP_UI_SetUnsavedChanges(0);
        exit();
        return;
    }
    // Both program and target are passed with native separators; target already carries ".tif"
    // rather than ".tif32".
    startExternalProgram(QDir::toNativeSeparators(program), {QDir::toNativeSeparators(target)});
}

// Sends back to the application that imported the picture, for one of three known host names only;
// any other host returns with no change. Preview mode is left for the send, and the view state is
// saved and restored around it.
void HDRMainWindow::sendResultImageToImportApplication()
{
    m_RecordedCalls << QStringLiteral("sendResultImageToImportApplication");
    const QString host = m_strHostApplication;
    if (host != QLatin1String("Lightroom") && host != QLatin1String("Photoshop") &&
        host != QLatin1String("Photoshop Elements"))
        return;
    // The end test reads the option, not the check box, so the second toggle runs only if preview
    // mode differs from its value at the start.
    const bool previewBefore = COptions::instance()->m_bPreviewMode;
    if (m_pImageView)
        m_pImageView->saveViewState();
    const auto togglePreview = [this] {
        if (m_pImageView)
            m_pImageView->setPreviewModeChecked(!m_pImageView->isPreviewModeChecked());
    };
    if (previewBefore)
        togglePreview();
    // Maps host name to editor list index. The names are distinct, so at most one entry sends.
    const struct {
        const char *host;
        int entry;
    } entries[] = {{"Photoshop", 1}, {"Lightroom", 2}, {"Photoshop Elements", 3}};
    for (const auto &e : entries) {
        if (host == QLatin1String(e.host)) {
            if (m_pOptionsWindow)
                m_pOptionsWindow->setExternalEditorIndex(e.entry);
            sendResultImageTo();
        }
    }
    if (COptions::instance()->m_bPreviewMode != previewBefore)
        togglePreview();
    if (m_pImageView)
        m_pImageView->restoreViewState();
}
