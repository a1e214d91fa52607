// The RAW module's previews: developing the large view and the thumbnails one at a time on the
// worker, the strip's entries, and the large view's zoom, mouse, pickers, grid and rotation line.
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "raw/CRawModule.h"
#include "raw/controls/CRawModuleControl.h"
#include "raw/controls/CRawModuleControls.h"
#include "raw/controls/CRawModuleCustomControls.h"
#include "raw/views/CRawModuleCalcThread.h"
#include "raw/views/CRawModuleExposure.h"
#include "raw/views/CRawModuleExposureLabel.h"
#include "raw/views/CRawModuleExposureSeries.h"
#include "raw/views/CRawModuleImage.h"
#include "tests/raw/RawTestSupport.h"
#include "tests/raw/RawViewsSupport.h"

#include <QtCore/QSignalMapper>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using R = SRawModuleData;

namespace {

// Collects every Qt message that reports a thread destroyed while still running; TearDown expects
// it empty and joins its entries into the failure text.
QStringList g_Destroyed;
// The handler that was active before SetUp, kept so messages are chained to it and so TearDown can
// put it back.
QtMessageHandler g_PreviousHandler = nullptr;

// A QThread destroyed while it runs is a fault of ours, whether or not the process survives it.
void failOnRunningThread(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only the message text is matched, so any message containing this phrase is collected
    // whatever its type; all other messages just pass through.
    if (message.contains(QStringLiteral("Destroyed while thread is still running")))
        g_Destroyed << message;
    // Forwarding keeps the usual output; the check guards the case where no earlier handler was
    // returned.
    if (g_PreviousHandler)
        g_PreviousHandler(type, context, message);
}

// A picture whose development visibly differs from it.
void fillPattern(std::vector<uint16_t> &pixels, int seed)
{
    // The mix of index, seed and index / 3 keeps neighbouring channels and buffers apart, masked
    // to 16 bits: with seed 1, value 0 is 4099, value 1 is 7919 + 4099 = 12018, value 3 is 23757 +
    // 4099 + 131 = 27987.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint16_t((i * 7919u + size_t(seed) * 4099u + (i / 3) * 131u) & 0xffff);
}

// Fixture for one series shown in the dialog: exposures are added with buffers owned by `pixels`,
// Open builds and shows the dialog, and RunToEnd waits until the worker has nothing left to
// develop.
class RawPreviewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Two workers and a 1920 x 1080 screen are set before the start values are applied, so
        // those values see this setup.
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        MP_SettingsApplyStartValues();
        MP_UI_SetVerbose(0);
        // The CPU calc mode is forced before any dialog exists, so every development in these
        // tests runs in that mode.
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        // ClearRegistry runs here and again in TearDown, so each test both starts and ends with it
        // cleared.
        rawtest::ClearRegistry();
        g_Destroyed.clear();
        // The handler goes in before any thread can exist, so a warning from any point in the test
        // is caught.
        g_PreviousHandler = qInstallMessageHandler(failOnRunningThread);
        // The shell is given this fixture's series before Open creates the dialog.
        shell.series = &series;
        // 64 x 48 matches the size most tests give their exposures.
        series.m_iWidth = 64;
        series.m_iHeight = 48;
    }
    void TearDown() override
    {
        // The dialog goes first, before the exposures are deleted and before the handler check
        // below, so a thread torn down while it runs during teardown is still collected.
        module.reset();
        ClearExposures();
        // The earlier handler is restored before the expectations, so their output takes the
        // normal path.
        qInstallMessageHandler(g_PreviousHandler);
        EXPECT_TRUE(g_Destroyed.isEmpty()) << g_Destroyed.join(QLatin1Char('\n')).toStdString();
        // No development may outlive the dialog: the global worker pointer must be null once it is
        // gone.
        EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
        // The buffers are dropped only after ClearExposures, since every exposure points into
        // them.
        pixels.clear();
        rawtest::ClearRegistry();
    }
    // The pictures are the test's: an exposure would free them.
    void ClearExposures()
    {
        for (CExposure *e : series.m_Exposures) {
            // Both pointers are cleared because both the full picture and the preview point into
            // `pixels`.
            e->m_pImage = e->m_pPreviewImage = nullptr;
            delete e;
        }
        series.m_Exposures.clear();
    }
    // An exposure of w x h with a preview of pw x ph; both pictures owned by the test.
    CExposure *AddExposure(int w, int h, int pw, int ph, bool dark = false, bool master = false)
    {
        auto *e = new CExposure;
        // File names follow the series position: e0.CR2, e1.CR2, and so on.
        e->m_strFileName = QStringLiteral("e%1.CR2").arg(series.m_Exposures.size());
        e->m_bDark = dark;
        e->m_bMaster = master;
        // Three 16-bit channels per pixel, sized in size_t: 64 x 48 gives 9216 values.
        pixels.emplace_back(size_t(w) * size_t(h) * 3);
        // The seed is the buffer count after the push, so exposure k's full picture is pixels[2k]
        // with seed 2k + 1 and its preview pixels[2k + 1] with seed 2k + 2. Growing the outer
        // vector moves the inner vectors, which keeps their heap storage, so pointers already
        // handed to earlier exposures stay valid.
        fillPattern(pixels.back(), int(pixels.size()));
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_pImage = pixels.back().data();
        pixels.emplace_back(size_t(pw) * size_t(ph) * 3);
        fillPattern(pixels.back(), int(pixels.size()));
        e->m_iPreviewWidth = pw;
        e->m_iPreviewHeight = ph;
        e->m_pPreviewImage = pixels.back().data();
        series.m_Exposures.push_back(e);
        return e;
    }
    // The dialog on screen with its strip built, as a run shows it.
    void Open()
    {
        // The steps follow a run: dialog, its views, PrepareShow on the controls, Init of the
        // large view, then the strip built from the series before the window is shown.
        module = std::make_unique<CRawModule>();
        image = qobject_cast<CRawModuleImage *>(module->m_pImage);
        strip = qobject_cast<CRawModuleExposureSeries *>(module->m_pExposureSeries);
        module->m_pControls->PrepareShow();
        image->Init();
        strip->SetUpExposures();
        module->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(module.get()));
    }
    std::vector<CRawModuleLabel *> Labels() const
    {
        // The large view comes first, then each strip entry's label in strip order; RunToEnd and
        // AnyPending both scan in this order.
        std::vector<CRawModuleLabel *> labels{image};
        for (CRawModuleExposure *item : strip->m_Exposures)
            labels.push_back(item->m_pLabel);
        return labels;
    }
    bool AnyPending() const
    {
        // A label counts as pending while its m_bCalculating flag is set, whether or not a thread
        // is working on it right now.
        for (CRawModuleLabel *label : Labels())
            if (label->m_bCalculating)
                return true;
        return false;
    }
    // Records which label finished, in order, until nothing is left to develop.
    QStringList RunToEnd()
    {
        QStringList finished;
        std::vector<QMetaObject::Connection> connections;
        for (CRawModuleLabel *label : Labels()) {
            // A thumbnail is named by its series exposure index, not by its strip position, so
            // "thumb2" can be the second entry of the strip.
            const QString name = label == image ? QStringLiteral("view")
                                                : QStringLiteral("thumb%1").arg(
                                                      static_cast<CRawModuleExposureLabel *>(label)->m_pOwner->m_iExposureIndex);
            // Each finish is logged as name:value with the value the signal carries; the lambda
            // holds `finished` by reference, which is why every connection is cut before the list
            // is returned.
            connections.push_back(QObject::connect(label, &CRawModuleLabel::SigUpdate, [&finished, name](quint32 w) {
                finished << name + QStringLiteral(":") + QString::number(w);
            }));
        }
        // Each finish starts the next pending label at once: the pointer is null only at the end.
        EXPECT_TRUE(QTest::qWaitFor([] { return !g_pRawModuleCalcThread; }, 60000));
        // Events still queued once the pointer is null are delivered here, before the connections
        // are cut, so a late finish is still logged.
        QCoreApplication::processEvents();
        for (const auto &c : connections)
            QObject::disconnect(c);
        return finished;
    }
    // The picture as the series' development gives it with the dialog's values.
    std::vector<uint16_t> Developed(const std::vector<uint16_t> &source, int w, int h)
    {
        // The source is copied, so the development call gets a writable buffer that is not the
        // caller's reference picture.
        std::vector<uint16_t> copy = source, out(source.size());
        series.CalcRAWAdjustOnBuffer(module->m_CurrentData, w, h, copy.data(), out.data(), -1, 0.0f, 1.0f, 1.0f);
        return out;
    }

    rawtest::CViewShell shell;
    CExposureSeries series;
    // Owns every picture buffer the exposures point at; it is cleared only in TearDown.
    std::vector<std::vector<uint16_t>> pixels;
    std::unique_ptr<CRawModule> module;
    // `image` and `strip` point into `module` and are valid only while it exists.
    CRawModuleImage *image = nullptr;
    CRawModuleExposureSeries *strip = nullptr;
};

} // namespace

// One change develops the large view first, then each thumbnail in strip order, one at a time,
// and the large view shows exactly the series' development of the selected exposure.
TEST_F(RawPreviewTest, OneChangeDevelopsTheViewThenTheThumbnailsOneAtATime)
{
    // Exposure 0 is the master, 1 is dark, 2 is plain; the strip shows two entries, 0 and 2, and
    // the dark one is left out.
    AddExposure(64, 48, 64, 48, false, true);
    AddExposure(64, 48, 64, 48, true);
    AddExposure(64, 48, 64, 48);
    // By AddExposure's layout, pixels[0] is exposure 0's full picture and pixels[5] is exposure
    // 2's preview. They are copied before anything can develop them.
    const std::vector<uint16_t> full0 = pixels[0], preview2 = pixels[5];
    Open();
    ASSERT_TRUE(strip->isVisible());
    ASSERT_EQ(strip->m_Exposures.size(), 2);
    // A non-default exposure value makes the developed picture differ from its source.
    module->m_CurrentData.SetValue(R::eEXPOSE_EV, 0.7f);

    module->OnUpdate(7);
    ASSERT_NE(g_pRawModuleCalcThread, nullptr);
    // The running thread is parented to the label it develops, which shows who went first.
    EXPECT_EQ(g_pRawModuleCalcThread->parent(), image) << "the large view goes first";
    EXPECT_TRUE(module->IsCapturing());
    for (CRawModuleLabel *label : Labels())
        EXPECT_TRUE(label->m_bCalculating);
    // Three finishes, each sending 4: the view, then the thumbnails in strip order under their
    // series indices 0 and 2.
    EXPECT_EQ(RunToEnd(), (QStringList{"view:4", "thumb0:4", "thumb2:4"}));
    EXPECT_FALSE(AnyPending());
    EXPECT_FALSE(module->IsCapturing());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Picture 2 is the developed result; the right-button case in RawViewMouseTest shows picture 1
    // as the undeveloped source.
    EXPECT_EQ(image->m_iShownPicture, 2);
    EXPECT_EQ(image->m_iExposureIndex, 0);
    ASSERT_EQ(image->m_ResultPicture.size, QSize(64, 48));
    EXPECT_EQ(std::vector<uint16_t>(image->m_ResultPicture.data, image->m_ResultPicture.data + 64 * 48 * 3),
              Developed(full0, 64, 48));
    EXPECT_EQ(image->pixmap().size(), QSize(64, 48));
    // The thumbnail buffer is shared: the last one developed (series exposure 2) is in it.
    CRawModuleExposureLabel *last = strip->m_Exposures[1]->m_pLabel;
    // Strip position 1 holds series exposure 2, the last thumbnail developed.
    EXPECT_EQ(last->m_iExposureIndex, 2);
    EXPECT_EQ(std::vector<uint16_t>(last->m_ResultPicture.data, last->m_ResultPicture.data + 64 * 48 * 3),
              Developed(preview2, 64, 48));
    // The pixmap keeps the high byte of each 16-bit channel, row-major with three values per
    // pixel: pixel (5, 7) starts at (7 * 64 + 5) * 3 = 1359, and a channel of 0xABCD shows as
    // 0xAB.
    const QRgb shown = last->pixmap().toImage().pixel(5, 7);
    const uint16_t *p = last->m_ResultPicture.data + (7 * 64 + 5) * 3;
    EXPECT_EQ(shown, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));

    // Many changes in a row: each only re-arms the pending flags; all ends idle.
    for (int i = 0; i < 50; ++i) {
        // Events are processed only when i is a multiple of 7 (i = 0, 7, …, 49, eight times), so
        // most updates arrive while a development is already running.
        module->OnUpdate(3);
        if (i % 7 == 0)
            QCoreApplication::processEvents();
    }
    RunToEnd();
    EXPECT_FALSE(AnyPending());
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);

    // Scrolling after the end asks for nothing; clicking a thumbnail develops only the view.
    QSignalSpy stripUpdates(strip, &CRawModuleExposureSeries::SigUpdate);
    // With nothing pending, a slider change sends no update.
    strip->OnSliderValueChanged(3);
    EXPECT_EQ(stripUpdates.count(), 0);
    // Mapping the second entry acts as its click: one update with 5, and only the large view
    // develops again.
    strip->m_pSignalMapper->map(strip->m_Exposures[1]);
    ASSERT_EQ(stripUpdates.count(), 1);
    EXPECT_EQ(stripUpdates.at(0).at(0).toUInt(), 5u);
    EXPECT_EQ(RunToEnd(), QStringList{"view:4"});
    EXPECT_EQ(image->m_iExposureIndex, 2) << "list position 1 is series exposure 2";
}

// Without a selected exposure the view stays pending and the thumbnails still develop; a
// development the engine refuses is not shown as done, and is tried again at the next pass.
TEST_F(RawPreviewTest, NoSelectionAndARefusedDevelopment)
{
    // Two plain exposures and no master, so nothing is selected.
    AddExposure(64, 48, 64, 48);
    AddExposure(64, 48, 64, 48);
    Open();
    ASSERT_EQ(strip->GetSelectedIndex(), -1) << "no master";
    module->OnUpdate(3);
    // Only the thumbnails finish; the view stays pending and its pixmap stays empty.
    EXPECT_EQ(RunToEnd(), (QStringList{"thumb0:4", "thumb1:4"}));
    EXPECT_TRUE(image->m_bCalculating);
    EXPECT_TRUE(image->pixmap().isNull());

    // Selecting entry 0 develops the view, giving a picture to compare the refused pass against.
    strip->OnExposureClicked(0);
    EXPECT_EQ(RunToEnd(), QStringList{"view:4"});
    const QImage before = image->pixmap().toImage();
    // Counts view finishes only from here on, so the refused pass must add none.
    QSignalSpy finishes(image, &CRawModuleLabel::SigUpdate);
    {
        // While the hold exists, the worker still starts and ends, but, as the checks in this
        // block show, the view is neither finished nor shown and stays wanted.
        const MP_EngineHoldScope hold;
        ASSERT_TRUE(hold.held());
        module->m_CurrentData.SetValue(R::eEXPOSE_EV, 0.8f);
        module->OnUpdate(3);
        ASSERT_NE(g_pRawModuleCalcThread, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([] { return !g_pRawModuleCalcThread; }, 60000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(image->m_bCalculating) << "refused: still wanted";
        EXPECT_FALSE(module->IsCapturing());
        EXPECT_EQ(image->pixmap().toImage(), before) << "nothing shown as developed";
        EXPECT_EQ(finishes.count(), 0);
    }
    // With the hold gone, a new pass develops the still-pending view first, then both thumbnails.
    module->OnUpdate(0);
    EXPECT_EQ(RunToEnd(), (QStringList{"view:4", "thumb0:4", "thumb1:4"}));
    EXPECT_FALSE(AnyPending());
    EXPECT_NE(image->pixmap().toImage(), before);
}

// Thumbnails come from the preview at about 160 x 120; the view develops the full picture.
TEST_F(RawPreviewTest, BufferSizes)
{
    struct Case {
        QSize preview, thumbnail;
    };
    // The expected sizes show a preview brought to a height of 120 with its aspect kept: 300 x 200
    // (1.5) gives 180 x 120, 2000 x 1333 also rounds to 180 x 120, and 120 x 90 is already small
    // enough and stays as it is.
    const Case cases[] = {{{300, 200}, {180, 120}}, {{2000, 1333}, {180, 120}}, {{120, 90}, {120, 90}}};
    for (const Case &c : cases)
        AddExposure(96, 64, c.preview.width(), c.preview.height());
    Open();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CRawModuleExposureLabel *thumb = strip->m_Exposures[i]->m_pLabel;
        // Each label is marked pending before its calculation is started directly, without
        // OnUpdate.
        thumb->SetPending();
        thumb->StartCalculation(i, module->m_CurrentData);
        ASSERT_NE(g_pRawModuleCalcThread, nullptr);
        EXPECT_EQ(thumb->m_SourcePicture.size, cases[i].thumbnail);
        EXPECT_EQ(thumb->m_ResultPicture.data, thumb->m_SourcePicture.data) << "developed in place";
        // The work buffer holds at least the thumbnail: 180 x 120 x 3 = 64800 values.
        EXPECT_GE(quint64(thumb->GetBuffer().Count()),
                  quint64(cases[i].thumbnail.width()) * quint64(cases[i].thumbnail.height()) * 3u);
        RunToEnd();
        EXPECT_EQ(thumb->pixmap().size(), cases[i].thumbnail);
    }
    image->SetPending();
    // Index 1 is the second exposure; the view uses its full 96 x 64 picture, needing 96 x 64 x 3
    // = 18432 values.
    image->StartCalculation(1, module->m_CurrentData);
    EXPECT_EQ(image->m_SourcePicture.size, QSize(96, 64));
    EXPECT_EQ(image->m_ResultPicture.size, QSize(96, 64));
    EXPECT_GE(image->GetBuffer().Count(), 96u * 64u * 3u);
    RunToEnd();
    // Out-of-range indices do nothing.
    for (int index : {-1, 3}) {
        // With three exposures, -1 and 3 both lie outside; neither starts a thread.
        image->SetPending();
        image->StartCalculation(index, module->m_CurrentData);
        EXPECT_EQ(g_pRawModuleCalcThread, nullptr) << index;
    }
    // A picture too large for the work buffer gives up with no thread and no write.
    CExposure *huge = series.m_Exposures[0];
    // A three-value buffer stands behind 40000 x 40000 x 3 = 4.8 billion values, so a write into
    // it would show at once.
    std::vector<uint16_t> tiny(3);
    huge->m_pImage = tiny.data();
    huge->m_iWidth = 40000;
    huge->m_iHeight = 40000;
    image->SetPending();
    image->StartCalculation(0, module->m_CurrentData);
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
    EXPECT_FALSE(image->m_bCalculating);
    // `tiny` dies when the test returns, so the exposure is no longer left pointing at it.
    huge->m_pImage = nullptr;
}

// Deleting entries (or a thumbnail) while its development runs waits for it.
TEST_F(RawPreviewTest, RemovingTheStripWhileAThumbnailDevelops)
{
    AddExposure(64, 48, 64, 48);
    AddExposure(64, 48, 64, 48);
    Open();
    std::atomic<bool> started{false};
    // The hook runs on the worker before it develops; the 50 ms sleep keeps the development busy
    // while the strip is removed.
    CRawModuleCalcThread::s_BeforeDevelop = [&started] {
        started = true;
        QThread::msleep(50);
    };
    module->OnUpdate(2);
    ASSERT_NE(g_pRawModuleCalcThread, nullptr);
    // Removal must not begin before the worker is inside the hook, or the test would not cover a
    // running development.
    while (!started)
        QThread::yieldCurrentThread();
    // Returning means the running development has been waited for: right after the call the worker
    // pointer is null and the dialog no longer captures.
    strip->RemoveExposures();
    // The hook is a static shared by every later development, so it is cleared as soon as it has
    // served.
    CRawModuleCalcThread::s_BeforeDevelop = nullptr;
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
    EXPECT_FALSE(module->IsCapturing());
    EXPECT_TRUE(strip->m_Exposures.isEmpty());
    QCoreApplication::processEvents();
}

TEST_F(RawPreviewTest, StripEntries)
{
    struct Case {
        const char *name;
        // Each pair makes one exposure in series order.
        std::vector<std::pair<bool, bool>> exposures; // dark, master
        std::vector<int> shown;                       // series indices in strip order
        int selected;
        bool visible;
    };
    // Dark exposures are left out of the strip. The last master selects its strip position, a dark
    // master selects nothing, and a strip with a single entry is hidden.
    const Case cases[] = {
        {"dark first", {{true, false}, {false, true}, {false, false}}, {1, 2}, 0, true},
        {"dark master", {{false, false}, {true, true}, {false, false}}, {0, 2}, -1, true},
        {"later master wins", {{false, true}, {false, false}, {false, true}}, {0, 1, 2}, 2, true},
        {"one developable", {{false, true}, {true, false}}, {0}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog is destroyed before the exposures it shows are deleted.
        module.reset();
        ClearExposures();
        for (const auto &[dark, master] : c.exposures)
            AddExposure(8, 8, 8, 8, dark, master);
        Open();
        std::vector<int> shown;
        for (CRawModuleExposure *item : strip->m_Exposures)
            shown.push_back(item->m_iExposureIndex);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(strip->GetSelectedIndex(), c.selected);
        EXPECT_EQ(strip->isVisible(), c.visible);
        // A master's mark shows only on master entries and only while the strip itself is visible.
        for (CRawModuleExposure *item : strip->m_Exposures)
            EXPECT_EQ(item->m_pMasterLabel->isVisible(), item->m_bMaster && c.visible);
        if (c.selected < 0) {
            module->OnUpdate(1);
            RunToEnd();
            EXPECT_TRUE(image->pixmap().isNull()) << "no selection, no view";
        }
        // The second entry maps to its list position, whatever its series index.
        QSignalSpy clicks(strip, &CRawModuleExposureSeries::SigUpdate);
        // A real press on the second entry selects strip position 1 and develops that entry's
        // series exposure in the view.
        if (strip->m_Exposures.size() > 1) {
            QTest::mousePress(strip->m_Exposures[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            EXPECT_EQ(strip->GetSelectedIndex(), 1);
            RunToEnd();
            EXPECT_EQ(image->m_iExposureIndex, c.shown[1]);
        }
    }
    module.reset();

    // Many exposures: the list grows past its inline room.
    ClearExposures();
    // 300 empty exposures with only the last one a master.
    for (int i = 0; i < 300; ++i) {
        auto *e = new CExposure;
        e->m_bMaster = i == 299;
        series.m_Exposures.push_back(e);
    }
    // A strip without a parent, built straight from the fixture's series.
    CRawModuleExposureSeries many(nullptr);
    many.SetUpExposures();
    EXPECT_EQ(many.m_Exposures.size(), 300);
    EXPECT_EQ(many.GetSelectedIndex(), 299);
    // The signal mapper knows each entry by its list position, up to the last.
    EXPECT_EQ(many.m_pSignalMapper->mapping(299), many.m_Exposures[299]);
    // Shown, the strip scrolls its selected (last) entry into view; without a selection, to the top.
    many.resize(many.width(), 400);
    // At a height of 400 the 300 entries cannot all fit, so showing must scroll for the selected
    // one.
    many.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&many));
    EXPECT_GT(many.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(many.m_Exposures[299]->visibleRegion().isEmpty());
    many.hide();
    // With the selection cleared, showing again scrolls back to the top.
    many.m_Exposures[299]->m_bSelected = false;
    many.show();
    EXPECT_EQ(many.verticalScrollBar()->value(), 0);
    many.hide();
    many.RemoveExposures();
    // Removal empties the layout and forgets the mapper's entries.
    EXPECT_EQ(many.m_pLayout->count(), 0);
    EXPECT_EQ(many.m_pSignalMapper->mapping(0), nullptr);
}

namespace {

// A view with a 500 x 250 inner rectangle on screen, showing a 1000 x 500 picture.
class RawViewMouseTest : public testing::Test {
protected:
    // A view of its own is added to the dialog and given a fixed 506 x 256; the 1000 x 500 grey
    // picture has the same 2:1 shape as the 500 x 250 inner rectangle.
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        rawtest::ClearRegistry();
        module = std::make_unique<CRawModule>();
        module->m_pControls->PrepareShow();
        module->OnUpdate(4);
        view = new CRawModuleImage(module.get());
        view->setFixedSize(506, 256);
        QPixmap picture(1000, 500);
        picture.fill(QColor(128, 128, 128));
        view->setPixmap(picture);
        module->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(module.get()));
        // The view rectangle is computed only after the window is exposed, from the final widget
        // size.
        view->UpdateViewRect();
    }
    void TearDown() override
    {
        module.reset();
        rawtest::ClearRegistry();
    }
    void Wheel(int delta)
    {
        // One notch is an angle delta of 120, sent at (250, 125) on the view.
        QWheelEvent event(QPointF(250, 125), view->mapToGlobal(QPointF(250, 125)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }
    void Mouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, QPoint position)
    {
        // Presses and double clicks hold their button; moves and releases hold none, so drags here
        // move with no button held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
        QMouseEvent event(type, QPointF(position), target->mapToGlobal(QPointF(position)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint position) { Mouse(view, type, button, position); }
    std::unique_ptr<CRawModule> module;
    CRawModuleImage *view = nullptr;
};

} // namespace

TEST_F(RawViewMouseTest, ZoomWheelDoubleClickAndTheRightButton)
{
    EXPECT_FLOAT_EQ(view->GetMaxZoom(), 20.0f);
    QSignalSpy updates(view, &CRawModuleLabel::SigUpdate);
    // Each notch multiplies the zoom by 1.1: three give 1.331, one back gives 1.21, and each sends
    // one update.
    for (int i = 0; i < 3; ++i)
        Wheel(120);
    EXPECT_NEAR(view->m_fZoom, 1.331f, 1e-5);
    EXPECT_EQ(updates.count(), 3);
    Wheel(-120);
    EXPECT_NEAR(view->m_fZoom, 1.21f, 1e-5);
    // In either pick mode the wheel leaves the zoom unchanged.
    for (auto mode : {CRawModuleImage::eMode_PickColor, CRawModuleImage::eMode_PickRotate}) {
        view->m_eMode = mode;
        Wheel(120);
        EXPECT_NEAR(view->m_fZoom, 1.21f, 1e-5) << mode;
    }
    view->m_eMode = CRawModuleImage::eMode_None;

    // Back to 1, then one picture pixel per screen pixel centred on the click, then back to 1.
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(128, 65));
    // A double click at 1.21 returns to 1. The next one zooms to 2, the factor that shows one
    // picture pixel per screen pixel for a 1000-pixel picture across 500 pixels, and centres on
    // the click: (128 - 3) / 500 = 0.25 across and (65 - 3) / 250 = 0.248 down.
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(128, 65));
    EXPECT_FLOAT_EQ(view->m_fZoom, 2.0f);
    EXPECT_NEAR(view->m_dCenterX, 0.25, 1e-6);
    EXPECT_NEAR(view->m_dCenterY, 62.0 / 250.0, 3e-3);
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(128, 65));
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_None);

    // Panning a zoomed picture: a drag to the left moves the shown part to the right.
    view->m_fZoom = 2.0f;
    // At zoom 2 centred, a 50-pixel drag to the left moves the centre by 50 / 506 / 2 ≈ 0.0494, to
    // about 0.549.
    view->m_dCenterX = view->m_dCenterY = 0.5;
    view->UpdateViewRect();
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(253, 128));
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_Pan);
    Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(203, 128));
    EXPECT_NEAR(view->m_dCenterX, 0.5 + (50.0 / 506.0) / 2.0, 1e-6);
    EXPECT_NEAR(view->m_dCenterY, 0.5, 1e-6);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(203, 128));
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_None);

    // The right button shows the undeveloped picture while held.
    std::vector<uint16_t> source(2 * 1 * 3, 0xFF00), result(2 * 1 * 3, 0x1000);
    // Source channels 0xFF00 show as 0xFF, result channels 0x1000 as 0x10, so the pixel tells
    // which picture is on screen.
    view->m_SourcePicture.Set(source.data(), QSize(2, 1));
    view->m_ResultPicture.Set(result.data(), QSize(2, 1));
    struct Case {
        bool pending;
        int afterRelease;
        QRgb pixel;
    };
    // Holding the right button always shows the source. On release the result comes back only if
    // nothing is pending; while pending, the source stays.
    for (const Case &c : {Case{false, 2, qRgb(0x10, 0x10, 0x10)}, Case{true, 1, qRgb(0xFF, 0xFF, 0xFF)}}) {
        SCOPED_TRACE(c.pending);
        view->m_bCalculating = c.pending;
        Mouse(QEvent::MouseButtonPress, Qt::RightButton, QPoint(253, 128));
        EXPECT_EQ(view->m_iShownPicture, 1);
        EXPECT_EQ(view->pixmap().toImage().pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF));
        Mouse(QEvent::MouseButtonRelease, Qt::RightButton, QPoint(253, 128));
        EXPECT_EQ(view->m_iShownPicture, c.afterRelease);
        EXPECT_EQ(view->pixmap().toImage().pixel(0, 0), c.pixel);
    }
    view->m_bCalculating = false;
    view->m_SourcePicture.Clear();
    view->m_ResultPicture.Clear();
}

// A drawn line turns the picture to its nearest axis, within the rotation slider's range.
TEST_F(RawViewMouseTest, RotationPick)
{
    // The slider is found by control id 71, the picker by 72; the slider's range is -1200 to 1200.
    auto *slider = dynamic_cast<CRawModuleSlider *>(module->m_pControls->FindControl(71));
    ASSERT_NE(slider, nullptr);
    ASSERT_EQ(slider->Slider()->minimum(), -1200);
    ASSERT_EQ(slider->Slider()->maximum(), 1200);
    slider->SetValue(0, true);
    auto *picker = dynamic_cast<CRawModuleRotatePicker *>(module->m_pControls->FindControl(72));
    ASSERT_NE(picker, nullptr);
    picker->m_iLineWidth = 3;
    // The group pages end the pick when the view asks for it.
    QObject::connect(view, &CRawModuleImage::SigPickRotate, view, &CRawModuleImage::OnPickRotate);

    struct Case {
        const char *name;
        QPoint delta;
        bool withSlider;
        int result; // what the line asks for
        bool applied;
    };
    // Results are a sixtieth of a degree, measured to the nearest axis, negative when the line
    // falls to the right. (200, 7) makes atan(7 / 200) ≈ 2.005°, so -120. 10° gives 600, and 30°
    // gives 1800, which is past 1200 and is not applied. Without a slider the limit is 0, so only
    // a level line applies.
    const Case cases[] = {
        {"7 lower", {200, 7}, true, -120, true},
        {"7 higher", {200, -7}, true, 120, true},
        // whole pixels within half a minute of arc of the angle
        {"10 degrees", {102, -18}, true, 600, true},
        {"80 degrees", {18, -102}, true, -600, true},
        {"100 degrees", {-18, -102}, true, 600, true},
        {"350 degrees", {102, 18}, true, -600, true},
        {"30 degrees", {142, -82}, true, 1800, false},
        {"no slider, tilted", {200, 7}, false, -120, false},
        {"no slider, level", {200, 0}, false, 0, true},
    };
    const QPoint start(253, 128);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A null module leaves the view no slider, so its limit is 0.
        view->m_pModule = c.withSlider ? module.get() : nullptr;
        QSignalSpy set(view, &CRawModuleImage::SigSetRotate);
        QSignalSpy ended(view, &CRawModuleImage::SigPickRotate);
        view->OnPickRotate(true);
        ASSERT_EQ(view->m_eMode, CRawModuleImage::eMode_PickRotate);
        EXPECT_EQ(view->m_iMaxRotate, c.withSlider ? 1200 : 0);
        const QPoint end = start + c.delta;
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, start);
        EXPECT_EQ(ended.count(), 0) << "the first point starts the line";
        Mouse(QEvent::MouseMove, Qt::NoButton, end);
        EXPECT_EQ(view->m_iPickedRotate, c.result);
        // Only the out-of-range case checks the drawn colour, using a grab of the view.
        if (std::string(c.name) == "30 degrees") {
            // Out of range: drawn red.
            const QImage shot = view->grab().toImage();
            // Rows from -2 to 2 around the line's midpoint are read, so the check finds the line
            // across its full width.
            const QPoint mid = (start + end) / 2;
            bool red = false;
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor px = shot.pixelColor(mid.x(), mid.y() + dy);
                red = red || (px.red() > 200 && px.green() < 60 && px.blue() < 60);
            }
            EXPECT_TRUE(red);
        }
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, end);
        ASSERT_EQ(set.count(), c.applied ? 1 : 0);
        if (c.applied)
            EXPECT_EQ(set.at(0).at(0).toInt(), c.result);
        EXPECT_EQ(ended.count(), 1);
        EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_None);
        EXPECT_FALSE(module->IsCapturing());
    }
    view->m_pModule = module.get();

    // The right button cancels; a release beside the picture cancels without a value.
    for (const bool right : {true, false}) {
        // Both ways end the pick with false and set no rotation.
        SCOPED_TRACE(right);
        QSignalSpy set(view, &CRawModuleImage::SigSetRotate);
        QSignalSpy ended(view, &CRawModuleImage::SigPickRotate);
        view->OnPickRotate(true);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, start);
        // A right press during the line cancels; the other case releases at (2, 2), off the
        // picture.
        if (right)
            Mouse(QEvent::MouseButtonPress, Qt::RightButton, start + QPoint(100, 2));
        else
            Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(2, 2));
        EXPECT_EQ(set.count(), 0);
        ASSERT_GE(ended.count(), 1);
        EXPECT_FALSE(ended.at(0).at(0).toBool());
        EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_None);
    }
}

// The picked colour goes to the colour picker's spin boxes and ends the pick.
TEST_F(RawViewMouseTest, ColourPickThroughTheGroupPages)
{
    // This test uses the dialog's own view, not the fixture's added one.
    auto *image = qobject_cast<CRawModuleImage *>(module->m_pImage);
    // The test screen is small: the dialog's own view gets a usable size.
    image->setFixedSize(506, 256);
    // The layout is activated so the new size is applied before the view rectangle is computed.
    module->layout()->activate();
    QPixmap picture(100, 50);
    picture.fill(QColor(200, 100, 50));
    image->setPixmap(picture);
    auto *colour = dynamic_cast<CRawModuleColorPicker *>(module->m_pControls->FindControl(4));
    ASSERT_NE(colour, nullptr);
    QSignalSpy picks(image, &CRawModuleImage::SigPickColor);
    QSignalSpy colours(image, &CRawModuleImage::SigSetColor);
    QStringList order;
    // The log shows the end of the pick arrives before the colour.
    QObject::connect(image, &CRawModuleImage::SigPickColor, [&order] { order << QStringLiteral("pick"); });
    QObject::connect(image, &CRawModuleImage::SigSetColor, [&order] { order << QStringLiteral("colour"); });

    image->UpdateViewRect();
    ASSERT_TRUE(image->IsOnImage(image->rect().center())) << image->width() << "x" << image->height();
    image->OnPickColor(true);
    ASSERT_EQ(image->m_eMode, CRawModuleImage::eMode_PickColor);
    EXPECT_TRUE(module->IsCapturing());
    Mouse(image, QEvent::MouseButtonPress, Qt::LeftButton, image->rect().center());
    EXPECT_EQ(order, (QStringList{"pick", "colour"}));
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(colours.at(0).at(0).value<QColor>(), QColor(200, 100, 50));
    EXPECT_FALSE(picks.at(0).at(0).toBool());
    EXPECT_EQ(colour->m_Color, QColor(200, 100, 50));
    // The picked red reaches the white balance as 200 / 255 ≈ 0.784.
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(R::eWHITEBALANCE_RED), 200.0f / 255.0f);
    EXPECT_EQ(image->m_eMode, CRawModuleImage::eMode_None);
    EXPECT_FALSE(module->IsCapturing());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RawViewMouseTest, GridAndCentreLines)
{
    // The grid control has id 68; its group is selected before drawing.
    auto *grid = dynamic_cast<CRawModuleGridControl *>(module->m_pControls->FindControl(68));
    ASSERT_NE(grid, nullptr);
    module->m_pControls->m_iSelectedGroup = grid->m_iGroup;
    view->setFixedSize(600, 600);
    QPixmap black(600, 600);
    black.fill(Qt::black);
    view->setPixmap(black);
    grid->m_fOpacity = 1.0f;
    // Counts bright rows from 10 to 589, 580 in all: above 500 means a line runs down the column,
    // and below 100 means only crossing rows hit it.
    auto whiteInColumn = [](const QImage &shot, int x) {
        int n = 0;
        for (int y = 10; y < 590; ++y)
            n += qRed(shot.pixel(x, y)) > 200 ? 1 : 0;
        return n;
    };
    struct Case {
        bool on;
        float size;
        float zoom;
        int spacing;
        bool centre;
    };
    // At a 600-pixel view, size 0 gives a spacing of 12 and size 1 a spacing of 120. At zoom 2 no
    // centre line is drawn, and a grid that is off draws nothing.
    const Case cases[] = {{true, 0.0f, 1.0f, 12, true}, {true, 1.0f, 1.0f, 120, true}, {true, 1.0f, 2.0f, 120, false},
                          {false, 1.0f, 1.0f, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        grid->m_bEnabled = c.on;
        grid->m_fSize = c.size;
        view->m_fZoom = c.zoom;
        const QImage shot = view->grab().toImage();
        EXPECT_EQ(view->m_bGridDrawn, c.on);
        // 299 is the centre column of the 600-pixel view.
        const int cx = 299;
        if (!c.on) {
            for (int x = 10; x < 590; x += 7)
                EXPECT_EQ(whiteInColumn(shot, x), 0) << x;
            continue;
        }
        EXPECT_EQ(CRawModuleImage::GetGridSpacing(600, c.size), c.spacing);
        // Grid columns at half a spacing either side of the centre, then every spacing.
        EXPECT_GT(whiteInColumn(shot, cx + c.spacing / 2), 500);
        // With spacing 120, grid columns lie at 299 + 60 = 359 and 299 - 60 - 120 = 119, while 362
        // lies between them.
        EXPECT_GT(whiteInColumn(shot, cx - c.spacing / 2 - c.spacing), 500);
        // Column 362 is 3 pixels past a grid column, clear of it.
        EXPECT_LT(whiteInColumn(shot, cx + c.spacing / 2 + 3), 100) << "between grid columns only rows cross";
        EXPECT_EQ(whiteInColumn(shot, cx) > 100, c.centre);
    }
}
