// The system presets the program ships: each loads, runs only built operators that the catalogue
// offers, and carries the rows of each operator's catalogue page in grouped order.

#include "tests/postprocessing/PresetTestFiles.h"

#include "engine/core/MP_Dispatcher.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QXmlStreamReader>

#include <vector>

namespace {

// Row kinds of each operator the catalogue builds, in the grouped order of its page.
QHash<QString, std::vector<int>> cataloguePages()
{
    // Builds a map from each built operator's kernel name to its list of row kinds. Only operators
    // with visible="1" and a version of 3 or less count as built.
    QHash<QString, std::vector<int>> pages;
    QFile f(QStringLiteral(MP_SOURCE_DIR "/resources/operators/PPOperators.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString kernel;
    const QStringList order = {QStringLiteral("slider"), QStringLiteral("position"), QStringLiteral("line"),
                               QStringLiteral("spline"), QStringLiteral("color"),    QStringLiteral("combo"),
                               QStringLiteral("geometry")};
    // The kinds are in the same order as the tag names in order, so counts[g] and kinds[g] refer
    // to the same row kind.
    const int kinds[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};
    int counts[7] = {};
    while (!xml.atEnd()) {
        xml.readNext();
        // This check comes before the start-element filter below, because end elements would
        // otherwise be skipped. The rows are written grouped by kind, not in file order. For
        // example, two sliders and a colour in any order give {eSLIDER, eSLIDER, eCOLOR}.
        if (xml.isEndElement() && xml.name() == QLatin1String("operator") && !kernel.isEmpty()) {
            std::vector<int> &rows = pages[kernel];
            for (int g = 0; g < 7; ++g)
                rows.insert(rows.end(), counts[g], kinds[g]);
            // Clearing the kernel means a later end tag does not add the same rows twice. An
            // operator that is not built leaves the kernel empty and is never added.
            kernel.clear();
        }
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("operator")) {
            // The counts restart at each operator, so rows from one operator never spill into the
            // next.
            std::fill(std::begin(counts), std::end(counts), 0);
            const bool built = a.value(QLatin1String("visible")) == QLatin1String("1") &&
                               a.value(QLatin1String("version")).toInt() <= 3;
            kernel = built ? a.value(QLatin1String("kernel")).toString() : QString();
        } else if (order.contains(xml.name().toString())) {
            ++counts[order.indexOf(xml.name().toString())];
        }
    }
    EXPECT_FALSE(xml.hasError());
    return pages;
}

TEST(SystemPresets, LoadAndFitTheCatalogue)
{
    const QHash<QString, std::vector<int>> pages = cataloguePages();
    auto dockOwner = std::make_unique<HDRPostProcessingDockWidget>();
    HDRPostProcessingDockWidget &dock = *dockOwner;
    // The dock's known kernels are exactly the built operators from the catalogue.
    dock.m_lstKnownKernels = pages.keys();

    const QDir settings(QStringLiteral(MP_SOURCE_DIR "/resources/settings"));
    // Only "tavrelpp_v3_*.ini" files count, sorted by name, and there must be at least three.
    const QStringList files = settings.entryList({QStringLiteral("tavrelpp_v3_*.ini")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3);
    const QStringList categories = {QStringLiteral("natural"),      QStringLiteral("surreal"),
                                    QStringLiteral("landscape"),    QStringLiteral("architecture"),
                                    QStringLiteral("portrait"),     QStringLiteral("artistic")};
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        CPostProcessing preset;
        preset.SetFilePath(settings.filePath(name));
        testing::internal::CaptureStdout();
        EXPECT_TRUE(preset.Load());
        // A clean load prints nothing to standard output; any printed text fails the preset.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_FALSE(preset.GetDisplayName().isEmpty());
        EXPECT_TRUE(categories.contains(preset.GetCategory())) << preset.GetCategory().toStdString();
        EXPECT_NE(preset.GetTimeStamp(), 0u);
        ASSERT_FALSE(preset.m_vecOperators.isEmpty());
        EXPECT_TRUE(valuesInRange(preset));
        for (const SPPOperator &op : preset.m_vecOperators) {
            SCOPED_TRACE(op.Kernel.toStdString());
            EXPECT_TRUE(op.bActive);
            const MP_KernelDispatchEntry *entry = MP_FindKernelDispatchEntry(op.Kernel.toUtf8().constData());
            ASSERT_NE(entry, nullptr);
            // Each kernel needs a dispatch entry with a working driver. That is either
            // driverWithLead, or a driver that is not MP_KernelNotBuiltYet.
            EXPECT_TRUE(entry->driverWithLead || (entry->driver && entry->driver != &MP_KernelNotBuiltYet));
            std::vector<int> rows;
            for (const SPPParameter &p : op.Parameters)
                rows.push_back(p.eType);
            // value() gives an empty vector for a kernel missing from the catalogue. Such an
            // operator passes only if it has no parameters; otherwise its rows must match the
            // catalogue page in count and in grouped order.
            EXPECT_EQ(rows, pages.value(op.Kernel));
        }
    }
}

} // namespace
