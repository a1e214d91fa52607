/*
 * Tests CGlobalState, a capture that Start installs with a receiver. The capture offers
 * mouse-button and key events to the receiver before they reach their target. Answering false
 * swallows the event and keeps the capture going; answering true ends the capture and lets that
 * event through. g_pGlobalState stays allocated after the capture ends until End sets it to
 * nullptr, and TearDown calls End so that no capture outlives a test.
 */
#include "gui/GlobalState.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// Counts what the capture tells it; answers with the queued replies, then false.
struct Receiver : IGlobalStateReceiver {
    int started = 0;
    int ended = 0;
    QList<QEvent::Type> seen;
    QList<bool> replies;
    void OnGlobalStateStarted() override { ++started; }
    void OnGlobalStateEnded() override { ++ended; }
    bool OnGlobalStateEvent(QObject *, QEvent *event) override
    {
        seen.append(event->type());
        // Replies are used in order. Once they run out the answer is false, which swallows the
        // event.
        return replies.isEmpty() ? false : replies.takeFirst();
    }
};

// A widget that records the events that reach it.
struct Target : QWidget {
    QList<QEvent::Type> got;
    // Records each event type before normal handling, so the test can tell whether the capture let
    // the event through.
    bool event(QEvent *e) override
    {
        got.append(e->type());
        return QWidget::event(e);
    }
};

class GlobalState : public ::testing::Test {
protected:
    // Ends any capture a test left running, including after a failed assertion.
    void TearDown() override { CGlobalState::End(); }
    static void keyPress(QObject *target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(target, &press);
    }
};

TEST_F(GlobalState, InputReachesTheReceiverFirstAndIsSwallowedUntilItAnswersTrue)
{
    Receiver receiver;
    Target target;
    CGlobalState::Start(&receiver);
    EXPECT_EQ(receiver.started, 1);
    keyPress(&target);
    EXPECT_EQ(receiver.seen, QList<QEvent::Type>{QEvent::KeyPress});
    EXPECT_FALSE(target.got.contains(QEvent::KeyPress));  // swallowed, the capture goes on

    receiver.replies = {true};
    keyPress(&target);
    EXPECT_EQ(receiver.ended, 1);
    EXPECT_TRUE(target.got.contains(QEvent::KeyPress));  // the ending event reaches its target
    ASSERT_NE(g_pGlobalState, nullptr);                  // ended, still allocated

    keyPress(&target);  // no longer captured
    // Two entries: the swallowed press and the press that ended the capture.
    EXPECT_EQ(receiver.seen.size(), 2);
    CGlobalState::End();
    EXPECT_EQ(g_pGlobalState, nullptr);
    EXPECT_EQ(receiver.ended, 1);  // End does not tell the receiver
}

TEST_F(GlobalState, OnlyButtonsKeysAndDropsAreAsked)
{
    Receiver receiver;
    Target target;
    CGlobalState::Start(&receiver);
    QPaintEvent paint(QRect(0, 0, 4, 4));
    QCoreApplication::sendEvent(&target, &paint);
    QTimerEvent timer(1);
    QCoreApplication::sendEvent(&target, &timer);
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &move);
    EXPECT_TRUE(receiver.seen.isEmpty());
    EXPECT_TRUE(target.got.contains(QEvent::Paint));
    EXPECT_TRUE(target.got.contains(QEvent::Timer));

    const QEvent::Type asked[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick};
    for (QEvent::Type type : asked) {
        QMouseEvent click(type, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &click);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
    // The three button events and the key release make four; paint, timer and mouse move are never
    // offered.
    EXPECT_EQ(receiver.seen.size(), 4);
}

TEST_F(GlobalState, SecondStartDropsTheFirstCaptureSilently)
{
    Receiver first, second;
    Target target;
    CGlobalState::Start(&first);
    CGlobalState *firstState = g_pGlobalState;
    // The second start replaces the first without calling OnGlobalStateEnded on the first
    // receiver. From then on only the second receiver sees input.
    CGlobalState::Start(&second);
    EXPECT_NE(g_pGlobalState, nullptr);
    EXPECT_EQ(first.ended, 0);
    EXPECT_EQ(second.started, 1);
    keyPress(&target);
    EXPECT_TRUE(first.seen.isEmpty());
    EXPECT_EQ(second.seen.size(), 1);
    (void)firstState;
}

TEST_F(GlobalState, EndWithoutCaptureIsHarmless)
{
    // Calling End twice without a Start must leave the pointer null and do nothing else.
    CGlobalState::End();
    CGlobalState::End();
    EXPECT_EQ(g_pGlobalState, nullptr);
}

} // namespace
