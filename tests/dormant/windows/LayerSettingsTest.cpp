/*
 * Exercises the colour layer record SLayerSettings, from its defaults through colour picking and
 * range setting to storage in INI settings files. Three helpers carry most checks: Unusual builds
 * a record whose every field differs from the defaults, ExpectSameRecord compares flags, positions
 * and the colour part, and ExpectRange checks a picked source range within QColor's precision. The
 * file tests write through Platform::WriteSettingsFile into a QTemporaryDir owned by the fixture
 * and read back through QSettings. They also hand-build an old-form file whose floats are Qt 4
 * variant streams, and check that Load reads it to the same record.
 */
#include "dormant/colourmodule/LayerSettings.h"

#include "platform/WholeFile.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ColorModule::SColorValues;
using ColorModule::SLayerSettings;

namespace {

// Initialiser order is picked hue, its lower and upper bound, the same three for saturation, then
// value; the case tables below rely on this order.
struct SRange {
    float hue, hueMin, hueMax, sat, satMin, satMax, val;
};

// Only the seven source range fields are checked; hues get a 1e-6 tolerance, saturation and value
// one 16-bit step.
void ExpectRange(const SLayerSettings &s, const SRange &r, const char *what)
{
    SCOPED_TRACE(what);
    // QColor keeps hues in hundredths of a degree (the hues here exactly) but saturation and
    // value in 16 bits: 0.5 comes back as 32768 / 65535.
    const double hsv = 1.0 / 65535.0;
    // The trace pushed at the top names the case in every failure from these checks.
    EXPECT_NEAR(s.m_fSrcHue, r.hue, 1e-6);
    EXPECT_NEAR(s.m_fSrcHueMin, r.hueMin, 1e-6);
    EXPECT_NEAR(s.m_fSrcHueMax, r.hueMax, 1e-6);
    EXPECT_NEAR(s.m_fSrcSat, r.sat, hsv);
    EXPECT_NEAR(s.m_fSrcSatMin, r.satMin, hsv);
    EXPECT_NEAR(s.m_fSrcSatMax, r.satMax, hsv);
    EXPECT_NEAR(s.m_fSrcVal, r.val, hsv);
}

// A record whose every field differs from the defaults.
SLayerSettings Unusual()
{
    SLayerSettings s;
    s.m_bActive = true;
    s.m_bSrcFirstSet = false;
    s.m_bDstFirstSet = false;
    s.m_bShowModifiedMask = true;
    s.m_bShowSrcBaseCtrls = true;
    s.m_pntSrcImagePosRel = QPointF(0.25, 0.75);
    s.m_pntDstImagePosRel = QPointF(0.125, 0.5);
    s.m_bInverted = true;
    // 19 floats get 0.01, 0.047, ... up to 0.676, all distinct, inside 0..1 and none equal to a
    // default such as 0.5 or 0.9.
    float v = 0.01f;
    for (float *f : {&s.m_fSrcHue, &s.m_fSrcHueMin, &s.m_fSrcHueMax, &s.m_fSrcHueReset, &s.m_fSrcSat,
                     &s.m_fSrcSatMin, &s.m_fSrcSatMax, &s.m_fSrcSatReset, &s.m_fSrcVal, &s.m_fSrcValReset,
                     &s.m_fSrcSoftness, &s.m_fDstHue, &s.m_fDstHueReset, &s.m_fDstSat, &s.m_fDstSatReset,
                     &s.m_fDstVal, &s.m_fDstValReset, &s.m_fDstSatContrast, &s.m_fDstValContrast}) {
        *f = v;
        v += 0.037f;
    }
    // Together with the eight flags and points this gives the 27 fields the save tests count as
    // keys.
    return s;
}

void ExpectSameRecord(const SLayerSettings &a, const SLayerSettings &b)
{
    // Flags and points are compared one by one, because the colour comparison below ignores them.
    EXPECT_EQ(a.m_bActive, b.m_bActive);
    EXPECT_EQ(a.m_bSrcFirstSet, b.m_bSrcFirstSet);
    EXPECT_EQ(a.m_bDstFirstSet, b.m_bDstFirstSet);
    EXPECT_EQ(a.m_bShowModifiedMask, b.m_bShowModifiedMask);
    EXPECT_EQ(a.m_bShowSrcBaseCtrls, b.m_bShowSrcBaseCtrls);
    EXPECT_EQ(a.m_pntSrcImagePosRel, b.m_pntSrcImagePosRel);
    EXPECT_EQ(a.m_pntDstImagePosRel, b.m_pntDstImagePosRel);
    // The colour part compares the inversion flag and every float exactly.
    EXPECT_TRUE(a.Colors() == b.Colors());
}

// The text Qt 4 wrote for a float in an INI file: "@Variant(" and the data stream of type 135.
QString Qt4Float(float value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A fixed stream version and single precision make the float take four bytes after the
    // four-byte type id.
    out.setVersion(QDataStream::Qt_4_0);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // Streams of this version carry no null flag.
    out << quint32(135) << value;
    QString text = QStringLiteral("@Variant(");
    for (const char c : bytes)
        text += QStringLiteral("\\x%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0'));
    return text + QLatin1Char(')');
}

} // namespace

TEST(LayerSettings, DefaultsComeFromPureRedWithTheStandardRanges)
{
    // A default-constructed record is the reference for the field checks and for the SetDefaults
    // comparison below.
    const SLayerSettings s;
    EXPECT_FALSE(s.m_bActive);
    EXPECT_TRUE(s.m_bSrcFirstSet);
    EXPECT_TRUE(s.m_bDstFirstSet);
    EXPECT_FALSE(s.m_bShowModifiedMask);
    EXPECT_FALSE(s.m_bShowSrcBaseCtrls);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(-1, -1));
    EXPECT_EQ(s.m_pntDstImagePosRel, QPointF(-1, -1));
    EXPECT_FALSE(s.m_bInverted);
    // The middle of a range through red is 0, not a value just below 1.
    ExpectRange(s, {0.0f, 0.95f, 0.05f, 0.9f, 0.8f, 1.0f, 1.0f}, "source");
    // The remaining floats and the two hue widths go through one table so a failure prints the
    // field's name.
    const struct {
        const char *name;
        float value, expected;
    } rest[] = {
        {"m_fSrcHueReset", s.m_fSrcHueReset, 0.0f}, {"m_fSrcSatReset", s.m_fSrcSatReset, 0.9f},
        {"m_fSrcValReset", s.m_fSrcValReset, 1.0f}, {"m_fSrcSoftness", s.m_fSrcSoftness, 0.5f},
        {"m_fDstHue", s.m_fDstHue, 0.0f},           {"m_fDstHueReset", s.m_fDstHueReset, 0.0f},
        {"m_fDstSat", s.m_fDstSat, 0.9f},           {"m_fDstSatReset", s.m_fDstSatReset, 0.9f},
        {"m_fDstVal", s.m_fDstVal, 1.0f},           {"m_fDstValReset", s.m_fDstValReset, 1.0f},
        {"m_fDstSatContrast", s.m_fDstSatContrast, 0.5f}, {"m_fDstValContrast", s.m_fDstValContrast, 0.5f},
        {"hue width below", s.GetHueWidthBelow(), 0.05f}, {"hue width above", s.GetHueWidthAbove(), 0.05f},
    };
    // With hue 0 and a lower bound of 0.95, the width below is 0 - 0.95 wrapped, which is 0.05.
    for (const auto &r : rest)
        EXPECT_NEAR(r.value, r.expected, 1e-6) << r.name;

    // SetDefaults brings back every field, also after all of them were changed.
    SLayerSettings changed = Unusual();
    // Starting from Unusual means a field SetDefaults missed would keep a non-default value and
    // fail the comparison.
    changed.SetDefaults();
    ExpectSameRecord(changed, s);
}

TEST(LayerSettings, PickedSourceColoursGiveTheirRanges)
{
    const struct {
        const char *what;
        QColor color;
        SRange range;
    } cases[] = {
        {"half hue, saturation and value", QColor::fromHsvF(0.5f, 0.5f, 0.5f), {0.5f, 0.45f, 0.55f, 0.5f, 0.3f, 0.7f, 0.5f}},
        // The saturation bounds are clamped, so the middle moves off the picked saturation.
        {"fully saturated", QColor::fromHsvF(0.3f, 1.0f, 1.0f), {0.3f, 0.25f, 0.35f, 0.9f, 0.8f, 1.0f, 1.0f}},
        {"range through red", QColor::fromHsvF(0.02f, 0.5f, 0.75f), {0.02f, 0.97f, 0.07f, 0.5f, 0.3f, 0.7f, 0.75f}},
        {"just below red", QColor::fromHsvF(0.98f, 0.5f, 1.0f), {0.98f, 0.93f, 0.03f, 0.5f, 0.3f, 0.7f, 1.0f}},
        // A grey has no hue (QColor reports -1): it counts as red; its saturation bounds stay at 0.1.
        {"grey", QColor(128, 128, 128), {0.0f, 0.95f, 0.05f, 0.15f, 0.1f, 0.2f, 128.0f / 255.0f}},
    };
    // Each case starts from a fresh default record so no bound carries over from the previous
    // colour.
    for (const auto &c : cases) {
        SLayerSettings s;
        // The position passed with the colour is stored too, checked below.
        s.SetSrcColor(c.color, QPointF(0.5, 0.25));
        ExpectRange(s, c.range, c.what);
        EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.5, 0.25)) << c.what;
    }
}

TEST(LayerSettings, HueWidthsFollowTheRangeRoundTheCircle)
{
    SLayerSettings s;
    // Hue offsets -0.1 and +0.05 around 0.02 give bounds 0.92 and 0.07.
    s.SetSrcRange(0.02f, 0.5f, 1.0f, -0.1f, 0.05f, -0.2f, 0.2f);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.92f, 1e-6);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.07f, 1e-6);
    // The span from 0.92 to 1.07 is 0.15; its middle 0.995 is stored instead of the picked 0.02.
    EXPECT_NEAR(s.m_fSrcHue, 0.995f, 1e-6);  // recentred through 0
    // Each width is half the 0.15 span.
    EXPECT_NEAR(s.GetHueWidthBelow(), 0.075f, 1e-6);
    EXPECT_NEAR(s.GetHueWidthAbove(), 0.075f, 1e-6);
}

TEST(LayerSettings, DestinationColourKeepsTheDestinationValue)
{
    SLayerSettings s;
    s.m_fDstVal = 0.3f;
    // Hue and saturation come from the colour; the value 1.0 of the colour is not taken.
    s.SetDstColor(QColor::fromHsvF(0.6f, 0.4f, 1.0f), QPointF(0.1, 0.2));
    // The 1e-4 tolerance covers QColor storing the colour in integer steps.
    EXPECT_NEAR(s.m_fDstHue, 0.6f, 1e-4);
    EXPECT_NEAR(s.m_fDstSat, 0.4f, 1e-4);
    EXPECT_EQ(s.m_fDstVal, 0.3f);
    EXPECT_EQ(s.m_pntDstImagePosRel, QPointF(0.1, 0.2));
    // A grey has no hue, so QColor reports -1, and the stored hue becomes 0.
    s.SetDstColor(QColor(90, 90, 90), QPointF());
    EXPECT_EQ(s.m_fDstHue, 0.0f);  // no hue counts as red
}

TEST(LayerSettings, TurnWrap)
{
    const struct {
        float in, out;
    } cases[] = {{-0.25f, 0.75f}, {-1.0f, 0.0f}, {1.0f, 0.0f}, {1.25f, 0.25f}, {2.0f, 1.0f}, {0.0f, 0.0f},
                 {0.5f, 0.5f}, {-2.5f, 0.5f}};
    // The input is streamed with each failure so the case can be found.
    for (const auto &c : cases)
        EXPECT_NEAR(ColorModule::WrapTurn(c.in), c.out, 1e-6) << c.in;
}

TEST(LayerSettings, ColourPartsCompareByColoursOnly)
{
    SLayerSettings a, b = Unusual();
    // Only the SColorValues base of b is overwritten, so b keeps Unusual's flags and positions.
    static_cast<SColorValues &>(b) = a.Colors();
    EXPECT_TRUE(a.Colors() == b.Colors());  // flags and positions differ

    // Each change is applied to a copy of a default record, so exactly one colour field differs.
    const auto differs = [&](auto change) {
        SLayerSettings c = a;
        change(c);
        return !(a.Colors() == c.Colors());
    };
    EXPECT_TRUE(differs([](SLayerSettings &c) { c.m_bInverted = true; }));
    EXPECT_TRUE(differs([](SLayerSettings &c) { c.m_fDstValContrast = 0.51f; }));
    // A change of 1e-7 is detected, so floats are compared exactly with no tolerance.
    EXPECT_TRUE(differs([](SLayerSettings &c) { c.m_fSrcHue = 0.0f + 1e-7f; }));
    SLayerSettings nan;
    nan.m_fSrcSoftness = std::numeric_limits<float>::quiet_NaN();
    // NaN compares unequal to itself, so a record holding one is not equal to itself either.
    EXPECT_FALSE(nan.Colors() == nan.Colors());
}

// Each test gets its own temporary directory, which QTemporaryDir removes when the fixture is
// destroyed.
class LayerSettingsFile : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        // An unopenable file reads as an empty array, so checks on its lines then fail instead of
        // crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(LayerSettingsFile, SaveThenLoadRestoresEveryField)
{
    const SLayerSettings saved = Unusual();
    const QString file = path("layers.cml");
    // The group name shows that Save writes relative keys inside whatever group the caller opened.
    ASSERT_TRUE(Platform::WriteSettingsFile(file, [&](QSettings &ini) {
        ini.beginGroup(QStringLiteral("Layer_3"));
        saved.Save(ini);
        ini.endGroup();
    }));

    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Layer_3"));
    // 27 keys: the 19 floats, five flags, two points and the inversion flag.
    EXPECT_EQ(ini.childKeys().size(), 27);
    SLayerSettings loaded;
    loaded.Load(ini);
    ExpectSameRecord(loaded, saved);

    // A missing key leaves the field as it was.
    ini.endGroup();
    // Reading a group that does not exist makes every key missing at once.
    ini.beginGroup(QStringLiteral("NoSuchLayer"));
    SLayerSettings kept = saved;
    kept.Load(ini);
    ExpectSameRecord(kept, saved);
}

TEST_F(LayerSettingsFile, StoredFormsOfThisAndTheOldQtVersion)
{
    const SLayerSettings saved;
    const QString file = path("new.cml");
    ASSERT_TRUE(Platform::WriteSettingsFile(file, [&](QSettings &ini) {
        ini.beginGroup(QStringLiteral("L"));
        saved.Save(ini);
        ini.endGroup();
    }));
    const QList<QByteArray> lines = read(file).split('\n');
    QList<QByteArray> keys;
    QByteArray hueMin, active, srcFirst, srcPos;
    for (const QByteArray &line : lines) {
        // The group header and empty lines have no '=' and are skipped.
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq), value = line.mid(eq + 1);
        keys << key;
        if (key == "m_fSrcHueMin")
            hueMin = value;
        else if (key == "m_bActive")
            active = value;
        else if (key == "m_bSrcFirstSet")
            srcFirst = value;
        else if (key == "m_pntSrcImagePosRel")
            srcPos = value;
    }
    // 0.95f widened to a double is 0.949999988079071..., so the text is the float's exact value,
    // not 0.95.
    EXPECT_EQ(hueMin, QByteArray("0.949999988079071"));
    EXPECT_EQ(active, QByteArray("false"));
    EXPECT_EQ(srcFirst, QByteArray("true"));
    // Points are written as a variant stream, not as plain text.
    EXPECT_TRUE(srcPos.startsWith("@Variant(\\0\\0\\0\\x1a")) << srcPos.constData();
    QList<QByteArray> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    // The keys must appear in sorted order, and there must be 27 of them.
    EXPECT_EQ(keys, sorted);
    EXPECT_EQ(keys.size(), 27);

    // The old form: every float as a variant of type 135; the rest as this version writes it.
    QByteArray old = "[L]\n";
    for (const QByteArray &line : lines) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        if (key.startsWith("m_f")) {
            // The written file is read through QSettings to get each float back as a number before
            // encoding it in the old form.
            QSettings written(file, QSettings::IniFormat);
            const float f = written.value(QStringLiteral("L/") + QString::fromLatin1(key)).toFloat();
            old += key + '=' + Qt4Float(f).toLatin1() + '\n';
        } else {
            old += line + '\n';
        }
    }
    // This proves the rebuilt text holds the Qt 4 type-135 header and not the current form.
    ASSERT_TRUE(old.contains("m_fSrcSoftness=@Variant(\\x00\\x00\\x00\\x87"));
    const QString oldFile = path("old.cml");
    ASSERT_TRUE(Platform::WriteWholeFile(oldFile, old));
    QSettings ini(oldFile, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("L"));
    // Loading into Unusual, not a default record, means every one of the 27 keys must be read to
    // reach the defaults.
    SLayerSettings loaded = Unusual();
    loaded.Load(ini);
    ExpectSameRecord(loaded, saved);
}
