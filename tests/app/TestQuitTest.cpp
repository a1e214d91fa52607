// The quit switch of process tests ends the program also with a document that is not saved.
#include "app/shell/TestSeams.h"

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "gui/Modal.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/HDRMainWindow.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

namespace {

struct EnvGuard {
    explicit EnvGuard(const char *value) { qputenv("TAVREL_TEST_QUIT_MS", value); }
    ~EnvGuard()
    {
        qunsetenv("TAVREL_TEST_QUIT_MS");
        GUI::ClearModalAnswers();
        MP_UI_SetUnsavedChanges(0);
    }
};

// With and without an answer script: the save question is answered "Nein", nothing is saved, and
// the script's own answers stay for the dialogs they were meant for.
TEST(TestQuit, UnsavedDocumentIsClosedAnsweringNo)
{
    for (const bool script : {false, true}) {
        SCOPED_TRACE(script);
        EnvGuard env("0");
        QStringList unanswered;
        if (script)
            GUI::SetModalAnswers({QStringLiteral("Ja")},
                                 [&](const QString &title, const QString &) { unanswered << title; });
        HDRMainWindow window{QString(), QString()};
        window.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
        window.saveProjectAct->setEnabled(true);
        window.show();
        MP_UI_SetUnsavedChanges(1);
        const int saves = int(window.m_RecordedCalls.count(QStringLiteral("saveProject")));

        // Timers left by earlier tests fire here, outside any loop.
        QCoreApplication::processEvents();
        MP_ArmTestQuit(&window);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        limit.start(20000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.m_RecordedCalls.count(QStringLiteral("saveProject")), saves);
        EXPECT_TRUE(unanswered.isEmpty());
        if (script)
            EXPECT_EQ(GUI::PendingModalAnswers(), 1);
    }
}

} // namespace
