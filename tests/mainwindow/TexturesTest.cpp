/*
 * Checks the texture catalogue and how the main window fills the engine's texture slots from it.
 * It covers which groups the active add-ons switch on, which folder and file type win for a name,
 * how ".dat" length, 8-bit reduction and rescaling shape a slot, the user texture slots, and that
 * the committed textures feed the paper, bokeh and grain operators. writeDat and writePicture
 * place raw 16-bit or FreeImage files in the add-on, user or program folders, and channel16 and
 * allBytes read a slot back through MP_GetTextureSlot. The Textures fixture clears the slots, the
 * add-on table and the texture folders before and after each test, so every test starts from empty
 * slots.
 */
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "mainwindow/TextureCatalogue.h"
#include "tests/common/TextureSlots.h"
#include "tests/mainwindow/SharedWindowTest.h"

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTimer>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace {

// Searches the catalogue by file name. If no entry matches, it records a non-fatal failure and
// returns a static empty entry, so the caller's checks fail instead of crashing.
const STextureCatalogueEntry &entryOfFile(const std::vector<STextureCatalogueEntry> &catalogue, const std::string &name)
{
    static const STextureCatalogueEntry none{};
    for (const STextureCatalogueEntry &e : catalogue)
        if (e.fileName == name)
            return e;
    ADD_FAILURE() << "no catalogue entry " << name;
    return none;
}

// A ".dat" of width x height pixels, every channel `value`, plus `extraRows` rows of 0xFFFF;
// a negative extraRows leaves rows out.
void writeDat(const QString &path, int width, int height, quint16 value, int extraRows = 0)
{
    QDir().mkpath(QFileInfo(path).path());
    QByteArray bytes;
    // A negative extraRows shortens the height: 512 x 512 with -1 writes 512 x 511 pixels, and
    // with -512 it writes none.
    const qint64 pixels = qint64(width) * (height + std::min(extraRows, 0));
    bytes.reserve(int(pixels * 6 + qint64(std::max(extraRows, 0)) * width * 6));
    // Three channels per pixel, each stored low byte first, so 6 bytes a pixel; 0x12FF is written
    // as FF 12.
    for (qint64 i = 0; i < pixels * 3; ++i) {
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    }
    // Each appended row is all 0xFF bytes, width x 6 of them.
    bytes.append(QByteArray(qsizetype(std::max(extraRows, 0)) * width * 6, char(0xFF)));
    QFile file(path);
    // If the file cannot be opened, the assertion ends the function here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A solid picture through FreeImage: ".tif" (lossless) or ".jpg".
void writePicture(const QString &path, int width, int height, int r, int g, int b)
{
    QDir().mkpath(QFileInfo(path).path());
    // A 24-bit bitmap; the FI_RGBA_ offsets put each channel where FreeImage expects it on this
    // platform.
    FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < height; ++y) {
        BYTE *row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            row[x * 3 + FI_RGBA_RED] = BYTE(r);
            row[x * 3 + FI_RGBA_GREEN] = BYTE(g);
            row[x * 3 + FI_RGBA_BLUE] = BYTE(b);
        }
    }
    // Only ".tif" is saved as uncompressed TIFF. Any other path becomes a JPEG at top quality,
    // which is why the JPEG checks allow a few levels of error.
    const bool tif = path.endsWith(QStringLiteral(".tif"));
    EXPECT_TRUE(FreeImage_Save(tif ? FIF_TIFF : FIF_JPEG, bitmap, QFile::encodeName(path).constData(),
                               tif ? TIFF_NONE : JPEG_QUALITYSUPERB));
    FreeImage_Unload(bitmap);
}

// Channel c of pixel i of a slot, scaled to 16 bits.
int channel16(int slot, qint64 i, int c)
{
    // An 8-bit slot's byte is shifted up 8 bits, so 0x12 reads as 0x1200; a 16-bit slot is read
    // directly as quint16.
    const TextureSlot s = MP_GetTextureSlot(slot);
    if (s.bytesPerPixel == 3)
        return s.pixels[i * 3 + c] << 8;
    return reinterpret_cast<const quint16 *>(s.pixels)[i * 3 + c];
}

bool allBytes(int slot, unsigned char value)
{
    const TextureSlot s = MP_GetTextureSlot(slot);
    // An empty slot counts as not matching.
    if (!s.pixels)
        return false;
    // Every byte of width x height x bytesPerPixel must equal value.
    const qint64 n = qint64(s.width) * s.height * s.bytesPerPixel;
    return std::all_of(s.pixels, s.pixels + n, [value](unsigned char b) { return b == value; });
}

} // namespace

TEST(TextureCatalogue, CountsOrderAndNamedEntries)
{
    const std::vector<STextureCatalogueEntry> catalogue = textureCatalogue();
    // 583 entries over 566 distinct slots, so 17 slots are named by two entries.
    EXPECT_EQ(catalogue.size(), 583u);
    std::set<int> distinct;
    std::map<int, int> perGroup;
    int lastGroup = 0;
    for (const STextureCatalogueEntry &e : catalogue) {
        distinct.insert(e.slot);
        ++perGroup[e.group];
        // Groups must appear in non-decreasing order.
        EXPECT_GE(int(e.group), lastGroup) << e.fileName << " breaks the registration order";
        lastGroup = e.group;
        // Every entry is registered as 16-bit; reduceTo8Bit decides whether it stays that way.
        EXPECT_EQ(e.bytesPerPixel, 6) << e.fileName;
        EXPECT_TRUE(e.slot >= 0 && e.slot < MP_TEXTURE_SLOTS) << e.fileName;
    }
    EXPECT_EQ(distinct.size(), 566u);
    // The six counts add up to 583, so every entry belongs to one of these groups.
    EXPECT_EQ(perGroup, (std::map<int, int>{{TextureGroup2D, 140}, {TextureGroupCD0, 42}, {TextureGroupCD2, 18},
                                           {TextureGroupAn, 233}, {TextureGroupNat, 10}, {TextureGroupLi, 140}}));

    struct Case {
        const char *name;
        int slot, width, height, kind;
        bool reduced;
    };
    // Named entries with their slot, size, kind and the flag that reduces them to 8 bits.
    const Case cases[] = {
        {"2d_puzzle2.dat", 34, 768, 1024, 0, true},     {"2d_pbrush32.dat", 471, 64, 64, 0, false},
        {"2d_harmonic30.dat", 979, 50, 50, 1, false},   {"cd0_motiv_10.dat", 429, 1024, 768, 1, true},
        {"nat_moon.dat", 1, 1000, 1000, 0, true},       {"2d_Fabric01.dat", 4, 512, 512, 0, true},
        {"2d_Fabric07.dat", 10, 512, 512, 0, true},     {"2d_bubble6.dat", 45, 128, 128, 0, false},
        {"2d_puzzle7.dat", 39, 512, 512, 0, true},      {"2d_puzzle4.dat", 36, 1024, 1024, 0, true},
        {"an_obscura06.dat", 345, 1024, 1024, 3, true}, {"an_double01.dat", 280, 768, 768, 2, true},
        {"li_laser12.dat", 941, 1000, 1000, 1, true},   {"nat_snow.dat", 32, 576, 640, 1, false},
        {"2d_structure.dat", 2, 993, 993, 0, false},    {"li_lierr06.dat", 685, 1024, 1024, 1, true},
        {"an_grain01.dat", 900, 64, 64, 0, false},      {"an_grain18.dat", 917, 64, 64, 0, false},
    };
    for (const Case &c : cases) {
        const STextureCatalogueEntry &e = entryOfFile(catalogue, c.name);
        EXPECT_EQ(e.slot, c.slot) << c.name;
        EXPECT_EQ(e.width, c.width) << c.name;
        EXPECT_EQ(e.height, c.height) << c.name;
        EXPECT_EQ(e.kind, c.kind) << c.name;
        EXPECT_EQ(e.reduceTo8Bit, c.reduced) << c.name;
    }
    // Within a line the entries follow the slots: the second group's papers come after the first's.
    const auto at = [&](const char *name) {
        return std::find_if(catalogue.begin(), catalogue.end(), [&](const auto &e) { return e.fileName == name; }) -
               catalogue.begin();
    };
    EXPECT_LT(at("2d_paper07.dat"), at("an_paper01.dat"));
    EXPECT_LT(at("an_lierr10.dat"), at("li_lierr01.dat"));
    // The "an" lierr entries directly follow that group's last paper.
    EXPECT_EQ(at("an_lierr01.dat"), at("an_paper07.dat") + 1);
    // The grain pictures close the "an" group.
    EXPECT_EQ(at("an_grain01.dat"), at("an_obscura06.dat") + 1);
    EXPECT_EQ(at("nat_snow.dat"), at("an_grain18.dat") + 1);
}

class Textures : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // Each test starts with empty slots, an add-on table with nothing active, and textures
        // marked unloaded so ensureTexturesLoaded reads again.
        MP_ResetTextureSlots();
        for (SAddonInfo &info : window->m_AddonInfo)
            info = SAddonInfo();
        window->m_bTexturesLoaded = false;
        previousCurrent = QDir::currentPath();
        // The program folder's "textures/" of the build tree stays out of reach.
        QDir().mkpath(at(QStringLiteral("program")));
        QDir::setCurrent(at(QStringLiteral("program")));
        // Read after the directory change.
        userFolder = window->getUserFolder();
        // Removes the add-on and user texture folders, so only files a test writes can be found.
        QDir(userFolder + QStringLiteral("Addons/textures")).removeRecursively();
        QDir(userFolder + QStringLiteral("textures")).removeRecursively();
    }
    void TearDown() override
    {
        // Undoes the directory change, removes the written files, and sets verbosity and the
        // allocation-failure setting back to 0 so neither carries into the next test.
        QDir::setCurrent(previousCurrent);
        QDir(userFolder + QStringLiteral("Addons/textures")).removeRecursively();
        QDir(userFolder + QStringLiteral("textures")).removeRecursively();
        MP_UI_SetVerbose(0);
        MP_FailAllocationAt(0);
        MP_ResetTextureSlots();
    }
    // Each path joins the folder string directly, so userFolder is taken to end in a separator.
    QString addonTextures(const QString &name) const { return userFolder + QStringLiteral("Addons/textures/") + name; }
    QString userTextures(const QString &name) const { return userFolder + QStringLiteral("textures/") + name; }
    QString programTextures(const QString &name) const { return at(QStringLiteral("program/textures/")) + name; }

    // Loads a catalogue entry by its file name, its slot marked needed.
    void loadEntry(const char *name)
    {
        // Marking the slot as used is required: loadTexture leaves an unmarked slot alone, as
        // SlotNotNeededOrOutsideIsLeftAlone shows.
        const STextureCatalogueEntry &e = entryOfFile(textureCatalogue(), name);
        MP_UI_SetTextureUsed(e.slot, 1);
        window->loadTexture(QString::fromStdString(e.fileName), e.slot, e.width, e.height, e.bytesPerPixel, e.kind,
                            e.reduceTo8Bit);
    }

    QString previousCurrent, userFolder;
};

TEST_F(Textures, ActiveAddonsChooseTheGroupsAndTheFixedSlots)
{
    // One bit per texture-group flag of an add-on.
    enum Flag { F2D = 1, FCD0 = 2, FCD2 = 4, FAn = 8, FNat = 16, FLi = 32, F3D = 64, FAll = 63 };
    struct Addon {
        bool active;
        int flags;
    };
    struct Case {
        const char *name;
        std::vector<Addon> addons;
        std::vector<int> marked; // -1: every slot
        std::vector<int> filled, empty;
        // The expected MP_UI_GetTextureMemory total; a null memoryText skips the exact log check.
        double bytes;
        const char *memoryText;
    };
    // "nat only" traces the memory. nat_moon is 1000 x 1000 reduced to 3 bytes, giving 3,000,000,
    // and nat_snow is 576 x 640 kept at 6 bytes, giving 2,211,840, for 5,211,840 in total; the log
    // prints this as 5211840 / 1048576 = 4.9704 MB. "2d only" fills slots 2, 3 and 40 to 45 with
    // nothing marked, while an inactive add-on's flags count for nothing.
    const Case cases[] = {
        {"no active add-on", {}, {4, 20, 685}, {}, {2, 4, 20, 685}, 0, " Texture Memory: 0 MB"},
        {"2d only", {{true, F2D}}, {}, {2, 3, 40, 41, 42, 43, 44, 45}, {4, 1, 32}, 8078982, " Texture Memory: 7.70472 MB"},
        {"nat only", {{true, FNat}}, {}, {32, 1}, {2, 520}, 5211840, " Texture Memory: 4.9704 MB"},
        {"2d flag of an inactive add-on beside an active nat",
         {{false, F2D | FLi}, {true, FNat}},
         {685},
         {32, 1},
         {2, 685},
         5211840,
         " Texture Memory: 4.9704 MB"},
        {"li on an inactive add-on", {{false, FLi}}, {685, 600}, {}, {685, 600}, 0, " Texture Memory: 0 MB"},
        {"3d alone", {{true, F3D}}, {-1}, {}, {2, 1, 4, 685}, 0, " Texture Memory: 0 MB"},
        {"every group, every slot", {{true, F2D | FCD0}, {false, 0}, {true, FCD2 | FAn | FNat | FLi}}, {-1}, {0 + 2, 979, 941, 689, 900, 917}, {0, 53, 899, 980, 1279}, 746550678, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MP_ResetTextureSlots();
        for (SAddonInfo &info : window->m_AddonInfo)
            info = SAddonInfo();
        // Entries spread over the table, not only at its start.
        for (std::size_t i = 0; i < c.addons.size(); ++i) {
            // Add-on i goes to table entry i * 40.
            SAddonInfo &info = window->m_AddonInfo[i * 40];
            info.m_bActive = c.addons[i].active;
            const int f = c.addons[i].flags;
            info.m_bTextures2D = f & F2D, info.m_bTexturesCD0 = f & FCD0, info.m_bTexturesCD2 = f & FCD2;
            info.m_bTexturesAn = f & FAn, info.m_bTexturesNat = f & FNat, info.m_bTexturesLi = f & FLi;
            info.m_bTextures3D = f & F3D;
        }
        // A slot of -1 marks every slot.
        for (int slot : c.marked)
            if (slot < 0)
                for (int s = 0; s < MP_TEXTURE_SLOTS; ++s)
                    MP_UI_SetTextureUsed(s, 1);
            else
                MP_UI_SetTextureUsed(slot, 1);
        window->m_bTexturesLoaded = false;
        // Verbose output is captured so the timing line and the memory text can be checked.
        MP_UI_SetVerbose(1);
        testing::internal::CaptureStdout();
        window->ensureTexturesLoaded();
        const std::string log = testing::internal::GetCapturedStdout();
        MP_UI_SetVerbose(0);

        EXPECT_TRUE(window->m_bTexturesLoaded);
        EXPECT_EQ(MP_UI_GetTextureMemory(), c.bytes);
        for (int slot : c.filled)
            EXPECT_NE(MP_GetTextureData(slot), nullptr) << "slot " << slot;
        for (int slot : c.empty)
            EXPECT_EQ(MP_GetTextureData(slot), nullptr) << "slot " << slot;
        if (c.memoryText) {
            EXPECT_NE(log.find(std::string(c.memoryText) + "\n"), std::string::npos) << log;
        }
        EXPECT_NE(log.find(" ms - LoadAllTextures - Texture Memory: "), std::string::npos) << log;
        // Only the every-group case exceeds 7e8 bytes. No files exist for it, so all its slots
        // must be zero-filled.
        if (c.bytes > 7e8) {
            // Without files every picture is black, never what the heap held before.
            int dirty = 0;
            for (int s = 0; s < MP_TEXTURE_SLOTS; ++s)
                if (MP_GetTextureData(s) && !allBytes(s, 0))
                    ++dirty;
            EXPECT_EQ(dirty, 0);
        }

        // Once loaded, a second request reads nothing, not even with more slots needed.
        MP_UI_SetTextureUsed(4, 1);
        MP_UI_SetVerbose(1);
        testing::internal::CaptureStdout();
        window->ensureTexturesLoaded();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        MP_UI_SetVerbose(0);
        EXPECT_EQ(MP_UI_GetTextureMemory(), c.bytes);
    }
}

TEST_F(Textures, SlotsNamedTwiceHoldTheLaterGroupsPicture)
{
    // Slot 20 is named by 2d_paper03 and an_paper03, and slot 685 by an_lierr06 and li_lierr06.
    // Each file has its own value, so the result shows which one was read.
    writeDat(addonTextures(QStringLiteral("2d_paper03.dat")), 512, 512, 0x1100);
    writeDat(addonTextures(QStringLiteral("an_paper03.dat")), 512, 512, 0x2200);
    writeDat(addonTextures(QStringLiteral("an_lierr06.dat")), 1024, 1024, 0x3300);
    writeDat(addonTextures(QStringLiteral("li_lierr06.dat")), 1024, 1024, 0x4400);
    struct Case {
        bool g2d, an, li;
        int slot;
        unsigned char value;
    };
    // With both groups active, the later group wins: "an" over "2d" in slot 20, and "li" over "an"
    // in slot 685. With one group active, that group's file is used. The expected byte is the high
    // byte of the 16-bit value, as these slots are reduced to 8 bits.
    for (const Case &c : {Case{true, true, false, 20, 0x22}, Case{false, true, true, 685, 0x44},
                          Case{true, false, false, 20, 0x11}, Case{false, true, false, 685, 0x33}}) {
        SCOPED_TRACE(c.slot);
        MP_ResetTextureSlots();
        window->m_AddonInfo[3].m_bActive = true;
        window->m_AddonInfo[3].m_bTextures2D = c.g2d;
        window->m_AddonInfo[3].m_bTexturesAn = c.an;
        window->m_AddonInfo[3].m_bTexturesLi = c.li;
        MP_UI_SetTextureUsed(c.slot, 1);
        window->LoadAllTextures();
        EXPECT_EQ(MP_GetTextureSlot(c.slot).bytesPerPixel, 3);
        EXPECT_TRUE(allBytes(c.slot, c.value));
    }
}

TEST_F(Textures, ARequestDuringLoadingIsIgnored)
{
    window->m_AddonInfo[0].m_bActive = true;
    window->m_AddonInfo[0].m_bTexturesNat = true;
    int nested = 0;
    // Runs inside the events the loader processes.
    QTimer::singleShot(0, window, [&] {
        ++nested;
        window->ensureTexturesLoaded();
    });
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    window->ensureTexturesLoaded();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(nested, 1);
    std::size_t lines = 0;
    // Counts each occurrence of "LoadAllTextures"; exactly one means the nested request did not
    // load again.
    for (std::size_t at = log.find("LoadAllTextures"); at != std::string::npos; at = log.find("LoadAllTextures", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_TRUE(window->m_bTexturesLoaded);
}

TEST_F(Textures, DatFileFillsTheSlotAndIsReduced)
{
    // 0x12FF reduces to 0x12: the high byte is kept, not rounded, even with the low byte at its
    // maximum.
    writeDat(addonTextures(QStringLiteral("2d_Fabric01.dat")), 512, 512, 0x12FF);
    loadEntry("2d_Fabric01.dat");
    const TextureSlot s = MP_GetTextureSlot(4);
    EXPECT_EQ(s.width, 512);
    EXPECT_EQ(s.height, 512);
    EXPECT_EQ(s.bytesPerPixel, 3);
    EXPECT_EQ(s.kind, 0);
    EXPECT_TRUE(allBytes(4, 0x12));
    // 512 x 512 x 3 = 786,432 bytes, counted after the reduction.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 512.0 * 512 * 3);
}

TEST_F(Textures, DatFileLengthDecidesWhatIsCopied)
{
    // "2d_cubes.dat": 512 x 512, 16 bits kept.
    struct Case {
        const char *name;
        int extraRows;
        int lastRowValue;
    };
    // Exact: every value is present. One row short: the last row stays 0. Longer: the extra bytes
    // are ignored. Empty: the slot exists but is all 0.
    for (const Case &c : {Case{"exact", 0, 0x3456}, Case{"one row short", -1, 0}, Case{"longer", 3, 0x3456},
                          Case{"empty", -512, 0}}) {
        SCOPED_TRACE(c.name);
        MP_ResetTextureSlots();
        writeDat(addonTextures(QStringLiteral("2d_cubes.dat")), 512, 512, 0x3456, c.extraRows);
        loadEntry("2d_cubes.dat");
        const TextureSlot s = MP_GetTextureSlot(3);
        ASSERT_NE(s.pixels, nullptr);
        EXPECT_EQ(s.bytesPerPixel, 6);
        const auto *p = reinterpret_cast<const quint16 *>(s.pixels);
        // Index of the first value of the last row, 511 x 512 x 3; the value just before it ends
        // row 510.
        const qint64 lastRow = qint64(511) * 512 * 3;
        // Only the empty file leaves the first rows at 0.
        EXPECT_EQ(p[0], c.extraRows > -512 ? 0x3456 : 0);
        EXPECT_EQ(p[lastRow - 1], c.extraRows > -512 ? 0x3456 : 0);
        EXPECT_TRUE(std::all_of(p + lastRow, p + lastRow + 512 * 3, [&](quint16 v) { return v == c.lastRowValue; }));
    }
}

TEST_F(Textures, FirstFolderHoldingACandidateWinsThenTifJpgDat)
{
    struct File {
        int folder; // 1 add-on, 2 user, 3 program
        const char *suffix;
        int value; // 8-bit grey
    };
    struct Case {
        const char *name;
        std::vector<File> files;
        int expected; // 8-bit grey of slot 3, -1 when black
    };
    const Case cases[] = {
        {"dat of the add-on folder beats a tif of the user folder", {{1, ".dat", 0x20}, {2, ".tif", 0x80}}, 0x20},
        {"tif beats jpg of the same folder", {{2, ".jpg", 0x40}, {2, ".tif", 0x90}}, 0x90},
        {"tif beats dat of the same folder", {{1, ".dat", 0x20}, {1, ".tif", 0x90}}, 0x90},
        {"jpg beats dat of the same folder", {{3, ".dat", 0x20}, {3, ".jpg", 0x60}}, 0x60},
        {"user folder beats the program folder", {{3, ".tif", 0x30}, {2, ".dat", 0x70}}, 0x70},
        {"program folder alone", {{3, ".tif", 0xA0}}, 0xA0},
        {"no file: black", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MP_ResetTextureSlots();
        // Empties all three folders, so only this case's files exist.
        for (const QString &dir : {userFolder + QStringLiteral("Addons/textures"), userFolder + QStringLiteral("textures"),
                                   at(QStringLiteral("program/textures"))})
            QDir(dir).removeRecursively();
        for (const File &f : c.files) {
            const QString name = QStringLiteral("2d_cubes") + QLatin1String(f.suffix);
            const QString path = f.folder == 1 ? addonTextures(name) : f.folder == 2 ? userTextures(name) : programTextures(name);
            if (QLatin1String(f.suffix) == QLatin1String(".dat"))
                writeDat(path, 512, 512, quint16(f.value * 257));
            else
                writePicture(path, 512, 512, f.value, f.value, f.value);
        }
        loadEntry("2d_cubes.dat");
        const TextureSlot s = MP_GetTextureSlot(3);
        ASSERT_NE(s.pixels, nullptr);
        EXPECT_EQ(s.width, 512);
        // Checks the first pixel, one in the middle row and the last, using the green channel in 8
        // bits; a tolerance of 2 absorbs JPEG error.
        for (qint64 i : {qint64(0), qint64(512) * 256 + 100, qint64(512) * 512 - 1})
            EXPECT_NEAR(channel16(3, i, 1) >> 8, c.expected, 2) << "pixel " << i;
    }
}

TEST_F(Textures, PicturesAreRescaledToTheEntrysSize)
{
    // Found by its ".jpg" suffix although the entry is named ".dat", at half the entry's size.
    writePicture(userTextures(QStringLiteral("2d_Fabric02.jpg")), 256, 256, 200, 100, 50);
    loadEntry("2d_Fabric02.dat");
    const TextureSlot s = MP_GetTextureSlot(5);
    ASSERT_NE(s.pixels, nullptr);
    EXPECT_EQ(s.width, 512);
    EXPECT_EQ(s.height, 512);
    EXPECT_EQ(s.bytesPerPixel, 3);
    // Row 300, column 260, inside the solid area; a tolerance of 3 covers both JPEG and rescaling.
    const qint64 middle = qint64(512) * 300 + 260;
    EXPECT_NEAR(s.pixels[middle * 3 + 0], 200, 3);
    EXPECT_NEAR(s.pixels[middle * 3 + 1], 100, 3);
    EXPECT_NEAR(s.pixels[middle * 3 + 2], 50, 3);
}

TEST_F(Textures, FailedReductionKeepsSixteenBits)
{
    writeDat(addonTextures(QStringLiteral("2d_Fabric01.dat")), 512, 512, 0x12FF);
    // The slot's own allocation succeeds; the 8-bit pixels are the next one.
    MP_FailAllocationAt(2);
    loadEntry("2d_Fabric01.dat");
    MP_FailAllocationAt(0);
    const TextureSlot s = MP_GetTextureSlot(4);
    ASSERT_NE(s.pixels, nullptr);
    EXPECT_EQ(s.bytesPerPixel, 6);
    EXPECT_EQ(channel16(4, 512 * 512 - 1, 2), 0x12FF);
    // When the reduction fails, memory counts 512 x 512 x 6 = 1,572,864 bytes.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 512.0 * 512 * 6);
}

TEST_F(Textures, SlotNotNeededOrOutsideIsLeftAlone)
{
    writeDat(addonTextures(QStringLiteral("2d_Fabric01.dat")), 512, 512, 0x12FF);
    // Fills slot 4 with an 8 x 4, 6-byte picture whose values encode x, y and channel; slot 4 is
    // not marked as used.
    MP_TestSetTexture(4, 8, 4, 6, [](int x, int y, int c) { return x * 100 + y * 10 + c; });
    const unsigned char *before = MP_GetTextureData(4);
    window->loadTexture(QStringLiteral("2d_Fabric01.dat"), 4, 512, 512, 6, 0, true);
    EXPECT_EQ(MP_GetTextureData(4), before);
    EXPECT_EQ(MP_GetTextureWidth(4), 8);
    // Pixel 8 x 3 + 7 is x 7, y 3, so channel 2 holds 700 + 30 + 2 = 732.
    EXPECT_EQ(channel16(4, 8 * 3 + 7, 2), 7 * 100 + 3 * 10 + 2);
    // -1 and 1280 are taken as outside the slot range; even when marked, loading them adds nothing
    // to the memory.
    for (int slot : {-1, 1280}) {
        MP_UI_SetTextureUsed(slot, 1);
        window->loadTexture(QStringLiteral("2d_Fabric01.dat"), slot, 512, 512, 6, 0, true);
    }
    // Only the 8 x 4 x 6 = 192 bytes set above are counted.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 8.0 * 4 * 6);
}

TEST_F(Textures, UserTextureSlots)
{
    // Slots 800 to 863 match sp_000 to sp_063 in the cases below; sp_-01 would belong to 799,
    // which is not loaded.
    writePicture(userTextures(QStringLiteral("sp_000.tif")), 64, 64, 10, 250, 10);
    writeDat(addonTextures(QStringLiteral("sp_063.dat")), 1024, 2, 0x7F00);
    writeDat(addonTextures(QStringLiteral("sp_-01.dat")), 1024, 1024, 0x7F00);
    struct Case {
        int slot;
        bool filled;
        int green; // 8-bit green of the first pixel
    };
    // 799 and 864 lie outside that range and stay unused and empty. 800 reads the 64 x 64 tif, and
    // 863 reads the 1024 x 2 dat.
    for (const Case &c : {Case{799, false, 0}, Case{864, false, 0}, Case{800, true, 250}, Case{863, true, 0x7F}}) {
        SCOPED_TRACE(c.slot);
        window->loadUserTexture(c.slot);
        const TextureSlot s = MP_GetTextureSlot(c.slot);
        EXPECT_EQ(MP_UI_GetTextureUsed(c.slot), c.filled ? 1 : 0);
        if (!c.filled) {
            EXPECT_EQ(s.pixels, nullptr);
            continue;
        }
        ASSERT_NE(s.pixels, nullptr);
        // Every filled user slot is 1024 x 1024 x 3 and kind 1, whatever the file's size.
        EXPECT_EQ(s.width, 1024);
        EXPECT_EQ(s.height, 1024);
        EXPECT_EQ(s.bytesPerPixel, 3);
        EXPECT_EQ(s.kind, 1);
        EXPECT_NEAR(s.pixels[1], c.green, 2);
    }
    // Two filled slots of 1024 x 1024 x 3 bytes each.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 2.0 * 1024 * 1024 * 3);
}

// The base set beside the program, enabled by its package, gives the paper structure a picture.
TEST_F(Textures, GeneratedPaperReachesTheStructureOperator)
{
    // The program folder holds the committed textures, and the add-on's package file supplies the
    // group flags.
    QDir::setCurrent(QStringLiteral(MP_PROGRAM_DIR));
    QSettings package(QStringLiteral(MP_PROGRAM_DIR "/addons/tavrel_base_textures.kestrovaaddon"), QSettings::IniFormat);
    package.beginGroup(QStringLiteral("Addon"));
    SAddonInfo &info = window->m_AddonInfo[0];
    info.m_bActive = true;
    info.m_bTextures2D = package.value(QStringLiteral("textures_2d")).toBool();
    info.m_bTexturesAn = package.value(QStringLiteral("textures_an")).toBool();
    MP_UI_SetTextureUsed(20, 1);
    window->LoadAllTextures();
    const TextureSlot s = MP_GetTextureSlot(20);
    ASSERT_NE(s.pixels, nullptr);
    EXPECT_EQ(s.width, 512);
    EXPECT_EQ(s.bytesPerPixel, 3);
    EXPECT_FALSE(allBytes(20, 0)) << "the generated picture was not read";

    const int w = 48, h = 32;
    std::vector<unsigned short> src(std::size_t(w) * h * 3, 30000);
    // Copies the source into dst, sets the parameters with slot 20 selected, and runs the paper
    // operator on the w x h picture.
    const auto run = [&](std::vector<unsigned short> &dst) {
        dst = src;
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.p[0][0] = 2.0f / 6.0f; // slot 20 of 18..24
        p.p[1][0] = 0.1f;
        p.p[2][0] = 0.5f;
        p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f;
        p.p[4][1] = 100.0f;
        return MP_calcPixelStructurePaper(w, h, src.data(), dst.data(), 6, 6, &p);
    };
    std::vector<unsigned short> textured, empty;
    EXPECT_EQ(run(textured), 0);
    // Freeing slot 20 lets the second run show the result without the texture, so the two outputs
    // must differ.
    MP_UI_FreeTexture(20);
    run(empty);
    EXPECT_NE(textured, empty);
}

// The committed bokeh shapes beside the program reach their slots with the base package's "an" and
// "li" groups, and the light bokeh draws with them.
TEST_F(Textures, CommittedBokehShapesReachTheBokehOperators)
{
    QDir::setCurrent(QStringLiteral(MP_PROGRAM_DIR));
    QSettings package(QStringLiteral(MP_PROGRAM_DIR "/addons/tavrel_base_textures.kestrovaaddon"), QSettings::IniFormat);
    package.beginGroup(QStringLiteral("Addon"));
    SAddonInfo &info = window->m_AddonInfo[0];
    info.m_bActive = true;
    info.m_bTexturesAn = package.value(QStringLiteral("textures_an")).toBool();
    info.m_bTexturesLi = package.value(QStringLiteral("textures_li")).toBool();
    // Four slots from the "an" and "li" groups, all marked as needed.
    for (int slot : {68, 99, 660, 677})
        MP_UI_SetTextureUsed(slot, 1);
    window->LoadAllTextures();
    for (int slot : {68, 99, 660, 677}) {
        const TextureSlot s = MP_GetTextureSlot(slot);
        ASSERT_NE(s.pixels, nullptr) << slot;
        EXPECT_EQ(s.width, 64);
        EXPECT_EQ(s.height, 64);
        EXPECT_EQ(s.bytesPerPixel, 6);
        EXPECT_FALSE(allBytes(slot, 0)) << slot << ": the committed shape was not read";
    }
    const int w = 40, h = 30;
    std::vector<unsigned short> src(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<unsigned short>((i * 7919u) & 0xFFFFu);
    // dst starts at 1 everywhere.
    std::vector<unsigned short> dst(src.size(), 1);
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    const float rows[6] = {0.0f, 0.5f, 0.5f, 0.625f, 0.5f, 0.5f};
    for (int r = 0; r < 6; ++r)
        p.p[r][0] = rows[r];
    p.p[6][1] = 100.0f;
    EXPECT_EQ(MP_calcPixelBokehLight(w, h, src.data(), dst.data(), 6, 6, &p), 0);
    // An output different from the input shows the operator changed the picture.
    EXPECT_NE(dst, src);
}

// The committed grain pictures beside the program fill their slots with the base package's "an"
// group, 16 bits kept, and the analog grain draws with them.
TEST_F(Textures, CommittedGrainPicturesReachTheAnalogGrain)
{
    QDir::setCurrent(QStringLiteral(MP_PROGRAM_DIR));
    QSettings package(QStringLiteral(MP_PROGRAM_DIR "/addons/tavrel_base_textures.kestrovaaddon"), QSettings::IniFormat);
    package.beginGroup(QStringLiteral("Addon"));
    SAddonInfo &info = window->m_AddonInfo[0];
    info.m_bActive = true;
    info.m_bTexturesAn = package.value(QStringLiteral("textures_an")).toBool();
    MP_UI_SetTextureUsed(905, 1);
    window->LoadAllTextures();
    const TextureSlot s = MP_GetTextureSlot(905);
    ASSERT_NE(s.pixels, nullptr);
    EXPECT_EQ(s.width, 64);
    EXPECT_EQ(s.height, 64);
    EXPECT_EQ(s.bytesPerPixel, 6);
    // The slot must match the file byte for byte, so the 16-bit data is copied unchanged.
    QFile file(QStringLiteral(MP_PROGRAM_DIR "/textures/an_grain06.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 64 * 64 * 6);
    EXPECT_EQ(std::memcmp(s.pixels, bytes.constData(), std::size_t(bytes.size())), 0);
    EXPECT_EQ(MP_GetTextureData(906), nullptr) << "only the needed slot";

    const int w = 40, h = 30;
    std::vector<unsigned short> src(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<unsigned short>(20000 + (i * 7919u) % 20000u);
    std::vector<unsigned short> dst(src.size(), 1);
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    const float rows[4] = {5.0f / 17.0f, 0.5f, 0.5f, 0.5f}; // slot 905
    for (int r = 0; r < 4; ++r)
        p.p[r][0] = rows[r];
    // Row 4 holds six pairs: the first values run from 0 to 1 in steps of 0.2, and each second
    // value is 1.
    for (int i = 0; i < 6; ++i) {
        p.p[4][2 * i] = 0.2f * i;
        p.p[4][2 * i + 1] = 1.0f;
    }
    p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
    p.p[6][1] = 100.0f;
    EXPECT_EQ(MP_calcPixelAnalogGrain(w, h, src.data(), dst.data(), 6, 6, &p), 0);
    EXPECT_NE(dst, src);
}
