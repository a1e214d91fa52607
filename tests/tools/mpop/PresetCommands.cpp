// mpop preset: shows, rewrites and authors post-processing preset files through the program's
// own reader and writer.

#include "tests/tools/mpop/Commands.h"

#include "postprocessing/PostProcessing.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStringList>

#include <cstdio>
#include <initializer_list>

namespace mpop {

// A path is accepted only if it is an existing regular file that can be opened and that parses as
// INI with either a group whose name starts with "Operator_" or one of the four top-level preset
// keys, compared case-insensitively.
bool isPresetFile(const std::string &path, std::string &error)
{
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (!info.exists()) {
        error = path + ": no such file";
        return false;
    }
    // Checked before any open: a FIFO would block the open.
    if (!info.isFile()) {
        error = path + ": not a file";
        return false;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        error = path + ": cannot be read";
        return false;
    }
    // The open only probes readability. QSettings reads the file itself by name.
    f.close();
    const QSettings settings(file, QSettings::IniFormat);
    bool found = false;
    for (const QString &group : settings.childGroups())
        found = found || group.startsWith(QLatin1String("Operator_"), Qt::CaseInsensitive);
    for (const QString &key : settings.childKeys())
        for (const char *name : {"DisplayName", "Category", "SearchTag", "TimeStamp"})
            found = found || key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    // status catches INI parse and access errors even when a matching name was found.
    if (settings.status() != QSettings::NoError || !found) {
        error = path + ": not a preset file (no operator and no preset name)";
        return false;
    }
    return true;
}

namespace {

// The names are looked up by the raw eType value. Values outside 0..6 print "unknown" instead of
// reading past the array.
const char *kindName(int kind)
{
    static const char *const names[] = {"slider", "position", "spline", "colour", "line", "layer", "geometry"};
    return kind >= 0 && kind < 7 ? names[kind] : "unknown";
}

// Six significant digits in 'g' form, so 0.52f prints as 0.52 and not as its full float expansion.
QString number(float v)
{
    return QString::number(double(v), 'g', 6);
}

void printPreset(const CPostProcessing &preset)
{
    std::printf("name: %s\ncategory: %s\nsearch tag: %s\ntime stamp: %u\noperators: %d\n",
                preset.GetDisplayName().toUtf8().constData(), preset.GetCategory().toUtf8().constData(),
                preset.GetUntranslatedSearchTag().toUtf8().constData(), preset.GetTimeStamp(),
                int(preset.m_vecOperators.size()));
    for (int i = 0; i < preset.m_vecOperators.size(); ++i) {
        const SPPOperator &op = preset.m_vecOperators[i];
        std::printf("operator %d: %s type %d active %d precalcSmooth %d readBWPoint %d calcBW %d calcGradation %d "
                    "layer state 0x%X\n",
                    i, op.Kernel.toUtf8().constData(), int(op.eType), int(op.bActive), op.iprecalcSmooth,
                    int(op.bReadBWPoint), int(op.bCalcBW), int(op.bCalcGradation), preset.GetOperatorLayerState(i));
        for (int j = 0; j < op.Parameters.size(); ++j) {
            const SPPParameter &p = op.Parameters[j];
            QStringList values;
            if (p.eType == eGEO) {
                // Only the shapes in use, as "shape: kind v1 ... v7".
                for (int s = 0; s < PP_GEOMETRY_SHAPES; ++s) {
                    const float *shape = p.fValues + s * PP_GEOMETRY_SHAPE_VALUES;
                    // A shape whose first value is zero is treated as unused and omitted, so a
                    // geometry row with no shapes prints an empty list.
                    if (shape[0] == 0.0f)
                        continue;
                    QStringList v;
                    for (int k = 0; k < PP_GEOMETRY_SHAPE_VALUES; ++k)
                        v << number(shape[k]);
                    values << QStringLiteral("%1: %2").arg(s).arg(v.join(u' '));
                }
            } else {
                // Non-geometry parameters print only as many values as PPParameterValueCount gives
                // for their type.
                for (int k = 0; k < PPParameterValueCount(p.eType); ++k)
                    values << number(p.fValues[k]);
            }
            std::printf("  parameter %d %s: %s\n", j, kindName(p.eType), values.join(QStringLiteral(", ")).toUtf8().constData());
        }
    }
}

int presetDump(const std::vector<std::string> &args)
{
    if (args.size() != 1)
        return fail("usage: mpop preset dump FILE");
    std::string error;
    if (!isPresetFile(args[0], error))
        return fail(error);
    CPostProcessing preset;
    preset.SetFilePath(QString::fromStdString(args[0]));
    // The preset is printed even when Load fails, so a dump shows what was read up to the failure.
    // Load's result decides the exit code.
    const bool ok = preset.Load();
    printPreset(preset);
    std::printf("load: %s\n", ok ? "true" : "false");
    return ok ? kExitOk : kExitNegative;
}

int presetRoundtrip(const std::vector<std::string> &args)
{
    if (args.size() != 2)
        return fail("usage: mpop preset roundtrip IN OUT");
    std::string error;
    if (!isPresetFile(args[0], error))
        return fail(error);
    CPostProcessing preset;
    preset.SetFilePath(QString::fromStdString(args[0]));
    const bool ok = preset.Load();
    // The save happens even if Load failed. A failed write is a hard error, while a failed load
    // only turns the exit code into kExitNegative.
    if (!preset.SaveAs(QString::fromStdString(args[1]), false))
        return fail("cannot write " + args[1]);
    std::printf("load: %s\n", ok ? "true" : "false");
    return ok ? kExitOk : kExitNegative;
}

// The system presets the program ships. Every operator passes the catalogue filter and has a
// built driver; its rows follow its catalogue page (sliders, splines, layer row, geometry row)
// and every value is one its controls produce.
struct SystemOperator {
    // Becomes the operator's Kernel and, through PPOperatorId, its uiID.
    const char *kernel;
    EPPOperatorType type;
    bool readBWPoint;
    // Each value becomes one eSLIDER parameter, in the listed order.
    std::initializer_list<float> sliders;
    // Each inner list fills one eSPLINE parameter's fValues from index 0. The curves here hold 12
    // values, six x,y pairs.
    std::initializer_list<std::initializer_list<float>> splines;
};

struct SystemPreset {
    const char *file;
    const char *displayName;
    const char *category;
    const char *searchTag;
    // Written unchanged through SetTimeStamp.
    std::uint32_t timeStamp;
    std::initializer_list<SystemOperator> operators;
};

// Six points with y equal to x, used for a channel the curve leaves unchanged.
#define MPOP_IDENTITY_CURVE {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f}

const SystemPreset kSystemPresets[] = {
    {"tavrelpp_v3_natural_01.ini", "Natürlich ausgewogen", "natural", "Natur, ausgewogen", 1765497600u,
     {{"MP_calcPixelautomaticbwpoint", ePPOT_EXPOSURE, true, {}, {}},
      {"MP_calcPixelBalanceShadowLight", ePPOT_EXPOSURE, false, {0.5f, 0.5f}, {}},
      {"MP_calcPixelExposureValue", ePPOT_EXPOSURE, false, {0.5f, 0.52f}, {}}}},
    {"tavrelpp_v3_surreal_01.ini", "Traumlicht", "surreal", "Traum, Farbe, kräftig", 1765497601u,
     {{"MP_calcPixelBalanceShadowLight", ePPOT_EXPOSURE, false, {1.0f, 1.0f}, {}},
      {"MP_calcPixelLogColorGradation", ePPOT_COLOR, false, {},
       {{0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.72f, 0.8f, 0.86f, 1.0f, 1.0f},
        MPOP_IDENTITY_CURVE,
        {0.0f, 0.1f, 0.2f, 0.22f, 0.4f, 0.36f, 0.6f, 0.52f, 0.8f, 0.7f, 1.0f, 0.9f}}}}},
    {"tavrelpp_v3_landscape_01.ini", "Landschaft klar", "landscape", "Landschaft, Himmel, klar", 1765497602u,
     {{"MP_calcPixelmanualbwpoint", ePPOT_EXPOSURE, false, {0.04f, 0.96f}, {}},
      {"MP_calcPixelGradationLagrange", ePPOT_EXPOSURE, false, {},
       {{0.0f, 0.0f, 0.2f, 0.16f, 0.4f, 0.38f, 0.6f, 0.62f, 0.8f, 0.84f, 1.0f, 1.0f}}}}},
    {"tavrelpp_v3_architecture_01.ini", "Architektur neutral", "architecture", "Architektur, Gebäude, neutral",
     1765497603u,
     {{"MP_calcPixelBalanceRGBShadowLight", ePPOT_COLOR, false, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {}},
      {"MP_calcPixelpercentbwpoint", ePPOT_EXPOSURE, false, {0.0f, 0.5f, 1.0f}, {}}}},
    {"tavrelpp_v3_portrait_01.ini", "Porträt warm", "portrait", "Porträt, Haut, warm", 1765497604u,
     {{"MP_calcPixelManualRGBpoint", ePPOT_COLOR, false, {0.0f, 0.96f, 0.0f, 1.0f, 0.04f, 1.0f}, {}},
      {"MP_calcPixelLogGradationLagrange", ePPOT_EXPOSURE, false, {},
       {{0.0f, 0.0f, 0.2f, 0.22f, 0.4f, 0.42f, 0.6f, 0.61f, 0.8f, 0.8f, 1.0f, 1.0f}}}}},
    {"tavrelpp_v3_artistic_01.ini", "Farbverschiebung", "artistic", "Kunst, Farbe", 1765497605u,
     {{"MP_calcPixelColorGradation", ePPOT_COLOR, false, {},
       {{0.0f, 0.05f, 0.2f, 0.28f, 0.4f, 0.47f, 0.6f, 0.65f, 0.8f, 0.83f, 1.0f, 1.0f},
        MPOP_IDENTITY_CURVE,
        {0.0f, 0.0f, 0.2f, 0.14f, 0.4f, 0.33f, 0.6f, 0.55f, 0.8f, 0.77f, 1.0f, 0.95f}}},
      {"MP_calcPixelExposureValue", ePPOT_EXPOSURE, false, {0.5f, 0.49f}, {}}}},
};

#undef MPOP_IDENTITY_CURVE

// Parameters are appended as sliders, then splines, then one layer row, then one geometry row. The
// printed parameter indices of a written preset follow this order.
SPPOperator buildOperator(const SystemOperator &entry)
{
    SPPOperator op;
    op.Kernel = QString::fromLatin1(entry.kernel);
    op.uiID = PPOperatorId(op.Kernel);
    op.eType = entry.type;
    op.bActive = true;
    op.bReadBWPoint = entry.readBWPoint;
    for (float v : entry.sliders) {
        SPPParameter p;
        p.eType = eSLIDER;
        p.fValues[0] = v;
        op.Parameters.append(p);
    }
    for (const auto &curve : entry.splines) {
        SPPParameter p;
        p.eType = eSPLINE;
        int k = 0;
        for (float v : curve)
            p.fValues[k++] = v;
        op.Parameters.append(p);
    }
    SPPParameter layer;
    layer.eType = eCOMBO;
    layer.fValues[1] = 100.0f; // normal blend at full opacity
    op.Parameters.append(layer);
    SPPParameter geometry;
    geometry.eType = eGEO;
    op.Parameters.append(geometry);
    return op;
}

// The folder must already exist. Files are written in table order, and the first failed Save stops
// the run, leaving earlier files in place.
int presetWriteSystem(const std::vector<std::string> &args)
{
    if (args.size() != 1)
        return fail("usage: mpop preset write-system DIR");
    const QDir dir(QString::fromStdString(args[0]));
    if (!dir.exists())
        return fail("no folder " + args[0]);
    for (const SystemPreset &entry : kSystemPresets) {
        CPostProcessing preset;
        preset.SetDisplayName(QString::fromUtf8(entry.displayName));
        preset.SetCategory(QString::fromUtf8(entry.category));
        preset.SetSearchTag(QString::fromUtf8(entry.searchTag));
        preset.SetTimeStamp(entry.timeStamp);
        for (const SystemOperator &op : entry.operators)
            preset.m_vecOperators.append(buildOperator(op));
        // The file name comes from the table and is joined to the given folder, so an existing
        // file of that name is written over.
        preset.SetFilePath(dir.filePath(QString::fromLatin1(entry.file)));
        if (!preset.Save(false))
            return fail(std::string("cannot write ") + entry.file);
        // Each file name is printed only after its Save succeeded.
        std::printf("%s\n", entry.file);
    }
    return kExitOk;
}

} // namespace

// The first argument picks the subcommand, and the remaining ones are passed on without it.
int commandPreset(const std::vector<std::string> &args)
{
    if (args.empty())
        return fail("usage: mpop preset dump|roundtrip|write-system ...");
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "dump")
        return presetDump(rest);
    if (args[0] == "roundtrip")
        return presetRoundtrip(rest);
    if (args[0] == "write-system")
        return presetWriteSystem(rest);
    return fail("unknown preset command '" + args[0] + "'");
}

} // namespace mpop
