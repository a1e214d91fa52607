// The user's own textures (slots 800-863, "textures/sp_%03d.dat" of the per-user folder): making
// one from a picture, saving it as a picture, deleting, and the texture database files that carry
// the whole set.
#include "mainwindow/HDRMainWindow.h"

#include "dormant/selectivepainter/SePa_TextureDatabase.h"
#include "dormant/selectivepainter/SePa_UserTextureBuild.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "gui/Modal.h"
#include "mainwindow/SavedFormats.h"
#include "platform/WholeFile.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Progress step ids for texture creation, writing a database and reading one.
constexpr int kCreateStep = 1;
constexpr int kWriteDatabaseStep = 29;
constexpr int kReadDatabaseStep = 30;

// Returns engine buffers from MP_Alloc through MP_Free; EnginePicture frees its buffer on every
// return path.
struct SEngineFree {
    void operator()(void *p) const { MP_Free(p); }
};
using EnginePicture = std::unique_ptr<std::uint16_t, SEngineFree>;

// Releases a FreeImage bitmap when its owner goes out of scope.
struct SBitmapFree {
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};

// Looks up keys in the "CExposureSeries" context, the same context in which the call sites mark
// their texts with QT_TRANSLATE_NOOP.
QString creationText(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

// The filter of both database dialogs: the platform's filter is case-sensitive, the name test is not.
QString databaseFilter()
{
    // "Texture Database (*.tdb)" becomes "Texture Database (*.tdb *.TDB)". A translation without
    // ")" is left unchanged.
    QString filter = HDRMainWindow::tr("Texture Database (*.tdb)");
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (close >= 0)
        filter.insert(close, QStringLiteral(" *.TDB"));
    return filter;
}

// One progress window announced with a single step and its title; fractions go to that step.
class CUserTextureProgress {
public:
    // m_thread is declared before m_step, so it is built first and the progress window exists
    // before the step is announced. Progress starts at 0.
    CUserTextureProgress(int step, const char *title) : m_thread(1, 0), m_step(step)
    {
        HDRProgressThread::announceStep(step, false);
        HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", title));
        HDRProgressThread::reportProgress(step, 0.0f);
    }
    // Reports a fraction from 0 to 1 for this object's step.
    void operator()(float fraction) const { HDRProgressThread::reportProgress(m_step, fraction); }
    // The same for the file and picture functions, which take a plain callback.
    std::function<void(float)> reporter() const
    {
        const int step = m_step;
        // Captures the step by value, so the callback holds no reference to this object.
        return [step](float fraction) { HDRProgressThread::reportProgress(step, fraction); };
    }

private:
    // Held for the object's lifetime.
    HDRProgressThread m_thread;
    int m_step;
};

} // namespace

namespace {

// Ends with a slash, so file names are appended directly.
QString userTextureFolder(const HDRMainWindow &window) { return window.getUserFolder() + QStringLiteral("textures/"); }

QString userTexturePath(const HDRMainWindow &window, int slot)
{
    // The file index is the slot minus kUserTextureFirstSlot, so slot kUserTextureFirstSlot + 5
    // uses index 5.
    return userTextureFolder(window) + SePa::UserTextureFileName(slot - SePa::kUserTextureFirstSlot);
}

// A question of texture creation: the answer buttons in order, then "Abbrechen". The index of the
// button chosen, -1 for "Abbrechen", or closedAnswer when the box was closed any other way.
int askCreationQuestion(
     const HDRMainWindow &window,
     const char *text,
     std::initializer_list<const char *> info,
     std::initializer_list<const char *> answers,
     int closedAnswer) { QMessageBox box; box.setIcon(QMessageBox::Question);
    // Both the title and the main text are the translated question.
    box.setWindowTitle(creationText(text));
    box.setText(creationText(text));
    QString informative;
    // The info parts are joined with no separator.
    for (const char *part : info)
        informative += creationText(part);
    box.setInformativeText(informative);
    std::vector<QAbstractButton *> buttons;
    // Buttons are kept in the order given, so a button's position in the vector is the returned
    // answer.
    for (const char *answer : answers)
        buttons.push_back(box.addButton(creationText(answer), QMessageBox::ActionRole));
    // "Abbrechen" has the reject role and the red style, and always maps to -1.
    QPushButton *cancel = box.addButton(creationText("Abbrechen"), QMessageBox::RejectRole);
    window.redButtonStyleSheet(cancel);
    // The placeholders are filled in by expandStyleSheet. On screens 3840 pixels wide or more, the
    // buttons grow to 40 pixels high.
    QString style = QStringLiteral(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:190px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
        "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
        "solid #STYLE_MAINCOLOR+3; }");
    if (MP_UI_GetScreenWidth() >= 3840)
        style.replace(QStringLiteral("min-height: 30px"), QStringLiteral("min-height: 40px"));
    box.setStyleSheet(window.expandStyleSheet(style));
    GUI::ExecModal(box);
    // A box closed without any of these buttons leaves clicked matching none of them, which falls
    // through to closedAnswer.
    const QAbstractButton *clicked = box.clickedButton();
    if (clicked && clicked == cancel)
        return -1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (clicked == buttons[i])
            return int(i);
    return closedAnswer;
}

} // namespace

// True only for a valid slot whose file exists.
bool HDRMainWindow::userTextureExists(int slot) const
{
    return SePa::IsUserTextureSlot(slot) && QFileInfo::exists(userTexturePath(*this, slot));
}

// Whether removal succeeded is not checked: a slot with no file still returns 0. The engine's
// loaded copy is not freed here.
int HDRMainWindow::deleteUserTexture(int slot)
{
    if (!SePa::IsUserTextureSlot(slot))
        return SePa::UserTextureBadSlot;
    QFile::remove(userTexturePath(*this, slot));
    return 0;
}

// Returns 0 in every case.
int HDRMainWindow::deleteAllUserTextures()
{
    for (int i = 0; i < SePa::kUserTextureCount; ++i)
        deleteUserTexture(SePa::kUserTextureFirstSlot + i);
    return 0;
}

// Every slot is freed before any is loaded again.
void HDRMainWindow::reloadUserTextures()
{
    for (int i = 0; i < SePa::kUserTextureCount; ++i)
        MP_UI_FreeTexture(SePa::kUserTextureFirstSlot + i);
    for (int i = 0; i < SePa::kUserTextureCount; ++i)
        loadUserTexture(SePa::kUserTextureFirstSlot + i);
}

// Makes a texture from a picture through three questions: edge blending, structure size (for
// StencilCopy only) and brightness. The texture is written to the slot's file and reloaded into
// the engine. An answer index picks the mode: "Radial" gives 1, which is TextureCreateRadial, and
// skips the size question. A box closed without an answer gives 3 for the edge question, which is
// no blending, and for the size question, which is the default radius. For brightness it gives 1,
// which means no adjustment. Returns 0 or a SePa error code.
int HDRMainWindow::createUserTexture(const QString &path, int slot)
{
    if (!SePa::IsUserTextureSlot(slot))
        return SePa::UserTextureBadSlot;
    const QString source = path.isEmpty() ? getOpenImageFileName() : path;
    if (source.isEmpty())
        return SePa::UserTextureNoPath;

    const int edge = askCreationQuestion(
        *this,
        QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Kantenangleich"),
        {QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich StencilCopy"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Radial"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Symmetrie"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Kein")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "StencilCopy"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Radial"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Symmetrie"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Kein Kantenangleich")},
        3);
    if (edge < 0)
        return SePa::UserTextureCancelled;
    const ETextureCreateMode modes[] = {TextureCreateStencil, TextureCreateRadial, TextureCreateSymmetry,
                                        TextureCreateNone};
    const ETextureCreateMode mode = modes[edge];
    float radius = SePa::kDefaultStampRadius;
    if (mode == TextureCreateStencil) {
        const int size = askCreationQuestion(
            *this,
            QT_TRANSLATE_NOOP("CExposureSeries", "Strukturgröße"),
            {QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Strukturen wollen Sie angleichen?"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext sehr feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "Infotext grobe Strukturen")},
            {QT_TRANSLATE_NOOP("CExposureSeries", "sehr feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "feine Strukturen"),
             QT_TRANSLATE_NOOP("CExposureSeries", "grobe Strukturen")},
            3);
        if (size < 0)
            return SePa::UserTextureCancelled;
        // Four entries, so closedAnswer 3 from the size question lands on the default radius.
        const float radii[] = {0.03f, 0.06f, 0.1f, SePa::kDefaultStampRadius};
        radius = radii[size];
    }
    const int brightness = askCreationQuestion(
        *this,
        QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeitsangleich"),
        {QT_TRANSLATE_NOOP("CExposureSeries", "Soll ein automatischer Helligkeitsangleich durchgeführt werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Infotext automatischer Helligkeitsangleich")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeit angleichen"),
         QT_TRANSLATE_NOOP("CExposureSeries", "nicht angleichen")},
        1);
    // brightness == 0 means "Helligkeit angleichen" was chosen.
    if (brightness < 0)
        return SePa::UserTextureCancelled;

    // Both buffers are kUserTextureFileBytes bytes; only p is written to the file.
    const EnginePicture p(static_cast<std::uint16_t *>(MP_Alloc(std::size_t(SePa::kUserTextureFileBytes))));
    const EnginePicture q(static_cast<std::uint16_t *>(MP_Alloc(std::size_t(SePa::kUserTextureFileBytes))));
    if (!p || !q)
        return SePa::UserTextureNoMemory;

    // Created after the questions, so the progress window appears only once every answer is in.
    const CUserTextureProgress progress(kCreateStep, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Textur erzeugen"));
    // The bitmap is unloaded on every return path.
    const std::unique_ptr<FIBITMAP, SBitmapFree> bitmap(LoadImageToFiBitmap(source, nullptr));
    progress(0.25f);
    if (!bitmap)
        return SePa::UserTextureUnreadableImage;
    if (!SePa::BuildUserTexture(bitmap.get(), mode, radius, brightness == 0, p.get(), q.get(),
                                 progress.reporter()))
        return SePa::UserTextureUnreadableImage;

    // The old texture is replaced only by a complete new one.
    if (!QDir().mkpath(userTextureFolder(*this)) ||
        !Platform::WriteWholeFile(userTexturePath(*this, slot), p.get(), SePa::kUserTextureFileBytes))
        return SePa::UserTextureFileFailed;
    progress(0.8f);
    // The slot is freed first, so loadUserTexture reads the new file.
    MP_UI_FreeTexture(slot);
    progress(0.85f);
    loadUserTexture(slot);
    progress(0.99f);
    progress(1.0f);
    return 0;
}

// Writes the slot's loaded texture as a picture file. With no path given, a save dialog proposes
// "Texture_<index>" in the results folder and selects Jpeg, and the ending comes from the chosen
// filter. A slot with no pixels, a zero size or an unhandled pixel size writes nothing and returns
// 0.
int HDRMainWindow::saveUserTextureAsImage(const QString &path, int slot)
{
    if (!SePa::IsUserTextureSlot(slot))
        return SePa::UserTextureBadSlot;
    QString file = path;
    if (file.isEmpty()) {
        const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
        const QString start = dialogStartFolder(results) + QLatin1Char('/') +
                              QString::asprintf("Texture_%03d", slot - SePa::kUserTextureFirstSlot);
        QFileDialog dialog(this, tr("Textur als Bilddatei speichern"), start,
                           QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(start);
        dialog.selectNameFilter(QStringLiteral("Jpeg 8-Bit (*.jpg)"));
        if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            file = SavedFormats::WithFilterEnding(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
        // Runs even when the dialog was cancelled, with an empty file.
        rememberDialogFolder(file, results);
        if (file.isEmpty())
            return SePa::UserTextureNoPath;
    }

    const TextureSlot texture = MP_GetTextureSlot(slot);
    if (!texture.pixels || texture.width < 1 || texture.height < 1 ||
        (texture.bytesPerPixel != 3 && texture.bytesPerPixel != 6))
        return 0;
    const std::size_t samples = std::size_t(texture.width) * std::size_t(texture.height) * 3;
    const EnginePicture picture(static_cast<std::uint16_t *>(MP_Alloc(samples * 2)));
    if (!picture)
        return SePa::UserTextureNoMemory;
    // 8-bit samples are shifted into the high byte, so 0xFF becomes 0xFF00. 16-bit samples are
    // copied as they are.
    if (texture.bytesPerPixel == 3) {
        for (std::size_t i = 0; i < samples; ++i)
            picture.get()[i] = std::uint16_t(texture.pixels[i] << 8);
    } else {
        std::memcpy(picture.get(), texture.pixels, samples * 2);
    }
    const bool written = writeImageFileChecked(HDROptionsWindow::currentImageFormatSettings(), file, picture.get(),
                                               100, false, nullptr, texture.width, texture.height, nullptr);
    return written ? 0 : int(SePa::UserTextureFileFailed);
}

// Proposes "My Texturdatabase" in the presets folder. No ending is added here; saveTextureDatabase
// adds it.
QString HDRMainWindow::getSaveTextureDatabaseFileName()
{
    const QString presets = m_pOptionsWindow ? m_pOptionsWindow->getPresetsPath() : QString();
    const QString start = dialogStartFolder(presets);
    const QString proposal = start + QLatin1Char('/') + tr("My Texturdatabase");
    QFileDialog dialog(this, tr("Texturdatenbank speichern"), proposal, databaseFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(proposal);
    QString path;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
    rememberDialogFolder(path, presets);
    return path;
}

// Returns an empty path when cancelled; the folder is remembered either way.
QString HDRMainWindow::getOpenTextureDatabaseFileName()
{
    const QString presets = m_pOptionsWindow ? m_pOptionsWindow->getPresetsPath() : QString();
    QFileDialog dialog(this, tr("Texturdatenbank einladen"), dialogStartFolder(presets), databaseFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QString path;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        path = dialog.selectedFiles().constFirst();
    rememberDialogFolder(path, presets);
    return path;
}

int HDRMainWindow::saveTextureDatabase(const QString &path)
{
    QString file = path.isEmpty() ? getSaveTextureDatabaseFileName() : path;
    if (file.isEmpty())
        return SePa::UserTextureNoPath;
    // "Set" becomes "Set.tdb"; "Set.TDB" is kept as it is.
    if (!file.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive))
        file += QStringLiteral(".tdb");
    return writeTextureDatabase(file);
}

int HDRMainWindow::loadTextureDatabase(const QString &path)
{
    // A chosen file is read as named: it exists, whatever its ending.
    const QString file = path.isEmpty() ? getOpenTextureDatabaseFileName() : path;
    if (file.isEmpty())
        return SePa::UserTextureNoPath;
    return readTextureDatabase(file);
}

// Packs the whole user texture folder into one database file, with progress ending at 1.
int HDRMainWindow::writeTextureDatabase(const QString &path)
{
    if (path.isEmpty())
        return SePa::UserTextureNoPath;
    const CUserTextureProgress progress(kWriteDatabaseStep,
                                            QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank speichern"));
    const int result = SePa::WriteTextureDatabase(path, userTextureFolder(*this), progress.reporter());
    progress(1.0f);
    return result;
}

// The progress block closes before reloading, so its window is gone while the textures load. Only
// a result of 0 reloads them.
int HDRMainWindow::readTextureDatabase(const QString &path)
{
    if (path.isEmpty())
        return SePa::UserTextureNoPath;
    int result = 0;
    {
        const CUserTextureProgress progress(kReadDatabaseStep,
                                                QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank einladen"));
        result = SePa::ImportTextureDatabase(path, userTextureFolder(*this), progress.reporter());
        progress(1.0f);
    }
    // A refused database changed no file, so the slots stay as they are.
    if (result == 0)
        reloadUserTextures();
    return result;
}
