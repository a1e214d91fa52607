// The panorama viewer as the main window reaches it: the View menu runs it on the current result,
// a project reset puts its view back to the start and closes a visible preset picker; in English
// neither the viewer nor the pickers show a raw key.
#include "docks/HDRExposureDockWidget.h"
#include "tests/mainwindow/ProjectTestSupport.h"
#include "tools/HDRGradientWindow.h"
#include "tools/HDRGrainDefaultWindow.h"
#include "tools/HDRPanoramaView.h"
#include "tools/panorama/PanoramaView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>

using namespace projecttest;

// Checks that the Panorama Viewer entry comes right after the fullscreen entry in the View menu.
// Triggering it must open exactly one HDRPanoramaView dialog, first without a document and then
// with one. The viewer's label holds a pixmap only when getCurrentImage returns a picture. The
// timer exists while the dialog is open and is gone once it is rejected.
TEST(PanoramaViewer, ViewMenuRunsItOnTheCurrentResult)
{
    HDRMainWindow window{QString(), QString()};
    const QList<QAction *> entries = window.viewMenu->actions();
    const qsizetype at = entries.indexOf(window.panoramaViewAct);
    // The check is greater than zero, not merely found, because the entry at at - 1 is read next;
    // a missing entry (-1) or one at the top (0) fails here.
    ASSERT_GT(at, 0);
    EXPECT_EQ(entries[at - 1], window.showFullscreenAct);
    EXPECT_EQ(window.panoramaViewAct->text(), QStringLiteral("Panorama Viewer"));

    // The pass without a document runs first, because the second pass opens a document and keeps
    // it open; the reset at the end then clears it.
    for (const bool document : {false, true}) {
        SCOPED_TRACE(document);
        if (document) {
            // A merged result in the HDR stage is the current picture.
            CExposureSeries *series = OpenDocument(window);
            ASSERT_TRUE(series->Allocate());
            // Every channel gets 0x8080, so the current picture is neither empty nor black. The
            // count is width × height × 3 values, computed in size_t so a large picture does not
            // overflow int.
            std::fill_n(series->CurrentImage(), std::size_t(series->CurrentWidth()) * series->CurrentHeight() * 3,
                        std::uint16_t(0x8080));
            window.m_pExposureSeriesDock->setVisible(true);
        }
        int w = 0, h = 0;
        const bool picture = window.getCurrentImage(&w, &h) != nullptr;
        EXPECT_EQ(picture, document);
        QStringList shown;
        bool viewShown = false;
        // For each modal dialog the handler notes its class name. For the viewer it also notes
        // whether the label holds a pixmap and whether the timer exists while the dialog is open.
        // It then rejects the dialog, so trigger returns.
        GUI::SetModalHandler([&](QDialog &dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            if (auto *viewer = qobject_cast<HDRPanoramaView *>(&dialog)) {
                viewShown = !viewer->m_pViewLabel->pixmap().isNull();
                EXPECT_NE(viewer->m_pTimer, nullptr);
            }
            dialog.reject();
        });
        window.panoramaViewAct->trigger();
        GUI::SetModalHandler(nullptr);
        EXPECT_EQ(shown, QStringList{QStringLiteral("HDRPanoramaView")});
        EXPECT_EQ(viewShown, picture);
        EXPECT_EQ(window.m_pPanoramaView->m_pTimer, nullptr);
    }
    // With the unsaved-changes flag cleared, resetProject asks no save question; its printed
    // output is captured and thrown away.
    MP_UI_SetUnsavedChanges(0);
    testing::internal::CaptureStdout();
    window.resetProject();
    testing::internal::GetCapturedStdout();
}

// Moves yaw, pitch, zoom, target zoom and drift away from their start values, turns automatic
// rotation on and shows both pickers. A reset must restore yaw -1.57, pitch 0, zoom 1.3, target
// zoom 1.0 and drift 0.003, and turn automatic off with its button unchecked. It must also ask for
// a redraw, hide both pickers and set their chosen index back to -1.
TEST(PanoramaViewer, ProjectResetRestoresTheViewAndRejectsVisiblePickers)
{
    HDRMainWindow window{QString(), QString()};
    OpenDocument(window);
    HDRPanoramaView *viewer = window.m_pPanoramaView;
    viewer->m_fYaw = 0.5f;
    viewer->m_fPitch = 1.0f;
    viewer->m_fZoom = 3.0f;
    viewer->m_fTargetZoom = 4.0f;
    viewer->m_fYawDrift = 0.2f;
    // The mode is switched on through the button, not the flag, so the test also shows that the
    // reset unchecks the button.
    viewer->m_pAutoButton->click();
    ASSERT_TRUE(viewer->m_bAutomatic);
    window.m_pGradientWindow->show();
    window.m_pGrainDefaultWindow->show();

    MP_UI_SetUnsavedChanges(0);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(window.resetProject());
    testing::internal::GetCapturedStdout();

    EXPECT_FLOAT_EQ(viewer->m_fYaw, -1.57f);
    EXPECT_FLOAT_EQ(viewer->m_fPitch, 0.0f);
    EXPECT_FLOAT_EQ(viewer->m_fZoom, 1.3f);
    EXPECT_FLOAT_EQ(viewer->m_fTargetZoom, 1.0f);
    EXPECT_FLOAT_EQ(viewer->m_fYawDrift, 0.003f);
    EXPECT_FALSE(viewer->m_bAutomatic);
    EXPECT_FALSE(viewer->m_pAutoButton->isChecked());
    EXPECT_TRUE(viewer->m_bRedraw);
    // Both pickers are seen as HDRInfoDialog so that one loop checks both; the object name tells
    // which one failed.
    for (const HDRInfoDialog *picker :
         {static_cast<HDRInfoDialog *>(window.m_pGradientWindow), static_cast<HDRInfoDialog *>(window.m_pGrainDefaultWindow)})
        EXPECT_FALSE(picker->isVisible()) << picker->objectName().toStdString();
    EXPECT_EQ(window.m_pGradientWindow->m_iChosenIndex, -1);
    EXPECT_EQ(window.m_pGrainDefaultWindow->m_iChosenIndex, -1);
}

namespace {

// Title, button texts and tool tips, and label texts of a window, in a fixed order.
QStringList shownTexts(QWidget *window)
{
    // The title comes first, then each button's text and tool tip, then each label's text. The
    // test compares two freshly made windows of the same type index by index, so both calls must
    // collect in the same order.
    QStringList texts{window->windowTitle()};
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

// Strips a leading "<H4><p>" (7 characters) and a trailing "</p></H4><p></p>" (16 characters), so
// that the bare text can be looked up as a key. For example "<H4><p>Zoom</p></H4><p></p>" becomes
// "Zoom". Text that lacks either end is returned unchanged.
QString bareText(QString text)
{
    if (text.startsWith(QLatin1String("<H4><p>")) && text.endsWith(QLatin1String("</p></H4><p></p>")))
        text = text.mid(7, text.size() - 7 - 16);
    return text;
}

} // namespace

// Compiles the English .ts file with lrelease into a temporary .qm file. Each window is built once
// without the translator and once with it installed, and the texts are compared position by
// position.
TEST(PanoramaViewer, EnglishShowsNoRawKeyInTheViewerAndThePickers)
{
    QTemporaryDir dir;
    const QString qm = dir.filePath(QStringLiteral("en.qm"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH),
                                {QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_en_GB.ts"),
                                 QStringLiteral("-qm"), qm, QStringLiteral("-silent")}),
              0);
    using Factory = std::function<std::unique_ptr<QWidget>()>;
    const std::pair<const char *, Factory> windows[] = {
        {"HDRPanoramaView", [] { return std::make_unique<HDRPanoramaView>(); }},
        {"HDRGradientWindow", [] { return std::make_unique<HDRGradientWindow>(); }},
        {"HDRGrainDefaultWindow", [] { return std::make_unique<HDRGrainDefaultWindow>(); }},
    };
    for (const auto &[context, make] : windows) {
        SCOPED_TRACE(context);
        // Each window is made fresh and destroyed right after its texts are read. Its texts are
        // therefore translated when it is constructed, which happens only after the translator is
        // installed.
        const QStringList german = shownTexts(make().get());
        QTranslator translator;
        ASSERT_TRUE(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
        const QStringList english = shownTexts(make().get());
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(german.size(), english.size());
        for (qsizetype i = 0; i < german.size(); ++i) {
            const QString key = bareText(german[i]);
            // Empty texts and texts that changed are skipped. A text left unchanged counts as a
            // raw key unless the translator maps its bare key to itself.
            if (key.isEmpty() || english[i] != german[i])
                continue;
            // Unchanged is right only where the English file says so.
            EXPECT_EQ(translator.translate(context, key.toUtf8().constData()), key) << "raw key: " << key.toStdString();
        }
    }
}
