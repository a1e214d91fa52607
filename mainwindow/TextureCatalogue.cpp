/*
 * Holds the texture table as rows of numbered file runs and expands them into one entry per slot.
 * buildLines supplies the rows, textureCatalogueLines keeps them in a function-local static, and
 * textureCatalogue walks that copy row by row to derive each file name, size and row number. Each
 * row covers firstSlot through lastSlot inclusive, and its file number starts at 1 for the first
 * slot.
 */
#include "mainwindow/TextureCatalogue.h"


namespace {

// Per-slot width and height for the puzzle row, read in slot order: its seven rows match the seven
// slots 33 to 39, so slot 35 (i = 2) takes 512 by 512. The row's own width and height of 0 are not
// read while sizes is set.
const int kPuzzleSizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024}, {1024, 768}, {768, 1024}, {512, 512}};

// A slot number is not unique across rows: 18 to 24 appear in both 2d_paper and an_paper, 680 to
// 689 in both an_lierr and li_lierr, and each occurrence becomes its own entry.
std::vector<STextureCatalogueLine> buildLines()
{
    using L = STextureCatalogueLine;
    return {
        L{TextureGroup2D, 2, 2, "2d_structure", 0, 993, 993, 0, false},
        L{TextureGroup2D, 3, 3, "2d_cubes", 0, 512, 512, 0, false},
        L{TextureGroup2D, 4, 10, "2d_Fabric", 2, 512, 512, 0, true},
        L{TextureGroup2D, 11, 17, "2d_crack", 2, 512, 512, 0, true},
        L{TextureGroup2D, 18, 24, "2d_paper", 2, 512, 512, 0, true},
        L{TextureGroup2D, 25, 31, "2d_metal", 2, 512, 512, 0, true},
        L{TextureGroup2D, 33, 39, "2d_puzzle", 1, 0, 0, 0, true, kPuzzleSizes},
        L{TextureGroup2D, 40, 45, "2d_bubble", 1, 128, 128, 0, false},
        L{TextureGroup2D, 46, 52, "2d_linen", 2, 512, 512, 0, true},
        L{TextureGroup2D, 400, 403, "2d_wave", 2, 1024, 1024, 0, true},
        L{TextureGroup2D, 440, 471, "2d_pbrush", 2, 64, 64, 0, false},
        L{TextureGroup2D, 510, 513, "2d_chalk", 2, 512, 512, 1, true},
        L{TextureGroup2D, 540, 543, "2d_theme", 2, 384, 384, 1, false},
        L{TextureGroup2D, 770, 785, "2d_Aquarell", 2, 128, 128, 0, false},
        L{TextureGroup2D, 950, 979, "2d_harmonic", 2, 50, 50, 1, false},
        L{TextureGroupCD0, 360, 391, "cd0_flag", 2, 1024, 768, 1, true},
        L{TextureGroupCD0, 420, 429, "cd0_motiv_", 2, 1024, 768, 1, true},
        L{TextureGroupCD2, 480, 497, "cd2_hwmotiv", 2, 1024, 1024, 1, true},
        L{TextureGroupAn, 18, 24, "an_paper", 2, 512, 512, 0, true},
        L{TextureGroupAn, 680, 689, "an_lierr", 2, 1024, 1024, 1, true},
        L{TextureGroupAn, 200, 227, "an_stone", 2, 512, 512, 0, true},
        L{TextureGroupAn, 61, 67, "an_Staub", 2, 512, 512, 0, false},
        L{TextureGroupAn, 68, 99, "an_Bokeh", 2, 64, 64, 0, false},
        L{TextureGroupAn, 110, 139, "an_light", 2, 512, 512, 1, false},
        L{TextureGroupAn, 140, 171, "an_tone", 2, 128, 128, 1, false},
        L{TextureGroupAn, 240, 260, "an_vignette", 2, 320, 320, 1, true},
        L{TextureGroupAn, 280, 291, "an_double", 2, 768, 768, 2, true},
        L{TextureGroupAn, 300, 329, "an_frame", 2, 1024, 1024, 1, true},
        L{TextureGroupAn, 340, 345, "an_obscura", 2, 1024, 1024, 3, true},
        L{TextureGroupAn, 900, 917, "an_grain", 2, 64, 64, 0, false},
        L{TextureGroupNat, 32, 32, "nat_snow", 0, 576, 640, 1, false},
        L{TextureGroupNat, 1, 1, "nat_moon", 0, 1000, 1000, 0, true},
        L{TextureGroupNat, 520, 527, "nat_fog", 2, 512, 512, 1, true},
        L{TextureGroupLi, 600, 623, "li_glow", 2, 1000, 1000, 1, true},
        L{TextureGroupLi, 630, 653, "li_border", 2, 1000, 1000, 1, true},
        L{TextureGroupLi, 660, 677, "li_bokeh", 2, 64, 64, 0, false},
        L{TextureGroupLi, 680, 689, "li_lierr", 2, 1024, 1024, 1, true},
        L{TextureGroupLi, 720, 737, "li_firework", 2, 512, 512, 1, true},
        L{TextureGroupLi, 740, 763, "li_spot", 2, 600, 600, 1, true},
        L{TextureGroupLi, 790, 799, "li_window", 2, 1000, 1000, 1, true},
        L{TextureGroupLi, 930, 941, "li_laser", 2, 1000, 1000, 1, true},
    };
}

} // namespace

const std::vector<STextureCatalogueLine> &textureCatalogueLines()
{
    // Built on the first call and kept for the program's life; the language makes that first
    // initialisation run once even with concurrent callers.
    static const std::vector<STextureCatalogueLine> lines = buildLines();
    return lines;
}

std::vector<STextureCatalogueEntry> textureCatalogue()
{
    std::vector<STextureCatalogueEntry> entries;
    const std::vector<STextureCatalogueLine> &lines = textureCatalogueLines();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const STextureCatalogueLine &line = lines[l];
        for (int slot = line.firstSlot; slot <= line.lastSlot; ++slot) {
            const int i = slot - line.firstSlot;
            std::string name = line.stem;
            if (line.digits > 0) {
                const std::string number = std::to_string(i + 1);
                // Left-pads the number with zeros up to digits and never cuts it: for 2d_Fabric
                // (digits 2), slot 4 gives i = 0 and "2d_Fabric01", while a number longer than
                // digits keeps all its figures. Rows with digits 0, such as nat_moon, use the stem
                // alone.
                name += std::string(number.size() < std::size_t(line.digits) ? line.digits - number.size() : 0, '0') + number;
            }
            name += ".dat";
            const int width = line.sizes ? line.sizes[i][0] : line.width;
            const int height = line.sizes ? line.sizes[i][1] : line.height;
            // Every entry gets 6 bytes per pixel; line is the 1-based row index, so the first
            // row's entries carry 1.
            entries.push_back({name, slot, width, height, 6, line.kind, line.reduceTo8Bit, line.group, int(l) + 1});
        }
    }
    return entries;
}
