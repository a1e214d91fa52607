/*
 * Checks the project's combo box and line edit wrappers by sending them synthetic wheel, key,
 * mouse and context-menu events. The fixture fixes the screen at 1920 × 1080 before each test,
 * because widget heights depend on the screen width. turnWheel and sendMouse build events by hand,
 * so tests can reach the open list's viewport and the scroll area behind a box. turnWheel keeps
 * events marked spontaneous, so Qt passes ignored ones on to the parents. The free helpers
 * GUI::SetComboIndex and GUI::SetComboItemSelectable are tested on the same boxes.
 */
#include "gui/ComboBox.h"
#include "gui/LineEdit.h"
#include "gui/ShellServices.h"

#include "engine/core/MP_Settings.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

using GUI::CComboBox;
using GUI::CLineEdit;

namespace {

struct ComboFixture : testing::Test {
    // One worker and a 1920 px screen give the 24 px heights that LineEditPaddingsAndChildren
    // expects.
    void SetUp() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
};

void fill(QComboBox &box, int n)
{
    // Item texts run from "item 0" to "item n-1"; an n of 0 leaves the box empty.
    for (int i = 0; i < n; ++i)
        box.addItem(QStringLiteral("item %1").arg(i));
}

// A wheel turn as the window system delivers it: Qt passes an ignored one on to the parents.
bool turnWheel(QWidget *target, int delta)
{
    const QPointF pos(5, 5);
    QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    // sendEvent would clear the spontaneous mark; notify keeps it, as QTest does.
    QSpontaneKeyEvent::setSpontaneous(&ev);
    // notify sends the event through the application's filters and keeps the spontaneous mark. An
    // ignored event then goes on to the target's parents, the path the scroll-area test depends
    // on.
    qApp->notify(target, &ev);
    // Returns whether any widget on that path accepted the turn.
    return ev.isAccepted();
}

void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, const QPoint &pos)
{
    // A release carries no pressed buttons, while a press lists its button in the button state, as
    // real input does.
    QMouseEvent ev(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(target, &ev);
}

} // namespace

TEST_F(ComboFixture, HeightFollowsTheScreenClass)
{
    // Screen widths 1920, 2560 and 3840 give box heights 24, 27 and 32, and line edit heights 24,
    // 26 and 30.
    const struct { int screen, combo, edit; } cases[] = {{1920, 24, 24}, {2560, 27, 26}, {3840, 32, 30}};
    for (auto c : cases) {
        MP_SettingsSetWorkersAndScreen(1, c.screen, 1080);
        CComboBox box(nullptr, false);
        CLineEdit edit(0, QString());
        EXPECT_EQ(box.height(), c.combo) << c.screen;
        // StrongFocus lets the box take focus by tab or click but not by the wheel, which the
        // wheel test relies on.
        EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(edit.height(), c.edit) << c.screen;
    }
}

TEST_F(ComboFixture, WheelScrollsTheAreaUntilTheBoxHasFocus)
{
    QScrollArea area;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *box = new CComboBox(nullptr, false);
    fill(*box, 5);
    box->setCurrentIndex(2);
    layout->addWidget(box);
    // 2000 px of spacing makes the content taller than the 200 px area, so the area has room to
    // scroll.
    layout->addSpacing(2000);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    QApplication::setActiveWindow(&area);
    area.setFocus();
    ASSERT_FALSE(box->hasFocus());
    QSignalSpy changed(box, &QComboBox::currentIndexChanged);

    // Without focus, the box passes the turn on and the area scrolls. One notch down (−120) leaves
    // the index unchanged.
    EXPECT_TRUE(turnWheel(box, -120));  // taken by the scroll area
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    EXPECT_EQ(changed.count(), 0);

    area.verticalScrollBar()->setValue(0);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    // With focus, the same notch moves the selection from 2 to 3, and the area stays at the top.
    turnWheel(box, -120);
    EXPECT_EQ(box->currentIndex(), 3);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

TEST_F(ComboFixture, WithheldArrowKeysLeaveTheSelection)
{
    CComboBox box(nullptr, false);
    fill(box, 4);
    box.setCurrentIndex(1);
    // With arrow keys withheld, Down and Up both leave index 1.
    box.SetArrowKeysAllowed(false);
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.currentIndex(), 1);
    box.SetArrowKeysAllowed(true);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), 2);
}

TEST_F(ComboFixture, RightClickInTheOpenListAsksForAContextMenuAndSelectsNothing)
{
    // The open list ignores releases within a double-click interval of opening.
    const int interval = QApplication::doubleClickInterval();
    // An interval of 0 lets the test's releases count at once. The scope guard restores the old
    // interval when the test ends, including on an early return.
    QApplication::setDoubleClickInterval(0);
    const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new CComboBox(&window, false);
    layout->addWidget(box);
    fill(*box, 5);
    box->setCurrentIndex(0);
    window.show();
    QApplication::setActiveWindow(&window);
    // The list is wired up when it first opens; a second opening must not wire it twice.
    box->showPopup();
    box->hidePopup();
    // The spies attach after the first open and close, so the counts below cover only the second
    // opening.
    QSignalSpy menu(box, &CComboBox::SigContextMenu);
    QSignalSpy closed(box, &CComboBox::SigListClosed);
    QSignalSpy highlighted(box, &QComboBox::highlighted);

    box->showPopup();
    ASSERT_TRUE(box->view()->isVisible());
    ASSERT_GE(highlighted.count(), 1);  // the current item is reported when the list opens
    EXPECT_EQ(highlighted.at(0).at(0).toInt(), 0);
    QWidget *viewport = box->view()->viewport();
    const QPoint onRow3 = box->view()->visualRect(box->model()->index(3, 0)).center();
    // Setting the view's current index to row 3 does not change the box's current index, which
    // stays 0.
    box->view()->setCurrentIndex(box->model()->index(3, 0));
    QCoreApplication::processEvents();  // the list's guard against the opening click runs out

    // A right press and release over row 3 do not choose it; only the context-menu event reports
    // the row.
    sendMouse(viewport, QEvent::MouseButtonPress, Qt::RightButton, onRow3);
    sendMouse(viewport, QEvent::MouseButtonRelease, Qt::RightButton, onRow3);
    QContextMenuEvent context(QContextMenuEvent::Mouse, onRow3, viewport->mapToGlobal(onRow3));
    QApplication::sendEvent(viewport, &context);
    ASSERT_EQ(menu.count(), 1);
    // The signal carries the row and the global position of the click.
    EXPECT_EQ(menu.at(0).at(0).toInt(), 3);
    EXPECT_EQ(menu.at(0).at(1).toPoint(), viewport->mapToGlobal(onRow3));
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_TRUE(box->view()->isVisible());

    // Below the last item: no row, no signal.
    const QPoint below(5, viewport->height() - 1);
    // The check runs only when the bottom pixel row of the viewport lies below the last item,
    // since five items may fill the whole view.
    if (!box->view()->indexAt(below).isValid()) {
        QContextMenuEvent outside(QContextMenuEvent::Mouse, below, viewport->mapToGlobal(below));
        QApplication::sendEvent(viewport, &outside);
        EXPECT_EQ(menu.count(), 1);
    }

    // The left button still chooses.
    sendMouse(viewport, QEvent::MouseButtonPress, Qt::LeftButton, onRow3);
    // A left release over row 3 selects it and closes the list, emitting SigListClosed once.
    sendMouse(viewport, QEvent::MouseButtonRelease, Qt::LeftButton, onRow3);
    EXPECT_EQ(box->currentIndex(), 3);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ComboFixture, EscapeClosesTheListWithOneSignal)
{
    CComboBox box(nullptr, false);
    fill(box, 3);
    box.show();
    QApplication::setActiveWindow(&box);
    QSignalSpy closed(&box, &CComboBox::SigListClosed);
    box.showPopup();
    ASSERT_TRUE(box.IsListOpen());
    // Escape is sent to the list's view, not to the box.
    QTest::keyClick(box.view(), Qt::Key_Escape);
    EXPECT_FALSE(box.view()->isVisible());
    EXPECT_FALSE(box.IsListOpen());
    EXPECT_EQ(closed.count(), 1);
    box.hidePopup();  // already closed: nothing more
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ComboFixture, SetComboIndexIgnoresIndicesOutsideTheListAndRestoresBlocking)
{
    CComboBox box(nullptr, false);
    fill(box, 3);
    box.setCurrentIndex(1);
    QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
    // With three items, −1 and 3 are both outside the list; each leaves index 1 and emits nothing.
    for (int index : {-1, 3}) {
        GUI::SetComboIndex(&box, index, false);
        EXPECT_EQ(box.currentIndex(), 1);
    }
    EXPECT_EQ(changed.count(), 0);

    // true blocks signals for this one change, so the move to 2 emits nothing, and blocking is off
    // again afterwards.
    GUI::SetComboIndex(&box, 2, true);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());
    GUI::SetComboIndex(&box, 0, false);
    EXPECT_EQ(changed.count(), 1);

    // When blocking was already on, the call leaves it on: the previous state is restored, not
    // cleared.
    box.blockSignals(true);
    GUI::SetComboIndex(&box, 1, false);
    EXPECT_TRUE(box.signalsBlocked());
}

TEST_F(ComboFixture, UnselectableItemsAreItalic)
{
    CComboBox box(nullptr, false);
    fill(box, 3);
    auto *model = qobject_cast<QStandardItemModel *>(box.model());
    ASSERT_NE(model, nullptr);
    // Clearing selectability also sets an italic font on the item; item 0 never had a font role
    // set.
    GUI::SetComboItemSelectable(&box, 1, false);
    EXPECT_FALSE(model->item(1)->flags().testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(box.itemData(1, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(box.itemData(0, Qt::FontRole).isValid());
    GUI::SetComboItemSelectable(&box, 1, true);
    EXPECT_FALSE(box.itemData(1, Qt::FontRole).isValid());
    GUI::SetComboItemSelectable(&box, 7, false);  // invalid index: nothing
}

TEST_F(ComboFixture, CurrentItemCarriesTheSelectionColour)
{
    // IShellServices supplies the selection colour as hex digits. ORing in alpha 0xFF builds the
    // opaque colour compared below.
    IShellServices mainWindow;
    CComboBox box(nullptr, true);
    fill(box, 3);
    box.setCurrentIndex(2);
    const QColor select(QRgb(0xFF000000u | mainWindow.expandStyleSheet("STYLE_SELECTCOLOR").toUInt(nullptr, 16)));
    EXPECT_EQ(box.itemData(2, Qt::ForegroundRole).value<QColor>(), select);
    // Moving the selection colours the new current item and removes the foreground role from the
    // old one.
    box.setCurrentIndex(0);
    EXPECT_EQ(box.itemData(0, Qt::ForegroundRole).value<QColor>(), select);
    EXPECT_FALSE(box.itemData(2, Qt::ForegroundRole).isValid());
}

TEST_F(ComboFixture, AutomaticMinimumWidthFitsTheContents)
{
    CComboBox box(nullptr, false);
    box.addItem(QStringLiteral("a rather long entry of the list"));
    // Once the box is shown, its minimum width is the size hint's width plus 10 px.
    box.SetAutoMinimumWidth(true);
    box.show();
    EXPECT_EQ(box.minimumWidth(), box.minimumSizeHint().width() + 10);
}

TEST_F(ComboFixture, LineEditPaddingsAndChildren)
{
    // Clear-button mode with a help text pads 30 px on the left for the icon label and 26 px on
    // the right for the clear button. Both are 22 × 22 inside a 24 px high edit.
    CLineEdit both(GUI::CLineEdit::eMODE_CLEAR_BUTTON, QStringLiteral("help"));
    both.show();
    ASSERT_EQ(both.height(), 24);
    EXPECT_EQ(both.styleSheet(), QStringLiteral("QLineEdit {padding-left: 30px;padding-right: 26px;}"));
    ASSERT_NE(both.IconLabel(), nullptr);
    EXPECT_EQ(both.IconLabel()->size(), QSize(22, 22));
    EXPECT_EQ(both.ClearButton()->size(), QSize(22, 22));
    EXPECT_EQ(both.IconLabel()->parentWidget(), &both);

    // Mode 0 with no help text adds no style sheet, no children and no layout.
    CLineEdit plain(0, QString());
    plain.show();
    EXPECT_TRUE(plain.styleSheet().isEmpty());
    EXPECT_EQ(plain.ClearButton(), nullptr);
    EXPECT_EQ(plain.IconLabel(), nullptr);
    EXPECT_EQ(plain.layout(), nullptr);
}

TEST_F(ComboFixture, ClearButtonShownExactlyWhileThereIsText)
{
    const IShellServices mainWindow;  // selects the compiled-in icon theme
    CLineEdit edit(GUI::CLineEdit::eMODE_CLEAR_BUTTON, QStringLiteral("help"));
    edit.show();
    QToolButton *clear = edit.ClearButton();
    ASSERT_NE(clear, nullptr);
    // The clear button stays hidden and disabled while the text is empty.
    EXPECT_FALSE(clear->isVisible());
    EXPECT_FALSE(clear->isEnabled());
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_TRUE(clear->isVisible());
    EXPECT_TRUE(clear->isEnabled());
    // Clicking it empties the text and hides it again.
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_FALSE(clear->icon().isNull());
    EXPECT_FALSE(edit.IconLabel()->pixmap().isNull());
}

TEST_F(ComboFixture, EditingFinishedOnReturnAndTabButNotOnFocusLoss)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new CLineEdit(0, QString(), &dialog);
    auto *other = new QPushButton(QStringLiteral("other"), &dialog);
    // other is the dialog's default button, so a Return that reached the dialog would click it.
    other->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(other);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QSignalSpy finished(edit, &CLineEdit::SigEditingFinished);
    QSignalSpy defaultClicked(other, &QPushButton::clicked);

    // A click elsewhere: the focus goes, nothing is reported.
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("abc"));
    // This click also emits clicked on the default button; the spy is cleared below so that
    // emission is not counted.
    QTest::mouseClick(other, Qt::LeftButton);
    other->setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(edit->hasFocus());
    EXPECT_EQ(finished.count(), 0);
    defaultClicked.clear();

    // Return reports once and does not reach the default button.
    edit->setFocus();
    // Return and Enter each emit SigEditingFinished once and are consumed by the edit, so the
    // default button stays unclicked and the dialog stays open.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(defaultClicked.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(defaultClicked.count(), 0);

    // Tab moves the focus on and reports exactly once.
    QTest::keyClick(edit, Qt::Key_Tab);
    // Tab emits once, and the focus moves to the next widget.
    EXPECT_EQ(finished.count(), 3);
    EXPECT_FALSE(edit->hasFocus());
}
