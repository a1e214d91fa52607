// mpop: runs one engine operator on a 16-bit PPM image, and makes, compares and measures
// such images, for tests, benchmarks and checking an operator by hand.

#include "tests/tools/mpop/Commands.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The usage text doubles as the tool's reference: commands, their arguments and the exit statuses
// 0, 1 and 2. It goes to stderr when no command or an unknown one is given, and to stdout for
// help.
const char kUsage[] =
    "usage:\n"
    "  mpop gen ramp WIDTH HEIGHT OUT.ppm          red rises to the right, green downwards,\n"
    "                                              blue falls to the right\n"
    "  mpop gen flat WIDTH HEIGHT V|R,G,B OUT.ppm  one colour, samples 0..65535\n"
    "  mpop gen noise WIDTH HEIGHT SEED OUT.ppm    uniform noise, the same for the same seed\n"
    "  mpop run KEY [--threads N] [--row K=v0,v1,...]... [--layer MODE,OPACITY]\n"
    "           [--panorama] [--in-place] [--grey-out] IN.ppm OUT.ppm\n"
    "                                              runs operator KEY on the CPU and prints its\n"
    "                                              result code; --threads defaults to the\n"
    "                                              processor count; --row fills parameter row K\n"
    "                                              (rows not given stay at their start values);\n"
    "                                              --layer fills the row after the last --row\n"
    "                                              and defaults to 0,100 (normal, full opacity);\n"
    "                                              --panorama runs in the engine's panorama mode;\n"
    "                                              --in-place gives the operator one buffer as\n"
    "                                              source and destination; --grey-out writes a\n"
    "                                              Grey16 plane as PGM (P5)\n"
    "           run also takes [--texture SLOT=FILE.ppm] [--texture8 SLOT=FILE.ppm]\n"
    "           [--video INDEX,RATE] [--scale S]: a picture into texture slot SLOT as 16-bit\n"
    "           RGB (--texture8: packed 8-bit RGB of the high bytes), the video frame index\n"
    "           and frame rate, and the preview scaling factor (0 < S <= 1)\n"
    "           [--mask-buffers W,H]: the chain's mask buffers of that size (selection all\n"
    "           selected) before the run, as a chain prepares them for a mask operator\n"
    "           [--record]: prints lummin, lummax and row 0 of the record and the progress\n"
    "           step's offset and range after the run (the step starts at 0, 1)\n"
    "  mpop diff A.ppm B.ppm                       differing samples and the largest difference\n"
    "  mpop stat IMG.ppm                           min, max and mean per channel\n"
    "  mpop preset dump FILE                       reads a preset file and prints its operators,\n"
    "                                              parameters and values; exit 1 when the reader\n"
    "                                              dropped an operator\n"
    "  mpop preset roundtrip IN OUT                reads IN and writes it again as OUT\n"
    "  mpop preset write-system DIR                writes the system presets into DIR\n"
    "  mpop chain [--preset P] [--cube C] [--trace] IN.ppm OUT.ppm\n"
    "                                              runs preset file P (else an empty stack) over\n"
    "                                              the picture as the main window does (film pass,\n"
    "                                              operators, LUT step), with the .cube file C as\n"
    "                                              the active LUT; --trace prints every engine run\n"
    "  mpop cube identity N OUT                    writes the N^3 identity LUT as a .cube file\n"
    "  mpop cube read FILE                         reads a .cube file as loading a LUT does and\n"
    "                                              prints size, title and data lines; exit 1 when\n"
    "                                              it is rejected\n"
    "  mpop catalogue [--file F] [--addon A]... [--presets DIR] --stats|--check|--list\n"
    "                                              builds the dock's operator catalogue from the\n"
    "                                              compiled-in one (or F) and the add-on files A:\n"
    "                                              --stats prints its log and counts, --list the\n"
    "                                              two catalogue lists in order, --check its checks\n"
    "                                              (with the preset files of DIR); exit 1 on a fault\n"
    "  mpop mask pick TYPE X Y TOLERANCE [--raise BASE.pgm] [--threads N] IN.ppm OUT.pgm\n"
    "                                              grows a mask from the point (X, Y) as the\n"
    "                                              painter's picker does (TYPE 0 luminance,\n"
    "                                              1 colour, 2 RGB value; TOLERANCE 0..1),\n"
    "                                              replacing, or raised into BASE; prints the\n"
    "                                              result code\n"
    "  mpop mask brush TYPE X Y SIZE OPACITY EDGE SOFTNESS [--threads N] IN.ppm SHAPE.pgm\n"
    "                                              builds the painter's brush at (X, Y) (TYPE 1\n"
    "                                              rays, 2 region; the four values 0..1) and\n"
    "                                              writes the 1414 x 1414 shape plane\n"
    "  mpop painter [--slot K=STRENGTH[@MASK.pgm]]... [--variant K=V] [--brush X,Y,RADIUS]\n"
    "           [--flags F] [--threads N] UNPROCESSED.ppm PROCESSED.ppm OUT.ppm\n"
    "                                              runs the painter's effect pass (flags 1 by\n"
    "                                              default) over a copy of PROCESSED and prints\n"
    "                                              its result code; effect slot K (0..14) takes\n"
    "                                              part with its strength and mask (a full mask\n"
    "                                              without a file; mask files share one size);\n"
    "                                              --brush limits it to the square around (X, Y)\n"
    "                                              in mask pixels, trunc(RADIUS x 707) to each\n"
    "                                              side; --variant runs only slot K's driver with\n"
    "                                              row worker V (0 or 1)\n"
    "           painter also takes [--composite K=PICTURE.ppm[,FIELD=VALUE]...]\n"
    "           [--texture K=SLOT[,FIELD=VALUE]...] [--texture8 SLOT=FILE.ppm]: composite mask\n"
    "           K (0..7, its picture of the masks' size) and texture mask K (0..15, engine\n"
    "           texture slot SLOT) with a full mask (FIELD mask=FILE.pgm for another) and the\n"
    "           record's fields without their prefix (zoom=0.5, quality=3, ...); flags 4 and 8\n"
    "           join the default for them; --texture8 as for run\n"
    "  mpop texture write-bokeh DIR                writes the 32 bokeh and 18 light shapes as\n"
    "                                              64 x 64 RGB16 \".dat\" pictures into DIR\n"
    "  mpop cm [--layer HMIN,HMAX,SMIN,SMAX,VALUE,SOFTNESS,INVERT,DHUE,DSAT,DVAL,SATCONTRAST,\n"
    "           VALCONTRAST]... [--threads N] IN.ppm OUT.ppm\n"
    "                                              runs the colour module's layers (up to six,\n"
    "                                              all active, in the given order; values 0..1,\n"
    "                                              INVERT 0 or 1) and prints the result code\n"
    "  mpop cm-mask select HMIN,HMAX,SMIN,SMAX,VALUE,SOFTNESS,INVERT [--threads N] IN.ppm OUT.pgm\n"
    "                                              the colour module's selection weights of one\n"
    "                                              layer as a grey plane; prints the result code\n"
    "  mpop cm-mask pickable SMIN,SMAX,VMIN,VMAX [--threads N] IN.ppm OUT.pgm\n"
    "                                              0 where saturation and value lie in their\n"
    "                                              ranges (the colour can be picked), else 65535\n"
    "  mpop texture write-grain DIR                writes the 18 grain pictures of slots 900-917\n"
    "                                              as 64 x 64 RGB16 \".dat\" pictures into DIR\n"
    "  mpop tdb check FILE                         the texture database reader's checks alone:\n"
    "                                              prints the count, the marked entries and\n"
    "                                              their numbers; exit 1 when it is refused\n"
    "  mpop tdb write USERDIR OUT.tdb              loads USERDIR/textures/sp_000.dat .. sp_063.dat\n"
    "                                              into the user slots as the program does and\n"
    "                                              writes the database; prints the result code\n"
    "  mpop tdb read IN.tdb USERDIR                imports the database into USERDIR/textures/;\n"
    "                                              prints the result code (exit 1 unless 0)\n"
    "Images are binary PPM (P6) with maxval 65535; diff and stat also read PGM (P5).\n"
    "Exit status: 0 done, 1 images differ or the operator failed, 2 bad input.\n";

} // namespace

// Dispatches on the first argument with exact, case-sensitive matches, and returns the chosen
// handler's status as the exit status.
int main(int argc, char** argv)
{
    // With no command at all, the usage goes to stderr and the tool exits with the error status.
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return mpop::kExitError;
    }
    const std::string command = argv[1];
    // The handlers never see the program name or the command. "mpop gen ramp 4 2 out.ppm" hands
    // commandGen {"ramp", "4", "2", "out.ppm"}, so each handler reads its own arguments from index
    // 0.
    const std::vector<std::string> args(argv + 2, argv + argc);
    // Per the usage text, gen makes the ramp, flat and noise test pictures.
    if (command == "gen")
        return mpop::commandGen(args);
    // Per the usage text, run applies one operator on the CPU to a PPM and prints its result code.
    if (command == "run")
        return mpop::commandRun(args);
    // diff compares two pictures sample by sample; its status tells whether they differ.
    if (command == "diff")
        return mpop::commandDiff(args);
    // stat prints per-channel min, max and mean.
    if (command == "stat")
        return mpop::commandStat(args);
    // preset dumps, round-trips or writes preset files.
    if (command == "preset")
        return mpop::commandPreset(args);
    // chain runs a whole preset stack over a picture, with an optional LUT.
    if (command == "chain")
        return mpop::commandChain(args);
    // catalogue builds the operator catalogue and prints stats, lists or checks.
    if (command == "catalogue")
        return mpop::commandCatalogue(args);
    // cube writes an identity LUT or reads a .cube file.
    if (command == "cube")
        return mpop::commandCube(args);
    // mask covers the painter's picker and brush shape.
    if (command == "mask")
        return mpop::commandMask(args);
    // painter runs the painter's effect pass over a processed picture.
    if (command == "painter")
        return mpop::commandPainter(args);
    // texture writes the bokeh and light shapes (write-bokeh) or the grain pictures (write-grain).
    if (command == "texture")
        return mpop::commandTexture(args);
    // cm runs the colour module's layers; cm-mask below gives its selection or pickable planes.
    if (command == "cm")
        return mpop::commandCm(args);
    if (command == "cm-mask")
        return mpop::commandCmMask(args);
    // tdb checks, writes or imports a texture database.
    if (command == "tdb")
        return mpop::commandTdb(args);
    // Asking for help is not an error: the usage goes to stdout and the status is 0.
    if (command == "help" || command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
        return mpop::kExitOk;
    }
    // For an unknown command the usage comes first, then fail reports the command name and
    // supplies the status.
    std::fputs(kUsage, stderr);
    return mpop::fail("unknown command '" + command + "'");
}
