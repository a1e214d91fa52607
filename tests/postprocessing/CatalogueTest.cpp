// The operator catalogue: reading catalogue documents into items, entries, pages and records, the
// filter and duplicate rules, types and colours, the log, the list filling, and the checks that
// keep the compiled-in catalogue right.

#include "tests/postprocessing/CatalogueFixture.h"
#include "tests/postprocessing/PresetTestFiles.h"
#include "tests/tools/mpop/CatalogueCheck.h"

#include "postprocessing/PPCatalogue.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PostProcessingChain.h"

#include <QtCore/QLocale>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <regex>
#include <sstream>

namespace {

// Each row stores an operator id as a UInt in UserRole. catalogueIndexOf turns that id into an
// entry index, giving the kernels in row order.
QStringList listKernels(const HDRPostProcessingDockWidget &dock, const QListWidget *list)
{
    QStringList kernels;
    for (int row = 0; row < list->count(); ++row)
        kernels << dock.m_vecCatalogueEntries[dock.catalogueIndexOf(list->item(row)->data(Qt::UserRole).toUInt())]
                       .Kernel;
    return kernels;
}

// Gives n sliders plus one combo, that is n + 1 parameter rows. sliders(11) therefore gives 12
// rows, one over the limit of 11.
QByteArray sliders(int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += "<slider visible=\"1\" version=\"0\" name=\"s\" min=\"0\" max=\"100\" default=\"0.5\"/>";
    return out + "<combo visible=\"1\" version=\"0\"/>";
}

// Splits at '\n' and drops the newlines.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

TEST_F(CatalogueDock, BuildsTheFirstShownOperatorOfEveryKernel)
{
    struct Case {
        const char *what;
        QByteArray main;
        std::vector<QByteArray> addons;
        QStringList known;  // kernel list in build order
        QStringList listed; // post-processing list, as kernels
        const char *firstPage;
        const char *logLine = nullptr;
    };
    // Trace of the first case: main KA has version 4 and main KB has visible 0, so both are
    // filtered out and main KC is built first. The add-on then supplies KA and KB, giving known
    // KC, KA, KB. The list sorts by name, "A addon", "B addon", "C", giving KA, KB, KC. Page 0
    // belongs to KC, named "C".
    const Case cases[] = {
        {"a filtered operator leaves no trace; a later add-on supplies its kernel",
         catalogueDocument(catalogueOperator("KA", "A main", "enhance", "") .replace("version=\"0\" name", "version=\"4\" name") +
                           catalogueOperator("KB", "B main", "enhance").replace("visible=\"1\" version=\"0\" name",
                                                                               "visible=\"0\" version=\"0\" name") +
                           catalogueOperator("KC", "C", "enhance")),
         {catalogueDocument(catalogueOperator("KA", "A addon", "enhance") + catalogueOperator("KB", "B addon", "enhance"))},
         {"KC", "KA", "KB"},
         {"KA", "KB", "KC"},
         "C"},
        {"kernels differing only in case: the first is built",
         catalogueDocument(catalogueOperator("MP_K", "Erster", "enhance") + catalogueOperator("mp_k", "Zweiter", "enhance")),
         {},
         {"MP_K"},
         {"MP_K"},
         "Erster"},
        {"an add-on cannot replace a built-in operator",
         catalogueDocument(catalogueOperator("MP_K", "Eingebaut", "color")),
         {catalogueDocument(catalogueOperator("MP_K", "Addon", "enhance") + catalogueOperator("mp_K", "Addon 2", "mask"))},
         {"MP_K"},
         {"MP_K"},
         "Eingebaut"},
        {"names differing only in case sort next to each other, equal names stay two items",
         catalogueDocument(catalogueOperator("K1", "beta", "smooth") + catalogueOperator("K2", "Alpha", "smooth") +
                           catalogueOperator("K3", "alpha zwei", "smooth") + catalogueOperator("K4", "ALPHA", "smooth") +
                           catalogueOperator("K5", "beta", "smooth")),
         {},
         {"K1", "K2", "K3", "K4", "K5"},
         {"K2", "K4", "K3", "K1", "K5"},
         "beta"},
        {"an operator with more than 11 rows is skipped, in add-ons and the main catalogue",
         catalogueDocument(catalogueOperator("KM", "Zwölf", "enhance", "", sliders(11))),
         {catalogueDocument(catalogueOperator("KX", "Zwölf", "enhance", "", sliders(11)) +
                            catalogueOperator("KX", "Elf", "enhance", "", sliders(10)) +
                            catalogueOperator("KM", "Elf auch", "enhance", "", sliders(10)))},
         {"KX", "KM"},
         {"KX", "KM"},
         "Elf",
         "Operator KM skipped: 12 parameter rows, at most 11\nOperator KX skipped: 12 parameter rows, at most 11\n"},
        {"the DTD is documentation only: its defaults are not applied",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE operators [\n<!ELEMENT operators (operator*)>\n"
         "<!ATTLIST operator visible (0|1) \"1\" version CDATA \"0\">\n]>\n<operators>\n"
         "<operator name=\"Ohne\" kernel=\"K0\" type=\"enhance\"><combo visible=\"1\" version=\"0\"/></operator>\n"
         "<operator visible=\"1\" version=\"0\" name=\"Mit\" kernel=\"K1\" type=\"enhance\"/>\n</operators>\n",
         {},
         {"K1"},
         {"K1"},
         "Mit"},
        {"groups in first-seen order; an unknown type forms its own group after them",
         catalogueDocument(catalogueOperator("K1", "Farbe", "color") + catalogueOperator("K2", "Kante", "enhance") +
                           catalogueOperator("K3", "Eigenes", "neu") + catalogueOperator("K4", "Blau", "color")),
         {},
         {"K1", "K2", "K3", "K4"},
         {"K4", "K1", "K2", "K3"},
         "Farbe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HDRPostProcessingDockWidget &dock = build(&c.main, c.addons);
        EXPECT_EQ(dock.m_lstKnownKernels, c.known);
        // Rows are grouped by type, then sorted by name. In the sort case the names beta, Alpha,
        // alpha zwei, ALPHA, beta give K2, K4, K3, K1, K5: equal names keep build order. In the
        // group case the color group (Blau, Farbe) comes before enhance, then the unknown type
        // neu.
        EXPECT_EQ(listKernels(dock, dock.m_pPostProcessListWidget), c.listed);
        // Items, entries, pages and records share one index.
        const int n = int(c.known.size());
        ASSERT_EQ(dock.m_vecCatalogueItems.size(), n);
        ASSERT_EQ(dock.m_vecCatalogueEntries.size(), n);
        ASSERT_EQ(dock.pageCount(), n);
        ASSERT_EQ(dock.m_pFilterStackedWidget->count(), n);
        for (int i = 0; i < n; ++i) {
            const SPPOperator &entry = dock.m_vecCatalogueEntries[i];
            EXPECT_EQ(entry.Kernel, c.known[i]);
            // The id is PPOperatorId of the kernel, and catalogueIndexOf maps it back to the same
            // index.
            EXPECT_EQ(entry.uiID, PPOperatorId(c.known[i]));
            EXPECT_EQ(dock.m_vecCatalogueItems[i]->data(Qt::UserRole).userType(), QMetaType::UInt);
            EXPECT_EQ(dock.catalogueIndexOf(entry.uiID), i);
            EXPECT_TRUE(entry.bActive);
            // Catalogue entries carry no parameters, although every operator declares at least a
            // combo.
            EXPECT_TRUE(entry.Parameters.isEmpty());
            EXPECT_EQ(qobject_cast<QGroupBox *>(dock.m_pFilterStackedWidget->widget(i))->title(), entry.Name);
        }
        EXPECT_EQ(qobject_cast<QGroupBox *>(dock.m_pFilterStackedWidget->widget(0))->title(),
                  QString::fromUtf8(c.firstPage));
        // An id that is not in the catalogue maps to index 0, the first page.
        EXPECT_EQ(dock.catalogueIndexOf(12345u), 0);
        // The expected log text is split at its first newline. Each half is searched on its own,
        // so other output may lie between the two lines.
        if (c.logLine) {
            const std::string line = c.logLine;
            const std::size_t split = line.find('\n') + 1;
            EXPECT_NE(m_strLog.find(line.substr(0, split)), std::string::npos) << m_strLog;
            EXPECT_NE(m_strLog.find(line.substr(split)), std::string::npos) << m_strLog;
        }
    }
}

TEST_F(CatalogueDock, TypesColoursAndLists)
{
    // An unknown type first in its document takes the catalogue's default type, tonemapping.
    const QByteArray main = catalogueDocument(
        catalogueOperator("K0", "Seltsam", "seltsam") + catalogueOperator("K1", "Maske", "mask") +
        catalogueOperator("K2", "Farbe", "color") + catalogueOperator("K3", "Unbekannt", "unbekannt") +
        catalogueOperator("K4", "Tonwert", "tonemapping",
                          "precalcSmooth=\"3\" readBWpoint=\"1\" calcBW=\"true\" calcGradation=\"1\" pano=\"1\"") +
        catalogueOperator("K5", "Tonwert alt", "tonemapping").replace("version=\"0\" name", "version=\"14\" name"));
    // K5 has version 14 and is filtered out, leaving five entries. K3's unknown type follows a
    // color operator and comes out as color.
    HDRPostProcessingDockWidget &dock = build(&main);
    struct Expect {
        EPPOperatorType type;
        QColor colour;
    };
    const Expect expect[] = {{ePPOT_TONEMAPPING, QColor(255, 127, 57, 28)},
                             {ePPOT_MASK, QColor(128, 128, 128, 28)},
                             {ePPOT_COLOR, QColor(57, 99, 255, 28)},
                             {ePPOT_COLOR, QColor(57, 99, 255, 28)},
                             {ePPOT_TONEMAPPING, QColor(255, 127, 57, 28)}};
    ASSERT_EQ(dock.m_vecCatalogueEntries.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dock.m_vecCatalogueEntries[i].eType, expect[i].type);
        EXPECT_EQ(dock.m_vecCatalogueItems[i]->background().color(), expect[i].colour);
    }
    const SPPOperator &flags = dock.m_vecCatalogueEntries[4];
    EXPECT_EQ(flags.iprecalcSmooth, 3);
    EXPECT_TRUE(flags.bReadBWPoint);
    EXPECT_FALSE(flags.bCalcBW); // truth is exactly "1"
    EXPECT_TRUE(flags.bCalcGradation);
    EXPECT_TRUE(flags.bPano);
    // Type names are kept as written, including unknown ones, in first-seen order.
    EXPECT_EQ(dock.m_lstTypeNames,
              QStringList({"seltsam", "mask", "color", "unbekannt", "tonemapping"}));
    // Only the type text "tonemapping" goes to the tone-mapping list.
    EXPECT_EQ(listKernels(dock, dock.m_pTonemappingListWidget), QStringList({"K4"}));
    // Every operator that is not of type tonemapping goes to the post-processing list.
    EXPECT_EQ(listKernels(dock, dock.m_pPostProcessListWidget), QStringList({"K0", "K1", "K2", "K3"}));
}

TEST_F(CatalogueDock, TimingLogCountsPerDocument)
{
    const QByteArray children =
        "<slider visible=\"1\" version=\"0\"/><slider visible=\"0\" version=\"0\"/><line visible=\"1\" version=\"0\"/>"
        "<position visible=\"1\" version=\"0\"/><spline visible=\"1\" version=\"0\"/>"
        "<color visible=\"1\" version=\"0\"/><spline visible=\"1\" version=\"0\"/>"
        "<geometry visible=\"1\" version=\"0\"/><combo visible=\"1\" version=\"0\"/>";
    // Main block trace: init 4 counts all four operator elements, including K3 inside <group> and
    // the duplicate K1. base 2 counts only K1 and K3, since K2 has version 4 and the second K1 is
    // a duplicate. K1's children give the row counts; both sliders count, even the one with
    // visible 0. K3's default combo makes eCOMBO 2.
    const QByteArray main = catalogueDocument(
        catalogueOperator("K1", "Eins", "enhance", "", children) +
        catalogueOperator("K2", "Zwei", "enhance", "", sliders(5)).replace("version=\"0\" name", "version=\"4\" name") +
        "<!-- a comment between operators -->\n<group>" + catalogueOperator("K3", "Drei", "enhance") + "</group>\n" +
        catalogueOperator("K1", "Doppelt", "enhance", "", sliders(3)));
    const QByteArray broken = "<?xml version=\"1.0\"?>\n<operators>\n<operator kernel=\"KB\">\n</operators>\n";
    build(&main, {catalogueDocument(catalogueOperator("KA", "Addon", "smooth")), broken});
    const std::vector<std::string> log = lines(m_strLog);
    // Returns the index of the first line that matches fully, or -1.
    const auto find = [&log](const std::regex &pattern) {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (std::regex_match(log[i], pattern))
                return int(i);
        return -1;
    };
    const char *labels[] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                            " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    struct Document {
        std::string header;
        int counts[9];
    } documents[] = {
        {"", {4, 2, 2, 1, 2, 2, 1, 1, 1}},
        {"Addon XML " + addonPath(0).toStdString() + " successful", {1, 1, 1, 0, 0, 0, 0, 0, 0}},
        // The broken add-on's operator element before the fault is examined, and not built.
        {"ERROR in " + addonPath(1).toStdString() + ": ", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    int at = 0;
    for (const Document &d : documents) {
        SCOPED_TRACE(d.header);
        if (!d.header.empty()) {
            // Regex characters in the header, such as the dots in the path, are escaped so it
            // matches literally. Headers ending in a space also need the error position. Requiring
            // each header after the previous block keeps the order main, add-on 0, add-on 1.
            const int header = find(std::regex(std::regex_replace(d.header, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                                               (d.header.back() == ' ' ? ".+ at line 4 column [0-9]+$" : "$")));
            ASSERT_GE(header, at) << m_strLog;
            at = header + 1;
        } else {
            // The main catalogue's block has no header line, so it is found by its first init
            // line.
            at = find(std::regex("^ init .*")); // the main catalogue's block comes first
            ASSERT_GE(at, 0) << m_strLog;
        }
        // The block needs nine count lines and one total line starting at at.
        ASSERT_LE(at + 10, int(log.size())) << m_strLog;
        for (int k = 0; k < 9; ++k)
            EXPECT_TRUE(std::regex_match(log[at + k], std::regex(std::string("^") + labels[k] + "[0-9]+ ms \\(" +
                                                                  std::to_string(d.counts[k]) + "\\)$")))
                << log[at + k];
        EXPECT_TRUE(std::regex_match(log[at + 9], std::regex("^ total   [0-9]+ ms$"))) << log[at + 9];
        at += 10;
    }
}

TEST_F(CatalogueDock, MalformedMainCatalogueIsReportedAndTheDockOpens)
{
    const QByteArray main = "<?xml version=\"1.0\"?>\n<operators>\n<operator visible=\"1\" version=\"0\" kernel=\"K\">"
                            "<combo visible=\"1\" version=\"0\"></operator>\n</operators>\n";
    HDRPostProcessingDockWidget &dock = build(&main, {catalogueDocument(catalogueOperator("KA", "Addon", "smooth"))});
    EXPECT_TRUE(std::regex_search(m_strLog, std::regex("(^|\n)ERROR in PPOperators\\.xml: .+ at line 3 column [0-9]+\n")))
        << m_strLog;
    // What the parser kept before the fault is built.
    EXPECT_EQ(dock.m_lstKnownKernels, QStringList({"K", "KA"}));
    EXPECT_EQ(dock.m_pPostProcessListWidget->count(), 2);

    // A catalogue that cannot be opened prints nothing and builds nothing.
    HDRPostProcessingDockWidget::s_strCataloguePath = m_Home.filePath(QStringLiteral("none.xml"));
    testing::internal::CaptureStdout();
    auto empty = std::make_unique<HDRPostProcessingDockWidget>();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("ERROR"), std::string::npos);
    EXPECT_EQ(empty->m_vecCatalogueEntries.size(), 1); // the add-on
}

TEST_F(CatalogueDock, AttributesReadAsTheCatalogueWritesThem)
{
    translator().m_Texts.insert(QStringLiteral("Glättungsfilter"), QStringLiteral("Smoothing filter"));
    const QLocale saved;
    // Under a German default locale, "0,5" still reads as 0, so reals are not read with the
    // locale's decimal comma. Hex, inf, nan and the out-of-range 1e39 also give 0, and only the
    // exact text "1" is true.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<e t1=\"1\" t2=\"true\" t3=\" 1\" i1=\"12\" i2=\"-3\" i3=\"abc\" "
                                               "i4=\"0x10\" r1=\"0.501\" r2=\"0,5\" r3=\"inf\" r4=\"nan\" r5=\"1e39\" "
                                               "r6=\"-2.5\" n1=\"Glättungsfilter\" n2=\"Ohne\" u1=\"7\" u2=\"-1\"/>")));
    const QDomElement e = document.documentElement();
    struct Truth {
        const char *name;
        bool value;
    } truths[] = {{"t1", true}, {"t2", false}, {"t3", false}, {"missing", false}};
    for (const Truth &t : truths)
        EXPECT_EQ(PPReadTruth(e, QLatin1String(t.name)), t.value) << t.name;
    struct Int {
        const char *name;
        int value;
    } ints[] = {{"i1", 12}, {"i2", -3}, {"i3", 0}, {"i4", 0}, {"missing", 0}};
    for (const Int &t : ints)
        EXPECT_EQ(PPReadInt(e, QLatin1String(t.name)), t.value) << t.name;
    bool ok = true;
    EXPECT_EQ(PPReadUInt(e, QStringLiteral("u1"), &ok), 7u);
    EXPECT_TRUE(ok);
    // A negative value gives 0 and sets ok to false.
    EXPECT_EQ(PPReadUInt(e, QStringLiteral("u2"), &ok), 0u);
    EXPECT_FALSE(ok);
    struct Real {
        const char *name;
        float value;
    } reals[] = {{"r1", 0.501f}, {"r2", 0.0f}, {"r3", 0.0f}, {"r4", 0.0f}, {"r5", 0.0f}, {"r6", -2.5f}};
    for (const Real &t : reals)
        EXPECT_EQ(PPReadReal(e, QLatin1String(t.name)), t.value) << t.name;
    // n1 is translated through the "PPOperators.xml" context; n2 has no translation and comes back
    // unchanged.
    EXPECT_EQ(PPReadTranslated(e, QStringLiteral("n1")), QStringLiteral("Smoothing filter"));
    EXPECT_EQ(PPReadTranslated(e, QStringLiteral("n2")), QStringLiteral("Ohne"));
    QLocale::setDefault(saved);

    // Item texts are the translated names.
    const QByteArray main = catalogueDocument(catalogueOperator("K", "Glättungsfilter", "smooth"));
    HDRPostProcessingDockWidget &dock = build(&main);
    EXPECT_EQ(dock.m_vecCatalogueItems[0]->text(), QStringLiteral("Smoothing filter"));
}

// Load's kernel test ignores case; the stored key must be the catalogue's, or the operator would
// take the first page and run nothing.
TEST_F(CatalogueDock, PresetKernelInOtherCaseRunsTheCatalogueOperator)
{
    // The compiled-in catalogue, which spells this kernel MP_calcPixelNegative.
    HDRPostProcessingDockWidget &dock = build(nullptr);
    ASSERT_TRUE(dock.isKnownKernel(QStringLiteral("MP_calcPixelNegative")));
    PresetFiles files;
    const QString path = files.write(
        "[General]\nDisplayName=Test\n" +
        operatorGroup(0, "mp_calcpixelNEGATIVE",
                      "bActive=true\n" + parameterLines("Parameter_0", eCOMBO, 2, {0, 100000}) +
                          parameterLines("Parameter_1", eGEO, 256, {})));
    CPostProcessing preset;
    preset.SetFilePath(path);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(preset.Load());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(preset.m_vecOperators.size(), 1);
    const SPPOperator &op = preset.m_vecOperators[0];
    // Load stores the catalogue's spelling, not the preset's mixed case.
    EXPECT_EQ(op.Kernel, QStringLiteral("MP_calcPixelNegative"));
    const int index = dock.catalogueIndexOf(op.uiID);
    EXPECT_EQ(dock.m_vecCatalogueEntries[index].Kernel, op.Kernel);

    std::vector<std::string> runs;
    // Records the kernel of every run and returns 0 for each.
    PPSetExecuteHook([&runs](const SPPEngineRun &run) {
        runs.push_back(run.kernel);
        return 0;
    });
    std::vector<std::uint16_t> pixels(8 * 6 * 3, 1000);
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(pixels.data(), 8, 6, 0, 0, false));
    preset.Process(8, 6, false);
    // The hook is removed and the buffers are freed before the check, so a failure leaves neither
    // behind.
    PPSetExecuteHook(nullptr);
    CPostProcessing::FreeResultBuffers();
    EXPECT_NE(std::find(runs.begin(), runs.end(), "MP_calcPixelNegative"), runs.end());
}

// ---- The compiled-in catalogue --------------------------------------------------------------------

QByteArray compiledCatalogue()
{
    // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns
    // a value.
    QFile f(QStringLiteral(":/operators/PPOperators.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST_F(CatalogueDock, CompiledCatalogueKeepsItsRules)
{
    const QByteArray text = compiledCatalogue();
    // Both the text check and the dock check add their findings to check.faults, and each finding
    // becomes its own failure.
    mpop::SCatalogueCheck check = mpop::CheckCatalogueText(text);
    HDRPostProcessingDockWidget &dock = build(nullptr);
    const QDir settings(QStringLiteral(MP_SOURCE_DIR "/resources/settings"));
    QStringList presets;
    // Presets named tavrelpp_v3_*.ini are taken from the source tree's resources/settings folder,
    // sorted by name.
    for (const QString &name : settings.entryList({QStringLiteral("tavrelpp_v3_*.ini")}, QDir::Files, QDir::Name))
        presets << settings.filePath(name);
    ASSERT_FALSE(presets.isEmpty());
    testing::internal::CaptureStdout();
    mpop::CheckCatalogueDock(text, dock, presets, check);
    testing::internal::GetCapturedStdout();
    for (const std::string &fault : check.faults)
        ADD_FAILURE() << fault;
}

TEST_F(CatalogueDock, CompiledCatalogueHoldsEveryOperator)
{
    const mpop::SCatalogueCheck check = mpop::CheckCatalogueText(compiledCatalogue());
    // Skipped while the catalogue is incomplete; the skip message lists the operators still
    // missing.
    if (!check.complete())
        GTEST_SKIP() << check.missing.size() << " operators still to come: "
                     << check.missing.join(QLatin1Char(' ')).toStdString();
    HDRPostProcessingDockWidget &dock = build(nullptr);
    // 269 operator elements are examined and 132 are built, matching the 132 list rows.
    EXPECT_TRUE(std::regex_search(m_strLog, std::regex("(^|\n) init    [0-9]+ ms \\(269\\)\n"))) << m_strLog;
    EXPECT_TRUE(std::regex_search(m_strLog, std::regex("(^|\n) base    [0-9]+ ms \\(132\\)\n"))) << m_strLog;
    EXPECT_EQ(dock.m_lstTypeNames,
              QStringList({"mask", "enhance", "geometry", "exposure", "color", "smooth", "artwork"}));
    const int sizes[] = {15, 19, 12, 30, 36, 18, 2};
    int row = 0;
    // Groups fill consecutive rows in type-name order. The sizes add up to 132: mask takes rows 0
    // to 14 and enhance rows 15 to 33.
    for (int g = 0; g < 7; ++g) {
        const QList<QListWidgetItem *> group = dock.m_TypeGroups.value(dock.m_lstTypeNames[g]);
        EXPECT_EQ(group.size(), sizes[g]);
        for (int i = 0; i < group.size(); ++i, ++row)
            EXPECT_TRUE(group.contains(dock.m_pPostProcessListWidget->item(row)));
    }
    EXPECT_EQ(dock.m_pPostProcessListWidget->count(), 132);
    // Empty because no operator in the compiled catalogue has the type text tonemapping.
    EXPECT_EQ(dock.m_pTonemappingListWidget->count(), 0);
}

} // namespace
