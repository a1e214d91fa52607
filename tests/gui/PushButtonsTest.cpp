/*
 * Exercises the GUI push-button helpers by sending Qt events straight to widgets with
 * QApplication::sendEvent, so no event loop or real input is needed. CPushButton is checked for
 * its construction flags, icon switching on enable changes, wheel and hover filtering, tooltip
 * suppression and border highlight. CContextMenuPushButton is checked for when its context-menu
 * signal fires, and CPushButtonHideCapsule for adding buttons behind an empty placeholder page and
 * showing one at a time. SetCheckedSilently and ApplyButtonStyle are judged by their effect on
 * real widgets, the latter under background colours changed for the test and restored at its end.
 * CScrollArea and CGlobalSectionFrame are checked for their theme border and object name.
 */
#include "engine/core/MP_Settings.h"
#include "gui/PushButtons.h"
#include "gui/ShellServices.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a solid 16×16 icon, so later checks can tell icons apart by the colour of a single pixel.
QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Renders the icon at 16×16 and samples its centre pixel; with the solid icons from colourIcon,
// that one pixel identifies which icon is current.
QRgb iconColour(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

// Counts the wheel events that actually reach wheelEvent, so a test can see whether the button let
// one through while disabled.
class WheelButton : public GUI::CPushButton {
public:
    using GUI::CPushButton::CPushButton;
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *e) override
    {
        ++wheels;
        // Accepted so the event counts as handled and goes no further.
        e->accept();
    }
};

void sendWheel(QWidget *w)
{
    // An angle delta of (0, 120) is one standard notch of vertical scrolling; position (5, 5) lies
    // inside the button.
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Both constructors, with or without text and with either flag value, must yield a button that is
// never default or auto-default and that has WA_Hover, the attribute that makes Qt deliver
// HoverEnter and HoverLeave.
TEST(PushButton, BuiltNeitherDefaultNorAutoDefaultWithHover)
{
    GUI::CPushButton a(nullptr, false);
    GUI::CPushButton b(QStringLiteral("OK"), nullptr, true);
    for (const GUI::CPushButton *button : {&a, &b}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
        EXPECT_TRUE(button->testAttribute(Qt::WA_Hover));
    }
    EXPECT_EQ(b.text(), QStringLiteral("OK"));
}

TEST(PushButton, IconFollowsTheEnabledState)
{
    GUI::CPushButton both(nullptr, false);
    // SetIcons resets the index set just before to kNoIndex, as the next expectation shows.
    both.SetIndex(7);
    both.SetIcons(colourIcon(Qt::green), colourIcon(Qt::gray));
    EXPECT_EQ(both.GetIndex(), GUI::CPushButton::kNoIndex);
    both.show();
    // The icons are first checked only after show(); disabling switches to gray, and enabling
    // brings green back.
    EXPECT_EQ(iconColour(both.icon()), QColor(Qt::green).rgb());
    both.setEnabled(false);
    EXPECT_EQ(iconColour(both.icon()), QColor(Qt::gray).rgb());
    both.setEnabled(true);
    EXPECT_EQ(iconColour(both.icon()), QColor(Qt::green).rgb());

    // Only an enabled icon: kept while disabled.
    GUI::CPushButton single(nullptr, false);
    single.SetIcons(colourIcon(Qt::blue), QIcon());
    single.show();
    single.setEnabled(false);
    EXPECT_EQ(iconColour(single.icon()), QColor(Qt::blue).rgb());

    // No icons: an icon set by the owner is left alone.
    GUI::CPushButton none(nullptr, false);
    none.setIcon(colourIcon(Qt::red));
    none.show();
    none.setEnabled(false);
    EXPECT_EQ(iconColour(none.icon()), QColor(Qt::red).rgb());
}

TEST(PushButton, WheelWhileDisabledOnlyWhenAsked)
{
    struct SCase {
        bool wheelWhileDisabled, enabled;
        int expected;
    };
    // Each case gives the wheel-while-disabled flag, the enabled state and the number of wheel
    // events expected. Qt normally withholds wheel events from disabled widgets, so only the
    // disabled button built without the flag sees none.
    for (const SCase c : {SCase{true, false, 1}, SCase{false, false, 0}, SCase{true, true, 1}, SCase{false, true, 1}}) {
        WheelButton button(nullptr, c.wheelWhileDisabled);
        button.setEnabled(c.enabled);
        sendWheel(&button);
        EXPECT_EQ(button.wheels, c.expected) << c.wheelWhileDisabled << c.enabled;
    }
}

TEST(PushButton, HoverSignalsOnlyWhileEnabled)
{
    GUI::CPushButton button(nullptr, false);
    QSignalSpy enter(&button, &GUI::CPushButton::SigEnter);
    QSignalSpy leave(&button, &GUI::CPushButton::SigLeave);
    // The arguments are position, global position and old position; (-1, -1) lies outside the
    // button.
    QHoverEvent in(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
    QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
    QApplication::sendEvent(&button, &in);
    QApplication::sendEvent(&button, &out);
    // After disabling, the second enter and leave pair must raise no signals, so each count stays
    // at 1.
    button.setEnabled(false);
    QApplication::sendEvent(&button, &in);
    QApplication::sendEvent(&button, &out);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

TEST(PushButton, SuppressedTooltipsAreConsumed)
{
    GUI::CPushButton button(nullptr, false);
    button.setToolTip(QStringLiteral("Tipp"));
    button.SetTooltipsShown(false);
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), QPoint(2, 2));
    // Ignored first, so isAccepted afterwards proves the button itself accepted the tooltip
    // request while tooltips are off.
    help.ignore();
    EXPECT_TRUE(QApplication::sendEvent(&button, &help));
    EXPECT_TRUE(help.isAccepted());
}

TEST(PushButton, BorderHighlightReplacesTheWholeStyleSheet)
{
    GUI::CPushButton button(nullptr, false);
    button.setStyleSheet(QStringLiteral("QPushButton { color: blue; }"));
    button.SetHighlightColor(QColor(0x12, 0x34, 0x56));
    // The highlight uses the colour set beforehand; #123456 is the name of QColor(0x12, 0x34,
    // 0x56). The owner's sheet is replaced rather than extended, and switching the highlight off
    // leaves an empty sheet, not the old one.
    button.SetBorderHighlight(true);
    EXPECT_EQ(button.styleSheet(), QStringLiteral("QPushButton { border: 2px solid #123456; }"));
    button.SetBorderHighlight(false);
    EXPECT_TRUE(button.styleSheet().isEmpty());
}

TEST(ContextMenuPushButton, EmitsOnlyWithAnIdAndTheCheckedRule)
{
    struct SCase {
        int id;
        bool onlyWhenChecked, checked, enabled, emits;
    };
    // The fields are id, onlyWhenChecked, checked, enabled and emits. An id of -1 never emits,
    // onlyWhenChecked also needs the button checked, and a disabled button never emits.
    const SCase cases[] = {
        {-1, false, false, true, false}, {3, false, false, true, true}, {3, true, false, true, false},
        {3, true, true, true, true},     {3, false, false, false, false},
    };
    for (const SCase &c : cases) {
        GUI::CContextMenuPushButton button;
        button.setCheckable(true);
        button.setChecked(c.checked);
        button.setEnabled(c.enabled);
        button.SetId(c.id);
        button.SetOnlyWhenChecked(c.onlyWhenChecked);
        QSignalSpy spy(&button, &GUI::CContextMenuPushButton::SigContextMenu);
        // QPoint(1, 2) is the local position and (31, 42) the global one; the signal must carry
        // the global one.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(1, 2), QPoint(31, 42));
        QApplication::sendEvent(&button, &e);
        ASSERT_EQ(spy.count(), c.emits ? 1 : 0) << c.id << c.onlyWhenChecked << c.checked << c.enabled;
        if (c.emits) {
            // The signal's arguments are the id first and the global point second.
            EXPECT_EQ(spy.at(0).at(0).toInt(), c.id);
            EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(31, 42));
        }
    }
}

namespace {

// Each test gets a fresh top-level window that owns the capsule and three buttons limited to 40×20
// minimum and 80×24 maximum. Releasing the unique_ptr deletes the window and all its children
// after each test.
struct CapsuleFixture : ::testing::Test {
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        capsule = new GUI::CPushButtonHideCapsule(window.get());
        for (auto *&b : buttons) {
            b = new QPushButton(window.get());
            b->setMinimumSize(40, 20);
            b->setMaximumSize(80, 24);
        }
    }
    std::unique_ptr<QWidget> window;
    GUI::CPushButtonHideCapsule *capsule = nullptr;
    QPushButton *buttons[3] = {};
};

} // namespace

using HideCapsule = CapsuleFixture;

TEST_F(HideCapsule, ObjectsAreAddedOnceBehindAnEmptyPlaceholder)
{
    // AddObject returns a zero-based object index, -1 for null and the existing index for a
    // duplicate. Pages sit one higher because page 0 is the placeholder, which gives four pages
    // for three buttons.
    EXPECT_EQ(capsule->AddObject(nullptr), -1);
    EXPECT_EQ(capsule->AddObject(buttons[0]), 0);
    EXPECT_EQ(capsule->AddObject(buttons[1]), 1);
    EXPECT_EQ(capsule->AddObject(buttons[0]), 0);
    EXPECT_EQ(capsule->AddObject(buttons[2]), 2);
    EXPECT_EQ(capsule->count(), 4);
    QWidget *placeholder = capsule->widget(0);
    EXPECT_TRUE(placeholder->children().isEmpty());
    // The placeholder copies the size limits of the first button added, and the capsule takes the
    // same limits.
    EXPECT_EQ(placeholder->minimumSize(), QSize(40, 20));
    EXPECT_EQ(placeholder->maximumSize(), QSize(80, 24));
    EXPECT_EQ(capsule->minimumSize(), QSize(40, 20));
    EXPECT_EQ(capsule->maximumSize(), QSize(80, 24));
    // Page 2 holds object 1 because widget() counts pages while GetObject counts objects; 3 and -1
    // lie outside and give null.
    EXPECT_EQ(capsule->widget(2), buttons[1]);
    EXPECT_EQ(capsule->GetObject(2), buttons[2]);
    EXPECT_EQ(capsule->GetObject(3), nullptr);
    EXPECT_EQ(capsule->GetObject(-1), nullptr);
    EXPECT_TRUE(capsule->testAttribute(Qt::WA_TranslucentBackground));
}

TEST_F(HideCapsule, ShowObjectEnablesExactlyOne)
{
    for (QPushButton *b : buttons)
        capsule->AddObject(b);
    struct SCase {
        int n, page;
        bool enabled[3];
    };
    // Each case gives the index passed to ShowObject, the page expected and the enabled flags
    // expected. A valid index n shows page n+1 and enables only that button; -1 and 3 fall back to
    // placeholder page 0 with all three buttons disabled.
    for (const SCase &c : {SCase{1, 2, {false, true, false}}, SCase{-1, 0, {false, false, false}},
                           SCase{0, 1, {true, false, false}}, SCase{3, 0, {false, false, false}},
                           SCase{2, 3, {false, false, true}}}) {
        capsule->ShowObject(c.n);
        EXPECT_EQ(capsule->currentIndex(), c.page) << c.n;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(buttons[i]->isEnabled(), c.enabled[i]) << c.n << " " << i;
    }
}

TEST(SetCheckedSilently, AlwaysLeavesSignalsUnblocked)
{
    struct SCase {
        bool blockedBefore, block;
        int emitted;
    };
    // Each case gives whether signals were blocked before, whether blocking is requested and how
    // many toggled signals are expected. In every case the box ends checked and unblocked, so even
    // a blockSignals(true) made beforehand does not survive the call.
    for (const SCase c : {SCase{false, true, 0}, SCase{false, false, 1}, SCase{true, false, 0}, SCase{true, true, 0}}) {
        QCheckBox box;
        QSignalSpy spy(&box, &QCheckBox::toggled);
        box.blockSignals(c.blockedBefore);
        GUI::SetCheckedSilently(&box, true, c.block);
        EXPECT_TRUE(box.isChecked());
        EXPECT_EQ(spy.count(), c.emitted) << c.blockedBefore << c.block;
        EXPECT_FALSE(box.signalsBlocked()) << c.blockedBefore << c.block;
    }
    // A null widget must be tolerated without a crash.
    GUI::SetCheckedSilently(nullptr, true, true);
}

TEST(ButtonStyles, GreenOrCheckableByTheButton)
{
    IShellServices main;
    // The global background colour is saved here and restored at the end, so later tests keep
    // theirs.
    const int background = MP_UI_GetBackgroundColor();
    MP_UI_SetBackgroundColor(0x000000);
    QPushButton plain, checkable;
    checkable.setCheckable(true);
    GUI::ApplyButtonStyle(&plain);
    GUI::ApplyButtonStyle(&checkable);
    GUI::ApplyButtonStyle(nullptr);
    // #6f8f6f is the green base, and no STYLE_ placeholder may remain in a finished sheet.
    EXPECT_TRUE(plain.styleSheet().contains(QStringLiteral("#6f8f6f")));
    EXPECT_FALSE(plain.styleSheet().contains(QStringLiteral("STYLE_")));
    // Unchecked colours mix the black background into the green base; checked colours are fixed.
    EXPECT_TRUE(checkable.styleSheet().contains(QStringLiteral("rgb(38, 50, 38)")));
    EXPECT_TRUE(checkable.styleSheet().contains(QStringLiteral("rgb(88, 114, 88)")));
    EXPECT_TRUE(checkable.styleSheet().contains(QStringLiteral("rgb(122, 157, 122)")));
    // rgb(111, 143, 111) is #6f8f6f written in decimal, one of the fixed checked colours.
    EXPECT_TRUE(checkable.styleSheet().contains(QStringLiteral("rgb(111, 143, 111)")));
    EXPECT_FALSE(checkable.styleSheet().contains(QStringLiteral("STYLE_")));

    MP_UI_SetBackgroundColor(0xFFFFFF);
    // Calling the shell directly after changing the background rebuilds the sheet from the new
    // colour; against white, the unchecked colours move up towards 255.
    main.checkableButtonStyleSheet(&checkable);
    EXPECT_TRUE(checkable.styleSheet().contains(QStringLiteral("rgb(204, 215, 204)")));
    EXPECT_TRUE(checkable.styleSheet().contains(QStringLiteral("rgb(139, 165, 139)")));
    // Grey mixes each byte on its own: a swapped channel would show here.
    MP_UI_SetBackgroundColor(0x404040);
    main.checkableButtonStyleSheet(&checkable);
    // 0x404040 puts 64 in every byte.
    EXPECT_TRUE(checkable.styleSheet().contains(QStringLiteral("rgb(80, 91, 80)")));
    EXPECT_TRUE(checkable.styleSheet().contains(QStringLiteral("rgb(101, 127, 101)")));
    MP_UI_SetBackgroundColor(background);
}

TEST(ScrollAreaAndFrame, BorderFromTheThemeOnShow)
{
    IShellServices main;
    // The second constructor argument decides whether the area gets a border.
    GUI::CScrollArea bordered(nullptr, true);
    GUI::CScrollArea plain(nullptr, false);
    bordered.show();
    plain.show();
    // The sheet must equal the template after the shell's placeholder expansion, so the border
    // colour comes from the current theme.
    EXPECT_EQ(bordered.styleSheet(), main.expandStyleSheet(QStringLiteral(
                                         "QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }")));
    EXPECT_FALSE(bordered.styleSheet().contains(QStringLiteral("STYLE_")));
    EXPECT_TRUE(plain.styleSheet().isEmpty());

    // Set again on every show, so a theme change reaches a hidden area.
    bordered.hide();
    bordered.setStyleSheet(QString());
    bordered.show();
    EXPECT_FALSE(bordered.styleSheet().isEmpty());

    GUI::CGlobalSectionFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("GlobalFrame"));
}
