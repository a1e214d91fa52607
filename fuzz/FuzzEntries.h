#pragma once
// One entry per parser of outside input. The fuzz targets call them with libFuzzer's inputs; the
// corpus replay test calls them with every file kept in tests/fuzz-corpus/<target>/. Each returns
// 0 and must neither crash, hang nor leak on any input.

#include <cstddef>
#include <cstdint>

// Image files: the decoder's reading function and the rebuilt bitmap with its EXIF read. In the
// fuzz build the reading runs in this process; everywhere else through the decoder program, as
// the application reads.
int FuzzImageFront(const uint8_t *data, size_t size);
// The decoder's reply as the application parses it and rebuilds a bitmap from it.
int FuzzDecodeReply(const uint8_t *data, size_t size);
// EXIF texts: shutter times, capture dates and GPS positions.
int FuzzExifText(const uint8_t *data, size_t size);
// A chunk file of a side file, with and without compression.
int FuzzChunkFile(const uint8_t *data, size_t size);
// "kernel.ini" of the per-user folder, read at start-up.
int FuzzKernelIni(const uint8_t *data, size_t size);
// The keyboard shortcut table "shortcuts.ini".
int FuzzShortcutsIni(const uint8_t *data, size_t size);
// The folded states of collapsible sections, "collapsibles.ini".
int FuzzCollapsiblesIni(const uint8_t *data, size_t size);
// mpop's 16-bit PPM reader.
int FuzzMpopPpm(const uint8_t *data, size_t size);
// A post-processing preset file, read as the presets are read and appended to another stack.
int FuzzPresetFile(const uint8_t *data, size_t size);
// The series' keys of a project file, read into a fresh series (side files missing).
int FuzzSeriesProject(const uint8_t *data, size_t size);
// An exposure side file's image as the block transform decodes it, under every flag value.
int FuzzBlockDecode(const uint8_t *data, size_t size);
// A probe file of the video job: ffprobe's JSON as the probes read it.
int FuzzVideoProbe(const uint8_t *data, size_t size);

// An add-on's operator catalogue, built into a post-processing dock as the add-ons are.
int FuzzOperatorCatalogue(const uint8_t *data, size_t size);
// The main window's keys of a project file, its "timeline.ini" and an undo point's "datetime.ini"
// and "undo.dat", as the project reader and the undo-history dock read them.
int FuzzProjectKeys(const uint8_t *data, size_t size);

// A curve file of the spline pickers, loaded, drawn and edited.
int FuzzCurveFile(const uint8_t *data, size_t size);
int FuzzCubeFile(const uint8_t *data, size_t size);
// A host hand-off file (".lif").
int FuzzHandOffFile(const uint8_t *data, size_t size);

// The HDR merge catalogue, read and built into an operator dock.
int FuzzHDRCatalogue(const uint8_t *data, size_t size);

// The single-instance message another start sends: its framing, piece by piece, and the text
// taken apart into paths.
int FuzzInstanceMessage(const uint8_t *data, size_t size);
// "options.ini" read into the options window.
int FuzzOptionsIni(const uint8_t *data, size_t size);
// "language.ini" as start-up chooses the language.
int FuzzLanguageIni(const uint8_t *data, size_t size);
// "stylecode.ini" as the window's style and font menus read it.
int FuzzStyleIni(const uint8_t *data, size_t size);
// "statistic.ini": the usage counters read, counted and reported.
int FuzzStatisticIni(const uint8_t *data, size_t size);
// "lastsaveformat.ini": the save commands' last format and folder.
int FuzzLastSaveFormatIni(const uint8_t *data, size_t size);
// A project's "timeline.ini" beside its undo copies.
int FuzzTimelineIni(const uint8_t *data, size_t size);
// The link settings "link_tavrel.ini" and the start counter "oem.ini".
int FuzzLinkFile(const uint8_t *data, size_t size);
// An add-on package and its list file: read, checked at start-up, cleaned up and removed.
int FuzzAddonPackage(const uint8_t *data, size_t size);
int FuzzVersionFile(const uint8_t *data, size_t size);
// "rawdev.ini" read into the RAW development window and written back.
int FuzzRawdevIni(const uint8_t *data, size_t size);
// A RAW camera profile (".prf"): read with every value in use, checked and stored again.
int FuzzRawProfile(const uint8_t *data, size_t size);
// The RAW module's panel states "RawModule.ini" of a project's data folder.
int FuzzRawProjectState(const uint8_t *data, size_t size);
// "panorama.ini" as the panorama viewer reads it at every opening.
int FuzzPanoramaIni(const uint8_t *data, size_t size);
// A colour-module layer file (".cml") loaded into a layer list.
int FuzzCmlFile(const uint8_t *data, size_t size);

// The entries by corpus folder name, for the replay and the targets.
struct SFuzzEntry {
    const char *name;
    int (*entry)(const uint8_t *, size_t);
};
extern const SFuzzEntry kFuzzEntries[];
extern const int kFuzzEntryCount;
// A presets dock's project keys and one preset copy in its data folder, loaded and saved again.
int FuzzPresetsProject(const uint8_t *data, size_t size);
int FuzzPresetImportCheck(const uint8_t *data, size_t size);
// The film-type catalogue beside the program, read into a dock and each film type chosen.
int FuzzFilmTypes(const uint8_t *data, size_t size);
// A history entry file of the per-user folder, through every entry reader.
int FuzzHistoryEntry(const uint8_t *data, size_t size);
// A texture database (".tdb") checked and imported into a user texture folder.
int FuzzTdbFile(const uint8_t *data, size_t size);
