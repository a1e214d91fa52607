/*
 * Drives the colour module's layer list through the fixture's dialog and checks layer order, open
 * and pick states, picked colours, shortcuts and the clipboard. Each test calls Open() first,
 * builds layers with List()->OnAddLayer or AddLayers, and records CColorControls::SigUpdate in a
 * QSignalSpy; Flags() returns the reported values in order. AnswerScript hands out scripted
 * replies to confirmation questions one by one, so "Nein" then "Ja" covers a declined request
 * followed by an accepted one, and pending() counts the replies left unused. dialog->OnUpdate(0)
 * is called before the checks that read button states and titles.
 */
#include "tests/dormant/windows/ColorModuleFixture.h"

#include "dormant/colourmodule/ColorModuleTypes.h"
#include "tests/common/AnswerScript.h"

#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

using namespace ColorModule;
using cmtest::ColorModuleFixture;

using LayerListTest = ColorModuleFixture;

TEST_F(LayerListTest, AddRemoveAndMoveKeepPositionsAndReportTheList)
{
    Open();
    // Seven adds are requested but six layers are expected, so the loop also checks that adding
    // stops at six.
    for (int i = 0; i < 7; ++i)
        List()->OnAddLayer();
    ASSERT_EQ(List()->GetLayerCount(), 6);
    // Each layer's m_iIndex matches its position in the list.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Layer(i)->m_iIndex, i);
    // The last add opened its layer; the others are closed.
    EXPECT_EQ(List()->GetOpenLayer(), Layer(5));

    // The spy starts after the adds, so only the removals and moves below are recorded.
    QSignalSpy spy(List(), &CColorControls::SigUpdate);
    {
        // Replies are used in order: the first removal is declined and the second is accepted.
        AnswerScript answers({QStringLiteral("Nein"), QStringLiteral("Ja")});
        // When the removal is declined, the count stays at six and nothing is reported.
        List()->OnRemoveLayer(2);
        EXPECT_EQ(List()->GetLayerCount(), 6);
        EXPECT_TRUE(spy.isEmpty());
        // The layer after the removed one is kept so the test can check that it shifts down and
        // takes the new index 2.
        CColorLayer *third = Layer(3);
        List()->OnRemoveLayer(2);
        EXPECT_EQ(List()->GetLayerCount(), 5);
        EXPECT_EQ(Layer(2), third);
        EXPECT_EQ(third->m_iIndex, 2);
        // Both replies must be used, so each removal asked exactly once.
        EXPECT_EQ(answers.pending(), 0);
    }
    // Only the accepted removal reports.
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{35}));
    dialog->OnUpdate(0);
    // With five layers left, the add button is enabled again after the refresh.
    EXPECT_TRUE(List()->m_pAddButton->isEnabled());

    spy.clear();
    // Moving past either end, or with index 17 beyond the list, must be ignored without reporting.
    const int last = List()->GetLayerCount() - 1;
    List()->OnMoveLayerUp(0);
    List()->OnMoveLayerDown(last);
    List()->OnMoveLayerUp(17);
    EXPECT_TRUE(spy.isEmpty());

    const QPoint start(300, 200);
    // The cursor is placed at a known point, so the test can see the pointer follow the moved
    // layer and then return.
    QCursor::setPos(start);
    CColorLayer *first = Layer(0);
    CColorLayer *second = Layer(1);
    // Moving the first layer down swaps it with the second; after the refresh the titles renumber
    // as "2." and "1.".
    first->OnMoveDown();
    EXPECT_EQ(Layer(1), first);
    EXPECT_EQ(Layer(0), second);
    dialog->OnUpdate(0);
    EXPECT_EQ(first->GetTitle(-1), QStringLiteral("2."));
    EXPECT_EQ(second->GetTitle(-1), QStringLiteral("1."));
    EXPECT_NE(QCursor::pos(), start);
    // OnSCOpenLayer takes a zero-based index, so 1 opens the moved layer, and the move-up shortcut
    // acts on the open layer, restoring the order and the cursor.
    List()->OnSCOpenLayer(1);
    List()->OnSCMoveLayerUp();
    EXPECT_EQ(Layer(0), first);
    EXPECT_EQ(QCursor::pos(), start);
    // The move, the close of the layer opened by the last add, the opening, the move.
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{35, 35, 51, 35}));
}

TEST_F(LayerListTest, OpeningAndPickingStates)
{
    Open();
    // Three layers are created; the flag passed as true here is passed as false in the
    // inactive-layer tests.
    AddLayers(3, true);
    QSignalSpy spy(List(), &CColorControls::SigUpdate);
    // Opening a second layer closes the first, and opening the already open layer again reports
    // nothing, so three values are expected.
    Layer(0)->OnOpen(true);
    Layer(1)->m_Settings.m_bShowModifiedMask = true;
    Layer(1)->OnOpen(true);
    Layer(1)->OnOpen(true);
    EXPECT_FALSE(Layer(0)->m_bOpen);
    EXPECT_TRUE(Layer(1)->m_bOpen);
    // The open layer's close (35), then the opening with its mask display on.
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{51, 35, 115}));
    // The shortcut toggles: layer 1 is open, so it closes. Index 6 lies past the three layers and
    // must be ignored.
    List()->OnSCOpenLayer(1);
    EXPECT_EQ(List()->GetOpenLayer(), nullptr);
    List()->OnSCOpenLayer(6);

    spy.clear();
    // Starting a destination pick on another layer ends the running source pick, and each of these
    // steps reports.
    Layer(2)->OnPickSrcColor(true);
    Layer(0)->OnPickDstColor(true);
    EXPECT_FALSE(Layer(2)->m_bPickSrc);
    EXPECT_TRUE(Layer(0)->m_bPickDst);
    // While a pick runs, the view shows the colour wheel and abort is enabled; OnAbort undoes
    // both.
    EXPECT_TRUE(View()->IsShowColorWheel());
    EXPECT_TRUE(dialog->m_pAbortButton->isEnabled());
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{99, 99, 99}));
    dialog->OnAbort();
    EXPECT_FALSE(View()->IsShowColorWheel());
    EXPECT_FALSE(dialog->m_pAbortButton->isEnabled());

    // Switching a layer off during its source pick ends the pick: two updates.
    Layer(2)->OnPickSrcColor(true);
    spy.clear();
    // The call goes through the meta-object system as a slot; the second call with the same state
    // must not end the pick twice.
    QMetaObject::invokeMethod(Layer(2), "OnLayerActive", Q_ARG(bool, false));
    QMetaObject::invokeMethod(Layer(2), "OnLayerActive", Q_ARG(bool, false));
    EXPECT_FALSE(Layer(2)->m_bPickSrc);
    EXPECT_FALSE(dialog->m_pAbortButton->isEnabled());
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{99, 99}));
}

TEST_F(LayerListTest, PickedColoursFollowTheFirstSetRules)
{
    Open();
    List()->OnAddLayer();
    CColorLayer *layer = Layer(0);
    SLayerSettings &s = layer->m_Settings;
    // A new layer starts inactive, and the first source pick must switch it on.
    ASSERT_FALSE(s.m_bActive);
    QSignalSpy spy(List(), &CColorControls::SigUpdate);

    layer->OnPickSrcColor(true);
    // The first source colour sets the source, the destination and their reset values to the
    // picked colour, and clears both first-set flags.
    List()->OnSetSrcColor(QColor::fromHsvF(0.5f, 0.5f, 0.5f), QPointF(0.25, 0.75));
    EXPECT_TRUE(s.m_bActive);
    EXPECT_FALSE(layer->m_bPickSrc);
    EXPECT_FALSE(s.m_bSrcFirstSet);
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_NEAR(s.m_fSrcHue, 0.5f, 1e-4);
    EXPECT_NEAR(s.m_fDstHue, 0.5f, 1e-4);
    EXPECT_NEAR(s.m_fDstVal, 0.5f, 1e-4);
    EXPECT_NEAR(s.m_fSrcHueReset, 0.5f, 1e-4);
    // The destination saturation reset takes the source saturation from the first pick.
    EXPECT_NEAR(s.m_fDstSatReset, s.m_fSrcSat, 1e-6);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.25, 0.75));
    EXPECT_EQ(Flags(spy).back(), 115u);

    // A second pick keeps the colour before it as the reset values; the destination stays.
    layer->OnPickSrcColor(true);
    List()->OnSetSrcColor(QColor::fromHsvF(0.2f, 0.9f, 0.8f), QPointF(0.5, 0.5));
    EXPECT_NEAR(s.m_fSrcHue, 0.2f, 1e-4);
    EXPECT_NEAR(s.m_fSrcHueReset, 0.5f, 1e-4);
    EXPECT_NEAR(s.m_fSrcValReset, 0.5f, 1e-4);
    EXPECT_NEAR(s.m_fDstHue, 0.5f, 1e-4);

    // A destination pick sets hue and saturation only.
    layer->OnPickDstColor(true);
    List()->OnSetDstColor(QColor::fromHsvF(0.7f, 0.3f, 0.1f), QPointF(0.5, 0.5));
    EXPECT_NEAR(s.m_fDstHue, 0.7f, 1e-4);
    EXPECT_NEAR(s.m_fDstSat, 0.3f, 1e-4);
    // The value stays at 0.5 from the first pick, and the destination reset keeps the first hue.
    EXPECT_NEAR(s.m_fDstVal, 0.5f, 1e-4);
    EXPECT_NEAR(s.m_fDstHueReset, 0.5f, 1e-4);
    EXPECT_FALSE(layer->m_bPickDst);

    // A colour without a pick only ends picks and reports.
    const SLayerSettings before = s;
    spy.clear();
    // With no pick running, a colour leaves Colors() unchanged and reports once.
    List()->OnSetSrcColor(QColor(Qt::green), QPointF(0.1, 0.1));
    EXPECT_TRUE(s.Colors() == before.Colors());
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{115}));
}

TEST_F(LayerListTest, ShortcutsOnAnInactiveOpenLayer)
{
    Open();
    // Two inactive layers; copying layer 0 fills the clipboard, so a paste would have something to
    // apply.
    AddLayers(2, false);
    Layer(0)->OnCopy();
    CColorLayer *layer = Layer(1);
    layer->OnOpen(true);
    const SLayerSettings before = layer->m_Settings;
    QSignalSpy spy(List(), &CColorControls::SigUpdate);
    AnswerScript answers; // nothing may ask
    // On an inactive open layer, every shortcut that changes colours or masks, asks a question or
    // starts a destination pick must do nothing.
    List()->OnSCInvertSelection();
    List()->OnSCCopy();
    List()->OnSCPaste();
    List()->OnSCShowMask();
    List()->OnSCSaveMask();
    List()->OnSCResetLayer();
    List()->OnSCPickDestinationColor();
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(shell->masksSaved, 0);
    EXPECT_TRUE(layer->m_Settings.Colors() == before.Colors());
    EXPECT_EQ(layer->m_Settings.m_bShowModifiedMask, before.m_bShowModifiedMask);
    EXPECT_FALSE(layer->m_bPickDst);

    // The source pick and both move shortcuts still work on an inactive layer.
    List()->OnSCPickSourceColor();
    EXPECT_TRUE(layer->m_bPickSrc);
    dialog->OnAbort();
    List()->OnSCMoveLayerUp();
    EXPECT_EQ(Layer(0), layer);
    List()->OnSCMoveLayerDown();
    EXPECT_EQ(Layer(1), layer);
}

TEST_F(LayerListTest, ClipboardQuestionsAndReset)
{
    Open();
    AddLayers(2, true);
    CColorLayer *source = Layer(0);
    CColorLayer *target = Layer(1);
    // The source gets its own colour and position and a cleared first-set flag, so the paste shows
    // what is carried over.
    source->m_Settings.SetSrcColor(QColor(20, 200, 40), QPointF(0.3, 0.4));
    source->m_Settings.m_bSrcFirstSet = false;
    target->OnOpen(true);
    QSignalSpy spy(List(), &CColorControls::SigUpdate);
    List()->OnSCPaste(); // empty clipboard: no question
    source->OnCopy();
    {
        // The first paste is declined and leaves the target as it was; the paste shortcut is then
        // accepted.
        AnswerScript answers({QStringLiteral("Nein"), QStringLiteral("Ja")});
        target->OnPaste();
        EXPECT_FALSE(target->m_Settings.Colors() == source->m_Settings.Colors());
        List()->OnSCPaste();
        EXPECT_EQ(answers.pending(), 0);
    }
    EXPECT_TRUE(target->m_Settings.Colors() == source->m_Settings.Colors());
    EXPECT_EQ(target->m_Settings.m_pntSrcImagePosRel, QPointF(0.3, 0.4));
    EXPECT_FALSE(target->m_Settings.m_bSrcFirstSet);
    EXPECT_FALSE(target->m_pColorImage->IsGreyReady());
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{0, 115}));

    {
        AnswerScript answers({QStringLiteral("Ja")});
        // A confirmed reset restores the default colours and leaves the layer active.
        target->OnReset();
    }
    EXPECT_TRUE(target->m_Settings.Colors() == SLayerSettings().Colors());
    EXPECT_TRUE(target->m_Settings.m_bActive);

    // Removing the copied layer keeps the clipboard; removing all layers empties it.
    {
        AnswerScript answers({QStringLiteral("Ja")});
        List()->OnRemoveLayer(0);
    }
    EXPECT_TRUE(List()->m_bClipboard);
    List()->RemoveAllLayers();
    EXPECT_FALSE(List()->m_bClipboard);
    // The clipboard is empty now, so a paste asks nothing (none holds no replies) and the defaults
    // stay.
    AddLayers(1, true);
    AnswerScript none;
    Layer(0)->OnPaste();
    EXPECT_TRUE(Layer(0)->m_Settings.Colors() == SLayerSettings().Colors());
}

TEST_F(LayerListTest, TheDialogsFixedKeysReachTheOpenLayer)
{
    Open();
    AddLayers(2, true);
    // Key clicks go to the active window, so the dialog is made active first.
    QApplication::setActiveWindow(dialog.get());
    dialog->activateWindow();
    QTest::keyClick(dialog.get(), Qt::Key_2);
    EXPECT_TRUE(Layer(1)->m_bOpen);
    QTest::keyClick(dialog.get(), Qt::Key_I);
    EXPECT_TRUE(Layer(1)->m_Settings.m_bInverted);
    QTest::keyClick(dialog.get(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(Layer(0)->m_Settings.m_bInverted);
    EXPECT_EQ(List()->GetOpenLayer(), Layer(0));
    QTest::keyClick(dialog.get(), Qt::Key_1);
    EXPECT_EQ(List()->GetOpenLayer(), nullptr);
}
