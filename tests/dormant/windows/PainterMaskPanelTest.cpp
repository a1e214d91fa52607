/*
 * Drives the mask panel of a painter window through its public slots and checks what each step
 * sends and changes. Covered areas are the type and sub-type lists, reordering and renaming
 * through the context menu, and the edit actions with their undo steps. Removal with confirmation,
 * composite picture loading, parameter sliders, defaults, and the enable states the window's
 * OnUpdate applies are checked too. Sent gathers the SigUpdate flags emitted during a call, and
 * Captured gathers the log output. Dialogs are answered through GUI::SetModalHandler or queued
 * GUI::SetModalAnswers. TearDown clears both so no answer or handler carries into the next test.
 */
#include "tests/dormant/windows/PainterSupport.h"

#include "gui/ComboBox.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "gui/ModalAnswers.h"
#include "gui/Sliders.h"
#include "platform/WholeFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QPushButton>

#include <vector>

namespace {

class MaskPanelTest : public PainterWindowFixture {
protected:
    void TearDown() override
    {
        // Runs before the fixture teardown so no queued answer, or handler lambda capturing this
        // test's locals, is left for a dialog opened during or after teardown.
        GUI::ClearModalAnswers();
        GUI::SetModalHandler(nullptr);
        PainterWindowFixture::TearDown();
    }
    CSePa_MaskControls &Panel() { return *m_pWindow->GetMaskControls(); }
    // Flags the panel sent while fn ran.
    std::vector<quint32> Sent(const std::function<void()> &fn)
    {
        // The spy exists only while fn runs, so the returned flags are exactly this call's
        // emissions in order. An empty vector means no SigUpdate was sent.
        QSignalSpy spy(&Panel(), &CSePa_MaskControls::SigUpdate);
        fn();
        std::vector<quint32> flags;
        for (const QList<QVariant> &args : spy)
            flags.push_back(args.at(0).toUInt());
        return flags;
    }
    // Returns the sub-type list texts in display order.
    QStringList Items()
    {
        QStringList items;
        for (int i = 0; i < Panel().GetSubTypeList()->count(); ++i)
            items << Panel().GetSubTypeList()->itemText(i);
        return items;
    }
    // Opens the sub-type menu at a list index; inspect sees it open, pick (or -1) chooses an action.
    bool OpenMenu(int index, int pick, const std::function<void(QMenu &)> &inspect = nullptr)
    {
        bool opened = false;
        // Owned here: a menu that never opens must not leave the answer pending for a later test.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            if (inspect)
                inspect(*menu);
            if (pick < 0) {
                menu->close();
                return;
            }
            // The action is chosen by its position in the menu's action list and triggered with
            // Return, as a keyboard user would.
            menu->setActiveAction(menu->actions().at(pick));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        timer.start(0);
        Panel().OnSubTypeContextMenu(index, QPoint(300, 300));
        return opened;
    }
    // A white 4 x 2 PNG in dir.
    static QString WritePicture(const QTemporaryDir &dir)
    {
        QImage white(4, 2, QImage::Format_RGB32);
        white.fill(Qt::white);
        QByteArray png;
        QBuffer sink(&png);
        sink.open(QIODevice::WriteOnly);
        white.save(&sink, "PNG");
        const QString path = dir.filePath("white.png");
        // An empty string signals that writing failed; callers assert on it.
        return Platform::WriteWholeFile(path, png) ? path : QString();
    }
};

} // namespace

TEST_F(MaskPanelTest, TypeChoiceListsTheEnabledSubTypesAndSelectsTheFirst)
{
    Open(16, 12);
    // The window opens on the first effect mask.
    EXPECT_EQ(Panel().GetCurrentType(), 0);
    EXPECT_EQ(Container().GetSelected(), CSePa_MaskDescription(0, 0));

    // The current type again without force: no log, no list change, no update.
    std::vector<quint32> flags;
    // Captured wraps Sent, so one call yields both the log text and the flags.
    std::string out = Captured([&] { flags = Sent([&] { Panel().OnTypeSelected(0); }); });
    EXPECT_TRUE(flags.empty());
    EXPECT_FALSE(Has(out, "OnTypeSelected")) << out;
    // Forcing the current type runs the selection again and logs "Forced: Yes".
    out = Captured([&] { flags = Sent([&] { Panel().OnTypeSelected(0, true); }); });
    EXPECT_TRUE(Has(out, "CSePa_MaskControls::OnTypeSelected() -> 0 - Forced: Yes")) << out;

    QSignalSpy selected(&Panel(), &CSePa_MaskControls::SigSelected);
    QSignalSpy stop(&Panel(), &CSePa_MaskControls::SigStopPainting);
    out = Captured([&] { flags = Sent([&] { Panel().OnTypeSelected(1); }); });
    EXPECT_TRUE(Has(out, "CSePa_MaskControls::OnTypeSelected() -> 1 - Forced: No")) << out;
    EXPECT_TRUE(Has(out, "OCSePa_MaskControls::OnSubTypeSelected() -> Type: 1   Index: 0")) << out;
    EXPECT_EQ(flags.back(), quint32(eSPU_MASK_PARAMS));
    ASSERT_EQ(selected.size(), 1);
    // Sub-type index 0 of type 1 is described as (1, 100). The descriptions seen here number type
    // t's sub-types from t * 100, for example (1, 105) and (4, 400).
    EXPECT_EQ(selected.at(0).at(0).value<CSePa_MaskDescription>(), CSePa_MaskDescription(1, 100));
    EXPECT_EQ(stop.size(), 1);
    EXPECT_EQ(Container().GetSelected(), CSePa_MaskDescription(1, 100));
    GUI::CComboBox &list = *Panel().GetSubTypeList();
    // maxVisibleItems equals the count, so all 8 entries show without scrolling. Each entry's data
    // is its slot, which matches its position while the order is untouched.
    ASSERT_EQ(list.count(), 8);
    EXPECT_EQ(list.maxVisibleItems(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(list.itemData(i).toUInt(), uint(i));
        EXPECT_EQ(list.itemText(i), QStringLiteral("Bildmontage %1").arg(i + 1));
    }
    EXPECT_EQ(Panel().GetTypeList()->currentIndex(), 1);

    // A choice in the list selects its mask; an index beyond the list is ignored.
    Panel().OnSubTypeSelected(5);
    EXPECT_EQ(Container().GetSelected(), CSePa_MaskDescription(1, 105));
    // Indices 8 and -1 lie outside the 8 entries and emit nothing, so SigSelected stays at the two
    // emissions from type 1 and index 5.
    Panel().OnSubTypeSelected(8);
    Panel().OnSubTypeSelected(-1);
    EXPECT_EQ(selected.size(), 2);

    // The returned -1 is printed in the log as the 32-bit unsigned value 4294967295.
    out = Captured([&] { EXPECT_EQ(Panel().MapToSubTypeIdx(1, 9), -1); });
    EXPECT_TRUE(Has(out, "CSePa_MaskControls::MapToSubTypeIdx() - Type: 1  Size: 8  Idx: 9 --> 4294967295")) << out;
    out = Captured([&] { EXPECT_EQ(Panel().MapToSubTypeIdx(6, 0), -1); });
    EXPECT_TRUE(Has(out, "Type: 6  Size: 0  Idx: 0 --> 4294967295")) << out;
    EXPECT_EQ(Panel().GetSubTypeName(7, 0), QStringLiteral("___UNKNOWN___"));
}

TEST_F(MaskPanelTest, ReorderingKeepsTheOtherEntriesInTheirOrder)
{
    Open(8, 8);
    // The reference lets each case reset the order directly and read the result after the call.
    std::vector<int> &order = Panel().GetOrderList(5);
    const struct {
        const char *what;
        // For "end", entry 2 is taken out and reinserted at position 4, giving {0, 1, 3, 4, 2}.
        // Targets outside the list and negative sources leave the order as it is. A shift with dir
        // +1 or -1 swaps with the neighbour, and does nothing at the matching end.
        int from, to, dir;  // dir != 0: shift
        std::vector<int> expected;
    } cases[] = {
        {"end", 2, 4, 0, {0, 1, 3, 4, 2}},
        {"start", 3, 0, 0, {3, 0, 1, 2, 4}},
        {"same place", 2, 2, 0, {0, 1, 2, 3, 4}},
        {"outside", 1, 5, 0, {0, 1, 2, 3, 4}},
        {"negative", -1, 2, 0, {0, 1, 2, 3, 4}},
        {"down", 1, 0, +1, {0, 2, 1, 3, 4}},
        {"up", 1, 0, -1, {1, 0, 2, 3, 4}},
        {"down at the end", 4, 0, +1, {0, 1, 2, 3, 4}},
        {"up at the start", 0, 0, -1, {0, 1, 2, 3, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        order = {0, 1, 2, 3, 4};
        if (c.dir)
            Panel().ShiftSubTypeItem(5, c.from, c.dir);
        else
            Panel().SetSubTypeItemPos(5, c.from, c.to);
        EXPECT_EQ(order, c.expected);
    }
    // Puts back the 8-entry order, {0..7}, that type 5 has in the later tests.
    order = {0, 1, 2, 3, 4, 5, 6, 7};
}

TEST_F(MaskPanelTest, TheContextMenuFollowsThePositionAndRefillsTheList)
{
    Open(8, 8);
    Panel().OnTypeSelected(5);
    ASSERT_EQ(Panel().GetSubTypeList()->count(), 8);
    const struct {
        int index;
        std::vector<bool> enabled;
    } cases[] = {
        {0, {false, false, true, true, true}},
        {3, {true, true, true, true, true}},
        {7, {true, true, false, false, true}},
    };
    for (const auto &c : cases) {
        std::vector<bool> enabled;
        QStringList texts;
        ASSERT_TRUE(OpenMenu(c.index, -1, [&](QMenu &menu) {
            for (QAction *a : menu.actions()) {
                enabled.push_back(a->isEnabled());
                texts << a->text();
            }
        }));
        EXPECT_EQ(enabled, c.enabled) << "index " << c.index;
        EXPECT_EQ(texts, QStringList({"Position Anfang", "Position Hoch", "Position Runter", "Position Ende", "Umbenennen"}));
    }

    // "Position Ende" on position 2: the list is refilled in the new order and the type re-chosen.
    std::vector<quint32> flags;
    // Action 3 ("Position Ende") on position 2 moves slot 2 to the end. The list is refilled in
    // the new order and the type is selected again with force, which sends eSPU_MASK_PARAMS last.
    std::string out = Captured([&] { flags = Sent([&] { ASSERT_TRUE(OpenMenu(2, 3)); }); });
    EXPECT_EQ(Panel().GetOrderList(5), std::vector<int>({0, 1, 3, 4, 5, 6, 7, 2}));
    // Slot 2's default name is "Auswahl 3", counting from 1, and it now sits in the last row.
    EXPECT_EQ(Items().last(), QStringLiteral("Auswahl 3"));
    EXPECT_EQ(Panel().GetSubTypeList()->itemData(7).toUInt(), 2u);
    EXPECT_TRUE(Has(out, "CSePa_MaskControls::OnTypeSelected() -> 5 - Forced: Yes")) << out;
    EXPECT_EQ(flags.back(), quint32(eSPU_MASK_PARAMS));
    // "Position Anfang" brings it back to the front.
    ASSERT_TRUE(OpenMenu(7, 0));
    EXPECT_EQ(Panel().GetOrderList(5), std::vector<int>({2, 0, 1, 3, 4, 5, 6, 7}));

    // Types without reordering never open the menu; an index beyond the list neither.
    EXPECT_FALSE(OpenMenu(8, -1));
    for (int type : {0, 3, 4}) {
        Panel().OnTypeSelected(type);
        EXPECT_FALSE(OpenMenu(0, -1)) << "type " << type;
    }
}

TEST_F(MaskPanelTest, RenamingTakesOnlyANonEmptyAnswer)
{
    Open(8, 8);
    Panel().OnTypeSelected(2);
    QString asked;
    const struct {
        const char *answer;  // null: cancelled
        const char *name;
    } cases[] = {{"Holz", "Holz"}, {"", "Holz"}, {"   ", "Holz"}, {nullptr, "Holz"}, {"Stein", "Stein"}};
    for (const auto &c : cases) {
        // Replaced for every case so the lambda reads that case's answer. It records the dialog's
        // title and trimmed label for the final check.
        GUI::SetModalHandler([&](QDialog &d) {
            auto *input = qobject_cast<QInputDialog *>(&d);
            ASSERT_NE(input, nullptr);
            asked = input->windowTitle() + "|" + input->labelText().trimmed();
            if (!c.answer)
                return;
            input->setTextValue(QString::fromUtf8(c.answer));
            input->accept();
        });
        // Action 4 ("Umbenennen") on position 1.
        ASSERT_TRUE(OpenMenu(1, 4));
        EXPECT_EQ(Items().at(1), QString::fromUtf8(c.name)) << (c.answer ? c.answer : "(cancel)");
    }
    EXPECT_EQ(asked, QStringLiteral("Maske umbenennen|Vergeben sie einen neuen Namen:"));
    // The name follows the slot, not the position.
    Panel().SetSubTypeItemPos(2, 1, 0);
    Panel().OnTypeSelected(2, true);
    EXPECT_EQ(Items().at(0), QStringLiteral("Stein"));
}

TEST_F(MaskPanelTest, MaskActionsEditTheSelectedMaskAndSendTheirFlags)
{
    Open(12, 10);
    Panel().OnTypeSelected(4);
    CSePa_MaskContainer &mc = Container();
    ASSERT_EQ(mc.GetSelected(), CSePa_MaskDescription(4, 400));
    // Counts the nonzero samples of the selected mask. A 12 x 10 mask has 120 samples, so 120
    // means fully set and 0 means empty.
    const auto nonZero = [&] {
        const Plane s = Samples(Selected());
        return int(std::count_if(s.begin(), s.end(), [](uint16_t v) { return v != 0; }));
    };
    const int all = 12 * 10;

    // Invert records an undo step and always sends 1; undo restores and sends 1, then nothing is left.
    EXPECT_EQ(Sent([&] { Panel().OnInvert(); }), std::vector<quint32>({eSPU_IMAGE}));
    EXPECT_EQ(nonZero(), all);
    EXPECT_EQ(mc.GetUndoRedoCount(0), 1);
    EXPECT_EQ(Sent([&] { Panel().OnUndo(); }), std::vector<quint32>({eSPU_IMAGE}));
    EXPECT_EQ(nonZero(), 0);
    // With nothing left to undo, the call still emits once, but with flag 0.
    EXPECT_EQ(Sent([&] { Panel().OnUndo(); }), std::vector<quint32>({0}));
    EXPECT_EQ(Sent([&] { Panel().OnRedo(); }), std::vector<quint32>({eSPU_IMAGE}));
    EXPECT_EQ(nonZero(), all);
    EXPECT_EQ(Sent([&] { Panel().OnRedo(); }), std::vector<quint32>({0}));

    // Copy, clear and paste back: the clear and the paste each store a step.
    EXPECT_EQ(Sent([&] { Panel().OnCopy(); }), std::vector<quint32>({0}));
    EXPECT_EQ(Sent([&] { Panel().OnClear(); }), std::vector<quint32>({eSPU_IMAGE}));
    EXPECT_EQ(nonZero(), 0);
    const int steps = mc.GetUndoRedoCount(0);
    EXPECT_EQ(Sent([&] { Panel().OnPaste(1); }), std::vector<quint32>({eSPU_IMAGE}));
    EXPECT_EQ(nonZero(), all);
    // The undo history for the mask is capped at 4 steps, hence the min.
    EXPECT_EQ(mc.GetUndoRedoCount(0), std::min(steps + 1, 4));
    // An unknown paste mode begins an edit all the same, then only sends 0.
    mc.ClearSelectedMask();
    const int before = mc.GetUndoRedoCount(0);
    EXPECT_EQ(Sent([&] { Panel().OnPaste(4); }), std::vector<quint32>({0}));
    EXPECT_EQ(nonZero(), 0);
    EXPECT_EQ(mc.GetUndoRedoCount(0), std::min(before + 1, 4));

    // Save hands the mask to the shell; a cancelled load sends 0.
    EXPECT_EQ(Sent([&] { Panel().OnSave(); }), std::vector<quint32>({0}));
    EXPECT_EQ(m_pShell->m_SavedSize, QSize(12, 10));
    EXPECT_EQ(Sent([&] { Panel().OnLoad(); }), std::vector<quint32>({0}));

    // Activity and intensity go into the selected mask's state.
    ASSERT_TRUE(Panel().GetActiveBox()->isChecked());
    // Unchecking the box writes the state into the selected mask and sends eSPU_IMAGE.
    EXPECT_EQ(Sent([&] { Panel().GetActiveBox()->setChecked(false); }), std::vector<quint32>({eSPU_IMAGE}));
    EXPECT_FALSE(mc.GetState(mc.GetSelected()).m_bActive);
    EXPECT_FALSE(Panel().GetActiveBox()->isChecked());
    Panel().GetActiveBox()->setChecked(true);
    EXPECT_TRUE(mc.GetState(mc.GetSelected()).m_bActive);
    Panel().GetIntensitySlider()->SetRelativeValue(0.25f, false);
    EXPECT_FLOAT_EQ(mc.GetState(mc.GetSelected()).m_fIntensity, 0.25f);
}

TEST_F(MaskPanelTest, RemovingResetsTheRecordOnlyOfAMainMask)
{
    Open(12, 10);
    CSePa_MaskContainer &mc = Container();
    const struct {
        int type, index;
        bool main;
        const char *question;
    } cases[] = {
        {4, 1, false, "Soll die untergeordnete Maske wirklich gelöscht werden?"},
        {1, 0, true, "Soll die Maske inklusive aller Einstellungen gelöscht werden?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        Panel().OnTypeSelected(c.type);
        if (c.index)
            Panel().OnSubTypeSelected(c.index);
        const CSePa_MaskDescription sel = mc.GetSelected();
        ASSERT_EQ(mc.GetState(sel).m_bMain, c.main);
        SSePa_MaskParam &record = mc.GetParam(sel);
        record.m_strImagePath = QStringLiteral("a.png");
        record.m_fZoom = 0.9f;
        // Empties the undo history first, so after the single invert the mask has content and the
        // undo check below refers only to what removal does.
        mc.ClearUndoRedo(true);
        mc.InvertSelectedMask();
        mc.GetState(sel).m_fIntensity = 0.3f;

        QStringList unanswered;
        // The queued "Nein" declines the first removal. The callback collects titles of dialogs
        // that found no queued answer, and that list must stay empty.
        GUI::SetModalAnswers({QStringLiteral("Nein")}, [&](const QString &t, const QString &) { unanswered << t; });
        EXPECT_TRUE(Sent([&] { Panel().OnRemove(); }).empty());
        EXPECT_TRUE(mc.GetState(sel).m_bContent);

        QString text;
        GUI::SetModalHandler([&](QDialog &d) {
            text = d.windowTitle() + "|" + static_cast<QMessageBox &>(d).text();
            // Clicks the yes button of the confirmation box directly to accept removal.
            static_cast<HDRMessageBox &>(d).m_pYesButton->click();
        });
        EXPECT_EQ(Sent([&] { Panel().OnRemove(); }), std::vector<quint32>({eSPU_IMAGE}));
        EXPECT_EQ(text, QStringLiteral("Maske Löschen|") + QString::fromUtf8(c.question));
        EXPECT_EQ(Samples(Selected()), Plane(12 * 10, 0));
        EXPECT_FALSE(mc.GetState(sel).m_bContent);
        // Removal resets intensity to 1.0 and empties the undo history for either kind of mask.
        EXPECT_FLOAT_EQ(mc.GetState(sel).m_fIntensity, 1.0f);
        EXPECT_EQ(mc.GetState(sel).m_bMain, c.main);
        EXPECT_FALSE(mc.IsUndoRedoPossible(0));
        EXPECT_EQ(mc.GetParam(sel).m_strImagePath.isEmpty(), c.main);
        // 0.5 is the zoom the main mask's record is reset to; the subordinate mask keeps the 0.9
        // set above.
        EXPECT_EQ(mc.GetParam(sel).m_fZoom, c.main ? 0.5f : 0.9f);
        EXPECT_TRUE(unanswered.isEmpty());
    }
}

TEST_F(MaskPanelTest, CompositePictureLoadsIntoTheSelectedSlot)
{
    Open(12, 10);
    QTemporaryDir dir;
    const QString good = WritePicture(dir);
    ASSERT_FALSE(good.isEmpty());
    Panel().OnTypeSelected(1);
    Panel().OnSubTypeSelected(2);
    CSePa_MaskContainer &mc = Container();
    SSePa_MaskParam &record = mc.GetParam(mc.GetSelected());

    // Cancelled: nothing sent, the record as it was.
    m_pShell->m_strOpenAnswer.clear();
    EXPECT_TRUE(Sent([&] { Panel().COM_OnImageClicked(); }).empty());
    EXPECT_TRUE(record.m_strImagePath.isEmpty());

    // Unreadable: the path is kept, the picture gets no content, nothing is sent.
    m_pShell->m_strOpenAnswer = dir.filePath("missing.png");
    std::string out = Captured([&] { EXPECT_TRUE(Sent([&] { Panel().COM_OnImageClicked(); }).empty()); });
    // A file that cannot be read is logged with this code; the path is still stored, but the
    // picture gets no content and no size.
    EXPECT_TRUE(Has(out, "CSePa_MaskControls::LoadImage() -> MP_OUTOFMEMORY")) << out;
    EXPECT_EQ(record.m_strImagePath, m_pShell->m_strOpenAnswer);
    EXPECT_FALSE(m_pWindow->GetImageContainer()->GetImage(2).m_bContent);
    EXPECT_EQ(record.m_iPictureWidth, 0);

    m_pShell->m_strOpenAnswer = good;
    out = Captured([&] {
        // A successful load sends both flags together in one emission.
        EXPECT_EQ(Sent([&] { Panel().COM_OnImageClicked(); }),
                  std::vector<quint32>({eSPU_IMAGE | eSPU_MASK_PARAMS}));
    });
    EXPECT_TRUE(Has(out, QStringLiteral("CSePa_MaskControls::LoadImage() -> Size: 4 / 2   File: %1").arg(good).toStdString().c_str()))
        << out;
    EXPECT_EQ(record.m_strImagePath, good);
    EXPECT_EQ(record.m_iPictureWidth, 4);
    EXPECT_EQ(record.m_iPictureHeight, 2);
    CSePa_CompositeImage &picture = m_pWindow->GetImageContainer()->GetImage(2);
    EXPECT_TRUE(picture.m_bContent);
    // The picture is white, and a full 8-bit value scaled to 16 bits is at least 255 * 256 =
    // 65280.
    EXPECT_GE(picture.HandleClearPolicy()[0], 65280);
    // The update road handed the picture to the thumbnail.
    EXPECT_TRUE(Panel().GetCompositeSource().m_Picture.IsValid());
    EXPECT_EQ(Panel().GetCompositeThumbnail()->GetWantedMode(), CSePa_Thumbnail::ePICTURE);

    // Mirroring is for composite masks only.
    EXPECT_EQ(Sent([&] { Panel().COM_OnImageFlipX(); }), std::vector<quint32>({eSPU_IMAGE | eSPU_MASK_PARAMS}));
    Panel().OnTypeSelected(2);
    // On a type-2 mask, flipping only logs the handler name and sends nothing.
    out = Captured([&] { EXPECT_TRUE(Sent([&] { Panel().COM_OnImageFlipY(); }).empty()); });
    EXPECT_TRUE(Has(out, "CSePa_MaskControls::COM_OnImageFlipY()")) << out;
    // A texture mask loads no composite picture and asks for no file.
    const int dialogs = m_pShell->m_iOpenDialogs;
    EXPECT_TRUE(Sent([&] { Panel().COM_OnImageClicked(); }).empty());
    // An unchanged dialog count shows no file was asked for.
    EXPECT_EQ(m_pShell->m_iOpenDialogs, dialogs);
}

TEST_F(MaskPanelTest, ParameterSlidersWriteTheirOwnFields)
{
    Open(8, 8);
    CSePa_MaskContainer &mc = Container();
    struct Row {
        int type;
        GUI::CSlider *slider;
        // A pointer to member lets one loop check that each slider writes only its own field.
        float SSePa_MaskParam::*field;
    };
    CSePa_MaskControls &p = Panel();
    using P = SSePa_MaskParam;
    const Row rows[] = {
        {1, p.GetCompositeSlider(0), &P::m_fZoom},         {1, p.GetCompositeSlider(1), &P::m_fScrollH},
        {1, p.GetCompositeSlider(2), &P::m_fScrollV},      {1, p.GetCompositeSlider(3), &P::m_fLuminance},
        {1, p.GetCompositeSlider(4), &P::m_fContrast},     {1, p.GetCompositeSlider(5), &P::m_fSaturation},
        {1, p.GetCompositeSlider(6), &P::m_fAspect},       {2, p.GetTextureSlider(0), &P::m_fScale},
        {2, p.GetTextureSlider(1), &P::m_fScaleH},         {2, p.GetTextureSlider(2), &P::m_fScaleV},
        {2, p.GetTextureSlider(3), &P::m_fOffsetH},        {2, p.GetTextureSlider(4), &P::m_fOffsetV},
        {2, p.GetTextureSlider(5), &P::m_fSpecularity},    {2, p.GetTextureSlider(6), &P::m_fTexLuminance},
        {2, p.GetTextureSlider(7), &P::m_fTexContrast},    {2, p.GetTextureSlider(8), &P::m_fGammaR},
        {2, p.GetTextureSlider(9), &P::m_fGammaG},         {2, p.GetTextureSlider(10), &P::m_fGammaB},
        {2, p.GetTextureSlider(11), &P::m_fImageStructure}, {2, p.GetTextureSlider(12), &P::m_fDistortionH},
        {2, p.GetTextureSlider(13), &P::m_fDistortionV},   {2, p.GetTextureSlider(14), &P::m_fColorSource},
    };
    for (const Row &r : rows) {
        p.OnTypeSelected(r.type);
        SSePa_MaskParam &record = mc.GetParam(mc.GetSelected());
        const SSePa_MaskParam before = record;
        // Sets the slider to 75% of its range; the field must equal the slider's relative value
        // and lie within 0.01 of 0.75.
        std::vector<quint32> flags = Sent([&] { r.slider->SetRelativeValue(0.75f, false); });
        EXPECT_EQ(flags, std::vector<quint32>({eSPU_IMAGE}));
        EXPECT_FLOAT_EQ(record.*r.field, r.slider->GetRelativeValue());
        EXPECT_NEAR(record.*r.field, 0.75f, 0.01f);
        // Nothing else of the record moved.
        SSePa_MaskParam rest = record;
        // Copying the record and restoring only the tested field makes any other change show up in
        // the comparison with the saved copy.
        rest.*r.field = before.*r.field;
        EXPECT_FALSE(SSePa_MaskParam::IsDifferent(rest, before));
        // Restores the field so the next row starts from the record as it was.
        record.*r.field = before.*r.field;
    }

    // Check boxes store their state; the texture choice stores its index and sends 17.
    p.OnTypeSelected(1);
    SSePa_MaskParam &composite = mc.GetParam(mc.GetSelected());
    p.GetTilingBox()->setChecked(true);
    p.GetAutoAspectBox()->setChecked(true);
    EXPECT_TRUE(composite.m_bTiling);
    EXPECT_TRUE(composite.m_bAutoAspect);
    p.OnTypeSelected(2);
    QSignalSpy texture(&p, &CSePa_MaskControls::SigSelectTexture);
    std::string out;
    std::vector<quint32> flags;
    // Choosing a texture index stores it in the record and in the thumbnail source, and sends both
    // flags in one emission.
    out = Captured([&] { flags = Sent([&] { p.TXT_OnSelect(805); }); });
    EXPECT_EQ(flags, std::vector<quint32>({eSPU_IMAGE | eSPU_MASK_PARAMS}));
    EXPECT_TRUE(Has(out, "CSePa_MaskControls::TXT_OnSelect() -> Index: 805")) << out;
    EXPECT_EQ(mc.GetParam(mc.GetSelected()).m_iTextureIndex, 805);
    EXPECT_EQ(p.GetTextureSource().m_iTextureIndex, 805);
    // Clicking the texture thumbnail emits SigSelectTexture with the stored index.
    p.TXT_OnTextureClicked();
    ASSERT_EQ(texture.size(), 1);
    EXPECT_EQ(texture.at(0).at(0).toInt(), 805);
}

TEST_F(MaskPanelTest, DefaultsKeepPictureTextureAndFlags)
{
    Open(8, 8);
    Panel().OnTypeSelected(2);
    CSePa_MaskContainer &mc = Container();
    SSePa_MaskParam &record = mc.GetParam(mc.GetSelected());
    record.m_iTextureIndex = 12;
    record.m_strImagePath = QStringLiteral("p.png");
    record.m_bTiling = true;
    record.m_fScale = 0.8f;
    record.m_fGammaB = 0.1f;
    record.m_iTextureQuality = 2;

    // The first defaults request is declined with "Nein" and changes nothing. The second is
    // accepted with "Ja" and resets the record. The texture index, image path and tiling flag keep
    // their values after the reset.
    GUI::SetModalAnswers({QStringLiteral("Nein"), QStringLiteral("Ja")}, nullptr);
    EXPECT_TRUE(Sent([&] { Panel().Common_OnDefaults(); }).empty());
    EXPECT_EQ(record.m_fScale, 0.8f);
    EXPECT_EQ(Sent([&] { Panel().Common_OnDefaults(); }), std::vector<quint32>({eSPU_IMAGE}));
    EXPECT_FALSE(SSePa_MaskParam::IsDifferent(record, SSePa_MaskParam()));
    EXPECT_EQ(record.m_iTextureIndex, 12);
    EXPECT_EQ(record.m_strImagePath, QStringLiteral("p.png"));
    EXPECT_TRUE(record.m_bTiling);
    // Both queued answers were used, one per dialog.
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);

    // Without a valid selection nothing is asked.
    mc.OnSelectMask(CSePa_MaskDescription());
    GUI::SetModalAnswers({}, [](const QString &t, const QString &) { ADD_FAILURE() << t.toStdString(); });
    EXPECT_TRUE(Sent([&] { Panel().Common_OnDefaults(); }).empty());
    EXPECT_TRUE(Sent([&] { Panel().OnRemove(); }).empty());
}

TEST_F(MaskPanelTest, TheUpdateEnablesTheControlsByTheMaskStates)
{
    Open(8, 8);
    CSePa_MaskControls &p = Panel();
    CSePa_MaskContainer &mc = Container();
    p.OnTypeSelected(4);
    const CSePa_MaskDescription main(4, 400), sub(4, 401);
    SSePa_MaskState &mainState = mc.GetState(main);
    SSePa_MaskState &subState = mc.GetState(sub);

    // The main mask inactive: subordinate items cannot be chosen, the intensity is off, no page.
    m_pWindow->OnUpdate(0);
    const auto selectable = [&](int i) {
        auto *model = qobject_cast<QStandardItemModel *>(p.GetSubTypeList()->model());
        return bool(model->item(i)->flags() & Qt::ItemIsSelectable);
    };
    EXPECT_TRUE(selectable(0));
    EXPECT_FALSE(selectable(1));
    EXPECT_FALSE(p.GetIntensitySlider()->Slider()->isEnabled());
    EXPECT_EQ(p.GetTypeStack()->currentIndex(), 0);
    mainState.m_bActive = true;
    m_pWindow->OnUpdate(0);
    EXPECT_TRUE(selectable(1));
    EXPECT_TRUE(p.GetIntensitySlider()->Slider()->isEnabled());
    EXPECT_EQ(p.GetTypeStack()->currentIndex(), 5);
    // The current page gets the Maximum vertical policy and the others Ignored, so the stack takes
    // only the current page's height.
    EXPECT_EQ(p.GetTypeStack()->widget(5)->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(p.GetTypeStack()->widget(0)->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);

    // The action buttons of the selected subordinate mask by its state.
    p.OnSubTypeSelected(1);
    ASSERT_EQ(mc.GetSelected(), sub);
    const struct {
        bool active, content;
        bool invert, withContent;
    } cases[] = {{false, false, false, false}, {true, false, true, false}, {false, true, false, false}, {true, true, true, true}};
    for (const auto &c : cases) {
        subState.m_bActive = c.active;
        subState.m_bContent = c.content;
        m_pWindow->OnUpdate(0);
        SCOPED_TRACE(testing::Message() << c.active << c.content);
        EXPECT_EQ(p.GetActiveBox()->isChecked(), c.active);
        EXPECT_TRUE(p.GetLoadButton()->isEnabled());
        EXPECT_EQ(p.GetInvertButton()->isEnabled(), c.invert);
        for (QPushButton *b : {p.GetRemoveButton(), p.GetClearButton(), p.GetCopyButton(), p.GetSaveButton()})
            EXPECT_EQ(b->isEnabled(), c.withContent) << b->text().toStdString();
        EXPECT_EQ(p.GetSubTypeList()->itemIcon(1).name(),
                  c.active ? QStringLiteral("SP_MaskItemActive") : QStringLiteral("SP_MaskItemInActive"));
        EXPECT_EQ(p.GetActiveBox()->icon().name(),
                  c.active ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive"));
    }
    // Undo, redo and paste follow the container.
    EXPECT_FALSE(p.GetUndoButton()->isEnabled());
    EXPECT_FALSE(p.GetPasteButton(0)->isEnabled());
    // Copying fills the clipboard that enables every paste mode, and the invert records the undo
    // step that enables undo.
    p.OnCopy();
    p.OnInvert();
    EXPECT_TRUE(p.GetUndoButton()->isEnabled());
    EXPECT_FALSE(p.GetRedoButton()->isEnabled());
    for (int mode = 0; mode < CSePa_MaskControls::kPasteModes; ++mode)
        EXPECT_TRUE(p.GetPasteButton(mode)->isEnabled());
    p.OnUndo();
    EXPECT_TRUE(p.GetRedoButton()->isEnabled());

    // Type 3 hides the intensity.
    p.OnTypeSelected(3);
    // Type 3 hides the intensity slider; switching to type 0 shows it again.
    EXPECT_TRUE(p.GetIntensitySlider()->isHidden());
    p.OnTypeSelected(0);
    EXPECT_FALSE(p.GetIntensitySlider()->isHidden());
}

TEST_F(MaskPanelTest, TheCompositePageOpensWithAPicture)
{
    Open(8, 8);
    CSePa_MaskControls &p = Panel();
    CSePa_MaskContainer &mc = Container();
    p.OnTypeSelected(1);
    SSePa_MaskParam &record = mc.GetParam(mc.GetSelected());
    mc.GetState(mc.GetSelected()).m_bActive = true;
    record.m_fZoom = 0.25f;
    m_pWindow->OnUpdate(0);
    // An active type-1 mask shows page 2 of the stack, and the sliders show the record's values.
    EXPECT_EQ(p.GetTypeStack()->currentIndex(), 2);
    EXPECT_NEAR(p.GetCompositeSlider(0)->GetRelativeValue(), 0.25f, 0.01f);
    // No picture yet: only the thumbnail can be used.
    EXPECT_TRUE(p.GetCompositeThumbnail()->isEnabled());
    EXPECT_FALSE(p.GetCompositeSlider(0)->Slider()->isEnabled());
    EXPECT_FALSE(p.GetFlipXButton()->isEnabled());
    EXPECT_FALSE(p.GetCompositeDefaultsButton()->isEnabled());

    // Once a picture path is set, the composite sliders, the flip button and the defaults button
    // turn on.
    record.m_strImagePath = QStringLiteral("x.png");
    m_pWindow->OnUpdate(0);
    EXPECT_TRUE(p.GetCompositeSlider(0)->Slider()->isEnabled());
    EXPECT_TRUE(p.GetCompositeSlider(6)->Slider()->isEnabled());
    EXPECT_TRUE(p.GetFlipXButton()->isEnabled());
    EXPECT_TRUE(p.GetCompositeDefaultsButton()->isEnabled());
    record.m_bAutoAspect = true;
    record.m_fZoom = 0.5f;
    m_pWindow->OnUpdate(0);
    // Auto aspect disables the aspect slider. With zoom back at its default of 0.5, the defaults
    // button is off again.
    EXPECT_FALSE(p.GetCompositeSlider(6)->Slider()->isEnabled());
    EXPECT_TRUE(p.GetAutoAspectBox()->isChecked());
    EXPECT_FALSE(p.GetCompositeDefaultsButton()->isEnabled());

    // A page other than the image view disables the panel.
    m_pWindow->GetCentralControls()->SetPageIndex(1);
    m_pWindow->OnUpdate(0);
    EXPECT_FALSE(p.isEnabled());
    m_pWindow->GetCentralControls()->SetPageIndex(0);
    m_pWindow->OnUpdate(0);
    EXPECT_TRUE(p.isEnabled());
}

TEST_F(MaskPanelTest, ATypeWithoutEnabledSubTypesSelectsNothing)
{
    Open(8, 8);
    // Type 5 offers no sub-type.
    CSePa_MaskDescription::SubTypeLists lists = CSePa_MaskDescription::sSourceLists();
    // Works on a copy of the source lists with type 5 emptied. The rebuild from nullptr comes
    // right after the calls that need the empty list, before any check.
    lists[5].clear();
    CSePa_MaskDescription::sRebuildListsFrom(&lists);
    QSignalSpy selected(&Panel(), &CSePa_MaskControls::SigSelected);
    const std::vector<quint32> flags = Sent([&] { Panel().OnTypeSelected(5); });
    const bool menu = OpenMenu(0, -1);
    CSePa_MaskDescription::sRebuildListsFrom(nullptr);
    // Restoring the lists does not refill the panel's list; that happens only when a type is
    // selected again.
    EXPECT_EQ(Panel().GetSubTypeList()->count(), 0);
    EXPECT_EQ(selected.size(), 0);
    // With no sub-type there is no selection and no SigSelected, only the single eSPU_MASK_PARAMS
    // update, and the empty list opens no menu.
    EXPECT_EQ(flags, std::vector<quint32>({eSPU_MASK_PARAMS}));
    EXPECT_FALSE(menu);
    // The panel still refreshes on the old selection.
    EXPECT_NO_THROW(m_pWindow->OnUpdate(eSPU_MASK_PARAMS));
}
