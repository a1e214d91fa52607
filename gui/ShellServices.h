#pragma once
// What the lower libraries need of the main window, the information dock and the options dialog.
// IShellServices is the main window as the lower libraries see it: the main window (mainwindow/)
// derives from it, and g_pShellServices points at the one in use. Its own bodies are the defaults
// that serve the library tests, where no main window exists.

#include "engine/ui/MainWindowServices.h"
#include "gui/ImageFormatSettings.h"
#include "gui/HDRDockWidget.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRStatistic.h"
#include "gui/HDRRAWDevelopmentWindow.h"
#include "gui/HDRTimelineDockWidget.h"
#include "gui/HistoryEntry.h"

#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtCore/QTranslator>
#include <QtCore/QWaitCondition>
#include <QtGui/QPixmap>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMainWindow>

#include <array>
#include <atomic>
#include <functional>

class QAction;
class CPostProcessing;
class HDRPresetGroupBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class HDRSlider;
class QSlider;
class QTextBrowser;
class QTabWidget;
class QVBoxLayout;
struct FIBITMAP;
namespace Helper {
class CRGB24Buffer;
}
struct SThreadSafePixmap;
struct SCropData;
struct SRawModuleData;
namespace GUI {
class CComboBox;
class CLineEdit;
class CDoubleSpinBox;
}

// Deghosting controls of the HDR operator dock, which the RAW development window mirrors:
// group, local check box, local method, intensity and sharpness sliders, panorama check box.
struct SDeGhostControls {
    const QGroupBox *group = nullptr;
    const QCheckBox *local = nullptr;
    const QComboBox *method = nullptr;
    const HDRSlider *blend = nullptr;
    const HDRSlider *sharpness = nullptr;
    const QCheckBox *panorama = nullptr;
};
class CExposureSeries;

// Application state shared by the documents and windows, and the program's language.
class COptions {
public:
    static COptions *instance();
    static void release();

    // Chooses the language from "language.ini" or the system locale, loads its translation into
    // m_Translator (in place, so an installed translator follows) and writes the choice back.
    void init();
    // True when the locale's translation file loads and names the product.
    static bool isValidTranslation(const QString &locale);
    // Stores an allowed locale in "language.ini" for the next start; other texts change nothing.
    void setLanguage(const QString &locale);

    // The locales the program knows, in the order the fallback tries them.
    static const QStringList &allowedLocales();
    // A system locale name mapped onto the regional variant the program ships.
    static QString mapSystemLocale(const QString &name);

    bool m_bPreviewMode = true;   // documents work on their preview-size buffers
    bool m_bRealtimeMode = true;
    QString m_strLocale;
    QTranslator m_Translator;
};


// What the lower libraries call of the central image view (HDRImagePreview). The bodies here are
// the defaults of the library tests, where no view exists.
class IImagePreviewSurface {
public:
    virtual ~IImagePreviewSurface() = default;
    // With true also clears the cancelled-run flag.
    virtual void setResultChanged(bool changed) = 0;
    virtual void setRunCancelled(bool cancelled) = 0;
    // Zoom and both scroll positions around a temporary picture; restoring also ends fit-to-screen.
    virtual void saveViewState() {}
    virtual void restoreViewState() {}
    // The preview-mode button: checked while documents work on their preview-size buffers.
    // Setting another state toggles it, which recomputes the document at the new size.
    virtual bool isPreviewModeChecked() const { return true; }
    virtual void setPreviewModeChecked(bool checked) { (void)checked; }
    // True while the pointer is inside the picture label (g_pPreviewLabel).
    virtual bool isPreviewLabelHovered() const { return false; }
    // The text shown over the picture; empty shows none.
    virtual void setInfoText(const QString &text) { (void)text; }
};

// The central view's picture label: its pixmap is the picture shown. Null while no view exists.
extern QLabel *g_pPreviewLabel;

// What the post-processing dock calls of the presets dock (HDRPresetsDockWidget).
class IPresetsDockSurface {
public:
    virtual ~IPresetsDockSurface() = default;
    // Stops the preview timer and waits for a running preview, at most 2000 ms.
    virtual void stopPreviewCreation() = 0;
    // Remakes the selected preset's preview.
    virtual void updatePreviews() = 0;
    // ---- Film types, grey conversion ----
    // Every preset's post-processing gets the grey conversion's hue and intensity fractions.
    virtual void setGreyScale(float color, float saturation) { (void)color, (void)saturation; }
    // Every preset's post-processing gets the film-type id.
    virtual void setFilmType(int id) { (void)id; }
    // ---- Structure detection ----
    // Every preset's post-processing gets the eleven structure-detection values.
    virtual void setStructureDetection(int type, float smoothing, float strength1, float strength2, float strength3,
                                       float strength4, bool display, int color1, int color2, int color3, int color4)
    {
        (void)type, (void)smoothing, (void)strength1, (void)strength2, (void)strength3, (void)strength4,
            (void)display, (void)color1, (void)color2, (void)color3, (void)color4;
    }
};

class IShellServices : public QMainWindow, public IMainWindowServices {
    Q_OBJECT
public:
    // Becomes the program's shell services (g_pShellServices) until it is destroyed.
    explicit IShellServices(QWidget *parent = nullptr);
    ~IShellServices() override;

    // Replaces the "STYLE_" placeholders for the current theme. The second argument has no effect.
    virtual QString expandStyleSheet(const QString &styleSheet, int unused) const;
    QString expandStyleSheet(const QString &styleSheet) const override;
    QRect mainWindowGeometry() const override;
    // Sets the show-information action without its signals; the information dock is visible
    // exactly when the action is enabled and checked.
    void setInfoState(bool show);

    // Button styles of the current theme; a null widget is ignored.
    void greenButtonStyleSheet(QWidget *button) const;
    // Colours as red, green, blue each: checked, hover, hover and checked, normal.
    void colorButtonStyleSheet(QWidget *button, int r1, int g1, int b1, int r2, int g2, int b2, int r3, int g3,
                               int b3, int r4, int g4, int b4) const;
    // Green checkable button whose unchecked colours mix in the preview background colour.
    void checkableButtonStyleSheet(QWidget *button) const;

    // Folded state of collapsible sections, kept in "collapsibles.ini" of the per-user folder.
    // False (and a message) when the state could not be written.
    bool setCollapsibleState(const QString &key, bool expanded);
    bool getCollapsibleState(const QString &key) const;
    bool hasCollapsibleState(const QString &key) const;

    QAction *showInfoAct = nullptr;

    // What the document's calculation touches of the window; the calls are recorded by name in
    // m_RecordedCalls until their bodies exist.
    QAction *saveProjectAct = nullptr; // enabled: unsaved changes
    int m_iChangeCounter = 0;
    virtual void updateWindowTitle();
    virtual void fitPreviewIfPending();
    // Redraws the compare dock when it is shown beside the HDR operator or post-processing dock.
    virtual void refreshCompareDock();
    QDockWidget *m_pPostProcessingDockWidget = nullptr;
    HDRTimelineDockWidget *m_pTimelineDock = nullptr;
    // The exposure dock's weighting box (items 0..4); null while no exposure dock exists.
    QComboBox *m_pWeightPresetComboBox = nullptr;
    QStringList m_RecordedCalls;

    // FreeImage entry points with a QString path (UTF-8 on this platform). Safe on any thread;
    // they never show a message. Formats are FREE_IMAGE_FORMAT values, -1 when unknown.
    static FIBITMAP *fiLoad(int format, const QString &path, int flags);
    static int fiGetFileType(const QString &path, int size = 0);
    static int fiGetFIFFromFilename(const QString &path);
    // Turns the bitmap by its EXIF orientation when the RAW window's "automatische Drehung" box is
    // ticked (read here: call on the GUI thread). Returns the bitmap to use from now on.
    static FIBITMAP *autoRotateFromExif(FIBITMAP *bitmap);
    // The turn itself, for threads that read the box beforehand: a rotated copy replaces (and
    // releases) the input; without an orientation tag or on failure the input comes back.
    static FIBITMAP *rotateByExifOrientation(FIBITMAP *bitmap);
    // The format a file is read as: by its signature, else by its name; -1 when FreeImage cannot
    // read it.
    static int fiReadableFormat(const QString &path);
    // Decodes a file of a readable format: JPEG accurately and turned by the decoder, RAW as its
    // full image, others plainly. With measureRawPreview a RAW file's embedded preview is measured
    // first; its mean luminance goes to *previewLuminance (when not null), -1 otherwise.
    static FIBITMAP *fiLoadReadable(int format, const QString &path, float *previewLuminance, bool measureRawPreview);
    // Reads an image file into a bitmap owned by the caller (null when it cannot be read); no EXIF
    // turn. Job threads pass the RAW window's "Kameradislay Anpassung" box as read on the GUI
    // thread; the two-argument form reads it itself (GUI thread only).
    static FIBITMAP *LoadImageToFiBitmap(const QString &path, float *previewLuminance, bool measureRawPreview);
    static FIBITMAP *LoadImageToFiBitmap(const QString &path, float *previewLuminance);
    // Read an image file into a caller's buffer of width x height pixels. Result codes: 0 loaded,
    // -1 unreadable or not convertible (buffer untouched), -2 no buffer, -7 a size below 1, -8
    // empty path. The RGB16 loader rescales only when the size differs and reports the file's own
    // size through the non-null pointers; the Grey16 loader always rescales and stores
    // (R + G + B) / 3. GUI thread only.
    int loadImageToBuffer(const QString &path, int width, int height, uint16_t *buffer, int *loadedWidth,
                          int *loadedHeight, bool showProgress);
    int loadImageToGrey16Buffer(const QString &path, int width, int height, uint16_t *buffer);
    // The filter entry last chosen in an image open dialog ("lastfilefilter.ini", key
    // "FileFilter"); reading never creates the file.
    QString loadLastFileFilter() const;
    bool saveLastFileFilter(const QString &filter);

    // The project's block-transform flags for side files.
    int getSaveMode() const { return m_iSaveMode; }
    QString getHostApplication() const { return m_strHostApplication; }
    // True only for the host's exact plug-in type "FILTER".
    bool isFilterPluginMode() const { return m_strPluginType == QLatin1String("FILTER"); }

    // Fills the record's pixmap from its image on the GUI thread; a worker waits until done.
    void createPixmapThreadSafe(SThreadSafePixmap *request);

    int m_iSaveMode = 8;
    QString m_strHostApplication;
    QString m_strPluginType;

    // ---- Loading images into the series: usage events and statistics ----
    // Usage events are counted nowhere; the id is dropped. Tests watch the ids through the hook.
    virtual void addUsageEvent(const QString &id);
    static std::function<void(const QString &)> s_UsageEventHook;
    // The computer as the benchmark report names it: the operating system the program was started
    // on and the OpenCL device's language version; empty without a main window.
    virtual QString getOperatingSystemText() const { return QString(); }
    virtual QString getOpenCLVersionText() const { return QString(); }
    // The program's statistics; may be null (the library tests have none unless they set one).
    HDRStatistic *m_pHDRStatistic = nullptr;
    // ---- Post-processing dock and chain ---------------------------------------------------------
    // The central view and the presets dock; null until they exist.
    IImagePreviewSurface *m_pImagePreview = nullptr;
    IPresetsDockSurface *m_pPresetsDock = nullptr;
    // Red button style of the current theme; a null widget is ignored.
    void redButtonStyleSheet(QWidget *button) const;
    // Gradient button style: normal, hover and hover-and-checked colours as top and bottom pairs.
    void gradientButtonStyleSheet(QWidget *button, const std::array<QString, 6> &colours) const;
    // Enables the save action, counts the change, clears the timeline highlights from the third
    // change on and updates the title.
    void markDocumentChanged();
    // Adds to a usage counter; the default keeps no statistic.
    virtual void addUsageValue(const QString &key, int value);
    // Slot: reruns the current preset on the current result; the default records the call.
    Q_SLOT virtual void updateCurrentPostProcessing();
    // A preset is about to be deleted: nothing of the window may keep using it.
    virtual void forgetPostProcessing(CPostProcessing *pp) { (void)pp; }
    // ---- Presets dock ----
    // Slots the presets dock's two signals reach: apply a preset's box; with the flag, true
    // computes the box's picture and false applies the preset. The defaults do nothing.
    Q_SLOT virtual void updatePostProcessing(CPostProcessing *pp, HDRPresetGroupBox *box) { (void)pp, (void)box; }
    Q_SLOT virtual void updatePostProcessing(CPostProcessing *pp, HDRPresetGroupBox *box, bool thumbnail)
    {
        (void)pp, (void)box, (void)thumbnail;
    }
    // A start-up that cannot go on: the process ends with the code (standard output flushed).
    virtual void endStartup(int exitCode);
    // ---- end of presets dock ----
    // One decoded video frame of a running video job into the output frame; the default leaves the
    // output frame as it is.
    virtual void processVideoFrame(Helper::CRGB24Buffer &src, Helper::CRGB24Buffer &dst);
    // ---- end of post-processing dock and chain --------------------------------------------------
    // ---- Video jobs ------------------------------------------------------------------------------
    // The identifier that begins every file name of a video job: "%03d%02d%04d" of 17, 1 and 300.
    static QString getProgrammID();
    // Both sides lowered to a multiple of the engine's video resolution modulo; the remainder takes
    // the sign of the dividend, so negative sides move toward zero.
    static QSize normaliseVideoResolution(const QSize &size);
    // ---- end of video jobs ----------------------------------------------------------------------
    // ---- Add-ons and the per-user folder, as the operator catalogue reads them ----
    // File name of an add-on slot's operator catalogue in "Addons/xml/"; empty for none and above
    // slot 127. No add-on is installed until the add-on manager exists.
    virtual QString getAddonPPXml(int slot) const;
    // Whether the add-on of a slot is active; false above slot 127.
    virtual bool isAddonActive(int slot) const;
    // Preset file-name prefix of an add-on slot; empty without add-ons and above slot 127.
    virtual QString getAddonPresets(int slot) const { return (void)slot, QString(); }
    // Width and height the crop settings give on the current series; 0 x 0 without one.
    virtual void CalcCropSizeFromCropData(const SCropData *data, int *width, int *height)
    {
        (void)data;
        if (width) *width = 0;
        if (height) *height = 0;
    }
    // The per-user folder, ending in a separator.
    virtual QString getUserFolder() const;
    // The address the homepage command, the about window and the start page use; empty by default.
    virtual QString getHomepageURL() const { return QString(); }
    // Loads the texture catalogue into the engine's slots unless this run has done so.
    virtual void ensureTexturesLoaded() {}
    // ---- Optimizer ----
    // Whether the "Tonemapping/Post-Processing" action is checked: the post-processing stage.
    virtual bool isPostProcessingStage() const { return false; }
    // ---- end of add-ons --------------------------------------------------------------------------
    // Curve file dialogs of the post-processing pages; empty when cancelled.
    virtual QString getCurveFileNameToLoad() { return QString(); }
    virtual QString getCurveFileNameToSave() { return QString(); }
    // ---- Result image files and the dialog folder memory ("lastsaveformat.ini") ----
    // Stores value under key; with cutToFolder only the part before the last "/".
    virtual void saveLastSaveFormatValue(const QString &value, const QString &key, bool cutToFolder)
    {
        (void)value, (void)key, (void)cutToFolder;
    }
    // The stored text of key; empty without the file or the key.
    virtual QString loadLastSaveFormatValue(const QString &key) { return (void)key, QString(); }
    // FreeImage's save with a QString path; the file is replaced only when the save succeeds.
    static bool fiSave(int format, FIBITMAP *bitmap, const QString &path, int flags);
    // The image writer for any thread: the format settings were read on the GUI thread. Writes by
    // the path's extension and reports only through the progress messages.
    virtual void writeImageFile(const SImageFormatSettings &settings, const QString &path, const uint16_t *pixels,
                                int jpegQuality, bool useHDRData, const float *floatPixels, int width, int height,
                                const SCropData *cropData)
    {
        (void)settings, (void)path, (void)pixels, (void)jpegQuality, (void)useHDRData, (void)floatPixels;
        (void)width, (void)height, (void)cropData;
    }
    // Writes a prepared FIT_RGBF bitmap (the caller keeps it) as ".hdr", ".exr", ".tif32" or ".pfm".
    virtual void writeHdrBitmapFile(const QString &path, FIBITMAP *bitmap) { (void)path, (void)bitmap; }
    // Asks for a file and writes the width x height Grey16 mask (the caller keeps it) as a grey
    // picture; the default does nothing.
    virtual void saveMaskImage(int width, int height, const uint16_t *mask)
    {
        (void)width, (void)height, (void)mask;
    }
    // ---- end of result image files ---------------------------------------------------------------
    // ---- Project files and undo points, as the undo-history dock reaches them ----
    // Index of the newest undo point; -1 when there is none.
    virtual int getUndoLevel() const { return -1; }
    virtual void setUndoLevel(int level) { (void)level; }
    // Saves the document as the next undo point / replaces it by point index.
    virtual void saveUndoPoint() {}
    virtual void loadUndoPoint(int index) { (void)index; }
    // Brings the timeline action in line with the dock's entries.
    virtual void syncTimelineAction() {}
    // Deletes the folder with everything in it; true when it is gone.
    virtual bool removeDir(const QString &folder);
    // ---- end of project files and undo points ----------------------------------------------------

    // ---- LUT from a picture ------------------------------------------------------------------------
    // The picture chosen in the image open dialog; empty when cancelled or without a window.
    virtual QString getOpenImageFileName() { return QString(); }
    // ---- User textures (slots 800-863) and texture databases, as the painter's selector reaches them
    // Result codes: 0 done, -1 image unreadable, -2 no memory, -3 file cannot be opened, read or
    // written or is no texture database, -8 no file name, -10 slot outside 800-863, -11 cancelled.
    // True when the slot's file exists; false outside 800-863.
    virtual bool userTextureExists(int slot) const { return (void)slot, false; }
    // Removes the slot's file only: 0, -10.
    virtual int deleteUserTexture(int slot) { return (void)slot, 0; }
    // Removes all 64 files: 0.
    virtual int deleteAllUserTextures() { return 0; }
    // Frees slots 800-863 and loads each from its file again.
    virtual void reloadUserTextures() {}
    // Makes the slot's texture from an image (asks for one when empty): 0, -1, -2, -3, -8, -10, -11.
    virtual int createUserTexture(const QString &path, int slot) { return (void)path, (void)slot, 0; }
    // Writes the slot's picture as an image file (asks when empty): 0, -3, -8, -10.
    virtual int saveUserTextureAsImage(const QString &path, int slot) { return (void)path, (void)slot, 0; }
    // Asks when empty, appends ".tdb", writes the database: 0, -3, -8.
    virtual int saveTextureDatabase(const QString &path) { return (void)path, 0; }
    // Asks when empty, reads the database and replaces the set: 0, -3, -8.
    virtual int loadTextureDatabase(const QString &path) { return (void)path, 0; }
    // Writes / reads the database file as named: 0, -3, -8.
    virtual int writeTextureDatabase(const QString &path) { return (void)path, 0; }
    virtual int readTextureDatabase(const QString &path) { return (void)path, 0; }
    // Save and open dialogs of a texture database; empty when cancelled.
    virtual QString getSaveTextureDatabaseFileName() { return QString(); }
    virtual QString getOpenTextureDatabaseFileName() { return QString(); }
    // ---- end of user textures --------------------------------------------------------------------
    // ---- LUT and layer browsers ----
    // The RGB16 picture of the current result with its size; null, 0, 0 when there is none.
    virtual uint16_t *getCurrentImage(int *width, int *height) const
    {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return nullptr;
    }
    // The RGB16 picture of the master exposure with its size; null, 0, 0 when there is none.
    virtual uint16_t *getMasterImage(int *width, int *height) const
    {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return nullptr;
    }

    // ---- Video dock and timeline ----------------------------------------------------------------
    // One extracted video frame into the master exposure with the dock's flips and artefact level
    // (0 none, 1..4), then the merge or the stack again; the default does nothing.
    virtual void loadVideoFrameIntoMaster(const QString &path, bool mirror, bool flip, int level)
    {
        (void)path, (void)mirror, (void)flip, (void)level;
    }
    // ---- end of video dock and timeline ---------------------------------------------------------

    // ---- Deghosting of the RAW development window ----
    // The HDR operator dock's deghosting controls; all null without a dock.
    virtual SDeGhostControls getOperatorDockDeGhostControls() const { return {}; }
    // Copies the RAW development window's deghosting values into the operator dock; nothing
    // without a dock.
    virtual void SetDeGhostValuesFromRAWDevelopment() {}

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    void showInfoClickedExternal(bool checked);

private slots:
    void CreatePixmapThreadSafeSlot();

private:
    SThreadSafePixmap *m_pPendingPixmap = nullptr;
    QMutex m_PixmapRequestMutex; // one worker request at a time
    QMutex m_PixmapMutex;
    QWaitCondition m_PixmapCondition;
    std::atomic<bool> m_bPixmapDone{false};

public:
    // ---- HDR operator dock ----
    // Deghosting of the current series, each with a forced re-merge; nothing without a series.
    virtual void autoDeGhost(bool forceUpdate) { (void)forceUpdate; }
    virtual void clearDeGhost(bool forceUpdate) { (void)forceUpdate; }
    // A forced re-merge when a series exists.
    virtual void operatorUpdatedIfSeries() {}
    // The merged RGB16 picture at the current preview mode's size; null, 0, 0 without one.
    virtual uint16_t *getHDRImage(int *width, int *height) const
    {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return nullptr;
    }
    virtual void saveDepthMap() {}
    virtual void exit() {}
    // Hands the result back to the host application that started the program.
    virtual void sendResultImageToImportApplication() {}
    // Whether the central view shows its preview-mode button.
    virtual bool isPreviewModeButtonVisible() const { return m_pImagePreview != nullptr; }
    // ---- end of HDR operator dock ----
    // ---- Operator parameter pages: the geometry painter and the central view's info text ----
    // Opens the geometry painter modally on the picker; true when it was not cancelled. The
    // default opens nothing.
    virtual bool openGeometryPainter(QWidget *picker, const QString &caption)
    {
        (void)picker, (void)caption;
        return false;
    }
    // ---- end of operator parameter pages ----
    // ---- Animation export ----------------------------------------------------------------------
    // The current picture as a before/after animation: a web page or a movie. Both ask for their
    // destination themselves; the defaults do nothing.
    virtual void saveWebAnimation(int quality, const QString &author, const QString &title)
    {
        (void)quality, (void)author, (void)title;
    }
    virtual void saveWebAnimationVideo(int quality, const QString &author, const QString &title)
    {
        (void)quality, (void)author, (void)title;
    }
    // ---- end of animation export ---------------------------------------------------------------
    // ---- Sequence player ----
    // The series the player shows; null without one.
    virtual CExposureSeries *getExposureSeries() const { return nullptr; }
    // Develops the whole series with the RAW module's values.
    virtual void applyRawModuleData(const SRawModuleData &data) { (void)data; }
    // ---- end of sequence player ----
    // ---- Exposure-series dock ----
    // Merges the series again (forced); refreshView shows the result and the HDR docks afterwards.
    virtual void recalculateHDR(bool refreshView, bool fullSizeOnly) { (void)refreshView, (void)fullSizeOnly; }
    // Clears the exposure dock's selected thumbnail state.
    virtual void ClearAllSelectedExposureDockStates() {}
    // The series commands: removal of unneeded exposures, all active again, the analysis.
    virtual void removeUnusedImages() {}
    virtual void resetAnalyseExposureSeries() {}
    virtual void analyseExposureSeries() {}
    // ---- end of exposure-series dock ----
    // ---- Post-processing dock: stencil painter and copy of the result into the series ----
    // Slot of the main window: saves an undo point of the current state.
    virtual void setUndo() {}
    // The post-processing result in the post-processing stage; null, 0, 0 otherwise.
    virtual uint16_t *getPostProcessedImage(int *width, int *height) const
    {
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return nullptr;
    }
    // Runs the main window's stencil painter modally on the picture; true when the user accepted.
    virtual bool showStencilPainter(uint16_t *image, int width, int height)
    {
        (void)image, (void)width, (void)height;
        return false;
    }
    // ---- end of stencil painter and copy of the result ----
    // ---- Radar of the post-processing dock ----
    // Runs the compare window modally on an original and a processed picture (either may be null
    // with a zero size); the pictures stay the caller's. The default opens nothing.
    virtual void showSRCompareWindow(const QString &title, const uint16_t *original, int originalWidth,
                                     int originalHeight, const uint16_t *processed, int processedWidth,
                                     int processedHeight)
    {
        (void)title, (void)original, (void)originalWidth, (void)originalHeight;
        (void)processed, (void)processedWidth, (void)processedHeight;
    }
    // ---- end of radar ----
    // ---- Grey conversion and colour tones: colours for style sheets ----
    // Each channel times factor, truncated and clamped to 0..255, as six lower-case hex digits.
    static QString hexColorString(int red, int green, int blue, float factor);
    // ---- end of grey conversion and colour tones ----
    // ---- History of earlier work: one INI entry file per entry in "History/" of the per-user folder ----
    // The per-user folder followed by "History/".
    QString getHistoryPath() const;
    // Removes every file of the history folder (not its subfolders), sorted by name; false when one stays.
    bool clearHistory();
    // The entry readers open the given entry file themselves. A file above 64 KiB or holding a
    // "@Variant(" value reads as a file without keys.
    static SHistoryEntry readHistoryEntry(const QString &file);
    // "Date" + ", " + "Time".
    static QString getHistoryDateTime(const QString &file);
    // "Images", 1 when missing.
    static int getHistoryImageCount(const QString &file);
    // "ImagePath_%05d" for 0 .. "Images" - 1 ("Images" 0 when missing, at most 99,999).
    static QStringList getHistoryImagePaths(const QString &file);
    // "NumberOfDay", 134217727 when missing.
    static int getHistoryDayNumber(const QString &file);
    static QString getHistoryCameraData(const QString &file);
    // "Width" and "Height", -1 when missing.
    static int getHistoryWidth(const QString &file);
    static int getHistoryHeight(const QString &file);
    static QString getHistoryProjectPath(const QString &file);
    // ---- end of history ----
};

// A QPixmap made from a QImage on the GUI thread, whichever thread asks.
struct SThreadSafePixmap {
    SThreadSafePixmap() = default;
    explicit SThreadSafePixmap(const QImage *image) { create(image); }
    void create(const QImage *image);

    const QImage *m_pSource = nullptr;
    QPixmap m_Pixmap;
};

class HDRInfoDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    explicit HDRInfoDockWidget(QWidget *parent = nullptr);
    HDRInfoDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    QString getInfoText() override;
    // The browser's own HTML form of the current text, which may differ from the text set.
    QString getHtml() const;
    void setHtml(const QString &html);
    // A page text tool windows keep and restore: a plain copy, not what the browser shows.
    QString savedHtml() const { return m_strSavedHtml; }
    void setSavedHtml(const QString &html) { m_strSavedHtml = html; }
    // The text last given to setHtml becomes the saved page text.
    void saveHtml() { m_strSavedHtml = m_strHtml; }

    // The start page keeps its browser scrolled to the middle and shows no scroll bars.
    bool m_bIsStartPageDock = false;
    void setStartPageMode(bool on) { m_bIsStartPageDock = on; }
    // On: a fixed width when docked left or right, a fixed height at the top or bottom.
    // Off: the dock takes any size.
    void setFixedSizeMode(bool fixed);
    bool isFixedSizeMode() const { return m_bFixedSizeMode; }
    QSize sizeHint() const override;

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreStartPage();
    // The fixed-size rules; false when the dock sits at the top or bottom (no height limits then).
    bool applyFixedSizeRules();
    QString m_strHtml;
    QString m_strSavedHtml;
    QTextBrowser *m_pBrowser = nullptr;
    bool m_bFixedSizeMode = false;
};

// The options dialog. Its controls are the program's live settings; "options.ini" in the per-user
// folder keeps most of them from run to run. Of its five pages only the program page and the
// automatics page are tabs; the other three hold settings the user does not see.
class HDROptionsWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget *parent = nullptr);
    ~HDROptionsWindow() override;

    // Applies the luminance weights last taken from the red, green and blue sliders to the engine.
    // Touches no widget, so any thread may call it (the RAW preview thread does).
    void applyLuminanceWeights();
    // Takes the weights from the three sliders; the GUI thread calls it whenever it sets them.
    void takeLuminanceWeights();

    // Set by an apply while the dialog is shown, cleared each time it is shown; the main window
    // recomputes the current result when it is set after the dialog closed.
    bool m_bRecomputeAfterClose = false;

    QWidget *m_pProgramPage = nullptr;
    QWidget *m_pExternalPage = nullptr;
    QWidget *m_pCalcPage = nullptr;
    QWidget *m_pFileFormatPage = nullptr;
    QWidget *m_pAutomaticsPage = nullptr;

    // ---- Default folders (0 projects, 1 series, 2 single images, 3 results, 4 presets) ----
    QLabel *m_pPathLabel[5] = {};
    GUI::CLineEdit *m_pPathLineEdit[5] = {};
    QPushButton *m_pPathSelectButton[5] = {};
    // The field's text when a folder of that name exists, else the current directory; an empty
    // field stays empty, an index outside 0..4 gives the current directory.
    QString getPath(int index) const;
    QString getProjectFilesPath() const { return getPath(0); }
    QString getSeriesPath() const { return getPath(1); }
    QString getSinglePath() const { return getPath(2); }
    QString getResultsPath() const { return getPath(3); }
    QString getPresetsPath() const { return getPath(4); }

    // ---- External programs and export naming (hidden page) ----
    int m_iExternalIndex = 0;
    QCheckBox *m_pUseOriginalPathCheckBox = nullptr;
    QLabel *m_pSaveFormatLabel = nullptr;
    GUI::CComboBox *m_pSaveFormatComboBox = nullptr;
    QString m_strExternalName[12];
    QCheckBox *m_pExternalCheckBox[12] = {};
    QPushButton *m_pExternalRenameButton[12] = {};
    GUI::CLineEdit *m_pExternalPathLineEdit[12] = {};
    QPushButton *m_pExternalSelectButton[12] = {};
    QLabel *m_pExportPrefixLabel = nullptr;
    GUI::CLineEdit *m_pExportPrefixLineEdit = nullptr;
    QLabel *m_pExportSuffixLabel = nullptr;
    GUI::CLineEdit *m_pExportSuffixLineEdit = nullptr;
    QLabel *m_pExportNameLabel = nullptr;

    // ---- Program page ----
    GUI::CDoubleSpinBox *m_pGammaSpinBox = nullptr;
    QCheckBox *m_pGammaViewCheckBox = nullptr;       // "HDR-Gamma in der Bildanzeige"
    GUI::CDoubleSpinBox *m_pPreviewSizeSpinBox = nullptr;
    QPushButton *m_pPreview1to1Button = nullptr;
    QPushButton *m_pPreviewFastButton = nullptr;
    QLabel *m_pLanguageLabel = nullptr;
    GUI::CComboBox *m_pLanguageComboBox = nullptr;   // item data: the locale
    QLabel *m_pLanguageRestartLabel = nullptr;
    QCheckBox *m_pOpenCLCheckBox = nullptr;
    HDRSlider *m_pCompressionSlider = nullptr;
    // "alle Prozessorkerne nutzen": side files are compressed in slices on every engine worker.
    QCheckBox *m_pMultithreadCompressionCheckBox = nullptr;
    bool isMultithreadCompression() const;
    // "Undo Stufen in Projekten speichern", passed to MP_UI_SetSaveUndo.
    QCheckBox *m_pUndoSaveCheckBox = nullptr;
    // "compression/undoamountindex": 0 1, 1 5, 2 10, 3 20, 4 50, 5 no practical limit.
    GUI::CComboBox *m_pUndoAmountComboBox = nullptr;
    // "compression/undosafetymem": minimum free disk space in GB.
    GUI::CDoubleSpinBox *m_pUndoSafetyMemSpinBox = nullptr;
    // "ToolTips/enabled": off swallows every tool tip of the program.
    QCheckBox *m_pToolTipsCheckBox = nullptr;
    QLabel *m_pProgressBarLabel = nullptr;
    GUI::CComboBox *m_pProgressBarComboBox = nullptr;
    // The maximum number of undo points by the amount box's index; 1 for any other index.
    int getUndoAmount() const;
    static int undoAmountForIndex(int index);
    double getUndoSafetyMem() const;

    // ---- Calculation (hidden page) ----
    HDRSlider *m_pQualitySlider = nullptr;
    HDRSlider *m_pSuperquadricSlider = nullptr;
    QLabel *m_pQualityLabel = nullptr;
    QPushButton *m_pSampleRateButton[6] = {};
    QLabel *m_pBlurModeLabel = nullptr;
    GUI::CComboBox *m_pBlurModeComboBox = nullptr;
    HDRSlider *m_pOptimizeSlider = nullptr;
    QLabel *m_pOptimizeLabel = nullptr;
    HDRSlider *m_pTM3dRSlider = nullptr;
    QLabel *m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox *m_pLuminancePresetsComboBox = nullptr;
    HDRSlider *m_pLuminanceRSlider = nullptr;
    HDRSlider *m_pLuminanceGSlider = nullptr;
    HDRSlider *m_pLuminanceBSlider = nullptr;
    QLabel *m_pLuminanceColorLabel = nullptr;
    QLabel *m_pLuminanceArrowLabel = nullptr;
    QLabel *m_pLuminanceGrayLabel = nullptr;
    unsigned char *m_pColorWheelPixels = nullptr;

    // ---- File formats of written images (hidden page) ----
    HDRSlider *m_pJpegQualitySlider = nullptr;          // "Qualität" 10..100
    QCheckBox *m_pJpegProgressiveCheckBox = nullptr;    // "Progressive Jpeg speichern"
    QCheckBox *m_pJpegOptimizeCheckBox = nullptr;       // "Optimiertes Jpeg"
    QLabel *m_pTiffCompressionLabel = nullptr;
    GUI::CComboBox *m_pTiffCompressionComboBox = nullptr;
    QLabel *m_pPngCompressionLabel = nullptr;
    GUI::CComboBox *m_pPngCompressionComboBox = nullptr;
    QCheckBox *m_pPngInterlacedCheckBox = nullptr;      // "Interlaced"
    // The widgets' settings; GUI thread only.
    SImageFormatSettings getImageFormatSettings() const;
    // The options window's settings on the GUI thread; the defaults elsewhere or without a window.
    static SImageFormatSettings currentImageFormatSettings();

    // ---- Automatics page ----
    QLabel *m_pAutoFirstImageLabel = nullptr;
    GUI::CComboBox *m_pAutoFirstImageComboBox = nullptr;
    QCheckBox *m_pAutoSafeBoxCheckBox = nullptr;  // "Sicherheitsabfragen immer anzeigen"
    QCheckBox *m_pAutoInfoBoxCheckBox = nullptr;  // "Informationsdialoge immer anzeigen"
    QCheckBox *m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox *m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox *m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox *m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox *m_pAutoUndoColorModuleCheckBox = nullptr;
    // Files opened by path keep the RAW window's import steps and start in RAW-development mode.
    QCheckBox *m_pAutoRawDevOnImportCheckBox = nullptr;
    bool alwaysShowSafetyQueries() const;

    // ---- Buttons ----
    QPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QPushButton *m_pApplyButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;

    // ---- Settings file and life cycle ----
    // "options.ini" in the per-user folder.
    static QString settingsFilePath();
    void readSettings();
    // Group defaults, in group order: program, external programs, calculation, file formats,
    // automatics.
    void setTabDefaults(bool program, bool external, bool calculation, bool fileFormats, bool automatics);
    // Selects the first language item whose locale is the current one; nothing when none is.
    void selectCurrentLanguage();

    // ---- External programs ----
    // Ticks entry index (0..11) alone and selects it; any other index changes nothing.
    void setExternalEditorIndex(int index);
    // The entry's path when it names an existing executable file; empty otherwise.
    QString getExternalProgramPath(int index) const;
    // The selected entry's executable, or empty: the cue to offer selectExternalClicked.
    QString getSelectedExternalProgram() const;
    // Name prefix and suffix of results sent to an editor beside their source image.
    QString getExportPrefix() const;
    QString getExportSuffix() const;

    // ---- Luminance weights ----
    // Redraws the grey wheel from the three sliders (the colour wheel is drawn only once).
    void luminanceUpdated();
    // Sets the sliders silently (preset and pictures unchanged) and passes what they read back.
    void setLuminanceWeights(float r, float g, float b);

public slots:
    void applyClicked();
    void confirmClicked();
    void cancelClicked();
    void defaultClicked();
    void tabChanged(int index);
    void anythingChanged();
    void selectPathClicked();
    // Controls whose bodies come with the engine-setting controls and the external programs.
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void qualityChanged();
    void sampleRateClicked();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    // The program dialog for the sending select button, else for the ticked entry.
    void selectExternalClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildProgramPage();
    void buildExternalPage();
    void buildCalcPage();
    void buildFileFormatPage();
    void buildAutomaticsPage();
    void buildButtonRow();
    // The export and external-program steps of the change tracking.
    void updateExternalControls();
    void setLuminanceSliders(int r, int g, int b);
    void setInformationText(const QString &html);

    QVBoxLayout *m_pContentLayout = nullptr;
    QString m_strDockTextAtShow;
    bool m_bDockTextTaken = false;
    // While the file is read back, the change tracking shows no warnings: the user made no change.
    bool m_bReadingSettings = false;
    // Clearing a field re-enters the change tracking; the own-program check then waits.
    bool m_bClearingOwnProgram = false;
    // The sliders normalised, updated on the GUI thread whenever they are set.
    std::atomic<float> m_fLuminanceWeights[3] = {0.33f, 0.34f, 0.33f};
};

// The main window as the lower libraries reach it; null when none exists.
extern IShellServices *g_pShellServices;
extern HDRInfoDockWidget *g_pInfoDockWidget;
extern HDROptionsWindow *g_pOptionsWindow;
extern HDRRAWDevelopmentWindow *g_pRAWDevelopmentWindow;
