// Writing preset files: value encoding, header rules, round trips and write failures.

#include "tests/postprocessing/PresetTestFiles.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>

#include <cmath>
#include <limits>

namespace {

// Builds an active operator whose uiID is derived from the kernel text by PPOperatorId. The
// parameters keep their list order, so the j-th one is written under group
// PPParameterGroupName(j), e.g. the first under Parameter_0.
SPPOperator makeOperator(const char *kernel, std::initializer_list<SPPParameter> parameters)
{
    SPPOperator op;
    op.Kernel = QString::fromLatin1(kernel);
    op.uiID = PPOperatorId(op.Kernel);
    op.bActive = true;
    for (const SPPParameter &p : parameters)
        op.Parameters.append(p);
    return op;
}

// Fills fValues from slot 0 in list order and leaves the later slots as SPPParameter's own
// defaults. The list must be no longer than the fValues array, because k is not bounded.
SPPParameter parameter(EPPParameterType kind, std::initializer_list<float> values)
{
    SPPParameter p;
    p.eType = kind;
    int k = 0;
    for (float v : values)
        p.fValues[k++] = v;
    return p;
}

// One row of the encoding table: the float put into fValues[1], the entry Save is expected to
// write for it, and the float Load is expected to give back.
struct ValueCase {
    const char *name;
    float value;
    const char *stored; // the uiValue line, or null when no entry is written
    // The value Load returns is the stored number of thousandths divided by 1000, so 1 reads back
    // as 0.001f; the capped 4294967295 is expected to read back as 1.0f.
    float readBack;
};

// Each value sits at position 1 of a line row behind a 0.25 at position 0, so the array size stays
// 2 whenever the value counts as not 0.
TEST(PresetSave, ValueEncodingTable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Traces: 0.5 is 500 thousandths; 0.0015 is 1.5 thousandths, truncated to 1, which reads back
    // as 0.001. Zero is the only case that writes no entry and shrinks the array size to 1.
    const ValueCase cases[] = {
        {"a thousandth step", 0.5f, "uiValue=500", 0.5f},
        {"truncated toward zero", 0.0015f, "uiValue=1", 0.001f},
        {"float steps survive", 0.7f, "uiValue=700", 0.7f},
        {"zero is not written", 0.0f, nullptr, 0.0f},
        {"NaN counts as not 0 and is stored as 0", nan, "uiValue=0", 0.0f},
        {"negative is stored as 0", -3.0f, "uiValue=0", 0.0f},
        {"too large is capped", 1e12f, "uiValue=4294967295", 1.0f},
    };
    // A single temporary folder serves every case, but each case gets its own file name so that no
    // two saves share a path in the settings cache.
    PresetFiles files;
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        CPostProcessing preset;
        preset.m_vecOperators.append(
            makeOperator("A", {parameter(eLINE, {0.25f, c.value}), parameter(eGEO, {})}));
        // The pointer difference is the case's index, 0 to 6, so the names run value_0.ini to
        // value_6.ini.
        const QString path = files.path(QStringLiteral("value_%1.ini").arg(&c - cases));
        preset.SetFilePath(path);
        // Saved with false, that is, as a plain save and not under the user-preset rules tested
        // further down.
        ASSERT_TRUE(preset.Save(false));
        const QByteArray text = PresetFiles::read(path);
        // Array entries in the file count from 1, so fValues[0] is pfValues\1; 0.25 is written as
        // 250 thousandths.
        EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\1\\uiValue=250\n")) << text.constData();
        // The size entry is the highest non-zero slot plus one: a non-zero value in fValues[1]
        // gives size=2, and a zero there leaves only slot 0, so size=1.
        if (c.stored) {
            EXPECT_TRUE(text.contains(QByteArray("Parameter_0\\pfValues\\2\\") + c.stored + "\n")) << text.constData();
            EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\size=2\n")) << text.constData();
        } else {
            EXPECT_FALSE(text.contains("Parameter_0\\pfValues\\2\\")) << text.constData();
            EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\size=1\n")) << text.constData();
        }
        CPostProcessing loaded;
        loaded.SetFilePath(path);
        ASSERT_TRUE(loaded.Load());
        ASSERT_EQ(loaded.m_vecOperators.size(), 1);
        // Exact float equality: for example, 700 thousandths must read back as exactly 0.7f.
        EXPECT_EQ(loaded.m_vecOperators[0].Parameters[0].fValues[1], c.readBack);
    }
}

TEST(PresetSave, AllZeroParameterHasAnEmptyArray)
{
    PresetFiles files;
    CPostProcessing preset;
    SPPParameter geometry = parameter(eGEO, {});
    // Slot 255 is written as entry 256 and makes the size 256, while the zero slots in between get
    // no entries at all.
    geometry.fValues[255] = 0.5f;
    preset.m_vecOperators.append(makeOperator("A", {parameter(eSLIDER, {}), geometry}));
    preset.SetFilePath(files.path(QStringLiteral("zero.ini")));
    ASSERT_TRUE(preset.Save(false));
    const QByteArray text = PresetFiles::read(preset.GetFilePath());
    // An all-zero parameter still writes its eType, here 0, and a size of 0 with no value entries.
    EXPECT_TRUE(text.contains("Parameter_0\\eType=0\nParameter_0\\pfValues\\size=0\n")) << text.constData();
    EXPECT_FALSE(text.contains("Parameter_0\\pfValues\\1")) << text.constData();
    EXPECT_TRUE(text.contains("Parameter_1\\pfValues\\256\\uiValue=500\n")) << text.constData();
    EXPECT_TRUE(text.contains("Parameter_1\\pfValues\\size=256\n")) << text.constData();
}

TEST(PresetSave, RoundTripKeepsEverythingTheFileCarries)
{
    PresetFiles files;
    CPostProcessing preset;
    // Quotes, a comma, a semicolon, a percent sign and umlauts all have to survive the escaping
    // used for the file's text values.
    preset.SetDisplayName(QStringLiteral("Weiche Haut, \"hell\" & grün; 100%"));
    preset.SetCategory(QStringLiteral("portrait"));
    preset.SetSearchTag(QStringLiteral("Haut, Gesichter, Übergänge"));
    preset.SetTimeStamp(1234567890u);
    // Uses one parameter of each kind, with values that are all multiples of a thousandth so that
    // they come back unchanged.
    SPPOperator op = makeOperator("MP_calcPixelExposureValue",
                                  {parameter(eSLIDER, {0.55f}), parameter(ePOS, {0.25f, 0.75f}),
                                   parameter(eSPLINE, {0, 0, 0.2f, 0.15f, 0.4f, 0.38f, 0.6f, 0.62f, 0.8f, 0.85f, 1, 1}),
                                   parameter(eCOLOR, {0.5f, 0.5f, 1, 0.9f, 0.8f}), parameter(eCOMBO, {38, 80}),
                                   parameter(eGEO, {1, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 2, 0.9f})});
    // Every operator flag is set away from the default that makeOperator gives, so a flag that is
    // dropped or swapped makes the comparison fail.
    op.eType = ePPOT_COLOR;
    op.bActive = false;
    op.iprecalcSmooth = 3;
    op.bReadBWPoint = true;
    op.bCalcBW = true;
    op.bCalcGradation = true;
    op.bPano = true;
    preset.m_vecOperators.append(op);
    preset.m_vecOperators.append(makeOperator("MP_calcPixelbwpoint", {parameter(eGEO, {})}));
    preset.SetFilePath(files.path(QStringLiteral("round.ini")));
    ASSERT_TRUE(preset.Save(false));

    const QByteArray text = PresetFiles::read(preset.GetFilePath());
    // The version lines are fixed values written into every file, and operator groups are numbered
    // with six digits starting at 000000.
    for (const char *line : {"VersionMajor=1\n", "VersionMinor=14\n", "VersionBuild=3607\n", "VersionFamily=17\n",
                             "TimeStamp=1234567890\n", "[Operator_000000]\n", "[Operator_000001]\n",
                             "bActive=false\n", "bCalcBW=true\n"})
        EXPECT_TRUE(text.contains(line)) << line;
    // bPano is not written at all, so after loading it is false even though the saved operator had
    // it set.
    EXPECT_FALSE(text.contains("Pano")) << "the panorama flag belongs to the catalogue";

    CPostProcessing loaded;
    loaded.SetFilePath(preset.GetFilePath());
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetDisplayName(), preset.GetDisplayName());
    EXPECT_EQ(loaded.GetCategory(), preset.GetCategory());
    EXPECT_EQ(loaded.GetUntranslatedSearchTag(), preset.GetUntranslatedSearchTag());
    EXPECT_EQ(loaded.GetTimeStamp(), 1234567890u);
    ASSERT_EQ(loaded.m_vecOperators.size(), 2);
    const SPPOperator &a = loaded.m_vecOperators[0];
    EXPECT_EQ(a.Kernel, op.Kernel);
    EXPECT_EQ(a.uiID, op.uiID);
    EXPECT_EQ(a.eType, op.eType);
    EXPECT_EQ(a.bActive, op.bActive);
    EXPECT_EQ(a.iprecalcSmooth, op.iprecalcSmooth);
    EXPECT_EQ(a.bReadBWPoint, op.bReadBWPoint);
    EXPECT_EQ(a.bCalcBW, op.bCalcBW);
    EXPECT_EQ(a.bCalcGradation, op.bCalcGradation);
    EXPECT_FALSE(a.bPano);
    ASSERT_EQ(a.Parameters.size(), op.Parameters.size());
    for (int j = 0; j < a.Parameters.size(); ++j) {
        EXPECT_EQ(a.Parameters[j].eType, op.Parameters[j].eType);
        // Compares all PP_PARAMETER_VALUES slots, including those the parameter's kind leaves
        // unused.
        for (int k = 0; k < PP_PARAMETER_VALUES; ++k)
            EXPECT_EQ(a.Parameters[j].fValues[k], op.Parameters[j].fValues[k]) << j << "/" << k;
    }

    // A second save of what was read writes the same bytes.
    loaded.SetFilePath(files.path(QStringLiteral("round2.ini")));
    ASSERT_TRUE(loaded.Save(false));
    // Byte equality with the first file shows that Save writes its output in a fixed order and
    // that Load adds or loses nothing that Save writes.
    EXPECT_EQ(PresetFiles::read(loaded.GetFilePath()), text);
}

TEST(PresetSave, UserPresetRulesLeaveTheObjectAsItWas)
{
    PresetFiles files;
    CPostProcessing system;
    system.SetCategory(QStringLiteral("landscape"));
    system.SetTimeStamp(1000u);
    const QString own = files.path(QStringLiteral("system.ini"));
    system.SetFilePath(own);

    const QString exported = files.path(QStringLiteral("exported.ini"));
    // before and after bracket the save, since SaveAs with true writes the current time, in
    // seconds since the epoch, as the time stamp.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(system.SaveAs(exported, true));
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    // SaveAs with true changes only the file it writes: the object keeps its own path, category
    // and time stamp, and its own file is not created.
    EXPECT_EQ(system.GetFilePath(), own);
    EXPECT_EQ(system.GetCategory(), QStringLiteral("landscape"));
    EXPECT_EQ(system.GetTimeStamp(), 1000u);
    EXPECT_FALSE(QFile::exists(own));

    CPostProcessing user;
    user.SetFilePath(exported);
    ASSERT_TRUE(user.Load());
    // Under the user-preset rules the exported file gets the category "user", whatever the
    // object's category was.
    EXPECT_EQ(user.GetCategory(), QStringLiteral("user"));
    EXPECT_GE(qint64(user.GetTimeStamp()), before);
    EXPECT_LE(qint64(user.GetTimeStamp()), after);

    // Saving a user preset as a user preset keeps its time stamp; a plain save keeps the category.
    user.SetTimeStamp(77u);
    // Saving a preset that is already a user preset with true keeps its time stamp of 77 rather
    // than taking the current time.
    ASSERT_TRUE(user.Save(true));
    // A plain save with false writes the object's own category and time stamp unchanged.
    ASSERT_TRUE(system.Save(false));
    for (const auto &[path, stamp, category] :
         {std::tuple{exported, 77u, QStringLiteral("user")}, std::tuple{own, 1000u, QStringLiteral("landscape")}}) {
        CPostProcessing again;
        again.SetFilePath(path);
        ASSERT_TRUE(again.Load());
        EXPECT_EQ(again.GetTimeStamp(), stamp);
        EXPECT_EQ(again.GetCategory(), category);
    }
}

TEST(PresetSave, SaveReplacesTheWholeFile)
{
    PresetFiles files;
    // The file starts with a stray key and two operator groups, and a save with one operator must
    // remove both.
    const QString path = files.write("[General]\nStale=1\n" + operatorGroup(0, "A", "") + operatorGroup(1, "B", ""));
    CPostProcessing preset;
    preset.SetFilePath(path);
    preset.m_vecOperators.append(makeOperator("C", {parameter(eGEO, {})}));
    ASSERT_TRUE(preset.Save(false));
    const QByteArray text = PresetFiles::read(path);
    EXPECT_FALSE(text.contains("Stale"));
    EXPECT_FALSE(text.contains("Operator_000001"));
    EXPECT_TRUE(text.contains("Kernel=C"));
}

TEST(PresetSave, UnwritablePathReportsFailure)
{
    PresetFiles files;
    // A regular file stands where the save path needs a folder, so no file below it can be
    // created.
    const QString blocker = files.write("a regular file");
    CPostProcessing preset;
    preset.m_vecOperators.append(makeOperator("A", {parameter(eGEO, {})}));
    preset.SetFilePath(blocker + QStringLiteral("/below/preset.ini"));
    // The failure message is expected on stdout, not stderr.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(preset.Save(false));
    EXPECT_FALSE(preset.SaveAs(blocker + QStringLiteral("/other.ini"), true));
    // An empty path counts as a failed write as well.
    EXPECT_FALSE(preset.SaveAs(QString(), false));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("could not be written"), std::string::npos) << log;
    // A failed save must not change the file that blocked it.
    EXPECT_EQ(PresetFiles::read(blocker), QByteArray("a regular file"));
}

TEST(PresetSave, ParameterGroupNames)
{
    const char *expected[] = {"Parameter_0", "Parameter_1", "Parameter_2", "Parameter_3",
                              "Parameter_4", "Parameter_5", "Parameter_6", "Parameter_7",
                              "Parameter_8", "Parameter_9", "Parameter_a", "Parameter_b",
                              "Parameter_c", "Parameter_d", "Parameter_e", "Parameter_f"};
    // Group names use one lower-case hex digit, so only indexes 0 to 15 have a name; 16 and -1
    // give an empty string.
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(PPParameterGroupName(j), QString::fromLatin1(expected[j]));
    EXPECT_TRUE(PPParameterGroupName(16).isEmpty());
    EXPECT_TRUE(PPParameterGroupName(-1).isEmpty());
}

} // namespace

namespace {

// Every thousandth of the 0..1 range a file can hold is written back as the same number.
TEST(PresetSave, EveryStepOfTheUnitRangeSurvivesReadAndWrite)
{
    PresetFiles files;
    QByteArray text;
    // k is the uiValue counter shared by all operators. Each operator holds 10 parameters of 12
    // values, that is 120, so operators 0 to 8 are written, with values 1 to 1080, before k passes
    // 1000.
    int k = 1;
    for (int i = 0; k <= 1000; ++i) {
        QByteArray body;
        for (int j = 0; j < 10; ++j) {
            const QByteArray group = PPParameterGroupName(j).toLatin1();
            // Every value slot is filled, so the size entry matches the 12 uiValue lines that
            // follow it.
            body += group + "\\eType=2\n" + group + "\\pfValues\\size=12\n";
            for (int v = 1; v <= 12; ++v, ++k)
                body += group + "\\pfValues\\" + QByteArray::number(v) + "\\uiValue=" + QByteArray::number(k) + "\n";
        }
        // Each operator also gets an eleventh parameter, Parameter_a, which has a kind but no
        // values.
        text += operatorGroup(i, "K", body + "Parameter_a\\eType=6\n");
    }
    CPostProcessing preset;
    preset.SetFilePath(files.write(text));
    ASSERT_TRUE(preset.Load());
    const QString out = files.path(QStringLiteral("steps.ini"));
    // SaveAs with false writes the loaded values back under the plain rules.
    ASSERT_TRUE(preset.SaveAs(out, false));
    const QByteArray written = PresetFiles::read(out);
    // Each stored n must come back as the same n after the steps n to n/1000 to n, with no
    // rounding drift.
    for (int n = 1; n <= 1000; ++n)
        ASSERT_TRUE(written.contains("\\uiValue=" + QByteArray::number(n) + "\n")) << n;
}

} // namespace
