// The application-wide event filter of the main window.
#include "mainwindow/HDRMainWindow.h"

#include "gui/ComboBox.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

namespace {
QWheelEvent wheel()
{
    // A single wheel notch downwards (angle delta −120 on y) over a point inside the widget.
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}
} // namespace

TEST(MainWindowEventFilter, WheelIsSwallowedOnlyOverPlainComboBoxes)
{
    HDRMainWindow window{QString(), QString()};
    QComboBox plain;
    GUI::CComboBox own;
    QWidget other;
    const struct {
        const char *name;
        QObject *target;
        bool swallowed;
    } cases[] = {{"plain combo box", &plain, true}, {"own combo box", &own, false}, {"other widget", &other, false}};
    for (const auto &c : cases) {
        QWheelEvent event = wheel();
        // eventFilter is called directly; true means the event was consumed. Only a plain
        // QComboBox consumes the wheel event.
        EXPECT_EQ(window.eventFilter(c.target, &event), c.swallowed) << c.name;
    }
}

TEST(MainWindowEventFilter, EscapeLeavesFullScreenOnly)
{
    HDRMainWindow window{QString(), QString()};
    ASSERT_NE(window.showFullscreenAct, nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);

    // With full screen off, Escape is passed on.
    window.showFullscreenAct->setChecked(false);
    EXPECT_FALSE(window.eventFilter(&window, &escape));

    window.showFullscreenAct->setChecked(true);
    EXPECT_FALSE(window.eventFilter(&window, &other));
    EXPECT_TRUE(window.showFullscreenAct->isChecked());
    // The count is taken first, so calls recorded while the window was being built do not matter.
    const qsizetype before = window.m_RecordedCalls.count(QStringLiteral("showFullscreenClicked"));
    // In full screen, Escape is consumed, unchecks the action and leads to exactly one
    // showFullscreenClicked call.
    EXPECT_TRUE(window.eventFilter(&window, &escape));
    EXPECT_FALSE(window.showFullscreenAct->isChecked());
    EXPECT_EQ(window.m_RecordedCalls.count(QStringLiteral("showFullscreenClicked")), before + 1);
}
