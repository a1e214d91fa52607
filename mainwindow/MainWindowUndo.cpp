// Undo points: snapshots of the whole document in "temp<i>" of the per-user folder, with their
// picture, thumbnail and note, and the storage limits that remove the oldest ones.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Resample.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"
#include "postprocessing/PostProcessing.h"
#include "tools/CCompareDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTime>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QScreen>

#include <cmath>
#include <iostream>
#include <new>

namespace {

// Sets the referenced flag for as long as the guard lives and clears it when the guard is
// destroyed, on every return path. It always clears the flag rather than restoring an earlier
// value, so callers test the flag first and return before building a guard; that is how a nested
// save or load is turned away.
struct CommandGuard {
    explicit CommandGuard(bool &flag) : flag(flag) { flag = true; }
    ~CommandGuard() { flag = false; }
    bool &flag;
};

// Builds the current date and time in Qt's default text form. It serves as the timeline note and
// as the value written to datetime.ini.
QString pointNote()
{
    return QDate::currentDate().toString() + QStringLiteral(" - ") + QTime::currentTime().toString();
}

} // namespace

// No separator is added between the user folder and the name: index 3 gives the user folder
// followed directly by "temp3".
QString HDRMainWindow::undoFolder(int index) const
{
    return getUserFolder() + QStringLiteral("temp%1").arg(index);
}

// Any negative level is stored as -1, which means "no point". The level is stored even when the
// undo action does not exist yet.
void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    if (!getUndoAct)
        return;
    getUndoAct->setEnabled(m_iUndoLevel >= 0);
    QString icon;
    // Levels 0 to 9 pick a numbered icon from level + 1, padded to two digits; level 4 gives
    // "UndoLaden05" and level 9 gives "UndoLaden10". Higher levels share "UndoLaden10p", and -1
    // uses the plain name.
    if (m_iUndoLevel < 0)
        icon = QStringLiteral("UndoLaden");
    else if (m_iUndoLevel <= 9)
        icon = QStringLiteral("UndoLaden%1").arg(m_iUndoLevel + 1, 2, 10, QLatin1Char('0'));
    else
        icon = QStringLiteral("UndoLaden10p");
    // An empty fallback icon is used when the theme lacks the name.
    getUndoAct->setIcon(QIcon::fromTheme(icon, QIcon()));
}

// The canvas is a third of the screen width with a 4:3 shape; a 1920-pixel screen gives 640x480.
// The picture keeps its aspect ratio and only ever shrinks, by 0.9999 per step, until both sides
// fit. A 4000x3000 source takes about 18,300 steps to reach 640x480. A source that already fits
// keeps its size.
void HDRMainWindow::undoCanvasSize(int screenWidth, int sourceWidth, int sourceHeight, int &canvasWidth,
                                   int &canvasHeight, int &width, int &height)
{
    canvasWidth = screenWidth / 3;
    canvasHeight = canvasWidth * 3 / 4;
    float w = float(qMax(0, sourceWidth));
    float h = float(qMax(0, sourceHeight));
    while (w > float(canvasWidth) || h > float(canvasHeight)) {
        w *= 0.9999f;
        h *= 0.9999f;
    }
    // Rounds half up to whole pixels. The clamps keep the result within the canvas.
    width = int(std::floor(w + 0.5f));
    height = int(std::floor(h + 0.5f));
    width = qMin(width, canvasWidth);
    height = qMin(height, canvasHeight);
}

// Fills the whole canvas with the background colour, then centres the picture on it. The colour is
// packed as 0xRRGGBB, and each byte is widened to 16 bits by multiplying by 256, so 0x808080 gives
// 0x8000 in each channel. The canvas must hold canvasWidth*canvasHeight*3 samples, and the picture
// must be no larger than the canvas.
void HDRMainWindow::composeUndoCanvas(const std::uint16_t *scaled, int width, int height, int background,
                                      std::uint16_t *canvas, int canvasWidth, int canvasHeight)
{
    const std::uint16_t red = std::uint16_t(((background >> 16) & 0xFF) * 256);
    const std::uint16_t green = std::uint16_t(((background >> 8) & 0xFF) * 256);
    const std::uint16_t blue = std::uint16_t((background & 0xFF) * 256);
    const std::size_t pixels = std::size_t(canvasWidth) * std::size_t(canvasHeight);
    for (std::size_t i = 0; i < pixels; ++i) {
        canvas[i * 3] = red;
        canvas[i * 3 + 1] = green;
        canvas[i * 3 + 2] = blue;
    }
    // Without a picture the canvas stays a plain background.
    if (!scaled || width <= 0 || height <= 0)
        return;
    // A 640x427 picture on a 640x480 canvas gives top = 26 and left = 0.
    const int top = (canvasHeight - height) / 2;
    const int left = (canvasWidth - width) / 2;
    for (int y = 0; y < height; ++y)
        std::copy(scaled + std::size_t(y) * width * 3, scaled + std::size_t(y + 1) * width * 3,
                  canvas + (std::size_t(top + y) * canvasWidth + left) * 3);
}

// Records the call, then writes a new point and lets the storage check ask the user before
// removing old points.
void HDRMainWindow::setUndo()
{
    m_RecordedCalls << QStringLiteral("setUndo");
    // Without a document there is nothing to keep (the action is disabled then).
    if (m_bUndoCommandRunning || !m_pExposureSeries)
        return;
    saveUndoPoint();
    checkUndoStorage(true);
}

// Writes the document as a project into the next "temp<level>" folder, then adds its picture,
// thumbnail, timeline entry and note. While writing, it switches the path, the undo setting,
// compression and multithreading, and puts each of them back afterwards. This keeps the user's own
// project path, title and save state unchanged.
void HDRMainWindow::saveUndoPoint()
{
    if (m_bUndoCommandRunning)
        return;
    CommandGuard guard(m_bUndoCommandRunning);
    const QString projectPath = m_strProjectPath;
    const bool modified = saveProjectAct && saveProjectAct->isEnabled();
    const int saveUndo = MP_UI_GetSaveUndo();
    MP_UI_SetSaveUndo(0);

    // The level is raised first, so the new index is the new level: from -1 the first point goes
    // to temp0.
    setUndoLevel(m_iUndoLevel + 1);
    const int index = m_iUndoLevel;
    m_iChangeCounter = 2;
    m_bIsActualProjectUndo = true;
    const QString folder = undoFolder(index);
    m_strProjectPath = folder + QStringLiteral("/undo") + QStringLiteral(".tavrelProject");

    // Each point is written compressed and multithreaded, whatever the user chose; the user's
    // choices are restored right after.
    const int compress = MP_UI_GetCompressData();
    const int multithreading = MP_UI_GetMultithreading();
    MP_UI_SetCompressData(1);
    MP_UI_SetMultithreading(1);
    writeProject();
    MP_UI_SetCompressData(compress);
    MP_UI_SetMultithreading(multithreading);

    if (getUndoAct)
        getUndoAct->setEnabled(true);
    // The save action gets back the enabled state it had before the point was written.
    if (saveProjectAct)
        saveProjectAct->setEnabled(modified);

    // The picture: the current result at the working size.
    int sourceWidth = 0, sourceHeight = 0;
    // Uses the preview or full image to match the preview mode, or the post-processing result when
    // the exposure dock is hidden and a result exists. An unusable source is zeroed at 162, so
    // only a background canvas is drawn.
    const std::uint16_t *source = nullptr;
    if (m_pExposureSeries) {
        const bool preview = COptions::instance()->m_bPreviewMode;
        sourceWidth = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
        sourceHeight = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
        source = preview ? m_pExposureSeries->m_pPreviewImage : m_pExposureSeries->m_pImage;
        if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isVisible() && CPostProcessing::GetResultBuffer()) {
            // The post-processing result, at the size it really has.
            source = CPostProcessing::GetResultBuffer();
            sourceWidth = CPostProcessing::GetResultSize().width();
            sourceHeight = CPostProcessing::GetResultSize().height();
        }
    }
    if (!source || sourceWidth <= 0 || sourceHeight <= 0) {
        sourceWidth = sourceHeight = 0;
        source = nullptr;
    }
    // Without a primary screen the canvas width is 0, so no pictures are made.
    const QScreen *screen = QGuiApplication::primaryScreen();
    int cw = 0, ch = 0, w = 0, h = 0;
    undoCanvasSize(screen ? screen->geometry().width() : 0, sourceWidth, sourceHeight, cw, ch, w, h);

    // A failed allocation only drops the pictures; the project file is already written and the
    // point still gets its entry and note.
    std::vector<std::uint16_t> scaled, canvas, thumbnail;
    bool pictures = cw > 0 && ch > 0;
    try {
        scaled.resize(std::size_t(qMax(w, 0)) * std::size_t(qMax(h, 0)) * 3);
        canvas.resize(std::size_t(cw) * std::size_t(ch) * 3);
        thumbnail.resize(std::size_t(HDRTimelineDockWidget::kThumbBytes / 2));
    } catch (const std::bad_alloc &) {
        pictures = false;
    }
    const QString note = pointNote();
    if (pictures) {
        // Counts as a picture only when the resample returns 0; otherwise the canvas stays plain
        // background.
        const bool hasPicture = source && w > 0 && h > 0 &&
                                MP_MT_ResampleRGB16(float(w), float(h), float(w), float(sourceWidth), float(sourceHeight), 0.0f,
                                                    0.0f, float(sourceWidth), float(sourceHeight), source, scaled.data()) == 0;
        composeUndoCanvas(hasPicture ? scaled.data() : nullptr, w, h, MP_UI_GetBackgroundColor(), canvas.data(), cw, ch);
        writeImageFile(folder + QStringLiteral("/undo.pn8"), canvas.data(), 98, false, nullptr, cw, ch, nullptr);
        // The thumbnail is taken from the composed canvas, background margins included. The vector
        // holds kThumbBytes/2 16-bit samples, which is exactly the kThumbBytes written below.
        MP_MT_ResampleRGB16(float(HDRTimelineDockWidget::kThumbWidth), float(HDRTimelineDockWidget::kThumbHeight),
                            float(HDRTimelineDockWidget::kThumbWidth), float(cw), float(ch), 0.0f, 0.0f, float(cw),
                            float(ch), canvas.data(), thumbnail.data());
        if (!Platform::WriteWholeFile(folder + QStringLiteral("/undo.dat"), thumbnail.data(),
                                      HDRTimelineDockWidget::kThumbBytes))
            std::cout << "Undo point " << index << ": undo.dat could not be written" << std::endl;
    } else {
        // The entry still belongs to its folder; it only lacks a picture.
        std::cout << "Undo point " << index << " saved without picture: not enough memory" << std::endl;
    }
    // An entry without pictures gets a null thumbnail.
    if (m_pTimelineDock)
        m_pTimelineDock->addEntry(pictures ? thumbnail.data() : nullptr, index, note, true);
    // Calls pointNote again, so the stored time can differ from the entry's note by a second.
    if (!Platform::WriteSettingsFile(folder + QStringLiteral("/datetime.ini"),
                                     [&](QSettings &ini) { ini.setValue(QStringLiteral("datetime"), pointNote()); }))
        std::cout << "Undo point " << index << ": datetime.ini could not be written" << std::endl;
    addUsageValue(QStringLiteral("m_iUndoSaved"), 1);

    m_bIsActualProjectUndo = false;
    MP_UI_SetSaveUndo(saveUndo);
    m_strProjectPath = projectPath;
    updateWindowTitle();

    // Shows the timeline window when it has entries and hides it when it has none. Toggling the
    // action does this only when its checked state differs.
    if (m_pTimelineDock && timelineWindowAct) {
        const bool hasEntries = m_pTimelineDock->entryCount() > 0;
        if (hasEntries != timelineWindowAct->isChecked())
            timelineWindowAct->trigger();
    }
}

// Replaces the document with the project saved in "temp<index>". The file is checked before
// anything is reset, so a refused point leaves the document untouched. The undo level, the
// timeline's last index, the host fields and the save state are taken before resetProject and put
// back afterwards. m_bLastUndoLoadOk reports whether a document came back.
void HDRMainWindow::loadUndoPoint(int index)
{
    if (m_bUndoCommandRunning)
        return;
    CommandGuard guard(m_bUndoCommandRunning);
    m_bLastUndoLoadOk = false;
    const QString projectPath = m_strProjectPath;
    const bool modified = saveProjectAct && saveProjectAct->isEnabled();
    const QString pointPath = undoFolder(index) + QStringLiteral("/undo") + QStringLiteral(".tavrelProject");
    // The document stays as it is when the point cannot be read.
    const int check = checkProjectFile(pointPath);
    if (check != 0) {
        if (m_pTimelineDock)
            m_pTimelineDock->m_bKeepEntries = false;
        showProjectRefusal(check);
        return;
    }

    // The unsaved-changes prompt is silenced so that resetting the current document does not ask
    // the user.
    const int askToSave = MP_UI_GetUnsavedChanges();
    MP_UI_SetUnsavedChanges(0);
    const int compress = MP_UI_GetCompressData();
    MP_UI_SetCompressData(1);
    const int level = m_iUndoLevel;
    const int lastIndex = m_pTimelineDock ? m_pTimelineDock->m_iLastIndex : -1;
    const QString hostSource = m_strHostSourcePath, hostMode = m_strHostMode, hostExport = m_strHostExportImage,
                  hostImport = m_strHostImportPath, hostExportPath = m_strHostExportPath, plugin = m_strPluginType,
                  application = m_strHostApplication;

    resetProject();

    // The host fields are put back before openProject, so the opened point sees them.
    m_strHostSourcePath = hostSource;
    m_strHostMode = hostMode;
    m_strHostExportImage = hostExport;
    m_strHostImportPath = hostImport;
    m_strHostExportPath = hostExportPath;
    setImportApplication(application, plugin);

    openProject(pointPath);
    m_bLastUndoLoadOk = m_pExposureSeries != nullptr;

    if (m_pTimelineDock)
        m_pTimelineDock->m_iLastIndex = lastIndex;
    // The level is set directly, then setUndoLevel refreshes the action's icon and enabled state.
    m_iUndoLevel = level;
    MP_UI_SetCompressData(compress);
    MP_UI_SetUnsavedChanges(askToSave);
    setUndoLevel(level);
    if (getUndoAct)
        getUndoAct->setEnabled(m_iUndoLevel >= 0);
    if (saveProjectAct)
        saveProjectAct->setEnabled(modified);
    addUsageValue(QStringLiteral("m_iUndoLoaded"), 1);
    m_strProjectPath = projectPath;
    updateWindowTitle();
    if (m_pTimelineDock)
        m_pTimelineDock->updateStorageInfo();
}

// Loads the newest point, the one at the current level; level 2 loads temp2. While loading,
// m_bKeepEntries is set and is cleared again afterwards.
void HDRMainWindow::getUndo()
{
    m_RecordedCalls << QStringLiteral("getUndo");
    if (m_bUndoCommandRunning || m_iUndoLevel < 0)
        return;
    const int index = m_iUndoLevel;
    if (m_pTimelineDock)
        m_pTimelineDock->m_bKeepEntries = true;
    loadUndoPoint(index);
    if (m_pTimelineDock)
        m_pTimelineDock->m_bKeepEntries = false;
    // Only a point that gave back a document is used up.
    if (m_bLastUndoLoadOk && m_pTimelineDock)
        m_pTimelineDock->deleteUndoPoint(index);
}

// Asks the timeline how many points exceed the count limit or the free-space minimum. Without an
// options window, no minimum applies and at most one point is kept. The user is asked only when
// ask is set and safety queries are on; "Yes" is the default, and the buttons are larger on
// screens 3840 pixels wide or more.
void HDRMainWindow::checkUndoStorage(bool ask)
{
    if (!m_pTimelineDock)
        return;
    const double minFree = m_pOptionsWindow ? m_pOptionsWindow->getUndoSafetyMem() : 0.0;
    const int maxCount = m_pOptionsWindow ? m_pOptionsWindow->getUndoAmount() : 1;
    const int n = m_pTimelineDock->countPointsToRemove(maxCount, minFree);
    if (n <= 0)
        return;
    if (ask && m_pOptionsWindow && m_pOptionsWindow->alwaysShowSafetyQueries()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                          tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
                             "Undo-Punkte automatisch bereinigen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.setYesDefault();
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                         : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        GUI::ExecModal(box);
        if (!box.isYesClicked())
            return;
    }
    // A one-step progress window is shown during the removal.
    HDRProgressThread progress(1, 0);
    HDRProgressThread::announceStep(17, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    m_pTimelineDock->removePointsForStorage(maxCount, minFree, n);
}

void HDRMainWindow::clearUndo()
{
    // Only the undo folders: other folders of the per-user folder may be projects whose names
    // merely contain "temp".
    static const QRegularExpression undoName(QStringLiteral("^temp(\\d+|_removing_\\d+)$"));
    // Hidden folders are listed too, in no particular order.
    const QFileInfoList folders =
        QDir(getUserFolder()).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    HDRProgressThread progress(1, 0);
    HDRProgressThread::announceStep(17, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    int done = 0;
    for (const QFileInfo &folder : folders) {
        // Matches "temp12" and "temp_removing_3", but not "temp12a" or "mytemp1".
        if (undoName.match(folder.fileName()).hasMatch()) {
            removeDir(folder.filePath());
            std::cout << "removeDir: " << folder.filePath().toStdString() << std::endl;
        }
        // Every listed folder advances the progress, matched or not, so the fraction ends at 1. An
        // empty list skips the loop and its division.
        ++done;
        HDRProgressThread::reportProgress(17, float(done) / float(folders.size()));
    }
    // The timeline entries are cleared only after the folders are gone.
    if (m_pTimelineDock)
        m_pTimelineDock->clearEntries();
}
