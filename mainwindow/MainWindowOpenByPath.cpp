// Opening by path: the command line, a second start of the program and drops all end here.
#include "mainwindow/HDRMainWindow.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "mainwindow/HandOffFile.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QCheckBox>

#include <iostream>
#include <string>

// This is a static hook. When set, it is given each path list in loadPathsByPath before the normal
// load runs.
std::function<void(const QStringList &)> HDRMainWindow::s_OpenByPathLoadHook;

namespace {

// The trailing space is part of the option. Only "-rawdevelopment " followed by a space is found
// and removed, which also drops the separator before the path.
const QString kRawOption = QStringLiteral("-rawdevelopment ");
// The ending is compared case-sensitively by endsWith in both the command-line and the drop paths.
const QString kProjectEnding = QStringLiteral(".tavrelProject");

// In this order: an earlier extension wins when a text would match two.
const char *const kImageExtensions[] = {
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png", ".psd",
    ".pcx", ".tga", ".exr", ".hdr", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".dng", ".kdc", ".dcr",
    ".mrw", ".nef", ".nrw", ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".srw", ".sr2", ".srf",
    ".arw", ".pcd", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi"};

// Only a dropped path is tested against these endings. The test ignores case, and the first ending
// that matches decides.
const char *const kVideoExtensions[] = {".mpg", ".mpe", ".mpeg", ".mp4", ".mp2", ".wmv", ".asf", ".webm",
                                        ".vp8", ".vp9", ".avi", ".flv", ".mov", ".mkv", ".divx", ".mxf"};

// The three engine flags an open by path changes, put back however the call ends.
class SavedEngineFlags {
public:
    // This returns the command-line flag as it was before the call. The caller can then put that
    // flag back early, while the object still exists.
    int commandLineLoad() const { return m_iCommandLineLoad; }
    // The destructor writes back all three values captured at construction. This happens on every
    // way out of the enclosing scope.
    ~SavedEngineFlags()
    {
        MP_UI_SetCommandLineLoad(m_iCommandLineLoad);
        MP_UI_SetUnsavedChanges(m_iUnsavedChanges);
        MP_UI_SetRawDevelopmentMode(m_iRawDevelopmentMode);
    }

private:
    // The members are read from the engine in declaration order when the object is built, before
    // the caller changes any flag.
    int m_iRawDevelopmentMode = MP_UI_GetRawDevelopmentMode();
    int m_iUnsavedChanges = MP_UI_GetUnsavedChanges();
    int m_iCommandLineLoad = MP_UI_GetCommandLineLoad();
};

// At a screen width of 3840 or more, dialog buttons get a minimum size of 80x30 px instead of
// 50x20 px.
QString buttonStyle()
{
    return MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                          : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}

// Each line goes to standard output. std::endl flushes it at once.
void log(const QString &line) { std::cout << line.toStdString() << std::endl; }

} // namespace

// Every open by path arrives here. The hook, if set, sees the list first. Then
// loadExposureLatitude always runs with a new project requested.
void HDRMainWindow::loadPathsByPath(const QStringList &paths)
{
    if (s_OpenByPathLoadHook)
        s_OpenByPathLoadHook(paths);
    loadExposureLatitude(paths, true);
}

void HDRMainWindow::openFileByType(const QString &argument, bool startUp)
{
    // This start time is reported at the end only when the call gets past both refusals below.
    const double started = MP_GetTime();
    m_RecordedCalls << QStringLiteral("openFileByType:") + argument;
    // A progress window (or, with progress windows switched off, the engine) is computing.
    if (HDRProgressThread::active() || MP_UI_GetCalculating() == 1) {
        // The refusal dialog stays on top of other windows and ends the call with nothing loaded.
        HDRMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                          tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), QString(),
                          tr("Ok"));
        box.setStyleSheet(buttonStyle());
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        GUI::ExecModal(box);
        return;
    }
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    {
        // The engine flags are captured before anything changes. The block closes before the
        // timing line, so the flags are restored first.
        const SavedEngineFlags savedFlags;
        MP_UI_SetUnsavedChanges(0);
        QString text = argument;
        if (!text.isEmpty()) {
            MP_UI_SetCommandLineLoad(1);
            // Automatic import counts only when the options window and its check box both exist
            // and the box is ticked.
            const bool autoImport = m_pOptionsWindow && m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox &&
                                    m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
            HDRRAWDevelopmentWindow *raw = m_pRAWDevelopmentWindow;
            // Without automatic import, the RAW window's group states are stored so this load can
            // clear them and the end of the call can restore them.
            if (!autoImport && raw)
                raw->storeGroupStates();
            const bool optionAbsent = !text.contains(kRawOption);
            // When the option is present, RAW mode is turned on and the option is cut out. For
            // example, "-rawdevelopment C:/a.cr2" becomes "C:/a.cr2".
            if (!optionAbsent) {
                MP_UI_SetRawDevelopmentMode(1);
                text.remove(kRawOption);
            } else if (autoImport) {
                MP_UI_SetRawDevelopmentMode(1);
            } else {
                // No automatic import step runs for this load.
                MP_UI_SetRawDevelopmentMode(0);
                if (raw)
                    raw->clearGroupStates();
            }
            log(text);

            // Paths of this platform keep their backslashes: there "\" is a file-name character.
            if (text.endsWith(kProjectEnding)) {
                // The unsaved-changes value set here lasts only until savedFlags is destroyed at
                // the end of the block.
                MP_UI_SetUnsavedChanges(1);
                log(QStringLiteral("OpenProject: ") + text);
                activateWindow();
                raise();
                m_bWelcomeWindowShown = true;
                openProject(text);
                // Clearing the text makes the .lif check and the extension loop below pass over
                // it.
                text.clear();
            }
            log(QStringLiteral("Command Line Load:") + text);
            log(QStringLiteral("Command Line Lower:") + text.toLower());
            // A hand-off file is recognised case-sensitively. It is opened with the startUp value
            // given by the caller.
            if (text.endsWith(QStringLiteral(".lif"))) {
                openHandOffFile(text, startUp);
                text.clear();
            }
            // The extensions are tried in table order, and the loop stops as soon as a branch has
            // consumed the text. A text whose extension neither ends it once nor occurs several
            // times falls through to the next extension. A text no extension accepts loads
            // nothing.
            for (const char *ext : kImageExtensions) {
                if (text.isEmpty())
                    break;
                const QString extension = QLatin1String(ext);
                const int occurrences = countExtensionOccurrences(text, extension);
                if (occurrences == 1 && text.endsWith(extension, Qt::CaseInsensitive)) {
                    activateWindow();
                    raise();
                    m_bWelcomeWindowShown = true;
                    // The open document is reset only once the file has passed the check
                    // (loadExposureLatitude): an unreadable file leaves it as it was.
                    addUsageValue(QStringLiteral("m_iSingleImagesLoaded"), 1);
                    loadPathsByPath({text});
                    text.clear();
                    // Images with the .ppm or .pfm extension also count toward the plugin-image
                    // counter.
                    if (extension == QLatin1String(".ppm") || extension == QLatin1String(".pfm"))
                        addUsageValue(QStringLiteral("m_iImagesFromPlugin"), 1);
                } else if (occurrences > 1) {
                    // For several files, the stored group states are brought back before the load,
                    // so the user's import steps apply to the series.
                    if (!autoImport && raw)
                        raw->restoreGroupStates();
                    const QStringList paths = splitPathsAtExtension(text, extension);
                    activateWindow();
                    raise();
                    m_bWelcomeWindowShown = true;
                    loadPathsByPath(paths);
                    text.clear();
                }
            }
            // The command-line flag is reset to its earlier value here, before the group states
            // are restored, rather than waiting for the destructor.
            MP_UI_SetCommandLineLoad(savedFlags.commandLineLoad());
            // The restore happens only in the branch that cleared the states, which means no
            // automatic import and no RAW option in the text.
            if (!autoImport && optionAbsent && raw)
                raw->restoreGroupStates();
        }
    }
    // This line reports the milliseconds from the start of the call, cast to a whole number.
    std::cout << "InterpretReceivedMessage: " << static_cast<long long>(MP_GetTimeSince(started)) << " ms"
              << std::endl;
}

void HDRMainWindow::openHandOffFile(const QString &path, bool startUp)
{
    // A rule of 63 dashes frames the logged hand-off fields.
    const std::string rule(63, '-');
    std::cout << rule << std::endl;
    log(QStringLiteral("Open .lif File: ") + path);
    const bool autoImport = m_pOptionsWindow && m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox &&
                            m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
    // The user's automatic import steps apply to handed-over pictures.
    if (!autoImport && m_pRAWDevelopmentWindow)
        m_pRAWDevelopmentWindow->restoreGroupStates();

    // All fields are logged before any decision, so a refused filter hand-off still leaves its
    // details in the log.
    const SHandOffFile h = readHandOffFile(path);
    log(QStringLiteral("SourceApplication: ") + h.sourceApplication);
    log(QStringLiteral("ImageCount: ") + QString::number(h.imageCount));
    log(QStringLiteral("ImportPath: ") + h.importPath);
    log(QStringLiteral("ExportPath: ") + h.exportPath);
    log(QStringLiteral("SourcePath: ") + h.sourcePath);
    log(QStringLiteral("PluginType: ") + h.pluginType);
    log(QStringLiteral("ExportFile: ") + h.exportImage);
    for (int i = 0; i < h.imagePaths.size(); ++i)
        log(QStringLiteral("Path of Image %1: %2").arg(i).arg(h.imagePaths[i]));
    std::cout << rule << std::endl;

    activateWindow();
    raise();
    // Filter mode only for the program the host started; a running window keeps its own document.
    if (h.pluginType == QLatin1String("FILTER") && !startUp) {
        // The running window refuses the filter hand-off and keeps its document. No usage value is
        // added and no host state is set.
        showFilterModeMessage(4);
        return;
    }
    m_bWelcomeWindowShown = true;
    addUsageValue(QStringLiteral("m_iLIFImports"), 1);
    // The images found, not the declared count: a file may claim any number.
    addUsageValue(QStringLiteral("m_iLIFImagesLoaded"), int(h.imagePaths.size()));
    // The host mode is set before the load as well, so it already holds while the load runs.
    m_strHostMode = h.pluginType;
    loadPathsByPath(h.imagePaths);
    // After the load: its project reset clears the hand-off state.
    m_strHostMode = h.pluginType;
    m_strHostSourcePath = h.sourcePath;
    m_strHostExportImage = h.exportImage;
    m_strHostImportPath = h.importPath;
    m_strHostExportPath = h.exportPath;
    // The import application and the window title are updated only after every host field has been
    // set.
    setImportApplication(h.sourceApplication, h.pluginType);
    updateWindowTitle();
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Any drag carrying URLs is accepted. The file type is checked only when the drop happens.
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void HDRMainWindow::dropEvent(QDropEvent *event)
{
    if (isFilterPluginMode()) {
        showFilterModeMessage(1);
        return;
    }
    if (!event->mimeData() || !event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    activateWindow();
    raise();

    auto warn = [this](const QString &text) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
        box.setStyleSheet(buttonStyle());
        GUI::ExecModal(box);
    };
    const QList<QUrl> urls = event->mimeData()->urls();
    // Anything other than exactly one URL, including none or two, only shows the warning.
    if (urls.size() != 1) {
        warn(tr("Bitte nur eine Video-Datei einladen."));
        return;
    }
    // For a URL that is not a local file, toLocalFile returns an empty string. That empty path
    // then matches no ending and reaches the image warning.
    const QString path = urls.constFirst().toLocalFile();
    log(path);
    // The endings are tested in a fixed order: project, addon, .lif, then video. Only the video
    // test ignores case.
    if (path.endsWith(kProjectEnding)) {
        addUsageValue(QStringLiteral("m_iDragDropLoadProject"), 1);
        openProject(path);
        return;
    }
    if (path.endsWith(QStringLiteral(".kestrovaaddon"))) {
        importAddon(path);
        return;
    }
    if (path.endsWith(QStringLiteral(".lif"))) {
        // The dropped file goes through the full command-line path, including the busy check. With
        // startUp false, a filter hand-off is refused in the running window.
        openFileByType(path, false);
        return;
    }
    for (const char *ext : kVideoExtensions) {
        if (path.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) {
            addUsageValue(QStringLiteral("m_iDragDropLoadVideo"), 1);
            loadVideo(path, true);
            return;
        }
    }
    // A folder or an image is only counted and warned about. Nothing is loaded.
    const bool folder = !path.isEmpty() && QFileInfo(path).isDir();
    addUsageValue(folder ? QStringLiteral("m_iDragDropLoadFolder") : QStringLiteral("m_iDragDropLoadImage"), 1);
    warn(tr("Bitte laden Sie nur Videodateien ein."));
}
