// The RAW module's input capture: while a picture develops nothing gets mouse or key input; while
// a colour or rotation is picked only the large view gets its mouse presses, releases and moves.
#include "gui/ComboBox.h"
#include "gui/ShortcutManager.h"
#include "raw/CRawModule.h"
#include "raw/profiles/CRawModuleProfileControls.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QShortcut>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts what reaches it; OnAbort() is the slot a capture connects.
class CRecorder : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // One counter per event kind; event() counts and then forwards, so normal handling goes on. An
    // event stopped before it reaches the widget is never counted.
    int presses = 0, releases = 0, moves = 0, wheels = 0, keys = 0, aborts = 0;

public slots:
    void OnAbort() { ++aborts; }

protected:
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            ++presses;
            break;
        case QEvent::MouseButtonRelease:
            ++releases;
            break;
        case QEvent::MouseMove:
            ++moves;
            break;
        case QEvent::Wheel:
            ++wheels;
            break;
        case QEvent::KeyPress:
            ++keys;
            break;
        default:
            break;
        }
        return QWidget::event(e);
    }
};

// Sends one vertical wheel step of 120 at (5, 5) synchronously, so the count can be checked right
// after the call.
void Wheel(QWidget *w)
{
    const QPointF at(5, 5);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

// The window holds a button, the view and another widget that takes key focus. It is shown and
// exposed so QTest input lands. A WaitCursor is pushed before any capture so each test can check
// that it comes back.
class RawCaptureTest : public testing::Test {
protected:
    void SetUp() override
    {
        module = std::make_unique<CRawModule>();
        window = std::make_unique<QWidget>();
        auto *layout = new QHBoxLayout(window.get());
        button = new QPushButton(QStringLiteral("Knopf"), window.get());
        view = new CRecorder(window.get());
        other = new CRecorder(window.get());
        for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(view), static_cast<QWidget *>(other)}) {
            w->setMinimumSize(40, 40);
            layout->addWidget(w);
        }
        other->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setOverrideCursor(Qt::WaitCursor); // the cursor before the capture
    }
    void TearDown() override
    {
        // Ends any capture a test left open, then pops the WaitCursor. A null cursor afterwards
        // shows that no capture left an extra cursor pushed.
        if (module->IsCapturing())
            module->EndCapture();
        QApplication::restoreOverrideCursor();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    Qt::CursorShape Cursor() const
    {
        // With no override cursor set, reports the plain arrow.
        return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    }

    std::unique_ptr<CRawModule> module;
    std::unique_ptr<QWidget> window;
    QPushButton *button = nullptr;
    CRecorder *view = nullptr;
    CRecorder *other = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(RawCaptureTest, DevelopmentBlocksAllInputAndShowsTheForbiddenCursor)
{
    // A null receiver means a development is running: all input is blocked and the forbidden
    // cursor is shown.
    ASSERT_TRUE(module->StartCapture(nullptr));
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(view, Qt::LeftButton);
    QTest::mouseDClick(other, Qt::LeftButton);
    Wheel(other);
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(clicks, 0);
    // Presses, releases, the double click, the wheel and the key all count, and none may get
    // through.
    EXPECT_EQ(view->presses + view->releases + other->presses + other->releases + other->wheels + other->keys, 0);

    module->EndCapture();
    EXPECT_FALSE(module->IsCapturing());
    // EndCapture pops only its own cursor, leaving the WaitCursor from SetUp on top.
    EXPECT_EQ(Cursor(), Qt::WaitCursor) << "the previous cursor returns";
    QTest::mouseClick(button, Qt::LeftButton);
    Wheel(other);
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other->wheels, 1);
    EXPECT_EQ(other->keys, 1);
}

TEST_F(RawCaptureTest, APickLetsOnlyTheReceiversMouseThrough)
{
    // With a receiver, only that widget's mouse presses, releases and moves pass.
    ASSERT_TRUE(module->StartCapture(view));
    EXPECT_EQ(module->GetCaptureReceiver(), view);
    QTest::mousePress(view, Qt::LeftButton);
    QTest::mouseMove(view, QPoint(7, 9));
    QTest::mouseRelease(view, Qt::LeftButton);
    QTest::mouseClick(other, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    Wheel(view);
    QTest::keyClick(view, Qt::Key_A);
    EXPECT_EQ(view->presses, 1);
    EXPECT_EQ(view->releases, 1);
    EXPECT_GE(view->moves, 1);
    EXPECT_EQ(view->wheels, 0) << "the wheel is blocked for the receiver too";
    EXPECT_EQ(view->keys, 0);
    EXPECT_EQ(other->presses + other->releases, 0);
    EXPECT_EQ(clicks, 0);

    // A second capture is refused and keeps the first receiver.
    EXPECT_FALSE(module->StartCapture(other));
    EXPECT_FALSE(module->StartCapture(nullptr));
    EXPECT_EQ(module->GetCaptureReceiver(), view);
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);

    // The abort signal reaches the receiver only while the capture lasts.
    emit module->SigAbort();
    EXPECT_EQ(view->aborts, 1);
    EXPECT_EQ(other->aborts, 0);
    module->EndCapture();
    EXPECT_EQ(module->GetCaptureReceiver(), nullptr);
    emit module->SigAbort();
    EXPECT_EQ(view->aborts, 1);
    // Had the cursor been popped twice, the WaitCursor would be gone too.
    EXPECT_EQ(Cursor(), Qt::WaitCursor) << "restored once, not twice";

    // A new capture after the end works again.
    ASSERT_TRUE(module->StartCapture(other));
    emit module->SigAbort();
    EXPECT_EQ(other->aborts, 1);
    EXPECT_EQ(view->aborts, 1);
}

TEST_F(RawCaptureTest, ShortcutsStillFireWhileCapturing)
{
    int fired = 0;
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window.get());
    QObject::connect(escape, &QShortcut::activated, [&fired] { ++fired; });
    // The shortcut uses the default window context, so it fires only while the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(module->StartCapture(view));
    QTest::keyClick(other, Qt::Key_Escape);
    // The shortcut fires even though the key press itself never reaches the focused widget.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(other->keys, 0);
}

TEST(RawModuleTest, ShortcutsOfItsOwnGroup)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("shortcuts.ini"));
    {
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // zoomIn is bound differently in two groups, so the key sequence returned shows which
        // group the table is reading.
        ini.write("[Other]\nzoomIn=Qt::Key_Minus\n[RawModule]\nzoomIn=Qt::Key_Plus\n");
    }
    CShortcutManager table(path);
    table.SetGroup(QStringLiteral("Other"));
    CRawModule module;
    module.CreateShortcuts(nullptr); // without a table nothing happens
    EXPECT_EQ(table.GetKeySequence(QStringLiteral("zoomIn")), QKeySequence(Qt::Key_Minus));
    // After CreateShortcuts, lookups return the RawModule group's Plus even though the table was
    // set to Other.
    module.CreateShortcuts(&table);
    EXPECT_EQ(table.GetKeySequence(QStringLiteral("zoomIn")), QKeySequence(Qt::Key_Plus));
}

TEST(RawModuleTest, ShowingSelectsTheAutomaticProfile)
{
    CRawModule module;
    module.m_pProfileControls = new CRawModuleProfileControls(&module);
    auto *box = new GUI::CComboBox(module.m_pProfileControls);
    box->addItems({"A", "B", "C"});
    box->setCurrentIndex(-1);
    module.m_pProfileControls->m_pProfileComboBox = box;
    // With 3 items, index 3 is out of range, so showing the module leaves the box unselected at
    // -1.
    module.m_pProfileControls->m_iAutoIndex = 3; // not an index of the box
    module.show();
    EXPECT_EQ(box->currentIndex(), -1);
    // Hiding first lets the next show run the selection again, now with a valid index of 2.
    module.hide();
    module.m_pProfileControls->m_iAutoIndex = 2;
    module.show();
    EXPECT_EQ(box->currentIndex(), 2);
    module.hide();
}

#include "RawCaptureTest.moc"
