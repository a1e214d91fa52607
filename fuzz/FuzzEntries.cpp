#include "fuzz/FuzzEntries.h"
#include "docks/HDROperatorDockWidget.h"

#include "decode/DecodeImage.h"
#include "decode/DecodedBitmap.h"
#include "document/ExifText.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "document/SeriesUtils.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLKernelSettings.h"
#include "engine/core/OpenCLManager.h"
#include "engine/operators/hdr/MP_BlockDCT.h"
#include "gui/OutOfProcessDecode.h"
#include "gui/HDRTimelineDockWidget.h"
#include "gui/HDRRAWDevelopmentWindow.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "gui/ShortcutManager.h"
#include "gui/HelperServices.h"
#include "postprocessing/HDRPositionPicker.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HandOffFile.h"
#include "mainwindow/VersionFile.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "gui/ComboBox.h"
#include "postprocessing/LUTCubeFile.h"
#include "postprocessing/PPCatalogue.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "gui/Modal.h"
#include <QtWidgets/QFileDialog>
#include "platform/SingleInstance.h"
#include "platform/WholeFile.h"
#include "document/RawModuleContent.h"
#include "document/SRawModuleData.h"
#include "raw/CRawModule.h"
#include "raw/profiles/CRawModuleProfileControls.h"
#include "platform/SettingsFileCheck.h"
#include "tests/tools/mpop/Ppm.h"
#include "video/VideoProbeFile.h"
#include "tools/HDRPanoramaView.h"
#include "dormant/colourmodule/ColorControls.h"
#include "dormant/selectivepainter/SePa_TextureDatabase.h"
#include "dormant/colourmodule/ColorLayer.h"
#ifdef MP_FUZZ_HAS_APP
#include "app/shell/Startup.h"
#endif

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QListWidgetItem>
#include <QtXml/QDomDocument>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Parsers that take a path get the input as a file in a folder of their own.
const QString &scratchFolder()
{
    static QTemporaryDir dir;
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

bool writeInput(const QString &path, const uint8_t *data, size_t size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = f.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
    f.close();
    return ok;
}

// A program folder of two system presets: the main window and the presets dock are built with it
// current, wherever the fuzzer runs.
const QString &programFolder()
{
    static const QString root = [] {
        const QString folder = scratchFolder() + QStringLiteral("presets/");
        QDir().mkpath(folder + QStringLiteral("settings"));
        const QByteArray a = "[General]\nCategory=natural\nDisplayName=A\nTimeStamp=100\n";
        const QByteArray b = "[General]\nCategory=user\nDisplayName=B\nTimeStamp=200\n";
        writeInput(folder + QStringLiteral("settings/tavrelpp_v3_a.ini"), reinterpret_cast<const uint8_t *>(a.constData()),
                   size_t(a.size()));
        writeInput(folder + QStringLiteral("settings/tavrelpp_v3_b.ini"), reinterpret_cast<const uint8_t *>(b.constData()),
                   size_t(b.size()));
        return folder;
    }();
    return root;
}

// Every bitmap that comes out is read the way the program reads it: pixels touched, EXIF shown.
void useBitmap(FIBITMAP *bitmap)
{
    if (!bitmap)
        return;
    if (FreeImage_HasPixels(bitmap)) {
        const unsigned pitch = FreeImage_GetPitch(bitmap);
        const unsigned height = FreeImage_GetHeight(bitmap);
        const BYTE *bits = FreeImage_GetBits(bitmap);
        volatile unsigned sum = 0;
        for (unsigned y = 0; y < height; y += 1 + height / 8)
            sum = sum + bits[size_t(y) * pitch] + bits[size_t(y) * pitch + pitch - 1];
    }
    CExposure exposure;
    exposure.ReadExifModels(bitmap);
    exposure.ReadExifDateTime(bitmap);
    (void)exposure.GetGPSLatitudeDecimal();
    FreeImage_Unload(bitmap);
}

QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(std::min<size_t>(size, 4096)));
}

} // namespace

int FuzzImageFront(const uint8_t *data, size_t size)
{
#ifdef MP_FUZZ_IN_PROCESS
    // Headers the program refuses are refused here too, before their pixels.
    FIBITMAP *decoded = DecodeImageMemory(data, size, 0, DecoderPixelLimit());
    if (!decoded)
        return 0;
    // Through the reply, as the program gets it.
    const std::vector<uint8_t> reply = EncodeDecodedHeader(decoded);
    SDecodedHeader header;
    FIBITMAP *rebuilt = nullptr;
    if (ParseDecodedHeader(reply.data(), reply.size(), &header) && (rebuilt = RebuildDecodedBitmap(header)) &&
        header.PixelBytes())
        std::memcpy(FreeImage_GetBits(rebuilt), FreeImage_GetBits(decoded), size_t(header.PixelBytes()));
    FreeImage_Unload(decoded);
    useBitmap(rebuilt);
#else
    const QString path = scratchFolder() + QStringLiteral("image");
    if (writeInput(path, data, size)) {
        (void)ProbeOutOfProcess(path);
        useBitmap(DecodeOutOfProcess(path, -1, 0));
    }
#endif
    return 0;
}

int FuzzDecodeReply(const uint8_t *data, size_t size)
{
    SDecodedHeader header;
    if (!ParseDecodedHeader(data, size, &header))
        return 0;
    // The pixels the reply announces are not in the input: a bitmap of modest size gets zeros.
    if (header.PixelBytes() > (uint64_t(64) << 20))
        return 0;
    FIBITMAP *bitmap = RebuildDecodedBitmap(header);
    if (bitmap && header.PixelBytes())
        std::memset(FreeImage_GetBits(bitmap), 0, size_t(header.PixelBytes()));
    useBitmap(bitmap);
    return 0;
}

int FuzzExifText(const uint8_t *data, size_t size)
{
    const QString t = text(data, size);
    float seconds = 0.0f;
    (void)ExposureTimeTableText(t, &seconds);
    (void)ExifDateTimeToCaptureTime(t);
    (void)GPSTextToDecimal(t);
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok)
        (void)SnapShutterValue(n);
    return 0;
}

int FuzzChunkFile(const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + QStringLiteral("CMap0000.dat");
    if (!writeInput(path, data, size))
        return 0;
    QFile::remove(path + QStringLiteral("1"));
    std::vector<uint8_t> buffer(4096 + 16);
    for (int compressed : {1, 0}) {
        MP_UI_SetCompressData(compressed);
        for (int64_t length : {int64_t(16), int64_t(4096)})
            (void)ReadBufferChunks(buffer.data(), length, path);
    }
    MP_UI_SetCompressData(0);
    return 0;
}

int FuzzKernelIni(const uint8_t *data, size_t size)
{
    const QString path = MP_KernelSettingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (writeInput(path, data, size))
        (void)OpenCLManager::getInstance()->loadKernelSettings();
    return 0;
}

int FuzzShortcutsIni(const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + QStringLiteral("shortcuts.ini");
    if (!writeInput(path, data, size))
        return 0;
    CShortcutManager shortcuts(path);
    for (const char *group : {"Menu", "Other"}) {
        shortcuts.SetGroup(QLatin1String(group));
        for (const char *action : {"newProjectAct", "openProjectAct", "saveProjectAsAct", "saveResultImageAct"}) {
            (void)shortcuts.GetKeySequence(QLatin1String(action));
            (void)shortcuts.GetKeySequence(QLatin1String(action), 1);
            const int keys = shortcuts.CountKeys(QLatin1String(group), QLatin1String(action));
            for (int i = 0; i < keys && i < 8; ++i)
                (void)shortcuts.GetKey(QLatin1String(group), QLatin1String(action), i);
        }
    }
    return 0;
}

int FuzzCollapsiblesIni(const uint8_t *data, size_t size)
{
    // Read as the main window reads its "collapsibles.ini".
    const QString path = scratchFolder() + QStringLiteral("collapsibles.ini");
    if (!writeInput(path, data, size))
        return 0;
    QSettings settings(path, QSettings::IniFormat);
    for (const QString &key : settings.allKeys().mid(0, 64)) {
        (void)settings.contains(key);
        (void)settings.value(key, true).toBool();
    }
    (void)settings.value(QStringLiteral("PostProcessingDock/Radar"), true).toBool();
    return 0;
}

int FuzzMpopPpm(const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + QStringLiteral("in.ppm");
    if (!writeInput(path, data, size))
        return 0;
    mpop::Image16 image;
    std::string error;
    (void)mpop::readPpm16(QFile::encodeName(path).toStdString(), image, error);
    return 0;
}

int FuzzPresetFile(const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + QStringLiteral("preset.ini");
    if (!writeInput(path, data, size))
        return 0;
    CPostProcessing preset;
    preset.SetFilePath(path);
    if (preset.Load()) {
        CPostProcessing stack;
        (void)stack.AppendOperatorsFrom(path);
    }
    return 0;
}

int FuzzSeriesProject(const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + QStringLiteral("project.ini");
    if (!writeInput(path, data, size))
        return 0;
    QSettings settings(path, QSettings::IniFormat);
    // Sizes the series accepts may still ask for gigabytes; the fuzzer's memory limit is not the
    // fault it looks for.
    const qint64 w = settings.value(QStringLiteral("ExposureSeries/Width")).toLongLong();
    const qint64 h = settings.value(QStringLiteral("ExposureSeries/Height")).toLongLong();
    if (w > 0 && h > 0 && w * h > 4000000)
        return 0;
    CExposureSeries series;
    series.LoadProject(&settings, scratchFolder() + QStringLiteral("missing"));
    return 0;
}

int FuzzBlockDecode(const uint8_t *data, size_t size)
{
    // Byte 0: the flags (every value 0..15), byte 1: the width; the rest is the side file's image.
    if (size < 2)
        return 0;
    const int flags = data[0] & 15, width = 1 + data[1] % 24;
    const size_t height = (size - 2) / (size_t(width) * 6);
    if (height == 0 || height > 4096)
        return 0;
    std::vector<uint16_t> image(size_t(width) * height * 3);
    std::memcpy(image.data(), data + 2, image.size() * 2);
    (void)MP_DecodeBlockDCT(image.data(), width, int(height), flags);
    return 0;
}

int FuzzVideoProbe(const uint8_t *data, size_t size)
{
    // One probe file read both as the format probe and as a per-stream probe.
    const CProbeFile file = CProbeFile::FromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const CProbeFormat format(file);
    (void)format.Duration();
    for (int kind = 0; kind < 3; ++kind)
        (void)format.Count(kind);
    (void)format.MainVideoStream();
    const QJsonObject stream = file.FirstStream();
    for (const char *key : {"r_frame_rate", "codec_name", "width", "height", "nb_frames", "nb_read_frames"}) {
        (void)CProbeFile::Text(stream, QLatin1String(key));
        (void)CProbeFile::Integer(stream, QLatin1String(key));
        (void)CProbeFile::Real(stream, QLatin1String(key));
    }
    (void)CProbeFile::Rotation(stream);
    return 0;
}

namespace {

// Not deleted at exit by a destructor of its own: by then Qt's globals may be gone. Where the
// application is destroyed (the replay test), its post routine deletes the dock first.
HDRPostProcessingDockWidget *s_pCatalogueDock = nullptr;

void releaseCatalogueDock()
{
    delete s_pCatalogueDock;
    s_pCatalogueDock = nullptr;
}

// What the dock held when built; each input's additions are dropped again.
struct SCatalogueMark {
    qsizetype kernels = 0, items = 0, entries = 0, controls = 0;
    int pages = 0;
    QStringList typeNames;
    QHash<QString, QList<QListWidgetItem *>> typeGroups;
};
SCatalogueMark s_CatalogueMark;

// One dock per process, built once (it takes a second); every input starts from its built state.
HDRPostProcessingDockWidget *catalogueDock()
{
    if (!s_pCatalogueDock) {
        qAddPostRoutine(releaseCatalogueDock);
        s_pCatalogueDock = new HDRPostProcessingDockWidget();
        HDRPostProcessingDockWidget *d = s_pCatalogueDock;
        s_CatalogueMark = {d->m_lstKnownKernels.size(), d->m_vecCatalogueItems.size(), d->m_vecCatalogueEntries.size(),
                           d->pageCount(), d->m_pFilterStackedWidget ? d->m_pFilterStackedWidget->count() : 0,
                           d->m_lstTypeNames, d->m_TypeGroups};
    }
    return s_pCatalogueDock;
}

void resetCatalogueDock()
{
    HDRPostProcessingDockWidget *d = s_pCatalogueDock;
    const SCatalogueMark &m = s_CatalogueMark;
    d->m_lstKnownKernels.resize(m.kernels);
    d->m_vecCatalogueEntries.resize(m.entries);
    // The items of an input were never put into a list widget: the dock does not own them.
    for (qsizetype i = m.items; i < d->m_vecCatalogueItems.size(); ++i)
        delete d->m_vecCatalogueItems[i];
    d->m_vecCatalogueItems.resize(m.items);
    d->m_lstTypeNames = m.typeNames;
    d->m_TypeGroups = m.typeGroups;
    d->truncatePages(m.controls);
}

} // namespace

int FuzzOperatorCatalogue(const uint8_t *data, size_t size)
{
    HDRPostProcessingDockWidget *dock = catalogueDock();
    QDomDocument document;
    (void)PPParseCatalogue(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), &document,
                           nullptr, nullptr, nullptr);
    dock->AddEffectsToStackedWidget(document);
    // The input's pages are built as a shown page would be.
    for (int page = s_CatalogueMark.pages; page < dock->pageCount(); ++page)
        (void)dock->pageControls(page);
    for (const SPPOperator &entry : std::as_const(dock->m_vecCatalogueEntries))
        (void)dock->catalogueIndexOf(entry.uiID);
    resetCatalogueDock();
    return 0;
}

int FuzzCurveFile(const uint8_t *data, size_t size)
{
    // Loaded into a spline picker as its load button does, then drawn and dragged. One picker
    // serves every input; choosing the preset first puts it back to the same curve.
    const QString path = scratchFolder() + QStringLiteral("curve.ini");
    if (!writeInput(path, data, size))
        return 0;
    static HDRPositionPicker *picker = [] {
        auto *p = new HDRPositionPicker(HDRPositionPicker::eSpline, QString(), nullptr, 0);
        qAddPostRoutine([] { delete picker; });
        return p;
    }();
    picker->setSplinePreset(0, 1);
    picker->loadSpline(path);
    picker->redraw();
    picker->matchSplinePreset();
    f32 values[HDRPositionPicker::kValues];
    picker->getValues(values);
    picker->mouseMove(values[4], 1.0f - values[5]);
    picker->mouseDrag(0.5f, 0.5f);
    picker->horMirrorButtonClicked();
    return 0;
}

int FuzzProjectKeys(const uint8_t *data, size_t size)
{
    const QString folder = scratchFolder() + QStringLiteral("keys");
    const QString project = folder + QStringLiteral("/Projekt.tavrelProject");
    const QString dataFolder = folder + QStringLiteral("/Projekt.tavreldata");
    QDir().mkpath(dataFolder + QStringLiteral("/temp0"));
    QDir().mkpath(dataFolder + QStringLiteral("/temp1"));
    if (!writeInput(project, data, size) || !writeInput(dataFolder + QStringLiteral("/timeline.ini"), data, size) ||
        !writeInput(dataFolder + QStringLiteral("/temp0/datetime.ini"), data, size) ||
        !writeInput(dataFolder + QStringLiteral("/temp0/undo.dat"), data, size))
        return 0;
    (void)HDRMainWindow::checkProjectFile(project);
    // The same bytes as the journal of an interrupted save.
    QStringList carried;
    (void)HDRMainWindow::readProjectSaveJournal(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), &carried);
    QSettings timeline(dataFolder + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
    (void)HDRMainWindow::storedUndoLevel(timeline, dataFolder);
    (void)HDRTimelineDockWidget::readNote(dataFolder + QStringLiteral("/temp0"));
    std::vector<std::uint16_t> thumbnail;
    (void)HDRTimelineDockWidget::readThumbnail(dataFolder + QStringLiteral("/temp0"), thumbnail);
    return 0;
}

int FuzzCubeFile(const uint8_t *data, size_t size)
{
    // Both passes of the ".cube" reader, as loading a LUT runs them.
    const QString path = scratchFolder() + QStringLiteral("lut.cube");
    if (!writeInput(path, data, size))
        return 0;
    (void)PPReadCubeSize(path);
    static std::vector<float> table(size_t(PP_CUBE_MAX_LINES) * 3);
    SCubeContents contents;
    (void)PPReadCubeContents(path, table.data(), contents);
    return 0;
}

int FuzzHandOffFile(const uint8_t *data, size_t size)
{
    // The text as parsed, and the file as read (with its size cap).
    (void)parseHandOffFile(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QString path = scratchFolder() + QStringLiteral("handoff.lif");
    if (writeInput(path, data, size))
        (void)readHandOffFile(path);
    return 0;
}

int FuzzHDRCatalogue(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (readHDROperatorCatalogue(bytes).isEmpty())
        return 0;
    // Only catalogues with a listed operator reach the pages and sliders.
    HDROperatorDockWidget dock(bytes, QStringLiteral("HDR"), nullptr);
    float params[11][256];
    dock.getOperatorParameters(params);
    (void)dock.currentOperatorKernel();
    return 0;
}

int FuzzFilmTypes(const uint8_t *data, size_t size)
{
    // The film-type catalogue as the dock reads it, then every entry chosen in turn.
    const QString path = scratchFolder() + QStringLiteral("filmtypes_tavrel.xml");
    if (!writeInput(path, data, size))
        return 0;
    HDRPostProcessingDockWidget *dock = catalogueDock();
    GUI::CComboBox *combo = dock->m_pFilmTypComboBox;
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
    }
    dock->readFilmTypeCatalogue(path);
    for (int i = 0; i < combo->count(); ++i) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(i);
        dock->handleFilmTypIndexChanged();
        (void)dock->filmTypeRecord(dock->currentFilmTypeId());
    }
    return 0;
}

namespace {

// The main window, built once per process for the readers that are its members.
HDRMainWindow *s_pWindow = nullptr;

HDRMainWindow *mainWindow()
{
    if (!s_pWindow) {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(programFolder());
        s_pWindow = new HDRMainWindow(QString(), QString());
        QDir::setCurrent(previous);
        qAddPostRoutine([] {
            delete s_pWindow;
            s_pWindow = nullptr;
        });
    }
    return s_pWindow;
}

// Extensions the message's text is taken apart at, as the program tries them.
const char *const kMessageExtensions[] = {".ppm", ".jpg", ".jpeg", ".tif", ".tiff", ".png", ".cr2", ".dng", ".nef",
                                          ".exr", ".hdr", ".lif", ".tavrelProject"};

} // namespace

int FuzzInstanceMessage(const uint8_t *data, size_t size)
{
    // The bytes arrive in pieces: the framing sees every prefix a socket could deliver.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString text;
    Platform::SingleInstance::Frame frame = Platform::SingleInstance::Frame::Incomplete;
    qsizetype end = 0;
    do {
        end = std::min<qsizetype>(bytes.size(), end + 1 + end / 2);
        frame = Platform::SingleInstance::parseFrame(bytes.left(end), &text);
    } while (frame == Platform::SingleInstance::Frame::Incomplete && end < bytes.size());
    if (frame != Platform::SingleInstance::Frame::Complete)
        return 0;
    // The text as the window takes it apart: one path or several at an extension.
    for (const char *ext : kMessageExtensions) {
        const QString extension = QLatin1String(ext);
        if (countExtensionOccurrences(text, extension) > 1)
            (void)splitPathsAtExtension(text, extension);
    }
    return 0;
}

int FuzzOptionsIni(const uint8_t *data, size_t size)
{
    // One options window per process; each input is read into its controls as at start-up.
    static HDROptionsWindow *options = [] {
        auto *w = new HDROptionsWindow();
        qAddPostRoutine([] { delete options; });
        return w;
    }();
    const QString path = HDROptionsWindow::settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (writeInput(path, data, size))
        options->readSettings();
    QFile::remove(path);
    return 0;
}

int FuzzLanguageIni(const uint8_t *data, size_t size)
{
    // "language.ini" as start-up reads it; the chosen language is written back.
    const QString path = Helper::PerUserFolder() + QStringLiteral("language.ini");
    QDir().mkpath(Helper::PerUserFolder());
    if (writeInput(path, data, size))
        COptions::instance()->init();
    QFile::remove(path);
    return 0;
}

int FuzzStyleIni(const uint8_t *data, size_t size)
{
    // "stylecode.ini" of the per-user folder as the window's style and font menus read it.
    HDRMainWindow *window = mainWindow();
    const QString path = window->getUserFolder() + QStringLiteral("stylecode.ini");
    QDir().mkpath(window->getUserFolder());
    if (!writeInput(path, data, size))
        return 0;
    (void)window->styleCodeFromFolderSettings();
    (void)window->styleColorFromFolderSettings();
    (void)window->styleBorderFromFolderSettings();
    (void)window->styleFontSizeFromFolderSettings();
    (void)window->styleFontFamilyFromFolderSettings();
    window->updateStyleMenu();
    window->updateFontSizeMenu();
    window->updateFontMenuTitle();
    QFile::remove(path);
    return 0;
}

int FuzzStatisticIni(const uint8_t *data, size_t size)
{
    // "statistic.ini" of the per-user folder: read at start, counted into and reported.
    const QString path = scratchFolder() + QStringLiteral("statistic.ini");
    if (!writeInput(path, data, size))
        return 0;
    {
        HDRStatistic statistic(scratchFolder());
        statistic.addValue(QStringLiteral("m_iLargestImageLoaded"), 24000000);
        statistic.addValue(QStringLiteral("m_iImagesSaved"), 1);
        (void)statistic.createReportHtml();
    }
    QFile::remove(path);
    return 0;
}

int FuzzLastSaveFormatIni(const uint8_t *data, size_t size)
{
    // "lastsaveformat.ini": the last format and dialog folder of the save commands.
    HDRMainWindow *window = mainWindow();
    const QString path = window->getUserFolder() + QStringLiteral("lastsaveformat.ini");
    QDir().mkpath(window->getUserFolder());
    if (!writeInput(path, data, size))
        return 0;
    bool ok = false;
    (void)window->loadLastSaveFormatValue(QStringLiteral("lastSavedFormat")).toUInt(&ok);
    (void)window->loadLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    QFile::remove(path);
    return 0;
}

int FuzzTimelineIni(const uint8_t *data, size_t size)
{
    // A project's "timeline.ini" beside 0..3 undo copies (the first byte's low bits).
    const QString dataFolder = scratchFolder() + QStringLiteral("timeline/Projekt.tavreldata");
    QDir(dataFolder).removeRecursively();
    const int copies = size ? data[0] & 3 : 0;
    for (int i = 0; i < copies; ++i)
        QDir().mkpath(dataFolder + QStringLiteral("/temp%1").arg(i));
    QDir().mkpath(dataFolder);
    if (!writeInput(dataFolder + QStringLiteral("/timeline.ini"), data, size))
        return 0;
    QSettings timeline(dataFolder + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
    const int level = HDRMainWindow::storedUndoLevel(timeline, dataFolder);
    if (level >= copies)
        std::abort(); // never more undo points than copies present
    return 0;
}

int FuzzLinkFile(const uint8_t *data, size_t size)
{
#ifdef MP_FUZZ_HAS_APP
    // "link_tavrel.ini" and the start counter "oem.ini" as start-up reads them (the page is not
    // opened here). The same bytes serve as both files.
    const QString link = scratchFolder() + QStringLiteral("link_tavrel.ini");
    const QString oem = scratchFolder() + QStringLiteral("oem.ini");
    if (!writeInput(link, data, size) || !writeInput(oem, data, size))
        return 0;
    (void)MP_LinkPageOfThisStart(link, oem);
#else
    (void)data;
    (void)size;
#endif
    return 0;
}

int FuzzAddonPackage(const uint8_t *data, size_t size)
{
    // The same bytes serve as a package (its "[Addon]" group) and as its list file (top-level
    // keys), in a per-user folder of their own; a file beside that folder must survive.
    const QString folder = scratchFolder() + QStringLiteral("addon/");
    const QString user = folder + QStringLiteral("user/");
    const QString addons = user + QStringLiteral("Addons/");
    const QString outside = folder + QStringLiteral("outside.txt");
    for (const char *sub : {"xml", "settings", "textures"})
        QDir().mkpath(addons + QLatin1String(sub));
    const QString package = addons + QStringLiteral("fuzz.kestrovaaddon");
    const QString list = addons + QStringLiteral("fuzz.ini");
    const uint8_t mark[] = {'k'};
    if (!writeInput(package, data, size) || !writeInput(list, data, size) || !writeInput(outside, mark, 1) ||
        !writeInput(addons + QStringLiteral("textures/fuzz.dat"), mark, 1))
        return 0;
    SAddonInfo info;
    HDRMainWindow::AddonLoadInformation(package, info);
    (void)HDRMainWindow::addonPathsContained(info, folder);
    (void)HDRMainWindow::addonVersionNumber(info);
    static SAddonInfo table[128];
    HDRMainWindow::addonRemoveUnusedFilesIn(user);
    HDRMainWindow::addonLoadAllInformationIn(user, table);
    HDRMainWindow::addonRemoveListedFiles(list, user);
    if (!QFileInfo::exists(outside))
        abort();
    return 0;
}

int FuzzVersionFile(const uint8_t *data, size_t size)
{
    // The downloaded version file, under the program's key and each news locale.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *locale : {"de_DE", "fr_FR", "en_GB"})
        (void)ReadVersionFile(bytes, QStringLiteral("Tavrel Pro"), QLatin1String(locale)).number();
    return 0;
}

namespace {

// A presets dock of the two system presets, built once.
HDRPresetsDockWidget *presetsDock()
{
    static HDRPresetsDockWidget *dock = [] {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(programFolder());
        auto *built = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), nullptr);
        QDir::setCurrent(previous);
        return built;
    }();
    return dock;
}

} // namespace

int FuzzPresetsProject(const uint8_t *data, size_t size)
{
    HDRPresetsDockWidget *dock = presetsDock();
    const QString folder = scratchFolder() + QStringLiteral("presets-data");
    QDir().mkpath(folder);
    const QString project = folder + QStringLiteral("/project.ini");
    if (!writeInput(project, data, size) || !writeInput(folder + QStringLiteral("/tavrelpp_v3_a.ini"), data, size))
        return 0;
    {
        QSettings settings(project, QSettings::IniFormat);
        dock->LoadProject(&settings, folder);
    }
    dock->updatePreviews();
    dock->stopPreviewCreation();
    const QString saved = scratchFolder() + QStringLiteral("presets-saved");
    QDir().mkpath(saved);
    {
        QSettings settings(saved + QStringLiteral("/project.ini"), QSettings::IniFormat);
        dock->SaveProject(&settings, saved);
    }
    dock->ResetAllPresets();
    return 0;
}

int FuzzPresetImportCheck(const uint8_t *data, size_t size)
{
    // The input is a chosen file beside the two installed presets: checked, and imported when
    // accepted; the import's new preset is deleted again so every input meets the same dock.
    HDRPresetsDockWidget *dock = presetsDock();
    static int counter = 0;
    const QString folder = scratchFolder() + QStringLiteral("import/");
    QDir().mkpath(folder);
    QDir().mkpath(Helper::PerUserFolder());
    // A path of its own each time: the settings store caches files by path.
    const QString path = folder + QStringLiteral("chosen-%1.ini").arg(counter++);
    if (!writeInput(path, data, size))
        return 0;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(programFolder());
    const int code = HDRPresetsDockWidget::checkImportPresetFile(path);
    if (code < 0 || code > 6)
        abort();
    const std::size_t before = dock->m_vecPresetGroupBoxes.size();
    int reports = 0;
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
            files->setDirectory(folder);
            files->selectFile(path);
            static_cast<QDialog *>(files)->done(QDialog::Accepted);
            return;
        }
        ++reports;
        dialog.reject();
    });
    dock->importButtonClicked();
    GUI::SetModalHandler(nullptr);
    QDir::setCurrent(previous);
    // One report always; a box only for an accepted file (none when its copy failed).
    const std::size_t added = dock->m_vecPresetGroupBoxes.size() - before;
    if (reports != 1 || added > (code == 0 ? 1u : 0u))
        abort();
    if (added)
        dock->deletePresetClicked(dock->m_vecPresetGroupBoxes.back());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(path);
    return 0;
}

int FuzzRawdevIni(const uint8_t *data, size_t size)
{
    // One window per process; each input starts from the defaults, is read and saved again.
    static HDRRAWDevelopmentWindow *raw = [] {
        auto *w = new HDRRAWDevelopmentWindow();
        qAddPostRoutine([] { delete raw; });
        return w;
    }();
    const QString path = Helper::PerUserFolder() + QStringLiteral("rawdev.ini");
    QDir().mkpath(Helper::PerUserFolder());
    if (writeInput(path, data, size)) {
        raw->defaultClicked();
        raw->loadSettings(QStringLiteral("rawdev"));
        raw->saveSettings(QStringLiteral("rawdev"));
        // Whatever the file held, every box keeps an item and every slider a value of its range.
        for (const QComboBox *box : raw->findChildren<QComboBox *>())
            if (box->currentIndex() < 0 || box->currentIndex() >= box->count())
                std::abort();
        for (const HDRSlider *s : raw->findChildren<HDRSlider *>())
            if (s->value() < s->minimum() || s->value() > s->maximum() || !std::isfinite(s->relativeValue()))
                std::abort();
        const double scale = raw->m_pScaleSpinBox->value();
        if (!(scale >= 10.0 && scale <= 900.0))
            std::abort();
    }
    QFile::remove(path);
    return 0;
}

int FuzzRawProfile(const uint8_t *data, size_t size)
{
    // A camera profile someone placed in the profile folder, read as the profile list reads it
    // with every value in use, checked, and stored again as a profile save stores it.
    static const bool allInUse = [] {
        for (int i = 0; i < SRawModuleData::eVALUE_COUNT; ++i)
            CRawModuleContentManagement::AddActiveFloatValue(i);
        for (int i = 0; i < SRawModuleData::eBOOL_COUNT; ++i)
            CRawModuleContentManagement::AddActiveBoolValue(i);
        return true;
    }();
    (void)allInUse;
    const QString path = scratchFolder() + QStringLiteral("Fuzz Cam.prf");
    if (!writeInput(path, data, size))
        return 0;
    const SRawModuleData fallback;
    SRawModuleData profile;
    // As the profile list does: nothing QSettings would turn into an object reaches it.
    if (!SettingsFileCheck::IsSafe(path)) {
        QFile::remove(path);
        return 0;
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        profile.Load(settings, fallback);
    }
    (void)profile.IsValid(CRawModuleProfileControls::GetProfileHash(QStringLiteral("Fuzz Cam.prf")), 0);
    // Whatever the file holds, the development gets numbers in 0..1.
    for (int i = 0; i < SRawModuleData::eVALUE_COUNT; ++i) {
        const float stored = *profile.GetValueAddress(SRawModuleData::EValueFloat(i));
        if (!(stored >= 0.0f && stored <= 1.0f))
            std::abort();
    }
    const QString stored = scratchFolder() + QStringLiteral("stored.prf");
    (void)Platform::WriteSettingsFile(stored, [&](QSettings &settings) { profile.Store(settings, stored); });
    QFile::remove(path);
    QFile::remove(stored);
    return 0;
}

int FuzzPanoramaIni(const uint8_t *data, size_t size)
{
    // One viewer per process; every input is the file the next opening reads its switches from.
    static HDRPanoramaView *viewer = [] {
        auto *v = new HDRPanoramaView();
        qAddPostRoutine([] { delete viewer; });
        return v;
    }();
    const QString path = HDRPanoramaView::settingsFilePath();
    QDir().mkpath(QFileInfo(path).path());
    if (writeInput(path, data, size)) {
        viewer->show();
        // Whatever the file held, each button shows its switch.
        if (viewer->m_pMouseVertikalInvertButton->isChecked() != viewer->m_bInvertVertikal ||
            viewer->m_pMouseHorizontalInvertButton->isChecked() != viewer->m_bInvertHorizontal)
            std::abort();
        viewer->reject();
        if (viewer->m_pTimer)
            std::abort();
    }
    QFile::remove(path);
    return 0;
}

int FuzzRawProjectState(const uint8_t *data, size_t size)
{
    // The RAW module's panel states of a received project: "RawModule/RawModule.ini" of its data
    // folder, read by the one dialog the program has. Each input gets a folder of its own, since
    // QSettings keeps a file it read by name, size and time.
    static CRawModule *module = new CRawModule();
    static int run = 0;
    const QString folder = scratchFolder() + QStringLiteral("state%1").arg(++run);
    if (!QDir().mkpath(folder + QStringLiteral("/RawModule")) ||
        !writeInput(CRawModule::GetProjectFileName(folder + QStringLiteral("/RawModule")), data, size)) {
        QDir(folder).removeRecursively();
        return 0;
    }
    module->LoadProject(nullptr, folder);
    QDir(folder).removeRecursively();
    return 0;
}

int FuzzCmlFile(const uint8_t *data, size_t size)
{
    // A colour-module layer file chosen in the open dialog, read by the layer list. A refused file
    // shows a notice: no person answers here. Each input has its own name (QSettings caches by
    // path, size and time).
    static ColorModule::CColorControls *list = [] {
        auto *l = new ColorModule::CColorControls(nullptr);
        qAddPostRoutine([] { delete list; });
        return l;
    }();
    static int run = 0;
    const QString path = scratchFolder() + QStringLiteral("layers%1.cml").arg(++run);
    if (!writeInput(path, data, size))
        return 0;
    GUI::SetModalHandler([](QDialog &dialog) { dialog.reject(); });
    list->LoadLayerFile(path);
    GUI::SetModalHandler(nullptr);
    QFile::remove(path);
    // Whatever the file held: at most six layers, every value a number in its range.
    if (list->GetLayerCount() > 6)
        std::abort();
    for (const ColorModule::SLayerSettings &s : list->GetLayerSettings()) {
        for (const float v : {s.m_fSrcHue, s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcHueReset, s.m_fSrcSat,
                              s.m_fSrcSatMin, s.m_fSrcSatMax, s.m_fSrcSatReset, s.m_fSrcVal, s.m_fSrcValReset,
                              s.m_fSrcSoftness, s.m_fDstHue, s.m_fDstHueReset, s.m_fDstSat, s.m_fDstSatReset,
                              s.m_fDstVal, s.m_fDstValReset, s.m_fDstSatContrast, s.m_fDstValContrast})
            if (!(v >= 0.0f && v <= 1.0f))
                std::abort();
        if (!std::isfinite(s.m_pntSrcImagePosRel.x()) || !std::isfinite(s.m_pntSrcImagePosRel.y()) ||
            !std::isfinite(s.m_pntDstImagePosRel.x()) || !std::isfinite(s.m_pntDstImagePosRel.y()))
            std::abort();
    }
    return 0;
}

int FuzzHistoryEntry(const uint8_t *data, size_t size)
{
    // Each input a file of its own: QSettings keeps a file it read by name, size and time.
    static int run = 0;
    const QString path = scratchFolder() + QStringLiteral("hist_%1.ini").arg(++run);
    if (writeInput(path, data, size)) {
        const SHistoryEntry entry = IShellServices::readHistoryEntry(path);
        if (entry.imagePaths.size() > SHistoryEntry::kMaxImages)
            std::abort();
        (void)IShellServices::getHistoryDateTime(path);
        (void)IShellServices::getHistoryImageCount(path);
        (void)IShellServices::getHistoryImagePaths(path);
        (void)IShellServices::getHistoryDayNumber(path);
        (void)IShellServices::getHistoryCameraData(path);
        (void)IShellServices::getHistoryWidth(path);
        (void)IShellServices::getHistoryHeight(path);
        (void)IShellServices::getHistoryProjectPath(path);
    }
    QFile::remove(path);
    return 0;
}

int FuzzTdbFile(const uint8_t *data, size_t size)
{
    // A texture database checked and imported into a user texture folder that holds one texture:
    // refused, the folder stays as it was; taken, it holds exactly the marked entries, whole.
    const QString path = scratchFolder() + QStringLiteral("fuzz.tdb");
    const QString folder = scratchFolder() + QStringLiteral("tdb-user/textures/");
    QDir(scratchFolder() + QStringLiteral("tdb-user")).removeRecursively();
    QDir().mkpath(folder);
    const QByteArray keep("old texture");
    if (!writeInput(path, data, size) || !writeInput(folder + QStringLiteral("sp_010.dat"),
                                                     reinterpret_cast<const uint8_t *>(keep.constData()),
                                                     size_t(keep.size())))
        return 0;
    SePa::STextureDatabaseInfo info;
    const int checked = SePa::CheckTextureDatabase(path, &info);
    const int result = SePa::ImportTextureDatabase(path, folder);
    if (checked != 0 && checked != SePa::UserTextureFileFailed)
        std::abort();
    if ((checked == 0) != (result == 0) || (result != 0 && result != SePa::UserTextureFileFailed))
        std::abort();
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (result != 0) {
        QFile old(folder + QStringLiteral("sp_010.dat"));
        if (files != QStringList{QStringLiteral("sp_010.dat")} || !old.open(QIODevice::ReadOnly) ||
            old.readAll() != keep)
            std::abort();
    } else {
        if (info.count < 0 || info.count > SePa::kUserTextureCount || files.size() != info.marked)
            std::abort();
        for (int i = 0; i < info.count; ++i)
            if (info.marks[size_t(i)] && QFileInfo(folder + SePa::UserTextureFileName(i)).size() !=
                                             SePa::kUserTextureFileBytes)
                std::abort();
    }
    QFile::remove(path);
    return 0;
}

const SFuzzEntry kFuzzEntries[] = {
    {"image_front", FuzzImageFront},     {"decode_reply", FuzzDecodeReply}, {"exif_text", FuzzExifText},
    {"chunk_file", FuzzChunkFile},       {"kernel_ini", FuzzKernelIni},     {"shortcuts_ini", FuzzShortcutsIni},
    {"collapsibles_ini", FuzzCollapsiblesIni}, {"mpop_ppm", FuzzMpopPpm},
    {"preset_file", FuzzPresetFile},
    {"series_project", FuzzSeriesProject},
    {"block_dct", FuzzBlockDecode},
    {"video_probe", FuzzVideoProbe},
    {"operator_catalogue", FuzzOperatorCatalogue},
    {"curve_file", FuzzCurveFile},
    {"project_keys", FuzzProjectKeys},
    {"cube_file", FuzzCubeFile},
    {"lif_file", FuzzHandOffFile},
    {"hdr_catalogue", FuzzHDRCatalogue},
    {"film_types", FuzzFilmTypes},
    {"instance_message", FuzzInstanceMessage},
    {"options_ini", FuzzOptionsIni},
    {"language_ini", FuzzLanguageIni},
    {"style_ini", FuzzStyleIni},
    {"statistic_ini", FuzzStatisticIni},
    {"lastsaveformat_ini", FuzzLastSaveFormatIni},
    {"timeline_ini", FuzzTimelineIni},
    {"link_file", FuzzLinkFile},
    {"addon_package", FuzzAddonPackage},
    {"version_file", FuzzVersionFile},
    {"presets_project", FuzzPresetsProject},
    {"preset_import_check", FuzzPresetImportCheck},
    {"rawdev_ini", FuzzRawdevIni},
    {"raw_profile", FuzzRawProfile},
    {"panorama_ini", FuzzPanoramaIni},
    {"raw_project_state", FuzzRawProjectState},
    {"cml_file", FuzzCmlFile},
    {"history_entry", FuzzHistoryEntry},
    {"tdb_file", FuzzTdbFile},
};
const int kFuzzEntryCount = int(sizeof(kFuzzEntries) / sizeof(kFuzzEntries[0]));
