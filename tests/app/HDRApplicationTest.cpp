/*
 * Tests of the application object's event handling. They cover the input filter that holds back
 * user input while previews are computed, the delivery of single-instance messages around modal
 * windows and inside a delivery, and the crash handler's box for exceptions thrown in the event
 * loop. Messages come from a second SingleInstance on this process's own key, sent from another
 * thread, and checkForMessage is called by hand to deliver them. The crash tests route dialogs
 * through a handler that records message box texts; their fixture clears that handler after each
 * test.
 */
#include "app/shell/HDRApplication.h"

#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "gui/HelperServices.h"
#include "mainwindow/HDRMainWindow.h"
#include "platform/SingleInstance.h"
#include "tests/common/RunBeside.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

// AppTestMain creates an HDRApplication, so the core application instance can be cast down to it.
HDRApplication *application() { return static_cast<HDRApplication *>(QCoreApplication::instance()); }

// A widget that counts its repaints.
struct PaintCounter : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent *) override { ++paints; }
};

class InputFilter : public ::testing::Test {
protected:
    // Each test starts with no escape recorded. TearDown clears both preview flags, so later tests
    // get their input.
    void SetUp() override { MP_UI_SetEscapePressed(0); }
    void TearDown() override
    {
        MP_UI_SetPreviewGeneration(0);
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetEscapePressed(0);
    }
};

TEST_F(InputFilter, WhilePreviewsAreComputedOnlyUserInputWaits)
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Los"), &window);
    auto *canvas = new PaintCounter;
    canvas->setParent(&window);
    canvas->setGeometry(0, 40, 30, 30);
    window.resize(120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // While preview generation is on, the click never reaches the button.
    MP_UI_SetPreviewGeneration(1);
    ASSERT_TRUE(HDRApplication::isInputFilterActive());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);

    // Escape is still taken while input waits, and it sets the escape flag.
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_EQ(MP_UI_GetEscapePressed(), 1);

    // Painting and queued calls still run; only user input is held back.
    const int before = canvas->paints;
    canvas->repaint();
    EXPECT_GT(canvas->paints, before);

    bool queuedRan = false;
    QMetaObject::invokeMethod(&window, [&] { queuedRan = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(queuedRan);

    MP_UI_SetPreviewGeneration(0);
    MP_UI_SetRealtimePreview(1);  // the realtime flag holds input back too
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    MP_UI_SetRealtimePreview(0);
    // Once both flags are off, the same click counts.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Sends text to this process's own instance from another thread and lets the event loop take it.
bool sendToSelf(const QString &text)
{
    // The key matches the one AppTestMain gives the application, so the secondary finds that
    // application running.
    const QString key = QStringLiteral("TAVREL_TEST_%1").arg(QCoreApplication::applicationPid());
    Platform::SingleInstance secondary(key);
    if (!secondary.isRunning())
        return false;
    return RunBeside([&] { return secondary.sendMessage(text); });
}

TEST(MessageDelivery, MessagesWaitWhileAModalWindowIsOpen)
{
    QSignalSpy spy(application(), &HDRApplication::messageAvailable);
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    // Without an active modal widget, the hold-back would not be tested.
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    // The poll timer runs while they arrive, as it would in the dialog's own loop.
    ASSERT_TRUE(sendToSelf(QStringLiteral("erste.tif")));
    ASSERT_TRUE(sendToSelf(QStringLiteral("zweite.tif")));
    // A poll while the dialog is modal delivers nothing.
    application()->checkForMessage();
    EXPECT_EQ(spy.count(), 0);

    dialog.close();
    // After the dialog closes, each poll delivers one message, in the order sent.
    application()->checkForMessage();
    application()->checkForMessage();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("erste.tif"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("zweite.tif"));
}

TEST(MessageDelivery, NoMessageIsDeliveredInsideAnotherDelivery)
{
    {
        // The poll timer may fire while they are sent; a modal window holds them back until both are queued.
        QDialog hold;
        hold.setModal(true);
        hold.show();
        // Both messages are queued before the block ends and the dialog closes.
        ASSERT_TRUE(sendToSelf(QStringLiteral("a")));
        ASSERT_TRUE(sendToSelf(QStringLiteral("b")));
    }
    QStringList seen;
    const auto connection = QObject::connect(application(), &HDRApplication::messageAvailable, [&](const QString &m) {
        seen << m;
        // This nested poll must deliver nothing; "b" arrives only with the next top-level poll.
        application()->checkForMessage();  // e.g. a dialog's loop runs the timer
    });
    application()->checkForMessage();
    EXPECT_EQ(seen, QStringList{QStringLiteral("a")});
    application()->checkForMessage();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QObject::disconnect(connection);
}

TEST(MessageDelivery, OperatingSystemLineNamesThePlatform)
{
    // The application is the only instance on its key, so it reports no running instance and its
    // own send fails.
    EXPECT_TRUE(application()->operatingSystemLine().startsWith(QStringLiteral("Betriebssystem: ")));
    EXPECT_FALSE(application()->isRunning());
    EXPECT_FALSE(application()->sendMessage(QStringLiteral("x")));
}

// An object whose events throw.
struct Thrower : QObject {
    // When set, the object throws std::bad_alloc instead of a runtime_error, which leads to the
    // handler's memory message.
    bool outOfMemory = false;
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (outOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("broken slot");
    }
};

class CrashHandler : public ::testing::Test {
protected:
    void TearDown() override { GUI::SetModalHandler(nullptr); }
    // Throws from an event inside a running loop; returns the loop's result.
    int runThrowing(Thrower &thrower)
    {
        // The timer fires after exec has started, so the throw happens inside the loop that exec
        // runs.
        QTimer::singleShot(0, &thrower, [&thrower] {
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&thrower, &event);
        });
        QTimer::singleShot(20000, [] { QCoreApplication::exit(7); });  // never wait forever
        return QApplication::exec();
    }
    QStringList texts;
};

TEST_F(CrashHandler, ExceptionWithoutDocumentShowsTheBoxAndEndsTheLoop)
{
    Thrower thrower;
    thrower.setObjectName(QStringLiteral("worker"));
    GUI::SetModalHandler([&](QDialog &d) {
        if (auto *box = qobject_cast<QMessageBox *>(&d))
            texts << box->text();
        // A second exception while the box is open opens no second box.
        QEvent again(QEvent::User);
        QCoreApplication::sendEvent(&thrower, &again);
        d.accept();
    });
    // This window has no document, so the box must not mention a project file and no recovery
    // project may appear.
    HDRMainWindow window{QString(), QString()};
    EXPECT_EQ(runThrowing(thrower), 0);
    ASSERT_EQ(texts.size(), 1);
    const QString &text = texts.first();
    // The box opens with the version line and the operating system line, separated by CRLF.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Client Version: V1.14.03607 (64-Bit)\r\nBetriebssystem: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\nEin schwerwiegender Fehler ist aufgetreten\r\n\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Projektdatei")));
    // The "Error " detail is absent here; the bad_alloc test below shows where it does appear.
    EXPECT_FALSE(text.contains(QStringLiteral("Error ")));
    EXPECT_FALSE(QFile::exists(Helper::PerUserFolder() + QStringLiteral("Recover.tavrelProject")));
}

TEST_F(CrashHandler, FailedAllocationNamesEventAndReceiver)
{
    Thrower thrower;
    thrower.outOfMemory = true;
    thrower.setObjectName(QStringLiteral("Bildpuffer"));
    GUI::SetModalHandler([&](QDialog &d) {
        if (auto *box = qobject_cast<QMessageBox *>(&d))
            texts << box->text();
        d.accept();
    });
    EXPECT_EQ(runThrowing(thrower), 0);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains(QStringLiteral("Ein schwerwiegender Speicherfehler ist aufgetreten")));
    // For a failed allocation, the box names the exception, the event and the receiver's object
    // name.
    EXPECT_TRUE(texts.first().contains(QStringLiteral("Error std::bad_alloc sending event ")));
    EXPECT_TRUE(texts.first().contains(QStringLiteral("to object Bildpuffer (")));
}

} // namespace
