// Reading preset files: group order and gaps, caps by kind, hostile values and structure.

#include "tests/postprocessing/PresetTestFiles.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtCore/QStringList>

#include <memory>
#include <string>
#include <vector>

namespace {

// "Kernel(kind{index=value,...} ...)" per operator, only the values that are not 0.
std::string describe(const CPostProcessing &preset)
{
    QStringList ops;
    for (const SPPOperator &op : preset.m_vecOperators) {
        QStringList params;
        for (const SPPParameter &p : op.Parameters) {
            QStringList values;
            // Every one of the PP_PARAMETER_VALUES slots is scanned, but zero slots are left out,
            // so an unset value and a stored zero print alike. Values print with up to six
            // significant digits: a slider written with uiValue 500 shows as "0=0.5".
            for (int k = 0; k < PP_PARAMETER_VALUES; ++k)
                if (p.fValues[k] != 0.0f)
                    values << QStringLiteral("%1=%2").arg(k).arg(double(p.fValues[k]), 0, 'g', 6);
            // The kind prints as its number, so the geometry row from kGeo, with eType=6, shows as
            // "6{}", and a slider shows as "0{...}".
            params << QStringLiteral("%1{%2}").arg(int(p.eType)).arg(values.join(u','));
        }
        // Operators keep their load order and parameters keep their group order, so a wrong order
        // or a dropped group changes the string.
        ops << op.Kernel + u'(' + params.join(u' ') + u')';
    }
    return ops.join(u' ').toStdString();
}

// A geometry parameter (eType=6) with an empty value array. Cases that append it expect no "added
// missing eGEO Param" line, because the operator already ends in a geometry row.
const QByteArray kGeo = "Parameter_1\\eType=6\nParameter_1\\pfValues\\size=0\n";

// Writes count slider groups, named by PPParameterGroupName from index first onward. Each holds
// one value, 100 * (j % 10) + 100: j = 0..9 gives 100..1000, shown as 0.1..1, and j = 10 wraps
// back to 100.
QByteArray sliders(int count, int first = 0)
{
    QByteArray out;
    for (int j = first; j < first + count; ++j)
        out += parameterLines(PPParameterGroupName(j).toLatin1().constData(), eSLIDER, 1, {100 * (j % 10) + 100});
    return out;
}

// result is what Load must return, and operators is the expected describe() text. Each log entry
// is a substring that must appear in the captured stdout. An empty log list means stdout must be
// empty.
struct LoadCase {
    const char *name;
    QByteArray text;
    bool result;
    std::string operators;
    std::vector<std::string> log;
};

std::vector<LoadCase> loadCases()
{
    // Read the cases as traces of the loader. In the uiValue case, value index 1 in the file fills
    // slot 0: 4294967295 ends up as 1 and counts as nonzero, while -5 and abc leave the slot at 0.
    // In the caps case, a slider keeps one value, a line four, and geometry keeps slots up to 255,
    // so index 256 lands in slot 255. In the clamping case, combo values 200000 and 500000 come
    // out as 68 and 100.
    return {
        {"operator groups stop at the first gap",
         operatorGroup(0, "A", parameterLines("Parameter_0", eSLIDER, 1, {500}) + kGeo) +
             operatorGroup(2, "B", kGeo),
         true, "A(0{0=0.5} 6{})", {}},
        {"Parameter_10 sorts before Parameter_2 and ends the parameters",
         operatorGroup(0, "A",
                       parameterLines("Parameter_0", eSLIDER, 1, {100}) +
                           parameterLines("Parameter_1", eSLIDER, 1, {200}) +
                           parameterLines("Parameter_10", eSLIDER, 1, {900}) +
                           parameterLines("Parameter_2", eSLIDER, 1, {300})),
         true, "A(0{0=0.1} 0{0=0.2} 6{})", {"A - added missing eGEO Param"}},
        {"Parameter_9 is followed by Parameter_a",
         operatorGroup(0, "A", sliders(10) + parameterLines("Parameter_a", eGEO, 2, {1000, 250})),
         true,
         "A(0{0=0.1} 0{0=0.2} 0{0=0.3} 0{0=0.4} 0{0=0.5} 0{0=0.6} 0{0=0.7} 0{0=0.8} 0{0=0.9} 0{0=1} "
         "6{0=1,1=0.25})",
         {}},
        {"value counts are capped by the kind",
         operatorGroup(0, "A",
                       parameterLines("Parameter_0", eSLIDER, 3, {100, 200, 300}) +
                           parameterLines("Parameter_1", eLINE, 6, {100, 200, 300, 400, 500, 600}) +
                           parameterLines("Parameter_2", eGEO, 300, {}) + "Parameter_2\\pfValues\\256\\uiValue=500\n" +
                           "Parameter_2\\pfValues\\257\\uiValue=700\n"),
         true, "A(0{0=0.1} 4{0=0.1,1=0.2,2=0.3,3=0.4} 6{255=0.5})", {}},
        {"a parameter of an unknown kind is skipped whole",
         operatorGroup(0, "A",
                       parameterLines("Parameter_0", 9, 2, {300, 400}) +
                           parameterLines("Parameter_1", eSLIDER, 1, {200})),
         true, "A(0{0=0.2} 6{})", {"A - added missing eGEO Param"}},
        {"an operator without parameter groups gets a geometry row", operatorGroup(0, "A", ""), true, "A(6{})",
         {"A - added missing eGEO Param"}},
        {"hostile uiValue texts",
         operatorGroup(0, "A",
                       "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=4294967295\n"
                       "Parameter_1\\eType=0\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=-5\n"
                       "Parameter_2\\eType=0\nParameter_2\\pfValues\\size=1\nParameter_2\\pfValues\\1\\uiValue=abc\n"
                       "Parameter_3\\eType=6\nParameter_3\\pfValues\\size=0\n"),
         true, "A(0{0=1} 0{} 0{} 6{})", {}},
        {"hostile array sizes",
         operatorGroup(0, "A",
                       parameterLines("Parameter_0", eSLIDER, -5, {500}) +
                           parameterLines("Parameter_1", eLINE, 2147483647, {100, 200, 300, 400, 500}) +
                           parameterLines("Parameter_2", eGEO, 0, {})),
         true, "A(0{} 4{0=0.1,1=0.2,2=0.3,3=0.4} 6{})", {}},
        {"values are clamped to what their controls produce",
         operatorGroup(0, "A",
                       parameterLines("Parameter_0", eSLIDER, 1, {1500}) +
                           parameterLines("Parameter_1", eCOLOR, 5, {2000, 500, 1000, 1001, 7000}) +
                           parameterLines("Parameter_2", eCOMBO, 2, {200000, 500000}) +
                           parameterLines("Parameter_3", eCOMBO, 2, {37500, 55500}) +
                           parameterLines("Parameter_4", eGEO, 24,
                                          {3000, 500, 0, 0, 0, 0, 0, 0, 1000, 5000, 200, 0, 0, 0, 0, 0, 1500, 300})),
         true, "A(0{0=1} 3{0=1,1=0.5,2=1,3=1,4=1} 5{0=68,1=100} 5{0=37,1=55.5} 6{1=0.5,8=1,9=1,10=0.2,17=0.3})",
         {}},
        {"twelve parameters are refused, the next operator is kept",
         operatorGroup(0, "A", sliders(11) + parameterLines("Parameter_b", eGEO, 0, {})) +
             operatorGroup(1, "B", parameterLines("Parameter_0", eSLIDER, 1, {700}) + kGeo),
         false, "B(0{0=0.7} 6{})", {" - Too many parameters: A"}},
        {"sixteen parameters without geometry become seventeen and are refused",
         operatorGroup(0, "A", sliders(16)), false, "", {"A - added missing eGEO Param", " - Too many parameters: A"}},
        {"group and key names in any case",
         "[operator_000000]\nKERNEL=A\nparameter_0\\ETYPE=0\nparameter_0\\PFVALUES\\SIZE=1\n"
         "parameter_0\\PFVALUES\\1\\UIVALUE=250\nPARAMETER_1\\etype=6\n",
         true, "A(0{0=0.25} 6{})", {}},
        {"an empty file", "", true, "", {}},
        {"bytes that are not UTF-8",
         "DisplayName=\xc3\x28\xff\n" + operatorGroup(0, "\xfe\xff", parameterLines("Parameter_0", eSLIDER, 1, {1}) + kGeo),
         true, "\xef\xbf\xbd\xef\xbf\xbd(0{0=0.001} 6{})", {}},
    };
}

TEST(PresetLoad, CasesTable)
{
    // Each write gives the case its own file, so one case's text cannot leak into the next.
    PresetFiles files;
    for (const LoadCase &c : loadCases()) {
        SCOPED_TRACE(c.name);
        // A fresh preset per case, so the operators and header fields compared below come only
        // from this file.
        CPostProcessing preset;
        preset.SetFilePath(files.write(c.text));
        // Load reports problems on stdout, so capture starts just before it and ends right after.
        // This keeps other output out of the compared log.
        testing::internal::CaptureStdout();
        const bool result = preset.Load();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(describe(preset), c.operators);
        // Checked for every case, including refused ones, because the operators kept after a
        // refusal must still lie in range.
        EXPECT_TRUE(valuesInRange(preset));
        for (const std::string &line : c.log)
            EXPECT_NE(log.find(line), std::string::npos) << "log: " << log;
        // An empty expectation is strict: any stray warning fails the case, not only a wrong one.
        if (c.log.empty()) {
            EXPECT_EQ(log, "");
        }
    }
}

// The key names in the list differ only in case. Each one must fill both the translated and the
// untranslated search tag with the same text. The operator flags come from keys in mixed case too,
// for example bcalcgradation sets bCalcGradation.
TEST(PresetLoad, HeaderFlagsAndSearchTagInAnyCase)
{
    PresetFiles files;
    for (const char *key : {"SearchTag", "searchtag", "SEARCHTAG", "Searchtag"}) {
        SCOPED_TRACE(key);
        CPostProcessing preset;
        preset.SetFilePath(files.write(QByteArray("[General]\ntimestamp=1700000000\nDisplayName=Warm, weich\n"
                                                  "Category=portrait\n") +
                                       key + "=Haut, hell\n" +
                                       operatorGroup(0, "MP_calcPixelExposureValue",
                                                     "eType=3\nbActive=true\niprecalcSmooth=2\nbReadBWPoint=true\n"
                                                     "bCalcBW=false\nbcalcgradation=true\n" +
                                                         kGeo)));
        ASSERT_TRUE(preset.Load());
        EXPECT_EQ(preset.GetTimeStamp(), 1700000000u);
        EXPECT_EQ(preset.GetDisplayName(), QStringLiteral("Warm, weich"));
        EXPECT_EQ(preset.GetCategory(), QStringLiteral("portrait"));
        EXPECT_EQ(preset.GetUntranslatedSearchTag(), QStringLiteral("Haut, hell"));
        EXPECT_EQ(preset.GetSearchTag(), QStringLiteral("Haut, hell"));
        // The header keys in [General] must not turn into an operator, so exactly the one operator
        // group is expected.
        ASSERT_EQ(preset.m_vecOperators.size(), 1);
        const SPPOperator &op = preset.m_vecOperators[0];
        // The id is derived from the kernel name through PPOperatorId, not read from the file.
        EXPECT_EQ(op.uiID, PPOperatorId(QStringLiteral("MP_calcPixelExposureValue")));
        EXPECT_EQ(op.eType, ePPOT_EXPOSURE);
        EXPECT_TRUE(op.bActive);
        EXPECT_EQ(op.iprecalcSmooth, 2);
        EXPECT_TRUE(op.bReadBWPoint);
        EXPECT_FALSE(op.bCalcBW);
        EXPECT_TRUE(op.bCalcGradation);
        // bPano and Name have no key in the file, so these checks pin their defaults: false and
        // empty.
        EXPECT_FALSE(op.bPano);
        EXPECT_TRUE(op.Name.isEmpty());
    }

    // Without the key both tags are empty, also after a preset that had one.
    CPostProcessing preset;
    preset.SetFilePath(files.write("[General]\nSearchTag=alt\n"));
    ASSERT_TRUE(preset.Load());
    // The same object is loaded again. This shows Load resets the tag instead of keeping the value
    // from the first file.
    preset.SetFilePath(files.write("[General]\nDisplayName=x\n"));
    ASSERT_TRUE(preset.Load());
    EXPECT_TRUE(preset.GetSearchTag().isEmpty());
    EXPECT_TRUE(preset.GetUntranslatedSearchTag().isEmpty());
}

// A path that does not exist still loads as success. It clears what the earlier file set:
// operators, display name, and timestamp, which becomes 0.
TEST(PresetLoad, MissingFileIsAnEmptyPreset)
{
    PresetFiles files;
    CPostProcessing preset;
    preset.SetFilePath(files.write("[General]\nDisplayName=Alt\n" + operatorGroup(0, "A", kGeo)));
    ASSERT_TRUE(preset.Load());
    preset.SetFilePath(files.path(QStringLiteral("does-not-exist.ini")));
    EXPECT_TRUE(preset.Load());
    EXPECT_TRUE(preset.m_vecOperators.isEmpty());
    EXPECT_TRUE(preset.GetDisplayName().isEmpty());
    EXPECT_EQ(preset.GetTimeStamp(), 0u);
}

TEST(PresetLoad, UnknownKernelsAreDroppedOnlyWhileADockExists)
{
    PresetFiles files;
    const QString path = files.write(operatorGroup(0, "MP_calcPixelExposureValue", kGeo) +
                                     operatorGroup(1, "MP_calcPixelGone", kGeo) +
                                     operatorGroup(2, "mp_calcpixelbwpoint", kGeo));
    CPostProcessing preset;
    preset.SetFilePath(path);
    // With no dock alive, kernels are not checked against any catalogue, so the unknown
    // MP_calcPixelGone stays and all three operators load.
    EXPECT_TRUE(preset.Load());
    EXPECT_EQ(preset.m_vecOperators.size(), 3);

    // Constructing the widget sets the global g_pPostProcessingDock, as the next assertion checks.
    // Its m_lstKnownKernels then serves as the catalogue that Load matches kernel names against.
    auto dock = std::make_unique<HDRPostProcessingDockWidget>();
    ASSERT_EQ(g_pPostProcessingDock, dock.get());
    dock->m_lstKnownKernels = {QStringLiteral("MP_calcPixelExposureValue"), QStringLiteral("MP_calcPixelbwpoint")};
    testing::internal::CaptureStdout();
    // One kernel is missing, so Load returns false. It keeps the other two operators and logs the
    // file path followed by " - Missing Effect: " and the kernel name.
    EXPECT_FALSE(preset.Load());
    const std::string log = testing::internal::GetCapturedStdout();
    // A key in another case is known, and stored as the catalogue spells it.
    EXPECT_EQ(describe(preset), "MP_calcPixelExposureValue(6{}) MP_calcPixelbwpoint(6{})");
    EXPECT_NE(log.find((path + QStringLiteral(" - Missing Effect: MP_calcPixelGone")).toStdString()),
              std::string::npos);
    // Destroying the dock must clear the global, as the check after it requires. Otherwise later
    // loads would still filter kernels against this widget.
    dock.reset();
    EXPECT_EQ(g_pPostProcessingDock, nullptr);
}

// AppendOperatorsFrom adds the other file's operators after the current ones, in that file's
// order.
TEST(PresetLoad, AppendOperatorsFromChangesOnlyTheStack)
{
    PresetFiles files;
    CPostProcessing preset;
    preset.SetFilePath(files.write("[General]\nTimeStamp=5\nDisplayName=Eins\nCategory=natural\nSearchTag=a\n" +
                                   operatorGroup(0, "A", kGeo)));
    ASSERT_TRUE(preset.Load());
    const QString own = preset.GetFilePath();
    const QString other =
        files.write("[General]\nTimeStamp=9\nDisplayName=Zwei\nCategory=user\nSearchTag=b\n" +
                    operatorGroup(0, "B", kGeo) + operatorGroup(1, "C", kGeo));
    EXPECT_TRUE(preset.AppendOperatorsFrom(other));
    EXPECT_EQ(describe(preset), "A(6{}) B(6{}) C(6{})");
    // The file path and every header field stay as loaded from the first file; the second file's
    // TimeStamp 9 and DisplayName Zwei are ignored.
    EXPECT_EQ(preset.GetFilePath(), own);
    EXPECT_EQ(preset.GetTimeStamp(), 5u);
    EXPECT_EQ(preset.GetDisplayName(), QStringLiteral("Eins"));
    EXPECT_EQ(preset.GetCategory(), QStringLiteral("natural"));
    EXPECT_EQ(preset.GetUntranslatedSearchTag(), QStringLiteral("a"));
    // Appending does not switch the preset into operators-only mode.
    EXPECT_FALSE(preset.m_bOperatorsOnly);
}

} // namespace
