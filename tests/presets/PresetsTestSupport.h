/*
 * Builds an HDRPresetsDockWidget inside a scratch folder that is made the process's current
 * folder, with its "settings/" subfolder holding the system presets. RecordingShell implements
 * IShellServices: it answers the dock's add-on queries from its addons map and logs every action
 * request as an ordered string in calls, with exit codes in endCodes and released post-processing
 * objects in forgotten. SetUp prepares the folders, the shell and the statistic in that order. A
 * test then writes preset files with writePreset, calls makeDock, and reads the result through
 * titles, shownTitles and highlightedTitles. TearDown destroys the dock before the shell it points
 * to. SSmallSeries installs a global current exposure series with a filled preview for as long as
 * it lives.
 */
#pragma once
// A presets dock in a scratch current folder (its "settings/" holds the system presets) under a
// shell that records what the dock asks of the window.

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRExposureLabel.h"
#include "gui/Modal.h"
#include "gui/HelperServices.h"
#include "gui/ShellServices.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QDir>
#include <optional>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <memory>

// Tests compare calls with exact string lists, so each logged entry carries a prefix that names
// the request and the title of the box involved.
class RecordingShell : public IShellServices {
public:
    // One add-on slot: the preset name prefix it reports and whether it counts as active.
    struct SAddon {
        QString prefix;
        bool active = true;
    };
    // Keyed by slot number; a slot missing from the map reports an empty prefix and is inactive.
    QMap<int, SAddon> addons;
    // Entries in the order received: "event:<id>", "apply:<title>", "thumbnail:<title>" or
    // "run:<title>".
    QStringList calls;
    QList<int> endCodes;
    // Off by default, so thumbnail requests are only logged; when on, they also make the box
    // compute its preview.
    bool renderThumbnails = false;

    // QMap::value gives a default SAddon for an unknown slot, so its prefix is an empty string.
    QString getAddonPresets(int slot) const override { return addons.value(slot).prefix; }
    // The contains check is needed because a default SAddon has active = true, so value() alone
    // would report every unknown slot as active.
    bool isAddonActive(int slot) const override { return addons.contains(slot) && addons.value(slot).active; }
    // The name comes from the slot number alone: slot 2 gives "addon2.xml".
    QString getAddonPPXml(int slot) const override { return QStringLiteral("addon%1.xml").arg(slot); }
    void addUsageEvent(const QString &id) override { calls << QStringLiteral("event:") + id; }
    // The post-processing pointer is ignored; only the box's title is logged, after "apply:".
    void updatePostProcessing(CPostProcessing *, HDRPresetGroupBox *box) override
    {
        calls << QStringLiteral("apply:") + box->title();
    }
    // The flag decides the prefix: thumbnail true logs "thumbnail:A" for a box titled "A", false
    // logs "run:A".
    void updatePostProcessing(CPostProcessing *, HDRPresetGroupBox *box, bool thumbnail) override
    {
        calls << (thumbnail ? QStringLiteral("thumbnail:") : QStringLiteral("run:")) + box->title();
        if (thumbnail && renderThumbnails)
            box->calculatePreview();
    }
    void endStartup(int exitCode) override { endCodes << exitCode; }
    // Every pointer the dock hands back is kept in order; a delete test expects exactly one here.
    QList<CPostProcessing *> forgotten;
    void forgetPostProcessing(CPostProcessing *pp) override { forgotten << pp; }
};

class PresetsDockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before any dock exists, so every dock in a test sees one worker and a 1920x1080
        // screen.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        // A failed ASSERT in SetUp skips the rest of SetUp, so no folder switch happens when the
        // temporary folder could not be made.
        ASSERT_TRUE(folder.isValid());
        // The current folder is process-wide, so TearDown must put the previous one back for the
        // tests that follow.
        previousFolder = QDir::currentPath();
        // "settings/" is created by absolute path before the switch, so that the relative
        // "settings/" then resolves inside the scratch folder.
        QDir(folder.path()).mkpath(QStringLiteral("settings"));
        QDir::setCurrent(folder.path());
        // Tests write their user presets straight into this folder, so it must exist before the
        // first writePreset.
        QDir().mkpath(userFolder());
        shell = std::make_unique<RecordingShell>();
        // Built in place with the scratch path plus a trailing slash; the optional lets it be made
        // once that path is known.
        statistic.emplace(folder.path() + QStringLiteral("/"));
        // The shell keeps only a raw pointer. statistic is declared before shell, so it is
        // destroyed after it and outlives every use.
        shell->m_pHDRStatistic = &*statistic;
    }
    void TearDown() override
    {
        // The dock was built with shell.get(), so it goes first; resetting the shell first would
        // leave the dock holding a dangling pointer while it is destroyed.
        dock.reset();
        shell.reset();
        QDir::setCurrent(previousFolder);
        // Removes every user preset the test wrote; the scratch folder itself goes when the
        // QTemporaryDir is destroyed.
        QDir(userFolder()).removeRecursively();
    }
    static QString userFolder() { return Helper::PerUserFolder(); }
    // The add-ons' presets are kept under the per-user folder, in "Addons/settings/".
    static QString addonFolder() { return Helper::PerUserFolder() + QStringLiteral("Addons/settings/"); }
    // An absolute path into the scratch folder, with a trailing slash so that file names can be
    // appended directly.
    QString systemFolder() const { return folder.path() + QStringLiteral("/settings/"); }

    // A preset file; a kernel name gives it one operator of that kernel.
    static QString writePreset(const QString &path, const QString &name, const QString &category,
                               const QString &tag = QString(), unsigned stamp = 1000,
                               const QString &kernel = QString())
    {
        // Creates missing parent folders, so nested paths such as an add-on's folder can be
        // written directly.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The first arg fills %1 and %2 and the second fills %3: category "natural", name "A" and
        // stamp 1000 give "Category=natural", "DisplayName=A", "TimeStamp=1000".
        QString text = QStringLiteral("[General]\nCategory=%1\nDisplayName=%2\nTimeStamp=%3\n").arg(category, name).arg(stamp);
        if (!tag.isEmpty())
            text += QStringLiteral("SearchTag=\"%1\"\n").arg(tag);
        // The operator is written as its own group, "Operator_000000", and is active with eType 3.
        if (!kernel.isEmpty())
            text += QStringLiteral("\n[Operator_000000]\nKernel=%1\nbActive=true\neType=3\n").arg(kernel);
        QFile file(path);
        // EXPECT rather than ASSERT: a file that fails to open is reported, nothing is written,
        // and the path is still returned.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        // Returning the path lets callers nest the call, as in bytesOf(writePreset(...)).
        return path;
    }

    // Builds the dock with its timing lines kept out of the test output.
    HDRPresetsDockWidget *makeDock()
    {
        // The old dock is destroyed before the new one is built, so only one dock exists at a
        // time.
        dock.reset();
        // Capture and retrieval must bracket the construction exactly; the captured text stays in
        // constructionLog for tests to inspect.
        testing::internal::CaptureStdout();
        dock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), shell.get());
        constructionLog = testing::internal::GetCapturedStdout();
        return dock.get();
    }
    QStringList titles() const
    {
        QStringList list;
        // Every box, visible or not, in the dock's own order.
        for (HDRPresetGroupBox *box : dock->m_vecPresetGroupBoxes)
            list << box->title();
        return list;
    }
    QStringList shownTitles() const
    {
        QStringList list;
        // Only boxes whose m_bVisibleState is set, which is how the category filter and the search
        // show up in tests.
        for (HDRPresetGroupBox *box : dock->m_vecPresetGroupBoxes)
            if (box->m_bVisibleState)
                list << box->title();
        return list;
    }
    QStringList highlightedTitles() const
    {
        QStringList list;
        // Boxes whose isHighlighted() is true; tests expect at most one here.
        for (HDRPresetGroupBox *box : dock->m_vecPresetGroupBoxes)
            if (box->isHighlighted())
                list << box->title();
        return list;
    }

    // Declared first, so it is destroyed last, after every member that may still refer to its
    // files.
    QTemporaryDir folder;
    QString previousFolder;
    std::optional<HDRStatistic> statistic;
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<HDRPresetsDockWidget> dock;
    // Whatever the dock printed while it was being built in makeDock.
    std::string constructionLog;
};

// The current series with a small preview picture of its own.
struct SSmallSeries {
    SSmallSeries()
    {
        series = std::make_unique<CExposureSeries>();
        // A 64x48 series whose preview is half as large in each direction, 32x24.
        series->m_iWidth = 64;
        series->m_iHeight = 48;
        series->m_iPreviewWidth = 32;
        series->m_iPreviewHeight = 24;
        // Allocate must succeed before the preview buffer may be filled below.
        EXPECT_TRUE(series->Allocate());
        // 32 * 24 * 3 = 2304 values, three per preview pixel; the & 0xFFFF wraps large products,
        // so i = 676 gives 65572, which becomes 36.
        for (int i = 0; i < 32 * 24 * 3; ++i)
            series->m_pPreviewImage[i] = std::uint16_t((i * 97) & 0xFFFF);
        // Every reader of the global pointer now sees this series until the object is destroyed.
        g_pCurrentExposureSeries = series.get();
    }
    ~SSmallSeries()
    {
        // Cleared only if the global still points here, so a series installed later by another
        // object stays in place.
        if (g_pCurrentExposureSeries == series.get())
            g_pCurrentExposureSeries = nullptr;
    }
    std::unique_ptr<CExposureSeries> series;
};
